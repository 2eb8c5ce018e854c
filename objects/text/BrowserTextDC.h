// A device context that measures and draws text the way a browser lays out
// the published page: at the pixel size the page gets for the font's point
// size (PointToPixel), with the glyphs' unrounded advances (no hinted
// metrics, no rounding of glyph positions to whole pixels), and with a blank
// at the end of a line hanging past the line's edge instead of pushing the
// word before it onto the next line. The text object lays its text out and
// draws it through one, so that the canvas breaks lines where the browser
// does (given the width it lays the text out in). Everything but text goes to
// the context it draws on unchanged.
#pragma once

#include <wx/dc.h>

class wxRichTextParagraphLayoutBox;

class CBrowserTextDC : public wxDC
{
public:
    // Measures only: for laying out without a window (publishing, loading).
    CBrowserTextDC();
    // Draws onto target, in target's coordinates, with its transformation
    // and clipping. IsOk() is false when target has no graphics context
    // (then draw on target itself).
    explicit CBrowserTextDC(wxDC& target);
    ~CBrowserTextDC() override;

    // The width the text is laid out in, in pixels: where its lines end in
    // the browser. 0 (the default) for measuring without lines.
    void SetWrapWidth(int width);

    // The room each paragraph of box has for its lines at the wrap width:
    // the width less where its lines start (its indents, and after a bullet
    // or number its place, as box's last layout placed them) and its right
    // indent, as the browser gives an item of a list or an indented
    // paragraph. The lines of a paragraph's text are then ended where the
    // browser ends them in that room. Returns whether the rooms differ from
    // those given before: then a layout made with those is laid out again.
    bool SetParagraphRooms(wxRichTextParagraphLayoutBox& box);

    // Whether the text engine this context measures with is at hand; when it
    // is not, the context measures and draws as the toolkit does.
    static bool Available();

    // How the browser sets text on a line in font, in fractional pixels:
    // how far it advances, and where its glyphs' ink starts (from where the
    // text starts) and how wide it is. False, and nothing measured, without
    // the text engine.
    struct SExactExtent
    {
        double advance = 0;
        double inkLeft = 0;
        double inkWidth = 0;
    };
    static bool MeasureExactly(const wxFont& font, const wxString& text, SExactExtent& extent);

    // How many of the text engine's contexts to measure with exist: one for
    // each thread that measured a text, from its first text until the
    // context is finalised (which the thread's end does).
    static int MeasuringContextsAlive();

private:
    wxDECLARE_NO_COPY_CLASS(CBrowserTextDC);
};
