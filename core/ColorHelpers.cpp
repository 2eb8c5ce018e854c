/*
 * Turns sizes, colours and effects into the text of style sheets, SVG and scripts, and converts
 * between point and pixel sizes. The font-size conversions walk small ascending tables and take
 * the first row that fits. The CSS writers build on the colour writers and on FormatFixed for
 * decimals, and the indented forms end each line with the same line break. Results depend on the
 * arguments alone, so calls may come in any order.
 */
#include "core/ColorHelpers.h"

#include "core/NumberFormat.h"
#include "core/StringHelpers.h"

#include <wx/tokenzr.h>

#include <cmath>
#include <limits>

namespace
{
// wxColour asserts when the channels of an invalid (unset) colour are read;
// such a colour writes as black, the value its channels report.
void GetChannels(const wxColour& colour, int& red, int& green, int& blue)
{
    if (!colour.IsOk())
    {
        red = green = blue = 0;
        return;
    }
    red = colour.Red();
    green = colour.Green();
    blue = colour.Blue();
}

// A carriage return and a line feed on every platform, so that the same page gives the same bytes
// wherever it is published.
const wxString kLineEnd = "\r\n";

// Takes out every blank, also those inside a value, so it suits only declarations whose values
// need none, such as the opacity ones.
wxString RemoveBlanksAndLineBreaks(wxString text)
{
    text.Replace("\n", wxEmptyString);
    text.Replace("\r", wxEmptyString);
    text.Replace(" ", wxEmptyString);
    return text;
}
} // namespace

// Sizes between two rows take the upper one: 17 pt falls in the row of 18 and gives "24". Zero and
// negative sizes fall in the first row and give "8".
wxString PointToPixel(int pointSize)
{
    struct Row
    {
        int maxPoints;
        const wchar_t* pixels;
    };
    // Each row covers the point sizes above the previous row up to maxPoints.
    static const Row rows[] = {
        {6, L"8"},   {7, L"9.3"}, {8, L"11"},  {9, L"12"},  {10, L"13"}, {11, L"15"}, {12, L"16"},
        {13, L"17"}, {14, L"19"}, {15, L"20"}, {16, L"21"}, {18, L"24"}, {20, L"27"}, {22, L"29"},
        {24, L"32"}, {26, L"35"}, {28, L"37"}, {32, L"43"}, {36, L"48"}, {40, L"53"}, {48, L"64"},
        {56, L"75"}, {64, L"85"}, {72, L"96"}, {80, L"107"}, {96, L"128"},
    };
    for (const Row& row : rows)
    {
        if (pointSize <= row.maxPoints)
            return row.pixels;
    }
    // 1 pt is 4/3 px; computed in 64 bits so that no size can overflow.
    const long long pixels = (static_cast<long long>(pointSize) * 4 + 1) / 3;
    // Adding 1 before dividing by 3 rounds to the nearest: 98 pt gives 393 / 3 = 131, for 130.67.
    return wxString::Format("%lld", pixels);
}

double PointToPixelValue(int pointSize)
{
    double value = 0;
    // ToCDouble expects a point as the decimal mark in any locale, which is how the table writes
    // "9.3".
    return PointToPixel(pointSize).ToCDouble(&value) ? value : 0;
}

int ConvEm2Px(double em, double basePixels)
{
    const double product = std::fabs(basePixels) * em;
    // Infinite or NaN products and those beyond a thousand million give 0, which keeps the
    // conversion to int below within range.
    if (!std::isfinite(product) || std::fabs(product) > 1e9)
        return 0;
    const double up = std::ceil(product);
    // The left side is the fraction above the lower whole number: 2.4 gives 1 - 0.6 = 0.4 and goes
    // down to 2. A whole product gives 1 and stays as it is, since up equals it.
    return static_cast<int>(1.0 - (up - product) >= 0.5 ? up : std::floor(product));
}

int PixelToPoint(int pixels)
{
    struct Row
    {
        int belowPixels;
        int points;
    };
    // The inverse of PointToPixel's table, each bound lying just above that row's pixels: 12 pt
    // writes 16, and 16 is below 17, which gives 12 again. The rows must stay ascending, as the
    // first match wins.
    static const Row rows[] = {{9, 6},   {11, 7},  {12, 8},  {13, 9},  {14, 10}, {16, 11}, {17, 12},
                               {18, 13}, {20, 14}, {21, 15}, {22, 16}, {25, 18}, {28, 20}, {30, 22},
                               {33, 24}, {36, 26}, {38, 28}, {44, 32}, {49, 36}, {54, 40}, {65, 48},
                               {76, 56}, {86, 64}, {97, 72}, {108, 80}, {129, 96}};
    for (const Row& row : rows)
        if (pixels < row.belowPixels)
            return row.points;
    return 8;
}

// text must not be an element of parts, which is emptied before text is read. Trimming comes after
// splitting, so a part of blanks alone stays as an empty one: "a, ,b" split at "," gives three
// parts.
int SplitEx(const wxString& text, const wxString& delimiters, wxArrayString& parts)
{
    parts.Clear();
    wxStringTokenizer tokens(text, delimiters, wxTOKEN_DEFAULT);
    while (tokens.HasMoreTokens())
    {
        wxString part = tokens.GetNextToken();
        part.Trim(true).Trim(false);
        parts.Add(part);
    }
    return static_cast<int>(parts.GetCount());
}

wxString RGB2String(const wxColour& colour)
{
    wchar_t text[7];
    WriteHexColour(colour, text);
    // WriteHexColour writes no terminating null, so the length has to be given.
    return wxString(text, 7);
}

wxString RGBA2String(const wxColour& colour, int alpha)
{
    int red, green, blue;
    GetChannels(colour, red, green, blue);
    // The fraction is taken in single precision, as the published pages have
    // always had it.
    const float fraction = static_cast<float>(alpha) / 255.0f;
    // Only the whole numbers go through Format; a %f there would write the locale's decimal mark,
    // and a comma would break the CSS value.
    return wxString::Format("rgba(%d, %d, %d, ", red, green, blue) + FormatFixed(fraction, 2) + ")";
}

wxColour BlendColor(const wxColour& first, const wxColour& second, int weight)
{
    if (weight < 0)
        weight = 0;
    if (weight > 255)
        weight = 255;
    int r1, g1, b1, r2, g2, b2;
    GetChannels(first, r1, g1, b1);
    GetChannels(second, r2, g2, b2);
    auto mix = [weight](int a, int b) {
        // The two weights add up to 255, so the sum never exceeds 255 and fits the channel. Weight
        // 255 gives the first colour exactly and 0 the second.
        return static_cast<unsigned char>((a * weight) / 255 + (b * (255 - weight)) / 255);
    };
    return wxColour(mix(r1, r2), mix(g1, g2), mix(b1, b2), 255);
}

wxString GetBoxShadowCSS(int x, int y, int blur, const wxColour& colour, int alpha)
{
    if (x == 0 && y == 0 && blur == 0)
        return wxEmptyString;
    const wxString colourText = alpha == 255 ? RGB2String(colour) : RGBA2String(colour, alpha);
    // The semicolon and line break are part of the shared values, so each of the three
    // declarations ends its own line.
    const wxString values = wxString::Format("%dpx %dpx %dpx ", x, y, blur) + colourText + ";" + kLineEnd;
    return "   -moz-box-shadow: " + values + "   -webkit-box-shadow: " + values + "   box-shadow: " + values;
}

// Compact at 50 gives "opacity:0.50;-moz-opacity:0.50;filter:alpha(opacity=50);". The filter takes
// the percentage itself, the other two the fraction.
wxString GetOpacityCSS(int opacity, bool compact)
{
    if (opacity == 100)
        return wxEmptyString;
    const wxString fraction = FormatFixed(static_cast<float>(opacity) / 100.0f, 2);
    wxString css = "   opacity: " + fraction + ";" + kLineEnd;
    css += "   -moz-opacity: " + fraction + ";" + kLineEnd;
    css += wxString::Format("   filter: alpha(opacity=%d);", opacity) + kLineEnd;
    return compact ? RemoveBlanksAndLineBreaks(css) : css;
}

wxString GetFontWeightCSS(bool bold, bool compact)
{
    if (compact)
        return bold ? wxS("font-weight:bold;") : wxS("font-weight:normal;");
    return bold ? wxS("   font-weight: bold;\r\n") : wxS("   font-weight: normal;\r\n");
}

wxString AddColorStop(float position, const wxString& colour)
{
    // The trailing comma lets stops be appended one after another.
    return FormatFixed(position, 2) + ",\"" + colour + "\",";
}

wxString AddColorStopSVG(float position, const wxString& colour)
{
    // Single precision and truncation toward zero: 0.255 gives 25.
    const float percent = position * 100.0f;
    int offset = 0;
    if (std::isfinite(percent))
    {
        // As a float the largest int rounds up to 2147483648, so equality must be caught too:
        // converting that value to int would be undefined. NaN and infinity never get here and
        // leave the offset at 0.
        if (percent >= static_cast<float>(std::numeric_limits<int>::max()))
            offset = std::numeric_limits<int>::max();
        else if (percent <= static_cast<float>(std::numeric_limits<int>::min()))
            offset = std::numeric_limits<int>::min();
        else
            offset = static_cast<int>(percent);
    }
    return wxString::Format("   <stop offset=\"%d%%\" stop-color=\"", offset) + colour + "\" />" + kLineEnd;
}

bool HasSizeUnit(const wxString& size)
{
    // Looks anywhere in the text, not just at its end.
    return size.Contains("%") || size.Contains("em") || size.Contains("pt") || size.Contains("px");
}

wxString GetPrefixedCSS(const wxString& declaration)
{
    // The plain property comes last, so a browser that knows both forms applies it over the
    // prefixed one.
    static const char* const prefixes[] = {"-webkit-", "-moz-", "-ms-", ""};
    wxString css;
    for (const char* prefix : prefixes)
        css += "   " + wxString(prefix) + declaration + ";" + kLineEnd;
    return css;
}

wxString GetImportantSize(const wxString& id, int width, int height, bool important)
{
    const wxString unit = important ? "px !important;" : "px;";
    wxString css = "#" + id + kLineEnd;
    css += "{" + kLineEnd;
    css += "   width: " + ToString(width) + unit + kLineEnd;
    css += "   height: " + ToString(height) + unit + kLineEnd;
    css += "}" + kLineEnd;
    return css;
}
