#include "controls/BriselArtProvider.h"

#include "controls/EmbeddedImages.h"

wxBitmap wxBriselArtProvider::CreateBitmap(const wxArtID& id, const wxArtClient&, const wxSize&)
{
    static const struct
    {
        const char* id;
        const char* image;
    } pictures[] = {
        {"wxART_FOLDER", "folder_png"},
        {"wxART_NORMAL_FILE", "item_png"},
        {"wxART_EXECUTABLE_FILE", "item_link_png"},
        {"wxART_HELP_FOLDER", "nopublish_png"},
        {"wxART_HELP_PAGE", "nopublish_folder_png"},
    };
    for (const auto& picture : pictures)
        if (id == picture.id)
            return GetEmbeddedBitmap(picture.image);
    return wxBitmap();
}
