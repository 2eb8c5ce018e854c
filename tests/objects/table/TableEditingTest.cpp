// Editing a table in place: its handles, dragging the lines between columns
// and rows, a cell growing while its text is edited, exact widths, and the
// custom HTML of one cell or of every cell at once.
#include "TableTestHelpers.h"

#include "model/BriselUi.h"
#include "model/HtmlPreview.h"

#include <gtest/gtest.h>

using namespace tabletest;

namespace
{
// The window layer's "Object HTML" dialog, answered by the test.
class CHtmlDialogUi : public CBriselUi
{
public:
    CHtmlDialogUi() { CBriselUi::Install(this); }
    ~CHtmlDialogUi() override { CBriselUi::Install(nullptr); }
    CHtmlDialogUi(const CHtmlDialogUi&) = delete;
    CHtmlDialogUi& operator=(const CHtmlDialogUi&) = delete;

    bool EditObjectHtml(CHtmlPreview::SObjectHtml& html) override
    {
        ++m_nShown;
        m_shown = html;
        if (!m_bOk)
            return false;
        html.m_strBeforeTag = "<!--b-->";
        html.m_strInsideTag = "title=\"t\"";
        html.m_strAfterTag = "<!--a-->";
        html.m_strInsideAnchorOrCell = "<em>cell</em>";
        return true;
    }

    bool m_bOk = true;
    int m_nShown = 0;
    CHtmlPreview::SObjectHtml m_shown;
};
} // namespace

TEST(TableEditing, HandlesOfLinesAndStrips)
{
    CTablePage page;
    CWebTable* table = page.AddTable(2, 2);
    // Border 2, spacing 1, top at 100: the row strip's bands start at 101
    // (row 0, 46 high) and at 150 (row 1); the corner is the resize handle.
    EXPECT_EQ(table->HitTest(wxPoint(101, 101), nullptr, true), 1);
    EXPECT_EQ(table->HitTest(wxPoint(101, 130), nullptr, true), CWebTable::HandleRowStrip);
    EXPECT_EQ(table->m_nHitRow, 0);
    EXPECT_EQ(table->HitTest(wxPoint(101, 160), nullptr, true), CWebTable::HandleRowStrip);
    EXPECT_EQ(table->m_nHitRow, 1);
    EXPECT_EQ(table->HitTest(wxPoint(150, 101), nullptr, true), CWebTable::HandleColumnStrip);
    EXPECT_EQ(table->m_nHitColumn, 0);
    // The gap between the columns: x = 102 + 1 + 96 + 1 + 2.
    const int line = 102 + 1 + static_cast<int>(table->GetColumnWidth(0)) + 1 + 2;
    EXPECT_EQ(table->HitTest(wxPoint(line - 1, 130), nullptr, true), CWebTable::HandleColumnLine);
    EXPECT_EQ(table->m_nHitColumn, 1);
    // No column line beside a covered cell.
    table->GetCell(0, 1)->m_nColSpan = 2;
    table->MarkVisible();
    const int secondRow = 103 + static_cast<int>(table->GetRowHeight(0)) + 3 + 10;
    EXPECT_NE(table->HitTest(wxPoint(line - 1, secondRow), nullptr, true), CWebTable::HandleColumnLine);
    EXPECT_EQ(table->HitTest(wxPoint(50, 50), nullptr, true), 0);
}

TEST(TableEditing, DraggingAColumnLineStopsAtTheMinimumWidth)
{
    for (int padding : {0, 5})
    {
        SCOPED_TRACE(padding);
        CTablePage page;
        CWebTable* table = page.AddTable(3, 1);
        table->AdjustCellPadding(nullptr, padding);
        table->m_nHitColumn = 1;
        table->MoveHandleTo(CWebTable::HandleColumnLine, wxPoint(0, 0), nullptr);
        EXPECT_EQ(table->GetColumnWidth(0), padding == 0 ? 3 : 100);
        wxSize minimum;
        table->GetMinSize(minimum);
        EXPECT_EQ(table->m_rect.GetSize(), minimum);
        // Dragged right, the column follows the pointer.
        const double before = table->GetColumnWidth(0);
        const int x = table->m_rect.x + 2 + 1 + static_cast<int>(before) + 2 + 1;
        table->m_nHitColumn = 1;
        table->MoveHandleTo(CWebTable::HandleColumnLine, wxPoint(x + 40, 0), nullptr);
        EXPECT_EQ(table->GetColumnWidth(0), before + 40);
    }
}

TEST(TableEditing, ExactWidthOfTheLastColumnWidensOnlyIt)
{
    CTablePage page;
    CWebTable* table = page.AddTable(3, 2);
    const std::vector<double> before = Widths(*table);
    const int width = table->m_rect.width;
    table->SetColumnWidth(2, 120);
    EXPECT_EQ(Widths(*table), (std::vector<double>{before[0], before[1], 120}));
    EXPECT_EQ(table->m_rect.width, width + 120 - static_cast<int>(before[2]));
    table->SetColumnWidth(0, 50);
    EXPECT_EQ(table->GetColumnWidth(0), 50);
    table->SetRowHeight(0, 70);
    EXPECT_EQ(table->GetRowHeight(0), 70);
}

TEST(TableEditing, CellGrowingWhileEditedMakesItsRowTaller)
{
    CTablePage page;
    CWebTable* table = page.AddTable(2, 2);
    CWebTableCell* cell = table->GetCell(1, 0);
    const double row = table->GetRowHeight(0);
    const int height = table->m_rect.height;
    cell->m_bEditing = true;
    wxRect grown = cell->m_rect;
    grown.height = static_cast<int>(row) + 30;
    cell->MoveTo(grown, nullptr);
    cell->m_bEditing = false;
    EXPECT_EQ(table->GetRowHeight(0), row + 32);
    EXPECT_EQ(table->GetCell(0, 0)->m_dHeight, row + 32) << "the whole row";
    EXPECT_EQ(table->m_rect.height, height + 32);
    EXPECT_DOUBLE_EQ(cell->GetTableCellHeight(), row + 32);
}

TEST(TableEditing, CellHtmlOfTheCurrentCellOrOfAll)
{
    CHtmlDialogUi ui;
    CTablePage page;
    CWebTable* table = page.AddTable(2, 2);
    table->m_pView = reinterpret_cast<CBriselView*>(&ui);
    table->GetCell(1, 1)->m_strBeforeTag = "<!--own-->";

    // The current cell alone, in the dialog's cell mode.
    table->SelectCell(0, 1, false);
    ASSERT_TRUE(table->OnEditCellHTML());
    EXPECT_EQ(ui.m_shown.m_nMode, CHtmlPreview::ModeCell);
    EXPECT_TRUE(ui.m_shown.m_strObjectHtml.StartsWith("<td")) << ui.m_shown.m_strObjectHtml;
    EXPECT_EQ(table->GetCell(0, 1)->m_strInsideCell, "<em>cell</em>");
    EXPECT_EQ(table->GetCell(0, 0)->m_strInsideCell, "");

    // Cancelled without a current cell: no cell changes.
    table->m_nCurColumn = table->m_nCurRow = -1;
    ui.m_bOk = false;
    EXPECT_FALSE(table->OnEditCellHTML());
    EXPECT_EQ(table->GetCell(1, 1)->m_strBeforeTag, "<!--own-->");

    // Confirmed without a current cell: every cell takes the four texts.
    ui.m_bOk = true;
    ASSERT_TRUE(table->OnEditCellHTML());
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
        {
            CWebTableCell* cell = table->GetCell(i, j);
            EXPECT_EQ(cell->m_strBeforeTag, "<!--b-->");
            EXPECT_EQ(cell->m_strInsideTag, "title=\"t\"");
            EXPECT_EQ(cell->m_strAfterTag, "<!--a-->");
            EXPECT_EQ(cell->m_strInsideCell, "<em>cell</em>");
        }
    const wxString html = table->GetHTMLCode(false);
    EXPECT_TRUE(html.Contains("<!--b--><td")) << html;
    EXPECT_TRUE(html.Contains(" title=\"t\">\r\n<em>cell</em>")) << html;
}
