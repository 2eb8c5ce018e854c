// CWebForm: drawing on the canvas. The children are drawn into a bitmap of
// the container's size, so they are cut at its edges.
#include "objects/form/WebForm.h"

#include "app/AppSettings.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "objects/PagePicture.h"
#include "objects/drawing/DrawLine.h"

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include <algorithm>
#include <climits>

namespace
{
// What has been taken off the page coordinates of the objects drawn into the
// current bitmap: the page position of the container whose children are
// being drawn, (0, 0) on the canvas itself. Containers at any depth place
// their children with it.
wxPoint s_drawOffset(0, 0);

int Clamp(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool IsKindOfName(CBriselObject* object, const wxChar* className)
{
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    return info && object->IsKindOf(info);
}
} // namespace

wxPoint CWebForm::GetDrawOrigin()
{
    return s_drawOffset;
}

wxPoint CWebForm::SetDrawOrigin(const wxPoint& origin)
{
    const wxPoint previous = s_drawOffset;
    s_drawOffset = origin;
    return previous;
}

bool CWebForm::HasTabIndex(CBriselObject* object)
{
    if (!object)
        return false;
    static const wxChar* const kinds[] = {wxS("CWebButton"), wxS("CWebCombobox"), wxS("CWebEditbox"),
                                          wxS("CWebFileUpload"), wxS("CWebTextArea")};
    for (const wxChar* kind : kinds)
        if (IsKindOfName(object, kind))
            return true;
    return false;
}

void CWebForm::DrawTabIndex(wxDC* dc, wxString& text, wxRect& rect)
{
    if (!dc)
        return;
    const wxString shown = text.empty() ? _("Not set") : text;
    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetTextForeground(*wxWHITE);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxCoord tw = 0, th = 0;
    dc->GetTextExtent(shown, &tw, &th);
    const wxRect badge(rect.x - tw / 2, rect.y - th / 2, tw + 6, th + 2);
    const wxColour blue(37, 105, 188);
    dc->SetBrush(wxBrush(blue, wxBRUSHSTYLE_SOLID));
    dc->SetPen(wxPen(blue, 1, wxPENSTYLE_SOLID));
    dc->DrawRectangle(badge);
    dc->DrawLabel(shown, badge, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
}

void CWebForm::Draw(wxDC* dc)
{
    const int w = m_rect.width;
    const int h = m_rect.height;
    if (!dc || w < 1 || h < 1)
        return;
    // A bitmap of a size no page holds would exhaust memory.
    if (w > 32767 || h > 32767)
        return;

    DrawBoxShadow(dc, true);

    // The painters count border styles as CBorder does; the form stores one less.
    const bool namedStyle = m_pDoc && !m_strStyle.empty() && m_pDoc->FindStyle(m_strStyle);
    if (m_nOverflow == 3)
        NeedScrollBars();
    // Only the part of the box being painted is drawn, a tile at a time: a
    // picture of a whole large box is more than a context can take (scaled
    // at a zoom, one of 24,000 pixels a side made the toolkit ask for a
    // negative size). Each tile is drawn in the box's own coordinates.
    const wxPoint boxOrigin = m_rect.GetTopLeft();
    // The box's own tiles, those that the part repainted meets: cut from the
    // part's edge, their seams followed the strip a scroll repainted.
    const wxRect painted = PaintedPart(*dc, m_rect);
    ForEachPictureTile(m_rect, [&](const wxRect& tile) {
        wxRect part = tile;
        part.Offset(-boxOrigin.x, -boxOrigin.y);
        return DrawPicturePart(*dc, part, namedStyle);
    }, BoxPictureTile, &painted);

    if (m_bDropHighlight)
    {
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), 1, wxPENSTYLE_SOLID));
        dc->DrawRectangle(m_rect.x, m_rect.y, w - 1, h - 1);
        dc->DrawRectangle(m_rect.x + 1, m_rect.y + 1, w - 3, h - 3);
    }
}

bool CWebForm::FillsPartAlone(const wxRect& part)
{
    if (m_nFillType != FillSolid || m_nBorderRadius != 0 || !m_colFill.IsOk() || m_bTabOrderMode)
        return false;
    // Away from the border and the scroll bars, by a pixel of smoothing more.
    const int edge = std::max(0, std::max(m_nBorderWidth, GetBorderWidth())) +
                     std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X)) + 2;
    const wxRect inside(edge, edge, m_rect.width - 2 * edge, m_rect.height - 2 * edge);
    if (inside.IsEmpty() || !inside.Contains(part))
        return false;
    const wxPoint origin(Clamp(static_cast<long long>(s_drawOffset.x) + m_rect.x),
                         Clamp(static_cast<long long>(s_drawOffset.y) + m_rect.y));
    for (int id : m_arrChildIDs)
    {
        CBriselObject* child = m_pDoc ? m_pDoc->GetObjectFromID(m_pPageItem, id) : nullptr;
        if (!child || child == this)
            continue;
        // What a child draws around its box stays within its margin.
        wxRect reach = child->m_rect.Union(child->GetRealRect());
        reach.Offset(-origin.x, -origin.y);
        const int margin = std::max(0, child->GetPictureMargin());
        reach.Inflate(margin, margin);
        if (reach.Intersects(part))
            return false;
    }
    return true;
}

bool CWebForm::DrawPicturePart(wxDC& dc, const wxRect& part, bool namedStyle)
{
    const int w = m_rect.width;
    const int h = m_rect.height;
    // A part of the middle of a large box that no child reaches is the
    // box's fill: drawn as such, not as a picture of the part at the page's
    // size scaled down (at 33 % nine page pixels filled for one shown).
    if (FillsPartAlone(part))
    {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_colFill, wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(wxRect(m_rect.GetTopLeft() + part.GetTopLeft(), part.GetSize()));
        return true;
    }
    wxBitmap bitmap(part.width, part.height);
    if (!bitmap.IsOk())
        return false;
    wxMemoryDC mem(bitmap);
    mem.SetDeviceOrigin(-part.x, -part.y);
    wxRect whole(0, 0, w, h);
    if (m_nBorderRadius != 0 || (m_nFillType >= FillGradient && m_nFillType <= FillEmpty))
    {
        const int stored = m_nBorderStyle;
        m_nBorderStyle = GetBorderStyleIndex();
        DrawFillEffect(&mem, whole);
        m_nBorderStyle = stored;
    }
    else if (m_nFillType == FillSolid)
    {
        mem.SetBrush(wxBrush(m_colFill, wxBRUSHSTYLE_SOLID));
        mem.SetPen(*wxTRANSPARENT_PEN);
        mem.DrawRectangle(whole);
    }
    else
    {
        // Transparent, or an image: what lies behind the form on the canvas
        // shows in the bitmap's background.
        mem.SetBackground(wxBrush(GetDocumentBackgroundColor()));
        mem.Clear();
        if (m_nFillType == FillImage && !m_strBackgroundImage.empty())
            DrawBackgroundImageEx(&mem, whole, m_BackgroundImage, m_strBackgroundImage);
    }

    const int scrollWidth = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);

    const CAppSettings& settings = GetAppSettings();
    const wxPoint saved = s_drawOffset;
    // This container's page position: what its parent took off its
    // rectangle, plus the rectangle.
    const wxPoint origin(Clamp(static_cast<long long>(saved.x) + m_rect.x),
                         Clamp(static_cast<long long>(saved.y) + m_rect.y));
    s_drawOffset = origin;
    // Drawing a container that (in a damaged file) holds itself would never end.
    static std::vector<CWebForm*> drawing;
    const bool reentered = std::find(drawing.begin(), drawing.end(), this) != drawing.end();
    if (!reentered)
    {
        drawing.push_back(this);
        for (int id : m_arrChildIDs)
        {
            CBriselObject* child = m_pDoc ? m_pDoc->GetObjectFromID(m_pPageItem, id) : nullptr;
            if (!child || child == this)
                continue;
            child->m_pView = m_pView;
            if (!child->m_pPageItem)
                child->m_pPageItem = m_pPageItem;
            const bool visible = child->IsVisible() && child->IsParentVisible();
            if (!settings.m_bRenderInvisible && !visible)
                continue;

            const wxRect rect = child->m_rect;
            child->m_rect.x = Clamp(static_cast<long long>(rect.x) - origin.x);
            child->m_rect.y = Clamp(static_cast<long long>(rect.y) - origin.y);
            // A child far from the part drawn leaves it as it is (what a
            // child draws around its box, a shadow, stays within the margin).
            wxRect reach = child->m_rect.Union(child->GetRealRect());
            reach.Inflate(40, 40);
            if (!reach.Intersects(part))
            {
                child->m_rect = rect;
                continue;
            }
            CDrawLine* line = wxDynamicCast(child, CDrawLine);
            wxPoint start, end;
            if (line)
            {
                start = line->m_ptStart;
                end = line->m_ptEnd;
                line->m_ptStart -= origin;
                line->m_ptEnd -= origin;
            }

            child->Draw(&mem);
            child->DrawWarningIcon(&mem);

            if (settings.m_bRenderInvisible && !child->IsVisible() && IsVisible())
            {
                wxRect real = child->GetRealRect();
                real.width += 1;
                real.height += 1;
                wxGCDC gdc(mem);
                gdc.SetDeviceOrigin(mem.GetDeviceOrigin().x, mem.GetDeviceOrigin().y);
                if (wxGraphicsContext* gc = gdc.GetGraphicsContext())
                {
                    gc->SetPen(*wxTRANSPARENT_PEN);
                    gc->SetBrush(wxBrush(wxColour(255, 255, 255, 66)));
                    gc->DrawRectangle(real.x, real.y, real.width, real.height);
                    gc->SetBrush(wxBrush(wxColour(128, 128, 128, 100), wxBRUSHSTYLE_CROSSDIAG_HATCH));
                    gc->DrawRectangle(real.x, real.y, real.width, real.height);
                }
                child->DrawID(&mem, real, wxColour(128, 128, 128));
            }
            if (settings.m_bShowOutlines)
                child->DrawOutline(&mem);
            if (m_bTabOrderMode && HasTabIndex(child))
                DrawTabIndex(&mem, child->m_strTabIndex, child->m_rect);

            child->m_rect = rect;
            if (line)
            {
                line->m_ptStart = start;
                line->m_ptEnd = end;
            }
        }
        drawing.pop_back();
    }
    s_drawOffset = saved;

    if (m_nOverflow == 2 || m_nOverflow == 3)
    {
        const int b = m_nBorderWidth;
        const int s = scrollWidth;
        wxRect vertical(w - b - s - 1, b, s, h - 2 * b);
        if (m_nOverflow == 2 || m_bHorizontalOverflow)
            vertical.height -= s;
        if ((m_nOverflow == 2 || m_bVerticalOverflow) && s < w)
            DrawScrollBar(&mem, vertical, wxVERTICAL);
        wxRect horizontal(b, h - b - s - 1, w - 2 * b, s);
        if (m_nOverflow == 2 || m_bVerticalOverflow)
            horizontal.width -= s;
        if ((m_nOverflow == 2 || m_bHorizontalOverflow) && s < h)
            DrawScrollBar(&mem, horizontal, wxHORIZONTAL);
    }

    if (m_nBorderRadius == 0 && m_nBorderWidth > 0)
    {
        CBorder border;
        border.SetWidth(GetBorderWidth());
        border.SetColor(GetBorderColor());
        border.SetStyle(namedStyle ? GetBorderStyle() : GetBorderStyleIndex());
        border.SetRadius(GetBorderRadius());
        border.Draw(&mem, whole);
    }

    mem.SelectObject(wxNullBitmap);
    // The fields are laid out at the page's size; zoomed, the picture is
    // scaled smoothly and keeps their letters.
    DrawPagePicture(dc, bitmap, wxRect(0, 0, part.width, part.height), m_rect.GetTopLeft() + part.GetTopLeft());
    return true;
}
