#include "core/DrawableFontMap.h"

#include <algorithm>
#include <cmath>

#if defined(BRISEL_HAVE_PANGOCAIRO)
#include <pango/pangocairo.h>

namespace
{
PangoFontMapClass* g_parentClass = nullptr;

// The largest size FreeType is asked for, in its own units: the pixels of
// an em of a face drawn on a context scaled by s, which are s times the
// font's pixels (the font's size through the context's matrix, once).
// FreeType refuses more than 65,535; the rest is a margin for the rounding.
constexpr double LargestScaledPixels = 65000;

// The size in points (or in pixels for an absolute size) that brings a face
// of size at the resolution dpi, on a context scaled by scale, within
// LargestScaledPixels; size itself when it is within.
double DrawableSize(double size, bool absolute, double dpi, double scale)
{
    const double pixels = absolute ? size : size * dpi / 72;
    const double scaled = pixels * scale;
    if (!(scaled > LargestScaledPixels))
        return size;
    return size * LargestScaledPixels / scaled;
}

// The largest factor by which the context's matrix stretches a length.
double MatrixScale(const PangoMatrix* matrix)
{
    if (!matrix)
        return 1;
    const double sum = matrix->xx * matrix->xx + matrix->xy * matrix->xy + matrix->yx * matrix->yx +
                       matrix->yy * matrix->yy;
    const double det = matrix->xx * matrix->yy - matrix->xy * matrix->yx;
    return std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2);
}

// A copy of desc at the size the context can draw, or null when desc
// needs none.
PangoFontDescription* DrawableDescription(PangoFontMap* map, PangoContext* context,
                                          const PangoFontDescription* desc)
{
    if (!context || !desc || !(pango_font_description_get_set_fields(desc) & PANGO_FONT_MASK_SIZE))
        return nullptr;
    const bool absolute = pango_font_description_get_size_is_absolute(desc);
    // The context's own resolution, else the font map's: what the text
    // engine turns points into pixels with.
    double dpi = pango_cairo_context_get_resolution(context);
    if (dpi <= 0)
        dpi = pango_cairo_font_map_get_resolution(PANGO_CAIRO_FONT_MAP(map));
    const double size = pango_font_description_get_size(desc);
    const double scale = MatrixScale(pango_context_get_matrix(context));
    const double drawable = DrawableSize(size / PANGO_SCALE, absolute, dpi, scale) * PANGO_SCALE;
    if (drawable >= size)
        return nullptr;
    PangoFontDescription* copy = pango_font_description_copy(desc);
    const int units = std::max(1, static_cast<int>(std::floor(drawable)));
    if (absolute)
        pango_font_description_set_absolute_size(copy, units);
    else
        pango_font_description_set_size(copy, units);
    return copy;
}

PangoFont* LoadFont(PangoFontMap* map, PangoContext* context, const PangoFontDescription* desc)
{
    PangoFontDescription* drawable = DrawableDescription(map, context, desc);
    PangoFont* font = g_parentClass->load_font(map, context, drawable ? drawable : desc);
    if (drawable)
        pango_font_description_free(drawable);
    return font;
}

PangoFontset* LoadFontset(PangoFontMap* map, PangoContext* context, const PangoFontDescription* desc,
                          PangoLanguage* language)
{
    PangoFontDescription* drawable = DrawableDescription(map, context, desc);
    PangoFontset* fontset = g_parentClass->load_fontset(map, context, drawable ? drawable : desc, language);
    if (drawable)
        pango_font_description_free(drawable);
    return fontset;
}

void InitClass(gpointer klass, gpointer /*data*/)
{
    g_parentClass = PANGO_FONT_MAP_CLASS(g_type_class_peek_parent(klass));
    PangoFontMapClass* own = PANGO_FONT_MAP_CLASS(klass);
    own->load_font = LoadFont;
    own->load_fontset = LoadFontset;
}

// The font map's type, once made: the platform's default font map type
// (fontconfig and FreeType here) with the two ways a font is loaded taken
// first.
GType g_drawableType = 0;
} // namespace
#endif

void CDrawableFontMap::Install()
{
#if defined(BRISEL_HAVE_PANGOCAIRO)
    PangoFontMap* current = pango_cairo_font_map_get_default();
    if (!current || (g_drawableType != 0 && G_TYPE_CHECK_INSTANCE_TYPE(current, g_drawableType)))
        return;
    if (g_drawableType == 0)
    {
        GTypeQuery query;
        g_type_query(G_OBJECT_TYPE(current), &query);
        g_drawableType = g_type_register_static_simple(G_OBJECT_TYPE(current), "BriselDrawableFontMap",
                                                       query.class_size, InitClass, query.instance_size, nullptr,
                                                       static_cast<GTypeFlags>(0));
    }
    PangoFontMap* map = PANGO_FONT_MAP(g_object_new(g_drawableType, nullptr));
    // Sizes turn into pixels as they did with the font map it replaces.
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map),
                                        pango_cairo_font_map_get_resolution(PANGO_CAIRO_FONT_MAP(current)));
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(map));
    g_object_unref(map);
#endif
}
