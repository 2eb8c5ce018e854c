// Opens arbitrary bytes as a project and publishes what was accepted: every
// page with its files, the site map and the search index are generated into
// the private folder of the publish run, which the run removes again. The
// project lies in a folder of its own that holds the pictures the seed
// projects name, so that pictures are loaded, turned, cropped and written.
// Damaged numbers that the reader lets through must not overflow anywhere on
// the way (the sanitizers stop the run on the first report). Texts are laid
// out and drawn with the toolkit's fonts, so the target starts the toolkit
// and needs a display (make test runs under xvfb-run).
#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "html/PublishHandOff.h"
#include "model/BriselDoc.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
class CFuzzApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// Takes the generated folder and keeps nothing of it.
class CDiscardingHandOff : public CPublishHandOff
{
public:
    bool ChoosePublishTarget(CBriselDoc& /*doc*/, CPublishChoice& /*choice*/) override { return false; }
    bool PublishFolder(CBriselDoc& /*doc*/, const CPublishChoice& /*choice*/, const wxString& folder,
                       const wxString& /*pageAddress*/) override
    {
        // The generated site is in the folder the run made for it.
        if (!wxDirExists(folder))
            std::abort();
        return true;
    }
};

wxString g_strProjectPath;
wxString g_strWorkFolder;

void RemoveWorkFolder()
{
    RecursiveEmptyDirectory(g_strWorkFolder);
}

void CopyPicture(const wxString& name, const wxString& folder)
{
    wxCopyFile(wxString(BRISEL_FUZZ_PICTURES) + "/" + name, folder + "/" + name);
}
} // namespace

// The blocks fontconfig keeps for itself are told to the leak checker, as in
// the sanitizer build's suite (tests/sanitizers/LibraryBlocks.c); every
// other block, of GLib and fontconfig too, is checked.

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The toolkit sees none of the fuzzer's options.
    static char name[] = "fuzz_publish";
    static char* arguments[] = {name, nullptr};
    int count = 1;
    // The desktop's accessibility bridge stays off, as in the sanitizer
    // build's suite: it keeps its bus connection until the process ends.
    setenv("NO_AT_BRIDGE", "1", 1);
    wxApp::SetInstance(new CFuzzApp);
    if (!wxEntryStart(count, arguments))
        std::abort();
    // The toolkit's assertion dialog would wait for an answer. Assertions go
    // unreported here, as in the project target without the toolkit's windows
    // (damaged colours in a text's rich-text XML still trip the toolkit's
    // hexadecimal reader).
    wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&, const wxString&) {});
    wxInitAllImageHandlers();
    wxLog::EnableLogging(false);
    // Publishing remembers the user's choice of files in the configuration:
    // the target must not write one into the home folder.
    wxConfigBase::DontCreateOnDemand();

    wxString error;
    const wxString work = CreatePrivateTempFolder("brisel-fuzz-publish-", &error);
    if (work.empty())
        std::abort();
    // The folder goes when the run ends.
    g_strWorkFolder = work;
    std::atexit(RemoveWorkFolder);
    const wxString project = work + "/project";
    const wxString user = work + "/user";
    if (!wxMkdir(project, 0700) || !wxMkdir(user, 0700))
        std::abort();
    CopyPicture("logo.png", project);
    CopyPicture("photo.jpg", project);
    CBriselApp::SetUserDataFolder(user);
    g_strProjectPath = project + "/site.brs";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CBriselDoc doc;
    // Stored picture names are resolved against the project's folder.
    doc.SetFilename(g_strProjectPath, false);
    doc.m_strProjectPath = g_strProjectPath;
    wxMemoryInputStream in(data, size);
    if (!doc.ReadProject(in))
        return 0;

    CDiscardingHandOff handOff;
    CPublishChoice choice;
    choice.m_nScope = 0;
    wxString error;
    // Pages that cannot be generated are reported, not fatal.
    doc.PublishSite(choice, handOff, error);
    return 0;
}
