#include "model/Style.h"

#include "app/ScreenScale.h"
#include "core/ColorHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/StyleRanges.h"

#include <wx/arrimpl.cpp>
#include <wx/font.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwchar>
#include <limits>

wxIMPLEMENT_DYNAMIC_CLASS(CStyle, wxObject);
WX_DEFINE_OBJARRAY(CArrayStyleBase);

namespace
{
// File-format versions that added fields to the style.
const int kStyleVersionShadow = 120;
const int kStyleVersionAnimation = 290;

const int kStyleDefaultFontSize = 12;
// Larger sizes come only from damaged or hand-edited files.
const int kStyleLargestFontSize = 1000;

bool IsStyleFlagSet(const wxString& flag)
{
    // "true" in any case, compared where the characters lie: opening a
    // project asks each style four of these, and a comparison through the
    // toolkit would convert the literal every time. Only "T", "R", "U" and
    // "E" have these letters as their lower case.
    static const wchar_t kTrue[] = L"true";
    if (flag.length() != 4)
        return false;
    const wxStringCharType* chars = flag.wx_str();
    for (size_t i = 0; i < 4; ++i)
    {
        const wchar_t c = static_cast<wchar_t>(chars[i]);
        if ((c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c) != kTrue[i])
            return false;
    }
    return true;
}

// The leading decimal integer of text (0 without one), as the style's
// number texts are read.
int StyleNumber(const wxString& text)
{
    const long value = std::wcstol(text.wc_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}
} // namespace

CStyle::CStyle() = default;

void CStyle::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        ar << m_strName << m_nReserved << m_strSelector;
        SerializeColor(ar, m_clrText);
        SerializeColor(ar, m_clrBackground);
        SerializeColor(ar, m_clrBorder);
        ar << m_strBorderWidth << m_nBorderStyle << m_strBackgroundImage << m_nBackgroundRepeat << m_nBackgroundHAlign
           << m_nBackgroundVAlign;
        ar << m_strBold << m_strItalic << m_strStrikeOut << m_strUnderline << m_strFontFamily << m_strFontSize;
        ar << m_strMarginLeft << m_strMarginTop << m_strMarginRight << m_strMarginBottom;
        ar << m_strPaddingLeft << m_strPaddingTop << m_strPaddingRight << m_strPaddingBottom;
        ar << m_strCustomStyles;
        ar << m_nBorderRadius << m_nShadowBlur << m_nShadowX << m_nShadowY;
        SerializeColor(ar, m_clrShadow);
        ar << m_strAnimationName << m_nAnimationDirection << m_nAnimationDuration << m_nAnimationDelay
           << m_nAnimationTiming << m_nAnimationIterationCount;
        ar << m_nTransitionDelay << m_nTransitionDuration << m_nTransitionTiming << m_strTransitionProperty;
        ar << m_nTextShadowBlur << m_nTextShadowX << m_nTextShadowY;
        SerializeColor(ar, m_clrTextShadow);
        ar << m_nTextShadowOpacity << m_nTextAlign << m_strBackgroundSize << m_nAnimationFillMode
           << m_nAnimationPlayState;
        return;
    }

    ar >> m_strName >> m_nReserved >> m_strSelector;
    SerializeColor(ar, m_clrText);
    SerializeColor(ar, m_clrBackground);
    SerializeColor(ar, m_clrBorder);
    ar >> m_strBorderWidth >> m_nBorderStyle >> m_strBackgroundImage >> m_nBackgroundRepeat >> m_nBackgroundHAlign >>
        m_nBackgroundVAlign;
    ar >> m_strBold >> m_strItalic >> m_strStrikeOut >> m_strUnderline >> m_strFontFamily >> m_strFontSize;
    ar >> m_strMarginLeft >> m_strMarginTop >> m_strMarginRight >> m_strMarginBottom;
    ar >> m_strPaddingLeft >> m_strPaddingTop >> m_strPaddingRight >> m_strPaddingBottom;
    ar >> m_strCustomStyles;

    const int version = CBriselDoc::GetFileVersion(ar);
    if (version >= kStyleVersionShadow)
    {
        ar >> m_nBorderRadius >> m_nShadowBlur >> m_nShadowX >> m_nShadowY;
        SerializeColor(ar, m_clrShadow);
    }
    if (version >= kStyleVersionAnimation)
    {
        ar >> m_strAnimationName >> m_nAnimationDirection >> m_nAnimationDuration >> m_nAnimationDelay >>
            m_nAnimationTiming >> m_nAnimationIterationCount;
        ar >> m_nTransitionDelay >> m_nTransitionDuration >> m_nTransitionTiming >> m_strTransitionProperty;
        ar >> m_nTextShadowBlur >> m_nTextShadowX >> m_nTextShadowY;
        SerializeColor(ar, m_clrTextShadow);
        ar >> m_nTextShadowOpacity >> m_nTextAlign >> m_strBackgroundSize >> m_nAnimationFillMode >>
            m_nAnimationPlayState;
    }
    ClampStoredNumbers();
}

void CStyle::ClampStoredNumbers()
{
    using namespace StyleRanges;
    using storedgeometry::ChoiceRange;
    // The reserved number is kept as it was read: nothing reads it.
    storedgeometry::ClampEach({{m_nBorderStyle, ChoiceRange(BorderStyles)},
                               {m_nBackgroundRepeat, ChoiceRange(Repeats)},
                               {m_nBackgroundHAlign, ChoiceRange(HorizontalPositions)},
                               {m_nBackgroundVAlign, ChoiceRange(VerticalPositions)},
                               {m_nBorderRadius, BorderRadius},
                               {m_nShadowBlur, ShadowBlur},
                               {m_nShadowX, ShadowOffset},
                               {m_nShadowY, ShadowOffset},
                               {m_nAnimationDirection, AnimationDirection},
                               {m_nAnimationDuration, Milliseconds},
                               {m_nAnimationDelay, Milliseconds},
                               {m_nAnimationTiming, ChoiceRange(Timings)},
                               {m_nAnimationIterationCount, IterationCount},
                               {m_nTransitionDelay, Milliseconds},
                               {m_nTransitionDuration, Milliseconds},
                               {m_nTransitionTiming, ChoiceRange(Timings)},
                               {m_nTextShadowBlur, ShadowBlur},
                               {m_nTextShadowX, ShadowOffset},
                               {m_nTextShadowY, ShadowOffset},
                               {m_nTextShadowOpacity, TextShadowOpacity},
                               {m_nTextAlign, TextAlign},
                               {m_nAnimationFillMode, ChoiceRange(FillModes)},
                               {m_nAnimationPlayState, ChoiceRange(PlayStates)}});
    // A length keeps its text and its unit; only a number outside its
    // range is brought into it.
    const double font = GetFontPixels();
    m_strBorderWidth = LengthWithinRange(m_strBorderWidth, EBoxLength::BorderWidth, font);
    for (wxString* side : {&m_strPaddingLeft, &m_strPaddingTop, &m_strPaddingRight, &m_strPaddingBottom})
        *side = LengthWithinRange(*side, EBoxLength::Padding, font);
    for (wxString* side : {&m_strMarginLeft, &m_strMarginTop, &m_strMarginRight, &m_strMarginBottom})
        *side = LengthWithinRange(*side, EBoxLength::Margin, font);
}

namespace
{
// The pixels of a root em: the published pages leave the root's font
// size to the browser, whose own is 16 pixels.
const double kRootFontPixels = 16;

bool IsBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// A length as ReadLength gives it, with where the text after its number
// begins, which a reading that brings the number into range keeps.
struct SReadLength
{
    CStyle::SLength length;
    size_t rest = 0;
};

SReadLength ReadLengthText(const wxString& text, CStyle::EBoxLength which)
{
    SReadLength read;
    CStyle::SLength& length = read.length;
    size_t begin = 0;
    size_t end = text.length();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    if (begin == end)
        return read;
    length.empty = false;
    length.valid = false;

    // The number as CSS reads it: a sign, digits, a point and digits after
    // it, an exponent only where a digit follows the "e" (so "1em" is one
    // em and "1e5px" 100,000 pixels). Read without the locale.
    size_t i = begin;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
        negative = text[i++] == '-';
    // Digits past the seventeenth change no double: those before the
    // point only scale the number, those after it are dropped.
    const double kMantissaDigits = 1e17;
    double mantissa = 0;
    long scale = 0;
    size_t digits = 0;
    for (; i < end && IsDigit(text[i]); ++i, ++digits)
        if (mantissa < kMantissaDigits)
            mantissa = mantissa * 10 + (text[i].GetValue() - '0');
        else
            scale = std::min(100000L, scale + 1);
    if (i + 1 < end && text[i] == '.' && IsDigit(text[i + 1]))
        for (++i; i < end && IsDigit(text[i]); ++i, ++digits)
            if (mantissa < kMantissaDigits)
            {
                mantissa = mantissa * 10 + (text[i].GetValue() - '0');
                --scale;
            }
    if (digits == 0)
        return read;
    if (i < end && (text[i] == 'e' || text[i] == 'E'))
    {
        size_t j = i + 1;
        bool negativeExponent = false;
        if (j < end && (text[j] == '+' || text[j] == '-'))
            negativeExponent = text[j++] == '-';
        if (j < end && IsDigit(text[j]))
        {
            long exponent = 0;
            for (; j < end && IsDigit(text[j]); ++j)
                exponent = std::min(100000L, exponent * 10 + (text[j].GetValue() - '0'));
            scale += negativeExponent ? -exponent : exponent;
            i = j;
        }
    }
    double number = mantissa == 0 ? 0 : mantissa * std::pow(10.0, static_cast<double>(std::clamp(scale, -400L, 400L)));
    if (!std::isfinite(number))
        number = std::numeric_limits<double>::max();
    length.number = negative ? -number : number;
    read.rest = i;

    wxString unit;
    for (; i < end; ++i)
    {
        const wxUniChar c = text[i];
        if (c >= 'A' && c <= 'Z')
            unit += wxUniChar(c.GetValue() - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || c == '%')
            unit += c;
        else
            return read;
    }
    length.bare = unit.empty();
    if (length.bare)
        unit = "px";
    if (unit != "px" && unit != "em" && unit != "rem" && unit != "pt" &&
        !(unit == "%" && which != CStyle::EBoxLength::BorderWidth))
        return read;
    length.unit = unit;
    length.valid = true;
    return read;
}

// The pixels one of the length's unit is, with the font given and "%"
// against the widest page: what the range of a length is checked with.
double PixelsPerUnit(const CStyle::SLength& length, double fontPixels)
{
    return CStyle::ExactPixels({true, false, 1, length.unit, false}, {fontPixels, storedgeometry::kMaxSpacing});
}

// The number of a length brought into its range in its own unit: the
// whole number nearest the bound it passed.
double NumberWithin(const CStyle::SLength& length, CStyle::EBoxLength which, double fontPixels)
{
    const storedgeometry::SRowRange range = CStyle::RangeOf(which);
    const double perUnit = PixelsPerUnit(length, fontPixels);
    if (perUnit <= 0)
        return length.number;
    // A bound that is a whole number in the unit (100 %) is met as such,
    // whatever the division leaves of it.
    const double pixels = length.number * perUnit;
    if (pixels > range.high)
        return std::floor(range.high / perUnit + 1e-9);
    if (pixels < range.low)
        return std::ceil(range.low / perUnit - 1e-9);
    return length.number;
}

// A number as the style sheet writes it, without the locale: a whole one
// in digits, else with up to six decimals and no trailing zeros. Only
// whole numbers go through the formatting of the library, which writes
// the locale's decimal separator.
wxString CssNumber(double number)
{
    if (!(std::fabs(number) < 1e12))
        return wxString::Format("%.0f", number);
    const long long millionths = std::llround(std::fabs(number) * 1e6);
    if (millionths == 0)
        return "0";
    wxString text = wxString::Format("%s%lld", number < 0 ? "-" : "", millionths / 1000000);
    long long fraction = millionths % 1000000;
    if (fraction == 0)
        return text;
    int decimals = 6;
    while (fraction % 10 == 0)
    {
        fraction /= 10;
        --decimals;
    }
    return text + wxString::Format(".%0*lld", decimals, fraction);
}
} // namespace

CStyle::SLength CStyle::ReadLength(const wxString& text, EBoxLength which)
{
    return ReadLengthText(text, which).length;
}

storedgeometry::SRowRange CStyle::RangeOf(EBoxLength which)
{
    switch (which)
    {
    case EBoxLength::BorderWidth:
        return StyleRanges::BorderWidth;
    case EBoxLength::Padding:
        return StyleRanges::Padding;
    case EBoxLength::Margin:
        break;
    }
    return StyleRanges::Margin;
}

double CStyle::ExactPixels(const SLength& length, const SLengthBasis& basis)
{
    if (!length.valid || length.empty)
        return 0;
    if (length.unit == "pt")
        return length.number * 96 / 72;
    if (length.unit == "em")
        return length.number * basis.fontPixels;
    if (length.unit == "rem")
        return length.number * kRootFontPixels;
    if (length.unit == "%")
        return length.number * basis.percentOf / 100;
    return length.number;
}

int CStyle::LengthPixels(const wxString& text, EBoxLength which, const SLengthBasis& basis)
{
    const SLength length = ReadLength(text, which);
    const storedgeometry::SRowRange range = RangeOf(which);
    double pixels = ExactPixels(length, basis);
    if (which == EBoxLength::BorderWidth)
        pixels = pixels <= 0 ? 0 : pixels < 1 ? 1 : std::floor(pixels);
    else
        pixels = std::floor(pixels + 0.5);
    return static_cast<int>(std::clamp<double>(pixels, range.low, range.high));
}

bool CStyle::IsLength(const wxString& text, EBoxLength which)
{
    return ReadLength(text, which).valid;
}

bool CStyle::LengthWithin(const wxString& text, EBoxLength which, double fontPixels)
{
    const SLength length = ReadLength(text, which);
    if (!length.valid || length.empty)
        return true;
    return NumberWithin(length, which, fontPixels) == length.number;
}

wxString CStyle::LengthWithinRange(const wxString& text, EBoxLength which, double fontPixels)
{
    const SReadLength read = ReadLengthText(text, which);
    const SLength& length = read.length;
    if (!length.valid || length.empty)
        return text;
    const double number = NumberWithin(length, which, fontPixels);
    if (number == length.number)
        return text;
    return CssNumber(number) + text.Mid(read.rest);
}

wxString CStyle::LengthCss(const wxString& text, EBoxLength which, double fontPixels)
{
    const SLength length = ReadLength(text, which);
    if (!length.valid || length.empty)
        return "0px";
    return CssNumber(NumberWithin(length, which, fontPixels)) + length.unit;
}

double CStyle::GetFontPixels() const
{
    if (m_strFontSize.empty())
        return kRootFontPixels;
    return PointToPixelValue(StyleNumber(m_strFontSize));
}

wxFont* CStyle::GetFont() const
{
    const wxString face = m_strFontFamily.empty() ? wxString("Arial") : m_strFontFamily;
    int size = m_strFontSize.empty() ? kStyleDefaultFontSize : StyleNumber(m_strFontSize);
    // A size the toolkit cannot make (0, negative) falls back to the default.
    if (size < 1)
        size = kStyleDefaultFontSize;
    size = std::max(1, ScaleFont(std::min(size, kStyleLargestFontSize)));
    return new wxFont(size, wxFONTFAMILY_DEFAULT, IsItalic() ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                      IsBold() ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, IsUnderline(), face,
                      wxFONTENCODING_DEFAULT);
}

bool CStyle::IsBold() const
{
    return IsStyleFlagSet(m_strBold);
}

bool CStyle::IsItalic() const
{
    return IsStyleFlagSet(m_strItalic);
}

bool CStyle::IsStrikeOut() const
{
    return IsStyleFlagSet(m_strStrikeOut);
}

bool CStyle::IsUnderline() const
{
    return IsStyleFlagSet(m_strUnderline);
}

int CStyle::GetBorderWidth() const
{
    return LengthPixels(m_strBorderWidth, EBoxLength::BorderWidth, {GetFontPixels(), 0});
}

int CStyle::GetBorderStyleIndex() const
{
    return std::max(0, m_nBorderStyle - 1);
}

wxString CStyle::GetBorderStyleName() const
{
    return CBorder::GetStyleName(GetBorderStyleIndex());
}

wxString CStyle::GetLabel() const
{
    if (m_strSelector.empty())
        return m_strName;
    return m_strName + " <" + m_strSelector + ">";
}
