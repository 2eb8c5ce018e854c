#include "dialogs/AddFieldDlg.h"

#include "core/DialogHelpers.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAddFieldDlg, wxDialog);

CAddFieldDlg::CAddFieldDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(parent, id, caption, pos, size, style);
    SetFont(*wxSMALL_FONT);

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    struct SRow
    {
        wxString label;
        wxString* member;
        int border;
    };
    const SRow rows[] = {{_("&Name:"), &m_name, wxLEFT | wxRIGHT | wxTOP}, {_("&Value:"), &m_value, wxLEFT | wxRIGHT | wxBOTTOM}};
    for (const SRow& row : rows)
    {
        wxBoxSizer* line = new wxBoxSizer(wxHORIZONTAL);
        line->Add(new wxStaticText(this, wxID_ANY, row.label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        line->AddStretchSpacer();
        line->Add(new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 wxSize(ConvertDialogToPixels(wxSize(160, -1)).x, -1), 0,
                                 wxGenericValidator(row.member)),
                  0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        sizer->Add(line, 0, wxEXPAND | row.border, 5);
    }
    AddStandardButtons(this, sizer, wxALL);
    SetSizerAndFit(sizer);
    Centre(wxBOTH);
}

CAddFieldDlg::~CAddFieldDlg() = default;
