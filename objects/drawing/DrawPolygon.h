// CDrawPolygon: A polygon drawn by the user; it supplies its own handles.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

#include <vector>

class CDrawPolygon : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CDrawPolygon);

public:
    CDrawPolygon() = default;

    std::vector<wxPoint> m_arrPoints; // outline in page coordinates, moved with the object
    wxString m_strUniqueName;
};
