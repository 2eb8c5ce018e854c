// The lightbox of the kinds that can open their content in one (the inline
// frame, the players): the option lines their fancybox call takes from the
// designer's "Lightbox Settings" text.
#pragma once

#include <wx/string.h>

// The option lines of a fancybox call for the settings text: a list of
// options "name : value" separated by commas. Tabs and line breaks are
// dropped; the text is split at commas and at the first colon that stand
// outside quotes, so that quoted values ('inside', "a,b", addresses) keep
// their quotes and colons. Each option becomes one line: nine blanks, the
// name, " : ", the value and ",\r\n". Empty parts, parts without a name or
// a colon, parts with a quote left open and parts holding "<" or ">" are
// left out: they would stop the page's script or end its element.
wxString LightboxOptionLines(const wxString& settings);

// Removes "\r", "\n" and "," from the end of script, after the last option
// line of a fancybox call.
void TrimOptionsEnd(wxString& script);
