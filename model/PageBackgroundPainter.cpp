#include "model/PageBackgroundPainter.h"

#include "core/DrawingHelpers.h"
#include "model/BriselPage.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Tiles and cells stop here: a picture scaled to nothing, or a page far
// larger than any screen, must not make the placement loops run for ever.
constexpr long long MaxCells = 20000;
} // namespace

void PaintPageBackground(wxDC* dc, const CBriselPage& page, wxImage* image, const wxRect& visible, wxBitmap*& tile,
                         wxSize& tileCell)
{
    if (!dc)
        return;
    const int vx = visible.x, vy = visible.y, vw = std::max(1, visible.width), vh = std::max(1, visible.height);

    if (page.m_nBackgroundMode == 1 && image && image->IsOk())
    {
        const int iw = image->GetWidth();
        const int ih = image->GetHeight();
        float sx = 1, sy = 1;
        const wxString& size = page.m_strBackgroundSize;
        if (size == "cover" || size == "contain")
        {
            if (iw != 0 && ih != 0)
            {
                float s = static_cast<float>(vw) / iw;
                const int scaled = static_cast<int>(ih * s);
                if (size == "cover" ? scaled < vh : scaled > vh)
                    s = static_cast<float>(vh) / ih;
                sx = sy = s;
            }
        }
        else if (!size.empty())
        {
            const wxArrayString parts = wxSplit(size, ' ', 0);
            if (parts.GetCount() == 2)
            {
                auto factor = [](const wxString& part, int imageSize, int shown) -> float {
                    if (imageSize == 0)
                        return 1;
                    const int n = std::atoi(part.utf8_str());
                    if (part.Contains("px"))
                        return static_cast<float>(n) / imageSize;
                    if (part.Contains("%"))
                        return static_cast<float>(n) * shown / 100 / imageSize;
                    return 1;
                };
                sx = factor(parts[0], iw, vw);
                sy = factor(parts[1], ih, vh);
            }
        }
        int tw = iw, th = ih;
        if (sx != 1 || sy != 1)
        {
            tw = static_cast<int>(sx * iw);
            th = static_cast<int>(sy * ih);
        }
        // A picture scaled below a pixel has nothing to place.
        if (tw < 1 || th < 1 || tw > (1 << 16) || th > (1 << 16))
            return;
        const int repeat = page.m_nBackgroundRepeat;
        bool tiled = false;
        if (repeat == 0 && (tw < 250 || th < 250))
        {
            // "cover", "contain" and sizes in percent follow the visible
            // area: a resize or a zoom gives the picture another size.
            if (tile && tileCell != wxSize(tw, th))
            {
                delete tile;
                tile = nullptr;
            }
            if (!tile)
            {
                tileCell = wxSize(tw, th);
                const int nx = static_cast<int>(250.0f / tw) + 1;
                const int ny = static_cast<int>(250.0f / th) + 1;
                wxBitmap built(nx * tw, ny * th);
                wxMemoryDC memory(built);
                const wxImage scaled = (tw == iw && th == ih) ? *image : image->Scale(tw, th, wxIMAGE_QUALITY_HIGH);
                const wxBitmap cell(scaled);
                for (int row = 0; row < ny; ++row)
                    for (int column = 0; column < nx; ++column)
                        memory.DrawBitmap(cell, column * tw, row * th, false);
                memory.SelectObject(wxNullBitmap);
                tile = new wxBitmap(built);
            }
            tiled = true;
            tw = tile->GetWidth();
            th = tile->GetHeight();
        }
        long long x0 = 0, y0 = 0;
        const int align = page.m_nBackgroundHorizontalAlign;
        if (align == 2)
        {
            if (repeat == 2 || repeat == 3)
                x0 = vw - tw - 1;
            else
            {
                x0 = vw - 1;
                do
                    x0 -= tw;
                while (x0 > vx);
            }
        }
        else if (align == 1)
        {
            const int cw = page.m_bCenterInBrowser ? std::min(vw, page.m_sizePage.x) : vw;
            if (repeat == 2 || repeat == 3)
                x0 = cw / 2 - tw / 2;
            else
            {
                x0 = cw / 2 + tw - tw / 2;
                do
                    x0 -= tw;
                while (x0 > vx);
            }
        }
        const int valign = page.m_nBackgroundVerticalAlign;
        if (valign == 2)
        {
            if (repeat == 1 || repeat == 3)
                y0 = static_cast<long long>(vy) + vh - th - 1;
            else
            {
                y0 = static_cast<long long>(vy) + vh - 1;
                do
                    y0 -= th;
                while (y0 > vy);
            }
        }
        else if (valign == 1)
        {
            if (repeat == 1 || repeat == 3)
                y0 = vh / 2 - th / 2;
            else
            {
                y0 = vh / 2 + th - th / 2;
                do
                    y0 -= th;
                while (y0 > vy);
            }
        }
        long long cells = 0;
        for (long long y = y0; y < static_cast<long long>(vy) + vh - 1 && cells < MaxCells; y += th)
        {
            for (long long x = x0; x < static_cast<long long>(vx) + vw - 1 && cells < MaxCells; x += tw)
            {
                ++cells;
                if ((repeat == 1 && y != y0) || (repeat == 2 && x != x0) || (repeat == 3 && (x != x0 || y != y0)))
                    continue;
                if (tiled)
                    dc->DrawBitmap(*tile, static_cast<int>(x), static_cast<int>(y), false);
                else
                    DrawBitmapScaled(dc, *image, wxRect(static_cast<int>(x), static_cast<int>(y), tw, th));
            }
        }
    }
    else if (page.m_nBackgroundMode == 2)
    {
        // The published page's gradient runs from its top (or left) edge
        // over its height (or width) and scrolls with it; beyond it the
        // page colour the caller painted stays. Each row (or column) takes
        // the colour of its place on the page, mixed as the published
        // gradient picture mixes it, so that a part painted after a scroll
        // meets the part painted before.
        const wxColour from = page.m_colGradient.IsOk() ? page.m_colGradient : *wxWHITE;
        const wxColour to = page.m_colBackground.IsOk() ? page.m_colBackground : *wxWHITE;
        const bool down = page.m_nGradientStyle == 1;
        // Two page pixels more each side than the part shown: at a zoom
        // that makes a page pixel a fraction of the window's, the part's
        // edges, rounded to whole page pixels, fall inside the window's
        // edge pixels, which a band ending there covered in part only (a
        // light line a pixel high at the window's foot at 66 %, moved up
        // into the window by the next scroll).
        const int gx = vx - 2, gy = vy - 2, gw = vw + 4, gh = vh + 4;
        const long long length = std::max(1, down ? page.m_sizePage.y : page.m_sizePage.x);
        const long long first = std::max(0LL, static_cast<long long>(down ? gy : gx));
        const long long end = std::min(length, static_cast<long long>(down ? gy + gh : gx + gw) + 1);
        const double steps = length > 1 ? static_cast<double>(length - 1) : 1.0;
        auto colourAt = [&](long long i) {
            auto mix = [&](unsigned char a, unsigned char b) {
                return static_cast<unsigned char>(std::lround(a + (b - a) * (static_cast<double>(i) / steps)));
            };
            return wxColour(mix(from.Red(), to.Red()), mix(from.Green(), to.Green()), mix(from.Blue(), to.Blue()));
        };
        const wxPen pen = dc->GetPen();
        const wxBrush brush = dc->GetBrush();
        dc->SetPen(*wxTRANSPARENT_PEN);
        for (long long start = first; start < end;)
        {
            const wxColour colour = colourAt(start);
            long long next = start + 1;
            while (next < end && colourAt(next) == colour)
                ++next;
            dc->SetBrush(wxBrush(colour));
            const int a = static_cast<int>(start), n = static_cast<int>(next - start);
            if (down)
                dc->DrawRectangle(gx, a, gw, n);
            else
                dc->DrawRectangle(a, gy, n, gh);
            start = next;
        }
        dc->SetPen(pen);
        dc->SetBrush(brush);
    }
}

bool PageBackgroundStaysOnPage(const CBriselPage& page, bool upOrDown)
{
    switch (page.m_nBackgroundMode)
    {
    case 0:
    case 2:
    case 3:
        return true;
    case 1:
        // The columns start from the page's left or middle, or from the
        // right of the part shown, which a scroll sideways leaves where it
        // was on the page (its width is the window's); the rows from the
        // bottom of the part shown follow it up and down.
        return !(upOrDown && page.m_nBackgroundVerticalAlign == 2);
    default:
        return false;
    }
}

bool LoadPageBackgroundPicture(const wxString& file, wxImage& image)
{
    if (file.empty() || !wxFileName::FileExists(file))
        return false;
    wxLogNull quiet;
    if (!image.LoadFile(file, wxBITMAP_TYPE_ANY) || !image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return false;
    if (image.HasMask() && !image.HasAlpha())
        image.InitAlpha();
    return true;
}
