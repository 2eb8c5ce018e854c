#pragma once

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/image.h>
#include <wx/string.h>

#include <vector>

#include "controls/EmbeddedImageEntry.h"

// The program's own icons, looked up by the name the code gives them
// ("toolbox_text_png", "toolbar_bold", ...). Each is an SVG picture drawn at
// the size its place needs: the bundle gives it sharp at every scale of the
// screen, the bitmap and the image at its default size (16 or 32 pixels).
// Unknown names give an invalid bundle, bitmap or image and no toolkit
// message.
const EmbeddedImageEntry* FindEmbeddedImage(const wxString& name);
wxBitmapBundle GetEmbeddedBitmapBundle(const wxString& name);
// The picture drawn at its default size times scale (2 for a screen that
// shows two pixels to the point).
wxBitmap GetEmbeddedBitmap(const wxString& name, double scale = 1.0);
wxImage GetEmbeddedImage(const wxString& name, double scale = 1.0);
std::vector<wxString> GetEmbeddedImageNames();

// The bundle of an entry's picture; an invalid bundle for a null entry.
wxBitmapBundle MakeEmbeddedBitmapBundle(const EmbeddedImageEntry* entry);

// The toolkit's art id of a standard command's icon ("wxART_NEW" for
// "toolbar_new_project_png": New, Open, Save, Cut, Copy, Paste, Undo, Redo),
// or an empty id for any other name.
wxArtID GetStandardArtId(const wxString& name);
// Whether the desktop's icon theme has a picture for a standard art id.
bool ThemeHasArt(const wxArtID& id);
// The bundle a toolbar or menu shows for an icon name: a standard command
// takes the desktop theme's icon where the theme has one, any other name (and
// a standard one the theme lacks) the program's own picture.
wxBitmapBundle GetToolBitmapBundle(const wxString& name);
