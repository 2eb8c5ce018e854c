// A designer lays a page out for a narrow screen in the main window: a
// breakpoint added from the breakpoint bar, objects added in one layout and
// hidden in the other, the bar's "Default" clicked to come back; the page
// previewed in Chromium at both widths shows at each what the canvas shows.
#include "DesignerWindowTest.h"

#include "TestPaths.h"

#include "app/BrowserLauncher.h"
#include "common/SiteCheck.h"
#include "dialogs/AddBreakPointDlg.h"
#include "model/BreakPoint.h"

#include <wx/aui/auibar.h>
#include <wx/filename.h>

#include <map>

namespace
{
// The browser the preview starts: it only notes the address.
class CNotedBrowser : public CBrowserLauncher
{
public:
    bool OpenInDefaultBrowser(const wxString& address) override
    {
        m_arrAddresses.push_back(address);
        return true;
    }
    std::vector<wxString> m_arrAddresses;
};

struct CBrowserScope
{
    explicit CBrowserScope(CBrowserLauncher* launcher) { CBrowserLauncher::Install(launcher); }
    ~CBrowserScope() { CBrowserLauncher::Install(nullptr); }
};
} // namespace

class BreakpointLayouts : public DesignerWindow
{
protected:
    void SetUp() override
    {
        DesignerWindow::SetUp();
        GetAppSettings().m_bHideNewObjects = true;
        GetAppSettings().m_bShowBreakPointsToolbar = true;
        // The Breakpoint dialog takes the width the test gives it.
        m_answer = [this](wxDialog& dialog) -> int {
            if (auto* breakpoint = wxDynamicCast(&dialog, CAddBreakPointDlg))
            {
                breakpoint->m_MaxWidth = m_strWidth;
                breakpoint->m_Orientation = 0;
                return static_cast<int>(wxID_OK);
            }
            return static_cast<int>(wxID_CANCEL);
        };
    }

    CBriselPage& Page() { return m_frame->GetPageItem()->m_Page; }

    // A press and release of the real pointer on a tool of the breakpoint
    // bar, or a double click; false when the bar shows no such tool.
    bool ClickBarTool(int id, bool twice = false)
    {
        wxAuiToolBar* bar = m_frame->GetBreakpointBar();
        m_frame->Raise();
        FlushIdle();
        if (!bar || !bar->FindTool(id) || !bar->IsShownOnScreen())
            return false;
        const wxRect rect = bar->GetToolRect(id);
        if (rect.IsEmpty())
            return false;
        wxUIActionSimulator sim;
        sim.MouseMove(bar->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2)));
        FlushIdle();
        if (twice)
            sim.MouseDblClick();
        else
            sim.MouseClick();
        FlushIdle();
        return true;
    }

    CBriselObject* Insert(int tool, wxPoint at)
    {
        const size_t before = Page().m_arrObjects.size();
        PickTool(tool);
        Drag(at, at, 0);
        View()->Select(nullptr, false);
        FlushIdle();
        return Page().m_arrObjects.size() == before + 1 ? Page().m_arrObjects.back() : nullptr;
    }

    // Previews the page and loads it in Chromium at a wide and a narrow
    // window: each object is shown at each width as the flags say.
    void CheckPreview(const wxString (&names)[3], const bool (&wide)[3], const bool (&narrow)[3], const wxString& shot)
    {
        CNotedBrowser browser;
        {
            CBrowserScope scope(&browser);
            ASSERT_TRUE(Command(ID_PREVIEW_IN_BROWSER));
        }
        ASSERT_EQ(browser.m_arrAddresses.size(), 1u);
        const wxFileName file = wxFileName::URLToFileName(browser.m_arrAddresses.front());
        std::vector<wxString> elements;
        for (const wxString& name : names)
        {
            elements.push_back(name);
            elements.push_back("bz_" + name);
        }
        const wxString shots = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/canvasfix";
        wxFileName::Mkdir(shots, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        const sitecheck::CBrowserCheck seen = sitecheck::CheckInBrowser(
            file.GetPath(), {{file.GetFullName(), elements, 1000, shots + "/layouts-" + shot + "-browser-1000.png"},
                             {file.GetFullName(), elements, 400, shots + "/layouts-" + shot + "-browser-400.png"}});
        ASSERT_TRUE(seen.m_bRan) << seen.m_strError;
        for (int width : {1000, 400})
        {
            SCOPED_TRACE(width);
            const sitecheck::CPageReport* report = seen.Find(file.GetFullName(), width);
            ASSERT_NE(report, nullptr);
            EXPECT_TRUE(sitecheck::PageIsClean(*report));
            for (int i = 0; i < 3; ++i)
            {
                SCOPED_TRACE(names[i].utf8_string());
                const wxString id = report->HasBox("bz_" + names[i]) ? "bz_" + names[i] : names[i];
                ASSERT_TRUE(report->HasBox(id));
                const sitecheck::CElementBox& box = report->m_mapBoxes.at(id);
                EXPECT_EQ(box.m_bShown, width == 1000 ? wide[i] : narrow[i]);
            }
        }
    }

    wxString m_strWidth = "480";
};

// The bar's "Default", clicked or double-clicked while a breakpoint is
// shown, brings the default layout back, as the menu's "Default" does.
TEST_F(BreakpointLayouts, TheBarsDefaultBringsTheDefaultLayoutBack)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselObject* shape = Insert(ID_TOOL_SHAPE, {40, 40});
    ASSERT_NE(shape, nullptr);
    ASSERT_TRUE(ClickBarTool(ID_PAGE_ADD_BREAKPOINT));
    ASSERT_TRUE(WaitFor([&] { return Page().m_arrBreakPoints.GetCount() == 1; }));
    ASSERT_EQ(Page().m_nCurrentBreakpoint, 0);
    ASSERT_EQ(Page().m_sizePage.x, 480);
    Shot("breakpoint-480-shown");

    for (bool twice : {false, true})
    {
        SCOPED_TRACE(twice ? "double click" : "click");
        ASSERT_TRUE(ClickBarTool(ID_PAGE_BREAK_POINT_DEFAULT, twice));
        EXPECT_TRUE(WaitFor([&] { return Page().m_nCurrentBreakpoint == -1; }))
            << "still showing breakpoint " << Page().m_nCurrentBreakpoint;
        EXPECT_NE(Page().m_sizePage.x, 480);
        // The bar ticks the layout shown.
        FlushIdle();
        EXPECT_TRUE(m_frame->GetBreakpointBar()->GetToolToggled(ID_PAGE_BREAK_POINT_DEFAULT));
        EXPECT_FALSE(m_frame->GetBreakpointBar()->GetToolToggled(ID_PAGE_BREAK_POINT_FIRST));
        Shot(twice ? "default-after-double-click" : "default-after-click");

        // The breakpoint's own tool shows it again.
        ASSERT_TRUE(ClickBarTool(ID_PAGE_BREAK_POINT_FIRST));
        ASSERT_TRUE(WaitFor([&] { return Page().m_nCurrentBreakpoint == 0; }));
        FlushIdle();
        EXPECT_TRUE(m_frame->GetBreakpointBar()->GetToolToggled(ID_PAGE_BREAK_POINT_FIRST));
        EXPECT_FALSE(m_frame->GetBreakpointBar()->GetToolToggled(ID_PAGE_BREAK_POINT_DEFAULT));
    }
}

// An object added in the default layout is hidden at the breakpoint (new
// objects are hidden on other breakpoints), one added at the breakpoint is
// hidden in the default layout: the published page shows each only where
// the canvas shows it.
TEST_F(BreakpointLayouts, ThePageShowsAtEachWidthWhatTheCanvasShowsThere)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselObject* both = Insert(ID_TOOL_SHAPE, {40, 40});
    ASSERT_NE(both, nullptr);
    ASSERT_TRUE(Command(ID_PAGE_ADD_BREAKPOINT));
    ASSERT_EQ(Page().m_nCurrentBreakpoint, 0);
    CBriselObject* narrowOnly = Insert(ID_TOOL_SHAPE, {40, 200});
    ASSERT_NE(narrowOnly, nullptr);
    ASSERT_TRUE(Command(ID_PAGE_BREAK_POINT_DEFAULT));
    ASSERT_EQ(Page().m_nCurrentBreakpoint, -1);
    CBriselObject* wideOnly = Insert(ID_TOOL_SHAPE, {40, 360});
    ASSERT_NE(wideOnly, nullptr);
    const int ids[] = {both->m_nObjectID, narrowOnly->m_nObjectID, wideOnly->m_nObjectID};
    const wxString names[] = {both->m_strID, narrowOnly->m_strID, wideOnly->m_strID};

    // What the canvas shows in the layout shown.
    auto shownOnCanvas = [&](int index) {
        for (CBriselObject* object : Page().m_arrObjects)
            if (object->m_nObjectID == ids[index])
                return object->m_bVisible;
        ADD_FAILURE() << "no object " << ids[index];
        return false;
    };
    const bool wide[] = {true, false, true};
    const bool narrow[] = {true, true, false};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shownOnCanvas(i), wide[i]) << names[i];
    Shot("layouts-default");

    // Previewed from the default layout (the breakpoint has not seen the
    // last object yet), then from the breakpoint's.
    for (const bool fromBreakpoint : {false, true})
    {
        SCOPED_TRACE(fromBreakpoint ? "previewed at the breakpoint" : "previewed in the default layout");
        CheckPreview(names, wide, narrow, fromBreakpoint ? "480" : "default");
        if (fromBreakpoint)
            continue;
        ASSERT_TRUE(Command(ID_PAGE_BREAK_POINT_FIRST));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(shownOnCanvas(i), narrow[i]) << names[i];
        Shot("layouts-480");
    }
}
