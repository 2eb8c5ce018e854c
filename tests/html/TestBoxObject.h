// CTestBoxObject: a small page object for generator tests. It stands in for
// the real kinds while they are being written: its HTML is a div with the
// object's name as id, and every piece that a page object can hand the
// generator (head HTML, CSS, scripts, server-side code, resources) is a
// member that a test sets.
#pragma once

#include "objects/BriselObject.h"

#include <wx/arrstr.h>

class CTestBoxObject : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CTestBoxObject);

public:
    CTestBoxObject() = default;
    // An object named name at rect, with the text as its content.
    CTestBoxObject(const wxString& name, const wxRect& rect, const wxString& text = wxString());

    wxString GetName() override;
    // In a wrapper (the default): a div that fills the wrapper. Without one:
    // a div that positions itself through the "$LEFT$", "$TOP$", "$WIDTH$",
    // "$HEIGHT$" and "$Z_INDEX$" placeholders.
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;
    bool UseDIV() override;
    wxString GetHeaderHTML() override;
    wxString GetBeforeStylesHTML() override;
    wxString GetStartofPageHTML() override;
    wxString GetEndofPageHTML() override;
    wxString GetDocumentReadyScript() override;
    wxString GetCSS() override;
    void IncludeResource(wxArrayString& files) override;

    wxString m_strText;
    wxString m_strBackground;  // CSS colour of the div, empty for none
    bool m_bUseDiv = true;
    wxString m_strHeaderHtml;
    wxString m_strBeforeStylesHtml;
    wxString m_strStartOfPage;
    wxString m_strEndOfPage;
    wxString m_strDocumentReady;
    wxString m_strCss;
    wxArrayString m_arrResources;
};
