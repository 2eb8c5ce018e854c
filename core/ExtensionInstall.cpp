#include "core/ExtensionInstall.h"

#include "core/ExtensionPackage.h"
#include "core/FileHelpers.h"
#include "core/HttpHelpers.h"
#include "core/XmlDocument.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <set>

namespace ExtensionInstall
{
const char* const CatalogueName = "extensions.xml";
} // namespace ExtensionInstall

namespace
{
// The numeric parts of a dotted version: each part's leading digits (after
// blanks), 0 when it has none; a part's value stops growing at a billion.
std::vector<long> VersionParts(const wxString& version)
{
    std::vector<long> parts;
    long value = 0;
    bool inDigits = true, started = false;
    for (wxUniChar c : version)
    {
        if (c == '.')
        {
            parts.push_back(value);
            value = 0;
            inDigits = true;
            started = false;
            continue;
        }
        if (inDigits && c >= '0' && c <= '9')
        {
            if (value < 1000000000L)
                value = value * 10 + (c - '0');
            started = true;
        }
        else if (!(c == ' ' && !started))
            inDigits = false;
    }
    parts.push_back(value);
    return parts;
}

// Text of a definition or catalogue: UTF-8, else Latin-1.
wxString DecodeText(const std::vector<unsigned char>& bytes)
{
    const char* data = reinterpret_cast<const char*>(bytes.data());
    wxString text = wxString::FromUTF8(data, bytes.size());
    if (text.empty() && !bytes.empty())
        text = wxString(data, wxConvISO8859_1, bytes.size());
    return text;
}

std::vector<CExtensionOffer> OffersOf(CXmlDocument& document)
{
    std::vector<CExtensionOffer> offers;
    for (CXmlElement* child = document.GetFirstChild(&document.m_Root); child;
         child = document.GetNextSibling(&document.m_Root))
    {
        if (child->m_Name.CmpNoCase(wxS("EXTENSION")) != 0)
            continue;
        CExtensionOffer offer;
        offer.fileName = document.GetChildElementData(child, wxS("FILENAME"));
        offer.title = document.GetChildElementData(child, wxS("TITLE"));
        offer.description = document.GetChildElementData(child, wxS("DESCRIPTION"));
        offer.version = document.GetChildElementData(child, wxS("VERSION"));
        offer.url = document.GetChildElementData(child, wxS("URL"));
        offers.push_back(offer);
        if (offers.size() >= ExtensionInstall::MaximumOffers)
            break;
    }
    return offers;
}

void SetError(wxString* error, const wxString& text)
{
    if (error)
        *error = text;
}

bool ReadFileBytes(const wxString& path, size_t limit, std::vector<unsigned char>& bytes, wxString* error)
{
    wxLogNull quiet;
    wxFile file;
    if (!wxFileName::FileExists(path) || !file.Open(path, wxFile::read))
    {
        SetError(error, wxString::Format("Cannot open %s", path));
        return false;
    }
    const wxFileOffset length = file.Length();
    if (length < 0 || static_cast<unsigned long long>(length) > limit)
    {
        SetError(error, wxString::Format("%s is larger than %zu bytes", path, limit));
        return false;
    }
    bytes.resize(static_cast<size_t>(length));
    if (length > 0 && file.Read(bytes.data(), bytes.size()) != ssize_t(bytes.size()))
    {
        SetError(error, wxString::Format("Cannot read %s", path));
        return false;
    }
    return true;
}

uint32_t Le16(const std::vector<unsigned char>& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8;
}
uint32_t Le32(const std::vector<unsigned char>& b, size_t at)
{
    return Le16(b, at) | Le16(b, at + 2) << 16;
}

// Whether a raw entry name would leave the folder it is extracted into.
bool IsEscapingName(const std::string& name)
{
    if (name.empty() || name.find('\0') != std::string::npos)
        return true;
    if (name[0] == '/' || name[0] == '\\')
        return true;
    if (name.size() >= 2 && name[1] == ':')
        return true;
    size_t start = 0;
    while (start <= name.size())
    {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// Reads the raw entry names of a zip archive's central directory and checks
// them before the toolkit's reader, which tidies names, sees the archive.
bool CheckRawEntries(const std::vector<unsigned char>& zip, wxString* error)
{
    const size_t size = zip.size();
    if (size < 22)
    {
        SetError(error, "The file is no zip archive");
        return false;
    }
    // The end record, searched from the end over the longest comment.
    size_t end = size - 22 + 1;
    const size_t lowest = size > 22 + 65535 ? size - 22 - 65535 : 0;
    bool found = false;
    while (end-- > lowest)
        if (zip[end] == 'P' && zip[end + 1] == 'K' && zip[end + 2] == 5 && zip[end + 3] == 6)
        {
            found = true;
            break;
        }
    if (!found)
    {
        SetError(error, "The file is no zip archive");
        return false;
    }
    const uint32_t count = Le16(zip, end + 10);
    const uint32_t directorySize = Le32(zip, end + 12);
    const uint32_t directoryOffset = Le32(zip, end + 16);
    if (count == 0xFFFF || directoryOffset == 0xFFFFFFFFu || size_t(directoryOffset) + directorySize > end)
    {
        SetError(error, "The zip archive's directory is damaged or too large");
        return false;
    }
    if (count > ExtensionInstall::MaximumArchiveEntries)
    {
        SetError(error, wxString::Format("The archive holds more than %zu entries",
                                         ExtensionInstall::MaximumArchiveEntries));
        return false;
    }
    size_t at = directoryOffset;
    const size_t directoryEnd = size_t(directoryOffset) + directorySize;
    for (uint32_t i = 0; i < count; ++i)
    {
        if (at + 46 > directoryEnd || Le32(zip, at) != 0x02014b50u)
        {
            SetError(error, "The zip archive's directory is damaged");
            return false;
        }
        const size_t nameLength = Le16(zip, at + 28);
        const size_t extra = Le16(zip, at + 30) + size_t(Le16(zip, at + 32));
        if (at + 46 + nameLength + extra > directoryEnd)
        {
            SetError(error, "The zip archive's directory is damaged");
            return false;
        }
        const std::string name(reinterpret_cast<const char*>(zip.data()) + at + 46, nameLength);
        if (IsEscapingName(name))
        {
            SetError(error, wxString::Format("The archive's entry \"%s\" would be written outside its folder",
                                             wxString(name.data(), wxConvISO8859_1, name.size())));
            return false;
        }
        at += 46 + nameLength + extra;
    }
    return true;
}

// A new folder, readable only by this user, inside folder; removed with all
// it holds when the object goes.
class CStagingFolder
{
public:
    explicit CStagingFolder(const wxString& folder)
    {
        const wxCharBuffer pattern = wxFileName(folder, ".install-XXXXXX").GetFullPath().fn_str();
        std::vector<char> buffer(pattern.data(), pattern.data() + pattern.length() + 1);
        if (::mkdtemp(buffer.data()))
            m_path = wxString(buffer.data(), *wxConvFileName);
    }
    ~CStagingFolder()
    {
        if (!m_path.empty())
        {
            wxLogNull quiet;
            wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
        }
    }
    CStagingFolder(const CStagingFolder&) = delete;
    CStagingFolder& operator=(const CStagingFolder&) = delete;
    bool IsOk() const { return !m_path.empty(); }
    wxString File(const wxString& name) const { return wxFileName(m_path, name).GetFullPath(); }

private:
    wxString m_path;
};

wxString ExtensionOf(const wxString& name)
{
    const size_t dot = name.rfind('.');
    return dot == wxString::npos ? wxString() : name.substr(dot + 1);
}

wxString StemOf(const wxString& name)
{
    const size_t dot = name.rfind('.');
    return dot == wxString::npos ? name : name.substr(0, dot);
}

wxString LastPart(const wxString& name)
{
    const size_t slash = name.find_last_of(wxS("/\\"));
    return slash == wxString::npos ? name : name.substr(slash + 1);
}

// Moves the staged packages and their help documents into folder, each by
// one rename that replaces the installed file whole.
bool MoveInPlace(const CStagingFolder& staging, const std::vector<wxString>& packages, const std::set<wxString>& documents,
                 const wxString& folder, std::vector<wxString>& installed, wxString* error)
{
    wxLogNull quiet;
    for (const wxString& name : packages)
    {
        const wxString target = wxFileName(folder, name).GetFullPath();
        if (wxFileName::DirExists(target))
        {
            SetError(error, wxString::Format("%s is a folder", target));
            return false;
        }
    }
    for (const wxString& name : packages)
    {
        const wxString target = wxFileName(folder, name).GetFullPath();
        if (!wxRenameFile(staging.File(name), target, true))
        {
            SetError(error, wxString::Format("Cannot move the package into %s", target));
            return false;
        }
        installed.push_back(target);
        const wxString document = StemOf(name) + ".pdf";
        if (documents.count(document))
            wxRenameFile(staging.File(document), wxFileName(folder, document).GetFullPath(), true);
    }
    return true;
}

// Writes the entry's data to a new file, counting the bytes against budget.
bool ExtractEntry(wxZipInputStream& zip, const wxZipEntry& entry, const wxString& path, size_t& budget, wxString* error)
{
    wxLogNull quiet;
    wxFile file;
    if (!file.Create(path, false, wxS_IRUSR | wxS_IWUSR))
    {
        SetError(error, wxString::Format("Cannot write %s", path));
        return false;
    }
    if (!zip.CanRead() && entry.GetSize() > 0)
    {
        SetError(error, "The archive's data cannot be read");
        return false;
    }
    std::vector<char> buffer(64 * 1024);
    size_t written = 0;
    while (true)
    {
        zip.Read(buffer.data(), buffer.size());
        const size_t got = zip.LastRead();
        if (got > budget)
        {
            SetError(error, "The archive's files are too large");
            return false;
        }
        budget -= got;
        written += got;
        if (got > 0 && file.Write(buffer.data(), got) != got)
        {
            SetError(error, wxString::Format("Cannot write %s", path));
            return false;
        }
        if (zip.GetLastError() != wxSTREAM_NO_ERROR)
            break;
    }
    if (zip.GetLastError() != wxSTREAM_EOF || (entry.GetSize() >= 0 && wxFileOffset(written) != entry.GetSize()))
    {
        SetError(error, wxString::Format("The archive's entry %s is damaged", entry.GetName()));
        return false;
    }
    return file.Close();
}
} // namespace

namespace ExtensionInstall
{
int CompareVersions(const wxString& a, const wxString& b)
{
    std::vector<long> left = VersionParts(a), right = VersionParts(b);
    const size_t count = std::max(left.size(), right.size());
    left.resize(count, 0);
    right.resize(count, 0);
    for (size_t i = 0; i < count; ++i)
        if (left[i] != right[i])
            return left[i] < right[i] ? -1 : 1;
    return 0;
}

bool HasVersionNumber(const wxString& version)
{
    const wxString trimmed = wxString(version).Trim(false);
    return !trimmed.empty() && trimmed[0] >= '0' && trimmed[0] <= '9';
}

bool IsUpdate(const wxString& installed, const wxString& offered)
{
    return HasVersionNumber(installed) && CompareVersions(offered, installed) > 0;
}

wxString GetVersion(const wxString& packagePath)
{
    if (!wxFileName::FileExists(packagePath))
        return wxS("9.9.9.9");
    CExtensionPackage::Contents contents;
    if (!CExtensionPackage::ReadContents(packagePath, contents) || !contents.hasManifest)
        return wxString();
    return contents.version;
}

bool HasDefinition(const wxString& packagePath)
{
    CExtensionPackage::Contents contents;
    if (!CExtensionPackage::ReadContents(packagePath, contents) || !contents.hasDefinition)
        return false;
    const wxString text = DecodeText(contents.definition);
    CXmlDocument document;
    return !text.empty() && document.Parse(text) && !document.m_Root.m_Name.empty();
}

std::vector<CExtensionOffer> ParseCatalogue(const wxString& text)
{
    CXmlDocument document;
    document.Parse(text);
    return OffersOf(document);
}

std::vector<CExtensionOffer> ReadCatalogue(const wxString& path)
{
    std::vector<unsigned char> bytes;
    if (!wxFileName::FileExists(path) || !ReadFileBytes(path, MaximumCatalogueBytes, bytes, nullptr))
        return {};
    CXmlDocument document;
    if (!document.Load(path))
        return {};
    return OffersOf(document);
}

wxString InstalledName(const CExtensionOffer& offer)
{
    wxString name = LastPart(offer.fileName);
    name.Replace(wxS(".zip"), wxS(".xmz"));
    if (!IsPlainFileName(name) || !name.EndsWith(wxS(".xmz")) || name == wxS(".xmz"))
        return wxString();
    return name;
}

namespace
{
bool IsHost(const wxString& host)
{
    static const std::regex pattern("^([A-Za-z0-9]([A-Za-z0-9.-]{0,252})|\\[[0-9A-Fa-f:.]{2,45}\\])(:[0-9]{1,5})?$");
    return std::regex_match(std::string(host.utf8_str()), pattern);
}
} // namespace

wxString CatalogueUrl(const CExtensionServer& server)
{
    if (!IsHost(server.host))
        return wxString();
    return wxS("https://") + server.host + wxS("/extensions/process.php?action=extensions.xml");
}

wxString PackageUrl(const CExtensionServer& server, const wxString& target)
{
    if (!IsHost(server.host))
        return wxString();
    const wxString text = wxString(target).Trim().Trim(false);
    for (wxUniChar c : text)
        if (c <= ' ' || c == 0x7F || c == '\\')
            return wxString();
    if (text.StartsWith(wxS("/")) && !text.StartsWith(wxS("//")))
        return wxS("https://") + server.host + text;
    const wxString scheme = wxS("https://");
    if (text.Lower().StartsWith(scheme))
    {
        const wxString rest = text.substr(scheme.size());
        const size_t slash = rest.find('/');
        const wxString authority = slash == wxString::npos ? rest : rest.substr(0, slash);
        if (authority.CmpNoCase(server.host) == 0 && slash != wxString::npos)
            return scheme + server.host + rest.substr(slash);
    }
    return wxString();
}

bool DownloadCatalogue(const CExtensionServer& server, const wxString& folder, wxString* error)
{
    const wxString url = CatalogueUrl(server);
    if (url.empty())
    {
        SetError(error, "No extension server is set");
        return false;
    }
    CHttpOptions options;
    options.headers.Add(wxS("Content-Type: application/x-www-form-urlencoded"));
    options.caFile = server.caFile;
    options.maxBodyBytes = MaximumCatalogueBytes;
    options.acceptOnly200 = true;
    options.totalTimeoutSeconds = 120;
    return DoHttpRequestToFile(url, wxFileName(folder, CatalogueName).GetFullPath(), options, error);
}

Outcome InstallArchiveBytes(const std::vector<unsigned char>& archive, const wxString& folder,
                            const wxString& expectedName, std::vector<wxString>& installed, wxString* error)
{
    installed.clear();
    if (archive.size() > MaximumArchiveBytes)
    {
        SetError(error, "The archive is too large");
        return Outcome::Failed;
    }
    if (!CheckRawEntries(archive, error))
        return Outcome::Failed;
    CStagingFolder staging(folder);
    if (!staging.IsOk())
    {
        SetError(error, wxString::Format("Cannot create a folder in %s", folder));
        return Outcome::Failed;
    }

    wxLogNull quiet;
    wxMemoryInputStream memory(archive.data(), archive.size());
    wxZipInputStream zip(memory, wxConvLocal);
    if (!zip.IsOk())
    {
        SetError(error, "The file is no zip archive");
        return Outcome::Failed;
    }
    std::vector<wxString> packages;
    std::set<wxString> documents, taken;
    size_t budget = MaximumExtractedBytes;
    for (size_t count = 0;; ++count)
    {
        std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
        if (!entry)
            break;
        if (count >= MaximumArchiveEntries)
        {
            SetError(error, "The archive holds too many entries");
            return Outcome::Failed;
        }
        if (entry->IsDir())
            continue;
        const wxString name = LastPart(entry->GetName(wxPATH_UNIX));
        const wxString extension = ExtensionOf(name);
        if ((extension != wxS("xmz") && extension != wxS("pdf")) || !IsPlainFileName(name) || StemOf(name).empty())
            continue;
        if (!expectedName.empty() && name != expectedName && name != StemOf(expectedName) + wxS(".pdf"))
            continue;
        if (!taken.insert(name).second)
        {
            SetError(error, wxString::Format("The archive holds %s twice", name));
            return Outcome::Failed;
        }
        if (!ExtractEntry(zip, *entry, staging.File(name), budget, error))
            return Outcome::Failed;
        if (extension == wxS("xmz"))
            packages.push_back(name);
        else
            documents.insert(name);
    }
    if (zip.GetLastError() == wxSTREAM_READ_ERROR)
    {
        SetError(error, "The archive is damaged");
        return Outcome::Failed;
    }
    if (packages.empty())
    {
        SetError(error, "The archive holds no extension package");
        return Outcome::NoPackage;
    }
    for (const wxString& name : packages)
        if (!HasDefinition(staging.File(name)))
        {
            SetError(error, wxString::Format("%s holds no extension definition", name));
            return Outcome::Failed;
        }
    return MoveInPlace(staging, packages, documents, folder, installed, error) ? Outcome::Installed : Outcome::Failed;
}

Outcome InstallFile(const wxString& path, const wxString& folder, std::vector<wxString>& installed, wxString* error)
{
    installed.clear();
    const wxString name = wxFileName(path).GetFullName();
    const wxString extension = ExtensionOf(name);
    if (extension == wxS("zip"))
    {
        std::vector<unsigned char> bytes;
        if (!ReadFileBytes(path, MaximumArchiveBytes, bytes, error))
            return Outcome::Failed;
        return InstallArchiveBytes(bytes, folder, wxString(), installed, error);
    }
    if (extension != wxS("xmz"))
    {
        SetError(error, wxString::Format("%s is neither a package nor a zip archive", name));
        return Outcome::UnknownType;
    }
    if (!IsPlainFileName(name) || !HasDefinition(path))
    {
        SetError(error, wxString::Format("%s holds no extension definition", path));
        return Outcome::Failed;
    }
    const wxString target = wxFileName(folder, name).GetFullPath();
    if (wxFileName(path).SameAs(wxFileName(target)))
    {
        // Already in place: reported again, nothing copied over itself.
        installed.push_back(target);
        return Outcome::Installed;
    }
    CStagingFolder staging(folder);
    if (!staging.IsOk() || !CopyRegularFile(path, staging.File(name), error))
    {
        SetError(error, wxString::Format("Cannot copy %s into %s", path, folder));
        return Outcome::Failed;
    }
    std::set<wxString> documents;
    const wxString document = StemOf(name) + wxS(".pdf");
    const wxString documentSource = wxFileName(wxFileName(path).GetPath(), document).GetFullPath();
    if (wxFileName::FileExists(documentSource) && CopyRegularFile(documentSource, staging.File(document), nullptr))
        documents.insert(document);
    if (!HasDefinition(staging.File(name)))
    {
        SetError(error, wxString::Format("%s changed while it was copied", path));
        return Outcome::Failed;
    }
    return MoveInPlace(staging, {name}, documents, folder, installed, error) ? Outcome::Installed : Outcome::Failed;
}

Outcome InstallOffer(const CExtensionServer& server, const CExtensionOffer& offer, const wxString& folder,
                     std::vector<wxString>& installed, wxString* error)
{
    installed.clear();
    const wxString name = InstalledName(offer);
    const wxString url = PackageUrl(server, offer.url);
    if (name.empty() || url.empty())
    {
        SetError(error, wxString::Format("The catalogue's entry \"%s\" names no package of the server", offer.title));
        return Outcome::Failed;
    }
    const wxString download = CreatePrivateTempFolder(wxS("brisel-extension-"), error);
    if (download.empty())
        return Outcome::Failed;
    std::vector<unsigned char> bytes;
    {
        CHttpOptions options;
        options.headers.Add(wxS("Content-Type: application/x-www-form-urlencoded"));
        options.caFile = server.caFile;
        options.maxBodyBytes = MaximumArchiveBytes;
        options.acceptOnly200 = true;
        const wxString file = wxFileName(download, wxS("package.zip")).GetFullPath();
        const bool fetched =
            DoHttpRequestToFile(url, file, options, error) && ReadFileBytes(file, MaximumArchiveBytes, bytes, error);
        wxLogNull quiet;
        wxFileName::Rmdir(download, wxPATH_RMDIR_RECURSIVE);
        if (!fetched)
            return Outcome::Failed;
    }
    return InstallArchiveBytes(bytes, folder, name, installed, error);
}

bool Uninstall(const wxString& folder, const wxString& fileName, wxString& removedPath)
{
    if (!IsPlainFileName(fileName) || ExtensionOf(fileName) != wxS("xmz"))
        return false;
    const wxString path = wxFileName(folder, fileName).GetFullPath();
    wxLogNull quiet;
    if (!wxFileName::FileExists(path) || !wxRemoveFile(path))
        return false;
    removedPath = path;
    return true;
}
} // namespace ExtensionInstall
