/*
 * Moves a popup window's settings to and from an archive, with one method serving both directions.
 */
#include "model/PopupWindowInfo.h"

#include "core/wxSerialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CPopupWindowInfo, wxObject);

CPopupWindowInfo::CPopupWindowInfo() = default;

bool CPopupWindowInfo::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        ar << m_strLeft << m_strTop << m_strWidth << m_strHeight;
        ar << m_bResizable << m_bLocationBar << m_bMenuBar << m_bScrollBars << m_bStatusBar << m_bToolBar;
    }
    else
    {
        // Items are read in exactly the order they are stored above, so both branches must change
        // together.
        ar >> m_strLeft >> m_strTop >> m_strWidth >> m_strHeight;
        ar >> m_bResizable >> m_bLocationBar >> m_bMenuBar >> m_bScrollBars >> m_bStatusBar >> m_bToolBar;
    }
    return ar.IsOk();
}
