// A member file's folder of its own on the servers users publish to (Apache
// with mod_php in its three override settings, nginx with PHP-FPM): with
// the rules of the server's own configuration that the publish log's note
// gives for it, a second name of the member file that another site's PHP
// put there (`member-data/m.txt`), and the symbolic links to the folder
// and to the file that it put into the upload folder, are refused, while
// without them the server sends the file to anyone; the site's pages and
// their PHP's reads of the member file answer as before; and the rules
// name the folder as one path whatever its name holds
// (tests/tools/closed_folder_site.py).
#include "TestPaths.h"
#include "common/HarnessGroups.h"
#include "common/ToolChecks.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "publish/PublishDialogsHandOff.h"
#include "tests/html/GeneratorTestHelpers.h"
#include "tests/objects/form/ProcessorTestSite.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <iterator>
#include <sys/stat.h>

namespace
{
class ClosedFolderHosting : public ::testing::TestWithParam<const char*>
{
};
} // namespace

TEST_P(ClosedFolderHosting, TheNotesBlockKeepsASecondNameOfTheMemberFileFromVisitors)
{
    // The note as the publish log gives it for a login page at the site's
    // top, whose member file lies in member-data there.
    CBriselDoc doc;
    CBriselPageItem* item = gentest::AddNode(doc, nullptr, "login", 1);
    item->m_Page.m_strExtension = "php";
    auto* login = new CZizUvudizaLogin(wxRect(20, 20, 300, 200));
    login->m_strDatabaseFile = "./usersdb.php";
    doc.Add(item, login);
    const wxArrayString closed = login->GetServerClosedFolders();
    ASSERT_EQ(closed.size(), 1u);
    ASSERT_EQ(closed[0], "member-data");
    testutil::CTempDir dir;
    const wxString note = dir.File("note.txt");
    processortest::WriteText(note, ServerClosedFolderNote("login", closed[0], "/"));
    const wxString groups = dir.File("groups");
    const wxString tool = wxString(BRISEL_TEST_TOOLS_DIR) + "/closed_folder_site.py";
    const std::string command = std::string("BRISEL_FOLDER_NOTE=") + processortest::Quoted(note) +
                                " BRISEL_HARNESS_GROUPS_FILE=" + processortest::Quoted(groups) +
                                " /usr/bin/python3 " + processortest::Quoted(tool) + " " + GetParam();
    std::string output;
    const int status = processortest::RunCommand(command, output);
    const std::vector<wxString> left = testutil::RunningInGroups(testutil::ListedGroups(groups));
    EXPECT_TRUE(left.empty()) << "processes of the tool's servers still running: " << left.size();
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    // The rules found, and for each of the two runs the linked file's
    // answer, the answers through the links in the upload folder, the
    // pages' answers and the server's end.
    EXPECT_EQ(passed, 9u) << output;
}

INSTANTIATE_TEST_SUITE_P(Servers, ClosedFolderHosting, testutil::HostingServers(), testutil::HostingServerName);

namespace
{
class ClosedFolderNames : public ::testing::TestWithParam<const char*>
{
};
} // namespace

// The member file's folder by every kind of name the Database File setting
// and the site's address give it, each character that nginx's or Apache's
// configuration reads as more than itself among them: the rules the
// publish log gives for it are read by the real server as one path (each
// alone, `nginx -t` and `apache2 -t`), and, all of them in one server,
// refuse the second name of the member file in that folder, leave a folder
// of a name like it open, and let the page's PHP read the member file.
TEST_P(ClosedFolderNames, TheNotesRulesNameTheFolderAsOnePath)
{
    const struct
    {
        const char* siteURL;
        const char* databaseFile; // nullptr: the folder given as it stands
        const char* folder;       // below the site's root folder
        const char* site;         // the site's root folder, below the server's
    } cases[] = {
        {"", "./data files/users.php", "data files/member-data", ""},
        {"", "db/{x};/users.php", "db/{x};/member-data", ""},
        {"", "q\"uo'te/users.php", "q\"uo'te/member-data", ""},
        {"", "$x${HOME}/users.php", "$x${HOME}/member-data", ""},
        {"", "\xc3\xa9t\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac/users.php",
         "\xc3\xa9t\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac/member-data", ""},
        {"", "g[x]*?b]c/users.php", "g[x]*?b]c/member-data", ""},
        {"", "a#b%41 \xc3\xa9[1]/users.php", "a#b%41 \xc3\xa9[1]/member-data", ""},
        // The setting takes a backslash for a folder's end, as Windows
        // does; a folder holding one is named as it stands.
        {"", nullptr, "back\\slash\\t/member-data", ""},
        // The pages' PHP names the file without its line breaks.
        {"", "da\nta/users.php", "data/member-data", ""},
        // A site below the server's root: its address as the server reads
        // it, the escapes undone.
        {"http://club.example/my%20club/index.html", "./usersdb.php", "member-data", "my club/"},
    };
    testutil::CTempDir dir;
    chmod(dir.Path().utf8_str(), 0755);
    const wxString given = dir.File("cases");
    ASSERT_TRUE(wxFileName::Mkdir(given));
    int number = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.folder);
        CBriselDoc doc;
        doc.m_strSiteURL = wxString::FromUTF8(c.siteURL);
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, "login", 1);
        item->m_Page.m_strExtension = "php";
        wxString folder = wxString::FromUTF8(c.folder);
        if (c.databaseFile)
        {
            auto* login = new CZizUvudizaLogin(wxRect(20, 20, 300, 200));
            login->m_strDatabaseFile = wxString::FromUTF8(c.databaseFile);
            doc.Add(item, login);
            const wxArrayString closed = login->GetServerClosedFolders();
            ASSERT_EQ(closed.size(), 1u);
            EXPECT_EQ(closed[0], folder);
            folder = closed[0];
        }
        const wxString path = dir.File("cases/" + std::to_string(++number));
        processortest::WriteText(path + ".folder", folder);
        processortest::WriteText(path + ".site", wxString::FromUTF8(c.site));
        processortest::WriteText(path + ".note", ServerClosedFolderNote("login", folder, SiteAddressPath(doc)));
    }
    const wxString groups = dir.File("groups");
    const wxString tool = wxString(BRISEL_TEST_TOOLS_DIR) + "/closed_folder_site.py";
    const std::string command = std::string("BRISEL_HARNESS_GROUPS_FILE=") + processortest::Quoted(groups) +
                                " /usr/bin/python3 " + processortest::Quoted(tool) + " " + GetParam() + " " +
                                processortest::Quoted(given);
    std::string output;
    const int status = processortest::RunCommand(command, output);
    const std::vector<wxString> left = testutil::RunningInGroups(testutil::ListedGroups(groups));
    EXPECT_TRUE(left.empty()) << "processes of the tool's servers still running: " << left.size();
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    // For each folder: its rules found, read by the server, its second
    // name refused, the folder like it open and the page's PHP reading
    // the member file; then the site's page and the server's end.
    EXPECT_EQ(passed, 5 * std::size(cases) + 2) << output;
}

INSTANTIATE_TEST_SUITE_P(Servers, ClosedFolderNames, ::testing::Values("nginx", "apache-none"),
                         testutil::HostingServerName);
