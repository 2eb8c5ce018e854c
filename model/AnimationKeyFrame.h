// One frame of a key-frame animation: at a position between 0 and 100 percent
// of the animation, the property takes the value.
#pragma once

#include "core/OwningArray.h"

#include <wx/object.h>
#include <wx/string.h>

#include <cstddef>

class wxSerialize;

class CAnimationKeyFrame : public wxObject
{
public:
    // The fewest bytes one stored frame can take (1 int, 3 string items).
    static const size_t MinStoredBytes = 3 + 3 * 5;

    CAnimationKeyFrame();
    CAnimationKeyFrame(const CAnimationKeyFrame& other) = default;
    CAnimationKeyFrame& operator=(const CAnimationKeyFrame& other) = default;

    // Four items: position, property, value, extra.
    virtual void Serialize(wxSerialize& ar);

    int m_nPosition = 0;           // percent of the animation's duration
    wxString m_strProperty = "all"; // a CSS property, or "transform" / "transform-3d"
    // The property's value. For "transform" seven components separated by
    // ",": rotation, scale x, scale y, skew x, skew y, translate x,
    // translate y. For "transform-3d" ten: rotation about x, y and z, scale
    // x, y and z, translate x, y and z, perspective.
    wxString m_strValue;
    wxString m_strExtra; // carried in the project file; not in the library file or the CSS

private:
    wxDECLARE_DYNAMIC_CLASS(CAnimationKeyFrame);
};

WX_DECLARE_OBJARRAY(CAnimationKeyFrame, CArrayAnimationKeyFrameBase);

// The frames of one animation, in order.
class CArrayAnimationKeyFrame : public COwningArray<CArrayAnimationKeyFrameBase>
{
};
