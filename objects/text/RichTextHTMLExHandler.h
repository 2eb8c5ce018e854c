// wxRichTextHTMLExHandler: writes the rich-text buffer of a text object as
// the HTML that the published page shows inside the object's wrapper. It can
// save and cannot load, and it is not put in the toolkit's list of handlers:
// the text object keeps one per thread, sets it up before each production
// of its HTML and saves its buffer through it into a string.
//
// Layout modes:
//   0  one block per paragraph; the browser lays the text out
//   1  one absolutely positioned block of class "optimize" per laid-out line,
//      at the top and with the height the buffer's own layout gave it (the
//      text object's style sheet supplies left and width); a list is such a
//      block at the top of its first item, and each of its paragraphs one
//      item whose laid-out lines are blocks of their heights in it, starting
//      where the layout starts them
//   2  as 0, and the outer block and every run whose font size changes carry
//      a line height in pixels taken from the layout; a text that holds a
//      list carries them in layout 0 too, so that its lines stand where the
//      layout puts them whatever line height the page gives
//
// The output: an outer block with the reference font, then per paragraph
// (or line) a list item, an indent table or a div, each run wrapped in the
// tags that say how it differs from the reference formatting: a named-style
// class or heading, with what the run's own formatting gives otherwise than
// the style's rule on the page beside it, or a style span with family, size
// and colours, then strong, em, u, strike, sup or sub, and the link. List
// items whose marker the browser would write otherwise than the text draws
// it ("(a)" for "a.") are given the text's. Lines end in a single line feed.
// User texts (run text, link address, target and class, style names, font
// families) are escaped for the place they land in.
//
// Runs of one paragraph (or line) that share a heading or class style are
// written inside one element of it, and runs that share a link inside one
// link element, however their other formatting differs; runs with equal
// formatting are written as one. A deeper list opens inside the item before
// it. A list takes the direction of the paragraph that opens it (its first
// strong letter, else the page's), so its bullets stand at the start of
// that direction; a right-to-left list mirrors the designer's list (indent
// and alignment sides too). Flowing, an item's box starts where its bullet
// or number ends as the text draws it (right to left, as far from the
// right), so that the browser sets the marker there, and its lines start
// further in, where the layout starts them; a bullet is the character of
// the toolkit's shape (a dot, a small square, a ring ...), written on the
// list. On HTML5 pages alignment and indents are CSS; the older doctypes
// keep the align attribute and the indent table.
#pragma once

#include <wx/arrstr.h>
#include <wx/richtext/richtextbuffer.h>

#include "core/PageBuffer.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

class CBriselDoc;

// Where a save writes: the UTF-8 bytes of a page (or of a string the save
// answers). Everything the writer writes is ASCII, and most of it in small
// pieces (tags, short run texts): the pieces are gathered in a block of
// the output's own and appended to the page a block at a time, so that a
// piece costs a copy of its bytes and no more.
class CHtmlOutput
{
public:
    explicit CHtmlOutput(CPageBuffer& out) : m_pOut(&out) {}
    ~CHtmlOutput() { Flush(); }
    CHtmlOutput(const CHtmlOutput&) = delete;
    CHtmlOutput& operator=(const CHtmlOutput&) = delete;

    // Appends the UTF-8 of piece.
    CHtmlOutput& operator<<(const wxString& piece);
    CHtmlOutput& operator<<(const char* ascii) { return *this << std::string_view(ascii); }
    CHtmlOutput& operator<<(std::string_view bytes)
    {
        Put(bytes.data(), bytes.size());
        return *this;
    }
    void Put(const char* bytes, size_t count)
    {
        if (count <= kRoom - m_nUsed)
        {
            CopyShort(m_Block + m_nUsed, bytes, count);
            m_nUsed += count;
        }
        else
        {
            PutLong(bytes, count);
        }
    }
    // A literal, copied by its known size.
    template <size_t N>
    void PutLiteral(const char (&literal)[N])
    {
        if (N - 1 <= kRoom - m_nUsed)
        {
            std::memcpy(m_Block + m_nUsed, literal, N - 1);
            m_nUsed += N - 1;
        }
        else
        {
            PutLong(literal, N - 1);
        }
    }
    // The decimal digits of value, with a leading "-" when negative.
    void PutNumber(long long value)
    {
        char* const at = Room(24);
        Commit(std::to_chars(at, at + 24, value).ptr);
    }
    // Where count bytes (at most kRoom) can be written; Commit(end) takes
    // those up to end.
    // (Inline: every run asks for room a few times.)
    __attribute__((always_inline)) char* Room(size_t count)
    {
        if (count > kRoom - m_nUsed)
            FlushBlock();
        return m_Block + m_nUsed;
    }
    void Commit(const char* end) { m_nUsed = static_cast<size_t>(end - m_Block); }
    // The byte written last before at (Room's answer, or a place after it
    // up to which bytes are written but not yet taken), 0 when none is.
    char LastByteBefore(const char* at) const
    {
        if (at > m_Block)
            return at[-1];
        return m_pOut->empty() ? '\0' : m_pOut->Bytes().back();
    }
    // The number of bytes written to the output so far, its own included.
    size_t Written() const { return m_pOut->size() + m_nUsed; }
    // Drops what was written from written (an earlier Written()) on.
    void Truncate(size_t written);
    // The bytes written into, with every piece so far in them, which a step
    // may append to itself.
    CPageBuffer& Out()
    {
        Flush();
        return *m_pOut;
    }
    void Flush()
    {
        if (m_nUsed != 0)
        {
            m_pOut->Append(std::string_view(m_Block, m_nUsed));
            m_nUsed = 0;
        }
    }

    static constexpr size_t kRoom = 2048;

private:
    void PutLong(const char* bytes, size_t count);
    // Flush, out of the way of the steps that rarely take it.
    __attribute__((noinline)) void FlushBlock() { Flush(); }
    // Copies count bytes; most pieces (tags, short texts) are copied by two
    // moves of a fixed size that overlap, without a call.
    static void CopyShort(char* to, const char* from, size_t count)
    {
        if (count >= 8 && count <= 16)
        {
            std::memcpy(to, from, 8);
            std::memcpy(to + count - 8, from + count - 8, 8);
        }
        else if (count >= 4 && count < 8)
        {
            std::memcpy(to, from, 4);
            std::memcpy(to + count - 4, from + count - 4, 4);
        }
        else if (count > 16 && count <= 32)
        {
            std::memcpy(to, from, 16);
            std::memcpy(to + count - 16, from + count - 16, 16);
        }
        else
        {
            std::memcpy(to, from, count);
        }
    }

    CPageBuffer* m_pOut;
    size_t m_nUsed = 0;
    char m_Block[kRoom];
};
class CStyle;

// Whether text holds the opening of a script call ("('"): every call an
// event action puts in a text ends with it, so a published text can hold a
// call only where some part it is written from holds it.
bool HoldsCallOpening(const wxString& text);

// Told of the parts of a buffer as a save walks them, so that a caller who
// has to look at every part does it in the same walk as the writing: each
// part is told as the save takes it, and is looked at by both while it is
// at hand. Only the saves of one block per paragraph (layout modes 0 and 2)
// tell.
class CRichTextPartObserver
{
public:
    virtual ~CRichTextPartObserver() = default;
    // Each child of the buffer that is no paragraph (and is not written),
    // in order among the paragraphs.
    virtual void OnBufferChild(wxRichTextObject* child) = 0;
    // Each paragraph of the buffer, before its parts; false stops the save
    // there, its output left unfinished.
    virtual bool OnParagraph(wxRichTextParagraph* paragraph) = 0;
    // Each part of that paragraph, in order, as the save takes it; run is
    // the part as a plain-text run, or null when it is none.
    virtual void OnParagraphPart(wxRichTextObject* part, wxRichTextPlainText* run) = 0;
};

class wxRichTextHTMLExHandler : public wxRichTextFileHandler
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextHTMLExHandler);

public:
    explicit wxRichTextHTMLExHandler(const wxString& name = "HTML", const wxString& ext = "html",
                                     int type = wxRICHTEXT_TYPE_HTML);

    bool CanHandle(const wxString& fileName) const override; // "html" or "htm", any case
    bool CanSave() const override { return true; }
    bool CanLoad() const override { return false; }

    // Writes the whole buffer as HTML; always true.
    bool DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream) override;
    // The same HTML as a string, without the round trip through UTF-8 bytes.
    wxString SaveToString(wxRichTextBuffer* buffer);
    // Appends the same HTML to out as its UTF-8 bytes, written straight
    // into out.
    void SaveToBuffer(wxRichTextBuffer* buffer, CPageBuffer& out);
    // The body of both.
    void Write(wxRichTextBuffer* buffer, CHtmlOutput& str);
    // Whether the HTML of the last save may hold a file or smart link
    // ("file://", "smartlink://"); false when it certainly holds none.
    bool MayHoldFileLink() const { return m_bFileLink; }
    // Whether the run texts and faces of the last save may make a script
    // call's opening ("('") in its HTML: a run text holding one, or
    // starting with the apostrophe after a "(" just written, or a run's
    // face (set in its attributes) holding one. False when none does.
    bool MayHoldCallOpening() const { return m_bCallOpening; }
    // The writer reads no HTML: false.
    bool DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream) override;

    // Removes the temporary images a save made (this writer makes none).
    bool DeleteTemporaryImages();

    // Numbers the list paragraphs of box as a browser counts the items of
    // the lists the writer makes of them, paragraph by paragraph: a run of
    // list paragraphs is one list, a deeper indent opens a list inside the
    // item before it, and each list counts its items from 1. Every
    // paragraph drawn with a number, a letter or a Roman numeral gets its
    // place in its list as its bullet number.
    // A paragraph whose number was taken off (a continuation) with no item
    // before it in its list to go on with is written as an item: it gets
    // its number back. pageRightToLeft is the page's own direction. The
    // changed paragraphs' ranges, joined, in changed; false when none
    // changed.
    static bool NumberListsAsWritten(wxRichTextParagraphLayoutBox& box, bool pageRightToLeft,
                                     wxRichTextRange* changed = nullptr);
    // Whether the list paragraph of box, its number taken off, would be
    // written as more of the item before it: false when no item of its list
    // comes before it (the list's first item, or no list paragraph).
    static bool GoesOnWithAnItem(wxRichTextParagraphLayoutBox& box, wxRichTextParagraph* paragraph,
                                 bool pageRightToLeft);

    // ---- Steps of a save ----------------------------------------------------

    // The opening of a font block, or nothing when style has no font attributes.
    void OutputFont(const wxRichTextLine* line, const wxRichTextAttr& style, CHtmlOutput& str);
    void BeginParagraphFormatting(wxRichTextParagraph* paragraph, const wxRichTextAttr& style,
                                  CHtmlOutput& str);
    void EndParagraphFormatting(const wxRichTextAttr& style, CHtmlOutput& str);
    void BeginLineFormatting(wxRichTextParagraph* paragraph, const wxRichTextLine* line, const wxRichTextAttr& style,
                             CHtmlOutput& str);
    void EndLineFormatting(const wxRichTextAttr& style, CHtmlOutput& str);
    // The opening and closing tags of one run (paragraph is not used).
    void BeginCharacterFormatting(const wxRichTextLine* line, const wxRichTextAttr& currentStyle,
                                  const wxRichTextAttr& runStyle, const wxRichTextAttr& paragraphStyle,
                                  CHtmlOutput& str);
    void EndCharacterFormatting(const wxRichTextAttr& currentStyle, const wxRichTextAttr& runStyle,
                                const wxRichTextAttr& paragraphStyle, CHtmlOutput& str);
    // Closes the open lists whose indent is greater than indent (-1: all).
    void CloseLists(int indent, CHtmlOutput& str);
    // The start tag of the list a paragraph opens; 1 unordered, 0 ordered.
    int TypeOfList(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, wxString& tag);
    // "left", "center", "right" or "justify".
    wxString GetAlignment(const wxRichTextAttr& style);
    // One "&nbsp;" per started 20 tenths of a millimetre.
    wxString SymbolicIndent(int tenthsMM);
    // The named style of that name, else of that selector (ignoring case).
    CStyle* FindStyle(const wxString& name);

    // ---- Settings, set by the caller before each save -----------------------

    CBriselDoc* m_pDoc = nullptr; // the project whose named styles runs name
    int m_nMode = 0;              // layout mode 0, 1 or 2
    bool m_bDefragment = false;   // the first text run's formatting is the reference
    int m_nPaddingLeft = 0;       // only the top is used: added to every line's top
    int m_nPaddingTop = 0;
    int m_nPaddingRight = 0;
    int m_nPaddingBottom = 0;
    int m_nDefaultAlignment = 1;  // the object's: 1 left, 2 center, 3 right, 4 justify
    bool m_bHTML5 = false;        // the page is HTML5: no presentational attributes or tables
    bool m_bRightToLeft = false;  // the page's own direction is right to left
    CRichTextPartObserver* m_pPartObserver = nullptr; // told of the parts walked, or null

public:
    // What the writer reads of a run's formatting (the paragraph's
    // attributes combined with the run's): worked out field by field from
    // the attributes themselves, without a combined copy of them. Texts and
    // colours point into the attributes they come from.
    struct SRunFormat
    {
        const wxString* m_pFace = nullptr;      // the font face, when set
        const wxString* m_pURL = nullptr;       // the stored link, when set
        const wxString* m_pStyleName = nullptr; // the character style name, when set
        const wxColour* m_pText = nullptr;      // the text colour, when set and valid
        const wxColour* m_pBackground = nullptr;
        int m_nPointSize = 10;
        int m_nEffects = 0;     // the text effects when set, else 0
        int m_nEffectBits = 0;  // the stored effect bits and flags, set or not
        int m_nEffectFlags = 0;
        bool m_bBold = false;
        bool m_bItalic = false;
        bool m_bUnderlined = false;
    };
    // The format of style itself.
    static SRunFormat FormatOf(const wxRichTextAttr& style);
    // The format of base combined with run, as wxRichTextApplyStyle combines
    // them; baseFormat is FormatOf(base).
    static SRunFormat CombinedFormat(const SRunFormat& baseFormat, const wxRichTextAttr& run);

private:
    // A text run, or the part of it on one line, with its formatting; runs
    // formatted alike are joined into one part.
    struct SRunPart
    {
        SRunFormat m_Format;
        const wxRichTextAttr* m_pRunStyle = nullptr; // the own attributes of the part's first run
        const wxString* m_pText = nullptr;           // the text, when it is one whole run's
        size_t m_nText = 0;                          // else its place in m_arrPartTexts
        const wxRichTextLine* m_pLine = nullptr;
    };
    // The text of a part. (A part is plain data, made and dropped by the
    // thousand: the few texts joined or cut from runs are kept apart.)
    const wxString& TextOf(const SRunPart& part) const
    {
        return part.m_pText ? *part.m_pText : m_arrPartTexts[part.m_nText];
    }
    // A text of its own for a part, empty, and its place.
    size_t NewPartText();
    // Adds a run's text to the parts; wholeRun: text is the run's own text,
    // which outlives the parts. paragraphBase: the attributes the run is
    // combined with, or null for those of the current paragraph, worked out
    // only when needed.
    inline void AddRunPart(std::vector<SRunPart>& parts, const SRunFormat& baseFormat, const wxRichTextAttr* paragraphBase,
                    wxRichTextPlainText* run, const wxString& text, bool wholeRun, const wxRichTextLine* line);
    // The attributes the runs of m_pParagraph are combined with.
    const wxRichTextAttr& CurrentRunBase();
    // The block of a paragraph without indent: a div, aligned when the
    // paragraph's alignment is not the object's.
    void BeginParagraphBlock(wxTextAttrAlignment alignment, CHtmlOutput& str);
    // The attributes a run of the paragraph is combined with, from the
    // paragraph's combined attributes: combined itself where they are the
    // same and keepApart is not set, else own, filled in.
    static const wxRichTextAttr& RunBase(wxRichTextParagraph* paragraph, const wxRichTextAttr& combined,
                                         bool keepApart, std::optional<wxRichTextAttr>& own);
    // The parts of one paragraph or line, grouped by named style, then link.
    void WriteRunParts(const std::vector<SRunPart>& parts, const SRunFormat& currentStyle, CHtmlOutput& str);
    void WriteLinkGroups(const std::vector<SRunPart>& parts, size_t from, size_t to, const SRunFormat& currentStyle,
                         bool inNamedGroup, CHtmlOutput& str);
    inline void WriteRunPart(const SRunPart& part, const SRunFormat& currentStyle, bool inNamedGroup, bool inLinkGroup,
                      CHtmlOutput& str);
    // Appends the tags around one run to tags; the named style's element and
    // the link are left out when a group around several runs writes them.
    // (The steps of each run are inline: only the writer's own save, in
    // its own source, calls them.) The opening tags answer the kept tags
    // they wrote for a run without a named style, else null.
    struct SSpanTags;
    const SSpanTags* AppendOpeningTags(CHtmlOutput& tags, const wxRichTextLine* line, const SRunFormat& currentStyle,
                                       const SRunFormat& runStyle, bool inNamedGroup, bool inLinkGroup);
    inline void AppendClosingTags(CHtmlOutput& tags, const SRunFormat& currentStyle, const SRunFormat& runStyle,
                           bool inNamedGroup, bool inLinkGroup);
    // The opening tags of a run written through the named style named,
    // apart from the steps of the common runs.
    __attribute__((noinline)) void AppendNamedOpeningTags(CHtmlOutput& tags, const wxRichTextLine* line,
                                                          const SRunFormat& currentStyle, const SRunFormat& font,
                                                          const wxString& named, bool inNamedGroup);
    // What the page's rule of a named style gives the element a run of it
    // is written as (its class span or heading), property by property: a
    // value of the rule's own, the value the element takes from around it
    // (the reference formatting's, or none), or one the writer cannot tell
    // (declarations typed into the style, a heading's size of the
    // browser's own), which a run then always writes.
    struct SClassLook
    {
        enum EWhence : unsigned char
        {
            Inherited,
            Set,
            Unknown
        };
        EWhence m_nFace = Inherited;
        wxString m_strFace;
        EWhence m_nSize = Inherited;
        wxString m_strPixels; // the size as the rule writes it
        bool m_bLineHeight = false; // the rule gives a line height of its own
        EWhence m_nWeight = Inherited;
        bool m_bBold = false;
        EWhence m_nSlant = Inherited;
        bool m_bItalic = false;
        EWhence m_nDecoration = Inherited;
        bool m_bUnderline = false;
        bool m_bLineThrough = false;
        EWhence m_nText = Inherited;
        wxColour m_colText;
        EWhence m_nBackground = Inherited;
        wxColour m_colBackground;
    };
    // The look of the named style named, worked out once per save.
    const SClassLook& ClassLookOf(const wxString& named);
    // What a run of a named style writes beside the style's element so that
    // the page shows the run as its own formatting has it: the declarations
    // of what differs from the look of the style (a style attribute), and
    // the emphasis the style does not give (tags).
    struct SNamedTags
    {
        wxString m_strDeclarations;
        bool m_bStrong = false;
        bool m_bEm = false;
        bool m_bUnderline = false;
        bool m_bStrike = false;
        // A declaration takes back what the style's element paints (its
        // decoration, its background): it holds only if it stands on that
        // element itself, so the run is written in an element of its own.
        bool m_bOwnElement = false;
    };
    void NamedTagsOf(const wxRichTextLine* line, const SRunFormat& currentStyle, const SRunFormat& run,
                     const wxString& named, SNamedTags& tags);
    // Whether a run of the named style named takes back what the style's
    // element paints (SNamedTags::m_bOwnElement).
    bool NeedsOwnElement(const SRunFormat& currentStyle, const SRunFormat& run, const wxString& named);
    // The same as AppendClosingTags after opening tags that answered
    // known, whose emphasis tags it closes as kept.
    inline void AppendKnownClosingTags(CHtmlOutput& tags, const SSpanTags& known, const SRunFormat& runStyle,
                                       bool inLinkGroup);
    // The style span and emphasis tags of a run written without a named
    // style, by what they depend on: kept from save to save, as the same few
    // kinds of run make up most texts.
    struct SSpanKey
    {
        bool m_bFace = false;      // the face differs from the reference's
        bool m_bSize = false;      // the size does
        int m_nPointSize = 0;      // the size, when it differs
        int m_nLineHeight = 0;     // the line height written with it, or 0
        const wxColour* m_pText = nullptr;       // the colour, when written
        const wxColour* m_pBackground = nullptr; // likewise
        bool m_bBold = false;
        bool m_bItalic = false;
        bool m_bUnderlined = false; // underlined and not a link
        bool m_bStruck = false;

        // The sizes and the flags (colours written or not), each packed in
        // one word, so that two keys compare by two words and their colours.
        std::uint64_t Sizes() const
        {
            return static_cast<std::uint64_t>(static_cast<std::uint32_t>(m_nPointSize)) |
                   (static_cast<std::uint64_t>(static_cast<std::uint32_t>(m_nLineHeight)) << 32);
        }
        std::uint64_t Flags() const
        {
            return static_cast<std::uint64_t>(m_bFace) | static_cast<std::uint64_t>(m_bSize) << 1 |
                   static_cast<std::uint64_t>(m_bBold) << 2 | static_cast<std::uint64_t>(m_bItalic) << 3 |
                   static_cast<std::uint64_t>(m_bUnderlined) << 4 | static_cast<std::uint64_t>(m_bStruck) << 5 |
                   static_cast<std::uint64_t>(m_pText != nullptr) << 6 |
                   static_cast<std::uint64_t>(m_pBackground != nullptr) << 7;
        }
    };
    struct SSpanTags
    {
        SSpanKey m_Key;            // without its colours, which are kept below
        std::uint64_t m_nSizes = 0; // m_Key's Sizes() and Flags()
        std::uint64_t m_nFlags = 0;
        wxString m_strFace;
        bool m_bText = false;
        wxColour m_colText;
        bool m_bBackground = false;
        wxColour m_colBackground;
        std::string m_strTags;     // as bytes
        // The same when they are short, as most are, followed by room that
        // is copied with them in one piece of a fixed size.
        static constexpr size_t kShortTags = 96;
        char m_ShortTags[kShortTags] = {};
        bool m_bShortTags = false;
        bool m_bSpan = false;      // the tags open a style span
        bool m_bColon = false;     // the face written holds a ":"
        bool m_bCall = false;      // the face written holds a call's opening
        // The end tags of the emphasis, in the order they close, followed
        // by room that is copied with them.
        static constexpr size_t kClosing = 32;
        char m_Closing[kClosing] = {};
        std::uint8_t m_nClosing = 0;

    };
    // Works out the tags of a kind of run that none of m_arrSpanTags holds,
    // and keeps them there (apart from the steps of each run, which most
    // runs take without it).
    __attribute__((noinline)) const SSpanTags& MakeSpanTags(const SSpanKey& key, std::uint64_t sizes,
                                                            std::uint64_t flags, const wxString& face,
                                                            const SRunFormat& font);
public:
    // Appends a run's text to html as the writer writes it: escaped by
    // EscapeText, with line breaks as "<br>" and apostrophes as they are.
    static void AppendRunText(wxString& html, const wxString& text);
    // The same appended to out as bytes (the escaped text is ASCII).
    static void AppendRunText(CPageBuffer& out, const wxString& text);
    static void AppendRunText(CHtmlOutput& out, const wxString& text);

private:
    // The same; colon is set when the text holds a ":", call when the
    // bytes written with the byte before them hold a call's opening.
    static void WriteRunText(CHtmlOutput& out, const wxString& text, bool& colon, bool& call);
    // The same, a character at a time.
    static void WriteEscapedRunText(CHtmlOutput& out, const wxString& text, bool& colon, bool& call);
    // Notes whether the reference face, which a run's face is the same
    // text as, holds a call's opening; looked at once per save.
    void NoteFaceCall(const SRunFormat& reference);

public:

private:
    // The opening of a font block in format, whose attributes have a font.
    void OutputFont(const wxRichTextLine* line, const SRunFormat& format, CHtmlOutput& str);
    // The font face of a format: its own, else the normal font's.
    const wxString& Face(const SRunFormat& format)
    {
        return format.m_pFace ? *format.m_pFace : DefaultFace();
    }
    const wxString& DefaultFace();
    // Steps shared by paragraphs and lines.
    void BeginListItem(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, CHtmlOutput& str);
    // Layout mode 1: the block of one laid-out line of the list item open.
    void BeginListLine(wxRichTextParagraph* paragraph, const wxRichTextLine* line, CHtmlOutput& str);
    // The marker of the list item that a paragraph of style makes at place
    // (from 1) in a list of kind (1 unordered, 0 ordered) when it is not the
    // browser's own: the number the browser counts, with what the text
    // draws around its numbers ("(b)" where the browser writes "b."); else
    // empty.
    static wxString MarkerOfItem(const wxRichTextAttr& style, int kind, int place);
    // The marker written on that item for the browser to mark it as the
    // text draws it, its list giving its items listBullet (empty for the
    // browser's own numbers): its number, with a blank after it, where the
    // browser would write another, else its bullet where it is not the
    // list's; else empty.
    static wxString ItemMarker(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, int kind, int place,
                               const wxString& listBullet);
    // The marker the browser writes for that item, given the marker written
    // for it (MarkerOfItem with a blank after it, or the bullet its list is
    // given): otherwise its own number in the list's figures, with a full
    // stop and a blank.
    static wxString ShownMarker(const wxRichTextAttr& style, int kind, int place, const wxString& written);
    // The bullet a paragraph of style is drawn with, as the browser writes
    // it (a dot, a small square, a ring ... for the toolkit's standard
    // bullets, the bullet's own text for a symbol); empty for a number, and
    // for a picture bullet, which the text does not draw.
    static wxString BulletOfItem(wxRichTextParagraph* paragraph, const wxRichTextAttr& style);
    // Where the browser's marker of the list paragraph of style must end
    // (pixels from the left of the text, fractional) for its text, shown,
    // to stand where the text draws the paragraph's bullet or number; at
    // most start, where the item's lines start. start when the paragraph
    // is not laid out. A right-to-left list mirrors the text's: there the
    // browser sets the marker right to left, and the end is as far from
    // the right of the text.
    double MarkerEnd(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, const wxString& shown, int start,
                     bool rightToLeft);
    // TypeOfList, and where the list's box starts (pixels from the left of
    // the text) and the bullet it gives its items (empty for none).
    int TypeOfList(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, wxString& tag, double& listStart,
                   wxString& bullet);
    // A length in pixels as CSS reads it exactly enough: to a hundredth,
    // without the zeros after the point ("12.5", "-3", "0").
    static wxString PixelsText(double pixels);
    void BeginIndentTable(wxRichTextParagraph* paragraph, const wxRichTextLine* line, const wxRichTextAttr& style,
                          CHtmlOutput& str);
    void EndBlock(const wxRichTextAttr& style, CHtmlOutput& str);
    int SumOfListTops() const;
    // Where the lines of a list's item start, in pixels from the left of
    // the text.
    int ItemTextStart(wxRichTextParagraph* paragraph, const wxRichTextAttr& style);
    int TenthsMMToPixels(wxRichTextParagraph* paragraph, int tenthsMM);

    // Working state of one save.
    wxRichTextBuffer* m_pBuffer = nullptr;
    std::vector<int> m_arrListIndents; // tenths of a millimetre, outermost first
    std::vector<int> m_arrListKinds;   // 1 unordered, 0 ordered
    std::vector<int> m_arrListTops;    // pixels, relative to the enclosing list
    std::vector<bool> m_arrListRTL;    // the list runs right to left
    std::vector<bool> m_arrItemOpen;   // the list's last item is not closed yet
    std::vector<int> m_arrListItems;   // the items the list has had
    // Where the list's lines start (pixels, from the left of the text;
    // flowing, where those of its first item start), and, laid out line by
    // line, the foot of its last line (pixels, from the top of
    // the text), below which its next line stands.
    std::vector<int> m_arrListTextStarts;
    std::vector<int> m_arrListFoots;
    // Flowing: where the lines of the list's open item start (pixels, from
    // the left of the text), from which a list inside that item steps in.
    std::vector<int> m_arrItemTextStarts;
    // Where the markers of the list's first item end, as MarkerEnd, from
    // which its other items' markers step, and the bullet the list gives
    // its items (empty: the browser's own numbers).
    std::vector<double> m_arrListMarkerEnds;
    std::vector<wxString> m_arrListBullets;
    // Laid out line by line, where the lines of the list's open item are
    // placed from (pixels from the left of the text).
    std::vector<double> m_arrItemContentStarts;
    // The text holds a list: its lines take the heights the layout gives
    // them also when flowing (as in layout mode 2), since the page's own
    // line height is not the text's.
    bool m_bLineHeights = false;
    // Measures the markers the text draws, during a save of a text that
    // holds a list.
    wxDC* m_pMeasuring = nullptr;
    // The screen's dots per inch, once asked in a save (0 before).
    int m_nScreenPPI = 0;
    // The font of the buffer's font table the last marker was measured
    // in, by the attributes it was found for.
    struct SMarkerFont
    {
        wxFont m_font;
        const wxRichTextBuffer* m_pBuffer = nullptr;
        int m_nSize = 0;
        bool m_bPixels = false;
        int m_nWeight = 0;
        int m_nSlant = 0;
        int m_nLines = 0;
        int m_nEncoding = 0;
        wxString m_strFace;
    };
    SMarkerFont m_MarkerFont;
    // The font a marker of attr is drawn in (the buffer's, as the toolkit
    // finds it).
    wxFont MarkerFont(wxRichTextBuffer& buffer, const wxRichTextAttr& attr);
    bool m_bStyleSpan = false;
    // The run of a named style written in a group of its style opened a
    // span of its own declarations, which its closing tags end.
    bool m_bOverrideSpan = false;
    // The tags of the run of a named style being written, from its opening
    // tags to its closing ones.
    SNamedTags m_NamedTags;
    // The declarations the element of the group of runs of one named style
    // being written carries for all of them.
    wxString m_strGroupDeclarations;
    // The looks of the named styles met in the save.
    std::vector<std::pair<wxString, SClassLook>> m_arrClassLooks;
    bool m_bIndentTable = false;
    bool m_bListItem = false;          // the current paragraph or line is a list item
    bool m_bListLine = false;          // layout mode 1: the current line is a block in its list item
    bool m_bListContinuation = false;  // the current paragraph goes on in the item before it, in a block
    bool m_bFileLink = false;          // see MayHoldFileLink
    bool m_bCallOpening = false;       // see MayHoldCallOpening
    int m_nReferenceFaceCall = -1;     // the reference face holds a call's opening: 1, 0, -1 not looked at yet
    wxArrayString m_arrTemporaryImageLocations;
    // Reused between paragraphs and runs, so that each grows once per save.
    std::vector<SRunPart> m_arrParts;
    std::vector<wxString> m_arrPartTexts; // the parts' own texts: the first m_nPartTexts
    size_t m_nPartTexts = 0;
    wxRichTextParagraph* m_pParagraph = nullptr; // the paragraph being written
    std::optional<wxRichTextAttr> m_RunBase;     // its CurrentRunBase, once worked out
    wxRichTextAttr m_ParagraphStyle;             // its combined attributes, when worked out
    wxRichTextAttr m_FirstRunStyle;              // the reference formatting, when a run's
    wxString m_strDefaultFace;
    bool m_bDefaultFaceKnown = false;
    std::vector<SSpanTags> m_arrSpanTags;
    // The last font block's tag, by what it depends on.
    struct SFontTag
    {
        bool m_bKnown = false;
        wxString m_strFace;
        int m_nPointSize = 0;
        int m_nLineHeight = 0;
        bool m_bText = false;
        wxColour m_colText;
        bool m_bBackground = false;
        wxColour m_colBackground;
        std::string m_strTag; // as bytes
        bool m_bColon = false; // the face written holds a ":"
        bool m_bCall = false;  // the face written holds a call's opening
    };
    SFontTag m_FontTag;
    // The bytes of a save into a string, before they are made its
    // characters: kept from save to save, so that they do not grow again
    // for each text.
    CPageBuffer m_strBytesText;
};
