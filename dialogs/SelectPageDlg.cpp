#include "dialogs/SelectPageDlg.h"

#include "core/DialogHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselTreeItemData.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

CSelectPageDlg::CSelectPageDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    m_pTree = new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(300, 300),
                             wxTR_HAS_BUTTONS | wxTR_SINGLE | wxTR_LINES_AT_ROOT);
    sizer->Add(m_pTree, 1, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, sizer);
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, &CSelectPageDlg::OnOK, this, wxID_OK);
}

CSelectPageDlg::~CSelectPageDlg() = default;

void CSelectPageDlg::OnInitDialog()
{
    m_pTree->DeleteAllItems();
    const wxTreeItemId root = m_pTree->AddRoot(_("Web Site"));
    if (!m_pDoc)
        return;
    AddChildren(root, nullptr);
    m_pTree->Expand(root);
    if (!SelectItem(m_pSelectedItem))
        m_pTree->SelectItem(root);
}

void CSelectPageDlg::AddChildren(const wxTreeItemId& node, CBriselPageItem* parent)
{
    for (CBriselPageItem* item : parent ? parent->m_arrChildren : m_pDoc->m_arrPageItems)
    {
        if (!item || (item->IsExternalFile() && !m_bShowExternalFiles))
            continue;
        const wxTreeItemId child =
            m_pTree->AppendItem(node, item->GetDisplayName(), -1, -1, new CBriselTreeItemData(item));
        AddChildren(child, item);
    }
}

wxTreeItemId CSelectPageDlg::FindNode(const wxTreeItemId& node, CBriselPageItem* item)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_pTree->GetFirstChild(node, cookie); child.IsOk();
         child = m_pTree->GetNextChild(node, cookie))
    {
        auto* data = static_cast<CBriselTreeItemData*>(m_pTree->GetItemData(child));
        if (data && data->m_pPageItem == item)
            return child;
        const wxTreeItemId found = FindNode(child, item);
        if (found.IsOk())
            return found;
    }
    return wxTreeItemId();
}

bool CSelectPageDlg::SelectItem(CBriselPageItem* item)
{
    if (!item || m_pTree->IsEmpty())
        return false;
    const wxTreeItemId node = FindNode(m_pTree->GetRootItem(), item);
    if (!node.IsOk())
        return false;
    m_pTree->SelectItem(node);
    m_pTree->EnsureVisible(node);
    return true;
}

bool CSelectPageDlg::AcceptSelection(wxString& message)
{
    message.clear();
    const wxTreeItemId node = m_pTree->GetSelection();
    if (!node.IsOk() || node == m_pTree->GetRootItem())
        return false;
    auto* data = static_cast<CBriselTreeItemData*>(m_pTree->GetItemData(node));
    CBriselPageItem* item = data ? data->m_pPageItem : nullptr;
    if (!item || (item->IsFolder() && !m_bAllowFolders))
        return false;
    if (item == m_pExcludedItem)
    {
        m_pSelectedItem = nullptr;
        message = _("This page can not be selected!");
        return false;
    }
    m_pSelectedItem = item;
    m_strSelectedName = item->m_strName;
    return true;
}

void CSelectPageDlg::OnOK(wxCommandEvent& /*event*/)
{
    wxString message;
    if (AcceptSelection(message))
        EndModal(wxID_OK);
    else if (!message.empty())
        wxMessageBox(message, GetTitle(), wxOK | wxICON_WARNING, this);
}
