// Every kind, larger than the canvas shows it, with a box shadow and
// selected, on the canvas of the real main window zoomed in to 400 % and
// 800 %: strips of the window one to a few device pixels wide, or one or a
// few high, each repainted on its own by the canvas's own paint, as a
// touchpad's smooth scroll by a pixel or a sliver of the window uncovered
// asks. Such a strip lies within one or two page pixels. An object draws no
// more of itself for it than those pixels and a few around them (the parts
// that PaintedPart gives: its shadow, its tiles, its picture at the page's
// size): one that took the clip's box, empty when thinner than a page pixel,
// for no clip at all drew its whole extent, seconds for a strip of a large
// one. And the strip shows what the canvas painted whole shows there: none
// of it is left undrawn, its selection squares neither. The windows are
// saved under build/artifacts/thin-repaints/.
#include "KindInWindowSite.h"

#include "common/PixelDifferences.h"

#include "objects/KindRegistry.h"
#include "objects/PagePicture.h"
#include "objects/blog/WebBlog.h"
#include "objects/form/WebForm.h"
#include "objects/master/WebInlineFrame.h"
#include "objects/text/WebText.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace thinrepaints
{
// Wider than the canvas shows at 400 %, and too large for one picture of
// its shadow; a blog as large as it draws its preview a tile at a time.
constexpr int Width = 2600;
constexpr int Height = 300;
constexpr int BlogHeight = 1700;
// Where the object's top-left corner lies on the page: the window shows it,
// with the shadow around it and the selection square on it.
constexpr int At = 40;

// The strips repainted at a zoom, in window pixels: columns the window's
// height and rows its width, thinner than a page pixel and up to a little
// more than one, at every phase against the page's pixels, across the
// object's corner (its shadow, its frame, its selection square) and its
// middle.
std::vector<wxRect> Strips(int zoom, const wxSize& client)
{
    const int pixel = zoom / 100; // device pixels a page pixel
    const int corner = At * pixel;
    std::vector<wxRect> strips;
    const int widths[] = {1, 2, 3, pixel - 1, pixel + 1};
    int phase = 0;
    for (int width : widths)
    {
        // Around the corner's selection square, and further in.
        strips.emplace_back(corner - 3 * pixel + phase, 0, width, client.y);
        strips.emplace_back(corner + 5 * pixel * 4 + phase, 0, width, client.y);
        ++phase;
    }
    for (int height : {1, pixel - 1})
    {
        strips.emplace_back(0, corner - 2 * pixel + phase, client.x, height);
        strips.emplace_back(0, corner + 9 * pixel + phase, client.x, height);
        ++phase;
    }
    return strips;
}

// The page pixels a strip covers, in part too, and a few around them as
// the parts take them: at most this many for each part an object draws.
long long PartPixels(const wxRect& strip, int zoom)
{
    const int pixel = zoom / 100;
    const long long columns = strip.width / pixel + 2 + 2 * 2;
    const long long rows = strip.height / pixel + 2 + 2 * 2;
    return columns * rows;
}

// Parts an object may draw for one strip: its shadow, its own tiles or
// picture, the shadow drawn into that picture, and as many of the texts it
// holds (a wrapping text draws three and a half strips' pixels).
constexpr long long PartsAStrip = 8;

void CastShadow(CBriselObject* object, int blur)
{
    object->m_strStyle.clear();
    object->m_nShadowBlur = blur;
    object->m_nShadowOffsetX = 4;
    object->m_nShadowOffsetY = 4;
    object->m_nShadowOpacity = 30;
    object->m_colShadow = *wxBLACK;
    object->DestroyBoxShadow();
}

// What the display shows of the canvas's part (window pixels).
wxImage Shown(CBriselCanvas* canvas, const wxRect& part)
{
    wxTheApp->ProcessPendingEvents();
    return testutil::ScreenPixels(wxRect(canvas->ClientToScreen(part.GetTopLeft()), part.GetSize()));
}

using ThinRepaints = KindInTheWindow;

TEST_F(ThinRepaints, EveryKindDrawsOnlyTheStripRepaintedAndAllOfItAt400And800)
{
    CCloseProject close{m_manager};
    CBriselCanvas* canvas = m_frame->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    int kinds = 0, partKinds = 0;
    double worst = 0; // the most parts' pixels drawn for a strip, in strips' pixels
    std::string differing, drawingMore;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        const wxClassInfo* info = CKindRegistry::GetClass(*kind);
        if (!kind->built || kind->insertion == EKindInsertion::None || !info)
            continue;
        SCOPED_TRACE(kind->label);
        CBriselObject* object = static_cast<CBriselObject*>(info->CreateObject());
        ASSERT_NE(object, nullptr);
        object->m_rect = wxRect(0, 0, kind->width, kind->height);
        if (kind->setUp)
            kind->setUp(object, m_project, m_item);
        m_project->Add(m_item, object);
        object->m_pView = m_view;
        const bool blog = wxDynamicCast(object, CWebBlog) != nullptr;
        object->m_rect = wxRect(At, At, Width, blog ? BlogHeight : Height);
        if (CWebText* text = wxDynamicCast(object, CWebText))
            text->GetBuffer().AddParagraph("Lorem ipsum dolor sit amet, consectetur adipiscing elit.");
        m_view->Select(object, false);
        // A blurred shadow at 400 %, a hard one at 800 %.
        for (int zoom : {400, 800})
        {
            SCOPED_TRACE(zoom);
            CastShadow(object, zoom == 400 ? 6 : 0);
            m_view->SetZoomLevel(zoom);
            canvas->Scroll(0, 0);
            FlushIdle();
            const wxSize client = canvas->GetClientSize();
            // Painted whole twice: a text draws from its picture from the
            // second paint on. Whether the kind draws a part of itself at
            // all (the drawing kinds cast no box shadow).
            const long long unpainted = PaintedPartPixels();
            for (int i = 0; i < 2; ++i)
            {
                canvas->Refresh();
                canvas->Update();
            }
            const bool drawsParts = PaintedPartPixels() > unpainted;
            const wxImage whole = Shown(canvas, wxRect(client));
            ASSERT_TRUE(whole.IsOk());
            long long most = 0;
            for (const wxRect& strip : Strips(zoom, client))
            {
                SCOPED_TRACE(testing::Message() << strip.x << "," << strip.y << " " << strip.width << "x"
                                                << strip.height);
                const long draws = canvas->GetPageDrawCount();
                const long long before = PaintedPartPixels();
                canvas->RefreshRect(strip, false);
                canvas->Update();
                const long long drawn = PaintedPartPixels() - before;
                ASSERT_GT(canvas->GetPageDrawCount(), draws) << "the strip was not repainted";
                most = std::max(most, drawn);
                worst = std::max(worst, static_cast<double>(drawn) / PartPixels(strip, zoom));
                EXPECT_LE(drawn, PartsAStrip * PartPixels(strip, zoom)) << "page pixels drawn for the strip";
                if (drawn > PartsAStrip * PartPixels(strip, zoom))
                    drawingMore += std::string(kind->label) + " (" + std::to_string(drawn) + " at " +
                                   std::to_string(zoom) + "); ";
                const testutil::SPixelDifference difference = testutil::CompareImages(whole, Shown(canvas, strip), strip);
                EXPECT_EQ(difference.pixels, 0) << "by up to " << difference.largest;
                if (difference.pixels != 0)
                {
                    differing += std::string(kind->label) + " (" + std::to_string(difference.pixels) + " at " +
                                 std::to_string(zoom) + "); ";
                    testutil::SaveScreenshot(m_frame, "thin-repaints",
                                             wxString::Format("differing-%d-%d", kind->toolId, zoom));
                }
            }
            // The object drew a part of itself for a strip too (its shadow
            // at least), or the count sees nothing.
            if (drawsParts)
            {
                EXPECT_GT(most, 0) << "no part drawn for any strip";
                ++partKinds;
            }
            if (wxDynamicCast(object, CWebText) || wxDynamicCast(object, CWebForm) || blog ||
                wxDynamicCast(object, CWebInlineFrame))
                testutil::SaveScreenshot(m_frame, "thin-repaints", wxString::Format("kind-%d-%d", kind->toolId, zoom));
        }
        m_view->Select(nullptr, false);
        m_view->SetZoomLevel(100);
        m_project->Remove(m_item, object);
        object->Remove(m_item);
        FlushIdle();
        ++kinds;
    }
    EXPECT_GE(kinds, 30);
    // Every kind with a box casts its shadow at both zooms.
    EXPECT_GE(partKinds, 2 * 70);
    std::printf("%d of %d kinds draw parts of themselves at both zooms, at most %.1f times a strip's pixels\n",
                partKinds / 2, kinds, worst);
    if (!differing.empty())
        std::printf("Kinds whose thin strips show otherwise: %s\n", differing.c_str());
    if (!drawingMore.empty())
        std::printf("Kinds that draw more than a thin strip: %s\n", drawingMore.c_str());
}

} // namespace thinrepaints
