// The real main window over a new project made through the document
// manager, driven with synthesised mouse and key events as a designer
// drives it: tools picked in the toolbox, objects dragged out on the page.
#pragma once

#include "common/ToolBoxClicks.h"
#include "common/WaitFor.h"
#include "MainFrameTestSite.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"

#include <wx/uiaction.h>

#include <functional>
#include <vector>

#include "common/WindowManager.h"

using testutil::WaitFor;

class DesignerWindow : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        CAppSettings& settings = GetAppSettings();
        settings.m_bShowGrid = false;
        settings.m_bSnapToGrid = false;
        settings.m_bSnapToGuideLines = false;
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        BeforeFrameOpens();
        OpenFrame();
        // The window has the keyboard before a walk types: raised again
        // until the display gives it the focus (a window raised before it
        // is shown, or while the manager of an earlier walk goes, is not).
        WaitFor(
            [&] {
                m_frame->Raise();
                FlushIdle();
                return testutil::GiveKeyboardTo(m_frame) || m_frame->IsActive();
            },
            5000);
        FlushIdle();
    }

    // What a walk sets up that the window reads as it opens.
    virtual void BeforeFrameOpens() {}

    void TearDown() override
    {
        for (wxDocument* doc : m_manager->GetDocumentsVector())
            doc->Modify(false);
        m_manager->CloseDocuments(true);
        FlushIdle();
        MainFrameSite::TearDown();
    }

    CBriselDoc* NewProject()
    {
        auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
        FlushIdle();
        return doc;
    }

    CBriselView* View() const
    {
        CBriselDoc* doc = m_frame->GetDocument();
        return doc ? wxDynamicCast(doc->GetFirstView(), CBriselView) : nullptr;
    }
    CBriselCanvas* Canvas() const { return m_frame->GetCanvas(); }

    wxPoint Win(wxPoint page) const
    {
        View()->DocToClient(page);
        return page;
    }

    // Mouse events through the canvas's own table, at page points.
    void Mouse(wxEventType type, wxPoint page, bool shift = false, bool ctrl = false)
    {
        wxMouseEvent e(type);
        e.SetEventObject(Canvas());
        e.SetPosition(Win(page));
        e.m_leftDown = type != wxEVT_LEFT_UP;
        e.m_shiftDown = shift;
        e.m_controlDown = ctrl;
        Canvas()->ProcessWindowEvent(e);
    }

    // A press at from, `motions` moves evenly towards `last` and the release
    // at to: a slow drag reports many motions, a fast one few or none, and
    // a release may come where no motion was reported.
    void Drag(wxPoint from, wxPoint to, int motions = 4, wxPoint last = wxDefaultPosition)
    {
        if (last == wxDefaultPosition)
            last = to;
        Mouse(wxEVT_LEFT_DOWN, from);
        for (int i = 1; i <= motions; ++i)
            Mouse(wxEVT_MOTION,
                  wxPoint(from.x + (last.x - from.x) * i / motions, from.y + (last.y - from.y) * i / motions));
        Mouse(wxEVT_LEFT_UP, to);
        FlushIdle();
    }

    // A click on the toolbox row of a kind, as the pointer gives it.
    void PickTool(int id)
    {
        ASSERT_TRUE(testutil::ClickToolRow(m_frame->GetToolBox(), id, [] { FlushIdle(); })) << id;
        EXPECT_EQ(CBaseTool::g_toolType, id);
    }

    // A key pressed in a window, as the keyboard gives it: down, char, up.
    static void KeyIn(wxWindow* window, int code, int modifiers = wxMOD_NONE)
    {
        window->SetFocus();
        FlushIdle();
        wxUIActionSimulator sim;
        sim.Char(code, modifiers);
        FlushIdle();
    }

    // The window at the size of a small screen, laid out.
    void ResizeWindow(int width, int height)
    {
        m_frame->Maximize(false);
        m_frame->SetSize(wxRect(0, 0, width, height));
        WaitFor([&] { return m_frame->GetSize() == wxSize(width, height); }, 1000);
        SettleLayout();
    }

    // The panes and the inspector's columns as the layout leaves them. A
    // change of size reaches them over several turns of the event loop: the
    // frame's size event queues the fit of the right dock, the dock's new
    // width reaches the inspector in the toolkit's next allocation, whose
    // size event queues the placing of the splitter. Read before the last
    // of them, the splitter still stands where it was placed for an earlier
    // width. Settled once nothing is queued and nothing moved over two
    // turns.
    void SettleLayout()
    {
        wxPropertyGrid* grid = m_frame->GetPropertyInspector()->GetGrid();
        std::vector<int> last;
        int quiet = 0;
        WaitFor([&] {
            FlushIdle();
            const std::vector<int> now = {m_frame->GetClientSize().x, Canvas()->GetSize().x,
                                          grid->GetClientSize().x, grid->GetSplitterPosition()};
            quiet = now == last && !wxTheApp->HasPendingEvents() ? quiet + 1 : 0;
            last = now;
            return quiet >= 2;
        });
    }

    void Shot(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "canvasfix", name);
    }
};
