/*
 * Builds the combo box validation dialog: the shared general rows cut down to two modes, a
 * required-selection box and one that refuses the first choice. The validators point at the
 * dialog's members, so OnInitDialog must run after the caller has filled them, to bring the mode
 * into range and copy the values to the controls.
 */
#include "objects/form/ui/ValidateComboboxDlg.h"

#include "core/DialogHelpers.h"
#include "objects/form/ui/ValidateDlg.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/valgen.h>

CValidateComboboxDlg::CValidateComboboxDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style);
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    wxStaticBoxSizer* general = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("General")), wxVERTICAL);
    inner->Add(general, 0, wxEXPAND | wxALL, 5);
    // A drop-down has no HTML5 check of its own.
    AddValidationGeneralRows(this, general, &m_nValidationMode, 2, &m_strErrorMessage, &m_bubbleStyle);
    general->Add(new wxCheckBox(this, wxID_ANY, _("&Selection required"), wxDefaultPosition, wxDefaultSize, 0,
                                wxGenericValidator(&m_bRequired)),
                 0, wxEXPAND | wxRIGHT | wxTOP, 5);
    general->Add(new wxCheckBox(this, wxID_ANY, _("&Disallow first choice"), wxDefaultPosition, wxDefaultSize, 0,
                                wxGenericValidator(&m_bDisallowFirstChoice)),
                 0, wxEXPAND | wxRIGHT | wxBOTTOM, 5);
    AddStandardButtons(this, inner);
    SetSizer(top);
    top->SetSizeHints(this);
    Centre(wxBOTH);
}

CValidateComboboxDlg::~CValidateComboboxDlg() = default;

void CValidateComboboxDlg::OnInitDialog()
{
    // The limit is 1 because the constructor asks for two modes. A stored 2, which means HTML5 in
    // the check box dialog, has no entry in this list and falls back to 0.
    if (m_nValidationMode < 0 || m_nValidationMode > 1)
        m_nValidationMode = 0;
    EnableValidationGeneralRows(this, m_nValidationMode);
    TransferDataToWindow();
}
