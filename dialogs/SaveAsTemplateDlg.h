// CSaveAsTemplateDlg: "Save as Template": where in the template library the
// open project is saved as a template, a category and a name. It lists the
// category's templates, lets the user add a category and asks before an
// existing template is replaced. After OK the category (empty for
// "Default") and the name are the results; GetTemplatePath() is the file
// the question was asked about, which the caller writes.
#pragma once

#include <wx/dialog.h>

class wxComboBox;
class wxListBox;
class wxTextCtrl;

class CSaveAsTemplateDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CSaveAsTemplateDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int ID_CATEGORY = 11136;
    static constexpr int ID_ADD_CATEGORY = 11137;
    static constexpr int ID_TEMPLATES = 11063;
    static constexpr int ID_NAME = 11004;

    CSaveAsTemplateDlg() = default;
    CSaveAsTemplateDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();
    void ShowCategories();
    void ShowTemplates();

    // Checks the typed name and asks before replacing a template; true when
    // the dialog may end with OK.
    bool Accept();

    const wxString& GetCategoryName() const { return m_strCategoryName; }
    const wxString& GetTemplateName() const { return m_strTemplateName; }
    const wxString& GetTemplatePath() const { return m_strTemplatePath; }
    wxComboBox* GetCategoryList() const { return m_pCategories; }
    wxListBox* GetTemplateList() const { return m_pTemplates; }
    wxTextCtrl* GetNameField() const { return m_pName; }

    void OnCategorySelected(wxCommandEvent& event);
    void OnNewClick(wxCommandEvent& event);
    void OnTemplatesSelected(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);

private:
    wxString m_strCategoryName;
    wxString m_strTemplateName;
    wxString m_strTemplatePath;
    wxComboBox* m_pCategories = nullptr;
    wxListBox* m_pTemplates = nullptr;
    wxTextCtrl* m_pName = nullptr;
};
