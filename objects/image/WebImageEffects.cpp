// The image object's changes to its working picture: one effect of the
// ordered effect list, the stencil, the transparent colour and the text
// watermark. The canvas's image commands call them with the effect added to
// the list; painting and publishing replay the list on a freshly loaded
// picture in list order, then the stencil, the transparent colour and the
// watermark.
#include "objects/image/WebImage.h"

#include "core/Resources.h"
#include "imaging/ImageFetcher.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <vector>

namespace
{
const std::vector<int> kEdgeKernel = {-1, -1, -1, -1, 8, -1, -1, -1, -1};
const std::vector<int> kBlurKernel = {1, 1, 1, 1, 1, 1, 1, 1, 1};
const std::vector<int> kSoftenKernel = {1, 1, 1, 1, 8, 1, 1, 1, 1};
const std::vector<int> kSharpenKernel = {-1, -1, -1, -1, 15, -1, -1, -1, -1};
const std::vector<int> kEmbossKernel = {0, 0, -1, 0, 0, 0, 1, 0, 0};

const wxColour kMosaicJoint(192, 192, 192);
const wxColour kEmbossGrey(128, 128, 128);

// Pixels this close to the transparent colour in every channel are cleared too.
const int kTransparentTolerance = 2;
} // namespace

void CWebImage::ApplyEffect(const CEffect& effect, bool add)
{
    if (effect.m_nType == EffectRotateLeft || effect.m_nType == EffectRotateRight)
    {
        // These turn the object, not its pixels, and are never listed.
        int angle = m_nAngle;
        if (effect.m_nType == EffectRotateLeft)
        {
            angle -= 90;
            if (angle < -179)
                angle += 360;
        }
        else
        {
            angle += 90;
            if (angle > 180)
                angle -= 360;
        }
        m_nAngle = angle;
        m_bRenderDirty = true;
        m_bReflectionDirty = true;
        // The published picture is turned with the object.
        m_bAssetsModified = true;
        // The turned object stays on the page.
        const wxRect position = GetPosition();
        if (position.x < 0)
            m_rect.x -= position.x;
        if (position.y < 0)
            m_rect.y -= position.y;
        m_Image.ResetCache();
        Invalidate();
        return;
    }

    ApplyEffectPixels(effect);
    if (add)
    {
        m_arrEffects.Add(effect);
        m_bRenderDirty = true;
        m_bReflectionDirty = true;
        m_bAssetsModified = true;
    }
    m_Image.ResetCache();
    Invalidate();
}

void CWebImage::ApplyEffectPixels(const CEffect& effect)
{
    CImageEx& image = m_Image.m_Image;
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
    case EffectRotateLeft:
    case EffectRotateRight: break; // the object turns, not the pixels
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
    case EffectResample: image.Resample(m_rect.width, m_rect.height); break;
    case 25: image.Filter(kEmbossKernel, 3, 0, 127); break;
    case 26: break; // the stencil is the object's stencil name
    case 27: {
        const wxColour hsl = CImageEx::RGBtoHSL(c1);
        image.Colorize(hsl.Red(), hsl.Green(), 1.0f);
        break;
    }
    case EffectCrop: image.Crop(effect.m_nLeft, effect.m_nTop, effect.m_nRight, effect.m_nBottom); break;
    case 29: image.Pixelate(p1); break;
    case 30: image.OilPainting(p1, p2); break;
    case EffectSoftEdges: image.SoftEdges(p1); break;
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
    case EffectWaterReflection: image.WaterReflection(p2, x1, 100, p1); break;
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
    case EffectSlice: break; // publishing cuts the picture
    case 77: break; // Shape
    case EffectSplit: image.Split(p1, p2, x1); break;
    case EffectReflection: image.Reflection(p1); break;
    default: break;
    }
}

wxString CWebImage::GetStencilPath(const wxString& name)
{
    if (name.empty() || name.StartsWith(".") || name.length() > 255)
        return wxString();
    for (wxUniChar c : name)
    {
        const wxUniChar::value_type code = c.GetValue();
        if (c == '/' || c == '\\' || c == ':' || code < 0x20 || code == 0x7F)
            return wxString();
    }
    wxFileName file(GetResourcesFolder(), name + ".png");
    file.AppendDir("stencils");
    return file.GetFullPath();
}

void CWebImage::ApplyStencil()
{
    if (!m_strStencil.empty() && m_Image.IsLoaded())
    {
        const wxString path = GetStencilPath(m_strStencil);
        CImageEx stencil;
        wxLogNull quiet; // a missing stencil leaves the picture as it is
        if (!path.empty() && wxFileExists(path) && stencil.Load(path, wxBITMAP_TYPE_ANY))
        {
            // Where the stencil is transparent the picture becomes transparent.
            CImageEx& image = m_Image.m_Image;
            if (stencil.Resample(image.GetWidth(), image.GetHeight()) && stencil.AlphaIsValid())
            {
                image.AlphaInit();
                image.AlphaCopy(stencil);
            }
        }
    }
    if (m_colTransparent.IsOk())
        SetTransparentColor(m_colTransparent, false);
}

void CWebImage::SetTransparentColor(const wxColour& colour, bool store)
{
    if (!colour.IsOk())
        return;
    auto applyPixels = [this, &colour] {
        CImageEx& image = m_Image.m_Image;
        image.AlphaInit();
        image.ReplaceColor(colour, wxColour(colour.Red(), colour.Green(), colour.Blue(), 0),
                           kTransparentTolerance);
    };
    if (!store)
    {
        // Drawing the picture, not an edit of the page.
        applyPixels();
        return;
    }
    CPageChange change(m_pDoc, m_pPageItem);
    applyPixels();
    m_colTransparent = wxColour(colour.Red(), colour.Green(), colour.Blue());
    m_bRenderDirty = true;
    m_bReflectionDirty = true;
    m_bAssetsModified = true;
    m_Image.ResetCache();
    Invalidate();
    change.Commit(0);
}

void CWebImage::ApplyWaterMark()
{
    if (m_nWaterMarkType == WaterMarkNone)
        return;
    ApplyWaterMarkPixels();
    m_Image.ResetCache();
    Invalidate();
}

void CWebImage::ApplyWaterMarkPixels()
{
    if (m_nWaterMarkType == WaterMarkNone)
        return;
    m_Image.m_Image.WaterMark(m_strWaterMarkText, m_nWaterMarkType, m_nWaterMarkHorzAlign, m_nWaterMarkHorzOffset,
                              m_nWaterMarkVertAlign, m_nWaterMarkVertOffset, m_strWaterMarkFontName, m_bWaterMarkBold,
                              m_bWaterMarkItalic, false, m_bWaterMarkRepeat, m_nWaterMarkFontSize,
                              m_nWaterMarkOpacity, m_colWaterMark);
}

void CWebImage::SetStencil(const wxString& name)
{
    if (name == m_strStencil)
        return;
    m_strStencil = name;
    m_bRenderDirty = true;
    m_bReflectionDirty = true;
    m_bAssetsModified = true;
    FreeMemory();
    Invalidate();
}

void CWebImage::RemoveAllEffects()
{
    m_arrEffects.DoEmpty();
    m_bRenderDirty = true;
    m_bReflectionDirty = true;
    m_bAssetsModified = true;
    m_Image.ResetCache();
    FreeMemory();
    Invalidate();
}

void CWebImage::Clone(CBriselImage& target)
{
    target.m_Image.Copy(m_Image.m_Image);
    target.ResetCache();
}

bool CWebImage::PrepareWorkingImage(bool wait)
{
    if (m_Image.IsLoaded())
        return true;
    if (m_strFileName.empty())
        return false;
    if (wait && CImageFetcher::IsWebAddress(m_strFileName))
    {
        // Publishing needs the picture now; the painting thread never waits.
        wxString error;
        if (!CImageFetcher::Get().FetchNow(m_strFileName, nullptr, &error))
        {
            m_Image.UnloadImage();
            return false;
        }
    }
    if (!m_Image.LoadImage(m_strFileName))
        return false;
    // Replayed without repaint requests: this runs while the canvas paints.
    // A turn listed by a damaged project would turn the object at every
    // preparation; ApplyEffectPixels leaves the pixels alone for it.
    for (size_t i = 0; i < m_arrEffects.GetCount(); ++i)
        ApplyEffectPixels(m_arrEffects[i]);
    ApplyStencil();
    ApplyWaterMarkPixels();
    m_Image.ResetCache();
    m_bReflectionDirty = true;
    return true;
}
