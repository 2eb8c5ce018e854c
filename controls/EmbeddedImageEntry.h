#pragma once

#include <cstddef>

// One icon built into the program: its name, its picture as SVG text (the
// colour written in) and the size in pixels it is drawn at by default. The
// table is generated from resources/icons/icons.txt at build time
// (cmake/EmbedImages.cmake) and sorted by name.
struct EmbeddedImageEntry
{
    const char* name;
    const char* data;
    size_t size;
    int pixels;
};

extern const EmbeddedImageEntry g_EmbeddedImages[];
extern const size_t g_EmbeddedImageCount;
