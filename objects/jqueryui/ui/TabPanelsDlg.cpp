/*
 * Edits titles in a list control and copies them from and to m_arrTitles at the two ends. The
 * caller fills the array, calls OnInitDialog, shows the dialog and calls OnOK after a confirmed
 * close; in between, the list control holds the current state and the array still has the old one.
 * Add and Edit get their text from AskTitle, and UpdateButtons greys the buttons that would take
 * the row count outside 1 to MaxTitles.
 */
#include "objects/jqueryui/ui/TabPanelsDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>

wxIMPLEMENT_DYNAMIC_CLASS(CTabPanelsDlg, wxDialog);

CTabPanelsDlg::CTabPanelsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CTabPanelsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void CTabPanelsDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(row, 1, wxEXPAND | wxALL, 0);
    m_pList = new wxListCtrl(this, ID_LIST, wxPoint(0, 0), ConvertDialogToPixels(wxSize(250, 200)),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_pList->AppendColumn(_("Name"));
    m_pList->SetColumnWidth(0, wxLIST_AUTOSIZE_USEHEADER);
    row->Add(m_pList, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, 0, 5);
    buttons->Add(new wxButton(this, ID_ADD, _("&Add...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, inner);
    Bind(wxEVT_BUTTON, &CTabPanelsDlg::OnAddClick, this, ID_ADD);
    Bind(wxEVT_BUTTON, &CTabPanelsDlg::OnEditClick, this, ID_EDIT);
    Bind(wxEVT_BUTTON, &CTabPanelsDlg::OnRemoveClick, this, ID_REMOVE);
    // Bound on the list itself, since mouse events do not travel up to the dialog as button clicks
    // do.
    m_pList->Bind(wxEVT_LEFT_DCLICK, &CTabPanelsDlg::OnLeftDoubleClick, this);
}

void CTabPanelsDlg::OnInitDialog()
{
    if (!m_pList)
        return;
    m_pList->DeleteAllItems();
    // Stops at MaxTitles: of 30 titles the first 25 go in.
    for (size_t i = 0; i < m_arrTitles.size() && i < static_cast<size_t>(MaxTitles); ++i)
        m_pList->InsertItem(m_pList->GetItemCount(), m_arrTitles[i]);
    UpdateButtons();
}

void CTabPanelsDlg::OnOK()
{
    // Cleared before the check, so without a list control the array ends up empty, which
    // wxTabPanelsProperty takes as no change.
    m_arrTitles.clear();
    if (!m_pList)
        return;
    for (long i = 0; i < m_pList->GetItemCount(); ++i)
        m_arrTitles.Add(m_pList->GetItemText(i, 0));
}

// Gives -1 when no row is selected; callers test for a negative row before using it.
long CTabPanelsDlg::GetSelectedRow() const
{
    return m_pList ? m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
}

void CTabPanelsDlg::UpdateButtons()
{
    if (!m_pList)
        return;
    if (wxWindow* add = FindWindow(ID_ADD))
        add->Enable(m_pList->GetItemCount() < MaxTitles);
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->Enable(m_pList->GetItemCount() > 0);
}

wxString CTabPanelsDlg::AskTitle(const wxString& caption, const wxString& title)
{
    wxTextEntryDialog prompt(this, _("Title"), caption, title, wxOK | wxCANCEL | wxCENTRE);
    // A cancel and an empty text give the same result, and callers leave the list as it is for
    // both.
    if (ShowModalDialog(prompt) != wxID_OK)
        return wxString();
    return prompt.GetValue();
}

void CTabPanelsDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    // The limit is checked here as well as by the greyed button: at 24 rows one more goes in, at
    // 25 none.
    if (!m_pList || m_pList->GetItemCount() >= MaxTitles)
        return;
    const wxString title = AskTitle(_("Add Panel"), wxString());
    if (!title.empty())
        m_pList->InsertItem(m_pList->GetItemCount(), title);
    UpdateButtons();
}

void CTabPanelsDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row < 0)
        return;
    const wxString title = AskTitle(_("Edit Panel"), m_pList->GetItemText(row, 0));
    // Renaming leaves the row count alone, so the buttons need no update.
    if (!title.empty())
        m_pList->SetItemText(row, title);
}

void CTabPanelsDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row >= 0)
        m_pList->DeleteItem(row);
    // Removing the last row greys OK; removing one of 25 allows Add again.
    UpdateButtons();
}

void CTabPanelsDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    // OnEditClick ignores its event, so this one just satisfies the signature; without a selected
    // row the call does nothing.
    wxCommandEvent edit(wxEVT_BUTTON, ID_EDIT);
    OnEditClick(edit);
    event.Skip();
}
