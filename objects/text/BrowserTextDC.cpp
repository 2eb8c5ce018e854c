#include "objects/text/BrowserTextDC.h"

#include "core/ColorHelpers.h"

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/thread.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#ifdef BRISEL_HAVE_PANGOCAIRO
// The toolkit draws text with Pango on cairo; the text is measured and drawn
// here with the same engine, straight through its own calls.
#include <pango/pangocairo.h>

namespace
{
// A thread's measuring context, released when the thread ends: it holds the
// thread's font map and every font it matched, some hundreds of kilobytes
// that a publish or a preview thread would otherwise leave behind each time.
// g_measuringContexts counts the contexts GObject has not yet finalised, as
// GObject itself tells (a weak reference on each), so that a context still
// referenced somewhere stays counted.
std::atomic<int> g_measuringContexts{0};

void ForgetMeasuringContext(gpointer /*data*/, GObject* /*finalised*/)
{
    --g_measuringContexts;
}

class CThreadContext
{
public:
    CThreadContext() = default;
    CThreadContext(const CThreadContext&) = delete;
    CThreadContext& operator=(const CThreadContext&) = delete;
    ~CThreadContext()
    {
        if (!m_pContext)
            return;
        g_object_unref(m_pContext);
    }
    PangoContext* Get() const { return m_pContext; }
    void Set(PangoContext* context)
    {
        m_pContext = context;
        ++g_measuringContexts;
        g_object_weak_ref(G_OBJECT(context), ForgetMeasuringContext, nullptr);
    }

private:
    PangoContext* m_pContext = nullptr;
};

// The measuring context of the calling thread: Pango's objects, and its
// default font map, belong to one thread. It lays text out at 96 pixels per
// inch with unrounded glyph positions and unhinted metrics.
PangoContext* MeasuringContext()
{
    static thread_local CThreadContext held;
    if (PangoContext* const context = held.Get())
        return context;
    PangoFontMap* const fontMap = pango_cairo_font_map_get_default();
    if (!fontMap)
        return nullptr;
    PangoContext* const context = pango_font_map_create_context(fontMap);
    if (!context)
        return nullptr;
    held.Set(context);
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_cairo_context_set_resolution(context, 96.0);
    cairo_font_options_t* const options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

bool EngineAvailable()
{
    static const bool available = MeasuringContext() != nullptr;
    return available;
}

// A Pango context to draw with: unhinted outlines, as the browser draws
// glyphs at fractional places, so that the strokes of small letters stay
// joined at every zoom.
PangoContext* NewDrawingContext()
{
    PangoContext* drawing = pango_font_map_create_context(pango_cairo_font_map_get_default());
    if (!drawing)
        return nullptr;
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(drawing, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(drawing, 96.0);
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
    CLineLayout(const wxFont& font, const wxCharBuffer& utf8, PangoContext* context = nullptr, double pixels = 0)
    {
        m_pLayout = pango_layout_new(context ? context : MeasuringContext());
        const wxNativeFontInfo* info = font.GetNativeFontInfo();
        PangoFontDescription* description = pango_font_description_copy(info->description);
        if (pixels <= 0)
            pixels = PixelSize(font);
        pango_font_description_set_absolute_size(description, pixels * PANGO_SCALE);
        pango_layout_set_font_description(m_pLayout, description);
        pango_font_description_free(description);
        if (font.GetUnderlined() || font.GetStrikethrough())
        {
            PangoAttrList* attributes = pango_attr_list_new();
            if (font.GetUnderlined())
                pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
            if (font.GetStrikethrough())
                pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
            pango_layout_set_attributes(m_pLayout, attributes);
            pango_attr_list_unref(attributes);
        }
        pango_layout_set_text(m_pLayout, utf8.data(), static_cast<int>(utf8.length()));
    }
    ~CLineLayout() { g_object_unref(m_pLayout); }

    PangoLayout* Get() const { return m_pLayout; }

    // The logical extents in Pango units.
    PangoRectangle Logical() const
    {
        PangoRectangle logical{};
        pango_layout_get_extents(m_pLayout, nullptr, &logical);
        return logical;
    }

private:
    PangoLayout* m_pLayout = nullptr;
    wxDECLARE_NO_COPY_CLASS(CLineLayout);
};

// Whole pixels that hold a width in Pango units: a line of 300.2 px does
// not fit 300 px, as in the browser.
int CeilPixels(long long units)
{
    return static_cast<int>((units + PANGO_SCALE - 1) / PANGO_SCALE);
}

int RoundPixels(long long units)
{
    return static_cast<int>((units + PANGO_SCALE / 2) / PANGO_SCALE);
}

// A width for the toolkit, which counts in ints: past their range it stands
// at their end.
int WithinInt(long long pixels)
{
    return static_cast<int>(std::clamp<long long>(pixels, INT_MIN, INT_MAX));
}

// The width of text up to the end of each of its characters, in Pango
// units, laid out in font: a cluster of several characters (a ligature) is
// shared out evenly; -1 for a character of no cluster.
std::vector<long long> CharacterEnds(const wxFont& font, const wxString& text)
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
    const CLineLayout layout(font, utf8);
    PangoLayoutIter* iter = pango_layout_get_iter(layout.Get());
    long long total = 0;
    bool more = true;
    size_t firstOfCluster = 0;
    while (more)
    {
        PangoRectangle logical{};
        pango_layout_iter_get_cluster_extents(iter, nullptr, &logical);
        const long long before = total;
        total += logical.width;
        more = pango_layout_iter_next_cluster(iter) != FALSE;
        size_t nextIndex = utf8.length();
        if (more)
            nextIndex = static_cast<size_t>(pango_layout_iter_get_index(iter));
        const size_t end = characterOfByte[std::min(nextIndex, characterOfByte.size() - 1)];
        const size_t count = end > firstOfCluster ? end - firstOfCluster : 0;
        for (size_t i = 0; i < count && firstOfCluster + i < length; ++i)
            ends[firstOfCluster + i] =
                before + (total - before) * static_cast<long long>(i + 1) / static_cast<long long>(count);
        firstOfCluster = std::max(firstOfCluster, end);
    }
    pango_layout_iter_free(iter);
    return ends;
}

// What texts measured in fonts came to, kept for the next measure of the
// same text in the same font: a text laid out and then drawn measures each of
// its runs again, in the fonts its buffer keeps. A font is told by what it
// holds of its own (kept here, so that no other font takes its place while it
// names measures); its face, size and lines cannot change while it is shared.
// Only the main thread keeps measures: fonts count their holders unguarded.
// When they hold much memory, or are many, they all go: long texts measured
// at many sizes hold their characters and widths each time.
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
        if (Hold(font, EntryBytes(text) + sizeof(SExtent)) &&
            m_extents.emplace(SKey{font.GetRefData(), text}, extent).second)
            m_bytes += EntryBytes(text) + sizeof(SExtent);
    }
    const CBrowserTextDC::SExactExtent* FindExact(const wxFont& font, const wxString& text) const
    {
        const auto found = m_exact.find(SKey{font.GetRefData(), text});
        return found == m_exact.end() ? nullptr : &found->second;
    }
    void KeepExact(const wxFont& font, const wxString& text, const CBrowserTextDC::SExactExtent& extent)
    {
        const size_t bytes = EntryBytes(text) + sizeof(extent);
        if (Hold(font, bytes) && m_exact.emplace(SKey{font.GetRefData(), text}, extent).second)
            m_bytes += bytes;
    }
    const std::vector<long long>* FindEnds(const wxFont& font, const wxString& text) const
    {
        const auto found = m_ends.find(SKey{font.GetRefData(), text});
        return found == m_ends.end() ? nullptr : &found->second;
    }
    void KeepEnds(const wxFont& font, const wxString& text, const std::vector<long long>& ends)
    {
        const size_t bytes = EntryBytes(text) + sizeof(std::vector<long long>) + ends.size() * sizeof(long long);
        if (Hold(font, bytes) && m_ends.emplace(SKey{font.GetRefData(), text}, ends).second)
            m_bytes += bytes;
    }

    // The most measures kept at once, and the most memory they hold.
    static constexpr size_t Most = 20000;
    static constexpr size_t MostBytes = 16 * 1024 * 1024;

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

    // What a kept measure of text holds besides its value: the key's copy
    // of the characters and the table's node around it.
    static size_t EntryBytes(const wxString& text)
    {
        return sizeof(SKey) + 4 * sizeof(void*) + (text.length() + 1) * sizeof(wxChar);
    }

    // Whether a measure of bytes in font may be kept; the measures kept so
    // far go first where it would pass a bound. One larger than the bound
    // alone is not kept.
    bool Hold(const wxFont& font, size_t bytes)
    {
        if (!font.IsOk() || !font.GetRefData() || bytes > MostBytes)
            return false;
        if (m_extents.size() + m_ends.size() + m_exact.size() >= Most || m_bytes + bytes > MostBytes)
        {
            // Swapped with empty tables: a cleared table keeps its buckets.
            decltype(m_extents)().swap(m_extents);
            decltype(m_ends)().swap(m_ends);
            decltype(m_exact)().swap(m_exact);
            m_fonts.clear();
            m_bytes = 0;
        }
        m_fonts.emplace(font.GetRefData(), font);
        return true;
    }

    std::unordered_map<SKey, SExtent, SKeyHash> m_extents;
    std::unordered_map<SKey, std::vector<long long>, SKeyHash> m_ends;
    std::unordered_map<SKey, CBrowserTextDC::SExactExtent, SKeyHash> m_exact;
    std::unordered_map<const wxObjectRefData*, wxFont> m_fonts;
    size_t m_bytes = 0; // held by the measures kept, as EntryBytes and their values count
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
            g_object_unref(m_pDrawing);
        // The context writes into the picture when it goes: before the picture.
        SetGraphicsContext(nullptr);
    }

    wxSize GetPPI() const override { return m_ppi; }

    void SetWrapWidth(int width)
    {
        m_wrapWidth = width;
        m_rooms.clear();
    }
    int GetWrapWidth() const { return m_wrapWidth; }

    // The room of the first and of the other lines of the paragraphs by
    // their text runs; whether they differ from those given before.
    bool SetRooms(std::unordered_map<wxString, std::pair<int, int>> rooms)
    {
        if (rooms == m_rooms)
            return false;
        m_rooms = std::move(rooms);
        return true;
    }

    // Text is measured and drawn through the text engine, which reads the
    // font itself: the context is given the font (a font object of its own,
    // made anew at each font and at each colour of the runs) only when the
    // toolkit's own text calls below need it.
    void SetFont(const wxFont& font) override
    {
        if (!EngineAvailable())
        {
            wxGCDCImpl::SetFont(font);
            return;
        }
        m_font = font;
        m_bContextFontDue = true;
    }
    void SetTextForeground(const wxColour& colour) override
    {
        if (!EngineAvailable())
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
        const wxFont& font = theFont && theFont->IsOk() ? *theFont : m_font;
        if (!EngineAvailable() || !font.IsOk())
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
            const CLineLayout layout(font, utf8);
            const PangoRectangle logical = layout.Logical();
            extent.width = text.empty() ? 0 : CeilPixels(logical.width);
            extent.height = RoundPixels(logical.height);
            extent.descent = extent.height - RoundPixels(pango_layout_get_baseline(layout.Get()));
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
        if (!EngineAvailable() || !m_font.IsOk())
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
        const std::vector<long long> ends = CharacterEnds(m_font, text);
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
    // the next line is counted on from it with its real widths. A run of a
    // paragraph given its room has its lines ended in that room.
    void AssignWidths(const wxString& text, const std::vector<long long>& ends, wxArrayInt& widths) const
    {
        int firstRoom = m_wrapWidth, otherRoom = m_wrapWidth;
        if (!m_rooms.empty())
        {
            const auto found = m_rooms.find(text);
            if (found != m_rooms.end())
            {
                firstRoom = found->second.first;
                otherRoom = found->second.second;
            }
        }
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
            long long available = static_cast<long long>(std::max(1, firstRoom)) * PANGO_SCALE;
            const long long otherAvailable = static_cast<long long>(std::max(1, otherRoom)) * PANGO_SCALE;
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
                    available = otherAvailable;
                }
            }
        }
        // In 64 bits: the rooms of a paragraph indented past its text are
        // below 0, and each line of it adds one.
        long long reference = 0;
        long long lineStart = 0;
        bool firstLine = true;
        for (size_t i = 0; i < length; ++i)
        {
            if (breaks[i])
            {
                // The blank fills the line's room exactly: the line ends
                // after it, and the next is counted from it.
                reference += firstLine ? firstRoom : otherRoom;
                firstLine = false;
                lineStart = upTo[i];
                widths.push_back(WithinInt(reference));
                continue;
            }
            // A blank is as wide as the text before it: it may hang.
            const long long end = text[i] == ' ' ? (i == 0 ? 0 : upTo[i - 1]) : upTo[i];
            widths.push_back(WithinInt(reference + CeilPixels(std::max(0LL, end - lineStart))));
        }
    }

    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override
    {
        wxGraphicsContext* context = GetGraphicsContext();
        cairo_t* cairo = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
        if (!EngineAvailable() || !m_font.IsOk() || !cairo || text.empty())
        {
            GiveContextTheFont();
            wxGCDCImpl::DoDrawText(text, x, y);
            return;
        }
        cairo_save(cairo);
        if (m_backgroundMode == wxBRUSHSTYLE_SOLID && m_textBackgroundColour.IsOk())
        {
            const CLineLayout layout(m_font, text.utf8_str());
            const PangoRectangle logical = layout.Logical();
            const wxColour& c = m_textBackgroundColour;
            cairo_set_source_rgba(cairo, c.Red() / 255.0, c.Green() / 255.0, c.Blue() / 255.0, c.Alpha() / 255.0);
            cairo_rectangle(cairo, x, y, static_cast<double>(logical.width) / PANGO_SCALE,
                            static_cast<double>(logical.height) / PANGO_SCALE);
            cairo_fill(cairo);
        }
        const wxColour c = m_textForegroundColour.IsOk() ? m_textForegroundColour : *wxBLACK;
        cairo_set_source_rgba(cairo, c.Red() / 255.0, c.Green() / 255.0, c.Blue() / 255.0, c.Alpha() / 255.0);
        // Each word (with the blanks after it) starts where the layout
        // measured it, on a whole pixel of the device; within a word the
        // glyphs sit on whole pixels at the drawing's scale, so that the
        // letters stay as crisp and apart at every zoom as the toolkit
        // draws them.
        if (!m_pDrawing)
            m_pDrawing = NewDrawingContext();
        if (!m_pDrawing)
        {
            cairo_restore(cairo);
            GiveContextTheFont();
            wxGCDCImpl::DoDrawText(text, x, y);
            return;
        }
        pango_cairo_update_context(cairo, m_pDrawing);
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
                ends = CharacterEnds(m_font, text);
            long long offset = 0;
            for (size_t i = start; i-- > 0;)
                if (ends[i] >= 0)
                {
                    offset = ends[i];
                    break;
                }
            double px = x + static_cast<double>(offset) / PANGO_SCALE;
            double py = y;
            cairo_user_to_device(cairo, &px, &py);
            // Halves up, also left of and above the device's 0: rounded away
            // from zero, a word starting half a pixel into the window's left
            // edge sat a pixel from where it sits further in, and a picture
            // of the window moved by a scroll showed it so.
            px = std::floor(px + 0.5);
            py = std::floor(py + 0.5);
            const CLineLayout word(m_font, text.Mid(start, end - start).utf8_str(), m_pDrawing);
            // Drawn from that whole pixel itself, the drawing's scale kept:
            // taken back into the drawing's own units, the pixel came back
            // a trifle off, otherwise at each place of the device, and a
            // word on a half pixel was set a pixel apart at some places.
            cairo_matrix_t scaled;
            cairo_get_matrix(cairo, &scaled);
            cairo_matrix_t at = scaled;
            at.x0 = px;
            at.y0 = py;
            cairo_set_matrix(cairo, &at);
            cairo_move_to(cairo, 0, 0);
            pango_cairo_show_layout(cairo, word.Get());
            cairo_set_matrix(cairo, &scaled);
            start = end;
        }
        cairo_restore(cairo);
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
    // The rooms of paragraphs' lines by their runs' text, where they differ
    // from the wrap width.
    std::unordered_map<wxString, std::pair<int, int>> m_rooms;
    // Whether the font or the text colour changed since the context was
    // last given the font.
    mutable bool m_bContextFontDue = false;
    // The Pango context the text is drawn with, made when first drawn.
    PangoContext* m_pDrawing = nullptr;
    std::unique_ptr<wxImage> m_pImage;
};

} // namespace
#else
namespace
{
bool EngineAvailable()
{
    return false;
}

constexpr int g_measuringContexts = 0;

// Without the text engine's headers the context measures and draws as the
// toolkit does.
class CBrowserTextDCImpl : public wxGCDCImpl
{
public:
    CBrowserTextDCImpl(wxDC* owner, wxGraphicsContext* context, const wxSize& ppi, std::unique_ptr<wxImage> image)
        : wxGCDCImpl(owner, context), m_ppi(ppi), m_pImage(std::move(image))
    {
    }
    ~CBrowserTextDCImpl() override { SetGraphicsContext(nullptr); }

    wxSize GetPPI() const override { return m_ppi; }
    void SetWrapWidth(int) {}
    int GetWrapWidth() const { return 0; }
    bool SetRooms(std::unordered_map<wxString, std::pair<int, int>>) { return false; }

private:
    wxSize m_ppi;
    std::unique_ptr<wxImage> m_pImage;
};
} // namespace
#endif

namespace
{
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

bool CBrowserTextDC::SetParagraphRooms(wxRichTextParagraphLayoutBox& box)
{
    CBrowserTextDCImpl* impl = dynamic_cast<CBrowserTextDCImpl*>(GetImpl());
    if (!impl)
        return false;
    const int width = impl->GetWrapWidth();
    std::unordered_map<wxString, std::pair<int, int>> rooms;
    if (width > 0)
        for (wxRichTextObjectList::compatibility_iterator node = box.GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
            if (!paragraph || paragraph->GetLines().empty())
                continue;
            // Where the paragraph's lines start, as its last layout placed
            // them (the indent, and after a bullet or number its place):
            // that does not change with the width or the breaks. Centred
            // and right-aligned lines do not tell it.
            const wxRichTextAttr attr = paragraph->GetCombinedAttributes();
            if (attr.HasAlignment() && (attr.GetAlignment() == wxTEXT_ALIGNMENT_CENTRE ||
                                        attr.GetAlignment() == wxTEXT_ALIGNMENT_RIGHT))
                continue;
            const wxRichTextLineVector& lines = paragraph->GetLines();
            // In 64 bits, each room then held in an int: the line starts and
            // indents of a paragraph indented far past its text add up past
            // the range of an int.
            const long long rightIndent = paragraph->ConvertTenthsMMToPixels(*this, attr.GetRightIndent());
            const long long firstStart = lines[0]->GetPosition().x;
            long long otherStart = firstStart;
            if (lines.size() > 1)
                otherStart = lines[1]->GetPosition().x;
            else if (attr.GetBulletStyle() == wxTEXT_ATTR_BULLET_STYLE_NONE)
                otherStart = firstStart + paragraph->ConvertTenthsMMToPixels(*this, attr.GetLeftSubIndent());
            if (firstStart == 0 && otherStart == 0 && rightIndent == 0)
                continue;
            const auto room = [](long long pixels) {
                return static_cast<int>(std::clamp<long long>(pixels, INT_MIN, INT_MAX));
            };
            bool first = true;
            for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
                 child = child->GetNext())
            {
                const wxRichTextPlainText* run = wxDynamicCast(child->GetData(), wxRichTextPlainText);
                if (!run)
                    continue;
                rooms[run->GetText()] = std::make_pair(room(width - (first ? firstStart : otherStart) - rightIndent),
                                                       room(width - otherStart - rightIndent));
                first = false;
            }
        }
    return impl->SetRooms(std::move(rooms));
}

bool CBrowserTextDC::Available()
{
    return EngineAvailable();
}

bool CBrowserTextDC::MeasureExactly(const wxFont& font, const wxString& text, SExactExtent& extent)
{
#ifdef BRISEL_HAVE_PANGOCAIRO
    if (!EngineAvailable() || !font.IsOk() || !font.GetNativeFontInfo())
        return false;
    // The markers of a text's lists are measured each time it is written:
    // the same few texts in its fonts.
    CMeasureMemo* memo = CMeasureMemo::Get();
    if (const SExactExtent* kept = memo ? memo->FindExact(font, text) : nullptr)
    {
        extent = *kept;
        return true;
    }
    const CLineLayout layout(font, text.utf8_str());
    PangoRectangle ink{};
    PangoRectangle logical{};
    pango_layout_get_extents(layout.Get(), &ink, &logical);
    extent.advance = static_cast<double>(logical.width) / PANGO_SCALE;
    extent.inkLeft = static_cast<double>(ink.x - logical.x) / PANGO_SCALE;
    extent.inkWidth = static_cast<double>(ink.width) / PANGO_SCALE;
    if (memo)
        memo->KeepExact(font, text, extent);
    return true;
#else
    wxUnusedVar(font);
    wxUnusedVar(text);
    wxUnusedVar(extent);
    return false;
#endif
}

int CBrowserTextDC::MeasuringContextsAlive()
{
    return g_measuringContexts;
}
