// A one-page site with a carousel of coloured children, one on each panel,
// for the carousel's tests.
#pragma once

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/carousel/WebCarousel.h"
#include "objects/layer/WebLayer.h"

#include <wx/arrstr.h>

#include <vector>

namespace carouseltest
{
// Holds the document itself and plain pointers to the page item and the carousel in it. The page
// keeps the address of doc, so a site has to stay where it was built.
struct CCarouselSite
{
    explicit CCarouselSite(int panels = 3, int jquery = 1, const wxString& name = "index")
    {
        item = new CBriselPageItem;
        item->m_strName = name;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        CBriselPage& page = item->m_Page;
        page.m_sizePage = wxSize(970, 800);
        page.m_nDocType = 3;
        page.m_strLanguage = "en";
        page.m_strCharset = "UTF-8";
        page.m_strTitle = "Carousel";
        page.m_bAutoPageSize = false;
        page.m_bCenterInBrowser = false;
        page.m_nJQueryVersion = jquery;
        doc.m_arrPageItems.push_back(item);
        // Comes last, when the page has its settings and stands in the document's list.
        carousel = AddCarousel("Carousel1", wxRect(50, 60, 400, 300), panels);
    }

    CWebCarousel* AddCarousel(const wxString& id, const wxRect& rect, int panels)
    {
        CWebCarousel* added = new CWebCarousel(rect);
        doc.Add(item, added);
        added->m_strID = id;
        added->m_nPageCount = panels;
        const wxColour colours[] = {wxColour(200, 40, 40), wxColour(40, 160, 40), wxColour(40, 40, 200),
                                    wxColour(200, 160, 0)};
        // With the constructor's box at (50, 60) the first child lies at (90, 120), the next 20
        // pixels further right. The colours start again with the fifth panel.
        for (int i = 0; i < panels; ++i)
            Child(added, wxString::Format("%sPanel%d", id, i + 1), i,
                  wxRect(rect.x + 40 + 20 * i, rect.y + 60, 120, 80), colours[i % 4]);
        // Child leaves the panel it filled selected, so the loop ends on the last one.
        added->SelectPage(0);
        return added;
    }

    CWebLayer* Child(CWebCarousel* on, const wxString& name, int panel, const wxRect& rect, const wxColour& colour)
    {
        CWebLayer* child = new CWebLayer(rect);
        doc.Add(item, child);
        child->m_strID = name;
        child->m_nFillType = FillSolid;
        child->m_colFill = colour;
        // The link is kept on both sides: the child holds the carousel's id, the panel's list
        // holds the child's.
        child->m_nContainerID = on->m_nObjectID;
        // AddObject gets no panel number, so the panel must be selected first. The caller's
        // selection is lost.
        on->SelectPage(panel);
        on->AddObject(child->m_nObjectID);
        return child;
    }

    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
    CWebCarousel* carousel = nullptr;
};

inline wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}

// The tab belongs to the compared prefix, so kind "a" does not find a line "ab\tx"; from "a\tx" it
// returns "x".
inline std::vector<wxString> Lines(const wxArrayString& lines, const wxString& kind)
{
    std::vector<wxString> found;
    for (const wxString& line : lines)
        if (line.StartsWith(kind + "\t"))
            found.push_back(line.Mid(kind.length() + 1));
    return found;
}
} // namespace carouseltest
