// Internal links ("smartlink://") resolved into the addresses of the
// published site, and the texts that link lists show for them.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
// A small site:
//   index (0)
//   about (1, published as .php)
//     team (2)
//     history (3)
//   docs/ (4, folder)
//     guide (5)
//     sub/ (6, folder)
//       deep (7)
//     manual.pdf (8, external file)
//   contact (9)
class SmartLinkSite : public ::testing::Test
{
protected:
    // Runs before each test. Parents are added before their children because AddItem needs their
    // pointer, and the order of the calls is the order that next and previous follow. If the
    // look-ups at the end do not find "deep" and its folder, the skip also keeps the test body
    // from running.
    void SetUp() override
    {
        index = AddItem(nullptr, "index", 0);
        about = AddItem(nullptr, "about", 1);
        // Written without a dot here, while a later test sets ".htm" with one; both must give a
        // single dot in the address.
        about->m_Page.m_strExtension = "php";
        team = AddItem(about, "team", 2);
        history = AddItem(about, "history", 3);
        docs = AddItem(nullptr, "docs", 4);
        // A folder adds a part to the address, a page with children does not: guide is
        // docs/guide.html, but team, a child of about, is plain team.html.
        docs->m_bFolder = true;
        guide = AddItem(docs, "guide", 5);
        sub = AddItem(docs, "sub", 6);
        sub->m_bFolder = true;
        deep = AddItem(sub, "deep", 7);
        manual = AddItem(docs, "manual.pdf", 8);
        // An external file keeps its name without ".html" added, and its place in the tree decides
        // the address, not m_strPath.
        manual->m_bExternalFile = true;
        manual->m_strPath = "/home/user/manual.pdf";
        contact = AddItem(nullptr, "contact", 9);

        // The resolution walks the site tree through the document's look-ups.
        if (doc.FindPageID(7) != deep || doc.GetParentItem(deep) != sub)
            GTEST_SKIP() << "the document's site-tree look-ups are not on this branch yet";
    }

    // Hangs a new item below parent, or at the top level when parent is null. The item stores no
    // pointer to its parent, so the way up has to be found through the document. The page gets its
    // links to document and item here.
    CBriselPageItem* AddItem(CBriselPageItem* parent, const wxString& name, int pageId)
    {
        CBriselPageItem* item = new CBriselPageItem;
        item->m_strName = name;
        item->m_nPageID = pageId;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        (parent ? parent->m_arrChildren : doc.m_arrPageItems).push_back(item);
        return item;
    }

    // The link as an object on page would publish it.
    wxString Resolve(CBriselPageItem* page, const wxString& link)
    {
        // A new object for each link, so nothing carries over between cases. Without the document
        // and page set below, page links would come out as "#".
        CBriselObject object;
        object.m_pDoc = &doc;
        object.m_pPageItem = page;
        wxString text = link;
        const wxString url = object.GetURLFromSmartLink(text);
        // The link is passed as a changeable string, so this compares it afterwards with what was
        // passed in.
        EXPECT_EQ(text, link) << "the link itself stays as stored";
        return url;
    }

    // googletest builds a new fixture for each test, so pages added in one test do not appear in
    // the site of another.
    CBriselDoc doc;
    CBriselPageItem* index = nullptr;
    CBriselPageItem* about = nullptr;
    CBriselPageItem* team = nullptr;
    CBriselPageItem* history = nullptr;
    CBriselPageItem* docs = nullptr;
    CBriselPageItem* guide = nullptr;
    CBriselPageItem* sub = nullptr;
    CBriselPageItem* deep = nullptr;
    CBriselPageItem* manual = nullptr;
    CBriselPageItem* contact = nullptr;
};

// One row of the tables: page is the key of the page that holds the link, looked up in the map of
// the test that uses it.
struct SLinkCase
{
    const char* page;
    const char* link;
    const char* expected;
};
} // namespace

TEST_F(SmartLinkSite, InternalLinksBecomeRelativeAddressesOfThePublishedSite)
{
    // Built inside the test because the pointers are filled by SetUp. A page name in the table
    // that is absent here makes at() throw instead of adding a null page.
    const std::map<std::string, CBriselPageItem*> pages = {
        {"index", index}, {"about", about}, {"team", team}, {"history", history},
        {"guide", guide}, {"deep", deep},   {"contact", contact},
    };
    // "#" is the answer when there is no target: index has no child, history no next sibling, and
    // id 99 does not exist. Addresses start from the folder of the linking page: deep lies in
    // docs/sub, so guide in docs is one step up, "./../guide.html", and index two,
    // "./../../index.html". In "page9" the single digit is read as id 9, which is contact.
    const SLinkCase cases[] = {
        // A top-level page is its own parent.
        {"index", "smartlink://parent", "./index.html"},
        {"team", "smartlink://parent", "./about.php"},
        {"about", "smartlink://child", "./team.html"},
        {"index", "smartlink://child", "#"},
        {"index", "smartlink://next", "./about.php"},
        {"index", "smartlink://previous", "#"},
        {"team", "smartlink://next", "./history.html"},
        {"history", "smartlink://next", "#"},
        {"history", "smartlink://previous", "./team.html"},
        {"team", "smartlink://previous", "#"},
        {"guide", "smartlink://previous", "#"},
        {"deep", "smartlink://next", "#"},
        // Page links by id, across folders.
        {"index", "smartlink://page00005", "./docs/guide.html"},
        {"index", "smartlink://page00007", "./docs/sub/deep.html"},
        {"index", "smartlink://page00002", "./team.html"},
        {"guide", "smartlink://page00007", "./sub/deep.html"},
        {"deep", "smartlink://page00005", "./../guide.html"},
        {"deep", "smartlink://page00000", "./../../index.html"},
        {"deep", "smartlink://page00001", "./../../about.php"},
        {"deep", "smartlink://page00007", "./deep.html"},
        // Same folder: no "././"; external files keep their own name.
        {"guide", "smartlink://page00008", "./manual.pdf"},
        {"index", "smartlink://page00008", "./docs/manual.pdf"},
        {"index", "smartlink://page00099", "#"},
        // Fewer than five characters left: as many as there are.
        {"index", "smartlink://page9", "./contact.html"},
        // Inside a longer text, every occurrence of the same link.
        {"index", "javascript:popupwnd('smartlink://page00005','no')", "javascript:popupwnd('./docs/guide.html','no')"},
        {"index", "smartlink://page00009 smartlink://page00009", "./contact.html ./contact.html"},
        // Two different internal links: only the first in test order is resolved.
        {"team", "smartlink://next|smartlink://parent", "smartlink://next|./about.php"},
        // Browser commands.
        {"index", "smartlink://back", "javascript:history.back()"},
        {"index", "smartlink://close", "javascript:window.open('','_parent','');window.close()"},
        {"index", "smartlink://print", "javascript:window.print()"},
        {"index", "smartlink://reload", "javascript:window.location.reload()"},
        {"index", "smartlink://print smartlink://print", "javascript:window.print() javascript:window.print()"},
        // Not internal links.
        {"index", "smartlink://somewhere", "smartlink://somewhere"},
        {"index", "mailto:info@example.com", "mailto:info@example.com"},
        {"index", "https://example.com/a.html", "https://example.com/a.html"},
    };
    for (const SLinkCase& c : cases)
        EXPECT_EQ(Resolve(pages.at(c.page), c.link), wxString(c.expected)) << c.page << ": " << c.link;
}

TEST_F(SmartLinkSite, PageNamesAreEncodedPartByPartWhereverTheLinkStands)
{
    // Each of these names holds a character with a meaning of its own in an address: "#" would
    // start a fragment, "%" an escape and "?" a query, so the browser would ask for another page.
    AddItem(nullptr, "C#", 20);
    AddItem(nullptr, "100%", 21);
    AddItem(docs, "Q&A?", 22);
    // Folder names need encoding too, while the slash between folder and page must stay a slash.
    CBriselPageItem* folder = AddItem(nullptr, "my docs", 23);
    folder->m_bFolder = true;
    // The literal is split because a hex escape takes in every hex digit that follows: "\x9Fe"
    // would be read as one escape that also swallows the letter e.
    AddItem(folder, wxString::FromUTF8("Stra\xC3\x9F" "e"), 24);
    CBriselPageItem* spaced = AddItem(nullptr, "old page", 25);
    spaced->m_Page.m_strExtension = ".htm";

    const std::map<std::string, CBriselPageItem*> pages = {{"index", index}, {"deep", deep}};
    // "Q&A?" becomes "Q%26A%3F" in a plain link. In a script address each "%" is encoded once more
    // as "%25", giving "Q%2526A%253F", and the browser's decoding brings back the first form.
    // "#top" follows the five digits of the id and is kept unencoded.
    const SLinkCase cases[] = {
        {"index", "smartlink://page00020", "./C%23.html"},
        {"index", "smartlink://page00021", "./100%25.html"},
        {"index", "smartlink://page00022", "./docs/Q%26A%3F.html"},
        {"index", "smartlink://page00024", "./my%20docs/Stra%C3%9Fe.html"},
        {"deep", "smartlink://page00024", "./../../my%20docs/Stra%C3%9Fe.html"},
        {"deep", "smartlink://page00020#top", "./../../C%23.html#top"},
        // The extension as the page is written.
        {"index", "smartlink://page00025", "./old%20page.htm"},
        // Inside a script address the browser decodes once before the
        // script runs: the address reaches the script encoded.
        {"index", "javascript:popupwnd('smartlink://page00022','no')", "javascript:popupwnd('./docs/Q%2526A%253F.html','no')"},
    };
    for (const SLinkCase& c : cases)
        EXPECT_EQ(Resolve(pages.at(c.page), c.link), wxString(c.expected)) << c.page << ": " << c.link;
    // Lists show the address the page is reached by.
    EXPECT_EQ(GetDisplayURL("javascript:popupwnd('smartlink://page00022','no','no','no','no','no','no','0','0','400','300')",
                            &doc, index),
              "./docs/Q%26A%3F.html");
}

TEST_F(SmartLinkSite, ListsDescribeInternalLinks)
{
    // A page id is described by the page's name, so 5 gives "guide"; an id that is not in the site
    // gets a general text. Links that are not internal come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"smartlink://parent", "Parent Page"},
        {"smartlink://child", "Child Page"},
        {"smartlink://next", "Next Page"},
        {"smartlink://previous", "Previous Page"},
        {"smartlink://back", "History.Back"},
        {"smartlink://close", "Close the current browser window"},
        {"smartlink://print", "Print the current Page"},
        {"smartlink://reload", "Reload Page"},
        {"smartlink://page00005", "guide"},
        {"smartlink://page00099", "Page in this web site"},
        // The second group wins over the first.
        {"smartlink://parent smartlink://print", "Print the current Page"},
        {"mailto:info@example.com", "mailto:info@example.com"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSmartLinkDescription(c.first, &doc), wxString(c.second)) << c.first;

    // Page 5 exists in the site, but without a document it cannot be looked up, so the general
    // text is used instead of the name.
    EXPECT_EQ(GetSmartLinkDescription("smartlink://page00005", nullptr), "Page in this web site");
}

TEST_F(SmartLinkSite, ListsShowPageLinksAsTheAddressOnTheGivenPage)
{
    // The same link gives two addresses, because the page passed last is the starting point: deep
    // lies in docs/sub, index at the top.
    EXPECT_EQ(GetDisplayURL("smartlink://page00005", &doc, deep), "./../guide.html");
    EXPECT_EQ(GetDisplayURL("smartlink://page00005", &doc, index), "./docs/guide.html");
    // The address inside a popup-window call is shown without the call.
    EXPECT_EQ(GetDisplayURL("javascript:popupwnd('smartlink://page00007','no','no','no','no','no','no','0','0','400','300')",
                            &doc, guide),
              "./sub/deep.html");
    // Relative links such as next show their description here, not an address, even though index
    // does have a next page.
    EXPECT_EQ(GetDisplayURL("smartlink://next", &doc, index), "Next Page");
    EXPECT_EQ(GetDisplayURL("mailto:info@example.com", &doc, index), "mailto:info@example.com");
}

// Uses no fixture: the object has neither document nor page, so this also checks that the missing
// pointers are handled.
TEST(SmartLink, ObjectOutsideAnyPageLinksNowhere)
{
    CBriselObject object;
    // These five need the site tree to find their target, and without one they end in "#", as
    // links without a target do inside a site.
    const char* const links[] = {"smartlink://parent", "smartlink://child", "smartlink://next",
                                 "smartlink://previous", "smartlink://page00001"};
    for (const char* link : links)
    {
        wxString text = link;
        EXPECT_EQ(object.GetURLFromSmartLink(text), "#") << link;
    }
    // Browser commands are fixed script texts that need no page, so they resolve even here.
    wxString back = "smartlink://back";
    EXPECT_EQ(object.GetURLFromSmartLink(back), "javascript:history.back()");
}
