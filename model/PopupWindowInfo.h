// The position, size and window features of a link that opens in a popup
// window. The link editor turns it into a "javascript:popupwnd(...)" link.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

#include <cstddef>

class wxSerialize;

class CPopupWindowInfo : public wxObject
{
public:
    // The fewest bytes one stored record can take (4 string, 6 bool items).
    static const size_t MinStoredBytes = 4 * 5 + 6 * 2;

    CPopupWindowInfo();
    CPopupWindowInfo(const CPopupWindowInfo& other) = default;
    CPopupWindowInfo& operator=(const CPopupWindowInfo& other) = default;

    // Left, top, width, height, then the six switches in declaration order.
    // Answers whether the archive is still in good state.
    virtual bool Serialize(wxSerialize& ar);

    // The sizes stay text: they are pasted into the published link as typed;
    // -1 for left or top centres the window.
    wxString m_strLeft;
    wxString m_strTop;
    wxString m_strWidth;
    wxString m_strHeight;
    bool m_bResizable = false;
    bool m_bLocationBar = false;
    bool m_bMenuBar = false;
    bool m_bScrollBars = false;
    bool m_bStatusBar = false;
    bool m_bToolBar = false;

private:
    wxDECLARE_DYNAMIC_CLASS(CPopupWindowInfo);
};
