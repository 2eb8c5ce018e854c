// Locale-independent number formatting for every number the program writes
// into generated text (CSS, JavaScript, SVG, HTML, XML). The C library's
// printf follows LC_NUMERIC, which the interface language switches to a
// decimal comma in many countries; "0,50" is not valid CSS.
#pragma once

#include <wx/string.h>

// The value with a fixed number of decimals, exactly as printf("%0.Nf")
// writes it in the "C" locale: "0.50", "-3.25", "100". decimals below 0
// count as 0; more than 60 are capped at 60.
wxString FormatFixed(double value, int decimals);
