// Preferences page "Miscellaneous": interface language, font lists, panes,
// context menus, backups and asset management.
#pragma once

#include "app/ui/OptionsPage.h"

// The public members are a working copy of the settings. Edits in the controls reach them only
// when a transfer runs, so read them after WriteValues or an explicit TransferDataFromWindow.
class COptionsPage5 : public COptionsPage
{
public:
    // Leaves the window uncreated; Create has to follow before the page is used.
    COptionsPage5() = default;
    COptionsPage5(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    void ReadValues(const CPreferenceValues& values) override;
    bool WriteValues(CPreferenceValues& values) override;

    wxString m_strBackupFolder;
    wxString m_strSandboxFolder;
    int m_nMaxBackups = 5;
    bool m_bWebSafeFonts = true;
    wxString m_strLanguage;
    bool m_bEnableAssetManagement = true;
    bool m_bEnableDocking = false;
    bool m_bEnableContextMenu = false;
    // Index into the interval list, 0 to 3, not a number of minutes.
    int m_nAutoBackup = 0;

    void OnLanguageSelected(wxCommandEvent& event);
    void OnBrowseClick(wxCommandEvent& event);

private:
    void CreateControls();

    wxDECLARE_DYNAMIC_CLASS(COptionsPage5);
    wxDECLARE_EVENT_TABLE();
};
