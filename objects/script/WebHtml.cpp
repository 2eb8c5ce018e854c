#include "objects/script/WebHtml.h"
#include "core/PageBuffer.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/wxSerialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebHtml, CBriselObject);

CWebHtml::CWebHtml()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
}

CWebHtml::CWebHtml(const wxRect& rect) : CBriselObject(rect)
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
}

wxString CWebHtml::GetName()
{
    return wxS("Html");
}

int CWebHtml::GetImageIndex()
{
    return 15;
}

bool CWebHtml::UseDIV()
{
    return false;
}

bool CWebHtml::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    if (ar.IsStoring())
        ar << m_strHtml << m_strDescription << m_nOverflow << m_nType;
    else
        ar >> m_strHtml >> m_strDescription >> m_nOverflow >> m_nType;
    return ar.IsOk();
}

void CWebHtml::WriteHTMLCode(CPageBuffer& out, bool /*publish*/)
{
    // The code of a page place is collected by the page.
    if (m_nType >= TypeStartOfPage)
        return;
    wxString html;
    if (!m_strDescription.empty())
        html << wxS("<!-- ") << EscapeHTMLComment(m_strDescription) << wxS(" -->\r\n");
    if (m_nType == TypeDiv)
    {
        html << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\" style=\"position:absolute;");
        if (m_nOverflow == 1)
            html << wxS("overflow:hidden;");
        else if (m_nOverflow == 2)
            html << wxS("overflow:scroll;");
        else if (m_nOverflow == 3)
            html << wxS("overflow:auto;");
        html << wxS("left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;");
        if (!m_bVisible)
            html << wxS("visibility:hidden;");
        if (m_nOpacity != 100)
            html << GetOpacityCSS(m_nOpacity, true);
        html << wxS("z-index:$Z_INDEX$\">\r\n");
    }
    html << m_strHtml;
    if (m_nType == TypeDiv)
        html << wxS("</div>");
    out += html;
}

wxString CWebHtml::GetPageHtml(int place)
{
    static_assert(int(TypeStartOfPage) == int(PageHtmlStartOfPage) && int(TypeEndOfPage) == int(PageHtmlEndOfPage),
                  "the snippet types name the page places");
    if (place != m_nType || m_nType < TypeStartOfPage || m_nType > TypeEndOfPage)
        return wxString();
    return m_strHtml;
}
