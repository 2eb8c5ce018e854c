// A web-safe family is published with the face that stands in for it on
// this system and its generic family after it, so that a browser without the
// family draws the face the canvas draws; other families stay as they are.
#include "core/NameHelpers.h"

#include <gtest/gtest.h>

TEST(FontFamilyStack, WebSafeFamiliesEndInTheirGenericFamily)
{
    struct Case
    {
        const char* family;
        bool single;
        const char* stack;
    };
    const Case cases[] = {
        {"Arial", true, "Arial, sans-serif"},
        {"Times New Roman", false, "\"Times New Roman\", serif"},
        {"Courier New", true, "'Courier New', monospace"},
        {"Verdana", true, "Verdana, 'DejaVu Sans', sans-serif"},
        {"verdana", false, "verdana, \"DejaVu Sans\", sans-serif"},
        {"Georgia", false, "Georgia, \"DejaVu Serif\", serif"},
        {"Lucida Console", true, "'Lucida Console', 'DejaVu Sans', monospace"},
        {"Comic Sans MS", true, "'Comic Sans MS', 'DejaVu Sans', cursive"},
        // Not web-safe: as it was.
        {"Open Sans", true, "'Open Sans'"},
        {"Carlito", true, "Carlito"},
        {"Verdana Pro", true, "'Verdana Pro'"},
        {"", true, ""},
        {"x;}</style>", true, "'x;}\\3C /style\\3E '"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFontFamilyStack(c.family, c.single), c.stack) << c.family;

    // Every web-safe family has a stack, ending in a generic family.
    for (const wxString& family : GetWebSafeFonts())
    {
        const wxString stack = GetFontFamilyStack(family, true);
        EXPECT_TRUE(stack.StartsWith(GetQuotedFontName(family, true) + ", ")) << stack;
        EXPECT_TRUE(stack.EndsWith(", serif") || stack.EndsWith(", sans-serif") || stack.EndsWith(", monospace") ||
                    stack.EndsWith(", cursive"))
            << stack;
    }
}
