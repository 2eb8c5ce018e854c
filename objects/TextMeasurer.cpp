#include "objects/TextMeasurer.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace
{
TextMeasurer& Installed()
{
    static TextMeasurer measurer;
    return measurer;
}
} // namespace

void SetTextMeasurer(TextMeasurer measurer)
{
    Installed() = std::move(measurer);
}

const TextMeasurer& GetTextMeasurer()
{
    return Installed();
}

wxSize MeasureText(const wxString& text, const wxFont& font)
{
    if (Installed())
        return Installed()(text, font);
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(font);
    wxCoord width = 0, height = 0;
    dc.GetTextExtent(text, &width, &height);
    dc.SelectObject(wxNullBitmap);
    return wxSize(width, height);
}
