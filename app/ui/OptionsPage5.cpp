/*
 * Shows one page of preferences and carries its values between a CPreferenceValues and the
 * controls. The page's members sit in the middle: ReadValues copies the settings into them and
 * pushes them to the controls, and WriteValues pulls them back and then stores them. The link
 * between member and control is the validator that CreateControls gives each input control, so
 * Create has to succeed before either transfer can do its work. The Browse handler makes the same
 * round trip within the page, without touching the settings.
 */
#include "app/ui/OptionsPage5.h"

#include "app/BriselApp.h"
#include "app/PreferenceValues.h"
#include "core/ModalDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>
#include <wx/valtext.h>

#include <algorithm>

namespace
{
// Only ID_LANGUAGE and ID_BROWSE are tied to handlers. The event table matches on the number, so
// each value has to stay unique within the page.
enum
{
    ID_BROWSE = 11002,
    ID_DOCKING = 11016,
    ID_CONTEXT_MENU = 11019,
    ID_LANGUAGE = 11118,
    ID_WEB_SAFE_FONTS = 11119,
    ID_BACKUP_FOLDER = 11120,
    ID_MAX_BACKUPS = 11121,
    ID_AUTO_BACKUP = 11136,
};
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(COptionsPage5, wxPanel);

wxBEGIN_EVENT_TABLE(COptionsPage5, wxPanel)
    EVT_CHOICE(ID_LANGUAGE, COptionsPage5::OnLanguageSelected)
    EVT_BUTTON(ID_BROWSE, COptionsPage5::OnBrowseClick)
wxEND_EVENT_TABLE()

COptionsPage5::COptionsPage5(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

// Builds the window first and the controls second, because the controls need an existing parent.
// The settings are not shown yet at this point; that waits for ReadValues.
bool COptionsPage5::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!CreatePage(parent, id, pos, size, style))
        return false;
    CreateControls();
    Centre();
    return true;
}

// Each validator gets the address of a page member, so one TransferDataToWindow or
// TransferDataFromWindow moves all the values together. A new setting needs a control with a
// validator here and a line in both ReadValues and WriteValues.
void COptionsPage5::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // Dialog units follow the size of the font, so the columns keep their proportions with other
    // fonts. Sharing one label width lines up the fields of all rows, across both boxes that use
    // it.
    const int labelWidth = ConvertDialogToPixels(wxSize(60, -1)).x;
    const wxSize listSize(ConvertDialogToPixels(wxSize(100, -1)).x, -1);

    // The controls are created as children of the page, not of the static box, and so are direct
    // children that the page's data transfer visits.
    auto* ui = new wxStaticBoxSizer(wxVERTICAL, this, _("User Interface"));
    top->Add(ui, 0, wxEXPAND | wxALL, 5);
    auto* languageRow = new wxBoxSizer(wxHORIZONTAL);
    ui->Add(languageRow);
    languageRow->Add(new wxStaticText(this, wxID_STATIC, _("&Language:"), wxDefaultPosition, wxSize(labelWidth, -1)),
                     0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Language names are shown as the language database spells them, untranslated.
    languageRow->Add(new wxChoice(this, ID_LANGUAGE, wxDefaultPosition, listSize, CBriselApp::GetLanguages(), 0,
                                  wxGenericValidator(&m_strLanguage)),
                     0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    ui->Add(new wxCheckBox(this, ID_WEB_SAFE_FONTS, _("Display &websafe fonts only (recommended)."), wxDefaultPosition,
                           wxDefaultSize, 0, wxGenericValidator(&m_bWebSafeFonts)),
            0, wxALL, 5);
    ui->Add(new wxCheckBox(this, ID_DOCKING, _("Enable docking/floating panes."), wxDefaultPosition, wxDefaultSize, 0,
                           wxGenericValidator(&m_bEnableDocking)),
            0, wxALL, 5);
    ui->Add(new wxCheckBox(this, ID_CONTEXT_MENU, _("Enable standard context menu in text controls (requires restart)."),
                           wxDefaultPosition, wxDefaultSize, 0, wxGenericValidator(&m_bEnableContextMenu)),
            0, wxALL, 5);

    auto* backups = new wxStaticBoxSizer(wxVERTICAL, this, _("Backups"));
    top->Add(backups, 0, wxEXPAND | wxALL, 5);
    // This row is added with wxEXPAND, unlike the others: the text field's proportion of 1 can
    // stretch it only when the row itself is as wide as the box.
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    backups->Add(folderRow, 0, wxEXPAND);
    folderRow->Add(new wxStaticText(this, wxID_STATIC, _("Backup &folder:"), wxDefaultPosition, wxSize(labelWidth, -1)),
                   0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    folderRow->Add(new wxTextCtrl(this, ID_BACKUP_FOLDER, wxEmptyString, wxDefaultPosition,
                                  wxSize(ConvertDialogToPixels(wxSize(150, -1)).x, -1), 0,
                                  wxTextValidator(wxFILTER_NONE, &m_strBackupFolder)),
                   1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    folderRow->Add(new wxButton(this, ID_BROWSE, _("&Browse...")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* countRow = new wxBoxSizer(wxHORIZONTAL);
    backups->Add(countRow);
    countRow->Add(new wxStaticText(this, wxID_STATIC, _("&Total backups:"), wxDefaultPosition, wxSize(labelWidth, -1)),
                  0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // GTK's spin buttons need their natural width for the digits and arrows.
    auto* spin = new wxSpinCtrl(this, ID_MAX_BACKUPS, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, 0, 100, 5);
    // The constructor of wxSpinCtrl takes no validator, so it is attached afterwards. The range 0
    // to 100 given above has to agree with the clamp in ReadValues.
    spin->SetValidator(wxGenericValidator(&m_nMaxBackups));
    countRow->Add(spin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* autoRow = new wxBoxSizer(wxHORIZONTAL);
    backups->Add(autoRow);
    autoRow->Add(new wxStaticText(this, wxID_STATIC, _("Auto backup:"), wxDefaultPosition, wxSize(labelWidth, -1)), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The position in this list is the stored setting: 0 is never, 1 is 5 minutes, 2 is 15 and 3
    // is 30. Inserting or reordering entries would change the meaning of settings already saved.
    wxArrayString intervals;
    intervals.Add(_("Never"));
    intervals.Add(_("Every 5 minutes"));
    intervals.Add(_("Every 15 minutes"));
    intervals.Add(_("Every 30 minutes"));
    autoRow->Add(new wxChoice(this, ID_AUTO_BACKUP, wxDefaultPosition, listSize, intervals, 0,
                              wxGenericValidator(&m_nAutoBackup)),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* assets = new wxStaticBoxSizer(wxVERTICAL, this, _("Asset Management"));
    top->Add(assets, 0, wxEXPAND | wxALL, 5);
    assets->Add(new wxCheckBox(this, wxID_ANY, _("&Automatically manage images and other files used by a project."),
                               wxDefaultPosition, wxDefaultSize, 0, wxGenericValidator(&m_bEnableAssetManagement)),
                0, wxALL, 5);
}

void COptionsPage5::ReadValues(const CPreferenceValues& values)
{
    const CAppSettings& s = values.settings;
    m_strBackupFolder = s.m_strBackupFolder;
    // No control shows this folder. It is carried along so that WriteValues can put it back.
    m_strSandboxFolder = s.m_strSandboxFolder;
    // Settings can hold a number the spin control cannot show: 250 becomes 100 and -3 becomes 0.
    m_nMaxBackups = std::clamp(s.m_nMaxBackups, 0, 100);
    m_bWebSafeFonts = s.m_bWebSafeFonts;
    // The validator selects the entry by its text, so the name has to match one from GetLanguages
    // exactly.
    m_strLanguage = s.m_strLanguage;
    m_bEnableAssetManagement = s.m_bEnableAssetManagement;
    m_bEnableDocking = s.m_bEnableDocking;
    m_bEnableContextMenu = s.m_bEnableContextMenu;
    // The backup timer takes any value but 0, 1 and 2 as every 30 minutes.
    m_nAutoBackup = s.m_nAutoBackup >= 0 && s.m_nAutoBackup <= 2 ? s.m_nAutoBackup : 3;
    // Comes last, since the controls take whatever the members hold at this moment.
    TransferDataToWindow();
}

bool COptionsPage5::WriteValues(CPreferenceValues& values)
{
    // Nothing is written to values until both steps have succeeded, so a return of false leaves
    // the caller's settings as they were.
    if (!Validate() || !TransferDataFromWindow())
        return false;
    CAppSettings& s = values.settings;
    s.m_strBackupFolder = m_strBackupFolder;
    s.m_strSandboxFolder = m_strSandboxFolder;
    s.m_nMaxBackups = m_nMaxBackups;
    s.m_bWebSafeFonts = m_bWebSafeFonts;
    s.m_strLanguage = m_strLanguage;
    s.m_bEnableAssetManagement = m_bEnableAssetManagement;
    s.m_bEnableDocking = m_bEnableDocking;
    s.m_bEnableContextMenu = m_bEnableContextMenu;
    // An out-of-range setting such as 7 was read as 3, so writing the page back stores 3, the
    // interval the list showed.
    s.m_nAutoBackup = m_nAutoBackup;
    return true;
}

void COptionsPage5::OnLanguageSelected(wxCommandEvent& event)
{
    // A new language is applied only through the sheet's OK.
    event.Skip();
}

void COptionsPage5::OnBrowseClick(wxCommandEvent&)
{
    wxDirDialog chooser(this, _("Select a backup folder"), m_strBackupFolder,
                        wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    // Cancelling leaves both the members and the text field alone.
    if (ShowModalDialog(chooser) != wxID_OK)
        return;
    // Pulls in the edits made so far before the members are pushed back out. Without it, a backup
    // count just changed from 5 to 12 would jump back to 5, because TransferDataToWindow refreshes
    // every control and not only the folder. The chosen path is set between the two transfers so
    // that the old text cannot overwrite it.
    TransferDataFromWindow();
    m_strBackupFolder = chooser.GetPath();
    TransferDataToWindow();
}
