// The two members' sites on one host that tests/tools/membership_guards_site.py
// attacks, published by PublishSites into the folders "a" and "b".
#pragma once

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/ZizUvudizaAdmin.h"
#include "objects/membership/ZizUvudizaEditProfile.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaPasswordRecovery.h"
#include "objects/membership/ZizUvudizaProtectSinglePage.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/membership/ZizUvudizaSignup.h"
#include "objects/script/WebHtml.h"
#include "tests/html/GeneratorTestHelpers.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <map>

namespace guardssite
{
// What differs between the two database accounts. The strings are not copied, so they must outlive
// the struct, as the literals given below do.
struct SMySQL
{
    int port;
    const char* user;
    const char* password;
};

inline void UseMySQL(bool& mySQL, wxString& server, wxString& user, wxString& password, wxString& database, wxString& table,
              const SMySQL& account)
{
    mySQL = true;
    server = wxString::Format("127.0.0.1:%d", account.port);
    user = account.user;
    password = account.password;
    // Both accounts get the same database and table, so the login, the profile page and the
    // administration page work on the same members.
    database = "membersdb";
    table = "members";
}

// Site "a": a login on the flat file and one on MySQL (an account without
// the right to make tables), the administration page on MySQL (the owner's
// account), a profile page on MySQL and one on the flat file ("fprofile",
// on to the guarded page), a guarded page, the one-password pages and the
// open sign-up ("join") on the flat file, on to the guarded page. Site "b", published beside it on the same host: its own login on
// its own flat file, a page only "alice" may open and its own
// administration page.
inline void PublishSites(const wxString& folder, int mysqlPort)
{
    const SMySQL limited{mysqlPort, "limited", "limited-secret"};
    const SMySQL owner{mysqlPort, "owner", "owner-secret"};
    {
        const wxString site = folder + "/a";
        wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL);
        CBriselDoc doc;
        int id = 1;
        // Pages are looked up by name from here on. A misspelled name would not fail at the
        // lookup: operator[] adds a null pointer for it, which the publishing loop would then also
        // meet.
        std::map<wxString, CBriselPageItem*> pages;
        for (const char* name :
             {"login", "mlogin", "guarded", "profile", "fprofile", "single", "single2", "basic", "adminhost", "recover",
              "join"})
        {
            CBriselPageItem* item = gentest::AddNode(doc, nullptr, name, id++);
            item->m_Page.m_strExtension = "php";
            item->m_Page.m_nDocType = 3;
            item->m_Page.m_strTitle = name;
            pages[name] = item;
        }
        const wxString guarded = wxString::Format("smartlink://page%05d", pages["guarded"]->m_nPageID);
        auto* flat = new CZizUvudizaLogin(wxRect(20, 20, 300, 200));
        flat->m_strDestinationPage = guarded;
        doc.Add(pages["login"], flat);
        auto* mysql = new CZizUvudizaLogin(wxRect(20, 20, 300, 200));
        mysql->m_strDestinationPage = guarded;
        UseMySQL(mysql->m_bMySQL, mysql->m_strMySQLServer, mysql->m_strMySQLUsername, mysql->m_strMySQLPassword,
                 mysql->m_strMySQLDatabase, mysql->m_strMySQLTable, limited);
        doc.Add(pages["mlogin"], mysql);
        // No user list and no store are set on this guard, unlike the one of site "b", which names
        // a member.
        doc.Add(pages["guarded"], new CZizUvudizaProtectedPage(wxRect(500, 20, 48, 48)));
        auto* profile = new CZizUvudizaEditProfile(wxRect(20, 20, 400, 300));
        UseMySQL(profile->m_bMySQL, profile->m_strMySQLServer, profile->m_strMySQLUsername,
                 profile->m_strMySQLPassword, profile->m_strMySQLDatabase, profile->m_strMySQLTable, limited);
        doc.Add(pages["profile"], profile);
        auto* flatProfile = new CZizUvudizaEditProfile(wxRect(20, 20, 400, 300));
        flatProfile->m_strSuccessPage = guarded;
        doc.Add(pages["fprofile"], flatProfile);
        for (const char* name : {"single", "single2", "basic"})
        {
            auto* guard = new CZizUvudizaProtectSinglePage(wxRect(500, 20, 48, 48));
            // Only "basic" gets method 1; "single" and "single2" get 0. The wxString makes this a
            // comparison of text, where two const char pointers would compare addresses.
            guard->m_nProtectionMethod = wxString(name) == "basic" ? 1 : 0;
            doc.Add(pages[name], guard);
        }
        auto* join = new CZizUvudizaSignup(wxRect(20, 20, 400, 400));
        join->m_strSuccessPage = guarded;
        join->m_strMailFrom = "club@example.org";
        doc.Add(pages["join"], join);
        auto* recovery = new CZizUvudizaPasswordRecovery(wxRect(20, 20, 320, 200));
        recovery->m_strFrom = "club@example.org";
        doc.Add(pages["recover"], recovery);
        auto* admin = new CZizUvudizaAdmin(wxRect(20, 20, 400, 200));
        // The administration page gets the owner's account, while the login and the profile page
        // above get the limited one.
        UseMySQL(admin->m_bMySQL, admin->m_strMySQLServer, admin->m_strMySQLUsername, admin->m_strMySQLPassword,
                 admin->m_strMySQLDatabase, admin->m_strMySQLTable, owner);
        admin->SetAdminPassword("adminpass");
        doc.Add(pages["adminhost"], admin);
        // The same marker text goes on each page that carries a guard, so its presence in an
        // answer tells that the guard let the visitor through.
        for (const char* name : {"guarded", "single", "single2", "basic"})
        {
            auto* content = new CWebHtml(wxRect(10, 400, 300, 40));
            content->m_strHtml = "<p>MEMBERS ONLY</p>";
            doc.Add(pages[name], content);
        }
        // Pages are generated after all objects are in place, since the login, profile and sign-up
        // objects link to the guarded page. The map hands them out in order of name, not of ID.
        for (const auto& page : pages)
            doc.GeneratePage(nullptr, page.second, true, 0, site, false);
        // The call gets a changeable copy of the folder name, as site is const.
        wxString target = site;
        // The administration's own files are copied in a step apart from page generation. A failed
        // assertion returns from PublishSites at once, so site "b" is then not published; it does
        // not end the calling test by itself.
        ASSERT_TRUE(admin->CopyObjectSpecificFiles(target, false)) << admin->GetPublishError();
    }
    {
        const wxString site = folder + "/b";
        wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL);
        // A second document keeps the sites apart: page IDs start again at 1, and nothing is
        // shared with site "a" but the host.
        CBriselDoc doc;
        CBriselPageItem* login = gentest::AddNode(doc, nullptr, "login", 1);
        CBriselPageItem* guarded = gentest::AddNode(doc, nullptr, "guarded", 2);
        for (CBriselPageItem* item : {login, guarded})
        {
            item->m_Page.m_strExtension = "php";
            item->m_Page.m_nDocType = 3;
        }
        // No store settings are given, so this login keeps the defaults of its kind, as the
        // flat-file login of site "a" does.
        doc.Add(login, new CZizUvudizaLogin(wxRect(20, 20, 300, 200)));
        auto* guard = new CZizUvudizaProtectedPage(wxRect(500, 20, 48, 48));
        guard->m_strAllowUsers = "alice";
        doc.Add(guarded, guard);
        auto* content = new CWebHtml(wxRect(10, 400, 300, 40));
        content->m_strHtml = "<p>MEMBERS ONLY</p>";
        doc.Add(guarded, content);
        CBriselPageItem* adminHost = gentest::AddNode(doc, nullptr, "adminhost", 3);
        adminHost->m_Page.m_strExtension = "php";
        auto* admin = new CZizUvudizaAdmin(wxRect(20, 20, 400, 200));
        // The password differs from the "adminpass" of site "a", so each administration page has a
        // sign-in of its own.
        admin->SetAdminPassword("bpass");
        doc.Add(adminHost, admin);
        // Only the login and the guarded page are generated here. The page "adminhost" holds the
        // administration object, whose files come from the CopyObjectSpecificFiles call below.
        doc.GeneratePage(nullptr, login, true, 0, site, false);
        doc.GeneratePage(nullptr, guarded, true, 0, site, false);
        wxString target = site;
        ASSERT_TRUE(admin->CopyObjectSpecificFiles(target, false)) << admin->GetPublishError();
    }
}
} // namespace guardssite
