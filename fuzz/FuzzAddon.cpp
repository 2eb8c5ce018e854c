// Feeds arbitrary bytes to an add-on as an extension package (or, with the
// first byte's lowest bit set, as the definition itself): the package is
// read, the definition bound, collection values taken from the input, and
// every piece of page code and every file generated. Nothing may crash,
// hang, run away in depth or size, or write outside the page's folder.
// Pictures in a definition are decoded with the toolkit, so the target
// starts it and needs a display (make test runs under xvfb-run).
#include "core/ExtensionPackage.h"
#include "core/FileHelpers.h"
#include "objects/addon/WebAddon.h"

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
class CFuzzApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

wxString g_strWorkFolder;

void RemoveWorkFolder()
{
    RecursiveEmptyDirectory(g_strWorkFolder);
    wxRmdir(g_strWorkFolder);
}

// Whether folder holds nothing but the page folder.
bool OnlyThePageFolder(const wxString& folder)
{
    wxDir dir(folder);
    wxString name;
    bool more = dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    while (more)
    {
        if (name != "page")
            return false;
        more = dir.GetNext(&name);
    }
    return true;
}
} // namespace

// The blocks fontconfig keeps for itself are told to the leak checker, as in
// the sanitizer build's suite (tests/sanitizers/LibraryBlocks.c); every
// other block, of GLib and fontconfig too, is checked.

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static char name[] = "fuzz_addon";
    static char* arguments[] = {name, nullptr};
    int count = 1;
    // The desktop's accessibility bridge stays off, as in the sanitizer
    // build's suite: it keeps its bus connection until the process ends.
    setenv("NO_AT_BRIDGE", "1", 1);
    wxApp::SetInstance(new CFuzzApp);
    if (!wxEntryStart(count, arguments))
        std::abort();
    wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&, const wxString&) {});
    wxInitAllImageHandlers();
    wxLog::EnableLogging(false);
    wxString error;
    g_strWorkFolder = CreatePrivateTempFolder("brisel-fuzz-addon-", &error);
    if (g_strWorkFolder.empty())
        std::abort();
    std::atexit(RemoveWorkFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool asDefinition = (data[0] & 1) != 0;
    std::vector<unsigned char> bytes(data + 1, data + size);
    CWebAddon addon(wxRect(10, 20, 300, 200));
    addon.m_strID = "Extension1";
    if (asDefinition)
        addon.LoadDefinition(bytes);
    else
    {
        CExtensionPackage::Contents contents;
        if (!CExtensionPackage::ReadContentsBytes(bytes, contents) || !contents.hasDefinition)
            return 0;
        addon.LoadDefinition(contents.definition);
    }
    // Every property holds the input's text, so that values meet the
    // templates and the collections' readers.
    const wxString text = CWebAddon::BytesToText(bytes.data(), std::min<size_t>(bytes.size(), 1024));
    if ((data[0] & 2) != 0)
        for (const CWebAddon::SProperty& property : addon.GetProperties())
            addon.StoreVariable(property.variable, text);
    (void)addon.GetHTMLCode(false);
    (void)addon.GetHTMLCode(true);
    (void)addon.GetHeaderHTML();
    (void)addon.GetStartofPageHTML();
    (void)addon.GetDocumentReadyScript();
    (void)addon.GetBeginOfBodyHTML();
    (void)addon.GetEndOfBodyHTML();
    (void)addon.GetCSS();
    wxArrayString modules;
    addon.IncludeResource(modules);
    for (const wxString& module : modules)
        if (!CWebAddon::IsPlainModuleName(module))
            std::abort();
    const int links = addon.GetURLCount();
    for (int i = 0; i < links && i < 64; ++i)
    {
        wxString link = addon.GetURL(i) + "x";
        addon.SetURL(i, link);
    }
    const int assets = addon.GetAssetCount();
    for (int i = 0; i < assets && i < 64; ++i)
        (void)addon.GetAssetFileName(i);
    if ((data[0] & 4) != 0)
    {
        wxString page = g_strWorkFolder + "/page";
        wxMkdir(page, 0700);
        addon.CopyObjectSpecificFiles(page, false);
        if (!OnlyThePageFolder(g_strWorkFolder))
            std::abort();
        RecursiveEmptyDirectory(page);
    }
    return 0;
}
