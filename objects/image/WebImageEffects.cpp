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
#include "objects/image/ImageEffects.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace
{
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
    AddAppliedEffect(effect, add);
}

void CWebImage::ApplyRenderedEffect(const CEffect& effect, const wxImage& picture)
{
    m_Image.m_Image.m_Image = picture;
    AddAppliedEffect(effect, true);
}

void CWebImage::AddAppliedEffect(const CEffect& effect, bool add)
{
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
    ApplyImageEffect(m_Image.m_Image, effect, m_rect.GetSize());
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
