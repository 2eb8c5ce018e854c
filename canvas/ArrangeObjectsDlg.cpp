/*
 * Shows a container's child objects as rows of a list, lets the user shift the selected row by one
 * place, and turns the final row order back into child ids. The document, page item and child ids
 * must be set before OnInitDialog fills the list. From then on the rows hold the working order,
 * and m_arrChildIDs stays as it was until OnOK rebuilds it. Each row carries its object's numeric
 * id as item data, which ties the two ends together.
 */
#include "canvas/ArrangeObjectsDlg.h"

#include "controls/ObjectsImageList.h"
#include "model/BriselDoc.h"
#include "objects/BriselObject.h"

#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

wxBEGIN_EVENT_TABLE(CArrangeObjectsDlg, wxDialog)
    EVT_BUTTON(CArrangeObjectsDlg::MoveUpId, CArrangeObjectsDlg::OnMoveupClick)
    EVT_BUTTON(CArrangeObjectsDlg::MoveDownId, CArrangeObjectsDlg::OnMovedownClick)
wxEND_EVENT_TABLE()

CArrangeObjectsDlg::CArrangeObjectsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CArrangeObjectsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    // On failure no controls are built, so m_pList stays null, which the other handlers test for.
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog"))
        return false;
    CreateControls();
    // Needs the sizer set by CreateControls; it fits the dialog to its contents and makes that the
    // minimum size, so centring comes afterwards.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void CArrangeObjectsDlg::CreateControls()
{
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    m_pList = new wxListCtrl(this, ListId, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxSIMPLE_BORDER);
    m_pList->AppendColumn(_("ID"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE_USEHEADER);
    if (wxImageList* images = CreateObjectsImageList())
        m_pList->AssignImageList(images, wxIMAGE_LIST_SMALL);
    row->Add(m_pList, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(new wxButton(this, MoveUpId, _("Move &Up")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, MoveDownId, _("Move Down")), 0, wxEXPAND | wxALL, 5);
    buttons->AddSpacer(20);
    buttons->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxEXPAND | wxALL, 5);
    row->Add(buttons, 0, wxALL, 5);
    SetSizer(row);
}

int CArrangeObjectsDlg::GetImageIndex(int id)
{
    CBriselObject* object = m_pDoc ? m_pDoc->GetObjectFromID(m_pPageItem, id) : nullptr;
    return object ? object->GetImageIndex() : 0;
}

void CArrangeObjectsDlg::OnInitDialog()
{
    if (!m_pList || !m_pDoc)
        return;
    // Clearing first keeps a repeated call from doubling the rows.
    m_pList->DeleteAllItems();
    for (size_t i = 0; i < m_arrChildIDs.GetCount(); ++i)
    {
        // An id that names no object has no row: it is dropped on OK.
        CBriselObject* object = m_pDoc->GetObjectFromID(m_pPageItem, m_arrChildIDs[i]);
        if (!object)
            continue;
        const long row = m_pList->InsertItem(m_pList->GetItemCount(), object->m_strID, object->GetImageIndex());
        // The visible text is m_strID, but OnOK reads this number back.
        m_pList->SetItemData(row, m_arrChildIDs[i]);
    }
}

// Exchanges text, id and image of two rows; all three must move together or a row would show one
// object and store another.
void CArrangeObjectsDlg::Swap(long row, long other)
{
    const wxString text = m_pList->GetItemText(row);
    const wxUIntPtr data = m_pList->GetItemData(row);
    wxListItem item;
    item.SetId(row);
    item.SetMask(wxLIST_MASK_IMAGE);
    m_pList->GetItem(item);
    const int image = item.GetImage();
    wxListItem otherItem;
    otherItem.SetId(other);
    otherItem.SetMask(wxLIST_MASK_IMAGE);
    m_pList->GetItem(otherItem);
    m_pList->SetItemText(row, m_pList->GetItemText(other));
    m_pList->SetItemData(row, m_pList->GetItemData(other));
    m_pList->SetItemImage(row, otherItem.GetImage());
    m_pList->SetItemText(other, text);
    m_pList->SetItemData(other, data);
    m_pList->SetItemImage(other, image);
    // The selection follows the moved object, so repeated clicks carry it on: from row 2 to 1,
    // then to 0.
    m_pList->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    m_pList->SetItemState(other, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void CArrangeObjectsDlg::OnMoveupClick(wxCommandEvent& /*event*/)
{
    const long row = m_pList ? m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
    // Covers both no selection (-1) and the top row (0).
    if (row <= 0)
        return;
    Swap(row, row - 1);
}

void CArrangeObjectsDlg::OnMovedownClick(wxCommandEvent& /*event*/)
{
    const long row = m_pList ? m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
    // A null list gives row -1, so the first test returns before m_pList is used. With 3 rows, row
    // 2 stops here.
    if (row < 0 || row + 1 >= m_pList->GetItemCount())
        return;
    Swap(row, row + 1);
}

void CArrangeObjectsDlg::OnOK()
{
    if (!m_pList)
        return;
    // With ids 5, 9, 7 where 9 names no object, moving 7 up yields 7, 5.
    m_arrChildIDs.Clear();
    for (long row = 0; row < m_pList->GetItemCount(); ++row)
        m_arrChildIDs.Add(static_cast<int>(m_pList->GetItemData(row)));
}
