/*
 * Paints the colour palette of the popups and turns a left click into a colour for the popup's
 * owner. Painting and hit testing share one set of fixed pixel positions, so a change to a size or
 * offset has to be made in both. Mouse movement stores what lies under the pointer in the hover
 * members, and Draw reads them back. A click runs its own hit test, may open the colour dialog,
 * records a chosen colour in the active document and ends in CloseWithColour. The owner's handlers
 * run inside that last call and can end the popup, so the owner pointers are read again after it.
 */
#include "controls/ColourCtrl.h"

#include "controls/ColourPicker.h"
#include "controls/ColourPickerPopup.h"
#include "controls/ColourPopupOwner.h"
#include "controls/ColourPropertyVrn.h"
#include "core/ColorHelpers.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"

#include <wx/colordlg.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace
{
// Plain bytes and a literal, so the table needs no wxWidgets object; the first control constructed
// turns the entries into wxColour and wxString.
struct ColourEntry
{
    unsigned char red, green, blue;
    const char* name;
};

// The 140 distinct CSS colour keywords, row by row as the grid shows them.
// "Fuchsia" and "Aqua" sit one below full strength so that they differ from
// "Magenta" and "Cyan" and every cell holds its own colour.
const ColourEntry all_colours[wxColourCtrl::NamedColourCount] = {
    {0, 0, 0, "Black"}, {25, 25, 112, "Midnight Blue"}, {75, 0, 130, "Indigo"}, {128, 0, 128, "Purple"},
    {128, 0, 0, "Maroon"}, {165, 42, 42, "Brown"}, {188, 143, 143, "Rosy Brown"}, {189, 183, 107, "Dark Khaki"},
    {46, 139, 87, "Sea Green"}, {0, 100, 0, "Dark Green"}, {112, 128, 144, "Slate Gray"}, {0, 139, 139, "Dark Cyan"},
    {255, 20, 147, "Deep Pink"}, {199, 21, 133, "Medium Violet Red"},

    {47, 79, 79, "Dark Slate Gray"}, {0, 0, 128, "Navy"}, {72, 61, 139, "Dark Slate Blue"}, {139, 0, 139, "Dark Magenta"},
    {139, 0, 0, "Dark Red"}, {178, 34, 34, "Firebrick"}, {222, 184, 135, "Burly Wood"}, {240, 230, 140, "Khaki"},
    {60, 179, 113, "Medium Sea Green"}, {0, 128, 128, "Teal"}, {119, 136, 153, "Light Slate Gray"},
    {32, 178, 170, "Light Sea Green"}, {255, 105, 180, "Hot Pink"}, {219, 112, 147, "Pale Violet Red"},

    {105, 105, 105, "Dim Gray"}, {0, 0, 139, "Dark Blue"}, {106, 90, 205, "Slate Blue"}, {138, 43, 226, "Blue Violet"},
    {139, 69, 19, "Saddle Brown"}, {205, 92, 92, "Indian Red"}, {245, 222, 179, "Wheat"}, {238, 232, 170, "Pale Goldenrod"},
    {50, 205, 50, "Lime Green"}, {85, 107, 47, "Dark Olive Green"}, {95, 158, 160, "Cadet Blue"},
    {0, 206, 209, "Dark Turquoise"}, {254, 0, 254, "Fuchsia"}, {240, 128, 128, "Light Coral"},

    {128, 128, 128, "Gray"}, {0, 0, 205, "Medium Blue"}, {123, 104, 238, "Medium Slate Blue"}, {148, 0, 211, "Dark Violet"},
    {160, 82, 45, "Sienna"}, {220, 20, 60, "Crimson"}, {255, 222, 173, "Navajo White"}, {255, 255, 224, "Light Yellow"},
    {144, 238, 144, "Light Green"}, {128, 128, 0, "Olive"}, {70, 130, 180, "Steel Blue"},
    {102, 205, 170, "Medium Aquamarine"}, {255, 0, 255, "Magenta"}, {233, 150, 122, "Dark Salmon"},

    {169, 169, 169, "Dark Gray"}, {0, 0, 255, "Blue"}, {147, 112, 219, "Medium Purple"}, {153, 50, 204, "Dark Orchid"},
    {210, 105, 30, "Chocolate"}, {255, 0, 0, "Red"}, {255, 218, 185, "Peach Puff"}, {250, 250, 210, "Light Goldenrod Yellow"},
    {152, 251, 152, "Pale Green"}, {107, 142, 35, "Olive Drab"}, {100, 149, 237, "Cornflower Blue"},
    {72, 209, 204, "Medium Turquoise"}, {255, 182, 193, "Light Pink"}, {210, 180, 140, "Tan"},

    {192, 192, 192, "Silver"}, {65, 105, 225, "Royal Blue"}, {216, 191, 216, "Thistle"}, {186, 85, 211, "Medium Orchid"},
    {205, 133, 63, "Peru"}, {255, 69, 0, "Orange Red"}, {255, 228, 181, "Moccasin"}, {255, 250, 205, "Lemon Chiffon"},
    {0, 255, 127, "Spring Green"}, {0, 128, 0, "Green"}, {176, 196, 222, "Light Steel Blue"}, {64, 224, 208, "Turquoise"},
    {255, 228, 225, "Misty Rose"}, {255, 165, 0, "Orange"},

    {211, 211, 211, "Light Gray"}, {30, 144, 255, "Dodger Blue"}, {230, 230, 250, "Lavender"}, {218, 112, 214, "Orchid"},
    {184, 134, 11, "Dark Goldenrod"}, {255, 99, 71, "Tomato"}, {255, 228, 196, "Bisque"}, {253, 245, 230, "Old Lace"},
    {0, 255, 0, "Lime"}, {34, 139, 34, "Forest Green"}, {173, 216, 230, "Light Blue"}, {127, 255, 212, "Aquamarine"},
    {255, 239, 213, "Papaya Whip"}, {255, 215, 0, "Gold"},

    {220, 220, 220, "Gainsboro"}, {0, 191, 255, "Deep Sky Blue"}, {240, 248, 255, "Alice Blue"}, {238, 130, 238, "Violet"},
    {218, 165, 32, "Goldenrod"}, {255, 127, 80, "Coral"}, {255, 235, 205, "Blanched Almond"}, {250, 240, 230, "Linen"},
    {124, 252, 0, "Lawn Green"}, {143, 188, 143, "Dark Sea Green"}, {176, 224, 230, "Powder Blue"},
    {175, 238, 238, "Pale Turquoise"}, {255, 240, 245, "Lavender Blush"}, {255, 255, 0, "Yellow"},

    {245, 245, 245, "White Smoke"}, {135, 206, 250, "Light Sky Blue"}, {240, 255, 240, "Honeydew"}, {221, 160, 221, "Plum"},
    {255, 140, 0, "Dark Orange"}, {250, 128, 114, "Salmon"}, {255, 248, 220, "Cornsilk"}, {255, 250, 250, "Snow"},
    {127, 255, 0, "Chartreuse"}, {154, 205, 50, "Yellow Green"}, {224, 255, 255, "Light Cyan"}, {0, 254, 254, "Aqua"},
    {255, 250, 240, "Floral White"}, {250, 235, 215, "Antique White"},

    {255, 255, 255, "White"}, {135, 206, 235, "Sky Blue"}, {245, 255, 250, "Mint Cream"}, {255, 192, 203, "Pink"},
    {244, 164, 96, "Sandy Brown"}, {255, 160, 122, "Light Salmon"}, {245, 245, 220, "Beige"}, {248, 248, 255, "Ghost White"},
    {173, 255, 47, "Green Yellow"}, {0, 250, 154, "Medium Spring Green"}, {240, 255, 255, "Azure"}, {0, 255, 255, "Cyan"},
    {255, 255, 240, "Ivory"}, {255, 245, 238, "Sea Shell"},
};

// Set once ms_colorTable is filled, so later controls skip the work. It has no lock: controls are
// constructed on the GUI thread.
bool s_initalized = false;

// A cell is the swatch plus 3 pixels on each side: 3 + 12 + 3 = 18. That rim is where the
// selection or hover colour shows.
const int CellSize = 18;
const int SwatchSize = 12;
const int GridLeft = 3;
const int GridTop = 3;
// The recent cells cover y 213 to 230, between the caption at 195 and the dotted line at 237.
const int RecentTop = 213;

// The last cell, column 13 and row 9, starts at (237, 165) and ends at (254, 182). Those end
// values are the limits GetColourFromPoint tests.
wxRect GridCellRect(int column, int row)
{
    return wxRect(GridLeft + CellSize * column, GridTop + CellSize * row, CellSize, CellSize);
}

wxRect RecentCellRect(int index)
{
    return wxRect(GridLeft + CellSize * index, RecentTop, CellSize, CellSize);
}

// The look of a selected cell: the highlight colour mixed into the menu
// background.
wxColour SelectionFill()
{
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_MENU);
    // The weights add up to 255 while the shift divides by 256, so the result always fits a byte
    // and comes out slightly dark. A highlight of 0 over a background of 240 gives 49680 >> 8 =
    // 194.
    auto mix = [](int h, int b) { return static_cast<unsigned char>((h * 48 + b * 207) >> 8); };
    return wxColour(mix(highlight.Red(), background.Red()), mix(highlight.Green(), background.Green()),
                    mix(highlight.Blue(), background.Blue()), wxALPHA_OPAQUE);
}

// A null colour matches nothing, not even another null one. Draw relies on this: with no hover
// colour, no cell is highlighted.
bool SameColour(const wxColour& a, const wxColour& b)
{
    return a.IsOk() && b.IsOk() && a == b;
}
} // namespace

wxColourCtrl::NamedColour wxColourCtrl::ms_colorTable[wxColourCtrl::NamedColourCount];

wxBEGIN_EVENT_TABLE(wxColourCtrl, wxControl)
    EVT_PAINT(wxColourCtrl::OnPaint)
    EVT_MOTION(wxColourCtrl::OnMouseMotion)
    EVT_LEAVE_WINDOW(wxColourCtrl::OnMouseLeave)
    EVT_LEFT_DOWN(wxColourCtrl::OnMouseDown)
    EVT_MOUSE_CAPTURE_LOST(wxColourCtrl::OnMouseCaptureLost)
wxEND_EVENT_TABLE()

wxColourCtrl::wxColourCtrl() : m_colCurrent(255, 255, 255)
{
    // The table is shared by all controls and filled here rather than at program start. Its
    // colours are opaque, which lets them compare equal to what SetColour stores.
    if (!s_initalized)
    {
        for (int i = 0; i < NamedColourCount; ++i)
        {
            ms_colorTable[i].colour = wxColour(all_colours[i].red, all_colours[i].green, all_colours[i].blue);
            ms_colorTable[i].name = all_colours[i].name;
        }
        s_initalized = true;
    }
    // Greys from 0 to 182 (14 * 13) stand in the recent row until the popup's owner supplies other
    // colours.
    for (int k = 0; k < RecentCount; ++k)
        m_colRecent[k] = wxColour(14 * k, 14 * k, 14 * k);
    // The control paints every pixel itself: no erasing first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

bool wxColourCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                          const wxValidator& validator, const wxString& name)
{
    return wxControl::Create(parent, id, pos, size, style | wxBORDER_NONE, validator, name);
}

wxColourCtrl::~wxColourCtrl() = default;

// Alpha is dropped because colour comparison includes it: a half-transparent red would otherwise
// match no cell. Nothing is repainted here; the new selection shows at the next paint.
void wxColourCtrl::SetColour(const wxColour& colour)
{
    if (!colour.IsOk())
    {
        m_colCurrent = wxNullColour;
        return;
    }
    m_colCurrent = wxColour(colour.Red(), colour.Green(), colour.Blue(), wxALPHA_OPAQUE);
}

void wxColourCtrl::GetColourFromPoint(int x, int y, wxColour& colour, bool& onMore, bool& inRecent,
                                      wxString& name) const
{
    // All outputs are reset first, so a point over nothing leaves no old result behind.
    // OnMouseMotion depends on this, as it passes the hover members themselves.
    colour = wxNullColour;
    onMore = false;
    inRecent = false;
    name.clear();

    const wxSize size = GetClientSize();
    const int moreTop = GetMoreTop();
    // These limits keep the index inside the table. At x = -14, -17 / 18 truncates to column 0,
    // while -15 would give -1; at x = 254, 251 / 18 is 13, while 255 would give 14. In the same
    // way y = 182 is still row 9.
    if (x >= -14 && x <= 254 && y >= 0 && y <= 182)
    {
        // Truncation toward zero gives the 3-pixel margins at the left and
        // the top to the first column and row.
        const int column = (x - GridLeft) / CellSize;
        const int row = (y - GridTop) / CellSize;
        // The point (100, 50) gives column 97 / 18 = 5 and row 47 / 18 = 2, so entry 2 * 14 + 5 =
        // 33, "Indian Red".
        const NamedColour& entry = ms_colorTable[row * Columns + column];
        colour = entry.colour;
        name = entry.name;
        return;
    }
    // The same area as the rectangle Draw fills for this entry. The colour stays null here, so
    // callers have to look at onMore.
    if (x > 5 && x < size.x - 6 && y >= moreTop && y < size.y - 6)
    {
        onMore = true;
        name = _("More Colors");
        return;
    }
    if (m_bExtended)
    {
        // Unlike the grid, this row has no margin: a point at x = 2 hits no recent cell.
        for (int i = 0; i < RecentCount; ++i)
        {
            if (RecentCellRect(i).Contains(x, y))
            {
                inRecent = true;
                colour = m_colRecent[i];
                // Recent colours have no name, so the tooltip shows the text RGB2String makes. An
                // empty slot still sets inRecent but returns a null colour, and a click on it
                // closes the popup without a choice.
                name = m_colRecent[i].IsOk() ? RGB2String(m_colRecent[i]) : wxString();
                return;
            }
        }
    }
}

void wxColourCtrl::OnPaint(wxPaintEvent& /*event*/)
{
    wxBufferedPaintDC dc(this);
    Draw(dc);
}

// The order matters because each filled rectangle covers what lies below it: background first,
// then cell highlights, then the swatches on top.
void wxColourCtrl::Draw(wxDC& dc)
{
    const wxSize size = GetClientSize();
    const int w = size.x;
    const int h = size.y;
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    const wxColour menu = wxSystemSettings::GetColour(wxSYS_COLOUR_MENU);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour highlightText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    const wxColour menuText = wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT);
    const wxColour selection = SelectionFill();
    const wxPen shadowPen(shadow, 1, wxPENSTYLE_SOLID);
    const wxPen highlightPen(highlight, 1, wxPENSTYLE_SOLID);

    dc.SetPen(shadowPen);
    dc.SetBrush(wxBrush(menu, wxBRUSHSTYLE_SOLID));
    dc.SetBackground(wxBrush(menu, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    dc.DrawRectangle(1, 1, w - 1, h - 1);

    // Decides below whether the "More Colors..." entry is marked instead. It also stays false when
    // the current colour is null.
    bool currentInGrid = false;
    for (int row = 0; row < Rows; ++row)
    {
        for (int column = 0; column < Columns; ++column)
        {
            const wxColour& colour = ms_colorTable[row * Columns + column].colour;
            const wxRect cell = GridCellRect(column, row);
            if (SameColour(colour, m_colCurrent))
            {
                dc.SetPen(highlightPen);
                dc.SetBrush(wxBrush(selection));
                dc.DrawRectangle(cell);
                currentInGrid = true;
            }
            // Comes after the selection test, so hover wins on a cell that is both. A recent
            // colour can equal a grid colour; the flag keeps the highlight in the row the pointer
            // is in.
            if (!m_bHoverInRecent && SameColour(m_colHover, colour))
            {
                dc.SetPen(highlightPen);
                dc.SetBrush(wxBrush(highlight));
                dc.DrawRectangle(cell);
            }
        }
    }

    if (m_bExtended)
    {
        dc.SetPen(wxPen(shadow, 1, wxPENSTYLE_DOT));
        dc.DrawLine(6, 189, 252, 189);
        dc.DrawLine(6, 237, 252, 237);
        for (int i = 0; i < RecentCount; ++i)
        {
            if (m_bHoverInRecent && SameColour(m_colHover, m_colRecent[i]))
            {
                dc.SetPen(highlightPen);
                dc.SetBrush(wxBrush(highlight));
                dc.DrawRectangle(RecentCellRect(i));
            }
            // Set again for each slot, since a highlighted one has changed the pen. An empty slot
            // gets an outline without a fill.
            dc.SetPen(shadowPen);
            dc.SetBrush(m_colRecent[i].IsOk() ? wxBrush(m_colRecent[i]) : *wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(GridLeft + 3 + CellSize * i, RecentTop + 3, SwatchSize, SwatchSize);
        }
    }

    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (m_bExtended)
    {
        dc.SetTextForeground(menuText);
        dc.DrawText(_("Recent Colors"), 6, 195);
    }

    const int moreTop = GetMoreTop();
    // With the extended size of 258 x 269 this is 246 x 23 pixels at (6, 240). A label 13 pixels
    // high is then drawn at y = 240 + (23 - 13) / 2 = 245.
    const wxRect more(6, moreTop, w - 12, h - 6 - moreTop);
    wxColour moreText = menuText;
    if (m_bHoverOnMore)
    {
        dc.SetPen(highlightPen);
        dc.SetBrush(wxBrush(highlight));
        dc.DrawRectangle(more);
        moreText = highlightText;
    }
    else if (!currentInGrid)
    {
        // The current colour is in no cell: the entry shows as selected.
        dc.SetPen(highlightPen);
        dc.SetBrush(wxBrush(selection));
        dc.DrawRectangle(more);
    }
    const wxString moreLabel = _("More Colors...");
    const wxSize text = dc.GetTextExtent(moreLabel);
    dc.SetTextForeground(moreText);
    dc.DrawText(moreLabel, (w - text.x) / 2, moreTop + (h - 6 - moreTop - text.y) / 2);

    // The grid swatches come last: drawn earlier, they would be hidden by the filled highlight of
    // their cell.
    dc.SetPen(shadowPen);
    for (int row = 0; row < Rows; ++row)
    {
        for (int column = 0; column < Columns; ++column)
        {
            dc.SetBrush(wxBrush(ms_colorTable[row * Columns + column].colour));
            dc.DrawRectangle(GridLeft + 3 + CellSize * column, GridTop + 3 + CellSize * row, SwatchSize, SwatchSize);
        }
    }
}

void wxColourCtrl::OnMouseMotion(wxMouseEvent& event)
{
    const wxColour previous = m_colHover;
    const bool previousOnMore = m_bHoverOnMore;
    const bool previousInRecent = m_bHoverInRecent;

    wxString name;
    const wxPoint point = event.GetPosition();
    GetColourFromPoint(point.x, point.y, m_colHover, m_bHoverOnMore, m_bHoverInRecent, name);

    const wxSize size = GetClientSize();
    const bool inside = point.x >= 0 && point.x <= size.x && point.y >= 0 && point.y <= size.y;
    // Validity is compared first, so colour values are compared just when both are valid. Movement
    // within one cell changes nothing and causes no repaint.
    const bool hoverChanged = previous.IsOk() != m_colHover.IsOk() || (previous.IsOk() && previous != m_colHover);
    if (inside && (hoverChanged || previousOnMore != m_bHoverOnMore || previousInRecent != m_bHoverInRecent))
    {
        SetToolTip(name);
        Refresh();
    }
}

void wxColourCtrl::OnMouseLeave(wxMouseEvent& /*event*/)
{
    // No motion event arrives once the pointer is outside, so the highlight has to be cleared
    // here.
    m_bHoverOnMore = false;
    m_bHoverInRecent = false;
    m_colHover = wxNullColour;
    Refresh();
}

void wxColourCtrl::OnMouseCaptureLost(wxMouseCaptureLostEvent& event)
{
    event.Skip();
}

void wxColourCtrl::OnMouseDown(wxMouseEvent& event)
{
    wxColour colour;
    bool onMore = false;
    bool inRecent = false;
    wxString name;
    const wxPoint point = event.GetPosition();
    GetColourFromPoint(point.x, point.y, colour, onMore, inRecent, name);

    bool chosen = false;
    if (onMore)
    {
        // While the dialog shows, the popup may be dismissed; it stays alive
        // to deliver the dialog's colour.
        m_bDialogOpen = true;
        // The palette leaves the screen before the chooser comes: a popup
        // is drawn over every other window, the chooser's too. The chooser
        // stands over the window the palette was opened from.
        wxWindow* owner = wxGetTopLevelParent(this);
        // The owner is looked up before the popup is dismissed. A popup without a parent leaves it
        // null, and the dialog then has no parent window.
        if (auto* popup = wxDynamicCast(owner, wxColourPickerPopup))
        {
            owner = popup->GetParent() ? wxGetTopLevelParent(popup->GetParent()) : nullptr;
            popup->Dismiss();
        }
        wxColourData data;
        data.SetChooseFull(true);
        if (m_colCurrent.IsOk())
            data.SetColour(m_colCurrent);
        wxColourDialog dialog(owner, &data);
        // Titled as the entry it comes from.
        dialog.SetTitle(_("More Colors"));
        dialog.Centre(wxBOTH);
        if (ShowModalDialog(dialog) == wxID_OK)
        {
            const wxColour picked = dialog.GetColourData().GetColour();
            if (picked.IsOk())
            {
                SetColour(picked);
                chosen = true;
            }
        }
        // Cleared before CloseWithColour ends the popup, whether the dialog was accepted or
        // cancelled.
        m_bDialogOpen = false;
    }
    else if (colour.IsOk())
    {
        m_colCurrent = colour;
        chosen = true;
    }

    if (chosen)
    {
        // Recorded before the owner is told, because its handlers may end the popup. Without a UI
        // or an open document the colour is still handed over, just not recorded.
        CBriselUi* ui = CBriselUi::Get();
        if (CBriselDoc* doc = ui ? ui->GetActiveDocument() : nullptr)
            doc->AddCustomColor(m_colCurrent);
    }
    CloseWithColour(chosen);
}

void wxColourCtrl::CloseWithColour(bool chosen)
{
    // A click that chooses nothing (or a cancelled dialog) only closes the
    // popup: handing back the old colour would record an unchanged colour
    // as an edit, or re-apply it over a text selection of mixed colours.
    if (wxColourPicker* picker = m_pPickerOwner)
    {
        // SetCurColor sends its event synchronously, and a handler may delete the picker. The
        // local pointer is therefore not used after this call; the member is tested instead.
        if (chosen)
            picker->SetCurColor(m_colCurrent);
        // The picker's handlers may have ended the popup meanwhile.
        if (m_pPickerOwner)
        {
            // Both links are cut before the popup is scheduled for destruction, so a new click on
            // the picker finds no popup and opens a fresh one.
            wxColourPickerPopup* popup = m_pPickerOwner->m_pPopup;
            m_pPickerOwner->m_pPopup = nullptr;
            m_pPickerOwner = nullptr;
            if (popup)
                popup->ScheduleDestroy();
        }
        return;
    }
    if (wxColourPropertyVrn* property = m_pPropertyOwner)
    {
        if (chosen)
            property->SetColour(m_colCurrent);
        // The change may have cleared the inspector and deleted the row.
        if (m_pPropertyOwner)
        {
            wxColourPickerPopup* popup = m_pPropertyOwner->m_pPopup;
            m_pPropertyOwner->m_pPopup = nullptr;
            m_pPropertyOwner = nullptr;
            if (popup)
                popup->ScheduleDestroy();
        }
        return;
    }
    if (CColourPopupOwner* toolbar = m_pToolbarOwner)
    {
        if (chosen)
            toolbar->SetColour(m_colCurrent);
        if (m_pToolbarOwner)
        {
            // Forgotten before DestroyPopup, and no member of this control is touched after that
            // call.
            m_pToolbarOwner = nullptr;
            toolbar->DestroyPopup();
        }
    }
}
