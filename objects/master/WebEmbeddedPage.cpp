#include "objects/master/WebEmbeddedPage.h"

#include "core/wxSerialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebEmbeddedPage, CBriselObject);

CWebEmbeddedPage::CWebEmbeddedPage()
{
    SetUp();
}

CWebEmbeddedPage::CWebEmbeddedPage(const wxRect& rect) : CBriselObject(rect)
{
    SetUp();
}

void CWebEmbeddedPage::SetUp()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bHideOpacityRow = true;
    m_bRestrictedHTML = true;
}

int CWebEmbeddedPage::GetImageIndex()
{
    return 35;
}

bool CWebEmbeddedPage::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    if (ar.IsStoring())
        ar << m_strPage << m_bLayer;
    else
        ar >> m_strPage >> m_bLayer;
    return ar.IsOk();
}

wxString CWebEmbeddedPage::GetName()
{
    return "MasterPage";
}

// TODO(kind): the questions below look at the objects of the page shown.
bool CWebEmbeddedPage::HasObject(const wxClassInfo* /*info*/)
{
    return false;
}

bool CWebEmbeddedPage::IsDialog(wxString& /*id*/, int /*mode*/)
{
    return false;
}

bool CWebEmbeddedPage::IsKindOfEx(wxString& /*id*/, const wxClassInfo* /*classInfo*/)
{
    return false;
}

bool CWebEmbeddedPage::UseDivPrefix(wxString& /*id*/)
{
    return false;
}

void CWebEmbeddedPage::GetStyleClasses(wxArrayString& /*classes*/)
{
}

wxString CWebEmbeddedPage::GetPageHtml(int /*position*/)
{
    return wxString();
}

wxSize CWebEmbeddedPage::GetBoundingSize()
{
    return wxSize(0, 0);
}

void CWebEmbeddedPage::TakeLayoutRect(const wxRect& rect, bool isDefault)
{
    m_rect = rect;
    if (!isDefault)
        MoveTo(rect, m_pView);
}
