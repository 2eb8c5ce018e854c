// The site manager's structural commands on the real window: every move,
// sort, drop, rename and publish switch leaves the document's site equal to
// the panel's tree, also after the project is saved and opened again.
#include "SiteManagerTestSite.h"

#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <functional>

using SiteTree = SiteManagerSite;

// Each case builds the same small site from nothing, selects a node, runs one command and compares
// the result with a literal. In these strings brackets hold children and commas part siblings, so
// order and nesting are both checked. A refused or impossible command is expected to give back the
// starting string.
TEST_F(SiteTree, MovesSortsAndDropsKeepTheDocumentEqualToTheTree)
{
    struct SCase
    {
        const char* what;
        const char* selected; // "" the root, nullptr nothing
        std::function<void(SiteManagerSite&, CSiteManagerDlg&)> run;
        const char* site;
    };
    // Moves act among siblings: right makes docs the last child of the node before it, Zeta,
    // behind ONE, and left puts two behind its old parent. Sorting compares letter codes, so Z
    // (90) comes before a (97), and it orders one level only: docs keeps one, two, three when the
    // top level is sorted.
    const SCase cases[] = {
        {"move down", "alpha", [](SiteManagerSite&, CSiteManagerDlg& p) { p.MoveDown(); },
         "index,Zeta(ONE),alpha,docs(one,two,three)"},
        {"move down on the last child does nothing", "three", [](SiteManagerSite&, CSiteManagerDlg& p) { p.MoveDown(); },
         "index,alpha,Zeta(ONE),docs(one,two,three)"},
        {"move up", "Zeta", [](SiteManagerSite&, CSiteManagerDlg& p) { p.MoveUp(); },
         "index,Zeta(ONE),alpha,docs(one,two,three)"},
        {"move up the second child", "two", [](SiteManagerSite&, CSiteManagerDlg& p) { p.MoveUp(); },
         "index,alpha,Zeta(ONE),docs(two,one,three)"},
        {"move right into a page with children", "docs", [](SiteManagerSite&, CSiteManagerDlg& p) { p.MoveRight(); },
         "index,alpha,Zeta(ONE,docs(one,two,three))"},
        {"move left", "two", [](SiteManagerSite&, CSiteManagerDlg& p) { p.MoveLeft(); },
         "index,alpha,Zeta(ONE),docs(one,three),two"},
        {"move left at the top does nothing", "alpha", [](SiteManagerSite&, CSiteManagerDlg& p) { p.MoveLeft(); },
         "index,alpha,Zeta(ONE),docs(one,two,three)"},
        {"sort the top level, capitals first", nullptr,
         [](SiteManagerSite&, CSiteManagerDlg& p) { p.SortAlphabetically(); },
         "Zeta(ONE),alpha,docs(one,two,three),index"},
        {"sort a folder's children", "docs", [](SiteManagerSite&, CSiteManagerDlg& p) { p.SortAlphabetically(); },
         "index,alpha,Zeta(ONE),docs(one,three,two)"},
        {"drop a folder with its pages onto a page", "",
         [](SiteManagerSite& s, CSiteManagerDlg& p) { p.DropOnto(s.Node("docs"), s.Node("alpha")); },
         "index,alpha(docs(one,two,three)),Zeta(ONE)"},
        {"drop onto the root goes last", "",
         [](SiteManagerSite& s, CSiteManagerDlg& p) { p.DropOnto(s.Node("one"), s.m_panel->m_SiteTree->GetRootItem()); },
         "index,alpha,Zeta(ONE),docs(two,three),one"},
        {"drop onto its own parent goes last", "",
         [](SiteManagerSite& s, CSiteManagerDlg& p) { p.DropOnto(s.Node("one"), s.Node("docs")); },
         "index,alpha,Zeta(ONE),docs(two,three,one)"},
        {"drop onto its own child is refused", "",
         [](SiteManagerSite& s, CSiteManagerDlg& p) { p.DropOnto(s.Node("docs"), s.Node("two")); },
         "index,alpha,Zeta(ONE),docs(one,two,three)"},
        {"drop beside a name that differs in case only is refused", "",
         [](SiteManagerSite& s, CSiteManagerDlg& p) { p.DropOnto(s.Node("one"), s.Node("Zeta")); },
         "index,alpha,Zeta(ONE),docs(one,two,three)"},
        {"a branch whose children clash among themselves moves whole", "",
         [](SiteManagerSite& s, CSiteManagerDlg& p) {
             // Names from an old file: two children equal ignoring case.
             wxString name = "two";
             // The name is changed directly on the item, because a rename or a drop would refuse a
             // sibling that differs in case only.
             CBriselPageItem* two = s.m_project->FindPageName(name);
             two->m_strName = "ONE";
             s.m_project->InitSiteManager();
             // Only the dropped node's own name has to be free at the target. alpha has no
             // children, so docs fits, and the clash between one and ONE stays inside docs. The
             // nodes are looked up after InitSiteManager, not before it.
             p.DropOnto(s.Node("docs"), s.Node("alpha"));
         },
         "index,alpha(docs(one,ONE,three)),Zeta(ONE)"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The first case opens the window with its project. Later ones keep the window and only
        // replace the document, so the panel also has to follow a change of project.
        if (!m_frame)
            NewProject();
        else
        {
            CloseProject();
            m_project = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
            FlushIdle();
        }
        Add("alpha");
        CBriselPageItem* zeta = Add("Zeta");
        // Differs only in case from the page one under docs. The two may coexist because they have
        // different parents, and the refused drop of one onto Zeta depends on it.
        Add("ONE", zeta);
        CBriselPageItem* docs = Add("docs", nullptr, true);
        Add("one", docs);
        Add("two", docs);
        Add("three", docs);
        m_panel->m_SiteTree->ExpandAll();
        // Stops the test if the start is wrong, since no expected string below would mean anything
        // then.
        ASSERT_EQ(Site(), "index,alpha,Zeta(ONE),docs(one,two,three)");
        // The empty string is a non-null pointer, so it goes to Select as the root; just nullptr
        // clears the selection.
        if (c.selected)
            Select(c.selected);
        else
            m_panel->m_SiteTree->UnselectAll();
        m_project->Modify(false);
        c.run(*this, *m_panel);
        EXPECT_EQ(Site(), c.site);
    }
}

// Runs the rename command with a scripted answer to its prompt, and checks the resulting site as
// well as whether a message was shown.
TEST_F(SiteTree, RenameCleansTheNameAndRefusesClashes)
{
    struct SCase
    {
        const char* node;
        const char* typed;
        const char* site;
        bool message;
    };
    // A space or a forbidden character inside a name becomes an underscore, so "my page?" gives
    // my_page_. Outer spaces are trimmed first: " Beta " becomes Beta and clashes with beta, where
    // _Beta_ would not. Blanks alone leave nothing and are refused. A node does not clash with
    // itself, so index may become Index, and names need to differ among siblings only, so gamma
    // may become index under beta.
    const SCase cases[] = {
        {"alpha", "my page?", "index,my_page_,beta(gamma)", false},
        {"alpha", "a/b:c", "index,a_b_c,beta(gamma)", false},
        {"alpha", "..", "index,alpha,beta(gamma)", true},
        {"alpha", "BETA", "index,alpha,beta(gamma)", true},
        {"alpha", " Beta ", "index,alpha,beta(gamma)", true},
        {"alpha", "   ", "index,alpha,beta(gamma)", true},
        {"index", "Index", "Index,alpha,beta(gamma)", false},
        {"gamma", "index", "index,alpha,beta(index)", false},
    };
    NewProject();
    Add("alpha");
    CBriselPageItem* beta = Add("beta");
    Add("gamma", beta);
    ASSERT_EQ(Site(), "index,alpha,beta(gamma)");
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.typed);
        // Each case starts from the same names.
        m_project->m_arrPageItems[0]->m_strName = "index";
        // The item and its page each hold the name, so both are put back; otherwise the comparison
        // at the end of a case could fail on a leftover of the one before. beta is not reset
        // because no case renames it.
        m_project->m_arrPageItems[0]->m_Page.m_strName = "index";
        m_project->m_arrPageItems[1]->m_strName = "alpha";
        m_project->m_arrPageItems[1]->m_Page.m_strName = "alpha";
        beta->m_arrChildren[0]->m_strName = "gamma";
        beta->m_arrChildren[0]->m_Page.m_strName = "gamma";
        // Carries the restored names into the tree, where Node looks for them below.
        m_project->InitSiteManager();
        bool asked = false;
        bool told = false;
        // Stands in for the user at each dialog the command opens: it types the case's name into
        // the prompt and notes a message box. Both flags are set while RenameItem is still running
        // and are read after it returns.
        m_answer = [&](wxDialog& dialog) {
            if (auto* prompt = dynamic_cast<wxTextEntryDialog*>(&dialog))
            {
                asked = true;
                prompt->SetValue(c.typed);
                return static_cast<int>(wxID_OK);
            }
            if (dynamic_cast<wxMessageDialog*>(&dialog))
                told = true;
            return static_cast<int>(wxID_OK);
        };
        m_panel->RenameItem(Node(c.node));
        EXPECT_TRUE(asked);
        // Checked both ways: a refusal must be told, and a name that was merely cleaned must be
        // accepted silently.
        EXPECT_EQ(told, c.message);
        EXPECT_EQ(Site(), c.site);
        // The page's stored name follows its item's name.
        for (CBriselPageItem* item : m_project->m_arrPageItems)
            EXPECT_EQ(item->m_Page.m_strName, item->m_strName);
    }
}

// Builds docs(guide,deep(faq)), so that a branch has a page, a nested folder and a page below
// that. The menu commands are sent as events to the panel and act on the selected node.
TEST_F(SiteTree, DontPublishSwitchesTheWholeBranchAndSurvivesSaveAndReopen)
{
    NewProject();
    CBriselPageItem* docs = Add("docs", nullptr, true);
    CBriselPageItem* guide = Add("guide", docs);
    CBriselPageItem* deep = Add("deep", docs, true);
    CBriselPageItem* faq = Add("faq", deep);
    wxTreeCtrl* tree = m_panel->m_SiteTree;
    tree->ExpandAll();

    // Switched on one by one first, then for the whole folder.
    Select("faq");
    wxCommandEvent dontPublish(wxEVT_MENU, 11139);
    m_panel->GetEventHandler()->ProcessEvent(dontPublish);
    EXPECT_TRUE(faq->m_Page.m_bDoNotPublish);
    // The image shows kind and state together: 1 is a published page, 3 an unpublished page and 5
    // an unpublished folder.
    EXPECT_EQ(tree->GetItemImage(Node("faq")), 3);
    Select("docs");
    // The branch is mixed at this point: faq is already on, the rest off. All four must end up on,
    // so the command gives the branch one common value; flipping each page by itself would switch
    // faq off again.
    m_panel->GetEventHandler()->ProcessEvent(dontPublish);
    for (CBriselPageItem* item : {docs, guide, deep, faq})
        EXPECT_TRUE(item->m_Page.m_bDoNotPublish) << item->m_strName;
    EXPECT_EQ(tree->GetItemImage(Node("docs")), 5);
    EXPECT_EQ(tree->GetItemImage(Node("deep")), 5);
    EXPECT_EQ(tree->GetItemImage(Node("guide")), 3);
    // With the whole branch on, the same command switches all of it off.
    m_panel->GetEventHandler()->ProcessEvent(dontPublish);
    for (CBriselPageItem* item : {docs, guide, deep, faq})
        EXPECT_FALSE(item->m_Page.m_bDoNotPublish) << item->m_strName;
    EXPECT_EQ(tree->GetItemImage(Node("guide")), 1);

    // Left out of the site map: the node alone.
    Select("guide");
    wxCommandEvent leaveOut(wxEVT_MENU, 11140);
    m_panel->GetEventHandler()->ProcessEvent(leaveOut);
    EXPECT_TRUE(guide->m_Page.m_bNotInSiteMap);
    EXPECT_FALSE(docs->m_Page.m_bNotInSiteMap);
    // Frequency "Weekly" and priority "0.8" from the Site Map submenu.
    wxCommandEvent weekly(wxEVT_MENU, 12248);
    m_panel->GetEventHandler()->ProcessEvent(weekly);
    wxCommandEvent priority(wxEVT_MENU, 12254);
    m_panel->GetEventHandler()->ProcessEvent(priority);
    // The stored numbers are places in the submenu's lists: 12254 is two past the first priority
    // id, 12252, which gives 2.
    EXPECT_EQ(guide->m_Page.m_nSiteMapFrequency, 3);
    EXPECT_EQ(guide->m_Page.m_nSiteMapPriority, 2);

    Select("docs");
    m_panel->GetEventHandler()->ProcessEvent(dontPublish);
    Select("deep");
    // deep leaves docs after the flag was set on the whole branch and takes faq along.
    m_panel->MoveLeft();
    const wxString site = Site();
    EXPECT_EQ(site, "index,docs(guide),deep(faq)");
    EXPECT_TRUE(m_project->IsModified());

    const wxString path = m_home.File("tree.brs");
    m_project->SetFilename(path, true);
    // Writes straight to the given path, so no file chooser comes up for a project that was never
    // saved.
    ASSERT_TRUE(m_project->OnSaveDocument(path));
    // The item pointers taken above belong to the document closed here, so the page is looked up
    // by name again after reopening. The tree control belongs to the panel and is used further.
    CloseProject();
    // With a path and wxDOC_SILENT the manager opens that file without asking for one.
    m_project = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(path, wxDOC_SILENT));
    ASSERT_NE(m_project, nullptr);
    FlushIdle();
    EXPECT_EQ(Site(), site);
    wxString name = "guide";
    CBriselPageItem* reopened = m_project->FindPageName(name);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->m_Page.m_bDoNotPublish);
    EXPECT_TRUE(reopened->m_Page.m_bNotInSiteMap);
    EXPECT_EQ(reopened->m_Page.m_nSiteMapFrequency, 3);
    EXPECT_EQ(tree->GetItemImage(Node("docs")), 5);
}

TEST_F(SiteTree, UpdateRulesAndTheContextMenuFollowTheSelection)
{
    NewProject();
    CBriselPageItem* docs = Add("docs", nullptr, true);
    Add("guide", docs);
    m_panel->m_SiteTree->ExpandAll();
    // Asks the panel for a command's state as the toolkit does before showing it, and returns the
    // event with the handler's answers in it.
    auto state = [this](int id) {
        wxUpdateUIEvent event(id);
        event.SetEventObject(m_panel);
        m_panel->GetEventHandler()->ProcessEvent(event);
        return event;
    };
    struct SCase
    {
        const char* selected;
        std::vector<std::pair<int, bool>> enabled;
        std::vector<wxString> labels;
    };
    // 11153 is enabled for the folder alone and 11155 for the page alone, while 12230 is enabled
    // for the root and the folder but not for a page. An empty label stands for a separator.
    const SCase cases[] = {
        {"", {{12230, true}, {11153, false}, {11155, false}},
         {"&New Page", "New Page from &Template...", "New &Folder", "", "Insert External File...", "",
          "&Sort Alphabetically", "", "&Site Map..."}},
        {"docs", {{12230, true}, {11153, true}, {11154, false}, {11155, false}, {11156, false}, {12020, false}},
         {"&New Page", "New Page from &Template...", "New &Folder", "", "Insert External File...", "",
          "&Delete Folder", "Re&name Folder", "", "Move Up", "Move Down", "Move Left", "Move Right", "",
          "&Sort Alphabetically", "", "Don't Publish"}},
        {"guide", {{12230, false}, {11153, false}, {11154, false}, {11155, true}, {11156, false}, {12020, true}, {12017, true}},
         {"&New Page", "New Page from &Template...", "New &Folder", "", "Insert External File...", "", "&Clone Page",
          "&Delete Page", "Re&name Page", "", "Move Up", "Move Down", "Move Left", "Move Right", "",
          "&Sort Alphabetically", "", "Site Map", "", "Don't Publish this Page",
          "Don't Include this Page in the Site Map"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.selected);
        Select(c.selected);
        for (const auto& rule : c.enabled)
        {
            const wxUpdateUIEvent event = state(rule.first);
            // An update event starts out as not enabled, so without this check an id that no
            // handler answers would pass as a disabled command.
            EXPECT_TRUE(event.GetSetEnabled()) << rule.first;
            EXPECT_EQ(event.GetEnabled(), rule.second) << rule.first;
        }
        // The menu is built but never shown, so the test owns it and frees it after each case.
        std::unique_ptr<wxMenu> menu(m_panel->BuildContextMenu());
        std::vector<wxString> labels;
        for (wxMenuItem* item : menu->GetMenuItems())
            labels.push_back(item->IsSeparator() ? wxString() : item->GetItemLabel());
        EXPECT_EQ(labels, c.labels);
    }
    // A new page checks "Monthly" and "0.5"; a priority outside the list checks none.
    wxUpdateUIEvent monthly = state(12249);
    // guide is still selected from the last case, and these checks rely on that; a case added
    // after it would change which page is asked.
    EXPECT_TRUE(monthly.GetChecked());
    EXPECT_FALSE(state(12245).GetChecked());
    EXPECT_TRUE(state(12257).GetChecked());
    wxString name = "guide";
    m_project->FindPageName(name)->m_Page.m_nSiteMapPriority = 11;
    // The eleven ids stand for priorities 0 to 10, so 11 is the first value that matches none of
    // them.
    for (int id = 12252; id <= 12262; ++id)
        EXPECT_FALSE(state(id).GetChecked()) << id;
}
