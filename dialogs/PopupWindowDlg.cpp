#include "dialogs/PopupWindowDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "model/LinkForm.h"

#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

CPopupWindowDlg::CPopupWindowDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style);
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* body = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* place = new wxStaticBoxSizer(wxVERTICAL, this, _("Size and position"));
    body->Add(place, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    wxFlexGridSizer* grid = new wxFlexGridSizer(4, 0, 0);
    place->Add(grid, 0, wxEXPAND);
    const struct
    {
        const char* label;
        int id;
        wxString* member;
    } texts[] = {{wxTRANSLATE("&Left:"), ID_LEFT, &m_strLeft},
                 {wxTRANSLATE("&Width:"), ID_WIDTH, &m_strWidth},
                 {wxTRANSLATE("&Top:"), ID_TOP, &m_strTop},
                 {wxTRANSLATE("&Height:"), ID_HEIGHT, &m_strHeight}};
    for (const auto& text : texts)
    {
        grid->Add(new wxStaticText(place->GetStaticBox(), wxID_STATIC, wxGetTranslation(text.label)), 0,
                  wxALIGN_CENTER_VERTICAL | wxALL, 5);
        grid->Add(new wxTextCtrl(place->GetStaticBox(), text.id, wxEmptyString, wxDefaultPosition,
                                 wxSize(ConvertDialogToPixels(wxSize(50, -1)).x, -1), 0,
                                 wxGenericValidator(text.member)),
                  0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }

    wxStaticBoxSizer* options = new wxStaticBoxSizer(wxVERTICAL, this, _("Options"));
    body->Add(options, 0, wxEXPAND | wxALL, 5);
    wxGridSizer* switches = new wxGridSizer(2, 0, 0);
    options->Add(switches, 0, wxEXPAND);
    const struct
    {
        const char* label;
        int id;
        bool* member;
    } boxes[] = {{wxTRANSLATE("&Menu Bar"), ID_MENUBAR, &m_bMenuBar},
                 {wxTRANSLATE("&Status Bar"), ID_STATUSBAR, &m_bStatusBar},
                 {wxTRANSLATE("Scroll&bars"), ID_SCROLLBARS, &m_bScrollBars},
                 {wxTRANSLATE("T&ool Bar"), ID_TOOLBAR, &m_bToolBar},
                 {wxTRANSLATE("Lo&cation Bar"), ID_LOCATIONBAR, &m_bLocationBar},
                 {wxTRANSLATE("&Resizable"), ID_RESIZABLE, &m_bResizable}};
    for (const auto& item : boxes)
        switches->Add(new wxCheckBox(options->GetStaticBox(), item.id, wxGetTranslation(item.label),
                                     wxDefaultPosition, wxDefaultSize, 0, wxGenericValidator(item.member)),
                      0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    AddStandardButtons(this, body, wxTOP);
    SetSizer(top);
    top->SetSizeHints(this);
    Centre(wxBOTH);
}

CPopupWindowDlg::~CPopupWindowDlg() = default;

bool CPopupWindowDlg::TransferDataFromWindow()
{
    for (int id : {ID_LEFT, ID_TOP, ID_WIDTH, ID_HEIGHT})
    {
        wxTextCtrl* field = wxDynamicCast(FindWindow(id), wxTextCtrl);
        if (!field)
            continue;
        wxString value = field->GetValue();
        value.Trim(true).Trim(false);
        if (!CLinkForm::IsPopupNumber(value))
        {
            wxMessageDialog message(this, _("Please enter a whole number, -1 to centre the window, or nothing."),
                                    GetTitle(), wxOK | wxICON_WARNING);
            ShowModalDialog(message);
            field->SetFocus();
            field->SelectAll();
            return false;
        }
        if (value != field->GetValue())
            field->ChangeValue(value);
    }
    return wxDialog::TransferDataFromWindow();
}
