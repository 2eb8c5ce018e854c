/*
 * Answers how large a text is from one shared measurer: the installed function if there is one,
 * otherwise a device context made for the single call. Both measuring functions check the
 * installed one first, so fixed metrics set through SetTextMeasurer hold for canvas and published
 * sizes alike.
 */
#include "objects/TextMeasurer.h"
#include "objects/text/BrowserTextDC.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace
{
TextMeasurer& Installed()
{
    // Made on the first call, so a measurer can be installed at any point of start-up.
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
    // A memory context needs a bitmap to work on; one pixel will do, as nothing is drawn.
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(font);
    wxCoord width = 0, height = 0;
    dc.GetTextExtent(text, &width, &height);
    dc.SelectObject(wxNullBitmap);
    return wxSize(width, height);
}

wxSize MeasureTextAsPublished(const wxString& text, const wxFont& font, int points)
{
    if (Installed() || points <= 0 || !font.IsOk() || !CBrowserTextDC::Available())
        return MeasureText(text, font);
    // The font the canvas draws with is scaled for the screen; the page
    // gets the pixels of the point size itself.
    wxFont published(font);
    published.SetPointSize(points);
    CBrowserTextDC dc;
    wxCoord width = 0, height = 0;
    dc.GetTextExtent(text, &width, &height, nullptr, nullptr, &published);
    return wxSize(width, height);
}
