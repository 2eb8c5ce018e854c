// CZizUvudizaSignup: the membership sign-up form: a title band, the full
// name, user name, password, confirmation and e-mail boxes with their
// labels, one row per custom profile field and a button. Its start-of-page
// PHP checks a sign-up, stores the new member (active at once, after the
// owner's approval or after the mailed link is followed), mails the member
// and the owner and answers the activation link. With m_bEditProfile set
// (CZizUvudizaEditProfile) the same form edits the signed-in member's own
// record. Registered under its class name, which the project file stores.
#pragma once

#include "objects/membership/MembershipForm.h"
#include "objects/membership/MembershipSettings.h"

class CArrayRect;

class CZizUvudizaSignup : public CMembershipForm
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaSignup);

public:
    CZizUvudizaSignup();
    explicit CZizUvudizaSignup(const wxRect& rect);

    enum ButtonType
    {
        ButtonSubmit = 0,
        ButtonImage = 1,
        ButtonLink = 2 // and every other value
    };
    enum Activation
    {
        ActivationAutomatic = 0,
        ActivationAdministrator = 1,
        ActivationEmail = 2
    };

    // The places of the form's pieces inside the object.
    struct SLayout
    {
        wxRect title;
        wxRect labels[5], boxes[5]; // full name, user name, password, confirmation, e-mail
        wxRect captchaLabel, captchaBox, captchaImage, error, button;
        std::vector<wxRect> customLabels, customBoxes;
    };

    BRISEL_MEMBERSHIP_FORM_FUNCTIONS
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    // The captcha image script the form shows, beside its page: the lower-
    // case ID and "_captcha.php". The site owner supplies it: it draws a
    // code and keeps its MD5 in the session as "random_txt".
    wxString CaptchaScriptName() const;
    // Whether the site publishes a file of that name beside the form's page
    // (a file of a file publisher, a page or a file of the site tree).
    bool SitePublishesCaptchaScript() const;
    // A new member's notice goes to the administrator's address.
    wxArrayString GetMailAddresses() const override
    {
        wxArrayString addresses;
        if (!m_bEditProfile && !m_strAdminEmail.empty())
            addresses.Add(m_strAdminEmail);
        return addresses;
    }
    // A sign-up that waits for a mailed link mails it.
    wxString GetMailedLinks() const override;

    SLayout CalculateObjectSizes();
    wxSize MinimumSize() override;
    // The size of the form's table as the browser lays it out at its
    // narrowest, every label on one line: the cells' and the fields' own
    // padding and borders counted, which the minimum size leaves out. A
    // new object is made at least this large (FinishInsertion).
    wxSize PublishedSize();
    // The member store the scripts use, with the number of custom fields.
    SMembershipSettings Settings();
    // The sign-up script (the edit-profile form's own script in its class).
    wxString SignupCode();

    // ---- Fields ------------------------------------------------------------
    bool m_bEditProfile = false;                     // not stored
    wxString m_strFormName = wxS("signupform");      // not stored
    wxString m_strFullnameLabel = wxS("Full Name:");
    wxString m_strUsernameLabel = wxS("User Name:");
    wxString m_strPasswordLabel = wxS("Password:");
    wxString m_strConfirmPasswordLabel = wxS("Confirm Password:");
    wxString m_strEmailLabel = wxS("E-mail:");
    wxString m_strConfirmPasswordError = wxS("Password and Confirm Password are not the same!");
    wxString m_strUsernameInvalidError = wxS("Username is not valid, please check and try again!");
    wxString m_strPasswordInvalidError = wxS("Password is not valid, please check and try again!");
    wxString m_strFullnameInvalidError = wxS("Fullname is not valid, please check and try again!");
    wxString m_strEmailInvalidError = wxS("Email is not a valid email address. Please check and try again.");
    wxString m_strUsernameUsedError = wxS("Username already used. Please select another username.");
    wxString m_strEmptyError = wxS("Field cannot be empty");
    // What a post past the limits of the hour is told (sign-ups from one
    // address; in edit-profile mode a member's changes of his profile).
    wxString m_strTooManyError = wxS("Too many sign-ups from your address. Please try again later.");
    wxString m_strTitle = wxS("Sign up for a new account");
    wxString m_strButton = wxS("Create User");
    wxString m_strSuccessPage;
    wxString m_strAccessDeniedPage;
    wxString m_strVerificatedPage;
    int m_nFormBorderWidth = 1;
    wxColour m_colFormBorder = wxColour(135, 135, 135);
    wxString m_strMailFrom = wxS("webmaster@example.com");
    wxString m_strMailSubject = wxS("Your new account");
    wxString m_strMailMessage = wxS("A new account has been setup.");
    wxString m_strAdminEmail;
    // The form shows the site owner's captcha image script (CaptchaScriptName)
    // and the sign-up script checks the code typed.
    bool m_bUseCaptcha = false;
    wxString m_strCaptchaLabel = wxS("Verification:");
    wxArrayString m_arrCustomFields;
    int m_nActivation = ActivationAutomatic;


protected:
    // The script parts both forms share.
    wxString FieldTableCode(const wxArrayString& names);
    wxString ChecksCode(const wxArrayString& names, bool editing);
    void CopyFieldsTo(CZizUvudizaSignup* clone);

private:
    void CommonConstruct();
    void ClampFields();
    wxString m_strPublishError;
};
