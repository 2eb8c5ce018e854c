// Helpers of the news viewer's tests: shell commands (php), and a one-page
// site holding news viewers.
#pragma once

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/news/WebNewsViewer.h"

#include <wx/string.h>

#include <cstdio>
#include <string>

namespace newstest
{
// Standard error is folded into the output so that PHP's complaints reach the failure text. The
// result is pclose's wait status, not a plain exit code, so callers compare it with 0; -1 means
// that no shell could be started.
inline int RunCommand(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    return pclose(pipe);
}

// Inside single quotes the shell treats every character as itself except the quote, which has to
// close the string, add an escaped quote and open it again: it's becomes 'it'\''s'.
inline std::string Quoted(const wxString& text)
{
    std::string quoted = "'";
    for (char c : std::string(text.utf8_str()))
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A site of one page "index" (or more) for news viewers.
struct CNewsSite
{
    explicit CNewsSite(int jquery = 1)
    {
        item = AddPage("index", jquery);
    }

    CBriselPageItem* AddPage(const wxString& name, int jquery = 1)
    {
        auto* page = new CBriselPageItem;
        page->m_strName = name;
        // The size is taken before the page is pushed, so the first page gets ID 1 and the second
        // gets 2.
        page->m_nPageID = static_cast<int>(doc.m_arrPageItems.size()) + 1;
        page->m_Page.m_pDoc = &doc;
        page->m_Page.m_pPageItem = page;
        page->m_Page.m_sizePage = wxSize(970, 800);
        page->m_Page.m_nDocType = 3;
        page->m_Page.m_strLanguage = "en";
        page->m_Page.m_strCharset = "UTF-8";
        page->m_Page.m_strTitle = "News";
        page->m_Page.m_bAutoPageSize = false;
        page->m_Page.m_bCenterInBrowser = false;
        page->m_Page.m_nJQueryVersion = jquery;
        doc.m_arrPageItems.push_back(page);
        return page;
    }

    CWebNewsViewer* Add(const wxString& id, const wxRect& rect = wxRect(20, 20, 320, 240),
                        CBriselPageItem* on = nullptr)
    {
        auto* viewer = new CWebNewsViewer(rect);
        doc.Add(on ? on : item, viewer);
        // Set after the viewer has joined the document, so the test's own ID is the one that
        // stays.
        viewer->m_strID = id;
        return viewer;
    }

    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
};
} // namespace newstest
