// The shape painter: places the outline on the drawing rectangle, turns it
// with the shape and paints the shadow, the fill (solid, gradient, picture
// or hatch), the border and the text.
#include "objects/shape/WebShape.h"

#include "app/BriselApp.h"
#include "core/DrawingHelpers.h"
#include "core/GeometryHelpers.h"
#include "model/GradientColor.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Pictures larger than this many pixels are not made: a damaged project may
// give a shape any size.
const long long kMaxWorkPixels = 64LL * 1024 * 1024;

// The sides are tested before the product, and long long keeps the product from overflowing. 8192
// x 8192 is exactly the limit and passes, 32767 x 2049 does not. Once this returns true, both
// sides can be cast to int.
bool WorkSizeAllowed(long long width, long long height)
{
    // Cairo makes no picture wider or higher than 32767 pixels.
    return width >= 1 && height >= 1 && width <= 32767 && height <= 32767 && width * height <= kMaxWorkPixels;
}

// Gives a fully transparent white image to paint on. The size is not tested here, so callers run
// it through WorkSizeAllowed first.
wxImage ClearImage(int width, int height)
{
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
    image.InitAlpha();
    // InitAlpha starts out opaque, so the alpha bytes have to be cleared by hand. The product is
    // taken as size_t because it can reach many millions.
    std::fill(image.GetAlpha(), image.GetAlpha() + static_cast<size_t>(width) * height, 0);
    return image;
}

// Replaces the alpha of the colour and does not scale it, so a colour that was already translucent
// loses its own value. The alpha must lie in 0 to 255, because the cast would wrap anything else.
wxColour WithAlpha(const wxColour& colour, int alpha)
{
    return wxColour(colour.Red(), colour.Green(), colour.Blue(), static_cast<unsigned char>(alpha));
}

// Style 5 is not a pen: DrawShape tests for it before it makes one. Numbers outside the list give
// a solid line.
wxPenStyle ShapePenStyle(int style)
{
    switch (style)
    {
    case 1: return wxPENSTYLE_SHORT_DASH;
    case 2: return wxPENSTYLE_DOT;
    case 3: return wxPENSTYLE_DOT_DASH;
    case 4: return wxPENSTYLE_LONG_DASH;
    default: return wxPENSTYLE_SOLID;
    }
}

// Adds a stop the toolkit accepts: positions outside 0 to 1 are dropped.
void AddStop(wxGraphicsGradientStops& stops, const wxColour& colour, double position)
{
    // The test is made on the float, which is the value handed to Add, so rounding in the
    // conversion cannot carry a tested position over the edge.
    const float at = static_cast<float>(position);
    if (at < 0.0f || at > 1.0f)
        return;
    stops.Add(colour, at);
}
} // namespace

void CWebShape::Draw(wxDC* dc)
{
    DrawShape(dc);
}

void CWebShape::MoveTo(const wxRect& rect, CBriselView* view)
{
    // Only a change of size matters here. The shadow bitmap is placed anew on every paint, so a
    // plain move can keep it and needs no new files. The comparison has to come before the base
    // class is given the new rectangle.
    if (rect.width != m_rect.width || rect.height != m_rect.height)
    {
        m_bRenderDirty = true;
        m_bAssetsModified = true;
    }
    CBriselObject::MoveTo(rect, view);
}

// True only for a plain, solid, upright shape without a shadow. The class is compared exactly, so
// a derived class that may paint something else does not pass.
bool CWebShape::DrawsAlikeAnywhere()
{
    return GetClassInfo() == wxCLASSINFO(CWebShape) && m_nBackgroundMode == 0 && !m_bShadow && m_nAngle == 0 &&
           m_nShapeBorderStyle != 5 && CBriselObject::GetExtraSpace() == 0;
}

// The narrower of the two tests. A width of 0 or less makes the border style irrelevant, because
// DrawShape then strokes nothing.
bool CWebShape::DrawsAlikeScrolled()
{
    // A rectangle with a solid border or none: dots and dashes have round
    // ends.
    return m_nShapeType == 0 && (m_nShapeBorderStyle == 0 || m_nShapeBorderWidth <= 0) && DrawsAlikeAnywhere();
}

void CWebShape::DrawShape(wxDC* dc)
{
    if (!dc)
        return;
    // Any kind of device context: the graphics context takes over its
    // origin and scale, so a zoomed canvas is not scaled a second time.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(*dc));
    if (!gc)
        return;
    if (m_bRenderDirty)
    {
        // DrawShadow compares this rectangle with the current size. Emptying it is what makes the
        // shadow be rendered again after a change of colour, blur or opacity, none of which
        // DrawShadow compares itself.
        m_rectShadow = wxRect(0, 0, 0, 0);
        m_bRenderDirty = false;
    }
    // Works on a copy, so m_rect keeps its margins. A turned shape fills its whole rectangle, and
    // the published HTML and CSS leave out the margins in the same case.
    wxRect rect = m_rect;
    if (m_nAngle == 0)
        DeflateRect(rect, GetMarginLeft(), GetMarginTop(), GetMarginRight(), GetMarginBottom());
    DrawShape(gc.get(), rect);
}

wxColour CWebShape::GetAlphaColour(const wxColour& colour)
{
    // At full opacity the colour goes through untouched, including any alpha of its own. Below
    // that the opacity replaces the alpha, so 50 gives 50 * 255 / 100 = 127, and a colour that is
    // not set counts as black.
    if (m_nShapeOpacity == 100)
        return colour;
    const wxColour base = colour.IsOk() ? colour : *wxBLACK;
    return WithAlpha(base, m_nShapeOpacity * 255 / 100);
}

// Paints in a fixed order, shadow, fill, border, text, each over the one before. The rotation
// stays on the context when the method returns, so a context should serve one call only, as with
// both callers here.
void CWebShape::DrawShape(wxGraphicsContext* gc, wxRect& rect)
{
    // Without an outline nothing at all is painted, not even the text.
    if (!gc || m_Outline.IsEmpty())
        return;
    wxRect outer = rect;
    // This style keeps a band of twice the border width free on each side: a width of 3 on a
    // rectangle 100 wide moves the left edge by 6 and leaves 88. The cap of 16 is written back to
    // the shape, so later readers of the width see it too.
    if (m_nShapeBorderStyle == 5 && m_nShapeBorderWidth > 0)
    {
        if (m_nShapeBorderWidth > 16)
            m_nShapeBorderWidth = 16;
        const int w = m_nShapeBorderWidth;
        outer.x += 2 * w;
        outer.y += 2 * w;
        outer.width -= 4 * w;
        outer.height -= 4 * w;
    }
    if (m_nAngle != 0)
    {
        // The two translations put the centre of the rectangle on the origin for the turn and back
        // again. Without them the shape would swing around the corner of the canvas. The halves
        // are whole numbers, so a width of 101 gives 50.
        const double cx = outer.x + outer.width / 2, cy = outer.y + outer.height / 2;
        gc->Translate(cx, cy);
        gc->Rotate(DegToRad(m_nAngle));
        gc->Translate(-cx, -cy);
    }
    wxRect inner = outer;
    // The pen runs along the middle of the path, so the path moves in by half the pen to keep the
    // border inside the rectangle. A width of 3 at x = 10 gives 11.5, cut to 11, and takes 3 off
    // the width. A one-pixel line only gives up the last column and row.
    const int bw = m_nShapeBorderWidth;
    if (bw == 1)
    {
        inner.width -= 1;
        inner.height -= 1;
    }
    else if (bw >= 2)
    {
        inner.x = static_cast<int>(inner.x + bw * 0.5);
        inner.y = static_cast<int>(inner.y + bw * 0.5);
        inner.width -= bw;
        inner.height -= bw;
    }

    // Outlines come in two kinds: those measured in pixels, which are rebuilt for each new size
    // and drawn at scale 1, and those in design units, which are stretched to the inner rectangle.
    double sx = 1, sy = 1;
    if (IsBuiltInPixels(m_nShapeType))
    {
        if (inner.width != m_rectOutline.width || inner.height != m_rectOutline.height)
        {
            // Remembering the rectangle lets the next paint at this size skip SetType. Only width
            // and height are compared, since the position is added when the path is made.
            m_rectOutline = inner;
            SetType(m_nShapeType);
        }
    }
    else
    {
        // A design size of 0 gives scale 0, which collapses the outline instead of dividing by
        // zero.
        sx = m_nDesignWidth != 0 ? static_cast<double>(inner.width) / m_nDesignWidth : 0;
        sy = m_nDesignHeight != 0 ? static_cast<double>(inner.height) / m_nDesignHeight : 0;
    }
    const wxGraphicsPath fill = m_Outline.CreatePath(gc, sx, sy, inner.x, inner.y);

    if (m_bShadow)
    {
        // The shadow gets a path of its own at 0, 0 because DrawShadow moves it in place. Handing
        // over the fill path would shift the fill and the border along with the shadow.
        wxGraphicsPath shadow = m_Outline.CreatePath(gc, sx, sy, 0, 0);
        DrawShadow(gc, outer, &shadow);
    }

    // Numbers without a case paint no fill, yet the border and the text still follow.
    switch (m_nBackgroundMode)
    {
    case 0:
        gc->SetBrush(gc->CreateBrush(wxBrush(GetAlphaColour(m_colFill))));
        // With the odd-even rule an inner contour cuts a hole into the outer one. Every fill and
        // stroke of the shape uses the same rule, so holes agree between them.
        gc->FillPath(fill, wxODDEVEN_RULE);
        break;
    case 1:
    case 4:
        PaintGradient(gc, inner, fill);
        break;
    case 2:
    {
        // The picture is loaded on the first paint that needs it and kept. If loading fails the
        // pointer stays null, so the next paint tries the file again.
        if (!m_pShapeBackground && !m_strShapeImage.empty() && wxFileName::FileExists(m_strShapeImage))
        {
            wxLogNull quiet; // a file that does not decode paints no fill
            wxImage image;
            if (image.LoadFile(m_strShapeImage) && image.IsOk())
            {
                // The opacity is worked into the kept bitmap: an alpha of 200 at opacity 50
                // becomes 100. A later change of opacity therefore shows only once
                // m_pShapeBackground has been dropped and the file is loaded again.
                if (m_nShapeOpacity != 100)
                {
                    if (!image.HasAlpha())
                        image.InitAlpha();
                    unsigned char* alpha = image.GetAlpha();
                    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
                    for (size_t i = 0; i < count; ++i)
                        alpha[i] = static_cast<unsigned char>(alpha[i] * m_nShapeOpacity / 100);
                }
                m_pShapeBackground = new wxBitmap(image);
            }
        }
        if (!m_pShapeBackground || !m_pShapeBackground->IsOk())
            break;
        // The picture is painted into an image the size of the outline's box and copied over from
        // there. The brush thus starts at the corner of the shape and moves with it, wherever it
        // stands on the canvas.
        const wxRect2DDouble box = fill.GetBox();
        const long long width = static_cast<long long>(box.m_width), height = static_cast<long long>(box.m_height);
        if (!WorkSizeAllowed(width, height))
            break;
        wxImage work = ClearImage(static_cast<int>(width), static_cast<int>(height));
        {
            // The block ends the life of the context before the image is read. A context made on a
            // wxImage writes its pixels back when it is destroyed, so without the block the copy
            // below could still be blank.
            std::unique_ptr<wxGraphicsContext> workGc(wxGraphicsContext::Create(work));
            if (workGc)
            {
                // The outline is built again for this context and shifted by the corner of the
                // box, so that it starts at 0, 0 of the work image.
                const wxGraphicsPath moved = m_Outline.CreatePath(workGc.get(), sx, sy, inner.x - box.m_x,
                                                                  inner.y - box.m_y);
                workGc->SetBrush(workGc->CreateBrush(wxBrush(*m_pShapeBackground)));
                workGc->FillPath(moved, wxODDEVEN_RULE);
            }
        }
        gc->DrawBitmap(gc->CreateBitmapFromImage(work), box.m_x, box.m_y, work.GetWidth(), work.GetHeight());
        break;
    }
    case 3:
    {
        wxBitmap pattern;
        LoadPattern(pattern, m_nShapePatternStyle);
        // A pattern that could not be loaded leaves the shape unfilled, and the border is still
        // drawn.
        if (pattern.IsOk())
        {
            gc->SetBrush(gc->CreateBrush(wxBrush(pattern)));
            gc->FillPath(fill, wxODDEVEN_RULE);
        }
        break;
    }
    default:
        break;
    }

    // Type 1 with a solid border shows no border while m_bPNG is off. The rectangle has already
    // been drawn in by the border width, so the fill keeps its size either way.
    const bool hiddenBorder = m_nShapeType == 1 && m_nShapeBorderStyle == 0 && !m_bPNG;
    if (bw > 0 && m_nShapeBorderStyle != 5 && !hiddenBorder)
    {
        wxPen pen(GetAlphaColour(m_colShapeBorder.IsOk() ? m_colShapeBorder : *wxBLACK), bw,
                  ShapePenStyle(m_nShapeBorderStyle));
        // Mitred joins keep the corners of type 0 square; a round join would take the points off
        // them.
        pen.SetJoin(m_nShapeType == 0 ? wxJOIN_MITER : wxJOIN_ROUND);
        // DrawPath fills as well as strokes. Without the empty brush it would paint the last fill
        // a second time, which shows as soon as the fill is translucent.
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        gc->SetPen(pen);
        gc->DrawPath(fill, wxODDEVEN_RULE);
        gc->SetPen(*wxTRANSPARENT_PEN);
    }

    if (!m_strText.empty())
        DrawShapeText(gc, inner);
}

// ---- Gradients ---------------------------------------------------------------------

void CWebShape::SetInterpolationColors(wxGraphicsGradientStops& stops, CGradientColor* gradient, bool reverse)
{
    // Leaves the stops as they came when there is no gradient to read. PaintGradient hands them in
    // transparent, so a gradient name that is not found paints nothing visible for the plain
    // linear styles.
    if (!gradient || m_nBackgroundMode != 4)
        return;
    const int n = gradient->GetCount();
    if (n <= 0)
        return;
    if (!reverse)
    {
        // The first and last colours are pinned to the two ends whatever their positions say; only
        // the colours between them use their positions.
        stops.SetStartColour(GetAlphaColour(gradient->GetColor(0)));
        stops.SetEndColour(GetAlphaColour(gradient->GetColor(n - 1)));
        for (int i = 1; i <= n - 2; ++i)
            AddStop(stops, GetAlphaColour(gradient->GetColor(i)), gradient->GetPosition(i));
    }
    else
    {
        // Mirrors the gradient and keeps the positions rising. Inner stops at 0.2 and 0.6 are
        // added as 0.4 and 0.8, the one from 0.6 first.
        stops.SetStartColour(GetAlphaColour(gradient->GetColor(n - 1)));
        stops.SetEndColour(GetAlphaColour(gradient->GetColor(0)));
        for (int i = 1; i <= n - 2; ++i)
            AddStop(stops, GetAlphaColour(gradient->GetColor(n - 1 - i)), 1.0 - gradient->GetPosition(n - 1 - i));
    }
}

// Styles 0 to 7 are straight runs, 8 to 11 run to the middle and back, 12 and 13 are radial, and
// 14 to 16 lay translucent colours over a solid fill. Other numbers paint nothing.
void CWebShape::PaintGradient(wxGraphicsContext* gc, const wxRect& inner, const wxGraphicsPath& outline)
{
    const int style = m_nGradientStyle;
    if (style < 0 || style > 16)
        return;
    const bool named = m_nBackgroundMode == 4;
    CGradientColor* gradient = named ? CBriselApp::GetGradientColor(m_strGradientName) : nullptr;
    wxColour a = GetAlphaColour(m_colFill), b = GetAlphaColour(m_colFill2);
    if (named)
    {
        if (gradient && gradient->GetCount() > 0)
        {
            a = GetAlphaColour(gradient->GetColor(0));
            b = GetAlphaColour(gradient->GetColor(gradient->GetCount() - 1));
        }
    }
    else if (style == 9 || style == 11 || style == 13)
    {
        // Styles 9, 11 and 13 are 8, 10 and 12 with the colours exchanged, so each pair can share
        // a case. A named gradient is not swapped here: its direction comes from the reverse
        // argument.
        std::swap(a, b);
    }
    const double x = inner.x, y = inner.y, w = inner.width, h = inner.height;

    // A linear brush from (x1, y1) to (x2, y2): mode 1 from its start colour
    // to its end colour, mode 4 the named gradient, reversed or not.
    auto linear = [&](double x1, double y1, double x2, double y2, const wxColour& start, const wxColour& end,
                      bool reverse) {
        // The callers state the direction twice, as start and end colour for mode 1 and as reverse
        // for mode 4. The two must agree: b to a goes with true, a to b with false.
        if (named)
        {
            wxGraphicsGradientStops stops(wxTransparentColour, wxTransparentColour);
            SetInterpolationColors(stops, gradient, reverse);
            return gc->CreateLinearGradientBrush(x1, y1, x2, y2, stops);
        }
        return gc->CreateLinearGradientBrush(x1, y1, x2, y2, start, end);
    };
    // Fills the whole outline each time. The styles that paint in halves limit it with a clip.
    auto fillWith = [&](const wxGraphicsBrush& brush) {
        gc->SetBrush(brush);
        gc->FillPath(outline, wxODDEVEN_RULE);
    };

    switch (style)
    {
    case 0: fillWith(linear(x, y, x, y + h, b, a, true)); break;
    case 1: fillWith(linear(x, y, x + w - 1, y + h, a, b, false)); break;
    case 2: fillWith(linear(x, y, x + w, y, b, a, true)); break;
    case 3: fillWith(linear(x, y + h, x + w, y, b, a, true)); break;
    case 4: fillWith(linear(x, y, x, y + h, a, b, false)); break;
    case 5: fillWith(linear(x, y, x + w - 1, y + h, b, a, true)); break;
    case 6: fillWith(linear(x, y, x + w, y, a, b, false)); break;
    case 7: fillWith(linear(x, y + h, x + w, y, a, b, false)); break;
    case 8:
    case 9:
    {
        // For a height of 100 the first half is clipped to rows 0 to 49, and the second starts at
        // row 49, one row earlier than its half. The overlap hides a seam in the middle, and the
        // extra 2 in the clip height takes in the last row of an odd height.
        const int h2 = inner.height / 2;
        gc->PushState();
        gc->Clip(x, y, w, h2);
        fillWith(linear(x, y, x, y + h - 1 - h2, b, a, style == 8));
        // Clips only ever narrow each other, so the first one has to be popped before the second
        // half is clipped, or nearly nothing would be left of it.
        gc->PopState();
        gc->PushState();
        gc->Clip(x, y + h2 - 1, w, h2 + 2);
        fillWith(linear(x, y + h2 - 1, x, y + h, a, b, style == 9));
        gc->PopState();
        break;
    }
    case 10:
    case 11:
    {
        // The same scheme sideways, with a left and a right half that share a column.
        const int w2 = inner.width / 2;
        gc->PushState();
        gc->Clip(x, y, w2, h);
        fillWith(linear(x, y, x + w - 1 - w2, y, b, a, style == 10));
        gc->PopState();
        gc->PushState();
        gc->Clip(x + w2 - 1, y, w2 + 2, h);
        fillWith(linear(x + w2 - 1, y, x + w, y, a, b, style == 11));
        gc->PopState();
        break;
    }
    case 12:
    case 13:
    {
        const float hw = static_cast<float>(w * 0.5), hh = static_cast<float>(h * 0.5);
        const float cx = static_cast<float>(x) + hw, cy = static_cast<float>(y) + hh;
        // Half the diagonal, so the circle reaches the corners: 60 x 80 gives 50. The centre is
        // taken back from the whole-number corner of the circle and so lies on whole pixels.
        const int r = static_cast<int>(std::sqrt(static_cast<double>(hw * hw + hh * hh)));
        const int left = static_cast<int>(cx - r), top = static_cast<int>(cy - r);
        const double ox = left + r, oy = top + r;
        if (named)
        {
            wxGraphicsGradientStops stops(wxTransparentColour, wxTransparentColour);
            SetInterpolationColors(stops, gradient, style == 13);
            fillWith(gc->CreateRadialGradientBrush(ox, oy, ox, oy, r, stops));
        }
        else
        {
            fillWith(gc->CreateRadialGradientBrush(ox, oy, ox, oy, r, a, b));
        }
        break;
    }
    case 14:
    {
        // The solid fill comes first, then the second colour over the upper half, fading from
        // alpha 150 to 50.
        const int h2 = inner.height / 2;
        fillWith(gc->CreateBrush(wxBrush(GetAlphaColour(m_colFill))));
        const wxColour top = WithAlpha(m_colFill2, 150), bottom = WithAlpha(m_colFill2, 50);
        gc->PushState();
        gc->Clip(x, y, w, h2);
        fillWith(gc->CreateLinearGradientBrush(x, y, x, y + h - h2, top, bottom));
        gc->PopState();
        break;
    }
    case 15:
    {
        fillWith(gc->CreateBrush(wxBrush(GetAlphaColour(m_colFill))));
        // Two stops at 0.5 make a hard edge: the second colour runs to alpha 66 at the middle and
        // the first colour takes over there at once. The order of the two calls decides which side
        // each one lies on.
        wxGraphicsGradientStops stops(a, WithAlpha(b, 100));
        AddStop(stops, WithAlpha(b, 100), 0);
        AddStop(stops, WithAlpha(b, 66), 0.5);
        AddStop(stops, a, 0.5);
        AddStop(stops, WithAlpha(b, 50), 0.8);
        AddStop(stops, WithAlpha(b, 100), 1);
        fillWith(gc->CreateLinearGradientBrush(x, y, x, y + h, stops));
        break;
    }
    case 16:
    {
        fillWith(gc->CreateBrush(wxBrush(a)));
        // The second colour is strong at both ends and almost gone a quarter of the way down, with
        // the solid fill showing through.
        wxGraphicsGradientStops stops(a, wxColour(255, 255, 255, 100));
        AddStop(stops, WithAlpha(b, 180), 0);
        AddStop(stops, WithAlpha(b, 10), 0.25);
        AddStop(stops, WithAlpha(b, 180), 1);
        fillWith(gc->CreateLinearGradientBrush(x, y, x, y + h, stops));
        break;
    }
    default:
        break;
    }
}

// ---- Shadow ------------------------------------------------------------------------

void CWebShape::DrawShadow(wxGraphicsContext* gc, wxRect& rect, wxGraphicsPath* path)
{
    // Expects the path at 0, 0 and moves it in place, so it cannot be used again afterwards. The
    // offset is applied on the turned context, which makes the shadow turn with the shape.
    if (!gc || !path || !m_bShadow || m_nShapeShadowOpacity <= 0)
        return;
    const wxColour colour = m_colShapeShadow.IsOk() ? m_colShapeShadow : *wxBLACK;
    if (m_nShapeShadowBlur <= 0)
    {
        // Without blur there is nothing to render ahead: the path is filled directly, with no
        // bitmap kept. An opacity of 50 gives alpha 127.
        wxGraphicsMatrix move = gc->CreateMatrix();
        move.Translate(static_cast<float>(m_nShapeShadowOffsetX + rect.x),
                       static_cast<float>(m_nShapeShadowOffsetY + rect.y));
        path->Transform(move);
        const int alpha = std::min(255, static_cast<int>(m_nShapeShadowOpacity / 100.0 * 255));
        gc->SetBrush(gc->CreateBrush(wxBrush(WithAlpha(colour, alpha))));
        gc->FillPath(*path, wxODDEVEN_RULE);
        return;
    }
    const double d = m_nShapeShadowBlur * 1.5;
    // Only the size is compared, so dragging a shape reuses the bitmap. Any other change that
    // alters the shadow has to set m_bRenderDirty.
    if (rect.width != m_rectShadow.width || rect.height != m_rectShadow.height || !m_bmpShadow.IsOk())
    {
        // The blur spreads beyond the outline, so the bitmap has a margin of 1.5 times the blur on
        // each side: a width of 100 with blur 10 gives 130.
        const int W = Round(rect.width + 2 * d), H = Round(2 * d + rect.height);
        if (!WorkSizeAllowed(W, H))
            return;
        wxImage image = ClearImage(W, H);
        {
            std::unique_ptr<wxGraphicsContext> shadowGc(wxGraphicsContext::Create(image));
            if (!shadowGc)
                return;
            wxGraphicsMatrix move = shadowGc->CreateMatrix();
            move.Translate(d, d);
            path->Transform(move);
            shadowGc->SetBrush(shadowGc->CreateBrush(wxBrush(colour)));
            shadowGc->FillPath(*path, wxODDEVEN_RULE);
        }
        // The starting value rises in step with the opacity: 25 gives 32640 and 50 gives 65280.
        const unsigned long v = static_cast<unsigned long>(Round(m_nShapeShadowOpacity / 50.0 * 65280));
        std::vector<unsigned long> buffer(static_cast<size_t>(W) * H);
        const unsigned char* alpha = image.IsOk() ? image.GetAlpha() : nullptr;
        if (!alpha)
            return;
        // Any coverage counts in full, so antialiased edge pixels start as strong as the inside
        // and the blur alone makes the soft edge.
        for (size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = alpha[i] != 0 ? v : 0;
        BlurRecursive(buffer.data(), W, H, m_nShapeShadowBlur);
        wxImage shadow(W, H, false);
        shadow.InitAlpha();
        AlphaShl16Color(shadow, buffer.data(), colour);
        m_bmpShadow = wxBitmap(shadow, 32);
        // Set only after the bitmap exists. Each early return above leaves the old size in place,
        // so the next paint tries again.
        m_rectShadow = rect;
        ++m_nShadowRenders;
    }
    if (m_bmpShadow.IsOk())
        gc->DrawBitmap(m_bmpShadow, static_cast<int>(rect.x - d) + m_nShapeShadowOffsetX,
                       static_cast<int>(rect.y - d) + m_nShapeShadowOffsetY, m_bmpShadow.GetWidth(),
                       m_bmpShadow.GetHeight());
}

// ---- Text --------------------------------------------------------------------------

wxFont CWebShape::GetShapeFont()
{
    // A scaled size below 1 is raised to 1, since a font needs a positive size. GetCSS measures
    // with this same font, so the page and the canvas work from equal heights.
    wxFont font(wxFontInfo(std::max(1, CBriselApp::ScaleFont(m_nFontSize)))
                    .Family(wxFONTFAMILY_DEFAULT)
                    .Italic(m_bItalic)
                    .Bold(m_bBold)
                    .Underlined(m_bUnderline)
                    .FaceName(m_strFontFamily));
    return font;
}

void CWebShape::DrawShapeText(wxGraphicsContext* gc, const wxRect& inner)
{
    wxRect box = inner;
    wxRect area = GetRTFTextRect(box);
    gc->SetFont(GetShapeFont(), m_colText.IsOk() ? m_colText : *wxBLACK);
    gc->PushState();
    gc->Clip(area.x, area.y, area.width, area.height);
    // The first call, with height 0, only measures; the second draws, using that height for the
    // vertical alignment. A text that measures 0 is not drawn. The clip cuts off whatever is
    // longer than the area.
    int height = 0;
    DrawText(gc, m_strText, area, m_nHorizontalAlign, m_nVerticalAlign, height);
    if (height != 0)
        DrawText(gc, m_strText, area, m_nHorizontalAlign, m_nVerticalAlign, height);
    gc->PopState();
}

// The height is both input and output: 0 asks for measuring only, any other value is taken as the
// height of the whole block and turns drawing on. On return it holds the measured total. A null
// context leaves it unchanged.
void DrawText(wxGraphicsContext* gc, wxString& text, wxRect& rect, int horizontalAlign, int verticalAlign,
              int& height)
{
    if (!gc)
        return;
    const int h0 = height;
    const bool drawing = h0 != 0;
    const double x = rect.x, W = rect.width, Hr = rect.height;
    double v = 0;
    // A text taller than the area stays at the top, so its first lines are the ones that show. In
    // an area of 100, a text of 40 starts 30 down when centred and 59 down at the bottom.
    if (drawing && Hr > h0)
    {
        if (verticalAlign == 1)
            v = (Hr - h0) * 0.5;
        else if (verticalAlign == 2)
            v = Hr - h0 - 1;
    }
    double penY = rect.y;
    int total = 0;
    // Ends one line: places it by its own width, draws it in the drawing pass and moves the pen
    // on. Alignment values other than 1 and 2 are set flush left. The total loses its fraction at
    // each line while the pen keeps it.
    auto finish = [&](const wxString& line, double advance) {
        double lw = 0, lh = 0;
        gc->GetTextExtent(line, &lw, &lh);
        double left = 0;
        if (horizontalAlign == 1)
            left = (W - lw) * 0.5;
        else if (horizontalAlign == 2)
            left = W - lw;
        if (drawing && !line.empty())
            gc->DrawText(line, x + left, penY + v);
        total = static_cast<int>(total + advance);
        penY += advance;
    };
    wxStringTokenizer lines(text, "\n");
    while (lines.HasMoreTokens())
    {
        const wxString lineText = lines.GetNextToken();
        // Empty lines are passed over and take up no height.
        if (lineText.empty())
            continue;
        // The delimiter stays on each word, so spaces count in the widths and joining the words
        // gives the text back unchanged.
        wxStringTokenizer words(lineText, " ", wxTOKEN_RET_DELIMS);
        wxString line;
        int A = 0;
        double lastHeight = 0;
        while (words.HasMoreTokens())
        {
            wxString word = words.GetNextToken();
            double ww = 0, wh = 0;
            gc->GetTextExtent(word, &ww, &wh);
            lastHeight = wh;
            // The sum is cut to a whole number before the test, so a line of 100.9 still fits a
            // width of 100.
            if (static_cast<int>(A + ww) > W)
            {
                finish(line, wh);
                line.clear();
                A = static_cast<int>(ww);
            }
            else
            {
                A = static_cast<int>(A + ww);
            }
            // A word wider than the area is broken between characters. Full pieces are finished as
            // lines of their own, and the last piece goes on as the word, so that the words after
            // it can share its line.
            if (ww > W)
            {
                wxString piece;
                A = 0;
                for (wxUniChar c : word)
                {
                    double cw = 0, ch = 0;
                    gc->GetTextExtent(wxString(c), &cw, &ch);
                    lastHeight = ch;
                    if (static_cast<int>(A + cw) > W)
                    {
                        finish(piece, ch);
                        piece.clear();
                        A = static_cast<int>(cw);
                    }
                    else
                    {
                        A = static_cast<int>(A + cw);
                    }
                    piece += c;
                }
                word = piece;
            }
            line += word;
        }
        // The last line of each paragraph is still pending here and takes the height of the last
        // word or character measured.
        if (!line.empty())
            finish(line, lastHeight);
    }
    height = total;
}
