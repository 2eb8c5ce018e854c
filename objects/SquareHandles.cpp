#include "objects/SquareHandles.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// The toolkit draws with cairo and keeps it loaded; the build has no headers
// of it, so the few calls needed here are looked up in the running program.
namespace
{
extern "C"
{
struct SHandleCairoMatrix
{
    double xx, yx, xy, yy, x0, y0;
};
struct SHandleCairoRectangle
{
    double x, y, width, height;
};
struct SHandleCairoRectangleList
{
    int status;
    SHandleCairoRectangle* rectangles;
    int count;
};
}

constexpr int kCairoSurfaceImage = 0; // CAIRO_SURFACE_TYPE_IMAGE
constexpr int kCairoFormatArgb32 = 0; // CAIRO_FORMAT_ARGB32
constexpr int kCairoFormatRgb24 = 1;  // CAIRO_FORMAT_RGB24
constexpr int kCairoStatusSuccess = 0;

struct SHandleCairo
{
    void* (*getTarget)(void*) = nullptr;
    int (*surfaceGetType)(void*) = nullptr;
    int (*imageGetFormat)(void*) = nullptr;
    unsigned char* (*imageGetData)(void*) = nullptr;
    int (*imageGetWidth)(void*) = nullptr;
    int (*imageGetHeight)(void*) = nullptr;
    int (*imageGetStride)(void*) = nullptr;
    void (*surfaceGetDeviceOffset)(void*, double*, double*) = nullptr;
    void (*surfaceGetDeviceScale)(void*, double*, double*) = nullptr;
    void (*surfaceFlush)(void*) = nullptr;
    void (*surfaceMarkDirtyRectangle)(void*, int, int, int, int) = nullptr;
    void (*getMatrix)(void*, SHandleCairoMatrix*) = nullptr;
    SHandleCairoRectangleList* (*copyClipRectangleList)(void*) = nullptr;
    void (*rectangleListDestroy)(SHandleCairoRectangleList*) = nullptr;
    bool found = false;

    template <class F> bool Find(F& function, const char* name)
    {
        function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
        return function != nullptr;
    }

    SHandleCairo()
    {
        found = Find(getTarget, "cairo_get_group_target") && Find(surfaceGetType, "cairo_surface_get_type") &&
                Find(imageGetFormat, "cairo_image_surface_get_format") &&
                Find(imageGetData, "cairo_image_surface_get_data") &&
                Find(imageGetWidth, "cairo_image_surface_get_width") &&
                Find(imageGetHeight, "cairo_image_surface_get_height") &&
                Find(imageGetStride, "cairo_image_surface_get_stride") &&
                Find(surfaceGetDeviceOffset, "cairo_surface_get_device_offset") &&
                Find(surfaceGetDeviceScale, "cairo_surface_get_device_scale") &&
                Find(surfaceFlush, "cairo_surface_flush") &&
                Find(surfaceMarkDirtyRectangle, "cairo_surface_mark_dirty_rectangle") &&
                Find(getMatrix, "cairo_get_matrix") && Find(copyClipRectangleList, "cairo_copy_clip_rectangle_list") &&
                Find(rectangleListDestroy, "cairo_rectangle_list_destroy");
    }

    static const SHandleCairo& Get()
    {
        static const SHandleCairo cairo;
        return cairo;
    }
};

bool IsWhole(double value)
{
    return std::isfinite(value) && std::fabs(value) < 1e9 && value == std::floor(value);
}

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

uint32_t OpaquePixel(const wxColour& colour)
{
    return 0xff000000u | (static_cast<uint32_t>(colour.Red()) << 16) | (static_cast<uint32_t>(colour.Green()) << 8) |
           static_cast<uint32_t>(colour.Blue());
}

// Whether the squares may be drawn all at once: come out as drawn one by one.
bool FillableAtOnce(wxDC& dc, const std::vector<wxPoint>& points)
{
    return !points.empty() && Unscaled(dc) && !SquaresOverlap(points);
}

// PaintSquaresOnPixels for squares fillable at once.
bool WriteSquares(wxDC& dc, const std::vector<wxPoint>& points, const wxColour& frame, const wxColour& fill)
{
    const SHandleCairo& cairo = SHandleCairo::Get();
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!cairo.found || !gc || gc->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() || !frame.IsOk() ||
        !fill.IsOk() || frame.Alpha() != 255 || fill.Alpha() != 255 || dc.GetLogicalFunction() != wxCOPY)
        return false;
    // What the context draws on now: its own target, or the picture of a
    // group it draws into first.
    void* context = gc->GetNativeContext();
    void* surface = context ? cairo.getTarget(context) : nullptr;
    if (!surface || cairo.surfaceGetType(surface) != kCairoSurfaceImage)
        return false;
    const int format = cairo.imageGetFormat(surface);
    if (format != kCairoFormatArgb32 && format != kCairoFormatRgb24)
        return false;

    // Page to pixels: a move by whole pixels, nothing else.
    SHandleCairoMatrix matrix{};
    cairo.getMatrix(context, &matrix);
    double offsetX = 0, offsetY = 0, scaleX = 0, scaleY = 0;
    cairo.surfaceGetDeviceOffset(surface, &offsetX, &offsetY);
    cairo.surfaceGetDeviceScale(surface, &scaleX, &scaleY);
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
    SHandleCairoRectangleList* list = cairo.copyClipRectangleList(context);
    if (!list)
        return false;
    bool whole = list->status == kCairoStatusSuccess;
    for (int i = 0; whole && i < list->count; ++i)
    {
        const SHandleCairoRectangle& r = list->rectangles[i];
        whole = IsWhole(r.x) && IsWhole(r.y) && IsWhole(r.width) && IsWhole(r.height);
        if (whole)
            clip.push_back({static_cast<long long>(r.x) + moveX, static_cast<long long>(r.y) + moveY,
                            static_cast<long long>(r.x + r.width) + moveX,
                            static_cast<long long>(r.y + r.height) + moveY});
    }
    cairo.rectangleListDestroy(list);
    if (!whole)
        return false;

    cairo.surfaceFlush(surface);
    unsigned char* const data = cairo.imageGetData(surface);
    const long long width = cairo.imageGetWidth(surface);
    const long long height = cairo.imageGetHeight(surface);
    const long long stride = cairo.imageGetStride(surface);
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
        cairo.surfaceMarkDirtyRectangle(surface, static_cast<int>(written.left), static_cast<int>(written.top),
                                        static_cast<int>(written.right - written.left),
                                        static_cast<int>(written.bottom - written.top));
    return true;
}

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
