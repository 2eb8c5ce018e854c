/*
 * Builds a transient window around one palette control and manages how it ends. Each constructor
 * runs Initialize and then records its owner in the palette, whose three owner pointers are the
 * popup's link back. Dismiss goes through ReleaseOwner, while an owner that goes first uses
 * DetachOwner; both lead to deferred destruction, for the toolbar through its own DestroyPopup.
 * The static GetPopupPosition pair works out the place on screen and needs no popup.
 */
#include "controls/ColourPickerPopup.h"

#include "controls/ColourCtrl.h"
#include "controls/ColourPicker.h"
#include "controls/ColourPopupOwner.h"
#include "controls/ColourPropertyVrn.h"

#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

wxIMPLEMENT_CLASS(wxColourPickerPopup, wxPopupTransientWindow);

wxBEGIN_EVENT_TABLE(wxColourPickerPopup, wxPopupTransientWindow)
    EVT_MOUSE_EVENTS(wxColourPickerPopup::OnMouse)
wxEND_EVENT_TABLE()

wxColourPickerPopup::wxColourPickerPopup(wxWindow* parent, wxColourPicker* owner, bool extended)
    : wxPopupTransientWindow(parent, wxBORDER_NONE)
{
    // Initialize sets all three owner pointers to null, so the owner can be stored only
    // afterwards.
    Initialize(extended);
    m_pColourCtrl->m_pPickerOwner = owner;
}

wxColourPickerPopup::wxColourPickerPopup(wxWindow* parent, CColourPopupOwner* owner, bool extended)
    : wxPopupTransientWindow(parent, wxBORDER_NONE)
{
    Initialize(extended);
    m_pColourCtrl->m_pToolbarOwner = owner;
}

wxColourPickerPopup::wxColourPickerPopup(wxWindow* parent, wxColourPropertyVrn* owner, bool extended)
    : wxPopupTransientWindow(parent, wxBORDER_NONE)
{
    Initialize(extended);
    m_pColourCtrl->m_pPropertyOwner = owner;
}

wxColourPickerPopup::~wxColourPickerPopup()
{
    // Destroyed with its parent window before its owner let go of it: the
    // owner must not keep a pointer to it.
    if (m_pColourCtrl)
    {
        // The palette still exists here, because child windows are deleted later, by the base
        // class destructors. The comparison with this leaves an owner's pointer to a newer popup
        // intact.
        if (m_pColourCtrl->m_pPickerOwner && m_pColourCtrl->m_pPickerOwner->m_pPopup == this)
            m_pColourCtrl->m_pPickerOwner->m_pPopup = nullptr;
        if (m_pColourCtrl->m_pPropertyOwner && m_pColourCtrl->m_pPropertyOwner->m_pPopup == this)
            m_pColourCtrl->m_pPropertyOwner->m_pPopup = nullptr;
        m_pColourCtrl->m_pPickerOwner = nullptr;
        m_pColourCtrl->m_pPropertyOwner = nullptr;
        m_pColourCtrl->m_pToolbarOwner = nullptr;
    }
}

void wxColourPickerPopup::Initialize(bool extended)
{
    m_pPanel = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxScrolledWindowStyle);
    m_pPanel->SetBackgroundColour(wxColour(192, 192, 192));
    // Mouse events do not propagate to parent windows, so the popup's own event table would miss
    // motion over the panel.
    m_pPanel->Bind(wxEVT_MOTION, &wxColourPickerPopup::OnMouse, this);

    const wxSize size(wxColourCtrl::Width, extended ? wxColourCtrl::ExtendedHeight : wxColourCtrl::PlainHeight);
    m_pColourCtrl = new wxColourCtrl();
    m_pColourCtrl->Create(m_pPanel, wxID_ANY, wxDefaultPosition, size, wxBORDER_NONE);
    m_pColourCtrl->SetMinSize(size);
    m_pColourCtrl->m_pPickerOwner = nullptr;
    m_pColourCtrl->m_pPropertyOwner = nullptr;
    m_pColourCtrl->m_pToolbarOwner = nullptr;
    m_pColourCtrl->m_bExtended = extended;

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pColourCtrl, 0, 0, 0);
    m_pPanel->SetSizer(sizer);
    sizer->Fit(m_pPanel);

    SetClientSize(size);
    m_pPanel->SetSize(size);
    m_pColourCtrl->Raise();
    m_pColourCtrl->SetFocus();
}

void wxColourPickerPopup::SetColour(wxColour colour)
{
    m_pColourCtrl->SetColour(colour);
}

void wxColourPickerPopup::SetRecentColours(const wxColour* colours)
{
    // No length is passed, so the array must hold at least RecentCount colours.
    for (int i = 0; i < wxColourCtrl::RecentCount; ++i)
        m_pColourCtrl->m_colRecent[i] = colours[i];
}

void wxColourPickerPopup::Popup(wxWindow* /*focus*/)
{
    wxPopupTransientWindow::Popup(nullptr);
}

void wxColourPickerPopup::Dismiss()
{
    wxPopupTransientWindow::Dismiss();
    // The palette's colour dialog dismisses the popup on its way up; the
    // popup stays to deliver the dialog's colour.
    if (m_pColourCtrl->m_bDialogOpen)
        return;
    ReleaseOwner();
}

void wxColourPickerPopup::ReleaseOwner()
{
    if (wxColourPicker* picker = m_pColourCtrl->m_pPickerOwner)
    {
        if (picker->m_pPopup == this)
            picker->m_pPopup = nullptr;
        m_pColourCtrl->m_pPickerOwner = nullptr;
        ScheduleDestroy();
        return;
    }
    if (wxColourPropertyVrn* property = m_pColourCtrl->m_pPropertyOwner)
    {
        if (property->m_pPopup == this)
            property->m_pPopup = nullptr;
        m_pColourCtrl->m_pPropertyOwner = nullptr;
        ScheduleDestroy();
        return;
    }
    if (CColourPopupOwner* toolbar = m_pColourCtrl->m_pToolbarOwner)
    {
        // Cleared before the call, so that a Dismiss reached from within DestroyPopup finds no
        // owner and does not call the toolbar again.
        m_pColourCtrl->m_pToolbarOwner = nullptr;
        toolbar->DestroyPopup();
    }
}

void wxColourPickerPopup::DetachOwner()
{
    // Once these are null, the destructor, which runs later, no longer touches an owner that may
    // be deleted by then.
    m_pColourCtrl->m_pPickerOwner = nullptr;
    m_pColourCtrl->m_pPropertyOwner = nullptr;
    m_pColourCtrl->m_pToolbarOwner = nullptr;
    ScheduleDestroy();
}

void wxColourPickerPopup::ScheduleDestroy()
{
    if (m_bDestroyScheduled)
        return;
    // Set before hiding, so that a nested call returns at once. The base Dismiss is named
    // explicitly below because the override would enter ReleaseOwner again.
    m_bDestroyScheduled = true;
    // Gone from the screen (and its mouse grab released) at once; deleted
    // when the events being handled for it are over.
    if (IsShown())
        wxPopupTransientWindow::Dismiss();
    Destroy();
}

bool wxColourPickerPopup::ProcessLeftDown(wxMouseEvent& event)
{
    return wxPopupTransientWindow::ProcessLeftDown(event);
}

void wxColourPickerPopup::OnDismiss()
{
    wxPopupTransientWindow::OnDismiss();
}

void wxColourPickerPopup::OnMouse(wxMouseEvent& event)
{
    event.Skip();
}

// On a 1920 x 1080 display at the origin, with an 80 x 24 anchor and corner (1800, 900), 900 + 269
// passes 1080, so y becomes 900 - 24 - 269 = 607 and the popup ends at 876, the anchor's top.
// Likewise 1800 + 258 passes 1920, so x becomes 1800 + 80 - 258 = 1622.
wxPoint wxColourPickerPopup::GetPopupPosition(const wxRect& display, const wxPoint& corner, const wxSize& anchor)
{
    wxPoint position = corner;
    if (corner.y + PlacementHeight > display.y + display.height && corner.y >= PlacementHeight + 1)
        position.y = corner.y - anchor.y - PlacementHeight; // the popup ends at the anchor's top
    if (corner.x >= wxColourCtrl::Width + 1 && corner.x + wxColourCtrl::Width > display.x + display.width)
        position.x = corner.x + anchor.x - wxColourCtrl::Width; // right edges line up
    return position;
}

wxPoint wxColourPickerPopup::GetPopupPosition(wxWindow* anchor)
{
    const wxSize size = anchor->GetSize();
    const wxPoint corner = anchor->ClientToScreen(wxPoint(0, size.y));
    // A corner that lies on no display gives wxNOT_FOUND; the primary display's size, placed at
    // the origin, is used then.
    const int index = wxDisplay::GetFromPoint(corner);
    wxRect display;
    if (index != wxNOT_FOUND)
        display = wxDisplay(static_cast<unsigned>(index)).GetGeometry();
    else
        display = wxRect(wxPoint(0, 0), wxDisplay().GetGeometry().GetSize());
    return GetPopupPosition(display, corner, size);
}
