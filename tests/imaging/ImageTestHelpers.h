// Small pictures built from pixel lists and read back, for the image tests.
#pragma once

#include "imaging/ImageEx.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace imagetest
{
using Rgb = std::array<int, 3>;

// A list with one entry fills the whole picture. Any other list is read row by row without a
// bounds check, so it needs at least width x height entries. Values are cut to a byte, and the
// picture has no alpha plane.
inline wxImage MakeImage(int width, int height, const std::vector<Rgb>& pixels)
{
    // The false leaves the pixel memory uninitialised, which is fine only because the loop writes
    // all three bytes of each pixel.
    wxImage image(width, height, false);
    for (int i = 0; i < width * height; ++i)
    {
        const Rgb& p = pixels[pixels.size() == 1 ? 0 : static_cast<size_t>(i)];
        image.GetData()[3 * i] = static_cast<unsigned char>(p[0]);
        image.GetData()[3 * i + 1] = static_cast<unsigned char>(p[1]);
        image.GetData()[3 * i + 2] = static_cast<unsigned char>(p[2]);
    }
    return image;
}

// Sets m_Image directly, so building a test picture does not go through Create or Load.
inline CImageEx MakeEx(int width, int height, const std::vector<Rgb>& pixels)
{
    CImageEx ex;
    ex.m_Image = MakeImage(width, height, pixels);
    return ex;
}

inline CImageEx Uniform(int width, int height, int r, int g, int b)
{
    return MakeEx(width, height, {Rgb{r, g, b}});
}

// A grey ramp: pixel (x, y) has value (x + y * width) * step, limited to 255.
inline CImageEx Ramp(int width, int height, int step = 1)
{
    std::vector<Rgb> pixels;
    for (int i = 0; i < width * height; ++i)
    {
        const int v = std::min(255, i * step);
        pixels.push_back(Rgb{v, v, v});
    }
    return MakeEx(width, height, pixels);
}

// There is no bounds check: the picture must be valid and the position inside it. Channels come
// back as int, so they compare directly with plain numbers.
inline Rgb At(const wxImage& image, int x, int y)
{
    const unsigned char* p = image.GetData() + 3 * (y * image.GetWidth() + x);
    return Rgb{p[0], p[1], p[2]};
}

inline Rgb At(const CImageEx& image, int x, int y)
{
    return At(image.m_Image, x, y);
}

// No alpha byte can be -1, so a missing plane is distinct from a transparent pixel.
inline int AlphaAt(const wxImage& image, int x, int y)
{
    return image.HasAlpha() ? image.GetAlpha()[y * image.GetWidth() + x] : -1;
}

// Returns a copy, which can serve as a snapshot before a change. Invalid pictures give an empty
// list, so two of them compare equal.
inline std::vector<unsigned char> Bytes(const wxImage& image)
{
    if (!image.IsOk())
        return {};
    return std::vector<unsigned char>(image.GetData(), image.GetData() + 3 * image.GetWidth() * image.GetHeight());
}

inline std::vector<unsigned char> AlphaBytes(const wxImage& image)
{
    if (!image.IsOk() || !image.HasAlpha())
        return {};
    return std::vector<unsigned char>(image.GetAlpha(), image.GetAlpha() + image.GetWidth() * image.GetHeight());
}

// The same size, colour and alpha; what names the case in a failure.
inline void ExpectSamePicture(const wxImage& actual, const wxImage& expected, const std::string& what)
{
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(actual.IsOk()) << what;
    ASSERT_TRUE(expected.IsOk()) << what;
    // Sizes are compared first because 2 x 3 and 3 x 2 pictures have equally many bytes.
    ASSERT_EQ(actual.GetWidth(), expected.GetWidth()) << what;
    ASSERT_EQ(actual.GetHeight(), expected.GetHeight()) << what;
    EXPECT_EQ(actual.HasAlpha(), expected.HasAlpha()) << what;
    EXPECT_TRUE(Bytes(actual) == Bytes(expected)) << what;
    EXPECT_TRUE(AlphaBytes(actual) == AlphaBytes(expected)) << what;
}
} // namespace imagetest

