// Feeds arbitrary bytes to the extension installer as the server's
// catalogue (its offers, their file names, addresses and versions) or as a
// downloaded archive installed into a scratch extensions folder: nothing
// may crash, leak, run away, or leave a file outside that folder.
#include "core/ExtensionInstall.h"
#include "core/FileHelpers.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
wxString TextOf(const uint8_t* data, size_t size)
{
    wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    if (text.empty() && size > 0)
        text = wxString(reinterpret_cast<const char*>(data), wxConvISO8859_1, size);
    return text;
}

// The scratch folders: outer/extensions, so that a file written beside the
// extensions folder shows.
struct SFolders
{
    SFolders()
    {
        wxInitialize();
        outer = CreatePrivateTempFolder("fuzz-catalogue-", nullptr);
        folder = outer + "/extensions";
        wxFileName::Mkdir(folder, 0700);
    }
    wxString outer, folder;
};

SFolders& Folders()
{
    static SFolders folders;
    return folders;
}

void CheckAndEmpty(const SFolders& folders)
{
    wxDir outer(folders.outer);
    wxString name;
    bool more = outer.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    while (more)
    {
        if (name != "extensions")
            std::abort(); // written outside the extensions folder
        more = outer.GetNext(&name);
    }
    wxDir inner(folders.folder);
    std::vector<wxString> names;
    more = inner.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    while (more)
    {
        names.push_back(name);
        more = inner.GetNext(&name);
    }
    for (const wxString& entry : names)
    {
        const wxString path = folders.folder + "/" + entry;
        if (wxFileName::DirExists(path))
            std::abort(); // only files are installed, and staging is removed
        wxRemoveFile(path);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    wxLogNull quiet;
    const SFolders& folders = Folders();
    if ((data[0] & 1) == 0)
    {
        const CExtensionServer server{"ext.example:8443", ""};
        const std::vector<CExtensionOffer> offers = ExtensionInstall::ParseCatalogue(TextOf(data + 1, size - 1));
        wxString previous;
        for (const CExtensionOffer& offer : offers)
        {
            const wxString name = ExtensionInstall::InstalledName(offer);
            if (!name.empty() && (name.Contains("/") || name.Contains("\\") || !name.EndsWith(".xmz")))
                std::abort();
            const wxString url = ExtensionInstall::PackageUrl(server, offer.url);
            if (!url.empty() && !url.StartsWith("https://ext.example:8443/"))
                std::abort();
            const int forward = ExtensionInstall::CompareVersions(offer.version, previous);
            const int backward = ExtensionInstall::CompareVersions(previous, offer.version);
            if ((forward > 0) != (backward < 0) || (forward == 0) != (backward == 0))
                std::abort();
            (void)ExtensionInstall::IsUpdate(previous, offer.version);
            previous = offer.version;
        }
        return 0;
    }
    const std::vector<unsigned char> archive(data + 1, data + size);
    std::vector<wxString> installed;
    ExtensionInstall::InstallArchiveBytes(archive, folders.folder, (data[0] & 2) ? "pack.xmz" : "", installed);
    for (const wxString& path : installed)
        if (wxFileName(path).GetPath() != folders.folder)
            std::abort();
    CheckAndEmpty(folders);
    return 0;
}
