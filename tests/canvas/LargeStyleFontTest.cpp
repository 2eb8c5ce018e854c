// A button whose named style holds the largest font size a project may hold
// (1,000 points, what a damaged or hand-edited file brings), drawn by the
// canvas straight on its zoomed context (a hidden object with Render Hidden
// Objects on is drawn so) at every zoom up to 800 %: the text engine makes
// no glyphs of such a size that far zoomed in, and the scaled font it
// failed to make stayed allocated (the sanitizer build's leak check reports
// it at the program's end) and left the context in error, so that nothing
// drawn after it on the canvas showed. The box above the button in the
// page's order shows at every zoom.
//
// Every kind the toolbox offers likewise, with each of its fonts at 1,000
// points, drawn on the zoomed page from 25 to 800 %, both as it shows and
// hidden with Render Hidden Objects on: the box above it shows at every
// zoom, and a text drawn afterwards at 100 % in the kind's face still has
// its letters (a face the text engine once failed to scale stayed failed
// for the rest of the program). The desktop's text scaling enlarges every
// font the toolkit draws: the suite runs these cases under a scaling of
// 1.25 and 2 as well (GDK_DPI_SCALE, tests/CMakeLists.txt).
#include "tests/canvas/CanvasFixture.h"

#include "model/Style.h"
#include "objects/KindRegistry.h"
#include "objects/form/WebButton.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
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

namespace
{
// What the canvas's paint draws of the page area rect at the view's zoom:
// the page's objects in order through the view, into a bitmap clipped to
// the area.
wxImage DrawnArea(CBriselView& view, const wxRect& rect)
{
    const double scale = view.GetZoomLevel() / 100.0;
    const int left = static_cast<int>(std::floor(rect.x * scale));
    const int top = static_cast<int>(std::floor(rect.y * scale));
    const wxRect area(left, top, static_cast<int>(std::ceil(rect.GetRight() * scale)) - left + 1,
                      static_cast<int>(std::ceil(rect.GetBottom() * scale)) - top + 1);
    wxBitmap bitmap(area.GetSize());
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetClippingRegion(wxRect(area.GetSize()));
        dc.SetDeviceOrigin(-area.x, -area.y);
        view.DrawObjects(&dc, 0, SIZE_MAX);
    }
    return bitmap.ConvertToImage();
}

// The dark pixels of a line of text drawn at 12 points in face at 100 %.
long TextInk(const wxString& face)
{
    wxBitmap bitmap(300, 40);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(wxFont(wxFontInfo(12).FaceName(face)));
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText("Hamburgefonstiv 0123", 4, 8);
    }
    const wxImage image = bitmap.ConvertToImage();
    const unsigned char* rgb = image.GetData();
    long ink = 0;
    for (long i = 0, n = static_cast<long>(image.GetWidth()) * image.GetHeight(); i < n; ++i, rgb += 3)
        ink += rgb[0] < 128 && rgb[1] < 128 && rgb[2] < 128;
    return ink;
}
} // namespace

TEST_F(LargeStyleFont, EveryKindIsDrawnAtEveryZoomAndTheCanvasDrawsOnAfterIt)
{
    for (CBriselObject* box : {a, b, c})
        box->m_bVisible = false;
    wxFileName::Mkdir(wxFileName::GetCwd() + "/artifacts/canvas", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const char* scaling = std::getenv("GDK_DPI_SCALE");
    RecordProperty("text_scaling", scaling ? scaling : "1");
    CStyle style;
    style.m_strName = "damaged";
    style.m_strFontSize = "1000";
    doc->m_arrStyles.Add(style);
    std::set<wxString> classes;
    for (const CKindDescriptor* kind : CKindRegistry::All())
        if (kind->insertion != EKindInsertion::None && CKindRegistry::IsOffered(kind->toolId) &&
            CKindRegistry::GetClass(*kind))
            classes.insert(kind->className);
    ASSERT_GT(classes.size(), 40u);
    // Each face's letters before any kind was drawn.
    std::map<wxString, long> inkBefore;
    auto faceOf = [](const CBriselObject& object) {
        return object.m_strFontFamily.empty() ? wxNORMAL_FONT->GetFaceName() : object.m_strFontFamily;
    };
    const wxColour red(200, 0, 0);
    const std::vector<int> zooms = {25, 33, 50, 66, 75, 100, 125, 150, 175, 200, 300, 400, 500, 600, 700, 800};
    for (const wxString& className : classes)
    {
        SCOPED_TRACE(className.ToStdString());
        const CKindDescriptor* kind = CKindRegistry::FindByClassName(className);
        CBriselObject* object = static_cast<CBriselObject*>(wxClassInfo::FindClass(className)->CreateObject());
        object->m_rect = wxRect(40, 40, kind->width, kind->height);
        if (kind->setUp)
            kind->setUp(object, doc, item);
        doc->Add(item, object);
        object->m_pView = view;
        const wxString face = faceOf(*object);
        if (!inkBefore.count(face))
            inkBefore[face] = TextInk(face);
        // Every font size the kind holds, as Replace Font Size makes it, its
        // own size and its style's.
        for (int size = 1; size < 1000; ++size)
            object->ReplaceFontSize(size, 1000);
        object->m_nFontSize = 1000;
        object->m_strStyle = "damaged";
        // Above the kind in the page's order, over its top left corner,
        // where its first text is.
        const wxRect corner(object->m_rect.GetTopLeft(),
                            wxSize(std::clamp(object->m_rect.width, 28, 160), std::clamp(object->m_rect.height, 28, 100)));
        CBriselObject* box = AddBox(wxRect(corner.GetTopLeft() + wxPoint(4, 4), wxSize(20, 20)), red);
        for (bool hidden : {false, true})
        {
            SCOPED_TRACE(hidden ? "hidden" : "shown");
            object->m_bVisible = !hidden;
            GetAppSettings().m_bRenderInvisible = hidden;
            for (int zoom : zooms)
            {
                SCOPED_TRACE(zoom);
                view->SetZoomLevel(zoom);
                const wxImage drawn = DrawnArea(*view, corner);
                const double scale = zoom / 100.0;
                const wxPoint p(static_cast<int>((corner.x + 14) * scale) - static_cast<int>(std::floor(corner.x * scale)),
                                static_cast<int>((corner.y + 14) * scale) - static_cast<int>(std::floor(corner.y * scale)));
                const wxColour seen(drawn.GetRed(p.x, p.y), drawn.GetGreen(p.x, p.y), drawn.GetBlue(p.x, p.y));
                // Its fill, within a shade of the smoothing at the smallest zooms.
                if (std::abs(seen.Red() - red.Red()) > 24 || seen.Green() > 24 || seen.Blue() > 24)
                {
                    drawn.SaveFile(wxString::Format("%s/artifacts/canvas/large-font-%s-%s-%d.png",
                                                    wxFileName::GetCwd(), className, hidden ? "hidden" : "shown", zoom),
                                   wxBITMAP_TYPE_PNG);
                    ADD_FAILURE() << "the box drawn after the kind does not show: " << seen.GetAsString(wxC2S_HTML_SYNTAX);
                    break;
                }
            }
        }
        GetAppSettings().m_bRenderInvisible = false;
        view->SetZoomLevel(100);
        EXPECT_GE(TextInk(face), inkBefore[face] * 9 / 10) << "a text in " << face << " lost its letters";
        doc->Remove(item, box);
        box->Remove(item);
        doc->Remove(item, object);
        object->Remove(item);
    }
    for (const auto& [face, ink] : inkBefore)
    {
        SCOPED_TRACE(face.ToStdString());
        EXPECT_GT(ink, 100);
        EXPECT_GE(TextInk(face), ink * 9 / 10) << "a text in " << face << " lost its letters";
    }
}
