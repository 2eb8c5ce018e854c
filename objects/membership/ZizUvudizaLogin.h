// CZizUvudizaLogin: the membership login form: a title band, the user-name
// and password boxes with their labels, an optional "remember me" check box
// and a button (a submit button, a picture button or a text link). Its
// start-of-page PHP is the membership login processing; its form posts to
// its own page. Registered under its class name, which the project file
// stores.
#pragma once

#include "imaging/BriselImage.h"
#include "objects/BriselObject.h"
#include "objects/membership/MembershipSettings.h"

class CZizUvudizaLogin : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaLogin);
    bool DrawsTextOnCanvas() const override { return true; }

public:
    CZizUvudizaLogin();
    explicit CZizUvudizaLogin(const wxRect& rect);

    enum ButtonType
    {
        ButtonSubmit = 0,
        ButtonImage = 1,
        ButtonLink = 2 // and every other value
    };

    // The places of the form's pieces inside the object.
    struct SLayout
    {
        wxRect title, userLabel, userBox, passwordLabel, passwordBox, rememberText, checkBox, button;
        int columnOffset = 0; // the input column's offset from the inner left edge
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
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;
    wxString GetStartofPageHTML() override;
    wxString GetCSS() override;
    wxString GetPublishWarning() const override;

    wxFont FormFont() const;
    SLayout CalculateObjectSizes();
    wxSize MinimumSize();
    // The size of the form's table as the browser lays it out at its
    // narrowest, every label on one line: the cells' and the fields' own
    // padding and borders counted, which the minimum size leaves out. A
    // new object is made at least this large (FinishInsertion).
    wxSize PublishedSize();
    // The settings the login processing runs with (links resolved).
    SMembershipSettings Settings();
    // Loads the button picture of a picture button (only when it decodes).
    void LoadButtonImage();
    // The picture button's picture size, or none.
    wxSize ButtonImageSize() const;

    // ---- Fields, in record order (with the base's text, fill and border
    // colours, font face and size) ------------------------------------------------
    int m_nStyleBorderWidth = 1;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    wxString m_strButtonImage;
    wxString m_strButton = wxS("Log In");
    int m_nButtonType = ButtonSubmit;
    wxString m_strPasswordLabel = wxS("Password:");
    wxString m_strRememberMe = wxS("Remember me");
    wxString m_strUsernameLabel = wxS("User Name:");
    wxString m_strDestinationPage;
    wxString m_strErrorPage;
    bool m_bDisplayRememberMe = true;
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
    int m_nSpacing = 4;
    wxString m_strDatabaseFile = wxS("./usersdb.php");
    wxString m_strTitle = wxS("Log In");
    wxColour m_colTitle = wxColour(255, 255, 255);
    wxColour m_colTitleBack = wxColour(135, 135, 135);
    bool m_bMySQL = false;
    wxString m_strMySQLServer;
    wxString m_strMySQLUsername;
    wxString m_strMySQLPassword;
    wxString m_strMySQLDatabase;
    wxString m_strMySQLTable;
    int m_nSessionTimeout = 600;

    CBriselImage m_ButtonImage; // not stored

private:
    void CommonConstruct();
    // Brings numbers a damaged record may hold into their ranges.
    void ClampFields();
};
