// A page of drawn objects written as the page generator lays it out: their
// elements, style rules, the script files they name and their drawing
// scripts; and a named gradient the tests add to the gradient library.
#pragma once

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <wx/string.h>

namespace drawingtest
{
struct CSite
{
    CBriselDoc doc;
    CBriselPageItem item;
    CSite()
    {
        item.m_strName = "index";
        item.m_Page.m_pDoc = &doc;
        item.m_Page.m_pPageItem = &item;
    }
};

// Writes folder/file; every object's files go to folder.
void WritePage(CBriselPageItem& item, const wxString& folder, const wxString& file);
inline void WritePage(CSite& site, const wxString& folder, const wxString& file)
{
    WritePage(site.item, folder, file);
}

// Adds "Traffic" to the gradient library once: red at 0, green at 0.25,
// blue at 1.
void AddTrafficGradient();
} // namespace drawingtest
