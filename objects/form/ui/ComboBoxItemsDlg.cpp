/*
 * Lets the user edit a list of item strings in two dialogs, one showing the rows and one asking
 * for a single item. OnInitDialog parses m_arrItems into rows and keeps the original strings in
 * m_stored. The data of each row is the index of its original string, or -1 once the row is added
 * or edited. The buttons change only the list control; m_arrItems is rebuilt in OnOK, so until
 * then it still holds what the caller put in. Rows that were not edited give back their original
 * string there, the others are joined anew.
 */
#include "objects/form/ui/ComboBoxItemsDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "objects/form/ComboItem.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// ---- One item -------------------------------------------------------------------

CComboBoxAddItemDlg::CComboBoxAddItemDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    // The window is created in a second step, so that the extra style is already set when Create
    // runs.
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(parent, id, title, pos, size, style);
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 5, 5);
    // Dialog units are measured in the window's font, so these conversions must follow SetFont.
    const int labelWidth = ConvertDialogToPixels(wxSize(41, 0)).x;
    const int fieldWidth = ConvertDialogToPixels(wxSize(160, 0)).x;
    // The grid has two columns, so each call must be followed by adding exactly one field. On
    // Windows the label's access key moves to the next control, which also needs this order.
    auto label = [&](const wxString& text) {
        grid->Add(new wxStaticText(this, wxID_STATIC, text, wxDefaultPosition, wxSize(labelWidth, -1)), 0,
                  wxALIGN_CENTER_VERTICAL);
    };
    label(_("&Item Text:"));
    m_pText = new wxTextCtrl(this, ID_TEXT, wxString(), wxDefaultPosition, wxSize(fieldWidth, -1));
    grid->Add(m_pText, 1, wxEXPAND);
    label(_("&Value:"));
    m_pValue = new wxTextCtrl(this, ID_VALUE, wxString(), wxDefaultPosition, wxSize(fieldWidth, -1));
    grid->Add(m_pValue, 1, wxEXPAND);
    label(_("Selected:"));
    wxArrayString words;
    // The order matters: both transfer methods count on No being 0 and Yes being 1.
    words.Add(_("No"));
    words.Add(_("Yes"));
    m_pSelected = new wxChoice(this, ID_SELECTED, wxDefaultPosition, wxDefaultSize, words);
    grid->Add(m_pSelected, 1, wxEXPAND);
    top->Add(grid, 1, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, top);
    SetSizerAndFit(top);
    Centre(wxBOTH);
}

CComboBoxAddItemDlg::~CComboBoxAddItemDlg() = default;

bool CComboBoxAddItemDlg::TransferDataToWindow()
{
    m_pText->ChangeValue(m_itemText);
    m_pValue->ChangeValue(m_itemValue);
    // m_itemSelected holds the untranslated word; only the choice shows a translation. Any other
    // text, also an empty one, counts as No.
    m_pSelected->SetSelection(m_itemSelected == wxS("Yes") ? 1 : 0);
    return wxDialog::TransferDataToWindow();
}

bool CComboBoxAddItemDlg::TransferDataFromWindow()
{
    m_itemText = m_pText->GetValue();
    m_itemValue = m_pValue->GetValue();
    m_itemSelected = m_pSelected->GetSelection() == 1 ? wxS("Yes") : wxS("No");
    return wxDialog::TransferDataFromWindow();
}

// ---- The list ---------------------------------------------------------------------

CComboBoxItemsDlg::CComboBoxItemsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(parent, id, title, pos, size, style);
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    // With single selection GetSelectedRow has at most one row to find.
    m_pList = new wxListCtrl(this, ID_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_pList->AppendColumn(_("Name"));
    m_pList->AppendColumn(_("Value"));
    m_pList->AppendColumn(_("Selected"));
    row->Add(m_pList, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    const struct
    {
        int id;
        const char* label;
    } entries[] = {{ID_ADD, "&Add..."},
                   {ID_EDIT, "&Edit..."},
                   {ID_REMOVE, "&Remove"},
                   {ID_MOVE_UP, "Move &Up"},
                   {ID_MOVE_DOWN, "Move &Down"}};
    // The labels are kept untranslated in the table and looked up here, when the dialog is built.
    for (const auto& entry : entries)
        buttons->Add(new wxButton(this, entry.id, wxGetTranslation(entry.label)), 0, wxEXPAND | wxALL, 3);
    row->Add(buttons, 0, wxALL, 2);
    top->Add(row, 1, wxEXPAND);
    AddStandardButtons(this, top);
    SetSizerAndFit(top);
    Centre(wxBOTH);

    Bind(wxEVT_BUTTON, &CComboBoxItemsDlg::OnAddClick, this, ID_ADD);
    Bind(wxEVT_BUTTON, &CComboBoxItemsDlg::OnEditClick, this, ID_EDIT);
    Bind(wxEVT_BUTTON, &CComboBoxItemsDlg::OnRemoveClick, this, ID_REMOVE);
    Bind(wxEVT_BUTTON, &CComboBoxItemsDlg::OnMoveUpClick, this, ID_MOVE_UP);
    Bind(wxEVT_BUTTON, &CComboBoxItemsDlg::OnMoveDownClick, this, ID_MOVE_DOWN);
    // Bound on the list itself, because mouse events do not travel up to the parent window as
    // button events do.
    m_pList->Bind(wxEVT_LEFT_DCLICK, &CComboBoxItemsDlg::OnLeftDoubleClick, this);
}

CComboBoxItemsDlg::~CComboBoxItemsDlg() = default;

// The row must exist already, as SetItem does not insert one. The third column holds the
// translated word, so code reading it back compares with the translated Yes.
void CComboBoxItemsDlg::SetRow(long row, const wxString& text, const wxString& value, bool selected, long stored)
{
    m_pList->SetItem(row, 0, text);
    m_pList->SetItem(row, 1, value);
    m_pList->SetItem(row, 2, selected ? _("Yes") : _("No"));
    m_pList->SetItemData(row, stored);
}

void CComboBoxItemsDlg::OnInitDialog()
{
    m_pList->DeleteAllItems();
    // OnOK clears m_arrItems before it looks up the originals, so they need a copy.
    m_stored = m_arrItems;
    long row = 0;
    for (size_t i = 0; i < m_arrItems.size(); ++i)
    {
        const CComboItem item = CComboItem::Parse(m_arrItems[i]);
        // A string without fields gets no row, so row numbers and indexes can differ: if the
        // second of three is skipped, rows 0 and 1 carry the indexes 0 and 2.
        if (item.m_fields == 0)
            continue;
        m_pList->InsertItem(row, item.m_text);
        SetRow(row, item.m_text, item.m_value, item.m_selected, static_cast<long>(i));
        ++row;
    }
    // Done after filling, so that the widths take in the contents as well as the headers.
    for (int column = 0; column < 3; ++column)
        m_pList->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
}

void CComboBoxItemsDlg::OnOK()
{
    m_arrItems.clear();
    for (long row = 0; row < m_pList->GetItemCount(); ++row)
    {
        // GetItemData returns an unsigned number; the cast turns the mark for a new row back into
        // -1, which then fails the range test.
        const long stored = static_cast<long>(m_pList->GetItemData(row));
        if (stored >= 0 && stored < static_cast<long>(m_stored.size()))
        {
            // The original goes back character for character, without depending on Parse and Join
            // to reproduce it.
            m_arrItems.push_back(m_stored[stored]);
            continue;
        }
        CComboItem item;
        item.m_text = m_pList->GetItemText(row, 0);
        item.m_value = m_pList->GetItemText(row, 1);
        item.m_selected = m_pList->GetItemText(row, 2) == _("Yes");
        m_arrItems.push_back(item.Join());
    }
}

// Gives -1 if no row is selected; the callers test for that.
long CComboBoxItemsDlg::GetSelectedRow() const
{
    return m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// The three references are both input and result. They change only after OK, so on false the
// caller can simply return.
bool CComboBoxItemsDlg::EditItem(const wxString& caption, wxString& text, wxString& value, bool& selected)
{
    CComboBoxAddItemDlg dialog(this, 10007, _("Add Item"));
    dialog.SetTitle(caption);
    dialog.m_itemText = text;
    dialog.m_itemValue = value;
    dialog.m_itemSelected = selected ? wxS("Yes") : wxS("No");
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    text = dialog.m_itemText;
    value = dialog.m_itemValue;
    selected = dialog.m_itemSelected == wxS("Yes");
    // The item format has no escape for its separator.
    text.Replace(wxS("|"), wxS(""));
    // A value of "a|b" therefore comes back as "ab".
    value.Replace(wxS("|"), wxS(""));
    return true;
}

void CComboBoxItemsDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    wxString text, value;
    bool selected = false;
    if (!EditItem(_("Add Item"), text, value, selected))
        return;
    // New rows go to the end, with -1 because no original string exists for them.
    const long row = m_pList->InsertItem(m_pList->GetItemCount(), text);
    SetRow(row, text, value, selected, -1);
}

void CComboBoxItemsDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row < 0)
        return;
    wxString text = m_pList->GetItemText(row, 0);
    wxString value = m_pList->GetItemText(row, 1);
    bool selected = m_pList->GetItemText(row, 2) == _("Yes");
    if (!EditItem(_("Edit Item"), text, value, selected))
        return;
    // The link to the original is dropped even if OK was pressed without a change.
    SetRow(row, text, value, selected, -1);
}

void CComboBoxItemsDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    // OnEditClick does not look at its event, so an empty one will do. It works on the selected
    // row and returns if there is none.
    wxCommandEvent command;
    OnEditClick(command);
    // Lets the list carry on with its own handling of the double click.
    event.Skip();
}

void CComboBoxItemsDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    // The other rows' indexes stay valid, because m_stored itself is not shortened.
    if (row >= 0)
        m_pList->DeleteItem(row);
}

// The first row is the one being moved: the selection goes with it to the second, so that the
// button can be pressed repeatedly.
void CComboBoxItemsDlg::SwapRows(long a, long b)
{
    // Both rows are read in full before either is written, or the first write would destroy text
    // still needed.
    const wxString texts[2][3] = {
        {m_pList->GetItemText(a, 0), m_pList->GetItemText(a, 1), m_pList->GetItemText(a, 2)},
        {m_pList->GetItemText(b, 0), m_pList->GetItemText(b, 1), m_pList->GetItemText(b, 2)}};
    const long data[2] = {static_cast<long>(m_pList->GetItemData(a)), static_cast<long>(m_pList->GetItemData(b))};
    for (int column = 0; column < 3; ++column)
    {
        m_pList->SetItem(a, column, texts[1][column]);
        m_pList->SetItem(b, column, texts[0][column]);
    }
    // The indexes must move with the texts; otherwise OnOK would write the original strings in the
    // old order.
    m_pList->SetItemData(a, data[1]);
    m_pList->SetItemData(b, data[0]);
    m_pList->SetItemState(a, 0, wxLIST_STATE_SELECTED);
    m_pList->SetItemState(b, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void CComboBoxItemsDlg::OnMoveUpClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    // Rules out both no selection (-1) and the top row (0).
    if (row > 0)
        SwapRows(row, row - 1);
}

void CComboBoxItemsDlg::OnMoveDownClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    // With three rows, row 2 is the last: 2 + 1 is not below 3, so nothing moves.
    if (row >= 0 && row + 1 < m_pList->GetItemCount())
        SwapRows(row, row + 1);
}
