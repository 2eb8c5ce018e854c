// Templates: a whole project saved together with every file its pages and
// objects use, so that it can travel to another machine and become a new
// project there; and the thumbnail of a page that the template gallery shows.
//
// A template file is the project archive followed by one embedded-file record
// per file, in the order of the site tree (each item before its children, the
// page's background image first, then the objects' files in drawing order).
// When a page has a favorites icon file, the icons follow: a tag and one
// embedded-file record per item in the same order. A template without them
// ends after the objects' files, and its pages keep their icons as named.
//
// A template comes from someone else: it is read completely before anything
// is written, a damaged file is refused as a whole, and the files it carries
// are restored only under plain file names inside the document's own folder
// of "templatedata", never through a link.
#include "model/BriselDoc.h"

#include "app/BriselApp.h"
#include "core/AtomicFileWriter.h"
#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "core/TemplateArchive.h"
#include "core/wxSerialize.h"
#include "html/HtmlGenerator.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/PageBackgroundPainter.h"
#include "model/PageHelpers.h"
#include "model/TemplateLibrary.h"
#include "objects/BriselObject.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/pen.h>
#include <wx/wfstream.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <system_error>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// Embedded files are stored with a 32-bit signed length.
const wxFileOffset kMaxEmbeddedFileSize = INT_MAX;
// A thumbnail's page is drawn at most this large before it is scaled down.
const long long kMaxThumbnailPixels = 4096LL * 4096LL;
// Same-named files of one template are kept apart as name_2, name_3, ...
const int kMaxNameVariants = 1000;
// The tag before the favorites icons' records.
const char kIconsTag[] = "favorites icons";

bool IsRegularFile(const wxString& path)
{
    struct stat info;
    return ::stat(path.fn_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Whether something other than a regular file (a link, a folder, a device)
// stands at path; lstat so that a link is seen as a link.
bool IsOccupiedByOther(const wxString& path)
{
    struct stat info;
    if (::lstat(path.fn_str(), &info) != 0)
        return false;
    return !S_ISREG(info.st_mode);
}

// Why the folder of a file to be saved cannot be made: the first missing
// folder on the way is tried once more for the system's reason.
wxString FolderFailure(const wxString& path, const wxString& folder)
{
    wxFileName missing = wxFileName::DirName(folder);
    wxString parent = wxFileName(missing.GetPath()).GetPath();
    while (!parent.empty() && !wxFileName::Exists(parent) && missing.GetDirCount() > 1)
    {
        missing.RemoveLastDir();
        parent = wxFileName(missing.GetPath()).GetPath();
    }
    const wxString first = missing.GetPath();
    struct stat info;
    if (::stat(first.fn_str(), &info) == 0 && !S_ISDIR(info.st_mode))
        return wxString::Format(_("Cannot save \"%s\": \"%s\" is a file, not a folder."), path, first);
    int failure = ::mkdir(first.fn_str(), 0777) == 0 ? 0 : errno;
    if (failure == 0)
        ::rmdir(first.fn_str());
    if (failure == EROFS)
        return wxString::Format(_("Cannot save \"%s\": the folder \"%s\" is on a read-only file system."), path,
                                parent);
    return wxString::Format(_("Cannot save \"%s\": the folder \"%s\" cannot be created (%s)."), path, folder,
                            wxString(std::generic_category().message(failure ? failure : EIO)));
}

bool SameBytes(const wxMemoryBuffer& a, const wxMemoryBuffer& b)
{
    return a.GetDataLen() == b.GetDataLen() &&
           (a.GetDataLen() == 0 || std::memcmp(a.GetData(), b.GetData(), a.GetDataLen()) == 0);
}

void SetReadError(CBriselDoc& doc, const wxString& reason)
{
    if (doc.m_strReadError.empty())
        doc.m_strReadError = reason;
}

// The favorites icon a page carries in a template: a file, not an address.
wxString CarriedIcon(const CBriselPage& page)
{
    return page.m_strFavIcon.empty() || IsURL(page.m_strFavIcon) ? wxString() : page.m_strFavIcon;
}

bool CarriesIcons(const std::vector<CBriselPageItem*>& items)
{
    for (const CBriselPageItem* item : items)
        if (item && (!CarriedIcon(item->m_Page).empty() || CarriesIcons(item->m_arrChildren)))
            return true;
    return false;
}

void SerializeIcons(CBriselDoc& doc, wxSerialize& ar, const std::vector<CBriselPageItem*>& items)
{
    for (CBriselPageItem* item : items)
    {
        if (!item)
            continue;
        if (!ar.IsStoring() && !ar.IsOk())
            return;
        if (ar.IsStoring())
            doc.StoreFile(ar, CarriedIcon(item->m_Page));
        else
        {
            const wxString restored = doc.LoadFile(ar);
            if (!restored.empty())
                item->m_Page.m_strFavIcon = restored;
        }
        SerializeIcons(doc, ar, item->m_arrChildren);
    }
}
} // namespace

// The files of one template read, planned under their restore paths and
// written only when the whole template was read.
class CTemplateRestore
{
public:
    // The path the file will have: its own name in folder, or name_2, name_3,
    // ... when a different file of this template took the name already or
    // something other than a regular file stands there. An identical file
    // of this template shares the path. "" when no name is free.
    wxString Plan(const wxString& folder, const wxString& name, const wxMemoryBuffer& data)
    {
        const wxFileName plain(name);
        for (int n = 1; n <= kMaxNameVariants; ++n)
        {
            wxString candidate = name;
            if (n > 1)
            {
                candidate = wxString::Format("%s_%d", plain.GetName(), n);
                if (plain.HasExt())
                    candidate << "." << plain.GetExt();
            }
            const wxString path = wxFileName(folder, candidate).GetFullPath();
            bool taken = false;
            for (const SFile& file : m_files)
            {
                if (file.m_strPath != path)
                    continue;
                if (SameBytes(file.m_data, data))
                    return path;
                taken = true;
                break;
            }
            if (taken || IsOccupiedByOther(path))
                continue;
            m_files.push_back(SFile{folder, path, data});
            return path;
        }
        return wxString();
    }

    // Writes every planned file through the atomic writer, replacing a
    // regular file of that name. A file that cannot be written is left out
    // quietly: its reference still names it.
    void Commit()
    {
        wxLogNull quiet;
        for (const SFile& file : m_files)
        {
            if (!wxFileName::DirExists(file.m_strFolder) && !MakeSureDirectoryPathExists(file.m_strFolder))
                continue;
            if (IsOccupiedByOther(file.m_strPath))
                continue;
            CAtomicFileWriter::WriteFile(file.m_strPath, file.m_data.GetData(), file.m_data.GetDataLen(), nullptr);
        }
        m_files.clear();
    }

private:
    struct SFile
    {
        wxString m_strFolder;
        wxString m_strPath;
        wxMemoryBuffer m_data;
    };
    std::vector<SFile> m_files;
};

// ---- Template files ------------------------------------------------------------

wxString CBriselDoc::GetTemplatePath(const wxString& category, const wxString& name, wxString& error)
{
    if (!IsPlainFileName(name))
    {
        error = CTemplateLibrary::RefuseTemplateName(name);
        return wxString();
    }
    CBriselApp::WaitForLibraryCopies(); // the shipped templates are all there first
    wxFileName path(CBriselApp::GetUserDataFolder(), name + ".brst");
    path.AppendDir("templates");
    // Templates of the default category ("", the first entry of the
    // category lists, or "Default" typed in any case) lie directly in
    // "templates", where the gallery's "Default" finds them.
    if (!CTemplateLibrary::IsDefaultCategory(category))
    {
        if (!IsPlainFileName(category))
        {
            error = wxString::Format(_("\"%s\" cannot be used as the category of a template."), category);
            return wxString();
        }
        path.AppendDir(category);
    }
    return path.GetFullPath();
}

bool CBriselDoc::SaveAsTemplate(const wxString& path, wxString& error)
{
    // As for a save of the project (WriteProject).
    const CTextEditPause edit = CompleteEdits();
    m_strTemplateError.clear();
    wxMemoryOutputStream memory;
    bool written = false;
    {
        wxSerialize ar(memory, 1, wxEmptyString);
        ar.SetUserData(this);
        const CTemplateArchive sharedTemplate(ar); // leaves the owner's secrets out
        written = Serialize(ar);
        SerializeFileContents(ar, nullptr);
        if (CarriesIcons(m_arrPageItems))
        {
            ar << wxString(kIconsTag);
            SerializeIcons(*this, ar, m_arrPageItems);
        }
        written = written && ar.Flush();
    }
    if (!m_strTemplateError.empty())
    {
        error = m_strTemplateError;
        m_strTemplateError.clear();
        return false;
    }
    // The folder of a new category is made here; when it cannot be, the one
    // message below says so.
    const wxString folder = wxFileName(path).GetPath();
    bool haveFolder = folder.empty() || wxFileName::DirExists(folder);
    if (!haveFolder)
    {
        wxLogNull quiet;
        haveFolder = MakeSureDirectoryPathExists(folder);
    }
    if (!written)
    {
        error = wxString::Format(_("File \"%s\" could not be opened for writing."), path);
        return false;
    }
    if (!haveFolder)
    {
        error = FolderFailure(path, folder);
        return false;
    }
    // The writer's own text names the cause: a full disk, a read-only file
    // system, a missing permission.
    const wxStreamBuffer* buffer = memory.GetOutputStreamBuffer();
    if (!CAtomicFileWriter::WriteFile(path, buffer->GetBufferStart(), static_cast<size_t>(memory.GetLength()),
                                      &error))
        return false;
    // The gallery draws a new thumbnail when it finds none.
    const wxString thumbnail = ChangeFileExtension(path, "jpg");
    if (wxFileName::FileExists(thumbnail))
    {
        wxLogNull quiet;
        wxRemoveFile(thumbnail);
    }
    return true;
}

void CBriselDoc::OnFileSaveAsTemplate()
{
    CBriselUi* ui = m_bOffScreen ? nullptr : CBriselUi::Get();
    if (!ui)
        return;
    wxString category;
    wxString name;
    if (!ui->ChooseTemplateName(category, name))
        return;
    m_strLastError.clear();
    const wxString path = GetTemplatePath(category, name, m_strLastError);
    if (path.empty() || !SaveAsTemplate(path, m_strLastError))
        wxLogError("%s", m_strLastError);
}

bool CBriselDoc::LoadFromTemplate(const wxString& path)
{
    m_strLastError.clear();
    m_strReadError.clear();
    wxLogNull quiet; // every failure is returned, not logged
    // A folder or a pipe under the template's name would block or fail later.
    if (!IsRegularFile(path))
    {
        m_strLastError = wxString::Format(_("File \"%s\" could not be opened for reading."), path);
        return false;
    }
    wxFileInputStream in(path);
    if (!in.IsOk())
    {
        m_strLastError = wxString::Format(_("File \"%s\" could not be opened for reading."), path);
        return false;
    }

    // What the document held, to take back should the embedded files turn
    // out damaged after the project record replaced it.
    wxMemoryOutputStream kept;
    const bool haveKept = WriteProject(kept);

    CTemplateRestore restore;
    bool recordRead = false;
    bool ok = false;
    wxString archiveError;
    {
        wxSerialize ar(in, 0, wxEmptyString);
        ar.SetUserData(this);
        recordRead = ar.IsOk() && Serialize(ar);
        if (recordRead)
        {
            // Objects read their embedded files by the version the template
            // was written with, as they read their records.
            m_nFileVersion = m_nLoadedFileVersion;
            m_pTemplateRestore = &restore;
            SerializeFileContents(ar, nullptr);
            // The favorites icons, when the template carries them.
            if (ar.IsOk() && ar.PeekItemType() != -1)
            {
                wxString tag;
                ar >> tag;
                if (ar.IsOk() && tag != kIconsTag)
                {
                    SetReadError(*this, _("the template's favorites icons are damaged."));
                    ar.ReportRecordTooLarge();
                }
                SerializeIcons(*this, ar, m_arrPageItems);
            }
            m_pTemplateRestore = nullptr;
            m_nFileVersion = CurrentFileVersion;
            ok = ar.IsOk();
        }
        archiveError = ar.GetErrorMessage();
    }

    if (!ok)
    {
        wxString reason = m_strReadError;
        if (reason.empty())
            reason = archiveError.empty() ? _("the file is damaged or incomplete.")
                                          : wxString::Format(_("the file is damaged or incomplete (%s)."), archiveError);
        if (recordRead && haveKept)
        {
            wxMemoryInputStream back(kept);
            ReadProject(back);
        }
        m_strReadError = reason;
        m_strLastError = wxString::Format(_("The template \"%s\" cannot be used: %s"), path, reason);
        return false;
    }

    restore.Commit();
    if (!m_bOffScreen)
    {
        InitSiteManager();
        // The view shows the template's first page.
        if (GetFirstView())
        {
            if (CBriselUi* ui = CBriselUi::Get())
                ui->InitialUpdate(this);
        }
    }
    return true;
}

bool CBriselDoc::CreateFromTemplate(const wxString& templatePath, const wxString& projectPath, wxString& error)
{
    // The title names the folder the template's files are restored into.
    SetTitle(wxFileNameFromPath(projectPath));
    SetFilename(projectPath, false);
    m_strProjectPath = projectPath;
    if (!LoadFromTemplate(templatePath))
    {
        error = m_strLastError;
        return false;
    }
    // Generated file names belong to the template's own site.
    ResetUniqueNames(nullptr);
    // So does the publish location it names: the new site has never been
    // published, and is not published over the template's site unasked.
    m_strPublishLocation.clear();
    if (!SaveProject(projectPath, error))
        return false;
    // The new site is the file just written, as after Save As: its name in
    // the title, and the next save writes it without asking.
    Modify(false);
    SetDocumentSaved(true);
    SetFilename(projectPath, true);
    if (wxDocManager* manager = GetDocumentManager())
        manager->AddFileToHistory(projectPath);
    return true;
}

// ---- The embedded-files section ------------------------------------------------

void CBriselDoc::SerializeFileContents(wxSerialize& ar, CBriselPageItem* item)
{
    for (CBriselPageItem* child : item ? item->m_arrChildren : m_arrPageItems)
    {
        if (!child)
            continue;
        if (!ar.IsStoring() && !ar.IsOk())
            return;
        child->m_Page.m_pPageItem = child;
        child->m_Page.m_pDoc = this;
        child->m_Page.SerializeFileContents(ar);
        SerializeFileContents(ar, child);
    }
}

void CBriselPage::SerializeFileContents(wxSerialize& ar)
{
    CBriselDoc* doc = m_pDoc ? m_pDoc : static_cast<CBriselDoc*>(ar.GetUserData());
    if (!doc)
        return;
    if (ar.IsStoring())
        doc->StoreFile(ar, m_strBackgroundImage);
    else
        m_strBackgroundImage = doc->LoadFile(ar);
    for (CBriselObject* object : m_arrObjects)
    {
        if (!ar.IsOk())
            return;
        if (object)
            object->SerializeFileContents(ar);
    }
}

void CBriselDoc::StoreFile(wxSerialize& ar, const wxString& path)
{
    // A file that is missing or unreadable travels as an empty record.
    wxLogNull quiet;
    wxMemoryBuffer data;
    bool embedded = false;
    if (!path.empty() && IsRegularFile(path))
    {
        wxFile file;
        if (file.Open(path, wxFile::read))
        {
            const wxFileOffset length = file.Length();
            if (length > kMaxEmbeddedFileSize)
            {
                if (m_strTemplateError.empty())
                    m_strTemplateError =
                        wxString::Format(_("The file \"%s\" is too large to be saved in a template."), path);
            }
            else if (length >= 0)
            {
                const size_t size = static_cast<size_t>(length);
                void* bytes = size ? data.GetWriteBuf(size) : nullptr;
                size_t done = 0;
                while (bytes && done < size)
                {
                    const ssize_t got = file.Read(static_cast<char*>(bytes) + done, size - done);
                    if (got <= 0)
                        break;
                    done += static_cast<size_t>(got);
                }
                if (bytes)
                    data.UngetWriteBuf(done);
                embedded = done == size && (size == 0 || bytes);
            }
        }
    }
    if (embedded)
    {
        ar << StripFileName(path) << static_cast<int>(data.GetDataLen());
        ar.Write(data);
    }
    else
        ar << wxString() << 0;
}

wxString CBriselDoc::LoadFile(wxSerialize& ar)
{
    wxString name;
    int length = 0;
    ar >> name >> length;
    if (!ar.IsOk())
        return wxString();
    if (name.empty())
    {
        // An empty record carries nothing, and says so.
        if (length != 0)
        {
            SetReadError(*this, _("an embedded file of the template is damaged."));
            ar.ReportRecordTooLarge();
        }
        return wxString();
    }
    wxMemoryBuffer data;
    ar.Read(data);
    if (!ar.IsOk())
        return wxString();
    if (length < 0 || data.GetDataLen() != static_cast<size_t>(length))
    {
        SetReadError(*this, wxString::Format(_("the embedded file \"%s\" of the template is damaged."), name));
        ar.ReportRecordTooLarge();
        return wxString();
    }
    // Only a plain file name stays inside the restore folder: no folders,
    // no "..", no absolute path.
    if (!IsPlainFileName(name))
    {
        SetReadError(*this, wxString::Format(_("the template names an embedded file \"%s\" that would be written "
                                               "outside its folder."),
                                             name));
        ar.ReportRecordTooLarge();
        return wxString();
    }
    if (data.GetDataLen() == 0)
        return wxString();

    const wxString folder = GetTemplateDataFolder();
    if (folder.empty())
    {
        SetReadError(*this, wxString::Format(_("its files cannot be restored: \"%s\" cannot be used as a folder name."),
                                             GetTitle()));
        ar.ReportRecordTooLarge();
        return wxString();
    }

    if (m_pTemplateRestore)
        return m_pTemplateRestore->Plan(folder, name, data);
    CTemplateRestore now;
    const wxString restored = now.Plan(folder, name, data);
    now.Commit();
    return restored;
}

wxString CBriselDoc::GetTemplateDataFolder()
{
    const wxString title = GetTitle();
    const int dot = title.Find('.', true);
    const wxString name = dot == wxNOT_FOUND ? title : title.Left(static_cast<size_t>(dot));
    if (!IsPlainFileName(name))
        return wxString();
    wxFileName folder = wxFileName::DirName(CBriselApp::GetUserDataFolder());
    folder.AppendDir("templatedata");
    folder.AppendDir(name);
    return folder.GetPath();
}

// ---- Thumbnails ------------------------------------------------------------------

bool CBriselDoc::GetDocumentThumbnail(wxBitmap& out, int width, int height, CBriselPageItem* item)
{
    if (m_arrPageItems.empty())
        return false;
    if (!item)
        item = m_arrPageItems.front();
    if (!item || width <= 0 || height <= 0)
        return false;
    CBriselPage& page = item->m_Page;
    const wxSize size = page.CalculatePageSize();
    if (size.x <= 0 || size.y <= 0)
        return false;

    // A very large page is drawn at a smaller scale before the smooth
    // scaling, so that its picture never takes more than a few dozen MB.
    const long long pixels = static_cast<long long>(size.x) * size.y;
    const double drawScale = pixels > kMaxThumbnailPixels ? std::sqrt(double(kMaxThumbnailPixels) / pixels) : 1.0;
    const int drawWidth = std::max(1, static_cast<int>(size.x * drawScale));
    const int drawHeight = std::max(1, static_cast<int>(size.y * drawScale));

    wxBitmap picture(drawWidth, drawHeight);
    if (!picture.IsOk())
        return false;
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetUserScale(drawScale, drawScale);
        const wxColour background = page.GetBackgroundColor().IsOk() ? page.GetBackgroundColor() : *wxWHITE;
        dc.SetBrush(wxBrush(background));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(0, 0, size.x, size.y);
        // The page's gradient or background picture over all of the page, as
        // a window of the page's size shows it.
        wxImage backgroundPicture;
        const bool pictureRead = page.m_nBackgroundMode == 1 &&
                                 LoadPageBackgroundPicture(page.m_strBackgroundImage, backgroundPicture);
        wxBitmap* tile = nullptr;
        wxSize tileCell;
        PaintPageBackground(&dc, page, pictureRead ? &backgroundPicture : nullptr, wxRect(0, 0, size.x, size.y),
                            tile, tileCell);
        delete tile;
        for (CBriselObject* object : page.m_arrObjects)
        {
            if (!object)
                continue;
            // No window shows the page being drawn.
            CBriselView* view = object->m_pView;
            object->m_pView = nullptr;
            object->Draw(&dc);
            object->m_pView = view;
        }
        dc.SelectObject(wxNullBitmap);
    }

    // Never enlarged; scaled down by the smaller ratio, so the result fits
    // width x height and keeps the page's proportions.
    if (width >= size.x && height >= size.y && drawScale == 1.0)
    {
        out = picture;
        return true;
    }
    int outWidth;
    int outHeight;
    if (static_cast<long long>(width) * size.y <= static_cast<long long>(height) * size.x)
    {
        outWidth = std::min(width, size.x);
        outHeight = static_cast<int>(static_cast<long long>(size.y) * outWidth / size.x);
    }
    else
    {
        outHeight = std::min(height, size.y);
        outWidth = static_cast<int>(static_cast<long long>(size.x) * outHeight / size.y);
    }
    out = Scale(picture, std::max(1, outWidth), std::max(1, outHeight));
    return out.IsOk();
}
