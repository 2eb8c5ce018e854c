// CZizUvudizaChangePassword: record, copy, layout, canvas preview, minimum
// size, the form's HTML and CSS, its processing and "Convert to Form".
#include "objects/membership/ZizUvudizaChangePassword.h"

#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/MembershipPasswords.h"

wxIMPLEMENT_DYNAMIC_CLASS(CZizUvudizaChangePassword, CBriselObject);

CZizUvudizaChangePassword::CZizUvudizaChangePassword()
{
    CommonConstruct();
}

CZizUvudizaChangePassword::CZizUvudizaChangePassword(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

void CZizUvudizaChangePassword::CommonConstruct()
{
    m_colText = wxColour(102, 102, 102);
    m_colFill = wxColour(238, 238, 238);
    m_colBorder = wxColour(135, 135, 135);
    m_strFontFamily = wxS("Arial");
    m_nFontSize = 8;
    m_nHorizontalAlign = 2;
    m_nVerticalAlign = 1;
    m_bHideOpacityRow = true;
    // The object's one file: the button picture.
    TakeFileFields({&m_strButtonImage}, [this] { PasswordForms::LoadButtonImage(Form()); });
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

void CZizUvudizaChangePassword::OnEditProperties()
{
}

void CZizUvudizaChangePassword::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    PasswordForms::ReplaceColours(Form(), oldColour, newColour, kind);
}

void CZizUvudizaChangePassword::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    for (wxString* text : {&m_strButton, &m_strPasswordLabel, &m_strNewPasswordLabel, &m_strConfirmPasswordLabel,
                           &m_strConfirmPasswordError, &m_strNotLoggedInError, &m_strNewPasswordInvalidError,
                           &m_strOldPasswordInvalidError, &m_strTitle})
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

void CZizUvudizaChangePassword::MoveTo(const wxRect& rect, CBriselView* view)
{
    CBriselObject::MoveTo(PasswordForms::Fitted(rect, MinimumSize()), view);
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
    clone->m_strDestinationPage = m_strDestinationPage;
    // The copy shows its picture at once.
    PasswordForms::LoadButtonImage(clone->Form());
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

bool CZizUvudizaChangePassword::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    const bool storing = ar.IsStoring();
    auto items = [&](auto&... values) {
        if (storing)
            (ar << ... << values);
        else
            (ar >> ... >> values);
    };
    SerializeColor(ar, m_colText);
    SerializeColor(ar, m_colFill);
    SerializeColor(ar, m_colBorder);
    items(m_nStyleBorderWidth, m_strFontFamily, m_nFontSize, m_bBold, m_bItalic, m_bUnderline);
    CBriselDoc::SerializeProjectFileName(ar, m_strButtonImage);
    items(m_strButton, m_nButtonType, m_strPasswordLabel, m_strNewPasswordLabel, m_strConfirmPasswordLabel,
          m_strConfirmPasswordError, m_strDestinationPage, m_nEditboxHeight, m_nEditboxWidth, m_nButtonHeight,
          m_nButtonWidth, m_nButtonBorderWidth);
    SerializeColor(ar, m_colButtonBackground);
    SerializeColor(ar, m_colButtonBorder);
    items(m_nEditboxBorderWidth);
    SerializeColor(ar, m_colEditboxBackground);
    SerializeColor(ar, m_colEditboxBorder);
    items(m_nSpacing, m_strTitle);
    SerializeColor(ar, m_colTitle);
    SerializeColor(ar, m_colTitleBack);
    items(m_strDatabaseFile, m_strNotLoggedInError, m_strNewPasswordInvalidError, m_strOldPasswordInvalidError,
          m_bMySQL, m_strMySQLServer, m_strMySQLUsername, m_strMySQLPassword, m_strMySQLDatabase, m_strMySQLTable);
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
    settings.m_strSuccessPage = GetURLFromSmartLink(m_strDestinationPage);
    SPasswordMessages messages;
    messages.m_strNotLoggedIn = m_strNotLoggedInError;
    messages.m_strConfirm = m_strConfirmPasswordError;
    messages.m_strInvalid = m_strNewPasswordInvalidError;
    messages.m_strOld = m_strOldPasswordInvalidError;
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
