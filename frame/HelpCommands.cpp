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

wxString CHelpCommands::HelpDocumentPath(const wxString& resources, const wxString& language,
                                         const wxString& userData, const wxString& extensionDefinition)
{
    const wxString name = Product::Name;
    wxString folder = resources;
    if (language != "English")
    {
        wxDir dir(resources);
        wxString sub;
        bool more = dir.IsOpened() && dir.GetFirst(&sub, wxEmptyString, wxDIR_DIRS);
        while (more)
        {
            const wxLanguageInfo* info = wxLocale::FindLanguageInfo(sub);
            const wxFileName catalogue(wxFileName(resources, wxEmptyString).GetPath() + wxFILE_SEP_PATH + sub, name + ".mo");
            if (info && catalogue.FileExists() && info->Description.IsSameAs(language, false))
            {
                if (wxFileName(catalogue.GetPath(), name + ".pdf").FileExists())
                    folder = catalogue.GetPath();
                break;
            }
            more = dir.GetNext(&sub);
        }
    }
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

bool CHelpCommands::OnHelp(const wxString& language, const wxString& extensionDefinition,
                           const std::function<void(const wxString&)>& report)
{
    const wxString path =
        HelpDocumentPath(GetResourcesFolder(), language, CBriselApp::GetUserDataFolder(), extensionDefinition);
    if (!wxFileName::FileExists(path))
    {
        if (report)
            report(wxString::Format(_("The help document \"%s\" is not installed."), path));
        return false;
    }
    if (!CBrowserLauncher::Get().OpenDocument(path))
    {
        if (report)
            report(wxString::Format(_("The help document \"%s\" could not be opened."), path));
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
