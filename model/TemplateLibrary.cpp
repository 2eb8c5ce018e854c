/*
 * Keeps the template library as plain files on disk: a category is a folder, a template a .brst
 * file in it, and its picture a .jpg of the same name beside it. No index is held in memory, so
 * the listings read the folders anew and decisions to replace or remove rest on what KindAt finds.
 * Install first gathers everything in a CStaging folder inside the target, then renames it into
 * place one template at a time. An archive is read twice, by ReadLinkEntries for its link marks
 * and by the toolkit's stream for its contents, and the two readings are matched by entry order.
 */
#include "model/TemplateLibrary.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// Other covers links, pipes and devices; the listings, MoveOver and RemoveFileQuietly pass them
// over.
enum class EKind
{
    Missing,
    File,
    Folder,
    Other
};

// What stands at path, links seen as links.
EKind KindAt(const wxString& path)
{
    struct stat info;
    // Any failure of lstat counts as Missing, a path that may not be searched as well as an absent
    // one, so Missing does not promise that a later create or rename will work.
    if (::lstat(path.fn_str(), &info) != 0)
        return EKind::Missing;
    if (S_ISREG(info.st_mode))
        return EKind::File;
    if (S_ISDIR(info.st_mode))
        return EKind::Folder;
    return EKind::Other;
}

bool LessIgnoringCase(const wxString& a, const wxString& b)
{
    const int order = a.CmpNoCase(b);
    // Names that differ only in case fall back to the exact comparison, so "ABC" stands before
    // "abc" whatever order the folder was read in.
    return order != 0 ? order < 0 : a < b;
}

// The names of the entries of folder, hidden ones left out.
wxArrayString EntryNames(const wxString& folder)
{
    wxArrayString names;
    // A link to a folder gives an empty list here, although wxDir itself would follow it.
    if (KindAt(folder) != EKind::Folder)
        return names;
    wxLogNull quiet;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString name;
    // Without wxDIR_HIDDEN the names that begin with a dot are skipped, which also keeps a staging
    // folder in use out of the category list.
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS); more; more = dir.GetNext(&name))
        names.Add(name);
    return names;
}

// A private folder inside folder for files on their way in, so that a
// rename puts each one in place at once.
wxString MakeStagingFolder(const wxString& folder)
{
    // mkdtemp writes the final name over the X characters, so it needs a buffer of its own. The
    // folder lies inside the target because rename cannot move a file to another file system.
    wxCharBuffer pattern = (wxFileName(folder, ".install-XXXXXX").GetFullPath()).fn_str();
    char* made = ::mkdtemp(pattern.data());
    return made ? wxString(made, *wxConvFileName) : wxString();
}

bool MoveOver(const wxString& from, const wxString& to)
{
    // A link or folder under the target's name is not ours to replace.
    const EKind target = KindAt(to);
    if (target != EKind::Missing && target != EKind::File)
        return false;
    // rename replaces an existing plain file in one step: a reader finds the old contents or the
    // new ones, never a part.
    return ::rename(from.fn_str(), to.fn_str()) == 0;
}

void RemoveFileQuietly(const wxString& path)
{
    if (KindAt(path) == EKind::File)
        ::unlink(path.fn_str());
}

// The last component of an entry name as the archive spells it, whichever
// separator it used.
wxString LastComponent(const wxString& entryName)
{
    // The name "pack\news/a.brst" gives "a.brst"; a name that ends in a separator gives an empty
    // text.
    const size_t slash = entryName.find_last_of("/\\");
    return slash == wxString::npos ? entryName : entryName.Mid(slash + 1);
}

// Owns one staging folder for the length of an Install. Files that were moved out are gone by the
// time it is destroyed, and the rest, half-written ones included, are deleted with it, so Install
// can return from any point without cleaning up.
class CStaging
{
public:
    explicit CStaging(const wxString& folder) : m_strPath(MakeStagingFolder(folder)) {}
    ~CStaging()
    {
        if (m_strPath.empty())
            return;
        wxLogNull quiet;
        // rmdir removes only an empty folder. EntryNames finds the staged files because Install
        // checks their names with IsValidName, which admits no leading dot.
        for (const wxString& name : EntryNames(m_strPath))
            RemoveFileQuietly(wxFileName(m_strPath, name).GetFullPath());
        ::rmdir(m_strPath.fn_str());
    }
    bool IsOk() const { return !m_strPath.empty(); }
    wxString File(const wxString& name) const { return wxFileName(m_strPath, name).GetFullPath(); }

private:
    wxString m_strPath;
};

// Any result but Written ends the whole installation while the library's own files are still
// untouched.
enum class EEntry
{
    Written,
    Damaged,
    TooLarge,
    WriteFailed
};

// Copies the current entry of zip into path, counting against the limits.
EEntry CopyEntry(wxZipInputStream& zip, const wxString& path, const CTemplateLibrary::SZipLimits& limits,
                 std::uint64_t& total)
{
    // Opening empties a file that is already there, so when two entries of an archive come to the
    // same staged name, the later one stays.
    wxFileOutputStream out(path);
    if (!out.IsOk())
        return EEntry::WriteFailed;
    std::vector<char> block(64 * 1024);
    std::uint64_t entryBytes = 0;
    for (;;)
    {
        zip.Read(block.data(), block.size());
        const size_t got = zip.LastRead();
        if (got > 0)
        {
            entryBytes += got;
            total += got;
            // The limits count bytes really unpacked, not the sizes the archive declares, and are
            // tested before the block is written. The total runs on over all entries copied from
            // one archive, as the caller keeps it.
            if (entryBytes > limits.maxEntryBytes || total > limits.maxTotalBytes)
                return EEntry::TooLarge;
            out.Write(block.data(), got);
            if (out.LastWrite() != got)
                return EEntry::WriteFailed;
        }
        // One read can deliver the last bytes and reach the end together, so the block is written
        // before the end is looked at.
        if (zip.Eof())
            break;
        // A read that brings nothing without reaching the end would otherwise repeat forever; the
        // test after the loop then reports the entry as damaged.
        if (got == 0 || !zip.IsOk())
            break;
    }
    // The end of an entry is reached only after its checksum matched.
    if (zip.GetLastError() != wxSTREAM_EOF)
        return EEntry::Damaged;
    // A write error may show only when the file is closed, so this result counts too.
    if (!out.Close())
        return EEntry::WriteFailed;
    return EEntry::Written;
}

// Puts together a number stored lowest byte first, of at most 8 bytes: the bytes 34 12 (hex) with
// a count of 2 give 0x12, then 0x1234.
std::uint64_t Little(const unsigned char* bytes, int count)
{
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

bool ReadAt(wxFile& file, wxFileOffset at, size_t count, std::vector<unsigned char>& bytes)
{
    bytes.assign(count, 0);
    // A short read is a failure, so on success the buffer holds exactly count bytes from the file.
    return at >= 0 && file.Seek(at) == at && (count == 0 || file.Read(bytes.data(), count) == ssize_t(count));
}

// Which entries of a zip archive, in the order of its central directory
// (the order the toolkit's reader hands them out), are symbolic links. The
// toolkit reports every entry that is not a folder as a plain file, so the
// link bit is read here from the directory itself. False when the
// directory cannot be found or read whole.
bool ReadLinkEntries(const wxString& path, std::vector<bool>& links)
{
    links.clear();
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;
    const wxFileOffset size = file.Length();
    // The end record has 22 fixed bytes and a comment of at most 65535, so it must begin within
    // the last 65557 bytes of the file.
    const wxFileOffset tail = std::min<wxFileOffset>(size, 65535 + 22);
    std::vector<unsigned char> bytes;
    if (size < 22 || !ReadAt(file, size - tail, static_cast<size_t>(tail), bytes))
        return false;
    // The end record, searched from the back (a comment may follow it).
    wxFileOffset end = -1;
    // The first position tried is size minus 22, the last at which a whole record fits. With a
    // file of exactly 22 bytes, i starts at 1 and the body runs once, with 0.
    for (size_t i = bytes.size() - 22 + 1; i-- > 0;)
    {
        if (Little(&bytes[i], 4) == 0x06054b50)
        {
            end = size - tail + static_cast<wxFileOffset>(i);
            break;
        }
    }
    if (end < 0)
        return false;
    const unsigned char* record = &bytes[static_cast<size_t>(end - (size - tail))];
    std::uint64_t count = Little(record + 10, 2);
    std::uint64_t directorySize = Little(record + 12, 4);
    std::uint64_t directoryAt = Little(record + 16, 4);
    wxFileOffset directoryEnd = end;
    // A figure with all bits set means that the real one did not fit its field. The 20 bytes just
    // before the end record then tell where the large record lies.
    if (count == 0xFFFF || directorySize == 0xFFFFFFFF || directoryAt == 0xFFFFFFFF)
    {
        // A large archive keeps its figures in a second end record.
        std::vector<unsigned char> locator, large;
        if (end < 20 || !ReadAt(file, end - 20, 20, locator) || Little(locator.data(), 4) != 0x07064b50)
            return false;
        // An offset too big for the signed type turns negative and is refused by the next test, as
        // is one that points past the locator.
        const wxFileOffset largeAt = static_cast<wxFileOffset>(Little(&locator[8], 8));
        if (largeAt < 0 || largeAt > end - 20 || !ReadAt(file, largeAt, 56, large) ||
            Little(large.data(), 4) != 0x06064b50)
            return false;
        count = Little(&large[32], 8);
        directorySize = Little(&large[40], 8);
        directoryAt = Little(&large[48], 8);
        directoryEnd = largeAt;
    }
    // Bytes put before the archive (a self-extracting stub) move it all.
    if (directorySize > static_cast<std::uint64_t>(directoryEnd) ||
        directoryAt > static_cast<std::uint64_t>(directoryEnd) - directorySize ||
        directorySize > 256ULL * 1024 * 1024)
        return false;
    // The start is counted back from the end of the directory, not taken from directoryAt, which
    // bytes in front of the archive would make too small. The tests above keep this from going
    // below 0 and bound the memory taken for the directory.
    const wxFileOffset start = directoryEnd - static_cast<wxFileOffset>(directorySize);
    std::vector<unsigned char> directory;
    if (!ReadAt(file, start, static_cast<size_t>(directorySize), directory))
        return false;
    size_t at = 0;
    // Each header has 46 fixed bytes, followed by a name, an extra field and a comment whose
    // lengths it states. The loop stops at the first place where no whole header stands.
    while (at + 46 <= directory.size() && Little(&directory[at], 4) == 0x02014b50)
    {
        const unsigned char* header = &directory[at];
        const int system = header[5];
        const std::uint64_t attributes = Little(header + 38, 4);
        // For entries made on Unix the upper 16 bits of the attributes are the file mode:
        // 0xA1FF0000 gives 0xA1FF, whose type bits 0xA000 mark a link. Other systems use these
        // bits differently, so the system is tested first.
        links.push_back(system == wxZIP_SYSTEM_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK);
        at += 46 + Little(header + 28, 2) + Little(header + 30, 2) + Little(header + 32, 2);
    }
    // A count that differs from the end record's means a cut or garbled directory, whose marks
    // could not be matched to the entries.
    return links.size() == count;
}
} // namespace

wxString CTemplateLibrary::GetFolder()
{
    // The library is read through this folder: the shipped copy is complete first.
    CBriselApp::WaitForLibraryCopies();
    // DirName takes the whole text as a folder, so its last component is not mistaken for a file
    // name.
    wxFileName folder = wxFileName::DirName(CBriselApp::GetUserDataFolder());
    folder.AppendDir("templates");
    return folder.GetPath();
}

// Returns bare names, without the default category, which is the top folder itself and has no
// folder of its own.
wxArrayString CTemplateLibrary::ListCategories()
{
    const wxString top = GetFolder();
    wxArrayString categories;
    for (const wxString& name : EntryNames(top))
    {
        // A folder named as the default category would show its first entry twice.
        if (IsValidName(name) && !IsDefaultCategory(name) &&
            KindAt(wxFileName(top, name).GetFullPath()) == EKind::Folder)
            categories.Add(name);
    }
    std::sort(categories.begin(), categories.end(), LessIgnoringCase);
    return categories;
}

// Index 0 or less stands for the default category. A name that is not valid also leads to the top
// folder instead of being joined to the path.
wxString CTemplateLibrary::GetCategoryFolder(int index, const wxString& name)
{
    if (index <= 0 || !IsValidName(name) || IsDefaultCategory(name))
        return GetFolder();
    return wxFileName(GetFolder(), name).GetFullPath();
}

wxArrayString CTemplateLibrary::ListTemplates(const wxString& folder)
{
    wxArrayString templates;
    for (const wxString& name : EntryNames(folder))
    {
        // The ending is compared with its case, so "A.BRST" is not listed; Install therefore
        // stores its files with a lower-case ending. The length test drops a name that is nothing
        // but the ending.
        if (!name.EndsWith(".brst") || name.length() <= 5)
            continue;
        const wxString path = wxFileName(folder, name).GetFullPath();
        if (KindAt(path) == EKind::File)
            templates.Add(path);
    }
    std::sort(templates.begin(), templates.end(),
              [](const wxString& a, const wxString& b) { return LessIgnoringCase(StripFileName(a), StripFileName(b)); });
    return templates;
}

wxString CTemplateLibrary::GetTemplateName(const wxString& path)
{
    const wxString file = StripFileName(path);
    // Only the part after the last dot is cut: "news.2.brst" gives "news.2".
    const int dot = file.Find('.', true);
    return dot == wxNOT_FOUND ? file : file.Left(static_cast<size_t>(dot));
}

wxString CTemplateLibrary::GetPicturePath(const wxString& path)
{
    return ChangeFileExtension(path, "jpg");
}

// The leading dot is refused because EntryNames would never show such a file or folder again.
bool CTemplateLibrary::IsValidName(const wxString& name)
{
    return IsPlainFileName(name) && !name.StartsWith(".");
}

// Returns an empty text for a name that may be used, else the whole message for the user. The
// broader reasons are tested first, so "..." is told that it names no file, not that it would be
// hidden.
wxString CTemplateLibrary::RefuseTemplateName(const wxString& name)
{
    if (IsValidName(name))
        return wxString();
    wxString why;
    if (name.empty())
        why = _("the name is empty");
    else if (name.find_first_not_of(". ") == wxString::npos)
        why = _("a name of points and blanks only names no file");
    else if (name.StartsWith("."))
        why = _("a name that begins with a point makes a hidden file, which is never listed");
    else
    {
        for (wxUniChar c : name)
        {
            const wxUniChar::value_type v = c.GetValue();
            if (v < 0x20 || (v >= 0x7F && v <= 0x9F))
            {
                why = _("a name may not hold control characters");
                break;
            }
            if (v == '/' || v == '\\' || v == ':')
            {
                why = wxString::Format(_("a name may not hold the character \"%s\""), wxString(c));
                break;
            }
        }
    }
    return wxString::Format(_("\"%s\" cannot be used as the name of a template: %s."), name, why);
}

bool CTemplateLibrary::IsDefaultCategory(const wxString& name)
{
    // Both the plain word and its translation count, so a folder called "Default" is treated alike
    // in every language of the program.
    return name.empty() || name.IsSameAs(wxS("Default"), false) || name.IsSameAs(_("Default"), false);
}

// Succeeds without doing anything when the folder is already there or the name means the default
// category. A file or link under that name is an error.
bool CTemplateLibrary::AddCategory(const wxString& name, wxString& error)
{
    if (!IsValidName(name))
    {
        error = wxString::Format(_("\"%s\" cannot be used as the name of a category."), name);
        return false;
    }
    if (IsDefaultCategory(name))
        return true;
    const wxString folder = wxFileName(GetFolder(), name).GetFullPath();
    const EKind kind = KindAt(folder);
    if (kind == EKind::Folder)
        return true;
    wxLogNull quiet;
    // The folder is looked at again after it was made, so success is reported only for a real
    // folder.
    if (kind != EKind::Missing || !MakeSureDirectoryPathExists(folder) || KindAt(folder) != EKind::Folder)
    {
        error = wxString::Format(_("The folder \"%s\" cannot be created."), folder);
        return false;
    }
    return true;
}

// The error text must come in empty: it is not cleared here, and the end of the method reads it to
// tell a refusal by the user from a failure. UnknownType is returned without a text.
CTemplateLibrary::EInstall CTemplateLibrary::Install(const wxString& source, const wxString& folder,
                                                     const std::function<bool(const wxString&)>& confirmReplace,
                                                     wxArrayString& installed, wxString& error,
                                                     const SZipLimits& limits)
{
    wxLogNull quiet;
    installed.clear();
    const wxString extension = wxFileName(source).GetExt().Lower();
    if (extension != "brst" && extension != "zip")
        return UnknownType;
    if (KindAt(folder) != EKind::Folder && !MakeSureDirectoryPathExists(folder))
    {
        error = wxString::Format(_("The folder \"%s\" cannot be created."), folder);
        return Failed;
    }
    CStaging staging(folder);
    if (!staging.IsOk())
    {
        error = wxString::Format(_("The folder \"%s\" cannot be written."), folder);
        return Failed;
    }

    // Names of the templates and pictures ready in the staging folder.
    std::vector<wxString> templates;
    std::vector<wxString> pictures;
    if (extension == "brst")
    {
        const wxString name = GetTemplateName(source);
        if (!IsValidName(name))
        {
            error = RefuseTemplateName(name);
            return Failed;
        }
        if (!CopyRegularFile(source, staging.File(name + ".brst"), &error))
            return Failed;
        templates.push_back(name);
    }
    else
    {
        // A pipe or a device named like an archive is never read.
        struct stat info;
        // stat follows links, so a link to a plain archive is accepted, where KindAt would give
        // Other.
        if (::stat(source.fn_str(), &info) != 0 || !S_ISREG(info.st_mode))
        {
            error = wxString::Format(_("The archive \"%s\" cannot be read."), source);
            return Failed;
        }
        wxFileInputStream file(source);
        if (!file.IsOk())
        {
            error = wxString::Format(_("The archive \"%s\" cannot be read."), source);
            return Failed;
        }
        // Links are left out: what they point at is never the library's.
        std::vector<bool> links;
        if (!ReadLinkEntries(source, links))
        {
            error = wxString::Format(_("The archive \"%s\" is damaged or incomplete."), source);
            return Failed;
        }
        wxZipInputStream zip(file, wxConvLocal);
        std::uint64_t total = 0;
        size_t index = 0;
        // The index advances for skipped entries too; otherwise the link marks would slip against
        // the entries.
        for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()), ++index)
        {
            if (index >= links.size())
            {
                error = wxString::Format(_("The archive \"%s\" is damaged or incomplete."), source);
                return Failed;
            }
            if (entry->IsDir() || links[index])
                continue;
            // Folders inside the archive are dropped: "pack/a.brst" and "b/a.brst" both become
            // "a.brst", and the later one wins.
            const wxString plain = LastComponent(entry->GetInternalName());
            const wxString ext = wxFileName(plain).GetExt();
            const wxString name = GetTemplateName(plain);
            if ((ext.Lower() != "brst" && ext.Lower() != "jpg") || !IsValidName(name) || !IsPlainFileName(plain))
                continue;
            const bool isTemplate = ext.Lower() == "brst";
            const wxString staged = staging.File(name + (isTemplate ? ".brst" : ".jpg"));
            switch (CopyEntry(zip, staged, limits, total))
            {
            case EEntry::Written:
                break;
            case EEntry::TooLarge:
                error = wxString::Format(_("The archive \"%s\" unpacks to more than the library accepts."), source);
                return Failed;
            case EEntry::Damaged:
                error = wxString::Format(_("The archive \"%s\" is damaged or incomplete."), source);
                return Failed;
            case EEntry::WriteFailed:
                error = wxString::Format(_("The folder \"%s\" cannot be written."), folder);
                return Failed;
            }
            std::vector<wxString>& list = isTemplate ? templates : pictures;
            // The lists hold each name once, so the user is not asked twice about the same
            // template.
            if (std::find(list.begin(), list.end(), name) == list.end())
                list.push_back(name);
        }
        // Running out of entries also leaves an error state, the ordinary end, so only a read
        // error is taken as damage.
        if (zip.GetLastError() == wxSTREAM_READ_ERROR)
        {
            error = wxString::Format(_("The archive \"%s\" is damaged or incomplete."), source);
            return Failed;
        }
        if (templates.empty())
        {
            error = wxString::Format(_("The archive \"%s\" holds no template."), source);
            return Failed;
        }
    }

    bool declined = false;
    // From here on the library changes. A template that cannot be placed is passed over and the
    // others still go in; error keeps the text of the last failure.
    for (const wxString& name : templates)
    {
        const wxString target = wxFileName(folder, name + ".brst").GetFullPath();
        const EKind there = KindAt(target);
        if (there == EKind::Other || there == EKind::Folder)
        {
            error = wxString::Format(_("\"%s\" is in the way of the template."), target);
            continue;
        }
        // Without a confirmReplace function an existing template is kept, as if the user had
        // declined.
        if (there == EKind::File && !(confirmReplace && confirmReplace(name)))
        {
            declined = true;
            continue;
        }
        if (!MoveOver(staging.File(name + ".brst"), target))
        {
            error = wxString::Format(_("The folder \"%s\" cannot be written."), folder);
            continue;
        }
        const wxString picture = GetPicturePath(target);
        // The picture follows its template only after that was moved, and its own failure does not
        // undo the template. A picture in the archive without a template stays in the staging
        // folder and is deleted with it.
        if (std::find(pictures.begin(), pictures.end(), name) != pictures.end())
            MoveOver(staging.File(name + ".jpg"), picture);
        else
            RemoveFileQuietly(picture); // drawn again from the new template
        installed.Add(target);
    }
    // One placed template is enough for Installed, even when error holds a text about another.
    if (!installed.empty())
        return Installed;
    if (declined && error.empty())
        return NothingTaken;
    if (error.empty())
        error = wxString::Format(_("The folder \"%s\" cannot be written."), folder);
    return Failed;
}

// An empty text means the rename may go ahead. Keeping the same name is allowed; anything else
// standing under the new name, a folder or link included, refuses it.
wxString CTemplateLibrary::RefuseRename(const wxString& path, const wxString& newName)
{
    if (!IsValidName(newName))
        return RefuseTemplateName(newName);
    const wxString newPath = wxFileName(wxFileName(path).GetPath(), newName + ".brst").GetFullPath();
    // Another template of that name stays: nothing is replaced by a rename.
    if (newPath != path && KindAt(newPath) != EKind::Missing)
        return wxString::Format(_("A template with the name '%s' already exists."), newName);
    return wxString();
}

bool CTemplateLibrary::Rename(const wxString& path, const wxString& newName, wxString& newPath, wxString& error)
{
    error = RefuseRename(path, newName);
    if (!error.empty())
        return false;
    const wxFileName old(path);
    newPath = wxFileName(old.GetPath(), newName + ".brst").GetFullPath();
    if (newPath == path)
        return true;
    // The template moves before its picture, so a failure here leaves both as they were.
    if (KindAt(path) != EKind::File || ::rename(path.fn_str(), newPath.fn_str()) != 0)
    {
        error = wxString::Format(_("The template \"%s\" cannot be renamed."), path);
        return false;
    }
    // A picture that cannot be moved is deleted, so that none stays behind under the old name; the
    // rename still counts as done.
    const wxString picture = GetPicturePath(path);
    const wxString newPicture = GetPicturePath(newPath);
    // A picture left under the new name belonged to no template.
    if (KindAt(picture) == EKind::File && !MoveOver(picture, newPicture))
        ::unlink(picture.fn_str());
    return true;
}

bool CTemplateLibrary::Delete(const wxString& path)
{
    // The picture is removed only once the template is gone, and a picture that cannot be removed
    // does not change the result.
    if (KindAt(path) != EKind::File || ::unlink(path.fn_str()) != 0)
        return false;
    RemoveFileQuietly(GetPicturePath(path));
    return true;
}
