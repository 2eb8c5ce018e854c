// The site tree: nodes, searches, relative folders and link display forms,
// adding and deleting nodes, the site-manager tree and re-ordering from it.
#include "ModelTestKinds.h"

#include "core/FileHelpers.h"
#include "frame/SiteManagerDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <gtest/gtest.h>

#include <functional>

using namespace modeltest;

namespace
{
// index (0), a/ (1) { pa (2), b/ (3) { pb (4) }, other/ (5)? }, other/ (5) { po (6) },
// sub/ (7) { about (8), doc.pdf (9) }, about (10) { child (11) }
struct CSite
{
    CBriselDoc doc;
    CBriselPageItem* index;
    CBriselPageItem* a;
    CBriselPageItem* pa;
    CBriselPageItem* b;
    CBriselPageItem* pb;
    CBriselPageItem* other;
    CBriselPageItem* po;
    CBriselPageItem* sub;
    CBriselPageItem* subAbout;
    CBriselPageItem* subDoc;
    CBriselPageItem* about;
    CBriselPageItem* child;

    // Parents are made before their children, as MakeNode takes the parent as a pointer. The ids
    // run from 0 to 11 in walking order, each node before its children, and the tests below name
    // nodes by these numbers.
    CSite()
    {
        index = MakeNode(doc, nullptr, "index", 0);
        a = MakeNode(doc, nullptr, "a", 1, true);
        pa = MakeNode(doc, a, "pa", 2);
        b = MakeNode(doc, a, "b", 3, true);
        pb = MakeNode(doc, b, "pb", 4);
        other = MakeNode(doc, nullptr, "other", 5, true);
        po = MakeNode(doc, other, "po", 6);
        sub = MakeNode(doc, nullptr, "sub", 7, true);
        subAbout = MakeNode(doc, sub, "about", 8);
        subDoc = MakeNode(doc, sub, "doc.pdf", 9, false, true);
        // The node's name is what the tree shows; the place of the file on disk is kept apart from
        // it.
        subDoc->m_strPath = "/home/user/doc.pdf";
        about = MakeNode(doc, nullptr, "about", 10);
        child = MakeNode(doc, about, "child", 11);
    }
};

wxString LinkTo(int pageId)
{
    return wxString::Format("smartlink://page%05d", pageId);
}

// The tree control's nodes below node, as "name(children...)" text.
wxString TreeText(wxTreeCtrl& tree, const wxTreeItemId& node)
{
    wxString text;
    // The cookie holds the place in one list of children. Each level of the recursion has its own,
    // so going down does not disturb the loop above.
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(node, cookie); child.IsOk(); child = tree.GetNextChild(node, cookie))
    {
        if (!text.empty())
            text += " ";
        text += tree.GetItemText(child);
        // A node without children gets no brackets, so an empty folder reads like a page.
        if (tree.ItemHasChildren(child))
            text += "(" + TreeText(tree, child) + ")";
    }
    return text;
}

// Writes the document's lists in the same form as TreeText, so an expected text reads alike for
// the tree control and for the document.
wxString SiteText(const std::vector<CBriselPageItem*>& list)
{
    wxString text;
    for (CBriselPageItem* node : list)
    {
        if (!text.empty())
            text += " ";
        text += node->m_strName;
        if (!node->m_arrChildren.empty())
            text += "(" + SiteText(node->m_arrChildren) + ")";
    }
    return text;
}
} // namespace

TEST(SiteTree, NewNodesTakeTheLowestFreePageId)
{
    CBriselDoc doc;
    EXPECT_EQ(doc.GetUniquePageID(), 0);
    MakeNode(doc, nullptr, "p0", 0);
    CBriselPageItem* folder = MakeNode(doc, nullptr, "f", 1, true);
    MakeNode(doc, folder, "p3", 3);
    // Taken are 0, 1 and, inside the folder, 3, so 2 is the first gap. Nested nodes must be
    // counted as well, or an id could be given twice.
    EXPECT_EQ(doc.GetUniquePageID(), 2);
    wxString name = "new";
    EXPECT_EQ(doc.AddPage(name, 1), 2);
    // A parent of -1 means the top level. The page before it took 2, so 0 to 3 are in use and the
    // folder gets 4.
    EXPECT_EQ(doc.AddFolder(name, -1), 4);
    // An id freed by a deletion is taken again.
    ASSERT_TRUE(doc.DeletePage(3, nullptr, true));
    // The gap at 3 is filled although 4 is in use: the next id is not the highest one plus one. A
    // link kept to a deleted page can therefore come to name a new one.
    EXPECT_EQ(doc.GetUniquePageID(), 3);
}

TEST(SiteTree, SearchesWalkEachNodeBeforeItsChildrenAndIgnoreCaseForNames)
{
    CSite site;
    wxString upper = "INDEX";
    EXPECT_EQ(site.doc.FindPageName(upper), site.index);
    // The page "about" inside sub comes before the top-level page "about".
    wxString about = "About";
    EXPECT_EQ(site.doc.FindPageName(about), site.subAbout);
    // The second argument limits the search to the nodes below it. The start node itself is not
    // looked at, so "about" is not found from about.
    EXPECT_EQ(site.doc.FindPageName(about, site.about), nullptr);
    wxString childName = "child";
    EXPECT_EQ(site.doc.FindPageName(childName, site.about), site.child);
    wxString missing = "nothing";
    EXPECT_EQ(site.doc.FindPageName(missing), nullptr);

    // A nested node is found before the next sibling of its ancestor.
    site.po->m_nPageID = 4; // pb below a/b holds 4 as well
    // The walk goes index, a, pa, b, pb and stops there, before it comes to other. Started from
    // other, it can reach only po.
    EXPECT_EQ(site.doc.FindPageID(4), site.pb);
    EXPECT_EQ(site.doc.FindPageID(4, site.other), site.po);
    EXPECT_EQ(site.doc.FindPageID(99), nullptr);
}

TEST(SiteTree, ParentOfANode)
{
    CSite site;
    // A caller must tell three answers apart: the node itself for the top level, another node for
    // a real parent, and null for a node that is not in the tree.
    EXPECT_EQ(site.doc.GetParentItem(site.index), site.index); // top level: itself
    EXPECT_EQ(site.doc.GetParentItem(site.pb), site.b);
    EXPECT_EQ(site.doc.GetParentItem(site.b), site.a);
    EXPECT_EQ(site.doc.GetParentItem(site.child), site.about);
    CBriselPageItem stray;
    EXPECT_EQ(site.doc.GetParentItem(&stray), nullptr);
    EXPECT_EQ(site.doc.GetParentItem(nullptr), nullptr);
}

TEST(SiteTree, InternalLinksNameAPageById)
{
    CBriselDoc doc;
    CBriselPageItem* page0 = MakeNode(doc, nullptr, "zero", 0);
    CBriselPageItem* page7 = MakeNode(doc, nullptr, "seven", 7);
    // The id is read from wherever the link stands in the text, as in the popup call, and needs no
    // fixed width: page7 and page00007 both give 7. A text without the link prefix gives null and
    // not page 0.
    struct Case
    {
        const char* link;
        CBriselPageItem* node;
    } cases[] = {
        {"smartlink://page00007", page7},
        {"javascript:popupwnd('smartlink://page00007','x')", page7},
        {"smartlink://page7", page7},
        {"smartlink://pagexyz", page0},  // no digits name page 0
        {"smartlink://page00042", nullptr},
        {"http://www.example.com/", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases)
    {
        wxString link = c.link;
        EXPECT_EQ(doc.FindPageNameFromURL(link), c.node) << c.link;
    }
}

TEST(SiteTree, FolderOfOneNodeSeenFromAnother)
{
    CSite site;
    // The answer is the way from the folder holding the second node to the one holding the first.
    // For index seen from pb, which lies in a/b, that is two steps up, "../../"; for po seen from
    // pa it is one up and one down, "../other/". A node seen from itself gives an empty text, but
    // two different nodes in one folder give "./".
    struct Case
    {
        const char* what;
        CBriselPageItem* target;
        CBriselPageItem* from;
        const char* folder;
    } cases[] = {
        {"two pages in the same folder", site.pb, site.pb, ""},
        {"top-level pages", site.about, site.index, "./"},
        {"pages side by side in a folder", site.subDoc, site.subAbout, "./"},
        {"page in a/b seen from a page in a", site.pb, site.pa, "b/"},
        {"top-level page seen from a/b", site.index, site.pb, "../../"},
        {"parent folder", site.pa, site.pb, "../"},
        {"sibling folder", site.po, site.pa, "../other/"},
        {"sub-folder seen from the top", site.subAbout, site.index, "sub/"},
        {"a folder itself", site.b, site.index, "a/b/"},
        {"page below a page lies in that page's folder", site.child, site.index, "./"},
        {"page below the page it is seen from", site.child, site.about, ""},
        {"without a page to see it from", site.pb, nullptr, "a/b/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(site.doc.GetPageItemFolder(c.target, c.from), c.folder) << c.what;
}

TEST(SiteTree, DisplayFormOfPageLinks)
{
    CSite site;
    // Two different extensions show that the link takes the extension of the page it leads to, not
    // that of the page it stands on.
    site.about->m_Page.m_strExtension = "html";
    site.subAbout->m_Page.m_strExtension = "php";
    // The folder "./" is shown as it is, while "sub/" and the empty folder of a page seen from
    // itself get a slash in front, as in "/sub/about.php" and "/about.html". An external file has
    // its ending in its name, so none is added.
    struct Case
    {
        const char* what;
        wxString link;
        CBriselPageItem* from;
        const char* shown;
    } cases[] = {
        {"page in the same folder", LinkTo(10), site.index, "./about.html"},
        {"page in a sub-folder", LinkTo(8), site.index, "/sub/about.php"},
        {"link of a page to itself", LinkTo(10), site.about, "/about.html"},
        {"external file beside the page", LinkTo(9), site.subAbout, "./doc.pdf"},
        {"unknown page", LinkTo(77), site.index, "smartlink://page00077"},
        {"web address", "http://www.example.com/", site.index, "http://www.example.com/"},
    };
    for (Case& c : cases)
        EXPECT_EQ(GetPageName(c.link, &site.doc, c.from), c.shown) << c.what;
    wxString link = LinkTo(10);
    // Without a document the id cannot be looked up, and the link comes back unchanged, as it does
    // for an unknown page.
    EXPECT_EQ(GetPageName(link, nullptr, site.index), link);
}

TEST(SiteTree, NameShowsTheBreakpointOnTheCanvas)
{
    CBriselPageItem item;
    item.m_strName = "index";
    EXPECT_EQ(item.GetName(), "index");
    // The two names part once a breakpoint is current: GetName adds its width and orientation,
    // GetDisplayName stays with the plain name.
    EXPECT_EQ(item.GetDisplayName(), "index");

    const struct
    {
        int width;
        int orientation;
        const char* name;
    } cases[] = {
        {768, CBreakPoint::OrientationNone, "index [768px]"},
        {480, CBreakPoint::OrientationPortrait, "index [480px - portrait]"},
        {1024, CBreakPoint::OrientationLandscape, "index [1024px - landscape]"},
    };
    for (const auto& c : cases)
    {
        CBreakPoint breakpoint;
        breakpoint.m_nMaxWidth = c.width;
        breakpoint.m_nOrientation = c.orientation;
        item.m_Page.m_arrBreakPoints.Add(breakpoint);
    }
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
    {
        // An index into the page's list, counted from 0, so 1 picks the 480px portrait entry.
        item.m_Page.m_nCurrentBreakpoint = static_cast<int>(i);
        EXPECT_EQ(item.GetName(), cases[i].name);
        EXPECT_EQ(item.GetDisplayName(), "index");
    }
    // The list has three entries, so 2 is the last valid index. GetName must check the range
    // before it reads the entry.
    item.m_Page.m_nCurrentBreakpoint = 3; // beyond the list
    EXPECT_EQ(item.GetName(), "index");
}

TEST(SiteTree, IconsFollowKindAndPublishing)
{
    CBriselDoc doc;
    // For an external file the publishing flag makes no difference, the icon is 4 either way. For
    // pages it turns 1 into 3 and for folders 2 into 5.
    struct Case
    {
        bool folder;
        bool external;
        bool doNotPublish;
        int icon;
    } cases[] = {
        {false, false, false, 1}, {true, false, false, 2}, {false, false, true, 3},
        {false, true, false, 4},  {false, true, true, 4},  {true, false, true, 5},
    };
    CBriselPageItem* folder = MakeNode(doc, nullptr, "f", 0, true);
    int id = 1;
    for (const Case& c : cases)
    {
        // Nested inside a folder: every node's icon comes from its own flags.
        CBriselPageItem* node = MakeNode(doc, folder, "n", id++, c.folder, c.external);
        node->m_Page.m_bDoNotPublish = c.doNotPublish;
        EXPECT_EQ(node->GetImageIndex(), c.icon) << c.folder << c.external << c.doNotPublish;
    }
}

TEST(SiteTree, AddingNodes)
{
    CBriselDoc doc;
    wxString name;
    // The first node of an empty site gets id 0, so 0 is a valid result and failure has to be
    // tested as less than 0.
    EXPECT_EQ(doc.AddPage(name, -1), 0);
    EXPECT_EQ(name, "page1"); // the caller learns the name chosen
    wxString folderName;
    const int folderId = doc.AddFolder(folderName, -1);
    EXPECT_EQ(folderName, "folder1");
    wxString second = "news";
    const int newsId = doc.AddPage(second, folderId);
    wxString path = "/home/user/files/report.pdf";
    const int fileId = doc.AddFile(path, folderId);

    // Only the page and the folder are at the top level. The other two went into the folder, whose
    // id was given as their parent.
    ASSERT_EQ(doc.m_arrPageItems.size(), 2u);
    CBriselPageItem* folder = doc.FindPageID(folderId);
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->IsFolder());
    ASSERT_EQ(folder->m_arrChildren.size(), 2u);
    CBriselPageItem* news = folder->m_arrChildren[0];
    EXPECT_EQ(news->m_nPageID, newsId);
    EXPECT_TRUE(news->IsPage());
    // A new node must be linked both ways: its page knows the document and the node it belongs to.
    // The page also keeps its own copy of the name.
    EXPECT_EQ(news->m_Page.m_pDoc, &doc);
    EXPECT_EQ(news->m_Page.m_pPageItem, news);
    EXPECT_EQ(news->m_Page.m_strName, "news");
    EXPECT_TRUE(news->m_Page.IsHtmlModified());
    CBriselPageItem* file = folder->m_arrChildren[1];
    EXPECT_EQ(file->m_nPageID, fileId);
    EXPECT_TRUE(file->IsExternalFile());
    // The name is the last part of the path, while the whole path stays in m_strPath.
    EXPECT_EQ(file->m_strName, "report.pdf");
    EXPECT_EQ(file->m_strPath, path);
    EXPECT_EQ(file->m_Page.m_pPageItem, file);

    // A parent that does not exist adds nothing.
    doc.Modify(false);
    wxString orphan = "orphan";
    // An unknown parent is refused rather than replaced by the top level. The -1 returned also
    // means the top level when passed as a parent, so a caller has to test it before using it for
    // the next node.
    EXPECT_EQ(doc.AddPage(orphan, 99), -1);
    EXPECT_EQ(doc.AddFolder(orphan, 99), -1);
    EXPECT_EQ(doc.AddFile(path, 99), -1);
    EXPECT_EQ(doc.FindPageName(orphan), nullptr);
    EXPECT_FALSE(doc.IsModified());
}

TEST(SiteTree, NodeNamesCannotLeaveTheSiteFolder)
{
    // Page and folder names become published file and folder names.
    struct Case
    {
        // Slashes, backslashes, colons and tabs each become one underscore, so C:\temp, with two
        // of them side by side, gives C__temp. A name made of dots and spaces alone is dropped for
        // a generated one, but a dot within a name stays, as in v1.2.
        const char* typed;
        const char* stored;
    } cases[] = {
        {"../outside", ".._outside"},
        {"a/b\\c", "a_b_c"},
        {"tab\there", "tab_here"},
        {"..", "page1"},
        {".", "page1"},
        {"v1.2", "v1.2"},
        {"Intro: Chapter 1", "Intro_ Chapter 1"},
        {"C:\\temp", "C__temp"},
        {"...", "page1"},
        {". .", "page1"},
        {" ", "page1"},
    };
    for (const Case& c : cases)
    {
        // A new document each time, so that the generated name is page1 in every case that needs
        // one.
        CBriselDoc doc;
        wxString name = c.typed;
        doc.AddPage(name, -1);
        // The name is checked in both places, as the caller must learn the very name the node was
        // given.
        EXPECT_EQ(name, c.stored) << c.typed;
        EXPECT_EQ(doc.m_arrPageItems[0]->m_strName, c.stored) << c.typed;
        // The generation writes every page under its name: the name a typed
        // name becomes is one it accepts.
        EXPECT_TRUE(IsPlainFileName(name)) << c.typed;
    }
}

TEST(SiteTree, DeletingNodes)
{
    CSite site;
    site.doc.Modify(false);
    // An id that is not found changes nothing and leaves the project unmodified.
    EXPECT_FALSE(site.doc.DeletePage(42, nullptr, true));
    EXPECT_FALSE(site.doc.IsModified());

    // Unlinked without deletion, the node belongs to the caller.
    ASSERT_TRUE(site.doc.DeletePage(3, nullptr, false));
    EXPECT_TRUE(site.doc.IsModified());
    EXPECT_EQ(site.doc.FindPageID(3), nullptr);
    // The children leave with their folder: pb is no longer found through the document, though it
    // still hangs below b.
    EXPECT_EQ(site.doc.FindPageID(4), nullptr);
    ASSERT_EQ(site.a->m_arrChildren.size(), 1u);
    EXPECT_EQ(site.b->m_arrChildren[0], site.pb);
    // The document has let go of b, so without this line it would never be freed.
    delete site.b;

    ASSERT_TRUE(site.doc.DeletePage(0, nullptr, true));
    EXPECT_EQ(site.doc.m_arrPageItems.front(), site.a);
    // Here the search is limited to the nodes below about, where child has id 11.
    ASSERT_TRUE(site.doc.DeletePage(11, site.about, true));
    EXPECT_TRUE(site.about->m_arrChildren.empty());
}

TEST(SiteTree, WalksCopeWithEmptyTreesFoldersAndExternalFiles)
{
    CBriselDoc doc;
    wxString name = "index";
    EXPECT_EQ(doc.FindPageID(0), nullptr);
    EXPECT_EQ(doc.FindPageName(name), nullptr);
    EXPECT_EQ(doc.FindPageNameFromURL(name), nullptr);
    EXPECT_FALSE(doc.DeletePage(0, nullptr, true));
    wxString image = "img0001.png";
    EXPECT_FALSE(doc.IsImageNameInUse(image, nullptr));
    doc.ResetUniqueNames(nullptr);
    doc.DestroyBoxShadows(nullptr);
    doc.ThemesUpdated(nullptr, "a", "b");
    EXPECT_EQ(doc.GetImageName(nullptr, L"png"), "img0001.png");
    EXPECT_EQ(doc.GetUniquePageName(), "page1");
    // Two negations: the call is expected to return true. An empty order fits a site without nodes
    // and is no failure.
    EXPECT_FALSE(doc.ApplyMovedPages({}) == false);

    // Folders without pages and external files walk like pages.
    CBriselPageItem* empty = MakeNode(doc, nullptr, "empty", 0, true);
    CBriselPageItem* file = MakeNode(doc, nullptr, "doc.pdf", 1, false, true);
    EXPECT_EQ(doc.FindPageID(1), file);
    EXPECT_EQ(doc.GetParentItem(file), file);
    // A folder as the point of view counts as being inside itself, so the way to a file at the top
    // level goes one step up.
    EXPECT_EQ(doc.GetPageItemFolder(file, empty), "../");
    EXPECT_EQ(doc.GetObjectFromID(empty, 0), nullptr);
    EXPECT_EQ(doc.ObjectAt(file, wxPoint(1, 1)), nullptr);
    // The two forms count differently: the number starts at 0, the one joined to a text at 1, as
    // in Text1.
    EXPECT_EQ(doc.GetUniqueID(empty), 0);
    EXPECT_EQ(doc.GetUniqueID(nullptr, "Text"), "Text1");
    EXPECT_EQ(doc.GetBookmarkName(file), "anchor1");
    doc.ResetUniqueNames(empty);
    doc.DestroyBoxShadows(nullptr);
    EXPECT_FALSE(doc.IsImageNameInUse(image, nullptr));
}

TEST(SiteTree, SiteManagerShowsTheWholeTree)
{
    CTestUi ui;
    CSite site;
    // Set before the tree is made, as the icons are given to its nodes then. It makes sub differ
    // from the other folders, with icon 5 instead of 2.
    site.sub->m_Page.m_bDoNotPublish = true;
    site.doc.SetFilename("/home/user/projects/site.brs");
    site.doc.InitSiteManager();

    wxTreeCtrl& tree = *ui.m_pTree;
    const wxTreeItemId root = tree.GetRootItem();
    EXPECT_EQ(tree.GetItemText(root), "site.brs");
    EXPECT_EQ(TreeText(tree, root), "index a(pa b(pb)) other(po) sub(about doc.pdf) about(child)");

    // Each node carries its item and its icon.
    std::function<void(const wxTreeItemId&)> check = [&](const wxTreeItemId& node) {
        // The function is held in a variable so that it can call itself for the children.
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree.GetFirstChild(node, cookie); child.IsOk();
             child = tree.GetNextChild(node, cookie))
        {
            CBriselPageItem* item = ui.GetPageItem(child);
            // A failed assertion here leaves only this call; the levels above go on with their
            // next node.
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(tree.GetItemText(child), item->m_strName);
            EXPECT_EQ(tree.GetItemImage(child), item->GetImageIndex());
            EXPECT_EQ(tree.GetItemImage(child, wxTreeItemIcon_Selected), item->GetImageIndex());
            check(child);
        }
    };
    check(root);

    // ShowPages fills any tree control with the nodes below a parent.
    wxTreeCtrl other(ui.m_pFrame, wxID_ANY);
    wxTreeItemId top = other.AddRoot("x");
    // The given parent is not shown itself: the text starts with pa and b, the children of a.
    CSiteManagerDlg::ShowPages(other, site.doc, site.a, top);
    EXPECT_EQ(TreeText(other, top), "pa b(pb)");
}

TEST(SiteTree, ReorderingInTheSiteManagerKeepsEveryNode)
{
    CTestUi ui;
    CSite site;
    CTestBox* box = new CTestBox;
    // The box marks pb's page, so that the end of the test can tell whether the page moved with
    // its node or was made anew.
    site.doc.Add(site.pb, box);
    site.doc.InitSiteManager();
    // Cleared last, so that the flag tested below can come only from applying the order.
    site.doc.Modify(false);

    // The user drags: pb to the top, "other" into sub, index to the end;
    // "about" and its child are left out of the tree control.
    wxTreeCtrl& tree = *ui.m_pTree;
    tree.DeleteAllItems();
    const wxTreeItemId root = tree.AddRoot("site");
    // The item data ties an entry of the tree to its node; the root has none. The tree control
    // owns the data and frees it with the entry.
    auto add = [&](const wxTreeItemId& parent, CBriselPageItem* item) {
        return tree.AppendItem(parent, item->m_strName, 1, 1, new CBriselTreeItemData(item));
    };
    add(root, site.pb);
    const wxTreeItemId a = add(root, site.a);
    add(a, site.pa);
    add(a, site.b);
    const wxTreeItemId sub = add(root, site.sub);
    add(sub, site.subDoc);
    const wxTreeItemId other = add(sub, site.other);
    add(other, site.po);
    add(sub, site.subAbout);
    add(root, site.index);
    add(root, site.index); // shown twice by mistake: placed once

    EXPECT_TRUE(site.doc.ApplyMovedPages(CSiteManagerDlg::ShownPages(tree)));
    EXPECT_TRUE(site.doc.IsModified());
    // Read from the tree: pb has left b, which stays as an empty folder, and index keeps its first
    // place. The nodes that were not shown follow at the end, with child still below about, so an
    // incomplete tree loses no page.
    EXPECT_EQ(SiteText(site.doc.m_arrPageItems), "pb a(pa b) sub(doc.pdf other(po) about) index about(child)");
    // The same node objects, with their pages and objects.
    EXPECT_EQ(site.doc.m_arrPageItems[0], site.pb);
    ASSERT_EQ(site.pb->m_Page.m_arrObjects.size(), 1u);
    EXPECT_EQ(site.pb->m_Page.m_arrObjects[0], box);
    EXPECT_EQ(site.doc.FindPageID(11), site.child);
    // The folder of po follows from its new place: other now lies in sub.
    EXPECT_EQ(site.doc.GetPageItemFolder(site.po, site.index), "sub/other/");
}
