// CWebImage: The image object; image kinds build on it.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebImage : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebImage);

public:
    CWebImage() = default;

    // Kind 0: the rotated rectangle; 1: with the drop shadow; 2: with the
    // reflection. False when the rectangle is empty.
    bool GetItemRect(int kind, wxRect& rect);
    // The "Enable Shadow" property: any shadow mode but none.
    bool IsShadowEnabled() const { return m_nShadowMode != 0; }

    int m_nShadowMode = 0;     // 0 none
    wxString m_strUniqueName;  // file name of the re-rendered image
};
