// Pages and folders moved or renamed in the site tree: every link by file
// name of every page leads where it led, to the site's page where that page
// is published now, and every state of a page that undo or redo brings back
// does too.
#include "ProjectTestSupport.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/MovedPageLinks.h"
#include "model/PageChange.h"
#include "objects/form/WebForm.h"

#include <gtest/gtest.h>

#include <functional>

using namespace projecttest;

namespace
{
// index, thanks, docs/ (team, manual.pdf), shop/ (cart), contact: each page
// with a form whose Success Page and Action the cases set.
struct SSite
{
    SSite()
    {
        index = AddItem(doc, nullptr, "index", 0);
        thanks = AddItem(doc, nullptr, "thanks", 1);
        docs = AddItem(doc, nullptr, "docs", 2, true);
        team = AddItem(doc, docs, "team", 3);
        manual = AddItem(doc, docs, "manual.pdf", 4, false, true);
        shop = AddItem(doc, nullptr, "shop", 5, true);
        cart = AddItem(doc, shop, "cart", 6);
        contact = AddItem(doc, nullptr, "contact", 7);
        for (CBriselPageItem* page : {index, thanks, team, cart, contact})
        {
            auto* form = AddObject(page, new CWebForm(wxRect(10, 10, 300, 200)), wxRect(10, 10, 300, 200));
            form->m_bFormProcessor = false;
            form->m_strAction.clear();
            forms[page] = form;
        }
    }

    // The site manager's order shown again with contact moved into shop.
    void ContactIntoShop()
    {
        doc.ApplyMovedPages({{index, {}}, {thanks, {}}, {docs, {{team, {}}, {manual, {}}}},
                             {shop, {{cart, {}}, {contact, {}}}}});
    }
    void TeamToTheTop()
    {
        doc.ApplyMovedPages({{index, {}}, {team, {}}, {thanks, {}}, {docs, {{manual, {}}}}, {shop, {{cart, {}}}},
                             {contact, {}}});
    }
    void DocsIntoShop()
    {
        doc.ApplyMovedPages(
            {{index, {}}, {thanks, {}}, {shop, {{cart, {}}, {docs, {{team, {}}, {manual, {}}}}}}, {contact, {}}});
    }
    // Dropped onto a page of a folder: the site publishes the folder's
    // pages in a folder of that name at the top (CBriselDoc::GetSitePath).
    void DocsOntoCart()
    {
        doc.ApplyMovedPages({{index, {}}, {thanks, {}}, {shop, {{cart, {{docs, {{team, {}}, {manual, {}}}}}}}},
                             {contact, {}}});
    }
    // A rename as the site manager makes it.
    void Rename(CBriselPageItem* item, const wxString& name)
    {
        CMovedPageLinks links(doc);
        item->m_strName = name;
        links.Apply();
    }

    CBriselDoc doc;
    CBriselPageItem *index, *thanks, *docs, *team, *manual, *shop, *cart, *contact;
    std::map<CBriselPageItem*, CWebForm*> forms;
};
} // namespace

TEST(MovedPageLinks, EveryLinkByFileNameLeadsWhereItLed)
{
    const wxString popup = "javascript:popupwnd('%s','no','no','no','yes','yes','no','10','20','300','200')";
    using Move = std::function<void(SSite&)>;
    const Move contactIntoShop = [](SSite& s) { s.ContactIntoShop(); };
    const Move teamToTheTop = [](SSite& s) { s.TeamToTheTop(); };
    const Move docsIntoShop = [](SSite& s) { s.DocsIntoShop(); };
    const Move docsOntoCart = [](SSite& s) { s.DocsOntoCart(); };
    const Move docsRenamed = [](SSite& s) { s.Rename(s.docs, "papers"); };
    const Move thanksRenamed = [](SSite& s) { s.Rename(s.thanks, "merci"); };
    const struct
    {
        const char* what;
        Move move;
        CBriselPageItem* SSite::*page;
        wxString link, after;
    } cases[] = {
        // The moved page's own links.
        {"a page beside it", contactIntoShop, &SSite::contact, "thanks.html", "../thanks.html"},
        {"with parameters and an anchor", contactIntoShop, &SSite::contact, "thanks.html?x=1#top",
         "../thanks.html?x=1#top"},
        {"a page in another folder", contactIntoShop, &SSite::contact, "docs/team.html", "../docs/team.html"},
        {"a page of its new folder", contactIntoShop, &SSite::contact, "shop/cart.html", "cart.html"},
        {"an external file", contactIntoShop, &SSite::contact, "docs/manual.pdf", "../docs/manual.pdf"},
        {"a folder", contactIntoShop, &SSite::contact, "docs/", "../docs/"},
        {"a file the site does not place", contactIntoShop, &SSite::contact, "send.php", "../send.php"},
        {"inside a popup link", contactIntoShop, &SSite::contact, wxString::Format(popup, "thanks.html"),
         wxString::Format(popup, "../thanks.html")},
        {"a way up from a moved page", teamToTheTop, &SSite::team, "../index.html", "index.html"},
        {"the file it left behind", teamToTheTop, &SSite::team, "manual.pdf", "docs/manual.pdf"},
        // Links to the moved pages.
        {"to a page moved to the top", teamToTheTop, &SSite::index, "docs/team.html", "team.html"},
        {"names compared as the site compares them", teamToTheTop, &SSite::index, "DOCS/Team.html", "team.html"},
        {"from a page below", teamToTheTop, &SSite::cart, "../docs/team.html", "../team.html"},
        {"into a moved folder", docsIntoShop, &SSite::index, "docs/team.html", "shop/docs/team.html"},
        {"a moved folder", docsIntoShop, &SSite::index, "docs/", "shop/docs/"},
        {"a file of a moved folder", docsIntoShop, &SSite::index, "./docs/manual.pdf", "shop/docs/manual.pdf"},
        {"from its new neighbour", docsIntoShop, &SSite::cart, "../docs/team.html", "docs/team.html"},
        // Within a moved folder.
        {"out of a moved folder", docsIntoShop, &SSite::team, "../shop/cart.html", "../cart.html"},
        {"beside it in the moved folder", docsIntoShop, &SSite::team, "manual.pdf", "manual.pdf"},
        {"to the top from a moved folder", docsIntoShop, &SSite::team, "../thanks.html", "../../thanks.html"},
        // Where the site publishes a folder dropped onto a page.
        {"a folder below a page", docsOntoCart, &SSite::index, "docs/team.html", "docs/team.html"},
        {"from a folder below a page", docsOntoCart, &SSite::team, "../shop/cart.html", "../shop/cart.html"},
        // Renamed.
        {"into a renamed folder", docsRenamed, &SSite::index, "docs/team.html", "papers/team.html"},
        {"out of a renamed folder", docsRenamed, &SSite::team, "../thanks.html", "../thanks.html"},
        {"to a renamed page", thanksRenamed, &SSite::contact, "thanks.html#done", "merci.html#done"},
        {"from a page below to a renamed page", thanksRenamed, &SSite::cart, "../thanks.html", "../merci.html"},
        // What stays.
        {"a link of a page that did not move", teamToTheTop, &SSite::contact, "thanks.html", "thanks.html"},
        {"a file no page names, from a page that stayed", teamToTheTop, &SSite::index, "docs/other.html",
         "docs/other.html"},
        {"a page by its id", contactIntoShop, &SSite::contact, "smartlink://page00001", "smartlink://page00001"},
        {"a web address", contactIntoShop, &SSite::contact, "https://example.com/a.html",
         "https://example.com/a.html"},
        {"from the server's root", contactIntoShop, &SSite::contact, "/thanks.html", "/thanks.html"},
        {"an anchor", contactIntoShop, &SSite::contact, "#form", "#form"},
        {"an e-mail address", contactIntoShop, &SSite::contact, "mailto:ada@example.com", "mailto:ada@example.com"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        SSite s;
        CBriselPageItem* page = s.*c.page;
        CWebForm* form = s.forms[page];
        form->m_strSuccessPage = c.link;
        form->m_strAction = c.link;
        page->m_Page.m_strRedirectURL = c.link;
        c.move(s);
        EXPECT_EQ(form->m_strSuccessPage, c.after);
        EXPECT_EQ(page->m_Page.m_strRedirectURL, c.after);
        // The Action is an address of its own: no link form around it.
        const bool plain = !c.link.StartsWith("javascript:");
        EXPECT_EQ(form->m_strAction, plain ? c.after : c.link);
    }
}

// The form processor's own action, and the form's other addresses, stay.
TEST(MovedPageLinks, TheProcessorsActionStays)
{
    for (const bool processor : {true, false})
    {
        SSite s;
        CWebForm* form = s.forms[s.contact];
        form->m_bFormProcessor = processor;
        form->m_strAction = processor ? CWebForm::ProcessorAction : wxString("mailto:ada@example.com");
        const wxString action = form->m_strAction;
        s.ContactIntoShop();
        EXPECT_EQ(form->m_strAction, action);
    }
}

// A page whose links changed is marked for generation with the project;
// no undo step is added to any page, and every state undo and redo bring
// back leads where it led, as the page itself does.
TEST(MovedPageLinks, UndoAndRedoBringNoLinkBackThatLeadsNowhere)
{
    SSite s;
    CWebForm* form = s.forms[s.contact];
    form->m_strSuccessPage = "thanks.html";
    CBriselPage& page = s.contact->m_Page;
    page.EnsureUndoBaseline();
    // Two edits of the page, the second undone.
    for (const char* error : {"sorry.html", "docs/team.html"})
    {
        CPageChange change(&s.doc, s.contact);
        form->m_strErrorPage = error;
        ASSERT_TRUE(change.Commit(0));
    }
    page.Undo();
    form = dynamic_cast<CWebForm*>(page.m_arrObjects.front());
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->m_strErrorPage, "sorry.html");
    // The index page links to the contact page; it has an undo step of an
    // earlier link too.
    CWebForm* home = s.forms[s.index];
    s.index->m_Page.EnsureUndoBaseline();
    {
        CPageChange change(&s.doc, s.index);
        home->m_strSuccessPage = "contact.html";
        ASSERT_TRUE(change.Commit(0));
    }
    for (CBriselPageItem* item : {s.index, s.thanks, s.team, s.cart, s.contact})
        item->m_Page.SetHtmlModified(false);
    s.doc.Modify(false);
    const size_t undo = page.m_arrUndo.size(), redo = page.m_arrRedo.size();

    s.ContactIntoShop();
    form = dynamic_cast<CWebForm*>(page.m_arrObjects.front());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_strSuccessPage, "../thanks.html");
    EXPECT_EQ(form->m_strErrorPage, "../sorry.html");
    EXPECT_EQ(home->m_strSuccessPage, "shop/contact.html");
    EXPECT_TRUE(s.doc.IsModified());
    EXPECT_TRUE(page.IsHtmlModified());
    EXPECT_TRUE(s.index->m_Page.IsHtmlModified());
    EXPECT_FALSE(s.thanks->m_Page.IsHtmlModified());
    EXPECT_EQ(page.m_arrUndo.size(), undo);
    EXPECT_EQ(page.m_arrRedo.size(), redo);
    // The page as it stands is its newest step: an edit that changes
    // nothing leaves none.
    EXPECT_FALSE(page.CheckPointIfChanged());

    page.Redo();
    form = dynamic_cast<CWebForm*>(page.m_arrObjects.front());
    EXPECT_EQ(form->m_strSuccessPage, "../thanks.html");
    EXPECT_EQ(form->m_strErrorPage, "../docs/team.html");
    page.Undo();
    page.Undo();
    form = dynamic_cast<CWebForm*>(page.m_arrObjects.front());
    EXPECT_EQ(form->m_strSuccessPage, "../thanks.html");
    EXPECT_EQ(form->m_strErrorPage, "");
    s.index->m_Page.Undo();
    EXPECT_EQ(dynamic_cast<CWebForm*>(s.index->m_Page.m_arrObjects.front())->m_strSuccessPage, "");
    s.index->m_Page.Redo();
    EXPECT_EQ(dynamic_cast<CWebForm*>(s.index->m_Page.m_arrObjects.front())->m_strSuccessPage, "shop/contact.html");
}

// A state older than two edits of the site, brought back by undo after
// both, leads where it led through both: the contact page moved into the
// shop, then the thanks page renamed. Its step then holds it so.
TEST(MovedPageLinks, AStateBroughtBackAfterTwoMovesFollowsBoth)
{
    SSite s;
    CWebForm* form = s.forms[s.contact];
    form->m_strSuccessPage = "thanks.html";
    CBriselPage& page = s.contact->m_Page;
    page.EnsureUndoBaseline();
    {
        CPageChange change(&s.doc, s.contact);
        form->m_strErrorPage = "docs/team.html";
        ASSERT_TRUE(change.Commit(0));
    }
    s.ContactIntoShop();
    s.Rename(s.thanks, "merci");
    form = dynamic_cast<CWebForm*>(page.m_arrObjects.front());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_strSuccessPage, "../merci.html");
    EXPECT_EQ(form->m_strErrorPage, "../docs/team.html");

    page.Undo();
    form = dynamic_cast<CWebForm*>(page.m_arrObjects.front());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_strSuccessPage, "../merci.html");
    EXPECT_EQ(form->m_strErrorPage, "");
    EXPECT_FALSE(page.CheckPointIfChanged());
    page.Redo();
    page.Undo();
    form = dynamic_cast<CWebForm*>(page.m_arrObjects.front());
    EXPECT_EQ(form->m_strSuccessPage, "../merci.html");
    page.Redo();
    form = dynamic_cast<CWebForm*>(page.m_arrObjects.front());
    EXPECT_EQ(form->m_strSuccessPage, "../merci.html");
    EXPECT_EQ(form->m_strErrorPage, "../docs/team.html");
}

// A move that leaves every page where it is published (up, down, sorted)
// changes no link, not even one whose letter case differs from its page's
// name, and marks no page.
TEST(MovedPageLinks, AMoveWithinAFolderChangesNoLink)
{
    SSite s;
    s.forms[s.contact]->m_strSuccessPage = "Thanks.html";
    s.forms[s.team]->m_strSuccessPage = "../docs/manual.pdf";
    for (CBriselPageItem* item : {s.index, s.thanks, s.team, s.cart, s.contact})
        item->m_Page.SetHtmlModified(false);
    s.doc.ApplyMovedPages({{s.contact, {}}, {s.index, {}}, {s.thanks, {}}, {s.shop, {{s.cart, {}}}},
                           {s.docs, {{s.manual, {}}, {s.team, {}}}}});
    EXPECT_EQ(s.doc.m_arrPageItems.front(), s.contact);
    EXPECT_EQ(s.forms[s.contact]->m_strSuccessPage, "Thanks.html");
    EXPECT_EQ(s.forms[s.team]->m_strSuccessPage, "../docs/manual.pdf");
    for (CBriselPageItem* item : {s.index, s.thanks, s.team, s.cart, s.contact})
        EXPECT_FALSE(item->m_Page.IsHtmlModified()) << item->m_strName;
}
