// The fields on the canvas and the combo box's items dialog: every kind
// draws with the native look at its size and at 1 x 1 without assertions,
// keeps its minimum size, and the items dialog adds, edits, reorders and
// removes items, keeping stored items it did not touch; Cancel changes
// nothing.
#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "objects/form/ui/ComboBoxItemsDlg.h"
#include "FieldKinds.h"

#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

using namespace fieldtest;

// Draw gives no result to check, so the draw loops pass when nothing asserts; the placeholder's
// grey and the list box's minimum height are the tested results. The inner block ends the page and
// the DC before the frame shows the bitmap.
TEST(FieldDraw, EveryKindDrawsAtItsSizeAndWhenTiny)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Fields", wxPoint(30, 30), wxSize(520, 360));
    wxBitmap bitmap(500, 320);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        CFieldPage page;
        std::vector<CBriselObject*> objects;
        CWebEditbox* box = page.Add(new CWebEditbox(wxRect(10, 10, 200, 24)), 1, "Editbox1");
        box->m_placeholder = "Your name";
        CWebEditbox* password = page.Add(new CWebEditbox(wxRect(10, 44, 200, 24)), 2, "Editbox2");
        password->m_inputType = 1;
        password->m_value = "abc";
        CWebTextArea* area = page.Add(new CWebTextArea(wxRect(10, 78, 200, 60)), 3, "TextArea1");
        area->m_value = "First line\nSecond line";
        CWebButton* check = page.Add(new CWebButton(wxRect(10, 150, 20, 20), 0), 4, "Checkbox1");
        check->m_stateOrType = 1;
        page.Add(new CWebButton(wxRect(40, 150, 20, 20), 1), 5, "RadioButton1");
        page.Add(new CWebButton(wxRect(70, 150, 96, 25), 2), 6, "Button1");
        CWebButton* native = page.Add(new CWebButton(wxRect(180, 150, 96, 25), 2), 7, "Button2");
        native->m_nBorderStyle = 0;
        CWebCombobox* combo = page.Add(new CWebCombobox(wxRect(10, 190, 200, 24)), 8, "Combobox1");
        combo->m_items.Add("Red|r|No");
        CWebCombobox* list = page.Add(new CWebCombobox(wxRect(230, 10, 150, 80)), 9, "Combobox2");
        list->m_comboType = 1;
        list->m_items.Add("Red|r|No");
        list->m_items.Add("Blue|b|Yes");
        page.Add(new CWebFileUpload(wxRect(10, 230, 260, 24)), 10, "FileUpload1");
        for (CBriselObject* object : page.item.m_Page.m_arrObjects)
            object->Draw(&dc);
        // Tiny and turned-inside-out boxes, margins larger than the box.
        for (CBriselObject* object : page.item.m_Page.m_arrObjects)
        {
            // The loop works on the live objects, so the box is saved and put back. The margins
            // are not saved but reset to 0, so a field given margins further up would lose them
            // here.
            const wxRect saved = object->m_rect;
            // With a left margin of 20, a box 1 pixel wide has 1 - 20 = -19 pixels left; the
            // second box is negative before any margin.
            for (const wxRect& rect : {wxRect(400, 300, 1, 1), wxRect(450, 300, -30, -10)})
            {
                object->m_rect = rect;
                object->m_nMarginLeft = object->m_nMarginTop = 20;
                object->Draw(&dc);
            }
            object->m_nMarginLeft = object->m_nMarginTop = 0;
            object->m_rect = saved;
        }
        // The placeholder shows in grey, the password as stars.
        dc.SelectObject(wxNullBitmap);
        // Read only after the DC has let go of the bitmap, since a bitmap selected into a DC must
        // not be used elsewhere.
        const wxImage image = bitmap.ConvertToImage();
        bool grey = false;
        // The scan stays two pixels inside the box. An edit box's default border is #C0C0C0, the
        // same 192 grey as the placeholder, so a scan touching the edge would pass with no
        // placeholder drawn. One matching pixel ends both loops.
        for (int x = 12; x < 120 && !grey; ++x)
            for (int y = 12; y < 32 && !grey; ++y)
                grey = image.GetRed(x, y) == 192 && image.GetGreen(x, y) == 192 && image.GetBlue(x, y) == 192;
        EXPECT_TRUE(grey) << "the place holder is drawn in grey";
        // Minimum sizes.
        check->MoveTo(wxRect(10, 150, 5, 5), nullptr);
        combo->m_rect = wxRect(0, 0, 100, 2);
        const int minimum = combo->GetMinimumHeight();
        list->m_comboType = 1;
        EXPECT_EQ(list->GetMinimumHeight(), 2 * minimum);
    }
    wxStaticBitmap* shown = new wxStaticBitmap(frame, wxID_ANY, bitmap);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(shown);
    frame->SetSizer(sizer);
    frame->Show();
    wxYield();
    testutil::SaveScreenshot(frame, "form-fields", "canvas.every-kind");
    frame->Destroy();
}

// EditItems shows its dialogs through a replaceable runner, so each lambda here plays the user: it
// calls the dialog's handlers directly and returns the button that closes it. EditItems answers
// false for Cancel and true for OK.
TEST(FieldItemsDialog, AddEditReorderRemoveAndCancel)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Items", wxPoint(30, 30), wxSize(300, 200));
    frame->Show();
    CWebCombobox combo(wxRect(0, 0, 200, 25));
    // An item is stored as text, value and flag with bars between. The blanks around this one
    // would vanish if an untouched row were rebuilt from its parts.
    combo.m_items.Add(" O'Brien | ob |Yes");
    combo.m_items.Add("Red|r|");
    const wxArrayString original = combo.m_items;

    // Cancel after changes: nothing reaches the object.
    ModalDialogRunner previous = SetModalDialogRunner([](wxDialog& dialog) {
        if (auto* items = dynamic_cast<CComboBoxItemsDlg*>(&dialog))
        {
            wxCommandEvent event;
            items->m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            items->OnRemoveClick(event);
            return static_cast<int>(wxID_CANCEL);
        }
        return static_cast<int>(wxID_CANCEL);
    });
    EXPECT_FALSE(combo.EditItems(frame));
    EXPECT_EQ(combo.m_items, original);

    // Add an item (preselected), move it up, edit the second row, then OK.
    int addDialogs = 0;
    // The returned runner is ignored, because previous already holds the one from before the test.
    // This lambda refers to the local counter, so it must be replaced before the test returns.
    SetModalDialogRunner([&](wxDialog& dialog) {
        if (auto* item = dynamic_cast<CComboBoxAddItemDlg*>(&dialog))
        {
            // The dialog is not run by ShowModal, so the transfers are called by hand: to the
            // controls before typing, which they would otherwise overwrite, and from them
            // afterwards.
            item->TransferDataToWindow();
            // Adding and editing open the same dialog class; the counter tells them apart, the
            // first opening being the add.
            if (addDialogs++ == 0)
            {
                item->m_pText->ChangeValue("Green|ish");
                item->m_pValue->ChangeValue("g");
                item->m_pSelected->SetSelection(1);
            }
            else
                item->m_pValue->ChangeValue("red");
            item->TransferDataFromWindow();
            return static_cast<int>(wxID_OK);
        }
        auto* items = dynamic_cast<CComboBoxItemsDlg*>(&dialog);
        if (!items)
            return static_cast<int>(wxID_CANCEL);
        wxCommandEvent event;
        EXPECT_EQ(items->m_pList->GetItemCount(), 2);
        EXPECT_EQ(items->m_pList->GetItemText(0, 2), _("Yes"));
        items->OnAddClick(event);
        items->m_pList->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        items->OnMoveUpClick(event);
        EXPECT_EQ(items->GetSelectedRow(), 1) << "the selection moves with the item";
        items->OnMoveUpClick(event);
        items->OnMoveUpClick(event); // at the top: nothing
        EXPECT_EQ(items->GetSelectedRow(), 0);
        // Selecting a row in code need not clear another, so row 0 is deselected first. After the
        // moves the rows are Green, O'Brien, Red, and row 2 is Red, whose empty flag is stored as
        // No after the edit.
        items->m_pList->SetItemState(0, 0, wxLIST_STATE_SELECTED);
        items->m_pList->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        items->OnEditClick(event);
        testutil::SaveScreenshot(items, "form-fields", "items-dialog");
        return static_cast<int>(wxID_OK);
    });
    EXPECT_TRUE(combo.EditItems(frame));
    SetModalDialogRunner(previous);
    ASSERT_EQ(combo.m_items.size(), 3u);
    EXPECT_EQ(combo.m_items[0], "Greenish|g|Yes") << "no separator inside a field, the flag untranslated";
    EXPECT_EQ(combo.m_items[1], " O'Brien | ob |Yes") << "an untouched item is kept as stored";
    EXPECT_EQ(combo.m_items[2], "Red|red|No");
    frame->Destroy();
}
