// Texts whose runs are larger than FreeType makes glyphs of on the zoomed
// canvas. FreeType takes at most 65,535 pixels an em, and a face drawn on
// the canvas at a zoom is asked for the run's pixels times the zoom; a run
// that would be asked for more is drawn at the largest size it takes (less a
// small margin), and one that is not is drawn at its own size. A damaged or
// hand-edited project may store a run at any size; it is read as stored up
// to the largest size a run holds. Such runs are drawn so at every zoom from
// 25 to 800 %, and every text drawn after them keeps its letters: a font
// FreeType refused drew nothing, left its scaled font allocated (the
// sanitizer build's leak check reports it at the program's end) and left
// its face without letters for the rest of the program.
//
// Each size is told by the ink of one glyph, the left eighth block, which
// fills the line from its top at the pen's place and whose width is a fixed
// share of the em: only a corner of a glyph that large lies in a text's box
// (at most 32,767 pixels of the page), and the block's corner shows its
// width at every zoom. The toolkit's own text (as the form kinds draw their
// captions), whose fonts the desktop's text scaling enlarges, is drawn so
// too; the suite runs these cases under a scaling of 1.25 and 2 as well
// (GDK_DPI_SCALE, tests/CMakeLists.txt).
#include "tests/canvas/CanvasFixture.h"

#include "common/ArchiveTestHelpers.h"
#include "core/ColorHelpers.h"
#include "objects/text/RichTextXmlHandler.h"
#include "objects/text/WebText.h"
#include "tests/objects/text/RichTextTestBuffers.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
const wxString kFace = "DejaVu Sans";
// U+258F LEFT ONE EIGHTH BLOCK.
const wxString kBlock = wxString::FromUTF8("\xe2\x96\x8f");
// The most pixels an em FreeType makes glyphs of.
constexpr double kLargestEm = 65535;
// How far a drawn size may lie from the one expected: the block's edges are
// smoothed, and its width is measured on a glyph 16 times smaller.
constexpr double kTolerance = 0.01;

bool Dark(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128;
}

// The box of the dark pixels of image; empty when there are none.
wxRect InkBox(const wxImage& image)
{
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (Dark(image, x, y))
            {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

long InkOf(const wxImage& image)
{
    long ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            ink += Dark(image, x, y);
    return ink;
}

// What the canvas's paint draws of the window's pixels area at the view's
// zoom: the page's objects in order through the view.
wxImage DrawnPixels(CBriselView& view, const wxRect& area)
{
    wxBitmap bitmap(area.GetSize());
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetClippingRegion(wxRect(area.GetSize()));
        dc.SetDeviceOrigin(-area.x, -area.y);
        view.DrawObjects(&dc, 0, SIZE_MAX);
    }
    return bitmap.ConvertToImage();
}

// The toolkit's text drawn at its origin on a context scaled by scale, the
// pixels area of it.
wxImage ToolkitPixels(const wxFont& font, const wxString& text, double scale, const wxRect& area)
{
    wxBitmap bitmap(area.GetSize());
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetDeviceOrigin(-area.x, -area.y);
        dc.SetUserScale(scale, scale);
        dc.SetFont(font);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(text, 0, 0);
    }
    return bitmap.ConvertToImage();
}

wxFont ToolkitFont(double points)
{
    return wxFont(wxFontInfo(points).FaceName(kFace));
}

// The block's ink as a share of the em: its left edge, its width and its
// top, measured on a glyph drawn whole at em pixels.
struct SBlockShape
{
    double left = 0;
    double width = 0;
    double top = 0;
};

SBlockShape Shape(const wxImage& drawn, double em)
{
    const wxRect ink = InkBox(drawn);
    SBlockShape shape;
    shape.left = ink.x / em;
    shape.width = ink.width / em;
    shape.top = ink.y / em;
    return shape;
}

// Where the canvas shows the corner of a block drawn at em pixels: a strip
// of rows a twentieth of an em below the ink's top, from the pen's place to
// well past the block's right edge.
wxRect CornerStrip(const SBlockShape& shape, double em)
{
    return wxRect(0, static_cast<int>((shape.top + 0.05) * em),
                  static_cast<int>((shape.left + shape.width) * em * 1.5) + 16, 3);
}

// The em the block's ink in strip (see CornerStrip) shows, and where its
// left edge stands as a share of it; 0 without ink.
double DrawnEm(const wxImage& strip, const SBlockShape& shape, double& left)
{
    int first = -1, last = -1;
    for (int x = 0; x < strip.GetWidth(); ++x)
        if (Dark(strip, x, 1))
        {
            if (first < 0)
                first = x;
            last = x;
        }
    if (first < 0)
        return 0;
    const double em = (last - first + 1) / shape.width;
    left = first / em;
    return em;
}

struct SRun
{
    int stored;      // the run's size in points, as the project stores it
    double expected; // the pixels an em it is drawn at on the window
};
} // namespace

class LargeTextRun : public CanvasFixture
{
public:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        for (CBriselObject* box : {a, b, c})
            box->m_bVisible = false;
    }

    // A text as large as a page holds, of one run of the block at the size
    // stored, read back from its record as an opened project reads it.
    CWebText* AddStoredRun(int stored)
    {
        using namespace richtexttest;
        CWebText source(wxRect(0, 0, 32767, 32767));
        CBufferBuilder(source.GetBuffer(), source.GetDefaultTextStyle(*wxBLACK))
            .Paragraph({{kBlock, Font(kFace, stored)}});
        const std::vector<unsigned char> record = testutil::StoreRecord(source);
        CWebText* text = new CWebText;
        EXPECT_TRUE(testutil::LoadRecord(record, *text));
        doc->Add(item, text);
        text->m_pView = view;
        return text;
    }

    void RemoveText(CWebText* text)
    {
        doc->Remove(item, text);
        text->Remove(item);
    }

    // The dark pixels of a line of text in a run of 12 points, as the canvas
    // draws it at zoom.
    long RunInk(int zoom)
    {
        using namespace richtexttest;
        auto* text = new CWebText(wxRect(0, 0, 400, 60));
        CBufferBuilder(text->GetBuffer(), text->GetDefaultTextStyle(*wxBLACK))
            .Paragraph({{"Hamburgefonstiv 0123", Font(kFace, 12)}});
        doc->Add(item, text);
        text->m_pView = view;
        view->SetZoomLevel(zoom);
        const long ink = InkOf(DrawnPixels(*view, wxRect(0, 0, 400 * zoom / 100, 60 * zoom / 100)));
        view->SetZoomLevel(100);
        RemoveText(text);
        return ink;
    }

    // The dark pixels of a line of the toolkit's text of 12 points.
    static long ToolkitInk()
    {
        return InkOf(ToolkitPixels(ToolkitFont(12), "Hamburgefonstiv 0123", 1, wxRect(0, 0, 300, 40)));
    }
};

TEST_F(LargeTextRun, IsDrawnAtItsSizeOrAtTheLargestFreeTypeTakesAtEveryZoom)
{
    const char* scaling = std::getenv("GDK_DPI_SCALE");
    RecordProperty("text_scaling", scaling ? scaling : "1");
    const std::vector<int> zooms = {25, 33, 50, 66, 75, 100, 125, 150, 175, 200, 300, 400, 500, 600, 700, 800};
    const std::vector<int> laterZooms = {25, 75, 100, 800};
    std::vector<long> runInkBefore;
    for (int zoom : laterZooms)
        runInkBefore.push_back(RunInk(zoom));
    const long toolkitInkBefore = ToolkitInk();
    ASSERT_GT(runInkBefore[2], 100);
    ASSERT_GT(toolkitInkBefore, 100);

    // The block's shape, from a run of 3,000 points (4,000 pixels) drawn
    // whole at 100 %.
    SBlockShape shape;
    {
        CWebText* text = AddStoredRun(3000);
        const double em = PointToPixelValue(3000);
        const wxImage drawn = DrawnPixels(*view, wxRect(0, 0, 600, 5000));
        shape = Shape(drawn, em);
        RemoveText(text);
        ASSERT_GT(shape.width, 0.02) << "no block drawn";
        ASSERT_LT(shape.left + shape.width, 0.3);
        ASSERT_LT(shape.top, 0.05);
    }

    // The toolkit's pixels a point, the desktop's text scaling with them,
    // from a font of 3,000 points drawn at 100 %.
    const double pixelsPerPoint =
        InkBox(ToolkitPixels(ToolkitFont(3000), kBlock, 1, wxRect(0, 0, 1000, 100))).width / shape.width / 3000;
    ASSERT_GT(pixelsPerPoint, 1.2);

    for (int zoom : zooms)
    {
        SCOPED_TRACE(testing::Message() << zoom << " %");
        const double scale = zoom / 100.0;
        // The stored sizes whose pixels at this zoom come just under 65,000
        // (the largest FreeType takes, less the margin) and just past what
        // FreeType takes, and sizes far past it up to the largest a file may
        // store; each with the pixels an em the window shows it at.
        const auto points = [&](double em, bool past) {
            int stored = static_cast<int>(em / scale * 3 / 4);
            while (PointToPixelValue(stored) * scale < em)
                ++stored;
            while (!past && PointToPixelValue(stored) * scale >= em)
                --stored;
            return stored;
        };
        const int under = points(65000, false), over = points(kLargestEm + 1, true);
        std::vector<SRun> runs = {{under, PointToPixelValue(under) * scale}, {over, kLargestEm}};
        for (int stored : {70000, 1000001, 2000000, INT_MAX})
        {
            // A size past what a run holds is read as the largest it holds.
            const double pixels = PointToPixelValue(std::min(stored, CRichTextXmlHandler::LargestFontPoints));
            runs.push_back({stored, std::min(pixels * scale, kLargestEm)});
        }
        for (const SRun& run : runs)
        {
            SCOPED_TRACE(testing::Message() << "a run of " << run.stored << " points");
            CWebText* text = AddStoredRun(run.stored);
            view->SetZoomLevel(zoom);
            const wxImage strip = DrawnPixels(*view, CornerStrip(shape, run.expected));
            view->SetZoomLevel(100);
            RemoveText(text);
            double left = 0;
            const double em = DrawnEm(strip, shape, left);
            if (em <= 0)
            {
                ADD_FAILURE() << "the run was drawn without its letter";
                continue;
            }
            if (run.expected < kLargestEm)
                EXPECT_NEAR(em / run.expected, 1, kTolerance) << "drawn at " << em << " pixels an em";
            else
            {
                // At the largest size FreeType takes, less the margin.
                EXPECT_LE(em, kLargestEm * (1 + kTolerance));
                EXPECT_GE(em, kLargestEm * (1 - 2 * kTolerance));
            }
            EXPECT_NEAR(left, shape.left, shape.width * kTolerance);
        }

        // The toolkit's text in fonts just under and just past the sizes
        // FreeType takes, through the desktop's text scaling.
        for (const double asked : {64800.0, kLargestEm + 1, kLargestEm * 8})
        {
            SCOPED_TRACE(testing::Message() << "a font of " << asked << " pixels an em");
            const double expected = std::min(asked, kLargestEm);
            const wxImage strip = ToolkitPixels(ToolkitFont(asked / scale / pixelsPerPoint), kBlock, scale,
                                                CornerStrip(shape, expected));
            double left = 0;
            const double em = DrawnEm(strip, shape, left);
            if (em <= 0)
            {
                ADD_FAILURE() << "the font was drawn without its letter";
                continue;
            }
            if (asked < kLargestEm)
                EXPECT_NEAR(em / expected, 1, kTolerance) << "drawn at " << em << " pixels an em";
            else
            {
                EXPECT_LE(em, kLargestEm * (1 + kTolerance));
                EXPECT_GE(em, kLargestEm * (1 - 2 * kTolerance));
            }
        }
    }

    // Every text drawn afterwards keeps its letters, on the canvas from 25 to
    // 800 % and in the toolkit's own text.
    for (size_t i = 0; i < laterZooms.size(); ++i)
        EXPECT_GE(RunInk(laterZooms[i]), runInkBefore[i] * 9 / 10) << laterZooms[i] << " %";
    EXPECT_GE(ToolkitInk(), toolkitInkBefore * 9 / 10);
}
