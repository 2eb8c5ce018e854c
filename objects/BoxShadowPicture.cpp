#include "objects/BoxShadowPicture.h"

#include "core/DrawingHelpers.h"
#include "core/GeometryHelpers.h"
#include "objects/PagePicture.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// What is kept of a shadow: at most this many pixels a side, and in all.
constexpr int MaxKeptSide = 16384;
constexpr long long MaxKeptPixels = 16LL * 1024 * 1024;

// The part of the device drawn as one picture, in device pixels.
constexpr int DeviceTile = 1024;

// Sets the red, green and blue of count pixels of rgb to colour's. Its
// channels are read once: the toolkit's accessors are virtual calls, and
// read for every pixel they took most of a wide shadow's drawing.
void FillColour(unsigned char* rgb, size_t count, const wxColour& colour)
{
    const unsigned char red = colour.Red(), green = colour.Green(), blue = colour.Blue();
    for (size_t p = 0; p < count; ++p)
    {
        rgb[3 * p] = red;
        rgb[3 * p + 1] = green;
        rgb[3 * p + 2] = blue;
    }
}

// One page column (or row) of the shadow that a device pixel takes in, with
// its share of the pixel.
struct SShare
{
    int kept; // the column (row) of what is kept
    float weight;
};

// For each device column i of [first, last) (or row), the columns of the
// shadow it takes in: a device pixel covers the page from
// (i - origin) / scale + logical on; zoomed in, it is the two page pixels
// around its middle, weighted by nearness; zoomed out, every page pixel whose
// middle it covers, alike; at 100 %, the one page pixel it is. at is where
// the shadow starts on the page, size its size; kept maps a column of the
// shadow to the column kept. starts[k] indexes the shares of column first+k
// in shares, starts[count] their end.
template <class Kept>
void ShareOut(int first, int last, double scale, double origin, double logical, int at, int size, Kept kept,
              std::vector<int>& starts, std::vector<SShare>& shares)
{
    starts.clear();
    shares.clear();
    for (int i = first; i < last; ++i)
    {
        starts.push_back(static_cast<int>(shares.size()));
        const double from = (i - origin) / scale + logical - at;
        const double to = (i + 1 - origin) / scale + logical - at;
        auto add = [&](long long page, float weight) {
            if (page < 0 || page >= size || weight <= 0)
                return;
            const int column = kept(static_cast<int>(page));
            if (shares.size() > static_cast<size_t>(starts.back()) && shares.back().kept == column)
                shares.back().weight += weight;
            else
                shares.push_back({column, weight});
        };
        if (scale >= 1)
        {
            // Between the middles of the two page pixels around its own.
            const double middle = (from + to) / 2 - 0.5;
            const double left = std::floor(middle);
            const float right = static_cast<float>(middle - left);
            add(static_cast<long long>(left), 1 - right);
            add(static_cast<long long>(left) + 1, right);
        }
        else
        {
            const long long begin = static_cast<long long>(std::ceil(from - 0.5));
            const long long end = std::max(begin + 1, static_cast<long long>(std::ceil(to - 0.5)));
            const float weight = 1.0f / static_cast<float>(end - begin);
            for (long long page = std::max(begin, 0LL); page < std::min<long long>(end, size); ++page)
                add(page, weight);
        }
    }
    starts.push_back(static_cast<int>(shares.size()));
}
} // namespace

std::unique_ptr<CBoxShadowPicture> CBoxShadowPicture::Make(int width, int height, int blur, int radius, int opacity,
                                                           const wxColour& colour)
{
    if (width <= 0 || height <= 0 || blur <= 0)
        return nullptr;
    radius = std::max(0, radius);
    const double margin = blur * 1.5;
    const double wholeWidth = 2 * margin + width;
    const double wholeHeight = 2 * margin + height;
    if (wholeWidth > MaxKeptPixels || wholeHeight > MaxKeptPixels)
        return nullptr;
    // Columns this far from the box's ends meet the straight part of its
    // sides only, even rounded, within the blur's reach (the blur's passes
    // take in less than blur pixels either way): around the box's middle
    // the shadow's columns are all alike, and so are its rows.
    const long long reach = static_cast<long long>(radius) + 2LL * blur + 8;
    auto keptBoxSide = [reach](int side, double whole) {
        return whole > WholeSide && side > 2 * reach + 1 ? static_cast<int>(2 * reach + 1) : side;
    };
    const int boxWidth = keptBoxSide(width, wholeWidth);
    const int boxHeight = keptBoxSide(height, wholeHeight);

    std::unique_ptr<CBoxShadowPicture> picture(new CBoxShadowPicture);
    picture->m_width = Round(wholeWidth);
    picture->m_height = Round(wholeHeight);
    picture->m_keptWidth = Round(2 * margin + boxWidth);
    picture->m_keptHeight = Round(2 * margin + boxHeight);
    picture->m_extraColumns = width - boxWidth;
    picture->m_extraRows = height - boxHeight;
    picture->m_middleColumn = static_cast<int>(margin) + static_cast<int>(std::min<long long>(reach, boxWidth));
    picture->m_middleRow = static_cast<int>(margin) + static_cast<int>(std::min<long long>(reach, boxHeight));
    picture->m_colour = colour.IsOk() ? colour : *wxBLACK;
    const int keptWidth = picture->m_keptWidth;
    const int keptHeight = picture->m_keptHeight;
    if (keptWidth <= 0 || keptHeight <= 0 || keptWidth > MaxKeptSide || keptHeight > MaxKeptSide ||
        static_cast<long long>(keptWidth) * keptHeight > MaxKeptPixels)
        return nullptr;

    // The box, on a clear picture; every pixel it touches casts the shadow.
    const size_t count = static_cast<size_t>(keptWidth) * keptHeight;
    wxImage shape(keptWidth, keptHeight, true);
    shape.InitAlpha();
    std::fill_n(shape.GetAlpha(), count, 0);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(shape));
        if (!gc)
            return nullptr;
        gc->SetBrush(wxBrush(picture->m_colour));
        gc->SetPen(*wxTRANSPARENT_PEN);
        if (radius != 0)
            gc->DrawRoundedRectangle(margin, margin, boxWidth, boxHeight, radius);
        else
            gc->DrawRectangle(margin, margin, boxWidth, boxHeight);
    }
    const unsigned char* alpha = shape.IsOk() && shape.GetWidth() == keptWidth && shape.GetHeight() == keptHeight
                                     ? shape.GetAlpha()
                                     : nullptr;
    if (!alpha)
        return nullptr;
    std::vector<unsigned long> values(count, 0);
    const unsigned long strength = static_cast<unsigned long>(std::max(0, Round(opacity / 50.0 * 65280.0)));
    for (size_t i = 0; i < count; ++i)
        values[i] = alpha[i] != 0 ? strength : 0;
    BlurRecursive(values.data(), keptWidth, keptHeight, blur);
    picture->m_alpha.resize(count);
    for (size_t i = 0; i < count; ++i)
        picture->m_alpha[i] = values[i] < 65280 ? static_cast<unsigned char>(values[i] / 256) : 255;
    return picture;
}

int CBoxShadowPicture::KeptColumn(int x) const
{
    if (x <= m_middleColumn || m_extraColumns <= 0)
        return x;
    return x <= m_middleColumn + m_extraColumns ? m_middleColumn : x - m_extraColumns;
}

int CBoxShadowPicture::KeptRow(int y) const
{
    if (y <= m_middleRow || m_extraRows <= 0)
        return y;
    return y <= m_middleRow + m_extraRows ? m_middleRow : y - m_extraRows;
}

int CBoxShadowPicture::AlphaAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return m_alpha[static_cast<size_t>(KeptRow(y)) * m_keptWidth + KeptColumn(x)];
}

wxImage CBoxShadowPicture::ToImage() const
{
    if (!IsWhole())
        return wxImage();
    wxImage image(m_width, m_height, false);
    image.InitAlpha();
    const size_t count = static_cast<size_t>(m_width) * m_height;
    FillColour(image.GetData(), count, m_colour);
    std::memcpy(image.GetAlpha(), m_alpha.data(), count);
    return image;
}

void CBoxShadowPicture::Draw(wxDC& dc, const wxPoint& at, const wxRect* leftOut) const
{
    const wxRect area = PaintedPart(dc, wxRect(at, GetSize()));
    if (area.IsEmpty())
        return;
    double scaleX = 1, scaleY = 1;
    dc.GetUserScale(&scaleX, &scaleY);
    if (scaleX <= 0 || scaleY <= 0)
        return;
    const wxPoint logical = dc.GetLogicalOrigin();
    const wxPoint origin = dc.GetDeviceOrigin();
    // The device pixels that show the part painted.
    auto deviceX = [&](double x) { return (x - logical.x) * scaleX + origin.x; };
    auto deviceY = [&](double y) { return (y - logical.y) * scaleY + origin.y; };
    const long long left = static_cast<long long>(std::floor(deviceX(area.x)));
    const long long right = static_cast<long long>(std::ceil(deviceX(static_cast<double>(area.x) + area.width)));
    const long long top = static_cast<long long>(std::floor(deviceY(area.y)));
    const long long bottom = static_cast<long long>(std::ceil(deviceY(static_cast<double>(area.y) + area.height)));
    if (right <= left || bottom <= top || right - left > MaxKeptPixels || bottom - top > MaxKeptPixels)
        return;

    const bool zoomed = scaleX != 1 || scaleY != 1;
    // Zoomed, the pictures are put on the device's pixels as they are: a
    // page pixel p then lies at p - logical + origin.
    if (zoomed)
        dc.SetUserScale(1, 1);
    std::vector<int> columnStarts, rowStarts;
    std::vector<SShare> columnShares, rowShares;
    std::vector<unsigned char> outX, outY;
    std::vector<float> row;
    for (long long tileTop = top; tileTop < bottom; tileTop += DeviceTile)
    {
        const int y0 = static_cast<int>(tileTop);
        const int y1 = static_cast<int>(std::min(bottom, tileTop + DeviceTile));
        ShareOut(y0, y1, scaleY, origin.y, logical.y, at.y, m_height, [this](int y) { return KeptRow(y); }, rowStarts,
                 rowShares);
        outY.assign(static_cast<size_t>(y1 - y0), 0);
        if (leftOut)
            for (int j = y0; j < y1; ++j)
            {
                const double page = (j + 0.5 - origin.y) / scaleY + logical.y;
                outY[j - y0] = page >= leftOut->y && page < static_cast<double>(leftOut->y) + leftOut->height;
            }
        for (long long tileLeft = left; tileLeft < right; tileLeft += DeviceTile)
        {
            const int x0 = static_cast<int>(tileLeft);
            const int x1 = static_cast<int>(std::min(right, tileLeft + DeviceTile));
            ShareOut(x0, x1, scaleX, origin.x, logical.x, at.x, m_width, [this](int x) { return KeptColumn(x); },
                     columnStarts, columnShares);
            if (columnShares.empty() || rowShares.empty())
                continue;
            outX.assign(static_cast<size_t>(x1 - x0), 0);
            if (leftOut)
                for (int i = x0; i < x1; ++i)
                {
                    const double page = (i + 0.5 - origin.x) / scaleX + logical.x;
                    outX[i - x0] = page >= leftOut->x && page < static_cast<double>(leftOut->x) + leftOut->width;
                }
            // A part wholly under what is left out (the middle of a large
            // box) shows none of the shadow: nothing to work out.
            const auto all = [](const std::vector<unsigned char>& v) {
                return std::all_of(v.begin(), v.end(), [](unsigned char c) { return c != 0; });
            };
            if (leftOut && all(outX) && all(outY))
                continue;
            int firstKept = m_keptWidth, lastKept = -1;
            for (const SShare& share : columnShares)
            {
                firstKept = std::min(firstKept, share.kept);
                lastKept = std::max(lastKept, share.kept);
            }
            const int width = x1 - x0;
            const int height = y1 - y0;
            wxImage picture(width, height, false);
            picture.InitAlpha();
            unsigned char* alpha = picture.GetAlpha();
            unsigned char* rgb = picture.GetData();
            bool any = false;
            row.assign(static_cast<size_t>(lastKept - firstKept + 1), 0.0f);
            for (int j = 0; j < height; ++j)
            {
                // The kept columns, each taken in over the rows this
                // device row shows.
                std::fill(row.begin(), row.end(), 0.0f);
                for (int r = rowStarts[j]; r < rowStarts[j + 1]; ++r)
                {
                    const unsigned char* kept =
                        &m_alpha[static_cast<size_t>(rowShares[r].kept) * m_keptWidth + firstKept];
                    const float weight = rowShares[r].weight;
                    for (size_t c = 0; c < row.size(); ++c)
                        row[c] += weight * kept[c];
                }
                unsigned char* line = alpha + static_cast<size_t>(j) * width;
                for (int i = 0; i < width; ++i)
                {
                    float value = 0;
                    if (!(outX[i] && outY[j]))
                        for (int c = columnStarts[i]; c < columnStarts[i + 1]; ++c)
                            value += columnShares[c].weight * row[columnShares[c].kept - firstKept];
                    const int rounded = std::clamp(static_cast<int>(value + 0.5f), 0, 255);
                    line[i] = static_cast<unsigned char>(rounded);
                    any = any || rounded != 0;
                }
            }
            if (!any)
                continue;
            FillColour(rgb, static_cast<size_t>(width) * height, m_colour);
            const wxBitmap bitmap(picture, 32);
            if (bitmap.IsOk())
                dc.DrawBitmap(bitmap, x0 - origin.x + logical.x, y0 - origin.y + logical.y, true);
        }
    }
    if (zoomed)
        dc.SetUserScale(scaleX, scaleY);
}
