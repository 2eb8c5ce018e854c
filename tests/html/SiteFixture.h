// Small sites built in code for the tests of the site operations: pages
// with the settings a valid HTML5 page needs, boxes at given places, and a
// master page with a content placeholder.
#pragma once

#include "GeneratorTestHelpers.h"
#include "TestBoxObject.h"

#include "model/BreakPoint.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/master/WebContentPlaceHolder.h"

namespace sitefixture
{
// A page of doc below parent (the top when null) that is written as a valid
// HTML5 page in a fixed 970 x 600 layout.
inline CBriselPageItem* AddPage(CBriselDoc& doc, CBriselPageItem* parent, const wxString& name, int id)
{
    CBriselPageItem* item = gentest::AddNode(doc, parent, name, id);
    CBriselPage& page = item->m_Page;
    page.m_nDocType = 3;
    page.m_strLanguage = "en";
    page.m_strCharset = "UTF-8";
    page.m_strTitle = name;
    page.m_bAutoPageSize = false;
    page.m_sizePage = wxSize(970, 600);
    page.m_nBackgroundMode = 0;
    page.m_colBackground = *wxWHITE;
    page.m_colText = *wxBLACK;
    page.m_colLink = wxColour(0, 0, 255);
    page.m_colVisitedLink = wxColour(128, 0, 128);
    page.m_colActiveLink = wxColour(255, 0, 0);
    page.m_colHoverLink = wxColour(0, 0, 128);
    page.m_strFontFamily = "Arial";
    page.m_nFontSize = 10;
    page.m_dtLastChange = wxDateTime(1, wxDateTime::Mar, 2024);
    return item;
}

// A layout of page for windows up to 480 pixels wide, 480 x 600, with the
// page's breakpoints switched on; the caller adds the objects' places.
inline CBreakPoint NarrowLayout(CBriselPage& page)
{
    page.m_bBreakpointsEnabled = true;
    CBreakPoint narrow;
    narrow.m_nMaxWidth = 480;
    narrow.m_nPageWidth = 480;
    narrow.m_nPageHeight = 600;
    return narrow;
}

inline CBriselPageItem* AddFolder(CBriselDoc& doc, CBriselPageItem* parent, const wxString& name, int id)
{
    return gentest::AddNode(doc, parent, name, id, true);
}

// A box named name at rect on item's page; its element id is its name.
inline CTestBoxObject* AddBox(CBriselDoc& doc, CBriselPageItem* item, const wxString& name, const wxRect& rect)
{
    CTestBoxObject* box = new CTestBoxObject(name, rect, name);
    doc.Add(item, box);
    box->m_strID = name;
    return box;
}

// A content placeholder named name at rect: solid white, no border.
inline CWebContentPlaceHolder* AddPlaceholder(CBriselDoc& doc, CBriselPageItem* master, const wxString& name,
                                              const wxRect& rect)
{
    CWebContentPlaceHolder* placeholder = new CWebContentPlaceHolder;
    placeholder->m_rect = rect;
    doc.Add(master, placeholder);
    placeholder->m_strID = name;
    placeholder->m_nFillType = FillSolid;
    placeholder->m_colFill = *wxWHITE;
    placeholder->m_colBorder = *wxBLACK;
    placeholder->m_colShadow = *wxBLACK;
    placeholder->m_nBorderStyle = 2; // solid, stored one below the drawn style
    placeholder->m_nHorizontalAlign = 0;
    return placeholder;
}

// Makes item's page use master as its master page.
inline void UseMaster(CBriselPageItem* item, CBriselPageItem* master)
{
    item->m_Page.m_bMasterPage = true;
    item->m_Page.m_strMasterPage = wxString::Format("smartlink://page%05d", master->m_nPageID);
}

// A master page ("master", id 1: a header at (0, 0, 800, 80), the
// placeholder "Content" at (0, 100, 800, 300), a footer at (0, 420, 800,
// 60) and a side bar at (820, 100, 100, 300)) and a page "index" (id 2)
// that uses it.
struct CMasterSite
{
    CMasterSite()
    {
        m_doc.m_arrStyles.DoEmpty();
        m_doc.m_arrHyperLinkStyles.DoEmpty();
        m_pMaster = AddPage(m_doc, nullptr, "master", 1);
        m_pHeader = AddBox(m_doc, m_pMaster, "Header", wxRect(0, 0, 800, 80));
        m_pPlaceholder = AddPlaceholder(m_doc, m_pMaster, "Content", wxRect(0, 100, 800, 300));
        m_pFooter = AddBox(m_doc, m_pMaster, "Footer", wxRect(0, 420, 800, 60));
        m_pSide = AddBox(m_doc, m_pMaster, "Side", wxRect(820, 100, 100, 300));
        m_pPage = AddPage(m_doc, nullptr, "index", 2);
        UseMaster(m_pPage, m_pMaster);
    }
    CMasterSite(const CMasterSite&) = delete;
    CMasterSite& operator=(const CMasterSite&) = delete;

    CBriselDoc m_doc;
    CBriselPageItem* m_pMaster;
    CBriselPageItem* m_pPage;
    CTestBoxObject* m_pHeader;
    CWebContentPlaceHolder* m_pPlaceholder;
    CTestBoxObject* m_pFooter;
    CTestBoxObject* m_pSide;
};
} // namespace sitefixture
