// CZizUvudizaChangePassword: the membership form a logged-in member
// changes the password with: a title band, the current, new and repeated
// password boxes with their labels, a message row and a button (a submit
// button, a picture button or a text link). Its start-of-page PHP checks
// the old password and stores the new one; its form posts to its own page.
// Registered under its class name, which the project file stores.
#pragma once

#include "imaging/BriselImage.h"
#include "objects/BriselObject.h"
#include "objects/membership/PasswordForms.h"

class CZizUvudizaChangePassword : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaChangePassword);
    bool DrawsTextOnCanvas() const override { return true; }

public:
    CZizUvudizaChangePassword();
    explicit CZizUvudizaChangePassword(const wxRect& rect);

    wxString GetName() override;
    int GetImageIndex() override;
    bool ConvertToForm() override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool force) override;
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;
    wxString GetStartofPageHTML() override;
    wxString GetCSS() override;
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    wxString GetPublishWarning() const override;

    // The record of the fields the password forms share.
    PasswordForms::SForm Form();
    PasswordForms::SLayout CalculateObjectSizes();
    wxSize MinimumSize();

    // ---- Fields (with the base's text, fill and border colours, font face
    // and size, and its horizontal (labels) and vertical (button) alignment)
    int m_nStyleBorderWidth = 1;
    wxString m_strButtonImage;
    wxString m_strButton = wxS("Change Password");
    int m_nButtonType = PasswordForms::ButtonSubmit;
    wxString m_strPasswordLabel = wxS("Password:");
    wxString m_strNewPasswordLabel = wxS("New Password:");
    wxString m_strConfirmPasswordLabel = wxS("Confirm New Password:");
    wxString m_strConfirmPasswordError = wxS("The confirm new password must match the new password entry");
    wxString m_strNotLoggedInError = wxS("Not logged in!");
    wxString m_strNewPasswordInvalidError = wxS("New password is not valid, please check and try again!");
    wxString m_strOldPasswordInvalidError = wxS("Old password is not valid!");
    wxString m_strDestinationPage;
    int m_nEditboxHeight = 18;
    int m_nEditboxWidth = 100;
    int m_nButtonHeight = 20;
    int m_nButtonWidth = 150;
    int m_nButtonBorderWidth = 1;
    wxColour m_colButtonBackground = wxColour(255, 255, 255);
    wxColour m_colButtonBorder = wxColour(135, 135, 135);
    int m_nEditboxBorderWidth = 1;
    wxColour m_colEditboxBackground = wxColour(255, 255, 255);
    wxColour m_colEditboxBorder = wxColour(135, 135, 135);
    int m_nSpacing = 4;
    wxString m_strTitle = wxS("Change your password");
    wxColour m_colTitle = wxColour(255, 255, 255);
    wxColour m_colTitleBack = wxColour(135, 135, 135);
    wxString m_strDatabaseFile = wxS("./usersdb.php");
    CBriselImage m_ButtonImage; // not stored
    bool m_bMySQL = false;
    wxString m_strMySQLServer;
    wxString m_strMySQLUsername;
    wxString m_strMySQLPassword;
    wxString m_strMySQLDatabase;
    wxString m_strMySQLTable;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;

private:
    void CommonConstruct();
};
