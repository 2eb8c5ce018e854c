// Neighbourhood filters: convolution, edge and erode windows, Sobel and
// Laplace edges, median, motion blur, the separable Gaussian blur, oil
// painting, glow, emboss and the texture relief. Filters that read neighbours
// run into a copy of the image unless their reading order makes in-place safe.
#pragma once

#include "imaging/ColorFilters.h"

#include <functional>
#include <vector>

class CImageEx::CImageKernel final : public CImageEx::CImageFilter
{
public:
    // kernel: size x size weights, row-major (row = vertical offset).
    CImageKernel(const std::vector<int>& kernel, int size, int divisor, int bias);
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    std::vector<int> m_Kernel;
    int m_Size;
    int m_Divisor;
    int m_Bias;
};

class CImageEx::CImageEdge final : public CImageEx::CImageFilter
{
public:
    explicit CImageEdge(int size);
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    int m_Size;
};

class CImageEx::CImageErode final : public CImageEx::CImageFilter
{
public:
    explicit CImageErode(int size);
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    int m_Size;
};

class CImageEx::CImageCorrelation final : public CImageEx::CImageFilter
{
public:
    // kernel: size x size weights, row-major; positions outside the image are skipped.
    CImageCorrelation(const std::vector<int>& kernel, int size, bool red, bool blue, bool green,
                      bool all);
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    std::vector<int> m_Kernel;
    int m_Size;
    bool m_Red;
    bool m_Blue;
    bool m_Green;
    bool m_All;
    // Whether the result is stored as its negative (255 - v).
    bool m_Negative = false;
};

class CImageEx::CImageSobel final : public CImageEx::CImageFilter
{
public:
    explicit CImageSobel(bool invert) : m_Invert(invert) {}
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    bool m_Invert;
    wxImage m_Horizontal;
    wxImage m_Vertical;
    const unsigned char* m_HorizontalData = nullptr;
    const unsigned char* m_VerticalData = nullptr;
};

class CImageEx::CImageMedian final : public CImageEx::CImageFilter
{
public:
    explicit CImageMedian(int size);
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    struct Entry
    {
        int key;
        unsigned char r, g, b;
    };
    int m_Size;
    int m_Half;
    int m_Rest;
    std::vector<Entry> m_Window; // allocated once, reused for every pixel
};

class CImageEx::CImageMotionBlur final : public CImageEx::CImageFilter
{
public:
    CImageMotionBlur(int angle, int length);
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    int m_Angle;
    int m_Length;
    double m_Cos;
    double m_Sin;
    std::vector<int> m_OffsetX; // trunc(i cos), trunc(i sin) for i = -length...length
    std::vector<int> m_OffsetY;
};

class CImageEx::CImageCorrelationXY : public CImageEx::CImageFilter
{
public:
    CImageCorrelationXY() = default;
    // A horizontal pass into a new RGB image, then a vertical pass into
    // another; copySource is not used. The result has no alpha plane.
    wxImage Process(wxImage& image, bool copySource) override;
    wxImage ProcessX(const wxImage& image) const;
    wxImage ProcessY(const wxImage& image) const;
    long long m_SumX = 0;
    long long m_SumY = 0;
    std::vector<int> m_KernelX;
    std::vector<int> m_KernelY;
    int m_Length = 0;
};

class CImageEx::CImageGaussianBlur final : public CImageEx::CImageCorrelationXY
{
public:
    explicit CImageGaussianBlur(int radius);
};

class CImageEx::CImageOilPainting final : public CImageEx::CImageFilter
{
public:
    CImageOilPainting(int radius, int levels);
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    int m_Radius;
    int m_Levels;
    // For a pass into a copy (Process with copySource): a tone table each
    // channel of the picture goes through first (null: none), and a step
    // each row of the result goes through last (pixels in place), made in
    // the same pass as the painting.
    const unsigned char* m_Tone = nullptr;
    std::function<void(unsigned char* rgb, size_t pixels)> m_Finish;
    std::vector<int> m_Count; // per-pixel histogram, reused
    std::vector<int> m_SumR;
    std::vector<int> m_SumG;
    std::vector<int> m_SumB;
};

class CImageEx::CImageGlow final : public CImageEx::CImageFilter
{
public:
    CImageGlow(const unsigned char* blurred, int strength) : m_Blurred(blurred), m_Strength(strength) {}
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    const unsigned char* m_Blurred; // RGB of the blurred image, same size, not owned
    int m_Strength;
};

class CImageEx::CImageNeonGlow final : public CImageEx::CImageFilter
{
public:
    explicit CImageNeonGlow(const wxColour& colour);
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    unsigned char m_Colour[3];
};

class CImageEx::CImageEmboss final : public CImageEx::CImageFilter
{
public:
    CImageEmboss(const wxColour& colour, bool engrave);
    BRISEL_PIXEL_FILTER_METHODS;
    unsigned char m_Colour[3];
    bool m_Engrave;
};

class CImageEx::CImageEmbossMore final : public CImageEx::CImageFilter
{
public:
    CImageEmbossMore(const wxColour& colour, bool engrave);
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    unsigned char m_Colour[3];
    bool m_Engrave;
};

class CImageEx::CImageTexture final : public CImageEx::CImageFilter
{
public:
    // Replaces texture by its relief and tiles it over the target, depth in percent.
    CImageTexture(wxImage& texture, int depth);
    BRISEL_PIXEL_FILTER_METHODS;
    static constexpr bool kRowsIndependent = true;
    int m_Depth;
    std::vector<unsigned char> m_Grid; // relief RGB, row-major
    int m_TextureWidth = 0;
    int m_TextureHeight = 0;
};

// The Sobel edges of an RGB picture in place (inverted: 255 minus the
// magnitude), as CImageSobel makes them; finish, when set, gets each row's
// edges before they are stored, with the row as it was, and may change them.
void SobelRows(unsigned char* data, int width, int height, bool invert,
               const std::function<void(int y, const unsigned char* row, unsigned char* edges)>& finish);
