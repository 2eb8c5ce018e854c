/*
 * Draws the entries of an enum property as pictures. The constructor makes a slot for each choice,
 * OnMeasureImage gives the grid the space to keep, and OnCustomPaint fills a slot on its first
 * successful load and draws from it afterwards. A file that is missing or unreadable leaves its
 * slot empty, so the next paint of that choice tries again.
 */
#include "objects/paypal/ui/PayPalImageProperty.h"

#include "objects/paypal/WebPayPal.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/settings.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(wxPayPalImageProperty, wxEnumProperty);

wxPayPalImageProperty::wxPayPalImageProperty() = default;

wxPayPalImageProperty::wxPayPalImageProperty(const wxString& label, const wxString& name, wxPGChoices& choices,
                                             int value)
    : wxEnumProperty(label, name, choices, value)
{
    m_arrBitmaps.resize(choices.GetCount());
}

wxPayPalImageProperty::~wxPayPalImageProperty() = default;

wxSize wxPayPalImageProperty::OnMeasureImage(int item) const
{
    return item < 0 ? wxSize(0, 0) : wxSize(100, 30);
}

void wxPayPalImageProperty::OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paintData)
{
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    const int index = paintData.m_choiceItem;
    // The default constructor makes no slots, so the index is checked against the slots as well as
    // the choices.
    if (index < 0 || index >= static_cast<int>(m_arrBitmaps.size()) ||
        index >= static_cast<int>(m_choices.GetCount()))
        return;
    std::unique_ptr<wxBitmap>& slot = m_arrBitmaps[index];
    if (!slot)
    {
        const wxString path = CWebPayPal::GetImageFolder() + wxFILE_SEP_PATH + m_choices.GetLabel(index);
        if (!wxFileName::FileExists(path))
            return;
        wxImage image;
        {
            wxLogNull quiet;
            if (!image.LoadFile(path, wxBITMAP_TYPE_ANY) || !image.IsOk())
                return;
        }
        // DrawBitmap below is told to use no mask, so transparency has to be carried as alpha.
        if (image.HasMask() && !image.HasAlpha())
            image.InitAlpha();
        if (image.GetWidth() > 100 || image.GetHeight() > 30)
        {
            // A 200 x 40 picture gets min(0.5, 0.75) = 0.5 and becomes 100 x 20. A 1000 x 2 one
            // gets 0.1, and the lower bound of 1 keeps its height from becoming 0.
            const double scale = std::min(100.0 / image.GetWidth(), 30.0 / image.GetHeight());
            const int width = std::max(1, static_cast<int>(image.GetWidth() * scale));
            const int height = std::max(1, static_cast<int>(image.GetHeight() * scale));
            image.Rescale(width, height, wxIMAGE_QUALITY_NORMAL);
        }
        slot = std::make_unique<wxBitmap>(image);
    }
    if (slot->IsOk())
        dc.DrawBitmap(*slot, rect.GetTopLeft(), false);
}
