// CTabPanelsDlg: the titles of a tab container's or an accordion's panels
// ("Edit Titles"): a one-column list with Add, Edit and Remove. The caller
// fills m_arrTitles before OnInitDialog; OnOK rebuilds it from the list, in
// list order. A container holds at most 25 panels, so Add stops at 25.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxListCtrl;

class CTabPanelsDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CTabPanelsDlg);

public:
    enum
    {
        ID_DIALOG = 11038,
        ID_LIST = 11027,
        ID_ADD = 11151,
        ID_EDIT = 11000,
        ID_REMOVE = 11152
    };
    static constexpr int MaxTitles = 25;

    CTabPanelsDlg() = default;
    CTabPanelsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize,
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    void OnInitDialog();
    void OnOK();

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // Asks for one title (the prompt "Title" with the caption given); empty
    // when cancelled or left empty.
    wxString AskTitle(const wxString& caption, const wxString& title);
    long GetSelectedRow() const;
    // Greys "Add..." once the list holds MaxTitles and "OK" while it is empty.
    void UpdateButtons();

    wxArrayString m_arrTitles;
    wxListCtrl* m_pList = nullptr;

private:
    void CreateControls();
};
