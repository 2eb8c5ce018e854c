// A named key-frame animation of the application's animation library. Page
// objects run it through their CAnimation records; the page generator writes
// its @keyframes rules with GetCSS. It lives in the library file, not in
// projects, so it has no archive layout of its own.
#pragma once

#include "core/OwningArray.h"
#include "model/AnimationKeyFrame.h"

#include <wx/object.h>
#include <wx/string.h>

class CAnimationKeyFrames : public wxObject
{
public:
    CAnimationKeyFrames();
    CAnimationKeyFrames(const CAnimationKeyFrames& other) = default;
    CAnimationKeyFrames& operator=(const CAnimationKeyFrames& other) = default;

    // Five @keyframes rules, for -webkit-, -moz-, -o-, -ms- and then without
    // a prefix. Adjacent frames with the same position share one line.
    wxString GetCSS() const;

    // prefix + "transform: " and the functions of a "transform" frame.
    static wxString GetTransform(const wxString& prefix, const CAnimationKeyFrame& frame);
    // prefix + "transform: " and the functions of a "transform-3d" frame.
    static wxString GetTransform3D(const wxString& prefix, const CAnimationKeyFrame& frame);

    wxString m_strName = "Name"; // the @keyframes name; CAnimation records refer to it
    CArrayAnimationKeyFrame m_arrKeyFrames;

private:
    wxDECLARE_DYNAMIC_CLASS(CAnimationKeyFrames);
};

WX_DECLARE_OBJARRAY(CAnimationKeyFrames, CArrayAnimationKeyFramesBase);

// The application's animation library.
class CArrayAnimationKeyFrames : public COwningArray<CArrayAnimationKeyFramesBase>
{
};
