/*
 * Runs the editing window's own side of the program: it creates the window, binds its commands,
 * reports what is selected, feeds the rulers, ends modes and tools, fits the page and sets the
 * zoom. Almost every method goes through the attached view to its current page and does little or
 * nothing without them. Edits are wrapped in a CPageChange that is committed once at the end.
 * Costly follow-up work is not done at once: a request sets a pending flag and starts a timer or
 * queues a call, repeated requests fold into the one waiting, and RunDeferredWork or OnIdle later
 * does the work and clears the flag.
 */
#include "canvas/BriselCanvas.h"

#include "app/AppSettings.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselDropTarget.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasHost.h"
#include "canvas/PolyTool.h"
#include "canvas/RulerInfo.h"
#include "canvas/RulerWindow.h"
#include "commands/CommandRegistry.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "core/DialogHelpers.h"
#include "core/DrawableFontMap.h"
#include "imaging/ImageFetcher.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"
#include "objects/BriselObject.h"

#include <wx/clipbrd.h>
#include <wx/dcbuffer.h>
#include <wx/dialog.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>

// The window's events, one row each. Its commands (the clipboard, arrange,
// text, table, image, hot-spot, breakpoint and site-tool families) come
// from the command registry and are bound by BindCommands.
// clang-format off
wxBEGIN_EVENT_TABLE(CBriselCanvas, wxScrolledWindow)
    // Window events (CanvasInput.cpp).
    EVT_PAINT(CBriselCanvas::OnPaint)
    EVT_ERASE_BACKGROUND(CBriselCanvas::OnErase)
    EVT_SCROLLWIN_TOP(CBriselCanvas::OnScroll)
    EVT_SCROLLWIN_BOTTOM(CBriselCanvas::OnScroll)
    EVT_SCROLLWIN_LINEUP(CBriselCanvas::OnScroll)
    EVT_SCROLLWIN_LINEDOWN(CBriselCanvas::OnScroll)
    EVT_SCROLLWIN_PAGEUP(CBriselCanvas::OnScroll)
    EVT_SCROLLWIN_PAGEDOWN(CBriselCanvas::OnScroll)
    EVT_SCROLLWIN_THUMBTRACK(CBriselCanvas::OnScroll)
    EVT_SCROLLWIN_THUMBRELEASE(CBriselCanvas::OnScroll)
    EVT_MOTION(CBriselCanvas::OnMouseMove)
    EVT_MOUSEWHEEL(CBriselCanvas::OnMouseWheel)
    EVT_LEFT_DOWN(CBriselCanvas::OnLeftDown)
    EVT_LEFT_UP(CBriselCanvas::OnLeftUp)
    EVT_LEFT_DCLICK(CBriselCanvas::OnLButtonDblClk)
    EVT_CONTEXT_MENU(CBriselCanvas::OnContextMenu)
    EVT_SIZE(CBriselCanvas::OnSize)
    EVT_MOUSE_CAPTURE_LOST(CBriselCanvas::OnMouseCaptureLost)
    EVT_KEY_DOWN(CBriselCanvas::OnKeyDown)
    EVT_TIMER(wxID_ANY, CBriselCanvas::OnTimer)
    // The in-place text editor (CanvasText.cpp).
    wx__DECLARE_EVT1(wxEVT_KILLEDITFOCUS, EditorWindowId, wxCommandEventHandler(CBriselCanvas::OnKillEditFocus))
    EVT_TEXT(EditorWindowId, CBriselCanvas::OnRichTextUpdate)
    EVT_RICHTEXT_STYLE_CHANGED(EditorWindowId, CBriselCanvas::OnRichTextStyleChanged)
    EVT_RICHTEXT_PROPERTIES_CHANGED(EditorWindowId, CBriselCanvas::OnRichTextStyleChanged)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
// The canvases that exist, on the main thread.
std::vector<CBriselCanvas*>& ShownCanvases()
{
    // Built at the first call and changed by the constructor and destructor of the canvas. There
    // is no lock, so it must be touched on the main thread only.
    static std::vector<CBriselCanvas*> canvases;
    return canvases;
}
} // namespace

const std::vector<CBriselCanvas::SPendingRow>& CBriselCanvas::GetPendingRows()
{
    // Empty: no row is waiting, so a caller gets a valid list without entries.
    static const std::vector<SPendingRow> rows = {
    };
    return rows;
}

// The base class is default-constructed, so no native window exists until Create runs. The
// background style is set before that, and everything that needs a window comes after it. The view
// is told last, when the canvas can already draw and take commands.
CBriselCanvas::CBriselCanvas(CBriselView* view, wxWindow* parent, const wxPoint& pos, const wxSize& size, long style)
    : m_pView(view)
{
    // Painting happens only in the paint handler, into a buffer: no erase.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The zoomed page's texts get no font larger than the context draws
    // (also where the canvas is made without the program's start).
    CDrawableFontMap::Install();
    Create(parent, wxID_ANY, pos, size, style, "panel");
    UseSteadyScrollBars();
    // One scroll unit is one pixel in both directions, so that scrolling can stop at any pixel.
    SetScrollRate(1, 1);
    // Clipboard (CanvasClipboard.cpp): the answer to the paste rule's
    // question arrives as an event; another program may have copied while
    // the canvas had no focus.
    Bind(wxEVT_CLIPBOARD_CHANGED, &CBriselCanvas::OnClipboardChanged, this);
    // Skip lets the base class do its own focus handling as well; without it this handler would
    // swallow the event.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        ClipboardMayHaveChanged();
        event.Skip();
    });
    // Drop (CanvasDrop.cpp): toolbox entries and pictures.
    SetDropTarget(new CBriselDropTarget(this));
    BindCommands();
    // A picture from the web arrives after the page was drawn with its
    // placeholder: the page is drawn again then.
    // The handler is copied on the fetcher's thread: it holds nothing, and
    // the canvases it repaints are looked up on the main thread.
    ShownCanvases().push_back(this);
    // Every new canvas sets this same handler again. Because it captures nothing, it stays valid
    // after the canvas that set it is gone, and with no canvas left its loop simply has nothing to
    // repaint.
    CImageFetcher::Get().SetFinishedHandler([](const wxString&, bool, const wxString&) {
        for (CBriselCanvas* canvas : ShownCanvases())
            canvas->Refresh();
    });
    if (m_pView)
        m_pView->AttachCanvas(this);
}

// Takes the canvas out of everything that could still reach it, while its members are intact. The
// base class destroys the child windows only after this body has run.
CBriselCanvas::~CBriselCanvas()
{
    // Off the list first, so that a picture arriving from now on finds no canvas that is half
    // destroyed.
    std::vector<CBriselCanvas*>& canvases = ShownCanvases();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
    // The editor, a child window, outlives this part of the canvas.
    if (CHtmlRichTextCtrl* editor = GetTextEditor())
        editor->DropEdit();
    m_pRichTextCtrl = nullptr;
    // A window must not be destroyed while it holds the mouse capture; the toolkit keeps a stack
    // of capturing windows.
    if (HasCapture())
        ReleaseMouse();
    // Either timer may be null here, which delete accepts. Deleting a running timer stops it, so
    // none fires into a destroyed canvas.
    delete m_pSizeSyncTimer;
    delete m_pLayoutTimer;
    // The view may have been given another canvas meanwhile; that one must stay attached.
    if (m_pView && m_pView->GetCanvas() == this)
        m_pView->AttachCanvas(nullptr);
}

// Each binding covers the id range first to last of its descriptor, so a family of commands shares
// one handler that tells them apart by the event's id.
void CBriselCanvas::BindCommands()
{
    // The context menus' commands: one binding per descriptor of the
    // command registry that names a handler or a rule of the canvas.
    for (const CCommand& command : Commands::All())
    {
        // The handlers keep this pointer, not a copy, so the registry's entries must stay at their
        // addresses for as long as a canvas lives.
        const CCommand* descriptor = &command;
        if (command.canvasHandler)
            Bind(wxEVT_MENU,
                 [this, descriptor](wxCommandEvent& event) {
                     (static_cast<CCanvasCommands*>(this)->*descriptor->canvasHandler)(event);
                 },
                 command.first, command.last);
        if (command.canvasEnabler)
            Bind(wxEVT_UPDATE_UI,
                 [this, descriptor](wxUpdateUIEvent& event) {
                     (static_cast<CCanvasCommands*>(this)->*descriptor->canvasEnabler)(event);
                 },
                 command.first, command.last);
    }
}

void CBriselCanvas::OnDraw(wxDC& dc)
{
    if (m_pView)
        m_pView->OnDraw(&dc);
}

// ---- Queries -------------------------------------------------------------------------

bool CBriselCanvas::InEditMode() const
{
    // An editor that exists but is hidden does not count as editing.
    return m_pRichTextCtrl && m_pRichTextCtrl->IsShown();
}

bool CBriselCanvas::IsRuntimeClassSelected(const wxClassInfo* info) const
{
    // The count is checked before GetFirstSelected is used, so the call below has an object to
    // ask.
    if (!m_pView || m_pView->GetSelectionCount() != 1 || !info)
        return false;
    return m_pView->GetFirstSelected()->IsKindOf(info);
}

// GetViewStart answers in scroll units, so the result is multiplied by the pixels per unit. With
// the rate of 1 set in the constructor, a start of 120 gives 120 pixels; the product stays right
// if the rate changes.
wxPoint CBriselCanvas::GetScrollPosition() const
{
    int x = 0, y = 0, ux = 0, uy = 0;
    GetViewStart(&x, &y);
    GetScrollPixelsPerUnit(&ux, &uy);
    return wxPoint(x * ux, y * uy);
}

// One selected object gives its own page position. With none or several, the last mouse point is
// used, and (0, 0) when no tool is registered for the current tool id.
wxPoint CBriselCanvas::GetCurrentPos() const
{
    if (!m_pView)
        return wxPoint(0, 0);
    if (m_pView->GetSelectionCount() == 1)
        return m_pView->GetFirstSelected()->m_rect.GetPosition();
    if (CBaseTool::FindTool(CBaseTool::g_toolType))
    {
        // Converted in a copy: g_ptLast is drag state shared by all tools and has to stay in
        // window coordinates.
        wxPoint p = CBaseTool::g_ptLast;
        m_pView->ClientToDoc(p);
        return p;
    }
    return wxPoint(0, 0);
}

wxSize CBriselCanvas::GetCurrentSize() const
{
    if (m_pView && m_pView->GetSelectionCount() == 1)
        return m_pView->GetFirstSelected()->m_rect.GetSize();
    // Stands for "no single size", for an empty selection as well as for several objects.
    return wxSize(-1, -1);
}

wxString CBriselCanvas::GetCurrentID() const
{
    if (m_pView && m_pView->GetSelectionCount() == 1)
        return "id: " + m_pView->GetFirstSelected()->m_strID;
    return " ";
}

wxString CBriselCanvas::GetCurrentPage() const
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return " ";
    return "page: " + m_pView->GetCurrentPageItem()->GetName();
}

// ---- Rulers ------------------------------------------------------------------------------

void CBriselCanvas::UpdateRulersInfo(int kind, const wxPoint& scroll, const wxPoint& cursor)
{
    // A hidden canvas sends nothing, so the rulers keep what they were last told until it is shown
    // and updates them again.
    if (!m_pView || !m_pView->GetCurrentPageItem() || !IsShown() || !m_pHost)
        return;
    CRulerInfo info;
    info.m_nKind = kind;
    info.m_ptScroll = scroll;
    info.m_ptCursor = cursor;
    info.m_sizePage = m_pView->GetCurrentPageItem()->m_Page.m_sizePage;
    // The view paints its margin beyond the scroll area too.
    info.m_sizeArea = GetVirtualSize() + wxSize(m_pView->m_nMargin, m_pView->m_nMargin);
    const int zoom = m_pView->GetZoomLevel();
    // The zoom is a percentage and the rulers take a factor: 150 becomes 1.5.
    info.m_fZoom = zoom == 100 ? 1.0f : zoom / 100.0f;
    info.m_pPageItem = m_pView->GetCurrentPageItem();
    if (CRulerWindow* ruler = m_pHost->GetHorizontalRuler())
        ruler->UpdateRulersInfo(info);
    if (CRulerWindow* ruler = m_pHost->GetVerticalRuler())
        ruler->UpdateRulersInfo(info);
}

// Each ruler repaint kind is sent separately, and both messages carry the same scroll position,
// read once.
void CBriselCanvas::UpdateRulers()
{
    const wxPoint scroll = GetScrollPosition();
    UpdateRulersInfo(CRulerInfo::RepaintHorizontal, scroll, wxPoint(0, 0));
    UpdateRulersInfo(CRulerInfo::RepaintVertical, scroll, wxPoint(0, 0));
}

void CBriselCanvas::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    wxScrolledWindow::ScrollWindow(dx, dy, rect);
    // The scroll position is taken only after the window has moved.
    CallAfter([this] { UpdateRulers(); });
}

// Needs only the host, not a view or a shown canvas, because it is called when the page is already
// gone. The info is left at its defaults, which tell the rulers that there is no page.
void CBriselCanvas::UpdateRulersNoPage()
{
    if (!m_pHost)
        return;
    CRulerInfo info; // NoPage, no page item
    if (CRulerWindow* ruler = m_pHost->GetHorizontalRuler())
        ruler->UpdateRulersInfo(info);
    if (CRulerWindow* ruler = m_pHost->GetVerticalRuler())
        ruler->UpdateRulersInfo(info);
}

// ---- Modes, editor, tools ------------------------------------------------------------------

void CBriselCanvas::CancelTabOrderMode()
{
    if (!m_bTabOrderMode)
        return;
    // Cleared before the page is looked for, so the mode ends even when no page is left to commit
    // to.
    m_bTabOrderMode = false;
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    // The numbers given in the mode are one change of the page.
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    change.Commit(CPageChange::Refresh);
}

// The mode belongs to one polygon, so the search stops at the first object that reports it was
// being edited. The view is updated even if none does.
void CBriselCanvas::CancelEditPointsMode()
{
    if (!m_bEditPointsMode)
        return;
    m_bEditPointsMode = false;
    if (m_pView && m_pView->GetCurrentPageItem())
        for (CBriselObject* object : m_pView->GetCurrentPageItem()->m_Page.m_arrObjects)
            if (object->EndPointEditing())
                break;
    if (m_pView)
        m_pView->OnUpdate(nullptr);
}

void CBriselCanvas::CancelTools()
{
    // A polygon being drawn is kept with the points it has so far.
    CPolyTool::EndDrawing(m_pView);
    // All tools are cancelled, not just the current one, since they share one drag state. This
    // comes after EndDrawing, which needs the unfinished polygon that OnCancel would make the
    // tools forget.
    for (CBaseTool* tool : CBaseTool::g_tools)
        tool->OnCancel();
    if (HasCapture())
        ReleaseMouse();
    if (m_pView)
    {
        // What the view remembers of the gesture goes too: a mouse-down flag left set would, for
        // one, make RunDeferredWork skip the layout.
        m_pView->m_bMouseDown = false;
        m_pView->m_rectSelection = wxRect();
        for (wxPoint& point : m_pView->m_ptOutline)
            point = wxPoint();
        // This walks the page's own list, not a copy, so OnInsertionBrokenOff must not add or
        // remove objects of the page.
        if (m_pView->GetCurrentPageItem())
            for (CBriselObject* object : m_pView->GetCurrentPageItem()->m_Page.m_arrObjects)
            {
                object->m_bResizing = false;
                object->OnInsertionBrokenOff(m_pView);
            }
    }
}

// The list is tested here as well as in ForgetFormHighlights, because that call empties it:
// without the test, every call would repaint the view even when nothing was highlighted.
void CBriselCanvas::FormHighlightOff()
{
    if (m_arrHighlightedForms.empty())
        return;
    ForgetFormHighlights();
    if (m_pView)
        m_pView->OnUpdate(nullptr);
}

void CBriselCanvas::ForgetFormHighlights()
{
    if (m_arrHighlightedForms.empty())
        return;
    // Containers are matched by id among the objects now on the page, so one deleted since it was
    // highlighted is passed over. The list is emptied even when there is no page.
    if (CBriselPageItem* item = m_pView ? m_pView->GetCurrentPageItem() : nullptr)
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            if (std::find(m_arrHighlightedForms.begin(), m_arrHighlightedForms.end(), object->m_nObjectID) !=
                m_arrHighlightedForms.end())
                object->SetDropHighlight(false);
    m_arrHighlightedForms.clear();
}

// ---- Page fitting and deferred work ------------------------------------------------------

void CBriselCanvas::ValidatePageSize()
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    CBriselPage& page = m_pView->GetCurrentPageItem()->m_Page;
    // Right and bottom edges are inclusive, and summed in 64 bits so that a far-off object cannot
    // overflow an int. An object at x 0 with width 500 gives R = 499, which the clamp below raises
    // to MinPageWidth, 994. An empty page leaves both at 0 and gets the minimum size.
    long long R = 0, B = 0;
    for (CBriselObject* object : page.m_arrObjects)
    {
        const wxRect r = object->GetPosition();
        R = std::max(R, static_cast<long long>(r.x) + r.width - 1);
        B = std::max(B, static_cast<long long>(r.y) + r.height - 1);
    }
    const int W = static_cast<int>(std::clamp<long long>(R, MinPageWidth, CBriselPage::MaxPageSize));
    const int H = static_cast<int>(std::clamp<long long>(B, MinPageHeight, CBriselPage::MaxPageSize));
    if (!page.m_bAutoPageSize)
    {
        // The page keeps its size; the scroll area still reaches every object.
        m_pView->SetPageSize(page.m_sizePage, false);
        return;
    }
    // If either side would shrink while the left button is held, nothing changes yet, not even a
    // side that would grow. The page would otherwise shrink under an object being dragged. A later
    // call, after the button is up, does the fitting.
    if ((page.m_sizePage.x > W || page.m_sizePage.y > H) && wxGetMouseState().LeftIsDown())
        return;
    if (page.m_sizePage == wxSize(W, H))
        return;
    page.m_sizePage = wxSize(W, H);
    m_pView->SetPageSize(page.m_sizePage, false);
}

// Fits the page at once and leaves only the property display to the timer;
// ScheduleObjectOverlapsCheck defers both.
void CBriselCanvas::CheckObjectOverlaps()
{
    ValidatePageSize();
    ScheduleObjectSizeUpdate();
}

void CBriselCanvas::ScheduleObjectOverlapsCheck()
{
    // Set before the call below, which returns early when a timer is already running: that timer's
    // run then does the page check as well.
    m_bPageSizeCheckPending = true;
    ScheduleObjectSizeUpdate();
}

// The flag and the timer pointer are set together here and cleared together in RunDeferredWork; a
// second timer would overwrite the pointer and leak the first. Repeated calls do not restart the
// wait, so steady requests cannot put the update off beyond 250 ms from the first.
void CBriselCanvas::ScheduleObjectSizeUpdate()
{
    if (m_bSizeSyncPending)
        return;
    m_bSizeSyncPending = true;
    m_pSizeSyncTimer = new wxTimer(this);
    m_pSizeSyncTimer->StartOnce(250);
}

// Works like ScheduleObjectSizeUpdate with its own flag and a shorter wait of 50 ms.
void CBriselCanvas::ScheduleLayoutCalculate()
{
    if (m_bLayoutPending)
        return;
    m_bLayoutPending = true;
    m_pLayoutTimer = new wxTimer(this);
    m_pLayoutTimer->StartOnce(50);
}

void CBriselCanvas::ScheduleUndoBaseline()
{
    // Bound while pages wait, so that the idle turns of a window with
    // nothing to write cost nothing.
    CBriselDoc* doc = m_pView ? m_pView->GetBriselDoc() : nullptr;
    // The flag keeps OnIdle bound once at most; a second Bind would run it twice per idle turn.
    if (doc && doc->HasDeferredSnapshots() && !m_bDeferredSnapshotsDue)
    {
        m_bDeferredSnapshotsDue = true;
        Bind(wxEVT_IDLE, &CBriselCanvas::OnIdle, this);
    }
    CBriselPageItem* item = m_pView ? m_pView->GetCurrentPageItem() : nullptr;
    // Only a page with an empty undo list needs a baseline, and one queued call is enough.
    if (m_bUndoBaselinePending || !item || !item->m_Page.m_arrUndo.empty())
        return;
    m_bUndoBaselinePending = true;
    // Queued on the canvas, which outlives views and pages: the page is
    // looked up again when the snapshot is taken.
    CallAfter([this] {
        // Cleared first, so that a request made from here on queues a new call. Calls still queued
        // on a window are discarded when it is destroyed, so this never runs on a canvas that is
        // gone.
        m_bUndoBaselinePending = false;
        if (CBriselPageItem* shown = m_pView ? m_pView->GetCurrentPageItem() : nullptr)
            shown->m_Page.EnsureUndoBaseline();
    });
}

void CBriselCanvas::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // One page per turn, and more turns while pages wait: a key or click
    // that comes meanwhile waits for one page's snapshot at most.
    CBriselDoc* doc = m_pView ? m_pView->GetBriselDoc() : nullptr;
    if (doc && doc->TakeDeferredSnapshot())
    {
        event.RequestMore();
        return;
    }
    // Nothing waits any more. Flag and binding are given up together: a flag left set would stop
    // ScheduleUndoBaseline from ever binding the handler again.
    m_bDeferredSnapshotsDue = false;
    Unbind(wxEVT_IDLE, &CBriselCanvas::OnIdle, this);
}

// Looks at which timers exist, not at which one fired, so whichever fires first does the work of
// both. A size update asked for together with a layout therefore runs after about 50 ms, not 250.
void CBriselCanvas::RunDeferredWork()
{
    if (m_pSizeSyncTimer)
    {
        // Timer, pointer and flag are cleared before the work, so that a request made during it
        // starts a new timer instead of being taken for one still waiting.
        delete m_pSizeSyncTimer;
        m_pSizeSyncTimer = nullptr;
        m_bSizeSyncPending = false;
        if (m_bPageSizeCheckPending)
        {
            m_bPageSizeCheckPending = false;
            ValidatePageSize();
        }
        if (m_pView && m_pView->GetCurrentPageItem() && m_pHost)
        {
            // With nothing selected the property display shows the page, so the page's size is
            // sent; otherwise the size of each selected object.
            if (m_pView->GetSelection().empty())
                m_pHost->PropertySynchronizePageSize(m_pView->GetCurrentPageItem());
            else
                for (CBriselObject* object : m_pView->GetSelection())
                    m_pHost->PropertySynchronizeObjectSize(object);
        }
    }
    if (m_pLayoutTimer)
    {
        delete m_pLayoutTimer;
        m_pLayoutTimer = nullptr;
        m_bLayoutPending = false;
        // A layout that falls due while the mouse button is down is dropped, not postponed;
        // ScheduleLayoutCalculate has to be called again for it.
        if (m_pView && m_pView->GetCurrentPageItem() && !m_pView->m_bMouseDown)
        {
            // Objects the layout moves are a change of the page like any
            // other; a layout that found everything in place changes nothing.
            CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
            if (m_pView->CalculateFloatingLayout())
            {
                if (CBriselDoc* doc = m_pView->GetBriselDoc())
                    doc->m_bGeometryChanged = false;
                change.Commit(CPageChange::Refresh);
            }
        }
    }
}

// ---- Selection by keys and position ------------------------------------------------------

void CBriselCanvas::OnSelectAll(int kind)
{
    if (!m_pView || !m_pView->GetCurrentPageItem() || m_pView->GetSelection().empty())
        return;
    for (wxWindow* window : wxTopLevelWindows)
        if (wxDialog* dialog = wxDynamicCast(window, wxDialog))
            if (dialog->IsModal())
                return;
    // Taken before the selection is cleared, because afterwards there is no first selected object
    // to measure.
    const wxRect R = m_pView->GetFirstSelected()->GetPosition();
    m_pView->Select(nullptr, false);
    const std::vector<CBriselObject*> objects = m_pView->GetCurrentPageItem()->m_Page.m_arrObjects;
    for (CBriselObject* object : objects)
    {
        const wxRect O = object->GetPosition();
        bool take = false;
        switch (kind)
        {
        case 0:
            // Edges are inclusive and the test is strict. With R.y = 100, an object at y 50 with
            // height 50 ends at 99 and is taken; with height 51 it ends at 100 and is not. The
            // other three cases work the same way, in 64 bits against overflow.
            take = static_cast<long long>(O.y) + O.height - 1 < R.y;
            break;
        case 1:
            take = O.y > static_cast<long long>(R.y) + R.height - 1;
            break;
        case 2:
            take = static_cast<long long>(O.x) + O.width - 1 < R.x;
            break;
        case 3:
            take = O.x > static_cast<long long>(R.x) + R.width - 1;
            break;
        default:
            break;
        }
        if (take)
            m_pView->Select(object, true);
    }
    m_pView->OnUpdate(nullptr);
}

void CBriselCanvas::OnSelectAllAbove(wxCommandEvent& /*event*/)
{
    OnSelectAll(0);
}

void CBriselCanvas::OnSelectAllBelow(wxCommandEvent& /*event*/)
{
    OnSelectAll(1);
}

void CBriselCanvas::OnSelectAllLeft(wxCommandEvent& /*event*/)
{
    OnSelectAll(2);
}

void CBriselCanvas::OnSelectAllRight(wxCommandEvent& /*event*/)
{
    OnSelectAll(3);
}

// Steps through the page's object list and wraps at both ends: true goes to the previous entry,
// false to the next. With nothing selected it starts at the first object. A selected object
// missing from the list leaves the selection alone.
void CBriselCanvas::SelectNextObject(bool tab)
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    KillEditFocus();
    const std::vector<CBriselObject*>& objects = m_pView->GetCurrentPageItem()->m_Page.m_arrObjects;
    if (objects.empty())
        return;
    if (CBriselObject* first = m_pView->GetFirstSelected())
    {
        auto it = std::find(objects.begin(), objects.end(), first);
        if (it == objects.end())
            return;
        const size_t index = static_cast<size_t>(it - objects.begin());
        CBriselObject* next;
        if (tab)
            next = index == 0 ? objects.back() : objects[index - 1];
        else
            next = index + 1 == objects.size() ? objects.front() : objects[index + 1];
        m_pView->Select(next, false);
        return;
    }
    m_pView->Select(objects.front(), false);
}

// With move set, dx and dy shift the selection; otherwise they are added to width and height. The
// whole call is one change of the page, however many objects are selected.
void CBriselCanvas::MoveSelectedObjects(int dx, int dy, bool move)
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    CBaseTool* tool = CBaseTool::FindTool(CBaseTool::g_toolType);
    const CAppSettings& settings = GetAppSettings();
    // At least 1, because both values are divisors in the snapping below.
    const int hs = std::max(1, settings.m_nHorzSpace);
    const int vs = std::max(1, settings.m_nVertSpace);
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    const std::vector<CBriselObject*> selection = m_pView->GetSelection();
    if (move)
    {
        // First pass: nothing moves yet, dx and dy are only reduced until no object would pass the
        // left or top edge. All objects then share the corrected step, so their distances hold
        // when snapping is off. For x = 10 and dx = -25, nx is -15 and dx becomes -10, which lands
        // the object at 0.
        for (CBriselObject* object : selection)
        {
            int nx = object->m_rect.x + dx;
            int ny = object->m_rect.y + dy;
            if (settings.m_bSnapToGrid)
            {
                const int rx = nx % hs;
                const int ry = ny % vs;
                if (rx != 0 || ry != 0)
                {
                    // The remainder has the sign of nx, so a negative position is rounded towards
                    // 0. For x = 10, dx = -25 and a grid of 10, nx goes from -15 to -10 and dx
                    // becomes -15; the second pass gets -5 and snaps it to 0.
                    nx -= rx;
                    ny -= ry;
                }
            }
            if (nx < 0)
                dx -= nx;
            if (ny < 0)
                dy -= ny;
        }
    }
    // The page's containers found once for the whole selection, not once
    // per moved object.
    const CBaseTool::CFormsMemo forms;
    bool moved = false;
    for (CBriselObject* object : selection)
    {
        // Members of a group are not resized one by one; moving them is allowed.
        if (!move && object->m_nGroupID != -1)
            continue;
        wxRect r = object->m_rect;
        if (move)
        {
            r.x += dx;
            r.y += dy;
            if (settings.m_bSnapToGrid)
            {
                const int xs = r.x - r.x % hs;
                const int ys = r.y - r.y % vs;
                // Moving right or down goes on to the next grid line, other moves drop to the line
                // before. With a grid of 10, x = 23 and dx = 1 give 24, then 20, then 30; dx = -1
                // gives 22, then 20. An axis with no step is aligned as well: y = 17 becomes 10.
                const wxPoint snapped(dx > 0 ? xs + hs : xs, dy > 0 ? ys + vs : ys);
                if (snapped != r.GetPosition())
                    r.SetPosition(snapped);
            }
        }
        else
        {
            r.width += dx;
            r.height += dy;
        }
        if (!object->m_bLocked)
        {
            const wxRect before = object->m_rect;
            object->MoveTo(r, m_pView);
            // Compared with the rectangle MoveTo really left, not the one asked for, so a move
            // without effect is not recorded as a change.
            moved = moved || object->m_rect != before;
        }
        if (tool)
            CBaseTool::IntersectForm(m_pView, object);
    }
    ValidatePageSize();
    ScheduleObjectSizeUpdate();
    ScheduleLayoutCalculate();
    if (CBriselDoc* doc = m_pView->GetBriselDoc())
        doc->m_bGeometryChanged = false;
    // An object that moved changed the page: the move shows before the
    // page's snapshot after it is written.
    change.Commit(CPageChange::Refresh | (moved ? CPageChange::Changed : 0));
}

// ---- Commands of the select tool ------------------------------------------------------------

void CBriselCanvas::OnProperties(wxCommandEvent& /*event*/)
{
    if (!m_pView || m_pView->GetSelectionCount() != 1 || CBaseTool::g_toolType != CBaseTool::SelectToolId)
        return;
    if (CBaseTool* tool = CBaseTool::FindTool(CBaseTool::SelectToolId))
    {
        // Ends any gesture before the properties open. The tool pointer stays good, because
        // cancelling resets the tools but does not remove them.
        CancelTools();
        tool->OnEditProperties(m_pView);
    }
}

void CBriselCanvas::OnObjectHtml(wxCommandEvent& /*event*/)
{
    if (!m_pView || m_pView->GetSelectionCount() != 1 || CBaseTool::g_toolType != CBaseTool::SelectToolId)
        return;
    // Ending the edit takes the editor's words back into the text, so the HTML command works on
    // the current text.
    KillEditFocus();
    if (CBaseTool* tool = CBaseTool::FindTool(CBaseTool::SelectToolId))
    {
        CancelTools();
        tool->OnEditHTML(m_pView);
    }
}

// ---- Zoom -------------------------------------------------------------------------------------

namespace
{
// Must stay in ascending order, since zooming in and out search it from opposite ends, and in the
// order of the preset command ids, which index it. The literals 11 and 12 in the two functions
// below depend on its length.
const int m_ZoomPresets[12] = {33, 50, 66, 75, 100, 125, 150, 175, 200, 300, 400, 800};
}

void CBriselCanvas::OnViewZoom(wxCommandEvent& event)
{
    if (!m_pView)
        return;
    const int id = event.GetId();
    int zoom = m_pView->GetZoomLevel();
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    const wxSize pageSize = item ? item->m_Page.m_sizePage : wxSize(MinPageWidth, MinPageHeight);
    const wxSize client = GetClientSize();
    // A negative member means the width is unknown and the system is asked; the system may answer
    // -1 for a metric it lacks, hence the lower bound of 0.
    const int s = m_nScrollBarWidth >= 0 ? m_nScrollBarWidth : std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X));
    // The zoom at which the page plus 25 units of room fills the client area. With a client width
    // of 1036, a bar of 17 and a page width of 994, this is 1019 * 100 / 1019 = 100.
    const float zx = static_cast<float>(client.x - s) * 100 / (static_cast<float>(pageSize.x) + 25);
    const float zy = static_cast<float>(client.y - s) * 100 / (static_cast<float>(pageSize.y) + 25);
    if (id == ID_VIEW_ZOOM_IN)
    {
        // Takes the first preset above the current zoom, so a fitted zoom of 110 goes to 125. At
        // 800 no preset is larger and the zoom stays. Zooming out mirrors this: 110 goes to 100.
        for (int preset : m_ZoomPresets)
            if (preset > zoom)
            {
                zoom = preset;
                break;
            }
    }
    else if (id == ID_VIEW_ZOOM_IN + 1)
    {
        for (int i = 11; i >= 0; --i)
            if (m_ZoomPresets[i] < zoom)
            {
                zoom = m_ZoomPresets[i];
                break;
            }
    }
    else if (id == ID_VIEW_ZOOM_IN + 2)
        zoom = static_cast<int>(std::min(zx, zy));
    else if (id == ID_VIEW_ZOOM_IN + 3)
        zoom = static_cast<int>(zx);
    else if (id >= ID_VIEW_ZOOM_IN + 6 && id <= ID_VIEW_ZOOM_LAST)
        zoom = m_ZoomPresets[id - (ID_VIEW_ZOOM_IN + 6)];
    // A fitted zoom divides every coordinate: it stays within the range.
    m_pView->SetZoomLevel(std::clamp(zoom, CBriselView::MinZoom, CBriselView::MaxZoom));
}

void CBriselCanvas::OnUpdateViewZoom(wxUpdateUIEvent& event)
{
    if (!m_pView)
        return;
    const int id = event.GetId();
    if (id >= ID_VIEW_ZOOM_IN + 4)
    {
        const int index = id - (ID_VIEW_ZOOM_IN + 6);
        // A preset is checked only when it equals the zoom exactly, so after a fit to, say, 87
        // none is. The two ids before the presets give a negative index and stay unchecked.
        event.Check(index >= 0 && index < 12 && m_ZoomPresets[index] == m_pView->GetZoomLevel());
    }
    event.Enable(true);
}
