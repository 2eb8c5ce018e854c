/*
 * Keeps the table's grid and its life cycle: the cells are allocated, freed, stored, read back and
 * copied here, and every walk that reaches into the cells' text, links, images and fonts starts
 * here too. m_nColumns, m_nRows and m_pCells must agree at all times, since most loops run on the
 * counts and index the vectors without a further check. A grid comes into being in Initialize,
 * Serialize or Clone: each sets the counts first, calls AllocateTable, and then fills in the
 * cells. Visible flags are derived from the spans by MarkVisible and are recomputed after a load
 * or a copy.
 */
#include "objects/table/WebTable.h"
#include <wx/intl.h>
#include "objects/ContextEntry.h"
#include "commands/CommandIds.h"
#include "objects/KindInsertion.h"

#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "core/StoredGeometry.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/table/WebTableCell.h"
#include "objects/text/RichTextXmlHandler.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CWebTable, CBriselObject);

namespace
{
// A 32 x 32 arrow cursor pointing down (the column strip) or right (the row
// strip), black with a white edge on a transparent ground.
wxCursor MakeArrowCursor(bool down)
{
    wxImage image(32, 32);
    // Magenta fills the ground and is named as the mask colour below, so each pixel not painted
    // black or white ends up transparent.
    image.SetRGB(wxRect(0, 0, 32, 32), 255, 0, 255);
    // Drawing is done in arrow terms: along runs from tail to tip, across runs over the width.
    // Swapping the two gives the second direction, so one set of loops serves both cursors.
    auto put = [&](int along, int across, unsigned char value) {
        const int x = down ? across : along;
        const int y = down ? along : across;
        if (x >= 0 && x < 32 && y >= 0 && y < 32)
            image.SetRGB(x, y, value, value, value);
    };
    // The shaft from 12 to 23 along, 3 pixels wide; the head from 23 to 31.
    for (int along = 12; along < 24; ++along)
        for (int across = 14; across <= 16; ++across)
            put(along, across, 0);
    for (int along = 23; along < 32; ++along)
    {
        // The head narrows by one pixel on each side per step: at along 23 half is 8 and black
        // covers 7 to 23, at along 31 half is 0 and only pixel 15 is left, the tip.
        const int half = 31 - along;
        for (int across = 15 - half; across <= 15 + half; ++across)
            put(along, across, 0);
        // One white pixel on each side of the black run, at 6 and 24 for the widest step, keeps
        // the head visible on dark ground.
        put(along, 15 - half - 1, 255);
        put(along, 15 + half + 1, 255);
    }
    image.SetMaskColour(255, 0, 255);
    // The hotspot is the tip of the arrow, (15, 31) pointing down and (31, 15) pointing right. The
    // options must be on the image before the cursor is built from it, as wxCursor reads them in
    // its constructor.
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, down ? 15 : 31);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, down ? 31 : 15);
    return wxCursor(image);
}

// False both without an application object and in a console application.
bool IsGuiRunning()
{
    const wxAppConsole* app = wxAppConsole::GetInstance();
    return app && app->IsGUI();
}
} // namespace

CWebTable::CWebTable()
{
    CommonConstruct();
}

CWebTable::CWebTable(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

// The grid holds raw pointers, so clearing the vectors alone would leak the cells.
CWebTable::~CWebTable()
{
    FreeTable();
}

// Shared by both constructors. It leaves a table with no cells and zero counts, which every loop
// over the grid accepts; the grid itself is made later.
void CWebTable::CommonConstruct()
{
    m_nHitColumn = -1;
    m_nHitRow = -1;
    m_ptDown = wxPoint(0, 0);
    m_nCurColumn = -1;
    m_nCurRow = -1;
    m_bCellBorders = true;
    m_nColumns = 0;
    m_nRows = 0;
    m_nCellPadding = 0;
    m_nCellSpacing = 1;
    m_nTableReserved = 0;
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nFillType = FillTransparent;
    m_nBorderStyle = 0;
    m_nBorderWidth = 2;
    m_colBorder = wxColour(192, 192, 192);
    m_bHideOpacityRow = true;
    m_bResponsive = false;
    // Cursors need a running GUI. Without one both members stay default-constructed, and the table
    // can still be loaded, copied and stored.
    if (IsGuiRunning())
    {
        m_cursorColumn = MakeArrowCursor(true);
        m_cursorRow = MakeArrowCursor(false);
    }
}

// The counts have to be set before AllocateTable, which sizes the grid from them, and the cells
// must exist before ResizeTable can give them their widths and heights. m_pView is handed on to
// AdjustSize, so a caller sets it first.
bool CWebTable::Initialize()
{
    m_nCellPadding = 0;
    m_nCellSpacing = 1;
    m_nColumns = 2;
    m_nRows = 2;
    AllocateTable();
    ResizeTable();
    // The cells of the even split and their allowance for cell borders need
    // a little more room than the drawn rectangle: the table takes it now,
    // not at the first resize.
    AdjustSize(m_pView);
    Invalidate();
    return true;
}

void CWebTable::AllocateTable()
{
    // Frees the old grid first, so it can be called on a table that already has cells; pointers to
    // the old cells or entries are dangling afterwards.
    FreeTable();
    if (m_nColumns <= 0 || m_nRows <= 0)
        return;
    m_pCells.assign(static_cast<size_t>(m_nColumns), std::vector<CTableCellEntry>(static_cast<size_t>(m_nRows)));
    for (int i = 0; i < m_nColumns; ++i)
    {
        for (int j = 0; j < m_nRows; ++j)
        {
            CWebTableCell* cell = new CWebTableCell;
            // Width and height start at 0: the caller has to fill them by a layout, a read or a
            // copy.
            cell->m_dWidth = 0;
            cell->m_dHeight = 0;
            cell->m_nPaddingLeft = cell->m_nPaddingTop = cell->m_nPaddingRight = cell->m_nPaddingBottom =
                m_nCellPadding;
            // Document and page item are taken from the table as it stands now. When they change
            // later, InitializePageItem passes them on again.
            cell->m_pDoc = m_pDoc;
            cell->m_pPageItem = m_pPageItem;
            cell->m_pTable = this;
            cell->m_strPlaceholder = CWebTableCell::Placeholder;
            CTableCellEntry& entry = m_pCells[i][j];
            entry.pCell = cell;
            entry.bVisible = true;
            entry.bSelected = false;
        }
    }
}

// Leaves m_nColumns and m_nRows alone. Whoever frees the grid without allocating a new one must
// zero them too, or GetEntry would accept positions that no longer exist.
void CWebTable::FreeTable()
{
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            delete entry.pCell;
    m_pCells.clear();
}

void CWebTable::InitializePageItem()
{
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
        {
            entry.pCell->m_pDoc = m_pDoc;
            entry.pCell->m_pPageItem = m_pPageItem;
            entry.pCell->m_pTable = this;
        }
}

// Starts with everything visible, then lets each visible cell hide what its span covers. A
// covering cell lies left of or above the cells it covers, so grid order reaches it first. In a
// table of 3 columns, a cell at column 0 with a column span of 2 hides column 1 of its row.
void CWebTable::MarkVisible()
{
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            entry.bVisible = true;
    for (int i = 0; i < m_nColumns; ++i)
    {
        for (int j = 0; j < m_nRows; ++j)
        {
            const CTableCellEntry& entry = m_pCells[i][j];
            // A covered cell hides nothing itself, whatever span it still carries; otherwise
            // leftover spans would blank out further cells.
            if (!entry.bVisible)
                continue;
            // Spans are clamped to the grid.
            const int lastColumn = std::min(i + std::max(1, entry.pCell->m_nColSpan), m_nColumns);
            // A row span of 0 or less counts as 1, and one that runs past the grid ends at its
            // edge: span 5 at row 1 of 3 rows gives lastRow 3, so rows 1 and 2.
            const int lastRow = std::min(j + std::max(1, entry.pCell->m_nRowSpan), m_nRows);
            for (int x = i; x < lastColumn; ++x)
                for (int y = j; y < lastRow; ++y)
                    if (x != i || y != j)
                        m_pCells[x][y].bVisible = false;
        }
    }
}

// The pointer leads into the grid's vectors and holds only until the grid is next allocated or
// freed.
CTableCellEntry* CWebTable::GetEntry(int column, int row)
{
    if (column < 0 || row < 0 || column >= m_nColumns || row >= m_nRows)
        return nullptr;
    return &m_pCells[column][row];
}

CWebTableCell* CWebTable::GetCell(int column, int row)
{
    CTableCellEntry* entry = GetEntry(column, row);
    return entry ? entry->pCell : nullptr;
}

double CWebTable::GetColumnWidth(int column) const
{
    // A table without rows has no row-0 cell to ask, so the width is 0 there as well as outside
    // the columns.
    if (column < 0 || column >= m_nColumns || m_nRows <= 0)
        return 0;
    return m_pCells[column][0].pCell->m_dWidth;
}

double CWebTable::GetRowHeight(int row) const
{
    if (row < 0 || row >= m_nRows || m_nColumns <= 0)
        return 0;
    return m_pCells[0][row].pCell->m_dHeight;
}

int CWebTable::GetCellBorderAllowance()
{
    return GetBorderWidth() > 0 ? 2 : 0;
}

bool CWebTable::IsEditingCell()
{
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            if (entry.pCell->m_bEditing)
                return true;
    return false;
}

// ---- Small answers -----------------------------------------------------------------

wxString CWebTable::GetName()
{
    return wxS("Table");
}

int CWebTable::GetImageIndex()
{
    return 6;
}

wxString CWebTable::GetHeaderHTML()
{
    return wxString();
}

bool CWebTable::UseDIV()
{
    return false;
}

wxString CWebTable::GetBkImage()
{
    // A table with a named style reports no image of its own, although the file name is kept and
    // still counts among its assets.
    return m_strStyle.empty() ? m_strBackgroundImage : wxString();
}

wxString CWebTable::GetBkColor()
{
    return wxString();
}

void CWebTable::OnEditProperties()
{
}

void CWebTable::FreeMemory()
{
    // Drops the decoded picture only; the file name stays, so the picture can be loaded from it
    // again.
    m_imgBackground.Destroy();
    CBriselObject::FreeMemory();
}

// ---- Archive -----------------------------------------------------------------------------

bool CWebTable::Serialize(wxSerialize& ar)
{
    CBriselObject::Serialize(ar);
    if (ar.IsStoring())
    {
        // The cells' rectangles follow the layout, not the last paint, so
        // that a record depends only on what the user set.
        PlaceCells();
        // The order of these items is the file format: the reading half below takes them in
        // exactly this order, and a change to one side needs the same change on the other.
        ar << m_nBorderWidth << m_nCellPadding << m_nCellSpacing;
        CBriselDoc::SerializeProjectFileName(ar, m_strBackgroundImage);
        SerializeColor(ar, m_colBorder);
        ar << m_nColumns << m_nRows;
        for (int i = 0; i < m_nColumns; ++i)
            for (int j = 0; j < m_nRows; ++j)
                m_pCells[i][j].pCell->Serialize(ar);
        SerializeColor(ar, m_colFill2);
        ar << m_nTableReserved << m_strGradientName << m_nGradientStyle << m_nImageRepeat << m_nImageHorizontalPos
           << m_nImageVerticalPos << m_bCellBorders;
        return ar.IsOk();
    }

    const int version = CBriselDoc::GetFileVersion(ar);
    ar >> m_nBorderWidth >> m_nCellPadding >> m_nCellSpacing;
    CBriselDoc::SerializeProjectFileName(ar, m_strBackgroundImage);
    SerializeColor(ar, m_colBorder);
    // Read into locals, so the members never hold counts that have not been checked. 1000 x 1000
    // passes both single limits but is refused as 1,000,000 cells; 1000 x 100 just fits MaxCells.
    int columns = 0;
    int rows = 0;
    ar >> columns >> rows;
    // A damaged or hostile record must not make millions of cells: the
    // counts are bounded, and every cell takes bytes the stream must still hold.
    if (!ar.IsOk() || columns < 0 || rows < 0 || columns > MaxColumns || rows > MaxRows ||
        static_cast<long long>(columns) * rows > MaxCells ||
        !ar.CheckCount(static_cast<long long>(columns) * rows, 40))
    {
        // Reported only when the stream was still good, that is, when the counts themselves were
        // refused and not when reading them had already failed.
        if (ar.IsOk())
            ar.ReportRecordTooLarge();
        // The counts go to 0 together with the cells, which leaves a valid empty table behind the
        // failed read.
        m_nColumns = 0;
        m_nRows = 0;
        FreeTable();
        return false;
    }
    m_nColumns = columns;
    m_nRows = rows;
    // All cells exist before the first is read, so a stream that breaks off halfway leaves the
    // remaining ones empty but present, and later loops still find a cell at each position.
    AllocateTable();
    for (int i = 0; i < m_nColumns && ar.IsOk(); ++i)
        for (int j = 0; j < m_nRows && ar.IsOk(); ++j)
            m_pCells[i][j].pCell->Serialize(ar);
    // For an older record these members keep the values they had before the read.
    if (version > 119)
    {
        SerializeColor(ar, m_colFill2);
        ar >> m_nTableReserved >> m_strGradientName >> m_nGradientStyle >> m_nImageRepeat >> m_nImageHorizontalPos >>
            m_nImageVerticalPos >> m_bCellBorders;
    }
    // Clamped on reading only, once the values are in the members and before the loaded table is
    // laid out.
    storedgeometry::ClampSpacing(m_nBorderWidth);
    storedgeometry::ClampSpacing(m_nCellPadding);
    storedgeometry::ClampSpacing(m_nCellSpacing);
    InitializePageItem();
    // The visible flags are not part of the record; they follow from the spans the cells have just
    // read.
    MarkVisible();
    return ar.IsOk();
}

void CWebTable::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Its cells are read inside its record; each brings its own numbers
    // into range.
    for (std::vector<CTableCellEntry>& column : m_pCells)
        for (CTableCellEntry& entry : column)
            if (entry.pCell)
                entry.pCell->ClampStoredNumbers();
}

// Needs the grid in place, because nothing in this part of the stream tells how many files follow:
// both directions take the number from the counts. For 2 x 2 cells the order is the table's file,
// then (0, 0), (1, 0), (0, 1), (1, 1) as column and row.
void CWebTable::SerializeFileContents(wxSerialize& ar)
{
    CBriselDoc* doc = static_cast<CBriselDoc*>(ar.GetUserData());
    // Without a document in the stream's user data there is nothing to store from or load into.
    if (!doc)
        return;
    // Rows in the outer loop here, unlike the record.
    if (ar.IsStoring())
    {
        doc->StoreFile(ar, m_strBackgroundImage);
        for (int j = 0; j < m_nRows; ++j)
            for (int i = 0; i < m_nColumns; ++i)
                doc->StoreFile(ar, m_pCells[i][j].pCell->m_strBackgroundImage);
        return;
    }
    m_strBackgroundImage = doc->LoadFile(ar);
    for (int j = 0; j < m_nRows && ar.IsOk(); ++j)
        for (int i = 0; i < m_nColumns && ar.IsOk(); ++i)
            m_pCells[i][j].pCell->m_strBackgroundImage = doc->LoadFile(ar);
}

// ---- Copying -------------------------------------------------------------------------------

CBriselObject* CWebTable::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebTable* clone = new CWebTable(m_rect);
    CloneBaseMembers(clone);
    clone->m_nColumns = m_nColumns;
    clone->m_nRows = m_nRows;
    clone->m_nCellPadding = m_nCellPadding;
    clone->m_nCellSpacing = m_nCellSpacing;
    clone->m_bCellBorders = m_bCellBorders;
    clone->m_nTableReserved = m_nTableReserved;
    // Set before AllocateTable, which gives the new cells the document and page item of the clone,
    // not those of the source.
    clone->m_pDoc = doc;
    clone->m_pPageItem = item;
    clone->AllocateTable();
    for (int i = 0; i < m_nColumns; ++i)
    {
        for (int j = 0; j < m_nRows; ++j)
        {
            CWebTableCell* source = m_pCells[i][j].pCell;
            CWebTableCell* cell = clone->m_pCells[i][j].pCell;
            // The text goes over in its stored form, in the copy's own style sheet.
            cell->GetBuffer().SetBasicStyle(source->GetBuffer().GetBasicStyle());
            cell->GetBuffer().SetDefaultStyle(wxRichTextAttr());
            // The style sheet is in place before the text is loaded, so the loaded text meets the
            // target document's sheet; without a document there is none.
            cell->GetBuffer().SetStyleSheet(doc ? doc->m_pStyleSheet : nullptr);
            wxMemoryBuffer xml;
            CRichTextXmlHandler::SaveBuffer(source->GetBuffer(), xml);
            // An empty result leaves the new cell's buffer as it was made.
            if (xml.GetDataLen() > 0)
                CRichTextXmlHandler::LoadBuffer(cell->GetBuffer(), xml.GetData(), xml.GetDataLen());
            // Members are copied one by one, so a new member of the cell has to be added here or
            // copies lose it. The selection is not copied: entries of the clone start unselected.
            cell->m_dWidth = source->m_dWidth;
            cell->m_dHeight = source->m_dHeight;
            cell->m_rect = source->m_rect;
            cell->m_nPaddingLeft = source->m_nPaddingLeft;
            cell->m_nPaddingTop = source->m_nPaddingTop;
            cell->m_nPaddingRight = source->m_nPaddingRight;
            cell->m_nPaddingBottom = source->m_nPaddingBottom;
            cell->m_strPlaceholder = source->m_strPlaceholder;
            cell->m_nFillType = source->m_nFillType;
            cell->m_colFill = source->m_colFill;
            cell->m_colBorder = source->m_colBorder;
            cell->m_nBorderStyle = source->m_nBorderStyle;
            cell->m_nHorizontalAlign = source->m_nHorizontalAlign;
            cell->m_nVerticalAlign = source->m_nVerticalAlign;
            cell->m_strAfterTag = source->m_strAfterTag;
            cell->m_strBeforeTag = source->m_strBeforeTag;
            cell->m_strInsideTag = source->m_strInsideTag;
            cell->m_strBackgroundImage = source->m_strBackgroundImage;
            cell->m_nImageRepeat = source->m_nImageRepeat;
            cell->m_nImageHorizontalPos = source->m_nImageHorizontalPos;
            cell->m_nImageVerticalPos = source->m_nImageVerticalPos;
            cell->m_strInsideCell = source->m_strInsideCell;
            cell->m_colFill2 = source->m_colFill2;
            cell->m_strGradientName = source->m_strGradientName;
            cell->m_nGradientStyle = source->m_nGradientStyle;
            cell->m_nGradientOption = source->m_nGradientOption;
            cell->m_nColSpan = source->m_nColSpan;
            cell->m_nRowSpan = source->m_nRowSpan;
            cell->m_nOverflow = source->m_nOverflow;
            cell->m_nCompatibility = source->m_nCompatibility;
            cell->m_bDefragment = source->m_bDefragment;
            clone->m_pCells[i][j].bVisible = m_pCells[i][j].bVisible;
        }
    }
    // Has to follow the loop, as it reads the spans copied there.
    clone->MarkVisible();
    // Only with both a document and a page item is the clone added to the page; otherwise it is
    // merely returned.
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// ---- Walks over the cells ---------------------------------------------------------------

int CWebTable::GetAssetCount()
{
    int count = m_strBackgroundImage.empty() ? 0 : 1;
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            if (!entry.pCell->m_strBackgroundImage.empty())
                ++count;
    return count;
}

// Asset numbers are not stored but counted out on each call: the table's image, if any, is 0, and
// the cells with an image follow in grid order. GetAssetCount and SetAssetFileName have to count
// the same way. An index past the end gives an empty name.
wxString CWebTable::GetAssetFileName(int index)
{
    int n = 0;
    if (!m_strBackgroundImage.empty())
    {
        if (index == 0)
            return m_strBackgroundImage;
        n = 1;
    }
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            if (!entry.pCell->m_strBackgroundImage.empty() && n++ == index)
                return entry.pCell->m_strBackgroundImage;
    return wxString();
}

void CWebTable::SetAssetFileName(int index, wxString& file)
{
    int n = 0;
    if (!m_strBackgroundImage.empty())
    {
        if (index == 0)
        {
            // An empty name takes the table out of the numbering, and each later asset moves down
            // by one.
            m_strBackgroundImage = file;
            m_bAssetsModified = true;
            // Drops the picture decoded from the previous file.
            FreeMemory();
            return;
        }
        n = 1;
    }
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            if (!entry.pCell->m_strBackgroundImage.empty() && n++ == index)
            {
                entry.pCell->m_strBackgroundImage = file;
                entry.pCell->m_bAssetsModified = true;
                entry.pCell->FreeMemory();
                return;
            }
}

int CWebTable::GetURLCount()
{
    int count = 0;
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            count += entry.pCell->GetURLCount();
    return count;
}

// Finds the cell by a running total, then numbers its links from the last to the first. With cells
// of 2 and 3 links, index 3 passes the first cell (total 2) and stops at the second (total 5),
// asking it for link 5 - 3 - 1 = 1.
wxString CWebTable::GetURL(int index)
{
    int total = 0;
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
        {
            total += entry.pCell->GetURLCount();
            if (total > index)
                return entry.pCell->GetURL(total - index - 1);
        }
    return wxString();
}

void CWebTable::SetURL(int index, wxString& url)
{
    int total = 0;
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
        {
            total += entry.pCell->GetURLCount();
            if (total > index)
            {
                // The same reversed number as in GetURL, so an index read there is written back to
                // the same link.
                entry.pCell->SetURL(total - index - 1, url);
                return;
            }
        }
}

void CWebTable::GetStyles(wxArrayString& styles)
{
    CBriselObject::GetStyles(styles);
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            entry.pCell->GetStyles(styles);
}

void CWebTable::IncludeFonts(wxArrayString& fonts)
{
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            entry.pCell->IncludeFonts(fonts);
}

bool CWebTable::IncludeEventAction(int action)
{
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            if (entry.pCell->IncludeEventAction(action))
                return true;
    return false;
}

// The union of the cells' action bits; a table without cells gives 0.
uint64_t CWebTable::GetEventActions()
{
    uint64_t actions = 0;
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            actions |= entry.pCell->GetEventActions();
    return actions;
}

void CWebTable::UpdateStyleSheet(wxRichTextStyleSheet* sheet)
{
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            entry.pCell->UpdateStyleSheet(sheet);
}

void CWebTable::FollowEditedStyles(const wxRichTextStyleSheet& before, wxRichTextStyleSheet* after)
{
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            entry.pCell->FollowEditedStyles(before, after);
}

// The base class handles the table's own colours, the loop those of the cells, which no page-wide
// walk would reach by itself.
void CWebTable::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            entry.pCell->ReplaceColor(oldColour, newColour, kind);
}

void CWebTable::ReplaceFontName(wxString& oldName, wxString& newName)
{
    CBriselObject::ReplaceFontName(oldName, newName);
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            entry.pCell->ReplaceFontName(oldName, newName);
}

void CWebTable::ReplaceFontSize(int oldSize, int newSize)
{
    CBriselObject::ReplaceFontSize(oldSize, newSize);
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            entry.pCell->ReplaceFontSize(oldSize, newSize);
}

void CWebTable::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    for (auto& column : m_pCells)
        for (CTableCellEntry& entry : column)
            entry.pCell->ReplaceText(find, replace, matchCase, wholeWord);
}

// ---- Publishing files -------------------------------------------------------------------

bool CWebTable::CopyObjectSpecificFiles(wxString& folder, bool force)
{
    GenerateBackgroundImage(folder);
    // force: only the files of changed objects are published.
    const bool onlyModified = force;
    for (int j = 0; j < m_nRows; ++j)
    {
        for (int i = 0; i < m_nColumns; ++i)
        {
            CWebTableCell* cell = m_pCells[i][j].pCell;
            // The files the links of the cell's text name, through the text's
            // own rules for linked files; the cell's background goes below.
            const int fillType = cell->m_nFillType;
            // Made transparent for the length of the call, so that the text's rules do not treat
            // the cell's background as well; the real fill type must be restored before
            // GenerateBackgroundImage below.
            cell->m_nFillType = FillTransparent;
            // The class name in the call picks the text's version directly, not an override in the
            // cell.
            cell->CWebText::CopyObjectSpecificFiles(folder, false);
            cell->m_nFillType = fillType;
            const wxString image = cell->m_strBackgroundImage;
            // An image that is a web address is left where it is. A local file is copied, but with
            // onlyModified set just for a cell whose assets changed.
            if (!image.empty() && !IsURL(image) && (!onlyModified || cell->m_bAssetsModified))
            {
                // An empty subfolder means the file goes straight into the publishing folder.
                const wxString subFolder = PrepareImagesFolder(folder, image);
                wxString target = folder;
                if (!subFolder.empty())
                    target = wxFileName(folder, subFolder).GetFullPath();
                // Only the file name is kept and an existing target is overwritten, so two cells
                // using images of the same name from different folders share one target file.
                wxCopyFile(image, wxFileName(target, wxFileName(image).GetFullName()).GetFullPath(), true);
            }
            // Cells get their ids here, numbered row by row from 0: with 3 columns, column 1 of
            // row 2 becomes 1 + 3 * 2 = 7. The id is set before the cell's background is
            // generated.
            cell->m_strID = m_strID + wxS("_cell") + wxString::Format("%d", i + m_nColumns * j);
            cell->GenerateBackgroundImage(folder);
        }
    }
    return true;
}

bool CWebTable::FinishInsertion(CKindInsertion& insertion)
{
    // The drawn rectangle becomes a 2 x 2 grid.
    m_pView = insertion.view;
    // The view has to be set by now, as Initialize passes it to AdjustSize.
    Initialize();
    return true;
}

void CWebTable::GetContextEntries(std::vector<CContextEntry>& entries, bool editing)
{
    // While text is being edited the table adds no entries of its own.
    if (editing)
        return;
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    // wxTRANSLATE only marks the text for the translation catalogue and leaves the English literal
    // in the entry; the lookup has to happen where the entry is shown.
    entries.push_back({CContextEntry::Command, ID_TABLE_INSERT_ROWS_OR_COLUMNS, wxTRANSLATE("I&nsert Rows or Columns..."), true});
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_TABLE_MERGE_CELLS, wxTRANSLATE("&Merge Cells"), true});
    entries.push_back({CContextEntry::Command, ID_TABLE_SPLIT_CELLS, wxTRANSLATE("&Split Cells"), true});
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_TABLE_DELETE_COLUMN, wxTRANSLATE("&Delete Column"), true});
    entries.push_back({CContextEntry::Command, ID_TABLE_DELETE_ROW, wxTRANSLATE("D&elete Row"), true});
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_TABLE_COLUMN_WIDTH, wxTRANSLATE("Table Column Width..."), false});
    entries.push_back({CContextEntry::Command, ID_TABLE_ROW_HEIGHT, wxTRANSLATE("Table Row Height..."), false});
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_OBJECT_HTML, wxTRANSLATE("Table &HTML..."), false});
    entries.push_back({CContextEntry::Command, ID_TABLE_CELL_HTML, wxTRANSLATE("Ce&ll HTML..."), false});
}
