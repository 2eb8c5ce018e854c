// The FTP file manager: see FtpManagerDlg.h.
#include "publish/FtpManagerDlg.h"

#include "core/FileHelpers.h"
#include "core/ModalDialog.h"
#include "publish/FtpDownloadThread.h"
#include "publish/FtpListing.h"
#include "publish/FtpPermissionsDlg.h"
#include "publish/FtpUploadThread.h"
#include "publish/PublishMessage.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>

#include <algorithm>

// Shows one server folder at a time in a list and lets the user browse it, change it and move
// files. Commands share the one client m_Ftp and go through RunOnServer, which runs them one by
// one on a worker thread and brings the outcome back to the window's thread. Downloads and uploads
// run as separate thread objects kept in m_Transfers and report through status events. m_Busy
// guards the shared client, and together with m_ActiveTransfers it keeps the dialog open while
// work is running. Each list row owns a heap-allocated CFtpItemData, which has to be freed
// whenever the row goes.
wxIMPLEMENT_DYNAMIC_CLASS(CFtpManagerDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CFtpManagerDlg, wxDialog)
    EVT_LIST_COL_CLICK(CFtpManagerDlg::ID_FILES, CFtpManagerDlg::OnFilesColLeftClick)
    EVT_BUTTON(CFtpManagerDlg::ID_CONNECT, CFtpManagerDlg::OnConnectClick)
    EVT_BUTTON(CFtpManagerDlg::ID_DISCONNECT, CFtpManagerDlg::OnDisconnectClick)
    EVT_BUTTON(CFtpManagerDlg::ID_DOWNLOAD, CFtpManagerDlg::OnDownloadClick)
    EVT_BUTTON(CFtpManagerDlg::ID_UPLOAD, CFtpManagerDlg::OnUploadClick)
    EVT_BUTTON(CFtpManagerDlg::ID_DELETE, CFtpManagerDlg::OnDeleteClick)
    EVT_BUTTON(CFtpManagerDlg::ID_NEW_FOLDER, CFtpManagerDlg::OnCreateFolderClick)
    EVT_BUTTON(CFtpManagerDlg::ID_PERMISSIONS, CFtpManagerDlg::OnPropertiesClick)
    EVT_BUTTON(CFtpManagerDlg::ID_MAKE_HOME, CFtpManagerDlg::OnSetasrootClick)
    EVT_BUTTON(CFtpManagerDlg::ID_RENAME, CFtpManagerDlg::OnRenameClick)
    EVT_MENU(wxUploadThread::ID_STATUS, CFtpManagerDlg::OnFtpStatusUpdate)
    EVT_MENU(wxUploadThread::ID_COMPLETE, CFtpManagerDlg::OnFtpStatusComplete)
    EVT_CLOSE(CFtpManagerDlg::OnCloseWindow)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
wxString Why(const CFtpClient& ftp)
{
    return ftp.DescribeFailure();
}
} // namespace

CFtpManagerDlg::CFtpManagerDlg() = default;

CFtpManagerDlg::CFtpManagerDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

// The command worker uses this object and m_Ftp, so it has to end before the members are
// destroyed. It is not interrupted, so the window may wait here until the running command returns.
CFtpManagerDlg::~CFtpManagerDlg()
{
    // Nothing the workers post can reach a window that is gone: they are
    // stopped and joined here.
    if (m_Worker.joinable())
        m_Worker.join();
    for (wxUploadThread* worker : m_Transfers)
    {
        // The request comes before Wait so that the thread can end early instead of finishing its
        // file. Wait has to return before the delete, because the thread still runs code of this
        // object.
        worker->RequestStop();
        worker->Wait();
        delete worker;
    }
    m_Transfers.clear();
    // The list is missing when the dialog was default-constructed and Create never ran. ClearItems
    // is needed because the control does not free the data behind its rows.
    if (m_FileList)
        ClearItems();
}

bool CFtpManagerDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                            const wxSize& size, long style)
{
    // Keeps command events of the dialog's controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style, "dialog"))
        return false;
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void CFtpManagerDlg::CreateControls()
{
    // The font is set before anything else because ConvertDialogToPixels measures in units of the
    // current font.
    SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxEXPAND | wxALL, 5);
    auto* left = new wxBoxSizer(wxVERTICAL);
    row->Add(left, 1, wxEXPAND);
    m_FileList = new wxListCtrl(this, ID_FILES, wxDefaultPosition, ConvertDialogToPixels(wxSize(310, 180)),
                                wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    left->Add(m_FileList, 1, wxEXPAND | wxALL, 5);
    m_LogList = new wxListBox(this, ID_LOG, wxDefaultPosition, ConvertDialogToPixels(wxSize(310, 50)), 0, nullptr,
                              wxLB_SINGLE);
    left->Add(m_LogList, 0, wxEXPAND | wxALL, 5);

    // The order matters: AddItem uses image 0 for folders and image 1 for files. AssignImageList
    // below hands the list over to the control, which deletes it.
    auto* images = new wxImageList(16, 16, true, 2);
    images->Add(wxArtProvider::GetBitmap(wxART_FOLDER, wxART_LIST, wxSize(16, 16)));
    images->Add(wxArtProvider::GetBitmap(wxART_NORMAL_FILE, wxART_LIST, wxSize(16, 16)));
    m_FileList->AssignImageList(images, wxIMAGE_LIST_SMALL);
    m_FileList->InsertColumn(0, _("Name"));
    m_FileList->InsertColumn(1, _("Size"));
    m_FileList->InsertColumn(2, _("Date"));
    for (int column = 0; column < 3; ++column)
        m_FileList->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);

    auto* right = new wxBoxSizer(wxVERTICAL);
    row->Add(right, 0, wxEXPAND);
    const std::pair<int, wxString> buttons[] = {
        {ID_CONNECT, _("&Connect")},         {ID_DISCONNECT, _("Disconnec&t")},
        {ID_DOWNLOAD, _("&Download...")},    {ID_UPLOAD, _("&Upload...")},
        {ID_DELETE, _("De&lete")},           {ID_RENAME, _("Re&name...")},
        {ID_NEW_FOLDER, _("New &Folder...")}, {ID_PERMISSIONS, _("&Permissions...")},
        {ID_MAKE_HOME, _("&Make Home")},
    };
    for (const auto& [id, label] : buttons)
    {
        auto* button = new wxButton(this, id, label);
        right->Add(button, 0, wxEXPAND | wxALL, 5);
        // The connect button is kept apart because it is enabled in the opposite state to all the
        // others; see UpdateButtons.
        if (id == ID_CONNECT)
            m_ConnectButton = button;
        else
            m_Buttons.push_back(button);
    }
    right->Add(7, 8, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    right->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxEXPAND | wxALL, 5);

    // Mouse and key events do not travel up to the parent window, so the dialog's event table
    // would not see them; they are bound on the list itself.
    m_FileList->Bind(wxEVT_LEFT_DCLICK, &CFtpManagerDlg::OnLeftDClick, this);
    m_FileList->Bind(wxEVT_KEY_DOWN, &CFtpManagerDlg::OnKeyDown, this);
    UpdateButtons();
}

// Has to be called after each change of m_Connected or m_Busy, since the buttons do not follow
// these flags by themselves.
void CFtpManagerDlg::UpdateButtons()
{
    m_ConnectButton->Enable(!m_Connected && !m_Busy);
    for (wxButton* button : m_Buttons)
        button->Enable(m_Connected && !m_Busy);
    // The list stays enabled while a command runs, so double clicks and keys can still arrive
    // then; OnDownloadClick and OnRenameClick therefore test m_Busy themselves.
    m_FileList->Enable(m_Connected);
}

void CFtpManagerDlg::Log(const wxString& text)
{
    const int line = m_LogList->Append(text);
    m_LogList->SetSelection(line);
}

// Runs work on a worker thread and then done on the window's thread. work must touch nothing but
// the client and data it shares with done, since controls belong to the window's thread. done can
// read that data without a lock because the worker has been joined before it runs.
void CFtpManagerDlg::RunOnServer(std::function<void(CFtpClient&)> work, std::function<void()> done)
{
    // A call during a running command is dropped: neither work nor done runs, so a caller must not
    // count on done.
    if (m_Busy)
        return;
    m_Busy = true;
    UpdateButtons();
    // Assigning to a std::thread that is still joinable would end the program.
    if (m_Worker.joinable())
        m_Worker.join();
    m_Worker = std::thread([this, work, done] {
        work(m_Ftp);
        // This is queued for the window's event loop, so it cannot run before the assignment to
        // m_Worker above is complete, however quickly work returns.
        CallAfter([this, done] {
            if (m_Worker.joinable())
                m_Worker.join();
            // Cleared before done, so that done itself may start the next command.
            m_Busy = false;
            done();
            UpdateButtons();
        });
    });
}

void CFtpManagerDlg::OnConnectClick(wxCommandEvent& /*event*/)
{
    if (m_Connected || m_Busy)
        return;
    CFtpSettings settings;
    settings.m_Host = m_Host;
    settings.m_Port = m_Port;
    settings.m_Passive = m_Passive;
    settings.m_UserName = m_UserName;
    settings.m_Password = m_Password;
    // m_Busy was tested above, so no worker is using the client while its settings change.
    m_Ftp.SetSettings(settings);
    Log(wxString::Format(_("Connecting to %s..."), m_Host));
    // The results live on the heap and are shared by both lambdas, because this function has
    // returned long before either of them finishes.
    auto result = std::make_shared<std::pair<bool, wxString>>();
    auto chmod = std::make_shared<bool>(false);
    RunOnServer(
        [result, chmod](CFtpClient& ftp) {
            result->first = ftp.Connect();
            if (!result->first)
            {
                // Clone copies the characters, so that no string buffer is shared between the
                // worker and the client.
                result->second = Why(ftp).Clone();
                return;
            }
            wxArrayString lines;
            // The answer just decides whether permissions can be changed. When the command fails,
            // the flag stays false and the connection still counts as made.
            ftp.RawCommand("SITE HELP", &lines);
            for (const wxString& line : lines)
                *chmod = *chmod || line.Upper().Find("CHMOD") != wxNOT_FOUND;
            result->second = ftp.GetEntryPath().Clone();
        },
        [this, result, chmod] {
            if (!result->first)
            {
                Log(wxString::Format(_("FTP connection error: %s"), result->second));
                return;
            }
            m_Connected = true;
            m_ChmodSupported = *chmod;
            Log(_("Succesfully connected."));
            Log(wxString::Format(_("Current directory is '%s'"), result->second));
            const wxString folder = result->second;
            // Posted instead of called, so the listing starts after this completion has ended and
            // the buttons have been updated.
            CallAfter([this, folder] { ShowFolder(folder); });
        });
}

void CFtpManagerDlg::OnDisconnectClick(wxCommandEvent& /*event*/)
{
    if (m_Busy)
        return;
    Log(_("Closing FTP connection..."));
    // Runs on the window's thread, which the m_Busy test makes possible: no worker holds the
    // client now. Transfers are left alone, as they do not use m_Ftp.
    m_Ftp.Close();
    m_Connected = false;
    UpdateButtons();
}

// Brings a folder path into the one form that the ".." handling relies on: single slashes and none
// at the end, except for the root. An empty text becomes "/".
wxString CFtpManagerDlg::NormalizeFolder(const wxString& folder)
{
    wxString text = folder;
    text.Replace("\\", "/");
    // One pass can leave new pairs behind: "////" becomes "//" and then "/". The loop ends when a
    // pass replaces nothing.
    while (text.Replace("//", "/") > 0)
    {
    }
    // The length test keeps the root from being cut to an empty text.
    if (text.length() > 1 && text.EndsWith("/"))
        text.RemoveLast();
    return text.empty() ? wxString("/") : text;
}

// Enters and lists a folder, then replaces the rows. Until the listing has succeeded neither the
// rows nor m_CurrentFolder change, so after an error the user still sees the previous folder and
// later commands still build their paths from it. done may be empty; it receives whether the
// folder is now shown.
void CFtpManagerDlg::ShowFolder(const wxString& folder, std::function<void(bool)> done)
{
    Log(wxString::Format(_("Setting remote folder to %s..."), folder));
    struct SResult
    {
        bool ok = false;
        wxString why;
        wxString path;
        std::vector<CFtpEntry> entries;
        wxArrayString bad;
    };
    auto result = std::make_shared<SResult>();
    const wxString requested = folder.Clone();
    RunOnServer(
        [result, requested](CFtpClient& ftp) {
            result->path = ftp.Resolve(requested);
            if (!ftp.ChangeFolder(result->path))
            {
                result->why = Why(ftp).Clone();
                return;
            }
            // A listing can succeed and still have unreadable lines; these are collected and
            // logged below instead of failing the whole folder.
            result->ok = ftp.List(result->path, result->entries, &result->bad);
            if (!result->ok)
                result->why = Why(ftp).Clone();
        },
        [this, result, done] {
            if (!result->ok)
            {
                Log(wxString::Format("ERROR: %s", result->why));
                if (done)
                    done(false);
                return;
            }
            // Set before the rows are added, because the ".." row depends on whether this is the
            // root.
            m_CurrentFolder = NormalizeFolder(result->path);
            ClearItems();
            for (const wxString& line : result->bad)
                Log(wxString::Format(_("Unreadable listing line skipped: %s"), line));
            if (m_CurrentFolder != "/")
                AddItem("..", 0, wxDateTime::Now(), true, 0);
            for (const CFtpEntry& entry : result->entries)
                AddItem(entry.m_Name, entry.m_Size, entry.m_Date, entry.m_IsFolder, entry.m_Permissions);
            // Sorting comes before the selection, so that row 0 is the final first row: ".." in
            // any folder but the root.
            SortBy(0);
            if (m_FileList->GetItemCount() > 0)
                m_FileList->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            // The widths are fitted last, once the rows that determine them exist.
            for (int column = 0; column < 3; ++column)
                m_FileList->SetColumnWidth(column, wxLIST_AUTOSIZE);
            if (done)
                done(true);
        });
}

// Adds a row at the end, without sorting, and returns its index. The data object allocated here
// belongs to the row: ClearItems and DeleteNext free it.
long CFtpManagerDlg::AddItem(const wxString& name, int64_t size, const wxDateTime& date, bool isFolder,
                             unsigned long permissions)
{
    auto* data = new CFtpItemData{name, size, date, isFolder, permissions};
    const long index = m_FileList->InsertItem(m_FileList->GetItemCount(), name, isFolder ? 0 : 1);
    m_FileList->SetItem(index, 1,
                        isFolder ? (name == ".." ? wxString("[UP-DIR]") : wxString("[SUB-DIR]"))
                                 : wxString::Format("%lld", static_cast<long long>(size)));
    // A date that is not valid leaves the cell blank, as it cannot be formatted.
    m_FileList->SetItem(index, 2, date.IsValid() ? date.FormatISODate() + " " + date.FormatISOTime() : wxString());
    m_FileList->SetItemPtrData(index, reinterpret_cast<wxUIntPtr>(data));
    return index;
}

// Accepts any index and returns null outside the list, so the -1 that GetSelected gives for no
// selection can be passed straight in. The pointer is good until its row is deleted or the folder
// is loaded again.
CFtpItemData* CFtpManagerDlg::GetItem(long index) const
{
    if (index < 0 || index >= m_FileList->GetItemCount())
        return nullptr;
    return reinterpret_cast<CFtpItemData*>(m_FileList->GetItemData(index));
}

// Compares names exactly, including case, and gives -1 when there is none. Completions use it
// instead of a remembered index, because the user may sort the list while a command runs.
long CFtpManagerDlg::FindItem(const wxString& name) const
{
    for (long i = 0; i < m_FileList->GetItemCount(); ++i)
    {
        if (GetItem(i) && GetItem(i)->m_Name == name)
            return i;
    }
    return -1;
}

void CFtpManagerDlg::ClearItems()
{
    // The data is freed first: after DeleteAllItems the pointers to it would be lost.
    for (long i = 0; i < m_FileList->GetItemCount(); ++i)
        delete GetItem(i);
    m_FileList->DeleteAllItems();
}

long CFtpManagerDlg::GetSelected() const
{
    return m_FileList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// Orders two rows for a column: 0 name, 1 size, 2 date, in ascending order. The ".." row stays on
// top whatever the column, and folders come before files, so sorted by size a folder still
// precedes a file of 10 bytes.
int CFtpManagerDlg::CompareItems(const CFtpItemData& a, const CFtpItemData& b, int column)
{
    if (a.m_Name == "..")
        return -1;
    if (b.m_Name == "..")
        return 1;
    // A click on the header beyond the last column can report -1; such rows compare as equal.
    if (column < 0 || column > 2)
        return 0;
    if (a.m_IsFolder != b.m_IsFolder)
        return a.m_IsFolder ? -1 : 1;
    // Names are compared without case, so "Index" and "index" tie here although FindItem tells
    // them apart.
    if (column == 0)
        return a.m_Name.CmpNoCase(b.m_Name);
    if (column == 1)
        return a.m_Size < b.m_Size ? -1 : (a.m_Size > b.m_Size ? 1 : 0);
    if (a.m_Date.IsEarlierThan(b.m_Date))
        return -1;
    return a.m_Date.IsLaterThan(b.m_Date) ? 1 : 0;
}

namespace
{
int wxCALLBACK CompareFunction(wxIntPtr item1, wxIntPtr item2, wxIntPtr column)
{
    // SortItems hands over each row's item data, not its index. A row without a CFtpItemData would
    // be dereferenced as null here, so rows must be added through AddItem.
    return CFtpManagerDlg::CompareItems(*reinterpret_cast<CFtpItemData*>(item1),
                                        *reinterpret_cast<CFtpItemData*>(item2), static_cast<int>(column));
}
} // namespace

void CFtpManagerDlg::SortBy(int column)
{
    m_FileList->SortItems(CompareFunction, column);
}

void CFtpManagerDlg::OnFilesColLeftClick(wxListEvent& event)
{
    SortBy(event.GetColumn());
    event.Skip();
}

void CFtpManagerDlg::OnLeftDClick(wxMouseEvent& event)
{
    wxCommandEvent command;
    OnDownloadClick(command);
    event.Skip();
}

void CFtpManagerDlg::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_RETURN)
    {
        wxCommandEvent command;
        OnDownloadClick(command);
    }
    else if (event.GetKeyCode() == WXK_F2)
    {
        wxCommandEvent command;
        OnRenameClick(command);
    }
    // Skipped in every case, so that the list still handles arrows and its other keys.
    event.Skip();
}

// Acts on the selected row: ".." goes up, a folder is entered, and a file is downloaded after
// asking for a local path.
void CFtpManagerDlg::OnDownloadClick(wxCommandEvent& /*event*/)
{
    if (!m_Connected || m_Busy)
        return;
    const long selected = GetSelected();
    const CFtpItemData* item = GetItem(selected);
    if (!item)
        return;
    if (item->m_Name == "..")
    {
        // Splits at the last slash: "/pub/site" gives the parent "/pub" and the name "site". For
        // "/pub" the part before the slash is empty, which becomes "/".
        const int slash = m_CurrentFolder.Find('/', true);
        const wxString leaving = slash == wxNOT_FOUND ? m_CurrentFolder : m_CurrentFolder.Mid(slash + 1);
        wxString parent = slash == wxNOT_FOUND ? wxString() : m_CurrentFolder.Left(slash);
        if (parent.empty())
            parent = "/";
        // After going up, the folder just left is selected, so that the user keeps their place.
        // When the parent could not be shown, or no longer lists that name, the selection stays as
        // it is.
        ShowFolder(parent, [this, leaving](bool ok) {
            const long found = ok ? FindItem(leaving) : -1;
            if (found >= 0)
            {
                // ShowFolder has selected row 0, which is cleared before the new selection.
                m_FileList->SetItemState(0, 0, wxLIST_STATE_SELECTED);
                m_FileList->SetItemState(found, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            }
        });
        return;
    }
    if (item->m_IsFolder)
    {
        ShowFolder(CFtpClient::Join(m_CurrentFolder, item->m_Name));
        return;
    }
    std::unique_ptr<wxFileDialogBase> dialog = CreatePublishFileDialog(
        this, _("Download to"), item->m_Name, _("All Files (*.*)|*.*"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (ShowModalDialog(*dialog) != wxID_OK)
        return;
    const wxString path = dialog->GetPath();
    Log(wxString::Format(_("Downloading '%s' (0%%)..."), wxFileName(path).GetFullName()));
    // The last argument is the index of the log line just written; the worker's progress texts
    // replace that line. The index stays right because lines are appended to the log and not
    // removed.
    auto* worker = new wxDownloadThread(m_Host, m_Port, m_Passive, m_UserName, m_Password, m_CurrentFolder, path,
                                        this, static_cast<int>(m_LogList->GetCount()) - 1);
    // Taken from the listing. A size of 0, as when the listing told none, turns off the
    // percentages and the check for a short file.
    worker->m_ExpectedSize = item->m_Size;
    worker->m_RemoteName = item->m_Name.Clone();
    StartTransfer(worker, _("Failed to create download thread!"));
}

void CFtpManagerDlg::OnUploadClick(wxCommandEvent& /*event*/)
{
    if (!m_Connected)
        return;
    std::unique_ptr<wxFileDialogBase> dialog =
        CreatePublishFileDialog(this, _("Upload"), wxString(), _("All Files (*.*)|*.*"), wxFD_OPEN);
    if (ShowModalDialog(*dialog) != wxID_OK)
        return;
    const wxString path = dialog->GetPath();
    Log(wxString::Format(_("Uploading '%s' (0%%)..."), wxFileName(path).GetFullName()));
    // The line logged just above is the one this worker's progress will overwrite, so no other
    // line may be logged in between.
    auto* worker = new wxUploadThread(m_Host, m_Port, m_Passive, m_UserName, m_Password, m_CurrentFolder, path, this,
                                      static_cast<int>(m_LogList->GetCount()) - 1);
    StartTransfer(worker, _("Failed to create upload thread!"));
}

// Takes ownership of worker. If the thread does not start, it is deleted at once and failure is
// logged; otherwise it stays in m_Transfers until OnFtpStatusComplete or the destructor frees it.
void CFtpManagerDlg::StartTransfer(wxUploadThread* worker, const wxString& failure)
{
    if (worker->Create() != wxTHREAD_NO_ERROR || worker->Run() != wxTHREAD_NO_ERROR)
    {
        Log(failure);
        delete worker;
        return;
    }
    // Registering after the start is early enough: the worker's completion event is handled on
    // this same thread, so not before this function has returned.
    ++m_ActiveTransfers;
    m_Transfers.push_back(worker);
}

void CFtpManagerDlg::OnFtpStatusUpdate(wxCommandEvent& event)
{
    // -1 asks for a new line; any other number names the line to overwrite, and one outside the
    // log is ignored.
    if (event.GetInt() == -1)
        Log(event.GetString());
    else if (event.GetInt() >= 0 && static_cast<unsigned>(event.GetInt()) < m_LogList->GetCount())
        m_LogList->SetString(static_cast<unsigned>(event.GetInt()), event.GetString());
}

void CFtpManagerDlg::OnFtpStatusComplete(wxCommandEvent& event)
{
    auto* worker = static_cast<wxUploadThread*>(event.GetClientData());
    // The pointer from the event is only compared until it is found in the list, so a worker that
    // is no longer held there is not touched.
    const auto found = std::find(m_Transfers.begin(), m_Transfers.end(), worker);
    if (found != m_Transfers.end())
    {
        m_Transfers.erase(found);
        // The completion is posted from inside the thread's own Entry, which may still be
        // returning; deleting without this wait could free a running thread.
        worker->Wait();
        delete worker;
    }
    // After success the event carries the file's name and size. No row is added for a name already
    // in the list, nor for an empty name, which is what a download posts.
    if (event.GetInt() != -1 && !event.GetString().empty() && FindItem(event.GetString()) < 0)
        AddItem(event.GetString(), event.GetExtraLong(), wxDateTime::Now(), false, 0);
    --m_ActiveTransfers;
}

void CFtpManagerDlg::OnDeleteClick(wxCommandEvent& /*event*/)
{
    if (!m_Connected || m_Busy)
        return;
    if (ShowPublishMessage(nullptr, _("Are you sure you want to delete the selected file(s)?"),
                           _("Confirm File Delete"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION) != wxID_YES)
        return;
    // The entries are copied, because the rows and their data are freed one after another while
    // the deletions run.
    auto entries = std::make_shared<std::vector<CFtpItemData>>();
    for (long i = GetSelected(); i >= 0; i = m_FileList->GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    {
        if (GetItem(i) && GetItem(i)->m_Name != "..")
            entries->push_back(*GetItem(i));
    }
    DeleteNext(entries, 0);
}

// Deletes the entry at index and then posts itself for the next one, since RunOnServer takes one
// command at a time. It ends after the last entry or at the first failure; an empty list does
// nothing.
void CFtpManagerDlg::DeleteNext(std::shared_ptr<std::vector<CFtpItemData>> entries, size_t index)
{
    if (index >= entries->size())
        return;
    const CFtpItemData entry = (*entries)[index];
    const wxString path = CFtpClient::Join(m_CurrentFolder, entry.m_Name).Clone();
    auto ok = std::make_shared<bool>(false);
    // Folders and files need different commands. A folder's contents are not deleted first, so a
    // server may refuse one that is not empty.
    RunOnServer([path, entry, ok](CFtpClient& ftp) { *ok = entry.m_IsFolder ? ftp.RemoveFolder(path) : ftp.DeleteFile(path); },
                [this, entries, index, entry, ok] {
                    if (!*ok)
                    {
                        // The later entries stay as they are.
                        Log(_("Failed to remove: ") + entry.m_Name);
                        return;
                    }
                    Log((entry.m_IsFolder ? _("Succesfully removed directory: ") : _("Succesfully removed: ")) +
                        entry.m_Name);
                    const long found = FindItem(entry.m_Name);
                    if (found >= 0)
                    {
                        // The data goes before the row, since GetItem reads the pointer from the
                        // row.
                        delete GetItem(found);
                        m_FileList->DeleteItem(found);
                    }
                    // Posted so that this completion can end and update the buttons before the
                    // next command starts.
                    CallAfter([this, entries, index] { DeleteNext(entries, index + 1); });
                });
}

void CFtpManagerDlg::OnCreateFolderClick(wxCommandEvent& /*event*/)
{
    if (!m_Connected || m_Busy)
        return;
    wxTextEntryDialog ask(this, _("New Folder"), _("Folder"), wxString());
    ask.Centre();
    if (ShowModalDialog(ask) != wxID_OK)
        return;
    const wxString name = ask.GetValue().Clone();
    if (name.empty())
        return;
    // The name becomes the last part of a path, so "a/b" or ".." would reach another folder, and a
    // line break would end the command early. Such a name is reported as a failure without asking
    // the server.
    if (!IsPlainEntryName(name) || !CFtpClient::IsSafeName(name))
    {
        Log(_("Failed to create directory: ") + name);
        return;
    }
    const wxString path = CFtpClient::Join(m_CurrentFolder, name);
    auto ok = std::make_shared<bool>(false);
    RunOnServer([path, ok](CFtpClient& ftp) { *ok = ftp.MakeFolder(path); },
                [this, name, ok] {
                    if (*ok)
                    {
                        // The new row goes to the end of the list and finds its sorted place with
                        // the next sort or reload.
                        AddItem(name, 0, wxDateTime::Now(), true, 0);
                        Log(_("Succesfully created directory: ") + name);
                    }
                    else
                        Log(_("Failed to create directory: ") + name);
                });
}

void CFtpManagerDlg::OnRenameClick(wxCommandEvent& /*event*/)
{
    if (!m_Connected || m_Busy)
        return;
    const long selected = GetSelected();
    const CFtpItemData* item = GetItem(selected);
    if (!item || item->m_Name == "..")
        return;
    // Copied because the completion needs the old name after the row's data has taken the new one.
    const wxString oldName = item->m_Name.Clone();
    wxTextEntryDialog ask(this, _("New name"), _("Rename"), oldName);
    ask.Centre();
    if (ShowModalDialog(ask) != wxID_OK)
        return;
    const wxString newName = ask.GetValue().Clone();
    if (newName.empty() || newName == oldName)
        return;
    if (!IsPlainEntryName(newName) || !CFtpClient::IsSafeName(newName))
    {
        Log(_("Failed to rename: ") + oldName);
        return;
    }
    const wxString from = CFtpClient::Join(m_CurrentFolder, oldName);
    const wxString to = CFtpClient::Join(m_CurrentFolder, newName);
    auto ok = std::make_shared<bool>(false);
    RunOnServer([from, to, ok](CFtpClient& ftp) { *ok = ftp.Rename(from, to); },
                [this, oldName, newName, ok] {
                    // The row is searched again by its old name, as its index may have changed
                    // since the command was started.
                    const long found = FindItem(oldName);
                    if (!*ok || found < 0)
                    {
                        Log(_("Failed to rename: ") + oldName);
                        return;
                    }
                    // Data and visible text are changed together: FindItem and the sorting read
                    // the data, the user sees the text.
                    GetItem(found)->m_Name = newName;
                    m_FileList->SetItemText(found, newName);
                    Log(wxString::Format(_("Succesfully renamed '%s' to '%s'"), oldName, newName));
                });
}

void CFtpManagerDlg::OnPropertiesClick(wxCommandEvent& /*event*/)
{
    if (!m_Connected || m_Busy)
        return;
    // Known from the reply to SITE HELP at connection time, so no command is sent just to find
    // out.
    if (!m_ChmodSupported)
    {
        ShowPublishMessage(nullptr, _("This server does not support changing file permissions."), _("Permissions"),
                           wxOK | wxICON_INFORMATION);
        return;
    }
    const long selected = GetSelected();
    CFtpItemData* item = GetItem(selected);
    if (!item)
        return;
    CFtpPermissionsDlg dialog(this, 10038, _("Permissions"));
    dialog.SetMask(item->m_Permissions);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    const unsigned long mask = dialog.GetMask();
    const wxString name = item->m_Name.Clone();
    const wxString path = CFtpClient::Join(m_CurrentFolder, name);
    // The mask holds one octal digit in each hexadecimal digit, so printing 0x755 with %lx gives
    // the "755" the server expects.
    Log(_("Sending ") + wxString::Format("SITE CHMOD %lx ", mask) + name + "...");
    auto result = std::make_shared<std::pair<bool, wxString>>();
    RunOnServer(
        [path, mask, result](CFtpClient& ftp) {
            result->first = ftp.ChangeMode(mask, path);
            result->second = ftp.GetLastReply().Clone();
        },
        [this, name, mask, result] {
            // The server's own reply is logged whether it accepted or refused the change; an empty
            // text means that no reply line was received.
            if (result->second.empty())
                Log(_("Did not received any response!"));
            else
                Log(result->second);
            // Only an accepted change shows in the list.
            const long found = FindItem(name);
            if (result->first && found >= 0)
                GetItem(found)->m_Permissions = mask;
        });
}

void CFtpManagerDlg::OnSetasrootClick(wxCommandEvent& /*event*/)
{
    // Just remembers the folder in the dialog; nothing is sent to the server.
    if (m_Connected)
        m_HomeFolder = m_CurrentFolder;
}

void CFtpManagerDlg::OnCloseWindow(wxCloseEvent& event)
{
    // Refuses to close while work is running. When the close cannot be vetoed it goes ahead, and
    // the destructor stops and joins what is left.
    if ((m_ActiveTransfers > 0 || m_Busy) && event.CanVeto())
    {
        event.Veto();
        return;
    }
    // Passes the event on, so that the dialog's default handling does the actual closing.
    event.Skip();
}

// wxDialog's OK handling calls this before it closes, so returning false makes the OK button do
// nothing while transfers or commands run.
bool CFtpManagerDlg::Validate()
{
    if (m_ActiveTransfers > 0 || m_Busy)
        return false;
    return wxDialog::Validate();
}
