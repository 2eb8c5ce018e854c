// The gradient and animation libraries, and the templates and themes that
// are copied into the user data folder.
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "app/Theme.h"
#include "core/FileHelpers.h"
#include "core/XmlDocument.h"
#include "model/AnimationKeyFrames.h"
#include "model/AnimationLibraryFile.h"
#include "model/GradientColor.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{
// A library file larger than this is not one the editors wrote; it is
// skipped as if it were missing.
const wxULongLong kMaxLibraryBytes = 8 * 1024 * 1024;

// The library file in the user data folder, else the shipped one; "" when
// neither exists.
wxString FindLibraryFile(const wxString& name)
{
    const wxString user = CBriselApp::GetUserDataFolder() + wxFILE_SEP_PATH + name;
    if (wxFileName::FileExists(user))
        return user;
    const wxString shipped = CBriselApp::GetResourcesFolder() + wxFILE_SEP_PATH + name;
    if (wxFileName::FileExists(shipped))
        return shipped;
    return wxString();
}

bool LoadLibrary(const wxString& name, CXmlDocument& xml)
{
    const wxString path = FindLibraryFile(name);
    if (path.empty())
        return false;
    const wxULongLong size = wxFileName::GetSize(path);
    if (size == wxInvalidSize || size > kMaxLibraryBytes)
    {
        wxLogWarning("%s: too large for a library file, not read", path);
        return false;
    }
    return xml.Load(path);
}

double ParsePosition(const wxString& text)
{
    double value = 0;
    if (!text.Strip(wxString::both).ToCDouble(&value))
        return 0;
    return value;
}
} // namespace

void CBriselApp::LoadGradients()
{
    CArrayGradientColor& library = GetGradients();
    library.DoEmpty();
    CXmlDocument xml;
    if (LoadLibrary("gradients.dat", xml))
    {
        for (CXmlElement* element : xml.m_Root.m_Children)
        {
            if (!element->m_Name.IsSameAs("gradient", false))
                continue;
            CGradientColor gradient;
            gradient.SetName(element->GetAttribute("name"));
            for (CXmlElement* stop : element->m_Children)
            {
                if (!stop->m_Name.IsSameAs("color", false))
                    continue;
                // A gradient holds 16 stops; AddColor refuses the rest.
                if (gradient.GetCount() >= CGradientColor::kMaxStops)
                    break;
                wxColour colour;
                {
                    wxLogNull quiet; // an unknown colour name stays an invalid colour
                    colour.Set(stop->GetAttribute("value"));
                }
                // A stop whose colour cannot be read is left out rather
                // than painted in a colour nobody chose.
                if (!colour.IsOk())
                    continue;
                gradient.AddColor(colour, ParsePosition(stop->GetAttribute("position")));
            }
            library.Add(gradient);
        }
    }
    if (library.IsEmpty())
    {
        CGradientColor blackWhite;
        blackWhite.SetName("BlackWhite");
        blackWhite.AddColor(wxColour(0, 0, 0), 0);
        blackWhite.AddColor(wxColour(255, 255, 255), 1);
        library.Add(blackWhite);
    }
}

void CBriselApp::LoadAnimations()
{
    CArrayAnimationKeyFrames& library = GetAnimations();
    library.DoEmpty();
    CXmlDocument xml;
    if (!LoadLibrary("animations.dat", xml))
        return;
    // Unsafe or repeated entries stay out of every published page.
    CAnimationLibraryFile::Read(xml, library);
}

namespace
{
// Copies the templates of one folder of the shipped library (each ".brst"
// with its picture) into the same folder of the user's.
void CopyTemplateFolder(const wxString& source, const wxString& target)
{
    wxDir dir(source);
    if (!dir.IsOpened() || !MakeSureDirectoryPathExists(target))
        return;
    wxString name;
    for (bool more = dir.GetFirst(&name, "*.brst", wxDIR_FILES); more; more = dir.GetNext(&name))
    {
        const wxString to = target + wxFILE_SEP_PATH + name;
        // Whatever the user has under that name (a changed template, a
        // folder, a link) stays as it is, and so does its picture.
        if (wxFileName::Exists(to, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW))
            continue;
        if (!wxCopyFile(source + wxFILE_SEP_PATH + name, to, false))
            continue;
        const wxString picture = ChangeFileExtension(name, "jpg");
        const wxString pictureTo = target + wxFILE_SEP_PATH + picture;
        if (wxFileName::FileExists(source + wxFILE_SEP_PATH + picture) &&
            !wxFileName::Exists(pictureTo, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW))
            wxCopyFile(source + wxFILE_SEP_PATH + picture, pictureTo, false);
    }
}

// The shipped template library (source) into the user's (target).
void CopyTemplateLibrary(const wxString& source, const wxString& target)
{
    wxLogNull quiet;
    CopyTemplateFolder(source, target);
    // Each sub-folder is a category of the library.
    wxDir dir(source);
    if (!dir.IsOpened())
        return;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        const wxString to = target + wxFILE_SEP_PATH + name;
        // A file or link of the user's under the category's name stays.
        if (wxFileName::Exists(to, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW) &&
            !wxFileName::Exists(to, wxFILE_EXISTS_DIR | wxFILE_EXISTS_NO_FOLLOW))
            continue;
        CopyTemplateFolder(source + wxFILE_SEP_PATH + name, to);
    }
}

// The shipped template library and the user's; both empty when the
// setting is off or nothing is shipped.
struct STemplateCopy
{
    wxString source;
    wxString target;
};

STemplateCopy TemplatesToCopy()
{
    STemplateCopy copy;
    if (!GetAppSettings().m_bCopyTemplates)
        return copy;
    const wxString source = CBriselApp::GetResourcesFolder() + wxFILE_SEP_PATH + "templates";
    if (!wxDirExists(source))
        return copy;
    copy.source = source;
    copy.target = CBriselApp::GetUserDataFolder() + wxFILE_SEP_PATH + "templates";
    return copy;
}

// The shipped folders of "themeroller" and the user's, and the shipped
// themes the user has nothing of the same name for and did not remove.
struct SThemeCopy
{
    wxString source;
    wxString target;
    wxArrayString names;
};

SThemeCopy ThemesToCopy()
{
    SThemeCopy copy;
    if (!GetAppSettings().m_bCopyThemes)
        return copy;
    copy.source = CBriselApp::GetResourcesFolder() + wxFILE_SEP_PATH + "themeroller";
    copy.target = CBriselApp::GetUserDataFolder() + wxFILE_SEP_PATH + "themeroller";
    if (!wxDirExists(copy.source))
        return copy;
    wxDir dir(copy.source);
    if (!dir.IsOpened())
        return copy;
    const wxArrayString removed = themes::RemovedThemes();
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        if (removed.Index(name) == wxNOT_FOUND &&
            !wxFileName::Exists(copy.target + wxFILE_SEP_PATH + name, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW))
            copy.names.Add(name);
    }
    return copy;
}

void CopyThemeFolders(const SThemeCopy& copy)
{
    for (const wxString& name : copy.names)
        wxCopyDir(copy.source + wxFILE_SEP_PATH + name, copy.target + wxFILE_SEP_PATH + name);
}

// The copies made after start-up: the themes still being copied, and
// whether a copy runs. The record is never destroyed, so that no thread is
// left to end at exit (the application joins it first).
struct SBackgroundCopy
{
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<bool> running{false};
    std::thread worker;
    wxArrayString themes;  // the names being copied, while running
    wxString themesTarget; // where they go
};

SBackgroundCopy& BackgroundCopy()
{
    static auto* copy = new SBackgroundCopy;
    return *copy;
}
} // namespace

void CBriselApp::CopyTemplates()
{
    const STemplateCopy templates = TemplatesToCopy();
    if (!templates.source.empty())
        CopyTemplateLibrary(templates.source, templates.target);
}

void CBriselApp::CopyThemes()
{
    CopyThemeFolders(ThemesToCopy());
}

void CBriselApp::StartLibraryCopies()
{
    FinishLibraryCopies();
    SBackgroundCopy& background = BackgroundCopy();
    // The worker has copies of its own of these (the strings share no text).
    const STemplateCopy templates = TemplatesToCopy();
    const SThemeCopy themes = ThemesToCopy();
    if (templates.source.empty() && themes.names.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(background.mutex);
        background.themes = themes.names;
        background.themesTarget = themes.target;
        background.running = true;
    }
    background.worker = std::thread([templates, themes, &background] {
        if (!templates.source.empty())
            CopyTemplateLibrary(templates.source, templates.target);
        CopyThemeFolders(themes);
        std::lock_guard<std::mutex> lock(background.mutex);
        background.running = false;
        background.finished.notify_all();
    });
}

void CBriselApp::WaitForLibraryCopies()
{
    SBackgroundCopy& background = BackgroundCopy();
    if (!background.running)
        return;
    std::unique_lock<std::mutex> lock(background.mutex);
    background.finished.wait(lock, [&] { return !background.running; });
}

void CBriselApp::FinishLibraryCopies()
{
    WaitForLibraryCopies();
    SBackgroundCopy& background = BackgroundCopy();
    if (background.worker.joinable())
        background.worker.join();
}

wxArrayString CBriselApp::GetThemeNames()
{
    wxArrayString themes;
    const wxString folder = GetUserDataFolder() + wxFILE_SEP_PATH + "themeroller";
    {
        // The themes still being copied are listed as they will be.
        SBackgroundCopy& background = BackgroundCopy();
        std::lock_guard<std::mutex> lock(background.mutex);
        if (background.running && background.themesTarget == folder)
            themes = background.themes;
    }
    if (wxDir::Exists(folder))
    {
        wxLogNull quiet;
        // A shipped theme the user removed is not offered, though its folder
        // may be left (removed without its files, or the template's).
        const wxArrayString removed = themes::RemovedThemes();
        wxDir dir(folder);
        wxString name;
        for (bool found = dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); found;
             found = dir.GetNext(&name))
        {
            if (themes.Index(name) == wxNOT_FOUND && removed.Index(name) == wxNOT_FOUND)
                themes.Add(name);
        }
    }
    themes.Sort();
    return themes;
}
