// The table's model: a new table, its layout numbers, its record read back
// byte for byte, older records, damaged and hostile records, spans, and the
// row, column, merge and split commands on the grid.
#include "TableTestHelpers.h"

#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"

#include <gtest/gtest.h>

using namespace tabletest;

TEST(TableModel, NewTableIsTwoByTwoAtItsMinimumSize)
{
    CTablePage page;
    // Built by hand and not through AddTable, so that Initialize is seen to supply the defaults
    // checked below.
    auto* table = new CWebTable(wxRect(100, 100, 200, 100));
    page.doc.Add(page.item, table);
    ASSERT_TRUE(table->Initialize());
    EXPECT_EQ(table->m_nColumns, 2);
    EXPECT_EQ(table->m_nRows, 2);
    EXPECT_EQ(table->m_nCellPadding, 0);
    EXPECT_EQ(table->m_nCellSpacing, 1);
    EXPECT_EQ(table->m_nBorderWidth, 2);
    EXPECT_EQ(table->m_colBorder, wxColour(192, 192, 192));
    EXPECT_EQ(table->m_nFillType, FillTransparent);
    EXPECT_FALSE(table->IsResponsive());
    // One character stands for each cell and a slash ends a row: a dot is a plain cell, a digit
    // the first cell of a column span with its stored value, a dash a covered cell.
    EXPECT_EQ(Shape(*table), "../../");
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
        {
            CWebTableCell* cell = table->GetCell(i, j);
            EXPECT_EQ(cell->m_strPlaceholder, CWebTableCell::Placeholder);
            EXPECT_EQ(cell->m_pTable, table);
            EXPECT_EQ(cell->m_nHorizontalAlign, 1);
            EXPECT_EQ(cell->m_nFillType, FillTransparent);
        }
    // Columns 96 and 97, rows 46 and 47 of the drawn 200 x 100; with the
    // room the cell borders take the table is 204 x 104 wide at once.
    EXPECT_EQ(Widths(*table), (std::vector<double>{96, 97}));
    // The drawn 200 is used up by two borders of 2, three spacings of 1 and the columns, 4 + 3 +
    // 193; the height likewise by 4 + 3 + 93. The cell borders then add 2 for each column and each
    // row, which gives 204 x 104.
    EXPECT_EQ(Heights(*table), (std::vector<double>{46, 47}));
    EXPECT_EQ(table->m_rect, wxRect(100, 100, 204, 104));
    // The cells are not entries of the page's object list.
    EXPECT_EQ(page.item->m_Page.m_arrObjects.size(), 1u);
}

TEST(TableModel, ResizeScalesColumnsAndKeepsTheMinimum)
{
    CTablePage page;
    CWebTable* table = page.AddTable(2, 2);
    // The hook is static and so shared by all tables; it is fixed here so that the keyboard's real
    // state cannot decide the result, and it is put back to false after the Cmd part.
    CWebTable::s_isCmdDown = [] { return false; };
    table->AdjustSize(nullptr);
    // Asking for the layout again must not let the table grow a second time.
    ASSERT_EQ(table->m_rect, wxRect(100, 100, 204, 104));

    // 100 pixels wider: each column grows in proportion to its width.
    table->MoveTo(wxRect(100, 100, 304, 104), nullptr);
    const std::vector<double> wider = Widths(*table);
    // The columns share 96 + 97 + 100 = 293, about 145.7 and 147.3 wide; the tolerance of 2 leaves
    // room for rounding.
    EXPECT_NEAR(wider[0] + wider[1], 96 + 97 + 100, 2);
    EXPECT_NEAR(wider[0] / wider[1], 96.0 / 97.0, 0.02);
    EXPECT_EQ(table->m_rect.width, 304);

    // Dragging the left edge inward past the minimum stops there, the right
    // edge staying in place.
    wxSize minimum;
    table->GetMinSize(minimum);
    // The new rectangle ends where the old one did: 390 + 14 - 1 = 403 is also 100 + 304 - 1. A
    // table that stops at its minimum must therefore move its left edge back, not push the right
    // one out.
    table->MoveTo(wxRect(390, 100, 14, 104), nullptr);
    EXPECT_GE(Widths(*table)[0], 3);
    table->GetMinSize(minimum);
    EXPECT_EQ(table->m_rect.width, minimum.x);
    EXPECT_EQ(table->m_rect.GetRight(), 100 + 304 - 1);

    // With Cmd held only the last column changes.
    const std::vector<double> before = Widths(*table);
    CWebTable::s_isCmdDown = [] { return true; };
    // The 50 extra pixels go to column 1 whole, so column 0 is compared for equality and not with
    // a tolerance.
    table->MoveTo(wxRect(table->m_rect.x, 100, table->m_rect.width + 50, 104), nullptr);
    CWebTable::s_isCmdDown = [] { return false; };
    EXPECT_EQ(Widths(*table)[0], before[0]);
    EXPECT_EQ(Widths(*table)[1], before[1] + 50);
}

TEST(TableModel, TinyRectangleStillGivesEveryColumnSomeRoom)
{
    CTablePage page;
    // Borders and spacings alone need 2 * 2 + 6 * 1 = 10 pixels, more than the 4 given, so nothing
    // is left to share out and the minimum of 3 has to step in.
    CWebTable* table = page.AddTable(5, 5, wxRect(10, 10, 4, 4));
    for (double width : Widths(*table))
        EXPECT_GE(width, 3);
    for (double height : Heights(*table))
        EXPECT_GE(height, 3);
    // A resize of a table narrower than its own cells divides by nothing.
    table->MoveTo(wxRect(10, 10, 300, 300), nullptr);
    // A division by zero would show here: NaN fails both comparisons, and infinity fails the upper
    // one.
    for (double width : Widths(*table))
        EXPECT_TRUE(width >= 3 && width < 1000) << width;
}

namespace
{
// A 3 x 2 table with most of its settings away from the defaults and text in a cell.
CWebTable* RichTable(CTablePage& page)
{
    CWebTable* table = page.AddTable(3, 2);
    table->m_nCellPadding = 2;
    table->m_nCellSpacing = 3;
    table->m_nBorderWidth = 1;
    table->m_colBorder = *wxRED;
    table->m_bCellBorders = false;
    table->m_colFill2 = wxColour(1, 2, 3);
    table->m_strGradientName = "Sunset";
    table->m_nGradientStyle = 5;
    table->m_nImageRepeat = 2;
    CWebTableCell* cell = table->GetCell(0, 1);
    // The span starts in column 0 of row 1 and covers cell (1, 1), which gives the shape
    // ".../2-./" that the record tests compare with.
    cell->m_nColSpan = 2;
    cell->m_strInsideCell = "<b>x</b>";
    cell->m_colBorder = *wxBLUE;
    cell->SetInitialText("Hello table", &page.doc, page.item);
    // The span was written straight to its field, so the cells' visible state is brought up to
    // date before the table is handed out.
    table->MarkVisible();
    return table;
}
} // namespace

TEST(TableRecord, ReadBackWritesTheSameBytes)
{
    CTablePage page;
    CWebTable* table = RichTable(page);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(*table);

    CWebTable loaded;
    // Document and page item are set before the record is read, because the cells made while
    // reading take them from the table.
    loaded.m_pDoc = &page.doc;
    loaded.m_pPageItem = page.item;
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    EXPECT_EQ(loaded.m_nColumns, 3);
    EXPECT_EQ(loaded.m_nRows, 2);
    EXPECT_EQ(loaded.m_nCellPadding, 2);
    EXPECT_EQ(loaded.m_nCellSpacing, 3);
    EXPECT_FALSE(loaded.m_bCellBorders);
    EXPECT_EQ(loaded.m_strGradientName, "Sunset");
    EXPECT_EQ(Shape(loaded), ".../2-./");
    CWebTableCell* cell = loaded.GetCell(0, 1);
    EXPECT_EQ(cell->GetText(), "Hello table");
    EXPECT_EQ(cell->m_strInsideCell, "<b>x</b>");
    EXPECT_EQ(cell->m_colBorder, *wxBLUE);
    // The back pointer must lead to the table that was read, not to the one that was stored.
    EXPECT_EQ(cell->m_pTable, &loaded);
    EXPECT_EQ(cell->m_pPageItem, page.item);
    EXPECT_EQ(cell->m_strPlaceholder, CWebTableCell::Placeholder);
    // Storing again compares the whole record, including the fields that have no check of their
    // own above.
    EXPECT_TRUE(testutil::StoreRecord(loaded) == bytes) << "the record read back is written unchanged";

    // A copy keeps text, sizes, spans and the cell-border flag.
    std::unique_ptr<CBriselObject> copy(table->Clone(nullptr, nullptr));
    auto* cloned = static_cast<CWebTable*>(copy.get());
    EXPECT_EQ(cloned->GetCell(0, 1)->GetText(), "Hello table");
    EXPECT_EQ(Shape(*cloned), ".../2-./");
    EXPECT_EQ(Widths(*cloned), Widths(*table));
    EXPECT_FALSE(cloned->m_bCellBorders);
    // The copy's cells must point to the copy; a pointer left on the source would dangle once that
    // table is deleted.
    EXPECT_EQ(cloned->GetCell(2, 0)->m_pTable, cloned);
}

namespace
{
// The common part of an object record (no events, transitions or
// animations) as a project of the given version holds it.
void WriteBaseAsVersion(wxSerialize& ar, CBriselObject& o, int version)
{
    // The record has no field names, so the order of these lines is the format: a line moved or
    // left out shifts what is read after it.
    ar << o.m_nObjectID << o.m_nContainerID << o.m_nGroupID;
    ar << o.m_rect.x << o.m_rect.y << o.m_rect.width << o.m_rect.height;
    SerializeColor(ar, o.m_colFill);
    ar << o.m_bTransparent << o.m_nHorizontalAlign << o.m_nVerticalAlign;
    ar << o.m_strAfterTag << o.m_strInsideTag << o.m_strBeforeTag;
    ar << o.m_bLocked << o.m_strID << o.m_bVisible << o.m_nAngle;
    ar << 0;
    ar << o.m_bAssetsModified << o.m_bFilesModified;
    ar << o.m_strStyle << o.m_nBorderStyle << o.m_nReserved << o.m_strTabIndex;
    ar << o.m_nFillType << o.m_nImageRepeat << o.m_nImageHorizontalPos << o.m_nImageVerticalPos;
    ar << o.m_bSkipOwnFiles;
    // The thresholds add up: version 119 takes none of the three blocks, 120 takes the first, 188
    // the first two and 290 all of them.
    if (version >= 120)
    {
        ar << o.m_strCustomStyle << o.m_nOpacity << o.m_nBorderRadius;
        ar << o.m_nShadowBlur << o.m_nShadowOffsetX << o.m_nShadowOffsetY;
        SerializeColor(ar, o.m_colShadow);
        SerializeColor(ar, o.m_colFill2);
        ar << o.m_strGradientName << o.m_nGradientStyle << o.m_bColorBehindImage;
    }
    if (version >= 188)
        ar << o.m_nPaddingLeft << o.m_nPaddingTop << o.m_nPaddingRight << o.m_nPaddingBottom;
    if (version >= 290)
    {
        ar << o.m_nMarginLeft << o.m_nMarginTop << o.m_nMarginRight << o.m_nMarginBottom;
        ar << o.m_bIncludeVisibility << 0 << 0 << o.m_strBackgroundSize;
    }
}
} // namespace

TEST(TableRecord, RecordsBeforeVersion120KeepTheLaterDefaults)
{
    // The table's items of version 120 on: a colour, an int, a string, four ints, a bool.
    const size_t laterItems = testutil::ColourItems().size() + 1 + 1 + 4 + 1;
    for (int version : {119, 120})
    {
        SCOPED_TRACE(version);
        CTablePage page;
        // Without columns and rows no cell data lies between the counts and the later items, so
        // those items are the very end of the record.
        CWebTable* table = page.AddTable(0, 0);
        table->m_colFill2 = wxColour(9, 9, 9);
        table->m_strGradientName = "Sunset";
        table->m_nImageRepeat = 2;
        table->m_bCellBorders = false;
        const std::vector<unsigned char> full = testutil::StoreRecord(*table);
        // The common part stored by itself serves for its length: it tells where the table's own
        // items begin in the full record.
        const std::vector<unsigned char> base =
            testutil::StoreWith([&](wxSerialize& ar) { table->CBriselObject::Serialize(ar); });
        std::vector<unsigned char> bytes =
            testutil::StoreWith([&](wxSerialize& ar) { WriteBaseAsVersion(ar, *table, version); });
        // The older common part goes in front of the table's own items, taken from the full record
        // behind the length of today's common part. This holds as long as the table stores its
        // common part first.
        bytes.insert(bytes.end(), full.begin() + static_cast<long>(base.size()), full.end());
        if (version == 119)
        {
            // Version 119 had none of the later items, so they are cut off the end. The cut counts
            // archive items and not bytes, since an item such as a string has no fixed length.
            const size_t items = testutil::ArchiveItemTypes(bytes).size();
            bytes = testutil::FirstArchiveItems(bytes, items - laterItems);
        }
        CWebTable loaded;
        ASSERT_TRUE(testutil::LoadRecord(bytes, loaded, version));
        // For 119 the expected value comes from a fresh CWebTable, so a changed default does not
        // break the test.
        EXPECT_EQ(loaded.m_strGradientName, version == 119 ? CWebTable().m_strGradientName : wxString("Sunset"));
        EXPECT_EQ(loaded.m_colFill2 == wxColour(9, 9, 9), version == 120);
        // Before 120 repeat and positions come from the common part.
        EXPECT_EQ(loaded.m_nImageRepeat, 2);
        // The stored flag is false. A record of 119 ends before it, so the default of true must
        // survive the read.
        EXPECT_EQ(loaded.m_bCellBorders, version == 119);
    }
}

TEST(TableRecord, DamagedCountsAreRefusedBeforeAnyCellIsMade)
{
    CTablePage page;
    // An empty table gives a record whose head can be reused: behind the two counts come no cells,
    // just the later items.
    CWebTable* table = page.AddTable(0, 0);
    const std::vector<unsigned char> empty = testutil::StoreRecord(*table);
    const size_t items = testutil::ArchiveItemTypes(empty).size();
    const size_t tail = testutil::ColourItems().size() + 1 + 1 + 4 + 1;
    // Dropping the later items and the two counts leaves all that stands before the counts, ready
    // for other counts to be appended.
    const std::vector<unsigned char> head = testutil::FirstArchiveItems(empty, items - tail - 2);
    const struct
    {
        int columns;
        int rows;
    } cases[] = {{100000, 100000}, {-1, 2}, {2, -5}, {1001, 1}, {1000, 1000}, {3, 3}};
    // The product of 100000 and 100000 is 10,000,000,000 and does not fit a 32-bit int, so a check
    // of the product alone could be misled by overflow. The last pair, 3 and 3, is a plausible
    // size and must fail for another reason: the data ends.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
        std::vector<unsigned char> bytes = head;
        // Columns first, then rows, the order in which the record holds them.
        testutil::AppendIntItem(bytes, c.columns);
        testutil::AppendIntItem(bytes, c.rows);
        // The record ends here: no cell follows the counts.
        CWebTable loaded;
        EXPECT_FALSE(testutil::LoadRecord(bytes, loaded));
        // A refused record leaves an empty grid whose counts agree with it, so that loops over
        // columns and rows reach no cell.
        EXPECT_TRUE(loaded.m_pCells.empty());
        EXPECT_EQ(loaded.m_nColumns * loaded.m_nRows, 0);
    }
    // A record cut inside its cells fails and leaves a grid the table can still walk.
    CWebTable* full = RichTable(page);
    std::vector<unsigned char> bytes = testutil::StoreRecord(*full);
    // Two thirds of the bytes put the end past the counts and into the cells, so reading fails
    // with part of the grid already there.
    bytes.resize(bytes.size() * 2 / 3);
    CWebTable loaded;
    EXPECT_FALSE(testutil::LoadRecord(bytes, loaded));
    // Both calls walk the grid by its counts and would run into missing cells if the failed read
    // left the two out of step.
    loaded.MarkVisible();
    EXPECT_EQ(loaded.GetHTMLCode(false).Contains("<table"), true);
}

TEST(TableModel, SpansAreClampedAndCoveredSpansHideNothing)
{
    CTablePage page;
    CWebTable* table = page.AddTable(4, 2);
    table->GetCell(2, 0)->m_nColSpan = 3;
    // Columns 2 and 3 are all that a span starting at column 2 can have. The stored 3 stays as it
    // is, but one cell is covered and not two.
    EXPECT_EQ(Shape(*table), "..3-/..../");
    // The covered cell's own span has no effect.
    table->GetCell(3, 0)->m_nColSpan = 4;
    table->GetCell(3, 0)->m_nRowSpan = 2;
    // If the covered cell (3, 0) counted, its row span of 2 would hide cell (3, 1) in the second
    // row.
    EXPECT_EQ(Shape(*table), "..3-/..../");
    // Row spans past the last row stay inside the grid.
    table->GetCell(0, 1)->m_nRowSpan = 9;
    // Row 1 is the last row, so a row span of 9 there finds nothing to cover. The shape prints no
    // digit for it, as digits stand for column spans.
    EXPECT_EQ(Shape(*table), "..3-/..../");
}

TEST(TableCommands, InsertDeleteMergeSplit)
{
    const struct
    {
        const char* what;
        int columns;
        int rows;
        // The lambdas return void, which the ASSERT macros need. A failed ASSERT leaves its lambda
        // only; the loop below still compares shape and size.
        std::function<void(CWebTable&)> edit;
        const char* shape;
    } cases[] = {
        {"two columns after column 1 of 3", 3, 1,
         [](CWebTable& t) {
             t.SelectCell(1, 0, false);
             ASSERT_TRUE(t.InsertColumns(2, true));
             // The new columns 2 and 3 take the width of the current column 1 beside them. As they
             // go in behind it, the current index stays 1.
             EXPECT_EQ(t.GetColumnWidth(2), t.GetColumnWidth(1));
             EXPECT_EQ(t.GetColumnWidth(3), t.GetColumnWidth(1));
             EXPECT_EQ(t.m_nCurColumn, 1);
         },
         "...../"},
        {"a column before column 0 becomes current", 2, 2,
         [](CWebTable& t) {
             t.GetCell(0, 0)->SetInitialText("first", t.m_pDoc, t.m_pPageItem);
             t.SelectCell(0, 0, false);
             ASSERT_TRUE(t.InsertColumns(1, false));
             // The index stays 0 but now means the new column; the old cell and its text have
             // moved on to column 1.
             EXPECT_EQ(t.m_nCurColumn, 0);
             EXPECT_EQ(t.GetCell(1, 0)->GetText(), "first");
             EXPECT_EQ(t.GetCell(0, 0)->GetText(), "") << "a new cell has the formatting, not the text";
         },
         ".../.../"},
        {"rows below", 2, 2,
         [](CWebTable& t) {
             t.SelectCell(0, 0, false);
             // Three rows below row 0 make 2 + 3 = 5 rows.
             ASSERT_TRUE(t.InsertRows(3, true));
         },
         "../../../../../"},
        {"counts out of range are refused", 2, 2,
         [](CWebTable& t) {
             t.SelectCell(0, 0, false);
             // Both ends of the range and values far outside it. A refused command must leave the
             // grid alone, which the unchanged shape confirms.
             for (int count : {0, -1, -1000000, CWebTable::MaxInsertCount + 1, 2000000000})
             {
                 EXPECT_FALSE(t.InsertColumns(count, true)) << count;
                 EXPECT_FALSE(t.InsertRows(count, false)) << count;
             }
         },
         "../../"},
        {"merge the second and third cell", 3, 1,
         [](CWebTable& t) {
             Select(t, {{1, 0}, {2, 0}});
             ASSERT_TRUE(t.CanMerge());
             t.Merge();
             // The cell that disappears under the merged one loses its placeholder text.
             EXPECT_TRUE(t.GetCell(2, 0)->m_strPlaceholder.empty());
         },
         ".2-/"},
        {"first and third are not neighbours", 3, 1,
         [](CWebTable& t) {
             Select(t, {{0, 0}, {2, 0}});
             EXPECT_FALSE(t.CanMerge());
         },
         ".../"},
        {"two rows do not merge", 2, 2,
         [](CWebTable& t) {
             // The cells touch only at a corner: merging works along one row.
             Select(t, {{0, 0}, {1, 1}});
             EXPECT_FALSE(t.CanMerge());
         },
         "../../"},
        {"splitting a span of 3", 4, 1,
         [](CWebTable& t) {
             // The split takes one column off the span: "3--." becomes "2-..", with the last
             // covered cell visible again.
             t.GetCell(0, 0)->m_nColSpan = 3;
             t.MarkVisible();
             Select(t, {{0, 0}});
             ASSERT_TRUE(t.CanSplit());
             t.Split();
         },
         "2-../"},
        {"splitting a plain cell halves its column", 2, 2,
         [](CWebTable& t) {
             // The width is kept in the cells, so a column is given a new one by setting it in
             // each of its rows.
             for (int j = 0; j < 2; ++j)
                 t.GetCell(0, j)->m_dWidth = 100;
             Select(t, {{0, 0}});
             t.Split();
             // The two halves and the spacing of 1 between them fill the old width: 49.5 + 1 +
             // 49.5 = 100. In the other row the old cell spans both halves and so looks as before.
             EXPECT_DOUBLE_EQ(t.GetColumnWidth(0), 49.5);
             EXPECT_DOUBLE_EQ(t.GetColumnWidth(1), 49.5);
         },
         ".../2-./"},
        {"deleting a column shortens the span reaching over it", 4, 1,
         [](CWebTable& t) {
             // The span covers columns 1 and 2. With column 2 gone it shrinks to 1, a plain cell.
             t.GetCell(1, 0)->m_nColSpan = 2;
             ASSERT_TRUE(t.DeleteColumn(2));
         },
         ".../"},
        {"and a span from further left", 4, 1,
         [](CWebTable& t) {
             // The deleted column is the last of the three under the span, so the span's first
             // cell, two columns to the left, has to be found and shortened to 2.
             t.GetCell(0, 0)->m_nColSpan = 3;
             ASSERT_TRUE(t.DeleteColumn(2));
         },
         "2-./"},
        {"deleting a row shortens the row span over it", 2, 3,
         [](CWebTable& t) {
             t.GetCell(0, 0)->m_nRowSpan = 3;
             // The deleted row lies inside the span, which goes from 3 to 2. The dash in the
             // second row of the shape is the cell it still covers.
             ASSERT_TRUE(t.DeleteRow(1));
             EXPECT_EQ(t.GetCell(0, 0)->m_nRowSpan, 2);
         },
         "../-./"},
        {"the only column and the only row stay", 1, 1,
         [](CWebTable& t) {
             EXPECT_FALSE(t.DeleteColumn(-1));
             EXPECT_FALSE(t.DeleteRow(-1));
         },
         "./"},
        {"deleting the current last column keeps the current cell in the grid", 3, 2,
         [](CWebTable& t) {
             t.SelectCell(2, 1, false);
             // Here -1 means the current column, number 2. Two columns remain, so an index left at
             // 2 would point outside the grid; the next Tab step shows that it was brought back
             // in.
             ASSERT_TRUE(t.DeleteColumn(-1));
             EXPECT_TRUE(t.HasCurrentCell());
             EXPECT_TRUE(t.SelectNextCell(false, false));
         },
         "../../"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTablePage page;
        // Each case gets a page and a table of its own, so no edit carries over to the next one.
        CWebTable* table = page.AddTable(c.columns, c.rows);
        c.edit(*table);
        EXPECT_EQ(Shape(*table), c.shape);
        wxSize minimum;
        table->GetMinSize(minimum);
        // Checked after refused commands too: the rectangle must match the cells whether or not
        // the grid changed.
        EXPECT_EQ(table->m_rect.GetSize(), minimum) << "the table is as large as its cells";
    }
}

TEST(TableCommands, TabWalksVisibleCellsAndWraps)
{
    CTablePage page;
    CWebTable* table = page.AddTable(3, 2);
    // Cell (2, 0) is covered, which leaves five cells to walk.
    table->GetCell(1, 0)->m_nColSpan = 2;
    table->MarkVisible();
    EXPECT_FALSE(table->SelectNextCell(false, false)) << "no current cell";
    table->SelectCell(0, 0, false);
    std::vector<std::pair<int, int>> forward;
    // Five steps over five visible cells come back to the start: past (2, 0), on to the next row,
    // and from (2, 1) round to (0, 0).
    for (int k = 0; k < 5; ++k)
    {
        ASSERT_TRUE(table->SelectNextCell(false, false));
        forward.emplace_back(table->m_nCurColumn, table->m_nCurRow);
    }
    EXPECT_EQ(forward, (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 0}}));
    // The second argument turns the walk round; backwards from the first cell it wraps to the
    // last.
    ASSERT_TRUE(table->SelectNextCell(false, true));
    EXPECT_EQ(std::make_pair(table->m_nCurColumn, table->m_nCurRow), std::make_pair(2, 1));
    // The grid is indexed by column first, then row. Moving the current cell also marks it as
    // selected.
    EXPECT_TRUE(table->m_pCells[2][1].bSelected);
}

TEST(TableModel, WalksOverCellsForAssetsAndLinks)
{
    CTablePage page;
    CWebTable* table = page.AddTable(2, 2);
    table->GetCell(1, 0)->m_strBackgroundImage = "/tmp/a.png";
    table->GetCell(0, 1)->m_strBackgroundImage = "/tmp/b.png";
    // Cells without an image are not counted, so the indexes run over the images and not over the
    // cells.
    ASSERT_EQ(table->GetAssetCount(), 2);
    // Column 0 is walked down before column 1, so the image of cell (0, 1) comes ahead of the one
    // in (1, 0).
    EXPECT_EQ(table->GetAssetFileName(0), "/tmp/b.png") << "grid order: column 0 first";
    EXPECT_EQ(table->GetAssetFileName(1), "/tmp/a.png");
    // The index just past the last image gives an empty name.
    EXPECT_EQ(table->GetAssetFileName(2), "");
    wxString renamed = "/tmp/c.png";
    // Setting uses the same numbering as reading: index 1 is cell (1, 0).
    table->SetAssetFileName(1, renamed);
    EXPECT_EQ(table->GetCell(1, 0)->m_strBackgroundImage, "/tmp/c.png");
    table->m_strBackgroundImage = "/tmp/t.png";
    EXPECT_EQ(table->GetAssetCount(), 3);
    // The table's own image comes first and moves the cells' images up by one.
    EXPECT_EQ(table->GetAssetFileName(0), "/tmp/t.png");
}

// A table read back hands its document on to its cells: none of them keeps
// the document it was read with once that document is gone.
TEST(TableRecord, CellsReadBackKeepTheTablesDocument)
{
    CTablePage page;
    CWebTable* table = RichTable(page);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(*table);
    // No document is set before the read, so the cells must end up with whatever this table holds
    // and not with the one their source belonged to.
    CWebTable loaded;
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    for (int i = 0; i < loaded.m_nColumns; ++i)
        for (int j = 0; j < loaded.m_nRows; ++j)
            EXPECT_EQ(loaded.GetCell(i, j)->m_pDoc, loaded.m_pDoc) << i << "," << j;
}

// A blank cell stays blank through its record, as it does through a copy
// (the clipboard and the project carry the record): it publishes as a blank
// cell, with no text box of the toolkit's default font.
TEST(TableRecord, BlankCellsReadBackBlank)
{
    CTablePage page;
    CWebTable* table = page.AddTable(2, 1);
    table->GetCell(1, 0)->SetInitialText("Filled", &page.doc, page.item);
    const wxString blank = table->GetCell(0, 0)->GetHTMLCode(false);
    const wxString filled = table->GetCell(1, 0)->GetHTMLCode(false);
    // Pins down what blank means, as the comparisons below would also pass if source and copy were
    // wrong in the same way.
    ASSERT_EQ(blank, "&nbsp;");
    const std::vector<unsigned char> bytes = testutil::StoreRecord(*table);
    // The cast gives both list elements the same type, which the braced list needs. A null
    // document stands for a record read outside a project.
    for (CBriselDoc* doc : {&page.doc, static_cast<CBriselDoc*>(nullptr)})
    {
        SCOPED_TRACE(doc ? "read into the project" : "read from the clipboard");
        CWebTable loaded;
        loaded.m_pDoc = doc;
        // The page item belongs to the document, so without one it stays null as well.
        loaded.m_pPageItem = doc ? page.item : nullptr;
        ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
        EXPECT_EQ(loaded.GetCell(0, 0)->GetHTMLCode(false), blank);
        EXPECT_EQ(loaded.GetCell(1, 0)->GetHTMLCode(false), filled);
        // Blankness must survive in the record itself: a cell that was given an empty text while
        // being read could store different bytes.
        EXPECT_TRUE(testutil::StoreRecord(loaded) == bytes) << "the record read back is written unchanged";
    }
}
