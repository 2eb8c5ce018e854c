// Runs image effects with arbitrary parameters on small arbitrary pictures:
// the parameters come from project files, and no value may crash an effect,
// hang it or make it touch memory outside the picture.
#include "imaging/ImageEx.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
class CReader
{
public:
    CReader(const uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    bool AtEnd() const { return m_Pos >= m_Size; }
    uint8_t Byte() { return m_Pos < m_Size ? m_Data[m_Pos++] : 0; }
    int Int()
    {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | Byte();
        return static_cast<int>(value);
    }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Pos = 0;
};

// Sizes that make pictures grow are kept small so that one input stays quick;
// their extreme values are covered by the unit tests.
int Small(int value)
{
    return value % 64;
}

// A window of up to 31 x 31 pixels is read for every pixel; on a picture
// that has grown past the largest one an input starts with, under the
// sanitizers and the fuzzer's tracing, that takes longer than one input may
// (an erosion of 28 x 137 pixels took 26 s on 15 cores), so windows stay
// small there (their limits are covered by the unit tests).
int Window(const CImageEx& image, int value)
{
    return static_cast<long long>(image.GetWidth()) * image.GetHeight() > 12 * 12 ? value % 8 : value;
}

bool Apply(CImageEx& image, int op, int a, int b, int c, int d)
{
    const wxColour colour(static_cast<unsigned char>(a), static_cast<unsigned char>(b), static_cast<unsigned char>(c),
                          static_cast<unsigned char>(d));
    switch (op)
    {
    case 0: return image.Light(a, b);
    case 1: return image.HueSaturation(a, b);
    case 2: return image.Solarize(a);
    case 3: return image.RotateChannels(a);
    case 4: return image.Threshold(a & 1, b, c, d, colour, *wxBLUE);
    case 5: return image.ReplaceColor(colour, *wxRED, b);
    case 6: return image.OldPhoto(a);
    case 7: return image.Colorize(static_cast<unsigned char>(a), static_cast<unsigned char>(b), static_cast<float>(c) / 1000);
    case 8: return image.Psychedelic(a, b);
    case 9: return image.Aquarelle(a);
    case 10: return image.Comic(a, b % 2000);
    case 11: return image.Noise(a);
    case 12: return image.Metallic(a, b, c);
    case 13: return image.Edge(Window(image, a));
    case 14: return image.Erode(Window(image, a));
    case 15: return image.Median(Window(image, a));
    case 16: return image.MotionBlur(a, b);
    case 17: return image.GaussianBlur(a);
    case 18: return image.OilPainting(a, b);
    case 19: return image.Glow(a, b);
    case 20: return image.NeonGlow(colour, a, b);
    case 21: return image.Emboss(colour, a & 1);
    case 22: return image.EmbossMore(colour, a & 1);
    case 23: return image.Ripple(a);
    case 24: return image.CircleTransform(a, b, static_cast<float>(c) / 7);
    case 25: return image.FishEye(static_cast<double>(a) / 3);
    case 26: return image.Splash(a);
    case 27: return image.Jitter(a);
    case 28: return image.Diffuse(a);
    case 29: return image.Pixelate(a);
    case 30: return image.SoftEdges(a);
    case 31: return image.InnerBevelFrame(a, b);
    case 32: return image.Buttonize(a, b, c);
    case 33: return image.Reflection(a);
    case 34: return image.WaterReflection(a, b, c, d);
    case 35: return image.Sketch(a);
    case 36: return image.Impressionism(a);
    case 37: return image.MosaicTiles(a, b, c, colour);
    case 38: return image.Filter({a, b, c, d, a, b, c, d, a}, Small(b), c, d);
    case 39: return image.Rotate(static_cast<float>(a) / 3);
    case 40: return image.Expand(Small(a), Small(b), Small(c), Small(d), colour);
    case 41: return image.Crop(Small(a), Small(b), Small(c), Small(d));
    case 42: return image.Split(Small(a), Small(b), c % 8);
    case 43: return image.Resample(Small(a), Small(b));
    case 44: return image.Laplace() && image.Sobel(a & 1) && image.GrayScale() && image.Sepia();
    default: return image.InvertLuminance() && image.Thermique() && image.Black() && image.Flame();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CReader in(data, size);
    const int width = in.Byte() % 12 + 1, height = in.Byte() % 12 + 1;
    CImageEx image;
    if (!image.Create(width, height))
        std::abort();
    unsigned char* rgb = image.m_Image.GetData();
    for (int i = 0; i < 3 * width * height; ++i)
        rgb[i] = in.Byte();
    if (in.Byte() & 1)
    {
        image.AlphaInit();
        for (int i = 0; i < width * height; ++i)
            image.m_Image.GetAlpha()[i] = in.Byte();
    }
    for (int step = 0; step < 4 && !in.AtEnd(); ++step)
    {
        const int op = in.Byte() % 46;
        const int a = in.Int(), b = in.Int(), c = in.Int(), d = in.Int();
        Apply(image, op, a, b, c, d);
        // Whatever happened, the picture is still a picture of sensible size.
        if (!image.IsValid() || image.GetWidth() < 1 || image.GetHeight() < 1 ||
            !CImageEx::IsAcceptableSize(image.GetWidth(), image.GetHeight()))
            std::abort();
        // Big pictures are legitimate but make one input too slow to fuzz on.
        if (static_cast<long long>(image.GetWidth()) * image.GetHeight() > (1 << 18))
            break;
    }
    return 0;
}
