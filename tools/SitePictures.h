// The pictures of the shipped site templates, drawn here: gradients, shapes
// and the imaging library's effects, no photograph of anyone's.
#pragma once

#include <wx/colour.h>
#include <wx/image.h>

namespace librarymaker
{
// The colours of one site.
struct SPalette
{
    wxColour dark;   // header, footer
    wxColour main;   // headings, buttons
    wxColour accent; // links, highlights
    wxColour light;  // soft backgrounds
    wxColour paper;  // the page
    wxColour text;   // body text
};

enum class EPicture
{
    Banner,    // a wide band of colour with soft shapes, behind the site's name
    Landscape, // hills under a sky, a sun and a blurred haze
    Abstract,  // overlapping discs painted over with oil
    Mosaic,    // tiles of the palette with joints
    Portrait,  // a head and shoulders drawn as shapes, with soft edges
    Product,   // a rounded device lit as metal, glowing
    Dish,      // a plate seen from above, with a glow
    Stage,     // spot lights over a stage, glowing
    Wood       // grain of wood planks
};

// Draws a picture of the kind at the size; variant changes its details.
wxImage DrawPicture(EPicture kind, const SPalette& palette, int width, int height, int variant);
} // namespace librarymaker
