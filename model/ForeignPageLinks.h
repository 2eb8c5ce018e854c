// CForeignPageLinks: the links of a page that came from another project (a
// page taken from a template). Its links to pages name them by the page ids
// of that project, which in this site belong to other pages or to none. Each
// such link is given the page of this site with the same place and name
// (a page with the same name elsewhere in the site when none stands in the
// same place), or the page here that came along from that project; a link
// to a page that has neither is cleared, and said so.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <map>

class CBriselDoc;
class CBriselPageItem;

class CForeignPageLinks
{
public:
    CForeignPageLinks(CBriselDoc& source, CBriselDoc& site) : m_source(source), m_site(site) {}

    // A page of the source project that comes along: links to it go to its
    // page here.
    void Bring(const CBriselPageItem* from, CBriselPageItem* here);

    // Gives every page link of the objects of page (a page of the site) the
    // site's page; one line per cleared link, naming the object and the
    // source project's page it went to.
    wxArrayString MapLinks(CBriselPageItem& page);

    // The link with each page id of the source project replaced by the one
    // of its page here; "" when one of them has no page here (its source
    // page's name in missing, or "" when the source has no such page).
    wxString MapLink(const wxString& link, wxString& missing) const;

private:
    // The site's page for the source project's page id, or null.
    CBriselPageItem* PageHere(int sourceId) const;

    CBriselDoc& m_source;
    CBriselDoc& m_site;
    std::map<int, int> m_brought; // source page id -> page id here
};
