/*
 * Decides the names under which pictures and album pages are published, so that different sources
 * in one folder get different names. DecidePublishedStems gathers the pages that share the folder,
 * enters the fixed names in a CNameMap, then lets the galleries, albums and slide shows claim
 * theirs in site order until the wanted object has its answer. ClaimObject describes each
 * picture's files as pairs of prefix and ending, and the map looks for one stem that is free in
 * all of them. The map lives for one call, so nothing is remembered between calls.
 */
#include "objects/gallery/GalleryNames.h"

#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/gallery/ImageEntry.h"
#include "objects/gallery/WebPhotoAlbum.h"
#include "objects/gallery/WebPhotoGallery.h"
#include "objects/slideshow/WebSlideShow.h"

#include <wx/filename.h>

#include <algorithm>
#include <functional>
#include <map>

namespace
{
// The pages published into the folder of item's page, in site order: the
// pages of its folder (or of the top level) and the pages below them, but
// not those of folders below.
std::vector<CBriselPageItem*> PagesOfFolder(CBriselDoc* doc, CBriselPageItem* item)
{
    std::vector<CBriselPageItem*> pages;
    // Without a document there is no tree to walk, so the item stands alone; without an item the
    // list is empty.
    if (!doc || !item)
    {
        if (item)
            pages.push_back(item);
        return pages;
    }
    CBriselPageItem* folder = nullptr;
    CBriselPageItem* at = item;
    // Climbs from the item to the nearest folder above it. No parent, or a parent that is the node
    // itself, means the top level; the step limit ends the climb should the parents form a ring.
    for (int guard = 0; guard < 10000; ++guard)
    {
        CBriselPageItem* parent = doc->GetParentItem(at);
        if (!parent || parent == at)
            break;
        if (parent->IsFolder())
        {
            folder = parent;
            break;
        }
        at = parent;
    }
    // Depth first, each page before its children, which gives the site order that the numbering
    // depends on. A node that is not a page is skipped with all that is below it, which keeps
    // subfolders out. It is a std::function because the lambda calls itself.
    std::function<void(const std::vector<CBriselPageItem*>&)> collect = [&](const std::vector<CBriselPageItem*>& nodes) {
        for (CBriselPageItem* node : nodes)
        {
            if (!node || !node->IsPage())
                continue;
            pages.push_back(node);
            collect(node->m_arrChildren);
        }
    };
    collect(folder ? folder->m_arrChildren : doc->m_arrPageItems);
    // The item is in the result even when the walk did not reach it.
    if (std::find(pages.begin(), pages.end(), item) == pages.end())
        pages.push_back(item);
    return pages;
}

// An empty name gives a bare prefix: "images" becomes "images/", and an empty folder stays empty.
// ClaimObject builds its forms this way.
wxString InFolder(const wxString& folder, const wxString& name)
{
    return folder.empty() ? name : folder + wxS("/") + name;
}

using Forms = std::vector<std::pair<wxString, wxString>>;

// The published names of a folder: each name (compared in lower case, as
// some servers do) and the source that took it.
class CNameMap
{
public:
    // Enters a name that cannot be changed. emplace leaves an existing entry alone, so the first
    // source to take a name keeps it.
    void Fix(const wxString& name, const wxString& source) { m_taken.emplace(name.Lower(), source); }
    wxString Claim(const wxString& source, const wxString& base, const Forms& forms)
    {
        // Finds the first stem whose every form is free or already held by the same source. If
        // a/cat.jpg holds cat.jpg, then b/cat.jpg fails with "cat" and gets "cat_2"; a second
        // entry for a/cat.jpg gets "cat" again and shares the file.
        for (int k = 1; k < 1000000; ++k)
        {
            const wxString stem = k == 1 ? base : base + wxString::Format("_%d", k);
            bool free = true;
            for (const auto& form : forms)
            {
                const auto found = m_taken.find((form.first + stem + form.second).Lower());
                if (found != m_taken.end() && found->second != source)
                {
                    free = false;
                    break;
                }
            }
            if (!free)
                continue;
            // Registered only after all forms passed, so a stem that failed halfway leaves no
            // names behind in the map.
            for (const auto& form : forms)
                m_taken.emplace((form.first + stem + form.second).Lower(), source);
            return stem;
        }
        return base;
    }

private:
    std::map<wxString, wxString> m_taken;
};

wxString SubFolder(CBriselObject& object, const wxString& file)
{
    wxString none;
    return object.PrepareImagesFolder(none, StripFileName(file));
}

wxString Extension(const wxString& file)
{
    return wxFileName(StripFileName(file)).GetExt();
}

wxString BaseName(const wxString& file)
{
    return wxFileName(StripFileName(file)).GetName();
}

// The stems of one gallery or album, claimed in the map in entry order.
std::vector<wxString> ClaimObject(CNameMap& map, CBriselObject* object)
{
    std::vector<wxString> stems;
    if (auto* gallery = wxDynamicCast(object, CWebPhotoGallery))
    {
        // A thumbnail adds a second form to each picture. Both are claimed in one go, so picture
        // and thumbnail carry the same stem.
        const bool thumbnails = gallery->m_GenerateThumbnails || !gallery->IsPlainStyle();
        for (const wxString& entry : gallery->m_Images)
        {
            const wxString file = ImageEntryField(entry, 0);
            const wxString folder = SubFolder(*gallery, file);
            const wxString ext = Extension(file);
            Forms forms;
            forms.emplace_back(InFolder(folder, wxString()), ext.empty() ? wxString() : wxS(".") + ext);
            if (thumbnails)
                forms.emplace_back(InFolder(folder, gallery->GetThumbnailPrefix()),
                                   gallery->GetFileExtension(file) == 2 ? wxS(".jpg") : wxS(".png"));
            stems.push_back(map.Claim(file, BaseName(file), forms));
        }
        return stems;
    }
    if (auto* show = wxDynamicCast(object, CWebSlideShow))
    {
        // A slide's copy keeps its extension; a web address has no copy.
        for (const wxString& file : show->m_Files)
        {
            // The empty stem holds the slide's place, so that the stems keep the same indexes as
            // m_Files.
            if (file.empty() || IsURL(file))
            {
                stems.emplace_back();
                continue;
            }
            const wxString ext = Extension(file);
            const Forms forms = {{InFolder(SubFolder(*show, file), wxString()), ext.empty() ? wxString() : wxS(".") + ext}};
            stems.push_back(map.Claim(file, BaseName(file), forms));
        }
        return stems;
    }
    if (auto* album = wxDynamicCast(object, CWebPhotoAlbum))
    {
        const wxString ext = album->m_ImageFormat ? wxS(".jpg") : wxS(".png");
        const wxString folder = SubFolder(*album, album->m_ImageFormat ? wxS("x.jpg") : wxS("x.png"));
        // A picture rendered with other prefixes or another box is another file.
        const wxString kind = wxString::Format("|album %s %s %d %d %d %d %d", album->GetThumbnailPrefix(),
                                               album->GetLargePrefix(), album->m_ThumbnailWidth,
                                               album->m_ThumbnailHeight, album->m_LargeImageWidth,
                                               album->m_LargeImageHeight, album->m_ImageFormat);
        for (const wxString& entry : album->m_Images)
        {
            const wxString file = ImageEntryField(entry, 0);
            const Forms forms = {{InFolder(folder, album->GetThumbnailPrefix()), ext},
                                 {InFolder(folder, album->GetLargePrefix()), ext}};
            stems.push_back(map.Claim(file + kind, BaseName(file), forms));
        }
        // Both counts are at least 1, so the division below is defined. It rounds up: 20 pictures
        // at 9 a page give (20 + 8) / 9 = 3 pages. An album without pictures still has one page.
        const int perPage = album->GetColumnCount() * album->GetRowCount();
        const int pictures = static_cast<int>(album->m_Images.size());
        const int pages = std::max(1, (pictures + perPage - 1) / perPage);
        Forms forms;
        // All the pages of the album are forms of one stem. With the stem "PhotoAlbum" they are
        // PhotoAlbum1.html and so on for the index, and PhotoAlbum_large1.html and so on for the
        // pictures.
        for (int page = 1; page <= pages; ++page)
            forms.emplace_back(wxString(), wxString::Format("%d.html", page));
        for (int picture = 1; picture <= pictures; ++picture)
            forms.emplace_back(wxString(), wxString::Format("_large%d.html", picture));
        // The pages are named after the ID, its characters kept to those of
        // plain names of every server.
        wxString id;
        for (const wxUniChar c : album->m_strID)
        {
            const wxUniChar::value_type v = c.GetValue();
            const bool plain = (v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z') || (v >= '0' && v <= '9') || v == '_' ||
                               v == '-';
            id += plain ? wxUniChar(c) : wxUniChar('_');
        }
        if (id.empty() || id.length() > 64)
            id = wxS("PhotoAlbum");
        // The object's address serves as the source, so two albums with the same ID count as
        // different and the second gets a numbered stem.
        stems.push_back(map.Claim(wxString::Format("album page %p", static_cast<void*>(album)), id, forms));
    }
    return stems;
}
} // namespace

std::vector<wxString> DecidePublishedStems(CBriselDoc* doc, CBriselPageItem* item, CBriselObject* object)
{
    CNameMap map;
    const std::vector<CBriselPageItem*> pages = PagesOfFolder(doc, item);
    std::vector<CBriselObject*> claiming;
    for (CBriselPageItem* page : pages)
    {
        // The pages themselves and other kinds' copies keep their names.
        map.Fix(page->m_strName + wxS(".") + page->m_Page.m_strExtension, wxS("page"));
        // Within this loop object is the one on the page and hides the parameter of that name.
        // Fixed names go into the map here at once, while claiming objects only queue up, so no
        // claim is made before every fixed name is known.
        for (CBriselObject* object : page->m_Page.m_arrObjects)
        {
            if (!object)
                continue;
            if (wxDynamicCast(object, CWebPhotoGallery) || wxDynamicCast(object, CWebPhotoAlbum) ||
                wxDynamicCast(object, CWebSlideShow))
            {
                claiming.push_back(object);
                continue;
            }
            const int count = std::min(object->GetAssetCount(), CWebPhotoGallery::MostImages);
            for (int i = 0; i < count; ++i)
            {
                const wxString file = object->GetAssetFileName(i);
                if (file.empty() || IsURL(file))
                    continue;
                // The source is the file itself, so a gallery that shows the same file may share
                // this copy instead of being numbered.
                map.Fix(InFolder(SubFolder(*object, file), StripFileName(file)), file);
            }
        }
    }
    if (std::find(claiming.begin(), claiming.end(), object) == claiming.end())
        claiming.push_back(object);
    // Earlier claimants must claim too, though their stems are dropped, since what they take
    // decides the numbers of later ones. Those after the wanted object cannot change its names.
    for (CBriselObject* claimant : claiming)
    {
        std::vector<wxString> stems = ClaimObject(map, claimant);
        if (claimant == object)
            return stems;
    }
    return {};
}
