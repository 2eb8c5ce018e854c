// The member store a page guard admits logins of: each guard names one
// store of the site's login objects, or all of them; a list of names or
// redirect rules binds its names to that store, and a guard of every store
// on a site of several takes none of its names. The setting follows the
// guard's record only when it is set, and the "Member Store" row offers the
// site's stores.
#include "common/ArchiveTestHelpers.h"
#include "model/FolderLinks.h"
#include "model/ForeignPageLinks.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/membership/ZizUvudizaUserRedirect.h"
#include "tests/frame/InspectorTestSite.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// A site of two stores: a login on the flat file on "members", one on a
// table on "welcome", and a page "club/inner" in a folder for the guards.
struct STwoStores : logintest::SSite
{
    CBriselPageItem* inner = nullptr;
    STwoStores()
    {
        CBriselPageItem* folder = gentest::AddNode(doc, nullptr, "club", 3, true);
        inner = gentest::AddNode(doc, folder, "inner", 4);
        inner->m_Page.m_strExtension = "php";
        auto* flat = new CZizUvudizaLogin(wxRect(0, 0, 300, 200));
        flat->m_strDatabaseFile = "./data/users.php";
        doc.Add(page, flat);
        auto* table = new CZizUvudizaLogin(wxRect(0, 0, 300, 200));
        table->m_bMySQL = true;
        table->m_strMySQLServer = "db.example.com";
        table->m_strMySQLDatabase = "club";
        table->m_strMySQLTable = "members";
        doc.Add(welcome, table);
    }
};

const char kFileKey[] = "file:data/users.php";
const char kTableKey[] = "mysql:db.example.com/club/members";
// The file in the folder of its own beside its name, which it keeps.
const char kFileStore[] =
    "'type' => 'file', 'file' => './.././data/member-data/users.php', 'named' => './.././data/users.php'";
const char kTableStore[] = "'server' => 'db.example.com'";
} // namespace

TEST(ZizUvudizaGuardStores, TheSiteStoresAreTheLoginObjectsStores)
{
    STwoStores site;
    auto* guard = new CZizUvudizaProtectedPage(wxRect(0, 0, 48, 48));
    site.doc.Add(site.inner, guard);
    // A second login on the same file adds no store.
    auto* again = new CZizUvudizaLogin(wxRect(0, 0, 300, 200));
    again->m_strDatabaseFile = "../data/users.php";
    site.doc.Add(site.inner, again);
    const std::vector<MembershipKinds::SSiteStore> stores = MembershipKinds::SiteStores(*guard);
    ASSERT_EQ(stores.size(), 2u);
    EXPECT_EQ(stores[0].m_strKey, kFileKey);
    EXPECT_EQ(stores[1].m_strKey, kTableKey);
    EXPECT_EQ(stores[0].m_arrLogins.size(), 2u);
    EXPECT_TRUE(stores[0].m_strCode.Contains(kFileStore)) << stores[0].m_strCode;
    EXPECT_TRUE(stores[1].m_strLabel.Contains("members") && stores[1].m_strLabel.Contains("club"));
}

// Per Member Store and list of names: the stores the login check names,
// whether the names are written or every member refused, and whether the
// publish warns.
TEST(ZizUvudizaGuardStores, AGuardAdmitsNamesOnlyOfTheStoresItNames)
{
    const struct
    {
        const char* key;
        const char* users;
        bool file, table; // stores in the login check
        bool names;       // the names are written (else refused, when there are any)
        bool warns;
    } cases[] = {
        {"", "", true, true, false, false},
        {"", "ann", true, true, false, true},
        {kFileKey, "ann", true, false, true, false},
        {kTableKey, "ann, bob", false, true, true, false},
        {kTableKey, "", false, true, false, false},
        {"mysql:elsewhere/x/y", "ann", false, false, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " / " + c.users);
        STwoStores site;
        auto* guard = new CZizUvudizaProtectedPage(wxRect(0, 0, 48, 48));
        site.doc.Add(site.inner, guard);
        guard->m_strMemberStore = c.key;
        guard->m_strAllowUsers = c.users;
        auto* redirect = new CZizUvudizaUserRedirect(wxRect(0, 0, 48, 48));
        site.doc.Add(site.inner, redirect);
        redirect->m_strMemberStore = c.key;
        if (*c.users)
        {
            redirect->m_arrRuleUsers.Add("ann");
            redirect->m_arrRulePages.Add("smartlink://page00002");
        }
        for (CBriselObject* object : {static_cast<CBriselObject*>(guard), static_cast<CBriselObject*>(redirect)})
        {
            const wxString code = object->GetStartofPageHTML();
            const wxString check = code.AfterFirst('\n').AfterFirst('\n').BeforeFirst('\n');
            ASSERT_TRUE(check.StartsWith("if (!MemberLoggedIn(array(")) << code;
            EXPECT_EQ(check.Contains(kFileStore), c.file) << check;
            EXPECT_EQ(check.Contains(kTableStore), c.table) << check;
            const bool listed = object == guard ? code.Contains("$users = array('ann'")
                                                : code.Contains("if (MemberName() === 'ann')");
            EXPECT_EQ(listed, c.names && *c.users) << code;
            EXPECT_EQ(!object->GetPublishWarning().empty(), c.warns) << object->GetPublishWarning();
            std::string output;
            EXPECT_TRUE(logintest::PhpAccepts(logintest::Frozen(code), output)) << output;
        }
    }

    // On a site of one store the names are that store's.
    logintest::SSite single;
    single.doc.Add(single.page, new CZizUvudizaLogin(wxRect(0, 0, 300, 200)));
    auto* guard = new CZizUvudizaProtectedPage(wxRect(0, 0, 48, 48));
    single.doc.Add(single.welcome, guard);
    guard->m_strAllowUsers = "ann";
    EXPECT_TRUE(guard->GetStartofPageHTML().Contains("$users = array('ann');"));
    EXPECT_TRUE(guard->GetPublishWarning().empty());
}

// The store follows the record only when one is named: a guard of every
// store writes the record it always wrote, and the next object's record
// after it reads as before.
TEST(ZizUvudizaGuardStores, TheStoreFollowsTheRecordWhenNamed)
{
    auto records = [](CBriselObject& guard) {
        return testutil::StoreWith([&](wxSerialize& ar) {
            guard.Serialize(ar);
            ar << wxString("CWebHtml");
        });
    };
    CZizUvudizaProtectedPage members(wxRect(0, 0, 48, 48));
    members.m_strAllowUsers = "ann";
    CZizUvudizaUserRedirect redirect(wxRect(0, 0, 48, 48));
    redirect.m_arrRuleUsers.Add("ann");
    redirect.m_arrRulePages.Add("smartlink://page00002");
    const std::vector<unsigned char> plainMembers = testutil::StoreRecord(members);
    const std::vector<unsigned char> plainRedirect = testutil::StoreRecord(redirect);
    for (const wxString& key : {wxString(), wxString(kTableKey)})
    {
        members.m_strMemberStore = key;
        redirect.m_strMemberStore = key;
        if (key.empty())
        {
            EXPECT_EQ(testutil::StoreRecord(members), plainMembers);
            EXPECT_EQ(testutil::StoreRecord(redirect), plainRedirect);
        }
        CZizUvudizaProtectedPage readMembers;
        readMembers.m_strMemberStore = "stale";
        wxString next;
        EXPECT_TRUE(testutil::LoadWith(records(members), CBriselDoc::CurrentFileVersion, [&](wxSerialize& ar) {
            readMembers.Serialize(ar);
            ar >> next;
        }));
        EXPECT_EQ(readMembers.m_strMemberStore, key);
        EXPECT_EQ(readMembers.m_strAllowUsers, "ann");
        EXPECT_EQ(next, "CWebHtml");
        CZizUvudizaUserRedirect readRedirect;
        next.clear();
        EXPECT_TRUE(testutil::LoadWith(records(redirect), CBriselDoc::CurrentFileVersion, [&](wxSerialize& ar) {
            readRedirect.Serialize(ar);
            ar >> next;
        }));
        EXPECT_EQ(readRedirect.m_strMemberStore, key);
        EXPECT_EQ(readRedirect.m_arrRuleUsers, redirect.m_arrRuleUsers);
        EXPECT_EQ(next, "CWebHtml");
        std::unique_ptr<CBriselObject> copy(members.Clone(nullptr, nullptr));
        EXPECT_EQ(static_cast<CZizUvudizaProtectedPage*>(copy.get())->m_strMemberStore, key);
        copy.reset(redirect.Clone(nullptr, nullptr));
        EXPECT_EQ(static_cast<CZizUvudizaUserRedirect*>(copy.get())->m_strMemberStore, key);
    }
}

class GuardStoreRowsTest : public InspectorSiteTest
{
};

// The row lists every store first, then the site's; a choice is one undo
// step; a store no login uses any more stays listed until another is
// chosen.
TEST_F(GuardStoreRowsTest, TheMemberStoreRowOffersTheSitesStores)
{
    auto* flat = AddObject(m_other, new CZizUvudizaLogin(wxRect(0, 0, 300, 200)), "Login1", wxRect(0, 0, 300, 200));
    auto* table = AddObject(m_other, new CZizUvudizaLogin(wxRect(0, 0, 300, 200)), "Login2", wxRect(0, 0, 300, 200));
    m_other->m_Page.m_strExtension = "php";
    table->m_bMySQL = true;
    table->m_strMySQLServer = "localhost";
    table->m_strMySQLDatabase = "club";
    table->m_strMySQLTable = "members";
    (void)flat;
    m_index->m_Page.m_strExtension = "php";
    auto* members = AddObject(m_index, new CZizUvudizaProtectedPage(wxRect(20, 20, 48, 48)), "ProtectedPage1",
                              wxRect(20, 20, 48, 48));
    auto* redirect = AddObject(m_index, new CZizUvudizaUserRedirect(wxRect(80, 20, 48, 48)), "UserRedirect1",
                               wxRect(80, 20, 48, 48));
    for (CBriselObject* guard : {static_cast<CBriselObject*>(members), static_cast<CBriselObject*>(redirect)})
    {
        wxString& key = guard == members ? members->m_strMemberStore : redirect->m_strMemberStore;
        Show(guard);
        wxPGProperty* row = Row("Member Store");
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->GetChoices().GetCount(), 3u);
        EXPECT_EQ(row->GetChoices().GetLabel(1), "Flat file 'usersdb.php' (Login1)");
        EXPECT_EQ(row->GetChoices().GetLabel(2), "MySQL table 'members' of database 'club' on 'localhost' (Login2)");
        EXPECT_EQ(row->GetValueAsString(), "Every login object's store");
        ASSERT_TRUE(Change("Member Store", wxVariant(2L)));
        EXPECT_EQ(key, "mysql:localhost/club/members");
        EXPECT_EQ(Checkpoints(), 1u);

        table->m_strMySQLTable = "staff";
        Show(nullptr);
        Show(guard);
        row = Row("Member Store");
        ASSERT_EQ(row->GetChoices().GetCount(), 4u);
        EXPECT_EQ(row->GetValueAsString(), "mysql:localhost/club/members (used by no login object)");
        ASSERT_TRUE(Change("Member Store", wxVariant(1L)));
        EXPECT_EQ(key, "file:usersdb.php");
        table->m_strMySQLTable = "members";
    }
}

// A guard pasted from another project, or on a page taken from a template,
// names a store of that project: here it names the store of the same key,
// else the site's only store, else its first of several (and says so),
// else none (and says so: it then admits the members of every login object
// the site gets). Within its project it keeps its store.
TEST(ZizUvudizaGuardStores, AGuardFromAnotherProjectNamesAStoreOfThisSite)
{
    enum ESite
    {
        TwoStores,
        OneStore,
        NoStore
    };
    const struct
    {
        const char* what;
        ESite site;
        bool foreign;
        const char* key;
        const char* mapped;
        const char* note; // a part of the one note, or none
    } cases[] = {
        {"the store of the same key", TwoStores, true, kTableKey, kTableKey, nullptr},
        {"the first of several", TwoStores, true, "file:usersdb.php", kFileKey,
         "The Member Store of \"ProtectedPage1\" was the store Flat file 'usersdb.php' of the project it was copied "
         "from, which no login object of this site uses: it now admits the members of the site's first store, Flat "
         "file 'data/users.php'."},
        {"the only store", OneStore, true, "mysql:db.example.com/club/members", "file:usersdb.php", nullptr},
        {"none", NoStore, true, kTableKey, "",
         "The Member Store of \"ProtectedPage1\" was the store MySQL table 'members' of database 'club' on "
         "'db.example.com' of the project it was copied from, which no login object of this site uses: it was "
         "cleared, so the page admits the members of every login object of the site."},
        {"every store", TwoStores, true, "", "", nullptr},
        {"within its project", NoStore, false, kTableKey, kTableKey, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        STwoStores two;
        logintest::SSite plain;
        logintest::SSite* site = c.site == TwoStores ? static_cast<logintest::SSite*>(&two) : &plain;
        if (c.site == OneStore)
            site->doc.Add(site->page, new CZizUvudizaLogin(wxRect(0, 0, 300, 200)));
        auto* guard = new CZizUvudizaProtectedPage(wxRect(0, 0, 48, 48));
        site->doc.Add(site->welcome, guard);
        guard->m_strMemberStore = c.key;
        auto* redirect = new CZizUvudizaUserRedirect(wxRect(0, 0, 48, 48));
        site->doc.Add(site->welcome, redirect);
        redirect->m_strMemberStore = c.key;
        wxArrayString notes;
        if (c.foreign)
        {
            std::vector<SForeignPage> source(1);
            source[0].id = 1;
            source[0].path.Add("members");
            CForeignPageLinks links(source, site->doc);
            links.MapLinks(std::vector<CBriselObject*>{guard, redirect});
            notes = links.GetSettingNotes();
        }
        else
            CFolderLinks(wxArrayString(), wxArrayString()).Rebase(std::vector<CBriselObject*>{guard, redirect});
        EXPECT_EQ(guard->m_strMemberStore, c.mapped);
        EXPECT_EQ(redirect->m_strMemberStore, c.mapped);
        if (c.note)
        {
            ASSERT_EQ(notes.GetCount(), 2u);
            EXPECT_TRUE(notes[0].StartsWith(c.note)) << notes[0];
            EXPECT_TRUE(notes[1].Contains(redirect->m_strID)) << notes[1];
        }
        else
            EXPECT_TRUE(notes.IsEmpty()) << notes[0];
    }
}
