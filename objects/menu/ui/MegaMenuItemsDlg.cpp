/*
 * Lets the user edit a list of buttons on working copies. OnInitDialog copies m_arrItems into
 * m_rows, the button handlers change m_rows and the visible list together, and OnOK writes the
 * result back. Row n of the list always stands for m_rows[n], so each change must be made to both.
 * Adding and editing go through EditButton, which runs the nested editor on a text, a layout and
 * the child items, and leaves them alone on Cancel.
 */
#include "objects/menu/ui/MegaMenuItemsDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "objects/menu/WebMegaMenu.h"
#include "objects/menu/ui/AddMegaMenuItemDlg.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CMegaMenuItemsDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CMegaMenuItemsDlg, wxDialog)
    EVT_BUTTON(CMegaMenuItemsDlg::AddId, CMegaMenuItemsDlg::OnAddClick)
    EVT_BUTTON(CMegaMenuItemsDlg::EditId, CMegaMenuItemsDlg::OnEditClick)
    EVT_BUTTON(CMegaMenuItemsDlg::RemoveId, CMegaMenuItemsDlg::OnRemoveClick)
    EVT_BUTTON(CMegaMenuItemsDlg::MoveUpId, CMegaMenuItemsDlg::OnMoveUpClick)
    EVT_BUTTON(CMegaMenuItemsDlg::MoveDownId, CMegaMenuItemsDlg::OnMoveDownClick)
wxEND_EVENT_TABLE()
// clang-format on

CMegaMenuItemsDlg::CMegaMenuItemsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

CMegaMenuItemsDlg::~CMegaMenuItemsDlg() = default;

bool CMegaMenuItemsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    // Keeps command events of this dialog's controls from climbing on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    // Fits the dialog to its controls and makes that its minimum size, so it has to come after
    // CreateControls has set the sizer.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CMegaMenuItemsDlg::CreateControls()
{
    // Set before any control is made: children inherit the font, and ConvertDialogToPixels
    // measures with it.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxEXPAND | wxALL, 5);
    // Single selection is assumed throughout: Selected returns one row, and the handlers act on
    // that row.
    m_pList = new wxListCtrl(this, ListId, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_pList->InsertColumn(0, _("Name"));
    row->Add(m_pList, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxALL, 0);
    // The first entry spells out the pair type and the others take it from there. wxTRANSLATE
    // merely marks the labels for the catalog; wxGetTranslation translates them when the button is
    // made.
    for (const auto& [id, label] : {std::pair<int, const char*>{AddId, wxTRANSLATE("&Add...")},
                                    {EditId, wxTRANSLATE("&Edit...")},
                                    {RemoveId, wxTRANSLATE("&Remove")},
                                    {MoveUpId, wxTRANSLATE("Move &Up")},
                                    {MoveDownId, wxTRANSLATE("Move &Down")}})
        buttons->Add(new wxButton(this, id, wxGetTranslation(label)), 0, wxEXPAND | wxALL, 5);
    buttons->Add(5, 5, 0);
    AddStandardButtons(this, top, 0);
    SetSizer(top);
    // Bound on the list itself, because mouse events do not propagate to the parent and an entry
    // in the dialog's event table would not see them.
    m_pList->Bind(wxEVT_LEFT_DCLICK, &CMegaMenuItemsDlg::OnLeftDoubleClick, this);
}

void CMegaMenuItemsDlg::OnInitDialog()
{
    // Both sides are emptied first, so a second call does not double the rows.
    m_pList->DeleteAllItems();
    m_rows.clear();
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
    {
        m_rows.emplace_back(new CMenuBarItem(m_arrItems[i]));
        m_pList->InsertItem(m_pList->GetItemCount(), m_arrItems[i].m_strText);
    }
    m_pList->SetColumnWidth(0, wxLIST_AUTOSIZE_USEHEADER);
}

void CMegaMenuItemsDlg::OnOK()
{
    // Emptied before refilling, so calling this again gives the same list. The buttons are copied
    // and m_rows stays usable.
    m_arrItems.DoEmpty();
    for (const auto& button : m_rows)
        m_arrItems.Add(*button);
}

wxString CMegaMenuItemsDlg::GetUniqueMenuName() const
{
    // Ends at the latest one past the number of rows, since each row can block one name. With
    // "Button 1" and "Button 3" present the result is "Button 2".
    for (int n = 1;; ++n)
    {
        const wxString text = wxString::Format("Button %d", n);
        bool used = false;
        for (const auto& button : m_rows)
            used = used || button->m_strText == text;
        if (!used)
            return text;
    }
}

long CMegaMenuItemsDlg::Selected() const
{
    // Starting at -1 searches from the first row; the result is -1 when nothing is selected, which
    // each caller has to check.
    return m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

bool CMegaMenuItemsDlg::EditButton(wxString& text, int& layout, CArrayMenuBarItem& items)
{
    CAddMegaMenuItemDlg editor(this, CAddMegaMenuItemDlg::DialogId, _("Edit Button"));
    editor.m_pDoc = m_pDoc;
    editor.m_pPageItem = m_pPageItem;
    editor.m_strButtonText = text;
    editor.m_nMenuLayout = layout;
    editor.m_arrItems = items;
    // The constructor has already built the controls, so the values set above reach them through
    // this call and OnInitDialog. Both must therefore come after the assignments.
    editor.TransferDataToWindow();
    editor.Centre(wxBOTH);
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return false;
    // Rebuilds the editor's m_arrItems from its view, so it has to run before the items are read
    // back.
    editor.OnOK();
    text = editor.m_strButtonText;
    layout = editor.m_nMenuLayout;
    items = editor.m_arrItems;
    return true;
}

void CMegaMenuItemsDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    wxString text = GetUniqueMenuName();
    int layout = CWebMegaMenu::LayoutColumns;
    CArrayMenuBarItem items;
    if (!EditButton(text, layout, items))
        return;
    CMenuBarItem* button = new CMenuBarItem;
    button->m_strText = text;
    // A button has no link of its own in this field: m_strURL holds the layout number as decimal
    // text, so layout 5 is stored as "5". OnEditClick gets the number back through LayoutOf.
    button->m_strURL = wxString::Format("%d", layout);
    button->m_arrChildren = items;
    // m_rows takes ownership here. The list row is appended right after, which gives both the same
    // position.
    m_rows.emplace_back(button);
    const long row = m_pList->InsertItem(m_pList->GetItemCount(), text);
    // Selects the new row, so that Edit, Remove or Move can follow at once.
    m_pList->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void CMegaMenuItemsDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = Selected();
    if (row < 0 || row >= static_cast<long>(m_rows.size()))
        return;
    CMenuBarItem& button = *m_rows[static_cast<size_t>(row)];
    // The editor works on copies; the button itself is changed after OK.
    wxString text = button.m_strText;
    int layout = CWebMegaMenu::LayoutOf(button);
    CArrayMenuBarItem items = button.m_arrChildren;
    if (!EditButton(text, layout, items))
        return;
    m_pList->SetItemText(row, text);
    button.m_strText = text;
    button.m_strURL = wxString::Format("%d", layout);
    button.m_arrChildren = items;
}

void CMegaMenuItemsDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = Selected();
    if (row < 0 || row >= static_cast<long>(m_rows.size()))
        return;
    m_rows.erase(m_rows.begin() + row);
    m_pList->DeleteItem(row);
}

// Exchanges the pointers, not the buttons, and moves the selection along, so repeated clicks carry
// the same button further. With A, B, C and a call of Swap(2, 1) the list becomes A, C, B with row
// 1 selected.
void CMegaMenuItemsDlg::Swap(long row, long other)
{
    std::swap(m_rows[static_cast<size_t>(row)], m_rows[static_cast<size_t>(other)]);
    m_pList->SetItemText(row, m_rows[static_cast<size_t>(row)]->m_strText);
    m_pList->SetItemText(other, m_rows[static_cast<size_t>(other)]->m_strText);
    m_pList->SetItemState(row, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_pList->SetItemState(other, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void CMegaMenuItemsDlg::OnMoveUpClick(wxCommandEvent& /*event*/)
{
    const long row = Selected();
    // Testing for more than 0 rules out both the top row and -1, no selection.
    if (row > 0 && row < static_cast<long>(m_rows.size()))
        Swap(row, row - 1);
}

void CMegaMenuItemsDlg::OnMoveDownClick(wxCommandEvent& /*event*/)
{
    const long row = Selected();
    // The test for 0 or more is needed: with no selection, -1 + 1 is 0 and would pass the second
    // test in a filled list.
    if (row >= 0 && row + 1 < static_cast<long>(m_rows.size()))
        Swap(row, row + 1);
}

void CMegaMenuItemsDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    // OnEditClick ignores its event, so an empty one will do. It edits the selected row and does
    // nothing when there is none.
    wxCommandEvent edit;
    OnEditClick(edit);
    // Lets the list control go on with its own handling of the double click.
    event.Skip();
}
