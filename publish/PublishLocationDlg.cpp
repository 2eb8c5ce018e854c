// The publish location editor: see PublishLocationDlg.h.
#include "publish/PublishLocationDlg.h"

#include "core/ModalDialog.h"
#include "publish/FtpClient.h"
#include "publish/FtpManagerDlg.h"
#include "publish/PublishFiles.h"
#include "publish/PublishMessage.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <thread>

wxIMPLEMENT_DYNAMIC_CLASS(CPublishLocationDlg, wxDialog);

namespace
{
// Marks the answer of the connection test among thread events; the thread in OnTestClick sends it
// and Create binds it.
const int ID_TEST_DONE = wxNewId();
}

// clang-format off
wxBEGIN_EVENT_TABLE(CPublishLocationDlg, wxDialog)
    EVT_CHOICE(CPublishLocationDlg::ID_TYPE, CPublishLocationDlg::OnTypeSelected)
    EVT_BUTTON(CPublishLocationDlg::ID_BROWSE, CPublishLocationDlg::OnBrowseClick)
    EVT_BUTTON(CPublishLocationDlg::ID_TEST, CPublishLocationDlg::OnTestClick)
    EVT_BUTTON(CPublishLocationDlg::ID_EXPLORE, CPublishLocationDlg::OnExploreClick)
wxEND_EVENT_TABLE()
// clang-format on

CPublishLocationDlg::CPublishLocationDlg()
{
    // Sets the values only; Create must follow before the dialog can be shown.
    Init();
}

CPublishLocationDlg::CPublishLocationDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    // Comes before Create because the validators made there point at these members. The controls
    // are filled from them when the dialog is initialised for showing, so a caller can still
    // change them after construction.
    Init();
    Create(parent, id, title, pos, size, style);
}

void CPublishLocationDlg::Init()
{
    m_Name = _("New location");
    m_Password.clear();
    m_Port = 21;
    m_UserName.clear();
    m_Host.clear();
    m_Folder.clear();
    m_Passive = true;
    m_Type = 0;
    m_URL = "http://";
}

bool CPublishLocationDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    // Set before the window exists, so it holds from the first event on: command events of these
    // controls do not travel on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    CreateControls();
    Bind(wxEVT_THREAD, &CPublishLocationDlg::OnTestDone, this, ID_TEST_DONE);
    // Measured with every FTP field visible; ShowFtpFields fits the window again when it hides or
    // shows them. SetSizeHints makes the fitted size the smallest the user can choose.
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void CPublishLocationDlg::CreateControls()
{
    // The font comes first because dialog units are measured in it, and the label and field widths
    // below are given in those units.
    SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    const wxSize label = ConvertDialogToPixels(wxSize(50, -1));
    const auto width = [this](int units) { return wxSize(ConvertDialogToPixels(wxSize(units, 0)).x, -1); };
    // Starts a new row with its label and returns the row's sizer, to which the caller adds the
    // fields.
    auto row = [&](wxWindow* labelWindow) {
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        top->Add(sizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
        sizer->Add(labelWindow, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        return sizer;
    };

    wxArrayString types;
    // The order is fixed: the validator copies the selected index into m_Type, where 0 means a
    // local folder, and that number is stored in the configuration.
    types.Add(_("Local folder"));
    types.Add(_("FTP server"));
    auto* r1 = row(new wxStaticText(this, wxID_STATIC, _("Type:"), wxDefaultPosition, label));
    m_TypeChoice = new wxChoice(this, ID_TYPE, wxDefaultPosition, width(110), types);
    m_TypeChoice->SetValidator(wxGenericValidator(&m_Type));
    r1->Add(m_TypeChoice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    auto* r2 = row(new wxStaticText(this, wxID_STATIC, _("&Description:"), wxDefaultPosition, label));
    m_NameText = new wxTextCtrl(this, ID_DESCRIPTION, wxString(), wxDefaultPosition, width(238));
    m_NameText->SetValidator(wxGenericValidator(&m_Name));
    r2->Add(m_NameText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    auto* r3 = row(new wxStaticText(this, wxID_STATIC, _("UR&L:"), wxDefaultPosition, label));
    m_UrlText = new wxTextCtrl(this, ID_URL, wxString(), wxDefaultPosition, width(238));
    m_UrlText->SetValidator(wxGenericValidator(&m_URL));
    r3->Add(m_UrlText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    auto* hostLabel = new wxStaticText(this, ID_HOST_LABEL, _("&Host:"), wxDefaultPosition, label);
    auto* r4 = row(hostLabel);
    m_HostText = new wxTextCtrl(this, ID_HOST, wxString(), wxDefaultPosition, width(110));
    m_HostText->SetValidator(wxGenericValidator(&m_Host));
    r4->Add(m_HostText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    auto* portLabel = new wxStaticText(this, ID_PORT_LABEL, _("P&ort:"));
    r4->Add(portLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    // Has no validator, unlike the other fields, since m_Port is a number with a range.
    // TransferDataToWindow and TransferDataFromWindow carry it by hand.
    m_PortText = new wxTextCtrl(this, ID_PORT, wxString(), wxDefaultPosition, width(30));
    r4->Add(m_PortText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    auto* userLabel = new wxStaticText(this, ID_USER_LABEL, _("&Username:"), wxDefaultPosition, label);
    auto* r5 = row(userLabel);
    m_UserText = new wxTextCtrl(this, ID_USER, wxString(), wxDefaultPosition, width(110));
    m_UserText->SetValidator(wxGenericValidator(&m_UserName));
    r5->Add(m_UserText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    auto* passwordLabel = new wxStaticText(this, ID_PASSWORD_LABEL, _("Pass&word:"), wxDefaultPosition, label);
    auto* r6 = row(passwordLabel);
    m_PasswordText = new wxTextCtrl(this, ID_PASSWORD, wxString(), wxDefaultPosition, width(110), wxTE_PASSWORD);
    m_PasswordText->SetValidator(wxGenericValidator(&m_Password));
    r6->Add(m_PasswordText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    m_FolderLabel = new wxStaticText(this, ID_FOLDER_LABEL, _("Remote &folder:"), wxDefaultPosition, label);
    auto* r7 = row(m_FolderLabel);
    m_FolderText = new wxTextCtrl(this, ID_FOLDER, wxString(), wxDefaultPosition, width(200));
    m_FolderText->SetValidator(wxGenericValidator(&m_Folder));
    r7->Add(m_FolderText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_BrowseButton = new wxButton(this, ID_BROWSE, _("&Browse..."));
    r7->Add(m_BrowseButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    // The empty label keeps the check box in line with the fields above.
    auto* r8 = row(new wxStaticText(this, wxID_STATIC, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(50, 5))));
    m_PassiveCheck = new wxCheckBox(this, ID_PASSIVE, _("Use &passive mode for transfers"));
    m_PassiveCheck->SetValidator(wxGenericValidator(&m_Passive));
    r8->Add(m_PassiveCheck, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    // Plain FTP sends the password as it is typed.
    m_WarningText = new wxStaticText(this, wxID_STATIC,
                                     _("FTP sends the user name and password over the network unencrypted."));
    top->Add(m_WarningText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

    auto* r9 = row(new wxStaticText(this, wxID_STATIC, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(50, 5))));
    m_TestButton = new wxButton(this, ID_TEST, _("&Test..."));
    r9->Add(m_TestButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    m_ExploreButton = new wxButton(this, ID_EXPLORE, _("&Explore.."));
    r9->Add(m_ExploreButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    r9->AddStretchSpacer(1);
    r9->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    r9->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    top->AddSpacer(5);

    // The windows that make sense only for a server; ShowFtpFields shows or hides them as a group,
    // so a new FTP field must be added here. The folder row is not among them because both types
    // use it.
    m_FtpWindows = {hostLabel,     m_HostText,     portLabel,      m_PortText,    userLabel,    m_UserText,
                    passwordLabel, m_PasswordText, m_PassiveCheck, m_TestButton, m_ExploreButton, m_WarningText};
}

bool CPublishLocationDlg::TransferDataToWindow()
{
    if (!wxDialog::TransferDataToWindow())
        return false;
    // ChangeValue, unlike SetValue, sends no text event.
    m_PortText->ChangeValue(wxString::Format("%d", m_Port));
    return true;
}

// Writes port only on success. Spaces around the number are allowed; "0", "70000" and "21a" are
// refused.
bool CPublishLocationDlg::ReadPort(int& port) const
{
    long value = 0;
    wxString text = m_PortText->GetValue();
    text.Trim().Trim(false);
    if (!text.ToLong(&value) || value < 1 || value > 65535)
        return false;
    port = static_cast<int>(value);
    return true;
}

bool CPublishLocationDlg::TransferDataFromWindow()
{
    if (!wxDialog::TransferDataFromWindow())
        return false;
    // A bad port does not fail the transfer: Browse, Test and Explore call this before any check,
    // and the other fields must still reach their members.
    int port = m_Port;
    if (ReadPort(port))
        m_Port = port;
    else
    {
        long value = 0;
        m_PortText->GetValue().Trim().Trim(false).ToLong(&value);
        // Keeps the number within what an int holds while leaving it outside the range ReadPort
        // accepts: 70000 stays 70000, 999999 becomes 100000 and -7 becomes -1.
        m_Port = static_cast<int>(std::max(-1L, std::min(value, 100000L)));
    }
    return true;
}

// Reads the controls rather than the members, because on OK wxDialog validates before it
// transfers. Only m_Type is taken from its member, which OnTypeSelected keeps up to date. An empty
// why means that all is well.
bool CPublishLocationDlg::CheckValues(wxString& why) const
{
    why.clear();
    if (m_Type == 0)
    {
        // A local folder needs no other value, so whatever the hidden server fields hold is not
        // checked.
        if (!IsValidPublishDestination(m_FolderText->GetValue()))
            why = _("Choose the folder to publish to: a full path such as /home/me/site.");
        return why.empty();
    }
    int port = 0;
    // The first test that fails gives the message. Line breaks matter because one ends a command
    // in FTP: a value holding it would be cut short, and its rest read as another command.
    if (m_HostText->GetValue().Trim().Trim(false).empty())
        why = _("Enter the address of the FTP server.");
    else if (!ReadPort(port))
        why = _("The port must be a number from 1 to 65535.");
    else if (!CFtpClient::IsSafeName(m_HostText->GetValue()) || !CFtpClient::IsSafeName(m_UserText->GetValue()) ||
             !CFtpClient::IsSafeName(m_PasswordText->GetValue()) || !CFtpClient::IsSafeName(m_FolderText->GetValue()))
        why = _("The values may not hold line breaks.");
    return why.empty();
}

bool CPublishLocationDlg::CheckName(wxString& why) const
{
    why.clear();
    const wxString name = m_NameText->GetValue().Strip(wxString::both);
    if (name.empty())
        why = _("Enter a name for the publish location.");
    // Names are compared without regard to case or outer spaces, so "My Site " clashes with "my
    // site". m_TakenNames must not hold the name of the location being edited, or keeping that
    // name would be refused. Testing why first keeps the message for an empty name.
    for (const wxString& taken : m_TakenNames)
    {
        if (why.empty() && taken.Strip(wxString::both).CmpNoCase(name) == 0)
            why = wxString::Format(_("Another publish location is already named '%s': choose another name."), name);
    }
    return why.empty();
}

bool CPublishLocationDlg::Validate()
{
    wxString why;
    // Each check empties why at its start; stopping at the first failure keeps its message.
    // Returning false leaves the dialog open.
    if (!CheckName(why) || !CheckValues(why))
    {
        ShowPublishMessage(this, why, _("Publish Location"), wxOK | wxICON_WARNING);
        return false;
    }
    return wxDialog::Validate();
}

// Hidden fields keep their contents, so changing the type and back loses nothing that was typed.
void CPublishLocationDlg::ShowFtpFields(bool show)
{
    for (wxWindow* window : m_FtpWindows)
        window->Show(show);
    // Browse is the reverse of the others: its picker shows folders of this computer, while a
    // remote folder is chosen through Explore.
    m_BrowseButton->Show(!show);
    m_FolderLabel->SetLabel(show ? _("Remote &folder:") : _("&Folder:"));
    Layout();
    // The rows taken up have changed, so both the window and its smallest size are set anew.
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
}

void CPublishLocationDlg::OnLocal()
{
    // Changes only what is visible; m_Type is set by the caller, as OnTypeSelected does.
    ShowFtpFields(false);
}

void CPublishLocationDlg::OnRemote()
{
    ShowFtpFields(true);
}

void CPublishLocationDlg::OnTypeSelected(wxCommandEvent& event)
{
    // Set at once instead of at the next transfer, because CheckValues decides by it. No selection
    // gives -1 and counts as a local folder.
    m_Type = m_TypeChoice->GetSelection() < 0 ? 0 : m_TypeChoice->GetSelection();
    if (m_Type == 0)
        OnLocal();
    else
        OnRemote();
    event.Skip();
}

void CPublishLocationDlg::OnBrowseClick(wxCommandEvent& /*event*/)
{
    wxDirDialog picker(this, _("Choose a folder"), m_FolderText->GetValue());
    if (ShowModalDialog(picker) != wxID_OK)
        return;
    // Everything typed goes into the members first. Without this step the transfer back, which
    // fills all the fields to show the new folder, would put old values over the user's unsaved
    // text.
    TransferDataFromWindow();
    m_Folder = picker.GetPath();
    TransferDataToWindow();
}

void CPublishLocationDlg::OnTestClick(wxCommandEvent& /*event*/)
{
    // The waiting loop below handles events, so this method could be entered again while a test
    // runs.
    if (m_Testing)
        return;
    TransferDataFromWindow();
    wxString why;
    // The name is not checked: a connection can be tried before the location has one.
    if (!CheckValues(why))
    {
        ShowPublishMessage(this, why, _("Test Connection"), wxOK | wxICON_WARNING);
        return;
    }
    // The server answers on a worker thread; the window stays usable.
    CFtpSettings settings;
    // Clone gives the thread strings of its own instead of ones that might share a buffer with the
    // dialog's members.
    settings.m_Host = m_Host.Clone();
    settings.m_Port = m_Port;
    settings.m_Passive = m_Passive;
    settings.m_UserName = m_UserName.Clone();
    settings.m_Password = m_Password.Clone();
    // Must be set before the loop below, which waits for OnTestDone to clear it.
    m_Testing = true;
    m_TestButton->Disable();
    SetCursor(*wxHOURGLASS_CURSOR);
    // settings is captured by value, so the thread reads none of the dialog's fields; it uses the
    // dialog only as the receiver of its event.
    std::thread([this, settings] {
        CFtpClient ftp;
        ftp.SetSettings(settings);
        const bool ok = ftp.Connect();
        auto* event = new wxThreadEvent(wxEVT_THREAD, ID_TEST_DONE);
        event->SetInt(ok ? 1 : 0);
        // The server's own reply is preferred. The client's error text is used only when the
        // connection failed without any reply, for instance when no server answered.
        event->SetString((ftp.GetLastReply().empty() && !ok ? ftp.GetLastError() : ftp.GetLastReply()).Clone());
        // wxQueueEvent may be called from another thread and takes ownership of the event;
        // OnTestDone then runs on the main thread.
        wxQueueEvent(this, event);
    }).detach();
    // The dialog cannot end before the answer: see OnTestDone and Validate.
    while (m_Testing)
    {
        // Yielding is what delivers the queued answer, and it keeps the window drawn meanwhile.
        // The short sleep stops the loop from taking a whole processor.
        wxYield();
        wxMilliSleep(5);
    }
}

void CPublishLocationDlg::OnTestDone(wxThreadEvent& event)
{
    // Releases the loop in OnTestClick, so it has to happen for either outcome. The button and the
    // cursor are restored before the message appears.
    m_Testing = false;
    m_TestButton->Enable();
    SetCursor(wxNullCursor);
    // 1 means connected. The text sent with the event is shown only on failure.
    if (event.GetInt())
        ShowPublishMessage(this,
                           _("Succesfully connected to the FTP server.\nThe server address, username and password is "
                             "correct!"),
                           _("Test Connection"), wxOK | wxICON_INFORMATION);
    else
        ShowPublishMessage(this,
                           wxString::Format(_("FTP Connection Error: %s\n\n"), event.GetString()) +
                               _("Please verify the server address, username and password.\nAlso check that your "
                                 "firewall allows Brisel to connect to the Internet."),
                           _("Test Connection"), wxOK | wxICON_ERROR);
}

void CPublishLocationDlg::OnExploreClick(wxCommandEvent& /*event*/)
{
    // As in OnTestClick, the typed values reach the members first, so the manager connects with
    // what is on screen and not with what was last stored.
    TransferDataFromWindow();
    wxString why;
    if (!CheckValues(why))
    {
        ShowPublishMessage(this, why, _("Explore "), wxOK | wxICON_WARNING);
        return;
    }
    CFtpManagerDlg manager(this, 10023, _("Explore "));
    manager.m_Host = m_Host;
    manager.m_UserName = m_UserName;
    manager.m_Password = m_Password;
    manager.m_Passive = m_Passive;
    manager.m_Port = m_Port;
    // The folder now in the field goes in with the connection values, and the same member brings
    // the chosen one back.
    manager.m_HomeFolder = m_Folder;
    // Only OK takes over the folder. The other values are not read back, so nothing else in this
    // dialog changes.
    if (ShowModalDialog(manager) == wxID_OK)
    {
        m_Folder = manager.m_HomeFolder;
        TransferDataToWindow();
    }
}
