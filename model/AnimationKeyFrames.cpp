/*
 * Turns a library animation into @keyframes rules. GetCSS repeats the rule for each prefix, groups
 * neighbouring frames by position and has FrameDeclaration write each frame. That either hands
 * over to GetTransform or GetTransform3D, which split the frame's value at its commas, or writes a
 * plain property with its value. The frames themselves are only read.
 */
#include "model/AnimationKeyFrames.h"

#include "core/StringHelpers.h"

#include <wx/arrimpl.cpp>

#include <algorithm>
#include <climits>
#include <cwchar>

wxIMPLEMENT_DYNAMIC_CLASS(CAnimationKeyFrames, wxObject);
WX_DEFINE_OBJARRAY(CArrayAnimationKeyFramesBase);

namespace
{
// The empty prefix stands last: of several @keyframes rules with one name the last one a browser
// understands wins, so the standard rule beats the prefixed ones.
const char* const kKeyFramePrefixes[] = {"-webkit-", "-moz-", "-o-", "-ms-", ""};

// Properties whose bare numbers are pixel lengths.
const char* const kKeyFramePixelWords[] = {"width", "height", "bottom", "left", "right", "top", "spacing", "size"};

// A number written without a unit: optional sign, digits, optional decimals.
// Only these get "px"; keywords such as "auto", "cover" or a colour stay as
// typed, since "autopx" is not CSS.
bool IsBareKeyFrameNumber(const wxString& text)
{
    size_t i = 0;
    const size_t n = text.length();
    if (i < n && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool digits = false;
    while (i < n && text[i] >= '0' && text[i] <= '9')
    {
        ++i;
        digits = true;
    }
    if (i < n && text[i] == '.')
    {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9')
        {
            ++i;
            digits = true;
        }
    }
    // Digits may stand on either side of the point, so ".5" passes. "-" and "." fail for want of a
    // digit, "10em" because text is left over.
    return digits && i == n;
}

// A length as written into CSS: a bare number gets "px", anything else
// (a unit, a keyword, an expression) is written as it stands.
wxString KeyFrameLength(const wxString& text)
{
    wxString value = text;
    value.Trim(true).Trim(false);
    // The trimmed copy serves the test and the "px" form: " 12 " gives "12px", while " auto "
    // comes back with its blanks.
    return IsBareKeyFrameNumber(value) ? value + "px" : text;
}

// The leading integer of text (sign allowed, 0 without digits), for the
// angle components of a frame.
int FrameAngle(const wxString& text)
{
    const long value = std::wcstol(text.wc_str(), nullptr, 10);
    // wcstol stops at the limits of long, which can be wider than int, so the clamp keeps the cast
    // from wrapping. "45.7" gives 45.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// The component at index of a frame's value; a missing one reads as the
// neutral value, so a short list still gives valid CSS.
wxString FrameComponent(const CAnimationKeyFrame& frame, int index, const wxString& neutral = wxString())
{
    wxString text = SplitText(frame.m_strValue, index, ',');
    return text.empty() ? neutral : text;
}

wxString FrameDeclaration(const wxString& prefix, const CAnimationKeyFrame& frame)
{
    const wxString& property = frame.m_strProperty;
    if (property == "transform")
        return CAnimationKeyFrames::GetTransform(prefix, frame);
    if (property == "transform-3d")
        return CAnimationKeyFrames::GetTransform3D(prefix, frame);

    // Of the plain properties only transform-origin takes the prefix; the others read the same in
    // all five rules.
    wxString text = (property == "transform-origin" ? prefix : wxString()) + property + ": ";
    for (const char* word : kKeyFramePixelWords)
    {
        if (property.Contains(word))
            return text + KeyFrameLength(frame.m_strValue);
    }
    return text + frame.m_strValue;
}
} // namespace

CAnimationKeyFrames::CAnimationKeyFrames() = default;

wxString CAnimationKeyFrames::GetCSS() const
{
    wxString css;
    const size_t count = m_arrKeyFrames.GetCount();
    for (const char* prefix : kKeyFramePrefixes)
    {
        css += "@" + wxString(prefix) + "keyframes " + m_strName + "\r\n{\r\n";
        size_t i = 0;
        // The inner loop moves i on by at least one, since the position is taken from frame i
        // itself, so this loop ends. Only neighbours are joined: positions 0, 0, 50, 0 give three
        // blocks, the last one for 0% again.
        while (i < count)
        {
            const int position = m_arrKeyFrames[i].m_nPosition;
            css += "   " + ToString(position) + "% { ";
            for (; i < count && m_arrKeyFrames[i].m_nPosition == position; ++i)
                css += FrameDeclaration(prefix, m_arrKeyFrames[i]) + "; ";
            css += " }\r\n";
        }
        css += "}\r\n";
    }
    return css;
}

wxString CAnimationKeyFrames::GetTransform(const wxString& prefix, const CAnimationKeyFrame& frame)
{
    wxString css = prefix + "transform: ";
    // Written even for 0 degrees, so that the declaration holds at least one function when all
    // other components are neutral.
    css += " rotate(" + ToString(FrameAngle(FrameComponent(frame, 0))) + "deg)";

    const wxString scaleX = FrameComponent(frame, 1, "1.0");
    const wxString scaleY = FrameComponent(frame, 2, "1.0");
    // Compared as text, so "1" does not count as neutral and gives scale(1,1.0). Both factors are
    // written as soon as one differs.
    if (scaleX != "1.0" || scaleY != "1.0")
        css += " scale(" + scaleX + "," + scaleY + ")";

    const int skewX = FrameAngle(FrameComponent(frame, 3));
    if (skewX != 0)
        css += " skewX(" + ToString(skewX) + "deg)";
    const int skewY = FrameAngle(FrameComponent(frame, 4));
    if (skewY != 0)
        css += " skewY(" + ToString(skewY) + "deg)";

    const wxString translateX = FrameComponent(frame, 5, "0");
    const wxString translateY = FrameComponent(frame, 6, "0");
    if (translateX != "0" || translateY != "0")
        css += " translate(" + KeyFrameLength(translateX) + "," + KeyFrameLength(translateY) + ")";
    return css;
}

wxString CAnimationKeyFrames::GetTransform3D(const wxString& prefix, const CAnimationKeyFrame& frame)
{
    wxString css = prefix + "transform: ";
    const wxString perspective = FrameComponent(frame, 9);
    // Perspective is the tenth component but must be written first, because in CSS it acts only on
    // the functions that follow it.
    if (!perspective.empty())
        css += "perspective(" + KeyFrameLength(perspective) + ") ";

    // The value "0,90" gives "rotateX(0deg) rotateY(90deg)": the X rotation is always there, and
    // the missing components count as neutral and add nothing.
    css += "rotateX(" + ToString(FrameAngle(FrameComponent(frame, 0))) + "deg)";
    const int rotateY = FrameAngle(FrameComponent(frame, 1));
    if (rotateY != 0)
        css += " rotateY(" + ToString(rotateY) + "deg)";
    const int rotateZ = FrameAngle(FrameComponent(frame, 2));
    if (rotateZ != 0)
        css += " rotateZ(" + ToString(rotateZ) + "deg)";

    const wxString scaleX = FrameComponent(frame, 3, "1.0");
    const wxString scaleY = FrameComponent(frame, 4, "1.0");
    const wxString scaleZ = FrameComponent(frame, 5, "1.0");
    if (scaleX != "1.0" || scaleY != "1.0" || scaleZ != "1.0")
        css += " scale3d(" + scaleX + "," + scaleY + "," + scaleZ + ")";

    const wxString translateX = FrameComponent(frame, 6, "0");
    const wxString translateY = FrameComponent(frame, 7, "0");
    const wxString translateZ = FrameComponent(frame, 8, "0");
    if (translateX != "0" || translateY != "0" || translateZ != "0")
        css += " translate3d(" + KeyFrameLength(translateX) + "," + KeyFrameLength(translateY) + "," + KeyFrameLength(translateZ) + ")";
    return css;
}
