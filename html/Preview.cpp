// Preview in a web browser: the current page, or the whole site, generated
// into a preview folder and the current page's file opened in the default
// browser or in a browser the user configured.
#include "model/BriselDoc.h"
#include "objects/form/WebSearch.h"

#include "app/AppSettings.h"
#include "app/ConfigStore.h"
#include "commands/CommandIds.h"
#include "core/CopiedFiles.h"
#include "core/FileHelpers.h"
#include "app/BrowserLauncher.h"
#include "model/SiteAddresses.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"

#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The preview folder of this run of the program: a private folder in the
// temporary folder that only this user can enter, made afresh whenever the
// previous preview's files are to be removed.
wxString s_previewFolder;

// Whether path is still the private folder this program made: a real
// folder (not a link), owned by this user, closed to everyone else.
bool IsOwnPrivateFolder(const wxString& path)
{
    struct stat info;
    if (lstat(path.fn_str(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

// Removes the preview folder of this run when it is still the private
// folder this program made; forgets it either way.
bool RemovePreviewFolder()
{
    const wxString folder = s_previewFolder;
    s_previewFolder.clear();
    return !folder.empty() && IsOwnPrivateFolder(folder) && RecursiveEmptyDirectory(folder);
}

wxString GetPreviewFolder(bool removeEarlierFiles, wxString& error)
{
    if (!s_previewFolder.empty())
    {
        if (!removeEarlierFiles && IsOwnPrivateFolder(s_previewFolder))
            return s_previewFolder;
        RemovePreviewFolder();
    }
    s_previewFolder = CreatePrivateTempFolder("brisel-preview-", &error);
    return s_previewFolder;
}

// Command ids of the preview commands.
const int PreviewDefaultBrowser = ID_PREVIEW_IN_BROWSER;
const int PreviewFirstBrowser = ID_PREVIEW_BROWSER_FIRST;
const int PreviewBrowserCount = PREVIEW_BROWSER_MAX_COUNT;
} // namespace

bool CBriselDoc::RemovePreviewFolderAtExit()
{
    if (!GetAppSettings().m_bRemovePreviewFiles)
        return false;
    return RemovePreviewFolder();
}

void CBriselDoc::OnFilePreviewInBrowser(int id)
{
    CBriselUi* ui = CBriselUi::Get();
    if (!GetFirstView() || !ui)
        return;
    CBriselPageItem* current = ui->GetCurrentPageItem();
    if (!current)
        return;
    wxString path;
    wxString error;
    if (!PreviewInBrowser(current, id, path, error))
        wxLogError("%s", error);
}

bool CBriselDoc::PreviewInBrowser(CBriselPageItem* current, int id, wxString& path, wxString& error)
{
    path.clear();
    error.clear();
    if (!current)
        return false;
    // Text being typed in place belongs to its object before it is shown.
    const CTextEditPause edit = CompleteEdits();
    const CAppSettings& settings = GetAppSettings();

    const wxString folder = GetPreviewFolder(settings.m_bRemovePreviewFiles, error);
    if (folder.empty())
        return false;

    CBriselPage& page = current->m_Page;
    if (page.m_strExtension.empty())
        page.m_strExtension = "html";

    // The file the generation writes for the current page.
    wxFileName file = wxFileName::DirName(folder);
    for (const wxString& part : wxSplit(GetPageItemFolder(current, nullptr), '/', '\0'))
    {
        if (!part.empty())
            file.AppendDir(part);
    }
    wxString extension = GetWrittenExtension(page);
    if (settings.m_bPreviewRemovePHP && extension.IsSameAs("php", false))
        extension = "html";
    file.SetName(current->m_strName);
    file.SetExt(extension);
    path = file.GetFullPath();

    m_arrGenerationErrors.Clear();
    m_arrMissingFiles.Clear();
    // Each picture the pages show is copied once.
    CCopiedFiles copies;
    if (settings.m_nPreviewScope == 0)
    {
        // A page kept out of publishing is still previewed.
        const bool doNotPublish = page.m_bDoNotPublish;
        page.m_bDoNotPublish = false;
        GeneratePage(nullptr, current, false, 0, folder, true);
        page.m_bDoNotPublish = doNotPublish;
        // A page with a site search box searches the site's index.
        for (CBriselObject* object : page.m_arrObjects)
        {
            if (object && (object->GetPageRoles() & CBriselObject::RoleSearchesSite))
            {
                wxString indexFolder = folder;
                GenerateSearchIndex(indexFolder);
                break;
            }
        }
    }
    else if (settings.m_nPreviewScope == 1)
    {
        for (CBriselPageItem* item : m_arrPageItems)
            GeneratePage(nullptr, item, true, 0, folder, true);
        wxString indexFolder = folder;
        GenerateSearchIndex(indexFolder);
    }
    // The preview still opens; what is missing from it is said.
    for (const wxString& failure : m_arrGenerationErrors)
        wxLogWarning("%s", failure);
    m_arrGenerationErrors.Clear();
    if (!m_arrMissingFiles.IsEmpty())
        wxLogWarning("%s", wxPLURAL("The preview lacks a file the page uses, which was not found:",
                                    "The preview lacks files the pages use, which were not found:",
                                    m_arrMissingFiles.GetCount()) +
                               "\n\n" + wxJoin(m_arrMissingFiles, '\n', 0));
    m_arrMissingFiles.Clear();

    if (!wxFileExists(path))
    {
        error = wxString::Format(_("The page '%s' could not be generated for the preview."), current->m_strName);
        return false;
    }

    const wxString address = wxFileName::FileNameToURL(file);
    CBrowserLauncher& launcher = CBrowserLauncher::Get();
    if (id == PreviewDefaultBrowser)
    {
        if (!launcher.OpenInDefaultBrowser(address))
        {
            error = _("The default web browser could not be started.");
            return false;
        }
        return true;
    }

    const int index = id - PreviewFirstBrowser;
    wxString command;
    if (index >= 0 && index < PreviewBrowserCount)
    {
        const wxString key = wxString::Format("/Preview/Browser%d/Command", index);
        if (wxConfigBase* config = wxConfigBase::Get(false))
            config->Read(key, &command, wxEmptyString);
        else
            command = CConfigStore().ReadString(key);
    }
    const std::vector<wxString> argv = CBrowserLauncher::BuildArguments(command, address);
    if (argv.empty())
    {
        error = _("No command is set for this browser.");
        return false;
    }
    if (!launcher.StartProgram(argv))
    {
        error = wxString::Format(_("The browser '%s' could not be started."), argv[0]);
        return false;
    }
    return true;
}
