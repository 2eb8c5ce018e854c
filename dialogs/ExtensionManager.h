// CExtensionManager: "Extensions Manager". Three pages: "Installed" lists
// the packages of the extensions folder, each with an "Uninstall" link;
// "Online Gallery" lists the extension server's catalogue, each entry with
// an "Install" or "Update" link (the catalogue is fetched only once the user
// agrees, and the page says so when no server is set); "Manual Install"
// installs a package (".xmz") or a zip archive holding packages from a file.
//
// Package and catalogue texts are shown escaped; the lists open no link and
// load no picture of their own: each link the dialog writes names an action
// by its index, and a click on any other is ignored. Every change reaches
// the toolbox at once through its CToolBoxExtensions.
#pragma once

#include "core/ExtensionInstall.h"

#include <wx/propdlg.h>

#include <vector>

class wxCheckBox;
class wxBookCtrlEvent;
class wxHtmlLinkEvent;
class wxSimpleHtmlListBox;
class wxStaticText;
class CToolBoxExtensions;

class CExtensionManager : public wxPropertySheetDialog
{
    wxDECLARE_DYNAMIC_CLASS(CExtensionManager);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_INSTALLED_PAGE = 10253,
        ID_GALLERY_PAGE = 10254,
        ID_MANUAL_PAGE = 10255,
        ID_INSTALLED_LIST = 10256,
        ID_GALLERY_LIST = 10257,
        ID_UPDATES_ONLY = 11149,
        ID_INSTALL = 11193,
    };

    CExtensionManager() = default;
    // toolbox may be null (nothing to keep in step); folder is the
    // extensions folder.
    CExtensionManager(wxWindow* parent, CToolBoxExtensions* toolbox, const wxString& folder, wxWindowID id,
                      const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    void ShowInstalledExtensions();
    void ShowAvailableExtensions();

    // Fetches the catalogue, with its messages on failure.
    bool DownloadXml();
    // Installs a local ".xmz" or ".zip" file, with its messages.
    void InstallExtension(const wxString& path);

    // The extension server: its host from the settings, and the certificate
    // authority tests trust (empty: the system's).
    static CExtensionServer Server();
    static void SetCertificateAuthority(const wxString& caFile);

    wxSimpleHtmlListBox* GetInstalledList() const { return m_installedList; }
    wxSimpleHtmlListBox* GetGalleryList() const { return m_galleryList; }
    wxCheckBox* GetUpdatesOnlyBox() const { return m_updatesOnlyBox; }
    bool IsServerSet() const;

private:
    void OnInstalledLinkClicked(wxHtmlLinkEvent& event);
    void OnOnlineGalleryLinkClicked(wxHtmlLinkEvent& event);
    void OnInstallClick(wxCommandEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnCheckboxClick(wxCommandEvent& event);

    void Message(const wxString& text, const wxString& caption, long style, const wxString& more = wxString());
    static wxString InstalledHint();
    // Tells the toolbox of the packages put in place.
    void Installed(const std::vector<wxString>& paths);

    CToolBoxExtensions* m_toolbox = nullptr;
    wxString m_folder;
    wxSimpleHtmlListBox* m_installedList = nullptr;
    wxSimpleHtmlListBox* m_galleryList = nullptr;
    wxCheckBox* m_updatesOnlyBox = nullptr;
    wxStaticText* m_noServer = nullptr;
    bool m_firstTime = true;
    bool m_updatesOnly = false;
    // What each list's entry i acts on.
    std::vector<wxString> m_installedFiles;
    std::vector<CExtensionOffer> m_galleryOffers;
};
