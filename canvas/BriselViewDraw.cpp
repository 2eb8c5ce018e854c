// Painting the current page: page colour, background, grid and guides below
// or above the objects, the objects in z-order with their aids, trackers and
// the tools' shapes.
#include "canvas/BriselView.h"

#include "app/AppSettings.h"
#include "canvas/BriselCanvas.h"
#include "canvas/ObjectPictures.h"
#include "core/DrawingHelpers.h"
#include "imaging/ImageFetcher.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageBackgroundPainter.h"
#include "objects/BriselObject.h"
#include "objects/PagePicture.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/settings.h>

#include <algorithm>
#include <functional>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <unordered_set>
#include <memory>

namespace
{
// Room around an object for its shadow, outline and tracker handles.
constexpr int Slack = 40;

void FillTranslucent(wxDC* dc, const wxRect& rect, const wxColour& fill, const wxColour& outline,
                     wxBrushStyle style = wxBRUSHSTYLE_SOLID)
{
    // wxDC draws with alpha on GTK3 (Cairo) when the colours carry it.
    dc->SetPen(outline.IsOk() ? wxPen(outline, 1) : *wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(fill, style));
    dc->DrawRectangle(rect);
}
} // namespace

bool CBriselView::LoadBackground()
{
    ClearBackgroundCache();
    if (!m_pPageItem)
        return false;
    const wxString& name = m_pPageItem->m_Page.m_strBackgroundImage;
    if (name.empty())
    {
        delete m_pBackgroundImage;
        m_pBackgroundImage = nullptr;
        m_strBackgroundLoaded.clear();
        m_bBackgroundFailed = false;
        return true;
    }
    delete m_pBackgroundImage;
    m_pBackgroundImage = nullptr;
    m_strBackgroundLoaded = name;
    m_bBackgroundFailed = true;
    // A web address is fetched in the background; painting never waits.
    const wxString local = FileNameMakeLocal(name);
    if (CImageFetcher::IsWebAddress(local) || !wxFileName::FileExists(local))
    {
        // Still being fetched: tried again at a later paint.
        if (CImageFetcher::IsWebAddress(name) && CImageFetcher::Get().Request(name) == CImageFetcher::STATE_PENDING)
            m_bBackgroundFailed = false;
        return false;
    }
    auto image = std::make_unique<wxImage>();
    if (!LoadPageBackgroundPicture(local, *image))
        return false;
    m_pBackgroundImage = image.release();
    m_bBackgroundFailed = false;
    return true;
}

void CBriselView::ClearBackgroundCache()
{
    delete m_pBackgroundTile;
    m_pBackgroundTile = nullptr;
}

wxRect CBriselView::GetPaintedArea(CBriselObject* object) const
{
    if (!object)
        return wxRect();
    wxRect area = object->m_rect;
    const wxRect real = object->GetRealRect();
    if (!real.IsEmpty())
        area = area.IsEmpty() ? real : area.Union(real);
    area.Inflate(Slack, Slack);
    DocToClient(area);
    // A pixel more on each side for the rounding of a zoomed view.
    area.Inflate(1, 1);
    return area;
}

void CBriselView::OnDraw(wxDC* dc)
{
    DrawObjects(dc, 0, SIZE_MAX);
}

void CBriselView::DrawObjects(wxDC* dc, size_t first, size_t end)
{
    if (!dc || !m_pPageItem)
        return;
    CBriselPage& page = m_pPageItem->m_Page;
    end = std::min(end, page.m_arrObjects.size());
    first = std::min(first, end);
    const CAppSettings& settings = GetAppSettings();
    // The floating layout runs on the canvas's timer and after edits, never here.

    // The area being repainted as the device knows it, read before the zoom
    // scales the coordinates.
    wxRect deviceClip;
    {
        wxCoord cx, cy, cw, ch;
        dc->GetClippingBox(&cx, &cy, &cw, &ch);
        if (cw > 0 && ch > 0)
            deviceClip = wxRect(wxPoint(cx, cy) + dc->GetDeviceOrigin(), wxSize(cw, ch));
    }
    if (m_nZoom != 100)
        dc->SetUserScale(m_nZoom / 100.0, m_nZoom / 100.0);

    wxSize virtualSize(0, 0);
    if (m_pCanvas)
        virtualSize = m_pCanvas->GetVirtualSize();
    // The area in page coordinates: the scrollable area plus the margin.
    const long long areaW = (static_cast<long long>(virtualSize.x) + m_nMargin) * 100 / m_nZoom;
    const long long areaH = (static_cast<long long>(virtualSize.y) + m_nMargin) * 100 / m_nZoom;
    const wxRect area(0, 0, static_cast<int>(std::min<long long>(areaW, 1 << 24)),
                      static_cast<int>(std::min<long long>(areaH, 1 << 24)));

    // The device context's own box of its clip, in page coordinates (see
    // keepClip); empty when unclipped.
    wxRect clipBox;
    {
        wxCoord cx, cy, cw, ch;
        dc->GetClippingBox(&cx, &cy, &cw, &ch);
        if (cw > 0 && ch > 0)
            clipBox = wxRect(cx, cy, cw, ch);
    }
    // The page pixels being repainted, each one the clip touches: zoomed in,
    // a strip of the window a pixel or two wide lies within one page pixel,
    // and the box above is empty. Empty when the device cannot tell.
    wxRect reach;
    if (PaintReach(*dc, reach) && reach.IsEmpty())
        return;

    // At a zoom where the toolkit's drawing of what it scales depends on
    // where the drawing begins and what part of it is painted, each object
    // is drawn whole into a picture of its own box and copied in (see
    // CObjectPictures): what the window shows of it is then the same
    // whatever the scroll, and it is drawn once a paint.
    const bool inPictures =
        !CObjectPictures::ZoomDrawsAlikeScrolled(m_nZoom) &&
        m_pPictures->Begin(*dc, deviceClip, m_nZoom, m_pCanvas ? m_pCanvas->GetClientSize() : wxSize());

    if (first == 0)
    {
        // The page colour under the repainted area only: filling the whole
        // area through the clip costs as much as the rest of a drag's frame.
        wxColour pageColour = page.m_colBackground.IsOk() ? page.m_colBackground : *wxWHITE;
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->SetBrush(wxBrush(pageColour));
        if (reach.IsEmpty())
            dc->DrawRectangle(area);
        else
        {
            wxRect fill = reach;
            fill.Inflate(2, 2);
            fill.Intersect(area);
            if (!fill.IsEmpty())
                dc->DrawRectangle(fill);
        }

        // A background picture is scaled at this zoom as any picture is:
        // drawn in pictures of the page's own tiles where the zoom draws a
        // scaled picture otherwise than scrolled.
        if (inPictures && page.m_nBackgroundMode == 1)
        {
            m_pPictures->Draw(area, [this](wxDC& picture) { DrawBackground(&picture); });
            m_pPictures->Flush();
        }
        else
            DrawBackground(dc);
        // Where the page ends: its right and bottom edges, under the objects.
        const wxSize pageSize = page.m_sizePage;
        if (pageSize.x > 0 && pageSize.y > 0)
        {
            dc->SetPen(wxPen(wxColour(150, 150, 150), 1, wxPENSTYLE_SHORT_DASH));
            dc->DrawLine(pageSize.x, 0, pageSize.x, pageSize.y + 1);
            dc->DrawLine(0, pageSize.y, pageSize.x + 1, pageSize.y);
            dc->SetPen(*wxTRANSPARENT_PEN);
        }
        if (settings.m_bShowGrid && !settings.m_bGridOnTop)
            DrawGrid(dc);
        if (settings.m_bShowRulerGuides && !settings.m_bRulerGuidesOnTop)
            DrawGuideLines(dc, area);
    }

    // Only what lies in the area being repainted is drawn: a drag repaints
    // a small part of a large page, and an object far off the page must not
    // reach the device context with coordinates it cannot scale.
    wxRect visibleArea = reach.IsEmpty() ? area : reach;
    visibleArea.Inflate(Slack, Slack);
    auto meets = [&visibleArea](const wxRect& r) {
        // In 64 bits: a rectangle near the end of the int range has a right
        // edge beyond it.
        const long long left = r.x, top = r.y, right = left + r.width, bottom = top + r.height;
        return r.width > 0 && r.height > 0 && left < visibleArea.GetRight() + 1LL && right > visibleArea.x &&
               top < visibleArea.GetBottom() + 1LL && bottom > visibleArea.y;
    };
    auto shown = [&meets](CBriselObject* object) { return meets(object->m_rect) || meets(object->GetRealRect()); };
    // An object that clips its own drawing ends with no clipping at all:
    // the next one would draw over what lies around the repainted area,
    // covering objects above it that are not drawn again.
    auto keepClip = [&] {
        if (deviceClip.IsEmpty())
            return;
        wxCoord cx, cy, cw, ch;
        dc->GetClippingBox(&cx, &cy, &cw, &ch);
        if (wxRect(cx, cy, cw, ch) == clipBox)
            return;
        dc->DestroyClippingRegion();
        dc->SetDeviceClippingRegion(wxRegion(deviceClip));
        dc->GetClippingBox(&cx, &cy, &cw, &ch);
        clipBox = wxRect(cx, cy, cw, ch);
    };

    for (size_t index = first; index < end; ++index)
    {
        CBriselObject* object = page.m_arrObjects[index];
        object->m_pView = this;
        if (!object->m_pPageItem)
            object->m_pPageItem = m_pPageItem;
        if (!shown(object))
            continue;
        const bool visible = object->IsVisible();
        const bool invisibleShown = settings.m_bRenderInvisible && !visible && object->m_nContainerID == -1;
        const bool drawn = visible && object->IsParentVisible();
        if (!invisibleShown && !drawn)
            continue;
        // The object with the aids drawn over it, on dc or on its picture.
        auto drawObject = [&](wxDC* on, const std::function<void()>& kept) {
            if (invisibleShown)
            {
                object->Draw(on);
                kept();
                const wxRect r = object->GetRealRect();
                const wxRect cover(r.x, r.y, r.width + 1, r.height + 1);
                FillTranslucent(on, cover, wxColour(255, 255, 255, 66), wxNullColour);
                FillTranslucent(on, cover, wxColour(128, 128, 128, 100), wxNullColour, wxBRUSHSTYLE_CROSSDIAG_HATCH);
                wxRect label = r;
                object->DrawID(on, label, wxColour(128, 128, 128));
                kept();
            }
            if (!drawn)
                return;
            if (object->m_nContainerID == -1)
            {
                if (IsDrawnAsPagePicture(*object))
                    DrawObjectAtPageSize(*on, *object);
                else
                    object->Draw(on);
                kept();
            }
            if (settings.m_bShowOutlines)
            {
                object->DrawOutline(on);
                kept();
            }
            if (settings.m_bHighlightNonResponsive && !object->IsResponsive())
            {
                const wxRect& r = object->m_rect;
                on->SetPen(wxPen(wxColour(255, 0, 0), 1));
                on->SetBrush(*wxTRANSPARENT_BRUSH);
                on->DrawRectangle(r);
                on->DrawRectangle(r.x + 1, r.y + 1, r.width - 2, r.height - 2);
                wxRect label = r;
                object->DrawID(on, label, wxColour(255, 0, 0));
                kept();
            }
        };
        // What draws alike wherever the window begins and whatever part of
        // it is painted is drawn straight (see CObjectPictures::Draw).
        const bool straight = inPictures && drawn && !invisibleShown && !settings.m_bShowOutlines &&
                              !(settings.m_bHighlightNonResponsive && !object->IsResponsive()) &&
                              object->m_nContainerID == -1 && object->DrawsAlikeScrolled();
        wxRect box;
        if (inPictures)
        {
            box = object->m_rect;
            const wxRect real = object->GetRealRect();
            if (!real.IsEmpty())
                box = box.IsEmpty() ? real : box.Union(real);
            const int margin = std::clamp(object->GetPictureMargin(), 0, Slack);
            box.Inflate(margin, margin);
        }
        // What draws alike wherever it is drawn is drawn on dc where it lies
        // within the part painted (or anywhere, drawn straight), else in a
        // picture it shares with the objects before it that do.
        const bool anywhere = inPictures && drawn && !invisibleShown && !settings.m_bShowOutlines &&
                              !(settings.m_bHighlightNonResponsive && !object->IsResponsive()) &&
                              object->m_nContainerID == -1 && !IsDrawnAsPagePicture(*object) &&
                              (straight || object->DrawsAlikeAnywhere());
        if (inPictures)
            m_pPictures->Draw(box, [&](wxDC& picture) { drawObject(&picture, [] {}); },
                              object->DrawsOnlyPaintedPart(), anywhere, straight);
        else
            drawObject(dc, keepClip);
    }
    if (inPictures)
        m_pPictures->End();

    if (end < page.m_arrObjects.size())
        return;
    // One tracker per ungrouped object, one per group. Told from a set: with
    // every object of a large page selected, looking each one up in the
    // selection took longer than drawing the page.
    std::map<int, wxRect> groups;
    const std::unordered_set<const CBriselObject*> selected(m_arrSelection.begin(), m_arrSelection.end());
    for (size_t index = first; index < end; ++index)
    {
        CBriselObject* object = page.m_arrObjects[index];
        if (!selected.count(object))
            continue;
        if (object->m_nGroupID == -1)
        {
            if (object->IsVisible() && shown(object))
            {
                object->DrawTracker(dc, TrackerSelected);
                keepClip();
            }
        }
        else if (object->IsVisible())
            groups[object->m_nGroupID] = wxRect();
    }
    for (auto& group : groups)
    {
        bool firstMember = true;
        for (CBriselObject* object : m_arrSelection)
        {
            if (object->m_nGroupID != group.first)
                continue;
            group.second = firstMember ? object->GetPosition() : group.second.Union(object->GetPosition());
            firstMember = false;
        }
        CBriselObject bounds(group.second);
        bounds.DrawTracker(dc, TrackerSelected);
        keepClip();
    }

    if (settings.m_bShowRulerGuides && settings.m_bRulerGuidesOnTop)
        DrawGuideLines(dc, area);
    if (settings.m_bShowGrid && settings.m_bGridOnTop)
        DrawGrid(dc);

    if (m_rectSelection.width > 0 && m_rectSelection.height > 0)
    {
        wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        FillTranslucent(dc,
                        wxRect(m_rectSelection.x, m_rectSelection.y, m_rectSelection.width + 1,
                               m_rectSelection.height + 1),
                        wxColour(highlight.Red(), highlight.Green(), highlight.Blue(), 75), highlight);
    }
    if (m_rectNewGuide.width > 0 && m_rectNewGuide.height > 0)
    {
        dc->SetPen(wxPen(settings.m_colGuide, 1, wxPENSTYLE_DOT));
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        if (m_rectNewGuide.width < 2)
            dc->DrawLine(m_rectNewGuide.x, 0, m_rectNewGuide.x, area.height - 1);
        else
            dc->DrawLine(0, m_rectNewGuide.y, area.width - 1, m_rectNewGuide.y);
    }
    if (m_ptOutline[0] != wxPoint() && m_ptOutline[1] != wxPoint())
    {
        // The outline is kept in window coordinates: drawn without the zoom.
        wxPoint points[4];
        const wxPoint origin = m_pCanvas ? m_pCanvas->GetScrollPosition() : wxPoint();
        for (int i = 0; i < 4; ++i)
        {
            const double f = m_nZoom / 100.0;
            points[i] = wxPoint(static_cast<int>((m_ptOutline[i].x + origin.x) / f),
                                static_cast<int>((m_ptOutline[i].y + origin.y) / f));
        }
        dc->SetPen(wxPen(settings.m_colGuide, 1, wxPENSTYLE_DOT));
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->DrawPolygon(4, points, 0, 0, wxODDEVEN_RULE);
    }
}

void CBriselView::DrawGrid(wxDC* dc)
{
    if (m_nZoom != 100 || !m_pCanvas)
        return;
    const CAppSettings& settings = GetAppSettings();
    const int hs = std::max(4, settings.m_nHorzSpace);
    const int vs = std::max(4, settings.m_nVertSpace);
    const wxSize size = m_pCanvas->GetVirtualSize();
    dc->SetPen(wxPen(settings.m_colGrid, 1));
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    // Only the crossings inside the area being repainted.
    int x0 = 0, y0 = 0, x1 = size.x, y1 = size.y;
    wxCoord cx, cy, cw, ch;
    dc->GetClippingBox(&cx, &cy, &cw, &ch);
    if (cw > 0 && ch > 0)
    {
        x0 = std::max(0, cx - cx % hs);
        y0 = std::max(0, cy - cy % vs);
        x1 = std::min(size.x, cx + cw + 1);
        y1 = std::min(size.y, cy + ch + 1);
    }
    for (int x = x0; x < x1; x += hs)
        for (int y = y0; y < y1; y += vs)
            dc->DrawLine(x, y, x + 1, y + 1);
}

void CBriselView::DrawGuideLines(wxDC* dc, const wxRect& rect)
{
    if (m_nZoom < 100 || !m_pPageItem)
        return;
    const CArrayGuideLine& guides = m_pPageItem->m_Page.m_arrGuides;
    if (guides.IsEmpty())
        return;
    dc->SetPen(wxPen(GetAppSettings().m_colGuide, 1, wxPENSTYLE_DOT));
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    for (size_t i = 0; i < guides.GetCount(); ++i)
    {
        const CGuideLine& guide = guides[i];
        const int p = guide.m_nPosition;
        if (guide.m_bHorizontal)
            dc->DrawLine(rect.x, p, rect.x + rect.width - 1, p);
        else
            dc->DrawLine(p, rect.y, p, rect.y + rect.height - 1);
    }
}

void CBriselView::DrawBackground(wxDC* dc)
{
    if (!m_pPageItem)
        return;
    CBriselPage& page = m_pPageItem->m_Page;
    if (!m_pBackgroundImage && !m_bBackgroundFailed && !page.m_strBackgroundImage.empty())
        LoadBackground();
    else if (m_strBackgroundLoaded != page.m_strBackgroundImage)
        LoadBackground();

    wxRect v(0, 0, 0, 0);
    if (m_pCanvas)
        v.SetSize(m_pCanvas->GetClientSize());
    ClientToDoc(v);
    PaintPageBackground(dc, page, m_pBackgroundImage, v, m_pBackgroundTile, m_sizeBackgroundCell);
}
