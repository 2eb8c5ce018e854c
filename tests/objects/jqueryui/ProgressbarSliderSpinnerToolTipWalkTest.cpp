// The progress bar, slider, spinner and tooltip as a user meets them in the
// real main window: each dragged out from the toolbox, their rows edited,
// the slider's handlers added and edited through its Events row, the
// tooltip's object and text typed, the page's theme switched (the previews
// take its colours), copied and pasted and undone; the document is checked
// after each step and the window saved as pictures under three themes.
#include "WidgetsWalkSupport.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"
#include "dialogs/EventsDlg.h"
#include "model/EventEx.h"
#include "objects/form/WebEditbox.h"
#include "objects/jqueryui/WebjQueryProgressbar.h"
#include "objects/jqueryui/WebjQuerySlider.h"
#include "objects/jqueryui/WebjQuerySpinner.h"
#include "objects/jqueryui/WebjQueryToolTip.h"
#include "objects/jqueryui/ui/AddEventSliderDlg.h"

#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <vector>

namespace
{
// The click goes straight to the button's handler and is processed before Press returns. A dialog
// opened by that click is therefore answered and closed by the time the next statement runs. A
// failed ASSERT leaves only this helper, not the calling test.
void Press(wxWindow* dialog, int id)
{
    wxWindow* button = dialog->FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// SetStringSelection changes the choice without sending an event, so the event a user's choice
// would cause is sent by hand, with the new index in it. Without it the dialog would not react to
// the choice.
void Choose(wxComboBox* list, const wxString& text)
{
    ASSERT_TRUE(list->SetStringSelection(text)) << text;
    wxCommandEvent chosen(wxEVT_COMBOBOX, list->GetId());
    chosen.SetEventObject(list);
    chosen.SetInt(list->GetSelection());
    list->GetEventHandler()->ProcessEvent(chosen);
}
} // namespace

class JQueryWidgetsWalk : public JQueryWalk
{
protected:
    void Shot(const wxString& name) { Shoot("jquery-widgets", name); }
};

// The steps build on each other: the handler targets the spinner placed earlier, and the paste
// checks rely on the value 40 and the handler set before. Object pointers taken at placement are
// used up to the paste; after that the page item and its objects are fetched again.
TEST_F(JQueryWidgetsWalk, EachKindPlacedEditedThemedCopiedAndUndone)
{
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    CBriselPageItem* item = m_frame->GetPageItem();
    ASSERT_NE(item, nullptr);

    PickTool(ID_TOOL_JQUERY_PROGRESSBAR);
    Drag(wxPoint(20, 20), wxPoint(320, 42));
    ASSERT_EQ(Kind<CWebjQueryProgressbar>(item).size(), 1u);
    CWebjQueryProgressbar* bar = Kind<CWebjQueryProgressbar>(item)[0];
    EXPECT_EQ(bar->m_strID, "jQueryProgressbar1");
    // Kept by value, because bar->m_header is overwritten when the theme is switched and the old
    // colour is needed for comparison. The colour it must differ from is the value bar's default
    // look, so a bar that never read the theme fails here.
    const wxColour cupertinoHeader = bar->m_header.background;
    EXPECT_NE(cupertinoHeader, wxColour(59, 170, 227)) << "the page's theme was read when placed";

    PickTool(ID_TOOL_JQUERY_SLIDER);
    Drag(wxPoint(20, 80), wxPoint(320, 100));
    ASSERT_EQ(Kind<CWebjQuerySlider>(item).size(), 1u);
    CWebjQuerySlider* slider = Kind<CWebjQuerySlider>(item)[0];

    PickTool(ID_TOOL_JQUERY_SPINNER);
    Drag(wxPoint(20, 140), wxPoint(170, 162));
    ASSERT_EQ(Kind<CWebjQuerySpinner>(item).size(), 1u);
    CWebjQuerySpinner* spinner = Kind<CWebjQuerySpinner>(item)[0];
    EXPECT_FALSE(spinner->m_strIconImage.empty());

    PickTool(ID_TOOL_JQUERY_TOOLTIP);
    Drag(wxPoint(400, 20), wxPoint(500, 60));
    ASSERT_EQ(Kind<CWebjQueryToolTip>(item).size(), 1u);
    CWebjQueryToolTip* tip = Kind<CWebjQueryToolTip>(item)[0];
    Shot("walk-1-four-kinds-cupertino");

    // Rows of each.
    Select(bar);
    // Change works on the rows of the current selection, so each group of edits starts with
    // Select. Number rows take a long, while the spinner's step and value are text.
    Change("Value", wxVariant(70L));
    EXPECT_EQ(bar->m_nValue, 70);
    Select(slider);
    Change("Orientation", wxVariant(0L));
    Change("Range", wxVariant(1L));
    Change("Value", wxVariant(40L));
    Change("Handle Width", wxVariant(16L));
    EXPECT_EQ(slider->m_nRange, 1);
    EXPECT_EQ(slider->m_nValue, 40);
    EXPECT_EQ(slider->m_nHandleWidth, 16);
    Select(spinner);
    Change("Steps", wxVariant(wxString("5")));
    Change("Value", wxVariant(wxString("10")));
    EXPECT_EQ(spinner->m_strStep, "5");
    EXPECT_EQ(spinner->m_strValue, "10");
    Select(tip);
    Change("Object ID", wxVariant(spinner->m_strID));
    // The typed text holds a backslash and the letter n, two characters. The row turns them into
    // one real line break, as the check of m_strText shows.
    Change("Text", wxVariant(wxString("Pick a number\\nfrom 0 to 100")));
    EXPECT_EQ(tip->m_strTargetID, spinner->m_strID);
    EXPECT_EQ(tip->m_strText, "Pick a number\nfrom 0 to 100");
    EXPECT_TRUE(doc->IsModified());
    Shot("walk-2-rows");

    // The slider's handlers through its Events row: added, then an edit
    // cancelled and an edit confirmed.
    Select(slider);
    int asked = 0;
    bool cancel = false;
    // This answers every dialog and is entered again while it is still running: pressing a button
    // in the events dialog opens the slider dialog, which calls the same function. The calls to
    // the slider dialog are 1 for the add, 2 for the cancelled edit and 3 for the confirmed one.
    m_answer = [&](wxDialog& shown) -> int {
        if (auto* events = dynamic_cast<CEventsDlg*>(&shown))
        {
            Press(events, 10033);
            // The edit button works on the selected row, so the handler just added is selected
            // before the two edits.
            events->m_ListCtrl->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            // The flag is captured by reference and set just before the press, which is how the
            // nested call knows whether to confirm or cancel.
            cancel = true;
            Press(events, 10034);
            cancel = false;
            Press(events, 10034);
            testutil::SaveScreenshot(events, "jquery-widgets", "walk-3-events-dialog");
            return wxID_OK;
        }
        auto* dialog = dynamic_cast<CAddEventSliderDlg*>(&shown);
        if (!dialog)
        {
            // A dialog nobody expected is recorded as a failure and cancelled, so the walk goes on
            // instead of waiting for an answer.
            ADD_FAILURE() << "asked: " << shown.GetTitle();
            return wxID_CANCEL;
        }
        ++asked;
        if (asked == 1)
        {
            Choose(dialog->m_pEventList, "slidechange");
            dialog->m_pTargetList->SetStringSelection(spinner->m_strID);
            testutil::SaveScreenshot(dialog, "jquery-widgets", "walk-3-slider-event-set-value");
            return wxID_OK;
        }
        Choose(dialog->m_pActionList, _("Custom code"));
        // ChangeValue replaces the text without sending a text event. The script of the cancelled
        // edit differs from the confirmed one, so a cancel that still stored its text could be
        // told apart.
        dialog->m_pScript->ChangeValue(cancel ? "lost();" : "window.v = ui.value;");
        if (!cancel)
            testutil::SaveScreenshot(dialog, "jquery-widgets", "walk-3-slider-event-custom-code");
        return cancel ? wxID_CANCEL : wxID_OK;
    };
    m_frame->PropertyGridEvents();
    // The function holds references to local variables of this test, while m_answer belongs to the
    // fixture, so it is cleared as soon as the dialogs are done.
    m_answer = nullptr;
    EXPECT_EQ(asked, 3);
    // One entry after three dialogs means the confirmed edit replaced the handler in place and the
    // cancelled one added nothing. The target chosen in the first dialog survives the switch to
    // action 1.
    ASSERT_EQ(slider->m_arrEvents.GetCount(), 1u);
    EXPECT_EQ(slider->m_arrEvents[0].m_strEvent, "slidechange");
    EXPECT_EQ(slider->m_arrEvents[0].m_nAction, 1);
    EXPECT_EQ(slider->m_arrEvents[0].m_strScript, "window.v = ui.value;");
    EXPECT_EQ(slider->m_arrEvents[0].m_strTarget, spinner->m_strID);

    // The theme switched: the previews take its colours; then a third theme.
    Select(nullptr);
    Change("jQuery UI Theme", wxVariant(wxString("ui-darkness")));
    EXPECT_EQ(item->m_Page.m_strTheme, "ui-darkness");
    EXPECT_NE(bar->m_header.background, cupertinoHeader);
    Shot("walk-4-four-kinds-ui-darkness");
    Change("jQuery UI Theme", wxVariant(wxString("le-frog")));
    Shot("walk-4-four-kinds-le-frog");

    // Copied and pasted: an equal slider with its handlers.
    Select(slider);
    ASSERT_TRUE(Command(wxID_COPY));
    ASSERT_TRUE(Command(wxID_PASTE));
    FlushIdle();
    // The page item is asked for again after the paste, and the sliders are listed afresh from it.
    // The pasted one is expected second, with an ID of its own.
    item = m_frame->GetPageItem();
    ASSERT_EQ(Kind<CWebjQuerySlider>(item).size(), 2u);
    CWebjQuerySlider* copy = Kind<CWebjQuerySlider>(item)[1];
    EXPECT_NE(copy->m_strID, Kind<CWebjQuerySlider>(item)[0]->m_strID);
    EXPECT_EQ(copy->m_nValue, 40);
    EXPECT_EQ(copy->m_arrEvents.GetCount(), 1u);
    // A valid state colour shows that the pasted slider has a look to draw with, not just its
    // stored fields.
    EXPECT_TRUE(copy->m_state.background.IsOk());
    Shot("walk-5-pasted");

    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    // Undo must take back the paste alone, so the tooltip text and the value 70 from the earlier
    // edits are still expected. The objects are looked up again rather than reached through the
    // older pointers.
    item = m_frame->GetPageItem();
    EXPECT_EQ(Kind<CWebjQuerySlider>(item).size(), 1u);
    ASSERT_EQ(Kind<CWebjQueryToolTip>(item).size(), 1u);
    EXPECT_EQ(Kind<CWebjQueryToolTip>(item)[0]->m_strText, "Pick a number\nfrom 0 to 100");
    EXPECT_EQ(Kind<CWebjQueryProgressbar>(item)[0]->m_nValue, 70);
    Shot("walk-6-undone");
}
