#include "frame/FrameTemplateHost.h"

#include "core/ModalDialog.h"
#include "frame/MainFrame.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselTreeItemData.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/treectrl.h>

CBriselDoc* CFrameTemplateHost::GetDocument()
{
    return m_frame.GetDocument();
}

wxString CFrameTemplateHost::ChooseSiteTemplate()
{
    return m_chooseSiteTemplate ? m_chooseSiteTemplate() : wxString();
}

wxString CFrameTemplateHost::ChoosePageTemplate(int& pageId)
{
    return m_choosePageTemplate ? m_choosePageTemplate(pageId) : wxString();
}

wxString CFrameTemplateHost::ChooseProjectFile(const wxString& proposed, bool& confirmed)
{
    wxFileDialog chooser(&m_frame, _("Save As"), wxEmptyString, proposed, _("Brisel projects (*.brs)|*.brs"),
                         wxFD_SAVE);
    // The dialog does not ask itself: the command asks once ".brs" is added.
    confirmed = false;
    return ShowModalDialog(chooser) == wxID_OK ? chooser.GetPath() : wxString();
}

bool CFrameTemplateHost::ConfirmOverwrite(const wxString& path)
{
    wxMessageDialog question(&m_frame,
                             wxString::Format(_("%s already exists.\nDo you want to replace it?"),
                                              wxFileName(path).GetFullName()),
                             "Brisel", wxYES_NO | wxICON_QUESTION);
    return ShowModalDialog(question) == wxID_YES;
}

CBriselDoc* CFrameTemplateHost::CreateNewDocument(const wxString& path)
{
    wxDocManager* manager = m_frame.GetDocumentManager();
    if (!manager || !manager->CloseDocuments(false))
        return nullptr;
    auto* doc = dynamic_cast<CBriselDoc*>(manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    if (doc)
        doc->SetFilename(path, true);
    return doc;
}

void CFrameTemplateHost::ShowNewPage(CBriselPageItem* item)
{
    wxTreeCtrl* tree = m_frame.GetSiteTree();
    if (!item)
        return;
    if (tree && tree->GetRootItem().IsOk())
    {
        const int image = item->GetImageIndex();
        const wxTreeItemId node =
            tree->AppendItem(tree->GetRootItem(), item->GetDisplayName(), image, image, new CBriselTreeItemData(item));
        m_frame.OpenPage(item);
        tree->SelectItem(node);
        return;
    }
    m_frame.OpenPage(item);
}

void CFrameTemplateHost::ShowError(const wxString& message)
{
    wxMessageDialog box(&m_frame, message, "Brisel", wxOK | wxICON_ERROR);
    ShowModalDialog(box);
}

wxString CFrameTemplateHost::ChooseImportFile()
{
    wxFileDialog chooser(&m_frame, _("Import HTML"), wxEmptyString, wxEmptyString,
                         _("HTML files (*.html;*.htm)|*.html;*.htm|All Files (*)|*"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return ShowModalDialog(chooser) == wxID_OK ? chooser.GetPath() : wxString();
}

wxString CFrameTemplateHost::AskImportAddress(const wxString& proposed)
{
    wxTextEntryDialog prompt(&m_frame, _("Web address:"), _("Import HTML from the Internet"), proposed);
    return ShowModalDialog(prompt) == wxID_OK ? prompt.GetValue() : wxString();
}
