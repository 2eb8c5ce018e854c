// The project file: the document record and the page item records, opening
// and saving through the framework, numbered backups and the asset folder.
//
// A project is never trusted and never written in place: opening reads the
// whole file into memory and takes the project over only when every record
// was read; saving writes the whole project into memory first and then hands
// the bytes to the atomic writer, so the previous file stays whole until the
// new one is complete on disk.
#include "model/BriselDoc.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/AtomicFileWriter.h"
#include "core/FileExistsMemo.h"
#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "core/ModalDialog.h"
#include "core/Sha256.h"
#include "core/wxSerialize.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/ProjectsMadeHere.h"
#include "objects/BriselObject.h"

#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
// File-format versions that added items to the document record.
const int kFileVersionCustomColors = 103;
const int kFileVersionSiteSettings = 188; // absolute links ... optimised inline styles
const int kFileVersionResponsive = 290;   // inline styles with breakpoints, visibility by default

// The fewest bytes a page item record takes: its six items and a page
// record of the oldest layout, whose 72 items take at least two bytes each.
const size_t kMinStoredPageItemBytes = 5 + 6 + 2 + 2 + 5 + 6 + 72 * 2;
// No editor builds a site tree this deep; deeper nesting comes only from a
// damaged file and would otherwise exhaust the stack.
const int kMaxTreeDepth = 100;
// Larger files are not projects this program wrote.
const wxFileOffset kMaxProjectFileSize = INT_MAX;

template <class T>
void Item(wxSerialize& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

void SetReadError(CBriselDoc& doc, const wxString& reason)
{
    if (doc.m_strReadError.empty())
        doc.m_strReadError = reason;
}

// ---- The site settings of the document record, in file order -------------

// Items 7 to 16.
void SerializePublishSettings(CBriselDoc& doc, wxSerialize& ar)
{
    Item(ar, doc.m_nPublishScope);
    Item(ar, doc.m_strReserved1);
    Item(ar, doc.m_strPublishLocation);
    Item(ar, doc.m_strReserved2);
    Item(ar, doc.m_strReserved3);
    Item(ar, doc.m_bReserved1);
    Item(ar, doc.m_bGenerateSiteMap);
    Item(ar, doc.m_strSiteURL);
    Item(ar, doc.m_nReserved1);
    Item(ar, doc.m_nReserved2);
}

// Items 20 to 23.
void SerializeSearchIndexSettings(CBriselDoc& doc, wxSerialize& ar)
{
    Item(ar, doc.m_bGenerateSearchIndex);
    Item(ar, doc.m_strSearchIndexFile);
    Item(ar, doc.m_nSearchIndexSource);
    Item(ar, doc.m_bIndexWordsOnce);
}

// Item 24.
void SerializeCustomColors(CBriselDoc& doc, wxSerialize& ar)
{
    for (wxColour& colour : doc.m_colCustom)
        SerializeColor(ar, colour);
}

// Items 25 to 36.
void SerializeStyleSheetSettings(CBriselDoc& doc, wxSerialize& ar)
{
    Item(ar, doc.m_bUseAbsoluteLinks);
    Item(ar, doc.m_strBaseURL);
    SerializeStringArray(ar, doc.m_arrWebFonts);
    Item(ar, doc.m_bIncludePageNameInID);
    Item(ar, doc.m_bReserved2);
    Item(ar, doc.m_bExternalStyleSheet);
    bool spare = false; // written false, ignored on reading
    Item(ar, spare);
    Item(ar, doc.m_bExternalGlobalStyleSheet);
    Item(ar, doc.m_bUseCSS3Gradients);
    Item(ar, doc.m_bHtmlBeautifier);
    Item(ar, doc.m_nFontFaceMode);
    Item(ar, doc.m_bOptimizeInlineStyles);
}

// Items 37 and 38.
void SerializeResponsiveSettings(CBriselDoc& doc, wxSerialize& ar)
{
    Item(ar, doc.m_bKeepInlineStyles);
    Item(ar, doc.m_bIncludeVisibility);
}

// Every stored setting, for keeping the document's own while a file that
// may turn out damaged is read over them.
void SerializeAllSettings(CBriselDoc& doc, wxSerialize& ar)
{
    SerializePublishSettings(doc, ar);
    SerializeSearchIndexSettings(doc, ar);
    SerializeCustomColors(doc, ar);
    SerializeStyleSheetSettings(doc, ar);
    SerializeResponsiveSettings(doc, ar);
}

// Files older than the site settings took these flags from the program.
void TakeStyleSheetFlagsFromSettings(CBriselDoc& doc)
{
    const CAppSettings& settings = GetAppSettings();
    doc.m_bIncludePageNameInID = settings.m_bIncludePageNameInID;
    doc.m_bExternalStyleSheet = settings.m_bExternalStyleSheet;
    doc.m_bExternalGlobalStyleSheet = settings.m_bExternalGlobalStyleSheet;
    doc.m_bUseCSS3Gradients = settings.m_bUseCSS3Gradients;
}

// ---- Page item records -----------------------------------------------------

bool SerializePageItem(CBriselPageItem& item, wxSerialize& ar, CBriselDoc* doc, int depth)
{
    Item(ar, item.m_strName);
    Item(ar, item.m_nPageID);
    Item(ar, item.m_bFolder);
    Item(ar, item.m_bExternalFile);
    // An external file's path is kept exactly as held.
    Item(ar, item.m_strPath);

    if (ar.IsStoring())
    {
        ar << static_cast<int>(item.m_arrChildren.size());
        for (CBriselPageItem* child : item.m_arrChildren)
            SerializePageItem(*child, ar, doc, depth + 1);
    }
    else
    {
        int count = 0;
        ar >> count;
        if (count > 0 && ar.IsOk())
        {
            if (depth >= kMaxTreeDepth)
                ar.ReportRecordTooLarge();
            else if (ar.CheckCount(count, kMinStoredPageItemBytes))
            {
                item.m_arrChildren.reserve(item.m_arrChildren.size() + ar.ReservableCount(count));
                for (int i = 0; i < count && ar.IsOk(); ++i)
                {
                    CBriselPageItem* child = new CBriselPageItem;
                    child->m_Page.m_pDoc = doc;
                    child->m_Page.m_pPageItem = child;
                    // Owned by the tree at once, so a damaged record loses nothing.
                    item.m_arrChildren.push_back(child);
                    SerializePageItem(*child, ar, doc, depth + 1);
                }
            }
        }
        item.m_Page.m_pDoc = doc;
        item.m_Page.m_pPageItem = &item;
    }

    // An item's own page follows the records of all its descendants.
    if (ar.IsOk())
        item.m_Page.Serialize(ar);
    return ar.IsOk();
}

void DeleteItems(std::vector<CBriselPageItem*>& items)
{
    for (CBriselPageItem* item : items)
        delete item;
    items.clear();
}

// ---- Files -----------------------------------------------------------------

bool IsRegularFile(const wxString& path)
{
    struct stat info;
    return ::stat(path.fn_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Whether both names lead to the same file on disk (through links too).
bool IsSameFile(const wxString& a, const wxString& b)
{
    struct stat infoA, infoB;
    if (::stat(a.fn_str(), &infoA) == 0 && ::stat(b.fn_str(), &infoB) == 0)
        return infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
    wxFileName nameA(a), nameB(b);
    nameA.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    nameB.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return nameA.GetFullPath() == nameB.GetFullPath();
}

// Work done on a thread of its own beside the caller's, waited for when it
// ends (at once, when no thread can be started).
class CWorkAlongside
{
public:
    explicit CWorkAlongside(const std::function<void()>& work)
    {
        try
        {
            m_thread = std::thread(work);
        }
        catch (const std::system_error&)
        {
            work();
        }
    }
    ~CWorkAlongside()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    CWorkAlongside(const CWorkAlongside&) = delete;
    CWorkAlongside& operator=(const CWorkAlongside&) = delete;

private:
    std::thread m_thread;
};

// The bytes of a file read whole. The room is not cleared first: every byte
// of it is read from the file before it is used.
// Shared: the texts of the project read from them keep their stored form
// there until they are first needed.
struct SFileBytes
{
    std::shared_ptr<unsigned char> data;
    size_t size = 0;
};

// Reads the whole file in one go.
bool ReadWholeFile(const wxString& path, SFileBytes& bytes, wxString& error)
{
    bytes.data.reset();
    bytes.size = 0;
    if (!wxFileName::FileExists(path))
    {
        error = wxFileName::DirExists(path) ? _("it is a folder, not a project file.") : _("the file does not exist.");
        return false;
    }
    wxLogNull quiet; // the reason is returned, not logged
    wxFile file;
    if (!file.Open(path, wxFile::read))
    {
        error = _("the file cannot be read (no permission, or the disk is not available).");
        return false;
    }
    const wxFileOffset length = file.Length();
    if (length < 0)
    {
        error = _("the file cannot be read.");
        return false;
    }
    if (length > kMaxProjectFileSize)
    {
        error = _("the file is far larger than any project and is not a project file.");
        return false;
    }
    bytes.size = static_cast<size_t>(length);
    unsigned char* block = new (std::nothrow) unsigned char[bytes.size ? bytes.size : 1];
    if (block)
        bytes.data.reset(block, std::default_delete<unsigned char[]>());
    if (!bytes.data)
    {
        bytes.size = 0;
        error = _("there is not enough memory to read the file.");
        return false;
    }
    size_t done = 0;
    while (done < bytes.size)
    {
        const ssize_t got = file.Read(bytes.data.get() + done, bytes.size - done);
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    if (done != bytes.size)
    {
        error = _("the file could not be read completely.");
        return false;
    }
    return true;
}

// Whether two files hold the same bytes.
bool HaveSameContents(const wxString& a, const wxString& b)
{
    wxLogNull quiet;
    wxFile fileA, fileB;
    if (!fileA.Open(a) || !fileB.Open(b) || fileA.Length() != fileB.Length())
        return false;
    std::vector<char> bufferA(64 * 1024), bufferB(64 * 1024);
    for (;;)
    {
        const ssize_t gotA = fileA.Read(bufferA.data(), bufferA.size());
        const ssize_t gotB = fileB.Read(bufferB.data(), bufferB.size());
        if (gotA != gotB || gotA < 0)
            return false;
        if (gotA == 0)
            return true;
        if (std::memcmp(bufferA.data(), bufferB.data(), static_cast<size_t>(gotA)) != 0)
            return false;
    }
}

// Copies a regular file through the atomic writer, so that a copy that
// fails half-way never leaves a damaged file under the target's name.
bool CopyFileSafely(const wxString& source, const wxString& target, wxString* error = nullptr)
{
    if (!IsRegularFile(source))
    {
        if (error)
            *error = wxString::Format(_("\"%s\" is not a regular file."), source);
        return false;
    }
    wxLogNull quiet;
    wxFile in;
    if (!in.Open(source))
    {
        if (error)
            *error = wxString::Format(_("\"%s\" cannot be read."), source);
        return false;
    }
    CAtomicFileWriter writer;
    if (!writer.Open(target, error))
        return false;
    std::vector<char> buffer(256 * 1024);
    for (;;)
    {
        const ssize_t got = in.Read(buffer.data(), buffer.size());
        if (got < 0)
        {
            if (error)
                *error = wxString::Format(_("\"%s\" cannot be read."), source);
            return false;
        }
        if (got == 0)
            break;
        if (!writer.Write(buffer.data(), static_cast<size_t>(got), error))
            return false;
    }
    return writer.Commit(error);
}

// The folder the stored file names of the document are relative to.
wxString FolderOf(const wxString& path)
{
    if (path.empty())
        return wxString();
    wxFileName name(path);
    name.MakeAbsolute();
    return name.GetPath();
}
} // namespace

// ---- Records -----------------------------------------------------------------

bool CBriselPageItem::Serialize(wxSerialize& ar)
{
    CBriselDoc* doc = m_Page.m_pDoc ? m_Page.m_pDoc : static_cast<CBriselDoc*>(ar.GetUserData());
    return SerializePageItem(*this, ar, doc, 0);
}

void CBriselDoc::SerializeSiteSettings(wxSerialize& ar)
{
    SerializeAllSettings(*this, ar);
}

bool CBriselDoc::Serialize(wxSerialize& ar)
{
    ar.SetUserData(this);

    if (ar.IsStoring())
    {
        int version = CurrentFileVersion;
        wxString spare;
        ar << version << spare;
        ar << static_cast<int>(m_arrPageItems.size());
        for (CBriselPageItem* item : m_arrPageItems)
            SerializePageItem(*item, ar, this, 0);
        m_arrHyperLinkStyles.SerializeRecords(ar, CHyperLinkStyle::MinStoredBytes);
        SerializePublishSettings(*this, ar);
        m_arrStyles.SerializeRecords(ar, CStyle::MinStoredBytes);
        ar << spare;
        SerializeSearchIndexSettings(*this, ar);
        SerializeCustomColors(*this, ar);
        SerializeStyleSheetSettings(*this, ar);
        SerializeResponsiveSettings(*this, ar);
        return ar.IsOk();
    }

    int version = 0;
    ar >> version;
    if (!ar.IsOk())
        return false;
    if (version > CurrentFileVersion)
    {
        SetReadError(*this, wxString::Format(_("it was saved by a newer version of Brisel (file format %d); this "
                                               "version reads file formats up to %d."),
                                             version, static_cast<int>(CurrentFileVersion)));
        return false;
    }
    // Versions below the oldest are read as the oldest layout.
    if (version < OldestFileVersion)
        version = OldestFileVersion;

    // The document keeps its content until the file has been read
    // completely: the tree and the style lists are read into fresh lists,
    // the settings over the document's own, which are put back on failure.
    wxMemoryOutputStream keptSettings;
    {
        wxSerialize keep(keptSettings);
        SerializeAllSettings(*this, keep);
    }

    m_nFileVersion = version; // the records read compare their thresholds with it
    std::vector<CBriselPageItem*> items;
    CArrayHyperLinkStyle linkStyles;
    CArrayStyle styles;

    wxString spare;
    ar >> spare;
    int count = 0;
    ar >> count;
    if (count > 0 && ar.IsOk() && ar.CheckCount(count, kMinStoredPageItemBytes))
    {
        items.reserve(ar.ReservableCount(count));
        for (int i = 0; i < count && ar.IsOk(); ++i)
        {
            CBriselPageItem* item = new CBriselPageItem;
            item->m_Page.m_pDoc = this;
            item->m_Page.m_pPageItem = item;
            items.push_back(item);
            SerializePageItem(*item, ar, this, 0);
        }
    }
    linkStyles.SerializeRecords(ar, CHyperLinkStyle::MinStoredBytes);
    SerializePublishSettings(*this, ar);
    styles.SerializeRecords(ar, CStyle::MinStoredBytes);
    ar >> spare;
    SerializeSearchIndexSettings(*this, ar);
    if (version >= kFileVersionCustomColors)
        SerializeCustomColors(*this, ar);
    if (version >= kFileVersionSiteSettings)
        SerializeStyleSheetSettings(*this, ar);
    else
        TakeStyleSheetFlagsFromSettings(*this);
    if (version >= kFileVersionResponsive)
        SerializeResponsiveSettings(*this, ar);

    m_nFileVersion = CurrentFileVersion;
    if (!ar.IsOk())
    {
        DeleteItems(items);
        wxMemoryInputStream in(keptSettings);
        wxSerialize restore(in);
        SerializeAllSettings(*this, restore);
        return false;
    }

    for (CBriselPageItem* item : m_arrPageItems)
        delete item;
    m_arrPageItems.swap(items);
    m_arrHyperLinkStyles = linkStyles;
    m_arrStyles = styles;
    m_nLoadedFileVersion = version;
    // Objects of projects from before responsive pages convert themselves once.
    if (version < kFileVersionResponsive)
        UpgradeToBRS3(nullptr);
    CreateRichTextStyleSheet();
    return true;
}

void CBriselDoc::UpgradeToBRS3(CBriselPageItem* item)
{
    if (!item)
    {
        for (CBriselPageItem* top : m_arrPageItems)
            UpgradeToBRS3(top);
        return;
    }
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        object->UpgradeToBRS3();
    for (CBriselPageItem* child : item->m_arrChildren)
        UpgradeToBRS3(child);
}

// ---- Reading and writing whole projects ------------------------------------

bool CBriselDoc::WriteProject(wxOutputStream& stream)
{
    // The words typed into a text edited in place are the project's, and
    // the steps waiting for their snapshots get them first: a text changed
    // since its last write is written once, and the project takes the
    // same bytes.
    const CTextEditPause edit = CompleteEdits();
    CStoredNamesMemo storedNames(this);
    wxSerialize ar(stream, 1, wxEmptyString);
    ar.SetUserData(this);
    return Serialize(ar) && ar.Flush();
}

bool CBriselDoc::ReadProject(wxInputStream& stream)
{
    return ReadProject(stream, nullptr, 0);
}

bool CBriselDoc::ReadProject(wxInputStream& stream, const std::shared_ptr<const unsigned char>& bytes, size_t length)
{
    m_strReadError.clear();
    bool ok = false;
    int archiveError = -1;
    {
        // The archive's own report of a damaged file goes into the reason
        // given to the caller instead of the log.
        wxLogNull quiet;
        CFileExistsMemo existingFiles;
        // The project's path does not change while it is read: its plain
        // folder, once found, serves every stored name.
        m_bReadingProject = true;
        m_pReadingPlainFolder = nullptr;
        wxSerialize ar(stream, 0, wxEmptyString);
        ar.SetUserData(this);
        if (bytes)
            ar.ShareInput(bytes, length);
        ok = ar.IsOk() && Serialize(ar);
        archiveError = ar.GetErrorNumber();
        m_bReadingProject = false;
        m_pReadingPlainFolder = nullptr;
    }
    if (!ok && m_strReadError.empty())
    {
        // The archive's own words are a programmer's: the user is told what
        // they mean for the file.
        switch (archiveError)
        {
        case wxSerialize::ErrNoHeader:
        case wxSerialize::ErrWrongHeader:
        case wxSerialize::ErrNoVersion:
        case wxSerialize::ErrBadVersion:
            m_strReadError = _("it is not a Brisel project, or it is damaged: it holds something else (a picture, for "
                               "example).");
            break;
        case wxSerialize::ErrEndOfStream:
            m_strReadError = _("the file is incomplete: it ends before the project does (it may have been cut off "
                               "while it was copied or saved).");
            break;
        default:
            m_strReadError = _("the file is damaged: part of it cannot be read as a project.");
            break;
        }
    }
    return ok;
}

namespace
{
// A numbered backup is the previous project file itself, whose names are
// relative to the project's folder, not to the backup folder it lies in; the
// note beside it ("site_01.brs.folder") names that folder, so that the
// backup opens with every file its project used.
wxString FolderNoteOf(const wxString& file)
{
    return file + ".folder";
}

// The folder the note beside file names, or empty.
wxString FolderOfNames(const wxString& file)
{
    const wxString note = FolderNoteOf(file);
    if (!wxFileName::FileExists(note))
        return wxString();
    wxLogNull quiet;
    wxFile in;
    wxString text;
    if (!in.Open(note) || !in.ReadAll(&text, wxConvUTF8))
        return wxString();
    text.Trim(true).Trim(false);
    if (text.empty() || !wxFileName(text, wxPATH_UNIX).IsAbsolute() || !wxFileName::DirExists(text))
        return wxString();
    return text;
}
} // namespace

bool CBriselDoc::OpenProject(const wxString& path, wxString& error)
{
    // What a save that was killed while writing left beside the project.
    CAtomicFileWriter::RemoveStaleTemporaries(path);
    m_strReadDigest.clear();
    SFileBytes bytes;
    wxString reason;
    bool ok = ReadWholeFile(path, bytes, reason);
    if (ok && bytes.size == 0)
    {
        reason = _("the file is empty.");
        ok = false;
    }
    // The record of the projects saved here is asked with the digest of the
    // bytes read, taken while they are read into the document.
    std::string digest;
    std::optional<CWorkAlongside> digesting;
    if (ok)
        digesting.emplace([&bytes, &digest] {
            CSha256 sha;
            sha.Update(bytes.data.get(), bytes.size);
            digest = sha.HexDigest();
        });
    if (ok)
    {
        // Stored file names are resolved against the folder of the file read.
        const wxString oldFileName = GetFilename();
        const wxString oldProjectPath = m_strProjectPath;
        SetFilename(path, false);
        // A backup's names are relative to the folder its note names.
        const wxString namesFolder = FolderOfNames(path);
        m_strProjectPath =
            namesFolder.empty() ? path : wxFileName(namesFolder, wxFileName(path).GetFullName()).GetFullPath();
        wxMemoryInputStream in(bytes.data.get(), bytes.size);
        ok = ReadProject(in, bytes.data, bytes.size);
        if (ok)
            m_strProjectPath = path;
        else
        {
            reason = m_strReadError;
            SetFilename(oldFileName, false);
            m_strProjectPath = oldProjectPath;
        }
    }
    digesting.reset();
    if (ok)
        m_strReadDigest = digest;
    if (!ok)
        error = wxString::Format(_("The project \"%s\" cannot be opened: %s"), path, reason);
    return ok;
}

namespace
{
// What identifies the file a checked project was read from: a file put in
// its place (a save, a copy) meanwhile is read again.
struct SFileStamp
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};

    static SFileStamp Of(const wxString& path)
    {
        SFileStamp stamp;
        struct stat info;
        if (::stat(path.fn_str(), &info) == 0)
        {
            stamp.device = info.st_dev;
            stamp.inode = info.st_ino;
            stamp.size = info.st_size;
            stamp.modified = info.st_mtim;
        }
        return stamp;
    }

    bool operator==(const SFileStamp& other) const
    {
        return size >= 0 && device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

// The document the last check read, until an open takes it.
struct SCheckedProject
{
    std::unique_ptr<CBriselDoc> doc;
    wxString path;
    SFileStamp stamp;
    int missingImages = 0;
};

SCheckedProject& CheckedProject()
{
    static SCheckedProject checked;
    return checked;
}
} // namespace

bool CBriselDoc::CheckProjectFile(const wxString& path, wxString& error)
{
    DropCheckedProject();
    // The document's constructor and the records read reach the windows
    // unless no window layer is installed meanwhile; the pictures the check
    // finds missing are counted for the open that takes the document.
    CBriselUi* ui = CBriselUi::Get();
    CBriselUi::Install(nullptr);
    const int missingImages = CBriselApp::s_nMissingImages;
    CBriselApp::s_nMissingImages = 0;
    const SFileStamp stamp = SFileStamp::Of(path);
    auto probe = std::make_unique<CBriselDoc>();
    probe->m_bOffScreen = true;
    const bool ok = probe->OpenProject(path, error);
    SCheckedProject& checked = CheckedProject();
    if (ok && stamp == SFileStamp::Of(path))
    {
        checked.doc = std::move(probe);
        checked.path = path;
        checked.stamp = stamp;
        checked.missingImages = std::max(0, CBriselApp::s_nMissingImages);
    }
    probe.reset();
    CBriselApp::s_nMissingImages = missingImages;
    CBriselUi::Install(ui);
    return ok;
}

CBriselDoc* CBriselDoc::TakeCheckedProject(const wxString& path)
{
    SCheckedProject& checked = CheckedProject();
    if (!checked.doc || checked.path != path || !(checked.stamp == SFileStamp::Of(path)))
    {
        DropCheckedProject();
        return nullptr;
    }
    CBriselDoc* doc = checked.doc.release();
    doc->m_bOffScreen = false;
    doc->m_bReadAhead = true;
    doc->m_nReadAheadMissingImages = checked.missingImages;
    checked.path.clear();
    return doc;
}

void CBriselDoc::DropCheckedProject()
{
    SCheckedProject& checked = CheckedProject();
    checked.doc.reset();
    checked.path.clear();
}

namespace
{
// Many objects name the same few files: each name is looked for once.
struct SMissingFiles
{
    wxArrayString m_Names;
    std::unordered_set<wxString> m_Checked;
};

void AddMissingFile(const wxString& name, SMissingFiles& missing)
{
    if (name.empty() || IsURL(name) || !missing.m_Checked.insert(name).second || wxFileName::FileExists(name))
        return;
    missing.m_Names.Add(name);
}

void AddMissingFiles(CBriselPageItem* item, bool recurse, SMissingFiles& missing)
{
    if (!item)
        return;
    CBriselPage& page = item->m_Page;
    for (CBriselObject* object : page.m_arrObjects)
    {
        const int count = object->GetAssetCount();
        for (int j = 0; j < count; ++j)
            AddMissingFile(object->GetAssetFileName(j), missing);
    }
    const int pageAssets = page.GetAssetCount();
    for (int j = 0; j < pageAssets; ++j)
        AddMissingFile(page.GetAssetFileName(j), missing);
    if (recurse)
    {
        for (CBriselPageItem* child : item->m_arrChildren)
            AddMissingFiles(child, true, missing);
    }
}
} // namespace

wxArrayString CBriselDoc::FindMissingFiles(const std::vector<CBriselPageItem*>& items, bool recurse)
{
    SMissingFiles missing;
    for (CBriselPageItem* item : items)
        AddMissingFiles(item, recurse, missing);
    return missing.m_Names;
}

namespace
{
// The bytes an archive writes, appended to an atomic writer's file; the
// first failure is kept and ends the stream.
class CAtomicWriterStream : public wxOutputStream
{
public:
    CAtomicWriterStream(CAtomicFileWriter& writer, wxString& error) : m_Writer(writer), m_Error(error) {}

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        if (size == 0)
            return 0;
        if (!m_Writer.Write(buffer, size, &m_Error))
        {
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        return size;
    }

private:
    CAtomicFileWriter& m_Writer;
    wxString& m_Error;
};
} // namespace

bool CBriselDoc::SaveProject(const wxString& path, wxString& error)
{
    // File names are stored relative to the project's folder (the folder of
    // the file written when the project has none yet).
    m_strSavedDigest.clear();
    const wxString oldFileName = GetFilename();
    SetFilename(path, false);
    // What an earlier save that was killed while writing left beside it.
    CAtomicFileWriter::RemoveStaleTemporaries(path);
    // The archive's buffer goes straight into the new file beside the
    // project, which takes the project's place once it is complete.
    CAtomicFileWriter writer;
    wxString writeError;
    bool written = writer.Open(path, &writeError);
    if (written)
    {
        CAtomicWriterStream stream(writer, writeError);
        written = WriteProject(stream) && stream.IsOk();
    }
    SetFilename(oldFileName, false);
    if (!written)
    {
        writer.Discard();
        error = !writeError.empty()
                    ? writeError
                    : wxString::Format(_("Cannot save \"%s\": the project could not be put together for writing. "
                                         "The previous file is unchanged."),
                                       path);
        return false;
    }
    // The record of the projects saved here keeps the digest of the bytes
    // written: they are read back and digested while the disk flushes them,
    // which the save waits for anyway.
    std::string digest;
    std::optional<CWorkAlongside> digesting;
    const int readable = writer.DuplicateForReading();
    if (readable >= 0)
        digesting.emplace([readable, &digest] {
            if (!CSha256::OfDescriptor(readable, digest))
                digest.clear();
            ::close(readable);
        });
    const bool committed = writer.Commit(&error);
    digesting.reset();
    if (!committed)
        return false;
    m_strSavedDigest = digest;
    // A backup saved over holds names of its own now: the note that named
    // the folder of its old ones goes.
    const wxString note = FolderNoteOf(path);
    if (wxFileName::Exists(note, wxFILE_EXISTS_REGULAR | wxFILE_EXISTS_NO_FOLLOW))
    {
        wxLogNull quiet;
        wxRemoveFile(note);
    }
    return true;
}

wxString CBriselDoc::WithProjectExtension(const wxString& path)
{
    if (path.empty() || !wxFileName(path).GetExt().empty())
        return path;
    return path + ".brs";
}

// ---- The framework's open and save -------------------------------------------

bool CBriselDoc::Save()
{
    m_bSaveAsShown = false;
    if (wxDocument::Save())
        return true;
    // A file that cannot be written is offered under another name, once,
    // after the reason was shown.
    if (!m_bSaveAsShown)
    {
        wxLog::FlushActive();
        return SaveAs();
    }
    return false;
}

bool CBriselDoc::OnSaveModified()
{
    if (!IsModified())
        return true;
    CBriselUi* ui = m_bOffScreen ? nullptr : CBriselUi::Get();
    switch (ui ? ui->AskToSaveChanges(this) : static_cast<int>(wxID_CANCEL))
    {
    case wxID_YES:
        return Save();
    case wxID_NO:
        Modify(false);
        return true;
    default:
        return false;
    }
}

bool CBriselDoc::SaveAs()
{
    m_bSaveAsShown = true;
    wxDocTemplate* docTemplate = GetDocumentTemplate();
    if (!docTemplate)
        return false;
    wxDocManager* manager = GetDocumentManager();

    wxString filter = docTemplate->GetDescription() + " (" + docTemplate->GetFileFilter() + ")|" +
                      docTemplate->GetFileFilter();
    if (manager)
    {
        for (wxList::compatibility_iterator node = manager->GetTemplates().GetFirst(); node; node = node->GetNext())
        {
            wxDocTemplate* other = static_cast<wxDocTemplate*>(node->GetData());
            if (other == docTemplate || !other->IsVisible() ||
                other->GetDocClassInfo() != docTemplate->GetDocClassInfo() ||
                other->GetViewClassInfo() != docTemplate->GetViewClassInfo())
                continue;
            filter << "|" << other->GetDescription() << " (" << other->GetFileFilter() << ") |"
                   << other->GetFileFilter();
        }
    }

    wxString folder = docTemplate->GetDirectory();
    if (folder.empty())
        folder = wxPathOnly(GetFilename());
    if (folder.empty() && manager)
        folder = manager->GetLastDirectory();

    // The chooser goes before the project is written: while it lives, it
    // watches the folder it showed, and the toolkit's list of that folder
    // keeps the names it worked out for the temporary file the save writes
    // there and removes (they are never freed).
    wxString path;
    {
        wxFileDialog chooser(GetDocumentWindow(), _("Save As"), folder, wxFileNameFromPath(GetFilename()), filter,
                             wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (ShowModalDialog(chooser) != wxID_OK)
            return false;
        path = chooser.GetPath();
    }
    if (path.empty())
        return false;
    path = WithProjectExtension(path);

    if (!OnSaveDocument(path))
        return false;
    SetTitle(wxFileNameFromPath(path));
    SetFilename(path, true);
    if (manager && docTemplate->FileMatchesTemplate(path))
        manager->AddFileToHistory(path);
    return true;
}

bool CBriselDoc::OnSaveDocument(const wxString& path)
{
    // The copy into the project's folder renames the objects' files: the
    // steps waiting for their snapshots get them with the names before.
    // The words of a text edited in place are written with the project,
    // and the edit goes on.
    const CTextEditPause edit = CompleteEdits();
    // A failed backup never stops the save.
    BackupPreviousVersion(path);
    m_strProjectPath = path;

    CBriselUi* ui = CBriselUi::Get();
    // The names the copy leaves the objects with, when it ran: the files
    // looked for after the save, without asking every object again.
    bool copiedNames = false;
    wxArrayString namesAfterCopy;
    if (GetAppSettings().m_bEnableAssetManagement)
    {
        wxString flushError;
        bool renamed = false;
        copiedNames = CopyImages(nullptr, &namesAfterCopy, &flushError, &renamed);
        // Copies the disk did not take are not named by a project written
        // now: the file on the disk stays as it was.
        if (!flushError.empty())
        {
            if (!m_bOffScreen)
                wxLogError(_("\"%s\" was not saved: the files the project uses were copied into the folder \"%s\", "
                             "but the disk did not take them.\n\n%s"),
                           path, GetAssetFolder(), flushError);
            return false;
        }
        if (!copiedNames && !m_bOffScreen)
            wxLogError(_("The files the project uses could not be copied into the folder \"%s\": the folder "
                         "cannot be made there."),
                       GetAssetFolder());
        // The inspector shows the file names the copies gave the objects
        // (a save that gave none leaves it as it is).
        if (renamed && ui && !m_bOffScreen)
        {
            if (CBriselView* view = ui->GetActiveBriselView())
                ui->RefreshPropertyGrid(view);
        }
    }

    if (!wxDocument::OnSaveDocument(path))
        return false;
    // A project of the user's own is known as made here when it is opened
    // again; one from elsewhere stays so until its outside files are accepted.
    if (!m_bFromElsewhere)
        CProjectsMadeHere::Note(path, m_strSavedDigest);
    // A picture deleted after it was placed is not in the project's folder
    // and would be missing from the site: the user learns which ones.
    wxArrayString missing;
    if (!m_bOffScreen && copiedNames)
    {
        for (const wxString& name : namesAfterCopy)
            if (!wxFileName::FileExists(name))
                missing.Add(name);
    }
    else if (!m_bOffScreen)
        missing = FindMissingFiles(m_arrPageItems, true);
    if (!missing.IsEmpty())
    {
        const size_t count = missing.GetCount();
        wxLogWarning("%s", wxString::Format(wxPLURAL("\"%s\" was saved, but a file it uses was not found:",
                                                     "\"%s\" was saved, but files it uses were not found:", count),
                                            path) +
                               "\n\n" + wxJoin(missing, '\n', 0) + "\n\n" +
                               wxPLURAL("It will be missing from the published site until it is put back or replaced.",
                                        "They will be missing from the published site until they are put back or "
                                        "replaced.",
                                        count));
    }
    if (m_bOffScreen || !ui)
        return true;

    ui->SiteRenamed(this, wxFileNameFromPath(path));
    ui->StartBackupTimer();
    return true;
}

bool CBriselDoc::OnOpenDocument(const wxString& path)
{
    m_strProjectPath = path;
    CBriselApp::s_nMissingImages = 0;
    if (!wxDocument::OnOpenDocument(path))
        return false;
    // A file this program did not save here is asked about before its
    // first publish.
    m_bFromElsewhere = !CProjectsMadeHere::IsMadeHere(path, m_strReadDigest);
    SetTitle(wxFileNameFromPath(path));
    if (!m_bOffScreen)
    {
        InitSiteManager();
        if (CBriselUi* ui = CBriselUi::Get())
            ui->StartBackupTimer();
    }
    // The view shows the first page, and the window that opened the project
    // reports the images counted missing in CBriselApp::s_nMissingImages.
    return true;
}

bool CBriselDoc::DoSaveDocument(const wxString& path)
{
    m_strLastError.clear();
    if (SaveProject(path, m_strLastError))
        return true;
    wxLogError("%s", m_strLastError);
    return false;
}

bool CBriselDoc::DoOpenDocument(const wxString& path)
{
    m_strLastError.clear();
    if (m_bReadAhead)
    {
        // Read by the check before the open: what the read would have told
        // the windows is told now.
        m_bReadAhead = false;
        CBriselApp::s_nMissingImages = m_nReadAheadMissingImages;
        if (CBriselUi* ui = CBriselUi::Get())
            ui->StylesChanged(this);
        return true;
    }
    if (OpenProject(path, m_strLastError))
        return true;
    wxLogError("%s", m_strLastError);
    return false;
}

// ---- Backups -------------------------------------------------------------------

bool CBriselDoc::BackupPreviousVersion(const wxString& path)
{
    const int maxBackups = GetAppSettings().m_nMaxBackups;
    if (maxBackups <= 0)
        return true;

    wxString folder = GetAppSettings().m_strBackupFolder;
    if (folder.empty())
        folder = wxFileName(CBriselApp::GetUserDataFolder(), "backups").GetFullPath();
    if (!MakeSureDirectoryPathExists(folder))
        return false;

    const wxString project = wxFileName(path).GetName();
    auto backupName = [&](int number) {
        return wxFileName(folder, wxString::Format("%s_%02d.brs", project, number)).GetFullPath();
    };

    // The first free number; a folder holds far fewer copies than this.
    const int lastNumber = 9999;
    int free = 1;
    while (free < lastNumber && wxFileName::Exists(backupName(free)))
        ++free;

    int number = free;
    if (free > maxBackups)
    {
        // Rotate: the oldest copy goes, the others move down by one.
        wxLogNull quiet;
        if (!wxRemoveFile(backupName(1)))
            return false;
        wxRemoveFile(FolderNoteOf(backupName(1)));
        for (int i = 2; i < free; ++i)
        {
            if (!wxRenameFile(backupName(i), backupName(i - 1), true))
                return false;
            // Each copy keeps its own note, or none.
            if (wxFileName::FileExists(FolderNoteOf(backupName(i))))
                wxRenameFile(FolderNoteOf(backupName(i)), FolderNoteOf(backupName(i - 1)), true);
            else
                wxRemoveFile(FolderNoteOf(backupName(i - 1)));
        }
        number = free - 1;
    }

    // A first save has no previous version to keep.
    if (!wxFileName::FileExists(path))
        return true;
    // The save puts a new file in the project's place and leaves the
    // previous one as it is: on the same disk the backup is a second name of
    // that file, made without copying its bytes. Elsewhere it is a copy.
    const wxString backup = backupName(number);
    // The names in the copy are relative to the project's folder: the note
    // beside it says which, and is written first, so that no copy is ever
    // without its note.
    wxFileName previous(path);
    previous.MakeAbsolute();
    const std::string projectFolder = previous.GetPath().utf8_string();
    const wxString note = FolderNoteOf(backup);
    if (!CAtomicFileWriter::WriteFile(note, projectFolder.data(), projectFolder.size()))
        return false;
    if (IsRegularFile(path) && ::link(path.fn_str(), backup.fn_str()) == 0)
    {
        const int fd = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0)
        {
            ::fsync(fd);
            ::close(fd);
        }
        return true;
    }
    if (CopyFileSafely(path, backup))
        return true;
    wxLogNull quiet;
    wxRemoveFile(note);
    return false;
}

// ---- Asset folder ------------------------------------------------------------

namespace
{
// One copy into the asset folder: many objects name the same file, which is
// copied (or found there) once, and the copies are flushed together.
struct SAssetCopies
{
    CBriselDoc& m_Doc;
    wxString m_strFolder;
    // File named -> its copy, or an empty name for a file that stays as
    // it is (one look-up per object answers both).
    std::unordered_map<wxString, wxString> m_Found;
    bool m_bCopied = false;
    bool m_bRenamed = false;
    // The names the objects hold after the copy, each once, in the order
    // of the pages and objects, when asked for.
    SMissingFiles* m_pNamesAfter = nullptr;

    void Seen(const wxString& name)
    {
        if (m_pNamesAfter && !name.empty() && !IsURL(name) && m_pNamesAfter->m_Checked.insert(name).second)
            m_pNamesAfter->m_Names.Add(name);
    }

    bool Update(wxString& name)
    {
        const auto found = m_Found.find(name);
        if (found != m_Found.end())
        {
            if (found->second.empty())
                return false;
            name = found->second;
            m_bRenamed = true;
            return true;
        }
        const wxString named = name;
        bool copied = false;
        const bool changed = m_Doc.CopyAndUpdateImageFile(m_strFolder, name, &copied);
        m_bCopied = m_bCopied || copied;
        // Not to be copied, or a copy that failed: tried once, and kept.
        m_Found.emplace(named, changed && name != named ? name : wxString());
        m_bRenamed = m_bRenamed || changed;
        return changed;
    }
};

// Copies the files the objects of item's page and of the pages below it use
// into the folder of copies, which exists.
void CopyPageImages(SAssetCopies& copies, CBriselPageItem* item)
{
    if (!item)
        return;
    CBriselPage& page = item->m_Page;
    for (CBriselObject* object : page.m_arrObjects)
    {
        const int count = object->GetAssetCount();
        for (int j = 0; j < count; ++j)
        {
            wxString name = object->GetAssetFileName(j);
            if (copies.Update(name))
            {
                object->SetAssetFileName(j, name);
                name = object->GetAssetFileName(j);
            }
            copies.Seen(name);
        }
    }
    const int pageAssets = page.GetAssetCount();
    for (int j = 0; j < pageAssets; ++j)
    {
        wxString name = page.GetAssetFileName(j);
        if (copies.Update(name))
        {
            page.SetAssetFileName(j, name);
            name = page.GetAssetFileName(j);
        }
        copies.Seen(name);
    }
    for (CBriselPageItem* child : item->m_arrChildren)
        CopyPageImages(copies, child);
}
} // namespace

bool CBriselDoc::CopyImages(CBriselPageItem* item)
{
    return CopyImages(item, nullptr);
}

bool CBriselDoc::CopyImages(CBriselPageItem* item, wxArrayString* names, wxString* flushError, bool* renamed)
{
    if (renamed)
        *renamed = false;
    // The folder is made once for the whole copy: when it cannot be (a
    // read-only disk), nothing is copied and the caller says so.
    const wxString folder = GetAssetFolder();
    if (folder.empty())
        return false;
    {
        wxLogNull quiet;
        if (!MakeSureDirectoryPathExists(folder))
            return false;
    }
    SAssetCopies copies{*this, folder, {}};
    SMissingFiles seen;
    if (names)
        copies.m_pNamesAfter = &seen;
    if (!item)
    {
        for (CBriselPageItem* top : m_arrPageItems)
            CopyPageImages(copies, top);
    }
    else
        CopyPageImages(copies, item);
    // The project that names the copies is written after them.
    wxString error;
    if (copies.m_bCopied && !FlushFileSystemOf(folder, &error))
    {
        if (flushError)
            *flushError = error;
        return false;
    }
    if (names)
        *names = std::move(seen.m_Names);
    if (renamed)
        *renamed = copies.m_bRenamed;
    return true;
}

bool CBriselDoc::CopyAndUpdateImageFile(const wxString& folder, wxString& path, bool* copied)
{
    if (path.empty() || IsURL(path) || folder.empty())
        return false;

    wxFileName target(folder, StripFileName(path));
    if (IsSameFile(target.GetFullPath(), path))
        return false;
    target.SetExt(target.GetExt().Lower());

    // A different file of the same name is already there (another folder's
    // logo.png, say): the copy takes a free name so that both stay.
    const wxString base = target.GetName();
    for (int n = 2; wxFileName::Exists(target.GetFullPath()); ++n)
    {
        if (IsSameFile(target.GetFullPath(), path))
            return false;
        if (HaveSameContents(target.GetFullPath(), path))
        {
            path = target.GetFullPath();
            return true;
        }
        if (n > 9999)
            return true;
        target.SetName(wxString::Format("%s_%d", base, n));
    }

    // The name is free: a copy the caller flushes together with the others
    // is made under it directly (a crash before that flush leaves, at worst,
    // a file no project names yet); a single copy goes through the durable
    // writer.
    const bool done = copied ? CopyToNewFile(path, target.GetFullPath()) : CopyFileSafely(path, target.GetFullPath());
    if (done)
    {
        path = target.GetFullPath();
        if (copied)
            *copied = true;
    }
    return true;
}

wxString CBriselDoc::GetAbsolutePath(const wxString& name)
{
    if (name.empty() || IsURL(name))
        return name;
    // No "~" or variable expansion: a stored name is a plain path, and a
    // leading "~" is a folder of that name.
    const wxString plain = name.StartsWith("~") ? "./" + name : name;
    const int flags = wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE;
    const wxString projectFolder = FolderOf(m_strProjectPath);
    const wxString fileFolder = FolderOf(GetFilename());

    wxFileName resolved(plain);
    resolved.Normalize(flags, projectFolder.empty() ? fileFolder : projectFolder);
    if (fileFolder.empty() || wxFileName::Exists(resolved.GetFullPath()))
        return resolved.GetFullPath();

    wxFileName beside(plain);
    beside.Normalize(flags, fileFolder);
    return beside.GetFullPath();
}

wxString CBriselDoc::GetRelativePath(const wxString& path)
{
    if (path.empty() || IsURL(path))
        return path;
    wxString folder = FolderOf(m_strProjectPath);
    if (folder.empty())
        folder = FolderOf(GetFilename());
    wxFileName name(path);
    if (folder.empty() || !name.IsAbsolute() || !name.MakeRelativeTo(folder))
        return path;
    return name.GetFullPath(wxPATH_UNIX);
}

wxString CBriselDoc::GetAssetFolder()
{
    const wxString project = m_strProjectPath.empty() ? GetFilename() : m_strProjectPath;
    if (project.empty())
        return wxString();
    wxFileName name(project);
    name.MakeAbsolute();
    return name.GetPathWithSep() + name.GetName();
}
