/*
 * Provides the rows that several validation dialogs share and builds the simplest of those dialogs
 * from them. The row functions bind each control to a variable of the caller through a generic
 * validator. Values therefore move only when data is transferred: into the controls in
 * OnInitDialog and back when the dialog is confirmed.
 */
#include "objects/form/ValidateDlg.h"

#include "core/DialogHelpers.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

// The validators keep the pointers, so mode and required must live as long as the dialog's
// controls; the dialogs pass their own members.
void AddValidationModeRows(wxWindow* dialog, wxBoxSizer* sizer, int* mode, bool* required,
                           const wxString& requiredLabel)
{
    // The position in this list is the number stored as the mode. CWebButton tests for 0, 1 and 2,
    // so the entries must keep their order.
    const wxString modes[] = {_("Default"), _("Info bubble (real-time)"), _("HTML5")};
    sizer->Add(new wxStaticText(dialog, wxID_ANY, _("&Mode:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    sizer->Add(new wxChoice(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, WXSIZEOF(modes), modes, 0,
                            wxGenericValidator(mode)),
               0, wxEXPAND | wxALL, 5);
    sizer->Add(new wxCheckBox(dialog, wxID_ANY, requiredLabel, wxDefaultPosition, wxDefaultSize, 0,
                              wxGenericValidator(required)),
               0, wxALL, 5);
}

void AddValidationMessageRow(wxWindow* dialog, wxBoxSizer* sizer, wxString* message)
{
    sizer->Add(new wxStaticText(dialog, wxID_ANY, _("&Error message:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    sizer->Add(new wxTextCtrl(dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(280, -1), 0,
                              wxGenericValidator(message)),
               0, wxEXPAND | wxALL, 5);
}

CValidateDlg::CValidateDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    AddValidationModeRows(this, sizer, &m_nValidationMode, &m_bRequired, _("Data required"));
    AddValidationMessageRow(this, sizer, &m_strErrorMessage);
    AddStandardButtons(this, sizer);
    SetSizerAndFit(sizer);
}

CValidateDlg::~CValidateDlg() = default;

void CValidateDlg::OnInitDialog()
{
    TransferDataToWindow();
}

void CValidateDlg::OnOK()
{
}
