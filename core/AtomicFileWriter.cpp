#include "core/AtomicFileWriter.h"

#include <wx/filename.h>

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace
{
void SetError(wxString* error, const wxString& what, const wxString& path, int code)
{
    if (error)
        *error = wxString::Format("%s %s: %s", what, path, wxString(std::generic_category().message(code)));
}

// Random suffix for temporary names; each thread has its own generator.
wxString RandomSuffix()
{
    thread_local std::mt19937 generator{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof letters) - 2);
    wxString suffix;
    for (int i = 0; i < 8; ++i)
        suffix += letters[pick(generator)];
    return suffix;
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
        if (error)
            *error = "No file name given";
        return false;
    }
    const auto targetName = target.fn_str();
    struct stat existing;
    bool replaces = ::stat(targetName, &existing) == 0;
    if (replaces && !S_ISREG(existing.st_mode))
    {
        if (error)
            *error = wxString::Format("%s is not a regular file", target);
        return false;
    }

    // O_EXCL with a fresh random name: no other file or link is ever opened,
    // and the kernel applies the umask to the 0666 mode by itself.
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        wxString temp = target + ".tmp" + RandomSuffix();
        int fd = ::open(temp.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
        {
            if (errno == EEXIST)
                continue;
            SetError(error, "Cannot create", temp, errno);
            return false;
        }
        if (replaces)
            ::fchmod(fd, existing.st_mode & 07777);
        m_fd = fd;
        m_target = target;
        m_temp = temp;
        return true;
    }
    if (error)
        *error = wxString::Format("Cannot create a temporary file beside %s", target);
    return false;
}

bool CAtomicFileWriter::Write(const void* data, size_t size, wxString* error)
{
    if (m_fd < 0)
    {
        if (error)
            *error = "The file is not open";
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    while (size > 0)
    {
        ssize_t written = ::write(m_fd, bytes, size);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            SetError(error, "Cannot write", m_temp, errno);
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
        if (error)
            *error = "The file is not open";
        return false;
    }
    if (::fsync(m_fd) != 0)
    {
        SetError(error, "Cannot write", m_temp, errno);
        Discard();
        return false;
    }
    int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
    {
        SetError(error, "Cannot write", m_temp, errno);
        ::unlink(m_temp.fn_str());
        m_temp.clear();
        return false;
    }
    if (::rename(m_temp.fn_str(), m_target.fn_str()) != 0)
    {
        SetError(error, "Cannot replace", m_target, errno);
        ::unlink(m_temp.fn_str());
        m_temp.clear();
        return false;
    }
    m_temp.clear();
    SyncFolderOf(m_target);
    return true;
}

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
}

bool CAtomicFileWriter::WriteFile(const wxString& target, const void* data, size_t size, wxString* error)
{
    if (!data && size > 0)
    {
        if (error)
            *error = "No data given";
        return false;
    }
    CAtomicFileWriter writer;
    return writer.Open(target, error) && (size == 0 || writer.Write(data, size, error)) && writer.Commit(error);
}
