// Effect parameters come from project files: whatever their values, no effect
// may crash, hang, divide by zero or touch memory outside the picture.
#include "imaging/ImageEx.h"

#include "ImageTestHelpers.h"
#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

using namespace imagetest;

namespace
{
// Runs a table of effects, each wrapped as a function of one integer, over these values and a few
// tiny pictures. Effects() supplies the rows and Pictures() the inputs: the first test crosses
// both with the values, the second hands the rows an empty picture, and the third compares the
// bytes of two passes made under different locales. A row added to the table is picked up by all
// three tests. The values take in both ends of int, the neighbours of 0 and the limits of a byte.
const int kValues[] = {INT_MIN, -1000000, -256, -5, -4, -3, -1, 0, 1, 2, 3, 5, 127, 128, 255, 256, 100000, INT_MAX};

using Effect = std::function<bool(CImageEx&, int)>;

// A row returns true when the outcome is acceptable for its value. Where an effect may refuse some
// values, the lambda names them after ||: nine coefficients fit only a 3x3 filter, so Filter size
// has to succeed at 3 alone. A row with such a clause must also be listed in
// InvalidPicturesAreRefused, because the clause can yield true for an empty picture. Threshold
// bounds passes INT_MAX in place of -INT_MIN, which would overflow.
const std::vector<std::pair<const char*, Effect>>& Effects()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order of the rows is fixed, which the locale test needs to compare results by
    // position.
    static const std::vector<std::pair<const char*, Effect>> effects = {
        {"Light brightness", [](CImageEx& i, int v) { return i.Light(v, 10); }},
        {"Light contrast", [](CImageEx& i, int v) { return i.Light(10, v); }},
        {"HueSaturation hue", [](CImageEx& i, int v) { return i.HueSaturation(v, 100); }},
        {"HueSaturation saturation", [](CImageEx& i, int v) { return i.HueSaturation(100, v); }},
        {"Solarize", [](CImageEx& i, int v) { return i.Solarize(v); }},
        {"RotateChannels", [](CImageEx& i, int v) { return i.RotateChannels(v); }},
        {"Threshold bounds", [](CImageEx& i, int v) { return i.Threshold(false, v, v == INT_MIN ? INT_MAX : -v, v, *wxRED, *wxBLUE); }},
        {"Posterize bounds", [](CImageEx& i, int v) { return i.Threshold(true, v, v, 0, *wxRED, *wxBLUE); }},
        {"ReplaceColor tolerance", [](CImageEx& i, int v) { return i.ReplaceColor(*wxWHITE, *wxBLACK, v); }},
        {"OldPhoto", [](CImageEx& i, int v) { return i.OldPhoto(v); }},
        {"Colorize factor", [](CImageEx& i, int v) { return i.Colorize(10, 200, static_cast<float>(v) / 100); }},
        {"Psychedelic amount", [](CImageEx& i, int v) { return i.Psychedelic(v, 20); }},
        {"Psychedelic frequency", [](CImageEx& i, int v) { return i.Psychedelic(50, v); }},
        {"Aquarelle", [](CImageEx& i, int v) { return i.Aquarelle(v); }},
        {"Comic level", [](CImageEx& i, int v) { return i.Comic(v, 10); }},
        {"Comic repeats", [](CImageEx& i, int v) { return i.Comic(1, v); }},
        {"Noise", [](CImageEx& i, int v) { return i.Noise(v); }},
        {"Metallic colouring", [](CImageEx& i, int v) { return i.Metallic(v, 4, 0); }},
        {"Metallic bands", [](CImageEx& i, int v) { return i.Metallic(1, v, 0); }},
        {"Metallic shift", [](CImageEx& i, int v) { return i.Metallic(2, 4, v); }},
        {"Filter size", [](CImageEx& i, int v) { return i.Filter(std::vector<int>(9, 1), v, v, v) || v != 3; }},
        {"Filter divisor", [](CImageEx& i, int v) { return i.Filter(std::vector<int>(9, v), 3, v, v); }},
        {"Edge", [](CImageEx& i, int v) { return i.Edge(v); }},
        {"Erode", [](CImageEx& i, int v) { return i.Erode(v); }},
        {"Median", [](CImageEx& i, int v) { return i.Median(v); }},
        {"MotionBlur angle", [](CImageEx& i, int v) { return i.MotionBlur(v, 5); }},
        {"MotionBlur length", [](CImageEx& i, int v) { return i.MotionBlur(30, v); }},
        {"GaussianBlur", [](CImageEx& i, int v) { return i.GaussianBlur(v); }},
        {"OilPainting radius", [](CImageEx& i, int v) { return i.OilPainting(v, 50); }},
        {"OilPainting levels", [](CImageEx& i, int v) { return i.OilPainting(2, v); }},
        {"Glow radius", [](CImageEx& i, int v) { return i.Glow(v, 20); }},
        {"Glow strength", [](CImageEx& i, int v) { return i.Glow(8, v); }},
        {"NeonGlow", [](CImageEx& i, int v) { return i.NeonGlow(*wxRED, v, v); }},
        {"Ripple", [](CImageEx& i, int v) { return i.Ripple(v); }},
        {"CircleTransform mode", [](CImageEx& i, int v) { return i.CircleTransform(v, 0, 100); }},
        {"CircleTransform radius", [](CImageEx& i, int v) { return i.CircleTransform(2, v, 100); }},
        {"CircleTransform amount", [](CImageEx& i, int v) { return i.CircleTransform(2, 0, static_cast<float>(v) * 1e-30f); }},
        {"FishEye", [](CImageEx& i, int v) { return i.FishEye(v) || v == 0; }},
        {"Splash", [](CImageEx& i, int v) { return i.Splash(v); }},
        {"Jitter", [](CImageEx& i, int v) { return i.Jitter(v); }},
        {"Diffuse", [](CImageEx& i, int v) { return i.Diffuse(v); }},
        {"Pixelate", [](CImageEx& i, int v) { return i.Pixelate(v); }},
        {"SoftEdges", [](CImageEx& i, int v) { return i.SoftEdges(v); }},
        {"InnerBevelFrame width", [](CImageEx& i, int v) { return i.InnerBevelFrame(v, 3); }},
        {"InnerBevelFrame smoothing", [](CImageEx& i, int v) { return i.InnerBevelFrame(3, v); }},
        {"Buttonize height", [](CImageEx& i, int v) { return i.Buttonize(v, 30, 135); }},
        {"Buttonize angles", [](CImageEx& i, int v) { return i.Buttonize(3, v, v); }},
        {"Reflection", [](CImageEx& i, int v) { return i.Reflection(v); }},
        {"WaterReflection distance", [](CImageEx& i, int v) { return i.WaterReflection(v, 0, 100, 10); }},
        {"WaterReflection distortion", [](CImageEx& i, int v) { return i.WaterReflection(50, v, 100, 10); }},
        {"WaterReflection fade", [](CImageEx& i, int v) { return i.WaterReflection(50, 0, v, 10); }},
        {"WaterReflection frequency", [](CImageEx& i, int v) { return i.WaterReflection(50, 0, 100, v); }},
        {"Sketch", [](CImageEx& i, int v) { return i.Sketch(v); }},
        {"Impressionism", [](CImageEx& i, int v) { return i.Impressionism(v); }},
        {"WaterMark size", [](CImageEx& i, int v) {
             // Only the first of these two arguments is capped, at 200; the next one gets the raw
             // value. Negative values pass through std::min unchanged, so INT_MIN still reaches
             // both.
             return i.WaterMark("Ab", 1, 1, 0, 1, 0, "", false, false, false, true, std::min(v, 200), v, *wxRED);
         }},
        {"WaterMark alignment and margins", [](CImageEx& i, int v) {
             // The first size stays at 8 here so that the run strains the placement alone, with
             // the same value in all the other numeric arguments. The result is ignored only for
             // 0.
             return i.WaterMark("Ab", v, v, v, v, v, "", true, true, true, false, 8, v, *wxRED) || v == 0;
         }},
        {"MosaicTiles size", [](CImageEx& i, int v) { return i.MosaicTiles(v, 5, 1, *wxBLACK); }},
        {"MosaicTiles jitter and joints", [](CImageEx& i, int v) { return i.MosaicTiles(4, v, v, *wxBLACK); }},
        {"Rotate", [](CImageEx& i, int v) { return i.Rotate(static_cast<float>(v)); }},
        {"Split", [](CImageEx& i, int v) { return i.Split(v, v, v) || v > 1000; }},
        {"Expand", [](CImageEx& i, int v) { return i.Expand(v, 1, 1, v, *wxRED) || v < 0 || v > 30000; }},
        {"Crop", [](CImageEx& i, int v) {
             // Adding 3 would overflow for values above INT_MAX - 3, so INT_MAX is given INT_MIN
             // as its far edge instead. Other values make a 3x3 square, for example -1 to 2.
             const int w = v > INT_MAX - 3 ? INT_MIN : v + 3; // wraps to an inverted rectangle
             // Within 100000 of the origin the crop has to succeed even where the square lies
             // wholly outside the picture; beyond that it may refuse, but still must not crash.
             return i.Crop(v, v, w, w) || v < -100000 || v > 100000;
         }},
        {"Resample", [](CImageEx& i, int v) { return i.Resample(v, 2) || v <= 0 || v > 30000; }},
    };
    return effects;
}

// The sizes are the degenerate ones: a single pixel, fewer than three columns, and a single row.
// The 5x4 picture adds an alpha plane with a fully transparent pixel at (2, 2). Each call builds
// the pictures anew.
std::vector<CImageEx> Pictures()
{
    std::vector<CImageEx> pictures;
    pictures.push_back(Uniform(1, 1, 200, 100, 50));
    pictures.push_back(Ramp(2, 3, 40));
    CImageEx withAlpha = Ramp(5, 4, 12);
    withAlpha.AlphaInit();
    withAlpha.AlphaSet(2, 2, 0);
    pictures.push_back(withAlpha);
    pictures.push_back(Ramp(3, 1, 90));
    return pictures;
}
} // namespace

TEST(EffectParameterLimits, EveryEffectSurvivesExtremeValuesOnTinyPictures)
{
    for (const auto& effect : Effects())
    {
        for (int value : kValues)
        {
            // The temporary vector lives until the loop ends, so the reference into it stays valid
            // through the body.
            for (const CImageEx& picture : Pictures())
            {
                CImageEx image;
                // The effect works on a separate object, so the size printed on failure is still
                // that of the picture before the effect.
                image.Copy(picture);
                const bool ok = effect.second(image, value);
                EXPECT_TRUE(ok) << effect.first << " " << value << " on " << picture.GetWidth() << "x"
                                << picture.GetHeight();
                // An invalid picture ends the whole test here, whereas a refused value above is
                // only recorded and the run goes on.
                ASSERT_TRUE(image.IsValid()) << effect.first << " " << value;
                EXPECT_GT(image.GetWidth(), 0);
                EXPECT_GT(image.GetHeight(), 0);
            }
            CImageEx empty;
            // The result is deliberately dropped, since some rows excuse certain values. What
            // counts is that no effect turns an empty picture into a valid one.
            effect.second(empty, value);
            EXPECT_FALSE(empty.IsValid()) << effect.first;
        }
    }
}

TEST(EffectParameterLimits, InvalidPicturesAreRefused)
{
    for (const auto& effect : Effects())
    {
        CImageEx empty;
        const std::string name = effect.first;
        // These are the rows with an added || clause. Filter size shows why they are left out: 5
        // is not 3, so its lambda returns true whatever the picture is.
        const bool toleratesNothing = name.rfind("WaterMark alignment", 0) == 0 || name == "FishEye" ||
                                      name == "Filter size" || name == "Split" || name == "Expand" ||
                                      name == "Crop" || name == "Resample";
        if (!toleratesNothing)
        {
            EXPECT_FALSE(effect.second(empty, 5)) << effect.first;
        }
    }
}

TEST(EffectParameterLimits, NumbersDoNotDependOnTheLocale)
{
    testutil::CDecimalCommaLocale comma;
    if (!comma.Ok())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    // The effects that compute in floating point give the same bytes under a decimal comma.
    const CImageEx source = Ramp(12, 9, 2);
    std::vector<std::vector<unsigned char>> withComma;
    // Runs the table once under the locale in force at the time of the call and collects the
    // colour bytes of each result. Alpha is not compared.
    auto runAll = [&]() {
        std::vector<std::vector<unsigned char>> out;
        for (const auto& effect : Effects())
        {
            // Text rendering is not numeric, and the splash reseeds from the clock.
            if (std::string(effect.first).rfind("WaterMark", 0) == 0 || std::string(effect.first) == "Splash")
                continue;
            CImageEx image;
            image.Copy(source);
            // Reseeding before each effect gives both passes the same random numbers, and keeps
            // one effect's use of them from shifting the next effect's.
            std::srand(4);
            // Whether 20 is accepted does not matter here: a refused value still leaves a picture
            // whose bytes must agree between the passes.
            effect.second(image, 20);
            out.push_back(Bytes(image.m_Image));
        }
        return out;
    };
    // This pass has to finish before setlocale below switches the process to the C locale, or both
    // passes would run with a decimal point.
    withComma = runAll();
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(runAll(), withComma);
}
