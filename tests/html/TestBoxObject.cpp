/*
 * Builds a fixed div from fields that a test sets and hands the other pieces to the generator
 * unchanged. One flag, m_bUseDiv, decides both what UseDIV answers and which form of the div is
 * written, so the wrapper and the markup inside it always agree.
 */
#include "TestBoxObject.h"
#include "core/PageBuffer.h"

#include "core/StringHelpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTestBoxObject, CBriselObject);

CTestBoxObject::CTestBoxObject(const wxString& name, const wxRect& rect, const wxString& text)
    : CBriselObject(rect), m_strText(text)
{
    m_strID = name;
}

wxString CTestBoxObject::GetName()
{
    return "TestBox";
}

void CTestBoxObject::WriteHTMLCode(CPageBuffer& out, bool /*publish*/)
{
    const wxString background = m_strBackground.empty() ? wxString() : "background-color:" + m_strBackground + ";";
    if (m_bUseDiv)
    {
        // The text goes in as markup, without escaping, so a test can pass tags.
        out += "<div id=\"" + m_strID + "\" style=\"position:absolute;left:0px;top:0px;width:100%;height:100%;" +
               background + "\">" + m_strText + "</div>\r\n";
        return;
    }
    // Without a wrapper the div carries the position and stacking placeholders itself, and unlike
    // the form above it ends without a line break.
    out += "<div id=\"" + m_strID +
           "\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;"
           "z-index:$Z_INDEX$;" +
           background + "\">" + m_strText + "</div>";
}

bool CTestBoxObject::UseDIV()
{
    return m_bUseDiv;
}

wxString CTestBoxObject::GetHeaderHTML()
{
    return m_strHeaderHtml;
}

wxString CTestBoxObject::GetBeforeStylesHTML()
{
    return m_strBeforeStylesHtml;
}

wxString CTestBoxObject::GetStartofPageHTML()
{
    return m_strStartOfPage;
}

wxString CTestBoxObject::GetEndofPageHTML()
{
    return m_strEndOfPage;
}

wxString CTestBoxObject::GetDocumentReadyScript()
{
    return m_strDocumentReady;
}

wxString CTestBoxObject::GetCSS()
{
    return m_strCss;
}

void CTestBoxObject::IncludeResource(wxArrayString& files)
{
    for (const wxString& file : m_arrResources)
        AddIfUnique(files, file);
}
