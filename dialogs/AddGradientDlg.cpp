/*
 * Builds the dialog that edits a gradient's name in a text field and its stops in a gradient
 * control. The caller sets m_Gradient, calls OnInitDialog before showing the dialog and OnOK after
 * it was accepted. In between, the name travels through m_name and the field's validator, while
 * the stops stay in the control until OnOK gathers both into m_Gradient.
 */
#include "dialogs/AddGradientDlg.h"

#include "controls/GradientCtrl.h"
#include "core/DialogHelpers.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAddGradientDlg, wxDialog);

CAddGradientDlg::CAddGradientDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CAddGradientDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style))
        return false;
    CreateControls();
    // The sizer can work out the dialog's smallest size only once the controls are in it, and
    // centring needs that final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CAddGradientDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(nameRow, 0, wxALIGN_LEFT | wxALL, 5);
    nameRow->Add(new wxStaticText(this, wxID_STATIC, _("&Name:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* name = new wxTextCtrl(this, ID_NAME, wxEmptyString, wxDefaultPosition,
                                wxSize(ConvertDialogToPixels(wxSize(150, 0)).x, -1));
    // The validator works on a plain string member: the gradient keeps its
    // name behind accessors.
    name->SetValidator(wxGenericValidator(&m_name));
    nameRow->Add(name, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_pGradientCtrl = new CGradientCtrl(this, ID_GRADIENT, wxDefaultPosition, ConvertDialogToPixels(wxSize(288, 31)),
                                        0, wxString());
    top->Add(m_pGradientCtrl, 0, wxEXPAND | wxALL, 5);

    for (const char* note : {"Notes:", "1. Drag a color tracker to change its position.",
                             "2. Click anywhere in the gradient control to add a new color.",
                             "3. Double click on a color tracker to change the color.",
                             "4. Drag a color tracker outside the control to remove the color."})
        top->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(note)), 0, wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, 5);

    AddStandardButtons(this, top, wxALL);
}

void CAddGradientDlg::OnInitDialog()
{
    // Must run before the dialog is shown: showing it makes the validator write m_name into the
    // text field.
    m_name = m_Gradient.GetName();
    m_pGradientCtrl->m_gradient = m_Gradient;
    // The control's gradient is assigned from outside, so a repaint has to be asked for.
    m_pGradientCtrl->Refresh();
}

void CAddGradientDlg::OnOK()
{
    // The name is the typed one; the stops are the control's.
    const wxString name = m_name;
    // This assignment replaces the name along with the stops, which is why SetName follows it.
    m_Gradient = m_pGradientCtrl->m_gradient;
    m_Gradient.SetName(name);
}
