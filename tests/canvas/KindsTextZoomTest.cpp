// Every kind keeps the letters of its labels, captions, cells and
// placeholders when the canvas is zoomed: each is drawn by the view at 100 %
// and at 50, 75 and 150 %, and the zoomed drawing must be close to the
// drawing at 100 % scaled smoothly to the zoom (text drawn straight at the zoom is crowded, or loses letters zoomed out;
// a picture copied pixel by pixel keeps every nth pixel, and a letter's
// one-pixel stroke is lost: "dolor s t amet"). The drawings are compared
// where either shows ink, on an area ending on whole pixels at each zoom.
#include "tests/canvas/CanvasFixture.h"

#include "objects/KindRegistry.h"
#include "objects/KindInsertion.h"
#include "objects/form/WebForm.h"
#include "objects/table/WebTable.h"
#include "objects/table/WebTableCell.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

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

// picture scaled smoothly to size by the toolkit's graphics context, as a
// zoomed canvas scales a picture: compared with a drawing scaled by another
// filter, every sharp edge of a letter would differ by a shade.
wxImage Scaled(const wxImage& picture, const wxSize& size)
{
    wxBitmap bitmap(size);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        wxGraphicsContext* context = dc.GetGraphicsContext();
        if (!context)
            return picture.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
        context->SetInterpolationQuality(wxINTERPOLATION_BEST);
        context->DrawBitmap(wxBitmap(picture), 0, 0, size.x, size.y);
    }
    return bitmap.ConvertToImage();
}

// The mean difference of the channels of two pictures of one size, 0 to 255,
// over the pixels where either shows ink: a page area mostly blank would
// hide crowded or dropped letters in a mean over all its pixels.
double Difference(const wxImage& a, const wxImage& b)
{
    const unsigned char* p = a.GetData();
    const unsigned char* q = b.GetData();
    const long pixels = static_cast<long>(a.GetWidth()) * a.GetHeight();
    auto ink = [](const unsigned char* rgb) { return rgb[0] < 224 || rgb[1] < 224 || rgb[2] < 224; };
    double sum = 0;
    long counted = 0;
    for (long i = 0; i < pixels; ++i, p += 3, q += 3)
    {
        if (!ink(p) && !ink(q))
            continue;
        for (int c = 0; c < 3; ++c)
            sum += std::abs(static_cast<int>(p[c]) - static_cast<int>(q[c]));
        counted += 3;
    }
    return counted > 0 ? sum / counted : 0;
}
} // namespace

TEST_F(CanvasFixture, EveryKindKeepsItsLettersAtEveryZoom)
{
    for (CBriselObject* box : {a, b, c})
        box->m_bVisible = false;
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/canvas";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // Every kind the toolbox offers, as its tool makes it, with its own
    // sample texts and placeholders. Left out: the shape and the logo,
    // whose pictures are made at the page's size and drawn scaled by their
    // own painters (their outlines are drawn sharp at every zoom).
    std::set<wxString> classes;
    for (const CKindDescriptor* kind : CKindRegistry::All())
        if (kind->insertion != EKindInsertion::None && CKindRegistry::IsOffered(kind->toolId) &&
            CKindRegistry::GetClass(*kind))
            classes.insert(kind->className);
    for (const char* drawnByItsPainter : {"CWebShape", "CWebLogo"})
        classes.erase(drawnByItsPainter);
    for (const wxString& className : classes)
    {
        SCOPED_TRACE(className.ToStdString());
        const CKindDescriptor* kind = CKindRegistry::FindByClassName(className);
        const wxClassInfo* info = wxClassInfo::FindClass(className);
        ASSERT_TRUE(kind && info);
        CBriselObject* object = static_cast<CBriselObject*>(info->CreateObject());
        object->m_rect = wxRect(40, 40, kind->width, kind->height);
        if (kind->setUp)
            kind->setUp(object, doc, item);
        doc->Add(item, object);
        object->m_pView = view;
        // A form draws the fields it holds itself.
        std::vector<CBriselObject*> held;
        if (className == "CWebForm")
        {
            object->m_rect.SetSize(wxSize(240, 120));
            int top = 50;
            for (const char* fieldName : {"CWebButton", "CWebEditbox"})
            {
                const CKindDescriptor* fieldKind = CKindRegistry::FindByClassName(fieldName);
                CBriselObject* field = static_cast<CBriselObject*>(wxClassInfo::FindClass(fieldName)->CreateObject());
                field->m_rect = wxRect(50, top, fieldKind->width, fieldKind->height);
                top += fieldKind->height + 8;
                doc->Add(item, field);
                field->m_pView = view;
                field->m_nContainerID = object->m_nObjectID;
                static_cast<CWebForm*>(object)->m_arrChildIDs.push_back(field->m_nObjectID);
                held.push_back(field);
            }
        }
        // A table draws the texts of its cells; one wider than a picture's
        // tile is drawn in several.
        if (className == "CWebTable")
        {
            object->m_rect.SetSize(wxSize(1100, 120));
            CKindInsertion insertion;
            insertion.view = view;
            object->FinishInsertion(insertion);
            CWebTable* table = static_cast<CWebTable*>(object);
            for (int column = 0; column < 2; ++column)
                for (int row = 0; row < 2; ++row)
                    table->GetCell(column, row)->SetInitialText("Lorem ipsum dolor sit amet", doc, item);
        }
        view->Select(nullptr, false);
        view->SetZoomLevel(100);
        Settle();
        // The compared area ends on whole pixels at every zoom, so that the
        // scaled drawing at 100 % meets the zoomed one pixel for pixel.
        const wxRect rect(36, 36, (object->m_rect.width + 11) / 4 * 4, (object->m_rect.height + 11) / 4 * 4);
        const wxImage reference = Drawn(*view, rect);
        reference.SaveFile(wxString::Format("%s/zoom-%s-100.png", artifacts, className), wxBITMAP_TYPE_PNG);
        for (int zoom : {50, 75, 150})
        {
            SCOPED_TRACE(zoom);
            view->SetZoomLevel(zoom);
            Settle();
            const wxImage drawn = Drawn(*view, rect);
            drawn.SaveFile(wxString::Format("%s/zoom-%s-%d.png", artifacts, className, zoom), wxBITMAP_TYPE_PNG);
            const wxImage expected = Scaled(reference, drawn.GetSize());
            EXPECT_LT(Difference(drawn, expected), 4.5) << "the zoomed drawing is not the page's drawing scaled";
        }
        view->SetZoomLevel(100);
        for (CBriselObject* field : held)
        {
            doc->Remove(item, field);
            field->Remove(item);
        }
        doc->Remove(item, object);
        object->Remove(item);
        Settle();
    }
}
