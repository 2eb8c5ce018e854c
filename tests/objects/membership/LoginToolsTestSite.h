// The site of the login tools that tests/tools/login_tools_site.py drives.
#pragma once

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaLoginName.h"
#include "objects/membership/ZizUvudizaLogout.h"
#include "objects/membership/ZizUvudizaProtectSinglePage.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/membership/ZizUvudizaUserRedirect.h"
#include "objects/script/WebHtml.h"
#include "tests/objects/membership/MembershipSiteTestHelpers.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"

#include <gtest/gtest.h>

#include <map>

namespace logintoolssite
{
// The pages of the site, each name after prefix; with convert, each login
// tool is turned into form objects before publishing.
inline void PublishSite(const wxString& folder, const wxString& prefix, bool convert, int firstId)
{
    CBriselDoc doc;
    int id = firstId;
    std::map<wxString, CBriselPageItem*> pages;
    // All pages exist before any object is placed, so links can point forwards. Ids run on from
    // firstId, which takes up eight of them; the map is keyed by the name without prefix.
    for (const char* name : {"login", "shortlogin", "welcome", "annonly", "redirect", "bobpage", "single", "basic"})
    {
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, prefix + name, id++);
        item->m_Page.m_strExtension = "php";
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strTitle = name;
        pages[name] = item;
    }
    auto link = [&pages](const char* name) {
        return wxString::Format("smartlink://page%05d", pages[name]->m_nPageID);
    };
    auto place = [&doc, convert](CBriselPageItem* item, CBriselObject* object) {
        membershipsite::Place(doc, item, object, convert);
    };
    auto content = [&doc](CBriselPageItem* item, const wxString& text) { membershipsite::AddContent(doc, item, text); };
    for (const char* name : {"login", "shortlogin"})
    {
        CZizUvudizaLogin* login = new CZizUvudizaLogin(wxRect(20, 20, 300, 200));
        login->m_strDestinationPage = link("welcome");
        // The two login pages differ only in this timeout. The wxString makes the comparison one
        // of text; two plain char pointers would be compared by address.
        login->m_nSessionTimeout = wxString(name) == "login" ? 600 : 2;
        place(pages[name], login);
    }
    {
        CZizUvudizaProtectedPage* guard = new CZizUvudizaProtectedPage(wxRect(500, 20, 48, 48));
        // Sends a refused visitor to the login page, whose own destination is this page, so the
        // two form a loop with the logout below.
        guard->m_strAccessDeniedPage = link("login");
        place(pages["welcome"], guard);
        CZizUvudizaLoginName* name = new CZizUvudizaLoginName(wxRect(20, 20, 200, 20));
        place(pages["welcome"], name);
        CZizUvudizaLogout* logout = new CZizUvudizaLogout(wxRect(20, 60, 96, 25));
        logout->m_strLogoutPage = link("login");
        place(pages["welcome"], logout);
        content(pages["welcome"], "MEMBERS");
    }
    {
        CZizUvudizaProtectedPage* guard = new CZizUvudizaProtectedPage(wxRect(500, 20, 48, 48));
        guard->m_strAccessDeniedPage = link("login");
        // The allowed users are one comma-separated string; the second name has an apostrophe, so
        // the published code must cope with a quote inside a name.
        guard->m_strAllowUsers = "ann, o'neil";
        place(pages["annonly"], guard);
    }
    {
        CZizUvudizaUserRedirect* guard = new CZizUvudizaUserRedirect(wxRect(500, 20, 48, 48));
        guard->m_strAccessDeniedPage = link("login");
        // Users and pages are matched by position: ann goes to "welcome" and bob to "bobpage", so
        // both arrays must keep the same order and length.
        guard->m_arrRuleUsers = logintest::Strings({"ann", "bob"});
        guard->m_arrRulePages.Add(link("welcome"));
        guard->m_arrRulePages.Add(link("bobpage"));
        place(pages["redirect"], guard);
        content(pages["bobpage"], "BOB");
    }
    for (const char* name : {"single", "basic"})
    {
        CZizUvudizaProtectSinglePage* guard = new CZizUvudizaProtectSinglePage(wxRect(500, 20, 48, 48));
        // The pages are alike but for the method: "single" gets 0 and "basic" gets 1.
        guard->m_nProtectionMethod = wxString(name) == "single" ? 0 : 1;
        place(pages[name], guard);
        content(pages[name], "SECRET CONTENT");
    }
    // Generated only after every page has its objects. The map goes through the names
    // alphabetically, so "annonly" is written first, not "login".
    for (const auto& page : pages)
        doc.GeneratePage(nullptr, page.second, true, 0, folder, false);
}
} // namespace logintoolssite
