// The effects of CImageEx that combine several steps: reflections, the pencil
// sketch, the impressionist look, the text watermark and mosaic tiles.
#include "imaging/ImageEx.h"

#include "app/ScreenScale.h"
#include "imaging/ColorFilters.h"
#include "imaging/HslPass.h"
#include "imaging/ImageAlpha.h"
#include "core/GeometryHelpers.h"
#include "imaging/ImageMath.h"
#include "imaging/NeighbourhoodFilters.h"
#include "imaging/ParallelRows.h"
#include "imaging/ScaledSines.h"
#include "imaging/SharedRandom.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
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

namespace
{
// The positions a row of the water reflection reads below its line, and the
// fading of its alpha.
struct SWaterRipple
{
    double reflection;
    int period;
    double amplitude;
    float phase0;
    int fade;

    // The source positions of row y's pixels into xs and ys (waves: room
    // for a float a pixel); returns the factor of the row's alpha.
    double Row(int y, int width, int height, double* xs, double* ys, float* waves) const
    {
        double t = (y - reflection) * period / reflection;
        if (t == 0)
            t = 0.00001;
        const double mirrored = 2 * reflection - y;
        for (int x = 0; x < width; ++x)
            xs[x] = (phase0 + x) / t;
        imagemath::ScaledSines(xs, width, amplitude, waves);
        for (int x = 0; x < width; ++x)
        {
            const float w = waves[x];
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
            xs[x] = sx;
            ys[x] = sy;
        }
        return ((fade / 50.0) * reflection - y) / reflection;
    }
};

// The water reflection of a picture without alpha or mask that grows to
// fit it (distance a from 51 on): the picture, then from its last row on
// the picture again from its top, each row below the line a rippled,
// fading mirror of the rows above. The same pixels as growing the picture
// and pasting it, in passes over all the rows at once. The grown picture
// is two runs of the picture's rows: a sample whose rows all lie in one
// run reads the picture itself, in that run's place; only a sample across
// the seam reads a grown copy, made the first time one needs it.
bool GrownWaterReflection(wxImage& image, int a, int distortion, int fade, int frequency)
{
    const int width = image.GetWidth(), pictureHeight = image.GetHeight();
    const long long grown = static_cast<long long>(pictureHeight) * (2 * a - 2) / 100;
    if (!CImageEx::IsAcceptableSize(width, grown))
        return false;
    const int height = static_cast<int>(grown);
    const size_t rowBytes = 3 * static_cast<size_t>(width);
    const unsigned char* data = image.GetData();
    // The grown rows from seam on are the picture's from its top.
    const int seam = pictureHeight - 1;
    auto sourceRow = [&](int r) { return data + rowBytes * static_cast<size_t>(r < seam ? r : r - seam); };
    wxImage target(width, height, false);
    if (!target.IsOk())
        return false;
    target.SetAlpha();
    std::unique_ptr<unsigned char[]> grownCopy;
    std::once_flag grownMade;
    bool grownFailed = false;
    auto grownRows = [&]() -> const unsigned char* {
        std::call_once(grownMade, [&] {
            grownCopy.reset(new (std::nothrow) unsigned char[rowBytes * static_cast<size_t>(height)]);
            if (!grownCopy)
            {
                grownFailed = true;
                return;
            }
            for (int r = 0; r < height; ++r)
                std::memcpy(grownCopy.get() + rowBytes * static_cast<size_t>(r), sourceRow(r), rowBytes);
        });
        return grownCopy.get();
    };
    const double reflection = height * 50.0 / 100;
    const SWaterRipple ripple{reflection, height / frequency, static_cast<double>(static_cast<float>(distortion + 2)),
                              static_cast<float>(50 * width) / 100.0f, fade};
    unsigned char* out = target.GetData();
    unsigned char* alpha = target.GetAlpha();
    const int stride = 3 * width;
    ParallelRows(height, width, [&](int first, int last) {
        std::vector<double> xs(static_cast<size_t>(width)), ys(xs.size());
        std::vector<float> waves(xs.size());
        for (int y = first; y < last; ++y)
        {
            unsigned char* row = out + rowBytes * static_cast<size_t>(y);
            unsigned char* alphaRow = alpha + static_cast<size_t>(y) * width;
            std::memcpy(row, sourceRow(y), rowBytes);
            if (!(y > reflection))
            {
                std::memset(alphaRow, 255, static_cast<size_t>(width));
                continue;
            }
            const double o = ripple.Row(y, width, height, xs.data(), ys.data(), waves.data());
            std::memset(alphaRow, ClampByteD(255 * o), static_cast<size_t>(width));
            // Above: every row a sample reads (one above it to two below)
            // lies before the seam; below: from one after it on.
            int above = 1, below = 1;
            for (int x = 0; x < width; ++x)
            {
                above &= ys[static_cast<size_t>(x)] < seam - 2;
                below &= ys[static_cast<size_t>(x)] >= seam + 1;
            }
            if (above)
            {
                ClampBicubicRow(width, height, xs.data(), ys.data(), width, row, data, stride);
                continue;
            }
            if (below)
            {
                for (double& sy : ys)
                    sy -= seam;
                ClampBicubicRow(width, height - seam, xs.data(), ys.data(), width, row, data, stride);
                continue;
            }
            for (int x = 0; x < width; ++x)
            {
                const double sx = xs[static_cast<size_t>(x)], sy = ys[static_cast<size_t>(x)];
                unsigned char* pixel = row + 3 * static_cast<size_t>(x);
                if (sy < seam - 2)
                    ClampBicubic(width, height, sx, sy, pixel, data, stride);
                else if (sy >= seam + 1)
                    ClampBicubic(width, height - seam, sx, sy - seam, pixel, data, stride);
                else if (const unsigned char* grownData = grownRows())
                    ClampBicubic(width, height, sx, sy, pixel, grownData, stride);
            }
        }
    });
    if (grownFailed)
        return false;
    image = target;
    return true;
}
} // namespace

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
    if (a >= 51 && !m_Image.HasAlpha() && !m_Image.HasMask())
        return GrownWaterReflection(m_Image, a, distortion, fade, frequency);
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
    const SWaterRipple ripple{reflection, period, amplitude, phase0, fade};
    ParallelRows(height, width, [&](int first, int last) {
        std::vector<double> xs(static_cast<size_t>(width)), ys(xs.size());
        std::vector<float> waves(xs.size());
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
            const double o = ripple.Row(y, width, height, xs.data(), ys.data(), waves.data());
            for (int x = 0; x < width; ++x)
                alphaRow[x] = ClampByteD(alphaRow[x] * o);
            ClampBicubicRow(width, height, xs.data(), ys.data(), width, PixelAt(dst, width, 0, y), src, 3 * width);
        }
    });
    m_Image = target;
    return true;
}

namespace
{
// The sketch in place: the picture's inverted Sobel edges where none of
// their channels is full and the edges are not turned white (all channels
// within strength of 255); else the picture posterized in steps of 16 where
// its luminance is below three quarters of strength; else white paper.
// grey: the result turned grey as the grey scale effect turns it; opaque:
// the rows of the alpha plane made opaque as they are done.
void SketchRows(wxImage& image, int strength, bool grey, bool opaque)
{
    if (image.GetRefData() && image.GetRefData()->GetRefCount() > 1)
        image.UnShare();
    const int low = 3 * strength / 4;
    const int tolerance = ClampInt(strength, -1, 1000);
    const int width = image.GetWidth();
    unsigned char* alpha = opaque ? image.GetAlpha() : nullptr;
    SobelRows(image.GetData(), width, image.GetHeight(), true,
              [&](int y, const unsigned char* row, unsigned char* edges) {
        for (int x = 0; x < width; ++x)
        {
            unsigned char* e = edges + 3 * x;
            bool whitened = true;
            for (int c = 0; c < 3; ++c)
                if (e[c] < 255 - tolerance || e[c] > 255 + tolerance)
                    whitened = false;
            if (whitened || e[0] == 255 || e[1] == 255 || e[2] == 255)
            {
                const unsigned char* p = row + 3 * x;
                // The threshold's luminance: single precision, summed blue first.
                const int l = static_cast<int>(0.0721f * p[2] + (0.7154f * p[1] + 0.2125f * p[0]));
                e[0] = e[1] = e[2] = static_cast<unsigned char>(l >= low && l <= 255 ? 255 : l - l % 16);
            }
            if (grey)
            {
                const unsigned g = (21u * e[0] + 72u * e[1] + 7u * e[2]) / 100u;
                e[0] = e[1] = e[2] = static_cast<unsigned char>(g);
            }
        }
        if (alpha)
            std::memset(alpha + static_cast<size_t>(y) * width, 255, static_cast<size_t>(width));
    });
}
} // namespace

bool CImageEx::Sketch(int strength)
{
    if (!HasPixels())
        return false;
    SketchRows(m_Image, ClampInt(strength, -100000, 100000), false, false);
    return true;
}

bool CImageEx::BlackPencil()
{
    if (!HasPixels())
        return false;
    // The grey scale pass gives the picture an opaque alpha plane, or one
    // from its mask colour as the sketch left it: that one the passes make
    // one after the other.
    if (m_Image.HasMask())
        return Sketch(128) && GrayScale();
    const bool opaque = !m_Image.HasAlpha();
    if (opaque)
        m_Image.SetAlpha(); // made opaque row by row
    SketchRows(m_Image, 128, true, opaque);
    return true;
}

bool CImageEx::Impressionism(int hue)
{
    if (!HasPixels())
        return false;
    // The psychedelic tone curve, the oil painting and the turn of the hue,
    // in one pass: the painting reads the picture through the curve and
    // turns each row's hue as it is done.
    const CImagePsychedelic psychedelic(50, 24);
    const CImageHueSaturation turn(hue, 100);
    const CHslPass pass = CHslPass::HueSaturation(turn.m_HueShift, turn.m_SaturationFactor);
    CImageOilPainting oil(2, 50);
    oil.m_Tone = psychedelic.m_Table;
    oil.m_Finish = [&pass](unsigned char* rgb, size_t pixels) { pass.Run(rgb, pixels); };
    // The curve's pass would give the picture its alpha plane first, from
    // the mask colour on the colours as they were.
    if (!m_Image.HasAlpha())
        m_Image.InitAlpha();
    return RunFilter(oil, true);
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
