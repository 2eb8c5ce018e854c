// The kinds that lay their text out in a picture at the page's size keep
// their letters when the canvas is zoomed: each is drawn by the view at
// 100 % and at 50, 75 and 150 %, and the zoomed drawing must be close to the
// drawing at 100 % scaled smoothly to the zoom (the toolkit's plain copy of
// the picture keeps every nth pixel, and a letter's one-pixel stroke is
// lost: "dolor s t amet").
#include "tests/canvas/CanvasFixture.h"

#include "objects/KindRegistry.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <cstdlib>

namespace
{
// The drawn page area of rect at the view's zoom, as an image.
wxImage Drawn(CBriselView& view, const wxRect& rect)
{
    const double scale = view.GetZoomLevel() / 100.0;
    const wxRect area(static_cast<int>(rect.x * scale), static_cast<int>(rect.y * scale),
                      static_cast<int>(rect.width * scale), static_cast<int>(rect.height * scale));
    wxBitmap bitmap(area.GetSize());
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetDeviceOrigin(-area.x, -area.y);
        view.OnDraw(&dc);
    }
    return bitmap.ConvertToImage();
}

// The mean difference of the channels of two pictures of one size, 0 to 255.
double Difference(const wxImage& a, const wxImage& b)
{
    const unsigned char* p = a.GetData();
    const unsigned char* q = b.GetData();
    const long n = static_cast<long>(a.GetWidth()) * a.GetHeight() * 3;
    double sum = 0;
    for (long i = 0; i < n; ++i)
        sum += std::abs(static_cast<int>(p[i]) - static_cast<int>(q[i]));
    return n > 0 ? sum / n : 0;
}
} // namespace

TEST_F(CanvasFixture, KindsLaidOutInAPagePictureKeepTheirLettersAtEveryZoom)
{
    for (CBriselObject* box : {a, b, c})
        box->m_bVisible = false;
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/canvas";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // The kinds as the toolbox makes them, with their own sample texts.
    for (const char* className : {"CWebBlog", "CWebjQueryDatePicker"})
    {
        SCOPED_TRACE(className);
        const CKindDescriptor* kind = CKindRegistry::FindByClassName(className);
        const wxClassInfo* info = wxClassInfo::FindClass(className);
        ASSERT_TRUE(kind && info);
        CBriselObject* object = static_cast<CBriselObject*>(info->CreateObject());
        object->m_rect = wxRect(40, 40, kind->width, kind->height);
        doc->Add(item, object);
        object->m_pView = view;
        view->Select(nullptr, false);
        view->SetZoomLevel(100);
        Settle();
        const wxRect rect = object->m_rect;
        const wxImage reference = Drawn(*view, rect);
        reference.SaveFile(wxString::Format("%s/zoom-%s-100.png", artifacts, className), wxBITMAP_TYPE_PNG);
        for (int zoom : {50, 75, 150})
        {
            SCOPED_TRACE(zoom);
            view->SetZoomLevel(zoom);
            Settle();
            const wxImage drawn = Drawn(*view, rect);
            drawn.SaveFile(wxString::Format("%s/zoom-%s-%d.png", artifacts, className, zoom), wxBITMAP_TYPE_PNG);
            const wxImage expected = reference.Scale(drawn.GetWidth(), drawn.GetHeight(), wxIMAGE_QUALITY_HIGH);
            EXPECT_LT(Difference(drawn, expected), 8.0) << "the zoomed drawing is not the page's drawing scaled";
        }
        view->SetZoomLevel(100);
        doc->Remove(item, object);
        object->Remove(item);
        Settle();
    }
}
