/*
 * Finds a lightbox style in the resources folder, reads single settings from its lightbox.ini and
 * copies its files to another folder. Reading and copying both start at GetLightboxStyleFolder,
 * which checks the name, so an unknown style ends there with "" or false. Nothing is cached: each
 * call looks at the disk again.
 */
#include "core/LightboxStyle.h"

#include "core/FileHelpers.h"
#include "core/Resources.h"

#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <sys/stat.h>

namespace
{
// Uses lstat, which describes the link itself where stat would follow it. A path that cannot be
// examined counts as no link.
bool IsLink(const wxString& path)
{
    struct stat info;
    return lstat(path.fn_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The entries of a folder, sorted, hidden ones and links left out.
wxArrayString Entries(const wxString& path, int flags)
{
    wxArrayString names;
    // Keeps wxWidgets from showing a message when the folder cannot be opened; the result is then
    // an empty list.
    wxLogNull quiet;
    wxDir dir(path);
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool found = dir.GetFirst(&name, wxEmptyString, flags); found; found = dir.GetNext(&name))
        if (!IsLink(wxFileName(path, name).GetFullPath()))
            names.Add(name);
    names.Sort();
    return names;
}

wxString Join(const wxString& path, const wxString& name)
{
    return wxFileName(path, name).GetFullPath();
}
} // namespace

wxString GetLightboxStyleFolder(const wxString& style)
{
    // Checked before the name becomes part of a path.
    if (!IsPlainFileName(style))
        return wxEmptyString;
    const wxString folder = Join(Join(GetResourcesFolder(), wxS("lightbox")), style);
    // A style folder that is itself a link is treated like a missing one.
    return wxDirExists(folder) && !IsLink(folder) ? folder : wxString();
}

wxString ReadLightboxSetting(const wxString& style, const wxString& group, const wxString& key)
{
    const wxString folder = GetLightboxStyleFolder(style);
    if (folder.empty())
        return wxEmptyString;
    const wxString file = Join(folder, wxS("lightbox.ini"));
    if (!wxFileExists(file))
        return wxEmptyString;
    wxLogNull quiet;
    wxFileInputStream stream(file);
    if (!stream.IsOk())
        return wxEmptyString;
    wxFileConfig config(stream);
    // Has to come before Read, because expansion takes place when a value is read.
    config.SetExpandEnvVars(false);
    wxString value;
    // The leading slash makes the path absolute: group "size" and key "width" read "/size/width".
    config.Read(wxS("/") + group + wxS("/") + key, &value, wxEmptyString);
    return value;
}

bool CopyLightboxStyle(const wxString& style, const wxString& folder)
{
    const wxString source = GetLightboxStyleFolder(style);
    if (source.empty())
        return false;
    const wxString target = Join(folder, style);
    bool ok = MakeSureDirectoryPathExists(target);
    // In this loop and the inner ones the copy stands before "&& ok", so it still runs after an
    // earlier failure. One bad file makes the result false but does not keep the others from being
    // copied.
    for (const wxString& entry : Entries(source, wxDIR_FILES | wxDIR_DIRS))
    {
        const wxString from = Join(source, entry);
        if (wxFileExists(from))
        {
            // Left out at this level only; a file of the same name in a sub-folder is copied.
            if (entry != wxS("lightbox.ini"))
                ok = CopyRegularFile(from, Join(target, entry)) && ok;
            continue;
        }
        const wxString to = Join(target, entry);
        ok = MakeSureDirectoryPathExists(to) && ok;
        for (const wxString& inner : Entries(from, wxDIR_FILES | wxDIR_DIRS))
        {
            const wxString innerFrom = Join(from, inner);
            if (wxFileExists(innerFrom))
            {
                ok = CopyRegularFile(innerFrom, Join(to, inner)) && ok;
                continue;
            }
            const wxString innerTo = Join(to, inner);
            // Created even when no file in it qualifies, so an empty folder may appear in the
            // target. Folders below this level are not entered, since the listing that follows
            // asks for files only.
            ok = MakeSureDirectoryPathExists(innerTo) && ok;
            // One level further only files with an extension are copied.
            for (const wxString& name : Entries(innerFrom, wxDIR_FILES))
            {
                if (name.Contains("."))
                    ok = CopyRegularFile(Join(innerFrom, name), Join(innerTo, name)) && ok;
            }
        }
    }
    return ok;
}
