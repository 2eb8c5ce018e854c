// CSelectTemplateForPageDlg: "New Page from Template": the library's
// categories, the names of a category's templates and a thumbnail of every
// page of the selected template. After OK the results are the template's
// path and the chosen page's id; the caller copies that page.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxComboBox;
class wxListBox;
class wxThumbnailCtrl;
class wxThumbnailEvent;
class CBriselDoc;
class CBriselPageItem;

class CSelectTemplateForPageDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CSelectTemplateForPageDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int ID_CATEGORY = 11136;
    static constexpr int ID_TEMPLATES = 11063;
    static constexpr int ID_PAGES = 11138;

    CSelectTemplateForPageDlg() = default;
    CSelectTemplateForPageDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                              long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    void ShowCategories();
    void ShowTemplates();
    void ShowPages();
    // Adds the pages below item (the whole site for null), depth first.
    void ShowPages(CBriselDoc* doc, CBriselPageItem* item);

    const wxString& GetTemplatePath() const { return m_strTemplatePath; }
    int GetPageID() const { return m_nPageID; }
    wxComboBox* GetCategoryList() const { return m_pCategories; }
    wxListBox* GetTemplateList() const { return m_pTemplates; }
    wxThumbnailCtrl* GetGrid() const { return m_pGrid; }
    wxButton* GetOkButton() const { return m_pOk; }
    // Selects the page thumbnail at index as a click on it does.
    void SelectPage(int index);

    void OnCategorySelected(wxCommandEvent& event);
    void OnTemplatesSelected(wxCommandEvent& event);
    void OnTemplatePagesSelected(wxThumbnailEvent& event);

private:
    wxString m_strTemplatePath;
    int m_nPageID = -1;
    wxComboBox* m_pCategories = nullptr;
    wxListBox* m_pTemplates = nullptr;
    wxThumbnailCtrl* m_pGrid = nullptr;
    wxButton* m_pOk = nullptr;
};
