// CZizUvudizaChangePassword: the membership form a logged-in member
// changes the password with: a title band, the current, new and repeated
// password boxes with their labels, a message row and a button (a submit
// button, a picture button or a text link). Its start-of-page PHP checks
// the old password and stores the new one; its form posts to its own page.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/membership/MembershipForm.h"
#include "objects/membership/PasswordForms.h"

class CZizUvudizaChangePassword : public CMembershipForm
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaChangePassword);

public:
    CZizUvudizaChangePassword();
    explicit CZizUvudizaChangePassword(const wxRect& rect);

    BRISEL_MEMBERSHIP_FORM_FUNCTIONS
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;

    // The record of the fields the password forms share.
    PasswordForms::SForm Form();
    PasswordForms::SLayout CalculateObjectSizes();
    wxSize MinimumSize() override;

    // ---- Fields (with the base's text, fill and border colours, font face
    // and size, and its horizontal (labels) and vertical (button) alignment)
    int m_nStyleBorderWidth = 1;
    wxString m_strButton = wxS("Change Password");
    wxString m_strPasswordLabel = wxS("Password:");
    wxString m_strNewPasswordLabel = wxS("New Password:");
    wxString m_strConfirmPasswordLabel = wxS("Confirm New Password:");
    wxString m_strConfirmPasswordError = wxS("The confirm new password must match the new password entry");
    wxString m_strNotLoggedInError = wxS("Not logged in!");
    wxString m_strNewPasswordInvalidError = wxS("New password is not valid, please check and try again!");
    wxString m_strOldPasswordInvalidError = wxS("Old password is not valid!");
    // What a change past the member's limit of the hour is told.
    wxString m_strTooManyError = wxS("Too many password changes. Please try again later.");
    wxString m_strDestinationPage;
    wxString m_strTitle = wxS("Change your password");

private:
    void CommonConstruct();
};
