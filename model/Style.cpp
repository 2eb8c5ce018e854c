#include "model/Style.h"

#include "app/ScreenScale.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/StyleRanges.h"

#include <wx/arrimpl.cpp>
#include <wx/font.h>

#include <algorithm>
#include <climits>
#include <cwchar>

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
    m_strBorderWidth = LengthWithinRange(m_strBorderWidth, BorderWidth);
    for (wxString* side : {&m_strPaddingLeft, &m_strPaddingTop, &m_strPaddingRight, &m_strPaddingBottom})
        *side = LengthWithinRange(*side, Padding);
    for (wxString* side : {&m_strMarginLeft, &m_strMarginTop, &m_strMarginRight, &m_strMarginBottom})
        *side = LengthWithinRange(*side, Margin);
}

namespace
{
// A length text of the style read once for the canvas, the style sheet and
// the editor alike: the whole number it begins with (blanks and a sign
// before it) and whether the text is that number of pixels and nothing
// else. The number stops at the first character that is no digit, so
// "1.5" and "1e5px" begin with 1, which the canvas has always drawn.
struct SLengthText
{
    bool number = false; // it begins with a number
    long long value = 0; // that number, held within +-10^12
    size_t rest = 0;     // where the text after the number begins
    bool plain = false;  // empty or blank, or the number alone with "px" or nothing after it
};

bool IsBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

SLengthText ReadLengthText(const wxString& text)
{
    SLengthText read;
    const size_t length = text.length();
    size_t i = 0;
    while (i < length && IsBlank(text[i]))
        ++i;
    if (i == length)
    {
        read.plain = true;
        return read;
    }
    bool negative = false;
    if (text[i] == '-' || text[i] == '+')
        negative = text[i++] == '-';
    const size_t digits = i;
    const long long cap = 1000000000000LL;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
        read.value = std::min(cap, read.value * 10 + (text[i].GetValue() - '0'));
    if (i == digits)
        return read;
    read.number = true;
    read.rest = i;
    if (negative)
        read.value = -read.value;
    if (i + 1 < length && (text[i] == 'p' || text[i] == 'P') && (text[i + 1] == 'x' || text[i + 1] == 'X'))
        i += 2;
    while (i < length && IsBlank(text[i]))
        ++i;
    read.plain = i == length;
    return read;
}
} // namespace

int CStyle::LengthPixels(const wxString& text, storedgeometry::SRowRange range)
{
    const SLengthText read = ReadLengthText(text);
    return static_cast<int>(std::clamp<long long>(read.value, range.low, range.high));
}

bool CStyle::IsPlainLength(const wxString& text)
{
    return ReadLengthText(text).plain;
}

bool CStyle::LengthWithin(const wxString& text, storedgeometry::SRowRange range)
{
    const SLengthText read = ReadLengthText(text);
    return read.value >= range.low && read.value <= range.high;
}

wxString CStyle::LengthWithinRange(const wxString& text, storedgeometry::SRowRange range)
{
    const SLengthText read = ReadLengthText(text);
    // A text the browsers would read as another number than the canvas
    // becomes the number the canvas draws, which is then what the style
    // sheet writes and the editor shows.
    if (!read.plain)
        return wxString::Format("%d", LengthPixels(text, range));
    if (!read.number || (read.value >= range.low && read.value <= range.high))
        return text;
    return wxString::Format("%d", LengthPixels(text, range)) + text.Mid(read.rest);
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
    return LengthPixels(m_strBorderWidth, StyleRanges::BorderWidth);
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
