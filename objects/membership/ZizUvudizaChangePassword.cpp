// CZizUvudizaChangePassword: record, copy, layout, canvas preview, minimum
// size, the form's HTML and CSS, its processing and "Convert to Form".
#include "objects/membership/ZizUvudizaChangePassword.h"

#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/MembershipPasswords.h"
#include "objects/membership/MembershipPageRows.h"

wxIMPLEMENT_DYNAMIC_CLASS(CZizUvudizaChangePassword, CBriselObject);

CZizUvudizaChangePassword::CZizUvudizaChangePassword()
{
    CommonConstruct();
}

CZizUvudizaChangePassword::CZizUvudizaChangePassword(const wxRect& rect) : CMembershipForm(rect)
{
    CommonConstruct();
}

void CZizUvudizaChangePassword::CommonConstruct()
{
    m_colBorder = wxColour(135, 135, 135);
    m_nButtonWidth = 150;
}

PasswordForms::SForm CZizUvudizaChangePassword::Form()
{
    PasswordForms::SForm form = PasswordForms::SharedFields(*this);
    form.rows = {{&m_strPasswordLabel, "password", "password", "current-password"},
                 {&m_strNewPasswordLabel, "newpassword", "password", "new-password"},
                 {&m_strConfirmPasswordLabel, "confirmpassword", "password", "new-password"}};
    form.message = &m_strConfirmPasswordError;
    form.formName = "changepasswordform";
    form.postName = "changepassword";
    form.buttonName = "changepassword";
    form.minimumUsesImageWidth = true;
    return form;
}

wxString CZizUvudizaChangePassword::GetName()
{
    return wxS("ChangePassword");
}

int CZizUvudizaChangePassword::GetImageIndex()
{
    return 66;
}

std::vector<CMembershipForm::SPageRow> CZizUvudizaChangePassword::PageRows()
{
    return {{MembershipPageRows::DestinationPage, &m_strDestinationPage}};
}



void CZizUvudizaChangePassword::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    for (wxString* text : {&m_strButton, &m_strPasswordLabel, &m_strNewPasswordLabel, &m_strConfirmPasswordLabel,
                           &m_strConfirmPasswordError, &m_strNotLoggedInError, &m_strNewPasswordInvalidError,
                           &m_strOldPasswordInvalidError, &m_strTooManyError, &m_strTitle})
        ReplaceWithOptions(*text, find, replace, wholeWord, matchCase);
}

PasswordForms::SLayout CZizUvudizaChangePassword::CalculateObjectSizes()
{
    return PasswordForms::Layout(Form());
}

wxSize CZizUvudizaChangePassword::MinimumSize()
{
    return PasswordForms::MinimumSize(Form());
}


void CZizUvudizaChangePassword::Draw(wxDC* dc)
{
    PasswordForms::Draw(Form(), dc);
}

CBriselObject* CZizUvudizaChangePassword::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CZizUvudizaChangePassword* clone = new CZizUvudizaChangePassword(m_rect);
    CloneBaseMembers(clone);
    PasswordForms::CopyFields(Form(), clone->Form());
    clone->m_strNotLoggedInError = m_strNotLoggedInError;
    clone->m_strNewPasswordInvalidError = m_strNewPasswordInvalidError;
    clone->m_strOldPasswordInvalidError = m_strOldPasswordInvalidError;
    clone->m_strTooManyError = m_strTooManyError;
    clone->m_strDestinationPage = m_strDestinationPage;
    return FinishClone(clone, doc, item);
}

bool CZizUvudizaChangePassword::Serialize(wxSerialize& ar)
{
    if (!SerializeLooks(ar, m_nStyleBorderWidth))
        return false;
    const bool storing = ar.IsStoring();
    Items(ar, m_strButton, m_nButtonType, m_strPasswordLabel, m_strNewPasswordLabel, m_strConfirmPasswordLabel,
          m_strConfirmPasswordError, m_strDestinationPage, m_nEditboxHeight, m_nEditboxWidth, m_nButtonHeight,
          m_nButtonWidth, m_nButtonBorderWidth);
    SerializeBoxColours(ar);
    Items(ar, m_nSpacing, m_strTitle);
    SerializeColor(ar, m_colTitle);
    SerializeColor(ar, m_colTitleBack);
    Items(ar, m_strDatabaseFile, m_strNotLoggedInError, m_strNewPasswordInvalidError, m_strOldPasswordInvalidError,
          m_bMySQL, m_strMySQLServer, m_strMySQLUsername, m_strMySQLPassword, m_strMySQLDatabase, m_strMySQLTable);
    // Files of earlier versions keep the default text.
    if (storing || CBriselDoc::GetFileVersion(ar) > 305)
        Items(ar, m_strTooManyError);
    if (!storing)
    {
        PasswordForms::ClampFields(Form());
        PasswordForms::LoadButtonImage(Form());
    }
    return ar.IsOk();
}

bool CZizUvudizaChangePassword::CopyObjectSpecificFiles(wxString& folder, bool force)
{
    return PasswordForms::CopyButtonImage(Form(), folder, force);
}

wxString CZizUvudizaChangePassword::GetStartofPageHTML()
{
    if (!MembershipKinds::OnPhpPage(*this))
        return wxString();
    SMembershipSettings settings = PasswordForms::Settings(Form());
    settings.m_strPageFolder = MembershipKinds::PageFolder(*this);
    settings.m_strSuccessPage = GetURLFromSmartLink(m_strDestinationPage);
    SPasswordMessages messages;
    messages.m_strNotLoggedIn = m_strNotLoggedInError;
    messages.m_strConfirm = m_strConfirmPasswordError;
    messages.m_strInvalid = m_strNewPasswordInvalidError;
    messages.m_strOld = m_strOldPasswordInvalidError;
    messages.m_strTooMany = m_strTooManyError;
    return MembershipKinds::OwnFormVariables(*this, MembershipChangePasswordCode(settings, messages));
}

wxString CZizUvudizaChangePassword::GetPublishWarning() const
{
    const wxArrayString problems =
        MembershipSettingsProblems(PasswordForms::Settings(const_cast<CZizUvudizaChangePassword*>(this)->Form()));
    return problems.empty() ? wxString() : problems[0];
}

void CZizUvudizaChangePassword::WriteHTMLCode(CPageBuffer& out, bool /*publish*/)
{
    const PasswordForms::SForm form = Form();
    const bool php = MembershipKinds::OnPhpPage(*this);
    wxString html;
    PasswordForms::OpenHtml(form, html, php);
    html << wxS("<tr>\r\n   <td colspan=\"2\">")
         << (php ? wxS("<?php echo htmlspecialchars($error_message, ENT_QUOTES, 'UTF-8'); ?>") : wxS(""))
         << wxS("</td>\r\n</tr>\r\n");
    PasswordForms::CloseHtml(form, html);
    out += MembershipKinds::OwnFormVariables(*this, html);
}

wxString CZizUvudizaChangePassword::GetCSS()
{
    return PasswordForms::Css(Form(), true);
}

wxString CZizUvudizaChangePassword::GetBreakPointCSS(int width, int height, int /*maxWidth*/, int /*orientation*/)
{
    return PasswordForms::BreakPointCss(Form(), width, height);
}

bool CZizUvudizaChangePassword::ConvertToForm()
{
    return PasswordForms::Convert(Form(), wxS("Change Password"), GetStartofPageHTML());
}
