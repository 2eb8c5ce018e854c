// CSlideMenuAddHeaderDlg: the text of a slide menu's folder, whether it
// starts collapsed or expanded, and whether visitors may open and close it.
// The fields reach the controls and come back through validators: after OK
// they hold what the user chose, after Cancel what the opener set.
#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

class CSlideMenuAddHeaderDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CSlideMenuAddHeaderDlg);

public:
    static constexpr int DialogId = 10127;
    static constexpr int TextId = 11179;
    static constexpr int StateId = 11083;
    static constexpr int DisableCollapseId = 11146;

    CSlideMenuAddHeaderDlg() = default;
    CSlideMenuAddHeaderDlg(wxWindow* parent, wxWindowID id = DialogId, const wxString& caption = _("Add Header"),
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    wxString m_text;
    int m_initialState = 0; // 0 collapsed, 1 expanded
    bool m_disableCollapse = false;
};
