// Linked into every C++ program of the sanitizer build (BRISEL_SANITIZE=ON),
// beside LibraryBlocks.c.
//
// With GLib's slice allocator off (G_SLICE=always-malloc), the leak check
// sees each GObject, and the toolkit's bitmap buttons leave one of their
// own behind for each button they show: the GdkPixbuf that
// wxBitmap::GetPixbuf() makes for the bitmap a button's image draws (the
// toolkit's wxAnyButton hands it to gtk_image_set_from_pixbuf), which
// outlives the button, its bitmap and its image. The checker's fast
// unwinder stops in GLib, which keeps no frame pointers, so the report
// names only g_malloc, and a suppression of it would hide every leak of
// GLib's blocks, the program's own among them.
//
// So the toolkit's calls of wxBitmap::GetPixbuf() come here (the library
// calls it through its procedure linkage table, and an executable's own
// definition of a name comes before the library's), and the pixbuf is told
// to the checker as one it does not report. Everything else stays checked:
// a bitmap, a window or an image the program drops is reported, as is a
// pixbuf the program makes itself (tests/tools/LeakProbe.c).
//
// Linked into every program of that build, also those without the toolkit
// (which never call it), so it needs nothing of the C++ library's.
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

#include <cstdlib>

#include <wx/bitmap.h>

namespace
{
using GetPixbufFunction = GdkPixbuf* (*)(const wxBitmap*);
// The toolkit's own definition, once looked up (any thread may look it up
// again: the answer is the same).
GetPixbufFunction g_library = nullptr;
} // namespace

GdkPixbuf* wxBitmap::GetPixbuf() const
{
    if (!g_library)
        g_library = reinterpret_cast<GetPixbufFunction>(dlsym(RTLD_NEXT, "_ZNK8wxBitmap9GetPixbufEv"));
    if (!g_library)
        std::abort();
    GdkPixbuf* pixbuf = g_library(this);
    if (pixbuf)
        __lsan_ignore_object(pixbuf);
    return pixbuf;
}
