// CPopupWindowDlg: the settings of a popup window ("Popup Window
// Settings"): its position, size and window features. The members are
// bound to the controls by validators: the caller fills them before the
// dialog is shown and reads them after OK. Left, top, width and height
// are written into the published page's script: OK takes only a whole
// number (-1 centres the window) or nothing, and otherwise keeps the
// dialog open with a message.
#pragma once

#include <wx/dialog.h>

class CPopupWindowDlg : public wxDialog
{
public:
    enum
    {
        ID_LEFT = 11074,
        ID_TOP = 11075,
        ID_WIDTH = 11025,
        ID_HEIGHT = 11026,
        ID_MENUBAR = 11124,
        ID_TOOLBAR = 11125,
        ID_SCROLLBARS = 11126,
        ID_STATUSBAR = 11127,
        ID_LOCATIONBAR = 11128,
        ID_RESIZABLE = 11129
    };

    CPopupWindowDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);
    ~CPopupWindowDlg() override;

    // Moves the fields into the members when every size field holds a whole
    // number or nothing; otherwise says which field is wrong and focuses it.
    bool TransferDataFromWindow() override;

    wxString m_strLeft;
    wxString m_strTop;
    wxString m_strWidth;
    wxString m_strHeight;
    bool m_bResizable = false;
    bool m_bMenuBar = false;
    bool m_bLocationBar = false;
    bool m_bScrollBars = false;
    bool m_bStatusBar = false;
    bool m_bToolBar = false;
};
