/*
 * Lists the script library's entries and keeps the name and wrapper flag of the chosen one.
 * CreateControls loads the library, fills the list and selects the first row. Selecting another
 * row updates the flag, and OK runs TakeChoice, which reads both values from the selected row
 * before the dialog may close. The library stays held in m_pLibrary, so these lookups use the same
 * entries the list was filled from.
 */
#include "objects/script/ui/InsertJavaScriptDlg.h"

#include "objects/script/ScriptLibrary.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(CInsertJavaScriptDlg, wxDialog);

CInsertJavaScriptDlg::CInsertJavaScriptDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                           const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

CInsertJavaScriptDlg::~CInsertJavaScriptDlg() = default;

bool CInsertJavaScriptDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                  const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // Bound after CreateControls, so a selection event sent while the list is being filled does
    // not reach OnItemsSelected; the first row's flag is set there by hand.
    Bind(wxEVT_BUTTON, &CInsertJavaScriptDlg::OnOkClick, this, wxID_OK);
    Bind(wxEVT_LIST_ITEM_SELECTED, &CInsertJavaScriptDlg::OnItemsSelected, this, ListId);
    return true;
}

void CInsertJavaScriptDlg::CreateControls()
{
    // Set before the controls are made, so that they inherit the smaller font.
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    wxBoxSizer* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 5);
    // One script is chosen: the name and the flag come from one row.
    m_pListCtrl = new wxListCtrl(this, ListId, wxDefaultPosition, FromDIP(wxSize(600, 300)),
                                 wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE, wxDefaultValidator,
                                 wxS("listCtrl"));
    inner->Add(m_pListCtrl, 1, wxEXPAND | wxALL, 5);
    m_pListCtrl->InsertColumn(0, _("Name"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE_USEHEADER);
    m_pListCtrl->InsertColumn(1, _("Description"), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE_USEHEADER);

    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    buttons->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxButton* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    buttons->Add(cancel, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
    wxButton* ok = new wxButton(this, wxID_OK, _("OK"));
    buttons->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
    // Enter on the default button cancels, so a script is inserted only by a deliberate OK.
    cancel->SetDefault();

    // Shows the wait cursor until the method ends, as getting the library may take time.
    wxBusyCursor busy;
    m_pLibrary = CScriptLibrary::Get();
    const auto& entries = m_pLibrary->m_arrEntries;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        // The description goes to the row the control returns, not to the index asked for.
        const long row = m_pListCtrl->InsertItem(static_cast<long>(i), entries[i].m_strName);
        m_pListCtrl->SetItem(row, 1, entries[i].m_strDescription);
    }
    if (!entries.empty())
    {
        m_pListCtrl->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                  wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        // Whether the toolkit tells of a selection made here or not.
        m_bUseDiv = entries.front().m_bUseDiv;
        // Sized after the rows are in, because wxLIST_AUTOSIZE measures their texts. An empty list
        // keeps the widths fitted to the headings.
        m_pListCtrl->SetColumnWidth(0, wxLIST_AUTOSIZE);
        m_pListCtrl->SetColumnWidth(1, wxLIST_AUTOSIZE);
    }
}

wxString CInsertJavaScriptDlg::GetLoadError() const
{
    return m_pLibrary && m_pLibrary->m_bMissing ? m_pLibrary->m_strError : wxString();
}

// GetNextItem gives -1 when no row is selected, and a dialog that was never created has no list;
// both return false and leave the name and flag as they were.
bool CInsertJavaScriptDlg::TakeChoice()
{
    const long row = m_pListCtrl ? m_pListCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
    if (row < 0 || !m_pLibrary)
        return false;
    m_strScriptName = m_pListCtrl->GetItemText(row, 0);
    // The flag of the chosen name: the first script of that name.
    if (const SScriptEntry* entry = m_pLibrary->Find(m_strScriptName))
        m_bUseDiv = entry->m_bUseDiv;
    return true;
}

void CInsertJavaScriptDlg::OnOkClick(wxCommandEvent& event)
{
    // Without a chosen script the dialog stays open.
    if (!TakeChoice())
        return;
    // Skip passes the click on to wxDialog's own handling, which closes the dialog with wxID_OK.
    event.Skip();
}

// Keeps m_bUseDiv in step with the selection while the dialog is open; the name is taken only by
// TakeChoice.
void CInsertJavaScriptDlg::OnItemsSelected(wxListEvent& event)
{
    if (event.GetIndex() >= 0 && m_pLibrary)
    {
        const wxString name = m_pListCtrl->GetItemText(event.GetIndex(), 0);
        if (const SScriptEntry* entry = m_pLibrary->Find(name))
            m_bUseDiv = entry->m_bUseDiv;
    }
    event.Skip();
}
