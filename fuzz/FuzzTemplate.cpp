// Opens arbitrary bytes as a template: the project record followed by the
// files its pages and objects embed, restored into the template-data folder
// of the user's folder (a private temporary folder here). A template that is
// refused leaves the open project as it was and restores no file; one that
// is accepted saves as a project.
#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <wx/config.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
wxString g_strTemplatePath;
wxString g_strWorkFolder;

void RemoveWorkFolder()
{
    RecursiveEmptyDirectory(g_strWorkFolder);
}
wxString g_strRestoreFolder;

std::vector<unsigned char> Write(CBriselDoc& doc)
{
    wxMemoryOutputStream out;
    if (!doc.WriteProject(out))
        std::abort();
    std::vector<unsigned char> bytes(static_cast<size_t>(out.GetLength()));
    if (!bytes.empty())
        out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The project that is open when the user opens the template.
void FillOpenProject(CBriselDoc& doc)
{
    doc.SetTitle("site.brs");
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = "open";
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strTitle = "Open page";
    item->m_Page.m_dtLastChange = wxDateTime(1, wxDateTime::Jan, 2020);
    doc.m_arrPageItems.push_back(item);
}

bool RestoredNothing()
{
    return !wxDirExists(g_strRestoreFolder) || !wxDir(g_strRestoreFolder).HasFiles();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxInitialize();
    wxInitAllImageHandlers();
    wxLog::EnableLogging(false);
    wxConfigBase::DontCreateOnDemand();

    wxString error;
    const wxString work = CreatePrivateTempFolder("brisel-fuzz-template-", &error);
    if (work.empty())
        std::abort();
    // The folder goes when the run ends.
    g_strWorkFolder = work;
    std::atexit(RemoveWorkFolder);
    const wxString user = work + "/user";
    if (!wxMkdir(user, 0700))
        std::abort();
    CBriselApp::SetUserDataFolder(user);
    g_strTemplatePath = work + "/site.brst";
    // Files of the template opened by a document titled "site.brs".
    g_strRestoreFolder = user + "/templatedata/site";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        wxFFile file(g_strTemplatePath, "wb");
        if (!file.IsOpened() || (size > 0 && file.Write(data, size) != size) || !file.Close())
            std::abort();
    }

    CBriselDoc doc;
    FillOpenProject(doc);
    const std::vector<unsigned char> before = Write(doc);
    if (!doc.LoadFromTemplate(g_strTemplatePath))
    {
        // Refused: nothing restored, the open project untouched.
        if (doc.m_strLastError.empty() || !RestoredNothing() || Write(doc) != before)
            std::abort();
        return 0;
    }
    Write(doc);
    // The next input starts from an empty restore folder.
    if (wxDirExists(g_strRestoreFolder))
        RecursiveEmptyDirectory(g_strRestoreFolder);
    return 0;
}
