// CThemeManagerDlg: "jQuery UI Theme Manager", the list of the user's jQuery
// UI themes. Add, Edit, Copy and Import open the theme editor, whose Save
// writes the theme folder; every change of the list is written to
// "themes.dat" at once. An edited theme reaches the open project's pages.
#pragma once

#include "app/Theme.h"

#include <wx/dialog.h>

class wxListCtrl;
class wxMouseEvent;
class CAddThemeDlg;
class CBriselDoc;

class CThemeManagerDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CThemeManagerDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int ID_DIALOG = 10713;
    static constexpr int ID_LIST = 10718;
    static constexpr int ID_ADD = 11151;
    static constexpr int ID_EDIT = 11000;
    static constexpr int ID_COPY = 11107;
    static constexpr int ID_REMOVE = 11045;
    static constexpr int ID_IMPORT = 10722;

    CThemeManagerDlg();
    CThemeManagerDlg(wxWindow* parent, int id = ID_DIALOG, const wxString& caption = _("jQuery UI Theme Manager"),
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~CThemeManagerDlg() override;

    bool Create(wxWindow* parent, int id = ID_DIALOG, const wxString& caption = _("jQuery UI Theme Manager"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    void CreateControls();
    // Reads the theme list and fills the list control.
    void OnInitDialog();
    // Writes "themes.dat"; a failure is shown. True when written.
    bool SaveChanges();

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnCopyClick(wxCommandEvent& event);
    void OnDeleteClick(wxCommandEvent& event);
    void OnImportClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // Imports the sheet at path: the editor opens on the theme it gives.
    void ImportFile(const wxString& path);
    // The selected row, -1 for none.
    long GetSelection() const;

    CArrayTheme m_arrThemes;
    wxListCtrl* m_pList = nullptr;
    CBriselDoc* m_pDoc = nullptr;
    // The message shown last (for tests).
    wxString m_strLastMessage;

private:
    // Runs the editor on theme; true with theme edited when it was saved.
    bool RunEditor(CTheme& theme);
    static constexpr int PreviewWidth = 45;
    static constexpr int PreviewHeight = 40;
    // The index of the theme's picture in the list's images, -1 for none.
    int PreviewIndex(const wxString& name);
    void AppendRow(const CTheme& theme);
    void FitNameColumn();
    void UpdateRow(long row, const CTheme& theme);
    void ShowMessage(const wxString& text);
    void EditSelected();
};
