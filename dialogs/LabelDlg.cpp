/*
 * Builds a small dialog with one text field tied to m_label by a validator, so the text moves in
 * and out without any handler here.
 */
#include "dialogs/LabelDlg.h"

#include "core/DialogHelpers.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CLabelDlg, wxDialog);

CLabelDlg::CLabelDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                     long style)
{
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(parent, id, caption, pos, size, style);
    SetFont(*wxSMALL_FONT);

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, _("This label will be displayed in front of the form control.")), 0,
               wxALL, 5);
    wxBoxSizer* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(new wxStaticText(this, wxID_ANY, _("Label:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The validator keeps a pointer to m_label: it fills the field when the dialog initialises and
    // writes back on OK, so m_label is preset before showing.
    line->Add(new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                             wxSize(ConvertDialogToPixels(wxSize(150, -1)).x, -1), 0, wxGenericValidator(&m_label)),
              1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sizer->Add(line, 0, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, sizer, wxALL);
    // Fitting comes before centring, which needs the final size.
    SetSizerAndFit(sizer);
    Centre(wxBOTH);
}

CLabelDlg::~CLabelDlg() = default;
