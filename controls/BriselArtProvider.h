// wxBriselArtProvider: the program's own pictures for the toolkit's file and
// folder views (folder, page, linked page, unpublished page and folder),
// drawn at the size asked for (16 pixels when none is). Any other art id is
// left to the next provider.
#pragma once

#include <wx/artprov.h>

class wxBriselArtProvider : public wxArtProvider
{
public:
    // The art ids answered, and the icon name of each.
    static const char* const* GetArtIds(size_t& count);
    static const char* GetIconName(const wxArtID& id);

protected:
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;
    wxBitmapBundle CreateBitmapBundle(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;
};
