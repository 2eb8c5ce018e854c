// CWebHtml: The HTML snippet object: a block of code the user types, written
// where the object stands or at one of the page's fixed places (the start of
// the page file, the head, the body tag, ...). The page collects the code of
// the fixed places; at its own place such a snippet writes nothing.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebHtml : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebHtml);

public:
    CWebHtml();
    explicit CWebHtml(const wxRect& rect);

    enum Type
    {
        TypeNoDiv = 0,        // "Do not use <div>"
        TypeDiv = 1,          // "Use <div> to set position and size of the HTML"
        TypeStartOfPage = 2,
        TypeHead = 3,
        TypeInsideBody = 4,
        TypeAfterBody = 5,
        TypeBeforeBodyEnd = 6,
        TypeEndOfPage = 7
    };

    const wxString* GetServerSnippet() override
    {
        return m_nType == TypeStartOfPage || m_strHtml.Contains("<?") ? &m_strHtml : nullptr;
    }
    wxString GetName() override;
    void GetReportedProblems(std::vector<std::pair<wxString, wxString>>& problems, bool phpPage) override;
    int GetImageIndex() override;
    void Draw(wxDC* dc) override;
    // The code editor, from the canvas's double click and the Object HTML
    // command: one change after OK, none after Cancel.
    void OnEditProperties() override;
    void OnEditHTML() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool UseDIV() override;
    // The snippet of a fixed page place is collected by the page.
    wxString GetPageHtml(int place) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    // Its code when a web server runs it (start of page, or "<?" / "<%").
    void ListOutsideContent(const wxString& projectFolder, wxArrayString& lines) override;
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;

    // ---- Fields, in record order --------------------------------------------
    wxString m_strHtml;
    wxString m_strDescription; // shown at design time, written as a comment
    int m_nOverflow = 0;       // 0 default, 1 hidden, 2 scroll, 3 auto
    int m_nType = TypeDiv;
};
