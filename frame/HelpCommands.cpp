#include "frame/HelpCommands.h"

#include <algorithm>

#include "app/AppInfo.h"
#include "app/BriselApp.h"
#include "app/UpdateCheck.h"
#include "app/ui/UpdateAvailableDlg.h"
#include "core/Resources.h"
#include "frame/Commands.h"
#include "core/ModalDialog.h"
#include "app/BrowserLauncher.h"

#include <wx/generic/aboutdlgg.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>

// The maker's address, as every published page names it in its generator tag.
const char* const CHelpCommands::SupportForumAddress = "https://brisel.example/forum/";
const char* const CHelpCommands::WebSiteAddress = "https://brisel.example/";

namespace
{
// The folder of the interface language's own help: the language's
// sub-folder of resources when it holds the language's catalogue and
// has(sub-folder) says it holds the help as well; else resources itself.
wxString LanguageHelpFolder(const wxString& resources, const wxString& language,
                            const std::function<bool(const wxString& folder)>& has)
{
    if (language == "English")
        return resources;
    const wxString name = Product::Name;
    wxDir dir(resources);
    wxString sub;
    bool more = dir.IsOpened() && dir.GetFirst(&sub, wxEmptyString, wxDIR_DIRS);
    while (more)
    {
        const wxLanguageInfo* info = wxLocale::FindLanguageInfo(sub);
        const wxFileName catalogue(wxFileName(resources, wxEmptyString).GetPath() + wxFILE_SEP_PATH + sub, name + ".mo");
        if (info && catalogue.FileExists() && info->Description.IsSameAs(language, false))
            return has(catalogue.GetPath()) ? catalogue.GetPath() : resources;
        more = dir.GetNext(&sub);
    }
    return resources;
}

wxString GuideIn(const wxString& folder)
{
    return wxFileName(wxFileName(folder, "help").GetFullPath(), "index.html").GetFullPath();
}
} // namespace

wxString CHelpCommands::HelpDocumentPath(const wxString& resources, const wxString& language,
                                         const wxString& userData, const wxString& extensionDefinition)
{
    const wxString name = Product::Name;
    const wxString folder = LanguageHelpFolder(resources, language, [&name](const wxString& sub) {
        return wxFileName(sub, name + ".pdf").FileExists();
    });
    wxString path = wxFileName(folder, name + ".pdf").GetFullPath();
    if (!extensionDefinition.empty())
    {
        const wxFileName own(wxFileName(userData, "extensions").GetFullPath(),
                             wxFileName(extensionDefinition).GetName() + ".pdf");
        if (own.FileExists())
            path = own.GetFullPath();
    }
    return path;
}

wxString CHelpCommands::HelpGuidePath(const wxString& resources, const wxString& language)
{
    return GuideIn(LanguageHelpFolder(resources, language,
                                      [](const wxString& sub) { return wxFileName::FileExists(GuideIn(sub)); }));
}

bool CHelpCommands::OnHelp(const wxString& language, const wxString& extensionDefinition,
                           const std::function<void(const wxString&)>& report)
{
    const wxString resources = GetResourcesFolder();
    const wxString document =
        HelpDocumentPath(resources, language, CBriselApp::GetUserDataFolder(), extensionDefinition);
    const wxString guide = HelpGuidePath(resources, language);
    // An extension's own document comes first; then the guide, which any
    // web browser shows; the printed guide where the HTML is missing.
    const bool own = !extensionDefinition.empty() &&
                     document != HelpDocumentPath(resources, language, CBriselApp::GetUserDataFolder(), wxEmptyString);
    if (!own && wxFileName::FileExists(guide))
    {
        // The guide opens where the previews do: in the browsers the user
        // set up for them, in their order, then in the default browser.
        CBrowserLauncher& launcher = CBrowserLauncher::Get();
        const wxString address = wxFileName::FileNameToURL(wxFileName(guide));
        wxString failed;
        for (const CPreviewBrowser& browser : CBriselApp::LoadPreviewBrowsers())
        {
            const std::vector<wxString> argv = CBrowserLauncher::BuildArguments(browser.command, address);
            if (argv.empty())
                continue;
            if (launcher.StartProgram(argv))
                return true;
            if (failed.empty())
                failed = browser.name.empty() ? argv[0] : browser.name;
        }
        if (!launcher.OpenInDefaultBrowser(address))
        {
            if (report)
                report(failed.empty()
                           ? wxString::Format(_("The help document \"%s\" could not be opened."), guide)
                           : wxString::Format(_("The help document \"%s\" could not be opened: neither the "
                                                "browser '%s' chosen for previews nor the default web browser "
                                                "could be started."),
                                              guide, failed));
            return false;
        }
        return true;
    }
    if (!wxFileName::FileExists(document))
    {
        if (report)
            report(wxString::Format(_("The help document \"%s\" is not installed."), document));
        return false;
    }
    if (!CBrowserLauncher::Get().OpenDocument(document))
    {
        if (report)
            report(wxString::Format(_("The help document \"%s\" could not be opened."), document));
        return false;
    }
    return true;
}

bool CHelpCommands::OnHelpOnlineSupport()
{
    return CBrowserLauncher::Get().OpenInDefaultBrowser(SupportForumAddress);
}

bool CHelpCommands::OnHelpVisitWebsite()
{
    return CBrowserLauncher::Get().OpenInDefaultBrowser(WebSiteAddress);
}

void CHelpCommands::OnHelpCheckForUpdates(wxWindow* parent)
{
    CheckforUpdates(parent, true);
}

wxAboutDialogInfo CHelpCommands::AboutInfo()
{
    wxAboutDialogInfo info;
    info.SetName(Product::Name);
    info.SetVersion(kBriselVersion);
    info.SetCopyright(wxString::Format("(C) 2026 %s", kBriselVendorName));
    info.AddDeveloper(kBriselVendorName);
    info.SetLicence(_("This program is free software: you may use, copy and change it, and give copies away, "
                      "with or without changes. It comes without any warranty."));
    info.SetWebSite(WebSiteAddress);
    return info;
}

void CHelpCommands::OnAbout(wxWindow* parent)
{
    // The program's own about box, modal, so that it goes the way of every
    // dialog (the native one opens a window of its own and returns at once).
    wxGenericAboutDialog box(AboutInfo(), parent);
    // Wide enough for its title and its lines, which the window manager
    // would otherwise cut.
    const int title = box.GetTextExtent(box.GetTitle()).x;
    box.SetMinClientSize(wxSize(std::max(box.FromDIP(360), title + box.FromDIP(120)), -1));
    box.Fit();
    box.Centre();
    ShowModalDialog(box);
}
