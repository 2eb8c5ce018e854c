/*
 * Shows a drop-down list of colours, each item drawn as a swatch followed by its label. The colour
 * lives in a client object attached to the item: AppendColour creates it, GetItemColour reads it
 * for drawing, and OnSelectionChange rewrites it when the user picks a custom colour.
 */
#include "controls/ColorComboBox.h"

#include "core/ModalDialog.h"

#include <wx/colordlg.h>
#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/settings.h>

// Values are not unique: (255, 250, 240) stands at indexes 4 and 10, and black at 26 and 128, so a
// search by colour can't identify a single index.
const wxColour gs_colour_colours[129] = {
    {255, 250, 250}, {248, 248, 255}, {245, 245, 245}, {220, 220, 220}, {255, 250, 240}, {253, 245, 230},
    {250, 240, 230}, {250, 235, 215}, {255, 239, 213}, {255, 235, 205}, {255, 250, 240}, {255, 218, 185},
    {255, 222, 173}, {255, 228, 181}, {255, 248, 220}, {255, 255, 240}, {255, 250, 205}, {255, 245, 238},
    {240, 255, 240}, {245, 255, 250}, {240, 255, 255}, {240, 248, 255}, {230, 230, 250}, {255, 240, 245},
    {255, 228, 225}, {255, 255, 255}, {0, 0, 0},       {47, 79, 79},    {119, 136, 153}, {190, 190, 190},
    {211, 211, 211}, {25, 25, 112},   {100, 149, 237}, {72, 61, 139},   {106, 90, 205},  {123, 104, 238},
    {132, 112, 255}, {0, 0, 128},     {105, 105, 105}, {112, 128, 144}, {0, 0, 205},     {65, 105, 225},
    {0, 0, 255},     {30, 144, 255},  {0, 191, 255},   {135, 206, 235}, {135, 206, 250}, {70, 130, 180},
    {176, 196, 222}, {173, 216, 230}, {176, 224, 230}, {175, 238, 238}, {0, 206, 209},   {72, 209, 204},
    {64, 224, 208},  {0, 255, 255},   {224, 255, 255}, {95, 158, 160},  {102, 205, 170}, {127, 255, 212},
    {0, 100, 0},     {85, 107, 47},   {143, 188, 143}, {46, 139, 87},   {60, 179, 113},  {32, 178, 170},
    {152, 251, 152}, {0, 255, 127},   {124, 252, 0},   {0, 255, 0},     {127, 255, 0},   {0, 250, 154},
    {173, 255, 47},  {50, 205, 50},   {154, 205, 50},  {34, 139, 34},   {107, 142, 35},  {189, 183, 107},
    {238, 232, 170}, {250, 250, 210}, {255, 255, 224}, {255, 255, 0},   {255, 215, 0},   {238, 221, 130},
    {218, 165, 32},  {184, 134, 11},  {188, 143, 143}, {205, 92, 92},   {139, 69, 19},   {160, 82, 45},
    {205, 133, 63},  {222, 184, 135}, {245, 245, 220}, {245, 222, 179}, {244, 164, 96},  {210, 180, 140},
    {210, 105, 30},  {178, 34, 34},   {165, 42, 42},   {233, 150, 122}, {250, 128, 114}, {255, 160, 122},
    {255, 165, 0},   {255, 140, 0},   {255, 127, 80},  {240, 128, 128}, {255, 99, 71},   {255, 69, 0},
    {255, 0, 0},     {255, 105, 180}, {255, 20, 147},  {255, 192, 203}, {199, 21, 133},  {208, 32, 144},
    {255, 0, 255},   {238, 130, 238}, {221, 160, 221}, {255, 182, 193}, {219, 112, 147}, {176, 48, 96},
    {218, 112, 214}, {186, 85, 211},  {153, 50, 204},  {148, 0, 211},   {138, 43, 226},  {160, 32, 240},
    {147, 112, 219}, {216, 191, 216}, {0, 0, 0},
};

wxBEGIN_EVENT_TABLE(CColorComboBox, wxOwnerDrawnComboBox)
    EVT_COMBOBOX(wxID_ANY, CColorComboBox::OnSelectionChange)
wxEND_EVENT_TABLE()

CColorComboBox::CColorComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxOwnerDrawnComboBox(parent, id, wxString(), pos, size, 0, nullptr, style)
{
}

// The control takes ownership of the data object and deletes it with the item. Returns the index
// of the new item.
int CColorComboBox::AppendColour(const wxString& label, const wxColour& colour)
{
    return Append(label, new CColorComboData(colour));
}

// Gives an invalid colour for an index out of range, a control without client objects or an item
// without data, so callers test IsOk. The negative check has to precede the cast to unsigned.
wxColour CColorComboBox::GetItemColour(int n) const
{
    if (n < 0 || unsigned(n) >= GetCount() || !HasClientObjectData())
        return wxColour();
    const auto* data = static_cast<const CColorComboData*>(GetClientObject(unsigned(n)));
    return data ? data->m_colour : wxColour();
}

wxCoord CColorComboBox::OnMeasureItem(size_t) const
{
    return 20;
}

void CColorComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const
{
    // The index is wxNOT_FOUND when the control is painted with nothing selected.
    if (item == wxNOT_FOUND)
        return;
    const wxColour colour = GetItemColour(item);
    // For a row 20 pixels high the swatch is 14 pixels square, inset by 3, and the text starts at
    // 14 + 8 = 22, which leaves a gap of 5. The text keeps this indent when the item has no
    // colour, so labels stay aligned.
    const int swatch = rect.height - 6;
    if (colour.IsOk())
    {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(colour));
        dc.DrawRectangle(rect.x + 3, rect.y + 3, swatch, swatch);
    }
    dc.SetTextForeground((flags & wxODCB_PAINTING_SELECTED) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                                             : GetForegroundColour());
    wxRect text = rect;
    text.x += swatch + 8;
    text.width -= swatch + 8;
    dc.DrawLabel(GetString(unsigned(item)), text, wxALIGN_CENTER_VERTICAL);
}

// Runs on the control's own selection event. The item that opens the colour dialog is recognised
// by its label, compared without case against the translated "Custom", so the item has to be added
// with that same translation.
void CColorComboBox::OnSelectionChange(wxCommandEvent& event)
{
    const int n = GetSelection();
    if (n != wxNOT_FOUND && GetString(unsigned(n)).CmpNoCase(_("Custom")) == 0)
    {
        // Points at the object held by the item, so a write through it changes what GetItemColour
        // returns from then on.
        CColorComboData* data =
            HasClientObjectData() ? static_cast<CColorComboData*>(GetClientObject(unsigned(n))) : nullptr;
        wxColourData colourData;
        colourData.SetChooseFull(true);
        if (data)
            colourData.SetColour(data->m_colour);
        wxColourDialog dialog(this, &colourData);
        // Cancelling leaves the item's former colour in place.
        if (ShowModalDialog(dialog) == wxID_OK && data)
        {
            data->m_colour = dialog.GetColourData().GetColour();
            Refresh(true);
        }
    }
    // Lets the event travel on to the other handlers, for any item and also after a cancelled
    // dialog. As it is skipped only here, a handler in the parent that asks for the item's colour
    // already gets the new one.
    event.Skip();
}
