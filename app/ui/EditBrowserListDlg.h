// The list of preview browsers ("Edit Browser List") and the dialog that
// edits one browser ("Add Browser" / "Edit Browser").
#pragma once

#include <wx/dialog.h>

class wxListCtrl;
class wxMouseEvent;

class CEditBrowserListDlg : public wxDialog
{
public:
    CEditBrowserListDlg() = default;
    CEditBrowserListDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);

    // Fills the list from the configuration.
    void OnInitDialog();
    // Stores the list (at most nine browsers, the preview menu's places);
    // the caller then rebuilds the preview menu. False when the
    // configuration could not be written.
    bool OnOK();

    wxListCtrl* m_pList = nullptr;

    void OnAddClick(wxCommandEvent& event);
    // Sizes the columns to their headings and entries.
    void FitColumns();
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

private:
    void CreateControls();
    void UpdateButtons();

    wxDECLARE_DYNAMIC_CLASS(CEditBrowserListDlg);
    wxDECLARE_EVENT_TABLE();
};

class CAddBrowserDlg : public wxDialog
{
public:
    CAddBrowserDlg() = default;
    CAddBrowserDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize,
                   long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);

    wxString m_strCommand;
    wxString m_strName;

    void OnBrowseClick(wxCommandEvent& event);

private:
    void CreateControls();

    wxDECLARE_DYNAMIC_CLASS(CAddBrowserDlg);
    wxDECLARE_EVENT_TABLE();
};
