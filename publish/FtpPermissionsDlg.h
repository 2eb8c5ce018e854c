// CFtpPermissionsDlg: the Unix permissions of one remote entry as nine check
// boxes kept in step with a three-digit number (755).
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class CFtpPermissionsDlg : public wxDialog
{
public:
    enum
    {
        ID_TEXT = 11030,
        ID_FIRST_CHECK = 11014,
        ID_LAST_CHECK = 11022
    };

    CFtpPermissionsDlg();
    CFtpPermissionsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize,
                       long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    // Copies the flags into the boxes and shows their number.
    void OnInitDialog();

    // The mask of the nine flags (0x755 for rwxr-xr-x), and the reverse.
    unsigned long GetMask() const;
    void SetMask(unsigned long mask);

    // Index 0 public read, 1 group read, 2 owner read, 3-5 write, 6-8 execute.
    bool m_AccessFlags[9] = {};
    wxTextCtrl* m_PermissionsText = nullptr;

    static const unsigned long kBits[9];

private:
    void CreateControls();
    void OnCheckBoxClick(wxCommandEvent& event);
    void OnPermissionsTextUpdated(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CFtpPermissionsDlg);
    wxDECLARE_EVENT_TABLE();
};
