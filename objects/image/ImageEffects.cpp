#include "objects/image/ImageEffects.h"

#include "commands/CommandIds.h"
#include "imaging/ImageEx.h"
#include "model/Effect.h"

#include <wx/intl.h>

#include <iterator>
#include <vector>

namespace
{
using R = EImageEffectRow;

constexpr CImageEffectRow Fx(int command, int type, const char* label, bool settings = false, bool resizes = false)
{
    return CImageEffectRow{R::Effect, command, type, label, settings, resizes};
}
constexpr CImageEffectRow Tool(int command, int type, bool settings = false)
{
    return CImageEffectRow{R::Tool, command, type, nullptr, settings, false};
}
constexpr CImageEffectRow Unlisted(int command, int type, bool settings = false)
{
    return CImageEffectRow{R::Unlisted, command, type, nullptr, settings, false};
}
constexpr CImageEffectRow Group(const char* label)
{
    return CImageEffectRow{R::GroupStart, 0, -1, label, false, false};
}
constexpr CImageEffectRow EndGroup()
{
    return CImageEffectRow{R::GroupEnd, 0, -1, nullptr, false, false};
}
constexpr CImageEffectRow Line()
{
    return CImageEffectRow{R::Separator, 0, -1, nullptr, false, false};
}

constexpr bool SET = true;

// The effect types are stored in projects and the command ids in settings:
// both stay as they are.
const CImageEffectRow kRows[] = {
    Group(wxTRANSLATE("Artistic")),
    Fx(ID_IMAGE_AQUARELLE, 67, wxTRANSLATE("Aquarelle..."), SET),
    Fx(ID_IMAGE_COMIC, 69, wxTRANSLATE("Comic")),
    Fx(ID_IMAGE_FLAME, 74, wxTRANSLATE("Flame")),
    Fx(ID_IMAGE_GLOW, 62, wxTRANSLATE("Glow..."), SET),
    Fx(ID_IMAGE_IMPRESSIONISM, 59, wxTRANSLATE("Impressionism..."), SET),
    Fx(ID_IMAGE_NEON_GLOW, 61, wxTRANSLATE("Neon Glow..."), SET),
    Fx(ID_IMAGE_OLD_PHOTO, 39, wxTRANSLATE("Old Photo..."), SET),
    Fx(ID_IMAGE_PENCIL, 56, wxTRANSLATE("Pencil")),
    Fx(ID_IMAGE_PSYCHEDELIC, 43, wxTRANSLATE("Psychedelic..."), SET),
    Fx(ID_IMAGE_SEPIA, 10, wxTRANSLATE("Sepia")),
    Fx(ID_IMAGE_SKETCH, 55, wxTRANSLATE("Sketch..."), SET),
    Fx(ID_IMAGE_SOLARIZE, 44, wxTRANSLATE("Solarize..."), SET),
    Fx(ID_IMAGE_SPLASH, 33, wxTRANSLATE("Splash..."), SET),
    Fx(ID_IMAGE_THERMIQUE, 66, wxTRANSLATE("Thermique")),
    EndGroup(),
    Group(wxTRANSLATE("Colors")),
    Fx(ID_IMAGE_COLORIZE, 27, wxTRANSLATE("Colorize..."), SET),
    Fx(ID_IMAGE_GRAYSCALE, 8, wxTRANSLATE("GrayScale")),
    Fx(ID_IMAGE_INVERT_LUMINANCE, 50, wxTRANSLATE("Invert Luminance")),
    Fx(ID_IMAGE_NEGATIVE, 9, wxTRANSLATE("Negative")),
    Group(wxTRANSLATE("Swap Color Channels")),
    Fx(ID_IMAGE_SWAP_RGB_RBG, 45, wxTRANSLATE("RGB -> RBG")),
    Fx(ID_IMAGE_SWAP_RGB_BRG, 46, wxTRANSLATE("RGB -> BRG")),
    Fx(ID_IMAGE_SWAP_RGB_BGR, 47, wxTRANSLATE("RGB -> BGR")),
    Fx(ID_IMAGE_SWAP_RGB_GRB, 48, wxTRANSLATE("RGB -> GRB")),
    Fx(ID_IMAGE_SWAP_RGB_GBR, 49, wxTRANSLATE("RGB -> GBR")),
    EndGroup(),
    Line(),
    Fx(ID_IMAGE_GOLD, 37, wxTRANSLATE("Gold..."), SET),
    Fx(ID_IMAGE_ICE, 38, wxTRANSLATE("Ice..."), SET),
    Fx(ID_IMAGE_METALLIC, 36, wxTRANSLATE("Metallic..."), SET),
    Line(),
    Fx(ID_IMAGE_REPLACE_COLOR, 63, wxTRANSLATE("Replace Color..."), SET),
    EndGroup(),
    Group(wxTRANSLATE("Convolve")),
    Fx(ID_IMAGE_BLUR, 14, wxTRANSLATE("Blur")),
    Fx(ID_IMAGE_BLUR_MORE, 40, wxTRANSLATE("Blur More")),
    Fx(ID_IMAGE_GAUSSIAN_BLUR, 60, wxTRANSLATE("Gaussian Blur..."), SET),
    Fx(ID_IMAGE_MOTION_BLUR, 42, wxTRANSLATE("Motion Blur..."), SET),
    Fx(ID_IMAGE_SOFTEN, 15, wxTRANSLATE("Soften")),
    Line(),
    Fx(ID_IMAGE_DIFFUSE, 70, wxTRANSLATE("Diffuse..."), SET),
    Line(),
    Fx(ID_IMAGE_SHARPEN, 16, wxTRANSLATE("Sharpen")),
    Fx(ID_IMAGE_SHARPEN_MORE, 41, wxTRANSLATE("Sharpen More")),
    EndGroup(),
    Group(wxTRANSLATE("Distort")),
    Fx(ID_IMAGE_CYLINDER, 17, wxTRANSLATE("Cylinder")),
    Fx(ID_IMAGE_FISH_EYE, 35, wxTRANSLATE("Fish Eye..."), SET),
    Fx(ID_IMAGE_PINCH, 18, wxTRANSLATE("Pinch")),
    Fx(ID_IMAGE_PUNCH, 19, wxTRANSLATE("Punch")),
    Fx(ID_IMAGE_RIPPLE, 51, wxTRANSLATE("Ripple..."), SET),
    Fx(ID_IMAGE_TWIRL, 20, wxTRANSLATE("Twirl")),
    Fx(ID_IMAGE_WATER_REFLECTION, 57, wxTRANSLATE("Water Reflection..."), SET, true),
    EndGroup(),
    Group(wxTRANSLATE("Edge")),
    Fx(ID_IMAGE_EDGE_LINEAR, 11, wxTRANSLATE("Edge Linear")),
    Fx(ID_IMAGE_EDGE_NON_LINEAR, 12, wxTRANSLATE("Edge Non Linear")),
    Fx(ID_IMAGE_ERODE, 13, wxTRANSLATE("Erode")),
    Fx(ID_IMAGE_LAPLACE, 58, wxTRANSLATE("Laplace")),
    Fx(ID_IMAGE_SOBEL, 53, wxTRANSLATE("Sobel")),
    EndGroup(),
    Group(wxTRANSLATE("Noise")),
    Fx(ID_IMAGE_JITTER, 21, wxTRANSLATE("Jitter")),
    Fx(ID_IMAGE_MEDIAN, 22, wxTRANSLATE("Median")),
    Fx(ID_IMAGE_NOISE, 23, wxTRANSLATE("Noise")),
    EndGroup(),
    Group(wxTRANSLATE("Other")),
    Fx(ID_IMAGE_EMBOSS, 25, wxTRANSLATE("Emboss")),
    Fx(ID_IMAGE_EMBOSS_MORE, 71, wxTRANSLATE("Emboss More")),
    Line(),
    Fx(ID_IMAGE_ENGRAVE, 72, wxTRANSLATE("Engrave")),
    Fx(ID_IMAGE_ENGRAVE_MORE, 73, wxTRANSLATE("Engrave More")),
    Line(),
    Fx(ID_IMAGE_BUTTONIZE, 75, wxTRANSLATE("Buttonize..."), SET),
    Fx(ID_IMAGE_INNER_BEVEL_FRAME, 32, wxTRANSLATE("Inner Bevel Frame..."), SET),
    Fx(ID_IMAGE_MOSAIC_TILES, 52, wxTRANSLATE("Mosaic Tiles..."), SET),
    Fx(ID_IMAGE_PIXELATE, 29, wxTRANSLATE("Pixelate..."), SET),
    Fx(ID_IMAGE_REFLECTION, 79, wxTRANSLATE("Reflection..."), SET, true),
    Fx(ID_IMAGE_SOFT_EDGES, 31, wxTRANSLATE("Soft Edges..."), SET),
    Line(),
    Fx(ID_IMAGE_SPLIT, 78, wxTRANSLATE("Split.."), SET, true),
    EndGroup(),
    Line(),
    CImageEffectRow{R::RemoveAll, ID_IMAGE_REMOVE_ALL_EFFECTS, -1, wxTRANSLATE("Remove all effects"), false, false},
    // The tools of the Image Tools menus that add an effect.
    Tool(ID_IMAGE_MORE_CONTRAST, 0),
    Tool(ID_IMAGE_LESS_CONTRAST, 1),
    Tool(ID_IMAGE_MORE_BRIGHTNESS, 2),
    Tool(ID_IMAGE_LESS_BRIGHTNESS, 3),
    Tool(ID_IMAGE_ROTATE_LEFT, 4),
    Tool(ID_IMAGE_ROTATE_RIGHT, 5),
    Tool(ID_IMAGE_FLIP_HORIZONTAL, 6),
    Tool(ID_IMAGE_FLIP_VERTICAL, 7),
    Tool(ID_IMAGE_RESAMPLE, 24),
    Tool(ID_IMAGE_SLICE, 76, SET),
    Tool(ID_IMAGE_HUE_SATURATION, 34, SET),
    // Numbers of the range that add an effect though no item sends them:
    // Oil Painting, Threshold, Texture and Black.
    Unlisted(ID_IMAGE_OIL_PAINTING, 30, SET),
    Unlisted(ID_IMAGE_THRESHOLD, 54, SET),
    Unlisted(ID_IMAGE_TEXTURE, 64, SET),
    Unlisted(ID_IMAGE_BLACK, 68),
};

const std::vector<int> kEdgeKernel = {-1, -1, -1, -1, 8, -1, -1, -1, -1};
const std::vector<int> kBlurKernel = {1, 1, 1, 1, 1, 1, 1, 1, 1};
const std::vector<int> kSoftenKernel = {1, 1, 1, 1, 8, 1, 1, 1, 1};
const std::vector<int> kSharpenKernel = {-1, -1, -1, -1, 15, -1, -1, -1, -1};
const std::vector<int> kEmbossKernel = {0, 0, -1, 0, 0, 0, 1, 0, 0};

const wxColour kMosaicJoint(192, 192, 192);
const wxColour kEmbossGrey(128, 128, 128);
} // namespace

const CImageEffectRow* GetImageEffectRows(size_t& count)
{
    count = std::size(kRows);
    return kRows;
}

const CImageEffectRow* FindImageEffectByCommand(int command)
{
    for (const CImageEffectRow& row : kRows)
        if (row.command == command && row.type >= 0 && command != 0)
            return &row;
    return nullptr;
}

const CImageEffectRow* FindImageEffectByType(int type)
{
    for (const CImageEffectRow& row : kRows)
        if (row.type == type && type >= 0)
            return &row;
    return nullptr;
}

void ApplyImageEffect(CImageEx& image, const CEffect& effect, const wxSize& objectSize)
{
    // p1 and p2 are the effect's parameters, c1 and c2 its colours and x1 its
    // first extra integer: the dialog's first, second and third value, its
    // colour and its new colour.
    const int p1 = effect.m_nParam1;
    const int p2 = effect.m_nParam2;
    const wxColour& c1 = effect.m_clrColor1;
    const wxColour& c2 = effect.m_clrColor2;
    const int x1 = effect.m_nLeft;

    switch (effect.m_nType)
    {
    case 0: image.Light(0, 25); break;
    case 1: image.Light(0, -25); break;
    case 2: image.Light(20, 0); break;
    case 3: image.Light(-20, 0); break;
    case 4:
    case 5: break; // the object turns, not the pixels
    case 6: image.FlipHorizontal(); break;
    case 7: image.Flip(); break;
    case 8: image.GrayScale(); break;
    case 9: image.Negative(); break;
    case 10: image.Sepia(); break;
    case 11: image.Filter(kEdgeKernel, 3, -1, 255); break;
    case 12: image.Edge(2); break;
    case 13: image.Erode(2); break;
    case 14: image.Filter(kBlurKernel, 3, 9, 0); break;
    case 15: image.Filter(kSoftenKernel, 3, 16, 0); break;
    case 16: image.Filter(kSharpenKernel, 3, 7, 0); break;
    case 17: image.CircleTransform(3, 0, 100.0f); break;
    case 18: image.CircleTransform(1, 0, 100.0f); break;
    case 19: image.CircleTransform(0, 0, 100.0f); break;
    case 20: image.CircleTransform(2, 0, 100.0f); break;
    case 21: image.Jitter(2); break;
    case 22: image.Median(3); break;
    case 23: image.Noise(50); break;
    case 24: image.Resample(objectSize.x, objectSize.y); break;
    case 25: image.Filter(kEmbossKernel, 3, 0, 127); break;
    case 26: break; // the stencil is the object's stencil name
    case 27: {
        const wxColour hsl = CImageEx::RGBtoHSL(c1);
        image.Colorize(hsl.Red(), hsl.Green(), 1.0f);
        break;
    }
    case 28: image.Crop(effect.m_nLeft, effect.m_nTop, effect.m_nRight, effect.m_nBottom); break;
    case 29: image.Pixelate(p1); break;
    case 30: image.OilPainting(p1, p2); break;
    case 31: image.SoftEdges(p1); break;
    case 32: image.InnerBevelFrame(p1, p2); break;
    case 33: image.Splash(p1); break;
    case 34: image.HueSaturation(p1, p2); break;
    case 35: image.FishEye(static_cast<double>(p1)); break;
    case 36: image.Metallic(0, 4, p1); break;
    case 37: image.Metallic(1, 4, p1); break;
    case 38: image.Metallic(2, 4, p1); break;
    case 39: image.OldPhoto(p1); break;
    case 40:
        image.Filter(kBlurKernel, 3, 9, 0);
        image.Filter(kBlurKernel, 3, 9, 0);
        break;
    case 41:
        image.Filter(kSharpenKernel, 3, 7, 0);
        image.Filter(kSharpenKernel, 3, 7, 0);
        break;
    case 42: image.MotionBlur(p1, p2); break;
    case 43: image.Psychedelic(p1, p2); break;
    case 44: image.Solarize(p1); break;
    case 45:
    case 46:
    case 47:
    case 48:
    case 49: image.RotateChannels(effect.m_nType - 44); break;
    case 50: image.InvertLuminance(); break;
    case 51: image.Ripple(p1); break;
    case 52: image.MosaicTiles(p1, 0, 0, kMosaicJoint); break;
    case 53: image.Sobel(true); break;
    case 54: image.Threshold(true, p1, 255, 0, *wxBLACK, *wxWHITE); break;
    case 55: image.Sketch(p1); break;
    case 56: image.BlackPencil(); break;
    case 57: image.WaterReflection(p2, x1, 100, p1); break;
    case 58: image.Laplace(); break;
    case 59: image.Impressionism(p1); break;
    case 60: image.GaussianBlur(p2); break;
    case 61: image.NeonGlow(c1, p2, p1); break;
    case 62: image.Glow(p2, p1); break;
    case 63: image.ReplaceColor(c1, c2, p1); break;
    case 64: break; // Texture
    case 65: break; // Frame
    case 66: image.Thermique(); break;
    case 67: image.Aquarelle(p1); break;
    case 68: image.Black(); break;
    case 69: image.Comic(1, 10); break;
    case 70: image.Diffuse(p1); break;
    case 71: image.EmbossMore(kEmbossGrey, false); break;
    case 72: image.Emboss(kEmbossGrey, true); break;
    case 73: image.EmbossMore(kEmbossGrey, true); break;
    case 74: image.Flame(); break;
    case 75: image.Buttonize(p2, x1, p1); break;
    case 76: break; // publishing cuts the picture
    case 77: break; // Shape
    case 78: image.Split(p1, p2, x1); break;
    case 79: image.Reflection(p1); break;
    default: break;
    }
}
