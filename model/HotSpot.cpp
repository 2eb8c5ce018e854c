/*
 * Saves and loads one image map area: the fixed fields come first, then a point count and that
 * many points.
 */
#include "model/HotSpot.h"

#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CHotSpot, wxObject);
WX_DEFINE_OBJARRAY(CArrayPointBase);
WX_DEFINE_OBJARRAY(CArrayHotSpotBase);

namespace
{
// The fewest bytes of one stored point item (type, size and two one-byte values).
const size_t kHotSpotMinPointBytes = 4;
} // namespace

CHotSpot::CHotSpot() = default;

void CHotSpot::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nShape << m_nLeft << m_nTop << m_nWidth << m_nHeight << m_nRadius;
        ar << m_strURL << m_strTitle << m_strTarget;
        ar << static_cast<int>(m_arrPoints.GetCount());
        for (size_t i = 0; i < m_arrPoints.GetCount(); ++i)
            ar << m_arrPoints[i];
        return;
    }
    ar >> m_nShape >> m_nLeft >> m_nTop >> m_nWidth >> m_nHeight >> m_nRadius;
    ar >> m_strURL >> m_strTitle >> m_strTarget;
    // Emptied before the count is checked, so a rejected count leaves no old vertices behind.
    m_arrPoints.DoEmpty();
    int count = 0;
    ar >> count;
    // The count comes from the file, so it is tested against the minimum point size before the
    // loop relies on it.
    if (count <= 0 || !ar.IsOk() || !ar.CheckCount(count, kHotSpotMinPointBytes))
        return;
    for (int i = 0; i < count && ar.IsOk(); ++i)
    {
        wxPoint point;
        // A point is added only when both coordinates were read.
        if (ar.ReadIntInt(point.x, point.y))
            m_arrPoints.Add(point);
    }
}
