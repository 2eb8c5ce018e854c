#include "objects/text/RichTextHTMLExHandler.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "core/PageBuffer.h"
#include "model/BriselDoc.h"
#include "model/Style.h"
#include "objects/text/BrowserTextDC.h"
#include "objects/text/RichTextLink.h"

#include <wx/app.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/mstream.h>


#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextHTMLExHandler, wxRichTextFileHandler);

namespace
{
// Appends a literal without measuring it.
template <size_t N>
void AppendLiteral(wxString& text, const wchar_t (&literal)[N])
{
    text.append(literal, N - 1);
}

template <size_t N>
void AppendLiteral(CHtmlOutput& out, const char (&literal)[N])
{
    out.PutLiteral(literal);
}

// The UTF-8 bytes of text (ASCII for everything the writer makes).
std::string BytesOf(const wxString& text)
{
    CPageBuffer bytes(text);
    return std::move(bytes.Bytes());
}

const wchar_t* AlignmentName(wxTextAttrAlignment alignment)
{
    switch (alignment)
    {
    case wxTEXT_ALIGNMENT_CENTRE:
        return wxS("center");
    case wxTEXT_ALIGNMENT_RIGHT:
        return wxS("right");
    case wxTEXT_ALIGNMENT_JUSTIFIED:
        return wxS("justify");
    default:
        return wxS("left");
    }
}

bool HasBullet(const wxRichTextAttr& style)
{
    return style.HasBulletStyle() && style.GetBulletStyle() != wxTEXT_ATTR_BULLET_STYLE_NONE;
}

// Whether a paragraph of buffer is written as an item of a list: it has a
// bullet and an indent.
bool HoldsListItem(wxRichTextBuffer& buffer)
{
    const wxRichTextAttr& basic = buffer.GetBasicStyle();
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        const wxRichTextAttr& own = paragraph->GetAttributes();
        const wxRichTextAttr& bullet = own.HasBulletStyle() ? own : basic;
        const wxRichTextAttr& indent = own.HasLeftIndent() ? own : basic;
        if (HasBullet(bullet) && indent.HasLeftIndent() && indent.GetLeftIndent() != 0)
            return true;
    }
    return false;
}

// A list paragraph whose bullet was taken off (Backspace at the start of an
// item): the text draws it without one, as more of the item before it.
bool ContinuesItem(const wxRichTextAttr& style)
{
    return HasBullet(style) && (style.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_CONTINUATION) != 0;
}

int LeftIndent(const wxRichTextAttr& style)
{
    return style.HasLeftIndent() ? style.GetLeftIndent() : 0;
}

int TextEffects(const wxRichTextAttr& style)
{
    return style.HasTextEffects() ? style.GetTextEffects() : 0;
}

// The run's named style when it is written through it: set, and not the
// reference formatting's own.
const wxString kNoNamedStyle;

inline const wxString& NamedStyle(const wxRichTextHTMLExHandler::SRunFormat& currentStyle,
                                  const wxRichTextHTMLExHandler::SRunFormat& runStyle)
{
    const wxString& none = kNoNamedStyle;
    // Without a name of its own a run is written through none.
    if (!runStyle.m_pStyleName || runStyle.m_pStyleName->empty())
        return none;
    const wxString& name = *runStyle.m_pStyleName;
    const wxString& current = currentStyle.m_pStyleName ? *currentStyle.m_pStyleName : none;
    return name != current ? name : none;
}

// Whether a format carries a link (an address that is not empty).
bool HasLink(const wxRichTextHTMLExHandler::SRunFormat& format)
{
    const wxString* stored = format.m_pURL;
    return stored && !stored->empty() && (*stored)[0] != CRichTextLink::Separator;
}

CRichTextLink LinkOf(const wxRichTextHTMLExHandler::SRunFormat& format)
{
    return format.m_pURL ? CRichTextLink::Unpack(*format.m_pURL) : CRichTextLink();
}

// Whether the count bytes at a and b are the same, for 8 <= count <= 32:
// by words of a fixed size that overlap, without a call.
inline bool SameShortBytes(const char* a, const char* b, size_t count)
{
    const auto word = [](const char* at) {
        std::uint64_t value;
        std::memcpy(&value, at, sizeof(value));
        return value;
    };
    if (count <= 16)
        return ((word(a) ^ word(b)) | (word(a + count - 8) ^ word(b + count - 8))) == 0;
    return ((word(a) ^ word(b)) | (word(a + 8) ^ word(b + 8)) | (word(a + count - 16) ^ word(b + count - 16)) |
            (word(a + count - 8) ^ word(b + count - 8))) == 0;
}

// Whether two texts hold the same characters, compared in place. Faces and
// style names are short: compared inline, the longer ones by the library.
__attribute__((always_inline)) inline bool SameChars(const wxString& a, const wxString& b)
{
    const size_t length = a.length();
    if (length != b.length())
        return false;
    const wchar_t* const first = a.wx_str();
    const wchar_t* const second = b.wx_str();
    const size_t bytes = length * sizeof(wchar_t);
    if (bytes >= 8 && bytes <= 32)
        return SameShortBytes(reinterpret_cast<const char*>(first), reinterpret_cast<const char*>(second), bytes);
    return std::wmemcmp(first, second, length) == 0;
}

inline bool SameText(const wxString* a, const wxString* b)
{
    return a == b || (a && b && SameChars(*a, *b));
}

// Colours copied from one another share their data: told the same without
// a look at it.
inline bool SameColourValue(const wxColour& a, const wxColour& b)
{
    return a.GetRefData() == b.GetRefData() || a == b;
}

inline bool SameColourOf(const wxColour* a, const wxColour* b)
{
    return a == b || (a && b && SameColourValue(*a, *b));
}

// Whether two formats are the same. Formats of equal attributes are always
// the same; formats that differ come from attributes that differ.
inline bool SameFormat(const wxRichTextHTMLExHandler::SRunFormat& a, const wxRichTextHTMLExHandler::SRunFormat& b)
{
    return a.m_nPointSize == b.m_nPointSize && a.m_nEffects == b.m_nEffects && a.m_bBold == b.m_bBold &&
           a.m_bItalic == b.m_bItalic && a.m_bUnderlined == b.m_bUnderlined && SameText(a.m_pFace, b.m_pFace) &&
           SameText(a.m_pURL, b.m_pURL) && SameText(a.m_pStyleName, b.m_pStyleName) &&
           SameColourOf(a.m_pText, b.m_pText) && SameColourOf(a.m_pBackground, b.m_pBackground);
}

// Whether the base combined with a run is the same as with b: certainly
// when the runs' attributes are equal, else worked out in full.
bool SameCombined(const wxRichTextAttr& base, const wxRichTextAttr& a, const wxRichTextAttr& b)
{
    if (&a == &b || a == b)
        return true;
    wxRichTextAttr combinedA(base);
    wxRichTextApplyStyle(combinedA, a);
    wxRichTextAttr combinedB(base);
    wxRichTextApplyStyle(combinedB, b);
    return combinedA == combinedB;
}

bool IsHeading(const wxString& name)
{
    return name.length() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

// A font family for a style attribute, appended to css: quoted in CSS when
// it has a blank, a web-safe family with its fallbacks, and unable to end the
// attribute.
void AppendFontFamilyCSS(wxString& css, const wxString& face)
{
    if (face.find(L' ') == wxString::npos && !IsWebSafeFont(face))
        AppendSafeAttribute(css, face);
    else
        AppendSafeAttribute(css, GetFontFamilyStack(face, true));
}

// The first plain-text run of the paragraph that holds text, or null.
wxRichTextPlainText* FirstTextRun(wxRichTextParagraph* paragraph)
{
    for (wxRichTextObjectList::compatibility_iterator node = paragraph->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextPlainText* run = wxDynamicCast(node->GetData(), wxRichTextPlainText);
        if (run && !run->GetText().empty())
            return run;
    }
    return nullptr;
}

const wxRichTextLine* FirstLine(wxRichTextParagraph* paragraph)
{
    const wxRichTextLineVector& lines = paragraph->GetLines();
    return lines.empty() ? nullptr : lines[0];
}

// Where a laid-out line starts, in pixels from the left of the text; the
// paragraph's own left without one.
int LineStart(wxRichTextParagraph* paragraph, const wxRichTextLine* line)
{
    return paragraph->GetPosition().x + (line ? line->GetPosition().x : 0);
}

// The first laid-out line of the paragraph that shares a position with range.
const wxRichTextLine* FirstLineOverlapping(wxRichTextParagraph* paragraph, const wxRichTextRange& range)
{
    for (const wxRichTextLine* line : paragraph->GetLines())
    {
        const wxRichTextRange lineRange = line->GetAbsoluteRange();
        if (lineRange.GetStart() <= range.GetEnd() && lineRange.GetEnd() >= range.GetStart())
            return line;
    }
    return nullptr;
}

// The direction a character gives its paragraph: 1 right to left (Hebrew,
// Arabic and the other scripts written that way), -1 left to right (the
// letters of the other scripts), 0 none (digits, punctuation, symbols,
// emoji, marks and joiners).
int StrongDirection(wxUniChar::value_type c)
{
    if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
        (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF))
        return 1;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return -1;
    if (c < 0xC0 || c == 0xD7 || c == 0xF7 || (c >= 0x0300 && c <= 0x036F) || (c >= 0x2000 && c <= 0x2BFF) ||
        (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFF00 && c <= 0xFF20) ||
        (c >= 0x1F000 && c <= 0x1FFFF) || c >= 0xE0000)
        return 0;
    return -1;
}

// Whether a paragraph runs right to left: its first letter that has a
// direction says so; without one it runs as the page does.
bool IsRightToLeft(wxRichTextParagraph* paragraph, bool pageRightToLeft)
{
    for (wxRichTextObjectList::compatibility_iterator node = paragraph->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextPlainText* run = wxDynamicCast(node->GetData(), wxRichTextPlainText);
        if (!run)
            continue;
        for (wxUniChar c : run->GetText())
        {
            const int direction = StrongDirection(c.GetValue());
            if (direction != 0)
                return direction > 0;
        }
    }
    return pageRightToLeft;
}

// Whether EncodeURL leaves the characters [from, to) of text as they are:
// printable ASCII only, none that an address may not hold, no escape, at
// most one "#".
bool IsPlainAddress(const wchar_t* text, size_t from, size_t to)
{
    // Printable ASCII but for the characters an address may not hold.
    constexpr std::uint64_t kRefusedLow = (1ull << '"') | (1ull << '<') | (1ull << '>') | (1ull << '%');
    constexpr std::uint64_t kRefusedHigh = (1ull << ('\\' - 64)) | (1ull << ('^' - 64)) | (1ull << ('`' - 64)) |
                                           (1ull << ('{' - 64)) | (1ull << ('|' - 64)) | (1ull << ('}' - 64)) |
                                           (1ull << ('[' - 64)) | (1ull << (']' - 64));
    bool fragment = false;
    for (size_t i = from; i < to; ++i)
    {
        const auto c = static_cast<std::uint32_t>(text[i]);
        if (c <= 0x20 || c >= 0x7F)
            return false;
        if ((((c < 64) ? kRefusedLow : kRefusedHigh) >> (c & 63)) & 1)
            return false;
        if (c == '#')
        {
            if (fragment)
                return false;
            fragment = true;
        }
    }
    return true;
}

// Appends the address [from, to) of stored to tag as EncodeURL and
// AppendSafeAttribute write it; a plain address is copied, its "&" as
// "&amp;".
void AppendLinkAddress(wxString& tag, const wxString& stored, size_t from, size_t to)
{
    const wchar_t* text = stored.wx_str();
    if (!IsPlainAddress(text, from, to))
    {
        AppendSafeAttribute(tag, EncodeURL(stored.substr(from, to - from)));
        return;
    }
    size_t start = from;
    for (size_t i = from; i < to; ++i)
    {
        if (text[i] != '&')
            continue;
        tag.append(stored, start, i - start);
        AppendLiteral(tag, wxS("&amp;"));
        start = i + 1;
    }
    tag.append(stored, start, to - start);
}

// Whether AppendSafeAttribute leaves the characters [from, to) of text as
// they are.
bool IsPlainField(const wchar_t* text, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i)
    {
        const wchar_t c = text[i];
        if (c == '"' || c == '&' || c == '<' || c == '>' || static_cast<std::uint32_t>(c) > 127)
            return false;
    }
    return true;
}

// Appends the field [from, to) of stored to tag as AppendSafeAttribute
// writes it.
void AppendSafeField(wxString& tag, const wxString& stored, size_t from, size_t to)
{
    const wchar_t* text = stored.wx_str();
    for (size_t i = from; i < to; ++i)
    {
        const wchar_t c = text[i];
        if (c == '"' || c == '&' || c == '<' || c == '>' || static_cast<std::uint32_t>(c) > 127)
        {
            AppendSafeAttribute(tag, stored.substr(from, to - from));
            return;
        }
    }
    tag.append(stored, from, to - from);
}

// The start tag of a link, appended to tag. Link values come from projects,
// templates and imported pages: they are escaped so that none can leave its
// attribute.
void AppendLinkStartTag(wxString& tag, const CRichTextLink& link)
{
    AppendLiteral(tag, wxS("<a href=\""));
    AppendSafeAttribute(tag, EncodeURL(link.m_strURL));
    if (!link.m_strTarget.empty())
    {
        AppendLiteral(tag, wxS("\" target=\""));
        AppendSafeAttribute(tag, link.m_strTarget);
    }
    if (!link.m_strClass.empty())
    {
        AppendLiteral(tag, wxS("\" class=\""));
        AppendSafeAttribute(tag, link.m_strClass);
    }
    AppendLiteral(tag, wxS("\">"));
}

// Where the fields of a stored link lie in it: the address first, the
// target second, the class fourth; a field the link lacks is empty.
void FindStoredLinkFields(const wxString& stored, size_t (&starts)[4], size_t (&ends)[4])
{
    size_t fields = 0;
    size_t start = 0;
    const size_t length = stored.length();
    const wchar_t* const text = stored.wx_str();
    while (fields < 4)
    {
        const wchar_t* const found = std::wmemchr(text + start, CRichTextLink::Separator, length - start);
        const size_t end = found ? static_cast<size_t>(found - text) : length;
        starts[fields] = start;
        ends[fields] = end;
        ++fields;
        if (!found)
            break;
        start = end + 1;
    }
    if (fields < 2)
        starts[1] = ends[1] = 0;
    if (fields < 4)
        starts[3] = ends[3] = 0;
}

// The same from the stored link (as CRichTextLink keeps it on a run),
// read in place: the address is the first field, the target the second,
// the class the fourth.
void AppendLinkStartTag(wxString& tag, const wxString& stored)
{
    size_t starts[4] = {0, 0, 0, 0};
    size_t ends[4] = {0, 0, 0, 0};
    FindStoredLinkFields(stored, starts, ends);
    // A plain address with a plain target and class, as most are: the tag
    // is made in place and appended at once.
    const wchar_t* const text = stored.wx_str();
    constexpr size_t kMostChars = 80;
    if (ends[0] - starts[0] + ends[1] - starts[1] + ends[3] - starts[3] <= kMostChars &&
        IsPlainAddress(text, starts[0], ends[0]) && IsPlainField(text, starts[1], ends[1]) &&
        IsPlainField(text, starts[3], ends[3]))
    {
        // Each character of the address is at most five ("&amp;").
        wchar_t buffer[kMostChars * 5 + 32];
        size_t used = 0;
        const auto add = [&buffer, &used](const wchar_t* chars, size_t count) {
            std::wmemcpy(buffer + used, chars, count);
            used += count;
        };
        add(L"<a href=\"", 9);
        for (size_t i = starts[0]; i < ends[0]; ++i)
        {
            if (text[i] == '&')
                add(L"&amp;", 5);
            else
                buffer[used++] = text[i];
        }
        if (ends[1] > starts[1])
        {
            add(L"\" target=\"", 10);
            add(text + starts[1], ends[1] - starts[1]);
        }
        if (ends[3] > starts[3])
        {
            add(L"\" class=\"", 9);
            add(text + starts[3], ends[3] - starts[3]);
        }
        add(L"\">", 2);
        tag.append(buffer, used);
        return;
    }
    AppendLiteral(tag, wxS("<a href=\""));
    AppendLinkAddress(tag, stored, starts[0], ends[0]);
    if (ends[1] > starts[1])
    {
        AppendLiteral(tag, wxS("\" target=\""));
        AppendSafeField(tag, stored, starts[1], ends[1]);
    }
    if (ends[3] > starts[3])
    {
        AppendLiteral(tag, wxS("\" class=\""));
        AppendSafeField(tag, stored, starts[3], ends[3]);
    }
    AppendLiteral(tag, wxS("\">"));
}

// What the plain address of a link tag makes of each ASCII character.
struct SAddressCharacters
{
    enum : std::uint8_t
    {
        Refused = 0, // an address that holds it is not plain
        Plain = 1,   // copied
        Marked = 2   // "&", "#" or ":", copied with a look at what it means
    };
    SAddressCharacters()
    {
        for (int c = 0x21; c < 0x7F; ++c)
            m_Kinds[c] = Plain;
        for (const char c : {'"', '<', '>', '%', '\\', '^', '`', '{', '|', '}', '[', ']'})
            m_Kinds[static_cast<unsigned char>(c)] = Refused;
        for (const char c : {'&', '#', ':'})
            m_Kinds[static_cast<unsigned char>(c)] = Marked;
    }
    std::uint8_t m_Kinds[128] = {};
};


// Whether the ":" at of the length characters at text starts the "://" of
// a file or smart link ("file://", "smartlink://").
bool HoldsFileLinkSchemeAt(const wchar_t* text, size_t at, size_t length)
{
    if (at + 2 >= length || text[at + 1] != '/' || text[at + 2] != '/')
        return false;
    // Told by the scheme's last letter first: most links are "http(s)://".
    const auto endsWith = [text, at](const wchar_t* scheme, size_t size) {
        if (at < size)
            return false;
        const wchar_t* const start = text + at - size;
        for (size_t i = 0; i < size; ++i)
            if (start[i] != scheme[i])
                return false;
        return true;
    };
    const wchar_t last = at > 0 ? text[at - 1] : 0;
    return (last == 'e' && endsWith(L"file", 4)) || (last == 'k' && endsWith(L"smartlink", 9));
}

// Whether a text of the user's holds a ":", without which what the writer
// makes of it holds no file or smart link: the writer's own text has no
// ":" that could follow one of those schemes' names.
bool HoldsColonOfUser(const wxString& text)
{
    return std::wmemchr(text.wx_str(), ':', text.length()) != nullptr;
}

// The same as bytes, answering whether the tag may hold a file or smart
// link (a text of the link holds a ":"). A plain address with a plain
// target and class, as most are, is ASCII: it is checked as it is narrowed
// into place.
bool AppendLinkStartTagByFields(CHtmlOutput& out, const wxString& stored)
{
    size_t starts[4] = {0, 0, 0, 0};
    size_t ends[4] = {0, 0, 0, 0};
    FindStoredLinkFields(stored, starts, ends);
    const wchar_t* const text = stored.wx_str();
    constexpr size_t kMostChars = 80;
    const auto slowWay = [&out, &stored] {
        wxString tag;
        AppendLinkStartTag(tag, stored);
        out << tag;
        return true;
    };
    if (ends[0] - starts[0] + ends[1] - starts[1] + ends[3] - starts[3] > kMostChars)
        return slowWay();
    // Each character of the address is at most five ("&amp;").
    const size_t before = out.Written();
    char* const first = out.Room(kMostChars * 5 + 32);
    char* to = first;
    const auto add = [&to](const char* chars, size_t count) {
        std::memcpy(to, chars, count);
        to += count;
    };
    add("<a href=\"", 9);
    // Printable ASCII but for the characters an address may not hold, and
    // at most one "#".
    static const SAddressCharacters kinds;
    bool fragment = false;
    bool fileLink = false;
    for (size_t i = starts[0]; i < ends[0]; ++i)
    {
        // Four plain characters at a time: the kinds of plain characters
        // have a bit that no other kind has.
        while (i + 4 <= ends[0])
        {
            const auto c0 = static_cast<std::uint32_t>(text[i]);
            const auto c1 = static_cast<std::uint32_t>(text[i + 1]);
            const auto c2 = static_cast<std::uint32_t>(text[i + 2]);
            const auto c3 = static_cast<std::uint32_t>(text[i + 3]);
            if ((c0 | c1 | c2 | c3) >= 128 ||
                (kinds.m_Kinds[c0] & kinds.m_Kinds[c1] & kinds.m_Kinds[c2] & kinds.m_Kinds[c3]) !=
                    SAddressCharacters::Plain)
                break;
            to[0] = static_cast<char>(c0);
            to[1] = static_cast<char>(c1);
            to[2] = static_cast<char>(c2);
            to[3] = static_cast<char>(c3);
            to += 4;
            i += 4;
        }
        if (i == ends[0])
            break;
        const auto c = static_cast<std::uint32_t>(text[i]);
        const std::uint8_t kind = c < 128 ? kinds.m_Kinds[c] : std::uint8_t{SAddressCharacters::Refused};
        if (kind == SAddressCharacters::Plain)
        {
            *to++ = static_cast<char>(c);
            continue;
        }
        if (kind == SAddressCharacters::Refused || (c == '#' && fragment))
        {
            out.Truncate(before);
            return slowWay();
        }
        fragment = fragment || c == '#';
        // The address is copied as it is: it holds a file or smart link
        // when the copy does.
        if (c == ':' && !fileLink)
            fileLink = HoldsFileLinkSchemeAt(text + starts[0], i - starts[0], ends[0] - starts[0]);
        if (c == '&')
            add("&amp;", 5);
        else
            *to++ = static_cast<char>(c);
    }
    const auto field = [&](const char* name, size_t nameLength, size_t from, size_t end) {
        if (end <= from)
            return true;
        add(name, nameLength);
        for (size_t i = from; i < end; ++i)
        {
            const auto c = static_cast<std::uint32_t>(text[i]);
            if (c == '"' || c == '&' || c == '<' || c == '>' || c > 127)
                return false;
            fileLink = fileLink || c == ':';
            *to++ = static_cast<char>(c);
        }
        return true;
    };
    if (!field("\" target=\"", 10, starts[1], ends[1]) || !field("\" class=\"", 9, starts[3], ends[3]))
    {
        out.Truncate(before);
        return slowWay();
    }
    add("\">", 2);
    out.Commit(to);
    return fileLink;
}

// The same in one look along a stored link of at most 80 characters, as
// most are, whose address, target and class are plain: each character is
// copied as it is looked at (an address's "&" as "&amp;"), up to the
// separator that ends its field; the third field (the title) is passed.
// Any other link is written by AppendLinkStartTagByFields.
// Copies the plain characters of a field of a stored link from text[i]
// up to the separator that ends it (or the end, length) to to; i ends at
// the separator. False at a character AppendSafeAttribute changes.
inline bool CopyPlainLinkField(const wchar_t* text, size_t length, size_t& i, char*& to, bool& colon)
{
    char* at = to;
    for (; i < length; ++i)
    {
        const auto c = static_cast<std::uint32_t>(text[i]);
        if (c == static_cast<std::uint32_t>(CRichTextLink::Separator))
            break;
        if (c == '"' || c == '&' || c == '<' || c == '>' || c > 127)
            return false;
        colon = colon || c == ':';
        *at++ = static_cast<char>(c);
    }
    to = at;
    return true;
}

__attribute__((noinline)) bool AppendLinkStartTag(CHtmlOutput& out, const wxString& stored)
{
    const wchar_t* const text = stored.wx_str();
    const size_t length = stored.length();
    constexpr size_t kMostChars = 80;
    if (length > kMostChars)
        return AppendLinkStartTagByFields(out, stored);
    static const SAddressCharacters kinds;
    // Each character of the address is at most five ("&amp;").
    char* const first = out.Room(kMostChars * 5 + 32);
    char* to = first;
    std::memcpy(to, "<a href=\"", 9);
    to += 9;
    bool fragment = false;
    bool fileLink = false;
    size_t i = 0;
    for (; i < length; ++i)
    {
        const auto c = static_cast<std::uint32_t>(text[i]);
        const std::uint8_t kind = c < 128 ? kinds.m_Kinds[c] : std::uint8_t{SAddressCharacters::Refused};
        if (kind == SAddressCharacters::Plain)
        {
            *to++ = static_cast<char>(c);
            continue;
        }
        if (c == static_cast<std::uint32_t>(CRichTextLink::Separator))
            break;
        if (kind == SAddressCharacters::Refused || (c == '#' && fragment))
            return AppendLinkStartTagByFields(out, stored);
        fragment = fragment || c == '#';
        // A "://" after the colon lies in the address: its "/" are no
        // separators.
        if (c == ':' && !fileLink)
            fileLink = HoldsFileLinkSchemeAt(text, i, length);
        if (c == '&')
        {
            std::memcpy(to, "&amp;", 5);
            to += 5;
        }
        else
        {
            *to++ = static_cast<char>(c);
        }
    }
    // The target after the separator at i, then the class after the title,
    // each written when not empty.
    if (i < length)
    {
        ++i;
        if (i < length && text[i] != CRichTextLink::Separator)
        {
            std::memcpy(to, "\" target=\"", 10);
            to += 10;
            if (!CopyPlainLinkField(text, length, i, to, fileLink))
                return AppendLinkStartTagByFields(out, stored);
        }
        if (i < length)
        {
            // The title is not written.
            const wchar_t* const next = std::wmemchr(text + i + 1, CRichTextLink::Separator, length - i - 1);
            i = next ? static_cast<size_t>(next - text) + 1 : length;
            if (i < length && text[i] != CRichTextLink::Separator)
            {
                std::memcpy(to, "\" class=\"", 9);
                to += 9;
                if (!CopyPlainLinkField(text, length, i, to, fileLink))
                    return AppendLinkStartTagByFields(out, stored);
            }
        }
    }
    std::memcpy(to, "\">", 2);
    out.Commit(to + 2);
    return fileLink;
}

// The link of a part, read once: parts of one link usually share the
// stored text, which then need not be taken apart again.
bool SameLink(const wxRichTextHTMLExHandler::SRunFormat& a, const wxRichTextHTMLExHandler::SRunFormat& b,
              const CRichTextLink& linkOfA)
{
    if (a.m_pURL && b.m_pURL && *a.m_pURL == *b.m_pURL)
        return true;
    return LinkOf(b) == linkOfA;
}

// object as a plain-text run when it is one: the runs of a text are
// mostly of exactly that class, told without the walk up its bases.
wxRichTextPlainText* PlainTextRun(wxRichTextObject* object)
{
    if (object->GetClassInfo() == wxCLASSINFO(wxRichTextPlainText))
        return static_cast<wxRichTextPlainText*>(object);
    return wxDynamicCast(object, wxRichTextPlainText);
}

// An image child counts as content of its paragraph, though it is not written.
bool IsImageContent(wxRichTextObject* child)
{
    wxRichTextImage* image = wxDynamicCast(child, wxRichTextImage);
    return image && (!image->IsEmpty() || image->GetImageBlock().IsOk());
}
} // namespace

// Looked for by its apostrophes, which few texts hold, with the library's
// search for one character, then the character before each found.
bool HoldsCallOpening(const wxString& text)
{
    const wchar_t* const chars = text.wx_str();
    const size_t length = text.length();
    for (const wchar_t* apostrophe = std::wmemchr(chars, '\'', length); apostrophe;
         apostrophe = std::wmemchr(apostrophe + 1, '\'', length - static_cast<size_t>(apostrophe + 1 - chars)))
    {
        if (apostrophe > chars && apostrophe[-1] == '(')
            return true;
    }
    return false;
}

wxRichTextHTMLExHandler::wxRichTextHTMLExHandler(const wxString& name, const wxString& ext, int type)
    : wxRichTextFileHandler(name, ext, type)
{
}

bool wxRichTextHTMLExHandler::CanHandle(const wxString& fileName) const
{
    const wxString ext = wxFileName(fileName).GetExt().Lower();
    return ext == wxS("html") || ext == wxS("htm");
}

bool wxRichTextHTMLExHandler::DoLoadFile(wxRichTextBuffer* /*buffer*/, wxInputStream& /*stream*/)
{
    return false;
}

bool wxRichTextHTMLExHandler::DeleteTemporaryImages()
{
    for (const wxString& location : m_arrTemporaryImageLocations)
    {
        if (GetFlags() & wxRICHTEXT_HANDLER_SAVE_IMAGES_TO_MEMORY)
            wxMemoryFSHandler::RemoveFile(location);
        else if ((GetFlags() & wxRICHTEXT_HANDLER_SAVE_IMAGES_TO_FILES) && wxFileExists(location))
            wxRemoveFile(location);
    }
    m_arrTemporaryImageLocations.clear();
    return true;
}

namespace
{
// The lists open at a paragraph, as Write keeps them, walked paragraph by
// paragraph: a run of list paragraphs is one list, a deeper indent opens a
// list inside the item before it, and each list counts its items.
class CListWalk
{
public:
    // What a paragraph is in the lists.
    static constexpr int Outside = 0; // no list paragraph: the lists end
    static constexpr int GoesOn = -1; // more of the item before it
    // Takes the next paragraph, of its combined style: Outside, GoesOn, or
    // its place in its list (1, 2, ...).
    int Next(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, bool pageRightToLeft)
    {
        const int indent = LeftIndent(style);
        if (indent == 0 || !HasBullet(style))
        {
            m_lists.clear();
            return Outside;
        }
        const bool rtl = IsRightToLeft(paragraph, pageRightToLeft);
        CloseFor(m_lists, indent, rtl);
        if (ContinuesItem(style) && HasItemAt(m_lists, indent))
            return GoesOn;
        if (m_lists.empty() || m_lists.back().indent < indent)
            m_lists.push_back({indent, rtl, 0});
        return ++m_lists.back().items;
    }

    // Whether a list paragraph of that style, coming next, would find an
    // item before it to go on with.
    bool WouldGoOn(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, bool pageRightToLeft) const
    {
        const int indent = LeftIndent(style);
        if (indent == 0 || !HasBullet(style))
            return false;
        std::vector<SOpenList> lists = m_lists;
        CloseFor(lists, indent, IsRightToLeft(paragraph, pageRightToLeft));
        return HasItemAt(lists, indent);
    }

private:
    struct SOpenList
    {
        int indent;
        bool rtl;
        int items;
    };

    // The lists a paragraph of that indent and direction closes.
    static void CloseFor(std::vector<SOpenList>& lists, int indent, bool rtl)
    {
        while (!lists.empty() && lists.back().indent > indent)
            lists.pop_back();
        if (!lists.empty() && lists.back().indent == indent && lists.back().rtl != rtl)
            lists.pop_back();
    }

    static bool HasItemAt(const std::vector<SOpenList>& lists, int indent)
    {
        return !lists.empty() && lists.back().indent == indent && lists.back().items > 0;
    }

    std::vector<SOpenList> m_lists;
};
} // namespace

bool wxRichTextHTMLExHandler::NumberListsAsWritten(wxRichTextParagraphLayoutBox& box, bool pageRightToLeft,
                                                   wxRichTextRange* changed)
{
    CListWalk walk;
    bool any = false;
    auto note = [&](wxRichTextParagraph* paragraph) {
        if (changed)
        {
            const wxRichTextRange range = paragraph->GetRange();
            *changed = any ? wxRichTextRange(std::min(changed->GetStart(), range.GetStart()),
                                             std::max(changed->GetEnd(), range.GetEnd()))
                           : range;
        }
        any = true;
    };
    for (wxRichTextObjectList::compatibility_iterator node = box.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        const wxRichTextAttr style = paragraph->GetCombinedAttributes();
        const int number = walk.Next(paragraph, style, pageRightToLeft);
        if (number == CListWalk::Outside || number == CListWalk::GoesOn)
            continue;
        wxRichTextAttr& own = paragraph->GetAttributes();
        // A paragraph whose number was taken off with no item before it to
        // go on with is written as an item of its own: it is drawn with its
        // number, as the page shows it.
        if (ContinuesItem(style))
        {
            own.SetBulletStyle(style.GetBulletStyle() & ~wxTEXT_ATTR_BULLET_STYLE_CONTINUATION);
            note(paragraph);
        }
        // Bullets show no number: their paragraphs are left as they are.
        const int numbering = wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER |
                              wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER |
                              wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER;
        if ((style.GetBulletStyle() & numbering) == 0)
            continue;
        if (own.HasBulletNumber() && own.GetBulletNumber() == number)
            continue;
        own.SetBulletNumber(number);
        note(paragraph);
    }
    return any;
}

bool wxRichTextHTMLExHandler::GoesOnWithAnItem(wxRichTextParagraphLayoutBox& box, wxRichTextParagraph* paragraph,
                                               bool pageRightToLeft)
{
    CListWalk walk;
    for (wxRichTextObjectList::compatibility_iterator node = box.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextParagraph* before = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!before)
            continue;
        if (before == paragraph)
            return walk.WouldGoOn(paragraph, paragraph->GetCombinedAttributes(), pageRightToLeft);
        walk.Next(before, before->GetCombinedAttributes(), pageRightToLeft);
    }
    return false;
}

CHtmlOutput& CHtmlOutput::operator<<(const wxString& piece)
{
    // A short ASCII piece is narrowed into place; any other the page's own
    // conversion writes.
    const size_t length = piece.length();
    if (length <= 64)
    {
        const wchar_t* const chars = piece.wx_str();
        char* const first = Room(length);
        size_t i = 0;
        for (; i < length && static_cast<std::uint32_t>(chars[i]) < 0x80; ++i)
            first[i] = static_cast<char>(chars[i]);
        if (i == length)
        {
            Commit(first + length);
            return *this;
        }
    }
    Flush();
    m_pOut->Append(piece);
    return *this;
}

void CHtmlOutput::PutLong(const char* bytes, size_t count)
{
    Flush();
    if (count > kRoom)
    {
        m_pOut->Append(std::string_view(bytes, count));
        return;
    }
    std::memcpy(m_Block, bytes, count);
    m_nUsed = count;
}

void CHtmlOutput::Truncate(size_t written)
{
    const size_t flushed = m_pOut->size();
    if (written >= flushed)
    {
        m_nUsed = written - flushed;
        return;
    }
    m_nUsed = 0;
    m_pOut->Bytes().resize(written);
}

bool wxRichTextHTMLExHandler::DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream)
{
    if (!buffer)
        return true;
    // Everything the writer writes is ASCII: the texts and values of the
    // project are escaped for the place they land in, with references for
    // the characters beyond ASCII (also for a lone surrogate half read from
    // a damaged project), and its lines end in a line feed alone. So the
    // bytes are those the toolkit's text stream would write of the text.
    CPageBuffer bytes;
    {
        CHtmlOutput str(bytes);
        Write(buffer, str);
    }
    stream.Write(bytes.Bytes().data(), bytes.size());
    return true;
}

wxString wxRichTextHTMLExHandler::SaveToString(wxRichTextBuffer* buffer)
{
    if (!buffer)
        return wxString();
    m_strBytesText.clear();
    {
        CHtmlOutput str(m_strBytesText);
        Write(buffer, str);
    }
    const wxString html = m_strBytesText.ToString();
    // A very long text does not keep its room in the writer.
    if (m_strBytesText.Bytes().capacity() > 65536)
        std::string().swap(m_strBytesText.Bytes());
    return html;
}

void wxRichTextHTMLExHandler::SaveToBuffer(wxRichTextBuffer* buffer, CPageBuffer& out)
{
    if (!buffer)
        return;
    CHtmlOutput str(out);
    Write(buffer, str);
}

void wxRichTextHTMLExHandler::Write(wxRichTextBuffer* buffer, CHtmlOutput& str)
{
    m_pBuffer = buffer;
    m_bFileLink = false;
    m_bCallOpening = false;
    m_nReferenceFaceCall = -1;
    m_arrTemporaryImageLocations.clear();
    m_bDefaultFaceKnown = false;
    // The named styles may have changed since the last save.
    m_arrClassLooks.clear();
    m_bOverrideSpan = false;

    // The basic style, read in place, unless the first run's formatting is
    // the reference.
    // (The attributes worked out here are kept in the writer's own, so that
    // a save that needs none costs nothing for them.)
    const wxRichTextAttr* firstRunStyle = nullptr;
    if (m_bDefragment)
    {
        for (wxRichTextObjectList::compatibility_iterator node = buffer->GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
            wxRichTextPlainText* run = paragraph ? FirstTextRun(paragraph) : nullptr;
            if (run)
            {
                m_FirstRunStyle = paragraph->GetCombinedAttributes(run->GetAttributes());
                firstRunStyle = &m_FirstRunStyle;
                break;
            }
        }
    }
    const wxRichTextAttr& outerStyle = firstRunStyle ? *firstRunStyle : buffer->GetBasicStyle();
    const SRunFormat currentStyle = FormatOf(outerStyle); // outerStyle is not changed below
    const wxRichTextAttr& basic = buffer->GetBasicStyle();
    // Mostly the reference is the basic style itself, read once.
    SRunFormat basicFormat = &outerStyle == &basic ? currentStyle : FormatOf(basic);
    basicFormat.m_pBackground = nullptr;

    // A text with a list, flowing, is given the heights of its lines as its
    // layout has them: the page's own line height (a factor of the font
    // size) is not the text's, and its lines, their numbers and bullets
    // would stand lower and lower than the text draws them. Its markers are
    // measured as the text draws them.
    m_bLineHeights = m_nMode == 2;
    m_nScreenPPI = 0;
    std::optional<CBrowserTextDC> measuring;
    if (HoldsListItem(*buffer))
    {
        m_bLineHeights = m_nMode != 1;
        measuring.emplace();
        m_pMeasuring = &*measuring;
    }

    // The outer line height is that of a laid-out line: the first line of the
    // last paragraph that has lines.
    const wxRichTextLine* outerLine = nullptr;
    if (m_bLineHeights)
    {
        for (wxRichTextObjectList::compatibility_iterator node = buffer->GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
            if (paragraph && FirstLine(paragraph))
                outerLine = FirstLine(paragraph);
        }
    }
    const bool outerBlock = outerStyle.HasFont();
    if (outerBlock)
        OutputFont(outerLine, currentStyle, str);
    str << "\n";

    m_bStyleSpan = false;
    m_bIndentTable = false;
    m_bListItem = false;
    m_bListContinuation = false;
    m_arrListIndents.clear();
    m_arrListKinds.clear();
    m_arrListTops.clear();
    m_arrListRTL.clear();
    m_arrItemOpen.clear();
    m_arrListItems.clear();
    m_arrListTextStarts.clear();
    m_arrListFoots.clear();
    m_arrItemTextStarts.clear();
    m_arrListMarkerEnds.clear();
    m_arrListBullets.clear();
    m_arrItemContentStarts.clear();
    m_bListLine = false;

    for (wxRichTextObjectList::compatibility_iterator node = buffer->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextObject* const child = node->GetData();
        wxRichTextParagraph* paragraph = child->GetClassInfo() == wxCLASSINFO(wxRichTextParagraph)
                                             ? static_cast<wxRichTextParagraph*>(child)
                                             : wxDynamicCast(child, wxRichTextParagraph);
        if (!paragraph)
        {
            if (m_nMode != 1 && m_pPartObserver)
                m_pPartObserver->OnBufferChild(child);
            continue;
        }
        if (m_nMode != 1)
        {
            if (m_pPartObserver && !m_pPartObserver->OnParagraph(paragraph))
                break;
            m_pParagraph = paragraph;
            m_RunBase.reset();
            // The paragraph's combined attributes are the basic style's with
            // its own applied over them: an unindented paragraph needs only
            // its alignment and the format of its runs' base, read in place.
            const wxRichTextAttr& own = paragraph->GetAttributes();
            // (Combined with the basic style of the box it stands in: the
            // buffer's, for the paragraphs of a text.)
            const bool inBox = paragraph->GetParent() == buffer;
            const int indent = own.HasLeftIndent() ? own.GetLeftIndent() : LeftIndent(basic);
            const wxRichTextAttr* paragraphStyle = nullptr;
            if (!inBox || indent != 0 || m_bDefragment)
            {
                m_ParagraphStyle = paragraph->GetCombinedAttributes();
                paragraphStyle = &m_ParagraphStyle;
                if (m_bDefragment)
                {
                    // A font block the paragraph opens uses its first run's font.
                    if (wxRichTextPlainText* run = FirstTextRun(paragraph))
                        m_ParagraphStyle = paragraph->GetCombinedAttributes(run->GetAttributes());
                }
                BeginParagraphFormatting(paragraph, *paragraphStyle, str);
            }
            else
            {
                if (!m_arrListIndents.empty())
                    CloseLists(-1, str);
                BeginParagraphBlock(own.HasAlignment() ? own.GetAlignment() : basic.GetAlignment(), str);
            }
            // The runs' base is the basic style without its background, then
            // the paragraph's own attributes.
            const SRunFormat baseFormat =
                inBox ? CombinedFormat(basicFormat, own) : FormatOf(CurrentRunBase());
            bool content = false;
            std::vector<SRunPart>& parts = m_arrParts;
            parts.clear();
            m_nPartTexts = 0;
            if (parts.capacity() < paragraph->GetChildCount())
                parts.reserve(paragraph->GetChildCount());
            for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
                 child = child->GetNext())
            {
                wxRichTextObject* const object = child->GetData();
                wxRichTextPlainText* run = PlainTextRun(object);
                if (m_pPartObserver)
                    m_pPartObserver->OnParagraphPart(object, run);
                if (run && !run->GetText().empty())
                {
                    const wxRichTextLine* line =
                        m_bLineHeights ? FirstLineOverlapping(paragraph, run->GetRange()) : nullptr;
                    AddRunPart(parts, baseFormat, nullptr, run, run->GetText(), true, line);
                    content = true;
                }
                else if (IsImageContent(object))
                {
                    content = true;
                }
            }
            WriteRunParts(parts, currentStyle, str);
            if (!content)
                str << "<br>";
            // Without indent the block's end does not depend on the style.
            EndParagraphFormatting(paragraphStyle ? *paragraphStyle : own, str);
            continue;
        }

        const wxRichTextAttr paragraphStyle = paragraph->GetCombinedAttributes();
        std::optional<wxRichTextAttr> ownBase;
        const wxRichTextAttr& runBase = RunBase(paragraph, paragraphStyle, false, ownBase);
        const SRunFormat baseFormat = FormatOf(runBase);
        for (const wxRichTextLine* line : paragraph->GetLines())
        {
            const wxRichTextRange lineRange = line->GetAbsoluteRange();
            BeginLineFormatting(paragraph, line, paragraphStyle, str);
            bool content = false;
            std::vector<SRunPart>& parts = m_arrParts;
            parts.clear();
            m_nPartTexts = 0;
            if (parts.capacity() < paragraph->GetChildCount())
                parts.reserve(paragraph->GetChildCount());
            for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
                 child = child->GetNext())
            {
                wxRichTextObject* object = child->GetData();
                const wxRichTextRange range = object->GetRange();
                if (range.GetLength() < 1 || range.GetStart() > lineRange.GetEnd() ||
                    range.GetEnd() < lineRange.GetStart())
                    continue;
                const long start = wxMax(range.GetStart(), lineRange.GetStart());
                const long end = wxMin(range.GetEnd(), lineRange.GetEnd());
                wxRichTextPlainText* run = wxDynamicCast(object, wxRichTextPlainText);
                if (run && !run->GetText().empty())
                {
                    if (start == range.GetStart() && end == range.GetEnd())
                    {
                        AddRunPart(parts, baseFormat, &runBase, run, run->GetText(), true, line);
                    }
                    else
                    {
                        const wxString part = run->GetText().Mid(static_cast<size_t>(start - range.GetStart()),
                                                                 static_cast<size_t>(end - start + 1));
                        AddRunPart(parts, baseFormat, &runBase, run, part, false, line);
                    }
                    content = true;
                }
                else if (IsImageContent(object))
                {
                    content = true;
                }
            }
            WriteRunParts(parts, currentStyle, str);
            if (!content)
                str << "<br>";
            EndLineFormatting(paragraphStyle, str);
        }
    }

    CloseLists(-1, str);
    if (outerBlock)
        str << "</div>\n";
    m_pMeasuring = nullptr;
    m_MarkerFont = SMarkerFont();
    m_pBuffer = nullptr;
    m_pParagraph = nullptr;
    m_RunBase.reset();
    m_arrParts.clear();
    m_nPartTexts = 0;
    // A very long text does not keep its room in the writer.
    for (wxString& text : m_arrPartTexts)
    {
        if (text.capacity() > 4096)
            wxString().swap(text);
    }
}

wxRichTextHTMLExHandler::SRunFormat wxRichTextHTMLExHandler::FormatOf(const wxRichTextAttr& style)
{
    SRunFormat format;
    if (style.HasFontFaceName())
        format.m_pFace = &style.GetFontFaceName();
    if (style.HasURL())
        format.m_pURL = &style.GetURL();
    if (style.HasCharacterStyleName())
        format.m_pStyleName = &style.GetCharacterStyleName();
    if (style.HasTextColour())
        format.m_pText = &style.GetTextColour();
    if (style.HasBackgroundColour())
        format.m_pBackground = &style.GetBackgroundColour();
    if (style.HasFontPointSize())
        format.m_nPointSize = style.GetFontSize();
    format.m_nEffects = TextEffects(style);
    format.m_nEffectBits = style.GetTextEffects();
    format.m_nEffectFlags = style.GetTextEffectFlags();
    format.m_bBold = style.HasFontWeight() && style.GetFontWeight() == wxFONTWEIGHT_BOLD;
    format.m_bItalic = style.HasFontItalic() && style.GetFontStyle() == wxFONTSTYLE_ITALIC;
    format.m_bUnderlined = style.HasFontUnderlined() && style.GetFontUnderlined();
    return format;
}

namespace
{
// CombinedFormat, written inline where the runs of a paragraph are taken.
inline wxRichTextHTMLExHandler::SRunFormat CombineRun(const wxRichTextHTMLExHandler::SRunFormat& baseFormat,
                                                     const wxRichTextAttr& run)
{
    // Field by field as wxTextAttr::Apply sets them: what the run has
    // replaces the base's, a pixel size takes the place of a point size,
    // colours only when valid, effects merged bit by bit.
    wxRichTextHTMLExHandler::SRunFormat format = baseFormat;
    if (run.HasFontWeight())
        format.m_bBold = run.GetFontWeight() == wxFONTWEIGHT_BOLD;
    if (run.HasFontPointSize())
        format.m_nPointSize = run.GetFontSize();
    else if (run.HasFontPixelSize())
        format.m_nPointSize = 10;
    if (run.HasFontItalic())
        format.m_bItalic = run.GetFontStyle() == wxFONTSTYLE_ITALIC;
    if (run.HasFontUnderlined())
        format.m_bUnderlined = run.GetFontUnderlined();
    if (run.HasFontFaceName())
        format.m_pFace = &run.GetFontFaceName();
    if (run.HasTextColour())
        format.m_pText = &run.GetTextColour();
    if (run.HasBackgroundColour())
        format.m_pBackground = &run.GetBackgroundColour();
    if (run.HasCharacterStyleName())
        format.m_pStyleName = &run.GetCharacterStyleName();
    if (run.HasURL())
        format.m_pURL = &run.GetURL();
    if (run.HasTextEffects())
    {
        int bits = baseFormat.m_nEffectBits;
        int flags = baseFormat.m_nEffectFlags;
        const int runBits = run.GetTextEffects();
        const int runFlags = run.GetTextEffectFlags();
        // Effects that exclude each other: the run's one replaces the base's.
        for (const int mask : {wxTEXT_ATTR_EFFECT_SUPERSCRIPT | wxTEXT_ATTR_EFFECT_SUBSCRIPT,
                               wxTEXT_ATTR_EFFECT_CAPITALS | wxTEXT_ATTR_EFFECT_SMALL_CAPITALS,
                               wxTEXT_ATTR_EFFECT_STRIKETHROUGH | wxTEXT_ATTR_EFFECT_DOUBLE_STRIKETHROUGH})
        {
            if ((runFlags & mask) && (flags & mask))
            {
                bits &= ~mask;
                flags &= ~mask;
            }
        }
        format.m_nEffects = (runBits & runFlags) | (~(~runBits & runFlags) & bits);
        format.m_nEffectBits = format.m_nEffects;
        format.m_nEffectFlags = flags | runFlags;
    }
    return format;
}
} // namespace

wxRichTextHTMLExHandler::SRunFormat wxRichTextHTMLExHandler::CombinedFormat(const SRunFormat& baseFormat,
                                                                            const wxRichTextAttr& run)
{
    return CombineRun(baseFormat, run);
}

const wxString& wxRichTextHTMLExHandler::DefaultFace()
{
    // Read from the attributes themselves: a font object would lose a face
    // name that this machine does not have installed. Without one, the
    // normal font's, asked once per save.
    if (!m_bDefaultFaceKnown)
    {
        m_strDefaultFace.clear();
        if (wxNORMAL_FONT && wxNORMAL_FONT->IsOk())
            m_strDefaultFace = wxNORMAL_FONT->GetFaceName();
        m_bDefaultFaceKnown = true;
    }
    return m_strDefaultFace;
}

inline void wxRichTextHTMLExHandler::AddRunPart(std::vector<SRunPart>& parts, const SRunFormat& baseFormat,
                                         const wxRichTextAttr* paragraphBase, wxRichTextPlainText* run,
                                         const wxString& text, bool wholeRun, const wxRichTextLine* line)
{
    // The paragraph's combined attributes with the run's applied over them,
    // as the paragraph itself would combine them; a run formatted as the
    // part before joins it.
    const wxRichTextAttr& runStyle = run->GetAttributes();
    const SRunFormat format = CombineRun(baseFormat, runStyle);
    if (!parts.empty())
    {
        SRunPart& last = parts.back();
        if (SameFormat(last.m_Format, format) &&
            SameCombined(paragraphBase ? *paragraphBase : CurrentRunBase(), *last.m_pRunStyle, runStyle))
        {
            if (last.m_pText)
            {
                last.m_nText = NewPartText();
                m_arrPartTexts[last.m_nText] = *last.m_pText;
                last.m_pText = nullptr;
            }
            m_arrPartTexts[last.m_nText] += text;
            return;
        }
    }
    // Made whole in its place, without clearing it first.
    SRunPart part{format, &runStyle, nullptr, 0, line};
    if (wholeRun)
    {
        part.m_pText = &text;
    }
    else
    {
        part.m_nText = NewPartText();
        m_arrPartTexts[part.m_nText] = text;
    }
    parts.push_back(part);
}

size_t wxRichTextHTMLExHandler::NewPartText()
{
    if (m_nPartTexts == m_arrPartTexts.size())
        m_arrPartTexts.emplace_back();
    else
        m_arrPartTexts[m_nPartTexts].clear();
    return m_nPartTexts++;
}

const wxRichTextAttr& wxRichTextHTMLExHandler::RunBase(wxRichTextParagraph* paragraph, const wxRichTextAttr& combined,
                                                      bool keepApart, std::optional<wxRichTextAttr>& own)
{
    // What wxRichTextParagraph::GetCombinedAttributes(runStyle) starts from
    // before it applies the run: the basic style without box attributes and
    // without its background colour, then the paragraph's own attributes.
    // That is the paragraph's combined attributes (combined) less the basic
    // style's background, which only the paragraph can bring back; mostly
    // combined itself.
    const bool dropBackground =
        combined.HasBackgroundColour() && !paragraph->GetAttributes().HasBackgroundColour();
    if (!dropBackground && !keepApart)
        return combined;
    own.emplace(combined);
    if (dropBackground)
        own->SetFlags(own->GetFlags() & ~wxTEXT_ATTR_BACKGROUND_COLOUR);
    return *own;
}

const wxRichTextAttr& wxRichTextHTMLExHandler::CurrentRunBase()
{
    if (!m_RunBase)
    {
        std::optional<wxRichTextAttr> own;
        RunBase(m_pParagraph, m_pParagraph->GetCombinedAttributes(), true, own);
        m_RunBase = std::move(own);
    }
    return *m_RunBase;
}

void wxRichTextHTMLExHandler::WriteRunParts(const std::vector<SRunPart>& parts, const SRunFormat& currentStyle,
                                            CHtmlOutput& str)
{
    size_t from = 0;
    while (from < parts.size())
    {
        const wxString& named = NamedStyle(currentStyle, parts[from].m_Format);
        size_t to = from + 1;
        // A run of a named style that takes back what the style's element
        // paints stands in an element of its own, and so ends a group.
        const bool alone = !named.empty() && NeedsOwnElement(currentStyle, parts[from].m_Format, named);
        while (!alone && to < parts.size())
        {
            // Runs without a named style, as most are, all answer the same
            // empty name.
            const wxString& next = NamedStyle(currentStyle, parts[to].m_Format);
            if (&next != &named && next != named)
                break;
            if (!named.empty() && NeedsOwnElement(currentStyle, parts[to].m_Format, named))
                break;
            ++to;
        }
        if (named.empty() || to - from == 1)
        {
            WriteLinkGroups(parts, from, to, currentStyle, false, str);
        }
        else
        {
            // One heading or class element around all the runs of the
            // style; what all of them write beside the style, it carries.
            SNamedTags tags;
            NamedTagsOf(parts[from].m_pLine, currentStyle, parts[from].m_Format, named, tags);
            m_strGroupDeclarations = tags.m_strDeclarations;
            for (size_t i = from + 1; i < to && !m_strGroupDeclarations.empty(); ++i)
            {
                NamedTagsOf(parts[i].m_pLine, currentStyle, parts[i].m_Format, named, tags);
                if (tags.m_strDeclarations != m_strGroupDeclarations)
                    m_strGroupDeclarations.clear();
            }
            wxString start = IsHeading(named) ? wxS("<") + named : wxS("<span class=\"") + ToSafeAttribute(named) + wxS("\"");
            if (!m_strGroupDeclarations.empty())
            {
                start += wxS(" style=\"");
                AppendSafeAttribute(start, m_strGroupDeclarations);
                start += wxS("\"");
            }
            str << start << ">";
            m_bFileLink = m_bFileLink || HoldsColonOfUser(named);
            WriteLinkGroups(parts, from, to, currentStyle, true, str);
            str << (IsHeading(named) ? wxS("</") + named + wxS(">") : wxString(wxS("</span>")));
            m_strGroupDeclarations.clear();
        }
        from = to;
    }
}

void wxRichTextHTMLExHandler::WriteLinkGroups(const std::vector<SRunPart>& parts, size_t from, size_t to,
                                              const SRunFormat& currentStyle, bool inNamedGroup, CHtmlOutput& str)
{
    while (from < to)
    {
        size_t end = from + 1;
        if (HasLink(parts[from].m_Format) && end < to && HasLink(parts[end].m_Format))
        {
            const CRichTextLink link = LinkOf(parts[from].m_Format);
            while (end < to && SameLink(parts[from].m_Format, parts[end].m_Format, link))
                ++end;
            if (end - from > 1)
            {
                // One link element around all the runs of the link.
                wxString tag;
                AppendLinkStartTag(tag, link);
                m_bFileLink = true;
                str << tag;
                for (size_t i = from; i < end; ++i)
                    WriteRunPart(parts[i], currentStyle, inNamedGroup, true, str);
                str << "</a>";
                from = end;
                continue;
            }
        }
        WriteRunPart(parts[from], currentStyle, inNamedGroup, false, str);
        from = end;
    }
}


namespace
{
// What EscapeText, with the writer's own changes after it, makes of the
// one character c on its own.
wxString EscapedCharacter(wchar_t c)
{
    wxString text = EscapeText(wxString(c));
    if (text.find(wxRichTextLineBreakChar) != wxString::npos)
        text.Replace(wxString(wxRichTextLineBreakChar), wxS("<br>"));
    if (text.find(wxS("&apos;")) != wxString::npos)
        text.Replace(wxS("&apos;"), wxS("'"));
    return text;
}

// The same as bytes, kept: the same few characters beyond ASCII (accented
// letters, the euro sign, quotes) recur in most texts, and the characters
// a text is written with are few.
const std::string& KnownEscapedCharacter(wchar_t c)
{
    thread_local std::unordered_map<std::uint32_t, std::string> known;
    const auto code = static_cast<std::uint32_t>(c);
    auto found = known.find(code);
    if (found == known.end())
        found = known.emplace(code, BytesOf(EscapedCharacter(c))).first;
    return found->second;
}

// The escape of a character kept in place, as most are short: copied as a
// whole block of sixteen bytes.
struct SShortEscape
{
    char m_Bytes[16];
    std::uint8_t m_nSize = 0;
    bool m_bKnown = false;
    bool m_bShort = false; // else KnownEscapedCharacter holds it
};

const SShortEscape& ShortEscapeOf(wchar_t c)
{
    constexpr std::uint32_t kKept = 0x480; // up to the end of Cyrillic
    const auto code = static_cast<std::uint32_t>(c);
    thread_local std::vector<SShortEscape> kept(kKept);
    thread_local SShortEscape other;
    SShortEscape& entry = code < kKept ? kept[code] : other;
    if (code >= kKept || !entry.m_bKnown)
    {
        const std::string& bytes = KnownEscapedCharacter(c);
        entry.m_bKnown = true;
        entry.m_bShort = bytes.size() <= sizeof(entry.m_Bytes);
        entry.m_nSize = static_cast<std::uint8_t>(entry.m_bShort ? bytes.size() : 0);
        std::memset(entry.m_Bytes, 0, sizeof(entry.m_Bytes));
        if (entry.m_bShort)
            std::memcpy(entry.m_Bytes, bytes.data(), bytes.size());
    }
    return entry;
}

// What the writer makes of each ASCII character of a run's text.
struct SRunCharacters
{
    enum : std::uint8_t
    {
        Escaped = 0, // written as its escape
        Plain = 1,   // copied
        Colon = 2,   // copied, and noted
        Blank = 3,   // copied, unless another follows
        Apostrophe = 4 // copied, and noted after a "("
    };
    SRunCharacters()
    {
        for (int c = 0x21; c < 0x7F; ++c)
            m_Kinds[c] = Plain;
        for (const char c : {'"', '&', '<', '>'})
            m_Kinds[static_cast<unsigned char>(c)] = Escaped;
        m_Kinds[static_cast<unsigned char>(':')] = Colon;
        m_Kinds[static_cast<unsigned char>(' ')] = Blank;
        m_Kinds[static_cast<unsigned char>('\'')] = Apostrophe;
    }
    std::uint8_t m_Kinds[128] = {};
};

} // namespace

inline void wxRichTextHTMLExHandler::WriteRunText(CHtmlOutput& out, const wxString& text, bool& colon, bool& call)
{
    WriteEscapedRunText(out, text, colon, call);
}

void wxRichTextHTMLExHandler::AppendRunText(CHtmlOutput& out, const wxString& text)
{
    bool colon = false;
    bool call = false;
    WriteRunText(out, text, colon, call);
}

void wxRichTextHTMLExHandler::WriteEscapedRunText(CHtmlOutput& out, const wxString& text, bool& colon, bool& call)
{
    // EscapeText changes the characters one by one, except blanks that
    // follow each other, which it writes by their run: a text without such
    // blanks is the characters' own escapes one after the other. Plain
    // characters are ASCII and are narrowed as they are copied; a blank
    // (which EscapeText changes only in a run) is copied too. The text is
    // written a stretch at a time, with room for every character of the
    // stretch to be the longest escape. A call's opening is told by its
    // apostrophe, with the character before it: the text's own, or for
    // the first the byte written before the text (texts of runs written
    // without a tag between them follow each other).
    const wchar_t* const chars = text.wx_str();
    const size_t length = text.length();
    const size_t start = out.Written();
    constexpr size_t kStretch = 64;
    // Each character takes at most this room: an escape of sixteen bytes is
    // copied as a block.
    constexpr size_t kLongestEscape = 16;
    static const SRunCharacters kinds;
    for (size_t from = 0; from < length; from += kStretch)
    {
        const size_t to = std::min(length, from + kStretch);
        char* at = out.Room((to - from) * kLongestEscape);
        for (size_t i = from; i < to; ++i)
        {
            const auto c = static_cast<std::uint32_t>(chars[i]);
            const std::uint8_t kind = c < 128 ? kinds.m_Kinds[c] : std::uint8_t{SRunCharacters::Escaped};
            if (kind == SRunCharacters::Plain)
            {
                *at++ = static_cast<char>(c);
                continue;
            }
            if (kind == SRunCharacters::Colon)
            {
                colon = true;
                *at++ = ':';
                continue;
            }
            if (kind == SRunCharacters::Apostrophe)
            {
                call = call || (i > 0 ? chars[i - 1] == '(' : out.LastByteBefore(at) == '(');
                *at++ = '\'';
                continue;
            }
            if (kind == SRunCharacters::Blank)
            {
                if (i + 1 < length && chars[i + 1] == ' ')
                {
                    // A run of blanks: the whole text the old way.
                    out.Commit(at);
                    out.Truncate(start);
                    colon = std::wmemchr(chars, ':', length) != nullptr;
                    call = call || HoldsCallOpening(text) ||
                           (chars[0] == '\'' && out.LastByteBefore(out.Room(0)) == '(');
                    wxString escaped = EscapeText(text);
                    if (escaped.find(wxRichTextLineBreakChar) != wxString::npos)
                        escaped.Replace(wxString(wxRichTextLineBreakChar), wxS("<br>"));
                    if (escaped.find(wxS("&apos;")) != wxString::npos)
                        escaped.Replace(wxS("&apos;"), wxS("'"));
                    out << escaped;
                    return;
                }
                *at++ = ' ';
                continue;
            }
            const SShortEscape& escape = ShortEscapeOf(chars[i]);
            if (!escape.m_bShort)
            {
                out.Commit(at);
                out << std::string_view(KnownEscapedCharacter(chars[i]));
                at = out.Room((to - i) * kLongestEscape);
                continue;
            }
            std::memcpy(at, escape.m_Bytes, sizeof(escape.m_Bytes));
            at += escape.m_nSize;
        }
        out.Commit(at);
    }
}

void wxRichTextHTMLExHandler::AppendRunText(CPageBuffer& out, const wxString& text)
{
    CHtmlOutput bytes(out);
    AppendRunText(bytes, text);
}

void wxRichTextHTMLExHandler::AppendRunText(wxString& html, const wxString& text)
{
    CPageBuffer bytes;
    AppendRunText(bytes, text);
    html += bytes.ToString();
}

inline void wxRichTextHTMLExHandler::WriteRunPart(const SRunPart& part, const SRunFormat& currentStyle, bool inNamedGroup,
                                           bool inLinkGroup, CHtmlOutput& str)
{
    CHtmlOutput& html = str;
    const SSpanTags* const known =
        AppendOpeningTags(html, part.m_pLine, currentStyle, part.m_Format, inNamedGroup, inLinkGroup);
    const wxString& plain = TextOf(part);
    // Run texts may follow each other without a tag between them: a ":" in
    // any may be part of a link written across two.
    bool colon = false;
    bool call = false;
    if (!(part.m_Format.m_nEffects & wxTEXT_ATTR_EFFECT_CAPITALS))
        WriteRunText(html, plain, colon, call);
    else
        WriteRunText(html, plain.Upper(), colon, call);
    m_bFileLink = m_bFileLink || colon;
    m_bCallOpening = m_bCallOpening || call;
    if (known)
        AppendKnownClosingTags(html, *known, part.m_Format, inLinkGroup);
    else
        AppendClosingTags(html, currentStyle, part.m_Format, inNamedGroup, inLinkGroup);
}

// ---- Paragraphs and lines ------------------------------------------------------

int wxRichTextHTMLExHandler::TenthsMMToPixels(wxRichTextParagraph* paragraph, int tenthsMM)
{
    // Measured on the screen, like the editor; without a display at the
    // common 96 dots per inch. The screen is asked once a save.
    const wxAppConsole* app = wxAppConsole::GetInstance();
    if (!app || !app->IsGUI())
        return wxRichTextObject::ConvertTenthsMMToPixels(96, tenthsMM);
    if (m_nScreenPPI <= 0)
    {
        wxScreenDC dc;
        m_nScreenPPI = dc.GetPPI().x;
    }
    const wxRichTextBuffer* buffer = paragraph->GetBuffer();
    return wxRichTextObject::ConvertTenthsMMToPixels(m_nScreenPPI, tenthsMM, buffer ? buffer->GetScale() : 1.0);
}

int wxRichTextHTMLExHandler::ItemTextStart(wxRichTextParagraph* paragraph, const wxRichTextAttr& style)
{
    // Where the layout starts the item's text, after its marker. A line
    // centred or aligned to the right stands further in than where its
    // room starts: its item takes the room the item that opened its list
    // left its marker. A text not laid out starts it at the indent.
    const int indent = paragraph->GetPosition().x + TenthsMMToPixels(paragraph, LeftIndent(style));
    const wxRichTextLine* line = FirstLine(paragraph);
    const int alignment = style.HasAlignment() ? static_cast<int>(style.GetAlignment()) : wxTEXT_ALIGNMENT_LEFT;
    if (line && alignment != wxTEXT_ALIGNMENT_CENTRE && alignment != wxTEXT_ALIGNMENT_RIGHT)
        return LineStart(paragraph, line);
    if (line && !m_arrListIndents.empty() && m_arrListIndents.back() == LeftIndent(style))
        return m_arrListTextStarts.back();
    return indent;
}

int wxRichTextHTMLExHandler::SumOfListTops() const
{
    int sum = 0;
    for (int top : m_arrListTops)
        sum += top;
    return sum;
}

void wxRichTextHTMLExHandler::BeginListItem(wxRichTextParagraph* paragraph, const wxRichTextAttr& style,
                                            CHtmlOutput& str)
{
    const int indent = LeftIndent(style);
    const bool rtl = IsRightToLeft(paragraph, m_bRightToLeft);
    CloseLists(indent, str);
    // Bullets stand on the side their paragraph starts: a paragraph that
    // runs the other way than the open list at its indent starts a list of
    // its own.
    if (!m_arrListIndents.empty() && m_arrListIndents.back() == indent && m_arrListRTL.back() != rtl)
        CloseLists(indent - 1, str);
    // A paragraph whose bullet was taken off goes on in the item before it,
    // below its text as the text draws it: laid out line by line its lines
    // are blocks of the item; flowing, it is a block of its own in it.
    if (ContinuesItem(style) && !m_arrListIndents.empty() && m_arrListIndents.back() == indent &&
        m_arrItemOpen.back())
    {
        if (m_nMode != 1)
        {
            str.PutLiteral("<div>");
            m_bListContinuation = true;
        }
        m_bListItem = true;
        return;
    }
    if (m_arrListIndents.empty() || m_arrListIndents.back() < indent)
    {
        // A deeper list belongs to the item before it.
        if (!m_arrItemOpen.empty() && m_arrItemOpen.back())
            str << "\n";
        const int top = paragraph->GetPosition().y - SumOfListTops();
        wxString tag;
        double listStart = 0;
        wxString bullet;
        const int kind = TypeOfList(paragraph, style, tag, listStart, bullet);
        const int start =
            m_nMode == 1 ? LineStart(paragraph, FirstLine(paragraph)) : ItemTextStart(paragraph, style);
        m_arrListMarkerEnds.push_back(listStart);
        m_arrListBullets.push_back(bullet);
        m_arrItemContentStarts.push_back(start);
        m_arrListIndents.push_back(indent);
        m_arrListKinds.push_back(kind);
        m_arrListTops.push_back(top);
        m_arrListRTL.push_back(rtl);
        m_arrItemOpen.push_back(false);
        m_arrListItems.push_back(0);
        m_arrListTextStarts.push_back(start);
        m_arrListFoots.push_back(paragraph->GetPosition().y);
        m_arrItemTextStarts.push_back(m_arrListTextStarts.back());
        str << tag;
    }
    else if (m_arrItemOpen.back())
    {
        str << "</li>\n";
    }
    const int place = ++m_arrListItems.back();
    // A right-to-left list is the designer's list mirrored: bullets, indent
    // and the sides of the alignment change places, so that a text aligned
    // to its bullet stays beside it.
    int alignment = static_cast<int>(style.GetAlignment());
    wxRichTextAttr shown = style;
    if (m_arrListRTL.back() && (alignment == wxTEXT_ALIGNMENT_LEFT || alignment == wxTEXT_ALIGNMENT_DEFAULT))
        shown.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    else if (m_arrListRTL.back() && alignment == wxTEXT_ALIGNMENT_RIGHT)
        shown.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    alignment = static_cast<int>(shown.GetAlignment());
    // Laid out line by line, the item's lines stand where the text's own
    // layout put them, from the side the list starts.
    if (m_nMode == 1)
        alignment = m_arrListRTL.back() ? wxTEXT_ALIGNMENT_RIGHT : wxTEXT_ALIGNMENT_LEFT;
    shown.SetAlignment(static_cast<wxTextAttrAlignment>(alignment));
    wxString declarations;
    if (alignment != m_nDefaultAlignment)
        declarations = wxS("text-align:") + GetAlignment(shown);
    // The item is marked as the text draws it: its number, else its bullet
    // where the list gives its items another.
    const int kind = m_arrListKinds.back();
    const wxString marker = ItemMarker(paragraph, style, kind, place, m_arrListBullets.back());
    const wxString written = marker.empty() ? m_arrListBullets.back() : marker;
    // The item's lines start where the layout starts them (further in,
    // say, for a larger sub-indent than the list's first item has), and its
    // marker ends where it ends as the text draws it: the item's box starts
    // there (the browser sets the marker just before it), and its lines
    // start further in by the room between them. Laid out line by line,
    // the item's lines are blocks placed from where the list's start, or
    // from where its marker ends when that is further in. A right-to-left
    // list is the same from the right.
    const int start = m_nMode == 1 ? LineStart(paragraph, FirstLine(paragraph)) : ItemTextStart(paragraph, style);
    if (m_nMode != 1)
        m_arrItemTextStarts.back() = start;
    const bool mirrored = m_arrListRTL.back();
    const double end = MarkerEnd(paragraph, style, ShownMarker(style, kind, place, written), start, mirrored);
    const double content = m_nMode == 1 ? wxMax(end, static_cast<double>(m_arrListTextStarts.back())) : start;
    m_arrItemContentStarts.back() = m_nMode == 1 ? content : m_arrListTextStarts.back();
    const wxString margin = PixelsText(end - m_arrListMarkerEnds.back());
    const wxString padding = PixelsText(content - end);
    if (margin != wxS("0"))
    {
        if (!declarations.empty())
            declarations += wxS(";");
        declarations += (mirrored ? wxS("margin-right:") : wxS("margin-left:")) + margin + wxS("px");
    }
    if (padding != wxS("0"))
    {
        if (!declarations.empty())
            declarations += wxS(";");
        declarations += (mirrored ? wxS("padding-right:") : wxS("padding-left:")) + padding + wxS("px");
    }
    if (!marker.empty())
    {
        if (!declarations.empty())
            declarations += wxS(";");
        declarations += wxS("list-style-type:'") + marker + wxS("'");
    }
    str << "   <li";
    if (!declarations.empty())
    {
        wxString attribute = wxS(" style=\"");
        AppendSafeAttribute(attribute, declarations);
        str << attribute << "\"";
    }
    str << ">";
    m_arrItemOpen.back() = true;
    m_bListItem = true;
}

void wxRichTextHTMLExHandler::BeginListLine(wxRichTextParagraph* paragraph, const wxRichTextLine* line,
                                            CHtmlOutput& str)
{
    // The lines of the item follow each other in it: each is as high as
    // the text's layout made it, below the one before by the room that
    // layout left between them (the paragraph's spacing, a deeper list,
    // which stands apart), and as far in from where the list's lines start
    // (or out, for an item whose lines start before the list's first's).
    const int top = paragraph->GetPosition().y + line->GetPosition().y;
    int& foot = m_arrListFoots.back();
    const int gap = wxMax(0, top - foot);
    foot = top + line->GetSize().y;
    const wxString offset = PixelsText(LineStart(paragraph, line) - m_arrItemContentStarts.back());
    wxString tag = wxS("<div style=\"");
    if (gap > 0)
        tag << wxS("padding-top:") << ToString(gap) << wxS("px;");
    tag << wxS("height:") << ToString(line->GetSize().y) << wxS("px;white-space:nowrap;");
    if (offset != wxS("0"))
        tag << (m_arrListRTL.back() ? wxS("margin-right:") : wxS("margin-left:")) << offset << wxS("px;");
    tag << wxS("\">");
    str << tag;
    m_bListLine = true;
}

namespace
{
// A number in letters as a browser counts a list's items with them: a to
// z, then aa, ab ...
wxString Alphabetic(int number, char first)
{
    wxString letters;
    for (int n = number; n > 0; n = (n - 1) / 26)
        letters.insert(0, 1, wxUniChar(first + (n - 1) % 26));
    return letters;
}

// A number in Roman numerals as a browser counts with them (1 to 3999,
// decimal beyond).
wxString Roman(int number, bool upper)
{
    if (number < 1 || number > 3999)
        return ToString(number);
    static const struct
    {
        int value;
        const char* numeral;
    } steps[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
                 {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    wxString numerals;
    for (const auto& step : steps)
        for (; number >= step.value; number -= step.value)
            numerals += step.numeral;
    return upper ? numerals.Upper() : numerals;
}
} // namespace

wxString wxRichTextHTMLExHandler::MarkerOfItem(const wxRichTextAttr& style, int kind, int place)
{
    // Only numbers are compared: bullets keep the browser's own.
    const int bullets = HasBullet(style) ? style.GetBulletStyle() : 0;
    const int numbering = wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER |
                          wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER |
                          wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER;
    if ((bullets & numbering) == 0)
        return wxString();
    // The item's number as the browser counts it in its list (which the
    // text's own numbers follow, NumberListsAsWritten), in the figures of
    // the list's type (TypeOfList).
    wxString number;
    if (kind == 1 || ((bullets & wxTEXT_ATTR_BULLET_STYLE_ARABIC) && (bullets & wxTEXT_ATTR_BULLET_STYLE_PERIOD)))
        number = ToString(place);
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER)
        number = Alphabetic(place, 'A');
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER)
        number = Alphabetic(place, 'a');
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER)
        number = Roman(place, true);
    else
        number = Roman(place, false);
    // Around it what the text draws around its numbers: "(b)", "b)", and
    // the full stop.
    wxString drawn = number;
    if (bullets & wxTEXT_ATTR_BULLET_STYLE_PARENTHESES)
        drawn = wxS("(") + number + wxS(")");
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_RIGHT_PARENTHESIS)
        drawn = number + wxS(")");
    if (bullets & wxTEXT_ATTR_BULLET_STYLE_PERIOD)
        drawn += wxS(".");
    // The browser's own marker of an ordered list is the number with a
    // full stop.
    if (kind == 0 && drawn == number + wxS("."))
        return wxString();
    return drawn;
}

wxString wxRichTextHTMLExHandler::ItemMarker(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, int kind,
                                             int place, const wxString& listBullet)
{
    const wxString number = MarkerOfItem(style, kind, place);
    if (!number.empty())
        return number + wxS(" ");
    const wxString bullet = BulletOfItem(paragraph, style);
    return bullet != listBullet ? bullet : wxString();
}

wxString wxRichTextHTMLExHandler::ShownMarker(const wxRichTextAttr& style, int kind, int place, const wxString& written)
{
    if (!written.empty())
        return written;
    // A list of numbers without a marker of its own: the browser's number
    // with its full stop and blank.
    if (kind != 0)
        return wxString();
    const int bullets = HasBullet(style) ? style.GetBulletStyle() : 0;
    wxString number;
    if ((bullets & wxTEXT_ATTR_BULLET_STYLE_ARABIC) && (bullets & wxTEXT_ATTR_BULLET_STYLE_PERIOD))
        number = ToString(place);
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER)
        number = Alphabetic(place, 'A');
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER)
        number = Alphabetic(place, 'a');
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER)
        number = Roman(place, true);
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER)
        number = Roman(place, false);
    else
        number = ToString(place);
    return number + wxS(". ");
}

wxString wxRichTextHTMLExHandler::BulletOfItem(wxRichTextParagraph* paragraph, const wxRichTextAttr& style)
{
    const int bullets = HasBullet(style) ? style.GetBulletStyle() : 0;
    if (bullets & wxTEXT_ATTR_BULLET_STYLE_STANDARD)
    {
        // The toolkit's standard bullets, drawn as shapes: the browser's
        // characters of the same shapes.
        const wxString name = style.GetBulletName();
        if (name == wxS("standard/square"))
            return wxString(wxUniChar(0x25AA)); // black small square
        if (name == wxS("standard/circle-outline"))
            return wxString(wxUniChar(0x25E6)); // white bullet
        if (name == wxS("standard/diamond"))
            return wxString(wxUniChar(0x25C6)); // black diamond
        if (name == wxS("standard/triangle"))
            return wxString(wxUniChar(0x25B8)); // black right-pointing small triangle
        return wxString(wxUniChar(0x2022)); // bullet: "standard/circle", and any other name
    }
    const int numbering = wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER |
                          wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER |
                          wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER | wxTEXT_ATTR_BULLET_STYLE_OUTLINE;
    if ((bullets & wxTEXT_ATTR_BULLET_STYLE_SYMBOL) && !(bullets & numbering) && paragraph)
    {
        // A symbol: its text, with the quotes that would end the marker's
        // string and the breaks of lines left out.
        wxString text = paragraph->GetBulletText();
        wxString plain;
        for (const wxUniChar c : text)
            if (c != '\'' && c != '\\' && c >= 0x20)
                plain += c;
        return plain;
    }
    return wxString();
}

double wxRichTextHTMLExHandler::MarkerEnd(wxRichTextParagraph* paragraph, const wxRichTextAttr& style,
                                          const wxString& shown, int start, bool rightToLeft)
{
    const wxRichTextLine* line = FirstLine(paragraph);
    wxRichTextBuffer* buffer = paragraph->GetBuffer();
    if (!m_pMeasuring || !line || shown.empty() || !buffer)
        return start;
    // The bullet's room as the toolkit draws it: from the indent to where
    // the first line starts; the bullet or number stands at its start, or
    // at its end less the toolkit's margin, or at its middle. It is drawn
    // in the paragraph's own font (with defragment, style is its first
    // run's).
    std::optional<wxRichTextAttr> own;
    const wxRichTextAttr& attr = m_bDefragment ? own.emplace(paragraph->GetCombinedAttributes()) : style;
    const int bullets = attr.GetBulletStyle();
    const int left = paragraph->GetPosition().x + TenthsMMToPixels(paragraph, LeftIndent(attr));
    const int room = LineStart(paragraph, line) - left;
    const int margin = TenthsMMToPixels(paragraph, wxRichTextBuffer::GetBulletRightMargin());
    const wxFont font = MarkerFont(*buffer, attr);
    wxFont drawn = font;
    if ((bullets & wxTEXT_ATTR_BULLET_STYLE_SYMBOL) && !attr.GetBulletFont().empty() && attr.HasFont())
    {
        wxRichTextAttr symbol;
        symbol.SetFontPointSize(attr.GetFontSize());
        symbol.SetFontStyle(attr.GetFontStyle());
        symbol.SetFontWeight(attr.GetFontWeight());
        symbol.SetFontFaceName(attr.GetBulletFont());
        drawn = buffer->GetFontTable().FindFont(symbol);
    }
    if (!drawn.IsOk())
        return start;
    m_pMeasuring->SetFont(drawn);
    CBrowserTextDC::SExactExtent marker;
    if (!CBrowserTextDC::MeasureExactly(font, shown, marker))
        return start;
    // Where the browser is to start the marker's text, which ends where the
    // item's box starts.
    double origin = 0;
    if (bullets & wxTEXT_ATTR_BULLET_STYLE_STANDARD)
    {
        // A shape as wide as a share of the font's height; the character
        // the browser writes for it is centred where the shape's middle is
        // as the text's drawing context draws it with the text's pen
        // around it: half its size in, a square's half a pixel less.
        const int size = static_cast<int>(m_pMeasuring->GetCharHeight() * wxRichTextBuffer::GetBulletProportion());
        int x = left;
        if (bullets & wxTEXT_ATTR_BULLET_STYLE_ALIGN_RIGHT)
            x = left + room - size - margin;
        else if (bullets & wxTEXT_ATTR_BULLET_STYLE_ALIGN_CENTRE)
            x = left + room / 2 - size / 2;
        double middle = x + size / 2.0;
        if (attr.GetBulletName() == wxS("standard/square"))
            middle -= 0.5;
        origin = middle - (marker.inkLeft + marker.inkWidth / 2);
    }
    else
    {
        // The bullet's text, set from its start.
        wxString text = paragraph->GetBulletText();
        if (attr.HasTextEffects() &&
            (attr.GetTextEffects() & (wxTEXT_ATTR_EFFECT_CAPITALS | wxTEXT_ATTR_EFFECT_SMALL_CAPITALS)))
            text.MakeUpper();
        const int width = m_pMeasuring->GetTextExtent(text).x;
        origin = left;
        if (bullets & wxTEXT_ATTR_BULLET_STYLE_ALIGN_RIGHT)
            origin = left + room - width - margin;
        else if (bullets & wxTEXT_ATTR_BULLET_STYLE_ALIGN_CENTRE)
            origin = left + room / 2 - width / 2;
    }
    if (!rightToLeft)
        return wxMin(static_cast<double>(start), origin + marker.advance);
    // Right to left the browser sets the marker's text on the other side
    // of the item's box, from its end, and in the other order ("1." with
    // its full stop on the left): its ink starts where the text's starts,
    // mirrored, when its box ends as far beyond that as the right-to-left
    // ink reaches from the box's own start.
    CBrowserTextDC::SExactExtent mirrored;
    if (!CBrowserTextDC::MeasureExactly(font, wxString(wxUniChar(0x200F)) + shown, mirrored))
        return start;
    return wxMin(static_cast<double>(start), origin + marker.inkLeft + mirrored.inkLeft + mirrored.inkWidth);
}

wxFont wxRichTextHTMLExHandler::MarkerFont(wxRichTextBuffer& buffer, const wxRichTextAttr& attr)
{
    if (!attr.HasFont())
        return *wxNORMAL_FONT;
    // The items of a list are mostly in one font: the last is kept.
    SMarkerFont& kept = m_MarkerFont;
    const int weight = attr.HasFontWeight() ? static_cast<int>(attr.GetFontWeight()) : -1;
    const int slant = attr.HasFontItalic() ? static_cast<int>(attr.GetFontStyle()) : -1;
    const int lines = (attr.HasFontUnderlined() && attr.GetFontUnderlined() ? 1 : 0) |
                      (attr.HasFontStrikethrough() && attr.GetFontStrikethrough() ? 2 : 0);
    const bool pixels = attr.HasFontPixelSize() && !attr.HasFontPointSize();
    if (kept.m_font.IsOk() && kept.m_pBuffer == &buffer && kept.m_nSize == attr.GetFontSize() &&
        kept.m_bPixels == pixels && kept.m_nWeight == weight && kept.m_nSlant == slant && kept.m_nLines == lines &&
        kept.m_nEncoding == static_cast<int>(attr.GetFontEncoding()) && kept.m_strFace == attr.GetFontFaceName())
        return kept.m_font;
    kept.m_font = buffer.GetFontTable().FindFont(attr);
    kept.m_pBuffer = &buffer;
    kept.m_nSize = attr.GetFontSize();
    kept.m_bPixels = pixels;
    kept.m_nWeight = weight;
    kept.m_nSlant = slant;
    kept.m_nLines = lines;
    kept.m_nEncoding = static_cast<int>(attr.GetFontEncoding());
    kept.m_strFace = attr.GetFontFaceName();
    return kept.m_font;
}

wxString wxRichTextHTMLExHandler::PixelsText(double pixels)
{
    const long long hundredths = std::llround(pixels * 100);
    const long long size = hundredths < 0 ? -hundredths : hundredths;
    char digits[32];
    char* end = digits;
    if (hundredths < 0)
        *end++ = '-';
    end = std::to_chars(end, digits + sizeof(digits), size / 100).ptr;
    const int fraction = static_cast<int>(size % 100);
    if (fraction != 0)
    {
        *end++ = '.';
        *end++ = static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            *end++ = static_cast<char>('0' + fraction % 10);
    }
    return wxString::FromAscii(digits, static_cast<size_t>(end - digits));
}

void wxRichTextHTMLExHandler::BeginIndentTable(wxRichTextParagraph* paragraph, const wxRichTextLine* line,
                                               const wxRichTextAttr& style, CHtmlOutput& str)
{
    const int width = TenthsMMToPixels(paragraph, LeftIndent(style) + style.GetLeftSubIndent());
    if (m_bHTML5)
        str << "<div style=\"margin-left:" << ToString(wxMax(width, 0)) << "px;\">";
    else
        str << wxString::Format(
            wxS("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td width=\"%dpx\"></td><td>"), width);
    OutputFont(line, style, str);
    if (style.GetLeftSubIndent() < 0)
        str << SymbolicIndent(-style.GetLeftSubIndent());
    m_bIndentTable = true;
}

void wxRichTextHTMLExHandler::BeginParagraphBlock(wxTextAttrAlignment alignment, CHtmlOutput& str)
{
    if (alignment == wxTEXT_ALIGNMENT_JUSTIFIED)
    {
        if (m_nDefaultAlignment == 4)
            str.PutLiteral("<div>");
        else if (m_bHTML5)
            str.PutLiteral("<div style=\"text-align:justify\">");
        else
            str.PutLiteral("<div align=\"justify\">");
    }
    else if (static_cast<int>(alignment) != m_nDefaultAlignment)
    {
        str << "<div style=\"text-align:" << AlignmentName(alignment) << "\">";
    }
    else
    {
        // The paragraph's block as most are written.
        str.PutLiteral("<div>");
    }
}

void wxRichTextHTMLExHandler::BeginParagraphFormatting(wxRichTextParagraph* paragraph, const wxRichTextAttr& style,
                                                       CHtmlOutput& str)
{
    const int indent = LeftIndent(style);
    if (indent != 0 && HasBullet(style))
    {
        BeginListItem(paragraph, style, str);
        return;
    }
    CloseLists(-1, str);
    BeginParagraphBlock(style.GetAlignment(), str);
    if (indent != 0)
        BeginIndentTable(paragraph, FirstLine(paragraph), style, str);
}

void wxRichTextHTMLExHandler::BeginLineFormatting(wxRichTextParagraph* paragraph, const wxRichTextLine* line,
                                                  const wxRichTextAttr& style, CHtmlOutput& str)
{
    const int indent = LeftIndent(style);
    if (indent != 0 && HasBullet(style))
    {
        // A list paragraph is one item, whose laid-out lines are blocks in it.
        const wxRichTextLineVector& lines = paragraph->GetLines();
        if (lines.empty() || line == lines.front())
            BeginListItem(paragraph, style, str);
        BeginListLine(paragraph, line, str);
        return;
    }
    CloseLists(-1, str);
    const int top = paragraph->GetPosition().y + line->GetPosition().y + m_nPaddingTop;
    const int height = line->GetSize().y;
    if (style.GetAlignment() == wxTEXT_ALIGNMENT_JUSTIFIED && !m_bHTML5)
    {
        const wxString align = m_nDefaultAlignment != 4 ? wxS(" align=\"justify\"") : wxS("");
        str << wxString::Format(wxS("<div%s class=\"optimize\" style=\"top:%dpx;height:%dpx;\">"), align, top, height);
    }
    else
    {
        const wxString align = static_cast<int>(style.GetAlignment()) != m_nDefaultAlignment
                                   ? wxS("text-align:") + GetAlignment(style)
                                   : wxString();
        str << wxString::Format(wxS("<div class=\"optimize\" style=\"top:%dpx;height:%dpx;%s\">"), top, height, align);
    }
    if (indent != 0)
        BeginIndentTable(paragraph, line, style, str);
}

void wxRichTextHTMLExHandler::EndBlock(const wxRichTextAttr& style, CHtmlOutput& str)
{
    if (m_bIndentTable)
    {
        if (style.HasFont())
            str << "</div>";
        str << (m_bHTML5 ? "</div></div>\n" : "</td></tr></table></div>\n");
        m_bIndentTable = false;
    }
    else if (m_bListLine)
    {
        // A line of a list item; the item stays open for its next line, or
        // as below.
        str.PutLiteral("</div>");
        m_bListLine = false;
        m_bListItem = false;
    }
    else if (m_bListItem)
    {
        // The item stays open for a deeper list that may follow; the next
        // item or the end of its list closes it.
        if (m_bListContinuation)
            str.PutLiteral("</div>");
        m_bListContinuation = false;
        m_bListItem = false;
    }
    else
    {
        str.PutLiteral("</div>\n");
    }
}

void wxRichTextHTMLExHandler::EndParagraphFormatting(const wxRichTextAttr& style, CHtmlOutput& str)
{
    EndBlock(style, str);
}

void wxRichTextHTMLExHandler::EndLineFormatting(const wxRichTextAttr& style, CHtmlOutput& str)
{
    EndBlock(style, str);
}

// ---- Lists ----------------------------------------------------------------------

void wxRichTextHTMLExHandler::CloseLists(int indent, CHtmlOutput& str)
{
    while (!m_arrListIndents.empty() && m_arrListIndents.back() > indent)
    {
        if (m_arrItemOpen.back())
            str << "</li>\n";
        str << (m_arrListKinds.back() == 1 ? "</ul>\n" : "</ol>\n");
        m_arrListIndents.pop_back();
        m_arrListKinds.pop_back();
        m_arrListTops.pop_back();
        m_arrListRTL.pop_back();
        m_arrItemOpen.pop_back();
        m_arrListItems.pop_back();
        m_arrListTextStarts.pop_back();
        m_arrListFoots.pop_back();
        m_arrItemTextStarts.pop_back();
        m_arrListMarkerEnds.pop_back();
        m_arrListBullets.pop_back();
        m_arrItemContentStarts.pop_back();
    }
}

int wxRichTextHTMLExHandler::TypeOfList(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, wxString& tag)
{
    double listStart = 0;
    wxString bullet;
    return TypeOfList(paragraph, style, tag, listStart, bullet);
}

int wxRichTextHTMLExHandler::TypeOfList(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, wxString& tag,
                                        double& listStart, wxString& bullet)
{
    const bool rtl = IsRightToLeft(paragraph, m_bRightToLeft);
    const wxString direction = rtl == m_bRightToLeft ? wxString() : wxString(rtl ? wxS(" dir=\"rtl\"") : wxS(" dir=\"ltr\""));

    const int bullets = HasBullet(style) ? style.GetBulletStyle() : 0;
    wxString type;
    if ((bullets & wxTEXT_ATTR_BULLET_STYLE_ARABIC) && (bullets & wxTEXT_ATTR_BULLET_STYLE_PERIOD))
        type = wxS("1");
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER)
        type = wxS("A");
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER)
        type = wxS("a");
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER)
        type = wxS("I");
    else if (bullets & wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER)
        type = wxS("i");
    const int kind = type.empty() ? 1 : 0;
    // A list of bullets gives its items the bullet its first item is drawn
    // with, not the browser's own for its depth (a ring inside another list).
    bullet = kind == 1 ? BulletOfItem(paragraph, style) : wxString();

    // The list's own box: in the flowing layouts its margins; laid out line
    // by line, a positioned block as wide as the text's lines (the class
    // of the positioned lines) whose lines start where the text's layout
    // starts them. A list inside another's item stands on the same left,
    // below that list's top by as much as in the text.
    wxString box;
    if (m_nMode == 1)
    {
        const bool nested = !m_arrListIndents.empty();
        const int top = paragraph->GetPosition().y - SumOfListTops() + (nested ? 0 : m_nPaddingTop);
        const int lineStart = LineStart(paragraph, FirstLine(paragraph));
        listStart = lineStart;
        const wxString start = ToString(lineStart);
        box = wxS(" class=\"optimize\" style=\"margin:0;padding:") +
              (rtl ? wxS("0 ") + start + wxS("px 0 0") : wxString(wxS("0 0 0 ")) + start + wxS("px")) +
              wxS(";box-sizing:border-box;position:absolute;left:") + ToString(nested ? 0 : m_nPaddingLeft) +
              wxS("px;top:") + ToString(top) + wxS("px;");
    }
    else
    {
        // Its items' lines start where the text's layout starts them, after
        // the marker: a list inside another's item steps in from where
        // that item's lines start, the outermost from the text's own left.
        // The box starts where its first item's marker ends (the item's box
        // starts there), so that the marker stands where the text draws it;
        // right to left, as far from the right. None of the browser's own
        // margins above and below, nor its padding before the items, which
        // would move the lines from where the layout places them and break
        // them at other words.
        const int enclosing =
            m_arrItemTextStarts.empty() ? paragraph->GetPosition().x : m_arrItemTextStarts.back();
        const int textStart = ItemTextStart(paragraph, style);
        const wxString marker = ItemMarker(paragraph, style, kind, 1, bullet);
        const double markerEnd = MarkerEnd(paragraph, style,
                                           ShownMarker(style, kind, 1, marker.empty() ? bullet : marker), textStart, rtl);
        const double step = wxMax(0.0, markerEnd - enclosing);
        listStart = enclosing + step;
        const wxString start = PixelsText(step);
        box = wxS(" style=\"margin:0;padding:") +
              (start == wxS("0") ? wxString(wxS("0"))
               : rtl             ? wxS("0 ") + start + wxS("px 0 0")
                                 : wxString(wxS("0 0 0 ")) + start + wxS("px")) +
              wxS(";");
    }
    if (!bullet.empty())
    {
        wxString marker;
        AppendSafeAttribute(marker, wxS("list-style-type:'") + bullet + wxS("';"));
        box += marker;
    }
    box += wxS("\"");

    if (kind == 1)
    {
        tag = wxS("<ul") + direction + box + wxS(">\n");
        return 1;
    }
    tag = wxS("<ol") + direction + box + wxS(" type=\"") + type + wxS("\">\n");
    return 0;
}

wxString wxRichTextHTMLExHandler::GetAlignment(const wxRichTextAttr& style)
{
    return AlignmentName(style.GetAlignment());
}

wxString wxRichTextHTMLExHandler::SymbolicIndent(int tenthsMM)
{
    wxString spaces;
    for (int i = 0; i < tenthsMM; i += 20)
        AppendLiteral(spaces, wxS("&nbsp;"));
    return spaces;
}

// ---- Fonts and runs ----------------------------------------------------------------

void wxRichTextHTMLExHandler::OutputFont(const wxRichTextLine* line, const wxRichTextAttr& style,
                                         CHtmlOutput& str)
{
    if (style.HasFont())
        OutputFont(line, FormatOf(style), str);
}

void wxRichTextHTMLExHandler::OutputFont(const wxRichTextLine* line, const SRunFormat& font, CHtmlOutput& str)
{
    const wxString& face = Face(font);
    const int lineHeight = m_bLineHeights && line ? line->GetSize().y : 0;
    SFontTag& known = m_FontTag;
    // The tag of the last font is kept: most texts start with the same one.
    const bool same = known.m_bKnown && known.m_nPointSize == font.m_nPointSize &&
                      known.m_nLineHeight == lineHeight && known.m_bText == (font.m_pText != nullptr) &&
                      (!font.m_pText || SameColourValue(known.m_colText, *font.m_pText)) &&
                      known.m_bBackground == (font.m_pBackground != nullptr) &&
                      (!font.m_pBackground || SameColourValue(known.m_colBackground, *font.m_pBackground)) &&
                      SameChars(known.m_strFace, face);
    if (!same)
    {
        known.m_bKnown = true;
        known.m_strFace = face;
        known.m_nPointSize = font.m_nPointSize;
        known.m_nLineHeight = lineHeight;
        known.m_bText = font.m_pText != nullptr;
        known.m_colText = font.m_pText ? *font.m_pText : wxColour();
        known.m_bBackground = font.m_pBackground != nullptr;
        known.m_colBackground = font.m_pBackground ? *font.m_pBackground : wxColour();
        wxString tag;
        AppendLiteral(tag, wxS("<div style=\"font-family:"));
        AppendFontFamilyCSS(tag, face);
        AppendLiteral(tag, wxS(";font-size:"));
        tag += PointToPixel(font.m_nPointSize);
        AppendLiteral(tag, wxS("px;"));
        if (lineHeight != 0)
        {
            AppendLiteral(tag, wxS("line-height:"));
            tag += ToString(lineHeight);
            AppendLiteral(tag, wxS("px;"));
        }
        // A colour that is set is valid.
        if (font.m_pText)
        {
            AppendLiteral(tag, wxS("color:"));
            tag += RGB2String(*font.m_pText);
            AppendLiteral(tag, wxS(";"));
        }
        if (font.m_pBackground)
        {
            AppendLiteral(tag, wxS("background-color:"));
            tag += RGB2String(*font.m_pBackground);
            AppendLiteral(tag, wxS(";"));
        }
        AppendLiteral(tag, wxS("\">"));
        known.m_strTag = BytesOf(tag);
        known.m_bColon = HoldsColonOfUser(face);
        known.m_bCall = HoldsCallOpening(face);
    }
    str << std::string_view(known.m_strTag);
    m_bFileLink = m_bFileLink || known.m_bColon;
    m_bCallOpening = m_bCallOpening || known.m_bCall;
}

void wxRichTextHTMLExHandler::BeginCharacterFormatting(const wxRichTextLine* line,
                                                       const wxRichTextAttr& currentStyle,
                                                       const wxRichTextAttr& runStyle,
                                                       const wxRichTextAttr& /*paragraphStyle*/,
                                                       CHtmlOutput& str)
{
    AppendOpeningTags(str, line, FormatOf(currentStyle), FormatOf(runStyle), false, false);
}

void wxRichTextHTMLExHandler::EndCharacterFormatting(const wxRichTextAttr& currentStyle,
                                                     const wxRichTextAttr& runStyle,
                                                     const wxRichTextAttr& /*paragraphStyle*/,
                                                     CHtmlOutput& str)
{
    AppendClosingTags(str, FormatOf(currentStyle), FormatOf(runStyle), false, false);
}

namespace
{
// The value of the leading decimal digits of a size text, as the page's
// style sheet reads the size of a named style (0 without any).
int LeadingSize(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    long long value = 0;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        value = value * 10 + (text[i].GetValue() - '0');
        if (value > 1000000000LL)
            break;
    }
    return static_cast<int>(value);
}

} // namespace

const wxRichTextHTMLExHandler::SClassLook& wxRichTextHTMLExHandler::ClassLookOf(const wxString& named)
{
    for (const auto& known : m_arrClassLooks)
        if (known.first == named)
            return known.second;
    SClassLook look;
    const bool heading = IsHeading(named);
    // The rule reaches the element when it is the heading's (its selector
    // names that element) or the class's (no selector, the style's name is
    // the class): a style found only by a name or selector that the
    // element does not match gives the element nothing.
    CStyle* style = FindStyle(named);
    if (style && !(heading ? style->m_strSelector.IsSameAs(named, false)
                           : style->m_strSelector.empty() && style->m_strName == named))
        style = nullptr;
    if (!style)
    {
        // A heading the page styles with the browser's own rules: bold, at
        // a size of the browser's.
        if (heading)
        {
            look.m_nWeight = SClassLook::Set;
            look.m_bBold = true;
            look.m_nSize = SClassLook::Unknown;
        }
    }
    else
    {
        // As the page's style sheet writes the style's rule.
        if (!style->m_strFontFamily.empty())
        {
            look.m_nFace = SClassLook::Set;
            look.m_strFace = style->m_strFontFamily;
        }
        if (!style->m_strFontSize.empty())
        {
            look.m_nSize = SClassLook::Set;
            look.m_strPixels = PointToPixel(LeadingSize(style->m_strFontSize));
            // The rule of a style with a selector gives its size a line
            // height in pixels.
            look.m_bLineHeight = !style->m_strSelector.empty();
        }
        else if (heading)
        {
            look.m_nSize = SClassLook::Unknown;
        }
        look.m_nWeight = SClassLook::Set;
        look.m_bBold = style->IsBold();
        look.m_nSlant = SClassLook::Set;
        look.m_bItalic = style->IsItalic();
        look.m_nDecoration = SClassLook::Set;
        look.m_bUnderline = style->IsUnderline();
        look.m_bLineThrough = style->IsStrikeOut();
        if (style->m_clrText.IsOk())
        {
            look.m_nText = SClassLook::Set;
            look.m_colText = style->m_clrText;
        }
        if (style->m_clrBackground.IsOk())
        {
            look.m_nBackground = SClassLook::Set;
            look.m_colBackground = style->m_clrBackground;
        }
        // The declarations typed into the style come after the rule's own:
        // what they name, the writer cannot tell.
        for (const wxString& declaration : wxSplit(style->m_strCustomStyles, ';', '\\'))
        {
            wxString property = declaration.BeforeFirst(':');
            property = property.Trim(true).Trim(false).Lower();
            const bool font = property == wxS("font");
            if (font || property == wxS("font-family"))
                look.m_nFace = SClassLook::Unknown;
            if (font || property == wxS("font-size"))
                look.m_nSize = SClassLook::Unknown;
            if (font || property == wxS("line-height"))
                look.m_bLineHeight = true;
            if (font || property == wxS("font-weight"))
                look.m_nWeight = SClassLook::Unknown;
            if (font || property == wxS("font-style"))
                look.m_nSlant = SClassLook::Unknown;
            if (property == wxS("text-decoration") || property == wxS("text-decoration-line"))
                look.m_nDecoration = SClassLook::Unknown;
            if (property == wxS("color"))
                look.m_nText = SClassLook::Unknown;
            if (property == wxS("background") || property == wxS("background-color"))
                look.m_nBackground = SClassLook::Unknown;
        }
    }
    m_arrClassLooks.emplace_back(named, look);
    return m_arrClassLooks.back().second;
}

void wxRichTextHTMLExHandler::NamedTagsOf(const wxRichTextLine* line, const SRunFormat& currentStyle,
                                          const SRunFormat& run, const wxString& named, SNamedTags& tags)
{
    const SClassLook& look = ClassLookOf(named);
    tags = SNamedTags();
    wxString& css = tags.m_strDeclarations;

    // What the element takes from around it is the reference formatting's,
    // as for the runs of no named style.
    const wxString& face = Face(run);
    bool writeFace = look.m_nFace == SClassLook::Unknown;
    if (look.m_nFace == SClassLook::Set)
        writeFace = !face.IsSameAs(look.m_strFace, false);
    else if (look.m_nFace == SClassLook::Inherited)
        writeFace = run.m_pFace != currentStyle.m_pFace && !SameChars(face, Face(currentStyle));
    if (writeFace)
    {
        AppendLiteral(css, wxS("font-family:"));
        AppendFontFamilyCSS(css, face);
        AppendLiteral(css, wxS(";"));
        m_bFileLink = m_bFileLink || HoldsColonOfUser(face);
        m_bCallOpening = m_bCallOpening || HoldsCallOpening(face);
    }

    const wxString pixels = PointToPixel(run.m_nPointSize);
    bool writeSize = look.m_nSize == SClassLook::Unknown;
    if (look.m_nSize == SClassLook::Set)
        writeSize = pixels != look.m_strPixels;
    else if (look.m_nSize == SClassLook::Inherited)
        writeSize = run.m_nPointSize != currentStyle.m_nPointSize;
    if (writeSize)
    {
        AppendLiteral(css, wxS("font-size:"));
        css += pixels;
        AppendLiteral(css, wxS("px;"));
        const int lineHeight = m_bLineHeights && line ? line->GetSize().y : 0;
        if (lineHeight != 0)
        {
            AppendLiteral(css, wxS("line-height:"));
            css += ToString(lineHeight);
            AppendLiteral(css, wxS("px;"));
        }
        else if (look.m_bLineHeight)
        {
            // The rule's line height is the style's size's: a size of the
            // run's own takes the text's line height around it.
            AppendLiteral(css, wxS("line-height:inherit;"));
        }
    }

    // Emphasis the style does not give is added with its tag, as for a run
    // of no style; emphasis the style gives and the run has not is taken
    // back by a declaration.
    if (look.m_nWeight == SClassLook::Unknown)
        css += run.m_bBold ? wxS("font-weight:bold;") : wxS("font-weight:normal;");
    else if (run.m_bBold && !look.m_bBold)
        tags.m_bStrong = true;
    else if (!run.m_bBold && look.m_bBold)
        AppendLiteral(css, wxS("font-weight:normal;"));
    if (look.m_nSlant == SClassLook::Unknown)
        css += run.m_bItalic ? wxS("font-style:italic;") : wxS("font-style:normal;");
    else if (run.m_bItalic && !look.m_bItalic)
        tags.m_bEm = true;
    else if (!run.m_bItalic && look.m_bItalic)
        AppendLiteral(css, wxS("font-style:normal;"));

    const bool struckBit = (run.m_nEffects & wxTEXT_ATTR_EFFECT_STRIKETHROUGH) != 0;
    if (look.m_nDecoration == SClassLook::Unknown || (look.m_bUnderline && !run.m_bUnderlined) ||
        (look.m_bLineThrough && !struckBit))
    {
        AppendLiteral(css, wxS("text-decoration:"));
        if (!run.m_bUnderlined && !struckBit)
            AppendLiteral(css, wxS("none"));
        else if (run.m_bUnderlined && struckBit)
            AppendLiteral(css, wxS("underline line-through"));
        else
            css += run.m_bUnderlined ? wxS("underline") : wxS("line-through");
        AppendLiteral(css, wxS(";"));
        tags.m_bOwnElement = true;
    }
    else
    {
        tags.m_bUnderline = run.m_bUnderlined && !look.m_bUnderline;
        tags.m_bStrike = run.m_nEffects == wxTEXT_ATTR_EFFECT_STRIKETHROUGH && !look.m_bLineThrough;
    }

    const wxColour* const text = run.m_pText;
    if (text && (look.m_nText == SClassLook::Unknown ||
                 (look.m_nText == SClassLook::Set && !SameColourValue(*text, look.m_colText)) ||
                 (look.m_nText == SClassLook::Inherited && !SameColourOf(text, currentStyle.m_pText))))
    {
        AppendLiteral(css, wxS("color:"));
        css += RGB2String(*text);
        AppendLiteral(css, wxS(";"));
    }

    const wxColour* const background = run.m_pBackground;
    if (!background && look.m_nBackground != SClassLook::Inherited)
    {
        AppendLiteral(css, wxS("background-color:transparent;"));
        tags.m_bOwnElement = true;
    }
    else if (background && (look.m_nBackground == SClassLook::Unknown ||
                            (look.m_nBackground == SClassLook::Set && !SameColourValue(*background, look.m_colBackground)) ||
                            (look.m_nBackground == SClassLook::Inherited &&
                             !SameColourOf(background, currentStyle.m_pBackground))))
    {
        AppendLiteral(css, wxS("background-color:"));
        css += RGB2String(*background);
        AppendLiteral(css, wxS(";"));
    }
}

bool wxRichTextHTMLExHandler::NeedsOwnElement(const SRunFormat& currentStyle, const SRunFormat& run,
                                              const wxString& named)
{
    SNamedTags tags;
    NamedTagsOf(nullptr, currentStyle, run, named, tags);
    return tags.m_bOwnElement;
}

void wxRichTextHTMLExHandler::AppendNamedOpeningTags(CHtmlOutput& tags, const wxRichTextLine* line,
                                                     const SRunFormat& currentStyle, const SRunFormat& font,
                                                     const wxString& named, bool inNamedGroup)
{
    // The run's own formatting beside the style: what differs from what
    // the style's rule gives its element.
    NamedTagsOf(line, currentStyle, font, named, m_NamedTags);
    const wxString& declarations = m_NamedTags.m_strDeclarations;
    if (!inNamedGroup)
    {
        if (IsHeading(named))
        {
            AppendLiteral(tags, "<");
            tags << named;
        }
        else
        {
            m_bFileLink = m_bFileLink || HoldsColonOfUser(named);
            AppendLiteral(tags, "<span class=\"");
            AppendSafeAttribute(tags.Out().Bytes(), named);
            AppendLiteral(tags, "\"");
        }
        if (!declarations.empty())
        {
            AppendLiteral(tags, " style=\"");
            AppendSafeAttribute(tags.Out().Bytes(), declarations);
            AppendLiteral(tags, "\"");
        }
        AppendLiteral(tags, ">");
        m_bStyleSpan = true;
    }
    else if (!declarations.empty() && declarations != m_strGroupDeclarations)
    {
        // The group's element carries the class; the run's own formatting
        // is a span inside it.
        AppendLiteral(tags, "<span style=\"");
        AppendSafeAttribute(tags.Out().Bytes(), declarations);
        AppendLiteral(tags, "\">");
        m_bOverrideSpan = true;
    }
    if (font.m_pFace && !m_bCallOpening && HoldsCallOpening(*font.m_pFace))
        m_bCallOpening = true;
    if (m_NamedTags.m_bStrong)
        AppendLiteral(tags, "<strong>");
    if (m_NamedTags.m_bEm)
        AppendLiteral(tags, "<em>");
    if (m_NamedTags.m_bUnderline)
        AppendLiteral(tags, "<u>");
    if (m_NamedTags.m_bStrike)
        AppendLiteral(tags, "<s>");
}

const wxRichTextHTMLExHandler::SSpanTags* wxRichTextHTMLExHandler::AppendOpeningTags(
    CHtmlOutput& tags, const wxRichTextLine* line, const SRunFormat& currentStyle, const SRunFormat& runStyle,
    bool inNamedGroup, bool inLinkGroup)
{
    const SSpanTags* known = nullptr;
    const SRunFormat& font = runStyle;
    const int effects = runStyle.m_nEffects;
    const bool hasLink = HasLink(runStyle);
    const wxString& named = NamedStyle(currentStyle, runStyle);
    if (!named.empty())
    {
        AppendNamedOpeningTags(tags, line, currentStyle, font, named, inNamedGroup);
    }
    else
    {
        // What the tags say: each part of the style span where the run
        // differs from the reference formatting, then the emphasis. Worked
        // out as the packed words the kept tags are told apart by (see
        // SSpanKey), the key itself only for tags not kept yet.
        // Faces that are both set and the same text are the same face.
        const wxString& face = Face(font);
        const bool faceDiffers = font.m_pFace != currentStyle.m_pFace && !SameChars(face, Face(currentStyle));
        const bool sizeDiffers = font.m_nPointSize != currentStyle.m_nPointSize;
        const int lineHeight = sizeDiffers && m_bLineHeights && line ? line->GetSize().y : 0;
        const wxColour* const text =
            runStyle.m_pText && !SameColourOf(runStyle.m_pText, currentStyle.m_pText) ? runStyle.m_pText : nullptr;
        const wxColour* const background =
            runStyle.m_pBackground && !SameColourOf(runStyle.m_pBackground, currentStyle.m_pBackground)
                ? runStyle.m_pBackground
                : nullptr;
        // A link shows its own underline.
        const bool underlined = font.m_bUnderlined && !hasLink;
        const bool struck = effects == wxTEXT_ATTR_EFFECT_STRIKETHROUGH;
        const std::uint64_t sizes =
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(sizeDiffers ? font.m_nPointSize : 0)) |
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(lineHeight)) << 32);
        const std::uint64_t flags =
            static_cast<std::uint64_t>(faceDiffers) | static_cast<std::uint64_t>(sizeDiffers) << 1 |
            static_cast<std::uint64_t>(font.m_bBold) << 2 | static_cast<std::uint64_t>(font.m_bItalic) << 3 |
            static_cast<std::uint64_t>(underlined) << 4 | static_cast<std::uint64_t>(struck) << 5 |
            static_cast<std::uint64_t>(text != nullptr) << 6 | static_cast<std::uint64_t>(background != nullptr) << 7;
        for (const SSpanTags& entry : m_arrSpanTags)
        {
            // Told apart by the packed words first, in place.
            if (entry.m_nFlags == flags && entry.m_nSizes == sizes &&
                (!text || SameColourValue(entry.m_colText, *text)) &&
                (!background || SameColourValue(entry.m_colBackground, *background)) &&
                (!faceDiffers || SameChars(entry.m_strFace, face)))
            {
                known = &entry;
                break;
            }
        }
        if (!known)
        {
            SSpanKey key;
            key.m_bFace = faceDiffers;
            key.m_bSize = sizeDiffers;
            key.m_nPointSize = sizeDiffers ? font.m_nPointSize : 0;
            key.m_nLineHeight = lineHeight;
            key.m_pText = text;
            key.m_pBackground = background;
            key.m_bBold = font.m_bBold;
            key.m_bItalic = font.m_bItalic;
            key.m_bUnderlined = underlined;
            key.m_bStruck = struck;
            known = &MakeSpanTags(key, sizes, flags, face, font);
        }
        if (known->m_bShortTags)
        {
            char* const at = tags.Room(SSpanTags::kShortTags);
            std::memcpy(at, known->m_ShortTags, SSpanTags::kShortTags);
            tags.Commit(at + known->m_strTags.size());
        }
        else
        {
            tags << std::string_view(known->m_strTags);
        }
        m_bFileLink = m_bFileLink || known->m_bColon;
        if (known->m_bSpan)
            m_bStyleSpan = true;
        // A face of the run's that the tags do not write is the
        // reference's, looked at once.
        if (faceDiffers)
            m_bCallOpening = m_bCallOpening || known->m_bCall;
        else if (font.m_pFace && !m_bCallOpening)
            NoteFaceCall(currentStyle);
    }
    if (effects == wxTEXT_ATTR_EFFECT_SUPERSCRIPT)
        AppendLiteral(tags, "<sup>");
    else if (effects == wxTEXT_ATTR_EFFECT_SUBSCRIPT)
        AppendLiteral(tags, "<sub>");
    if (hasLink && !inLinkGroup && AppendLinkStartTag(tags, *runStyle.m_pURL))
        m_bFileLink = true;
    return known;
}

const wxRichTextHTMLExHandler::SSpanTags& wxRichTextHTMLExHandler::MakeSpanTags(const SSpanKey& key, std::uint64_t sizes,
                                                                               std::uint64_t flags, const wxString& face,
                                                                               const SRunFormat& font)
{
    // Worked out once per kind of run; the entry keeps its own
    // copies of the face and colours.
    SSpanTags entry;
    entry.m_Key = key;
    entry.m_nSizes = sizes;
    entry.m_nFlags = flags;
    if (key.m_bFace)
        entry.m_strFace = face;
    entry.m_Key.m_pText = nullptr;
    entry.m_Key.m_pBackground = nullptr;
    entry.m_bText = key.m_pText != nullptr;
    if (entry.m_bText)
        entry.m_colText = *key.m_pText;
    entry.m_bBackground = key.m_pBackground != nullptr;
    if (entry.m_bBackground)
        entry.m_colBackground = *key.m_pBackground;
    wxString html;
    AppendLiteral(html, wxS("<span style=\""));
    if (key.m_bFace)
    {
        AppendLiteral(html, wxS("font-family:"));
        AppendFontFamilyCSS(html, face);
        AppendLiteral(html, wxS(";"));
    }
    if (key.m_bSize)
    {
        AppendLiteral(html, wxS("font-size:"));
        html += PointToPixel(font.m_nPointSize);
        AppendLiteral(html, wxS("px;"));
        if (key.m_nLineHeight != 0)
        {
            AppendLiteral(html, wxS("line-height:"));
            html += ToString(key.m_nLineHeight);
            AppendLiteral(html, wxS("px;"));
        }
    }
    if (key.m_pText)
    {
        AppendLiteral(html, wxS("color:"));
        html += RGB2String(*key.m_pText);
        AppendLiteral(html, wxS(";"));
    }
    if (key.m_pBackground)
    {
        AppendLiteral(html, wxS("background-color:"));
        html += RGB2String(*key.m_pBackground);
        AppendLiteral(html, wxS(";"));
    }
    entry.m_bSpan = html.length() != 13; // more than the span's start
    entry.m_bColon = key.m_bFace && HoldsColonOfUser(face);
    entry.m_bCall = key.m_bFace && HoldsCallOpening(face);
    if (entry.m_bSpan)
        AppendLiteral(html, wxS("\">"));
    else
        html.clear();
    if (key.m_bBold)
        AppendLiteral(html, wxS("<strong>"));
    if (key.m_bItalic)
        AppendLiteral(html, wxS("<em>"));
    if (key.m_bUnderlined)
        AppendLiteral(html, wxS("<u>"));
    if (key.m_bStruck)
        AppendLiteral(html, wxS("<s>"));
    // Closed in the order AppendClosingTags closes them.
    std::string closing;
    if (key.m_bStruck)
        closing += "</s>";
    if (key.m_bUnderlined)
        closing += "</u>";
    if (key.m_bItalic)
        closing += "</em>";
    if (key.m_bBold)
        closing += "</strong>";
    static_assert(SSpanTags::kClosing >= 22, "the longest emphasis closes in 22 bytes");
    std::memcpy(entry.m_Closing, closing.data(), closing.size());
    entry.m_nClosing = static_cast<std::uint8_t>(closing.size());
    entry.m_strTags = BytesOf(html);
    entry.m_bShortTags = entry.m_strTags.size() <= SSpanTags::kShortTags;
    if (entry.m_bShortTags)
        std::memcpy(entry.m_ShortTags, entry.m_strTags.data(), entry.m_strTags.size());
    // A few kinds of run make up most texts: the oldest entry goes
    // when the list is full.
    if (m_arrSpanTags.size() >= 16)
        m_arrSpanTags.erase(m_arrSpanTags.begin());
    m_arrSpanTags.push_back(std::move(entry));
    return m_arrSpanTags.back();
}

inline void wxRichTextHTMLExHandler::AppendClosingTags(CHtmlOutput& tags, const SRunFormat& currentStyle,
                                                const SRunFormat& runStyle, bool inNamedGroup, bool inLinkGroup)
{
    const SRunFormat& font = runStyle;
    const int effects = runStyle.m_nEffects;
    const bool hasLink = HasLink(runStyle);
    const wxString& named = NamedStyle(currentStyle, runStyle);
    if (named.empty())
    {
        // Written in place at once: most runs close several tags, at most
        // 39 bytes.
        char* const closing = tags.Room(48);
        size_t length = 0;
        const auto add = [closing, &length](const char* tag, size_t tagLength) {
            std::memcpy(closing + length, tag, tagLength);
            length += tagLength;
        };
        if (hasLink && !inLinkGroup)
            add("</a>", 4);
        if (effects == wxTEXT_ATTR_EFFECT_SUBSCRIPT)
            add("</sub>", 6);
        else if (effects == wxTEXT_ATTR_EFFECT_SUPERSCRIPT)
            add("</sup>", 6);
        if (effects == wxTEXT_ATTR_EFFECT_STRIKETHROUGH)
            add("</s>", 4);
        if (font.m_bUnderlined && !hasLink)
            add("</u>", 4);
        if (font.m_bItalic)
            add("</em>", 5);
        if (font.m_bBold)
            add("</strong>", 9);
        if (m_bStyleSpan)
        {
            m_bStyleSpan = false;
            add("</span>", 7);
        }
        tags.Commit(closing + length);
        return;
    }
    if (hasLink && !inLinkGroup)
        AppendLiteral(tags, "</a>");
    if (effects == wxTEXT_ATTR_EFFECT_SUBSCRIPT)
        AppendLiteral(tags, "</sub>");
    else if (effects == wxTEXT_ATTR_EFFECT_SUPERSCRIPT)
        AppendLiteral(tags, "</sup>");
    // The tags the run's opening wrote (m_NamedTags, of this run).
    if (m_NamedTags.m_bStrike)
        AppendLiteral(tags, "</s>");
    if (m_NamedTags.m_bUnderline)
        AppendLiteral(tags, "</u>");
    if (m_NamedTags.m_bEm)
        AppendLiteral(tags, "</em>");
    if (m_NamedTags.m_bStrong)
        AppendLiteral(tags, "</strong>");
    if (m_bOverrideSpan)
    {
        m_bOverrideSpan = false;
        AppendLiteral(tags, "</span>");
    }
    // The element of the named style is the group's to close.
    if (m_bStyleSpan && !inNamedGroup)
    {
        m_bStyleSpan = false;
        if (IsHeading(named))
        {
            AppendLiteral(tags, "</");
            tags << named;
            AppendLiteral(tags, ">");
        }
        else
        {
            AppendLiteral(tags, "</span>");
        }
    }
}

void wxRichTextHTMLExHandler::NoteFaceCall(const SRunFormat& reference)
{
    if (m_nReferenceFaceCall < 0)
        m_nReferenceFaceCall = HoldsCallOpening(Face(reference)) ? 1 : 0;
    m_bCallOpening = m_bCallOpening || m_nReferenceFaceCall == 1;
}

inline void wxRichTextHTMLExHandler::AppendKnownClosingTags(CHtmlOutput& tags, const SSpanTags& known,
                                                            const SRunFormat& runStyle, bool inLinkGroup)
{
    // As AppendClosingTags writes them for a run without a named style:
    // the link, the raised or lowered text, the emphasis the kept tags
    // opened, the style span. At most 55 bytes with the room copied.
    char* const closing = tags.Room(64);
    char* at = closing;
    const auto add = [&at](const char* tag, size_t length) {
        std::memcpy(at, tag, length);
        at += length;
    };
    const int effects = runStyle.m_nEffects;
    if (!inLinkGroup && HasLink(runStyle))
        add("</a>", 4);
    if (effects == wxTEXT_ATTR_EFFECT_SUBSCRIPT)
        add("</sub>", 6);
    else if (effects == wxTEXT_ATTR_EFFECT_SUPERSCRIPT)
        add("</sup>", 6);
    std::memcpy(at, known.m_Closing, SSpanTags::kClosing);
    at += known.m_nClosing;
    if (m_bStyleSpan)
    {
        m_bStyleSpan = false;
        add("</span>", 7);
    }
    tags.Commit(at);
}

CStyle* wxRichTextHTMLExHandler::FindStyle(const wxString& name)
{
    if (!m_pDoc)
        return nullptr;
    for (size_t i = 0; i < m_pDoc->m_arrStyles.GetCount(); ++i)
    {
        CStyle& style = m_pDoc->m_arrStyles[i];
        if (style.m_strName.IsSameAs(name, false) || style.m_strSelector.IsSameAs(name, false))
            return &style;
    }
    return nullptr;
}
