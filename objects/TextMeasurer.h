// The one way the engine measures a text in a font for layout (the wrapping
// text's words, the fitted width of a menu's buttons and panels). The
// program measures with a memory device context on the user-interface
// thread; tests and benchmarks install fixed metrics of their own.
#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>

using TextMeasurer = std::function<wxSize(const wxString& text, const wxFont& font)>;

// Installs a measurer; an empty function restores the device context.
void SetTextMeasurer(TextMeasurer measurer);
// The installed measurer, empty when none is.
const TextMeasurer& GetTextMeasurer();
// The size of text in font, through the installed measurer or a memory
// device context.
wxSize MeasureText(const wxString& text, const wxFont& font);
