// CFtpManagerDlg: browses the FTP server of a publish location by hand:
// lists folders and moves between them, downloads and uploads files,
// deletes, renames, creates folders, changes permissions and chooses the
// folder that becomes the location's publishing folder ("Make Home"). Every
// server command runs on a worker thread (one at a time on the dialog's own
// connection; each transfer on a connection of its own), so the window never
// waits for the server.
#pragma once

#include "publish/FtpClient.h"

#include <wx/dialog.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

class wxButton;
class wxListBox;
class wxListCtrl;
class wxListEvent;
class wxUploadThread;

// The record of one entry of the file list.
struct CFtpItemData
{
    wxString m_Name;
    int64_t m_Size = 0;
    wxDateTime m_Date;
    bool m_IsFolder = false;
    unsigned long m_Permissions = 0;
};

class CFtpManagerDlg : public wxDialog
{
public:
    enum
    {
        ID_FILES = 11085,
        ID_LOG = 11093,
        ID_CONNECT = 11159,
        ID_DISCONNECT = 11160,
        ID_DOWNLOAD = 11161,
        ID_UPLOAD = 11162,
        ID_DELETE = 11045,
        ID_NEW_FOLDER = 11163,
        ID_PERMISSIONS = 11037,
        ID_MAKE_HOME = 11164,
        ID_RENAME = 11165
    };

    CFtpManagerDlg();
    CFtpManagerDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize,
                   long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER |
                                wxTAB_TRAVERSAL);
    ~CFtpManagerDlg() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER |
                             wxTAB_TRAVERSAL);

    bool Validate() override;
    void UpdateButtons();
    // Changes to folder and lists it (on the worker); done(true) once shown.
    void ShowFolder(const wxString& folder, std::function<void(bool)> done = {});
    long AddItem(const wxString& name, int64_t size, const wxDateTime& date, bool isFolder, unsigned long permissions);
    void Log(const wxString& text);
    CFtpItemData* GetItem(long index) const;
    long FindItem(const wxString& name) const;
    void SortBy(int column);
    static int CompareItems(const CFtpItemData& a, const CFtpItemData& b, int column);
    // A path of the form the list shows: single "/", no trailing one.
    static wxString NormalizeFolder(const wxString& folder);

    // Whether a server command is running on the dialog's connection.
    bool IsBusy() const { return m_Busy; }
    bool IsConnected() const { return m_Connected; }
    int GetActiveTransfers() const { return m_ActiveTransfers; }

    wxListCtrl* m_FileList = nullptr;
    wxListBox* m_LogList = nullptr;
    wxString m_Host;
    wxString m_Password;
    bool m_Passive = true;
    wxString m_UserName;
    int m_Port = 21;
    wxString m_HomeFolder;
    wxString m_CurrentFolder;
    bool m_ChmodSupported = false;

    // The commands, callable by the buttons and by tests.
    void OnConnectClick(wxCommandEvent& event);
    void OnDisconnectClick(wxCommandEvent& event);
    void OnDownloadClick(wxCommandEvent& event);
    void OnUploadClick(wxCommandEvent& event);
    void OnDeleteClick(wxCommandEvent& event);
    void OnCreateFolderClick(wxCommandEvent& event);
    void OnPropertiesClick(wxCommandEvent& event);
    void OnSetasrootClick(wxCommandEvent& event);
    void OnRenameClick(wxCommandEvent& event);

private:
    void CreateControls();
    void ClearItems();
    long GetSelected() const;
    // Runs work on the dialog's connection on the worker thread, then done
    // on the window's thread.
    void RunOnServer(std::function<void(CFtpClient&)> work, std::function<void()> done);
    void StartTransfer(wxUploadThread* worker, const wxString& failure);
    void DeleteNext(std::shared_ptr<std::vector<CFtpItemData>> entries, size_t index);

    void OnFilesColLeftClick(wxListEvent& event);
    void OnFtpStatusUpdate(wxCommandEvent& event);
    void OnFtpStatusComplete(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    std::vector<wxButton*> m_Buttons; // all but Connect
    wxButton* m_ConnectButton = nullptr;
    CFtpClient m_Ftp;
    std::thread m_Worker;
    bool m_Busy = false;
    bool m_Connected = false;
    int m_ActiveTransfers = 0;
    std::vector<wxUploadThread*> m_Transfers;

    wxDECLARE_DYNAMIC_CLASS(CFtpManagerDlg);
    wxDECLARE_EVENT_TABLE();
};
