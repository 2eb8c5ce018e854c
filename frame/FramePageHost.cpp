/*
 * Answers the page commands by passing each request to the main window, the site manager panel or
 * a modal dialog parented to the window. It keeps no state beyond the reference to the frame, so
 * document, tree and page are looked up anew on each call and may be null. Cancelled dialogs come
 * back as plain values, No or an empty list, which callers need not tell apart from a refusal.
 */
#include "frame/FramePageHost.h"

#include "core/FileHelpers.h"
#include "core/ModalDialog.h"
#include "frame/MainFrame.h"
#include "frame/SiteManagerDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/treectrl.h>

CBriselDoc* CFramePageHost::GetDocument()
{
    return m_frame.GetDocument();
}

wxTreeCtrl* CFramePageHost::GetSiteTree()
{
    return m_frame.GetSiteTree();
}

CBriselPageItem* CFramePageHost::GetCurrentPage()
{
    return m_frame.GetPageItem();
}

void CFramePageHost::OpenPage(CBriselPageItem* item, bool force)
{
    // Opening the page already shown does nothing unless forced; a caller that changed that page's
    // contents needs force to have it opened again.
    if (!force && item == m_frame.GetPageItem())
        return;
    m_frame.OpenPage(item);
}

void CFramePageHost::ClearSelection()
{
    m_frame.SetSelection({});
}

void CFramePageHost::RefreshObjectManager()
{
    m_frame.RefreshObjectManager(true);
}

bool CFramePageHost::SiteManagerHasFocus()
{
    wxWindow* focus = wxWindow::FindFocus();
    // Without a panel, Of is compared as null, which a focus already known to be non-null cannot
    // equal.
    return focus && (focus == m_frame.GetSiteTree() || focus == CSiteManagerDlg::Of(&m_frame));
}

void CFramePageHost::RenameItem(const wxTreeItemId& id)
{
    // The site manager asks for the name and keeps the tree and the
    // document in step.
    if (CSiteManagerDlg* panel = CSiteManagerDlg::Of(&m_frame))
        panel->RenameItem(id);
}

void CFramePageHost::EditPageHtml(CBriselPageItem* item)
{
    if (item)
        item->m_Page.OnPageHTML();
}

bool CFramePageHost::AskYesNo(const wxString& message, const wxString& title)
{
    // The question removes what cannot be brought back: Enter answers No.
    wxMessageDialog question(&m_frame, message, title, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    return ShowModalDialog(question) == wxID_YES;
}

wxArrayString CFramePageHost::ChooseFiles(const wxString& message, const wxString& wildcard)
{
    wxFileDialog chooser(&m_frame, message, wxEmptyString, wxEmptyString, wildcard,
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
    wxArrayString paths;
    // After a cancel the list stays empty.
    if (ShowModalDialog(chooser) == wxID_OK)
        chooser.GetPaths(paths);
    return paths;
}

void CFramePageHost::ShowError(const wxString& message)
{
    wxMessageDialog box(&m_frame, message, "Brisel", wxOK | wxICON_ERROR);
    ShowModalDialog(box);
}
