/*
 * Saves and loads one ruler guide through a single method that checks the archive's direction.
 */
#include "model/GuideLine.h"

#include "core/StoredGeometry.h"
#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CGuideLine, wxObject);
WX_DEFINE_OBJARRAY(CArrayGuideLineBase);

CGuideLine::CGuideLine() = default;

void CGuideLine::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        ar << m_bHorizontal << m_nPosition << m_bLocked;
        return;
    }
    // Same order as the write above; a swapped field would misread the record.
    ar >> m_bHorizontal >> m_nPosition >> m_bLocked;
    // Snapping measures distances to guides.
    storedgeometry::ClampCoordinate(m_nPosition);
}
