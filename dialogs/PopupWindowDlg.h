// CPopupWindowDlg: the settings of a popup window ("Popup Window
// Settings"): its position, size and window features. The members are
// bound to the controls by validators: the caller fills them before the
// dialog is shown and reads them after OK.
#pragma once

#include <wx/dialog.h>

class CPopupWindowDlg : public wxDialog
{
public:
    CPopupWindowDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);
    ~CPopupWindowDlg() override;

    wxString m_strLeft;
    wxString m_strTop;
    wxString m_strWidth;
    wxString m_strHeight;
    bool m_bMenuBar = false;
    bool m_bStatusBar = false;
    bool m_bScrollBars = false;
    bool m_bToolBar = false;
    bool m_bLocationBar = false;
    bool m_bResizable = false;
};
