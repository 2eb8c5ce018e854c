/*
 * Turns style sheet text into a list of sections and answers questions about their values. Load
 * hands a file's text to Parse, which cleans it line by line and gathers one rule at a time.
 * StoreRule then parts the selectors, SplitAndAdd the declarations, and SetValue writes each pair
 * into m_Sections. SetValue also keeps m_Index in step, and lookups go through that map. The
 * getters read the stored text through GetValue and interpret it at the time of the question, so
 * they give fallbacks until a sheet has been parsed.
 */
#include "core/CssParser.h"

#include "core/StringHelpers.h"
#include "core/XmlFile.h"
#include "core/BorderStyles.h"

#include <wx/convauto.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/log.h>

#include <climits>
#include <cstddef>
#include <cstring>

// ---------------------------------------------------------------------------
// CArrayCCssSection

CArrayCCssSection::CArrayCCssSection(const CArrayCCssSection& other)
{
    *this = other;
}

CArrayCCssSection& CArrayCCssSection::operator=(const CArrayCCssSection& other)
{
    // Without this test a self-assignment would empty the source before copying from it.
    if (this == &other)
        return *this;
    DoEmpty();
    m_Items.reserve(other.m_Items.size());
    for (const auto& section : other.m_Items)
        m_Items.push_back(std::make_unique<CCssSection>(*section));
    return *this;
}

CArrayCCssSection::~CArrayCCssSection() = default;

// Each copy gets its own heap object, so growing the vector moves only pointers: references to
// sections handed out earlier stay valid, and section may itself be an element of this array.
void CArrayCCssSection::Add(const CCssSection& section, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        m_Items.push_back(std::make_unique<CCssSection>(section));
}

void CArrayCCssSection::RemoveAt(size_t index, size_t count)
{
    if (index >= m_Items.size())
        return;
    // Comparing count with what is left avoids overflow in index + count. With 5 sections, index 3
    // and count 10, last becomes 5 and two sections go.
    const size_t last = count > m_Items.size() - index ? m_Items.size() : index + count;
    m_Items.erase(m_Items.begin() + static_cast<std::ptrdiff_t>(index),
                  m_Items.begin() + static_cast<std::ptrdiff_t>(last));
}

void CArrayCCssSection::DoEmpty()
{
    m_Items.clear();
}

// The reference stays valid while the section is in the array, whatever is added later.
CCssSection& CArrayCCssSection::Item(size_t index)
{
    static CCssSection outOfRange;
    wxCHECK_MSG(index < m_Items.size(), outOfRange = CCssSection(), "style sheet section index out of range");
    return *m_Items[index];
}

const CCssSection& CArrayCCssSection::Item(size_t index) const
{
    // Needs no reset, as callers get it only as const.
    static const CCssSection outOfRange;
    wxCHECK_MSG(index < m_Items.size(), outOfRange, "style sheet section index out of range");
    return *m_Items[index];
}

// ---------------------------------------------------------------------------
// Text helpers

namespace
{
// Only the text is lower-cased, so prefix must be given in lower case or it will not match.
bool StartsWithNoCase(const wxString& text, size_t pos, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    if (pos + n > text.length())
        return false;
    for (size_t i = 0; i < n; ++i)
        if (static_cast<wxChar>(wxTolower(text[pos + i])) != static_cast<wxChar>(prefix[i]))
            return false;
    return true;
}

// Lower-cases a line except the addresses inside url(...), which name files
// and data whose letter case matters.
wxString LowerOutsideUrls(const wxString& line)
{
    wxString result;
    result.reserve(line.length());
    size_t i = 0;
    while (i < line.length())
    {
        if (StartsWithNoCase(line, i, "url("))
        {
            // Written in lower case whatever the source had, because later steps search for "url("
            // exactly. "URL(Img/A.PNG) No-Repeat" becomes "url(Img/A.PNG) no-repeat".
            result << "url(";
            i += 4;
            const size_t close = line.find(')', i);
            // An address not closed on this line keeps its case up to the line's end. Otherwise
            // the loop resumes at the parenthesis itself, which is copied like any other
            // character.
            const size_t end = close == wxString::npos ? line.length() : close;
            result << line.substr(i, end - i);
            i = end;
            continue;
        }
        result += static_cast<wxChar>(wxTolower(line[i]));
        ++i;
    }
    return result;
}

// Position of a "//" that starts a line comment: not inside a url(...), a
// double-quoted string or a /* */ comment (inComment: the line starts inside
// one). npos when there is none.
size_t FindLineComment(const wxString& line, bool inComment)
{
    const size_t length = line.length();
    size_t i = 0;
    while (i < length)
    {
        if (inComment)
        {
            // Everything up to the end of the block comment is passed over, so a "//" within it
            // does not count.
            const size_t end = line.find("*/", i);
            if (end == wxString::npos)
                return wxString::npos;
            inComment = false;
            i = end + 2;
            continue;
        }
        const wxUniChar c = line[i];
        if (c == '/' && i + 1 < length && line[i + 1] == '/')
            return i;
        if (c == '/' && i + 1 < length && line[i + 1] == '*')
        {
            inComment = true;
            i += 2;
            continue;
        }
        if (c == '"')
        {
            const size_t end = line.find('"', i + 1);
            // A string left open takes up the rest of the line, so no comment can start there.
            if (end == wxString::npos)
                return wxString::npos;
            i = end + 1;
            continue;
        }
        if (StartsWithNoCase(line, i, "url("))
        {
            const size_t end = line.find(')', i + 4);
            if (end == wxString::npos)
                return wxString::npos;
            i = end + 1;
            continue;
        }
        ++i;
    }
    return wxString::npos;
}

// Splits at separator where it stands outside parentheses and double quotes,
// so "url(data:image/png;base64,...)" stays one token.
std::vector<wxString> SplitOutsideParentheses(const wxString& text, wxUniChar separator)
{
    std::vector<wxString> tokens;
    wxString token;
    int depth = 0;
    bool quoted = false;
    for (wxUniChar c : text)
    {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '(')
            ++depth;
        else if (!quoted && c == ')' && depth > 0)
            --depth;
        else if (!quoted && depth == 0 && c == separator)
        {
            tokens.push_back(token);
            token.clear();
            continue;
        }
        token += c;
    }
    // The last token is added even when empty: "a: b;" gives "a: b" and "". Callers must cope with
    // empty tokens.
    tokens.push_back(token);
    return tokens;
}

wxString Trimmed(wxString text)
{
    return text.Trim(true).Trim(false);
}

// The leading integer of a text: blanks skipped, an optional sign, digits up
// to the first other character; 0 without digits or beyond the int range.
int LeadingInteger(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '-' || text[i] == '+'))
    {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so value is at most INT_MAX before the next multiplication and
        // the long long cannot overflow. "12px" gives 12, " -3pt" gives -3, and 2147483648 gives 0
        // with either sign.
        if (value > INT_MAX)
            return 0;
    }
    return static_cast<int>(negative ? -value : value);
}

// Storing and looking up must both go through this key, or "H1" and "h1" would land in different
// sections.
std::wstring IndexKey(const wxString& selector)
{
    return selector.Lower().ToStdWstring();
}

// "scheme:..." (two or more letters, so not a drive letter) or "//host/...".
bool IsAbsoluteAddress(const wxString& address)
{
    if (address.StartsWith("//"))
        return true;
    size_t i = 0;
    while (i < address.length() && ((address[i] >= 'a' && address[i] <= 'z') || (address[i] >= 'A' && address[i] <= 'Z') ||
                                    (i > 0 && ((address[i] >= '0' && address[i] <= '9') || address[i] == '+' ||
                                               address[i] == '-' || address[i] == '.'))))
        ++i;
    // At least two characters must precede the colon: "data:..." stops at 4 and is absolute,
    // "c:/a.png" stops at 1 and is not, "images/a.png" stops at a slash and is not.
    return i >= 2 && i < address.length() && address[i] == ':';
}
} // namespace

// ---------------------------------------------------------------------------
// CCssParser

CCssParser::CCssParser()
    : m_KeepCase(false)
{
}

CCssParser::~CCssParser() = default;

bool CCssParser::Load(const wxString& path)
{
    if (path.empty() || !wxFileName::FileExists(path))
        return false;
    wxXmlFile file(path);
    if (!file.Open(wxConvAuto()))
        return false;
    // The folder keeps its final slash so that an address can be appended directly:
    // "themes/base/ui.css" gives "themes/base/". Without a slash it is empty and addresses stay
    // relative. It changes only once the file has been opened.
    const size_t slash = path.rfind('/');
    m_BaseFolder = slash == wxString::npos ? wxString() : path.substr(0, slash + 1);
    Parse(file.m_Text);
    return true;
}

namespace
{
// The blanks wxString::Trim removes.
inline bool IsTrimmedBlank(wxStringCharType c)
{
    // The bound keeps blanks beyond ASCII in the text, even where wxIsspace would count them.
    return c < 127 && wxIsspace(c);
}

// The next line of text from pos on: a line ends at a line feed, a carriage
// return or both together. The line is trimmed at both ends and loses its
// single quotes; pos moves past the line end. False at the end of the text.
bool NextLine(const wxString& text, size_t& pos, wxString& line)
{
    const size_t length = text.length();
    const wxStringCharType* data = text.wx_str();
    while (pos < length)
    {
        size_t end = pos;
        while (end < length && data[end] != '\n' && data[end] != '\r')
            ++end;
        size_t first = pos, last = end;
        // At the end of the text this leaves pos one past the length, which ends the loop on the
        // next call.
        pos = end < length && data[end] == '\r' && end + 1 < length && data[end + 1] == '\n' ? end + 2 : end + 1;
        while (first < last && IsTrimmedBlank(data[first]))
            ++first;
        while (last > first && IsTrimmedBlank(data[last - 1]))
            --last;
        // Blank lines are passed over here, but a line made only of single quotes still comes back
        // as an empty line, so the caller has to test for that.
        if (first == last)
            continue;
        line.clear();
        for (size_t i = first; i < last; ++i)
            if (data[i] != '\'')
                line += data[i];
        return true;
    }
    return false;
}

// Removes the /* */ comments of a line in one pass; each comment closed on
// the line becomes one blank. inComment: the line starts inside a comment,
// and on return whether an unclosed comment runs on into the next line.
// False when the whole line lies inside a comment.
bool RemoveBlockComments(wxString& line, bool& inComment)
{
    // Most of the work is saved for lines without any comment, which stay untouched.
    if (!inComment && line.find("/*") == wxString::npos)
        return true;
    size_t pos = 0;
    if (inComment)
    {
        const size_t end = line.find("*/");
        // inComment stays true and the line is left as it was; the caller must drop it.
        if (end == wxString::npos)
            return false;
        pos = end + 2;
        inComment = false;
    }
    wxString kept;
    kept.reserve(line.length() - pos);
    while (pos < line.length())
    {
        const size_t open = line.find("/*", pos);
        if (open == wxString::npos)
        {
            kept.append(line, pos, wxString::npos);
            break;
        }
        kept.append(line, pos, open - pos);
        const size_t close = line.find("*/", open + 2);
        if (close == wxString::npos)
        {
            // The text before the open comment is still kept and returned for parsing; only the
            // rest of the line is lost.
            inComment = true;
            break;
        }
        kept += ' ';
        pos = close + 2;
    }
    line.swap(kept);
    return true;
}
} // namespace

// Earlier sections are not cleared, so several sheets can be read in turn; a later value replaces
// an earlier one of the same selector and name. A rule takes effect only at its closing brace, so
// one still open at the end of the text is not stored.
bool CCssParser::Parse(const wxString& text)
{
    // The text is read a line at a time, so reading a sheet needs little
    // more memory than the sections it adds.
    wxString selectors;
    wxString declarations;
    bool inBlock = false;
    bool inComment = false;
    wxString line;
    for (size_t pos = 0; NextLine(text, pos, line);)
    {
        if (!m_KeepCase)
            line = LowerOutsideUrls(line);
        // Words are later split at blanks only, so tabs must not remain.
        line.Replace("\t", " ");

        const size_t lineComment = FindLineComment(line, inComment);
        if (lineComment != wxString::npos)
            line.Truncate(lineComment);

        if (!RemoveBlockComments(line, inComment))
            continue;

        line.Trim(true).Trim(false);
        if (line.empty())
            continue;

        const size_t brace = line.find('{');
        if (brace != wxString::npos)
        {
            // A rule may have its selectors on earlier lines, on this one or on both; what stands
            // before the brace is joined to what was gathered so far.
            declarations.clear();
            const wxString before = Trimmed(line.substr(0, brace));
            if (!before.empty())
                selectors << before;
            line.erase(0, brace + 1);
            inBlock = true;
            const size_t close = line.find('}');
            // A rule closed on its opening line is stored at once: "h1 { color: red }" stores "
            // color: red " for "h1". The cleared line then adds nothing in the branch below.
            if (close != wxString::npos)
            {
                declarations = line.substr(0, close);
                StoreRule(selectors, declarations);
                selectors.clear();
                declarations.clear();
                line.clear();
                inBlock = false;
            }
        }

        if (inBlock)
        {
            const size_t close = line.find('}');
            if (close != wxString::npos)
            {
                // The blank parts the text of two lines, so a value spread over lines keeps its
                // words separate.
                declarations << " " << line.substr(0, close);
                StoreRule(selectors, declarations);
                selectors.clear();
                declarations.clear();
                inBlock = false;
            }
            else
                declarations << " " << line;
        }
        else
        {
            // Outside a block, text is taken as selectors and kept until a brace opens. "h1," and
            // then "h2 {" give "h1,h2", which StoreRule parts at the comma.
            selectors << line;
            selectors.Trim(true).Trim(false);
        }
    }
    return true;
}

// Each selector of a list gets its own copy of the declarations, so "h1, h2" fills two independent
// sections. Empty entries, as after a trailing comma, are passed over.
void CCssParser::StoreRule(const wxString& selectors, const wxString& declarations)
{
    if (selectors.Find(',') == wxNOT_FOUND)
    {
        SplitAndAdd(selectors, declarations);
        return;
    }
    wxString copy = selectors;
    wxArrayString list;
    Split(copy, ",", list);
    for (const wxString& selector : list)
        if (!selector.empty())
            SplitAndAdd(selector, declarations);
}

void CCssParser::SplitAndAdd(const wxString& selector, const wxString& declarations)
{
    for (wxString declaration : SplitOutsideParentheses(declarations, ';'))
    {
        // Parse has already dropped single quotes, but this method is public and may be given text
        // that still has them.
        declaration.Replace("'", wxEmptyString);
        declaration.Trim(true).Trim(false);
        // Only the first colon separates: "filter: progid:..." and
        // "url(data:...)" values keep theirs.
        const size_t colon = declaration.find(':');
        // This also drops the empty token behind a final semicolon.
        if (colon == wxString::npos)
            continue;
        const wxString name = Trimmed(declaration.substr(0, colon));
        const wxString value = Trimmed(declaration.substr(colon + 1));
        if (name.empty() || value.empty())
            continue;

        // The shorthand is not stored under its own name but spread over the detailed properties,
        // which the getters ask for. "#fff url(a.png) no-repeat 0 50%" sets the colour, image and
        // repeat, and "0 50%" becomes the position.
        if (name != "background")
        {
            SetValue(selector, name, value);
            continue;
        }

        wxString copy = value;
        wxArrayString words;
        Split(copy, " ", words);
        wxString position;
        for (const wxString& word : words)
        {
            // The address is tested first because it may itself contain "#" or "repeat", as in
            // "url(repeat.png)".
            if (word.Find("url(") != wxNOT_FOUND)
                SetValue(selector, "background-image", word);
            else if (word.Find('#') != wxNOT_FOUND)
                SetValue(selector, "background-color", word);
            else if (word == "none")
            {
                SetValue(selector, "background-image", "none");
                SetValue(selector, "background-color", "transparent");
            }
            else if (word.Find("repeat") != wxNOT_FOUND)
                SetValue(selector, "background-repeat", word);
            else if (word == "fixed" || word == "scroll")
                SetValue(selector, "background-attachment", word);
            else
                position << " " << word;
        }
        position.Trim(true).Trim(false);
        if (!position.empty())
            SetValue(selector, "background-position", position);
    }
}

// Returns null for an unknown selector. The pointer refers to the parser's own section, not to a
// copy.
const CCssSection* CCssParser::FindSection(const wxString& selector) const
{
    const auto found = m_Index.find(IndexKey(selector));
    if (found == m_Index.end() || found->second >= m_Sections.GetCount())
        return nullptr;
    return &m_Sections.Item(found->second);
}

// m_Names and m_Values run in parallel, so both grow together. Setting a name again replaces its
// value in place and keeps its position.
bool CCssParser::SetValue(const wxString& selector, const wxString& name, const wxString& value)
{
    const std::wstring key = IndexKey(selector);
    const auto found = m_Index.find(key);
    if (found != m_Index.end() && found->second < m_Sections.GetCount())
    {
        CCssSection& section = m_Sections.Item(found->second);
        const int index = section.m_Names.Index(name, true);
        if (index != wxNOT_FOUND && static_cast<size_t>(index) < section.m_Values.GetCount())
            section.m_Values[static_cast<size_t>(index)] = value;
        else
        {
            section.m_Names.Add(name);
            section.m_Values.Add(value);
        }
        return true;
    }
    CCssSection section;
    // The section keeps the spelling of the selector that created it; only the map's key is
    // lower-cased.
    section.m_Selector = selector;
    section.m_Names.Add(name);
    section.m_Values.Add(value);
    m_Sections.Add(section);
    // Must follow Add, since the new section's index is the count less one. Sections are only ever
    // appended here, so the indices already in the map stay right.
    m_Index[key] = m_Sections.GetCount() - 1;
    return true;
}

wxString CCssParser::GetValue(const wxString& selector, const wxString& name) const
{
    const CCssSection* section = FindSection(selector);
    if (!section)
        return wxEmptyString;
    const int index = section->m_Names.Index(name, true);
    if (index == wxNOT_FOUND || static_cast<size_t>(index) >= section->m_Values.GetCount())
        return wxEmptyString;
    return section->m_Values[static_cast<size_t>(index)];
}

bool CCssParser::HasSection(const wxString& selector) const
{
    return FindSection(selector) != nullptr;
}

// Without a declaration the colour is made from an empty text and is not IsOk(), so callers should
// test it.
wxColour CCssParser::GetColor(const wxString& selector) const
{
    return wxColour(GetValue(selector, "color"));
}

wxColour CCssParser::GetBackgroundColor(const wxString& selector) const
{
    return wxColour(GetValue(selector, "background-color"));
}

// The detailed property wins over the shorthand, whose first word is taken as the width: "2px
// solid #ccc" gives 2. Units are dropped without conversion, so "2pt" gives 2 as well, and a word
// such as "thin" gives 0.
int CCssParser::GetBorderWidth(const wxString& selector) const
{
    wxString width = GetValue(selector, "border-width");
    if (width.empty())
    {
        const wxString border = GetValue(selector, "border");
        if (border.empty())
            return 0;
        width = SplitText(border, 0, ' ');
    }
    width.Replace("px", wxEmptyString);
    width.Replace("pt", wxEmptyString);
    width.Replace("em", wxEmptyString);
    return LeadingInteger(width);
}

// Falls back on the third word of the shorthand, "#ccc" in "1px solid #ccc".
wxColour CCssParser::GetBorderColor(const wxString& selector) const
{
    const wxString colour = GetValue(selector, "border-color");
    if (!colour.empty())
        return wxColour(colour);
    const wxString border = GetValue(selector, "border");
    if (border.empty())
        return wxNullColour;
    return wxColour(SplitText(border, 2, ' '));
}

// The second word of the shorthand serves when there is no "border-style". Keywords are compared
// ignoring case, and a missing declaration gives the same 3 as an unknown word.
int CCssParser::GetBorderStyle(const wxString& selector) const
{
    wxString style = GetValue(selector, "border-style");
    if (style.empty())
    {
        const wxString border = GetValue(selector, "border");
        if (border.empty())
            return 3;
        style = SplitText(border, 1, ' ');
    }
    for (int index = 0; index <= 8; ++index)
        if (GetBorderStyleKeyword(index).IsSameAs(style, false))
            return index;
    return 3;
}

wxString CCssParser::GetBackgroundImage(const wxString& selector) const
{
    wxString image = GetValue(selector, "background-image");
    if (image.empty())
        return image;

    // Addresses of the web and inline data are not files below the sheet's folder.
    wxString address = image;
    // This bare copy serves only to judge the kind of address; the result is built from image.
    address.Replace("url(", wxEmptyString);
    address.Replace("\"", wxEmptyString);
    address.Replace("'", wxEmptyString);
    address.Trim(false);
    const bool absolute = IsAbsoluteAddress(address);

    // The folder takes the place of "url(", and the quotes and closing parenthesis go below. With
    // the folder "css/", url("img/a.png") becomes css/img/a.png. A value without "url(", such as
    // "none", gets no folder.
    image.Replace("url(", absolute ? wxString() : m_BaseFolder);
    image.Replace("'n", "*n");
    image.Replace("'", wxEmptyString);
    image.Replace("*n", "'n");
    image.Replace("\"", wxEmptyString);
    while (!image.empty() && (image.Last() == ' ' || image.Last() == ')'))
        image.RemoveLast();
    if (absolute)
        return Trimmed(image);
    image.Replace("\\", "/");
    image.Replace("//", "/");
    return image;
}

wxString CCssParser::GetBackgroundPosition(const wxString& selector, bool horizontal) const
{
    wxString position = GetValue(selector, "background-position");
    wxArrayString words;
    // Only a value of exactly two words is parted. Any other is returned whole for both
    // directions, so a single "center" centres both ways.
    if (Split(position, " ", words) == 2)
        return horizontal ? words[0] : words[1];
    return position;
}

int CCssParser::GetBackgroundRepeat(const wxString& selector) const
{
    const wxString repeat = GetValue(selector, "background-repeat");
    if (repeat == "repeat-x")
        return 1;
    if (repeat == "repeat-y")
        return 2;
    if (repeat == "no-repeat")
        return 3;
    return 0;
}

int CCssParser::GetBackgroundHorizontalAlignment(const wxString& selector) const
{
    // A lone "bottom" arrives here too and gives 0, as it names no horizontal place.
    const wxString position = GetBackgroundPosition(selector, true);
    if (position == "center")
        return 1;
    if (position == "right")
        return 2;
    return 0;
}

int CCssParser::GetBackgroundVerticalAlignment(const wxString& selector) const
{
    // "right bottom" yields "bottom" and so 2; a lone "right" gives 0.
    const wxString position = GetBackgroundPosition(selector, false);
    if (position == "center")
        return 1;
    if (position == "bottom")
        return 2;
    return 0;
}
