/*
 * Builds the combo box's validation dialog from the shared rows and one check box of its own. Each
 * control is tied by a validator to a member of the dialog, so the constructor only lays the
 * controls out, and values set on the members afterwards reach the screen in OnInitDialog.
 */
#include "objects/form/ValidateComboboxDlg.h"

#include "core/DialogHelpers.h"
#include "objects/form/ValidateDlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

CValidateComboboxDlg::CValidateComboboxDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    AddValidationModeRows(this, sizer, &m_nValidationMode, &m_bRequired, _("Selection required"));
    sizer->Add(new wxCheckBox(this, wxID_ANY, _("Disallow first choice"), wxDefaultPosition, wxDefaultSize, 0,
                              wxGenericValidator(&m_bDisallowFirstChoice)),
               0, wxALL, 5);
    AddValidationMessageRow(this, sizer, &m_strErrorMessage);
    AddStandardButtons(this, sizer);
    SetSizerAndFit(sizer);
}

CValidateComboboxDlg::~CValidateComboboxDlg() = default;

void CValidateComboboxDlg::OnInitDialog()
{
    // Must run after the caller has filled the members, as the validators read them at this
    // moment.
    TransferDataToWindow();
}
