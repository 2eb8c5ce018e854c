// A text drawn on the canvas at every zoom from 20 % to 800 % keeps all its
// letters: from two thirds of its size up, the drawing holds as many
// separate marks (letters, the dot of an i) as at 100 %; at every zoom its
// ink, scaled to the zoom, stays near the ink at 100 %.
#include "tests/canvas/CanvasFixture.h"

#include "objects/text/WebText.h"
#include "RichTextTestBuffers.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <vector>

using namespace richtexttest;

namespace
{
// The drawn page area around rect at the view's zoom, as an image.
wxImage Drawn(CBriselView& view, const wxRect& rect)
{
    const double scale = view.GetZoomLevel() / 100.0;
    const int margin = 8;
    const wxRect area(static_cast<int>(rect.x * scale) - margin, static_cast<int>(rect.y * scale) - margin,
                      static_cast<int>(rect.width * scale) + 2 * margin,
                      static_cast<int>(rect.height * scale) + 2 * margin);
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

std::vector<bool> Ink(const wxImage& image)
{
    std::vector<bool> ink(static_cast<size_t>(image.GetWidth()) * image.GetHeight());
    const unsigned char* p = image.GetData();
    for (size_t i = 0; i < ink.size(); ++i, p += 3)
        ink[i] = (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000 < 140;
    return ink;
}

// The separate marks of ink, counted 8-connected.
int Marks(const wxImage& image)
{
    const int w = image.GetWidth(), h = image.GetHeight();
    std::vector<bool> ink = Ink(image);
    int marks = 0;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start)
    {
        if (!ink[static_cast<size_t>(start)])
            continue;
        ++marks;
        ink[static_cast<size_t>(start)] = false;
        stack.assign(1, start);
        while (!stack.empty())
        {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % w, y = at / w;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const size_t n = static_cast<size_t>(ny * w + nx);
                    if (ink[n])
                    {
                        ink[n] = false;
                        stack.push_back(static_cast<int>(n));
                    }
                }
        }
    }
    return marks;
}

double InkAmount(const wxImage& image)
{
    double amount = 0;
    const unsigned char* p = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3)
        amount += 255 - (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000.0;
    return amount;
}
} // namespace

TEST_F(CanvasFixture, ATextKeepsAllItsLettersAtEveryZoom)
{
    for (CBriselObject* box : {a, b, c})
        box->m_bVisible = false;
    CWebText* text = new CWebText(wxRect(60, 40, 260, 40));
    doc->Add(item, text);
    CBufferBuilder(text->GetBuffer(), text->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{"Open daily 9-18", Font("Arial", 14)}});
    text->Layout();
    view->Select(nullptr, false);
    Settle();

    view->SetZoomLevel(100);
    Settle();
    const wxImage reference = Drawn(*view, text->m_rect);
    const int marks = Marks(reference);
    const double ink = InkAmount(reference);
    // O p e n d a i(2) l y 9 - 1 8
    EXPECT_EQ(marks, 14);
    for (int zoom : {20, 25, 33, 50, 67, 75, 80, 90, 110, 125, 150, 200, 300, 400, 600, 800})
    {
        SCOPED_TRACE(zoom);
        view->SetZoomLevel(zoom);
        Settle();
        const wxImage drawn = Drawn(*view, text->m_rect);
        if (zoom >= 67)
        {
            EXPECT_EQ(Marks(drawn), marks);
        }
        const double scale = zoom / 100.0;
        const double scaled = InkAmount(drawn) / (scale * scale);
        EXPECT_NEAR(scaled / ink, 1.0, zoom >= 50 ? 0.2 : 0.4) << "ink " << scaled << " against " << ink;
        if (zoom == 80 || zoom == 20 || zoom == 800)
        {
            const wxString folder = wxFileName::GetCwd() + "/artifacts/canvas";
            wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            drawn.SaveFile(wxString::Format("%s/text-zoom-%d.png", folder, zoom), wxBITMAP_TYPE_PNG);
        }
    }
    view->SetZoomLevel(100);
}
