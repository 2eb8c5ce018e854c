// CZizUvudizaPasswordRecovery: the membership form a member who forgot the
// password asks for a new one with: a title band, the e-mail box with its
// label and a button. Its start-of-page PHP mails a one-time link to the
// member's address; opened, the link shows a set-password form in place of
// the address form. Registered under its class name, which the project
// file stores.
#pragma once

#include "imaging/BriselImage.h"
#include "objects/BriselObject.h"
#include "objects/membership/PasswordForms.h"

class CZizUvudizaPasswordRecovery : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaPasswordRecovery);
    bool DrawsTextOnCanvas() const override { return true; }

public:
    CZizUvudizaPasswordRecovery();
    explicit CZizUvudizaPasswordRecovery(const wxRect& rect);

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

    PasswordForms::SForm Form();
    PasswordForms::SLayout CalculateObjectSizes();
    wxSize MinimumSize();
    // The start-of-page PHP; standalone: the set-password step as a page of
    // its own (the converted form's snippet).
    wxString RecoveryCode(bool standalone);

    // The placeholders of a new form's sender and mail text.
    static const wxString DefaultFrom;
    static const wxString DefaultMessage;

    // ---- Fields (with the base's fill, text and border colours, font face
    // and size, and its horizontal (label) and vertical (button) alignment)
    wxString m_strButtonImage;
    int m_nButtonType = PasswordForms::ButtonSubmit;
    wxString m_strButton = wxS("Submit");
    wxString m_strSuccessPage;
    wxString m_strErrorPage;
    wxString m_strEmailLabel = wxS("Email:");
    wxString m_strReserved; // kept as read
    wxString m_strTitle = wxS("Forgot your password?");
    wxColour m_colTitle = wxColour(255, 255, 255);
    wxColour m_colTitleBack = wxColour(135, 135, 135);
    int m_nStyleBorderWidth = 1;
    int m_nSpacing = 4;
    int m_nEditboxHeight = 18;
    int m_nEditboxWidth = 100;
    int m_nButtonHeight = 20;
    int m_nButtonWidth = 70;
    int m_nButtonBorderWidth = 1;
    wxColour m_colButtonBackground = wxColour(255, 255, 255);
    wxColour m_colButtonBorder = wxColour(135, 135, 135);
    int m_nEditboxBorderWidth = 1;
    wxColour m_colEditboxBackground = wxColour(255, 255, 255);
    wxColour m_colEditboxBorder = wxColour(135, 135, 135);
    wxString m_strDatabaseFile = wxS("./usersdb.php");
    wxString m_strFrom = DefaultFrom;
    wxString m_strSubject = wxS("New password");
    wxString m_strMessage = DefaultMessage;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    CBriselImage m_ButtonImage; // not stored
    bool m_bMySQL = false;
    wxString m_strMySQLServer;
    wxString m_strMySQLUsername;
    wxString m_strMySQLPassword;
    wxString m_strMySQLDatabase;
    wxString m_strMySQLTable;

private:
    void CommonConstruct();
};
