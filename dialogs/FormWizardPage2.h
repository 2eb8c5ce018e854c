// CFormWizardPage2: the form wizard's template page: the titles of the form
// template library, sorted, and a preview of the selected template (the
// first one until the user picks another). A
// library that cannot be used lists nothing and says why on the page.
#pragma once

#include "objects/form/FormTemplateLibrary.h"

#include <wx/wizard.h>

class wxListBox;
class wxStaticText;
class wxPreviewBox;

class CFormWizardPage2 : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(CFormWizardPage2);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_TEMPLATES = 11152,
        ID_PREVIEW = 11157
    };

    CFormWizardPage2() = default;
    explicit CFormWizardPage2(wxWizard* parent);

    bool Create(wxWizard* parent);
    void CreateControls();

    void OnFormTemplatesSelected(wxCommandEvent& event);
    void OnPageChanged(wxWizardEvent& event);
    void OnPageShown(wxWizardEvent& event);

    // The preview picture of a template's image bytes scaled to fit a box
    // of that size (one pixel of frame on each side); invalid when the
    // bytes are no picture or one larger than the cap.
    static wxImage MakePreview(const std::vector<unsigned char>& bytes, const wxSize& box);

    wxPreviewBox* m_preview = nullptr;
    wxListBox* m_templateList = nullptr;
    wxStaticText* m_message = nullptr;
    wxString m_templateTitle; // the last selected title; the control page clears it
    CFormTemplateLibrary m_formsData;

private:
    // Makes the template of the list's entry the wizard's choice and shows
    // its preview.
    void Choose(int selection);

    // While the page is being shown the toolkit focuses the list, which
    // selects its first entry by itself; that is no choice of the user's.
    bool m_bArriving = false;
    int m_selectionBefore = -1;
};
