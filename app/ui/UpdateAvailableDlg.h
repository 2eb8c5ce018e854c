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

// The check of the Help menu: the update dialog (parented to parent) when a
// newer version exists, "Unable to query latest version!" when the server
// cannot be asked, and, when reportUpToDate, "Your version of Brisel is
// up-to-date" otherwise. Dialogs go through ShowModalDialog.
void CheckforUpdates(wxWindow* parent, bool reportUpToDate);
