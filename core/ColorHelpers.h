// Colour, font-size, shadow, opacity, gradient-stop and size helpers that
// write the exact CSS, SVG and script text of published pages. They keep no
// state; numbers never depend on the C library's locale.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

// Pixel size text (no unit) of a font's point size: "8" up to 6 pt, "9.3"
// for 7 pt, then the table of common sizes up to 96 pt; larger sizes give
// round(p * 4 / 3).
wxString PointToPixel(int pointSize);

// The pixel size PointToPixel gives, read as a decimal number (9.3 for 7 pt).
double PointToPixelValue(int pointSize);

// em times the magnitude of the base pixel size, rounded half up to whole
// pixels (2.5 gives 3, 2.4 gives 2); the jQuery UI previews size their
// parts with it as the widgets' style sheets do in em.
int ConvEm2Px(double em, double basePixels);

// The point size of the font-size table that a pixel size falls in: 6 below
// 9 px, 7 for 9 and 10, ... 96 for 108 to 128 px, and 8 beyond.
int PixelToPoint(int pixels);

// Splits text at any of the delimiter characters (two adjacent delimiters
// give an empty part, a final delimiter none; runs of white-space
// delimiters count as one) and trims every part at both ends. parts is
// replaced; the result is the number of parts.
int SplitEx(const wxString& text, const wxString& delimiters, wxArrayString& parts);

// "#RRGGBB" with upper-case digits. An invalid colour writes as black.
wxString RGB2String(const wxColour& colour);

// A colour's red, green and blue as Red(), Green() and Blue() answer them
// (0 for each of an invalid colour). Every style rule of a page writes a
// colour or two: the channels are read at once where the toolkit keeps
// them, instead of one checked accessor call each.
inline void GetColourChannels(const wxColour& colour, unsigned channels[3])
{
    if (!colour.IsOk())
    {
        channels[0] = channels[1] = channels[2] = 0;
        return;
    }
#if defined(__WXGTK3__)
    // GTK 3's colour answers each channel as the high byte of the 16-bit
    // one of its GdkColor (pixel, then red, green and blue; GDK's layout),
    // whatever it was made from.
    std::uint16_t wide[3];
    std::memcpy(wide, reinterpret_cast<const unsigned char*>(colour.GetColor()) + sizeof(std::uint32_t),
                sizeof(wide));
    for (size_t i = 0; i < 3; ++i)
        channels[i] = wide[i] >> 8;
#else
    channels[0] = colour.Red();
    channels[1] = colour.Green();
    channels[2] = colour.Blue();
#endif
}

// The seven characters RGB2String answers, written at text (narrow or wide).
template <class Char>
void WriteHexColour(const wxColour& colour, Char* text)
{
    static const char digits[] = "0123456789ABCDEF";
    unsigned channels[3];
    GetColourChannels(colour, channels);
    text[0] = static_cast<Char>('#');
    for (size_t i = 0; i < 3; ++i)
    {
        text[1 + 2 * i] = static_cast<Char>(digits[(channels[i] >> 4) & 15]);
        text[2 + 2 * i] = static_cast<Char>(digits[channels[i] & 15]);
    }
}

// "rgba(r, g, b, a)" with alpha / 255 written with two decimals ("0.50").
wxString RGBA2String(const wxColour& colour, int alpha);

// Opaque mix with weight/255 of the first colour and the rest of the second,
// each part truncated on its own (100 and 100 at 128 give 99). weight is
// clamped to 0..255.
wxColour BlendColor(const wxColour& first, const wxColour& second, int weight);

// The -moz-, -webkit- and plain box-shadow declarations, or "" when the
// offsets and the blur are all 0. Alpha 255 writes "#RRGGBB", any other
// value the rgba form; the colour's own alpha is not used.
wxString GetBoxShadowCSS(int x, int y, int blur, const wxColour& colour, int alpha);

// opacity, -moz-opacity and the old IE filter for a percentage, or "" at
// exactly 100. The compact form has no blanks or line breaks, for use in a
// style attribute.
wxString GetOpacityCSS(int opacity, bool compact);

// "   font-weight: bold;" or "normal", or its compact form.
wxString GetFontWeightCSS(bool bold, bool compact);

// One stop of a canvas gradient argument list: 0.25,"#FF0000",
wxString AddColorStop(float position, const wxString& colour);

// One SVG stop element line, the offset in whole percent (truncated).
wxString AddColorStopSVG(float position, const wxString& colour);

// Whether a size text already carries a unit ("%", "em", "pt" or "px",
// case-sensitive).
bool HasSizeUnit(const wxString& size);

// A declaration ("property: value", no semicolon) written with the
// -webkit-, -moz- and -ms- prefixes and then plain, one line each.
wxString GetPrefixedCSS(const wxString& declaration);

// GetPrefixedCSS of a formatted declaration, e.g.
// GetPrefixedCSSFormat("border-radius: %dpx", 8). Only integer and text
// arguments belong here: format decimals with FormatFixed and pass them as
// %s, so that the locale cannot change them.
template <typename... Args>
wxString GetPrefixedCSSFormat(const wxString& format, Args&&... args)
{
    return GetPrefixedCSS(wxString::Format(format, std::forward<Args>(args)...));
}

// A rule that fixes an element's width and height in pixels, optionally
// with !important.
wxString GetImportantSize(const wxString& id, int width, int height, bool important);
