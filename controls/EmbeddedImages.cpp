#include "controls/EmbeddedImages.h"

#include <wx/mstream.h>

#include <algorithm>
#include <cstring>

const EmbeddedImageEntry* FindEmbeddedImage(const wxString& name)
{
    const wxScopedCharBuffer key = name.utf8_str();
    const EmbeddedImageEntry* begin = g_EmbeddedImages;
    const EmbeddedImageEntry* end = g_EmbeddedImages + g_EmbeddedImageCount;
    const EmbeddedImageEntry* found = std::lower_bound(begin, end, key.data(),
        [](const EmbeddedImageEntry& entry, const char* wanted) { return std::strcmp(entry.name, wanted) < 0; });
    if (found == end || std::strcmp(found->name, key.data()) != 0)
        return nullptr;
    return found;
}

wxImage GetEmbeddedImage(const wxString& name)
{
    const EmbeddedImageEntry* entry = FindEmbeddedImage(name);
    if (!entry)
        return wxImage();
    wxMemoryInputStream stream(entry->data, entry->size);
    wxImage image;
    // PNG decoding needs the handler; the application registers it at start-up,
    // tests and tools may not have.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG))
        return wxImage();
    return image;
}

wxBitmap GetEmbeddedBitmap(const wxString& name)
{
    const wxImage image = GetEmbeddedImage(name);
    if (!image.IsOk())
        return wxBitmap();
    return wxBitmap(image);
}

std::vector<wxString> GetEmbeddedImageNames()
{
    std::vector<wxString> names;
    names.reserve(g_EmbeddedImageCount);
    for (size_t i = 0; i < g_EmbeddedImageCount; ++i)
        names.push_back(wxString::FromUTF8(g_EmbeddedImages[i].name));
    return names;
}
