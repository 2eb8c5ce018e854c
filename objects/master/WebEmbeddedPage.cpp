// CWebEmbeddedPage: the page it shows, its size, canvas drawing, published
// output and the questions it forwards to the objects of the page shown.
#include "objects/master/WebEmbeddedPage.h"

#include "app/AppSettings.h"
#include "core/ClipScope.h"
#include "core/DrawingHelpers.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/ContainerLayout.h"
#include "objects/addon/WebAddon.h"
#include "objects/drawing/DrawLine.h"
#include "objects/drawing/DrawPolygon.h"
#include "objects/form/WebForm.h"
#include "objects/layer/WebLayer.h"
#include "objects/layer/WebPageFooter.h"
#include "objects/layer/WebPageHeader.h"
#include "objects/MediaQuery.h"
#include "objects/master/WebMergedObject.h"
#include "objects/menu/WebTextMenu.h"
#include "objects/script/WebHtml.h"
#include "objects/table/WebTable.h"
#include "objects/text/WebText.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>
#include <climits>
#include <vector>

// Shows the objects of another page of the document at this object's place, on the canvas and in
// the published page. Nothing is copied: the methods that need the objects borrow the live page
// through CBorrowedPage, walk its list and put back what the borrowing changed when they return.
// GetEmbeddedPage turns the stored reference into that page, and a chain shared by all borrowings
// stops pages that show each other from recursing for ever. Most methods put one question to the
// shown objects and either gather the answers or stop at the first yes. With m_bLayer set, the
// shown page sits in a wrapper and keeps its own coordinates; without it, the objects are shifted
// by this object's position.
wxIMPLEMENT_DYNAMIC_CLASS(CWebEmbeddedPage, CBriselObject);

namespace
{
const wxString kPageLinkPrefix = wxS("smartlink://page");

// The pages being shown by the call in progress, outermost first: a page
// already on the chain is shown as an empty page, so that pages showing
// each other are visited once per walk.
std::vector<CBriselPageItem*>& ShownChain()
{
    // One chain for all objects of this kind: a master page object met during a walk starts its
    // own borrowing and has to see the pages its callers have open.
    static std::vector<CBriselPageItem*> chain;
    return chain;
}

// The page id after the reference's prefix: its five characters' leading
// digits, 0 when there are none.
int ReferencedPageId(const wxString& reference)
{
    // A reference without the prefix gives -1, which tells the caller to take it as a page name.
    // With the prefix the result is 0 or more, so even a reference without digits is looked up by
    // id.
    const int at = reference.Find(kPageLinkPrefix);
    if (at == wxNOT_FOUND)
        return -1;
    const wxString digits = reference.Mid(static_cast<size_t>(at) + kPageLinkPrefix.length(), 5);
    int id = 0;
    for (wxUniChar c : digits)
    {
        if (c < '0' || c > '9')
            break;
        // Stops at the first other character: after the prefix, "00042" gives 42 and "7.htm" gives
        // 7. Five characters give 99999 at most, so the sum cannot overflow.
        id = id * 10 + static_cast<int>(c.GetValue() - '0');
    }
    return id;
}

bool IsShownObjectContainer(CBriselObject* object)
{
    // A nested master page object must keep its own page item: its borrowing compares the page it
    // shows with that item and takes the breakpoint from it.
    return object->IsKindOf(wxCLASSINFO(CWebForm)) || object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage));
}

// One call's borrowing of the page shown: it is on the chain while the call
// runs; with setUp its layout matches the host's breakpoint and its objects
// (but containers and master page objects, which look their children up
// in their own page) answer for the host page. Everything is put back when
// the call ends.
class CBorrowedPage
{
public:
    // The two flags are independent: breakpoints switches the layout of the page shown, pageItems
    // makes its objects answer for the host page. With both off, the page is only put on the
    // chain. The caller must test Page() before anything else, as it is null when there is no page
    // to show or the page is already on the chain.
    CBorrowedPage(CWebEmbeddedPage& owner, bool breakpoints, bool pageItems)
        : m_pPage(owner.GetEmbeddedPage())
    {
        if (!m_pPage)
            return;
        std::vector<CBriselPageItem*>& chain = ShownChain();
        // The outermost call starts the chain with the page it is on.
        if (chain.empty() && owner.m_pPageItem)
        {
            chain.push_back(owner.m_pPageItem);
            m_bPushedHost = true;
        }
        // If page A shows B and B shows A, the outer call makes the chain A, B. The master page
        // object on B then finds A there and gets no page, which ends the walk. Page() stays null,
        // so the destructor has nothing to undo.
        if (std::find(chain.begin(), chain.end(), m_pPage) != chain.end())
        {
            Pop();
            m_pPage = nullptr;
            return;
        }
        chain.push_back(m_pPage);
        CBriselPage& shown = m_pPage->m_Page;
        // Kept even when the layout is not to be switched, since the destructor compares against
        // it in either case.
        m_nBreakpoint = shown.m_nCurrentBreakpoint;
        if (breakpoints)
        {
            int target = m_nBreakpoint;
            CBriselPageItem* host = owner.m_pPageItem;
            if (host && host->m_Page.m_nCurrentBreakpoint != -1)
            {
                // The host's breakpoint is matched by width and orientation, not by index, as the
                // two pages have their own lists. If the host is at 480 and the page shown has 480
                // at index 1, the target is 1; with no match the page stays in the layout it is
                // in.
                int orientation = 0;
                const int width = host->m_Page.GetCurrentBreakpoint(orientation);
                const int match = shown.BreakpointAvailable(width, orientation);
                if (match != -1)
                    target = match;
            }
            else
            {
                // A host at none of its breakpoints, or no host, puts the page shown at -1 as
                // well.
                target = -1;
            }
            if (target != m_nBreakpoint)
                shown.SelectBreakpoint(target);
        }
        if (pageItems && owner.m_pPageItem)
        {
            m_pHost = owner.m_pPageItem;
            for (CBriselObject* object : shown.m_arrObjects)
            {
                if (!object || IsShownObjectContainer(object))
                    continue;
                // The former item is saved for each object, so that one with another item, or
                // none, gets exactly that back.
                m_arrItems.push_back({object, object->m_pPageItem});
                object->m_pPageItem = m_pHost;
                // A table is initialised again after each change of its page item, here and when
                // the item is put back.
                if (CWebTable* table = wxDynamicCast(object, CWebTable))
                    table->InitializePageItem();
            }
        }
    }

    ~CBorrowedPage()
    {
        if (!m_pPage)
            return;
        // Undone in the reverse order of the constructor: first the page items, then the layout,
        // then the chain. The layout is thus switched both times while the objects hold their own
        // page items.
        for (const SItem& saved : m_arrItems)
        {
            saved.object->m_pPageItem = saved.item;
            if (CWebTable* table = wxDynamicCast(saved.object, CWebTable))
                table->InitializePageItem();
        }
        CBriselPage& shown = m_pPage->m_Page;
        if (shown.m_nCurrentBreakpoint != m_nBreakpoint)
            shown.SelectBreakpoint(m_nBreakpoint);
        // Removes whatever is last, which is this page only because borrowings are local variables
        // and end in the reverse order of their start. One kept beyond its scope would take
        // another page off the chain.
        ShownChain().pop_back();
        Pop();
    }

    // A copy would put back the items and shorten the chain a second time.
    CBorrowedPage(const CBorrowedPage&) = delete;
    CBorrowedPage& operator=(const CBorrowedPage&) = delete;

    CBriselPageItem* Page() const { return m_pPage; }
    // To be called only when Page() is not null. This is the page's own list, so a walk over it
    // must not add or remove objects.
    std::vector<CBriselObject*>& Objects() { return m_pPage->m_Page.m_arrObjects; }

private:
    void Pop()
    {
        // The flag is set only in the borrowing that found the chain empty, so nested ones leave
        // the host in place. The host lies below the page shown and comes off after it.
        if (m_bPushedHost)
        {
            ShownChain().pop_back();
            m_bPushedHost = false;
        }
    }

    struct SItem
    {
        CBriselObject* object;
        CBriselPageItem* item;
    };
    CBriselPageItem* m_pPage = nullptr;
    CBriselPageItem* m_pHost = nullptr;
    int m_nBreakpoint = -1;
    bool m_bPushedHost = false;
    std::vector<SItem> m_arrItems;
};

// Draws a framed box with a centred text, as the canvas shows what cannot
// be drawn.
void DrawNotice(wxDC* dc, const wxRect& rect, const wxColour& pen, const wxColour& text, const wxString& label)
{
    dc->SetBrush(*wxWHITE_BRUSH);
    dc->SetPen(wxPen(pen, 1));
    dc->DrawRectangle(rect);
    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetTextForeground(text);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // The frame is drawn whatever the size, but wrapping a label needs some width and height.
    if (rect.width <= 0 || rect.height <= 0)
        return;
    DrawWrappedLabel(*dc, label, rect);
}
} // namespace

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

wxString CWebEmbeddedPage::GetName()
{
    return "MasterPage";
}

int CWebEmbeddedPage::GetImageIndex()
{
    return 35;
}

bool CWebEmbeddedPage::HasAnimations()
{
    return false;
}

bool CWebEmbeddedPage::UseDIV()
{
    // Decides the coordinates too: with the wrapper, WriteHTMLCode and GetBreakPointCSS leave the
    // objects where their page has them.
    return m_bLayer;
}

bool CWebEmbeddedPage::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    // The reference is stored as text and looked up again at each use, so no pointer to the page
    // has to be kept valid.
    if (ar.IsStoring())
        ar << m_strPage << m_bLayer;
    else
        ar >> m_strPage >> m_bLayer;
    return ar.IsOk();
}

// Gives null for an object without a document, an empty reference, a page that is not found, an
// item that is not a page, and the page this object is on. Longer circles, over two or more pages,
// pass here and are caught by the chain.
CBriselPageItem* CWebEmbeddedPage::GetEmbeddedPage()
{
    if (!m_pDoc || m_strPage.empty())
        return nullptr;
    CBriselPageItem* page = nullptr;
    const int id = ReferencedPageId(m_strPage);
    if (id >= 0)
        page = m_pDoc->FindPageID(id);
    else
    {
        // The lookup gets a copy, so it cannot alter the stored reference.
        wxString name = m_strPage;
        page = m_pDoc->FindPageName(name);
    }
    if (!page || page == m_pPageItem || !page->IsPage())
        return nullptr;
    return page;
}

// ---- Links ----------------------------------------------------------------------------

int CWebEmbeddedPage::GetURLCount()
{
    return 1;
}

wxString CWebEmbeddedPage::GetURL(int /*index*/)
{
    // A reference by id is given back as it is, and so is a name that no page has. A known name
    // becomes a relative path: with an empty folder, page "main" with extension "html" gives
    // "./main.html".
    if (m_pDoc && !m_strPage.Contains(kPageLinkPrefix))
    {
        wxString name = m_strPage;
        if (CBriselPageItem* page = m_pDoc->FindPageName(name))
            return wxS("./") + m_pDoc->GetPageItemFolder(page, m_pPageItem) + page->m_strName + wxS(".") +
                   page->m_Page.m_strExtension;
    }
    return m_strPage;
}

void CWebEmbeddedPage::SetURL(int /*index*/, wxString& url)
{
    m_strPage = url;
}

// ---- Size -----------------------------------------------------------------------------

wxRect CWebEmbeddedPage::CoveringRect(const wxRect& rect)
{
    wxRect result = rect;
    CBorrowedPage borrowed(*this, true, false);
    if (!borrowed.Page() || borrowed.Objects().empty())
        return result;
    // The start values are reversed on purpose of the minimum and maximum search: left and top
    // begin high, right and bottom low, so the first object replaces them.
    long long left = 32767, top = 32767, right = 0, bottom = 0;
    for (CBriselObject* object : borrowed.Objects())
    {
        if (!object)
            continue;
        wxRect r = object->m_rect;
        // A negative width or height means the rectangle was spanned backwards: x = 50 with width
        // -20 becomes x = 30 with width 20.
        if (r.width < 0)
            r.x += r.width, r.width = -r.width;
        if (r.height < 0)
            r.y += r.height, r.height = -r.height;
        const long long x = static_cast<long long>(r.x) + rect.x;
        const long long y = static_cast<long long>(r.y) + rect.y;
        left = std::min(left, x);
        top = std::min(top, y);
        // Right and bottom are the last pixels covered, hence the -1 here and the +1 when the size
        // is taken.
        right = std::max(right, x + r.width - 1);
        bottom = std::max(bottom, y + r.height - 1);
    }
    if (left < result.x)
        result.x = static_cast<int>(left);
    if (top < result.y)
        result.y = static_cast<int>(top);
    // Reckoned in 64 bits and then clamped, so the size is at least 1 and fits an int.
    result.width = static_cast<int>(std::clamp<long long>(right + 1 - result.x, 1, INT_MAX));
    result.height = static_cast<int>(std::clamp<long long>(bottom + 1 - result.y, 1, INT_MAX));
    return result;
}

void CWebEmbeddedPage::MoveTo(const wxRect& rect, CBriselView* view)
{
    // The size asked for is replaced by the size of the page shown, so dragging a handle cannot
    // make the box larger or smaller than its content.
    CBriselObject::MoveTo(CoveringRect(rect), view);
}

wxSize CWebEmbeddedPage::GetBoundingSize()
{
    return CoveringRect(m_rect).GetSize();
}

void CWebEmbeddedPage::TakeLayoutRect(const wxRect& rect, bool isDefault)
{
    // Set directly first, so the default layout keeps the rectangle as given. In another layout
    // MoveTo then fits it to the page shown, whose objects may lie elsewhere there.
    m_rect = rect;
    if (!isDefault)
        MoveTo(rect, m_pView);
}

// ---- Canvas ---------------------------------------------------------------------------

void CWebEmbeddedPage::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect box = m_rect;
    CBriselUi* ui = CBriselUi::Get();
    CBriselPageItem* shownPage = GetEmbeddedPage();
    if (!shownPage)
    {
        DrawNotice(dc, box, wxColour(201, 201, 201), *wxBLACK, _("Please select a page"));
        return;
    }
    // The page on screen is not drawn inside itself.
    if (ui && ui->GetActivePageItem() == shownPage)
        return;
    // Only the layout is borrowed: on the canvas the objects keep their own page item. A page
    // already on the chain leaves this object's place empty.
    CBorrowedPage borrowed(*this, true, false);
    if (!borrowed.Page())
        return;
    const int dx = m_rect.x;
    const int dy = m_rect.y;
    const bool outlines = GetAppSettings().m_bShowOutlines;
    for (CBriselObject* object : borrowed.Objects())
    {
        if (!object)
            continue;
        // The page shown may have objects not yet tied to a view or page, and both are set before
        // visibility is asked and the object draws.
        if (!object->m_pView)
            object->m_pView = m_pView;
        if (!object->m_pPageItem)
            object->m_pPageItem = borrowed.Page();
        if (!object->IsVisible() || !object->IsParentVisible())
            continue;
        if (object->m_nContainerID != -1)
            continue; // drawn by its container
        if (object->IsKindOf(wxCLASSINFO(CWebPageHeader)) || object->IsKindOf(wxCLASSINFO(CWebPageFooter)))
        {
            const wxRect place(object->m_rect.x + dx, object->m_rect.y + dy, object->m_rect.width,
                               object->m_rect.height);
            DrawNotice(dc, place, wxColour(255, 0, 0), wxColour(255, 0, 0),
                       object->IsKindOf(wxCLASSINFO(CWebPageFooter)) ? wxS("Invalid use of footer")
                                                                     : wxS("Invalid use of header"));
            continue;
        }
        // Moved for the time of drawing, and put back exactly.
        const wxRect rect = object->m_rect;
        // With this object at (50, 40), an object at (10, 20) is drawn at (60, 60) and is back at
        // (10, 20) afterwards. Leaving the loop body between here and the restoring below would
        // leave it moved on its own page.
        object->m_rect.Offset(dx, dy);
        CDrawLine* line = wxDynamicCast(object, CDrawLine);
        wxPoint start, end;
        // Lines, polygons and merged objects hold positions besides m_rect. These are moved by the
        // same distance, or they would be drawn at their place on their own page.
        if (line)
        {
            start = line->m_ptStart;
            end = line->m_ptEnd;
            line->m_ptStart += wxPoint(dx, dy);
            line->m_ptEnd += wxPoint(dx, dy);
        }
        CDrawPolygon* polygon = wxDynamicCast(object, CDrawPolygon);
        std::vector<wxPoint> points;
        if (polygon)
        {
            points = polygon->m_arrPoints;
            for (wxPoint& point : polygon->m_arrPoints)
                point += wxPoint(dx, dy);
        }
        CWebMergedObject* merged = wxDynamicCast(object, CWebMergedObject);
        std::vector<wxRect> members;
        if (merged)
        {
            // The members have rectangles of their own, saved in list order so that each gets its
            // own back.
            for (CBriselObject* member : merged->m_lstObjects)
            {
                members.push_back(member->m_rect);
                member->m_rect.Offset(dx, dy);
            }
        }
        {
            // Published inside its wrapper, the shown page is cut at the
            // wrapper's box; the canvas cuts it there too, at every zoom (the
            // region is in page coordinates), within the part being
            // repainted, which is the clip again for the next object.
            CClipScope clip(*dc);
            if (m_bLayer)
                clip.Narrow(box);
            object->Draw(dc);
            object->DrawWarningIcon(dc);
            if (outlines)
                object->DrawOutline(dc);
        }
        object->m_rect = rect;
        if (line)
        {
            line->m_ptStart = start;
            line->m_ptEnd = end;
        }
        if (polygon)
            polygon->m_arrPoints = points;
        if (merged)
            for (size_t i = 0; i < members.size() && i < merged->m_lstObjects.size(); ++i)
                merged->m_lstObjects[i]->m_rect = members[i];
    }
}

// ---- Published form -------------------------------------------------------------------

void CWebEmbeddedPage::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    if (!bare)
        html << m_strBeforeTag;
    {
        // The inner block ends the borrowing before the text is handed over. If there is no page
        // to show, the texts before and after the tag are still written.
        CBorrowedPage borrowed(*this, true, true);
        if (borrowed.Page() && m_pPageItem)
        {
            // Inside the wrapper positions count from the wrapper's corner, so nothing is added.
            // Without it, an object at (10, 20) in a box at (50, 40) goes to (60, 60).
            const wxPoint origin = m_bLayer ? wxPoint(0, 0) : m_rect.GetPosition();
            html << GetEmbeddedLayoutHTML(m_pPageItem, borrowed.Objects(), origin);
        }
    }
    if (!bare)
        html << m_strAfterTag;
    out += html;
}

wxString CWebEmbeddedPage::GetCustomStyle()
{
    // The wrapper shows the page within its own box, as the canvas does.
    return m_bLayer ? wxString(wxS("overflow:hidden")) : wxString();
}

bool CWebEmbeddedPage::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    // The objects answer for the host page while they copy, but the layout is left alone. Those
    // marked to skip their own files are passed over.
    CBorrowedPage borrowed(*this, false, true);
    if (!borrowed.Page())
        return true;
    for (CBriselObject* object : borrowed.Objects())
        if (object && !object->m_bSkipOwnFiles)
            object->CopyObjectSpecificFiles(folder, modifiedOnly);
    return true;
}

wxString CWebEmbeddedPage::GetBreakPointCSS(int /*width*/, int /*height*/, int maxWidth, int orientation)
{
    wxString css;
    // Nothing is switched here: the rectangles come from the breakpoint's stored states, not from
    // the objects as they stand.
    CBorrowedPage borrowed(*this, false, false);
    if (!borrowed.Page())
        return css;
    CBriselPage& shown = borrowed.Page()->m_Page;
    const int index = shown.BreakpointAvailable(maxWidth, orientation);
    if (index == -1)
        return css;
    // The shift below is made on a copy, so that the page's own entry does not move with each
    // call.
    CBreakPoint copy = shown.m_arrBreakPoints[index];
    if (!m_bLayer && m_pPageItem)
    {
        // Without a wrapper the objects must follow this object's place at the same breakpoint: if
        // that is (20, 300), a state at (10, 20) becomes (30, 320). When the host lacks the
        // breakpoint, or it has no state for this object, they stay unshifted.
        const int hostIndex = m_pPageItem->m_Page.BreakpointAvailable(maxWidth, orientation);
        bool visible = false;
        wxRect state;
        if (hostIndex != -1 &&
            m_pPageItem->m_Page.m_arrBreakPoints[hostIndex].GetObjectState(m_nObjectID, visible, state))
        {
            for (size_t i = 0; i < copy.m_arrStates.GetCount(); ++i)
                copy.m_arrStates[i].m_rect.Offset(state.x, state.y);
        }
    }
    for (CBriselObject* object : borrowed.Objects())
        if (object)
            AddObjectToMediaQuery(object, copy, css);
    return css;
}

// ---- Forwarded questions --------------------------------------------------------------

#define BRISEL_FORWARD_TEXT(Operation, breakpoints, items)                                                     \
    wxString CWebEmbeddedPage::Operation()                                                                     \
    {                                                                                                          \
        wxString text;                                                                                         \
        CBorrowedPage borrowed(*this, breakpoints, items);                                                     \
        if (borrowed.Page())                                                                                   \
            for (CBriselObject* object : borrowed.Objects())                                                   \
                if (object)                                                                                    \
                    text += object->Operation();                                                               \
        return text;                                                                                           \
    }

// Each line makes one method that joins the objects' answers in list order. The first two ask the
// objects as they are; the other three ask them in the host's layout and on behalf of the host
// page.
BRISEL_FORWARD_TEXT(GetBeforeStylesHTML, false, false)
BRISEL_FORWARD_TEXT(GetValidateHTML, false, false)
BRISEL_FORWARD_TEXT(GetStartofPageHTML, true, true)
BRISEL_FORWARD_TEXT(GetCSS, true, true)
BRISEL_FORWARD_TEXT(GetDocumentReadyScript, true, true)
#undef BRISEL_FORWARD_TEXT

wxString CWebEmbeddedPage::GetHeaderHTML()
{
    wxString text;
    CBorrowedPage borrowed(*this, true, true);
    if (!borrowed.Page())
        return text;
    for (CBriselObject* object : borrowed.Objects())
    {
        if (!object)
            continue;
        const wxString head = object->GetHeaderHTML();
        // Several objects may need the same head text, and it is written once. The test is for an
        // object's whole text as one block, so texts that agree only in part are both kept.
        if (!head.empty() && !text.Contains(head))
            text += head;
    }
    return text;
}

void CWebEmbeddedPage::GetStyles(wxArrayString& styles)
{
    // This object's own styles come first. A master page object on the page shown gets the same
    // call, so the list is filled down through all levels.
    CBriselObject::GetStyles(styles);
    CBorrowedPage borrowed(*this, false, false);
    if (borrowed.Page())
        for (CBriselObject* object : borrowed.Objects())
            if (object)
                object->GetStyles(styles);
}

void CWebEmbeddedPage::IncludeResource(wxArrayString& files)
{
    CBorrowedPage borrowed(*this, false, false);
    if (borrowed.Page())
        for (CBriselObject* object : borrowed.Objects())
            if (object)
                object->IncludeResource(files);
}

void CWebEmbeddedPage::IncludeFonts(wxArrayString& fonts)
{
    CBorrowedPage borrowed(*this, false, false);
    if (borrowed.Page())
        for (CBriselObject* object : borrowed.Objects())
            if (object)
                object->IncludeFonts(fonts);
}

void CWebEmbeddedPage::SetModifiedAssets(bool modified)
{
    CBriselObject::SetModifiedAssets(modified);
    // The mark is set on the page's own objects and is not undone when the borrowing ends, so it
    // also holds for other places that show the page.
    CBorrowedPage borrowed(*this, false, false);
    if (borrowed.Page())
        for (CBriselObject* object : borrowed.Objects())
            if (object)
                object->SetModifiedAssets(modified);
}

bool CWebEmbeddedPage::IncludeTheme()
{
    CBorrowedPage borrowed(*this, false, false);
    if (borrowed.Page())
        for (CBriselObject* object : borrowed.Objects())
            if (object && object->IncludeTheme())
                return true;
    return false;
}

bool CWebEmbeddedPage::IncludeAnimation(wxString& name)
{
    CBorrowedPage borrowed(*this, false, false);
    if (borrowed.Page())
        for (CBriselObject* object : borrowed.Objects())
            if (object && object->IncludeAnimation(name))
                return true;
    return false;
}

bool CWebEmbeddedPage::IncludePopupScript(const wxString& text)
{
    CBorrowedPage borrowed(*this, false, false);
    if (borrowed.Page())
        for (CBriselObject* object : borrowed.Objects())
            if (object && object->IncludePopupScript(text))
                return true;
    return false;
}

bool CWebEmbeddedPage::IncludeEventAction(int action)
{
    // This object's own events are asked first, and a yes there saves borrowing the page.
    if (CBriselObject::IncludeEventAction(action))
        return true;
    CBorrowedPage borrowed(*this, false, false);
    if (borrowed.Page())
        for (CBriselObject* object : borrowed.Objects())
            if (object && object->IncludeEventAction(action))
                return true;
    return false;
}

bool CWebEmbeddedPage::IncludeSwfObject()
{
    // Only the Flash kinds are asked.
    const wxClassInfo* flash = wxClassInfo::FindClass(wxS("CWebFlash"));
    if (!flash)
        return false;
    CBorrowedPage borrowed(*this, false, false);
    if (borrowed.Page())
        for (CBriselObject* object : borrowed.Objects())
            if (object && object->IsKindOf(flash) && object->IncludeSwfObject())
                return true;
    return false;
}

bool CWebEmbeddedPage::ShowsPageRole(unsigned role)
{
    // The role is a bit mask: asked for 2, an object with roles 6 says yes, as 6 & 2 is 2. A mask
    // of 0 can match nothing and is answered without a walk.
    if (!role)
        return false;
    CBorrowedPage borrowed(*this, false, false);
    if (!borrowed.Page())
        return false;
    for (CBriselObject* object : borrowed.Objects())
    {
        // GetPageRoles tells what the object is itself, ShowsPageRole what it shows in turn, so
        // nested pages count too.
        if (object && ((object->GetPageRoles() & role) || object->ShowsPageRole(role)))
            return true;
    }
    return false;
}

bool CWebEmbeddedPage::UseDivPrefix(wxString& id)
{
    CBorrowedPage borrowed(*this, false, false);
    if (borrowed.Page())
        for (CBriselObject* object : borrowed.Objects())
            if (object && object->m_strID == id)
                return object->UseDIV();
    return false;
}

bool CWebEmbeddedPage::IsKindOfEx(wxString& id, const wxClassInfo* classInfo)
{
    CBorrowedPage borrowed(*this, false, false);
    if (borrowed.Page())
        for (CBriselObject* object : borrowed.Objects())
            if (object && object->m_strID == id)
                return classInfo && object->IsKindOf(classInfo);
    return false;
}

bool CWebEmbeddedPage::IsDialog(wxString& id, int mode)
{
    CBorrowedPage borrowed(*this, false, false);
    if (borrowed.Page())
        for (CBriselObject* object : borrowed.Objects())
        {
            CWebLayer* layer = wxDynamicCast(object, CWebLayer);
            // Id and mode must both fit, so a layer with the id but another mode does not end the
            // search. The cast gives null for an empty entry too, which is why there is no
            // separate test.
            if (layer && layer->m_strID == id && layer->m_nMode == mode)
                return true;
        }
    return false;
}

wxString CWebEmbeddedPage::GetPageHtml(int position)
{
    wxString html;
    CBorrowedPage borrowed(*this, false, false);
    if (!borrowed.Page())
        return html;
    for (CBriselObject* object : borrowed.Objects())
    {
        // Master page objects on the page shown are passed over, so this text comes from one level
        // only.
        if (!object || object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage)))
            continue;
        if (object->IsKindOf(wxCLASSINFO(CWebHtml)) || object->IsKindOf(wxCLASSINFO(CWebAddon)))
            html += object->GetPageHtml(position);
    }
    return html;
}

void CWebEmbeddedPage::GetStyleClasses(wxArrayString& classes)
{
    CBorrowedPage borrowed(*this, false, false);
    if (!borrowed.Page())
        return;
    for (CBriselObject* object : borrowed.Objects())
    {
        if (!object || object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage)))
            continue;
        // Only texts, tables and text menus on the page shown add their classes; nested master
        // page objects are not followed.
        if (object->IsKindOf(wxCLASSINFO(CWebText)) || object->IsKindOf(wxCLASSINFO(CWebTable)) ||
            object->IsKindOf(wxCLASSINFO(CWebTextMenu)))
            object->GetStyleClasses(classes);
    }
}
