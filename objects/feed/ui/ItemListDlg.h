// CItemListDlg: the modal list of a kind's items (a feed's headlines, a
// blog's entries), one row per item with its subject, description and
// link, with Add, Edit, Remove, Move Up and Move Down. Each row owns a heap
// copy of its item; adding and editing go through the kind's item editor.
// A kind derives a dialog that says how to copy its items in and out,
// what its columns show and which editor edits one item. The opener sets
// the document, the page item and the items, calls OnInitDialog, shows the
// dialog and after OK calls OnOK and takes the items back.
#pragma once

#include <wx/dialog.h>

#include <memory>
#include <vector>

class CBriselDoc;
class CBriselPageItem;
class wxListCtrl;
class wxMouseEvent;

class CItemListDlg : public wxDialog
{
    wxDECLARE_ABSTRACT_CLASS(CItemListDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int DialogId = 10126;
    static constexpr int ListId = 11027;
    static constexpr int AddId = 11151;
    static constexpr int EditId = 11000;
    static constexpr int RemoveId = 11152;
    static constexpr int MoveUpId = 11153;
    static constexpr int MoveDownId = 11154;
    static constexpr long DialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

    CItemListDlg() = default;
    ~CItemListDlg() override;

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style);

    // Fills the rows from the items; the opener calls it once.
    void OnInitDialog();
    // Rebuilds the items from the rows, in their order.
    void OnOK();

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnMoveUpClick(wxCommandEvent& event);
    void OnMoveDownClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    long GetSelectedRow() const;
    void SelectRow(long row);
    long GetRowCount() const;
    wxString GetCell(long row, int column) const;

    // A link as the URL column shows it: a page's address from the page
    // the items lie on, a smart link's description, any other link as it is.
    static wxString DescribeLink(const wxString& link, CBriselDoc* doc, CBriselPageItem* pageItem);
    // A text as the Description column shows it: line breaks and tabs as blanks.
    static wxString OneLine(const wxString& text);

    wxListCtrl* m_ListCtrl = nullptr;
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;

    // A row's item: the kind's own record, owned by the row.
    struct CRow
    {
        virtual ~CRow() = default;
    };

protected:
    // The hooks of a kind.
    // The items handed in, one new row object each, in order.
    virtual std::vector<std::unique_ptr<CRow>> TakeItems() = 0;
    // Replaces the items handed back by copies of the rows' items.
    virtual void GiveItems(const std::vector<std::unique_ptr<CRow>>& rows) = 0;
    // The three column texts of a row's item.
    virtual void DescribeRow(const CRow& row, wxString columns[3]) = 0;
    // Opens the kind's editor on a new item (row is null) or on row's item;
    // the new row, or the edited row, after OK; null on Cancel.
    virtual std::unique_ptr<CRow> RunEditor(const CRow* row) = 0;

    std::vector<std::unique_ptr<CRow>> m_Rows;

private:
    void CreateControls();
    void ShowRow(long row);
};
