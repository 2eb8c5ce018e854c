/*
 * Turns XML text into a tree of CXmlElement objects and back, and offers lookups and edits on that
 * tree. Load hands a file's text to Parse, which scans it character by character, has ValidateTag
 * classify tags and hangs new elements under the innermost open one. Store takes its text from
 * Generate, whose CreateTag walks the tree and brackets each element with OpenTag and CloseTag.
 * Element text stays escaped in m_Data: Parse stores it as read, the editing methods pass it
 * through EscapeXML, and OpenTag writes it unchanged. Child walks and searches share one cursor
 * per parent, m_ChildIndex.
 */
#include "core/XmlDocument.h"

#include "core/AtomicFileWriter.h"
#include "core/XmlFile.h"

#include <wx/convauto.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <cstring>

// A depth of -1 means that no element is open; OpenTag counts up before it indents, which puts the
// root at 0.
CXmlDocument::CXmlDocument()
    : m_KeepWhiteSpace(false), m_Depth(-1), m_Encoding("UTF-8"), m_Current(&m_Root)
{
}

// m_Root is a member, so its own destructor deletes the elements below it.
CXmlDocument::~CXmlDocument() = default;

// Pointers to elements below the root dangle after this, also when Parse makes the call. The root
// itself is only emptied, so &m_Root stays valid.
void CXmlDocument::DeleteContents()
{
    std::vector<CXmlElement*> children;
    children.swap(m_Root.m_Children);
    for (CXmlElement* child : children)
        delete child;
    m_Root.m_Name.clear();
    m_Root.m_AttributeText.clear();
    // A reused document must not report attributes of the previous content.
    m_Root.m_AttributeNames.Clear();
    m_Root.m_AttributeValues.Clear();
    m_Root.m_Data.clear();
    m_Root.m_Parent = nullptr;
    // With -1, GetNextSibling returns null until GetFirstChild or FindElement sets a position.
    m_Root.m_ChildIndex = -1;
    m_Current = &m_Root;
}

namespace
{
bool EndsWith(const wxString& text, const char* tail)
{
    const size_t n = std::strlen(tail);
    // The length test comes first because the unsigned subtraction would wrap for a text shorter
    // than tail.
    return text.length() >= n && text.compare(text.length() - n, n, tail) == 0;
}

// How a markup declaration ("<!...") that the scanner is inside ends.
enum class Declaration
{
    None,    // not inside one, or one that ends at the first ">"
    Comment, // "<!--" ... "-->"
    CData,   // "<![CDATA[" ... "]]>"
    Doctype, // "<!DOCTYPE" ... ">" outside its internal subset "[...]"
};
} // namespace

// One pass with two states: inside a tag the characters collect in tag; outside, pendingStart and
// pendingEnd bound the element text, which is cut out at the next "<". For <a><b>x</b></a> the
// first tag names the root, the second creates child b and makes it current, x becomes b's text
// when "</b>" begins, and that end tag climbs back to the root. The name in an end tag is not
// compared with the open element.
bool CXmlDocument::Parse(const wxString& text)
{
    DeleteContents();
    m_RawText = text;

    CXmlElement* current = &m_Root;
    bool inTag = false;
    wxString tag;
    tag.reserve(std::min<size_t>(65536, text.length() + 1));
    size_t pendingStart = 0;
    size_t pendingEnd = 0;
    Declaration declaration = Declaration::None;
    int subsetDepth = 0;
    wxUniChar quote = 0;

    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i)
    {
        wxUniChar c = text[i];

        if (inTag && declaration != Declaration::None)
        {
            // Comments, character data and document types may hold "<" and ">"
            // of their own; they end only at their proper closing mark.
            tag += c;
            bool ended = false;
            // The minimum length keeps the opening dashes from counting as closing ones: "<!-->"
            // ends in "-->" but has only 5 characters, while the shortest complete comment,
            // "<!---->", has 7.
            if (declaration == Declaration::Comment)
                ended = c == '>' && tag.length() >= 7 && EndsWith(tag, "-->");
            else if (declaration == Declaration::CData)
                ended = c == '>' && tag.length() >= 12 && EndsWith(tag, "]]>");
            else if (quote != 0)
            {
                // Inside quotes only the matching quote matters. In <!DOCTYPE a [<!ENTITY b
                // "]>">]> the quoted "]>" changes nothing, the next ">" is passed over at depth 1,
                // and the last one ends the declaration at depth 0.
                if (c == quote)
                    quote = 0;
            }
            else if (c == '"' || c == '\'')
                quote = c;
            else if (c == '[')
                ++subsetDepth;
            else if (c == ']' && subsetDepth > 0)
                --subsetDepth;
            else if (c == '>' && subsetDepth == 0)
                ended = true;
            if (ended)
            {
                // Skipped like every "<!" tag; the scanner stays inside a tag,
                // so text up to the next "<" is dropped.
                tag.clear();
                declaration = Declaration::None;
            }
            continue;
        }

        if (c == '\n' || c == '\r' || c == '\t')
        {
            if (inTag)
            {
                // Inside a tag every line break or tab separates like a blank,
                // so a name and an attribute on the next line stay apart.
                tag += ' ';
                continue;
            }
            // Without m_KeepWhiteSpace a line break leaves pendingEnd alone. In "a\nb" the b then
            // moves the end past the break, which so stays in the text, while a break directly
            // before the next tag is cut off. A tab does move the end and is trimmed later if it
            // stands at an edge.
            if (c != '\t' && !m_KeepWhiteSpace)
                continue;
            pendingEnd = i + 1;
            continue;
        }

        if (c == '<')
        {
            // A "<" starts the tag afresh, so an unfinished tag before it is forgotten: "<a <b>"
            // yields only b.
            tag = "<";
            if (pendingEnd > pendingStart)
            {
                // The text goes to the element open at this point and replaces what it had: in
                // <a>x<b/>y</a>, a ends up with "y".
                wxString data = text.substr(pendingStart, pendingEnd - pendingStart);
                if (!m_KeepWhiteSpace)
                    data.Trim(true).Trim(false);
                // A run of white space between tags (indentation) is not text.
                if (m_KeepWhiteSpace || !data.empty())
                    current->m_Data = data;
            }
            inTag = true;
            pendingStart = pendingEnd = i + 1;
            continue;
        }

        if (c == '>')
        {
            tag += '>';
            wxString content;
            const int kind = ValidateTag(tag, content);
            tag.clear();
            // inTag stays true here, so what follows a skipped tag collects in tag and is
            // discarded at the next "<". The line break after the XML declaration vanishes this
            // way.
            if (kind == -1)
                continue;
            if (kind == 0 || kind == 2)
            {
                // Line breaks and tabs inside the tag are blanks by now, so one search finds the
                // end of the name. An empty element written as <b /> arrives as "b " and gives the
                // name "b" with no attributes.
                const size_t blank = content.find(' ');
                wxString name = blank == wxString::npos ? content : content.substr(0, blank);
                wxString attributes = blank == wxString::npos ? wxString() : content.substr(blank + 1);
                attributes.Trim(true).Trim(false);
                // The first named element fills m_Root instead of becoming its child. A second
                // top-level element therefore lands below the root: <a></a><b/> makes b a child of
                // a.
                if (m_Root.m_Name.empty())
                {
                    m_Root.m_Name = name;
                    m_Root.m_AttributeText = attributes;
                    m_Root.ParseAttributes(attributes);
                }
                else
                {
                    CXmlElement* element = new CXmlElement;
                    element->m_Name = name;
                    element->m_AttributeText = attributes;
                    element->ParseAttributes(attributes);
                    element->m_Parent = current;
                    current->m_Children.push_back(element);
                    current = element;
                }
            }
            // The root has no parent, so surplus end tags leave current at the root instead of
            // making it null.
            if ((kind == 1 || kind == 2) && current->m_Parent)
                current = current->m_Parent;
            pendingStart = pendingEnd = i + 1;
            inTag = false;
            continue;
        }

        if (inTag)
        {
            tag += c;
            // Each mark is compared only when the tag has exactly that length, so it counts only
            // at the very start, and Upper does not run again for every further character of a
            // long tag.
            if (tag.length() == 4 && tag == "<!--")
                declaration = Declaration::Comment;
            else if (tag.length() == 9 && tag == "<![CDATA[")
                declaration = Declaration::CData;
            else if (tag.length() == 9 && tag.Upper() == "<!DOCTYPE")
            {
                declaration = Declaration::Doctype;
                subsetDepth = 0;
                quote = 0;
            }
        }
        else
            pendingEnd = i + 1;
    }
    m_Current = current;
    return true;
}

// Copies the tag without its brackets while previous remembers the character before. "<b>" gives 0
// and "b", "</b>" gives 1 and "b", "<b/>" gives 2 and "b", and "<?xml?>" gives -1.
int CXmlDocument::ValidateTag(const wxString& tag, wxString& content)
{
    content.clear();
    if (tag.empty())
        return -1;
    int result = 0;
    wxUniChar previous = 0;
    for (wxUniChar c : tag)
    {
        if (previous == '/' && c == '>')
        {
            // The closing slash was copied one step earlier, before the ">" showed that it belongs
            // to the markup. A slash elsewhere, as in an attribute value, stays in content.
            if (!content.empty())
                content.RemoveLast();
            result = 2;
        }
        if (previous == '<')
        {
            if (c == '!' || c == '?')
                return -1;
            if (c == '/')
            {
                result = 1;
                previous = c;
                continue;
            }
        }
        if (c != '<' && c != '>')
            content += c;
        previous = c;
    }
    return result;
}

bool CXmlDocument::Load(const wxString& path)
{
    // A missing file returns before Parse and keeps the present tree; an existing one that cannot
    // be read goes on with empty text and clears it.
    if (path.empty() || !wxFileName::FileExists(path))
        return false;
    wxXmlFile file(path);
    wxString text;
    if (file.Open(wxConvAuto()))
        text = file.m_Text;
    Parse(text);
    return true;
}

bool CXmlDocument::Store(const wxString& path, wxString* error)
{
    const wxString text = Generate();
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // Generate writes at least the declaration, so an empty buffer means that the conversion
    // failed. Returning here leaves the existing file untouched.
    if (!text.empty() && utf8.length() == 0)
    {
        if (error)
            *error = wxString::Format(_("Cannot save \"%s\": the text cannot be written as UTF-8."), path);
        return false;
    }
    return CAtomicFileWriter::WriteFile(path, utf8.data(), utf8.length(), error);
}

wxString CXmlDocument::Generate()
{
    wxString out;
    out << "<?xml version=\"1.0\" encoding=\"" << m_Encoding << "\"?>\r\n";
    // CreateTag relies on the depth it finds, so the count starts over for each document.
    m_Depth = -1;
    CreateTag(&m_Root, out);
    return out;
}

namespace
{
// Indentation stops growing here: the text of a damaged, very deeply nested
// tree would otherwise grow with the square of its depth.
const int MaxIndentation = 64;

size_t Indentation(int depth)
{
    return static_cast<size_t>(std::clamp(depth, 0, MaxIndentation));
}
} // namespace

void CXmlDocument::OpenTag(CXmlElement* element, wxString& out)
{
    ++m_Depth;
    out.append(Indentation(m_Depth), '\t');
    out << "<" << element->m_Name;
    // This rebuilds m_AttributeText from the name and value lists, so a change made to that text
    // alone does not reach the output.
    element->RenderAttributes();
    if (!element->m_AttributeText.empty())
        out << " " << element->m_AttributeText;
    out << ">";
    // Text follows the start tag directly, without a line break or tabs that a reader keeping
    // white space would take as part of it.
    if (!element->m_Data.empty())
        out << element->m_Data;
    else
        out << "\r\n";
}

void CXmlDocument::CloseTag(CXmlElement* element, wxString& out)
{
    // An element with text gets no tabs before its end tag, as they would be added to the text.
    if (element->m_Data.empty())
        out.append(Indentation(m_Depth), '\t');
    out << "</" << element->m_Name << ">\r\n";
    --m_Depth;
}

bool CXmlDocument::CreateTag(CXmlElement* element, wxString& out)
{
    if (!element)
        return true;
    // An explicit stack instead of recursion: deep trees from damaged files
    // must not exhaust the call stack.
    struct Frame
    {
        CXmlElement* element;
        size_t next;
    };
    std::vector<Frame> stack;
    OpenTag(element, out);
    stack.push_back({element, 0});
    while (!stack.empty())
    {
        Frame& top = stack.back();
        if (top.next < top.element->m_Children.size())
        {
            // The cursor must advance before push_back, which may move the frames and leave top
            // dangling. The next round fetches top again.
            CXmlElement* child = top.element->m_Children[top.next++];
            if (!child)
                continue;
            OpenTag(child, out);
            stack.push_back({child, 0});
        }
        else
        {
            CloseTag(top.element, out);
            stack.pop_back();
        }
    }
    return true;
}

CXmlElement* CXmlDocument::GetFirstChild(CXmlElement* parent)
{
    if (!parent || parent->m_Children.empty())
        return nullptr;
    parent->m_ChildIndex = 0;
    return parent->m_Children[0];
}

CXmlElement* CXmlDocument::GetNextSibling(CXmlElement* parent)
{
    if (!parent || parent->m_ChildIndex < 0)
        return nullptr;
    const size_t count = parent->m_Children.size();
    if (static_cast<size_t>(parent->m_ChildIndex) >= count)
        return nullptr;
    // At the end the index stops at count, so further calls keep returning null. With two children
    // it goes from 0 to 1 (second child) to 2 (null).
    ++parent->m_ChildIndex;
    if (static_cast<size_t>(parent->m_ChildIndex) >= count)
        return nullptr;
    return parent->m_Children[static_cast<size_t>(parent->m_ChildIndex)];
}

CXmlElement* CXmlDocument::FindElement(CXmlElement* parent, const wxString& name)
{
    if (!parent)
        return nullptr;
    for (size_t i = 0; i < parent->m_Children.size(); ++i)
    {
        CXmlElement* child = parent->m_Children[i];
        if (child && child->m_Name.IsSameAs(name, false))
        {
            parent->m_ChildIndex = static_cast<int>(i);
            return child;
        }
    }
    // Ends the walk, so a GetNextSibling after a failed search returns null rather than continuing
    // from an older position.
    parent->m_ChildIndex = -1;
    return nullptr;
}

CXmlElement* CXmlDocument::AddElement(CXmlElement* parent, const wxString& name, const wxString& data,
                                      const wxString& attributes)
{
    if (!parent)
        parent = &m_Root;
    CXmlElement* element = new CXmlElement;
    element->m_Name = name;
    element->m_Name.Trim(true).Trim(false);
    if (!data.empty())
        element->m_Data = EscapeXML(data, false);
    if (!attributes.empty())
    {
        element->m_AttributeText = attributes;
        element->ParseAttributes(attributes);
    }
    parent->m_Children.push_back(element);
    return element;
}

// Goes through FindElement and so moves the parent's walk position. A missing child and one
// without text both give "".
wxString CXmlDocument::GetChildElementData(CXmlElement* parent, const wxString& name)
{
    CXmlElement* child = FindElement(parent, name);
    return child ? child->GetData() : wxString();
}

CXmlElement* CXmlDocument::SetChildElementData(CXmlElement* parent, const wxString& name, const wxString& data,
                                               const wxString& attributes)
{
    CXmlElement* child = FindElement(parent ? parent : &m_Root, name);
    if (!child)
        return AddElement(parent, name, data, attributes);
    // Empty data clears the text, whereas empty attributes leave the existing ones as they are.
    // Given attributes are merged by name; others the child has remain.
    child->m_Data = EscapeXML(data, false);
    if (!attributes.empty())
    {
        child->m_AttributeText = attributes;
        child->ParseAttributes(attributes);
    }
    return child;
}

namespace
{
// Whether target is element itself or anywhere below it.
bool IsInSubtree(CXmlElement* element, const CXmlElement* target)
{
    std::vector<CXmlElement*> pending{element};
    while (!pending.empty())
    {
        CXmlElement* node = pending.back();
        pending.pop_back();
        if (node == target)
            return true;
        for (CXmlElement* child : node->m_Children)
            if (child)
                pending.push_back(child);
    }
    return false;
}
} // namespace

bool CXmlDocument::AddChild(CXmlElement* parent, CXmlElement* child)
{
    if (!parent)
        parent = &m_Root;
    if (!child || child == &m_Root)
        return false;
    // Adding an element twice or below itself would delete it twice or loop forever.
    if (std::find(parent->m_Children.begin(), parent->m_Children.end(), child) != parent->m_Children.end())
        return false;
    // This also catches child == parent. If b lies below a, adding a to b is refused because the
    // search from a reaches b.
    if (IsInSubtree(child, parent))
        return false;
    // From here on the parent deletes child, so the caller has to detach it from any other parent
    // first; only this parent's list was searched.
    parent->m_Children.push_back(child);
    return true;
}

void CXmlDocument::RemoveChild(CXmlElement* parent, CXmlElement* child)
{
    if (!parent)
        parent = &m_Root;
    auto found = std::find(parent->m_Children.begin(), parent->m_Children.end(), child);
    // m_ChildIndex is not adjusted: if a walk over a, b, c stands on a and a is removed, the next
    // step returns c.
    if (found != parent->m_Children.end())
        parent->m_Children.erase(found);
}

// The search uses m_ChildIndex of every element it enters as its cursor, so walks in progress
// there lose their place. Only children are compared, so the starting element itself is not
// deleted.
bool CXmlDocument::DeleteElement(CXmlElement* element, CXmlElement* parent)
{
    CXmlElement* start = parent ? parent : &m_Root;
    if (!element || start->m_Children.empty())
        return false;
    // Depth-first search with each element's own cursor, without recursion.
    std::vector<CXmlElement*> stack{start};
    start->m_ChildIndex = 0;
    while (!stack.empty())
    {
        CXmlElement* node = stack.back();
        const int index = node->m_ChildIndex;
        if (index < 0 || static_cast<size_t>(index) >= node->m_Children.size())
        {
            stack.pop_back();
            // The subtree just finished hung at the parent's cursor, so the parent moves on to the
            // next child; without this step it would enter the same subtree again.
            if (!stack.empty())
                ++stack.back()->m_ChildIndex;
            continue;
        }
        CXmlElement* child = node->m_Children[static_cast<size_t>(index)];
        if (child == element)
        {
            // The entry leaves the list before the delete, so the parent keeps no pointer to freed
            // memory.
            node->m_Children.erase(node->m_Children.begin() + index);
            delete child;
            return true;
        }
        if (child && !child->m_Children.empty())
        {
            child->m_ChildIndex = 0;
            stack.push_back(child);
        }
        else
            ++node->m_ChildIndex;
    }
    return false;
}

wxString CXmlDocument::EscapeXML(const wxString& text, bool escapeQuotes)
{
    return EscapeXML(text.wc_str(), text.length(), escapeQuotes);
}

// Expects plain text: each "&" is escaped, so "&amp;" would become "&amp;amp;". With escapeQuotes,
// a"<b gives a&quot;&lt;b; without it the quote stays, which is enough for element text.
wxString CXmlDocument::EscapeXML(const wxChar* text, size_t length, bool escapeQuotes)
{
    wxString result;
    if (!text)
        return result;
    result.reserve(length);
    for (size_t i = 0; i < length && text[i] != 0; ++i)
    {
        const wxChar c = text[i];
        // Characters XML 1.0 does not allow, not even as references, are
        // dropped: the controls but tab, line feed and carriage return,
        // surrogate halves, U+FFFE and U+FFFF.
        const unsigned long code = static_cast<unsigned long>(c);
        if ((code < 0x20 && c != '\t' && c != '\n' && c != '\r') || (code >= 0xD800 && code <= 0xDFFF) ||
            code == 0xFFFE || code == 0xFFFF || code > 0x10FFFF)
            continue;
        switch (c)
        {
        case '&':
            result << "&amp;";
            break;
        case '<':
            result << "&lt;";
            break;
        case '>':
            result << "&gt;";
            break;
        case '"':
            result << (escapeQuotes ? "&quot;" : "\"");
            break;
        case '\'':
            result << (escapeQuotes ? "&apos;" : "'");
            break;
        default:
            // U+00E9 becomes "&#233;", so the result holds nothing but ASCII.
            if (static_cast<unsigned long>(c) < 128)
                result << c;
            else
                result << "&#" << static_cast<unsigned long>(c) << ";";
            break;
        }
    }
    return result;
}
