// One ruler guide of a page or of a breakpoint.
#pragma once

#include "core/OwningArray.h"

#include <wx/object.h>

#include <cstddef>

class wxSerialize;

class CGuideLine : public wxObject
{
public:
    // The fewest bytes one stored guide can take (bool, int, bool).
    static const size_t MinStoredBytes = 2 + 3 + 2;

    CGuideLine();
    CGuideLine(const CGuideLine& other) = default;
    CGuideLine& operator=(const CGuideLine& other) = default;

    // Three items: horizontal, position, locked.
    virtual void Serialize(wxSerialize& ar);

    bool m_bHorizontal = true; // a y position; false for a vertical guide at an x position
    int m_nPosition = -1;      // page coordinate in pixels
    bool m_bLocked = false;    // cannot be dragged

private:
    wxDECLARE_DYNAMIC_CLASS(CGuideLine);
};

WX_DECLARE_OBJARRAY(CGuideLine, CArrayGuideLineBase);

// The guides of a page or a breakpoint.
class CArrayGuideLine : public COwningArray<CArrayGuideLineBase>
{
};
