// What a designer meets in the main window: objects dragged out at their
// dragged size, pasted where they can be seen, pages added beside the
// selected one, keys that stay with the field being typed in, and the panes
// that follow the canvas's selection.
#include "DesignerWindowTest.h"
#include "TestPaths.h"

#include "TestPaths.h"
#include "commands/CommandIds.h"
#include "commands/CommandRegistry.h"
#include "controls/AuiBriselToolBar.h"
#include "controls/ToolBarPanes.h"
#include "controls/ToolBars.h"

#include "app/BrowserLauncher.h"
#include "app/ui/EditBrowserListDlg.h"
#include "common/SiteCheck.h"
#include "dialogs/ErrorReportsDlg.h"
#include "frame/HelpCommands.h"
#include "frame/SiteManagerDlg.h"
#include "model/ui/BriselPageRows.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/text/WebText.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"
#include "objects/form/WebButton.h"
#include "objects/blog/WebBlog.h"
#include "objects/form/WebForm.h"
#include "objects/gallery/WebPhotoGallery.h"
#include "objects/image/WebImage.h"
#include "objects/image/WebRollOver.h"
#include "objects/slideshow/WebSlideShow.h"
#include "objects/membership/ZizUvudizaSignup.h"
#include "objects/shape/WebShape.h"
#include "publish/CredentialStore.h"
#include "publish/MemoryCredentialStore.h"
#include "publish/PublishDlg.h"
#include "publish/PublishLocation.h"
#include "publish/PublishWebsiteDlg.h"
#include "tests/publish/PublishTestHelpers.h"

#include <wx/aui/auibar.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/treectrl.h>

#include <functional>
#include <memory>

namespace
{
// The browser the preview starts: it only notes the address.
class CRecordingBrowser : public CBrowserLauncher
{
public:
    bool OpenInDefaultBrowser(const wxString& address) override
    {
        m_arrAddresses.push_back(address);
        return true;
    }
    std::vector<wxString> m_arrAddresses;
};

struct CLauncherScope
{
    explicit CLauncherScope(CBrowserLauncher* launcher) { CBrowserLauncher::Install(launcher); }
    ~CLauncherScope() { CBrowserLauncher::Install(nullptr); }
};

struct DragCase
{
    const char* name;
    wxPoint from, to;
    int motions;            // 0: the release is the only report of the pointer
    wxPoint last;           // where the last reported motion was
    wxRect expected;
};
} // namespace

TEST_F(DesignerWindow, ADraggedObjectIsTheDraggedRectangleWhateverTheSpeed)
{
    ASSERT_NE(NewProject(), nullptr);
    const DragCase cases[] = {
        {"slow", {100, 100}, {500, 250}, 40, wxDefaultPosition, {100, 100, 400, 150}},
        {"four moves", {100, 100}, {500, 250}, 4, wxDefaultPosition, {100, 100, 400, 150}},
        {"one move", {100, 100}, {500, 250}, 1, wxDefaultPosition, {100, 100, 400, 150}},
        {"release only", {100, 100}, {500, 250}, 0, wxDefaultPosition, {100, 100, 400, 150}},
        {"last moves merged", {100, 100}, {500, 250}, 3, {180, 130}, {100, 100, 400, 150}},
        {"up and left", {500, 250}, {100, 100}, 4, wxDefaultPosition, {100, 100, 400, 150}},
        {"down and left", {500, 100}, {100, 250}, 4, wxDefaultPosition, {100, 100, 400, 150}},
        {"back over the start", {300, 300}, {250, 340}, 6, {420, 420}, {250, 300, 50, 40}},
    };
    for (const DragCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBriselPageItem* item = m_frame->GetPageItem();
        const size_t before = item->m_Page.m_arrObjects.size();
        PickTool(ID_TOOL_SHAPE);
        Drag(c.from, c.to, c.motions, c.last);
        ASSERT_EQ(item->m_Page.m_arrObjects.size(), before + 1);
        CBriselObject* shape = item->m_Page.m_arrObjects.back();
        EXPECT_TRUE(wxDynamicCast(shape, CWebShape));
        EXPECT_EQ(shape->m_rect, c.expected);
        Shot(wxString("drag-") + c.name);
        Command(wxID_DELETE);
    }
}

// A click with a kind's tool, or a drag of a few pixels, inserts the kind at
// its own size there; a box dragged along one side only takes its own size
// on the other; a rule dragged across the page spans the drag.
TEST_F(DesignerWindow, AClickOrATinyDragInsertsTheKindAtItsOwnSize)
{
    ASSERT_NE(NewProject(), nullptr);
    struct SClickCase
    {
        const char* name;
        int tool;
        wxPoint from, to;
        wxRect expected;
    };
    const SClickCase cases[] = {
        {"shape clicked", ID_TOOL_SHAPE, {100, 100}, {100, 100}, {100, 100, 100, 100}},
        {"shape dragged by 2, 1", ID_TOOL_SHAPE, {100, 100}, {102, 101}, {100, 100, 100, 100}},
        {"shape dragged up and left by 3", ID_TOOL_SHAPE, {100, 100}, {97, 97}, {100, 100, 100, 100}},
        {"shape dragged across only", ID_TOOL_SHAPE, {100, 100}, {300, 100}, {100, 100, 200, 100}},
        {"shape dragged down only", ID_TOOL_SHAPE, {100, 100}, {101, 260}, {100, 100, 100, 160}},
        {"button clicked", ID_TOOL_BUTTON, {40, 300}, {40, 300}, {40, 300, 96, 25}},
        {"edit box clicked", ID_TOOL_EDITBOX, {40, 300}, {40, 300}, {40, 300, 125, 21}},
        {"layer clicked", ID_TOOL_LAYER, {300, 200}, {301, 201}, {300, 200, 200, 200}},
        {"rule clicked", ID_TOOL_HORIZONTAL_LINE, {50, 400}, {50, 400}, {50, 400, 250, 3}},
        {"rule dragged across", ID_TOOL_HORIZONTAL_LINE, {50, 400}, {350, 400}, {50, 400, 300, 3}},
    };
    for (const SClickCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBriselPageItem* item = m_frame->GetPageItem();
        const size_t before = item->m_Page.m_arrObjects.size();
        item->m_Page.ClearUndo();
        item->m_Page.EnsureUndoBaseline();
        m_frame->GetDocument()->Modify(false);
        PickTool(c.tool);
        Drag(c.from, c.to, c.from == c.to ? 0 : 2);
        ASSERT_EQ(item->m_Page.m_arrObjects.size(), before + 1);
        CBriselObject* object = item->m_Page.m_arrObjects.back();
        EXPECT_EQ(object->m_rect, c.expected);
        // One step, the new object selected, and the select tool back.
        EXPECT_EQ(item->m_Page.m_arrUndo.size(), 2u);
        EXPECT_TRUE(m_frame->GetDocument()->IsModified());
        EXPECT_TRUE(View()->IsSelected(object));
        EXPECT_EQ(CBaseTool::g_toolType, CBaseTool::SelectToolId);
        Shot(wxString("click-") + c.name);
        Command(wxID_DELETE);
    }
}

TEST_F(DesignerWindow, AResizeHandleReachesTheReleasePoint)
{
    ASSERT_NE(NewProject(), nullptr);
    PickTool(ID_TOOL_SHAPE);
    Drag({100, 100}, {300, 200}, 4);
    CBriselObject* shape = m_frame->GetPageItem()->m_Page.m_arrObjects.back();
    ASSERT_EQ(shape->m_rect, wxRect(100, 100, 200, 100));
    View()->Select(shape, false);
    // The bottom-right handle dragged by 50, 30; the motions stop half-way.
    const wxRect handle = shape->GetHandleRect(5, View());
    wxPoint grip(handle.x + handle.width / 2, handle.y + handle.height / 2);
    ASSERT_EQ(shape->HitTest(grip, View(), true), 5);
    Drag(grip, grip + wxPoint(50, 30), 2, grip + wxPoint(25, 15));
    // The dragged corner is where the pointer is let go.
    EXPECT_EQ(shape->m_rect, wxRect(100, 100, grip.x + 50 - 100 + 1, grip.y + 30 - 100 + 1));
    // Moved: the release, not the last motion, is where it ends.
    Drag({200, 150}, {240, 170}, 2, {210, 155});
    EXPECT_EQ(shape->m_rect.GetPosition(), wxPoint(140, 120));
}

TEST_F(DesignerWindow, PastedObjectsAreSeenBesideTheOriginalOrAtTheMenusPoint)
{
    ASSERT_NE(NewProject(), nullptr);
    GetAppSettings().m_nHorzSpace = 10;
    GetAppSettings().m_nVertSpace = 8;
    CBriselPageItem* item = m_frame->GetPageItem();
    PickTool(ID_TOOL_SHAPE);
    Drag({100, 100}, {300, 200}, 4);
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), 1u);

    // Ctrl+C, Ctrl+V, Ctrl+V on the canvas: each copy a grid step further on.
    KeyIn(Canvas(), 'C', wxMOD_CONTROL);
    KeyIn(Canvas(), 'V', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return item->m_Page.m_arrObjects.size() == 2u; }));
    EXPECT_EQ(item->m_Page.m_arrObjects.back()->m_rect, wxRect(110, 108, 200, 100));
    KeyIn(Canvas(), 'V', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return item->m_Page.m_arrObjects.size() == 3u; }));
    EXPECT_EQ(item->m_Page.m_arrObjects.back()->m_rect, wxRect(120, 116, 200, 100));
    EXPECT_TRUE(View()->IsSelected(item->m_Page.m_arrObjects.back()));
    Shot("paste-offset");

    // Cut and pasted: the place is free again, so the object comes back there.
    KeyIn(Canvas(), 'X', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return item->m_Page.m_arrObjects.size() == 2u; }));
    KeyIn(Canvas(), 'V', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return item->m_Page.m_arrObjects.size() == 3u; }));
    EXPECT_EQ(item->m_Page.m_arrObjects.back()->m_rect, wxRect(120, 116, 200, 100));

    // The canvas's context menu "Paste": at the point where the menu was asked for.
    CBriselCanvas::s_popupMenu = [this](wxWindow*, wxMenu& menu, const wxPoint&) {
        ASSERT_NE(menu.FindItem(ID_PASTE_IN_PLACE), nullptr);
        wxCommandEvent chosen(wxEVT_MENU, ID_PASTE_IN_PLACE);
        chosen.SetEventObject(Canvas());
        Canvas()->ProcessWindowEvent(chosen);
    };
    wxContextMenuEvent menu(wxEVT_CONTEXT_MENU, Canvas()->GetId(), Canvas()->ClientToScreen(Win({400, 380})));
    menu.SetEventObject(Canvas());
    Canvas()->ProcessWindowEvent(menu);
    CBriselCanvas::s_popupMenu = nullptr;
    FlushIdle();
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), 4u);
    EXPECT_EQ(item->m_Page.m_arrObjects.back()->m_rect, wxRect(400, 380, 200, 100));
    Shot("paste-at-menu-point");
}

TEST_F(DesignerWindow, ANewPageGoesBesideTheSelectedPage)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselDoc* doc = m_frame->GetDocument();
    wxTreeCtrl* tree = m_frame->GetSiteTree();
    // Page > New Page three times: each time the new page is selected, and
    // the next one goes beside it, not below it.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Command(ID_PAGE_ADD));
    EXPECT_EQ(doc->m_arrPageItems.size(), 4u);
    for (CBriselPageItem* page : doc->m_arrPageItems)
        EXPECT_TRUE(page->m_arrChildren.empty()) << page->m_strName;
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), false), 4u);
    Shot("new-pages-siblings");
}

TEST_F(DesignerWindow, TheInspectorsTextFieldKeepsItsOwnKeys)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    PickTool(ID_TOOL_SHAPE);
    Drag({100, 100}, {300, 200}, 4);
    PickTool(ID_TOOL_SHAPE);
    Drag({400, 100}, {500, 200}, 4);
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), 2u);
    CBriselObject* shape = item->m_Page.m_arrObjects.back();
    View()->Select(shape, false);
    FlushIdle();
    const size_t steps = item->m_Page.m_arrUndo.size();
    const wxRect where = shape->m_rect;

    wxPropertyGrid* grid = m_frame->GetPropertyInspector()->GetGrid();
    wxPGProperty* row = m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName("(ID)");
    ASSERT_NE(row, nullptr);
    grid->SelectProperty(row, true);
    FlushIdle();
    auto* field = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl());
    ASSERT_NE(field, nullptr);
    field->SetFocus();
    FlushIdle();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == field; }));
    wxUIActionSimulator keys;

    // Ctrl+A selects the field's text, not the page's objects.
    keys.Char('A', wxMOD_CONTROL);
    FlushIdle();
    EXPECT_EQ(View()->GetSelection(), std::vector<CBriselObject*>{shape});
    long from = 0, to = 0;
    field->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, field->GetLastPosition());
    keys.Text("Hero");
    ASSERT_TRUE(WaitFor([&] { return field->GetValue() == "Hero"; })) << field->GetValue();

    // Copy and paste within the field; the page's clipboard is not touched.
    keys.Char('A', wxMOD_CONTROL);
    keys.Char('C', wxMOD_CONTROL);
    keys.Char(WXK_END);
    keys.Char('V', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return field->GetValue() == "HeroHero"; })) << field->GetValue();
    EXPECT_EQ(item->m_Page.m_arrObjects.size(), 2u) << "no object pasted";

    // Arrows move the caret, Delete deletes a letter, Backspace another:
    // the object stays where it is and on the page.
    keys.Char(WXK_HOME);
    keys.Char(WXK_RIGHT);
    keys.Char(WXK_RIGHT);
    keys.Char(WXK_RIGHT);
    keys.Char(WXK_RIGHT);
    keys.Char(WXK_DELETE);
    keys.Char(WXK_BACK);
    ASSERT_TRUE(WaitFor([&] { return field->GetValue() == "Herero"; })) << field->GetValue();
    EXPECT_EQ(shape->m_rect, where);
    EXPECT_EQ(item->m_Page.m_arrObjects.size(), 2u) << "no object deleted";

    // Ctrl+Z is the field's: the page keeps its steps.
    keys.Char('Z', wxMOD_CONTROL);
    FlushIdle();
    EXPECT_EQ(item->m_Page.m_arrObjects.size(), 2u) << "the page was not undone";
    EXPECT_GE(item->m_Page.m_arrUndo.size(), steps);
    Shot("inspector-keys");

    // The keypad's minus is typed, not the object sent back a step.
    const std::vector<CBriselObject*> order = item->m_Page.m_arrObjects;
    keys.Char(WXK_END);
    keys.Char(WXK_NUMPAD_SUBTRACT);
    ASSERT_TRUE(WaitFor([&] { return field->GetValue().EndsWith("-"); })) << field->GetValue();
    EXPECT_EQ(item->m_Page.m_arrObjects, order);

    // Enter takes the typed name.
    keys.Char(WXK_BACK);
    keys.Text("Hero");
    keys.Char(WXK_RETURN);
    FlushIdle();
    EXPECT_TRUE(shape->m_strID.StartsWith("Her")) << shape->m_strID;
    EXPECT_EQ(View()->GetSelection(), std::vector<CBriselObject*>{shape});
}

// The designer's window that publishes its site.
class PublishingWindow : public DesignerWindow
{
protected:
    // Publishes the whole site to a folder through File > Publish, as a
    // user does: the publish dialog's OK, then the run to its end. The
    // run's log.
    // locationKnown: the site names the location already (else the user
    // chooses it in the dialog, the first time a site is published).
    wxString PublishToFolder(const wxString& folder, bool locationKnown = true);
};

wxString PublishingWindow::PublishToFolder(const wxString& folder, bool locationKnown)
{
    CMemoryCredentialStore credentials;
    CCredentialStore::Install(&credentials);
    {
        CArrayPublishLocation locations;
        CPublishLocation local;
        local.m_Name = "Folder";
        local.m_Folder = folder;
        locations.Add(local);
        EXPECT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), credentials));
    }
    wxString log;
    const std::function<int(wxDialog&)> publish = publishtest::PublishWholeSite(log);
    // A project that has not chosen its location yet has none selected: its
    // user picks the folder's row.
    m_answer = [publish](wxDialog& dialog) -> int {
        if (auto* chooser = dynamic_cast<CPublishDlg*>(&dialog); chooser && chooser->GetSelectedRow() < 0)
            chooser->m_LocationList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        return publish(dialog);
    };
    if (locationKnown)
        m_frame->GetDocument()->m_strPublishLocation = "Folder";
    EXPECT_TRUE(Command(ID_FILE_PUBLISH));
    m_answer = nullptr;
    CCredentialStore::Install(nullptr);
    return log;
}

TEST_F(PublishingWindow, ANewButtonHasItsCaptionAndAnExampleAddressIsFlagged)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    PickTool(ID_TOOL_FORM_AREA);
    Drag({40, 40}, {440, 300}, 4);
    PickTool(ID_TOOL_BUTTON);
    Drag({60, 60}, {156, 85}, 4);
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), 2u);
    auto* form = wxDynamicCast(item->m_Page.m_arrObjects.front(), CWebForm);
    auto* button = wxDynamicCast(item->m_Page.m_arrObjects.back(), CWebButton);
    ASSERT_TRUE(form && button);
    // A new push button is a submit button reading "Submit".
    EXPECT_EQ(button->m_buttonKind, CWebButton::PushButton);
    EXPECT_EQ(button->m_value, "Submit");
    EXPECT_EQ(button->m_stateOrType, 1);
    Shot("button-submit");

    // Made a plain button in the inspector, it reads "Button"; a caption of
    // the user's own stays.
    View()->Select(button, false);
    FlushIdle();
    wxPropertyGrid* grid = m_frame->GetPropertyInspector()->GetGrid();
    ASSERT_TRUE(grid->GetPropertyByName("Type"));
    ASSERT_TRUE(grid->ChangePropertyValue("Type", 0L));
    FlushIdle();
    button = wxDynamicCast(item->m_Page.m_arrObjects.back(), CWebButton);
    EXPECT_EQ(button->m_value, "Button");
    EXPECT_EQ(grid->GetPropertyByName("Value")->GetValueAsString(), "Button");
    ASSERT_TRUE(grid->ChangePropertyValue("Value", wxString("Send")));
    ASSERT_TRUE(grid->ChangePropertyValue("Type", 1L));
    button = wxDynamicCast(item->m_Page.m_arrObjects.back(), CWebButton);
    EXPECT_EQ(button->m_value, "Send");
    View()->Select(nullptr, false);
    FlushIdle();

    // Tools > Error Reports names the form that still mails the example address.
    wxArrayString rows;
    m_answer = [&](wxDialog& dialog) {
        if (auto* report = dynamic_cast<CErrorReportsDlg*>(&dialog))
            for (long i = 0; i < report->m_pList->GetItemCount(); ++i)
                rows.Add(report->m_pList->GetItemText(i, 1) + ": " + report->m_pList->GetItemText(i, 2));
        return static_cast<int>(wxID_OK);
    };
    ASSERT_TRUE(Command(ID_ERROR_REPORTS));
    EXPECT_NE(wxJoin(rows, '\n').Find("yourname@example.com"), wxNOT_FOUND) << wxJoin(rows, '\n');

    // Published to a folder: the log says so too, and the page is published.
    const wxString folder = m_home.File("published");
    const wxString log = PublishToFolder(folder);
    EXPECT_NE(log.Find("yourname@example.com"), wxNOT_FOUND) << log;
    EXPECT_TRUE(wxFileExists(folder + "/index.html")) << log;
}

TEST_F(DesignerWindow, ACheckBoxIsPublishedAtTheBoxTheCanvasDraws)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    PickTool(ID_TOOL_FORM_AREA);
    Drag({40, 40}, {440, 300}, 4);
    PickTool(ID_TOOL_CHECKBOX);
    Drag({60, 60}, {81, 81}, 4);
    PickTool(ID_TOOL_RADIO_BUTTON);
    Drag({60, 100}, {81, 121}, 4);
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), 3u);
    auto* check = wxDynamicCast(item->m_Page.m_arrObjects[1], CWebButton);
    auto* radio = wxDynamicCast(item->m_Page.m_arrObjects[2], CWebButton);
    ASSERT_TRUE(check && radio);
    EXPECT_EQ(check->m_rect, wxRect(60, 60, 21, 21));
    View()->Select(nullptr, false);
    Shot("checkbox-canvas");

    CRecordingBrowser browser;
    {
        CLauncherScope launcher(&browser);
        ASSERT_TRUE(Command(ID_PREVIEW_IN_BROWSER));
    }
    ASSERT_EQ(browser.m_arrAddresses.size(), 1u);
    const wxFileName page = wxFileName::URLToFileName(browser.m_arrAddresses.front());
    const sitecheck::CBrowserCheck seen =
        sitecheck::CheckInBrowser(page.GetPath(), {{page.GetFullName(), {check->m_strID, radio->m_strID}}});
    ASSERT_TRUE(seen.m_bRan) << seen.m_strError;
    ASSERT_EQ(seen.m_arrPages.size(), 1u);
    for (CWebButton* field : {check, radio})
    {
        SCOPED_TRACE(field->m_strID);
        ASSERT_TRUE(seen.m_arrPages.front().HasBox(field->m_strID));
        const sitecheck::CElementBox box = seen.m_arrPages.front().m_mapBoxes.at(field->m_strID);
        // Where and as large as the canvas draws the box: the object's own box.
        EXPECT_NEAR(box.m_dLeft, field->m_rect.x, 0.5);
        EXPECT_NEAR(box.m_dTop, field->m_rect.y, 0.5);
        EXPECT_NEAR(box.m_dWidth, field->m_rect.width, 0.5);
        EXPECT_NEAR(box.m_dHeight, field->m_rect.height, 0.5);
    }
}

TEST_F(DesignerWindow, TheObjectManagerAndTheHelpBoxFollowTheSelection)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    PickTool(ID_TOOL_SHAPE);
    Drag({100, 100}, {300, 200}, 4);
    CBriselObject* shape = item->m_Page.m_arrObjects.back();
    ASSERT_TRUE(Command(ID_VIEW_OBJECT_MANAGER));
    FlushIdle();
    wxTreeCtrl* tree = m_frame->GetObjectManager()->GetTree();
    ASSERT_TRUE(tree->IsShownOnScreen());

    // Selected on the canvas: its row is highlighted; cleared by a click on
    // an empty place of the page: the page's own row is.
    Mouse(wxEVT_LEFT_DOWN, {150, 150});
    Mouse(wxEVT_LEFT_UP, {150, 150});
    FlushIdle();
    ASSERT_EQ(View()->GetSelection(), std::vector<CBriselObject*>{shape});
    EXPECT_EQ(m_frame->GetObjectManager()->GetSelectedObject(), shape);
    Mouse(wxEVT_LEFT_DOWN, {600, 500});
    Mouse(wxEVT_LEFT_UP, {600, 500});
    FlushIdle();
    ASSERT_TRUE(View()->GetSelection().empty());
    EXPECT_EQ(m_frame->GetObjectManager()->GetSelectedObject(), nullptr);
    EXPECT_EQ(tree->GetSelection(), tree->GetRootItem());
    Shot("object-manager-cleared");

    // The help box tells of the row selected, and of nothing once the
    // selection changes.
    CPropertyInspector* inspector = m_frame->GetPropertyInspector();
    View()->Select(shape, false);
    FlushIdle();
    wxPGProperty* row = inspector->GetPropertiesPage()->GetPropertyByName("(ID)");
    ASSERT_NE(row, nullptr);
    // A click on the row's label, as the pointer gives it.
    wxPropertyGrid* grid = inspector->GetGrid();
    const wxRect cell = grid->GetPropertyRect(row, row);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent click(type);
        click.SetEventObject(grid);
        click.SetPosition(wxPoint(grid->GetMarginWidth() + 10, cell.y + cell.height / 2 - grid->GetViewStart().y));
        click.m_leftDown = type == wxEVT_LEFT_DOWN;
        grid->ProcessWindowEvent(click);
    }
    FlushIdle();
    ASSERT_EQ(grid->GetSelection(), row);
    EXPECT_EQ(inspector->GetHelpTitle(), row->GetLabel());
    View()->Select(nullptr, false);
    FlushIdle();
    EXPECT_EQ(inspector->GetHelpTitle(), wxString());
    EXPECT_EQ(inspector->GetHelpText(), wxString());
}

// At the window sizes of small screens the inspector's values show whole:
// every row of the page as a new site shows them, its title "Untitled Page"
// and its encoding among them, and a master page object's rows with the hint
// of its page row, as far as the labels keep a third of the inspector. The
// canvas keeps half of the window.
TEST_F(DesignerWindow, InspectorValuesShowWholeAtSmallScreenWidths)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    CPropertyInspector* inspector = m_frame->GetPropertyInspector();
    wxPropertyGrid* grid = inspector->GetGrid();
    enum EShown
    {
        Page,
        PageWithMasterFrame,
        MasterPageObject
    };
    struct Case
    {
        EShown shown;
        const char* name;
        // The rows the check must meet, by the value or hint they show.
        std::vector<wxString> values;
    };
    const Case cases[] = {
        {Page, "page", {"US/Western European (ISO-8859-1)", "Untitled Page"}},
        // The master frame's row, shown once the designer enables it.
        {PageWithMasterFrame, "page-master-frame", {"US/Western European (ISO-8859-1)", "Click the button to select a page"}},
        {MasterPageObject, "master", {"Click the button to select a page"}},
    };
    for (int width : {1024, 1366})
    {
        SCOPED_TRACE(width);
        ResizeWindow(width, 768);
        EXPECT_GE(Canvas()->GetSize().x * 2, m_frame->GetClientSize().x) << Canvas()->GetSize().x;
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            View()->Select(nullptr, false);
            FlushIdle();
            if (c.shown == PageWithMasterFrame)
            {
                ASSERT_TRUE(grid->ChangePropertyValue(PageRows::EnableMasterFrame, true));
            }
            if (c.shown == MasterPageObject)
            {
                PickTool(ID_TOOL_MASTER_PAGE);
                Drag({100, 100}, {300, 200}, 4);
                ASSERT_FALSE(item->m_Page.m_arrObjects.empty());
                View()->Select(item->m_Page.m_arrObjects.back(), false);
            }
            SettleLayout();
            const int room = grid->GetClientSize().x - grid->GetSplitterPosition();
            int values = 0;
            std::vector<wxString> met;
            wxPGProperty* last = nullptr; // the row the picture shows
            for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
            {
                wxPGProperty* p = *it;
                if (p->IsCategory() || p->GetChildCount())
                    continue;
                wxString value = p->GetDisplayedString();
                if (value.empty())
                    value = p->GetAttribute(wxPG_ATTR_HINT).GetString();
                if (value.empty())
                    continue;
                ++values;
                met.push_back(value);
                if (value == c.values.back())
                    last = p;
                // The value's text and the cell's margins; for a row with a
                // button, the button shown while the row is edited.
                const wxPGEditor* editor = p->GetEditorClass();
                const int button = editor && editor != wxPGEditor_TextCtrl && editor != wxPGEditor_Choice &&
                                           editor != wxPGEditor_CheckBox && editor != wxPGEditor_ComboBox
                                       ? grid->GetRowHeight()
                                       : 0;
                const int needed = grid->GetTextExtent(value).x + 8 + button;
                // At 1024 pixels the labels keep a third of the inspector,
                // where they still tell the rows apart: a longer value
                // than the rest holds is cut there, and shows whole in its
                // tooltip. A new page's title always shows whole.
                if (width > 1024 || value == "Untitled Page" ||
                    grid->GetSplitterPosition() * 3 + 3 < grid->GetClientSize().x)
                {
                    EXPECT_LE(needed, room) << p->GetLabel() << ": " << value;
                }
            }
            EXPECT_GT(values, c.shown == MasterPageObject ? 2 : 5);
            for (const wxString& value : c.values)
                EXPECT_NE(std::find(met.begin(), met.end(), value), met.end()) << value;
            if (last)
                grid->EnsureVisible(last);
            testutil::SaveScreenshot(m_frame, "inspectorvalues", wxString::Format("%s-rows-%d", c.name, width));
            if (c.shown == PageWithMasterFrame)
            {
                ASSERT_TRUE(grid->ChangePropertyValue(PageRows::EnableMasterFrame, false));
            }
            if (c.shown == MasterPageObject)
                Command(wxID_DELETE);
        }
    }
}

namespace
{
// The width of the right dock, where the inspector is, as the layout keeps it.
int RightDockWidth(wxAuiManager& aui)
{
    const wxString layout = aui.SavePerspective();
    const int at = layout.Find("dock_size(2,1,0)=");
    long size = -1;
    if (at != wxNOT_FOUND)
        layout.Mid(at).BeforeFirst('|').AfterFirst('=').ToLong(&size);
    return static_cast<int>(size);
}

// Counts window's paints. The count outlives the test: the windows paint
// until the frame closes.
std::shared_ptr<int> CountPaints(wxWindow* window)
{
    auto paints = std::make_shared<int>(0);
    window->Bind(wxEVT_PAINT, [paints](wxPaintEvent& event) {
        ++*paints;
        event.Skip();
    });
    return paints;
}
} // namespace

// The right dock follows the window's width until the designer sizes it;
// the width the designer gave it stays whatever the window does.
TEST_F(DesignerWindow, TheRightDockKeepsTheWidthTheUserGaveIt)
{
    ASSERT_NE(NewProject(), nullptr);
    wxAuiManager& aui = m_frame->GetAuiManager();
    const auto rightDock = [&] { return RightDockWidth(aui); };
    ResizeWindow(1024, 768);
    const int narrow = rightDock();
    ResizeWindow(1366, 768);
    const int wide = rightDock();
    EXPECT_GT(wide, narrow);
    EXPECT_GE(Canvas()->GetSize().x * 2, m_frame->GetClientSize().x) << Canvas()->GetSize().x;

    // The sash dragged: the dock's width is the user's.
    wxString layout = aui.SavePerspective();
    layout.Replace(wxString::Format("dock_size(2,1,0)=%d|", wide), "dock_size(2,1,0)=333|");
    aui.LoadPerspective(layout, true);
    FlushIdle();
    ASSERT_EQ(rightDock(), 333);
    for (int width : {1024, 1200, 1366})
    {
        ResizeWindow(width, 768);
        EXPECT_EQ(rightDock(), 333) << width;
    }
}

// A change of the panes (the right dock fitted to the inspector's rows, a
// side pane hidden or shown from the View menu) moves the canvas. The layout
// paints nothing while it runs; the window paints once, afterwards.
TEST_F(DesignerWindow, ChangedPanesLeaveThePaintingToTheWindowsNextPaint)
{
    ASSERT_NE(NewProject(), nullptr);
    ResizeWindow(1024, 768);
    wxAuiManager& aui = m_frame->GetAuiManager();
    const int narrow = RightDockWidth(aui);
    CMainFrameTestAccess::HoldRightDockFit(m_frame, true);
    ResizeWindow(1366, 768);
    CMainFrameTestAccess::HoldRightDockFit(m_frame, false);
    ASSERT_EQ(RightDockWidth(aui), narrow) << "the dock was fitted while held";

    wxWindow* inspector = m_frame->GetPropertyInspector()->GetGrid();
    const auto canvasPaints = CountPaints(Canvas()), inspectorPaints = CountPaints(inspector);
    const auto command = [this](int id) {
        return [this, id] {
            wxCommandEvent event(wxEVT_MENU, id);
            m_frame->GetEventHandler()->ProcessEvent(event);
        };
    };
    const struct
    {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"the right dock fitted", [this] { CMainFrameTestAccess::FitRightDock(m_frame); }},
        {"the toolbox hidden", command(ID_VIEW_TOOLBOX)},
        {"the toolbox shown", command(ID_VIEW_TOOLBOX)},
        {"the site manager hidden", command(ID_VIEW_SITE_MANAGER)},
        {"the site manager shown", command(ID_VIEW_SITE_MANAGER)},
    };
    const auto place = [](wxWindow* window) { return wxRect(window->GetScreenPosition(), window->GetSize()); };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        const wxRect canvasBefore = place(Canvas()), inspectorBefore = place(inspector);
        *canvasPaints = *inspectorPaints = 0;
        c.make();
        const bool canvasMoved = place(Canvas()) != canvasBefore, inspectorMoved = place(inspector) != inspectorBefore;
        EXPECT_TRUE(canvasMoved || inspectorMoved) << "the layout moved nothing";
        EXPECT_EQ(*canvasPaints, 0) << "the canvas was painted during the layout";
        EXPECT_EQ(*inspectorPaints, 0) << "the inspector was painted during the layout";
        m_frame->Update();
        if (canvasMoved)
        {
            EXPECT_GT(*canvasPaints, 0) << "the canvas in the window's next paint";
        }
        if (inspectorMoved)
        {
            EXPECT_GT(*inspectorPaints, 0) << "the inspector in the window's next paint";
        }
        FlushIdle();
    }
    EXPECT_GT(RightDockWidth(aui), narrow);
    Shot("panes-changed");
}

// A pane that the layout moves into a window of its own, and back beside
// the canvas, paints wherever it is: the window it left or joined while the
// layout ran holds none of its paints back.
TEST_F(DesignerWindow, APaneFloatedAndDockedAgainStillPaints)
{
    ASSERT_NE(NewProject(), nullptr);
    wxAuiManager& aui = m_frame->GetAuiManager();
    wxWindow* toolbox = m_frame->GetToolBox();
    const auto paints = CountPaints(toolbox);
    for (const bool floating : {true, false})
    {
        SCOPED_TRACE(floating ? "floating" : "docked");
        wxAuiPaneInfo& pane = aui.GetPane("ToolBox");
        ASSERT_TRUE(pane.IsOk());
        if (floating)
            pane.Float().FloatingPosition(40, 40).FloatingSize(220, 400);
        else
            pane.Dock();
        UpdatePanes(aui);
        EXPECT_EQ(wxGetTopLevelParent(toolbox) != m_frame, floating);
        EXPECT_FALSE(toolbox->IsFrozen());
        EXPECT_TRUE(WaitFor([&] { return toolbox->IsShownOnScreen(); }));
        *paints = 0;
        toolbox->Refresh();
        wxGetTopLevelParent(toolbox)->Update();
        EXPECT_TRUE(WaitFor([&] { return *paints > 0; })) << "the toolbox was not painted";
    }
}

// A picture selected after a text swaps the text-format toolbar for the
// picture toolbar, and back. The swap paints nothing while the selection
// changes; the window paints the canvas and the inspector once, afterwards.
TEST_F(DesignerWindow, SwappedToolbarsLeaveThePaintingToTheWindowsNextPaint)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    ASSERT_NE(item, nullptr);
    const auto add = [&](CBriselObject* object, const wxRect& rect) {
        object->m_rect = rect;
        doc->Add(item, object);
        object->m_pView = View();
        return object;
    };
    CBriselObject* text = add(new CWebText, wxRect(20, 20, 120, 40));
    CBriselObject* picture = add(new CWebImage, wxRect(200, 20, 64, 64));
    View()->SelectExactly(text);
    FlushIdle();
    wxAuiManager& aui = m_frame->GetAuiManager();
    ASSERT_TRUE(aui.GetPane("ToolbarFormat").IsShown());
    const auto canvasPaints = CountPaints(Canvas());
    const auto inspectorPaints = CountPaints(m_frame->GetPropertyInspector()->GetGrid());
    for (CBriselObject* selected : {picture, text})
    {
        SCOPED_TRACE(selected == picture ? "the picture" : "the text");
        *canvasPaints = *inspectorPaints = 0;
        View()->SelectExactly(selected);
        EXPECT_EQ(aui.GetPane("ToolbarImage").IsShown(), selected == picture);
        EXPECT_EQ(aui.GetPane("ToolbarFormat").IsShown(), selected == text);
        EXPECT_EQ(*canvasPaints, 0) << "the canvas was painted during the swap";
        EXPECT_EQ(*inspectorPaints, 0) << "the inspector was painted during the swap";
        m_frame->Update();
        EXPECT_GT(*canvasPaints, 0) << "the selection in the window's next paint";
        EXPECT_GT(*inspectorPaints, 0) << "the object's rows in the window's next paint";
        FlushIdle();
    }
    Shot("toolbars-swapped");
}

TEST_F(DesignerWindow, InspectorLabelsFitTheirColumnOrShowWholeInATooltip)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    CPropertyInspector* inspector = m_frame->GetPropertyInspector();
    EXPECT_TRUE(inspector->GetGrid()->HasFlag(wxPG_TOOLTIPS) ||
                (inspector->GetGrid()->GetWindowStyleFlag() & wxPG_TOOLTIPS));
    for (int tool : {ID_TOOL_SHAPE, ID_TOOL_TEXT, ID_TOOL_LAYER})
    {
        PickTool(tool);
        Drag({100, 100}, {300, 200}, 4);
        View()->Select(item->m_Page.m_arrObjects.back(), false);
        FlushIdle();
        wxPropertyGrid* grid = inspector->GetGrid();
        const int column = grid->GetSplitterPosition();
        int fitting = 0, rows = 0;
        for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
        {
            wxPGProperty* p = *it;
            if (p->IsCategory())
                continue;
            ++rows;
            // The label's room: the column less the margin and the row's indent.
            const int room = column - grid->GetMarginWidth() - static_cast<int>(p->GetDepth() - 1) * 10 - 4;
            if (grid->GetTextExtent(p->GetLabel()).x <= room)
                ++fitting;
        }
        // The common rows all fit (the column is as wide as the longest
        // label up to half of the inspector); the values keep the rest.
        EXPECT_GT(rows, 5);
        const int most = grid->GetClientSize().x / 2;
        EXPECT_LE(column, most + 1);
        // A label that does not fit is shown whole in its tooltip, and only
        // once the column is as wide as it may be: half of the inspector,
        // or less where the widest value needs the rest.
        int values = 0;
        for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
            if (!(*it)->GetChildCount())
                values = std::max(values, CPropertyInspector::ValueWidth(grid, *it));
        if (fitting < rows)
        {
            const int width = grid->GetClientSize().x;
            EXPECT_GE(column, std::min(most, std::max(width / 3, width - values)) - 1)
                << tool << ": " << fitting << " of " << rows << " fit";
        }
        Shot(wxString::Format("inspector-labels-%d", tool));
        Command(wxID_DELETE);
    }
}

TEST_F(DesignerWindow, ANarrowWindowKeepsHalfForTheCanvasAndTheToolbarOverflows)
{
    m_frame->Maximize(false);
    m_frame->SetSize(wxRect(0, 0, 1024, 700));
    FlushIdle();
    ASSERT_NE(NewProject(), nullptr);
    FlushIdle();
    WaitFor([&] { return m_frame->GetSize() == wxSize(1024, 700); }, 1000);
    Shot("window-1024x700");
    EXPECT_GE(Canvas()->GetSize().x * 2, m_frame->GetClientSize().x) << Canvas()->GetSize().x;
    // The main toolbar shows its chevron exactly when its tools do not all
    // fit (whether they do at 1024 depends on the desktop's font).
    wxAuiToolBar* toolbar = m_frame->GetMainToolBar();
    EXPECT_EQ(MainToolBarHidesTools(toolbar), toolbar->GetOverflowVisible());
    EXPECT_LE(toolbar->GetScreenRect().GetRight(), m_frame->GetScreenRect().GetRight());

    // The label column, the side docks' widths: kept for the next start.
    m_frame->GetPropertyInspector()->SetLabelWidth(123);
    wxAuiManager& aui = m_frame->GetAuiManager();
    wxString layout = aui.SavePerspective();
    const int at = layout.Find("dock_size(4,1,0)=");
    ASSERT_NE(at, wxNOT_FOUND) << layout;
    const wxString right = layout.Mid(at).BeforeFirst('|');
    layout.Replace(right, "dock_size(4,1,0)=301");
    aui.LoadPerspective(layout, true);
    FlushIdle();
    const int rightWidth = m_frame->GetPropertyInspector()->GetSize().x;
    for (wxDocument* open : m_manager->GetDocumentsVector())
        open->Modify(false);
    m_manager->CloseDocuments(true);
    CloseFrame();
    OpenFrame();
    FlushIdle();
    EXPECT_EQ(m_frame->GetPropertyInspector()->GetLabelWidth(), 123);
    EXPECT_NE(m_frame->GetAuiManager().SavePerspective().Find("dock_size(4,1,0)=301"), wxNOT_FOUND)
        << m_frame->GetAuiManager().SavePerspective();
    EXPECT_NEAR(m_frame->GetPropertyInspector()->GetSize().x, rightWidth, 2);
}

// The window at widths a designer's small screen or a half-screen gives it.
// The run takes the toolkit's critical warnings as fatal (G_DEBUG), so a
// window squeezed below what its toolbars' controls need ends it.
TEST_F(DesignerWindow, ANarrowWindowKeepsACanvasAndTheFormatToolbarOverflows)
{
    m_frame->Maximize(false);
    ASSERT_NE(NewProject(), nullptr);
    FlushIdle();
    wxAuiToolBar* format = m_frame->GetFormatToolBar();
    const std::vector<int>& formatTools = Commands::FormatToolBar();
    ASSERT_FALSE(formatTools.empty());
    struct Case
    {
        int width;
        bool formatHides;
    };
    for (const Case& c : {Case{800, true}, Case{600, true}})
    {
        SCOPED_TRACE(c.width);
        m_frame->SetSize(wxRect(0, 0, c.width, 560));
        const wxSize minimum = m_frame->GetMinSize();
        WaitFor([&] { return m_frame->GetSize().x == std::max(c.width, minimum.x); }, 1000);
        FlushIdle();
        WaitFor([&] { return format->GetOverflowVisible() == MainToolBarHidesTools(format); }, 1000);
        testutil::SaveScreenshot(m_frame, "narrowwindow", wxString::Format("window-%d", c.width));
        // The window keeps its minimum, which leaves a canvas to work on.
        EXPECT_GE(m_frame->GetSize().x, 800);
        EXPECT_GE(Canvas()->GetSize().x, 300) << m_frame->GetSize().x;
        EXPECT_GE(Canvas()->GetSize().y, 200) << m_frame->GetSize().y;
        // The format toolbar stays within the window and offers the tools it
        // hides behind its arrow, the last of them among them.
        EXPECT_LE(format->GetScreenRect().GetRight(), m_frame->GetScreenRect().GetRight());
        EXPECT_EQ(MainToolBarHidesTools(format), c.formatHides);
        EXPECT_EQ(format->GetOverflowVisible(), c.formatHides);
        std::unique_ptr<wxMenu> menu(CreateMainToolBarOverflowMenu(format));
        int last = 0;
        for (int id : formatTools)
            if (id > 0)
                last = id;
        EXPECT_NE(menu->FindItem(last), nullptr);
        EXPECT_FALSE(GetMainToolBarOverflowArrow(format).IsEmpty());
    }
    // Wide again, every tool shows and the arrow goes.
    m_frame->SetSize(wxRect(0, 0, 1366, 740));
    WaitFor([&] { return m_frame->GetSize().x == 1366; }, 1000);
    FlushIdle();
    WaitFor([&] { return !format->GetOverflowVisible(); }, 1000);
    EXPECT_FALSE(format->GetOverflowVisible());
    testutil::SaveScreenshot(m_frame, "narrowwindow", "window-1366");
}

// A browser added to the preview list shows its name and command whole.
TEST_F(DesignerWindow, TheBrowserListShowsAnAddedBrowserWhole)
{
    bool shown = false;
    m_answer = [&](wxDialog& dialog) {
        if (auto* add = wxDynamicCast(&dialog, CAddBrowserDlg))
        {
            add->m_strName = "Chromium";
            add->m_strCommand = "/usr/bin/chromium --incognito";
            return static_cast<int>(wxID_OK);
        }
        auto* list = wxDynamicCast(&dialog, CEditBrowserListDlg);
        if (!list)
            return static_cast<int>(wxID_CANCEL);
        wxCommandEvent click;
        list->OnAddClick(click);
        list->Show();
        FlushIdle();
        wxListCtrl* rows = list->m_pList;
        EXPECT_EQ(rows->GetItemCount(), 1);
        for (int column = 0; column < 2; ++column)
            EXPECT_GE(rows->GetColumnWidth(column), rows->GetTextExtent(rows->GetItemText(0, column)).x + 8)
                << rows->GetItemText(0, column);
        testutil::SaveScreenshot(list, "browserlist", "added-browser");
        shown = true;
        list->Hide();
        return static_cast<int>(wxID_CANCEL);
    };
    Command(ID_PREVIEW_EDIT_BROWSERS);
    m_answer = nullptr;
    EXPECT_TRUE(shown);
}

// An object narrower than its placeholder text ("Please select a page",
// "Please select an image", "Please select one or more images") wraps the
// text within its box instead of cutting both ends off.
TEST_F(DesignerWindow, EmptyObjectsWrapTheirPlaceholderTexts)
{
    ASSERT_NE(NewProject(), nullptr);
    const std::pair<const char*, std::function<CBriselObject*(const wxRect&)>> kinds[] = {
        {"masterpage", [](const wxRect& r) { return new CWebEmbeddedPage(r); }},
        {"image", [](const wxRect& r) { return new CWebImage(r); }},
        {"rollover", [](const wxRect& r) { return new CWebRollOver(r); }},
        {"gallery", [](const wxRect& r) { return new CWebPhotoGallery(r); }},
        {"slideshow", [](const wxRect& r) { return new CWebSlideShow(r); }},
    };
    for (const auto& [kind, make] : kinds)
        for (int width : {80, 300})
        {
            SCOPED_TRACE(wxString::Format("%s %d", kind, width));
            std::unique_ptr<CBriselObject> object(make(wxRect(10, 10, width, 90)));
            object->m_pDoc = View()->GetBriselDoc();
            object->m_pPageItem = m_frame->GetPageItem();
            object->m_pView = View();
            wxBitmap bitmap(width + 20, 110);
            {
                wxMemoryDC dc(bitmap);
                dc.SetBackground(*wxWHITE_BRUSH);
                dc.Clear();
                object->Draw(&dc);
            }
            const wxImage image = bitmap.ConvertToImage();
            const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/placeholders";
            wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            image.SaveFile(folder + wxString::Format("/%s-%d.png", kind, width), wxBITMAP_TYPE_PNG);
            // Dark pixels: the text. None touches the box's inner edges, and
            // the text is there.
            int dark = 0;
            for (int y = 12; y < 98; ++y)
                for (int x = 12; x < width + 8; ++x)
                {
                    const bool ink = image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128;
                    dark += ink;
                    if (ink && (x < 13 || x > width + 6))
                    {
                        ADD_FAILURE() << "text at the box's edge, " << x << "," << y;
                        y = 98;
                        break;
                    }
                }
            EXPECT_GT(dark, 20);
        }
}

TEST_F(DesignerWindow, SmallThingsAboutTheWindow)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);

    // The page's edge is drawn where the page ends.
    {
        View()->Select(nullptr, false);
        m_frame->GetPageItem()->m_Page.m_sizePage = wxSize(500, 400);
        m_frame->GetPageItem()->m_Page.m_bAutoPageSize = false;
        View()->SetPageSize(wxSize(500, 400), true);
        Canvas()->Refresh();
        FlushIdle();
        const wxSize size = m_frame->GetPageItem()->m_Page.m_sizePage;
        Canvas()->Update();
        wxYield();
        wxBitmap shot(Canvas()->GetClientSize());
        {
            wxMemoryDC memory(shot);
            wxClientDC screen(Canvas());
            memory.Blit(0, 0, shot.GetWidth(), shot.GetHeight(), &screen, 0, 0);
        }
        const wxImage image = shot.ConvertToImage();
        const wxPoint edge = Win(wxPoint(size.x, 20));
        ASSERT_LT(edge.x, image.GetWidth());
        int dark = 0;
        for (int y = Win({0, 10}).y; y < Win({0, 60}).y; ++y)
            for (int x = edge.x - 1; x <= edge.x + 1; ++x)
                if (image.GetRed(x, y) < 200)
                    ++dark;
        EXPECT_GT(dark, 10) << "a line along the page's right edge";
        Shot("page-edge");
    }

    // Shift and the wheel scroll sideways.
    {
        m_frame->GetPageItem()->m_Page.m_sizePage = wxSize(3000, 3000);
        View()->SetPageSize(wxSize(3000, 3000), true);
        FlushIdle();
        const int before = Canvas()->GetViewStart().x;
        for (int i = 0; i < 3; ++i)
        {
            wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
            wheel.SetEventObject(Canvas());
            wheel.SetPosition(wxPoint(200, 200));
            wheel.m_wheelRotation = -120;
            wheel.m_wheelDelta = 120;
            wheel.m_linesPerAction = 3;
            wheel.m_shiftDown = true;
            Canvas()->ProcessWindowEvent(wheel);
        }
        FlushIdle();
        EXPECT_GT(Canvas()->GetViewStart().x, before);
        EXPECT_EQ(Canvas()->GetViewStart().y, 0);
    }

    // Ctrl+Z while typing takes back the last word, not its last letter.
    {
        PickTool(ID_TOOL_TEXT);
        Drag({40, 40}, {340, 120}, 4);
        auto* text = wxDynamicCast(m_frame->GetPageItem()->m_Page.m_arrObjects.back(), CWebText);
        ASSERT_NE(text, nullptr);
        View()->Select(text, false);
        Mouse(wxEVT_LEFT_DCLICK, {190, 80});
        FlushIdle();
        CHtmlRichTextCtrl* editor = Canvas()->GetShownTextEditor();
        ASSERT_NE(editor, nullptr);
        editor->SetFocus();
        editor->SelectAll();
        editor->DeleteSelection();
        FlushIdle();
        wxUIActionSimulator keys;
        keys.Text("Open daily");
        ASSERT_TRUE(WaitFor([&] { return editor->GetValue() == "Open daily"; })) << editor->GetValue();
        keys.Char('Z', wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return editor->GetValue() != "Open daily"; })) << editor->GetValue();
        EXPECT_EQ(editor->GetValue(), "Open") << "one undo takes the word back";
        keys.Char(WXK_ESCAPE);
        WaitFor([&] { return Canvas()->GetShownTextEditor() == nullptr; });
    }

    // View > Refresh is carried out while a page is shown.
    {
        wxUpdateUIEvent state = UpdateUi(ID_VIEW_REFRESH);
        EXPECT_TRUE(state.GetEnabled());
        EXPECT_TRUE(Command(ID_VIEW_REFRESH));
    }

    // The about box is wide enough for its title and names the address
    // every published page names in its generator tag.
    {
        int width = 0, titleWidth = 0;
        wxString site;
        m_answer = [&](wxDialog& dialog) {
            width = dialog.GetSize().x;
            titleWidth = dialog.GetTextExtent(dialog.GetTitle()).x;
            return static_cast<int>(wxID_OK);
        };
        ASSERT_TRUE(Command(wxID_ABOUT));
        m_answer = nullptr;
        EXPECT_GE(width, 300);
        EXPECT_GE(width, titleWidth + 100);
        EXPECT_TRUE(m_frame->GetPageItem()->m_Page.m_strGenerator.EndsWith(
            wxString(CHelpCommands::WebSiteAddress).BeforeLast('/')))
            << m_frame->GetPageItem()->m_Page.m_strGenerator << " / " << CHelpCommands::WebSiteAddress;
    }

    // The recent projects show their folders, those added later as those
    // read at the start.
    {
        if (!m_manager->GetFileHistory())
            m_manager->Initialize();
        wxFileHistory* history = m_manager->GetFileHistory();
        ASSERT_NE(history, nullptr);
        history->RemoveMenu(m_frame->GetMenuBar()->GetMenu(0));
        while (history->GetCount())
            history->RemoveFileFromHistory(0);
        history->AddFileToHistory(m_home.File("first/site.brs"));
        wxFileConfig config(wxEmptyString, wxEmptyString, m_home.File("history.conf"));
        history->Save(config);
        while (history->GetCount())
            history->RemoveFileFromHistory(0);
        // A restart: the menu bar is built again, the list read back.
        history->Load(config);
        for (wxDocument* open : m_manager->GetDocumentsVector())
            open->Modify(false);
        m_manager->CloseDocuments(true);
        CloseFrame();
        OpenFrame();
        history->AddFileToHistory(m_home.File("second/other.brs"));
        wxMenu* file = m_frame->GetMenuBar()->GetMenu(0);
        std::vector<wxString> labels;
        for (wxMenuItem* entry : file->GetMenuItems())
            if (entry->GetId() >= wxID_FILE1 && entry->GetId() <= wxID_FILE9)
                labels.push_back(entry->GetItemLabelText());
        history->RemoveMenu(file);
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_TRUE(labels[0].Contains("second")) << labels[0];
        EXPECT_TRUE(labels[1].Contains("first")) << labels[1];
    }
}

// Without a site, the commands that act on one are greyed: in the File menu
// and on the site manager's toolbar; with one, they are offered.
TEST_F(DesignerWindow, CommandsForASiteAreGreyedWithoutOne)
{
    for (wxDocument* doc : m_manager->GetDocumentsVector())
        doc->Modify(false);
    m_manager->CloseDocuments(true);
    FlushIdle();
    ASSERT_EQ(m_frame->GetDocument(), nullptr);
    CSiteManagerDlg* siteManager = CSiteManagerDlg::Of(m_frame);
    ASSERT_NE(siteManager, nullptr);
    struct Row
    {
        int id;
        bool onSiteManager;
        const char* name;
    };
    const Row rows[] = {
        {ID_FILE_SAVE_AS_TEMPLATE, false, "Save As Template"},
        {ID_FILE_PUBLISH, false, "Publish"},
        {ID_PAGE_ADD, true, "New Page"},
        {ID_PAGE_FROM_TEMPLATE, true, "New Page from Template"},
        {ID_FOLDER_ADD, true, "New Folder"},
        {ID_FILE_ADD, true, "Insert External File"},
    };
    const auto enabled = [&](const Row& row) {
        wxUpdateUIEvent event(row.id);
        wxWindow* window = row.onSiteManager ? static_cast<wxWindow*>(siteManager) : m_frame;
        event.SetEventObject(window);
        window->ProcessWindowEvent(event);
        return !event.GetSetEnabled() || event.GetEnabled();
    };
    for (const Row& row : rows)
        EXPECT_FALSE(enabled(row)) << row.name << " without a site";

    ASSERT_NE(NewProject(), nullptr);
    // The site's root folder chosen, as a new site shows it.
    wxTreeCtrl* tree = m_frame->GetSiteTree();
    tree->SelectItem(tree->GetRootItem());
    FlushIdle();
    for (const Row& row : rows)
        EXPECT_TRUE(enabled(row)) << row.name << " with a site";
}

// Publishing changes nothing the user made: the location and scope chosen
// the first time are the project's (to be saved with it); after that, a
// saved site stays saved and closing it asks nothing.
TEST_F(PublishingWindow, PublishingLeavesASavedSiteUnmodified)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    PickTool(ID_TOOL_SHAPE);
    Drag({40, 40}, {140, 100}, 4);
    const wxString project = m_home.File("site.brs");
    const auto save = [&] {
        ASSERT_TRUE(doc->OnSaveDocument(project));
        doc->SetFilename(project, true);
        doc->SetDocumentSaved(true);
        ASSERT_FALSE(doc->IsModified());
    };
    save();
    ASSERT_TRUE(doc->m_strPublishLocation.empty());
    wxString log = PublishToFolder(m_home.File("published"), false);
    EXPECT_TRUE(wxFileExists(m_home.File("published/index.html"))) << log;
    EXPECT_EQ(doc->m_strPublishLocation, "Folder");
    EXPECT_TRUE(doc->IsModified()) << "the chosen location is kept with the project";
    save();
    for (int run = 0; run < 2; ++run)
    {
        log = PublishToFolder(m_home.File("published"), false);
        EXPECT_TRUE(wxFileExists(m_home.File("published/index.html"))) << log;
        EXPECT_FALSE(doc->IsModified()) << "after publish " << run + 1;
    }
}

// Every address of an example domain that the published site would mail to
// is told in the publish log, once for each object that names it: a form's
// processor recipients, a form's mailto: action, a blog's comment address,
// a sign-up's administrator. Real addresses are not.
TEST_F(PublishingWindow, EveryExampleAddressIsWarnedOncePerObject)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    auto* processor = new CWebForm;
    processor->m_bFormProcessor = true;
    processor->m_strAction = CWebForm::ProcessorAction;
    processor->m_strMailTo = "yourname@example.com, second@example.com";
    processor->m_rect = wxRect(10, 10, 300, 200);
    auto* contact = new CWebForm;
    contact->m_strAction = "mailto:you@example.com?subject=Hello";
    contact->m_rect = wxRect(10, 220, 300, 200);
    auto* real = new CWebForm;
    real->m_strAction = "mailto:owner@brisel.de";
    real->m_rect = wxRect(10, 430, 300, 200);
    auto* blog = new CWebBlog;
    blog->m_strCommentsEmail = "comments@example.org";
    blog->m_strCommentsText = "Comments";
    blog->m_rect = wxRect(330, 10, 400, 300);
    auto* signup = new CZizUvudizaSignup;
    signup->m_strAdminEmail = "admin@site.test";
    signup->m_rect = wxRect(330, 330, 300, 300);
    doc->AddObjects(item, {processor, contact, real, blog, signup});
    // The IDs the log names them by.
    processor->m_strID = "Processed";
    contact->m_strID = "Contact";
    real->m_strID = "Real";
    blog->m_strID = "Blog1";
    signup->m_strID = "Signup1";
    FlushIdle();

    const wxString log = PublishToFolder(m_home.File("published"));
    struct Row
    {
        const char* object;
        const char* address;
    };
    for (const Row& row : {Row{"Processed", "yourname@example.com"}, Row{"Processed", "second@example.com"},
                           Row{"Contact", "you@example.com"}, Row{"Blog1", "comments@example.org"},
                           Row{"Signup1", "admin@site.test"}})
    {
        EXPECT_NE(log.Find(wxString::Format("'%s' sends mail to the example address", row.object)), wxNOT_FOUND)
            << row.object << "\n" << log;
        EXPECT_NE(log.Find(row.address), wxNOT_FOUND) << row.address;
    }
    for (const char* object : {"Processed", "Contact", "Blog1", "Signup1"})
    {
        const wxString told = wxString::Format("'%s' sends mail to the example address", object);
        EXPECT_EQ(log.Find(told), log.rfind(told)) << object << " is told once\n" << log;
    }
    EXPECT_EQ(log.Find("owner@brisel.de"), wxNOT_FOUND) << log;
}

// The format toolbar of another site shows what a new window shows, not the
// font and size the last site's text was edited with.
TEST_F(DesignerWindow, AnotherSiteStartsWithTheFormatToolbarOfANewWindow)
{
    ASSERT_NE(NewProject(), nullptr);
    wxChoice* font = m_frame->GetFontChoice();
    wxChoice* size = m_frame->GetSizeChoice();
    ASSERT_TRUE(font && size);
    const int firstFont = font->GetSelection();
    const int firstSize = size->GetSelection();
    ASSERT_GT(font->GetCount(), 2u);
    font->SetSelection(2);
    size->SetSelection(firstSize + 3);
    for (wxDocument* doc : m_manager->GetDocumentsVector())
        doc->Modify(false);
    ASSERT_NE(NewProject(), nullptr);
    EXPECT_EQ(font->GetSelection(), firstFont);
    EXPECT_EQ(size->GetSelection(), firstSize);
}
