// CFormWizardFinish: the form wizard's last page: Finish inserts the form.
#pragma once

#include <wx/wizard.h>

class CFormWizardFinish : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(CFormWizardFinish);

public:
    CFormWizardFinish() = default;
    explicit CFormWizardFinish(wxWizard* parent);

    bool Create(wxWizard* parent);
    void CreateControls();
};
