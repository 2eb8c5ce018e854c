// Page switching and the page commands of the site manager and the Page
// menu.
#include "frame/MainFrame.h"

#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "frame/FrameTemplateHost.h"
#include "frame/Commands.h"
#include "frame/PageCommands.h"
#include "frame/PropertyInspector.h"
#include "frame/TemplateCommands.h"
#include "model/BriselPageItem.h"

#include <wx/propgrid/propgrid.h>
#include <wx/utils.h>
#include <wx/treectrl.h>

#include <vector>

void CMainFrame::OpenPage(CBriselPageItem* item)
{
    if (item && !item->IsPage())
        return;
    // A value typed into a row belongs to the page it was typed on.
    if (m_pPropertyGrid)
        m_pPropertyGrid->GetGrid()->CommitChangesFromEditor();
    if (CBriselView* view = GetView())
        view->SetCurrentPageItem(item);
    else
        m_pPageItem = item;
    m_selection.clear();
    RefreshObjectManager(true);
    ForgetInspectorObject();
    PropertyGridUpdateSelection(false);
    RefreshResponsiveMenu();
}

void CMainFrame::SelectActivePageInSiteManager()
{
    CBriselPageItem* shown = GetPageItem();
    if (!m_pSiteTree || !shown)
        return;
    // Depth first over the site tree for the node of the page shown.
    std::vector<wxTreeItemId> pending{m_pSiteTree->GetRootItem()};
    while (!pending.empty())
    {
        wxTreeItemId node = pending.back();
        pending.pop_back();
        if (!node.IsOk())
            continue;
        if (GetPageItem(node) == shown)
        {
            m_pSiteTree->SelectItem(node);
            return;
        }
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_pSiteTree->GetFirstChild(node, cookie); child.IsOk();
             child = m_pSiteTree->GetNextChild(node, cookie))
            pending.push_back(child);
    }
}

void CMainFrame::OnSiteManagerChanged(wxTreeEvent& event)
{
    CBriselPageItem* item = GetPageItem(event.GetItem());
    if (item && item->IsPage() && item != GetPageItem())
        OpenPage(item);
}

// The page commands are the site manager's; they need a shown project.
void CMainFrame::OnPageAdd(wxCommandEvent& /*event*/)
{
    if (GetDocument())
        m_pPageCommands->OnPageAdd();
}

void CMainFrame::OnPageClone(wxCommandEvent& /*event*/)
{
    if (GetDocument())
        m_pPageCommands->OnPageClone();
}

void CMainFrame::OnPageRemove(wxCommandEvent& /*event*/)
{
    if (GetDocument())
        m_pPageCommands->OnPageRemove();
}

void CMainFrame::OnPageRename(wxCommandEvent& /*event*/)
{
    if (GetDocument())
        m_pPageCommands->OnPageRename();
}

void CMainFrame::OnPageHtml(wxCommandEvent& /*event*/)
{
    if (GetDocument())
        m_pPageCommands->OnPageHtml();
}

void CMainFrame::OnFolderAdd(wxCommandEvent& /*event*/)
{
    if (GetDocument())
        m_pPageCommands->OnFolderAdd();
}

void CMainFrame::OnFileAdd(wxCommandEvent& /*event*/)
{
    if (GetDocument())
        m_pPageCommands->OnFileAdd();
}

// Page and site properties have no effect of their own.
void CMainFrame::OnPageProperties(wxCommandEvent& /*event*/) {}
void CMainFrame::OnSiteProperties(wxCommandEvent& /*event*/) {}

// Templates and import: the dialogs and the importer come through the
// template host.
bool CMainFrame::ChooseTemplateName(wxString& category, wxString& name)
{
    return m_pTemplateHost->ChooseTemplateName(category, name);
}

void CMainFrame::OnFileNewFromTemplate(wxCommandEvent& /*event*/)
{
    if (CCommandAvailability::IsAvailable(ID_FILE_NEW_FROM_TEMPLATE))
        m_pTemplateCommands->OnFileNewFromTemplate();
}

void CMainFrame::OnPageFromTemplate(wxCommandEvent& /*event*/)
{
    if (GetDocument() && CCommandAvailability::IsAvailable(ID_PAGE_FROM_TEMPLATE))
        m_pTemplateCommands->OnPageFromTemplate();
}

void CMainFrame::OnImportHtml(wxCommandEvent& /*event*/)
{
    if (GetDocument() && CCommandAvailability::IsAvailable(ID_IMPORT_HTML))
        m_pTemplateCommands->OnImportHtml(wxGetKeyState(WXK_SHIFT));
}

void CMainFrame::OnImportPage(wxCommandEvent& /*event*/)
{
    if (GetDocument() && CCommandAvailability::IsAvailable(ID_IMPORT_PAGE))
        m_pTemplateCommands->OnImportPage();
}
