// A tall blog on the canvas of the main window, with its rulers and panes: a
// blog of 960 x 5000 pixels with 30 items (a subject, a date, a text of two
// paragraphs with bold and italic words and a link, a picture with every
// third) is more than one picture of its preview keeps, against the same
// blog 960 x 4000 (under that size, kept as one picture), the two taking
// turns in the same run. At 100 %, 25 % and 400 %, scrolled to the blog's
// middle: a paint of the whole canvas window, and a scroll step of 40 pixels
// (the scroll and the canvas's paint of it). The counters "paint_ms" and
// "scroll_ms" are the tall blog's medians, "paint_under_ms" and
// "scroll_under_ms" the other's, "*_ratio" the ratio of the two, averaged
// over the rounds, "*_ratio_min" and "*_ratio_max" its range over them. The first paint after a change lays the preview out; it is not
// timed.
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/blog/WebBlog.h"

#include "BenchTexts.h"
#include "CanvasTiming.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>

#include <algorithm>
#include <vector>

namespace
{
using namespace canvastiming;

constexpr int Width = 960;
constexpr int TallHeight = 5000;
constexpr int ShortHeight = 4000;

// The blog on the page of the main window, before the window first shows it.
void PlaceBlog(SWindow& window)
{
    CWebBlog* blog = new CWebBlog(wxRect(20, 20, Width, TallHeight));
    const wxString picture = benchtexts::PagePicture();
    for (int i = 0; i < 30; ++i)
    {
        CBlogItem entry;
        entry.m_strSubject = wxString::Format("Notes from the workshop, part %d", i + 1);
        entry.m_strText = wxString::Format(
            "We laid out <b>the new pages</b> of the site this week and tried <i>two fonts</i> for "
            "the headings; the second reads better on small screens. See <a href=\"https://example.com/%d\">"
            "the drafts</a>.<br><br>Next week: the contact form, the gallery of finished pieces and the "
            "prices, with a word on delivery times and what a visit to the workshop costs.",
            i);
        entry.m_dtDate = wxDateTime(1 + i % 28, wxDateTime::Mar, 2024);
        if (i % 3 == 0)
            entry.m_strImage = picture;
        blog->m_arrItems.Add(entry);
    }
    window.doc->Add(window.item, blog);
    window.item->m_Page.m_sizePage = wxSize(1000, TallHeight + 200);
}

struct SBlogWindow : SWindow
{
    CWebBlog* blog;

    SBlogWindow() : SWindow(PlaceBlog), blog(static_cast<CWebBlog*>(item->m_Page.m_arrObjects.front()))
    {
    }

    // The blog at height, the canvas at zoom showing the blog's middle,
    // painted once (laid out) before anything is timed.
    void Show(int height, int zoom)
    {
        blog->MoveTo(wxRect(20, 20, Width, height), view);
        blog->DestroyCache();
        view->SetZoomLevel(zoom);
        RunFor(0.1);
        int unitX = 1, unitY = 1;
        canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
        const int middle = (20 + height / 2) * zoom / 100 - canvas->GetClientSize().y / 2;
        canvas->Scroll(0, std::max(0, middle) / std::max(1, unitY));
        canvas->Refresh();
        canvas->Update();
        RunFor(0.2);
    }

    double Paint()
    {
        const Clock::time_point start = Clock::now();
        canvas->Refresh();
        canvas->Update();
        return Seconds(start);
    }

    // Down by 40 pixels, or back up.
    double ScrollStep(bool down)
    {
        int unitX = 1, unitY = 1;
        canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
        int x = 0, y = 0;
        canvas->GetViewStart(&x, &y);
        const long draws = canvas->GetPageDrawCount();
        const Clock::time_point start = Clock::now();
        canvas->Scroll(x, y + (down ? 40 : -40) / std::max(1, unitY));
        canvas->Update();
        while (canvas->GetPageDrawCount() == draws && Seconds(start) < 5)
            wxTheApp->Yield(true);
        return Seconds(start);
    }
};

void BM_TallBlogAgainstBlogUnderTheLimit(benchmark::State& state)
{
    SBlogWindow window;
    const int zoom = static_cast<int>(state.range(0));
    std::vector<double> tallPaints, tallScrolls, shortPaints, shortScrolls;
    double paintLow = 1e9, paintHigh = 0, scrollLow = 1e9, scrollHigh = 0;
    double paintRatioSum = 0, scrollRatioSum = 0;
    int rounds = 0;
    for (auto _ : state)
    {
        std::vector<double> paint[2], scroll[2];
        for (int which = 0; which < 2; ++which)
        {
            window.Show(which == 0 ? TallHeight : ShortHeight, zoom);
            for (int i = 0; i < 10; ++i)
            {
                paint[which].push_back(window.Paint());
                scroll[which].push_back(window.ScrollStep(i % 2 == 0));
            }
        }
        tallPaints.insert(tallPaints.end(), paint[0].begin(), paint[0].end());
        tallScrolls.insert(tallScrolls.end(), scroll[0].begin(), scroll[0].end());
        shortPaints.insert(shortPaints.end(), paint[1].begin(), paint[1].end());
        shortScrolls.insert(shortScrolls.end(), scroll[1].begin(), scroll[1].end());
        const double paintRatio = Median(paint[0]) / Median(paint[1]);
        const double scrollRatio = Median(scroll[0]) / Median(scroll[1]);
        paintLow = std::min(paintLow, paintRatio);
        paintHigh = std::max(paintHigh, paintRatio);
        scrollLow = std::min(scrollLow, scrollRatio);
        scrollHigh = std::max(scrollHigh, scrollRatio);
        paintRatioSum += paintRatio;
        scrollRatioSum += scrollRatio;
        ++rounds;
        state.SetIterationTime(Median(paint[0]));
    }
    state.counters["paint_ms"] = Median(tallPaints) * 1000;
    state.counters["scroll_ms"] = Median(tallScrolls) * 1000;
    state.counters["paint_under_ms"] = Median(shortPaints) * 1000;
    state.counters["scroll_under_ms"] = Median(shortScrolls) * 1000;
    state.counters["paint_ratio"] = rounds ? paintRatioSum / rounds : 0;
    state.counters["paint_ratio_min"] = paintLow;
    state.counters["paint_ratio_max"] = paintHigh;
    state.counters["scroll_ratio"] = rounds ? scrollRatioSum / rounds : 0;
    state.counters["scroll_ratio_min"] = scrollLow;
    state.counters["scroll_ratio_max"] = scrollHigh;
}
BENCHMARK(BM_TallBlogAgainstBlogUnderTheLimit)
    ->Arg(100)
    ->Arg(25)
    ->Arg(400)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
