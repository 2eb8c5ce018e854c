// A slide menu and a panel menu as a new user makes them in the real main
// window: each tool dragged out on the canvas, folders and links added,
// edited, moved and removed in the tree and header dialogs through the
// canvas's properties command and the Items row, panel entries edited in
// the navigation items dialog, rows changed, in English and in German. Each
// step is one undo step and marks the project modified; Cancel changes
// nothing. Screenshots go to build/artifacts/slide-panel-menus/.
#include "tests/walks/KindInWindowSite.h"

#include "app/BriselApp.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "frame/PropertyInspector.h"
#include "objects/menu/WebPanelMenu.h"
#include "objects/menu/WebSlideMenu.h"
#include "objects/menu/ui/MenuBarAddItemDlg.h"
#include "objects/menu/ui/NavigationBarItemsDlg.h"
#include "objects/menu/ui/SlideMenuAddHeaderDlg.h"
#include "objects/menu/ui/SlideMenuItemsDlg.h"

#include <wx/propgrid/propgrid.h>
#include <wx/treectrl.h>

namespace
{
// Turns the item tree into one line of text, so a single comparison covers names, order and
// nesting. A folder is known by its special URL, and its children follow in brackets by recursion.
// An item "A" and a folder "B" holding "C" give "A,B(C)"; an empty folder gives "B()".
wxString Shape(const CArrayMenuBarItem& items)
{
    wxString text;
    for (size_t i = 0; i < items.GetCount(); ++i)
    {
        if (i)
            text += ",";
        text += items[i].m_strText;
        if (items[i].m_strURL == CWebSlideMenu::FolderURL)
            text += "(" + Shape(items[i].m_arrChildren) + ")";
    }
    return text;
}
} // namespace

// Both tests run in the real window through the shared base class; this one only gathers their
// pictures in one folder.
class SlideAndPanelMenuInTheWindow : public KindInTheWindow
{
protected:
    void Shot(const wxString& name) { Shoot("slide-panel-menus", name); }
};

TEST_F(SlideAndPanelMenuInTheWindow, SlideMenuInsertedItsTreeEditedAndEveryKindOfRowChanged)
{
    // Declared first and so destroyed last, after the guard further down has put the language
    // back. It also runs when a failed assertion leaves the test early.
    CCloseProject close{m_manager};
    EXPECT_TRUE(m_frame->GetToolBox()->IsToolEnabled(CWebSlideMenu::ToolId));
    // Counting starts before the tool is used, so the insertion itself must show up as exactly one
    // step.
    StartCounting();
    const size_t count = m_item->m_Page.m_arrObjects.size();
    ASSERT_TRUE(Command(CWebSlideMenu::ToolId));
    // The command only picks the tool; the drag on the canvas creates the object, which is added
    // at the end of the page's list.
    Drag(wxPoint(40, 60), wxPoint(200, 80));
    ASSERT_EQ(m_item->m_Page.m_arrObjects.size(), count + 1);
    CWebSlideMenu* menu = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebSlideMenu);
    ASSERT_NE(menu, nullptr);
    // The drag is just 20 high, so the menu has to grow beyond the drawn rectangle to fit its
    // content.
    EXPECT_GE(menu->m_rect.height, menu->GetContentHeight()) << "as tall as its opened folders";
    EXPECT_EQ(Steps(), 1u);
    EXPECT_EQ(m_frame->GetInspectorObject(), menu);
    Shot("slide-menu-inserted");
    size_t steps = Steps();
    // The insertion has marked the project as modified. The flag is cleared so that the next edit
    // has to set it again.
    m_project->Modify(false);

    // The properties command: a header added, an item added to it, the first
    // folder's first item removed, the new header moved up.
    m_view->Select(menu, false);
    FlushIdle();
    // Called for each dialog that opens. The buttons pressed in the tree dialog open further
    // dialogs, which come back to this same function while the outer call is still running, so it
    // tells them apart by type. An unexpected dialog is cancelled.
    m_answer = [](wxDialog& dialog) {
        if (auto* tree = dynamic_cast<CSlideMenuItemsDlg*>(&dialog))
        {
            EXPECT_EQ(tree->GetTitle(), _("Slide Menu Items"));
            PressButton(*tree, CSlideMenuItemsDlg::AddHeaderId);
            PressButton(*tree, CSlideMenuItemsDlg::AddItemId);
            PressButton(*tree, CSlideMenuItemsDlg::MoveUpId);
            wxTreeItemIdValue cookie;
            // The root itself is no folder: its first child is the first folder, and that one's
            // first child is the item to remove. The remove button works on the selection, so
            // selecting comes first.
            const wxTreeItemId first = tree->m_treeCtrl->GetFirstChild(tree->m_rootId, cookie);
            tree->m_treeCtrl->SelectItem(tree->m_treeCtrl->GetFirstChild(first, cookie));
            PressButton(*tree, CSlideMenuItemsDlg::RemoveId);
            return static_cast<int>(wxID_OK);
        }
        if (auto* header = dynamic_cast<CSlideMenuAddHeaderDlg*>(&dialog))
        {
            // The values go straight into the dialog's fields instead of being typed into its
            // controls.
            header->m_text = "Products";
            header->m_initialState = 1;
            return static_cast<int>(wxID_OK);
        }
        if (auto* item = dynamic_cast<CMenuBarAddItemDlg*>(&dialog))
        {
            item->m_strItemText = "Shoes";
            return static_cast<int>(wxID_OK);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    ASSERT_TRUE(Command(ID_PROPERTIES));
    FlushIdle();
    // Item 1 is gone from the first folder, and the new header stands last with its own item
    // inside.
    EXPECT_EQ(Shape(menu->m_items), "Folder 1(Item 2),Folder 2(Item 3,Item 4),Products(Shoes)");
    ExpectOneStep("the tree edited through the properties command", steps);
    EXPECT_GE(menu->m_rect.height, menu->GetContentHeight());

    // The Items row: the header edited; Cancel in either way changes nothing.
    m_answer = [](wxDialog& dialog) {
        if (auto* tree = dynamic_cast<CSlideMenuItemsDlg*>(&dialog))
        {
            wxTreeItemIdValue cookie;
            tree->m_treeCtrl->SelectItem(tree->m_treeCtrl->GetFirstChild(tree->m_rootId, cookie));
            PressButton(*tree, CSlideMenuItemsDlg::EditId);
            return static_cast<int>(wxID_OK);
        }
        if (auto* header = dynamic_cast<CSlideMenuAddHeaderDlg*>(&dialog))
        {
            // The dialog must open with the folder's present state, which is 1 for the default
            // folder, before the test changes it to 0.
            EXPECT_EQ(header->m_initialState, 1);
            header->m_text = "First";
            header->m_initialState = 0;
            return static_cast<int>(wxID_OK);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    ClickRowButton("Items");
    EXPECT_EQ(menu->m_items[0].m_strText, "First");
    // A folder has no link target, so its initial state is kept in that field, as text.
    EXPECT_EQ(menu->m_items[0].m_strTarget, "0");
    ExpectOneStep("the header edited through the Items row", steps);
    // The folder really is removed inside the dialog before Cancel is returned. The menu stays
    // whole only if the dialog works on a copy of the items.
    m_answer = [](wxDialog& dialog) {
        if (auto* tree = dynamic_cast<CSlideMenuItemsDlg*>(&dialog))
        {
            wxTreeItemIdValue cookie;
            tree->m_treeCtrl->SelectItem(tree->m_treeCtrl->GetFirstChild(tree->m_rootId, cookie));
            PressButton(*tree, CSlideMenuItemsDlg::RemoveId);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    ClickRowButton("Items");
    // The same answer serves the second way into the dialog, so both ways are cancelled before
    // anything is compared.
    ASSERT_TRUE(Command(ID_PROPERTIES));
    FlushIdle();
    EXPECT_EQ(menu->m_items.GetCount(), 3u);
    // The baseline already includes the two edits above, so any step added by a cancelled dialog
    // would make the numbers differ.
    EXPECT_EQ(Steps(), steps);
    EXPECT_FALSE(m_project->IsModified());

    // Every kind of row: choice, number, flag, colour, style groups, spacing.
    const int height = menu->m_rect.height;
    wxPGProperty* size = Row("Font Size");
    ASSERT_NE(size, nullptr);
    // A choice row holds the index of the choice, not the size itself, so the index of "24" is
    // looked up first. The field must then hold 24.
    EditRow("Font Size", wxVariant(static_cast<long>(size->GetChoices().Index("24"))));
    EXPECT_EQ(menu->m_menuFontSize, 24);
    EXPECT_GT(menu->m_rect.height, height) << "the height follows the bigger font";
    ExpectOneStep("font size", steps);
    EditRow("Animation", wxVariant(1L));
    EXPECT_EQ(menu->m_animation, 1);
    ExpectOneStep("animation", steps);
    EditRow("Single Expand", wxVariant(true));
    EXPECT_TRUE(menu->m_singleExpand);
    ExpectOneStep("single expand", steps);
    EditRow("Border Width", wxVariant(4L));
    EXPECT_EQ(menu->m_menuBorderWidth, 4);
    ExpectOneStep("border width", steps);
    wxVariant colour;
    colour << wxColour(200, 10, 10);
    EditRow("Item Hover Background Color", colour);
    EXPECT_EQ(menu->m_itemHoverBkColor, wxColour(200, 10, 10));
    ExpectOneStep("item hover background", steps);
    EditRow("Header Hover Bold", wxVariant(true));
    EXPECT_TRUE(menu->m_headerHoverBold);
    // Bold for the hover state is separate from bold for the normal state; setting one must leave
    // the other alone.
    EXPECT_FALSE(menu->m_headerBold);
    ExpectOneStep("header hover bold", steps);
    EditRow("Item Margin.top", wxVariant(6L));
    EXPECT_EQ(menu->m_itemMarginTop, 6);
    // Items and headers have margins of their own, reached through rows that differ only in the
    // first word of their names.
    EXPECT_EQ(menu->m_headerMarginTop, 0);
    ExpectOneStep("item margin", steps);
    EditRow("Use jQuery UI Theme", wxVariant(true));
    EXPECT_TRUE(menu->m_useTheme);
    ExpectOneStep("theme switch", steps);
    Shot("slide-menu-edited");

    // Undo takes the last step back.
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    // The pointer is fetched again, so the checks read the object that is on the page now, not the
    // one held from before the undo.
    menu = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebSlideMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->m_useTheme);
    // Only the theme switch is taken back. The margin of 6 came one step earlier and has to
    // survive.
    EXPECT_EQ(menu->m_itemMarginTop, 6);

    // In German the rows carry German labels and edit the menu as before.
    struct CEnglishAtTheEnd
    {
        // A destructor does the resetting, so it happens even if an assertion below ends the test
        // early. The language is a setting of the whole application and would otherwise stay
        // German for the tests that follow.
        ~CEnglishAtTheEnd()
        {
            GetAppSettings().m_strLanguage = "English";
            CBriselApp::LoadLanguage();
        }
    } english;
    GetAppSettings().m_strLanguage = "German";
    CBriselApp::LoadLanguage();
    // The same menu is selected again, so the inspector is told to forget it first; its rows are
    // then built anew with German labels.
    m_frame->GetPropertyInspector()->ForgetShownObject();
    m_view->Select(menu, false);
    FlushIdle();
    ASSERT_NE(Row("Header Style"), nullptr);
    // Rows are still found by their English names; only the label is translated. The text goes
    // through FromUTF8 because it holds an umlaut, which a plain literal might lose in another
    // locale.
    EXPECT_EQ(Row("Header Style")->GetLabel(), wxString::FromUTF8("Stil der Überschriften"));
    EXPECT_EQ(Row("Single Expand")->GetLabel(), "Nur einen Ordner aufklappen");
    EditRow("Item Padding.left", wxVariant(9L));
    // Read from the object the inspector holds, which is the one the row edits.
    EXPECT_EQ(wxDynamicCast(m_frame->GetInspectorObject(), CWebSlideMenu)->m_itemPaddingLeft, 9);
    Shot("slide-menu-rows-German");
}

// Follows the same path as the slide menu test, but this menu's entries are a flat list, edited in
// the navigation items dialog.
TEST_F(SlideAndPanelMenuInTheWindow, PanelMenuInsertedItsEntriesEditedAndItsRowsChanged)
{
    CCloseProject close{m_manager};
    EXPECT_TRUE(m_frame->GetToolBox()->IsToolEnabled(CWebPanelMenu::ToolId));
    StartCounting();
    const size_t count = m_item->m_Page.m_arrObjects.size();
    ASSERT_TRUE(Command(CWebPanelMenu::ToolId));
    Drag(wxPoint(300, 60), wxPoint(440, 100));
    ASSERT_EQ(m_item->m_Page.m_arrObjects.size(), count + 1);
    CWebPanelMenu* menu = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebPanelMenu);
    ASSERT_NE(menu, nullptr);
    // The drag runs from 300 to 440 and from 60 to 100, which gives 140 x 40. This menu does not
    // fit itself to its content.
    EXPECT_EQ(menu->m_rect.GetSize(), wxSize(140, 40)) << "the dragged rectangle, kept as it is";
    EXPECT_EQ(Steps(), 1u);
    Shot("panel-menu-inserted");
    size_t steps = Steps();
    m_project->Modify(false);

    // The properties command opens the navigation items on the entries.
    m_view->Select(menu, false);
    FlushIdle();
    // Only the navigation items dialog is answered with OK; any other one is cancelled, and the
    // entry checks below would then fail.
    m_answer = [](wxDialog& dialog) {
        if (auto* list = dynamic_cast<CNavigationBarItemsDlg*>(&dialog))
        {
            EXPECT_EQ(list->m_arrItems.GetCount(), 5u);
            list->m_arrItems.RemoveAt(4);
            list->m_arrItems.Add("Contact|mailto:me@example.com||");
            // The array was changed behind the dialog's back, so its setup is run again by hand
            // before OK is returned.
            list->OnInitDialog();
            return static_cast<int>(wxID_OK);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    ASSERT_TRUE(Command(ID_PROPERTIES));
    FlushIdle();
    ASSERT_EQ(menu->m_arrItems.GetCount(), 5u);
    // One entry was removed and one added, so the count of 5 proves little; the text of the last
    // entry shows the change. Only its start is compared, which leaves the trailing fields open.
    EXPECT_TRUE(menu->m_arrItems[4].StartsWith("Contact|mailto:me@example.com"));
    ExpectOneStep("entries edited", steps);

    // Rows: the panel's side and the object's position stay two rows.
    const wxPoint at = menu->m_rect.GetPosition();
    EditRow("Panel Position", wxVariant(1L));
    EXPECT_EQ(menu->m_panelPosition, 1);
    // The panel's side must not end up in the object's own position, although both rows carry the
    // same label.
    EXPECT_EQ(menu->m_rect.GetPosition(), at);
    ExpectOneStep("panel side", steps);
    EditRow("Background Mode", wxVariant(0L));
    EXPECT_EQ(menu->m_nFillType, 0);
    // Mode 0 is a plain fill, so the gradient rows have to disappear from the live inspector too,
    // not only from a grid built by hand.
    EXPECT_FALSE(Row("Gradient Color")->IsVisible());
    ExpectOneStep("background mode", steps);
    EditRow("Button Text", wxVariant(wxString("Menu")));
    EXPECT_EQ(menu->m_buttonText, "Menu");
    ExpectOneStep("button text", steps);
    EditRow("Panel Width", wxVariant(wxString("40%")));
    EXPECT_EQ(menu->m_panelWidth, "40%");
    ExpectOneStep("panel width", steps);
    EditRow("Easing", wxVariant(4L));
    EXPECT_EQ(menu->m_easing, 4);
    ExpectOneStep("easing", steps);
    EditRow("Padding.top", wxVariant(3L));
    // As in the grid test, the padding row reaches the space around the link text.
    EXPECT_EQ(menu->m_linkPaddingTop, 3);
    ExpectOneStep("link padding", steps);
    Shot("panel-menu-edited");

    // In German.
    struct CEnglishAtTheEnd
    {
        // Restores the language on every way out of the test, including a failed assertion.
        ~CEnglishAtTheEnd()
        {
            GetAppSettings().m_strLanguage = "English";
            CBriselApp::LoadLanguage();
        }
    } english;
    GetAppSettings().m_strLanguage = "German";
    CBriselApp::LoadLanguage();
    // Without this, selecting the menu that is already shown could leave the English rows in
    // place.
    m_frame->GetPropertyInspector()->ForgetShownObject();
    m_view->Select(menu, false);
    FlushIdle();
    ASSERT_NE(Row("Panel Width"), nullptr);
    EXPECT_EQ(Row("Panel Width")->GetLabel(), "Panelbreite");
    // The flag is true by default, so setting it to false shows that a row still reaches its field
    // under German labels.
    EditRow("Dismissible", wxVariant(false));
    EXPECT_FALSE(wxDynamicCast(m_frame->GetInspectorObject(), CWebPanelMenu)->m_dismissible);
    Shot("panel-menu-rows-German");
}
