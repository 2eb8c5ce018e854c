// File work of a publish run: see PublishFiles.h.
#include "publish/PublishFiles.h"

#include "core/StringHelpers.h"
#include "publish/PublishLocation.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <vector>

namespace
{
// Walks one folder depth first: its own files in sorted order, then each sub-folder. relative is
// the folder's path below the root, empty for the root itself. A folder enters m_Folders only
// through a file inside or below it, so empty folders are not listed.
void ScanInto(const wxString& folder, const wxString& relative, CPublishFileList& list, int depth)
{
    // The root is depth 0, so folders up to 64 levels below it are still read; what lies deeper is
    // left out of the list.
    if (depth > 64)
        return;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return;
    wxArrayString files;
    wxArrayString folders;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxString(), wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
    {
        if (name.StartsWith("."))
            continue;
        const wxString path = folder + "/" + name;
        struct stat info;
        // lstat describes a symbolic link itself, not what it points to. A link is then neither a
        // plain file nor a folder and is left out, so a link to a parent folder cannot make the
        // walk go round.
        if (lstat(path.fn_str(), &info) != 0)
            continue;
        if (S_ISREG(info.st_mode))
            files.Add(name);
        else if (S_ISDIR(info.st_mode))
            folders.Add(name);
    }
    // wxDir gives names in no fixed order; sorting makes two scans of the same tree give the same
    // list.
    files.Sort();
    folders.Sort();
    for (const wxString& file : files)
    {
        const wxString path = folder + "/" + file;
        list.m_Files.Add(path);
        list.m_TotalBytes += static_cast<uint64_t>(wxFileName::GetSize(path).GetValue());
        // Each leading part of the file's folder, parents first.
        if (!relative.empty())
        {
            wxString part;
            wxStringTokenizer parts(relative, "/");
            while (parts.HasMoreTokens())
            {
                // With relative "img/icons" the first turn gives "img" and the second "img/icons".
                part += (part.empty() ? "" : "/") + parts.GetNextToken();
                AddIfUnique(list.m_Folders, part);
            }
        }
    }
    for (const wxString& sub : folders)
        ScanInto(folder + "/" + sub, relative.empty() ? sub : relative + "/" + sub, list, depth + 1);
}

wxString WithoutTrailingSlash(wxString path)
{
    // A lone "/" keeps its slash, as the length must exceed 1; "/srv/site//" becomes "/srv/site".
    while (path.length() > 1 && (path.EndsWith("/") || path.EndsWith("\\")))
        path.RemoveLast();
    return path;
}

// The real path of path's deepest existing ancestor (path itself when it
// exists), with the rest appended.
wxString RealPathOf(const wxString& path)
{
    wxString existing = path;
    wxString rest;
    // Moves one part at a time from existing to the front of rest. If only /srv/site exists,
    // "/srv/site/new/a.html" ends as "/srv/site" and "/new/a.html".
    while (!existing.empty() && !wxFileName::Exists(existing))
    {
        const int slash = existing.Find('/', true);
        // A relative path of which no part exists comes back as it was given.
        if (slash == wxNOT_FOUND)
            return path;
        rest = existing.Mid(slash) + rest;
        existing = existing.Left(slash);
    }
    char resolved[PATH_MAX];
    // existing is empty when not even the first folder of an absolute path exists; the root then
    // stands for it. An empty return tells the caller that the path could not be resolved.
    if (!realpath((existing.empty() ? wxString("/") : existing).fn_str(), resolved))
        return wxString();
    wxString result = wxString(resolved, *wxConvFileName);
    // rest brings its own leading "/", so keeping the root's slash would double it.
    if (result == "/")
        result.clear();
    return result + rest;
}
} // namespace

CPublishFileList ScanPublishFolder(const wxString& folder)
{
    CPublishFileList list;
    // The listed paths begin with folder less its trailing slashes, the same form the functions
    // below strip to when they compare. A folder that cannot be opened gives an empty list.
    ScanInto(WithoutTrailingSlash(folder), wxString(), list, 0);
    return list;
}

wxString RelativePublishPath(const wxString& path, const wxString& folder)
{
    // The slash at the end keeps "/tmp/site2/a.html" from counting as below "/tmp/site". A path
    // outside folder is cut to its file name.
    const wxString base = WithoutTrailingSlash(folder) + "/";
    wxString relative = path.StartsWith(base) ? path.Mid(base.length()) : wxFileName(path).GetFullName();
    relative.Replace("\\", "/");
    return relative;
}

bool IsValidPublishDestination(const wxString& folder)
{
    // Only the form of the path is checked; the folder need not exist. "~" is refused because
    // nothing here expands it.
    return !folder.empty() && wxIsAbsolutePath(folder) && !folder.StartsWith("~");
}

bool JoinInsideFolder(const wxString& destination, const wxString& relative, wxString& target)
{
    // target stays empty unless every check passes, so a caller never sees a half-built path.
    target.clear();
    if (!IsValidPublishDestination(destination) || relative.empty())
        return false;
    wxString result = WithoutTrailingSlash(destination);
    // Empty parts must be returned too: "/a", "a//b" and "a/" are then refused instead of being
    // quietly tidied.
    wxStringTokenizer parts(relative, "/", wxTOKEN_RET_EMPTY_ALL);
    while (parts.HasMoreTokens())
    {
        const wxString part = parts.GetNextToken();
        if (part.empty() || part == "." || part == ".." || part.Find('\\') != wxNOT_FOUND)
            return false;
        result += (result == "/" ? "" : "/") + part;
    }
    // A symbolic link inside the destination must not lead out of it.
    const wxString base = RealPathOf(WithoutTrailingSlash(destination));
    // The target need not exist yet. If /srv/site/img is a link to /data, "img/a.png" resolves to
    // "/data/a.png", which does not begin with "/srv/site/" and is refused. The destination is
    // resolved as well, so it may itself be reached through a link.
    const wxString real = RealPathOf(result);
    if (base.empty() || real.empty() || !real.StartsWith(base + "/"))
        return false;
    target = result;
    return true;
}

bool SameFileContents(const wxString& a, const wxString& b)
{
    // Different sizes settle the answer without reading. False also stands for a file that is
    // missing or cannot be read.
    if (!wxFileName::FileExists(a) || !wxFileName::FileExists(b) ||
        wxFileName::GetSize(a) != wxFileName::GetSize(b))
        return false;
    wxFile first(a), second(b);
    if (!first.IsOpened() || !second.IsOpened())
        return false;
    std::vector<char> x(65536), y(65536);
    for (;;)
    {
        const ssize_t n = first.Read(x.data(), x.size());
        const ssize_t m = second.Read(y.data(), y.size());
        // Unequal counts cover a failure of one file; the second test catches both failing at
        // once.
        if (n != m || n == wxInvalidOffset)
            return false;
        // Both ended together with every block equal; two empty files get here on the first turn.
        if (n == 0)
            return true;
        if (memcmp(x.data(), y.data(), static_cast<size_t>(n)) != 0)
            return false;
    }
}

void RemovePublishedTemporaryFiles(const wxString& folder, const CPublishFileList& list)
{
    const wxString base = WithoutTrailingSlash(folder) + "/";
    for (const wxString& file : list.m_Files)
    {
        if (file.StartsWith(base))
            wxRemoveFile(file);
    }
    // Deepest folders first; only empty ones go.
    for (size_t i = list.m_Folders.GetCount(); i > 0; --i)
    {
        // ScanInto lists a parent before its sub-folders, so going backwards removes "img/icons"
        // before "img". i runs from the count down to 1 because an unsigned index cannot pass
        // below 0.
        const wxString& relative = list.m_Folders[i - 1];
        if (relative.Find("..") == wxNOT_FOUND)
            wxFileName::Rmdir(base + relative);
    }
}

wxString FormatPublishLogLine(const wxDateTime& when, const wxString& text)
{
    // wxDateTime counts months from 0, so December is 11 and needs the 1 added. The milliseconds
    // are always written as 000.
    return wxString::Format("%02d/%02d/%04d %02d:%02d:%02d.%03d %s\r\n", when.GetDay(),
                            static_cast<int>(when.GetMonth()) + 1, when.GetYear(), when.GetHour(), when.GetMinute(),
                            when.GetSecond(), 0, text);
}

wxString BuildVisitAddress(const CPublishLocation& location, const wxString& pagePath)
{
    if (location.m_Type != 0)
    {
        wxString url = location.m_URL;
        url.Trim().Trim(false);
        // The lower-case copy serves only to recognise the scheme; the result keeps the address as
        // typed.
        const wxString lower = url.Lower();
        wxString rest;
        if (lower.StartsWith("http://"))
            rest = url.Mid(7);
        else if (lower.StartsWith("https://"))
            rest = url.Mid(8);
        else
            return wxString();
        const wxString host = rest.BeforeFirst('/').BeforeFirst('?').BeforeFirst('#');
        if (host.empty() || host.Find(' ') != wxNOT_FOUND)
            return wxString();
        if (url.EndsWith("\\"))
            url.RemoveLast();
        // pagePath brings its own leading "/".
        if (url.EndsWith("/"))
            url.RemoveLast();
        return url + pagePath;
    }
    wxString folder = location.m_Folder;
    if (folder.EndsWith("\\"))
        folder.RemoveLast();
    if (folder.EndsWith("/"))
        folder.RemoveLast();
    wxString address = folder + pagePath;
    address.Replace("\\", "/");
    address.Replace("//", "/");
    return "file://" + address;
}

wxString UploadFolderName(bool visible, const wxString& token)
{
    // token must have the form IsUploadToken accepts, or IsUploadFolderName will not know the
    // folder again.
    return wxString(visible ? "brisel-upload-" : ".brisel-upload-") + token;
}

namespace
{
// Exactly 12 hexadecimal digits, with letters in lower case only.
bool IsUploadToken(const wxString& text)
{
    if (text.length() != 12)
        return false;
    for (wxUniChar c : text)
    {
        if (!wxIsxdigit(c) || wxIsupper(c))
            return false;
    }
    return true;
}
} // namespace

bool IsUploadFolderName(const wxString& name)
{
    const wxString bare = name.StartsWith(".") ? name.Mid(1) : name;
    if (bare == "brisel-upload")
        return true;
    wxString token;
    // StartsWith fills token with what follows the prefix, and only then is it tested.
    return bare.StartsWith("brisel-upload-", &token) && IsUploadToken(token);
}

// With token T, number 3 and "img/a.png" the waiting name is "T-3-a.png" and the aside name
// "T-3.old-img%2Fa.png".
wxString UploadWaitingName(const wxString& token, size_t index, const wxString& relative, bool aside)
{
    if (aside)
    {
        // "/" cannot be part of a name: the path's parts are joined with
        // "%2F", and "%" itself is written "%25".
        wxString encoded = relative;
        // "%" must be replaced first; the other way round the "%2F" just written would become
        // "%252F".
        encoded.Replace("%", "%25");
        encoded.Replace("/", "%2F");
        // ".old" after the number: a waiting name never has it there, also
        // for a file whose own name begins with "old-".
        return wxString::Format("%s-%zu.old-%s", token, index, encoded);
    }
    const int slash = relative.Find('/', true);
    // The folders are dropped here; the number keeps files of the same name in different folders
    // apart.
    const wxString name = slash == wxNOT_FOUND ? relative : relative.Mid(slash + 1);
    return wxString::Format("%s-%zu-%s", token, index, name);
}

// Undoes the aside form of UploadWaitingName: "T-3.old-img%2Fa.png" splits into token T, number 3
// and the path "img/a.png". relative stays empty when the answer is false.
bool AsideFilePath(const wxString& name, wxString& relative)
{
    relative.clear();
    const wxString token = name.BeforeFirst('-');
    wxString rest = name.AfterFirst('-');
    if (!IsUploadToken(token))
        return false;
    wxString number;
    // A waiting name such as "T-3-old-a.png" has just "3" before its next dash and fails here.
    if (!rest.BeforeFirst('-').EndsWith(".old", &number) || number.empty() || !number.IsNumber())
        return false;
    rest = rest.AfterFirst('-');
    // Every "%" starts "%2F" or "%25"; any other is no name this program wrote.
    wxString path;
    for (size_t i = 0; i < rest.length(); ++i)
    {
        if (rest[i] != '%')
        {
            path += rest[i];
            continue;
        }
        // A code cut short by the end of the name matches neither value and is refused.
        const wxString code = rest.Mid(i + 1, 2).Upper();
        if (code == "2F")
            path += '/';
        else if (code == "25")
            path += '%';
        else
            return false;
        // Together with the loop's own step this passes the "%" and its two digits.
        i += 2;
    }
    if (path.empty())
        return false;
    // The check follows the decoding, so "..%2Fa" is caught. The escape character 0 stops wxSplit
    // from treating a backslash as one and hiding it from the test.
    for (const wxString& part : wxSplit(path, '/', 0))
    {
        if (part.empty() || part == "." || part == ".." || part.Find('\\') != wxNOT_FOUND)
            return false;
    }
    relative = path;
    return true;
}

bool IsOldUploadLeftover(const wxString& name)
{
    const wxString bare = name.StartsWith(".") ? name.Mid(1) : name;
    // The dot after the prefix separates these from upload folders, which have a dash or nothing
    // there.
    return (bare.StartsWith("brisel-upload.") || bare.StartsWith("brisel-replaced.")) && bare.EndsWith(".part") &&
           bare.Find('/') == wxNOT_FOUND;
}
