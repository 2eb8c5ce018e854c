/*
 * Draws lines, rectangles, images and text into a buffer of 32-bit pixels, red in the lowest byte
 * and alpha in the top one. Size, pixels, pen and font sit together in one reference-counted data
 * block, which Create sets up; without it sizes read as 0 and drawing does nothing. Each drawing
 * method fetches the pixels through GetDataRGBA and stops on null. Text is first rendered white on
 * black, turned into a temporary image whose alpha is the coverage, and then laid down by
 * DrawImage. Partly transparent pixels go through Blend.
 */
#include "imaging/ImageAlpha.h"

#include "imaging/ImageEx.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstdlib>

// Registers the class with the wxWidgets run-time type information, which lets objects be created
// by class name and so needs a default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(wxImageAlpha, wxObject);

namespace
{
// Lays colour r, g, b with alpha a over pixel d. Red 200 at alpha 128 over red 100 gives (200 *
// 128 + 100 * 127) >> 8 = 149. Over an opaque pixel the new alpha is 128 + ((255 * 127) >> 8) =
// 254.
inline uint32_t Blend(uint32_t d, unsigned r, unsigned g, unsigned b, unsigned a)
{
    // Divides by 256 with a shift: an opaque 255 over anything gives 254.
    const unsigned inv = 255 - a;
    const unsigned dr = d & 0xFF, dg = (d >> 8) & 0xFF, db = (d >> 16) & 0xFF, da = d >> 24;
    return wxImageAlpha::Pack((r * a + dr * inv) >> 8, (g * a + dg * inv) >> 8, (b * a + db * inv) >> 8,
                              a + ((da * inv) >> 8));
}

// Lines longer than this come only from damaged data; they are not drawn.
constexpr long long kMaxLineExtent = 1 << 20;
} // namespace

// The pen starts as opaque white, the same value and font that GetPen and GetFont return when
// there is no data block.
wxImageAlphaData::wxImageAlphaData()
    : m_Pen(255, 255, 255, 255), m_Font(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT))
{
}

wxImageAlphaData::~wxImageAlphaData() = default;

wxImageAlpha::wxImageAlpha(int width, int height, bool clear)
{
    Create(width, height, clear);
}

// Copies a wxImage pixel by pixel. An image without an alpha channel becomes fully opaque; an
// invalid or refused one leaves this object without data.
wxImageAlpha::wxImageAlpha(const wxImage& image)
{
    if (!image.IsOk() || !Create(image.GetWidth(), image.GetHeight(), false))
        return;
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    uint32_t* out = GetDataRGBA();
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < count; ++i)
        out[i] = Pack(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2], alpha ? alpha[i] : 255);
}

wxObjectRefData* wxImageAlpha::CreateRefData() const
{
    return new wxImageAlphaData;
}

// wxObject calls this when a shared block has to become exclusive. Assigning m_Data copies all the
// pixels, so later changes to the clone don't reach the original. A new field of the data class
// must be added here too, or it is lost on cloning.
wxObjectRefData* wxImageAlpha::CloneRefData(const wxObjectRefData* data) const
{
    const auto* from = static_cast<const wxImageAlphaData*>(data);
    auto* copy = new wxImageAlphaData;
    copy->m_Width = from->m_Width;
    copy->m_Height = from->m_Height;
    copy->m_Data = from->m_Data;
    copy->m_Pen = from->m_Pen;
    copy->m_Font = from->m_Font;
    return copy;
}

// Replaces the whole data block, so pen and font return to their defaults and pixel pointers
// fetched earlier must not be used again. A width or height of 0 is accepted and gives a block
// with no pixels.
bool wxImageAlpha::Create(int width, int height, bool clear)
{
    // Dropping the old block comes before the size check, so a refused size leaves the object
    // empty rather than with its former picture.
    UnRef();
    // Sizes come from objects stored in projects: refuse nonsense rather than allocate it.
    if (width < 0 || height < 0 || (width > 0 && height > 0 && !CImageEx::IsAcceptableSize(width, height)))
        return false;
    auto* data = new wxImageAlphaData;
    data->m_Width = width;
    data->m_Height = height;
    // std::vector always initialises; "not cleared" only means the caller overwrites every pixel.
    (void)clear;
    // The factors are widened before multiplying so that the product isn't formed in int. The
    // value 0 is transparent black.
    data->m_Data.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    m_refData = data;
    return true;
}

int wxImageAlpha::GetWidth() const
{
    return GetData() ? GetData()->m_Width : 0;
}

int wxImageAlpha::GetHeight() const
{
    return GetData() ? GetData()->m_Height : 0;
}

// Null stands both for no data block and for a block of zero area, so callers need just this one
// test before touching pixels.
uint32_t* wxImageAlpha::GetDataRGBA()
{
    return GetData() && !GetData()->m_Data.empty() ? GetData()->m_Data.data() : nullptr;
}

const uint32_t* wxImageAlpha::GetDataRGBA() const
{
    return GetData() && !GetData()->m_Data.empty() ? GetData()->m_Data.data() : nullptr;
}

void wxImageAlpha::SetPen(const wxColour& colour)
{
    if (GetData() && colour.IsOk())
        GetData()->m_Pen = colour;
}

void wxImageAlpha::SetFont(const wxFont& font)
{
    if (GetData() && font.IsOk())
        GetData()->m_Font = font;
}

wxColour wxImageAlpha::GetPen() const
{
    return GetData() ? GetData()->m_Pen : wxColour(255, 255, 255, 255);
}

wxFont wxImageAlpha::GetFont() const
{
    return GetData() ? GetData()->m_Font : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

// Returns the part of rect inside the image, which can be smaller than rect. Alpha is dropped and
// the colours are copied as stored, so a transparent pixel shows its hidden colour.
wxImage wxImageAlpha::ConvertToImage(const wxRect& rect) const
{
    wxRect clipped;
    if (!GetDataRGBA() || !ClipArea(rect, wxRect(0, 0, GetWidth(), GetHeight()), clipped))
        return wxImage(0, 0, true);
    wxImage image(clipped.width, clipped.height, false);
    unsigned char* out = image.GetData();
    const uint32_t* data = GetDataRGBA();
    for (int y = 0; y < clipped.height; ++y)
    {
        const uint32_t* row = data + static_cast<size_t>(clipped.y + y) * GetWidth() + clipped.x;
        for (int x = 0; x < clipped.width; ++x, out += 3)
        {
            out[0] = row[x] & 0xFF;
            out[1] = (row[x] >> 8) & 0xFF;
            out[2] = (row[x] >> 16) & 0xFF;
        }
    }
    return image;
}

wxImage wxImageAlpha::ConvertToImage() const
{
    return ConvertToImage(wxRect(0, 0, GetWidth(), GetHeight()));
}

bool wxImageAlpha::ClipArea(const wxRect& a, const wxRect& b, wxRect& out)
{
    // The leading :: selects the free function; without it this method would call itself without
    // end.
    return ::ClipArea(a, b, out);
}

// Position and clip are both in this image's coordinates. The source area is cut to this image
// first and to clip second, which keeps the row pointers below within both buffers.
void wxImageAlpha::DrawImage(const wxImageAlpha& source, int x, int y, const wxRect& clip, bool copy)
{
    uint32_t* data = GetDataRGBA();
    const uint32_t* src = source.GetDataRGBA();
    if (!data || !src)
        return;
    wxRect inImage, area;
    if (!ClipArea(wxRect(x, y, source.GetWidth(), source.GetHeight()), wxRect(0, 0, GetWidth(), GetHeight()),
                  inImage) ||
        !ClipArea(inImage, clip, area))
        return;
    const int width = GetWidth(), sw = source.GetWidth();
    for (int row = 0; row < area.height; ++row)
    {
        // Goes back from image to source coordinates: with x = -3 and area.x = 0, reading starts
        // at source column 3.
        const uint32_t* s = src + static_cast<size_t>(area.y - y + row) * sw + (area.x - x);
        uint32_t* d = data + static_cast<size_t>(area.y + row) * width + area.x;
        if (copy)
        {
            // Copy mode replaces alpha along with colour, so transparent source pixels erase what
            // was there.
            std::copy(s, s + area.width, d);
            continue;
        }
        for (int col = 0; col < area.width; ++col)
        {
            // Skipping alpha 0 is more than a shortcut: Blend would turn a channel of 100 into
            // (100 * 255) >> 8 = 99.
            const unsigned a = s[col] >> 24;
            if (a == 0)
                continue;
            // Opaque pixels are stored directly to keep their exact value, which Blend would
            // lower.
            if (a == 255)
                d[col] = s[col];
            else
                d[col] = Blend(d[col], s[col] & 0xFF, (s[col] >> 8) & 0xFF, (s[col] >> 16) & 0xFF, a);
        }
    }
}

void wxImageAlpha::DrawRect(const wxRect& rect, bool filled)
{
    uint32_t* data = GetDataRGBA();
    if (!data)
        return;
    const wxColour pen = GetPen();
    if (pen.Alpha() == 0)
        return;
    if (!filled)
    {
        // Computed in 64 bits because x + width can exceed int. r and b are the last column and
        // row inside the rectangle.
        const long long x = rect.x, y = rect.y, r = x + rect.width - 1, b = y + rect.height - 1;
        // A side with a coordinate of 2^30 or more in magnitude is left out whole, so the casts to
        // int can't lose bits.
        auto side = [&](long long x1, long long y1, long long x2, long long y2) {
            if (std::max({std::llabs(x1), std::llabs(y1), std::llabs(x2), std::llabs(y2)}) < (1LL << 30))
                DrawLine(wxPoint(static_cast<int>(x1), static_cast<int>(y1)),
                         wxPoint(static_cast<int>(x2), static_cast<int>(y2)));
        };
        side(x, y, r, y);
        side(x, b, r, b);
        // The uprights leave the corners to the horizontal sides, so a translucent pen doesn't
        // darken them twice: a 5 by 4 rectangle at the origin has rows 0 and 3 drawn across and
        // rows 1 and 2 here.
        side(x, y + 1, x, b - 1);
        side(r, y + 1, r, b - 1);
        return;
    }
    wxRect area;
    if (!ClipArea(rect, wxRect(0, 0, GetWidth(), GetHeight()), area))
        return;
    const uint32_t value = Pack(pen.Red(), pen.Green(), pen.Blue(), pen.Alpha());
    for (int row = area.y; row < area.y + area.height; ++row)
    {
        uint32_t* d = data + static_cast<size_t>(row) * GetWidth() + area.x;
        // An opaque fill stores the pen's exact value, whereas an outline is blended by DrawLine
        // and gets 254 for a channel of 255.
        for (int col = 0; col < area.width; ++col)
            d[col] = pen.Alpha() == 255 ? value : Blend(d[col], pen.Red(), pen.Green(), pen.Blue(), pen.Alpha());
    }
}

// Steps one pixel at a time along the longer axis and moves along the shorter one when the
// accumulated error exceeds the longer extent. Both end points are drawn, and equal points give a
// single pixel.
void wxImageAlpha::DrawLine(const wxPoint& start, const wxPoint& end)
{
    uint32_t* data = GetDataRGBA();
    if (!data)
        return;
    const long long dx = std::llabs(static_cast<long long>(end.x) - start.x);
    const long long dy = std::llabs(static_cast<long long>(end.y) - start.y);
    if (dx > kMaxLineExtent || dy > kMaxLineExtent)
        return;
    const wxColour pen = GetPen();
    const int w = GetWidth(), h = GetHeight();
    long long x = start.x, y = start.y;
    const int sx = end.x >= start.x ? 1 : -1, sy = end.y >= start.y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const long long longer = xMajor ? dx : dy, shorter = xMajor ? dy : dx;
    // Starting at half the extent centres the steps. For a line from (0,0) to (4,2) the error
    // starts at 2 and the points are (0,0), (1,0), (2,1), (3,1), (4,2).
    long long error = (longer + 1) / 2;
    for (long long i = 0; i <= longer; ++i)
    {
        // Every point is blended, also with an opaque pen; points outside are skipped.
        if (x >= 0 && y >= 0 && x < w && y < h)
        {
            uint32_t& d = data[static_cast<size_t>(y) * w + static_cast<size_t>(x)];
            d = Blend(d, pen.Red(), pen.Green(), pen.Blue(), pen.Alpha());
        }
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

wxSize wxImageAlpha::GetTextSize(const wxString& text) const
{
    const wxFont font = GetFont();
    if (!font.IsOk() || font.GetPointSize() < 1 || text.empty())
        return wxSize(0, 0);
    wxMemoryDC dc;
    dc.SetFont(font);
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(text, &w, &h);
    return wxSize(std::max(0, w), std::max(0, h));
}

// Gives the text as white on black, so a channel's brightness is the glyph's coverage. size is set
// even when the result is an invalid image, which callers must test for.
wxImage wxImageAlpha::RenderCoverage(const wxString& text, wxSize& size) const
{
    size = GetTextSize(text);
    if (size.x < 1 || size.y < 1 || !CImageEx::IsAcceptableSize(size.x, size.y))
        return wxImage();
    wxBitmap bitmap(size.x, size.y);
    if (!bitmap.IsOk())
        return wxImage();
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetTextBackground(*wxBLACK);
        dc.SetTextForeground(*wxWHITE);
        dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        dc.SetFont(GetFont());
        dc.DrawText(text, 0, 0);
        // The bitmap has to be released from the DC before its pixels are read.
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap.ConvertToImage();
}

void wxImageAlpha::DrawText(const wxString& text, int x, int y)
{
    if (!GetDataRGBA())
        return;
    wxSize size;
    const wxImage coverage = RenderCoverage(text, size);
    if (!coverage.IsOk())
        return;
    const wxColour pen = GetPen();
    // RenderCoverage has already applied the size check that Create makes, so this size isn't
    // refused.
    wxImageAlpha glyphs(size.x, size.y, false);
    uint32_t* out = glyphs.GetDataRGBA();
    const unsigned char* rgb = coverage.GetData();
    const size_t count = static_cast<size_t>(size.x) * size.y;
    for (size_t i = 0; i < count; ++i)
    {
        // Font smoothing can give the three channels different values; the strongest counts as
        // coverage. Full coverage becomes alpha 255 * 255 / 256 = 254, so DrawImage blends even
        // solid glyph pixels.
        const unsigned c = std::max({rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]});
        out[i] = Pack(pen.Red(), pen.Green(), pen.Blue(), (c * 255) / 256);
    }
    DrawImage(glyphs, x, y, wxRect(x, y, size.x, size.y), false);
}

// Like DrawText, but the colour comes from brush, which is anchored at this image's origin and
// isn't repeated: text drawn at x = 10 takes its column 5 from brush column 15.
void wxImageAlpha::DrawTextBrushed(const wxString& text, int x, int y, const wxImage& brush)
{
    if (!GetDataRGBA() || !brush.IsOk())
        return;
    wxSize size;
    const wxImage coverage = RenderCoverage(text, size);
    if (!coverage.IsOk())
        return;
    const unsigned penAlpha = GetPen().Alpha();
    wxImageAlpha glyphs(size.x, size.y, false);
    uint32_t* out = glyphs.GetDataRGBA();
    const unsigned char* rgb = coverage.GetData();
    const unsigned char* brushData = brush.GetData();
    const long long bw = brush.GetWidth(), bh = brush.GetHeight();
    for (int ty = 0; ty < size.y; ++ty)
    {
        for (int tx = 0; tx < size.x; ++tx)
        {
            const size_t i = static_cast<size_t>(ty) * size.x + tx;
            // The brush pixel under the text pixel; text beyond the brush is left transparent.
            const long long bx = static_cast<long long>(x) + tx, by = static_cast<long long>(y) + ty;
            if (bx < 0 || by < 0 || bx >= bw || by >= bh)
            {
                out[i] = 0;
                continue;
            }
            const unsigned char* b = brushData + 3 * (by * bw + bx);
            const unsigned c = std::max({rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]});
            // Coverage is scaled by the pen's alpha; the pen's colour plays no part. Alpha 128 at
            // coverage 255 gives 127.
            out[i] = Pack(b[0], b[1], b[2], (penAlpha * c) / 256);
        }
    }
    DrawImage(glyphs, x, y, wxRect(x, y, size.x, size.y), false);
}
