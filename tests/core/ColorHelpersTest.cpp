/*
 * Checks the helpers that turn colours, sizes and numbers into CSS, canvas and SVG text, comparing
 * whole strings down to blanks and line ends. Most tests run a table of inputs with their exact
 * results, including values outside the usual range. The formatted helpers build on the same
 * two-decimal number text, so the last test repeats some of them under a locale with a decimal
 * comma. A change to spacing, rounding or the order of the prefixed lines shows up here as a
 * different string.
 */
#include "core/ColorHelpers.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/settings.h>

#include <climits>
#include <cmath>
#include <vector>

namespace
{
// A wxString and not a plain literal, so that joining it to literals with + gives a wxString.
const wxString CRLF = "\r\n";
}

TEST(ColorHelpers, PointSizesMapToPixelTexts)
{
    // The table lists both ends of a step where sizes share a result: 29 and 32 points both give
    // 43, and 33 starts the next step with 48. Sizes below 7, negative ones included, stay at 8.
    // Past 96 the result is calculated: 98 * 4 / 3 = 130.67 gives 131. INT_MAX gives 2863311529,
    // which does not fit an int, so the calculation needs a wider type.
    struct
    {
        int points;
        const char* pixels;
    } cases[] = {
        {INT_MIN, "8"}, {-5, "8"},   {0, "8"},    {6, "8"},    {7, "9.3"},  {8, "11"},   {9, "12"},
        {10, "13"},     {11, "15"},  {12, "16"},  {13, "17"},  {14, "19"},  {15, "20"},  {16, "21"},
        {17, "24"},     {18, "24"},  {19, "27"},  {20, "27"},  {21, "29"},  {22, "29"},  {23, "32"},
        {24, "32"},     {25, "35"},  {26, "35"},  {27, "37"},  {28, "37"},  {29, "43"},  {32, "43"},
        {33, "48"},     {36, "48"},  {37, "53"},  {40, "53"},  {41, "64"},  {48, "64"},  {49, "75"},
        {56, "75"},     {57, "85"},  {64, "85"},  {65, "96"},  {72, "96"},  {73, "107"}, {80, "107"},
        {81, "128"},    {96, "128"},
        // Beyond the table: 4/3 pixel per point, rounded.
        {97, "129"},    {98, "131"}, {100, "133"}, {144, "192"}, {INT_MAX, "2863311529"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointToPixel(c.points), c.pixels) << c.points << " pt";
}

TEST(ColorHelpers, ColourTexts)
{
    EXPECT_EQ(RGB2String(wxColour(0, 10, 255)), "#000AFF");
    EXPECT_EQ(RGB2String(wxColour(255, 255, 255)), "#FFFFFF");
    EXPECT_EQ(RGB2String(wxColour(171, 205, 239, 0)), "#ABCDEF") << "the colour's alpha is not written";

    // The alpha is divided by 255 and written with two decimals: 128 / 255 = 0.502 becomes 0.50
    // and 3 / 255 = 0.012 becomes 0.01. 254 already rounds to 1.00.
    struct
    {
        int alpha;
        const char* text;
    } cases[] = {{255, "rgba(1, 2, 3, 1.00)"}, {128, "rgba(1, 2, 3, 0.50)"}, {64, "rgba(1, 2, 3, 0.25)"},
                 {0, "rgba(1, 2, 3, 0.00)"},   {254, "rgba(1, 2, 3, 1.00)"}, {3, "rgba(1, 2, 3, 0.01)"}};
    for (const auto& c : cases)
        EXPECT_EQ(RGBA2String(wxColour(1, 2, 3), c.alpha), c.text) << c.alpha;
}

// The channels read at once are those the toolkit's accessors answer,
// whatever the colour was made from: numbers, names, CSS texts GTK parses
// (fractions and percentages included), the system's theme colours and
// colours worked out from others.
TEST(ColorHelpers, ChannelsReadAtOnceAreTheAccessorsAnswers)
{
    std::vector<wxColour> colours;
    // Runs each channel through the whole range 0 to 255, with mixed alphas so that translucent
    // colours are compared too: v = 1 gives (1, 254, 10) with alpha 1, v = 3 is opaque.
    for (unsigned v = 0; v < 256; ++v)
        colours.emplace_back(v, 255 - v, (v * 7 + 3) % 256, v % 3 == 0 ? 255 : v);
    for (const char* text : {"red", "MEDIUM SEA GREEN", "#123456", "#abcdef", "rgb(1,2,3)", "rgba(10,20,30,0.5)",
                             "rgb(50%,25%,75%)", "rgb(33.3%,66.7%,99.9%)", "hsl(120,50%,50%)", "transparent"})
    {
        // A text the toolkit cannot parse is left out, not reported; the size check further down
        // limits how many may be missing.
        wxColour colour;
        if (colour.Set(text))
            colours.push_back(colour);
    }
    for (wxSystemColour index : {wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT, wxSYS_COLOUR_HIGHLIGHT,
                                 wxSYS_COLOUR_BTNFACE, wxSYS_COLOUR_GRAYTEXT, wxSYS_COLOUR_INFOBK})
        colours.push_back(wxSystemSettings::GetColour(index));
    // count is taken before the loop because the loop appends to the vector it reads; otherwise
    // lightened colours could be lightened again.
    for (size_t i = 0, count = colours.size(); i < count; i += 17)
        colours.push_back(colours[i].ChangeLightness(130));
    // The fixed part is 256 + 6 colours, and the lightened ones add 16. At least three of the ten
    // texts must therefore have been parsed: 265 + 16 = 281.
    ASSERT_GT(colours.size(), 280u);
    for (const wxColour& colour : colours)
    {
        ASSERT_TRUE(colour.IsOk());
        unsigned channels[3];
        GetColourChannels(colour, channels);
        EXPECT_EQ(channels[0], colour.Red()) << colour.GetAsString(wxC2S_CSS_SYNTAX);
        EXPECT_EQ(channels[1], colour.Green()) << colour.GetAsString(wxC2S_CSS_SYNTAX);
        EXPECT_EQ(channels[2], colour.Blue()) << colour.GetAsString(wxC2S_CSS_SYNTAX);
        EXPECT_EQ(RGB2String(colour), wxString::Format("#%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue()));
    }
    // Starts from values other than zero, so that the zero sum proves the null colour's channels
    // were written and not left as they were.
    unsigned channels[3] = {1, 2, 3};
    GetColourChannels(wxNullColour, channels);
    EXPECT_EQ(channels[0] + channels[1] + channels[2], 0u);
}

TEST(ColorHelpers, UnsetColourWritesAsBlackWithoutAssertion)
{
    EXPECT_EQ(RGB2String(wxNullColour), "#000000");
    EXPECT_EQ(RGBA2String(wxColour(), 128), "rgba(0, 0, 0, 0.50)");
    // Weight 0 takes the second colour whole, so the unset first one adds nothing.
    EXPECT_EQ(BlendColor(wxNullColour, wxColour(200, 200, 200), 0), wxColour(200, 200, 200));
}

// The weight is the first colour's share of 255. Both products are cut to whole numbers before
// they are added: 100 * 128 / 255 gives 50 and 100 * 127 / 255 gives 49, so blending 100 with
// itself gives 99. Weights outside the range act as its nearest end, 999 as 255 and -7 as 0.
TEST(ColorHelpers, BlendTruncatesEachPart)
{
    struct
    {
        wxColour first, second;
        int weight;
        wxColour result;
    } cases[] = {
        {wxColour(10, 20, 30, 7), wxColour(200, 210, 220, 9), 255, wxColour(10, 20, 30)},
        {wxColour(10, 20, 30, 7), wxColour(200, 210, 220, 9), 0, wxColour(200, 210, 220)},
        {wxColour(100, 100, 100), wxColour(100, 100, 100), 128, wxColour(99, 99, 99)},
        {wxColour(255, 0, 255), wxColour(0, 255, 255), 128, wxColour(128, 127, 255)},
        {wxColour(10, 20, 30), wxColour(200, 210, 220), 999, wxColour(10, 20, 30)},
        {wxColour(10, 20, 30), wxColour(200, 210, 220), -7, wxColour(200, 210, 220)},
    };
    for (const auto& c : cases)
    {
        const wxColour blended = BlendColor(c.first, c.second, c.weight);
        // RGB2String leaves the alpha out, so the alpha is checked separately: a blend is opaque
        // even when its sources have alphas 7 and 9.
        EXPECT_EQ(RGB2String(blended), RGB2String(c.result)) << "weight " << c.weight;
        EXPECT_EQ(blended.Alpha(), 255);
    }
}

TEST(ColorHelpers, BoxShadow)
{
    // Without offset and blur there is no shadow, and no declaration is written whatever the
    // alpha. A blur of 4 alone is enough to get one.
    EXPECT_EQ(GetBoxShadowCSS(0, 0, 0, *wxRED, 255), "");
    EXPECT_EQ(GetBoxShadowCSS(0, 0, 0, *wxRED, 10), "");

    EXPECT_EQ(GetBoxShadowCSS(0, 0, 4, *wxBLACK, 255),
              "   -moz-box-shadow: 0px 0px 4px #000000;" + CRLF + "   -webkit-box-shadow: 0px 0px 4px #000000;" +
                  CRLF + "   box-shadow: 0px 0px 4px #000000;" + CRLF);

    // Any alpha but 255 switches every line to rgba; the colour's own alpha
    // plays no part.
    EXPECT_EQ(GetBoxShadowCSS(-3, 5, 0, wxColour(16, 32, 48, 255), 128),
              "   -moz-box-shadow: -3px 5px 0px rgba(16, 32, 48, 0.50);" + CRLF +
                  "   -webkit-box-shadow: -3px 5px 0px rgba(16, 32, 48, 0.50);" + CRLF +
                  "   box-shadow: -3px 5px 0px rgba(16, 32, 48, 0.50);" + CRLF);
    // 254 takes the rgba form although it prints as 1.00: the choice depends on the number passed,
    // not on the rounded text.
    EXPECT_EQ(GetBoxShadowCSS(1, 1, 1, wxColour(0, 0, 0, 0), 254),
              "   -moz-box-shadow: 1px 1px 1px rgba(0, 0, 0, 1.00);" + CRLF +
                  "   -webkit-box-shadow: 1px 1px 1px rgba(0, 0, 0, 1.00);" + CRLF +
                  "   box-shadow: 1px 1px 1px rgba(0, 0, 0, 1.00);" + CRLF);
}

// 100 percent writes nothing in either form. Other values are divided by 100 without being
// limited, so 150 becomes 1.50 and -10 becomes -0.10, while the filter line keeps the whole
// percentage.
TEST(ColorHelpers, Opacity)
{
    EXPECT_EQ(GetOpacityCSS(100, false), "");
    EXPECT_EQ(GetOpacityCSS(100, true), "");
    struct
    {
        int percent;
        bool compact;
        wxString css;
    } cases[] = {
        {50, false, "   opacity: 0.50;" + CRLF + "   -moz-opacity: 0.50;" + CRLF + "   filter: alpha(opacity=50);" + CRLF},
        {0, false, "   opacity: 0.00;" + CRLF + "   -moz-opacity: 0.00;" + CRLF + "   filter: alpha(opacity=0);" + CRLF},
        {5, true, "opacity:0.05;-moz-opacity:0.05;filter:alpha(opacity=5);"},
        {150, true, "opacity:1.50;-moz-opacity:1.50;filter:alpha(opacity=150);"},
        {-10, true, "opacity:-0.10;-moz-opacity:-0.10;filter:alpha(opacity=-10);"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetOpacityCSS(c.percent, c.compact), c.css) << c.percent;
}

TEST(ColorHelpers, FontWeight)
{
    EXPECT_EQ(GetFontWeightCSS(true, false), "   font-weight: bold;" + CRLF);
    EXPECT_EQ(GetFontWeightCSS(false, false), "   font-weight: normal;" + CRLF);
    EXPECT_EQ(GetFontWeightCSS(true, true), "font-weight:bold;");
    EXPECT_EQ(GetFontWeightCSS(false, true), "font-weight:normal;");
}

TEST(ColorHelpers, GradientStops)
{
    // A stop ends with a comma, so that stops can be joined by plain concatenation.
    EXPECT_EQ(AddColorStop(0.5f, "#FF0000"), "0.50,\"#FF0000\",");
    EXPECT_EQ(AddColorStop(0.0f, "rgba(0, 0, 0, 0.50)"), "0.00,\"rgba(0, 0, 0, 0.50)\",");
    EXPECT_EQ(AddColorStop(1.0f, "#000000") + AddColorStop(0.25f, "#FFFFFF"),
              "1.00,\"#000000\",0.25,\"#FFFFFF\",");

    // The SVG offset is a whole percentage, cut and not rounded: 0.999 gives 99%. A position that
    // is no finite number gives 0%, and one too large for an int stops at 2147483647%.
    struct
    {
        float position;
        const char* offset;
    } cases[] = {{0.0f, "0%"},   {1.0f, "100%"}, {0.5f, "50%"},      {0.255f, "25%"},
                 {0.999f, "99%"}, {-0.5f, "-50%"}, {NAN, "0%"}, {INFINITY, "0%"}, {1e30f, "2147483647%"}};
    for (const auto& c : cases)
        EXPECT_EQ(AddColorStopSVG(c.position, "#00FF00"),
                  wxString("   <stop offset=\"") + c.offset + "\" stop-color=\"#00FF00\" />" + CRLF)
            << c.position;
}

TEST(ColorHelpers, SizeUnits)
{
    // Units are matched in small letters, so "12PX" counts as having none. A word such as "auto"
    // has none either.
    struct
    {
        const char* size;
        bool hasUnit;
    } cases[] = {{"100", false}, {"50%", true}, {"1.5em", true}, {"12pt", true}, {"12px", true},
                 {"12PX", false}, {"", false},  {"auto", false}, {"3rem", true}};
    for (const auto& c : cases)
        EXPECT_EQ(HasSizeUnit(c.size), c.hasUnit) << c.size;
}

TEST(ColorHelpers, PrefixedDeclarations)
{
    EXPECT_EQ(GetPrefixedCSS("border-radius: 8px"),
              "   -webkit-border-radius: 8px;" + CRLF + "   -moz-border-radius: 8px;" + CRLF +
                  "   -ms-border-radius: 8px;" + CRLF + "   border-radius: 8px;" + CRLF);
    // An empty declaration still gives its four lines, prefixes and semicolons included; leaving
    // the call out is up to the caller.
    EXPECT_EQ(GetPrefixedCSS(""), "   -webkit-;" + CRLF + "   -moz-;" + CRLF + "   -ms-;" + CRLF + "   ;" + CRLF);

    EXPECT_EQ(GetPrefixedCSSFormat("border-radius: %dpx / %dpx", 8, 4), GetPrefixedCSS("border-radius: 8px / 4px"));
    EXPECT_EQ(GetPrefixedCSSFormat("transform: translate(%dpx,%dpx) rotate(%ddeg)", -2, 3, 45),
              GetPrefixedCSS("transform: translate(-2px,3px) rotate(45deg)"));
    EXPECT_EQ(GetPrefixedCSSFormat("transition: %s", wxString("all 0.50s")), GetPrefixedCSS("transition: all 0.50s"));
    // The cast gives the null pointer the type of a C string, so that a null format is what gets
    // tested. It acts as an empty one.
    EXPECT_EQ(GetPrefixedCSSFormat(static_cast<const char*>(nullptr)), GetPrefixedCSS(""));
}

TEST(ColorHelpers, ImportantSize)
{
    EXPECT_EQ(GetImportantSize("Button1", 100, 30, true),
              "#Button1" + CRLF + "{" + CRLF + "   width: 100px !important;" + CRLF + "   height: 30px !important;" +
                  CRLF + "}" + CRLF);
    // Sizes are written as they come, -1 and 0 included.
    EXPECT_EQ(GetImportantSize("a", -1, 0, false),
              "#a" + CRLF + "{" + CRLF + "   width: -1px;" + CRLF + "   height: 0px;" + CRLF + "}" + CRLF);
}

TEST(ColorHelpers, DecimalsIgnoreADecimalCommaLocale)
{
    // A named object, so that it lives until the end of the test; a temporary would be gone before
    // the first check.
    testutil::CDecimalCommaLocale locale;
    // Stops the test when the locale cannot be set, since the checks below would then pass without
    // a decimal comma ever being in force.
    ASSERT_TRUE(locale.Ok()) << "the de_DE.UTF-8 locale is not installed";
    EXPECT_EQ(RGBA2String(wxColour(0, 0, 0), 128), "rgba(0, 0, 0, 0.50)");
    EXPECT_EQ(GetOpacityCSS(50, true), "opacity:0.50;-moz-opacity:0.50;filter:alpha(opacity=50);");
    EXPECT_EQ(AddColorStop(0.75f, "#FF0000"), "0.75,\"#FF0000\",");
    EXPECT_TRUE(GetBoxShadowCSS(1, 2, 3, *wxBLACK, 64).Contains("rgba(0, 0, 0, 0.25);"));
    EXPECT_EQ(PointToPixel(7), "9.3");
}
