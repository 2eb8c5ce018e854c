// The canvas of the real main window scrolled as a designer scrolls it (the
// wheel sideways with Shift, the scroll bar's arrow and thumb, by a unit of
// its scroll bars, diagonally, and a jump further than the window shows),
// zoomed out to 25 %, at 100 % and in
// to 400 %, over a page of a large form with a shadow and fields in it,
// texts and shapes: after each scroll the window shows what the canvas
// painted whole shows, and the paint of a short scroll drew only the strip
// it uncovered (the parts the form and the shadows draw of themselves,
// counted by PaintedPartPixels), not the whole window again: the picture of
// the window moves as the window moved. A page whose background picture is
// placed in the part of the page the window shows (at its bottom right) is
// drawn whole again at each scroll. The windows are saved under
// build/artifacts/scrolls/.
#include "KindInWindowSite.h"

#include "common/PixelDifferences.h"

#include "objects/PagePicture.h"
#include "objects/form/WebForm.h"
#include "objects/shape/WebShape.h"
#include "objects/text/WebText.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace scrolledcanvas
{
wxImage Shown(CBriselCanvas* canvas)
{
    wxTheApp->ProcessPendingEvents();
    return testutil::ScreenPixels(wxRect(canvas->ClientToScreen(wxPoint(0, 0)), canvas->GetClientSize()));
}

wxImage PaintedWhole(CBriselCanvas* canvas)
{
    canvas->Refresh();
    canvas->Update();
    return Shown(canvas);
}

void CastShadow(CBriselObject* object)
{
    object->m_strStyle.clear();
    object->m_nShadowBlur = 6;
    object->m_nShadowOffsetX = 4;
    object->m_nShadowOffsetY = 4;
    object->m_nShadowOpacity = 30;
    object->m_colShadow = *wxBLACK;
    object->DestroyBoxShadow();
}

class ScrolledCanvas : public KindInTheWindow
{
protected:
    void SetUp() override
    {
        KindInTheWindow::SetUp();
        if (HasFatalFailure())
            return;
        for (int i = 0; i < 10; ++i)
        {
            CWebText* text = new CWebText(wxRect(40 + i * 30, 60 + i * 600, 220, 80));
            text->GetBuffer().AddParagraph(wxString::Format("Opening hours %d: from nine to five, and on Saturday.", i));
            m_project->Add(m_item, text);
            text->m_pView = m_view;
            CastShadow(text);
        }
        m_item->m_Page.m_sizePage = wxSize(6500, 6500);
        m_view->SetCurrentPageItem(m_item);
        FlushIdle();
    }

    // A form of 6,000 pixels a side right of the texts, with a shadow and
    // fields in its first tiles.
    void AddForm()
    {
        CWebForm* form = new CWebForm(wxRect(300, 300, 6000, 6000));
        m_project->Add(m_item, form);
        form->m_nFillType = 0;
        form->m_colFill = wxColour(250, 246, 225);
        CastShadow(form);
        // Fields of the form in each of its first tiles, shapes and
        // texts beside it.
        for (int i = 0; i < 12; ++i)
        {
            CWebShape* shape = new CWebShape(wxRect(420 + (i % 4) * 1300, 420 + (i / 4) * 1700, 500, 300));
            shape->m_nFillType = 0;
            shape->m_colFill = wxColour(40 + 17 * i, 120, 200 - 13 * i);
            m_project->Add(m_item, shape);
            shape->m_nContainerID = form->m_nObjectID;
            ASSERT_TRUE(form->AddObject(shape->m_nObjectID));
        }
        FlushIdle();
    }

    CBriselCanvas* Canvas() { return m_frame->GetCanvas(); }

    // The wheel's notch with Shift held over the canvas, as the toolkit
    // hands it on: the canvas scrolls sideways.
    void SidewaysWheel(int rotation)
    {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.SetEventObject(Canvas());
        wheel.SetPosition(wxPoint(200, 200));
        wheel.m_wheelRotation = rotation;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        wheel.m_shiftDown = true;
        Canvas()->ProcessWindowEvent(wheel);
    }

    // What the vertical scroll bar reports: an arrow clicked, its thumb
    // dragged to position.
    void ScrollBar(wxEventType type, int position = 0)
    {
        wxScrollWinEvent event(type, position, wxVERTICAL);
        event.SetEventObject(Canvas());
        Canvas()->ProcessWindowEvent(event);
    }

    // By scroll units (the main window's canvas scrolls by 20 pixels).
    void ScrollBy(int dx, int dy)
    {
        const wxPoint at = Canvas()->GetViewStart();
        Canvas()->Scroll(std::max(0, at.x + dx), std::max(0, at.y + dy));
    }

    struct SScroll
    {
        const char* name;
        std::function<void()> scroll;
    };
    std::vector<SScroll> Scrolls()
    {
        const wxSize client = Canvas()->GetClientSize();
        return {{"the wheel sideways", [this] { SidewaysWheel(-120); }},
                {"the wheel sideways back", [this] { SidewaysWheel(120); }},
                {"the scroll bar's arrow down", [this] { ScrollBar(wxEVT_SCROLLWIN_LINEDOWN); }},
                {"the scroll bar's thumb up",
                 [this] { ScrollBar(wxEVT_SCROLLWIN_THUMBTRACK, Canvas()->GetViewStart().y - 4); }},
                {"a unit left", [this] { ScrollBy(-1, 0); }},
                {"diagonally", [this] { ScrollBy(1, 2); }},
                {"a few units down", [this] { ScrollBy(0, 3); }},
                {"further than the window", [this, client] { ScrollBy(0, client.y / 20 + 3); }}};
    }
};

TEST_F(ScrolledCanvas, ShowsWhatAWholePaintShowsAndDrawsOnlyWhatTheScrollUncovered)
{
    CCloseProject close{m_manager};
    CBriselCanvas* canvas = Canvas();
    ASSERT_NE(canvas, nullptr);
    AddForm();
    std::string differing;
    for (int zoom : {25, 100, 400})
    {
        SCOPED_TRACE(zoom);
        m_view->SetZoomLevel(zoom);
        FlushIdle();
        // A part of the form's corner, its fields and the texts beside it
        // (the main window's canvas scrolls by units of 20 pixels).
        canvas->Scroll(10 * zoom / 100, 10 * zoom / 100);
        FlushIdle();
        PaintedWhole(canvas);
        const long long unpainted = PaintedPartPixels();
        PaintedWhole(canvas);
        const long long whole = PaintedPartPixels() - unpainted;
        ASSERT_GT(whole, 0) << "the form and the shadows drew no part of themselves";
        const wxSize client = canvas->GetClientSize();
        for (const SScroll& step : Scrolls())
        {
            SCOPED_TRACE(step.name);
            const wxPoint from = canvas->GetScrollPosition();
            const long draws = canvas->GetPageDrawCount();
            const long long before = PaintedPartPixels();
            step.scroll();
            canvas->Update();
            FlushIdle();
            const wxPoint moved = canvas->GetScrollPosition() - from;
            ASSERT_NE(moved, wxPoint(0, 0)) << "the canvas did not scroll";
            EXPECT_GT(canvas->GetPageDrawCount(), draws) << "the canvas did not paint";
            const long long drawn = PaintedPartPixels() - before;
            // A scroll by less than a quarter of the window draws the
            // strip it uncovered: less than half of the window.
            if (std::abs(moved.x) < client.x / 4 && std::abs(moved.y) < client.y / 4)
            {
                EXPECT_LT(drawn, whole / 2) << "drew " << drawn << " page pixels, the whole window " << whole
                                            << ", scrolled by " << moved.x << ";" << moved.y;
            }
            const wxImage shown = Shown(canvas);
            const wxImage expected = PaintedWhole(canvas);
            const testutil::SPixelDifference difference = testutil::CompareImages(expected, shown);
            EXPECT_EQ(difference.pixels, 0) << "by up to " << difference.largest << " in " << difference.box.x << ","
                                             << difference.box.y << " " << difference.box.width << "x"
                                             << difference.box.height << ", scrolled by " << moved.x << ";"
                                             << moved.y;
            if (difference.pixels != 0)
            {
                differing += std::string(step.name) + " at " + std::to_string(zoom) + "; ";
                testutil::SaveScreenshot(m_frame, "scrolls", wxString::Format("differing-%d-%d", zoom,
                                                                               static_cast<int>(differing.size())));
            }
        }
        testutil::SaveScreenshot(m_frame, "scrolls", wxString::Format("form-%d", zoom));
    }
    m_view->SetZoomLevel(100);
    if (!differing.empty())
        std::printf("Scrolls that show otherwise: %s\n", differing.c_str());
}

// The page's background picture, once, at the bottom right of what the
// window shows of the page, beside the texts: scrolled, it stays there in
// the window, and the page under it is drawn anew.
TEST_F(ScrolledCanvas, ABackgroundPictureInTheWindowsCornerStaysThereScrolled)
{
    CCloseProject close{m_manager};
    CBriselCanvas* canvas = Canvas();
    ASSERT_NE(canvas, nullptr);
    wxImage picture(60, 40);
    picture.SetRGB(wxRect(0, 0, 60, 40), 200, 40, 120);
    const wxString path = m_home.File("corner.png");
    ASSERT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
    CBriselPage& page = m_item->m_Page;
    page.m_nBackgroundMode = 1;
    page.m_strBackgroundImage = path;
    page.m_nBackgroundRepeat = 3; // once
    page.m_nBackgroundHorizontalAlign = 2;
    page.m_nBackgroundVerticalAlign = 2;
    m_view->SetZoomLevel(100);
    canvas->Scroll(5, 5);
    FlushIdle();
    PaintedWhole(canvas);
    for (const SScroll& step : Scrolls())
    {
        SCOPED_TRACE(step.name);
        step.scroll();
        canvas->Update();
        FlushIdle();
        const wxImage shown = Shown(canvas);
        const wxImage expected = PaintedWhole(canvas);
        const testutil::SPixelDifference difference = testutil::CompareImages(expected, shown);
        EXPECT_EQ(difference.pixels, 0) << "in " << difference.box.x << "," << difference.box.y << " "
                                         << difference.box.width << "x" << difference.box.height;
    }
    testutil::SaveScreenshot(m_frame, "scrolls", "background-picture");
}

} // namespace scrolledcanvas
