#include "objects/menu/ui/AddMegaMenuItemDlg.h"

#include "controls/EmbeddedImages.h"
#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "objects/BriselObject.h"
#include "objects/menu/WebMegaMenu.h"
#include "objects/menu/ui/MenuBarAddItemDlg.h"
#include "objects/menu/ui/MenuBarTreeItemData.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/treectrl.h>
#include <wx/valgen.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CAddMegaMenuItemDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CAddMegaMenuItemDlg, wxDialog)
    EVT_CHOICE(CAddMegaMenuItemDlg::LayoutId, CAddMegaMenuItemDlg::OnMenuLayoutSelected)
    EVT_BUTTON(CAddMegaMenuItemDlg::AddId, CAddMegaMenuItemDlg::OnAddChildClick)
    EVT_BUTTON(CAddMegaMenuItemDlg::EditId, CAddMegaMenuItemDlg::OnEditClick)
    EVT_BUTTON(CAddMegaMenuItemDlg::RemoveId, CAddMegaMenuItemDlg::OnRemoveClick)
    EVT_BUTTON(CAddMegaMenuItemDlg::AddCategoryId, CAddMegaMenuItemDlg::OnAddParentClick)
    EVT_BUTTON(CAddMegaMenuItemDlg::MoveUpId, CAddMegaMenuItemDlg::OnMoveupClick)
    EVT_BUTTON(CAddMegaMenuItemDlg::MoveDownId, CAddMegaMenuItemDlg::OnMovedownClick)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
const int kCategoryImage = 0;
const int kLinkImage = 1;
} // namespace

CAddMegaMenuItemDlg::CAddMegaMenuItemDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

CAddMegaMenuItemDlg::~CAddMegaMenuItemDlg() = default;

bool CAddMegaMenuItemDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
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

void CAddMegaMenuItemDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    const int labelWidth = ConvertDialogToPixels(wxSize(50, -1)).x;
    const int fieldWidth = ConvertDialogToPixels(wxSize(100, -1)).x;
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, 5);

    wxStaticBoxSizer* general = new wxStaticBoxSizer(wxVERTICAL, this, _("General"));
    wxWindow* box = general->GetStaticBox();
    wxBoxSizer* textRow = new wxBoxSizer(wxHORIZONTAL);
    textRow->Add(new wxStaticText(box, wxID_STATIC, _("Button Text:"), wxDefaultPosition, wxSize(labelWidth, -1)), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    textRow->Add(new wxTextCtrl(box, ButtonTextId, wxEmptyString, wxDefaultPosition, wxSize(fieldWidth, -1), 0,
                                wxGenericValidator(&m_strButtonText)),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    general->Add(textRow, 0, wxEXPAND);
    wxBoxSizer* layoutRow = new wxBoxSizer(wxHORIZONTAL);
    layoutRow->Add(new wxStaticText(box, wxID_STATIC, _("Menu Layout:"), wxDefaultPosition, wxSize(labelWidth, -1)),
                   0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxArrayString layouts;
    for (const char* text : {wxTRANSLATE("Columns only"), wxTRANSLATE("Rows only"), wxTRANSLATE("2 columns"),
                             wxTRANSLATE("3 columns"), wxTRANSLATE("4 columns"), wxTRANSLATE("Simple Menu"),
                             wxTRANSLATE("Button only (no sub menu)")})
        layouts.Add(wxGetTranslation(text));
    m_pLayout = new wxChoice(box, LayoutId, wxDefaultPosition, wxSize(fieldWidth, -1), layouts, 0,
                             wxGenericValidator(&m_nMenuLayout));
    layoutRow->Add(m_pLayout, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    general->Add(layoutRow, 0);
    column->Add(general, 0, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);

    wxStaticBoxSizer* itemsBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Items"));
    box = itemsBox->GetStaticBox();
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    const wxSize viewSize = ConvertDialogToPixels(wxSize(252, 169));
    m_pTree = new wxTreeCtrl(box, TreeId, wxDefaultPosition, viewSize,
                             wxTR_SINGLE | wxTR_HIDE_ROOT | wxTR_NO_BUTTONS | wxTR_FULL_ROW_HIGHLIGHT |
                                 wxTR_NO_LINES | wxBORDER_SIMPLE);
    row->Add(m_pTree, 0, wxALL, 5);
    m_pList = new wxListCtrl(box, ListId, wxDefaultPosition, viewSize,
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_pList->InsertColumn(0, _("Text"));
    m_pList->InsertColumn(1, _("URL"));
    m_pList->Hide();
    row->Add(m_pList, 0, wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    auto button = [&](int id, const wxString& label, int flags) {
        wxButton* made = new wxButton(box, id, label);
        buttons->Add(made, 0, flags, 5);
        return made;
    };
    m_pAdd = button(AddId, _("&Add..."), wxEXPAND | wxLEFT | wxTOP | wxBOTTOM);
    button(EditId, _("&Edit..."), wxEXPAND | wxLEFT | wxTOP | wxBOTTOM);
    m_pRemove = button(RemoveId, _("&Remove"), wxEXPAND | wxLEFT | wxTOP | wxBOTTOM);
    m_pAddCategory = button(AddCategoryId, _("Add &Category"), wxEXPAND | wxLEFT | wxTOP | wxBOTTOM);
    buttons->Add(7, 0, 1);
    m_pMoveUp = button(MoveUpId, _("Move &Up"), wxLEFT | wxTOP | wxBOTTOM);
    m_pMoveDown = button(MoveDownId, _("Move &Down"), wxALL);
    row->Add(buttons, 0, wxEXPAND);
    itemsBox->Add(row, 0, wxEXPAND);
    column->Add(itemsBox, 0, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, column, 0);
    SetSizer(top);

    wxImageList* images = new wxImageList(16, 16, true, 2);
    for (const char* name : {"folder_png", "item_png"})
    {
        wxBitmap bitmap = GetEmbeddedBitmap(name);
        if (!bitmap.IsOk() || bitmap.GetWidth() != 16 || bitmap.GetHeight() != 16)
            bitmap = wxBitmap(16, 16);
        images->Add(bitmap);
    }
    m_pTree->AssignImageList(images);
}

wxTreeItemId CAddMegaMenuItemDlg::GetRoot()
{
    wxTreeItemId root = m_pTree->GetRootItem();
    if (!root.IsOk())
        root = m_pTree->AddRoot(_("Menu"));
    return root;
}

bool CAddMegaMenuItemDlg::IsCategory(const wxTreeItemId& node) const
{
    auto* data = node.IsOk() ? dynamic_cast<CMenuBarTreeItemData*>(m_pTree->GetItemData(node)) : nullptr;
    return data && data->m_strURL == CWebMegaMenu::CategoryURL;
}

void CAddMegaMenuItemDlg::InsertItem(const wxTreeItemId& parent, const CMenuBarItem& item)
{
    const int image = item.m_strURL == CWebMegaMenu::CategoryURL ? kCategoryImage : kLinkImage;
    const wxTreeItemId node = m_pTree->AppendItem(parent, item.m_strText, image, image, new CMenuBarTreeItemData(item));
    for (size_t i = 0; i < item.m_arrChildren.GetCount(); ++i)
        InsertItem(node, item.m_arrChildren[i]);
    m_pTree->Expand(node);
}

wxTreeItemId CAddMegaMenuItemDlg::AppendCategory(const wxString& text)
{
    const wxTreeItemId node =
        m_pTree->AppendItem(GetRoot(), text, kCategoryImage, kCategoryImage,
                            new CMenuBarTreeItemData(text, wxString(), CWebMegaMenu::CategoryURL, wxString()));
    m_pTree->Expand(node);
    return node;
}

void CAddMegaMenuItemDlg::BuildMenuArray(const wxTreeItemId& node, CArrayMenuBarItem& into) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_pTree->GetFirstChild(node, cookie); child.IsOk();
         child = m_pTree->GetNextChild(node, cookie))
    {
        CMenuBarItem* item = new CMenuBarItem;
        if (auto* data = dynamic_cast<CMenuBarTreeItemData*>(m_pTree->GetItemData(child)))
            data->CopyTo(*item);
        BuildMenuArray(child, item->m_arrChildren);
        into.Add(item);
    }
}

void CAddMegaMenuItemDlg::TreeLinks(CArrayMenuBarItem& links) const
{
    CArrayMenuBarItem tree;
    const wxTreeItemId root = m_pTree->GetRootItem();
    if (root.IsOk())
        BuildMenuArray(root, tree);
    for (size_t i = 0; i < tree.GetCount(); ++i)
    {
        if (tree[i].m_strURL != CWebMegaMenu::CategoryURL)
        {
            CMenuBarItem link = tree[i];
            link.m_arrChildren.DoEmpty();
            links.Add(link);
            continue;
        }
        for (size_t j = 0; j < tree[i].m_arrChildren.GetCount(); ++j)
        {
            CMenuBarItem link = tree[i].m_arrChildren[j];
            link.m_arrChildren.DoEmpty();
            links.Add(link);
        }
    }
}

void CAddMegaMenuItemDlg::AppendRow(const CMenuBarItem& item)
{
    CMenuBarItem* copy = new CMenuBarItem(item);
    copy->m_arrChildren.DoEmpty();
    m_rows.emplace_back(copy);
    const long row = m_pList->InsertItem(m_pList->GetItemCount(), item.m_strText);
    UpdateRow(row);
}

void CAddMegaMenuItemDlg::UpdateRow(long row)
{
    if (row < 0 || row >= static_cast<long>(m_rows.size()))
        return;
    const CMenuBarItem& item = *m_rows[static_cast<size_t>(row)];
    m_pList->SetItemText(row, item.m_strText);
    m_pList->SetItem(row, 1, GetDisplayURL(item.m_strURL, m_pDoc, m_pPageItem));
}

void CAddMegaMenuItemDlg::FillList(const CArrayMenuBarItem& links)
{
    m_pList->DeleteAllItems();
    m_rows.clear();
    for (size_t i = 0; i < links.GetCount(); ++i)
    {
        AppendRow(links[i]);
        if (m_nMenuLayout == CWebMegaMenu::LayoutButtonOnly)
            break;
    }
    MakeSureButtonExists();
    m_pList->SetColumnWidth(0, m_pList->GetItemCount() ? wxLIST_AUTOSIZE : wxLIST_AUTOSIZE_USEHEADER);
    m_pList->SetColumnWidth(1, m_pList->GetItemCount() ? wxLIST_AUTOSIZE : wxLIST_AUTOSIZE_USEHEADER);
}

void CAddMegaMenuItemDlg::MakeSureButtonExists()
{
    if (m_nMenuLayout != CWebMegaMenu::LayoutButtonOnly || m_pList->GetItemCount() > 0)
        return;
    CMenuBarItem link;
    link.m_strText = _("Link");
    link.m_strURL = CWebMegaMenu::DefaultLink;
    AppendRow(link);
}

void CAddMegaMenuItemDlg::ApplyLayout()
{
    const bool tree = IsTreeLayout(m_nMenuLayout);
    m_pList->Show(!tree);
    m_pTree->Show(tree);
    m_pAddCategory->Enable(tree);
    for (wxButton* button : {m_pAdd, m_pRemove, m_pMoveUp, m_pMoveDown})
        button->Enable(m_nMenuLayout < CWebMegaMenu::LayoutButtonOnly);
    Layout();
    GetSizer()->SetSizeHints(this);
}

void CAddMegaMenuItemDlg::OnInitDialog()
{
    m_nMenuLayout = std::clamp(m_nMenuLayout, 0, static_cast<int>(CWebMegaMenu::LayoutButtonOnly));
    m_pLayout->SetSelection(m_nMenuLayout);
    m_pTree->DeleteAllItems();
    const wxTreeItemId root = GetRoot();
    if (IsTreeLayout(m_nMenuLayout))
    {
        for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
            InsertItem(root, m_arrItems[i]);
    }
    else
        FillList(m_arrItems);
    m_nShownLayout = m_nMenuLayout;
    ApplyLayout();
}

void CAddMegaMenuItemDlg::OnOK()
{
    m_arrItems.DoEmpty();
    if (IsTreeLayout(m_nShownLayout))
    {
        BuildMenuArray(GetRoot(), m_arrItems);
        return;
    }
    for (const auto& row : m_rows)
    {
        m_arrItems.Add(*row);
        if (m_nShownLayout == CWebMegaMenu::LayoutButtonOnly)
            break;
    }
}

void CAddMegaMenuItemDlg::OnMenuLayoutSelected(wxCommandEvent& /*event*/)
{
    TransferDataFromWindow();
    m_nMenuLayout = std::clamp(m_pLayout->GetSelection(), 0, static_cast<int>(CWebMegaMenu::LayoutButtonOnly));
    const bool wasTree = IsTreeLayout(m_nShownLayout);
    if (!IsTreeLayout(m_nMenuLayout))
    {
        // The links shown so far become the list.
        CArrayMenuBarItem links;
        if (wasTree)
            TreeLinks(links);
        else
            for (const auto& row : m_rows)
                links.Add(*row);
        FillList(links);
    }
    else if (!wasTree)
    {
        // The list becomes one category.
        m_pTree->DeleteAllItems();
        const wxTreeItemId category = AppendCategory("Category");
        for (const auto& row : m_rows)
            InsertItem(category, *row);
        m_pTree->Expand(category);
    }
    m_nShownLayout = m_nMenuLayout;
    ApplyLayout();
}

long CAddMegaMenuItemDlg::SelectedRow() const
{
    return m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

bool CAddMegaMenuItemDlg::EditLink(wxString& text, wxString& link, wxString& target, bool adding,
                                   const wxString& title)
{
    CMenuBarAddItemDlg dialog(this, CMenuBarAddItemDlg::DialogId, _("Add Menu Item"));
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_strItemText = text;
    if (!adding)
    {
        dialog.m_strLink = link;
        dialog.m_strTarget = target;
    }
    dialog.TransferDataToWindow();
    dialog.Centre(wxBOTH);
    if (!title.empty())
        dialog.SetTitle(title);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    text = dialog.m_strItemText;
    link = dialog.m_strLink;
    target = dialog.m_strTarget;
    return true;
}

void CAddMegaMenuItemDlg::OnAddChildClick(wxCommandEvent& /*event*/)
{
    if (m_nShownLayout == CWebMegaMenu::LayoutButtonOnly)
        return;
    wxString text = "Link", link, target;
    if (!EditLink(text, link, target, true, wxString()))
        return;
    if (!IsTreeLayout(m_nShownLayout))
    {
        CMenuBarItem item;
        item.m_strText = item.m_strName = text;
        item.m_strURL = link;
        item.m_strTarget = target;
        AppendRow(item);
        const long row = m_pList->GetItemCount() - 1;
        m_pList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        return;
    }
    // Into the chosen category (a chosen link's own), else the last; one
    // is made when there is none.
    const wxTreeItemId root = GetRoot();
    wxTreeItemId parent;
    wxTreeItemId selected = m_pTree->GetSelection();
    while (selected.IsOk() && selected != root && !IsCategory(selected))
        selected = m_pTree->GetItemParent(selected);
    if (selected.IsOk() && selected != root)
        parent = selected;
    else
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_pTree->GetFirstChild(root, cookie); child.IsOk();
             child = m_pTree->GetNextChild(root, cookie))
        {
            if (IsCategory(child))
                parent = child;
        }
    }
    if (!parent.IsOk())
        parent = AppendCategory("Category");
    m_pTree->AppendItem(parent, text, kLinkImage, kLinkImage, new CMenuBarTreeItemData(text, text, link, target));
    m_pTree->Expand(parent);
}

void CAddMegaMenuItemDlg::OnAddParentClick(wxCommandEvent& /*event*/)
{
    if (!IsTreeLayout(m_nShownLayout))
        return;
    wxTextEntryDialog ask(this, _("Category"), _("Category"), wxEmptyString, wxOK | wxCANCEL | wxCENTRE);
    if (ShowModalDialog(ask) != wxID_OK || ask.GetValue().empty())
        return;
    AppendCategory(ask.GetValue());
}

void CAddMegaMenuItemDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    if (IsTreeLayout(m_nShownLayout))
    {
        const wxTreeItemId node = m_pTree->GetSelection();
        auto* data = node.IsOk() && node != m_pTree->GetRootItem()
                         ? dynamic_cast<CMenuBarTreeItemData*>(m_pTree->GetItemData(node))
                         : nullptr;
        if (!data)
            return;
        if (data->m_strURL == CWebMegaMenu::CategoryURL)
        {
            wxTextEntryDialog ask(this, _("Category"), _("Category"), data->m_strText, wxOK | wxCANCEL | wxCENTRE);
            if (ShowModalDialog(ask) != wxID_OK || ask.GetValue().empty())
                return;
            data->m_strText = ask.GetValue();
            m_pTree->SetItemText(node, data->m_strText);
            return;
        }
        wxString text = data->m_strText, link = data->m_strURL, target = data->m_strTarget;
        if (!EditLink(text, link, target, false, _("Edit Item")))
            return;
        data->m_strText = data->m_strName = text;
        data->m_strURL = link;
        data->m_strTarget = target;
        m_pTree->SetItemText(node, text);
        return;
    }
    if (m_nShownLayout == CWebMegaMenu::LayoutButtonOnly)
    {
        MakeSureButtonExists();
        m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    const long row = SelectedRow();
    if (row < 0 || row >= static_cast<long>(m_rows.size()))
        return;
    CMenuBarItem& item = *m_rows[static_cast<size_t>(row)];
    wxString text = item.m_strText, link = item.m_strURL, target = item.m_strTarget;
    if (!EditLink(text, link, target, false, _("Edit Menu Item")))
        return;
    item.m_strText = item.m_strName = text;
    item.m_strURL = link;
    item.m_strTarget = target;
    UpdateRow(row);
}

void CAddMegaMenuItemDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    if (m_nShownLayout == CWebMegaMenu::LayoutButtonOnly)
        return;
    if (!IsTreeLayout(m_nShownLayout))
    {
        const long row = SelectedRow();
        if (row < 0 || row >= static_cast<long>(m_rows.size()))
            return;
        m_rows.erase(m_rows.begin() + row);
        m_pList->DeleteItem(row);
        return;
    }
    const wxTreeItemId node = m_pTree->GetSelection();
    if (node.IsOk() && node != m_pTree->GetRootItem())
        m_pTree->Delete(node);
}

void CAddMegaMenuItemDlg::OnMoveupClick(wxCommandEvent& /*event*/)
{
    if (!IsTreeLayout(m_nShownLayout))
    {
        const long row = SelectedRow();
        if (row <= 0 || row >= static_cast<long>(m_rows.size()) || m_nShownLayout != CWebMegaMenu::LayoutSimple)
            return;
        std::swap(m_rows[static_cast<size_t>(row)], m_rows[static_cast<size_t>(row - 1)]);
        UpdateRow(row);
        UpdateRow(row - 1);
        m_pList->SetItemState(row, 0, wxLIST_STATE_SELECTED);
        m_pList->SetItemState(row - 1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        return;
    }
    const wxTreeItemId node = m_pTree->GetSelection();
    if (!node.IsOk() || node == m_pTree->GetRootItem())
        return;
    const wxTreeItemId previous = m_pTree->GetPrevSibling(node);
    if (!previous.IsOk())
        return;
    const wxTreeItemId moved = MoveTreeBranch(m_pTree, node, m_pTree->GetItemParent(node),
                                              m_pTree->GetPrevSibling(previous), false, false);
    if (moved.IsOk())
    {
        m_pTree->Expand(moved);
        m_pTree->SelectItem(moved);
    }
}

void CAddMegaMenuItemDlg::OnMovedownClick(wxCommandEvent& /*event*/)
{
    if (!IsTreeLayout(m_nShownLayout))
    {
        const long row = SelectedRow();
        if (row < 0 || row + 1 >= static_cast<long>(m_rows.size()) || m_nShownLayout != CWebMegaMenu::LayoutSimple)
            return;
        std::swap(m_rows[static_cast<size_t>(row)], m_rows[static_cast<size_t>(row + 1)]);
        UpdateRow(row);
        UpdateRow(row + 1);
        m_pList->SetItemState(row, 0, wxLIST_STATE_SELECTED);
        m_pList->SetItemState(row + 1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        return;
    }
    const wxTreeItemId node = m_pTree->GetSelection();
    if (!node.IsOk() || node == m_pTree->GetRootItem())
        return;
    const wxTreeItemId next = m_pTree->GetNextSibling(node);
    if (!next.IsOk())
        return;
    const wxTreeItemId moved = MoveTreeBranch(m_pTree, node, m_pTree->GetItemParent(next), next, false, false);
    if (moved.IsOk())
    {
        m_pTree->Expand(moved);
        m_pTree->SelectItem(moved);
    }
}
