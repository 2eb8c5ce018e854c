// The image object on the canvas: the prepared picture drawn with its
// border, rotation, drop shadow and reflection from cached renderings, the
// placeholders of missing pictures, and the rectangles these decorations
// cover on the page.
#include "objects/image/WebImage.h"

#include "objects/PagePicture.h"

#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "model/Border.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/pen.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
const wxColour kPlaceholderOutline(201, 201, 201);
const wxColour kCropOutline(255, 128, 128);

// The fill of the room a shadow mask gets around the picture.
const wxColour kTransparentWhite(255, 255, 255, 0);

void DrawPlaceholderAtScale(wxDC* dc, const wxRect& rect, const wxString& text)
{
    dc->SetPen(wxPen(kPlaceholderOutline, 1, wxPENSTYLE_SOLID));
    dc->SetBrush(*wxWHITE_BRUSH);
    dc->DrawRectangle(rect);
    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetTextForeground(*wxBLACK);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    DrawWrappedLabel(*dc, text, rect);
}

// The placeholder's label is laid out at the page's size on a zoomed canvas,
// so that no letter of it is dropped.
void DrawPlaceholder(wxDC* dc, const wxRect& rect, const wxString& text)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    wxRect bounds = rect;
    bounds.Inflate(1, 1);
    if (!DrawAtPageSize(*dc, bounds, [&](wxDC& picture) { DrawPlaceholderAtScale(&picture, rect, text); }))
        DrawPlaceholderAtScale(dc, rect, text);
}

// The object's border colour, black when unset.
wxColour BorderColour(const wxColour& colour)
{
    return colour.IsOk() ? colour : *wxBLACK;
}

// A shadow setting of a damaged project kept within what a picture can
// measure, so that the rectangles built from it cannot overflow.
int Bounded(int value)
{
    return std::clamp(value, -CImageEx::kMaxSide, CImageEx::kMaxSide);
}

// The room the blurred shadow takes on each side of the picture.
int ShadowMargin(int blur)
{
    return Round(Bounded(blur) * 1.5);
}
} // namespace

void CWebImage::SetAngle(int angle)
{
    m_bRenderDirty = true;
    m_bReflectionDirty = true;
    m_bAssetsModified = true;
    m_nAngle = NormalizeAngle(angle);
}

int CWebImage::HitTest(const wxPoint& point, CBriselView* view, bool handles)
{
    m_nLastHitHandle = CBriselObject::HitTest(point, view, handles);
    return m_nLastHitHandle;
}

namespace
{
struct SKeptPicture : CKeptDrawing
{
    wxString file;
    CBriselImage picture;
};
} // namespace

bool CWebImage::ShowsFileAsItIs() const
{
    return GetClassInfo() == wxCLASSINFO(CWebImage) && !m_strFileName.empty() && m_arrEffects.GetCount() == 0 &&
           m_strStencil.empty() && !m_colTransparent.IsOk() && m_nWaterMarkType == WaterMarkNone;
}

bool CWebImage::MayTakePictureOf(const wxString& file) const
{
    return ShowsFileAsItIs() && file == m_strFileName && m_Image.HoldsNothing();
}

std::unique_ptr<CKeptDrawing> CWebImage::GiveUpDrawing()
{
    if (!ShowsFileAsItIs() || !m_Image.IsLoaded())
        return nullptr;
    auto kept = std::make_unique<SKeptPicture>();
    kept->file = m_strFileName;
    kept->picture.Swap(m_Image);
    return kept;
}

void CWebImage::TakeOverDrawing(CKeptDrawing& drawing)
{
    SKeptPicture* kept = dynamic_cast<SKeptPicture*>(&drawing);
    if (!kept || !MayTakePictureOf(kept->file))
        return;
    m_Image.Swap(kept->picture);
    m_bReflectionDirty = true;
}

void CWebImage::DrawAsCopyOf(CBriselObject& original)
{
    CWebImage* image = dynamic_cast<CWebImage*>(&original);
    if (!image || image == this || !image->ShowsFileAsItIs() || !image->m_Image.IsLoaded() ||
        !MayTakePictureOf(image->m_strFileName))
        return;
    m_Image.CopyLoaded(image->m_Image);
    m_bReflectionDirty = true;
}

void CWebImage::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect rect = m_rect;
    NormalizeRect(rect);
    if (m_nAngle == 0)
        DeflateRect(rect, GetMarginLeft(), GetMarginTop(), GetMarginRight(), GetMarginBottom());

    if (m_strFileName.empty())
    {
        DrawPlaceholder(dc, rect, _("Please select an image"));
        return;
    }

    // A picture that failed is not tried again at every paint; a web address
    // is fetched in the background and painted when it arrives.
    // A page shown again draws the rendering its picture kept at this size
    // (FreeMemoryOfPageLeft) without reading the file.
    wxRect shown = rect;
    DeflateRect(shown, std::max(0, m_nBorderWidth), std::max(0, m_nBorderWidth), std::max(0, m_nBorderWidth),
                std::max(0, m_nBorderWidth));
    const bool kept = m_nAngle == 0 && m_strRenderTag.empty() && m_Image.ShowsUnloaded(shown.GetSize());
    if (!m_Image.IsLoaded() && !kept)
        PrepareWorkingImage(false);

    if (!m_Image.IsLoaded() && !kept)
    {
        wxString text;
        if (m_Image.IsPending())
            text = _("Loading the picture...");
        else
        {
            text = _("Image not found or invalid");
            if (!m_Image.GetError().empty())
                text += "\n" + m_Image.GetError();
        }
        DrawPlaceholder(dc, rect, text);
        return;
    }

    DrawImage(dc, rect);
    if (m_strRenderTag.empty() && m_nBorderWidth > 0 && m_nAngle == 0)
    {
        // DrawImage left this band free inside the rectangle.
        CBorder border;
        border.SetWidth(m_nBorderWidth);
        border.SetColor(BorderColour(m_colBorder));
        border.SetRadius(m_nBorderRadius);
        border.SetStyle(m_nBorderStyle == 0 ? CBorder::StyleSolid : m_nBorderStyle);
        border.Draw(dc, rect);
    }
    if (m_bCropMode)
    {
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->SetPen(wxPen(kCropOutline, 1, wxPENSTYLE_SOLID));
        dc->DrawRectangle(m_rectCrop);
    }
}

void CWebImage::DrawImage(wxDC* dc, wxRect& rect)
{
    if (!dc)
        return;
    wxRect drawing = rect;
    const int border = std::max(0, m_nBorderWidth);
    const bool rotated = m_nAngle != 0;
    CBriselImage* holder = &m_Image;
    bool inset = false;

    // The renderings are made for one size of the object; a new size needs
    // new ones, whichever way the size changed.
    if (drawing.GetSize() != m_sizeRendered)
    {
        m_bRenderDirty = true;
        m_bReflectionDirty = true;
        m_sizeRendered = drawing.GetSize();
    }

    if (rotated)
    {
        if (m_bRenderDirty)
        {
            m_ShadowImage.UnloadImage();
            m_RotatedImage.UnloadImage();
            CImageEx& turned = m_RotatedImage.m_Image;
            turned.Copy(m_Image.m_Image);
            turned.AlphaInit();
            if (border > 0)
            {
                turned.Resample(drawing.width - 2 * border, drawing.height - 2 * border);
                turned.Expand(border, border, border, border, BorderColour(m_colBorder));
            }
            else
                turned.Resample(drawing.width, drawing.height);
            turned.Rotate(static_cast<float>(m_nAngle));
            m_RotatedImage.ResetCache();
            m_bRenderDirty = false;
            m_bReflectionDirty = true;
        }
        DrawShadow(dc, drawing);
        GetRectFromAngle(drawing);
        holder = &m_RotatedImage;
    }
    else
    {
        if (m_bRenderDirty)
        {
            m_ShadowImage.UnloadImage();
            m_bRenderDirty = false;
        }
        if (m_bShadow && m_bCSS3Shadow)
        {
            // The base draws its box shadow from its own settings: lend it the
            // drop shadow's for the call (the published CSS shadow is opaque).
            const int blur = m_nShadowBlur, offsetX = m_nShadowOffsetX, offsetY = m_nShadowOffsetY;
            const int opacity = m_nShadowOpacity;
            const wxColour colour = m_colShadow;
            m_nShadowBlur = m_nImageShadowBlur;
            m_nShadowOffsetX = m_nImageShadowOffsetX;
            m_nShadowOffsetY = m_nImageShadowOffsetY;
            m_colShadow = m_colImageShadow;
            m_nShadowOpacity = 50;
            DrawBoxShadowRect(dc, drawing, false);
            m_nShadowBlur = blur;
            m_nShadowOffsetX = offsetX;
            m_nShadowOffsetY = offsetY;
            m_colShadow = colour;
            m_nShadowOpacity = opacity;
        }
        else
            DrawShadow(dc, drawing);
        if (m_strRenderTag.empty())
        {
            DeflateRect(drawing, border, border, border, border);
            inset = true;
        }
    }

    holder->Draw(dc, drawing);

    if (!m_bReflection || m_nReflection <= 0)
        return;
    if (m_bReflectionDirty)
    {
        m_ReflectionImage.UnloadImage();
        CImageEx& reflection = m_ReflectionImage.m_Image;
        reflection.Copy(holder->m_Image);
        if (border > 0 && !rotated)
        {
            reflection.Resample(drawing.width, drawing.height);
            reflection.Expand(border, border, border, border, BorderColour(m_colBorder));
        }
        if (reflection.IsValid())
        {
            const int width = reflection.GetWidth();
            const int height = reflection.GetHeight();
            reflection.Crop(0, Round(2.0 * height / 3.0), width, height);
            reflection.AlphaInit();
            // The row next to the picture is the most opaque; the reflection
            // fades out downwards.
            const int rows = Round(height / 3.0);
            const double step = 2.0 * std::min(m_nReflection, 100) / std::max(rows, 1);
            for (int y = 0; y < std::min(rows, reflection.GetHeight()); ++y)
            {
                for (int x = 0; x < reflection.GetWidth(); ++x)
                {
                    const int alpha = Round(reflection.AlphaGet(x, y) * step * y / 255.0);
                    reflection.AlphaSet(x, y, static_cast<unsigned char>(std::clamp(alpha, 0, 255)));
                }
            }
            reflection.Flip();
        }
        m_ReflectionImage.ResetCache();
        m_bReflectionDirty = false;
    }
    if (inset && border > 0)
        drawing.Inflate(border, border);
    m_ReflectionImage.Draw(dc, wxRect(drawing.x, drawing.y + drawing.height, drawing.width, drawing.height / 3));
}

void CWebImage::DrawShadow(wxDC* dc, wxRect& rect)
{
    if (!dc || !m_bShadow || m_nShadowOpacity == 0)
        return;
    RenderShadow(m_ShadowImage, rect.width, rect.height, m_nAngle);
    if (!m_ShadowImage.IsLoaded())
        return;
    const int width = m_ShadowImage.m_Image.GetWidth();
    const int height = m_ShadowImage.m_Image.GetHeight();
    // Placed with the full margin of the blur, also where the blur itself
    // was limited by a small picture.
    const int margin = ShadowMargin(m_nImageShadowBlur);
    if (m_nAngle == 0)
    {
        m_ShadowImage.Draw(dc, wxRect(rect.x + Bounded(m_nImageShadowOffsetX) - margin,
                                      rect.y + Bounded(m_nImageShadowOffsetY) - margin, width, height));
        return;
    }
    wxRect box;
    GetRectFromAngle(box);
    wxPoint offset(Bounded(m_nImageShadowOffsetX), Bounded(m_nImageShadowOffsetY));
    Rotate(offset, wxPoint(0, 0), m_nAngle);
    const int dw = (width - box.width) / 2;
    const int dh = (height - box.height) / 2;
    box.x += offset.x - dw;
    box.width += 2 * dw;
    box.y += offset.y - dh;
    box.height += 2 * dh;
    if (box.x < 0)
        box.x = 0;
    m_ShadowImage.Draw(dc, box);
}

void CWebImage::RenderShadow(CBriselImage& target, int width, int height, int angle)
{
    if (width <= 0 || height <= 0 || target.IsLoaded() || !CImageEx::IsAcceptableSize(width, height))
        return;
    const int radius = std::max(0, std::min(m_nImageShadowBlur, std::min(width, height) / 2));
    const int margin = Round(radius * 1.5);

    // A GIF's transparent colour becomes alpha, so that the shadow follows it.
    if (m_strFileName.Lower().Contains(".gif"))
        m_Image.m_Image.AlphaInit();

    CImageEx& shadow = target.m_Image;
    if (!shadow.Create(width, height) || !shadow.AlphaInit())
        return;
    const CImageEx& source = m_Image.m_Image;
    if (source.AlphaIsValid())
    {
        // The picture's own shape, sampled to the shadow's size.
        const int sourceWidth = source.GetWidth();
        const int sourceHeight = source.GetHeight();
        const unsigned char* from = source.m_Image.GetAlpha();
        unsigned char* to = shadow.m_Image.GetAlpha();
        for (int y = 0; y < height; ++y)
        {
            const long long sy = static_cast<long long>(y) * sourceHeight / height;
            for (int x = 0; x < width; ++x)
            {
                const long long sx = static_cast<long long>(x) * sourceWidth / width;
                to[static_cast<size_t>(y) * width + x] = from[sy * sourceWidth + sx];
            }
        }
    }
    else
        shadow.Clear(*wxBLACK);
    shadow.Expand(margin, margin, margin, margin, kTransparentWhite);
    if (angle != 0)
        shadow.Rotate(static_cast<float>(angle));

    const int shadowWidth = shadow.GetWidth();
    const int shadowHeight = shadow.GetHeight();
    std::vector<unsigned long> values(static_cast<size_t>(shadowWidth) * static_cast<size_t>(shadowHeight), 0);
    AlphaShr16Intensity(shadow.m_Image, values.data(), std::clamp(m_nShadowOpacity, 0, 100) / 100.0);
    BlurRecursive(values.data(), shadowWidth, shadowHeight, radius);
    shadow.Clear(*wxBLACK);
    AlphaShl16Color(shadow.m_Image, values.data(), m_colImageShadow.IsOk() ? m_colImageShadow : *wxBLACK);
    target.ResetCache();
}

bool CWebImage::GetItemRect(int kind, wxRect& rect)
{
    switch (kind)
    {
    case 0:
        GetRectFromAngle(rect);
        break;
    case 1: {
        if (!m_bShadow || (m_bCSS3Shadow && m_nAngle == 0))
        {
            GetRectFromAngle(rect);
            break;
        }
        const int margin = ShadowMargin(m_nImageShadowBlur);
        if (m_nAngle == 0)
        {
            rect = wxRect(m_rect.x + Bounded(m_nImageShadowOffsetX) - margin,
                          m_rect.y + Bounded(m_nImageShadowOffsetY) - margin, m_rect.width + 2 * margin,
                          m_rect.height + 2 * margin);
            break;
        }
        const wxSize size = GetNewSize(m_nAngle, m_rect.width + 2L * margin, m_rect.height + 2L * margin);
        GetRectFromAngle(rect);
        wxPoint offset(Bounded(m_nImageShadowOffsetX), Bounded(m_nImageShadowOffsetY));
        Rotate(offset, wxPoint(0, 0), m_nAngle);
        const int dw = (size.x - rect.width) / 2;
        const int dh = (size.y - rect.height) / 2;
        rect.x += offset.x - dw;
        rect.width += 2 * dw;
        rect.y += offset.y - dh;
        rect.height += 2 * dh;
        if (rect.x < 0)
            rect.x = 0;
        break;
    }
    case 2:
        GetRectFromAngle(rect);
        if (m_bReflection && m_nReflection > 0)
        {
            rect.y += rect.height;
            rect.height /= 3;
        }
        break;
    default:
        break;
    }
    return rect.width >= 1 && rect.height > 0;
}

wxRect CWebImage::GetRealRect()
{
    wxRect real;
    GetItemRect(0, real);
    // Without a painted shadow or a reflection both parts are the picture's
    // own box, and their union is that box (most pictures of a page).
    const bool shadow = m_bShadow && (!m_bCSS3Shadow || m_nAngle != 0);
    const bool reflection = m_bReflection && m_nReflection > 0;
    if (!shadow && !reflection && GetClassInfo() == wxCLASSINFO(CWebImage))
        return real;
    wxRect part;
    if (GetItemRect(1, part))
        real.Union(part);
    if (GetItemRect(2, part))
        real.Union(part);
    return real;
}

wxRect CWebImage::GetPosition()
{
    if (m_bShadow && (!m_bCSS3Shadow || m_nAngle != 0))
        return GetRealRect();
    if (!m_bShadow && m_nAngle != 0)
    {
        wxRect rect(0, 0, 0, 0);
        GetBoundingRect(rect);
        return rect;
    }
    return m_rect;
}

int CWebImage::GetExtraSpace()
{
    return ShadowMargin(m_nImageShadowBlur);
}

bool CWebImage::DrawsAlikeScrolled()
{
    return GetClassInfo() == wxCLASSINFO(CWebImage) && !m_strFileName.empty() && m_Image.IsLoaded() &&
           m_nAngle == 0 && !m_bShadow && !(m_bReflection && m_nReflection > 0) &&
           CBriselObject::GetExtraSpace() == 0 && (m_nBorderWidth <= 0 || m_nBorderRadius == 0) &&
           m_strRenderTag.empty() && !m_bCropMode && m_strStyle.empty();
}

int CWebImage::GetPictureMargin()
{
    if (m_nAngle != 0)
        return CBriselObject::GetPictureMargin();
    // The drop shadow's room, either kind of it, and the box shadow's.
    const long long image = ShadowMargin(m_nImageShadowBlur) +
                            std::max(std::abs(Bounded(m_nImageShadowOffsetX)), std::abs(Bounded(m_nImageShadowOffsetY)));
    const long long box = static_cast<long long>(Round(Bounded(m_nShadowBlur) * 1.5)) +
                          std::max(std::abs(Bounded(m_nShadowOffsetX)), std::abs(Bounded(m_nShadowOffsetY)));
    return static_cast<int>(std::min<long long>(CBriselObject::GetPictureMargin(), 3 + image + box));
}

wxImage CWebImage::ConvertToImage()
{
    // A folder of our own: a shared temporary folder with a guessable name
    // would let another user plant or redirect the file.
    wxString error;
    const wxString folder = CreatePrivateTempFolder("brisel-image-", &error);
    if (folder.empty())
        return wxImage();
    wxString destination = folder;
    wxString written;
    CopyObjectSpecificFilesInternal(destination, false, written, false);
    wxImage image;
    if (!written.empty() && wxFileExists(written))
    {
        wxLogNull quiet;
        if (!image.LoadFile(written, wxBITMAP_TYPE_ANY))
            image = wxImage();
    }
    RecursiveEmptyDirectory(folder);
    return image;
}
