/*
 * Builds a modal dialog whose fields stand between its controls and the application's settings.
 * RunGuideSettings copies the settings into the fields, pushes them to the controls and shows the
 * dialog; only an OK copies the fields back. Check boxes and spin controls reach their fields
 * through wxGenericValidator, while the two colour pickers have no validator and are synchronised
 * by hand, by OnInitDialog one way and the two colour handlers the other. The fields must
 * therefore be filled before TransferDataToWindow and OnInitDialog run.
 */
#include "canvas/GuideSettingsDlg.h"

#include "app/AppSettings.h"
#include "controls/ColourPicker.h"
#include "controls/ColourPickerEventEx.h"
#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"

#include <wx/checkbox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CGuideSettingsDlg, wxDialog);

namespace
{
// Just the two colour ids are bound in the event table; the other controls hand over their values
// through validators, so no handler looks for their ids.
enum
{
    ID_GUIDE_COLOR = 11013,
    ID_GRID_COLOR = 11094,
    ID_SHOW_TABLE_CELL_OUTLINES = 11057,
    ID_SHOW_RULER_GUIDES = 11095,
    ID_RULER_GUIDES_ON_TOP = 11096,
    ID_SNAP_TO_GUIDES = 11097,
    ID_SHOW_GRID = 11165,
    ID_SNAP_TO_GRID = 11180,
    ID_HORZ_SPACE = 11182,
    ID_VERT_SPACE = 11183
};
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CGuideSettingsDlg, wxDialog)
    EVT_COMMAND_COLOUR_CHANGED(ID_GUIDE_COLOR, CGuideSettingsDlg::OnGuideColorSelected)
    EVT_COMMAND_COLOUR_CHANGED(ID_GRID_COLOR, CGuideSettingsDlg::OnGridColorSelected)
wxEND_EVENT_TABLE()
// clang-format on

CGuideSettingsDlg::CGuideSettingsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool CGuideSettingsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
{
    // Keeps command events from the controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    // Set before the controls exist, since children take over their parent's font when created and
    // ConvertDialogToPixels measures with it.
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    CreateControls();
    // Fits the dialog to its contents and makes that its minimum size; centring comes afterwards
    // because it depends on the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CGuideSettingsDlg::CreateControls()
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    wxStaticBoxSizer* guides = new wxStaticBoxSizer(wxVERTICAL, this, _("Layout Guides"));
    top->Add(guides, 0, wxEXPAND | wxALL, 4);
    // The validator keeps the pointer, not the value, so value has to outlive the check box; the
    // callers pass fields of this dialog.
    auto check = [this](wxSizer* sizer, int id, const wxString& label, bool* value) {
        wxCheckBox* box = new wxCheckBox(this, id, label, wxDefaultPosition, wxDefaultSize, 0,
                                         wxGenericValidator(value));
        // Only a starting state: TransferDataToWindow replaces it with the field's value.
        box->SetValue(false);
        sizer->Add(box, 0, wxALIGN_LEFT | wxALL, 4);
        return box;
    };
    check(guides, ID_SHOW_TABLE_CELL_OUTLINES, _("Show &Table Cell Outlines (if border = 0)"),
          &m_bShowTableCellOutlines);
    check(guides, ID_SHOW_RULER_GUIDES, _("Show Ruler Guides"), &m_bShowRulerGuides);
    check(guides, ID_RULER_GUIDES_ON_TOP, _("Display Ruler Guides on top"), &m_bRulerGuidesOnTop);
    check(guides, ID_SNAP_TO_GUIDES, _("Snap to &Ruler Guides"), &m_bSnapToGuideLines);
    wxBoxSizer* guideRow = new wxBoxSizer(wxHORIZONTAL);
    guides->Add(guideRow, 0, wxALIGN_LEFT | wxALL, 4);
    guideRow->Add(new wxStaticText(this, wxID_STATIC, _("G&uide Color:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    m_pGuideColor = new wxColourPicker(this, ID_GUIDE_COLOR);
    m_pGuideColor->SetMinSize(ConvertDialogToPixels(wxSize(80, 19)));
    guideRow->Add(m_pGuideColor, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);

    wxStaticBoxSizer* grid = new wxStaticBoxSizer(wxVERTICAL, this, _("Grid"));
    top->Add(grid, 0, wxEXPAND | wxALL, 4);
    check(grid, ID_SHOW_GRID, _("Show &Grid"), &m_bShowGrid);
    // No id of its own is needed, as nothing looks this box up and its validator carries the
    // value.
    check(grid, wxID_ANY, _("Display Grid on top"), &m_bGridOnTop);
    check(grid, ID_SNAP_TO_GRID, _("S&nap to Grid"), &m_bSnapToGrid);
    wxBoxSizer* gridRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(gridRow, 0, wxALIGN_LEFT | wxALL, 4);
    gridRow->Add(new wxStaticText(this, wxID_STATIC, _("Grid &Color:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    m_pGridColor = new wxColourPicker(this, ID_GRID_COLOR);
    m_pGridColor->SetMinSize(ConvertDialogToPixels(wxSize(80, 19)));
    gridRow->Add(m_pGridColor, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    wxBoxSizer* spacing = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(spacing, 0, wxALIGN_LEFT | wxALL, 4);
    auto spin = [this, spacing](int id, const wxString& label, int* value) {
        spacing->Add(new wxStaticText(this, wxID_STATIC, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
        // GTK's spin buttons need their natural width for the digits and arrows.
        wxSpinCtrl* control =
            new wxSpinCtrl(this, id, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 0);
        // wxSpinCtrl's constructor takes no validator, so it is attached afterwards; it binds the
        // control to the int field as the check boxes are bound to their bools.
        control->SetValidator(wxGenericValidator(value));
        spacing->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    };
    spin(ID_HORZ_SPACE, _("Hori&zontal Spacing:"), &m_nHorzSpace);
    spin(ID_VERT_SPACE, _("&Vertical Spacing:"), &m_nVertSpace);

    AddStandardButtons(this, top);
}

void CGuideSettingsDlg::OnInitDialog()
{
    // Both pickers are dereferenced unchecked, so CreateControls must have run before this.
    m_pGuideColor->SetCurColor(m_colGuide);
    m_pGridColor->SetCurColor(m_colGrid);
}

void CGuideSettingsDlg::OnGuideColorSelected(wxColourPickerEventEx& /*event*/)
{
    // Stored at once, because no validator would fetch the colour when OK is pressed.
    m_colGuide = m_pGuideColor->GetCurColor();
}

void CGuideSettingsDlg::OnGridColorSelected(wxColourPickerEventEx& /*event*/)
{
    m_colGrid = m_pGridColor->GetCurColor();
}

bool RunGuideSettings(wxWindow* parent)
{
    CAppSettings& settings = GetAppSettings();
    CGuideSettingsDlg dialog(parent, wxID_ANY, _("Guide Settings"));
    // The dialog works on copies, so cancelling needs no restoring.
    dialog.m_nHorzSpace = settings.m_nHorzSpace;
    dialog.m_nVertSpace = settings.m_nVertSpace;
    dialog.m_bShowGrid = settings.m_bShowGrid;
    dialog.m_bSnapToGrid = settings.m_bSnapToGrid;
    dialog.m_bShowTableCellOutlines = settings.m_bShowTableCellOutlines;
    dialog.m_bShowRulerGuides = settings.m_bShowRulerGuides;
    dialog.m_bSnapToGuideLines = settings.m_bSnapToGuideLines;
    dialog.m_bRulerGuidesOnTop = settings.m_bRulerGuidesOnTop;
    dialog.m_bGridOnTop = settings.m_bGridOnTop;
    dialog.m_colGrid = settings.m_colGrid;
    dialog.m_colGuide = settings.m_colGuide;
    // Goes through the validators and so covers the check boxes and spacings; the colours need the
    // OnInitDialog call after it.
    dialog.TransferDataToWindow();
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // The spacing controls allow 0 to 3; a grid that fine is not kept.
    settings.m_nHorzSpace = std::max(4, dialog.m_nHorzSpace);
    // A vertical spacing of 2 is stored as 4, while 10 stays 10.
    settings.m_nVertSpace = std::max(4, dialog.m_nVertSpace);
    settings.m_bShowGrid = dialog.m_bShowGrid;
    settings.m_bSnapToGrid = dialog.m_bSnapToGrid;
    settings.m_bShowTableCellOutlines = dialog.m_bShowTableCellOutlines;
    settings.m_bShowRulerGuides = dialog.m_bShowRulerGuides;
    settings.m_bSnapToGuideLines = dialog.m_bSnapToGuideLines;
    settings.m_bRulerGuidesOnTop = dialog.m_bRulerGuidesOnTop;
    settings.m_bGridOnTop = dialog.m_bGridOnTop;
    // Already current here, since the colour handlers update these fields with each pick.
    settings.m_colGrid = dialog.m_colGrid;
    settings.m_colGuide = dialog.m_colGuide;
    return true;
}
