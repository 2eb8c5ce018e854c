// CZizUvudizaLoginName: the greeting of the member who is logged in: Text
// Before, the member's user name or full name (or Text Not Logged In), Text
// After, in one span. Shows the sample name "Username" on the canvas.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CZizUvudizaLoginName : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaLoginName);

public:
    CZizUvudizaLoginName();
    explicit CZizUvudizaLoginName(const wxRect& rect);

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
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;
    wxString GetStartofPageHTML() override;
    wxString GetCSS() override;

    // The span's declarations, as the style rule and as an inline style.
    wxString StyleDeclarations(const wxString& indent, const wxString& lineEnd);
    // The smallest size the texts fit in.
    wxSize ContentSize();

    // ---- Fields, in record order (after the base's text colour, font face
    // and size) ----------------------------------------------------------------
    wxColour m_colReserved = wxColour(0, 0, 255);
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    wxString m_strTextBefore = wxS("Welcome ");
    wxString m_strTextAfter = wxS("!");
    int m_nType = 0; // 0 the user name, any other the full name
    wxString m_strTextNotLoggedIn = wxS("Not logged in");

private:
    void CommonConstruct();
    wxString BodyHtml(const wxString& style);
};
