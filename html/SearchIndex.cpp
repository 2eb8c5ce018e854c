// The site search index: a script listing every page of the site with its
// address, title, words and description, which the site search box of a
// published site loads to search the site in the visitor's browser.
#include "model/BriselDoc.h"

#include "core/FileHelpers.h"
#include "core/HtmlParser.h"
#include "core/HtmlTextHelpers.h"
#include "core/UnicodeText.h"
#include "html/HtmlGenerator.h"
#include "model/SiteAddresses.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{
// Characters that the description loses.
const wxString kSeparators = wxS("\t\r\n'\"[]{}<>,.-=_+)(*&^%$#@!~`:;\\|,./");

wxString ReplaceSeparators(const wxString& text)
{
    wxString result = text;
    for (wxString::iterator it = result.begin(); it != result.end(); ++it)
    {
        if (kSeparators.Find(*it) != wxNOT_FOUND)
            *it = ' ';
    }
    return result;
}

// One argument of an entry: a double-quoted script string that holds any
// title or text without ending early.
wxString Quoted(const wxString& text)
{
    return wxS("\"") + EscapeJSString(text) + wxS("\"");
}

// Elements that format text within a line: a word may go on across their
// edges ("<b>W</b>ord").
bool IsInlineElement(const wxString& name)
{
    static const std::set<wxString> kInline = {
        "a",    "abbr", "b",   "bdi",    "bdo",  "big",  "cite", "code", "data", "del", "dfn",
        "em",   "font", "i",   "ins",    "kbd",  "mark", "q",    "s",    "samp", "small", "span",
        "strike", "strong", "sub", "sup", "time", "tt",  "u",    "var",
    };
    return kInline.count(name.Lower()) != 0;
}

// The plain text of an HTML text, its character references resolved (the
// generator writes every character beyond ASCII as one). Words end where
// an element that is not inline starts or ends.
wxString PlainText(const wxString& html)
{
    wxString text;
    if (html.empty())
        return text;
    CHtmlParser parser;
    std::unique_ptr<CHtmlParser::CHtmlDocument> document = parser.Parse(html);
    if (!document)
        return text;
    // Depth first without recursion, so that deeply nested markup cannot
    // exhaust the stack.
    struct SLevel
    {
        const CHtmlParser::CHtmlNodeCollection* nodes;
        size_t next;
        bool block;
    };
    std::vector<SLevel> stack;
    stack.push_back({&document->m_Nodes, 0, true});
    while (!stack.empty())
    {
        SLevel& level = stack.back();
        CHtmlParser::CHtmlNode* node = level.nodes->Item(level.next++);
        if (!node)
        {
            // A paragraph, heading, cell or line break ends the word before it.
            if (level.block)
                text += ' ';
            stack.pop_back();
            continue;
        }
        if (node->GetType() != CHtmlParser::NodeElement)
        {
            node->ExtractText(text);
            continue;
        }
        auto* element = static_cast<CHtmlParser::CHtmlElement*>(node);
        const bool block = !IsInlineElement(element->GetElementName());
        if (block)
            text += ' ';
        if (element->GetChildren())
            stack.push_back({element->GetChildren(), 0, block});
    }
    return FromSafeAttribute(text);
}

// Adds one word to the list unless it is there already: leading digits
// dropped, lower-cased; a word of one character counts only in a script
// written without blanks.
void AddWord(const wxString& text, size_t start, size_t end, bool ideographic, wxString& words,
             std::unordered_set<std::wstring>& seen)
{
    while (start < end && IsDecimalDigit(text[start].GetValue()))
        ++start;
    if (start == end || (end - start < 2 && !ideographic))
        return;
    const wxString word = ToLowerText(text.Mid(start, end - start));
    if (seen.insert(word.ToStdWstring()).second)
        words += word + wxS(" ");
}

// The word list of a text: the distinct words in the order of their first
// occurrence, each followed by one blank. A word is a run of letters, marks
// and digits of any script; in Chinese and Japanese, written without
// blanks, a run of ideographs and kana is a word of its own.
wxString WordList(const wxString& text)
{
    // 0: between words, 1: a word, 2: ideographs and kana.
    const auto kind = [](wxUniChar::value_type code) {
        return !IsWordCharacter(code) ? 0 : IsIdeographic(code) ? 2 : 1;
    };
    wxString words;
    std::unordered_set<std::wstring> seen;
    const size_t length = text.length();
    size_t start = 0;
    int current = 0;
    for (size_t i = 0; i <= length; ++i)
    {
        const int next = i < length ? kind(text[i].GetValue()) : 0;
        if (next == current)
            continue;
        if (current != 0)
            AddWord(text, start, i, current == 2, words, seen);
        start = i;
        current = next;
    }
    return words;
}

// The page an object shows in place by its link, or null; never the page it
// stands on.
CBriselPageItem* EmbeddedPage(CBriselDoc& doc, const wxString& link, CBriselPageItem* on)
{
    wxString reference = link;
    CBriselPageItem* shown = doc.FindPageNameFromURL(reference);
    if (!shown && !reference.empty() && !reference.StartsWith("smartlink://"))
        shown = doc.FindPageName(reference);
    return shown == on ? nullptr : shown;
}

// Collects the text of item's page; pages already being collected (pages
// that embed each other) are not entered again.
void CollectText(CBriselDoc& doc, CBriselPageItem* item, wxString& text, int& capacity,
                 std::set<CBriselPageItem*>& collecting)
{
    if (!item || !collecting.insert(item).second)
        return;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        if (!object)
            continue;
        text += object->GetIndexedText();
        if (const wxString* link = object->GetShownPageLink())
            CollectText(doc, EmbeddedPage(doc, *link, item), text, capacity, collecting);

        if (text.length() > static_cast<size_t>(capacity) && capacity > 0 && capacity < INT_MAX / 2)
        {
            capacity *= 2;
            text.reserve(capacity);
        }
    }
    collecting.erase(item);
}

// Whether item or a page below it is published and holds a site search box,
// which needs the index whatever the project's index setting says.
bool HoldsSearchBox(const CBriselPageItem* item)
{
    if (!item)
        return false;
    if (!item->IsFolder() && !item->m_Page.m_bDoNotPublish)
    {
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            if (object && (object->GetPageRoles() & CBriselObject::RoleSearchesSite))
                return true;
    }
    for (const CBriselPageItem* child : item->m_arrChildren)
        if (HoldsSearchBox(child))
            return true;
    return false;
}
} // namespace

bool CBriselDoc::SiteHoldsSearchBox() const
{
    for (const CBriselPageItem* item : m_arrPageItems)
        if (HoldsSearchBox(item))
            return true;
    return false;
}

void CBriselDoc::GenerateSearchIndex(wxString& folder)
{
    if (!m_bGenerateSearchIndex && !SiteHoldsSearchBox())
        return;
    if (!IsPlainFileName(m_strSearchIndexFile))
    {
        wxLogWarning(_("The search index was not written: '%s' cannot be used as a file name in a web site."),
                     m_strSearchIndexFile);
        return;
    }
    if (m_bUseAbsoluteLinks)
    {
        if (m_strBaseURL.EndsWith("/"))
            m_strBaseURL.RemoveLast();
        m_strBaseURL += "/";
    }

    wxFileName path = wxFileName::DirName(folder);
    for (const wxString& part : wxSplit(CHtmlGenerator::PrepareImagesFolder(folder, "x.js"), '/', '\0'))
    {
        if (!part.empty())
            path.AppendDir(part);
    }
    path.SetFullName(m_strSearchIndexFile);

    unsigned long capacity = 65536;
    wxString text;
    text.reserve(capacity);
    text += wxS("// search index for Brisel\r\n");
    text += wxS("var database_length = 0;\r\n\r\n");
    text += wxS("function SearchPage(url, title, keywords, description)\r\n");
    text += wxS("{\r\n");
    text += wxS("   this.url = url;\r\n");
    text += wxS("   this.title = title;\r\n");
    text += wxS("   this.keywords = keywords;\r\n");
    text += wxS("   this.description = description;\r\n");
    text += wxS("   return this;\r\n");
    text += wxS("}\r\n\r\n");
    text += wxS("function SearchDatabase()\r\n");
    text += wxS("{\r\n");
    text += wxS("   database_length = 0;\r\n");
    for (CBriselPageItem* item : m_arrPageItems)
        AddSearchIndexEntry(text, item, capacity);
    text += wxS("   return this;\r\n");
    text += wxS("}\r\n");

    wxString error;
    if (!CHtmlGenerator::SaveFile(path.GetFullPath(), text, false, &error))
        m_arrGenerationErrors.Add(error.empty() ? wxString::Format(_("The search index '%s' could not be written."),
                                                                   path.GetFullPath())
                                                : error);
}

void CBriselDoc::AddSearchIndexEntry(wxString& text, CBriselPageItem* item, unsigned long& capacity)
{
    if (!item)
        return;
    CBriselPage& page = item->m_Page;
    // As in the site map, a page that is not published is not offered.
    if (!item->IsFolder() && !page.m_bNotInSearchIndex && !page.m_bDoNotPublish)
    {
        const wxString address =
            (m_bUseAbsoluteLinks ? EncodeURL(m_strBaseURL) : wxString()) + GetSitePath(*this, item, true);
        if (text.length() > capacity && capacity < ULONG_MAX / 2)
        {
            capacity *= 2;
            text.reserve(capacity);
        }
        text += wxS("   this[database_length++] = new SearchPage(") + Quoted(address) + wxS(", ") +
                Quoted(page.m_strTitle) + wxS(", ");

        wxString source;
        switch (m_nSearchIndexSource)
        {
        case 0:
            source = page.m_strKeywords;
            break;
        case 1:
        {
            // The words of the page's own document, as in its default layout;
            // a master page's words are not the page's.
            const int shown = page.m_nCurrentBreakpoint;
            page.SelectBreakpoint(-1);
            CHtmlGenerator generator;
            InitHtmlGenerator(&page, generator);
            std::vector<CBriselObject*> objects = page.m_arrObjects;
            source = PlainText(generator.GetHTML(item, objects, wxEmptyString));
            page.SelectBreakpoint(shown);
            break;
        }
        case 2:
        {
            int textCapacity = 4096;
            source.reserve(textCapacity);
            AddSearchIndexText(item, source, textCapacity);
            break;
        }
        default:
            break;
        }
        text += Quoted(WordList(source)) + wxS(", ") + Quoted(ReplaceSeparators(page.m_strDescription)) + wxS(");\r\n");
    }
    for (CBriselPageItem* child : item->m_arrChildren)
        AddSearchIndexEntry(text, child, capacity);
}

void CBriselDoc::AddSearchIndexText(CBriselPageItem* item, wxString& text, int& capacity)
{
    std::set<CBriselPageItem*> collecting;
    CollectText(*this, item, text, capacity, collecting);
}
