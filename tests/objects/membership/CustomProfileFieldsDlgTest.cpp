// The custom profile fields dialogs and row: adding, editing, moving and
// removing fields (with the warning that values are stored by position),
// Cancel changing nothing, Apply to All reaching every other sign-up,
// edit-profile and administrator object with an undo step per page, and
// the row reporting each OK.
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/ZizUvudizaAdmin.h"
#include "objects/membership/ZizUvudizaEditProfile.h"
#include "objects/membership/ZizUvudizaSignup.h"
#include "objects/membership/ui/CustomProfileFieldsDlg.h"
#include "objects/membership/ui/CustomProfileFieldsProperty.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <deque>
#include <functional>

namespace
{
// Answers the dialogs in the order they open; a message box is answered
// with its entry's id, a field dialog filled by its entry's function.
class CAnswers
{
public:
    // Swaps the process-wide dialog runner for one that captures this, so the object must outlive
    // every dialog it answers; the runner it replaces is kept for the destructor.
    CAnswers()
    {
        m_previous = SetModalDialogRunner([this](wxDialog& dialog) {
            // With nothing queued the test fails and the dialog counts as cancelled, so a surprise
            // dialog never waits for a user.
            if (m_answers.empty())
            {
                ADD_FAILURE() << "an unexpected dialog: " << dialog.GetTitle();
                return static_cast<int>(wxID_CANCEL);
            }
            // The answer is copied and popped before it runs, because running it may open another
            // dialog, which must then take the next entry rather than this one.
            auto answer = m_answers.front();
            m_answers.pop_front();
            ++m_shown;
            return answer(dialog);
        });
    }
    ~CAnswers()
    {
        // The old runner goes back first, as the installed one points into this object. Entries
        // left over mean an expected dialog never opened, which fails the test too.
        SetModalDialogRunner(m_previous);
        EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " dialogs did not open";
    }
    void Reply(int id)
    {
        m_answers.push_back([id](wxDialog& dialog) {
            EXPECT_TRUE(dynamic_cast<wxMessageDialog*>(&dialog) != nullptr) << dialog.GetTitle();
            return id;
        });
    }
    void Field(int type, const wxString& title, const wxString& options, bool required, int result = wxID_OK)
    {
        // Captures by value, since the answer runs long after the arguments of this call are gone.
        m_answers.push_back([=](wxDialog& dialog) {
            auto* field = dynamic_cast<CAddCustomProfileFieldDlg*>(&dialog);
            if (!field)
            {
                ADD_FAILURE() << "not the field dialog";
                return static_cast<int>(wxID_CANCEL);
            }
            field->m_pType->SetSelection(type);
            field->m_pTitle->SetValue(title);
            field->m_pOptions->SetValue(options);
            field->m_pRequired->SetValue(required);
            // No button is pressed here, so TakeValues has to be called by hand for an OK to
            // count. When it refuses the input, the dialog ends as cancelled.
            if (result == wxID_OK && !field->TakeValues())
                return static_cast<int>(wxID_CANCEL);
            return result;
        });
    }
    void Custom(std::function<int(wxDialog&)> answer) { m_answers.push_back(std::move(answer)); }
    int m_shown = 0;

private:
    std::deque<std::function<int(wxDialog&)>> m_answers;
    ModalDialogRunner m_previous;
};

void Select(CCustomProfileFieldsDlg& dialog, int row)
{
    dialog.m_pList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}
} // namespace

TEST(CustomProfileFieldsDlg, AddEditMoveRemove)
{
    // Declared before the dialog, so the runner is in place first and is removed last. Dialogs are
    // answered inside the call that opens them, so each answer must be queued before that call.
    CAnswers answers;
    CCustomProfileFieldsDlg dialog(nullptr, 10673, "Custom Profile Fields");
    // The parts of a record are type, title, required flag, a reserved part and the options;
    // "keep" is a marker in the reserved part that must survive editing.
    dialog.m_arrFields = logintest::Strings({"0|Company|1|keep|"});
    dialog.OnInitDialog();
    ASSERT_EQ(dialog.m_pList->GetItemCount(), 1);
    EXPECT_EQ(dialog.m_pList->GetItemText(0, 0), "Text");

    answers.Field(1, "Size", "S\nM|L\n", false);
    dialog.AddField();
    // One AddField call uses up two entries: the blank title is refused while the field dialog is
    // still being answered, and the message takes the second.
    answers.Field(0, "   ", "", false);
    answers.Custom([](wxDialog&) { return static_cast<int>(wxID_OK); }); // "Please give the field a title."
    dialog.AddField();
    // Company and Size only; the refused field left no row behind.
    EXPECT_EQ(dialog.m_pList->GetItemCount(), 2);
    EXPECT_EQ(dialog.m_pList->GetItemText(1, 0), "Option");

    // Editing keeps the reserved part.
    Select(dialog, 0);
    answers.Field(0, "Firm", "", true);
    dialog.EditField();
    // Moving warns: No keeps the order, Yes moves.
    Select(dialog, 1);
    // Only the warning is answered with No. The selection stays on row 1, so the second MoveField
    // needs no new Select.
    answers.Reply(wxID_NO);
    dialog.MoveField(-1);
    EXPECT_EQ(dialog.m_rows[0].m_strTitle, "Firm");
    answers.Reply(wxID_YES);
    dialog.MoveField(-1);
    // OnOK is called directly to write the rows into m_arrFields; the dialog was never shown and
    // goes on being used below.
    dialog.OnOK();
    // Size now comes first. The bar in its option "M|L" is stored as "M\|L" so that it is not read
    // as a separator, and Firm still carries "keep".
    EXPECT_EQ(dialog.m_arrFields, logintest::Strings({"1|Size|0||S\nM\\|L\n", "0|Firm|1|keep|"}));
    // Removing the last field moves no value; removing another one warns.
    Select(dialog, 1);
    // Row 1 is Firm, the last one. No answer is queued, so a warning here would fail the test as
    // an unexpected dialog.
    dialog.RemoveField();
    EXPECT_EQ(dialog.m_rows.size(), 1u);
    answers.Field(0, "Phone", "", false);
    dialog.AddField();
    // Phone was added as row 1, so removing row 0 shifts it to a new position, and that is what
    // calls for the warning.
    Select(dialog, 0);
    answers.Reply(wxID_YES);
    dialog.RemoveField();
    dialog.OnOK();
    EXPECT_EQ(dialog.m_arrFields, logintest::Strings({"0|Phone|0||"}));
}

TEST(CustomProfileFieldsDlg, ApplyToAllReachesEveryOtherFormWithAnUndoStepPerPage)
{
    CBriselDoc doc;
    CBriselPageItem* first = gentest::AddNode(doc, nullptr, "first", 1);
    CBriselPageItem* second = gentest::AddNode(doc, nullptr, "second", 2);
    CBriselPageItem* child = gentest::AddNode(doc, second, "child", 3);
    for (CBriselPageItem* item : {first, second, child})
        item->m_Page.m_strExtension = "php";
    auto* edited = new CZizUvudizaSignup(wxRect(0, 0, 300, 300));
    auto* samePage = new CZizUvudizaAdmin(wxRect(0, 400, 400, 200));
    auto* other = new CZizUvudizaEditProfile(wxRect(0, 0, 300, 300));
    auto* nested = new CZizUvudizaSignup(wxRect(0, 0, 300, 300));
    doc.Add(first, edited);
    doc.Add(first, samePage);
    doc.Add(second, other);
    doc.Add(child, nested);
    // Taken once the objects are on their pages, so that a later Undo steps back to a page that
    // still holds them.
    for (CBriselPageItem* item : {first, second, child})
        item->m_Page.CheckPoint();
    // Given the same list that the dialog will apply, then recorded as the state of its page, so
    // this form has nothing left to change.
    nested->m_arrCustomFields = logintest::Strings({"0|Phone|0||"});
    child->m_Page.CheckPoint();

    CCustomProfileFieldsDlg dialog(nullptr, 10673, "Custom Profile Fields");
    dialog.m_pDoc = &doc;
    dialog.m_pPageItem = first;
    dialog.m_pObject = edited;
    dialog.m_arrFields = logintest::Strings({"0|Phone|0||"});
    dialog.OnInitDialog();
    // Of the four objects, edited is skipped as the dialog's own and nested already matches, which
    // leaves samePage and other.
    EXPECT_EQ(dialog.ApplyToAll(), 2) << "the nested form holds the list already";
    const wxArrayString expected = logintest::Strings({"0|Phone|0||"});
    EXPECT_TRUE(edited->m_arrCustomFields.empty()) << "the edited form takes its list on OK";
    EXPECT_EQ(samePage->m_arrCustomFields, expected);
    EXPECT_EQ(other->m_arrCustomFields, expected);
    EXPECT_TRUE(first->m_Page.CanUndo());
    EXPECT_TRUE(second->m_Page.CanUndo());
    EXPECT_TRUE(doc.IsModified());
    second->m_Page.Undo();
    // Fetched from the page by index, so the check does not rely on the pointer in other still
    // being good after Undo.
    auto* restored = wxDynamicCast(second->m_Page.m_arrObjects[0], CZizUvudizaEditProfile);
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->m_arrCustomFields.empty());
}

TEST(CustomProfileFieldsDlg, TheRowReportsEachOkAndCancelChangesNothing)
{
    CAnswers answers;
    wxCustomProfileFieldsProperty row("Custom Profile Fields", MembershipRows::CustomProfileFields);
    wxVariant value = row.GetValue();
    EXPECT_EQ(row.ValueToString(value), "(Collection)");
    row.m_arrCustomFields = logintest::Strings({"0|A|0||"});
    answers.Custom([](wxDialog&) { return static_cast<int>(wxID_CANCEL); });
    // A cancelled dialog makes EditFields return false, and the list set above must stay as it
    // was.
    EXPECT_FALSE(row.EditFields());
    EXPECT_EQ(row.m_arrCustomFields, logintest::Strings({"0|A|0||"}));
    // The second round starts from the list the first one left: one field grows to two, then to
    // three, hence 2u + round below.
    for (int round = 0; round < 2; ++round)
    {
        // The field is added to m_rows without a call to OnOK, so the rows are the only way it can
        // reach the property.
        answers.Custom([](wxDialog& dialog) {
            auto* list = dynamic_cast<CCustomProfileFieldsDlg*>(&dialog);
            EXPECT_NE(list, nullptr);
            // EXPECT_NE does not stop the lambda, and an ASSERT could not be used in one that
            // returns a value, so the null case needs its own test.
            if (list)
                list->m_rows.push_back(ParseCustomProfileField("0|B|1||"));
            return static_cast<int>(wxID_OK);
        });
        EXPECT_TRUE(row.EditFields());
        wxArrayString taken;
        // The list has to be fetched through this call, because the value of the row stays an
        // empty string even after an OK.
        ASSERT_TRUE(ApplyCustomProfileFieldsRow(&row, taken));
        EXPECT_EQ(taken.size(), 2u + round);
        EXPECT_EQ(row.GetValue().GetString(), wxString()) << "the row's own value stays empty";
    }
}
