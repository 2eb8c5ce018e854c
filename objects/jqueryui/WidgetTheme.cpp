// The theme parts of the widget previews, their guarded painting and the
// number texts of the widgets' options.
#include "objects/jqueryui/WidgetTheme.h"
#include "objects/jqueryui/ContainerHelpers.h"

#include "core/CssParser.h"
#include "model/Border.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

namespace jqueryui
{
// Collects one selector's border and background from a theme's style sheet, paints fills and
// borders with a fallback colour, and checks number texts for widget options. SetStart gives a
// part its border and background colour and leaves the image fields alone; Read replaces those
// values and fills the image fields too. The drawing and number functions use no part and keep no
// state.
void CThemePart::SetStart(const wxColour& borderColour, int width, int style, const wxColour& backgroundColour)
{
    border = borderColour;
    borderWidth = width;
    borderStyle = style;
    background = backgroundColour;
}

void CThemePart::Read(const CCssParser& css, const wxString& selector, const wxString& folder, bool zeroNone)
{
    // A theme's 10,000-pixel border is not painted as one.
    borderWidth = std::clamp(css.GetBorderWidth(selector), 0, 99);
    borderStyle = css.GetBorderStyle(selector);
    // An unknown style becomes 3 before the test for 0 below, so such a border keeps its width
    // even with zeroNone set.
    if (borderStyle < 0 || borderStyle > 8)
        borderStyle = 3;
    if (zeroNone && borderStyle == 0)
        borderWidth = 0;
    border = css.GetBorderColor(selector);
    image = InsideThemeFolder(folder, css.GetBackgroundImage(selector));
    background = css.GetBackgroundColor(selector);
    imageX = css.GetBackgroundPosition(selector, true);
    imageY = css.GetBackgroundPosition(selector, false);
    imageRepeat = css.GetValue(selector, wxS("background-repeat"));
}

void FillShown(wxDC* dc, const wxRect& rect, const wxColour& colour, const wxColour& fallback)
{
    Fill(dc, rect, Shown(colour, fallback));
}

void DrawShownBorder(wxDC* dc, const wxRect& rect, int width, const wxColour& colour, const wxColour& fallback,
                     int style)
{
    if (width <= 0 || rect.width <= 0 || rect.height <= 0)
        return;
    CBorder line;
    line.SetWidth(width);
    line.SetColor(Shown(colour, fallback));
    line.SetStyle(style);
    line.Draw(dc, rect);
}

// The scan settles the form before the conversion: "-.5", "5." and "1e3" pass, while "+5", ".",
// "1e" and "0x10" fail. Blanks around the text are ignored.
bool IsNumberText(const wxString& text)
{
    const wxString t = wxString(text).Strip(wxString::both);
    size_t i = 0;
    const size_t n = t.length();
    if (i < n && t[i] == '-')
        ++i;
    size_t digits = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9')
        ++i, ++digits;
    if (i < n && t[i] == '.')
    {
        ++i;
        while (i < n && t[i] >= '0' && t[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E'))
    {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            ++i;
        size_t exponent = 0;
        while (i < n && t[i] >= '0' && t[i] <= '9')
            ++i, ++exponent;
        if (exponent == 0)
            return false;
    }
    if (i != n)
        return false;
    // The form alone does not bound the value: "1e999" passes the scan but is no finite double.
    double value = 0;
    return t.ToCDouble(&value) && std::isfinite(value);
}

// Returns the text without its outer blanks, so " 12 " gives "12"; the fallback is returned
// unchecked.
wxString NumberOr(const wxString& text, const wxString& fallback)
{
    return IsNumberText(text) ? wxString(text).Strip(wxString::both) : fallback;
}
} // namespace jqueryui
