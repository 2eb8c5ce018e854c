// CWebAudioVideo: the canvas picture. The built-in player shows a still
// picture of its skin, laid out from right to left as the published player
// lays it out; the other types a framed box with a neutral picture of the
// type; an HTML5 type with the lightbox its preview picture. The type
// pictures and the six control icons are drawn here, not taken from any
// player's maker.
#include "objects/media/WebAudioVideo.h"

#include "core/DrawingHelpers.h"
#include "core/GeometryHelpers.h"
#include "objects/media/MediaPictures.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <memory>

// The picture of a type: the default one (types 0, 3 and any other) 32
// pixels, the QuickTime and RealPlayer ones 48, the HTML5 ones 32.
wxBitmap MediaTypePicture(int type)
{
    // The size has to agree with what UpdateLogo stores in m_nLogoWidth and m_nLogoHeight: 48 for
    // QuickTime and RealPlayer, 32 for the rest.
    const int size = type == QuickTime || type == RealPlayer ? 48 : 32;
    wxImage image(size, size);
    // InitAlpha starts the image opaque, so the loop makes each pixel transparent; without it the
    // unpainted part would show as a black square on the box that Draw paints.
    image.InitAlpha();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.SetAlpha(x, y, 0);
    wxBitmap bitmap(image);
    {
        // The inner block matters: at its end the graphics context and then the memory DC are
        // destroyed, which finishes the drawing and releases the bitmap. If no context can be
        // made, the caller gets the transparent bitmap with nothing on it.
        wxMemoryDC dc(bitmap);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        if (!gc)
            return bitmap;
        const double s = size;
        // RealPlayer gets a light ink because Draw puts its picture on a black box; the others
        // stand on white.
        const wxColour ink = type == RealPlayer ? wxColour(230, 230, 230) : wxColour(90, 90, 90);
        gc->SetPen(wxPen(ink, 2));
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        switch (type)
        {
        case HTML5Audio:
        {
            // Two beamed notes.
            gc->SetBrush(wxBrush(ink));
            gc->DrawEllipse(s * 0.15, s * 0.65, s * 0.25, s * 0.2);
            gc->DrawEllipse(s * 0.6, s * 0.55, s * 0.25, s * 0.2);
            wxGraphicsPath path = gc->CreatePath();
            // One open path makes both stems and the beam. The stems start just inside the right
            // edges of the note heads: 0.38 against 0.15 + 0.25 = 0.40, and 0.83 against 0.85.
            path.MoveToPoint(s * 0.38, s * 0.75);
            path.AddLineToPoint(s * 0.38, s * 0.2);
            path.AddLineToPoint(s * 0.83, s * 0.1);
            path.AddLineToPoint(s * 0.83, s * 0.65);
            gc->StrokePath(path);
            break;
        }
        case HTML5Video:
        {
            // A film frame with its perforations.
            gc->DrawRectangle(s * 0.1, s * 0.2, s * 0.8, s * 0.6);
            // The brush is set only after the frame is drawn, so the frame stays hollow and the
            // perforations are filled. Their left edges are at 0.17, 0.35, 0.53 and 0.71 of the
            // size, and the last ends at 0.79, inside the frame's right edge at 0.9.
            gc->SetBrush(wxBrush(ink));
            for (int i = 0; i < 4; ++i)
            {
                gc->DrawRectangle(s * (0.17 + 0.18 * i), s * 0.25, s * 0.08, s * 0.08);
                gc->DrawRectangle(s * (0.17 + 0.18 * i), s * 0.67, s * 0.08, s * 0.08);
            }
            break;
        }
        default:
        {
            // A play triangle in a ring; the plug-in types in a square.
            if (type == QuickTime || type == RealPlayer)
                gc->DrawRoundedRectangle(s * 0.08, s * 0.08, s * 0.84, s * 0.84, s * 0.12);
            else
                gc->DrawEllipse(s * 0.08, s * 0.08, s * 0.84, s * 0.84);
            gc->SetBrush(wxBrush(ink));
            wxGraphicsPath path = gc->CreatePath();
            path.MoveToPoint(s * 0.4, s * 0.3);
            path.AddLineToPoint(s * 0.72, s * 0.5);
            path.AddLineToPoint(s * 0.4, s * 0.7);
            path.CloseSubpath();
            gc->FillPath(path);
            break;
        }
        }
    }
    return bitmap;
}

namespace
{
// The control icons, 16 x 16: 0 play, 1 loop, 2 speaker, 3 fullscreen,
// 4 scale, 5 info.
void DrawIcon(wxDC& dc, int index, int x, int y, const wxColour& ink)
{
    // The pen and brush set here stay on the DC after the call, so Draw sets its own again before
    // it paints bars or labels.
    dc.SetPen(wxPen(ink, 1));
    dc.SetBrush(wxBrush(ink));
    switch (index)
    {
    case 0:
    {
        const wxPoint points[] = {wxPoint(x + 4, y + 3), wxPoint(x + 12, y + 8), wxPoint(x + 4, y + 13)};
        dc.DrawPolygon(3, points);
        break;
    }
    case 1:
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRoundedRectangle(x + 2, y + 4, 12, 8, 3);
        // The loop itself is an outline; the brush is filled again for its arrow head.
        dc.SetBrush(wxBrush(ink));
        {
            const wxPoint arrow[] = {wxPoint(x + 9, y + 2), wxPoint(x + 12, y + 4), wxPoint(x + 9, y + 6)};
            dc.DrawPolygon(3, arrow);
        }
        break;
    case 2:
    {
        const wxPoint points[] = {wxPoint(x + 2, y + 6), wxPoint(x + 5, y + 6), wxPoint(x + 9, y + 2),
                                  wxPoint(x + 9, y + 14), wxPoint(x + 5, y + 10), wxPoint(x + 2, y + 10)};
        dc.DrawPolygon(6, points);
        dc.DrawLine(x + 11, y + 6, x + 11, y + 10);
        dc.DrawLine(x + 13, y + 4, x + 13, y + 12);
        break;
    }
    case 3:
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(x + 2, y + 3, 12, 10);
        dc.DrawRectangle(x + 5, y + 6, 6, 4);
        break;
    case 4:
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(x + 2, y + 2, 12, 12);
        dc.DrawLine(x + 4, y + 12, x + 12, y + 4);
        break;
    default:
        // A dot over a stem forms the letter i. An index outside 0 to 4 ends here too.
        dc.DrawRectangle(x + 7, y + 3, 2, 2);
        dc.DrawRectangle(x + 7, y + 6, 2, 7);
        break;
    }
}
} // namespace

void CWebAudioVideo::UpdateLogo()
{
    // The picture is drawn at the next paint: a project read without a
    // display (the fuzzers, a command-line publish) draws none.
    delete m_pLogoBitmap;
    // Draw builds the picture only when this pointer is null and does not compare types, so a
    // change of m_nType has to be followed by a call of this method.
    m_pLogoBitmap = nullptr;
    // Types without a picture of their own, 3 and unknown numbers, count as FlashPlayer here and
    // get 32 pixels, just as the default case of MediaTypePicture does.
    const int type = m_nType == QuickTime || m_nType == RealPlayer || m_nType == HTML5Audio || m_nType == HTML5Video
                         ? m_nType
                         : FlashPlayer;
    m_nLogoWidth = m_nLogoHeight = type == QuickTime || type == RealPlayer ? 48 : 32;
}

void CWebAudioVideo::FreeMemory()
{
    // The preview picture is read again when next drawn; the logo is made
    // again from the program's own pictures.
    m_bmpPreview = wxBitmap();
    CBriselObject::FreeMemory();
}

void CWebAudioVideo::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // Works on a copy, so painting leaves m_rect as it is. The rectangle is normalized first
    // because the margins are taken off a positive width and height.
    wxRect r = m_rect;
    NormalizeRect(r);
    r.x += GetMarginLeft();
    r.y += GetMarginTop();
    r.width -= GetMarginLeft() + GetMarginRight();
    r.height -= GetMarginTop() + GetMarginBottom();
    // Margins can use up the whole object. Leaving here also keeps a zero or negative size away
    // from the scaling of the preview picture below.
    if (r.width <= 0 || r.height <= 0)
        return;
    const int X = r.x;
    const int Y = r.y;
    const int W = r.width;
    const int Ht = r.height;
    const int H = m_nControlBarHeight;
    const int S = m_nControlSpacing;
    const int VL = m_nVolumeLength;
    const int SH = m_nSliderHeight;

    if (m_nType != FlashPlayer)
    {
        const bool black = m_nType == RealPlayer;
        dc->SetBrush(black ? *wxBLACK_BRUSH : *wxWHITE_BRUSH);
        dc->SetPen(wxPen(black ? *wxBLACK : wxColour(170, 170, 170), 1));
        dc->DrawRectangle(r);
        if (!m_pLogoBitmap)
            m_pLogoBitmap = new wxBitmap(MediaTypePicture(m_nType));
        DrawLogo(dc, false);
    }
    else
    {
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->SetBrush(wxBrush(m_colFill));
        dc->DrawRectangle(r);
        // The large play triangle sits in a square of 105 pixels, centred in the area above the
        // bar. With W 400, Ht 300 and H 25, dx is 147 and dy is 85. It is left out if the square
        // does not fit.
        if (W > 105 && Ht > H + 105 && m_bShowLargePlayButton)
        {
            const int dx = (W - 105) / 2;
            const int dy = (Ht - 105 - H) / 2;
            const wxPoint points[] = {wxPoint(X + dx + 36, Y + dy + 72), wxPoint(X + dx + 36, Y + dy + 32),
                                      wxPoint(X + dx + 72, Y + dy + 52)};
            dc->SetBrush(*wxWHITE_BRUSH);
            dc->DrawPolygon(3, points);
        }
        if (Ht > H)
        {
            // iconTop centres the 16 pixel icons in the bar: with H 25 they start 5 pixels below
            // barTop.
            const int barTop = Y + Ht - H - 1;
            const int iconTop = barTop + 1 + (H - 16) / 2;
            dc->SetPen(wxPen(m_clrGradient, 1));
            dc->SetBrush(*wxTRANSPARENT_BRUSH);
            dc->DrawRectangle(X, barTop, W, H);
            if (W > 2 && H > 2)
            {
                // The gradient needs a graphics context, which plain wxDC calls do not offer. If
                // none can be made, the bar keeps its outline without a fill. The context ends
                // with this block, before the icons are drawn over the bar through the DC.
                std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(*dc));
                if (gc)
                {
                    gc->SetPen(*wxTRANSPARENT_PEN);
                    gc->SetBrush(gc->CreateLinearGradientBrush(0, barTop + 1, 0, barTop + 1 + H, m_clrControlBar,
                                                               m_clrGradient));
                    gc->DrawRectangle(X + 1, barTop + 1, W - 2, H - 2);
                }
            }
            const wxColour ink = m_clrButton;
            if (W > S + 16)
                DrawIcon(*dc, 0, X + 1 + S, iconTop, ink);
            // From here on, rr is the right edge for the next control and a the width still free
            // beside the play icon. With X 0, W 400 and S 5 they start at 393 and 374; the info
            // button then leaves 372 and 353. A control that does not fit is skipped.
            int rr = X + W - 2 - S;
            int a = W - 2 * S - 16;
            int b = 0;
            if (m_bShowInfoButton && a > 16)
            {
                DrawIcon(*dc, 5, rr - 16, iconTop, ink);
                rr -= 16 + S;
                a -= 16 + S;
            }
            if (a > 16 && m_bShowScaleButton)
            {
                DrawIcon(*dc, 4, rr - 16, iconTop, ink);
                a -= 16 + S;
                rr -= 32;
            }
            if (a > 16 && m_bShowFullscreenButton)
            {
                DrawIcon(*dc, 3, rr - 16, iconTop, ink);
                rr -= 16 + S;
                a -= 16 + S;
            }
            // The slider needs more than its own length. When it is off or does not fit and a is
            // below VL, a becomes 0, which fails the later tests, so speaker, time, loop and
            // progress bar are left out as well.
            if (m_bShowVolumeControls && a > VL)
            {
                rr -= VL;
                const int vy = barTop + (H - SH) / 2;
                dc->SetPen(*wxTRANSPARENT_PEN);
                dc->SetBrush(wxBrush(m_clrSlider));
                dc->DrawRectangle(rr, vy, VL, SH);
                // The volume runs in tenths: 5 with a length of 50 fills 25 pixels.
                const int v = static_cast<int>(static_cast<float>(m_nVolume) * static_cast<float>(VL) / 10.0f);
                dc->SetBrush(wxBrush(m_clrSliderTracker));
                if (v > 0)
                    dc->DrawRectangle(rr, vy, v, SH);
                a -= VL + S;
                rr -= S;
            }
            else if (a < VL)
                a = 0;
            if (a > 16 && m_bShowVolumeControls)
            {
                DrawIcon(*dc, 2, rr - 16, iconTop, ink);
                rr -= 16 + S;
                a -= 16 + S;
            }
            if (a > 78 && m_bShowTime)
            {
                // The 78 pixels are two labels of 37 plus a margin of 2 at either side.
                rr -= 78;
                dc->SetPen(*wxTRANSPARENT_PEN);
                dc->SetBrush(wxBrush(m_clrGradient));
                dc->DrawRoundedRectangle(rr, iconTop - 1, 78, 16, 3);
                dc->SetFont(wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial"));
                dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
                dc->SetTextForeground(m_clrTime);
                dc->DrawLabel("00:00", wxRect(rr + 2, iconTop - 1, 37, 16), wxALIGN_CENTER);
                dc->SetTextForeground(m_clrTotalTime);
                dc->DrawLabel("00:00", wxRect(rr + 39, iconTop - 1, 37, 16), wxALIGN_CENTER);
                a -= 78 + S;
                if (a > 16)
                {
                    rr -= S;
                    DrawIcon(*dc, 1, rr - 16, iconTop, ink);
                    b = a - 16 - S;
                }
            }
            else if (a >= 78)
            {
                // Without the time display the loop icon still needs a free width of 78, and b
                // keeps what is left for the progress bar.
                DrawIcon(*dc, 1, rr - 16, iconTop, ink);
                b = a - 16 - S;
            }
            // The bar starts S after the play icon, which ends at X + S + 17. With W 400, S 5, VL
            // 50 and all controls but the scale button, b is 152: the bar runs from 27 to 174 and
            // the loop icon begins at 176.
            if (b - S > 0)
            {
                dc->SetPen(*wxTRANSPARENT_PEN);
                dc->SetBrush(wxBrush(m_clrSlider));
                dc->DrawRectangle(X + 2 * S + 17, barTop + (H - SH) / 2, b - S, SH);
            }
        }
    }

    if (m_bLightbox && (m_nType == HTML5Audio || m_nType == HTML5Video))
    {
        // A picture that could not be loaded is tried again at the next paint.
        if (!m_bmpPreview.IsOk() && !m_strPreviewImage.empty())
            LoadObjectImage(m_bmpPreview, m_strPreviewImage);
        if (m_bmpPreview.IsOk())
        {
            // Scaled afresh from the full picture at each paint, so repeated resizing costs no
            // quality. The proportions follow the object, not the picture.
            const wxImage scaled = m_bmpPreview.ConvertToImage().Scale(r.width, r.height, wxIMAGE_QUALITY_NORMAL);
            dc->DrawBitmap(wxBitmap(scaled), r.x, r.y, true);
        }
    }
}
