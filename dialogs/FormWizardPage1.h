// CFormWizardPage1: the form wizard's first page: how to create the form,
// from a template (then the template page follows), from scratch (straight
// to the control list) or blank (straight to the last page).
#pragma once

#include <wx/wizard.h>

class wxRadioButton;
class CFormWizardPage3;
class CFormWizardFinish;

class CFormWizardPage1 : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(CFormWizardPage1);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_TEMPLATE = 11150,
        ID_SCRATCH = 11155,
        ID_BLANK = 11156
    };

    CFormWizardPage1() = default;
    explicit CFormWizardPage1(wxWizard* parent);

    bool Create(wxWizard* parent);
    void CreateControls();

    wxWizardPage* GetNext() const override;

    void OnOption1Selected(wxCommandEvent& event);
    void OnOption2Selected(wxCommandEvent& event);
    void OnOption3Selected(wxCommandEvent& event);

    int m_option = 0; // 0 template, 1 from scratch, 2 blank
    CFormWizardPage3* m_controlsPage = nullptr;
    CFormWizardFinish* m_finishPage = nullptr;
};
