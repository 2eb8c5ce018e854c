// Geometry of page objects: handles, the selection tracker, hit tests, moving
// and resizing with rotation, the walks up the container chain; and the
// drawing aids and editing hooks of the canvas (outline, ID label, object
// HTML, colour behind the object).
#include "objects/BriselObject.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/ClipScope.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/HtmlPreview.h"
#include "model/PageChange.h"
#include "objects/drawing/DrawLine.h"
#include "objects/drawing/DrawPolygon.h"
#include "objects/PagePicture.h"
#include "objects/SquareHandles.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/cursor.h>
#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/pen.h>
#include <wx/settings.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The top-left corner of the square of 7 pixels drawn around a handle's
// point. Only for the handles whose square reaches into the part of the page
// the context shows (HandleSquareIn), which lie within a few pixels of it.
wxPoint HandleSquareCorner(const wxPoint& point)
{
    return wxPoint(point.x - 3, point.y - 3);
}

// Whether the square of 7 pixels around a handle's point reaches into area.
// The handles of a damaged box may lie at the ends of the range, where the
// context could not even scale them to its pixels: only the handles this
// lets through are drawn.
bool HandleSquareIn(const wxPoint& point, const wxRect& area)
{
    return point.x + 3LL >= area.x && point.x - 3LL < static_cast<long long>(area.x) + area.width &&
           point.y + 3LL >= area.y && point.y - 3LL < static_cast<long long>(area.y) + area.height;
}

// The rectangle spanned by two corner points, both inclusive.
wxRect SpanRect(long long x1, long long y1, long long x2, long long y2)
{
    return wxRect(ClampToInt(std::min(x1, x2)), ClampToInt(std::min(y1, y2)),
                  ClampToInt(std::llabs(x2 - x1) + 1), ClampToInt(std::llabs(y2 - y1) + 1));
}

wxRect Normalized(const wxRect& rect)
{
    wxRect result = rect;
    NormalizeRect(result);
    return result;
}

// The point turning handles rotate about: the centre of the normalised rectangle.
wxPoint HandleCentre(const wxRect& rect)
{
    const wxRect r = Normalized(rect);
    return wxPoint(ClampToInt(r.x + static_cast<long long>(r.width) / 2),
                   ClampToInt(r.y + static_cast<long long>(r.height) / 2));
}

// The four inclusive corners of the stored rectangle, turned by angle about
// its centre, clockwise from the top-left corner.
void RotatedCorners(const wxRect& rect, int angle, wxPoint corners[4])
{
    const long long x = rect.x;
    const long long y = rect.y;
    const long long right = x + rect.width - 1;
    const long long bottom = y + rect.height - 1;
    corners[0] = wxPoint(ClampToInt(x), ClampToInt(y));
    corners[1] = wxPoint(ClampToInt(right), ClampToInt(y));
    corners[2] = wxPoint(ClampToInt(right), ClampToInt(bottom));
    corners[3] = wxPoint(ClampToInt(x), ClampToInt(bottom));
    const wxPoint centre(ClampToInt(x + rect.width / 2), ClampToInt(y + rect.height / 2));
    RotatePoints(corners, 4, centre, angle);
}

wxRect BoundingRect(const wxPoint* points, int count)
{
    long long left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (int i = 1; i < count; ++i)
    {
        left = std::min<long long>(left, points[i].x);
        right = std::max<long long>(right, points[i].x);
        top = std::min<long long>(top, points[i].y);
        bottom = std::max<long long>(bottom, points[i].y);
    }
    return SpanRect(left, top, right, bottom);
}

// Whether two rectangles share at least one pixel.
bool Overlap(const wxRect& a, const wxRect& b)
{
    const long long left = std::max<long long>(a.x, b.x);
    const long long top = std::max<long long>(a.y, b.y);
    const long long right = std::min<long long>(static_cast<long long>(a.x) + a.width,
                                                static_cast<long long>(b.x) + b.width);
    const long long bottom = std::min<long long>(static_cast<long long>(a.y) + a.height,
                                                 static_cast<long long>(b.y) + b.height);
    return right - left > 0 && bottom - top > 0;
}

// Whether the convex quadrilateral and the rectangle (inclusive corners) touch
// or overlap: no edge direction of either separates them.
bool QuadTouchesRect(const wxPoint quad[4], const wxRect& rect)
{
    const double rx1 = rect.x;
    const double ry1 = rect.y;
    const double rx2 = static_cast<double>(rect.x) + rect.width - 1;
    const double ry2 = static_cast<double>(rect.y) + rect.height - 1;
    const double box[4][2] = {{rx1, ry1}, {rx2, ry1}, {rx2, ry2}, {rx1, ry2}};

    auto separated = [&](double nx, double ny) {
        double quadMin = 0, quadMax = 0, boxMin = 0, boxMax = 0;
        for (int i = 0; i < 4; ++i)
        {
            const double q = nx * quad[i].x + ny * quad[i].y;
            const double b = nx * box[i][0] + ny * box[i][1];
            quadMin = i == 0 ? q : std::min(quadMin, q);
            quadMax = i == 0 ? q : std::max(quadMax, q);
            boxMin = i == 0 ? b : std::min(boxMin, b);
            boxMax = i == 0 ? b : std::max(boxMax, b);
        }
        return quadMax < boxMin || boxMax < quadMin;
    };

    if (separated(1, 0) || separated(0, 1))
        return false;
    for (int i = 0; i < 4; ++i)
    {
        const wxPoint& a = quad[i];
        const wxPoint& b = quad[(i + 1) % 4];
        const double dx = static_cast<double>(b.x) - a.x;
        const double dy = static_cast<double>(b.y) - a.y;
        if ((dx != 0 || dy != 0) && separated(-dy, dx))
            return false;
    }
    return true;
}

// How many objects a container chain on the object's page can pass without
// going round in a circle: a damaged or pasted page may name an object as its
// own container, or two objects as each other's.
size_t ChainLimit(const CBriselObject* object)
{
    return object->m_pPageItem ? object->m_pPageItem->m_Page.m_arrObjects.size() + 1 : 1;
}

// The object's container on its page, or null.
CBriselObject* FindContainer(const CBriselObject* object, int containerId)
{
    if (containerId == -1 || !object->m_pDoc || !object->m_pPageItem)
        return nullptr;
    return object->m_pDoc->GetObjectFromID(object->m_pPageItem, containerId);
}

// Depth of the walk for the colour behind an object, which goes through the
// containers' own fill colours (and so cannot keep a visited list of its own).
thread_local size_t t_backgroundDepth = 0;

class CWalkDepth
{
public:
    explicit CWalkDepth(size_t& depth) : m_depth(depth) { ++m_depth; }
    ~CWalkDepth() { --m_depth; }
    CWalkDepth(const CWalkDepth&) = delete;
    CWalkDepth& operator=(const CWalkDepth&) = delete;
    bool Within(size_t limit) const { return m_depth <= limit; }

private:
    size_t& m_depth;
};

// A publish sub-folder from the file-type settings is only ever a folder
// below the publish folder.
bool IsSubFolderBelow(const wxString& folder)
{
    if (folder.empty())
        return true;
    if (folder[0] == '/' || folder[0] == '\\' || (folder.length() > 1 && folder[1] == ':'))
        return false;
    // No component, between "/" or "\\", may be "..".
    const std::wstring& text = folder.ToStdWstring();
    for (size_t start = 0; start < text.size();)
    {
        size_t end = text.find_first_of(L"/\\", start);
        if (end == std::wstring::npos)
            end = text.size();
        if (end - start == 2 && text[start] == '.' && text[start + 1] == '.')
            return false;
        start = end + 1;
    }
    return true;
}
} // namespace

int CBriselObject::GetHandleCount()
{
    return 8;
}

wxPoint CBriselObject::GetHandle(int handle)
{
    const wxRect r = Normalized(m_rect);
    const int middle = ClampToInt(m_rect.x + static_cast<long long>(m_rect.width) / 2);
    const int centre = ClampToInt(m_rect.y + static_cast<long long>(m_rect.height) / 2);
    long long left = r.x;
    long long top = r.y;
    long long right = static_cast<long long>(r.x) + r.width - 2;
    long long bottom = static_cast<long long>(r.y) + r.height - 2;
    if (m_bEditing)
    {
        // In-place editing covers the object itself: the handles move outside it.
        left = static_cast<long long>(r.x) - 6;
        top = static_cast<long long>(r.y) - 6;
        right = static_cast<long long>(r.x) + r.width + 5;
        bottom = static_cast<long long>(r.y) + r.height + 5;
    }
    switch (handle)
    {
    case 1:
        return wxPoint(ClampToInt(left), ClampToInt(top));
    case 2:
        return wxPoint(middle, ClampToInt(top));
    case 3:
        return wxPoint(ClampToInt(right), ClampToInt(top));
    case 4:
        return wxPoint(ClampToInt(right), centre);
    case 5:
        return wxPoint(ClampToInt(right), ClampToInt(bottom));
    case 6:
        return wxPoint(middle, ClampToInt(bottom));
    case 7:
        return wxPoint(ClampToInt(left), ClampToInt(bottom));
    case 8:
        return wxPoint(ClampToInt(left), centre);
    default:
        return wxPoint(0, 0);
    }
}

wxRect CBriselObject::GetHandleRect(int handle, CBriselView* /*view*/)
{
    wxPoint point = GetHandle(handle);
    if (m_nAngle != 0)
        Rotate(point, HandleCentre(m_rect), m_nAngle);
    return wxRect(ClampToInt(static_cast<long long>(point.x) - 3), ClampToInt(static_cast<long long>(point.y) - 3),
                  6, 6);
}

wxStockCursor CBriselObject::GetHandleCursorId(int handle, int angle)
{
    if (handle < 1 || handle > 8)
        return wxCURSOR_NONE;
    // The handle that now sits where this one sits on an unturned object.
    // Angles count from -179 to 180 here, so that 300 degrees turns like -60.
    long long a = angle % 360;
    if (a > 180)
        a -= 360;
    else if (a <= -180)
        a += 360;
    const long long magnitude = std::llabs(a);
    int shift = 0;
    if (magnitude >= 165)
        shift = 4;
    else if (magnitude >= 120)
        shift = 3;
    else if (magnitude >= 75)
        shift = 2;
    else if (magnitude >= 30)
        shift = 1;
    if (a < 0 && shift != 4)
        shift = -shift;
    const int turned = ((handle - 1 + shift) % 8 + 8) % 8 + 1;
    switch (turned)
    {
    case 1:
    case 5:
        return wxCURSOR_SIZENWSE;
    case 2:
    case 6:
        return wxCURSOR_SIZENS;
    case 3:
    case 7:
        return wxCURSOR_SIZENESW;
    default:
        return wxCURSOR_SIZEWE;
    }
}

wxCursor CBriselObject::GetHandleCursor(int handle)
{
    const wxStockCursor id = GetHandleCursorId(handle, m_nAngle);
    if (id == wxCURSOR_NONE)
        return wxNullCursor;
    return wxCursor(id);
}

void CBriselObject::Draw(wxDC* /*dc*/)
{
}

void CBriselObject::DrawTracker(wxDC* dc, TrackerState state)
{
    if (!dc || (state != TrackerSelected && state != TrackerActive))
        return;
    CBriselUi* ui = CBriselUi::Get();
    const bool rotateMode = ui && ui->IsRotateToolActive() && m_bRotatable;

    // Lines and polygons have handles at their points, never too many to show.
    const bool ownHandles = IsKindOf(wxCLASSINFO(CDrawLine)) || IsKindOf(wxCLASSINFO(CDrawPolygon));
    const wxRect r = Normalized(m_rect);
    const wxPoint centre = HandleCentre(m_rect);
    const int count = GetHandleCount();
    // The squares need no pen or brush of dc's.
    const auto setPenAndBrush = [dc, rotateMode] {
        dc->SetPen(wxPen(wxColour(100, 100, 100), 1, wxPENSTYLE_SOLID));
        dc->SetBrush(wxBrush(rotateMode ? wxColour(0, 255, 0) : wxColour(255, 255, 255), wxBRUSHSTYLE_SOLID));
    };
    if (rotateMode)
        setPenAndBrush();
    // The part of the page dc shows (all of it when nothing clips), to the
    // page pixel: a strip of the canvas thinner than one is repainted too.
    wxRect shown;
    if (!PaintReach(*dc, shown))
        dc->GetClippingBox(shown);
    std::vector<wxPoint> points;
    points.reserve(static_cast<size_t>(std::max(0, count)));
    for (int i = 1; i <= count; ++i)
    {
        if (!ownHandles)
        {
            // On a narrow object the middle handles would cover the corner handles.
            if ((i == 2 || i == 6) && r.width <= 18)
                continue;
            if ((i == 4 || i == 8) && r.height <= 18)
                continue;
        }
        wxPoint point = GetHandle(i);
        if (m_nAngle != 0)
            Rotate(point, centre, m_nAngle);
        if (!HandleSquareIn(point, shown))
            continue;
        if (rotateMode)
        {
            // Only corners turn the object.
            if (i % 2 == 1)
                dc->DrawEllipse(HandleSquareCorner(point), wxSize(7, 7));
            continue;
        }
        points.push_back(point);
    }
    if (rotateMode || DrawSquareHandles(*dc, points, wxColour(100, 100, 100), *wxWHITE))
        return;
    setPenAndBrush();
    for (const wxPoint& point : points)
        dc->DrawRectangle(HandleSquareCorner(point), wxSize(7, 7));
}

int CBriselObject::HitTest(const wxPoint& point, CBriselView* view, bool handles)
{
    if (!IsVisible() || !IsParentVisible() || m_bEditing)
        return 0;

    if (handles)
    {
        const int count = GetHandleCount();
        for (int i = 1; i <= count; ++i)
        {
            const wxRect r = GetHandleRect(i, view);
            // The last row and column of the six pixels belong to the body.
            if (point.x >= r.x && point.x < static_cast<long long>(r.x) + 5 && point.y >= r.y &&
                point.y < static_cast<long long>(r.y) + 5)
                return i;
        }
        return 0;
    }

    if (m_nAngle == 0)
    {
        const wxRect r = Normalized(m_rect);
        const bool inside = point.x >= r.x && point.x < static_cast<long long>(r.x) + r.width - 1 &&
                            point.y >= r.y && point.y < static_cast<long long>(r.y) + r.height - 1;
        return inside ? 1 : 0;
    }

    wxPoint corners[4];
    RotatedCorners(m_rect, m_nAngle, corners);
    // The turned object reaches beyond its stored rectangle: the bounds of the
    // test are those of the turned corners, so every drawn part can be hit.
    return PointInPolygon(corners, 4, point, BoundingRect(corners, 4)) ? 1 : 0;
}

int CBriselObject::HandleUnderPointer(const wxPoint& point, CBriselView* view)
{
    if (const int handle = HitTest(point, view, true))
        return handle;
    if (!IsVisible() || !IsParentVisible() || m_bEditing)
        return 0;
    // The squares DrawTracker draws: seven pixels from three before the
    // handle's point, the middle ones left out on a narrow object.
    const bool ownHandles = IsKindOf(wxCLASSINFO(CDrawLine)) || IsKindOf(wxCLASSINFO(CDrawPolygon));
    const wxRect r = Normalized(m_rect);
    const int count = GetHandleCount();
    for (int i = 1; i <= count; ++i)
    {
        if (!ownHandles && (((i == 2 || i == 6) && r.width <= 18) || ((i == 4 || i == 8) && r.height <= 18)))
            continue;
        const wxRect square = GetHandleRect(i, view);
        if (point.x >= square.x && point.x <= static_cast<long long>(square.x) + 6 && point.y >= square.y &&
            point.y <= static_cast<long long>(square.y) + 6)
            return i;
    }
    return 0;
}

bool CBriselObject::IsVisible()
{
    // The page's object count bounds the walk: a chain that is longer goes round in a circle.
    const size_t limit = ChainLimit(this);
    int containerId = m_nContainerID;
    for (size_t steps = 0; containerId != -1 && steps < limit; ++steps)
    {
        CBriselObject* container = FindContainer(this, containerId);
        if (!container)
            break;
        if (!container->m_bVisible)
            return false;
        containerId = container->m_nContainerID;
    }
    return m_bVisible;
}

bool CBriselObject::InRect(const wxRect& rect)
{
    if (!IsVisible() || !IsParentVisible())
        return false;
    wxRect r = Normalized(GetPosition());
    // A hair-line object still has a pixel to catch on either side.
    if (r.width == 1)
        r.width = 2;
    if (r.height == 1)
        r.height = 2;
    return Overlap(r, Normalized(rect));
}

bool CBriselObject::Intersects(const wxRect& rect)
{
    if (!IsVisible() || !IsParentVisible())
        return false;
    if (m_nAngle == 0)
        return Overlap(Normalized(m_rect), Normalized(rect));
    wxPoint corners[4];
    RotatedCorners(m_rect, m_nAngle, corners);
    return QuadTouchesRect(corners, Normalized(rect));
}

int CBriselObject::FittedWidth(const wxRect& asked, long long needed) const
{
    long long width = std::max<long long>(asked.width, needed);
    const CBriselPage* page = m_pPageItem ? &m_pPageItem->m_Page : nullptr;
    if (page && page->m_nCurrentBreakpoint >= 0 && page->m_sizePage.x > 0)
    {
        const long long room = static_cast<long long>(page->m_sizePage.x) - std::max(asked.x, 0);
        width = std::max<long long>(asked.width, std::min(width, room));
    }
    return static_cast<int>(std::clamp<long long>(width, 0, INT_MAX));
}

void CBriselObject::MoveTo(const wxRect& rect, CBriselView* view)
{
    if (!view)
        return;
    const long long right = static_cast<long long>(rect.x) + rect.width - 1;
    const long long bottom = static_cast<long long>(rect.y) + rect.height - 1;
    // An unturned object stays on the page; a turned one may reach beyond its edges.
    if (m_nAngle == 0 && (rect.x < 0 || rect.y < 0 || right < 0 || bottom < 0))
        return;
    if (right <= rect.x || bottom <= rect.y)
        return;
    if (rect == m_rect)
        return;

    CBriselUi* ui = CBriselUi::Get();
    if (ui)
        ui->InvalObj(view, this);
    m_rect = rect;
    if (ui)
    {
        ui->InvalObj(view, this);
        ui->CheckObjectOverlaps(view);
    }
    CPageChange::MarkPage(m_pDoc, m_pPageItem, CPageChange::Geometry);
}

void CBriselObject::MoveByOffset(int dx, int dy, CBriselView* /*view*/)
{
    m_rect.x = static_cast<int>(std::clamp<long long>(static_cast<long long>(m_rect.x) + dx, INT_MIN, INT_MAX));
    m_rect.y = static_cast<int>(std::clamp<long long>(static_cast<long long>(m_rect.y) + dy, INT_MIN, INT_MAX));
}

int CBriselObject::PressHandle(CBriselView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/,
                               const wxPoint& /*pagePoint*/, int handle)
{
    return handle;
}

void CBriselObject::Invalidate()
{
    CPageChange::RefreshViews(m_pDoc);
}

void CBriselObject::MoveHandleTo(int handle, wxPoint point, CBriselView* view)
{
    if (handle < 1 || handle > 8)
        return;
    const long long x = m_rect.x;
    const long long y = m_rect.y;
    const long long right = x + m_rect.width - 1;
    const long long bottom = y + m_rect.height - 1;

    // Work in the object's own, unturned frame.
    // Whole turns change nothing; the remainder can be negated safely.
    const int angle = m_nAngle % 360;
    if (m_nAngle != 0)
        Rotate(point, wxPoint(ClampToInt(x + m_rect.width / 2), ClampToInt(y + m_rect.height / 2)), -angle);
    const long long px = point.x;
    const long long py = point.y;

    // A drop shadow drawn beside an image-like object is part of what the user drags.
    long long dx = 0;
    long long dy = 0;
    if (!m_bIgnoreShadowOffsets)
    {
        dx = m_nImageShadowOffsetX;
        dy = m_nImageShadowOffsetY;
    }
    const long long leftShift = std::min<long long>(dx, 0);
    const long long topShift = std::min<long long>(dy, 0);
    const long long rightShift = std::max<long long>(dx, 0);
    const long long bottomShift = std::max<long long>(dy, 0);

    wxRect moved;
    switch (handle)
    {
    case 1:
        moved = SpanRect(px + leftShift, py + topShift, right, bottom);
        break;
    case 2:
        moved = SpanRect(x, py + topShift, right, bottom);
        break;
    case 3:
        moved = SpanRect(x, py + topShift, px + rightShift, bottom);
        break;
    case 4:
        moved = SpanRect(x, y, px + rightShift, bottom);
        break;
    case 5:
        moved = SpanRect(x, y, px + rightShift, py + bottomShift);
        break;
    case 6:
        moved = SpanRect(x, y, right, py + bottomShift);
        break;
    case 7:
        moved = SpanRect(px + leftShift, y, right, py + bottomShift);
        break;
    default: // 8
        moved = SpanRect(px + leftShift, y, right, bottom);
        break;
    }

    if (m_nAngle == 0)
    {
        MoveTo(moved, view);
        return;
    }

    // Changes of the dragged edges.
    const long long movedRight = static_cast<long long>(moved.x) + moved.width - 1;
    const long long movedBottom = static_cast<long long>(moved.y) + moved.height - 1;
    long long cx = 0;
    long long cy = 0;
    if (handle == 1 || handle == 7 || handle == 8)
        cx = moved.x - x;
    else if (handle == 3 || handle == 4 || handle == 5)
        cx = movedRight - right;
    if (handle == 1 || handle == 2 || handle == 3)
        cy = moved.y - y;
    else if (handle == 5 || handle == 6 || handle == 7)
        cy = movedBottom - bottom;

    // A turned object grows about its centre; shifting that centre by half the
    // change, turned onto the page, keeps the opposite side where it is drawn.
    const long long hx = Round(static_cast<double>(cx) * 0.5);
    const long long hy = Round(static_cast<double>(cy) * 0.5);
    const wxPoint turned = RotateVector(wxPoint(ClampToInt(cx), ClampToInt(cy)), -angle);
    const long long vx = Round(turned.x * 0.5);
    const long long vy = Round(turned.y * 0.5);

    long long left = x + vx;
    long long top = y + vy;
    long long newRight = right + vx;
    long long newBottom = bottom + vy;
    switch (handle)
    {
    case 1:
        left += hx, newRight -= hx, top += hy, newBottom -= hy;
        break;
    case 2:
        top += hy, newBottom -= hy;
        break;
    case 3:
        left -= hx, newRight += hx, top += hy, newBottom -= hy;
        break;
    case 4:
        left -= hx, newRight += hx;
        break;
    case 5:
        left -= hx, newRight += hx, top -= hy, newBottom += hy;
        break;
    case 6:
        top -= hy, newBottom += hy;
        break;
    case 7:
        left += hx, newRight -= hx, top -= hy, newBottom += hy;
        break;
    default: // 8
        left += hx, newRight -= hx;
        break;
    }
    MoveTo(SpanRect(left, top, newRight, newBottom), view);
}

void CBriselObject::OnEditHTML()
{
    CBriselUi* ui = CBriselUi::Get();
    if (!ui)
        return;
    CHtmlPreview::SObjectHtml html;
    html.m_nMode = GetObjectHtmlMode();
    html.m_strObjectHtml = GetHTMLCode(true);
    html.m_strBeforeTag = m_strBeforeTag;
    html.m_strInsideTag = m_strInsideTag;
    html.m_strAfterTag = m_strAfterTag;
    html.m_strCustomStyle = m_strCustomStyle;
    wxString* fifth = GetInsideAnchorOrCell();
    html.m_bHasInsideAnchor = fifth != nullptr;
    if (fifth)
        html.m_strInsideAnchorOrCell = *fifth;
    const bool plain = html.m_nMode == CHtmlPreview::ModePlain;
    html.m_bBeforeAfterOnly = plain && m_bRestrictedHTML;
    if (!ui->EditObjectHtml(html))
        return;
    // One undo step when a text changed.
    CPageChange change(m_pDoc, m_pPageItem);
    m_strAfterTag = html.m_strAfterTag;
    m_strBeforeTag = html.m_strBeforeTag;
    // The restricted dialog does not show these two: they stay as they are.
    if (!html.m_bBeforeAfterOnly)
        m_strInsideTag = html.m_strInsideTag;
    // A cell's dialog has no custom style.
    if (!html.m_bBeforeAfterOnly && html.m_nMode != CHtmlPreview::ModeCell)
        m_strCustomStyle = html.m_strCustomStyle;
    if (fifth)
        *fifth = html.m_strInsideAnchorOrCell;
    change.Commit(CPageChange::Refresh | CPageChange::Accepted);
}

void CBriselObject::DrawScrollBar(wxDC* /*dc*/, const wxRect& /*rect*/, int /*position*/)
{
}

void CBriselObject::DrawOutline(wxDC* dc)
{
    if (!dc)
        return;
    const wxRect r = Normalized(GetPosition());
    wxColour colour = GetAppSettings().m_colGuide;
    if (!colour.IsOk())
        colour = wxColour(192, 192, 192);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    dc->DrawRectangle(r);
}

void CBriselObject::DrawID(wxDC* dc, wxRect& rect, wxColour colour)
{
    if (!dc || rect.width <= 0 || rect.height <= 0)
        return;
    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetTextForeground(*wxWHITE);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    wxCoord textWidth = 0;
    wxCoord textHeight = 0;
    dc->GetTextExtent(m_strID, &textWidth, &textHeight);

    const wxRect box(ClampToInt(static_cast<long long>(rect.x) + 1), ClampToInt(static_cast<long long>(rect.y) + 1),
                     std::min(textWidth + 2, rect.width), std::min(textHeight + 2, rect.height));
    FillSolidRect(dc, box, colour);
    // A name wider than the object is cut at the label's edge.
    CClipScope clip(*dc, box);
    dc->DrawText(m_strID, box.x + (box.width - textWidth) / 2, box.y + (box.height - textHeight) / 2);
}

void CBriselObject::OnLButtonDown(CBriselView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/)
{
}

void CBriselObject::OnLButtonUp(CBriselView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/)
{
}

void CBriselObject::OnMouseMove(CBriselView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/)
{
}

bool CBriselObject::InDropArea(wxRect& /*rect*/)
{
    return false;
}

wxColour CBriselObject::GetDocumentBackgroundColor()
{
    // A transparent container asks for the colour behind itself in turn,
    // through its own fill colour; the depth bounds a circle of containers.
    CWalkDepth depth(t_backgroundDepth);
    if (depth.Within(ChainLimit(this)))
    {
        if (CBriselObject* container = FindContainer(this, m_nContainerID))
            return container->GetFillColor();
    }
    if (m_pPageItem)
        return m_pPageItem->m_Page.GetBackgroundColor();
    return *wxWHITE;
}

wxString CBriselObject::PrepareImagesFolder(wxString& destination, const wxString& file)
{
    wxString subFolder = CBriselApp::GetPublishSubFolder(file);
    if (!IsSubFolderBelow(subFolder))
        subFolder.clear();
    // Without a publish folder there is nothing to create (and never a folder
    // relative to wherever the program happens to run).
    if (destination.empty())
        return subFolder;
    wxString folder = destination;
    if (!subFolder.empty())
    {
        if (!folder.EndsWith(wxS("/")))
            folder += wxS("/");
        folder += subFolder;
    }
    if (!wxDirExists(folder))
        MakeSureDirectoryPathExists(folder);
    return subFolder;
}

bool CBriselObject::UseDIV()
{
    return true;
}

int CBriselObject::GetBoxBorderWidth()
{
    return GetBorderWidth();
}

