// Drawing the logo, on the canvas and into its published picture, in five
// layers: the background, the border, the drop shadow, the text and the
// reflection. The shadow and the reflection are rendered once into pictures
// with transparency and kept until a setting or the text changes.
#include "objects/drawing/WebLogo.h"

#include "app/ScreenScale.h"
#include "core/DrawingHelpers.h"
#include "core/GeometryHelpers.h"
#include "objects/FillPainter.h"
#include "objects/shape/WebShape.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/filefn.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// The largest picture the logo makes: its published picture and each of
// its effect pictures.
const long long kMaxPixels = 64LL * 1024 * 1024;
const int kMaxSide = 32767;
// Numbers of a damaged record are brought into these ranges where they are used.
const int kMaxOffset = 100000;

bool SizeAllowed(long long width, long long height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

int Clamp(int value, int low, int high)
{
    return std::clamp(value, low, high);
}

// An alignment outside 0 to 2 counts as left or top.
int Alignment(int value)
{
    return value >= 0 && value <= 2 ? value : 0;
}

// Draws the bitmap through its graphics bitmap, made at its first drawing
// and kept while the bitmap is (all contexts share one renderer).
void DrawImage(wxGraphicsContext* gc, const wxBitmap& bitmap, wxGraphicsBitmap& kept, double x, double y)
{
    if (!bitmap.IsOk() || bitmap.GetWidth() <= 0 || bitmap.GetHeight() <= 0)
        return;
    if (kept.IsNull() || kept.GetRenderer() != gc->GetRenderer())
        kept = gc->CreateBitmap(bitmap);
    gc->DrawBitmap(kept, x, y, bitmap.GetWidth(), bitmap.GetHeight());
}

// The picture as a bitmap that keeps its transparency; none for no picture.
wxBitmap ToBitmap(const wxImage& image)
{
    if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return wxBitmap();
    return wxBitmap(image, 32);
}

// Where an effect image goes in its target rectangle (left and top edges,
// or the right and bottom edges for right and bottom alignment).
wxPoint PlaceImage(int hAlign, int vAlign, const wxRect& out, int width, int height)
{
    return wxPoint(hAlign == 2 ? out.x + out.width - width : out.x, vAlign == 2 ? out.y + out.height - height : out.y);
}
} // namespace

// ---- Fonts and text pictures -----------------------------------------------------------------

wxFont CWebLogo::GetLogoFont() const
{
    // A damaged record's size is brought to what a font can have.
    const int points = std::max(1, ScaleFont(Clamp(m_nFontSize, 1, 1000)));
    wxFontInfo info(points);
    info.Family(wxFONTFAMILY_DEFAULT).Italic(m_bItalic).Bold(m_bBold).Underlined(m_bUnderline);
    if (!m_strFontFamily.empty())
        info.FaceName(m_strFontFamily);
    return wxFont(info);
}

wxSize CWebLogo::MeasureText(const wxString& text) const
{
    if (text.empty())
        return wxSize(0, 0);
    wxImage scratch(1, 1);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(scratch));
    if (!gc)
        return wxSize(0, 0);
    gc->SetFont(GetLogoFont(), *wxBLACK);
    double width = 0, height = 0;
    gc->GetTextExtent(text, &width, &height);
    return wxSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

void CWebLogo::DrawText(wxImage& image, const wxString& text, int pad)
{
    image = wxImage();
    const wxSize size = MeasureText(text);
    const long long width = static_cast<long long>(size.x) + 2LL * pad;
    const long long height = static_cast<long long>(size.y) + 2LL * pad;
    // An empty text gives no picture, nor does one too large to make.
    if (size.x <= 0 || size.y <= 0 || !SizeAllowed(width, height))
        return;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    // The glyphs' coverage, white on black.
    wxImage coverage(w, h, true);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(coverage));
        if (!gc)
            return;
        gc->SetFont(GetLogoFont(), *wxWHITE);
        gc->DrawText(text, pad, pad);
    }
    const wxColour colour = m_colLogoText.IsOk() ? m_colLogoText : wxColour(100, 100, 100);
    image.Create(w, h, false);
    image.SetRGB(wxRect(0, 0, w, h), colour.Red(), colour.Green(), colour.Blue());
    image.InitAlpha();
    unsigned char* alpha = image.GetAlpha();
    const unsigned char* rgb = coverage.GetData();
    for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i)
        alpha[i] = rgb[3 * i];
}

void CWebLogo::RenderShadow(const wxString& text)
{
    ++m_nEffectRenders;
    m_imgShadow = wxImage();
    m_bmpShadow = wxBitmap();
    m_gbShadow = wxGraphicsBitmap();
    const int blur = Clamp(m_nLogoShadowBlur, 0, 100);
    const int pad = static_cast<int>(std::lround(1.5 * blur));
    const wxSize size = MeasureText(text);
    const long long width = static_cast<long long>(size.x) + 2LL * pad;
    const long long height = static_cast<long long>(size.y) + 2LL * pad;
    if (!SizeAllowed(width, height))
        return;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    wxImage coverage(w, h, true);
    if (!text.empty())
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(coverage));
        if (gc)
        {
            gc->SetFont(GetLogoFont(), *wxWHITE);
            gc->DrawText(text, pad, pad);
        }
    }
    wxImage shadow(w, h, false);
    shadow.InitAlpha();
    unsigned char* alpha = shadow.GetAlpha();
    const unsigned char* rgb = coverage.GetData();
    for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i)
        alpha[i] = rgb[3 * i];
    // In the text form the page draws the shadow with CSS: the canvas shows
    // it at half strength as a preview.
    double strength = Clamp(m_nShadowOpacity, 0, 255) / 50.0;
    if (m_nOutputFormat == 1)
        strength /= 2;
    std::vector<unsigned long> values(static_cast<size_t>(w) * h);
    AlphaShr16Intensity(shadow, values.data(), strength);
    if (blur >= 2)
        BlurRecursive(values.data(), w, h, blur + 1);
    AlphaShl16Color(shadow, values.data(), m_colShadow.IsOk() ? m_colShadow : *wxBLACK);
    m_imgShadow = shadow;
    m_bmpShadow = ToBitmap(m_imgShadow);
}

void CWebLogo::RenderReflection(const wxString& text)
{
    ++m_nEffectRenders;
    wxImage image;
    DrawText(image, text, 0);
    m_imgReflection = wxImage();
    m_bmpReflection = wxBitmap();
    m_gbReflection = wxGraphicsBitmap();
    if (!image.IsOk())
        return;
    const int width = image.GetWidth(), height = image.GetHeight();
    const double amount = Clamp(m_nReflectionAmount, 0, 100);
    unsigned char* alpha = image.GetAlpha();
    for (int row = 0; row < height; ++row)
    {
        const double factor = amount / height * row / 255.0;
        for (int x = 0; x < width; ++x)
        {
            unsigned char& a = alpha[static_cast<size_t>(row) * width + x];
            a = static_cast<unsigned char>(std::clamp(std::lround(a * factor), 0L, 255L));
        }
    }
    // The strongest row next to the text, fading downwards.
    m_imgReflection = image.Mirror(false);
    m_bmpReflection = ToBitmap(m_imgReflection);
}

void CWebLogo::AlignRect(int hAlign, int vAlign, int width, int height, const wxRect& in, wxRect& out, int pad)
{
    out = in;
    if (hAlign == 2)
        out.width += pad;
    else if (hAlign == 1)
    {
        out.x += static_cast<int>(out.width * 0.5 - width * 0.5);
        out.width = width;
    }
    else if (hAlign == 0)
    {
        out.x -= pad;
        out.width = width - pad;
    }
    if (vAlign == 2)
        out.height += pad;
    else if (vAlign == 1)
    {
        out.y += static_cast<int>(out.height * 0.5 - height * 0.5);
        out.height = height;
    }
    else if (vAlign == 0)
    {
        out.height = height;
        out.y -= pad;
    }
}

// ---- Drawing ----------------------------------------------------------------------------------

void CWebLogo::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // The graphics context takes over the canvas's origin and zoom.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(*dc));
    if (!gc)
        return;
    // Lines lie where the logo puts them, whatever their width, as in the
    // published picture.
    gc->DisableOffset();
    wxRect area = m_rect;
    NormalizeRect(area);
    area.x += m_nMarginLeft;
    area.y += m_nMarginTop;
    area.width -= m_nMarginLeft + m_nMarginRight;
    area.height -= m_nMarginTop + m_nMarginBottom;
    Paint(gc.get(), area);
}

void CWebLogo::Paint(wxGraphicsContext* gc, const wxRect& area)
{
    if (!gc)
        return;
    if (m_strText != m_strRenderedText)
    {
        m_strRenderedText = m_strText;
        m_bRenderDirty = true;
    }
    if (area.width <= 0 || area.height <= 0)
    {
        // Margins that leave no room: nothing is drawn outside the rectangle.
        m_bRenderDirty = false;
        return;
    }
    gc->PushState();
    gc->Clip(area.x, area.y, area.width, area.height);
    PaintBackground(gc, area);
    PaintBorder(gc, area);
    gc->PopState();

    const int hAlign = Alignment(m_nTextAlignH), vAlign = Alignment(m_nTextAlignV);
    const int offsetH = Clamp(m_nTextOffsetH, -kMaxOffset, kMaxOffset);
    const int offsetV = Clamp(m_nTextOffsetV, -kMaxOffset, kMaxOffset);
    wxRect text = area;
    if (hAlign != 2)
        text.x += offsetH;
    text.width -= offsetH;
    if (vAlign != 2)
        text.y += offsetV;
    text.height -= offsetV;
    if (text.width > 0 && text.height > 0)
    {
        // The effects never reach outside the text's rectangle.
        gc->PushState();
        gc->Clip(text.x, text.y, text.width, text.height);
        if (m_bRenderDirty || !m_bTextMeasured)
        {
            m_sizeText = MeasureText(m_strText);
            m_bTextMeasured = true;
        }
        const wxSize size = m_sizeText;
        if (m_bShadowEnabled)
        {
            if (m_bRenderDirty)
                RenderShadow(m_strText);
            if (m_imgShadow.IsOk())
            {
                const int pad = static_cast<int>(std::lround(1.5 * Clamp(m_nLogoShadowBlur, 0, 100)));
                wxRect out;
                AlignRect(hAlign, vAlign, m_imgShadow.GetWidth(), m_imgShadow.GetHeight(), text, out, pad);
                const wxPoint at = PlaceImage(hAlign, vAlign, out, m_imgShadow.GetWidth(), m_imgShadow.GetHeight());
                DrawImage(gc, m_bmpShadow, m_gbShadow, at.x + Clamp(m_nLogoShadowOffsetX, -kMaxOffset, kMaxOffset),
                          at.y + Clamp(m_nLogoShadowOffsetY, -kMaxOffset, kMaxOffset));
            }
        }
        if (!m_strText.empty())
        {
            const int x = hAlign == 1   ? text.x + static_cast<int>(text.width * 0.5 - size.x * 0.5)
                          : hAlign == 2 ? text.x + text.width - size.x
                                        : text.x;
            const int y = vAlign == 1   ? text.y + static_cast<int>(text.height * 0.5 - size.y * 0.5)
                          : vAlign == 2 ? text.y + text.height - size.y
                                        : text.y;
            gc->SetFont(GetLogoFont(), m_colLogoText.IsOk() ? m_colLogoText : wxColour(100, 100, 100));
            gc->DrawText(m_strText, x, y);
        }
        if (m_bReflectionEnabled)
        {
            if (m_bRenderDirty)
                RenderReflection(m_strText);
            if (m_imgReflection.IsOk())
            {
                wxRect out;
                AlignRect(hAlign, vAlign, m_imgReflection.GetWidth(), m_imgReflection.GetHeight(), text, out, 0);
                const int x = PlaceImage(hAlign, vAlign, out, m_imgReflection.GetWidth(), 0).x;
                const int h = size.y;
                int y = vAlign == 0 ? text.y + h : vAlign == 1 ? text.y + text.height / 2 + h / 2
                                                               : text.y + text.height - 1;
                y += Clamp(m_nReflectionOffset, -kMaxOffset, kMaxOffset);
                DrawImage(gc, m_bmpReflection, m_gbReflection, x, y);
            }
        }
        gc->PopState();
    }
    m_bRenderDirty = false;
}

void CWebLogo::PaintBackground(wxGraphicsContext* gc, const wxRect& area)
{
    const wxColour fill = m_colFill.IsOk() ? m_colFill : wxColour(244, 244, 244);
    auto solid = [&]() {
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(fill));
        gc->DrawRectangle(area.x, area.y, area.width, area.height);
    };
    switch (m_nBackgroundMode)
    {
    case 1:
    case 3:
    case 4:
    case 5:
    {
        // Gradients and hatch patterns are the shape painter's.
        CWebShape shape;
        shape.m_pDoc = m_pDoc;
        shape.m_colFill = fill;
        shape.m_colFill2 = m_colFill2.IsOk() ? m_colFill2 : wxColour(192, 192, 192);
        shape.m_nBackgroundMode = m_nBackgroundMode;
        shape.m_nShapePatternStyle = Clamp(m_nLogoPatternStyle, 0, CWebShape::PatternCount - 1);
        shape.m_strGradientName = m_strGradientName;
        shape.m_nGradientStyle = Clamp(m_nGradientStyle, 0, CWebShape::GradientStyleCount - 1);
        shape.m_nShapeBorderWidth = 0;
        // One row taller than the area, whose clip cuts it.
        wxRect box(area.x, area.y, area.width, area.height + 1);
        shape.m_rect = box;
        shape.SetType(0);
        shape.DrawShape(gc, box);
        break;
    }
    case 2:
    {
        if (m_strLogoImage.empty())
        {
            solid();
            break;
        }
        solid();
        if (!m_imgBackground.IsOk() && wxFileExists(m_strLogoImage))
        {
            wxLogNull quiet; // a file that does not decode shows no picture
            wxImage picture;
            if (picture.LoadFile(m_strLogoImage) && picture.IsOk())
                m_imgBackground = picture;
        }
        if (!m_imgBackground.IsOk())
            break;
        if (m_nImageStyle != 0)
        {
            gc->DrawBitmap(gc->CreateBitmapFromImage(m_imgBackground), area.x, area.y, area.width, area.height);
            break;
        }
        // Tiled: sized, repeated and placed as the background's size,
        // repeat and position settings say, as the published page lays it.
        const int iw = m_imgBackground.GetWidth();
        const int ih = m_imgBackground.GetHeight();
        float sx = 1.0f, sy = 1.0f;
        GetBackgroundScale(m_strBackgroundSize, area, iw, ih, sx, sy);
        const bool scaled = sx != 1.0f || sy != 1.0f;
        const double tw = scaled ? std::trunc(static_cast<double>(sx) * iw) : iw;
        const double th = scaled ? std::trunc(static_cast<double>(sy) * ih) : ih;
        // A picture scaled to nothing, or beyond any screen, has nothing to lay.
        if (tw < 1 || th < 1 || tw * th > 64.0 * 1024 * 1024)
            break;
        SBackgroundGrid grid;
        if (!GetBackgroundGrid(area, static_cast<int>(tw), static_cast<int>(th), m_nImageRepeat,
                               m_nImageHorizontalPos, m_nImageVerticalPos, grid))
            break;
        const wxImage picture =
            scaled ? m_imgBackground.Scale(static_cast<int>(tw), static_cast<int>(th), wxIMAGE_QUALITY_HIGH)
                   : m_imgBackground;
        gc->PushState();
        if (m_nImageRepeat == 0)
        {
            // Repeated both ways: one patterned brush from the first tile.
            const wxBitmap tile(picture);
            if (tile.IsOk())
            {
                gc->Translate(grid.first.x, grid.first.y);
                gc->SetPen(*wxTRANSPARENT_PEN);
                gc->SetBrush(gc->CreateBrush(wxBrush(tile)));
                gc->DrawRectangle(area.x - grid.first.x, area.y - grid.first.y, area.width, area.height);
            }
        }
        else
        {
            const wxGraphicsBitmap tile = gc->CreateBitmapFromImage(picture);
            for (int row = 0; row < grid.rows; ++row)
                for (int column = 0; column < grid.columns; ++column)
                    gc->DrawBitmap(tile, grid.first.x + column * tw, grid.first.y + row * th, tw, th);
        }
        gc->PopState();
        break;
    }
    case 7:
        break;
    default:
        solid();
        break;
    }
}

void CWebLogo::PaintBorder(wxGraphicsContext* gc, const wxRect& area)
{
    if (m_nLogoBorderWidth <= 0)
        return;
    const int style = m_nLogoBorderStyle;
    if (style < 0 || style > 4)
        return;
    const long long d = std::min(m_nLogoBorderWidth, kMaxOffset);
    const long long o = Clamp(m_nBorderOffset, -kMaxOffset, kMaxOffset);
    const long long x0 = area.x + o, y0 = area.y + o;
    const long long width = area.width - 2 * o, height = area.height - 2 * o;
    if (width <= 0 || height <= 0)
        return;
    const long long right = x0 + width - 1, bottom = y0 + height - 1;
    const wxColour colour = m_colLogoBorder.IsOk() ? m_colLogoBorder : wxColour(192, 192, 192);
    wxGraphicsPath path = gc->CreatePath();
    if (style == 0)
    {
        // The whole width lies inside the border box, as the text form's
        // CSS border lies inside its box.
        gc->SetPen(wxPen(colour, static_cast<int>(d)));
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        const double inset = d / 2.0;
        path.AddRectangle(x0 + inset, y0 + inset, std::max(0.0, width - 2 * inset), std::max(0.0, height - 2 * inset));
        gc->StrokePath(path);
        return;
    }
    auto add = [&](long long x, long long y, long long w, long long h) {
        if (style == 1 || style == 2)
            path.AddEllipse(x, y, w, h);
        else
            path.AddRectangle(x, y, w, h);
    };
    if (style == 4)
    {
        for (long long x = x0; x < right && x + 3 * d <= right; x += 4 * d)
        {
            add(x, y0, 3 * d, d);
            add(x, bottom - d, 3 * d, d);
        }
        for (long long y = y0 + 2 * d; y < bottom - d && y + 3 * d <= bottom; y += 4 * d)
        {
            add(x0, y, d, 3 * d);
            add(right - d, y, d, 3 * d);
        }
    }
    else
    {
        for (long long x = x0; x < right && x + d <= right; x += 2 * d)
        {
            add(x, y0, d, d);
            add(x, bottom - d, d, d);
        }
        for (long long y = y0 + 2 * d; y < bottom - d; y += 2 * d)
        {
            add(x0, y, d, d);
            add(right - d, y, d, d);
        }
    }
    if (style == 1)
    {
        gc->SetPen(wxPen(colour, 1));
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        gc->StrokePath(path);
    }
    else
    {
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(colour));
        gc->FillPath(path);
    }
}

// ---- The published picture -----------------------------------------------------------------------

wxImage CWebLogo::Render()
{
    wxRect r = m_rect;
    NormalizeRect(r);
    const long long width = static_cast<long long>(r.width) - m_nMarginLeft - m_nMarginRight;
    const long long height = static_cast<long long>(r.height) - m_nMarginTop - m_nMarginBottom;
    if (!SizeAllowed(width, height))
        return wxImage();
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    wxImage image(w, h, false);
    image.SetRGB(wxRect(0, 0, w, h), 255, 255, 255);
    image.InitAlpha();
    std::fill(image.GetAlpha(), image.GetAlpha() + static_cast<size_t>(w) * h, 0);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (gc)
        {
            gc->DisableOffset();
            Paint(gc.get(), wxRect(0, 0, w, h));
        }
    }
    return image;
}

bool CWebLogo::Save(const wxString& path)
{
    wxImage image = Render();
    wxRect r = m_rect;
    NormalizeRect(r);
    if (!image.IsOk() && (static_cast<long long>(r.width) - m_nMarginLeft - m_nMarginRight <= 0 ||
                          static_cast<long long>(r.height) - m_nMarginTop - m_nMarginBottom <= 0))
    {
        // Margins that leave no room: the page shows one transparent pixel
        // rather than a broken picture.
        image.Create(1, 1, true);
        image.InitAlpha();
        image.SetAlpha(0, 0, 0);
    }
    if (!image.IsOk())
        return false;
    wxLogNull quiet; // the result tells the caller
    return image.SaveFile(path, wxBITMAP_TYPE_PNG);
}
