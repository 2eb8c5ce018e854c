/*
 * Refills a gradient collection from a table written out in code, one call per gradient with its
 * name and colour stops. A local helper unpacks the colour numbers, gathers the stops in a
 * gradient of its own and appends that to the caller's collection. No state is kept between calls.
 * The order of the calls is the order in the collection, so moving a line moves the entry in the
 * list.
 */
#include "tools/LibraryGradients.h"

#include "model/GradientColor.h"

#include <initializer_list>
#include <utility>

namespace librarymaker
{
namespace
{
// One colour stop of a gradient. The tables below give the stops in rising order, the first at 0
// and the last at 1, so that the whole run is covered.
struct SStop
{
    unsigned long rgb; // 0xRRGGBB
    double position;
};

// Hands the gradient over once its stops are complete. The stops go in as listed; nothing here
// sorts them or checks their positions, so the tables have to be right.
void Add(CArrayGradientColor& gradients, const char* name, std::initializer_list<SStop> stops)
{
    CGradientColor gradient;
    gradient.SetName(name);
    // Shifting and masking take the three bytes out of the number: 0x2A9FD6 gives red 42, green
    // 159 and blue 214.
    for (const SStop& stop : stops)
        gradient.AddColor(wxColour((stop.rgb >> 16) & 0xFF, (stop.rgb >> 8) & 0xFF, stop.rgb & 0xFF), stop.position);
    gradients.Add(gradient);
}
} // namespace

void MakeGradients(CArrayGradientColor& gradients)
{
    // Emptied first, so that a second call on the same collection replaces the set instead of
    // doubling it.
    gradients.DoEmpty();
    // The gradient every project starts from, and the one the jQuery UI
    // themes name.
    Add(gradients, "BlackWhite", {{0x000000, 0}, {0xFFFFFF, 1}});
    Add(gradients, "Aqua", {{0x7FD4F0, 0}, {0x2A9FD6, 0.5}, {0x1B6FA8, 1}});

    // Soft tones.
    Add(gradients, "Peach Cream", {{0xFFE5D0, 0}, {0xFFC8A8, 1}});
    Add(gradients, "Mint Breeze", {{0xE0F7EE, 0}, {0xA8E6CF, 1}});
    Add(gradients, "Lavender Mist", {{0xF1EAFB, 0}, {0xC9B6E8, 1}});
    Add(gradients, "Baby Blue", {{0xEAF4FF, 0}, {0xB7D7F5, 1}});
    Add(gradients, "Blush", {{0xFFF0F3, 0}, {0xF7C6D0, 0.6}, {0xEFA7B8, 1}});
    Add(gradients, "Lemon Chiffon", {{0xFFFBE0, 0}, {0xFFF1A8, 1}});
    // The first and last colours are equal, so the run ends in the tone it started from.
    Add(gradients, "Pearl", {{0xFDFCFA, 0}, {0xEDE8E0, 0.5}, {0xFDFCFA, 1}});

    // Vivid tones.
    Add(gradients, "Sunset", {{0xFF5E62, 0}, {0xFF9966, 1}});
    Add(gradients, "Tropical", {{0x00C9A7, 0}, {0x92FE9D, 1}});
    Add(gradients, "Electric Violet", {{0x4776E6, 0}, {0x8E54E9, 1}});
    Add(gradients, "Fire", {{0xB31217, 0}, {0xE52D27, 0.4}, {0xFF8C00, 0.8}, {0xFFD200, 1}});
    Add(gradients, "Lime Punch", {{0xA8E063, 0}, {0x56AB2F, 1}});
    Add(gradients, "Magenta Rush", {{0xF953C6, 0}, {0xB91D73, 1}});
    // Seven stops make six equal steps of about 0.17, each position rounded to two digits.
    Add(gradients, "Rainbow",
        {{0xFF0000, 0}, {0xFF8000, 0.17}, {0xFFFF00, 0.33}, {0x00C000, 0.5}, {0x0080FF, 0.67}, {0x4B0082, 0.83},
         {0x8F00FF, 1}});
    Add(gradients, "Citrus", {{0xF7971E, 0}, {0xFFD200, 1}});
    Add(gradients, "Ocean Blue", {{0x2E3192, 0}, {0x1BFFFF, 1}});

    // Metallic: light and dark bands as a lit metal shows them.
    Add(gradients, "Silver", {{0xF5F5F5, 0}, {0xC0C0C0, 0.45}, {0xA8A8A8, 0.5}, {0xE0E0E0, 1}});
    // The stops at 0.5 and 0.51 lie so close that the tone changes there almost as a hard edge;
    // moving them apart would turn the edge into a soft blend.
    Add(gradients, "Gold", {{0xFCEABB, 0}, {0xF8B500, 0.5}, {0xC88A04, 0.51}, {0xFBDF93, 1}});
    Add(gradients, "Copper", {{0xF3C6A5, 0}, {0xB87333, 0.5}, {0x8A4B1E, 0.52}, {0xD99A6C, 1}});
    Add(gradients, "Bronze", {{0xE6C28B, 0}, {0xA97142, 0.5}, {0x7A4E2A, 0.55}, {0xC9975B, 1}});
    Add(gradients, "Chrome",
        {{0xFFFFFF, 0}, {0xD9D9D9, 0.2}, {0x8C8C8C, 0.45}, {0x595959, 0.5}, {0xBFBFBF, 0.75}, {0xF2F2F2, 1}});
    Add(gradients, "Steel", {{0xB8C6DB, 0}, {0x8796AA, 0.5}, {0x5F6D80, 0.51}, {0xA3B1C4, 1}});
    Add(gradients, "Titanium", {{0x878787, 0}, {0x4A4A4A, 0.5}, {0x6E6E6E, 1}});

    // Glass: a bright upper half over a deeper lower one.
    Add(gradients, "Glass Blue", {{0xD6ECFF, 0}, {0x9FCFF7, 0.49}, {0x4A9BE0, 0.5}, {0x7FBDF0, 1}});
    Add(gradients, "Glass Green", {{0xDDF7D8, 0}, {0xA6E39A, 0.49}, {0x4CB33A, 0.5}, {0x86D477, 1}});
    Add(gradients, "Glass Smoke", {{0xEEEEEE, 0}, {0xBBBBBB, 0.49}, {0x555555, 0.5}, {0x888888, 1}});
    Add(gradients, "Glass Amber", {{0xFFF0D0, 0}, {0xFFD27A, 0.49}, {0xE89A10, 0.5}, {0xF6BC4A, 1}});
    Add(gradients, "Frosted", {{0xFFFFFF, 0}, {0xE8F0F8, 0.5}, {0xD4E2F0, 1}});

    // Sky.
    Add(gradients, "Clear Sky", {{0x56CCF2, 0}, {0x2F80ED, 1}});
    Add(gradients, "Dawn", {{0x2C3E7A, 0}, {0xE36B8D, 0.55}, {0xFFC89A, 1}});
    Add(gradients, "Dusk", {{0x0F2027, 0}, {0x5B3A70, 0.5}, {0xF28C6A, 1}});
    Add(gradients, "Night Sky", {{0x000428, 0}, {0x004E92, 1}});
    Add(gradients, "Storm", {{0x4B5563, 0}, {0x6B7B8C, 0.5}, {0x2E3A46, 1}});
    Add(gradients, "Aurora", {{0x0B1E3A, 0}, {0x1D8F6E, 0.35}, {0x6EE7B7, 0.6}, {0x6D28D9, 1}});
    Add(gradients, "Summer Noon", {{0xBFE9FF, 0}, {0x7FC8F8, 0.6}, {0x3A9BDC, 1}});

    // Earth.
    Add(gradients, "Sand Dune", {{0xF4E2C1, 0}, {0xD9B77E, 1}});
    Add(gradients, "Forest Floor", {{0x3A5A2C, 0}, {0x6B4F2A, 1}});
    Add(gradients, "Terracotta", {{0xE2725B, 0}, {0xB5523B, 1}});
    Add(gradients, "Moss", {{0xA3B86C, 0}, {0x5E7A33, 0.6}, {0x3F5423, 1}});
    Add(gradients, "Clay", {{0xD7B29D, 0}, {0xA7795E, 1}});
    Add(gradients, "Desert Night", {{0x1E1B3A, 0}, {0x7A4A5E, 0.6}, {0xD98E5F, 1}});
    Add(gradients, "Autumn Leaves", {{0xF2C14E, 0}, {0xF78154, 0.35}, {0xB4436C, 0.7}, {0x5D2E46, 1}});
    Add(gradients, "Slate", {{0x707A86, 0}, {0x3E4651, 1}});
}
} // namespace librarymaker
