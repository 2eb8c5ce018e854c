// Opening projects: File > Open and the recent files. The window carries
// them out in place of the document manager, which closes the open project
// before it knows whether the new file can be read: here the file is read
// first, and one that cannot be opened leaves the open project as it was.
#include "frame/MainFrame.h"

#include "app/BriselApp.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

bool CMainFrame::TryBefore(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_MENU && GetDocumentManager())
    {
        const int id = event.GetId();
        if (id == wxID_OPEN)
        {
            OnFileOpen();
            return true;
        }
        if (id >= wxID_FILE1 && id <= wxID_FILE9)
        {
            OnRecentFile(id - wxID_FILE1);
            return true;
        }
    }
    return wxDocParentFrame::TryBefore(event);
}

void CMainFrame::ShowFileMessage(const wxString& message, const wxString& caption, long icon)
{
    wxMessageDialog box(this, message, caption, wxOK | icon);
    ShowModalDialog(box);
}

int CMainFrame::AskToSaveChanges(CBriselDoc* doc)
{
    if (!doc)
        return wxID_CANCEL;
    // The document manager's own question, asked as every dialog is.
    wxMessageDialog question(this, wxString::Format(_("Do you want to save changes to %s?"), doc->GetUserReadableName()),
                             wxTheApp->GetAppDisplayName(), wxYES_NO | wxCANCEL | wxICON_QUESTION | wxCENTRE);
    return ShowModalDialog(question);
}

void CMainFrame::OnFileOpen()
{
    wxDocManager* manager = GetDocumentManager();
    // The visible project types, as the document manager offers them.
    wxString filter;
    for (wxList::compatibility_iterator node = manager->GetTemplates().GetFirst(); node; node = node->GetNext())
    {
        const auto* type = static_cast<wxDocTemplate*>(node->GetData());
        if (!type->IsVisible())
            continue;
        if (!filter.empty())
            filter << "|";
        filter << type->GetDescription() << " (" << type->GetFileFilter() << ")|" << type->GetFileFilter();
    }
    if (filter.empty())
        filter = wxFileSelectorDefaultWildcardStr;
    wxFileDialog chooser(this, _("Open Web Site"), manager->GetLastDirectory(), wxEmptyString, filter,
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (ShowModalDialog(chooser) != wxID_OK)
        return;
    const wxString path = chooser.GetPath();
    if (path.empty())
        return;
    manager->SetLastDirectory(wxPathOnly(path));
    OpenProjectFile(path);
}

void CMainFrame::OnRecentFile(int index)
{
    wxFileHistory* history = GetDocumentManager()->GetFileHistory();
    if (!history || index < 0 || static_cast<size_t>(index) >= history->GetCount())
        return;
    const wxString path = history->GetHistoryFile(static_cast<size_t>(index));
    if (!wxFileName::FileExists(path))
    {
        history->RemoveFileFromHistory(static_cast<size_t>(index));
        ShowFileMessage(wxString::Format(_("The project \"%s\" cannot be opened: the file is not there any more. "
                                           "It was taken off the list of recent files."),
                                         path),
                        _("Open Web Site"), wxICON_ERROR);
        return;
    }
    OpenProjectFile(path);
}

bool CMainFrame::OpenProjectFile(const wxString& path)
{
    wxDocManager* manager = GetDocumentManager();
    if (!manager || path.empty())
        return false;
    // The project already open is only shown again.
    if (wxDocument* open = manager->FindDocumentByPath(path))
    {
        open->Activate();
        return true;
    }
    wxString error;
    if (!CBriselDoc::CheckProjectFile(path, error))
    {
        ShowFileMessage(error, _("Open Web Site"), wxICON_ERROR);
        return false;
    }
    // The document manager closes the open project (asking to save it),
    // then opens the file; a file named with another extension than the
    // project type's is opened as a project all the same.
    wxDocument* doc = manager->CreateDocument(path, manager->FindTemplateForPath(path) ? wxDOC_SILENT : 0);
    // The document the check read is taken by the open, unless the open
    // project stayed (its save was cancelled).
    CBriselDoc::DropCheckedProject();
    if (!doc)
    {
        // A failure after the check (the file changed meanwhile) was logged.
        wxLog::FlushActive();
        return false;
    }
    if (CBriselApp::s_nMissingImages > 0)
    {
        CBriselApp::s_nMissingImages = -1;
        wxString message = _("One or more images were not found.\nPlease make sure the images are still in the right "
                             "folder.\nAlternatively you can use the Asset Manager to update the location.");
        // Which pictures, as the save that found them missing named them.
        if (auto* project = wxDynamicCast(doc, CBriselDoc))
        {
            const wxArrayString missing = project->FindMissingFiles(project->m_arrPageItems, true);
            if (!missing.IsEmpty())
            {
                message += "\n";
                for (const wxString& file : missing)
                    message += "\n" + wxString::Format(_("%s (not found)"), file);
            }
        }
        ShowFileMessage(message, _("Failed to load image(s)"), wxICON_WARNING);
    }
    return true;
}
