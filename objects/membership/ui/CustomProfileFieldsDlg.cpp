// The custom profile fields dialogs.
#include "objects/membership/ui/CustomProfileFieldsDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "objects/membership/ZizUvudizaAdmin.h"
#include "objects/membership/ZizUvudizaSignup.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

namespace
{
// Edits the ordered list of custom profile fields through two dialogs, one for the list and one
// for a single field. OnInitDialog parses the records in m_arrFields into m_rows; adding, editing,
// removing and moving work on m_rows and redraw through Refill, and OnOK turns the rows back into
// records, so Cancel leaves m_arrFields as it was. List control and m_rows run row for row, which
// lets one index serve both. ApplyToAll stands apart: it writes the present rows into other
// objects of the project at once, however the dialog is closed later.
enum
{
    ID_FIELD_LIST = 10683,
    ID_ADD = 11151,
    ID_EDIT = 11000,
    ID_REMOVE = 11152,
    ID_APPLY_TO_ALL = 10691,
    ID_UP = 11153,
    ID_DOWN = 11154,
    ID_TYPE = 11031,
    ID_TITLE = 10705,
    ID_OPTIONS = 10707,
    ID_REQUIRED = 10708
};

bool Ask(wxWindow* parent, const wxString& message, const wxString& caption)
{
    wxMessageDialog question(parent, message, caption, wxYES_NO | wxICON_QUESTION);
    // Any result other than Yes counts as a refusal.
    return ShowModalDialog(question) == wxID_YES;
}

void Tell(wxWindow* parent, const wxString& message, const wxString& caption)
{
    wxMessageDialog box(parent, message, caption, wxOK | wxICON_WARNING);
    ShowModalDialog(box);
}

// The custom fields of a sign-up, edit-profile or administrator object, or
// null for every other kind.
wxArrayString* FieldsOf(CBriselObject* object)
{
    // Returns a pointer into the object itself, so writing through it changes the object. The cast
    // gives null for another class, which leads on to the next test.
    if (auto* admin = wxDynamicCast(object, CZizUvudizaAdmin))
        return &admin->m_arrCustomFields;
    if (auto* signup = wxDynamicCast(object, CZizUvudizaSignup))
        return &signup->m_arrCustomFields;
    return nullptr;
}
} // namespace

// ---- One field -----------------------------------------------------------------

CAddCustomProfileFieldDlg::CAddCustomProfileFieldDlg(wxWindow* parent, wxWindowID id, const wxString& caption)
    : wxDialog(parent, id, caption, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL)
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 5, 5);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Typ&e:")), 0, wxALIGN_CENTER_VERTICAL);
    wxArrayString types;
    types.Add(_("Text"));
    types.Add(_("Option"));
    m_pType = new wxChoice(this, ID_TYPE, wxDefaultPosition, wxDefaultSize, types);
    grid->Add(m_pType, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("&Title:")), 0, wxALIGN_CENTER_VERTICAL);
    m_pTitle = new wxTextCtrl(this, ID_TITLE, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(200, -1)));
    grid->Add(m_pTitle, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("Opti&ons:")), 0, wxTOP, 2);
    m_pOptions = new wxTextCtrl(this, ID_OPTIONS, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(200, 75)),
                                wxTE_MULTILINE);
    grid->Add(m_pOptions, 1, wxEXPAND);
    // Fills the label column of the last row, so that the check box falls under the input controls
    // in the second column.
    grid->AddSpacer(0);
    m_pRequired = new wxCheckBox(this, ID_REQUIRED, _("Required field"));
    grid->Add(m_pRequired, 0, wxALIGN_CENTER_VERTICAL);
    top->Add(grid, 1, wxEXPAND | wxALL, 10);
    AddStandardButtons(this, top, wxRIGHT | wxBOTTOM);
    SetSizerAndFit(top);
    Bind(wxEVT_CHOICE, &CAddCustomProfileFieldDlg::OnTypeSelected, this, ID_TYPE);
    Bind(wxEVT_BUTTON, &CAddCustomProfileFieldDlg::OnOKButton, this, wxID_OK);
}

// Fills the controls from m_field, so a caller sets m_field first and then calls this before
// showing the dialog, as EditField does.
void CAddCustomProfileFieldDlg::OnInitDialog()
{
    long type = 0;
    // A type that is empty or no number counts as 0, a text field. The reset is needed because
    // ToLong may change its target even when it fails.
    if (!m_field.m_strType.ToLong(&type))
        type = 0;
    m_pType->SetSelection(type == 0 ? 0 : 1);
    m_pTitle->ChangeValue(m_field.m_strTitle);
    m_pOptions->ChangeValue(m_field.m_strOptions);
    m_pRequired->SetValue(m_field.IsRequired());
    // Setting the selection from code raises no choice event, so OnTypeSelected does not run and
    // the options box must be switched here as well.
    m_pOptions->Enable(type != 0);
}

// Makes every check before the first write to m_field, so a refused entry leaves the field as it
// was. OnOKButton uses the result to decide whether the dialog may close.
bool CAddCustomProfileFieldDlg::TakeValues()
{
    wxString title = m_pTitle->GetValue();
    // Trims the right end, then the left, so a title of blanks alone becomes empty and is refused.
    title.Trim(true).Trim(false);
    if (title.empty())
    {
        Tell(this, _("Please give the field a title."), GetTitle());
        return false;
    }
    // Only an option field must have options. The check counts parsed options rather than
    // characters in the box.
    if (m_pType->GetSelection() == 1 && CustomProfileFieldOptions(m_pOptions->GetValue()).empty())
    {
        Tell(this, _("An option field needs at least one option: one per line."), GetTitle());
        return false;
    }
    m_field.m_strType = m_pType->GetSelection() == 1 ? wxS("1") : wxS("0");
    m_field.m_strTitle = title;
    // Stored for a text field too: options typed earlier stay in the record and show again if the
    // type is changed back.
    m_field.m_strOptions = m_pOptions->GetValue();
    m_field.m_strRequired = m_pRequired->GetValue() ? wxS("1") : wxS("0");
    return true;
}

void CAddCustomProfileFieldDlg::OnTypeSelected(wxCommandEvent& /*event*/)
{
    m_pOptions->Enable(m_pType->GetSelection() == 1);
}

void CAddCustomProfileFieldDlg::OnOKButton(wxCommandEvent& event)
{
    // Skip hands the event on to the dialog's normal OK handling, which closes it. Without Skip
    // the dialog stays open, so that the entry can be corrected.
    if (TakeValues())
        event.Skip();
}

// ---- The list ------------------------------------------------------------------

CCustomProfileFieldsDlg::CCustomProfileFieldsDlg(wxWindow* parent, wxWindowID id, const wxString& caption)
    : wxDialog(parent, id, caption, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL)
{
    // Keeps command events from the buttons and controls from travelling on to the parent window,
    // where the same numeric ids could mean something else.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    // Single selection is what lets Selected stand for the whole selection with one index.
    m_pList = new wxListCtrl(this, ID_FIELD_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(230, 134)),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_pList->InsertColumn(0, _("Type"));
    m_pList->InsertColumn(1, _("Title"));
    row->Add(m_pList, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(new wxButton(this, ID_ADD, _("&Add...")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_UP, _("Move &Up")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_DOWN, _("Move &Down")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_APPLY_TO_ALL, _("Apply to All")), 0, wxEXPAND | wxALL, 5);
    row->Add(buttons, 0, wxTOP | wxBOTTOM, 5);
    top->Add(row, 1, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, top, wxRIGHT | wxBOTTOM);
    SetSizerAndFit(top);
    Centre(wxBOTH);
    Bind(wxEVT_BUTTON, &CCustomProfileFieldsDlg::OnAdd, this, ID_ADD);
    Bind(wxEVT_BUTTON, &CCustomProfileFieldsDlg::OnEdit, this, ID_EDIT);
    Bind(wxEVT_BUTTON, &CCustomProfileFieldsDlg::OnRemove, this, ID_REMOVE);
    Bind(wxEVT_BUTTON, &CCustomProfileFieldsDlg::OnUp, this, ID_UP);
    Bind(wxEVT_BUTTON, &CCustomProfileFieldsDlg::OnDown, this, ID_DOWN);
    Bind(wxEVT_BUTTON, &CCustomProfileFieldsDlg::OnApplyToAll, this, ID_APPLY_TO_ALL);
    // Activation is a double click or the Enter key on a row; it does the same as the Edit button.
    m_pList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CCustomProfileFieldsDlg::OnActivated, this);
}

// Needs m_arrFields filled beforehand. Clearing the rows first keeps a second call from listing
// each field twice.
void CCustomProfileFieldsDlg::OnInitDialog()
{
    m_rows.clear();
    for (const wxString& record : m_arrFields)
        m_rows.push_back(ParseCustomProfileField(record));
    Refill(-1);
}

// Rebuilds the whole list, which drops the old selection; the caller therefore passes the row to
// select afterwards. A value outside the rows, such as -1, selects none.
void CCustomProfileFieldsDlg::Refill(int selected)
{
    m_pList->DeleteAllItems();
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        const long at = m_pList->InsertItem(static_cast<long>(i), m_rows[i].IsText() ? wxS("Text") : wxS("Option"));
        m_pList->SetItem(at, 1, m_rows[i].m_strTitle);
    }
    // With no rows there is no content to measure, so the columns take the width of their
    // headings.
    const int width = m_rows.empty() ? wxLIST_AUTOSIZE_USEHEADER : wxLIST_AUTOSIZE;
    m_pList->SetColumnWidth(0, width);
    m_pList->SetColumnWidth(1, width);
    if (selected >= 0 && selected < static_cast<int>(m_rows.size()))
    {
        m_pList->SetItemState(selected, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                              wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_pList->EnsureVisible(selected);
    }
}

int CCustomProfileFieldsDlg::Selected() const
{
    // Gives -1 when no row is selected; the callers test for it before they index m_rows.
    return static_cast<int>(m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

// The reverse of the parsing in OnInitDialog. It serves both OnOK and ApplyToAll, so both write
// the same form of record.
wxArrayString CCustomProfileFieldsDlg::RowRecords() const
{
    wxArrayString records;
    for (const SCustomProfileField& field : m_rows)
        records.Add(CustomProfileFieldRecord(field));
    return records;
}

void CCustomProfileFieldsDlg::OnOK()
{
    m_arrFields = RowRecords();
}

// Asked only where a field would change its index. Adding at the end and editing in place leave
// the positions alone and do not ask.
bool CCustomProfileFieldsDlg::ConfirmPositionChange()
{
    return Ask(this,
               _("Members' values are stored by the position of their field. Removing or moving a field gives the "
                 "values already stored to other fields. Do you want to go on?"),
               GetTitle());
}

void CCustomProfileFieldsDlg::AddField()
{
    CAddCustomProfileFieldDlg dialog(this, 10675, _("Edit Custom Profile Field"));
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // A new field goes to the end, so the fields before it keep their positions and the values
    // stored under them.
    m_rows.push_back(dialog.m_field);
    Refill(static_cast<int>(m_rows.size()) - 1);
}

void CCustomProfileFieldsDlg::EditField()
{
    const int at = Selected();
    if (at < 0 || at >= static_cast<int>(m_rows.size()))
        return;
    CAddCustomProfileFieldDlg dialog(this, 10675, _("Edit Custom Profile Field"));
    // The dialog edits a copy, which goes back into the row only after OK.
    dialog.m_field = m_rows[at];
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    m_rows[at] = dialog.m_field;
    Refill(at);
}

void CCustomProfileFieldsDlg::RemoveField()
{
    const int at = Selected();
    if (at < 0 || at >= static_cast<int>(m_rows.size()))
        return;
    // The last field takes no other field's place.
    if (at + 1 < static_cast<int>(m_rows.size()) && !ConfirmPositionChange())
        return;
    m_rows.erase(m_rows.begin() + at);
    // Selects the row that moved up, or the new last row. Removing index 2 of 3 rows gives min(2,
    // 1) = 1; removing the only row gives min(0, -1) = -1, no selection.
    Refill(std::min(at, static_cast<int>(m_rows.size()) - 1));
}

void CCustomProfileFieldsDlg::MoveField(int by)
{
    const int at = Selected();
    const int to = at + by;
    // Both indexes need their test: with no selection, at is -1 and a move down gives to = 0,
    // which alone would look valid. The question comes last, so a move that is impossible anyway,
    // such as the first row up, never asks.
    if (at < 0 || to < 0 || to >= static_cast<int>(m_rows.size()) || !ConfirmPositionChange())
        return;
    std::swap(m_rows[at], m_rows[to]);
    Refill(to);
}

// Copies the rows as they stand, accepted with OK or not, into each other object that FieldsOf
// knows, and returns how many objects it changed. Without a document it does nothing and returns
// 0.
int CCustomProfileFieldsDlg::ApplyToAll()
{
    if (!m_pDoc)
        return 0;
    const wxArrayString records = RowRecords();
    std::vector<CBriselPageItem*> pages;
    m_pDoc->GetAllPages(pages);
    int changed = 0;
    std::vector<std::unique_ptr<CPageChange>> changes;
    for (CBriselPageItem* page : pages)
    {
        if (!page)
            continue;
        std::unique_ptr<CPageChange> change;
        for (CBriselObject* object : page->m_Page.m_arrObjects)
        {
            // The object being edited is left out, as its fields leave the dialog through
            // m_arrFields.
            wxArrayString* fields = object == m_pObject ? nullptr : FieldsOf(object);
            // An object that already holds the same records is neither counted nor marked as
            // modified.
            if (!fields || *fields == records)
                continue;
            // One change serves the whole page and is made before the first write to an object on
            // it. A page with nothing to alter gets none.
            if (!change)
                change = std::make_unique<CPageChange>(m_pDoc, page);
            *fields = records;
            object->SetModifiedAssets(true);
            ++changed;
        }
        if (change)
            changes.push_back(std::move(change));
    }
    // Commits only once all pages have been walked, so none runs while a page's object list is
    // still being read.
    for (auto& change : changes)
        change->Commit(CPageChange::Refresh | CPageChange::Accepted);
    return changed;
}

void CCustomProfileFieldsDlg::OnAdd(wxCommandEvent& /*event*/)
{
    AddField();
}

void CCustomProfileFieldsDlg::OnEdit(wxCommandEvent& /*event*/)
{
    EditField();
}

void CCustomProfileFieldsDlg::OnRemove(wxCommandEvent& /*event*/)
{
    RemoveField();
}

void CCustomProfileFieldsDlg::OnUp(wxCommandEvent& /*event*/)
{
    MoveField(-1);
}

void CCustomProfileFieldsDlg::OnDown(wxCommandEvent& /*event*/)
{
    MoveField(1);
}

void CCustomProfileFieldsDlg::OnApplyToAll(wxCommandEvent& /*event*/)
{
    // The question comes first because the objects are changed straight away, and Cancel in this
    // dialog does not take that back.
    if (!Ask(this, _("Do you want to apply these custom profile fields to all login tools in this project?"),
             _("Apply to All")))
        return;
    ApplyToAll();
}

void CCustomProfileFieldsDlg::OnActivated(wxListEvent& /*event*/)
{
    EditField();
}
