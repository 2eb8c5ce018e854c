// The dialog that tells the user a newer version exists, with a link to the
// download page.
#pragma once

#include <wx/dialog.h>

class wxStaticText;

class CUpdateAvailableDlg : public wxDialog
{
public:
    CUpdateAvailableDlg() = default;
    CUpdateAvailableDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize,
                        long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);

    wxStaticText* m_pCurrentVersion = nullptr;
    wxStaticText* m_pNewVersion = nullptr;

private:
    void CreateControls();

    wxDECLARE_DYNAMIC_CLASS(CUpdateAvailableDlg);
};
