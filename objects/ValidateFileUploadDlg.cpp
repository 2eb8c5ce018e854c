/*
 * Edits the validation settings of a file upload. The constructor ties each control to a member
 * through a wxGenericValidator, OnInitDialog copies the members into the controls, and wxDialog's
 * usual handling of OK copies them back. A caller therefore sets the members before the dialog is
 * shown and reads them after it closes with OK.
 */
#include "objects/ValidateFileUploadDlg.h"

#include "core/DialogHelpers.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

CValidateFileUploadDlg::CValidateFileUploadDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                               const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    // The validator stores the index of the chosen entry: 0 for Default, 1 for the info bubble, 2
    // for HTML5. Reordering the entries would change what a stored number means.
    const wxString modes[] = {_("Default"), _("Info bubble (real-time)"), _("HTML5")};
    sizer->Add(new wxStaticText(this, wxID_ANY, _("&Mode:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    sizer->Add(new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, WXSIZEOF(modes), modes, 0,
                            wxGenericValidator(&m_nValidationMode)),
               0, wxEXPAND | wxALL, 5);
    sizer->Add(new wxCheckBox(this, wxID_ANY, _("Data required (the user must specify a filename)"),
                              wxDefaultPosition, wxDefaultSize, 0, wxGenericValidator(&m_bRequired)),
               0, wxALL, 5);
    sizer->Add(new wxStaticText(this, wxID_ANY, _("&Error message:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    sizer->Add(new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(280, -1), 0,
                              wxGenericValidator(&m_strErrorMessage)),
               0, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, sizer);
    SetSizer(sizer);
    // The caller asks for a fixed size; the controls are laid out in it.
    if (size == wxDefaultSize)
        Fit();
    else
        Layout();
}

CValidateFileUploadDlg::~CValidateFileUploadDlg() = default;

void CValidateFileUploadDlg::OnInitDialog()
{
    TransferDataToWindow();
}
