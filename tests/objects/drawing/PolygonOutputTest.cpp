// The drawn polygon's browser outputs: the exact drawing script and inline
// SVG for given settings, the gradient styles as the designer paints them,
// and a page of polygons in every fill as canvas drawings and as SVG,
// checked by the markup checker and drawn by Chromium with the colours the
// designer's picture shows.
#include "TestPaths.h"
#include "app/BriselApp.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "model/GradientColor.h"
#include "objects/drawing/DrawLine.h"
#include "objects/drawing/DrawPolygon.h"
#include "DrawingSite.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdlib>
#include <functional>

namespace
{
// A wxString and not a literal, so that the chains below, which join literals with it, add up as
// strings.
const wxString CRLF = "\r\n";

// A polygon with the given points whose rectangle is set as given.
CDrawPolygon* Polygon(objecttest::CTestPage& page, int kind, std::initializer_list<wxPoint> points, const wxRect& rect)
{
    // The points go straight into the list and not through AddPoint, and the rectangle is set
    // afterwards, so it is exactly what the caller passed. The fixed ID lets the expected texts
    // spell it out, and format 1 makes the polygon a canvas unless a test changes it.
    CDrawPolygon* polygon = page.Add(new CDrawPolygon(wxRect(0, 0, 0, 0)), 1);
    polygon->m_nPolygonKind = kind;
    for (const wxPoint& p : points)
        polygon->m_arrPoints.push_back(p);
    polygon->m_rect = rect;
    polygon->m_strID = "Polygon1";
    polygon->m_nOutputFormat = 1;
    return polygon;
}

// Compares channel by channel, the limit included: with a tolerance of 40, (215, 0, 40) still
// counts as pure red. The position is not checked, so it must lie inside the image.
bool Near(const wxImage& image, int x, int y, const wxColour& colour, int tolerance = 40)
{
    return std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
           std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
           std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance;
}

// Spells a pixel out for the messages of failed checks.
wxString Pixel(const wxImage& image, int x, int y)
{
    return wxString::Format("(%d, %d, %d)", image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The mean colour of the size x size block whose top-left corner is (x, y).
wxColour Mean(const wxImage& image, int x, int y, int size = 16)
{
    // The block is cut at the right and bottom edges and n counts the pixels really read, so a
    // partly covered block still gives a true mean. A block wholly outside gives an invalid colour
    // instead of a division by zero.
    long r = 0, g = 0, b = 0, n = 0;
    for (int j = y; j < y + size && j < image.GetHeight(); ++j)
        for (int i = x; i < x + size && i < image.GetWidth(); ++i, ++n)
            r += image.GetRed(i, j), g += image.GetGreen(i, j), b += image.GetBlue(i, j);
    if (n == 0)
        return wxColour();
    return wxColour(r / n, g / n, b / n);
}

// A 100 x 60 rectangle drawn as a polygon at (x, y), without a border.
CDrawPolygon* Box(drawingtest::CSite& site, int x, int y)
{
    CDrawPolygon* polygon = new CDrawPolygon(wxRect(0, 0, 0, 0));
    site.doc.Add(&site.item, polygon);
    polygon->m_nBorderWidth = 0;
    // Pixel positions include both ends, so x to x + 99 is 100 pixels wide and y to y + 59 is 60
    // high.
    for (const wxPoint& p : {wxPoint(x, y), wxPoint(x + 99, y), wxPoint(x + 99, y + 59), wxPoint(x, y + 59)})
        polygon->AddPoint(p, nullptr);
    // Pure red and pure blue share no channel, so a picture shows at once which of the two colours
    // lies where.
    polygon->m_colFill = wxColour(255, 0, 0);
    polygon->m_colFill2 = wxColour(0, 0, 255);
    return polygon;
}
} // namespace

// Compares whole scripts, spaces and line ends included. Each case starts from the same triangle
// with default settings and changes just what it names.
TEST(PolygonOutput, DrawingScriptTexts)
{
    // The named cases look this gradient up, one of them as "traffic", so the lookup must ignore
    // case. Style 0 runs it backwards: red at 0 moves to 1, green at 0.25 to 0.75 and blue at 1 to
    // 0.
    drawingtest::AddTrafficGradient();
    const wxString head = "   $(\"#Polygon1\").DrawPolygon(" + CRLF + "   {" + CRLF;
    // Points are written relative to the rectangle's corner at (10, 10): (50, 10) becomes 40,0 and
    // (30, 40) becomes 20,30.
    const wxString triangle = "      points: [0,0,40,0,20,30]," + CRLF;
    // The border colour and width a new polygon starts with.
    const wxString stroke = "      strokeStyle: \"#BBBBBB\"," + CRLF + "      lineWidth: 1," + CRLF;
    const wxString end = "   });" + CRLF;
    struct SCase
    {
        const char* name;
        int kind;
        std::function<void(CDrawPolygon&)> set;
        wxString expected;
    };
    // With two colours, #F4F4F4 is the first and #C0C0C0 the second. Styles 0 and 7 pass their
    // number on as gradientMode and list the second colour first. Styles 9 and 11 are written as
    // modes 0 and 2 with mirrored stops, first colour at both ends and second in the middle. Style
    // 13 is radial and starts with the first colour. Open kinds carry closePath: false and no
    // fillStyle.
    const SCase cases[] = {
        {"solid polygon", CDrawPolygon::KindPolygon, [](CDrawPolygon&) {},
         head + triangle + stroke + "      fillStyle: \"#F4F4F4\"" + CRLF + end},
        {"curve", CDrawPolygon::KindCurve, [](CDrawPolygon&) {},
         "   $(\"#Polygon1\").DrawCurve(" + CRLF + "   {" + CRLF + triangle + "      closePath: false," + CRLF +
             stroke + end},
        {"scribble", CDrawPolygon::KindScribble, [](CDrawPolygon&) {},
         head + triangle + "      closePath: false," + CRLF + stroke + end},
        {"closed curve", CDrawPolygon::KindClosedCurve, [](CDrawPolygon& p) { p.m_nBackgroundMode = 5; },
         "   $(\"#Polygon1\").DrawCurve(" + CRLF + "   {" + CRLF + triangle + stroke +
             "      fillStyle: 'transparent'" + CRLF + end},
        {"gradient, style 0", CDrawPolygon::KindPolygon, [](CDrawPolygon& p) { p.m_nBackgroundMode = 1; },
         head + triangle + stroke + "      fillStyle: 'gradient'," + CRLF + "      gradientMode: 0," + CRLF +
             "      gradientColorStops: [0.00,\"#C0C0C0\",1.00,\"#F4F4F4\"]" + CRLF + end},
        {"gradient, style 7", CDrawPolygon::KindPolygon,
         [](CDrawPolygon& p) { p.m_nBackgroundMode = 1, p.m_nGradientStyle = 7; },
         head + triangle + stroke + "      fillStyle: 'gradient'," + CRLF + "      gradientMode: 7," + CRLF +
             "      gradientColorStops: [0.00,\"#C0C0C0\",1.00,\"#F4F4F4\"]" + CRLF + end},
        {"gradient, style 9", CDrawPolygon::KindPolygon,
         [](CDrawPolygon& p) { p.m_nBackgroundMode = 1, p.m_nGradientStyle = 9; },
         head + triangle + stroke + "      fillStyle: 'gradient'," + CRLF + "      gradientMode: 0," + CRLF +
             "      gradientColorStops: [0.00,\"#F4F4F4\",0.50,\"#C0C0C0\",0.50,\"#C0C0C0\",1.00,\"#F4F4F4\"]" +
             CRLF + end},
        {"gradient, style 11", CDrawPolygon::KindPolygon,
         [](CDrawPolygon& p) { p.m_nBackgroundMode = 1, p.m_nGradientStyle = 11; },
         head + triangle + stroke + "      fillStyle: 'gradient'," + CRLF + "      gradientMode: 2," + CRLF +
             "      gradientColorStops: [0.00,\"#F4F4F4\",0.50,\"#C0C0C0\",0.50,\"#C0C0C0\",1.00,\"#F4F4F4\"]" +
             CRLF + end},
        {"gradient, style 13", CDrawPolygon::KindPolygon,
         [](CDrawPolygon& p) { p.m_nBackgroundMode = 1, p.m_nGradientStyle = 13; },
         head + triangle + stroke + "      fillStyle: 'gradient'," + CRLF +
             "      gradientType: 'radial',       gradientMode: 0," + CRLF +
             "      gradientColorStops: [0.00,\"#F4F4F4\",1.00,\"#C0C0C0\"]" + CRLF + end},
        {"named gradient, style 0", CDrawPolygon::KindPolygon,
         [](CDrawPolygon& p) { p.m_nBackgroundMode = 4, p.m_strGradientName = "traffic"; },
         head + triangle + stroke + "      fillStyle: 'gradient'," + CRLF + "      gradientMode: 0," + CRLF +
             "      gradientColorStops: [0.00,\"#0000FF\",0.75,\"#00FF00\",1.00,\"#FF0000\"]" + CRLF + end},
        // The designer shows the gradient's last colour in the middle.
        {"named gradient, style 13", CDrawPolygon::KindPolygon,
         [](CDrawPolygon& p) { p.m_nBackgroundMode = 4, p.m_strGradientName = "Traffic", p.m_nGradientStyle = 13; },
         head + triangle + stroke + "      fillStyle: 'gradient'," + CRLF +
             "      gradientType: 'radial',       gradientMode: 0," + CRLF +
             "      gradientColorStops: [0.00,\"#FF0000\",0.25,\"#00FF00\",1.00,\"#0000FF\"]" + CRLF + end},
        {"pattern", CDrawPolygon::KindPolygon,
         [](CDrawPolygon& p) { p.m_nBackgroundMode = 3, p.m_strUniqueName = "img0007.png"; },
         head + triangle + stroke + "      fillStyle: 'pattern'," + CRLF + "      image: \"images/img0007.png\"" +
             CRLF + end},
        // A fill mode from a damaged project must not break the page's script.
        {"unknown mode", CDrawPolygon::KindPolygon, [](CDrawPolygon& p) { p.m_nBackgroundMode = 9; },
         head + triangle + stroke + "      fillStyle: 'transparent'" + CRLF + end},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new page and polygon for each case, so no setting leaks into the next.
        objecttest::CTestPage page;
        CDrawPolygon* polygon = Polygon(page, c.kind, {{10, 10}, {50, 10}, {30, 40}}, wxRect(10, 10, 41, 31));
        c.set(*polygon);
        const wxString script = polygon->GetDocumentReadyScript();
        // The pattern's folder depends on the settings; compare the rest.
        wxString expected = c.expected;
        if (script.Contains("img0007.png") && !script.Contains("images/img0007.png"))
            expected.Replace("images/", "");
        EXPECT_EQ(script, expected);
    }

    objecttest::CTestPage page;
    CDrawPolygon* polygon = Polygon(page, 0, {{10, 10}, {50, 10}, {30, 40}}, wxRect(10, 10, 41, 31));
    // Just format 1 draws by script. The other two must name no script files and give an empty
    // ready script, or a page would load files it does not use.
    for (int format : {0, 1, 2})
    {
        polygon->m_nOutputFormat = format;
        wxArrayString files;
        polygon->IncludeResource(files);
        EXPECT_EQ(files.GetCount(), format == 1 ? 2u : 0u) << format;
        if (format == 1)
        {
            // jQuery has to come first, since the drawing script is called as a method on a jQuery
            // object.
            EXPECT_EQ(files[0], "jquery-1.11.2.min.js");
            EXPECT_EQ(files[1], "bz.canvas.min.js");
        }
        else
            EXPECT_TRUE(polygon->GetDocumentReadyScript().empty());
    }
    polygon->m_nOutputFormat = 1;
    // The quote needs a different escape in each place: a backslash inside the script's string and
    // &quot; inside the HTML attribute. The angle brackets of the alternate text are escaped as
    // well, so they cannot open a tag inside the canvas element.
    polygon->m_strID = "Q\"1";
    polygon->m_strAlternateText = "a <b>";
    EXPECT_TRUE(polygon->GetDocumentReadyScript().StartsWith("   $(\"#Q\\\"1\")"));
    EXPECT_EQ(polygon->GetHTMLCode(true), "<canvas id=\"Q&quot;1\" height=\"31\" width=\"41\">a &lt;b&gt;</canvas>");
}

// Reuses one polygon throughout, so each part sets the fields it depends on before it reads the
// markup.
TEST(PolygonOutput, InlineSVGTexts)
{
    drawingtest::AddTrafficGradient();
    objecttest::CTestPage page;
    CDrawPolygon* polygon = Polygon(page, 0, {{110, 220}, {150, 220}, {130, 250}}, wxRect(110, 220, 41, 31));
    polygon->m_nOutputFormat = 2;
    // A stroke is centred on its path, and the clip path cuts off the outer half. A 3-pixel border
    // is therefore written as stroke-width 6, which leaves 3 pixels inside the shape. The dashes,
    // 9,3,3,3, follow the border's own 3.
    polygon->m_nBorderWidth = 3;
    polygon->m_nStrokeDashStyle = 3;
    // The path data comes without the closing Z, which GetHTMLCode adds for a closed kind.
    EXPECT_EQ(polygon->GetSVGPathData(), "M0 0 40 0 20 30");
    EXPECT_EQ(polygon->GetHTMLCode(true),
              "<svg id=\"Polygon1\" height=\"31\" width=\"41\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">" +
                  CRLF + "<defs>" + CRLF + "   <path id=\"Polygon1_shape\" d=\"M0 0 40 0 20 30 Z\" />" + CRLF +
                  "</defs>" + CRLF + "<clipPath id=\"Polygon1_clippath\">" + CRLF +
                  "   <use xlink:href=\"#Polygon1_shape\"/>" + CRLF + "</clipPath>" + CRLF +
                  "<use xlink:href=\"#Polygon1_shape\" clip-path=\"url(#Polygon1_clippath)\"  "
                  "style=\"fill:#F4F4F4;stroke:#BBBBBB;stroke-width:6;stroke-dasharray:9,3,3,3\"/>" +
                  CRLF + "</svg>" + CRLF);

    // Curves through the midpoints; open kinds are never filled or clipped.
    polygon->m_nPolygonKind = CDrawPolygon::KindCurve;
    // Relative to the corner the points are (0,0), (10,0) and (20,10), with midpoints (5,0) and
    // (15,5). The path runs straight to the first midpoint, bends to the second with the middle
    // point as its control point, and ends straight at the last point.
    polygon->m_arrPoints = {{110, 220}, {120, 220}, {130, 230}};
    polygon->m_nStrokeDashStyle = 0;
    polygon->m_nBackgroundMode = 3;
    EXPECT_EQ(polygon->GetSVGPathData(), "M0 0 L5 0 Q10 0 15 5 L20 10");
    const wxString curve = polygon->GetHTMLCode(true);
    EXPECT_TRUE(curve.Contains("d=\"M0 0 L5 0 Q10 0 15 5 L20 10\" />")) << curve;
    // Without a clip path the whole stroke shows, so its width stays 3 here and is not doubled.
    // The fill is none even though mode 3 is set and the pattern definition is still written.
    EXPECT_TRUE(curve.Contains("<use xlink:href=\"#Polygon1_shape\"  style=\"fill:none;stroke:#BBBBBB;stroke-width:3\"/>"))
        << curve;
    EXPECT_TRUE(curve.Contains("<pattern id=\"Polygon1_pattern\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\">"))
        << curve;

    // Gradient stops: where the designer shows each colour.
    polygon->m_nPolygonKind = CDrawPolygon::KindPolygon;
    struct SStops
    {
        int mode;
        int style;
        const char* stops;
    };
    // Offset 0 is the centre of a radial gradient, so style 12 has its first colour in the middle
    // and style 13 its last. For Traffic, style 13 reverses the stops and green moves from 25 to
    // 75.
    const SStops stops[] = {
        {1, 9, "#F4F4F4 0;#C0C0C0 50;#C0C0C0 50;#F4F4F4 100;"},
        {1, 0, "#C0C0C0 0;#F4F4F4 100;"},
        {1, 12, "#F4F4F4 0;#C0C0C0 100;"},
        {1, 13, "#C0C0C0 0;#F4F4F4 100;"},
        {4, 0, "#0000FF 0;#00FF00 75;#FF0000 100;"},
        {4, 12, "#FF0000 0;#00FF00 25;#0000FF 100;"},
        {4, 13, "#0000FF 0;#00FF00 75;#FF0000 100;"},
    };
    polygon->m_strGradientName = "Traffic";
    for (const SStops& s : stops)
    {
        SCOPED_TRACE(testing::Message() << "mode " << s.mode << " style " << s.style);
        polygon->m_nBackgroundMode = s.mode;
        polygon->m_nGradientStyle = s.style;
        const wxString svg = polygon->GetHTMLCode(true);
        wxString found;
        size_t at = 0;
        // The 14 is the length of the text searched for. Adding it puts the position on the number
        // and also moves past this match, without which the loop would find the same stop forever.
        while ((at = svg.find("<stop offset=\"", at)) != wxString::npos)
        {
            at += 14;
            const wxString offset = svg.Mid(at, svg.find('%', at) - at);
            // The 12 skips stop-color=" and the 7 letters taken next are a colour such as #F4F4F4.
            const size_t colour = svg.find("stop-color=\"", at) + 12;
            found += svg.Mid(colour, 7) + " " + offset + ";";
        }
        EXPECT_EQ(found, s.stops);
        // Styles 12 and 13 are the radial ones; those below are linear.
        EXPECT_EQ(svg.Contains("<radialGradient"), s.style >= 12);
    }
    // A named-gradient stop at 0.29 reversed.
    CGradientColor odd;
    odd.SetName("Odd");
    odd.AddColor(*wxRED, 0);
    odd.AddColor(*wxGREEN, 0.29);
    odd.AddColor(*wxBLUE, 1);
    CBriselApp::GetGradients().Add(odd);
    polygon->m_strGradientName = "Odd";
    polygon->m_nGradientStyle = 0;
    EXPECT_TRUE(polygon->GetHTMLCode(true).Contains("<stop offset=\"71%\" stop-color=\"#00FF00\" />"));
    // Takes the entry just added out again, because the library is shared with the tests that
    // follow. It counts on Add having put the entry at the end.
    CBriselApp::GetGradients().RemoveAt(CBriselApp::GetGradients().GetCount() - 1);

    // Without points: no path, the references stay.
    polygon->m_arrPoints.clear();
    const wxString empty = polygon->GetHTMLCode(true);
    EXPECT_FALSE(empty.Contains("<path"));
    EXPECT_TRUE(empty.Contains("<use xlink:href=\"#Polygon1_shape\""));
}

// Checks the designer's own picture by sampling pixels, which the browser test further down then
// uses as its reference.
TEST(PolygonOutput, GradientStylesPaintAsTheDesignerShowsThem)
{
    // Red first colour, blue second; where each shows on the picture.
    drawingtest::CSite site;
    const wxColour red(255, 0, 0), blue(0, 0, 255);
    struct SCase
    {
        int style;
        wxPoint at;
        wxColour colour;
    };
    // The samples lie one pixel inside the edges and near the middle of the 100 x 60 box. Style 8
    // is blue at the top, red halfway and blue at the bottom; style 9 swaps the colours. Styles 10
    // and 11 do the same from left to right. Styles 0 and 4 run once from top to bottom, in
    // opposite directions.
    const SCase cases[] = {
        {8, {50, 1}, blue},   {8, {50, 29}, red},  {8, {50, 58}, blue},
        {9, {50, 1}, red},    {9, {50, 29}, blue}, {9, {50, 58}, red},
        {10, {1, 30}, blue},  {10, {49, 30}, red}, {10, {98, 30}, blue},
        {11, {1, 30}, red},   {11, {49, 30}, blue}, {11, {98, 30}, red},
        {12, {50, 30}, red},  {12, {1, 1}, blue},
        {13, {50, 30}, blue}, {13, {1, 1}, red},
        {0, {50, 1}, blue},   {0, {50, 58}, red},
        {4, {50, 1}, red},    {4, {50, 58}, blue},
    };
    CDrawPolygon* polygon = Box(site, 0, 0);
    polygon->m_nBackgroundMode = 1;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " at " << c.at.x << ", " << c.at.y);
        polygon->m_nGradientStyle = c.style;
        const wxImage picture = polygon->Render();
        // Reading pixels needs a valid image, so the test stops here without one.
        ASSERT_TRUE(picture.IsOk());
        EXPECT_TRUE(Near(picture, c.at.x, c.at.y, c.colour, 60)) << Pixel(picture, c.at.x, c.at.y);
        // There is no border and the sample lies inside the shape, so it must be fully opaque.
        EXPECT_EQ(picture.GetAlpha(c.at.x, c.at.y), 255);
    }
    // The named gradient runs through its stops: style 4 from red at the top
    // through green to blue at the bottom.
    drawingtest::AddTrafficGradient();
    polygon->m_nBackgroundMode = 4;
    polygon->m_strGradientName = "Traffic";
    polygon->m_nGradientStyle = 4;
    const wxImage named = polygon->Render();
    EXPECT_TRUE(Near(named, 50, 1, red, 60)) << Pixel(named, 50, 1);
    // Row 15 of 60 is a quarter of the way down, where the gradient's stop at 0.25 is pure green.
    EXPECT_TRUE(Near(named, 50, 15, wxColour(0, 255, 0), 60)) << Pixel(named, 50, 15);
    EXPECT_TRUE(Near(named, 50, 58, blue, 60)) << Pixel(named, 50, 58);
    // A pattern: both colours in the tile's share (pattern 1 is a checker).
    polygon->m_nBackgroundMode = 3;
    polygon->m_nPatternStyle = 1;
    // Half the pixels of a checker are red and half blue, so each channel averages about 255 / 2,
    // close to 128.
    const wxColour checker = Mean(polygon->Render(), 40, 20);
    EXPECT_NEAR(checker.Red(), 128, 20);
    EXPECT_NEAR(checker.Blue(), 128, 20);
}

// Puts each fill on one page twice, as canvas and as SVG, and compares the browser's picture of
// each element with Render. The markup and positions are checked before the colours, so a broken
// page shows up there first.
TEST(PolygonOutput, CanvasAndSVGPagesDrawTheDesignersColoursInChromium)
{
    drawingtest::AddTrafficGradient();
    testutil::CTempDir folder;
    // An 8 x 8 picture, green on the left half and yellow on the right.
    wxImage tile(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.SetRGB(x, y, x < 4 ? 0 : 255, 200, 0);
    const wxString picture = folder.Path() + "/tile.png";
    ASSERT_TRUE(tile.SaveFile(picture, wxBITMAP_TYPE_PNG));

    struct SFill
    {
        const char* name;
        int mode;
        int style;
    };
    // Five fills here and the fourteen gradient styles below make 19, and with two formats each 38
    // polygons.
    std::vector<SFill> fills = {{"solid", 0, 0}, {"pattern", 3, 1}, {"picture", 2, 0}, {"named", 4, 0},
                                {"named radial", 4, 12}};
    // The fills keep pointers to their names, so the names must outlive the loop; string literals
    // do.
    static const char* const kStyles[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
    for (int style = 0; style < 14; ++style)
        fills.push_back({kStyles[style], 1, style});

    drawingtest::CSite site;
    std::vector<CDrawPolygon*> polygons;
    std::vector<wxString> ids;
    for (size_t i = 0; i < fills.size(); ++i)
    {
        for (int format : {1, 2})
        {
            // Even numbers are canvases and odd ones SVGs, which is why dividing a polygon's index
            // by 2 finds its fill again further down.
            const int index = static_cast<int>(i) * 2 + (format - 1);
            // Eight boxes to a row, 120 pixels apart across and 80 down: index 9 stands at (130,
            // 90). The fifth and last row ends above 400, clear of the outlines at 500.
            CDrawPolygon* polygon = Box(site, 10 + (index % 8) * 120, 10 + (index / 8) * 80);
            polygon->m_nOutputFormat = format;
            polygon->m_nBackgroundMode = fills[i].mode;
            polygon->m_nGradientStyle = fills[i].style;
            // Each polygon gets the settings of all fill modes, and its mode decides which of them
            // are used.
            polygon->m_nPatternStyle = 1;
            polygon->m_strGradientName = "Traffic";
            polygon->m_strBackgroundImage = picture;
            polygon->m_strAlternateText = "A drawing";
            polygons.push_back(polygon);
            ids.push_back(polygon->m_strID);
        }
    }
    // An outlined closed curve and an open scribble, as canvas and SVG.
    for (int format : {1, 2})
    {
        for (int kind : {CDrawPolygon::KindClosedCurve, CDrawPolygon::KindScribble})
        {
            CDrawPolygon* polygon = new CDrawPolygon(wxRect(0, 0, 0, 0));
            site.doc.Add(&site.item, polygon);
            polygon->m_nPolygonKind = kind;
            polygon->m_nOutputFormat = format;
            polygon->m_nBorderWidth = 3;
            polygon->m_colBorder = wxColour(0, 128, 0);
            // The four shapes start at x = 10, 130, 250 and 370: closed curve and scribble as
            // canvas, then both as SVG.
            const int x = 10 + (format - 1) * 240 + (kind == CDrawPolygon::KindScribble ? 120 : 0);
            for (const wxPoint& p : {wxPoint(x, 500), wxPoint(x + 80, 500), wxPoint(x + 80, 560), wxPoint(x, 560)})
                polygon->AddPoint(p, nullptr);
            // Added to ids but not to polygons, so these four come after the fills and are left
            // out of the colour comparison.
            ids.push_back(polygon->m_strID);
        }
    }
    drawingtest::WritePage(site, folder.Path(), "index.html");

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder.Path(), {"index.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(folder.Path(), {{"index.html", ids}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const sitecheck::CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*report));
    for (CBriselObject* object : site.item.m_Page.m_arrObjects)
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, object->m_strID, object->m_rect.x, object->m_rect.y,
                                           object->m_rect.width, object->m_rect.height))
            << object->m_strID;

    // Each drawing against the designer's picture, block by block.
    const wxString shots = folder.Path() + "/shots";
    wxFileName::Mkdir(shots, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::vector<wxString> captured;
    wxString error;
    // Saves each element as a picture named after its ID, which is how the loops below find it.
    ASSERT_TRUE(sitecheck::CaptureElements(folder.Path() + "/index.html", shots, ids, captured, error))
        << error.utf8_string();
    ASSERT_EQ(captured.size(), ids.size());
    // Keeps wxWidgets' log messages quiet until the end of the test.
    wxLogNull quiet;
    // A contact sheet for looking at by eye. The row count is rounded up: (38 + 7) / 8 = 5 rows of
    // 70 pixels.
    wxImage sheet(8 * 110, ((polygons.size() + 7) / 8) * 70);
    sheet.SetRGB(wxRect(0, 0, sheet.GetWidth(), sheet.GetHeight()), 255, 255, 255);
    for (size_t i = 0; i < polygons.size(); ++i)
    {
        CDrawPolygon* polygon = polygons[i];
        SCOPED_TRACE(testing::Message() << fills[i / 2].name << (polygon->m_nOutputFormat == 1 ? " canvas" : " SVG"));
        const wxImage designed = polygon->Render();
        wxImage drawn;
        ASSERT_TRUE(drawn.LoadFile(shots + "/" + polygon->m_strID + ".png", wxBITMAP_TYPE_PNG));
        // The blocks are compared by position, which means something only if both pictures have
        // the same size.
        ASSERT_EQ(drawn.GetSize(), designed.GetSize());
        sheet.Paste(drawn, (i % 8) * 110, (i / 8) * 70);
        // Four blocks towards the corners and one in the middle, each 16 x 16 and wholly inside
        // the 100 x 60 picture. Comparing means instead of pixels lets patterns and smoothed edges
        // differ slightly without failing.
        for (const wxPoint& at : {wxPoint(8, 4), wxPoint(42, 22), wxPoint(76, 40), wxPoint(8, 40), wxPoint(76, 4)})
        {
            const wxColour want = Mean(designed, at.x, at.y), got = Mean(drawn, at.x, at.y);
            EXPECT_TRUE(std::abs(want.Red() - got.Red()) <= 48 && std::abs(want.Green() - got.Green()) <= 48 &&
                        std::abs(want.Blue() - got.Blue()) <= 48)
                << "block at " << at.x << ", " << at.y << ": designed "
                << want.GetAsString(wxC2S_CSS_SYNTAX) << ", drawn " << got.GetAsString(wxC2S_CSS_SYNTAX);
        }
    }
    // The outlines: the closed curve's closing side on the left, the open
    // scribble's first side on top; the scribble has no left side.
    for (size_t i = polygons.size(); i < ids.size(); ++i)
    {
        wxImage drawn;
        ASSERT_TRUE(drawn.LoadFile(shots + "/" + ids[i] + ".png", wxBITMAP_TYPE_PNG));
        // Behind the polygons each format added its closed curve first and its scribble second, so
        // an odd remainder is a scribble.
        const bool scribble = (i - polygons.size()) % 2 == 1;
        const wxPoint line = scribble ? wxPoint(drawn.GetWidth() / 2, 3) : wxPoint(3, drawn.GetHeight() / 2);
        EXPECT_TRUE(Near(drawn, line.x, line.y, wxColour(0, 128, 0), 80)) << ids[i] << " " << Pixel(drawn, line.x, line.y);
        if (scribble)
        {
            // An open path must not be joined back to its start, so the middle of the left side
            // stays the page's white.
            EXPECT_TRUE(Near(drawn, 3, drawn.GetHeight() / 2, *wxWHITE, 10)) << ids[i];
        }
        else
        {
            // The closed curve's 3-pixel border lies inside its outline in
            // both forms: from the outline 3 pixels in, none of it outside.
            EXPECT_TRUE(Near(drawn, 5, drawn.GetHeight() / 2, wxColour(0, 128, 0), 80))
                << ids[i] << " " << Pixel(drawn, 5, drawn.GetHeight() / 2);
            EXPECT_FALSE(Near(drawn, 1, drawn.GetHeight() / 2, wxColour(0, 128, 0), 80))
                << ids[i] << " " << Pixel(drawn, 1, drawn.GetHeight() / 2);
        }
    }
    // Goes to the artifacts folder because the temporary one does not outlast the test. A failed
    // ASSERT above ends the test before the sheet is saved.
    const wxString artifacts = wxString(BRISEL_ARTIFACTS_DIR) + "/drawing";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    sheet.SaveFile(artifacts + "/polygons-in-chromium.png", wxBITMAP_TYPE_PNG);
}

namespace
{
// Pixels of the published picture, over a white page as a browser shows it,
// that differ from the canvas's drawing at the same place.
int DifferFromCanvas(CBriselObject& object, const wxImage& published, wxPoint corner)
{
    const wxRect box = published.GetSize();
    // Reaches 10 pixels past the published picture to the right and below, so each pixel compared
    // exists on the canvas.
    wxBitmap bitmap(corner.x + box.width + 10, corner.y + box.height + 10, 24);
    {
        // The inner block ends the device context first, which releases the bitmap before it is
        // converted to an image.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        object.Draw(&dc);
    }
    const wxImage canvas = bitmap.ConvertToImage();
    int differing = 0;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
        {
            // A picture without an alpha channel counts as opaque.
            const int alpha = published.HasAlpha() ? published.GetAlpha(x, y) : 255;
            // Blends a channel over white and rounds: black at alpha 128 gives (0 + 255 * 127 +
            // 127) / 255 = 127.
            const auto over = [alpha](int c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
            const int cx = corner.x + x, cy = corner.y + y;
            // A margin can push the picture's corner above or left of the canvas. Such pixels have
            // no counterpart and are not counted.
            if (cx < 0 || cy < 0)
                continue;
            // A difference of up to 3 in a channel is allowed, which absorbs the rounding of the
            // blend.
            if (std::abs(over(published.GetRed(x, y)) - canvas.GetRed(cx, cy)) > 3 ||
                std::abs(over(published.GetGreen(x, y)) - canvas.GetGreen(cx, cy)) > 3 ||
                std::abs(over(published.GetBlue(x, y)) - canvas.GetBlue(cx, cy)) > 3)
                ++differing;
        }
    return differing;
}
} // namespace

// Published polygons and lines are the canvas's drawing: a stroke of odd
// width lies on the pixel grid in both, not over two half-covered pixels.
TEST(DrawnPictures, ArePublishedWithTheCanvassCrispStrokes)
{
    // Two odd widths and an even one, since the two sorts sit differently on the pixel grid.
    for (int width : {1, 2, 3})
    {
        SCOPED_TRACE(width);
        objecttest::CTestPage page;
        CDrawPolygon* polygon = page.Add(new CDrawPolygon(wxRect(0, 0, 0, 0)), 1);
        for (const wxPoint& p : {wxPoint(11, 11), wxPoint(111, 11), wxPoint(111, 61), wxPoint(11, 61)})
            polygon->AddPoint(p, nullptr);
        polygon->m_nBorderWidth = width;
        EXPECT_EQ(DifferFromCanvas(*polygon, polygon->Render(), polygon->m_rect.GetTopLeft()), 0) << "polygon";

        CDrawLine* line = page.Add(new CDrawLine(wxRect(20, 30, 101, 1)), 1);
        line->m_nLineSize = width;
        // The line's picture reaches beyond its end points by this margin on each side, so its
        // corner on the canvas is the line's start less the margin.
        const int margin = line->GetHeadMargin();
        EXPECT_EQ(DifferFromCanvas(*line, line->Render(), wxPoint(20 - margin, 30 - margin)), 0) << "line";
    }
}
