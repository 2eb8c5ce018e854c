// CPageInputDigest: one digest per page of everything the page's generated
// files are made from, so that publishing "files of modified objects only"
// can leave out the pages whose inputs are those of their last publish:
//   - the revision of the page and of the pages published with it (its
//     master page and the pages its objects show), which changes with every
//     change of a page in this run of the program, with the size and time
//     of every file those pages name and of the jQuery UI theme they copy;
//   - the site settings, all named and hyperlink styles, the key-frame
//     animations and the program's settings that name generated files, the
//     folders each type of file goes in and the payment service's hosts;
//   - the site tree's names, addresses, titles and visibility, which links,
//     menus and navigation bars read;
//   - for pages whose objects look at other pages (feeds, news viewers,
//     galleries and slide shows, which share names across pages), the
//     revisions of every page.
// With the global style sheet (made from all pages) no page is left out.
#pragma once

#include <wx/string.h>

#include <map>
#include <string>

class CBriselDoc;
class CBriselPageItem;

class CPageInputDigest
{
public:
    // Takes the site-wide inputs of doc as they are now.
    explicit CPageInputDigest(CBriselDoc& doc);

    // The hexadecimal SHA-256 of item's inputs; empty when the page is to be
    // generated whatever its inputs (not a page, or the site's pages depend
    // on each other).
    std::string Of(CBriselPageItem* item);

    // The key of item in the publish record of a location.
    static wxString KeyOf(const CBriselPageItem* item);

private:
    // The page's ID and revision with the files it names as they are on
    // disk, worked out once.
    const std::string& FingerprintOf(CBriselPageItem* page);
    // The name of a file with its size, time and file number (none when it
    // is missing).
    void AddFile(std::string& bytes, const wxString& name);
    // The files of a jQuery UI theme the pages copy, worked out once.
    const std::string& ThemeOf(const wxString& theme);

    CBriselDoc& m_doc;
    std::string m_site;
    bool m_bEveryPage = false;
    bool m_bAllPagesTaken = false;
    std::string m_allPages;
    std::map<const CBriselPageItem*, std::string> m_fingerprints;
    std::map<wxString, std::string> m_themes;
};
