/*
 * Lets the user edit the preview browsers, each a name and a command. The rows of the list control
 * are the working copy: OnInitDialog fills them from the configuration, the button handlers change
 * them, and OnOK writes them all back, so nothing is stored before that. Adding and editing run
 * CAddBrowserDlg, whose text fields are tied to its two strings by validators; the list dialog
 * sets those strings before the modal run and reads them after wxID_OK.
 */
#include "app/ui/EditBrowserListDlg.h"

#include "app/BriselApp.h"
#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

namespace
{
// The event tables and UpdateButtons find the controls by these ids, so a control must be created
// with the id its handler is registered for.
enum
{
    ID_ADD_BROWSER_DIALOG = 10028,
    ID_LIST = 11084,
    ID_ADD = 11151,
    ID_EDIT = 11000,
    ID_REMOVE = 11152,
    ID_NAME = 11004,
    ID_COMMAND = 11070,
    ID_BROWSE = 11002,
};
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CEditBrowserListDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CEditBrowserListDlg, wxDialog)
    EVT_BUTTON(ID_ADD, CEditBrowserListDlg::OnAddClick)
    EVT_BUTTON(ID_EDIT, CEditBrowserListDlg::OnEditClick)
    EVT_BUTTON(ID_REMOVE, CEditBrowserListDlg::OnRemoveClick)
wxEND_EVENT_TABLE()

CEditBrowserListDlg::CEditBrowserListDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool CEditBrowserListDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    // Command events that the dialog does not handle stop here instead of travelling on to the
    // parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    // Set before the controls exist: they take over the dialog's font when they are created, and
    // ConvertDialogToPixels computes its sizes from it.
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    CreateControls();
    GetSizer()->Fit(this);
    // The fitted size also becomes the smallest one, so the resizable dialog cannot be shrunk
    // until its buttons are cut off.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CEditBrowserListDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxEXPAND);
    m_pList = new wxListCtrl(this, ID_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(220, 150)),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxSIMPLE_BORDER);
    m_pList->AppendColumn(_("Name"));
    m_pList->AppendColumn(_("Command"));
    // Bound on the list itself, because mouse events, unlike button events, do not propagate to
    // the parent and would never reach the dialog's event table.
    m_pList->Bind(wxEVT_LEFT_DCLICK, &CEditBrowserListDlg::OnLeftDoubleClick, this);
    row->Add(m_pList, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons);
    buttons->Add(new wxButton(this, ID_ADD, _("&Add...")), 0, wxEXPAND | wxALL, 3);
    buttons->Add(new wxButton(this, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxALL, 3);
    buttons->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxALL, 3);
    AddStandardButtons(this, top);
}

// Has to run after every change of the row count. With one row less than the maximum Add is
// enabled; the row that reaches the maximum disables it, and removing one enables it again.
void CEditBrowserListDlg::UpdateButtons()
{
    // The preview menu has places for nine browsers.
    if (wxWindow* add = FindWindow(ID_ADD))
        add->Enable(m_pList->GetItemCount() < CBriselApp::kMaxPreviewBrowsers);
}

void CEditBrowserListDlg::OnInitDialog()
{
    // Emptied first, so that filling the list again does not double its rows.
    m_pList->DeleteAllItems();
    const std::vector<CPreviewBrowser> browsers = CBriselApp::LoadPreviewBrowsers();
    for (const CPreviewBrowser& browser : browsers)
    {
        const long row = m_pList->InsertItem(m_pList->GetItemCount(), browser.name);
        m_pList->SetItem(row, 1, browser.command);
    }
    FitColumns();
    UpdateButtons();
}

void CEditBrowserListDlg::FitColumns()
{
    // Each column as wide as its heading or its widest entry, whichever is
    // wider, after every change of the entries.
    for (int column = 0; column < m_pList->GetColumnCount(); ++column)
    {
        // The width can only be measured by applying it: the heading's width is set and read back,
        // then the entries' width is tried. With a heading of 80 pixels, entries of 50 end at 80
        // and entries of 200 stay at 200. An empty list has no entries to measure and keeps the
        // heading's width.
        m_pList->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        const int heading = m_pList->GetColumnWidth(column);
        m_pList->SetColumnWidth(column, wxLIST_AUTOSIZE);
        if (m_pList->GetItemCount() == 0 || m_pList->GetColumnWidth(column) < heading)
            m_pList->SetColumnWidth(column, heading);
    }
}

// The browsers are stored in the order of the rows, and an empty list is stored as such. The
// result is that of the store, so a failed write reaches the caller.
bool CEditBrowserListDlg::OnOK()
{
    std::vector<CPreviewBrowser> browsers;
    for (int row = 0; row < m_pList->GetItemCount(); ++row)
        browsers.push_back({m_pList->GetItemText(row, 0), m_pList->GetItemText(row, 1)});
    return CBriselApp::StorePreviewBrowsers(browsers);
}

void CEditBrowserListDlg::OnAddClick(wxCommandEvent&)
{
    // The limit is checked here as well, so it does not depend on the state of the button.
    if (m_pList->GetItemCount() >= CBriselApp::kMaxPreviewBrowsers)
        return;
    CAddBrowserDlg dialog(this, ID_ADD_BROWSER_DIALOG, _("Add Browser"));
    dialog.CentreOnParent();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    const long row = m_pList->InsertItem(m_pList->GetItemCount(), dialog.m_strName);
    m_pList->SetItem(row, 1, dialog.m_strCommand);
    FitColumns();
    UpdateButtons();
}

void CEditBrowserListDlg::OnEditClick(wxCommandEvent&)
{
    // The search starts before the first row. The list allows a single selection, so the first hit
    // is the only one; -1 means that no row is selected and there is nothing to edit.
    const long row = m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    CAddBrowserDlg dialog(this, ID_ADD_BROWSER_DIALOG, _("Add Browser"));
    // Set before the dialog is shown: its validators copy the strings into the text fields when it
    // is initialised.
    dialog.m_strName = m_pList->GetItemText(row, 0);
    dialog.m_strCommand = m_pList->GetItemText(row, 1);
    dialog.CentreOnParent();
    dialog.SetTitle(_("Edit Browser"));
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    m_pList->SetItem(row, 0, dialog.m_strName);
    m_pList->SetItem(row, 1, dialog.m_strCommand);
    FitColumns();
}

void CEditBrowserListDlg::OnRemoveClick(wxCommandEvent&)
{
    const long row = m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row >= 0)
        m_pList->DeleteItem(row);
    UpdateButtons();
}

void CEditBrowserListDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    // The handler ignores its event and works on the selected row, so an empty one will do. A
    // double click with no row selected therefore does nothing.
    wxCommandEvent edit;
    OnEditClick(edit);
    event.Skip();
}

wxIMPLEMENT_DYNAMIC_CLASS(CAddBrowserDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CAddBrowserDlg, wxDialog)
    EVT_BUTTON(ID_BROWSE, CAddBrowserDlg::OnBrowseClick)
wxEND_EVENT_TABLE()

CAddBrowserDlg::CAddBrowserDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool CAddBrowserDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                            const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    CreateControls();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CAddBrowserDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // Both labels get the same width, so the two text fields start at the same place.
    const int labelWidth = ConvertDialogToPixels(wxSize(40, -1)).x;
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(nameRow, 0, wxEXPAND);
    nameRow->Add(new wxStaticText(this, wxID_STATIC, _("&Name:"), wxDefaultPosition, wxSize(labelWidth, -1)), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The validator keeps a pointer to the member, not a copy: the string must live as long as the
    // field.
    nameRow->Add(new wxTextCtrl(this, ID_NAME, wxEmptyString, wxDefaultPosition,
                                wxSize(ConvertDialogToPixels(wxSize(200, -1)).x, -1), 0,
                                wxGenericValidator(&m_strName)),
                 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* commandRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(commandRow, 0, wxEXPAND);
    commandRow->Add(new wxStaticText(this, wxID_STATIC, _("&Command:"), wxDefaultPosition, wxSize(labelWidth, -1)), 0,
                    wxALIGN_CENTER_VERTICAL | wxALL, 5);
    commandRow->Add(new wxTextCtrl(this, ID_COMMAND, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                   wxGenericValidator(&m_strCommand)),
                    1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    commandRow->Add(new wxButton(this, ID_BROWSE, _("&Browse...")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddStandardButtons(this, top);
}

void CAddBrowserDlg::OnBrowseClick(wxCommandEvent&)
{
    // Programs on this system have no extension: offer every file.
    wxFileDialog chooser(this, _("Select browser"), wxEmptyString, wxEmptyString, _("All Files (*)|*"),
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    chooser.Centre();
    if (ShowModalDialog(chooser) != wxID_OK)
        return;
    // Fetches what was typed so far. Without it, the transfer back to the window below would
    // overwrite a newly typed name with the old m_strName.
    TransferDataFromWindow();
    m_strCommand = chooser.GetPath();
    // The command is split at blanks: a blank in the program's path is kept
    // with a backslash.
    m_strCommand.Replace("\\", "\\\\");
    m_strCommand.Replace(" ", "\\ ");
    TransferDataToWindow();
}
