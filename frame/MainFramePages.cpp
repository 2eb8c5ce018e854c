// Page switching and the page commands of the site manager and the Page
// menu.
#include "frame/MainFrame.h"

#include "canvas/BriselView.h"
#include "frame/PropertyInspector.h"
#include "model/BriselPageItem.h"

#include <wx/propgrid/propgrid.h>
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
void CMainFrame::OnFileNewFromTemplate(wxCommandEvent& /*event*/) {}
void CMainFrame::OnPageAdd(wxCommandEvent& /*event*/) {}
void CMainFrame::OnPageFromTemplate(wxCommandEvent& /*event*/) {}
void CMainFrame::OnPageClone(wxCommandEvent& /*event*/) {}
void CMainFrame::OnPageRemove(wxCommandEvent& /*event*/) {}
void CMainFrame::OnPageRename(wxCommandEvent& /*event*/) {}
void CMainFrame::OnImportHtml(wxCommandEvent& /*event*/) {}
void CMainFrame::OnImportPage(wxCommandEvent& /*event*/) {}
void CMainFrame::OnPageProperties(wxCommandEvent& /*event*/) {}
void CMainFrame::OnPageHtml(wxCommandEvent& /*event*/) {}
void CMainFrame::OnSiteProperties(wxCommandEvent& /*event*/) {}
