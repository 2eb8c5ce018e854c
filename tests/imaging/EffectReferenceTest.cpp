// Every image effect against the pixels it made before its passes were made
// faster and spread over threads: a table of pictures and settings, each
// result reduced to a hash of its size, colour and alpha bytes. The
// reference hashes were recorded with the earlier, single-threaded code.
//
// BRISEL_PRINT_EFFECT_HASHES=1 prints the table of the code under test in
// the form below instead of comparing.
#include "imaging/ImageEx.h"
#include "imaging/ParallelRows.h"
#include "model/Effect.h"
#include "objects/image/ImageEffects.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// The pictures: odd sizes, a flat one, a tall one, one with a varying alpha
// plane and one large enough for the long blur radii to reach inside.
CImageEx MakePicture(int index)
{
    struct SSize
    {
        int width, height;
        bool alpha;
    };
    static const SSize sizes[] = {{37, 23, false}, {64, 48, true}, {1, 1, false}, {3, 70, true}, {203, 157, false}};
    const SSize& size = sizes[index];
    CImageEx image;
    image.m_Image = wxImage(size.width, size.height, false);
    unsigned char* data = image.m_Image.GetData();
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x, data += 3)
        {
            data[0] = static_cast<unsigned char>((x * 255) / std::max(1, size.width - 1));
            data[1] = static_cast<unsigned char>((y * 255) / std::max(1, size.height - 1));
            data[2] = static_cast<unsigned char>(((x * 7) ^ (y * 13)) & 0xFF);
        }
    if (size.alpha)
    {
        image.m_Image.InitAlpha();
        unsigned char* alpha = image.m_Image.GetAlpha();
        for (int i = 0; i < size.width * size.height; ++i)
            alpha[i] = static_cast<unsigned char>((i * 37) & 0xFF);
    }
    return image;
}
constexpr int kPictures = 5;

uint64_t Hash(const wxImage& image)
{
    uint64_t hash = 1469598103934665603ULL;
    auto add = [&hash](const unsigned char* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i)
        {
            hash ^= bytes[i];
            hash *= 1099511628211ULL;
        }
    };
    if (!image.IsOk())
        return 0;
    const int size[3] = {image.GetWidth(), image.GetHeight(), image.HasAlpha() ? 1 : 0};
    add(reinterpret_cast<const unsigned char*>(size), sizeof(size));
    const size_t pixels = static_cast<size_t>(size[0]) * static_cast<size_t>(size[1]);
    add(image.GetData(), 3 * pixels);
    if (image.HasAlpha())
        add(image.GetAlpha(), pixels);
    return hash;
}

// The settings of one run: the first, second and third value, the colours.
struct SSettings
{
    int p1, p2, x1;
    unsigned long c1, c2;
};

// The settings each type is run with: its start values, its least and its
// greatest, and one between; types without settings run once.
std::vector<SSettings> SettingsOf(int type)
{
    switch (type)
    {
    case 27: return {{0, 0, 0, 0xFF0000, 0}, {0, 0, 0, 0x3366CC, 0}, {0, 0, 0, 0x808080, 0}};
    case 29: return {{4, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {50, 0, 0, 0, 0}, {7, 0, 0, 0, 0}};
    case 30: return {{2, 50, 0, 0, 0}, {1, 3, 0, 0, 0}, {8, 255, 0, 0, 0}, {4, 20, 0, 0, 0}};
    case 31: return {{10, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {100, 0, 0, 0, 0}, {3, 0, 0, 0, 0}};
    case 32: return {{20, 10, 0, 0, 0}, {2, 0, 0, 0, 0}, {50, 50, 0, 0, 0}, {5, 3, 0, 0, 0}};
    case 33: return {{10, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {50, 0, 0, 0, 0}};
    case 34: return {{100, 100, 0, 0, 0}, {0, 0, 0, 0, 0}, {200, 200, 0, 0, 0}, {40, 170, 0, 0, 0}};
    case 35: return {{0, 0, 0, 0, 0}, {-255, 0, 0, 0, 0}, {255, 0, 0, 0, 0}, {60, 0, 0, 0, 0}};
    case 36:
    case 37:
    case 38: return {{0, 0, 0, 0, 0}, {255, 0, 0, 0, 0}, {77, 0, 0, 0, 0}};
    case 39: return {{20, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {100, 0, 0, 0, 0}};
    case 42: return {{10, 10, 0, 0, 0}, {0, 0, 0, 0, 0}, {360, 100, 0, 0, 0}, {135, 33, 0, 0, 0}};
    case 43: return {{50, 20, 0, 0, 0}, {0, 0, 0, 0, 0}, {100, 40, 0, 0, 0}};
    case 44: return {{64, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {128, 0, 0, 0, 0}};
    case 51: return {{20, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {100, 0, 0, 0, 0}, {7, 0, 0, 0, 0}};
    case 52: return {{20, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {100, 0, 0, 0, 0}, {9, 0, 0, 0, 0}};
    case 54:
    case 55: return {{128, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {255, 0, 0, 0, 0}, {40, 0, 0, 0, 0}};
    case 57: return {{10, 100, 0, 0, 0}, {1, 0, -100, 0, 0}, {100, 100, 100, 0, 0}, {3, 40, 30, 0, 0}};
    case 59: return {{30, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {200, 0, 0, 0, 0}};
    case 60: return {{0, 8, 0, 0, 0}, {0, 5, 0, 0, 0}, {0, 100, 0, 0, 0}, {0, 23, 0, 0, 0}};
    case 61: return {{20, 140, 0, 0x8A2BE2, 0}, {0, 4, 0, 0x00FF00, 0}, {100, 200, 0, 0xFFFFFF, 0}, {45, 17, 0, 0x102030, 0}};
    case 62: return {{20, 140, 0, 0, 0}, {0, 4, 0, 0, 0}, {100, 200, 0, 0, 0}, {45, 17, 0, 0, 0}};
    case 63: return {{0, 0, 0, 0xFFFFFF, 0xC0C0C0}, {0, 0, 0, 0x808080, 0xFF0000}, {255, 0, 0, 0x102030, 0x00FF00}, {60, 0, 0, 0xA0A0A0, 0x000000}};
    case 67: return {{5, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {255, 0, 0, 0, 0}};
    case 70: return {{6, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {255, 0, 0, 0, 0}};
    case 75: return {{135, 20, 10, 0, 0}, {0, 0, 0, 0, 0}, {360, 255, 255, 0, 0}, {45, 7, 90, 0, 0}, {270, 60, 3, 0, 0}};
    case 78: return {{3, 3, 5, 0, 0}, {1, 1, 0, 0, 0}, {99, 99, 99, 0, 0}, {2, 4, 1, 0, 0}};
    case 79: return {{80, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {100, 0, 0, 0, 0}};
    default: return {{0, 0, 0, 0, 0}};
    }
}

wxColour Colour(unsigned long rgb)
{
    return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The result of one case; the random generator starts from one seed each time.
uint64_t Run(int type, const SSettings& settings, int pictureIndex, int variant)
{
    CImageEx image = MakePicture(pictureIndex);
    CEffect effect;
    effect.m_nType = type;
    effect.m_nParam1 = settings.p1;
    effect.m_nParam2 = settings.p2;
    effect.m_nLeft = settings.x1;
    effect.m_clrColor1 = Colour(settings.c1);
    if (settings.c2 != 0 || type == 63)
        effect.m_clrColor2 = Colour(settings.c2);
    const int w = image.GetWidth(), h = image.GetHeight();
    wxSize objectSize(w, h);
    if (type == 28)
    {
        // Crop: the kept area, then a second one past the picture's edge.
        if (variant == 0)
        {
            effect.m_nLeft = std::min(1, w - 1);
            effect.m_nTop = std::min(1, h - 1);
            effect.m_nRight = std::max(1, w - 2);
            effect.m_nBottom = std::max(1, h - 3);
        }
        else
        {
            effect.m_nLeft = 0;
            effect.m_nTop = 0;
            effect.m_nRight = w + 5;
            effect.m_nBottom = h;
        }
    }
    if (type == 24)
        objectSize = variant == 0 ? wxSize(w / 2 + 1, h * 2 / 3 + 1) : wxSize(w * 3 / 2 + 1, h);
    std::srand(12345);
    ApplyImageEffect(image, effect, objectSize);
    return Hash(image.m_Image);
}

std::vector<int> EffectTypes()
{
    std::vector<int> types;
    for (int type = 0; type < CEffect::TypeCount; ++type)
    {
        // These leave the pixels to the object (its turns, stencil, texture,
        // frame, slice and shape).
        if (type == 4 || type == 5 || type == 26 || type == 64 || type == 65 || type == 76 || type == 77)
            continue;
        // Splash seeds the random generator from the clock: its pixels differ
        // from run to run by design.
        if (type == 33)
            continue;
        types.push_back(type);
    }
    return types;
}

using Key = std::tuple<int, int, int>; // type, settings (or variant), picture

struct SReference
{
    int type, settings, picture;
    uint64_t hash;
};

// Recorded with the earlier code.
const SReference kReferences[] = {
#include "EffectReferenceHashes.inc"
};

std::map<Key, uint64_t> Results(int threads)
{
    SetImageThreadsForTesting(threads);
    std::map<Key, uint64_t> results;
    for (int type : EffectTypes())
    {
        const std::vector<SSettings> settings = SettingsOf(type);
        const int variants = type == 24 || type == 28 ? 2 : static_cast<int>(settings.size());
        for (int s = 0; s < variants; ++s)
            for (int p = 0; p < kPictures; ++p)
                results[Key(type, s, p)] = Run(type, settings[std::min<size_t>(s, settings.size() - 1)], p, s);
    }
    SetImageThreadsForTesting(0);
    return results;
}
} // namespace

TEST(EffectReference, EveryEffectMakesTheEarlierPixelsOnOneThreadAndOnMany)
{
    if (std::getenv("BRISEL_PRINT_EFFECT_HASHES"))
    {
        for (const auto& [key, hash] : Results(1))
            std::printf("    {%d, %d, %d, 0x%016" PRIx64 "ULL},\n", std::get<0>(key), std::get<1>(key),
                        std::get<2>(key), hash);
        return;
    }
    std::map<Key, uint64_t> expected;
    for (const SReference& reference : kReferences)
        expected[Key(reference.type, reference.settings, reference.picture)] = reference.hash;
    // One thread, a few, and more threads than most pictures have rows.
    for (int threads : {1, 3, 16})
    {
        const std::map<Key, uint64_t> results = Results(threads);
        ASSERT_EQ(results.size(), expected.size());
        for (const auto& [key, hash] : results)
        {
            auto found = expected.find(key);
            ASSERT_NE(found, expected.end());
            EXPECT_EQ(hash, found->second) << "type " << std::get<0>(key) << ", settings " << std::get<1>(key)
                                           << ", picture " << std::get<2>(key) << ", " << threads << " threads";
        }
    }
}
