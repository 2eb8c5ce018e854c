// CDrawableFontMap: the text engine's font map for everything this program
// draws, the one place every text drawn or measured on a device context
// passes through on its way to a font. It hands out no font larger than
// FreeType makes glyphs of on the context being drawn on, whatever asked
// for it: a font's own size, the canvas's zoom, the content scale and the
// desktop's text scaling (GDK_DPI_SCALE, applied by the toolkit to the
// font's size) all meet here.
#pragma once

class CDrawableFontMap
{
public:
    // Makes the font map the default of the calling thread (the one that
    // draws the windows); once, later calls do nothing. Fonts loaded before
    // stay with the font map that loaded them.
    static void Install();
};
