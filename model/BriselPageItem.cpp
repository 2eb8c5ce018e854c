/*
 * Links a tree node to the page it holds, frees the node's subtree, and works out the canvas title
 * and tree icon from the node's flags and its page's state on each call, keeping no cached copy.
 */
#include "model/BriselPageItem.h"

#include "core/wxSerialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CBriselPageItem, wxObject);

namespace
{
// The word the canvas title shows for a breakpoint's orientation.
wxString OrientationWord(int orientation)
{
    switch (orientation)
    {
    case CBreakPoint::OrientationNone:
        return "none";
    case CBreakPoint::OrientationLandscape:
        return "landscape";
    case CBreakPoint::OrientationPortrait:
        return "portrait";
    default:
        return wxString();
    }
}
} // namespace

CBriselPageItem::CBriselPageItem()
{
    // The page reaches its node through this pointer; GetPageHtmlPreview, for one, returns an
    // empty string while it is null.
    m_Page.m_pPageItem = this;
}

CBriselPageItem::~CBriselPageItem()
{
    // Each delete runs this destructor on the child, so the whole subtree goes before m_Page, a
    // member, is destroyed.
    for (CBriselPageItem* child : m_arrChildren)
        delete child;
    m_arrChildren.clear();
}

wxString CBriselPageItem::GetDisplayName()
{
    return m_strName;
}

wxString CBriselPageItem::GetName()
{
    const int index = m_Page.m_nCurrentBreakpoint;
    // An index outside the breakpoint list, negative or past the end, yields the plain name.
    if (index < 0 || static_cast<size_t>(index) >= m_Page.m_arrBreakPoints.GetCount())
        return m_strName;
    const CBreakPoint& breakpoint = m_Page.m_arrBreakPoints[index];
    wxString name = wxString::Format("%s [%dpx]", m_strName, breakpoint.m_nMaxWidth);
    // With a maximum width of 480, "home [480px]" becomes "home [480px - landscape]".
    if (breakpoint.m_nOrientation != CBreakPoint::OrientationNone)
        name.Replace("px]", wxString::Format("px - %s]", OrientationWord(breakpoint.m_nOrientation)));
    return name;
}

int CBriselPageItem::GetImageIndex()
{
    // Tested first, so an external file gets 4 whatever its folder and do-not-publish flags say.
    if (m_bExternalFile)
        return 4;
    if (m_bFolder)
        return m_Page.m_bDoNotPublish ? 5 : 2;
    return m_Page.m_bDoNotPublish ? 3 : 1;
}

// The page item record (Serialize) is written and read with the document
// record, in BriselDocFile.cpp.
