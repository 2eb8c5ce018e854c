// CStyleListPanel: what the style manager's three pages share. A list of
// names with Add, Edit, Copy and Remove beside it and a live preview of the
// selected entry below. Each page keeps its own copies of the entries, in
// row order, and hands them back only when the sheet is confirmed.
#pragma once

#include <wx/panel.h>

class wxListCtrl;
class wxListEvent;

class CStyleListPanel : public wxPanel
{
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_EDIT = 11000,
        ID_PREVIEW = 11056,
        ID_LIST = 11072,
        ID_COPY = 11107,
        ID_ADD = 11151,
        ID_REMOVE = 11152,
    };

    CStyleListPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Add (copy false) and Copy (copy true): asks the page's editor for the
    // new entry and appends it as the selected row.
    virtual void AddItem(bool copy) = 0;
    // Edits the selected row's entry in the page's editor.
    virtual void EditItem() = 0;
    // Deletes the selected row's entry at once.
    virtual void RemoveItem() = 0;
    virtual void UpdatePreview(int row) = 0;

    // The selected row, or -1.
    int GetSelectedRow() const;
    // Deselects every row and selects row, which shows its preview.
    void SelectRow(int row);
    int GetRowCount() const;
    wxString GetRowText(int row) const;
    // The colour the preview shows behind an entry without a background.
    wxColour GetTransparentBackgroundColor() const;

    wxListCtrl* m_pList = nullptr;

protected:
    // Builds the list, the buttons and, through CreatePreview, the page's
    // preview. Called by each page's constructor.
    void CreateControls(const wxString& column, bool stretchPreview);
    virtual wxWindow* CreatePreview() = 0;
    // Appends a row with text; returns its index.
    int AppendRow(const wxString& text);

private:
    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnCopyClick(wxCommandEvent& event);
    void OnDeleteClick(wxCommandEvent& event);
    void OnStylesSelected(wxListEvent& event);
    void OnListDeleteItem(wxListEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
};
