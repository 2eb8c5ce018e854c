// CFolderLinks: the links of objects taken from a page in one folder of the
// site to a page in another folder of the same site (pasted there). A link
// written as a relative file name ("thanks.html", "../shop/cart.html") is
// read from the folder of the page it was written on: on the new page it is
// written relative to that page's folder, so that it leads to the same file
// of the published site. A link to a page by its id, a web address, an
// address from the server's root and an anchor of the page stay as they are.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class CBriselObject;

class CFolderLinks
{
public:
    // The folders the links were written in and the folders of the page
    // they go to, each from the top of the site down.
    CFolderLinks(const wxArrayString& writtenIn, const wxArrayString& goingTo);

    // The link as the page it goes to writes it.
    wxString Rebase(const wxString& link) const;
    // The same for every link of the objects; the number of links changed.
    int Rebase(const std::vector<CBriselObject*>& objects) const;

private:
    // The relative path (before any "?" or "#") seen from the new folder,
    // or false when it is no path of the site's files to rewrite.
    bool RebasePath(const wxString& path, wxString& rebased) const;

    wxArrayString m_writtenIn;
    wxArrayString m_goingTo;
};
