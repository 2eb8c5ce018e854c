// CWebTable: the table object. It lays out a grid of rich-text cells on the
// canvas and publishes them as one absolutely positioned HTML table.
// Registered under its class name, which the project file stores.
//
// The table owns its cells (CWebTableCell); they are never entries of the
// page's object list, so the generator, the object manager and the canvas
// reach them only through the table. The grid is column-major: the first
// index is the column, the second the row, and "grid order" below means
// columns in the outer loop and rows in the inner loop. Column widths, row
// heights and spans are kept in the cells: all cells of a column hold the
// same width, all cells of a row the same height; a column's width is read
// from its row-0 cell and a row's height from its column-0 cell.
//
// The record (after the common one):
//   int     border width, cell padding, cell spacing
//   string  background image (project file name)
//   colour  border colour
//   int     columns, rows
//   cells   every cell in grid order (CWebTableCell::Serialize)
//   colour  second fill colour                  (items from here on are
//   int     reserved                             read from version 120 on)
//   string  gradient name
//   int     gradient direction, image repeat, image x and y position
//   bool    cell borders
// A record's grid is at most MaxColumns x MaxRows and MaxCells in all: a
// damaged or hostile file with larger counts is refused before any cell is
// made.
//
// The implementation is split by concern:
//   WebTable.cpp         model, archive, copying, walks over the cells
//   WebTableLayout.cpp   sizes, resizing and drawing
//   WebTableEditing.cpp  hit tests, mouse and keys, selection, structure commands
//   WebTableHtml.cpp     the published table and its style sheet rule
//   WebTableRows.cpp     the property inspector rows of the table and its cells
#pragma once

#include "objects/BriselObject.h"

#include <wx/cursor.h>
#include <wx/image.h>

#include <functional>
#include <vector>

class wxPropertyGrid;
class wxRichTextStyleSheet;
class CWebTableCell;

// One entry of a table's grid.
struct CTableCellEntry
{
    CWebTableCell* pCell = nullptr; // owned by the table
    bool bVisible = true;           // false when another cell's span covers it
    bool bSelected = false;         // selected on the canvas
};

class CWebTable : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebTable);

public:
    // Handles of the table beyond the eight resize handles.
    enum
    {
        HandleColumnLine = 10, // the gap left of a column
        HandleRowLine = 11,    // the gap above a row
        HandleColumnStrip = 12, // the column-select strip along the top
        HandleRowStrip = 13     // the row-select strip along the left
    };

    // The most columns, rows and cells a table reads from a file or grows to.
    static constexpr int MaxColumns = 1000;
    static constexpr int MaxRows = 1000;
    static constexpr long long MaxCells = 100000;
    // The most rows or columns one insertion adds.
    static constexpr int MaxInsertCount = 100;

    CWebTable();
    explicit CWebTable(const wxRect& rect);
    ~CWebTable() override;

    CWebTable(const CWebTable&) = delete;
    CWebTable& operator=(const CWebTable&) = delete;

    void CommonConstruct();
    // The first layout of a table just drawn: 2 x 2 cells over the rectangle.
    bool Initialize();
    // A fresh grid of empty cells for m_nColumns x m_nRows; none when either is 0.
    void AllocateTable();
    void FreeTable();
    // Gives every cell the table's document and page item.
    void InitializePageItem() override;
    // Recomputes every entry's visible flag from the spans.
    void MarkVisible();

    // The entry at a column and row, or null outside the grid.
    CTableCellEntry* GetEntry(int column, int row);
    CWebTableCell* GetCell(int column, int row);
    // Width of a column (its row-0 cell), height of a row (its column-0 cell).
    double GetColumnWidth(int column) const;
    double GetRowHeight(int row) const;
    // The gap around cells for the cell borders: 2 with a table border, else 0.
    int GetCellBorderAllowance();

    // The in-place text editor, when one is open on a cell of this table.
    bool IsEditingCell();

    // ---- Layout (WebTableLayout.cpp) ------------------------------------------------

    // Shares the inner rectangle out evenly among the columns and rows.
    void ResizeTable();
    void GetMinSize(wxSize& size);
    // Sets the table's rectangle to its minimum size, keeping its top-left corner.
    void AdjustSize(CBriselView* view);
    // The resize used while Cmd is held: only the last column and row change.
    void MoveToEx(const wxRect& rect, CBriselView* view);
    // A cell grown while it is edited makes its row tall enough.
    void OnCellSizeChanged(CWebTableCell* cell);
    // Applies a new cell padding and re-lays the table out.
    void AdjustCellPadding(CBriselView* view, int padding);
    void DrawBorder(wxDC* dc, const wxRect& rect);
    // Gives every visible cell the rectangle of its slot (page coordinates,
    // inside the cell border); slots, when given, receives each entry's slot
    // (empty for covered entries), indexed column * rows + row.
    void PlaceCells(std::vector<wxRect>* slots = nullptr);

    // Whether Cmd (the control key) is held; tests answer in place of the keyboard.
    static std::function<bool()> s_isCmdDown;
    // The pointer's screen position; tests answer in place of the pointer.
    static std::function<wxPoint()> s_mousePosition;

    // ---- Direct editing (WebTableEditing.cpp) ---------------------------------------

    // Finds the visible cell under the mouse pointer.
    bool HitTestCell(CBriselView* view, int& column, int& row);
    // Finds the visible cell at a page point.
    bool HitTestCellAt(const wxPoint& pagePoint, int& column, int& row);
    void SelectCell(int column, int row, bool add);
    void DeselectAll();
    // Moves the current cell to the next or previous visible cell; false
    // without a current cell.
    bool SelectNextCell(bool open, bool backward) override;
    // Asks for a width (columns) or height (rows) and sets it on the selected
    // columns or rows; false when nothing changed.
    bool OnSize(bool columns);
    void SetColumnWidth(int column, int width);
    void SetRowHeight(int row, int height);
    virtual bool OnKeyDown(unsigned key, unsigned modifiers, unsigned flags);
    // Whether the current cell lies inside the grid.
    bool HasCurrentCell() const;

    // ---- What the canvas asks of the table (ui/WebTableCommands.cpp) ------------------

    bool HasCells() const override { return true; }
    bool CanDoTableCommand(TableCommand command) override;
    // Insertion asks for the count and side in its dialog, column widths
    // and row heights ask for the size.
    bool DoTableCommand(TableCommand command, wxWindow* parent) override;
    // A press on the row or column strip picks cells.
    bool DragsHandle(int handle) const override
    {
        return handle != HandleColumnStrip && handle != HandleRowStrip;
    }
    bool MovesWhileTextIsEdited() const override { return false; }

    // ---- Structure commands (WebTableEditing.cpp) ------------------------------------

    // Inserts count (1 to MaxInsertCount) columns after or before the
    // current column; false when the count is refused.
    bool InsertColumns(int count, bool after);
    bool InsertRows(int count, bool after);
    // -1: the current column or row; false when only one is left.
    bool DeleteColumn(int column);
    bool DeleteRow(int row);
    bool CanMerge();
    void Merge();
    bool CanSplit();
    void Split();
    void SplitCell(int row, int column);
    // The custom HTML of the current cell, or of every cell at once without
    // one; true when the dialog ended with OK.
    bool OnEditCellHTML();

    // ---- Property rows (WebTableRows.cpp) --------------------------------------------

    void PropertyGridCleanup(wxPropertyGrid* grid);
    // Shows the cell categories filled from the current cell, or hides them.
    void PropertyGridUpdateCellProperties(wxPropertyGrid* grid);

    // ---- CBriselObject ----------------------------------------------------------------

    wxString GetName() override;
    int GetImageIndex() override;
    // The browser counts the border of a table inside its width, so the
    // wrapper keeps the whole box in every layout.
    int GetBoxBorderWidth() override { return 0; }
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    void GetStyles(wxArrayString& styles) override;
    void IncludeFonts(wxArrayString& fonts) override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void ReplaceFontName(wxString& oldName, wxString& newName) override;
    void ReplaceFontSize(int oldSize, int newSize) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    wxCursor GetHandleCursor(int handle) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    void GetContextEntries(std::vector<CContextEntry>& entries, bool editing) override;
    wxString GetIndexedText() override { return GetCellsText(); }
    int HitTest(const wxPoint& point, CBriselView* view, bool handles) override;
    void MoveHandleTo(int handle, wxPoint point, CBriselView* view) override;
    void OnOpen(CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    void OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnLButtonUp(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    bool IncludeEventAction(int action) override;
    uint64_t GetEventActions() override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    wxString GetBkColor() override;
    wxString GetBkImage() override;
    bool CopyObjectSpecificFiles(wxString& folder, bool force) override;
    void WriteHTMLCode(CPageBuffer& out, bool forObjectHtmlDialog) override;
    wxString GetHeaderHTML() override;
    wxString GetCSS() override;
    void FreeMemory() override;

    // Gives every cell's text the project's named styles as the sheet defines them.
    void UpdateStyleSheet(wxRichTextStyleSheet* sheet);
    // Every cell's text follows the edited styles.
    void FollowEditedStyles(const wxRichTextStyleSheet& before, wxRichTextStyleSheet* after) override;

    // Adds the classes of the links in the cells' published HTML, once each,
    // row by row and within a row column by column: the page's link styles.
    void GetLinkClasses(wxArrayString& classes);
    void GetStyleClasses(wxArrayString& classes) override { GetLinkClasses(classes); }
    // The plain text of every cell, column by column and within a column from
    // the top row down, each followed by one blank: the site's search index.
    wxString GetCellsText();

    // ---- Members ----------------------------------------------------------------------

    int m_nHitColumn = -1; // column of the last HitTest that hit a line or strip
    int m_nHitRow = -1;
    wxCursor m_cursorColumn;
    wxCursor m_cursorRow;
    wxPoint m_ptDown;      // window point of the last press; a release there is a click
    int m_nCurColumn = -1; // the current cell, -1 for none
    int m_nCurRow = -1;
    wxImage m_imgBackground; // the background picture as drawn on the canvas
    bool m_bCellBorders = true; // published cells carry a 1-pixel border under a table border
    std::vector<std::vector<CTableCellEntry>> m_pCells; // [column][row]
    int m_nColumns = 0;
    int m_nRows = 0;
    int m_nCellPadding = 0;
    int m_nCellSpacing = 1;
    int m_nTableReserved = 0; // stored and kept; nothing reads it

private:
    // The table's rectangle set through the base move (repaint, modified
    // flag); set directly when there is no view to repaint.
    void SetTableRect(const wxRect& rect, CBriselView* view);
    // Applies a new width to every cell of a column: its own width, and the
    // cell re-wrapped at it.
    void SetCellWidth(CWebTableCell* cell, double width, wxDC* dc);
    // The largest height any cell of a row needs for its text, + 2.
    double GetRowNeededHeight(int row, wxDC* dc, bool spannedWidth);
};
