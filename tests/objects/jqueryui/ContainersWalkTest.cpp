// The three jQuery UI containers as a user meets them in the real main
// window, with the real pointer: each inserted from the toolbox and dragged
// out, children dropped into two panels of the tab container with a click on
// a tab between them, the project saved and opened again, the tab container
// copied and pasted with its children, and an insertion undone; the rows
// edited through the inspector; the document is checked after each step and
// the window saved as pictures for review.
#include "tests/walks/MainFrameTestSite.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"
#include "objects/jqueryui/WebjQueryAccordion.h"
#include "objects/jqueryui/WebjQueryDialog.h"
#include "objects/jqueryui/WebjQueryTabs.h"
#include "objects/jqueryui/ui/TabPanelsDlg.h"

#include "app/BriselApp.h"
#include "common/WaitFor.h"

#include <gtest/gtest.h>

#include <wx/propgrid/propgrid.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

namespace
{
using testutil::WaitFor;

struct CCloseProjects
{
    wxDocManager* manager;
    ~CCloseProjects()
    {
        for (wxDocument* doc : manager->GetDocumentsVector())
            doc->Modify(false);
        manager->CloseDocuments(true);
    }
};

template <class T>
std::vector<T*> OfKind(CBriselPageItem* item)
{
    std::vector<T*> found;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (object->GetClassInfo() == wxCLASSINFO(T))
            found.push_back(static_cast<T*>(object));
    return found;
}
} // namespace

class ContainersWalk : public MainFrameSite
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
        OpenFrame();
        m_frame->Raise();
        FlushIdle();
    }

    CBriselView* View() const
    {
        CBriselDoc* doc = m_frame->GetDocument();
        return doc ? wxDynamicCast(doc->GetFirstView(), CBriselView) : nullptr;
    }

    void Mouse(wxEventType type, wxPoint page)
    {
        View()->DocToClient(page);
        wxMouseEvent e(type);
        e.SetEventObject(m_frame->GetCanvas());
        e.SetPosition(page);
        e.m_leftDown = type != wxEVT_LEFT_UP;
        m_frame->GetCanvas()->ProcessWindowEvent(e);
    }
    // The real pointer, moved to a screen point and waited for.
    void PointerTo(wxUIActionSimulator& sim, const wxPoint& screen)
    {
        sim.MouseMove(screen);
        WaitFor([&] { return wxGetMousePosition() == screen; });
        FlushIdle();
    }
    wxPoint Screen(wxPoint page)
    {
        View()->DocToClient(page);
        return m_frame->GetCanvas()->ClientToScreen(page);
    }
    // A click with the real pointer on a page point of the canvas.
    void Click(wxPoint page)
    {
        wxUIActionSimulator sim;
        PointerTo(sim, Screen(page));
        sim.MouseDown();
        WaitFor([this] { return View()->m_bMouseDown; });
        sim.MouseUp();
        WaitFor([this] { return !View()->m_bMouseDown; });
        FlushIdle();
    }
    // A drag with the real pointer between two page points of the canvas.
    void Drag(wxPoint from, wxPoint to)
    {
        wxUIActionSimulator sim;
        PointerTo(sim, Screen(from));
        sim.MouseDown();
        WaitFor([this] { return View()->m_bMouseDown; });
        for (int i = 1; i <= 4; ++i)
            PointerTo(sim, Screen(wxPoint(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4)));
        // On a busy machine the last moves can reach the canvas after the
        // pointer got there: the button is let go once they are handled.
        WaitFor([] { return false; }, 200);
        sim.MouseUp();
        WaitFor([this] { return !View()->m_bMouseDown; });
        FlushIdle();
    }
    // The toolbox's row of the tool clicked with the real pointer.
    void PickTool(int id)
    {
        wxToolBox* toolbox = m_frame->GetToolBox();
        const int row = toolbox->GetRows().FindToolRow(id);
        ASSERT_GE(row, 0) << id;
        toolbox->ScrollToRow(size_t(row));
        FlushIdle();
        const wxRect rect = toolbox->GetItemRect(size_t(row));
        ASSERT_FALSE(rect.IsEmpty());
        wxUIActionSimulator sim;
        PointerTo(sim, toolbox->ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2)));
        sim.MouseClick();
        EXPECT_TRUE(WaitFor([id] { return CBaseTool::g_toolType == id; })) << id;
        FlushIdle();
    }
    void Shot(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "containers", name);
    }
};

TEST_F(ContainersWalk, EachKindFromTheToolboxWithChildrenSavedReopenedCopiedAndUndone)
{
    CCloseProjects closeProjects{m_manager};
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    CBriselPageItem* item = m_frame->GetPageItem();
    ASSERT_NE(item, nullptr);

    // The tab container, dragged out.
    PickTool(ID_TOOL_JQUERY_TABS);
    Drag(wxPoint(40, 40), wxPoint(440, 340));
    ASSERT_EQ(OfKind<CWebjQueryTabs>(item).size(), 1u);
    CWebjQueryTabs* tabs = OfKind<CWebjQueryTabs>(item)[0];
    EXPECT_EQ(tabs->m_strID, "jQueryTabs1");
    EXPECT_EQ(tabs->m_nPageCount, 2);

    // A layer dropped into the first panel.
    PickTool(ID_TOOL_LAYER);
    Drag(wxPoint(80, 180), wxPoint(180, 240));
    ASSERT_EQ(OfKind<CWebLayer>(item).size(), 1u);
    CWebLayer* first = OfKind<CWebLayer>(item)[0];
    EXPECT_EQ(first->m_nContainerID, tabs->m_nObjectID);
    EXPECT_EQ(tabs->m_arrPanelObjects[0], (std::vector<int>{first->m_nObjectID}));
    Shot("walk-1-tabs-first-panel");

    // A click on the second tab shows its panel: the first child is hidden.
    const std::vector<wxRect> hits = tabs->GetTabHitRects();
    ASSERT_EQ(hits.size(), 2u);
    Click(wxPoint(hits[1].x + hits[1].width / 2, hits[1].y + hits[1].height / 2));
    EXPECT_EQ(tabs->m_nSelectedPanel, 1);
    EXPECT_FALSE(first->IsParentVisible());

    // A layer dropped into the second panel.
    PickTool(ID_TOOL_LAYER);
    Drag(wxPoint(220, 200), wxPoint(320, 260));
    ASSERT_EQ(OfKind<CWebLayer>(item).size(), 2u);
    CWebLayer* second = OfKind<CWebLayer>(item)[1];
    EXPECT_EQ(second->m_nContainerID, tabs->m_nObjectID);
    EXPECT_EQ(tabs->m_arrPanelObjects[1], (std::vector<int>{second->m_nObjectID}));
    EXPECT_TRUE(second->IsParentVisible());
    Shot("walk-2-tabs-second-panel");

    // The accordion and the dialog.
    // Within the part of the page the canvas shows beside the inspector.
    PickTool(ID_TOOL_JQUERY_ACCORDION);
    Drag(wxPoint(470, 40), wxPoint(580, 420));
    ASSERT_EQ(OfKind<CWebjQueryAccordion>(item).size(), 1u);
    // Within the part of the page the canvas shows: the real pointer
    // released below it would be over another window.
    PickTool(ID_TOOL_JQUERY_DIALOG);
    Drag(wxPoint(40, 370), wxPoint(440, 570));
    ASSERT_EQ(OfKind<CWebjQueryDialog>(item).size(), 1u);
    CWebjQueryDialog* dialog = OfKind<CWebjQueryDialog>(item)[0];
    PickTool(ID_TOOL_LAYER);
    Drag(wxPoint(80, 460), wxPoint(160, 520));
    ASSERT_EQ(OfKind<CWebLayer>(item).size(), 3u);
    EXPECT_EQ(OfKind<CWebLayer>(item)[2]->m_nContainerID, dialog->m_nObjectID);
    View()->Select(nullptr, false);
    Shot("walk-3-three-containers");

    // An insertion undone, and done again.
    const size_t before = item->m_Page.m_arrObjects.size();
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    item = m_frame->GetPageItem();
    EXPECT_EQ(item->m_Page.m_arrObjects.size(), before - 1);
    ASSERT_TRUE(Command(ID_REDO));
    FlushIdle();
    item = m_frame->GetPageItem();
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), before);

    // Saved and opened again: the panels are as they were.
    tabs = OfKind<CWebjQueryTabs>(item)[0];
    const std::vector<std::vector<int>> panels = tabs->m_arrPanelObjects;
    const int shown = tabs->m_nSelectedPanel;
    const wxString path = m_home.File("containers.brs");
    doc = m_frame->GetDocument();
    doc->SetFilename(path, true);
    ASSERT_TRUE(doc->OnSaveDocument(path));
    ASSERT_TRUE(m_manager->CloseDocuments(true));
    FlushIdle();
    doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(path, wxDOC_SILENT));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    item = m_frame->GetPageItem();
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(OfKind<CWebjQueryTabs>(item).size(), 1u);
    tabs = OfKind<CWebjQueryTabs>(item)[0];
    EXPECT_EQ(tabs->m_arrPanelObjects, panels);
    EXPECT_EQ(tabs->m_nSelectedPanel, shown);
    EXPECT_EQ(OfKind<CWebjQueryAccordion>(item).size(), 1u);
    EXPECT_EQ(OfKind<CWebjQueryDialog>(item).size(), 1u);
    Shot("walk-4-reopened");

    // Copied and pasted: the copy brings copies of its children.
    View()->Select(tabs, false);
    FlushIdle();
    ASSERT_TRUE(Command(wxID_COPY));
    ASSERT_TRUE(Command(wxID_PASTE));
    FlushIdle();
    item = m_frame->GetPageItem();
    const std::vector<CWebjQueryTabs*> all = OfKind<CWebjQueryTabs>(item);
    ASSERT_EQ(all.size(), 2u);
    CWebjQueryTabs* copy = all[0] == tabs ? all[1] : all[0];
    ASSERT_EQ(copy->m_arrChildIDs.size(), 2u);
    for (int panel = 0; panel < 2; ++panel)
    {
        ASSERT_EQ(copy->m_arrPanelObjects[static_cast<size_t>(panel)].size(), 1u) << panel;
        const int id = copy->m_arrPanelObjects[static_cast<size_t>(panel)][0];
        EXPECT_NE(id, tabs->m_arrPanelObjects[static_cast<size_t>(panel)][0]) << "a child of its own";
        CBriselObject* child = doc->GetObjectFromID(item, id);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->m_nContainerID, copy->m_nObjectID);
    }
    EXPECT_EQ(OfKind<CWebLayer>(item).size(), 5u);
    Shot("walk-5-pasted");
}

namespace
{
// The shipped themes in a user folder of the walk's own, as start-up copies
// them.
struct CWalkThemes
{
    CWalkThemes() : saved(CBriselApp::GetUserDataFolder())
    {
        CBriselApp::SetUserDataFolder(dir.Path());
        GetAppSettings().m_bCopyThemes = true;
        CBriselApp::CopyThemes();
    }
    ~CWalkThemes() { CBriselApp::SetUserDataFolder(saved); }
    testutil::CTempDir dir;
    wxString saved;
};
} // namespace

// The rows through the window's inspector: the tab titles edited in their
// dialog (and a Cancel that changes nothing), the dialog's position, effects
// and modality set, and the page theme switched, which the containers
// follow; each edit one undo step that marks the project changed.
TEST_F(ContainersWalk, TitlesDialogSettingsAndThePageThemeThroughTheInspector)
{
    CWalkThemes themes;
    CCloseProjects closeProjects{m_manager};
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    CBriselPageItem* item = m_frame->GetPageItem();
    ASSERT_NE(item, nullptr);
    wxPropertyGrid* grid = m_frame->GetPropertyInspector()->GetGrid();
    auto row = [&](const char* name) {
        return m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName(name);
    };
    size_t steps = Checkpoints(item);
    auto expectOneStep = [&](const char* what) {
        EXPECT_EQ(Checkpoints(item), steps + 1) << what;
        EXPECT_TRUE(doc->IsModified()) << what;
        steps = Checkpoints(item);
        doc->Modify(false);
    };
    auto editRow = [&](const char* name, const wxVariant& value) {
        wxPGProperty* found = row(name);
        ASSERT_NE(found, nullptr) << name;
        ASSERT_TRUE(grid->ChangePropertyValue(found, value)) << name;
        FlushIdle();
        expectOneStep(name);
    };
    auto clickRowButton = [&](const char* name) {
        wxPGProperty* found = row(name);
        ASSERT_NE(found, nullptr) << name;
        grid->SelectProperty(found, true);
        wxWindow* button = grid->GetEditorControlSecondary();
        ASSERT_NE(button, nullptr) << name << " shows no button";
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        FlushIdle();
        grid->ClearSelection(false);
    };

    PickTool(ID_TOOL_JQUERY_TABS);
    Drag(wxPoint(40, 40), wxPoint(440, 340));
    ASSERT_EQ(OfKind<CWebjQueryTabs>(item).size(), 1u);
    CWebjQueryTabs* tabs = OfKind<CWebjQueryTabs>(item)[0];
    View()->Select(tabs, false);
    FlushIdle();
    steps = Checkpoints(item);
    doc->Modify(false);

    // A third title added in the titles dialog, confirmed.
    auto addTitle = [&](const wxString& title, int answer) {
        m_answer = [title, answer](wxDialog& dialog) {
            auto* titles = dynamic_cast<CTabPanelsDlg*>(&dialog);
            if (!titles)
                return static_cast<int>(wxID_CANCEL);
            // The dialog's own prompt for the new title.
            ModalDialogRunner outer = SetModalDialogRunner([title](wxDialog& prompt) {
                if (auto* text = dynamic_cast<wxTextEntryDialog*>(&prompt))
                {
                    text->SetValue(title);
                    return static_cast<int>(wxID_OK);
                }
                return static_cast<int>(wxID_CANCEL);
            });
            wxCommandEvent click(wxEVT_BUTTON);
            titles->OnAddClick(click);
            SetModalDialogRunner(outer);
            return answer;
        };
        clickRowButton("Tab Labels");
        m_answer = nullptr;
    };
    addTitle("Third", wxID_OK);
    EXPECT_EQ(tabs->m_nPageCount, 3);
    EXPECT_EQ(tabs->m_arrPanelLabels[2], "Third");
    expectOneStep("a title added in the titles dialog");
    // Cancel leaves the titles as they were.
    addTitle("Fourth", wxID_CANCEL);
    EXPECT_EQ(tabs->m_nPageCount, 3);
    EXPECT_EQ(Checkpoints(item), steps);
    EXPECT_FALSE(doc->IsModified());
    Shot("rows-1-three-titles");

    // The dialog's position, effects and modality.
    PickTool(ID_TOOL_JQUERY_DIALOG);
    Drag(wxPoint(480, 40), wxPoint(840, 300));
    ASSERT_EQ(OfKind<CWebjQueryDialog>(item).size(), 1u);
    CWebjQueryDialog* dialog = OfKind<CWebjQueryDialog>(item)[0];
    View()->Select(dialog, false);
    FlushIdle();
    steps = Checkpoints(item);
    doc->Modify(false);
    editRow("Horizontal Alignment", wxVariant(long(CWebjQueryDialog::AlignEnd)));
    editRow("Vertical Alignment", wxVariant(long(CWebjQueryDialog::AlignStart)));
    editRow("Animation (show)", wxVariant(3L));
    editRow("Animation (hide)", wxVariant(17L));
    editRow("Modal", wxVariant(true));
    EXPECT_EQ(dialog->m_nDialogHorizontalAlignment, CWebjQueryDialog::AlignEnd);
    EXPECT_EQ(dialog->m_nDialogVerticalAlignment, CWebjQueryDialog::AlignStart);
    EXPECT_EQ(dialog->m_nShowAnimation, 3);
    EXPECT_EQ(dialog->m_nHideAnimation, 17);
    EXPECT_TRUE(dialog->m_bModal);
    EXPECT_TRUE(dialog->GetDocumentReadyScript().Contains("position: { my: 'left top', at: 'right top', of: window }"))
        << dialog->GetDocumentReadyScript();

    // The page theme switched through the page's rows: both containers take
    // the theme's colours, and the canvas shows them.
    View()->Select(nullptr, false);
    FlushIdle();
    steps = Checkpoints(item);
    doc->Modify(false);
    Shot("rows-2-theme-cupertino");
    for (const char* theme : {"ui-darkness", "vader"})
    {
        SCOPED_TRACE(theme);
        const wxColour header = tabs->m_Theme.header.background;
        editRow("jQuery UI Theme", wxVariant(wxString(theme)));
        EXPECT_EQ(item->m_Page.m_strTheme, theme);
        CjQueryUiThemeColours expected;
        ASSERT_TRUE(expected.Read(item->m_Page.GetThemePath(), "jquery.ui.tabs.css"));
        EXPECT_EQ(tabs->m_Theme.header.background, expected.header.background);
        EXPECT_NE(tabs->m_Theme.header.background, header);
        EXPECT_EQ(dialog->m_Theme.content.background.IsOk(), true);
        Shot(wxString("rows-3-theme-") + theme);
    }
}
