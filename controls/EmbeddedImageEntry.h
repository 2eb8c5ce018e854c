#pragma once

#include <cstddef>

// One icon built into the program: its name and its PNG bytes. The table is
// generated from resources/icons at build time (cmake/EmbedImages.cmake) and
// sorted by name.
struct EmbeddedImageEntry
{
    const char* name;
    const unsigned char* data;
    size_t size;
};

extern const EmbeddedImageEntry g_EmbeddedImages[];
extern const size_t g_EmbeddedImageCount;
