// The main window's routing: every command id has one binding, made from
// its descriptor in the command registry, the window's other events have
// one row each, and without a canvas every forwarded command does nothing
// to the project while its item is disabled.
#include "MainFrameTestSite.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasDialogs.h"
#include "commands/CommandRegistry.h"
#include "frame/Commands.h"
#include "controls/ToolBox.h"
#include "objects/drawing/DrawPolygon.h"
#include "objects/image/WebImage.h"
#include "objects/text/WebText.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace
{
struct Row
{
    wxEventType type;
    int first;
    int last;
    size_t index;
};

// The window's bindings: its own table's rows, then one row for each
// handler and each rule of the registry's descriptors it binds.
std::vector<Row> TableRows()
{
    std::vector<Row> rows;
    const wxEventTableEntry* entries = CMainFrameTestAccess::TableEntries();
    for (size_t i = 0; entries[i].m_fn; ++i)
    {
        const int first = entries[i].m_id;
        const int last = entries[i].m_lastId == wxID_ANY ? first : entries[i].m_lastId;
        rows.push_back({entries[i].m_eventType, first, last, rows.size()});
    }
    for (const CCommand& command : Commands::All())
    {
        if (command.window != ECommandWindow::MainWindow)
            continue;
        if (command.handler)
            rows.push_back({command.event == ECommandEvent::Choice ? wxEVT_CHOICE : wxEVT_MENU, command.first,
                            command.last, rows.size()});
        if (command.enabler)
            rows.push_back({wxEVT_UPDATE_UI, command.first, command.last, rows.size()});
    }
    return rows;
}

// The ids the frame's own handlers answer: the View menu's toggles set
// check marks of their own.
const std::set<int> s_viewToggles = {12221, 12174, 12321, 12220, 12217, 12112, 12120,
                                     12152, 12222, 12209, 12126, 12176, 11195, 11196};

// Commands the window carries out itself rather than forwarding them: help,
// about, the update check, preferences and guide settings open their
// dialogs and the page commands change the site tree of the project given
// (the frame's own tests drive them); the template, import, extension and
// asset items follow the availability of their dialogs.
const std::set<int> s_ownCommands = {wxID_ABOUT, wxID_HELP, 12196, 12154, 12129, wxID_PREFERENCES, 12165,
                                     12015, 12020, 12017, 12018, 12175,
                                     // the preview browsers' list and the whole-site preview switch
                                     12021, 12110,
                                     // the template and import dialogs and save as template
                                     12192, 12128, 12191, 12125, 12193,
                                     // the extension manager's dialog
                                     12279};
const std::set<int> s_availabilityRule = {12192, 12128, 12191, 12125, 12279, 12231};

// Command ids of the menus, toolbars and accelerators, as ranges.
const std::vector<std::pair<int, int>> s_commands = {
    {wxID_ABOUT, wxID_ABOUT}, {wxID_HELP, wxID_HELP}, {12196, 12196}, {12154, 12154}, {12129, 12129},
    {16000, 16108}, {12155, 12164}, {12021, 12021}, {12110, 12110}, {12177, 12177}, {12193, 12193},
    {12192, 12192}, {wxID_CUT, wxID_PASTE}, {wxID_DELETE, wxID_DELETE}, {wxID_SELECTALL, wxID_SELECTALL},
    {12316, 12319}, {12013, 12014}, {12205, 12207}, {12153, 12153}, {12322, 12323}, {12166, 12166},
    {12221, 12221}, {12174, 12174}, {12321, 12321}, {12220, 12220}, {12217, 12217}, {12112, 12112},
    {12120, 12120}, {12152, 12152}, {12222, 12222}, {12209, 12209}, {12126, 12126}, {12176, 12176},
    {11195, 11196}, {12015, 12015}, {12128, 12128}, {12020, 12020}, {12017, 12018}, {12191, 12191},
    {12125, 12125}, {12019, 12019}, {12175, 12175}, {12111, 12111}, {12197, 12197}, {12328, 12344},
    {12265, 12271}, {18100, 18101}, {12148, 12148}, {12208, 12208}, {12167, 12173}, {12210, 12213},
    {12194, 12194}, {12204, 12204}, {12278, 12278}, {12229, 12229}, {12273, 12277}, {12282, 12292},
    {12022, 12108}, {12000, 12012}, {12198, 12201}, {12238, 12239}, {12165, 12165}, {12242, 12244},
    {12263, 12264}, {12115, 12118}, {12183, 12185}, {12236, 12237}, {12178, 12179}, {12187, 12187},
    {12189, 12189}, {12215, 12215}, {wxID_PREFERENCES, wxID_PREFERENCES}, {12279, 12279}, {12231, 12231},
    {12130, 12146}, {12119, 12119}, {12121, 12121}, {12280, 12280}, {12295, 12295}, {12297, 12297},
    {12324, 12327}, {12298, 12315}, {12400, 12455},
};
} // namespace

using RoutingTable = MainFrameSite;

TEST_F(RoutingTable, EveryCommandHasExactlyOneRow)
{
    std::map<std::pair<wxEventType, int>, int> seen;
    for (const Row& row : TableRows())
    {
        for (int id = row.first; id <= row.last; ++id)
            ++seen[{row.type, id}];
    }
    for (const auto& [key, count] : seen)
        EXPECT_EQ(count, 1) << "event " << key.first << " id " << key.second;
    for (const auto& [first, last] : s_commands)
    {
        for (int id = first; id <= last; ++id)
        {
            // Numbers of the image-tool and zoom ranges that no item sends
            // have no command.
            if (first != last && !Commands::Find(id) && (first == 12022 || first == 12298))
                continue;
            const int rows = seen[{wxEVT_MENU, id}];
            EXPECT_EQ(rows, 1) << "no command row for " << id;
        }
    }
    // Fifty breakpoint entries and not one more: 12453 is Clone and Hide.
    // The default entry (12402) and the entries (12403-12452) are bound
    // apart.
    for (const Row& row : TableRows())
    {
        if (row.first == 12402 && row.type == wxEVT_MENU)
        {
            EXPECT_EQ(row.last, 12402);
        }
        if (row.first == 12403 && row.type == wxEVT_MENU)
        {
            EXPECT_EQ(row.last, 12452);
        }
    }
    // The non-command rows: toolbox list and site tree by their windows'
    // ids, the property inspector's events by its id.
    EXPECT_EQ((seen[{wxEVT_LISTBOX, CMainFrame::ID_TOOLBOX}]), 1);
    EXPECT_EQ((seen[{wxEVT_TREE_SEL_CHANGED, CMainFrame::ID_TREE}]), 1);
    EXPECT_EQ((seen[{wxEVT_PG_CHANGED, 11150}]), 1);
    EXPECT_EQ((seen[{wxEVT_PG_RIGHT_CLICK, 11150}]), 1);
    EXPECT_EQ((seen[{wxEVT_AUITOOLBAR_TOOL_DROPDOWN, 12030}]), 1);
    EXPECT_EQ((seen[{wxEVT_CHOICE, 12147}]), 1);
    EXPECT_EQ((seen[{wxEVT_CHOICE, 12149}]), 1);
    EXPECT_EQ((seen[{wxEVT_CHOICE, 12150}]), 1);
}

// The crop item has a rule of its own (its check mark follows the crop
// mode); the other image commands share the image tools' rule.
TEST_F(RoutingTable, CropHasItsOwnRuleBesideTheImageTools)
{
    EXPECT_TRUE(EnablerOf(ID_IMAGE_CROP) == &CMainWindowCommands::OnUpdateImageCrop);
    for (int id : {ID_IMAGE_MORE_CONTRAST, ID_IMAGE_EFFECTS, ID_IMAGE_SLICE, ID_IMAGE_REFLECTION,
                   ID_IMAGE_REMOVE_ALL_EFFECTS})
        EXPECT_TRUE(EnablerOf(id) == &CMainWindowCommands::OnUpdateImageTools) << id;
    OpenFrame();
    std::vector<CCommand::Enabler> reached;
    m_frame->SetCommandObserver([&](const CCommand& command, wxEvent&) {
        reached.push_back(command.enabler);
        return true;
    });
    UpdateUi(ID_IMAGE_CROP);
    m_frame->SetCommandObserver({});
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_TRUE(reached[0] == &CMainWindowCommands::OnUpdateImageCrop);
}

// Without a canvas (no project shown) each forwarded command leaves the
// project as it was, and its item is offered disabled.
TEST_F(RoutingTable, WithoutCanvasForwardersAreInertAndDisabled)
{
    CBriselPageItem* index = AddPage("index", 1);
    auto* text = AddObject(index, new CWebText, "Text1", wxRect(20, 20, 100, 40));
    OpenFrame();
    m_frame->InitialUpdate(&m_doc);
    m_frame->SelectObject(text);
    ResetCounts();
    const wxRect before = text->m_rect;

    for (const Row& row : TableRows())
    {
        for (int id = row.first; id <= row.last; ++id)
        {
            if (s_viewToggles.count(id) || s_ownCommands.count(id))
                continue;
            if (row.type == wxEVT_MENU)
            {
                Command(id);
                EXPECT_EQ(Checkpoints(index), 0u) << id;
                EXPECT_FALSE(m_doc.IsModified()) << id;
                EXPECT_EQ(index->m_Page.m_arrObjects.size(), 1u) << id;
                EXPECT_EQ(text->m_rect, before) << id;
                EXPECT_EQ(m_dialogsShown, 0) << id;
            }
            else if (row.type == wxEVT_UPDATE_UI)
            {
                wxUpdateUIEvent event = UpdateUi(id);
                if (s_availabilityRule.count(id))
                {
                    // Disabled while their dialogs are not part of the program.
                    EXPECT_EQ(event.GetEnabled(), CCommandAvailability::IsAvailable(id)) << id;
                    continue;
                }
                EXPECT_TRUE(event.GetSetEnabled() && !event.GetEnabled()) << "item " << id << " stays enabled";
            }
        }
    }
    EXPECT_EQ(m_frame->GetSelection().size(), 1u);
}

namespace
{
// The canvas's dialogs, counted: each call is the command reaching the
// canvas operation behind it. The breakpoint dialogs accept.
class CCountingDialogs : public CCanvasDialogs
{
public:
    bool AddBreakpoint(wxWindow*, wxString& maxWidth, int&) override
    {
        ++calls["AddBreakpoint"];
        maxWidth = "600";
        return true;
    }
    bool ManageBreakpoints(wxWindow*, bool&, CArrayBreakPoint&) override
    {
        ++calls["ManageBreakpoints"];
        return false;
    }
    void ThemeManager(wxWindow*, CBriselDoc*) override { ++calls["ThemeManager"]; }
    bool AnimationManager(wxWindow*) override
    {
        ++calls["AnimationManager"];
        return false;
    }
    bool AnimationTimeLine(wxWindow*, CBriselDoc*, CBriselPageItem*) override
    {
        ++calls["AnimationTimeLine"];
        return false;
    }
    std::map<std::string, int> calls;
};
} // namespace

// The menu bar's commands of point editing, breakpoints, the theme and
// animation tools and the visibility commands reach the canvas's handler
// once each, and their items follow the canvas's rules.
TEST_F(RoutingTable, MenuBarCommandsReachTheCanvasOnce)
{
    new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                      wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
    OpenFrame();
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    auto* view = wxDynamicCast(doc->GetFirstView(), CBriselView);
    ASSERT_NE(view, nullptr);
    CBriselPageItem* item = view->GetCurrentPageItem();
    ASSERT_NE(item, nullptr);
    CBriselPage& page = item->m_Page;
    auto add = [&](CBriselObject* object, const wxRect& rect) {
        object->m_rect = rect;
        doc->Add(item, object);
        object->m_pView = view;
        return object;
    };
    CBriselObject* text = add(new CWebText, wxRect(20, 20, 120, 40));
    auto* polygon = static_cast<CDrawPolygon*>(add(new CDrawPolygon, wxRect(200, 20, 100, 80)));
    polygon->m_arrPoints = {wxPoint(200, 20), wxPoint(300, 20), wxPoint(250, 100)};
    page.ClearUndo();
    page.EnsureUndoBaseline();
    doc->Modify(false);
    CCountingDialogs dialogs;
    CCanvasDialogs* previous = CCanvasDialogs::Set(&dialogs);
    auto steps = [&] { return Checkpoints(item); };

    // Edit Points: on, then off, and the item's check mark follows.
    view->Select(polygon, false);
    EXPECT_TRUE(UpdateUi(ID_ARRANGE_EDIT_POINTS).GetEnabled());
    Command(ID_ARRANGE_EDIT_POINTS);
    EXPECT_TRUE(polygon->m_bEditing);
    EXPECT_TRUE(UpdateUi(ID_ARRANGE_EDIT_POINTS).GetChecked());
    Command(ID_ARRANGE_EDIT_POINTS);
    EXPECT_FALSE(polygon->m_bEditing);
    view->Select(text, false);
    EXPECT_FALSE(UpdateUi(ID_ARRANGE_EDIT_POINTS).GetEnabled());

    // Include visibility toggles once: one step, its check mark follows.
    const bool included = text->m_bIncludeVisibility;
    Command(ID_INCLUDE_VISIBILITY);
    EXPECT_NE(text->m_bIncludeVisibility, included);
    EXPECT_EQ(steps(), 1u);
    EXPECT_EQ(UpdateUi(ID_INCLUDE_VISIBILITY).GetChecked(), text->m_bIncludeVisibility);
    EXPECT_TRUE(doc->IsModified());

    // Clone and hide: one copy, the original hidden, the copy selected.
    const size_t count = page.m_arrObjects.size();
    Command(ID_CLONE_AND_HIDE);
    ASSERT_EQ(page.m_arrObjects.size(), count + 1);
    EXPECT_FALSE(text->m_bVisible);
    CBriselObject* copy = page.m_arrObjects.back();
    EXPECT_EQ(view->GetFirstSelected(), copy);
    EXPECT_EQ(steps(), 2u);

    // Hide: the selected copy, one step.
    Command(ID_EDIT_HIDE);
    EXPECT_FALSE(copy->m_bVisible);
    EXPECT_EQ(steps(), 3u);

    // Breakpoints: one added (the dialog once), the bar and the menu list
    // it, and the entries switch the page.
    Command(ID_PAGE_ADD_BREAKPOINT);
    EXPECT_EQ(dialogs.calls["AddBreakpoint"], 1);
    ASSERT_EQ(page.m_arrBreakPoints.GetCount(), 1u);
    EXPECT_EQ(page.m_arrBreakPoints[0].m_nMaxWidth, 600);
    EXPECT_EQ(page.m_nCurrentBreakpoint, 0);
    EXPECT_NE(m_frame->GetBreakpointMenu()->FindItem(ID_PAGE_BREAK_POINT_FIRST), nullptr);
    EXPECT_TRUE(UpdateUi(ID_PAGE_BREAK_POINT_FIRST).GetChecked());
    Command(ID_PAGE_BREAK_POINT_DEFAULT);
    EXPECT_EQ(page.m_nCurrentBreakpoint, -1);
    EXPECT_TRUE(UpdateUi(ID_PAGE_BREAK_POINT_DEFAULT).GetChecked());
    EXPECT_FALSE(UpdateUi(ID_PAGE_BREAK_POINT_FIRST).GetChecked());
    Command(ID_PAGE_BREAK_POINT_FIRST);
    EXPECT_EQ(page.m_nCurrentBreakpoint, 0);
    Command(ID_PAGE_MANAGE_BREAK_POINTS);
    EXPECT_EQ(dialogs.calls["ManageBreakpoints"], 1);

    // The tool dialogs, once each.
    Command(ID_TOOLS_THEME_MANAGER);
    Command(ID_TOOLS_ANIMATION_MANAGER);
    Command(ID_TOOLS_ANIMATION_TIME_LINE);
    EXPECT_EQ(dialogs.calls["ThemeManager"], 1);
    EXPECT_EQ(dialogs.calls["AnimationManager"], 1);
    EXPECT_EQ(dialogs.calls["AnimationTimeLine"], 1);
    // The style manager is offered while a project is shown.
    EXPECT_TRUE(UpdateUi(12208).GetEnabled());
    // Google Analytics opens the page's HTML with the placeholder comment.
    page.m_strHeadHtml.clear();
    m_dialogsShown = 0;
    Command(ID_PAGE_GOOGLE_ANALYSTICS);
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_TRUE(page.m_strHeadHtml.Contains("Google")) << page.m_strHeadHtml;
    Screenshot("menu-bar-commands");

    // Tool selection: the Insert menu's kind becomes the current tool, its
    // items carry the check mark and the toolbox follows; the select tool
    // clears the toolbox's selection.
    Command(ID_TOOL_TEXT);
    EXPECT_EQ(CBaseTool::g_toolType, ID_TOOL_TEXT);
    EXPECT_EQ(m_frame->GetToolBox()->GetSelectedTool(), ID_TOOL_TEXT);
    EXPECT_TRUE(UpdateUi(ID_TOOL_TEXT).GetChecked());
    EXPECT_FALSE(UpdateUi(ID_TOOL_SELECT).GetChecked());
    Command(ID_TOOL_SELECT);
    EXPECT_EQ(CBaseTool::g_toolType, ID_TOOL_SELECT);
    EXPECT_EQ(m_frame->GetToolBox()->GetSelectedTool(), -1);
    EXPECT_TRUE(UpdateUi(ID_TOOL_SELECT).GetChecked());
    EXPECT_FALSE(UpdateUi(ID_TOOL_TEXT).GetChecked());

    // Events from the menu bar: the selected picture's events dialog, once.
    CBriselObject* picture = add(new CWebImage, wxRect(400, 200, 64, 64));
    view->Select(picture, false);
    m_dialogsShown = 0;
    m_lastDialogTitle.clear();
    Command(ID_EVENTS);
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_EQ(m_lastDialogTitle, _("Events"));

    CCanvasDialogs::Set(previous);
    doc->Modify(false);
    m_manager->CloseDocuments(true);
    FlushIdle();
}
