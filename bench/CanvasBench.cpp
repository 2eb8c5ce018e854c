// Dragging a selection on a busy page through the canvas's own handlers:
// a page of texts, images and boxes, 20 of them selected, moved by 300
// pointer motions. Each frame is timed twice from the motion event: through
// the painting of the box around the selection's old and new bounds,
// painted as the paint handler paints, into an off-screen buffer (frame_*);
// and through the window's own repaint of what the motion damaged, by the
// canvas's paint handler on the real window (window_frame_*). The baselines,
// measured in the same run, are a paint of the whole window with nothing
// selected, into the buffer and through the paint handler. Hovering (motion
// without the button) is timed on the large page and on one a tenth its size.
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "core/AllocatorSettings.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/image/WebImage.h"
#include "objects/text/WebText.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{
class CBox : public CBriselObject
{
public:
    explicit CBox(const wxRect& rect) : CBriselObject(rect) {}
    void Draw(wxDC* dc) override
    {
        dc->SetPen(*wxBLACK_PEN);
        dc->SetBrush(wxBrush(wxColour(70, 130, 180)));
        dc->DrawRectangle(m_rect);
    }
};

struct SPage
{
    wxFrame* frame = nullptr;
    CBriselCanvas* canvas = nullptr;
    CBriselDoc* doc = nullptr;
    CBriselView* view = nullptr;
    CBriselPageItem* item = nullptr;

    SPage(int count, const wxString& picture)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(1100, 850));
        canvas = new CBriselCanvas(nullptr, frame);
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(canvas, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        doc = new CBriselDoc;
        doc->OnNewDocument();
        view = new CBriselView;
        view->SetDocument(doc);
        view->AttachCanvas(canvas);
        item = doc->m_arrPageItems.front();
        // Objects spread over a page of about 2000 x 3000 pixels.
        for (int i = 0; i < count; ++i)
        {
            const wxRect rect(20 + (i * 97) % 1900, 20 + (i * 53) % 2900, 60 + i % 40, 30 + i % 25);
            CBriselObject* object = nullptr;
            switch (i % 3)
            {
            case 0:
                object = new CWebText;
                break;
            case 1:
            {
                CWebImage* image = new CWebImage;
                image->m_strFileName = picture;
                object = image;
                break;
            }
            default:
                object = new CBox(rect);
                break;
            }
            object->m_rect = rect;
            doc->Add(item, object);
        }
        item->m_Page.m_sizePage = wxSize(2000, 3000);
        view->OnInitialUpdate();
        // The window is mapped and painted once before anything is timed.
        canvas->Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
            ++paints;
            e.Skip();
        });
        for (int i = 0; i < 2500 && paints == 0; ++i)
        {
            wxTheApp->Yield(true);
            wxMilliSleep(2);
        }
        Flush();
    }

    ~SPage()
    {
        canvas->CancelTools();
        view->AttachCanvas(nullptr);
        doc->Modify(false);
        delete view; // the document goes with its last view
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    void Flush()
    {
        canvas->Update();
        wxTheApp->ProcessPendingEvents();
    }

    // Paints what the canvas's paint handler paints for area (window
    // coordinates; the whole window when empty) into an off-screen buffer of
    // the window's size, as the buffered paint context does.
    void Paint(const wxRect& area)
    {
        const wxSize size = canvas->GetClientSize();
        if (!buffer.IsOk() || buffer.GetSize() != size)
            buffer = wxBitmap(size);
        wxMemoryDC dc(buffer);
        if (!area.IsEmpty())
            dc.SetClippingRegion(area);
        dc.SetBackground(*wxLIGHT_GREY_BRUSH);
        dc.Clear();
        canvas->DoPrepareDC(dc);
        view->OnDraw(&dc);
    }

    // The selection's bounds in window coordinates.
    wxRect SelectionBounds()
    {
        wxRect bounds;
        for (CBriselObject* object : view->GetSelection())
            bounds = bounds.IsEmpty() ? object->m_rect : bounds.Union(object->m_rect);
        view->DocToClient(bounds);
        bounds.Inflate(8, 8);
        return bounds;
    }

    wxBitmap buffer;
    int paints = 0; // paint events the window has had

    void Motion(const wxPoint& point, bool left)
    {
        wxMouseEvent e(left ? wxEVT_MOTION : wxEVT_MOTION);
        e.SetPosition(point);
        e.m_leftDown = left;
        canvas->ProcessWindowEvent(e);
    }

    void Mouse(wxEventType type, const wxPoint& point)
    {
        wxMouseEvent e(type);
        e.SetPosition(point);
        e.m_leftDown = type != wxEVT_LEFT_UP;
        canvas->ProcessWindowEvent(e);
    }
};

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5));
    return values[index];
}

wxString Picture()
{
    static wxString file;
    if (file.empty())
    {
        wxImage image(64, 48);
        image.SetRGB(wxRect(0, 0, 64, 48), 200, 120, 60);
        file = wxFileName::CreateTempFileName("canvasbench") + ".png";
        image.SaveFile(file, wxBITMAP_TYPE_PNG);
    }
    return file;
}

void BM_DragSelection(benchmark::State& state)
{
    SPage page(static_cast<int>(state.range(0)), Picture());
    std::vector<double> frames, fulls, windowFrames, windowFulls;
    for (auto _ : state)
    {
        // Baseline: the whole visible page repainted with nothing selected.
        page.view->Select(nullptr, false);
        page.Flush();
        for (int i = 0; i < 30; ++i)
        {
            const auto start = std::chrono::steady_clock::now();
            page.Paint(wxRect());
            fulls.push_back(Seconds(start));
        }
        for (int i = 0; i < 30; ++i)
        {
            const auto start = std::chrono::steady_clock::now();
            page.canvas->Refresh();
            page.canvas->Update();
            windowFulls.push_back(Seconds(start));
        }
        // 20 objects near the top left selected; the drag starts on the first.
        CBriselObject* first = nullptr;
        int selected = 0;
        for (CBriselObject* object : page.item->m_Page.m_arrObjects)
        {
            if (object->m_rect.GetRight() < 1000 && object->m_rect.GetBottom() < 700 && selected < 20)
            {
                page.view->Select(object, selected > 0);
                first = first ? first : object;
                ++selected;
            }
        }
        page.Flush();
        wxPoint point = first->m_rect.GetPosition() + wxPoint(5, 5);
        page.view->DocToClient(point);
        page.Mouse(wxEVT_LEFT_DOWN, point);
        double total = 0;
        for (int i = 0; i < 300; ++i)
        {
            point += wxPoint(i % 2, 1);
            const auto start = std::chrono::steady_clock::now();
            const wxRect before = page.SelectionBounds();
            page.Motion(point, true);
            const double motion = Seconds(start);
            // The box around where the selection was and where it is.
            const auto paint = std::chrono::steady_clock::now();
            page.Paint(before.Union(page.SelectionBounds()));
            const double s = motion + Seconds(paint);
            // What the window repaints of the damage the motion reported.
            const auto window = std::chrono::steady_clock::now();
            page.canvas->Update();
            windowFrames.push_back(motion + Seconds(window));
            page.Flush();
            frames.push_back(s);
            total += s;
        }
        page.Mouse(wxEVT_LEFT_UP, point);
        page.Flush();
        state.SetIterationTime(total);
    }
    const double frameMedian = Percentile(frames, 0.5) * 1000;
    const double fullMedian = Percentile(fulls, 0.5) * 1000;
    state.counters["frame_median_ms"] = frameMedian;
    state.counters["frame_p99_ms"] = Percentile(frames, 0.99) * 1000;
    state.counters["full_paint_median_ms"] = fullMedian;
    state.counters["full_paint_p99_ms"] = Percentile(fulls, 0.99) * 1000;
    state.counters["median_ratio_frame_to_full"] = fullMedian > 0 ? frameMedian / fullMedian : 0;
    const double windowMedian = Percentile(windowFrames, 0.5) * 1000;
    const double windowFullMedian = Percentile(windowFulls, 0.5) * 1000;
    state.counters["window_paints"] = page.paints;
    state.counters["window_frame_median_ms"] = windowMedian;
    state.counters["window_frame_p99_ms"] = Percentile(windowFrames, 0.99) * 1000;
    state.counters["window_full_paint_median_ms"] = windowFullMedian;
    state.counters["median_ratio_window_frame_to_full"] = windowFullMedian > 0 ? windowMedian / windowFullMedian : 0;
}

void BM_Hover(benchmark::State& state)
{
    SPage page(static_cast<int>(state.range(0)), Picture());
    page.view->Select(page.item->m_Page.m_arrObjects.front(), false);
    page.Flush();
    double total = 0;
    long moves = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i)
            page.Motion(wxPoint(100 + i * 3, 80 + i * 2), false);
        const double s = Seconds(start);
        total += s;
        moves += 200;
        state.SetIterationTime(s);
    }
    state.counters["hover_us_per_move"] = moves ? total / moves * 1e6 : 0;
}
} // namespace

BENCHMARK(BM_DragSelection)->Arg(2000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hover)->Arg(200)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv, [] { wxRemoveFile(Picture()); });
}
