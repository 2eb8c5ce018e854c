// CZizUvudizaPasswordRecovery: record, copy, layout, canvas preview,
// minimum size, the form's HTML (the address form, or the set-password form
// a mailed link opens) and CSS, its processing and "Convert to Form".
#include "objects/membership/ZizUvudizaPasswordRecovery.h"

#include "core/HtmlTextHelpers.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/MailerLibrary.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/MembershipPasswords.h"
#include "objects/membership/MembershipPageRows.h"

#include <wx/intl.h>
#include <wx/log.h>

// Keeps the password recovery form's data and turns it into canvas drawing, CSS, page markup and
// PHP. Form() describes the live fields to the PasswordForms functions, which do the layout,
// drawing and HTML for the object. RecoveryCode() builds the processing that GetStartofPageHTML()
// puts at the start of a PHP page, and WriteHTMLCode() writes markup that reads PHP variables such
// as $member_reset, so these have to be set before the markup runs. Both texts pass through
// OwnFormVariables() with the same object and have to be kept in step.
wxIMPLEMENT_DYNAMIC_CLASS(CZizUvudizaPasswordRecovery, CBriselObject);

// These strings are built during static initialisation, so no form may be constructed from another
// source file's static initialiser: it could copy them before they exist.
const wxString CZizUvudizaPasswordRecovery::DefaultFrom = wxS("yourname@yourdomain.com");
const wxString CZizUvudizaPasswordRecovery::DefaultMessage =
    wxS("To choose a new password for www.yourdomain.com, open this link:");

CZizUvudizaPasswordRecovery::CZizUvudizaPasswordRecovery()
{
    CommonConstruct();
}

CZizUvudizaPasswordRecovery::CZizUvudizaPasswordRecovery(const wxRect& rect) : CMembershipForm(rect)
{
    CommonConstruct();
}

// Both constructors end here. The border colour is a base class field, so it can't have an
// initialiser in this class and is set in the body.
void CZizUvudizaPasswordRecovery::CommonConstruct()
{
    m_colBorder = wxColour(135, 135, 135);
    m_strFrom = DefaultFrom;
    m_strMessage = DefaultMessage;
}

// The description points into this object: ClampFields, LoadButtonImage and CopyFields are given a
// temporary and still change the object's own fields. It must therefore not outlive the object,
// and it is made anew for each call instead of being stored.
PasswordForms::SForm CZizUvudizaPasswordRecovery::Form()
{
    PasswordForms::SForm form = PasswordForms::SharedFields(*this);
    form.rows = {{&m_strEmailLabel, "email", "email", "email"}};
    form.message = nullptr;
    form.formName = "forgotpasswordform";
    form.postName = "forgotpasswordform";
    form.buttonName = "submit";
    form.minimumUsesImageWidth = false;
    return form;
}

wxString CZizUvudizaPasswordRecovery::GetName()
{
    return wxS("PasswordRecovery");
}

int CZizUvudizaPasswordRecovery::GetImageIndex()
{
    return 71;
}

std::vector<CMembershipForm::SPageRow> CZizUvudizaPasswordRecovery::PageRows()
{
    return {{MembershipPageRows::SuccessPage, &m_strSuccessPage}, {MembershipPageRows::ErrorPage, &m_strErrorPage}};
}



// Only texts shown by the published form are searched. The sender, subject and mail text, and the
// two page links, stay as they are.
void CZizUvudizaPasswordRecovery::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    for (wxString* text : {&m_strButton, &m_strEmailLabel, &m_strTooManyError, &m_strTitle})
        ReplaceWithOptions(*text, find, replace, wholeWord, matchCase);
}

PasswordForms::SLayout CZizUvudizaPasswordRecovery::CalculateObjectSizes()
{
    return PasswordForms::Layout(Form());
}

wxSize CZizUvudizaPasswordRecovery::MinimumSize()
{
    return PasswordForms::MinimumSize(Form());
}


void CZizUvudizaPasswordRecovery::Draw(wxDC* dc)
{
    PasswordForms::Draw(Form(), dc);
}

// CopyFields() carries what the form description reaches; the remaining fields are copied by hand.
// A new field that Form() does not cover needs a line here as well as in Serialize(), or the copy
// keeps the constructor's default.
CBriselObject* CZizUvudizaPasswordRecovery::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CZizUvudizaPasswordRecovery* clone = new CZizUvudizaPasswordRecovery(m_rect);
    CloneBaseMembers(clone);
    PasswordForms::CopyFields(Form(), clone->Form());
    clone->m_strSuccessPage = m_strSuccessPage;
    clone->m_strErrorPage = m_strErrorPage;
    clone->m_strReserved = m_strReserved;
    clone->m_strFrom = m_strFrom;
    clone->m_strSubject = m_strSubject;
    clone->m_strMessage = m_strMessage;
    clone->m_strTooManyError = m_strTooManyError;
    return FinishClone(clone, doc, item);
}

// The order of the calls is the record format, the same for reading and writing, so a field can't
// be moved without making existing projects unreadable. A later field goes at the end behind a
// version test, as the last text does: a version 306 file skips it, a version 307 file reads it,
// and storing writes it whatever the version.
bool CZizUvudizaPasswordRecovery::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    const bool storing = ar.IsStoring();
    SerializeColor(ar, m_colFill);
    SerializeColor(ar, m_colText);
    Items(ar, m_strFontFamily, m_nFontSize, m_bBold, m_bItalic, m_bUnderline);
    CBriselDoc::SerializeProjectFileName(ar, m_strButtonImage);
    Items(ar, m_nButtonType, m_strButton, m_strSuccessPage, m_strErrorPage, m_strEmailLabel, m_strReserved,
          m_nStyleBorderWidth);
    SerializeColor(ar, m_colBorder);
    Items(ar, m_nSpacing, m_nEditboxHeight, m_nEditboxWidth, m_nButtonHeight, m_nButtonWidth, m_nButtonBorderWidth);
    SerializeBoxColours(ar);
    Items(ar, m_strDatabaseFile, m_strFrom, m_strSubject, m_strMessage, m_strTitle);
    SerializeColor(ar, m_colTitle);
    SerializeColor(ar, m_colTitleBack);
    Items(ar, m_bMySQL, m_strMySQLServer, m_strMySQLUsername, m_strMySQLPassword, m_strMySQLDatabase, m_strMySQLTable);
    // Files of earlier versions keep the default text.
    if (storing || CBriselDoc::GetFileVersion(ar) > 306)
        Items(ar, m_strTooManyError);
    // Numbers from a file can be out of range, so they are clamped before anything uses them. The
    // record holds only the picture's file name, hence the load here.
    if (!storing)
    {
        PasswordForms::ClampFields(Form());
        PasswordForms::LoadButtonImage(Form());
    }
    return ar.IsOk();
}

// The two copies are independent: a button picture that fails does not stop the mailer library
// from being copied, and either failure makes the result false. A page that is not PHP needs no
// mailer.
bool CZizUvudizaPasswordRecovery::CopyObjectSpecificFiles(wxString& folder, bool force)
{
    bool copied = PasswordForms::CopyButtonImage(Form(), folder, force);
    // The mailer library the recovery mail is sent with, beside the page.
    if (MembershipKinds::OnPhpPage(*this) && !CopyMailerLibrary(folder))
    {
        wxLogWarning(_("The password recovery form '%s' could not copy the mailer library beside its page: the "
                       "published form cannot send its mail."),
                     m_strID);
        copied = false;
    }
    return copied;
}

wxString CZizUvudizaPasswordRecovery::RecoveryCode(bool standalone)
{
    SMembershipSettings settings = PasswordForms::Settings(Form());
    settings.m_strPageFolder = MembershipKinds::PageFolder(*this);
    settings.m_strSuccessPage = GetURLFromSmartLink(m_strSuccessPage);
    settings.m_strErrorPage = GetURLFromSmartLink(m_strErrorPage);
    SRecoveryMail mail;
    // A sender that fails the check is handed on as an empty string. GetPublishWarning() applies
    // the same check to the same field, so change the two together.
    mail.m_strFrom = PasswordForms::IsSenderAddress(m_strFrom) ? m_strFrom : wxString();
    mail.m_strSubject = m_strSubject;
    mail.m_strMessage = m_strMessage;
    mail.m_strPageAddress = MembershipKinds::PageAddress(*this);
    mail.m_strTooMany = m_strTooManyError;
    return MembershipRecoveryCode(settings, mail, standalone);
}

wxString CZizUvudizaPasswordRecovery::GetStartofPageHTML()
{
    if (!MembershipKinds::OnPhpPage(*this))
        return wxString();
    return MembershipKinds::OwnFormVariables(*this, RecoveryCode(false));
}

wxString CZizUvudizaPasswordRecovery::GetMailedLinks() const
{
    return _("the link to set a new password");
}

wxString CZizUvudizaPasswordRecovery::GetPublishWarning() const
{
    // Form() is not const because it gives out writable pointers; here they are only read. One
    // problem is reported at a time, and the settings come before the sender.
    auto* self = const_cast<CZizUvudizaPasswordRecovery*>(this);
    const wxArrayString problems = MembershipSettingsProblems(PasswordForms::Settings(self->Form()));
    if (!problems.empty())
        return problems[0];
    if (!PasswordForms::IsSenderAddress(m_strFrom))
        return _("The sender address (From) of the password recovery mail is not an e-mail address: the published "
                 "form sends no mail.");
    return wxString();
}

void CZizUvudizaPasswordRecovery::WriteHTMLCode(CPageBuffer& out, bool /*publish*/)
{
    const PasswordForms::SForm form = Form();
    // On a PHP page both forms are written into an if/else, so a visitor gets exactly one of them.
    // On other pages only the address form is written, without any PHP.
    const bool php = MembershipKinds::OnPhpPage(*this);
    wxString html;
    if (php)
    {
        // A mailed link opens the set-password form in place of the
        // address form, in the form's style.
        wxString newLabel = wxS("New Password:");
        wxString confirmLabel = wxS("Confirm New Password:");
        PasswordForms::SForm reset = form;
        // The rows hold the addresses of the two local labels, so these have to live until
        // CloseHtml() has used the description. The form names differ from those of the address
        // form, which lets the processing tell the two posts apart.
        reset.rows = {{&newLabel, "newpassword", "password", "new-password"},
                      {&confirmLabel, "confirmpassword", "password", "new-password"}};
        reset.message = &confirmLabel;
        reset.formName = "resetpasswordform";
        reset.postName = "resetpasswordform";
        html << wxS("<?php if ($member_reset) { ?>\r\n");
        // The form's opening is built in a string of its own so that the hidden fields go before
        // its first table only. They depend on OpenHtml() writing "<table id=": if that text
        // changes, the replacement finds nothing and the user and token are silently left out.
        wxString opened;
        PasswordForms::OpenHtml(reset, opened, true);
        // The link's user and token ride with the form.
        opened.Replace(wxS("<table id="),
                       wxS("<input type=\"hidden\" name=\"user\" value=\"<?php echo htmlspecialchars($member_reset_user, "
                           "ENT_QUOTES, 'UTF-8'); ?>\">\r\n<input type=\"hidden\" name=\"token\" value=\"<?php echo "
                           "htmlspecialchars($member_reset_token, ENT_QUOTES, 'UTF-8'); ?>\">\r\n<table id="),
                       false);
        html << opened;
        html << wxS("<tr>\r\n   <td colspan=\"2\"><?php echo htmlspecialchars($error_message, ENT_QUOTES, 'UTF-8'); "
                    "?></td>\r\n</tr>\r\n");
        PasswordForms::CloseHtml(reset, html);
        html << wxS("<?php } else { ?>\r\n");
    }
    PasswordForms::OpenHtml(form, html, php);
    PasswordForms::CloseHtml(form, html);
    if (php)
        html << wxS("<?php } ?>\r\n");
    out += MembershipKinds::OwnFormVariables(*this, html);
}

wxString CZizUvudizaPasswordRecovery::GetCSS()
{
    return PasswordForms::Css(Form(), false);
}

wxString CZizUvudizaPasswordRecovery::GetBreakPointCSS(int width, int height, int /*maxWidth*/, int /*orientation*/)
{
    return PasswordForms::BreakPointCss(Form(), width, height);
}

bool CZizUvudizaPasswordRecovery::ConvertToForm()
{
    // Convert() is given only the address form's rows, so the set-password step has to come from
    // the standalone code. Without a PHP page the snippet is empty.
    const wxString code =
        MembershipKinds::OnPhpPage(*this) ? MembershipKinds::OwnFormVariables(*this, RecoveryCode(true)) : wxString();
    return PasswordForms::Convert(Form(), wxS("Password Recovery"), code);
}
