/*
 * Keeps a flat list of menu items in two parallel forms, the split fields in m_rows and the rows
 * of a list control, and lets the user change both through buttons. OnInitDialog fills both from
 * m_arrItems, the click handlers change m_rows and redraw through ShowRow, and OnOK joins m_rows
 * back into m_arrItems. The index of a list row is also its index in m_rows, so an insertion,
 * removal or swap must be made in both. Adding and editing share EditItem, which runs the dialog
 * for one item.
 */
#include "objects/menu/ui/NavigationBarItemsDlg.h"

#include "core/DialogHelpers.h"
#include "core/LinkHelpers.h"
#include "core/ModalDialog.h"
#include "objects/BriselObject.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/ui/MenuBarAddItemDlg.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CNavigationBarItemsDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CNavigationBarItemsDlg, wxDialog)
    EVT_BUTTON(CNavigationBarItemsDlg::AddId, CNavigationBarItemsDlg::OnAddClick)
    EVT_BUTTON(CNavigationBarItemsDlg::EditId, CNavigationBarItemsDlg::OnEditClick)
    EVT_BUTTON(CNavigationBarItemsDlg::RemoveId, CNavigationBarItemsDlg::OnRemoveClick)
    EVT_BUTTON(CNavigationBarItemsDlg::MoveUpId, CNavigationBarItemsDlg::OnMoveUpClick)
    EVT_BUTTON(CNavigationBarItemsDlg::MoveDownId, CNavigationBarItemsDlg::OnMoveDownClick)
wxEND_EVENT_TABLE()
// clang-format on

CNavigationBarItemsDlg::CNavigationBarItemsDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                               const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CNavigationBarItemsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CNavigationBarItemsDlg::CreateControls()
{
    // The font is set first because ConvertDialogToPixels below works out sizes from the current
    // font.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* main = new wxBoxSizer(wxVERTICAL);
    top->Add(main, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    main->Add(row, 1, wxEXPAND | wxALL, 0);
    m_pList = new wxListCtrl(this, ListId, wxPoint(0, 0), ConvertDialogToPixels(wxSize(250, 200)),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_pList->InsertColumn(0, _("Name"));
    m_pList->InsertColumn(1, _("URL"));
    row->Add(m_pList, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxLEFT | wxTOP | wxBOTTOM, 5);
    // Add stands outside the loop because it has no top border, which lines it up with the top
    // edge of the list.
    buttons->Add(new wxButton(this, AddId, _("&Add...")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    // wxTRANSLATE only marks the labels for the message catalogue; the lookup is made by
    // wxGetTranslation when the button is created.
    for (const auto& [id, label] : {std::pair<int, const char*>{EditId, wxTRANSLATE("&Edit...")},
                                    {RemoveId, wxTRANSLATE("&Remove")},
                                    {MoveUpId, wxTRANSLATE("Move &Up")},
                                    {MoveDownId, wxTRANSLATE("Move &Down")}})
        buttons->Add(new wxButton(this, id, wxGetTranslation(label)), 0, wxEXPAND | wxALL, 5);
    buttons->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    AddStandardButtons(this, main, 0);
    SetSizer(top);
    // Mouse events do not travel up to the parent window, so the handler is bound on the list
    // itself and not through the dialog's event table.
    m_pList->Bind(wxEVT_LEFT_DCLICK, &CNavigationBarItemsDlg::OnLeftDoubleClick, this);
}

// Reduces the stored link with ExtractURL, then picks one of two readable forms: a link to a page
// is resolved to an address, any other goes through GetSmartLinkDescription. The result is for
// display only; m_rows keeps the stored link.
wxString CNavigationBarItemsDlg::GetDisplayURL(const wxString& url) const
{
    wxString link = ExtractURL(url);
    if (link.Contains("smartlink://page"))
    {
        // The page's address as published from the edited page.
        CBriselObject resolver;
        resolver.m_pDoc = m_pDoc;
        resolver.m_pPageItem = m_pPageItem;
        return resolver.GetURLFromSmartLink(link);
    }
    return GetSmartLinkDescription(link, m_pDoc);
}

// Writes both cells from m_rows, so the entry in m_rows must be in place before this is called and
// the list row must already exist.
void CNavigationBarItemsDlg::ShowRow(long row)
{
    const wxArrayString& fields = m_rows[static_cast<size_t>(row)];
    m_pList->SetItem(row, 0, fields[MenuItemString::Text]);
    m_pList->SetItem(row, 1, GetDisplayURL(fields[MenuItemString::URL]));
}

void CNavigationBarItemsDlg::OnInitDialog()
{
    m_pList->DeleteAllItems();
    m_rows.clear();
    bool anyLink = false;
    for (const wxString& item : m_arrItems)
    {
        // The fields are stored before the list row is made, since ShowRow reads them by the row's
        // index.
        m_rows.push_back(MenuItemString::Split(item));
        const long row = m_pList->InsertItem(m_pList->GetItemCount(), wxString());
        ShowRow(row);
        anyLink = anyLink || !m_pList->GetItemText(row, 1).empty();
    }
    // Fitting a column to its contents would leave it too narrow when there are none, so an empty
    // list, or a list without a single visible link, takes the width of the header.
    m_pList->SetColumnWidth(0, m_rows.empty() ? wxLIST_AUTOSIZE_USEHEADER : wxLIST_AUTOSIZE);
    m_pList->SetColumnWidth(1, anyLink ? wxLIST_AUTOSIZE : wxLIST_AUTOSIZE_USEHEADER);
}

void CNavigationBarItemsDlg::OnOK()
{
    m_arrItems.Clear();
    for (const wxArrayString& fields : m_rows)
        m_arrItems.Add(MenuItemString::Join(fields));
}

// Tries 1, 2, 3 and so on until no row has that text. With "Button 1" and "Button 3" present it
// returns "Button 2". The loop ends because n rows can use up at most n of the names.
wxString CNavigationBarItemsDlg::GetUniqueMenuName() const
{
    for (int n = 1;; ++n)
    {
        const wxString text = wxString::Format("Button %d", n);
        bool used = false;
        for (const wxArrayString& fields : m_rows)
            used = used || fields[MenuItemString::Text] == text;
        if (!used)
            return text;
    }
}

// Returns -1 when nothing is selected. The list allows one selection, so the first match is the
// only one.
long CNavigationBarItemsDlg::Selected() const
{
    return m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// Writes to fields only after OK, so a caller can drop them when this returns false. Text, link,
// target and title are replaced; the remaining field of the row passes through unchanged.
bool CNavigationBarItemsDlg::EditItem(wxArrayString& fields, const wxString& caption)
{
    CMenuBarAddItemDlg editor(this, CMenuBarAddItemDlg::DialogId, caption, wxDefaultPosition, wxDefaultSize,
                              wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    editor.m_pDoc = m_pDoc;
    editor.m_pPageItem = m_pPageItem;
    editor.m_strItemText = fields[MenuItemString::Text];
    editor.m_strLink = fields[MenuItemString::URL];
    editor.m_strTarget = fields[MenuItemString::Target];
    // A text, link or target ending in "\" cannot be stored in a menu-item string.
    editor.m_bRefuseTrailingEscape = true;
    editor.TransferDataToWindow();
    editor.Centre(wxBOTH);
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return false;
    editor.OnOK();
    fields[MenuItemString::Text] = editor.m_strItemText;
    fields[MenuItemString::URL] = editor.m_strLink;
    fields[MenuItemString::Target] = editor.m_strTarget;
    // The title follows the text.
    fields[MenuItemString::Title] = editor.m_strItemText;
    return true;
}

void CNavigationBarItemsDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    // Splitting an empty string yields the field array of a blank item, which EditItem can then
    // index like that of an existing row.
    wxArrayString fields = MenuItemString::Split(wxString());
    fields[MenuItemString::Text] = GetUniqueMenuName();
    if (!EditItem(fields, _("Add Menu Item")))
        return;
    m_rows.push_back(fields);
    const long row = m_pList->InsertItem(m_pList->GetItemCount(), wxString());
    ShowRow(row);
    m_pList->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void CNavigationBarItemsDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = Selected();
    if (row < 0 || row >= static_cast<long>(m_rows.size()))
        return;
    // The edit is made on a copy, and the row is replaced only once the dialog has been accepted.
    wxArrayString fields = m_rows[static_cast<size_t>(row)];
    if (!EditItem(fields, _("Edit Menu Item")))
        return;
    m_rows[static_cast<size_t>(row)] = fields;
    ShowRow(row);
}

void CNavigationBarItemsDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = Selected();
    if (row < 0 || row >= static_cast<long>(m_rows.size()))
        return;
    // Both sides lose the same index: with row 1 of three removed, the former row 2 becomes row 1
    // in m_rows and in the list alike.
    m_rows.erase(m_rows.begin() + row);
    m_pList->DeleteItem(row);
}

// Both indexes must be valid, which the two move handlers check. The rows stay where they are and
// their contents change places; the selection then goes to the other row, so that repeated clicks
// carry the same item further.
void CNavigationBarItemsDlg::Swap(long row, long other)
{
    std::swap(m_rows[static_cast<size_t>(row)], m_rows[static_cast<size_t>(other)]);
    ShowRow(row);
    ShowRow(other);
    m_pList->SetItemState(row, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_pList->SetItemState(other, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void CNavigationBarItemsDlg::OnMoveUpClick(wxCommandEvent& /*event*/)
{
    const long row = Selected();
    // The test row > 0 rules out both the top row and the -1 of an empty selection.
    if (row > 0 && row < static_cast<long>(m_rows.size()))
        Swap(row, row - 1);
}

void CNavigationBarItemsDlg::OnMoveDownClick(wxCommandEvent& /*event*/)
{
    const long row = Selected();
    // The test row >= 0 is needed here, because -1 + 1 is 0 and would pass the upper bound in a
    // list that has rows.
    if (row >= 0 && row + 1 < static_cast<long>(m_rows.size()))
        Swap(row, row + 1);
}

void CNavigationBarItemsDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    // OnEditClick does not look at its event, so an empty one will do. Skip leaves the list's own
    // handling of the double click in place.
    wxCommandEvent edit;
    OnEditClick(edit);
    event.Skip();
}
