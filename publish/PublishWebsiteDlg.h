// CPublishWebsiteDlg: the publish run. It lists the generated site in its
// private folder, copies it to a local folder itself or uploads it through
// the FTP job on a worker thread, and shows a status line, a gauge and a log
// (also appended to "publish.txt" when logging is on). The run ends
// successfully only when every file arrived; the caller then marks the
// published pages unmodified.
#pragma once

#include "publish/PublishFiles.h"
#include "publish/PublishLocation.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/ffile.h>

class wxGauge;
class wxHyperlinkCtrl;
class wxHyperlinkEvent;
class wxListBox;
class wxStaticText;
class wxTextCtrl;
class wxBoxSizer;
class wxButton;
class wxPublishThread;

class CPublishWebsiteDlg : public wxDialog
{
public:
    enum
    {
        ID_STATUS_TEXT = 11061,
        ID_GAUGE = 11062,
        ID_LOG_LIST = 11093,
        ID_VISIT = 5000,
        ID_COPY = 5032,
        ID_BUTTON = 5101,
        ID_CLOSED = 5100
    };

    CPublishWebsiteDlg();
    CPublishWebsiteDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~CPublishWebsiteDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    // The run itself; started once the dialog is shown.
    void OnPublish();
    // Made ready for another run, as if new (no run may be going on): the
    // inputs, the log, the status, gauge, links and button as made, with
    // title as its title.
    void Reset(const wxString& title);
    // Whether the upload's job still runs.
    bool HasRunningJob() const { return m_PublishThread != nullptr; }
    bool Show(bool show = true) override;
    void AddLogLine(const wxString& text);
    bool Validate() override;

    // Whether the run is over (successfully or not).
    bool IsDone() const { return m_Done; }
    // How the run ended.
    enum class EOutcome
    {
        Running,
        Published,
        PublishedWithWarnings, // published, with warnings the objects gave (m_Notes) or the upload's (m_Warnings)
        FinishedWithErrors,    // published, but files the pages use were missing
        Failed
    };
    EOutcome GetOutcome() const { return m_Outcome; }
    wxString GetVisitAddress() const;
    wxArrayString GetLogLines() const;

    // Inputs.
    CPublishLocation m_Location;
    wxString m_LocalFolder;
    wxString m_PagePath;
    // Send only the files whose bytes differ from what the location holds.
    bool m_ModifiedOnly = false;
    // The files the pages use that were not found: listed in the log, and
    // the run then ends "finished with errors".
    wxArrayString m_MissingFiles;
    // What the published objects want the user to know: listed whole above
    // the log and in it as the run starts; a run that publishes ends
    // "Published with warnings".
    wxArrayString m_Notes;
    // What the owner has to set up on the server (the folders its PHP
    // writes): told in the log as the run starts, not counted as warnings.
    wxArrayString m_Advice;
    // Result: every file arrived (also when files were missing).
    bool m_Published = false;

    wxGauge* m_Gauge = nullptr;
    wxStaticText* m_StatusText = nullptr;
    wxListBox* m_LogList = nullptr;
    // The warnings, each whole and wrapped; shown only when there are any.
    wxStaticText* m_WarningsLabel = nullptr;
    wxTextCtrl* m_WarningsText = nullptr;
    wxHyperlinkCtrl* m_VisitLink = nullptr;
    wxHyperlinkCtrl* m_CopyLink = nullptr;
    wxButton* m_CancelButton = nullptr;

private:
    void Init();
    void CreateControls();
    bool CopyToFolder(const CPublishFileList& list);
    void Finish(bool success);
    void ShowWarnings();

    void OnCancelClick(wxCommandEvent& event);
    void OnVisitWebsiteHyperlinkClicked(wxHyperlinkEvent& event);
    void OnCopyHyperlinkClicked(wxHyperlinkEvent& event);
    void OnFtpStatusUpdate(wxCommandEvent& event);
    void OnFtpStatusProgress(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    wxBoxSizer* m_LinkSizer = nullptr;
    bool m_Started = false;
    wxPublishThread* m_PublishThread = nullptr;
    bool m_Logging = true;
    bool m_Done = false;
    EOutcome m_Outcome = EOutcome::Running;
    // What the upload job warned of (the server left the files unreadable).
    wxArrayString m_Warnings;
    wxFFile m_LogFile;

    wxDECLARE_DYNAMIC_CLASS(CPublishWebsiteDlg);
    wxDECLARE_EVENT_TABLE();
};
