// Opens arbitrary bytes as a project and publishes what was accepted: every
// page with its files, the site map and the search index are generated into
// the private folder of the publish run, which the run removes again. The
// project lies in a folder of its own that holds the pictures the seed
// projects name, so that pictures are loaded, turned, cropped and written.
// Damaged numbers that the reader lets through must not overflow anywhere on
// the way (the sanitizers stop the run on the first report).
#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "html/PublishHandOff.h"
#include "model/BriselDoc.h"

#include <wx/config.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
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

void CopyPicture(const wxString& name, const wxString& folder)
{
    wxCopyFile(wxString(BRISEL_FUZZ_PICTURES) + "/" + name, folder + "/" + name);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxInitialize();
    wxInitAllImageHandlers();
    wxLog::EnableLogging(false);
    // Publishing remembers the user's choice of files in the configuration:
    // the target must not write one into the home folder.
    wxConfigBase::DontCreateOnDemand();

    wxString error;
    const wxString work = CreatePrivateTempFolder("brisel-fuzz-publish-", &error);
    if (work.empty())
        std::abort();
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
