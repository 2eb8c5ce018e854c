// wxPayPalImageProperty: the choice of a payment button's built-in picture.
// Its choices are the file names of the resources' "paypal" folder (names,
// never translated); the drop-down list shows each picture, scaled into
// 100 x 30, loaded when it is first shown.
#pragma once

#include <wx/bitmap.h>
#include <wx/propgrid/props.h>

#include <memory>
#include <vector>

class wxPayPalImageProperty : public wxEnumProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxPayPalImageProperty);

public:
    wxPayPalImageProperty();
    wxPayPalImageProperty(const wxString& label, const wxString& name, wxPGChoices& choices, int value);
    ~wxPayPalImageProperty() override;

    wxSize OnMeasureImage(int item) const override;
    void OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paintData) override;

private:
    // One slot per choice, empty until that choice is first painted.
    std::vector<std::unique_ptr<wxBitmap>> m_arrBitmaps;
};
