#include "objects/form/ui/PhpPageOffer.h"

#include "core/ModalDialog.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "objects/form/WebForm.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

bool OfferPhpPage(wxWindow* parent, CWebForm& form)
{
    if (!form.m_bFormProcessor || form.IsOnPhpPage())
        return form.IsOnPhpPage();
    CBriselPageItem* item = form.m_pPageItem;
    if (!item)
        return true;
    wxMessageDialog question(parent,
                             wxString::Format(_("The built-in form processor runs only on a PHP page. Make the "
                                                "page '%s' a PHP page (extension php)?"),
                                              item->m_strName),
                             _("Form Processor"), wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION);
    question.SetExtendedMessage(_("Otherwise the form is published without its processor until php is chosen "
                                  "in the page's File Extension row of the Property Inspector."));
    question.SetYesNoLabels(_("Make it a PHP page"), _("Keep the page as it is"));
    if (ShowModalDialog(question) != wxID_YES)
        return false;
    // Part of the edit that chose the processor (the wizard's insertion, the
    // row's change), which takes the undo step.
    item->m_Page.m_strExtension = wxS("php");
    CPageChange::MarkPage(form.m_pDoc, item, CPageChange::Refresh);
    return true;
}
