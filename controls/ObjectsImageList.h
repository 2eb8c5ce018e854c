// The object kinds' 16 x 16 icons, in the one order that every page object's
// GetImageIndex() refers to. The object manager's tree, the arrange-objects
// list and the animation timeline all take their icons from here.
#pragma once

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>

#include <cstddef>

class wxImageList;

// The number of icons: indexes 0 to 81.
constexpr size_t ObjectKindIconCount = 82;

// The built-in image name of the icon at index ("item_png",
// "toolbox_text_png", ...), null past the end.
const char* ObjectKindIconName(size_t index);

// The icon built into the program under that name; a drawn stand-in of the
// same size while the name has no image of its own.
wxBitmap LoadObjectKindIcon(const char* name);
// The same for a toolbar: sharp at every scale of the screen.
wxBitmapBundle LoadObjectKindBundle(const char* name);

// A new list of the 82 icons; the caller owns it.
wxImageList* CreateObjectsImageList();
