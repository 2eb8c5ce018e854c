#include "dialogs/SelectPageDlg.h"

#include "controls/EmbeddedImages.h"
#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselTreeItemData.h"

#include <wx/imaglist.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

CSelectPageDlg::CSelectPageDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style);
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    top->Add(sizer, 1, wxEXPAND | wxALL, 5);
    m_pTree = new wxTreeCtrl(this, ID_TREE, wxDefaultPosition, wxSize(300, 300),
                             wxTR_DEFAULT_STYLE | wxTR_SINGLE | wxBORDER_SIMPLE);
    // The site, a page, a folder, an external file.
    wxImageList* images = new wxImageList(16, 16, true);
    for (const char* name : {"toolbar_sitemanager_png", "item_png", "folder_png", "nopublish_png"})
    {
        // Each picture at the list's size, whatever its default size: an
        // image of another size would be cut to the list's width.
        wxImage image = GetEmbeddedImage(name);
        if (!image.IsOk())
            image = wxImage(16, 16);
        if (image.GetWidth() != 16 || image.GetHeight() != 16)
            image.Rescale(16, 16, wxIMAGE_QUALITY_HIGH);
        images->Add(wxBitmap(image));
    }
    m_pTree->AssignImageList(images);
    sizer->Add(m_pTree, 1, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, sizer);
    SetSizer(top);
    top->SetSizeHints(this);
    Centre(wxBOTH);
    Bind(wxEVT_BUTTON, &CSelectPageDlg::OnOK, this, wxID_OK);
}

CSelectPageDlg::~CSelectPageDlg() = default;

void CSelectPageDlg::OnInitDialog()
{
    m_pTree->DeleteAllItems();
    const wxTreeItemId root = m_pTree->AddRoot("Web Site", 0, 0);
    if (!m_pDoc)
        return;
    AddChildren(root, nullptr);
    m_pTree->Expand(root);
    if (SelectItem(m_pSelectedItem))
        return;
    if (m_strSelectedName.empty() || m_strSelectedName == _("Select a page"))
        return;
    const wxTreeItemId named = FindItem(m_strSelectedName);
    if (named.IsOk())
    {
        m_pTree->SelectItem(named);
        m_pTree->EnsureVisible(named);
    }
}

wxTreeItemId CSelectPageDlg::FindItem(const wxString& name)
{
    if (name.empty() || m_pTree->IsEmpty())
        return wxTreeItemId();
    wxTreeItemId node = m_pTree->GetRootItem();
    while (node.IsOk())
    {
        if (m_pTree->GetItemText(node).CmpNoCase(name) == 0)
            return node;
        wxTreeItemIdValue cookie;
        wxTreeItemId next = m_pTree->GetFirstChild(node, cookie);
        // Without children: the next sibling of the node or of its nearest
        // ancestor that has one.
        while (!next.IsOk() && node.IsOk())
        {
            next = m_pTree->GetNextSibling(node);
            if (!next.IsOk())
                node = m_pTree->GetItemParent(node);
        }
        node = next;
    }
    return wxTreeItemId();
}

void CSelectPageDlg::AddChildren(const wxTreeItemId& node, CBriselPageItem* parent)
{
    for (CBriselPageItem* item : parent ? parent->m_arrChildren : m_pDoc->m_arrPageItems)
    {
        if (!item || (item->IsExternalFile() && !m_bShowExternalFiles))
            continue;
        const int image = item->IsExternalFile() ? 3 : item->IsFolder() ? 2 : 1;
        const wxTreeItemId child =
            m_pTree->AppendItem(node, item->GetDisplayName(), image, image, new CBriselTreeItemData(item));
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
    {
        wxMessageDialog box(this, message, _("Message"), wxOK | wxCENTRE);
        ShowModalDialog(box);
    }
}
