#include "core/DevicePictures.h"

#include "core/GeometryHelpers.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#if defined(__WXGTK3__) && defined(BRISEL_HAVE_PANGOCAIRO)
#include <cairo.h>
#define BRISEL_DRAWS_WITH_CAIRO 1
#endif

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

namespace
{
#ifdef BRISEL_DRAWS_WITH_CAIRO
struct SScaled
{
    // The picture it was made of, held so that its pixels stay those the
    // rendering shows (a picture let go would leave its address to another).
    wxBitmap source;
    int zoom = 0;
    int fractionX = 0, fractionY = 0; // hundredths of a device pixel
    cairo_surface_t* surface = nullptr;
    long long bytes = 0;

    SScaled() = default;
    SScaled(const SScaled&) = delete;
    SScaled& operator=(const SScaled&) = delete;
    ~SScaled()
    {
        if (surface)
            cairo_surface_destroy(surface);
    }
};

// The scaled pictures, the one drawn last first.
using CKeptList = std::list<std::unique_ptr<SScaled>>;

CKeptList& Kept()
{
    static CKeptList kept;
    return kept;
}

// What a scaled picture is found by: the picture it was made of, at what
// zoom, its corner where in its first pixel.
struct SKey
{
    const void* source = nullptr;
    int zoom = 0;
    int fractionX = 0, fractionY = 0;
    bool operator==(const SKey& other) const
    {
        return source == other.source && zoom == other.zoom && fractionX == other.fractionX &&
               fractionY == other.fractionY;
    }
};

struct SKeyHash
{
    size_t operator()(const SKey& key) const
    {
        size_t hash = std::hash<const void*>()(key.source);
        for (int part : {key.zoom, key.fractionX, key.fractionY})
            hash = hash * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(part));
        return hash;
    }
};

// The kept pictures by what they are found by: a page of thousands of
// texts keeps thousands, and each paint looks each one up.
std::unordered_map<SKey, CKeptList::iterator, SKeyHash>& KeptIndex()
{
    static std::unordered_map<SKey, CKeptList::iterator, SKeyHash> index;
    return index;
}

SKey KeyOf(const SScaled& scaled)
{
    return SKey{scaled.source.GetRefData(), scaled.zoom, scaled.fractionX, scaled.fractionY};
}

long long& KeptBytes()
{
    static long long bytes = 0;
    return bytes;
}

#endif

long long g_made = 0;
} // namespace

bool CDevicePictures::ZoomDrawsAlikeScrolled(int zoom)
{
    if (zoom <= 0)
        return false;
    const long long steps = 65536;
    return (steps * zoom) % 100 == 0 && (steps * 100) % zoom == 0;
}

_cairo* CDevicePictures::NativeContext(wxDC& dc)
{
#ifdef BRISEL_DRAWS_WITH_CAIRO
    wxGraphicsContext* context = dc.GetGraphicsContext();
    return context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
#else
    (void)dc;
    return nullptr;
#endif
}

long long CDevicePictures::MadeCount()
{
    return g_made;
}

void CDevicePictures::Clear()
{
#ifdef BRISEL_DRAWS_WITH_CAIRO
    KeptIndex().clear();
    Kept().clear();
    KeptBytes() = 0;
#endif
}

bool CDevicePictures::Draw(wxDC& dc, const wxBitmap& picture, const wxPoint& at)
{
#ifndef BRISEL_DRAWS_WITH_CAIRO
    (void)dc;
    (void)picture;
    (void)at;
    return false;
#else
    double scaleX = 1, scaleY = 1;
    dc.GetUserScale(&scaleX, &scaleY);
    const int zoom = static_cast<int>(std::lround(scaleX * 100));
    if (scaleX != scaleY || std::fabs(scaleX * 100 - zoom) > 1e-9 || zoom <= 0 || ZoomDrawsAlikeScrolled(zoom) ||
        !picture.IsOk() || dc.GetLogicalOrigin() != wxPoint(0, 0))
        return false;
    cairo_t* target = NativeContext(dc);
    if (!target)
        return false;
    // The picture's box on the page's grid of device pixels, and where its
    // corner falls in its first pixel.
    const int width = picture.GetWidth(), height = picture.GetHeight();
    const long long left = FloorDiv(static_cast<long long>(at.x) * zoom, 100);
    const long long top = FloorDiv(static_cast<long long>(at.y) * zoom, 100);
    const int fractionX = static_cast<int>(static_cast<long long>(at.x) * zoom - left * 100);
    const int fractionY = static_cast<int>(static_cast<long long>(at.y) * zoom - top * 100);
    const long long shownWidth = CeilDiv(fractionX + static_cast<long long>(width) * zoom, 100);
    const long long shownHeight = CeilDiv(fractionY + static_cast<long long>(height) * zoom, 100);
    if (shownWidth <= 0 || shownHeight <= 0 || shownWidth > 32767 || shownHeight > 32767)
        return false;
    const wxPoint origin = dc.GetDeviceOrigin();
    const long long atX = left + origin.x, atY = top + origin.y;
    if (atX < INT_MIN / 2 || atX > INT_MAX / 2 || atY < INT_MIN / 2 || atY > INT_MAX / 2)
        return false;

    CKeptList& kept = Kept();
    auto& index = KeptIndex();
    const auto found = index.find(SKey{picture.GetRefData(), zoom, fractionX, fractionY});
    if (found != index.end())
        kept.splice(kept.begin(), kept, found->second);
    else
    {
        // The whole picture scaled from its own corner, as the toolkit
        // scales a picture drawn on a zoomed context.
        auto scaled = std::make_unique<SScaled>();
        scaled->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(shownWidth),
                                                     static_cast<int>(shownHeight));
        if (cairo_surface_status(scaled->surface) != CAIRO_STATUS_SUCCESS)
            return false;
        cairo_t* cairo = cairo_create(scaled->surface);
        cairo_translate(cairo, fractionX / 100.0, fractionY / 100.0);
        cairo_scale(cairo, zoom / 100.0, zoom / 100.0);
        picture.SetSourceSurface(cairo, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
        cairo_paint(cairo);
        const bool made = cairo_status(cairo) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(cairo);
        if (!made)
            return false;
        cairo_surface_flush(scaled->surface);
        ++g_made;
        scaled->source = picture;
        scaled->zoom = zoom;
        scaled->fractionX = fractionX;
        scaled->fractionY = fractionY;
        scaled->bytes = shownWidth * shownHeight * 4 + static_cast<long long>(width) * height * 4;
        KeptBytes() += scaled->bytes;
        const SKey key = KeyOf(*scaled);
        kept.push_front(std::move(scaled));
        index[key] = kept.begin();
        while (kept.size() > 1 && KeptBytes() > Budget)
        {
            KeptBytes() -= kept.back()->bytes;
            index.erase(KeyOf(*kept.back()));
            kept.pop_back();
        }
    }
    // Copied by whole pixels, within what dc paints.
    cairo_save(target);
    cairo_identity_matrix(target);
    cairo_set_source_surface(target, kept.front()->surface, static_cast<double>(atX), static_cast<double>(atY));
    cairo_rectangle(target, static_cast<double>(atX), static_cast<double>(atY), static_cast<double>(shownWidth),
                    static_cast<double>(shownHeight));
    cairo_fill(target);
    cairo_restore(target);
    return true;
#endif
}
