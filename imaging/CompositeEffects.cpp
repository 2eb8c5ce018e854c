// The effects of CImageEx that combine several steps: reflections, the pencil
// sketch, the impressionist look, the text watermark and mosaic tiles.
#include "imaging/ImageEx.h"

#include "app/ScreenScale.h"
#include "imaging/ColorFilters.h"
#include "imaging/ImageAlpha.h"
#include "core/GeometryHelpers.h"
#include "imaging/ImageMath.h"
#include "imaging/NeighbourhoodFilters.h"
#include "imaging/ParallelRows.h"
#include "imaging/SharedRandom.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace imagemath;

namespace
{
// DrawLine, DrawRect and a filled DrawRect on a bare RGB buffer, pixel for
// pixel the same, for several threads at once (no toolkit colours).
void LineRaw(unsigned char* data, int w, int h, int x1, int y1, int x2, int y2, const unsigned char* rgb)
{
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
    if (!inside(x1, y1) || !inside(x2, y2))
        return;
    int x = x1, y = y1;
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int longer = xMajor ? dx : dy, shorter = xMajor ? dy : dx;
    int error = (longer + 1) / 2;
    for (int i = 0; i <= longer; ++i)
    {
        unsigned char* p = data + 3 * (static_cast<size_t>(y) * w + x);
        p[0] = rgb[0];
        p[1] = rgb[1];
        p[2] = rgb[2];
        error += shorter;
        if (error > longer)
        {
            error -= longer;
            if (xMajor)
                y += sy;
            else
                x += sx;
        }
        if (xMajor)
            x += sx;
        else
            y += sy;
    }
}

void FillRectRaw(unsigned char* data, int w, int h, const wxRect& rect, const unsigned char* rgb)
{
    wxRect clipped;
    if (!ClipArea(rect, wxRect(0, 0, w, h), clipped))
        return;
    for (int y = clipped.y; y < clipped.y + clipped.height; ++y)
    {
        unsigned char* p = data + 3 * (static_cast<size_t>(y) * w + clipped.x);
        for (int x = 0; x < clipped.width; ++x, p += 3)
        {
            p[0] = rgb[0];
            p[1] = rgb[1];
            p[2] = rgb[2];
        }
    }
}

void OutlineRectRaw(unsigned char* data, int w, int h, const wxRect& rect, const unsigned char* rgb)
{
    const long long x = rect.x, y = rect.y;
    const long long r = x + rect.width - 1, b = y + rect.height - 1;
    auto side = [&](long long x1, long long y1, long long x2, long long y2) {
        if (std::max({std::llabs(x1), std::llabs(y1), std::llabs(x2), std::llabs(y2)}) < (1LL << 30))
            LineRaw(data, w, h, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                    static_cast<int>(y2), rgb);
    };
    side(x, y, r, y);
    side(x, b, r, b);
    side(x, y + 1, x, b - 1);
    side(r, y + 1, r, b - 1);
}
} // namespace

bool CImageEx::Reflection(int strength)
{
    if (!HasPixels())
        return false;
    // Above 127 the top alpha (about twice the strength) would wrap around.
    strength = ClampInt(strength, 0, 127);
    const int height = GetHeight(), width = GetWidth();
    if (!IsAcceptableSize(width, 2LL * height))
        return false;
    // The picture over its mirror image, which fades out downward: row i of
    // the picture is mirrored at row 2 * height - 1 - i, its alpha rising
    // with i. Above, the picture keeps its alpha (opaque without a plane).
    wxImage result(width, 2 * height, false);
    if (!result.IsOk())
        return false;
    result.InitAlpha();
    const double step = static_cast<double>(static_cast<float>(strength * 2)) / height;
    const unsigned char* data = m_Image.GetData();
    const unsigned char* alpha = m_Image.HasAlpha() ? m_Image.GetAlpha() : nullptr;
    unsigned char* out = result.GetData();
    unsigned char* outAlpha = result.GetAlpha();
    const size_t W = static_cast<size_t>(width);
    ParallelRows(2 * height, width, [&](int first, int last) {
        for (int row = first; row < last; ++row)
        {
            const int i = row < height ? row : 2 * height - 1 - row;
            std::memcpy(out + 3 * W * static_cast<size_t>(row), data + 3 * W * static_cast<size_t>(i), 3 * W);
            unsigned char* a = outAlpha + W * static_cast<size_t>(row);
            if (row >= height)
                std::memset(a, ClampByte(Round(i * step / 255 * 255)), W);
            else if (alpha)
                std::memcpy(a, alpha + W * static_cast<size_t>(i), W);
            else
                std::memset(a, 255, W);
        }
    });
    m_Image = result;
    return true;
}

bool CImageEx::WaterReflection(int distance, int distortion, int fade, int frequency)
{
    // An invalid picture is a failure here as everywhere else.
    if (!HasPixels())
        return false;
    frequency = ClampInt(frequency, 1, 100);
    const int a = ClampInt(distance, 0, 100);
    distortion = ClampInt(distortion, -1000, 1000);
    fade = ClampInt(fade, -100000, 100000);
    int width = GetWidth(), height = GetHeight();
    wxImage source;
    if (a >= 51)
    {
        const long long newHeight = static_cast<long long>(height) * (2 * a - 2) / 100;
        if (!IsAcceptableSize(width, newHeight))
            return false;
        // The new area starts black; the reflection below paints it.
        source = m_Image.Size(wxSize(width, static_cast<int>(newHeight)), wxPoint(0, 0), 0, 0, 0);
        if (!source.IsOk())
            return false;
        const wxImage copy = source.Copy();
        source.Paste(copy, 0, height - 1);
        width = source.GetWidth();
        height = source.GetHeight();
    }
    else
        source = m_Image; // only read
    wxImage target = source.Copy();
    if (!target.HasAlpha())
        target.InitAlpha();
    const double reflection = height * static_cast<double>(std::min(a, 50)) / 100;
    const int period = height / frequency;
    const double amplitude = static_cast<double>(static_cast<float>(distortion + 2));
    const float phase0 = static_cast<float>(50 * width) / 100.0f;
    const unsigned char* src = source.GetData();
    unsigned char* dst = target.GetData();
    unsigned char* alpha = target.GetAlpha();
    // Each row below the line reads the source only: the rows run on several threads.
    ParallelRows(height, width, [&](int first, int last) {
        std::vector<double> xs(static_cast<size_t>(width)), ys(xs.size());
        for (int y = first; y < last; ++y)
        {
            if (!(y > reflection))
                continue;
            unsigned char* alphaRow = alpha + static_cast<size_t>(y) * width;
            if (reflection == 0)
            {
                // No reflection line: nothing to mirror, everything below the top row fades out.
                std::memset(alphaRow, 0, static_cast<size_t>(width));
                continue;
            }
            double t = (y - reflection) * period / reflection;
            if (t == 0)
                t = 0.00001;
            const double o = ((fade / 50.0) * reflection - y) / reflection;
            const double mirrored = 2 * reflection - y;
            for (int x = 0; x < width; ++x)
            {
                const float w = static_cast<float>(std::sin((phase0 + x) / t) * amplitude);
                float sy = static_cast<float>(w + mirrored);
                if (sy < 0)
                    sy += height;
                if (sy >= height)
                    sy -= height;
                double sx = x + w;
                if (sx < 0)
                    sx = x - w;
                if (sx >= width)
                    sx = x - w;
                xs[static_cast<size_t>(x)] = sx;
                ys[static_cast<size_t>(x)] = sy;
                alphaRow[x] = ClampByteD(alphaRow[x] * o);
            }
            ClampBicubicRow(width, height, xs.data(), ys.data(), width, PixelAt(dst, width, 0, y), src, 3 * width);
        }
    });
    m_Image = target;
    return true;
}

bool CImageEx::Sketch(int strength)
{
    if (!HasPixels())
        return false;
    strength = ClampInt(strength, -100000, 100000);
    // The picture's alpha (and mask) with new colours.
    wxImage canvas = m_Image.Copy();

    // The threshold reads each pixel before it writes it: it works on its copy in place.
    wxImage layer1 = m_Image.Copy();
    {
        CImageThreshold threshold(true, 3 * strength / 4, 255, 0, *wxBLACK, *wxWHITE);
        layer1 = threshold.Process(layer1, false);
    }
    wxImage layer2 = m_Image.Copy();
    {
        CImageSobel sobel(true);
        layer2 = sobel.Process(layer2, true);
        CImageReplaceColor whiten(*wxWHITE, wxColour(255, 255, 255, 255), strength);
        layer2 = whiten.Process(layer2, false);
    }
    // White paper, the first layer's pixels without a full channel over it,
    // then the second's.
    const size_t width = static_cast<size_t>(GetWidth());
    unsigned char* out = canvas.GetData();
    const unsigned char* first = layer1.GetData();
    const unsigned char* second = layer2.GetData();
    ParallelRows(GetHeight(), GetWidth(), [&](int top, int bottom) {
        const size_t end = 3 * width * static_cast<size_t>(bottom);
        for (size_t i = 3 * width * static_cast<size_t>(top); i < end; i += 3)
        {
            const unsigned char* p = second + i;
            if (!(p[0] != 255 && p[1] != 255 && p[2] != 255))
            {
                p = first + i;
                if (!(p[0] != 255 && p[1] != 255 && p[2] != 255))
                {
                    out[i] = out[i + 1] = out[i + 2] = 255;
                    continue;
                }
            }
            out[i] = p[0];
            out[i + 1] = p[1];
            out[i + 2] = p[2];
        }
    });
    m_Image = canvas;
    return true;
}

bool CImageEx::BlackPencil()
{
    return Sketch(128) && GrayScale();
}

bool CImageEx::Impressionism(int hue)
{
    if (!HasPixels())
        return false;
    CImagePsychedelic psychedelic(50, 24);
    RunFilter(psychedelic, false);
    CImageOilPainting oil(2, 50);
    RunFilter(oil, true);
    CImageHueSaturation turn(hue, 100);
    return RunFilter(turn, false);
}

bool CImageEx::WaterMark(const wxString& text, int mode, int horizontalAlign, int horizontalMargin,
                         int verticalAlign, int verticalMargin, const wxString& faceName, bool bold,
                         bool italic, bool underline, bool tile, int size, int opacity,
                         const wxColour& colour)
{
    if (mode == 0)
        return true;
    if (!HasPixels())
        return false;
    if (text.empty())
        return true;
    const int W = GetWidth(), H = GetHeight();
    // Sizes are points at 96 dots per inch, converted for the screen like all canvas text.
    int points = ScaleFont(size);
    // A size below 1 point would measure as nothing (and divide by zero when tiling).
    if (points < 1)
        return true;
    points = std::min(points, 2000);
    wxFont font(points, wxFONTFAMILY_DEFAULT, italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, underline, faceName, wxFONTENCODING_DEFAULT);
    if (!font.IsOk()) // a face that is not installed
        font = wxFont(points, wxFONTFAMILY_DEFAULT, italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                      bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, underline);
    if (!font.IsOk())
        return true;
    wxCoord tw = 0, th = 0;
    {
        wxMemoryDC dc;
        dc.SetFont(font);
        dc.GetTextExtent(text, &tw, &th);
    }
    if (tw < 1 || th < 1)
        return true;

    if (tile)
        horizontalAlign = verticalAlign = 0;
    long long x0 = horizontalAlign == 2 ? W - tw : (horizontalAlign == 1 ? (W - tw) / 2 : 0);
    long long y0 = verticalAlign == 2 ? H - th : (verticalAlign == 1 ? (H - th) / 2 : 0);
    if (mode != 2)
    {
        x0 += horizontalAlign == 2 ? -static_cast<long long>(horizontalMargin) : horizontalMargin;
        y0 += verticalAlign == 2 ? -static_cast<long long>(verticalMargin) : verticalMargin;
    }
    const int x = static_cast<int>(ClampLL(x0, -(1LL << 30), 1LL << 30));
    const int y = static_cast<int>(ClampLL(y0, -(1LL << 30), 1LL << 30));

    AlphaInit();
    wxImageAlpha canvas(m_Image);
    canvas.SetFont(font);
    const wxColour& ink = colour.IsOk() ? colour : *wxBLACK;
    const unsigned char alpha = static_cast<unsigned char>(ClampInt(opacity, 0, 255));
    canvas.SetPen(wxColour(ink.Red(), ink.Green(), ink.Blue(), alpha));

    auto drawText = [&](bool brushed) {
        if (!tile)
        {
            if (brushed)
                canvas.DrawTextBrushed(text, x, y, m_Image);
            else
                canvas.DrawText(text, x, y);
            return;
        }
        int repeats = Round(static_cast<double>(W) / tw);
        if (repeats < 2)
            repeats = 1;
        wxString row;
        for (int i = 0; i < repeats; ++i)
            row += text;
        const int rows = Round(static_cast<double>(H) / th);
        for (int i = 0; i < rows; ++i)
        {
            if (brushed)
                canvas.DrawTextBrushed(row, 0, i * th, m_Image);
            else
                canvas.DrawText(row, 0, i * th);
        }
    };
    auto copyBack = [&]() {
        const uint32_t* rgba = canvas.GetDataRGBA();
        unsigned char* rgb = m_Image.GetData();
        unsigned char* a = m_Image.GetAlpha();
        const size_t count = static_cast<size_t>(W) * H;
        for (size_t i = 0; i < count; ++i)
        {
            rgb[3 * i] = rgba[i] & 0xFF;
            rgb[3 * i + 1] = (rgba[i] >> 8) & 0xFF;
            rgb[3 * i + 2] = (rgba[i] >> 16) & 0xFF;
            a[i] = static_cast<unsigned char>(rgba[i] >> 24);
        }
    };

    if (mode == 3)
    {
        canvas.SetPen(wxColour(255, 255, 255, alpha));
        canvas.DrawRect(wxRect(0, 0, W, H), true);
        drawText(true);
        wxImage relief = canvas.ConvertToImage();
        CImageTexture texture(relief, 50);
        return RunFilter(texture, false);
    }
    if (mode == 2)
    {
        canvas.DrawRect(wxRect(0, 0, W, H), true);
        drawText(true);
        copyBack();
    }
    else if (mode == 1)
    {
        drawText(false);
        copyBack();
    }
    return true;
}

bool CImageEx::MosaicTiles(int tileSize, int jitter, int jointWidth, const wxColour& jointColour)
{
    if (!HasPixels())
        return false;
    const int W = GetWidth(), H = GetHeight();
    // A tile of 0 would divide by zero; a negative jitter would take a remainder by zero.
    const int t = ClampInt(tileSize, 1, std::max(W, H));
    const int j = ClampInt(jitter, 0, 255);
    const int b = ClampInt(jointWidth, 0, t);
    const int cols = W / t, rows = H / t;
    wxImage canvas = m_Image.Copy();
    if (b != 0)
    {
        const wxColour& joint = jointColour.IsOk() ? jointColour : *wxBLACK;
        canvas.SetRGB(wxRect(0, 0, W, H), joint.Red(), joint.Green(), joint.Blue());
    }
    const unsigned char* data = m_Image.GetData();
    const unsigned char* alpha = m_Image.HasAlpha() ? m_Image.GetAlpha() : nullptr;
    if (t - b >= 5)
    {
        // Every tile then draws inside its own square: the tiles' colours are
        // drawn from rand() in the order below (column by column), and the
        // rows of tiles are drawn on several threads.
        std::vector<int> colours(static_cast<size_t>(cols + 1) * (rows + 1) * 3, -1);
        {
            CSharedRandom random;
            for (int i = 0; i <= cols; ++i)
                for (int r = 0; r <= rows; ++r)
                {
                    const int x = i * t, y = r * t;
                    if (x >= W || y >= H || (alpha && alpha[static_cast<size_t>(y) * W + x] < 16))
                        continue;
                    const unsigned char* p = PixelAt(data, W, x, y);
                    int* k = &colours[(static_cast<size_t>(r) * (cols + 1) + i) * 3];
                    for (int c = 0; c < 3; ++c)
                        k[c] = ClampInt(p[c] - j + random.Next() % (2 * j + 1), 0, 255);
                }
        }
        unsigned char* out = canvas.GetData();
        ParallelRows(rows + 1, W * t, [&](int first, int last) {
            for (int r = first; r < last; ++r)
                for (int i = 0; i <= cols; ++i)
                {
                    const int* k = &colours[(static_cast<size_t>(r) * (cols + 1) + i) * 3];
                    if (k[0] < 0)
                        continue;
                    const int x = i * t, y = r * t;
                    auto shade = [k](int delta, unsigned char* rgb) {
                        for (int c = 0; c < 3; ++c)
                            rgb[c] = ClampByte(k[c] + delta);
                    };
                    unsigned char rgb[3];
                    shade(0, rgb);
                    FillRectRaw(out, W, H, wxRect(x + b, y + b, t - b, t - b), rgb);
                    shade(-30, rgb);
                    OutlineRectRaw(out, W, H, wxRect(x + b, y + b, t - b - 1, t - b - 1), rgb);
                    shade(-20, rgb);
                    OutlineRectRaw(out, W, H, wxRect(x + b + 1, y + b + 1, t - b - 3, t - b - 3), rgb);
                    shade(-10, rgb);
                    OutlineRectRaw(out, W, H, wxRect(x + b + 2, y + b + 2, t - b - 5, t - b - 5), rgb);
                    for (int n = 0; n < 3; ++n)
                    {
                        shade(30 - 10 * n, rgb);
                        LineRaw(out, W, H, x + b + n, y + b + n, x + b + n, y + t - 1 - n, rgb);
                        LineRaw(out, W, H, x + b + n, y + t - 1 - n, x + t - 1 - n, y + t - 1 - n, rgb);
                    }
                }
        });
        m_Image = canvas;
        return true;
    }
    auto shade = [](const int* k, int delta) {
        return wxColour(ClampByte(k[0] + delta), ClampByte(k[1] + delta), ClampByte(k[2] + delta));
    };
    for (int i = 0; i <= cols; ++i)
    {
        for (int r = 0; r <= rows; ++r)
        {
            const int x = i * t, y = r * t;
            if (x >= W || y >= H || (alpha && alpha[static_cast<size_t>(y) * W + x] < 16))
                continue;
            const unsigned char* p = PixelAt(data, W, x, y);
            int k[3];
            for (int c = 0; c < 3; ++c)
                k[c] = ClampInt(p[c] - j + std::rand() % (2 * j + 1), 0, 255);
            ::DrawRect(canvas, wxRect(x + b, y + b, t - b, t - b), true, shade(k, 0));
            ::DrawRect(canvas, wxRect(x + b, y + b, t - b - 1, t - b - 1), false, shade(k, -30));
            ::DrawRect(canvas, wxRect(x + b + 1, y + b + 1, t - b - 3, t - b - 3), false, shade(k, -20));
            ::DrawRect(canvas, wxRect(x + b + 2, y + b + 2, t - b - 5, t - b - 5), false, shade(k, -10));
            for (int n = 0; n < 3; ++n)
            {
                const wxColour light = shade(k, 30 - 10 * n);
                DrawLine(canvas, x + b + n, y + b + n, x + b + n, y + t - 1 - n, light);
                DrawLine(canvas, x + b + n, y + t - 1 - n, x + t - 1 - n, y + t - 1 - n, light);
            }
        }
    }
    m_Image = canvas;
    return true;
}
