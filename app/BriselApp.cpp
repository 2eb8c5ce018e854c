/*
 * Keeps the gradients, the animations and the user data folder in function-local statics, built at
 * first use, so callers need no application object. Both libraries stay empty until LoadGradients
 * and LoadAnimations fill them. The font functions read the web-safe setting on every call, so a
 * change counts from the next one.
 */
#include "app/BriselApp.h"

#include "app/AppInfo.h"
#include "app/AppSettings.h"
#include "app/ScreenScale.h"
#include "core/NameHelpers.h"
#include "model/AnimationKeyFrames.h"
#include "model/GradientColor.h"

#include <wx/filename.h>
#include <wx/fontenum.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "core/Resources.h"

namespace
{
wxString& UserDataFolder()
{
    static wxString folder;
    return folder;
}
} // namespace

int CBriselApp::s_nMissingImages = 0;

bool CBriselApp::IsWebSafeFont(const wxString& family)
{
    if (!GetAppSettings().m_bWebSafeFonts)
        return true;
    // The leading colons pick the free function; without them this method would call itself
    // without end.
    return ::IsWebSafeFont(family);
}

wxArrayString CBriselApp::GetFontFamilies(const wxString& inUse)
{
    const bool webSafeOnly = GetAppSettings().m_bWebSafeFonts;
    return OfferedFontFamilies(webSafeOnly ? wxArrayString() : wxFontEnumerator::GetFacenames(), webSafeOnly, inUse);
}

int CBriselApp::ScaleFont(int size)
{
    return ::ScaleFont(size);
}

CArrayGradientColor& CBriselApp::GetGradients()
{
    static CArrayGradientColor gradients;
    return gradients;
}

// The pointer leads into the library, which keeps ownership; LoadGradients empties the library, so
// do not hold it across a reload.
CGradientColor* CBriselApp::GetGradientColor(const wxString& name)
{
    CArrayGradientColor& gradients = GetGradients();
    if (gradients.IsEmpty())
        return nullptr;
    for (size_t i = 0; i < gradients.GetCount(); ++i)
    {
        if (gradients[i].GetName().IsSameAs(name, false))
            return &gradients[i];
    }
    return &gradients[0];
}

CArrayAnimationKeyFrames& CBriselApp::GetAnimations()
{
    static CArrayAnimationKeyFrames animations;
    return animations;
}

wxString CBriselApp::GetUserDataFolder()
{
    wxString& folder = UserDataFolder();
    if (folder.empty())
    {
        // $XDG_DATA_HOME/<name>, ~/.local/share when the variable is unset or relative.
        wxString base;
        if (!wxGetEnv("XDG_DATA_HOME", &base) || base.empty() || !wxIsAbsolutePath(base))
            base = wxFileName::GetHomeDir() + "/.local/share";
        // With /data// the base becomes /data and the folder /data/Brisel.
        while (base.length() > 1 && base.Last() == '/')
            base.RemoveLast();
        folder = base + "/" + kBriselAppName;
    }
    return folder;
}

// An empty folder makes the next GetUserDataFolder work out the default again.
void CBriselApp::SetUserDataFolder(const wxString& folder)
{
    UserDataFolder() = folder;
}

wxString CBriselApp::GetResourcesFolder()
{
    return ::GetResourcesFolder();
}
