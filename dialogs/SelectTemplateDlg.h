// CSelectTemplateDlg: the "Template Chooser" in which the user picks the
// template a new web site is made from: the library's categories, one
// thumbnail per template, and the library's own commands (install, rename,
// delete, new category, open the folder) on a button and a context menu.
// After OK the chosen template's path is GetTemplatePath(); the dialog makes
// no project itself. Changes to the library stay when it is cancelled.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxComboBox;
class wxContextMenuEvent;
class wxThumbnailCtrl;
class wxThumbnailEvent;

class CSelectTemplateDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CSelectTemplateDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int ID_CATEGORY = 11136;
    static constexpr int ID_TEMPLATES = 11063;
    static constexpr int ID_INSTALL = 11193;

    CSelectTemplateDlg() = default;
    CSelectTemplateDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    void ShowCategories();
    void ShowTemplates();
    // Installs a ".brst" file or a ".zip" archive into the selected
    // category and says how it went.
    void InstallTemplate(const wxString& path);
    void DeleteTemplate();
    void RenameTemplate();

    const wxString& GetTemplatePath() const { return m_strTemplatePath; }
    // The folder of the selected category.
    wxString GetCategoryFolder() const;
    wxComboBox* GetCategoryList() const { return m_pCategories; }
    wxThumbnailCtrl* GetGrid() const { return m_pGrid; }
    wxButton* GetChooseButton() const { return m_pChoose; }
    // Selects the thumbnail at index as a click on it does.
    void SelectTemplate(int index);

    void OnCategorySelected(wxCommandEvent& event);
    void OnNewClick(wxCommandEvent& event);
    void OnOpenClick(wxCommandEvent& event);
    void OnInstallClick(wxCommandEvent& event);
    void OnTemplatesSelected(wxThumbnailEvent& event);
    void OnRightClick(wxThumbnailEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnRename(wxCommandEvent& event);

private:
    wxString m_strTemplatePath;
    wxComboBox* m_pCategories = nullptr;
    wxThumbnailCtrl* m_pGrid = nullptr;
    wxButton* m_pChoose = nullptr;
};
