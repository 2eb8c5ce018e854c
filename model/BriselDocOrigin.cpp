// Where a project came from: a project saved here publishes as it is; one
// from elsewhere lists, before its first publish, what it would take into
// the site from outside itself, and the user accepts it once.
#include "model/BriselDoc.h"

#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/ProjectsMadeHere.h"
#include "objects/BriselObject.h"

#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

namespace
{
// The part of path below folder ("a/b.png"), or empty when path is not
// below it.
wxString Below(const wxString& folder, const wxString& path)
{
    if (folder.empty())
        return wxString();
    const wxString inside = folder.EndsWith(wxFILE_SEP_PATH) ? folder : folder + wxFILE_SEP_PATH;
    return path.StartsWith(inside) ? path.Mid(inside.length()) : wxString();
}

bool HasHiddenFolder(const wxString& relative)
{
    const wxArrayString parts = wxSplit(relative, wxFILE_SEP_PATH, '\0');
    for (size_t i = 0; i + 1 < parts.size(); ++i)
    {
        if (parts[i].StartsWith("."))
            return true;
    }
    return false;
}

// The local files object's page would take into the site, as paths.
void AddTakenFiles(CBriselDoc& doc, CBriselObject& object, const wxString& page, wxArrayString& lines)
{
    wxArrayString files;
    object.ListFilesTaken(files);
    for (const wxString& file : files)
    {
        if (file.empty() || IsURL(file))
            continue;
        wxString path = file;
        if (!wxFileName(path).IsAbsolute())
            path = doc.GetAbsolutePath(path);
        if (!wxFileName::FileExists(path))
            continue;
        if (!doc.IsProjectOwnFile(path))
            lines.Add(wxString::Format(_("Page \"%s\": \"%s\" publishes the file \"%s\""), page, object.m_strID,
                                       ResolvedFilePath(path)));
    }
}

void ListItem(CBriselDoc& doc, CBriselPageItem* item, const wxString& projectFolder, wxArrayString& lines)
{
    if (!item)
        return;
    if (!item->IsFolder())
    {
        wxArrayString found;
        CBriselPage& page = item->m_Page;
        const struct
        {
            const wxString* html;
            const char* place;
        } places[] = {
            {&page.m_strStartOfPageHtml, wxTRANSLATE("start of page")},
            {&page.m_strHeadHtml, wxTRANSLATE("between the head tags")},
            {&page.m_strBodyTagHtml, wxTRANSLATE("inside the body tag")},
            {&page.m_strAfterBodyHtml, wxTRANSLATE("after the body tag")},
            {&page.m_strBeforeBodyEndHtml, wxTRANSLATE("before the body end tag")},
            {&page.m_strEndOfPageHtml, wxTRANSLATE("end of page")},
        };
        for (const auto& place : places)
        {
            if (CBriselObject::IsServerCode(*place.html))
                found.Add(wxString::Format(_("Page HTML (%s), code that runs on the web server:"),
                                           wxGetTranslation(place.place)) +
                          "\n" + CBriselObject::ShortCode(*place.html));
        }
        for (CBriselObject* object : page.m_arrObjects)
        {
            if (object)
                object->ListOutsideContent(projectFolder, found);
        }
        for (const wxString& line : found)
            lines.Add(wxString::Format(_("Page \"%s\": %s"), item->m_strName, line));
        for (CBriselObject* object : page.m_arrObjects)
        {
            if (object)
                AddTakenFiles(doc, *object, item->m_strName, lines);
        }
        // The page's own files: its background, its icons.
        for (int i = 0; i < page.GetAssetCount(); ++i)
        {
            const wxString file = page.GetAssetFileName(i);
            if (file.empty() || IsURL(file) || !wxFileName::FileExists(file) || doc.IsProjectOwnFile(file))
                continue;
            lines.Add(wxString::Format(_("Page \"%s\" publishes the file \"%s\""), item->m_strName,
                                       ResolvedFilePath(file)));
        }
    }
    for (CBriselPageItem* child : item->m_arrChildren)
        ListItem(doc, child, projectFolder, lines);
}
} // namespace

wxArrayString CBriselDoc::ListOutsideContent()
{
    wxArrayString lines;
    const wxString folder = GetProjectFolder();
    for (CBriselPageItem* item : m_arrPageItems)
        ListItem(*this, item, folder, lines);
    return lines;
}

bool CBriselDoc::IsProjectOwnFile(const wxString& path)
{
    const wxString project = m_strProjectPath.empty() ? GetFilename() : m_strProjectPath;
    if (project.empty())
        return false;
    const wxString file = ResolvedFilePath(path);
    // The files folder the project's saves copy into.
    const wxString files = Below(ResolvedFilePath(GetAssetFolder()), file);
    if (!files.empty() && !HasHiddenFolder(files))
        return true;
    const wxString folder =
        ResolvedFilePath(GetProjectFolder().empty() ? wxFileName(project).GetPath() : GetProjectFolder());
    const wxString below = Below(folder, file);
    if (below.empty() || HasHiddenFolder(below))
        return false;
    // A folder that holds the home folder holds all the user's files.
    const wxString home = ResolvedFilePath(wxGetHomeDir());
    const bool holdsHome = !home.empty() && (home == folder || !Below(folder, home).empty());
    return !holdsHome;
}

bool CBriselDoc::NeedsPublishConfirmation()
{
    return m_bFromElsewhere && !ListOutsideContent().IsEmpty();
}

void CBriselDoc::AcceptOutsideContent()
{
    m_bFromElsewhere = false;
    // The file as it is now is the user's: opened again, it asks nothing.
    const wxString file = m_strProjectPath.empty() ? GetFilename() : m_strProjectPath;
    if (!file.empty() && wxFileName::FileExists(file))
        CProjectsMadeHere::Note(file);
}
