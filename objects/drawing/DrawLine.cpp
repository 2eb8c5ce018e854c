// The drawn line's model: its record, its end points and box, its two
// handles, and its drawing with the heads at either end.
#include "objects/drawing/DrawLine.h"
#include "core/StoredGeometry.h"
#include <wx/intl.h>
#include "objects/ContextEntry.h"
#include "commands/CommandIds.h"
#include "objects/KindInsertion.h"

#include "core/GeometryHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <memory>

// Keeps a line as two end points in page coordinates and the box around them, and draws it with
// optional heads on the page or into a transparent PNG. Dragging a handle moves one end and
// rebuilds the box; moving or resizing the box carries the ends along, so the two have to change
// together. Page and picture share one drawing routine, which only shifts the origin for the
// picture. A change of shape marks the picture for writing again, while a plain move does not.
wxIMPLEMENT_DYNAMIC_CLASS(CDrawLine, CBriselObject);

namespace
{
const int kVersionOutputFormat = 188;

// A number outside 1 to 4 gives a solid pen, so an unclamped style still draws.
wxPenStyle PenStyle(int lineStyle)
{
    switch (lineStyle)
    {
    case 1: return wxPENSTYLE_SHORT_DASH;
    case 2: return wxPENSTYLE_DOT;
    case 3: return wxPENSTYLE_DOT_DASH;
    case 4: return wxPENSTYLE_LONG_DASH; // there is no dash-dot-dot pen
    default: return wxPENSTYLE_SOLID;
    }
}

// One call serves both directions, so the order of calls in Serialize is the order in the file for
// reading and writing alike.
template <class T>
void Item(wxSerialize& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

// The outline of a head of the given kind (1 arrow ... 6 thin arrow) and
// size a with its tip at tip, pointing away from from.
void AddHead(wxGraphicsPath& path, int kind, double a, const wxPoint2DDouble& from, const wxPoint2DDouble& tip)
{
    wxPoint2DDouble u = tip - from;
    const double length = std::sqrt(u.m_x * u.m_x + u.m_y * u.m_y);
    // When both ends coincide there is no direction to take and a division by zero would follow,
    // so the head points right.
    u = length > 0 ? wxPoint2DDouble(u.m_x / length, u.m_y / length) : wxPoint2DDouble(1, 0);
    // A head is laid out pointing down (+y) from its tip, then turned so
    // that down runs along the line.
    auto place = [&](const wxPoint2DDouble& centre, double x, double y) {
        const double lx = x - centre.m_x, ly = y - centre.m_y;
        // Turns an offset from the centre so that (0, 1) becomes u. For a line running right, u is
        // (1, 0): an arrow of size 4 with its tip at (100, 50) has the offsets (-4, -8) and (4,
        // -8), which land at (92, 54) and (92, 46), behind the tip.
        return wxPoint2DDouble(centre.m_x + lx * u.m_y + ly * u.m_x, centre.m_y - lx * u.m_x + ly * u.m_y);
    };
    const double bx = tip.m_x, by = tip.m_y;
    std::vector<wxPoint2DDouble> points;
    switch (kind)
    {
    case 1: points = {tip, place(tip, bx - a, by - 2 * a), place(tip, bx + a, by - 2 * a)}; break;
    // The circle is centred on the tip, so it needs no turning and reaches its radius past the
    // end. It goes straight into the path and skips the polygon code below.
    case 2: path.AddEllipse(bx - a, by - a, 2 * a, 2 * a); return;
    case 3:
    {
        const wxPoint2DDouble c(bx - a / 2, by - a / 2);
        points = {place(c, bx - a, by), place(c, bx - a, by - 2 * a), place(c, bx + a, by - 2 * a), place(c, bx + a, by)};
        break;
    }
    case 4: points = {tip, place(tip, bx - a, by - a), place(tip, bx, by - 2 * a), place(tip, bx + a, by - a)}; break;
    case 5:
        points = {tip, place(tip, bx - a, by - 2 * a), place(tip, bx, by - a), place(tip, bx + a, by - 2 * a)};
        break;
    case 6: points = {tip, place(tip, bx - a, by - 3 * a), place(tip, bx + a, by - 3 * a)}; break;
    default: return;
    }
    path.MoveToPoint(points[0]);
    for (size_t i = 1; i < points.size(); ++i)
        path.AddLineToPoint(points[i]);
    path.CloseSubpath();
}

// end moved 4 pixels back towards from.
wxPoint2DDouble Shorten(const wxPoint2DDouble& from, const wxPoint2DDouble& end)
{
    // Keeps a thick stroke from showing past the point of a head. The 4 pixels are fixed, whatever
    // the head's size, and are taken off an end without a head too. Coinciding points count as a
    // line running right.
    wxPoint2DDouble u = end - from;
    const double length = std::sqrt(u.m_x * u.m_x + u.m_y * u.m_y);
    u = length > 0 ? wxPoint2DDouble(u.m_x / length, u.m_y / length) : wxPoint2DDouble(1, 0);
    return wxPoint2DDouble(end.m_x - 4 * u.m_x, end.m_y - 4 * u.m_y);
}
} // namespace

CDrawLine::CDrawLine()
{
    CommonConstruct();
}

CDrawLine::CDrawLine(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
    m_ptStart = rect.GetTopLeft();
    // Both ends lie inside the box, hence the less one: a box at x 10 with width 100 ends at 109.
    // The line runs from top left to bottom right until the ends are set otherwise.
    m_ptEnd = wxPoint(rect.x + rect.width - 1, rect.y + rect.height - 1);
}

void CDrawLine::CommonConstruct()
{
    CBriselObject::CommonConstruct();
    m_colFill = *wxBLACK;
    m_bHidePositionRows = true;
    m_bResponsive = false;
    m_bRotatable = false;
}

// ---- Geometry ------------------------------------------------------------------------------

wxRect CDrawLine::GetPosition()
{
    // Only the corner moves out by the margin; width and height stay those of the box. With both
    // head sizes at 4 the margin is 8, so a box at (50, 60) gives (42, 52). The head sizes count
    // even when no head is chosen.
    wxRect r = m_rect;
    NormalizeRect(r);
    r.x -= GetHeadMargin();
    r.y -= GetHeadMargin();
    return r;
}

void CDrawLine::MoveTo(const wxRect& rect, CBriselView* view)
{
    // A box that is unchanged, starts left of or above the page, or has no size is ignored without
    // notice, and the ends stay as they were.
    if (rect == m_rect || rect.x < 0 || rect.y < 0 || rect.width < 1 || rect.height < 1)
        return;
    // A plain move shifts both ends by the same step. The picture is drawn relative to the box, so
    // it stays valid and is not marked for writing.
    if (rect.width == m_rect.width && rect.height == m_rect.height)
    {
        const wxPoint delta(rect.x - m_rect.x, rect.y - m_rect.y);
        m_ptStart += delta;
        m_ptEnd += delta;
    }
    else
    {
        // The ends are laid into the new box, so that the picture, sized
        // from the box, still shows the whole line.
        auto scale = [](int value, int from, int fromSize, int to, int toSize) {
            // A box one pixel wide has no span to divide by, so both ends go to the near edge of
            // the new one.
            if (fromSize <= 1)
                return to;
            // Sizes count both edge pixels, so the spans are one less. With an old box at 10 of
            // size 101 and a new one at 20 of size 201, the value 60 becomes 20 + 50 * 200 / 100 =
            // 120, and the last pixel 110 becomes 220.
            return to + static_cast<int>(std::lround(static_cast<double>(value - from) * (toSize - 1) / (fromSize - 1)));
        };
        wxRect old = m_rect;
        NormalizeRect(old);
        for (wxPoint* p : {&m_ptStart, &m_ptEnd})
        {
            p->x = scale(p->x, old.x, old.width, rect.x, rect.width);
            p->y = scale(p->y, old.y, old.height, rect.y, rect.height);
        }
        m_bAssetsModified = true;
    }
    CBriselUi* ui = CBriselUi::Get();
    // Called once with the old box and again after the new one is set, so that both places are
    // repainted.
    if (ui && view)
        ui->InvalObj(view, this);
    m_rect = rect;
    if (ui && view)
    {
        ui->InvalObj(view, this);
        ui->CheckObjectOverlaps(view);
    }
    else
        Invalidate();
    CPageChange::MarkPage(m_pDoc, m_pPageItem, CPageChange::Geometry);
}

wxPoint CDrawLine::GetHandle(int handle)
{
    if (handle == 1)
        return m_ptStart;
    if (handle == 2)
        return m_ptEnd;
    return wxPoint(0, 0);
}

wxCursor CDrawLine::GetHandleCursor(int handle)
{
    // The base class is asked for the cursor of handle 5 for the second end; MoveHandleTo makes
    // the same change of number and accepts 2 and 5 alike.
    return CBriselObject::GetHandleCursor(handle == 2 ? 5 : handle);
}

void CDrawLine::MoveHandleTo(int handle, wxPoint point, CBriselView* view)
{
    if (handle == 2)
        handle = 5;
    // A line just placed by the drawing tool has a box without size and no
    // ends yet: both start at the box's corner.
    if (m_rect.width <= 0 && m_rect.height <= 0)
        m_ptStart = m_ptEnd = m_rect.GetTopLeft();
    if (handle == 1)
        m_ptStart = point;
    else if (handle == 5)
        m_ptEnd = point;
    else
        return;
    SetBoxFromPoints(view);
}

void CDrawLine::SetBoxFromPoints(CBriselView* view)
{
    // This constructor counts both corners as inside: ends at x 10 and 110 give a width of 101,
    // and a level line gives a height of 1. The box therefore never comes out empty or negative,
    // whichever way the line was drawn.
    const wxRect box(wxPoint(std::min(m_ptStart.x, m_ptEnd.x), std::min(m_ptStart.y, m_ptEnd.y)),
                     wxPoint(std::max(m_ptStart.x, m_ptEnd.x), std::max(m_ptStart.y, m_ptEnd.y)));
    // A box reaching past the page's edge is not taken; the point stays moved.
    if (box == m_rect || box.x < 0 || box.y < 0)
        return;
    CBriselUi* ui = CBriselUi::Get();
    if (ui && view)
        ui->InvalObj(view, this);
    m_rect = box;
    if (ui && view)
    {
        ui->InvalObj(view, this);
        ui->CheckObjectOverlaps(view);
    }
    else
        Invalidate();
    // The picture's size or slant has changed, so publishing only the changed objects has to write
    // it again.
    m_bAssetsModified = true;
    CPageChange::MarkPage(m_pDoc, m_pPageItem, CPageChange::Geometry);
}

// ---- Drawing -------------------------------------------------------------------------------

void CDrawLine::Draw(wxDC* dc)
{
    if (!dc)
        return;
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(*dc));
    if (gc)
        Draw(gc.get(), false);
}

void CDrawLine::Draw(wxGraphicsContext* gc, bool pictureMode)
{
    if (!gc)
        return;
    const wxColour colour = m_colFill.IsOk() ? m_colFill : *wxBLACK;
    // Each end moves one pixel towards the other on each axis.
    wxPoint2DDouble p1(m_ptStart.x, m_ptStart.y), p2(m_ptEnd.x, m_ptEnd.y);
    // An axis on which both ends agree is left alone. A line from (10, 20) to (110, 20) is drawn
    // from x 11 to 109 with y still 20.
    if (p2.m_x < p1.m_x)
        p1.m_x -= 1, p2.m_x += 1;
    else if (p2.m_x > p1.m_x)
        p2.m_x -= 1, p1.m_x += 1;
    if (p2.m_y < p1.m_y)
        p1.m_y -= 1, p2.m_y += 1;
    else if (p2.m_y > p1.m_y)
        p2.m_y -= 1, p1.m_y += 1;
    if (pictureMode)
    {
        // The picture's corner lies the heads' margin left of and above the box.
        const double dx = std::min(m_ptStart.x, m_ptEnd.x) - GetHeadMargin();
        const double dy = std::min(m_ptStart.y, m_ptEnd.y) - GetHeadMargin();
        // For that line with head sizes of 4 the shift is (2, 12), so the ends fall at (9, 8) and
        // (107, 8) in a picture of 117 by 17 pixels.
        p1 -= wxPoint2DDouble(dx, dy);
        p2 -= wxPoint2DDouble(dx, dy);
    }
    gc->SetPen(wxPen(colour, std::max(0, m_nLineSize), PenStyle(m_nLineStyle)));
    const wxPoint2DDouble a = Shorten(p2, p1), b = Shorten(p1, p2);
    gc->StrokeLine(a.m_x, a.m_y, b.m_x, b.m_y);
    // Heads get a solid one-pixel outline, so the line's width and dashes do not alter their
    // shape.
    gc->SetPen(wxPen(colour, 1));
    gc->SetBrush(wxBrush(colour));
    for (const bool start : {true, false})
    {
        const int kind = start ? m_nArrowStart : m_nArrowEnd;
        if (kind < 1 || kind > 6)
            continue;
        wxGraphicsPath path = gc->CreatePath();
        // The opposite end is passed first to give the direction. The tips use the full ends, not
        // the shortened ones of the stroke.
        AddHead(path, kind, start ? m_nArrowStartSize : m_nArrowEndSize, start ? p2 : p1, start ? p1 : p2);
        gc->DrawPath(path, wxODDEVEN_RULE);
    }
}

wxImage CDrawLine::Render()
{
    wxRect r = m_rect;
    NormalizeRect(r);
    // The heads' margin on every side.
    const long long width = static_cast<long long>(r.width) + 2LL * GetHeadMargin();
    const long long height = static_cast<long long>(r.height) + 2LL * GetHeadMargin();
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || width * height > 64LL * 1024 * 1024)
        return wxImage();
    // The image is created without clearing, so colour and alpha are both filled below: white,
    // fully transparent.
    wxImage image(static_cast<int>(width), static_cast<int>(height), false);
    image.SetRGB(wxRect(0, 0, image.GetWidth(), image.GetHeight()), 255, 255, 255);
    image.InitAlpha();
    std::fill(image.GetAlpha(), image.GetAlpha() + static_cast<size_t>(width * height), 0);
    {
        // The inner block ends the context before the image is returned, because the drawing may
        // reach the image only when the context is destroyed.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (gc)
        {
            // Odd-width strokes on the pixel grid, as the canvas's context
            // draws them.
            gc->EnableOffset(true);
            Draw(gc.get(), true);
        }
    }
    return image;
}

bool CDrawLine::Save(const wxString& path)
{
    const wxImage image = Render();
    if (!image.IsOk())
        return false;
    wxLogNull quiet; // the result tells the caller
    // A line is written as a PNG also when an old project asks for a GIF:
    // a GIF keeps no soft edges and the page names the file it gets.
    return image.SaveFile(path, wxBITMAP_TYPE_PNG);
}

// ---- Copying and record ----------------------------------------------------------------------

CBriselObject* CDrawLine::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The constructor lays the ends from corner to corner, so the real ones are copied below;
    // otherwise a rising line would come out falling. The picture's file name is not among the
    // fields copied here.
    CDrawLine* clone = new CDrawLine(m_rect);
    CloneBaseMembers(clone);
    clone->m_nLineSize = m_nLineSize;
    clone->m_bSavePng = m_bSavePng;
    clone->m_nLineStyle = m_nLineStyle;
    clone->m_strAlternateText = m_strAlternateText;
    clone->m_nArrowStart = m_nArrowStart;
    clone->m_nArrowEnd = m_nArrowEnd;
    clone->m_nArrowStartSize = m_nArrowStartSize;
    clone->m_nArrowEndSize = m_nArrowEndSize;
    clone->m_strLink = m_strLink;
    clone->m_strLinkTarget = m_strLinkTarget;
    clone->m_strLinkTitle = m_strLinkTitle;
    clone->m_strAnchorHTML = m_strAnchorHTML;
    clone->m_ptStart = m_ptStart;
    clone->m_ptEnd = m_ptEnd;
    clone->m_nOutputFormat = m_nOutputFormat;
    clone->m_colFill = m_colFill;
    clone->m_arrEvents = m_arrEvents;
    // Without both a document and a page item the clone is only returned, not added.
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

bool CDrawLine::Serialize(wxSerialize& ar)
{
    CBriselObject::Serialize(ar);
    Item(ar, m_nLineSize);
    Item(ar, m_bSavePng);
    Item(ar, m_nLineStyle);
    Item(ar, m_strAlternateText);
    Item(ar, m_nArrowStart);
    Item(ar, m_nArrowEnd);
    Item(ar, m_nArrowStartSize);
    Item(ar, m_nArrowEndSize);
    Item(ar, m_strUniqueName);
    Item(ar, m_strLink);
    Item(ar, m_strLinkTarget);
    Item(ar, m_strAnchorHTML);
    Item(ar, m_strLinkTitle);
    // The record holds both x values first, then both y values; this order is part of the file
    // format.
    Item(ar, m_ptStart.x);
    Item(ar, m_ptEnd.x);
    Item(ar, m_ptStart.y);
    Item(ar, m_ptEnd.y);
    // Records before version 188 lack this number. Reading it from them would take bytes that
    // belong to what follows, so the default of 0 stays.
    if (CBriselDoc::GetFileVersion(ar) >= kVersionOutputFormat)
        Item(ar, m_nOutputFormat);
    return ar.IsOk();
}

void CDrawLine::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // The limits match what drawing understands: kinds 0 to 6 and styles 0 to 4. Head sizes up to
    // 25 keep the margin at 50 pixels or less.
    storedgeometry::ClampEach({{m_nLineSize, 1, 25},
                               {m_nArrowStartSize, 1, 25},
                               {m_nArrowEndSize, 1, 25},
                               {m_nArrowStart, 0, 6},
                               {m_nArrowEnd, 0, 6},
                               {m_nLineStyle, 0, 4},
                               {m_ptStart.x, storedgeometry::kMinCoordinate, storedgeometry::kMaxCoordinate},
                               {m_ptStart.y, storedgeometry::kMinCoordinate, storedgeometry::kMaxCoordinate},
                               {m_ptEnd.x, storedgeometry::kMinCoordinate, storedgeometry::kMaxCoordinate},
                               {m_ptEnd.y, storedgeometry::kMinCoordinate, storedgeometry::kMaxCoordinate}});
}

void CDrawLine::TakeLayoutRect(const wxRect& rect, bool /*isDefault*/)
{
    // The step is taken before the box moves, since it needs the old corner. The size in rect is
    // ignored, so the line keeps its shape and its picture.
    const wxPoint delta = rect.GetTopLeft() - m_rect.GetTopLeft();
    m_ptStart += delta;
    m_ptEnd += delta;
    m_rect.SetPosition(rect.GetTopLeft());
}

bool CDrawLine::FinishInsertion(CKindInsertion& /*insertion*/)
{
    // A line placed without dragging has a box of size zero. MoveTo refuses such sizes, so the
    // line could not be moved afterwards.
    if (m_rect.width == 0)
        m_rect.width = 1;
    if (m_rect.height == 0)
        m_rect.height = 1;
    return true;
}

void CDrawLine::GetContextEntries(std::vector<CContextEntry>& entries, bool /*editing*/)
{
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    // wxTRANSLATE only marks the text for the catalogue; the entry carries the untranslated
    // string.
    entries.push_back({CContextEntry::Command, ID_INSERT_LINK, wxTRANSLATE("Link..."), true});
}
