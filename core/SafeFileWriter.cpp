/*
 * Saves a file by writing the whole content to a temporary file in the target's folder and
 * renaming that over the target, so a reader of the path finds the old content or the new, not a
 * mix. The order is what protects the old file: permissions, data, flush and close all come before
 * the rename, and until then the target is only looked at. Once the temporary file exists, each
 * failure before the rename goes through one lambda that removes it and reports the message.
 */
#include "core/SafeFileWriter.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
void SetError(wxString* error, const wxString& text)
{
    if (error)
        *error = text;
}

// "/a.txt" gives "/", "/home/x/a.txt" gives "/home/x", and a bare "a.txt" gives the current
// folder.
wxString FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return wxString(path.substr(0, slash).c_str(), wxConvFile);
}

// A name that no other writer picks at the same moment; O_EXCL settles the rest.
std::string TemporaryNameFor(const std::string& target, int attempt)
{
    // Shared by all threads, so that two calls in the same clock tick still start from different
    // seeds.
    static std::atomic<unsigned> counter{0};
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    // Leave room for the suffix within the longest file name a folder accepts.
    if (base.size() > 200)
        base.resize(200);

    unsigned long long seed = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    seed ^= static_cast<unsigned long long>(getpid()) << 32;
    seed ^= static_cast<unsigned long long>(counter.fetch_add(1)) * 0x9E3779B97F4A7C15ULL;
    seed += static_cast<unsigned long long>(attempt) * 7919ULL;
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 8; ++i)
    {
        suffix += digits[seed % 36];
        seed /= 36;
        seed ^= seed << 13;
    }
    // For "/home/x/page.html" this is "/home/x/.page.html." plus eight characters and ".tmp".
    // Keeping the folder matters because a rename cannot cross file systems. Without the folder
    // the name has at most 1 + 200 + 1 + 8 + 4 = 214 bytes.
    return folder + "." + base + "." + suffix + ".tmp";
}

// One write may take fewer bytes than it is given, so the loop goes on from where the last one
// stopped. A length of 0 succeeds without touching data; failure is set only when the result is
// false.
bool WriteAll(int fd, const unsigned char* data, size_t length, int& failure)
{
    while (length > 0)
    {
        const size_t chunk = length > (size_t(1) << 30) ? (size_t(1) << 30) : length;
        const ssize_t written = ::write(fd, data, chunk);
        if (written < 0)
        {
            // Interrupted before any byte was taken: data and length have not moved, so the same
            // chunk is tried again.
            if (errno == EINTR)
                continue;
            failure = errno;
            return false;
        }
        // A result of 0 sets no errno and would keep the loop turning, so it is reported as a full
        // disk.
        if (written == 0)
        {
            failure = ENOSPC;
            return false;
        }
        data += written;
        length -= static_cast<size_t>(written);
    }
    return true;
}
} // namespace

bool WriteFileAtomically(const wxString& path, const void* data, size_t length, wxString* error)
{
    if (path.empty())
    {
        SetError(error, _("Cannot save the file: no file name was given."));
        return false;
    }
    // Null data with length 0 passes and makes an empty file.
    if (!data && length > 0)
    {
        SetError(error, wxString::Format(_("Cannot save \"%s\": there is nothing to write."), path));
        return false;
    }

    const wxCharBuffer encoded = path.fn_str();
    if (!encoded.data() || encoded.length() == 0)
    {
        SetError(error, wxString::Format(_("Cannot save \"%s\": the file name cannot be used on this system."), path));
        return false;
    }
    std::string target(encoded.data(), encoded.length());

    struct stat info;
    bool targetExists = false;
    if (::lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
    {
        // Replace the file the link points to, not the link itself.
        char* resolved = ::realpath(target.c_str(), nullptr);
        if (resolved)
        {
            target = resolved;
            std::free(resolved);
        }
    }
    // This fills info anew, now for the file itself rather than a link; its mode is what the new
    // file is given further down.
    if (::stat(target.c_str(), &info) == 0)
    {
        if (S_ISDIR(info.st_mode))
        {
            SetError(error, wxString::Format(_("Cannot save \"%s\": a folder of that name exists."), path));
            return false;
        }
        targetExists = true;
    }

    const wxString folder = FolderOf(target);
    std::string temporary;
    int fd = -1;
    int failure = 0;
    // Only a name already taken or an interrupted call is worth another try; other errors would
    // come back with any name.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt)
    {
        temporary = TemporaryNameFor(target, attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
        {
            failure = errno;
            if (failure != EEXIST && failure != EINTR)
                break;
        }
    }
    if (fd < 0)
    {
        if (failure == ENOENT)
            SetError(error, wxString::Format(_("Cannot save \"%s\": the folder \"%s\" does not exist."), path, folder));
        else if (failure == EACCES || failure == EPERM || failure == EROFS)
            SetError(error, wxString::Format(_("Cannot save \"%s\": there is no permission to write in the folder \"%s\"."),
                                             path, folder));
        else
            SetError(error, wxString::Format(_("Cannot save \"%s\": %s."), path, wxSysErrorMsgStr(failure)));
        return false;
    }

    // Reads fd at the time of the call, so the -1 set after closing keeps it from closing the
    // descriptor twice. The message arrives already formatted, so close and unlink cannot change
    // the error it names.
    auto abandon = [&](const wxString& message) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        SetError(error, message);
        return false;
    };

    // A replaced file keeps the permissions its owner gave it.
    if (targetExists && ::fchmod(fd, info.st_mode & 07777) != 0)
        return abandon(wxString::Format(_("Cannot save \"%s\": %s."), path, wxSysErrorMsgStr(errno)));

    if (!WriteAll(fd, static_cast<const unsigned char*>(data), length, failure))
        return abandon(wxString::Format(_("Cannot save \"%s\": writing failed (%s). The previous file is unchanged."),
                                        path, wxSysErrorMsgStr(failure)));
    // Flushed before the rename; otherwise a power cut could leave the target's name on a file
    // whose data never reached the disk.
    if (::fsync(fd) != 0)
        return abandon(wxString::Format(_("Cannot save \"%s\": the data could not be written to disk (%s). "
                                          "The previous file is unchanged."),
                                        path, wxSysErrorMsgStr(errno)));
    const int closed = ::close(fd);
    // Cleared even when close failed: the number may already belong to a file another thread has
    // opened.
    fd = -1;
    if (closed != 0)
        return abandon(wxString::Format(_("Cannot save \"%s\": writing failed (%s). The previous file is unchanged."),
                                        path, wxSysErrorMsgStr(errno)));

    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return abandon(wxString::Format(_("Cannot save \"%s\": the new file could not replace the old one (%s). "
                                          "The previous file is unchanged."),
                                        path, wxSysErrorMsgStr(errno)));

    // Make the rename itself durable. The new content is already in place, so
    // a folder that cannot be flushed (some file systems refuse) is not a failure.
    const int folderFd = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0)
    {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}
