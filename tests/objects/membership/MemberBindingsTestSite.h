// The site tests/tools/member_bindings_site.py drives: a login on a flat
// file and one on a MySQL table, whose members include an "ann" each, with
// guarded pages and redirect rules naming "ann" of one store or the other,
// and a sign-up with the captcha on, published by PublishSite.
#pragma once

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/membership/ZizUvudizaSignup.h"
#include "objects/membership/ZizUvudizaUserRedirect.h"
#include "tests/html/GeneratorTestHelpers.h"
#include "tests/objects/membership/MembershipSiteTestHelpers.h"

#include <gtest/gtest.h>

#include <map>

namespace bindingssite
{
// The key of the site's store whose key starts with kind ("file:" or
// "mysql:"), as the guard's Member Store row offers it.
inline wxString StoreKey(CBriselObject& guard, const wxString& kind)
{
    for (const MembershipKinds::SSiteStore& store : MembershipKinds::SiteStores(guard))
        if (store.m_strKey.StartsWith(kind))
            return store.m_strKey;
    return wxString();
}

// Pages, all PHP: login (flat file ./usersdb.php) and mlogin (the table
// "members" of "membersdb" on 127.0.0.1:mysqlPort, account "forms"), both
// on to welcome.html; fguarded and mguarded admit "ann" of the flat file
// and of the table; anyguarded lists "ann" but names no store; everyguarded
// admits every member of both; fredirect and mredirect send "ann" of their
// store on to fann and mann; signup, a sign-up with the captcha (its form's
// ID "CaptchaForm") on the flat file. Every refusal is the guard's own page.
inline void PublishSite(const wxString& folder, int mysqlPort)
{
    CBriselDoc doc;
    int id = 1;
    std::map<wxString, CBriselPageItem*> pages;
    for (const char* name : {"login", "mlogin", "fguarded", "mguarded", "anyguarded", "everyguarded", "fredirect",
                             "mredirect", "fann", "mann", "signup"})
    {
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, name, id++);
        item->m_Page.m_strExtension = "php";
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strTitle = name;
        pages[name] = item;
    }
    auto* flat = new CZizUvudizaLogin(wxRect(20, 20, 300, 200));
    flat->m_strDestinationPage = "welcome.html";
    doc.Add(pages["login"], flat);
    auto* table = new CZizUvudizaLogin(wxRect(20, 20, 300, 200));
    table->m_strDestinationPage = "welcome.html";
    table->m_bMySQL = true;
    table->m_strMySQLServer = wxString::Format("127.0.0.1:%d", mysqlPort);
    table->m_strMySQLUsername = "forms";
    table->m_strMySQLPassword = "the-db-secret";
    table->m_strMySQLDatabase = "membersdb";
    table->m_strMySQLTable = "members";
    doc.Add(pages["mlogin"], table);

    const struct
    {
        const char* page;
        const char* store; // "file:", "mysql:" or empty: every store
        const char* users;
        const char* content;
    } guards[] = {{"fguarded", "file:", "ann", "FLAT ANN ONLY"},
                  {"mguarded", "mysql:", "ann", "MYSQL ANN ONLY"},
                  {"anyguarded", "", "ann", "ANY ANN"},
                  {"everyguarded", "", "", "EVERY MEMBER"}};
    for (const auto& g : guards)
    {
        auto* guard = new CZizUvudizaProtectedPage(wxRect(500, 20, 48, 48));
        doc.Add(pages[g.page], guard);
        guard->m_strAllowUsers = g.users;
        if (*g.store)
        {
            guard->m_strMemberStore = StoreKey(*guard, g.store);
            ASSERT_FALSE(guard->m_strMemberStore.empty()) << g.store;
        }
        membershipsite::AddContent(doc, pages[g.page], g.content);
    }
    const struct
    {
        const char* page;
        const char* store;
        const char* target;
    } redirects[] = {{"fredirect", "file:", "fann"}, {"mredirect", "mysql:", "mann"}};
    for (const auto& r : redirects)
    {
        auto* guard = new CZizUvudizaUserRedirect(wxRect(500, 20, 48, 48));
        doc.Add(pages[r.page], guard);
        guard->m_strMemberStore = StoreKey(*guard, r.store);
        ASSERT_FALSE(guard->m_strMemberStore.empty()) << r.store;
        guard->m_arrRuleUsers.Add("ann");
        guard->m_arrRulePages.Add(wxString::Format("smartlink://page%05d", pages[r.target]->m_nPageID));
        membershipsite::AddContent(doc, pages[r.page], wxString(r.page).Upper() + " STAYED");
    }
    membershipsite::AddContent(doc, pages["fann"], "FLAT ANN'S PAGE");
    membershipsite::AddContent(doc, pages["mann"], "MYSQL ANN'S PAGE");

    CZizUvudizaSignup* signup = membershipsite::NewSignup(0, "welcome.html");
    signup->m_bUseCaptcha = true;
    doc.Add(pages["signup"], signup);
    signup->m_strID = "CaptchaForm";

    for (const auto& page : pages)
        doc.GeneratePage(nullptr, page.second, true, 0, folder, false);
}
} // namespace bindingssite
