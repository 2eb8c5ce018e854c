#include "imaging/ImageEx.h"

#include "imaging/ImageFilter.h"
#include "core/GeometryHelpers.h"
#include "imaging/ImageMath.h"
#include "imaging/ParallelRows.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

using namespace imagemath;

CImageEx::~CImageEx() = default;

bool CImageEx::IsAcceptableSize(long long width, long long height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

bool CImageEx::HasPixels() const
{
    return m_Image.IsOk() && m_Image.GetWidth() > 0 && m_Image.GetHeight() > 0;
}

bool CImageEx::RunFilter(CImageFilter& filter, bool copySource)
{
    if (!HasPixels())
        return false;
    wxImage result = filter.Process(m_Image, copySource);
    if (result.IsOk())
        m_Image = result;
    return true;
}

// ---- buffer -------------------------------------------------------------

bool CImageEx::Create(int width, int height)
{
    m_Image.Destroy();
    if (!IsAcceptableSize(width, height))
        return false;
    return m_Image.Create(width, height, true);
}

bool CImageEx::Destroy()
{
    m_Image.Destroy();
    return true;
}

void CImageEx::Copy(const CImageEx& other)
{
    if (other.IsValid())
        m_Image = other.m_Image.Copy();
}

bool CImageEx::Load(const wxString& path, wxBitmapType type)
{
    m_Image.Destroy();
    if (path.empty() || !wxFileName::FileExists(path))
        return false;
    // A broken or unreadable file is a normal outcome here, not a message for the user.
    wxLogNull quiet;
    if (!m_Image.LoadFile(path, type))
        m_Image.Destroy();
    return m_Image.IsOk();
}

bool CImageEx::LoadFromResource(const void* data, size_t size, wxBitmapType type)
{
    m_Image.Destroy();
    if (!data || size == 0)
        return false;
    wxLogNull quiet;
    wxMemoryInputStream stream(data, size);
    if (!m_Image.LoadFile(stream, type))
        m_Image.Destroy();
    return m_Image.IsOk();
}

bool CImageEx::Save(const wxString& path, wxBitmapType type)
{
    if (!HasPixels())
        return false;
    wxLogNull quiet;
    return m_Image.SaveFile(path, type);
}

int CImageEx::GetWidth() const
{
    return m_Image.IsOk() ? m_Image.GetWidth() : 0;
}

int CImageEx::GetHeight() const
{
    return m_Image.IsOk() ? m_Image.GetHeight() : 0;
}

// ---- geometry -------------------------------------------------------------

bool CImageEx::Resample(int width, int height)
{
    if (!HasPixels() || width == 0 || height == 0)
        return false;
    if (width == m_Image.GetWidth() && height == m_Image.GetHeight())
        return true;
    // Negative or gigantic sizes are refused rather than handed to the toolkit.
    if (!IsAcceptableSize(width, height))
        return false;
    wxImage scaled = m_Image.Scale(width, height, wxIMAGE_QUALITY_NORMAL);
    if (!scaled.IsOk())
        return false;
    m_Image = scaled;
    return true;
}

bool CImageEx::Rotate(float degrees)
{
    if (!HasPixels())
        return false;
    // Whole degrees, so a stored 45.7 turns by 45; positive turns clockwise.
    double whole = std::fmod(static_cast<double>(-degrees), 360.0);
    if (!std::isfinite(whole))
        whole = 0;
    const int angle = Trunc(whole);
    const double radians = DegToRad(angle);
    const long long w = m_Image.GetWidth();
    const long long h = m_Image.GetHeight();
    const double c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    if (!IsAcceptableSize(static_cast<long long>(w * c + h * s) + 2,
                          static_cast<long long>(w * s + h * c) + 2))
        return false;
    wxImage rotated = m_Image.Rotate(radians, wxPoint(static_cast<int>(w / 2), static_cast<int>(h / 2)), true);
    if (!rotated.IsOk())
        return false;
    m_Image = rotated;
    return true;
}

// Colour (and alpha where both have a plane) of src replace dst's pixels
// from (x, y) on, clipped to dst; no blending and no mask handling.
static void PasteRaw(wxImage& dst, const wxImage& src, long long x, long long y)
{
    if (!dst.IsOk() || !src.IsOk())
        return;
    const long long dw = dst.GetWidth(), dh = dst.GetHeight();
    const long long sw = src.GetWidth(), sh = src.GetHeight();
    const long long x0 = std::max<long long>(0, x), y0 = std::max<long long>(0, y);
    const long long x1 = std::min(dw, x + sw), y1 = std::min(dh, y + sh);
    if (x1 <= x0 || y1 <= y0)
        return;
    unsigned char* d = dst.GetData();
    const unsigned char* s = src.GetData();
    unsigned char* da = dst.HasAlpha() ? dst.GetAlpha() : nullptr;
    const unsigned char* sa = src.HasAlpha() ? src.GetAlpha() : nullptr;
    const size_t span = static_cast<size_t>(x1 - x0);
    for (long long row = y0; row < y1; ++row)
    {
        const long long srow = row - y, scol = x0 - x;
        std::memcpy(d + 3 * (row * dw + x0), s + 3 * (srow * sw + scol), 3 * span);
        if (da && sa)
            std::memcpy(da + row * dw + x0, sa + srow * sw + scol, span);
    }
}

bool CImageEx::Expand(int left, int top, int right, int bottom, const wxColour& colour)
{
    if (!HasPixels() || left < 0 || top < 0 || right < 0 || bottom < 0)
        return false;
    const long long w = static_cast<long long>(left) + m_Image.GetWidth() + right;
    const long long h = static_cast<long long>(top) + m_Image.GetHeight() + bottom;
    if (!IsAcceptableSize(w, h))
        return false;
    wxImage expanded(static_cast<int>(w), static_cast<int>(h), false);
    if (!expanded.IsOk())
        return false;
    expanded.InitAlpha();
    const wxColour& fill = colour.IsOk() ? colour : *wxBLACK;
    unsigned char* data = expanded.GetData();
    const size_t count = static_cast<size_t>(w * h);
    for (size_t i = 0; i < count; ++i)
    {
        data[3 * i] = fill.Red();
        data[3 * i + 1] = fill.Green();
        data[3 * i + 2] = fill.Blue();
    }
    std::memset(expanded.GetAlpha(), fill.Alpha(), count);
    PasteRaw(expanded, m_Image, left, top);
    m_Image = expanded;
    return true;
}

namespace
{
// The colour wxImage::FindFirstUnusedColour finds from (1, 0, 0), in its
// order (red first, then green, then blue, none of them reaching 255), for
// a picture without a mask: the colours present are marked one bit each,
// in bands of rows on several threads, instead of counted in a histogram.
bool FirstUnusedColour(const wxImage& image, unsigned char& red, unsigned char& green, unsigned char& blue)
{
    const int width = image.GetWidth(), height = image.GetHeight();
    const unsigned char* data = image.GetData();
    constexpr size_t kWords = (1u << 24) / 64;
    std::vector<uint64_t> used(kWords, 0);
    std::mutex merge;
    // One part of the rows for each thread, each marked in a set of its own.
    const int parts = std::max(1, std::min(height, GetImageThreadCount()));
    ParallelRows(parts, static_cast<int>(std::min<long long>(0x7FFFFFFF, static_cast<long long>(width) * height / parts)),
                 [&](int first, int last) {
        const int y0 = static_cast<int>(static_cast<long long>(height) * first / parts);
        const int y1 = static_cast<int>(static_cast<long long>(height) * last / parts);
        std::vector<uint64_t> mine(kWords, 0);
        const unsigned char* p = data + 3 * static_cast<size_t>(width) * static_cast<size_t>(y0);
        const size_t count = static_cast<size_t>(width) * static_cast<size_t>(y1 - y0);
        for (size_t i = 0; i < count; ++i, p += 3)
        {
            const uint32_t key = (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
            mine[key >> 6] |= uint64_t(1) << (key & 63);
        }
        std::lock_guard<std::mutex> lock(merge);
        for (size_t i = 0; i < kWords; ++i)
            used[i] |= mine[i];
    });
    int r = 1, g = 0, b = 0;
    for (;;)
    {
        const uint32_t key = (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
        if (!(used[key >> 6] & (uint64_t(1) << (key & 63))))
            break;
        if (++r >= 255)
        {
            r = 0;
            if (++g >= 255)
            {
                g = 0;
                if (++b >= 255)
                    return false;
            }
        }
    }
    red = static_cast<unsigned char>(r);
    green = static_cast<unsigned char>(g);
    blue = static_cast<unsigned char>(b);
    return true;
}
} // namespace

bool CImageEx::Crop(int left, int top, int right, int bottom)
{
    if (!HasPixels())
        return false;
    const long long w = static_cast<long long>(right) - left;
    const long long h = static_cast<long long>(bottom) - top;
    // An inverted, empty or gigantic rectangle (from a damaged project) keeps the picture.
    if (!IsAcceptableSize(w, h) || left <= -kMaxSide * 4 || top <= -kMaxSide * 4 ||
        left >= kMaxSide * 4 || top >= kMaxSide * 4)
        return false;
    // The toolkit fills what lies outside the picture with a colour the
    // picture does not use and makes it the mask colour; that colour is
    // found here without the toolkit's histogram of every pixel. (A picture
    // with alpha cut past its edge is pasted in another way once the new
    // picture has its mask: the toolkit does all of it then.)
    const bool inside = left >= 0 && top >= 0 && right <= GetWidth() && bottom <= GetHeight();
    unsigned char red = 0, green = 0, blue = 0;
    wxImage cropped;
    if (m_Image.HasMask() || (m_Image.HasAlpha() && !inside) || !FirstUnusedColour(m_Image, red, green, blue))
        cropped = m_Image.Size(wxSize(static_cast<int>(w), static_cast<int>(h)), wxPoint(-left, -top), -1, -1, -1);
    else if (inside)
    {
        // A part of the picture: its rows (and alpha) copied on several
        // threads, as the toolkit's copy of the part would leave them.
        cropped = wxImage(static_cast<int>(w), static_cast<int>(h), false);
        if (!cropped.IsOk())
            return false;
        unsigned char* alpha = nullptr;
        if (m_Image.HasAlpha())
        {
            alpha = static_cast<unsigned char*>(malloc(static_cast<size_t>(w) * static_cast<size_t>(h)));
            if (!alpha)
                return false;
            cropped.SetAlpha(alpha);
        }
        const size_t width = static_cast<size_t>(GetWidth()), part = static_cast<size_t>(w);
        const unsigned char* data = m_Image.GetData();
        const unsigned char* sourceAlpha = m_Image.HasAlpha() ? m_Image.GetAlpha() : nullptr;
        unsigned char* out = cropped.GetData();
        ParallelRows(static_cast<int>(h), static_cast<int>(w), [&](int first, int last) {
            for (size_t row = static_cast<size_t>(first); row < static_cast<size_t>(last); ++row)
            {
                const size_t from = (row + static_cast<size_t>(top)) * width + static_cast<size_t>(left);
                std::memcpy(out + 3 * row * part, data + 3 * from, 3 * part);
                if (alpha)
                    std::memcpy(alpha + row * part, sourceAlpha + from, part);
            }
        });
        cropped.SetMaskColour(red, green, blue);
    }
    else
    {
        cropped = m_Image.Size(wxSize(static_cast<int>(w), static_cast<int>(h)), wxPoint(-left, -top), red, green, blue);
        if (cropped.IsOk())
            cropped.SetMaskColour(red, green, blue);
    }
    if (!cropped.IsOk())
        return false;
    m_Image = cropped;
    return true;
}

bool CImageEx::Split(int columns, int rows, int gap)
{
    if (!HasPixels())
        return false;
    const int width = m_Image.GetWidth(), height = m_Image.GetHeight();
    // More tiles than pixels, or a negative gap, cannot make sense.
    columns = ClampInt(columns, 1, width);
    rows = ClampInt(rows, 1, height);
    gap = std::max(0, gap);
    const long long nw = columns >= 2 ? width + static_cast<long long>(columns - 1) * gap : width;
    const long long nh = rows >= 2 ? height + static_cast<long long>(rows - 1) * gap : height;
    if (!IsAcceptableSize(nw, nh))
        return false;
    wxImage tiled(static_cast<int>(nw), static_cast<int>(nh), true);
    if (!tiled.IsOk())
        return false;
    tiled.InitAlpha();
    unsigned char* alpha = tiled.GetAlpha();
    std::memset(alpha, 0, static_cast<size_t>(nw * nh));
    const int tw = columns >= 2 ? static_cast<int>(static_cast<double>(width) / columns + 0.5) : static_cast<int>(nw);
    const int th = rows >= 2 ? static_cast<int>(static_cast<double>(height) / rows + 0.5) : static_cast<int>(nh);
    const wxRect whole(0, 0, width, height);
    for (int i = 0; i < columns; ++i)
    {
        for (int j = 0; j < rows; ++j)
        {
            const long long dx = static_cast<long long>(i) * (static_cast<long long>(tw) + gap);
            const long long dy = static_cast<long long>(j) * (static_cast<long long>(th) + gap);
            // The tile's last column and row stay transparent.
            for (long long yy = dy; yy < dy + th - 1 && yy < nh; ++yy)
                for (long long xx = dx; xx < dx + tw - 1 && xx < nw; ++xx)
                    alpha[yy * nw + xx] = 255;
            wxRect source;
            if (!ClipArea(wxRect(i * tw, j * th, tw, th), whole, source))
                continue;
            PasteRaw(tiled, m_Image.GetSubImage(source), dx, dy);
        }
    }
    m_Image = tiled;
    return true;
}

bool CImageEx::Flip()
{
    if (HasPixels())
        m_Image = m_Image.Mirror(false);
    return true;
}

bool CImageEx::FlipHorizontal()
{
    if (HasPixels())
        m_Image = m_Image.Mirror(true);
    return true;
}

void CImageEx::Mix(const CImageEx& other, ImageOpType op, int x, int y, bool mergeAlpha)
{
    if (!HasPixels() || !other.HasPixels() || (op != IMAGEOP_COPY && op != IMAGEOP_BLEND))
        return;
    mergeAlpha = mergeAlpha && other.m_Image.HasAlpha();
    if (mergeAlpha && !m_Image.HasAlpha())
        AlphaInit();
    const long long dw = m_Image.GetWidth(), dh = m_Image.GetHeight();
    const long long sw = other.m_Image.GetWidth(), sh = other.m_Image.GetHeight();
    const long long x0 = std::max<long long>(0, x), y0 = std::max<long long>(0, y);
    const long long x1 = std::min<long long>(dw, static_cast<long long>(x) + sw);
    const long long y1 = std::min<long long>(dh, static_cast<long long>(y) + sh);
    if (x1 <= x0 || y1 <= y0)
        return;
    unsigned char* d = m_Image.GetData();
    unsigned char* da = m_Image.HasAlpha() ? m_Image.GetAlpha() : nullptr;
    const unsigned char* s = other.m_Image.GetData();
    const unsigned char* sa = other.m_Image.HasAlpha() ? other.m_Image.GetAlpha() : nullptr;
    for (long long row = y0; row < y1; ++row)
    {
        for (long long col = x0; col < x1; ++col)
        {
            const long long si = (row - y) * sw + (col - x);
            const long long di = row * dw + col;
            unsigned char* dp = d + 3 * di;
            const unsigned char* sp = s + 3 * si;
            // A missing alpha plane counts as opaque.
            const int as = sa ? sa[si] : 255;
            int carried;
            if (op == IMAGEOP_COPY)
            {
                dp[0] = sp[0];
                dp[1] = sp[1];
                dp[2] = sp[2];
                carried = as;
            }
            else
            {
                const int ad = da ? da[di] : 255;
                if (as == 0)
                    carried = ad;
                else if (as >= 250)
                {
                    dp[0] = sp[0];
                    dp[1] = sp[1];
                    dp[2] = sp[2];
                    carried = as;
                }
                else
                {
                    for (int c = 0; c < 3; ++c)
                        dp[c] = static_cast<unsigned char>((dp[c] * ad + sp[c] * as) / (ad + as));
                    carried = ad + (255 - ad) * as / 255;
                }
            }
            if (mergeAlpha && da)
                da[di] = static_cast<unsigned char>(carried);
        }
    }
}

// ---- alpha ---------------------------------------------------------------

bool CImageEx::AlphaInit()
{
    if (!HasPixels())
        return false;
    if (!m_Image.HasAlpha())
        m_Image.InitAlpha();
    return true;
}

bool CImageEx::AlphaIsValid() const
{
    return HasPixels() && m_Image.HasAlpha();
}

bool CImageEx::AlphaCopy(const CImageEx& other)
{
    // The planes must match in size: a smaller one would be read past its end.
    if (!HasPixels() || !other.AlphaIsValid() || other.GetWidth() != GetWidth() ||
        other.GetHeight() != GetHeight())
        return false;
    AlphaInit();
    std::memcpy(m_Image.GetAlpha(), other.m_Image.GetAlpha(),
                static_cast<size_t>(GetWidth()) * static_cast<size_t>(GetHeight()));
    return true;
}

void CImageEx::AlphaSet(int x, int y, unsigned char alpha)
{
    if (AlphaIsValid() && x >= 0 && y >= 0 && x < GetWidth() && y < GetHeight())
        m_Image.SetAlpha(x, y, alpha);
}

unsigned char CImageEx::AlphaGet(int x, int y) const
{
    if (!HasPixels() || x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return 0;
    return m_Image.HasAlpha() ? m_Image.GetAlpha(x, y) : 255;
}

void CImageEx::AlphaShr16Intensity(std::vector<unsigned int>& buffer, double factor)
{
    if (!AlphaInit())
    {
        buffer.clear();
        return;
    }
    const size_t count = static_cast<size_t>(GetWidth()) * static_cast<size_t>(GetHeight());
    buffer.assign(count, 0);
    const unsigned char* alpha = m_Image.GetAlpha();
    for (size_t i = 0; i < count; ++i)
        buffer[i] = static_cast<unsigned int>(std::max(0, Round(alpha[i] * 256.0 * factor)));
}

void CImageEx::AlphaShl16Color(const std::vector<unsigned int>& buffer, const wxColour& colour)
{
    if (!HasPixels())
        return;
    const size_t count = static_cast<size_t>(GetWidth()) * static_cast<size_t>(GetHeight());
    if (buffer.size() != count)
        return;
    AlphaInit();
    unsigned char* alpha = m_Image.GetAlpha();
    unsigned char* data = m_Image.GetData();
    const wxColour& c = colour.IsOk() ? colour : *wxBLACK;
    for (size_t i = 0; i < count; ++i)
    {
        const unsigned int a = buffer[i] / 256;
        alpha[i] = static_cast<unsigned char>(a > 255 ? 255 : a);
        data[3 * i] = c.Red();
        data[3 * i + 1] = c.Green();
        data[3 * i + 2] = c.Blue();
    }
}

bool CImageEx::Clear(const wxColour& colour)
{
    if (!AlphaInit())
        return false;
    const wxColour& c = colour.IsOk() ? colour : *wxBLACK;
    const size_t count = static_cast<size_t>(GetWidth()) * static_cast<size_t>(GetHeight());
    unsigned char* data = m_Image.GetData();
    for (size_t i = 0; i < count; ++i)
    {
        data[3 * i] = c.Red();
        data[3 * i + 1] = c.Green();
        data[3 * i + 2] = c.Blue();
    }
    std::memset(m_Image.GetAlpha(), c.Alpha(), count);
    return true;
}

// ---- colour spaces ----------------------------------------------------------

wxColour CImageEx::RGBtoHSL(const wxColour& rgb)
{
    int h, s, l;
    RgbToHsl(rgb.Red(), rgb.Green(), rgb.Blue(), h, s, l);
    return wxColour(static_cast<unsigned char>(h), static_cast<unsigned char>(s), static_cast<unsigned char>(l), 255);
}

double CImageEx::HueToRGB(double m1, double m2, double hue)
{
    return imagemath::HueToRgb(m1, m2, hue);
}

wxColour CImageEx::HSLtoRGB(const wxColour& hsl)
{
    unsigned char out[3];
    HslToRgb(hsl.Red(), hsl.Green(), hsl.Blue(), out);
    return wxColour(out[0], out[1], out[2], 255);
}

int CImageEx::CompareColors(const wxColour& a, const wxColour& b)
{
    const int ka = (306 * a.Red() + 601 * a.Green() + 117 * a.Blue()) >> 10;
    const int kb = (306 * b.Red() + 601 * b.Green() + 117 * b.Blue()) >> 10;
    return ka - kb;
}

// ---- free helpers -----------------------------------------------------------

float BiCubicKernel(float x)
{
    if (x > 2.0f)
        return 0.0f;
    auto p3 = [](float t) { return t > 0.0f ? t * t * t : 0.0f; };
    return (p3(x + 2.0f) - 4.0f * p3(x + 1.0f) + 6.0f * p3(x) - 4.0f * p3(x - 1.0f)) * 0.1666667f;
}

void ClampBicubic(int width, int height, double x, double y, unsigned char* out,
                  const unsigned char* data, int stride)
{
    if (!out || !data || !(x >= 0 && x < width && y >= 0 && y < height))
        return;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const float fx = static_cast<float>(x - ix), fy = static_cast<float>(y - iy);
    // The four weights of each direction and the four columns, once; the
    // sum is taken in the same order as sixteen separate taps.
    float wx[4], wy[4];
    long long cols[4];
    for (int n = -1; n <= 2; ++n)
    {
        wy[n + 1] = BiCubicKernel(fy - n);
        wx[n + 1] = BiCubicKernel(n - fx);
        cols[n + 1] = 3LL * ClampInt(ix + n, 0, width - 1);
    }
    float r = 0, g = 0, b = 0;
    for (int m = 0; m < 4; ++m)
    {
        const unsigned char* row = data + static_cast<long long>(ClampInt(iy + m - 1, 0, height - 1)) * stride;
        for (int n = 0; n < 4; ++n)
        {
            const float weight = wy[m] * wx[n];
            const unsigned char* p = row + cols[n];
            r += p[0] * weight;
            g += p[1] * weight;
            b += p[2] * weight;
        }
    }
    out[0] = ClampByteD(r);
    out[1] = ClampByteD(g);
    out[2] = ClampByteD(b);
}

#if defined(__x86_64__) && defined(__GNUC__)
namespace
{
#define BRISEL_BICUBIC_AVX2 __attribute__((target("avx2"), always_inline)) inline

// BiCubicKernel in eight lanes, with the same single-precision operations
// in the same order (no fused multiply-add), where x lies within
// [k - 3, k - 2] in every lane, Terms = k from 1 to 4: there the cubes after
// the first Terms have an argument of at most zero (they are zero, and
// subtracting or adding a zero leaves the sum as it is), the others one of
// at least zero, and x is at most 2, so the kernel's comparisons fall away
// and the rest is the same operations in the same order.
BRISEL_BICUBIC_AVX2 __m256 Cube(__m256 t)
{
    return _mm256_mul_ps(_mm256_mul_ps(t, t), t);
}

template <int Terms>
BRISEL_BICUBIC_AVX2 __m256 KernelOnSpan(__m256 x)
{
    const __m256 one = _mm256_set1_ps(1.0f), four = _mm256_set1_ps(4.0f);
    __m256 sum = Cube(_mm256_add_ps(x, _mm256_set1_ps(2.0f)));
    if (Terms >= 2)
        sum = _mm256_sub_ps(sum, _mm256_mul_ps(four, Cube(_mm256_add_ps(x, one))));
    if (Terms >= 3)
        sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_set1_ps(6.0f), Cube(x)));
    if (Terms >= 4)
        sum = _mm256_sub_ps(sum, _mm256_mul_ps(four, Cube(_mm256_sub_ps(x, one))));
    return _mm256_mul_ps(sum, _mm256_set1_ps(0.1666667f));
}

// The weights of a sample at a whole column and at a whole row (a fraction
// of zero), as BiCubicKernel gives them.
const float kWholeColumnWeights[4] = {BiCubicKernel(-1.0f), BiCubicKernel(0.0f), BiCubicKernel(1.0f),
                                      BiCubicKernel(2.0f)};
const float kWholeRowWeights[4] = {BiCubicKernel(1.0f), BiCubicKernel(0.0f), BiCubicKernel(-1.0f),
                                   BiCubicKernel(-2.0f)};

// The byte ClampByteD makes of a sum: 0 unless above 0, 255 from 255 on,
// else truncated.
BRISEL_BICUBIC_AVX2 __m256i ByteLanes(__m256 v)
{
    const __m256i truncated = _mm256_cvttps_epi32(_mm256_min_ps(v, _mm256_set1_ps(255.0f)));
    return _mm256_and_si256(_mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ)), truncated);
}

// Eight samples of positions inside the picture (x and y as ClampBicubic
// takes them) whose taps all lie within the data; writes bytes[3 * i...].
__attribute__((target("avx2"))) void BicubicEight(int width, int height, const double* xs, const double* ys,
                                                   unsigned char* out, const unsigned char* data, int stride)
{
    const __m256d x0 = _mm256_loadu_pd(xs), x1 = _mm256_loadu_pd(xs + 4);
    const __m256d y0 = _mm256_loadu_pd(ys), y1 = _mm256_loadu_pd(ys + 4);
    const __m128i ix0 = _mm256_cvttpd_epi32(x0), ix1 = _mm256_cvttpd_epi32(x1);
    const __m128i iy0 = _mm256_cvttpd_epi32(y0), iy1 = _mm256_cvttpd_epi32(y1);
    const __m256i ix = _mm256_set_m128i(ix1, ix0), iy = _mm256_set_m128i(iy1, iy0);
    // x - ix in double, then rounded to single precision.
    const __m256 fx = _mm256_set_m128(_mm256_cvtpd_ps(_mm256_sub_pd(x1, _mm256_cvtepi32_pd(ix1))),
                                      _mm256_cvtpd_ps(_mm256_sub_pd(x0, _mm256_cvtepi32_pd(ix0))));
    const __m256 fy = _mm256_set_m128(_mm256_cvtpd_ps(_mm256_sub_pd(y1, _mm256_cvtepi32_pd(iy1))),
                                      _mm256_cvtpd_ps(_mm256_sub_pd(y0, _mm256_cvtepi32_pd(iy0))));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lastColumn = _mm256_set1_epi32(width - 1), lastRow = _mm256_set1_epi32(height - 1);
    __m256 wx[4], wy[4];
    __m256i cols[4], rows[4];
    // At a whole column (or row) in all eight, fx (fy) is zero and the
    // weights are those of the whole taps.
    const auto zeroInAll = [](__m256 v) __attribute__((target("avx2"))) {
        return _mm256_movemask_ps(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_EQ_OQ)) == 0xFF;
    };
    const bool wholeColumns = zeroInAll(fx), wholeRows = zeroInAll(fy);
    // fx and fy lie within [0, 1] (as single-precision numbers), so tap n's
    // kernel argument n - fx lies within [n - 1, n] and fy - n within
    // [-n, 1 - n].
    if (wholeColumns)
        for (int n = 0; n < 4; ++n)
            wx[n] = _mm256_set1_ps(kWholeColumnWeights[n]);
    else
    {
        wx[0] = KernelOnSpan<1>(_mm256_sub_ps(_mm256_set1_ps(-1.0f), fx));
        wx[1] = KernelOnSpan<2>(_mm256_sub_ps(_mm256_setzero_ps(), fx));
        wx[2] = KernelOnSpan<3>(_mm256_sub_ps(_mm256_set1_ps(1.0f), fx));
        wx[3] = KernelOnSpan<4>(_mm256_sub_ps(_mm256_set1_ps(2.0f), fx));
    }
    if (wholeRows)
        for (int n = 0; n < 4; ++n)
            wy[n] = _mm256_set1_ps(kWholeRowWeights[n]);
    else
    {
        wy[0] = KernelOnSpan<4>(_mm256_sub_ps(fy, _mm256_set1_ps(-1.0f)));
        wy[1] = KernelOnSpan<3>(_mm256_sub_ps(fy, _mm256_setzero_ps()));
        wy[2] = KernelOnSpan<2>(_mm256_sub_ps(fy, _mm256_set1_ps(1.0f)));
        wy[3] = KernelOnSpan<1>(_mm256_sub_ps(fy, _mm256_set1_ps(2.0f)));
    }
    for (int n = -1; n <= 2; ++n)
    {
        const __m256i shift = _mm256_set1_epi32(n);
        cols[n + 1] = _mm256_mullo_epi32(
            _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(ix, shift), zero), lastColumn), _mm256_set1_epi32(3));
        rows[n + 1] = _mm256_mullo_epi32(
            _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(iy, shift), zero), lastRow), _mm256_set1_epi32(stride));
    }
    const __m256i byteMask = _mm256_set1_epi32(0xFF);
    __m256 r = _mm256_setzero_ps(), g = _mm256_setzero_ps(), b = _mm256_setzero_ps();
    // When no column is clamped and each 16-byte load from a window row's
    // first tap ends within the data, a window row of eight samples comes
    // from eight plain loads: the bytes are sorted into one dword of four
    // taps per channel and sample, in the lanes the gathers would fill.
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i rowLoadEnd =
        _mm256_set1_epi32(static_cast<int>(static_cast<long long>(stride) * (height - 1) + 3LL * width - 13));
    const __m256i lastLead = _mm256_add_epi32(rows[3], _mm256_mullo_epi32(ix, _mm256_set1_epi32(3)));
    const __m256i outside = _mm256_or_si256(
        _mm256_or_si256(_mm256_cmpgt_epi32(one, ix), _mm256_cmpgt_epi32(ix, _mm256_set1_epi32(width - 3))),
        _mm256_cmpgt_epi32(lastLead, rowLoadEnd));
    // A sample at a whole column (or row) has a last weight of zero, and its
    // terms add zeros: they are left out where all eight have one.
    const int windowRows = zeroInAll(wy[3]) ? 3 : 4, windowColumns = zeroInAll(wx[3]) ? 3 : 4;
    if (_mm256_testz_si256(outside, outside))
    {
        const __m256i sortBytes = _mm256_setr_epi8(0, 3, 6, 9, 1, 4, 7, 10, 2, 5, 8, 11, -1, -1, -1, -1, 0, 3, 6, 9, 1,
                                                   4, 7, 10, 2, 5, 8, 11, -1, -1, -1, -1);
        alignas(32) int firstTap[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(firstTap), cols[0]);
        for (int m = 0; m < windowRows; ++m)
        {
            alignas(32) int rowStart[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(rowStart), rows[m]);
            auto pair = [&](int k) __attribute__((target("avx2"))) {
                const __m128i low =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + rowStart[k] + firstTap[k]));
                const __m128i high =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + rowStart[k + 4] + firstTap[k + 4]));
                return _mm256_shuffle_epi8(_mm256_set_m128i(high, low), sortBytes);
            };
            const __m256i s0 = pair(0), s1 = pair(1), s2 = pair(2), s3 = pair(3);
            const __m256i t0 = _mm256_unpacklo_epi32(s0, s1), t1 = _mm256_unpacklo_epi32(s2, s3);
            const __m256i t2 = _mm256_unpackhi_epi32(s0, s1), t3 = _mm256_unpackhi_epi32(s2, s3);
            const __m256i reds = _mm256_unpacklo_epi64(t0, t1), greens = _mm256_unpackhi_epi64(t0, t1);
            const __m256i blues = _mm256_unpacklo_epi64(t2, t3);
            for (int n = 0; n < windowColumns; ++n)
            {
                const __m256 weight = _mm256_mul_ps(wy[m], wx[n]);
                // Byte n of each dword, alone in it.
                const auto dwordByte = [n](int dword) {
                    return static_cast<int>(0xFFFFFF00u | static_cast<unsigned>(4 * dword + n));
                };
                const __m256i pick = _mm256_setr_epi32(dwordByte(0), dwordByte(1), dwordByte(2), dwordByte(3),
                                                       dwordByte(0), dwordByte(1), dwordByte(2), dwordByte(3));
                r = _mm256_add_ps(r, _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_shuffle_epi8(reds, pick)), weight));
                g = _mm256_add_ps(g, _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_shuffle_epi8(greens, pick)), weight));
                b = _mm256_add_ps(b, _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_shuffle_epi8(blues, pick)), weight));
            }
        }
    }
    else
    {
        for (int m = 0; m < windowRows; ++m)
            for (int n = 0; n < windowColumns; ++n)
            {
                const __m256 weight = _mm256_mul_ps(wy[m], wx[n]);
                const __m256i taps = _mm256_i32gather_epi32(reinterpret_cast<const int*>(data),
                                                            _mm256_add_epi32(rows[m], cols[n]), 1);
                r = _mm256_add_ps(r, _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_and_si256(taps, byteMask)), weight));
                g = _mm256_add_ps(g, _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(taps, 8),
                                                                                       byteMask)),
                                                   weight));
                b = _mm256_add_ps(b, _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(taps, 16),
                                                                                       byteMask)),
                                                   weight));
            }
    }
    // Each half holds four samples' bytes as r0-r3 g0-g3 b0-b3, put in
    // pixel order; the first half's four spare bytes are written over by the
    // second's.
    const __m256i planes = _mm256_packus_epi16(_mm256_packus_epi32(ByteLanes(r), ByteLanes(g)),
                                               _mm256_packus_epi32(ByteLanes(b), _mm256_setzero_si256()));
    const __m256i pixels = _mm256_shuffle_epi8(
        planes, _mm256_setr_epi8(0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11, -1, -1, -1, -1, 0, 4, 8, 1, 5, 9, 2, 6, 10, 3,
                                 7, 11, -1, -1, -1, -1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(pixels));
    const __m128i second = _mm256_extracti128_si256(pixels, 1);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 12), second);
    const int last = _mm_extract_epi32(second, 2);
    std::memcpy(out + 20, &last, 4);
}

// Whether all of eight positions are inside and none takes the last pixel of
// the data (x and y both from 3 before the end on); false for a NaN.
__attribute__((target("avx2"))) bool AllInsideBeforeTheLastPixel(int width, int height, const double* xs,
                                                                  const double* ys)
{
    const __m256d zero = _mm256_setzero_pd(), w = _mm256_set1_pd(width), h = _mm256_set1_pd(height);
    const __m256d lastX = _mm256_set1_pd(width - 3.0), lastY = _mm256_set1_pd(height - 3.0);
    __m256d inside = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    for (int half = 0; half < 2; ++half)
    {
        const __m256d x = _mm256_loadu_pd(xs + 4 * half), y = _mm256_loadu_pd(ys + 4 * half);
        const __m256d within = _mm256_and_pd(
            _mm256_and_pd(_mm256_cmp_pd(x, zero, _CMP_GE_OQ), _mm256_cmp_pd(x, w, _CMP_LT_OQ)),
            _mm256_and_pd(_mm256_cmp_pd(y, zero, _CMP_GE_OQ), _mm256_cmp_pd(y, h, _CMP_LT_OQ)));
        const __m256d lastPixel = _mm256_and_pd(_mm256_cmp_pd(x, lastX, _CMP_GE_OQ), _mm256_cmp_pd(y, lastY, _CMP_GE_OQ));
        inside = _mm256_and_pd(inside, _mm256_andnot_pd(lastPixel, within));
    }
    return _mm256_movemask_pd(inside) == 0xF;
}
} // namespace
#endif

void ClampBicubicRow(int width, int height, const double* xs, const double* ys, int count, unsigned char* out,
                     const unsigned char* data, int stride)
{
    if (!out || !data)
        return;
    int i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    // The four bytes a tap reads must lie within the data (the last pixel's
    // would not), and the byte offsets within 32 bits.
    if (imagemath::UseAvx2() && width > 0 && height > 0 && stride >= 3 * width &&
        static_cast<long long>(stride) * height < (1LL << 31))
    {
        for (; i + 8 <= count; i += 8)
        {
            if (AllInsideBeforeTheLastPixel(width, height, xs + i, ys + i))
                BicubicEight(width, height, xs + i, ys + i, out + 3 * i, data, stride);
            else
                for (int k = 0; k < 8; ++k)
                    ClampBicubic(width, height, xs[i + k], ys[i + k], out + 3 * (i + k), data, stride);
        }
    }
#endif
    for (; i < count; ++i)
        ClampBicubic(width, height, xs[i], ys[i], out + 3 * i, data, stride);
}

bool ClipArea(const wxRect& a, const wxRect& b, wxRect& out)
{
    const long long left = std::max<long long>(a.x, b.x);
    const long long top = std::max<long long>(a.y, b.y);
    const long long right = std::min<long long>(static_cast<long long>(a.x) + a.width,
                                                static_cast<long long>(b.x) + b.width);
    const long long bottom = std::min<long long>(static_cast<long long>(a.y) + a.height,
                                                 static_cast<long long>(b.y) + b.height);
    if (right <= left || bottom <= top)
        return false;
    out = wxRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                 static_cast<int>(bottom - top));
    return true;
}

void DrawLine(wxImage& image, const wxPoint& start, const wxPoint& end, const wxColour& colour)
{
    if (!image.IsOk() || !colour.IsOk())
        return;
    const int w = image.GetWidth(), h = image.GetHeight();
    auto inside = [&](const wxPoint& p) { return p.x >= 0 && p.y >= 0 && p.x < w && p.y < h; };
    if (!inside(start) || !inside(end))
        return;
    unsigned char* data = image.GetData();
    int x = start.x, y = start.y;
    const int dx = std::abs(end.x - start.x), dy = std::abs(end.y - start.y);
    const int sx = end.x >= start.x ? 1 : -1, sy = end.y >= start.y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int longer = xMajor ? dx : dy, shorter = xMajor ? dy : dx;
    // The error starts at half the longer extent (rounded up, so that a
    // one-pixel diagonal still ends on its end point).
    int error = (longer + 1) / 2;
    for (int i = 0; i <= longer; ++i)
    {
        unsigned char* p = data + 3 * (static_cast<size_t>(y) * w + x);
        p[0] = colour.Red();
        p[1] = colour.Green();
        p[2] = colour.Blue();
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

void DrawLine(wxImage& image, int x1, int y1, int x2, int y2, const wxColour& colour)
{
    DrawLine(image, wxPoint(x1, y1), wxPoint(x2, y2), colour);
}

void DrawRect(wxImage& image, const wxRect& rect, bool filled, const wxColour& colour)
{
    if (!image.IsOk() || !colour.IsOk())
        return;
    if (filled)
    {
        wxRect clipped;
        if (ClipArea(rect, wxRect(0, 0, image.GetWidth(), image.GetHeight()), clipped))
            image.SetRGB(clipped, colour.Red(), colour.Green(), colour.Blue());
        return;
    }
    const long long x = rect.x, y = rect.y;
    const long long r = x + rect.width - 1, b = y + rect.height - 1;
    // Sides whose ends do not fit the coordinate range lie outside the image anyway.
    auto side = [&](long long x1, long long y1, long long x2, long long y2) {
        if (std::max({std::llabs(x1), std::llabs(y1), std::llabs(x2), std::llabs(y2)}) < (1LL << 30))
            DrawLine(image, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                     static_cast<int>(y2), colour);
    };
    side(x, y, r, y);
    side(x, b, r, b);
    side(x, y + 1, x, b - 1);
    side(r, y + 1, r, b - 1);
}
