#include "objects/text/BrowserTextDC.h"

#include "core/ColorHelpers.h"

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/thread.h>

#include <dlfcn.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// The toolkit draws text with Pango on cairo and keeps both loaded; the
// build has no headers of them, so the few calls needed here are looked up
// in the running program. Every type is opaque but PangoRectangle.
namespace
{
extern "C"
{
struct PangoRectangleValue
{
    int x;
    int y;
    int width;
    int height;
};
using FontMapGetDefault = void* (*)();
using FontMapCreateContext = void* (*)(void*);
using ContextSetRound = void (*)(void*, int);
using ContextSetFontOptions = void (*)(void*, const void*);
using ContextSetResolution = void (*)(void*, double);
using LayoutNew = void* (*)(void*);
using LayoutSetFontDescription = void (*)(void*, const void*);
using LayoutSetText = void (*)(void*, const char*, int);
using LayoutSetAttributes = void (*)(void*, void*);
using LayoutGetExtents = void (*)(void*, PangoRectangleValue*, PangoRectangleValue*);
using LayoutGetBaseline = int (*)(void*);
using LayoutGetIter = void* (*)(void*);
using IterGetClusterExtents = void (*)(void*, PangoRectangleValue*, PangoRectangleValue*);
using IterNextCluster = int (*)(void*);
using IterGetIndex = int (*)(void*);
using IterFree = void (*)(void*);
using DescriptionCopy = void* (*)(const void*);
using DescriptionSetAbsoluteSize = void (*)(void*, double);
using DescriptionFree = void (*)(void*);
using AttrListNew = void* (*)();
using AttrListInsert = void (*)(void*, void*);
using AttrListUnref = void (*)(void*);
using AttrUnderlineNew = void* (*)(int);
using AttrStrikethroughNew = void* (*)(int);
using CairoShowLayout = void (*)(void*, void*);
using ObjectUnref = void (*)(void*);
using ObjectRef = void* (*)(void*);
using FontOptionsCreate = void* (*)();
using FontOptionsSetHintMetrics = void (*)(void*, int);
using FontOptionsDestroy = void (*)(void*);
using CairoVoid = void (*)(void*);
using CairoMoveTo = void (*)(void*, double, double);
using CairoSetSourceRgba = void (*)(void*, double, double, double, double);
using CairoRectangle = void (*)(void*, double, double, double, double);
using CairoUpdateContext = void (*)(void*, void*);
using CairoConvert = void (*)(void*, double*, double*);
struct CairoMatrixValue
{
    double xx, yx, xy, yy, x0, y0;
};
using CairoGetMatrix = void (*)(void*, CairoMatrixValue*);
using CairoGetTarget = void* (*)(void*);
using CairoGetFontOptions = void (*)(void*, void*);
using FontOptionsEqual = int (*)(const void*, const void*);
}

constexpr int kPangoScale = 1024;
constexpr int kHintMetricsOff = 1;  // CAIRO_HINT_METRICS_OFF
constexpr int kHintStyleNone = 1;   // CAIRO_HINT_STYLE_NONE
constexpr int kUnderlineSingle = 1; // PANGO_UNDERLINE_SINGLE

// The text engine: the functions, and a Pango context per thread that lays
// text out at 96 pixels per inch with unrounded glyph positions and unhinted
// metrics.
struct CTextEngine
{
    FontMapGetDefault fontMapGetDefault = nullptr;
    FontMapCreateContext fontMapCreateContext = nullptr;
    ContextSetRound contextSetRound = nullptr;
    ContextSetFontOptions contextSetFontOptions = nullptr;
    ContextSetResolution contextSetResolution = nullptr;
    LayoutNew layoutNew = nullptr;
    LayoutSetFontDescription layoutSetFontDescription = nullptr;
    LayoutSetText layoutSetText = nullptr;
    LayoutSetAttributes layoutSetAttributes = nullptr;
    LayoutGetExtents layoutGetExtents = nullptr;
    LayoutGetBaseline layoutGetBaseline = nullptr;
    LayoutGetIter layoutGetIter = nullptr;
    IterGetClusterExtents iterGetClusterExtents = nullptr;
    IterNextCluster iterNextCluster = nullptr;
    IterGetIndex iterGetIndex = nullptr;
    IterFree iterFree = nullptr;
    DescriptionCopy descriptionCopy = nullptr;
    DescriptionSetAbsoluteSize descriptionSetAbsoluteSize = nullptr;
    DescriptionFree descriptionFree = nullptr;
    AttrListNew attrListNew = nullptr;
    AttrListInsert attrListInsert = nullptr;
    AttrListUnref attrListUnref = nullptr;
    AttrUnderlineNew attrUnderlineNew = nullptr;
    AttrStrikethroughNew attrStrikethroughNew = nullptr;
    CairoShowLayout cairoShowLayout = nullptr;
    ObjectUnref objectUnref = nullptr;
    ObjectRef objectRef = nullptr;
    FontOptionsCreate fontOptionsCreate = nullptr;
    FontOptionsSetHintMetrics fontOptionsSetHintMetrics = nullptr;
    FontOptionsSetHintMetrics fontOptionsSetHintStyle = nullptr;
    FontOptionsDestroy fontOptionsDestroy = nullptr;
    CairoVoid cairoSave = nullptr;
    CairoVoid cairoRestore = nullptr;
    CairoVoid cairoFill = nullptr;
    CairoMoveTo cairoMoveTo = nullptr;
    CairoSetSourceRgba cairoSetSourceRgba = nullptr;
    CairoRectangle cairoRectangle = nullptr;
    CairoUpdateContext cairoUpdateContext = nullptr;
    CairoConvert cairoUserToDevice = nullptr;
    CairoConvert cairoDeviceToUser = nullptr;
    CairoGetMatrix cairoGetMatrix = nullptr;
    CairoGetTarget cairoGetTarget = nullptr;
    CairoGetFontOptions cairoGetFontOptions = nullptr;
    CairoGetFontOptions surfaceGetFontOptions = nullptr;
    FontOptionsEqual fontOptionsEqual = nullptr;
    bool m_bCanDraw = false;
    bool m_bCanKeepLayouts = false;

    bool m_bFound = false;

    template <class F> bool Find(F& function, const char* name)
    {
        function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
        return function != nullptr;
    }

    CTextEngine()
    {
        const bool found =
            Find(fontMapGetDefault, "pango_cairo_font_map_get_default") &&
            Find(fontMapCreateContext, "pango_font_map_create_context") &&
            Find(contextSetRound, "pango_context_set_round_glyph_positions") &&
            Find(contextSetFontOptions, "pango_cairo_context_set_font_options") &&
            Find(contextSetResolution, "pango_cairo_context_set_resolution") && Find(layoutNew, "pango_layout_new") &&
            Find(layoutSetFontDescription, "pango_layout_set_font_description") &&
            Find(layoutSetText, "pango_layout_set_text") && Find(layoutSetAttributes, "pango_layout_set_attributes") &&
            Find(layoutGetExtents, "pango_layout_get_extents") &&
            Find(layoutGetBaseline, "pango_layout_get_baseline") && Find(layoutGetIter, "pango_layout_get_iter") &&
            Find(iterGetClusterExtents, "pango_layout_iter_get_cluster_extents") &&
            Find(iterNextCluster, "pango_layout_iter_next_cluster") &&
            Find(iterGetIndex, "pango_layout_iter_get_index") && Find(iterFree, "pango_layout_iter_free") &&
            Find(descriptionCopy, "pango_font_description_copy") &&
            Find(descriptionSetAbsoluteSize, "pango_font_description_set_absolute_size") &&
            Find(descriptionFree, "pango_font_description_free") && Find(attrListNew, "pango_attr_list_new") &&
            Find(attrListInsert, "pango_attr_list_insert") && Find(attrListUnref, "pango_attr_list_unref") &&
            Find(attrUnderlineNew, "pango_attr_underline_new") &&
            Find(attrStrikethroughNew, "pango_attr_strikethrough_new") &&
            Find(cairoShowLayout, "pango_cairo_show_layout") && Find(objectUnref, "g_object_unref") &&
            Find(objectRef, "g_object_ref") &&
            Find(fontOptionsCreate, "cairo_font_options_create") &&
            Find(fontOptionsSetHintMetrics, "cairo_font_options_set_hint_metrics") &&
            Find(fontOptionsDestroy, "cairo_font_options_destroy") && Find(cairoSave, "cairo_save") &&
            Find(cairoRestore, "cairo_restore") && Find(cairoFill, "cairo_fill") &&
            Find(cairoMoveTo, "cairo_move_to") && Find(cairoSetSourceRgba, "cairo_set_source_rgba") &&
            Find(cairoRectangle, "cairo_rectangle");
        if (!found)
            return;
        m_bCanDraw = Find(cairoUpdateContext, "pango_cairo_update_context") &&
                     Find(cairoUserToDevice, "cairo_user_to_device") &&
                     Find(cairoDeviceToUser, "cairo_device_to_user") &&
                     Find(fontOptionsSetHintStyle, "cairo_font_options_set_hint_style");
        m_bCanKeepLayouts = m_bCanDraw && Find(cairoGetMatrix, "cairo_get_matrix") &&
                            Find(cairoGetTarget, "cairo_get_target") &&
                            Find(cairoGetFontOptions, "cairo_get_font_options") &&
                            Find(surfaceGetFontOptions, "cairo_surface_get_font_options") &&
                            Find(fontOptionsEqual, "cairo_font_options_equal");
        m_bFound = Context() != nullptr;
    }

    // The measuring context of the calling thread: Pango's objects, and its
    // default font map, belong to one thread.
    void* Context()
    {
        static thread_local void* context = nullptr;
        if (context)
            return context;
        void* const fontMap = fontMapGetDefault();
        if (!fontMap)
            return nullptr;
        context = fontMapCreateContext(fontMap);
        if (!context)
            return nullptr;
        contextSetRound(context, 0);
        contextSetResolution(context, 96.0);
        void* const options = fontOptionsCreate();
        fontOptionsSetHintMetrics(options, kHintMetricsOff);
        contextSetFontOptions(context, options);
        fontOptionsDestroy(options);
        return context;
    }

    bool IsOk() const { return m_bFound; }
    bool CanDraw() const { return m_bCanDraw; }
    bool CanKeepLayouts() const { return m_bCanKeepLayouts; }

    static CTextEngine& Get()
    {
        static CTextEngine engine;
        return engine;
    }
};

// A Pango context to draw with: unhinted outlines, as the browser draws
// glyphs at fractional places, so that the strokes of small letters stay
// joined at every zoom.
void* NewDrawingContext(CTextEngine& engine)
{
    void* drawing = engine.fontMapCreateContext(engine.fontMapGetDefault());
    if (!drawing)
        return nullptr;
    void* options = engine.fontOptionsCreate();
    engine.fontOptionsSetHintStyle(options, kHintStyleNone);
    engine.contextSetFontOptions(drawing, options);
    engine.fontOptionsDestroy(options);
    engine.contextSetResolution(drawing, 96.0);
    return drawing;
}

// The pixel size of a font on the page: whole points give the size table's
// pixels, a fractional point size its exact pixels.
double PixelSize(const wxFont& font)
{
    const double points = font.GetFractionalPointSize();
    return std::fabs(points - std::round(points)) < 1e-6 ? PointToPixelValue(static_cast<int>(std::lround(points)))
                                                         : points * 96.0 / 72.0;
}

// A layout of one line of text in a font, at the page's pixel size for the
// font's point size.
class CLineLayout
{
public:
    CLineLayout(CTextEngine& engine, const wxFont& font, const wxCharBuffer& utf8, void* context = nullptr,
                double pixels = 0)
        : m_engine(engine)
    {
        m_pLayout = engine.layoutNew(context ? context : engine.Context());
        const wxNativeFontInfo* info = font.GetNativeFontInfo();
        void* description = engine.descriptionCopy(info->description);
        if (pixels <= 0)
            pixels = PixelSize(font);
        engine.descriptionSetAbsoluteSize(description, pixels * kPangoScale);
        engine.layoutSetFontDescription(m_pLayout, description);
        engine.descriptionFree(description);
        if (font.GetUnderlined() || font.GetStrikethrough())
        {
            void* attributes = engine.attrListNew();
            if (font.GetUnderlined())
                engine.attrListInsert(attributes, engine.attrUnderlineNew(kUnderlineSingle));
            if (font.GetStrikethrough())
                engine.attrListInsert(attributes, engine.attrStrikethroughNew(1));
            engine.layoutSetAttributes(m_pLayout, attributes);
            engine.attrListUnref(attributes);
        }
        engine.layoutSetText(m_pLayout, utf8.data(), static_cast<int>(utf8.length()));
    }
    ~CLineLayout() { m_engine.objectUnref(m_pLayout); }

    void* Get() const { return m_pLayout; }

    // The logical extents in Pango units.
    PangoRectangleValue Logical() const
    {
        PangoRectangleValue logical{};
        m_engine.layoutGetExtents(m_pLayout, nullptr, &logical);
        return logical;
    }

private:
    CTextEngine& m_engine;
    void* m_pLayout = nullptr;
    wxDECLARE_NO_COPY_CLASS(CLineLayout);
};

// Whole pixels that hold a width in Pango units: a line of 300.2 px does
// not fit 300 px, as in the browser.
int CeilPixels(long long units)
{
    return static_cast<int>((units + kPangoScale - 1) / kPangoScale);
}

int RoundPixels(long long units)
{
    return static_cast<int>((units + kPangoScale / 2) / kPangoScale);
}

// The width of text up to the end of each of its characters, in Pango
// units, laid out in font: a cluster of several characters (a ligature) is
// shared out evenly; -1 for a character of no cluster.
std::vector<long long> CharacterEnds(CTextEngine& engine, const wxFont& font, const wxString& text)
{
    const size_t length = text.length();
    const wxCharBuffer utf8 = text.utf8_str();
    // The character each byte of the UTF-8 text belongs to.
    std::vector<size_t> characterOfByte;
    characterOfByte.reserve(utf8.length() + 1);
    {
        size_t character = 0;
        for (const wxUniChar c : text)
        {
            const wxUniChar::value_type code = c.GetValue();
            const size_t bytes = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
            characterOfByte.insert(characterOfByte.end(), bytes, character);
            ++character;
        }
        characterOfByte.push_back(length);
    }
    // The width up to the end of each character, in Pango units: a
    // cluster of several characters (a ligature) is shared out evenly.
    std::vector<long long> ends(length, -1);
    const CLineLayout layout(engine, font, utf8);
    void* iter = engine.layoutGetIter(layout.Get());
    long long total = 0;
    bool more = true;
    size_t firstOfCluster = 0;
    while (more)
    {
        PangoRectangleValue logical{};
        engine.iterGetClusterExtents(iter, nullptr, &logical);
        const long long before = total;
        total += logical.width;
        more = engine.iterNextCluster(iter) != 0;
        size_t nextIndex = utf8.length();
        if (more)
            nextIndex = static_cast<size_t>(engine.iterGetIndex(iter));
        const size_t end = characterOfByte[std::min(nextIndex, characterOfByte.size() - 1)];
        const size_t count = end > firstOfCluster ? end - firstOfCluster : 0;
        for (size_t i = 0; i < count && firstOfCluster + i < length; ++i)
            ends[firstOfCluster + i] =
                before + (total - before) * static_cast<long long>(i + 1) / static_cast<long long>(count);
        firstOfCluster = std::max(firstOfCluster, end);
    }
    engine.iterFree(iter);
    return ends;
}

// What texts measured in fonts came to, kept for the next measure of the
// same text in the same font: a text laid out and then drawn measures each of
// its runs again, in the fonts its buffer keeps. A font is told by what it
// holds of its own (kept here, so that no other font takes its place while it
// names measures); its face, size and lines cannot change while it is shared.
// Only the main thread keeps measures: fonts count their holders unguarded.
// When there are many, they all go.
class CMeasureMemo
{
public:
    struct SExtent
    {
        int width = 0;
        int height = 0;
        int descent = 0;
    };

    // The main thread's memo; null on any other thread.
    static CMeasureMemo* Get()
    {
        if (!wxThread::IsMain())
            return nullptr;
        // Never destroyed: the fonts it holds would be freed after the
        // toolkit that made them.
        static CMeasureMemo* const memo = new CMeasureMemo;
        return memo;
    }

    const SExtent* FindExtent(const wxFont& font, const wxString& text) const
    {
        const auto found = m_extents.find(SKey{font.GetRefData(), text});
        return found == m_extents.end() ? nullptr : &found->second;
    }
    void KeepExtent(const wxFont& font, const wxString& text, const SExtent& extent)
    {
        if (Hold(font))
            m_extents.emplace(SKey{font.GetRefData(), text}, extent);
    }
    const std::vector<long long>* FindEnds(const wxFont& font, const wxString& text) const
    {
        const auto found = m_ends.find(SKey{font.GetRefData(), text});
        return found == m_ends.end() ? nullptr : &found->second;
    }
    void KeepEnds(const wxFont& font, const wxString& text, const std::vector<long long>& ends)
    {
        if (Hold(font))
            m_ends.emplace(SKey{font.GetRefData(), text}, ends);
    }

    // The layout a word was last drawn from in a font, in the drawing
    // context below: drawn again, it is not shaped again (the context lays
    // it out anew when the drawing's scale or font options changed).
    void* FindWordLayout(const wxFont& font, const wxString& word) const
    {
        const auto found = m_layouts.find(SKey{font.GetRefData(), word});
        return found == m_layouts.end() ? nullptr : found->second;
    }
    // Keeps a reference to layout, made in DrawingContext().
    void KeepWordLayout(const wxFont& font, const wxString& word, void* layout)
    {
        if (m_layouts.size() >= MostLayouts)
            DropLayouts();
        if (Hold(font))
            m_layouts.emplace(SKey{font.GetRefData(), word}, CTextEngine::Get().objectRef(layout));
    }
    // The main thread's Pango context for drawing on cairo, brought to its
    // state (its scale, its and its surface's font options) as Pango's
    // update does, but only when that state differs from the last one:
    // Pango counts each update as a change, after which every layout made
    // in the context is laid out anew. Null when none can be made.
    void* DrawingContext(void* cairo)
    {
        CTextEngine& engine = CTextEngine::Get();
        if (!engine.CanKeepLayouts())
            return nullptr;
        if (!m_pDrawing)
            m_pDrawing = NewDrawingContext(engine);
        if (!m_pDrawing)
            return nullptr;
        SDrawingState state;
        CairoMatrixValue matrix{};
        engine.cairoGetMatrix(cairo, &matrix);
        state.scale = {matrix.xx, matrix.yx, matrix.xy, matrix.yy};
        state.own = engine.fontOptionsCreate();
        state.surface = engine.fontOptionsCreate();
        engine.cairoGetFontOptions(cairo, state.own);
        engine.surfaceGetFontOptions(engine.cairoGetTarget(cairo), state.surface);
        if (!m_drawnFor.own || state.scale != m_drawnFor.scale ||
            !engine.fontOptionsEqual(state.own, m_drawnFor.own) ||
            !engine.fontOptionsEqual(state.surface, m_drawnFor.surface))
        {
            engine.cairoUpdateContext(cairo, m_pDrawing);
            state.swap(m_drawnFor);
        }
        return m_pDrawing;
    }

    // The most measures kept at once.
    static constexpr size_t Most = 20000;
    // The most layouts of words kept at once: each holds its glyphs.
    static constexpr size_t MostLayouts = 4000;

private:
    struct SKey
    {
        const wxObjectRefData* font;
        wxString text;
        bool operator==(const SKey& other) const { return font == other.font && text == other.text; }
    };
    struct SKeyHash
    {
        size_t operator()(const SKey& key) const
        {
            return std::hash<wxString>()(key.text) ^ (std::hash<const void*>()(key.font) * 31);
        }
    };

    bool Hold(const wxFont& font)
    {
        if (!font.IsOk() || !font.GetRefData())
            return false;
        if (m_extents.size() + m_ends.size() >= Most)
        {
            m_extents.clear();
            m_ends.clear();
            DropLayouts();
            m_fonts.clear();
        }
        m_fonts.emplace(font.GetRefData(), font);
        return true;
    }

    // What the drawing context was last brought to.
    struct SDrawingState
    {
        std::array<double, 4> scale{};
        void* own = nullptr;     // the font options of cairo
        void* surface = nullptr; // those of its surface
        SDrawingState() = default;
        SDrawingState(const SDrawingState&) = delete;
        SDrawingState& operator=(const SDrawingState&) = delete;
        void swap(SDrawingState& other)
        {
            std::swap(scale, other.scale);
            std::swap(own, other.own);
            std::swap(surface, other.surface);
        }
        ~SDrawingState()
        {
            if (own)
                CTextEngine::Get().fontOptionsDestroy(own);
            if (surface)
                CTextEngine::Get().fontOptionsDestroy(surface);
        }
    };

    void DropLayouts()
    {
        for (const auto& entry : m_layouts)
            CTextEngine::Get().objectUnref(entry.second);
        m_layouts.clear();
    }

    std::unordered_map<SKey, SExtent, SKeyHash> m_extents;
    std::unordered_map<SKey, std::vector<long long>, SKeyHash> m_ends;
    std::unordered_map<SKey, void*, SKeyHash> m_layouts;
    std::unordered_map<const wxObjectRefData*, wxFont> m_fonts;
    void* m_pDrawing = nullptr;
    SDrawingState m_drawnFor;
};

class CBrowserTextDCImpl : public wxGCDCImpl
{
public:
    CBrowserTextDCImpl(wxDC* owner, wxGraphicsContext* context, const wxSize& ppi, std::unique_ptr<wxImage> image)
        : wxGCDCImpl(owner, context), m_ppi(ppi), m_pImage(std::move(image))
    {
    }
    ~CBrowserTextDCImpl() override
    {
        if (m_pDrawing)
            CTextEngine::Get().objectUnref(m_pDrawing);
        // The context writes into the picture when it goes: before the picture.
        SetGraphicsContext(nullptr);
    }

    wxSize GetPPI() const override { return m_ppi; }

    void SetWrapWidth(int width) { m_wrapWidth = width; }

    // Text is measured and drawn through the text engine, which reads the
    // font itself: the context is given the font (a font object of its own,
    // made anew at each font and at each colour of the runs) only when the
    // toolkit's own text calls below need it.
    void SetFont(const wxFont& font) override
    {
        if (!CTextEngine::Get().IsOk())
        {
            wxGCDCImpl::SetFont(font);
            return;
        }
        m_font = font;
        m_bContextFontDue = true;
    }
    void SetTextForeground(const wxColour& colour) override
    {
        if (!CTextEngine::Get().IsOk())
        {
            wxGCDCImpl::SetTextForeground(colour);
            return;
        }
        if (colour.IsOk())
        {
            m_textForegroundColour = colour;
            m_bContextFontDue = true;
        }
    }
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override
    {
        GiveContextTheFont();
        wxGCDCImpl::DoDrawRotatedText(text, x, y, angle);
    }

    void DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent,
                         wxCoord* externalLeading, const wxFont* theFont) const override
    {
        CTextEngine& engine = CTextEngine::Get();
        const wxFont& font = theFont && theFont->IsOk() ? *theFont : m_font;
        if (!engine.IsOk() || !font.IsOk())
        {
            GiveContextTheFont();
            wxGCDCImpl::DoGetTextExtent(text, width, height, descent, externalLeading, theFont);
            return;
        }
        CMeasureMemo* memo = CMeasureMemo::Get();
        const CMeasureMemo::SExtent* kept = memo ? memo->FindExtent(font, text) : nullptr;
        CMeasureMemo::SExtent extent;
        if (kept)
            extent = *kept;
        else
        {
            // The height of an empty text is the font's line height.
            const wxCharBuffer utf8 = (text.empty() ? wxString(wxS(" ")) : text).utf8_str();
            const CLineLayout layout(engine, font, utf8);
            const PangoRectangleValue logical = layout.Logical();
            extent.width = text.empty() ? 0 : CeilPixels(logical.width);
            extent.height = RoundPixels(logical.height);
            extent.descent = extent.height - RoundPixels(engine.layoutGetBaseline(layout.Get()));
            if (memo)
                memo->KeepExtent(font, text, extent);
        }
        if (width)
            *width = extent.width;
        if (height)
            *height = extent.height;
        if (descent)
            *descent = extent.descent;
        if (externalLeading)
            *externalLeading = 0;
    }

    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override
    {
        CTextEngine& engine = CTextEngine::Get();
        if (!engine.IsOk() || !m_font.IsOk())
        {
            GiveContextTheFont();
            return wxGCDCImpl::DoGetPartialTextExtents(text, widths);
        }
        const size_t length = text.length();
        widths.clear();
        widths.reserve(length);
        if (length == 0)
            return true;
        CMeasureMemo* memo = CMeasureMemo::Get();
        if (const std::vector<long long>* kept = memo ? memo->FindEnds(m_font, text) : nullptr)
        {
            AssignWidths(text, *kept, widths);
            return true;
        }
        const std::vector<long long> ends = CharacterEnds(engine, m_font, text);
        if (memo)
            memo->KeepEnds(m_font, text, ends);
        AssignWidths(text, ends, widths);
        return true;
    }

    // The widths up to the end of each character, from the widths in
    // Pango units, for the layout of the toolkit. That layout ends a line
    // before the first character whose width from the line's start is more
    // than the room, then goes back to the last blank: a word that fits but
    // whose blank does not would move to the next line, where the browser
    // lets the blank hang past the edge. So the lines the browser makes of
    // the text at the wrap width are found here (for a text that starts a
    // line), and the widths are given so that the layout ends its lines
    // there too: the blank that ends a line counts as filling the line, and
    // the next line is counted on from it with its real widths.
    void AssignWidths(const wxString& text, const std::vector<long long>& ends, wxArrayInt& widths) const
    {
        const size_t length = text.length();
        std::vector<long long> upTo(length);
        long long last = 0;
        for (size_t i = 0; i < length; ++i)
        {
            upTo[i] = ends[i] < 0 ? last : ends[i];
            last = upTo[i];
        }
        std::vector<bool> breaks(length, false);
        if (m_wrapWidth > 0)
        {
            const long long available = static_cast<long long>(m_wrapWidth) * kPangoScale;
            long long lineStart = 0;
            long blank = -1;
            for (size_t i = 0; i < length; ++i)
            {
                if (text[i] == ' ')
                    blank = static_cast<long>(i);
                else if (upTo[i] - lineStart > available && blank >= 0)
                {
                    breaks[blank] = true;
                    lineStart = upTo[blank];
                    blank = -1;
                }
            }
        }
        int reference = 0;
        long long lineStart = 0;
        for (size_t i = 0; i < length; ++i)
        {
            if (breaks[i])
            {
                reference += m_wrapWidth;
                lineStart = upTo[i];
                widths.push_back(reference);
                continue;
            }
            // A blank is as wide as the text before it: it may hang.
            const long long end = text[i] == ' ' ? (i == 0 ? 0 : upTo[i - 1]) : upTo[i];
            widths.push_back(reference + CeilPixels(std::max(0LL, end - lineStart)));
        }
    }

    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override
    {
        CTextEngine& engine = CTextEngine::Get();
        wxGraphicsContext* context = GetGraphicsContext();
        void* cairo = context ? context->GetNativeContext() : nullptr;
        if (!engine.IsOk() || !engine.CanDraw() || !m_font.IsOk() || !cairo || text.empty())
        {
            GiveContextTheFont();
            wxGCDCImpl::DoDrawText(text, x, y);
            return;
        }
        engine.cairoSave(cairo);
        if (m_backgroundMode == wxBRUSHSTYLE_SOLID && m_textBackgroundColour.IsOk())
        {
            const CLineLayout layout(engine, m_font, text.utf8_str());
            const PangoRectangleValue logical = layout.Logical();
            const wxColour& c = m_textBackgroundColour;
            engine.cairoSetSourceRgba(cairo, c.Red() / 255.0, c.Green() / 255.0, c.Blue() / 255.0, c.Alpha() / 255.0);
            engine.cairoRectangle(cairo, x, y, static_cast<double>(logical.width) / kPangoScale,
                                  static_cast<double>(logical.height) / kPangoScale);
            engine.cairoFill(cairo);
        }
        const wxColour c = m_textForegroundColour.IsOk() ? m_textForegroundColour : *wxBLACK;
        engine.cairoSetSourceRgba(cairo, c.Red() / 255.0, c.Green() / 255.0, c.Blue() / 255.0, c.Alpha() / 255.0);
        // Each word (with the blanks after it) starts where the layout
        // measured it, on a whole pixel of the device; within a word the
        // glyphs sit on whole pixels at the drawing's scale, so that the
        // letters stay as crisp and apart at every zoom as the toolkit
        // draws them.
        // The main thread draws in one context, which keeps the words it
        // drew; any other thread in one of its own.
        CMeasureMemo* memo = CMeasureMemo::Get();
        void* drawing = memo ? memo->DrawingContext(cairo) : nullptr;
        if (!drawing)
        {
            memo = nullptr;
            if (!m_pDrawing)
                m_pDrawing = NewDrawingContext(engine);
            drawing = m_pDrawing;
        }
        if (!drawing)
        {
            engine.cairoRestore(cairo);
            GiveContextTheFont();
            wxGCDCImpl::DoDrawText(text, x, y);
            return;
        }
        if (!memo)
            engine.cairoUpdateContext(cairo, drawing);
        // The widths are needed from the second word on: a run of one word
        // (most runs of a paragraph's lines) is drawn where it starts.
        std::vector<long long> ends;
        const size_t length = text.length();
        size_t start = 0;
        while (start < length)
        {
            size_t end = start;
            while (end < length && text[end] != ' ')
                ++end;
            while (end < length && text[end] == ' ')
                ++end;
            if (start > 0 && ends.empty())
                ends = CharacterEnds(engine, m_font, text);
            long long offset = 0;
            for (size_t i = start; i-- > 0;)
                if (ends[i] >= 0)
                {
                    offset = ends[i];
                    break;
                }
            double px = x + static_cast<double>(offset) / kPangoScale;
            double py = y;
            engine.cairoUserToDevice(cairo, &px, &py);
            px = std::round(px);
            py = std::round(py);
            engine.cairoDeviceToUser(cairo, &px, &py);
            const wxString word = text.Mid(start, end - start);
            void* layout = memo ? memo->FindWordLayout(m_font, word) : nullptr;
            std::unique_ptr<CLineLayout> made;
            if (!layout)
            {
                made = std::make_unique<CLineLayout>(engine, m_font, word.utf8_str(), drawing);
                layout = made->Get();
            }
            engine.cairoMoveTo(cairo, px, py);
            engine.cairoShowLayout(cairo, layout);
            if (made && memo)
                memo->KeepWordLayout(m_font, word, layout);
            start = end;
        }
        engine.cairoRestore(cairo);
    }

private:
    void GiveContextTheFont() const
    {
        if (!m_bContextFontDue)
            return;
        m_bContextFontDue = false;
        if (wxGraphicsContext* context = GetGraphicsContext())
            context->SetFont(m_font, m_textForegroundColour);
    }

    wxSize m_ppi;
    int m_wrapWidth = 0;
    // Whether the font or the text colour changed since the context was
    // last given the font.
    mutable bool m_bContextFontDue = false;
    // The Pango context the text is drawn with off the main thread, made
    // when first drawn.
    void* m_pDrawing = nullptr;
    std::unique_ptr<wxImage> m_pImage;
};

// The points per inch a memory context of the toolkit reports, which the
// text object's layout has always been made with.
wxSize MemoryContextPPI()
{
    static const wxSize ppi = [] {
        wxBitmap bitmap(1, 1);
        wxMemoryDC dc(bitmap);
        return dc.GetPPI();
    }();
    return ppi;
}

wxDCImpl* MeasuringImpl(wxDC* owner)
{
    auto image = std::make_unique<wxImage>(1, 1);
    wxGraphicsContext* context = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromImage(*image);
    return new CBrowserTextDCImpl(owner, context, MemoryContextPPI(), std::move(image));
}

wxDCImpl* DrawingImpl(wxDC* owner, wxDC& target)
{
    wxGraphicsContext* targetContext = target.GetGraphicsContext();
    void* cairo = targetContext ? targetContext->GetNativeContext() : nullptr;
    wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetCairoRenderer();
    wxGraphicsContext* context = cairo && renderer ? renderer->CreateContextFromNativeContext(cairo) : nullptr;
    // Without a context of its own, the impl is not ok and draws nothing.
    return new CBrowserTextDCImpl(owner, context, target.GetPPI(), nullptr);
}
} // namespace

CBrowserTextDC::CBrowserTextDC() : wxDC(MeasuringImpl(this)) {}

CBrowserTextDC::CBrowserTextDC(wxDC& target) : wxDC(DrawingImpl(this, target)) {}

CBrowserTextDC::~CBrowserTextDC() = default;

void CBrowserTextDC::SetWrapWidth(int width)
{
    if (CBrowserTextDCImpl* impl = dynamic_cast<CBrowserTextDCImpl*>(GetImpl()))
        impl->SetWrapWidth(width);
}

bool CBrowserTextDC::Available()
{
    return CTextEngine::Get().IsOk();
}
