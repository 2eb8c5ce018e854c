// The image map's own fields and record, its copy, the hot-spot outlines on
// the canvas, picking a hot spot with the mouse, its handles and drags, and
// the links and files of its hot spots.
#include "objects/image/WebImageMap.h"
#include <wx/intl.h>
#include "objects/ContextEntry.h"
#include "commands/CommandIds.h"

#include "core/GeometryHelpers.h"
#include "core/LinkHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <vector>

// Keeps a list of clickable areas over a picture, in pixels measured from the image area, which
// GetImageArea works out afresh from the object's rectangle and margins at each use. Loading and
// AddHotSpot pass the numbers through BoundHotSpot. A mouse press stores an index in
// m_nSelectedHotSpot; the handle methods, MoveTo and deletion then reach that hot spot through
// GetSelectedHotSpot. Handle numbers below 9 belong to the base picture and those from 9 up to the
// selected hot spot, so the count, position, cursor and drag methods must agree on this numbering.
wxIMPLEMENT_DYNAMIC_CLASS(CWebImageMap, CWebImage);

namespace
{
// A hot spot's numbers from a damaged project stay within what a page can
// hold, so that the geometry below cannot overflow.
constexpr int kMaxCoordinate = 1000000;

// The range is symmetrical, so negative numbers pass: -5 stays -5, while 2000000 becomes 1000000.
int Bounded(int value)
{
    return std::clamp(value, -kMaxCoordinate, kMaxCoordinate);
}

// Damaged numbers are pulled into range and the hot spot is kept. With each number at most a
// million, a sum such as left plus width stays within two million, far below the limit of an int.
void BoundHotSpot(CHotSpot& spot)
{
    spot.m_nLeft = Bounded(spot.m_nLeft);
    spot.m_nTop = Bounded(spot.m_nTop);
    spot.m_nWidth = Bounded(spot.m_nWidth);
    spot.m_nHeight = Bounded(spot.m_nHeight);
    spot.m_nRadius = Bounded(spot.m_nRadius);
    for (size_t i = 0; i < spot.m_arrPoints.GetCount(); ++i)
    {
        spot.m_arrPoints[i].x = Bounded(spot.m_arrPoints[i].x);
        spot.m_arrPoints[i].y = Bounded(spot.m_arrPoints[i].y);
    }
}

// Without a user interface object the answer is false, and MoveTo then moves the whole object even
// if a hot spot is selected.
bool SelectToolMoves()
{
    CBriselUi* ui = CBriselUi::Get();
    return ui && ui->IsSelectToolMoving();
}
} // namespace

CWebImageMap::CWebImageMap()
{
    CommonConstruct();
}

CWebImageMap::CWebImageMap(const wxRect& rect) : CWebImage(rect)
{
    CommonConstruct();
}

CWebImageMap::~CWebImageMap() = default;

// Both constructors call this after the base constructor has finished, so the flags set here
// replace the base picture's values.
void CWebImageMap::CommonConstruct()
{
    m_colOutline = wxColour(128, 128, 128);
    m_arrHotSpots.DoEmpty();
    m_nSelectedHotSpot = -1;
    // A map's areas would not follow a turned picture.
    m_bRotatable = false;
    m_bHideMarginRows = false;
}

wxString CWebImageMap::GetName()
{
    return wxS("ImageMap");
}

int CWebImageMap::GetImageIndex()
{
    return 21;
}

bool CWebImageMap::HasEvents()
{
    return false;
}

// ---- Archive and copying ---------------------------------------------------------

bool CWebImageMap::Serialize(wxSerialize& ar)
{
    // The order of the calls is the stored layout: the picture's record, the outline colour, then
    // the hot spots. A failed base record ends the method before anything of the map's own is read
    // or written.
    if (!CWebImage::Serialize(ar))
        return false;
    // An index chosen in the previous list would point at an unrelated hot spot in the loaded one.
    if (!ar.IsStoring())
        m_nSelectedHotSpot = -1;
    SerializeColor(ar, m_colOutline);
    // A count the rest of the record cannot hold comes from a damaged file.
    m_arrHotSpots.SerializeRecords(ar, CHotSpot::MinStoredBytes);
    // Storing skips this step, as it has no new numbers to check.
    if (!ar.IsStoring())
    {
        for (size_t i = 0; i < m_arrHotSpots.GetCount(); ++i)
            BoundHotSpot(m_arrHotSpots[i]);
    }
    // The colour and the list are not checked one by one; a failure in either shows up here
    // through the archive's state.
    return ar.IsOk();
}

// The caller gets the clone back in either case. It is added to the document just when both a
// document and a page item are given.
CBriselObject* CWebImageMap::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebImageMap* clone = new CWebImageMap(m_rect);
    CloneBaseMembers(clone);
    // Every setting of the picture: a copied page publishes the same picture.
    CopyImageMembers(*clone);
    clone->m_nImageReserved1 = m_nImageReserved1;
    clone->m_nImageReserved2 = m_nImageReserved2;
    clone->m_colOutline = m_colOutline;
    clone->m_arrHotSpots = m_arrHotSpots;
    if (doc && item)
        doc->Add(item, clone);
    // This comes after Add, so that the identity copied from this object is what the clone ends up
    // with.
    CopyIdentityTo(clone);
    clone->m_nSelectedHotSpot = -1;
    return clone;
}

// ---- Links and files -------------------------------------------------------------

int CWebImageMap::GetURLCount()
{
    return static_cast<int>(m_arrHotSpots.GetCount());
}

wxString CWebImageMap::GetURL(int index)
{
    // An index out of range gives the same empty string as a hot spot that has no link.
    if (index < 0 || index >= GetURLCount())
        return wxString();
    return m_arrHotSpots[index].m_strURL;
}

void CWebImageMap::SetURL(int index, wxString& url)
{
    if (index < 0 || index >= GetURLCount())
        return;
    m_arrHotSpots[index].m_strURL = url;
}

int CWebImageMap::FindFileLink(int k) const
{
    int found = 0;
    for (size_t i = 0; i < m_arrHotSpots.GetCount(); ++i)
    {
        if (m_arrHotSpots[i].m_strURL.Contains(wxS("file://")) && ++found == k)
            return static_cast<int>(i);
    }
    return -1;
}

int CWebImageMap::GetAssetCount()
{
    int count = 1;
    for (size_t i = 0; i < m_arrHotSpots.GetCount(); ++i)
    {
        if (m_arrHotSpots[i].m_strURL.Contains(wxS("file://")))
            ++count;
    }
    return count;
}

wxString CWebImageMap::GetAssetFileName(int index)
{
    // Index 0 and an index with no matching file link both end as -1 and return the picture's file
    // name.
    const int spot = index >= 1 ? FindFileLink(index) : -1;
    if (spot < 0)
        return m_strFileName;
    return GetLinkedFile(m_arrHotSpots[spot].m_strURL);
}

void CWebImageMap::SetAssetFileName(int index, wxString& file)
{
    if (index == 0)
        m_strFileName = file;
    else if (index >= 1)
    {
        const int spot = FindFileLink(index);
        if (spot >= 0)
            UpdateLinkedFile(m_arrHotSpots[spot].m_strURL, file);
    }
    // These two steps run for any index, also when just a hot spot's link was changed.
    FreeMemory();
    m_bAssetsModified = true;
}

// ---- Geometry ----------------------------------------------------------------------

wxRect CWebImageMap::GetImageArea() const
{
    // A rectangle can have a negative size, with its origin on the right or bottom. The sides are
    // swapped on a copy: x = 100 with width -40 becomes x = 60 with width 40.
    wxRect area = m_rect;
    if (area.width < 0)
    {
        area.x += area.width;
        area.width = -area.width;
    }
    if (area.height < 0)
    {
        area.y += area.height;
        area.height = -area.height;
    }
    // Margins are taken off after the swap, so that the left margin falls on the side that is
    // really left.
    DeflateRect(area, m_nMarginLeft, m_nMarginTop, m_nMarginRight, m_nMarginBottom);
    return area;
}

// The last usable coordinate is the size minus 1. In an area 100 wide, a rectangle at left 0 with
// width 99 is inside and one with width 100 is not. An unknown shape and a polygon without points
// count as outside. The sums use 64-bit numbers so that they cannot overflow.
bool CWebImageMap::IsInside(const CHotSpot& spot, const wxSize& area)
{
    const long long aw = area.x;
    const long long ah = area.y;
    switch (spot.m_nShape)
    {
    case CHotSpot::ShapeCircle:
    {
        // For a circle, m_nLeft and m_nTop hold the centre, not a corner.
        const long long l = spot.m_nLeft, t = spot.m_nTop, r = spot.m_nRadius;
        return l - r >= 0 && t - r >= 0 && l + r <= aw - 1 && t + r <= ah - 1;
    }
    case CHotSpot::ShapeRectangle:
    {
        const long long l = spot.m_nLeft, t = spot.m_nTop;
        return l >= 0 && t >= 0 && l + spot.m_nWidth <= aw - 1 && t + spot.m_nHeight <= ah - 1;
    }
    case CHotSpot::ShapePolygon:
        if (spot.m_arrPoints.GetCount() == 0)
            return false;
        for (size_t i = 0; i < spot.m_arrPoints.GetCount(); ++i)
        {
            const wxPoint& p = spot.m_arrPoints[i];
            if (p.x < 0 || p.x > aw - 1 || p.y < 0 || p.y > ah - 1)
                return false;
        }
        return true;
    default: return false;
    }
}

// The pointer leads into the list, so use it before hot spots are added or removed and do not keep
// it.
CHotSpot* CWebImageMap::GetSelectedHotSpot()
{
    if (m_nSelectedHotSpot < 0 || m_nSelectedHotSpot >= static_cast<int>(m_arrHotSpots.GetCount()))
        return nullptr;
    return &m_arrHotSpots[m_nSelectedHotSpot];
}

// Handles run clockwise from the top-left corner, odd numbers on corners and even ones on side
// middles. Right and bottom positions lie 2 pixels inside the far edge: for a rectangle at (10,
// 20) of size 40 by 30, handle 2 is at (30, 20) and handle 5 at (48, 48).
wxPoint CWebImageMap::GetHandleRectangle(const wxRect& rect, int n)
{
    const int x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    switch (n)
    {
    case 1: return wxPoint(x, y);
    case 2: return wxPoint(x + w / 2, y);
    case 3: return wxPoint(x + w - 2, y);
    case 4: return wxPoint(x + w - 2, y + h / 2);
    case 5: return wxPoint(x + w - 2, y + h - 2);
    case 6: return wxPoint(x + w / 2, y + h - 2);
    case 7: return wxPoint(x, y + h - 2);
    case 8: return wxPoint(x, y + h / 2);
    default: return wxPoint(0, 0);
    }
}

// ---- Drawing -------------------------------------------------------------------------

void CWebImageMap::Draw(wxDC* dc)
{
    // The picture is painted first, so that the outlines lie on top of it.
    CWebImage::Draw(dc);
    if (!dc)
        return;
    const wxRect area = GetImageArea();
    dc->SetPen(wxPen(m_colOutline.IsOk() ? m_colOutline : wxColour(128, 128, 128), 1, wxPENSTYLE_SOLID));
    // Without the transparent brush the shapes would be filled and cover the picture.
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    for (size_t i = 0; i < m_arrHotSpots.GetCount(); ++i)
    {
        const CHotSpot& spot = m_arrHotSpots[i];
        // A hot spot that sticks out of the area is left out whole, not clipped. The test also
        // guarantees that a polygon reaching the drawing code has at least one point.
        if (!IsInside(spot, area.GetSize()))
            continue;
        switch (spot.m_nShape)
        {
        case CHotSpot::ShapeRectangle:
            dc->DrawRectangle(area.x + spot.m_nLeft, area.y + spot.m_nTop, spot.m_nWidth, spot.m_nHeight);
            break;
        case CHotSpot::ShapeCircle:
            // The ellipse call wants a corner and a size, so the centre is moved back by the
            // radius and the diameter is passed twice.
            dc->DrawEllipse(area.x + spot.m_nLeft - spot.m_nRadius, area.y + spot.m_nTop - spot.m_nRadius,
                            2 * spot.m_nRadius, 2 * spot.m_nRadius);
            break;
        case CHotSpot::ShapePolygon:
        {
            std::vector<wxPoint> points;
            for (size_t k = 0; k < spot.m_arrPoints.GetCount(); ++k)
                points.push_back(spot.m_arrPoints[k] + area.GetTopLeft());
            dc->DrawPolygon(static_cast<int>(points.size()), points.data(), 0, 0, wxODDEVEN_RULE);
            break;
        }
        default: break;
        }
    }
}

// ---- Selecting a hot spot ---------------------------------------------------------------

void CWebImageMap::OnLButtonDown(CBriselView* view, wxMouseEvent& /*event*/, const wxPoint& point)
{
    // Cleared before the search, so a press beside the hot spots deselects.
    m_nSelectedHotSpot = -1;
    const wxRect area = GetImageArea();
    wxPoint p = point;
    // Hot spots are compared in document coordinates. Without a view or user interface the point
    // is taken to be in them already.
    if (view)
    {
        if (CBriselUi* ui = CBriselUi::Get())
            p = ui->ClientToDoc(view, point);
    }
    const long long px = p.x, py = p.y, ax = area.x, ay = area.y;
    for (size_t i = 0; i < m_arrHotSpots.GetCount(); ++i)
    {
        const CHotSpot& spot = m_arrHotSpots[i];
        bool hit = false;
        switch (spot.m_nShape)
        {
        case CHotSpot::ShapeRectangle:
            // The left and top edges belong to the hot spot, the right and bottom ones do not.
            // With the area at x = 100, left 10 and width 20 accept 110 to 129.
            hit = ax + spot.m_nLeft <= px && px < ax + spot.m_nLeft + spot.m_nWidth && ay + spot.m_nTop <= py &&
                  py < ay + spot.m_nTop + spot.m_nHeight;
            break;
        case CHotSpot::ShapeCircle:
            // The circle is picked by its bounding square.
            hit = ax + spot.m_nLeft - spot.m_nRadius <= px && px < ax + spot.m_nLeft + spot.m_nRadius &&
                  ay + spot.m_nTop - spot.m_nRadius <= py && py < ay + spot.m_nTop + spot.m_nRadius;
            break;
        case CHotSpot::ShapePolygon:
            if (spot.m_arrPoints.GetCount() > 0)
            {
                std::vector<wxPoint> points;
                for (size_t k = 0; k < spot.m_arrPoints.GetCount(); ++k)
                    points.push_back(spot.m_arrPoints[k] + area.GetTopLeft());
                hit = PointInPolygon(points.data(), static_cast<int>(points.size()), p, m_rect);
            }
            break;
        default: break;
        }
        if (hit)
        {
            // The search stops at the first hit, so where hot spots overlap the earlier one in the
            // list is selected.
            m_nSelectedHotSpot = static_cast<int>(i);
            break;
        }
    }
    // Repaints after a miss as well, since the old selection's handles have to disappear.
    Invalidate();
}

// ---- Handles ----------------------------------------------------------------------------

int CWebImageMap::GetHandleCount()
{
    // Extends the picture's own count: a selected polygon of five points adds five handles,
    // numbered from 9 to 13.
    const int count = CWebImage::GetHandleCount();
    const CHotSpot* spot = GetSelectedHotSpot();
    if (!spot)
        return count;
    switch (spot->m_nShape)
    {
    case CHotSpot::ShapePolygon: return count + static_cast<int>(spot->m_arrPoints.GetCount());
    case CHotSpot::ShapeRectangle: return count + 8;
    case CHotSpot::ShapeCircle: return count + 4;
    default: return count;
    }
}

namespace
{
// Circle handles 9 to 12 are the corners 1, 5, 3 and 7 of its square.
int CircleCorner(int n)
{
    // The 0 for a number outside 9 to 12 is no valid corner; GetHandleRectangle answers it with
    // (0, 0).
    static const int corners[4] = {1, 5, 3, 7};
    return n >= 9 && n <= 12 ? corners[n - 9] : 0;
}
} // namespace

wxPoint CWebImageMap::GetHandle(int handle)
{
    if (handle < 9)
        return CWebImage::GetHandle(handle);
    const CHotSpot* spot = GetSelectedHotSpot();
    if (!spot)
        return wxPoint(0, 0);
    const wxRect area = GetImageArea();
    switch (spot->m_nShape)
    {
    case CHotSpot::ShapePolygon:
        // Handle 9 is the first point, so handle - 8 is its place counted from 1 and handle - 9
        // its array index.
        if (static_cast<int>(spot->m_arrPoints.GetCount()) >= handle - 8)
            return spot->m_arrPoints[handle - 9] + area.GetTopLeft();
        return wxPoint(0, 0);
    case CHotSpot::ShapeRectangle:
        // A hot spot that Draw leaves out has no handle positions either, and (0, 0) stands for
        // none.
        if (!IsInside(*spot, area.GetSize()))
            return wxPoint(0, 0);
        return GetHandleRectangle(
            wxRect(area.x + spot->m_nLeft, area.y + spot->m_nTop, spot->m_nWidth, spot->m_nHeight), handle - 8);
    case CHotSpot::ShapeCircle:
        if (!IsInside(*spot, area.GetSize()) || handle > 12)
            return wxPoint(0, 0);
        return GetHandleRectangle(wxRect(area.x + spot->m_nLeft - spot->m_nRadius,
                                         area.y + spot->m_nTop - spot->m_nRadius, 2 * spot->m_nRadius,
                                         2 * spot->m_nRadius),
                                  CircleCorner(handle));
    default: return wxPoint(0, 0);
    }
}

wxCursor CWebImageMap::GetHandleCursor(int handle)
{
    if (handle < 9)
        return CWebImage::GetHandleCursor(handle);
    const CHotSpot* spot = GetSelectedHotSpot();
    if (!spot)
        return CWebImage::GetHandleCursor(handle - 8);
    switch (spot->m_nShape)
    {
    case CHotSpot::ShapePolygon: return wxCursor(wxCURSOR_CROSS);
    // The lower limit of 1 keeps the 0 that CircleCorner may return from reaching the base class.
    case CHotSpot::ShapeCircle: return CWebImage::GetHandleCursor(std::max(1, CircleCorner(handle)));
    default: return CWebImage::GetHandleCursor(handle - 8);
    }
}

void CWebImageMap::MoveHandleTo(int handle, wxPoint point, CBriselView* view)
{
    if (handle < 9)
    {
        CWebImage::MoveHandleTo(handle, point, view);
        return;
    }
    const wxRect area = GetImageArea();
    // A size of at least 1 keeps the upper limit of the clamps below from falling under the lower
    // one, which std::clamp does not allow.
    const int ax = area.x, ay = area.y, aw = std::max(area.width, 1), ah = std::max(area.height, 1);
    if (CHotSpot* spot = GetSelectedHotSpot())
    {
        switch (spot->m_nShape)
        {
        case CHotSpot::ShapeRectangle:
        {
            // The pointer is held inside the area, then made relative to it. With the area at x =
            // 50 and 100 wide, a pointer at 170 is held at 149 and gives 99.
            const int rx = std::clamp(point.x, ax, ax + aw - 1) - ax;
            const int ry = std::clamp(point.y, ay, ay + ah - 1) - ay;
            // The old values are saved because the cases overwrite fields while the sums still
            // need the earlier ones.
            const int L = spot->m_nLeft, T = spot->m_nTop, W = spot->m_nWidth, H = spot->m_nHeight;
            switch (handle - 8)
            {
            // Moving a left or top edge changes the size by the opposite amount, so the far edge
            // stays put: left 20, width 30 dragged to 10 gives width 40, and the right edge
            // remains at 50.
            case 1:
                spot->m_nLeft = rx;
                spot->m_nTop = ry;
                spot->m_nWidth = W + (L - rx);
                spot->m_nHeight = H + (T - ry);
                break;
            case 2:
                spot->m_nTop = ry;
                spot->m_nHeight = H + (T - ry);
                break;
            case 3:
                // For a right or bottom edge the origin stays and the size is the distance from it
                // to the pointer.
                spot->m_nWidth = rx - L;
                spot->m_nTop = ry;
                spot->m_nHeight = H + (T - ry);
                break;
            case 4: spot->m_nWidth = rx - L; break;
            case 5:
                spot->m_nWidth = rx - L;
                spot->m_nHeight = ry - T;
                break;
            case 6: spot->m_nHeight = ry - T; break;
            case 7:
                spot->m_nLeft = rx;
                spot->m_nWidth = W + (L - rx);
                spot->m_nHeight = ry - T;
                break;
            case 8:
                spot->m_nLeft = rx;
                spot->m_nWidth = W + (L - rx);
                break;
            default: break;
            }
            // Dragging an edge past the opposite one would give a negative size; it stops at zero
            // instead.
            spot->m_nWidth = std::max(spot->m_nWidth, 0);
            spot->m_nHeight = std::max(spot->m_nHeight, 0);
            break;
        }
        case CHotSpot::ShapePolygon:
        {
            const int index = handle - 9;
            if (index >= static_cast<int>(spot->m_arrPoints.GetCount()))
                break;
            wxPoint& p = spot->m_arrPoints[index];
            // A release where the point already is changes nothing at all.
            if (point.x == ax + p.x && point.y == ay + p.y)
                return;
            p.x = std::min(std::max(point.x, ax), ax + aw - 1) - ax;
            p.y = std::min(std::max(point.y, ay), ay + ah - 1) - ay;
            break;
        }
        case CHotSpot::ShapeCircle:
        {
            const int n = handle;
            if (n > 12)
                break;
            const int cx = spot->m_nLeft, cy = spot->m_nTop, r = spot->m_nRadius;
            // The edges of the circle's square, relative to the area. The pointer is not, which is
            // why ax and ay are added below.
            const int X1 = cx - r, X2 = cx + r, Y1 = cy - r, Y2 = cy + r;
            // The dragged corner: 9 top-left, 10 bottom-right, 11 top-right, 12 bottom-left.
            const bool left = n == 9 || n == 12;
            const bool top = n == 9 || n == 11;
            // Both distances are positive when the pointer moves outwards, whichever corner is
            // dragged.
            const double dx = left ? (ax + X1) - point.x : point.x - (ax + X2);
            const double dy = top ? (ay + Y1) - point.y : point.y - (ay + Y2);
            // The mean of both distances changes the radius. For centre (50, 50), radius 20, area
            // at (0, 0) and handle 10 dragged to (80, 76), the distances are 10 and 6, so the
            // radius becomes 28. The corner (30, 30) stays fixed and the centre moves to (58, 58).
            double radius = r + std::trunc((dx + dy) * 0.5);
            // The fixed corner is the opposite one; the square stays in the area.
            const bool fixedRight = left;
            const bool fixedBottom = top;
            // Each limit halves the room between the fixed edge and the area's border and takes
            // off half a pixel. With X2 = 70 a radius of 40 is cut to 34.5, then truncated to 34,
            // which leaves the left edge at 2.
            if (fixedRight && X2 < 2 * radius)
                radius = std::min(radius, X2 * 0.5 - 0.5);
            if (!fixedRight && X1 + 2 * radius > area.width - 1)
                radius = std::min(radius, (area.width - X1) * 0.5 - 0.5);
            if (fixedBottom && Y2 < 2 * radius)
                radius = std::min(radius, Y2 * 0.5 - 0.5);
            if (!fixedBottom && Y1 + 2 * radius > area.height - 1)
                radius = std::min(radius, (area.height - Y1) * 0.5 - 0.5);
            // A drag inwards beyond the fixed corner ends with radius 0, not a negative one.
            const int final = std::max(0, static_cast<int>(std::trunc(radius)));
            spot->m_nRadius = final;
            // The centre is worked out from the fixed edge and the final radius, after rounding,
            // so the opposite corner does not creep during a drag.
            spot->m_nLeft = fixedRight ? X2 - final : X1 + final;
            spot->m_nTop = fixedBottom ? Y2 - final : Y1 + final;
            break;
        }
        default: break;
        }
    }
    if (m_pDoc)
        m_pDoc->m_bGeometryChanged = true;
    Invalidate();
}

// ---- Moving ---------------------------------------------------------------------------------

void CWebImageMap::MoveTo(const wxRect& rect, CBriselView* view)
{
    // In this branch just the offset between rect and the object's position is used. The object's
    // rectangle stays unchanged, and the offset is applied to the selected hot spot.
    if (m_nSelectedHotSpot != -1 && SelectToolMoves())
    {
        const int dx = rect.x - m_rect.x;
        const int dy = rect.y - m_rect.y;
        const wxRect area = GetImageArea();
        const long long aw = area.width, ah = area.height;
        if (CHotSpot* spot = GetSelectedHotSpot())
        {
            switch (spot->m_nShape)
            {
            case CHotSpot::ShapeRectangle:
            {
                const long long l = static_cast<long long>(spot->m_nLeft) + dx;
                const long long t = static_cast<long long>(spot->m_nTop) + dy;
                // Each axis is tested alone, so a hot spot can still slide along a border. A step
                // that would cross the border is dropped, not shortened: left 5 with an offset of
                // -8 stays 5.
                if (l >= 0 && l + spot->m_nWidth <= aw - 1)
                    spot->m_nLeft = static_cast<int>(l);
                if (t >= 0 && t + spot->m_nHeight <= ah - 1)
                    spot->m_nTop = static_cast<int>(t);
                break;
            }
            case CHotSpot::ShapeCircle:
            {
                const long long x = static_cast<long long>(spot->m_nLeft) + dx;
                const long long y = static_cast<long long>(spot->m_nTop) + dy;
                // These limits are strict, one pixel tighter than in IsInside: with radius 10 the
                // centre can be moved to 11 but not to 10.
                if (x - spot->m_nRadius > 0 && x + spot->m_nRadius < aw - 1)
                    spot->m_nLeft = static_cast<int>(x);
                if (y - spot->m_nRadius > 0 && y + spot->m_nRadius < ah - 1)
                    spot->m_nTop = static_cast<int>(y);
                break;
            }
            case CHotSpot::ShapePolygon:
            {
                // The first loop tests the points and cancels an axis as soon as one would leave
                // the area; the second loop then moves them together. Doing both in one loop would
                // shift the earlier points before a later one stops the move, and so bend the
                // polygon.
                int mx = dx, my = dy;
                for (size_t i = 0; i < spot->m_arrPoints.GetCount(); ++i)
                {
                    const long long x = static_cast<long long>(spot->m_arrPoints[i].x) + mx;
                    const long long y = static_cast<long long>(spot->m_arrPoints[i].y) + my;
                    if (x < 0 || x > aw - 1)
                        mx = 0;
                    if (y < 0 || y > ah - 1)
                        my = 0;
                }
                for (size_t i = 0; i < spot->m_arrPoints.GetCount(); ++i)
                {
                    spot->m_arrPoints[i].x += mx;
                    spot->m_arrPoints[i].y += my;
                }
                break;
            }
            default: break;
            }
        }
        if (m_pDoc)
            m_pDoc->m_bGeometryChanged = true;
        Invalidate();
        return;
    }
    // The normalised copy serves the position test alone; the base class receives the rectangle as
    // given. With x = 30 and width -40 the real left edge is -10, so the move is ignored.
    wxRect r = rect;
    if (r.width < 0)
    {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0)
    {
        r.y += r.height;
        r.height = -r.height;
    }
    // An image map never moves to a negative position.
    if (r.x >= 0 && r.y >= 0)
        CWebImage::MoveTo(rect, view);
}

// ---- Adding and deleting -------------------------------------------------------------------

void CWebImageMap::AddHotSpot(CHotSpot& spot)
{
    // The numbers are bounded on a copy, not on the caller's hot spot. Adding at the end keeps the
    // selected index valid and puts the new hot spot last in hit testing.
    CHotSpot copy = spot;
    BoundHotSpot(copy);
    m_arrHotSpots.Add(copy);
    Invalidate();
}

void CWebImageMap::DeleteSelectedHotSpot()
{
    if (GetSelectedHotSpot())
    {
        m_arrHotSpots.RemoveAt(static_cast<size_t>(m_nSelectedHotSpot));
        Invalidate();
    }
    // The index must be cleared after a removal, because the next hot spot moves into the freed
    // place and would appear selected.
    m_nSelectedHotSpot = -1;
}

void CWebImageMap::GetContextEntries(std::vector<CContextEntry>& entries, bool /*editing*/)
{
    // Entries are added behind those already in the list. wxTRANSLATE marks a text for the
    // translation catalogue but does not translate it here.
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_ADD_CIRCLE, wxTRANSLATE("Add Circle Hotspot..."), false});
    entries.push_back({CContextEntry::Command, ID_ADD_RECTANGLE, wxTRANSLATE("Add Rectangle Hotspot..."), false});
    entries.push_back({CContextEntry::Command, ID_ADD_POLYGON, wxTRANSLATE("Add Polygon Hotspot..."), false});
    entries.push_back({CContextEntry::Command, ID_EDIT_HOTSPOT, wxTRANSLATE("Edit Hotspot..."), false});
    entries.push_back({CContextEntry::Command, ID_DELETE_HOTSPOT, wxTRANSLATE("Delete Hotspot"), false});
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_RESTORE_ORIGINAL_SIZE, wxTRANSLATE("Restore Original Size"), false});
}
