/*
 * Builds a small form with a text box, a two-entry state list and a check box, each tied to a
 * member through a generic validator. The members are copied into the controls when the dialog is
 * shown and copied back when it is accepted, so no handlers are needed here. An opener sets the
 * members between construction and showing, and reads them after OK.
 */
#include "objects/menu/ui/SlideMenuAddHeaderDlg.h"

#include "core/DialogHelpers.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CSlideMenuAddHeaderDlg, wxDialog);

CSlideMenuAddHeaderDlg::CSlideMenuAddHeaderDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                               const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CSlideMenuAddHeaderDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CSlideMenuAddHeaderDlg::CreateControls()
{
    // Comes before the controls, since the dialog units converted below depend on the font.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    wxFlexGridSizer* grid = new wxFlexGridSizer(3, 2, 0, 0);
    inner->Add(grid, 0, wxALIGN_RIGHT | wxALL, 5);

    const int labelFlags = wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM;
    grid->Add(new wxStaticText(this, wxID_STATIC, _("&Text:"), ConvertDialogToPixels(wxPoint(7, 8)),
                               ConvertDialogToPixels(wxSize(41, 12))),
              0, labelFlags, 5);
    wxTextCtrl* text = new wxTextCtrl(this, TextId, wxString(), ConvertDialogToPixels(wxPoint(49, 8)),
                                      ConvertDialogToPixels(wxSize(160, 12)));
    grid->Add(text, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("Initial state:"), ConvertDialogToPixels(wxPoint(7, 46)),
                               ConvertDialogToPixels(wxSize(41, 10))),
              0, labelFlags, 5);
    // The order matters: the validator stores the index of the chosen entry, so Collapsed must
    // stay 0 and Expanded 1 to agree with m_initialState.
    wxArrayString states;
    states.Add(_("Collapsed"));
    states.Add(_("Expanded"));
    wxComboBox* state = new wxComboBox(this, StateId, states[1], wxDefaultPosition, wxDefaultSize, states,
                                       wxCB_READONLY);
    state->SetSelection(1);
    grid->Add(state, 0, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);

    // An empty cell under the labels; without it the check box would slip into the label column of
    // the two-column grid.
    grid->Add(61, 19, 0, labelFlags, 5);
    wxCheckBox* disable = new wxCheckBox(this, DisableCollapseId, _("Disable collapse feature"),
                                         ConvertDialogToPixels(wxPoint(49, 26)), ConvertDialogToPixels(wxSize(160, 12)));
    grid->Add(disable, 0, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);

    AddStandardButtons(this, inner, 0);
    SetSizer(top);

    // The validators hold pointers to the members and not their values, so values assigned after
    // the constructor has run still reach the controls.
    text->SetValidator(wxGenericValidator(&m_text));
    state->SetValidator(wxGenericValidator(&m_initialState));
    disable->SetValidator(wxGenericValidator(&m_disableCollapse));
}
