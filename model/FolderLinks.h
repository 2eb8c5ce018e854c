// CFolderLinks: the links of objects taken from a page in one folder of the
// site to a page in another folder of the same site (pasted there, or moved
// there with their page). A link written as a relative file name
// ("thanks.html", "../shop/cart.html") is read from the folder of the page
// it was written on: on the new page it is written relative to that page's
// folder, so that it leads to the same file of the published site. A link
// to a page by its id, a web address, an address from the server's root
// and an anchor of the page stay as they are. The objects' settings that
// hold such a file name in their own terms (a form's Action) follow them.
#pragma once

#include "model/AddressMap.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class CBriselObject;

class CFolderLinks : public CAddressMap
{
public:
    // A place of the site's files that a relative path leads to.
    struct SPlace
    {
        // The folders above the top of the site it climbs out of first.
        size_t above = 0;
        // Then the folders below the top, from the top down.
        wxArrayString folders;
        // The file there; empty when the path names the folder.
        wxString file;
    };

    // The folders the links were written in and the folders of the page
    // they go to, each from the top of the site down.
    CFolderLinks(const wxArrayString& writtenIn, const wxArrayString& goingTo);

    // The link as the page it goes to writes it.
    wxString Rebase(const wxString& link) const;
    // The same for every link of the objects, and their settings of the
    // same kind; the number of links changed.
    int Rebase(const std::vector<CBriselObject*>& objects) const;

    wxString MapAddress(const CBriselObject& object, const wxString& address, wxString& missing) const override;

    // The place path leads to read in the folder folder; false when it is
    // no path of the site's files ("a//b").
    static bool ReadPath(const wxArrayString& folder, const wxString& path, SPlace& place);
    // The relative path that leads to place from the folder folder.
    static wxString WritePath(const SPlace& place, const wxArrayString& folder);

    // What a mapping makes of a relative file path: true with mapped set
    // when it writes it otherwise, false to leave it.
    using PathMap = std::function<bool(const wxString& path, wxString& mapped)>;
    // link with the path of its relative file address (read as the link
    // editors read it: inside a popup or lightbox link too) replaced as map
    // says; the link itself when it has no such address (a page by its id,
    // a web address, an address from the server's root, an anchor, another
    // scheme) or map leaves it.
    static wxString MapLink(const wxString& link, const PathMap& map);
    // The same for a plain address (no link form around it).
    static wxString MapPlainAddress(const wxString& address, const PathMap& map);

private:
    // The relative path (before any "?" or "#") seen from the new folder,
    // or false when it is no path of the site's files to rewrite.
    bool RebasePath(const wxString& path, wxString& rebased) const;

    wxArrayString m_writtenIn;
    wxArrayString m_goingTo;
};
