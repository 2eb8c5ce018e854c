// The publish run's dialog: see PublishWebsiteDlg.h.
#include "publish/PublishWebsiteDlg.h"

#include "app/BriselApp.h"
#include "app/ConfigStore.h"
#include "core/FileHelpers.h"
#include "app/BrowserLauncher.h"
#include "publish/PublishRecord.h"
#include "publish/PublishThread.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/gauge.h>
#include <wx/hyperlink.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <sys/stat.h>

// Runs one publish from start to finish and shows its progress, either by copying the site to a
// folder on the main thread or by handing it to an upload job on a worker thread. Reset clears the
// state of the last run, the caller then fills in the location and lists, and Show queues
// OnPublish. The upload reports through queued menu events handled here, so controls are touched
// on the main thread alone. Both ways end in Finish, which settles the outcome, closes the log
// file and turns the waiting button into Done.
wxIMPLEMENT_DYNAMIC_CLASS(CPublishWebsiteDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CPublishWebsiteDlg, wxDialog)
    EVT_BUTTON(CPublishWebsiteDlg::ID_BUTTON, CPublishWebsiteDlg::OnCancelClick)
    EVT_HYPERLINK(CPublishWebsiteDlg::ID_VISIT, CPublishWebsiteDlg::OnVisitWebsiteHyperlinkClicked)
    EVT_HYPERLINK(CPublishWebsiteDlg::ID_COPY, CPublishWebsiteDlg::OnCopyHyperlinkClicked)
    EVT_MENU(wxPublishThread::ID_STATUS, CPublishWebsiteDlg::OnFtpStatusUpdate)
    EVT_MENU(wxPublishThread::ID_PROGRESS, CPublishWebsiteDlg::OnFtpStatusProgress)
    EVT_CLOSE(CPublishWebsiteDlg::OnCloseWindow)
wxEND_EVENT_TABLE()
// clang-format on

CPublishWebsiteDlg::CPublishWebsiteDlg()
{
    // This constructor makes no window: Create must follow before Reset or Show, because both rely
    // on the window and its controls.
    Init();
}

CPublishWebsiteDlg::CPublishWebsiteDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Init();
    Create(parent, id, title, pos, size, style);
}

CPublishWebsiteDlg::~CPublishWebsiteDlg()
{
    // A job still running (the program is being ended) stops at its next
    // chunk; its notices are never handled, so nothing reaches this window.
    if (m_PublishThread)
    {
        // The stop request goes first because Wait blocks this thread until the job's Entry
        // returns; without it, closing would last as long as the rest of the upload. The job holds
        // a pointer to this dialog as its event target, so it must be over before the window is
        // gone.
        m_PublishThread->RequestStop();
        m_PublishThread->Wait();
        delete m_PublishThread;
        m_PublishThread = nullptr;
    }
    if (m_LogFile.IsOpened())
        m_LogFile.Close();
}

void CPublishWebsiteDlg::Init()
{
    m_Logging = true;
    m_Published = false;
}

bool CPublishWebsiteDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                const wxSize& size, long style)
{
    // Keeps command events that nobody here handles from climbing to the parent window, where the
    // ids 998 and 999 or a button id could mean something else.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    CreateControls();
    // Fits the window to its sizer. The warnings are hidden by now and take no room; ShowWarnings
    // makes the room later if they are needed. Centring comes last because it depends on the final
    // size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void CPublishWebsiteDlg::CreateControls()
{
    // The font is set before any control is made: the children inherit it, and
    // ConvertDialogToPixels below measures its units by it.
    SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* row1 = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row1, 0, wxEXPAND | wxALL, 5);
    m_StatusText = new wxStaticText(this, ID_STATUS_TEXT, _("Initializing..."));
    row1->Add(m_StatusText, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);

    auto* row2 = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row2, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    // The range of 100 lets both the copy and the upload set the gauge directly in percent.
    m_Gauge = new wxGauge(this, ID_GAUGE, 100, wxDefaultPosition, wxSize(-1, ConvertDialogToPixels(wxSize(0, 14)).y),
                          wxGA_HORIZONTAL);
    row2->Add(m_Gauge, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);

    // The warnings, whole: a log line is cut off at the list's edge.
    m_WarningsLabel = new wxStaticText(this, wxID_STATIC, _("Warnings:"));
    top->Add(m_WarningsLabel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    m_WarningsText = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition,
                                    ConvertDialogToPixels(wxSize(300, 60)),
                                    wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    top->Add(m_WarningsText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    m_WarningsLabel->Hide();
    m_WarningsText->Hide();

    auto* row3 = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row3, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    m_LogList = new wxListBox(this, ID_LOG_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(300, 150)), 0,
                              nullptr, wxLB_SINGLE);
    row3->Add(m_LogList, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);

    m_LinkSizer = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_LinkSizer, 0, wxEXPAND | wxALL, 5);
    // The link carries no address of its own. The click handler works it out at that moment, so
    // the control need not be updated when the location changes between runs.
    m_VisitLink = new wxHyperlinkCtrl(this, ID_VISIT, _("Visit published website"), wxString(), wxDefaultPosition,
                                      wxDefaultSize, wxHL_CONTEXTMENU | wxHL_ALIGN_LEFT | wxNO_BORDER);
    m_LinkSizer->Add(m_VisitLink, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_VisitLink->Hide();
    m_CopyLink = new wxHyperlinkCtrl(this, ID_COPY, _("Copy publish log to Clipboard"), wxString(), wxDefaultPosition,
                                     wxDefaultSize, wxHL_CONTEXTMENU | wxHL_ALIGN_LEFT | wxNO_BORDER);
    m_LinkSizer->Add(m_CopyLink, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_CopyLink->Hide();
    // The stretching spacer takes up the free width and pushes the button to the right edge,
    // whether or not the links are shown.
    m_LinkSizer->Add(7, 8, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_CancelButton = new wxButton(this, ID_BUTTON, _("Please wait..."));
    m_LinkSizer->Add(m_CancelButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// Makes the dialog ready for another run. It comes before the caller sets the location, folder and
// lists, since it clears them, and needs the controls to exist. No job may be running: when a job
// ends, m_Location still decides which record file is written.
void CPublishWebsiteDlg::Reset(const wxString& title)
{
    m_Location = CPublishLocation();
    m_LocalFolder.clear();
    m_PagePath.clear();
    m_ModifiedOnly = false;
    m_MissingFiles.Clear();
    m_Notes.Clear();
    m_Advice.Clear();
    m_Warnings.Clear();
    m_Published = false;
    m_Started = false;
    m_Done = false;
    m_Outcome = EOutcome::Running;
    m_Logging = true;
    if (m_LogFile.IsOpened())
        m_LogFile.Close();
    m_LogList->Clear();
    m_WarningsText->Clear();
    m_WarningsLabel->Hide();
    m_WarningsText->Hide();
    m_StatusText->SetLabel(_("Initializing..."));
    m_Gauge->SetValue(0);
    m_VisitLink->Hide();
    m_CopyLink->Hide();
    m_CancelButton->SetLabel(_("Please wait..."));
    // Takes back the default button that the last Finish set, so that Enter presses nothing during
    // the new run.
    SetDefaultItem(nullptr);
    SetTitle(title);
    Layout();
}

// Showing the dialog is what starts the run. m_Started is set before the call is queued, so hiding
// and showing the window again does not queue a second run; Reset clears it for the next one.
bool CPublishWebsiteDlg::Show(bool show)
{
    const bool changed = wxDialog::Show(show);
    // The run starts once the dialog is on the screen, from its own event
    // loop, so that nothing waits for a fixed time.
    if (show && !m_Started)
    {
        m_Started = true;
        CallAfter([this] { OnPublish(); });
    }
    return changed;
}

// Adds a line to the list in every case and to the log file only while that is open. Selecting the
// new line scrolls the list to it.
void CPublishWebsiteDlg::AddLogLine(const wxString& text)
{
    const int line = m_LogList->Append(text);
    m_LogList->SetSelection(line);
    if (m_Logging && m_LogFile.IsOpened())
    {
        const wxString line = FormatPublishLogLine(wxDateTime::Now(), text);
        // The buffer is kept in a variable so that the bytes stay valid for Write. Its length
        // counts UTF-8 bytes, not characters: a line with one "é" is one byte longer than its
        // text.
        const wxScopedCharBuffer bytes = line.utf8_str();
        m_LogFile.Write(bytes.data(), bytes.length());
        // Flushing after each line leaves the log complete up to the last step if the program ends
        // in the middle of a run.
        m_LogFile.Flush();
    }
}

// The run itself, called from the event loop. It prepares the log, scans the folder, then either
// starts the upload and returns at once, leaving the end to OnFtpStatusProgress, or copies here
// and calls Finish directly.
void CPublishWebsiteDlg::OnPublish()
{
    // A finished run or a running job makes a repeated call do nothing, so one run cannot be
    // started on top of another.
    if (m_Done || m_PublishThread)
        return;
    // Update paints the window now; the scan that follows keeps the event loop from doing so.
    Refresh();
    Update();

    int timeout = 30;
    {
        CConfigStore config;
        m_Logging = config.ReadBool("/EnableLogging", false);
        timeout = config.ReadInt("/PublishTimeout", 30, 1, 3600);
    }
    if (m_Logging)
    {
        const wxString folder = CBriselApp::GetUserDataFolder();
        // A log file that cannot be opened only switches logging to file off: the publish goes on
        // and its lines still reach the list. Mode "ab" appends, so the logs of earlier runs are
        // kept.
        if (!MakeSureDirectoryPathExists(folder) || !m_LogFile.Open(folder + "/publish.txt", "ab"))
            m_Logging = false;
    }

    AddLogLine("*** START OF PUBLISH ***");
    for (const wxString& note : m_Notes)
        AddLogLine(note);
    // Advice goes to the log alone. Unlike m_Notes it is neither shown in the warnings box nor
    // counted by Finish, so a run with nothing but advice still ends as Published.
    for (const wxString& note : m_Advice)
        AddLogLine(note);
    ShowWarnings();
    AddLogLine(_("Scanning publish folder..."));
    const CPublishFileList list = ScanPublishFolder(m_LocalFolder);
    AddLogLine(wxString::Format(_("Found %d file(s)."), static_cast<int>(list.m_Files.GetCount())));
    if (!m_MissingFiles.IsEmpty())
    {
        AddLogLine(wxPLURAL("A file the pages use was not found and is not published:",
                            "Files the pages use were not found and are not published:", m_MissingFiles.GetCount()));
        for (const wxString& file : m_MissingFiles)
            AddLogLine("    " + file);
    }

    // Type 0 is a folder this computer can reach; any other type goes through the upload job.
    if (m_Location.m_Type != 0)
    {
        auto* job = new wxPublishThread(m_Location.m_Host, m_Location.m_Port, m_Location.m_Passive,
                                        m_Location.m_UserName, m_Location.m_Password, m_Location.m_Folder,
                                        m_LocalFolder, list.m_Folders, list.m_Files, this);
        // The job's public fields are set before Run, while no other thread can read them. After
        // that they belong to the job until Wait has returned.
        job->m_Timeout = timeout;
        job->m_TotalBytes = list.m_TotalBytes;
        job->m_ModifiedOnly = m_ModifiedOnly;
        job->m_Record.Load(CPublishRecord::FileFor(m_Location));
        if (job->Create() != wxTHREAD_NO_ERROR || job->Run() != wxTHREAD_NO_ERROR)
        {
            // A job that never ran sends no final notice, so it is deleted here and the run is
            // finished by hand; otherwise the dialog would wait for an end that never comes.
            delete job;
            AddLogLine(_("The upload could not be started."));
            Finish(false);
            return;
        }
        // Even a job that ends at once finds this pointer set: its notices are queued and are
        // handled only after this method has returned to the event loop.
        m_PublishThread = job;
        return;
    }

    const bool copied = CopyToFolder(list);
    AddLogLine(_("Removing temporary files..."));
    // Done after a failed copy too, and before Finish, which closes the log file.
    RemovePublishedTemporaryFiles(m_LocalFolder, list);
    Finish(copied);
}

// Copies the scanned files into the destination and returns false at the first failure, after
// logging it. What was copied until then stays there. The folders are made first, so every file
// finds its place ready.
bool CPublishWebsiteDlg::CopyToFolder(const CPublishFileList& list)
{
    const wxString destination = m_Location.m_Folder;
    if (!IsValidPublishDestination(destination))
    {
        AddLogLine(wxString::Format(_("The folder '%s' is not a full path: choose the folder to publish to."),
                                    destination));
        return false;
    }
    // Which folder could not be made and the system's reason ("Read-only
    // file system", "Permission denied", a file in its place).
    const auto cannotMake = [this](const wxString& folder, const wxString& reason) {
        AddLogLine(reason.empty() ? wxString::Format(_("Unable to create the folder '%s'."), folder)
                                  : wxString::Format(_("Unable to create the folder '%s': %s."), folder, reason));
    };
    wxString reason;
    if (!MakeSureDirectoryPathExists(destination, reason))
    {
        cannotMake(destination, reason);
        return false;
    }
    for (const wxString& folder : list.m_Folders)
    {
        wxString target;
        reason.clear();
        // A folder name that leads out of the destination leaves made false, and nothing is
        // created for it. The message then names the folder as listed if no target path was built.
        bool made = JoinInsideFolder(destination, folder, target);
        if (made && !wxFileName::DirExists(target))
            made = MakeFolder(target, reason);
        if (!made)
        {
            cannotMake(target.empty() ? folder : target, reason);
            return false;
        }
    }
    uint64_t copied = 0;
    int changed = 0;
    for (const wxString& file : list.m_Files)
    {
        // The short name is for the messages only; the target is built from the path relative to
        // the local folder, so that files of the same name in different folders stay apart.
        const wxString name = wxFileName(file).GetFullName();
        const wxString relative = RelativePublishPath(file, m_LocalFolder);
        wxString target;
        if (!JoinInsideFolder(destination, relative, target))
        {
            AddLogLine(wxString::Format(_("Unable to copy '%s': the name leads outside the folder."), relative));
            return false;
        }
        // A local destination is compared directly with what it holds.
        if (!(m_ModifiedOnly && SameFileContents(file, target)))
        {
            const wxString text = wxString::Format(_("Copying '%s'..."), name);
            AddLogLine(text);
            m_StatusText->SetLabel(text);
            wxString error;
            if (!CopyRegularFile(file, target, &error))
            {
                AddLogLine(wxString::Format(_("Unable to copy '%s'."), name) + (error.empty() ? "" : " " + error));
                return false;
            }
            ++changed;
        }
        // Skipped files count as well, so that the gauge still reaches the end in a "modified
        // only" run. With 400 bytes in total, a skipped file of 100 and a copied one of 200 give
        // 300 / 400 * 100 = 75. A total of zero shows 0 instead of dividing by it.
        copied += static_cast<uint64_t>(wxFileName::GetSize(file).GetValue());
        m_Gauge->SetValue(list.m_TotalBytes ? static_cast<int>(static_cast<double>(copied) / list.m_TotalBytes * 100.0)
                                            : 0);
    }
    // The copies reach the disk together, once.
    wxString error;
    if (!FlushFileSystemOf(destination, &error))
    {
        AddLogLine(error);
        return false;
    }
    if (m_ModifiedOnly)
        AddLogLine(wxString::Format(_("Changed files copied: %d of %d."), changed,
                                    static_cast<int>(list.m_Files.size())));
    return true;
}

// Brings the warnings box in line with m_Notes. It is called at the start of a run and again from
// Finish, once the upload's warnings have joined the notes.
void CPublishWebsiteDlg::ShowWarnings()
{
    const bool any = !m_Notes.IsEmpty();
    // ChangeValue sends no text event. The 0 turns off wxJoin's escaping, so a line break inside a
    // note gets no backslash before it.
    m_WarningsText->ChangeValue(wxJoin(m_Notes, '\n', 0));
    m_WarningsText->ShowPosition(0);
    // If the box is already shown or hidden as needed, the new text is enough and the window keeps
    // its size.
    if (m_WarningsText->IsShown() == any)
        return;
    m_WarningsLabel->Show(any);
    m_WarningsText->Show(any);
    // The dialog grows by the list rather than squeezing the log.
    if (GetSizer())
    {
        // The size is asked for after the box was shown, because a sizer leaves hidden windows
        // out. The window only grows: a height or width the user has already made larger is kept.
        const wxSize wanted = GetSizer()->GetMinSize();
        SetMinClientSize(wanted);
        if (GetClientSize().y < wanted.y)
            SetClientSize(wxSize(std::max(GetClientSize().x, wanted.x), wanted.y));
    }
    Layout();
}

// Ends a run of either kind. The tests go from worst to best and the first that holds wins: a run
// that arrived with 2 missing files and 1 note is FinishedWithErrors and reports the 2 files, not
// the note.
void CPublishWebsiteDlg::Finish(bool success)
{
    // Title, status, gauge and the visit link say how the run ended: a site
    // that did not arrive is not offered for a visit.
    m_Outcome = !success                 ? EOutcome::Failed
                : !m_MissingFiles.IsEmpty() ? EOutcome::FinishedWithErrors
                : !m_Notes.IsEmpty() || !m_Warnings.IsEmpty() ? EOutcome::PublishedWithWarnings
                                            : EOutcome::Published;
    m_VisitLink->Show(success && !GetVisitAddress().empty());
    m_CopyLink->Show();
    m_LinkSizer->Layout();
    wxString status;
    wxString title;
    switch (m_Outcome)
    {
    case EOutcome::Failed:
        AddLogLine(_("Publish failed!"));
        status = _("Publish failed");
        title = _("Publishing... Failed");
        break;
    case EOutcome::FinishedWithErrors:
        status = wxString::Format(wxPLURAL("Publishing finished with errors: %d file was not found.",
                                           "Publishing finished with errors: %d files were not found.",
                                           m_MissingFiles.GetCount()),
                                  static_cast<int>(m_MissingFiles.GetCount()));
        AddLogLine(status);
        title = _("Publishing... Finished with errors");
        break;
    case EOutcome::PublishedWithWarnings:
        // What the upload found (files the web server cannot read) comes
        // first, in the headline and the list.
        for (size_t i = m_Warnings.GetCount(); i-- > 0;)
            m_Notes.Insert(m_Warnings[i], 0);
        // The loop above inserts from the last warning to the first, which keeps their order:
        // warnings A, B and note N become A, B, N.
        ShowWarnings();
        // A warning from the upload becomes the headline itself. The count is used when there were
        // none, so it then covers just the notes.
        status = !m_Warnings.IsEmpty() ? m_Warnings[0] : wxString::Format(wxPLURAL("Published with warnings: %d warning, listed above the log.",
                                           "Published with warnings: %d warnings, listed above the log.",
                                           m_Notes.GetCount()),
                                  static_cast<int>(m_Notes.GetCount()));
        AddLogLine(status);
        title = _("Publishing... Published with warnings");
        break;
    default:
        status = _("Successfully published!");
        AddLogLine(status);
        title = _("Publishing... Done");
        break;
    }
    AddLogLine("*** END OF PUBLISH ***");
    // Closed after the end line so that this still reaches the file. Anything that must be in the
    // file has to be logged before Finish is called.
    if (m_LogFile.IsOpened())
        m_LogFile.Close();
    m_StatusText->SetLabel(status);
    // True for runs with missing files or warnings too: it says that the site arrived, while
    // m_Outcome says how well.
    m_Published = success;
    m_Done = true;
    // A failed run keeps the gauge where it stopped.
    if (success)
        m_Gauge->SetValue(100);
    SetTitle(title);
    m_CancelButton->SetLabel(_("Done"));
    // Enter presses Done now; while the run went on it pressed nothing.
    m_CancelButton->SetDefault();
    Layout();
    Refresh();
}

void CPublishWebsiteDlg::OnFtpStatusUpdate(wxCommandEvent& event)
{
    AddLogLine(event.GetString());
    m_StatusText->SetLabel(event.GetString());
}

// Handles both meanings of the progress event: a value other than -1 moves the gauge, and -1 ends
// the run, with empty text for success.
void CPublishWebsiteDlg::OnFtpStatusProgress(wxCommandEvent& event)
{
    if (event.GetInt() != -1)
    {
        m_Gauge->SetValue(std::max(0, std::min(100, event.GetInt())));
        return;
    }
    // The job has ended: it is joined before anything else happens.
    wxPublishThread* job = m_PublishThread;
    // Cleared first, so that the rest of the dialog no longer sees a running job while this one is
    // joined and deleted.
    m_PublishThread = nullptr;
    const bool success = event.GetString().empty();
    if (job)
    {
        // Wait comes before the job's results are read: only then has its thread stopped writing
        // them, which is why they need no lock.
        job->Wait();
        m_Warnings = job->m_Warnings;
        // Pages whose files the server lost are made again by the next
        // "modified only" publish.
        const wxString pages = CPublishRecord::PagesFileFor(m_Location);
        // A full publish is left out because it does not rely on that file to choose its pages.
        if (m_ModifiedOnly && !job->m_LostFiles.IsEmpty() && wxFileExists(pages))
            wxRemoveFile(pages);
        // Whatever the server confirmed is what the location now holds.
        wxString error;
        // Saved after a failed or stopped upload as well. If 3 of 10 files were confirmed, the
        // record knows those 3 and the next "modified only" run can skip them if unchanged. A
        // failed save is logged but does not change the outcome.
        if (!job->m_Record.Save(CPublishRecord::FileFor(m_Location), &error) && !error.empty())
            AddLogLine(error);
        delete job;
    }
    Finish(success);
}

// During an upload the button only asks the job to stop. The dialog stays open until the job's
// final notice has led to Finish, and the next click then closes it.
void CPublishWebsiteDlg::OnCancelClick(wxCommandEvent& event)
{
    if (m_PublishThread)
    {
        m_PublishThread->RequestStop();
        return;
    }
    if (IsModal())
        EndModal(ID_CLOSED);
    else
        event.Skip();
}

void CPublishWebsiteDlg::OnCloseWindow(wxCloseEvent& event)
{
    // Closing is refused during an upload, unless the system does not allow a refusal; in that
    // case the destructor stops and joins the job.
    if (m_PublishThread && event.CanVeto())
    {
        event.Veto();
        return;
    }
    event.Skip();
}

bool CPublishWebsiteDlg::Validate()
{
    // wxDialog validates before it accepts and closes, so failing here keeps that way out shut
    // while a job is running.
    return !m_PublishThread && wxDialog::Validate();
}

wxString CPublishWebsiteDlg::GetVisitAddress() const
{
    return BuildVisitAddress(m_Location, m_PagePath);
}

wxArrayString CPublishWebsiteDlg::GetLogLines() const
{
    // Read from the list, so the lines are there even when logging to file is off; Reset empties
    // them.
    return m_LogList->GetStrings();
}

// The event is not skipped: a skipped one would make wxWidgets open the link's own text as an
// address.
void CPublishWebsiteDlg::OnVisitWebsiteHyperlinkClicked(wxHyperlinkEvent& /*event*/)
{
    const wxString address = GetVisitAddress();
    if (!address.empty())
        CBrowserLauncher::Get().OpenInDefaultBrowser(address);
}

void CPublishWebsiteDlg::OnCopyHyperlinkClicked(wxHyperlinkEvent& /*event*/)
{
    wxString text;
    for (const wxString& line : m_LogList->GetStrings())
        text += line + "\r\n";
    if (wxTheClipboard->Open())
    {
        // The clipboard takes ownership of the data object, so it is not deleted here.
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
}
