// The face the browser draws a family with, on machines with different
// fonts: the family itself, its metric-compatible replacement, the stand-in
// our pages name after a web-safe family, the browser's default face of the
// generic family. What the browser chose on this machine is checked by the
// line-break test in headless Chromium; these are the cases a machine of
// the suite does not have.
#include "core/BrowserFaces.h"
#include "core/NameHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
SFaceMachine Machine(const std::vector<wxString>& families, const wxString& sans, const wxString& serif,
                     const wxString& mono)
{
    SFaceMachine machine;
    for (const wxString& family : families)
        machine.m_installed.insert(family.Lower());
    machine.m_strSansSerif = sans;
    machine.m_strSerif = serif;
    machine.m_strMonospace = mono;
    return machine;
}

// What the set-up installs: Liberation, DejaVu, Carlito, Caladea and the
// URW faces (whose own names fontconfig gives for several web-safe ones).
SFaceMachine SetUpFonts()
{
    return Machine({"Liberation Sans", "Liberation Serif", "Liberation Mono", "Liberation Sans Narrow", "DejaVu Sans",
                    "DejaVu Serif", "DejaVu Sans Mono", "Carlito", "Caladea", "URW Bookman", "Z003", "P052",
                    "Standard Symbols PS", "Nimbus Sans", "Nimbus Roman", "Nimbus Mono PS", "C059", "D050000L"},
                   "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono");
}

// A desktop with the fonts of the other system: the families themselves.
SFaceMachine WithCoreFonts()
{
    return Machine({"Arial", "Arial Black", "Comic Sans MS", "Courier New", "Georgia", "Impact", "Times New Roman",
                    "Trebuchet MS", "Verdana", "Webdings", "Liberation Sans", "DejaVu Sans", "DejaVu Serif",
                    "DejaVu Sans Mono"},
                   "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono");
}

// The Chrome OS faces instead of Liberation, and no DejaVu: the stand-ins
// are missing too.
SFaceMachine Croscore()
{
    return Machine({"Arimo", "Tinos", "Cousine", "Noto Sans", "Noto Serif", "Noto Sans Mono"}, "Noto Sans",
                   "Noto Serif", "Noto Sans Mono");
}

// Nearly nothing: one face for every generic family.
SFaceMachine Bare()
{
    return Machine({"FreeSans", "FreeSerif", "FreeMono"}, "FreeSans", "FreeSerif", "FreeMono");
}

struct SCase
{
    const char* machine;
    const char* family;
    const char* face;
};
} // namespace

TEST(BrowserFaces, EachFamilyTakesTheFaceTheBrowserDrawsItWith)
{
    const SFaceMachine setUp = SetUpFonts(), core = WithCoreFonts(), croscore = Croscore(), bare = Bare();
    const auto machineOf = [&](const wxString& name) -> const SFaceMachine& {
        return name == "set-up" ? setUp : name == "core fonts" ? core : name == "croscore" ? croscore : bare;
    };
    const SCase cases[] = {
        // Metric-compatible replacements, in either direction and by the
        // other name of a family.
        {"set-up", "Arial", "Liberation Sans"},
        {"set-up", "ARIAL", "Liberation Sans"},
        {"set-up", "Times New Roman", "Liberation Serif"},
        {"set-up", "Courier New", "Liberation Mono"},
        {"set-up", "Calibri", "Carlito"},
        {"set-up", "Cambria", "Caladea"},
        {"set-up", "Helvetica", "Liberation Sans"},
        {"set-up", "Times", "Liberation Serif"},
        {"set-up", "Courier", "Liberation Mono"},
        {"set-up", "Arimo", "Liberation Sans"},
        {"croscore", "Arial", "Arimo"},
        {"croscore", "Times New Roman", "Tinos"},
        {"croscore", "Courier New", "Cousine"},
        {"croscore", "Liberation Sans", "Arimo"},
        // Installed families are themselves, web-safe or not.
        {"set-up", "URW Bookman", "URW Bookman"},
        {"set-up", "Liberation Sans Narrow", "Liberation Sans Narrow"},
        {"core fonts", "Arial", "Arial"},
        {"core fonts", "Comic Sans MS", "Comic Sans MS"},
        {"core fonts", "Verdana", "Verdana"},
        {"core fonts", "Helvetica", "Arial"},
        // A face that only stands in for the family in the system's font
        // matching is not taken: the stand-in of our pages is.
        {"set-up", "Bookman Old Style", "DejaVu Sans"},
        {"set-up", "Comic Sans MS", "DejaVu Sans"},
        {"set-up", "Palatino Linotype", "DejaVu Serif"},
        {"set-up", "Symbol", "DejaVu Sans"},
        {"set-up", "Georgia", "DejaVu Serif"},
        {"set-up", "Lucida Console", "DejaVu Sans"},
        {"core fonts", "Tahoma", "DejaVu Sans"},
        {"core fonts", "Bookman Old Style", "DejaVu Sans"},
        // Without the stand-in: the browser's default of the generic family
        // (Arial or Times New Roman as installed, the system's monospace).
        {"croscore", "Verdana", "Arimo"},
        {"croscore", "Georgia", "Tinos"},
        {"croscore", "Comic Sans MS", "Tinos"},
        {"croscore", "Lucida Console", "Noto Sans Mono"},
        {"bare", "Verdana", "FreeSans"},
        {"bare", "Arial", "FreeSans"},
        {"bare", "Georgia", "FreeSerif"},
        {"bare", "Times New Roman", "FreeSerif"},
        {"bare", "Courier New", "FreeMono"},
        // A missing family that is not web-safe: the browser's standard
        // face, Times New Roman as installed.
        {"set-up", "Roboto", "Liberation Serif"},
        {"croscore", "Roboto", "Tinos"},
        {"bare", "Calibri", "FreeSerif"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ChooseBrowserFace(c.family, machineOf(c.machine)), wxString(c.face))
            << c.family << " on the " << c.machine << " machine";
}

TEST(BrowserFaces, PublishedListsNameTheStandInTheCanvasDrawsAMissingFamilyWith)
{
    // Where neither a web-safe family nor a replacement is installed, the
    // face the canvas takes is the second of the published list.
    const SFaceMachine machine = SetUpFonts();
    for (const wxString& family : GetWebSafeFonts())
    {
        const SWebSafeStack* stack = FindWebSafeStack(family);
        ASSERT_NE(stack, nullptr) << family;
        const wxString list = GetFontFamilyStack(family, true);
        const wxString face = ChooseBrowserFace(family, machine);
        if (stack->m_pStandIn)
        {
            EXPECT_EQ(face, wxString(stack->m_pStandIn)) << family;
            EXPECT_EQ(list, GetQuotedFontName(family, true) + ", '" + face + "', " + stack->m_pGeneric) << family;
        }
        else
        {
            EXPECT_TRUE(face.StartsWith("Liberation ")) << family << ": " << face;
            EXPECT_EQ(list, GetQuotedFontName(family, true) + ", " + stack->m_pGeneric) << family;
        }
    }
    EXPECT_EQ(FindWebSafeStack("Roboto"), nullptr);
    EXPECT_EQ(GetFontFamilyStack("Roboto", true), "Roboto");
}
