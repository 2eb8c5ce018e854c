// CPublishLocationDlg: edits one publish location, a local folder or an FTP
// server; the FTP field set can test the connection and browse the server.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;
class wxBoxSizer;

class CPublishLocationDlg : public wxDialog
{
public:
    enum
    {
        ID_TYPE = 11031,
        ID_DESCRIPTION = 11004,
        ID_URL = 11012,
        ID_HOST_LABEL = 11040,
        ID_PORT_LABEL = 11044,
        ID_USER_LABEL = 11041,
        ID_PASSWORD_LABEL = 11042,
        ID_FOLDER_LABEL = 11043,
        ID_HOST = 11172,
        ID_PORT = 11173,
        ID_USER = 11174,
        ID_PASSWORD = 11175,
        ID_PASSIVE = 11176,
        ID_FOLDER = 11177,
        ID_BROWSE = 11002,
        ID_TEST = 11133,
        ID_EXPLORE = 11131
    };

    CPublishLocationDlg();
    CPublishLocationDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    void OnLocal();
    void OnRemote();
    bool Validate() override;
    bool TransferDataFromWindow() override;
    bool TransferDataToWindow() override;

    // Checks the values for the current type; false with why set.
    bool CheckValues(wxString& why) const;
    // Checks the name against the other locations'; false with why set.
    bool CheckName(wxString& why) const;

    wxString m_Name;
    wxString m_Password;
    int m_Port = 21;
    wxString m_UserName;
    wxString m_Host;
    wxString m_Folder;
    bool m_Passive = true;
    int m_Type = 0;
    wxString m_URL = "http://";
    // The names of the other locations of the list: a project remembers its
    // location by name, so no two locations share one.
    wxArrayString m_TakenNames;

    wxChoice* m_TypeChoice = nullptr;
    wxTextCtrl* m_NameText = nullptr;
    wxTextCtrl* m_UrlText = nullptr;
    wxTextCtrl* m_HostText = nullptr;
    wxTextCtrl* m_PortText = nullptr;
    wxTextCtrl* m_UserText = nullptr;
    wxTextCtrl* m_PasswordText = nullptr;
    wxTextCtrl* m_FolderText = nullptr;
    wxCheckBox* m_PassiveCheck = nullptr;
    wxStaticText* m_FolderLabel = nullptr;
    wxStaticText* m_WarningText = nullptr;
    wxButton* m_BrowseButton = nullptr;
    wxButton* m_TestButton = nullptr;
    wxButton* m_ExploreButton = nullptr;

private:
    void Init();
    void CreateControls();
    void ShowFtpFields(bool show);
    bool ReadPort(int& port) const;

    void OnTypeSelected(wxCommandEvent& event);
    void OnBrowseClick(wxCommandEvent& event);
    void OnTestClick(wxCommandEvent& event);
    void OnExploreClick(wxCommandEvent& event);
    void OnTestDone(wxThreadEvent& event);

    std::vector<wxWindow*> m_FtpWindows;
    bool m_Testing = false;

    wxDECLARE_DYNAMIC_CLASS(CPublishLocationDlg);
    wxDECLARE_EVENT_TABLE();
};
