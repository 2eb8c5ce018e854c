// CWebBookmark: record, copy, canvas look and markup.
#include "objects/script/WebBookmark.h"

#include "core/HtmlTextHelpers.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebBookmark, CBriselObject);

CWebBookmark::CWebBookmark()
{
    SetUp();
}

CWebBookmark::CWebBookmark(const wxRect& rect) : CBriselObject(rect)
{
    SetUp();
}

void CWebBookmark::SetUp()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bHideOpacityRow = true;
}

wxString CWebBookmark::GetName()
{
    return wxS("Anchor");
}

int CWebBookmark::GetImageIndex()
{
    return 16;
}

bool CWebBookmark::HasAnimations()
{
    return false;
}

void CWebBookmark::MoveTo(const wxRect& rect, CBriselView* view)
{
    wxRect moved = rect;
    if (moved.width < LogoSize)
        moved.width = LogoSize;
    if (moved.height < LogoSize)
        moved.height = LogoSize;
    CBriselObject::MoveTo(moved, view);
}

void CWebBookmark::OnEditProperties()
{
}

CBriselObject* CWebBookmark::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebBookmark* clone = new CWebBookmark(m_rect);
    CloneBaseMembers(clone);
    clone->m_strName = m_strName;
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

bool CWebBookmark::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    if (ar.IsStoring())
        ar << m_strName;
    else
        ar >> m_strName;
    return ar.IsOk();
}

bool CWebBookmark::IsHtml5Target()
{
    // An id holds no blank and is the page's only one of its text: a name
    // that cannot be one, or that an earlier anchor or an object of the page
    // already is, gives no target (a link finds the first one anyway).
    if (m_strName.empty())
        return false;
    for (const wxUniChar c : m_strName)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f')
            return false;
    if (!m_pPageItem)
        return true;
    for (CBriselObject* object : m_pPageItem->m_Page.m_arrObjects)
    {
        if (object == this)
            break;
        const wxString* anchor = object ? object->GetBookmarkAnchor() : nullptr;
        if (anchor && *anchor == m_strName)
            return false;
    }
    for (CBriselObject* object : m_pPageItem->m_Page.m_arrObjects)
        if (object && object->m_strID == m_strName)
            return false;
    return true;
}

void CWebBookmark::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    if (!bare)
        html << m_strBeforeTag;
    // The name is the designer's text: escaped for its attribute, so that a
    // quote in it cannot end the element. On HTML5 pages the name is the
    // element's id, which links reach the same way, where it can be one.
    // Where it cannot (a blank in it, an id of the page or an earlier
    // anchor already), the link dialogs still offer it: it stays a named
    // target, which browsers follow as they always did. HTML5 takes a name
    // on a link only, so the anchor links to itself; hidden, it takes no
    // click and no focus.
    html << wxS("<a style=\"visibility:hidden\"");
    if (UseHTML5() && IsHtml5Target())
        html << wxS(" id=\"") << ToSafeAttribute(m_strName) << wxS("\"");
    else if (!UseHTML5())
        html << wxS(" name=\"") << ToSafeAttribute(m_strName) << wxS("\"");
    else if (!m_strName.empty())
        html << wxS(" name=\"") << ToSafeAttribute(m_strName) << wxS("\" href=\"")
             << ToSafeAttribute(EncodeURL(wxS("#") + m_strName)) << wxS("\"");
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">&nbsp;</a>\r\n");
    if (!bare)
        html << m_strAfterTag;
    out += html;
}
