/*
 * Saves a file by writing a randomly named temporary beside it and renaming that over the target.
 * Open makes and locks the temporary and sets the members, Write appends through m_fd, Commit
 * flushes, closes and renames, and Discard undoes what is still pending. m_fd tells whether a save
 * is open and m_temp whether a name is left to unlink. RemoveStaleTemporaries relies on the same
 * name pattern and lock to tell abandoned files from those in use.
 */
#include "core/AtomicFileWriter.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace
{
void SetError(wxString* error, const wxString& message)
{
    if (error)
        *error = message;
}

wxString SystemMessage(int code)
{
    return wxString(std::generic_category().message(code));
}

// A step made to fail by the tests of the code that saves through us.
CAtomicFileWriter::FailStep g_failStep = CAtomicFileWriter::FailStep::None;

// Random suffix for temporary names; each thread has its own generator.
wxString RandomSuffix()
{
    thread_local std::mt19937 generator{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // sizeof counts the closing zero: 62 characters give 63, so the highest index picked is 61,
    // the '9'.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof letters) - 2);
    wxString suffix;
    // RemoveStaleTemporaries looks for exactly this many characters after ".tmp"; the two counts
    // must change together.
    for (int i = 0; i < 8; ++i)
        suffix += letters[pick(generator)];
    return suffix;
}

// Holds an advisory lock on the temporary file at path, just made through fd,
// for as long as the answered descriptor stays open: a clean-up of stale
// temporary files leaves it alone. -2 when a clean-up removed the file before
// the lock was taken (another name is to be tried); -1 where no lock can be
// held (a clean-up cannot take one there either, and leaves the file).
int HoldTemporary(int fd, const wxString& path)
{
    // A second open, not a duplicate of fd: fd is write-only, while this descriptor also serves
    // DuplicateForReading.
    const int hold = ::open(path.fn_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (hold < 0)
        return errno == ENOENT ? -2 : -1; // a file the user may not read keeps no lock
    int locked;
    do
        locked = ::flock(hold, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0)
    {
        ::close(hold);
        return -1;
    }
    // A clean-up that had the lock first may have unlinked the file during the wait, leaving us a
    // lock on a file without a name. Device and inode show whether the path still names the file
    // made through fd.
    struct stat made, named;
    if (::fstat(fd, &made) != 0 || ::stat(path.fn_str(), &named) != 0 || made.st_dev != named.st_dev ||
        made.st_ino != named.st_ino)
    {
        ::close(hold);
        return -2;
    }
    return hold;
}

// Makes a rename in the folder of path durable.
void SyncFolderOf(const wxString& path)
{
    wxString folder = wxFileName(path).GetPath();
    if (folder.empty())
        folder = ".";
    int fd = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

CAtomicFileWriter::~CAtomicFileWriter()
{
    Discard();
}

bool CAtomicFileWriter::Open(const wxString& target, wxString* error)
{
    Discard();
    if (target.empty())
    {
        SetError(error, _("Cannot save the file: no file name was given."));
        return false;
    }
    // A link to the project is followed: the file it points to is replaced
    // and the link stays as the user made it.
    wxString real = target;
    struct stat link;
    if (::lstat(target.fn_str(), &link) == 0 && S_ISLNK(link.st_mode))
    {
        if (char* resolved = ::realpath(target.fn_str(), nullptr))
        {
            real = wxString::FromUTF8(resolved);
            std::free(resolved);
        }
    }
    const auto targetName = real.fn_str();
    struct stat existing;
    bool replaces = ::stat(targetName, &existing) == 0;
    if (replaces && !S_ISREG(existing.st_mode))
    {
        if (S_ISDIR(existing.st_mode))
            SetError(error, wxString::Format(_("Cannot save \"%s\": a folder of that name exists."), target));
        else
            SetError(error, wxString::Format(_("Cannot save \"%s\": it is not a regular file."), target));
        return false;
    }
    wxString folder = wxFileName(real).GetPath();
    if (folder.empty())
        folder = ".";

    // O_EXCL with a fresh random name: no other file or link is ever opened,
    // and the kernel applies the umask to the 0666 mode by itself.
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        wxString temp = real + ".tmp" + RandomSuffix();
        int fd = ::open(temp.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
        {
            // Kept at once, since the calls that build the message may change errno.
            int failure = errno;
            if (failure == EEXIST || failure == EINTR)
                continue;
            if (failure == ENOENT)
                SetError(error, wxString::Format(_("Cannot save \"%s\": the folder \"%s\" does not exist."), target,
                                                 folder));
            else if (failure == EROFS)
                SetError(error, wxString::Format(_("Cannot save \"%s\": the folder \"%s\" is on a read-only file "
                                                   "system."),
                                                 target, folder));
            else if (failure == EACCES || failure == EPERM)
                SetError(error,
                         wxString::Format(_("Cannot save \"%s\": there is no permission to write in the folder \"%s\"."),
                                          target, folder));
            else
                SetError(error, wxString::Format(_("Cannot save \"%s\": %s."), target, SystemMessage(failure)));
            return false;
        }
        const int hold = HoldTemporary(fd, temp);
        // The name is gone or belongs to another file, so there is nothing to unlink; the next
        // name uses up another of the hundred attempts.
        if (hold == -2)
        {
            ::close(fd);
            continue;
        }
        // The umask has cut the mode given to open: under umask 022 the file is made 0644, so
        // replacing a 0664 file needs this to keep the group's write bit. The mask 07777 drops the
        // file type bits.
        if (replaces)
            ::fchmod(fd, existing.st_mode & 07777);
        // Set only on success, so that after a failed Open the writer is still closed. The hold
        // may be -1 here, where no lock could be had; saving goes on without it.
        m_holdFd = hold;
        m_fd = fd;
        m_target = real;
        m_temp = temp;
        return true;
    }
    SetError(error, wxString::Format(_("Cannot save \"%s\": no temporary file could be made beside it."), target));
    return false;
}

bool CAtomicFileWriter::Write(const void* data, size_t size, wxString* error)
{
    if (m_fd < 0)
    {
        SetError(error, _("Cannot save: the file is not open."));
        return false;
    }
    if (g_failStep == FailStep::Write)
    {
        SetError(error, wxString::Format(_("Cannot save \"%s\": writing failed (%s). The previous file is unchanged."),
                                         m_target, SystemMessage(EIO)));
        Discard();
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    // One call may take only a part: if 4096 of 10000 bytes are taken, the next turn starts 4096
    // further on with 5904 left.
    while (size > 0)
    {
        ssize_t written = ::write(m_fd, bytes, size);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            SetError(error, wxString::Format(_("Cannot save \"%s\": writing failed (%s). The previous file is unchanged."),
                                             m_target, SystemMessage(errno)));
            Discard();
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool CAtomicFileWriter::Commit(wxString* error)
{
    if (m_fd < 0)
    {
        SetError(error, _("Cannot save: the file is not open."));
        return false;
    }
    // The flush comes before the rename: otherwise a crash could leave the target's name on a file
    // whose data had not reached the disk.
    if (g_failStep == FailStep::Flush || (m_bFlushToDisk && ::fsync(m_fd) != 0))
    {
        int failure = g_failStep == FailStep::Flush ? EIO : errno;
        SetError(error, wxString::Format(_("Cannot save \"%s\": the data could not be written to disk (%s). "
                                           "The previous file is unchanged."),
                                         m_target, SystemMessage(failure)));
        Discard();
        return false;
    }
    // m_fd is cleared whatever close answers, so that Discard cannot close the number again when
    // it may belong to another file. A failed close can report a late write error, so it prevents
    // the rename.
    int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
    {
        SetError(error, wxString::Format(_("Cannot save \"%s\": writing failed (%s). The previous file is unchanged."),
                                         m_target, SystemMessage(errno)));
        ::unlink(m_temp.fn_str());
        m_temp.clear();
        return false;
    }
    if (g_failStep == FailStep::Rename || ::rename(m_temp.fn_str(), m_target.fn_str()) != 0)
    {
        int failure = g_failStep == FailStep::Rename ? EIO : errno;
        SetError(error, wxString::Format(_("Cannot save \"%s\": the new file could not replace the old one (%s). "
                                           "The previous file is unchanged."),
                                         m_target, SystemMessage(failure)));
        ::unlink(m_temp.fn_str());
        m_temp.clear();
        return false;
    }
    // The temporary name no longer exists after the rename, so Discard must not unlink it. The
    // lock is let go only now: released earlier, it would let a clean-up remove the finished file
    // just before its rename.
    m_temp.clear();
    ReleaseHold();
    if (m_bFlushToDisk)
        SyncFolderOf(m_target);
    return true;
}

// Each part checks its own member, so a repeated call, or one after a successful Commit, does
// nothing. The file is unlinked before its lock is released, so that a clean-up does not find it
// unlocked.
void CAtomicFileWriter::Discard()
{
    if (m_fd >= 0)
    {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty())
    {
        ::unlink(m_temp.fn_str());
        m_temp.clear();
    }
    ReleaseHold();
}

// Duplicates m_holdFd because m_fd cannot be read from. The copy shares file offset and lock with
// m_holdFd: reading moves the offset for both, and the lock lasts until both are closed.
int CAtomicFileWriter::DuplicateForReading() const
{
    return m_fd >= 0 && m_holdFd >= 0 ? ::fcntl(m_holdFd, F_DUPFD_CLOEXEC, 0) : -1;
}

void CAtomicFileWriter::ReleaseHold()
{
    if (m_holdFd >= 0)
    {
        ::close(m_holdFd);
        m_holdFd = -1;
    }
}

void CAtomicFileWriter::SetFailStepForTesting(FailStep step)
{
    g_failStep = step;
}

// Null data is accepted with size 0 and gives an empty file. The steps stop at the first failure,
// and the writer's destructor removes what is left.
bool CAtomicFileWriter::WriteFile(const wxString& target, const void* data, size_t size, wxString* error)
{
    if (!data && size > 0)
    {
        SetError(error, wxString::Format(_("Cannot save \"%s\": there is nothing to write."), target));
        return false;
    }
    CAtomicFileWriter writer;
    return writer.Open(target, error) && (size == 0 || writer.Write(data, size, error)) && writer.Commit(error);
}

// Differs from WriteFile only in the flag, which must be set before Commit reads it.
bool CAtomicFileWriter::WriteGeneratedFile(const wxString& target, const void* data, size_t size, wxString* error)
{
    if (!data && size > 0)
    {
        SetError(error, wxString::Format(_("Cannot save \"%s\": there is nothing to write."), target));
        return false;
    }
    CAtomicFileWriter writer;
    writer.SetFlushToDisk(false);
    return writer.Open(target, error) && (size == 0 || writer.Write(data, size, error)) && writer.Commit(error);
}

int CAtomicFileWriter::RemoveStaleTemporaries(const wxString& target)
{
    if (target.empty())
        return 0;
    // The temporary files lie beside the file a link to the target names.
    wxString real = target;
    if (char* resolved = ::realpath(target.fn_str(), nullptr))
    {
        real = wxString::FromUTF8(resolved);
        std::free(resolved);
    }
    const wxFileName name(real);
    wxString folder = name.GetPath();
    if (folder.empty())
        folder = ".";
    // For "site.dat" the prefix is "site.dat.tmp", 12 bytes, so a candidate such as
    // "site.dat.tmpa1B2c3D4" has 20.
    const std::string prefix = std::string(name.GetFullName().fn_str()) + ".tmp";
    const std::string folderName(folder.fn_str());

    DIR* dir = ::opendir(folderName.c_str());
    if (!dir)
        return 0;
    std::vector<std::string> candidates;
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string file = entry->d_name;
        if (file.size() != prefix.size() + 8 || file.compare(0, prefix.size(), prefix) != 0)
            continue;
        bool suffix = true;
        for (size_t i = prefix.size(); i < file.size(); ++i)
            suffix = suffix && std::isalnum(static_cast<unsigned char>(file[i])) != 0;
        if (suffix)
            candidates.push_back(folderName + "/" + file);
    }
    ::closedir(dir);

    int removed = 0;
    for (const std::string& path : candidates)
    {
        struct stat seen;
        if (::lstat(path.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode))
            continue;
        // The path may have changed since lstat: O_NOFOLLOW refuses a link put there, and
        // O_NONBLOCK keeps open from waiting on a pipe.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Taken only when no writer holds the file; kept until it is gone,
        // and only the file that was locked is removed.
        struct stat opened, named;
        // LOCK_NB fails at once when a writer holds the file, which then stays. The inode
        // comparison covers a name renamed or reused between open and lock. As the lock is held
        // across unlink, a writer waiting in HoldTemporary finds its name gone and tries another.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino && ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}
