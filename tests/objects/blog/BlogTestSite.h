// Shared pieces of the blog tests: a document of pages (at the top and in
// a folder) and a blog placed on one of them.
#pragma once

#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/blog/WebBlog.h"

#include <wx/ffile.h>

#include <clocale>
#include <string>

namespace blogtest
{
inline CBriselPageItem* AddPage(CBriselDoc& doc, CBriselPageItem* parent, const wxString& name, int id,
                                int jquery = 1)
{
    auto* item = new CBriselPageItem;
    item->m_strName = name;
    item->m_nPageID = id;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = name;
    item->m_Page.m_strExtension = "html";
    item->m_Page.m_nDocType = 3;
    item->m_Page.m_strLanguage = "en";
    item->m_Page.m_strCharset = "UTF-8";
    item->m_Page.m_strTitle = name;
    item->m_Page.m_bAutoPageSize = false;
    item->m_Page.m_sizePage = wxSize(970, 900);
    item->m_Page.m_colBackground = *wxWHITE;
    item->m_Page.m_colText = *wxBLACK;
    item->m_Page.m_strFontFamily = "Arial";
    item->m_Page.m_nFontSize = 10;
    item->m_Page.m_nJQueryVersion = jquery;
    item->m_Page.m_dtLastChange = wxDateTime(1, wxDateTime::Mar, 2024);
    (parent ? parent->m_arrChildren : doc.m_arrPageItems).push_back(item);
    return item;
}

inline CBriselPageItem* AddFolder(CBriselDoc& doc, const wxString& name, int id)
{
    CBriselPageItem* folder = AddPage(doc, nullptr, name, id);
    folder->m_bFolder = true;
    return folder;
}

inline CWebBlog* AddBlog(CBriselDoc& doc, CBriselPageItem* item, const wxRect& rect, const wxString& id)
{
    auto* blog = new CWebBlog(rect);
    doc.Add(item, blog);
    blog->m_strID = id;
    return blog;
}

inline std::string ReadText(const wxString& path)
{
    const std::vector<unsigned char> bytes = testutil::FileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Dates and names of months and days as the C locale writes them.
class CCLocale
{
public:
    CCLocale() : m_previous(std::setlocale(LC_TIME, nullptr)) { std::setlocale(LC_TIME, "C"); }
    ~CCLocale() { std::setlocale(LC_TIME, m_previous.c_str()); }

private:
    std::string m_previous;
};

// A UTC time as the local time wxDateTime keeps.
inline wxDateTime Utc(int year, wxDateTime::Month month, int day, int hour, int minute, int second)
{
    wxDateTime date(day, month, year, hour, minute, second);
    return date.FromTimezone(wxDateTime::UTC);
}
} // namespace blogtest
