/*
 * Pushes two tiny built-in pictures, a PNG and an SVG, through the image library's loader and
 * drops the results, since only the loading done on the way matters; without wxGTK 3 the function
 * does nothing.
 */
#include "core/PictureReaders.h"

#if defined(__WXGTK3__)
#include <dlfcn.h>
#endif

#include <cstddef>

void LoadPictureReaders()
{
#if defined(__WXGTK3__)
    // The image library's headers are no part of the build: its functions
    // are found in the program, which has it loaded with the toolkit.
    using NewLoader = void* (*)(const char*, void**);
    using Write = int (*)(void*, const unsigned char*, std::size_t, void**);
    using Close = int (*)(void*, void**);
    using Unref = void (*)(void*);
    const auto newLoader = reinterpret_cast<NewLoader>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_loader_new_with_type"));
    const auto write = reinterpret_cast<Write>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_loader_write"));
    const auto close = reinterpret_cast<Close>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_loader_close"));
    const auto unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    // All four or none: dlsym gives null for a name it cannot find, and the loop calls each
    // pointer without a further check.
    if (!newLoader || !write || !close || !unref)
        return;
    // A picture of one pixel of each kind.
    static const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
        0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00, 0x01, 0x7a, 0x5e,
        0xab, 0x3f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // The array ends in a zero byte that is no part of the picture, hence the sizeof less one in
    // the table below.
    static const char svg[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1\" height=\"1\"/>";
    const struct
    {
        const char* type;
        const unsigned char* data;
        std::size_t size;
    } pictures[] = {{"png", png, sizeof(png)},
                    {"svg", reinterpret_cast<const unsigned char*>(svg), sizeof(svg) - 1}};
    for (const auto& picture : pictures)
    {
        // Without a loader for this kind, the other kind is still tried.
        void* loader = newLoader(picture.type, nullptr);
        if (!loader)
            continue;
        write(loader, picture.data, picture.size, nullptr);
        // A loader must be closed before its last reference is dropped. Errors are not asked for,
        // as nothing here depends on the picture.
        close(loader, nullptr);
        unref(loader);
    }
#endif
}
