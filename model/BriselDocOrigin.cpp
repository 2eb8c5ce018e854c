// Where a project came from: a project saved here publishes as it is; one
// from elsewhere lists, before its first publish, what it would take into
// the site from outside itself, and the user accepts it once.
#include "model/BriselDoc.h"

#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/ProjectsMadeHere.h"
#include "objects/BriselObject.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace
{
void ListItem(CBriselPageItem* item, const wxString& projectFolder, wxArrayString& lines)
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
    }
    for (CBriselPageItem* child : item->m_arrChildren)
        ListItem(child, projectFolder, lines);
}
} // namespace

wxArrayString CBriselDoc::ListOutsideContent()
{
    wxArrayString lines;
    const wxString folder = GetProjectFolder();
    for (CBriselPageItem* item : m_arrPageItems)
        ListItem(item, folder, lines);
    return lines;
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
