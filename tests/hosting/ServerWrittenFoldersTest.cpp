// The folders a published object's server code writes to, as the publish
// log names them for the owner: a processor form's upload folder and data
// folder, a flat-file member database's folder of its own, each below the
// site root, which itself never needs to be the web server's to write.
#include "tests/objects/form/ProcessorTestSite.h"
#include "tests/objects/membership/MembershipSiteTestHelpers.h"

#include "tests/publish/PublishTestHelpers.h"

#include "core/ModalDialog.h"
#include "objects/membership/ZizUvudizaAdmin.h"
#include "objects/membership/ZizUvudizaChangePassword.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaProtectSinglePage.h"
#include "publish/PublishDialogsHandOff.h"
#include "publish/PublishDlg.h"
#include "publish/PublishLocation.h"
#include "publish/PublishWebsiteDlg.h"

#include <gtest/gtest.h>

namespace
{
bool Names(const wxArrayString& folders, const wxString& folder)
{
    for (const wxString& line : folders)
        if (line.StartsWith("'" + folder + "'") || line.Contains("or else '" + folder + "'"))
            return true;
    return false;
}

std::string Shown(const wxArrayString& folders)
{
    return wxJoin(folders, '\n', 0).utf8_string();
}
} // namespace

TEST(ServerWrittenFolders, AFormNamesItsUploadAndDataFoldersBelowItsPagesFolder)
{
    CBriselDoc doc;
    CBriselPageItem* shop = gentest::AddNode(doc, nullptr, "shop", 1, true);
    processortest::SProcessorPage page(doc, "order", 2);
    // The page moves into the folder.
    doc.m_arrPageItems.erase(std::find(doc.m_arrPageItems.begin(), doc.m_arrPageItems.end(), page.item));
    shop->m_arrChildren.push_back(page.item);
    CWebForm& form = *page.form;
    form.m_bUploadToFolder = true;
    form.m_strUploadFolder = "files/uploads";
    form.m_bCSV = true;
    form.m_strCSVFileName = "orders.csv";
    const wxArrayString folders = form.GetServerWrittenFolders();
    EXPECT_TRUE(Names(folders, "shop/files/uploads")) << Shown(folders);
    EXPECT_TRUE(Names(folders, "shop/form-data")) << Shown(folders);
    EXPECT_EQ(folders.size(), 2u) << Shown(folders);

    // Without its processor the form writes nothing on the server.
    form.m_bFormProcessor = false;
    EXPECT_TRUE(form.GetServerWrittenFolders().empty());
}

TEST(ServerWrittenFolders, MembershipPagesNameTheFolderOfAFlatFileDatabase)
{
    const struct
    {
        const char* file;
        bool mySQL;
        const char* folder; // empty: none
    } cases[] = {{"./usersdb.php", false, "shop/member-data"},
                 {"./member-data/usersdb.php", false, "shop/member-data"},
                 {"../members/users.php", false, "members/member-data"},
                 {"data/users.php", false, "shop/data/member-data"},
                 {"../../users.php", false, ".."},
                 {"../../private/users.php", false, "../private"},
                 {"../users.php", false, "member-data"},
                 {"./usersdb.php", true, ""}};
    for (const auto& c : cases)
    {
        CBriselDoc doc;
        CBriselPageItem* shop = gentest::AddNode(doc, nullptr, "shop", 1, true);
        CBriselPageItem* item = gentest::AddNode(doc, shop, "join", 2);
        item->m_Page.m_strExtension = "php";
        CZizUvudizaSignup* signup = membershipsite::NewSignup(0, "welcome.html");
        CZizUvudizaAdmin* admin = new CZizUvudizaAdmin(wxRect(20, 300, 600, 400));
        doc.Add(item, signup);
        doc.Add(item, admin);
        for (auto* store : {static_cast<CBriselObject*>(signup), static_cast<CBriselObject*>(admin)})
        {
            if (auto* s = wxDynamicCast(store, CZizUvudizaSignup))
            {
                s->m_strDatabaseFile = c.file;
                s->m_bMySQL = c.mySQL;
            }
            else if (auto* a = wxDynamicCast(store, CZizUvudizaAdmin))
            {
                a->m_strDatabaseFile = c.file;
                a->m_bMySQL = c.mySQL;
            }
            const wxArrayString folders = store->GetServerWrittenFolders();
            if (*c.folder)
                EXPECT_TRUE(folders.size() == 1 && Names(folders, c.folder))
                    << c.file << ": " << Shown(folders);
            else
                EXPECT_TRUE(folders.empty()) << c.file << ": " << Shown(folders);
            // Only a folder below the site's root folder is one the server
            // could send files from.
            const wxArrayString closed = store->GetServerClosedFolders();
            const wxString expected = wxString(c.folder).StartsWith("..") ? wxString() : wxString(c.folder);
            EXPECT_EQ(wxJoin(closed, '\n', 0), expected) << c.file;
        }
    }
}

// The publish run's log says it, page by page, before the files go.
TEST(ServerWrittenFolders, ThePublishLogNamesThemForTheOwner)
{
    publishtest::CPublishEnvironment environment;
    testutil::CTempDir folders;
    CArrayPublishLocation locations;
    CPublishLocation local;
    local.m_Name = "Local";
    local.m_Folder = folders.Path() + "/site";
    locations.Add(local);
    ASSERT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), environment.Store()));
    wxString shown;
    const ModalDialogRunner previous = SetModalDialogRunner(publishtest::PublishWholeSite(shown));

    CBriselDoc doc;
    doc.OnNewDocument();
    processortest::SProcessorPage page(doc, "order", 50);
    page.form->m_bUploadToFolder = true;
    page.form->m_strUploadFolder = "files/uploads";
    // A member database named in the site's top folder, kept in the
    // folder of its own there.
    doc.Add(page.item, membershipsite::NewSignup(0, "welcome.html"));
    const wxString generated = folders.Path() + "/generated";
    publishtest::MakeSite(generated);
    CPublishDialogsHandOff handOff;
    CPublishChoice choice;
    choice.m_strLocationName = "Local";
    ASSERT_TRUE(handOff.ChoosePublishTarget(doc, choice));
    EXPECT_TRUE(handOff.PublishFolder(doc, choice, generated, wxString()));
    SetModalDialogRunner(previous);
    doc.DeleteContents();

    const wxArrayString log = wxSplit(shown, '\n');
    wxString all;
    size_t notes = 0;
    for (const wxString& line : log)
    {
        all << line << "\n";
        if (line.StartsWith("Note (page 'order'): the web server must be able to write to the folder "))
            ++notes;
    }
    // Each folder by its path on the server, the top folder's too.
    EXPECT_EQ(notes, 3u) << all.utf8_string();
    EXPECT_TRUE(all.Contains("folder '" + local.m_Folder + "/files/uploads' (the files visitors send with the form "
                             "'Form1')"))
        << all.utf8_string();
    EXPECT_TRUE(all.Contains("folder '" + local.m_Folder + "/member-data' (the member database of ")) << all.utf8_string();
    EXPECT_FALSE(all.Contains("folder '" + local.m_Folder + "' ")) << "the site root: " << all.utf8_string();
    EXPECT_FALSE(all.Contains("'.'")) << all.utf8_string();
    EXPECT_TRUE(all.Contains("or else 'form-data' (what visitors send with the form 'Form1')")) << all.utf8_string();
    EXPECT_TRUE(all.Contains("must be able to write to the folder beside the site's root folder named after it"))
        << all.utf8_string();
    EXPECT_FALSE(all.Contains("the folder the folder")) << all.utf8_string();
    // The member file's folder, which no visitor's request needs, once,
    // with the blocks that have nginx and Apache answer none there.
    const wxString closed = "Note (page 'order'): no visitor's request needs a file in the folder 'member-data'";
    EXPECT_TRUE(all.Contains(closed) && all.find(closed) == all.rfind(closed)) << all.utf8_string();
    // The folder's address as nginx reads one path whatever it holds, and
    // the settings that refuse what a symbolic link in the site's folders
    // leads to (another address of the folder).
    EXPECT_TRUE(all.Contains("\nlocation ^~ \"/member-data/\" {\n    deny all;\n}\n"
                             "disable_symlinks on from=$document_root;\n"))
        << all.utf8_string();
    EXPECT_TRUE(all.Contains("\n<Directory \"SITE_ROOT/member-data\">\n    AllowOverride None\n"
                             "    Require all denied\n</Directory>\n<Directory \"SITE_ROOT\">\n"
                             "    Options -FollowSymLinks -SymLinksIfOwnerMatch\n</Directory>"))
        << all.utf8_string();
    EXPECT_FALSE(all.Contains("form-data/ {")) << "the form's folders are opened by their links: " << all.utf8_string();
}

// A login rewrites its flat file (an old digest becomes a hash) and keeps
// the failed logins beside it, a password change rewrites it; a
// one-password page keeps its failed passwords in the folder of its own
// beside the page: each folder is named, none for MySQL or a page without a
// password.
TEST(ServerWrittenFolders, LoginPasswordAndOnePasswordPagesNameWhereTheyWrite)
{
    CBriselDoc doc;
    CBriselPageItem* shop = gentest::AddNode(doc, nullptr, "shop", 1, true);
    CBriselPageItem* item = gentest::AddNode(doc, shop, "door", 2);
    item->m_Page.m_strExtension = "php";
    auto* login = new CZizUvudizaLogin(wxRect(20, 20, 300, 200));
    login->m_strDatabaseFile = "../members/users.php";
    auto* single = new CZizUvudizaProtectSinglePage(wxRect(400, 20, 48, 48));
    doc.Add(item, login);
    doc.Add(item, single);
    auto* change = new CZizUvudizaChangePassword(wxRect(20, 300, 300, 200));
    change->m_strDatabaseFile = "./usersdb.php";
    doc.Add(item, change);
    wxArrayString folders = login->GetServerWrittenFolders();
    EXPECT_TRUE(folders.size() == 1 && Names(folders, "members/member-data")) << Shown(folders);
    folders = change->GetServerWrittenFolders();
    EXPECT_TRUE(folders.size() == 1 && Names(folders, "shop/member-data")) << "a password change rewrites the file: "
                                                                            << Shown(folders);
    login->m_bMySQL = true;
    EXPECT_TRUE(login->GetServerWrittenFolders().empty());
    single->m_strPasswordHash.clear();
    EXPECT_TRUE(single->GetServerWrittenFolders().empty()) << "a page without a password admits nobody";
    single->m_strPasswordHash = CZizUvudizaProtectSinglePage::HashPassword("lemonade");
    folders = single->GetServerWrittenFolders();
    EXPECT_TRUE(folders.size() == 1 && Names(folders, "shop/member-data")) << Shown(folders);
    EXPECT_EQ(wxJoin(single->GetServerClosedFolders(), '\n', 0), "shop/member-data");
    EXPECT_TRUE(login->GetServerClosedFolders().empty()) << "a MySQL store keeps nothing in the site's folders";
    EXPECT_EQ(wxJoin(change->GetServerClosedFolders(), '\n', 0), "shop/member-data");
}
