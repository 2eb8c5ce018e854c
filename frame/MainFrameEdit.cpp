// Edit, object and file commands, and the choice of the current tool: each
// handed to the canvas operation of the same name.
#include "frame/MainFrameForward.h"
#include "app/AppSettings.h"
#include "app/ConfigStore.h"
#include "app/ui/EditBrowserListDlg.h"
#include "core/ModalDialog.h"
#include "frame/Commands.h"

#include <wx/msgdlg.h>

#include <memory>

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/ObjectTool.h"
#include "controls/ToolBox.h"
#include "model/BriselDoc.h"

// ---- The current tool: the toolbox and the Insert menu ----------------------

namespace
{
// A kind the canvas can insert on a shown page, or the select tool.
bool ToolOffered(CMainFrame& frame, int id)
{
    // The tests run left to right, so GetView is called only on a canvas that exists. With no
    // canvas, view or page, even the select tool is refused.
    if (!frame.GetCanvas() || !frame.GetCanvas()->GetView() || !frame.GetPageItem())
        return false;
    // The select tool passes on its id alone. Another id needs both a tool that FindTool knows and
    // a kind that can be inserted, so a known tool that is not insertable is turned down.
    return id == CBaseTool::SelectToolId || (CBaseTool::FindTool(id) && CObjectTool::IsInsertableId(id));
}
} // namespace

void CMainFrame::OnToolboxSelect(wxCommandEvent& event)
{
    // The next drag on the canvas inserts the chosen kind; a kind the
    // canvas cannot insert leaves the select tool.
    if (!ToolOffered(*this, event.GetId()))
        return;
    // g_toolType is shared by the menu, the toolbox and the update handler. It must be set before
    // UpdateToolboxSelection, which reads it to choose the button.
    CBaseTool::g_toolType = event.GetId();
    UpdateToolboxSelection();
}

// The opposite direction to OnToolboxSelect: the toolbox already shows the user's choice, and the
// shared tool is set from it.
void CMainFrame::OnToolBoxChange(wxCommandEvent& /*event*/)
{
    wxToolBox* toolbox = GetToolBox();
    // A missing toolbox gives -1, the same as a negative selection, and either one leaves the
    // current tool as it was.
    const int id = toolbox ? toolbox->GetSelectedTool() : -1;
    if (id < 0)
        return;
    // An id that is not offered falls back to the select tool here, whereas OnToolboxSelect
    // returns and keeps the previous tool.
    CBaseTool::g_toolType = ToolOffered(*this, id) ? id : CBaseTool::SelectToolId;
}

void CMainFrame::UpdateToolboxSelection()
{
    if (wxToolBox* toolbox = GetToolBox())
        toolbox->SelectTool(CBaseTool::g_toolType);
}

void CMainFrame::OnPreviewInBrowser(wxCommandEvent& event)
{
    // The page shown is previewed, its row in the site manager selected
    // first; the command's id names the browser.
    CBriselDoc* doc = GetDocument();
    // Both are needed: the document starts the preview, and the page is what gets selected and
    // shown.
    if (!doc || !GetPageItem())
        return;
    SelectActivePageInSiteManager();
    doc->OnFilePreviewInBrowser(event.GetId());
}

void CMainFrame::OnPreviewEditBrowsers(wxCommandEvent& /*event*/)
{
    // The cast gives both branches of the conditional one type, wxWindow*; the canvas and frame
    // pointers have no common type without it.
    wxWindow* parent = m_pCanvas ? static_cast<wxWindow*>(m_pCanvas) : this;
    CEditBrowserListDlg dialog(parent, 10031, _("Edit Browser List"));
    // Called directly, before the dialog is shown. Anything but wxID_OK afterwards leaves without
    // saving or touching the menu.
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // The dialog's window is closed by now but the object still lives on the stack, so its OnOK
    // can store the list and report failure as false.
    if (!dialog.OnOK())
    {
        wxMessageDialog box(this, _("The browser list could not be saved."), _("Edit Browser List"),
                            wxOK | wxICON_ERROR);
        ShowModalDialog(box);
        return;
    }
    // Reached only after a successful save, so the menu is not rebuilt from a list that failed to
    // be stored.
    if (m_pBrowserMenu)
        RefreshBrowserMenu(m_pBrowserMenu);
}

void CMainFrame::OnPreviewEntireWebsite(wxCommandEvent& /*event*/)
{
    // The switch is written at once, as the view toggles are.
    CAppSettings& settings = GetAppSettings();
    // Any nonzero value counts as on: 0 becomes 1, while 1 or a stray 3 becomes 0.
    settings.m_nPreviewScope = settings.m_nPreviewScope != 0 ? 0 : 1;
    std::unique_ptr<CConfigStore> config = OpenConfig();
    config->WriteInt("/PreviewScope", settings.m_nPreviewScope);
}

void CMainFrame::OnFilePublish(wxCommandEvent& /*event*/)
{
    // The project publishes itself through the publishing dialogs it finds
    // installed.
    CBriselDoc* doc = GetDocument();
    if (!doc)
        return;
    if (doc->m_bFromElsewhere)
    {
        // Asked once, before the first publish of a project from elsewhere.
        const wxArrayString outside = doc->ListOutsideContent();
        // An empty list skips the question, and the project is then accepted without asking.
        if (!outside.IsEmpty())
        {
            wxMessageDialog question(
                this,
                _("This project was not made on this computer. Publishing it puts these files from outside its "
                  "folder and this code that runs on your web server into the published site.\n\nPublish them?"),
                _("Publish"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
            // The '\0' turns off wxJoin's escaping, so each entry appears as it stands, one to a
            // line.
            question.SetExtendedMessage(wxJoin(outside, '\n', '\0'));
            question.SetYesNoLabels(_("Publish them"), _("Do not publish"));
            // The new labels do not change the return ids. Any answer but yes leaves before
            // AcceptOutsideContent, so nothing is accepted or published.
            if (ShowModalDialog(question) != wxID_YES)
                return;
        }
        // Must come before the publish below, and runs both after a yes and when there was nothing
        // to list.
        doc->AcceptOutsideContent();
    }
    doc->OnFilePublish();
}

void CMainFrame::OnFileSaveAsTemplate(wxCommandEvent& event)
{
    // The document asks for the place in the template library and writes
    // the template.
    (void)event;
    if (CBriselDoc* doc = GetDocument())
        doc->OnFileSaveAsTemplate();
}

void CMainFrame::OnCut(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnCut(event);
}

void CMainFrame::OnCopy(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnCopy(event);
}

void CMainFrame::OnPaste(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnPaste(event);
}

// Shows the message as given, so callers pass text that is already translated. The answer is
// ignored because OK is the only button.
void CMainFrame::ShowNotice(const wxString& message)
{
    wxMessageDialog box(this, message, "Brisel", wxOK | wxICON_INFORMATION);
    ShowModalDialog(box);
}

void CMainFrame::OnDelete(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnDelete(event);
}

void CMainFrame::OnSelectAll(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnSelectAll(event);
}

void CMainFrame::OnSelectAllAbove(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnSelectAllAbove(event);
}

void CMainFrame::OnSelectAllBelow(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnSelectAllBelow(event);
}

void CMainFrame::OnSelectAllLeft(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnSelectAllLeft(event);
}

void CMainFrame::OnSelectAllRight(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnSelectAllRight(event);
}

void CMainFrame::OnUndo(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUndo(event);
}

void CMainFrame::OnRedo(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnRedo(event);
}

void CMainFrame::OnLock(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnLock(event);
}

void CMainFrame::OnLockAll(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnLockAll(event);
}

void CMainFrame::OnUnlockAll(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUnlockAll(event);
}

void CMainFrame::OnProperties(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnProperties(event);
}

void CMainFrame::OnAnimations(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnAnimations(event);
}

void CMainFrame::OnEvents(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnEvents(event);
}

void CMainFrame::OnObjectHtml(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnObjectHtml(event);
}

void CMainFrame::OnRestoreOriginalSize(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnRestoreOriginalSize(event);
}

void CMainFrame::OnUpdateToolboxSelect(wxUpdateUIEvent& event)
{
    // The same test as in OnToolboxSelect, so an enabled item is one that handler will accept.
    event.Enable(ToolOffered(*this, event.GetId()));
    // The Insert menu shows the current tool as the toolbox does.
    event.Check(event.GetId() == CBaseTool::g_toolType);
}

void CMainFrame::OnUpdatePreviewEntireWebsite(wxUpdateUIEvent& event)
{
    // Enabled even with no canvas or page, since the switch lives in the application settings and
    // not in a document.
    event.Enable(true);
    event.Check(GetAppSettings().m_nPreviewScope != 0);
}

void CMainFrame::OnUpdateUndo(wxUpdateUIEvent& event)
{
    // The canvas decides the final state, but only after EnableWithView has agreed; the remaining
    // update handlers follow the same order.
    if (EnableWithView(event))
        m_pCanvas->OnUpdateUndo(event);
}

void CMainFrame::OnUpdateRedo(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateRedo(event);
}

void CMainFrame::OnUpdateLockAll(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateLockAll(event);
}

void CMainFrame::OnUpdateUnlockAll(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateUnlockAll(event);
}

void CMainFrame::OnUpdateAnimations(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateAnimations(event);
}

void CMainFrame::OnUpdateEvents(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateEvents(event);
}

void CMainFrame::OnUpdateRestoreOriginalSize(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateRestoreOriginalSize(event);
}

void CMainFrame::OnUpdateLock(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateLock(event);
}

void CMainFrame::OnUpdateCut(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateCut(event);
}

void CMainFrame::OnUpdateCopy(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateCopy(event);
}

// Asked again at each update event, so the answer can follow changes made since the last one.
void CMainFrame::OnUpdatePaste(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdatePaste(event);
}

void CMainFrame::OnUpdateDelete(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateDelete(event);
}
