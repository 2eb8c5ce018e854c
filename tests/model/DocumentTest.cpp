// The project document: what a new project holds, the site manager it fills,
// closing, the custom colours, the style look-up and the modified flag that
// makes closing ask to save.
#include "ModelTestKinds.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <gtest/gtest.h>

#include <wx/colourdata.h>
#include <wx/docview.h>
#include <wx/filename.h>

#include <memory>

using namespace modeltest;

namespace
{
// A document as the framework makes it for File > New: with a template
// whose manager names new documents.
class CFrameworkDocument
{
public:
    // The template registers itself with the manager, which then owns it. The document is made by
    // hand and only told its template, so no view is created.
    CFrameworkDocument()
        : m_manager(new wxDocManager),
          m_template(new wxDocTemplate(m_manager.get(), "Brisel project", "*.brs", "", "brs", "Brisel Document",
                                       "Brisel View", wxCLASSINFO(CBriselDoc), nullptr))
    {
        m_doc = new CBriselDoc;
        m_doc->SetDocumentTemplate(m_template);
    }
    // Runs before the members are destroyed, so the manager and template still exist while the
    // document takes itself off the manager's list.
    ~CFrameworkDocument() { delete m_doc; }
    CFrameworkDocument(const CFrameworkDocument&) = delete;
    CFrameworkDocument& operator=(const CFrameworkDocument&) = delete;

    CBriselDoc& Doc() { return *m_doc; }

private:
    // Must stay declared before m_template, whose initialiser already uses the manager.
    std::unique_ptr<wxDocManager> m_manager; // deletes the template
    wxDocTemplate* m_template;
    CBriselDoc* m_doc;
};

struct StyleRow
{
    const char* name;
    int number;
    const char* selector;
    const char* face;
    const char* size;
    // The style keeps its switches as text: "True" when set, empty when not.
    const char* bold;
    const char* italic;
    wxColour text;
    const char* spacing; // each margin and padding
    const char* custom;
};
} // namespace

TEST(Document, NewProjectHoldsTheIndexPage)
{
    CFrameworkDocument framework;
    CBriselDoc& doc = framework.Doc();
    ASSERT_TRUE(doc.OnNewDocument());

    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    CBriselPageItem* item = doc.m_arrPageItems[0];
    EXPECT_EQ(item->m_strName, "index");
    EXPECT_EQ(item->m_nPageID, 0);
    EXPECT_TRUE(item->IsPage());
    EXPECT_TRUE(item->m_arrChildren.empty());
    EXPECT_EQ(item->m_Page.m_pDoc, &doc);
    EXPECT_EQ(item->m_Page.m_pPageItem, item);
    EXPECT_EQ(item->m_Page.m_strName, "index");
    EXPECT_TRUE(item->m_Page.IsHtmlModified());
    EXPECT_EQ(item->m_Page.m_sizePage, wxSize(994, 768));
    // Only the first word is compared, so whatever follows it may change freely.
    EXPECT_EQ(item->m_Page.m_strGenerator.BeforeFirst(' '), "Brisel");
    // Adding a page normally sets this flag, as the last test shows, but the index page of a new
    // project must not, or closing an untouched project would ask to save.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.GetFilename().empty()); // named by the framework
}

TEST(Document, NewProjectHasSevenNamedStylesGreyColoursAndSiteDefaults)
{
    // OnNewDocument is not called: the styles and site defaults are there as soon as the document
    // is constructed.
    CBriselDoc doc;
    const wxColour black(0, 0, 0);
    const StyleRow rows[] = {
        {"Heading 1", 1, "h1", "Arial", "24", "True", "", black, "0", "display: inline;"},
        {"Heading 2", 2, "h2", "Arial", "20", "True", "", black, "0", "display: inline;"},
        {"Heading 3", 3, "h3", "Arial", "18", "", "", black, "0", "display: inline;"},
        {"Heading 4", 4, "h4", "Arial", "16", "", "True", black, "0", "display: inline;"},
        {"Heading 5", 5, "h5", "Arial", "14", "", "", black, "0", "display: inline;"},
        {"Heading 6", 6, "h6", "Arial", "12", "", "", black, "0", "display: inline;"},
        {"CustomStyle", 7, "", "Courier New", "12", "True", "", wxColour(0, 0, 128), "", ""},
    };
    // Must hold before the loop, which indexes the document's styles by the row number.
    ASSERT_EQ(doc.m_arrStyles.GetCount(), WXSIZEOF(rows));
    for (size_t i = 0; i < WXSIZEOF(rows); ++i)
    {
        const StyleRow& row = rows[i];
        const CStyle& style = doc.m_arrStyles[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(style.m_strName, row.name);
        EXPECT_EQ(style.m_nReserved, row.number);
        EXPECT_EQ(style.m_strSelector, row.selector);
        EXPECT_EQ(style.m_strFontFamily, row.face);
        EXPECT_EQ(style.m_strFontSize, row.size);
        EXPECT_EQ(style.m_strBold, row.bold);
        EXPECT_EQ(style.m_strItalic, row.italic);
        EXPECT_EQ(style.m_clrText, row.text);
        // One expected value serves all eight fields: "0" for the headings, but empty for
        // CustomStyle.
        for (const wxString* spacing : {&style.m_strMarginLeft, &style.m_strMarginTop, &style.m_strMarginRight,
                                        &style.m_strMarginBottom, &style.m_strPaddingLeft, &style.m_strPaddingTop,
                                        &style.m_strPaddingRight, &style.m_strPaddingBottom})
            EXPECT_EQ(*spacing, row.spacing);
        EXPECT_EQ(style.m_strCustomStyles, row.custom);
        EXPECT_TRUE(style.m_strUnderline.empty());
        EXPECT_FALSE(style.m_clrBackground.IsOk());
    }
    EXPECT_EQ(doc.m_arrHyperLinkStyles.GetCount(), 0u);
    for (int i = 0; i < CBriselDoc::CustomColorCount; ++i)
        EXPECT_EQ(doc.m_colCustom[i], wxColour(16 * i, 16 * i, 16 * i)) << i;

    EXPECT_EQ(doc.m_nPublishScope, 0);
    EXPECT_EQ(doc.m_strSearchIndexFile, "searchindex.js");
    EXPECT_EQ(doc.m_nSearchIndexSource, 1);
    EXPECT_FALSE(doc.m_strSiteURL.empty());
    EXPECT_EQ(doc.m_strBaseURL, doc.m_strSiteURL);
    EXPECT_TRUE(doc.m_bIncludeVisibility);
    EXPECT_EQ(doc.m_nImageCounter, 0);
    EXPECT_EQ(doc.m_nLoadedFileVersion, CBriselDoc::CurrentFileVersion);
}

TEST(Document, NewProjectFillsTheSiteManagerAndShowsTheFirstPage)
{
    // Declared first and so destroyed last: the windows outlive the document that refers to them.
    CTestUi ui;
    CFrameworkDocument framework;
    CBriselDoc& doc = framework.Doc();
    ASSERT_TRUE(doc.OnNewDocument());

    wxTreeCtrl& tree = *ui.m_pTree;
    const wxTreeItemId root = tree.GetRootItem();
    ASSERT_TRUE(root.IsOk());
    EXPECT_EQ(tree.GetItemText(root), wxFileName(doc.GetFilename()).GetFullName());
    EXPECT_EQ(tree.GetItemImage(root), 0);
    EXPECT_TRUE(tree.IsExpanded(root));
    EXPECT_EQ(tree.GetSelection(), root);
    // Counts all levels, so the index page is the only item below the root.
    ASSERT_EQ(tree.GetChildrenCount(root, true), 1u);
    wxTreeItemIdValue cookie;
    const wxTreeItemId page = tree.GetFirstChild(root, cookie);
    EXPECT_EQ(tree.GetItemText(page), "index");
    EXPECT_EQ(tree.GetItemImage(page), 1);
    EXPECT_EQ(ui.GetPageItem(page), doc.m_arrPageItems[0]);
    // The root stands for the project file and has no page item; code that asks for one must
    // expect null.
    EXPECT_EQ(ui.GetPageItem(root), nullptr);

    EXPECT_EQ(ui.m_pSiteManagerDoc, &doc);
    EXPECT_EQ(ui.m_pObjectManagerDoc, &doc);
    EXPECT_EQ(ui.m_nInitialUpdates, 1);
}

TEST(Document, OffScreenDocumentMakesNoPageAndLeavesTheWindowsAlone)
{
    CTestUi ui;
    CFrameworkDocument framework;
    CBriselDoc& doc = framework.Doc();
    // Has to be set before OnNewDocument, which checks it when deciding whether to make the index
    // page.
    doc.m_bOffScreen = true;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.m_arrPageItems.empty());
    doc.InitSiteManager();
    // No page was made, so one is added by hand; adding an object and closing must then also leave
    // the windows alone.
    doc.Add(MakeNode(doc, nullptr, "index", 0), new CTestBox);
    EXPECT_TRUE(doc.OnCloseDocument());
    EXPECT_TRUE(ui.Untouched());
    EXPECT_FALSE(ui.m_pTree->GetRootItem().IsOk());
}

TEST(Document, NewProjectWithoutFrameworkOrWindows)
{
    // Previews and tools make documents outside the framework.
    CBriselDoc doc;
    // There is no template, manager or window here, and creating the index page must not depend on
    // them.
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    EXPECT_EQ(doc.m_arrPageItems[0]->m_strName, "index");
}

TEST(Document, ClosingEmptiesTheSiteAndTheManagersAndClearsTheModifiedFlag)
{
    CTestUi ui;
    CFrameworkDocument framework;
    CBriselDoc& doc = framework.Doc();
    ASSERT_TRUE(doc.OnNewDocument());
    // Sets the flag first, so that finding it cleared after closing proves something.
    doc.SetModified(doc.m_arrPageItems[0]);
    ASSERT_TRUE(doc.IsModified());

    // Called directly; wxDocument's Close would first ask whether to save the changes.
    EXPECT_TRUE(doc.OnCloseDocument());
    EXPECT_TRUE(doc.m_arrPageItems.empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(ui.m_pTree->GetCount(), 0u);
    EXPECT_EQ(ui.m_nEditEnds, 1);
    EXPECT_EQ(ui.m_nObjectManagerClears, 1);
}

TEST(Document, DeleteContentsEmptiesOnlyTheSiteTree)
{
    CBriselDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // Three settings are moved off their defaults, so a reset would show: without the style at
    // index 6 there are six left, not the seven of a new document.
    doc.m_arrStyles.RemoveAt(6);
    doc.AddCustomColor(*wxRED);
    doc.m_bGenerateSiteMap = true;

    EXPECT_TRUE(doc.DeleteContents());
    EXPECT_TRUE(doc.m_arrPageItems.empty());
    EXPECT_EQ(doc.m_arrStyles.GetCount(), 6u);
    EXPECT_EQ(doc.m_colCustom[0], *wxRED);
    EXPECT_TRUE(doc.m_bGenerateSiteMap);
}

TEST(Document, CustomColoursKeepSixteenMostRecentFirst)
{
    const wxColour fresh(1, 2, 3);
    struct Case
    {
        const char* what;
        wxColour added;
        // For (80, 80, 80), found at 5, entries 0 to 4 move to 1 to 5 and entries 6 to 15 stay. A
        // new colour moves everything and pushes the last one out.
        int movedFrom; // position of the colour before, -1 when it is new
    } cases[] = {
        {"colour already first", wxColour(0, 0, 0), 0},
        {"last colour", wxColour(240, 240, 240), 15},
        {"colour in the middle", wxColour(80, 80, 80), 5},
        {"new colour", fresh, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CBriselDoc doc;
        wxColour before[CBriselDoc::CustomColorCount];
        std::copy(doc.m_colCustom, doc.m_colCustom + CBriselDoc::CustomColorCount, before);
        doc.AddCustomColor(c.added);

        // The last index that takes over its left neighbour: 15 for a new colour, otherwise the
        // old position of the added one. At 0 the first loop is empty and nothing moves; at 15 the
        // second loop is empty.
        const int shifted = c.movedFrom < 0 ? CBriselDoc::CustomColorCount - 1 : c.movedFrom;
        EXPECT_EQ(doc.m_colCustom[0], c.added);
        for (int i = 1; i <= shifted; ++i)
            EXPECT_EQ(doc.m_colCustom[i], before[i - 1]) << i;
        for (int i = shifted + 1; i < CBriselDoc::CustomColorCount; ++i)
            EXPECT_EQ(doc.m_colCustom[i], before[i]) << i;
        // The custom colours are not a change of the project, so choosing one must not cause a
        // question on closing.
        EXPECT_FALSE(doc.IsModified());
    }

    CBriselDoc doc;
    // An invalid colour is ignored and does not take up an entry.
    doc.AddCustomColor(wxNullColour);
    for (int i = 0; i < CBriselDoc::CustomColorCount; ++i)
        EXPECT_EQ(doc.m_colCustom[i], wxColour(16 * i, 16 * i, 16 * i)) << i;

    wxColourData data;
    doc.AddCustomColor(fresh);
    doc.GetCustomColors(data);
    EXPECT_EQ(data.GetCustomColour(0), fresh);
    // After one new colour, entry 15 holds what was at 14, and 16 * 14 is 224.
    EXPECT_EQ(data.GetCustomColour(15), wxColour(224, 224, 224));
}

TEST(Document, FindStyleIgnoresLetterCase)
{
    CBriselDoc doc;
    CStyle* style = doc.FindStyle("heading 1");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->m_strName, "Heading 1");
    // Comparing addresses shows that the result points into the document's own array and is not a
    // copy, so changes through it reach the document.
    EXPECT_EQ(doc.FindStyle("CUSTOMSTYLE"), &doc.m_arrStyles[6]);
    EXPECT_EQ(doc.FindStyle("Heading 7"), nullptr);
    EXPECT_EQ(doc.FindStyle(""), nullptr);
}

TEST(Document, EveryChangeOfTheProjectMarksItModified)
{
    // Closing asks to save exactly when this flag is set.
    struct Command
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; all they need
        // comes in as arguments.
        void (*run)(CBriselDoc& doc, CBriselPageItem* index);
    } commands[] = {
        {"add a page", [](CBriselDoc& doc, CBriselPageItem*) { wxString name; doc.AddPage(name, -1); }},
        {"add a folder", [](CBriselDoc& doc, CBriselPageItem*) { wxString name; doc.AddFolder(name, 0); }},
        {"add an external file",
         [](CBriselDoc& doc, CBriselPageItem*) { wxString path = "/tmp/doc.pdf"; doc.AddFile(path, -1); }},
        {"delete a page", [](CBriselDoc& doc, CBriselPageItem*) { doc.DeletePage(0, nullptr, true); }},
        {"add an object", [](CBriselDoc& doc, CBriselPageItem* index) { doc.Add(index, new CTestBox); }},
        {"remove an object",
         [](CBriselDoc& doc, CBriselPageItem* index) {
             // The box added during the setup below. Remove only detaches the object from the
             // page, so the command has to delete it itself.
             CBriselObject* object = index->m_Page.m_arrObjects.front();
             doc.Remove(index, object);
             delete object;
         }},
        {"rename a theme",
         [](CBriselDoc& doc, CBriselPageItem*) { doc.ThemesUpdated(nullptr, "cupertino", "mytheme"); }},
        {"change a page", [](CBriselDoc& doc, CBriselPageItem* index) { doc.SetModified(index); }},
    };
    for (const Command& command : commands)
    {
        SCOPED_TRACE(command.what);
        CBriselDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        CBriselPageItem* index = doc.m_arrPageItems[0];
        // Gives the command that removes an object something to remove.
        doc.Add(index, new CTestBox);
        // The setup itself sets the flag. Without clearing it here, every command would pass
        // without doing anything.
        doc.Modify(false);
        index->m_Page.SetHtmlModified(false);

        command.run(doc, index);
        // Only the document is examined now, since the command that deletes a page may leave index
        // pointing to nothing.
        EXPECT_TRUE(doc.IsModified());
    }
}
