#include "imaging/EdgeFilters.h"

#include "core/GeometryHelpers.h"
#include "imaging/ImageMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace imagemath;

// ---- soft edges -------------------------------------------------------------

void CreateMask(const wxImage& image, wxImage& mask, int width, bool)
{
    if (!image.IsOk())
        return;
    const int w = image.GetWidth(), h = image.GetHeight();
    std::vector<unsigned char> plane(static_cast<size_t>(w) * h, 255);
    auto at = [&](int x, int y) -> unsigned char& { return plane[static_cast<size_t>(y) * w + x]; };
    for (int k = 0; k < width; ++k)
    {
        const unsigned char v = static_cast<unsigned char>(Round(static_cast<double>(k) / width * 255));
        bool changed = false;
        auto set = [&](unsigned char& p, unsigned char value) {
            if (p != value)
            {
                p = value;
                changed = true;
            }
        };
        for (int y = h - 1; y >= 0; --y)
        {
            set(at(w - 1, y), 0);
            bool inWhite = false;
            for (int x = 0; x < w; ++x)
            {
                if (at(x, y) == 255 && !inWhite)
                {
                    set(at(x, y), v);
                    inWhite = true;
                }
                else if (at(x, y) != 255 && inWhite)
                {
                    if (x > 0)
                        set(at(x - 1, y), v);
                    inWhite = false;
                }
            }
        }
        for (int x = 0; x < w; ++x)
        {
            set(at(x, 0), 0);
            bool inWhite = false;
            for (int y = h - 1; y >= 0; --y)
            {
                if (at(x, y) == 255 && !inWhite)
                {
                    set(at(x, y), v);
                    inWhite = true;
                }
                else if (at(x, y) != 255 && inWhite)
                {
                    if (y < h - 1)
                        set(at(x, y + 1), v);
                    inWhite = false;
                }
            }
        }
        // Once a pass finds nothing to peel, later passes find nothing either:
        // a huge width from a project costs no more than the picture's size.
        if (!changed)
            break;
    }
    mask.Create(w, h, false);
    unsigned char* data = mask.GetData();
    for (size_t i = 0; i < plane.size(); ++i)
        data[3 * i] = data[3 * i + 1] = data[3 * i + 2] = plane[i];
}

wxImage CImageEx::CImageSoftEdges::Process(wxImage& image, bool copySource)
{
    if (!image.IsOk())
        return image;
    CreateMask(image, m_Mask, m_EdgeWidth, false);
    if (!image.HasAlpha())
        image.InitAlpha();
    m_Alpha = image.GetAlpha();
    m_MaskData = m_Mask.GetData();
    return RunInline(*this, image, copySource);
}
void CImageEx::CImageSoftEdges::ProcessPixel(unsigned char*, unsigned char*, int x, int y)
{
    const size_t i = static_cast<size_t>(y) * m_Width + x;
    m_Alpha[i] = m_MaskData[3 * i];
}

// ---- inner bevel frame ------------------------------------------------------------

CImageEx::CImageInnerBevelFrame::CImageInnerBevelFrame(int width, int smoothing)
    : m_FrameWidth(ClampInt(width, -1000000, 1000000)), m_Smoothing(ClampInt(smoothing, 0, 1000))
{
}

wxImage CImageEx::CImageInnerBevelFrame::Process(wxImage& image, bool copySource)
{
    if (!image.IsOk())
        return image;
    const int W = image.GetWidth(), H = image.GetHeight(), w = m_FrameWidth;
    m_Factors.assign(static_cast<size_t>(W) * H, 100);
    for (int y = 0; y < H; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            unsigned char f = 100;
            if ((x < w && x < y && y < H - x) || (y < w && y < x && x < W - y))
                f = 160; // left and top bands, split along the corner diagonals
            else if ((W - x < y && x > W - w && y < H - W + x) || y > H - w)
                f = 40; // right and bottom bands
            m_Factors[static_cast<size_t>(y) * W + x] = f;
        }
    }
    const int s = m_Smoothing;
    if (s >= 2)
    {
        // Box average over a grid padded with 100, through a summed-area table
        // (the same integer sums as a running window).
        const int gw = W + s, gh = H + s;
        std::vector<long long> sat(static_cast<size_t>(gw + 1) * (gh + 1), 0);
        auto grid = [&](int gx, int gy) -> int {
            const int x = gx - s / 2, y = gy - s / 2;
            if (x < 0 || y < 0 || x >= W || y >= H)
                return 100;
            return m_Factors[static_cast<size_t>(y) * W + x];
        };
        for (int gy = 0; gy < gh; ++gy)
            for (int gx = 0; gx < gw; ++gx)
                sat[static_cast<size_t>(gy + 1) * (gw + 1) + gx + 1] = grid(gx, gy) +
                    sat[static_cast<size_t>(gy) * (gw + 1) + gx + 1] +
                    sat[static_cast<size_t>(gy + 1) * (gw + 1) + gx] - sat[static_cast<size_t>(gy) * (gw + 1) + gx];
        auto area = [&](int x0, int y0, int x1, int y1) {
            return sat[static_cast<size_t>(y1) * (gw + 1) + x1] - sat[static_cast<size_t>(y0) * (gw + 1) + x1] -
                   sat[static_cast<size_t>(y1) * (gw + 1) + x0] + sat[static_cast<size_t>(y0) * (gw + 1) + x0];
        };
        const long long cells = static_cast<long long>(s) * s;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                m_Factors[static_cast<size_t>(y) * W + x] =
                    static_cast<unsigned char>(area(x, y, x + s, y + s) / cells);
    }
    return RunInline(*this, image, copySource);
}
void CImageEx::CImageInnerBevelFrame::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    const int f = m_Factors[static_cast<size_t>(y) * m_Width + x];
    if (f == 100)
        return;
    unsigned char* p = PixelAt(source, m_Width, x, y);
    for (int c = 0; c < 3; ++c)
    {
        const int v = p[c] * f;
        p[c] = static_cast<unsigned char>(v > 25599 ? 255 : v / 100);
    }
}

// ---- button ------------------------------------------------------------------------

void BlurArray(std::vector<std::vector<unsigned char>>& map, int width, int height)
{
    if (height < 3 || width < 3 || map.size() < static_cast<size_t>(width))
        return;
    for (int x = 0; x < width; ++x)
        if (map[x].size() < static_cast<size_t>(height))
            return;
    for (int y = 1; y <= height - 2; ++y)
    {
        for (int x = 1; x <= width - 2; ++x)
        {
            const int diagonal = map[x - 1][y - 1] + map[x + 1][y - 1] + map[x - 1][y + 1] + map[x + 1][y + 1];
            const int side = map[x][y - 1] + map[x - 1][y] + map[x + 1][y] + map[x][y + 1];
            map[x][y] = static_cast<unsigned char>((3 * diagonal + 4 * side + map[x][y]) / 29);
        }
    }
}

bool CImageEx::Buttonize(int height, int elevation, int angle)
{
    if (!HasPixels())
        return false;
    // Height -1 would divide by zero; more passes than 255 cannot be shown in a byte.
    const int n = ClampInt(height, 0, 255);
    const int W = GetWidth(), H = GetHeight();
    const double el = GetAngle(elevation), az = GetAngle(angle);
    const double lx = std::cos(el) * std::cos(az), ly = std::cos(el) * std::sin(az), lz = std::sin(el);
    const unsigned char* alpha = m_Image.HasAlpha() ? m_Image.GetAlpha() : nullptr;
    auto alphaAt = [&](int x, int y) { return alpha ? alpha[static_cast<size_t>(y) * W + x] : 255; };

    using Map = std::vector<std::vector<unsigned char>>;
    std::vector<std::vector<int>> count(W, std::vector<int>(H, 0));
    Map first(W, std::vector<unsigned char>(H, 0)), second = first;
    for (int x = 2; x <= W - 3; ++x)
        for (int y = 2; y <= H - 3; ++y)
            if (alphaAt(x, y) != 0)
                count[x][y] = first[x][y] = second[x][y] = 1;
    for (int pass = 0; pass < n; ++pass)
    {
        bool survived = false;
        for (int y = 1; y <= H - 3; ++y)
        {
            for (int x = 1; x <= W - 3; ++x)
            {
                const bool keep = first[x][y] && first[x][y - 1] && first[x - 1][y] && first[x + 1][y] &&
                                  first[x][y + 1];
                second[x][y] = keep ? 1 : 0;
                if (keep)
                {
                    ++count[x][y];
                    survived = true;
                }
            }
        }
        first = second;
        if (!survived)
            break; // nothing left to erode: later passes change nothing
    }
    Map depth(W, std::vector<unsigned char>(H, 0));
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y)
            depth[x][y] = static_cast<unsigned char>(count[x][y] * 255 / (n + 1));
    BlurArray(depth, W, H);

    Map highlight(W, std::vector<unsigned char>(H, 0)), shadow = highlight;
    if (H >= 4)
    {
        for (int y = 1; y <= H - 3; ++y)
        {
            for (int x = 1; x <= W - 3; ++x)
            {
                const int v = depth[x][y];
                if (v == 0 || v == 255)
                    continue;
                const float right = static_cast<float>(depth[x + 1][y - 1] + 2 * depth[x + 1][y] + depth[x + 1][y + 1]);
                const float below = static_cast<float>(depth[x - 1][y + 1] + 2 * depth[x][y + 1] + depth[x + 1][y + 1]);
                const double gx = v - right * 0.25, gy = v - below * 0.25;
                const double light = (lx * gx - ly * gy + lz) / std::sqrt(gx * gx + gy * gy + 1);
                if (light > 0)
                    highlight[x][y] = static_cast<unsigned char>(
                        std::min(255, static_cast<unsigned char>(Trunc(light * 255)) + 40));
                else
                    shadow[x][y] = ClampByte(Trunc(light * -255));
            }
        }
    }
    for (int i = 0; i < 3; ++i)
    {
        BlurArray(highlight, W, H);
        BlurArray(shadow, W, H);
    }
    unsigned char* data = m_Image.GetData();
    for (int y = 0; y < H; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            const int d = depth[x][y];
            const int hl = ClampByte(Round((255 - d) / 255.0 * highlight[x][y]));
            const int sh = ClampByte(Round((255 - d) / 255.0 * shadow[x][y]));
            if (alphaAt(x, y) == 0 || d == 0 || d == 255)
                continue;
            unsigned char* p = PixelAt(data, W, x, y);
            if (sh != 0)
                for (int c = 0; c < 3; ++c)
                    p[c] = ClampByte(Round((255 - sh) / 255.0 * p[c]));
            if (hl != 0)
            {
                const int m = static_cast<int>(static_cast<float>(hl) / 255.0f * 256.0f);
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<unsigned char>((255 * m + p[c] * (256 - m)) / 256);
            }
        }
    }
    return true;
}

// ---- the operations ------------------------------------------------------------------

bool CImageEx::SoftEdges(int width)
{
    CImageSoftEdges filter(width);
    return RunFilter(filter, false);
}

bool CImageEx::InnerBevelFrame(int width, int smoothing)
{
    CImageInnerBevelFrame filter(width, smoothing);
    return RunFilter(filter, false);
}
