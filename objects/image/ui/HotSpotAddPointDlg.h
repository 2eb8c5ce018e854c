// CHotSpotAddPointDlg: the two coordinates of one corner of a polygon hot
// spot. The caller sets x and y, shows the dialog and reads them back on OK.
#pragma once

#include <wx/dialog.h>

class CHotSpotAddPointDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CHotSpotAddPointDlg);

public:
    CHotSpotAddPointDlg() = default;
    CHotSpotAddPointDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    static constexpr int XId = 11101;
    static constexpr int YId = 11166;

    int m_nX = 0;
    int m_nY = 0;
};
