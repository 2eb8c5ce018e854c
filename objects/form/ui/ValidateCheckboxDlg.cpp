/*
 * Builds the check box validation dialog from the general rows it shares with the other validation
 * dialogs, plus one box for a required selection. The controls' validators hold the addresses of
 * the dialog's members, so values filled in after construction still reach the window when
 * OnInitDialog transfers them.
 */
#include "objects/form/ui/ValidateCheckboxDlg.h"

#include "core/DialogHelpers.h"
#include "objects/form/ui/ValidateDlg.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/valgen.h>

CValidateCheckboxDlg::CValidateCheckboxDlg(wxWindow* parent, wxWindowID id, const wxString& title,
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
    AddValidationGeneralRows(this, general, &m_nValidationMode, 3, &m_strErrorMessage, &m_bubbleStyle);
    general->Add(new wxCheckBox(this, wxID_ANY, _("&Selection required"), wxDefaultPosition, wxDefaultSize, 0,
                                wxGenericValidator(&m_bRequired)),
                 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    AddStandardButtons(this, inner);
    SetSizer(top);
    top->SetSizeHints(this);
    Centre(wxBOTH);
}

CValidateCheckboxDlg::~CValidateCheckboxDlg() = default;

void CValidateCheckboxDlg::OnInitDialog()
{
    // The constructor saw only the default mode, so the caller's value is checked here, before the
    // rows are enabled by it. A stored 3 matches none of the three modes and becomes 0.
    if (m_nValidationMode < 0 || m_nValidationMode > 2)
        m_nValidationMode = 0;
    EnableValidationGeneralRows(this, m_nValidationMode);
    TransferDataToWindow();
}
