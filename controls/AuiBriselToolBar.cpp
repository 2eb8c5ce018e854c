/*
 * Opens a colour palette popup when one of two toolbar tools is pressed, and passes the picked
 * colour to the text target. A press runs through OnLeftDown, which records the tool, places the
 * popup with PlacePopup and shows it. SetColour later uses the recorded tool to choose between
 * text and background, and DestroyPopup ends the cycle. The popup pointer doubles as the "palette
 * is open" flag.
 */
#include "controls/AuiBriselToolBar.h"

#include "controls/ColourPickerPopup.h"
#include "controls/TextColourTarget.h"

#include <wx/aui/framemanager.h>
#include <wx/display.h>

wxIMPLEMENT_CLASS(wxAuiBriselToolBar, wxAuiToolBar);

wxBEGIN_EVENT_TABLE(wxAuiBriselToolBar, COverflowToolBar)
    EVT_LEFT_DOWN(wxAuiBriselToolBar::OnLeftDown)
    EVT_LEFT_DCLICK(wxAuiBriselToolBar::OnLeftDown)
wxEND_EVENT_TABLE()

namespace
{
constexpr int kPopupWidth = 258;
constexpr int kPopupHeight = 269;
} // namespace

wxAuiBriselToolBar::wxAuiBriselToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style)
    : COverflowToolBar(parent, id, pos, size, style)
{
}

wxAuiBriselToolBar::~wxAuiBriselToolBar()
{
    // The pointer is cleared before the call, so a DestroyPopup arriving during DetachOwner would
    // find no popup to destroy.
    if (m_pColourPopup)
    {
        wxColourPickerPopup* popup = m_pColourPopup;
        m_pColourPopup = nullptr;
        popup->DetachOwner();
    }
}

// On a 1920x1080 area at the origin, with anchor (1800, 900) and toolbarTop 870, 900 + 269 passes
// 1080, so y becomes 870 - 269 = 601; 1800 + 258 passes 1920, so x becomes 1542.
wxPoint wxAuiBriselToolBar::PlacePopup(const wxRect& area, const wxPoint& anchor, int toolbarTop)
{
    wxPoint place = anchor;
    if (anchor.y + kPopupHeight > area.y + area.height && anchor.y >= kPopupHeight + 1)
        place.y = toolbarTop - kPopupHeight;
    if (anchor.x >= kPopupWidth + 1 && anchor.x + kPopupWidth > area.x + area.width)
        place.x = anchor.x - kPopupWidth;
    return place;
}

void wxAuiBriselToolBar::OnLeftDown(wxMouseEvent& event)
{
    // The base handler must run first: it finds the tool under the mouse and sets m_actionItem and
    // m_dragging, which are tested next.
    wxAuiToolBar::OnLeftDown(event);
    if (m_dragging || !m_actionItem)
        return;
    const int id = m_actionItem->GetId();
    if (id != TextColourTool && id != BackgroundColourTool)
        return;
    // The base handler may have captured the mouse; the capture is given up so that the popup can
    // receive the clicks.
    if (HasCapture())
        ReleaseMouse();

    const wxRect tool = GetToolRect(id);
    const wxPoint anchor = ClientToScreen(wxPoint(tool.x, tool.y + tool.height - 1));
    if (!m_pColourPopup)
        m_pColourPopup = new wxColourPickerPopup(this, static_cast<CColourPopupOwner*>(this), true);

    // The display that holds the anchor, so that the popup stays on it.
    wxRect area;
    const int display = wxDisplay::GetFromPoint(anchor);
    if (display != wxNOT_FOUND)
        area = wxDisplay(unsigned(display)).GetGeometry();
    else
        area = wxRect(wxPoint(0, 0), wxDisplay(0u).GetGeometry().GetSize());
    const wxPoint place = PlacePopup(area, anchor, ClientToScreen(wxPoint(0, 0)).y);

    m_nColourTool = id;
    // Stays an invalid colour when no target is set, and is passed to the popup as such.
    wxColour colour;
    if (m_pTarget)
        colour = id == BackgroundColourTool ? m_pTarget->GetBackgroundColor() : m_pTarget->GetTextColor();
    m_pColourPopup->SetColour(colour);
    m_pColourPopup->Move(place);
    wxColour recent[14];
    if (m_pTarget && m_pTarget->GetRecentColours(recent))
        m_pColourPopup->SetRecentColours(recent);
    m_pColourPopup->Popup();

    // Drawn checked while the popup is open; the release sends no command.
    if (wxAuiToolBarItem* item = FindTool(id))
        item->SetState(item->GetState() | wxAUI_BUTTON_STATE_CHECKED);
    m_actionItem = nullptr;
    m_actionPos = wxPoint(-1, -1);
    SetPressedItem(nullptr);
}

void wxAuiBriselToolBar::DestroyPopup()
{
    if (m_pColourPopup)
    {
        wxColourPickerPopup* popup = m_pColourPopup;
        m_pColourPopup = nullptr;
        popup->ScheduleDestroy();
    }
    // Both tools are unchecked, whichever one opened the popup.
    for (int id : {TextColourTool, BackgroundColourTool})
        if (wxAuiToolBarItem* item = FindTool(id))
            item->SetState(item->GetState() & ~wxAUI_BUTTON_STATE_CHECKED);
    Refresh(false);
    Update();
}

void wxAuiBriselToolBar::SetColour(const wxColour& colour)
{
    if (!m_pTarget)
        return;
    if (m_nColourTool == BackgroundColourTool)
        m_pTarget->SetBackgroundColor(colour);
    else if (m_nColourTool == TextColourTool)
        m_pTarget->SetTextColor(colour);
}
