// wxBriselArtProvider: the program's own pictures for the toolkit's file and
// folder views (folder, page, linked page, unpublished page and folder).
// Any other art id is left to the next provider.
#pragma once

#include <wx/artprov.h>

class wxBriselArtProvider : public wxArtProvider
{
protected:
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;
};
