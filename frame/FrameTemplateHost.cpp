/*
 * Supplies the template and import commands with their dialogs, the HTML importer and the steps
 * that touch the main window. Choosers and importer can be replaced through the public members,
 * which are consulted before the real ones. A new site goes through CreateNewDocument first, which
 * closes the open project and detaches the view. An added page is then given a tree node and
 * opened by ShowNewPage, and PutObjectsInContainers works only once that page is the one in view.
 */
#include "frame/FrameTemplateHost.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "core/ModalDialog.h"
#include "dialogs/SaveAsTemplateDlg.h"
#include "dialogs/SelectTemplateDlg.h"
#include "dialogs/SelectTemplateForPageDlg.h"
#include "html/ImportHtmlThread.h"
#include "frame/MainFrame.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselTreeItemData.h"
#include "objects/BriselObject.h"

#include <wx/busyinfo.h>
#include <wx/evtloop.h>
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
    if (m_chooseSiteTemplate)
        return m_chooseSiteTemplate();
    CSelectTemplateDlg chooser(&m_frame, wxID_ANY, _("Template Chooser"));
    return ShowModalDialog(chooser) == wxID_OK ? chooser.GetTemplatePath() : wxString();
}

wxString CFrameTemplateHost::ChoosePageTemplate(int& pageId)
{
    if (m_choosePageTemplate)
        return m_choosePageTemplate(pageId);
    CSelectTemplateForPageDlg chooser(&m_frame, wxID_ANY, _("New Page from Template"));
    // A negative page id counts as no choice, like a cancel. In both cases pageId is left as the
    // caller set it, so the empty path is what has to be tested.
    if (ShowModalDialog(chooser) != wxID_OK || chooser.GetPageID() < 0)
        return wxString();
    pageId = chooser.GetPageID();
    return chooser.GetTemplatePath();
}

bool CFrameTemplateHost::ChooseTemplateName(wxString& category, wxString& name)
{
    CSaveAsTemplateDlg dialog(&m_frame, wxID_ANY, _("Save as Template"));
    // Both output strings keep their old contents on a cancel.
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    category = dialog.GetCategoryName();
    name = dialog.GetTemplateName();
    return true;
}

// A replacement importer wins and stays the property of whoever set it. Otherwise one importer is
// created at first use, reused for later imports and destroyed with this host, so callers must not
// delete the pointer.
CHtmlImporter* CFrameTemplateHost::GetImporter()
{
    if (m_pImporter)
        return m_pImporter;
    if (!m_pOwnImporter)
        m_pOwnImporter = std::make_unique<CImportHtmlThread>();
    return m_pOwnImporter.get();
}

void CFrameTemplateHost::WaitWhile(const std::function<bool()>& running)
{
    // The window keeps painting while the page is read, and takes no input.
    wxWindowDisabler disabler;
    // Created after the disabler, so this window is not among those disabled, and destroyed before
    // input is given back.
    wxBusyInfo info(_("Importing HTML page... please wait, this may take a while..."), &m_frame);
    while (running())
    {
        // Only user interface events are handled here; those of other categories, such as timers
        // and sockets, stay queued until the wait is over. With no active event loop there is
        // nothing to yield to, and the loop just polls.
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_UI);
        // Without the pause the polling would keep a processor core busy for the whole import.
        wxMilliSleep(10);
    }
}

wxString CFrameTemplateHost::ChooseProjectFile(const wxString& proposed, bool& confirmed)
{
    wxFileDialog chooser(&m_frame, _("Save Web Site As"), wxEmptyString, proposed,
                         wxString("Brisel") + _(" Files (*.brs)|*.brs"), wxFD_SAVE);
    // The dialog does not ask itself: the command asks once ".brs" is added.
    confirmed = false;
    return ShowModalDialog(chooser) == wxID_OK ? chooser.GetPath() : wxString();
}

bool CFrameTemplateHost::ConfirmOverwrite(const wxString& path)
{
    // Only the file name is shown: for "/sites/shop.brs" the question names "shop.brs".
    wxMessageDialog question(&m_frame,
                             wxString::Format(_("%s already exists.\nDo you want to replace it?"),
                                              wxFileName(path).GetFullName()),
                             "Brisel", wxYES_NO | wxICON_QUESTION);
    return ShowModalDialog(question) == wxID_YES;
}

bool CFrameTemplateHost::ConfirmServerSnippets(const wxString& list)
{
    wxMessageDialog question(&m_frame,
                             _("This template did not come with the program, and HTML snippets of its pages hold "
                               "code that runs on your web server when the site is published.\n\nKeep these "
                               "snippets? No leaves them out of the site."),
                             "Brisel", wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    // The list goes into the extended text, apart from the question itself. No is the default
    // button, so pressing Enter leaves the snippets out.
    question.SetExtendedMessage(list);
    question.SetYesNoLabels(_("Keep the snippets"), _("Leave them out"));
    return ShowModalDialog(question) == wxID_YES;
}

CBriselDoc* CFrameTemplateHost::CreateNewDocument(const wxString& path)
{
    wxDocManager* manager = m_frame.GetDocumentManager();
    // Passing false lets an open document refuse to close, for instance when the user cancels the
    // question about unsaved changes. The command then ends with null before anything new is
    // created.
    if (!manager || !manager->CloseDocuments(false))
        return nullptr;
    // The cast gives null both when no document was created and when it is of another class.
    auto* doc = dynamic_cast<CBriselDoc*>(manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    if (!doc)
        return nullptr;
    // With true the views are told of the new name, so the window title can follow it.
    doc->SetFilename(path, true);
    // The template replaces the new project's pages: the view lets go of
    // the page it shows first, so that it shows the template's first page
    // and never one that is gone.
    m_frame.OpenPage(nullptr);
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
        // The same image serves the normal and the selected state. The tree control owns the item
        // data and deletes it with the node.
        const wxTreeItemId node =
            tree->AppendItem(tree->GetRootItem(), item->GetDisplayName(), image, image, new CBriselTreeItemData(item));
        // Opened before the node is selected, because SelectItem sends a selection event whose
        // handler should find the page already open.
        m_frame.OpenPage(item);
        tree->SelectItem(node);
        return;
    }
    // Without a tree or a root node the page is still opened, only no node is added.
    m_frame.OpenPage(item);
}

void CFrameTemplateHost::PutObjectsInContainers(CBriselPageItem* item)
{
    CBriselCanvas* canvas = m_frame.GetCanvas();
    CBriselView* view = canvas ? canvas->GetView() : nullptr;
    // The work below goes through the view, so a page other than the one it shows is left
    // untouched.
    if (!item || !view || view->GetCurrentPageItem() != item)
        return;
    // Through the current tool, as a drop puts them; with no tool for the
    // current id (an image tool's mode) they stay as the template had them.
    if (CBaseTool::FindTool(CBaseTool::g_toolType))
    {
        const CBaseTool::CFormsMemo forms;
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            CBaseTool::IntersectForm(view, object);
    }
    // Runs after the objects have been placed, and also when there was no tool to place them.
    canvas->CheckObjectOverlaps();
}

void CFrameTemplateHost::ShowError(const wxString& message)
{
    wxMessageDialog box(&m_frame, message, "Brisel", wxOK | wxICON_ERROR);
    ShowModalDialog(box);
}

void CFrameTemplateHost::ShowNotice(const wxString& message)
{
    wxMessageDialog box(&m_frame, message, "Brisel", wxOK | wxICON_INFORMATION);
    ShowModalDialog(box);
}

wxString CFrameTemplateHost::ChooseImportFile()
{
    wxFileDialog chooser(&m_frame, _("Import HTML"), wxEmptyString, wxEmptyString,
                         _("HTML Files (*.html;*.htm)|*.html;*.htm|All Files (*.*)|*.*"),
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return ShowModalDialog(chooser) == wxID_OK ? chooser.GetPath() : wxString();
}

wxString CFrameTemplateHost::AskImportAddress(const wxString& proposed)
{
    wxTextEntryDialog prompt(&m_frame, _("Please enter the URL of the page you want to import"), _("Import HTML"),
                             proposed);
    // A confirmed but empty entry gives the same empty string as a cancel.
    return ShowModalDialog(prompt) == wxID_OK ? prompt.GetValue() : wxString();
}
