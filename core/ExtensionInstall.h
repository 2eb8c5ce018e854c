// Installing, updating and removing extension packages, and the extension
// catalogue of the extension server.
//
// Catalogue and archives come from outside the program and are checked
// before anything in the extensions folder changes: the catalogue replaces
// "extensions.xml" only when the server answered 200 with a whole body; an
// archive is read into memory (size capped), its raw entry names checked (no
// absolute name, no ".." part), only its ".xmz" packages and their ".pdf"
// help documents are written, into a private staging folder inside the
// extensions folder; each package there must hold an extension definition
// that is XML; only then are the files renamed into place. A failure at any
// step leaves the installed packages as they were. Downloads go to a private
// temporary folder that is removed afterwards.
//
// The server is reached over https only, its certificate verified, with
// timeouts and no redirects.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

// The extension server: its host (a name, optionally ":port"), and the
// certificate authority to trust in place of the system's (empty for the
// system store; tests set it).
struct CExtensionServer
{
    wxString host;
    wxString caFile;
};

// One offered package of the catalogue, its fields in document order.
struct CExtensionOffer
{
    wxString fileName;
    wxString title;
    wxString description;
    wxString version;
    wxString url;
};

namespace ExtensionInstall
{
// Caps for what comes from the server or from a chosen archive.
constexpr size_t MaximumCatalogueBytes = 4u << 20;
constexpr size_t MaximumArchiveBytes = 64u << 20;
constexpr size_t MaximumArchiveEntries = 1000;
// The sum of the sizes of the files written from one archive.
constexpr size_t MaximumExtractedBytes = 96u << 20;
constexpr size_t MaximumOffers = 1000;

// The name of the catalogue file in the extensions folder.
extern const char* const CatalogueName;

// Compares two dotted versions by their numeric parts (each part's leading
// digits; missing parts count 0): negative, 0 or positive. 1.10 is after 1.9.1.
int CompareVersions(const wxString& a, const wxString& b);
// Whether a version holds any digit: a version without one is never updated.
bool HasVersionNumber(const wxString& version);
// Whether offered is an update of the package whose version is installed.
bool IsUpdate(const wxString& installed, const wxString& offered);

// The "version" of the package's manifest; "9.9.9.9" when the file does not
// exist, empty when it holds no manifest.
wxString GetVersion(const wxString& packagePath);
// Whether the file is a package holding an extension definition that is XML.
bool HasDefinition(const wxString& packagePath);

// The entries of a catalogue's text (at most MaximumOffers).
std::vector<CExtensionOffer> ParseCatalogue(const wxString& text);
// The entries of the catalogue file; none when it is missing or too large.
std::vector<CExtensionOffer> ReadCatalogue(const wxString& path);
// The file name an offer is installed under: the last part of its file name
// with ".zip" made ".xmz"; empty when that is no plain ".xmz" name.
wxString InstalledName(const CExtensionOffer& offer);

// The catalogue's address on the server; empty when no host is set or the
// host is not a plain host name with an optional port.
wxString CatalogueUrl(const CExtensionServer& server);
// The address of a package: a target that is a path on the server ("/...")
// or an https address on the server's own host; empty for anything else.
wxString PackageUrl(const CExtensionServer& server, const wxString& target);

enum class Outcome
{
    Installed,   // every package of the archive is in place
    Failed,      // nothing changed: download, archive or package refused
    NoPackage,   // the archive held no ".xmz" package
    UnknownType, // a local file that is neither ".xmz" nor ".zip"
};

// Fetches the catalogue into folder/extensions.xml. False with error set
// when no host is set, there was no answer or the answer was not 200 with a
// whole body; the catalogue file is then as it was.
bool DownloadCatalogue(const CExtensionServer& server, const wxString& folder, wxString* error = nullptr);

// Installs the packages of a plain zip archive's bytes into folder. When
// expectedName is not empty, only that package (and its help document) is
// taken. installed receives the full paths of the packages put in place.
Outcome InstallArchiveBytes(const std::vector<unsigned char>& archive, const wxString& folder,
                            const wxString& expectedName, std::vector<wxString>& installed, wxString* error = nullptr);
// Installs a local ".xmz" (with the ".pdf" of the same name beside it) or
// ".zip" file, the extension compared exactly.
Outcome InstallFile(const wxString& path, const wxString& folder, std::vector<wxString>& installed,
                    wxString* error = nullptr);
// Downloads the offer's package from the server and installs it.
Outcome InstallOffer(const CExtensionServer& server, const CExtensionOffer& offer, const wxString& folder,
                     std::vector<wxString>& installed, wxString* error = nullptr);
// Deletes the package fileName (a plain ".xmz" name) from folder; its help
// document stays. removedPath receives the deleted file's path.
bool Uninstall(const wxString& folder, const wxString& fileName, wxString& removedPath);
} // namespace ExtensionInstall
