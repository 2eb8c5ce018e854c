/*
 * Edits the publishing options: connection timeout, logging, image name prefix, target folders by
 * file extension, and preview. Simple controls exchange data with members through validators,
 * while OnInitDialog and OnOK copy the folder list by hand. ReadValues and WriteValues run both
 * steps, so the controls must have been created first. CAddFileTypeDlg supplies added and edited
 * rows and checks their folder. The two log buttons are different: they act on the log file at
 * once, whatever happens to the sheet afterwards.
 */
#include "app/ui/OptionsPage4.h"

#include "app/BriselApp.h"
#include "app/PreferenceValues.h"
#include "core/DialogHelpers.h"
#include "core/FileHelpers.h"
#include "core/ModalDialog.h"
#include "app/BrowserLauncher.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>
#include <wx/valtext.h>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// ID_ADD, ID_EDIT and ID_REMOVE carry the same numbers as on the HTML page. Each page has its own
// event table, and a button's event goes up through its parents only, so the two do not meet.
enum
{
    ID_VIEW_LOG = 11110,
    ID_CLEAR_LOG = 11111,
    ID_ENABLE_LOGGING = 11112,
    ID_USE_PAGE_NAME = 11113,
    ID_TIMEOUT = 11114,
    ID_PREFIX = 11115,
    ID_PREVIEW_SCOPE = 11116,
    ID_REMOVE_PREVIEW_FILES = 11117,
    ID_REMOVE_PHP = 11194,
    ID_FILE_TYPE_LIST = 10559,
    ID_ADD = 11151,
    ID_EDIT = 11000,
    ID_REMOVE = 11152,
    ID_FILE_TYPE_DIALOG = 10585,
    ID_EXTENSION = 10587,
    ID_FOLDER = 11177,
};
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(COptionsPage4, wxPanel);

wxBEGIN_EVENT_TABLE(COptionsPage4, wxPanel)
    EVT_BUTTON(ID_VIEW_LOG, COptionsPage4::OnViewLogClick)
    EVT_BUTTON(ID_CLEAR_LOG, COptionsPage4::OnClearLogClick)
    EVT_CHECKBOX(ID_USE_PAGE_NAME, COptionsPage4::OnUsePagenameClick)
    EVT_BUTTON(ID_ADD, COptionsPage4::OnAddClick)
    EVT_BUTTON(ID_EDIT, COptionsPage4::OnEditClick)
    EVT_BUTTON(ID_REMOVE, COptionsPage4::OnRemoveClick)
wxEND_EVENT_TABLE()

COptionsPage4::COptionsPage4(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool COptionsPage4::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!CreatePage(parent, id, pos, size, style))
        return false;
    CreateControls();
    Centre();
    return true;
}

void COptionsPage4::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* ftp = new wxStaticBoxSizer(wxHORIZONTAL, this, _("FTP"));
    top->Add(ftp, 0, wxEXPAND | wxALL, 5);
    ftp->Add(new wxStaticText(this, wxID_STATIC, _("Connection &timeout:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // GTK's spin buttons need their natural width for the digits and arrows.
    auto* spin = new wxSpinCtrl(this, ID_TIMEOUT, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                0, 100, 30);
    // Set separately because the wxSpinCtrl constructor takes no validator. The initial 30 shows
    // only until ReadValues transfers m_nTimeout.
    spin->SetValidator(wxGenericValidator(&m_nTimeout));
    ftp->Add(spin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    ftp->Add(new wxStaticText(this, wxID_STATIC, _("seconds.")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* logging = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Logging"));
    top->Add(logging, 0, wxEXPAND | wxALL, 5);
    logging->Add(new wxCheckBox(this, ID_ENABLE_LOGGING, _("&Enable logging"), wxDefaultPosition, wxDefaultSize, 0,
                                wxGenericValidator(&m_bEnableLogging)),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    logging->AddStretchSpacer();
    logging->Add(new wxButton(this, ID_VIEW_LOG, _("&View Log")), 0, wxALL, 5);
    logging->Add(new wxButton(this, ID_CLEAR_LOG, _("&Clear Log")), 0, wxALL, 5);

    auto* images = new wxStaticBoxSizer(wxVERTICAL, this, _("Images"));
    top->Add(images, 0, wxEXPAND | wxALL, 5);
    auto* prefixRow = new wxBoxSizer(wxHORIZONTAL);
    images->Add(prefixRow);
    prefixRow->Add(new wxStaticText(this, wxID_STATIC, _("Image name prefix:")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                   5);
    // Kept in a member so that the page name option can grey it. wxFILTER_NONE lets any character
    // through; the validator here only moves the text.
    m_pPrefixField = new wxTextCtrl(this, ID_PREFIX, wxEmptyString, wxDefaultPosition,
                                    wxSize(ConvertDialogToPixels(wxSize(50, -1)).x, -1), 0,
                                    wxTextValidator(wxFILTER_NONE, &m_strImagesPrefix));
    prefixRow->Add(m_pPrefixField, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    images->Add(new wxCheckBox(this, ID_USE_PAGE_NAME, _("Use page name for image prefix (eg. index_0001.png)."),
                               wxDefaultPosition, wxDefaultSize, 0, wxGenericValidator(&m_bUsePageName)),
                0, wxALL, 5);

    auto* types = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Target folder for file types"));
    top->Add(types, 1, wxEXPAND | wxALL, 5);
    m_pFileTypeList = new wxListCtrl(this, ID_FILE_TYPE_LIST, wxDefaultPosition, wxSize(-1, 100),
                                     wxLC_REPORT | wxLC_SINGLE_SEL | wxSIMPLE_BORDER);
    m_pFileTypeList->AppendColumn(_("Extension"));
    m_pFileTypeList->AppendColumn(_("Folder"));
    m_pFileTypeList->Bind(wxEVT_LEFT_DCLICK, &COptionsPage4::OnLeftDoubleClick, this);
    types->Add(m_pFileTypeList, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    types->Add(buttons);
    buttons->Add(new wxButton(this, ID_ADD, _("&Add...")), 0, wxEXPAND | wxALL, 3);
    buttons->Add(new wxButton(this, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxALL, 3);
    buttons->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxALL, 3);

    auto* preview = new wxStaticBoxSizer(wxVERTICAL, this, _("Preview"));
    top->Add(preview, 0, wxEXPAND | wxALL, 5);
    auto* scopeRow = new wxBoxSizer(wxHORIZONTAL);
    preview->Add(scopeRow);
    scopeRow->Add(new wxStaticText(this, wxID_STATIC, _("&Preview scope:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The index is the stored scope, so the order is fixed: 0 current page, 1 entire site.
    wxArrayString scopes;
    scopes.Add(_("Current Page"));
    scopes.Add(_("Entire Web Site"));
    scopeRow->Add(new wxChoice(this, ID_PREVIEW_SCOPE, wxDefaultPosition,
                               wxSize(ConvertDialogToPixels(wxSize(100, -1)).x, -1), scopes, 0,
                               wxGenericValidator(&m_nPreviewScope)),
                  0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    preview->Add(new wxCheckBox(this, ID_REMOVE_PREVIEW_FILES, _("Remove old preview files before previewing."),
                                wxDefaultPosition, wxDefaultSize, 0, wxGenericValidator(&m_bRemovePreviewFiles)),
                 0, wxALL, 5);
    preview->Add(new wxCheckBox(this, ID_REMOVE_PHP, _("Remove PHP code during preview."), wxDefaultPosition,
                                wxDefaultSize, 0, wxGenericValidator(&m_bPreviewRemovePHP)),
                 0, wxALL, 5);
}

void COptionsPage4::ReadValues(const CPreferenceValues& values)
{
    const CAppSettings& s = values.settings;
    // Matches the spin control's range: a stored 250 is shown as 100, and WriteValues then stores
    // 100 unless the user changes it.
    m_nTimeout = std::clamp(s.m_nPublishTimeout, 0, 100);
    m_bEnableLogging = s.m_bEnableLogging;
    m_strImagesPrefix = s.m_strImagesPrefix;
    m_bUsePageName = s.m_bUsePageName;
    // Any stored scope but 0 previews the entire site.
    m_nPreviewScope = s.m_nPreviewScope == 0 ? 0 : 1;
    m_bRemovePreviewFiles = s.m_bRemovePreviewFiles;
    m_bPreviewRemovePHP = s.m_bPreviewRemovePHP;
    m_arrFileTypes = s.m_arrFileTypes;
    OnInitDialog();
    TransferDataToWindow();
}

bool COptionsPage4::WriteValues(CPreferenceValues& values)
{
    // Both calls come before the first write to values, so a refused control leaves the caller's
    // settings whole.
    if (!Validate() || !TransferDataFromWindow())
        return false;
    // Has to run before m_arrFileTypes is copied, as the rows changed by the user are in the list
    // control only.
    OnOK();
    CAppSettings& s = values.settings;
    s.m_nPublishTimeout = m_nTimeout;
    s.m_bEnableLogging = m_bEnableLogging;
    s.m_strImagesPrefix = m_strImagesPrefix;
    s.m_bUsePageName = m_bUsePageName;
    s.m_nPreviewScope = m_nPreviewScope;
    s.m_bRemovePreviewFiles = m_bRemovePreviewFiles;
    s.m_bPreviewRemovePHP = m_bPreviewRemovePHP;
    s.m_arrFileTypes = m_arrFileTypes;
    return true;
}

void COptionsPage4::OnInitDialog()
{
    // Setting a check box from code sends no event, so OnUsePagenameClick does not run while the
    // page is loaded and the field's state has to be set here.
    m_pPrefixField->Enable(!m_bUsePageName);
    m_pFileTypeList->DeleteAllItems();
    for (const wxString& rule : m_arrFileTypes)
    {
        // A rule is extension and folder, in that order; both are read by index, so two fields are
        // needed. OnOK joins them in the same order.
        const wxArrayString fields = SplitRecord(rule, 2);
        const long row = m_pFileTypeList->InsertItem(m_pFileTypeList->GetItemCount(), fields[0]);
        m_pFileTypeList->SetItem(row, 1, fields[1]);
    }
    m_pFileTypeList->SetColumnWidth(0, wxLIST_AUTOSIZE_USEHEADER);
    m_pFileTypeList->SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);
}

// The array is rebuilt in row order, so a rule removed from the list disappears and the others
// keep their sequence.
void COptionsPage4::OnOK()
{
    m_arrFileTypes.Clear();
    for (int row = 0; row < m_pFileTypeList->GetItemCount(); ++row)
    {
        wxArrayString fields;
        fields.Add(m_pFileTypeList->GetItemText(row, 0));
        fields.Add(m_pFileTypeList->GetItemText(row, 1));
        m_arrFileTypes.Add(JoinRecord(fields));
    }
}

wxString COptionsPage4::GetLogFile()
{
    return CBriselApp::GetUserDataFolder() + wxFILE_SEP_PATH + "publish.txt";
}

// Makes sure there is a file to show: if no log exists yet, an empty one is created first. A
// failure to create it is passed over and the path is opened all the same.
void COptionsPage4::OnViewLogClick(wxCommandEvent&)
{
    const wxString path = GetLogFile();
    // With wxFILE_EXISTS_NO_FOLLOW a symbolic link itself counts as present, even when its target
    // is gone, so no file is made through it.
    if (!wxFileName::Exists(path, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW))
    {
        MakeSureDirectoryPathExists(CBriselApp::GetUserDataFolder());
        // O_EXCL makes open fail if the name has appeared since the check, a link included, so an
        // existing log is not touched. The umask reduces 0666: with 022 the file gets 0644.
        const int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            ::close(fd);
    }
    CBrowserLauncher::Get().OpenInDefaultBrowser(wxFileName::FileNameToURL(path));
}

void COptionsPage4::OnClearLogClick(wxCommandEvent&)
{
    // wxNO_DEFAULT makes No the preset answer, which matters because cancelling the sheet does not
    // bring the log back.
    wxMessageDialog question(nullptr, _("Are you sure you want to clear the contents of the log file?"),
                             _("Clear Log"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    if (ShowModalDialog(question) != wxID_YES)
        return;
    const wxString path = GetLogFile();
    // The file is deleted, not emptied; View Log creates a new empty one when needed. With no log
    // there is nothing to do.
    if (wxFileName::FileExists(path))
        wxRemoveFile(path);
}

void COptionsPage4::OnUsePagenameClick(wxCommandEvent& event)
{
    // Greys the field while page names supply the prefix; its text stays. m_bUsePageName itself
    // changes at the next transfer from the window.
    m_pPrefixField->Enable(!event.IsChecked());
    event.Skip();
}

void COptionsPage4::OnAddClick(wxCommandEvent&)
{
    CAddFileTypeDlg dialog(this, ID_FILE_TYPE_DIALOG, _("File Extension"));
    dialog.CentreOnParent();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // The rule stays in the list control until OnOK rebuilds m_arrFileTypes.
    const long row = m_pFileTypeList->InsertItem(m_pFileTypeList->GetItemCount(), dialog.m_strExtension);
    m_pFileTypeList->SetItem(row, 1, dialog.m_strFolder);
}

void COptionsPage4::OnEditClick(wxCommandEvent&)
{
    // The result is -1 with no selected row, as when a double click lands on empty space in a list
    // without a selection.
    const long row = m_pFileTypeList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return;
    CAddFileTypeDlg dialog(this, ID_FILE_TYPE_DIALOG, _("File Extension"));
    // Must be set before the dialog is shown, since the validators copy them into the fields at
    // its initialisation.
    dialog.m_strExtension = m_pFileTypeList->GetItemText(row, 0);
    dialog.m_strFolder = m_pFileTypeList->GetItemText(row, 1);
    dialog.CentreOnParent();
    dialog.SetTitle(_("Edit File Type"));
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    m_pFileTypeList->SetItem(row, 0, dialog.m_strExtension);
    m_pFileTypeList->SetItem(row, 1, dialog.m_strFolder);
}

void COptionsPage4::OnRemoveClick(wxCommandEvent&)
{
    const long row = m_pFileTypeList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // The rows below move up by one, so indexes taken before this are stale.
    if (row >= 0)
        m_pFileTypeList->DeleteItem(row);
}

void COptionsPage4::OnLeftDoubleClick(wxMouseEvent& event)
{
    wxCommandEvent edit;
    OnEditClick(edit);
    event.Skip();
}

wxIMPLEMENT_DYNAMIC_CLASS(CAddFileTypeDlg, wxDialog);

CAddFileTypeDlg::CAddFileTypeDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool CAddFileTypeDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
{
    // Commands from this dialog end here and do not reach the page, its parent.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    // Set first because CreateControls converts dialog units by the dialog's font.
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    CreateControls();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CAddFileTypeDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // One width for both labels lines up the fields. With an average character width of 8 pixels,
    // 40 units give 40 * 8 / 4 = 80 pixels.
    const int labelWidth = ConvertDialogToPixels(wxSize(40, -1)).x;
    auto* extensionRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(extensionRow, 0, wxEXPAND);
    extensionRow->Add(new wxStaticText(this, wxID_STATIC, _("&Extension:"), wxDefaultPosition, wxSize(labelWidth, -1)),
                      0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    extensionRow->Add(new wxTextCtrl(this, ID_EXTENSION, wxEmptyString, wxDefaultPosition,
                                     wxSize(ConvertDialogToPixels(wxSize(40, -1)).x, -1), 0,
                                     wxGenericValidator(&m_strExtension)),
                      0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(folderRow, 0, wxEXPAND);
    folderRow->Add(new wxStaticText(this, wxID_STATIC, _("&Folder:"), wxDefaultPosition, wxSize(labelWidth, -1)), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 5);
    folderRow->Add(new wxTextCtrl(this, ID_FOLDER, wxEmptyString, wxDefaultPosition,
                                  wxSize(ConvertDialogToPixels(wxSize(120, -1)).x, -1), 0,
                                  wxGenericValidator(&m_strFolder)),
                   1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddStandardButtons(this, top);
}

// wxDialog calls this when OK is pressed, before it transfers the fields to the members. Returning
// false keeps the dialog open with the typed text, so a refused folder does not reach the list.
bool CAddFileTypeDlg::Validate()
{
    if (!wxDialog::Validate())
        return false;
    // The control is read because m_strFolder still holds the value from before editing.
    // wxDynamicCast gives null when no text control with that id is found, and the member is then
    // checked instead.
    auto* field = wxDynamicCast(FindWindow(ID_FOLDER), wxTextCtrl);
    const wxString folder = field ? field->GetValue() : m_strFolder;
    if (CBriselApp::IsSafePublishFolder(folder))
        return true;
    wxMessageDialog message(this,
                            wxString::Format(_("The folder \"%s\" cannot receive published files: use names of "
                                               "letters, digits, \".\", \"_\" and \"-\" separated by \"/\", "
                                               "inside the web site."),
                                             folder),
                            _("File Extension"), wxOK | wxICON_WARNING);
    ShowModalDialog(message);
    return false;
}
