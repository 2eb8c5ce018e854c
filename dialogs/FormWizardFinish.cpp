/*
 * Shows two fixed lines of text and keeps no data of its own; its next and previous links start
 * null, and the wizard chains the page in once all pages exist.
 */
#include "dialogs/FormWizardFinish.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CFormWizardFinish, wxWizardPageSimple);

CFormWizardFinish::CFormWizardFinish(wxWizard* parent)
{
    Create(parent);
}

bool CFormWizardFinish::Create(wxWizard* parent)
{
    // The texts need an existing window as their parent, so a failed base call ends here.
    if (!wxWizardPageSimple::Create(parent, nullptr, nullptr, wxNullBitmap))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->Fit(this);
    return true;
}

void CFormWizardFinish::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(new wxStaticText(this, wxID_STATIC,
                                _("You have successfully entered all of the information required to setup a new form.")),
               0, wxALL, 5);
    sizer->Add(new wxStaticText(this, wxID_STATIC, _("Click Finish to insert the form to your webpage.")), 0, wxALL, 5);
}
