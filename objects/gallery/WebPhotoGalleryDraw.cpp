// CWebPhotoGallery: the canvas picture (a table of framed pictures with
// their captions) and the size rules of moving and resizing.
#include "objects/gallery/WebPhotoGallery.h"

#include "app/BriselApp.h"
#include "core/ClipScope.h"
#include "core/ColorHelpers.h"
#include "core/DrawingHelpers.h"
#include "core/GeometryHelpers.h"
#include "objects/TextMeasurer.h"
#include "objects/gallery/ImageEntry.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>

namespace
{
// Lays the gallery out as a grid and paints it, and works out how large its rectangle must be.
// Drawing and sizing share the same parts: frame widths, caption height, padding on both sides of
// a picture, and spacing between cells and at the outer edges. Draw divides a given rectangle into
// cells, while GetConstrainedRect and GetFixedRect go the other way, from the parts to a
// rectangle, so a change to the layout must be made in all three. Draw also loads the pictures and
// the frame style when they are not in memory, and MoveTo passes each new rectangle through the
// size rules.
int WholePixels(int points)
{
    long value = 0;
    // Drops the fraction instead of rounding, so "13.33" gives 13. With no digits before the point
    // the result is 0.
    PointToPixel(points).BeforeFirst('.').ToLong(&value);
    return static_cast<int>(value);
}
} // namespace

wxFont CWebPhotoGallery::GetCaptionFont() const
{
    // Limited to 1 before and after scaling, since scaling down a small size could otherwise reach
    // 0.
    const int size = std::max(1, CBriselApp::ScaleFont(std::max(1, m_nFontSize)));
    return wxFont(size, wxFONTFAMILY_DEFAULT, m_FontItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                  m_FontBold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, m_FontUnderline, m_strFontFamily);
}

int CWebPhotoGallery::GetCaptionHeight()
{
    // Polaroid captions sit inside the card's bottom border, which GetFrameWidths already counts,
    // so they take no height of their own.
    if (!m_IncludeTitle || IsPolaroid())
        return 0;
    return MeasureText(wxS("AaBbYyZz"), GetCaptionFont()).y;
}

void CWebPhotoGallery::GetFrameWidths(int& left, int& top, int& right, int& bottom, bool loadFrame)
{
    if (m_StyleName == DefaultStyle)
    {
        left = top = right = bottom = m_ImageBorderWidth;
        return;
    }
    if (IsPolaroid())
    {
        left = top = right = m_ImageBorderWidth;
        // The bottom edge is twice the border plus the caption's font size in pixels: a border of
        // 10 and a 13 pixel font give 33, or 20 without captions.
        bottom = 2 * m_ImageBorderWidth + (m_IncludeTitle ? WholePixels(m_nFontSize) : 0);
        return;
    }
    // The size rules pass true because they may run before anything was drawn. Draw passes false,
    // having loaded the frame together with the pictures.
    if (loadFrame && (m_FrameStyle.GetName() != m_StyleName || !m_FrameStyle.IsLoaded()))
        m_FrameStyle.LoadStyle(m_StyleName);
    // If the frame held is that of another style, zero widths are used instead of its measures.
    if (m_FrameStyle.GetName() != m_StyleName)
    {
        left = top = right = bottom = 0;
        return;
    }
    left = m_FrameStyle.GetLeftWidth();
    top = m_FrameStyle.GetTopWidth();
    right = m_FrameStyle.GetRightWidth();
    bottom = m_FrameStyle.GetBottomWidth();
}

void CWebPhotoGallery::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect r = m_rect;
    // Normalizes a copy, so painting never alters the stored rectangle.
    NormalizeRect(r);
    if (m_Images.empty())
    {
        dc->SetPen(wxPen(wxColour(201, 201, 201), 1));
        dc->SetBrush(*wxWHITE_BRUSH);
        dc->DrawRectangle(r);
        dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        dc->SetTextForeground(*wxBLACK);
        dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        DrawWrappedLabel(*dc, _("Please select one or more images"), r);
        return;
    }
    // The frame is reloaded along with the pictures, so FreeMemory also makes a changed frame
    // style show up.
    if (!m_ImagesLoaded)
    {
        m_FrameStyle.UnloadStyle();
        if (!IsPlainStyle())
            m_FrameStyle.LoadStyle(m_StyleName);
        LoadImages();
    }
    const int count = static_cast<int>(m_ImageCache.size());
    // Fewer pictures than columns share the full width: two pictures in a three-column gallery get
    // two wide cells. Zero columns draw nothing, and the test below also guards the divisions by
    // n.
    const int n = std::min(count, m_Columns);
    if (n <= 0 || r.width <= 0 || r.height <= 0)
        return;

    int L = 0, T = 0, R = 0, B = 0;
    GetFrameWidths(L, T, R, B, false);
    const int S = m_CellSpacing;
    const int P = m_CellPadding;
    const wxFont font = GetCaptionFont();
    dc->SetFont(font);
    dc->SetTextForeground(m_TextColor.IsOk() ? m_TextColor : *wxBLACK);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int capH = GetCaptionHeight();
    const bool polaroid = IsPolaroid();
    const bool plain = IsPlainStyle();

    const int W = r.width;
    const int H = r.height;
    // What is left after frames, spacing and padding is shared evenly. With a width of 400, three
    // columns, frames of 2 on each side, spacing 3 and no padding: (400 - 12 - 12) / 3 = 125. It
    // can turn negative in a narrow gallery, hence the width checks before drawing.
    const int cellW = (W - n * (L + R) - (n + 1) * S - 2 * P * n) / n;
    // Rounds up for a part-filled last row: 7 pictures in 3 columns take 3 rows.
    const int rows = count / n + (count % n ? 1 : 0);
    const int cellH = std::max(0, (H - rows * (capH + T + B + 2 * P) - (rows + 1) * S) / rows);
    const int align = m_TextAlign == 1 ? wxALIGN_CENTER_HORIZONTAL : m_TextAlign == 2 ? wxALIGN_RIGHT : wxALIGN_LEFT;

    // Within the gallery's box and the part being repainted; each caption
    // within its own box as well.
    CClipScope clip(*dc, r);
    // rowTop is the top of the picture area, inside the frame and padding, not the top of the
    // cell.
    int rowTop = r.y + S + T + P;
    int k = 0;
    while (k < count)
    {
        std::vector<wxRect> places;
        std::vector<wxString> captions;
        int x = r.x + S + L + P;
        // A row is placed completely before it is drawn; the last one may hold fewer than n
        // pictures.
        for (int j = 0; j < n && k + j < count; ++j)
        {
            wxRect place(x, rowTop, cellW, cellH);
            const wxBitmap& bitmap = m_ImageCache[k + j];
            // Shrinks one side to keep the picture's proportions. With a variable thumbnail size,
            // an 800 by 600 picture in a 125 by 125 cell keeps its width and gets a height of 93,
            // while a 600 by 800 one keeps its height and gets a width of 93.
            if (cellH > 0 && m_MaintainAspectRatio && bitmap.IsOk() && bitmap.GetHeight() > 0 && place.height > 0)
            {
                const double ratio = static_cast<double>(bitmap.GetWidth()) / bitmap.GetHeight();
                const double cellRatio = static_cast<double>(place.width) / place.height;
                if (ratio > cellRatio)
                    place.height = m_ThumbnailHeight != -1 ? m_ThumbnailHeight : static_cast<int>(place.width / ratio);
                else
                    place.width = m_ThumbnailWidth != -1 ? m_ThumbnailWidth : static_cast<int>(ratio * place.height);
            }
            // Moves the narrowed picture within its cell; a width of 60 in a cell of 125 is
            // centered by a shift of 62 - 30 = 32.
            if (m_HorizontalAlign == 2)
                place.x += cellW - place.width;
            else if (m_HorizontalAlign == 1)
                place.x += cellW / 2 - place.width / 2;
            places.push_back(place);
            if (m_IncludeTitle && !polaroid)
                captions.push_back(ImageEntryField(m_Images[k + j], 1));
            // The step to the next picture covers this one's right side and the next one's left
            // side, so it holds both frame widths and the padding twice.
            x += L + R + cellW + S + 2 * P;
        }
        for (size_t i = 0; i < places.size(); ++i)
        {
            wxRect place = places[i];
            if (m_nVerticalAlign == 2)
                place.y += cellH - place.height;
            else if (m_nVerticalAlign == 1)
                place.y += cellH / 2 - place.height / 2;
            // Fills the whole area behind picture and border; the picture drawn on top leaves just
            // the border visible.
            if (plain && m_ImageBorderWidth > 0)
                FillSolidRect(dc,
                              wxRect(place.x - L, place.y - T, std::max(0, place.width + L + R),
                                     std::max(0, place.height + T + B)),
                              m_ImageBorderColor.IsOk() ? m_ImageBorderColor : *wxBLACK);
            else if (!plain)
            {
                wxRect framed(place.x - L, place.y - T, place.width + L + R, place.height + T + B);
                if (framed.width > 0 && framed.height > 0)
                    m_FrameStyle.Draw(dc, framed);
            }
            // A cell with no room shows no picture.
            wxBitmap& bitmap = m_ImageCache[k + i];
            // An entry without a usable bitmap keeps its place and frame, so the pictures after it
            // do not move up.
            if (bitmap.IsOk() && place.width > 0 && place.height > 0)
                DrawTransparentBitmap(dc, bitmap, place, true);
            if (polaroid && m_IncludeTitle && place.width > 0 && B > 0)
            {
                // Overlaps the picture's last pixel row and reaches down over the bottom border,
                // whose height B includes the caption's font size.
                const wxRect caption(place.x, place.y + place.height - 1, place.width, B);
                CClipScope captionClip(*dc, caption);
                dc->DrawLabel(ImageEntryField(m_Images[k + i], 1), caption, align | wxALIGN_CENTER_VERTICAL);
            }
        }
        // At least one picture was placed, so k grows on every pass and the loop ends.
        k += static_cast<int>(places.size());
        // Steps to the lower edge of the frames, where the captions of this row begin after the
        // padding.
        rowTop += B + cellH;
        for (size_t j = 0; j < captions.size(); ++j)
        {
            const wxRect caption(r.x + S + P + static_cast<int>(j) * (L + R + cellW + 2 * P + S), rowTop + P,
                                 L + R + cellW, capH);
            if (caption.width <= 0 || caption.height <= 0)
                continue;
            CClipScope captionClip(*dc, caption);
            dc->DrawLabel(captions[j], caption, align | wxALIGN_BOTTOM);
        }
        // Adds the rest of the row and the next frame's top. Together with the step above, one row
        // takes cellH + T + B + capH + S + 2 * P, the same sum cellH was derived from.
        rowTop += T + capH + S + 2 * P;
    }
}

void CWebPhotoGallery::MoveTo(const wxRect& rect, CBriselView* view)
{
    CBriselObject::MoveTo(GetConstrainedRect(rect), view);
}

wxRect CWebPhotoGallery::GetConstrainedRect(const wxRect& rect)
{
    // Both sides must be set for the fixed table; with either at -1 the requested size stands,
    // raised to the minimum where needed.
    if (m_ThumbnailWidth != -1 && m_ThumbnailHeight != -1 && m_ThumbnailWidth > 0 && m_ThumbnailHeight > 0)
        return GetFixedRect(rect);
    const int capH = GetCaptionHeight();
    int L = 0, T = 0, R = 0, B = 0;
    GetFrameWidths(L, T, R, B, true);
    const int N = static_cast<int>(m_Images.size());
    // At least one column and one row are assumed, so an empty gallery still gets a minimum size
    // and the division cannot fail.
    const int m = std::max(1, std::min(N, m_Columns));
    const int rows = std::max(1, N / m + (N % m ? 1 : 0));
    // Leaves no room for the pictures themselves: three columns with frames of 2 on each side,
    // spacing 3 and no padding need 3 * 4 + 4 * 3 = 24.
    const int minWidth = m * (L + R + 2 * m_CellPadding) + (m + 1) * m_CellSpacing;
    const int minHeight = rows * (capH + T + B + 2 * m_CellPadding) + (rows + 1) * m_CellSpacing;
    wxRect result = rect;
    result.width = std::max(result.width, minWidth);
    result.height = std::max(result.height, minHeight);
    return result;
}

// Keeps the requested corner but ignores the requested size. Row heights follow the decoded
// pictures, so the result depends on what LoadImages has put in the cache.
wxRect CWebPhotoGallery::GetFixedRect(const wxRect& rect)
{
    const int capH = GetCaptionHeight();
    int L = 0, T = 0, R = 0, B = 0;
    GetFrameWidths(L, T, R, B, true);
    const int N = static_cast<int>(m_Images.size());
    const int m = std::max(1, std::min(N, m_Columns));
    const int rows = std::max(1, N / m + (N % m ? 1 : 0));
    const int tw = m_ThumbnailWidth;
    const int th = m_ThumbnailHeight;
    const int width = m * (L + R + 2 * m_CellPadding + tw) + (m + 1) * m_CellSpacing;
    int height = (rows + 1) * m_CellSpacing + rows * (T + capH + B + 2 * m_CellPadding);
    const int cached = static_cast<int>(m_ImageCache.size());
    // Each row is as tall as its tallest picture. With thumbnails of 160 by 160, a row of pictures
    // twice as wide as high adds 80, and a row with one upright picture adds 160.
    for (int start = 0; start < cached; start += m)
    {
        int tallest = 0;
        for (int i = start; i < std::min(cached, start + m); ++i)
        {
            const wxBitmap& bitmap = m_ImageCache[i];
            if (!m_MaintainAspectRatio)
            {
                tallest = std::max(tallest, th);
                continue;
            }
            // A picture that did not load adds no height to its row.
            if (!bitmap.IsOk() || bitmap.GetHeight() <= 0)
                continue;
            const double ratio = static_cast<double>(bitmap.GetWidth()) / bitmap.GetHeight();
            const int h = ratio > static_cast<double>(tw) / th ? static_cast<int>(tw / ratio) : th;
            tallest = std::max(tallest, h);
        }
        height += tallest;
    }
    return wxRect(rect.x, rect.y, std::max(width, 2), std::max(height, 2));
}
