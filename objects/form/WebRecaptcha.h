// CWebRecaptcha: a reCAPTCHA (version 2, "I'm not a robot") widget in a
// form. The page shows the service's widget; the server checks the
// visitor's answer with the service before any other code of the page runs,
// and a post of the captcha's form without a right answer goes no further.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class wxPropertyGrid;

class CWebRecaptcha : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebRecaptcha);

public:
    static constexpr int ToolId = 16064;
    // The size of the canvas picture, which is also the smallest size.
    static constexpr int PictureWidth = 318;
    static constexpr int PictureHeight = 129;
    // The service's address that checks an answer. A test server may stand
    // in for it by defining the PHP constant RECAPTCHA_VERIFY_URL first.
    static const char* const VerifyAddress;

    CWebRecaptcha();
    explicit CWebRecaptcha(const wxRect& rect);
    ~CWebRecaptcha() override;

    void CommonConstruct();

    wxString GetName() override;
    int GetImageIndex() override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    wxString GetPublishError() const override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetHeaderHTML() override;
    wxString GetStartofPageHTML() override;
    void FreeMemory() override;
    // The page a wrong answer is sent to, the link of its own row (named ErrorPageRow).
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    wxString GetURLRowName(int index) override;
    static constexpr char ErrorPageRow[] = "Error Page";

    // The widget's colour scheme for a stored theme: "dark" for black
    // glass, "light" for the others.
    static wxString ThemeName(int theme);
    // Whether the page the captcha is on is written as PHP, which its check
    // needs; true when it is on no page.
    bool IsOnPhpPage() const;

    wxString m_privateKey;
    wxString m_publicKey;
    int m_theme = 0; // 0 red, 1 black glass, 2 white, 3 clean
    wxString m_errorPage;
};
