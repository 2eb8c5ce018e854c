// CMovedPageLinks: the links by file name of the site's pages across an
// edit of the site tree that changes where pages are published (a move or
// a drop in the site manager, a folder or page renamed). Made before the
// edit, it notes where every page, folder and external file is published.
// After it, every relative file-name link of every page (its objects'
// links, their settings of the same kind such as a form's Action, the
// page's redirect) that names a page, folder or external file of the site
// is written so that it names it where it is published now, seen from
// where its own page is published now; any other relative link of a page
// that moved is written for its new folder, so that it leads to the same
// file. Links to a page by its id, web addresses, addresses from the
// server's root and anchors stay.
//
// The site has no undo of its own: the rewrite belongs to the edit, and
// each state of a page that undo or redo can bring back is rewritten the
// same way (CBriselPage::RewriteUndoStates), so that no undo brings a link
// back that leads nowhere.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <map>
#include <vector>

class CBriselDoc;
class CBriselPage;
class CBriselPageItem;

class CMovedPageLinks
{
public:
    explicit CMovedPageLinks(CBriselDoc& doc);

    // After the edit: rewrites the links that need it and marks the pages
    // whose links changed modified. The number of those pages.
    int Apply();

    // Where an item of the site is published.
    struct SPlace
    {
        // The folders from the top of the site down (a folder's own last).
        wxArrayString folders;
        // The file's name; empty for a folder.
        wxString file;
        bool operator==(const SPlace& other) const { return folders == other.folders && file == other.file; }
        bool operator!=(const SPlace& other) const { return !(*this == other); }
    };

private:
    using CPlaces = std::map<const CBriselPageItem*, SPlace>;
    static CPlaces PlacesOf(CBriselDoc& doc);
    // The item published at place before the edit (compared as the site
    // compares names), or null.
    const CBriselPageItem* ItemAt(const SPlace& place) const;
    // Rewrites page, a state of the page of item; true when it changed.
    bool Rewrite(const CBriselPageItem& item, CBriselPage& page) const;
    // What a path written on item's page (before the edit) is now; false
    // to leave it.
    bool MapPath(const CBriselPageItem& item, const wxString& path, wxString& mapped) const;

    CBriselDoc& m_doc;
    CPlaces m_before;
    CPlaces m_after;
    // The places before the edit by their lower-case text.
    std::map<wxString, const CBriselPageItem*> m_byPlace;
};
