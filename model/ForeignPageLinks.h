// CForeignPageLinks: the links of a page that came from another project (a
// page taken from a template). Its links to pages name them by the page ids
// of that project, which in this site belong to other pages or to none, or
// by their file names as seen from the page they were written on (a form's
// "thanks.html"), which this site may not have. Each such link is given the
// page of this site with the same place and name (a page with the same name
// elsewhere in the site when none stands in the same place), or the page
// here that came along from that project; a link to a page that has neither
// is cleared, and said so. A file name that names no page of that project
// is not a link to one of its pages and stays as it is.
#pragma once

#include "model/AddressMap.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <map>
#include <vector>

class CBriselDoc;
class CBriselObject;
class CBriselPageItem;

// A page of another project as its links know it: its id there and its
// place, the names of its folders from the top of the site tree down to its
// own name.
struct SForeignPage
{
    int id = 0;
    wxArrayString path;
    bool folder = false;
    bool external = false;
    // A page's file extension ("html", "php"); empty for folders and
    // external files, and where the list does not tell it.
    wxString extension;
};

class CForeignPageLinks : public CAddressMap
{
public:
    // The source project open here (a template).
    CForeignPageLinks(CBriselDoc& source, CBriselDoc& site);
    // The source project known by its page list only (objects copied in
    // another project): a link to a page it lacks is cleared as one to a
    // page "its project no longer has".
    CForeignPageLinks(const std::vector<SForeignPage>& source, CBriselDoc& site);

    // The page list of a project, every page and folder of its site tree.
    static std::vector<SForeignPage> PagesOf(CBriselDoc& doc);
    // The folders the page of that id in the list is published in, from
    // the top of the site down (none for a page at the top); false when
    // the list has no such page.
    static bool FolderOf(const std::vector<SForeignPage>& pages, int id, wxArrayString& folders);

    // A page of the source project that comes along: links to it go to its
    // page here.
    void Bring(const CBriselPageItem* from, CBriselPageItem* here);
    // The page of the source project the links were written on, by its id
    // there: a link by file name is read from its folder. Without it, such
    // links stay as they are.
    void SetLinkedFrom(int sourceId) { m_linkedFrom = sourceId; }

    // Gives every page link of the objects of page (a page of the site),
    // and the page's own redirect, the site's page; one line per cleared
    // link, naming the object and the source project's page it went to.
    wxArrayString MapLinks(CBriselPageItem& page);
    // The same for the given objects (pasted ones) of a page of the site.
    // Their settings that name places of the source project in their own
    // terms (CBriselObject::MapSettings) are mapped too: the lines of those
    // cleared or given another are the setting notes.
    wxArrayString MapLinks(const std::vector<CBriselObject*>& objects);
    const wxArrayString& GetSettingNotes() const { return m_settingNotes; }

    // A relative file address naming a page of the source project (read
    // from the linked-from page's folder) is the relative path of its page
    // here, seen from the object's page; "" with missing set when there is
    // none. Any other address stays.
    wxString MapAddress(const CBriselObject& object, const wxString& address, wxString& missing) const override;
    bool FromAnotherProject() const override { return true; }
    bool FromTemplate() const override { return m_fromTemplate; }

    // The link with each page id of the source project replaced by the one
    // of its page here; "" when one of them has no page here (its source
    // page's name in missing, or "" when the source has no such page).
    wxString MapLink(const wxString& link, wxString& missing) const;

private:
    // MapLink for a link by file name: the link naming the page here by its
    // id ("thanks.html#form" becomes "smartlink://page00004#form"), the
    // link itself when it names no page of the source project, or "" with
    // missing set when that page has no page here.
    wxString MapFileLink(const wxString& link, wxString& missing) const;
    // The source page a file name written on the linked-from page names
    // (a page by its name and extension, an external file by its name, in
    // the folder the path leads to), or null.
    const SForeignPage* SourcePageOfFile(const wxString& path) const;
    // The folders a source page is published in, from the top of the site.
    wxArrayString SourceFolder(const SForeignPage& page) const;
    // The one line of a cleared link.
    wxString ClearedLine(const wxString& what, const wxString& missing) const;

    // The site's page for the source project's page id, or null.
    CBriselPageItem* PageHere(int sourceId) const;

    const SForeignPage* SourcePage(int sourceId) const;

    std::map<int, SForeignPage> m_source; // source page id -> its page
    CBriselDoc& m_site;
    bool m_fromTemplate = true;
    std::map<int, int> m_brought; // source page id -> page id here
    int m_linkedFrom = -1;        // source page id
    wxArrayString m_settingNotes;
};
