// The form's small dialogs and the validation settings: the pair and label
// dialogs, the bubble settings dialog and the four validation dialogs, each
// answered through the modal-dialog seam (OK, then Cancel discards), with a
// screenshot of each in build/artifacts/forms/. Also the bubble style's
// option lines and record block.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/AddFieldDlg.h"
#include "dialogs/BubbleSettingsDlg.h"
#include "dialogs/LabelDlg.h"
#include "objects/form/BubbleStyle.h"
#include "objects/form/ui/ValidateCheckboxDlg.h"
#include "objects/form/ui/ValidateComboboxDlg.h"
#include "objects/form/ui/ValidateDlg.h"
#include "objects/form/ui/ValidateFileUploadDlg.h"
#include "FormTestKinds.h"

#include "controls/ColourPicker.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <gtest/gtest.h>

namespace
{
// Gives each test a shown parent frame and a modal runner of its own, so that a dialog opened
// through ShowModalDialog is answered by m_answer and the test doesn't block. Set m_answer before
// the call that opens the dialog; it stays in force until it is replaced.
class FormDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Forms", wxPoint(30, 30), wxSize(300, 200));
        m_frame->Show();
        // The runner captures this fixture, so it must be taken out again before the fixture goes
        // away. The call returns the runner that was in place, and m_previous keeps it for
        // TearDown.
        m_previous = SetModalDialogRunner([this](wxDialog& dialog) {
            ++m_shown;
            // Without an m_answer the dialog counts as cancelled, so a dialog the test didn't plan
            // for changes nothing and doesn't hang the run.
            return m_answer ? m_answer(dialog) : static_cast<int>(wxID_CANCEL);
        });
    }
    void TearDown() override
    {
        // The old runner goes back first, so nothing that runs while the frame is torn down can
        // reach this fixture's lambda.
        SetModalDialogRunner(m_previous);
        // The tests build their dialogs on the stack with this frame as parent. They are gone when
        // the test body returns, so the frame doesn't delete them a second time.
        m_frame->Destroy();
        // Destroy on a top-level window only queues the deletion. Processing the pending events
        // carries it out here and keeps the frame from lasting into the next test.
        wxTheApp->ProcessPendingEvents();
    }

    // Shows the dialog without a modal loop and keeps a picture of it.
    static void Screenshot(wxDialog& dialog, const wxString& name)
    {
        // Fills the controls from the members, which overwrites text typed into a control earlier.
        // Tests therefore take the picture first and type afterwards.
        dialog.TransferDataToWindow();
        dialog.Show();
        dialog.Raise();
        // Five rounds of 40 ms, about 200 ms in all, with events handled in each, so the window is
        // mapped and painted before its picture is taken.
        for (int i = 0; i < 5; ++i)
        {
            wxMilliSleep(40);
            wxYield();
        }
        testutil::SaveScreenshot(&dialog, "forms", name);
        dialog.Hide();
    }

    // What the OK button does before the dialog ends: the controls' values
    // go into the members.
    static int PressOK(wxDialog& dialog)
    {
        // Validation runs before the transfer, in the order wxWidgets uses for an OK button. These
        // are EXPECT checks because ASSERT can't be used in a function that returns a value; after
        // a failure the result is still wxID_OK.
        EXPECT_TRUE(dialog.Validate());
        EXPECT_TRUE(dialog.TransferDataFromWindow());
        return wxID_OK;
    }

    // Looks a child up by window id and checks its type. A missing id and a control of another
    // type both give null and record a failure, but the test carries on.
    template <class T>
    static T* Find(wxWindow& parent, int id)
    {
        T* control = dynamic_cast<T*>(parent.FindWindow(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    wxFrame* m_frame = nullptr;
    // The answer to the next dialogs: it may inspect or edit the dialog and returns the id that
    // ShowModalDialog is to give back.
    std::function<int(wxDialog&)> m_answer;
    int m_shown = 0;
    ModalDialogRunner m_previous;
};

// Counts the text controls among the direct children, from zero and in child order, so 1 is the
// second one. Text controls nested in a panel aren't found, and the result is null when there are
// too few.
wxTextCtrl* NthText(wxWindow& parent, size_t n)
{
    size_t seen = 0;
    for (wxWindow* child : parent.GetChildren())
        if (auto* text = dynamic_cast<wxTextCtrl*>(child))
            if (seen++ == n)
                return text;
    return nullptr;
}
} // namespace

TEST_F(FormDialogsTest, PairAndLabelDialogsReturnWhatWasTypedOnOkOnly)
{
    CAddFieldDlg pair(m_frame, 10041, _("Add Hidden Field"));
    pair.m_name = "item";
    pair.m_value = "a|b";
    pair.TransferDataToWindow();
    // If the second text control exists the first does too, so this one check covers each NthText
    // call on this dialog.
    ASSERT_NE(NthText(pair, 1), nullptr);
    EXPECT_EQ(NthText(pair, 0)->GetValue(), "item");
    EXPECT_EQ(NthText(pair, 1)->GetValue(), "a|b");
    Screenshot(pair, "add-field-dialog");
    NthText(pair, 0)->SetValue("typed");
    // This answer moves nothing from the controls to the members. The text control still holds
    // "typed" for the OK round below, while m_name stays "item".
    m_answer = [](wxDialog&) { return static_cast<int>(wxID_CANCEL); };
    EXPECT_EQ(ShowModalDialog(pair), wxID_CANCEL);
    EXPECT_EQ(pair.m_name, "item") << "Cancel keeps the preset";
    // The same dialog object is shown again without being refilled, so the transfer in PressOK
    // picks up the text typed before the cancelled round.
    m_answer = [](wxDialog& dialog) { return PressOK(dialog); };
    EXPECT_EQ(ShowModalDialog(pair), wxID_OK);
    EXPECT_EQ(pair.m_name, "typed");
    EXPECT_EQ(pair.m_value, "a|b");

    CLabelDlg label(m_frame, wxID_ANY, _("Set Control Label"));
    label.m_label = "Name:";
    label.TransferDataToWindow();
    Screenshot(label, "label-dialog");
    // The answer set above still presses OK, so the empty text goes through Validate as well as
    // the transfer.
    NthText(label, 0)->SetValue("");
    EXPECT_EQ(ShowModalDialog(label), wxID_OK);
    EXPECT_EQ(label.m_label, "") << "an empty label is accepted";
}

TEST(BubbleStyle, OptionLinesAndRecordBlock)
{
    CBubbleStyle style;
    // The whole text is compared, so this also proves what a new style leaves out: there is no
    // font_weight, font_style or bubble_class line until a setting asks for one.
    EXPECT_EQ(style.GetBubbleStyle(), "      color_text: '#000000',\r\n      color_hint: '#00FF00',\r\n"
                                      "      color_error: '#FF0000',\r\n      color_border: '#808080',\r\n"
                                      "      nohint: false,\r\n      font_family: 'Arial',\r\n"
                                      "      font_size: '13px',\r\n      position: 'topleft',\r\n      offsetx: 0,\r\n"
                                      "      offsety: 0,\r\n      effect: 'none',\r\n");
    // The value 3 switches on both bold and italic, and the two lines are expected one after the
    // other.
    style.m_FontStyle = 3;
    style.m_OffsetX = -5;
    style.m_BubbleType = 1;
    style.m_Effect = 2;
    // The name is O'Neil followed by one backslash. Inside a single-quoted script string both
    // characters need a backslash in front, giving O\'Neil\\; a bare quote would end the string
    // early.
    style.m_FontName = "O'Neil\\";
    const wxString lines = style.GetBubbleStyle();
    EXPECT_NE(lines.find("      font_weight: 'bold',\r\n      font_style: 'italic',\r\n"), wxString::npos);
    EXPECT_NE(lines.find("      offsetx: -5,\r\n"), wxString::npos);
    EXPECT_NE(lines.find("      bubble_class: 'bubbleleft',\r\n      effect: 'slide',\r\n"), wxString::npos);
    EXPECT_NE(lines.find("      font_family: 'O\\'Neil\\\\',\r\n"), wxString::npos) << lines;

    style.m_HintColor = wxColour(1, 2, 3);
    style.m_NoHint = true;
    // Writes the record block to memory and reads it into a fresh style at the current file
    // version. Matching option lines then show that the values behind them survived the round
    // trip.
    const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) { style.SerializeBlock(ar); });
    CBubbleStyle loaded;
    ASSERT_TRUE(testutil::LoadWith(bytes, CBriselDoc::CurrentFileVersion,
                                   [&](wxSerialize& ar) { loaded.SerializeBlock(ar); }));
    EXPECT_EQ(loaded.GetBubbleStyle(), style.GetBubbleStyle());
    EXPECT_TRUE(loaded.m_NoHint);
    // Self-assignment, written through a reference, must leave the fields as they were.
    CBubbleStyle& same = loaded;
    loaded = same;
    EXPECT_EQ(loaded.m_HintColor, wxColour(1, 2, 3));
}

// Two kinds of repair are told apart: an unknown position or effect code falls back to 0, while an
// offset that is too large is cut to the limit, so 500 becomes 99. A font or size that can't be
// offered is kept.
TEST_F(FormDialogsTest, BubbleSettingsKeepAMissingFontAndBringCodesIntoRange)
{
    CBubbleStyle stored;
    stored.m_FontName = "No Such Font Family";
    stored.m_Position = 9;
    stored.m_Effect = -1;
    stored.m_OffsetX = 500;
    stored.m_FontSize = 17;
    stored.m_TextColor = wxColour(0x12, 0x34, 0x56);

    CBubbleSettingsDlg dialog(m_frame, CBubbleSettingsDlg::ID_DIALOG, _("Bubble Settings"));
    dialog.SetStyle(stored);
    // Called directly because the dialog is never run modally here. It comes after SetStyle, so
    // that it works on the stored values.
    dialog.OnInitDialog();
    Screenshot(dialog, "bubble-settings-dialog");
    EXPECT_EQ(dialog.m_Position, 0);
    EXPECT_EQ(dialog.m_Effect, 0);
    EXPECT_EQ(dialog.m_OffsetX, 99);
    EXPECT_EQ(Find<wxComboBox>(dialog, CBubbleSettingsDlg::ID_EFFECT)->GetSelection(), 0);
    EXPECT_EQ(dialog.m_pFontChoice->GetStringSelection(), "No Such Font Family");
    // The combo has no entry for 17 and shows no selection, yet the transfer back must not lose
    // the number: GetStyle still returns 17 below.
    EXPECT_EQ(dialog.m_pFontSizeCombo->GetSelection(), wxNOT_FOUND) << "17 is not offered";
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    const CBubbleStyle back = dialog.GetStyle();
    EXPECT_EQ(back.m_FontName, "No Such Font Family");
    EXPECT_EQ(back.m_FontSize, 17);
    EXPECT_EQ(back.m_TextColor, wxColour(0x12, 0x34, 0x56));

    // Picking a size and a colour changes the members at once.
    dialog.m_pFontSizeCombo->SetSelection(dialog.m_pFontSizeCombo->FindString("24"));
    // Setting a combo's selection from code sends no event, so the test builds the event a user's
    // pick would cause and hands it to the handler.
    wxCommandEvent size(wxEVT_COMBOBOX, CBubbleSettingsDlg::ID_FONT_SIZE);
    size.SetInt(dialog.m_pFontSizeCombo->GetSelection());
    dialog.OnFontSizeSelected(size);
    EXPECT_EQ(dialog.m_FontSize, 24);
    // No transfer follows, so the picker itself must have changed the dialog's member.
    dialog.m_pErrorColorPicker->SetCurColor(wxColour(0, 0, 255));
    EXPECT_EQ(dialog.m_ErrorColor, wxColour(0, 0, 255));
}

TEST_F(FormDialogsTest, EditBoxValidationDialogFollowsModeAndTypeAndEditsTheBubble)
{
    formtest::CFormPage page;
    // The page's one object is a plain block with id 1, so the match field number 77 can't be
    // found there. It is reset to -1, and the list shows its first entry.
    page.Add(new formtest::CColourBlock(wxRect(0, 0, 5, 5)), 1, "Text1");
    CValidateDlg dialog(m_frame, 10598, _("Validation Properties"));
    dialog.m_pPageItem = &page.item;
    dialog.m_nMatchField = 77; // a field no longer on the page
    dialog.m_nDataType = 2;
    // Mode 2 leaves checking to the browser, so the comparison, the message text and the bubble
    // settings are disabled below.
    dialog.m_nValidationMode = 2;
    dialog.m_nCompare1 = 9; // damaged
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.m_nMatchField, -1);
    EXPECT_EQ(dialog.m_pMatchField->GetSelection(), 0);
    EXPECT_EQ(dialog.m_nCompare1, 0);
    EXPECT_EQ(Find<wxComboBox>(dialog, ID_VALIDATION_MODE)->GetSelection(), 2) << "the stored mode is shown";
    EXPECT_EQ(dialog.m_pDataType->GetSelection(), 2);
    EXPECT_FALSE(dialog.m_pCompare1->IsEnabled());
    EXPECT_FALSE(dialog.m_pSettings->IsEnabled());
    EXPECT_FALSE(dialog.FindWindow(ID_ERROR_MESSAGE)->IsEnabled());
    Screenshot(dialog, "validation-dialog-number-html5");

    // Info bubble: the settings button opens the bubble dialog; its OK keeps
    // the edited look, its Cancel the old one.
    wxCommandEvent mode(wxEVT_COMBOBOX, ID_VALIDATION_MODE);
    mode.SetInt(1);
    // The handler is called with the event alone; the enabled state must follow the number in the
    // event.
    dialog.OnValidationModeSelected(mode);
    EXPECT_TRUE(dialog.m_pSettings->IsEnabled());
    EXPECT_TRUE(dialog.m_pCompare1->IsEnabled());
    m_answer = [](wxDialog& shown) {
        auto* bubble = dynamic_cast<CBubbleSettingsDlg*>(&shown);
        EXPECT_NE(bubble, nullptr);
        // The lambda returns a value and can't use ASSERT, so a wrong dialog is reported above and
        // then answered with Cancel instead of being dereferenced.
        if (!bubble)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(shown.GetTitle(), _("Bubble Settings"));
        bubble->m_Effect = 1;
        return static_cast<int>(wxID_OK);
    };
    wxCommandEvent settings(wxEVT_BUTTON, ID_BUBBLE_SETTINGS);
    dialog.OnSettingsClick(settings);
    EXPECT_EQ(dialog.m_bubbleStyle.m_Effect, 1);
    // The edit is made and then cancelled. The style must still hold 1 from the OK round, which
    // shows that the bubble dialog works on a copy.
    m_answer = [](wxDialog& shown) {
        if (auto* bubble = dynamic_cast<CBubbleSettingsDlg*>(&shown))
            bubble->m_Effect = 2;
        return static_cast<int>(wxID_CANCEL);
    };
    dialog.OnSettingsClick(settings);
    EXPECT_EQ(dialog.m_bubbleStyle.m_Effect, 1);

    wxCommandEvent type(wxEVT_COMBOBOX, CValidateDlg::ID_DATA_TYPE);
    type.SetInt(15);
    dialog.OnTypeSelected(type);
    EXPECT_EQ(dialog.m_nDataType, 15);
    Screenshot(dialog, "validation-dialog-ajax");
}

TEST(AjaxAddress, RiskyAddressesAreNamed)
{
    struct SCase
    {
        const char* url;
        const char* page;
        bool warned;
    };
    // A relative address and one on the page's own https host pass. Plain http is warned about
    // even when the page's address is unknown, and so is https on another host than the page's.
    const SCase cases[] = {
        {"", "", false},
        {"check.php", "https://example.org/", false},
        {"https://example.org/check.php", "https://example.org/form.html", false},
        {"http://example.org/check.php", "", true},
        {"https://other.example/check.php", "https://example.org/form.html", true},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(!CheckAjaxAddress(c.url, c.page).empty(), c.warned) << c.url;
}

TEST_F(FormDialogsTest, ChoiceAndCheckBoxDialogsOfferTheirModes)
{
    CValidateComboboxDlg combo(m_frame, 10631, _("Validate"));
    // A drop-down has only modes 0 and 1, so a stored 2 can't be shown and becomes 0.
    combo.m_nValidationMode = 2; // no HTML5 for a drop-down
    combo.m_bDisallowFirstChoice = true;
    combo.OnInitDialog();
    EXPECT_EQ(combo.m_nValidationMode, 0);
    auto* modes = Find<wxComboBox>(combo, ID_VALIDATION_MODE);
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(modes->GetCount(), 2u);
    Screenshot(combo, "validation-dialog-combobox");

    CValidateCheckboxDlg check(m_frame, 10601, _("Validate"));
    // Unlike the drop-down, a check box keeps mode 2, and its message and bubble button are
    // disabled for it.
    check.m_nValidationMode = 2;
    check.m_strErrorMessage = "kept";
    check.OnInitDialog();
    EXPECT_FALSE(check.FindWindow(ID_ERROR_MESSAGE)->IsEnabled());
    EXPECT_FALSE(check.FindWindow(ID_BUBBLE_SETTINGS)->IsEnabled());
    wxCommandEvent mode(wxEVT_COMBOBOX, ID_VALIDATION_MODE);
    mode.SetInt(1);
    // Sent through the window's event handling rather than to a handler directly, so this also
    // proves that the mode control's event is connected.
    check.ProcessWindowEvent(mode);
    EXPECT_EQ(check.m_nValidationMode, 1);
    EXPECT_TRUE(check.FindWindow(ID_ERROR_MESSAGE)->IsEnabled());
    EXPECT_TRUE(check.FindWindow(ID_BUBBLE_SETTINGS)->IsEnabled());
    Screenshot(check, "validation-dialog-checkbox");
    ASSERT_TRUE(check.TransferDataFromWindow());
    // The message survives the time its control was disabled, so switching modes doesn't cost the
    // user the text.
    EXPECT_EQ(check.m_strErrorMessage, "kept");
}

TEST_F(FormDialogsTest, UploadExtensionsAreKeptCleanAndOnce)
{
    CValidateFileUploadDlg upload(m_frame, 10650, _("Validate"), wxDefaultPosition, wxSize(320, 188));
    // Four stored entries shrink to two: case, blanks and the leading dot are evened out, the
    // empty one is dropped, and "png" repeats "PNG". The list is in alphabetical order, so "gif"
    // comes before "png".
    upload.m_arrExtensions.Add("PNG");
    upload.m_arrExtensions.Add(" .gif ");
    upload.m_arrExtensions.Add("");
    upload.m_arrExtensions.Add("png");
    upload.OnInitDialog();
    ASSERT_EQ(upload.m_pExtensions->GetCount(), 2u);
    EXPECT_EQ(upload.m_pExtensions->GetString(0), "gif");
    EXPECT_EQ(upload.m_pExtensions->GetString(1), "png");
    Screenshot(upload, "validation-dialog-upload");

    auto answer = [this](const wxString& typed, int result) {
        // The inner lambda outlives this call inside m_answer, so it holds copies of the text and
        // the result. The text is entered for Cancel as well, which proves that the result decides
        // and not an empty prompt.
        m_answer = [typed, result](wxDialog& shown) {
            auto* prompt = dynamic_cast<wxTextEntryDialog*>(&shown);
            EXPECT_NE(prompt, nullptr);
            if (prompt)
                prompt->SetValue(typed);
            return result;
        };
    };
    wxCommandEvent click(wxEVT_BUTTON);
    answer(" .JPG", wxID_OK);
    upload.OnAddClick(click);
    answer("gif", wxID_OK);
    upload.OnAddClick(click); // already listed
    answer("bmp", wxID_CANCEL);
    upload.OnAddClick(click);
    answer("...", wxID_OK);
    upload.OnAddClick(click); // nothing left of it
    // Of four attempts only " .JPG" adds an entry, stored as "jpg" in its sorted place. The
    // temporary vector lives until the end of the statement, long enough for the array to copy its
    // strings.
    EXPECT_EQ(upload.m_arrExtensions, wxArrayString(3, std::vector<wxString>{"gif", "jpg", "png"}.data()));

    // Index 1 is "jpg". Its replacement is typed in capitals to show that an edit is evened out
    // just as an addition is.
    upload.m_pExtensions->SetSelection(1);
    answer("JPEG", wxID_OK);
    upload.OnEditClick(click);
    EXPECT_EQ(upload.m_arrExtensions, wxArrayString(3, std::vector<wxString>{"gif", "jpeg", "png"}.data()));
    upload.m_pExtensions->SetSelection(0);
    upload.OnRemoveClick(click);
    EXPECT_EQ(upload.m_arrExtensions, wxArrayString(2, std::vector<wxString>{"jpeg", "png"}.data()));
    // With no row selected, Remove must do nothing; an index of -1 must not reach the array.
    upload.m_pExtensions->SetSelection(wxNOT_FOUND);
    upload.OnRemoveClick(click);
    EXPECT_EQ(upload.m_arrExtensions.size(), 2u);
}
