// The site search index script: its exact text, the pages it lists and the
// words it takes from each source, and a valid script whatever the titles
// and texts hold.
#include "common/TestHelpers.h"
#include "GeneratorTestHelpers.h"
#include "SiteFixture.h"
#include "SiteOperationsHelpers.h"

#include "objects/master/WebEmbeddedPage.h"
#include "objects/table/WebTable.h"
#include "objects/table/WebTableCell.h"
#include "objects/text/WebText.h"

#include <gtest/gtest.h>

using namespace gentest;
using namespace sitefixture;
using namespace siteops;

namespace
{
// Stands for everything the index holds before its first entry. SearchDatabase is left open here,
// so a script is complete only as kHead, any entries, then kTail. Two tests compare with plain
// equality beyond this, so spacing and CR LF line ends count too.
const wxString kHead = "// search index for Brisel\r\n"
                       "var database_length = 0;\r\n\r\n"
                       "function SearchPage(url, title, keywords, description)\r\n"
                       "{\r\n"
                       "   this.url = url;\r\n"
                       "   this.title = title;\r\n"
                       "   this.keywords = keywords;\r\n"
                       "   this.description = description;\r\n"
                       "   return this;\r\n"
                       "}\r\n\r\n"
                       "function SearchDatabase()\r\n"
                       "{\r\n"
                       "   database_length = 0;\r\n";
// Closes the SearchDatabase function that kHead opens; it follows the last entry, or kHead itself
// when the site has none.
const wxString kTail = "   return this;\r\n"
                       "}\r\n";

// Puts arguments into the line as they are, so the caller passes them quoted, escaped and
// separated by ", ". The postfix increment stores the first entry at index 0 and leaves
// database_length equal to the number of entries.
wxString Entry(const wxString& arguments)
{
    return "   this[database_length++] = new SearchPage(" + arguments + ");\r\n";
}

// Generates the index of doc and answers its text ("" when none).
wxString SearchIndex(CBriselDoc& doc, const testutil::CTempDir& dir)
{
    wxString folder = dir.Path();
    doc.GenerateSearchIndex(folder);
    const wxString path = Below(dir.Path(), "js/" + doc.m_strSearchIndexFile);
    // A missing file becomes an empty text. Comparisons for equality then fail by themselves, but
    // a check that something is absent would pass, so such a test has to rule out the empty text
    // first.
    if (!wxFileExists(path))
        return wxString();
    // Adds a script check to each test that reads its index through this helper. It is an EXPECT
    // because GoogleTest's ASSERT macros need a function returning void.
    EXPECT_TRUE(IsValidScript(path));
    return ReadText(path);
}

// A document with the index switched on and word source 0, which takes the words from the page's
// keywords. Tests that want the words of the page's texts change the source to 2 before
// generating.
struct CIndexSite
{
    CIndexSite()
    {
        m_doc.m_bGenerateSearchIndex = true;
        m_doc.m_nSearchIndexSource = 0;
    }
    CBriselDoc m_doc;
};

// A text object on item's page holding text.
void AddText(CBriselDoc& doc, CBriselPageItem* item, const wxString& text)
{
    CWebText* object = new CWebText(wxRect(0, 0, 200, 50));
    doc.Add(item, object);
    object->Initialize(text, nullptr);
}
} // namespace

TEST(SearchIndex, HomePageIsListedWithItsKeywordsAsWords)
{
    struct SCase
    {
        const char* name;
        bool absolute;
        const char* base;
        const char* address;
        // The document's own base URL expected after generating: absolute links leave it ending in
        // a slash, relative links leave it untouched.
        const char* baseKept;
    };
    // The second and third cases must end alike: a base without a slash gains one, and a base that
    // has one does not get another, so the address never reads ".com//index.html".
    const SCase cases[] = {
        {"relative", false, "https://www.example.com", "index.html", "https://www.example.com"},
        {"absolute", true, "https://www.example.com", "https://www.example.com/index.html",
         "https://www.example.com/"},
        {"absolute, base with slash", true, "https://www.example.com/", "https://www.example.com/index.html",
         "https://www.example.com/"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CIndexSite site;
        site.m_doc.m_bUseAbsoluteLinks = c.absolute;
        site.m_doc.m_strBaseURL = c.base;
        CBriselPageItem* index = AddPage(site.m_doc, nullptr, "index", 1);
        index->m_Page.m_strTitle = "Home";
        // Becomes "alpha beta go ": lower case, the comma and the digit dropped, the repeated beta
        // kept once, and a space after each word including the last.
        index->m_Page.m_strKeywords = "Alpha, beta beta 2go";
        // Unlike the keywords, the description keeps its case and repeated words. Each punctuation
        // mark turns into a space, which gives two spaces after "here" and one at the end.
        index->m_Page.m_strDescription = "Start here. Or there!";
        testutil::CTempDir dir;
        EXPECT_EQ(SearchIndex(site.m_doc, dir),
                  kHead + Entry("\"" + wxString(c.address) + "\", \"Home\", \"alpha beta go \", \"Start here  Or there \"") +
                      kTail);
        EXPECT_EQ(site.m_doc.m_strBaseURL, c.baseKept);
    }
}

TEST(SearchIndex, FoldersAndLeftOutPagesHaveNoEntryButWhatIsBelowThemHas)
{
    CIndexSite site;
    CBriselPageItem* folder = AddFolder(site.m_doc, nullptr, "info", 1);
    CBriselPageItem* about = AddPage(site.m_doc, folder, "about", 2);
    // Takes the page itself out of the index but not the page below it, which is why team still
    // needs its entry.
    about->m_Page.m_bNotInSearchIndex = true;
    AddPage(site.m_doc, about, "team", 3)->m_Page.m_strTitle = "Team";
    // Listed under its own name, prices.pdf, with no .html added, unlike the pages made by
    // AddPage.
    gentest::AddNode(site.m_doc, folder, "prices.pdf", 4, false, true)->m_Page.m_strTitle = "Prices";
    testutil::CTempDir dir;
    // The order is that of a walk that goes down first: team, below about, comes before prices,
    // the folder's next child. The address of team holds the folder's name but not that of the
    // page above it.
    EXPECT_EQ(SearchIndex(site.m_doc, dir), kHead + Entry("\"info/team.html\", \"Team\", \"\", \"\"") +
                                                Entry("\"info/prices.pdf\", \"Prices\", \"\", \"\"") + kTail);
}

TEST(SearchIndex, EmptySiteHasTheFunctionsAndNoEntry)
{
    CIndexSite site;
    // A name other than the usual one shows that the file is written under the document's setting,
    // since SearchIndex looks for exactly that name.
    site.m_doc.m_strSearchIndexFile = "find.js";
    testutil::CTempDir dir;
    EXPECT_EQ(SearchIndex(site.m_doc, dir), kHead + kTail);
}

TEST(SearchIndex, AnyTitleOrTextGivesAScriptThatHoldsItUnchanged)
{
    // Each title attacks a string literal in its own way: a quote ends it, a final backslash would
    // escape the closing quote, and line breaks cut it. U+2028 and U+2029 (E2 80 A8 and E2 80 A9)
    // counted as line breaks in older JavaScript.
    const wxString titles[] = {
        "Say \"hi\"",
        "back\\slash\\",
        "</script><script>alert(1)</script>",
        "line\r\nbreak",
        wxString::FromUTF8("separator\xE2\x80\xA8here \xE2\x80\xA9 and \xC3\xBC"),
        "it's",
    };
    CIndexSite site;
    int id = 1;
    for (const wxString& title : titles)
    {
        CBriselPageItem* page = AddPage(site.m_doc, nullptr, wxString::Format("page%d", id), id);
        page->m_Page.m_strTitle = title;
        // Keywords and description get the same text so that their literals are put to the test
        // too. Just the titles are compared exactly, because the other two are reduced to words or
        // lose punctuation.
        page->m_Page.m_strKeywords = title;
        page->m_Page.m_strDescription = title;
        ++id;
    }
    testutil::CTempDir dir;
    const wxString text = SearchIndex(site.m_doc, dir);
    // Without this stop, an index that was never written would pass the next check, as an empty
    // text contains no closing tag.
    ASSERT_FALSE(text.empty());
    EXPECT_FALSE(text.Contains("</script>"));

    // Run the script: every title comes back exactly.
    wxString expected = "[";
    for (const wxString& title : titles)
    {
        // The text starts as "[", so a length above 1 means a title is already in it and a comma
        // is due.
        expected += expected.length() > 1 ? ",\"" : "\"";
        for (wxUniChar c : title)
            expected += wxString::Format("\\u%04x", static_cast<unsigned>(c.GetValue()));
        expected += "\"";
    }
    expected += "]";
    const wxString check = dir.File("check.js");
    // The eval runs at the top level of a non-strict script, so the functions and database_length
    // become visible to the lines after it. SearchDatabase has to be constructed before the loop,
    // because that call fills the entries and sets the count. A difference prints the titles and
    // ends with exit code 1.
    WriteText(check, "const fs = require('fs');\n"
                     "eval(fs.readFileSync(process.argv[2], 'utf8'));\n"
                     "const db = new SearchDatabase();\n"
                     "const titles = [];\n"
                     "for (let i = 0; i < database_length; ++i) titles.push(db[i].title);\n"
                     "const expected = " + expected + ";\n"
                     "if (JSON.stringify(titles) !== JSON.stringify(expected)) {\n"
                     "  console.log(JSON.stringify(titles));\n"
                     "  process.exit(1);\n"
                     "}\n");
    wxString output;
    EXPECT_EQ(RunProgram({"node", check, Below(dir.Path(), "js/searchindex.js")}, output), 0) << output;
}

TEST(SearchIndex, PageContentWordsAreThoseOfThePageNotOfItsMaster)
{
    CMasterSite site;
    site.m_doc.m_bGenerateSearchIndex = true;
    site.m_doc.m_nSearchIndexSource = 1;
    // Keeps the master's own entry out of the index; otherwise "dragon" would rightly appear there
    // and the check below could not tell where it came from.
    site.m_pMaster->m_Page.m_bNotInSearchIndex = true;
    site.m_pHeader->m_strText = "Dragon";
    AddBox(site.m_doc, site.m_pPage, "Body", wxRect(0, 0, 100, 50))->m_strText = "Unicorn Unicorn";
    CBreakPoint phone;
    phone.m_nMaxWidth = 480;
    site.m_pPage->m_Page.m_arrBreakPoints.Add(phone);
    // Generating with a breakpoint selected must leave that selection as it was, which the last
    // check of the test confirms.
    site.m_pPage->m_Page.SelectBreakpoint(0);

    testutil::CTempDir dir;
    const wxString text = SearchIndex(site.m_doc, dir);
    EXPECT_TRUE(text.Contains(" unicorn ")) << text;
    // First and last position are the same when the word occurs once, though the box holds it
    // twice. Both would also be npos if it were missing, so the check before this one is needed.
    EXPECT_EQ(text.find("unicorn"), text.rfind("unicorn"));
    EXPECT_FALSE(text.Contains("dragon")) << text;
    EXPECT_EQ(site.m_pPage->m_Page.m_nCurrentBreakpoint, 0);
}

TEST(SearchIndex, TextOnlyFollowsEmbeddedPagesAndEndsWhenTheyEmbedEachOther)
{
    CIndexSite site;
    site.m_doc.m_nSearchIndexSource = 2;
    CBriselPageItem* first = AddPage(site.m_doc, nullptr, "first", 1);
    CBriselPageItem* second = AddPage(site.m_doc, nullptr, "second", 2);
    AddText(site.m_doc, first, "Kiwi\nfruit");
    CWebEmbeddedPage* embedsSecond = new CWebEmbeddedPage;
    // The address ends in the page id padded to five digits, so page00002 is the page added with
    // id 2.
    embedsSecond->m_strPage = "smartlink://page00002";
    site.m_doc.Add(first, embedsSecond);
    AddText(site.m_doc, second, "Mango");
    CWebEmbeddedPage* embedsFirst = new CWebEmbeddedPage;
    embedsFirst->m_strPage = "smartlink://page00001";
    site.m_doc.Add(second, embedsFirst);
    // Together with the embedding of first, this gives one circle through two pages and one of a
    // page with itself.
    CWebEmbeddedPage* embedsItself = new CWebEmbeddedPage;
    embedsItself->m_strPage = "smartlink://page00002";
    site.m_doc.Add(second, embedsItself);

    testutil::CTempDir dir;
    const wxString text = SearchIndex(site.m_doc, dir);
    // Own words come first, then those of the embedded page: "Kiwi\nfruit" gives kiwi and fruit,
    // second adds mango, and its embeddings of first and of itself add nothing more.
    EXPECT_TRUE(text.Contains(Entry("\"first.html\", \"first\", \"kiwi fruit mango \", \"\""))) << text;
    EXPECT_TRUE(text.Contains(Entry("\"second.html\", \"second\", \"mango kiwi fruit \", \"\""))) << text;
}

// A table gives the words of its cells, column by column and down each
// column, as each cell's text holds them (not as the published rows run).
TEST(SearchIndex, TextOnlyReadsEachTableCellColumnByColumn)
{
    CIndexSite site;
    site.m_doc.m_nSearchIndexSource = 2;
    CBriselPageItem* page = AddPage(site.m_doc, nullptr, "prices", 1);
    CWebTable* table = new CWebTable(wxRect(0, 0, 200, 100));
    site.m_doc.Add(page, table);
    table->m_nColumns = 2;
    table->m_nRows = 2;
    // The column and row counts must be set before this call, and GetCell is used only after it.
    table->AllocateTable();
    table->MarkVisible();
    // GetCell takes the column first and then the row, so Banana heads the second column. Reading
    // along the rows would give apple banana cherry damson instead.
    table->GetCell(0, 0)->SetInitialText("Apple", &site.m_doc, page);
    table->GetCell(1, 0)->SetInitialText("Banana", &site.m_doc, page);
    table->GetCell(0, 1)->SetInitialText("Cherry", &site.m_doc, page);
    table->GetCell(1, 1)->SetInitialText("Damson", &site.m_doc, page);
    // Added after the table, so its word is expected after those of the cells.
    AddText(site.m_doc, page, "Fig");

    testutil::CTempDir dir;
    const wxString text = SearchIndex(site.m_doc, dir);
    EXPECT_TRUE(text.Contains(Entry("\"prices.html\", \"prices\", \"apple cherry banana damson fig \", \"\"")))
        << text;
}

TEST(SearchIndex, NothingIsWrittenWithoutTheOptionOrUnderAFileNameOutsideTheSite)
{
    for (const char* name : {"searchindex.js", "../escape.js", "", "a/b.js"})
    {
        SCOPED_TRACE(name);
        CIndexSite site;
        // The option is off just for the usual file name; for the other three it is on, so that
        // the name alone must stop the writing.
        site.m_doc.m_bGenerateSearchIndex = wxString(name) != "searchindex.js";
        site.m_doc.m_strSearchIndexFile = name;
        AddPage(site.m_doc, nullptr, "index", 1);
        testutil::CTempDir dir;
        testutil::CLogCapture log;
        wxString folder = dir.Path();
        site.m_doc.GenerateSearchIndex(folder);
        EXPECT_FALSE(wxFileExists(wxFileName(wxFileName(dir.Path()).GetPath(), "escape.js").GetFullPath()));
        // Also covers the empty name, which must not fall back to the usual file name.
        EXPECT_FALSE(wxFileExists(Below(dir.Path(), "js/searchindex.js")));
        EXPECT_FALSE(wxFileExists(Below(dir.Path(), "js/a/b.js")));
    }
}
