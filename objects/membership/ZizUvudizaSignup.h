// CZizUvudizaSignup: the membership sign-up form: a title band, the full
// name, user name, password, confirmation and e-mail boxes with their
// labels, one row per custom profile field and a button. Its start-of-page
// PHP checks a sign-up, stores the new member (active at once, after the
// owner's approval or after the mailed link is followed), mails the member
// and the owner and answers the activation link. With m_bEditProfile set
// (CZizUvudizaEditProfile) the same form edits the signed-in member's own
// record. Registered under its class name, which the project file stores.
#pragma once

#include "imaging/BriselImage.h"
#include "objects/BriselObject.h"
#include "objects/membership/MembershipSettings.h"

class CArrayRect;

class CZizUvudizaSignup : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaSignup);
    bool DrawsTextOnCanvas() const override { return true; }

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

    wxString GetName() override;
    int GetImageIndex() override;
    bool ConvertToForm() override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool force) override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;
    wxString GetStartofPageHTML() override;
    wxString GetCSS() override;
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    wxString GetPublishWarning() const override;
    // The captcha image script the form shows, beside its page: the lower-
    // case ID and "_captcha.php". The site owner supplies it: it draws a
    // code and keeps its MD5 in the session as "random_txt".
    wxString CaptchaScriptName() const;
    // Whether the site publishes a file of that name beside the form's page
    // (a file of a file publisher, a page or a file of the site tree).
    bool SitePublishesCaptchaScript() const;
    wxArrayString GetServerWrittenFolders() const override;
    // A new member's notice goes to the administrator's address.
    wxArrayString GetMailAddresses() const override
    {
        wxArrayString addresses;
        if (!m_bEditProfile && !m_strAdminEmail.empty())
            addresses.Add(m_strAdminEmail);
        return addresses;
    }

    wxFont FormFont() const;
    SLayout CalculateObjectSizes();
    wxSize MinimumSize();
    // The size of the form's table as the browser lays it out at its
    // narrowest, every label on one line: the cells' and the fields' own
    // padding and borders counted, which the minimum size leaves out. A
    // new object is made at least this large (FinishInsertion).
    wxSize PublishedSize();
    // The member store the scripts use, with the number of custom fields.
    SMembershipSettings Settings();
    void LoadButtonImage();
    wxSize ButtonImageSize() const;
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
    wxString m_strTitle = wxS("Sign up for a new account");
    wxColour m_colTitle = wxColour(255, 255, 255);
    wxColour m_colTitleBack = wxColour(135, 135, 135);
    wxString m_strButtonImage;
    int m_nButtonType = ButtonSubmit;
    wxString m_strButton = wxS("Create User");
    wxString m_strSuccessPage;
    wxString m_strAccessDeniedPage;
    wxString m_strVerificatedPage;
    int m_nFormBorderWidth = 1;
    wxColour m_colFormBorder = wxColour(135, 135, 135);
    int m_nSpacing = 4;
    int m_nEditboxHeight = 18;
    int m_nEditboxWidth = 150;
    int m_nButtonHeight = 20;
    int m_nButtonWidth = 90;
    int m_nButtonBorderWidth = 1;
    wxColour m_colButtonBackground = wxColour(255, 255, 255);
    wxColour m_colButtonBorder = wxColour(135, 135, 135);
    int m_nEditboxBorderWidth = 1;
    wxColour m_colEditboxBackground = wxColour(255, 255, 255);
    wxColour m_colEditboxBorder = wxColour(135, 135, 135);
    wxString m_strMailFrom = wxS("webmaster@example.com");
    wxString m_strMailSubject = wxS("Your new account");
    wxString m_strMailMessage = wxS("A new account has been setup.");
    wxString m_strDatabaseFile = wxS("./usersdb.php");
    wxString m_strAdminEmail;
    // The form shows the site owner's captcha image script (CaptchaScriptName)
    // and the sign-up script checks the code typed.
    bool m_bUseCaptcha = false;
    wxString m_strCaptchaLabel = wxS("Verification:");
    bool m_bMySQL = false;
    wxString m_strMySQLServer;
    wxString m_strMySQLUsername;
    wxString m_strMySQLPassword;
    wxString m_strMySQLDatabase;
    wxString m_strMySQLTable;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    wxArrayString m_arrCustomFields;
    int m_nActivation = ActivationAutomatic;

    CBriselImage m_ButtonImage; // not stored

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
