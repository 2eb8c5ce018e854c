// The user administrator: its record (the password kept only as a hash),
// the frame's HTML and CSS, the frame name's rule and clash report, the
// administration page accepted by PHP for hostile settings and refused
// into a folder it cannot write.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/ZizUvudizaAdmin.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using logintest::CFixedMetrics;

// A record is taken through storing and loading twice: once with a hash, which must come back
// unchanged, and once with clear text, which loading must turn into a hash.
TEST(ZizUvudizaAdmin, DefaultsAndRecord)
{
    CZizUvudizaAdmin admin(wxRect(0, 0, 400, 200));
    EXPECT_EQ(admin.GetName(), "Admin");
    EXPECT_EQ(admin.GetImageIndex(), 65);
    EXPECT_EQ(admin.m_nFontSize, 10);
    EXPECT_EQ(admin.m_strFrameName, "loginadmin");
    EXPECT_EQ(admin.m_nSessionTimeout, 600);
    EXPECT_FALSE(admin.UseDIV());
    // Only the hash of the built-in password is kept.
    EXPECT_TRUE(admin.HasAdminPassword());
    EXPECT_FALSE(admin.m_strAdminPasswordHash.Contains("lemonade"));
    admin.m_strID = "Admin1";
    admin.m_arrCustomFields = logintest::Strings({"0|Phone|1||", "1|Size|0||S\nM"});
    // The default border is 1 pixel wide, so a 3 read back can only have come from the record.
    admin.m_nFrameBorderWidth = 3;
    admin.m_bMySQL = true;
    admin.m_strMySQLTable = "members";
    admin.m_colTitleText = wxColour(1, 2, 3);
    const std::vector<unsigned char> stored = testutil::StoreRecord(admin);
    EXPECT_EQ(std::search(stored.begin(), stored.end(), std::begin("lemonade"), std::end("lemonade") - 1),
              stored.end());
    CZizUvudizaAdmin read;
    ASSERT_TRUE(testutil::LoadRecord(stored, read));
    EXPECT_EQ(read.m_strAdminPasswordHash, admin.m_strAdminPasswordHash);
    EXPECT_EQ(read.m_arrCustomFields, admin.m_arrCustomFields);
    EXPECT_EQ(read.m_nFrameBorderWidth, 3);
    EXPECT_EQ(read.m_colTitleText, wxColour(1, 2, 3));
    // Storing the loaded object again must give the same bytes, which also covers stored fields
    // that are not compared one by one here.
    EXPECT_TRUE(testutil::StoreRecord(read) == stored);

    // An older record holds the password in clear: it is read as its hash.
    CZizUvudizaAdmin old;
    // Setting the field directly bypasses hashing, so the record carries the clear text and only
    // loading can convert it.
    old.m_strAdminPasswordHash = "plain secret";
    CZizUvudizaAdmin upgraded;
    ASSERT_TRUE(logintest::RoundTrip(old, upgraded));
    EXPECT_TRUE(upgraded.m_strAdminPasswordHash.StartsWith("$2"));
    EXPECT_FALSE(testutil::StoreRecord(upgraded).empty());
}

TEST(ZizUvudizaAdmin, FrameHtmlCssAndMinimumSize)
{
    // The minimum size below counts on 6 pixels a character: 45 characters and 16 pixels more make
    // 286, whatever fonts the machine has.
    CFixedMetrics metrics;
    logintest::SSite site;
    CZizUvudizaAdmin* admin = new CZizUvudizaAdmin(wxRect(10, 10, 100, 50));
    // Adding the object to the page gives it the ID Admin1, which the HTML and CSS below carry.
    site.doc.Add(site.page, admin);
    admin->m_strCustomStyle = "opacity:0.5;";
    const wxString html = admin->GetHTMLCode(false);
    // Position and size are still placeholders at this stage. The frame name supplies both the
    // name attribute and the address of the page, loginadmin.php.
    EXPECT_EQ(html, "<iframe id=\"Admin1\" name=\"loginadmin\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;"
                    "width:$WIDTH$px;height:$HEIGHT$px;z-index:$Z_INDEX$;opacity:0.5;\" src=\"./loginadmin.php\" "
                    "title=\"User administrator\"></iframe>");
    EXPECT_FALSE(admin->GetHTMLCode(true).Contains("opacity"));
    // The exact match above has no frameborder attribute, so it must come from this document type
    // alone.
    site.page->m_Page.m_nDocType = 0;
    EXPECT_TRUE(admin->GetHTMLCode(false).Contains(" frameborder=\"0\""));
    EXPECT_EQ(admin->GetCSS(), "#Admin1\r\n{\r\n   border-color: #878787;\r\n   border-width: 1px;\r\n"
                               "   border-style: solid;\r\n}\r\n");
    // "Username", "John Doe", "jdoe@example.com", "Edit | Delete" and 16.
    EXPECT_EQ(admin->MinimumSize(), wxSize(6 * (8 + 8 + 16 + 13) + 16, 100));
    // Border and title share the colour 135, 135, 135 (#878787 in the CSS above), yet only the
    // border may change: the last argument limits which colours are replaced.
    admin->ReplaceColor(wxColour(135, 135, 135), wxColour(1, 1, 1), 2);
    EXPECT_EQ(admin->m_colBorder, wxColour(1, 1, 1));
    EXPECT_EQ(admin->m_colTitle, wxColour(135, 135, 135));
}

TEST(ZizUvudizaAdmin, FrameNamesAndClashes)
{
    // The name becomes a file name with .php added, so a dot, slash, space, angle bracket or empty
    // name is refused, while hyphens, underscores and digits pass.
    const struct
    {
        const char* name;
        bool allowed;
    } kNames[] = {{"loginadmin", true}, {"my-admin_2", true}, {"../x", false}, {"a b", false}, {"", false},
                  {"x.php", false}, {"<x>", false}};
    for (const auto& c : kNames)
        EXPECT_EQ(CZizUvudizaAdmin::IsFrameName(c.name), c.allowed) << c.name;
    logintest::SSite site;
    CZizUvudizaAdmin* admin = new CZizUvudizaAdmin(wxRect(10, 10, 400, 200));
    site.doc.Add(site.page, admin);
    EXPECT_TRUE(admin->GetPublishWarning().empty()) << admin->GetPublishWarning();
    // The site already has a page published as members.php, so the two would claim one file.
    admin->m_strFrameName = "members";
    EXPECT_TRUE(admin->GetPublishWarning().Contains("members.php")) << admin->GetPublishWarning();
    // The field accepts any text, so publishing has to check the name again itself.
    admin->m_strFrameName = "../x";
    testutil::CTempDir dir;
    wxString folder = dir.Path();
    EXPECT_FALSE(admin->CopyObjectSpecificFiles(folder, false));
    EXPECT_FALSE(admin->GetPublishError().empty());
    // Joined to the folder unchecked, the name would have put x.php in its parent.
    EXPECT_FALSE(wxFileExists(dir.Path() + "/../x.php"));
}

TEST(ZizUvudizaAdmin, PageIsPhpForHostileSettingsAndAFolderItCannotWriteIsReported)
{
    std::string output;
    ASSERT_EQ(logintest::RunCommand("php -v", output), 0) << "php-cli is needed";
    logintest::SSite site;
    CZizUvudizaAdmin* admin = new CZizUvudizaAdmin(wxRect(10, 10, 400, 200));
    site.doc.Add(site.page, admin);
    // These texts try to end the script block, the PHP block or the quoted string they are written
    // into.
    wxArrayString fields = logintest::Strings({"0|</script><?php echo 1; ?>|1||", "1|it's|0||a'b\n\\\n?>\n\"q\""});
    for (int i = 0; i < 200; ++i)
        fields.Add(wxString::Format("0|F%d|0||", i));
    admin->m_arrCustomFields = fields;
    admin->m_strFontFamily = "x'; } body { color: red";
    admin->m_strDatabaseFile = "./it's\\.php";
    for (bool mySQL : {false, true})
    {
        admin->m_bMySQL = mySQL;
        // Unescaped, the quote would end a single-quoted PHP string and the final backslash would
        // swallow its closing quote.
        admin->m_strMySQLPassword = "p'w\\";
        admin->m_strMySQLTable = "members";
        const wxString page = admin->AdminPageCode();
        EXPECT_TRUE(logintest::PhpAccepts(page, output)) << output;
        EXPECT_TRUE(page.Contains("session_name('BRISELADMIN');"));
        EXPECT_FALSE(page.Contains("lemonade"));
        EXPECT_TRUE(page.Contains("$session_timeout = 600;"));
    }
    // The lower limit is applied when the page is generated: 5 comes out as 60, while the 600
    // above passes unchanged.
    admin->m_nSessionTimeout = 5;
    EXPECT_TRUE(admin->AdminPageCode().Contains("$session_timeout = 60;")) << "at least a minute";

    testutil::CTempDir dir;
    wxString folder = dir.Path();
    ASSERT_TRUE(admin->CopyObjectSpecificFiles(folder, false)) << admin->GetPublishError();
    // This only parses the written file, so no member database is needed.
    EXPECT_EQ(logintest::RunCommand("php -l " + logintest::Quoted(dir.File("loginadmin.php")), output), 0) << output;
    // Only modified objects are written when only modified files are asked for.
    wxRemoveFile(dir.File("loginadmin.php"));
    // The earlier file is gone, so its absence afterwards proves that nothing was written;
    // skipping still counts as success.
    admin->SetModifiedAssets(false);
    ASSERT_TRUE(admin->CopyObjectSpecificFiles(folder, true));
    EXPECT_FALSE(wxFileExists(dir.File("loginadmin.php")));
    // Root ignores permission bits, so the write would succeed and the check would fail.
    if (geteuid() != 0)
    {
        testutil::CTempDir locked;
        wxString lockedFolder = locked.Path();
        // The folder can still be read and entered, but no file can be created in it.
        chmod(lockedFolder.fn_str(), 0500);
        EXPECT_FALSE(admin->CopyObjectSpecificFiles(lockedFolder, false));
        EXPECT_FALSE(admin->GetPublishError().empty());
        // Write permission returns before the temporary folder goes out of scope, so its contents
        // can be removed.
        chmod(lockedFolder.fn_str(), 0700);
    }
}
