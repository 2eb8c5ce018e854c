// A member file's folder of its own on the servers users publish to (Apache
// with mod_php in its three override settings, nginx with PHP-FPM): with
// the block of the server's own configuration that the publish log's note
// gives for it, a second name of the member file that another site's PHP
// put there (`member-data/m.txt`) is refused, while without it the server
// sends the file to anyone; the site's pages and their PHP's reads of the
// member file answer as before (tests/tools/closed_folder_site.py).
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
    // The block found, and for each of the two runs the linked file's
    // answer, the pages' answers and the server's end.
    EXPECT_EQ(passed, 7u) << output;
}

INSTANTIATE_TEST_SUITE_P(Servers, ClosedFolderHosting, testutil::HostingServers(), testutil::HostingServerName);
