// A dialog opening over the main window, and closing again, makes the toolkit
// paint the whole canvas anew though nothing of the page changed: the canvas
// copies what it drew before and draws no object. After each kind of change
// (a move by the arrow keys, an undo, a scroll, a zoom, another page or
// breakpoint, a selection, a hover) and a dialog over it, the window shows
// what a repaint of the whole page from its objects shows.
#include "app/AppSettings.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "common/PrivateHome.h"
#include "tests/canvas/HandBuiltWindow.h"
#include "common/WindowEvents.h"
#include "common/TestHelpers.h"
#include "frame/MainFrame.h"
#include "model/BreakPoint.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"
#include "objects/shape/WebShape.h"
#include "objects/text/WebText.h"

#include "common/PixelDifferences.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/time.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// A filled box of a real kind: an undo makes it anew from its record.
CBriselObject* Box(const wxRect& rect, const wxColour& colour)
{
    auto* shape = new CWebShape(rect);
    shape->m_nFillType = FillSolid;
    shape->m_colFill = colour;
    return shape;
}

void RunEvents(long milliseconds)
{
    const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
    do
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxYield();
        wxMilliSleep(5);
    } while (wxGetLocalTimeMillis() < end);
}
} // namespace

class CanvasRetainedPaint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetAppSettings().m_bShowRulerGuides = true;
        GetAppSettings().m_bShowGrid = false;
        testutil::OpenHandBuiltWindow(m_manager, wxSize(1100, 800), m_frame, m_doc, m_view);
        m_first = m_doc->m_arrPageItems.front();
        // Boxes and texts spread over a page larger than the window.
        for (int i = 0; i < 300; ++i)
        {
            const wxRect rect(10 + (i * 97) % 1500, 10 + (i * 53) % 1900, 40 + i % 50, 20 + i % 30);
            CBriselObject* object = nullptr;
            if (i % 3 == 0)
                object = new CWebText;
            else
                object = Box(rect, wxColour(40 + (i * 37) % 200, 60 + (i * 11) % 180, 90 + i % 150));
            object->m_rect = rect;
            m_doc->Add(m_first, object);
            m_objects.push_back(object);
        }
        m_first->m_Page.m_sizePage = wxSize(1600, 2000);
        m_first->m_Page.m_colBackground = *wxWHITE;
        // A second page with a few boxes of its own.
        m_second = new CBriselPageItem;
        m_second->m_strName = "second";
        m_second->m_nPageID = 2;
        m_second->m_Page.m_pDoc = m_doc;
        m_second->m_Page.m_pPageItem = m_second;
        m_second->m_Page.m_strName = "second";
        m_second->m_Page.m_sizePage = wxSize(1000, 800);
        m_doc->m_arrPageItems.push_back(m_second);
        for (int i = 0; i < 5; ++i)
            m_doc->Add(m_second, Box(wxRect(50 + 120 * i, 80 + 40 * i, 90, 70), wxColour(200, 80, 40)));
        m_frame->InitialUpdate(m_doc);
        m_canvas = m_frame->GetCanvas();
        ASSERT_NE(m_canvas, nullptr);
        m_frame->Raise();
        RunEvents(600);
    }

    void TearDown() override
    {
        testutil::CloseHandBuiltWindow(m_frame, m_doc, m_view, m_canvas);
        RunEvents(50);
    }

    // The canvas as the screen shows it now, without painting anything.
    wxImage Screen()
    {
        const wxSize size = m_canvas->GetClientSize();
        wxBitmap bitmap(size);
        {
            wxClientDC screen(m_canvas);
            wxMemoryDC memory(bitmap);
            memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
        }
        return bitmap.ConvertToImage();
    }

    // The canvas drawn again, all of it, from the page's objects.
    wxImage WholeRepaint()
    {
        m_canvas->Refresh();
        m_canvas->Update();
        RunEvents(100);
        return Screen();
    }

    // A modal dialog over the main window, shown until the toolkit has
    // drawn it and closed again; the main window is painted again after.
    void DialogOver()
    {
        wxDialog dialog(m_frame, wxID_ANY, "Over the canvas", wxPoint(700, 500), wxSize(300, 160));
        new wxButton(&dialog, wxID_OK, "OK", wxPoint(20, 20));
        wxTimer timer(&dialog);
        const wxLongLong opened = wxGetLocalTimeMillis();
        dialog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (dialog.IsShownOnScreen() && wxGetLocalTimeMillis() - opened > 400)
                dialog.EndModal(wxID_OK);
        });
        timer.Start(50);
        dialog.ShowModal();
        timer.Stop();
        RunEvents(400);
    }

    void Command(int id) { testutil::SendCommand(m_frame, id); }
    void Key(int code) { testutil::SendKey(m_canvas, code); }

    void Mouse(wxEventType type, const wxPoint& point, bool buttonDown = false)
    {
        wxMouseEvent event(type);
        event.m_x = point.x;
        event.m_y = point.y;
        event.m_leftDown = buttonDown;
        event.SetEventObject(m_canvas);
        m_canvas->ProcessWindowEvent(event);
    }

    // A window point over no object, with room for a rubber band below it.
    wxPoint EmptyPoint() const
    {
        for (int y = 20; y < 400; y += 5)
            for (int x = 20; x < 600; x += 5)
            {
                bool empty = true;
                for (CBriselObject* object : m_first->m_Page.m_arrObjects)
                    empty = empty && !wxRect(object->m_rect).Inflate(4, 4).Intersects(wxRect(x, y, 40, 30));
                if (empty)
                {
                    wxPoint p(x, y);
                    m_view->DocToClient(p);
                    return p;
                }
            }
        return wxPoint(-1, -1);
    }

    // An object of the first page that the window shows (an undo makes the
    // page's objects anew).
    CBriselObject* ShownBox() const
    {
        for (CBriselObject* object : m_first->m_Page.m_arrObjects)
            if (dynamic_cast<CWebShape*>(object) && object->m_rect.x > 100 && object->m_rect.y > 100 &&
                object->m_rect.GetRight() < 500 && object->m_rect.GetBottom() < 400)
                return object;
        return nullptr;
    }

    testutil::CPrivateHome m_home;
    wxDocManager m_manager;
    CMainFrame* m_frame = nullptr;
    CBriselCanvas* m_canvas = nullptr;
    CBriselDoc* m_doc = nullptr;
    CBriselView* m_view = nullptr;
    CBriselPageItem* m_first = nullptr;
    CBriselPageItem* m_second = nullptr;
    std::vector<CBriselObject*> m_objects;
};

TEST_F(CanvasRetainedPaint, ADialogOverTheWindowDrawsNoObjectAgain)
{
    const wxImage before = Screen();
    const long draws = m_canvas->GetPageDrawCount();
    DialogOver();
    EXPECT_EQ(m_canvas->GetPageDrawCount(), draws) << "the page was drawn again for the dialog";
    int count = 0;
    const std::string where = testutil::PixelDifferences(Screen(), before, &count);
    EXPECT_EQ(count, 0) << "first differences at " << where;
    testutil::SaveScreenshot(m_frame, "canvas", "retained-after-dialog");

    // The picture kept is the page's: drawn again from the objects, it is the same.
    const wxImage whole = WholeRepaint();
    EXPECT_GT(m_canvas->GetPageDrawCount(), draws);
    const std::string again = testutil::PixelDifferences(whole, before, &count);
    EXPECT_EQ(count, 0) << "first differences at " << again;
}

TEST_F(CanvasRetainedPaint, AfterEachChangeADialogLeavesWhatAWholeRepaintShows)
{
    // The first page gets a breakpoint at which every box lies 40 pixels lower.
    {
        auto* breakpoint = new CBreakPoint;
        breakpoint->m_nMaxWidth = 800;
        breakpoint->m_nPageWidth = 800;
        breakpoint->m_nPageHeight = 2000;
        for (CBriselObject* object : m_objects)
        {
            wxRect rect = object->m_rect;
            rect.y += 40;
            breakpoint->AddObject(object->m_nObjectID, true, rect);
        }
        m_first->m_Page.m_arrBreakPoints.Add(breakpoint);
    }
    struct SCase
    {
        const char* name;
        std::function<void()> change;
        bool changesPicture;
    };
    const SCase cases[] = {
        {"select an object", [&] { m_view->Select(ShownBox(), false); }, true},
        {"move it with the arrow key", [&] { Key(WXK_RIGHT); Key(WXK_DOWN); }, true},
        {"undo the move", [&] { Command(ID_UNDO); }, true},
        {"select another", [&] { m_view->Select(ShownBox(), false); }, true},
        {"select nothing", [&] { m_view->Select(nullptr, false); }, true},
        {"hover over an object",
         [&] {
             wxPoint p = ShownBox()->m_rect.GetPosition() + wxPoint(3, 3);
             m_view->DocToClient(p);
             Mouse(wxEVT_MOTION, p);
         },
         false},
        {"scroll down and right", [&] { m_canvas->Scroll(37, 120); }, true},
        {"scroll back", [&] { m_canvas->Scroll(0, 0); }, true},
        {"zoom in", [&] { Command(ID_VIEW_ZOOM_IN); }, true},
        {"zoom out", [&] { Command(ID_VIEW_ZOOM_IN + 1); }, true},
        {"show the breakpoint",
         [&] {
             wxCommandEvent event(wxEVT_MENU, ID_PAGE_BREAK_POINT_FIRST);
             m_canvas->OnPageBreakPoint(event);
         },
         true},
        {"show the default layout again",
         [&] {
             wxCommandEvent event(wxEVT_MENU, ID_PAGE_BREAK_POINT_DEFAULT);
             m_canvas->OnPageBreakPoint(event);
         },
         true},
        {"show the grid, a setting changed with no repaint asked for",
         [&] { GetAppSettings().m_bShowGrid = true; },
         true},
        {"hide the grid", [&] { GetAppSettings().m_bShowGrid = false; }, true},
        {"draw a rubber band that a context menu ends",
         [&] {
             const wxPoint p = EmptyPoint();
             ASSERT_NE(p, wxPoint(-1, -1));
             Mouse(wxEVT_LEFT_DOWN, p, true);
             Mouse(wxEVT_MOTION, p + wxPoint(20, 15), true);
             m_canvas->Update();
             Mouse(wxEVT_MOTION, p + wxPoint(30, 25), true);
             m_canvas->Update();
             ASSERT_FALSE(m_view->m_rectSelection.IsEmpty());
             // What a right click's menu does before it opens: the band goes
             // (the release of the left button comes to the menu).
             m_canvas->CancelTools();
         },
         false},
        {"switch to the second page", [&] { m_frame->OpenPage(m_second); }, true},
        {"switch back", [&] { m_frame->OpenPage(m_first); }, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxImage before = Screen();
        c.change();
        RunEvents(150);
        DialogOver();
        const wxImage shown = Screen();
        const wxImage whole = WholeRepaint();
        int count = 0;
        const std::string where = testutil::PixelDifferences(shown, whole, &count);
        EXPECT_EQ(count, 0) << "first differences at " << where;
        const std::string changed = testutil::PixelDifferences(before, whole, &count);
        EXPECT_EQ(count != 0, c.changesPicture) << "the change shows on the canvas; first differences at " << changed;
    }
}
