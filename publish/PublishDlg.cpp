// The publish dialog: see PublishDlg.h.
#include "publish/PublishDlg.h"

#include "core/ModalDialog.h"
#include "dialogs/SelectPageDlg.h"
#include "app/BrowserLauncher.h"
#include "model/BriselPageItem.h"
#include "publish/CredentialStore.h"
#include "publish/FtpManagerDlg.h"
#include "publish/PublishLocationDlg.h"
#include "publish/PublishMessage.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

// Shows the list of publish locations and the choice of pages and files, and gives the caller a
// copy of the chosen location once Publish is accepted. Each list row carries its own
// heap-allocated location record as item data, and the rows are the working copy: a change goes
// into a row first, then SynchronizeData rebuilds m_Locations from the rows and writes it to the
// store. Create builds the controls and fills the list. OnInitDialog then applies the project,
// page, scope and location name, so these have to be set before it runs. When the dialog is used
// again, Reload comes before both, because it clears the location name and refills the rows.
wxIMPLEMENT_DYNAMIC_CLASS(CPublishDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CPublishDlg, wxDialog)
    EVT_BUTTON(CPublishDlg::ID_ADD, CPublishDlg::OnAdd)
    EVT_BUTTON(CPublishDlg::ID_EDIT, CPublishDlg::OnEdit)
    EVT_BUTTON(CPublishDlg::ID_COPY, CPublishDlg::OnCopy)
    EVT_BUTTON(CPublishDlg::ID_DELETE, CPublishDlg::OnDelete)
    EVT_LIST_DELETE_ITEM(CPublishDlg::ID_LIST, CPublishDlg::OnListDeleteItem)
    EVT_BUTTON(wxID_OK, CPublishDlg::OnOkClick)
    EVT_CHOICE(CPublishDlg::ID_SCOPE, CPublishDlg::OnPublishTypeSelected)
    EVT_BUTTON(CPublishDlg::ID_SELECT, CPublishDlg::OnSelectClick)
    EVT_BUTTON(CPublishDlg::ID_EXPLORE, CPublishDlg::OnExploreClick)
wxEND_EVENT_TABLE()
// clang-format on

CPublishDlg::CPublishDlg() = default;

CPublishDlg::CPublishDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

// Zeroing the item data after each delete means that a delete event still raised for a row carries
// null, which delete ignores, so no record is freed twice.
CPublishDlg::~CPublishDlg()
{
    // The rows' records go with their rows.
    if (m_LocationList)
    {
        for (long row = 0; row < m_LocationList->GetItemCount(); ++row)
        {
            delete GetRowLocation(row);
            m_LocationList->SetItemPtrData(row, 0);
        }
    }
}

bool CPublishDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
{
    // SetExtraStyle replaces the whole set of extra styles, so the event blocking that dialogs
    // normally have is named again here. Recursive validation is asked for because the two choices
    // with validators are children of a static box, not of the dialog itself; their values have to
    // reach m_Scope and m_Files all the same.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxWS_EX_VALIDATE_RECURSIVELY);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    // The controls can only be made once the window itself exists, and the sizer they set is what
    // the next calls measure. SetSizeHints also makes the fitted size the smallest the user can
    // drag the dialog to.
    CreateControls();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

// Builds the controls from top to bottom. Only the location box is added with proportion 1, so
// extra height goes to the list while the page rows and the buttons keep theirs.
void CPublishDlg::CreateControls()
{
    // Set before any child is made: children inherit the font when they are created, and the
    // dialog units converted to pixels below depend on it.
    SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* locationBox = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Location"));
    top->Add(locationBox, 1, wxEXPAND | wxALL, 5);
    // Controls inside a box take the static box as their parent, not the dialog. Their command
    // events still travel up to the dialog's event table.
    wxWindow* box = locationBox->GetStaticBox();
    m_LocationList = new wxListCtrl(box, ID_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(220, 100)),
                                    wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_LocationList->InsertColumn(0, _("Name"));
    m_LocationList->InsertColumn(1, _("Location"));
    locationBox->Add(m_LocationList, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    locationBox->Add(buttons, 0, wxEXPAND);
    buttons->Add(new wxButton(box, ID_ADD, _("&Add...")), 0, wxEXPAND | wxALL, 3);
    buttons->Add(new wxButton(box, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxALL, 3);
    buttons->Add(new wxButton(box, ID_COPY, _("&Copy...")), 0, wxEXPAND | wxALL, 3);
    buttons->Add(new wxButton(box, ID_DELETE, _("&Delete")), 0, wxEXPAND | wxALL, 3);
    buttons->AddStretchSpacer(1);
    buttons->Add(new wxButton(box, ID_EXPLORE, _("E&xplore...")), 0, wxEXPAND | wxALL, 3);

    auto* pagesBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Pages to publish"));
    top->Add(pagesBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    wxWindow* pages = pagesBox->GetStaticBox();
    const wxSize label = ConvertDialogToPixels(wxSize(40, -1));
    // Only the width is converted; -1 leaves the height to each control. The scope choice, the
    // page text and the files choice share this width, and their labels share the one above, so
    // the three rows line up.
    const wxSize field(ConvertDialogToPixels(wxSize(220, 0)).x, -1);

    auto* scopeRow = new wxBoxSizer(wxHORIZONTAL);
    pagesBox->Add(scopeRow, 0, wxEXPAND | wxALL, 3);
    scopeRow->Add(new wxStaticText(pages, wxID_STATIC, _("Pu&blish:"), wxDefaultPosition, label), 0,
                  wxALIGN_CENTER_VERTICAL | wxALL, 3);
    // The order of these strings is their meaning: the validator stores the selected index in
    // m_Scope, and the rest of the dialog tests for 1 (one page) and 2 (a page with its sub
    // pages). A new entry in the middle would shift those numbers.
    wxArrayString scopes;
    scopes.Add(_("Entire web site"));
    scopes.Add(_("Selected page only"));
    scopes.Add(_("Selected page and sub pages"));
    m_ScopeChoice = new wxChoice(pages, ID_SCOPE, wxDefaultPosition, field, scopes);
    m_ScopeChoice->SetValidator(wxGenericValidator(&m_Scope));
    scopeRow->Add(m_ScopeChoice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    auto* pageRow = new wxBoxSizer(wxHORIZONTAL);
    pagesBox->Add(pageRow, 0, wxEXPAND | wxALL, 3);
    pageRow->Add(new wxStaticText(pages, wxID_STATIC, _("Page:"), wxDefaultPosition, label), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_PageText = new wxTextCtrl(pages, ID_PAGE, wxString(), wxDefaultPosition, field, wxTE_READONLY);
    m_PageText->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    pageRow->Add(m_PageText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_SelectButton = new wxButton(pages, ID_SELECT, _("&Select..."));
    pageRow->Add(m_SelectButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    auto* filesRow = new wxBoxSizer(wxHORIZONTAL);
    pagesBox->Add(filesRow, 0, wxEXPAND | wxALL, 3);
    filesRow->Add(new wxStaticText(pages, wxID_STATIC, _("Files:"), wxDefaultPosition, label), 0,
                  wxALIGN_CENTER_VERTICAL | wxALL, 3);
    // Here too the index is the value: the validator passes it to and from m_Files, so the order
    // must stay in step with whoever reads that member.
    wxArrayString files;
    files.Add(_("Publish all files"));
    files.Add(_("Publish HTML files only"));
    files.Add(_("Publish files of modified objects only"));
    m_FilesChoice = new wxChoice(pages, ID_FILES, wxDefaultPosition, field, files);
    m_FilesChoice->SetValidator(wxGenericValidator(&m_Files));
    filesRow->Add(m_FilesChoice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    top->Add(bottom, 0, wxEXPAND | wxALL, 5);
    bottom->AddStretchSpacer(1);
    bottom->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    bottom->Add(new wxButton(this, wxID_OK, _("&Publish")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Comes after the list and its columns exist, since it adds rows and sizes both columns.
    FillLocations();
    // A double click is a mouse event, which does not travel from the list up to the dialog, so it
    // is bound on the list itself instead of standing in the event table.
    m_LocationList->Bind(wxEVT_LEFT_DCLICK, &CPublishDlg::OnLeftDoubleClick, this);
}

// Appends one row for each stored location or, when loading reports none, a single local folder
// row marked by m_bDefaultRow. That row exists only in the list until SynchronizeData stores it.
// Existing rows are not removed here, which is why Reload empties the list first.
void CPublishDlg::FillLocations()
{
    if (LoadPublishLocations())
    {
        for (size_t i = 0; i < m_Locations.GetCount(); ++i)
            AppendRow(m_Locations[i]);
    }
    else
    {
        CPublishLocation location;
        location.m_Type = 0;
        location.m_Name = _("My Computer");
        // Its folder is named after the project once the dialog knows it.
        location.m_Folder = DefaultPublishFolder(m_Document);
        // The usual FTP port. It has no effect on a local folder, but FillEditor copies it into
        // the editor, so it is already there if the user turns this row into a server.
        location.m_Port = 21;
        location.m_Passive = true;
        AppendRow(location);
        m_bDefaultRow = true;
    }
    for (int column = 0; column < 2; ++column)
        m_LocationList->SetColumnWidth(column, wxLIST_AUTOSIZE);
}

void CPublishDlg::Reload()
{
    // The rows come from the stored locations again: nothing of the last
    // showing stays.
    for (long row = 0; row < m_LocationList->GetItemCount(); ++row)
    {
        // Freed by hand because DeleteAllItems does not send the delete event for each row that
        // OnListDeleteItem relies on.
        delete GetRowLocation(row);
        m_LocationList->SetItemPtrData(row, 0);
    }
    m_LocationList->DeleteAllItems();
    m_Locations.DoEmpty();
    // Cleared before FillLocations, which sets it again only if there is still nothing stored.
    m_bDefaultRow = false;
    m_Location = CPublishLocation();
    // The caller's location name is lost here, so it has to be set after Reload and before
    // OnInitDialog, which looks for it among the rows.
    m_LocationName.clear();
    m_PageText->ChangeValue(wxString());
    FillLocations();
}

bool CPublishDlg::LoadPublishLocations()
{
    const bool loaded = ::LoadPublishLocations(m_Locations, CCredentialStore::Get());
    ShowStoreNotice();
    return loaded;
}

bool CPublishDlg::StorePublishLocations()
{
    // The list as it stands in the store is read before it is overwritten, so that the storing
    // function gets both the former and the new locations.
    CArrayPublishLocation previous;
    ::LoadPublishLocations(previous, CCredentialStore::Get());
    ::StorePublishLocations(m_Locations, previous, CCredentialStore::Get());
    ShowStoreNotice();
    return true;
}

// Runs after each load and each store, so what the credential store has to say about either
// reaches the user. An empty notice shows nothing.
void CPublishDlg::ShowStoreNotice()
{
    const wxString notice = CCredentialStore::Get().TakeNotice();
    if (!notice.empty())
        ShowPublishMessage(this, notice, _("Publish Web Site"), wxOK | wxICON_INFORMATION);
}

// Returns the row's own record, not a copy: writing through the pointer changes the row, and the
// pointer is dead once the row is deleted. A row out of range gives null, including the -1 that
// GetSelectedRow returns when nothing is selected, so callers pass that result straight in and
// test only for null.
CPublishLocation* CPublishDlg::GetRowLocation(long row) const
{
    if (row < 0 || row >= m_LocationList->GetItemCount())
        return nullptr;
    return reinterpret_cast<CPublishLocation*>(m_LocationList->GetItemData(row));
}

long CPublishDlg::GetSelectedRow() const
{
    return m_LocationList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// Brings the visible text in line with a record; it has to be called after each change to one. The
// second column shows the host for a server and the folder for a local location (type 0). A
// server's folder is therefore not visible in the list.
void CPublishDlg::FillRow(long row, const CPublishLocation& location)
{
    m_LocationList->SetItem(row, 0, location.m_Name);
    m_LocationList->SetItem(row, 1, location.m_Type != 0 ? location.m_Host : location.m_Folder);
    for (int column = 0; column < 2; ++column)
        m_LocationList->SetColumnWidth(column, wxLIST_AUTOSIZE);
}

// Gives the new row a copy of the location, owned by the row from then on: it is freed by
// OnListDeleteItem, Reload or the destructor. Returns the index of the row so that the caller can
// select it.
long CPublishDlg::AppendRow(const CPublishLocation& location)
{
    const long row = m_LocationList->InsertItem(m_LocationList->GetItemCount(), location.m_Name);
    FillRow(row, location);
    m_LocationList->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(new CPublishLocation(location)));
    return row;
}

// Prepares one showing from m_Document, m_LocationName, m_Scope and m_PageItem.
void CPublishDlg::OnInitDialog()
{
    if (CPublishLocation* offered = m_bDefaultRow ? GetRowLocation(0) : nullptr)
    {
        // The row was filled when the controls were built, perhaps for no project or another one,
        // so its folder is worked out again for the current document.
        offered->m_Folder = DefaultPublishFolder(m_Document);
        FillRow(0, *offered);
    }
    // The location the project published to last. A project that names
    // none that the list holds gets none: the locations are the program's,
    // shared by every project, and another project's folder is not offered
    // as this one's. Only the folder offered while none is stored, which is
    // named after this project, stands chosen for a project new to
    // publishing.
    long chosen = m_bDefaultRow ? 0 : -1;
    if (!m_LocationName.empty())
    {
        for (long row = 0; row < m_LocationList->GetItemCount(); ++row)
        {
            // Names are compared without regard to case and the first match wins. With rows "Home"
            // and "Server", the name "server" chooses row 1. A name that matches nothing leaves
            // the choice as it was: row 0 for the offered folder, otherwise no row, and OnOkClick
            // then asks for one.
            if (m_LocationList->GetItemText(row, 0).CmpNoCase(m_LocationName) == 0)
            {
                chosen = row;
                break;
            }
        }
    }
    for (long row = 0; row < m_LocationList->GetItemCount(); ++row)
        m_LocationList->SetItemState(row, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    if (chosen >= 0 && chosen < m_LocationList->GetItemCount())
    {
        m_LocationList->SetItemState(chosen, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        m_LocationList->EnsureVisible(chosen);
    }
    if ((m_Scope == 1 || m_Scope == 2) && m_PageItem)
        m_PageText->ChangeValue(m_PageItem->m_strName);
    // Repeats the rule of OnPublishTypeSelected, which does not run here: setting a choice from
    // code sends no selection event.
    m_SelectButton->Enable(m_Scope == 1 || m_Scope == 2);
    // The keys start in the list of locations, where Enter publishes to the
    // one chosen, rather than on its first button.
    CallAfter([this] {
        if (IsShown())
            m_LocationList->SetFocus();
    });
}

// Makes m_Locations equal to the rows, in list order, and stores it. Each change to a row must be
// followed by this call, or it is lost at the next Reload.
void CPublishDlg::SynchronizeData()
{
    // Once stored, the first row is a location like any other.
    m_bDefaultRow = false;
    m_Locations.DoEmpty();
    for (long row = 0; row < m_LocationList->GetItemCount(); ++row)
    {
        if (const CPublishLocation* location = GetRowLocation(row))
            m_Locations.Add(*location);
    }
    StorePublishLocations();
}

// Shows the editor with the names of all other rows marked as taken. With rows A, B and C, editing
// row 1 passes A and C, so B may keep its name; a new location passes -1, which excludes no row,
// and all three are taken. Returns true only for OK, and the callers change nothing before that.
bool CPublishDlg::RunEditor(CPublishLocationDlg& editor, long row)
{
    editor.m_TakenNames.clear();
    for (long other = 0; other < m_LocationList->GetItemCount(); ++other)
    {
        if (other != row)
            editor.m_TakenNames.Add(m_LocationList->GetItemText(other, 0));
    }
    editor.Centre();
    return ShowModalDialog(editor) == wxID_OK;
}

namespace
{
// Copies a location into the editor, with any type other than 0 becoming 1. The fields are set
// before OnRemote or OnLocal puts the editor into the matching mode. A field added to locations
// has to be added both here and in ReadEditor, or editing or copying a location would not carry it
// over.
void FillEditor(CPublishLocationDlg& editor, const CPublishLocation& location)
{
    editor.m_Type = location.m_Type != 0 ? 1 : 0;
    editor.m_Name = location.m_Name;
    editor.m_Host = location.m_Host;
    editor.m_Folder = location.m_Folder;
    editor.m_UserName = location.m_UserName;
    editor.m_Password = location.m_Password;
    editor.m_Port = location.m_Port;
    editor.m_Passive = location.m_Passive;
    editor.m_URL = location.m_URL;
    if (editor.m_Type != 0)
        editor.OnRemote();
    else
        editor.OnLocal();
}

void ReadEditor(const CPublishLocationDlg& editor, CPublishLocation& location)
{
    location.m_Type = editor.m_Type;
    location.m_Name = editor.m_Name;
    location.m_Host = editor.m_Host;
    location.m_Folder = editor.m_Folder;
    location.m_UserName = editor.m_UserName;
    location.m_Password = editor.m_Password;
    location.m_Port = editor.m_Port;
    location.m_Passive = editor.m_Passive;
    location.m_URL = editor.m_URL;
}
} // namespace

void CPublishDlg::OnAdd(wxCommandEvent& /*event*/)
{
    CPublishLocationDlg editor(this, wxID_ANY, _("Add Publish Location"));
    // A new location starts as a server; the user can still change the type in the editor.
    editor.m_Type = 1;
    editor.OnRemote();
    if (!RunEditor(editor, -1))
        return;
    CPublishLocation location;
    ReadEditor(editor, location);
    const long row = AppendRow(location);
    SynchronizeData();
    // The new row becomes the only one selected, so that Publish, Edit and the other buttons act
    // on it at once.
    for (long i = 0; i < m_LocationList->GetItemCount(); ++i)
        m_LocationList->SetItemState(i, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_LocationList->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void CPublishDlg::OnEdit(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    CPublishLocation* location = GetRowLocation(row);
    if (!location)
        return;
    CPublishLocationDlg editor(this, wxID_ANY, _("Edit Publish Location"));
    FillEditor(editor, *location);
    if (!RunEditor(editor, row))
        return;
    // Written into the record the row already owns, so the row keeps its pointer and its place in
    // the list.
    ReadEditor(editor, *location);
    FillRow(row, *location);
    SynchronizeData();
}

void CPublishDlg::OnCopy(wxCommandEvent& /*event*/)
{
    const CPublishLocation* location = GetRowLocation(GetSelectedRow());
    if (!location)
        return;
    CPublishLocationDlg editor(this, wxID_ANY, _("Copy Publish Location"));
    FillEditor(editor, *location);
    editor.m_Name = _("Copy of ") + location->m_Name;
    // Passing -1 counts the original's name as taken too, so the copy needs a name of its own.
    if (!RunEditor(editor, -1))
        return;
    CPublishLocation copy;
    ReadEditor(editor, copy);
    const long row = AppendRow(copy);
    SynchronizeData();
    for (long i = 0; i < m_LocationList->GetItemCount(); ++i)
        m_LocationList->SetItemState(i, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_LocationList->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void CPublishDlg::OnDelete(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    const CPublishLocation* location = GetRowLocation(row);
    if (!location)
        return;
    // What goes cannot be brought back: Enter answers No.
    if (ShowPublishMessage(this,
                           wxString::Format(_("Are you sure you want to delete the publish location '%s'?"),
                                            location->m_Name),
                           _("Confirm Delete"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION) != wxID_YES)
        return;
    // Deleting the row sends the event on which OnListDeleteItem frees the record. The record must
    // not be deleted here as well, and location must not be used after this line.
    m_LocationList->DeleteItem(row);
    SynchronizeData();
}

// Frees the record of a single deleted row. Rows whose data was set to 0 beforehand arrive with
// null, and nothing happens.
void CPublishDlg::OnListDeleteItem(wxListEvent& event)
{
    delete reinterpret_cast<CPublishLocation*>(event.GetData());
    event.Skip();
}

// Checks the choices and keeps the dialog open by returning without Skip. Only when all is in
// order does the event go on to the standard OK handling, which transfers the validators' values
// and closes the dialog.
void CPublishDlg::OnOkClick(wxCommandEvent& event)
{
    const CPublishLocation* location = GetRowLocation(GetSelectedRow());
    if (!location)
    {
        ShowPublishMessage(this, _("Select the location to publish to, or add one."), _("Publish Web Site"),
                           wxOK | wxICON_INFORMATION);
        return;
    }
    // Read from the control, because m_Scope still holds the old value until the transfer that
    // follows Skip.
    const int scope = m_ScopeChoice->GetSelection();
    // A page is needed for one page; a page or folder for a page with its
    // sub pages.
    if ((scope == 1 && (!m_PageItem || !m_PageItem->IsPage())) ||
        (scope == 2 && (!m_PageItem || m_PageItem->IsExternalFile())))
    {
        ShowPublishMessage(this,
                           scope == 1 ? _("Select the page to publish.") : _("Select the page or folder to publish."),
                           _("Publish Web Site"), wxOK | wxICON_INFORMATION);
        return;
    }
    // A copy, so the publish run does not depend on the row, whose record may be freed by a later
    // Reload.
    m_Location = *location;
    m_LocationName = location->m_Name;
    // The folder offered while no location is stored is named after the
    // project as it is called now: once published to, it is kept as it is,
    // so that the project's next publish goes to the same folder after a
    // save under another name.
    if (m_bDefaultRow)
        SynchronizeData();
    event.Skip();
}

// Keeps the page text and the Select button in step with the scope. m_PageItem is left alone when
// the whole site is chosen, so going from one page to the entire site and back shows the same page
// again.
void CPublishDlg::OnPublishTypeSelected(wxCommandEvent& event)
{
    const int scope = m_ScopeChoice->GetSelection();
    if (scope == 1 || scope == 2)
    {
        if (m_PageItem)
            m_PageText->ChangeValue(m_PageItem->m_strName);
        m_SelectButton->Enable();
    }
    else
    {
        m_PageText->ChangeValue(wxString());
        m_SelectButton->Disable();
    }
    event.Skip();
}

// Offers folders and external files whatever the scope is; whether the item fits is decided in
// OnOkClick. A folder picked here passes for a page with its sub pages but is refused for a single
// page. The dialog keeps only a pointer to the item and never deletes it.
void CPublishDlg::OnSelectClick(wxCommandEvent& /*event*/)
{
    CSelectPageDlg picker(this, 10107, _("Select Page"), wxDefaultPosition, wxDefaultSize,
                          wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    picker.m_pDoc = m_Document;
    picker.m_bAllowFolders = true;
    picker.m_bShowExternalFiles = true;
    picker.OnInitDialog();
    if (ShowModalDialog(picker) != wxID_OK || !picker.m_pSelectedItem)
        return;
    m_PageItem = picker.m_pSelectedItem;
    m_PageText->ChangeValue(m_PageItem->m_strName);
}

// Opens a local location's folder directly. For a server, it shows the FTP manager with the row's
// login data and takes the home folder chosen there as the location's folder. Cancelling, or an
// empty folder, leaves the location unchanged.
void CPublishDlg::OnExploreClick(wxCommandEvent& /*event*/)
{
    CPublishLocation* location = GetRowLocation(GetSelectedRow());
    if (!location)
        return;
    if (location->m_Type == 0)
    {
        if (!location->m_Folder.empty())
            CBrowserLauncher::Get().OpenDocument(location->m_Folder);
        return;
    }
    CFtpManagerDlg manager(this, 10023, _("Explore "));
    manager.m_Host = location->m_Host;
    manager.m_UserName = location->m_UserName;
    manager.m_Password = location->m_Password;
    manager.m_Passive = location->m_Passive;
    manager.m_Port = location->m_Port;
    manager.m_HomeFolder = location->m_Folder;
    if (ShowModalDialog(manager) == wxID_OK && !manager.m_HomeFolder.empty())
    {
        location->m_Folder = manager.m_HomeFolder;
        FillRow(GetSelectedRow(), *location);
        // Kept at once, so that cancelling the publish does not lose it.
        SynchronizeData();
    }
}

// The first click has already selected the row, so OnEdit finds it through GetSelectedRow. A
// double click with no row selected does nothing there. The command event is empty because OnEdit
// does not read it.
void CPublishDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    wxCommandEvent command;
    OnEdit(command);
    event.Skip();
}
