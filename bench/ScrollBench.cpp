// One step of the mouse wheel over the canvas of the main window, with its
// rulers and panes, as a designer scrolls a page: the wheel's button pressed
// and let go by the display's test extension with the pointer over the
// canvas, down and up in turn. A step is the program's time in its handlers
// from the press until the canvas has painted what the scroll uncovered and
// the rulers have followed. Over a form and an inline frame of 32,767 pixels
// a side with a box shadow, a blog of 960 x 5000 pixels and a text of
// 4000 x 1200 with a wide shadow (blur 40), each against the same step over
// a page of 300 formatted texts, pictures and shapes at the same zoom,
// measured in the same run. The counters "step_ms" and "page_step_ms" are
// the medians of the two, "ratio" the one over the other; "step_max_ms" the
// slowest step. The whole canvas window painted anew over each, against the
// same over that page: "paint_ms", "page_paint_ms" and "ratio". A step of
// the wheel at 25 % over the form on a page of each background (a picture
// tiled from the corner, gradients, a transparent page) against the same
// step over the form on a page of one colour: "step_ms", "colour_step_ms".
// A step over the form and the blog at 33, 66, 75, 125, 150, 175 and 300 %
// against the same step at 25 % in the same round: "step_ms",
// "step_25_ms".
#include "model/BriselPageItem.h"
#include "objects/blog/WebBlog.h"
#include "objects/text/WebText.h"

#include "BenchTexts.h"
#include "CanvasTiming.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/uiaction.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace
{
using namespace canvastiming;

// The display's test extension, on a connection of its own.
Display* TestDisplay()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

// One notch of the wheel, down (button 5) or up (4), at the pointer.
void Notch(bool down)
{
    Display* display = TestDisplay();
    const unsigned button = down ? 5 : 4;
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
}

enum EKind
{
    Form,
    InlineFrame,
    Blog,
    WideShadowText,
};

const char* const KindNames[] = {"form 32767 x 32767", "inline frame 32767 x 32767", "blog 960 x 5000",
                                 "text 4000 x 1200, blur 40"};

void CastShadow(CBriselObject* object, int blur)
{
    object->m_strStyle.clear();
    object->m_nShadowBlur = blur;
    object->m_nShadowOffsetX = 5;
    object->m_nShadowOffsetY = 5;
    object->m_colShadow = wxColour(40, 40, 40);
    object->DestroyBoxShadow();
}

// The object of the kind on the window's page, and the page's size.
wxSize PlaceObject(SWindow& window, EKind kind)
{
    switch (kind)
    {
    case Form:
        CastShadow(window.Add("CWebForm", wxRect(0, 0, 32767, 32767)), 10);
        return wxSize(32867, 32867);
    case InlineFrame:
        CastShadow(window.Add("CWebInlineFrame", wxRect(0, 0, 32767, 32767)), 10);
        return wxSize(32867, 32867);
    case Blog:
    {
        CWebBlog* blog = new CWebBlog(wxRect(20, 20, 960, 5000));
        window.Add(blog, blog->m_rect);
        for (int i = 0; i < 30; ++i)
        {
            CBlogItem entry;
            entry.m_strSubject = wxString::Format("Notes from the workshop, part %d", i + 1);
            entry.m_strText = wxString::Format(
                "We laid out <b>the new pages</b> of the site this week and tried <i>two fonts</i> for "
                "the headings. See <a href=\"https://example.com/%d\">the drafts</a>.<br><br>Next week: the "
                "contact form and the gallery of finished pieces.",
                i);
            entry.m_dtDate = wxDateTime(1 + i % 28, wxDateTime::Mar, 2024);
            if (i % 3 == 0)
                entry.m_strImage = benchtexts::PagePicture();
            blog->m_arrItems.Add(entry);
        }
        return wxSize(1000, 5200);
    }
    case WideShadowText:
    {
        CWebText* text = benchtexts::MakeText(1, wxRect(20, 20, 4000, 1200));
        window.Add(text, wxRect(20, 20, 4000, 1200));
        CastShadow(text, 40);
        return wxSize(4100, 5000);
    }
    }
    return wxSize(1000, 1000);
}

// The object of the kind on the window's page; the page's size, and where
// the window shows it from (the object's middle, or the top of the text).
struct SPlaced
{
    wxSize page;
    wxPoint at;
};

SPlaced Place(SWindow& window, EKind kind, int zoom)
{
    const wxSize size = PlaceObject(window, kind);
    const long long viewX = static_cast<long long>(window.canvas->GetClientSize().x) * 100 / zoom;
    const int x = static_cast<int>(std::max(0LL, size.x / 2 - viewX / 2));
    return {size, wxPoint(x, kind == WideShadowText ? 0 : size.y / 3)};
}

// The page users make, as the canvas benchmarks lay it out (2000 x 3000
// pixels), on a page large enough to scroll at zoom.
wxSize PlacePage(SWindow& window, int zoom)
{
    for (int i = 0; i < 300; ++i)
        window.Add(benchtexts::MakePageObject(i, benchtexts::PagePlace(i), benchtexts::PagePicture()),
                   benchtexts::PagePlace(i));
    const int times = std::max(1, 200 / zoom);
    return wxSize(2000 * times, 3000 * times);
}

// Steps of the wheel over what the window shows, down and up in turn; the
// program's time of each.
bool Steps(SWindow& window, int count, std::vector<double>& steps)
{
    wxUIActionSimulator sim;
    const wxPoint screen = window.canvas->ClientToScreen(wxPoint(400, 300));
    sim.MouseMove(screen);
    if (!RunUntil([&] { return wxGetMousePosition() == screen; }, 5))
        return false;
    RunFor(0.2);
    for (int i = 0; i < count; ++i)
    {
        const long draws = window.canvas->GetPageDrawCount();
        const wxPoint scrolled = window.canvas->GetScrollPosition();
        Work().busy = 0;
        Work().counting = true;
        Notch(i % 2 == 0);
        const bool painted = RunUntil(
            [&] { return window.canvas->GetPageDrawCount() != draws && window.canvas->GetScrollPosition() != scrolled; },
            10);
        // What follows the paint: the rulers, the scroll bars.
        RunFor(0.15);
        Work().counting = false;
        if (!painted)
            return false;
        steps.push_back(Work().busy);
        RunFor(0.1);
    }
    return true;
}

void BM_WheelStep(benchmark::State& state)
{
    const EKind kind = static_cast<EKind>(state.range(0));
    const int zoom = static_cast<int>(state.range(1));
    SWindow window;
    std::vector<double> steps, pageSteps;
    for (auto _ : state)
    {
        // The middle of the page users make, then of the object.
        window.Clear();
        const wxSize page = PlacePage(window, zoom);
        window.Show(page, zoom, zoom < 100 ? wxPoint(0, 0) : wxPoint(page.x / 4, page.y / 4));
        if (!Steps(window, 10, pageSteps))
        {
            state.SkipWithError("the wheel did not scroll the page");
            return;
        }
        window.Clear();
        const SPlaced placed = Place(window, kind, zoom);
        window.Show(placed.page, zoom, placed.at);
        std::vector<double> round;
        if (!Steps(window, 10, round))
        {
            state.SkipWithError("the wheel did not scroll the object");
            return;
        }
        steps.insert(steps.end(), round.begin(), round.end());
        state.SetIterationTime(Median(round));
    }
    state.SetLabel(KindNames[kind]);
    state.counters["step_ms"] = Median(steps) * 1000;
    state.counters["step_max_ms"] = steps.empty() ? 0 : *std::max_element(steps.begin(), steps.end()) * 1000;
    state.counters["page_step_ms"] = Median(pageSteps) * 1000;
    state.counters["ratio"] = Median(pageSteps) > 0 ? Median(steps) / Median(pageSteps) : 0;
}
// A step of the wheel over the middle of the object at a zoom where a page
// pixel is not a whole number of window pixels, against the same step over
// the same object at 25 % in the same round: "step_ms" and "step_25_ms" are
// the medians, "ratio" the one over the other.
void BM_WheelStepAgainstQuarter(benchmark::State& state)
{
    const EKind kind = static_cast<EKind>(state.range(0));
    const int zoom = static_cast<int>(state.range(1));
    SWindow window;
    std::vector<double> steps, quarterSteps;
    for (auto _ : state)
    {
        for (int round = 0; round < 2; ++round)
        {
            const int shown = round == 0 ? 25 : zoom;
            window.Clear();
            const SPlaced placed = Place(window, kind, shown);
            window.Show(placed.page, shown, placed.at);
            std::vector<double> taken;
            if (!Steps(window, 10, taken))
            {
                state.SkipWithError("the wheel did not scroll the object");
                return;
            }
            std::vector<double>& into = round == 1 ? steps : quarterSteps;
            into.insert(into.end(), taken.begin(), taken.end());
            if (round == 1)
                state.SetIterationTime(Median(taken));
        }
    }
    state.SetLabel(KindNames[kind]);
    state.counters["step_ms"] = Median(steps) * 1000;
    state.counters["step_max_ms"] = steps.empty() ? 0 : *std::max_element(steps.begin(), steps.end()) * 1000;
    state.counters["step_25_ms"] = Median(quarterSteps) * 1000;
    state.counters["ratio"] = Median(quarterSteps) > 0 ? Median(steps) / Median(quarterSteps) : 0;
}
// The whole canvas window painted anew (as after a zoom, another page shown
// or the window's size changed) over the middle of the object, against the
// same paint over the page users make, in the same run.
void BM_WholePaint(benchmark::State& state)
{
    const EKind kind = static_cast<EKind>(state.range(0));
    const int zoom = static_cast<int>(state.range(1));
    SWindow window;
    std::vector<double> paints, pagePaints;
    auto paint = [&window](std::vector<double>& into) {
        for (int i = 0; i < 10; ++i)
        {
            Work().busy = 0;
            Work().counting = true;
            window.canvas->Refresh();
            window.canvas->Update();
            Work().counting = false;
            into.push_back(Work().busy);
        }
    };
    for (auto _ : state)
    {
        window.Clear();
        const wxSize page = PlacePage(window, zoom);
        window.Show(page, zoom, zoom < 100 ? wxPoint(0, 0) : wxPoint(page.x / 4, page.y / 4));
        paint(pagePaints);
        window.Clear();
        const SPlaced placed = Place(window, kind, zoom);
        window.Show(placed.page, zoom, placed.at);
        std::vector<double> round;
        paint(round);
        paints.insert(paints.end(), round.begin(), round.end());
        state.SetIterationTime(Median(round));
    }
    state.SetLabel(KindNames[kind]);
    state.counters["paint_ms"] = Median(paints) * 1000;
    state.counters["page_paint_ms"] = Median(pagePaints) * 1000;
    state.counters["ratio"] = Median(pagePaints) > 0 ? Median(paints) / Median(pagePaints) : 0;
}
// The page's backgrounds: a colour, a picture tiled from the page's corner,
// a gradient from left to right and one from top to bottom, none (a
// transparent page).
enum EBackground
{
    Colour,
    TiledPicture,
    GradientAcross,
    GradientDown,
    Transparent,
};

const char* const BackgroundNames[] = {"a colour", "a picture tiled from the corner", "a gradient left to right",
                                       "a gradient top to bottom", "transparent"};

// A small picture repeated over the page, made once.
wxString BackgroundPicture()
{
    static wxString file;
    if (file.empty())
    {
        wxImage image(40, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                image.SetRGB(x, y, static_cast<unsigned char>(200 + x), static_cast<unsigned char>(220 - y),
                             static_cast<unsigned char>(180 + (x ^ y) % 40));
        const wxString made = wxFileName::CreateTempFileName("benchbackground");
        wxRemoveFile(made);
        file = made + ".png";
        image.SaveFile(file, wxBITMAP_TYPE_PNG);
    }
    return file;
}

void SetBackground(SWindow& window, EBackground background)
{
    CBriselPage& page = window.item->m_Page;
    page.m_colBackground = wxColour(250, 245, 235);
    page.m_colGradient = wxColour(40, 90, 150);
    page.m_nBackgroundRepeat = 0;
    page.m_nBackgroundHorizontalAlign = 0;
    page.m_nBackgroundVerticalAlign = 0;
    page.m_nGradientStyle = background == GradientDown ? 1 : 0;
    page.m_strBackgroundImage = background == TiledPicture ? BackgroundPicture() : wxString();
    page.m_nBackgroundMode = background == Colour           ? 0
                             : background == TiledPicture   ? 1
                             : background == Transparent    ? 3
                                                            : 2;
    window.view->LoadBackground();
}

// A step of the wheel at 25 % over the form of 32,767 pixels a side with a
// shadow on a page of each background, against the same step over the same
// form on a page of one colour, in the same run: "step_ms" and
// "colour_step_ms" are the medians, "ratio" the one over the other.
void BM_WheelStepBackground(benchmark::State& state)
{
    const EBackground background = static_cast<EBackground>(state.range(0));
    SWindow window;
    std::vector<double> steps, colourSteps;
    for (auto _ : state)
    {
        for (int round = 0; round < 2; ++round)
        {
            const EBackground shown = round == 0 ? Colour : background;
            window.Clear();
            SetBackground(window, shown);
            const SPlaced placed = Place(window, Form, 25);
            window.Show(placed.page, 25, placed.at);
            std::vector<double> taken;
            if (!Steps(window, 10, taken))
            {
                state.SkipWithError("the wheel did not scroll the page");
                return;
            }
            std::vector<double>& into = round == 1 ? steps : colourSteps;
            into.insert(into.end(), taken.begin(), taken.end());
            if (round == 1)
                state.SetIterationTime(Median(taken));
        }
    }
    SetBackground(window, Colour);
    state.SetLabel(BackgroundNames[background]);
    state.counters["step_ms"] = Median(steps) * 1000;
    state.counters["step_max_ms"] = steps.empty() ? 0 : *std::max_element(steps.begin(), steps.end()) * 1000;
    state.counters["colour_step_ms"] = Median(colourSteps) * 1000;
    state.counters["ratio"] = Median(colourSteps) > 0 ? Median(steps) / Median(colourSteps) : 0;
}
} // namespace

BENCHMARK(BM_WheelStepBackground)
    ->DenseRange(Colour, Transparent)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholePaint)
    ->ArgsProduct({{Form, InlineFrame, Blog, WideShadowText}, {25}})
    ->ArgsProduct({{Form, Blog}, {33, 66, 75, 110, 175}})
    ->Args({WideShadowText, 100})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelStep)
    ->ArgsProduct({{Form, InlineFrame, Blog, WideShadowText}, {25}})
    ->Args({WideShadowText, 100})
    ->Args({Form, 100})
    ->Args({Form, 175})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_WheelStepAgainstQuarter)
    ->ArgsProduct({{Form, Blog}, {33, 66, 75, 125, 150, 175, 300}})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return canvastiming::RunWindowBenchmarks(
        argc, argv, [] { return TestDisplay() != nullptr; },
        [] {
            wxRemoveFile(benchtexts::PagePicture());
            wxRemoveFile(BackgroundPicture());
        });
}
