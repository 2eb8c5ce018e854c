// CBriselPageItem: one node of the site tree, a page, a folder or an external
// file. Every node owns its child nodes and exactly one page (folders and
// external files too: a folder's do-not-publish flag lives in its page).
#pragma once

#include "model/BriselPage.h"

#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class wxSerialize;

class CBriselPageItem : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(CBriselPageItem);

public:
    CBriselPageItem();
    // Destroys the children (recursively), then the page.
    ~CBriselPageItem() override;

    CBriselPageItem(const CBriselPageItem&) = delete;
    CBriselPageItem& operator=(const CBriselPageItem&) = delete;

    bool IsFolder() const { return m_bFolder; }
    bool IsExternalFile() const { return m_bExternalFile; }
    bool IsPage() const { return !m_bFolder && !m_bExternalFile; }

    // The label of the node in the site manager: its name.
    wxString GetDisplayName();
    // The name with the page's current breakpoint, as the canvas title shows it.
    wxString GetName();
    // The site-tree icon: 1 page, 2 folder, 3 page not published, 4 external
    // file, 5 folder not published (0 is the site itself).
    int GetImageIndex();

    // The page item record, with the children's records and the page record.
    bool Serialize(wxSerialize& ar);

    std::vector<CBriselPageItem*> m_arrChildren; // owned
    CBriselPage m_Page;
    wxString m_strName;      // page: published file name without extension
    int m_nPageID = 0;       // unique over the whole tree
    bool m_bFolder = false;
    bool m_bExternalFile = false;
    wxString m_strPath;      // full path of an external file
};
