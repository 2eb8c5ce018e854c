// The three page guards: records (damaged rule lists too), minimum size,
// their start-of-page PHP for each setting accepted by PHP, hostile names
// and links kept as data, the one-password guard's hash, and their
// conversion into a start-of-page snippet.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/ZizUvudizaAdmin.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaProtectSinglePage.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/membership/ZizUvudizaUserRedirect.h"
#include "objects/script/WebHtml.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
template <class Guard>
void ExpectGuardBasics(Guard& guard, const char* snippetDescription)
{
    // At least 48 x 48, larger sizes kept.
    guard.MoveTo(wxRect(3, 4, 10, 100), logintest::View());
    EXPECT_EQ(guard.m_rect, wxRect(3, 4, 48, 100));
    guard.MoveTo(wxRect(3, 4, 60, 60), logintest::View());
    EXPECT_EQ(guard.m_rect.GetSize(), wxSize(60, 60));
    EXPECT_FALSE(guard.UseDIV());
    EXPECT_TRUE(guard.GetHTMLCode(false).empty());
    EXPECT_TRUE(guard.m_bHideOpacityRow);
    EXPECT_FALSE(guard.HasAnimations());

    // Converted, a start-of-page snippet holds the same PHP.
    logintest::SSite site;
    Guard* placed = static_cast<Guard*>(guard.Clone(&site.doc, site.page));
    const size_t before = site.page->m_Page.m_arrObjects.size();
    ASSERT_TRUE(placed->ConvertToForm());
    ASSERT_EQ(site.page->m_Page.m_arrObjects.size(), before + 1);
    auto* snippet = wxDynamicCast(site.page->m_Page.m_arrObjects.back(), CWebHtml);
    ASSERT_NE(snippet, nullptr);
    EXPECT_EQ(snippet->m_nType, CWebHtml::TypeStartOfPage);
    EXPECT_EQ(snippet->m_strDescription, snippetDescription);
    EXPECT_EQ(snippet->m_strHtml, logintest::Frozen(placed->GetStartofPageHTML()));
}

void ExpectPhpAccepts(const wxString& code)
{
    std::string output;
    EXPECT_TRUE(logintest::PhpAccepts(logintest::Frozen(code), output)) << output << "\n" << code.utf8_string();
}
} // namespace

TEST(ZizUvudizaProtectedPage, RecordSizeAndConversion)
{
    CZizUvudizaProtectedPage guard(wxRect(0, 0, 48, 48));
    guard.m_strAccessDeniedPage = "denied.php";
    guard.m_strAllowUsers = "alice, bob";
    CZizUvudizaProtectedPage read;
    ASSERT_TRUE(logintest::RoundTrip(guard, read));
    EXPECT_EQ(read.m_strAccessDeniedPage, "denied.php");
    EXPECT_EQ(read.m_strAllowUsers, "alice, bob");
    ExpectGuardBasics(guard, "Protect Page");
}

TEST(ZizUvudizaProtectedPage, AllowedUsersAndPhpPerSetting)
{
    const struct
    {
        const char* list;
        std::vector<wxString> names;
    } kLists[] = {
        {"", {}},
        {" alice , bob\\,jr", {"alice", "bob,jr"}},
        {"   ", {""}},
        {"a,,b,", {"a", "", "b", ""}},
        {"o'neil\\', $x, \"q\"", {"o'neil\\'", "$x", "\"q\""}},
    };
    for (const auto& c : kLists)
    {
        SCOPED_TRACE(c.list);
        const wxArrayString names = CZizUvudizaProtectedPage::AllowedUsers(c.list);
        ASSERT_EQ(names.size(), c.names.size());
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(names[i], c.names[i]);
        for (const char* denied : {"", "smartlink://page00002", "it's\r\nLocation: evil"})
        {
            logintest::SSite site;
            CZizUvudizaProtectedPage* guard = new CZizUvudizaProtectedPage(wxRect(0, 0, 48, 48));
            site.doc.Add(site.page, guard);
            guard->m_strAllowUsers = c.list;
            guard->m_strAccessDeniedPage = denied;
            const wxString code = guard->GetStartofPageHTML();
            EXPECT_TRUE(code.StartsWith("<?php\r\n"));
            EXPECT_TRUE(code.Contains("if (!MemberLoggedIn())"));
            EXPECT_EQ(code.Contains("in_array(MemberName(), $users, true)"), !c.names.empty());
            EXPECT_EQ(code.Contains("MemberDeny();"), wxString(denied).empty());
            EXPECT_FALSE(code.Contains("\r\nLocation"));
            ExpectPhpAccepts(code);
        }
    }
}

TEST(ZizUvudizaProtectSinglePage, KeepsOnlyTheHashOfItsPassword)
{
    CZizUvudizaProtectSinglePage guard(wxRect(0, 0, 48, 48));
    ASSERT_TRUE(CZizUvudizaProtectSinglePage::IsPasswordHash(guard.m_strPasswordHash)) << guard.m_strPasswordHash;
    EXPECT_TRUE(guard.m_strPasswordHash.StartsWith("$2y$10$"));
    // PHP takes the hash for the default password and for no other.
    std::string output;
    const wxString check = "<?php exit(password_verify($argv[1], '" + guard.m_strPasswordHash + "') ? 0 : 3);";
    testutil::CTempDir dir;
    const wxString file = dir.File("verify.php");
    {
        wxFFile out(file, "wb");
        out.Write(check, wxConvUTF8);
    }
    EXPECT_EQ(logintest::RunCommand("php " + logintest::Quoted(file) + " lemonade", output), 0) << output;
    EXPECT_NE(logintest::RunCommand("php " + logintest::Quoted(file) + " lemonad", output), 0) << output;

    // The record holds the hash, never the password; a password in clear
    // from an older file is hashed when it is read.
    guard.SetPassword("s3cret pass");
    const std::vector<unsigned char> bytes = testutil::StoreRecord(guard);
    const std::string stored(bytes.begin(), bytes.end());
    EXPECT_EQ(stored.find("s3cret"), std::string::npos);
    EXPECT_EQ(stored.find("lemonade"), std::string::npos);
    CZizUvudizaProtectSinglePage read;
    ASSERT_TRUE(testutil::LoadRecord(bytes, read));
    EXPECT_EQ(read.m_strPasswordHash, guard.m_strPasswordHash);

    CZizUvudizaProtectSinglePage old;
    old.m_strPasswordHash = "opensesame"; // as an older file stores it
    CZizUvudizaProtectSinglePage upgraded;
    ASSERT_TRUE(logintest::RoundTrip(old, upgraded));
    EXPECT_TRUE(CZizUvudizaProtectSinglePage::IsPasswordHash(upgraded.m_strPasswordHash));
    EXPECT_NE(upgraded.m_strPasswordHash, "opensesame");

    // No password: the page admits nobody, and publishing says so.
    EXPECT_TRUE(guard.GetPublishWarning().empty());
    guard.SetPassword("");
    EXPECT_FALSE(guard.HasPassword());
    EXPECT_FALSE(guard.GetPublishWarning().empty());
    ExpectGuardBasics(guard, "Single Page Protect");
}

// Whether PHP's password_verify takes password for hash.
bool PhpVerifies(const wxString& password, const wxString& hash)
{
    std::string output;
    return logintest::RunCommand("php -r 'exit(password_verify($argv[1], $argv[2]) ? 0 : 3);' " +
                                     logintest::Quoted(password) + " " + logintest::Quoted(hash),
                                 output) == 0;
}

// A password in clear from an older project is hashed when it is read, the
// page's and the administrator's alike, when the server's check reads it
// whole: up to 72 bytes of UTF-8 without a NUL. Another is dropped, not
// hashed in part (which would admit whoever typed its beginning): the page
// admits nobody, and publishing says why. No password with a NUL or past
// 72 bytes is hashed by the program.
TEST(ZizUvudizaProtectSinglePage, AStoredPasswordWithANulOrPast72BytesAdmitsNobody)
{
    const wxString umlaut = wxString::FromUTF8("\xc3\xa4");
    const struct
    {
        const char* label;
        wxString password;
        bool kept;
    } cases[] = {
        {"a NUL", wxString("opensesame") + wxUniChar(0) + "zz", false},
        {"73 bytes", wxString('x', 73), false},
        {"37 letters of two bytes", wxString(umlaut[0], 37), false},
        {"72 bytes", wxString('x', 72), true},
        {"36 letters of two bytes", wxString(umlaut[0], 36), true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(CZizUvudizaProtectSinglePage::HashPassword(c.password).empty(), !c.kept);
        EXPECT_EQ(CZizUvudizaProtectSinglePage::PasswordProblem(c.password).empty(), c.kept);

        logintest::SSite site;
        CZizUvudizaProtectSinglePage old;
        old.m_strPasswordHash = c.password; // as an older file stores it
        auto* guard = new CZizUvudizaProtectSinglePage(wxRect(0, 0, 48, 48));
        ASSERT_TRUE(logintest::RoundTrip(old, *guard));
        site.doc.Add(site.page, guard);
        CZizUvudizaAdmin oldAdmin;
        oldAdmin.m_strAdminPasswordHash = c.password;
        CZizUvudizaAdmin admin;
        ASSERT_TRUE(logintest::RoundTrip(oldAdmin, admin));
        for (const wxString& hash : {guard->m_strPasswordHash, admin.m_strAdminPasswordHash})
        {
            if (c.kept)
            {
                ASSERT_TRUE(CZizUvudizaProtectSinglePage::IsPasswordHash(hash)) << hash;
                EXPECT_TRUE(PhpVerifies(c.password, hash));
                EXPECT_FALSE(PhpVerifies(c.password.Left(c.password.length() - 1), hash));
            }
            else
                EXPECT_TRUE(hash.empty()) << hash;
        }
        EXPECT_EQ(guard->StoredPasswordRefused(), !c.kept);
        EXPECT_EQ(admin.StoredPasswordRefused(), !c.kept);
        for (int method : {0, 1})
        {
            guard->m_nProtectionMethod = method;
            EXPECT_EQ(guard->GetStartofPageHTML().Contains("$page_hash = '';"), !c.kept);
            EXPECT_EQ(guard->GetPublishWarning().Contains("more than 72 bytes"), !c.kept) << guard->GetPublishWarning();
        }
        EXPECT_EQ(admin.AdminPageCode().Contains("define('ADMIN_PASS_HASH', '');"), !c.kept);
        EXPECT_EQ(admin.GetPublishWarning().Contains("more than 72 bytes"), !c.kept) << admin.GetPublishWarning();

        // A password set afterwards is the page's, and the warning goes.
        ASSERT_TRUE(guard->SetPassword("new_pass"));
        ASSERT_TRUE(admin.SetAdminPassword("new_pass"));
        EXPECT_TRUE(guard->GetPublishWarning().empty());
        EXPECT_FALSE(admin.GetPublishWarning().Contains("password"));
        // One that cannot be set leaves it as it was.
        const wxString hash = guard->m_strPasswordHash;
        EXPECT_FALSE(guard->SetPassword(wxString('y', 73)));
        EXPECT_FALSE(admin.SetAdminPassword(wxString("a") + wxUniChar(0)));
        EXPECT_EQ(guard->m_strPasswordHash, hash);
        EXPECT_TRUE(PhpVerifies("new_pass", admin.m_strAdminPasswordHash));
    }
}

TEST(ZizUvudizaProtectSinglePage, PhpForEveryMethodAndHostileTexts)
{
    for (int method : {0, 1, 2, 3})
    {
        for (bool hostile : {false, true})
        {
            SCOPED_TRACE(testing::Message() << method << hostile);
            logintest::SSite site;
            site.page->m_Page.m_strTitle = hostile ? "</title><script>x</script>" : "Members";
            CZizUvudizaProtectSinglePage* guard = new CZizUvudizaProtectSinglePage(wxRect(0, 0, 48, 48));
            site.doc.Add(site.page, guard);
            guard->m_nProtectionMethod = method;
            if (hostile)
            {
                guard->m_strIntroMessage = "it's \"here\" \\ $x\r\nX-Evil: 1";
                guard->m_strPasswordInvalidError = "'; system('id'); '";
                guard->m_strUsername = "o'neil\\";
                guard->m_strTitle = "<b>T</b>";
                guard->m_strButton = "\"><script>";
                guard->m_bItalic = guard->m_bUnderline = guard->m_bBold = true;
            }
            const wxString code = guard->GetStartofPageHTML();
            if (method == 3)
            {
                EXPECT_TRUE(code.empty());
                continue;
            }
            EXPECT_TRUE(code.Contains(guard->m_strPasswordHash));
            EXPECT_FALSE(code.Contains("lemonade"));
            EXPECT_FALSE(code.Contains("md5"));
            EXPECT_EQ(code.Contains("WWW-Authenticate"), method != 0);
            EXPECT_FALSE(code.Contains("<script>"));
            EXPECT_FALSE(code.Contains("\r\nX-Evil"));
            ExpectPhpAccepts(code);
        }
    }
}

TEST(ZizUvudizaUserRedirect, RulesRecordAndPhp)
{
    logintest::SSite site;
    CZizUvudizaUserRedirect* guard = new CZizUvudizaUserRedirect(wxRect(0, 0, 48, 48));
    site.doc.Add(site.page, guard);
    guard->m_strAccessDeniedPage = "smartlink://page00002";
    guard->m_arrRuleUsers = logintest::Strings({"ann", "bob", "o'neil\\", "self", "nopage", "gone"});
    guard->m_arrRulePages = logintest::Strings({"smartlink://page00002", "https://example.com/b", "smartlink://page00002",
                             "smartlink://page00001", "", "smartlink://page00099"});
    const wxString code = guard->GetStartofPageHTML();
    EXPECT_TRUE(code.Contains("if (MemberName() === 'ann')"));
    EXPECT_TRUE(code.Contains("MemberRedirect('https://example.com/b');"));
    EXPECT_TRUE(code.Contains("if (MemberName() === 'o\\'neil\\\\')"));
    // A rule to its own page, without a page or to a deleted page is left
    // out.
    EXPECT_FALSE(code.Contains("'self'"));
    EXPECT_FALSE(code.Contains("'nopage'"));
    EXPECT_FALSE(code.Contains("'gone'"));
    // The rules stand in their order.
    EXPECT_LT(code.find("'ann'"), code.find("'bob'"));
    ExpectPhpAccepts(code);

    CZizUvudizaUserRedirect read;
    ASSERT_TRUE(logintest::RoundTrip(*guard, read));
    EXPECT_EQ(read.m_arrRuleUsers, guard->m_arrRuleUsers);
    EXPECT_EQ(read.m_arrRulePages, guard->m_arrRulePages);

    // A damaged record with lists of two lengths is read padded.
    CZizUvudizaUserRedirect damaged;
    damaged.m_arrRuleUsers = logintest::Strings({"a", "b", "c"});
    damaged.m_arrRulePages = logintest::Strings({"smartlink://page00002"});
    CZizUvudizaUserRedirect padded;
    ASSERT_TRUE(logintest::RoundTrip(damaged, padded));
    EXPECT_EQ(padded.m_arrRuleUsers.size(), 3u);
    EXPECT_EQ(padded.m_arrRulePages.size(), 3u);
    padded.m_arrRuleUsers.Add("extra");
    ExpectPhpAccepts(padded.GetStartofPageHTML());

    CZizUvudizaUserRedirect fresh(wxRect(0, 0, 48, 48));
    ExpectGuardBasics(fresh, "User Redirect");
}

// A guard that names no store admits the logins of the project's login
// objects only: each of their stores is named, a flat file as the guard's
// page finds it; without a login object in the project it names none.
TEST(ZizUvudizaProtectedPage, NamesTheStoresOfTheProjectsLogins)
{
    logintest::SSite site;
    CBriselPageItem* folder = gentest::AddNode(site.doc, nullptr, "club", 3, true);
    CBriselPageItem* inner = gentest::AddNode(site.doc, folder, "inner", 4);
    inner->m_Page.m_strExtension = "php";
    auto* guard = new CZizUvudizaProtectedPage(wxRect(0, 0, 48, 48));
    site.doc.Add(inner, guard);
    auto* redirect = new CZizUvudizaUserRedirect(wxRect(0, 0, 48, 48));
    site.doc.Add(site.welcome, redirect);
    for (CBriselObject* object : {static_cast<CBriselObject*>(guard), static_cast<CBriselObject*>(redirect)})
        EXPECT_TRUE(object->GetStartofPageHTML().Contains("if (!MemberLoggedIn())"));

    auto* flat = new CZizUvudizaLogin(wxRect(0, 0, 300, 200));
    flat->m_strDatabaseFile = "./it's.php";
    site.doc.Add(site.page, flat);
    auto* table = new CZizUvudizaLogin(wxRect(0, 0, 300, 200));
    table->m_bMySQL = true;
    table->m_strMySQLServer = "db.example.com";
    table->m_strMySQLDatabase = "club";
    table->m_strMySQLTable = "members";
    site.doc.Add(inner, table);
    const wxString inFolder = guard->GetStartofPageHTML();
    EXPECT_TRUE(inFolder.Contains("if (!MemberLoggedIn(array(array('type' => 'file', 'file' => "
                                  "'./.././member-data/it\\'s.php', 'named' => './.././it\\'s.php'"))
        << inFolder;
    EXPECT_TRUE(inFolder.Contains("'server' => 'db.example.com'") && inFolder.Contains("'table' => 'members'")) << inFolder;
    const wxString beside = redirect->GetStartofPageHTML();
    EXPECT_TRUE(beside.Contains("'file' => '././member-data/it\\'s.php', 'named' => '././it\\'s.php'")) << beside;
    for (const wxString& code : {inFolder, beside})
        ExpectPhpAccepts(code);
}
