#include "objects/text/RichTextXmlHandler.h"

#include "core/HtmlTextHelpers.h"
#include "core/XmlDocument.h"
#include "objects/text/RichTextLink.h"

#include <wx/log.h>
#include <wx/module.h>
#include <wx/mstream.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CRichTextXmlHandler, wxRichTextXMLHandler);

namespace
{
const char kUrlAttribute[] = " url=\"";
const char* const kExtraAttributes[] = {"target", "title", "class", "html"};

// An attribute value for the XML: the entities of the markup characters and
// references for line breaks and tabs, which a reader would otherwise turn
// into blanks. Other control characters cannot stand in XML and are dropped.
wxString EscapeAttribute(const wxString& value)
{
    wxString clean;
    clean.reserve(value.length());
    for (wxUniChar c : value)
    {
        const wxUniChar::value_type code = c.GetValue();
        if (code == '\n')
            clean += "&#10;";
        else if (code == '\r')
            clean += "&#13;";
        else if (code == '\t')
            clean += "&#9;";
        else if (code >= 0x20 && code != 0xFFFE && code != 0xFFFF)
            clean += CXmlDocument::EscapeXML(wxString(c), true);
    }
    return clean;
}

// The toolkit writes a run's link as its one "url" attribute; the stored
// form has the five fields apart. The toolkit escapes every double quote in
// attribute values and text (text quotes become symbol elements), so each
// ' url="' starts a url attribute and the next double quote ends it.
wxString SplitLinkAttributes(const wxString& xml)
{
    const wxString marker = kUrlAttribute;
    if (xml.find(marker) == wxString::npos)
        return xml;
    wxString result;
    result.reserve(xml.length() + 64);
    size_t position = 0;
    for (;;)
    {
        const size_t start = xml.find(marker, position);
        if (start == wxString::npos)
            break;
        const size_t valueStart = start + marker.length();
        const size_t end = xml.find('"', valueStart);
        if (end == wxString::npos)
            break;
        const CRichTextLink link = CRichTextLink::Unpack(FromSafeAttribute(xml.Mid(valueStart, end - valueStart)));
        result += xml.Mid(position, start - position);
        result += " url=\"" + EscapeAttribute(link.m_strURL) + "\"";
        if (!link.m_strURL.empty())
        {
            result += " target=\"" + EscapeAttribute(link.m_strTarget) + "\"";
            result += " title=\"" + EscapeAttribute(link.m_strTitle) + "\"";
            result += " class=\"" + EscapeAttribute(link.m_strClass) + "\"";
            result += " html=\"" + EscapeAttribute(link.m_strHtml) + "\"";
        }
        position = end + 1;
    }
    result += xml.Mid(position);
    return result;
}

// Whether the XML nests its elements no deeper than limit. Scans the
// markup without building a tree: comments, CDATA sections, declarations
// and processing instructions are skipped, quoted attribute values may hold
// any character.
bool NestingWithin(const char* data, size_t length, int limit)
{
    int depth = 0;
    size_t i = 0;
    const auto skipTo = [&](const char* terminator) {
        const size_t n = std::strlen(terminator);
        while (i + n <= length && std::memcmp(data + i, terminator, n) != 0)
            ++i;
        i += n;
    };
    while (i < length)
    {
        if (data[i] != '<')
        {
            ++i;
            continue;
        }
        if (i + 3 < length && std::memcmp(data + i, "<!--", 4) == 0)
        {
            skipTo("-->");
            continue;
        }
        if (i + 8 < length && std::memcmp(data + i, "<![CDATA[", 9) == 0)
        {
            skipTo("]]>");
            continue;
        }
        if (i + 1 < length && (data[i + 1] == '?' || data[i + 1] == '!'))
        {
            skipTo(">");
            continue;
        }
        if (i + 1 < length && data[i + 1] == '/')
        {
            --depth;
            skipTo(">");
            continue;
        }
        // A start tag: find its end outside quoted values.
        char quote = 0;
        size_t j = i + 1;
        for (; j < length; ++j)
        {
            const char c = data[j];
            if (quote)
            {
                if (c == quote)
                    quote = 0;
            }
            else if (c == '"' || c == '\'')
            {
                quote = c;
            }
            else if (c == '>')
            {
                break;
            }
        }
        if (j >= length)
            break;
        if (data[j - 1] != '/' && ++depth > limit)
            return false;
        i = j + 1;
    }
    return true;
}

// Calls visit on root and every element below it, without recursion (a
// damaged text can nest deeply).
template <typename Visit> void ForEachElement(wxXmlNode* root, Visit visit)
{
    std::vector<wxXmlNode*> pending{root};
    while (!pending.empty())
    {
        wxXmlNode* node = pending.back();
        pending.pop_back();
        for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        {
            if (child->GetType() == wxXML_ELEMENT_NODE)
                pending.push_back(child);
        }
        visit(node);
    }
}

// Puts the link fields of every element that has a "url" attribute back into
// the stored form of the attribute; a stored title is read like the others.
void JoinLinkAttributes(wxXmlNode* root)
{
    ForEachElement(root, [](wxXmlNode* node) {
        wxString url;
        if (node->GetType() != wxXML_ELEMENT_NODE || !node->GetAttribute("url", &url))
            return;
        CRichTextLink link(url);
        wxString* fields[] = {&link.m_strTarget, &link.m_strTitle, &link.m_strClass, &link.m_strHtml};
        for (size_t i = 0; i < 4; ++i)
        {
            node->GetAttribute(kExtraAttributes[i], fields[i]);
            node->DeleteAttribute(kExtraAttributes[i]);
        }
        node->DeleteAttribute("url");
        node->AddAttribute("url", link.Pack());
    });
}

// One attribute of a start tag as it stands in the bytes: from the blank
// before its name to its closing quote.
struct SRawAttribute
{
    std::string name;
    size_t start = 0;      // the blank before the name
    size_t valueStart = 0; // after the opening quote
    size_t valueEnd = 0;   // at the closing quote
};

bool IsXmlBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsXmlCharacter(unsigned long code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The value of an attribute as a reader of the XML gets it: entity and
// character references resolved, each literal line break or tab a blank (a
// carriage return and line feed together one blank). False when the value is
// not well-formed.
bool DecodeAttributeValue(const char* data, size_t length, wxString& value)
{
    std::string text;
    text.reserve(length);
    for (size_t i = 0; i < length; ++i)
    {
        const char c = data[i];
        if (c == '<')
            return false;
        if (c == '\r')
        {
            if (i + 1 < length && data[i + 1] == '\n')
                ++i;
            text += ' ';
            continue;
        }
        if (c == '\n' || c == '\t')
        {
            text += ' ';
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
        if (c != '&')
        {
            text += c;
            continue;
        }
        const char* end = static_cast<const char*>(std::memchr(data + i, ';', length - i));
        if (!end)
            return false;
        const std::string entity(data + i + 1, end);
        i = static_cast<size_t>(end - data);
        if (entity == "amp")
            text += '&';
        else if (entity == "lt")
            text += '<';
        else if (entity == "gt")
            text += '>';
        else if (entity == "quot")
            text += '"';
        else if (entity == "apos")
            text += '\'';
        else if (entity.size() > 1 && entity[0] == '#')
        {
            const bool hex = entity[1] == 'x';
            const std::string digits = entity.substr(hex ? 2 : 1);
            if (digits.empty() || digits.size() > 8)
                return false;
            unsigned long code = 0;
            for (char d : digits)
            {
                if (hex ? !std::isxdigit(static_cast<unsigned char>(d)) : !std::isdigit(static_cast<unsigned char>(d)))
                    return false;
                code = code * (hex ? 16 : 10) +
                       static_cast<unsigned long>(std::isdigit(static_cast<unsigned char>(d))
                                                      ? d - '0'
                                                      : std::tolower(static_cast<unsigned char>(d)) - 'a' + 10);
            }
            if (!IsXmlCharacter(code))
                return false;
            // The character as UTF-8.
            if (code < 0x80)
                text += static_cast<char>(code);
            else if (code < 0x800)
            {
                text += static_cast<char>(0xC0 | (code >> 6));
                text += static_cast<char>(0x80 | (code & 0x3F));
            }
            else if (code < 0x10000)
            {
                text += static_cast<char>(0xE0 | (code >> 12));
                text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                text += static_cast<char>(0x80 | (code & 0x3F));
            }
            else
            {
                text += static_cast<char>(0xF0 | (code >> 18));
                text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                text += static_cast<char>(0x80 | (code & 0x3F));
            }
        }
        else
            return false;
    }
    value = wxString::FromUTF8(text.data(), text.size());
    if (value.empty() && !text.empty())
        return false; // not UTF-8
    for (wxUniChar c : value)
    {
        if (!IsXmlCharacter(c.GetValue()))
            return false;
    }
    return true;
}

// Reads the attributes of the start tag at data[start] ('<'); tagEnd is set
// to its '>'. False when the tag is not well-formed.
bool ReadStartTag(const char* data, size_t length, size_t start, std::vector<SRawAttribute>& attributes, size_t& tagEnd)
{
    attributes.clear();
    size_t i = start + 1;
    while (i < length && !IsXmlBlank(data[i]) && data[i] != '>' && data[i] != '/')
        ++i;
    if (i == start + 1)
        return false;
    for (;;)
    {
        const size_t blank = i;
        while (i < length && IsXmlBlank(data[i]))
            ++i;
        if (i >= length)
            return false;
        if (data[i] == '>' || (data[i] == '/' && i + 1 < length && data[i + 1] == '>'))
        {
            tagEnd = data[i] == '>' ? i : i + 1;
            return true;
        }
        if (i == blank)
            return false; // attributes stand apart
        SRawAttribute attribute;
        attribute.start = blank;
        const size_t nameStart = i;
        while (i < length && !IsXmlBlank(data[i]) && data[i] != '=' && data[i] != '>' && data[i] != '/' &&
               data[i] != '<' && data[i] != '"' && data[i] != '\'')
            ++i;
        if (i == nameStart)
            return false;
        attribute.name.assign(data + nameStart, i - nameStart);
        while (i < length && IsXmlBlank(data[i]))
            ++i;
        if (i >= length || data[i] != '=')
            return false;
        ++i;
        while (i < length && IsXmlBlank(data[i]))
            ++i;
        if (i >= length || (data[i] != '"' && data[i] != '\''))
            return false;
        const char quote = data[i];
        attribute.valueStart = ++i;
        const char* close = static_cast<const char*>(std::memchr(data + i, quote, length - i));
        if (!close)
            return false;
        attribute.valueEnd = static_cast<size_t>(close - data);
        i = attribute.valueEnd + 1;
        for (const SRawAttribute& other : attributes)
        {
            if (other.name == attribute.name)
                return false;
        }
        attributes.push_back(std::move(attribute));
    }
}

// Whether "url" followed by an equals sign occurs anywhere, blanks between
// them or not: a text from another writer may quote its values with single
// quotes or space them.
bool MayHaveUrlAttribute(const std::vector<char>& bytes)
{
    static const char name[] = "url";
    const char* end = bytes.data() + bytes.size();
    for (const char* at = std::search(bytes.data(), end, name, name + 3); at != end;
         at = std::search(at + 3, end, name, name + 3))
    {
        const char* after = at + 3;
        while (after != end && IsXmlBlank(*after))
            ++after;
        if (after != end && *after == '=')
            return true;
    }
    return false;
}

// Puts the link fields of every start tag that has a "url" attribute back
// into the stored form of the attribute, straight in the bytes: the other
// attributes and everything between the tags stay as they are, so the text
// is read once. False, with bytes unchanged, when the markup around a link
// is not plain well-formed XML; the caller then takes the document route.
bool JoinLinkAttributesInPlace(std::vector<char>& bytes)
{
    const char* data = bytes.data();
    const size_t length = bytes.size();
    std::vector<char> result;
    size_t copied = 0;
    std::vector<SRawAttribute> attributes;
    size_t i = 0;
    const auto skipTo = [&](const char* terminator) {
        const size_t n = std::strlen(terminator);
        while (i + n <= length && std::memcmp(data + i, terminator, n) != 0)
            ++i;
        i += n;
    };
    while (i < length)
    {
        const char* open = static_cast<const char*>(std::memchr(data + i, '<', length - i));
        if (!open)
            break;
        i = static_cast<size_t>(open - data);
        if (i + 3 < length && std::memcmp(data + i, "<!--", 4) == 0)
        {
            skipTo("-->");
            continue;
        }
        if (i + 8 < length && std::memcmp(data + i, "<![CDATA[", 9) == 0)
        {
            skipTo("]]>");
            continue;
        }
        if (i + 1 < length && data[i + 1] == '!')
            return false; // a document type may declare entities of its own
        if (i + 1 < length && (data[i + 1] == '?' || data[i + 1] == '/'))
        {
            skipTo(">");
            continue;
        }
        size_t tagEnd = 0;
        if (!ReadStartTag(data, length, i, attributes, tagEnd))
            return false;
        const auto named = [&](const char* name) -> const SRawAttribute* {
            for (const SRawAttribute& attribute : attributes)
            {
                if (attribute.name == name)
                    return &attribute;
            }
            return nullptr;
        };
        const SRawAttribute* url = named("url");
        if (url)
        {
            wxString address;
            if (!DecodeAttributeValue(data + url->valueStart, url->valueEnd - url->valueStart, address))
                return false;
            CRichTextLink link(address);
            wxString* fields[] = {&link.m_strTarget, &link.m_strTitle, &link.m_strClass, &link.m_strHtml};
            for (size_t f = 0; f < 4; ++f)
            {
                const SRawAttribute* field = named(kExtraAttributes[f]);
                if (field && !DecodeAttributeValue(data + field->valueStart, field->valueEnd - field->valueStart,
                                                   *fields[f]))
                    return false;
            }
            if (result.empty())
                result.reserve(length + 64);
            // The tag without the five attributes, the stored url last.
            for (const SRawAttribute& attribute : attributes)
            {
                const bool linkField = attribute.name == "url" ||
                                       std::find_if(std::begin(kExtraAttributes), std::end(kExtraAttributes),
                                                    [&](const char* name) { return attribute.name == name; }) !=
                                           std::end(kExtraAttributes);
                if (!linkField)
                    continue;
                result.insert(result.end(), data + copied, data + attribute.start);
                copied = attribute.valueEnd + 1;
            }
            const size_t close = data[tagEnd - 1] == '/' ? tagEnd - 1 : tagEnd;
            size_t beforeClose = close;
            while (beforeClose > copied && IsXmlBlank(data[beforeClose - 1]))
                --beforeClose;
            result.insert(result.end(), data + copied, data + beforeClose);
            const wxString attribute = " url=\"" + EscapeAttribute(link.Pack()) + "\"";
            const wxScopedCharBuffer stored = attribute.utf8_str();
            result.insert(result.end(), stored.data(), stored.data() + stored.length());
            copied = beforeClose;
        }
        i = tagEnd + 1;
    }
    if (copied == 0)
        return true;
    result.insert(result.end(), data + copied, data + length);
    bytes.swap(result);
    return true;
}

// Whether a stored "#RRGGBB" colour, up to its closing quote, can be read:
// the toolkit reads the six digits as three hexadecimal pairs and asserts
// on anything else.
bool IsReadableHexColour(const char* value, const char* end, char quote = '"')
{
    if (end - value < 8 || value[0] != '#' || value[7] != quote)
        return false;
    // The toolkit reads the digits its writer writes, 0 to 9 and capitals
    // A to F; a small letter is no digit to it.
    return std::all_of(value + 1, value + 7, [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

// Whether some attribute value starting with "#" is not a readable colour;
// only then is the text walked attribute by attribute (links to an anchor
// start with "#" too and are kept).
bool HasUnreadableHexValue(const std::vector<char>& bytes)
{
    const char* begin = bytes.data();
    const char* end = begin + bytes.size();
    for (const char* at = std::find(begin, end, '#'); at != end; at = std::find(at + 1, end, '#'))
    {
        if (at == begin || (at[-1] != '"' && at[-1] != '\''))
            continue;
        const char* before = at - 1;
        while (before != begin && IsXmlBlank(before[-1]))
            --before;
        if (before != begin && before[-1] == '=' && !IsReadableHexColour(at, end, at[-1]))
            return true;
    }
    return false;
}

// Attributes the toolkit reads as a number and keeps as one of its named
// choices; a number outside the choices is no value the program can hold.
struct ChoiceAttribute
{
    const char* name;
    long lowest;
    long highest;
};
const ChoiceAttribute kChoiceAttributes[] = {
    {"alignment", 0, 4},         // default, left, centre, right, justified
    {"fontfamily", 70, 77},      // default .. teletype, unknown
    {"fontstyle", 90, 95},       // normal, italic, slant
    {"fontweight", 0, 1000},     // invalid, thin .. extra heavy, and the old 90..92
    {"collapse-borders", 0, 1},  // none, full
    {"whitespace-mode", 0, 5},   // none .. preformatted without wrapping
};

// Whether a stored number is one of the attribute's choices; the toolkit
// reads it as an integer, so leading blanks and a sign count, and a value
// with no number reads as 0.
bool IsChoiceValue(const ChoiceAttribute& choice, const std::string& value)
{
    char* parsed = nullptr;
    errno = 0;
    const long number = std::strtol(value.c_str(), &parsed, 10);
    if (parsed == value.c_str())
        return choice.lowest <= 0;
    return errno == 0 && number >= choice.lowest && number <= choice.highest;
}

// Calls `check` with the value of every attribute `name` in the bytes, as
// the parser would read it (blanks around "=", either quote); true as soon
// as one call is.
template <typename Check>
bool AnyAttributeValue(const std::vector<char>& bytes, const char* name, Check check)
{
    const char* begin = bytes.data();
    const char* end = begin + bytes.size();
    const size_t length = std::strlen(name);
    for (const char* at = std::search(begin, end, name, name + length); at != end;
         at = std::search(at + length, end, name, name + length))
    {
        if (at == begin || !IsXmlBlank(at[-1]))
            continue;
        const char* next = at + length;
        while (next != end && IsXmlBlank(*next))
            ++next;
        if (next == end || *next != '=')
            continue;
        ++next;
        while (next != end && IsXmlBlank(*next))
            ++next;
        if (next == end || (*next != '"' && *next != '\''))
            continue;
        const char quote = *next++;
        if (check(std::string(next, std::find(next, end, quote))))
            return true;
    }
    return false;
}

// Whether some choice attribute may hold a number outside its choices; only
// then is the text walked attribute by attribute. A value written with
// character references is left to that walk, which reads them.
bool HasUnreadableChoice(const std::vector<char>& bytes)
{
    for (const ChoiceAttribute& choice : kChoiceAttributes)
    {
        if (AnyAttributeValue(bytes, choice.name, [&](const std::string& value) {
                return value.find('&') != std::string::npos || !IsChoiceValue(choice, value);
            }))
            return true;
    }
    return false;
}

// Numbers of a text's runs and paragraphs that the toolkit reads as they
// stand: font sizes and indents. A damaged text may hold any number there,
// and numbers far past what a text can show overflow the toolkit's fonts,
// the text engine's units and the sums of the layout; each is read within
// its bound, which every number the program stores lies inside.
struct BoundedAttribute
{
    const char* name;
    long lowest;
    long highest;
};
const BoundedAttribute kBoundedAttributes[] = {
    {"fontpointsize", -CRichTextXmlHandler::LargestFontPoints, CRichTextXmlHandler::LargestFontPoints},
    {"fontsize", -CRichTextXmlHandler::LargestFontPoints, CRichTextXmlHandler::LargestFontPoints},
    {"fontpixelsize", -CRichTextXmlHandler::LargestFontPixels, CRichTextXmlHandler::LargestFontPixels},
    {"leftindent", -CRichTextXmlHandler::LargestIndent, CRichTextXmlHandler::LargestIndent},
    {"leftsubindent", -CRichTextXmlHandler::LargestIndent, CRichTextXmlHandler::LargestIndent},
    {"rightindent", -CRichTextXmlHandler::LargestIndent, CRichTextXmlHandler::LargestIndent},
};

// The number the toolkit reads from a stored value, within the bound; the
// toolkit reads an integer, so leading blanks and a sign count, and a value
// with no number reads as 0. False when the value reads within the bound as
// it stands.
bool OutOfBound(const BoundedAttribute& bound, const std::string& value, long& within)
{
    char* parsed = nullptr;
    errno = 0;
    const long number = std::strtol(value.c_str(), &parsed, 10);
    if (parsed == value.c_str() || (errno == 0 && number >= bound.lowest && number <= bound.highest))
        return false;
    // Past the range of long the value stands on the side of its sign.
    within = std::clamp(number, bound.lowest, bound.highest);
    return true;
}

// Whether some font size or indent may be out of its bound; only then is the
// text walked attribute by attribute. A value written with character
// references is left to that walk, which reads them.
bool HasUnboundedNumber(const std::vector<char>& bytes)
{
    for (const BoundedAttribute& bound : kBoundedAttributes)
    {
        if (AnyAttributeValue(bytes, bound.name, [&](const std::string& value) {
                long within = 0;
                return value.find('&') != std::string::npos || OutOfBound(bound, value, within);
            }))
            return true;
    }
    return false;
}

// Brings every font size and indent into its bound.
void BoundNumbers(wxXmlNode* root)
{
    ForEachElement(root, [](wxXmlNode* node) {
        for (wxXmlAttribute* attribute = node->GetAttributes(); attribute; attribute = attribute->GetNext())
        {
            for (const BoundedAttribute& bound : kBoundedAttributes)
            {
                long within = 0;
                if (attribute->GetName() == bound.name &&
                    OutOfBound(bound, std::string(attribute->GetValue().utf8_str()), within))
                    attribute->SetValue(wxString::Format("%ld", within));
            }
        }
    });
}

// The text and background colours are read from a name as well as from
// "#RRGGBB"; a value that is neither is read as a colour that is not one,
// which the text then saves as no colour at all.
const char* const kNamedColourAttributes[] = {"textcolor", "bgcolor"};

// Whether a text or background colour is given otherwise than as "#..."
// (the program always writes "#RRGGBB"); only then is the text walked
// attribute by attribute.
bool HasColourByName(const std::vector<char>& bytes)
{
    for (const char* name : kNamedColourAttributes)
    {
        if (AnyAttributeValue(bytes, name, [](const std::string& value) { return !value.empty() && value[0] != '#'; }))
            return true;
    }
    return false;
}

// Drops every choice attribute whose number is none of the choices: the
// text keeps its default there.
void DropUnreadableChoices(wxXmlNode* root)
{
    ForEachElement(root, [](wxXmlNode* node) {
        std::vector<wxString> unreadable;
        for (wxXmlAttribute* attribute = node->GetAttributes(); attribute; attribute = attribute->GetNext())
        {
            for (const ChoiceAttribute& choice : kChoiceAttributes)
            {
                if (attribute->GetName() == choice.name &&
                    !IsChoiceValue(choice, std::string(attribute->GetValue().utf8_str())))
                    unreadable.push_back(attribute->GetName());
            }
        }
        for (const wxString& name : unreadable)
            node->DeleteAttribute(name);
    });
}

// Drops every colour attribute ("textcolor", "bgcolor", border and outline
// colours...) whose "#" value is not six hexadecimal digits, and every text
// or background colour that names no colour: a damaged project loses that
// colour, not the text.
void DropUnreadableColours(wxXmlNode* root)
{
    ForEachElement(root, [](wxXmlNode* node) {
        std::vector<wxString> unreadable;
        for (wxXmlAttribute* attribute = node->GetAttributes(); attribute; attribute = attribute->GetNext())
        {
            const wxString name = attribute->GetName().Lower();
            const wxString& value = attribute->GetValue();
            if (!name.Contains("colo") || value.empty())
                continue;
            if (value.StartsWith("#"))
            {
                const std::string quoted = std::string(value.utf8_str()) + '"';
                if (!IsReadableHexColour(quoted.data(), quoted.data() + quoted.size()))
                    unreadable.push_back(attribute->GetName());
            }
            else if (std::find(std::begin(kNamedColourAttributes), std::end(kNamedColourAttributes),
                               attribute->GetName()) != std::end(kNamedColourAttributes) &&
                     !wxColour(value).IsOk())
            {
                unreadable.push_back(attribute->GetName());
            }
        }
        for (const wxString& name : unreadable)
            node->DeleteAttribute(name);
    });
}

// A run's text with every character whole: a high and a low surrogate in a
// row become the one character they encode (texts saved where characters
// are 16 bits wide hold emoji as two symbol items, one per half); a lone
// surrogate or a number that is no character becomes U+FFFD, which a page
// can show, where the broken value would make the whole text unconvertible
// to UTF-8; a NUL is dropped.
wxString WholeCharacters(const wxString& text)
{
    // Characters are 32 bits wide here, so a surrogate half read from a
    // symbol item is one character of the string.
    const wchar_t* data = text.wc_str();
    const size_t length = text.length();
    const auto broken = [](long code) { return code <= 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF); };
    if (std::none_of(data, data + length, [&](wchar_t c) { return broken(static_cast<long>(c)); }))
        return text;
    std::wstring whole;
    whole.reserve(length);
    for (size_t i = 0; i < length; ++i)
    {
        const long code = static_cast<long>(data[i]);
        const long low = i + 1 < length ? static_cast<long>(data[i + 1]) : 0;
        if (code >= 0xD800 && code <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF)
        {
            whole += static_cast<wchar_t>(0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
            ++i;
        }
        else if (code != 0)
        {
            whole += broken(code) ? L'\xFFFD' : static_cast<wchar_t>(code);
        }
    }
    return wxString(whole);
}

bool IsPlainTextRun(wxRichTextObject* object)
{
    return object && object->GetClassInfo() == wxCLASSINFO(wxRichTextPlainText);
}

// The toolkit writes each double quote, control character and character
// outside the Basic Multilingual Plane of a run as an item of its own and
// reads every item back as a run of its own: a text with quotes or emoji
// would come back in parts, and its page with one element per part. Joins
// the parts again: adjacent runs that are not empty and have the same
// attributes and properties become one run, with whole characters.
void JoinSplitRuns(wxRichTextCompositeObject* composite)
{
    wxRichTextObjectList& children = composite->GetChildren();
    for (wxRichTextObjectList::compatibility_iterator node = children.GetFirst(); node; node = node->GetNext())
    {
        wxRichTextObject* child = node->GetData();
        if (wxRichTextCompositeObject* inner = wxDynamicCast(child, wxRichTextCompositeObject))
        {
            JoinSplitRuns(inner);
            continue;
        }
        if (!IsPlainTextRun(child))
            continue;
        wxRichTextPlainText* run = static_cast<wxRichTextPlainText*>(child);
        if (run->GetText().empty())
            continue;
        wxString text = run->GetText();
        for (wxRichTextObjectList::compatibility_iterator next = node->GetNext(); next; next = node->GetNext())
        {
            wxRichTextObject* following = next->GetData();
            if (!IsPlainTextRun(following))
                break;
            wxRichTextPlainText* part = static_cast<wxRichTextPlainText*>(following);
            if (part->GetText().empty() || !(part->GetAttributes() == run->GetAttributes()) ||
                !(part->GetProperties() == run->GetProperties()))
                break;
            text += part->GetText();
            following->Dereference();
            children.Erase(next);
        }
        run->SetText(WholeCharacters(text));
    }
}

// Installs the handler in front of the toolkit's handlers at start-up. The
// toolkit's rich-text module deletes every handler of the list when the
// program ends.
class CRichTextXmlHandlerModule : public wxModule
{
public:
    bool OnInit() override
    {
        wxRichTextBuffer::InsertHandler(new CRichTextXmlHandler);
        return true;
    }
    void OnExit() override {}

private:
    wxDECLARE_DYNAMIC_CLASS(CRichTextXmlHandlerModule);
};
wxIMPLEMENT_DYNAMIC_CLASS(CRichTextXmlHandlerModule, wxModule);
} // namespace

CRichTextXmlHandler::CRichTextXmlHandler() : wxRichTextXMLHandler("XML", "xml", wxRICHTEXT_TYPE_XML)
{
}

bool CRichTextXmlHandler::SaveBuffer(wxRichTextBuffer& buffer, wxMemoryBuffer& bytes)
{
    CRichTextXmlHandler handler;
    wxMemoryOutputStream out;
    if (!handler.SaveFile(&buffer, out))
        return false;
    bytes.Clear();
    const size_t size = static_cast<size_t>(out.GetSize());
    if (size)
        out.CopyTo(bytes.GetWriteBuf(size), size);
    bytes.SetDataLen(size);
    return true;
}

bool CRichTextXmlHandler::LoadBuffer(wxRichTextBuffer& buffer, const void* data, size_t length)
{
    CRichTextXmlHandler handler;
    wxMemoryInputStream in(data, length);
    return handler.LoadFile(&buffer, in);
}

namespace
{
// The toolkit's XML writer writes a text in small pieces, some ten to a
// paragraph. The toolkit's memory stream grows its buffer by each piece and
// leaves the growth to realloc, which moves the whole buffer every time
// under an allocator that never grows a block in place (the sanitizer
// build's: a text of a megabyte took over a quarter of an hour to store);
// this stream's string doubles its room instead.
class CBytesOutputStream : public wxOutputStream
{
public:
    std::string& Bytes() { return m_bytes; }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        m_bytes.append(static_cast<const char*>(buffer), size);
        return size;
    }
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(m_bytes.size()); }

private:
    std::string m_bytes;
};
} // namespace

bool CRichTextXmlHandler::DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream)
{
    CBytesOutputStream raw;
    if (!wxRichTextXMLHandler::DoSaveFile(buffer, raw))
        return false;
    const std::string& bytes = raw.Bytes();
    const wxString converted = SplitLinkAttributes(wxString::FromUTF8(bytes.data(), bytes.size()));
    const wxScopedCharBuffer utf8 = converted.utf8_str();
    stream.Write(utf8.data(), utf8.length());
    return stream.IsOk();
}

bool CRichTextXmlHandler::DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream)
{
    std::vector<char> bytes;
    char chunk[16384];
    while (stream.IsOk() && !stream.Eof())
    {
        stream.Read(chunk, sizeof(chunk));
        const size_t got = stream.LastRead();
        if (got == 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    if (!NestingWithin(bytes.data(), bytes.size(), MaxDepth))
        return false;

    // Only text with links, damaged colours or damaged choices needs its
    // attributes rewritten.
    const bool hasLinks = MayHaveUrlAttribute(bytes);
    const bool hasUnreadableColours = HasUnreadableHexValue(bytes) || HasColourByName(bytes);
    const bool hasUnreadableChoices = HasUnreadableChoice(bytes);
    const bool hasUnboundedNumbers = HasUnboundedNumber(bytes);
    // Links are joined in the bytes; only damaged text goes through a
    // document, which costs a second reading.
    const bool linksLeft = hasLinks && !JoinLinkAttributesInPlace(bytes);
    if (linksLeft || hasUnreadableColours || hasUnreadableChoices || hasUnboundedNumbers)
    {
        wxMemoryInputStream xmlIn(bytes.data(), bytes.size());
        wxXmlDocument document;
        wxLogNull quietParser; // a broken text is reported by the result
        if (document.Load(xmlIn, "UTF-8", wxXMLDOC_KEEP_WHITESPACE_NODES) && document.GetRoot())
        {
            if (linksLeft)
                JoinLinkAttributes(document.GetRoot());
            if (hasUnreadableColours)
                DropUnreadableColours(document.GetRoot());
            if (hasUnreadableChoices)
                DropUnreadableChoices(document.GetRoot());
            if (hasUnboundedNumbers)
                BoundNumbers(document.GetRoot());
            wxMemoryOutputStream joined;
            if (document.Save(joined, wxXML_NO_INDENTATION))
            {
                const size_t size = static_cast<size_t>(joined.GetSize());
                bytes.assign(size, '\0');
                if (size)
                    joined.CopyTo(bytes.data(), size);
            }
        }
    }
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxLogNull quiet;
    const bool loaded = wxRichTextXMLHandler::DoLoadFile(buffer, in);
    if (buffer)
    {
        JoinSplitRuns(buffer);
        buffer->UpdateRanges();
    }
    return loaded;
}
