// CColorComboBox: a drop-down list of colours for dialogs. Each item holds
// its colour as client data (CColorComboData); choosing the item labelled
// "Custom" opens the colour dialog to change that item's colour. The
// selection event always goes on to the dialog.
#pragma once

#include <wx/clntdata.h>
#include <wx/colour.h>
#include <wx/odcombo.h>

// The 129 colours offered to such lists.
extern const wxColour gs_colour_colours[129];

class CColorComboData : public wxClientData
{
public:
    explicit CColorComboData(const wxColour& colour) : m_colour(colour) {}
    wxColour m_colour;
};

class CColorComboBox : public wxOwnerDrawnComboBox
{
public:
    CColorComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxCB_READONLY);

    // Appends an item with a colour swatch.
    int AppendColour(const wxString& label, const wxColour& colour);
    // The colour of an item; invalid for one without a colour.
    wxColour GetItemColour(int n) const;

    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
    wxCoord OnMeasureItem(size_t item) const override;

private:
    void OnSelectionChange(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
