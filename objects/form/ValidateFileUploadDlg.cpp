/*
 * Builds the file upload's validation dialog from the shared mode and message rows, bound to its
 * members by validators. The constructor lays the controls out before the caller has set any
 * member, so OnInitDialog has to load the values into them later.
 */
#include "objects/form/ValidateFileUploadDlg.h"

#include "core/DialogHelpers.h"
#include "objects/form/ValidateDlg.h"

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
    AddValidationModeRows(this, sizer, &m_nValidationMode, &m_bRequired, _("Data required (the user must specify a filename)"));
    AddValidationMessageRow(this, sizer, &m_strErrorMessage);
    AddStandardButtons(this, sizer);
    // Sets the sizer without fitting, since SetSizerAndFit would override a size the caller asked
    // for.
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
