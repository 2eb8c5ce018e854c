/*
 * Checks the dialog helpers: the icon name table, menu items built from XPM or PNG data, the row
 * with Cancel and OK, the refresh of property rows and the custom focus event. The plain tests
 * build their own menu, dialog or event handler, while the property tests share a fixture that
 * opens a frame holding a grid with two text rows. Expected names, flags and borders are written
 * out as literals, so a change in a helper's output shows here even if it still looks right on
 * screen.
 */
#include "core/DialogHelpers.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <set>

TEST(DialogHelpers, IconNamesKeepTheirStoredIndexes)
{
    // The first name of every row of ten, and the telling accordion defaults:
    // any shift in the table would change the icons of saved projects.
    struct
    {
        int index;
        const char* name;
    } cases[] = {
        {0, "ui-icon-carat-1-n"},
        {9, "ui-icon-carat-2-e-w"},
        {10, "ui-icon-triangle-1-n"},
        {12, "ui-icon-triangle-1-e"},
        {14, "ui-icon-triangle-1-s"},
        {20, "ui-icon-arrow-1-n"},
        {30, "ui-icon-arrow-2-e-w"},
        {40, "ui-icon-arrowthick-1-s"},
        {50, "ui-icon-arrowthickstop-1-s"},
        {60, "ui-icon-arrowrefresh-1-w"},
        {70, "ui-icon-transfer-e-w"},
        {80, "ui-icon-comment"},
        {90, "ui-icon-calendar"},
        {100, "ui-icon-gear"},
        {110, "ui-icon-closethick"},
        {120, "ui-icon-alert"},
        {130, "ui-icon-play"},
        {140, "ui-icon-volume-on"},
        {150, "ui-icon-circle-close"},
        {160, "ui-icon-circle-zoomout"},
        {170, "ui-icon-grip-solid-vertical"},
        {173, "ui-icon-grip-diagonal-se"},
        {174, ""},
        {-1, ""},
        {1000000, ""},
    };
    // Index 173 is the last entry of the table. The indexes 174, -1 and 1000000 lie outside it and
    // must give an empty name instead of reading past either end.
    for (const auto& c : cases)
        EXPECT_EQ(GetIconName(c.index), c.name) << c.index;

    // A set drops duplicates, so its size equals the count only if no name occurs twice. The loop
    // also covers the indexes between the spot checks above.
    std::set<wxString> names;
    for (int i = 0; i < kIconNameCount; ++i)
    {
        const wxString name = GetIconName(i);
        EXPECT_TRUE(name.StartsWith("ui-icon-")) << i;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(kIconNameCount)) << "every name once";
}

// An empty help text is derived from the label: the mnemonic mark and the dots go, while the tab
// and the shortcut after it stay. A help text that is passed in wins and is kept as it is.
TEST(DialogHelpers, MenuItemsTakeTheirHelpFromTheLabel)
{
    // The picture data can be this small because the finished item must carry no bitmap in either
    // form.
    static const char* const xpm[] = {"1 1 1 1", "a c #000000", "a"};
    static const unsigned char png[] = {0x89, 'P', 'N', 'G'};
    struct
    {
        const char* label;
        const char* help;
        bool check;
        const char* shownHelp;
    } cases[] = {
        {"&Find and Replace...", "", false, "Find and Replace"},
        {"&Find and Replace...", "Search the page", false, "Search the page"},
        {"Save &As...\tCtrl+Shift+S", "", true, "Save As\tCtrl+Shift+S"},
        {"R&&D", "", true, "RD"},
    };
    // Both overloads run through the same cases. Each pass has a fresh menu, so the ids from 100
    // can be used again and FindItem finds the item just appended.
    for (bool pngForm : {false, true})
    {
        wxMenu menu;
        int id = 100;
        for (const auto& c : cases)
        {
            if (pngForm)
                AppendBitmapMenu(&menu, id, c.label, c.help, png, sizeof png, c.check);
            else
                AppendBitmapMenu(&menu, id, c.label, c.help, xpm, c.check);
            const wxMenuItem* item = menu.FindItem(id);
            ASSERT_NE(item, nullptr) << c.label;
            EXPECT_EQ(item->GetItemLabel(), c.label);
            EXPECT_EQ(item->GetHelp(), c.shownHelp) << c.label;
            EXPECT_EQ(item->IsCheckable(), c.check) << c.label;
            EXPECT_FALSE(item->GetBitmap().IsOk()) << "menus show no icons";
            ++id;
        }
        EXPECT_EQ(menu.GetMenuItemCount(), sizeof cases / sizeof cases[0]);
    }
    AppendBitmapMenu(nullptr, 1, "&Open", "", xpm); // nothing, no crash
}

TEST(DialogHelpers, StandardButtonsRowHoldsSpacerCancelAndOk)
{
    wxDialog dialog(nullptr, wxID_ANY, "Test");
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxTextCtrl(&dialog, wxID_ANY), 1, wxEXPAND);
    dialog.SetSizer(sizer);

    // The text control is already item 0 of the sizer, so the button row must arrive as item 1,
    // with the caller's wxTOP joined to wxEXPAND.
    AddStandardButtons(&dialog, sizer, wxTOP);

    ASSERT_EQ(sizer->GetItemCount(), 2u);
    wxSizerItem* rowItem = sizer->GetItem(1);
    EXPECT_EQ(rowItem->GetProportion(), 0);
    EXPECT_EQ(rowItem->GetFlag(), wxTOP | wxEXPAND);
    EXPECT_EQ(rowItem->GetBorder(), 5);
    wxBoxSizer* row = wxDynamicCast(rowItem->GetSizer(), wxBoxSizer);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetOrientation(), wxHORIZONTAL);
    ASSERT_EQ(row->GetItemCount(), 3u);

    // The cast picks the overload taking an index, as a bare 0 could also be read as a null window
    // or sizer pointer. With proportion 1 the spacer takes the spare width and pushes the buttons
    // to the right.
    wxSizerItem* spacer = row->GetItem(size_t(0));
    EXPECT_TRUE(spacer->IsSpacer());
    EXPECT_EQ(spacer->GetProportion(), 1);
    EXPECT_EQ(spacer->GetSpacer(), wxSize(5, 5));
    EXPECT_EQ(spacer->GetFlag(), wxALL | wxALIGN_CENTER_VERTICAL);

    struct
    {
        int id;
        const char* label;
        int flags;
    } buttons[] = {
        {wxID_CANCEL, "Cancel", wxTOP | wxBOTTOM | wxRIGHT | wxALIGN_CENTER_VERTICAL},
        {wxID_OK, "OK", wxALL | wxALIGN_CENTER_VERTICAL},
    };
    // Item 0 is the spacer, so button i sits at item i + 1.
    for (size_t i = 0; i < 2; ++i)
    {
        wxSizerItem* item = row->GetItem(i + 1);
        wxButton* button = wxDynamicCast(item->GetWindow(), wxButton);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetId(), buttons[i].id);
        EXPECT_EQ(button->GetLabel(), buttons[i].label);
        EXPECT_EQ(button->GetParent(), &dialog);
        EXPECT_EQ(item->GetProportion(), 0);
        EXPECT_EQ(item->GetFlag(), buttons[i].flags);
        EXPECT_EQ(item->GetBorder(), 5);
        EXPECT_FALSE(button->HasFlag(wxBU_EXACTFIT));
    }
    EXPECT_EQ(dialog.GetDefaultItem(), nullptr) << "no button is made the default";

    dialog.Layout(); // lays out without toolkit complaints
}

class PropertyFocusTest : public ::testing::Test
{
protected:
    // The frame owns the grid and the grid owns the appended properties, so the members are plain
    // pointers that hold until TearDown.
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Inspector", wxDefaultPosition, wxSize(400, 300));
        m_grid = new wxPropertyGrid(m_frame, wxID_ANY, wxDefaultPosition, wxSize(400, 300));
        m_grid->Append(new wxPropertyCategory("General", "general"));
        m_first = m_grid->Append(new wxStringProperty("First", "first", "one"));
        m_second = m_grid->Append(new wxStringProperty("Second", "second", "two"));
        m_frame->Show();
    }
    // Top-level windows go through Destroy, which lets wxWidgets handle their pending events
    // before deletion. The grid goes with the frame.
    void TearDown() override { m_frame->Destroy(); }

    // The text in the selected row's editor.
    wxString EditorText()
    {
        wxTextCtrl* text = wxDynamicCast(m_grid->GetEditorControl(), wxTextCtrl);
        return text ? text->GetValue() : wxString("(no editor)");
    }

    wxFrame* m_frame = nullptr;
    wxPropertyGrid* m_grid = nullptr;
    wxPGProperty* m_first = nullptr;
    wxPGProperty* m_second = nullptr;
};

TEST_F(PropertyFocusTest, SiblingRowsShowTheirCurrentValues)
{
    ASSERT_TRUE(m_grid->SelectProperty(m_second, true));
    ASSERT_EQ(EditorText(), "two");

    // A change made by the object behind the rows, without refreshing them.
    m_second->SetValue("changed", nullptr, 0);
    // The editor must still show the old text here, or the check after the call would prove
    // nothing.
    ASSERT_EQ(EditorText(), "two");

    // The call names the first row although the second is selected: the selected editor is
    // refreshed through any sibling.
    wxPGPropertyFixFocus(m_first);
    EXPECT_EQ(EditorText(), "changed");
}

TEST_F(PropertyFocusTest, PropertiesOutsideAGridAreLeftAlone)
{
    wxStringProperty loose("Loose", "loose", "x");
    wxPGPropertyFixFocus(&loose);
    wxPGPropertyFixFocus(nullptr);
    EXPECT_EQ(loose.GetValue().GetString(), "x");
}

TEST(DialogHelpers, KillEditFocusIsAnEventTypeOfItsOwn)
{
    EXPECT_NE(wxEVT_KILLEDITFOCUS, wxEVT_NULL);
    EXPECT_NE(wxEVT_KILLEDITFOCUS, wxEVT_BUTTON);
    EXPECT_NE(wxEVT_KILLEDITFOCUS, wxEVT_KILL_FOCUS);

    wxEvtHandler canvas;
    int received = wxID_NONE;
    canvas.Bind(wxEVT_KILLEDITFOCUS, [&](wxCommandEvent& event) { received = event.GetId(); });
    wxCommandEvent event(wxEVT_KILLEDITFOCUS, 4321);
    // ProcessEvent runs the handler before it returns, so the id can be compared right after.
    canvas.ProcessEvent(event);
    EXPECT_EQ(received, 4321);
}
