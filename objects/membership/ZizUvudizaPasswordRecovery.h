// CZizUvudizaPasswordRecovery: the membership form a member who forgot the
// password asks for a new one with: a title band, the e-mail box with its
// label and a button. Its start-of-page PHP mails a one-time link to the
// member's address; opened, the link shows a set-password form in place of
// the address form. Registered under its class name, which the project
// file stores.
#pragma once

#include "objects/membership/MembershipForm.h"
#include "objects/membership/PasswordForms.h"

class CZizUvudizaPasswordRecovery : public CMembershipForm
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaPasswordRecovery);

public:
    CZizUvudizaPasswordRecovery();
    explicit CZizUvudizaPasswordRecovery(const wxRect& rect);

    BRISEL_MEMBERSHIP_FORM_FUNCTIONS
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    // Each recovery mails the link to set a new password.
    wxString GetMailedLinks() const override;

    PasswordForms::SForm Form();
    PasswordForms::SLayout CalculateObjectSizes();
    wxSize MinimumSize() override;
    // The start-of-page PHP; standalone: the set-password step as a page of
    // its own (the converted form's snippet).
    wxString RecoveryCode(bool standalone);

    // The placeholders of a new form's sender and mail text.
    static const wxString DefaultFrom;
    static const wxString DefaultMessage;

    // ---- Fields (with the base's fill, text and border colours, font face
    // and size, and its horizontal (label) and vertical (button) alignment)
    wxString m_strButton = wxS("Submit");
    wxString m_strSuccessPage;
    wxString m_strErrorPage;
    wxString m_strEmailLabel = wxS("Email:");
    wxString m_strReserved; // kept as read
    wxString m_strTitle = wxS("Forgot your password?");
    int m_nStyleBorderWidth = 1;
    wxString m_strFrom = DefaultFrom;
    wxString m_strSubject = wxS("New password");
    wxString m_strMessage = DefaultMessage;
    // What a visitor is told whose address made the recovery requests of
    // the hour.
    wxString m_strTooManyError = wxS("Too many password recovery requests from your address. Please try again later.");

private:
    void CommonConstruct();
};
