#include "objects/image/HotSpotAddPointDlg.h"

#include "core/DialogHelpers.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CHotSpotAddPointDlg, wxDialog);

CHotSpotAddPointDlg::CHotSpotAddPointDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CHotSpotAddPointDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CHotSpotAddPointDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 2, 0, 0);
    struct SRow
    {
        const wxString label;
        int id;
        int* value;
    } rows[] = {{_("X:"), 11101, &m_nX}, {_("Y:"), 11166, &m_nY}};
    for (const SRow& row : rows)
    {
        grid->Add(new wxStaticText(this, wxID_STATIC, row.label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        wxSpinCtrl* spin = new wxSpinCtrl(this, row.id, "0", wxDefaultPosition, wxDefaultSize,
                                          wxSP_ARROW_KEYS, 0, 9999, 0);
        spin->SetValidator(wxGenericValidator(row.value));
        grid->Add(spin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }
    top->Add(grid, 0, wxALL, 5);
    AddStandardButtons(this, top, wxALL);
    SetSizer(top);
}
