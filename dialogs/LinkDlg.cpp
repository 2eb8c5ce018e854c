#include "dialogs/LinkDlg.h"

#include "core/DialogHelpers.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CLinkDlg::CLinkDlg(wxWindow* parent, bool appearance, bool reduced, wxWindowID id, const wxString& title,
                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), m_bAppearance(appearance), m_bReduced(reduced)
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, _("&URL:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    m_pLinkText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(360, -1));
    sizer->Add(m_pLinkText, 0, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, sizer);
    SetSizerAndFit(sizer);
}

CLinkDlg::~CLinkDlg() = default;

void CLinkDlg::OnInitDialog()
{
    m_pLinkText->ChangeValue(m_strLink);
}

void CLinkDlg::OnOK()
{
    m_strLink = m_pLinkText->GetValue();
}
