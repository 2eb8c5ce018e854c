/*
 * Puts a percent field above the controls of m_Panel, which edits the property and its value. The
 * position moves through a validator when the dialog is shown and accepted, whereas the panel has
 * its own OnInitDialog and OnOK, passed on by the dialog's methods of the same names for the
 * caller to call around showing it. On OK, TransferDataFromWindow lets the panel refuse its fields
 * before the dialog closes.
 */
#include "dialogs/AddKeyFrameDlg.h"

#include "core/DialogHelpers.h"
#include "dialogs/RefusalMessage.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAddKeyFrameDlg, wxDialog);

CAddKeyFrameDlg::CAddKeyFrameDlg()
{
    Init();
}

CAddKeyFrameDlg::CAddKeyFrameDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    // Init must come first, since m_Position has no value of its own until then.
    Init();
    Create(parent, id, caption, pos, size, style);
}

void CAddKeyFrameDlg::Init()
{
    m_Position = 0;
}

bool CAddKeyFrameDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CAddKeyFrameDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxEXPAND | wxTOP, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    row->Add(new wxStaticText(this, wxID_ANY, _("Key Frame:"), wxDefaultPosition,
                              wxSize(ConvertDialogToPixels(wxSize(40, -1)).x, -1)),
             0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxSpinCtrl* position = new wxSpinCtrl(this, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0,
                                          100, 0);
    row->Add(position, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(new wxStaticText(this, wxID_ANY, _("(0 - 100%)")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The order of these calls is the order on screen: position row, panel, buttons.
    m_Panel.CreateControls(this, column);
    AddStandardButtons(this, column, wxALL);
    position->SetValidator(wxGenericValidator(&m_Position));
}

void CAddKeyFrameDlg::OnInitDialog()
{
    m_Panel.OnInitDialog();
}

bool CAddKeyFrameDlg::TransferDataFromWindow()
{
    // The base call writes m_Position even if the panel then refuses, so the member counts just
    // after OK.
    if (!wxDialog::TransferDataFromWindow())
        return false;
    wxString message;
    if (!m_Panel.CheckFields(message))
    {
        ShowRefusal(this, message);
        // False keeps the dialog open with the fields as typed.
        return false;
    }
    return true;
}

void CAddKeyFrameDlg::OnOK()
{
    m_Panel.OnOK();
}
