// The site manager's page commands on a real document and a real tree
// control: where new pages, folders and files go, cloning at a breakpoint,
// removal with its question, and the tree kept in step with the document.
#include <gtest/gtest.h>

#include "common/TestHelpers.h"
#include "frame/PageCommands.h"
#include "frame/SiteManagerDlg.h"
#include "model/BreakPoint.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselTreeItemData.h"
#include "model/BriselUi.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/treectrl.h>

#include <sys/stat.h>

namespace
{
wxArrayString Files(std::initializer_list<wxString> paths)
{
    wxArrayString files;
    for (const wxString& path : paths)
        files.Add(path);
    return files;
}

class CSiteHost : public CPageCommandHost, public CBriselUi
{
public:
    CSiteHost() : m_commands(*this)
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Site", wxPoint(30, 30), wxSize(300, 400));
        m_tree = new wxTreeCtrl(m_frame, wxID_ANY);
        // As the main window: a selection in the tree opens its page.
        m_tree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent&) { m_commands.OnSiteManagerChanged(); });
        m_frame->Show();
        CBriselUi::Install(this);
        wxString name;
        m_doc.AddPage(name, -1); // page1
        m_doc.InitSiteManager();
        m_opened.clear();
        m_current = m_doc.m_arrPageItems[0];
    }
    ~CSiteHost() override
    {
        CBriselUi::Install(nullptr);
        m_frame->Destroy();
    }

    // CPageCommandHost; the interface of the program's windows has
    // functions of the same names, which this host leaves as they are.
    using CBriselUi::EditPageHtml;
    using CBriselUi::RefreshObjectManager;
    CBriselDoc* GetDocument() override { return &m_doc; }
    wxTreeCtrl* GetSiteTree() override { return m_tree; }
    CBriselPageItem* GetCurrentPage() override { return m_current; }
    void OpenPage(CBriselPageItem* item, bool force) override
    {
        if (!force && item == m_current)
            return;
        m_current = item;
        m_opened.push_back(item);
    }
    void ClearSelection() override { ++m_selectionClears; }
    void RefreshObjectManager() override {}
    bool SiteManagerHasFocus() override { return m_treeFocus; }
    void RenameItem(const wxTreeItemId& item) override { m_renamed = item; }
    void EditPageHtml(CBriselPageItem* item) override { m_html = item; }
    bool AskYesNo(const wxString& message, const wxString& title) override
    {
        m_questions.push_back(title + ": " + message);
        return m_answer;
    }
    wxArrayString ChooseFiles(const wxString&, const wxString&) override { return m_files; }
    void ShowError(const wxString& message) override { m_errors.push_back(message); }

    // CBriselUi
    void SiteTreeChanged(CBriselDoc* doc) override { CSiteManagerDlg::ShowSite(*m_tree, *doc); }

    // The tree as "name(children)" in order, checked against the document.
    wxString TreeText(const wxTreeItemId& node)
    {
        wxString text;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_tree->GetFirstChild(node, cookie); child.IsOk();
             child = m_tree->GetNextChild(node, cookie))
        {
            if (!text.empty())
                text << " ";
            text << m_tree->GetItemText(child);
            if (m_tree->ItemHasChildren(child))
                text << "(" << TreeText(child) << ")";
        }
        return text;
    }
    wxString DocText(const std::vector<CBriselPageItem*>& items)
    {
        wxString text;
        for (CBriselPageItem* item : items)
        {
            if (!text.empty())
                text << " ";
            text << item->GetDisplayName();
            if (!item->m_arrChildren.empty())
                text << "(" << DocText(item->m_arrChildren) << ")";
        }
        return text;
    }
    wxString Site()
    {
        const wxString tree = TreeText(m_tree->GetRootItem());
        EXPECT_EQ(tree, DocText(m_doc.m_arrPageItems));
        return tree;
    }
    void Select(const wxString& name)
    {
        wxTreeItemId item = m_commands.FindItem(FindPage(name)->m_nPageID);
        ASSERT_TRUE(item.IsOk()) << name;
        m_tree->SelectItem(item);
    }
    CBriselPageItem* FindPage(const wxString& name)
    {
        wxString copy = name;
        return m_doc.FindPageName(copy);
    }

    CBriselDoc m_doc;
    CPageCommands m_commands;
    wxFrame* m_frame;
    wxTreeCtrl* m_tree;
    CBriselPageItem* m_current = nullptr;
    std::vector<CBriselPageItem*> m_opened;
    int m_selectionClears = 0;
    bool m_treeFocus = false;
    bool m_answer = true;
    wxTreeItemId m_renamed;
    CBriselPageItem* m_html = nullptr;
    std::vector<wxString> m_questions;
    wxArrayString m_files;
    std::vector<wxString> m_errors;
};
} // namespace

TEST(PageCommands, NewPagesAndFoldersGoWhereTheSelectionSays)
{
    CSiteHost host;
    CPageCommands& commands = host.m_commands;

    // Nothing selected: a page at the end of the top level, opened and selected.
    host.m_tree->Unselect();
    commands.OnPageAdd();
    EXPECT_EQ(host.Site(), "page1 page2");
    ASSERT_EQ(host.m_opened.size(), 1u);
    EXPECT_EQ(host.m_opened[0], host.FindPage("page2"));
    EXPECT_EQ(host.m_tree->GetItemText(host.m_tree->GetSelection()), "page2");

    // A page selected: the new page goes beside it, the last of its level.
    host.Select("page1");
    commands.OnPageAdd();
    EXPECT_EQ(host.Site(), "page1 page2 page3");

    // A folder only under a folder or the root.
    host.Select("page1");
    commands.OnFolderAdd();
    EXPECT_EQ(host.Site(), "page1 page2 page3");
    host.m_tree->SelectItem(host.m_tree->GetRootItem());
    commands.OnFolderAdd();
    const wxString folder = host.m_tree->GetItemText(host.m_tree->GetSelection());
    EXPECT_EQ(host.Site(), "page1 page2 page3 " + folder);
    // Selecting a folder keeps the page shown.
    EXPECT_EQ(host.m_current, host.FindPage("page1"));

    commands.OnPageAdd(); // into the selected folder
    EXPECT_EQ(host.Site(), "page1 page2 page3 " + folder + "(page4)");
    EXPECT_EQ(host.m_current, host.FindPage("page4"));

    // Every page, pages below folders included, each before its sub pages.
    std::vector<CBriselPageItem*> pages;
    pages.push_back(nullptr); // kept: the list is appended to
    commands.GetAllPages(pages);
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages[1]->m_strName, "page1");
    EXPECT_EQ(pages[2]->m_strName, "page2");
    EXPECT_EQ(pages[4]->m_strName, "page4");
    EXPECT_TRUE(host.m_doc.IsModified());
}

TEST(PageCommands, CloneIsMadeFromTheDefaultLayout)
{
    CSiteHost host;
    CBriselPageItem* source = host.m_doc.m_arrPageItems[0];
    source->m_Page.m_strTitle = "Source title";
    CBreakPoint* breakpoint = new CBreakPoint;
    breakpoint->m_nMaxWidth = 480;
    source->m_Page.m_arrBreakPoints.Add(breakpoint);
    source->m_Page.SelectBreakpoint(0);

    // Nothing selected: the page shown is cloned next to it.
    host.m_tree->Unselect();
    host.m_commands.OnPageClone();
    EXPECT_EQ(host.Site(), "page1 page2");
    CBriselPageItem* clone = host.FindPage("page2");
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->m_Page.m_strTitle, "Source title");
    EXPECT_EQ(clone->m_Page.m_strName, "page2");
    EXPECT_EQ(clone->m_Page.m_nCurrentBreakpoint, -1);
    EXPECT_EQ(clone->m_Page.m_pPageItem, clone);
    EXPECT_EQ(source->m_Page.m_nCurrentBreakpoint, 0);
    EXPECT_EQ(host.m_current, clone);

    // A folder or an external file is never cloned.
    host.m_tree->SelectItem(host.m_tree->GetRootItem());
    host.m_commands.OnFolderAdd();
    host.m_commands.OnPageClone();
    EXPECT_EQ(host.m_doc.m_arrPageItems.size(), 3u);
}

TEST(PageCommands, RemoveAsksAndOpensTheFirstPageFully)
{
    CSiteHost host;
    CPageCommands& commands = host.m_commands;
    // The only top-level item cannot go.
    host.Select("page1");
    EXPECT_FALSE(commands.CanRemove());
    commands.OnPageRemove();
    EXPECT_TRUE(host.m_questions.empty());

    host.m_tree->SelectItem(host.m_tree->GetRootItem());
    commands.OnFolderAdd();
    const wxString folder = host.m_tree->GetItemText(host.m_tree->GetSelection());
    commands.OnPageAdd();
    host.Select(folder);
    commands.OnPageAdd();
    EXPECT_EQ(host.Site(), "page1 " + folder + "(page2 page3)");
    EXPECT_EQ(host.m_current, host.FindPage("page3"));

    // "No" keeps everything.
    host.Select(folder);
    host.m_answer = false;
    commands.OnPageRemove();
    ASSERT_EQ(host.m_questions.size(), 1u);
    EXPECT_EQ(host.m_questions[0], "Remove Item: Are you sure you want to remove the folder '" + folder +
                                       "'?\nWarning: this cannot be undone!");
    EXPECT_EQ(host.Site(), "page1 " + folder + "(page2 page3)");

    // "Yes" removes the folder with what it holds; the page shown went with
    // it, and the first page is opened through the full opening.
    host.m_answer = true;
    host.Select(folder);
    host.m_opened.clear();
    commands.OnPageRemove();
    EXPECT_EQ(host.Site(), "page1");
    EXPECT_EQ(host.m_current, host.FindPage("page1"));
    ASSERT_FALSE(host.m_opened.empty());
    EXPECT_EQ(host.m_opened.back(), host.FindPage("page1"));
    EXPECT_GE(host.m_selectionClears, 1);
    EXPECT_TRUE(host.m_doc.IsModified());

    // Removing a page that is not shown opens the first page all the same.
    host.m_tree->SelectItem(host.m_tree->GetRootItem());
    commands.OnPageAdd();
    host.Select("page2");
    host.m_current = host.FindPage("page1");
    host.m_opened.clear();
    commands.OnPageRemove();
    ASSERT_EQ(host.m_opened.size(), 1u);
    EXPECT_EQ(host.Site(), "page1");
    EXPECT_EQ(host.m_current, host.FindPage("page1"));
    EXPECT_TRUE(host.m_questions.back().Contains("the page 'page2'"));
}

TEST(PageCommands, LastPageGoneLeavesNoPageShown)
{
    CSiteHost host;
    host.m_tree->SelectItem(host.m_tree->GetRootItem());
    host.m_commands.OnFolderAdd();
    host.Select("page1");
    host.m_commands.OnPageRemove();
    EXPECT_EQ(host.m_doc.m_arrPageItems.size(), 1u);
    EXPECT_EQ(host.m_current, nullptr);
}

TEST(PageCommands, RenameAndPageHtmlFollowTheFocus)
{
    CSiteHost host;
    host.m_commands.OnPageAdd(); // page2 shown and selected
    host.Select("page1");
    host.m_current = host.FindPage("page2");

    host.m_treeFocus = true;
    host.m_commands.OnPageRename();
    EXPECT_EQ(host.m_commands.GetPageItem(host.m_renamed), host.FindPage("page1"));
    host.m_treeFocus = false;
    host.m_commands.OnPageRename();
    EXPECT_EQ(host.m_commands.GetPageItem(host.m_renamed), host.FindPage("page2"));

    host.m_commands.OnPageHtml();
    EXPECT_EQ(host.m_html, host.FindPage("page1"));
    EXPECT_EQ(host.m_commands.FindItem(-1), host.m_tree->GetRootItem());
}

TEST(PageCommands, ExternalFilesAreCopiedWithoutReplacingOthers)
{
    testutil::CTempDir dir;
    CSiteHost host;
    host.m_doc.SetFilename(dir.File("site.brs"), false);
    host.m_doc.m_strProjectPath = dir.File("site.brs");
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("in"), wxS_DIR_DEFAULT, 0));
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("other"), wxS_DIR_DEFAULT, 0));
    ASSERT_TRUE(testutil::WriteFileBytes(dir.File("in/photo.JPG"), {'a'}));
    ASSERT_TRUE(testutil::WriteFileBytes(dir.File("other/photo.jpg"), {'b'}));
    ASSERT_EQ(mkfifo(dir.File("pipe.html").fn_str(), 0600), 0);

    host.m_tree->Unselect();
    host.m_files = Files({dir.File("in/photo.JPG"), dir.File("other/photo.jpg"), dir.File("pipe.html"), dir.File("in")});
    host.m_commands.OnFileAdd();
    // The copy's extension is lower case; the second file of the same name
    // gets a name of its own and the first copy stays as it was.
    EXPECT_EQ(host.Site(), "page1 photo.jpg photo_2.jpg");
    const wxString assets = dir.File("site");
    EXPECT_EQ(host.m_doc.m_arrPageItems[1]->m_strPath, assets + "/photo.jpg");
    EXPECT_EQ(testutil::FileBytes(assets + "/photo.jpg"), std::vector<unsigned char>({'a'}));
    EXPECT_EQ(host.m_doc.m_arrPageItems[2]->m_strPath, assets + "/photo_2.jpg");
    EXPECT_EQ(testutil::FileBytes(assets + "/photo_2.jpg"), std::vector<unsigned char>({'b'}));
    // The pipe and the folder are refused with one message.
    ASSERT_EQ(host.m_errors.size(), 1u);
    EXPECT_TRUE(host.m_errors[0].Contains("pipe.html"));

    // With an external file selected the next files go to the top level.
    host.m_tree->SelectItem(host.m_commands.FindItem(host.m_doc.m_arrPageItems[1]->m_nPageID));
    host.m_files = Files({dir.File("in/photo.JPG")});
    host.m_commands.OnFileAdd();
    EXPECT_EQ(host.m_doc.m_arrPageItems.size(), 4u);
    // A cancelled dialog adds nothing.
    host.m_files.clear();
    host.m_commands.OnFileAdd();
    EXPECT_EQ(host.m_doc.m_arrPageItems.size(), 4u);
}

TEST(PageCommands, NeverSavedProjectKeepsTheFilesWhereTheyAre)
{
    testutil::CTempDir dir;
    CSiteHost host;
    ASSERT_TRUE(testutil::WriteFileBytes(dir.File("Photo.JPG"), {'a'}));
    host.Select("page1");
    host.m_files = Files({dir.File("Photo.JPG")});
    host.m_commands.OnFileAdd();
    EXPECT_EQ(host.Site(), "page1(Photo.JPG)");
    EXPECT_EQ(host.m_doc.m_arrPageItems[0]->m_arrChildren[0]->m_strPath, dir.File("Photo.JPG"));
}
