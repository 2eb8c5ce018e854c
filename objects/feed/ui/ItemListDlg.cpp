/*
 * Lets the user add, edit, remove and reorder items in a three-column list. m_Rows and the list
 * control hold the same items at the same indexes, so the handlers that change one change the
 * other too. OnInitDialog fills m_Rows through TakeItems, and OnOK passes the rows to GiveItems.
 * Until then the changes stay in the dialog, so leaving it without that call drops them.
 */
#include "objects/feed/ui/ItemListDlg.h"

#include "core/DialogHelpers.h"
#include "core/LinkHelpers.h"
#include "objects/BriselObject.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

wxIMPLEMENT_ABSTRACT_CLASS(CItemListDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CItemListDlg, wxDialog)
    EVT_BUTTON(CItemListDlg::AddId, CItemListDlg::OnAddClick)
    EVT_BUTTON(CItemListDlg::EditId, CItemListDlg::OnEditClick)
    EVT_BUTTON(CItemListDlg::RemoveId, CItemListDlg::OnRemoveClick)
    EVT_BUTTON(CItemListDlg::MoveUpId, CItemListDlg::OnMoveUpClick)
    EVT_BUTTON(CItemListDlg::MoveDownId, CItemListDlg::OnMoveDownClick)
wxEND_EVENT_TABLE()

CItemListDlg::~CItemListDlg() = default;

bool CItemListDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                          long style)
{
    // Keeps command events, such as button clicks, from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    // SetSizeHints fits the dialog to its content and makes that the minimum size. Centring comes
    // afterwards because it depends on the final size, and it overrides pos.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CItemListDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    auto* main = new wxBoxSizer(wxVERTICAL);
    SetSizer(main);
    auto* body = new wxBoxSizer(wxVERTICAL);
    main->Add(body, 1, wxEXPAND | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    body->Add(row, 1, wxEXPAND | wxALL, 0);
    m_ListCtrl = new wxListCtrl(this, ListId, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                                wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    row->Add(m_ListCtrl, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    m_ListCtrl->InsertColumn(0, _("Subject"));
    m_ListCtrl->InsertColumn(1, _("Description"));
    m_ListCtrl->InsertColumn(2, _("URL"));
    // The list is still empty, so the widths follow the headings and not the contents.
    for (int column = 0; column < 3; ++column)
        m_ListCtrl->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxLEFT | wxTOP | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, AddId, _("&Add...")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, EditId, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, RemoveId, _("&Remove")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, MoveUpId, _("Move &Up")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, MoveDownId, _("Move &Down")), 0, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, body, 0);
    // Mouse events do not travel up to the parent window, so this one is bound on the list control
    // itself and not in the dialog's event table.
    m_ListCtrl->Bind(wxEVT_LEFT_DCLICK, &CItemListDlg::OnLeftDoubleClick, this);
}

wxString CItemListDlg::OneLine(const wxString& text)
{
    wxString line = text;
    // The pair has to go before the single "\n": "a\r\nb" becomes "a b", whereas the other order
    // would leave the "\r" in the text.
    line.Replace(wxS("\r\n"), wxS(" "));
    line.Replace(wxS("\t"), wxS(" "));
    line.Replace(wxS("\n"), wxS(" "));
    return line;
}

wxString CItemListDlg::DescribeLink(const wxString& link, CBriselDoc* doc, CBriselPageItem* pageItem)
{
    wxString url = ExtractURL(link);
    if (url.Contains(wxS("smartlink://page")))
    {
        // A page's address as the published page will have it, from the
        // page the items lie on.
        CBriselObject transient;
        transient.m_pDoc = doc;
        transient.m_pPageItem = pageItem;
        const wxString resolved = transient.GetURLFromSmartLink(url);
        // A page link that cannot be resolved is shown in its raw form, so the cell does not end
        // up blank.
        return resolved.empty() ? url : resolved;
    }
    return GetSmartLinkDescription(url, doc);
}

// Rewrites the cells of a line that the list control already has. Callers therefore insert an
// empty line first and have the item in m_Rows by then.
void CItemListDlg::ShowRow(long row)
{
    if (row < 0 || row >= static_cast<long>(m_Rows.size()))
        return;
    wxString columns[3];
    DescribeRow(*m_Rows[row], columns);
    for (int column = 0; column < 3; ++column)
        m_ListCtrl->SetItem(row, column, columns[column]);
}

// An ordinary method that takes no event and has no entry in the event table, so the rows stay
// empty until the opener calls it.
void CItemListDlg::OnInitDialog()
{
    m_ListCtrl->DeleteAllItems();
    m_Rows = TakeItems();
    for (size_t i = 0; i < m_Rows.size(); ++i)
    {
        m_ListCtrl->InsertItem(static_cast<long>(i), wxString());
        ShowRow(static_cast<long>(i));
    }
}

// Not connected to the OK button here: it neither closes the dialog nor runs by itself.
void CItemListDlg::OnOK()
{
    GiveItems(m_Rows);
}

// Gives -1 when nothing is selected, which the handlers check before using it as an index.
long CItemListDlg::GetSelectedRow() const
{
    return m_ListCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// An index that matches no line, such as -1, clears the selection.
void CItemListDlg::SelectRow(long row)
{
    for (long i = 0; i < m_ListCtrl->GetItemCount(); ++i)
        m_ListCtrl->SetItemState(i, i == row ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
}

long CItemListDlg::GetRowCount() const
{
    return m_ListCtrl->GetItemCount();
}

wxString CItemListDlg::GetCell(long row, int column) const
{
    return m_ListCtrl->GetItemText(row, column);
}

void CItemListDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    std::unique_ptr<CRow> added = RunEditor(nullptr);
    // Null means the user cancelled; rows and list stay untouched.
    if (!added)
        return;
    // The new row's index is the old size: with 3 rows it becomes row 3. The item is stored before
    // ShowRow, which ignores indexes beyond m_Rows.
    const long row = static_cast<long>(m_Rows.size());
    m_Rows.push_back(std::move(added));
    m_ListCtrl->InsertItem(row, wxString());
    ShowRow(row);
}

void CItemListDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row < 0 || row >= static_cast<long>(m_Rows.size()))
        return;
    std::unique_ptr<CRow> edited = RunEditor(m_Rows[row].get());
    if (!edited)
        return;
    // The edited copy takes the row's place and the former object is destroyed here, so do not
    // keep pointers to it.
    m_Rows[row] = std::move(edited);
    ShowRow(row);
}

void CItemListDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row < 0 || row >= static_cast<long>(m_Rows.size()))
        return;
    m_Rows.erase(m_Rows.begin() + row);
    m_ListCtrl->DeleteItem(row);
    // With no selection left, another click on Remove does nothing until the user picks a row.
    SelectRow(-1);
}

void CItemListDlg::OnMoveUpClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row <= 0 || row >= static_cast<long>(m_Rows.size()))
        return;
    // The pointers change places and the items themselves do not move. The cell texts are
    // exchanged to match, without asking DescribeRow again.
    std::swap(m_Rows[row], m_Rows[row - 1]);
    for (int column = 0; column < 3; ++column)
    {
        const wxString here = GetCell(row, column);
        m_ListCtrl->SetItem(row, column, GetCell(row - 1, column));
        m_ListCtrl->SetItem(row - 1, column, here);
    }
    // The selection follows the item, so repeated clicks carry it on from row 3 to 2 to 1.
    SelectRow(row - 1);
}

void CItemListDlg::OnMoveDownClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    // The last row cannot move down: with 4 rows, row 3 gives 3 + 1 >= 4.
    if (row < 0 || row + 1 >= static_cast<long>(m_Rows.size()))
        return;
    std::swap(m_Rows[row], m_Rows[row + 1]);
    for (int column = 0; column < 3; ++column)
    {
        const wxString here = GetCell(row, column);
        m_ListCtrl->SetItem(row, column, GetCell(row + 1, column));
        m_ListCtrl->SetItem(row + 1, column, here);
    }
    SelectRow(row + 1);
}

void CItemListDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    // The first click of the pair has normally selected the row, so this acts like the Edit
    // button; without a selection OnEditClick returns at once.
    wxCommandEvent edit(wxEVT_BUTTON, EditId);
    OnEditClick(edit);
    event.Skip();
}
