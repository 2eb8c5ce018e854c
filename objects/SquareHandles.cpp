#include "objects/SquareHandles.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#ifdef BRISEL_HAVE_CAIRO
// The toolkit draws with cairo: the squares are written into the pixels of
// the picture its context draws on.
#include <cairo.h>
#endif

namespace
{
// Whether two of the squares share a pixel: one drawn later would cover
// another's frame, which the ways here do not keep.
bool SquaresOverlap(const std::vector<wxPoint>& points)
{
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (std::llabs(static_cast<long long>(points[i].x) - points[j].x) < 7 &&
                std::llabs(static_cast<long long>(points[i].y) - points[j].y) < 7)
                return true;
    return false;
}

bool Unscaled(wxDC& dc)
{
    if (dc.GetContentScaleFactor() != 1)
        return false;
    double sx = 0, sy = 0;
    dc.GetUserScale(&sx, &sy);
    return sx == 1 && sy == 1;
}

// Two fills of all squares at once instead of a fill and a stroke per
// square.
bool FillSquaresAsPaths(wxDC& dc, const std::vector<wxPoint>& points, const wxColour& frame, const wxColour& fill)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc)
        return false;
    wxGraphicsPath frames = gc->CreatePath();
    wxGraphicsPath fills = gc->CreatePath();
    for (const wxPoint& point : points)
    {
        frames.AddRectangle(point.x - 3, point.y - 3, 7, 7);
        fills.AddRectangle(point.x - 2, point.y - 2, 5, 5);
    }
    // No pen while filling: the context shifts what it draws by half a
    // pixel under a pen of one pixel, which would blur every square.
    gc->SetPen(wxNullGraphicsPen);
    gc->SetBrush(wxBrush(frame));
    gc->FillPath(frames, wxWINDING_RULE);
    gc->SetBrush(wxBrush(fill));
    gc->FillPath(fills, wxWINDING_RULE);
    // The device context's own pen and brush again for what it draws next.
    gc->SetPen(dc.GetPen());
    gc->SetBrush(dc.GetBrush());
    return true;
}

// Whether the squares may be drawn all at once: come out as drawn one by one.
bool FillableAtOnce(wxDC& dc, const std::vector<wxPoint>& points)
{
    return !points.empty() && Unscaled(dc) && !SquaresOverlap(points);
}

#ifdef BRISEL_HAVE_CAIRO
bool IsWhole(double value)
{
    return std::isfinite(value) && std::fabs(value) < 1e9 && value == std::floor(value);
}

uint32_t OpaquePixel(const wxColour& colour)
{
    return 0xff000000u | (static_cast<uint32_t>(colour.Red()) << 16) | (static_cast<uint32_t>(colour.Green()) << 8) |
           static_cast<uint32_t>(colour.Blue());
}

// PaintSquaresOnPixels for squares fillable at once.
bool WriteSquares(wxDC& dc, const std::vector<wxPoint>& points, const wxColour& frame, const wxColour& fill)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc || gc->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() || !frame.IsOk() ||
        !fill.IsOk() || frame.Alpha() != 255 || fill.Alpha() != 255 || dc.GetLogicalFunction() != wxCOPY)
        return false;
    // What the context draws on now: its own target, or the picture of a
    // group it draws into first.
    cairo_t* context = static_cast<cairo_t*>(gc->GetNativeContext());
    cairo_surface_t* surface = context ? cairo_get_group_target(context) : nullptr;
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
        return false;

    // Page to pixels: a move by whole pixels, nothing else.
    cairo_matrix_t matrix{};
    cairo_get_matrix(context, &matrix);
    double offsetX = 0, offsetY = 0, scaleX = 0, scaleY = 0;
    cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
    cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
    if (matrix.xx != 1 || matrix.yy != 1 || matrix.xy != 0 || matrix.yx != 0 || scaleX != 1 || scaleY != 1 ||
        !IsWhole(matrix.x0) || !IsWhole(matrix.y0) || !IsWhole(offsetX) || !IsWhole(offsetY))
        return false;
    const long long moveX = static_cast<long long>(matrix.x0 + offsetX);
    const long long moveY = static_cast<long long>(matrix.y0 + offsetY);

    // The clipping region, in pixels of the picture: whole rectangles only.
    struct SBox
    {
        long long left, top, right, bottom; // right and bottom past the box
    };
    std::vector<SBox> clip;
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(context);
    if (!list)
        return false;
    bool whole = list->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole && i < list->num_rectangles; ++i)
    {
        const cairo_rectangle_t& r = list->rectangles[i];
        whole = IsWhole(r.x) && IsWhole(r.y) && IsWhole(r.width) && IsWhole(r.height);
        if (whole)
            clip.push_back({static_cast<long long>(r.x) + moveX, static_cast<long long>(r.y) + moveY,
                            static_cast<long long>(r.x + r.width) + moveX,
                            static_cast<long long>(r.y + r.height) + moveY});
    }
    cairo_rectangle_list_destroy(list);
    if (!whole)
        return false;

    cairo_surface_flush(surface);
    unsigned char* const data = cairo_image_surface_get_data(surface);
    const long long width = cairo_image_surface_get_width(surface);
    const long long height = cairo_image_surface_get_height(surface);
    const long long stride = cairo_image_surface_get_stride(surface);
    if (!data || width <= 0 || height <= 0 || stride < width * 4)
        return false;

    SBox written{width, height, 0, 0};
    const auto paint = [&](long long left, long long top, long long size, uint32_t pixel) {
        for (const SBox& box : clip)
        {
            const long long l = std::max({left, box.left, 0LL});
            const long long t = std::max({top, box.top, 0LL});
            const long long r = std::min({left + size, box.right, width});
            const long long b = std::min({top + size, box.bottom, height});
            if (l >= r || t >= b)
                continue;
            for (long long y = t; y < b; ++y)
                std::fill_n(reinterpret_cast<uint32_t*>(data + y * stride) + l, r - l, pixel);
            written = {std::min(written.left, l), std::min(written.top, t), std::max(written.right, r),
                       std::max(written.bottom, b)};
        }
    };
    const uint32_t framePixel = OpaquePixel(frame);
    const uint32_t fillPixel = OpaquePixel(fill);
    for (const wxPoint& point : points)
    {
        const long long left = point.x - 3 + moveX;
        const long long top = point.y - 3 + moveY;
        paint(left, top, 7, framePixel);
        paint(left + 1, top + 1, 5, fillPixel);
    }
    if (written.left < written.right && written.top < written.bottom)
        cairo_surface_mark_dirty_rectangle(surface, static_cast<int>(written.left), static_cast<int>(written.top),
                                           static_cast<int>(written.right - written.left),
                                           static_cast<int>(written.bottom - written.top));
    return true;
}
#else
// Without cairo's headers the squares are filled through the context.
bool WriteSquares(wxDC&, const std::vector<wxPoint>&, const wxColour&, const wxColour&)
{
    return false;
}
#endif

} // namespace

bool PaintSquaresOnPixels(wxDC& dc, const std::vector<wxPoint>& points, const wxColour& frame, const wxColour& fill)
{
    return FillableAtOnce(dc, points) && WriteSquares(dc, points, frame, fill);
}

bool DrawSquareHandles(wxDC& dc, const std::vector<wxPoint>& points, const wxColour& frame, const wxColour& fill)
{
    return FillableAtOnce(dc, points) &&
           (WriteSquares(dc, points, frame, fill) || FillSquaresAsPaths(dc, points, frame, fill));
}
