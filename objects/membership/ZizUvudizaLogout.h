// CZizUvudizaLogout: the logout form: a submit button, a picture button or
// a text link that posts the form "logoutform" (with the visitor's token) to
// its page, whose start-of-page PHP ends the member's login and sends the
// browser to the Logout Page. Registered under its class name, which the
// project file stores.
#pragma once

#include "imaging/BriselImage.h"
#include "objects/BriselObject.h"

class CZizUvudizaLogout : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaLogout);

public:
    CZizUvudizaLogout();
    explicit CZizUvudizaLogout(const wxRect& rect);

    enum ButtonType
    {
        ButtonSubmit = 0,
        ButtonImage = 1,
        ButtonLink = 2 // and every other value
    };

    wxString GetName() override;
    int GetImageIndex() override;
    // The button draws its border inside its own size: the wrapper is the whole box.
    int GetBoxBorderWidth() override { return 0; }
    bool ConvertToForm() override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool force) override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;
    wxString GetStartofPageHTML() override;
    wxString GetCSS() override;
    // The Logout Page, the link of its own row.
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    wxString GetURLRowName(int index) override;

    // The smallest size the button fits in.
    wxSize ContentSize();
    // Loads the button picture for an image button (only when it decodes).
    void LoadButtonImage();

    // ---- Fields, in record order (with the base's text and fill colours,
    // font face and size, border width and colour) ------------------------------
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    wxString m_strReservedImage;
    int m_nButtonType = ButtonSubmit;
    wxString m_strReservedText;
    wxString m_strLogoutPage;
    wxString m_strLoginText = wxS("Login");
    wxString m_strButton = wxS("Logout");
    wxString m_strSecondImage;
    wxString m_strButtonImage;

    CBriselImage m_ButtonImage; // not stored

private:
    void CommonConstruct();
};
