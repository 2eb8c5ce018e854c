// A menu bar and a jQuery menu as a new user makes them in the real main
// window: each tool dragged out on the canvas, an item added through the
// properties command, the Items row confirmed without a change, rows
// edited, a theme chosen (the style categories hide) and "User Defined"
// chosen again (they show). Each change is one undo step; an unchanged OK
// and Cancel are none. Screenshots in build/artifacts/menu-bar/.
#include "tests/walks/KindInWindowSite.h"

#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "frame/PropertyInspector.h"
#include "objects/menu/WebMenuBar.h"
#include "objects/menu/WebjQueryMenu.h"
#include "objects/menu/ui/MenuBarAddItemDlg.h"
#include "objects/menu/ui/MenuBarItemsDlg.h"

#include <wx/propgrid/propgrid.h>
#include <wx/treectrl.h>

class MenuBarInTheWindow : public KindInTheWindow
{
protected:
    void Shot(const wxString& name) { Shoot("menu-bar", name); }
    bool Hidden(const char* name)
    {
        wxPGProperty* row = Row(name);
        return !row || row->HasFlag(wxPG_PROP_HIDDEN);
    }
};

TEST_F(MenuBarInTheWindow, InsertedEditedThemedAndTheJQueryMenuBeside)
{
    CCloseProject close{m_manager};
    EXPECT_TRUE(m_frame->GetToolBox()->IsToolEnabled(CWebMenuBar::ToolId));
    EXPECT_TRUE(m_frame->GetToolBox()->IsToolEnabled(CWebjQueryMenu::ToolId));

    m_item->m_Page.ClearUndo();
    m_item->m_Page.EnsureUndoBaseline();
    m_project->Modify(false);
    const size_t count = m_item->m_Page.m_arrObjects.size();
    ASSERT_TRUE(Command(CWebMenuBar::ToolId));
    Drag(wxPoint(40, 60), wxPoint(60, 70));
    ASSERT_EQ(m_item->m_Page.m_arrObjects.size(), count + 1);
    CWebMenuBar* bar = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebMenuBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetURLCount(), 10);
    EXPECT_GT(bar->m_rect.width, 40) << "fitted to its two items";
    EXPECT_FALSE(bar->m_PublishedButtonImage.empty()) << "its button picture is named once, on insertion";
    EXPECT_EQ(m_frame->GetInspectorObject(), bar);
    EXPECT_EQ(Steps(), 1u);
    size_t steps = Steps();
    Shot("menu-bar-inserted");

    // The properties command: a third item added in the tree dialog.
    m_view->Select(bar, false);
    FlushIdle();
    m_answer = [](wxDialog& dialog) {
        if (auto* tree = dynamic_cast<CMenuBarItemsDlg*>(&dialog))
        {
            EXPECT_EQ(tree->GetTitle(), _("Menu Items"));
            tree->m_pTree->SelectItem(tree->m_RootItem);
            PressButton(*tree, CMenuBarItemsDlg::AddId);
            return static_cast<int>(wxID_OK);
        }
        if (auto* item = dynamic_cast<CMenuBarAddItemDlg*>(&dialog))
        {
            item->m_strItemText = "Contact";
            return static_cast<int>(wxID_OK);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    ASSERT_TRUE(Command(ID_PROPERTIES));
    FlushIdle();
    ASSERT_EQ(bar->m_Items.GetCount(), 3u);
    EXPECT_EQ(bar->m_Items[2].m_strText, "Contact");
    EXPECT_EQ(Steps(), steps + 1);
    steps = Steps();

    // The Items row confirmed without a change, and Cancel: no step.
    m_answer = [](wxDialog& dialog) {
        return static_cast<int>(dynamic_cast<CMenuBarItemsDlg*>(&dialog) ? wxID_OK : wxID_CANCEL);
    };
    ClickRowButton("Items");
    m_answer = nullptr;
    ClickRowButton("Items");
    EXPECT_EQ(Steps(), steps);

    // Rows: the sub-item hover colour, a padding, the opacity.
    wxVariant red;
    red << *wxRED;
    ASSERT_TRUE(Grid()->ChangePropertyValue(Row("Sub Item Hover Background Color"), red));
    FlushIdle();
    EXPECT_EQ(bar->m_BackgroundColor[3], *wxRED);
    const int width = bar->m_rect.width;
    ASSERT_TRUE(Grid()->ChangePropertyValue(Row("Item Padding.left"), wxVariant(20L)));
    FlushIdle();
    EXPECT_GT(bar->m_rect.width, width) << "a wider padding refits the bar";
    ASSERT_TRUE(Grid()->ChangePropertyValue(Row("Opacity"), wxVariant(70L)));
    FlushIdle();
    EXPECT_EQ(bar->m_Opacity, 70);
    EXPECT_EQ(Steps(), steps + 3);
    steps = Steps();

    // A theme hides the style categories; "User Defined" shows them again.
    EXPECT_FALSE(Hidden("Style Item"));
    wxPGProperty* theme = Row("Theme");
    ASSERT_NE(theme, nullptr);
    const int ocean = theme->GetChoices().Index("Ocean");
    ASSERT_NE(ocean, wxNOT_FOUND);
    ASSERT_TRUE(Grid()->ChangePropertyValue(theme, wxVariant(static_cast<long>(ocean))));
    FlushIdle();
    EXPECT_EQ(bar->m_ThemeName, "Ocean");
    EXPECT_TRUE(Hidden("Style Item"));
    EXPECT_TRUE(Hidden("Style Sub Item Hover"));
    EXPECT_EQ(Steps(), steps + 1) << "choosing a theme is one change";
    steps = Steps();
    Shot("menu-bar-themed");
    ASSERT_TRUE(Grid()->ChangePropertyValue(Row("Theme"), wxVariant(0L)));
    FlushIdle();
    EXPECT_EQ(bar->m_ThemeName, CWebMenuBar::UserDefined);
    EXPECT_FALSE(Hidden("Style Item"));
    ASSERT_TRUE(Grid()->ChangePropertyValue(Row("Item Background Mode"), wxVariant(3L)));
    FlushIdle();
    EXPECT_FALSE(Hidden("Item Button Image"));
    EXPECT_TRUE(Hidden("Item Padding"));
    Shot("menu-bar-buttons");

    // The jQuery menu beside it.
    ASSERT_TRUE(Command(CWebjQueryMenu::ToolId));
    Drag(wxPoint(400, 60), wxPoint(420, 70));
    CWebjQueryMenu* menu = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebjQueryMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(m_frame->GetInspectorObject(), menu);
    EXPECT_NE(Row("Menu Mode"), nullptr);
    EXPECT_EQ(Row("Theme"), nullptr) << "none of the bar's theme rows";
    ASSERT_TRUE(Grid()->ChangePropertyValue(Row("Menu Mode"), wxVariant(1L)));
    FlushIdle();
    EXPECT_EQ(menu->m_MenuMode, 1);
    const int menuWidth = menu->m_rect.width;
    ASSERT_TRUE(Grid()->ChangePropertyValue(Row("Layout"), wxVariant(0L)));
    FlushIdle();
    EXPECT_GT(menu->m_rect.width, menuWidth) << "a row of items is wider";
    Shot("jquery-menu");
}

// The Items row opens on the items as they are, not as they were when the
// inspector was filled: an item the properties command added is there, and
// the row's OK keeps it.
TEST_F(MenuBarInTheWindow, ItemsRowStartsFromTheItemsThePropertiesCommandLeft)
{
    CCloseProject close{m_manager};
    const int tools[] = {CWebMenuBar::ToolId, CWebjQueryMenu::ToolId};
    int top = 60;
    for (const int tool : tools)
    {
        SCOPED_TRACE(tool);
        ASSERT_TRUE(Command(tool));
        Drag(wxPoint(40, top), wxPoint(60, top + 10));
        top += 150;
        CWebMenuBar* bar = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebMenuBar);
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(m_frame->GetInspectorObject(), bar);
        const size_t items = bar->m_Items.GetCount();

        wxString added;
        int shown = -1;
        m_answer = [&](wxDialog& dialog) {
            if (auto* tree = dynamic_cast<CMenuBarItemsDlg*>(&dialog))
            {
                shown = static_cast<int>(tree->m_pTree->GetChildrenCount(tree->m_RootItem, false));
                tree->m_pTree->SelectItem(tree->m_RootItem);
                PressButton(*tree, CMenuBarItemsDlg::AddId);
                return static_cast<int>(wxID_OK);
            }
            if (auto* item = dynamic_cast<CMenuBarAddItemDlg*>(&dialog))
            {
                item->m_strItemText = added;
                return static_cast<int>(wxID_OK);
            }
            return static_cast<int>(wxID_CANCEL);
        };
        added = "Contact";
        ASSERT_TRUE(Command(ID_PROPERTIES));
        FlushIdle();
        ASSERT_EQ(bar->m_Items.GetCount(), items + 1);
        EXPECT_EQ(bar->m_Items[items].m_strText, "Contact");

        added = "Imprint";
        ClickRowButton("Items");
        EXPECT_EQ(shown, static_cast<int>(items + 1)) << "the row's dialog shows the item the command added";
        ASSERT_EQ(bar->m_Items.GetCount(), items + 2);
        EXPECT_EQ(bar->m_Items[items].m_strText, "Contact");
        EXPECT_EQ(bar->m_Items[items + 1].m_strText, "Imprint");
        m_answer = nullptr;
    }
}
