// Colour and tone filters: each output pixel depends only on the same input
// pixel, the filter's parameters and (old photo, noise) the shared random
// generator. Lookup tables are built once in the constructors.
#pragma once

#include "imaging/ImageFilter.h"

#include <vector>

// Declares the fast driver and the pixel step of a final filter class.
#define BRISEL_PIXEL_FILTER_METHODS                                                                \
    wxImage Process(wxImage& image, bool copySource) override;                                     \
    void ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y) override

class CImageEx::CImageLight final : public CImageEx::CImageFilter
{
public:
    CImageLight(int brightness, int contrast);
    BRISEL_PIXEL_FILTER_METHODS;
    unsigned char m_Table[256];
};

class CImageEx::CImageHueSaturation final : public CImageEx::CImageFilter
{
public:
    CImageHueSaturation(int hue, int saturation);
    BRISEL_PIXEL_FILTER_METHODS;
    int m_HueShift;         // added to the hue, wrapped into 0...255
    int m_SaturationFactor; // the saturation is multiplied by it / 255
    // Every hue range uses the same pair of tables, so one pair is kept.
    int m_HueTable[256];
    int m_SaturationTable[256];
};

class CImageEx::CImageGrayScale final : public CImageEx::CImageFilter
{
public:
    BRISEL_PIXEL_FILTER_METHODS;
};

class CImageEx::CImageNegative final : public CImageEx::CImageFilter
{
public:
    CImageNegative();
    BRISEL_PIXEL_FILTER_METHODS;
    unsigned char m_Table[256];
};

class CImageEx::CImageInvertLuminance final : public CImageEx::CImageFilter
{
public:
    BRISEL_PIXEL_FILTER_METHODS;
};

class CImageEx::CImageSolarize final : public CImageEx::CImageFilter
{
public:
    explicit CImageSolarize(int threshold);
    BRISEL_PIXEL_FILTER_METHODS;
    int m_Threshold;
    unsigned char m_Table[256];
};

class CImageEx::CImageRotateChannels final : public CImageEx::CImageFilter
{
public:
    explicit CImageRotateChannels(int mode) : m_Mode(mode) {}
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    int m_Mode;
};

class CImageEx::CImageThreshold final : public CImageEx::CImageFilter
{
public:
    CImageThreshold(bool posterize, int low, int high, int channel, const wxColour& outside,
                    const wxColour& inside);
    BRISEL_PIXEL_FILTER_METHODS;
    bool m_Posterize;
    int m_High;
    int m_Channel;
    int m_Low;
    unsigned char m_Outside[3];
    unsigned char m_Inside[3];
};

class CImageEx::CImageReplaceColor final : public CImageEx::CImageFilter
{
public:
    CImageReplaceColor(const wxColour& searched, const wxColour& replacement, int tolerance);
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    int m_Tolerance;
    unsigned char m_Searched[3];
    unsigned char m_New[4];
    unsigned char* m_Alpha = nullptr; // the alpha plane the image had before, not owned
};

class CImageEx::CImageSepia final : public CImageEx::CImageFilter
{
public:
    CImageSepia();
    BRISEL_PIXEL_FILTER_METHODS;
    // The luminance terms of each byte value, the same doubles the formula multiplies out.
    double m_Red[256];
    double m_Green[256];
    double m_Blue[256];
};

class CImageEx::CImageOldPhoto final : public CImageEx::CImageFilter
{
public:
    // columnNoise: one entry per image column, owned by the operation.
    CImageOldPhoto(int amount, std::vector<int>& columnNoise);
    BRISEL_PIXEL_FILTER_METHODS;
    int m_Amount;
    std::vector<int>& m_ColumnNoise;
    int m_Noise = 0;
};

class CImageEx::CImageColorize final : public CImageEx::CImageFilter
{
public:
    CImageColorize(unsigned char hue, unsigned char saturation, float factor);
    BRISEL_PIXEL_FILTER_METHODS;
    unsigned char m_Hue;
    unsigned char m_Saturation;
    int m_Weight;
    int m_InverseWeight;
    bool m_Full;
};

class CImageEx::CImagePsychedelic final : public CImageEx::CImageFilter
{
public:
    CImagePsychedelic(int amount, int frequency);
    BRISEL_PIXEL_FILTER_METHODS;
    int m_Amount;
    int m_Frequency;
    unsigned char m_Table[256];
};

class CImageEx::CImageThermique final : public CImageEx::CImageFilter
{
public:
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
};

class CImageEx::CImageBlack final : public CImageEx::CImageFilter
{
public:
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
};

class CImageEx::CImageAquarelle final : public CImageEx::CImageFilter
{
public:
    explicit CImageAquarelle(int amount);
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    int m_Amount;
};

class CImageEx::CImageComic final : public CImageEx::CImageFilter
{
public:
    CImageComic(int level, int repeats);
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    int m_Level;
    int m_Repeats;
};

class CImageEx::CImageFlame final : public CImageEx::CImageFilter
{
public:
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
};

class CImageEx::CImageNoise final : public CImageEx::CImageFilter
{
public:
    explicit CImageNoise(int amount);
    BRISEL_PIXEL_FILTER_METHODS;
    int m_Amount;
};

class CImageEx::CImageMetallicStep1 final : public CImageEx::CImageFilter
{
public:
    BRISEL_PIXEL_FILTER_METHODS;
    // Tone tables the in-place pass maps each grey through (all three or
    // none, not owned); the pixel step only makes the grey.
    const unsigned char* m_Red = nullptr;
    const unsigned char* m_Green = nullptr;
    const unsigned char* m_Blue = nullptr;
};

class CImageEx::CImageMetallicStep2 final : public CImageEx::CImageFilter
{
public:
    CImageMetallicStep2(int bands, int shift);
    BRISEL_PIXEL_FILTER_METHODS;
    unsigned char m_Table[256];
};

class CImageEx::CImageMetallicStep3 final : public CImageEx::CImageFilter
{
public:
    explicit CImageMetallicStep3(int colouring);
    BRISEL_PIXEL_FILTER_METHODS;
    unsigned char m_Red[256];
    unsigned char m_Green[256];
    unsigned char m_Blue[256];
};
