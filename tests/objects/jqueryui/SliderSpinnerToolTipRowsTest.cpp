// The inspector rows of the progress bar, the slider, the spinner and the
// tooltip, driven in a frame as a user drives them, and the slider's
// handlers added and edited from its Events row in the events dialog and
// the slider's own event dialog.
#include "common/TestHelpers.h"
#include "dialogs/EventsDlg.h"
#include "objects/addon/WebAddon.h"
#include "objects/form/WebEditbox.h"
#include "objects/jqueryui/WebjQueryProgressbar.h"
#include "objects/jqueryui/WebjQuerySlider.h"
#include "objects/jqueryui/WebjQuerySpinner.h"
#include "objects/jqueryui/WebjQueryToolTip.h"
#include "objects/jqueryui/ui/AddEventSliderDlg.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/publisher/WebFilePublisher.h"
#include "objects/script/WebBookmark.h"
#include "tests/frame/InspectorTestSite.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class WidgetRowsTest : public InspectorSiteTest
{
protected:
    // The picture is taken before the base class tears down, while the frame still stands with the
    // rows as the test left them.
    void TearDown() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        testutil::SaveScreenshot(m_frame, "jquery-widgets", wxString("inspector.") + test->name());
        InspectorSiteTest::TearDown();
    }
    // Looks a row up by its property name, which can differ from the label the user sees.
    bool Has(const wxString& name) { return m_inspector->GetPropertiesPage()->GetPropertyByName(name) != nullptr; }
};

TEST_F(WidgetRowsTest, ProgressbarAndSliderRowsStoreTheirSettings)
{
    auto* bar = AddObject(m_index, new CWebjQueryProgressbar(wxRect(20, 20, 200, 22)), "jQueryProgressbar1",
                          wxRect(20, 20, 200, 22));
    Show(bar);
    ASSERT_TRUE(Change("Value", wxVariant(60L)));
    EXPECT_EQ(bar->m_nValue, 60);
    // A refused change makes Change return false and leaves the stored 60 alone. It also records
    // no checkpoint: the accepted 60 accounts for the single one counted below.
    EXPECT_FALSE(Change("Value", wxVariant(150L))) << "the row stops at 100";
    EXPECT_EQ(bar->m_nValue, 60);
    EXPECT_EQ(Checkpoints(), 1u);

    auto* slider =
        AddObject(m_index, new CWebjQuerySlider(wxRect(20, 80, 200, 20)), "jQuerySlider1", wxRect(20, 80, 200, 20));
    Show(slider);
    for (const char* name : {"Events", "Animation", "Maximum Value", "Minimum Value", "Range", "Orientation", "Value",
                             "Handle Height", "Handle Width", "Slider Size", "Size", "Size (slider)"})
        EXPECT_TRUE(Has(name)) << name;
    // The grid finds rows by name, so the slider's second size row needs a name of its own, while
    // its label still reads as plain Size.
    EXPECT_EQ(Row("Size (slider)")->GetLabel(), "Size");
    // Each entry ties a row to the field it must write through a member pointer, so a row wired to
    // the wrong field fails under its own name.
    const struct
    {
        const char* row;
        long value;
        int CWebjQuerySlider::*member;
    } rows[] = {{"Animation", 4, &CWebjQuerySlider::m_nAnimate},        {"Maximum Value", 10, &CWebjQuerySlider::m_nMax},
                {"Minimum Value", 50, &CWebjQuerySlider::m_nMin},       {"Range", 2, &CWebjQuerySlider::m_nRange},
                {"Orientation", 1, &CWebjQuerySlider::m_nOrientation}, {"Value", -99999, &CWebjQuerySlider::m_nValue},
                {"Handle Height", 30, &CWebjQuerySlider::m_nHandleHeight},
                {"Handle Width", 1, &CWebjQuerySlider::m_nHandleWidth},
                {"Slider Size", 999, &CWebjQuerySlider::m_nSliderSize}};
    for (const auto& row : rows)
    {
        // The rows do not check one another: a minimum of 50 is taken although the maximum is
        // already 10, and so is a value of -99999 outside both.
        ASSERT_TRUE(Change(row.row, wxVariant(row.value))) << row.row;
        EXPECT_EQ(slider->*row.member, row.value) << row.row;
    }
    // Slider Size took 999 above and refuses 0, and Handle Width took 1 and refuses 10000. A
    // refusal keeps the last good number.
    EXPECT_FALSE(Change("Slider Size", wxVariant(0L)));
    EXPECT_FALSE(Change("Handle Width", wxVariant(10000L)));
    EXPECT_EQ(slider->m_nSliderSize, 999);
    // The script writes the limits as stored, even with the minimum above the maximum.
    EXPECT_TRUE(slider->GetDocumentReadyScript().Contains("min: 50,\r\n      max: 10,"));
}

TEST_F(WidgetRowsTest, SpinnerRowsTakeNumbersOnlyWhereTheScriptNeedsThem)
{
    auto* spinner = AddObject(m_index, new CWebjQuerySpinner(wxRect(20, 20, 150, 22)), "jQuerySpinner1",
                              wxRect(20, 20, 150, 22));
    // A size the font list does not offer, put straight into the field. Filling the rows must not
    // replace it, although the row can only show a listed entry.
    spinner->m_nFontSize = 17;
    Show(spinner);
    EXPECT_EQ(Row("Font Size")->GetValueAsString(), "6") << "a size not listed shows the first";
    EXPECT_EQ(spinner->m_nFontSize, 17);
    // The 6 given to the row picks an entry, and that entry stands for a size of 12. Storing the 6
    // itself would give a wrong font size.
    ASSERT_TRUE(Change("Font Size", wxVariant(6L)));
    EXPECT_EQ(spinner->m_nFontSize, 12) << "the size, not the entry's position";
    // These fields are strings, numbers included, so -2.5 and 0.5 keep the spelling the user
    // typed.
    const struct
    {
        const char* row;
        const char* text;
        wxString CWebjQuerySpinner::*member;
    } texts[] = {{"Access Key", "k", &CWebjQuerySpinner::m_strAccessKey},
                 {"Maximum Value", "250", &CWebjQuerySpinner::m_strMaximum},
                 {"Minimum Value", "-2.5", &CWebjQuerySpinner::m_strMinimum},
                 {"Name", "count", &CWebjQuerySpinner::m_strFieldName},
                 {"Steps", "0.5", &CWebjQuerySpinner::m_strStep},
                 {"Tab Index", "3", &CWebjQuerySpinner::m_strTabIndex},
                 {"Title", "How \"many\"", &CWebjQuerySpinner::m_strTitle},
                 {"Value", "7", &CWebjQuerySpinner::m_strValue}};
    for (const auto& row : texts)
    {
        ASSERT_TRUE(Type(row.row, row.text)) << row.row;
        EXPECT_EQ(spinner->*row.member, row.text) << row.row;
    }
    // The script writes the maximum without quotes, as in "max: 250,", so each of these texts
    // would spoil it: nothing at all, a number too large for a double, a word, and a lone quote.
    for (const char* bad : {"", "1e999", "abc", "\""})
    {
        // Emptied on each pass, so that the message of one refused text cannot stand in for the
        // next.
        m_inspector->m_errors.clear();
        EXPECT_FALSE(Type("Maximum Value", bad)) << bad;
        EXPECT_EQ(spinner->m_strMaximum, "250") << bad;
        EXPECT_FALSE(m_inspector->m_errors.empty()) << "a message says why: " << bad;
    }
    ASSERT_TRUE(Change("Disabled", wxVariant(true)));
    EXPECT_TRUE(spinner->m_bDisabled);
    ASSERT_TRUE(Change("Incremental", wxVariant(false)));
    EXPECT_FALSE(spinner->m_bIncremental);
    ASSERT_TRUE(Change("Bold", wxVariant(true)));
    ASSERT_TRUE(Change("Italic", wxVariant(true)));
    ASSERT_TRUE(Change("Underline", wxVariant(true)));
    EXPECT_TRUE(spinner->m_bBold && spinner->m_bItalic && spinner->m_bUnderline);
    // Also shows that the refused texts left no trace: the maximum published is still the 250
    // typed earlier.
    EXPECT_TRUE(spinner->GetDocumentReadyScript().Contains("min: -2.5,\r\n      max: 250,\r\n      step: 0.5\r\n"));
}

TEST_F(WidgetRowsTest, ToolTipRowsStoreTextWithLineBreaksAndLimits)
{
    auto* tip = AddObject(m_index, new CWebjQueryToolTip(wxRect(20, 20, 100, 30)), "jQueryToolTip1",
                          wxRect(20, 20, 100, 30));
    tip->m_strText = "One\nTwo";
    Show(tip);
    EXPECT_EQ(Row("Text")->GetValueAsString(), "One\\nTwo") << "line breaks shown as escapes";
    // The name ends in a space, which sets this row apart from the Text row above. Dropping the
    // space would make the lookup find the other row.
    EXPECT_EQ(Row("Text ")->GetLabel(), "Text");
    EXPECT_EQ(Row("Position (tooltip)")->GetLabel(), "Position");
    ASSERT_TRUE(Change("Text", wxVariant(wxString("It's\\na \\\\ test"))));
    EXPECT_EQ(tip->m_strText, "It's\na \\ test");
    ASSERT_TRUE(Type("Object ID", "Edit1"));
    EXPECT_EQ(tip->m_strTargetID, "Edit1");
    // Several of these numbers are edge values that must still be accepted, such as 99 for the
    // horizontal offset and 0 for the left padding. The refusals below begin one step beyond, at
    // 100 and at -1.
    const struct
    {
        const char* row;
        long value;
        int CWebjQueryToolTip::*member;
    } ints[] = {{"Animation", 2, &CWebjQueryToolTip::m_nAnimation},
                {"Horizontal Alignment", 2, &CWebjQueryToolTip::m_nHorizontalAlign},
                {"Vertical Alignment", 1, &CWebjQueryToolTip::m_nVerticalAlign},
                {"Horizontal Offset", 99, &CWebjQueryToolTip::m_nHorizontalOffset},
                {"Vertical Offset", 0, &CWebjQueryToolTip::m_nVerticalOffset},
                {"Padding.top", 9, &CWebjQueryToolTip::m_nPaddingTop},
                {"Padding.left", 0, &CWebjQueryToolTip::m_nPaddingLeft}};
    for (const auto& row : ints)
    {
        ASSERT_TRUE(Change(row.row, wxVariant(row.value))) << row.row;
        EXPECT_EQ(tip->*row.member, row.value) << row.row;
    }
    EXPECT_FALSE(Change("Horizontal Offset", wxVariant(100L)));
    EXPECT_FALSE(Change("Padding.right", wxVariant(-1L)));
    ASSERT_TRUE(Change("Track Mouse", wxVariant(true)));
    EXPECT_TRUE(tip->m_bTrackMouse);
    ASSERT_TRUE(Change("Font Size", wxVariant(6L)));
    EXPECT_EQ(tip->m_nFontSize, 12);
    // The order is top, right, bottom, left: 9 and 0 come from the rows above, and the right side
    // still has its 4 because -1 was refused.
    EXPECT_TRUE(tip->GetCSS().Contains("padding: 9px 4px 4px 0px;"));
    // Filled again, the row starts from the stored text.
    Show(tip);
    EXPECT_EQ(Row("Text")->GetValueAsString(), "It's\\na \\\\ test");
}

namespace
{
// Presses a button of a dialog as a click does.
void Press(wxWindow* dialog, int id)
{
    // The button is looked up by its ID. When it is missing, the assertion leaves only this helper
    // and not the test that called it, though the failure is still recorded.
    wxWindow* button = dialog->FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    // The event is handled before ProcessEvent returns, so a dialog opened by the button has come
    // and gone when Press ends.
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// Selecting an entry from code sends no event in wxWidgets, so the event is built and sent by
// hand. Without it the dialog would not react to the new choice, for example by showing the script
// box.
void Choose(wxComboBox* list, const wxString& text)
{
    ASSERT_TRUE(list->SetStringSelection(text)) << text;
    wxCommandEvent chosen(wxEVT_COMBOBOX, list->GetId());
    chosen.SetEventObject(list);
    chosen.SetInt(list->GetSelection());
    list->GetEventHandler()->ProcessEvent(chosen);
}
} // namespace

TEST_F(WidgetRowsTest, SliderEventDialogOffersTheEventsActionsAndTargets)
{
    auto* slider =
        AddObject(m_index, new CWebjQuerySlider(wxRect(20, 80, 200, 20)), "jQuerySlider1", wxRect(20, 80, 200, 20));
    // A mixed page: of these objects only the edit box and the spinner may be offered as targets
    // beside the slider itself. The bookmark, the addon, the file publisher and the embedded page
    // must be left out.
    AddObject(m_index, new CWebEditbox(wxRect(20, 120, 100, 20)), "Edit1", wxRect(20, 120, 100, 20));
    AddObject(m_index, new CWebBookmark(wxRect(20, 150, 20, 20)), "Bookmark1", wxRect(20, 150, 20, 20));
    AddObject(m_index, new CWebAddon, "Addon1", wxRect(20, 180, 20, 20));
    AddObject(m_index, new CWebFilePublisher(wxRect(20, 210, 20, 20)), "FilePublisher1", wxRect(20, 210, 20, 20));
    AddObject(m_index, new CWebEmbeddedPage(wxRect(20, 240, 20, 20)), "Embedded1", wxRect(20, 240, 20, 20));
    AddObject(m_index, new CWebjQuerySpinner(wxRect(20, 270, 150, 22)), "jQuerySpinner1", wxRect(20, 270, 150, 22));

    CAddEventSliderDlg dialog(m_frame, CAddEventSliderDlg::DialogId, "Add Event");
    // The dialog takes its targets from this page, so the page has to be known before OnInitDialog
    // fills the lists. OnInitDialog is called directly, as the dialog is never shown modally here.
    dialog.m_pPageItem = m_index;
    dialog.OnInitDialog();
    wxArrayString listed = dialog.m_pTargetList->GetStrings();
    // The targets come in the order in which the objects were added to the page.
    EXPECT_EQ(wxJoin(listed, ','), "jQuerySlider1,Edit1,jQuerySpinner1");
    EXPECT_EQ(dialog.m_pEventList->GetStringSelection(), "slidestart");
    EXPECT_EQ(dialog.m_pActionList->GetSelection(), 0);
    EXPECT_EQ(dialog.m_pTargetList->GetStringSelection(), "jQuerySlider1");
    EXPECT_FALSE(dialog.m_pScript->IsShown());
    EXPECT_TRUE(dialog.m_pTargetList->IsEnabled());
    // Taken while the script box is hidden, to compare with the grown dialog and again after the
    // box is hidden once more.
    const wxSize small = dialog.GetSize();
    Choose(dialog.m_pActionList, _("Custom code"));
    EXPECT_TRUE(dialog.m_pScript->IsShown());
    EXPECT_TRUE(dialog.m_pScriptLabel->IsShown());
    EXPECT_FALSE(dialog.m_pTargetList->IsEnabled());
    EXPECT_GT(dialog.GetSize().y, small.y) << "the dialog grows for the script";
    testutil::SaveScreenshot(&dialog, "jquery-widgets", "slider-event-dialog-custom");
    // Going back must undo the whole switch: the box is hidden and the height returns to exactly
    // what it was.
    Choose(dialog.m_pActionList, _("Set value"));
    EXPECT_FALSE(dialog.m_pScript->IsShown());
    EXPECT_EQ(dialog.GetSize().y, small.y);
    // OnOK brings the choices from the controls into the members read next. Here they are the
    // preselected first event and first target.
    dialog.OnOK();
    EXPECT_EQ(dialog.m_strEvent, "slidestart");
    EXPECT_EQ(dialog.m_strTarget, "jQuerySlider1");

    // An edit: the case of the event does not matter, a lost target falls
    // back to the first.
    CAddEventSliderDlg edit(m_frame, CAddEventSliderDlg::DialogId, "Edit Event");
    edit.m_pPageItem = m_index;
    // Given in capitals, it selects the listed "slide", and OnOK then stores the listed spelling
    // in place of the one passed in.
    edit.m_strEvent = "SLIDE";
    // Action 1 is the custom code, so the script box must be open from the start, without any
    // choice being made.
    edit.m_nAction = 1;
    edit.m_strTarget = "Gone";
    edit.m_strScript = "go();";
    edit.OnInitDialog();
    EXPECT_EQ(edit.m_pEventList->GetStringSelection(), "slide");
    EXPECT_EQ(edit.m_pTargetList->GetSelection(), 0);
    EXPECT_TRUE(edit.m_pScript->IsShown());
    EXPECT_EQ(edit.m_pScript->GetValue(), "go();");
    edit.OnOK();
    EXPECT_EQ(edit.m_strEvent, "slide");
    EXPECT_EQ(edit.m_strTarget, "jQuerySlider1");
    EXPECT_EQ(edit.m_strScript, "go();");
    (void)slider;
}

TEST_F(WidgetRowsTest, SliderHandlersAreAddedAndEditedFromTheEventsRow)
{
    auto* slider =
        AddObject(m_index, new CWebjQuerySlider(wxRect(20, 80, 200, 20)), "jQuerySlider1", wxRect(20, 80, 200, 20));
    AddObject(m_index, new CWebEditbox(wxRect(20, 120, 100, 20)), "Edit1", wxRect(20, 120, 100, 20));
    Show(slider);
    int sliderDialogs = 0;
    wxString cell;
    bool cancelEdit = false;
    // Answers every dialog the row brings up. It is entered again from within: the buttons pressed
    // in the events dialog open the slider's dialog, which comes back to this same function. The
    // order is one Add, one Edit that is cancelled and one Edit that is confirmed.
    m_answer = [&](wxDialog& shown) -> int {
        if (auto* events = dynamic_cast<CEventsDlg*>(&shown))
        {
            EXPECT_EQ(events->m_nObjectKind, CWebjQuerySlider::ToolId);
            Press(events, 10033); // Add
            wxListCtrl* list = events->m_ListCtrl;
            // If Add brought no row, there is nothing to select, and the counts checked at the end
            // report the failure.
            if (list->GetItemCount() > 0)
            {
                // Column 1 is read before any edit, so it describes the handler as it was added,
                // with the set value action.
                cell = list->GetItemText(list->GetItemCount() - 1, 1);
                // The new row is selected first, because Edit needs to know which handler is
                // meant.
                list->SetItemState(list->GetItemCount() - 1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
                cancelEdit = true;
                Press(events, 10034); // Edit, cancelled
                cancelEdit = false;
                Press(events, 10034); // Edit, confirmed
            }
            events->OnOK();
            return wxID_OK;
        }
        auto* dialog = dynamic_cast<CAddEventSliderDlg*>(&shown);
        if (!dialog)
        {
            // A dialog nobody expected fails the test and is cancelled, so the run goes on instead
            // of waiting for a user.
            ADD_FAILURE() << "asked: " << shown.GetTitle();
            return wxID_CANCEL;
        }
        ++sliderDialogs;
        // The first call is the Add and the later ones are edits, which must open with the
        // handler's stored target already selected.
        if (sliderDialogs == 1)
        {
            EXPECT_EQ(dialog->GetTitle(), _("Add Event"));
            EXPECT_EQ(dialog->GetId(), CAddEventSliderDlg::DialogId);
            Choose(dialog->m_pEventList, "slidechange");
            dialog->m_pTargetList->SetStringSelection("Edit1");
            return wxID_OK;
        }
        EXPECT_EQ(dialog->GetTitle(), _("Edit Event"));
        EXPECT_EQ(dialog->m_pTargetList->GetStringSelection(), "Edit1");
        Choose(dialog->m_pActionList, _("Custom code"));
        dialog->m_pScript->ChangeValue("console.log(ui.value);");
        // Both edits make the same changes in the controls and differ only in the answer.
        return cancelEdit ? wxID_CANCEL : wxID_OK;
    };
    ClickButton("Events");
    // The function holds references to local variables of this test, so it is taken away once the
    // click is over.
    m_answer = nullptr;
    EXPECT_EQ(sliderDialogs, 3);
    EXPECT_EQ(cell, _("Set Value"));
    ASSERT_EQ(slider->m_arrEvents.GetCount(), 1u);
    EXPECT_EQ(slider->m_arrEvents[0].m_strEvent, "slidechange");
    EXPECT_EQ(slider->m_arrEvents[0].m_nAction, 1);
    // Switching to custom code keeps the target in the record, although the published handler
    // holds only the code and no longer names it.
    EXPECT_EQ(slider->m_arrEvents[0].m_strTarget, "Edit1");
    EXPECT_EQ(slider->m_arrEvents[0].m_strScript, "console.log(ui.value);");
    EXPECT_TRUE(slider->GetDocumentReadyScript().Contains("bind('slidechange', function(event, ui)\r\n   {\r\n"
                                                          "console.log(ui.value);\r\n   });\r\n"));
    // The action cell is worked out from the handler's action, so it has changed from the set
    // value text to the custom code text.
    EXPECT_EQ(CEventsDlg::GetActionCell(slider->m_arrEvents[0], CWebjQuerySlider::ToolId), _("Custom Code"));

    // Cancel in the events dialog keeps the handlers.
    m_answer = [&](wxDialog&) -> int { return wxID_CANCEL; };
    ClickButton("Events");
    m_answer = nullptr;
    EXPECT_EQ(slider->m_arrEvents.GetCount(), 1u);
}
