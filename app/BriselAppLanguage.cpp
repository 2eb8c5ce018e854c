// The interface language: message catalogues in the language folders of the
// resources folder (<resources>/<locale name>/<application name>.mo), and
// the fixed texts of the main toolbar, the toolbox and the panes.
#include "app/AppInfo.h"
#include "app/AppSettings.h"
#include "app/BriselApp.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <clocale>
#include <mutex>

namespace
{
struct LanguageFolder
{
    wxString name;
    const wxLanguageInfo* info;
};

// The language folders in the order the file system lists them.
std::vector<LanguageFolder> FindLanguageFolders()
{
    std::vector<LanguageFolder> folders;
    const wxString resources = CBriselApp::GetResourcesFolder();
    if (resources.empty() || !wxDirExists(resources))
        return folders;
    wxLogNull quiet;
    wxDir dir(resources);
    if (!dir.IsOpened())
        return folders;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name);
        if (!info)
            continue;
        const wxString catalogue =
            resources + wxFILE_SEP_PATH + name + wxFILE_SEP_PATH + kBriselAppName + ".mo";
        if (!wxFileName::FileExists(catalogue))
            continue;
        folders.push_back({name, info});
    }
    return folders;
}

std::vector<std::pair<int, CBriselApp::LanguageListener>>& Listeners()
{
    static std::vector<std::pair<int, CBriselApp::LanguageListener>> listeners;
    return listeners;
}

// Switches the C library's texts and character classes to the language when
// the system has its locale; numbers stay in the "C" form everywhere.
void SetCLocale(const wxLanguageInfo* info)
{
    if (!info)
    {
        std::setlocale(LC_ALL, "C");
        return;
    }
    if (!wxLocale::IsAvailable(info->Language))
        return;
    const wxString name = info->CanonicalName + ".UTF-8";
    if (std::setlocale(LC_ALL, name.utf8_str().data()))
        std::setlocale(LC_NUMERIC, "C");
}

const wxLanguageInfo*& InstalledLanguage()
{
    static const wxLanguageInfo* installed = nullptr;
    return installed;
}
} // namespace

wxString CBriselApp::FindLanguageFolder(const wxString& language)
{
    if (language == "English")
        return wxString();
    for (const LanguageFolder& folder : FindLanguageFolders())
    {
        if (language.IsSameAs(folder.info->Description, false))
            return folder.name;
    }
    return wxString();
}

wxArrayString CBriselApp::GetLanguages()
{
    wxArrayString languages;
    languages.Add("English");
    for (const LanguageFolder& folder : FindLanguageFolders())
        languages.Add(folder.info->Description);
    return languages;
}

void CBriselApp::LoadLanguage()
{
    const wxString& language = GetAppSettings().m_strLanguage;
    const wxString folder = FindLanguageFolder(language);
    const wxLanguageInfo* info = folder.empty() ? nullptr : wxLocale::FindLanguageInfo(folder);
    if (!info)
    {
        // English: the texts as the program writes them.
        wxTranslations::Set(nullptr);
        if (InstalledLanguage())
            SetCLocale(nullptr);
        InstalledLanguage() = nullptr;
        return;
    }
    static std::once_flag prefixAdded;
    std::call_once(prefixAdded,
                   [] { wxFileTranslationsLoader::AddCatalogLookupPathPrefix(GetResourcesFolder()); });
    auto* translations = new wxTranslations;
    translations->SetLanguage(info->CanonicalName);
    // The toolkit's own texts (standard buttons, dialogs), when installed.
    translations->AddStdCatalog();
    if (!translations->AddCatalog(kBriselAppName))
        wxLogWarning("The catalogue %s.mo for %s could not be read; texts stay in English.", kBriselAppName,
                     info->Description);
    wxTranslations::Set(translations);
    SetCLocale(info);
    InstalledLanguage() = info;
}

void CBriselApp::ReloadLanguage()
{
    LoadLanguage();
    // A subscriber may subscribe or leave while it is told: tell a copy.
    const auto listeners = Listeners();
    for (const auto& entry : listeners)
        entry.second();
}

int CBriselApp::SubscribeLanguageChange(LanguageListener listener)
{
    static int next = 0;
    Listeners().emplace_back(++next, std::move(listener));
    return next;
}

void CBriselApp::UnsubscribeLanguageChange(int token)
{
    auto& listeners = Listeners();
    for (auto it = listeners.begin(); it != listeners.end(); ++it)
    {
        if (it->first == token)
        {
            listeners.erase(it);
            return;
        }
    }
}
