// CHtmlDlg: the HTML code editor of a snippet: one resizable code field
// with HTML colours, line numbers and word wrap, and Cancel and OK. The
// caller puts the text into m_strHtml, calls OnInitDialog, shows the dialog
// and, after OK, calls OnOK and reads m_strHtml.
#pragma once

#include <wx/dialog.h>

class wxStyledTextCtrl;

class CHtmlDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CHtmlDlg);

public:
    static constexpr int DialogId = 10004;
    static constexpr int EditorId = 11049;
    static constexpr long Style =
        wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxTAB_TRAVERSAL;

    CHtmlDlg() = default;
    CHtmlDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = Style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();
    // Loads m_strHtml into the editor.
    void OnInitDialog();
    // Takes the editor's whole text into m_strHtml.
    void OnOK();
    void OnSelectAll(wxCommandEvent& event);

    // Runs the editor on html, parented to parent (the main window, or the
    // inspector's window without one): true after OK, with html edited.
    static bool Edit(wxWindow* parent, wxString& html);

    wxStyledTextCtrl* m_pCodeCtrl = nullptr;
    wxString m_strHtml;
};
