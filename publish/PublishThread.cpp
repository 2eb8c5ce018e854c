// The FTP upload job: see PublishThread.h.
#include "publish/PublishThread.h"

#include "publish/FtpClient.h"
#include "publish/PublishFiles.h"
#include "core/Sha256.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
// Makes the remote folder the server refused to enter, with the folders
// above it, as a local publish makes its folder; false (the server's
// answer kept) when the server refused for another reason or did not let
// the folder be made.
bool MakeRemoteFolder(CFtpClient& ftp, const wxString& folder, wxArrayString& made)
{
    if (ftp.GetLastCode() < 500 || ftp.GetLastCode() >= 600)
        return false;
    wxString path;
    for (const wxString& part : wxSplit(folder.Mid(1), '/', 0))
    {
        path += "/" + part;
        if (part.empty() || ftp.ChangeFolder(path))
            continue;
        if (!ftp.MakeFolder(path))
            return false;
        made.Add(path);
    }
    return ftp.ChangeFolder(folder);
}

// The entry of path in its folder's listing; false when the listing does
// not tell (it failed, or does not name path).
bool RemoteEntry(CFtpClient& ftp, const wxString& path, CFtpEntry& found)
{
    const int slash = path.Find('/', true);
    const wxString folder = slash <= 0 ? wxString("/") : path.Left(slash);
    const wxString name = path.Mid(slash + 1);
    // Hidden names are asked for only where the name is one: some servers
    // without MLSD refuse or misread the listing of hidden names.
    std::vector<CFtpEntry> entries;
    if (!ftp.List(folder, entries, nullptr, name.StartsWith(".")))
        return false;
    for (const CFtpEntry& entry : entries)
    {
        if (entry.m_Name == name)
        {
            found = entry;
            return true;
        }
    }
    return false;
}

// The mode the server gave the file, as its listing shows it (0x644 for
// rw-r--r--); 0 when the listing does not tell.
unsigned long RemoteMode(CFtpClient& ftp, const wxString& path)
{
    CFtpEntry entry;
    return RemoteEntry(ftp, path, entry) ? entry.m_Permissions : 0;
}

// Sends the mode as the FTP manager's permission dialog does (SITE CHMOD);
// once the server refused, nothing more is sent and refused keeps why.
void SetMode(CFtpClient& ftp, unsigned long mask, const wxString& path, wxString& refused)
{
    if (refused.empty() && !ftp.ChangeMode(mask, path))
        refused = ftp.DescribeFailure();
}

// Gives path the bits of needed that its mode (as listed, with its special
// bits) lacks, and takes none away: a folder the owner made writable for
// the web server's group stays so. Nothing is sent when none is missing, so
// that a server which clears the special bits with every change (the
// group of a set-group-id folder) keeps them.
void AddModeBits(CFtpClient& ftp, unsigned long mode, unsigned long special, unsigned long needed,
                 const wxString& path, wxString& refused)
{
    if ((mode & needed) != needed)
        SetMode(ftp, special | mode | needed, path, refused);
}

// A text no earlier run used, for the names of the files this run sends.
wxString NewUploadToken()
{
    std::random_device device;
    return wxString::Format("%08x%04x", device(), device() & 0xffff);
}

// The files that runs which did not end left, removed or put back, and the
// server's answer when it kept one.
struct SLeftovers
{
    int m_Removed = 0;
    int m_PutBack = 0;
    wxArrayString m_Links;
    wxString m_Kept;

    void Remove(CFtpClient& ftp, const wxString& path)
    {
        if (ftp.DeleteFile(path))
            ++m_Removed;
        else if (m_Kept.empty())
            m_Kept = ftp.DescribeFailure();
    }
};
} // namespace

// What the listings of the remote folder and of the site's folders on the
// server showed, by path below the remote folder ("" for the remote folder).
struct wxPublishThread::SRemoteSite
{
    std::set<wxString> m_Listed;  // the folders whose listing was read
    std::set<wxString> m_Files;   // the files (not folders) listed
    std::map<wxString, CFtpEntry> m_Entries;

    static wxString FolderOf(const wxString& relative)
    {
        const int slash = relative.Find('/', true);
        return slash == wxNOT_FOUND ? wxString() : relative.Left(slash);
    }
    // Whether the listings show that the server lacks the file: its
    // folder's listing does not name it, or that of a folder above does not
    // name the folder it lies in.
    bool Lacks(const wxString& relative) const
    {
        if (m_Listed.count(FolderOf(relative)) != 0)
            return m_Files.count(relative) == 0;
        for (wxString folder = FolderOf(relative); !folder.empty(); folder = FolderOf(folder))
        {
            if (m_Listed.count(FolderOf(folder)) != 0)
                return m_Entries.count(folder) == 0;
        }
        return false;
    }
    // Whether the listing shows the file with another size than size: cut
    // short by an upload that broke while it went under its own name, or
    // changed on the server.
    bool Differs(const wxString& relative, int64_t size) const
    {
        const auto listed = m_Entries.find(relative);
        return listed != m_Entries.end() && !listed->second.m_IsFolder && !listed->second.m_IsLink &&
               listed->second.m_SizeKnown && listed->second.m_Size != size;
    }
    // Lists the folder (relative, "" for the remote folder) into the
    // record of what the server holds.
    bool List(CFtpClient& ftp, const wxString& base, const wxString& folder, std::vector<CFtpEntry>& entries)
    {
        if (!ftp.List(folder.empty() ? base : CFtpClient::Join(base, folder), entries, nullptr, true))
            return false;
        m_Listed.insert(folder);
        for (const CFtpEntry& entry : entries)
        {
            const wxString relative = folder.empty() ? entry.m_Name : folder + "/" + entry.m_Name;
            m_Entries[relative] = entry;
            if (!entry.m_IsFolder || entry.m_IsLink)
                m_Files.insert(relative);
        }
        return true;
    }
};

void wxPublishThread::TellLeftovers(int removed, const wxString& kept)
{
    if (removed > 0)
        PostStatusUpdate(wxString::Format(_("Removed %d file(s) that an earlier upload left unfinished."), removed));
    if (!kept.empty())
        PostStatusUpdate(
            wxString::Format(_("The server kept a file that an earlier upload left unfinished: %s"), kept));
}

// Removes what runs that did not end left: the upload folders in the
// remote folder with the files waiting in them, and the parts that uploads
// once left beside the files they sent, in every folder of the site. An
// old file that a run set aside, and whose place is empty, goes back to it
// first, when it waits in a folder closed to others (a run's own). A link
// in the place of an upload folder is removed as a link: nothing it leads
// to is listed, removed or taken. site receives what the listings showed.
void wxPublishThread::RemoveLeftovers(CFtpClient& ftp, const wxString& base, const wxArrayString& folders,
                                      SRemoteSite& site)
{
    SLeftovers leftovers;
    wxArrayString places;
    places.Add(wxString());
    for (wxString folder : folders)
    {
        folder.Replace("\\", "/");
        places.Add(folder);
    }
    std::vector<CFtpEntry> baseEntries;
    // Lists a folder of the site (relative, "" for the remote folder) into
    // site, removing the parts that uploads once left there.
    const auto list = [&](const wxString& relativeFolder, std::vector<CFtpEntry>& entries) {
        if (!site.List(ftp, base, relativeFolder, entries))
            return false;
        for (const CFtpEntry& entry : entries)
        {
            if (entry.m_IsFolder || !IsOldUploadLeftover(entry.m_Name))
                continue;
            const wxString relative = relativeFolder.empty() ? entry.m_Name : relativeFolder + "/" + entry.m_Name;
            leftovers.Remove(ftp, CFtpClient::Join(base, relative));
            site.m_Files.erase(relative);
            site.m_Entries.erase(relative);
        }
        return true;
    };
    for (size_t i = 0; i < places.GetCount(); ++i)
    {
        std::vector<CFtpEntry> entries;
        if (list(places[i], entries) && i == 0)
            baseEntries = entries;
    }
    // The folders of the fixed names of earlier versions are looked for also
    // where the listing hides names that begin with a dot.
    for (const wxString& name : {wxString(".brisel-upload"), wxString("brisel-upload")})
    {
        if (site.m_Entries.count(name) == 0)
        {
            CFtpEntry unlisted;
            unlisted.m_Name = name;
            unlisted.m_IsFolder = true;
            baseEntries.push_back(unlisted);
        }
    }
    for (const CFtpEntry& entry : baseEntries)
    {
        if (!IsUploadFolderName(entry.m_Name))
            continue;
        const wxString path = CFtpClient::Join(base, entry.m_Name);
        // A file of that name is the owner's.
        if (!entry.m_IsFolder)
            continue;
        // A link goes as a link: DELE removes a link itself, and never a
        // folder, also where the listing shows what the link leads to.
        if (entry.m_IsLink || ftp.DeleteFile(path))
        {
            if (entry.m_IsLink && !ftp.DeleteFile(path))
            {
                if (leftovers.m_Kept.empty())
                    leftovers.m_Kept = ftp.DescribeFailure();
            }
            else
                leftovers.m_Links.Add(entry.m_Name);
            continue;
        }
        // Only a folder of a run's own holds old files to put back: closed
        // to every other account, and named with a run's token.
        const bool own = entry.m_Permissions != 0 && (entry.m_Permissions & 0x077) == 0 &&
                         entry.m_Name != ".brisel-upload" && entry.m_Name != "brisel-upload";
        std::vector<CFtpEntry> waiting;
        if (!ftp.List(path, waiting, nullptr, true))
            continue;
        for (const CFtpEntry& file : waiting)
        {
            if (file.m_IsFolder && !file.m_IsLink)
                continue;
            const wxString filePath = CFtpClient::Join(path, file.m_Name);
            wxString relative;
            // The place of a file the site no longer holds is looked at too.
            std::vector<CFtpEntry> unused;
            if (own && !file.m_IsFolder && AsideFilePath(file.m_Name, relative) &&
                site.m_Listed.count(SRemoteSite::FolderOf(relative)) == 0)
                list(SRemoteSite::FolderOf(relative), unused);
            if (own && !file.m_IsFolder && AsideFilePath(file.m_Name, relative) && site.Lacks(relative) &&
                ftp.Rename(filePath, CFtpClient::Join(base, relative)))
            {
                ++leftovers.m_PutBack;
                site.m_Files.insert(relative);
                site.m_Entries[relative] = file;
                site.m_Entries[relative].m_Name = relative.AfterLast('/');
                continue;
            }
            leftovers.Remove(ftp, filePath);
        }
        ftp.RemoveFolder(path);
    }
    for (const wxString& link : leftovers.m_Links)
        PostStatusUpdate(wxString::Format(_("Removed the link '%s', which stood where files wait while they are "
                                            "sent; nothing it leads to was used."),
                                          link));
    if (leftovers.m_PutBack > 0)
        PostStatusUpdate(wxString::Format(_("Put back %d file(s) that an earlier upload had set aside."),
                                          leftovers.m_PutBack));
    TellLeftovers(leftovers.m_Removed, leftovers.m_Kept);
}

wxPublishThread::wxPublishThread(const wxString& host, int port, bool passive, const wxString& userName,
                                 const wxString& password, const wxString& remoteFolder, const wxString& localFolder,
                                 const wxArrayString& folders, const wxArrayString& localFiles, wxEvtHandler* owner)
    : wxThread(wxTHREAD_JOINABLE), m_Owner(owner), m_Folders(folders), m_LocalFiles(localFiles), m_Host(host),
      m_Port(port), m_Passive(passive), m_UserName(userName), m_Password(password), m_RemoteFolder(remoteFolder),
      m_LocalFolder(localFolder)
{
}

void wxPublishThread::PostStatusUpdate(const wxString& text, int value)
{
    auto* event = new wxCommandEvent(wxEVT_MENU, ID_STATUS);
    event->SetString(text.Clone());
    event->SetInt(value);
    wxQueueEvent(m_Owner, event);
}

void wxPublishThread::PostProgressUpdate(int value, const wxString& text)
{
    auto* event = new wxCommandEvent(wxEVT_MENU, ID_PROGRESS);
    event->SetString(text.Clone());
    event->SetInt(value);
    wxQueueEvent(m_Owner, event);
}

wxThread::ExitCode wxPublishThread::Entry()
{
    wxString failure;
    CFtpClient ftp;
    ftp.SetStopFlag(&m_Stop);

    PostStatusUpdate(_("Initializing FTP connection..."));
    CFtpSettings settings;
    settings.m_Host = m_Host;
    settings.m_Port = m_Port;
    settings.m_Passive = m_Passive;
    settings.m_UserName = m_UserName;
    settings.m_Password = m_Password;
    settings.m_TimeoutSeconds = m_Timeout > 0 ? m_Timeout : 30;
    ftp.SetSettings(settings);
    PostStatusUpdate(wxString::Format(_("Connecting to %s..."), m_Host));
    PostStatusUpdate(wxString::Format(_("Using %s mode."), m_Passive ? "PASV" : "PORT"));

    bool failed = false;
    if (!ftp.Connect())
    {
        // Told once: the server's answer, or why no server answered.
        failure = wxString::Format(_("FTP connection error: %s"), ftp.DescribeFailure());
        failed = true;
    }
    wxString base;
    // The folders this run made on the server, "/" first.
    wxArrayString madeFolders;
    if (!failed)
    {
        PostStatusUpdate(_("Succesfully connected."));
        PostStatusUpdate(wxString::Format(_("Current directory is '%s'"), ftp.GetEntryPath()));
        base = ftp.GetEntryPath();
        if (!m_RemoteFolder.empty())
        {
            PostStatusUpdate(wxString::Format(_("Setting remote folder to %s..."), m_RemoteFolder));
            base = ftp.Resolve(m_RemoteFolder);
            if (!ftp.ChangeFolder(base) && !MakeRemoteFolder(ftp, base, madeFolders))
            {
                failure = wxString::Format(_("FTP Connection Error: %s"), ftp.DescribeFailure());
                failed = true;
            }
            for (const wxString& made : madeFolders)
                PostStatusUpdate(wxString::Format(_("Succesfully created folder '%s'..."), made));
        }
    }

    // The folders this run made, whose modes the server chose, and the
    // site's folders among them by their paths below the remote folder.
    wxArrayString createdFolders = madeFolders;
    std::map<wxString, wxString> createdInSite;
    if (!failed)
    {
        for (wxString folder : m_Folders)
        {
            folder.Replace("\\", "/");
            if (ftp.MakeFolder(CFtpClient::Join(base, folder)))
            {
                PostStatusUpdate(wxString::Format(_("Succesfully created folder '%s'..."), folder));
                createdFolders.Add(CFtpClient::Join(base, folder));
                createdInSite[CFtpClient::Join(base, folder)] = folder;
            }
            else
                PostStatusUpdate(wxString::Format(_("Response from server: %s"), ftp.DescribeFailure()));
        }
    }

    // What earlier runs that did not end left on the server goes first, so
    // that no part of a file waits there for a visitor, and no name an
    // earlier run took is in the way of this one; a file such a run set
    // aside comes back to its place.
    SRemoteSite remote;
    if (!failed)
        RemoveLeftovers(ftp, base, m_Folders, remote);

    // Which files go: all of them, or those the location does not hold yet:
    // a file of the record that the server's listing lacks goes again.
    struct SFile
    {
        wxString m_Path;
        wxString m_Relative;
        int64_t m_Size = 0;
        std::string m_Sha256;
    };
    std::vector<SFile> files;
    uint64_t total = m_TotalBytes;
    int missing = 0;
    int otherSize = 0;
    if (!failed)
    {
        total = 0;
        for (const wxString& path : m_LocalFiles)
        {
            SFile file;
            file.m_Path = path;
            file.m_Relative = RelativePublishPath(path, m_LocalFolder);
            if (!CSha256::OfFile(path, file.m_Sha256, &file.m_Size))
                file.m_Size = wxFileName::GetSize(path).GetValue();
            if (m_ModifiedOnly && !file.m_Sha256.empty() &&
                m_Record.IsUnchanged(file.m_Relative, file.m_Size, file.m_Sha256))
            {
                if (remote.Lacks(file.m_Relative))
                    ++missing;
                else if (remote.Differs(file.m_Relative, file.m_Size))
                    ++otherSize;
                else
                    continue;
            }
            total += static_cast<uint64_t>(std::max<int64_t>(0, file.m_Size));
            files.push_back(file);
        }
        if (m_TotalBytes == 0 && !m_ModifiedOnly)
            total = 0;
        if (missing > 0)
            PostStatusUpdate(wxString::Format(_("Unchanged files that the server no longer holds, sent again: %d."),
                                              missing));
        if (otherSize > 0)
            PostStatusUpdate(wxString::Format(_("Unchanged files that the server holds with another size than was "
                                                "sent, sent again: %d."),
                                              otherSize));
        // Files of the record that the server lacks, or holds with another
        // size, and that this run did not make: the record forgets them, so
        // that they are sent again once they are made.
        if (m_ModifiedOnly)
        {
            std::set<wxString> made;
            std::set<wxString> tried;
            for (const wxString& path : m_LocalFiles)
                made.insert(RelativePublishPath(path, m_LocalFolder));
            for (const auto& [relative, recorded] : m_Record.Files())
            {
                if (made.count(relative) != 0)
                    continue;
                // A folder of the record that is not one of this run's.
                std::vector<CFtpEntry> entries;
                const wxString folder = SRemoteSite::FolderOf(relative);
                if (remote.m_Listed.count(folder) == 0 && tried.insert(folder).second)
                    remote.List(ftp, base, folder, entries);
                if (remote.Lacks(relative) || remote.Differs(relative, recorded.m_Size))
                    m_LostFiles.Add(relative);
            }
            for (const wxString& relative : m_LostFiles)
                m_Record.Remove(relative);
            if (!m_LostFiles.IsEmpty())
                PostStatusUpdate(wxString::Format(_("The server no longer holds %d file(s) that this publish did not "
                                                    "make, such as '%s'."),
                                                  static_cast<int>(m_LostFiles.GetCount()), m_LostFiles[0]));
        }
    }

    // Whether files and folders are given the modes that let the web server
    // read them. The server's masks apply to everything it makes, one for
    // the files and one for the folders (Pure-FTPd's "Umask 133:077" leaves
    // the files readable inside folders nobody else may enter): the
    // folders' is known from the first folder made, the files' from the
    // first file sent. Modes only gain the bits the web server needs.
    wxString modesRefused;
    unsigned long folderMode = 0;
    bool setFolderModes = false;
    bool foldersSet = false;
    // Each folder keeps the special bits it was made with: one made inside
    // a set-group-id folder has that bit too, so that what PHP writes into
    // it keeps the group of the folder above.
    const auto openFolders = [&] {
        if (foldersSet)
            return;
        foldersSet = true;
        for (const wxString& made : createdFolders)
        {
            CFtpEntry entry;
            const auto inSite = createdInSite.find(made);
            const auto listed = inSite == createdInSite.end() ? remote.m_Entries.end()
                                                              : remote.m_Entries.find(inSite->second);
            if (listed != remote.m_Entries.end())
                entry = listed->second;
            else
                RemoteEntry(ftp, made, entry);
            if (entry.m_Permissions != 0)
                AddModeBits(ftp, entry.m_Permissions, entry.m_SpecialMode, 0x755, made, modesRefused);
            else
                AddModeBits(ftp, folderMode, 0, 0x755, made, modesRefused);
        }
    };
    if (!failed && !createdFolders.empty())
    {
        folderMode = RemoteMode(ftp, createdFolders[0]);
        setFolderModes = folderMode != 0 && (folderMode & 0x001) == 0;
        if (setFolderModes)
            openFolders();
    }

    uint64_t finished = 0;
    int lastPercent = 0;
    char buffer[CFtpClient::kChunkSize];
    // Where files wait while they are sent: in the upload folder, hidden,
    // or visible when the server refuses names that begin with a dot, or
    // nowhere (files are sent under their own names) when it refuses both.
    enum class ETemporary
    {
        Hidden,
        Visible,
        InPlace
    } temporaries = ETemporary::Hidden;
    // The upload folder in use ("" until the first file, and in place).
    wxString waitFolder;
    const wxString token = NewUploadToken();
    // The server's refusal that made the files go another way.
    wxString refusal;
    // Whether the server did not let this run's upload folder be closed to
    // others, so that the files went under their own names.
    bool leftOpen = false;
    // Makes the upload folder of the current form, anew (never one that was
    // there: another account may have put it there, or a link in its
    // name), and closes it to others: SITE CHMOD, or a server's mask that
    // closes folders already, as the listing shows. False (refusal says
    // why) when the server refused to make it; a folder that cannot be
    // closed is removed, and the files go under their own names.
    const auto openWaitFolder = [&]() -> bool {
        const wxString folder =
            CFtpClient::Join(base, UploadFolderName(temporaries == ETemporary::Visible, token));
        if (!ftp.MakeFolder(folder))
        {
            refusal = ftp.DescribeFailure();
            return false;
        }
        const bool changed = ftp.ChangeMode(0x700, folder);
        const wxString why = changed ? wxString() : ftp.DescribeFailure();
        CFtpEntry entry;
        const bool listed = RemoteEntry(ftp, folder, entry);
        const bool isFolder = !listed || (entry.m_IsFolder && !entry.m_IsLink);
        const bool closed = isFolder && (listed && entry.m_Permissions != 0 ? (entry.m_Permissions & 0x077) == 0
                                                                             : changed);
        if (closed)
        {
            waitFolder = folder;
            return true;
        }
        ftp.RemoveFolder(folder);
        PostStatusUpdate(wxString::Format(
            _("The server did not let the folder '%s', in which files wait while they are sent, be closed to "
              "other users: %s"),
            folder,
            !why.empty() ? why
                         : wxString::Format(_("its listing shows mode %03lx"), entry.m_Permissions)));
        leftOpen = true;
        temporaries = ETemporary::InPlace;
        return true;
    };
    bool modesKnown = false;
    bool setModes = false;
    unsigned long leftMode = 0;
    for (size_t i = 0; !failed && i < files.size(); ++i)
    {
        const SFile& file = files[i];
        PostStatusUpdate(wxString::Format(_("Uploading '%s'..."), wxFileName(file.m_Path).GetFullName()));
        wxFile local;
        if (!wxFile::Exists(file.m_Path) || !local.Open(file.m_Path, wxFile::read))
        {
            failure = wxString::Format(_("Unable to open file: %s"), file.m_Path);
            failed = true;
            break;
        }
        uint64_t sent = 0;
        bool stopped = false;
        // The file waits in the upload folder until it is complete, and is
        // then renamed into place: a visitor sees the old file or the new
        // one, never part of it, and reaches nothing in the folder.
        const wxString target = CFtpClient::Join(base, file.m_Relative);
        wxString temporary;
        bool ok = false;
        // How the files go from now on, told once the server took a file so.
        wxString switched;
        // Whether the old file went to let the new one in under its name.
        bool replaced = false;
        const auto switchForm = [&] {
            temporaries = temporaries == ETemporary::Hidden ? ETemporary::Visible : ETemporary::InPlace;
            switched = temporaries == ETemporary::Visible
                           ? wxString::Format(_("Files are sent under visible temporary names; the server refused a "
                                                "hidden one: %s"),
                                              refusal)
                           : wxString::Format(_("Files are sent under their own names, so a broken upload leaves "
                                                "part of a file in place; the server refused the temporary ones: %s"),
                                              refusal);
        };
        for (;;)
        {
            if (temporaries != ETemporary::InPlace && waitFolder.empty() && !openWaitFolder())
            {
                switchForm();
                continue;
            }
            temporary = temporaries == ETemporary::InPlace
                            ? target
                            : CFtpClient::Join(waitFolder, UploadWaitingName(token, i, file.m_Relative));
            // Under its own name a broken upload leaves part of the file in
            // place: the record no longer says that the location holds it.
            if (temporary == target)
                m_Record.Remove(file.m_Relative);
            sent = 0;
            local.Seek(0);
            ok = ftp.Upload(temporary, file.m_Size, [&](char* data, size_t size) {
                if (m_Stop)
                {
                    stopped = true;
                    return -1L;
                }
                const ssize_t got = local.Read(data, std::min(size, sizeof(buffer)));
                if (got == wxInvalidOffset)
                    return -1L;
                sent += static_cast<uint64_t>(got);
                if (total != 0)
                {
                    const int percent = static_cast<int>(static_cast<double>(finished + sent) / total * 100.0);
                    if (percent != lastPercent)
                    {
                        PostProgressUpdate(percent);
                        lastPercent = percent;
                    }
                }
                else
                    PostProgressUpdate(0);
                return static_cast<long>(got);
            });
            if (!ok && !stopped && !m_Stop && temporaries == ETemporary::InPlace && !replaced &&
                ftp.WasRefusedBeforeTransfer() && remote.m_Files.count(file.m_Relative) != 0)
            {
                // Under its own name, on a server that stores onto no
                // existing file: the old file goes first.
                replaced = true;
                if (ftp.DeleteFile(target))
                    continue;
            }
            if (ok || stopped || m_Stop || temporaries == ETemporary::InPlace || !ftp.WasRefusedBeforeTransfer())
                break;
            // A server that refuses to take files in the folder gets them
            // another way, and so do the files after it.
            refusal = ftp.DescribeFailure();
            ftp.RemoveFolder(waitFolder);
            waitFolder.clear();
            switchForm();
        }
        local.Close();
        if (ok && !switched.empty())
            PostStatusUpdate(switched);
        wxString cause = ok ? wxString() : ftp.DescribeFailure();

        // Confirmed by the server: the file gets the mode that lets the web
        // server read it while it still waits, so that it is readable from
        // the moment it is in place.
        if (ok && !stopped && !m_Stop && !modesKnown)
        {
            // When the first file is not readable by all, none is, and the
            // web server (another user) cannot serve them; its folders are
            // opened with them.
            modesKnown = true;
            leftMode = RemoteMode(ftp, temporary);
            setModes = leftMode != 0 && (leftMode & 0x004) == 0;
            if (setModes)
            {
                openFolders();
                // The site's folders that were there keep every bit they
                // have (a folder writable for the web server's group stays
                // so); a mode the listing did not show is left alone.
                for (wxString folder : m_Folders)
                {
                    folder.Replace("\\", "/");
                    const wxString path = CFtpClient::Join(base, folder);
                    const auto listed = remote.m_Entries.find(folder);
                    if (createdFolders.Index(path) == wxNOT_FOUND && listed != remote.m_Entries.end() &&
                        listed->second.m_Permissions != 0)
                        AddModeBits(ftp, listed->second.m_Permissions, listed->second.m_SpecialMode, 0x755, path,
                                    modesRefused);
                }
            }
        }
        if (ok && !stopped && !m_Stop && setModes)
            AddModeBits(ftp, leftMode, 0, 0x644, temporary, modesRefused);

        if (ok && !stopped && !m_Stop && temporary != target && !ftp.Rename(temporary, target))
        {
            cause = ftp.DescribeFailure();
            // Servers that rename onto no existing file: the old file steps
            // aside into the upload folder, and comes back when the new one
            // cannot take its place.
            ok = false;
            const wxString aside = CFtpClient::Join(waitFolder, UploadWaitingName(token, i, file.m_Relative, true));
            if (ftp.GetLastCode() >= 500 && ftp.Rename(target, aside))
            {
                ok = ftp.Rename(temporary, target);
                if (ok)
                    ftp.DeleteFile(aside);
                else
                    ftp.Rename(aside, target);
            }
        }
        if ((!ok || stopped || m_Stop) && temporary != target)
            ftp.DeleteFile(temporary);
        if (stopped || m_Stop)
        {
            failure = _("Canceled by user.");
            failed = true;
            break;
        }
        if (!ok)
        {
            failure = wxString::Format(_("Unable to upload file: %s"), cause);
            failed = true;
            break;
        }
        // Confirmed by the server: the location now holds these bytes.
        if (!file.m_Sha256.empty())
            m_Record.Set(file.m_Relative, file.m_Size, file.m_Sha256);
        finished += static_cast<uint64_t>(std::max<int64_t>(0, file.m_Size));
    }
    // The upload folder goes once it is empty (a file it could not delete
    // stays closed to others, and the next run removes it).
    if (!waitFolder.empty())
        ftp.RemoveFolder(waitFolder);
    if (!failed && (setModes || setFolderModes) && !modesRefused.empty())
    {
        // Said in the run's headline: the site is there but shows nothing.
        if (setFolderModes)
            PostStatusUpdate(wxString::Format(_("The server made the folders with mode %03lx, which the web "
                                                "server cannot enter, and refused to change it: %s"),
                                              folderMode, modesRefused));
        if (setModes)
            PostStatusUpdate(wxString::Format(_("The server made the files with mode %03lx, which the web server "
                                                "cannot read, and refused to change it: %s"),
                                              leftMode, modesRefused));
        m_Warnings.Add(_("Published, but the server left the files unreadable by the web server."));
    }
    if (!failed && !m_LostFiles.IsEmpty())
        m_Warnings.Add(_("Published, but the server no longer holds files this publish did not make: publish again."));
    if (!failed && leftOpen)
        m_Warnings.Add(_("Published, but the server left the upload folder open: files were sent under their own "
                         "names."));

    ftp.Close();
    // What "modified only" left out is said, so that a run that sent few
    // files is not taken for one that missed them.
    if (!failed && m_ModifiedOnly)
        PostStatusUpdate(wxString::Format(_("Changed files sent: %d of %d."), static_cast<int>(files.size()),
                                          static_cast<int>(m_LocalFiles.size())));
    const bool canceled = failed && failure == _("Canceled by user.");
    if (failed && failure.empty())
        failure = _("General exception!");
    if (failed && !canceled)
        PostStatusUpdate(failure);

    PostStatusUpdate(_("Removing temporary files..."));
    CPublishFileList list;
    list.m_Files = m_LocalFiles;
    list.m_Folders = m_Folders;
    RemovePublishedTemporaryFiles(m_LocalFolder, list);

    PostProgressUpdate(-1, failure);
    return nullptr;
}
