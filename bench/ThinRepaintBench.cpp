// A thin strip of the canvas repainted over a large object, in the main
// window zoomed in: a column one device pixel wide and the window's height
// (a touchpad's smooth scroll sideways by a pixel, or a sliver of the window
// uncovered), against a column eight device pixels wide at the same place,
// measured in the same run. The objects are those that draw only the part
// of themselves a paint reaches: a text of 32,767 x 240 pixels with a
// blurred shadow and one with a hard shadow, a form, a layer, a blog and an
// inline frame of the same size (the last drawn through a picture at the
// page's size), at 400 % and 800 %. The counters "thin_ms" and "wide_ms" are
// the medians of the canvas's paint of each, "ratio" the one over the other
// (a thin strip is never more work than a wider one), "thin_page_pixels"
// how many page pixels the object drew of itself for the thin strip.
#include "objects/PagePicture.h"
#include "objects/blog/WebBlog.h"
#include "objects/form/WebForm.h"
#include "objects/layer/WebLayer.h"
#include "objects/master/WebInlineFrame.h"
#include "objects/text/WebText.h"

#include "CanvasTiming.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace canvastiming;

struct SKind
{
    const char* name;
    CBriselObject* (*make)(const wxRect& rect);
    int blur; // of its box shadow; 0: a hard one
};
CBriselObject* MakeText(const wxRect& rect)
{
    CWebText* text = new CWebText(rect);
    text->GetBuffer().AddParagraph("Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod.");
    return text;
}
CBriselObject* MakeForm(const wxRect& rect)
{
    return new CWebForm(rect);
}
CBriselObject* MakeLayer(const wxRect& rect)
{
    return new CWebLayer(rect);
}
CBriselObject* MakeBlog(const wxRect& rect)
{
    CWebBlog* blog = new CWebBlog(rect);
    for (int i = 0; i < 10; ++i)
    {
        CBlogItem entry;
        entry.m_strSubject = wxString::Format("Notes from the workshop, part %d", i + 1);
        entry.m_strText = "We laid out <b>the new pages</b> of the site this week and tried <i>two fonts</i>.";
        entry.m_dtDate = wxDateTime(1 + i, wxDateTime::Mar, 2024);
        blog->m_arrItems.Add(entry);
    }
    return blog;
}
CBriselObject* MakeInlineFrame(const wxRect& rect)
{
    return new CWebInlineFrame(rect);
}
const SKind Kinds[] = {{"text", MakeText, 6},   {"text", MakeText, 0},
                       {"form", MakeForm, 6},   {"layer", MakeLayer, 6},
                       {"blog", MakeBlog, 6},   {"inline frame", MakeInlineFrame, 6}};

constexpr int Width = 32767;
constexpr int Height = 240;

void BM_ThinStripOverALargeObject(benchmark::State& state)
{
    const SKind& kind = Kinds[state.range(0)];
    const int zoom = static_cast<int>(state.range(1));
    SWindow window;
    const wxRect rect(20, 20, Width, Height);
    CBriselObject* object = window.Add(kind.make(rect), rect);
    object->m_strStyle.clear();
    object->m_nShadowBlur = kind.blur;
    object->m_nShadowOffsetX = 4;
    object->m_nShadowOffsetY = 4;
    object->m_colShadow = *wxBLACK;
    object->DestroyBoxShadow();
    // The object's middle in the window.
    const wxSize client = window.canvas->GetClientSize();
    const int shown = client.x * 100 / zoom;
    window.Show(wxSize(Width + 100, Height + 100), zoom, wxPoint(Width / 2 - shown / 2, 0));
    std::vector<double> thin, wide;
    long long thinPixels = 0;
    int strips = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < 3; ++i)
        {
            // At another phase against the page's pixels each time.
            const int x = client.x / 2 + i * 3;
            const long long before = PaintedPartPixels();
            thin.push_back(window.Repaint(wxRect(x, 0, 1, client.y)));
            thinPixels += PaintedPartPixels() - before;
            ++strips;
            wide.push_back(window.Repaint(wxRect(x, 0, 8, client.y)));
        }
        state.SetIterationTime(thin.back());
    }
    state.SetLabel(wxString::Format("%s, blur %d", kind.name, kind.blur).ToStdString());
    state.counters["thin_ms"] = Median(thin) * 1000;
    state.counters["wide_ms"] = Median(wide) * 1000;
    state.counters["ratio"] = Median(wide) > 0 ? Median(thin) / Median(wide) : 0;
    state.counters["thin_page_pixels"] = strips ? double(thinPixels) / strips : 0;
}
} // namespace

BENCHMARK(BM_ThinStripOverALargeObject)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {400, 800}})
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return canvastiming::RunWindowBenchmarks(argc, argv);
}
