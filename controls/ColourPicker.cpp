#include "controls/ColourPicker.h"

#include "controls/ColourCtrl.h"
#include "controls/ColourPickerEventEx.h"
#include "controls/ColourPickerPopup.h"

#include <wx/image.h>
#include <wx/settings.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(wxColourPicker, wxBitmapButton)
    EVT_BUTTON(wxID_ANY, wxColourPicker::OnPopup)
wxEND_EVENT_TABLE()

wxColourPicker::wxColourPicker(wxWindow* parent, wxWindowID id)
    : wxBitmapButton(parent, id, CreateColourBitmap(*wxBLACK, wxSize(20, 20), true), wxDefaultPosition,
                     wxDefaultSize, wxBU_AUTODRAW)
{
    // What the button itself takes around its face: the toolkit's padding
    // and frame, more on some systems than the face's own margins allow for.
    // It is measured around a face larger than any smallest button size.
    const wxBitmap small = GetBitmapLabel();
    const wxSize face(80, 80);
    SetBitmapLabel(CreateColourBitmap(*wxBLACK, face + wxSize(10, 10), true));
    InvalidateBestSize();
    const wxSize best = GetBestSize();
    m_sizeFrame = wxSize(std::clamp(best.x - face.x, 0, 40), std::clamp(best.y - face.y, 0, 40));
    SetBitmapLabel(small);
    InvalidateBestSize();
    m_colCurrent = *wxWHITE;
    for (int k = 0; k < RecentCount; ++k)
        m_colRecent[k] = wxColour(14 * k, 14 * k, 14 * k);
}

wxColourPicker::~wxColourPicker()
{
    // The popup's palette points back at this picker: untie it first.
    if (m_pPopup)
    {
        wxColourPickerPopup* popup = m_pPopup;
        m_pPopup = nullptr;
        popup->DetachOwner();
    }
}

wxBitmap wxColourPicker::CreateColourBitmap(const wxColour& colour, const wxSize& size, bool enabled)
{
    const int w = size.x;
    const int h = size.y;
    // Buttons too small for the face get an empty (transparent) one.
    const int width = std::max(1, w - 10);
    const int height = std::max(1, h - 10);

    const wxColour magenta(255, 0, 255);
    const wxColour mask = colour == magenta ? wxColour(192, 192, 192) : magenta;
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    const wxColour arrow = enabled ? *wxBLACK : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);

    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), mask.Red(), mask.Green(), mask.Blue());
    auto put = [&](int x, int y, const wxColour& c) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
    };

    if (enabled && w >= 23 && colour.IsOk())
    {
        for (int x = 0; x <= w - 23; ++x)
        {
            for (int y = 0; y <= h - 11; ++y)
            {
                const bool edge = x == 0 || x == w - 23 || y == 0 || y == h - 11;
                put(x, y, edge ? shadow : colour);
            }
        }
    }
    if (w >= 19 && h >= 11)
    {
        for (int y = 0; y <= h - 11; ++y)
        {
            put(w - 19, y, shadow);
            if (enabled)
                put(w - 18, y, highlight);
        }
    }
    if (w >= 16)
    {
        const int top = (h - 14) / 2;
        for (int i = 0; i < 5; ++i)
            put(w - 16 + i, top, arrow);
        for (int i = 0; i < 3; ++i)
            put(w - 15 + i, top + 1, arrow);
        put(w - 14, top + 2, arrow);
    }

    image.SetMaskColour(mask.Red(), mask.Green(), mask.Blue());
    return wxBitmap(image);
}

void wxColourPicker::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    Freeze();
    wxBitmapButton::DoSetSize(x, y, width, height, sizeFlags);
    const wxSize size = FaceSize();
    SetBitmapLabel(CreateColourBitmap(m_colCurrent, size, true));
    SetBitmapDisabled(CreateColourBitmap(m_colCurrent, size, false));
    Thaw();
}

wxSize wxColourPicker::FaceSize() const
{
    // The face is made for a button with margins of 5 on each side: it is
    // made for the room inside this button's own frame, so that all of it,
    // the arrow too, is shown.
    const wxSize size = GetSize();
    return wxSize(std::max(0, size.x - m_sizeFrame.x) + 10, std::max(0, size.y - m_sizeFrame.y) + 10);
}

void wxColourPicker::SetCurColor(const wxColour& colour)
{
    if (colour == m_colCurrent)
        return;
    m_colCurrent = colour;
    Freeze();
    SetBitmapLabel(CreateColourBitmap(colour, FaceSize(), true));
    Thaw();

    wxColourPickerEventEx event(GetId(), colour);
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void wxColourPicker::OnPopup(wxCommandEvent& event)
{
    if (m_pPopup)
    {
        wxColourPickerPopup* old = m_pPopup;
        m_pPopup = nullptr;
        old->DetachOwner();
    }

    wxColourPicker* picker = dynamic_cast<wxColourPicker*>(event.GetEventObject());
    if (!picker)
        picker = this;
    m_pPopup = new wxColourPickerPopup(picker->GetParent(), picker, picker->m_bExtended);
    m_pPopup->SetColour(m_colCurrent);
    m_pPopup->SetRecentColours(m_colRecent);
    m_pPopup->Move(wxColourPickerPopup::GetPopupPosition(this));
    m_pPopup->Popup();
}
