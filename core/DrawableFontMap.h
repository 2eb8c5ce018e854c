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
    // Whether the font map is the calling thread's default.
    static bool IsInstalled();

    // The largest size FreeType is asked for, in its own units: pixels an
    // em of a face drawn on a context scaled by s, s squared times the
    // font's pixels (the text engine scales the face by the context's
    // matrix, and the context scales it again). FreeType refuses more than
    // 65,535; the rest is a margin for the rounding.
    static constexpr double LargestScaledPixels = 65000;
    // The size in points (or in pixels for an absolute size) that brings a
    // face of size at the given resolution, on a context scaled by scale,
    // within LargestScaledPixels; size itself when it is within.
    static double DrawableSize(double size, bool absolute, double dpi, double scale);
};
