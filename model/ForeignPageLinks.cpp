/*
 * Rewrites links written in one project so that they lead to pages of another site. The source
 * project is reduced to a page list keyed by id. A link names its target there by id, or by a file
 * name read from the linked-from page's folder, and PageHere picks the counterpart in the site.
 * MapLinks sends the links of objects and a page's redirect down this path, writes the results
 * back and collects a line for each one cleared. Bring and SetLinkedFrom set state that these
 * lookups read, so call them before mapping.
 */
#include "model/ForeignPageLinks.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/FolderLinks.h"
#include "model/LinkForm.h"
#include "model/SiteAddresses.h"
#include "objects/BriselObject.h"

#include <wx/intl.h>

#include <algorithm>
#include <vector>

namespace
{
const wxString kPageLink = wxS("smartlink://page");
// A page link names its page by the five characters after the marker.
const size_t kIdDigits = 5;

// Walks the tree depth first, a parent before its children. One path array serves the whole walk:
// each node adds its name, copies the path into its entry, and takes the name off again after its
// children, so that siblings start from the same prefix.
void AddPages(const std::vector<CBriselPageItem*>& nodes, wxArrayString& path, std::vector<SForeignPage>& pages)
{
    for (const CBriselPageItem* node : nodes)
    {
        if (!node)
            continue;
        path.Add(node->m_strName);
        SForeignPage page;
        page.id = node->m_nPageID;
        page.path = path;
        page.folder = node->IsFolder();
        page.external = node->IsExternalFile();
        if (node->IsPage())
            page.extension = node->m_Page.m_strExtension;
        pages.push_back(page);
        AddPages(node->m_arrChildren, path, pages);
        path.RemoveAt(path.GetCount() - 1);
    }
}

// Keeps a link to a page from landing on a folder or an external file that merely has the same
// name.
bool SameKind(const CBriselPageItem& a, const SForeignPage& b)
{
    return a.IsFolder() == b.folder && a.IsExternalFile() == b.external;
}

// Compares without regard to case. The count is checked first, as the loop indexes both arrays by
// the length of a.
bool SameNames(const wxArrayString& a, const wxArrayString& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    for (size_t i = 0; i < a.GetCount(); ++i)
        if (!a[i].IsSameAs(b[i], false))
            return false;
    return true;
}

const SForeignPage* PageAt(const std::map<int, SForeignPage>& pages, const wxArrayString& path)
{
    for (const auto& entry : pages)
        if (SameNames(entry.second.path, path))
            return &entry.second;
    return nullptr;
}

// The folders page is published in, from the top of the site, as the site
// places its files: a page below another page lies in that page's folder;
// otherwise in the folders above it, up to the first item that is no
// folder.
wxArrayString FolderIn(const std::map<int, SForeignPage>& pages, const SForeignPage& page)
{
    wxArrayString folders;
    wxArrayString path = page.path;
    if (path.IsEmpty())
        return folders;
    path.RemoveAt(path.GetCount() - 1);
    const SForeignPage* parent = path.IsEmpty() ? nullptr : PageAt(pages, path);
    // A page has no folder of its own, so its children share the one it is in. The recursion ends
    // because the parent's path is one step shorter.
    if (parent && !parent->folder)
        return FolderIn(pages, *parent);
    // Climbs from the innermost folder outwards, hence the insertion at the front: for
    // shop/parts/list with two folders above the page, "parts" goes in first and "shop" before it,
    // giving shop, parts.
    while (parent && parent->folder)
    {
        folders.Insert(parent->path.Last(), 0);
        path.RemoveAt(path.GetCount() - 1);
        parent = path.IsEmpty() ? nullptr : PageAt(pages, path);
    }
    return folders;
}
} // namespace

// The delegated constructor sets m_fromTemplate to false, so the body has to set it afterwards.
// The page list is copied, so the source document is not needed once this returns; the site is
// held by reference and must outlive the object.
CForeignPageLinks::CForeignPageLinks(CBriselDoc& source, CBriselDoc& site) : CForeignPageLinks(PagesOf(source), site)
{
    m_fromTemplate = true;
}

CForeignPageLinks::CForeignPageLinks(const std::vector<SForeignPage>& source, CBriselDoc& site)
    : m_site(site), m_fromTemplate(false)
{
    // Entries without a path are dropped because later code calls path.Last() on what it finds
    // here. With a repeated id, emplace keeps the first entry.
    for (const SForeignPage& page : source)
        if (!page.path.IsEmpty())
            m_source.emplace(page.id, page);
}

std::vector<SForeignPage> CForeignPageLinks::PagesOf(CBriselDoc& doc)
{
    std::vector<SForeignPage> pages;
    wxArrayString path;
    AddPages(doc.m_arrPageItems, path, pages);
    return pages;
}

const SForeignPage* CForeignPageLinks::SourcePage(int sourceId) const
{
    const auto found = m_source.find(sourceId);
    return found == m_source.end() ? nullptr : &found->second;
}

// Stores ids rather than pointers, so the page is looked up afresh for each link. Bringing the
// same source page again replaces its earlier target.
void CForeignPageLinks::Bring(const CBriselPageItem* from, CBriselPageItem* here)
{
    if (from && here)
        m_brought[from->m_nPageID] = here->m_nPageID;
}

// Tries three answers in order: the page brought along, the item at the same path, then the item
// of the same name anywhere. A brought id settles the matter, even if FindPageID finds nothing for
// it.
CBriselPageItem* CForeignPageLinks::PageHere(int sourceId) const
{
    const auto brought = m_brought.find(sourceId);
    if (brought != m_brought.end())
        return m_site.FindPageID(brought->second);
    const SForeignPage* from = SourcePage(sourceId);
    if (!from)
        return nullptr;
    // The same folders and name, compared as the site compares its names.
    const std::vector<CBriselPageItem*>* level = &m_site.m_arrPageItems;
    CBriselPageItem* found = nullptr;
    for (const wxString& step : from->path)
    {
        found = nullptr;
        for (CBriselPageItem* node : *level)
            if (node && node->m_strName.IsSameAs(step, false))
                found = node;
        if (!found)
            break;
        level = &found->m_arrChildren;
    }
    // The kind is compared for the last step only; the levels above need just matching names. An
    // item of another kind in this place sends the search on to the name lookup.
    if (found && SameKind(*found, *from))
        return found;
    // Page names are unique over the whole site: the page of that name
    // stands in another folder here.
    wxString name = from->path.Last();
    found = m_site.FindPageName(name);
    return found && SameKind(*found, *from) ? found : nullptr;
}

wxString CForeignPageLinks::MapLink(const wxString& link, wxString& missing) const
{
    wxString mapped;
    size_t from = 0;
    for (;;)
    {
        const size_t at = link.find(kPageLink, from);
        if (at == wxString::npos)
            break;
        const size_t digits = at + kPageLink.length();
        size_t end = digits;
        int id = 0;
        // Stops at the first character that is no digit and after five at most, so id cannot
        // exceed 99999; without digits it stays 0.
        while (end < link.length() && end < digits + kIdDigits && link[end] >= '0' && link[end] <= '9')
        {
            id = id * 10 + static_cast<int>(link[end].GetValue() - '0');
            ++end;
        }
        CBriselPageItem* here = PageHere(id);
        if (!here)
        {
            const SForeignPage* source = SourcePage(id);
            missing = source ? source->path.Last() : wxString();
            return wxString();
        }
        mapped += link.substr(from, at - from);
        // Padded with zeros to five digits, the width at which ids are read above.
        mapped += wxString::Format("%s%05d", kPageLink, here->m_nPageID);
        // The five characters of the id are the id, digits or not.
        from = std::min(link.length(), digits + kIdDigits);
    }
    mapped += link.substr(from);
    return mapped;
}

wxArrayString CForeignPageLinks::SourceFolder(const SForeignPage& page) const
{
    return FolderIn(m_source, page);
}

// Builds the same id index as the constructor, so that FolderIn can look up parents without a
// CForeignPageLinks object. On failure folders is left untouched.
bool CForeignPageLinks::FolderOf(const std::vector<SForeignPage>& pages, int id, wxArrayString& folders)
{
    std::map<int, SForeignPage> byId;
    for (const SForeignPage& page : pages)
        if (!page.path.IsEmpty())
            byId.emplace(page.id, page);
    const auto found = byId.find(id);
    if (found == byId.end())
        return false;
    folders = FolderIn(byId, found->second);
    return true;
}

// Resolves the path step by step from the linked-from page's folder, then looks for a source page
// with that file name in the resulting folder. From a page in "shop", "../info/about.html" first
// empties the folder list, then adds "info", and matches the page "about" with extension "html"
// published there.
const SForeignPage* CForeignPageLinks::SourcePageOfFile(const wxString& path) const
{
    const SForeignPage* from = SourcePage(m_linkedFrom);
    if (!from || path.empty())
        return nullptr;
    wxArrayString folders = SourceFolder(*from);
    const wxArrayString steps = wxSplit(path, '/', '\0');
    for (size_t i = 0; i + 1 < steps.GetCount(); ++i)
    {
        const wxString& step = steps[i];
        if (step == ".")
            continue;
        if (step == "..")
        {
            // Above the top of the site: not one of its pages.
            if (folders.IsEmpty())
                return nullptr;
            folders.RemoveAt(folders.GetCount() - 1);
            continue;
        }
        // An empty step comes from a doubled or leading slash, which names no place in the site
        // tree.
        if (step.empty())
            return nullptr;
        folders.Add(step);
    }
    const wxString file = steps.Last();
    if (file.empty() || file == "." || file == "..")
        return nullptr;
    for (const auto& entry : m_source)
    {
        const SForeignPage& page = entry.second;
        if (page.folder || page.path.IsEmpty())
            continue;
        wxString name = page.path.Last();
        if (!page.external)
        {
            // Without a known extension the page's file name cannot be formed, so the page cannot
            // be matched.
            if (page.extension.empty())
                continue;
            name += "." + page.extension;
        }
        if (name.IsSameAs(file, false) && SameNames(SourceFolder(page), folders))
            return &page;
    }
    return nullptr;
}

// Turns a file name into a link by page id, which no longer depends on the folder it is read from.
// "thanks.html?a=1#form" is cut at 11: the path finds the page, "a=1" becomes the parameters and
// "form" the anchor.
wxString CForeignPageLinks::MapFileLink(const wxString& link, wxString& missing) const
{
    if (m_linkedFrom < 0 || link.empty())
        return link;
    // Read as the link editors read it: inside a popup or lightbox link too.
    CLinkForm form;
    form.Parse(link, wxString());
    const wxString address = form.m_strAddress;
    // Lets through plain relative names only. A colon marks a scheme, a leading slash the server's
    // root, and a leading "#" or "?" has no file name before it.
    if (form.m_nType != CLinkForm::TypeWebSite || address.empty() || address.Contains(":") ||
        address.StartsWith("/") || address.StartsWith("#") || address.StartsWith("?"))
        return link;
    const size_t cut = address.find_first_of("?#");
    const wxString path = cut == wxString::npos ? address : address.Left(cut);
    const SForeignPage* source = SourcePageOfFile(path);
    if (!source)
        return link;
    CBriselPageItem* here = PageHere(source->id);
    if (!here)
    {
        missing = source->path.Last();
        return wxString();
    }
    wxString rest = cut == wxString::npos ? wxString() : address.Mid(cut);
    wxString anchor;
    // The anchor is split off before the parameters, so a "?" after the "#" stays part of the
    // anchor.
    const size_t hash = rest.find('#');
    if (hash != wxString::npos)
    {
        anchor = rest.Mid(hash + 1);
        rest = rest.Left(hash);
    }
    // Only the target is exchanged; whatever else Parse read from the link stays in form and goes
    // into ComposeLink.
    form.m_nType = CLinkForm::TypePage;
    form.m_strAddress.clear();
    form.m_nPageID = here->m_nPageID;
    form.m_strParameters = rest.StartsWith("?") ? rest.Mid(1) : wxString();
    form.m_strAnchor = anchor;
    return form.ComposeLink();
}

// Unlike MapFileLink, this keeps the address a relative path, for settings that hold a bare file
// name. The object must be on a page, since the new path is written from that page's folder.
wxString CForeignPageLinks::MapAddress(const CBriselObject& object, const wxString& address, wxString& missing) const
{
    if (m_linkedFrom < 0 || !object.m_pPageItem)
        return address;
    CBriselPageItem* here = nullptr;
    bool named = false;
    const wxString mapped = CFolderLinks::MapPlainAddress(address, [&](const wxString& path, wxString& written) {
        const SForeignPage* source = SourcePageOfFile(path);
        if (!source)
            return false;
        // The callback returns false both for a path that is no source page and for a page with no
        // counterpart here; named tells the two apart afterwards, so that only the second is
        // cleared.
        named = true;
        here = PageHere(source->id);
        if (!here)
        {
            missing = source->path.Last();
            return false;
        }
        // Where the page lies here, seen from the object's page.
        const wxString file = GetSitePath(m_site, here, false);
        CFolderLinks::SPlace place;
        place.file = file.AfterLast('/');
        if (file.Contains("/"))
            place.folders = wxSplit(file.BeforeLast('/'), '/', '\0');
        wxArrayString folder;
        const wxString from = GetSiteFolder(m_site, object.m_pPageItem);
        // What follows the last slash is dropped, so "shop/parts/" gives shop and parts. An empty
        // result leaves the list empty, which stands for the top of the site.
        if (!from.empty())
            folder = wxSplit(from.BeforeLast('/'), '/', '\0');
        written = CFolderLinks::WritePath(place, folder);
        return true;
    });
    if (named && !here)
        return wxString();
    return mapped;
}

// An empty missing means that the source list has no page of that id, so there is no name to show.
wxString CForeignPageLinks::ClearedLine(const wxString& what, const wxString& missing) const
{
    if (!missing.empty())
        return wxString::Format(_("%s went to the page '%s'."), what, missing);
    if (m_fromTemplate)
        return wxString::Format(_("%s went to a page its template no longer has."), what);
    return wxString::Format(_("%s went to a page its project no longer has."), what);
}

wxArrayString CForeignPageLinks::MapLinks(CBriselPageItem& page)
{
    wxArrayString cleared = MapLinks(page.m_Page.m_arrObjects);
    // The page's own redirect is a link to a page as well.
    wxString& redirect = page.m_Page.m_strRedirectURL;
    if (!redirect.empty())
    {
        wxString missing;
        const wxString mapped = redirect.Contains(kPageLink) ? MapLink(redirect, missing) : MapFileLink(redirect, missing);
        // The redirect was not empty before mapping, so an empty result can only mean that it was
        // cleared.
        if (mapped.empty())
            cleared.Add(ClearedLine(_("The page's redirect"), missing));
        redirect = mapped;
    }
    return cleared;
}

wxArrayString CForeignPageLinks::MapLinks(const std::vector<CBriselObject*>& objects)
{
    wxArrayString cleared;
    for (CBriselObject* object : objects)
    {
        if (!object)
            continue;
        // From the last link on: a text whose link is cleared has one link
        // less, and the links before it keep their places.
        std::vector<wxString> lines;
        for (int i = object->GetURLCount() - 1; i >= 0; --i)
        {
            const wxString link = object->GetURL(i);
            wxString missing;
            wxString mapped = link.Contains(kPageLink) ? MapLink(link, missing) : MapFileLink(link, missing);
            // Also passes over empty links, which MapFileLink returns as they are; an empty result
            // below therefore means a cleared link.
            if (mapped == link)
                continue;
            // Described before SetURL, while the link is still in the object.
            if (mapped.empty())
                lines.push_back(ClearedLine(object->DescribeURL(i), missing));
            object->SetURL(i, mapped);
        }
        // The links were visited backwards, so the lines are reversed to list them in the object's
        // own order.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            cleared.Add(*line);
        object->MapSettings(*this, m_settingNotes);
    }
    return cleared;
}
