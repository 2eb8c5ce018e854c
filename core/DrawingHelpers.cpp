/*
 * Draws pictures, filled boxes and wrapped text on device contexts, and works on pixels directly
 * where alpha counts. Pixel copies are clipped to both bitmaps first and pass through a buffer,
 * and the stretched button is put together from such copies or from device context blits. The blur
 * functions work on a caller's array of one number per pixel, in units of 1/256 of an alpha level:
 * AlphaShr16Intensity fills it from an image, BlurRecursive smooths it in place, and
 * AlphaShl16Color turns it back into alpha under one colour. Two separate text routines wrap at
 * blanks: DrawText can also just measure, while DrawWrappedLabel centres its lines in a box.
 */
#include "core/DrawingHelpers.h"

#include "core/ClipScope.h"
#include "core/GeometryHelpers.h"

#include <wx/arrstr.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/rawbmp.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
// Clips a block of width x height pixels at (srcX, srcY) in a source of
// srcSize and at (dstX, dstY) in a target of dstSize to both; false when
// nothing is left.
bool ClipBlock(const wxSize& srcSize, const wxSize& dstSize, int& srcX, int& srcY, int& dstX,
               int& dstY, int& width, int& height)
{
    // Treats one axis. Both starts move by the same amount, so source and target stay aligned.
    // With s = -3, d = -5, length 20 and a source limit of 10, start is 5, s becomes 2, d becomes
    // 0, and the length falls to 15 and then to 8 if the target has room. The sums are 64-bit so
    // that extreme coordinates do not overflow.
    auto clipAxis = [](int srcLimit, int dstLimit, int& s, int& d, int& length) {
        long long start = 0;
        if (s < 0)
            start = std::max(start, -static_cast<long long>(s));
        if (d < 0)
            start = std::max(start, -static_cast<long long>(d));
        long long ss = static_cast<long long>(s) + start;
        long long dd = static_cast<long long>(d) + start;
        long long len = static_cast<long long>(length) - start;
        len = std::min(len, static_cast<long long>(srcLimit) - ss);
        len = std::min(len, static_cast<long long>(dstLimit) - dd);
        if (len <= 0)
            return false;
        s = static_cast<int>(ss);
        d = static_cast<int>(dd);
        length = static_cast<int>(len);
        return true;
    };
    // When the second axis fails, the first has already been changed, so a caller must not use the
    // values after false.
    return clipAxis(srcSize.x, dstSize.x, srcX, dstX, width) &&
           clipAxis(srcSize.y, dstSize.y, srcY, dstY, height);
}

// Holds copied values, not references into a bitmap, so a block read stays as it was while the
// bitmap is written.
struct Rgba
{
    unsigned char red, green, blue, alpha;
};

// The pixels of a block of a 32-bit bitmap, row by row; false when the
// bitmap has no 32-bit pixel data.
bool ReadBlock(wxBitmap& bitmap, int x, int y, int width, int height, std::vector<Rgba>& out)
{
    // x, y, width and height must already lie within the bitmap; nothing here checks them.
    // BlitPixels clips before it calls.
    wxAlphaPixelData data(bitmap);
    if (!data)
        return false;
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    wxAlphaPixelData::Iterator row(data);
    row.Offset(data, x, y);
    size_t i = 0;
    for (int r = 0; r < height; ++r)
    {
        // The columns are walked with a copy, so that row still stands at the block's left edge
        // when it moves down a line.
        wxAlphaPixelData::Iterator p = row;
        for (int c = 0; c < width; ++c, ++p)
            out[i++] = Rgba{p.Red(), p.Green(), p.Blue(), p.Alpha()};
        row.OffsetY(data, 1);
    }
    return true;
}

// The counterpart of ReadBlock: in must hold width * height pixels in the same row order, and the
// block must lie within the bitmap. Without 32-bit pixel data nothing is written.
void WriteBlock(wxBitmap& bitmap, int x, int y, int width, int height, const std::vector<Rgba>& in)
{
    wxAlphaPixelData data(bitmap);
    if (!data)
        return;
    wxAlphaPixelData::Iterator row(data);
    row.Offset(data, x, y);
    size_t i = 0;
    for (int r = 0; r < height; ++r)
    {
        wxAlphaPixelData::Iterator p = row;
        for (int c = 0; c < width; ++c, ++p)
        {
            const Rgba& v = in[i++];
            p.Red() = v.red;
            p.Green() = v.green;
            p.Blue() = v.blue;
            p.Alpha() = v.alpha;
        }
        row.OffsetY(data, 1);
    }
}

// A new 32-bit bitmap starts with undefined pixels; the stretched button
// must not show them where the source does not reach (very narrow sources).
void ClearToTransparent(wxBitmap& bitmap)
{
    wxAlphaPixelData data(bitmap);
    if (!data)
        return;
    wxAlphaPixelData::Iterator row(data);
    for (int r = 0; r < data.GetHeight(); ++r)
    {
        wxAlphaPixelData::Iterator p = row;
        for (int c = 0; c < data.GetWidth(); ++c, ++p)
        {
            p.Red() = p.Green() = p.Blue() = 0;
            p.Alpha() = 0;
        }
        row.OffsetY(data, 1);
    }
}

// One copy of the stretched button: through pixel access for images with
// alpha, through device contexts for the others.
class CButtonCopier
{
public:
    // The copier keeps references, so both bitmaps must outlive it. In pixel mode the device
    // contexts stay empty, as BlitPixels needs none. Otherwise the target is first cleared to
    // white, which shows wherever no copy reaches.
    CButtonCopier(wxBitmap& dst, wxBitmap& src, bool pixels) : m_dst(dst), m_src(src), m_pixels(pixels)
    {
        if (m_pixels)
            return;
        m_dstDC.SelectObject(m_dst);
        m_dstDC.SetBackground(*wxWHITE_BRUSH);
        m_dstDC.Clear();
        m_srcDC.SelectObjectAsSource(m_src);
    }
    ~CButtonCopier()
    {
        if (m_pixels)
            return;
        // Both bitmaps are released from the contexts here, so that they can be used elsewhere
        // afterwards.
        m_srcDC.SelectObject(wxNullBitmap);
        m_dstDC.SelectObject(wxNullBitmap);
    }
    CButtonCopier(const CButtonCopier&) = delete;
    CButtonCopier& operator=(const CButtonCopier&) = delete;

    // Copies full-height columns. Callers may pass positions that stick out on either side, even a
    // negative dstX; the clipping trims them.
    void Copy(int srcX, int dstX, int width)
    {
        int height = m_src.GetHeight();
        int srcY = 0;
        int dstY = 0;
        if (!ClipBlock(m_src.GetSize(), m_dst.GetSize(), srcX, srcY, dstX, dstY, width, height))
            return;
        if (m_pixels)
            BlitPixels(m_dst, m_src, srcX, srcY, dstX, dstY, width, height);
        else
            m_dstDC.Blit(dstX, dstY, width, height, &m_srcDC, srcX, srcY, wxCOPY, false);
    }

private:
    wxBitmap& m_dst;
    wxBitmap& m_src;
    bool m_pixels;
    wxMemoryDC m_dstDC;
    wxMemoryDC m_srcDC;
};
} // namespace

void DrawBitmapScaled(wxDC* dc, wxImage& image, const wxRect& rect)
{
    if (!dc || !image.IsOk() || rect.width <= 0 || rect.height <= 0)
        return;
    // Scale returns a new image, so the caller's image keeps its size. The nearest quality repeats
    // or drops pixels and mixes no new colours.
    const wxBitmap bitmap(image.Scale(rect.width, rect.height, wxIMAGE_QUALITY_NEAREST));
    dc->DrawBitmap(bitmap, rect.x, rect.y, false);
}

// With stretch the whole bitmap fills rect; without it only the corner of rect counts and the
// bitmap keeps its own size. The last argument of both calls is false, so a mask set on the bitmap
// is not applied.
void DrawTransparentBitmap(wxDC* dc, wxBitmap& bitmap, const wxRect& rect, bool stretch)
{
    if (!dc || !bitmap.IsOk())
        return;
    if (stretch && (rect.width <= 0 || rect.height <= 0))
        return;
    wxMemoryDC source;
    source.SelectObjectAsSource(bitmap);
    if (!source.IsOk())
        return;
    if (stretch)
        dc->StretchBlit(rect.x, rect.y, rect.width, rect.height, &source, 0, 0, bitmap.GetWidth(),
                        bitmap.GetHeight(), wxCOPY, false);
    else
        dc->Blit(rect.x, rect.y, bitmap.GetWidth(), bitmap.GetHeight(), &source, 0, 0, wxCOPY, false);
    source.SelectObject(wxNullBitmap);
}

// The transparent pen leaves out the outline, so the colour alone fills the rectangle. The brush
// and pen set here remain selected in dc, and a caller that draws on must set its own.
void FillSolidRect(wxDC* dc, const wxRect& rect, const wxColour& colour)
{
    if (!dc || !colour.IsOk())
        return;
    dc->SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->DrawRectangle(rect);
}

void InitToolBitmap(wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return;
    // Pixels of exactly this light grey become the transparent part wherever the mask is used. The
    // bitmap takes ownership of the mask.
    bitmap.SetMask(new wxMask(bitmap, wxColour(192, 192, 192)));
}

void BlitPixels(wxBitmap& dst, wxBitmap& src, int srcX, int srcY, int dstX, int dstY, int width, int height)
{
    if (!dst.IsOk() || !src.IsOk() || width <= 0 || height <= 0)
        return;
    if (!ClipBlock(src.GetSize(), dst.GetSize(), srcX, srcY, dstX, dstY, width, height))
        return;
    // Read the whole block before writing, so that a copy within one bitmap
    // (or two bitmaps sharing their pixels) sees the original pixels.
    std::vector<Rgba> block;
    if (!ReadBlock(src, srcX, srcY, width, height, block))
        return;
    WriteBlock(dst, dstX, dstY, width, height, block);
}

// Builds a button of the given width from the source's left half, its right half and repeated
// strips from its middle. On failure dst keeps what it had.
void RenderStretchedButton(wxBitmap& dst, wxBitmap& src, int width)
{
    // The width alone decides whether dst is still good. To get a new rendering from another
    // source of the same width, the caller must pass an empty dst.
    if (dst.IsOk() && dst.GetWidth() == width)
        return;
    if (!src.IsOk() || width <= 0)
        return;
    const bool alpha = src.HasAlpha();
    wxBitmap result;
    if (!result.Create(width, src.GetHeight(), alpha ? 32 : src.GetDepth()) || !result.IsOk())
        return;
    if (alpha)
        ClearToTransparent(result);

    const int half = src.GetWidth() / 2;
    // The right half starts at end. For a source of 24 and a width of 50, half is 12 and end is
    // 38. For a width of 20 end is 8, so the right half overlaps the left one and no strip is
    // drawn.
    const int end = width - half;
    {
        // The block ends the copier's life before result is handed to dst, so the bitmap is no
        // longer selected into a device context by then.
        CButtonCopier copier(result, src, alpha);
        copier.Copy(0, 0, half);
        // The right half goes in before the strips, so that the last strip
        // may cover a few of its first columns.
        copier.Copy(half, end, half);
        // Each strip takes the 4 columns around the source's middle. In the example of 24 and 50
        // they are columns 10 to 13, drawn at 12, 16 and so on up to 36; the last covers 36 to 39,
        // two columns into the right half.
        for (int x = half; x < end; x += 4)
            copier.Copy(half - 2, x, 4);
    }
    dst = result;
}

// Wraps text to rect.width and sets rect.height to the height of the lines written; the width is
// only read. With draw false nothing is painted, but the height comes out the same, so a first
// call can measure for a second.
void DrawText(wxDC& dc, const wxString& text, wxRect& rect, bool draw)
{
    const int x = rect.x;
    int y = rect.y;
    rect.height = 0;
    int lastHeight = 0;

    // Ends a line: paints it if asked, then moves down by the height last measured.
    auto output = [&](const wxString& line) {
        if (draw)
            dc.DrawText(line, x, y);
        y += lastHeight;
        rect.height += lastHeight;
    };

    const wxArrayString lines = wxSplit(text, '\n', '\0');
    for (const wxString& line : lines)
    {
        // Empty lines are skipped and add no height, so blank lines in the text do not show.
        if (line.empty())
            continue;
        wxString current;
        int w = 0;

        // Chunks end after each blank and keep it.
        size_t start = 0;
        while (start < line.length())
        {
            // "one two" gives the chunks "one " and "two". As the blank stays, it counts towards
            // the width when the line is checked.
            size_t blank = line.find(' ', start);
            const size_t stop = blank == wxString::npos ? line.length() : blank + 1;
            wxString chunk = line.substr(start, stop - start);
            start = stop;

            wxCoord p = 0;
            wxCoord h = 0;
            dc.GetTextExtent(chunk, &p, &h);
            lastHeight = h;
            w += p;
            // With a width of 100 and chunks of 60 and 50, w reaches 110: the first chunk is
            // written as a line and w restarts at 50 for the second.
            if (w > rect.width)
            {
                if (!current.empty())
                    output(current);
                current.clear();
                w = p;
            }
            // A chunk this wide has also passed the check above, so current is already empty and
            // the runs start on a new line.
            if (p > rect.width)
            {
                // A word wider than the rectangle: break it into character
                // runs that each fit.
                w = 0;
                wxString gathered;
                for (const wxUniChar ch : chunk)
                {
                    wxCoord cw = 0;
                    wxCoord ch_h = 0;
                    const wxString one(ch);
                    dc.GetTextExtent(one, &cw, &ch_h);
                    lastHeight = ch_h;
                    w += cw;
                    // A single character wider than the rectangle still gets a line of its own, as
                    // an empty run is never written. This keeps the loop going for very small
                    // widths.
                    if (w > rect.width)
                    {
                        if (!gathered.empty())
                            output(gathered);
                        gathered.clear();
                        w = cw;
                    }
                    gathered += one;
                }
                // The last run is not written yet. It takes the place of the chunk and w holds its
                // width, so the next word can follow on the same line.
                chunk = gathered;
            }
            current += chunk;
        }
        if (!current.empty())
            output(current);
    }
}

// Writes one number per pixel, so values needs room for width * height entries. At intensity 1 an
// opaque pixel gives 255 * 256 = 65280. An image without alpha counts as opaque throughout.
void AlphaShr16Intensity(const wxImage& image, unsigned long* values, double intensity)
{
    if (!image.IsOk() || !values)
        return;
    const size_t count = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight());
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (size_t i = 0; i < count; ++i)
    {
        const double a = alpha ? alpha[i] : 255.0;
        // Round half away from zero; negative factors give 0 rather than a
        // wrapped-around huge value.
        const double scaled = std::round(a * 256.0 * intensity);
        // Written as a negation so that a result that is not a number also gives 0. The upper
        // limit is that of unsigned int, so it is the same where unsigned long has 64 bits.
        if (!(scaled > 0))
            values[i] = 0;
        else if (scaled >= static_cast<double>(std::numeric_limits<unsigned int>::max()))
            values[i] = std::numeric_limits<unsigned int>::max();
        else
            values[i] = static_cast<unsigned long>(scaled);
    }
}

// A running mean: each step adds the value entering the window and subtracts the one leaving it,
// so the cost does not grow with size. src and dst must be different arrays, because values behind
// j are still read after dst[j] is written. If the arguments do not fit, dst is left untouched.
void RecursiveFilterHor(const unsigned long* src, unsigned long* dst, int length, int lead, int size)
{
    if (!src || !dst || size <= 0 || lead < 0 || length < size)
        return;
    // The window of output j is [j + lead - size + 1, j + lead]; before the
    // first output it is [lead - size, lead - 1].
    unsigned long long sum = 0;
    for (long long i = std::max(0LL, static_cast<long long>(lead) - size);
         i < std::min<long long>(length, lead); ++i)
        sum += src[i];
    for (long long j = 0; j < length; ++j)
    {
        const long long front = j + lead;
        if (front < length)
            sum += src[front];
        const long long back = front - size;
        if (back >= 0 && back < length)
            sum -= src[back];
        // The divisor is always size, even where the window sticks out past an end, so the ends
        // fade. With size 3 and lead 1, the values 9, 9, 9 give 6, 9, 6.
        dst[j] = static_cast<unsigned long>(sum / static_cast<unsigned long long>(size));
    }
}

// Turns rows into columns: the result has width rows of height values. The arrays must not
// overlap. A second call with width and height exchanged restores the first order.
void TransposeBits(const unsigned long* src, unsigned long* dst, int width, int height)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    for (size_t y = 0; y < h; ++y)
        for (size_t x = 0; x < w; ++x)
            dst[x * h + y] = src[y * w + x];
}

void BlurRecursive(unsigned long* values, int width, int height, int size)
{
    if (!values || width <= 0 || height <= 0 || size < 2)
        return;
    // A window of 2 is widened to 3, which has a middle value.
    if (size == 2)
        size = 3;
    const long long count = static_cast<long long>(width) * height;
    // The passes filter the whole buffer as one sequence of int length.
    if (count > std::numeric_limits<int>::max())
        return;
    const int length = static_cast<int>(count);
    const int lead1 = size / 2;
    // An even window has no middle, so the two passes lean opposite ways. For size 4 the leads are
    // 2 and 1, covering j - 1 to j + 2 and j - 2 to j + 1, and the shifts cancel out. For size 5
    // both leads are 2.
    const int lead2 = (size % 2 == 1) ? lead1 : std::max(1, lead1 - 1);

    std::vector<unsigned long> second(static_cast<size_t>(length), 0);
    unsigned long* other = second.data();

    // The passes swap between the two arrays: two along the rows, a transposition, two along the
    // former columns, and a transposition back that ends in values. If the buffer is shorter than
    // size, the filter passes do nothing and the two transpositions give back the original values.
    RecursiveFilterHor(values, other, length, lead1, size);
    RecursiveFilterHor(other, values, length, lead2, size);
    TransposeBits(values, other, width, height);
    RecursiveFilterHor(other, values, length, lead2, size);
    RecursiveFilterHor(values, other, length, lead1, size);
    TransposeBits(other, values, height, width);
}

// Colours the whole image alike and leaves the shape to alpha, replacing the image's earlier
// pixels. An invalid colour counts as black.
void AlphaShl16Color(wxImage& image, const unsigned long* values, const wxColour& colour)
{
    if (!image.IsOk() || !values)
        return;
    if (!image.HasAlpha())
        image.SetAlpha();
    unsigned char red = 0, green = 0, blue = 0;
    if (colour.IsOk())
    {
        red = colour.Red();
        green = colour.Green();
        blue = colour.Blue();
    }
    const size_t count = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight());
    unsigned char* alpha = image.GetAlpha();
    unsigned char* rgb = image.GetData();
    for (size_t i = 0; i < count; ++i)
    {
        // Undoes the factor of 256, rounding down: 32640 gives 127. From 65280 upwards the alpha
        // stays at 255, so large values do not wrap around.
        alpha[i] = values[i] < 65280 ? static_cast<unsigned char>(values[i] / 256) : 255;
        rgb[3 * i] = red;
        rgb[3 * i + 1] = green;
        rgb[3 * i + 2] = blue;
    }
}

// Words are not broken: one too wide for the box has a line to itself and is cut by the clip.
// Boxes of 2 pixels or less either way have no inside to draw in.
void DrawWrappedLabel(wxDC& dc, const wxString& label, const wxRect& rect)
{
    if (rect.width <= 2 || rect.height <= 2)
        return;
    // Inside the box's outline, which the text never covers.
    CClipScope clip(dc, wxRect(rect).Deflate(1));
    const int margin = 4;
    // A box 100 wide leaves 92 for text. The minimum of 1 keeps the room positive in boxes
    // narrower than both margins.
    const int room = std::max(1, rect.width - 2 * margin);
    wxArrayString lines;
    for (const wxString& paragraph : wxSplit(label, '\n', '\0'))
    {
        wxString line;
        for (const wxString& word : wxSplit(paragraph, ' ', '\0'))
        {
            const wxString longer = line.empty() ? word : line + ' ' + word;
            // The test for an empty line lets the first word in however wide it is, so no empty
            // line is put before it.
            if (!line.empty() && dc.GetTextExtent(longer).x > room)
            {
                lines.Add(line);
                line = word;
            }
            else
                line = longer;
        }
        // Adds the paragraph's last line. An empty paragraph adds an empty line here and so keeps
        // its height, unlike in DrawText.
        lines.Add(line);
    }
    // In a box 50 high, two lines of 15 start 10 below its top. Four lines would start at -5, so
    // they begin 2 below the top instead.
    const int lineHeight = dc.GetCharHeight();
    // Centred in the box; lines more than the box holds start at its top.
    int y = std::max(rect.y + 2, rect.y + (rect.height - lineHeight * static_cast<int>(lines.size())) / 2);
    for (const wxString& text : lines)
    {
        const int width = dc.GetTextExtent(text).x;
        // A line wider than the room starts at the left margin, so that its beginning stays
        // visible and only its end is cut.
        const int x = width > room ? rect.x + margin : rect.x + (rect.width - width) / 2;
        dc.DrawText(text, x, y);
        y += lineHeight;
    }
}
