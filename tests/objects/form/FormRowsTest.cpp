// The form in the property inspector, as a user drives it in a frame: the
// rows a new form shows, the rows that follow the background mode and the
// processor switches, the forced values of the processor, the name rule, and
// the hidden fields row with its dialogs (OK and Cancel) answered by the test.
#include "dialogs/AddFieldDlg.h"
#include "dialogs/HiddenFieldsDlg.h"
#include "objects/form/HiddenFieldCodec.h"
#include "objects/form/WebForm.h"
#include "objects/form/ui/WebFormRows.h"
#include "tests/frame/InspectorTestSite.h"

#include <wx/listctrl.h>

#include <gtest/gtest.h>

namespace
{
// A null row counts as not shown, so EXPECT_FALSE(Shown(...)) holds for an absent row as well as a
// hidden one. Only the row's own hidden flag is read, so a row inside a collapsed category still
// counts as shown.
bool Shown(wxPGProperty* row)
{
    return row && !row->HasFlag(wxPG_PROP_HIDDEN);
}
// Null counts as not enabled here too. Greyed and hidden are separate states, so a row can pass
// Shown and fail this.
bool Enabled(wxPGProperty* row)
{
    return row && row->IsEnabled();
}
} // namespace

// GoogleTest makes a new fixture for each test, so every test starts from its own new form and
// nothing one test changes reaches the next.
class FormRowsTest : public InspectorSiteTest
{
protected:
    void SetUp() override
    {
        // The base comes first, because AddObject and Show below work on what the base fixture
        // holds.
        InspectorSiteTest::SetUp();
        m_form = AddObject(m_index, new CWebForm, "Form1", wxRect(20, 20, 300, 200));
        Show(m_form);
    }
    void TearDown() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The picture is taken before the base tears down, while m_frame still shows the rows as
        // the test left them. The test's name goes into the file name, for example
        // inspector.BackgroundRowsFollowTheMode, so the tests do not overwrite each other's
        // pictures.
        testutil::SaveScreenshot(m_frame, "forms", wxString("inspector.") + test->name());
        InspectorSiteTest::TearDown();
    }

    // Shows the form's rows afresh after the test changed the form itself.
    void Reshow()
    {
        // The form is the same object as before, so the inspector drops it first and Show then
        // builds the rows from the changed members.
        m_inspector->ForgetShownObject();
        Show(m_form);
    }

    // Set in SetUp. Tests read it to see what a row stored, and also write its members directly,
    // which goes past the inspector and needs Reshow before the rows are checked.
    CWebForm* m_form = nullptr;
};

TEST_F(FormRowsTest, NewFormShowsItsRowsWithProcessorRowsHiddenOrGreyed)
{
    using namespace FormRows;
    for (const char* name : {BackgroundMode, BackgroundColor, BorderWidth, AcceptCharset, Action, EncodingType,
                             HiddenFields, Method, Name, Target, EnableFormProcessor, AutoResponder, CSV, MailEngine,
                             MySQL, WebStorage, WebStorageType, Events})
        EXPECT_TRUE(Shown(Row(name))) << name;
    for (const char* name : {BackgroundImage, GradientColor, GradientName, GradientStyle, EmailAddress, Message,
                             SuccessPage, UploadFolder, UploadMaxFileSize, IncludeIPAddress, CSVFilename, SMTPHost,
                             MySQLPassword, AutoResponderFrom})
        EXPECT_FALSE(Shown(Row(name))) << name;
    // These four also stand in the first list, so they must be visible but greyed while the
    // processor is off.
    for (const char* name : {AutoResponder, CSV, MailEngine, MySQL})
        EXPECT_FALSE(Enabled(Row(name))) << name;
    // The three rows whose values the processor forces stay editable as long as it is off.
    for (const char* name : {Method, EncodingType, Action})
        EXPECT_TRUE(Enabled(Row(name))) << name;
    // The category and the row of the same label are two rows.
    EXPECT_NE(Row(WebStorageCategory), Row(WebStorage));
    EXPECT_NE(Row(EventsCategory), Row(Events));
    EXPECT_EQ(Row(EncodingType)->GetValueAsString(), "text/plain");
}

TEST_F(FormRowsTest, BackgroundRowsFollowTheMode)
{
    using namespace FormRows;
    // A row named in neither list is not checked for that mode.
    struct SCase
    {
        int mode;
        std::vector<const char*> shown, hidden;
    };
    // The order counts: all cases run on one form, so each starts from the rows the one before
    // left. GradientColor, shown by mode 3, has to disappear in mode 4, and GradientStyle, shown
    // by both, only in mode 2.
    const SCase cases[] = {
        {3, {BackgroundColor, GradientColor, GradientStyle}, {GradientName, BackgroundImage}},
        {4, {GradientStyle, GradientName}, {BackgroundColor, GradientColor}},
        {2, {BackgroundMode}, {BackgroundColor, BackgroundImage, GradientColor, GradientStyle, GradientName}},
        {1, {BackgroundImage, BackgroundSize, Repeat}, {BackgroundColor}},
    };
    m_form->m_strBackgroundImage = "/tmp/back.png";
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.mode);
        // The cast is needed because wxVariant has no int constructor and a plain int is ambiguous
        // between long, bool and double. The assertion stops the test if the change is refused, as
        // the row checks would then describe the old mode.
        ASSERT_TRUE(Change(BackgroundMode, wxVariant(static_cast<long>(c.mode))));
        EXPECT_EQ(m_form->m_nFillType, c.mode);
        for (const char* name : c.shown)
            EXPECT_TRUE(Shown(Row(name))) << name;
        for (const char* name : c.hidden)
            EXPECT_FALSE(Shown(Row(name))) << name;
    }
    EXPECT_EQ(m_form->m_strBackgroundImage, "") << "leaving the image mode forgets the picture";
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(FormRowsTest, ProcessorSwitchForcesItsValuesBothWays)
{
    using namespace FormRows;
    // Method and action get values other than the forced ones first, so that the checks below see
    // them replaced and not merely left at their defaults.
    ASSERT_TRUE(Change(Method, wxVariant(1L)));
    ASSERT_TRUE(Type(Action, "typed.php"));
    // Set on the form itself, because the CSV row is greyed while the processor is off and a user
    // could not switch it there. The file name row then appears, but greyed.
    m_form->m_bCSV = true;
    Reshow();
    EXPECT_TRUE(Shown(Row(CSVFilename)));
    EXPECT_FALSE(Enabled(Row(CSVFilename)));

    ASSERT_TRUE(Change(EnableFormProcessor, wxVariant(true)));
    EXPECT_EQ(m_form->m_nMethod, 0);
    EXPECT_EQ(m_form->m_strAction, CWebForm::ProcessorAction);
    EXPECT_EQ(m_form->m_strEncodingType, "multipart/form-data");
    // The rows must show the forced values as well as the form holding them; method 0 reads as
    // POST.
    EXPECT_EQ(Row(Action)->GetValueAsString(), CWebForm::ProcessorAction);
    EXPECT_EQ(Row(Method)->GetValueAsString(), "POST");
    for (const char* name : {Method, EncodingType, Action})
        EXPECT_FALSE(Enabled(Row(name))) << name;
    for (const char* name : {EmailAddress, Subject, Message, IncludeIPAddress, UploadFilesToFolder})
        EXPECT_TRUE(Shown(Row(name))) << name;
    EXPECT_TRUE(Enabled(Row(CSVFilename)));
    // The upload rows hang on a second switch, so the processor alone does not bring them up.
    EXPECT_FALSE(Shown(Row(UploadFolder)));
    EXPECT_TRUE(m_form->m_bAssetsModified) << "a changed-only publish writes the processor";

    ASSERT_TRUE(Change(UploadFilesToFolder, wxVariant(true)));
    EXPECT_TRUE(Shown(Row(UploadFolder)));
    EXPECT_TRUE(Shown(Row(UploadMaxFileSize)));

    // Value 4 brings up the SMTP rows, and changing to 3 must take them away again.
    ASSERT_TRUE(Change(MailEngine, wxVariant(4L)));
    for (const char* name : {SMTPHost, SMTPPort, SMTPUsername, SMTPPassword, SMTPSecure, SMTPAuthentication})
        EXPECT_TRUE(Shown(Row(name))) << name;
    ASSERT_TRUE(Change(MailEngine, wxVariant(3L)));
    EXPECT_FALSE(Shown(Row(SMTPHost)));

    // Switching off does not bring back what was there before: the method stays 0 though 1 was
    // chosen earlier, and the action becomes empty, not typed.php.
    ASSERT_TRUE(Change(EnableFormProcessor, wxVariant(false)));
    EXPECT_EQ(m_form->m_nMethod, 0);
    EXPECT_EQ(m_form->m_strAction, "");
    EXPECT_EQ(m_form->m_strEncodingType, "text/plain");
    EXPECT_FALSE(Shown(Row(EmailAddress)));
    // The folder row goes although UploadFilesToFolder was switched on above and never off, since
    // the processor switch overrides it.
    EXPECT_FALSE(Shown(Row(UploadFolder)));
}

TEST_F(FormRowsTest, TextRowsStoreWhatWasTypedAndNamesBecomeIdentifiers)
{
    using namespace FormRows;
    // The blank and the hyphen each become an underscore; letters and digits stay.
    ASSERT_TRUE(Type(Name, "my form-1"));
    EXPECT_EQ(m_form->m_strFormName, "my_form_1");
    ASSERT_TRUE(Type(AcceptCharset, "windows-1252"));
    EXPECT_EQ(m_form->m_strAcceptCharset, "windows-1252");
    ASSERT_TRUE(Change(WebStorage, wxVariant(true)));
    EXPECT_TRUE(m_form->m_bWebStorage);
    EXPECT_TRUE(Enabled(Row(WebStorageType)));
    // The processor goes on first, because the MySQL row is greyed without it.
    ASSERT_TRUE(Change(EnableFormProcessor, wxVariant(true)));
    ASSERT_TRUE(Change(MySQL, wxVariant(true)));
    ASSERT_TRUE(Change(MySQLPassword, wxVariant(wxString("s3cret"))));
    EXPECT_EQ(m_form->m_strDatabasePassword, "s3cret");
    // The row receives backslashes as typed: a single one before n means a line break, a double
    // one means one backslash. Unescaping has to run from left to right, since the n after the
    // double backslash is a plain letter, and replacing every backslash-n pair first would break
    // C:\new apart.
    ASSERT_TRUE(Change(Message, wxVariant(wxString("Line one\\nC:\\\\new"))));
    EXPECT_EQ(m_form->m_strMessage, "Line one\nC:\\new");
    ASSERT_TRUE(Change(BorderRadius, wxVariant(8L)));
    EXPECT_EQ(m_form->m_nBorderRadius, 8);
}

TEST_F(FormRowsTest, HiddenFieldsDialogEditsThePairsOnOkOnly)
{
    using namespace FormRows;
    m_form->m_arrHiddenFields.Add(CHiddenFieldCodec::Join("keep", "1"));
    m_form->m_arrHiddenFields.Add(CHiddenFieldCodec::Join("drop", "2"));
    Reshow();

    // Cancel after an addition and a removal changes nothing.
    m_answer = [&](wxDialog& dialog) {
        auto* fields = dynamic_cast<CHiddenFieldsDlg*>(&dialog);
        // An ASSERT macro cannot be used here, as it returns nothing and the lambda must return an
        // int. Hence the expectation followed by an explicit return.
        EXPECT_NE(fields, nullptr);
        if (!fields)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(dialog.GetTitle(), _("Hidden Fields"));
        EXPECT_EQ(fields->m_fieldList->GetItemCount(), 2);
        fields->m_fieldList->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxCommandEvent remove(wxEVT_BUTTON, CHiddenFieldsDlg::ID_REMOVE);
        // The handler is called directly. It shortens the dialog's own list to one entry, while
        // the form must still hold two after Cancel.
        fields->OnRemoveClick(remove);
        EXPECT_EQ(fields->m_fieldList->GetItemCount(), 1);
        return static_cast<int>(wxID_CANCEL);
    };
    Grid()->SelectProperty(Row(HiddenFields), true);
    // The event carries the button's id so that it is handled as a click on that button. The id is
    // read before the assertion on the next line, hence the fallback for a null control.
    wxCommandEvent click(wxEVT_BUTTON, Grid()->GetEditorControlSecondary() ? Grid()->GetEditorControlSecondary()->GetId() : wxID_ANY);
    ASSERT_NE(Grid()->GetEditorControlSecondary(), nullptr) << "the row has its button";
    EXPECT_EQ(Grid()->GetEditorControl(), nullptr) << "and no text box";
    Grid()->GetEditorControlSecondary()->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_EQ(m_form->m_arrHiddenFields.size(), 2u);
    EXPECT_FALSE(m_doc.IsModified());

    // OK: one pair edited (a bar in its value), one added, one removed.
    m_answer = [&](wxDialog& dialog) {
        // The same answer serves both dialogs: the edit and add handlers called further down open
        // the pair dialog, which comes back here while the list dialog is still being answered.
        if (auto* pair = dynamic_cast<CAddFieldDlg*>(&dialog))
        {
            if (pair->GetTitle() == _("Edit Hidden Field"))
            {
                // The edit dialog must open filled with the selected pair.
                EXPECT_EQ(pair->m_name, "keep");
                EXPECT_EQ(pair->m_value, "1");
                pair->m_value = "a|b";
            }
            else
            {
                EXPECT_EQ(pair->GetTitle(), _("Add Hidden Field"));
                pair->m_name = "new";
                pair->m_value = "x";
            }
            return static_cast<int>(wxID_OK);
        }
        auto* fields = dynamic_cast<CHiddenFieldsDlg*>(&dialog);
        if (!fields)
            return static_cast<int>(wxID_CANCEL);
        // Shown only for the screenshot and hidden again, before the handlers are driven.
        fields->Show();
        testutil::SaveScreenshot(fields, "forms", "hidden-fields-dialog");
        fields->Hide();
        wxCommandEvent none(wxEVT_BUTTON);
        fields->OnEditClick(none); // nothing selected: nothing happens
        fields->m_fieldList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        fields->OnEditClick(none);
        // The first entry is deselected so that the removal acts on "drop" alone.
        fields->m_fieldList->SetItemState(0, 0, wxLIST_STATE_SELECTED);
        fields->m_fieldList->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        fields->OnRemoveClick(none);
        fields->OnAddClick(none);
        return static_cast<int>(wxID_OK);
    };
    Grid()->SelectProperty(Row(HiddenFields), true);
    Grid()->GetEditorControlSecondary()->GetEventHandler()->ProcessEvent(click);
    // Two pairs, less the removed one, plus the added one. The new pair stands last, at index 1.
    ASSERT_EQ(m_form->m_arrHiddenFields.size(), 2u);
    wxString name, value;
    // Split has to give the value back whole although it contains a bar itself.
    ASSERT_TRUE(CHiddenFieldCodec::Split(m_form->m_arrHiddenFields[0], name, value));
    EXPECT_EQ(name, "keep");
    EXPECT_EQ(value, "a|b");
    ASSERT_TRUE(CHiddenFieldCodec::Split(m_form->m_arrHiddenFields[1], name, value));
    EXPECT_EQ(name, "new");
    EXPECT_TRUE(m_doc.IsModified());
    // The edit, the removal and the addition together make a single checkpoint, and the cancelled
    // dialog made none.
    EXPECT_EQ(Checkpoints(), 1u);
}
