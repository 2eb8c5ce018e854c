// Master pages in the document: which pages show another page through an
// embedded-page object, how a change of a page reaches the pages that show
// it (their generated HTML and the size of the embedded-page object, in the
// right layout), and how the objects a master page brings into a page make
// room for the page's content in each breakpoint.
#include "model/BriselDoc.h"

#include "model/BreakPoint.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/PageHelpers.h"
#include "objects/BriselObject.h"
#include "objects/master/WebContentPlaceHolder.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <set>

namespace
{
const wxString kPageLinkMarker = "smartlink://page";
// The page id follows the marker in five digits.
const size_t kPageIdDigits = 5;

// The page id an embedded-page object names, or -1 when its reference is not
// an internal page link. The digits after the marker are read as far as they
// go; none give 0.
int GetReferencedPageID(const wxString& reference)
{
    const int at = reference.Find(kPageLinkMarker);
    if (at == wxNOT_FOUND)
        return -1;
    const wxString digits = reference.Mid(static_cast<size_t>(at) + kPageLinkMarker.length(), kPageIdDigits);
    int id = 0;
    for (wxUniChar c : digits)
    {
        if (c < '0' || c > '9')
            break;
        id = id * 10 + static_cast<int>(c.GetValue() - '0');
    }
    return id;
}

// Whether the object shows master in place (a master page object).
bool ShowsPage(CBriselObject* object, CBriselPageItem* master)
{
    const wxString* link = object ? object->GetShownPageLink() : nullptr;
    if (!link || !master)
        return false;
    return GetReferencedPageID(*link) == master->m_nPageID;
}

// Fits the object to the page it shows now, locked or not.
void RefitLive(CBriselObject* object)
{
    const bool locked = object->m_bLocked;
    object->m_bLocked = false;
    const wxRect rect = object->m_rect;
    object->MoveTo(rect, object->m_pView);
    object->m_bLocked = locked;
}

// The stored size of the object in a layout becomes the size the page it
// shows needs now; its position and visibility stay.
void UpdateRecord(CBreakPoint& record, CBriselObject* object)
{
    for (size_t i = 0; i < record.m_arrStates.GetCount(); ++i)
    {
        CBreakPointState& state = record.m_arrStates[i];
        if (state.m_nID == object->m_nObjectID)
        {
            const wxSize size = object->GetShownPageSize();
            state.m_rect.width = size.x;
            state.m_rect.height = size.y;
            return;
        }
    }
}

int ClampToInt(long long value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

bool IsValidIndex(const CArrayBreakPoint& breakpoints, int index)
{
    return index >= 0 && static_cast<size_t>(index) < breakpoints.GetCount();
}

// One embedded-page object of page that shows master, in the layouts the two
// pages show now.
void SpreadToObject(CBriselPage& master, CBriselPage& page, CBriselObject* object)
{
    const int masterIndex = master.m_nCurrentBreakpoint;
    const int pageIndex = IsValidIndex(page.m_arrBreakPoints, page.m_nCurrentBreakpoint) ? page.m_nCurrentBreakpoint : -1;

    if (masterIndex != -1)
    {
        // The master page shows a breakpoint: the page's breakpoint of the
        // same width and orientation takes the new size, live when shown.
        if (!IsValidIndex(master.m_arrBreakPoints, masterIndex))
            return;
        const CBreakPoint& shown = master.m_arrBreakPoints[masterIndex];
        const int match = page.BreakpointAvailable(shown.m_nMaxWidth, shown.m_nOrientation);
        if (match == -1)
            return;
        if (match == pageIndex)
            RefitLive(object);
        else
            UpdateRecord(page.m_arrBreakPoints[match], object);
        return;
    }

    if (pageIndex != -1)
    {
        // The master page shows its default layout, the page a breakpoint:
        // the page's default layout takes the new size; the shown breakpoint
        // follows live only when the master page has no layout of its own
        // for it (the page then shows the master's default layout there).
        const CBreakPoint& shown = page.m_arrBreakPoints[pageIndex];
        if (master.BreakpointAvailable(shown.m_nMaxWidth, shown.m_nOrientation) == -1)
            RefitLive(object);
        UpdateRecord(page.m_DefaultLayout, object);
        return;
    }

    // Both show their default layouts: the page's breakpoints for which the
    // master page has no layout of its own show its default layout too.
    for (size_t i = 0; i < page.m_arrBreakPoints.GetCount(); ++i)
    {
        CBreakPoint& breakpoint = page.m_arrBreakPoints[i];
        if (master.BreakpointAvailable(breakpoint.m_nMaxWidth, breakpoint.m_nOrientation) == -1)
            UpdateRecord(breakpoint, object);
    }
    RefitLive(object);
}
} // namespace

bool CBriselDoc::HasMasterPage(CBriselPageItem* master, CBriselPageItem* page)
{
    if (!page || page == master)
        return false;
    for (CBriselObject* object : page->m_Page.m_arrObjects)
    {
        if (ShowsPage(object, master))
            return true;
    }
    return false;
}

void CBriselDoc::MasterPageSetModified(CBriselPageItem* master, CBriselPageItem* page)
{
    if (!master)
        return;
    if (!page)
    {
        for (CBriselPageItem* item : m_arrPageItems)
        {
            if (item)
                MasterPageSetModified(master, item);
        }
        return;
    }

    // The master page itself is left alone, but the pages below it in the
    // site tree may show it too and are visited like any other.
    if (page != master)
    {
        bool shows = false;
        for (CBriselObject* object : page->m_Page.m_arrObjects)
        {
            if (ShowsPage(object, master))
            {
                SpreadToObject(master->m_Page, page->m_Page, object);
                shows = true;
            }
        }
        if (shows)
            page->m_Page.SetHtmlModified(true);
    }

    for (CBriselPageItem* child : page->m_arrChildren)
    {
        if (child)
            MasterPageSetModified(master, child);
    }
}

void MoveObjectsInBreakPoints(CWebContentPlaceHolder* placeholder, CArrayBreakPoint& breakpoints,
                              std::vector<wxPoint>* contentOffsets)
{
    if (contentOffsets)
        contentOffsets->assign(breakpoints.GetCount(), wxPoint(0, 0));
    if (!placeholder)
        return;
    const int masterBase = CBriselDoc::MasterObjectIDBase;
    // Rectangles come from the project file: sums are taken wide and the
    // results kept within int.
    const long long border = placeholder->m_nBorderWidth;
    // The page's content sits at the placeholder's position only when the
    // placeholder is written without a box of its own; a box (clipping,
    // border, background, shadow) holds the content at its own origin.
    const bool boxed = PlaceholderWritesBox(*placeholder);
    // The content is measured as in the default layout: by the page's visible
    // objects outside containers. While the merge runs, the placeholder
    // belongs to the page being written, which tells the children apart.
    std::set<int> children;
    if (placeholder->m_pPageItem && placeholder->m_pDoc && placeholder->m_pDoc->m_pMasterPageItem)
    {
        for (const CBriselObject* object : placeholder->m_pPageItem->m_Page.m_arrObjects)
        {
            if (object && object->m_nContainerID != -1 && object->m_nObjectID < masterBase)
                children.insert(object->m_nObjectID);
        }
    }

    for (size_t b = 0; b < breakpoints.GetCount(); ++b)
    {
        CArrayBreakPointState& states = breakpoints[b].m_arrStates;

        // The placeholder's rectangle in this layout and the extent of the
        // page's own objects.
        wxRect holder(0, 0, 0, 0);
        bool hasHolder = false;
        long long right = 0;
        long long bottom = 0;
        for (size_t i = 0; i < states.GetCount(); ++i)
        {
            const CBreakPointState& state = states[i];
            if (state.m_nID == placeholder->m_nObjectID)
            {
                holder = state.m_rect;
                hasHolder = true;
            }
            if (state.m_nID < masterBase && state.m_bVisible && children.count(state.m_nID) == 0)
            {
                right = std::max(right, static_cast<long long>(state.m_rect.x) + state.m_rect.width - 1);
                bottom = std::max(bottom, static_cast<long long>(state.m_rect.y) + state.m_rect.height - 1);
            }
        }

        // A layout without the placeholder has nothing to make room in;
        // measuring against an empty rectangle would push the master's
        // objects aside by the whole content.
        if (!hasHolder)
            continue;

        long long offsetX = boxed ? 0 : holder.x;
        const long long offsetY = boxed ? 0 : holder.y;
        const long long innerWidth = holder.width - 2 * border;
        const long long innerHeight = holder.height - 2 * border;
        long long extraWidth = right - innerWidth;
        if (extraWidth <= 0)
        {
            extraWidth = 0;
            if (placeholder->m_nHorizontalAlign == 2)
                offsetX += innerWidth - right;
            else if (placeholder->m_nHorizontalAlign == 1)
                offsetX += innerWidth / 2 - right / 2;
        }
        if (contentOffsets)
            (*contentOffsets)[b] = wxPoint(ClampToInt(offsetX), ClampToInt(offsetY));
        long long extraHeight = std::max(0LL, bottom - innerHeight);
        // A placeholder that clips or scrolls keeps its size in every
        // layout, as it does in the default one.
        if (placeholder->m_nOverflowMode != 0)
            extraWidth = extraHeight = 0;
        const long long holderRight = static_cast<long long>(holder.x) + holder.width - 1;
        const long long holderBottom = static_cast<long long>(holder.y) + holder.height - 1;

        for (size_t i = 0; i < states.GetCount(); ++i)
        {
            CBreakPointState& state = states[i];
            wxRect& rect = state.m_rect;
            if (state.m_nID == placeholder->m_nObjectID)
            {
                rect.width = ClampToInt(rect.width + extraWidth);
                rect.height = ClampToInt(rect.height + extraHeight);
            }
            if (state.m_nID < masterBase)
            {
                rect.x = ClampToInt(rect.x + offsetX);
                rect.y = ClampToInt(rect.y + offsetY);
                continue;
            }
            // Master objects below the placeholder move down with its
            // growth, those right of it move right.
            const bool below = rect.y >= holderBottom;
            const bool overlapsColumns =
                static_cast<long long>(rect.x) + rect.width - 1 >= holder.x && rect.x <= holderRight;
            if (below && overlapsColumns)
                rect.y = ClampToInt(rect.y + extraHeight);
            if (rect.x >= holderRight && rect.y >= holder.y)
                rect.x = ClampToInt(rect.x + extraWidth);
        }
    }
}
