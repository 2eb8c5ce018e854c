// The gradient and animation libraries, and the templates and themes that
// are copied into the user data folder.
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "core/XmlDocument.h"
#include "model/AnimationKeyFrames.h"
#include "model/AnimationLibraryFile.h"
#include "model/GradientColor.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <climits>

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
} // namespace

void CBriselApp::CopyTemplates()
{
    if (!GetAppSettings().m_bCopyTemplates)
        return;
    const wxString source = GetResourcesFolder() + wxFILE_SEP_PATH + "templates";
    if (!wxDirExists(source))
        return;
    wxLogNull quiet;
    const wxString target = GetUserDataFolder() + wxFILE_SEP_PATH + "templates";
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

void CBriselApp::CopyThemes()
{
    if (!GetAppSettings().m_bCopyThemes)
        return;
    const wxString source = GetResourcesFolder() + wxFILE_SEP_PATH + "themeroller";
    if (!wxDirExists(source))
        return;
    wxDir dir(source);
    if (!dir.IsOpened())
        return;
    const wxString target = GetUserDataFolder() + wxFILE_SEP_PATH + "themeroller";
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        const wxString to = target + wxFILE_SEP_PATH + name;
        if (wxFileName::Exists(to, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW))
            continue;
        wxCopyDir(source + wxFILE_SEP_PATH + name, to);
    }
}
