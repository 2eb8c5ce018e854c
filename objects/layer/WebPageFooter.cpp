// CWebPageFooter: the page header pinned to the page's bottom edge; its
// grid (ui/WebPageFooterRows.cpp) adds the row that lets it hide and show
// with the page's header.
#include "objects/layer/WebPageFooter.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <wx/intl.h>

#include <algorithm>

// Holds a header-like layer on the page's bottom edge at full page width. MoveTo pins a requested
// rectangle, while PinToPage corrects the stored one after the page or the footer has changed and
// takes the children along. Both leave it free while m_bBeingPlaced is set.
wxIMPLEMENT_DYNAMIC_CLASS(CWebPageFooter, CWebPageHeader);

CWebPageFooter::CWebPageFooter() = default;

CWebPageFooter::CWebPageFooter(const wxRect& rect) : CWebPageHeader(rect)
{
}

wxString CWebPageFooter::GetName()
{
    return wxS("PageFooter");
}

int CWebPageFooter::GetImageIndex()
{
    return 80;
}

CBriselObject* CWebPageFooter::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    return CWebPageHeader::Clone(doc, item);
}

void CWebPageFooter::MoveTo(const wxRect& rect, CBriselView* view)
{
    if (m_bBeingPlaced)
        return CBriselObject::MoveTo(rect, view);
    wxRect pinned = rect;
    pinned.x = 0;
    pinned.y = 0;
    if (m_pPageItem)
    {
        // On a page 1000 high, a footer 120 high gets y 880; one taller than the page starts at 0.
        pinned.y = std::max(0, m_pPageItem->m_Page.m_sizePage.y - rect.height);
        pinned.width = m_pPageItem->m_Page.m_sizePage.x;
    }
    CBriselObject::MoveTo(pinned, view);
}

void CWebPageFooter::MoveHandleTo(int handle, wxPoint point, CBriselView* view)
{
    if (m_bBeingPlaced || handle == 1 || handle == 2 || handle == 3)
        CBriselObject::MoveHandleTo(handle, point, view);
}

bool CWebPageFooter::PinToPage(CBriselView* view)
{
    if (m_bBeingPlaced || !m_pPageItem)
        return false;
    const wxSize page = m_pPageItem->m_Page.m_sizePage;
    const int top = std::max(0, page.y - m_rect.height);
    if (m_rect.x == 0 && m_rect.y == top && m_rect.width == page.x)
        return false;
    const long long dy = static_cast<long long>(m_rect.y) - top;
    long long dx = m_rect.x;
    // With the right edge already in place, for example x 40 and width 760 on an 800 page, the
    // children keep their x.
    if (static_cast<long long>(m_rect.x) + m_rect.width == page.x)
        dx = 0;
    // m_rect is set directly, so the loop moves the children: if the top goes from 880 to 1080, dy
    // is -200 and a child at 900 goes to 1100.
    m_rect = wxRect(0, top, page.x, m_rect.height);
    // The children keep their place on the footer.
    for (int id : m_arrChildIDs)
    {
        CBriselObject* child = FindOnPage(m_pPageItem, id);
        if (!child || child == this)
            continue;
        wxRect target = child->m_rect;
        target.x = static_cast<int>(std::clamp<long long>(target.x - dx, 0, 1 << 30));
        target.y = static_cast<int>(std::clamp<long long>(target.y - dy, 0, 1 << 30));
        // The lock is lifted for this move only, then restored.
        const bool locked = child->m_bLocked;
        child->m_bLocked = false;
        child->MoveTo(target, view);
        child->m_bLocked = locked;
    }
    return true;
}
