/*
 * Answers requests for a handful of art ids with embedded SVG pictures. Both creation methods meet
 * in CreateBitmapBundle, which maps the id to an icon name, looks up its data and parses it; an
 * empty result means the id is not handled here.
 */
#include "controls/BriselArtProvider.h"

#include "controls/EmbeddedImages.h"

#include <string>

namespace
{
const char* const kArtIds[] = {"wxART_FOLDER", "wxART_NORMAL_FILE", "wxART_EXECUTABLE_FILE", "wxART_HELP_FOLDER",
                               "wxART_HELP_PAGE"};
const char* const kIconNames[] = {"folder_png", "item_png", "item_link_png", "nopublish_png", "nopublish_folder_png"};
// Both arrays hold pointers, so equal byte sizes mean equal counts; GetIconName relies on this
// when it uses one index for both.
static_assert(sizeof(kArtIds) == sizeof(kIconNames), "one icon per art id");
} // namespace

const char* const* wxBriselArtProvider::GetArtIds(size_t& count)
{
    count = sizeof(kArtIds) / sizeof(kArtIds[0]);
    return kArtIds;
}

const char* wxBriselArtProvider::GetIconName(const wxArtID& id)
{
    for (size_t i = 0; i < sizeof(kArtIds) / sizeof(kArtIds[0]); ++i)
        if (id == kArtIds[i])
            return kIconNames[i];
    return nullptr;
}

wxBitmap wxBriselArtProvider::CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size)
{
    const wxBitmapBundle bundle = CreateBitmapBundle(id, client, size);
    if (!bundle.IsOk())
        return wxBitmap();
    return bundle.GetBitmap(size.IsFullySpecified() ? size : bundle.GetDefaultSize());
}

wxBitmapBundle wxBriselArtProvider::CreateBitmapBundle(const wxArtID& id, const wxArtClient&, const wxSize& size)
{
    const char* name = GetIconName(id);
    if (!name)
        return wxBitmapBundle();
    const EmbeddedImageEntry* entry = FindEmbeddedImage(name);
    if (!entry)
        return wxBitmapBundle();
    // FromSVG modifies the buffer it parses, so it gets a private copy and the embedded data stays
    // intact for later requests.
    std::string text(entry->data, entry->size);
    return wxBitmapBundle::FromSVG(&text[0], size.IsFullySpecified() ? size : wxSize(entry->pixels, entry->pixels));
}
