// CLabelDlg: the label the form wizard shows in front of a form control
// ("Set Control Label"). The caller presets m_label and reads it back after
// OK; Cancel leaves it as it was.
#pragma once

#include <wx/dialog.h>

class CLabelDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CLabelDlg);

public:
    CLabelDlg() = default;
    CLabelDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~CLabelDlg() override;

    wxString m_label;
};
