// The links of a page taken from another project by the file names of its
// pages, as a form keeps its thanks page: each is read from the folder of the
// page it was written on and given this site's page of that place or name,
// or cleared and named; a file name that names no page of that project, and
// every link that is no file name, stays as it is.
#include "ModelTestKinds.h"

#include "model/ForeignPageLinks.h"
#include "objects/form/WebForm.h"

#include <gtest/gtest.h>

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
            EXPECT_EQ(cleared[0], wxString::Format("Link 2 of \"ContactForm\" went to the page '%s'.", c.cleared));
        }
        else
            EXPECT_TRUE(cleared.IsEmpty()) << cleared[0];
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
