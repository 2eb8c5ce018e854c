// The published table: its style-sheet rule, the table element with its
// cells, the cells' content, and a page holding tables as the Nu Html
// Checker and Chromium see it.
#include "TableTestHelpers.h"

#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "tests/objects/text/RichTextTestBuffers.h"

#include "html/HtmlGenerator.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

using namespace tabletest;

namespace
{
// Matches do not overlap: the search resumes behind the last hit, so "aa" is found twice in
// "aaaa". The part must not be empty, as the search would then find the same position for ever.
int Count(const wxString& text, const wxString& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + part.length()))
        ++count;
    return count;
}
} // namespace

TEST(TableHtml, StyleRuleOfTheTable)
{
    CTablePage page;
    CWebTable* table = page.AddTable(2, 2);
    table->m_strID = "Table1";
    EXPECT_TRUE(table->GetCSS().StartsWith("#Table1\r\n{\r\n   border: 2px #C0C0C0 solid;\r\n"
                                           "   background-color: transparent;\r\n"
                                           "   table-layout: fixed;\r\n   word-wrap: break-word;\r\n}\r\n"))
        << table->GetCSS();
    // With a named style the rule leaves border and background to the style.
    table->m_strStyle = "Boxed";
    // StartsWith puts table-layout directly behind the opening brace, so a border or background
    // line written ahead of it fails here.
    EXPECT_TRUE(table->GetCSS().StartsWith("#Table1\r\n{\r\n   table-layout: fixed;\r\n")) << table->GetCSS();
    const wxString html = table->GetHTMLCode(false);
    EXPECT_TRUE(html.Contains("cellspacing=\"1\" class=\"Boxed\" id=\"Table1\">")) << html;
}

TEST(TableHtml, TableElementWithSpansAndCellStyles)
{
    CTablePage page;
    CWebTable* table = page.AddTable(2, 2);
    table->m_strID = "Table1";
    // Border and padding are written straight to the fields, with no new layout, so the rectangle
    // keeps the 204 x 104 it got with the border of 2.
    table->m_nBorderWidth = 0;
    table->m_nCellPadding = 2;
    table->GetCell(0, 0)->m_nColSpan = 2;
    table->MarkVisible();
    // The sizes below are the cell's share less the padding on both sides: column 0 is 96 - 2 * 2
    // = 92 wide, the rows are 46 - 4 = 42 and 47 - 4 = 43 high. Neither the spanning cell nor the
    // cell of the last column carries a width, and the covered cell (1, 0) writes no td at all.
    const wxString td = "background-color:transparent;text-align:center;vertical-align:top;";
    const wxString expected =
        "<table style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:204px;height:104px;z-index:$Z_INDEX$;"
        "table-layout:fixed;\" cellpadding=\"2\" cellspacing=\"1\" id=\"Table1\">\r\n"
        "<tr>\r\n"
        "<td colspan=\"2\" style=\"" + td + "height:42px;\">\r\n&nbsp;</td>\r\n"
        "</tr>\r\n"
        "<tr>\r\n"
        "<td style=\"" + td + "width:92px;height:43px;\">\r\n&nbsp;</td>\r\n"
        "<td style=\"" + td + "height:43px;\">\r\n&nbsp;</td>\r\n"
        "</tr>\r\n"
        "</table>";
    // An exact comparison: the order of the attributes, the line ends and the unreplaced $LEFT$,
    // $TOP$ and $Z_INDEX$ marks all count.
    EXPECT_EQ(table->GetHTMLCode(false), expected);

    // A hidden table; cell borders under a table border only while asked for.
    table->m_bVisible = false;
    // With a border of 0 the cells above had none either; a table border of 3 brings the 1 pixel
    // cell borders back, each in the cell's own colour.
    table->m_nBorderWidth = 3;
    table->GetCell(0, 1)->m_colBorder = *wxRED;
    wxString html = table->GetHTMLCode(false);
    EXPECT_TRUE(html.Contains("z-index:$Z_INDEX$;visibility:hidden;table-layout:fixed;")) << html;
    EXPECT_TRUE(html.Contains("border:1px #FF0000 solid;")) << html;
    table->m_bCellBorders = false;
    EXPECT_FALSE(table->GetHTMLCode(false).Contains("border:1px")) << "the table keeps its own border only";
    EXPECT_TRUE(table->GetCSS().Contains("border: 3px"));
}

TEST(TableHtml, CellIdsFollowColumnAndRow)
{
    CTablePage page;
    CWebTable* table = page.AddTable(3, 3);
    table->m_strID = "T";
    // Called for its side effect, the text is dropped: building the markup gives the cells their
    // ids.
    table->GetHTMLCode(false);
    // The number is row * columns + column, here 2 * 3 + 1 = 7.
    EXPECT_EQ(table->GetCell(1, 2)->m_strID, "T_cell7");
    table->GetCell(1, 2)->m_strID = "other";
    testutil::CTempDir dir;
    wxString folder = dir.Path();
    // Copying the files numbers the cells as well, so an id changed in between is overwritten
    // without the markup being built again.
    EXPECT_TRUE(table->CopyObjectSpecificFiles(folder, true));
    EXPECT_EQ(table->GetCell(1, 2)->m_strID, "T_cell7");
    EXPECT_EQ(table->GetCell(0, 0)->m_strID, "T_cell0");
}

TEST(TableHtml, CellContent)
{
    // In a run of n spaces the first n - 1 become &nbsp; and the last stays a plain space where
    // the line can break: three spaces give two &nbsp; and one space.
    const struct
    {
        const char* text;
        const char* insideCell;
        int align;
        const char* contains;
    } cases[] = {
        {"", "", 1, "&nbsp;"},
        {"", "<i>X</i>", 1, "<i>X</i>"},
        {"a  b", "", 1, "a&nbsp; b"},
        {"a   b", "", 1, "a&nbsp;&nbsp; b"},
        {"a    b", "", 1, "a&nbsp;&nbsp;&nbsp; b"},
        {"words", "", 3, "<div align=\"justify\">"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        CTablePage page;
        CWebTable* table = page.AddTable(1, 1);
        CWebTableCell* cell = table->GetCell(0, 0);
        // The rows with no text leave the cell as AddTable made it, since setting an empty text
        // might not be the same as a blank cell.
        if (*c.text)
            cell->SetInitialText(c.text, &page.doc, page.item);
        cell->m_strInsideCell = c.insideCell;
        cell->m_nHorizontalAlign = c.align;
        const wxString html = cell->GetHTMLCode(false);
        EXPECT_TRUE(html.Contains(c.contains)) << html;
        if (*c.insideCell)
        {
            EXPECT_EQ(html, c.insideCell) << "an empty cell with inside-cell HTML publishes that alone";
        }
        // Markup keeps its spaces: the runs are replaced in the words only.
        EXPECT_FALSE(html.Contains("<&nbsp;") || html.Contains("=\"&nbsp;")) << html;
    }
}

TEST(TableHtml, CellCustomHtmlStandsOnceAroundItsCell)
{
    CTablePage page;
    CWebTable* table = page.AddTable(1, 1);
    CWebTableCell* cell = table->GetCell(0, 0);
    cell->SetInitialText("text", &page.doc, page.item);
    cell->m_strBeforeTag = "<!--before-->";
    cell->m_strAfterTag = "<!--after-->";
    cell->m_strInsideTag = "data-x=\"1\"";
    const wxString html = table->GetHTMLCode(false);
    // Exactly one: the table and the cell both build markup, and a piece written by both would
    // show up twice.
    EXPECT_EQ(Count(html, "<!--before-->"), 1) << html;
    EXPECT_EQ(Count(html, "<!--after-->"), 1) << html;
    EXPECT_LT(html.find("<!--before-->"), html.find("<td"));
    // The custom attribute follows the style attribute, inside the opening tag.
    EXPECT_TRUE(html.Contains("px;\" data-x=\"1\">")) << html;
    // The dialog's form leaves every custom piece out.
    const wxString dialog = table->GetHTMLCode(true);
    EXPECT_FALSE(dialog.Contains("<!--before-->") || dialog.Contains("data-x")) << dialog;
    // Asked for the dialog's form, a cell writes its own td with align and valign attributes;
    // asked with false it returns its content alone, as the blank cell's bare &nbsp; shows.
    EXPECT_TRUE(cell->GetHTMLCode(true).StartsWith("<td align=\"center\" valign=\"top\"><div")) << cell->GetHTMLCode(true);
}

TEST(TableSite, PublishedTablePassesTheCheckerAndStandsAtItsPlace)
{
    CTablePage page;
    page.item->m_Page.m_nDocType = 3;
    CWebTable* table = page.AddTable(3, 3, wxRect(40, 60, 300, 120));
    table->GetCell(0, 0)->SetInitialText("Name", &page.doc, page.item);
    // The double spaces send an &nbsp; run through the checker too, next to a column span, a
    // filled cell and a second table without a border.
    table->GetCell(1, 0)->SetInitialText("Price  in  euro", &page.doc, page.item);
    table->GetCell(0, 1)->m_nColSpan = 2;
    table->GetCell(2, 2)->m_nFillType = FillSolid;
    table->GetCell(2, 2)->m_colFill = wxColour(200, 230, 255);
    table->MarkVisible();
    CWebTable* plain = page.AddTable(2, 1, wxRect(40, 300, 200, 40));
    plain->m_nBorderWidth = 0;
    testutil::CTempDir dir;
    const wxString folder = dir.File("site");
    page.doc.GeneratePage(nullptr, page.item, true, 0, folder, false);
    const wxString file = wxFileName(folder, "index.html").GetFullPath();
    ASSERT_TRUE(wxFileName::FileExists(file));

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder, {"index.html"});
    // Checked before the messages are read: a checker that did not run has none to report, and the
    // loop below would pass on an empty list.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    for (const sitecheck::CHtmlMessage& message : validation.m_arrMessages)
        ADD_FAILURE() << message.m_nLine << ": " << message.m_strText;

    // The browser is told which element ids to measure; the boxes below are looked up under the
    // same ids.
    const sitecheck::CBrowserCheck check =
        sitecheck::CheckInBrowser(folder, {{"index.html", {table->m_strID, plain->m_strID}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    ASSERT_EQ(check.m_arrPages.size(), 1u);
    const sitecheck::CPageReport& report = check.m_arrPages.front();
    EXPECT_TRUE(sitecheck::PageIsClean(report));
    // An ASSERT, because at() throws for an id that has no box.
    ASSERT_TRUE(report.HasBox(table->m_strID));
    const sitecheck::CElementBox box = report.m_mapBoxes.at(table->m_strID);
    EXPECT_NEAR(box.m_dLeft, 40, 1);
    EXPECT_NEAR(box.m_dTop, 60, 1);
    // Compared with m_rect and not with the 300 asked for, since the layout can enlarge a
    // rectangle, as it turns 200 x 100 into 204 x 104 for a new table of two by two.
    EXPECT_NEAR(box.m_dWidth, table->m_rect.width, 1);
    EXPECT_NEAR(box.m_dHeight, table->m_rect.height, 1);
    ASSERT_TRUE(report.HasBox(plain->m_strID));
    EXPECT_NEAR(report.m_mapBoxes.at(plain->m_strID).m_dTop, 300, 1);
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("visible-text.js", {file}, lines, error)) << error;
    EXPECT_TRUE(wxJoin(lines, '\n').Contains("Name")) << wxJoin(lines, '\n');
}

// A link style that only links inside table cells use reaches the page's
// style sheet, whether the cell's text or the cell's own HTML carries it.
TEST(TableHtml, LinkStylesUsedOnlyInCellsReachThePagesStyleSheet)
{
    using namespace richtexttest;
    CTablePage page;
    // The list is emptied first so that the three styles added below are the whole of it.
    page.doc.m_arrHyperLinkStyles.DoEmpty();
    for (const char* name : {"unused", "inside", "cellnav"})
    {
        CHyperLinkStyle style;
        style.m_strName = name;
        style.m_clrText[CHyperLinkStyle::StateLink] = wxColour(1, 2, 3);
        page.doc.m_arrHyperLinkStyles.Add(style);
    }
    CWebTable* table = page.AddTable(2, 2);
    table->m_strID = "Table1";
    // One style is named by a link in the rich text of cell (1, 1), the other by a class attribute
    // in the custom HTML of cell (0, 1); "unused" is named by neither.
    CBufferBuilder(table->GetCell(1, 1)->GetBuffer())
        .Paragraph({{"see ", Font()}, {"this", Font() + Link(CRichTextLink("a.html", "", "", "cellnav"))}});
    table->GetCell(0, 1)->m_strInsideCell = "<a href=\"b.html\" class=\"inside\">b</a>";

    wxArrayString classes;
    page.item->m_Page.GetStyleClasses(classes);
    // Both the names and their order are compared.
    EXPECT_EQ(std::vector<wxString>(classes.begin(), classes.end()), (std::vector<wxString>{"inside", "cellnav"}));

    testutil::CTempDir dir;
    page.doc.GeneratePage(nullptr, page.item, false, 0, dir.Path(), false);
    const std::vector<unsigned char> bytes = testutil::FileBytes(dir.File("index.html"));
    const wxString html = wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // wxColour(1, 2, 3) is written as two hex digits for each part, hence #010203.
    EXPECT_TRUE(html.Contains("a.cellnav:link\r\n{\r\n   color: #010203;")) << html;
    EXPECT_TRUE(html.Contains("a.inside:link\r\n{")) << html;
    EXPECT_FALSE(html.Contains("a.unused")) << html;
}
