// The round trip through hue, saturation and lightness that the hue and
// saturation filter and the inverted lightness make for every pixel: the
// integer RGB to HSL conversion of ImageMath, a change of the three values,
// and ImageMath's HSL to RGB conversion, giving exactly the same bytes, over a
// whole buffer of RGB pixels at a time. Processors with AVX2 convert eight
// pixels at once; the rest use the same integer arithmetic one pixel at a time
// (also when imagemath::VectorPathsAllowed() is turned off).
#pragma once

#include <cstddef>

class CHslPass
{
public:
    // The hue and saturation filter's change: hue + hueShift, wrapped by 255
    // into 0...255 (hueShift from -127 to 127), and saturation * factor / 255
    // limited to 255 (factor from 0 to 510).
    static CHslPass HueSaturation(int hueShift, int saturationFactor);
    // Lightness l becomes 255 - l.
    static CHslPass InvertLightness();

    // Converts count pixels of packed RGB bytes in place.
    void Run(unsigned char* rgb, size_t count) const;
    // The same without the vector unit.
    void RunPortable(unsigned char* rgb, size_t count) const;

    // Whether Run uses the vector unit on this processor.
    static bool HasVectorPath();

    // ImageMath's RgbToHsl and HslToRgb as the portable pass computes them
    // (bytes in, bytes out).
    static void ToHsl(int r, int g, int b, int& h, int& s, int& l);
    static void ToRgb(int h, int s, int l, unsigned char* out);

    // The changed values of one pixel, as the filters' pixel steps make them.
    int NewHue(int hue) const;
    int NewSaturation(int saturation) const;
    int NewLightness(int lightness) const;

private:
    CHslPass(bool invert, int hueShift, int saturationFactor);
    void RunVector(unsigned char* rgb, size_t count) const;

    bool m_Invert;
    int m_HueShift;
    int m_SaturationFactor;
};
