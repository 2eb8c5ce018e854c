// A named style of the site: text, background, border, spacing, shadow,
// animation and transition settings under a name. Page objects apply it by
// name; the page generator writes one CSS rule per style.
#pragma once

#include "core/OwningArray.h"
#include "core/StoredGeometry.h"

#include <wx/colour.h>
#include <wx/object.h>
#include <wx/string.h>

#include <cstddef>

class wxFont;
class wxSerialize;

class CStyle : public wxObject
{
public:
    // The fewest bytes one stored style can take: the layout read from the
    // oldest projects, 5 int, 19 string and 3 colour items.
    static const size_t MinStoredBytes = 5 * 3 + 19 * 5 + 3 * 8;

    CStyle();
    CStyle(const CStyle& other) = default;
    CStyle& operator=(const CStyle& other) = default;

    // Writes all 51 items of the newest layout, or reads those of the
    // project's file-format version: items 1 to 27 always, the border radius
    // and box shadow from version 120 on, the animation, transition, text
    // shadow, alignment and background size from 290 on. Fields not read
    // keep their values; the numbers are then brought into their ranges
    // (ClampStoredNumbers).
    virtual void Serialize(wxSerialize& ar);
    // Keeps every number of the style within the range of its row in the
    // style editor (model/StyleRanges.h), or for the numbers it has no row
    // for, within the codes the style sheet writes: a reading does this
    // once the record is read, so that a damaged file hands drawing and the
    // style sheet no number the editor would not store.
    void ClampStoredNumbers();
    // The length texts of the style's box (the border width, the sides of
    // the padding and of the margin) are read by these alone, for the
    // editor, the canvas and the style sheet, as a browser reads them: one
    // CSS number (a sign, digits with a fraction, an exponent) and a unit
    // after it, blanks around it. A bare number is pixels, as the style
    // sheet writes "px" after it; "px", "em", "rem" and "pt" are taken in
    // any letter case, and "%" for the paddings and the margins, which a
    // browser measures against a width (a border width it is not).
    enum class EBoxLength
    {
        BorderWidth,
        Padding,
        Margin,
    };
    struct SLength
    {
        bool valid = true;  // empty, or one length a browser takes here
        bool empty = true;  // empty or blank: none given, 0 pixels
        double number = 0;  // the number as a browser reads it
        wxString unit;      // "px" (also for a bare number), "em", "rem", "pt" or "%"
        bool bare = false;  // a number without a unit
    };
    static SLength ReadLength(const wxString& text, EBoxLength which);
    // The range of a length of the box in pixels (model/StyleRanges.h).
    static storedgeometry::SRowRange RangeOf(EBoxLength which);
    // What the units of a length are measured against where it is drawn:
    // the font size of the element in pixels for "em", and the width a
    // browser measures "%" against. "rem" is the root's 16 pixels, "pt" 96
    // pixels to 72 points.
    struct SLengthBasis
    {
        double fontPixels = 16;
        double percentOf = 0;
    };
    // The pixels a browser gives a length, unrounded; 0 for one that is
    // not a length here.
    static double ExactPixels(const SLength& length, const SLengthBasis& basis);
    // The whole pixels the canvas draws a length with, within its range: a
    // border width as the browsers draw it (less than a pixel is one, a
    // fraction above is dropped), a padding or margin rounded to the
    // nearest pixel; 0 for an empty text and one that is not a length.
    static int LengthPixels(const wxString& text, EBoxLength which, const SLengthBasis& basis);
    // Whether a text is empty or one length a browser takes here.
    static bool IsLength(const wxString& text, EBoxLength which);
    // Whether a length lies within its range, its pixels measured with the
    // style's font (fontPixels) and "%" against the widest page; true for
    // a text that is no length (nothing to bring into range).
    static bool LengthWithin(const wxString& text, EBoxLength which, double fontPixels);
    // The length text as a reading keeps it: as stored, unless its number
    // lies outside the range, which brings that number into it, whole, and
    // keeps the unit.
    static wxString LengthWithinRange(const wxString& text, EBoxLength which, double fontPixels);
    // The length as the style sheet writes it: a whole number of pixels
    // as "%dpx", any other length its number (written without the locale)
    // and its unit, within its range; "0px" for an empty text and one that
    // is not a length.
    static wxString LengthCss(const wxString& text, EBoxLength which, double fontPixels);
    // The pixels of the style's font size as the style sheet writes it
    // (PointToPixel), what "em" is measured against; 16, a browser's own
    // size and that of the style's default 12 points, when it has none.
    double GetFontPixels() const;

    // A new font of the style that the caller owns: the family (else
    // "Arial"), the leading integer of the size (else 12) scaled for the
    // screen, bold, italic and underlined as the flags say.
    wxFont* GetFont() const;

    // The text flags: only "true", in any letter case, counts as set.
    bool IsBold() const;
    bool IsItalic() const;
    bool IsStrikeOut() const;
    bool IsUnderline() const;
    // The pixels of the border width text (LengthPixels, "em" of the
    // style's font).
    int GetBorderWidth() const;
    // The border style as an index of the border styles (0 "none", 1
    // "dotted" ... 8 "outset"): the stored value minus 1, at least 0.
    int GetBorderStyleIndex() const;
    // The CSS keyword of that border style.
    wxString GetBorderStyleName() const;
    // How the style choice and the Style menu name the style: "Heading 1
    // <h1>" for a style with a selector, else the name alone.
    wxString GetLabel() const;

    wxString m_strName;        // the CSS class name unless a selector is given
    int m_nReserved = -1;      // kept in the file; nothing reads it
    wxString m_strSelector;    // when set, the rule's selector instead of "." + name
    wxColour m_clrText;        // unset: objects using the style draw black text
    wxColour m_clrBackground;  // unset: the background is left to the object
    wxColour m_clrBorder;      // unset: no border is written
    wxString m_strBorderWidth; // a CSS length (ReadLength); empty: no border
    int m_nBorderStyle = 0;    // 0 not set, else the border style index plus 1
    wxString m_strBackgroundImage;
    int m_nBackgroundRepeat = 0; // 0 not set, 1 no-repeat, 2 repeat, 3 repeat-x, 4 repeat-y
    int m_nBackgroundHAlign = 0; // 0 not set, 1 left, 2 center, 3 right
    int m_nBackgroundVAlign = 0; // 0 not set, 1 top, 2 middle, 3 bottom
    wxString m_strBold;          // text flags: "true", "false" or empty
    wxString m_strItalic;
    wxString m_strStrikeOut;
    wxString m_strUnderline;
    wxString m_strFontFamily; // empty leaves the family unset
    wxString m_strFontSize;   // points as decimal text; empty leaves it unset
    wxString m_strMarginLeft; // spacing texts: CSS lengths, bare numbers pixels (ReadLength)
    wxString m_strMarginTop;
    wxString m_strMarginRight;
    wxString m_strMarginBottom;
    wxString m_strPaddingLeft;
    wxString m_strPaddingTop;
    wxString m_strPaddingRight;
    wxString m_strPaddingBottom;
    wxString m_strCustomStyles; // further declarations typed by the user
    int m_nBorderRadius = 0;    // pixels; 0 none
    int m_nShadowBlur = 0;      // box shadow, present when blur, x or y is not 0
    int m_nShadowX = 0;
    int m_nShadowY = 0;
    wxColour m_clrShadow = *wxBLACK;
    wxString m_strAnimationName;       // empty: no animation
    int m_nAnimationDirection = 0;     // 0 normal, 1 alternate, 2 reverse, 3 alternate-reverse
    int m_nAnimationDuration = 500;    // milliseconds
    int m_nAnimationDelay = 0;         // milliseconds
    int m_nAnimationTiming = 0;        // 0 linear, 1 ease, 2 ease-in, 3 ease-out, 4 ease-in-out
    int m_nAnimationIterationCount = -1; // -1 infinite
    int m_nTransitionDelay = 0;        // milliseconds
    int m_nTransitionDuration = 500;   // milliseconds
    int m_nTransitionTiming = 0;       // as the animation timing
    wxString m_strTransitionProperty;  // empty: no transition
    int m_nTextShadowBlur = 0;         // text shadow, present when blur, x or y is not 0
    int m_nTextShadowX = 0;
    int m_nTextShadowY = 0;
    wxColour m_clrTextShadow = *wxBLACK;
    int m_nTextShadowOpacity = 255;    // alpha of the text shadow colour
    int m_nTextAlign = 0;              // 0 not set, 1 left, 2 center, 3 right, 4 justify
    wxString m_strBackgroundSize;      // CSS background size text; empty not set
    int m_nAnimationFillMode = 0;      // 0 none, 1 forwards, 2 backwards, 3 both
    int m_nAnimationPlayState = 0;     // 0 running, 1 paused

private:
    wxDECLARE_DYNAMIC_CLASS(CStyle);
};

WX_DECLARE_OBJARRAY(CStyle, CArrayStyleBase);

// The site's named styles, in order.
class CArrayStyle : public COwningArray<CArrayStyleBase>
{
};
