// wxColourPickerPopup: the borderless transient popup that holds the colour
// palette (wxColourCtrl). A picker button, a colour row of the inspector or
// the format toolbar opens it below itself; a click in the palette hands
// the owner the chosen colour and ends the popup, a click outside just ends
// it. The owner keeps a pointer to its popup and the palette one to its
// owner: whichever goes first unties the other, so neither outlives the
// other's pointer.
#pragma once

#include <wx/colour.h>
#include <wx/popupwin.h>

class wxColourCtrl;
class wxColourPicker;
class wxColourPropertyVrn;
class wxScrolledWindow;
class CColourPopupOwner;

class wxColourPickerPopup : public wxPopupTransientWindow
{
    wxDECLARE_CLASS(wxColourPickerPopup);

public:
    // Height the placement reserves above the anchor, also for the shorter
    // popup without the recent row.
    static constexpr int PlacementHeight = 269;

    // One constructor per owner: the picker passes its parent window, the
    // colour row the parent of its grid, the toolbar itself.
    wxColourPickerPopup(wxWindow* parent, wxColourPicker* owner, bool extended);
    wxColourPickerPopup(wxWindow* parent, CColourPopupOwner* owner, bool extended);
    wxColourPickerPopup(wxWindow* parent, wxColourPropertyVrn* owner, bool extended);
    ~wxColourPickerPopup() override;

    // Builds the panel and the palette: 258 x 269 with the recent row
    // (extended), 258 x 215 without.
    void Initialize(bool extended);

    // The palette's current colour (made opaque); not repainted.
    void SetColour(wxColour colour);
    // Copies 14 colours into the palette's recent row.
    void SetRecentColours(const wxColour* colours);
    wxColourCtrl* GetColourCtrl() const { return m_pColourCtrl; }

    // Shows the popup; the focus window is not used.
    void Popup(wxWindow* focus = nullptr) override;
    // Hides the popup and, unless the palette's colour dialog is open, ends
    // it and unties it from its owner. The owner gets no colour.
    void Dismiss() override;
    bool ProcessLeftDown(wxMouseEvent& event) override;
    void OnMouse(wxMouseEvent& event);

    // Deferred destruction, asked for at most once.
    void ScheduleDestroy();
    // The owner is going away: the palette forgets it (no colour, no
    // release) and the popup ends.
    void DetachOwner();

    // Where a popup opens for an anchor whose bottom-left corner lies at
    // corner on a display with the given geometry: below the anchor, above
    // it when the popup would leave the display at the bottom (and there is
    // room above), right-aligned with it when it would leave at the right.
    static wxPoint GetPopupPosition(const wxRect& display, const wxPoint& corner, const wxSize& anchor);
    // The same for a window on the screen.
    static wxPoint GetPopupPosition(wxWindow* anchor);

protected:
    void OnDismiss() override;

private:
    // Ties the popup to nobody any more and schedules its end; the owner's
    // pointer to it is cleared.
    void ReleaseOwner();

    wxScrolledWindow* m_pPanel = nullptr;
    wxColourCtrl* m_pColourCtrl = nullptr;
    bool m_bDestroyScheduled = false;

    wxDECLARE_EVENT_TABLE();
};
