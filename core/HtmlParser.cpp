#include "core/HtmlParser.h"

#include <wx/translation.h>

#include <algorithm>

namespace
{
// Space, tab, CR, LF and FF separate names and values everywhere in a tag,
// as they do in browsers.
bool IsBlank(wchar_t ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f';
}

wchar_t AsciiLower(wchar_t ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<wchar_t>(ch + ('a' - 'A')) : ch;
}

// Whether text ends with marker (ASCII letters compared ignoring case).
bool EndsWithNoCase(const std::wstring& text, const std::wstring& marker)
{
    if (text.size() < marker.size())
        return false;
    const size_t start = text.size() - marker.size();
    for (size_t i = 0; i < marker.size(); ++i)
        if (AsciiLower(text[start + i]) != AsciiLower(marker[i]))
            return false;
    return true;
}

std::wstring LowerName(const wxString& name)
{
    return name.Lower().ToStdWstring();
}

bool IsOpen(const CHtmlParser::CHtmlElement* element)
{
    return !element->HasChildren() && !element->m_SelfClosing && !element->m_Closed;
}
} // namespace

// ---------------------------------------------------------------------------
// Nodes and collections

void CHtmlParser::CHtmlNode::ExtractText(wxString&)
{
}

void CHtmlParser::CHtmlNode::MakeRelative(int, int)
{
}

CHtmlParser::CHtmlAttribute::CHtmlAttribute(const wxString& name, const wxString& value)
    : m_Name(name), m_Value(value)
{
}

CHtmlParser::CHtmlAttribute* CHtmlParser::CHtmlAttributeCollection::Item(size_t index) const
{
    return index < m_Attributes.size() ? m_Attributes[index].get() : nullptr;
}

CHtmlParser::CHtmlAttribute* CHtmlParser::CHtmlAttributeCollection::Add(const wxString& name,
                                                                        const wxString& value)
{
    m_Attributes.push_back(std::make_unique<CHtmlAttribute>(name, value));
    return m_Attributes.back().get();
}

void CHtmlParser::CHtmlAttributeCollection::RemoveAt(size_t index)
{
    if (index < m_Attributes.size())
        m_Attributes.erase(m_Attributes.begin() + static_cast<std::ptrdiff_t>(index));
}

CHtmlParser::CHtmlAttribute* CHtmlParser::CHtmlAttributeCollection::GetAttribute(
    const wxString& name) const
{
    for (const auto& attribute : m_Attributes)
        if (attribute->m_Name.IsSameAs(name, false))
            return attribute.get();
    return nullptr;
}

CHtmlParser::CHtmlNodeCollection::CHtmlNodeCollection(CHtmlElement* owner) : m_Owner(owner)
{
}

CHtmlParser::CHtmlNodeCollection::~CHtmlNodeCollection()
{
    // Children are taken out of each element before it is deleted, so that
    // deleting a deep tree never recurses.
    std::vector<CHtmlNode*> pending;
    pending.swap(m_Nodes);
    while (!pending.empty())
    {
        CHtmlNode* node = pending.back();
        pending.pop_back();
        if (node->GetType() == NodeElement)
        {
            auto& children = static_cast<CHtmlElement*>(node)->m_Children->m_Nodes;
            pending.insert(pending.end(), children.begin(), children.end());
            children.clear();
        }
        delete node;
    }
}

CHtmlParser::CHtmlNode* CHtmlParser::CHtmlNodeCollection::Item(size_t index) const
{
    return index < m_Nodes.size() ? m_Nodes[index] : nullptr;
}

void CHtmlParser::CHtmlNodeCollection::Add(CHtmlNode* node)
{
    if (!node)
        return;
    node->m_Parent = m_Owner;
    m_Nodes.push_back(node);
}

CHtmlParser::CHtmlElement* CHtmlParser::CHtmlNodeCollection::FindElement(const wxString& name) const
{
    for (CHtmlNode* node : m_Nodes)
    {
        if (node->GetType() != NodeElement)
            continue;
        auto* element = static_cast<CHtmlElement*>(node);
        if (element->GetElementName().IsSameAs(name, false))
            return element;
        for (CHtmlNode* child : element->m_Children->m_Nodes)
        {
            if (child->GetType() != NodeElement)
                continue;
            auto* childElement = static_cast<CHtmlElement*>(child);
            if (childElement->GetElementName().IsSameAs(name, false))
                return childElement;
        }
    }
    return nullptr;
}

CHtmlParser::CHtmlElement::CHtmlElement(const wxString& tagName)
    : m_Children(std::make_unique<CHtmlNodeCollection>(this)), m_TagName(tagName)
{
}

wxString CHtmlParser::CHtmlElement::GetAttribute(const wxString& name) const
{
    const CHtmlAttribute* attribute = m_Attributes.GetAttribute(name);
    return attribute ? attribute->m_Value : wxString();
}

// ---------------------------------------------------------------------------
// Tokenizer

std::unique_ptr<CHtmlParser::CHtmlDocument> CHtmlParser::Parse(const wxString& text)
{
    m_Source = text.ToStdWstring();
    // A NUL character would read as the end of the text and lose the rest of
    // the page; browsers show it as the replacement character.
    std::replace(m_Source.begin(), m_Source.end(), L'\0', L'\uFFFD');
    m_Position = 0;
    m_Error = false;
    m_ErrorText.clear();
    m_IndexedCollection = nullptr;
    m_IndexedCount = 0;
    m_OpenElements.clear();

    auto document = std::make_unique<CHtmlDocument>();
    wchar_t ch = GetChar();
    while (ch != 0)
    {
        if (ch != '<')
        {
            CHtmlNode* node = nullptr;
            ch = ParseText(&node, ch);
            OnText(*document, static_cast<CHtmlText*>(node));
            continue;
        }

        CHtmlNode* node = nullptr;
        ch = ParseTag(&node);
        if (!node)
            continue;
        switch (node->GetType())
        {
        case NodeElementClose:
            OnElementClose(*document, static_cast<CHtmlElementClose*>(node));
            break;
        case NodeElement:
        {
            auto* element = static_cast<CHtmlElement*>(node);
            const wxString name = element->GetElementName();
            const wxString lower = name.Lower();
            const bool raw = lower == "php" || lower == "script" || lower == "style";
            const bool open = IsOpen(element);
            OnElementOpen(*document, element);
            if (raw && open)
            {
                // The element may be gone after OnElementOpen in a derived
                // parser; only its name is used from here on.
                wxString block;
                if (lower == "php")
                {
                    ch = ExtractPHP(block, ch);
                    OnPHP(*document, new CHtmlPHP(block));
                }
                else if (lower == "script")
                {
                    ch = ExtractScript(block, ch);
                    OnScript(*document, new CHtmlScript(block));
                }
                else
                {
                    ch = ExtractStyle(block, ch);
                    OnStyleSheet(*document, new CHtmlStyleSheet(block));
                }
                OnElementClose(*document, new CHtmlElementClose(name));
            }
            break;
        }
        case NodeComment:
        case NodeSgmlComment:
            OnComment(*document, static_cast<CHtmlComment*>(node));
            break;
        default:
            delete node;
            break;
        }
    }
    m_Source.clear();
    m_Source.shrink_to_fit();
    m_IndexedCollection = nullptr;
    m_OpenElements.clear();
    return document;
}

wchar_t CHtmlParser::GetChar()
{
    if (m_Position >= m_Source.size())
        return 0;
    return m_Source[m_Position++];
}

wchar_t CHtmlParser::SkipBlanks(wchar_t ch)
{
    while (IsBlank(ch))
        ch = GetChar();
    return ch;
}

wchar_t CHtmlParser::ParseTag(CHtmlNode** node)
{
    *node = nullptr;
    wchar_t x = GetChar();

    if (x == '!')
    {
        wxString text;
        wchar_t f = GetChar();
        if (f == '-')
        {
            wchar_t g = GetChar();
            if (g == '-')
            {
                wchar_t next = ExtractComment(text, GetChar());
                *node = new CHtmlComment(text);
                return next;
            }
            // "<!-x": the single "-" is not part of the construct.
            f = g;
        }
        wchar_t next = ExtractSGMLComment(text, f);
        *node = new CSgmlComment(text);
        return next;
    }

    if (x == '?')
    {
        // "<?php", "<?PHP", "<?" and "<?xml" all start a PHP block; what
        // follows the letters that match "php" is the block's text.
        static const wchar_t php[] = L"php";
        wchar_t next = GetChar();
        for (int i = 0; i < 3 && AsciiLower(next) == php[i]; ++i)
            next = GetChar();
        *node = new CHtmlElement("php");
        return next;
    }

    // "< div>" and "< /div>" are tags, but "< !" and "< ?" are not special.
    x = SkipBlanks(x);
    if (x == 0)
        return 0;

    if (x == '/')
    {
        x = SkipBlanks(GetChar());
        if (x == 0)
        {
            *node = new CHtmlElementClose(wxString());
            return 0;
        }
        wxString name;
        x = SkipBlanks(ExtractName(name, x));
        if (x == '>')
            x = GetChar();
        *node = new CHtmlElementClose(name);
        return x;
    }

    wxString name;
    wchar_t d = ExtractName(name, x);
    wxString attributeName;
    bool havePHPName = false;
    if (d == '?')
    {
        // "<div<?php ... ?>>": the PHP code belongs to the tag, not to its name.
        name.RemoveLast();
        attributeName = "<";
        havePHPName = true;
    }
    else
    {
        d = SkipBlanks(d);
    }

    auto* element = new CHtmlElement(name);
    while (d != '>' && d != 0)
    {
        if (!havePHPName)
        {
            d = SkipBlanks(d);
            d = SkipBlanks(ExtractName(attributeName, d));
        }
        havePHPName = false;

        if (d == '/')
        {
            // A name directly before "/" or "/>" is an attribute too
            // ("<input checked/>").
            if (!attributeName.empty())
                element->m_Attributes.Add(attributeName, wxString());
            d = GetChar();
            if (d == '>')
            {
                element->m_SelfClosing = true;
                break;
            }
        }
        else if (d == '?')
        {
            // PHP code inside the tag is kept as an attribute name so that it
            // is written back unchanged.
            wxString code;
            d = SkipBlanks(ExtractPHP(code, d));
            element->m_Attributes.Add(attributeName + code + "?>", wxString());
        }
        else if (d == '=')
        {
            d = SkipBlanks(GetChar());
            wxString value;
            bool selfClosing = false;
            d = SkipBlanks(ExtractValue(value, d, selfClosing));
            element->m_Attributes.Add(attributeName, value);
            element->m_SelfClosing = selfClosing;
        }
        else if (!attributeName.empty())
        {
            element->m_Attributes.Add(attributeName, wxString());
        }
    }
    if (d == '>')
        d = GetChar();
    *node = element;
    return d;
}

wchar_t CHtmlParser::ParseText(CHtmlNode** node, wchar_t ch)
{
    std::wstring text;
    text.reserve(128);
    while (ch != 0 && ch != '<')
    {
        text += ch;
        ch = GetChar();
    }
    *node = new CHtmlText(wxString(text));
    return ch;
}

wchar_t CHtmlParser::ExtractName(wxString& out, wchar_t ch)
{
    std::wstring name;
    name.reserve(32);
    while (ch != 0 && !IsBlank(ch) && ch != '/' && ch != '=' && ch != '>')
    {
        name += ch;
        const wchar_t next = GetChar();
        if (ch == '<' && next == '?')
        {
            ch = next;
            break;
        }
        ch = next;
    }
    out = name;
    return ch;
}

wchar_t CHtmlParser::ExtractValue(wxString& out, wchar_t ch, bool& selfClosing)
{
    selfClosing = false;
    std::wstring value;
    value.reserve(256);
    if (ch == '"' || ch == '\'')
    {
        const wchar_t quote = ch;
        ch = GetChar();
        while (ch != 0 && ch != quote)
        {
            value += ch;
            ch = GetChar();
        }
        out = value;
        return ch == 0 ? 0 : GetChar();
    }
    while (ch != 0 && !IsBlank(ch) && ch != '>')
    {
        value += ch;
        ch = GetChar();
    }
    if (ch == '>' && !value.empty() && value.back() == '/')
    {
        value.pop_back();
        selfClosing = true;
    }
    out = value;
    return ch;
}

wchar_t CHtmlParser::ExtractComment(wxString& out, wchar_t ch)
{
    std::wstring text;
    text.reserve(128);
    while (ch != 0)
    {
        const size_t n = text.size();
        if (ch == '>' && n >= 2 && text[n - 1] == '-' && text[n - 2] == '-')
        {
            text.resize(n - 2);
            out = text;
            return GetChar();
        }
        text += ch;
        ch = GetChar();
    }
    // Never closed: the comment keeps everything up to the end.
    out = text;
    return 0;
}

wchar_t CHtmlParser::ExtractSGMLComment(wxString& out, wchar_t ch)
{
    std::wstring text;
    bool inQuotes = false;
    while (ch != 0)
    {
        if (ch == '>' && !inQuotes)
        {
            out = text;
            return GetChar();
        }
        if (ch == '"')
            inQuotes = !inQuotes;
        text += ch;
        ch = GetChar();
    }
    out = text;
    return 0;
}

wchar_t CHtmlParser::ExtractPHP(wxString& out, wchar_t ch)
{
    return ExtractUntil("?>", out, ch, wxTRANSLATE("Parser error: PHP script not closed."));
}

wchar_t CHtmlParser::ExtractScript(wxString& out, wchar_t ch)
{
    return ExtractUntil("</script", out, ch, wxTRANSLATE("Parser error: Script not closed."));
}

wchar_t CHtmlParser::ExtractStyle(wxString& out, wchar_t ch)
{
    return ExtractUntil("</style", out, ch, wxTRANSLATE("Parser error: Style not closed."));
}

wchar_t CHtmlParser::ExtractUntil(const wxString& marker, wxString& out, wchar_t ch,
                                  const wxString& message)
{
    // A closing-tag marker ("</script") ends the block only as a whole tag
    // name, as in browsers: followed by a separator, "/", ">" or the end of
    // the text. Quotes and comments before it play no part.
    const std::wstring end = marker.ToStdWstring();
    const bool isTag = end.size() > 2 && end[0] == '<' && end[1] == '/';
    std::wstring text;
    text.reserve(128);
    while (ch != 0)
    {
        text += ch;
        if (!EndsWithNoCase(text, end))
        {
            ch = GetChar();
            continue;
        }
        if (!isTag)
        {
            text.resize(text.size() - end.size());
            out = text;
            return GetChar();
        }
        wchar_t next = GetChar();
        if (next == 0 || IsBlank(next) || next == '/' || next == '>')
        {
            text.resize(text.size() - end.size());
            out = text;
            // The rest of the closing tag is not content.
            while (next != 0 && next != '>')
                next = GetChar();
            return next == 0 ? 0 : GetChar();
        }
        ch = next;
    }
    out = text;
    RecordUnclosed(message);
    return 0;
}

// The message comes untranslated, so that reading a page looks nothing up
// unless a block is really left open.
void CHtmlParser::RecordUnclosed(const wxString& message)
{
    if (m_Error)
        return;
    m_Error = true;
    m_ErrorText.clear();
    if (!m_PageName.empty())
        m_ErrorText << _("Invalid HTML code on page: '") << m_PageName << "'\n\n";
    m_ErrorText << wxGetTranslation(message) << "\n\n" << _("Please check all manually inserted HTML code for errors.");
}

// ---------------------------------------------------------------------------
// Building the tree

void CHtmlParser::MoveNodesDown(CHtmlNodeCollection& collection, const wxString& name)
{
    std::vector<CHtmlNode*>& nodes = collection.m_Nodes;
    if (&collection != m_IndexedCollection)
    {
        m_IndexedCollection = &collection;
        m_IndexedCount = 0;
        m_OpenElements.clear();
    }
    // Index the elements added since the last closing tag.
    m_IndexedCount = std::min(m_IndexedCount, nodes.size());
    for (size_t i = m_IndexedCount; i < nodes.size(); ++i)
    {
        if (nodes[i]->GetType() != NodeElement)
            continue;
        auto* element = static_cast<CHtmlElement*>(nodes[i]);
        if (IsOpen(element))
            m_OpenElements[LowerName(element->GetElementName())].emplace_back(i, element);
    }
    m_IndexedCount = nodes.size();

    // The most recently opened element of that name still open at the top
    // level; entries of elements closed or moved down since are dropped.
    auto found = m_OpenElements.find(LowerName(name));
    if (found == m_OpenElements.end())
        return;
    auto& candidates = found->second;
    while (!candidates.empty())
    {
        const auto [index, element] = candidates.back();
        if (index < nodes.size() && nodes[index] == element && IsOpen(element))
            break;
        candidates.pop_back();
    }
    if (candidates.empty())
        return;
    const auto [index, element] = candidates.back();
    candidates.pop_back();

    for (size_t i = index + 1; i < nodes.size(); ++i)
        element->m_Children->Add(nodes[i]);
    nodes.resize(index + 1);
    element->m_Closed = true;
    m_IndexedCount = nodes.size();
}

void CHtmlParser::OnText(CHtmlDocument& document, CHtmlText* node)
{
    document.m_Nodes.Add(node);
}

void CHtmlParser::OnScript(CHtmlDocument& document, CHtmlScript* node)
{
    document.m_Nodes.Add(node);
}

void CHtmlParser::OnPHP(CHtmlDocument& document, CHtmlPHP* node)
{
    document.m_Nodes.Add(node);
}

void CHtmlParser::OnStyleSheet(CHtmlDocument& document, CHtmlStyleSheet* node)
{
    document.m_Nodes.Add(node);
}

void CHtmlParser::OnElementOpen(CHtmlDocument& document, CHtmlElement* node)
{
    document.m_Nodes.Add(node);
}

void CHtmlParser::OnElementClose(CHtmlDocument& document, CHtmlElementClose* node)
{
    MoveNodesDown(document.m_Nodes, node->m_TagName);
    delete node;
}

void CHtmlParser::OnComment(CHtmlDocument& document, CHtmlComment* node)
{
    document.m_Nodes.Add(node);
}

void CHtmlParser::OnSgmlComment(CHtmlDocument& document, CSgmlComment* node)
{
    document.m_Nodes.Add(node);
}
