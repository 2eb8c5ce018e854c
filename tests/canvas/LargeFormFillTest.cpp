// The middle of a large form with a solid fill, away from its border and the
// objects it holds, is drawn as the fill itself at every zoom, and meets the
// parts drawn around its objects without a seam: every pixel of the form's
// inside that no object of it reaches shows the fill's colour exactly.
#include "tests/canvas/CanvasFixture.h"

#include "objects/form/WebForm.h"
#include "objects/shape/WebShape.h"

#include <wx/dcmemory.h>

#include <cmath>
#include <string>

class LargeFormFill : public CanvasFixture
{
};

TEST_F(LargeFormFill, TheMiddleShowsTheFillAndMeetsThePartsAroundItsObjects)
{
    for (CBriselObject* box : {a, b, c})
        box->m_bVisible = false;
    const wxColour fill(250, 246, 225);
    CWebForm* form = new CWebForm(wxRect(40, 30, 3000, 2400));
    doc->Add(item, form);
    form->m_pView = view;
    form->m_nFillType = 0;
    form->m_colFill = fill;
    form->m_nShadowBlur = 6;
    form->m_nShadowOffsetX = 4;
    form->m_nShadowOffsetY = 4;
    form->m_colShadow = *wxBLACK;
    form->DestroyBoxShadow();
    const wxRect held(900, 700, 300, 200);
    CWebShape* shape = new CWebShape(held);
    shape->m_nFillType = 0;
    shape->m_colFill = wxColour(40, 120, 200);
    doc->Add(item, shape);
    shape->m_pView = view;
    shape->m_nContainerID = form->m_nObjectID;
    ASSERT_TRUE(form->AddObject(shape->m_nObjectID));
    page().m_sizePage = wxSize(3200, 2600);
    for (int zoom : {25, 33, 66, 100, 110, 175})
    {
        SCOPED_TRACE(zoom);
        view->SetZoomLevel(zoom);
        const double scale = zoom / 100.0;
        // A part of the page around the form's object, in device pixels.
        const wxRect area(static_cast<int>(500 * scale), static_cast<int>(400 * scale), static_cast<int>(1100 * scale),
                          static_cast<int>(800 * scale));
        wxBitmap bitmap(area.GetSize());
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetClippingRegion(wxRect(area.GetSize()));
            dc.SetDeviceOrigin(-area.x, -area.y);
            view->DrawObjects(&dc, 0, SIZE_MAX);
        }
        const wxImage drawn = bitmap.ConvertToImage();
        // The object and two device pixels of its smoothing around it.
        const wxRect object(static_cast<int>(std::floor(held.x * scale)) - 2 - area.x,
                            static_cast<int>(std::floor(held.y * scale)) - 2 - area.y,
                            static_cast<int>(std::ceil(held.width * scale)) + 5,
                            static_cast<int>(std::ceil(held.height * scale)) + 5);
        int unlike = 0;
        std::string first;
        for (int y = 0; y < drawn.GetHeight(); ++y)
            for (int x = 0; x < drawn.GetWidth(); ++x)
            {
                if (object.Contains(x, y))
                    continue;
                const wxColour seen(drawn.GetRed(x, y), drawn.GetGreen(x, y), drawn.GetBlue(x, y));
                if (seen != fill && ++unlike == 1)
                    first = std::to_string(x) + "," + std::to_string(y) + " " +
                            seen.GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
            }
        EXPECT_EQ(unlike, 0) << "first at " << first;
        EXPECT_EQ(wxColour(drawn.GetRed(object.x + object.width / 2, object.y + object.height / 2),
                           drawn.GetGreen(object.x + object.width / 2, object.y + object.height / 2),
                           drawn.GetBlue(object.x + object.width / 2, object.y + object.height / 2)),
                  shape->m_colFill)
            << "the form's object shows";
    }
    view->SetZoomLevel(100);
}
