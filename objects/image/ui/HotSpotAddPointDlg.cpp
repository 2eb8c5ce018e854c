/*
 * Lets the user enter one point through two spin controls tied to m_nX and m_nY. Generic
 * validators copy the members into the controls when the dialog initialises and back when it is
 * accepted, so there is no transfer code here. Starting values must therefore be set before the
 * dialog is shown.
 */
#include "objects/image/ui/HotSpotAddPointDlg.h"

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
    // Needs the finished sizer, so it follows CreateControls; centring comes after it because it
    // depends on the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CHotSpotAddPointDlg::CreateControls()
{
    // Set before any child exists, because children take their parent's font when they are
    // created.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 2, 0, 0);
    struct SRow
    {
        const wxString label;
        int id;
        int* value;
    } rows[] = {{_("X coordinate:"), XId, &m_nX}, {_("Y coordinate:"), YId, &m_nY}};
    for (const SRow& row : rows)
    {
        grid->Add(new wxStaticText(this, wxID_STATIC, row.label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        // GTK's spin button takes its own size: narrower, its buttons overflow.
        wxSpinCtrl* spin = new wxSpinCtrl(this, row.id, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0,
                                          9999, 0, "wxSpinCtrl");
        // SetValidator clones the temporary, and the clone keeps the member's address, so nothing
        // refers to the local rows array after the loop.
        spin->SetValidator(wxGenericValidator(row.value));
        grid->Add(spin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }
    inner->Add(grid, 0, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, inner, 0);
    SetSizer(top);
}
