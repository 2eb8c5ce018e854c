// The writers of the HTML node tree: indented HTML (the page beautifier),
// XHTML, plain text, and pixel-to-percent layout of stretched layer content.
// Every walk over a subtree uses an explicit stack, so a hostile page nested
// many thousand levels deep cannot exhaust the call stack.
#include "core/HtmlWriter.h"

#include "core/HtmlParser.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <initializer_list>
#include <string>
#include <vector>

using CHtmlNode = CHtmlParser::CHtmlNode;
using CHtmlElement = CHtmlParser::CHtmlElement;

namespace
{
// One indentation step of three blanks, so level 4 puts twelve blanks in front of a tag.
const wchar_t* const kIndent = L"   ";

// Deeper levels are written at this one, so that the indentation of a
// deeply nested page cannot grow the output quadratically.
const int kMaxIndentLevel = 100;

// Added to an html element that carries no xmlns attribute of its own; an existing one is left
// alone.
const char* const kXhtmlNamespace = "http://www.w3.org/1999/xhtml";

// The comparison is exact and case-sensitive, so callers pass names already lower-cased.
bool IsOneOf(const wxString& name, std::initializer_list<const wchar_t*> names)
{
    for (const wchar_t* candidate : names)
        if (name == candidate)
            return true;
    return false;
}

// Start tags that stay where they are instead of starting an indented line.
bool IsUnindentedStart(const wxString& name)
{
    return IsOneOf(name, {L"html", L"style", L"body", L"title", L"head", L"link", L"meta", L"script", L"php"});
}

// Applies to end tags that are nodes of their own. Unlike the start list it holds neither link nor
// script, so such a lone end tag is indented. The end tags of elements go by IsUnindentedStart
// instead.
bool IsUnindentedClose(const wxString& name)
{
    return IsOneOf(name, {L"html", L"style", L"body", L"title", L"head", L"meta", L"php"});
}

// Elements that browsers need written with a closing tag even when empty.
bool NeedsClosingTagWhenEmpty(const wxString& name)
{
    return IsOneOf(name, {L"textarea", L"label", L"canvas", L"title", L"iframe", L"div", L"strong", L"strike",
                          L"em", L"u", L"b", L"li", L"ul", L"h1", L"h2", L"h3", L"h4", L"h5", L"h6", L"span"});
}

// The whole page lives in body and html; their content is not indented
// one more level.
bool KeepsChildLevel(const wxString& name)
{
    return name == L"body" || name == L"html";
}

// A level of zero or less adds nothing, which lets WriteScriptLines pass level - 1 without a
// check.
void AppendIndent(wxString& out, int level)
{
    const int count = std::min(level, kMaxIndentLevel);
    for (int i = 0; i < count; ++i)
        out += kIndent;
}

// Indents only where the output stands at the beginning of a line. In the middle of a line nothing
// is added, because a blank between text and an inline tag would show on the page. No line break
// is ever inserted here; the breaks come from the nodes' own text.
void Indent(wxString& out, int level)
{
    if (!NeedsIndent(out))
        return;
    // Blanks already on this line, left over from the source's own indentation, are replaced
    // rather than added to. Otherwise each pass of the beautifier would push the tag further to
    // the right.
    while (!out.empty() && (out.Last() == ' ' || out.Last() == '\t'))
        out.RemoveLast();
    AppendIndent(out, level);
}

// The declarations of a style attribute, split at the semicolons that are
// outside quotes and parentheses (so "url(data:...;base64,...)" stays whole).
std::vector<wxString> SplitDeclarations(const wxString& style)
{
    std::vector<wxString> declarations;
    wxString declaration;
    wxUniChar quote = 0;
    int depth = 0;
    for (wxUniChar ch : style)
    {
        if (quote != 0)
        {
            // Only the quote character that opened the string closes it, so the apostrophe in
            // "it's" does not end a double-quoted value.
            if (ch == quote)
                quote = 0;
        }
        else if (ch == '"' || ch == '\'')
        {
            quote = ch;
        }
        else if (ch == '(')
        {
            ++depth;
        }
        else if (ch == ')' && depth > 0)
        {
            // A closing parenthesis without an opening one counts as ordinary text, so depth never
            // falls below zero and later semicolons still split.
            --depth;
        }
        else if (ch == ';' && depth == 0)
        {
            declarations.push_back(declaration);
            declaration.clear();
            continue;
        }
        declaration += ch;
    }
    // The piece after the last semicolon is added even when empty: "a:1;" gives "a:1" and "".
    // RelativeAttributes skips the empty ones.
    declarations.push_back(declaration);
    return declarations;
}

// Whether text (blanks already removed) is a pixel length such as "12",
// "-3px" or "10.5PX".
bool IsPixelLength(const wxString& text)
{
    size_t i = 0;
    const size_t n = text.length();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    const size_t digits = i;
    while (i < n && text[i] >= '0' && text[i] <= '9')
        ++i;
    // At least one digit must come before a point or unit, so "", "px" and ".5px" are refused.
    if (i == digits)
        return false;
    if (i < n && text[i] == '.')
    {
        const size_t fraction = ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9')
            ++i;
        if (i == fraction)
            return false;
    }
    // Whatever follows the number has to be the whole unit. "50%", "2em" and "auto" fail here, and
    // their values stay as they were.
    const wxString unit = text.Mid(i).Lower();
    return unit.empty() || unit == "px";
}

// Lets a value such as " 12 px" pass the strict test of IsPixelLength, which allows no blanks at
// all.
wxString WithoutBlanks(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (wxUniChar ch : text)
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n' && ch != '\f')
            result += ch;
    return result;
}

// The percentage of dimension that the leading integer of a pixel length
// stands for, truncated towards zero; 100 when there is no dimension.
wxString ToPercent(const wxString& length, int dimension)
{
    // Also guards the division below. MakeRelative relies on this case: it passes 0 for nested
    // elements to make their sizes 100%.
    if (dimension <= 0)
        return "100%";
    int64_t value = 0;
    bool negative = false;
    size_t i = 0;
    if (i < length.length() && (length[i] == '+' || length[i] == '-'))
        negative = length[i++] == '-';
    // Values beyond any page size are clamped, so the result fits an int.
    for (; i < length.length() && length[i] >= '0' && length[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (length[i] - '0'), 10000000);
    if (negative)
        value = -value;
    // Example: "150px" in a width of 400 is 37.5 and becomes "37%"; "-3px" in 200 is -1.5 and
    // becomes "-1%". The digit loop stops at a decimal point, so "10.5px" counts as 10. With the
    // clamp the largest result is 1,000,000,000, for a dimension of 1, which an int still holds.
    const double percent = static_cast<double>(value) * 100.0 / dimension;
    return ToString(static_cast<int>(percent)) + "%";
}

// Writes each non-empty line of a script with indentation in front, one step less than the level
// given. Blanks the line already has are kept after it. Empty lines are dropped, and the last line
// gets a line feed even if the text had none, so a closing tag that follows starts on a new line.
void WriteScriptLines(wxString& out, const wxString& text, int level)
{
    size_t start = 0;
    while (start <= text.length())
    {
        size_t end = text.find('\n', start);
        if (end == wxString::npos)
            end = text.length();
        if (end > start)
        {
            AppendIndent(out, level - 1);
            out.append(text, start, end - start);
            out += '\n';
        }
        // Steps over the line feed. After the last line this is text.length() + 1, which ends the
        // loop; the loop condition admits start == length, where nothing is left to write.
        start = end + 1;
    }
}

// The declarations of a style attribute with every property name lower-cased
// and the blank after its colon dropped. Values keep their letter case: file
// names in url() are case-sensitive on most servers.
wxString NormalizeStyleAttribute(const wxString& value)
{
    wxString result;
    result.reserve(value.length());
    // The scan switches between name and value. A colon ends the name, and a semicolon outside
    // quotes and parentheses ends the value. "COLOR: Red;Background:url(A;B.png)" becomes
    // "color:Red;background:url(A;B.png)".
    bool inName = true;
    bool dropBlank = false;
    wxUniChar quote = 0;
    int depth = 0;
    for (wxUniChar ch : value)
    {
        if (dropBlank)
        {
            // Holds for one character only, so just the first blank after the colon goes. Colons
            // inside a value, as in "http:", never set the flag, because it is set only while in a
            // name.
            dropBlank = false;
            if (ch == ' ')
                continue;
        }
        if (inName)
        {
            if (ch == ':')
            {
                inName = false;
                dropBlank = true;
            }
            else if (ch != ';')
            {
                ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch.GetValue())));
            }
            result += ch;
            continue;
        }
        if (quote != 0)
        {
            if (ch == quote)
                quote = 0;
        }
        else if (ch == '"' || ch == '\'')
        {
            quote = ch;
        }
        else if (ch == '(')
        {
            ++depth;
        }
        else if (ch == ')' && depth > 0)
        {
            --depth;
        }
        else if (ch == ';' && depth == 0)
        {
            inName = true;
        }
        result += ch;
    }
    return result;
}
} // namespace

// Whether the end of text is the beginning of a line: only blanks and tabs follow the last line
// break. Empty or entirely blank text counts as such too, so the first tag of a page can be
// indented.
bool NeedsIndent(const wxString& text)
{
    for (size_t i = text.length(); i > 0; --i)
    {
        const wxUniChar ch = text[i - 1];
        if (ch == ' ' || ch == '\t')
            continue;
        return ch == '\n' || ch == '\r';
    }
    return true;
}

// ---------------------------------------------------------------------------
// Attributes

wxString CHtmlParser::CHtmlAttribute::ToString() const
{
    // PHP code that stood inside the tag is written back as it was.
    if (m_Name.Contains("<?"))
        return m_Name;
    // Picks the quoting that leaves the value unchanged: double quotes normally, single quotes
    // when the value holds a double one. Only a value with both kinds is altered, its double
    // quotes becoming &quot;. Nothing else is escaped, so m_Value has to hold the value as it
    // stands in HTML source.
    if (!m_Value.Contains('"'))
        return m_Name + "=\"" + m_Value + "\"";
    if (!m_Value.Contains('\''))
        return m_Name + "='" + m_Value + "'";
    wxString value = m_Value;
    value.Replace("\"", "&quot;");
    return m_Name + "=\"" + value + "\"";
}

// ---------------------------------------------------------------------------
// Collections

void CHtmlParser::CHtmlNodeCollection::WriteHTML(wxString& out, int& level)
{
    for (CHtmlNode* node : m_Nodes)
    {
        // Nodes receive the level by reference; raising and lowering it around the call gives the
        // siblings the same level and hands the caller its own back, as long as the node leaves it
        // unchanged.
        ++level;
        node->WriteHTML(out, level);
        --level;
    }
}

void CHtmlParser::CHtmlNodeCollection::WriteXML(wxString& out)
{
    for (CHtmlNode* node : m_Nodes)
        node->WriteXML(out);
}

void CHtmlParser::CHtmlNodeCollection::ExtractText(wxString& out)
{
    for (CHtmlNode* node : m_Nodes)
        node->ExtractText(out);
}

void CHtmlParser::CHtmlNodeCollection::MakeRelative(int width, int height)
{
    for (CHtmlNode* node : m_Nodes)
        node->MakeRelative(width, height);
}

// ---------------------------------------------------------------------------
// Elements

bool CHtmlParser::CHtmlElement::IsScriptInHead() const
{
    return m_TagName.Lower() == "script" && m_Parent && m_Parent->GetElementName() == "head";
}

// Writes the start tag and, on the way, changes the tree: style attributes keep their normalized
// value afterwards. Tag names come out in lower case, attribute names as they are stored.
void CHtmlParser::CHtmlElement::WriteHTMLStart(wxString& out, int level)
{
    const wxString name = m_TagName.Lower();
    if (!IsUnindentedStart(name))
        Indent(out, level);
    out << '<' << name;
    for (size_t i = 0; i < m_Attributes.GetCount(); ++i)
    {
        CHtmlAttribute* attribute = m_Attributes.Item(i);
        if (attribute->m_Name.Lower() == "style")
            attribute->m_Value = NormalizeStyleAttribute(attribute->m_Value);
    }
    for (size_t i = 0; i < m_Attributes.GetCount(); ++i)
        out << ' ' << m_Attributes.Item(i)->ToString();
    // A slash is written only if the element was marked self-closing and has no children; with
    // children, WriteHTMLEnd writes a real end tag.
    if (!HasChildren() && m_SelfClosing)
        out << '/';
    out << '>';
}

void CHtmlParser::CHtmlElement::WriteHTMLEnd(wxString& out, int level)
{
    const wxString name = m_TagName.Lower();
    // Childless elements outside the list, such as br or img, get no end tag. A listed one gets it
    // unless WriteHTMLStart has already closed it with a slash.
    if (HasChildren() || (NeedsClosingTagWhenEmpty(name) && !m_SelfClosing))
    {
        // Uses the list for start tags, so that both tags of an element are treated alike.
        if (!IsUnindentedStart(name))
            Indent(out, level);
        out << "</" << name << '>';
    }
}

// Walks the subtree in document order with one frame for each open element. The start tag is
// written when a frame is made, the end tag when its children run out. level is only read, so the
// caller's value does not change.
void CHtmlParser::CHtmlElement::WriteHTML(wxString& out, int& level)
{
    struct Frame
    {
        CHtmlElement* element;
        size_t next;
        int level;      // of the element's own tags
        int childLevel; // of its children
    };
    auto begin = [&out](CHtmlElement* element, int at) {
        // A script directly in the head is written one level further out.
        const int own = element->IsScriptInHead() ? at - 1 : at;
        element->WriteHTMLStart(out, own);
        // Example: a div in a body at level 1 is also at level 1, since body adds none, and the
        // div's own children are at 2.
        const int child = KeepsChildLevel(element->m_TagName.Lower()) ? own : own + 1;
        return Frame{element, 0, own, child};
    };

    std::vector<Frame> stack;
    stack.push_back(begin(this, level));
    while (!stack.empty())
    {
        Frame& frame = stack.back();
        // Item has to answer null for an index past the last child; that is what ends an element
        // here and in the other walks.
        CHtmlNode* child = frame.element->m_Children->Item(frame.next);
        if (!child)
        {
            frame.element->WriteHTMLEnd(out, frame.level);
            stack.pop_back();
            continue;
        }
        // Both steps come before the push: it may move the stack's storage, after which frame must
        // not be used. The local copy of the level also keeps a child from changing the one its
        // siblings get.
        ++frame.next;
        int childLevel = frame.childLevel;
        if (child->GetType() == NodeElement)
            stack.push_back(begin(static_cast<CHtmlElement*>(child), childLevel));
        else
            child->WriteHTML(out, childLevel);
    }
}

// Writes the start of the element as XHTML (with its fixed rewrites) and
// returns the name written, for the closing tag; nothing more to write when
// the element has no children.
wxString CHtmlParser::CHtmlElement::WriteXMLStart(wxString& out)
{
    wxString name = m_TagName.Lower();
    if (name == "font")
    {
        // Colour and face become declarations of a style attribute.
        name = "span";
        wxString declarations;
        for (size_t i = 0; i < m_Attributes.GetCount();)
        {
            // The attribute's value has to be read before RemoveAt. i advances only when nothing
            // is removed, since the next attribute moves into the freed place. Other attributes,
            // such as size, stay on the span.
            CHtmlAttribute* attribute = m_Attributes.Item(i);
            const wxString attributeName = attribute->m_Name.Lower();
            if (attributeName == "color")
                declarations << "color:" << attribute->m_Value << ';';
            else if (attributeName == "face")
                declarations << "font-family:" << GetFontFamilyStack(attribute->m_Value, true) << ';';
            else
            {
                ++i;
                continue;
            }
            m_Attributes.RemoveAt(i);
        }
        if (!declarations.empty())
        {
            CHtmlAttribute* style = m_Attributes.GetAttribute("style");
            if (style)
            {
                // The new declarations come first, so that a colour or font already in the style
                // attribute still wins, as the later declaration does in CSS. color="red" with
                // style="margin:0" gives "color:red;margin:0;". The Replace removes the doubled
                // semicolon when the old value already ended in one.
                wxString value = declarations + style->m_Value + ";";
                value.Replace(";;", ";");
                style->m_Value = value;
            }
            else
            {
                m_Attributes.Add("style", declarations);
            }
        }
    }
    else if (name == "b")
    {
        name = "strong";
    }
    else if (name == "i")
    {
        name = "em";
    }
    else if (name == "html")
    {
        if (!m_Attributes.GetAttribute("xmlns"))
            m_Attributes.Add("xmlns", kXhtmlNamespace);
    }
    else if (name == "script")
    {
        for (size_t i = 0; i < m_Attributes.GetCount();)
        {
            if (m_Attributes.Item(i)->m_Name.IsSameAs("language", false))
                m_Attributes.RemoveAt(i);
            else
                ++i;
        }
    }

    out << '<' << name;
    for (size_t i = 0; i < m_Attributes.GetCount(); ++i)
        out << ' ' << m_Attributes.Item(i)->ToString();
    // Looks up the rewritten name: an empty font becomes "<span></span>" because span is on the
    // list. The self-closing mark of the source plays no part here.
    if (HasChildren())
        out << '>';
    else if (NeedsClosingTagWhenEmpty(name))
        out << "></" << name << '>';
    else
        out << "/>";
    return name;
}

// Same walk as WriteHTML, without levels, since XHTML output is not indented. Like WriteXMLStart
// it may leave the attributes of the tree changed.
void CHtmlParser::CHtmlElement::WriteXML(wxString& out)
{
    struct Frame
    {
        CHtmlElement* element;
        size_t next;
        // The name WriteXMLStart answered, not m_TagName: a font element is opened as span and has
        // to be closed as span.
        wxString name;
    };
    std::vector<Frame> stack;
    stack.push_back(Frame{this, 0, WriteXMLStart(out)});
    while (!stack.empty())
    {
        Frame& frame = stack.back();
        CHtmlNode* child = frame.element->m_Children->Item(frame.next);
        if (!child)
        {
            // A childless element was already closed by WriteXMLStart, so a tag here would be one
            // too many.
            if (frame.element->HasChildren())
                out << "</" << frame.name << '>';
            stack.pop_back();
            continue;
        }
        ++frame.next;
        if (child->GetType() == NodeElement)
        {
            auto* element = static_cast<CHtmlElement*>(child);
            wxString name = element->WriteXMLStart(out);
            stack.push_back(Frame{element, 0, name});
        }
        else
        {
            child->WriteXML(out);
        }
    }
}

// Collects the text of the subtree in document order. Elements add nothing themselves, not even a
// blank or line break, so "<p>a</p><p>b</p>" gives "ab".
void CHtmlParser::CHtmlElement::ExtractText(wxString& out)
{
    std::vector<std::pair<CHtmlElement*, size_t>> stack;
    stack.emplace_back(this, 0);
    while (!stack.empty())
    {
        auto& [element, next] = stack.back();
        CHtmlNode* child = element->m_Children->Item(next);
        if (!child)
        {
            stack.pop_back();
            continue;
        }
        // next refers into the stack and has to be advanced before emplace_back, which may move
        // the storage.
        ++next;
        if (child->GetType() == NodeElement)
            stack.emplace_back(static_cast<CHtmlElement*>(child), 0);
        else
            child->ExtractText(out);
    }
}

// Turns the pixel layout of this element into percentages of width and height. Elements below it
// are visited through a list of pending ones, filled from last to first so that they are taken in
// document order.
void CHtmlParser::CHtmlElement::MakeRelative(int width, int height)
{
    RelativeAttributes(width, height, false);
    // Inside an object's own element, sizes fill it; offsets stay in pixels,
    // so inner parts are not pushed out of the object.
    std::vector<CHtmlElement*> pending;
    for (size_t i = m_Children->GetCount(); i > 0; --i)
        if (m_Children->Item(i - 1)->GetType() == NodeElement)
            pending.push_back(static_cast<CHtmlElement*>(m_Children->Item(i - 1)));
    while (!pending.empty())
    {
        CHtmlElement* element = pending.back();
        pending.pop_back();
        element->RelativeAttributes(0, 0, true);
        for (size_t i = element->m_Children->GetCount(); i > 0; --i)
            if (element->m_Children->Item(i - 1)->GetType() == NodeElement)
                pending.push_back(static_cast<CHtmlElement*>(element->m_Children->Item(i - 1)));
    }
}

// Converts width and height attributes and the left, top, width and height declarations of a
// style. In an area 400 wide, "left: 50px; width:200px" becomes "left:12%;width:50%;". With nested
// set and both dimensions 0, "left:10px;width:80px" becomes "left:10px;width:100%;". Values that
// are not pixel lengths stay, so running it again does not change percentages.
void CHtmlParser::CHtmlElement::RelativeAttributes(int width, int height, bool nested)
{
    for (size_t i = 0; i < m_Attributes.GetCount(); ++i)
    {
        CHtmlAttribute* attribute = m_Attributes.Item(i);
        const wxString name = attribute->m_Name.Lower();
        if (name == "width" || name == "height")
        {
            const wxString length = WithoutBlanks(attribute->m_Value);
            if (IsPixelLength(length))
                attribute->m_Value = ToPercent(length, name == "width" ? width : height);
            continue;
        }
        if (name != "style")
            continue;

        wxString value;
        for (wxString declaration : SplitDeclarations(attribute->m_Value))
        {
            declaration.Trim(true).Trim(false);
            if (declaration.empty())
                continue;
            // The first colon separates name and value; later ones, as in an address, belong to
            // the value.
            const int colon = declaration.Find(':');
            if (colon != wxNOT_FOUND)
            {
                const wxString property = declaration.Left(colon).Trim(true).Trim(false).Lower();
                const wxString length = WithoutBlanks(declaration.Mid(colon + 1));
                const bool horizontal = property == "left" || property == "width";
                const bool vertical = property == "top" || property == "height";
                const bool offset = property == "left" || property == "top";
                if ((horizontal || vertical) && IsPixelLength(length) && !(nested && offset))
                    declaration = property + ":" + ToPercent(length, horizontal ? width : height);
            }
            value << declaration << ';';
        }
        // The style is put together anew even when nothing was converted: empty declarations
        // vanish and each remaining one ends in a semicolon.
        attribute->m_Value = value;
    }
}

// ---------------------------------------------------------------------------
// Other nodes

void CHtmlParser::CHtmlElementClose::WriteHTML(wxString& out, int& level)
{
    const wxString name = m_TagName.Lower();
    if (!IsUnindentedClose(name))
        Indent(out, level);
    out << "</" << name << '>';
}

void CHtmlParser::CHtmlElementClose::WriteXML(wxString& out)
{
    out << "</" << m_TagName.Lower() << '>';
}

void CHtmlParser::CHtmlComment::WriteHTML(wxString& out, int&)
{
    // m_Text is the part between the delimiters, which are added here and so must not be in it.
    out << "<!--" << m_Text << "-->";
}

void CHtmlParser::CHtmlComment::WriteXML(wxString& out)
{
    out << "<!--" << m_Text << "-->";
}

void CHtmlParser::CSgmlComment::WriteHTML(wxString& out, int&)
{
    out << "<!" << m_Text << '>';
}

void CHtmlParser::CSgmlComment::WriteXML(wxString& out)
{
    out << "<!" << m_Text << '>';
}

void CHtmlParser::CHtmlScript::WriteHTML(wxString& out, int& level)
{
    // Script text is indented anew in HTML only; WriteXML writes it unchanged.
    WriteScriptLines(out, m_Text, level);
}

void CHtmlParser::CHtmlScript::WriteXML(wxString& out)
{
    out << m_Text;
}

void CHtmlParser::CHtmlStyleSheet::WriteHTML(wxString& out, int&)
{
    out << m_Text;
}

void CHtmlParser::CHtmlStyleSheet::WriteXML(wxString& out)
{
    out << m_Text;
}

void CHtmlParser::CHtmlText::WriteHTML(wxString& out, int&)
{
    // Written without escaping, so characters such as < and & have to be in m_Text as references
    // already.
    out << m_Text;
}

void CHtmlParser::CHtmlText::WriteXML(wxString& out)
{
    out << m_Text;
}

void CHtmlParser::CHtmlText::ExtractText(wxString& out)
{
    // References are not resolved: "&amp;" in m_Text arrives in the extracted text as "&amp;".
    out << m_Text;
}

void CHtmlParser::CHtmlPHP::WriteHTML(wxString& out, int&)
{
    // Nothing is put around the code, so its opening and closing marks have to be part of m_Text.
    out << m_Text;
}

void CHtmlParser::CHtmlPHP::WriteXML(wxString& out)
{
    out << m_Text;
}
