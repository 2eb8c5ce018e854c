/*
 * Edits a slide menu as a tree in which headers stand under the root and items stand under
 * headers. OnInitDialog builds the tree from m_items, with the data of each entry attached to its
 * node; the handlers then change nodes and their data directly, and OnOK rebuilds m_items from the
 * tree. Until OnOK is called m_items keeps its old contents. The root is only a caption and
 * carries no data, which is how several methods tell it from an entry.
 */
#include "objects/menu/ui/SlideMenuItemsDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "objects/menu/WebSlideMenu.h"
#include "objects/menu/ui/MenuBarAddItemDlg.h"
#include "objects/menu/ui/MenuBarTreeItemData.h"
#include "objects/menu/ui/SlideMenuAddHeaderDlg.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CSlideMenuItemsDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CSlideMenuItemsDlg, wxDialog)
    EVT_BUTTON(CSlideMenuItemsDlg::AddHeaderId, CSlideMenuItemsDlg::OnAddHeaderClick)
    EVT_BUTTON(CSlideMenuItemsDlg::AddItemId, CSlideMenuItemsDlg::OnAddItemClick)
    EVT_BUTTON(CSlideMenuItemsDlg::EditId, CSlideMenuItemsDlg::OnEditClick)
    EVT_BUTTON(CSlideMenuItemsDlg::RemoveId, CSlideMenuItemsDlg::OnRemoveClick)
    EVT_BUTTON(CSlideMenuItemsDlg::MoveUpId, CSlideMenuItemsDlg::OnMoveUpClick)
    EVT_BUTTON(CSlideMenuItemsDlg::MoveDownId, CSlideMenuItemsDlg::OnMoveDownClick)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
// These are positions in the image list, so they must follow the order in which CreateControls
// adds the two icons.
enum
{
    IconFolder = 0,
    IconItem = 1
};

// Returns null for an invalid node, for the root, which has no data, and for data of another type.
// The tree owns the object, so the pointer is good only while the node exists.
CMenuBarTreeItemData* DataOf(wxTreeCtrl* tree, const wxTreeItemId& node)
{
    return node.IsOk() ? dynamic_cast<CMenuBarTreeItemData*>(tree->GetItemData(node)) : nullptr;
}
} // namespace

CSlideMenuItemsDlg::CSlideMenuItemsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CSlideMenuItemsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CSlideMenuItemsDlg::CreateControls()
{
    // Set before the tree is created, because its size in dialog units is converted with this
    // font.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(row, 1, wxEXPAND | wxALL, 0);
    m_treeCtrl = new wxTreeCtrl(this, TreeId, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                                wxTR_SINGLE | wxTR_NO_LINES | wxBORDER_SIMPLE);
    row->Add(m_treeCtrl, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxLEFT | wxTOP | wxBOTTOM, 5);
    struct SButton
    {
        int id;
        const char* label;
    } const list[] = {{AddHeaderId, wxTRANSLATE("&Add Header")}, {AddItemId, wxTRANSLATE("&Add Item")},
                      {EditId, wxTRANSLATE("&Edit")},            {RemoveId, wxTRANSLATE("&Remove")},
                      {MoveUpId, wxTRANSLATE("Move &Up")},       {MoveDownId, wxTRANSLATE("Move &Down")}};
    // The first button goes without a top border so that it lines up with the top of the tree.
    bool first = true;
    for (const SButton& b : list)
    {
        buttons->Add(new wxButton(this, b.id, wxGetTranslation(b.label)), 0,
                     wxEXPAND | (first ? (wxLEFT | wxRIGHT | wxBOTTOM) : wxALL), 5);
        first = false;
    }
    buttons->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    AddStandardButtons(this, inner, 0);
    SetSizer(top);

    wxImageList* images = new wxImageList(16, 16, true, 2);
    for (const char* id : {wxART_FOLDER, wxART_NORMAL_FILE})
    {
        wxBitmap bitmap = wxArtProvider::GetBitmap(id, wxART_OTHER, wxSize(16, 16));
        // An image list needs bitmaps of one size. A bitmap of another size is rescaled, and
        // missing art is replaced by a plain image, so that an image is still added and the second
        // icon keeps index 1.
        if (!bitmap.IsOk() || bitmap.GetWidth() != 16 || bitmap.GetHeight() != 16)
        {
            wxImage image = bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage(16, 16);
            bitmap = wxBitmap(image.Rescale(16, 16));
        }
        images->Add(bitmap);
    }
    // AssignImageList hands the list to the tree, which deletes it; with SetImageList the dialog
    // would have to do so.
    m_treeCtrl->AssignImageList(images);
}

// Clears the tree first, so it can be called again for new contents. It must run before the dialog
// is shown, since m_rootId is set here and the handlers need it.
void CSlideMenuItemsDlg::OnInitDialog()
{
    m_treeCtrl->DeleteAllItems();
    m_rootId = m_treeCtrl->AddRoot(_("Slide Menu Items"), IconFolder);
    for (size_t i = 0; i < m_items.GetCount(); ++i)
        InsertItem(m_rootId, m_items[i]);
    m_treeCtrl->Expand(m_rootId);
    m_treeCtrl->SelectItem(m_rootId);
}

// A header is an entry whose link equals CWebSlideMenu::FolderURL; there is no separate flag. The
// root has no data and so does not count as a header.
bool CSlideMenuItemsDlg::IsHeader(const wxTreeItemId& node) const
{
    const CMenuBarTreeItemData* data = DataOf(m_treeCtrl, node);
    return data && data->m_strURL == CWebSlideMenu::FolderURL;
}

// Adds the item and then, by recursion, everything below it, in array order. The new data object
// belongs to the tree, which deletes it together with the node.
void CSlideMenuItemsDlg::InsertItem(const wxTreeItemId& parent, const CMenuBarItem& item)
{
    const int icon = item.m_strURL == CWebSlideMenu::FolderURL ? IconFolder : IconItem;
    const wxTreeItemId node = m_treeCtrl->AppendItem(parent, item.m_strText, icon, icon, new CMenuBarTreeItemData(item));
    for (size_t i = 0; i < item.m_arrChildren.GetCount(); ++i)
        InsertItem(node, item.m_arrChildren[i]);
    // Done after the children are in, since a node that has none yet has nothing to expand.
    m_treeCtrl->Expand(node);
}

// Without a root, that is when OnInitDialog was not called, m_items ends up empty.
void CSlideMenuItemsDlg::OnOK()
{
    m_items.DoEmpty();
    if (m_rootId.IsOk())
        BuildMenuArray(m_rootId, m_items);
}

// Walks the tree depth first, so the order of siblings becomes the order in the array and nesting
// becomes m_arrChildren. The node passed in is not stored itself, which keeps the root out of the
// result.
void CSlideMenuItemsDlg::BuildMenuArray(const wxTreeItemId& node, CArrayMenuBarItem& into) const
{
    // Each level of the recursion has its own cookie, because it holds the position in one
    // particular list of children.
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_treeCtrl->GetFirstChild(node, cookie); child.IsOk();
         child = m_treeCtrl->GetNextChild(node, cookie))
    {
        CMenuBarItem* item = new CMenuBarItem;
        // A node without data still yields an item, with default fields, so its children are not
        // lost.
        if (const CMenuBarTreeItemData* data = DataOf(m_treeCtrl, child))
            data->CopyTo(*item);
        BuildMenuArray(child, item->m_arrChildren);
        into.Add(item);
    }
}

// Tries Item1, Item2 and so on against all labels in the tree, headers included. Case is ignored:
// a node called "ITEM1" makes the result "Item2".
wxString CSlideMenuItemsDlg::GetUniqueMenuName() const
{
    for (int n = 1;; ++n)
    {
        const wxString text = wxString::Format("Item%d", n);
        if (!m_rootId.IsOk() || !FindName(text, m_rootId))
            return text;
    }
}

// Searches everything below node but not node itself. It compares the visible labels, so a change
// to an entry's text must also be passed to SetItemText.
bool CSlideMenuItemsDlg::FindName(const wxString& name, const wxTreeItemId& node) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_treeCtrl->GetFirstChild(node, cookie); child.IsOk();
         child = m_treeCtrl->GetNextChild(node, cookie))
    {
        if (m_treeCtrl->GetItemText(child).IsSameAs(name, false) || FindName(name, child))
            return true;
    }
    return false;
}

void CSlideMenuItemsDlg::OnAddHeaderClick(wxCommandEvent& /*event*/)
{
    CSlideMenuAddHeaderDlg dialog(this, CSlideMenuAddHeaderDlg::DialogId, _("Add Header"));
    dialog.Centre(wxBOTH);
    if (ShowModalDialog(dialog) != wxID_OK || !m_rootId.IsOk())
        return;
    // A header reuses the fields of an item: the target holds "1" for expanded or "0" for
    // collapsed, and the extra field holds "1" when collapsing is disabled. OnEditClick reads them
    // back the same way.
    const wxTreeItemId node = m_treeCtrl->AppendItem(
        m_rootId, dialog.m_text, IconFolder, IconFolder,
        new CMenuBarTreeItemData(dialog.m_text, wxString(), CWebSlideMenu::FolderURL,
                                 dialog.m_initialState != 0 ? "1" : "0", dialog.m_disableCollapse ? "1" : "0"));
    m_treeCtrl->SelectItem(node);
}

// Asks for the item first and looks for its header afterwards, so cancelling leaves the tree
// untouched.
void CSlideMenuItemsDlg::OnAddItemClick(wxCommandEvent& /*event*/)
{
    CMenuBarAddItemDlg dialog(this, CMenuBarAddItemDlg::DialogId, _("Add Menu Item"));
    dialog.m_pDoc = m_document;
    dialog.m_pPageItem = m_pageItem;
    dialog.m_strItemText = GetUniqueMenuName();
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK || !m_rootId.IsOk())
        return;
    dialog.OnOK();
    // The place depends on the selection: a node directly under the root is taken itself, a deeper
    // one gives its parent, and with no selection the first node under the root is tried. With the
    // root selected, or an empty tree, header stays invalid and a new header is made below.
    wxTreeItemId header;
    const wxTreeItemId selected = m_treeCtrl->GetSelection();
    if (selected.IsOk())
    {
        if (m_treeCtrl->GetItemParent(selected) == m_rootId)
            header = selected;
        else if (selected != m_rootId)
            header = m_treeCtrl->GetItemParent(selected);
    }
    else
    {
        wxTreeItemIdValue cookie;
        header = m_treeCtrl->GetFirstChild(m_rootId, cookie);
    }
    // An item stands under a header: one that is no header gets a new one.
    if (!header.IsOk() || !IsHeader(header))
        header = m_treeCtrl->AppendItem(
            m_rootId, _("New Header"), IconFolder, IconFolder,
            new CMenuBarTreeItemData(_("New Header"), wxString(), CWebSlideMenu::FolderURL, "1", "0"));
    const wxString& text = dialog.m_strItemText;
    const wxTreeItemId node = m_treeCtrl->AppendItem(
        header, text, IconItem, IconItem, new CMenuBarTreeItemData(text, text, dialog.m_strLink, dialog.m_strTarget));
    // With the new item selected, the next one added goes under the same header.
    m_treeCtrl->SelectItem(node);
    m_treeCtrl->Expand(header);
}

// The link of the selected entry decides which dialog opens. Both branches write straight into the
// data held by the tree and then refresh the label.
void CSlideMenuItemsDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const wxTreeItemId selected = m_treeCtrl->GetSelection();
    CMenuBarTreeItemData* data = DataOf(m_treeCtrl, selected);
    if (!data || selected == m_rootId)
        return;
    if (data->m_strURL != CWebSlideMenu::FolderURL)
    {
        CMenuBarAddItemDlg dialog(this, CMenuBarAddItemDlg::DialogId, _("Add Menu Item"));
        dialog.m_pDoc = m_document;
        dialog.m_pPageItem = m_pageItem;
        dialog.m_strItemText = data->m_strText;
        dialog.m_strLink = data->m_strURL;
        dialog.m_strTarget = data->m_strTarget;
        dialog.Centre(wxBOTH);
        // Replaces the caption given to the constructor, which is the one for adding.
        dialog.SetTitle(_("Edit Item"));
        dialog.OnInitDialog();
        if (ShowModalDialog(dialog) != wxID_OK)
            return;
        dialog.OnOK();
        data->m_strText = dialog.m_strItemText;
        // The name follows the text, as it does for a newly added item.
        data->m_strName = dialog.m_strItemText;
        data->m_strURL = dialog.m_strLink;
        data->m_strTarget = dialog.m_strTarget;
        m_treeCtrl->SetItemText(selected, data->m_strText);
        return;
    }
    CSlideMenuAddHeaderDlg dialog(this, CSlideMenuAddHeaderDlg::DialogId, _("Add Header"));
    // The values travel through the dialog's validators, so setting the members before it is shown
    // is enough.
    dialog.m_text = data->m_strText;
    // Only "1" counts as expanded; an empty or other value opens as collapsed.
    dialog.m_initialState = data->m_strTarget == "1" ? 1 : 0;
    dialog.m_disableCollapse = data->m_strExtra == "1";
    dialog.Centre(wxBOTH);
    dialog.SetTitle(_("Edit Header"));
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // The link is left alone, because it is what marks the entry as a header.
    data->m_strText = dialog.m_text;
    data->m_strTarget = dialog.m_initialState != 0 ? "1" : "0";
    data->m_strExtra = dialog.m_disableCollapse ? "1" : "0";
    m_treeCtrl->SetItemText(selected, data->m_strText);
}

// Deletes the node with everything below it, so removing a header also removes its items. The root
// cannot be removed.
void CSlideMenuItemsDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const wxTreeItemId selected = m_treeCtrl->GetSelection();
    if (!selected.IsOk() || selected == m_rootId)
        return;
    // Fetched before the deletion, because selected no longer names a node afterwards.
    const wxTreeItemId parent = m_treeCtrl->GetItemParent(selected);
    m_treeCtrl->Delete(selected);
    if (parent.IsOk())
        m_treeCtrl->SelectItem(parent);
}

// Allows a header only directly under the root and an item only under a header. A refused move
// changes nothing and returns an invalid id. As the root is no header, an item standing directly
// under it is refused too, even when it would keep its parent.
wxTreeItemId CSlideMenuItemsDlg::MoveBranch(const wxTreeItemId& node, const wxTreeItemId& newParent,
                                            const wxTreeItemId& after)
{
    // The rule holds for the moved node; its children follow it as they are.
    const bool allowed = IsHeader(node) ? newParent == m_rootId : IsHeader(newParent);
    if (!allowed)
        return wxTreeItemId();
    const wxTreeItemId moved = MoveTreeBranch(m_treeCtrl, node, newParent, after, false, false);
    if (moved.IsOk())
    {
        // Works on the returned id, not on node, which need not name the branch after the move.
        m_treeCtrl->Expand(moved);
        m_treeCtrl->SelectItem(moved);
    }
    return moved;
}

void CSlideMenuItemsDlg::OnMoveUpClick(wxCommandEvent& /*event*/)
{
    const wxTreeItemId selected = m_treeCtrl->GetSelection();
    if (!selected.IsOk() || selected == m_rootId)
        return;
    // The first sibling has nothing before it and stays in place.
    const wxTreeItemId before = m_treeCtrl->GetPrevSibling(selected);
    if (!before.IsOk())
        return;
    // The node goes behind the sibling two places up: in A, B, C with C selected that is A, giving
    // A, C, B. With B selected, A has no earlier sibling and the id passed is invalid.
    MoveBranch(selected, m_treeCtrl->GetItemParent(selected), m_treeCtrl->GetPrevSibling(before));
}

void CSlideMenuItemsDlg::OnMoveDownClick(wxCommandEvent& /*event*/)
{
    const wxTreeItemId selected = m_treeCtrl->GetSelection();
    if (!selected.IsOk() || selected == m_rootId)
        return;
    const wxTreeItemId next = m_treeCtrl->GetNextSibling(selected);
    if (!next.IsOk())
        return;
    // The node goes behind its next sibling: in A, B, C with A selected the result is B, A, C. The
    // parent stays the same, so an entry never leaves its header this way.
    MoveBranch(selected, m_treeCtrl->GetItemParent(selected), next);
}
