// Every kind at the largest size its Size row takes (32,767 pixels a side,
// and 24,000, where a picture of the whole box first grew past what the
// toolkit can scale), on the canvas of the real main window zoomed out to
// 25 % and in to 400 %, scrolled to the middle of the object and painted:
// the canvas draws the part it shows, and the program carries on. The
// windows are saved under build/artifacts/zoom/.
#include "KindInWindowSite.h"

#include "objects/KindRegistry.h"

#include <algorithm>
#include <string>
#include <vector>

using LargeObjectsZoom = KindInTheWindow;

TEST_F(LargeObjectsZoom, EveryKindAtItsLargestSizeIsPaintedAtEveryZoom)
{
    CCloseProject close{m_manager};
    CBriselCanvas* canvas = m_frame->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    int kinds = 0;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        const wxClassInfo* info = CKindRegistry::GetClass(*kind);
        if (!kind->built || kind->insertion == EKindInsertion::None || !info)
            continue;
        SCOPED_TRACE(kind->label);
        for (int side : {24000, 32767})
        {
            SCOPED_TRACE(side);
            CBriselObject* object = static_cast<CBriselObject*>(info->CreateObject());
            ASSERT_NE(object, nullptr);
            object->m_rect = wxRect(0, 0, kind->width, kind->height);
            if (kind->setUp)
                kind->setUp(object, m_project, m_item);
            m_project->Add(m_item, object);
            object->m_pView = m_view;
            object->m_rect = wxRect(0, 0, side, side);
            for (int zoom : {25, 400})
            {
                SCOPED_TRACE(zoom);
                m_view->SetZoomLevel(zoom);
                FlushIdle();
                // The middle of the object in the middle of the canvas.
                int unitX = 1, unitY = 1;
                canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
                const wxSize client = canvas->GetClientSize();
                const long long middle = static_cast<long long>(side) / 2 * zoom / 100;
                canvas->Scroll(static_cast<int>((middle - client.x / 2) / std::max(unitX, 1)),
                               static_cast<int>((middle - client.y / 2) / std::max(unitY, 1)));
                FlushIdle();
                wxRect shown = object->m_rect;
                m_view->DocToClient(shown);
                EXPECT_TRUE(shown.Contains(wxRect(wxPoint(0, 0), client)))
                    << "the canvas does not show the object: " << shown.x << ";" << shown.y;
                const long draws = canvas->GetPageDrawCount();
                canvas->Refresh();
                canvas->Update();
                FlushIdle();
                EXPECT_GT(canvas->GetPageDrawCount(), draws) << "the canvas was not painted";
                if (side == 32767 && zoom == 25)
                    testutil::SaveScreenshot(m_frame, "zoom",
                                             wxString::Format("largest-%d", kind->toolId));
            }
            m_view->SetZoomLevel(100);
            m_project->Remove(m_item, object);
            object->Remove(m_item);
            FlushIdle();
        }
        ++kinds;
    }
    EXPECT_GE(kinds, 30);
}

namespace
{
// What the canvas shows on screen, painted afresh and read from the display.
wxImage CanvasPixels(CBriselCanvas* canvas)
{
    canvas->Refresh();
    canvas->Update();
    wxTheApp->ProcessPendingEvents();
    return testutil::ScreenPixels(wxRect(canvas->ClientToScreen(wxPoint(0, 0)), canvas->GetClientSize()));
}

int Darkness(const wxImage& image, int x, int y)
{
    return 765 - image.GetRed(x, y) - image.GetGreen(x, y) - image.GetBlue(x, y);
}

// How many pixels of rect (in the window) are darker in shadowed than in
// plain, and how many pixels anywhere are lighter.
struct SShaded
{
    long darker = 0;
    long lighter = 0;
    long pixels = 0;
    bool Mostly() const { return pixels > 0 && darker >= pixels * 9 / 10; }
};

SShaded Compare(const wxImage& plain, const wxImage& shadowed, const wxRect& rect)
{
    SShaded result;
    const wxRect inside = rect.Intersect(wxRect(plain.GetSize()));
    result.pixels = static_cast<long>(inside.width) * std::max(0, inside.height);
    for (int y = 0; y < plain.GetHeight(); ++y)
        for (int x = 0; x < plain.GetWidth(); ++x)
        {
            const int change = Darkness(shadowed, x, y) - Darkness(plain, x, y);
            result.lighter += change < 0;
            if (inside.Contains(x, y))
                result.darker += change > 0;
        }
    return result;
}

void CastShadow(CBriselObject* object, int blur, int offset)
{
    object->m_strStyle.clear();
    object->m_nShadowBlur = blur;
    object->m_nShadowOffsetX = offset;
    object->m_nShadowOffsetY = offset;
    object->m_colShadow = *wxBLACK;
    object->DestroyBoxShadow();
}

constexpr int Blur = 5;
constexpr int Offset = 3;
// How far the shadow reaches past the box's right and bottom edges.
constexpr int Reach = Blur * 3 / 2 + Offset;

// The strips of the window past the right and the bottom edge of box (page
// pixels): from a few pixels past it (a field's frame takes two more rows)
// to half the shadow's reach, each along the edge, as much of it as the
// window shows, short of the corners by the shadow's reach.
std::pair<wxRect, wxRect> StripsPast(CBriselView* view, const wxRect& box, int zoom, const wxSize& window)
{
    wxRect shown = box;
    view->DocToClient(shown);
    wxPoint corner(box.GetRight() + 4, box.GetBottom() + 4);
    view->DocToClient(corner);
    const int depth = std::max(1, Reach * zoom / 100 / 2 - 3 * zoom / 100);
    const int reach = Reach * zoom / 100 + 1;
    const int top = std::max(0, shown.y + reach);
    const int left = std::max(0, shown.x + reach);
    const int bottom = std::min(window.y, shown.GetBottom() - reach);
    const int right = std::min(window.x, shown.GetRight() - reach);
    // Empty where the box is too short or narrow to leave a strip.
    return {bottom > top ? wxRect(corner.x, top, depth, bottom - top) : wxRect(),
            right > left ? wxRect(left, corner.y, right - left, depth) : wxRect()};
}
} // namespace

// Every kind that casts a box shadow (told by drawing it with and without
// one), at the largest size its Size row takes, casts it at 25 %, 100 % and
// 400 %: along its box's right and bottom edges, or, a kind whose parts cast
// it (a menu's buttons), where they lie. A text of 32,767 pixels made a
// shadow picture wider than the toolkit's pictures and the program ended,
// and a form of that size drew none. The windows are saved under
// build/artifacts/zoom/.
TEST_F(LargeObjectsZoom, EveryKindWithABoxShadowCastsItAtItsLargestSizeAtEveryZoom)
{
    CCloseProject close{m_manager};
    CBriselCanvas* canvas = m_frame->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    std::vector<wxString> casting;
    std::string found;
    auto paintTwice = [&](CBriselObject* object, wxImage& plain, wxImage& shadowed) {
        CastShadow(object, 0, 0);
        plain = CanvasPixels(canvas);
        CastShadow(object, Blur, Offset);
        const long draws = canvas->GetPageDrawCount();
        shadowed = CanvasPixels(canvas);
        EXPECT_GT(canvas->GetPageDrawCount(), draws) << "the canvas was not painted";
    };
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
        // Large enough for strips along its edges clear of the corners.
        const wxRect small(40, 40, std::max(kind->width, 120), std::max(kind->height, 80));
        object->m_rect = small;
        m_view->SetZoomLevel(100);
        canvas->Scroll(0, 0);
        FlushIdle();

        // Does it cast one at its own size, and along its box?
        wxImage plain, shadowed;
        paintTwice(object, plain, shadowed);
        wxRect ring = small;
        m_view->DocToClient(ring);
        ring.Inflate(Reach + 1);
        const SShaded own = Compare(plain, shadowed, ring);
        const auto [ownRight, ownBelow] = StripsPast(m_view, small, 100, plain.GetSize());
        const bool alongBox = (ownRight.IsEmpty() || Compare(plain, shadowed, ownRight).Mostly()) &&
                              (ownBelow.IsEmpty() || Compare(plain, shadowed, ownBelow).Mostly()) &&
                              !(ownRight.IsEmpty() && ownBelow.IsEmpty());
        const int height = std::max(kind->height, 20);
        if (own.darker > 0 && own.lighter == 0)
        {
            casting.push_back(kind->label);
            found += std::string(kind->label) + (alongBox ? "; " : " (its parts); ");
            // As large as the Size row takes, and as wide with its own
            // height (a shadow wider than the toolkit's pictures).
            for (const wxSize& size : {wxSize(32767, 32767), wxSize(32767, height)})
            {
                SCOPED_TRACE(size.y);
                object->m_rect = wxRect(wxPoint(0, 0), size);
                for (int zoom : {25, 100, 400})
                {
                    SCOPED_TRACE(zoom);
                    m_view->SetZoomLevel(zoom);
                    FlushIdle();
                    // Its bottom-right corner in view, with what lies beyond
                    // it; for the parts' shadows, its top-left corner.
                    int unitX = 1, unitY = 1;
                    canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
                    const wxSize client = canvas->GetClientSize();
                    if (alongBox)
                        canvas->Scroll((size.x * zoom / 100 - client.x + 150) / std::max(unitX, 1),
                                       (size.y * zoom / 100 - client.y + 150) / std::max(unitY, 1));
                    else
                        canvas->Scroll(0, 0);
                    FlushIdle();
                    paintTwice(object, plain, shadowed);
                    if (alongBox)
                    {
                        const auto [right, below] = StripsPast(m_view, object->m_rect, zoom, shadowed.GetSize());
                        ASSERT_FALSE(right.IsEmpty() && below.IsEmpty()) << "the canvas shows no edge of the box";
                        EXPECT_TRUE(right.IsEmpty() || Compare(plain, shadowed, right).Mostly())
                            << "no shadow right of the box";
                        EXPECT_TRUE(below.IsEmpty() || Compare(plain, shadowed, below).Mostly())
                            << "no shadow below the box";
                    }
                    else
                        EXPECT_GT(Compare(plain, shadowed, wxRect(shadowed.GetSize())).darker, 0) << "no shadow";
                    if (size.y == 32767)
                        testutil::SaveScreenshot(m_frame, "zoom",
                                                 wxString::Format("shadow-%d-%d", kind->toolId, zoom));
                }
            }
        }
        m_view->SetZoomLevel(100);
        m_project->Remove(m_item, object);
        object->Remove(m_item);
        FlushIdle();
    }
    // The kinds known to cast one are among those found.
    for (const char* label : {"Text", "Form Area", "Inline Frame", "Slide Show"})
        EXPECT_NE(std::find(casting.begin(), casting.end(), wxString(label)), casting.end()) << label << " in " << found;
    std::printf("Kinds that cast a box shadow: %s\n", found.c_str());
}
