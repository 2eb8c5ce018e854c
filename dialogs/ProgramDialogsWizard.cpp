// The form wizard of CProgramDialogs.
#include "dialogs/ProgramDialogs.h"

#include "dialogs/FormWizard.h"
#include "objects/form/WebForm.h"
#include "objects/form/ui/PhpPageOffer.h"

CCanvasDialogs::EFormWizard CProgramDialogs::FormWizard(wxWindow* parent, CBriselObject* object)
{
    CWebForm* form = wxDynamicCast(object, CWebForm);
    if (!form)
        return EFormWizard::NotRun;
    CFormWizard wizard(parent, 10145, wxDefaultPosition);
    wizard.m_form = form;
    if (!wizard.Run())
        return EFormWizard::Cancelled;
    wizard.OnWizardFinish();
    // The processor chosen for a page that is not a PHP page: the wizard
    // offers to make it one.
    OfferPhpPage(parent, *form);
    return EFormWizard::Finished;
}
