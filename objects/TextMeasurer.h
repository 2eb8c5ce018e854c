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
// The size of text in font at points points as the browser lays it out on
// the published page: at the page's pixel size for that point size, with
// the glyphs' unhinted advances, the width rounded up to whole pixels (a
// label of 41.2 pixels needs 42). A label that the browser lays out in a
// box the canvas sizes (a tab, a form's label cell) is measured so; the
// installed measurer answers instead when there is one, and MeasureText
// where the text engine is not at hand.
wxSize MeasureTextAsPublished(const wxString& text, const wxFont& font, int points);
