/*
 * Edits a list of breakpoints, each a maximum width with an orientation. The list control and
 * m_BreakPoints hold the same entries in the same order, so one index serves both, and each
 * handler that adds, edits, removes or moves must change the two together. Adding, editing and
 * copying go through AskBreakPoint, which runs the entry dialog and passes back the accepted
 * values. The changes reach m_BreakPoints at once, not when the dialog closes.
 */
#include "dialogs/EditBreakPointsDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/AddBreakPointDlg.h"
#include "dialogs/RefusalMessage.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/valgen.h>

namespace
{
enum
{
    ID_ADD = 10820,
    ID_EDIT,
    ID_COPY,
    ID_REMOVE,
    ID_MOVE_UP,
    ID_MOVE_DOWN
};
} // namespace

// The words are left untranslated because the edit and copy handlers read them back from the list
// with the overload below. An unknown code gives an empty cell.
wxString GetOrientation(int code)
{
    switch (code)
    {
    case 0:
        return "none";
    case 1:
        return "landscape";
    case 2:
        return "portrait";
    default:
        return wxString();
    }
}

// The way back from the list's text: "portrait" gives 2, while "none", an empty cell and any other
// word give 0.
int GetOrientation(const wxString& word)
{
    if (word == "landscape")
        return 1;
    if (word == "portrait")
        return 2;
    return 0;
}

wxIMPLEMENT_DYNAMIC_CLASS(CEditBreakPointsDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CEditBreakPointsDlg, wxDialog)
    EVT_BUTTON(ID_ADD, CEditBreakPointsDlg::OnAddClick)
    EVT_BUTTON(ID_EDIT, CEditBreakPointsDlg::OnEditClick)
    EVT_BUTTON(ID_COPY, CEditBreakPointsDlg::OnCopyClick)
    EVT_BUTTON(ID_REMOVE, CEditBreakPointsDlg::OnRemoveClick)
    EVT_BUTTON(ID_MOVE_UP, CEditBreakPointsDlg::OnMoveUpClick)
    EVT_BUTTON(ID_MOVE_DOWN, CEditBreakPointsDlg::OnMoveDownClick)
wxEND_EVENT_TABLE()

CEditBreakPointsDlg::CEditBreakPointsDlg() = default;

CEditBreakPointsDlg::CEditBreakPointsDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CEditBreakPointsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    // Keeps command events that the dialog does not handle from travelling on to its parent
    // window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
    {
        // Makes the size the controls need the minimum, and the next line starts the dialog at it,
        // so a larger size passed by the caller has no effect.
        GetSizer()->SetSizeHints(this);
        SetSize(GetMinSize());
    }
    Centre(wxBOTH);
    return true;
}

void CEditBreakPointsDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxEXPAND | wxRIGHT, 5);
    wxBoxSizer* listColumn = new wxBoxSizer(wxVERTICAL);
    row->Add(listColumn, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    // Single selection is what lets the handlers work with one row index.
    m_ListCtrl = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                                wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    listColumn->Add(m_ListCtrl, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    m_ListCtrl->InsertColumn(0, _("Max-width"));
    m_ListCtrl->InsertColumn(1, _("Orientation"));
    m_ListCtrl->SetColumnWidth(0, wxLIST_AUTOSIZE_USEHEADER);
    m_ListCtrl->SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);

    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, ID_ADD, _("&Add...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_COPY, _("&Copy...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxALL, 5);
    buttons->AddStretchSpacer(1);
    buttons->Add(new wxButton(this, ID_MOVE_UP, _("Move &Up")), 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxTOP,
                 5);
    buttons->Add(new wxButton(this, ID_MOVE_DOWN, _("Move &Down")), 0,
                 wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxTOP, 5);

    wxBoxSizer* checkRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(checkRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    wxCheckBox* minWidth = new wxCheckBox(this, wxID_ANY, _("Include 'min-width' in CSS3 media queries."));
    checkRow->Add(minWidth, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddStandardButtons(this, top, wxLEFT | wxRIGHT | wxBOTTOM);

    minWidth->SetValidator(wxGenericValidator(&m_IncludeMinWidth));
    // Bound to the list itself because mouse events, unlike button events, do not travel up to the
    // dialog, so an entry in its event table would not see them.
    m_ListCtrl->Bind(wxEVT_LEFT_DCLICK, &CEditBreakPointsDlg::OnLeftDoubleClick, this);
}

// Appends the rows in array order, which makes row i show entry i. It does not clear the list
// first, so a second call would double the rows and break that match.
void CEditBreakPointsDlg::OnInitDialog()
{
    for (size_t i = 0; i < m_BreakPoints.GetCount(); ++i)
    {
        const long row = m_ListCtrl->InsertItem(m_ListCtrl->GetItemCount(),
                                                wxString::Format("%d", m_BreakPoints[i].m_nMaxWidth));
        m_ListCtrl->SetItem(row, 1, GetOrientation(m_BreakPoints[i].m_nOrientation));
    }
}

// Nothing is left to collect here: the handlers have already written their changes to
// m_BreakPoints.
void CEditBreakPointsDlg::OnOK() {}

long CEditBreakPointsDlg::GetSelectedRow() const
{
    // The search starts before the first row and gives -1 when nothing is selected, which the
    // handlers test for.
    return m_ListCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// The mask names both states, so deselecting with 0 clears the selection and the focus together.
void CEditBreakPointsDlg::SelectRow(long row, bool select)
{
    m_ListCtrl->SetItemState(row, select ? wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED : 0,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

// Hands the editor the widths already in use, leaving out the row being edited so that it may keep
// its own. With widths 320, 480 and 768 and row 1 edited, 320 and 768 are taken. If editedRow
// matches no row, all are taken. The caller's values change only on OK.
bool CEditBreakPointsDlg::AskBreakPoint(wxString& maxWidth, int& orientation, long editedRow)
{
    CAddBreakPointDlg editor(this, wxID_ANY, _("Breakpoint"));
    for (size_t i = 0; i < m_BreakPoints.GetCount(); ++i)
        if (static_cast<long>(i) != editedRow)
            editor.m_TakenWidths.push_back(m_BreakPoints[i].m_nMaxWidth);
    editor.m_MaxWidth = maxWidth;
    // A code outside 0 to 2 has no choice to match, so it starts as "none".
    editor.m_Orientation = orientation >= 0 && orientation <= 2 ? orientation : 0;
    editor.Centre(wxBOTH);
    if (ShowModalDialog(editor) != wxID_OK)
        return false;
    maxWidth = editor.m_MaxWidth;
    orientation = editor.m_Orientation;
    return true;
}

// Tells the user itself when the list is full, so callers just return.
bool CEditBreakPointsDlg::HasRoom()
{
    if (static_cast<int>(m_BreakPoints.GetCount()) < MaxBreakPoints)
        return true;
    ShowRefusal(this, wxString::Format(_("A page can have at most %d breakpoints."), MaxBreakPoints));
    return false;
}

void CEditBreakPointsDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    if (!HasRoom())
        return;
    wxString maxWidth = "320";
    int orientation = 0;
    if (!AskBreakPoint(maxWidth, orientation))
        return;
    int width = 0;
    CAddBreakPointDlg::ParseMaxWidth(maxWidth, width);
    // The row goes to the end of the list and the entry to the end of the array, which keeps their
    // indexes equal.
    const long row = m_ListCtrl->InsertItem(m_ListCtrl->GetItemCount(), maxWidth);
    m_ListCtrl->SetItem(row, 1, GetOrientation(orientation));
    CBreakPoint breakpoint;
    breakpoint.m_nMaxWidth = width;
    breakpoint.m_nOrientation = orientation;
    m_BreakPoints.Add(breakpoint);
}

void CEditBreakPointsDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row < 0 || row >= static_cast<long>(m_BreakPoints.GetCount()))
        return;
    // The starting values come from the displayed text, so an entry with an unknown orientation
    // code, shown as an empty cell, opens as "none".
    wxString maxWidth = m_ListCtrl->GetItemText(row, 0);
    int orientation = GetOrientation(m_ListCtrl->GetItemText(row, 1));
    if (!AskBreakPoint(maxWidth, orientation, row))
        return;
    int width = 0;
    CAddBreakPointDlg::ParseMaxWidth(maxWidth, width);
    m_ListCtrl->SetItem(row, 0, maxWidth);
    m_ListCtrl->SetItem(row, 1, GetOrientation(orientation));
    // Just these two members are written; whatever else the entry holds stays with it.
    m_BreakPoints[row].m_nMaxWidth = width;
    m_BreakPoints[row].m_nOrientation = orientation;
}

void CEditBreakPointsDlg::OnCopyClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    // The room test stands last so that a click without a selection does nothing, instead of
    // reporting a full list.
    if (row < 0 || row >= static_cast<long>(m_BreakPoints.GetCount()) || !HasRoom())
        return;
    wxString maxWidth = m_ListCtrl->GetItemText(row, 0);
    int orientation = GetOrientation(m_ListCtrl->GetItemText(row, 1));
    if (!AskBreakPoint(maxWidth, orientation))
        return;
    int width = 0;
    CAddBreakPointDlg::ParseMaxWidth(maxWidth, width);
    const long added = m_ListCtrl->InsertItem(m_ListCtrl->GetItemCount(), maxWidth);
    m_ListCtrl->SetItem(added, 1, GetOrientation(orientation));
    // Starts from the whole source entry, so the new one carries over its other contents too; only
    // the width and orientation come from the editor.
    CBreakPoint copy = m_BreakPoints[row];
    copy.m_nMaxWidth = width;
    copy.m_nOrientation = orientation;
    m_BreakPoints.Add(copy);
}

void CEditBreakPointsDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row < 0 || row >= static_cast<long>(m_BreakPoints.GetCount()))
        return;
    // Both removals use the same index; leaving one out would make the later rows act on the wrong
    // entries.
    m_ListCtrl->DeleteItem(row);
    m_BreakPoints.RemoveAt(row);
}

// Expects two valid row indexes. Moving row 2 up calls it with 2 and 1: the cell texts trade
// places, then the selection, then the entries.
void CEditBreakPointsDlg::SwapRows(long row, long other)
{
    for (int column = 0; column < 2; ++column)
    {
        const wxString text = m_ListCtrl->GetItemText(row, column);
        m_ListCtrl->SetItem(row, column, m_ListCtrl->GetItemText(other, column));
        m_ListCtrl->SetItem(other, column, text);
    }
    SelectRow(row, false);
    // The selection follows the moved entry, so repeated clicks carry it further in the same
    // direction.
    SelectRow(other, true);
    CBreakPoint moved = m_BreakPoints[row];
    m_BreakPoints[row] = m_BreakPoints[other];
    m_BreakPoints[other] = moved;
}

void CEditBreakPointsDlg::OnMoveUpClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    // Covers both no selection (-1) and the first row (0), which has nothing above it.
    if (row <= 0 || row >= static_cast<long>(m_BreakPoints.GetCount()))
        return;
    SwapRows(row, row - 1);
}

void CEditBreakPointsDlg::OnMoveDownClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    // In a list of three, row 2 is refused because 3 is no valid row to swap with.
    if (row < 0 || row + 1 >= static_cast<long>(m_BreakPoints.GetCount()))
        return;
    SwapRows(row, row + 1);
}

// Opens the editor for the selected row; without a selection OnEditClick returns at once. That
// handler does not read its event, so an empty one will do.
void CEditBreakPointsDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    wxCommandEvent command;
    OnEditClick(command);
    // Lets the list control go on with its own handling of the double click.
    event.Skip();
}
