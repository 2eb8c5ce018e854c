// CSearchIndexDlg: "Site Search Configuration", the project's search index
// settings: whether an index is written when the site is generated, the
// index file's name, what each page's entry is built from, and absolute
// page addresses on a base URL. The opener copies the document's settings
// into the members before OnInitDialog and back after OK.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class CSearchIndexDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CSearchIndexDlg);
    wxDECLARE_EVENT_TABLE();

public:
    CSearchIndexDlg();
    CSearchIndexDlg(wxWindow* parent, wxWindowID id = 10608, const wxString& caption = _("Site Search Configuration"),
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(300, 300),
                    long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id = 10608, const wxString& caption = _("Site Search Configuration"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(300, 300),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    void CreateControls();
    // Enables the base URL box exactly when absolute links are on.
    void OnInitDialog();
    void OnUseAbsoluteLinksClick(wxCommandEvent& event);
    // OK: the index file must be a plain file name (the site generation
    // writes no other); a refused one keeps the dialog open with a message.
    void OnOkClick(wxCommandEvent& event);
    // The message that refuses the current file name, or "" when it is fine.
    wxString CheckIndexFile() const;

    bool m_bGenerateIndex = false;
    wxString m_strIndexFile;
    int m_nIndexSource = 0;
    bool m_bAbsoluteLinks = false;
    wxString m_strBaseURL;
    wxTextCtrl* m_pBaseURL = nullptr;
};
