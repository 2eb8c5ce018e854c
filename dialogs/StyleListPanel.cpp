#include "dialogs/StyleListPanel.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// clang-format off
wxBEGIN_EVENT_TABLE(CStyleListPanel, wxPanel)
    EVT_BUTTON(CStyleListPanel::ID_ADD, CStyleListPanel::OnAddClick)
    EVT_BUTTON(CStyleListPanel::ID_EDIT, CStyleListPanel::OnEditClick)
    EVT_BUTTON(CStyleListPanel::ID_COPY, CStyleListPanel::OnCopyClick)
    EVT_BUTTON(CStyleListPanel::ID_REMOVE, CStyleListPanel::OnDeleteClick)
    EVT_LIST_ITEM_SELECTED(CStyleListPanel::ID_LIST, CStyleListPanel::OnStylesSelected)
    EVT_LIST_DELETE_ITEM(CStyleListPanel::ID_LIST, CStyleListPanel::OnListDeleteItem)
wxEND_EVENT_TABLE()
// clang-format on

CStyleListPanel::CStyleListPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxPanel::Create(parent, id, pos, size, style);
}

void CStyleListPanel::CreateControls(const wxString& column, bool stretchPreview)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(row, 1, wxEXPAND | wxALL, 5);

    m_pList = new wxListCtrl(this, ID_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_pList->AppendColumn(column);
    row->Add(m_pList, 1, wxEXPAND | wxALL, 5);
    m_pList->Bind(wxEVT_LEFT_DCLICK, &CStyleListPanel::OnLeftDoubleClick, this);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxALIGN_TOP | wxALL, 5);
    buttons->Add(new wxButton(this, ID_ADD, _("&Add...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_COPY, _("&Copy...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxALL, 5);

    inner->Add(new wxStaticText(this, wxID_STATIC, _("Preview:")), 0, wxALIGN_LEFT | wxALL, 5);
    inner->Add(CreatePreview(), 0, (stretchPreview ? wxEXPAND : 0) | wxALL, 5);
    top->Fit(this);
}

int CStyleListPanel::GetSelectedRow() const
{
    return m_pList ? static_cast<int>(m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) : -1;
}

void CStyleListPanel::SelectRow(int row)
{
    for (int i = 0; i < m_pList->GetItemCount(); ++i)
        m_pList->SetItemState(i, 0, wxLIST_STATE_SELECTED);
    if (row < 0 || row >= m_pList->GetItemCount())
        return;
    m_pList->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_pList->EnsureVisible(row);
    // The selection event shows the preview; set from code it may not come.
    UpdatePreview(row);
}

int CStyleListPanel::GetRowCount() const
{
    return m_pList->GetItemCount();
}

wxString CStyleListPanel::GetRowText(int row) const
{
    return m_pList->GetItemText(row);
}

int CStyleListPanel::AppendRow(const wxString& text)
{
    return static_cast<int>(m_pList->InsertItem(m_pList->GetItemCount(), text));
}

wxColour CStyleListPanel::GetTransparentBackgroundColor() const
{
    if (auto* book = dynamic_cast<wxNotebook*>(GetParent()))
    {
        const wxColour theme = book->GetThemeBackgroundColour();
        if (theme.IsOk())
            return theme;
    }
    return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
}

void CStyleListPanel::OnAddClick(wxCommandEvent& /*event*/)
{
    AddItem(false);
}

void CStyleListPanel::OnEditClick(wxCommandEvent& /*event*/)
{
    EditItem();
}

void CStyleListPanel::OnCopyClick(wxCommandEvent& /*event*/)
{
    AddItem(true);
}

void CStyleListPanel::OnDeleteClick(wxCommandEvent& /*event*/)
{
    RemoveItem();
}

void CStyleListPanel::OnStylesSelected(wxListEvent& event)
{
    UpdatePreview(static_cast<int>(event.GetIndex()));
    event.Skip();
}

void CStyleListPanel::OnListDeleteItem(wxListEvent& event)
{
    event.Skip();
}

void CStyleListPanel::OnLeftDoubleClick(wxMouseEvent& event)
{
    EditItem();
    event.Skip();
}
