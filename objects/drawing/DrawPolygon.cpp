// The drawn polygon's model: points, bounds, moving, scaling and turning,
// handles and point editing, its record and copying.
#include "objects/drawing/DrawPolygon.h"
#include "core/StoredGeometry.h"
#include <wx/intl.h>
#include "objects/ContextEntry.h"
#include "commands/CommandIds.h"

#include "core/GeometryHelpers.h"
#include "core/LinkHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/event.h>

#include <algorithm>
#include <climits>

// Holds a drawn outline as a list of page points plus a rectangle around them, and carries changes
// of one over to the other. When a point is added, dragged or deleted the list changes first and
// RecalcBounds derives the rectangle; in a move or resize the new rectangle decides how the points
// shift or scale. m_bEditing switches the handle methods between the base class's handles and one
// handle per point. A press enters through PressHandle, which may delete a point, insert one on a
// side through MoveHandleTo and InsertPointOnSide, or pass the handle on for dragging.
wxIMPLEMENT_DYNAMIC_CLASS(CDrawPolygon, CBriselObject);

namespace
{
// The output format is in files of later versions.
const int kVersionOutputFormat = 188;
// Outside point editing a polygon is never made smaller than this.
const int kMinimumSide = 25;

// Brings a 64-bit result back into the int range by holding it at the nearest end. The sum has to
// be made in long long before the call, since an int sum would already have overflowed. 2147483647
// + 10 comes back as 2147483647.
int Clamp(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
} // namespace

CDrawPolygon::CDrawPolygon()
{
    CommonConstruct();
}

CDrawPolygon::CDrawPolygon(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CDrawPolygon::~CDrawPolygon()
{
    // The bitmap belongs to this object alone. Clone does not hand the pointer on, so no second
    // object deletes it.
    delete m_pFillBitmap;
}

void CDrawPolygon::CommonConstruct()
{
    // The base defaults go first, so that the values set below are the ones that stay.
    CBriselObject::CommonConstruct();
    m_colFill = wxColour(244, 244, 244);
    m_colFill2 = wxColour(192, 192, 192);
    m_colBorder = wxColour(187, 187, 187);
    m_nGradientStyle = 0;
    m_nBorderWidth = 1;
    m_nPatternStyle = 0;
    m_bHidePositionRows = true;
    m_bRotatable = true;
    m_bResponsive = false;
}

wxString CDrawPolygon::GetName()
{
    switch (m_nPolygonKind)
    {
    case KindScribble: return "Scribble";
    case KindCurve: return "Curve";
    case KindClosedCurve: return "ClosedCurve";
    // A kind outside the enum is named as a polygon, and GetImageIndex and the drawing code treat
    // it the same way.
    default: return "Polygon";
    }
}

int CDrawPolygon::GetImageIndex()
{
    switch (m_nPolygonKind)
    {
    case KindScribble: return 42;
    case KindCurve: return 40;
    case KindClosedCurve: return 41;
    default: return 39;
    }
}

// ---- Points ------------------------------------------------------------------------------

void CDrawPolygon::GrowPoints()
{
    // Only the stored number changes; the vector looks after its own memory. With a capacity of
    // 10, nine points leave it at 10 and ten points raise it to 20.
    if (GetPointCount() >= m_nPointCapacity)
        m_nPointCapacity += 10;
}

void CDrawPolygon::AddPoint(const wxPoint& point, CBriselView* view, wxMouseEvent& /*event*/)
{
    AddPoint(point, view);
}

void CDrawPolygon::AddPoint(const wxPoint& point, CBriselView* view)
{
    GrowPoints();
    // A pointer that rests while drawing would otherwise pile up sides of no length. Only the last
    // point is compared, so an outline may return to an earlier spot.
    if (!m_arrPoints.empty() && m_arrPoints.back() == point)
        return;
    m_arrPoints.push_back(point);
    RecalcBounds(view);
    CPageChange::MarkPage(m_pDoc, m_pPageItem);
}

// Touches only the list: m_rect still covers the removed point until RecalcBounds runs again. An
// empty list is left as it is.
void CDrawPolygon::RemoveLastPoint()
{
    if (!m_arrPoints.empty())
        m_arrPoints.pop_back();
}

bool CDrawPolygon::RecalcBounds(CBriselView* /*view*/)
{
    if (m_arrPoints.empty())
        return false;
    // The extremes are kept in long long because the width between two far-apart int coordinates
    // may not fit an int.
    long long left = m_arrPoints[0].x, right = left, top = m_arrPoints[0].y, bottom = top;
    for (const wxPoint& p : m_arrPoints)
    {
        left = std::min<long long>(left, p.x);
        right = std::max<long long>(right, p.x);
        top = std::min<long long>(top, p.y);
        bottom = std::max<long long>(bottom, p.y);
    }
    const long long b = std::max(0, m_nBorderWidth);
    // The + 1 counts the pixels at both ends, and the border is added on both sides. Points
    // (10,10) and (50,30) with a border of 1 give x 9, y 9, width 40 + 1 + 2 = 43 and height 20 +
    // 1 + 2 = 23.
    m_rect = wxRect(Clamp(left - b), Clamp(top - b), Clamp(right - left + 1 + 2 * b), Clamp(bottom - top + 1 + 2 * b));
    Invalidate();
    return true;
}

// Turns the stored points themselves and keeps no angle here, so each call starts from where the
// points are now.
void CDrawPolygon::SetAngle(int angle)
{
    if (m_arrPoints.empty())
        return;
    // The centre is taken before the turn, because RecalcBounds afterwards gives the rectangle a
    // new size and corner.
    const wxPoint centre(Clamp(m_rect.x + static_cast<long long>(m_rect.width) / 2),
                         Clamp(m_rect.y + static_cast<long long>(m_rect.height) / 2));
    RotatePoints(m_arrPoints.data(), GetPointCount(), centre, angle);
    RecalcBounds(m_pView);
    m_bAssetsModified = true;
}

// ---- Moving and scaling ----------------------------------------------------------------------

void CDrawPolygon::MoveTo(const wxRect& rect, CBriselView* view)
{
    if (rect == m_rect)
        return;
    // A small polygon may still be moved: only a change of size is held to
    // the minimum, so a thin scribble is not stuck where it was drawn.
    const bool resized = rect.width != m_rect.width || rect.height != m_rect.height;
    // The whole change is refused before any point has moved, so points and rectangle stay in
    // step.
    if (!m_bEditing && resized && (rect.width < kMinimumSide || rect.height < kMinimumSide))
        return;
    if (!m_bEditing && (rect.x < 0 || rect.y < 0))
        return;
    for (wxPoint& p : m_arrPoints)
    {
        // Each axis is handled by itself: an unchanged width only shifts the points, which avoids
        // rounding, and a width of 0 cannot be divided by. Otherwise the distance from the old
        // left edge is scaled: going from x 10, width 100 to x 20, width 200, a point at 60 lands
        // at 20 + 2 * 50 = 120. While points are edited they are only shifted, even if the size
        // differs.
        if (m_bEditing || rect.width == m_rect.width || m_rect.width == 0)
            p.x = Clamp(static_cast<long long>(p.x) + rect.x - m_rect.x);
        else
            p.x = Clamp(rect.x + static_cast<long long>(
                                     Round(static_cast<double>(rect.width) / m_rect.width * (p.x - m_rect.x))));
        if (m_bEditing || rect.height == m_rect.height || m_rect.height == 0)
            p.y = Clamp(static_cast<long long>(p.y) + rect.y - m_rect.y);
        else
            p.y = Clamp(rect.y + static_cast<long long>(
                                     Round(static_cast<double>(rect.height) / m_rect.height * (p.y - m_rect.y))));
    }
    CBriselUi* ui = CBriselUi::Get();
    // Called with the old rectangle still in place and again after the assignment, so that both
    // the area left behind and the new one are reported.
    if (ui && view)
        ui->InvalObj(view, this);
    // Must come after the loop, which measures each point against the old corner and size.
    m_rect = rect;
    if (ui && view)
    {
        ui->InvalObj(view, this);
        ui->CheckObjectOverlaps(view);
    }
    else
        Invalidate();
    CPageChange::MarkPage(m_pDoc, m_pPageItem, CPageChange::Geometry);
    m_bAssetsModified = true;
}

// ---- Handles and hits --------------------------------------------------------------------------

int CDrawPolygon::GetHandleCount()
{
    // While points are edited, handle n is point n - 1 of the list; the other handle methods rely
    // on this numbering from 1.
    return m_bEditing ? GetPointCount() : CBriselObject::GetHandleCount();
}

wxPoint CDrawPolygon::GetHandle(int handle)
{
    if (!m_bEditing)
        return CBriselObject::GetHandle(handle);
    // Also covers the number HitTest gives for a side, which is one past the last point and has no
    // position of its own.
    if (handle < 1 || handle > GetPointCount())
        return wxPoint(0, 0);
    return m_arrPoints[static_cast<size_t>(handle - 1)];
}

wxCursor CDrawPolygon::GetHandleCursor(int handle)
{
    if (!m_bEditing)
        return CBriselObject::GetHandleCursor(handle);
    return wxCursor(wxCURSOR_CROSS);
}

// With handles false the answer is 1 inside the rectangle and 0 outside. With handles true it is
// the handle's number from 1, or the handle count plus 1 for a hit on a side while points are
// edited, or 0. With four points, 5 therefore means a side.
int CDrawPolygon::HitTest(const wxPoint& point, CBriselView* view, bool handles)
{
    if (!IsVisible())
        return 0;
    if (!handles)
    {
        wxRect r = m_rect;
        NormalizeRect(r);
        const bool inside = point.x >= r.x && point.x < static_cast<long long>(r.x) + r.width - 1 && point.y >= r.y &&
                            point.y < static_cast<long long>(r.y) + r.height - 1;
        return inside ? 1 : 0;
    }
    const int count = GetHandleCount();
    // Handles are tried before sides, so a press on a corner takes the existing point instead of
    // inserting another. Where handles overlap, the lowest number wins.
    for (int n = 1; n <= count; ++n)
    {
        const wxRect r = GetHandleRect(n, view);
        // The hit area is 5 by 5 from the handle rectangle's top-left corner, whatever size that
        // rectangle has. The sum is widened so that it cannot overflow near the end of the int
        // range.
        if (point.x >= r.x && point.x < static_cast<long long>(r.x) + 5 && point.y >= r.y &&
            point.y < static_cast<long long>(r.y) + 5)
            return n;
    }
    if (m_bEditing && (m_nPolygonKind == KindPolygon || m_nPolygonKind == KindScribble) && m_arrPoints.size() >= 2)
    {
        for (size_t i = 0; i + 1 < m_arrPoints.size(); ++i)
            if (IsPointOnLine(point, m_arrPoints[i], m_arrPoints[i + 1]))
                return count + 1;
        if (IsPointOnLine(point, m_arrPoints.back(), m_arrPoints.front()))
            return count + 1;
    }
    return 0;
}

bool CDrawPolygon::Intersects(const wxRect& rect)
{
    // A curve whose points are being edited reports no overlap with any rectangle; in the other
    // cases the base class decides.
    if (m_bEditing && (m_nPolygonKind == KindCurve || m_nPolygonKind == KindClosedCurve))
        return false;
    return CBriselObject::Intersects(rect);
}

// Puts the position between the two ends of the first side it lies on, so the order of the outline
// is kept. Curves are refused because their drawn line does not follow the straight sides between
// the points.
int CDrawPolygon::InsertPointOnSide(const wxPoint& position)
{
    if (m_nPolygonKind == KindCurve || m_nPolygonKind == KindClosedCurve || m_arrPoints.size() < 2)
        return 0;
    for (size_t i = 0; i + 1 < m_arrPoints.size(); ++i)
    {
        if (IsPointOnLine(position, m_arrPoints[i], m_arrPoints[i + 1]))
        {
            GrowPoints();
            m_arrPoints.insert(m_arrPoints.begin() + static_cast<long>(i) + 1, position);
            // The new point sits at index i + 1, and handles count from 1. A hit on the first
            // side, i = 0, makes it handle 2.
            return static_cast<int>(i) + 2;
        }
    }
    // The closing side runs from the last point back to the first, so a point on it belongs at the
    // end of the list.
    if (IsPointOnLine(position, m_arrPoints.back(), m_arrPoints.front()))
    {
        GrowPoints();
        m_arrPoints.push_back(position);
        return GetPointCount();
    }
    return 0;
}

void CDrawPolygon::MoveHandleTo(int handle, wxPoint point, CBriselView* view)
{
    if (!m_bEditing)
    {
        CBriselObject::MoveHandleTo(handle, point, view);
        return;
    }
    if (handle >= 1 && handle <= GetPointCount())
    {
        wxPoint& p = m_arrPoints[static_cast<size_t>(handle - 1)];
        // A drag that has not moved the point leaves the page unmarked.
        if (p == point)
            return;
        p = point;
        RecalcBounds(view);
        CPageChange::MarkPage(m_pDoc, m_pPageItem, CPageChange::Geometry);
        return;
    }
    // The side handle: the new point lies on the outline; the rest of the
    // drag moves it as the handle the tool is told to drag now.
    m_nInsertedHandle = InsertPointOnSide(point);
    // Recorded at once: a click on a side that never moves still leaves the point.
    if (m_nInsertedHandle != 0)
        CPageChange::MarkPage(m_pDoc, m_pPageItem, CPageChange::Geometry);
}

bool CDrawPolygon::DeletePoint(int n)
{
    // At least four points are needed beforehand, so that three remain after the deletion.
    if (n < 1 || n > GetPointCount() || GetPointCount() < 4)
        return false;
    m_arrPoints.erase(m_arrPoints.begin() + (n - 1));
    RecalcBounds(m_pView);
    return true;
}

void CDrawPolygon::OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    if (!event.ControlDown() || !m_bEditing || GetPointCount() < 4 || !view)
        return;
    CBriselUi* ui = CBriselUi::Get();
    // The press arrives in window coordinates while points and handles are in page coordinates, so
    // it is converted before the hit test.
    const wxPoint p = ui ? ui->ClientToDoc(view, point) : point;
    // A side hit gives a number above the point count, which the range check below drops:
    // Ctrl+click on a side deletes nothing.
    const int n = HitTest(p, view, true);
    // The canvas keeps the deletion as one step at the release.
    if (n >= 1 && n <= GetPointCount() && DeletePoint(n))
        CPageChange::MarkPage(m_pDoc, m_pPageItem, CPageChange::Geometry);
}

int CDrawPolygon::PressHandle(CBriselView* view, wxMouseEvent& event, const wxPoint& point, const wxPoint& pagePoint,
                              int handle)
{
    // Ctrl+click deletes a point: the press then drags nothing.
    const int before = GetPointCount();
    // OnLButtonDown returns nothing, so a changed point count is the sign that it deleted a point.
    OnLButtonDown(view, event, point);
    if (GetPointCount() != before)
        return 0;
    // A number above the handle count stands for a side. In a four-point polygon, a press between
    // points 2 and 3 comes in as 5 and goes back as 3, the handle of the new point. A locked
    // object gets no point and the number is returned unchanged.
    if (handle > GetHandleCount() && !m_bLocked)
    {
        // A press on a side puts a new point there at once, so that however
        // far the first move jumps, it drags that point.
        MoveHandleTo(handle, pagePoint, view);
        // Taking the number also resets it to 0, so a later press cannot pick up an old insertion.
        return TakeInsertedHandle();
    }
    return handle;
}

void CDrawPolygon::MoveByOffset(int dx, int dy, CBriselView* view)
{
    CBriselObject::MoveByOffset(dx, dy, view);
    // The points are page coordinates, so moving the rectangle alone would leave the drawing
    // behind.
    for (wxPoint& p : m_arrPoints)
    {
        p.x = static_cast<int>(std::clamp<long long>(static_cast<long long>(p.x) + dx, INT_MIN, INT_MAX));
        p.y = static_cast<int>(std::clamp<long long>(static_cast<long long>(p.y) + dy, INT_MIN, INT_MAX));
    }
}

// ---- Copying -------------------------------------------------------------------------------------

CBriselObject* CDrawPolygon::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The copy gets no fill bitmap; it loads its own from the copied file name at its first paint.
    // A new member that should survive copying has to be added to this list.
    CDrawPolygon* clone = new CDrawPolygon(m_rect);
    CloneBaseMembers(clone);
    clone->m_arrPoints = m_arrPoints;
    clone->m_nPointCapacity = m_nPointCapacity;
    clone->m_nBackgroundMode = m_nBackgroundMode;
    clone->m_colFill2 = m_colFill2;
    clone->m_nPolygonReserved = m_nPolygonReserved;
    clone->m_strBackgroundImage = m_strBackgroundImage;
    clone->m_nBorderWidth = m_nBorderWidth;
    clone->m_colBorder = m_colBorder;
    clone->m_nGradientStyle = m_nGradientStyle;
    clone->m_nPatternStyle = m_nPatternStyle;
    clone->m_nStrokeDashStyle = m_nStrokeDashStyle;
    clone->m_bSavePng = m_bSavePng;
    clone->m_strAlternateText = m_strAlternateText;
    clone->m_bPolygonReservedFlag = m_bPolygonReservedFlag;
    clone->m_strLink = m_strLink;
    clone->m_strLinkTarget = m_strLinkTarget;
    clone->m_strLinkTitle = m_strLinkTitle;
    clone->m_strAnchorHTML = m_strAnchorHTML;
    clone->m_strGradientName = m_strGradientName;
    clone->m_nPolygonKind = m_nPolygonKind;
    clone->m_nOutputFormat = m_nOutputFormat;
    clone->m_arrEvents = m_arrEvents;
    // Without both a document and a page item the copy is added nowhere, and the caller holds the
    // only pointer to it.
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// ---- Record ----------------------------------------------------------------------------------------

bool CDrawPolygon::Serialize(wxSerialize& ar)
{
    // The base class's part comes first in both directions. The fields below have no names in the
    // record, so reading must follow the writing order exactly.
    CBriselObject::Serialize(ar);
    if (ar.IsStoring())
    {
        const int count = GetPointCount();
        // Keeps the stored capacity from falling below the number of points written after it.
        m_nPointCapacity = std::max(m_nPointCapacity, count);
        ar << m_nPolygonKind << count << m_nPointCapacity;
        for (const wxPoint& p : m_arrPoints)
            ar << p;
        ar << m_nBackgroundMode << m_nStrokeDashStyle;
        SerializeColor(ar, m_colFill2);
        SerializeColor(ar, m_colBorder);
        ar << m_nBorderWidth << m_nPatternStyle;
        CBriselDoc::SerializeProjectFileName(ar, m_strBackgroundImage);
        ar << m_nPolygonReserved << m_nGradientStyle << m_bSavePng << m_strAlternateText << m_bPolygonReservedFlag
           << m_strUniqueName << m_strLink << m_strLinkTarget << m_strAnchorHTML << m_strGradientName
           << m_strLinkTitle << m_nOutputFormat;
        return ar.IsOk();
    }
    int count = 0;
    int capacity = 0;
    ar >> m_nPolygonKind >> count >> capacity;
    // The record replaces whatever the object held. A count of 0 or less leaves the list empty.
    m_arrPoints.clear();
    // The points are read one by one: a damaged count runs into the end of
    // the record instead of reserving memory for points that are not there.
    for (int i = 0; i < count && ar.IsOk(); ++i)
    {
        wxPoint p;
        ar >> p;
        // A point whose reading failed is not kept.
        if (ar.IsOk())
            m_arrPoints.push_back(p);
    }
    m_nPointCapacity = std::max(std::max(capacity, 0), GetPointCount());
    ar >> m_nBackgroundMode >> m_nStrokeDashStyle;
    SerializeColor(ar, m_colFill2);
    SerializeColor(ar, m_colBorder);
    ar >> m_nBorderWidth >> m_nPatternStyle;
    CBriselDoc::SerializeProjectFileName(ar, m_strBackgroundImage);
    ar >> m_nPolygonReserved >> m_nGradientStyle >> m_bSavePng >> m_strAlternateText >> m_bPolygonReservedFlag >>
        m_strUniqueName >> m_strLink >> m_strLinkTarget >> m_strAnchorHTML >> m_strGradientName >> m_strLinkTitle;
    // The format was added at the end of the record, so older files simply stop before it and the
    // member keeps its present value.
    if (CBriselDoc::GetFileVersion(ar) >= kVersionOutputFormat)
        ar >> m_nOutputFormat;
    return ar.IsOk();
}

void CDrawPolygon::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Each entry gives a field with its lowest and highest value. The fourteen gradient styles
    // count from 0, so the highest is 13.
    storedgeometry::ClampEach({{m_nBorderWidth, 0, 99},
                               {m_nBackgroundMode, 0, 5},
                               {m_nGradientStyle, 0, GradientStyleCount - 1},
                               {m_nOutputFormat, 0, 1}});
}

// ---- Files and links -----------------------------------------------------------------------------

void CDrawPolygon::FreeMemory()
{
    CBriselObject::FreeMemory();
    delete m_pFillBitmap;
    // The null makes the next paint load the picture again and keeps the destructor from deleting
    // it twice.
    m_pFillBitmap = nullptr;
}

int CDrawPolygon::GetAssetCount()
{
    int count = m_strBackgroundImage.empty() ? 0 : 1;
    if (m_strLink.Contains(wxS("file://")))
        ++count;
    return count;
}

// The picture comes before the linked file. With both present, index 0 is the picture and 1 the
// link; without a picture, index 0 is already the link. SetAssetFileName uses the same numbering.
wxString CDrawPolygon::GetAssetFileName(int index)
{
    if (index == 0 && !m_strBackgroundImage.empty())
        return m_strBackgroundImage;
    return GetLinkedFile(m_strLink);
}

void CDrawPolygon::SetAssetFileName(int index, wxString& file)
{
    if (index == 0 && !m_strBackgroundImage.empty())
        m_strBackgroundImage = file;
    else
        UpdateLinkedFile(m_strLink, file);
    m_bAssetsModified = true;
    // The cached bitmap may show the old file, so it is dropped and the next paint loads the new
    // one.
    FreeMemory();
}

wxString CDrawPolygon::GetURL(int /*index*/)
{
    return m_strLink;
}

void CDrawPolygon::SetURL(int /*index*/, wxString& url)
{
    m_strLink = url;
}

void CDrawPolygon::TakeLayoutRect(const wxRect& rect, bool /*isDefault*/)
{
    // The shift is worked out before the rectangle moves. A corner going from (10,20) to (30,25)
    // moves every point by (20,5); the width and height in rect are ignored.
    const wxPoint delta = rect.GetTopLeft() - m_rect.GetTopLeft();
    for (wxPoint& point : m_arrPoints)
        point += delta;
    m_rect.SetPosition(rect.GetTopLeft());
}

void CDrawPolygon::GetContextEntries(std::vector<CContextEntry>& entries, bool /*editing*/)
{
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::Command, ID_INSERT_LINK, wxTRANSLATE("Link..."), true});
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    entries.push_back({CContextEntry::CheckCommand, ID_ARRANGE_EDIT_POINTS, wxTRANSLATE("Edit Points"), false});
}
