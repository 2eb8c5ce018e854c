// A button whose named style holds the largest font size a project may hold
// (1,000 points, what a damaged or hand-edited file brings), drawn by the
// canvas straight on its zoomed context (a hidden object with Render Hidden
// Objects on is drawn so) at every zoom up to 800 %: the text engine makes
// no glyphs of such a size that far zoomed in, and the scaled font it
// failed to make stayed allocated (the sanitizer build's leak check reports
// it at the program's end) and left the context in error, so that nothing
// drawn after it on the canvas showed. The box above the button in the
// page's order shows at every zoom.
#include "tests/canvas/CanvasFixture.h"

#include "model/Style.h"
#include "objects/form/WebButton.h"

#include <string>

class LargeStyleFont : public CanvasFixture
{
};

TEST_F(LargeStyleFont, IsDrawnAtEveryZoomAndTheCanvasDrawsOnAfterIt)
{
    CStyle style;
    style.m_strName = "damaged";
    style.m_strFontSize = "1000";
    doc->m_arrStyles.Add(style);
    CWebButton* button = new CWebButton(wxRect(10, 10, 300, 120), CWebButton::PushButton);
    doc->Add(item, button);
    button->m_pView = view;
    button->m_strStyle = "damaged";
    button->m_value = "Send";
    button->m_bVisible = false;
    GetAppSettings().m_bRenderInvisible = true;
    // Above the button in the page's order, over its box.
    const wxColour red(200, 0, 0);
    AddBox(wxRect(60, 50, 20, 20), red);
    for (int zoom : {100, 400, 600, 800})
    {
        SCOPED_TRACE(zoom);
        view->SetZoomLevel(zoom);
        canvas()->Refresh();
        canvas()->Update();
        Settle();
        const wxImage shown = Screen();
        const wxPoint box = Win(wxPoint(70, 60));
        const wxColour seen(shown.GetRed(box.x, box.y), shown.GetGreen(box.x, box.y), shown.GetBlue(box.x, box.y));
        EXPECT_EQ(seen.GetAsString(wxC2S_HTML_SYNTAX), red.GetAsString(wxC2S_HTML_SYNTAX))
            << "the box drawn after the button does not show";
        testutil::SaveScreenshot(frame, "canvas", wxString::Format("large-style-font-%d", zoom));
    }
    GetAppSettings().m_bRenderInvisible = false;
    view->SetZoomLevel(100);
}
