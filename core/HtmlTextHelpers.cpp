/*
 * Turns plain text into the forms that HTML text, attributes, comments, JavaScript, CSS, PHP
 * strings and URLs need, so that the text cannot end or alter the construct around it. The HTML,
 * script and style escapes work character by character, and many first scan the input and hand it
 * back unchanged when nothing needs escaping. Numeric references, percent bytes and hex escapes
 * come from small append helpers shared by these functions, and named references from one constant
 * entity table with a lookup map built on first use. Each escape fits one context, and a second
 * pass over its own output generally changes the text again: "&" becomes "&amp;", then
 * "&amp;amp;". The last part builds the script and style tags for a light box folder by listing
 * that folder on disk.
 */
#include "core/HtmlTextHelpers.h"

#include "core/FileHelpers.h"
#include "core/Resources.h"
#include "core/XmlDocument.h"
#include "core/XmlElement.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/html/htmlpars.h>
#include <wx/log.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
// Names are stored without "&" and ";", which the users of the table add. Lookups go by code
// through EntitiesByCode, so the order of the rows does not matter to them, but a code should
// appear once: for a repeated code only the first row would be found.
const SHtmlEntity kEntities[] = {
    {"AElig", 198}, {"Aacute", 193}, {"Acirc", 194}, {"Agrave", 192}, {"Alpha", 913}, {"Aring", 197},
    {"Atilde", 195}, {"Auml", 196}, {"Beta", 914}, {"Ccedil", 199}, {"Chi", 935}, {"Dagger", 8225},
    {"Delta", 916}, {"ETH", 208}, {"Eacute", 201}, {"Ecirc", 202}, {"Egrave", 200}, {"Epsilon", 917},
    {"Eta", 919}, {"Euml", 203}, {"Gamma", 915}, {"Iacute", 205}, {"Icirc", 206}, {"Igrave", 204},
    {"Iota", 921}, {"Iuml", 207}, {"Kappa", 922}, {"Lambda", 923}, {"Mu", 924}, {"Ntilde", 209},
    {"Nu", 925}, {"OElig", 338}, {"Oacute", 211}, {"Ocirc", 212}, {"Ograve", 210}, {"Omega", 937},
    {"Omicron", 927}, {"Oslash", 216}, {"Otilde", 213}, {"Ouml", 214}, {"Phi", 934}, {"Pi", 928},
    {"Prime", 8243}, {"Psi", 936}, {"Rho", 929}, {"Scaron", 352}, {"Sigma", 931}, {"THORN", 222},
    {"Tau", 932}, {"Theta", 920}, {"Uacute", 218}, {"Ucirc", 219}, {"Ugrave", 217}, {"Upsilon", 933},
    {"Uuml", 220}, {"Xi", 926}, {"Yacute", 221}, {"Yuml", 376}, {"Zeta", 918}, {"aacute", 225},
    {"acirc", 226}, {"acute", 180}, {"aelig", 230}, {"agrave", 224}, {"alefsym", 8501}, {"alpha", 945},
    {"amp", 38}, {"and", 8743}, {"ang", 8736}, {"apos", 39}, {"aring", 229}, {"asymp", 8776},
    {"atilde", 227}, {"auml", 228}, {"bdquo", 8222}, {"beta", 946}, {"brvbar", 166}, {"bull", 8226},
    {"cap", 8745}, {"ccedil", 231}, {"cedil", 184}, {"cent", 162}, {"chi", 967}, {"circ", 710},
    {"clubs", 9827}, {"cong", 8773}, {"copy", 169}, {"crarr", 8629}, {"cup", 8746}, {"curren", 164},
    {"dArr", 8659}, {"dagger", 8224}, {"darr", 8595}, {"deg", 176}, {"delta", 948}, {"diams", 9830},
    {"divide", 247}, {"eacute", 233}, {"ecirc", 234}, {"egrave", 232}, {"empty", 8709}, {"emsp", 8195},
    {"ensp", 8194}, {"epsilon", 949}, {"equiv", 8801}, {"eta", 951}, {"eth", 240}, {"euml", 235},
    {"euro", 8364}, {"exist", 8707}, {"fnof", 402}, {"forall", 8704}, {"frac12", 189}, {"frac14", 188},
    {"frac34", 190}, {"frasl", 8260}, {"gamma", 947}, {"ge", 8805}, {"gt", 62}, {"hArr", 8660},
    {"harr", 8596}, {"hearts", 9829}, {"hellip", 8230}, {"iacute", 237}, {"icirc", 238}, {"iexcl", 161},
    {"igrave", 236}, {"image", 8465}, {"infin", 8734}, {"int", 8747}, {"iota", 953}, {"iquest", 191},
    {"isin", 8712}, {"iuml", 239}, {"kappa", 954}, {"lArr", 8656}, {"lambda", 955}, {"lang", 9001},
    {"laquo", 171}, {"larr", 8592}, {"lceil", 8968}, {"ldquo", 8220}, {"le", 8804}, {"lfloor", 8970},
    {"lowast", 8727}, {"loz", 9674}, {"lrm", 8206}, {"lsaquo", 8249}, {"lsquo", 8216}, {"lt", 60},
    {"macr", 175}, {"mdash", 8212}, {"micro", 181}, {"middot", 183}, {"minus", 8722}, {"mu", 956},
    {"nabla", 8711}, {"nbsp", 160}, {"ndash", 8211}, {"ne", 8800}, {"ni", 8715}, {"not", 172},
    {"notin", 8713}, {"nsub", 8836}, {"ntilde", 241}, {"nu", 957}, {"oacute", 243}, {"ocirc", 244},
    {"oelig", 339}, {"ograve", 242}, {"oline", 8254}, {"omega", 969}, {"omicron", 959}, {"oplus", 8853},
    {"or", 8744}, {"ordf", 170}, {"ordm", 186}, {"oslash", 248}, {"otilde", 245}, {"otimes", 8855},
    {"ouml", 246}, {"para", 182}, {"part", 8706}, {"permil", 8240}, {"perp", 8869}, {"phi", 966},
    {"pi", 960}, {"piv", 982}, {"plusmn", 177}, {"pound", 163}, {"prime", 8242}, {"prod", 8719},
    {"prop", 8733}, {"psi", 968}, {"quot", 34}, {"rArr", 8658}, {"radic", 8730}, {"rang", 9002},
    {"raquo", 187}, {"rarr", 8594}, {"rceil", 8969}, {"rdquo", 8221}, {"real", 8476}, {"reg", 174},
    {"rfloor", 8971}, {"rho", 961}, {"rlm", 8207}, {"rsaquo", 8250}, {"rsquo", 8217}, {"sbquo", 8218},
    {"scaron", 353}, {"sdot", 8901}, {"sect", 167}, {"shy", 173}, {"sigma", 963}, {"sigmaf", 962},
    {"sim", 8764}, {"spades", 9824}, {"sub", 8834}, {"sube", 8838}, {"sum", 8721}, {"sup", 8835},
    {"sup1", 185}, {"sup2", 178}, {"sup3", 179}, {"supe", 8839}, {"szlig", 223}, {"tau", 964},
    {"there4", 8756}, {"theta", 952}, {"thetasym", 977}, {"thinsp", 8201}, {"thorn", 254}, {"tilde", 732},
    {"times", 215}, {"trade", 8482}, {"uArr", 8657}, {"uacute", 250}, {"uarr", 8593}, {"ucirc", 251},
    {"ugrave", 249}, {"uml", 168}, {"upsih", 978}, {"upsilon", 965}, {"uuml", 252}, {"weierp", 8472},
    {"xi", 958}, {"yacute", 253}, {"yen", 165}, {"yuml", 255}, {"zeta", 950}, {"zwj", 8205},
    {"zwnj", 8204},
};

const wxString kLineEnd = "\r\n";

// Code point -> row of kEntities, built once.
const std::unordered_map<unsigned int, const SHtmlEntity*>& EntitiesByCode()
{
    // The map is built on the first call and then shared. Its pointers stay valid because
    // kEntities has static storage and never changes.
    static const std::unordered_map<unsigned int, const SHtmlEntity*> byCode = [] {
        std::unordered_map<unsigned int, const SHtmlEntity*> map;
        // emplace leaves an existing key alone, so the first row with a given code wins.
        for (const SHtmlEntity& entity : kEntities)
            map.emplace(entity.code, &entity);
        return map;
    }();
    return byCode;
}

// Widens byte by byte, so text must be zero-terminated and pure ASCII, as the entity names are.
void AppendAscii(wxString& out, const char* text)
{
    for (; *text; ++text)
        out += static_cast<wchar_t>(*text);
}

// "&#" + decimal code + ";"
void AppendNumericReference(wxString& out, wxUniChar::value_type code)
{
    // A 32-bit code has at most ten decimal digits, so the buffer cannot fill up before the value
    // reaches zero.
    wchar_t digits[16];
    int count = 0;
    unsigned long value = code;
    do
    {
        // Digits arrive lowest first and are written out backwards below: 233 is stored as 3, 3, 2
        // and appended as "&#233;". The do-while gives code 0 one digit as well.
        digits[count++] = static_cast<wchar_t>(L'0' + value % 10);
        value /= 10;
    } while (value != 0 && count < 16);
    out += wxS("&#");
    while (count > 0)
        out += digits[--count];
    out += L';';
}

// Unicode ends at 0x10FFFF, and 0xD800 to 0xDFFF are surrogates, which stand for no character by
// themselves and have no UTF-8 form.
bool IsValidCodePoint(wxUniChar::value_type code)
{
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// Only the low eight bits of byte are used. The result always has two upper-case digits, so 0x0A
// gives "%0A".
void AppendPercentByte(wxString& out, unsigned int byte)
{
    static const char digits[] = "0123456789ABCDEF";
    out += L'%';
    out += static_cast<wchar_t>(digits[(byte >> 4) & 0xF]);
    out += static_cast<wchar_t>(digits[byte & 0xF]);
}

// Percent-encodes the UTF-8 bytes of one character. The lead byte tells the length, and each
// following byte carries six bits: 0xE9 gives "%C3%A9" and 0x20AC gives "%E2%82%AC".
void AppendUtf8Escapes(wxString& out, wxUniChar::value_type code)
{
    // The replacement character stands in for codes UTF-8 cannot express, so the output always
    // decodes.
    if (!IsValidCodePoint(code))
        code = 0xFFFD;
    if (code < 0x80)
    {
        AppendPercentByte(out, code);
    }
    else if (code < 0x800)
    {
        AppendPercentByte(out, 0xC0 | (code >> 6));
        AppendPercentByte(out, 0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        AppendPercentByte(out, 0xE0 | (code >> 12));
        AppendPercentByte(out, 0x80 | ((code >> 6) & 0x3F));
        AppendPercentByte(out, 0x80 | (code & 0x3F));
    }
    else
    {
        AppendPercentByte(out, 0xF0 | (code >> 18));
        AppendPercentByte(out, 0x80 | ((code >> 12) & 0x3F));
        AppendPercentByte(out, 0x80 | ((code >> 6) & 0x3F));
        AppendPercentByte(out, 0x80 | (code & 0x3F));
    }
}

// A run of blanks in element content. The visible width is kept by turning
// every three blanks into "&nbsp;" and two blanks, again and again until no
// three blanks remain, and then every pair into "&nbsp;" and one blank.
// Runs never meet (the entities hold no blank), so each run is written
// directly, in one pass: 1 -> " ", 2 -> "N ", 3 -> "NN ", 4 -> "NNN ",
// 5 -> "NNNN ", 6 -> "NN NN ", where N is "&nbsp;".
void AppendBlankRun(wxString& out, size_t length)
{
    static const wxString nbsp = wxS("&nbsp;");
    auto appendShortRun = [&out](size_t n) {
        // n is 1 to 4: n - 1 entities and one blank.
        for (size_t i = 1; i < n; ++i)
            out += nbsp;
        out += ' ';
    };
    // Runs of one or two blanks hold no group of three and go straight to the short form; a run of
    // zero appends nothing, which lets EscapeText call this before every character.
    if (length < 3)
    {
        if (length > 0)
            appendShortRun(length);
        return;
    }
    const size_t triples = length / 3;
    const size_t rest = length % 3;
    // Each group of three but the last becomes "NN ". The last one also takes the remainder: 7
    // blanks are 2 groups and 1 over, so the loop writes "NN " and the end writes "NNN ", which is
    // seven columns in all.
    for (size_t i = 1; i < triples; ++i)
    {
        out += nbsp;
        appendShortRun(2);
    }
    out += nbsp;
    appendShortRun(2 + rest);
}

// Gives an empty string for a file that is neither script nor style sheet, so the caller can
// append the result for every file it lists. The path is relative to the page and is escaped here,
// so it must be passed in plain.
wxString LightBoxTag(const wxString& fileName, const wxString& path)
{
    if (fileName.Contains(".js"))
        return "<script type=\"text/javascript\" src=\"./" + ToSafeAttribute(path) + "\"></script>" + kLineEnd;
    if (fileName.Contains(".css"))
        return "<link rel=\"stylesheet\" href=\"./" + ToSafeAttribute(path) + "\" type=\"text/css\">" + kLineEnd;
    return wxEmptyString;
}

// The visible entries of a folder matching pattern, sorted by name.
wxArrayString ListFolder(const wxString& folder, const wxString& pattern, int flags)
{
    wxArrayString names;
    // Silences wxWidgets' own messages until the function returns: a folder that cannot be opened
    // simply yields an empty list.
    wxLogNull noLog;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, pattern, flags); more; more = dir.GetNext(&name))
        names.Add(name);
    // Plain character order, independent of the locale's collation.
    std::sort(names.begin(), names.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    return names;
}
} // namespace

// The pointer refers to the static table itself, so the caller must not free it; count receives
// the number of rows, as the table has no end marker.
const SHtmlEntity* GetHtmlEntityTable(size_t& count)
{
    count = sizeof(kEntities) / sizeof(kEntities[0]);
    return kEntities;
}

namespace
{
// Bit c set for each character c below 64 that the set holds.
constexpr std::uint64_t LowBits(const char* characters)
{
    // Works only for characters below 64, since each one is used as a shift distance in a 64-bit
    // value. In a constant expression a larger one fails to compile.
    std::uint64_t bits = 0;
    for (; *characters; ++characters)
        bits |= std::uint64_t(1) << static_cast<unsigned>(*characters);
    return bits;
}

// Control characters other than tab, line feed, form feed and carriage
// return: a page may not hold them, not even as references, so every escape
// of element content and attributes drops them.
constexpr std::uint64_t kForbiddenControls = ((std::uint64_t(1) << 32) - 1) & ~LowBits("\t\n\f\r");

// Used by the text, attribute and comment escapes alike, so that all of them drop the same
// characters.
bool IsForbiddenControl(wxUniChar::value_type code)
{
    // The range test comes first because the shift is valid only for small codes. DEL, 127, lies
    // beyond the bit mask and is compared separately.
    return code < 32 ? ((kForbiddenControls >> code) & 1) != 0 : code == 127;
}

// True for characters that cannot be copied as they are: the four markup characters, the forbidden
// controls, and everything from DEL upwards, which becomes a numeric reference. A character for
// which this is false is therefore always ASCII, and the narrowing functions rely on that.
bool IsAttributeSpecial(wchar_t c)
{
    constexpr std::uint64_t special = LowBits("\"&<>") | kForbiddenControls;
    const auto code = static_cast<std::uint32_t>(c);
    // One bit test covers all codes below 64. Between 64 and 126 nothing is special, so only the
    // upper limit is compared there. The unsigned cast turns a negative wchar_t into a large code,
    // which counts as special.
    return code < 64 ? ((special >> code) & 1) != 0 : code >= 127;
}

// The first character ToSafeAttribute changes, or the length.
size_t FirstAttributeSpecial(const std::wstring& in)
{
    const size_t length = in.size();
    const wchar_t* const data = in.data();
    for (size_t i = 0; i < length; ++i)
        if (IsAttributeSpecial(data[i]))
            return i;
    return length;
}

// Appends text made safe, its unchanged runs in one piece each; the
// characters before first need no change.
void AppendEscapedAttribute(wxString& out, const std::wstring& in, size_t first)
{
    const size_t length = in.size();
    const wchar_t* const data = in.data();
    // start marks the beginning of the run not yet written. It begins at 0, not at first, so the
    // untouched prefix is copied with the first run: for "a<b" and first 1, the loop writes "a"
    // and "&lt;", and the final append writes "b".
    size_t start = 0;
    for (size_t i = first; i < length; ++i)
    {
        const wchar_t c = data[i];
        if (!IsAttributeSpecial(c))
            continue;
        if (i > start)
            out.append(data + start, i - start);
        // Moved past the special character before the switch, so that a forbidden control, for
        // which the switch appends nothing, is left out of the next run.
        start = i + 1;
        switch (c)
        {
        case '"':
            // The number passed with each literal is its length in characters and must change
            // along with the literal.
            out.append(L"&quot;", 6);
            break;
        case '&':
            out.append(L"&amp;", 5);
            break;
        case '<':
            out.append(L"&lt;", 4);
            break;
        case '>':
            out.append(L"&gt;", 4);
            break;
        default:
            if (!IsForbiddenControl(static_cast<wxUniChar::value_type>(c)))
                AppendNumericReference(out, static_cast<wxUniChar::value_type>(c));
        }
    }
    // Writes what follows the last special character, or the whole text if there was none.
    if (length > start)
        out.append(data + start, length - start);
}
} // namespace

void AppendSafeAttribute(wxString& out, const wxString& text)
{
    // Text is scanned once up to the first special character, and the escape continues from there
    // instead of starting over.
    const std::wstring& in = text.ToStdWstring();
    const size_t first = FirstAttributeSpecial(in);
    if (first == in.size())
        out += text;
    else
        AppendEscapedAttribute(out, in, first);
}

void AppendSafeAttribute(std::string& out, const wxString& text)
{
    // Narrowed straight into place as long as nothing needs escaping.
    const std::wstring& in = text.ToStdWstring();
    const size_t length = in.size();
    // What out already holds is kept; the new text goes behind it. The string is first grown by
    // the full length, so the narrowing can write in place, and is cut back if it stops early.
    const size_t start = out.size();
    out.resize(start + length);
    const size_t plain = NarrowPlainInAttribute(in.data(), length, &out[start]);
    if (plain == length)
        return;
    // Quotes, ampersands and letters beyond ASCII are rare: the rest is made
    // safe as characters and narrowed.
    out.resize(start + plain);
    wxString escaped;
    escaped.reserve(length - plain + 16);
    // The rest begins with a special character, hence the 0. Everything beyond ASCII becomes a
    // numeric reference here, so the cast to char below loses nothing.
    AppendEscapedAttribute(escaped, in.substr(plain), 0);
    for (const wchar_t e : escaped.ToStdWstring())
        out += static_cast<char>(e);
}

// Copies up to the first character that needs escaping and returns how many were written, which
// equals length when all were plain. The buffer must have room for length characters; no
// terminating zero is added.
size_t NarrowPlainInAttribute(const wchar_t* text, size_t length, char* to)
{
    for (size_t i = 0; i < length; ++i)
    {
        if (IsAttributeSpecial(text[i]))
            return i;
        to[i] = static_cast<char>(text[i]);
    }
    return length;
}

wxString ToSafeAttribute(const wxString& text)
{
    // Most values (ids, names, file names) need nothing: they are returned
    // as they are.
    const std::wstring& in = text.ToStdWstring();
    const size_t first = FirstAttributeSpecial(in);
    if (first == in.size())
        return text;
    wxString out;
    out.reserve(in.size() + 16);
    AppendEscapedAttribute(out, in, first);
    return out;
}

// For values that must stay on one line. Line breaks are removed rather than replaced by a blank,
// so "a\r\nb" becomes "ab"; they must go before the escape, which keeps carriage returns and line
// feeds.
wxString ToSafeLineAttribute(const wxString& text)
{
    if (text.find_first_of(wxS("\r\n")) == wxString::npos)
        return ToSafeAttribute(text);
    wxString line = text;
    line.Replace(wxS("\r"), wxString());
    line.Replace(wxS("\n"), wxString());
    return ToSafeAttribute(line);
}

namespace
{
void AppendHexEscape(wxString& out, const char* prefix, unsigned long value, int digits)
{
    static const char hex[] = "0123456789ABCDEF";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += static_cast<wchar_t>(hex[(value >> shift) & 0xF]);
}
} // namespace

// The result goes between quotes the caller writes; both kinds of quote are escaped, so either
// will do. The output is pure ASCII, which also takes care of U+2028 and U+2029, line ends in
// older JavaScript.
wxString EscapeJSString(const wxString& text)
{
    // Most texts (IDs, names, effect names) hold nothing to escape.
    const std::wstring& in = text.ToStdWstring();
    bool plain = true;
    for (const wchar_t c : in)
    {
        const std::uint32_t code = static_cast<std::uint32_t>(c);
        // This test must cover every character the switch below changes. It is wider for "<",
        // which is changed only before certain characters but always leads to the long way.
        if (code < 0x20 || code >= 0x7F || c == '\\' || c == '\'' || c == '"' || c == '<')
        {
            plain = false;
            break;
        }
    }
    if (plain)
        return text;

    wxString out;
    out.reserve(text.length());
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i)
    {
        const wxUniChar::value_type code = text[i].GetValue();
        switch (code)
        {
        case '\\':
            out += wxS("\\\\");
            break;
        case '\'':
            out += wxS("\\'");
            break;
        case '"':
            out += wxS("\\\"");
            break;
        case '\r':
            out += wxS("\\r");
            break;
        case '\n':
            out += wxS("\\n");
            break;
        case '\t':
            out += wxS("\\t");
            break;
        case '<':
            // Keeps the string harmless to the HTML parser when it stands in a script element:
            // "</script>" would close the element, "<!--" changes how the script is parsed and
            // "<?" may start a server-side block. JavaScript reads "<\/" and "\x3C" back as the
            // same text. Any other "<" stays as it is.
            if (i + 1 < length && text[i + 1] == '/')
            {
                out += wxS("<\\/");
                // The slash has been written already, so it is skipped.
                ++i;
            }
            else if (text.compare(i, 4, wxS("<!--")) == 0 || (i + 1 < length && text[i + 1] == '?'))
                out += wxS("\\x3C");
            else
                out += L'<';
            break;
        default:
            if (code < 0x20 || code == 0x7F)
                AppendHexEscape(out, "\\x", code, 2);
            else if (code > 0x7F && code <= 0xFFFF)
                AppendHexEscape(out, "\\u", code, 4);
            else if (code > 0xFFFF)
            {
                // Outside the basic plane JavaScript strings hold a surrogate pair.
                const unsigned long value = code - 0x10000;
                // The upper ten bits go into the first half and the lower ten into the second:
                // U+1F600 minus 0x10000 is 0xF600, which gives 0xD83D and 0xDE00.
                AppendHexEscape(out, "\\u", 0xD800 + (value >> 10), 4);
                AppendHexEscape(out, "\\u", 0xDC00 + (value & 0x3FF), 4);
            }
            else
                out += static_cast<wchar_t>(code);
        }
    }
    return out;
}

// Makes the text match itself literally inside a regular expression, whether written between
// slashes or in a character class, as "/" and "-" are escaped too.
wxString EscapeJSRegex(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (const wxUniChar c : text)
    {
        const wxUniChar::value_type code = c.GetValue();
        // Every "<" becomes "\x3C", so no "</script>" can appear in the pattern. Code 0 is also
        // caught here, which matters for the search below: wxStrchr would find it as the
        // terminating zero of the list.
        if (code < 0x20 || code == 0x7F || code == '<')
            AppendHexEscape(out, "\\x", code, 2);
        else if (code > 0x7F && code <= 0xFFFF)
            AppendHexEscape(out, "\\u", code, 4);
        else if (code > 0xFFFF)
        {
            const unsigned long value = code - 0x10000;
            AppendHexEscape(out, "\\u", 0xD800 + (value >> 10), 4);
            AppendHexEscape(out, "\\u", 0xDC00 + (value & 0x3FF), 4);
        }
        else
        {
            if (wxStrchr(wxS("\\^$.|?*+()[]{}/-"), static_cast<wchar_t>(code)))
                out += L'\\';
            out += static_cast<wchar_t>(code);
        }
    }
    return out;
}

// The way back from ToSafeAttribute: named and numeric references become characters again.
// Forbidden controls that were dropped on the way out do not return.
wxString FromSafeAttribute(const wxString& text)
{
    wxHtmlEntitiesParser parser;
    wxString plain = parser.Parse(text);
    for (wxString::iterator it = plain.begin(); it != plain.end(); ++it)
    {
        // A numeric reference can name a number that is no character, such as "&#55296;", a lone
        // surrogate. It becomes the replacement character, so later encoding steps get valid text.
        if (!IsValidCodePoint((*it).GetValue()))
            *it = wxUniChar(0xFFFD);
    }
    return plain;
}

namespace
{
// The characters that stand for themselves in one part of a URL. Separators such as "/", "?", "&"
// and "#" are not among them, so a name holding one cannot split the address.
bool IsKeptInURL(wxUniChar::value_type code)
{
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9') ||
           code == '!' || code == '\'' || code == '*' || code == '-' || code == '.' || code == '_' || code == '~';
}
} // namespace

// Tells whether URLEncode would return the text unchanged, without building a string. An empty
// text counts as kept.
bool IsKeptByURLEncode(const wchar_t* text, size_t length)
{
    return std::all_of(text, text + length,
                       [](wchar_t c) { return IsKeptInURL(static_cast<wxUniChar::value_type>(c)); });
}

// Checks and copies in one pass. On false the buffer already holds the characters before the
// offending one, so its content must be ignored. The buffer needs room for length characters and
// gets no terminating zero.
bool NarrowKeptByURLEncode(const wchar_t* text, size_t length, char* to)
{
    for (size_t i = 0; i < length; ++i)
    {
        if (!IsKeptInURL(static_cast<wxUniChar::value_type>(text[i])))
            return false;
        to[i] = static_cast<char>(text[i]);
    }
    return true;
}

// Accepts ASCII letters, digits and the underscore only. As above, a false result leaves a partly
// written buffer behind, and an empty text gives true.
bool NarrowWordCharacters(const wchar_t* text, size_t length, char* to)
{
    for (size_t i = 0; i < length; ++i)
    {
        const wchar_t c = text[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
        to[i] = static_cast<char>(c);
    }
    return true;
}

// Encodes one name or value, not a whole address: "a b/c" becomes "a%20b%2Fc". EncodeURLPath keeps
// the slashes, and EncodeURL is meant for complete addresses. A "%" is encoded too, so already
// encoded text would be encoded twice.
wxString URLEncode(const wxString& text)
{
    // Most file names are kept as they are.
    const std::wstring& in = text.ToStdWstring();
    if (std::all_of(in.begin(), in.end(),
                    [](wchar_t c) { return IsKeptInURL(static_cast<wxUniChar::value_type>(c)); }))
        return text;
    wxString out;
    out.reserve(text.length());
    for (wxUniChar c : text)
    {
        const wxUniChar::value_type code = c.GetValue();
        // This list must stay the same as IsKeptInURL. If they differed, the treatment of a
        // character would depend on whether the text holds another one that forces the long way.
        const bool kept = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
                          (code >= '0' && code <= '9') || code == '!' || code == '\'' || code == '*' ||
                          code == '-' || code == '.' || code == '_' || code == '~';
        if (kept)
            out += c;
        else
            AppendUtf8Escapes(out, code);
    }
    return out;
}

namespace
{
bool IsHexDigit(wxUniChar::value_type code)
{
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'F') || (code >= 'a' && code <= 'f');
}

// Blanks and control characters, which a browser trims from both ends of
// an address.
bool IsBlankOrControl(wxUniChar::value_type code)
{
    return code <= 0x20;
}

// Where the host part of an address ("scheme://host:port" or "//host")
// ends, or begin when it has none: the brackets of an IPv6 host belong
// there and nowhere else.
size_t AuthorityEnd(const wxString& address, size_t begin, size_t end)
{
    // The index first runs over a possible scheme name, which starts with a letter and may go on
    // with digits, "+", "-" and ".".
    size_t i = begin;
    while (i < end)
    {
        const wxUniChar::value_type code = address[i].GetValue();
        const bool scheme = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
                            (i > begin && ((code >= '0' && code <= '9') || code == '+' || code == '-' || code == '.'));
        if (!scheme)
            break;
        ++i;
    }
    // Only a name followed by ":" is a scheme. Otherwise the scan returns to the start, so that
    // "//host" without a scheme is still recognised.
    if (i > begin && i < end && address[i] == ':')
        ++i;
    else
        i = begin;
    // Without two slashes there is no host, as in "mailto:a" or "page.html". The length test keeps
    // both index reads inside the range.
    if (i + 1 >= end || address[i] != '/' || address[i + 1] != '/')
        return begin;
    i += 2;
    for (; i < end; ++i)
    {
        const wxUniChar c = address[i];
        if (c == '/' || c == '?' || c == '#' || c == '\\')
            break;
    }
    return i;
}

// Whether the address starts with "javascript:" in any case, compared
// character by character as the case-blind string comparison does.
bool IsScriptAddress(const wxString& address)
{
    static const wchar_t kScheme[] = L"javascript:";
    // One less than the array size, which counts the terminating zero.
    const size_t length = sizeof(kScheme) / sizeof(kScheme[0]) - 1;
    const std::wstring& text = address.ToStdWstring();
    if (text.size() < length)
        return false;
    // Most addresses start with another ASCII letter than "j".
    const auto first = static_cast<std::uint32_t>(text[0]);
    // Setting bit 0x20 maps "J" to "j", and no other ASCII character lands there. A first
    // character beyond ASCII is left to the loop, which lowers it with wxTolower.
    if (first < 0x80 && (first | 0x20) != 'j')
        return false;
    for (size_t i = 0; i < length; ++i)
    {
        if (static_cast<wchar_t>(wxTolower(text[i])) != kScheme[i])
            return false;
    }
    return true;
}

// Whether EncodeURL leaves the address as it is: nothing to trim at either
// end, nothing dropped or encoded, one "#" at most, every "%" starting an
// escape. Brackets depend on where the host ends and take the long way.
bool IsEncodedAddress(const std::wstring& text)
{
    // The ASCII characters that need a closer look: blanks and control
    // characters, DEL, and those EncodeURL may change.
    static constexpr auto kLook = [] {
        std::array<bool, 128> look{};
        for (unsigned c = 0; c <= 0x20; ++c)
            look[c] = true;
        look[0x7F] = true;
        for (const char* c = "\"#%<>[\\]^`{|}"; *c; ++c)
            look[static_cast<unsigned char>(*c)] = true;
        return look;
    }();
    const size_t length = text.size();
    const wchar_t* const data = text.data();
    bool fragment = false;
    for (size_t i = 0; i < length; ++i)
    {
        const auto code = static_cast<std::uint32_t>(data[i]);
        // Almost all characters of a usual address leave the loop here. Codes from 128 up never
        // do, so they reach the tests below and make the result false.
        if (code < 128 && !kLook[code])
            continue;
        // The first "#" passes and is remembered. A second one falls through to the next test,
        // where it counts as a character to encode.
        if (code == '#' && !fragment)
            fragment = true;
        else if (code != '%' || !(i + 2 < length && IsHexDigit(static_cast<wxUniChar::value_type>(data[i + 1])) &&
                                  IsHexDigit(static_cast<wxUniChar::value_type>(data[i + 2]))))
            return false;
    }
    return true;
}
} // namespace

bool IsEncodedURL(const wxString& address)
{
    return IsScriptAddress(address) || IsEncodedAddress(address.ToStdWstring());
}

wxString EncodeURL(const wxString& address)
{
    // A script address is code: the browser decodes it before it runs it,
    // and any character may stand in it.
    if (IsScriptAddress(address))
        return address;
    // Most addresses are already fit: they come back as they are.
    if (IsEncodedAddress(address.ToStdWstring()))
        return address;
    size_t begin = 0;
    size_t end = address.length();
    while (begin < end && IsBlankOrControl(address[begin].GetValue()))
        ++begin;
    while (end > begin && IsBlankOrControl(address[end - 1].GetValue()))
        --end;
    // Measured on the trimmed range, but as an index into the whole address, so it can be compared
    // with i below.
    const size_t authorityEnd = AuthorityEnd(address, begin, end);
    bool fragment = false;
    wxString out;
    out.reserve(end - begin);
    for (size_t i = begin; i < end; ++i)
    {
        const wxUniChar::value_type code = address[i].GetValue();
        switch (code)
        {
        case '#':
            // One fragment: a further "#" is part of it.
            if (fragment)
                AppendPercentByte(out, code);
            else
                out += '#';
            fragment = true;
            break;
        case '[':
        case ']':
            // Brackets stay only around an IPv6 host; in a path or query they are encoded, so
            // "a[1]" becomes "a%5B1%5D".
            if (i < authorityEnd)
                out += static_cast<wchar_t>(code);
            else
                AppendPercentByte(out, code);
            break;
        // Line breaks and tabs inside an address are dropped, not encoded, as browsers do when
        // they parse one.
        case '\t':
        case '\r':
        case '\n':
            break;
        case '%':
            // An existing escape is kept, so an encoded address is not encoded again: "%41" stays,
            // while "100%" becomes "100%25". The two digits must lie before end, not merely inside
            // the untrimmed address.
            if (i + 2 < end && IsHexDigit(address[i + 1].GetValue()) && IsHexDigit(address[i + 2].GetValue()))
                out += '%';
            else
                out += wxS("%25");
            break;
        case ' ':
        case '"':
        case '<':
        case '>':
        case '\\':
        case '^':
        case '`':
        case '{':
        case '|':
        case '}':
            AppendPercentByte(out, code);
            break;
        default:
            if (code < 0x20 || code >= 0x7F)
                AppendUtf8Escapes(out, code);
            else
                out += static_cast<wchar_t>(code);
        }
    }
    return out;
}

// Encodes each part between slashes by itself and puts the slashes back: "a b/c#1" becomes
// "a%20b/c%231". Empty parts survive, so leading, doubled and trailing slashes are kept.
wxString EncodeURLPath(const wxString& path)
{
    wxString out;
    out.reserve(path.length());
    size_t start = 0;
    for (;;)
    {
        const size_t slash = path.find('/', start);
        // Without a further slash the rest of the path is the last part. It is written before the
        // loop ends, so a path without any slash is handled here too.
        out += URLEncode(path.substr(start, slash == wxString::npos ? wxString::npos : slash - start));
        if (slash == wxString::npos)
            break;
        out += '/';
        start = slash + 1;
    }
    return out;
}

// Adds the class value of each link to styles, which is not cleared first, so results from several
// texts can be gathered in one list. A value that is already there, compared with case, is not
// added again. Only tags written exactly as "<a href=" are found.
void GetStylesFromHTML(const wxString& html, wxArrayString& styles)
{
    static const wxString anchor = wxS("<a href=");
    size_t pos = 0;
    for (;;)
    {
        const size_t start = html.find(anchor, pos);
        if (start == wxString::npos)
            break;
        // The attributes run from "href=" up to the tag's ">", or to the end
        // of a text that breaks off inside the tag.
        const size_t attributes = start + 3;
        const size_t close = html.find('>', start);
        const wxString text =
            close == wxString::npos ? html.substr(attributes) : html.substr(attributes, close - attributes);
        CXmlElement element;
        element.ParseAttributes(text);
        const wxString style = element.GetAttribute("class");
        if (!style.empty() && styles.Index(style, true) == wxNOT_FOUND)
            styles.Add(style);
        if (close == wxString::npos)
            break;
        // Going on from the ">" guarantees progress, since the next match must start after it.
        pos = close;
    }
}

// On false, entity keeps its former value, so the caller must test the result. The reference comes
// complete: character 233 gives "&eacute;".
bool GetHtmlEntity(wxUniChar c, wxString& entity)
{
    const auto& byCode = EntitiesByCode();
    const auto found = byCode.find(c.GetValue());
    if (found == byCode.end())
        return false;
    entity = wxString("&") + found->second->name + ";";
    return true;
}

wxString EscapeText(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    // Blanks are counted, not written, because the form of a run depends on its full length.
    size_t blanks = 0;
    for (wxUniChar c : text)
    {
        const wxUniChar::value_type code = c.GetValue();
        if (code == ' ')
        {
            ++blanks;
            continue;
        }
        // The pending run must go out before the current character, or the blanks would end up
        // behind it. For "a  b" this writes "&nbsp; " ahead of "b".
        AppendBlankRun(out, blanks);
        blanks = 0;
        switch (code)
        {
        // 0x1D needs its own case: it is a forbidden control, and the default branch would drop
        // it.
        case '\n':
        case 0x1D: // the rich-text editor's line break
            out += wxS("<br>");
            break;
        // Dropped, so that a "\r\n" pair gives one "<br>".
        case '\r':
            break;
        case '"':
            out += wxS("&quot;");
            break;
        case '&':
            out += wxS("&amp;");
            break;
        case '\'':
            out += wxS("&apos;");
            break;
        case '<':
            out += wxS("&lt;");
            break;
        case '>':
            out += wxS("&gt;");
            break;
        default:
            if (code < 128)
            {
                if (!IsForbiddenControl(code))
                    out += c;
            }
            else
            {
                // Characters with a name get it and others a number: 233 gives "&eacute;", 257
                // gives "&#257;". The output is therefore pure ASCII and does not depend on the
                // page's encoding.
                const auto& byCode = EntitiesByCode();
                const auto found = byCode.find(code);
                if (found != byCode.end())
                {
                    out += L'&';
                    AppendAscii(out, found->second->name);
                    out += L';';
                }
                else
                {
                    AppendNumericReference(out, code);
                }
            }
        }
    }
    // Blanks at the end of the text have no character after them to write them out.
    AppendBlankRun(out, blanks);
    return out;
}

// Leaves the escaping itself to CXmlDocument::EscapeXML and only removes the control characters a
// page may not hold.
wxString HtmlEncodeTextEx(const wxString& text, bool escapeQuotes)
{
    wxString kept;
    // Points at the caller's text until a forbidden character turns up, so the usual case makes no
    // copy. kept is declared outside the loop because the pointer may refer to it until the
    // return.
    const wxString* plain = &text;
    for (const wxUniChar c : text)
    {
        if (IsForbiddenControl(c.GetValue()))
        {
            for (const wxUniChar k : text)
                if (!IsForbiddenControl(k.GetValue()))
                    kept += k;
            plain = &kept;
            break;
        }
    }
    return CXmlDocument::EscapeXML(*plain, escapeQuotes);
}

// The light counterpart of EscapeText: blanks, line breaks, apostrophes and characters beyond
// ASCII stay as they are, so the page's encoding must be able to hold them.
wxString ToSafeText(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (const wxUniChar c : text)
    {
        switch (c.GetValue())
        {
        case '&':
            out += wxS("&amp;");
            break;
        case '<':
            out += wxS("&lt;");
            break;
        case '>':
            out += wxS("&gt;");
            break;
        case '"':
            out += wxS("&quot;");
            break;
        default:
            if (!IsForbiddenControl(c.GetValue()))
                out += c;
            break;
        }
    }
    return out;
}

// With every ">" replaced, the text cannot contain "-->" and so cannot close the comment around
// it.
wxString EscapeHTMLComment(const wxString& text)
{
    bool plain = true;
    for (const wxUniChar c : text)
    {
        if (c == '<' || c == '>' || IsForbiddenControl(c.GetValue()))
        {
            plain = false;
            break;
        }
    }
    if (plain)
        return text;
    wxString out;
    out.reserve(text.length() + 8);
    for (const wxUniChar c : text)
    {
        if (c == '<')
            out += wxS("&lt;");
        else if (c == '>')
            out += wxS("&gt;");
        else if (!IsForbiddenControl(c.GetValue()))
            out += c;
    }
    return out;
}

// For strings in single quotes, where PHP treats only the backslash and the single quote as
// special: "it's" becomes "it\'s". The surrounding quotes are not added, and in double quotes "$"
// would still be expanded.
wxString EscapePHPString(const wxString& text)
{
    if (text.find_first_of(wxS("\\'")) == wxString::npos)
        return text;
    wxString inside;
    inside.reserve(text.length() + 8);
    for (const wxUniChar c : text)
    {
        if (c == '\\' || c == '\'')
            inside += '\\';
        inside += c;
    }
    return inside;
}

// For a value that stands in a declaration, where a brace or semicolon could end it. Those three
// are escaped on top of what EscapeCSSString does.
wxString EscapeCSSValue(const wxString& text)
{
    for (const wxUniChar c : text)
    {
        const wxUniChar::value_type code = c.GetValue();
        if (code < 0x20 || code == 0x7F || code == '{' || code == '}' || code == ';')
        {
            // The braces and semicolon are escaped like the quotes.
            wxString out;
            // The string escape has to come first. It adds only backslashes, hex digits and
            // blanks, which this loop leaves alone; in the other order it would escape the
            // backslashes of the brace escapes again.
            for (const wxUniChar k : EscapeCSSString(text))
            {
                // The blank after the digits belongs to the escape: ";" becomes "\3B ", and a
                // following digit or letter is not taken for part of the code.
                if (k == '{' || k == '}' || k == ';')
                    out += wxString::Format(wxS("\\%X "), static_cast<unsigned>(k.GetValue()));
                else
                    out += k;
            }
            return out;
        }
    }
    return EscapeCSSString(text);
}

// With quote given, only that quote is escaped and the other kind is kept; with zero, both are.
// "<" and ">" are escaped as well, so the text cannot form "</style>" inside a page.
wxString EscapeCSSString(const wxString& text, wchar_t quote)
{
    static const char hex[] = "0123456789ABCDEF";
    auto special = [quote](wxUniChar::value_type code) {
        return code < 0x20 || code == 0x7F || code == '\\' || code == '<' || code == '>' ||
               (quote ? code == static_cast<wxUniChar::value_type>(quote) : (code == '"' || code == '\''));
    };
    bool plain = true;
    for (const wxUniChar c : text)
    {
        if (special(c.GetValue()))
        {
            plain = false;
            break;
        }
    }
    if (plain)
        return text;
    wxString out;
    out.reserve(text.length() + 16);
    for (const wxUniChar c : text)
    {
        wxUniChar::value_type code = c.GetValue();
        if (!special(code))
        {
            out += c;
            continue;
        }
        if (code == 0)
            code = 0xFFFD; // what a CSS reader makes of it anyway
        wxString digits;
        do
        {
            // The lowest digit comes first, so each new one is put in front: 0x3C gives "C", then
            // "3C". There are no leading zeros, so the blank written after the digits is what ends
            // the escape; "<a" becomes "\3C a".
            digits.Prepend(static_cast<wchar_t>(hex[code & 0xF]));
            code >>= 4;
        } while (code != 0);
        out += wxS("\\") + digits + wxS(" ");
    }
    return out;
}

// Line breaks must go before the padding, as the length has to count data characters only:
// "QUJD\r\nRA" shrinks to six characters and gets "==". An empty text stays empty.
wxString FixBase64Data(const wxString& text)
{
    wxString fixed = text;
    fixed.Replace("\n", wxEmptyString);
    fixed.Replace("\r", wxEmptyString);
    while (fixed.length() % 4 != 0)
        fixed += '=';
    return fixed;
}

wxString GetLightBoxHeaderHTML(const wxString& styleName)
{
    // A style name must name one folder below "lightbox": a project may come
    // from someone else, and its style name must not reach other folders.
    if (!IsPlainFileName(styleName))
        return wxEmptyString;
    // The name has passed the check above before it becomes part of a path. A style without a
    // folder gives no tags rather than an error.
    wxFileName folder = wxFileName::DirName(GetResourcesFolder());
    folder.AppendDir("lightbox");
    folder.AppendDir(styleName);
    const wxString styleFolder = folder.GetPath();
    if (!wxDir::Exists(styleFolder))
        return wxEmptyString;

    // Files and sub-folders together, in name order, so that a style
    // publishes the same tags on every machine.
    std::vector<std::pair<wxString, bool>> entries;
    for (const wxString& name : ListFolder(styleFolder, wxEmptyString, wxDIR_FILES))
        entries.emplace_back(name, false);
    for (const wxString& name : ListFolder(styleFolder, wxEmptyString, wxDIR_DIRS))
        entries.emplace_back(name, true);
    // Each list is already sorted, but names from both have to be mixed: files "a.css" and "c.js"
    // with a folder "b" give a.css, the content of b, then c.js. The order matters, as scripts run
    // and style rules override one another in the order of their tags.
    std::sort(entries.begin(), entries.end(),
              [](const std::pair<wxString, bool>& a, const std::pair<wxString, bool>& b) {
                  return a.first.compare(b.first) < 0;
              });

    wxString html;
    for (const auto& entry : entries)
    {
        if (!entry.second)
        {
            html += LightBoxTag(entry.first, styleName + "/" + entry.first);
            continue;
        }
        // The path on disk uses the platform's separator, while the address in the tag always uses
        // "/". Only one level of sub-folders is listed.
        const wxString subFolder = styleFolder + wxFILE_SEP_PATH + entry.first;
        for (const wxString& name : ListFolder(subFolder, "*.*", wxDIR_FILES))
            html += LightBoxTag(name, styleName + "/" + entry.first + "/" + name);
    }
    return html;
}

// The second pass adds escapes but leaves "%" alone, so those EncodeURL made or kept are not
// encoded twice: "a (1).png" becomes "a%20%281%29.png".
wxString CssUrlSafe(const wxString& address)
{
    const wxString encoded = EncodeURL(address);
    wxString safe;
    safe.reserve(encoded.length());
    for (wxUniChar c : encoded)
    {
        // What EncodeURL leaves that would end an unquoted url() or a
        // single-quoted attribute around it.
        if (c == '(' || c == ')' || c == '\'')
            AppendPercentByte(safe, c.GetValue());
        else
            safe += c;
    }
    return safe;
}
