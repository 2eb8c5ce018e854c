/*
 * Draws pictures in code from a palette, a size and a variant number. The kinds share one path: a
 * ground of blended colour, shapes painted over it through a graphics context, then an effect of
 * the imaging class on the whole; the wood picture computes its ground pixel by pixel instead.
 * Shapes are placed mainly as fractions of the width and height, so a picture can be asked for at
 * different sizes. Nothing is kept from one picture to the next.
 */
#include "tools/SitePictures.h"

#include "imaging/ImageEx.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace librarymaker
{
namespace
{
// Goes from a to b as t goes from 0 to 1: 200 and 100 at 0.25 give 175. The clamp keeps the result
// between a and b, so the cast back to a byte cannot wrap.
unsigned char Mix(unsigned char a, unsigned char b, double t)
{
    return static_cast<unsigned char>(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)));
}

// Mixes the three channels one by one. The alpha of both colours is dropped and the result is
// opaque.
wxColour Mix(const wxColour& a, const wxColour& b, double t)
{
    return wxColour(Mix(a.Red(), b.Red(), t), Mix(a.Green(), b.Green(), t), Mix(a.Blue(), b.Blue(), t));
}

// Fills the image from top to bottom (or left to right) through the colours.
void Gradient(wxImage& image, const wxColour& from, const wxColour& to, bool vertical = true)
{
    const int w = image.GetWidth(), h = image.GetHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // Dividing by one less than the size makes the last row reach the end colour exactly:
            // five rows get 0, 0.25, 0.5, 0.75 and 1. The max keeps a picture one pixel high or
            // wide from dividing by zero.
            const double t = vertical ? double(y) / std::max(1, h - 1) : double(x) / std::max(1, w - 1);
            const wxColour c = Mix(from, to, t);
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
        }
}

// Draws on the picture through a graphics context with anti-aliasing.
template <class F>
void Paint(wxImage& image, F draw)
{
    // The image goes through a bitmap because a device context cannot draw on a wxImage. If no
    // graphics context can be made, the picture comes back with its ground alone.
    wxBitmap bitmap(image);
    {
        wxMemoryDC dc(bitmap);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        if (gc)
        {
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            draw(*gc);
        }
        // The bitmap is released from the device context before it is read back as an image.
        dc.SelectObject(wxNullBitmap);
    }
    image = bitmap.ConvertToImage();
}

// Alpha runs from 0 to 255, so the 40 used for the banner covers about 16 percent. Values outside
// that range would wrap in the cast.
wxColour WithAlpha(const wxColour& c, int alpha)
{
    return wxColour(c.Red(), c.Green(), c.Blue(), static_cast<unsigned char>(alpha));
}

// Leaves the transparent pen and its own brush set in the context; the portrait relies on that pen
// for the shape it draws next.
void Disc(wxGraphicsContext& gc, double cx, double cy, double r, const wxColour& colour)
{
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(colour));
    gc.DrawEllipse(cx - r, cy - r, 2 * r, 2 * r);
}

// A band of hills: a wave along the width at height base.
void Hills(wxGraphicsContext& gc, int w, int h, double base, double amplitude, double phase, const wxColour& c)
{
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(0, h);
    // Two sine waves of different length are added so the ridge does not look regular. Together
    // they stay within 1.4 times the amplitude of the base line. The path starts and ends on the
    // bottom edge, which closes the band.
    for (int x = 0; x <= w; x += 8)
        path.AddLineToPoint(x, base + amplitude * std::sin(x / double(w) * 6.2832 * 1.3 + phase) +
                                   amplitude * 0.4 * std::sin(x / double(w) * 6.2832 * 3.1 + 2 * phase));
    path.AddLineToPoint(w, h);
    path.CloseSubpath();
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(c));
    gc.FillPath(path);
}

wxImage Banner(const SPalette& p, int w, int h, int variant)
{
    wxImage image(w, h);
    Gradient(image, p.dark, Mix(p.dark, p.main, 0.7), false);
    Paint(image, [&](wxGraphicsContext& gc) {
        for (int i = 0; i < 7; ++i)
        {
            // The seven centres run from 0.15 to 0.93 of the width, at 960 pixels and variant 0
            // from 144 to about 893. Odd discs hang near the top edge, even ones sit near the
            // bottom.
            const double cx = w * (0.15 + 0.13 * i) + 20 * variant;
            const double cy = h * (i % 2 ? 0.2 : 0.9);
            Disc(gc, cx, cy, h * (0.35 + 0.1 * (i % 3)), WithAlpha(i % 2 ? p.accent : p.light, 40));
        }
    });
    // The effects work on the image held inside the object, so the picture is put in first and
    // taken out afterwards.
    CImageEx ex;
    ex.m_Image = image;
    ex.GaussianBlur(6);
    return ex.m_Image;
}

wxImage Landscape(const SPalette& p, int w, int h, int variant)
{
    wxImage image(w, h);
    Gradient(image, Mix(p.light, wxColour(120, 180, 235), 0.6), Mix(p.paper, wxColour(255, 220, 180), 0.5));
    Paint(image, [&](wxGraphicsContext& gc) {
        // Painted from far to near, each ridge lower than the one before and covering its foot.
        // The sun ends at 0.42 of the height and the far ridge stays below 0.53, so they do not
        // touch.
        Disc(gc, w * (0.7 - 0.1 * variant), h * 0.3, h * 0.12, wxColour(255, 236, 170));
        Hills(gc, w, h, h * 0.62, h * 0.06, 0.5 + variant, Mix(p.main, wxColour(255, 255, 255), 0.45));
        Hills(gc, w, h, h * 0.74, h * 0.07, 2.0 + variant, Mix(p.main, p.dark, 0.2));
        Hills(gc, w, h, h * 0.86, h * 0.05, 4.0 + variant, p.dark);
    });
    CImageEx ex;
    ex.m_Image = image;
    ex.Noise(6);
    return ex.m_Image;
}

wxImage Abstract(const SPalette& p, int w, int h, int variant)
{
    wxImage image(w, h);
    Gradient(image, p.light, p.paper);
    Paint(image, [&](wxGraphicsContext& gc) {
        const wxColour colours[] = {p.main, p.accent, p.dark, p.light};
        for (int i = 0; i < 9; ++i)
        {
            // The remainder wraps a centre that leaves the picture back into it: for i 3 and
            // variant 0, 1.24 becomes 0.24. The variant must not be negative, as it also picks the
            // colour by index.
            const double cx = w * std::fmod(0.13 + 0.37 * (i + variant), 1.0);
            const double cy = h * std::fmod(0.21 + 0.29 * (i * 2 + variant), 1.0);
            Disc(gc, cx, cy, std::min(w, h) * (0.12 + 0.05 * (i % 4)), WithAlpha(colours[(i + variant) % 4], 150));
        }
    });
    CImageEx ex;
    ex.m_Image = image;
    ex.OilPainting(3, 40);
    return ex.m_Image;
}

wxImage Mosaic(const SPalette& p, int w, int h, int variant)
{
    wxImage image(w, h);
    Gradient(image, p.main, p.accent, variant % 2 == 0);
    Paint(image, [&](wxGraphicsContext& gc) {
        Disc(gc, w * 0.5, h * 0.5, std::min(w, h) * 0.3, WithAlpha(p.light, 200));
        Disc(gc, w * 0.5, h * 0.5, std::min(w, h) * 0.15, WithAlpha(p.dark, 200));
    });
    CImageEx ex;
    ex.m_Image = image;
    // A twelfth of the shorter side, but at least 8: a side of 300 gives 25.
    ex.MosaicTiles(std::max(8, std::min(w, h) / 12), 2, 2, p.paper);
    return ex.m_Image;
}

wxImage Portrait(const SPalette& p, int w, int h, int /*variant*/)
{
    wxImage image(w, h);
    Gradient(image, p.light, p.main);
    Paint(image, [&](wxGraphicsContext& gc) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(p.dark));
        // The shoulders reach down to 1.32 of the height, so the picture's lower edge cuts them
        // off. The head follows, then the hair, which has to come last to cover the top of the
        // head.
        gc.DrawEllipse(w * 0.18, h * 0.62, w * 0.64, h * 0.7);
        Disc(gc, w * 0.5, h * 0.42, std::min(w, h) * 0.2, wxColour(236, 200, 170));
        gc.SetBrush(wxBrush(Mix(p.dark, wxColour(60, 40, 30), 0.5)));
        gc.DrawEllipse(w * 0.5 - std::min(w, h) * 0.21, h * 0.42 - std::min(w, h) * 0.24, std::min(w, h) * 0.42,
                       std::min(w, h) * 0.2);
    });
    CImageEx ex;
    ex.m_Image = image;
    ex.SoftEdges(std::max(4, std::min(w, h) / 10));
    return ex.m_Image;
}

wxImage Product(const SPalette& p, int w, int h, int variant)
{
    wxImage image(w, h);
    Gradient(image, p.paper, p.light);
    Paint(image, [&](wxGraphicsContext& gc) {
        const double bw = w * 0.36, bh = h * 0.6;
        // Variant 1 stands in the middle; each step away from it moves the device by a twentieth
        // of the width.
        const double x = (w - bw) / 2 + (variant - 1) * w * 0.05, y = h * 0.12;
        wxGraphicsGradientStops stops(wxColour(245, 245, 245), wxColour(90, 90, 100));
        stops.Add(wxColour(190, 190, 200), 0.45);
        stops.Add(wxColour(120, 120, 130), 0.5);
        gc.SetBrush(gc.CreateLinearGradientBrush(x, y, x + bw, y, stops));
        gc.SetPen(wxPen(p.dark, 2));
        gc.DrawRoundedRectangle(x, y, bw, bh, bw * 0.12);
        gc.SetBrush(wxBrush(p.main));
        // The outline is meant for the body alone, so the pen is switched off before the screen is
        // drawn.
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.DrawRoundedRectangle(x + bw * 0.1, y + bh * 0.1, bw * 0.8, bh * 0.65, bw * 0.05);
        Disc(gc, x + bw / 2, y + bh * 0.87, bw * 0.06, p.accent);
    });
    CImageEx ex;
    ex.m_Image = image;
    ex.Glow(10, 25);
    return ex.m_Image;
}

wxImage Dish(const SPalette& p, int w, int h, int variant)
{
    wxImage image(w, h);
    Gradient(image, Mix(p.dark, p.main, 0.3), p.dark);
    Paint(image, [&](wxGraphicsContext& gc) {
        const double r = std::min(w, h) * 0.42;
        Disc(gc, w / 2.0, h / 2.0, r, wxColour(248, 246, 240));
        Disc(gc, w / 2.0, h / 2.0, r * 0.75, wxColour(236, 232, 222));
        const wxColour food[] = {p.accent, wxColour(120, 170, 60), wxColour(220, 120, 40), p.main};
        for (int i = 0; i < 6; ++i)
        {
            // 1.047 is about a third of pi, so six pieces close the ring, and the variant turns it
            // by one radian a step. The pieces reach 0.55 of the radius and stay on the inner
            // disc.
            const double a = i * 1.047 + variant;
            Disc(gc, w / 2.0 + std::cos(a) * r * 0.35, h / 2.0 + std::sin(a) * r * 0.35, r * 0.2,
                 food[(i + variant) % 4]);
        }
    });
    CImageEx ex;
    ex.m_Image = image;
    ex.Glow(8, 30);
    return ex.m_Image;
}

wxImage Stage(const SPalette& p, int w, int h, int variant)
{
    wxImage image(w, h);
    Gradient(image, wxColour(10, 10, 25), p.dark);
    Paint(image, [&](wxGraphicsContext& gc) {
        const wxColour lights[] = {p.accent, p.main, p.light};
        for (int i = 0; i < 3; ++i)
        {
            const double x = w * (0.25 + 0.25 * i);
            wxGraphicsPath beam = gc.CreatePath();
            // The feet of the beams stay put while the tops of the outer two spread with the
            // variant: at 960 pixels and variant 0 the left one starts at 144 and stands at 240.
            beam.MoveToPoint(x + (i - 1) * w * 0.1 * (variant + 1), 0);
            beam.AddLineToPoint(x - w * 0.12, h * 0.85);
            beam.AddLineToPoint(x + w * 0.12, h * 0.85);
            beam.CloseSubpath();
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.SetBrush(wxBrush(WithAlpha(lights[i], 90)));
            gc.FillPath(beam);
        }
        // Drawn after the beams to cover their feet, with the transparent pen still set from the
        // loop.
        gc.SetBrush(wxBrush(wxColour(30, 20, 20)));
        gc.DrawRectangle(0, h * 0.85, w, h * 0.15);
    });
    CImageEx ex;
    ex.m_Image = image;
    ex.GaussianBlur(8);
    return ex.m_Image;
}

wxImage Wood(const SPalette& p, int w, int h, int variant)
{
    wxImage image(w, h);
    const wxColour light = Mix(wxColour(205, 160, 110), p.light, 0.2);
    const wxColour dark = Mix(wxColour(130, 85, 50), p.dark, 0.2);
    const int plank = std::max(20, h / 5);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int row = y / plank;
            // The sine is brought from -1..1 to 0..1. The row number shifts the pattern, so the
            // grain breaks from plank to plank.
            const double grain = std::sin((x + row * 97 + variant * 31) * 0.02 +
                                          std::sin(y * 0.15 + row) * 2.0) * 0.5 + 0.5;
            wxColour c = Mix(light, dark, grain * 0.6);
            // Grain goes at most 60 percent towards the dark tone, which leaves the two full dark
            // rows at the top of each plank visible as a joint.
            if (y % plank < 2)
                c = dark;
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
        }
    CImageEx ex;
    ex.m_Image = image;
    ex.InnerBevelFrame(std::max(3, std::min(w, h) / 40), 2);
    return ex.m_Image;
}
} // namespace

// Each kind has its own case and there is no default, so a compiler that checks switches can point
// out a new kind without one. A value outside the list gets a blank picture of the size.
wxImage DrawPicture(EPicture kind, const SPalette& palette, int width, int height, int variant)
{
    switch (kind)
    {
    case EPicture::Banner:
        return Banner(palette, width, height, variant);
    case EPicture::Landscape:
        return Landscape(palette, width, height, variant);
    case EPicture::Abstract:
        return Abstract(palette, width, height, variant);
    case EPicture::Mosaic:
        return Mosaic(palette, width, height, variant);
    case EPicture::Portrait:
        return Portrait(palette, width, height, variant);
    case EPicture::Product:
        return Product(palette, width, height, variant);
    case EPicture::Dish:
        return Dish(palette, width, height, variant);
    case EPicture::Stage:
        return Stage(palette, width, height, variant);
    case EPicture::Wood:
        return Wood(palette, width, height, variant);
    }
    return wxImage(width, height);
}
} // namespace librarymaker
