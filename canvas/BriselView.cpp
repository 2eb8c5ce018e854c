/*
 * Keeps the editing state of the page shown and passes its changes on to the canvas, the inspector
 * and the object manager. A page change runs through SetCurrentPageItem, which stores the old
 * scroll position, drops the pointers to the old objects and then sets up the new page. The
 * selection is a list of pointers the view does not own, so an object has to leave it before it is
 * deleted. Rubber bands arrive in window coordinates and are converted before they are compared
 * with objects. The canvas may be null; the steps that need it are then skipped.
 */
#include "canvas/BriselView.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/CanvasHost.h"
#include "canvas/ObjectPictures.h"
#include "canvas/RulerInfo.h"
#include "core/GeometryHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/app.h>
#include <wx/settings.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CBriselView, wxView);

namespace
{
// A container of the page by object id, or null.
CBriselObject* ContainerOf(CBriselDoc* doc, CBriselPageItem* item, CBriselObject* object)
{
    // An id of -1 means that the object lies in no container. An id that leads to something other
    // than a container gives null as well, so callers need only the one test.
    if (!doc || !item || !object || object->m_nContainerID == -1)
        return nullptr;
    CBriselObject* container = doc->GetObjectFromID(item, object->m_nContainerID);
    return container && container->IsContainer() ? container : nullptr;
}

// A container's children, none for any other object.
const std::vector<int>& ChildIDs(CBriselObject* object)
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<int> none;
    const std::vector<int>* children = object->GetChildIDs();
    return children ? *children : none;
}
} // namespace

CBriselView::CBriselView() : m_pPictures(std::make_unique<CObjectPictures>())
{
    // GetMetric gives -1 where the platform has no such metric, which max turns into a margin of
    // 0. A scroll bar 17 pixels wide gives 34.
    m_nMargin = 2 * std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X));
}

CBriselView::~CBriselView()
{
    // The canvas may show another view by now; its pointer is cleared only while it still leads
    // here.
    if (m_pCanvas && m_pCanvas->GetView() == this)
        m_pCanvas->SetView(nullptr);
    ClearBackgroundCache();
    delete m_pBackgroundImage;
}

CBriselDoc* CBriselView::GetBriselDoc() const
{
    // Null when the view has no document or one of another class, so callers test the result.
    return wxDynamicCast(GetDocument(), CBriselDoc);
}

// ---- wxView ---------------------------------------------------------------------

void CBriselView::OnUpdate(wxView* /*sender*/, wxObject* /*hint*/)
{
    if (m_pCanvas)
        m_pCanvas->Refresh(true);
}

void CBriselView::OnChangeFilename()
{
    wxWindow* frame = GetFrame();
    CBriselDoc* doc = GetBriselDoc();
    if (!frame || !doc)
        return;
    frame->SetLabel(wxString("Brisel [") + doc->GetUserReadableName() + (doc->IsModified() ? "*" : "") + "]");
}

bool CBriselView::OnCreate(wxDocument* doc, long /*flags*/)
{
    SetDocument(doc);
    CBriselUi* ui = CBriselUi::Get();
    wxWindow* frame = ui ? ui->GetMainWindow() : nullptr;
    if (frame)
        SetFrame(frame);
    // The main window hands its canvas over when it sees the new view
    // (CBriselUi::InitialUpdate); a view without one edits nothing.
    Activate(true);
    return true;
}

bool CBriselView::OnClose(bool /*deleteWindow*/)
{
    wxDocument* doc = GetDocument();
    // The document is asked before anything is taken apart: when it refuses, the view keeps its
    // page, canvas and frame.
    if (doc && !doc->Close())
        return false;
    // The page goes while the canvas is still attached, so that its tools and edit modes are
    // cancelled and its rulers emptied.
    SetCurrentPageItem(nullptr);
    AttachCanvas(nullptr);
    if (wxWindow* frame = GetFrame())
        frame->SetLabel(wxTheApp ? wxTheApp->GetAppDisplayName() : wxString());
    SetFrame(nullptr);
    Activate(false);
    return true;
}

// ---- Life cycle and page ----------------------------------------------------------

void CBriselView::AttachCanvas(CBriselCanvas* canvas)
{
    // Attaching the same canvas again does nothing, so running tools are not cancelled. Otherwise
    // the old canvas is let go of completely before the new one is told of this view; a page
    // already chosen then gives the new canvas its scroll size.
    if (m_pCanvas == canvas)
        return;
    if (m_pCanvas)
    {
        m_pCanvas->CancelTools();
        m_pCanvas->UpdateRulersNoPage();
        if (m_pCanvas->GetView() == this)
            m_pCanvas->SetView(nullptr);
        m_pCanvas->Refresh();
    }
    m_pCanvas = canvas;
    if (m_pCanvas)
    {
        m_pCanvas->SetView(this);
        if (m_pPageItem)
            SetPageSize(m_pPageItem->m_Page.m_sizePage, true);
        m_pCanvas->Refresh();
    }
}

CBriselPageItem* CBriselView::FindFirstPage(CBriselPageItem* item)
{
    CBriselDoc* doc = GetBriselDoc();
    const std::vector<CBriselPageItem*>* level = nullptr;
    if (item)
        level = &item->m_arrChildren;
    else if (doc)
        level = &doc->m_arrPageItems;
    if (!level)
        return nullptr;
    // An item that is itself a page is returned before its children are looked at; a folder-like
    // item is searched to its full depth before its next sibling. Null entries are passed over.
    for (CBriselPageItem* child : *level)
    {
        if (!child)
            continue;
        if (child->IsPage())
            return child;
        if (CBriselPageItem* found = FindFirstPage(child))
            return found;
    }
    return nullptr;
}

void CBriselView::OnInitialUpdate()
{
    CBriselPageItem* item = m_pPageItem ? m_pPageItem : FindFirstPage(nullptr);
    // Cleared first, so that SetCurrentPageItem sees no page being left: it then neither stores a
    // scroll position for this page nor releases the pictures of the page it is about to show.
    m_pPageItem = nullptr;
    SetCurrentPageItem(item);
    // The tool is a static shared by the whole program, and it is reset before the host updates
    // the toolbox, which can then show the new choice.
    CBaseTool::g_toolType = CBaseTool::SelectToolId;
    if (m_pCanvas)
    {
        if (CCanvasHost* host = m_pCanvas->GetHost())
        {
            host->UpdateToolboxSelection();
            host->PropertyGridUpdateSelection();
            host->RefreshResponsiveMenu();
        }
    }
    if (CBriselUi* ui = CBriselUi::Get())
        ui->RefreshObjectManager(true);
}

void CBriselView::ForgetPageObjects()
{
    if (m_pCanvas)
    {
        m_pCanvas->KillEditFocus();
        m_pCanvas->CancelTools();
        m_pCanvas->ForgetFormHighlights();
    }
    // Remembered before the list is emptied, because the inspector is refreshed only after that,
    // when the view no longer offers the old objects.
    const bool hadSelection = !m_arrSelection.empty();
    m_arrSelection.clear();
    m_rectSelection = wxRect();
    m_rectNewGuide = wxRect();
    for (wxPoint& point : m_ptOutline)
        point = wxPoint();
    // The inspector must not keep showing an object that is about to go.
    if (hadSelection)
        if (CBriselUi* ui = CBriselUi::Get())
            ui->RefreshPropertyGrid(this);
}

void CBriselView::SetCurrentPageItem(CBriselPageItem* item)
{
    // An item that is not a page counts as none, and the canvas is then left without a page.
    if (item && !item->IsPage())
        item = nullptr;
    // The page shown until now keeps where it was scrolled to; the next
    // starts where it was left, or at its top-left corner.
    if (m_pCanvas && m_pPageItem && m_nZoom > 0)
    {
        // Stored in page pixels at 100 %, so that the place survives a change of zoom: a scroll of
        // 300 at 150 % is kept as 200, and at 50 % it becomes 100 again. The product is formed in
        // long long because it could exceed an int.
        const wxPoint scroll = m_pCanvas->GetScrollPosition();
        m_mapPageScroll[m_pPageItem->m_nPageID] =
            wxPoint(static_cast<int>(static_cast<long long>(scroll.x) * 100 / m_nZoom),
                    static_cast<int>(static_cast<long long>(scroll.y) * 100 / m_nZoom));
    }
    // Has to come before the objects' pictures are released and the page pointer changes, since
    // the tools and the selection still refer to the old page.
    ForgetPageObjects();
    if (m_pCanvas)
    {
        m_pCanvas->CancelCropMode(false);
        m_pCanvas->CancelTabOrderMode();
        m_pCanvas->CancelEditPointsMode();
    }
    // Only the page on screen keeps what its objects decoded and drew: a
    // designer going through a site of many pictures would otherwise keep
    // every page's. A canvas lets go of its view before the document
    // deletes the pages.
    if (m_pCanvas && m_pPageItem)
        ReleasePagesLeft(item);
    // ReleasePagesLeft reads m_pPageItem as the page being left, so the pointer changes only after
    // it. The picture, its file name and the failure flag all describe the old page's background
    // and are reset together.
    m_pPageItem = item;
    ClearBackgroundCache();
    delete m_pBackgroundImage;
    m_pBackgroundImage = nullptr;
    m_strBackgroundLoaded.clear();
    m_bBackgroundFailed = false;
    if (!m_pPageItem)
    {
        if (m_pCanvas)
        {
            m_pCanvas->UpdateRulersNoPage();
            m_pCanvas->Refresh();
        }
        return;
    }
    CBriselPage& page = m_pPageItem->m_Page;
    if (!page.m_pDoc)
        page.m_pDoc = GetBriselDoc();
    if (!page.m_pPageItem)
        page.m_pPageItem = m_pPageItem;
    // The first change made on the page must be undoable; no baseline is
    // taken for a page that has no document to write it with. On a canvas
    // the page is shown first and the snapshot taken right after its paint
    // (a click or key on the page, and every edit, takes it before they
    // change anything when it is not there yet).
    if (!m_pCanvas)
        page.EnsureUndoBaseline();
    // The view is set on every object of the page, since another view or none may be noted there;
    // the page item is filled in only where it is missing.
    for (CBriselObject* object : page.m_arrObjects)
    {
        object->m_pView = this;
        if (!object->m_pPageItem)
            object->m_pPageItem = m_pPageItem;
    }
    // The scroll size is set before scrolling, because a scrolled window limits its position to
    // its virtual size.
    SetPageSize(page.m_sizePage, true);
    if (m_pCanvas)
    {
        const auto kept = m_mapPageScroll.find(m_pPageItem->m_nPageID);
        const wxPoint at = kept != m_mapPageScroll.end() ? kept->second : wxPoint(0, 0);
        int unitX = 1, unitY = 1;
        m_pCanvas->GetScrollPixelsPerUnit(&unitX, &unitY);
        // Scroll counts in scroll units, not pixels: a kept x of 200 at 150 % is 300 pixels, or 30
        // units of 10 pixels. A unit of 0, for a direction that does not scroll, is taken as 1 to
        // avoid dividing by zero.
        m_pCanvas->Scroll(static_cast<int>(static_cast<long long>(at.x) * m_nZoom / 100 / std::max(1, unitX)),
                          static_cast<int>(static_cast<long long>(at.y) * m_nZoom / 100 / std::max(1, unitY)));
        m_pCanvas->UpdateRulers();
        m_pCanvas->ScheduleLayoutCalculate();
        m_pCanvas->Refresh();
    }
}

void CBriselView::ReleasePagesLeft(CBriselPageItem* next)
{
    CBriselDoc* doc = GetBriselDoc();
    if (!doc)
        return;
    std::vector<CBriselPageItem*> left, kept;
    doc->GetPagesShownWith(m_pPageItem, left);
    doc->GetPagesShownWith(next, kept);
    for (CBriselPageItem* page : left)
    {
        // What the next page draws at once stays, so that it is neither
        // decoded nor drawn twice.
        if (std::find(kept.begin(), kept.end(), page) == kept.end())
            page->m_Page.FreeMemory();
    }
}

// ---- Selection ----------------------------------------------------------------------

void CBriselView::SelectionChanged()
{
    if (!m_pCanvas)
        return;
    // While SelectAll runs, a change is only noted; SelectAll reports it once at the end.
    if (m_bSelectingAll)
    {
        m_bSelectionChangedMeanwhile = true;
        return;
    }
    if (CCanvasHost* host = m_pCanvas->GetHost())
    {
        host->PropertyGridUpdateSelection();
        host->UpdateObjectManagerSelection();
    }
}

void CBriselView::SelectExactly(CBriselObject* object)
{
    // Unlike Select, this tests neither visibility nor group nor container, and it ends tab order
    // mode instead of numbering the object.
    if (m_bPasting || !object)
        return;
    if (m_pCanvas)
    {
        m_pCanvas->KillEditFocus();
        m_pCanvas->CancelCropMode(false);
        m_pCanvas->CancelTabOrderMode();
        m_pCanvas->CancelEditPointsMode();
        if (CCanvasHost* host = m_pCanvas->GetHost())
            host->PropertyCancelEdit();
    }
    m_arrSelection.assign(1, object);
    SelectionChanged();
    OnUpdate(nullptr);
}

void CBriselView::Select(CBriselObject* object, bool add)
{
    if (m_bPasting)
        return;
    CCanvasHost* host = m_pCanvas ? m_pCanvas->GetHost() : nullptr;
    if (m_pCanvas)
        m_pCanvas->KillEditFocus();
    if (host)
        host->PropertyCancelEdit();
    CBriselDoc* doc = GetBriselDoc();

    // In tab order mode a click on a container does nothing and a click on a field numbers it. An
    // object outside any container falls through to normal selecting, which ends the mode.
    if (object && m_pCanvas && m_pCanvas->m_bTabOrderMode)
    {
        if (object->IsContainer())
            return;
        if (object->m_nContainerID != -1)
        {
            // Numbering the fields of a form: the click gives the next number.
            CBriselObject* form = ContainerOf(doc, m_pPageItem, object);
            if (!form)
                return;
            int count = 0;
            std::vector<CBriselObject*> children;
            for (int id : ChildIDs(form))
            {
                if (CBriselObject* child = doc->GetObjectFromID(m_pPageItem, id))
                {
                    children.push_back(child);
                    ++count;
                }
            }
            // Numbers run from 1 to the count of the form's children and then start over: with 3
            // children, a counter of 4 goes back to 1. Ids that find no object are not counted.
            if (count < m_pCanvas->m_nTabCounter)
                m_pCanvas->m_nTabCounter = 1;
            object->m_strTabIndex = wxString::Format("%d", m_pCanvas->m_nTabCounter);
            ++m_pCanvas->m_nTabCounter;
            // A number belongs to one child of the form: any other that held it loses it and stays
            // without one until it is clicked.
            for (CBriselObject* child : children)
                if (child != object && child->m_strTabIndex == object->m_strTabIndex)
                    child->m_strTabIndex.clear();
            OnUpdate(nullptr);
            return;
        }
    }

    if (m_pCanvas)
    {
        m_pCanvas->CancelCropMode(false);
        m_pCanvas->CancelTabOrderMode();
        m_pCanvas->CancelEditPointsMode();
    }
    if (host)
        host->PropertyCancelEdit();

    // Replacing empties the list before the object is examined, so a null or hidden object leaves
    // an empty selection, which is still reported below.
    if (!add)
    {
        OnUpdate(nullptr);
        m_arrSelection.clear();
    }
    if (!object || IsSelected(object) || !object->IsVisible())
    {
        if (!add)
            SelectionChanged();
        return;
    }

    // Without a group, a container and its children are not selected together: choosing the
    // container drops its children, and choosing a child drops its container.
    if (object->m_nGroupID == -1)
    {
        for (int id : ChildIDs(object))
            if (CBriselObject* child = doc ? doc->GetObjectFromID(m_pPageItem, id) : nullptr)
                Deselect(child);
        if (CBriselObject* container = ContainerOf(doc, m_pPageItem, object))
        {
            Deselect(container);
            // A child lying wholly outside its container is not selected. A side of 1 pixel counts
            // as 2 here, so a line at x 99 still meets a container that starts at 100; the object
            // itself is not resized.
            wxRect real = object->GetRealRect();
            if (real.width == 1)
                real.width = 2;
            if (real.height == 1)
                real.height = 2;
            if (!real.Intersects(container->m_rect))
                return;
        }
        m_arrSelection.push_back(object);
        SelectionChanged();
        OnUpdate(nullptr);
        return;
    }

    // A group is selected as a whole.
    m_arrSelection.push_back(object);
    // The clicked object was added first, so with an empty selection before, it is the one
    // GetFirstSelected returns; the rest of its group follows in page order.
    if (m_pPageItem)
    {
        for (CBriselObject* other : m_pPageItem->m_Page.m_arrObjects)
        {
            if (other != object && other->m_nGroupID == object->m_nGroupID && !IsSelected(other))
                m_arrSelection.push_back(other);
        }
    }
    // Members whose container is selected too are taken out: a group of a form and its field
    // leaves just the form. A new list is built, since each test has to see the full selection.
    std::vector<CBriselObject*> kept;
    for (CBriselObject* selected : m_arrSelection)
    {
        CBriselObject* container = ContainerOf(doc, m_pPageItem, selected);
        if (!container || !IsSelected(container))
            kept.push_back(selected);
    }
    m_arrSelection.swap(kept);
    OnUpdate(nullptr);
}

void CBriselView::SelectAll(const std::vector<CBriselObject*>& objects, bool only)
{
    // Only the outermost call clears the flag and reports, so a nested call cannot end the
    // collecting early.
    const bool outer = !m_bSelectingAll;
    m_bSelectingAll = true;
    if (only)
        Select(nullptr, false);
    for (CBriselObject* object : objects)
        Select(object, true);
    if (!outer)
        return;
    m_bSelectingAll = false;
    if (m_bSelectionChangedMeanwhile)
    {
        m_bSelectionChangedMeanwhile = false;
        SelectionChanged();
    }
}

void CBriselView::Deselect(CBriselObject* object)
{
    auto it = std::find(m_arrSelection.begin(), m_arrSelection.end(), object);
    if (it == m_arrSelection.end())
        return;
    m_arrSelection.erase(it);
    OnUpdate(nullptr);
}

void CBriselView::Remove(CBriselObject* object)
{
    // An object that is not selected is ignored, so this may be called for any object that leaves
    // the page.
    auto it = std::find(m_arrSelection.begin(), m_arrSelection.end(), object);
    if (it != m_arrSelection.end())
        m_arrSelection.erase(it);
}

void CBriselView::InvalObj(CBriselObject* /*object*/)
{
    OnUpdate(nullptr);
}

bool CBriselView::IsSelected(const wxObject* object) const
{
    return object && std::find(m_arrSelection.begin(), m_arrSelection.end(), object) != m_arrSelection.end();
}

void CBriselView::SelectWithinRect(wxRect rect, bool withContainers)
{
    if (!m_pPageItem)
        return;
    ClientToDoc(rect);
    // Select can change the page's list only through the tools' own paths;
    // walking a copy keeps the walk safe either way.
    const std::vector<CBriselObject*> objects = m_pPageItem->m_Page.m_arrObjects;
    std::vector<CBriselObject*> within;
    for (CBriselObject* object : objects)
        if (object->Intersects(rect))
            within.push_back(object);
    // Containers are added a second time, after all other objects. Select drops an ungrouped
    // container when one of its children is chosen; coming last, a container that InRect accepts
    // is selected again and its children give way.
    if (withContainers)
    {
        for (CBriselObject* object : objects)
            if (object->IsContainer() && object->InRect(rect))
                within.push_back(object);
    }
    SelectAll(within);
    if (withContainers)
        return;
    // Without containers, the object found at the band's top-left corner is taken out of the
    // selection again, unless it is a container.
    if (CBriselDoc* doc = GetBriselDoc())
    {
        CBriselObject* top = doc->ObjectAt(m_pPageItem, rect.GetTopLeft());
        if (top && !top->IsContainer())
            Deselect(top);
    }
}

void CBriselView::SelectWithinRectEx(wxRect rect)
{
    if (!m_pPageItem)
        return;
    ClientToDoc(rect);
    // The selection is edited directly here, without Select: group and container rules do not
    // apply, the inspector is not told, and only objects whose state changed are repainted. The 5
    // pixels around them are page pixels, so they grow with the zoom.
    auto repaint = [this](CBriselObject* object) {
        if (!m_pCanvas)
            return;
        wxRect area = object->GetPosition();
        area.Inflate(5, 5);
        DocToClient(area);
        m_pCanvas->RefreshRect(area, true);
    };
    // The index stays put after an erase, because the next object has moved into that place.
    // Objects still under the band keep their order, and new ones are appended below.
    for (size_t i = 0; i < m_arrSelection.size();)
    {
        CBriselObject* object = m_arrSelection[i];
        if (!object->Intersects(rect))
        {
            m_arrSelection.erase(m_arrSelection.begin() + static_cast<long>(i));
            repaint(object);
        }
        else
            ++i;
    }
    for (CBriselObject* object : m_pPageItem->m_Page.m_arrObjects)
    {
        if (object->Intersects(rect) && !IsSelected(object))
        {
            m_arrSelection.push_back(object);
            repaint(object);
        }
    }
}

// ---- Coordinates and zoom -----------------------------------------------------------

namespace
{
// At 200 %, 5 becomes 2 and -3 becomes -1. The clamp keeps the value within what an int can hold,
// as converting a larger double is undefined.
int Unzoom(long long value, int zoom)
{
    // Truncated toward zero, as the page pixel under a window pixel.
    const double f = zoom / 100.0;
    const double v = static_cast<double>(value) / f;
    return static_cast<int>(std::clamp(v, -2147483647.0, 2147483647.0));
}

int Zoom(long long value, int zoom)
{
    const double f = zoom / 100.0;
    const double v = static_cast<double>(value) * f;
    return static_cast<int>(std::clamp(v, -2147483647.0, 2147483647.0));
}

int Add(int a, int b)
{
    // Added in long long, so that a sum beyond the int range stops at the limit instead of
    // overflowing.
    return static_cast<int>(std::clamp(static_cast<long long>(a) + b, -2147483647LL, 2147483647LL));
}
} // namespace

void CBriselView::ClientToDoc(wxPoint& point) const
{
    // The scroll position is in zoomed pixels and is therefore added before the zoom is divided
    // out: window x 100 scrolled by 300 at 200 % is page x 200. DocToClient takes the same steps
    // in reverse.
    const wxPoint scroll = m_pCanvas ? m_pCanvas->GetScrollPosition() : wxPoint();
    point.x = Add(point.x, scroll.x);
    point.y = Add(point.y, scroll.y);
    if (m_nZoom != 100)
    {
        point.x = Unzoom(point.x, m_nZoom);
        point.y = Unzoom(point.y, m_nZoom);
    }
}

void CBriselView::ClientToDoc(wxRect& rect) const
{
    const wxPoint scroll = m_pCanvas ? m_pCanvas->GetScrollPosition() : wxPoint();
    rect.x = Add(rect.x, scroll.x);
    rect.y = Add(rect.y, scroll.y);
    if (m_nZoom != 100)
    {
        rect.x = Unzoom(rect.x, m_nZoom);
        rect.y = Unzoom(rect.y, m_nZoom);
        // The size is not scrolled, only scaled, and each value is truncated by itself: at 200 %,
        // a width of 1 becomes 0.
        rect.width = Unzoom(rect.width, m_nZoom);
        rect.height = Unzoom(rect.height, m_nZoom);
    }
}

void CBriselView::DocToClient(wxPoint& point) const
{
    // Zoom first, scroll second: page x 200 at 200 % scrolled by 300 is window x 100. Truncation
    // can cost a pixel on the way there and back: at 50 %, 101 becomes 50 and then 100.
    if (m_nZoom != 100)
    {
        point.x = Zoom(point.x, m_nZoom);
        point.y = Zoom(point.y, m_nZoom);
    }
    const wxPoint scroll = m_pCanvas ? m_pCanvas->GetScrollPosition() : wxPoint();
    point.x = Add(point.x, -scroll.x);
    point.y = Add(point.y, -scroll.y);
}

void CBriselView::DocToClient(wxRect& rect) const
{
    if (m_nZoom != 100)
    {
        rect.x = Zoom(rect.x, m_nZoom);
        rect.y = Zoom(rect.y, m_nZoom);
        rect.width = Zoom(rect.width, m_nZoom);
        rect.height = Zoom(rect.height, m_nZoom);
    }
    const wxPoint scroll = m_pCanvas ? m_pCanvas->GetScrollPosition() : wxPoint();
    rect.x = Add(rect.x, -scroll.x);
    rect.y = Add(rect.y, -scroll.y);
}

void CBriselView::SetZoomLevel(int percent)
{
    // The zoom divides every coordinate conversion: it never leaves its range.
    m_nZoom = std::clamp(percent, MinZoom, MaxZoom);
    if (m_pPageItem)
        SetPageSize(m_pPageItem->m_Page.m_sizePage, true);
    OnUpdate(nullptr);
}

void CBriselView::SetPageSize(const wxSize& size, bool updateRulers)
{
    // The scroll area covers the page and every object on it: an object
    // below or beside a page of fixed size stays within reach.
    wxSize area = size;
    if (m_pPageItem)
        for (CBriselObject* object : m_pPageItem->m_Page.m_arrObjects)
        {
            const wxRect r = object->GetPosition();
            // The area so far is the lower bound, so an object can only enlarge it: on a page 800
            // wide, an object ending at 500 leaves 800, and one at x 900 with width 100 makes it
            // 1000. The upper bound keeps a far-off object from making the scroll area huge.
            area.x = static_cast<int>(std::clamp<long long>(static_cast<long long>(r.x) + r.width, area.x, 1 << 20));
            area.y = static_cast<int>(std::clamp<long long>(static_cast<long long>(r.y) + r.height, area.y, 1 << 20));
        }
    // The margin is added before zooming and so scales with the page.
    int width = std::clamp(area.x, 10, 1 << 20) + PageMargin;
    int height = std::clamp(area.y, 10, 1 << 20) + PageMargin;
    if (m_nZoom != 100)
    {
        width = ZoomValue(width, m_nZoom);
        height = ZoomValue(height, m_nZoom);
    }
    if (!m_pCanvas)
        return;
    m_pCanvas->SetVirtualSize(width, height);
    if (updateRulers)
        m_pCanvas->UpdateRulers();
    if (m_arrSelection.empty())
        m_pCanvas->ScheduleObjectSizeUpdate();
}

// ---- Guides -----------------------------------------------------------------------------

int CBriselView::GetClosestGuideline(int value, bool horizontal) const
{
    if (!m_pPageItem)
        return value;
    // Guides 32767 or more pixels away are not considered. On a tie the earlier guide wins: with
    // guides at 100 and then 140, a value of 120 gives 100.
    int best = 32767;
    int result = value;
    const CArrayGuideLine& guides = m_pPageItem->m_Page.m_arrGuides;
    for (size_t i = 0; i < guides.GetCount(); ++i)
    {
        const CGuideLine& guide = guides[i];
        if (guide.m_bHorizontal != horizontal)
            continue;
        const long long d = std::llabs(static_cast<long long>(value) - guide.m_nPosition);
        if (d < best)
        {
            best = static_cast<int>(d);
            result = guide.m_nPosition;
        }
    }
    return result;
}
