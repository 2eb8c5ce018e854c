// CAddFieldDlg: one name and value pair ("Add Hidden Field", "Edit Hidden
// Field"). The caller presets m_name and m_value, shows the dialog and reads
// them back after OK; Cancel leaves them as they were. Nothing typed is
// refused.
#pragma once

#include <wx/dialog.h>

class CAddFieldDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CAddFieldDlg);

public:
    CAddFieldDlg() = default;
    CAddFieldDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize,
                 long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~CAddFieldDlg() override;

    wxString m_name;
    wxString m_value;
};
