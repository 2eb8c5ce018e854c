/*
 * Checks the state of a new CEffect, the stored record that each sampled type writes, and the name
 * that goes with each type number. FilledEffect supplies settings that differ from the defaults,
 * so a setting the type does not store shows up as a default after loading. StoreRecord makes the
 * bytes; they are read back as an object with LoadRecord, or as bare integers with LoadWith where
 * the order of the items matters.
 */
#include "model/Effect.h"

#include "common/ArchiveTestHelpers.h"

#include <gtest/gtest.h>

using namespace testutil;

namespace
{
// Each setting gets a value of its own, none of them a default, so two swapped fields or one left
// unread show up in a comparison. The type is the caller's and may be the default -1.
CEffect FilledEffect(int type)
{
    CEffect e;
    e.m_nType = type;
    e.m_nParam1 = 11;
    e.m_nParam2 = -22;
    e.m_clrColor1.Set(1, 2, 3);
    e.m_clrColor2.Set(4, 5, 6);
    e.m_nLeft = 7;
    e.m_nTop = 8;
    e.m_nRight = 90;
    e.m_nBottom = 100;
    e.m_strText = "label";
    return e;
}
} // namespace

TEST(Effect, NewEffectHasNoTypeAndFixedSettings)
{
    CEffect e;
    EXPECT_EQ(e.m_nType, -1);
    EXPECT_EQ(e.m_nParam1, 0);
    EXPECT_EQ(e.m_nParam2, 0);
    EXPECT_EQ(e.m_clrColor1, wxColour(255, 255, 255, 255));
    // The two colours start differently: the first is opaque white, the second is not set at all.
    EXPECT_FALSE(e.m_clrColor2.IsOk());
    EXPECT_EQ(e.m_nLeft, 0);
    EXPECT_EQ(e.m_nTop, 0);
    EXPECT_EQ(e.m_nRight, 0);
    EXPECT_EQ(e.m_nBottom, 0);
    EXPECT_TRUE(e.m_strText.empty());

    // No indeterminate bytes: a new effect of a type that stores the four
    // integers writes zeros for them.
    CEffect a;
    a.m_nType = 39;
    // The fill value -7 proves the read: a zero in the result can only have come from the record.
    // Only five of the seven integers of type 39 are taken, and the load must still succeed with
    // the rest unread.
    std::vector<int> read(5, -7);
    ASSERT_TRUE(LoadWith(StoreRecord(a), 305, [&](wxSerialize& ar) {
        for (int& v : read)
            ar >> v;
    }));
    EXPECT_EQ(read, (std::vector<int>{39, 0, 0, 0, 0}));
}

// The stored settings depend on the type; what a type does not store comes
// back with the defaults of a new effect.
TEST(Effect, LayoutByType)
{
    struct Case
    {
        int type;
        // One letter per stored item, in stored order: "i" for an integer, "s" for a text, and
        // what ColourItems() gives for a colour.
        std::string items;
        // The groups of settings that survive a round trip; "all" stands for the second colour and
        // the text, which only the full layout stores.
        bool colour1, crop, params, all;
    };
    const std::string all = "iiiiiii" + ColourItems() + ColourItems() + "s";
    // The rows sit on both sides of each change of layout: 26 stores the type alone, 27 adds a
    // colour, 28 the rectangle, 29 to 38 the two parameters, and 39 onwards everything.
    const Case cases[] = {
        {-1, "i", false, false, false, false},
        {0, "i", false, false, false, false},
        {26, "i", false, false, false, false},
        {27, "i" + ColourItems(), true, false, false, false},
        {28, "iiiii", false, true, false, false},
        {29, "iii", false, false, true, false},
        {30, "iii", false, false, true, false},
        {38, "iii", false, false, true, false},
        {39, all, true, true, true, true},
        {45, all, true, true, true, true},
        {79, all, true, true, true, true},
    };
    const CEffect defaults;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        CEffect stored = FilledEffect(c.type);
        const std::vector<unsigned char> bytes = StoreRecord(stored);
        EXPECT_EQ(ArchiveItemTypes(bytes), c.items);

        // The same bytes must load alike under an old and a new file version, since the layout
        // follows the type and not the version.
        for (int version : {100, 305})
        {
            CEffect loaded;
            ASSERT_TRUE(LoadRecord(bytes, loaded, version));
            // Each group is expected from the stored effect or from the defaults. Type 28, for
            // example, must return the rectangle 7, 8, 90, 100, but parameters of 0 instead of 11
            // and -22.
            const CEffect& colour1 = c.colour1 ? stored : defaults;
            const CEffect& crop = c.crop ? stored : defaults;
            const CEffect& params = c.params ? stored : defaults;
            const CEffect& rest = c.all ? stored : defaults;
            EXPECT_EQ(loaded.m_nType, c.type);
            EXPECT_EQ(loaded.m_clrColor1, colour1.m_clrColor1);
            EXPECT_EQ(loaded.m_nLeft, crop.m_nLeft);
            EXPECT_EQ(loaded.m_nTop, crop.m_nTop);
            EXPECT_EQ(loaded.m_nRight, crop.m_nRight);
            EXPECT_EQ(loaded.m_nBottom, crop.m_nBottom);
            EXPECT_EQ(loaded.m_nParam1, params.m_nParam1);
            EXPECT_EQ(loaded.m_nParam2, params.m_nParam2);
            EXPECT_EQ(loaded.m_clrColor2.IsOk(), rest.m_clrColor2.IsOk());
            EXPECT_EQ(loaded.m_strText, rest.m_strText);
        }
    }
}

TEST(Effect, CropKeepsItsRectangleInOrder)
{
    CEffect crop;
    crop.m_nType = CEffect::TypeCrop;
    crop.m_nLeft = 1;
    crop.m_nTop = 2;
    crop.m_nRight = 3;
    crop.m_nBottom = 4;
    std::vector<int> read(5);
    // Reading bare integers pins the order in the record. A round trip could not, because a writer
    // and a reader that swapped the same two sides would still agree.
    ASSERT_TRUE(LoadWith(StoreRecord(crop), 305, [&](wxSerialize& ar) {
        for (int& v : read)
            ar >> v;
    }));
    EXPECT_EQ(read, (std::vector<int>{28, 1, 2, 3, 4}));
}

TEST(Effect, UnsetSecondColourStaysUnset)
{
    CEffect e = FilledEffect(63);
    e.m_clrColor2 = wxNullColour;
    CEffect loaded;
    // A valid colour is put in first, so the load has to clear it; skipping the field would leave
    // 9, 9, 9 behind.
    loaded.m_clrColor2.Set(9, 9, 9);
    ASSERT_TRUE(LoadRecord(StoreRecord(e), loaded));
    EXPECT_FALSE(loaded.m_clrColor2.IsOk());
    EXPECT_EQ(loaded.m_clrColor1, wxColour(1, 2, 3));
}

TEST(Effect, Names)
{
    // The position in the list is the type number. Types 45 to 49 share one name, so a name does
    // not identify a type.
    const char* const names[] = {
        "More Contrast", "Less Contrast", "More Brightness", "Less Brightness", "Rotate Left", "Rotate Right",
        "Flip Horizontal", "Flip Vertical", "Gray Scale", "Negative", "Sepia", "Edge", "Edge NonLinear", "Erode",
        "Blur", "Soften", "Sharpen", "Cylinder", "Pinch", "Punch", "Twirl", "Jitter", "Median", "Noise", "Resample",
        "Emboss", "Stencil", "Colorize", "Crop", "Pixelate", "Oil Painting", "Soft Edges", "Inner BevelFrame",
        "Splash", "Hue/Saturation", "FishEye", "Metallic", "Gold", "Ice", "Old Photo", "Blur More", "Sharpen More",
        "Motion Blur", "Psychedelic", "Solarize", "Rotate Channels", "Rotate Channels", "Rotate Channels",
        "Rotate Channels", "Rotate Channels", "Invert Luminance", "Ripple", "Mosaic Tiles", "Sobel", "Threshold",
        "Sketch", "Pencil", "Water Reflection", "Laplace", "Impressionism", "Gaussian Blur", "Neon Glow", "Glow",
        "Replace Color", "Texture", "Frame", "Thermique", "Aquarelle", "Black", "Comic", "Diffuse", "EmbossMore",
        "Engrave", "EngraveMore", "Flame", "Buttonize", "Slice", "Shape", "Split", "Reflection",
    };
    static_assert(sizeof names / sizeof names[0] == 80, "80 effect types");
    CEffect e;
    for (int i = 0; i < 80; ++i)
    {
        e.m_nType = i;
        EXPECT_EQ(e.GetName(), names[i]) << i;
    }
    // Both edges of the range 0 to 79 give an empty name, including -1, the type of a new effect.
    for (int outside : {-1, 80, 1000})
    {
        e.m_nType = outside;
        EXPECT_EQ(e.GetName(), "") << outside;
    }
}
