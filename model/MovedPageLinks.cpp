#include "model/MovedPageLinks.h"

#include "model/AddressMap.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/FolderLinks.h"
#include "model/PageChange.h"
#include "model/SiteAddresses.h"
#include "objects/BriselObject.h"

#include <memory>

namespace
{
void CollectItems(const std::vector<CBriselPageItem*>& list, std::vector<CBriselPageItem*>& items)
{
    for (CBriselPageItem* item : list)
    {
        if (!item)
            continue;
        items.push_back(item);
        CollectItems(item->m_arrChildren, items);
    }
}

// The text a place is looked up by: the site compares its names ignoring
// case, as the links by file name the program reads do.
wxString PlaceText(const wxArrayString& folders, const wxString& file)
{
    wxString text;
    for (const wxString& folder : folders)
        text << folder << '/';
    text << file;
    return text.Lower();
}

// A page's settings that name files in their own terms, read with the
// page's mapping of paths.
class CPagePaths : public CAddressMap
{
public:
    explicit CPagePaths(const CFolderLinks::PathMap& map) : m_map(map) {}
    wxString MapAddress(const CBriselObject& /*object*/, const wxString& address, wxString& /*missing*/) const override
    {
        return CFolderLinks::MapPlainAddress(address, m_map);
    }

private:
    const CFolderLinks::PathMap& m_map;
};
} // namespace

CMovedPageLinks::CMovedPageLinks(CBriselDoc& doc) : m_doc(doc), m_before(PlacesOf(doc))
{
    for (const auto& [item, place] : m_before)
        m_byPlace.emplace(PlaceText(place.folders, place.file), item);
}

namespace
{
// The places of the items of list, whose folder is folder: the walk the
// site's own folders take (CBriselDoc::GetPageItemFolder, GetSitePath),
// once over the tree. A page's items lie in its folder; a folder's items
// in its own, below the folders it lies in as far as those are folders
// one inside the other.
void AddPlaces(const std::vector<CBriselPageItem*>& list, const wxArrayString& folder, bool inFolder,
               std::map<const CBriselPageItem*, CMovedPageLinks::SPlace>& places)
{
    for (const CBriselPageItem* item : list)
    {
        if (!item)
            continue;
        CMovedPageLinks::SPlace place;
        if (item->IsFolder())
        {
            if (inFolder)
                place.folders = folder;
            place.folders.Add(item->m_strName);
        }
        else
        {
            place.folders = folder;
            place.file = item->m_strName;
            if (!item->IsExternalFile())
                place.file << '.' << GetWrittenExtension(item->m_Page);
        }
        AddPlaces(item->m_arrChildren, item->IsFolder() ? place.folders : folder, item->IsFolder(), places);
        places.emplace(item, place);
    }
}
} // namespace

CMovedPageLinks::CPlaces CMovedPageLinks::PlacesOf(CBriselDoc& doc)
{
    CPlaces places;
    AddPlaces(doc.m_arrPageItems, wxArrayString(), false, places);
    return places;
}

const CBriselPageItem* CMovedPageLinks::ItemAt(const SPlace& place) const
{
    const auto found = m_byPlace.find(PlaceText(place.folders, place.file));
    return found == m_byPlace.end() ? nullptr : found->second;
}

bool CMovedPageLinks::MapPath(const CBriselPageItem& item, const wxString& path, wxString& mapped) const
{
    const auto before = m_before.find(&item);
    const auto after = m_after.find(&item);
    if (before == m_before.end() || after == m_after.end())
        return false;
    CFolderLinks::SPlace target;
    if (!CFolderLinks::ReadPath(before->second.folders, path, target))
        return false;
    const bool pageMoved = before->second.folders != after->second.folders;
    // The item of the site the path named, where it is now.
    const CBriselPageItem* named = nullptr;
    if (target.above == 0)
    {
        SPlace place;
        place.folders = target.folders;
        place.file = target.file;
        named = ItemAt(place);
    }
    const auto now = named ? m_after.find(named) : m_after.end();
    if (now != m_after.end() && (now->second != m_before.at(named) || pageMoved))
    {
        CFolderLinks::SPlace there;
        there.folders = now->second.folders;
        there.file = now->second.file;
        mapped = CFolderLinks::WritePath(there, after->second.folders);
        return true;
    }
    // A file the site does not place (one put on the server beside it, a
    // script): the same file, seen from the page's new folder.
    if (!named && pageMoved)
    {
        mapped = CFolderLinks::WritePath(target, after->second.folders);
        return true;
    }
    return false;
}

bool CMovedPageLinks::Rewrite(const CBriselPageItem& item, CBriselPage& page) const
{
    const CFolderLinks::PathMap map = [this, &item](const wxString& path, wxString& mapped) {
        return MapPath(item, path, mapped);
    };
    bool changed = false;
    const CPagePaths paths(map);
    for (CBriselObject* object : page.m_arrObjects)
    {
        if (!object)
            continue;
        const int count = object->GetURLCount();
        for (int i = 0; i < count; ++i)
        {
            const wxString link = object->GetURL(i);
            wxString mapped = CFolderLinks::MapLink(link, map);
            if (mapped == link)
                continue;
            object->SetURL(i, mapped);
            changed = true;
        }
        // What the object names by file name otherwise (a form's Action).
        // Nothing is cleared within the site.
        wxArrayString notes;
        if (object->MapSettings(paths, notes))
            changed = true;
    }
    const wxString redirect = page.m_strRedirectURL;
    page.m_strRedirectURL = CFolderLinks::MapLink(redirect, map);
    return changed || page.m_strRedirectURL != redirect;
}

int CMovedPageLinks::Apply()
{
    m_after = PlacesOf(m_doc);
    bool moved = false;
    for (const auto& [item, place] : m_after)
    {
        const auto before = m_before.find(item);
        if (before != m_before.end() && before->second != place)
            moved = true;
    }
    if (!moved)
        return 0;
    // The words typed into a text edited in place are its own first, and
    // the steps waiting for their snapshots get them as the pages stood.
    m_doc.EndTextEdit();
    m_doc.TakeDeferredSnapshots();
    std::vector<CBriselPageItem*> items;
    CollectItems(m_doc.m_arrPageItems, items);
    CBriselUi* ui = CBriselUi::Get();
    CBriselPageItem* shown = ui ? ui->GetCurrentPageItem() : nullptr;
    int pages = 0;
    // The states of the pages' undo lists are rewritten when undo or redo
    // brings them back, after this edit is gone: they keep the places of
    // now. Each page's rewrite is for its own item, which lives as long as
    // the page.
    const auto places = std::make_shared<const CMovedPageLinks>(*this);
    for (CBriselPageItem* item : items)
    {
        if (!item->IsPage())
            continue;
        const bool changed = Rewrite(*item, item->m_Page);
        item->m_Page.RewriteUndoStates(
            changed, [places, item](CBriselPage& state) { return places->Rewrite(*item, state); });
        if (!changed)
            continue;
        ++pages;
        CPageChange::MarkPage(&m_doc, item);
        if (item == shown && ui)
            ui->RefreshPropertyGrid(ui->GetActiveBriselView());
    }
    if (pages > 0)
        CPageChange::RefreshViews(&m_doc);
    return pages;
}
