// CZizUvudizaProtectSinglePage: the one-password guard. Invisible on the
// published page: its start-of-page PHP shows a password page (or asks the
// browser for HTTP Basic credentials) until the visitor gives the page's
// password. The project and the page keep only the password's bcrypt hash.
// Drawn as a padlock on the canvas. Registered under its class name, which
// the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CZizUvudizaProtectSinglePage : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaProtectSinglePage);

public:
    CZizUvudizaProtectSinglePage();
    explicit CZizUvudizaProtectSinglePage(const wxRect& rect);

    enum Method
    {
        MethodForm = 0,
        MethodHttp = 1, // 2 too; any other value protects nothing
        MethodHttpToo = 2
    };

    wxString GetName() override;
    int GetImageIndex() override;
    bool ConvertToForm() override;
    bool HasAnimations() override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CheckValue(const wxString& row, const wxVariant& value, wxString& error) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool force) override;
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;
    wxString GetStartofPageHTML() override;
    wxString GetPublishWarning() const override;
    wxArrayString GetServerWrittenFolders() const override;
    wxArrayString GetServerClosedFolders() const override;
    void FreeMemory() override;

    // The bcrypt hash ("$2y$", cost 10) of password, which PHP's
    // password_verify accepts; empty when none can be made (also for a
    // password PasswordProblem refuses).
    static wxString HashPassword(const wxString& password);
    // Why password cannot be set as a page's or the administrator's
    // password, empty when it can: bcrypt reads no more than 72 bytes of
    // its UTF-8 and stops at a NUL, so that the hash of a longer one, or of
    // one with a NUL, would admit whoever types its beginning.
    static wxString PasswordProblem(const wxString& password);
    // Whether text is such a hash (as the project stores it).
    static bool IsPasswordHash(const wxString& text);
    // Sets the password: only its hash is kept; an empty one clears it.
    // False, and the password as it was, for one PasswordProblem refuses.
    bool SetPassword(const wxString& password);
    bool HasPassword() const { return !m_strPasswordHash.empty(); }
    // Whether the project held the password in clear (as an older version
    // kept it) in a form that cannot be set: it was dropped, and the page
    // admits nobody until a new one is set.
    bool StoredPasswordRefused() const { return m_bStoredPasswordRefused; }

    // ---- Fields, in record order (with the base's text colour, font face
    // and size) ------------------------------------------------------------------
    wxString m_strPasswordHash; // the "Password" item: its hash, or empty for none
    int m_nProtectionMethod = MethodForm;
    int m_nReserved = 1;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    wxString m_strButton = wxS("Login");
    wxString m_strPasswordLabel = wxS("Password:");
    wxString m_strTitle = wxS("Login");
    wxString m_strIntroMessage = wxS("This page is password protected.");
    wxString m_strPasswordInvalidError = wxS("The specified password is invalid!");
    wxString m_strUsername;

private:
    void CommonConstruct();
    bool m_bStoredPasswordRefused = false;
    // The place the page's failed passwords are counted at, as a PHP
    // statement: the folder of its own beside the page.
    static wxString PlaceCode();
    wxString FormCode();
    wxString HttpCode();
};
