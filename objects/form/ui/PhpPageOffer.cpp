/*
 * Asks the user to turn a page into a PHP page, either for a form whose built-in processor is on
 * or for an object that works only with PHP. Both routes leave early when there is nothing to ask,
 * then put a yes/no question, and on Yes write the extension into the page item and mark the page
 * as changed. On any other answer the page stays as it was and the caller gets false. Neither
 * route takes an undo step, so a call belongs inside an edit that does.
 */
#include "objects/form/ui/PhpPageOffer.h"

#include "core/ModalDialog.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "model/SiteAddresses.h"
#include "objects/BriselObject.h"
#include "objects/KindDescriptor.h"
#include "objects/KindRegistry.h"
#include "objects/form/WebForm.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>

bool OfferPhpPage(wxWindow* parent, CWebForm& form)
{
    // With the processor off nothing is asked, but the result still tells the page's state: a form
    // without processor on an html page gives false.
    if (!form.m_bFormProcessor || form.IsOnPhpPage())
        return form.IsOnPhpPage();
    CBriselPageItem* item = form.m_pPageItem;
    // Without a page item there is no extension to change, so the caller may go on unasked.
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
    // Marked only after the extension is set, so that whatever reads the page during this call
    // finds php.
    CPageChange::MarkPage(form.m_pDoc, item, CPageChange::Refresh);
    return true;
}

bool OfferPhpPageFor(wxWindow* parent, CBriselObject& object)
{
    // True also covers an object that needs no PHP, so false has one meaning here: the user kept
    // the page as it is.
    if (!NeedsPhpPageItLacks(object))
        return true;
    const CKindDescriptor* kind = CKindRegistry::FindForObject(object);
    CBriselPageItem* item = object.m_pPageItem;
    const wxString label = wxGetTranslation(kind->label);
    wxMessageDialog question(parent,
                             wxString::Format(_("The %s object works only on a PHP page. Make the page '%s' a PHP "
                                                "page (extension php)?"),
                                              label, item->m_strName),
                             label, wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION);
    // An object that refuses the publish off a PHP page (the captcha) keeps
    // the whole site from going out; the others go out without their PHP.
    if (!object.GetPublishError().empty())
        question.SetExtendedMessage(_("Otherwise the site is not published until php is chosen in the page's File "
                                      "Extension row of the Property Inspector."));
    else
        question.SetExtendedMessage(_("Otherwise the page is published without the object's PHP, and the object "
                                      "does not work, until php is chosen in the page's File Extension row of the "
                                      "Property Inspector."));
    question.SetYesNoLabels(_("Make it a PHP page"), _("Keep the page as it is"));
    if (ShowModalDialog(question) != wxID_YES)
        return false;
    item->m_Page.m_strExtension = wxS("php");
    CPageChange::MarkPage(object.m_pDoc, item, CPageChange::Refresh);
    return true;
}
