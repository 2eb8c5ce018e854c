#include "core/FileHelpers.h"

#include "core/AtomicFileWriter.h"
#include "core/StringHelpers.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mimetype.h>
#include <wx/mstream.h>
#include <wx/utils.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// Folder trees deeper than this are not emptied or copied: each level holds an
// open folder, and a tree this deep is not one the program made.
const int kMaxTreeDepth = 256;

// The path's components, or false when it is relative or has "." or ".."
// components.
bool AbsoluteComponents(const wxString& path, std::vector<wxString>& components)
{
    if (!path.StartsWith("/"))
        return false;
    for (const wxString& part : wxSplit(path, '/', '\0'))
    {
        if (part.empty())
            continue;
        if (part == "." || part == "..")
            return false;
        components.push_back(part);
    }
    return true;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when folder is the folder at path or one of its parents.
bool IsSelfOrParentOf(const struct stat& folder, const wxString& path)
{
    if (!path.StartsWith("/"))
        return false;
    wxString current = path;
    for (;;)
    {
        struct stat st;
        if (::stat(current.fn_str(), &st) == 0 && SameFile(st, folder))
            return true;
        if (current == "/")
            return false;
        current = current.BeforeLast('/');
        if (current.empty())
            current = "/";
    }
}

bool EmptyOpenFolder(int fd, int depth);

// Removes the folder entry name of the open folder parent, with its contents.
bool RemoveFolderAt(int parent, const char* name, int depth)
{
    if (depth > kMaxTreeDepth)
        return false;
    // O_NOFOLLOW: a folder that was swapped for a link since it was listed is
    // not entered.
    int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!EmptyOpenFolder(fd, depth))
        return false;
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

// Removes everything inside the open folder fd (and closes it). Links are
// removed as links; only real folders are entered.
bool EmptyOpenFolder(int fd, int depth)
{
    DIR* dir = ::fdopendir(fd);
    if (!dir)
    {
        ::close(fd);
        return false;
    }
    std::vector<std::string> files;
    std::vector<std::string> folders;
    bool ok = true;
    while (dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st;
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        {
            ok = false;
            break;
        }
        (S_ISDIR(st.st_mode) ? folders : files).push_back(name);
    }
    for (size_t i = 0; ok && i < files.size(); ++i)
        ok = ::unlinkat(fd, files[i].c_str(), 0) == 0;
    for (size_t i = 0; ok && i < folders.size(); ++i)
        ok = RemoveFolderAt(fd, folders[i].c_str(), depth + 1);
    ::closedir(dir);
    return ok;
}

bool FolderId(const wxString& path, struct stat& st)
{
    return ::stat(path.fn_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// wxCopyDir's recursion; ancestors are the source folders being copied above
// this one, so that a link back up the tree is not copied forever.
bool CopyTree(wxString source, wxString target, std::vector<struct stat>& ancestors, const struct stat* targetRoot)
{
    if (!source.EndsWith("/") && !source.EndsWith("\\"))
        source += "/";
    if (!target.EndsWith("/") && !target.EndsWith("\\"))
        target += "/";

    if (!wxDirExists(source))
    {
        wxLogError("%s does not exist!\r\nCan not copy directory", source);
        return false;
    }
    struct stat sourceId;
    if (!FolderId(source, sourceId))
        return false;
    for (const struct stat& ancestor : ancestors)
    {
        if (SameFile(ancestor, sourceId))
        {
            wxLogError("%s leads back into a folder being copied", source);
            return false;
        }
    }
    if (ancestors.size() >= static_cast<size_t>(kMaxTreeDepth))
    {
        wxLogError("%s is nested too deeply to be copied", source);
        return false;
    }
    if (!wxDirExists(target))
    {
        bool created;
        {
            wxLogNull quiet; // our own message says it
            created = wxFileName::Mkdir(target, 0777, wxPATH_MKDIR_FULL);
        }
        if (!created)
        {
            wxLogError("%s could not be created!", target);
            return false;
        }
    }

    struct stat targetId;
    if (!targetRoot)
    {
        if (!FolderId(target, targetId))
            return false;
        targetRoot = &targetId;
    }

    std::vector<wxString> names;
    {
        wxLogNull quiet; // an unreadable folder is reported by the result
        wxDir dir(source);
        if (!dir.IsOpened())
            return false;
        wxString name;
        for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
             more = dir.GetNext(&name))
            names.push_back(name);
    }

    ancestors.push_back(sourceId);
    bool ok = true;
    for (const wxString& entry : names)
    {
        const wxString from = source + entry;
        const wxString to = target + entry;
        if (wxDirExists(from))
        {
            // A target inside the source is not copied into itself.
            struct stat entryId;
            if (FolderId(from, entryId) && SameFile(entryId, *targetRoot))
                continue;
            // Errors deeper in the tree are logged there; the copy goes on.
            CopyTree(from, to, ancestors, targetRoot);
        }
        else if (!wxFileName::Exists(to, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW))
        {
            // Only plain files are copied: opening a pipe or a device could
            // block or read without end.
            struct stat entryId;
            if (::stat(from.fn_str(), &entryId) != 0 || !S_ISREG(entryId.st_mode))
                continue;
            bool copied;
            {
                wxLogNull quiet; // the toolkit's own message would come on top of ours
                copied = wxCopyFile(from, to, true);
            }
            if (!copied)
            {
                wxLogError("Could not copy %s to %s !", from, to);
                ok = false;
                break;
            }
        }
    }
    ancestors.pop_back();
    return ok;
}

// A character that no name of one file or folder may hold: separators of
// paths and drives, and control characters (C0, DEL and C1).
bool IsRefusedFileNameChar(wxUniChar c)
{
    const wxUniChar::value_type v = c.GetValue();
    return v < 0x20 || (v >= 0x7F && v <= 0x9F) || v == '/' || v == '\\' || v == ':';
}

// Names of points and blanks only: the folder itself, its parent, or one of
// them once a file system drops the trailing points and blanks.
bool IsPointsAndBlanks(const wxString& name)
{
    return name.find_first_not_of(". ") == wxString::npos;
}

// Decimal digits at the start of text; stops at the first other character.
long LeadingNumber(const wxString& text)
{
    long value = 0;
    for (wxUniChar c : text)
    {
        if (c < '0' || c > '9')
            break;
        const long digit = static_cast<long>(c.GetValue() - '0');
        if (value > (LONG_MAX - digit) / 10)
            return LONG_MAX;
        value = value * 10 + digit;
    }
    return value;
}

// Content types of the files a web site is made of, so that uploads do not
// depend on what the system's MIME database happens to list.
struct SContentType
{
    const char* extension;
    const char* type;
};
const SContentType kContentTypes[] = {
    {"htm", "text/html"},         {"html", "text/html"},
    {"php", "application/x-httpd-php"}, {"css", "text/css"},
    {"js", "text/javascript"},    {"mjs", "text/javascript"},
    {"json", "application/json"}, {"xml", "application/xml"},
    {"rss", "application/rss+xml"}, {"txt", "text/plain"},
    {"csv", "text/csv"},          {"png", "image/png"},
    {"jpg", "image/jpeg"},        {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},         {"bmp", "image/bmp"},
    {"webp", "image/webp"},       {"svg", "image/svg+xml"},
    {"ico", "image/vnd.microsoft.icon"}, {"tif", "image/tiff"},
    {"tiff", "image/tiff"},       {"pdf", "application/pdf"},
    {"zip", "application/zip"},   {"swf", "application/x-shockwave-flash"},
    {"mp3", "audio/mpeg"},        {"wav", "audio/wav"},
    {"ogg", "audio/ogg"},         {"mp4", "video/mp4"},
    {"webm", "video/webm"},       {"ogv", "video/ogg"},
    {"woff", "font/woff"},        {"woff2", "font/woff2"},
    {"ttf", "font/ttf"},          {"otf", "font/otf"},
    {"eot", "application/vnd.ms-fontobject"},
};
} // namespace

wxString StripFileName(const wxString& path)
{
    // What wxFileName(path).GetFullName() gives here, where "/" is the only
    // separator: the name and extension together are the text after the
    // last one. Generation asks this for every picture.
    return path.AfterLast('/');
}

bool IsPlainFileName(const wxString& name)
{
    if (name.empty() || IsPointsAndBlanks(name))
        return false;
    for (wxUniChar c : name)
    {
        if (IsRefusedFileNameChar(c))
            return false;
    }
    return true;
}

wxString ToPlainFileName(const wxString& name)
{
    wxString plain = name;
    for (wxString::iterator it = plain.begin(); it != plain.end(); ++it)
    {
        if (IsRefusedFileNameChar(*it))
            *it = '_';
    }
    if (IsPointsAndBlanks(plain))
        plain.clear();
    return plain;
}

wxString ChangeFileExtension(const wxString& name, const wxString& extension)
{
    const size_t lastSeparator = name.find_last_of(wxFileName::GetPathSeparators());
    const size_t componentStart = lastSeparator == wxString::npos ? 0 : lastSeparator + 1;
    if (componentStart >= name.length())
        return name; // no file name to give an extension to
    const size_t dot = name.find_last_of('.');
    if (dot == wxString::npos || dot < componentStart)
        return name + "." + extension;
    return name.Left(dot + 1) + extension;
}

wxString ResolvedFilePath(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    wxString full = name.GetFullPath();
    if (char* resolved = ::realpath(full.fn_str(), nullptr))
    {
        full = wxString(resolved, wxConvFile);
        ::free(resolved);
    }
    return full;
}

bool MakeSureDirectoryPathExists(const wxString& path)
{
    wxString reason;
    return MakeSureDirectoryPathExists(path, reason);
}

bool MakeFolder(const wxString& path, wxString& reason)
{
    if (::mkdir(path.fn_str(), 0777) == 0)
        return true;
    const int error = errno;
    if (error == EEXIST && wxDirExists(path))
        return true;
    reason = error == EEXIST ? wxString(_("a file of that name is in its place"))
                             : wxString(std::generic_category().message(error));
    return false;
}

bool MakeSureDirectoryPathExists(const wxString& path, wxString& reason)
{
    reason.clear();
    if (path.empty())
        return false;
    if (wxDirExists(path))
        return true;
    // Each missing folder from the top down, so that the one that fails is
    // the one named.
    const wxFileName name = wxFileName::DirName(path);
    wxString folder = name.GetVolume().empty() ? wxString() : name.GetVolume();
    if (name.IsAbsolute())
        folder += wxFILE_SEP_PATH;
    for (const wxString& part : name.GetDirs())
    {
        if (!folder.empty() && !folder.EndsWith(wxFILE_SEP_PATH))
            folder += wxFILE_SEP_PATH;
        folder += part;
        if (!wxDirExists(folder) && !MakeFolder(folder, reason))
            return false;
    }
    return wxDirExists(path);
}

bool RecursiveEmptyDirectory(const wxString& path)
{
    if (path.length() < 7)
        return false;
    std::vector<wxString> components;
    if (!AbsoluteComponents(path, components) || components.empty())
        return false;
    // Rebuilt without trailing or doubled slashes: "link/" would name the
    // folder the link points to rather than the link itself.
    wxString folder;
    for (const wxString& component : components)
        folder += "/" + component;

    const wxCharBuffer native = folder.fn_str();
    struct stat st;
    if (::lstat(native, &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // Never the home folder, the shared temporary folder or a folder above them.
    if (IsSelfOrParentOf(st, wxGetHomeDir()) || IsSelfOrParentOf(st, wxFileName::GetTempDir()))
        return false;

    int fd = ::open(native, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened;
    if (::fstat(fd, &opened) != 0 || !SameFile(opened, st))
    {
        ::close(fd);
        return false;
    }
    if (!EmptyOpenFolder(fd, 0))
        return false;
    return ::rmdir(native) == 0;
}

namespace
{
void SetCopyError(wxString* error, const wxString& message)
{
    if (error)
        *error = message;
}

wxString SystemReason(int code)
{
    return wxString(std::generic_category().message(code));
}

// Why a file of this kind is not copied, or "" for a regular file.
wxString NotAFileReason(const wxString& path, mode_t mode)
{
    if (S_ISREG(mode))
        return wxString();
    if (S_ISDIR(mode))
        return wxString::Format(_("\"%s\" is a folder, not a file."), path);
    if (S_ISFIFO(mode))
        return wxString::Format(_("\"%s\" is a named pipe, not a file."), path);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return wxString::Format(_("\"%s\" is a device, not a file."), path);
    return wxString::Format(_("\"%s\" is not a regular file."), path);
}

// Opens path for reading when it is a regular file: the kind is checked
// before opening (without following a link into anything else) and again on
// the opened file, so a file swapped in between is refused too. -1 with
// error set otherwise.
int OpenRegularFile(const wxString& path, struct stat& info, wxString* error)
{
    if (path.empty())
    {
        SetCopyError(error, _("No file was named."));
        return -1;
    }
    const auto name = path.fn_str();
    if (::lstat(name, &info) != 0)
    {
        SetCopyError(error, wxString::Format(_("The file \"%s\" cannot be read: %s."), path, SystemReason(errno)));
        return -1;
    }
    if (S_ISLNK(info.st_mode) && ::stat(name, &info) != 0)
    {
        SetCopyError(error, wxString::Format(_("The file \"%s\" cannot be read: %s."), path, SystemReason(errno)));
        return -1;
    }
    wxString reason = NotAFileReason(path, info.st_mode);
    if (!reason.empty())
    {
        SetCopyError(error, reason);
        return -1;
    }
    // O_NONBLOCK: should a pipe take the file's place after the check, the
    // open still returns at once.
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
    {
        SetCopyError(error, wxString::Format(_("The file \"%s\" cannot be read: %s."), path, SystemReason(errno)));
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !(reason = NotAFileReason(path, info.st_mode)).empty())
    {
        SetCopyError(error, reason.empty() ? wxString::Format(_("The file \"%s\" cannot be read."), path) : reason);
        ::close(fd);
        return -1;
    }
    return fd;
}

// Copies what is left of in to out: inside the kernel where the file system
// can (one call for a picture, no buffer in between), by reading and
// writing otherwise. False with error set when a read or a write failed.
bool CopyBytes(int in, int out, const wxString& source, const wxString& target, wxString* error)
{
    for (;;)
    {
        const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (copied > 0)
            continue;
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied < 0 && errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP &&
            errno != EBADF && errno != EPERM && errno != ETXTBSY)
        {
            SetCopyError(error, errno == ENOSPC || errno == EFBIG || errno == EDQUOT
                                    ? wxString::Format(_("\"%s\" cannot be written: %s."), target, SystemReason(errno))
                                    : wxString::Format(_("The file \"%s\" cannot be read: %s."), source,
                                                       SystemReason(errno)));
            return false;
        }
        // The end of the file, or a file system that copies no bytes
        // itself: whatever is left is read and written below.
        break;
    }
    std::vector<char> buffer(64 * 1024);
    for (;;)
    {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            SetCopyError(error,
                         wxString::Format(_("The file \"%s\" cannot be read: %s."), source, SystemReason(errno)));
            return false;
        }
        if (got == 0)
            return true;
        const char* bytes = buffer.data();
        size_t left = static_cast<size_t>(got);
        while (left > 0)
        {
            const ssize_t written = ::write(out, bytes, left);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
            {
                SetCopyError(error, wxString::Format(_("\"%s\" cannot be written: %s."), target,
                                                     SystemReason(written < 0 ? errno : ENOSPC)));
                return false;
            }
            bytes += written;
            left -= static_cast<size_t>(written);
        }
    }
}

// Copies in to the target opened as out and closes both; a target that did
// not get every byte is removed. False with error set when the copy failed.
bool CopyAndClose(int in, int out, const wxString& source, const wxString& target, wxString* error)
{
    bool ok = CopyBytes(in, out, source, target, error);
    ::close(in);
    if (::close(out) != 0 && ok)
    {
        SetCopyError(error, wxString::Format(_("\"%s\" cannot be written: %s."), target, SystemReason(errno)));
        ok = false;
    }
    if (!ok)
        ::unlink(target.fn_str());
    return ok;
}
} // namespace

bool IsCopyableFile(const wxString& path, wxString* error)
{
    struct stat info;
    const int fd = OpenRegularFile(path, info, error);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

namespace
{
// Why target could not be opened for writing, told by the system's failure.
wxString NotWritten(const wxString& target, int failure)
{
    return failure == EROFS ? wxString::Format(_("\"%s\" cannot be written: the file system is read-only."), target)
                            : wxString::Format(_("\"%s\" cannot be written: %s."), target, SystemReason(failure));
}
} // namespace

bool CopyRegularFile(const wxString& source, const wxString& target, wxString* error)
{
    struct stat from;
    const int in = OpenRegularFile(source, from, error);
    if (in < 0)
        return false;
    const auto targetName = target.fn_str();
    struct stat to;
    if (::stat(targetName, &to) == 0)
    {
        // Copying a file onto itself would empty it.
        if (to.st_dev == from.st_dev && to.st_ino == from.st_ino)
        {
            ::close(in);
            return true;
        }
        if (!S_ISREG(to.st_mode))
        {
            SetCopyError(error, wxString::Format(_("\"%s\" cannot be replaced: it is not a regular file."), target));
            ::close(in);
            return false;
        }
    }
    const int out = ::open(targetName, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
    if (out < 0)
    {
        SetCopyError(error, NotWritten(target, errno));
        ::close(in);
        return false;
    }
    return CopyAndClose(in, out, source, target, error);
}

bool CopyToNewFile(const wxString& source, const wxString& target, wxString* error)
{
    struct stat from;
    const int in = OpenRegularFile(source, from, error);
    if (in < 0)
        return false;
    const auto targetName = target.fn_str();
    const int out = ::open(targetName, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (out < 0)
    {
        const int failure = errno;
        SetCopyError(error, failure == EEXIST
                                ? wxString::Format(_("\"%s\" cannot be written: a file of that name is there."), target)
                                : NotWritten(target, failure));
        ::close(in);
        return false;
    }
    // Only the file made here is removed on a failure: the name was free.
    return CopyAndClose(in, out, source, target, error);
}

bool FlushFileSystemOf(const wxString& folder, wxString* error)
{
    const int fd = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
    {
        SetCopyError(error, wxString::Format(_("\"%s\" cannot be opened: %s."), folder, SystemReason(errno)));
        return false;
    }
    const bool ok = ::syncfs(fd) == 0;
    if (!ok)
        SetCopyError(error, wxString::Format(_("\"%s\" cannot be written: %s."), folder, SystemReason(errno)));
    ::close(fd);
    return ok;
}

bool wxCopyDir(wxString source, wxString target)
{
    std::vector<struct stat> ancestors;
    return CopyTree(source, target, ancestors, nullptr);
}

bool ExtractResourceFile(const wxString& name, const wxString& folder, const void* data, size_t size)
{
    if (name.empty() || (!data && size > 0))
        return false;
    for (const wxString& part : wxSplit(name, '/', '\0'))
        if (part == "." || part == "..")
            return false;
    if (name.StartsWith("/"))
        return false;
    wxFileName target(folder, wxEmptyString);
    return CAtomicFileWriter::WriteFile(target.GetPathWithSep() + name, data, size);
}

bool ParseFileInfo(const wxString& line, wxString& name, bool& folder, unsigned long& permissions, long& size,
                   wxDateTime& date)
{
    wxString text = line;
    while (text.Replace("  ", " ") > 0)
    {
    }
    name = text;

    const wxString type = SplitText(text, 0, ' ');
    folder = type.StartsWith("d");
    const bool link = type.StartsWith("l");

    // Positions 1 to 9: the owner's, group's and others' rights. "s" and "t"
    // mark execute rights combined with the set-id and sticky bits.
    static const unsigned long bits[] = {0x400, 0x200, 0x100, 0x40, 0x20, 0x10, 0x4, 0x2, 0x1};
    static const char letters[] = "rwxrwxrwx";
    permissions = 0;
    for (size_t i = 0; i < 9 && i + 1 < type.length(); ++i)
    {
        const wxUniChar c = type[i + 1];
        bool set = c == letters[i];
        if (letters[i] == 'x' && (c == 's' || c == 't'))
            set = true;
        if (set)
            permissions |= bits[i];
    }

    size = LeadingNumber(SplitText(text, 4, ' '));

    wxString dateText = SplitText(text, 5, ' ') + " " + SplitText(text, 6, ' ') + " ";
    const wxString yearOrTime = SplitText(text, 7, ' ');
    wxString timeText;
    if (yearOrTime.Find(':') == wxNOT_FOUND)
        dateText += yearOrTime;
    else
    {
        timeText = yearOrTime;
        dateText += wxString::Format("%d", wxDateTime::Now().GetYear());
    }
    wxString::const_iterator end;
    if (!date.ParseDate(dateText, &end))
        date = wxDateTime::Now();
    if (!timeText.empty())
    {
        wxDateTime withTime = date;
        if (withTime.ParseTime(timeText, &end))
            date = withTime;
    }

    size_t spaces = 0;
    for (size_t i = 0; i < text.length(); ++i)
    {
        if (text[i] == ' ' && ++spaces == 8)
        {
            name = text.Mid(i + 1);
            break;
        }
    }

    if (link)
    {
        const int arrow = name.Find(" -> ");
        if (arrow != wxNOT_FOUND)
        {
            name = name.Left(static_cast<size_t>(arrow));
            folder = true;
        }
    }

    // The name comes from the server and is joined to local folders later:
    // anything that could step out of them is not accepted.
    if (!IsPlainFileName(name))
    {
        name.clear();
        return false;
    }
    return true;
}

bool LoadImage(wxBitmap& bitmap, const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return false;
    wxImage image;
    {
        wxLogNull quiet; // a file that is not an image is an ordinary failure here
        if (!image.LoadFile(path, wxBITMAP_TYPE_ANY) || !image.IsOk())
            return false;
    }
    if (image.HasMask() && !image.HasAlpha())
        image.InitAlpha();
    wxBitmap result(image);
    if (!result.IsOk())
        return false;
    bitmap = result;
    return true;
}

wxBitmap LoadFromResource(const void* data, size_t size)
{
    if (!data || size == 0)
        return wxNullBitmap;
    wxMemoryInputStream stream(data, size);
    wxImage image;
    {
        wxLogNull quiet;
        if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG) || !image.IsOk())
            return wxNullBitmap;
    }
    return wxBitmap(image);
}

void GetContentTypeFromFileName(const wxString& fileName, wxString& contentType)
{
    const wxString extension = wxFileName(fileName).GetExt().Lower();
    if (extension.empty())
        return;
    for (const SContentType& entry : kContentTypes)
    {
        if (extension == entry.extension)
        {
            contentType = entry.type;
            return;
        }
    }
    wxFileType* fileType = nullptr;
    {
        wxLogNull quiet;
        fileType = wxTheMimeTypesManager->GetFileTypeFromExtension(extension);
    }
    if (!fileType)
        return;
    wxString mimeType;
    if (!fileType->GetMimeType(&mimeType) || mimeType.empty())
        mimeType = "application/octet-stream";
    contentType = mimeType;
    delete fileType;
}

wxString CreatePrivateTempFolder(const wxString& prefix, wxString* error)
{
    if (prefix.find_first_of("/\\") != wxString::npos || prefix.find(wxUniChar(0)) != wxString::npos ||
        prefix == "." || prefix == "..")
    {
        if (error)
            *error = wxString::Format("Invalid folder name prefix \"%s\"", prefix);
        return wxEmptyString;
    }
    wxString temp = wxFileName::GetTempDir();
    if (!temp.EndsWith("/"))
        temp += "/";
    const wxCharBuffer pattern = (temp + prefix + "XXXXXX").fn_str();
    std::vector<char> buffer(pattern.data(), pattern.data() + pattern.length() + 1);
    // mkdtemp creates a new folder with mode 0700: nobody else can enter it
    // or plant links in it.
    if (!::mkdtemp(buffer.data()))
    {
        const int code = errno;
        if (error)
            *error = wxString::Format("Cannot create a temporary folder in %s: %s", temp,
                                      wxString(std::generic_category().message(code)));
        return wxEmptyString;
    }
    return wxString(buffer.data(), *wxConvFileName);
}
