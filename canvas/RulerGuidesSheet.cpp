/*
 * Edits ruler guides in a two-page dialog, one page for horizontal and one for vertical guides. On
 * a page the list rows are the working copy: OnInitDialog fills them from m_arrGuides, the buttons
 * and the checkbox change only rows, and OnOK rebuilds the array from them. Until OnOK runs,
 * m_arrGuides therefore keeps its former guides. Position and lock state live in the rows as text,
 * which RowPosition and comparisons with "true" read back.
 */
#include "canvas/RulerGuidesSheet.h"

#include "core/ModalDialog.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/numdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdlib>

namespace
{
// CreateControls uses these ids both to create the controls and to bind their handlers, so they
// must stay distinct within a page.
enum
{
    ID_GUIDES_LIST = 11135,
    ID_GUIDE_ADD = 11151,
    ID_GUIDE_EDIT = 11000,
    ID_GUIDE_REMOVE = 11152,
    ID_GUIDE_REMOVE_ALL = 11053,
    ID_GUIDE_LOCKED = 11052
};

// The leading digits of a row's position text; 0 when there are none.
int LeadingNumber(const wxString& text)
{
    // Wider than the result, so that the next digit cannot overflow before the limit is tested.
    // "120" gives 120, "12a" gives 12, "-5" gives 0, and anything above 2147483647 gives that
    // limit.
    long long value = 0;
    for (wxUniChar c : text)
    {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > 2147483647LL)
            return 2147483647;
    }
    return static_cast<int>(value);
}
} // namespace

CRulerGuidesPage::CRulerGuidesPage(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL)
{
    // Set before the controls exist, because they take their font from the parent when they are
    // created.
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    CreateControls();
}

void CRulerGuidesPage::CreateControls()
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_STATIC, _("Ruler Guide Position:")), 0, wxALIGN_LEFT | wxALL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    m_pList = new wxListCtrl(this, ID_GUIDES_LIST, wxDefaultPosition, wxSize(300, 200),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_pList->AppendColumn(_("Position"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE_USEHEADER);
    m_pList->AppendColumn(_("Locked"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE_USEHEADER);
    row->Add(m_pList, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxButton(this, ID_GUIDE_ADD, _("&Add...")), 0, wxEXPAND | wxALL, 5);
    column->Add(new wxButton(this, ID_GUIDE_EDIT, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
    column->Add(new wxButton(this, ID_GUIDE_REMOVE, _("&Remove")), 0, wxEXPAND | wxALL, 5);
    column->Add(new wxButton(this, ID_GUIDE_REMOVE_ALL, _("Remove &All")), 0, wxEXPAND | wxALL, 5);
    m_pLocked = new wxCheckBox(this, ID_GUIDE_LOCKED, _("&Locked"));
    m_pLocked->SetValue(false);
    column->Add(m_pLocked, 0, wxEXPAND | wxALL, 5);
    row->Add(column, 0, wxALL, 5);
    top->Add(row, 1, wxEXPAND | wxALL, 5);
    SetSizer(top);

    Bind(wxEVT_BUTTON, &CRulerGuidesPage::OnAddClick, this, ID_GUIDE_ADD);
    Bind(wxEVT_BUTTON, &CRulerGuidesPage::OnEditClick, this, ID_GUIDE_EDIT);
    Bind(wxEVT_BUTTON, &CRulerGuidesPage::OnRemoveClick, this, ID_GUIDE_REMOVE);
    Bind(wxEVT_BUTTON, &CRulerGuidesPage::OnRemoveAllClick, this, ID_GUIDE_REMOVE_ALL);
    Bind(wxEVT_CHECKBOX, &CRulerGuidesPage::OnLockedClick, this, ID_GUIDE_LOCKED);
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, &CRulerGuidesPage::OnGuidesSelected, this);
    // Mouse events do not travel up to the parent window, so this must be bound on the list
    // itself.
    m_pList->Bind(wxEVT_LEFT_DCLICK, &CRulerGuidesPage::OnLeftDoubleClick, this);
}

void CRulerGuidesPage::OnInitDialog()
{
    // Emptied first, so that running this again does not double the rows.
    m_pList->DeleteAllItems();
    for (size_t i = 0; i < m_arrGuides.GetCount(); ++i)
        InsertSorted(m_arrGuides[i].m_nPosition, m_arrGuides[i].m_bLocked);
}

int CRulerGuidesPage::RowPosition(long row) const
{
    return LeadingNumber(m_pList->GetItemText(row, 0));
}

// The new row goes before the first row whose position is not smaller, or to the end if there is
// none. With rows 50, 100, 200, a new 100 lands at index 1, ahead of the existing 100, and 300 at
// index 3. Equal positions are not merged.
void CRulerGuidesPage::InsertSorted(int position, bool locked)
{
    long index = m_pList->GetItemCount();
    for (long row = 0; row < m_pList->GetItemCount(); ++row)
        if (RowPosition(row) >= position)
        {
            index = row;
            break;
        }
    const long row = m_pList->InsertItem(index, wxString::Format("%d", position));
    // These words are data as well as display: OnOK and OnGuidesSelected compare with "true", so
    // translating them here would make every guide read as unlocked.
    m_pList->SetItem(row, 1, locked ? "true" : "false");
}

void CRulerGuidesPage::OnOK()
{
    // The array is rebuilt from nothing in row order, so removed rows vanish from it and guides
    // are stored in the order shown.
    m_arrGuides.DoEmpty();
    for (long row = 0; row < m_pList->GetItemCount(); ++row)
    {
        CGuideLine guide;
        guide.m_nPosition = RowPosition(row);
        guide.m_bLocked = m_pList->GetItemText(row, 1) == "true";
        m_arrGuides.Add(guide);
    }
}

// Returns -1 when no row is selected; callers must test for it before using the row. The list is
// single-selection, so the first match is the only one.
long CRulerGuidesPage::GetSelectedRow() const
{
    return m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void CRulerGuidesPage::SelectRow(long row)
{
    m_pList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// The dialog accepts 1 to 32767, so -1 is free to mean that the user cancelled.
long CRulerGuidesPage::AskPosition(const wxString& message, const wxString& caption, long initial)
{
    wxNumberEntryDialog dialog(nullptr, message, _("Position:"), caption, initial, 1, 32767);
    if (ShowModalDialog(dialog) != wxID_OK)
        return -1;
    return dialog.GetValue();
}

void CRulerGuidesPage::OnAddClick(wxCommandEvent& /*event*/)
{
    const long value = AskPosition(_("Add Ruler Guide"), _("Add Ruler Guide"), 100);
    // A new guide starts unlocked, whatever the checkbox shows.
    if (value != -1)
        InsertSorted(static_cast<int>(value), false);
}

void CRulerGuidesPage::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row == -1)
        return;
    const long value = AskPosition(_("Edit Ruler Guide"), _("Edit Ruler Guide"), RowPosition(row));
    // Only the text of column 0 is rewritten, so the row keeps its index and its lock state.
    if (value != -1)
        m_pList->SetItem(row, 0, wxString::Format("%ld", value));
}

void CRulerGuidesPage::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row != -1)
        m_pList->DeleteItem(row);
}

void CRulerGuidesPage::OnRemoveAllClick(wxCommandEvent& /*event*/)
{
    m_pList->DeleteAllItems();
}

void CRulerGuidesPage::OnLockedClick(wxCommandEvent& event)
{
    const long row = GetSelectedRow();
    // Without a selected row the checkbox changes no guide.
    if (row != -1)
        m_pList->SetItem(row, 1, m_pLocked->GetValue() ? "true" : "false");
    event.Skip();
}

void CRulerGuidesPage::OnGuidesSelected(wxListEvent& event)
{
    // SetValue sends no checkbox event, so showing a row's state does not come back through
    // OnLockedClick.
    m_pLocked->SetValue(m_pList->GetItemText(event.GetIndex(), 1) == "true");
    event.Skip();
}

// Acts on the selected row, not on the pointer's position; with no selection OnEditClick returns
// at once. The event built here only satisfies the signature, since OnEditClick ignores it.
void CRulerGuidesPage::OnLeftDoubleClick(wxMouseEvent& event)
{
    wxCommandEvent edit(wxEVT_BUTTON, ID_GUIDE_EDIT);
    OnEditClick(edit);
    event.Skip();
}

CRulerGuidesSheet::CRulerGuidesSheet(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    // Extra styles go in before Create. Recursive validation reaches the controls nested in the
    // pages, and blocking keeps their command events from passing to the dialog's parent.
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY | wxWS_EX_BLOCK_EVENTS);
    Create(parent, id, title, pos, size, style);
    CreateButtons(wxOK | wxCANCEL);
    // The pages need the book control as their parent, and it exists only after Create.
    m_pHorizontalPage = new CRulerGuidesHorizontalPage(GetBookCtrl());
    m_pVerticalPage = new CRulerGuidesVerticalPage(GetBookCtrl());
    GetBookCtrl()->AddPage(m_pHorizontalPage, _("Horizontal"), true);
    GetBookCtrl()->AddPage(m_pVerticalPage, _("Vertical"), false);
    // Comes after both pages are added, so that the dialog is sized to their contents; centring
    // then uses the final size.
    LayoutDialog();
    Centre(wxBOTH);
}
