/*
 * Shows a menu's items as a tree, lets the user rearrange them and writes the tree back as nested
 * arrays. OnInitDialog turns m_arrItems into nodes that carry their fields in a
 * CMenuBarTreeItemData; from then on the handlers change only the tree, and m_arrItems stays as it
 * was until OnOK rebuilds it. The root node is a heading, not an item, so the handlers refuse to
 * edit, remove, move or drag it. Moves go through MoveTreeBranch, which makes new nodes, so an id
 * held from before a move must be replaced by the one it returns.
 */
#include "objects/menu/ui/MenuBarItemsDlg.h"

#include "controls/EmbeddedImages.h"
#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "objects/menu/ui/MenuBarAddItemDlg.h"
#include "objects/menu/ui/MenuBarTreeItemData.h"

#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

const char* const CMenuBarItemsDlg::SeparatorText = "----------";

wxIMPLEMENT_DYNAMIC_CLASS(CMenuBarItemsDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CMenuBarItemsDlg, wxDialog)
    EVT_BUTTON(CMenuBarItemsDlg::AddId, CMenuBarItemsDlg::OnAddClick)
    EVT_BUTTON(CMenuBarItemsDlg::AddSplitId, CMenuBarItemsDlg::OnAddSplitClick)
    EVT_BUTTON(CMenuBarItemsDlg::EditId, CMenuBarItemsDlg::OnEditClick)
    EVT_BUTTON(CMenuBarItemsDlg::RemoveId, CMenuBarItemsDlg::OnRemoveClick)
    EVT_BUTTON(CMenuBarItemsDlg::MoveUpId, CMenuBarItemsDlg::OnMoveUpClick)
    EVT_BUTTON(CMenuBarItemsDlg::MoveDownId, CMenuBarItemsDlg::OnMoveDownClick)
    EVT_BUTTON(CMenuBarItemsDlg::MoveLeftId, CMenuBarItemsDlg::OnMoveLeftClick)
    EVT_BUTTON(CMenuBarItemsDlg::MoveRightId, CMenuBarItemsDlg::OnMoveRightClick)
    EVT_TREE_SEL_CHANGED(CMenuBarItemsDlg::TreeId, CMenuBarItemsDlg::OnItemsSelChanged)
    EVT_TREE_BEGIN_DRAG(CMenuBarItemsDlg::TreeId, CMenuBarItemsDlg::OnBeginDrag)
    EVT_TREE_END_DRAG(CMenuBarItemsDlg::TreeId, CMenuBarItemsDlg::OnEndDrag)
wxEND_EVENT_TABLE()
// clang-format on

CMenuBarItemsDlg::CMenuBarItemsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CMenuBarItemsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                              const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CMenuBarItemsDlg::CreateControls()
{
    // Set before any child exists: the controls made below inherit the font, and
    // ConvertDialogToPixels measures the tree's size by it.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(row, 1, wxEXPAND);
    m_pTree = new wxTreeCtrl(this, TreeId, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                             wxTR_SINGLE | wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_FULL_ROW_HIGHLIGHT |
                                 wxBORDER_SIMPLE);
    row->Add(m_pTree, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    // keep says where to store the pointer of a button that UpdateButtonState switches. The other
    // four stay enabled, so their handlers must cope with any selection. wxTRANSLATE only marks a
    // label; it is looked up when the button is made.
    struct SButton
    {
        int id;
        const char* label;
        wxButton** keep;
    } const list[] = {{AddId, wxTRANSLATE("&Add..."), nullptr},
                      {AddSplitId, wxTRANSLATE("&Add Split..."), nullptr},
                      {EditId, wxTRANSLATE("&Edit..."), nullptr},
                      {RemoveId, wxTRANSLATE("&Remove"), nullptr},
                      {MoveUpId, wxTRANSLATE("Move &Up"), &m_pMoveUp},
                      {MoveDownId, wxTRANSLATE("Move &Down"), &m_pMoveDown},
                      {MoveLeftId, wxTRANSLATE("Move &Left"), &m_pMoveLeft},
                      {MoveRightId, wxTRANSLATE("Move &Right"), &m_pMoveRight}};
    bool first = true;
    for (const SButton& b : list)
    {
        wxButton* button = new wxButton(this, b.id, wxGetTranslation(b.label));
        buttons->Add(button, 0, wxEXPAND | (first ? (wxRIGHT | wxTOP | wxBOTTOM) : wxALL), 5);
        if (b.keep)
            *b.keep = button;
        first = false;
    }
    buttons->Add(5, 5, 0);
    AddStandardButtons(this, inner, wxLEFT | wxRIGHT | wxBOTTOM);
    SetSizer(top);

    // The order fixes the image numbers: 0 for the root, 1 for the items. A bitmap that fails to
    // load or is not 16 by 16 is replaced, not skipped, because skipping the first would give the
    // item image number 0 and leave number 1 empty.
    wxImageList* images = new wxImageList(16, 16, true, 2);
    for (const char* name : {"toolbox_menubar_png", "item_png"})
    {
        wxBitmap bitmap = GetEmbeddedBitmap(name);
        if (!bitmap.IsOk() || bitmap.GetWidth() != 16 || bitmap.GetHeight() != 16)
            bitmap = wxBitmap(16, 16);
        images->Add(bitmap);
    }
    m_pTree->AssignImageList(images);
    UpdateButtonState();
}

void CMenuBarItemsDlg::OnInitDialog()
{
    m_pTree->DeleteAllItems();
    m_RootItem = m_pTree->AddRoot(_("Menu Bar Items"), 0);
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
        InsertItem(m_RootItem, m_arrItems[i]);
    m_pTree->Expand(m_RootItem);
    UpdateButtonState();
}

// Appends the node before its sub-items, which need it as their parent, and expands it last, since
// a node without children has nothing to expand.
void CMenuBarItemsDlg::InsertItem(const wxTreeItemId& parent, const CMenuBarItem& item)
{
    const wxTreeItemId node = m_pTree->AppendItem(parent, item.m_strText, 1, 1, new CMenuBarTreeItemData(item));
    for (size_t i = 0; i < item.m_arrChildren.GetCount(); ++i)
        InsertItem(node, item.m_arrChildren[i]);
    m_pTree->Expand(node);
}

void CMenuBarItemsDlg::OnOK()
{
    m_arrItems.DoEmpty();
    if (m_RootItem.IsOk())
        BuildMenuArray(m_RootItem, m_arrItems);
}

// Starts at the children of node, so the root itself never becomes an item. A node without
// CMenuBarTreeItemData still yields an item with default fields, which keeps its place and its
// sub-items. Texts come from the node data, not from the labels.
void CMenuBarItemsDlg::BuildMenuArray(const wxTreeItemId& node, CArrayMenuBarItem& into) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_pTree->GetFirstChild(node, cookie); child.IsOk();
         child = m_pTree->GetNextChild(node, cookie))
    {
        CMenuBarItem* item = new CMenuBarItem;
        if (CMenuBarTreeItemData* data = dynamic_cast<CMenuBarTreeItemData*>(m_pTree->GetItemData(child)))
            data->CopyTo(*item);
        BuildMenuArray(child, item->m_arrChildren);
        into.Add(item);
    }
}

// Ends because the tree holds a finite number of labels. With "Item1" and "item2" at any depth it
// finds both taken, as case is ignored, and answers "Item3".
wxString CMenuBarItemsDlg::GetUniqueMenuName() const
{
    for (int n = 1;; ++n)
    {
        const wxString text = wxString::Format("Item%d", n);
        if (!m_RootItem.IsOk() || !FindName(text, m_RootItem))
            return text;
    }
}

bool CMenuBarItemsDlg::FindName(const wxString& text, const wxTreeItemId& node) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_pTree->GetFirstChild(node, cookie); child.IsOk();
         child = m_pTree->GetNextChild(node, cookie))
    {
        if (m_pTree->GetItemText(child).IsSameAs(text, false) || FindName(text, child))
            return true;
    }
    return false;
}

// Up and right share one condition, a previous sibling: up passes it, right moves into it. Left
// needs a parent other than the root, since a top-level item has no level to go out to. Before
// OnInitDialog the tree is empty, so all four buttons start disabled.
void CMenuBarItemsDlg::UpdateButtonState()
{
    const wxTreeItemId selected = m_pTree->GetSelection();
    if (!selected.IsOk() || selected == m_RootItem || !m_pTree->GetItemParent(selected).IsOk())
    {
        for (wxButton* button : {m_pMoveUp, m_pMoveDown, m_pMoveLeft, m_pMoveRight})
            button->Disable();
        return;
    }
    const wxTreeItemId parent = m_pTree->GetItemParent(selected);
    m_pMoveUp->Enable(m_pTree->GetPrevSibling(selected).IsOk());
    m_pMoveDown->Enable(m_pTree->GetNextSibling(selected).IsOk());
    m_pMoveLeft->Enable(parent != m_RootItem);
    m_pMoveRight->Enable(m_pTree->GetPrevSibling(selected).IsOk());
}

// With the root or nothing selected the item goes to the top level, otherwise it becomes the last
// child of the selected one. The new node is then selected, so a second add straight after it
// nests below the first: "Item1", then "Item2" inside it.
void CMenuBarItemsDlg::AppendNew(const wxString& text, const wxString& name, const wxString& url,
                                 const wxString& target)
{
    wxTreeItemId parent = m_pTree->GetSelection();
    if (!parent.IsOk())
        parent = m_RootItem;
    if (!parent.IsOk())
        return;
    const wxTreeItemId node =
        m_pTree->AppendItem(parent, text, 1, 1, new CMenuBarTreeItemData(text, name, url, target));
    m_pTree->Expand(parent);
    m_pTree->SelectItem(node);
    UpdateButtonState();
}

void CMenuBarItemsDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    CMenuBarAddItemDlg dialog(this, CMenuBarAddItemDlg::DialogId, _("Add Menu Item"));
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    // Only a suggestion: the text that comes back from the dialog is taken without another look
    // for duplicates in the tree.
    dialog.m_strItemText = GetUniqueMenuName();
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    dialog.OnOK();
    AppendNew(dialog.m_strItemText, dialog.m_strItemText, dialog.m_strLink, dialog.m_strTarget);
}

void CMenuBarItemsDlg::OnAddSplitClick(wxCommandEvent& /*event*/)
{
    AppendNew(SeparatorText, wxString(), wxString(), wxString());
}

void CMenuBarItemsDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const wxTreeItemId selected = m_pTree->GetSelection();
    if (!selected.IsOk() || selected == m_RootItem)
        return;
    // This is the tree's own object, changed in place below, so m_strExtra and the sub-items
    // survive the edit.
    CMenuBarTreeItemData* data = dynamic_cast<CMenuBarTreeItemData*>(m_pTree->GetItemData(selected));
    if (!data)
        return;
    CMenuBarAddItemDlg dialog(this, CMenuBarAddItemDlg::DialogId, _("Add Menu Item"));
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_strItemText = data->m_strText;
    dialog.m_strLink = data->m_strURL;
    dialog.m_strTarget = data->m_strTarget;
    dialog.Centre(wxBOTH);
    dialog.SetTitle(_("Edit Item"));
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    dialog.OnOK();
    // Label and data must change together: the tree and FindName use the label, BuildMenuArray the
    // data. The name is replaced by the text too, so an item with text "Home" and name "Start" has
    // "Home" for both after OK.
    m_pTree->SetItemText(selected, dialog.m_strItemText);
    data->m_strText = dialog.m_strItemText;
    data->m_strName = dialog.m_strItemText;
    data->m_strURL = dialog.m_strLink;
    data->m_strTarget = dialog.m_strTarget;
}

void CMenuBarItemsDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const wxTreeItemId selected = m_pTree->GetSelection();
    if (!selected.IsOk() || selected == m_RootItem)
        return;
    m_pTree->Delete(selected);
    UpdateButtonState();
}

void CMenuBarItemsDlg::OnMoveUpClick(wxCommandEvent& /*event*/)
{
    const wxTreeItemId selected = m_pTree->GetSelection();
    if (selected.IsOk() && selected != m_RootItem)
    {
        const wxTreeItemId parent = m_pTree->GetItemParent(selected);
        const wxTreeItemId previous = m_pTree->GetPrevSibling(selected);
        if (previous.IsOk())
        {
            // After the sibling two places up, or first.
            const wxTreeItemId after = m_pTree->GetPrevSibling(previous);
            // With A, B, C and C selected, previous is B and after is A, which gives A, C, B. With
            // B selected nothing precedes A, so after is empty and B goes first. The move deletes
            // the old node, so the returned one is selected.
            const wxTreeItemId moved = MoveTreeBranch(m_pTree, selected, parent, after, false, false);
            if (moved.IsOk())
                m_pTree->SelectItem(moved);
        }
    }
    UpdateButtonState();
}

void CMenuBarItemsDlg::OnMoveDownClick(wxCommandEvent& /*event*/)
{
    const wxTreeItemId selected = m_pTree->GetSelection();
    if (selected.IsOk() && selected != m_RootItem)
    {
        const wxTreeItemId next = m_pTree->GetNextSibling(selected);
        if (next.IsOk())
        {
            // Going right after next swaps the two: A, B, C with A selected becomes B, A, C.
            const wxTreeItemId moved =
                MoveTreeBranch(m_pTree, selected, m_pTree->GetItemParent(next), next, false, false);
            if (moved.IsOk())
                m_pTree->SelectItem(moved);
        }
    }
    UpdateButtonState();
}

void CMenuBarItemsDlg::OnMoveLeftClick(wxCommandEvent& /*event*/)
{
    const wxTreeItemId selected = m_pTree->GetSelection();
    if (selected.IsOk() && selected != m_RootItem)
    {
        const wxTreeItemId parent = m_pTree->GetItemParent(selected);
        if (parent.IsOk() && parent != m_RootItem)
        {
            // The item lands right behind its former parent: with B inside A and C after A, moving
            // B left gives A, B, C on one level. Siblings that followed B stay inside A.
            const wxTreeItemId moved =
                MoveTreeBranch(m_pTree, selected, m_pTree->GetItemParent(parent), parent, false, false);
            if (moved.IsOk())
                m_pTree->SelectItem(moved);
        }
    }
    UpdateButtonState();
}

void CMenuBarItemsDlg::OnMoveRightClick(wxCommandEvent& /*event*/)
{
    const wxTreeItemId selected = m_pTree->GetSelection();
    if (selected.IsOk() && selected != m_RootItem)
    {
        const wxTreeItemId previous = m_pTree->GetPrevSibling(selected);
        if (previous.IsOk())
        {
            // The item becomes the last child of previous. Where previous has no children,
            // GetLastChild answers an empty id and the item goes in first, which is then the same
            // place.
            const wxTreeItemId moved =
                MoveTreeBranch(m_pTree, selected, previous, m_pTree->GetLastChild(previous), false, false);
            if (moved.IsOk())
            {
                m_pTree->Expand(previous);
                m_pTree->SelectItem(moved);
            }
        }
    }
    UpdateButtonState();
}

void CMenuBarItemsDlg::OnItemsSelChanged(wxTreeEvent& event)
{
    UpdateButtonState();
    event.Skip();
}

void CMenuBarItemsDlg::OnBeginDrag(wxTreeEvent& event)
{
    // The tree starts a drag only when the handler calls Allow, so returning early here keeps the
    // root from being dragged.
    if (!event.GetItem().IsOk() || event.GetItem() == m_RootItem)
        return;
    m_DragItem = event.GetItem();
    m_bDragging = true;
    m_DropItem = wxTreeItemId();
    event.Allow();
}

void CMenuBarItemsDlg::OnEndDrag(wxTreeEvent& event)
{
    if (!m_bDragging)
        return;
    m_DropItem = event.GetItem();
    m_bDragging = false;
    if (!m_DropItem.IsOk() || m_DropItem == m_DragItem || !m_DragItem.IsOk())
        return;
    // MoveTreeBranch tests append before after, so a moved item ends up last below the drop
    // target, even when dropped on its own parent. A drop inside its own branch answers an empty
    // id and changes nothing.
    const wxTreeItemId moved = MoveTreeBranch(m_pTree, m_DragItem, m_DropItem, wxTreeItemId(), true, true);
    m_DragItem = wxTreeItemId();
    if (moved.IsOk())
    {
        m_pTree->Expand(m_DropItem);
        m_pTree->SelectItem(moved);
    }
    UpdateButtonState();
}
