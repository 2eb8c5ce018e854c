// The table's rows in the property inspector: which rows show for a
// background mode, the cell categories that follow the current cell, and a
// changed row reaching the table or every selected cell.
#include "TableTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/propgrid/manager.h>

using namespace tabletest;

namespace
{
// Runs the table's inspector rows against a real property grid, with no main window around it.
// Each test gets a new frame, grid page and 2 x 2 table from SetUp, and fills the page with
// Populate before it looks up a row. Change then plays the part of the inspector: it writes a
// value into a row and passes that row to the table, after which the tests read the fields of the
// table and its cells, or which rows are hidden.
class TableRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "rows", wxDefaultPosition, wxSize(400, 900));
        m_manager = new wxPropertyGridManager(m_frame, wxID_ANY, wxDefaultPosition, wxSize(400, 900),
                                              wxPG_SPLITTER_AUTO_CENTER | wxPG_DESCRIPTION);
        m_page = m_manager->AddPage("Properties");
        m_table = m_site.AddTable(2, 2);
    }
    // The manager is a child of the frame and goes with it, so only the frame is destroyed here.
    void TearDown() override { m_frame->Destroy(); }

    void Populate()
    {
        m_page->Clear();
        m_table->PopulatePropertyGrid(m_page);
    }
    wxPGProperty* Row(const char* name) { return m_page->GetPropertyByName(name); }
    bool Shown(const char* name)
    {
        wxPGProperty* row = Row(name);
        // A name with no row on the page counts as not shown, the same as a hidden row.
        return row && !row->HasFlag(wxPG_PROP_HIDDEN);
    }
    // Changes a row as the inspector does and hands it to the table.
    void Change(const char* name, const wxVariant& value)
    {
        wxPGProperty* row = Row(name);
        // A fatal assertion leaves only this helper; the calling test runs on after it.
        ASSERT_NE(row, nullptr) << name;
        // Setting a value from code sends no change event, so the table has to be handed the row
        // explicitly.
        row->SetValue(value);
        m_table->ApplyValue(row);
    }

    CTablePage m_site;
    CWebTable* m_table = nullptr;
    wxFrame* m_frame = nullptr;
    wxPropertyGridManager* m_manager = nullptr;
    wxPropertyGridPage* m_page = nullptr;
};
} // namespace

TEST_F(TableRows, BackgroundRowsFollowTheMode)
{
    Populate();
    EXPECT_TRUE(Shown("table.BackgroundMode"));
    EXPECT_FALSE(Shown("table.BackgroundColor")) << "a new table is transparent";
    EXPECT_FALSE(Shown("table.BackgroundImage"));
    Change("table.BackgroundMode", wxVariant(1L));
    EXPECT_EQ(m_table->m_nFillType, FillImage);
    for (const char* row : {"table.BackgroundImage", "table.BackgroundSize", "table.HorizontalAlignment",
                            "table.Repeat", "table.VerticalAlignment"})
        EXPECT_TRUE(Shown(row)) << row;
    // Put straight into the field, so that the mode change below has an image to drop.
    m_table->m_strBackgroundImage = "/tmp/x.png";
    Change("table.BackgroundMode", wxVariant(3L));
    EXPECT_TRUE(m_table->m_strBackgroundImage.empty()) << "leaving the image mode drops the table's image";
    EXPECT_TRUE(Shown("table.BackgroundColor") && Shown("table.GradientColor") && Shown("table.GradientStyle"));
    EXPECT_FALSE(Shown("table.BackgroundImage"));
}

TEST_F(TableRows, BorderWidthAndSpacingResizeTheTable)
{
    Populate();
    Change("table.BorderWidth", wxVariant(6L));
    EXPECT_EQ(m_table->m_nBorderWidth, 6);
    wxSize minimum;
    m_table->GetMinSize(minimum);
    EXPECT_EQ(m_table->m_rect.GetSize(), minimum);
    Change("table.CellSpacing", wxVariant(5L));
    // Read again because the minimum taken after the border change was for the old spacing.
    m_table->GetMinSize(minimum);
    EXPECT_EQ(m_table->m_nCellSpacing, 5);
    EXPECT_EQ(m_table->m_rect.GetSize(), minimum);
    Change("table.CellPadding", wxVariant(4L));
    EXPECT_EQ(m_table->m_nCellPadding, 4);
    // No cell is selected here, yet the table's padding reaches its last cell.
    EXPECT_EQ(m_table->GetCell(1, 1)->m_nPaddingLeft, 4);
}

TEST_F(TableRows, CellRowsFollowTheCurrentCellAndChangeTheSelectedOnes)
{
    Populate();
    EXPECT_FALSE(Shown("tableCell.Background")) << "no current cell, no cell rows";
    EXPECT_FALSE(Shown("tableCell.Alignment"));

    m_table->GetCell(1, 0)->m_nFillType = FillSolid;
    m_table->GetCell(1, 0)->m_colFill = *wxRED;
    m_table->SelectCell(0, 0, false);
    // The true keeps cell (0, 0) selected while (1, 0) becomes current. Only (1, 0) is solid red,
    // so the rows checked below show which of the two they follow.
    m_table->SelectCell(1, 0, true);
    m_table->PropertyGridUpdateCellProperties(m_page->GetGrid());
    EXPECT_TRUE(Shown("tableCell.Background"));
    EXPECT_TRUE(Shown("tableCell.BackgroundColor")) << "the current cell's mode decides";
    EXPECT_EQ(Row("tableCell.BackgroundMode")->GetValue().GetLong(), FillSolid);

    // A change reaches every selected visible cell, and only the changed field.
    Change("tableCell.BackgroundMode", wxVariant(3L));
    EXPECT_EQ(m_table->GetCell(0, 0)->m_nFillType, FillGradient);
    EXPECT_EQ(m_table->GetCell(1, 0)->m_nFillType, FillGradient);
    // The red set earlier survives, which shows that only the mode was written.
    EXPECT_EQ(m_table->GetCell(1, 0)->m_colFill, *wxRED);
    EXPECT_EQ(m_table->GetCell(0, 1)->m_nFillType, FillTransparent) << "not selected";

    // Cell alignment re-aligns the paragraphs already typed.
    m_table->GetCell(0, 0)->SetInitialText("left", &m_site.doc, m_site.item);
    Change("tableCell.TextAlignment", wxVariant(2L));
    EXPECT_EQ(m_table->GetCell(0, 0)->m_nHorizontalAlign, 2);
    wxRichTextAttr attr;
    // Position 1 lies inside the word "left", so this reads the style of text that was there
    // before the change.
    m_table->GetCell(0, 0)->GetBuffer().GetStyle(1, attr);
    EXPECT_EQ(attr.GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);
    // The image position row of the cell background moves the picture only.
    Change("tableCell.HorizontalAlignment", wxVariant(2L));
    EXPECT_EQ(m_table->GetCell(0, 0)->m_nImageHorizontalPos, 2);
    EXPECT_EQ(m_table->GetCell(0, 0)->m_nHorizontalAlign, 2);
    EXPECT_EQ(m_table->m_nImageHorizontalPos, 0) << "the table's own row is another";

    // A covered cell stays as it was.
    m_table->GetCell(0, 1)->m_nColSpan = 2;
    m_table->MarkVisible();
    // Column span 2 on (0, 1) covers (1, 1). Marking the covered entry selected by hand leaves its
    // visibility as the one thing that can keep the change out.
    m_table->m_pCells[1][1].bSelected = true;
    Change("tableCell.BorderStyle", wxVariant(2L));
    EXPECT_EQ(m_table->GetCell(1, 1)->m_nBorderStyle, 0);
    // Cell (1, 0) is still selected from the start of the test and visible, so it takes the new
    // style.
    EXPECT_EQ(m_table->GetCell(1, 0)->m_nBorderStyle, 2);
}
