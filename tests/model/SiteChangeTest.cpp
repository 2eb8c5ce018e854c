// The one way an edit of the site ends: a change of the named styles, the
// link styles, the settings or the site tree marks the project modified and
// the pages it concerns for generation, tells the views when asked, and
// takes no undo step of a page; an edit that changed nothing, or was
// cancelled, marks nothing. The document tells the windows what changed and
// fills none of their controls.
#include "ModelTestKinds.h"
#include "ProjectTestSupport.h"

#include "common/TestHelpers.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "model/SiteChange.h"

#include <gtest/gtest.h>

#include <wx/docview.h>
#include <wx/treectrl.h>

#include <functional>
#include <vector>

using namespace projecttest;

namespace
{
// Counts the repaints the document asks of its views.
class CCountingView : public wxView
{
public:
    // wxView's SetDocument also adds the view to the document's list, so from here on the
    // document's updates reach OnUpdate.
    explicit CCountingView(CBriselDoc& doc) : m_doc(doc) { SetDocument(&doc); }
    ~CCountingView() override
    {
        // Leaves the document without asking it to close itself.
        m_doc.GetViews().DeleteObject(this);
        // With no document left, the base destructor has none to remove this view from, so the
        // normal path for closing the last view does not start.
        SetDocument(nullptr);
    }
    CCountingView(const CCountingView&) = delete;
    CCountingView& operator=(const CCountingView&) = delete;
    void OnDraw(wxDC*) override {}
    // wxDocument's UpdateAllViews ends here, so the count is the number of update rounds this view
    // was given. Nothing is drawn.
    void OnUpdate(wxView*, wxObject*) override { ++m_nUpdates; }

    int m_nUpdates = 0;

private:
    CBriselDoc& m_doc;
};

// index, docs(team), contact; every flag cleared, each page with its first
// undo snapshot.
struct SSite
{
    // Members are built in the order they are declared, not in the order of this list. So docs
    // exists before team takes it as parent.
    SSite()
        : index(AddItem(doc, nullptr, "index", 0)), docs(AddItem(doc, nullptr, "docs", 1, true)),
          team(AddItem(doc, docs, "team", 2)), contact(AddItem(doc, nullptr, "contact", 3)), view(doc)
    {
        // The name goes in before the first snapshot is taken, and the flags are cleared last.
        // What building the site marked can then not pass for the work of the edit under test.
        for (CBriselPageItem* item : Items())
        {
            item->m_Page.m_strName = item->m_strName;
            item->m_Page.EnsureUndoBaseline();
            item->m_Page.SetHtmlModified(false);
        }
        doc.Modify(false);
    }

    // A fixed list from the stored pointers, not a walk of the tree. The order stays the same
    // after a case reorders the site, and a page added later is not in it.
    std::vector<CBriselPageItem*> Items() { return {index, docs, team, contact}; }
    // The names of the pages marked for generation.
    wxString Marked()
    {
        // Reads the node's present name, so a case that renames team to people expects "people".
        // With two pages marked the text would be, for instance, "index team".
        wxString names;
        for (CBriselPageItem* item : Items())
        {
            if (item->m_Page.IsHtmlModified())
                names << (names.empty() ? "" : " ") << item->m_strName;
        }
        return names;
    }
    size_t Steps()
    {
        // One sum is enough to see a step taken on one of the four pages, as the tests compare it
        // with the sum from before the edit.
        size_t steps = 0;
        for (CBriselPageItem* item : Items())
            steps += item->m_Page.m_arrUndo.size();
        return steps;
    }

    CBriselDoc doc;
    CBriselPageItem* index;
    CBriselPageItem* docs;
    CBriselPageItem* team;
    CBriselPageItem* contact;
    // Declared last: attached after the nodes are added, so updates from building the site are not
    // counted, and destroyed before doc, which its destructor still uses.
    CCountingView view;
};

CStyle Named(const wxString& name)
{
    CStyle style;
    style.m_strName = name;
    return style;
}
} // namespace

TEST(SiteChange, AChangeMarksTheProjectAndThePagesItConcerns)
{
    // One edit with the parts it announces and the outcome expected. The parts are bits and can be
    // joined, as the cancelled case does with SiteTree and Settings.
    struct SCase
    {
        const char* name;
        int parts;
        bool onIndex; // the edit was made on the index page
        std::function<void(SSite&)> edit;
        bool commit; // false: the dialog was cancelled
        bool changes;
        const char* marked; // the pages marked for generation
    };
    // The cases come in pairs of a kind: a real difference, and a write that ends in the value it
    // began with. An edit outside the announced parts also counts as no change, even though the
    // document's value did change.
    const SCase cases[] = {
        {"style added", CSiteChange::Styles, false, [](SSite& s) { s.doc.m_arrStyles.Add(Named("Note")); }, true,
         true, ""},
        {"style renamed and back", CSiteChange::Styles, false,
         [](SSite& s) {
             // Needs a document that starts with at least one style. The name is written twice and
             // ends as it was, so what counts is the state at the end, not that something was
             // written.
             const wxString name = s.doc.m_arrStyles[0].m_strName;
             s.doc.m_arrStyles[0].m_strName = "Other";
             s.doc.m_arrStyles[0].m_strName = name;
         },
         true, false, ""},
        {"link style added", CSiteChange::LinkStyles, false,
         [](SSite& s) {
             CHyperLinkStyle link;
             link.m_strName = "menu";
             s.doc.m_arrHyperLinkStyles.Add(link);
         },
         true, true, ""},
        {"site map switched on", CSiteChange::Settings, false,
         [](SSite& s) { s.doc.m_bGenerateSiteMap = !s.doc.m_bGenerateSiteMap; }, true, true, ""},
        {"the same address typed again", CSiteChange::Settings, false,
         [](SSite& s) { s.doc.m_strSiteURL = wxString(s.doc.m_strSiteURL); }, true, false, ""},
        {"setting changed on a page", CSiteChange::Settings, true,
         [](SSite& s) { s.doc.m_strBaseURL = "https://example.org/"; }, true, true, "index"},
        {"setting left as it was on a page", CSiteChange::Settings, true, [](SSite&) {}, true, false, ""},
        {"a part the edit did not name", CSiteChange::Styles, false,
         [](SSite& s) { s.doc.m_bGenerateSiteMap = !s.doc.m_bGenerateSiteMap; }, true, false, ""},
        {"page renamed", CSiteChange::SiteTree, false, [](SSite& s) { s.team->m_strName = "people"; }, true, true,
         "people"},
        {"page left out of publishing", CSiteChange::SiteTree, false,
         [](SSite& s) { s.contact->m_Page.m_bDoNotPublish = true; }, true, true, "contact"},
        {"site map priority chosen", CSiteChange::SiteTree, false,
         [](SSite& s) { s.index->m_Page.m_nSiteMapPriority = 3; }, true, true, "index"},
        {"pages reordered", CSiteChange::SiteTree, false,
         [](SSite& s) { std::swap(s.doc.m_arrPageItems[0], s.doc.m_arrPageItems[2]); }, true, true, ""},
        {"page moved into a folder", CSiteChange::SiteTree, false,
         [](SSite& s) {
             // Contact is the last top-level node, so pop_back takes out just that one. It must
             // leave this list before it joins the children of docs, or the node would stand in
             // the tree twice.
             s.doc.m_arrPageItems.pop_back();
             s.docs->m_arrChildren.push_back(s.contact);
         },
         true, true, ""},
        {"flag set and cleared", CSiteChange::SiteTree, false,
         [](SSite& s) {
             s.team->m_Page.m_bNotInSiteMap = true;
             s.team->m_Page.m_bNotInSiteMap = false;
         },
         true, false, ""},
        {"cancelled", CSiteChange::SiteTree | CSiteChange::Settings, false,
         [](SSite& s) { s.team->m_strName = "people"; }, false, false, ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh site for each case, as the edits stay in it, the cancelled one too.
        SSite s;
        const size_t steps = s.Steps();
        // Made before the edit runs, because Commit has to tell the edited state from the one
        // before it. A page is handed over only for edits made on that page, and it is then the
        // one marked if a setting changed.
        CSiteChange change(&s.doc, c.parts, c.onIndex ? s.index : nullptr);
        c.edit(s);
        // For a cancelled dialog Commit is not called at all. The new name stays in the node, yet
        // nothing is marked, so the marks come from Commit and not from the edit itself.
        if (c.commit)
        {
            EXPECT_EQ(change.Commit(CSiteChange::Refresh), c.changes);
            // One update is expected even where Commit returns false: asking for the refresh is
            // enough, a change is not needed.
            EXPECT_EQ(s.view.m_nUpdates, 1);
        }
        EXPECT_EQ(s.doc.IsModified(), c.changes);
        EXPECT_EQ(s.Marked(), c.marked);
        // The site has no undo of its own: no page took a step.
        EXPECT_EQ(s.Steps(), steps);
    }
}

TEST(SiteChange, TheViewsAreToldOnlyWhenAsked)
{
    SSite s;
    CSiteChange change(&s.doc, CSiteChange::Settings);
    s.doc.m_bGenerateSiteMap = !s.doc.m_bGenerateSiteMap;
    // The result reports the change and not the refresh, so it is true here while the count stays
    // at 0.
    EXPECT_TRUE(change.Commit(0));
    EXPECT_EQ(s.view.m_nUpdates, 0);

    CPageChange::RefreshViews(&s.doc);
    EXPECT_EQ(s.view.m_nUpdates, 1);
    CPageChange::RefreshViews(nullptr);
    CSiteChange none(nullptr, CSiteChange::Settings);
    // Without a document there is nothing to compare, so the answer is false, even with a refresh
    // asked for.
    EXPECT_FALSE(none.Commit(CSiteChange::Refresh));
}

TEST(SiteChange, TheDocumentsOwnTreeEditsEndThroughIt)
{
    {
        SCOPED_TRACE("a page added is marked");
        SSite s;
        wxString name = "news";
        // The parent is given by its id, and 1 is docs. The name is a variable because AddPage can
        // write the chosen name back to it.
        const int id = s.doc.AddPage(name, 1);
        ASSERT_GE(id, 0);
        EXPECT_TRUE(s.doc.IsModified());
        EXPECT_TRUE(s.doc.FindPageID(id)->m_Page.IsHtmlModified());
        // Marked looks at the four first pages only, so the empty text says that adding a page
        // marks none of its neighbours, its parent docs included.
        EXPECT_EQ(s.Marked(), "");
    }
    {
        SCOPED_TRACE("a page deleted");
        SSite s;
        // Id 2 is team. The node is deleted with it, so s.team must not be used after this line,
        // nor Marked or Steps, which read it.
        ASSERT_TRUE(s.doc.DeletePage(2, nullptr, true));
        EXPECT_TRUE(s.doc.IsModified());
        EXPECT_FALSE(s.doc.DeletePage(2, nullptr, true));
    }
    {
        SCOPED_TRACE("the order shown again as it was");
        SSite s;
        const std::vector<CBriselDoc::SShownPage> same = {
            {s.index, {}}, {s.docs, {{s.team, {}}}}, {s.contact, {}}};
        // True means that the order was accepted, not that it differed. Whether it differed shows
        // in IsModified.
        EXPECT_TRUE(s.doc.ApplyMovedPages(same));
        EXPECT_FALSE(s.doc.IsModified());
        const std::vector<CBriselDoc::SShownPage> moved = {
            {s.contact, {}}, {s.docs, {{s.team, {}}}}, {s.index, {}}};
        EXPECT_TRUE(s.doc.ApplyMovedPages(moved));
        EXPECT_TRUE(s.doc.IsModified());
        EXPECT_EQ(s.doc.m_arrPageItems.front(), s.contact);
        EXPECT_EQ(s.Marked(), "");
    }
}

TEST(SiteChange, AnAcceptedPageDialogMarksThePageWithoutAnEmptyStep)
{
    for (const bool edits : {false, true})
    {
        SCOPED_TRACE(edits ? "the dialog changed the page" : "the dialog changed nothing");
        SSite s;
        const size_t steps = s.index->m_Page.m_arrUndo.size();
        CPageChange change(&s.doc, s.index);
        if (edits)
            s.index->m_Page.m_strTitle = "Welcome";
        // Accepted marks the page and the project in both rounds, while the result still tells
        // whether the page differs. An undo step is added only in the round with the new title.
        EXPECT_EQ(change.Commit(CPageChange::Accepted | CPageChange::Refresh), edits);
        EXPECT_TRUE(s.doc.IsModified());
        EXPECT_EQ(s.Marked(), "index");
        EXPECT_EQ(s.index->m_Page.m_arrUndo.size(), steps + (edits ? 1 : 0));
        EXPECT_EQ(s.view.m_nUpdates, 1);
    }
}

TEST(SiteChange, AGesturesStepMarksThePageAtOnce)
{
    SSite s;
    const size_t steps = s.Steps();
    CPageChange::MarkPage(&s.doc, s.team, CPageChange::Geometry | CPageChange::Refresh);
    EXPECT_TRUE(s.doc.IsModified());
    EXPECT_EQ(s.Marked(), "team");
    EXPECT_TRUE(s.doc.m_bGeometryChanged);
    EXPECT_EQ(s.view.m_nUpdates, 1);
    // Its undo step comes when the gesture ends.
    EXPECT_EQ(s.Steps(), steps);
    CPageChange::MarkPage(nullptr, s.team);
}

namespace
{
// What the document tells the windows.
class CNoticeUi : public CBriselUi
{
public:
    CNoticeUi() { CBriselUi::Install(this); }
    // Takes the pointer back, so that no document calls an object that is gone.
    ~CNoticeUi() override { CBriselUi::Install(nullptr); }
    CNoticeUi(const CNoticeUi&) = delete;
    CNoticeUi& operator=(const CNoticeUi&) = delete;
    // A question mark is added when the notice comes from a document other than the one expected,
    // so a wrong sender shows up in the compared list.
    void SiteTreeChanged(CBriselDoc* doc) override { m_notices.push_back(doc == m_pDoc ? "tree" : "tree?"); }
    void SiteClosing(CBriselDoc* doc) override { m_notices.push_back(doc == m_pDoc ? "closing" : "closing?"); }
    void StylesChanged(CBriselDoc* doc) override { m_notices.push_back(doc == m_pDoc ? "styles" : "styles?"); }

    CBriselDoc* m_pDoc = nullptr;
    std::vector<wxString> m_notices;
};
} // namespace

TEST(SiteChange, TheDocumentTellsTheWindowsWhatChanged)
{
    // Declared before the documents, so it outlives them and can still take what they send while
    // being destroyed.
    CNoticeUi ui;
    {
        CBriselDoc doc;
        EXPECT_EQ(ui.m_notices, std::vector<wxString>{"styles?"}); // told while it was being made
        ui.m_notices.clear();
        ui.m_pDoc = &doc;
        doc.InitSiteManager();
        doc.CreateRichTextStyleSheet();
        EXPECT_EQ(ui.m_notices, (std::vector<wxString>{"tree", "styles"}));
    }
    {
        // A template's preview never reaches the windows.
        CBriselDoc preview;
        preview.m_bOffScreen = true;
        // Cleared after the flag is set: the constructor runs before the preview can be known as
        // one, and what the first document sent at its end must go too.
        ui.m_notices.clear();
        ui.m_pDoc = &preview;
        preview.InitSiteManager();
        preview.CreateRichTextStyleSheet();
        EXPECT_TRUE(ui.m_notices.empty());
    }
}

TEST(SiteChange, SavingUnderANameTellsTheSiteManagerTheName)
{
    modeltest::CTestUi ui;
    testutil::CTempDir folder;
    CBriselDoc doc;
    AddItem(doc, nullptr, "index", 0);
    // The name has to be set before InitSiteManager, which takes the text of the root from it.
    doc.SetFilename(folder.File("first.brs"));
    doc.InitSiteManager();
    const wxTreeItemId root = ui.m_pTree->GetRootItem();
    ASSERT_TRUE(root.IsOk());
    EXPECT_EQ(ui.m_pTree->GetItemText(root), "first.brs");

    ASSERT_TRUE(doc.OnSaveDocument(folder.File("second.brs")));
    // Exactly one notice, with the file name and without its folder.
    EXPECT_EQ(ui.m_arrRenamed, std::vector<wxString>{"second.brs"});
    // The tree is not made anew for a save.
    EXPECT_EQ(ui.m_pTree->GetRootItem(), root);
}
