// CWebSlideShow on the canvas: the first picture stretched into the box, the
// notices without one, the navigation buttons, the size taken from the
// first picture and Shift keeping its proportions.
#include "objects/slideshow/WebSlideShow.h"

#include "core/DrawingHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/LinkHelpers.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "objects/carousel/WebCarousel.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/settings.h>

#include <cstdlib>

namespace
{
// The frame is drawn for whatever rectangle comes in, the text only where there is room for it:
// taking the border off in Draw can leave a width or height of zero or less.
void DrawNotice(wxDC* dc, const wxRect& rect, const wxString& text)
{
    dc->SetBrush(*wxWHITE_BRUSH);
    dc->SetPen(wxPen(wxColour(201, 201, 201), 1));
    dc->DrawRectangle(rect);
    if (rect.width <= 0 || rect.height <= 0)
        return;
    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetTextForeground(*wxBLACK);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    DrawWrappedLabel(*dc, text, rect);
}
} // namespace

// An empty name and a web address come back unchanged, so callers test for both before they treat
// the result as a local path. Without a document a relative name stays relative.
wxString CWebSlideShow::ResolveButtonFile(bool next) const
{
    const wxString& file = next ? m_NextImage : m_PreviousImage;
    if (file.empty() || IsURL(file) || !m_pDoc)
        return file;
    return m_pDoc->GetAbsolutePath(file);
}

void CWebSlideShow::ReloadFirstImage()
{
    // A first picture that does not load shows the notice, not the picture
    // that was first before.
    m_FirstImageBitmap = wxBitmap();
    // With no pictures the bitmap stays invalid, which is what Draw, MoveTo and ResizeRectTracker
    // test with IsOk().
    if (!m_Files.empty())
        LoadObjectImage(m_FirstImageBitmap, m_Files[0]);
}

void CWebSlideShow::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // The margins and the border are taken off a copy; m_rect keeps the object's full box, from
    // which DrawButton measures.
    wxRect inner = m_rect;
    NormalizeRect(inner);
    DeflateRect(inner, m_nMarginLeft, m_nMarginTop, m_nMarginRight, m_nMarginBottom);
    DrawBoxShadow(dc, false);
    const int bw = GetBorderWidth();
    if (bw > 0)
    {
        CBorder border;
        border.SetWidth(bw);
        border.SetColor(GetBorderColor());
        const int style = GetBorderStyle();
        // Style 0 is drawn as style 3, the same replacement WriteHTMLCode makes for the page.
        border.SetStyle(style == 0 ? 3 : style);
        border.Draw(dc, inner);
        inner.x += bw;
        inner.y += bw;
        // One pixel more than the two border widths comes off: with a border of 2 a width of 100
        // becomes 95.
        inner.width -= 2 * bw + 1;
        inner.height -= 2 * bw + 1;
    }
    if (m_Files.empty())
        DrawNotice(dc, inner, _("Please select one or more images"));
    else
    {
        // The picture is loaded at the first paint that needs it and kept. While it fails to load,
        // each paint tries again.
        if (!m_FirstImageBitmap.IsOk())
            LoadObjectImage(m_FirstImageBitmap, m_Files[0]);
        if (!m_FirstImageBitmap.IsOk())
            DrawNotice(dc, inner, _("Image not found or invalid"));
        else if (inner.width > 0 && inner.height > 0)
            DrawTransparentBitmap(dc, m_FirstImageBitmap, inner, true);
    }
    // The buttons come last so that they lie over the picture or the notice.
    if (m_ShowNavigation && (m_Type == TypeSequence || m_Type == TypeRandom))
    {
        DrawButton(dc, false);
        DrawButton(dc, true);
    }
}

void CWebSlideShow::DrawButton(wxDC* dc, bool next)
{
    // The holder keeps the loaded button between paints, so the file is read only while nothing is
    // loaded in it.
    CBriselImage& holder = next ? m_NextButtonImage : m_PreviousButtonImage;
    if (!holder.IsLoaded())
    {
        wxLogNull quiet;
        const wxString file = ResolveButtonFile(next);
        // No file, a web address and a file that does not load all end at the built-in button, so
        // the canvas never fetches a picture from the web.
        if (file.empty() || IsURL(file) || !holder.LoadImage(file))
        {
            holder.UnloadImage();
            holder.m_Image.m_Image = CWebCarousel::GetBuiltInButton(next);
        }
    }
    if (!holder.IsLoaded())
        return;
    const int iw = holder.m_Image.m_Image.GetWidth();
    const int ih = holder.m_Image.m_Image.GetHeight();
    const int X = m_rect.x, Y = m_rect.y, W = m_rect.width, H = m_rect.height;
    const int bw = GetBorderWidth();
    const int hAlign = next ? m_NextHAlign : m_PreviousHAlign;
    const int vAlign = next ? m_NextVAlign : m_PreviousVAlign;
    const int ox = next ? m_NextOffsetX : m_PreviousOffsetX;
    const int oy = next ? m_NextOffsetY : m_PreviousOffsetY;
    int x, y;
    // At an edge only the size of the offset counts; in the centre its sign gives the direction.
    // With X 10, W 400, a border of 2, a button 30 wide and an offset of -5, x is 17 at the left,
    // 192 in the centre and 372 at the right.
    if (hAlign == 0)
        x = X + std::abs(ox) + bw;
    else if (hAlign == 1)
        x = X + ox + bw + (W - iw) / 2;
    else
        x = X + W - 1 - std::abs(ox) - bw - iw;
    if (vAlign == 0)
        y = Y + std::abs(oy) + bw;
    else if (vAlign == 1)
        y = Y + oy + (H - ih) / 2;
    else
        y = Y + H - 1 - std::abs(oy) - bw - ih;
    // A button as wide or as high as the box, or larger, is not drawn.
    if (iw < W && ih < H)
        holder.Draw(dc, wxRect(x, y, iw, ih));
}

int CWebSlideShow::HitTest(const wxPoint& point, CBriselView* view, bool handles)
{
    // MoveTo receives only a rectangle, so the handle is remembered here for its test of which one
    // is being dragged.
    m_LastHitHandle = CBriselObject::HitTest(point, view, handles);
    return m_LastHitHandle;
}

void CWebSlideShow::MoveHandleTo(int handle, wxPoint point, CBriselView* view)
{
    // The select tool names the handle its press took, also where the press
    // was on the square's drawn edge, past the hit test's box.
    m_LastHitHandle = handle;
    CBriselObject::MoveHandleTo(handle, point, view);
}

void CWebSlideShow::MoveTo(const wxRect& rect, CBriselView* view)
{
    wxRect proposed = rect;
    // Proportions are kept only while handle 5 is dragged on an unrotated object with Shift down.
    // The two height tests keep the divisions below from a zero divisor.
    if (m_FirstImageBitmap.IsOk() && m_LastHitHandle == 5 && m_nAngle == 0 && s_isShiftDown && s_isShiftDown() &&
        m_FirstImageBitmap.GetHeight() > 0 && proposed.height != 0)
    {
        const double r = static_cast<double>(m_FirstImageBitmap.GetWidth()) / m_FirstImageBitmap.GetHeight();
        const double q = static_cast<double>(proposed.width) / proposed.height;
        // The side that is too long is shortened, so the result stays inside the proposed box. For
        // a picture of 800 by 400, r is 2: a proposed 300 by 200 becomes 300 by 150, and 500 by
        // 200 becomes 400 by 200.
        if (r > q)
            proposed.height = static_cast<int>(proposed.width / r);
        else
            proposed.width = static_cast<int>(proposed.height * r);
    }
    CBriselObject::MoveTo(proposed, view);
}

void CWebSlideShow::ResizeRectTracker()
{
    if (!m_FirstImageBitmap.IsOk())
        return;
    m_rect.width = m_FirstImageBitmap.GetWidth();
    m_rect.height = m_FirstImageBitmap.GetHeight();
    MoveTo(m_rect, m_pView);
}

void CWebSlideShow::Initialize(const wxString& file)
{
    m_Files.Add(file);
    // A link is stored as address and target with a bar between them, so a lone bar means neither.
    // The three lists grow together because they are read by the same index.
    m_Links.Add(wxS("|"));
    m_Titles.Add(wxEmptyString);
    // Only the first picture sets the size of the object; later ones leave it as it is.
    if (m_Files.size() == 1)
    {
        ReloadFirstImage();
        ResizeRectTracker();
        Invalidate();
        m_bAssetsModified = true;
    }
    Invalidate();
}

bool CWebSlideShow::RestoreOriginalSize(bool apply)
{
    // With apply false nothing is changed and the answer is simply true.
    if (!apply)
        return true;
    if (!m_FirstImageBitmap.IsOk())
        ReloadFirstImage();
    if (!m_FirstImageBitmap.IsOk())
        return true;
    // ResizeRectTracker sets the size before MoveTo, which then finds
    // nothing to do; the old and the new area are repainted here.
    Invalidate();
    ResizeRectTracker();
    Invalidate();
    if (m_pDoc)
        m_pDoc->m_bGeometryChanged = true;
    return true;
}
