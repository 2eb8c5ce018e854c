// Where the items of the site tree land in a generated site: the file
// extension a page is written with and an item's path relative to the site
// root, as the preview, the publish command, the site map and the search
// index name them.
#pragma once

#include <wx/string.h>

class CBriselDoc;
class CBriselPage;
class CBriselPageItem;

// The extension a page is written with: its own without leading points,
// "html" when that leaves nothing.
wxString GetWrittenExtension(const CBriselPage& page);

// The path of item's file below the site root, "/"-separated: the folders
// around it, its name and, unless it is an external file, "." and its
// extension. With encode every part is percent-encoded for a URL.
wxString GetSitePath(CBriselDoc& doc, CBriselPageItem* item, bool encode);

// The folder of item's file below the site root, "/"-separated and ending
// in "/"; empty for the root itself.
wxString GetSiteFolder(CBriselDoc& doc, CBriselPageItem* item);
