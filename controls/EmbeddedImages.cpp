/*
 * Looks up built-in SVG icons by name and turns them into bundles, bitmaps or images at a
 * requested scale. The lookups share FindEmbeddedImage, and a name it does not find travels on as
 * a null entry that ends in an empty picture instead of an error. For toolbar icons,
 * GetToolBitmapBundle first tries the desktop theme's picture of the same standard command and
 * falls back to the built-in one.
 */
#include "controls/EmbeddedImages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

const EmbeddedImageEntry* FindEmbeddedImage(const wxString& name)
{
    const wxScopedCharBuffer key = name.utf8_str();
    const EmbeddedImageEntry* begin = g_EmbeddedImages;
    const EmbeddedImageEntry* end = g_EmbeddedImages + g_EmbeddedImageCount;
    // The binary search relies on the table being sorted in the byte order of strcmp; an entry out
    // of order could be missed.
    const EmbeddedImageEntry* found = std::lower_bound(begin, end, key.data(),
        [](const EmbeddedImageEntry& entry, const char* wanted) { return std::strcmp(entry.name, wanted) < 0; });
    // lower_bound stops at the first name not less than the key, so a search for "b" among "a" and
    // "c" lands on "c" and equality must still be checked.
    if (found == end || std::strcmp(found->name, key.data()) != 0)
        return nullptr;
    return found;
}

wxBitmapBundle MakeEmbeddedBitmapBundle(const EmbeddedImageEntry* entry)
{
    if (!entry)
        return wxBitmapBundle();
    // The renderer parses a copy: it writes into the text it reads.
    std::string text(entry->data, entry->size);
    // The string also supplies the terminating zero the parser needs, since entry->size gives only
    // the length of the text.
    return wxBitmapBundle::FromSVG(&text[0], wxSize(entry->pixels, entry->pixels));
}

wxBitmapBundle GetEmbeddedBitmapBundle(const wxString& name)
{
    return MakeEmbeddedBitmapBundle(FindEmbeddedImage(name));
}

wxBitmap GetEmbeddedBitmap(const wxString& name, double scale)
{
    const EmbeddedImageEntry* entry = FindEmbeddedImage(name);
    // Written as a negated comparison so that a NaN scale is refused together with zero and
    // negative ones.
    if (!entry || !(scale > 0))
        return wxBitmap();
    // Rounds to the nearest pixel: an icon of 16 at scale 1.5 becomes 24, and one of 15 becomes 23
    // from 22.5.
    const int pixels = static_cast<int>(std::lround(entry->pixels * scale));
    return MakeEmbeddedBitmapBundle(entry).GetBitmap(wxSize(pixels, pixels));
}

wxImage GetEmbeddedImage(const wxString& name, double scale)
{
    const wxBitmap bitmap = GetEmbeddedBitmap(name, scale);
    if (!bitmap.IsOk())
        return wxImage();
    return bitmap.ConvertToImage();
}

namespace
{
// The standard commands' icons: the art id the toolkit knows them by, and the
// name of the picture in a freedesktop icon theme that the toolkit's native
// provider loads for it.
struct SStandardArt
{
    const char* name;
    const char* art;
    const char* themeIcon;
};

// Large and small variants of a command share one art id and one theme icon, so ThemeHasArt may
// stop at the first row with a matching id.
const SStandardArt kStandardArt[] = {
    {"toolbar_new_project_png", "wxART_NEW", "document-new"},
    {"toolbar_new_project_small_png", "wxART_NEW", "document-new"},
    {"toolbar_open_project_png", "wxART_FILE_OPEN", "document-open"},
    {"toolbar_open_project_small_png", "wxART_FILE_OPEN", "document-open"},
    {"toolbar_save_project_png", "wxART_FILE_SAVE", "document-save"},
    {"toolbar_save_small_png", "wxART_FILE_SAVE", "document-save"},
    {"toolbar_cut_png", "wxART_CUT", "edit-cut"},
    {"toolbar_cut_small_png", "wxART_CUT", "edit-cut"},
    {"toolbar_copy_png", "wxART_COPY", "edit-copy"},
    {"toolbar_copy_small_png", "wxART_COPY", "edit-copy"},
    {"toolbar_paste_png", "wxART_PASTE", "edit-paste"},
    {"toolbar_paste_small_png", "wxART_PASTE", "edit-paste"},
    {"toolbar_undo_png", "wxART_UNDO", "edit-undo"},
    {"toolbar_undo_small_png", "wxART_UNDO", "edit-undo"},
    {"toolbar_redo_png", "wxART_REDO", "edit-redo"},
    {"toolbar_redo_small_png", "wxART_REDO", "edit-redo"},
    {"", "wxART_PRINT", "document-print"},
};

const SStandardArt* StandardArtOf(const wxString& name)
{
    for (const SStandardArt& art : kStandardArt)
        if (name == art.name)
            return &art;
    return nullptr;
}
} // namespace

wxArtID GetStandardArtId(const wxString& name)
{
    const SStandardArt* art = name.empty() ? nullptr : StandardArtOf(name);
    return art ? wxArtID(art->art) : wxArtID();
}

bool ThemeHasArt(const wxArtID& id)
{
    // Without a native provider there is no theme to ask, and the built-in pictures are used.
    if (!wxArtProvider::HasNativeProvider())
        return false;
    for (const SStandardArt& art : kStandardArt)
        if (id == art.art)
        {
            // Only the native provider answers a theme's own icon name: the
            // toolkit's built-in pictures and ours know the art ids alone.
            return wxArtProvider::GetBitmap(wxArtID(art.themeIcon), wxART_TOOLBAR, wxSize(16, 16)).IsOk();
        }
    return false;
}

wxBitmapBundle GetToolBitmapBundle(const wxString& name)
{
    const EmbeddedImageEntry* entry = FindEmbeddedImage(name);
    const wxArtID art = GetStandardArtId(name);
    // The embedded entry is required even for a themed picture, because its pixel size sets the
    // size asked of the theme.
    if (entry && !art.empty() && ThemeHasArt(art))
    {
        const wxBitmapBundle themed =
            wxArtProvider::GetBitmapBundle(art, wxART_TOOLBAR, wxSize(entry->pixels, entry->pixels));
        if (themed.IsOk())
            return themed;
    }
    // Reached when the name is no standard command, the theme lacks the icon or its bundle is not
    // valid; a null entry gives an empty bundle.
    return MakeEmbeddedBitmapBundle(entry);
}

std::vector<wxString> GetEmbeddedImageNames()
{
    std::vector<wxString> names;
    names.reserve(g_EmbeddedImageCount);
    // The names come out in table order, which is the sorted order the lookup depends on.
    for (size_t i = 0; i < g_EmbeddedImageCount; ++i)
        names.push_back(wxString::FromUTF8(g_EmbeddedImages[i].name));
    return names;
}
