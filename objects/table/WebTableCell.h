// CWebTableCell: one cell of a table object. A rich-text object of its own
// (its text, fill, padding, alignment and background image), drawn and edited
// in place like a text, that lives only inside its table: the table creates,
// owns, lays out, draws, stores and publishes it, and it is never an entry of
// the page's object list.
// Registered under its class name; the table stores its cells without it.
//
// The record (after the text object's):
//   double  width, height (of its column and row)
//   int     column span, row span
//   colour  border colour
//   string  inside-cell HTML
//   int     image repeat, image x and y position
#pragma once

#include "objects/text/WebText.h"

class CWebTable;

class CWebTableCell : public CWebText
{
    wxDECLARE_DYNAMIC_CLASS(CWebTableCell);

public:
    // What an empty cell holds until it has text; a cell whose placeholder is
    // empty is merged away and does not grow to its content.
    static const wchar_t* const Placeholder;

    CWebTableCell();
    explicit CWebTableCell(const wxRect& rect);

    void CommonConstruct();

    // The cell's column and row in its table's grid, -1 outside it.
    int GetColumn();
    int GetRow();
    // The width including the columns it spans.
    int GetWidth();
    // Sets the background image; the cached picture is dropped.
    void SetBackgroundImage(const wxString& file);
    // The object-HTML dialog of the cell; true when it ended with OK (the
    // texts are then the edited ones, with one undo step when they changed).
    bool EditCellHtml();
    // Hands a key to the table; false without one.
    virtual bool OnKeyDown(unsigned key, unsigned modifiers, unsigned flags);

    // ---- CWebText / CBriselObject ------------------------------------------------------

    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnOpen(CBriselView* view) override;
    void OnEditProperties() override;
    void OnEditHTML() override;
    int GetObjectHtmlMode() override;
    wxString* GetInsideAnchorOrCell() override { return &m_strInsideCell; }
    // A formatted empty copy: the settings, spans and sizes, not the text.
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    // The cell's content (publishing) or its td element (the dialog's view).
    void WriteHTMLCode(CPageBuffer& out, bool forObjectHtmlDialog) override;
    wxColour GetDocumentBackgroundColor() override;
    wxSize CalculateMinSize(wxDC* dc, int width) override;
    // The height of the cell's row (and the rows it spans).
    double GetTableCellHeight() const override;

    // ---- Members ------------------------------------------------------------------------

    CWebTable* m_pTable = nullptr; // the owning table
    double m_dWidth = 0.0;         // width of the cell's column
    double m_dHeight = 0.0;        // height of the cell's row
    int m_nColSpan = 1;
    int m_nRowSpan = 1;
    wxString m_strInsideCell;      // HTML published at the start of the content
    wxString m_strPlaceholder;     // not stored; empty for a merged-away cell
};
