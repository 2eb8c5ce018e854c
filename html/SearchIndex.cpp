// The site search index: a script listing every page of the site with its
// address, title, words and description, which the site search box of a
// published site loads to search the site in the visitor's browser.
#include "model/BriselDoc.h"

#include "core/HtmlParser.h"
#include "core/HtmlTextHelpers.h"
#include "core/StringHelpers.h"
#include "html/HtmlGenerator.h"
#include "html/SiteAddresses.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/table/WebTable.h"
#include "objects/text/WebText.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <climits>
#include <memory>
#include <set>
#include <vector>

namespace
{
// Characters that never belong to a word.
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

// The plain text of an HTML text.
wxString PlainText(const wxString& html)
{
    wxString text;
    if (html.empty())
        return text;
    CHtmlParser parser;
    std::unique_ptr<CHtmlParser::CHtmlDocument> document = parser.Parse(html);
    if (document)
        document->m_Nodes.ExtractText(text);
    return text;
}

// The page an embedded page shows, or null; never the page it stands on.
CBriselPageItem* EmbeddedPage(CBriselDoc& doc, CWebEmbeddedPage& embedded, CBriselPageItem* on)
{
    wxString reference = embedded.m_strPage;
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
        if (CWebText* textObject = wxDynamicCast(object, CWebText))
            text += textObject->m_Buffer.GetText() + wxS(" ");
        else if (wxDynamicCast(object, CWebTable))
        {
            // TODO(kind): the table's cells column by column, once the table
            // kind keeps them; until then the plain text it publishes.
            text += PlainText(object->GetHTMLCode(false)) + wxS(" ");
        }
        else if (CWebEmbeddedPage* embedded = wxDynamicCast(object, CWebEmbeddedPage))
            CollectText(doc, EmbeddedPage(doc, *embedded, item), text, capacity, collecting);

        if (text.length() > static_cast<size_t>(capacity) && capacity > 0 && capacity < INT_MAX / 2)
        {
            capacity *= 2;
            text.reserve(capacity);
        }
    }
    collecting.erase(item);
}
} // namespace

void CBriselDoc::GenerateSearchIndex(wxString& folder)
{
    if (!m_bGenerateSearchIndex)
        return;
    if (!CHtmlGenerator::IsPlainFileName(m_strSearchIndexFile))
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
    if (!item->IsFolder() && !page.m_bNotInSearchIndex)
    {
        const wxString address = (m_bUseAbsoluteLinks ? m_strBaseURL : wxString()) + GetSitePath(*this, item, false);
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
        wxString separated = ReplaceSeparators(source);
        wxArrayString words;
        SplitUnique(separated, wxS(" "), words);
        wxString wordList;
        for (const wxString& word : words)
            wordList += word + wxS(" ");

        text += Quoted(wordList) + wxS(", ") + Quoted(ReplaceSeparators(page.m_strDescription)) + wxS(");\r\n");
    }
    for (CBriselPageItem* child : item->m_arrChildren)
        AddSearchIndexEntry(text, child, capacity);
}

void CBriselDoc::AddSearchIndexText(CBriselPageItem* item, wxString& text, int& capacity)
{
    std::set<CBriselPageItem*> collecting;
    CollectText(*this, item, text, capacity, collecting);
}
