// A kind that says it draws within less than the canvas's room around every
// object (GetPictureMargin) draws on the canvas within that: its rectangle
// (or the one it covers turned), with its shadow's room around it. At zooms
// between the exact ones the canvas draws each object into a picture of
// that box: what a kind drew beyond it would be cut off there, and show at
// the exact zooms.
#include "tests/canvas/CanvasFixture.h"

#include "objects/KindRegistry.h"
#include "objects/image/WebImage.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace
{
// The page area rect drawn through the view at its zoom on a white page.
wxImage DrawnPage(CBriselView& view, const wxRect& rect)
{
    const double scale = view.GetZoomLevel() / 100.0;
    const wxRect area(static_cast<int>(std::floor(rect.x * scale)), static_cast<int>(std::floor(rect.y * scale)),
                      static_cast<int>(std::ceil(rect.width * scale)), static_cast<int>(std::ceil(rect.height * scale)));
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
} // namespace

class KindsDrawnBox : public CanvasFixture
{
};

TEST_F(KindsDrawnBox, EveryKindDrawsWithinItsBox)
{
    for (CBriselObject* box : {a, b, c})
        box->m_bVisible = false;
    std::set<wxString> classes;
    for (const CKindDescriptor* kind : CKindRegistry::All())
        if (kind->insertion != EKindInsertion::None && CKindRegistry::IsOffered(kind->toolId) &&
            CKindRegistry::GetClass(*kind))
            classes.insert(kind->className);
    ASSERT_GT(classes.size(), 40u);
    std::string beyond;
    for (const wxString& className : classes)
    {
        SCOPED_TRACE(className.ToStdString());
        const CKindDescriptor* kind = CKindRegistry::FindByClassName(className);
        for (bool shadow : {false, true})
        {
            CBriselObject* object = static_cast<CBriselObject*>(wxClassInfo::FindClass(className)->CreateObject());
            object->m_rect = wxRect(200, 200, kind->width, kind->height);
            if (kind->setUp)
                kind->setUp(object, doc, item);
            doc->Add(item, object);
            object->m_pView = view;
            if (shadow)
            {
                object->m_nShadowBlur = 8;
                object->m_nShadowOffsetX = 6;
                object->m_nShadowOffsetY = -5;
                object->m_colShadow = *wxBLACK;
                object->m_nShadowOpacity = 50;
                object->DestroyBoxShadow();
            }
            wxRect own = object->m_rect;
            const wxRect real = object->GetRealRect();
            if (!real.IsEmpty())
                own.Union(real);
            const int margin = object->GetPictureMargin();
            const wxRect around(own.x - 150, own.y - 150, own.width + 300, own.height + 300);
            view->SetZoomLevel(100);
            const wxImage with = DrawnPage(*view, around);
            object->m_bVisible = false;
            const wxImage without = DrawnPage(*view, around);
            object->m_bVisible = true;
            int far = 0;
            for (int y = 0; y < with.GetHeight(); ++y)
                for (int x = 0; x < with.GetWidth(); ++x)
                {
                    if (with.GetRed(x, y) == without.GetRed(x, y) && with.GetGreen(x, y) == without.GetGreen(x, y) &&
                        with.GetBlue(x, y) == without.GetBlue(x, y))
                        continue;
                    const int px = around.x + x, py = around.y + y;
                    const int dx = std::max({0, own.x - px, px - own.GetRight()});
                    const int dy = std::max({0, own.y - py, py - own.GetBottom()});
                    far = std::max({far, dx, dy});
                }
            // The canvas's own room around every object stays as it was.
            if (margin < 40 && far > margin)
                beyond += className.ToStdString() + (shadow ? " (shadow)" : "") + ": " + std::to_string(far) +
                          " > " + std::to_string(margin) + "; ";
            doc->Remove(item, object);
            object->Remove(item);
        }
    }
    EXPECT_EQ(beyond, "") << "kinds drawn beyond their box";
}

// A picture with its drop shadow, drawn by the toolkit or as the browser's
// box shadow, offset either way, draws within the margin it gives.
TEST_F(KindsDrawnBox, APictureWithItsShadowDrawsWithinItsBox)
{
    for (CBriselObject* box : {a, b, c})
        box->m_bVisible = false;
    testutil::CTempDir folder;
    wxImage photo(120, 80);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            photo.SetRGB(x, y, static_cast<unsigned char>(x * 2), 90, static_cast<unsigned char>(y * 3));
    const wxString file = folder.File("photo.png");
    ASSERT_TRUE(photo.SaveFile(file, wxBITMAP_TYPE_PNG));
    struct SCase
    {
        bool css;
        int blur, offsetX, offsetY;
    };
    for (const SCase& c : {SCase{true, 10, 8, 6}, SCase{true, 4, -12, 3}, SCase{false, 10, 8, 6}, SCase{false, 6, -9, -7}})
    {
        SCOPED_TRACE(std::string(c.css ? "box shadow " : "drawn shadow ") + std::to_string(c.blur) + " " +
                     std::to_string(c.offsetX) + "," + std::to_string(c.offsetY));
        CWebImage* image = new CWebImage(wxRect(200, 200, 120, 80));
        image->m_strFileName = file;
        image->m_bShadow = true;
        image->m_bCSS3Shadow = c.css;
        image->m_nImageShadowBlur = c.blur;
        image->m_nImageShadowOffsetX = c.offsetX;
        image->m_nImageShadowOffsetY = c.offsetY;
        doc->Add(item, image);
        image->m_pView = view;
        wxRect own = image->m_rect;
        own.Union(image->GetRealRect());
        const wxRect around(own.x - 100, own.y - 100, own.width + 200, own.height + 200);
        view->SetZoomLevel(100);
        const wxImage with = DrawnPage(*view, around);
        image->m_bVisible = false;
        const wxImage without = DrawnPage(*view, around);
        int far = 0;
        for (int y = 0; y < with.GetHeight(); ++y)
            for (int x = 0; x < with.GetWidth(); ++x)
                if (with.GetRed(x, y) != without.GetRed(x, y) || with.GetGreen(x, y) != without.GetGreen(x, y) ||
                    with.GetBlue(x, y) != without.GetBlue(x, y))
                {
                    const int px = around.x + x, py = around.y + y;
                    far = std::max({far, own.x - px, px - own.GetRight(), own.y - py, py - own.GetBottom()});
                }
        // The box shadow lies around the picture's box; a drawn one within
        // the rectangle the picture covers.
        if (c.css)
        {
            EXPECT_GT(far, 0) << "the shadow shows outside the picture";
        }
        EXPECT_LE(far, image->GetPictureMargin());
        doc->Remove(item, image);
        image->Remove(item);
    }
}
