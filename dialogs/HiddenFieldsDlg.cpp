/*
 * Edits a list of hidden form fields, each held in m_fields as one string and shown as a name and
 * a value column. OnInitDialog splits the strings into rows, the buttons change only the rows, and
 * OnOK joins the rows back into m_fields. The list control is thus the working copy, and m_fields
 * keeps its old content until OnOK runs.
 */
#include "dialogs/HiddenFieldsDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/AddFieldDlg.h"
#include "objects/form/HiddenFieldCodec.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

CHiddenFieldsDlg::CHiddenFieldsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

CHiddenFieldsDlg::~CHiddenFieldsDlg() = default;

bool CHiddenFieldsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                              const wxSize& size, long style)
{
    // Makes validation and data transfer descend into child windows' own children, not just direct
    // children.
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    // The sizer exists only once CreateControls has run; its minimum size then becomes the
    // dialog's smallest size, before centring uses the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CHiddenFieldsDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 5);

    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(row, 1, wxEXPAND, 0);
    // Single selection is what lets GetSelectedRow stand for the whole selection.
    m_fieldList = new wxListCtrl(this, ID_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                                 wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_fieldList->AppendColumn(_("Name"));
    m_fieldList->AppendColumn(_("Value"));
    m_fieldList->SetColumnWidth(0, wxLIST_AUTOSIZE_USEHEADER);
    m_fieldList->SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);
    row->Add(m_fieldList, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);

    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxLEFT | wxTOP | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, ID_ADD, _("&Add...")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxALL, 5);

    AddStandardButtons(this, inner);
    SetSizer(outer);

    Bind(wxEVT_BUTTON, &CHiddenFieldsDlg::OnAddClick, this, ID_ADD);
    Bind(wxEVT_BUTTON, &CHiddenFieldsDlg::OnEditClick, this, ID_EDIT);
    Bind(wxEVT_BUTTON, &CHiddenFieldsDlg::OnRemoveClick, this, ID_REMOVE);
    // Bound on the list itself, since mouse events do not propagate to the parent as button
    // commands do.
    m_fieldList->Bind(wxEVT_LEFT_DCLICK, &CHiddenFieldsDlg::OnLeftDoubleClick, this);
}

void CHiddenFieldsDlg::OnInitDialog()
{
    // Emptied first, so a repeated call does not show the fields twice.
    m_fieldList->DeleteAllItems();
    for (const wxString& field : m_fields)
    {
        wxString name, value;
        CHiddenFieldCodec::SplitLoose(field, name, value);
        // InsertItem sets column 0 and returns the row's index, which SetItem needs for the value.
        // Inserting at the item count keeps the order of m_fields.
        const long row = m_fieldList->InsertItem(m_fieldList->GetItemCount(), name);
        m_fieldList->SetItem(row, 1, value);
    }
}

// Rebuilds m_fields from the rows in display order and returns how many there are, 0 for an empty
// list.
int CHiddenFieldsDlg::OnOK()
{
    m_fields.Clear();
    const int rows = m_fieldList->GetItemCount();
    for (int row = 0; row < rows; ++row)
        m_fields.Add(CHiddenFieldCodec::Join(m_fieldList->GetItemText(row, 0), m_fieldList->GetItemText(row, 1)));
    return rows;
}

long CHiddenFieldsDlg::GetSelectedRow() const
{
    // Starting at -1 searches from the first row; the result is -1 when nothing is selected, which
    // callers test for.
    return m_fieldList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void CHiddenFieldsDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    CAddFieldDlg dialog(this, ID_FIELD_DIALOG, _("Add Hidden Field"));
    dialog.Centre(wxBOTH);
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // Names are not compared with existing rows, so a second field of the same name gets its own
    // row.
    const long row = m_fieldList->InsertItem(m_fieldList->GetItemCount(), dialog.m_name);
    m_fieldList->SetItem(row, 1, dialog.m_value);
}

void CHiddenFieldsDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row < 0)
        return;
    CAddFieldDlg dialog(this, ID_FIELD_DIALOG, _("Add Hidden Field"));
    // The dialog starts from the row's texts, and the row is rewritten only after OK, so
    // cancelling keeps it.
    dialog.m_name = m_fieldList->GetItemText(row, 0);
    dialog.m_value = m_fieldList->GetItemText(row, 1);
    dialog.Centre(wxBOTH);
    dialog.SetTitle(_("Edit Hidden Field"));
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    m_fieldList->SetItem(row, 0, dialog.m_name);
    m_fieldList->SetItem(row, 1, dialog.m_value);
}

void CHiddenFieldsDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row >= 0)
        m_fieldList->DeleteItem(row);
}

void CHiddenFieldsDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    // Takes the same path as the Edit button, so a double click with no row selected does nothing.
    wxCommandEvent edit(wxEVT_BUTTON, ID_EDIT);
    OnEditClick(edit);
    // Lets the list control carry on with its own handling of the double click.
    event.Skip();
}
