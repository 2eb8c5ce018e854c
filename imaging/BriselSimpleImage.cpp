/*
 * Paints a background picture into a rectangle by CSS-like words for position and repetition. Draw
 * prepares an off-screen bitmap, DrawInternal fills it from the cached rendering or has Paint
 * compose a new one, and the result is copied to the target in one step. Paint works out the first
 * tile on each axis with StartPosition and steps on from there by the picture's size. Loading or
 * unloading a picture drops the cached rendering.
 */
#include "imaging/BriselSimpleImage.h"

#include "imaging/ImageEx.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cmath>

namespace
{
// The leading integer of text the way atoi reads it: blanks, a sign, digits.
long long LeadingInteger(const wxString& text)
{
    // Text without a leading number gives 0 and anything after the digits is ignored: "-12px"
    // gives -12.
    size_t i = 0;
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    // Digits past the limit are skipped rather than added, so the value stays at or below
    // 9,999,999,999 and cannot overflow however long the text is.
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (value < 1000000000LL)
            value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

// The first tile position along one axis. origin/last: first and last pixel of
// the rectangle; size: the picture's size along the axis.
long long StartPosition(const wxString& position, const wxString& before, const wxString& after, long long origin,
                        long long last, long long size, bool repeats)
{
    // The result may lie before origin; for a repeating axis it is never after it, so that the
    // tiles cover the rectangle from its first pixel.
    const wxString keyword = position.Lower();
    long long start;
    if (keyword == before)
        return origin;
    if (keyword == after)
    {
        if (!repeats)
            return last - size;
        // last - k size with the smallest k >= 1 that reaches origin or before
        long long k = (last - origin) / size;
        // With origin 0, last 99 and size 30, k is 3 and 99 - 90 = 9 still lies inside, so k
        // becomes 4 and the start is -21; the tiles then fall at -21, 9, 39, 69 and 99.
        if (last - k * size > origin)
            ++k;
        // The lower bound of 1 matters when last equals origin, where the division gives 0 and no
        // step would be added.
        return last - std::max(1LL, k) * size;
    }
    if (keyword == "center")
        start = origin + (last - origin) / 2 - size / 2;
    else if (keyword.Contains("%"))
    {
        // The share of the picture is taken off the share of the rectangle: for "50%", last 99 and
        // size 30, 49.5 is cut to 49 and less 15 gives 34, the same as "center". Decimals in the
        // text are dropped, so "12.5%" counts as 12.
        wxString digits = keyword;
        digits.Replace("%", "");
        const long long p = LeadingInteger(digits);
        const float share = static_cast<float>(last - origin) * static_cast<float>(p) / 100.0f;
        const float own = std::trunc(static_cast<float>(size) * static_cast<float>(p)) / 100.0f;
        start = origin + static_cast<long long>(std::trunc(share)) - static_cast<long long>(std::trunc(own));
    }
    else
        start = LeadingInteger(keyword);
    // Goes back by whole tiles, rounded up, which keeps the pattern in place: a start of 34 with
    // size 30 goes back two tiles to -26, and tiles still fall at 4 and 34.
    if (repeats && start > origin)
        start -= ((start - origin + size - 1) / size) * size;
    return start;
}
} // namespace

CBriselSimpleImage::CBriselSimpleImage() = default;

CBriselSimpleImage::~CBriselSimpleImage() = default;

void CBriselSimpleImage::UnloadImage()
{
    // The rendering shows the old picture, so it goes too; m_CacheRect may stay, as it is read
    // only while there is a bitmap.
    m_CacheBitmap.reset();
    m_Image.Destroy();
}

bool CBriselSimpleImage::LoadImage(const wxString& path)
{
    // Unloading comes first, so a failed load leaves the object empty instead of showing the
    // previous picture.
    UnloadImage();
    if (path.empty() || !wxFileName::FileExists(path))
        return false;
    wxLogNull quiet;
    if (!m_Image.LoadFile(path, wxBITMAP_TYPE_ANY))
        m_Image.Destroy();
    return m_Image.IsOk();
}

// Returns an invalid image for a size that is not acceptable or cannot be allocated; callers have
// to check IsOk.
wxImage CBriselSimpleImage::Paint(int width, int height, const wxString& horizontal, const wxString& vertical,
                                  const wxString& repeat, const wxColour& background) const
{
    if (!CImageEx::IsAcceptableSize(width, height))
        return wxImage();
    wxImage canvas(width, height, true);
    if (!canvas.IsOk())
        return canvas;
    canvas.InitAlpha();
    const size_t count = static_cast<size_t>(width) * height;
    unsigned char* alpha = canvas.GetAlpha();
    // Without a valid background colour the canvas stays opaque black wherever no tile lands.
    std::fill(alpha, alpha + count, 255);
    if (background.IsOk())
    {
        canvas.SetRGB(wxRect(0, 0, width, height), background.Red(), background.Green(), background.Blue());
        std::fill(alpha, alpha + count, background.Alpha());
    }
    // Later matches win, as in the stored settings of earlier versions.
    int mode = 0;
    // Mode 0 tiles both ways, 1 across, 2 down, 3 paints once and 4 is the sliding door; an empty
    // or unknown word leaves 0.
    const wxString r = repeat.Lower();
    if (r == "repeat-x")
        mode = 1;
    if (r == "repeat-y")
        mode = 2;
    if (r == "no-repeat")
        mode = 3;
    if (r == "sliding-door")
        mode = 4;
    // Without a picture the background alone is the result.
    if (!m_Image.IsOk())
        return canvas;
    // Held as long long because positions read from text can go beyond the range of int.
    const long long iw = m_Image.GetWidth(), ih = m_Image.GetHeight();
    if (iw <= 1 && ih <= 1)
        return canvas; // a 1 x 1 picture is never painted
    auto paste = [&](long long x, long long y) {
        // Tiles wholly outside are refused, so the cut below leaves a part at least one pixel wide
        // and high, and the casts to int stay in range.
        if (x >= width || y >= height || x + iw <= 0 || y + ih <= 0)
            return;
        if (x < 0 || y < 0)
        {
            // Cut the tile to its part inside the canvas and paste it at the edge.
            const long long cx = x < 0 ? -x : 0, cy = y < 0 ? -y : 0;
            // A negative offset in Size cuts from the left and top: a tile 30 wide at x = -21
            // loses 21 columns, and the remaining 9 are pasted at 0.
            const wxImage part = m_Image.Size(wxSize(static_cast<int>(iw - cx), static_cast<int>(ih - cy)),
                                              wxPoint(static_cast<int>(-cx), static_cast<int>(-cy)));
            canvas.Paste(part, static_cast<int>(x + cx), static_cast<int>(y + cy));
        }
        else
            canvas.Paste(m_Image, static_cast<int>(x), static_cast<int>(y));
    };
    if (mode == 4)
    {
        // Two copies side by side, the second covering the first from just before its middle: with
        // a width of 200 it starts at column 99. The position words play no part here.
        paste(0, 0);
        paste(iw / 2 - 1, 0);
        return canvas;
    }
    const bool repeatX = mode == 0 || mode == 1, repeatY = mode == 0 || mode == 2;
    const long long right = width - 1, bottom = height - 1;
    long long x = StartPosition(horizontal, "left", "right", 0, right, iw, repeatX);
    long long y = StartPosition(vertical, "top", "bottom", 0, bottom, ih, repeatY);
    // Tiles wholly before the canvas show nothing: start at the last one before it.
    if (repeatX && x < -iw)
        x += ((-x) / iw - 1) * iw;
    // Whole tiles are skipped, so the pattern does not shift: -100 with height 30 becomes -40.
    // Without this, a far negative offset would send the loop through a huge number of unseen
    // tiles.
    if (repeatY && y < -ih)
        y += ((-y) / ih - 1) * ih;
    // A start beyond the last pixel, possible only on an axis that does not repeat, paints
    // nothing.
    for (long long ty = y; ty <= bottom; ty += ih)
    {
        for (long long tx = x; tx <= right; tx += iw)
        {
            if (mode == 0 || (mode == 1 && ty == y) || (mode == 2 && tx == x) || (mode == 3 && tx == x && ty == y))
                paste(tx, ty);
            // Modes 2 and 3 have one tile per row.
            if (!repeatX)
                break;
        }
        // Modes 1 and 3 have a single row.
        if (!repeatY)
            break;
    }
    return canvas;
}

void CBriselSimpleImage::DrawInternal(wxDC* dc, const wxRect& rect, const wxString& horizontal,
                                      const wxString& vertical, const wxString& repeat, const wxColour& background)
{
    if (!dc || rect.width <= 0 || rect.height <= 0)
        return;
    // The size decides whether the rendering is used again; the position of rect does not matter.
    if (m_CacheBitmap && m_CacheRect.width == rect.width && m_CacheRect.height == rect.height)
    {
        dc->DrawBitmap(*m_CacheBitmap, rect.x, rect.y, false);
        return;
    }
    // Dropped first, so if Paint fails there is no bitmap that m_CacheRect could wrongly describe.
    m_CacheBitmap.reset();
    const wxImage canvas = Paint(rect.width, rect.height, horizontal, vertical, repeat, background);
    if (!canvas.IsOk())
        return;
    m_CacheRect = rect;
    m_CacheBitmap = std::make_unique<wxBitmap>(canvas, -1, 1.0);
    dc->DrawBitmap(*m_CacheBitmap, rect.x, rect.y, false);
}

void CBriselSimpleImage::Draw(wxDC* dc, const wxRect& target, const wxString& horizontal, const wxString& vertical,
                              const wxString& repeat, const wxColour& background)
{
    // The size is checked here as well as in Paint, because the off-screen bitmap is allocated
    // before Paint is reached.
    if (!dc || target.width <= 0 || target.height <= 0 || !CImageEx::IsAcceptableSize(target.width, target.height))
        return;
    wxBitmap area;
    if (m_Image.IsOk() && m_Image.HasAlpha())
    {
        // For a picture with alpha the off-screen bitmap starts fully transparent; InitAlpha makes
        // the pixels opaque, so the alpha is then set to 0 by hand.
        wxImage clear(target.width, target.height, false);
        clear.SetRGB(wxRect(0, 0, target.width, target.height), 255, 255, 255);
        clear.InitAlpha();
        std::fill(clear.GetAlpha(), clear.GetAlpha() + static_cast<size_t>(target.width) * target.height, 0);
        area = wxBitmap(clear, 32);
    }
    else
        area = wxBitmap(target.width, target.height);
    if (!area.IsOk())
        return;
    wxMemoryDC memory(area);
    // The off-screen bitmap has its own origin, so the rectangle starts at (0, 0) and the target's
    // position comes in only with the Blit.
    DrawInternal(&memory, wxRect(0, 0, target.width, target.height), horizontal, vertical, repeat, background);
    dc->Blit(target.x, target.y, target.width, target.height, &memory, 0, 0, wxCOPY, false);
    memory.SelectObject(wxNullBitmap);
}
