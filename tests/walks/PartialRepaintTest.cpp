// Every kind with a see-through shadow (blurred, at 60 % of its strength),
// on the canvas of the real main window, repainted in small parts many times
// (as a caret's blink, a tracker's move or an object moved beside it
// repaint it) and then shown again from the canvas's picture (as when a menu
// closed over it): the display shows the same pixels as after one repaint of
// the whole canvas. A part of the object whose drawing lost the clip of the
// repaint was drawn again around the part repainted, over what the picture
// already showed: a see-through shadow or smoothed text darkened, and the
// object covered what lies over it. The windows are saved under
// build/artifacts/partial-repaints/.
#include "KindInWindowSite.h"

#include "common/PixelDifferences.h"

#include "objects/KindRegistry.h"
#include "objects/drawing/WebLogo.h"
#include "objects/image/WebImage.h"
#include "objects/shape/WebLine.h"
#include "objects/shape/WebShape.h"
#include "objects/text/WebText.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace partialrepaints
{
constexpr int Blur = 6;
constexpr int Offset = 4;
// Of the shadow's full strength (50): 60 %, so that it is see-through.
constexpr int Opacity = 30;
// How far the shadow reaches past the box, in page pixels.
constexpr int Reach = Blur * 3 / 2 + Offset + 2;

// What the display shows of the canvas, read without painting it.
wxImage Shown(CBriselCanvas* canvas)
{
    wxTheApp->ProcessPendingEvents();
    return testutil::ScreenPixels(wxRect(canvas->ClientToScreen(wxPoint(0, 0)), canvas->GetClientSize()));
}

// The canvas painted whole.
wxImage PaintedWhole(CBriselCanvas* canvas)
{
    canvas->Refresh();
    canvas->Update();
    return Shown(canvas);
}

// The toolkit asks the canvas for its whole window again, as when a menu
// or a tooltip closed over it; nothing in it was marked to be drawn anew,
// so the canvas shows its picture.
void Uncover(CBriselCanvas* canvas)
{
    canvas->wxScrolledWindow::Refresh(false);
    canvas->Update();
}

// Small rectangles over area (window pixels), each repainted on its own:
// from 3 to 14 pixels a side, at places spread over area by a fixed
// sequence, so that they meet the zoomed page's pixels at every phase.
void RepaintInParts(CBriselCanvas* canvas, const wxRect& area, int count)
{
    unsigned state = 12345;
    auto next = [&state](int below) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % static_cast<unsigned>(std::max(below, 1)));
    };
    for (int i = 0; i < count; ++i)
    {
        // One draw a statement: the order in which a call's arguments are
        // worked out is the compiler's, and each compiler would repaint
        // other parts.
        const int width = 3 + next(12);
        const int height = 3 + next(12);
        const int x = area.x + next(area.width - width + 1);
        const int y = area.y + next(area.height - height + 1);
        const wxRect part(x, y, width, height);
        canvas->RefreshRect(part, true);
        canvas->Update();
    }
}

// The kinds that draw a shadow of their own cast it too: a picture's drop
// shadow, a shape's, a logo's.
void CastOwnShadow(CBriselObject* object)
{
    if (CWebImage* image = wxDynamicCast(object, CWebImage))
    {
        image->m_bShadow = true;
        image->m_bCSS3Shadow = false;
        image->m_nImageShadowBlur = Blur;
        image->m_nImageShadowOffsetX = Offset;
        image->m_nImageShadowOffsetY = Offset;
        image->m_nShadowOpacity = 60; // of 100
    }
    else if (CWebShape* shape = wxDynamicCast(object, CWebShape))
    {
        shape->m_bShadow = true;
        shape->m_nShapeShadowBlur = Blur;
        shape->m_nShapeShadowOffsetX = Offset;
        shape->m_nShapeShadowOffsetY = Offset;
        shape->m_nShapeShadowOpacity = Opacity;
        shape->m_bRenderDirty = true;
    }
    else if (CWebLogo* logo = wxDynamicCast(object, CWebLogo))
    {
        logo->m_bShadowEnabled = true;
        logo->m_nLogoShadowBlur = Blur;
        logo->m_nLogoShadowOffsetX = Offset;
        logo->m_nLogoShadowOffsetY = Offset;
        logo->m_bRenderDirty = true;
    }
}

void CastSeeThroughShadow(CBriselObject* object)
{
    object->m_strStyle.clear();
    object->m_nShadowBlur = Blur;
    object->m_nShadowOffsetX = Offset;
    object->m_nShadowOffsetY = Offset;
    object->m_nShadowOpacity = Opacity;
    object->m_colShadow = *wxBLACK;
    object->DestroyBoxShadow();
}

class PartialRepaints : public KindInTheWindow, public ::testing::WithParamInterface<int>
{
};

TEST_P(PartialRepaints, EveryKindLooksTheSameRepaintedInSmallPartsAsRepaintedWhole)
{
    const int zoom = GetParam();
    CCloseProject close{m_manager};
    CBriselCanvas* canvas = m_frame->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    int kinds = 0;
    std::string differing;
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
        const wxRect box(40, 40, std::clamp(kind->width, 120, 320), std::clamp(kind->height, 60, 200));
        object->m_rect = box;
        // A text with words, whose smoothed edges show a second drawing.
        if (CWebText* text = wxDynamicCast(object, CWebText))
            text->GetBuffer().AddParagraph("Lorem ipsum dolor sit amet, consectetur adipiscing elit.");
        CastSeeThroughShadow(object);
        CastOwnShadow(object);
        // An opaque bar over the object's top-left corner: what the object
        // draws past the part repainted would cover it.
        CWebLine* bar = new CWebLine(wxRect(box.x - 12, box.y - 12, box.width / 3, box.height / 3));
        bar->m_colFill = wxColour(30, 110, 190);
        m_project->Add(m_item, bar);
        bar->m_pView = m_view;
        m_view->SetZoomLevel(zoom);
        canvas->Scroll(0, 0);
        FlushIdle();

        // Painted whole twice: a text draws from its picture from the
        // second paint on.
        PaintedWhole(canvas);
        const wxImage whole = PaintedWhole(canvas);
        ASSERT_TRUE(whole.IsOk());
        wxRect area = box;
        area.Inflate(Reach + 4);
        m_view->DocToClient(area);
        area.Intersect(wxRect(canvas->GetClientSize()));
        ASSERT_FALSE(area.IsEmpty());
        const long draws = canvas->GetPageDrawCount();
        RepaintInParts(canvas, area, 40);
        EXPECT_GE(canvas->GetPageDrawCount(), draws + 40) << "the parts were not repainted";
        Uncover(canvas);
        const wxImage parts = Shown(canvas);
        // Zoomed out, what a kind draws through a picture at the page's size
        // (the words of most kinds, a picture's placeholder, a blog's
        // preview, with their shadows) is scaled from a picture of the part
        // repainted, placed elsewhere than the picture of the whole: its
        // smoothing may round a level or two otherwise. Nothing else may
        // differ.
        const bool picture = zoom < 100;
        wxRect inside = object->m_rect.Union(object->GetRealRect());
        inside.Inflate(Reach);
        m_view->DocToClient(inside);
        inside.Inflate(1);
        const testutil::SPixelDifference difference = testutil::CompareImages(whole, parts, wxRect(), inside, picture ? 2 : 0);
        EXPECT_EQ(difference.pixels, 0) << "by up to " << difference.largest << " in " << difference.box.x << ","
                                         << difference.box.y << " " << difference.box.width << "x"
                                         << difference.box.height;
        if (difference.pixels != 0)
        {
            differing += std::string(kind->label) + " (" + std::to_string(difference.pixels) + "); ";
            testutil::SaveScreenshot(m_frame, "partial-repaints",
                                     wxString::Format("differing-%d-%d", kind->toolId, zoom));
        }
        else if (wxDynamicCast(object, CWebText) || wxDynamicCast(object, CWebImage) ||
                 wxDynamicCast(object, CWebShape) || wxDynamicCast(object, CWebLogo))
            testutil::SaveScreenshot(m_frame, "partial-repaints", wxString::Format("kind-%d-%d", kind->toolId, zoom));

        m_view->SetZoomLevel(100);
        m_project->Remove(m_item, bar);
        bar->Remove(m_item);
        m_project->Remove(m_item, object);
        object->Remove(m_item);
        FlushIdle();
        ++kinds;
    }
    EXPECT_GE(kinds, 30);
    if (!differing.empty())
        std::printf("Kinds that look otherwise repainted in parts at %d %%: %s\n", zoom, differing.c_str());
}

INSTANTIATE_TEST_SUITE_P(AtZooms, PartialRepaints, ::testing::Values(100, 400, 33));

using TextShadow = KindInTheWindow;

// A text casts its shadow beside its box as the browser shows it, a hard one
// (no blur) as well, and not under its box: drawn under the text's own clip,
// the hard shadow was cut at the box, and a text without fill showed it
// under its words.
TEST_F(TextShadow, ShowsBesideTheBoxHardOrSoft)
{
    CCloseProject close{m_manager};
    CBriselCanvas* canvas = m_frame->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    const CKindDescriptor* kind = CKindRegistry::FindByToolId(16002);
    ASSERT_NE(kind, nullptr);
    const wxClassInfo* info = CKindRegistry::GetClass(*kind);
    ASSERT_NE(info, nullptr);
    for (int blur : {0, Blur})
    {
        SCOPED_TRACE(blur);
        CBriselObject* text = static_cast<CBriselObject*>(info->CreateObject());
        ASSERT_NE(text, nullptr);
        text->m_rect = wxRect(0, 0, kind->width, kind->height);
        m_project->Add(m_item, text);
        text->m_pView = m_view;
        const wxRect box(40, 40, 200, 60);
        text->m_rect = box;
        text->m_strStyle.clear();
        text->m_nShadowBlur = blur;
        text->m_nShadowOffsetX = 5;
        text->m_nShadowOffsetY = 5;
        text->m_colShadow = *wxBLACK;
        text->DestroyBoxShadow();
        canvas->Scroll(0, 0);
        FlushIdle();
        const wxImage shown = PaintedWhole(canvas);
        ASSERT_TRUE(shown.IsOk());
        wxPoint right(box.GetRight() + 3, box.y + box.height / 2);
        wxPoint below(box.x + box.width / 2, box.GetBottom() + 3);
        wxPoint clear(box.GetRight() + 3, box.y + 2);
        wxPoint under(box.GetRight() - 3, box.GetBottom() - 3);
        m_view->DocToClient(under);
        m_view->DocToClient(right);
        m_view->DocToClient(below);
        m_view->DocToClient(clear);
        auto darkness = [&shown](const wxPoint& p) {
            return 765 - shown.GetRed(p.x, p.y) - shown.GetGreen(p.x, p.y) - shown.GetBlue(p.x, p.y);
        };
        EXPECT_GT(darkness(right), blur == 0 ? 760 : 100) << "right of the box";
        EXPECT_GT(darkness(below), blur == 0 ? 760 : 100) << "below the box";
        // As in the browser, not under the text, which has no fill.
        EXPECT_EQ(darkness(under), 0) << "under the text";
        if (blur == 0)
        {
            EXPECT_EQ(darkness(clear), 0) << "above the shadow's top";
        }
        testutil::SaveScreenshot(m_frame, "partial-repaints", wxString::Format("text-shadow-%d", blur));
        m_project->Remove(m_item, text);
        text->Remove(m_item);
        FlushIdle();
    }
}

} // namespace partialrepaints
