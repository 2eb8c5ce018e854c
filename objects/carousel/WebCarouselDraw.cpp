// CWebCarousel: the canvas picture (the current panel's children, the
// buttons, the pagination icons or the numbered selector), and the pictures
// the program paints or carries for it.
#include "objects/carousel/WebCarousel.h"

#include "core/ClipScope.h"
#include "core/Resources.h"
#include "imaging/BriselImage.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/translation.h>

#include <algorithm>
#include <cmath>

namespace
{
// Paints the carousel on the canvas and notes where its clickable parts lie. Draw empties the hit
// rectangles, lets the layer paint the container with its current panel, and then adds the drop
// hint, the numbers or icons and the two buttons, which store their rectangles in m_rectHits for
// OnLButtonDown. The pictures of the user are loaded on first use and stay cached until another
// function resets them. PaintPaginationIcon works without a device context, so the canvas icons
// and the PNG files come from the same pixels.
const wxColour kGrey(170, 170, 170);

// An alignment other than 0 and 1 acts as 2.
int Aligned(int align)
{
    return align == 0 || align == 1 ? align : 2;
}

// The x (or y) of a box of size placed in the span [start, start + length).
int Place(int align, int start, int length, int border, int offset, int size, bool middleHasBorder)
{
    // At either end the offset pushes the box inwards whatever its sign, while in the middle a
    // negative offset moves it left or up. With start 100, length 200, border 2, offset 4 and size
    // 30, the results are 106 for 0, 189 for 1 without the border (191 with it), and 263 for 2.
    switch (Aligned(align))
    {
    case 0:
        return start + std::abs(offset) + border;
    case 1:
        return start + offset + (middleHasBorder ? border : 0) + (length - size) / 2;
    default:
        return start + length - 1 - std::abs(offset) - border - size;
    }
}

// A dark disc in a white ring with a white chevron: the picture the
// program falls back on when its own file is missing.
wxImage PaintButton(bool next)
{
    const int size = CWebCarousel::BuiltInButtonSize;
    wxImage image(size, size);
    image.InitAlpha();
    const double c = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Measured from the middle of the pixel to the centre of the picture, which keeps the
            // disc symmetrical on an even size of 30.
            const double px = x + 0.5 - c, py = y + 0.5 - c;
            const double r = std::hypot(px, py);
            unsigned char v = 0, a = 0;
            // Outside this radius the pixel stays fully transparent. Between 12 and 14.5 lies the
            // white ring, and inside it the black disc.
            if (r <= 14.5)
            {
                a = 255;
                v = r > 12.0 ? 255 : 0;
                // The chevron: two strokes meeting at the point.
                const double sx = next ? px : -px;
                // The two strokes are the lines where the distance from the middle row equals 4 -
                // sx, so they meet at sx 4. Pixel (15, 18) of the next picture has px 0.5 and py
                // 3.5, which gives d 0, the middle of a stroke. Mirroring the x value lets the
                // back picture use the same formula.
                const double d = std::abs(std::abs(py) - (4.0 - sx));
                // The limits on sx and py cut the strokes to length, and 1.6 sets their thickness.
                if (r <= 12.0 && d < 1.6 && sx > -3.5 && sx < 4.5 && std::abs(py) < 7.0)
                    v = 255;
            }
            image.SetRGB(x, y, v, v, v);
            image.SetAlpha(x, y, a);
        }
    return image;
}
} // namespace

wxString CWebCarousel::GetBuiltInButtonPath(bool next)
{
    return GetResourcesFolder() + (next ? wxS("/icons/carousel_next.png") : wxS("/icons/carousel_back.png"));
}

const wxImage& CWebCarousel::GetBuiltInButton(bool next)
{
    // Kept for the life of the program and shared by all carousels, so the returned reference
    // stays valid.
    static wxImage pictures[2];
    wxImage& picture = pictures[next ? 1 : 0];
    if (!picture.IsOk())
    {
        const wxString path = GetBuiltInButtonPath(next);
        // A missing or unreadable file is expected here and answered with the painted picture, so
        // wxWidgets must not report it to the user.
        wxLogNull quiet;
        if (!wxFileExists(path) || !picture.LoadFile(path, wxBITMAP_TYPE_PNG))
            picture = PaintButton(next);
    }
    return picture;
}

wxImage CWebCarousel::PaintPaginationIcon(int diameter, const wxColour& outline, const wxColour& fill)
{
    // Limits the picture to between 3 and 1002 pixels a side, whatever number a caller passes.
    const int d = std::clamp(diameter, 0, 999);
    const int side = d + 3;
    wxImage image(side, side);
    image.InitAlpha();
    const wxColour line = outline.IsOk() ? outline : *wxBLACK;
    const wxColour inside = fill.IsOk() ? fill : *wxWHITE;
    // The circle of the box (1, 1, d, d), its outline one pixel wide,
    // anti-aliased by 4 x 4 samples per pixel.
    const double c = 1.0 + d / 2.0;
    // The outline is centred on the circle's edge, half a pixel to each side. A diameter of 12
    // gives a side of 15, a centre at 7 and radii of 6.5 and 5.5.
    const double outer = d / 2.0 + 0.5, inner = d / 2.0 - 0.5;
    constexpr int samples = 4;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            int onLine = 0, onFill = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                {
                    const double r = std::hypot(x + (sx + 0.5) / samples - c, y + (sy + 0.5) / samples - c);
                    // The inner circle is tested first, so each sample counts once. With a
                    // diameter of 0 the inner radius is negative and only a dot of outline
                    // remains.
                    if (r <= inner)
                        ++onFill;
                    else if (r <= outer)
                        ++onLine;
                }
            const int covered = onLine + onFill;
            // Leaving here also keeps the mixing below from dividing by zero.
            if (covered == 0)
            {
                image.SetRGB(x, y, 255, 255, 255);
                image.SetAlpha(x, y, 0);
                continue;
            }
            // Averages the colours over the covered samples only, so the rim takes no tint from
            // the empty ones. With 4 samples on a black outline and 12 on a white fill, each
            // channel is 255 * 12 / 16 = 191.
            auto mix = [&](unsigned char a, unsigned char b) {
                return static_cast<unsigned char>((a * onLine + b * onFill) / covered);
            };
            image.SetRGB(x, y, mix(line.Red(), inside.Red()), mix(line.Green(), inside.Green()),
                         mix(line.Blue(), inside.Blue()));
            // The coverage goes into the alpha value: 8 of 16 samples give 127, about half
            // transparent.
            image.SetAlpha(x, y, static_cast<unsigned char>(covered * 255 / (samples * samples)));
        }
    return image;
}

bool CWebCarousel::CreatePaginationImage(const wxString& path, int diameter, wxColour outline, wxColour fill)
{
    wxLogNull quiet;
    // With the log silenced, the result is the only sign of a failure, so the caller has to look
    // at it. wxWidgets needs its PNG handler registered for this.
    return PaintPaginationIcon(diameter, outline, fill).SaveFile(path, wxBITMAP_TYPE_PNG);
}

// ---- The canvas picture --------------------------------------------------------------

void CWebCarousel::DrawNumberedSelector(wxDC* dc)
{
    const int count = std::clamp(m_nPageCount, 1, static_cast<int>(MaxPanels));
    wxString all;
    for (int i = 1; i <= count; ++i)
        all << i;
    wxCoord tw = 0, th = 0;
    dc->GetTextExtent(all, &tw, &th);
    const long long row = static_cast<long long>(tw) + 8LL * count + 8;
    if (row >= m_rect.width || row >= m_rect.height)
        return;
    const int border = GetBorderWidth();
    // The boxes are th + 4 high, which leaves 2 pixels between them and the bottom border.
    const int y = m_rect.y + m_rect.height - th - 6 - border;
    int x = m_rect.x + border + 1;
    for (int i = 0; i < count; ++i)
    {
        const wxString label = wxString::Format(wxS("%d"), i + 1);
        wxCoord wi = 0, hi = 0;
        dc->GetTextExtent(label, &wi, &hi);
        // Four pixels of room on each side of the number and two above and below. The step at the
        // end of the loop is wi + 10, so two pixels stay free between boxes.
        const wxRect box(x, y, wi + 8, th + 4);
        m_rectHits[i] = box;
        if (i == m_nSelectedPanel)
        {
            dc->SetBrush(wxBrush(kGrey));
            dc->SetPen(*wxTRANSPARENT_PEN);
            dc->SetTextForeground(*wxWHITE);
        }
        else
        {
            dc->SetBrush(*wxWHITE_BRUSH);
            dc->SetPen(wxPen(kGrey, 1, wxPENSTYLE_SOLID));
            dc->SetTextForeground(kGrey);
        }
        dc->DrawRectangle(box);
        dc->DrawLabel(label, box, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
        x += wi + 10;
    }
}

void CWebCarousel::DrawButton(wxDC* dc, bool next)
{
    std::unique_ptr<CBriselImage>& cache = next ? m_pNextImage : m_pPreviousImage;
    const wxString& file = next ? m_strNextImage : m_strPreviousImage;
    // Filled at most once until a reset, with either the user's picture or the built-in one. A
    // file that cannot be loaded is therefore not tried again at every paint.
    if (!cache)
    {
        cache = std::make_unique<CBriselImage>();
        bool loaded = false;
        if (!file.empty())
        {
            wxLogNull quiet;
            loaded = cache->LoadImage(file) && cache->IsLoaded();
        }
        if (!loaded)
        {
            // Starts from a fresh object, so that nothing of a failed load is left in it.
            cache = std::make_unique<CBriselImage>();
            cache->m_Image.m_Image = GetBuiltInButton(next);
        }
    }
    if (!cache->IsLoaded())
        return;
    const int iw = cache->m_Image.m_Image.GetWidth();
    const int ih = cache->m_Image.m_Image.GetHeight();
    const int border = GetBorderWidth();
    // The border counts in the middle position across but not down. In a carousel 400 wide at x 0
    // without a border, a picture of 30 with an offset of 4 puts the back button at 4 and the next
    // button at 365.
    const int x = Place(next ? m_nNextHorizontalAlign : m_nPreviousHorizontalAlign, m_rect.x, m_rect.width, border,
                        next ? m_nNextOffsetX : m_nPreviousOffsetX, iw, true);
    const int y = Place(next ? m_nNextVerticalAlign : m_nPreviousVerticalAlign, m_rect.y, m_rect.height, border,
                        next ? m_nNextOffsetY : m_nPreviousOffsetY, ih, false);
    const wxRect target(x, y, iw, ih);
    m_rectHits[next ? NextHit : BackHit] = target;
    if (iw < m_rect.width && ih < m_rect.height)
        cache->Draw(dc, target);
}

void CWebCarousel::DrawBuiltInPagination(wxDC* dc)
{
    const int count = std::clamp(m_nPageCount, 1, static_cast<int>(MaxPanels));
    const int size = std::clamp(m_nIconSize, 0, 999);
    const int padding = m_nIconPadding;
    const int border = GetBorderWidth();
    // Without a size there are no icons, and their hit rectangles stay empty as Draw left them.
    if (size <= 0)
        return;
    // The pictures are laid out as the page lays out the ones it publishes:
    // each as large as its file (the circle and a margin around it), in its
    // padding, the row in the wrapper's padding box.
    const wxBitmap normal(PaintPaginationIcon(size, m_colIconBorder, m_colIcon));
    // Filled with the outline's colour, so the current page shows as a solid disc.
    const wxBitmap current(PaintPaginationIcon(size, m_colIconBorder, m_colIconBorder));
    const int side = normal.GetWidth();
    // Each icon has the padding on both sides, but the outer two are not counted. Four icons of
    // size 12 are 15 wide each, and with a padding of 12 the span is 60 + 6 * 12 = 132.
    const int span = count * side + (2 * count - 2) * padding;
    int x = 0;
    switch (Aligned(m_nIconHorizontalAlign))
    {
    case 0:
        x = m_rect.x + std::abs(padding) + border;
        break;
    case 1:
        // Centres the span between the borders: in a width of 400 without a border, the span of
        // 132 starts at 134.
        x = m_rect.x + border + (m_rect.width - 2 * border - span) / 2;
        break;
    default:
        x = m_rect.x + m_rect.width - span - std::abs(padding) - border;
        break;
    }
    int y = 0;
    switch (Aligned(m_nIconVerticalAlign))
    {
    case 0:
        y = m_rect.y + border + std::abs(padding);
        break;
    case 1:
        // The row's margin puts the icon's own size in the middle.
        y = m_rect.y + border + (m_rect.height - size) / 2;
        break;
    default:
        // Uses the full side of the picture, not the circle: in a height of 200 without a border,
        // a side of 15 and a padding of 12 put the row at 173.
        y = m_rect.y + m_rect.height - border - std::abs(padding) - side;
        break;
    }
    for (int i = 0; i < count; ++i)
    {
        // The circle, one pixel inside its picture.
        const wxRect hit(x + 1, y + 1, size, size);
        m_rectHits[i] = hit;
        // GetBottomRight is the last pixel inside the rectangle, so an icon that ends exactly at
        // the carousel's edge is still drawn, and one that sticks out is left out whole.
        if (m_rect.Contains(hit.GetTopLeft()) && m_rect.Contains(hit.GetBottomRight()))
            dc->DrawBitmap(i == m_nSelectedPanel ? current : normal, x, y, true);
        // One icon and the paddings of two neighbours: 15 + 24 = 39, so the fourth icon starts 117
        // after the first and ends at the span of 132.
        x += side + 2 * padding;
    }
}

void CWebCarousel::DrawCustomPagination(wxDC* dc)
{
    auto load = [](std::unique_ptr<CBriselImage>& cache, const wxString& file) {
        // A failed load leaves an object that is not loaded, which also stops further tries until
        // the cache is reset.
        if (cache || file.empty())
            return;
        cache = std::make_unique<CBriselImage>();
        wxLogNull quiet;
        cache->LoadImage(file);
    };
    load(m_pDefaultImage, m_strImageDefault);
    load(m_pActiveImage, m_strImageActive);
    // The default picture sets the size of the whole row, so without it nothing is laid out, even
    // if the active one is there.
    if (!m_pDefaultImage || !m_pDefaultImage->IsLoaded())
        return;
    const int count = std::clamp(m_nPageCount, 1, static_cast<int>(MaxPanels));
    const int iw = m_pDefaultImage->m_Image.m_Image.GetWidth();
    const int ih = m_pDefaultImage->m_Image.m_Image.GetHeight();
    const int padding = m_nIconPadding;
    const int border = GetBorderWidth();
    // Computed in 64 bits, as the width comes from a user's file and is multiplied by the page
    // count.
    const long long span = static_cast<long long>(count) * iw + (2LL * count - 2) * padding;
    long long x = 0;
    switch (Aligned(m_nIconHorizontalAlign))
    {
    case 0:
        x = m_rect.x + std::abs(padding) + border;
        break;
    case 1:
        x = m_rect.x + padding + border + (m_rect.width - span) / 2;
        break;
    default:
        x = m_rect.x + m_rect.width - span - std::abs(padding) - 1 - border;
        break;
    }
    // The icon padding serves as the distance from the top or bottom edge.
    const int y = Place(m_nIconVerticalAlign, m_rect.y, m_rect.height, border, padding, ih, false);
    for (int i = 0; i < count; ++i)
    {
        // Clamped before it is narrowed to int, so a very wide row cannot wrap round to a place on
        // the canvas.
        const wxRect hit(static_cast<int>(std::clamp<long long>(x, -1000000, 1000000)), y, iw, ih);
        m_rectHits[i] = hit;
        if (m_rect.Contains(hit.GetTopLeft()) && m_rect.Contains(hit.GetBottomRight()))
        {
            CBriselImage* picture = m_pDefaultImage.get();
            // The current page is drawn with the active picture, fitted to the default one's
            // rectangle. If that picture is missing its place stays empty, but the gap keeps its
            // width.
            if (i == m_nSelectedPanel)
                picture = m_pActiveImage && m_pActiveImage->IsLoaded() ? m_pActiveImage.get() : nullptr;
            if (picture)
                picture->Draw(dc, hit);
        }
        x += iw + 2LL * padding;
    }
}

void CWebCarousel::Draw(wxDC* dc)
{
    if (!dc || m_rect.width < 1 || m_rect.height < 1 || m_rect.width > 32767 || m_rect.height > 32767)
        return;
    // What is not drawn now cannot be clicked.
    for (wxRect& hit : m_rectHits)
        hit = wxRect();
    // Set here for the layer's painting and again after it, since the children may leave another
    // font or background mode in the device context.
    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    // The container as a layer draws it: fill, background and the children
    // of the current panel (the others are not visible, IsParentVisible).
    CWebLayer::Draw(dc);
    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    // The hint shows when no panel is selected as well as when the selected one is empty.
    const std::vector<int>* shown = GetPanel(m_nSelectedPanel);
    if (!shown || shown->empty())
    {
        wxRect hint = m_rect;
        // Takes 10 pixels off each side, so a carousel 20 pixels wide or less gets no hint.
        hint.Deflate(10, 0);
        if (hint.width > 0 && hint.height > 0)
        {
            // Keeps a text longer than the carousel from running over its neighbours. The clipping
            // lasts until the end of this block.
            CClipScope clip(*dc, hint);
            dc->SetTextForeground(kGrey);
            dc->DrawLabel(_("Drag & drop objects to this area to make them part of the carousel"), hint,
                          wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
        }
    }

    // With pagination off the canvas still offers numbers, so that the panels can be reached while
    // editing.
    if (m_nPaginationMode == 0)
        DrawNumberedSelector(dc);
    // With navigation off the two button rectangles stay empty, and a click there does not change
    // the panel.
    if (m_bEnableNavigation)
    {
        DrawButton(dc, false);
        DrawButton(dc, true);
    }
    // Painted after the buttons, so the icons lie on top where the two overlap.
    if (m_nPaginationMode == 1)
        DrawBuiltInPagination(dc);
    else if (m_nPaginationMode == 2)
        DrawCustomPagination(dc);
}
