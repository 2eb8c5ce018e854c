// CSpinEditor: the inspector's editor of number rows. The value stands in a
// text field as wide as the row allows, with a narrow pair of arrows
// (CSpinArrows) beside it inside the row. The arrows, the Up, Down, Page Up
// and Page Down keys and the mouse wheel step the value by the row's "Step"
// attribute (ten steps for the page keys), kept within its "Min" and "Max"
// or wrapped round when "Wrap" is set; every step is a change of the row. A
// typed value is taken on Enter and when the field loses the focus, as in a
// text row.
//
// The toolkit's own spin editor puts a native spin button beside the field
// that under GTK 3 is far wider than a row leaves it and covers the value.
// Install() makes this editor the one behind wxPGEditor_SpinCtrl, so every
// row that asks for the toolkit's spin editor gets this one.
#pragma once

#include <wx/propgrid/editors.h>

class CSpinEditor : public wxPGTextCtrlEditor
{
    wxDECLARE_DYNAMIC_CLASS(CSpinEditor);

public:
    CSpinEditor() = default;
    ~CSpinEditor() override;

    wxString GetName() const override;
    wxPGWindowList CreateControls(wxPropertyGrid* grid, wxPGProperty* property, const wxPoint& pos,
                                  const wxSize& size) const override;
    bool OnEvent(wxPropertyGrid* grid, wxPGProperty* property, wxWindow* control,
                 wxEvent& event) const override;

    // Registers the editor once and points wxPGEditor_SpinCtrl at it.
    static void Install();

    // The text of the row's value `steps` steps on from `text` (from the
    // row's value when the text is not a number), within the row's limits.
    // False when there is no number to step from.
    static bool StepText(wxPGProperty* property, const wxString& text, int steps, wxString& stepped);
};
