#include "imaging/EdgeFilters.h"

#include "core/GeometryHelpers.h"
#include "imaging/ImageMath.h"
#include "imaging/ParallelRows.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

using namespace imagemath;

// ---- soft edges -------------------------------------------------------------

void CreateMask(const wxImage& image, wxImage& mask, int width, bool)
{
    if (!image.IsOk())
        return;
    const int w = image.GetWidth(), h = image.GetHeight();
    std::vector<unsigned char> plane(static_cast<size_t>(w) * h, 255);
    unsigned char* const cells = plane.data();
    // Each pass peels one pixel off every run of white: along each row, then
    // down each column. The rows of the first half are independent of each
    // other, and so are the columns of the second: the rows are shared out
    // in bands, the columns in bands of columns that walk the rows in turn
    // (each column keeps its own state), so that every pass reads the plane
    // row by row.
    std::vector<unsigned char> inWhite(static_cast<size_t>(w));
    for (int k = 0; k < width; ++k)
    {
        const unsigned char v = static_cast<unsigned char>(Round(static_cast<double>(k) / width * 255));
        std::atomic<bool> changed{false};
        ParallelRows(h, w, [&](int first, int last) {
            bool bandChanged = false;
            for (int y = first; y < last; ++y)
            {
                unsigned char* const row = cells + static_cast<size_t>(y) * w;
                auto set = [&](unsigned char& p, unsigned char value) {
                    if (p != value)
                    {
                        p = value;
                        bandChanged = true;
                    }
                };
                set(row[w - 1], 0);
                bool white = false;
                for (int x = 0; x < w; ++x)
                {
                    if (row[x] == 255 && !white)
                    {
                        set(row[x], v);
                        white = true;
                    }
                    else if (row[x] != 255 && white)
                    {
                        if (x > 0)
                            set(row[x - 1], v);
                        white = false;
                    }
                }
            }
            if (bandChanged)
                changed = true;
        });
        // The columns, as bands of columns: ParallelRows shares out the
        // indexes 0 to w - 1, and each band walks the rows in turn, every
        // column with its own state.
        ParallelRows(w, h, [&](int first, int last) {
            bool bandChanged = false;
            auto set = [&](unsigned char& p, unsigned char value) {
                if (p != value)
                {
                    p = value;
                    bandChanged = true;
                }
            };
            for (int x = first; x < last; ++x)
            {
                set(cells[x], 0);
                inWhite[static_cast<size_t>(x)] = 0;
            }
            for (int y = h - 1; y >= 0; --y)
            {
                unsigned char* const row = cells + static_cast<size_t>(y) * w;
                for (int x = first; x < last; ++x)
                {
                    unsigned char& white = inWhite[static_cast<size_t>(x)];
                    if (row[x] == 255 && !white)
                    {
                        set(row[x], v);
                        white = 1;
                    }
                    else if (row[x] != 255 && white)
                    {
                        if (y < h - 1)
                            set(row[static_cast<size_t>(w) + x], v);
                        white = 0;
                    }
                }
            }
            if (bandChanged)
                changed = true;
        });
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

namespace
{
// BlurArray on a row-major plane (plane[y * width + x]), in its order: each
// pixel reads its left and upper neighbours as this pass left them and the
// others as they were, so the pass runs on one thread.
void BlurPlane(unsigned char* plane, int width, int height)
{
    if (height < 3 || width < 3)
        return;
    const size_t W = static_cast<size_t>(width);
    for (int y = 1; y <= height - 2; ++y)
    {
        unsigned char* above = plane + W * static_cast<size_t>(y - 1);
        unsigned char* row = above + W;
        const unsigned char* below = row + W;
        for (int x = 1; x < width - 1; ++x)
        {
            const int diagonal = above[x - 1] + above[x + 1] + below[x - 1] + below[x + 1];
            const int side = above[x] + row[x - 1] + row[x + 1] + below[x];
            row[x] = static_cast<unsigned char>((3 * diagonal + 4 * side + row[x]) / 29);
        }
    }
}
} // namespace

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
    const size_t pixels = static_cast<size_t>(W) * static_cast<size_t>(H);
    auto at = [W](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(W) + static_cast<size_t>(x); };

    // The depth of a pixel: how many times the shape (its opaque pixels
    // two or more pixels inside the picture) can be eroded by the cross of
    // a pixel and its four neighbours with the pixel still in it, plus one,
    // at most n + 1. That is the shortest count of steps between neighbours
    // to a pixel outside the shape: two sweeps of the picture find it.
    std::vector<int> distance(pixels, 0);
    const int far = n + 1;
    for (int y = 2; y <= H - 3; ++y)
        for (int x = 2; x <= W - 3; ++x)
            if (alphaAt(x, y) != 0)
                distance[at(x, y)] = far;
    for (int y = 1; y < H; ++y)
        for (int x = 1; x < W; ++x)
        {
            int& d = distance[at(x, y)];
            if (d != 0)
                d = std::min(d, std::min(distance[at(x - 1, y)], distance[at(x, y - 1)]) + 1);
        }
    for (int y = H - 2; y >= 0; --y)
        for (int x = W - 2; x >= 0; --x)
        {
            int& d = distance[at(x, y)];
            if (d != 0)
                d = std::min(d, std::min(distance[at(x + 1, y)], distance[at(x, y + 1)]) + 1);
        }
    std::vector<unsigned char> depth(pixels, 0);
    for (size_t i = 0; i < pixels; ++i)
        depth[i] = static_cast<unsigned char>(distance[i] * 255 / (n + 1));
    std::vector<int>().swap(distance);
    BlurPlane(depth.data(), W, H);

    std::vector<unsigned char> highlight(pixels, 0), shadow(pixels, 0);
    if (H >= 4)
    {
        ParallelRows(H, W, [&](int first, int last) {
            for (int y = std::max(first, 1); y < last && y <= H - 3; ++y)
            {
                for (int x = 1; x <= W - 3; ++x)
                {
                    const int v = depth[at(x, y)];
                    if (v == 0 || v == 255)
                        continue;
                    const float right = static_cast<float>(depth[at(x + 1, y - 1)] + 2 * depth[at(x + 1, y)] +
                                                           depth[at(x + 1, y + 1)]);
                    const float below = static_cast<float>(depth[at(x - 1, y + 1)] + 2 * depth[at(x, y + 1)] +
                                                           depth[at(x + 1, y + 1)]);
                    const double gx = v - right * 0.25, gy = v - below * 0.25;
                    const double light = (lx * gx - ly * gy + lz) / std::sqrt(gx * gx + gy * gy + 1);
                    if (light > 0)
                        highlight[at(x, y)] = static_cast<unsigned char>(
                            std::min(255, static_cast<unsigned char>(Trunc(light * 255)) + 40));
                    else
                        shadow[at(x, y)] = ClampByte(Trunc(light * -255));
                }
            }
        });
    }
    // The two planes are blurred side by side.
    CImageJob* job = CImageJob::Current();
    std::thread other([&highlight, W, H] {
        for (int i = 0; i < 3; ++i)
            BlurPlane(highlight.data(), W, H);
    });
    for (int i = 0; i < 3; ++i)
        BlurPlane(shadow.data(), W, H);
    other.join();
    if (job && job->IsCancelled())
        throw CImageJobCancelled();
    unsigned char* data = m_Image.GetData();
    ParallelRows(H, W, [&](int first, int last) {
        for (int y = first; y < last; ++y)
        {
            for (int x = 0; x < W; ++x)
            {
                const int d = depth[at(x, y)];
                if (alphaAt(x, y) == 0 || d == 0 || d == 255)
                    continue;
                const int hl = ClampByte(Round((255 - d) / 255.0 * highlight[at(x, y)]));
                const int sh = ClampByte(Round((255 - d) / 255.0 * shadow[at(x, y)]));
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
    });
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
