// The main window as a user meets it: its panes at first start, the layout
// kept between runs, the View menu's toggles and the status bar.
#include "MainFrameTestSite.h"

#include "app/ui/BriselApplication.h"
#include "canvas/BriselCanvas.h"
#include "commands/CommandIds.h"
#include "controls/ToolBars.h"
#include "canvas/BriselView.h"
#include "frame/LockKeyState.h"
#include "objects/text/WebText.h"

#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <map>

using MainWindow = MainFrameSite;

TEST_F(MainWindow, FirstStartShowsTheDefaultPanes)
{
    OpenFrame();
    wxAuiManager& mgr = m_frame->GetAuiManager();
    EXPECT_TRUE(m_frame->IsMaximized());
    EXPECT_FALSE(mgr.GetPane("ObjectManager").IsShown());
    EXPECT_FALSE(mgr.GetPane("ToolbarImage").IsShown());
    for (const char* name : {"ToolBox", "SiteManager", "Properties", "ToolbarMain", "ToolbarFormat"})
        EXPECT_TRUE(mgr.GetPane(name).IsShown()) << name;
    EXPECT_EQ(mgr.GetPane("ToolBox").dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_EQ(mgr.GetPane("ObjectManager").dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_EQ(mgr.GetPane("SiteManager").dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_EQ(mgr.GetPane("Properties").dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_LT(mgr.GetPane("SiteManager").dock_pos, mgr.GetPane("Properties").dock_pos);
    EXPECT_EQ(mgr.GetPane("Properties").caption, "Property Inspector");
    // Docking is off by default: no panel can be floated.
    for (const char* name : {"ToolBox", "SiteManager", "ObjectManager", "Properties"})
        EXPECT_FALSE(mgr.GetPane(name).IsFloatable()) << name;
    wxStatusBar* status = m_frame->GetStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetFieldsCount(), 7);
    EXPECT_EQ(status->GetStatusText(0), "Ready");
    EXPECT_EQ(status->GetStatusWidth(1), 200);
    EXPECT_EQ(status->GetStatusWidth(2), 100);
    Screenshot("first-start");
}

TEST_F(MainWindow, ChangedLayoutSurvivesARestart)
{
    OpenFrame();
    ASSERT_TRUE(Command(12112)); // object manager shown
    ASSERT_TRUE(Command(12217)); // site manager hidden
    Screenshot("layout-changed");
    CloseFrame();

    std::unique_ptr<CConfigStore> store = ReadConfig();
    wxFileConfig* config = &store->Config();
    config->SetPath("/State");
    for (const char* name : CMainFrame::s_savedPanes)
    {
        wxString state;
        EXPECT_TRUE(config->Read(name, &state)) << name;
        EXPECT_TRUE(state.Contains(wxString("name=") + name)) << state;
    }
    EXPECT_FALSE(config->HasEntry("ToolbarMain"));
    store.reset();

    OpenFrame();
    wxAuiManager& mgr = m_frame->GetAuiManager();
    EXPECT_TRUE(mgr.GetPane("ObjectManager").IsShown());
    EXPECT_FALSE(mgr.GetPane("SiteManager").IsShown());
    EXPECT_TRUE(mgr.GetPane("Properties").IsShown());
    Screenshot("layout-restored");
}

TEST_F(MainWindow, DamagedStateGivesTheDefaultLayout)
{
    {
        std::unique_ptr<CConfigStore> store = ReadConfig();
    wxFileConfig* config = &store->Config();
        config->SetPath("/State");
        // Each a layout no pane of this window can take.
        config->Write("ToolBox", "name=Other;caption=X;state=0;dir=4;layer=1;row=0;pos=0");
        config->Write("SiteManager", "garbage;;;==");
        config->Write("Properties", "name=Properties;dir=77;layer=-5;row=0;pos=0");
        config->Write("ObjectManager", "name=ObjectManager;state=2;dir=4;layer=99999;row=0;pos=0");
    }
    OpenFrame();
    wxAuiManager& mgr = m_frame->GetAuiManager();
    EXPECT_TRUE(mgr.GetPane("ToolBox").IsShown());
    EXPECT_EQ(mgr.GetPane("ToolBox").dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_EQ(mgr.GetPane("ToolBox").caption, "Toolbox");
    EXPECT_TRUE(mgr.GetPane("SiteManager").IsShown());
    EXPECT_EQ(mgr.GetPane("SiteManager").dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_EQ(mgr.GetPane("Properties").dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_EQ(mgr.GetPane("Properties").dock_layer, 1);
    EXPECT_FALSE(mgr.GetPane("ObjectManager").IsShown());
}

TEST_F(MainWindow, DockingSettingDecidesWhetherPanelsFloat)
{
    GetAppSettings().m_bEnableDocking = true;
    OpenFrame();
    for (const char* name : {"ToolBox", "SiteManager", "ObjectManager", "Properties"})
        EXPECT_TRUE(m_frame->GetAuiManager().GetPane(name).IsFloatable()) << name;
}

// Each toggle of a setting: the setting, the check mark and the
// configuration file follow at once.
TEST_F(MainWindow, SettingTogglesWriteTheirKeyAtOnce)
{
    struct Case
    {
        int id;
        const char* key;
        bool CAppSettings::*setting;
    };
    const Case cases[] = {
        {12321, "ShowBreakPointsToolbar", &CAppSettings::m_bShowBreakPointsToolbar},
        {12152, "ShowGrid", &CAppSettings::m_bShowGrid},
        {12222, "SnapToGrid", &CAppSettings::m_bSnapToGrid},
        {12209, "ShowRulers", &CAppSettings::m_bShowRulers},
        {12126, "ShowRulerGuides", &CAppSettings::m_bShowRulerGuides},
        {12176, "ShowOutlines", &CAppSettings::m_bShowOutlines},
        {11195, "HighlightNonResponsive", &CAppSettings::m_bHighlightNonResponsive},
        {11196, "RenderInvisible", &CAppSettings::m_bRenderInvisible},
    };
    OpenFrame();
    for (const Case& c : cases)
    {
        for (int round = 0; round < 2; ++round)
        {
            const bool before = GetAppSettings().*c.setting;
            ASSERT_TRUE(Command(c.id)) << c.key;
            EXPECT_EQ(GetAppSettings().*c.setting, !before) << c.key;
            EXPECT_EQ(UpdateUi(c.id).GetChecked(), !before) << c.key;
            bool stored = before;
            EXPECT_TRUE(ReadConfig()->Config().Read(wxString("/") + c.key, &stored)) << c.key;
            EXPECT_EQ(stored, !before) << c.key;
        }
    }
}

TEST_F(MainWindow, RulersAndBreakpointBarGiveBackTheirRoom)
{
    OpenFrame();
    wxWindow* ruler = m_frame->GetHorzRuler();
    wxWindow* bar = m_frame->GetBreakpointBar();
    ASSERT_TRUE(ruler->IsShown());
    EXPECT_EQ(ruler->GetSize().y, 18);
    const int rulerTop = ruler->GetPosition().y;

    ASSERT_TRUE(Command(12209));
    FlushIdle();
    EXPECT_FALSE(ruler->IsShown());
    EXPECT_FALSE(m_frame->GetVertRuler()->IsShown());
    Screenshot("rulers-hidden");
    ASSERT_TRUE(Command(12209));
    FlushIdle();
    EXPECT_TRUE(ruler->IsShown());
    EXPECT_EQ(ruler->GetSize().y, 18);
    EXPECT_EQ(ruler->GetPosition().y, rulerTop);
    EXPECT_GT(ruler->GetSize().x, 100);
    bool stored = false;
    EXPECT_TRUE(ReadConfig()->Config().Read("/ShowRulers", &stored));
    EXPECT_TRUE(stored);

    ASSERT_TRUE(bar->IsShown());
    ASSERT_TRUE(Command(12321));
    FlushIdle();
    EXPECT_FALSE(bar->IsShown());
    ASSERT_TRUE(Command(12321));
    FlushIdle();
    EXPECT_TRUE(bar->IsShown());
    EXPECT_GT(bar->GetSize().y, 0);
}

TEST_F(MainWindow, PaneTogglesShowAndHideTheirPanes)
{
    struct Case
    {
        int id;
        const char* pane;
    };
    const Case cases[] = {{12221, "ToolbarMain"}, {12220, "ToolBox"},      {12217, "SiteManager"},
                          {12112, "ObjectManager"}, {12120, "Properties"}, {12174, "ToolbarFormat"}};
    OpenFrame();
    wxAuiManager& mgr = m_frame->GetAuiManager();
    for (const Case& c : cases)
    {
        const bool before = mgr.GetPane(c.pane).IsShown();
        ASSERT_TRUE(Command(c.id)) << c.pane;
        FlushIdle();
        EXPECT_EQ(mgr.GetPane(c.pane).IsShown(), !before) << c.pane;
        // The window itself follows its pane, also the main toolbar's.
        EXPECT_EQ(mgr.GetPane(c.pane).window->IsShown(), !before) << c.pane;
        EXPECT_EQ(UpdateUi(c.id).GetChecked(), !before) << c.pane;
        ASSERT_TRUE(Command(c.id));
        FlushIdle();
        EXPECT_EQ(mgr.GetPane(c.pane).IsShown(), before) << c.pane;
    }
    // The site manager comes back at the head of its layer, above the
    // inspector.
    EXPECT_EQ(mgr.GetPane("SiteManager").dock_pos, 0);
    EXPECT_EQ(mgr.GetPane("Properties").dock_pos, 1);
}

TEST_F(MainWindow, FormatToggleActsOnTheCurrentFormatToolbar)
{
    OpenFrame();
    wxAuiManager& mgr = m_frame->GetAuiManager();
    m_frame->ActivateToolbar(true);
    EXPECT_TRUE(mgr.GetPane("ToolbarImage").IsShown());
    EXPECT_FALSE(mgr.GetPane("ToolbarFormat").IsShown());
    ASSERT_TRUE(Command(12174));
    EXPECT_FALSE(mgr.GetPane("ToolbarImage").IsShown());
    EXPECT_FALSE(mgr.GetPane("ToolbarFormat").IsShown());
    EXPECT_FALSE(UpdateUi(12174).GetChecked());
    ASSERT_TRUE(Command(12174));
    EXPECT_TRUE(mgr.GetPane("ToolbarImage").IsShown());
    EXPECT_FALSE(mgr.GetPane("ToolbarFormat").IsShown());
    EXPECT_TRUE(UpdateUi(12174).GetChecked());
}

TEST_F(MainWindow, StatusFieldsFollowPageAndSelection)
{
    bool numLock = true, capsLock = false;
    LockKeyReader previous = SetLockKeyReader([&](wxKeyCode key) { return key == WXK_NUMLOCK ? numLock : capsLock; });
    CBriselPageItem* index = AddPage("index", 1);
    auto* text = AddObject(index, new CWebText, "Text1", wxRect(120, 40, 300, 200));
    auto* other = AddObject(index, new CWebText, "Text2", wxRect(10, 500, 50, 20));
    OpenFrame();
    wxStatusBar* status = m_frame->GetStatusBar();
    auto fields = [&]() {
        CMainFrameTestAccess::Idle(m_frame);
        std::vector<wxString> texts;
        for (int i = 1; i < 7; ++i)
            texts.push_back(status->GetStatusText(i));
        return texts;
    };
    using Texts = std::vector<wxString>;
    EXPECT_EQ(fields(), (Texts{" ", " ", " ", "x:0 , y:0", "NUM", ""}));

    m_frame->InitialUpdate(&m_doc);
    EXPECT_EQ(fields(), (Texts{"page: index", " ", " ", "x:0 , y:0", "NUM", ""}));
    m_frame->SelectObject(text);
    numLock = false;
    capsLock = true;
    EXPECT_EQ(fields(), (Texts{"page: index", "id: Text1", "w:300 h:200", "x:120 , y:40", "", "CAP"}));
    Screenshot("status-one-selected");
    m_frame->SetSelection({text, other});
    EXPECT_EQ(fields()[1], " ");
    EXPECT_EQ(fields()[2], " ");

    // The project closes: nothing of it stays shown.
    m_frame->ClearObjectManager();
    EXPECT_EQ(fields(), (Texts{" ", " ", " ", "x:0 , y:0", "", "CAP"}));
    SetLockKeyReader(previous);
}

// A background picture sized to the visible area ("contain") and repeated
// is drawn from a cached tile; a smaller window gives the picture another
// size, and the tile follows it.
TEST_F(MainWindow, BackgroundTileFollowsTheWindowSize)
{
    new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                      wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
    OpenFrame();
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    wxImage picture(10, 40);
    picture.SetRGB(wxRect(0, 0, 10, 40), 20, 160, 60);
    const wxString path = m_home.File("tall.png");
    ASSERT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
    CBriselPage& page = m_frame->GetPageItem()->m_Page;
    page.m_nBackgroundMode = 1;
    page.m_strBackgroundImage = path;
    page.m_strBackgroundSize = "contain";
    page.m_nBackgroundRepeat = 0;
    auto* view = wxDynamicCast(doc->GetFirstView(), CBriselView);
    ASSERT_NE(view, nullptr);
    view->SetZoomLevel(100);

    // "contain" scales the picture to the visible height: a quarter as wide.
    auto expectedCell = [&] {
        const int height = std::max(1, m_frame->GetCanvas()->GetClientSize().y);
        return wxSize(height / 4, height);
    };
    auto paint = [&] {
        m_frame->GetCanvas()->Refresh();
        m_frame->GetCanvas()->Update();
        FlushIdle();
    };
    paint();
    const wxSize first = view->GetBackgroundTileCell();
    EXPECT_NEAR(first.x, expectedCell().x, 1);
    EXPECT_NEAR(first.y, expectedCell().y, 1);

    // Lower, but with room left for the canvas's scroll bars: GTK reports a
    // squeezed scroll bar as a critical error.
    m_frame->SetSize(1200, 640);
    FlushIdle();
    const wxSize canvasSize = m_frame->GetCanvas()->GetClientSize();
    ASSERT_GE(canvasSize.y, 120) << "the canvas keeps a usable height";
    ASSERT_LT(canvasSize.y, first.y);
    paint();
    const wxSize second = view->GetBackgroundTileCell();
    EXPECT_LT(second.y, first.y) << "the window is lower";
    EXPECT_NEAR(second.x, expectedCell().x, 1);
    EXPECT_NEAR(second.y, expectedCell().y, 1);

    doc->Modify(false);
    m_manager->CloseDocuments(true);
    FlushIdle();
}

// The main toolbar's overflow arrow at the widths a user's screen gives the
// window: shown only when a tool is hidden, its menu lists the hidden tools
// by their labels, the pane toggles as check items, and opening it (as the
// toolkit does, which asks each entry's state) raises no internal check.
TEST_F(MainWindow, ToolBarOverflowListsTheHiddenToolsByTheirLabels)
{
    OpenFrame();
    m_frame->Maximize(false);
    wxAuiToolBar* toolbar = m_frame->GetMainToolBar();
    ASSERT_NE(toolbar, nullptr);
    std::vector<wxString> opened;
    const PopupMenuRunner previous = SetPopupMenuRunner([&](wxWindow* window, wxMenu& menu, const wxPoint&) {
        // What the toolkit's own popup does before it shows the menu.
        menu.UpdateUI(window->GetEventHandler());
        for (const wxMenuItem* item : menu.GetMenuItems())
            if (!item->IsSeparator())
                opened.push_back(item->GetItemLabelText());
        // The user picks the last entry.
        wxCommandEvent chosen(wxEVT_MENU, menu.GetMenuItems().back()->GetId());
        chosen.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(chosen);
    });
    // Whether 1024 and 1366 by 768, the small screens users have, hide
    // tools depends on the desktop's font: there either the arrow shows with
    // the hidden tools in its menu or every tool fits.
    enum class Hides
    {
        No,
        Yes,
        Either
    };
    struct Width
    {
        int width;
        Hides hides;
    };
    for (const Width& row : {Width{2400, Hides::No}, Width{1366, Hides::Either}, Width{1024, Hides::Either},
                             Width{640, Hides::Yes}, Width{2400, Hides::No}})
    {
        SCOPED_TRACE(row.width);
        m_frame->SetSize(row.width, 768);
        FlushIdle();
        const bool hides = row.hides == Hides::Either ? toolbar->GetOverflowVisible() : row.hides == Hides::Yes;
        EXPECT_EQ(hides, MainToolBarHidesTools(toolbar));
        EXPECT_EQ(hides, toolbar->GetOverflowVisible());
        if (!hides)
        {
            // Every tool is on the toolbar, up to its last.
            EXPECT_LT(toolbar->GetToolRect(ID_VIEW_PROPERTY_MANAGER).GetRight(), toolbar->GetClientSize().x);
            EXPECT_FALSE(toolbar->GetToolRect(ID_VIEW_PROPERTY_MANAGER).IsEmpty());
        }
        std::unique_ptr<wxMenu> menu(CreateMainToolBarOverflowMenu(toolbar));
        if (!hides)
        {
            EXPECT_EQ(0u, menu->GetMenuItemCount());
            EXPECT_TRUE(GetMainToolBarOverflowArrow(toolbar).IsEmpty());
            continue;
        }
        ASSERT_GT(menu->GetMenuItemCount(), 0u);
        // Each hidden tool, by its label; the tools that fit are not listed.
        const int room = toolbar->GetClientSize().x - GetMainToolBarOverflowArrow(toolbar).width;
        for (const wxMenuItem* item : menu->GetMenuItems())
        {
            if (item->IsSeparator())
                continue;
            const wxAuiToolBarItem* tool = toolbar->FindTool(item->GetId());
            ASSERT_NE(tool, nullptr) << item->GetItemLabelText();
            EXPECT_EQ(tool->GetLabel(), item->GetItemLabelText());
            EXPECT_GE(toolbar->GetToolRect(item->GetId()).GetRight() + 1, room) << item->GetItemLabelText();
            const wxMenuItem* inBar = m_frame->GetMenuBar()->FindItem(item->GetId());
            EXPECT_EQ(inBar && inBar->IsCheckable(), item->IsCheckable()) << item->GetItemLabelText();
        }
        // The pane toggles sit at the toolbar's right end: hidden first.
        const wxMenuItem* siteManager = menu->FindItem(ID_VIEW_SITE_MANAGER);
        ASSERT_NE(siteManager, nullptr);
        EXPECT_TRUE(siteManager->IsCheckable());
        // Opened with a press on the arrow, as the user does.
        opened.clear();
        const bool shownBefore = m_frame->GetAuiManager().GetPane("Properties").IsShown();
        const wxRect arrow = GetMainToolBarOverflowArrow(toolbar);
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(wxPoint(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2));
        press.m_leftDown = true;
        press.SetEventObject(toolbar);
        toolbar->GetEventHandler()->ProcessEvent(press);
        FlushIdle();
        ASSERT_EQ(menu->GetMenuItemCount() - std::count_if(menu->GetMenuItems().begin(), menu->GetMenuItems().end(),
                                                           [](const wxMenuItem* item) { return item->IsSeparator(); }),
                  opened.size());
        // The last tool shows and hides the property inspector.
        EXPECT_EQ(GetMainToolBarLabel(ID_VIEW_PROPERTY_MANAGER), opened.back());
        EXPECT_NE(shownBefore, m_frame->GetAuiManager().GetPane("Properties").IsShown());
        ASSERT_TRUE(Command(ID_VIEW_PROPERTY_MANAGER));
        FlushIdle();
    }
    SetPopupMenuRunner(previous);
}

// A user's build logs a failed internal check instead of stopping in the
// toolkit's dialog.
TEST(AssertHandler, LogsTheFailedCheckAndGoesOn)
{
    const wxAssertHandler_t previous = wxSetAssertHandler(&CBriselApplication::LogAssertFailure);
    testing::internal::CaptureStderr();
    wxFAIL_MSG("can't check this item");
    const std::string log = testing::internal::GetCapturedStderr();
    wxSetAssertHandler(previous);
    EXPECT_NE(std::string::npos, log.find("Internal check failed")) << log;
    EXPECT_NE(std::string::npos, log.find("can't check this item")) << log;
    EXPECT_NE(std::string::npos, log.find("MainFrameWindowTest.cpp")) << log;
}

// On a screen of 1366 by 768 the right dock at first start leaves the site
// manager a third of its height: the property inspector below it has the
// rest, room for a page's first rows at least.
TEST_F(MainWindow, InspectorTakesTheRoomBesideTheSiteManagerAtFirstStart)
{
    OpenFrame();
    m_frame->SetSize(0, 0, 1366, 768);
    FlushIdle();
    wxWindow* site = m_frame->GetAuiManager().GetPane("SiteManager").window;
    CPropertyInspector* inspector = m_frame->GetPropertyInspector();
    ASSERT_NE(site, nullptr);
    ASSERT_NE(inspector, nullptr);
    Screenshot("inspector-at-1366x768");
    const wxRect siteRect = site->GetScreenRect();
    const wxRect inspectorRect = inspector->GetScreenRect();
    // One dock, the inspector below the site manager.
    EXPECT_EQ(siteRect.x, inspectorRect.x);
    EXPECT_GT(inspectorRect.y, siteRect.GetBottom());
    const int dock = inspectorRect.GetBottom() - siteRect.y;
    EXPECT_GE(inspectorRect.height * 3, dock * 2 - 3 * 30) << "site manager " << siteRect.height << ", inspector "
                                                          << inspectorRect.height;
    EXPECT_GE(siteRect.height, site->GetBestSize().y);
    wxPropertyGrid* grid = inspector->GetGrid();
    const int rows = grid->GetClientSize().y / grid->GetRowHeight();
    EXPECT_GE(rows, 10) << "the grid is " << grid->GetClientSize().y << " pixels high";
}
