/*
 * Works out site-relative addresses from the site tree: the path joins a node's folder, name and
 * extension, and the folder is cut from that path.
 */
#include "model/SiteAddresses.h"

#include "core/HtmlTextHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"

wxString GetWrittenExtension(const CBriselPage& page)
{
    wxString extension = page.m_strExtension;
    // "..php" becomes "php"; "..." is emptied and so becomes "html".
    while (extension.StartsWith("."))
        extension.Remove(0, 1);
    return extension.empty() ? wxString("html") : extension;
}

wxString GetSiteFolder(CBriselDoc& doc, CBriselPageItem* item)
{
    const wxString path = GetSitePath(doc, item, false);
    // Searches from the end, so "a/b/c.html" gives "a/b/" and "c.html" gives an empty folder.
    const int slash = path.Find('/', true);
    return slash == wxNOT_FOUND ? wxString() : path.Left(slash + 1);
}

wxString GetSitePath(CBriselDoc& doc, CBriselPageItem* item, bool encode)
{
    if (!item)
        return wxString();
    wxString folder = doc.GetPageItemFolder(item, nullptr);
    folder.Replace("\\", "/");
    wxString file = item->m_strName;
    if (!item->IsExternalFile())
        file += "." + GetWrittenExtension(item->m_Page);
    if (!encode)
        return folder + file;
    // The one way page addresses are encoded, as the links between pages
    // name them.
    return EncodeURLPath(folder) + URLEncode(file);
}
