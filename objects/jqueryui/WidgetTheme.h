// What the progress bar, the slider and the spinner share in reading the
// page's jQuery UI theme for their previews and in writing their options:
// one part of a theme rule (border, background colour and picture), the
// one guarded way to paint a colour a theme may lack, and the test that
// a designer's number text is a number a script may hold.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class CCssParser;
class CBorder;
class wxDC;
class wxRect;

namespace jqueryui
{
// The look one theme rule (".ui-widget-content", ".ui-widget-header",
// ".ui-state-default") gives a part of a preview. Never stored.
struct CThemePart
{
    wxColour border;      // unset when the sheets give none
    int borderWidth = 0;  // pixels
    int borderStyle = 3;  // as CBorder counts: 0 none, 3 solid, ...
    wxColour background;  // unset when the sheets give none
    wxString image;       // full path inside the theme folder; empty for none
    wxString imageX;      // the background position's words as written
    wxString imageY;
    wxString imageRepeat;

    // The start values of a refresh: the default theme's colours, the
    // border width and style given; the picture and its position kept.
    void SetStart(const wxColour& borderColour, int width, int style, const wxColour& backgroundColour);
    // Reads the rule's values. zeroNone: a border style of none makes the
    // width 0. A value the sheets lack becomes the unset colour, 0, 3 or
    // empty; a picture outside folder is not taken.
    void Read(const CCssParser& css, const wxString& selector, const wxString& folder, bool zeroNone);
};

// The colour a preview paints: colour itself, or fallback when the theme
// left it unset, so that nothing ever paints (or writes) an unset colour.
inline const wxColour& Shown(const wxColour& colour, const wxColour& fallback)
{
    return colour.IsOk() ? colour : fallback;
}

// Fills rect with colour (fallback when colour is unset); nothing for an
// empty rectangle.
void FillShown(wxDC* dc, const wxRect& rect, const wxColour& colour, const wxColour& fallback);
// Draws a border of width, colour (fallback when unset) and style inside rect.
void DrawShownBorder(wxDC* dc, const wxRect& rect, int width, const wxColour& colour, const wxColour& fallback,
                     int style);

// Whether text is a decimal number a script may hold as it stands: an
// optional minus, digits with an optional fraction and exponent, finite.
bool IsNumberText(const wxString& text);
// text trimmed when it is such a number, else fallback.
wxString NumberOr(const wxString& text, const wxString& fallback);
} // namespace jqueryui
