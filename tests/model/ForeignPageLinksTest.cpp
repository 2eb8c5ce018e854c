// The links of a page taken from another project by the file names of its
// pages, as a form keeps its thanks page: each is read from the folder of the
// page it was written on and given this site's page of that place or name,
// or cleared and named; a file name that names no page of that project, and
// every link that is no file name, stays as it is. The pages kinds keep in
// rows of their own (a login's Destination Page) go the same way.
#include "ModelTestKinds.h"

#include "model/ForeignPageLinks.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebRecaptcha.h"
#include "objects/form/WebSearch.h"
#include "objects/membership/ZizUvudizaChangePassword.h"
#include "objects/membership/ZizUvudizaEditProfile.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaLogout.h"
#include "objects/membership/ZizUvudizaPasswordRecovery.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/membership/ZizUvudizaUserRedirect.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

using namespace modeltest;

namespace
{
CBriselPageItem* Page(CBriselDoc& doc, CBriselPageItem* parent, const wxString& name, int id, const wxString& extension)
{
    CBriselPageItem* item = MakeNode(doc, parent, name, id);
    item->m_Page.m_strExtension = extension;
    return item;
}

// The project the page comes from:
//   index.html, contact.php, shop/ (cart.html, terms.htm),
//   about.html with team.html below it, price-list.pdf
struct SSource
{
    SSource()
    {
        Page(doc, nullptr, "index", 0, "html");
        contact = Page(doc, nullptr, "contact", 1, "php");
        CBriselPageItem* shop = MakeNode(doc, nullptr, "shop", 2, true);
        cart = Page(doc, shop, "cart", 3, "html");
        Page(doc, shop, "terms", 4, "htm");
        CBriselPageItem* about = Page(doc, nullptr, "about", 5, "html");
        Page(doc, about, "team", 6, "html");
        MakeNode(doc, nullptr, "price-list.pdf", 7, false, true);
    }
    CBriselDoc doc;
    CBriselPageItem* contact = nullptr;
    CBriselPageItem* cart = nullptr;
};

// The site it goes to: index, store/ (cart), price-list.pdf, about.php.
struct SSite
{
    SSite()
    {
        Page(doc, nullptr, "index", 4, "html");
        CBriselPageItem* store = MakeNode(doc, nullptr, "store", 1, true);
        Page(doc, store, "cart", 2, "html");
        MakeNode(doc, nullptr, "price-list.pdf", 3, false, true);
        Page(doc, nullptr, "about", 0, "php");
    }
    CBriselDoc doc;
};
} // namespace

TEST(ForeignPageLinks, LinksByFileNameGoToThisSitesPagesOrAreClearedAndNamed)
{
    const wxString popup = "javascript:popupwnd('%s','no','no','no','yes','yes','no','10','20','300','200')";
    const struct
    {
        const char* what;
        bool fromShop; // written on shop/cart.html, else on contact.php
        wxString link;
        wxString mapped;
        const char* cleared; // the page named in the notice, or none
    } cases[] = {
        {"a page of the same place", false, "index.html", "smartlink://page00004", nullptr},
        {"letter case aside", false, "Index.HTML", "smartlink://page00004", nullptr},
        {"from the same folder, with an anchor", false, "./index.html#top", "smartlink://page00004#top", nullptr},
        {"parameters and anchor", false, "about.html?a=1#team", "smartlink://page00000?a=1#team", nullptr},
        {"published under another extension here", false, "about.html", "smartlink://page00000", nullptr},
        {"the same name in another folder here", false, "shop/cart.html", "smartlink://page00002", nullptr},
        {"an external file", false, "price-list.pdf", "smartlink://page00003", nullptr},
        {"inside a popup link", false, wxString::Format(popup, "index.html"),
         wxString::Format(popup, "smartlink://page00004"), nullptr},
        {"a page the site lacks", false, "shop/terms.htm", "", "terms"},
        {"a page below a page lies in its folder", false, "team.html", "", "team"},
        {"up from a folder", true, "../index.html", "smartlink://page00004", nullptr},
        {"in the folder written in", true, "terms.htm", "", "terms"},
        {"the page itself, in its folder", true, "cart.html#top", "smartlink://page00002#top", nullptr},
        // No page of the source project: not a link to one of its pages.
        {"another extension than its page's", false, "about.php", "about.php", nullptr},
        {"not in the folder written in", true, "index.html", "index.html", nullptr},
        {"above the top of the site", false, "../index.html", "../index.html", nullptr},
        {"from the server's root", false, "/index.html", "/index.html", nullptr},
        {"a folder", false, "shop/", "shop/", nullptr},
        {"a web address", false, "https://example.com/index.html", "https://example.com/index.html", nullptr},
        {"an e-mail address", false, "mailto:ada@example.com", "mailto:ada@example.com", nullptr},
        {"an anchor of the page", false, "#form", "#form", nullptr},
        {"a local file", false, "file:///home/ada/index.html", "file:///home/ada/index.html", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        SSource source;
        SSite site;
        CForeignPageLinks links(source.doc, site.doc);
        links.SetLinkedFrom((c.fromShop ? source.cart : source.contact)->m_nPageID);
        CWebForm form(wxRect(0, 0, 300, 200));
        form.m_strID = "ContactForm";
        form.m_strErrorPage = c.link;
        const wxArrayString cleared = links.MapLinks(std::vector<CBriselObject*>{&form});
        EXPECT_EQ(form.m_strErrorPage, c.mapped);
        if (c.cleared)
        {
            ASSERT_EQ(cleared.GetCount(), 1u);
            EXPECT_EQ(cleared[0], wxString::Format("The Error Page of \"ContactForm\" went to the page '%s'.", c.cleared));
        }
        else
            EXPECT_TRUE(cleared.IsEmpty()) << cleared[0];
    }
}

// A form's Action that names a page of the project by file name names the
// page here, by its file name seen from the page pasted on (the Action is
// published as it is written); one naming a page the site lacks is cleared
// and said, so that the form is sent to its own page; a script beside the
// pages, and every address that is no page's file name, stays.
TEST(ForeignPageLinks, AFormsActionByFileNameNamesThisSitesPage)
{
    const struct
    {
        const char* what;
        wxString action;
        wxString mapped;
    } cases[] = {
        {"a page of the same place", "index.html", "../index.html"},
        {"with parameters", "index.html?sent=1", "../index.html?sent=1"},
        {"published under another extension here", "about.html", "../about.php"},
        {"the same name in another folder here", "shop/cart.html", "cart.html"},
        {"a page the site lacks", "shop/terms.htm", ""},
        {"a script beside the pages", "send.php", "send.php"},
        {"a script in a folder", "../cgi-bin/mail.pl", "../cgi-bin/mail.pl"},
        {"a web address", "https://example.com/form", "https://example.com/form"},
        {"an e-mail address", "mailto:ada@example.com", "mailto:ada@example.com"},
        {"the processor's own action", CWebForm::ProcessorAction, CWebForm::ProcessorAction},
        {"none", "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        SSource source;
        SSite site;
        CForeignPageLinks links(source.doc, site.doc);
        links.SetLinkedFrom(source.contact->m_nPageID);
        CWebForm form(wxRect(0, 0, 300, 200));
        form.m_strID = "ContactForm";
        form.m_bFormProcessor = false;
        form.m_strAction = c.action;
        form.m_pDoc = &site.doc;
        form.m_pPageItem = site.doc.FindPageID(2); // store/cart.html
        EXPECT_TRUE(links.MapLinks(std::vector<CBriselObject*>{&form}).IsEmpty());
        EXPECT_EQ(form.m_strAction, c.mapped);
        const wxArrayString& notes = links.GetSettingNotes();
        if (c.mapped.empty() && !c.action.empty())
        {
            ASSERT_EQ(notes.GetCount(), 1u);
            EXPECT_EQ(notes[0], "The Action of \"ContactForm\" went to the page 'terms' of its template, which this "
                                "site does not have: it was cleared, so the form is sent to its own page.");
        }
        else
            EXPECT_TRUE(notes.IsEmpty()) << notes[0];
    }
}

// Without the page the links were written on, links by file name stay as
// they are; the page's own redirect is mapped as its objects' links are.
TEST(ForeignPageLinks, TheLinkedFromPageAndThePagesRedirect)
{
    SSource source;
    SSite site;
    {
        CForeignPageLinks links(source.doc, site.doc);
        CWebForm form(wxRect(0, 0, 300, 200));
        form.m_strSuccessPage = "index.html";
        EXPECT_TRUE(links.MapLinks(std::vector<CBriselObject*>{&form}).IsEmpty());
        EXPECT_EQ(form.m_strSuccessPage, "index.html");
    }
    CForeignPageLinks links(source.doc, site.doc);
    links.SetLinkedFrom(source.contact->m_nPageID);
    CBriselPageItem* added = Page(site.doc, nullptr, "contact", 5, "php");
    for (const auto& [redirect, mapped, line] :
         {std::make_tuple("about.html", "smartlink://page00000", ""),
          std::make_tuple("smartlink://page00006", "", "The page's redirect went to the page 'team'."),
          std::make_tuple("shop/terms.htm", "", "The page's redirect went to the page 'terms'.")})
    {
        SCOPED_TRACE(redirect);
        added->m_Page.m_strRedirectURL = redirect;
        const wxArrayString cleared = links.MapLinks(*added);
        EXPECT_EQ(added->m_Page.m_strRedirectURL, mapped);
        if (*line)
        {
            ASSERT_EQ(cleared.GetCount(), 1u);
            EXPECT_EQ(cleared[0], line);
        }
        else
            EXPECT_TRUE(cleared.IsEmpty());
    }
}

// Every page a kind keeps in a row of its own, beside its URL list of old,
// goes the way its links go: the membership forms' and guards' pages, the
// redirect rules, the captcha's and the search box's pages, the form's. Each
// is given the site's page of the same place or name, by its id or by its
// file name, or cleared and named by its row in the notice.
TEST(ForeignPageLinks, ThePagesKindsKeepInRowsOfTheirOwnGoToThisSitesPages)
{
    // Source ids: index 0, contact 1, cart 3, terms 4, about 5, team 6,
    // price-list.pdf 7. Site ids: about 0, cart 2, price-list.pdf 3, index 4.
    const auto id = [](int n) { return wxString::Format("smartlink://page%05d", n); };
    struct SCase
    {
        const char* what;
        std::function<CBriselObject*()> make;                // the kind with its pages set
        std::function<std::vector<wxString>(CBriselObject*)> pages; // its page fields after the mapping
        std::vector<wxString> mapped;
        std::vector<wxString> cleared; // the notice's lines
    };
    const std::vector<SCase> cases = {
        {"login",
         [&] {
             auto* login = new CZizUvudizaLogin(wxRect(0, 0, 300, 200));
             login->m_strID = "Login1";
             login->m_strDestinationPage = id(5);
             login->m_strErrorPage = "shop/terms.htm";
             return login;
         },
         [](CBriselObject* o) {
             auto* login = static_cast<CZizUvudizaLogin*>(o);
             return std::vector<wxString>{login->m_strDestinationPage, login->m_strErrorPage};
         },
         {id(0), ""},
         {"The Error Page of \"Login1\" went to the page 'terms'."}},
        {"logout",
         [&] {
             auto* logout = new CZizUvudizaLogout(wxRect(0, 0, 80, 20));
             logout->m_strID = "Logout1";
             logout->m_strLogoutPage = "Index.html#top";
             return logout;
         },
         [](CBriselObject* o) { return std::vector<wxString>{static_cast<CZizUvudizaLogout*>(o)->m_strLogoutPage}; },
         {id(4) + "#top"},
         {}},
        {"sign-up",
         [&] {
             auto* signup = new CZizUvudizaSignup(wxRect(0, 0, 300, 300));
             signup->m_strID = "Signup1";
             signup->m_strSuccessPage = id(3);
             signup->m_strVerificatedPage = id(6);
             return signup;
         },
         [](CBriselObject* o) {
             auto* signup = static_cast<CZizUvudizaSignup*>(o);
             return std::vector<wxString>{signup->m_strSuccessPage, signup->m_strVerificatedPage};
         },
         {id(2), ""},
         {"The Verificated Page of \"Signup1\" went to the page 'team'."}},
        {"edit profile",
         [&] {
             auto* edit = new CZizUvudizaEditProfile(wxRect(0, 0, 300, 300));
             edit->m_strID = "EditProfile1";
             edit->m_strAccessDeniedPage = id(0);
             edit->m_strSuccessPage = "contact.php";
             return edit;
         },
         [](CBriselObject* o) {
             auto* edit = static_cast<CZizUvudizaEditProfile*>(o);
             return std::vector<wxString>{edit->m_strAccessDeniedPage, edit->m_strSuccessPage};
         },
         {id(4), ""},
         {"The Success Page of \"EditProfile1\" went to the page 'contact'."}},
        {"change password",
         [&] {
             auto* change = new CZizUvudizaChangePassword(wxRect(0, 0, 300, 200));
             change->m_strID = "ChangePassword1";
             change->m_strDestinationPage = "about.html?done=1";
             return change;
         },
         [](CBriselObject* o) {
             return std::vector<wxString>{static_cast<CZizUvudizaChangePassword*>(o)->m_strDestinationPage};
         },
         {id(0) + "?done=1"},
         {}},
        {"password recovery",
         [&] {
             auto* recovery = new CZizUvudizaPasswordRecovery(wxRect(0, 0, 300, 200));
             recovery->m_strID = "PasswordRecovery1";
             recovery->m_strSuccessPage = id(1);
             recovery->m_strErrorPage = id(7);
             return recovery;
         },
         [](CBriselObject* o) {
             auto* recovery = static_cast<CZizUvudizaPasswordRecovery*>(o);
             return std::vector<wxString>{recovery->m_strSuccessPage, recovery->m_strErrorPage};
         },
         {"", id(3)},
         {"The Success Page of \"PasswordRecovery1\" went to the page 'contact'."}},
        {"protected page",
         [&] {
             auto* guard = new CZizUvudizaProtectedPage(wxRect(0, 0, 48, 48));
             guard->m_strID = "ProtectedPage1";
             guard->m_strAccessDeniedPage = id(6);
             return guard;
         },
         [](CBriselObject* o) {
             return std::vector<wxString>{static_cast<CZizUvudizaProtectedPage*>(o)->m_strAccessDeniedPage};
         },
         {""},
         {"The Access Denied Page of \"ProtectedPage1\" went to the page 'team'."}},
        {"user redirect",
         [&] {
             auto* guard = new CZizUvudizaUserRedirect(wxRect(0, 0, 48, 48));
             guard->m_strID = "UserRedirect1";
             guard->m_strAccessDeniedPage = "index.html";
             guard->m_arrRuleUsers.Add("ann");
             guard->m_arrRulePages.Add(id(5));
             guard->m_arrRuleUsers.Add("bob");
             guard->m_arrRulePages.Add(id(4));
             guard->m_arrRuleUsers.Add("carl");
             guard->m_arrRulePages.Add("https://example.com/carl");
             return guard;
         },
         [](CBriselObject* o) {
             auto* guard = static_cast<CZizUvudizaUserRedirect*>(o);
             std::vector<wxString> pages{guard->m_strAccessDeniedPage};
             for (const wxString& page : guard->m_arrRulePages)
                 pages.push_back(page);
             return pages;
         },
         {id(4), id(0), "", "https://example.com/carl"},
         {"The entry \"bob\" of the Redirect Rules of \"UserRedirect1\" went to the page 'terms'."}},
        {"captcha",
         [&] {
             auto* captcha = new CWebRecaptcha(wxRect(0, 0, 300, 80));
             captcha->m_strID = "Captcha1";
             captcha->m_errorPage = "price-list.pdf";
             return captcha;
         },
         [](CBriselObject* o) { return std::vector<wxString>{static_cast<CWebRecaptcha*>(o)->m_errorPage}; },
         {id(3)},
         {}},
        {"search box",
         [&] {
             auto* search = new CWebSearch(wxRect(0, 0, 200, 20));
             search->m_strID = "Search1";
             search->m_resultPage = id(4);
             return search;
         },
         [](CBriselObject* o) { return std::vector<wxString>{static_cast<CWebSearch*>(o)->m_resultPage}; },
         {""},
         {"The Result Page of \"Search1\" went to the page 'terms'."}},
        {"form",
         [&] {
             auto* form = new CWebForm(wxRect(0, 0, 300, 200));
             form->m_strID = "ContactForm";
             form->m_strSuccessPage = id(6);
             form->m_strErrorPage = id(3);
             return form;
         },
         [](CBriselObject* o) {
             auto* form = static_cast<CWebForm*>(o);
             return std::vector<wxString>{form->m_strSuccessPage, form->m_strErrorPage};
         },
         {"", id(2)},
         {"The Success Page of \"ContactForm\" went to the page 'team'."}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        SSource source;
        SSite site;
        CForeignPageLinks links(source.doc, site.doc);
        links.SetLinkedFrom(source.contact->m_nPageID);
        std::unique_ptr<CBriselObject> object(c.make());
        const wxArrayString cleared = links.MapLinks(std::vector<CBriselObject*>{object.get()});
        EXPECT_EQ(c.pages(object.get()), c.mapped);
        EXPECT_EQ(std::vector<wxString>(cleared.begin(), cleared.end()), c.cleared);
    }
}
