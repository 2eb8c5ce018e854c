/*
 * Holds one element's attributes and text and frees its subtree. Attributes live in two parallel
 * lists, names and values, matched by index and kept unescaped; ParseAttributes fills them from
 * markup through SetAttribute, and RenderAttributes turns them back into escaped markup. Element
 * text is the reverse case: m_Data stays escaped and GetData resolves it on each call through
 * UnescapeXML.
 */
#include "core/XmlElement.h"

#include "core/StringHelpers.h"
#include "core/XmlDocument.h"

#include <wx/html/htmlpars.h>

#include <algorithm>

CXmlElement::CXmlElement()
    : m_Parent(nullptr), m_ChildIndex(0)
{
}

// Takes over each descendant's children before deleting it, so every nested destructor finds an
// empty list and the call depth stays at one level. For a chain a, b, c, deleting a queues b, then
// c.
CXmlElement::~CXmlElement()
{
    std::vector<CXmlElement*> pending;
    pending.swap(m_Children);
    while (!pending.empty())
    {
        CXmlElement* element = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), element->m_Children.begin(), element->m_Children.end());
        element->m_Children.clear();
        delete element;
    }
}

wxString CXmlElement::GetAttribute(const wxString& name) const
{
    // The lists are public and may differ in length; the shorter one bounds the valid pairs.
    const size_t count = std::min(m_AttributeNames.GetCount(), m_AttributeValues.GetCount());
    for (size_t i = 0; i < count; ++i)
        if (m_AttributeNames[i].IsSameAs(name, false))
            return m_AttributeValues[i];
    return wxEmptyString;
}

void CXmlElement::SetAttribute(const wxString& name, const wxString& value)
{
    const size_t count = std::min(m_AttributeNames.GetCount(), m_AttributeValues.GetCount());
    for (size_t i = 0; i < count; ++i)
    {
        if (m_AttributeNames[i].IsSameAs(name, false))
        {
            m_AttributeValues[i] = value;
            return;
        }
    }
    // Keep both lists the same length even if a caller filled one directly.
    m_AttributeNames.SetCount(count);
    m_AttributeValues.SetCount(count);
    m_AttributeNames.Add(name);
    m_AttributeValues.Add(value);
}

void CXmlElement::ParseAttributes(const wxChar* text)
{
    if (text)
        ParseAttributes(wxString(text));
}

// Each round takes one pair: in id="1" x="a&amp;b" the first "=" is at 2 and the quotes at 3 and
// 5, so id gets "1" and the search resumes at 6. A repeated name overwrites the earlier value, and
// a value without a closing quote runs to the end of the text.
void CXmlElement::ParseAttributes(const wxString& text)
{
    size_t pos = 0;
    const size_t length = text.length();
    while (pos < length)
    {
        const size_t equals = text.find('=', pos);
        if (equals == wxString::npos)
            break;
        wxString name = text.substr(pos, equals - pos);
        name.Trim(true).Trim(false);

        // Without an opening double quote (a value in single quotes, say)
        // there is no value to take, and nothing after it can be trusted.
        const size_t open = text.find('"', equals + 1);
        if (open == wxString::npos)
            break;
        const size_t close = text.find('"', open + 1);
        wxString value = close == wxString::npos ? text.substr(open + 1) : text.substr(open + 1, close - open - 1);
        value = RemoveChar(value, '"');
        // References are resolved after the value is cut out, so a "&quot;" in it cannot be
        // mistaken for the closing quote.
        SetAttribute(name, UnescapeXML(value));
        if (close == wxString::npos)
            break;
        pos = close + 1;
    }
}

void CXmlElement::RenderAttributes()
{
    m_AttributeText.clear();
    const size_t count = std::min(m_AttributeNames.GetCount(), m_AttributeValues.GetCount());
    for (size_t i = 0; i < count; ++i)
    {
        // Quotes must be escaped here because the value stands between double quotes.
        m_AttributeText << m_AttributeNames[i] << "=\"" << CXmlDocument::EscapeXML(m_AttributeValues[i], true)
                        << "\" ";
    }
}

wxString CXmlElement::GetData() const
{
    return UnescapeXML(m_Data);
}

namespace
{
bool IsReferenceChar(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '#';
}

// The character of a "#65" or "#x41" reference, or 0 when the text is not a
// well-formed reference to a character that can exist.
wxUniChar NumericReference(const wxString& entity)
{
    // Position 0 holds the "#". For "#x41" the base becomes 16 and the digits give 4, then 4 * 16
    // + 1 = 65, "A".
    size_t pos = 1;
    unsigned base = 10;
    if (pos < entity.length() && (entity[pos] == 'x' || entity[pos] == 'X'))
    {
        base = 16;
        ++pos;
    }
    if (pos >= entity.length())
        return 0;
    unsigned long code = 0;
    for (; pos < entity.length(); ++pos)
    {
        const wxUniChar c = entity[pos];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return 0;
        code = code * base + digit;
        // Checking after every digit keeps code small, so a long row of digits cannot overflow it.
        if (code > 0x10FFFF)
            return 0;
    }
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return wxUniChar(static_cast<wxUint32>(code));
}
} // namespace

// A single pass whose output is not scanned again, so "&amp;lt;" becomes "&lt;" and not "<". This
// makes it undo exactly one round of EscapeXML.
wxString CXmlElement::UnescapeXML(const wxString& text)
{
    if (text.find('&') == wxString::npos)
        return text;

    static const wxHtmlEntitiesParser entities;
    wxString result;
    result.reserve(text.length());
    const size_t length = text.length();
    size_t pos = 0;
    while (pos < length)
    {
        const wxUniChar c = text[pos];
        if (c != '&')
        {
            result += c;
            ++pos;
            continue;
        }
        size_t end = pos + 1;
        while (end < length && IsReferenceChar(text[end]))
            ++end;
        const wxString entity = text.substr(pos + 1, end - pos - 1);
        const bool semicolon = end < length && text[end] == ';';

        wxUniChar resolved = 0;
        if (!entity.empty() && entity[0] == '#')
            resolved = NumericReference(entity);
        else if (!entity.empty())
            resolved = entities.GetEntityChar(entity);

        // The semicolon is optional: "&lt b" gives "< b". next lies at least one past the "&", so
        // the loop advances even for a lone "&", which is copied as it is.
        const size_t next = semicolon ? end + 1 : end;
        if (resolved != 0)
            result += resolved;
        else
            result += text.substr(pos, next - pos);
        pos = next;
    }
    return result;
}
