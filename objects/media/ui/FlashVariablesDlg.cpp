/*
 * The dialog reuses the list and buttons of CHiddenFieldsDlg and puts its own handlers in place of
 * the base's for Add, Edit and the double click. Both handlers write straight into the list
 * control's two columns, name and value.
 */
#include "objects/media/ui/FlashVariablesDlg.h"

#include "core/ModalDialog.h"
#include "dialogs/AddFieldDlg.h"

#include <wx/button.h>
#include <wx/listctrl.h>

CFlashVariablesDlg::CFlashVariablesDlg(wxWindow* parent, wxWindowID id, const wxString& caption)
    : CHiddenFieldsDlg(parent, id, caption)
{
    // Unbind finds a handler only by the same event, method, object and id, hence the cast to the
    // base.
    Unbind(wxEVT_BUTTON, &CHiddenFieldsDlg::OnAddClick, static_cast<CHiddenFieldsDlg*>(this), ID_ADD);
    Unbind(wxEVT_BUTTON, &CHiddenFieldsDlg::OnEditClick, static_cast<CHiddenFieldsDlg*>(this), ID_EDIT);
    // OnDoubleClick skips its event, so a base handler left bound here would run as well and open
    // a second dialog.
    m_fieldList->Unbind(wxEVT_LEFT_DCLICK, &CHiddenFieldsDlg::OnLeftDoubleClick, static_cast<CHiddenFieldsDlg*>(this));
    Bind(wxEVT_BUTTON, &CFlashVariablesDlg::OnAddVariable, this, ID_ADD);
    Bind(wxEVT_BUTTON, &CFlashVariablesDlg::OnEditVariable, this, ID_EDIT);
    m_fieldList->Bind(wxEVT_LEFT_DCLICK, &CFlashVariablesDlg::OnDoubleClick, this);
}

void CFlashVariablesDlg::OnAddVariable(wxCommandEvent& /*event*/)
{
    CAddFieldDlg dialog(this, ID_FIELD_DIALOG, _("Add Flash Variable"));
    dialog.Centre(wxBOTH);
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // Inserting at the item count appends; the returned row takes the value column.
    const long row = m_fieldList->InsertItem(m_fieldList->GetItemCount(), dialog.m_name);
    m_fieldList->SetItem(row, 1, dialog.m_value);
}

void CFlashVariablesDlg::OnEditVariable(wxCommandEvent& /*event*/)
{
    // With several rows selected, the first one is edited.
    const long row = m_fieldList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    CAddFieldDlg dialog(this, ID_FIELD_DIALOG, _("Edit Flash Variable"));
    dialog.m_name = m_fieldList->GetItemText(row, 0);
    dialog.m_value = m_fieldList->GetItemText(row, 1);
    dialog.Centre(wxBOTH);
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    m_fieldList->SetItem(row, 0, dialog.m_name);
    m_fieldList->SetItem(row, 1, dialog.m_value);
}

void CFlashVariablesDlg::OnDoubleClick(wxMouseEvent& event)
{
    wxCommandEvent edit(wxEVT_BUTTON, ID_EDIT);
    OnEditVariable(edit);
    event.Skip();
}
