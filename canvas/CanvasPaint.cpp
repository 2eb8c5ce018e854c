// Painting the canvas. The page is drawn into a picture of the window's size
// kept between paints; a paint copies its area from that picture and draws
// from the page only what was asked to be repainted since (Refresh,
// RefreshRect) or what the picture no longer shows (a scroll, a zoom, another
// page or breakpoint, a system colour: see SPaintState). The toolkit asks the
// whole window to paint again when a dialog opens over the main window and
// when it closes; nothing of the page changed, and nothing is drawn. While
// the selection is dragged, what lies below it in the page's order is
// copied from a picture made at the drag's first paint.
#include "canvas/BriselCanvas.h"

#include "app/AppSettings.h"
#include "canvas/BriselView.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageBackgroundPainter.h"
#include "objects/BriselObject.h"
#include "objects/text/TextPicture.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

bool CBriselCanvas::SPaintState::operator==(const SPaintState& o) const
{
    return view == o.view && page == o.page && breakpoint == o.breakpoint && zoom == o.zoom && scroll == o.scroll &&
           virtualSize == o.virtualSize && pageSize == o.pageSize && pageColour == o.pageColour &&
           backgroundImage == o.backgroundImage && backgroundMode == o.backgroundMode &&
           backgroundCell == o.backgroundCell && newestSnapshot == o.newestSnapshot && snapshots == o.snapshots &&
           redoSnapshots == o.redoSnapshots && objects == o.objects && selection == o.selection &&
           highlightedForms == o.highlightedForms && rubberBand == o.rubberBand && newGuide == o.newGuide &&
           outline == o.outline && cropMode == o.cropMode && tabOrderMode == o.tabOrderMode &&
           editPointsMode == o.editPointsMode && editor == o.editor && settings == o.settings &&
           horzSpace == o.horzSpace && vertSpace == o.vertSpace && gridColour == o.gridColour &&
           guideColour == o.guideColour && workspaceColour == o.workspaceColour &&
           highlightColour == o.highlightColour;
}

CBriselCanvas::SPaintState CBriselCanvas::CurrentPaintState() const
{
    SPaintState state;
    state.view = m_pView;
    state.scroll = GetScrollPosition();
    state.virtualSize = GetVirtualSize();
    state.highlightedForms = m_arrHighlightedForms;
    state.cropMode = m_bCropMode;
    state.tabOrderMode = m_bTabOrderMode;
    state.editPointsMode = m_bEditPointsMode;
    if (InEditMode())
        state.editor = m_pRichTextCtrl->GetRect();
    if (m_pView)
    {
        state.zoom = m_pView->GetZoomLevel();
        state.backgroundCell = m_pView->GetBackgroundTileCell();
        if (m_pView->m_bMouseDown)
            state.selection = m_paintState.selection;
        else
            state.selection.assign(m_pView->GetSelection().begin(), m_pView->GetSelection().end());
        state.rubberBand = !m_pView->m_rectSelection.IsEmpty();
        state.newGuide = !m_pView->m_rectNewGuide.IsEmpty();
        state.outline = m_pView->m_ptOutline[0] != wxPoint() || m_pView->m_ptOutline[1] != wxPoint();
        if (CBriselPageItem* item = m_pView->GetCurrentPageItem())
        {
            const CBriselPage& page = item->m_Page;
            state.page = item;
            state.breakpoint = page.m_nCurrentBreakpoint;
            state.pageSize = page.m_sizePage;
            state.pageColour = page.m_colBackground;
            state.backgroundImage = page.m_strBackgroundImage;
            state.backgroundMode = page.m_nBackgroundMode;
            // A page's one snapshot of its state as shown (taken after its
            // first paint, or by whatever came first) changes nothing drawn.
            // A step whose snapshot is written later counts from the start.
            const bool shownOnly = page.GetStepCount() == 1 && page.m_arrRedo.empty();
            state.newestSnapshot = shownOnly ? 0 : page.GetNewestStep();
            state.snapshots = shownOnly ? 0 : page.GetStepCount();
            state.redoSnapshots = page.m_arrRedo.size();
            state.objects = page.m_arrObjects.size();
        }
    }
    const CAppSettings& s = GetAppSettings();
    unsigned bit = 1;
    for (bool flag : {s.m_bShowGrid, s.m_bGridOnTop, s.m_bShowRulerGuides, s.m_bRulerGuidesOnTop, s.m_bShowOutlines,
                      s.m_bShowTableCellOutlines, s.m_bHighlightNonResponsive, s.m_bRenderInvisible,
                      s.m_bExternalStyleSheet, s.m_bWebSafeFonts})
    {
        if (flag)
            state.settings |= bit;
        bit <<= 1;
    }
    state.horzSpace = s.m_nHorzSpace;
    state.vertSpace = s.m_nVertSpace;
    state.gridColour = s.m_colGrid;
    state.guideColour = s.m_colGuide;
    state.workspaceColour = wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE);
    state.highlightColour = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    return state;
}

void CBriselCanvas::Refresh(bool eraseBackground, const wxRect* rect)
{
    if (rect)
    {
        // What lies outside the window is never painted: kept, it would
        // only make the region's pieces grow in number over a drag.
        const wxRect inside = rect->Intersect(wxRect(wxPoint(0, 0), GetClientSize()));
        if (inside.width > 0 && inside.height > 0)
            m_rgnDirty.Union(inside);
    }
    else
        m_rgnDirty = wxRegion(wxRect(wxPoint(0, 0), GetClientSize()));
    // Something besides the drag may have changed under it: the next paint
    // draws everything.
    if (!m_bDragRefresh)
    {
        DropPageUnderDrag();
        m_bOtherDamage = true;
    }
    wxScrolledWindow::Refresh(eraseBackground, rect);
}

void CBriselCanvas::RefreshDragged(const wxRect& rect)
{
    m_bDragRefresh = true;
    RefreshRect(rect, true);
    m_bDragRefresh = false;
    m_bUnderWanted = true;
}

void CBriselCanvas::DropPageUnderDrag()
{
    m_bUnderWanted = false;
    m_bUnderRefused = false;
    m_bmpUnder = wxBitmap();
    m_arrUnder.clear();
}

size_t CBriselCanvas::PageUnderDrag()
{
    CBriselPageItem* item = m_pView ? m_pView->GetCurrentPageItem() : nullptr;
    if (!m_bUnderWanted || !item || !m_pView->m_bMouseDown || m_pView->GetSelection().empty())
    {
        DropPageUnderDrag();
        return 0;
    }
    if (m_bUnderRefused || m_bOtherDamage)
        return 0;
    const std::vector<CBriselObject*>& objects = item->m_Page.m_arrObjects;
    if (m_bmpUnder.IsOk())
    {
        // Any other change under the drag came with a repaint of its own.
        const size_t first = m_arrUnder.size();
        const bool holds = first < objects.size() &&
                           std::equal(m_arrUnder.begin(), m_arrUnder.end(), objects.begin()) &&
                           m_bmpUnder.GetLogicalSize() == m_bmpPaint.GetLogicalSize() &&
                           m_bmpUnder.GetScaleFactor() == m_bmpPaint.GetScaleFactor();
        if (holds)
            return first;
        DropPageUnderDrag();
        return 0;
    }
    // What the drag moves or draws anew: the dragged objects, the
    // containers that draw them and the objects they hold, which move with
    // them.
    std::unordered_set<int> moving;
    for (const CBriselObject* object : m_pView->GetSelection())
        moving.insert(object->m_nObjectID);
    CBriselDoc* doc = m_pView->GetBriselDoc();
    for (const CBriselObject* object : m_pView->GetSelection())
    {
        int container = object->m_nContainerID;
        for (size_t step = 0; container != -1 && doc && step <= objects.size(); ++step)
        {
            const CBriselObject* holder = doc->GetObjectFromID(item, container);
            if (!holder || !moving.insert(holder->m_nObjectID).second)
                break;
            container = holder->m_nContainerID;
        }
    }
    for (bool grew = true; grew;)
    {
        grew = false;
        for (const CBriselObject* object : objects)
            if (object->m_nContainerID != -1 && moving.count(object->m_nContainerID) &&
                moving.insert(object->m_nObjectID).second)
                grew = true;
    }
    size_t first = 0;
    while (first < objects.size() && !moving.count(objects[first]->m_nObjectID))
        ++first;
    if (first == 0 || first == objects.size())
    {
        m_bUnderRefused = true;
        return 0;
    }
    m_arrUnder.assign(objects.begin(), objects.begin() + static_cast<long>(first));
    m_bmpUnder.CreateWithDIPSize(m_bmpPaint.GetLogicalSize(), m_bmpPaint.GetScaleFactor());
    wxMemoryDC dc(m_bmpUnder);
    dc.SetClippingRegion(wxRect(wxPoint(0, 0), m_bmpPaint.GetLogicalSize()));
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE)));
    dc.Clear();
    DoPrepareDC(dc);
    m_pView->DrawObjects(&dc, 0, first);
    return first;
}

void CBriselCanvas::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC window(this);
    const wxSize size = GetClientSize();
    const wxRect client(wxPoint(0, 0), size);
    const wxRect area = GetUpdateRegion().GetBox().Intersect(client);
    if (area.IsEmpty())
        return;
    // Of the window's size and pixel density, made again when either changes.
    const double scale = GetContentScaleFactor();
    bool madeAnew = false;
    if (!m_bmpPaint.IsOk() || m_bmpPaint.GetScaleFactor() != scale || m_bmpPaint.GetLogicalSize() != wxSize(size))
    {
        m_bmpPaint = wxBitmap();
        m_bmpPaint.CreateWithDIPSize(size, scale);
        m_rgnDirty = wxRegion(client);
        madeAnew = true;
    }
    // A scroll leaves the window right (the toolkit moved its contents and
    // asks for the strip uncovered) and the picture showing the page where
    // the window showed it: moved as the window moved, only the strip the
    // scroll uncovered is drawn from the page. Any other change that came
    // without a repaint may have left the window stale as well, and all of
    // it is painted again once this paint is done.
    bool repaintWindow = false;
    const SPaintState before = CurrentPaintState();
    if (before != m_paintState)
    {
        DropPageUnderDrag();
        SPaintState scrolled = m_paintState;
        scrolled.scroll = before.scroll;
        repaintWindow = scrolled != before;
        if (!repaintWindow && !madeAnew && ScrollMovesPicture(before, m_paintState.scroll - before.scroll))
            MovePicture(m_paintState.scroll - before.scroll, client);
        else
        {
            // What the toolkit moved of the window is not what a paint
            // draws there now: all of it is painted again.
            m_rgnDirty = wxRegion(client);
            repaintWindow = true;
        }
    }
    // What to draw: the damaged rectangles themselves, each on its own, not
    // the box around them. Objects dragged apart would otherwise have every
    // object between them drawn again at each motion. But each piece looks
    // through the page's objects (those over the page under a drag): where
    // many pieces lie on a page of many objects, those looks cost more than
    // the objects the box adds.
    wxRegion draw;
    if (m_rgnDirty.IsOk() && !m_rgnDirty.IsEmpty())
    {
        draw = wxRegion(area);
        draw.Intersect(m_rgnDirty);
    }
    const CTextPicture::CCanvasPaintScope texts;
    std::vector<wxRect> pieces;
    size_t first = 0;
    if (draw.IsOk() && !draw.IsEmpty())
    {
        for (wxRegionIterator piece(draw); piece; ++piece)
            pieces.push_back(piece.GetRect());
        first = PageUnderDrag();
        const CBriselPageItem* item = m_pView ? m_pView->GetCurrentPageItem() : nullptr;
        const long long objects = item ? static_cast<long long>(item->m_Page.m_arrObjects.size() - first) : 0;
        const wxRect box = draw.GetBox();
        long long added = static_cast<long long>(box.width) * box.height;
        for (const wxRect& piece : pieces)
            added -= static_cast<long long>(piece.width) * piece.height;
        const long long saved = (static_cast<long long>(pieces.size()) - 1) * objects * PixelsPerLook;
        if (pieces.size() > MaxPaintPieces || saved > added)
            pieces.assign(1, box);
    }
    if (!pieces.empty())
    {
        // Taken off first: a repaint asked for while drawing stays asked for.
        for (const wxRect& piece : pieces)
            m_rgnDirty.Subtract(piece);
        ++m_nPageDraws;
        // Outside the page's area the window shows the workspace colour.
        const wxBrush workspace(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE));
        for (const wxRect& piece : pieces)
        {
            m_nPageDrawnPixels += static_cast<long long>(piece.width) * piece.height;
            wxMemoryDC dc(m_bmpPaint);
            if (first > 0)
            {
                wxMemoryDC under(m_bmpUnder);
                dc.Blit(piece.x, piece.y, piece.width, piece.height, &under, piece.x, piece.y);
            }
            dc.SetClippingRegion(piece);
            if (first == 0)
            {
                dc.SetBackground(workspace);
                dc.Clear();
            }
            DoPrepareDC(dc);
            if (m_pView)
                m_pView->DrawObjects(&dc, first, SIZE_MAX);
        }
    }
    m_bOtherDamage = false;
    // After drawing: a background picture read by this paint is part of it.
    m_paintState = CurrentPaintState();
    wxMemoryDC drawn(m_bmpPaint);
    window.Blit(area.x, area.y, area.width, area.height, &drawn, area.x, area.y);
    if (repaintWindow && area != client)
        wxScrolledWindow::Refresh(false);
    ScheduleUndoBaseline();
}

bool CBriselCanvas::ScrollMovesPicture(const SPaintState& state, const wxPoint& by) const
{
    // A background picture at the bottom of the part of the page the window
    // shows, or a gradient that starts where that part starts, and an
    // outline being drawn (kept in the window's pixels): scrolled, they lie
    // elsewhere on the page. A transparent page, a picture tiled from the
    // page's corner, a gradient scrolled across its direction stay. At
    // every zoom what the window shows is drawn where a whole paint draws
    // it (see CObjectPictures), so the picture moved is the picture drawn
    // anew.
    if (state.outline)
        return false;
    const CBriselPageItem* item = m_pView ? m_pView->GetCurrentPageItem() : nullptr;
    return !item || PageBackgroundStaysOnPage(item->m_Page, by.y != 0);
}

void CBriselCanvas::MovePicture(const wxPoint& by, const wxRect& client)
{
    // Where what the picture showed lies now.
    wxRect kept = client;
    kept.Offset(by);
    kept.Intersect(client);
    if (kept.IsEmpty())
    {
        m_rgnDirty = wxRegion(client);
        return;
    }
    wxBitmap moved;
    moved.CreateWithDIPSize(m_bmpPaint.GetLogicalSize(), m_bmpPaint.GetScaleFactor());
    {
        wxMemoryDC to(moved);
        wxMemoryDC from(m_bmpPaint);
        to.Blit(kept.x, kept.y, kept.width, kept.height, &from, kept.x - by.x, kept.y - by.y);
    }
    m_bmpPaint = moved;
    // What was still to be drawn moves with the page, and the strip the
    // scroll uncovered is to be drawn.
    wxRegion dirty(client);
    dirty.Subtract(kept);
    if (m_rgnDirty.IsOk() && !m_rgnDirty.IsEmpty())
    {
        wxRegion pending = m_rgnDirty;
        pending.Offset(by);
        dirty.Union(pending);
    }
    dirty.Intersect(client);
    m_rgnDirty = dirty;
}

void CBriselCanvas::OnErase(wxEraseEvent& /*event*/) {}
