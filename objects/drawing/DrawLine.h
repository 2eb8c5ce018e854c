// CDrawLine: A line drawn by the user; it supplies its own handles.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CDrawLine : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CDrawLine);

public:
    CDrawLine() = default;

    // The line's published rectangle, from its current rectangle.
    wxRect GetPosition() override;

    int m_nArrowStartSize = 4;
    int m_nArrowEndSize = 4;
    wxPoint m_ptStart; // page coordinates, moved with the object
    wxPoint m_ptEnd;
    wxString m_strUniqueName;
};
