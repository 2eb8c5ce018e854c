// The inspector rows of the login tools and the redirect rule dialogs,
// driven in a frame as a user drives them: each edit is one undo step; the
// database rows follow the database type; rows that change the layout grow
// the object; the page password is never shown and only its hash is kept;
// redirect rules are added, edited, refused and removed through the
// dialogs and the page picker, Cancel changing nothing.
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "common/TestHelpers.h"
#include "dialogs/SelectPageDlg.h"
#include "objects/membership/ZizUvudizaAdmin.h"
#include "objects/membership/ZizUvudizaChangePassword.h"
#include "objects/membership/ZizUvudizaEditProfile.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaLoginName.h"
#include "objects/membership/ZizUvudizaLogout.h"
#include "objects/membership/ZizUvudizaPasswordRecovery.h"
#include "objects/membership/ZizUvudizaProtectSinglePage.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/membership/ZizUvudizaUserRedirect.h"
#include "objects/membership/ui/RedirectRuleDlgs.h"
#include "tests/frame/InspectorTestSite.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/listctrl.h>

// Drives the inspector rows of the membership objects and the redirect rule dialogs inside a test
// frame, then checks the object's fields, its size, the undo checkpoints and the refusals. Each
// test adds an object to a page, shows it in the inspector, changes rows by their English names
// and reads the result straight from the object. Showing an object starts the checkpoint and error
// counts afresh, so an expected count covers the edits since the last Show or ResetCounts. Modal
// dialogs are answered by a callback the test installs, so nothing waits for a user.
class LoginToolsRowsTest : public InspectorSiteTest
{
protected:
    // The picture is taken before the base class tears down, while the frame still shows the state
    // the test ended in. It is named after the running test, so tests do not overwrite each
    // other's picture.
    void TearDown() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        testutil::SaveScreenshot(m_frame, "membership-login", wxString("inspector.") + test->name());
        InspectorSiteTest::TearDown();
    }
    // A missing row counts as not enabled, so a false result alone does not prove that the row
    // exists. The login test settles this by expecting the same row to be enabled after the
    // database type changes.
    bool Enabled(const wxString& name)
    {
        wxPGProperty* row = Row(name);
        return row && row->IsEnabled();
    }
    // Makes text widths predictable: the expectations below count 6 pixels per character, whatever
    // fonts the machine has.
    logintest::CFixedMetrics m_metrics;
};

TEST_F(LoginToolsRowsTest, LoginRowsEditTheForm)
{
    auto* login = AddObject(m_index, new CZizUvudizaLogin(wxRect(20, 20, 300, 200)), "Login1", wxRect(20, 20, 300, 200));
    Show(login);
    for (const char* name : {"Database File", "Database Type", "Destination Page", "Error Page", "Display RememberMe",
                             "MySQL Password", "Session Timeout", "Button Style Alignment", "Button Width",
                             "Editbox Style Border Width", "Style Alignment", "Style Background Color", "Font Family",
                             "Font Size", "Spacing", "Title Back Color", "Title", "Username Label"})
        EXPECT_NE(Row(name), nullptr) << name;
    EXPECT_EQ(m_inspector->GetPropertiesPage()->GetPropertyByName("Opacity"), nullptr);
    EXPECT_TRUE(Enabled("Database File"));
    // A new login starts on the file database, so the server row is there but greyed until the
    // type changes.
    EXPECT_FALSE(Enabled("MySQL Server"));

    // Choice 1 is MySQL. The one change must set the flag and swap which group of rows is enabled,
    // and still count as a single undo step.
    ASSERT_TRUE(Change("Database Type", wxVariant(1L)));
    EXPECT_TRUE(login->m_bMySQL);
    EXPECT_FALSE(Enabled("Database File"));
    EXPECT_TRUE(Enabled("MySQL Server"));
    EXPECT_EQ(Checkpoints(), 1u);
    // The quote is deliberate: a password is free text and must reach the field unaltered, whereas
    // the table name below is checked.
    ASSERT_TRUE(Type("MySQL Password", "db'secret"));
    EXPECT_EQ(login->m_strMySQLPassword, "db'secret");
    ASSERT_TRUE(Type("MySQL Table", "members"));
    EXPECT_EQ(login->m_strMySQLTable, "members");
    // The result of Type is not looked at here; the refusal shows in the field keeping "members"
    // and in the final count of checkpoints, which has no step for this edit.
    Type("MySQL Table", "x; DROP TABLE y");
    EXPECT_EQ(login->m_strMySQLTable, "members") << "refused";

    // Rows that change the layout grow the form; others leave it.
    ASSERT_TRUE(Change("Button Width", wxVariant(500L)));
    EXPECT_EQ(login->m_nButtonWidth, 500);
    // The form starts 300 wide, so a 500 wide button cannot fit unless the rectangle grows with
    // it.
    EXPECT_GE(login->m_rect.width, 500);
    const wxRect before = login->m_rect;
    ASSERT_TRUE(Change("Italic", wxVariant(true)));
    EXPECT_EQ(login->m_rect, before);
    ASSERT_TRUE(Change("Style Alignment", wxVariant(0L)));
    EXPECT_EQ(login->m_nHorizontalAlign, 0);
    // The two alignment rows have similar names but write different fields: "Style Alignment" sets
    // the horizontal one, this one the vertical one.
    ASSERT_TRUE(Change("Button Style Alignment", wxVariant(2L)));
    EXPECT_EQ(login->m_nVerticalAlign, 2);
    {
        wxVariant colour;
        // wxVariant has no constructor taking a wxColour, so the colour is streamed into it.
        colour << wxColour(1, 2, 3);
        ASSERT_TRUE(Change("Editbox Style Background Color", colour));
    }
    EXPECT_EQ(login->m_colEditboxBackground, wxColour(1, 2, 3));
    // The form's own fill must keep its colour, which shows that the edit box row does not write
    // to the field of "Style Background Color".
    EXPECT_EQ(login->m_colFill, wxColour(238, 238, 238));
    ASSERT_TRUE(Change("Session Timeout", wxVariant(99999L)));
    EXPECT_EQ(login->m_nSessionTimeout, 99999);
    ASSERT_TRUE(Type("Title", "Members"));
    EXPECT_EQ(login->m_strTitle, "Members");
    // Ten accepted edits: type, password, table, button width, italic, two alignments, colour,
    // timeout and title. The refused table name adds none.
    EXPECT_EQ(Checkpoints(), 10u);
}

TEST_F(LoginToolsRowsTest, LogoutAndLoginNameRowsRefit)
{
    auto* logout = AddObject(m_index, new CZizUvudizaLogout(wxRect(20, 20, 40, 13)), "Logout1", wxRect(20, 20, 40, 13));
    Show(logout);
    ASSERT_TRUE(Type("Button", "Log out of the members area"));
    // The new caption has 27 characters, so at 6 pixels each the width goes from 40 to 162.
    EXPECT_EQ(logout->m_rect.width, 6 * 27);
    ASSERT_TRUE(Change("Border Width", wxVariant(3L)));
    EXPECT_EQ(logout->m_nBorderWidth, 3);
    ASSERT_TRUE(Type("Logout Page", "goodbye.php"));
    EXPECT_EQ(logout->m_strLogoutPage, "goodbye.php");
    EXPECT_EQ(Checkpoints(), 3u);

    auto* name = AddObject(m_index, new CZizUvudizaLoginName(wxRect(20, 80, 102, 13)), "LoginName1",
                           wxRect(20, 80, 102, 13));
    Show(name);
    ASSERT_TRUE(Type("Text Before", "Hello there, dear "));
    // The typed text has 18 characters including its trailing space; with the 9 others the object
    // shows, the width is 6 * 27 = 162.
    EXPECT_EQ(name->m_rect.width, 6 * (18 + 8 + 1));
    ASSERT_TRUE(Change("Name Type", wxVariant(1L)));
    EXPECT_EQ(name->m_nType, 1);
    ASSERT_TRUE(Type("Text Not Logged In", "guest"));
    EXPECT_EQ(name->m_strTextNotLoggedIn, "guest");
}

TEST_F(LoginToolsRowsTest, PagePasswordIsNeverShown)
{
    auto* guard = AddObject(m_index, new CZizUvudizaProtectSinglePage(wxRect(20, 20, 48, 48)), "ProtectSinglePage1",
                            wxRect(20, 20, 48, 48));
    // Kept so that the check after typing can tell a new hash from the one the object had before.
    const wxString first = guard->m_strPasswordHash;
    Show(guard);
    wxPGProperty* row = Row("Password");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->GetValueAsString().empty());
    ASSERT_TRUE(Type("Password", "new secret"));
    EXPECT_NE(guard->m_strPasswordHash, first);
    EXPECT_TRUE(CZizUvudizaProtectSinglePage::IsPasswordHash(guard->m_strPasswordHash));
    // The row is looked up again after the edit, since the typed password must not linger in it
    // either.
    EXPECT_TRUE(Row("Password")->GetValueAsString().empty());
    ASSERT_TRUE(Change("Protection Method", wxVariant(1L)));
    EXPECT_EQ(guard->m_nProtectionMethod, 1);
    ASSERT_TRUE(Type("Username", "editor"));
    EXPECT_EQ(guard->m_strUsername, "editor");
    EXPECT_EQ(Checkpoints(), 3u);

    auto* members = AddObject(m_index, new CZizUvudizaProtectedPage(wxRect(80, 20, 48, 48)), "ProtectedPage1",
                              wxRect(80, 20, 48, 48));
    Show(members);
    ASSERT_TRUE(Type("Allow Users", "ann, bob"));
    EXPECT_EQ(members->m_strAllowUsers, "ann, bob");
    ASSERT_TRUE(Type("Access Denied Page", "login.php"));
    EXPECT_EQ(members->m_strAccessDeniedPage, "login.php");
}

// The page's password and the administrator's: one with a NUL (which a
// stored project or a paste can hold, if no text box) or past the 72 bytes
// of UTF-8 the server's check reads is refused with the reason and the
// password stays; one of 72 bytes is taken.
TEST_F(LoginToolsRowsTest, APasswordWithANulOrPast72BytesIsRefusedWithTheReason)
{
    auto* guard = AddObject(m_index, new CZizUvudizaProtectSinglePage(wxRect(20, 20, 48, 48)), "ProtectSinglePage1",
                            wxRect(20, 20, 48, 48));
    auto* admin = AddObject(m_index, new CZizUvudizaAdmin(wxRect(80, 20, 400, 200)), "Admin1",
                            wxRect(80, 20, 400, 200));
    // One character but two bytes in UTF-8. Repeated 37 times it gives 74 bytes and is refused, 36
    // times it gives exactly 72 and is taken, so the limit is proved to count bytes and not
    // characters.
    const wxString umlaut = wxString::FromUTF8("\xc3\xa4");
    const struct
    {
        const char* label;
        wxString typed;
        const char* message; // its start
    } refused[] = {
        {"a NUL", wxString("secret") + wxUniChar(0) + "more", "A password may not hold a NUL character"},
        {"73 bytes", wxString('x', 73), "A password may hold at most 72 bytes, and this one has 73"},
        {"37 letters of two bytes", wxString(umlaut[0], 37), "A password may hold at most 72 bytes, and this one has 74"},
    };
    // Holds a pointer to each object's hash field, so one loop can read the current value after
    // every attempt, for the page guard and the administrator alike.
    const struct
    {
        CBriselObject* object;
        const char* row;
        wxString* hash;
    } rows[] = {{guard, "Password", &guard->m_strPasswordHash}, {admin, "Admin Password", &admin->m_strAdminPasswordHash}};
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.row);
        // Read once per row, before the refusals, so a hash altered by any of the three would also
        // fail the later comparisons.
        const wxString before = *r.hash;
        for (const auto& c : refused)
        {
            SCOPED_TRACE(c.label);
            // Showing nothing first makes the next Show a real change of object. Each pass then
            // begins without errors or checkpoints, which the exact counts below depend on.
            Show(nullptr);
            Show(r.object);
            // The value is handed over as a variant and not typed, because a NUL would not survive
            // a text box.
            EXPECT_FALSE(Change(r.row, wxVariant(c.typed)));
            EXPECT_EQ(*r.hash, before);
            // Must stop the test when it fails, as the next line reads the first error.
            ASSERT_EQ(m_inspector->m_errors.size(), 1u);
            EXPECT_TRUE(m_inspector->m_errors[0].StartsWith(c.message)) << m_inspector->m_errors[0];
            EXPECT_EQ(Checkpoints(), 0u);
            EXPECT_FALSE(m_doc.IsModified());
        }
        Show(nullptr);
        Show(r.object);
        ASSERT_TRUE(Type(r.row, wxString(umlaut[0], 36)));
        EXPECT_TRUE(m_inspector->m_errors.empty());
        EXPECT_NE(*r.hash, before);
        EXPECT_TRUE(CZizUvudizaProtectSinglePage::IsPasswordHash(*r.hash));
        EXPECT_TRUE(Row(r.row)->GetValueAsString().empty());
        EXPECT_EQ(Checkpoints(), 1u);
    }
}

TEST_F(LoginToolsRowsTest, RedirectRulesThroughTheDialogs)
{
    auto* guard = AddObject(m_index, new CZizUvudizaUserRedirect(wxRect(20, 20, 48, 48)), "UserRedirect1",
                            wxRect(20, 20, 48, 48));
    // The rule dialog: a typed name, a page picked (Cancel in the picker
    // keeps both), or refused without a page or with the guard's own.
    struct SRule
    {
        // A null page stands for a user who leaves the page picker with Cancel.
        wxString user;
        CBriselPageItem* page;
    };
    // The answers still to be given, first one next. The rule dialog and the picker it opens both
    // read the front entry, so it is removed only when the rule dialog is finished.
    std::vector<SRule> rules;
    bool cancelPicker = false;
    std::function<int(wxDialog&)> ruleAnswer = [&](wxDialog& dialog) -> int {
        if (auto* picker = dynamic_cast<CSelectPageDlg*>(&dialog))
        {
            // Cancel comes from the flag, from an empty queue or from a rule without a page; the
            // flag lets a rule that has a page still test the picker's Cancel.
            if (cancelPicker || rules.empty() || !rules.front().page)
                return wxID_CANCEL;
            picker->m_pSelectedItem = rules.front().page;
            return wxID_OK;
        }
        auto* rule = dynamic_cast<CAddRedirectRuleDlg*>(&dialog);
        if (!rule || rules.empty())
            return wxID_CANCEL;
        wxTextCtrl* user = wxDynamicCast(rule->FindWindow(CAddRedirectRuleDlg::ID_USERNAME), wxTextCtrl);
        if (!user)
            return wxID_CANCEL;
        user->ChangeValue(rules.front().user);
        wxCommandEvent select(wxEVT_BUTTON, CAddRedirectRuleDlg::ID_SELECT);
        // Opens the page picker, whose answer comes back through this same function and takes the
        // branch above. The name is compared afterwards because picking a page must not reset what
        // was typed.
        rule->OnSelectClick(select);
        EXPECT_EQ(user->GetValue(), rules.front().user) << "the typed name stays";
        // Called by hand because no OK button is pressed to move the controls' values into the
        // dialog. OK is returned even for a rule that will be refused; the refusal shows only in
        // the list not growing.
        rule->TransferDataFromWindow();
        rules.erase(rules.begin());
        return wxID_OK;
    };
    // What the user does while the rule list is open. It is captured by reference, so each step
    // below can assign a new script without installing the answer callback again.
    std::function<void(CProtectUserRedirectDlg&)> inList;
    int listResult = wxID_OK;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* list = dynamic_cast<CProtectUserRedirectDlg*>(&dialog))
        {
            inList(*list);
            testutil::SaveScreenshot(list, "membership-login", "redirect-rules");
            return listResult;
        }
        return ruleAnswer(dialog);
    };
    // Calls the list's handlers directly. Any id other than add or edit is treated as remove.
    auto click = [](CProtectUserRedirectDlg& list, int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        if (id == CProtectUserRedirectDlg::ID_ADD)
            list.OnAddClick(event);
        else if (id == CProtectUserRedirectDlg::ID_EDIT)
            list.OnEditClick(event);
        else
            list.OnRemoveClick(event);
    };

    // Edit Properties: three rules added, one refused (no page), one refused
    // (its own page).
    inList = [&](CProtectUserRedirectDlg& list) {
        EXPECT_EQ(list.m_pList->GetItemCount(), 0);
        // One entry is used up per click on Add, hence five clicks. "nopage" has its picker
        // cancelled and "self" points at the page the guard stands on, which leaves ann, bob and
        // carl.
        rules = {{"ann", m_other}, {"nopage", nullptr}, {"self", m_index}, {"bob", m_other}, {"carl", m_other}};
        for (int i = 0; i < 5; ++i)
            click(list, CProtectUserRedirectDlg::ID_ADD);
        EXPECT_EQ(list.m_pList->GetItemCount(), 3);
        EXPECT_EQ(list.m_pList->GetItemText(1, 1), list.m_pList->GetItemText(0, 1));
    };
    // The guard has not been shown yet, so the counts are reset by hand to cover only the call
    // below.
    ResetCounts();
    guard->OnEditProperties();
    ASSERT_EQ(guard->m_arrRuleUsers, logintest::Strings({"ann", "bob", "carl"}));
    // The page is stored as an internal link to the picked page, not as a file name.
    EXPECT_EQ(guard->m_arrRulePages[0], "smartlink://page00001");
    // Three added rules make one undo step, because the dialog's result is applied as a whole.
    EXPECT_EQ(Checkpoints(), 1u);
    EXPECT_TRUE(m_doc.IsModified());

    // The row: the middle rule removed, the first edited, then Cancel:
    // nothing changes.
    Show(guard);
    inList = [&](CProtectUserRedirectDlg& list) {
        EXPECT_EQ(list.m_pList->GetItemCount(), 3);
        // Removes bob. Carl moves up to index 1, while ann stays at 0 and can be selected there
        // for the edit.
        list.m_pList->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        click(list, CProtectUserRedirectDlg::ID_REMOVE);
        list.m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        rules = {{"anna", m_other}};
        cancelPicker = true;
        click(list, CProtectUserRedirectDlg::ID_EDIT);
        cancelPicker = false;
        // These are the dialog's own arrays; the guard's rules must stay as they were until the
        // list is closed with OK.
        EXPECT_EQ(list.m_arrRuleUsers, logintest::Strings({"anna", "carl"}));
        EXPECT_EQ(list.m_arrRulePages[0], "smartlink://page00001") << "the page picker's Cancel keeps the page";
    };
    listResult = wxID_CANCEL;
    ClickButton("Redirect Rules");
    EXPECT_EQ(guard->m_arrRuleUsers, logintest::Strings({"ann", "bob", "carl"}));
    EXPECT_EQ(Checkpoints(), 0u);
    // The same, with OK: one change.
    listResult = wxID_OK;
    // Runs the same script again. Its opening check for three rules also confirms that the
    // cancelled round left nothing behind.
    ClickButton("Redirect Rules");
    EXPECT_EQ(guard->m_arrRuleUsers, logintest::Strings({"anna", "carl"}));
    EXPECT_EQ(guard->m_arrRulePages.size(), 2u);
    EXPECT_EQ(Checkpoints(), 1u);

    // Rules changed through Edit Properties are what the row starts from.
    inList = [&](CProtectUserRedirectDlg& list) {
        rules = {{"dora", m_other}};
        click(list, CProtectUserRedirectDlg::ID_ADD);
    };
    guard->OnEditProperties();
    // Only looks and then answers OK. The guard was changed outside the inspector while its row
    // was on show, so a row working from an older copy would open with two rules and drop dora on
    // OK.
    inList = [&](CProtectUserRedirectDlg& list) { EXPECT_EQ(list.m_arrRuleUsers.size(), 3u); };
    ClickButton("Redirect Rules");
    EXPECT_EQ(guard->m_arrRuleUsers, logintest::Strings({"anna", "carl", "dora"}));
}

// In German: the rows carry their German labels and are edited by their
// names as in English, each edit one step.
TEST_F(LoginToolsRowsTest, LoginRowsInGerman)
{
    // Puts English back when the test ends, also when a failed ASSERT returns early; the setting
    // is global and would otherwise leak into later tests, which expect English.
    struct CEnglishAtTheEnd
    {
        ~CEnglishAtTheEnd()
        {
            GetAppSettings().m_strLanguage = "English";
            CBriselApp::LoadLanguage();
        }
    } english;
    GetAppSettings().m_strLanguage = "German";
    CBriselApp::LoadLanguage();
    // Stops here if the German catalogue did not load, since the label checks would then fail for
    // an unrelated reason.
    ASSERT_EQ(wxGetTranslation("Session Timeout"), "Sitzungsdauer");
    auto* login = AddObject(m_index, new CZizUvudizaLogin(wxRect(20, 20, 300, 200)), "Login1", wxRect(20, 20, 300, 200));
    // Makes the inspector start over with the object, so the rows carry labels from the language
    // just loaded.
    m_inspector->ForgetShownObject();
    Show(login);
    EXPECT_EQ(Row("Session Timeout")->GetLabel(), "Sitzungsdauer");
    EXPECT_EQ(Row("Destination Page")->GetLabel(), "Zielseite");
    // The row's name has the prefix "Button Style" to tell it from other border widths, but its
    // label is the translation of the short text alone.
    EXPECT_EQ(Row("Button Style Border Width")->GetLabel(), wxGetTranslation("Border Width"));
    ASSERT_TRUE(Change("Database Type", wxVariant(1L)));
    EXPECT_TRUE(login->m_bMySQL);
    ASSERT_TRUE(Change("Session Timeout", wxVariant(30L)));
    EXPECT_EQ(login->m_nSessionTimeout, 30);
    EXPECT_EQ(Checkpoints(), 2u);
    testutil::SaveScreenshot(m_frame, "membership-login", "inspector.login-german");
}

// The text a form's visitor gets past the limits of the hour is a row of
// the sign-up, edit-profile and change-password forms, typed as any other.
TEST_F(LoginToolsRowsTest, TooManyRequestsTextsAreRowsOfTheirForms)
{
    // Four forms have a row of the same name, each backed by its own field. Every text typed is
    // different, and earlier forms are checked again later, so an edit landing in the wrong object
    // would be noticed.
    auto* signup = AddObject(m_index, new CZizUvudizaSignup(wxRect(20, 20, 300, 300)), "Signup1", wxRect(20, 20, 300, 300));
    Show(signup);
    ASSERT_NE(Row("Too Many Requests Error"), nullptr);
    ASSERT_TRUE(Type("Too Many Requests Error", "Not so fast."));
    EXPECT_EQ(signup->m_strTooManyError, "Not so fast.");
    auto* edit = AddObject(m_index, new CZizUvudizaEditProfile(wxRect(20, 340, 300, 300)), "EditProfile1",
                           wxRect(20, 340, 300, 300));
    Show(edit);
    ASSERT_TRUE(Type("Too Many Requests Error", "Enough changes."));
    EXPECT_EQ(edit->m_strTooManyError, "Enough changes.");
    EXPECT_EQ(signup->m_strTooManyError, "Not so fast.");
    auto* change = AddObject(m_index, new CZizUvudizaChangePassword(wxRect(340, 20, 300, 200)), "ChangePassword1",
                             wxRect(340, 20, 300, 200));
    Show(change);
    ASSERT_TRUE(Type("Too Many Requests Error", "Enough passwords."));
    EXPECT_EQ(change->m_strTooManyError, "Enough passwords.");
    auto* recovery = AddObject(m_index, new CZizUvudizaPasswordRecovery(wxRect(340, 260, 300, 120)),
                               "PasswordRecovery1", wxRect(340, 260, 300, 120));
    Show(recovery);
    ASSERT_TRUE(Type("Too Many Requests Error", "Enough mails."));
    EXPECT_EQ(recovery->m_strTooManyError, "Enough mails.");
    EXPECT_EQ(change->m_strTooManyError, "Enough passwords.");
}
