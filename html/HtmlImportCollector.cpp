/*
 * Turns HTML source into title, meta fields, styles and page objects, written to the page that the
 * caller hands to ImportHtml. After the head, the body is walked in one of two modes: absolutely
 * positioned elements become objects with their own rectangles, while flowing markup is gathered
 * into runs of text, with pictures beside them. The flowing walk shares the pending text and
 * pending blank between calls, so ImportHtmlAddText must run once more after the walk to store the
 * last run. Text goes through white-space collapsing first and entity decoding second. The tree
 * walks keep their own stack instead of recursing, so deeply nested markup does not use up the
 * call stack.
 */
#include "html/HtmlImportCollector.h"

#include "core/CssParser.h"

#include <wx/html/htmlpars.h>

#include <vector>

namespace
{
using Element = CHtmlParser::CHtmlElement;

// Stands for a line break while white space is run together.
const wxUniChar kLineBreak = 0x2028;

// The no-break space is not in this set, so it survives the collapsing. Nor is the line-break
// mark, which the callers test for separately.
bool IsSpace(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The list must end in a null pointer, since that is what stops the loop. The comparison is exact,
// so names have to be in upper case already.
bool IsOneOf(const wxString& name, const char* const* names)
{
    for (const char* const* n = names; *n; ++n)
    {
        if (name == *n)
            return true;
    }
    return false;
}

// In flowing mode these end the run of text gathered so far, and their children are then walked
// one by one.
const char* const kBlocks[] = {"P", "TABLE", "DIV", "ARTICLE", "HEADER", "FOOTER", "ASIDE", "UL", "OL", nullptr};
// Flowing mode passes over these together with everything inside them, so a script's source or a
// button's caption does not end up in the page text.
const char* const kSkipped[] = {"IFRAME", "FORM", "INPUT",  "SELECT", "BUTTON",
                                "TEXTAREA", "STYLE", "SCRIPT", "APPLET", nullptr};
// These are entered without ending the run, so a picture inside a link is still found. An element
// in none of the three lists, other than IMG and BR, is handed whole to GatherRaw and gives text
// alone.
const char* const kWalked[] = {"LI", "H1", "H2", "H3", "H4", "HGROUP", "A", "SPAN", nullptr};
// Elements that a browser shows apart from the text around them.
const char* const kSeparated[] = {"P",  "DIV", "TD", "TH", "TR", "LI", "H1", "H2", "H3", "H4", "H5", "H6",
                                  "DT", "DD", "UL", "OL", "TABLE", "TBODY", "THEAD", "TFOOT", "CAPTION",
                                  "BLOCKQUOTE", "PRE", "ADDRESS", "SECTION", "ARTICLE", "HEADER", "FOOTER",
                                  "ASIDE", "NAV", "FIGURE", "FIGCAPTION", "OPTION", "HR", "LEGEND", "FIELDSET",
                                  nullptr};

// The cast is unchecked, so the caller must have made sure that the node is an element.
wxString UpperName(const CHtmlParser::CHtmlNode* node)
{
    return static_cast<const Element*>(node)->GetElementName().Upper();
}

// The text nodes below element, in order, with a blank around separated
// elements and a line-break mark for BR; white space as in the source.
wxString GatherRaw(Element* element)
{
    wxString out;
    // One open element and the index of its next child.
    struct SFrame
    {
        Element* element;
        size_t next;
    };
    std::vector<SFrame> stack{{element, 0}};
    while (!stack.empty())
    {
        // The reference is good only until the push_back below, which may move the stack's
        // storage. That is why the index is advanced before the push and the reference is fetched
        // anew in each round.
        SFrame& frame = stack.back();
        CHtmlParser::CHtmlNodeCollection* children = frame.element->GetChildren();
        if (!children || frame.next >= children->GetCount())
        {
            // The element that the caller passed in gets no blank at its end, just as it got none
            // at its start; white space at the edges matters to AppendPiece.
            if (stack.size() > 1 && IsOneOf(UpperName(frame.element), kSeparated))
                out += ' ';
            stack.pop_back();
            continue;
        }
        CHtmlParser::CHtmlNode* node = children->Item(frame.next++);
        if (!node)
            continue;
        if (node->GetType() == CHtmlParser::NodeText)
            out += static_cast<CHtmlParser::CHtmlText*>(node)->m_Text;
        else if (node->GetType() == CHtmlParser::NodeElement)
        {
            const wxString name = UpperName(node);
            if (name == "BR")
                out += kLineBreak;
            else if (name == "SCRIPT" || name == "STYLE")
                continue;
            else
            {
                // Two cells holding "a" and "b" give " a  b ", which collapses to "a b"; without
                // these blanks the words would run together as "ab".
                if (IsOneOf(name, kSeparated))
                    out += ' ';
                stack.push_back({static_cast<Element*>(node), 0});
            }
        }
    }
    return out;
}

// The text of a text area or an option: its text nodes as they stand.
wxString PlainText(Element* element)
{
    // Unlike GatherRaw, this adds no blanks and no line-break marks, so the line breaks typed into
    // a text area are kept.
    wxString out;
    std::vector<std::pair<Element*, size_t>> stack{{element, 0}};
    while (!stack.empty())
    {
        auto& frame = stack.back();
        CHtmlParser::CHtmlNodeCollection* children = frame.first->GetChildren();
        if (!children || frame.second >= children->GetCount())
        {
            stack.pop_back();
            continue;
        }
        CHtmlParser::CHtmlNode* node = children->Item(frame.second++);
        if (node && node->GetType() == CHtmlParser::NodeText)
            out += static_cast<CHtmlParser::CHtmlText*>(node)->m_Text;
        else if (node && node->GetType() == CHtmlParser::NodeElement)
            stack.emplace_back(static_cast<Element*>(node), 0);
    }
    return out;
}

// A null element gives an empty string. Values compared with keywords, such as TYPE and METHOD,
// are read directly instead, without decoding.
wxString Attribute(Element* element, const char* name)
{
    return element ? CHtmlImportCollector::DecodeEntities(element->GetAttribute(name)) : wxString();
}

// Accepts a null element and an element without children; both give a null pointer.
Element* ChildElement(Element* element, const char* name)
{
    CHtmlParser::CHtmlNodeCollection* children = element ? element->GetChildren() : nullptr;
    return children ? children->FindElement(name) : nullptr;
}
} // namespace

wxString CHtmlImportCollector::DecodeEntities(const wxString& text)
{
    // Text without an ampersand holds no entity, so it can skip both the scan and the parser.
    if (text.find('&') == wxString::npos)
        return text;
    // A numeric reference to no character (beyond Unicode, a surrogate,
    // NUL) stands for the replacement character.
    wxString safe;
    safe.reserve(text.length());
    for (size_t i = 0; i < text.length(); ++i)
    {
        // Just the bad numeric references are replaced here. Named ones and valid numbers are
        // copied unchanged and left to the entity parser below.
        if (text[i] == '&' && i + 2 < text.length() && text[i + 1] == '#')
        {
            size_t j = i + 2;
            const bool hex = j < text.length() && (text[j] == 'x' || text[j] == 'X');
            if (hex)
                ++j;
            unsigned long long value = 0;
            size_t digits = 0;
            // The limit of 12 digits keeps the value from overflowing: twelve hexadecimal digits
            // take 48 bits, which fit in the 64-bit number.
            for (; j < text.length() && digits < 12; ++j, ++digits)
            {
                const wxUniChar c = text[j];
                int digit = -1;
                if (c >= '0' && c <= '9')
                    digit = int(c.GetValue() - '0');
                else if (hex && c >= 'a' && c <= 'f')
                    digit = int(c.GetValue() - 'a' + 10);
                else if (hex && c >= 'A' && c <= 'F')
                    digit = int(c.GetValue() - 'A' + 10);
                if (digit < 0)
                    break;
                value = value * (hex ? 16 : 10) + static_cast<unsigned long long>(digit);
            }
            // "&#0;" and "&#x110000;" are replaced, while "&#65;" falls through to the parser.
            // Without digits, as in "&#;", the text stays as written.
            if (digits > 0 && (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)))
            {
                safe += wxUniChar(0xFFFD);
                // The loop adds one to i, so i must stop on the last character used up: the
                // semicolon if there is one, otherwise the last digit.
                i = (j < text.length() && text[j] == ';') ? j : j - 1;
                continue;
            }
        }
        safe += text[i];
    }
    wxHtmlEntitiesParser entities;
    return entities.Parse(safe);
}

// Runs of white space become one blank, and blanks at the ends or beside a line break vanish. A
// newline in the source is plain white space; a '\n' in the result comes from a line-break mark.
// With a mark between "b" and "c", " a \t b | c " (the bar standing for the mark) becomes "a
// b\nc".
wxString CHtmlImportCollector::CollapseWhiteSpace(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    bool space = false;
    for (wxUniChar c : text)
    {
        if (c == kLineBreak)
        {
            while (!out.empty() && out.Last() == ' ')
                out.RemoveLast();
            out += '\n';
            space = false;
            continue;
        }
        if (IsSpace(c))
        {
            space = true;
            continue;
        }
        // The blank is held back until a visible character follows, which is why none is left at
        // the end or directly after a line break.
        if (space && !out.empty() && out.Last() != '\n')
            out += ' ';
        space = false;
        out += c;
    }
    // Line breaks at the ends say nothing.
    size_t start = 0;
    while (start < out.length() && out[start] == '\n')
        ++start;
    size_t end = out.length();
    while (end > start && out[end - 1] == '\n')
        --end;
    return out.Mid(start, end - start);
}

// Collapsing comes before decoding, so white space written as an entity, such as "&#32;", is still
// an entity while blanks are merged and is therefore kept.
wxString CHtmlImportCollector::GetElementText(Element* element)
{
    return element ? DecodeEntities(CollapseWhiteSpace(GatherRaw(element))) : wxString();
}

// Reads the number at the front of a CSS length and ignores what follows: "12px" gives 12,
// "-7.5px" gives -7, and "auto" or an empty value gives 0.
int CHtmlImportCollector::LeadingInteger(const wxString& value)
{
    size_t i = 0;
    while (i < value.length() && (value[i] == ' ' || value[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < value.length() && (value[i] == '-' || value[i] == '+'))
        negative = value[i++] == '-';
    long long number = 0;
    bool digits = false;
    for (; i < value.length() && value[i] >= '0' && value[i] <= '9'; ++i)
    {
        digits = true;
        // Positions beyond what a page can hold are held at the limit.
        if (number < 1000000)
            number = number * 10 + (value[i] - '0');
    }
    if (!digits)
        return 0;
    // A number just under the limit can still take one more digit, 999999 becoming 9999999, so the
    // result is cut back here. The sum stays far below overflow however many digits follow.
    if (number > 1000000)
        number = 1000000;
    return static_cast<int>(negative ? -number : number);
}

// Searches depth first in document order and returns the first match, or null. The name must be in
// upper case. The returned pointer belongs to the parsed document.
Element* CHtmlImportCollector::FindTag(Element* element, const wxString& name, bool skipPositioned)
{
    if (!element)
        return nullptr;
    std::vector<std::pair<Element*, size_t>> stack;
    // The starting element is tested before skipPositioned comes into play, so a positioned
    // element can itself be the match.
    if (element->GetElementName().Upper() == name)
        return element;
    stack.emplace_back(element, 0);
    while (!stack.empty())
    {
        auto& frame = stack.back();
        CHtmlParser::CHtmlNodeCollection* children = frame.first->GetChildren();
        if (!children || frame.second >= children->GetCount())
        {
            stack.pop_back();
            continue;
        }
        CHtmlParser::CHtmlNode* node = children->Item(frame.second++);
        if (!node || node->GetType() != CHtmlParser::NodeElement)
            continue;
        auto* child = static_cast<Element*>(node);
        // Skipping here leaves out the whole subtree, not just the positioned element, because the
        // child is never pushed.
        if (skipPositioned && child->GetAttribute("STYLE").find("position:absolute") != wxString::npos)
            continue;
        if (child->GetElementName().Upper() == name)
            return child;
        stack.emplace_back(child, 0);
    }
    return nullptr;
}

namespace
{
// The nodes an element holds: its children, or, for an element that was
// never closed and so holds nothing, the nodes after it beside it.
CHtmlParser::CHtmlNodeCollection* ContentOf(Element* element, CHtmlParser::CHtmlNodeCollection* top, size_t& start)
{
    start = 0;
    if (element->HasChildren())
        return element->GetChildren();
    // An element without a parent lies in the document's top-level list, so that list holds its
    // siblings.
    CHtmlParser::CHtmlNodeCollection* siblings = element->GetParent() ? element->GetParent()->GetChildren() : top;
    for (size_t i = 0; i < siblings->GetCount(); ++i)
    {
        // With the siblings HEAD, TITLE, BODY and an empty HEAD at index 0, start becomes 1 and
        // reading goes on at TITLE.
        if (siblings->Item(i) == element)
            start = i + 1;
    }
    return siblings;
}

// Looks near first and widens the search step by step: the children of the root, everything below
// it, then the document's own top-level list.
Element* FindAnywhere(Element* root, CHtmlParser::CHtmlNodeCollection* top, const char* name)
{
    if (Element* found = ChildElement(root, name))
        return found;
    if (Element* found = CHtmlImportCollector::FindTag(root, name))
        return found;
    return top->FindElement(name);
}
} // namespace

void CHtmlImportCollector::ImportHtml(const wxString& html, SImportedPage& page)
{
    // The page is borrowed, not owned: the helpers write through this pointer, and new objects and
    // styles are added after those the page already holds.
    m_pPage = &page;
    // Clearing the text state keeps a run left over from an earlier import out of this page.
    m_strPendingText.clear();
    m_bPendingSpace = false;
    CHtmlParser parser;
    // The document owns the nodes. The Element pointers used below point into it, so it has to
    // live until the walks are done.
    std::unique_ptr<CHtmlParser::CHtmlDocument> document = parser.Parse(html);
    CHtmlParser::CHtmlNodeCollection* top = &document->m_Nodes;
    Element* root = top->FindElement("HTML");
    if (!root)
        return;
    page.m_bHasHtml = true;
    // Broken markup may leave the head and the body anywhere below the
    // document, or unclosed beside the elements they should hold.
    size_t start = 0;
    if (Element* head = FindAnywhere(root, top, "HEAD"))
    {
        CHtmlParser::CHtmlNodeCollection* nodes = ContentOf(head, top, start);
        ImportHead(nodes, start);
    }
    // A single absolute position anywhere in the source switches the whole page to positioned
    // mode.
    page.m_bPositioned = html.find("position:absolute") != wxString::npos;
    Element* body = FindAnywhere(root, top, "BODY");
    if (!body)
        return;
    CHtmlParser::CHtmlNodeCollection* nodes = ContentOf(body, top, start);
    if (page.m_bPositioned)
        ImportHtmlFindObjects(nodes, start);
    else
    {
        ImportHtmlFindObjectsFluid(nodes, start);
        ImportHtmlAddText();
    }
}

void CHtmlImportCollector::ImportHead(CHtmlParser::CHtmlNodeCollection* children, size_t start)
{
    for (size_t i = start; children && i < children->GetCount(); ++i)
    {
        CHtmlParser::CHtmlNode* node = children->Item(i);
        if (!node || node->GetType() != CHtmlParser::NodeElement)
            continue;
        auto* element = static_cast<Element*>(node);
        const wxString name = element->GetElementName().Upper();
        // The head of broken markup may be read from a sibling list that also holds the body, so
        // the body marks the end.
        if (name == "BODY")
            break;
        if (name == "TITLE")
        {
            // The flag tells a title that is present but empty from one that is missing; the meta
            // fields below have flags for the same reason.
            m_pPage->m_bHasTitle = true;
            m_pPage->m_strTitle = DecodeEntities(CollapseWhiteSpace(PlainText(element)));
        }
        else if (name == "META")
        {
            const wxString field = element->GetAttribute("NAME").Upper();
            const wxString content = Attribute(element, "CONTENT");
            if (field == "AUTHOR")
            {
                m_pPage->m_bHasAuthor = true;
                m_pPage->m_strAuthor = content;
            }
            else if (field == "DESCRIPTION")
            {
                m_pPage->m_bHasDescription = true;
                m_pPage->m_strDescription = content;
            }
            else if (field == "KEYWORDS")
            {
                m_pPage->m_bHasKeywords = true;
                m_pPage->m_strKeywords = content;
            }
        }
        else if (name == "STYLE")
        {
            SImportedStyle style;
            CHtmlParser::CHtmlNodeCollection* content = element->GetChildren();
            for (size_t j = 0; content && j < content->GetCount(); ++j)
            {
                // The style text may come as a style sheet node or as plain text nodes, so both
                // are joined in order.
                CHtmlParser::CHtmlNode* part = content->Item(j);
                if (part && part->GetType() == CHtmlParser::NodeStyleSheet)
                    style.m_strText += static_cast<CHtmlParser::CHtmlStyleSheet*>(part)->m_Text;
                else if (part && part->GetType() == CHtmlParser::NodeText)
                    style.m_strText += static_cast<CHtmlParser::CHtmlText*>(part)->m_Text;
            }
            // STYLE and LINK entries share one list in document order, which matters because later
            // CSS rules can override earlier ones.
            m_pPage->m_arrStyles.push_back(style);
        }
        else if (name == "LINK")
        {
            const wxString href = Attribute(element, "HREF");
            if (!href.empty())
            {
                SImportedStyle style;
                style.m_bLinked = true;
                style.m_strHref = href;
                m_pPage->m_arrStyles.push_back(style);
            }
        }
    }
}

// ---- Positioned mode ---------------------------------------------------------------

void CHtmlImportCollector::AddImage(Element* image, const wxRect& rect, int form)
{
    // Serves both modes; the flowing walk passes a fixed rectangle and form -1.
    SImportedObject object;
    object.m_nKind = SImportedObject::Image;
    object.m_rect = rect;
    object.m_nForm = form;
    object.m_strSource = Attribute(image, "SRC");
    object.m_strAlt = Attribute(image, "ALT");
    Element* parent = image->GetParent();
    // The link is taken from the direct parent alone: a picture inside a SPAN inside an A gets no
    // link.
    if (parent && parent->GetElementName().Upper() == "A")
    {
        object.m_strLink = Attribute(parent, "HREF");
        object.m_strTarget = Attribute(parent, "TARGET");
    }
    m_pPage->m_arrObjects.push_back(object);
}

// Makes at most one object from a positioned element. The result is the index of a new form in the
// object list, with formElement set to its element, or -1 in all other cases.
int CHtmlImportCollector::AddPositioned(Element* element, int form, const wxPoint& offset, Element*& formElement)
{
    CCssParser css;
    // The inline style is filed under the made-up selector "div", whatever the element really is;
    // the lookups below must use the same key.
    css.SplitAndAdd("div", element->GetAttribute("STYLE"));
    const wxRect rect(LeadingInteger(css.GetValue("div", "left")) + offset.x,
                      LeadingInteger(css.GetValue("div", "top")) + offset.y,
                      LeadingInteger(css.GetValue("div", "width")), LeadingInteger(css.GetValue("div", "height")));
    // The order is the priority within one pass: an element that holds both an IMG and an INPUT of
    // its own becomes an image.
    static const char* const kinds[] = {"IMG", "IFRAME", "FORM", "INPUT", "TEXTAREA", "SELECT", "BUTTON"};
    // The element's own content decides first, so that a form whose
    // fields, pictures and frames are placed inside it stays a form; only
    // then what the positioned elements inside it hold.
    Element* found = nullptr;
    wxString kind;
    for (bool skipPositioned : {true, false})
    {
        for (const char* name : kinds)
        {
            found = FindTag(element, name, skipPositioned);
            if (found)
            {
                kind = name;
                break;
            }
        }
        if (found)
            break;
    }
    SImportedObject object;
    object.m_rect = rect;
    object.m_nForm = form;
    if (kind == "IMG")
    {
        AddImage(found, rect, form);
        return -1;
    }
    if (kind == "IFRAME")
    {
        object.m_nKind = SImportedObject::InlineFrame;
        object.m_nForm = -1;
        object.m_strSource = Attribute(found, "SRC");
        object.m_strName = Attribute(found, "NAME");
    }
    else if (kind == "FORM")
    {
        object.m_nKind = SImportedObject::Form;
        object.m_nForm = -1;
        object.m_strName = Attribute(found, "NAME");
        object.m_strAction = Attribute(found, "ACTION");
        object.m_strEncoding = Attribute(found, "ENCTYPE");
        object.m_strCharsets = Attribute(found, "ACCEPT-CHARSET");
        // 0 stands for POST and 1 for anything else, in line with HTML, where a form without a
        // method uses GET.
        object.m_nMethod = found->GetAttribute("METHOD").Upper() == "POST" ? 0 : 1;
        // The form is stored here instead of at the end because the caller needs its index for the
        // fields inside it.
        m_pPage->m_arrObjects.push_back(object);
        formElement = found;
        return static_cast<int>(m_pPage->m_arrObjects.size()) - 1;
    }
    else if (kind == "INPUT")
    {
        const wxString type = found->GetAttribute("TYPE").Upper();
        object.m_strValue = Attribute(found, "VALUE");
        object.m_strName = Attribute(found, "NAME");
        // Button is set first because five of the types share it; TEXT and FILE replace it below,
        // and a type that is not listed gives no object.
        object.m_nKind = SImportedObject::Button;
        if (type == "SUBMIT" || type == "RESET" || type == "BUTTON")
        {
            // Kind 0 is a check box, 1 a radio button and 2 a push button. For a push button, type
            // 1 submits, 2 resets and 0 does neither.
            object.m_nButtonKind = 2;
            object.m_nButtonType = type == "SUBMIT" ? 1 : type == "RESET" ? 2 : 0;
        }
        else if (type == "CHECKBOX")
            object.m_nButtonKind = 0;
        else if (type == "RADIO")
            object.m_nButtonKind = 1;
        else if (type == "TEXT")
            object.m_nKind = SImportedObject::Editbox;
        else if (type == "FILE")
            object.m_nKind = SImportedObject::FileUpload;
        else
            return -1;
    }
    else if (kind == "TEXTAREA")
    {
        object.m_nKind = SImportedObject::TextArea;
        object.m_strText = DecodeEntities(PlainText(found));
        object.m_strName = Attribute(found, "NAME");
    }
    else if (kind == "SELECT")
    {
        object.m_nKind = SImportedObject::Combobox;
        object.m_strName = Attribute(found, "NAME");
        CHtmlParser::CHtmlNodeCollection* children = found->GetChildren();
        for (size_t i = 0; children && i < children->GetCount(); ++i)
        {
            CHtmlParser::CHtmlNode* node = children->Item(i);
            if (!node || node->GetType() != CHtmlParser::NodeElement)
                continue;
            auto* option = static_cast<Element*>(node);
            // An option "Red" with the value "r" is stored as "Red|r|No". A bar inside either part
            // would shift the fields, hence the replacing.
            wxString text = GetElementText(option);
            wxString value = Attribute(option, "VALUE");
            // The bar separates the fields of a stored item.
            text.Replace("|", " ");
            value.Replace("|", " ");
            object.m_arrItems.Add(text + "|" + value + "|No");
        }
    }
    else if (kind == "BUTTON")
    {
        object.m_nKind = SImportedObject::Button;
        object.m_nButtonKind = 2;
        object.m_nButtonType = 0;
        object.m_strText = GetElementText(found);
        object.m_strValue = object.m_strText;
        object.m_strName = Attribute(found, "NAME");
    }
    else
    {
        object.m_nKind = SImportedObject::Text;
        object.m_strText = GetElementText(element);
        // A positioned element without a known control and without text leaves no object behind.
        if (object.m_strText.empty())
            return -1;
    }
    m_pPage->m_arrObjects.push_back(object);
    return -1;
}

// Collects positioned elements in document order. Text outside them is passed over, since text
// nodes are skipped here and AddPositioned reads the text inside.
void CHtmlImportCollector::ImportHtmlFindObjects(CHtmlParser::CHtmlNodeCollection* nodes, size_t start)
{
    struct SFrame
    {
        CHtmlParser::CHtmlNodeCollection* nodes;
        size_t next;
        int form;
        wxPoint offset;
    };
    // Form -1 means outside any form, and the offset is the top left corner of the enclosing form.
    std::vector<SFrame> stack{{nodes, start, -1, wxPoint(0, 0)}};
    while (!stack.empty())
    {
        SFrame& frame = stack.back();
        CHtmlParser::CHtmlNodeCollection* children = frame.nodes;
        if (!children || frame.next >= children->GetCount())
        {
            stack.pop_back();
            continue;
        }
        CHtmlParser::CHtmlNode* node = children->Item(frame.next++);
        if (!node || node->GetType() != CHtmlParser::NodeElement)
            continue;
        auto* element = static_cast<Element*>(node);
        // These are copies because the push_back calls below may move the stack and leave the
        // frame reference dangling.
        const int form = frame.form;
        const wxPoint offset = frame.offset;
        if (element->GetAttribute("STYLE").find("position:absolute") == wxString::npos)
        {
            // An element in the normal flow adds nothing to the position, so its children keep the
            // same form and offset.
            stack.push_back({element->GetChildren(), 0, form, offset});
            continue;
        }
        Element* formElement = nullptr;
        // Below a positioned element the walk goes on only if it gave a form; otherwise
        // AddPositioned has already taken what it needed from the content.
        const int newForm = AddPositioned(element, form, offset, formElement);
        if (newForm >= 0 && formElement)
        {
            // The form's rectangle already includes the outer offset, so nested places add up: a
            // field at 10, 5 in a form at 50, 40 lands at 60, 45.
            const wxRect& rect = m_pPage->m_arrObjects[static_cast<size_t>(newForm)].m_rect;
            stack.push_back({formElement->GetChildren(), 0, newForm, rect.GetTopLeft()});
        }
    }
}

// ---- Flowing mode ------------------------------------------------------------------

void CHtmlImportCollector::AppendPiece(const wxString& raw)
{
    if (raw.empty())
        return;
    // White space at the ends is noted before collapsing removes it, because it decides whether
    // this piece is joined to its neighbours with a blank.
    const bool lead = IsSpace(raw[0]);
    const bool trail = IsSpace(raw.Last());
    const wxString text = CollapseWhiteSpace(raw);
    if (text.empty())
    {
        // A piece of nothing but white space is remembered as one pending blank, and a BR becomes
        // a line break. At the start of a run both are dropped.
        if (!m_strPendingText.empty() && raw.find(kLineBreak) == wxString::npos)
            m_bPendingSpace = true;
        else if (!m_strPendingText.empty())
        {
            m_strPendingText += '\n';
            m_bPendingSpace = false;
        }
        return;
    }
    // The pieces "a", " b" and "c" give "a bc": the blank comes from the white space in front of
    // "b", and none is added before "c". After a line break no blank is needed.
    if (!m_strPendingText.empty() && m_strPendingText.Last() != '\n' && (m_bPendingSpace || lead))
        m_strPendingText += ' ';
    m_strPendingText += text;
    m_bPendingSpace = trail;
}

// Ends the current run and stores it as one text object. Calling it with nothing pending is
// harmless, so it can run before each block.
void CHtmlImportCollector::ImportHtmlAddText()
{
    if (!m_strPendingText.empty())
    {
        // The text pieces were gathered with their entities as written, so
        // that no entity is cut in two.
        wxString text = DecodeEntities(m_strPendingText);
        while (!text.empty() && text.Last() == '\n')
            text.RemoveLast();
        if (!text.empty())
        {
            SImportedObject object;
            object.m_nKind = SImportedObject::Text;
            // Flowing content carries no place of its own, so each such object gets the same
            // rectangle.
            object.m_rect = wxRect(0, 0, 100, 100);
            object.m_strText = text;
            m_pPage->m_arrObjects.push_back(object);
        }
    }
    // The state is reset even when no object was stored, so the next run starts empty.
    m_strPendingText.clear();
    m_bPendingSpace = false;
}

void CHtmlImportCollector::ImportHtmlFindObjectsFluid(CHtmlParser::CHtmlNodeCollection* nodes, size_t start)
{
    // Each entry is a node list and the index of its next node. A null list is allowed, as for a
    // block without children, and is popped at once.
    std::vector<std::pair<CHtmlParser::CHtmlNodeCollection*, size_t>> stack{{nodes, start}};
    while (!stack.empty())
    {
        auto& frame = stack.back();
        CHtmlParser::CHtmlNodeCollection* children = frame.first;
        if (!children || frame.second >= children->GetCount())
        {
            stack.pop_back();
            continue;
        }
        CHtmlParser::CHtmlNode* node = children->Item(frame.second++);
        if (!node)
            continue;
        if (node->GetType() == CHtmlParser::NodeText)
        {
            AppendPiece(static_cast<CHtmlParser::CHtmlText*>(node)->m_Text);
            continue;
        }
        if (node->GetType() != CHtmlParser::NodeElement)
            continue;
        auto* element = static_cast<Element*>(node);
        const wxString name = element->GetElementName().Upper();
        if (IsOneOf(name, kBlocks))
        {
            // The run must be stored before the block is entered, or the text in front of the
            // block would merge with the text inside it.
            ImportHtmlAddText();
            stack.emplace_back(element->GetChildren(), 0);
        }
        else if (name == "IMG")
            AddImage(element, wxRect(0, 0, 100, 100), -1);
        else if (IsOneOf(name, kSkipped))
            continue;
        else if (IsOneOf(name, kWalked))
            stack.emplace_back(element->GetChildren(), 0);
        else if (name == "BR")
            AppendPiece(wxString(kLineBreak));
        else
            AppendPiece(GatherRaw(element));
    }
}
