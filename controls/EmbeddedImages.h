#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

#include <vector>

#include "controls/EmbeddedImageEntry.h"

// The program's own icons, looked up by the name the code gives them
// ("toolbox_text_png", "toolbar_bold", ...). Unknown names give an invalid
// bitmap or image and no toolkit message.
const EmbeddedImageEntry* FindEmbeddedImage(const wxString& name);
wxImage GetEmbeddedImage(const wxString& name);
wxBitmap GetEmbeddedBitmap(const wxString& name);
std::vector<wxString> GetEmbeddedImageNames();
