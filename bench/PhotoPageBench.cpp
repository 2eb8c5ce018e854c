// Coming back to a page of 12 photographs of 1600 x 1200 pixels (JPEG files),
// each shown at 320 x 240, in the main window with its rulers and panes: the
// site manager's OpenPage of the page, left for a page of formatted texts,
// until the canvas has painted it. Against the canvas painting the same page
// whole again while it is shown, in the same run. The counters "return_ms"
// and "paint_ms" are the medians of the two, "ratio" the one over the other.
#include "frame/MainFrame.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/image/WebImage.h"

#include "BenchTexts.h"
#include "CanvasTiming.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>
#include <vector>

namespace
{
using namespace canvastiming;

// The photographs' files, made once; removed at the program's end.
const std::vector<wxString>& Photographs()
{
    static std::vector<wxString> files;
    if (files.empty())
    {
        for (int i = 0; i < 12; ++i)
        {
            // Soft gradients with a photograph's grain, which its file
            // keeps as a camera's does (a file of some 1.5 MB).
            wxImage photo(1600, 1200);
            unsigned char* rgb = photo.GetData();
            unsigned grain = 12345u + static_cast<unsigned>(i);
            for (int y = 0; y < 1200; ++y)
                for (int x = 0; x < 1600; ++x, rgb += 3)
                {
                    grain = grain * 1103515245u + 12345u;
                    const int noise = static_cast<int>((grain >> 16) % 48) - 24;
                    rgb[0] = static_cast<unsigned char>(std::clamp(x / 7 + 20 * i + noise, 0, 255));
                    rgb[1] = static_cast<unsigned char>(std::clamp(y / 5 + 30 + noise, 0, 255));
                    rgb[2] = static_cast<unsigned char>(std::clamp(((x + y) / 12) % 200 + noise, 0, 255));
                }
            const wxString made = wxFileName::CreateTempFileName("benchphoto");
            wxRemoveFile(made);
            files.push_back(made + ".jpg");
            photo.SaveFile(files.back(), wxBITMAP_TYPE_JPEG);
        }
    }
    return files;
}

void BM_PhotoPageReturn(benchmark::State& state)
{
    SWindow window;
    CBriselPageItem* photos = window.item;
    for (int i = 0; i < 12; ++i)
    {
        CWebImage* image = new CWebImage;
        image->m_strFileName = Photographs()[static_cast<size_t>(i)];
        window.Add(image, wxRect(20 + (i % 4) * 340, 20 + (i / 4) * 260, 320, 240));
    }
    photos->m_Page.m_sizePage = wxSize(1400, 800);
    wxString name = "texts";
    CBriselPageItem* texts = window.doc->FindPageID(window.doc->AddPage(name, -1));
    if (!texts)
    {
        state.SkipWithError("no second page");
        return;
    }
    for (int i = 0; i < 30; ++i)
    {
        CWebText* text = benchtexts::MakeText(i, wxRect(20 + (i % 3) * 320, 20 + (i / 3) * 80, 300, 70));
        window.doc->Add(texts, text);
        text->m_pView = window.view;
    }
    window.frame->OpenPage(photos);
    window.canvas->Update();
    RunFor(0.3);
    std::vector<double> returns, paints;
    for (auto _ : state)
    {
        window.frame->OpenPage(texts);
        window.canvas->Update();
        RunFor(0.2);
        const Clock::time_point start = Clock::now();
        window.frame->OpenPage(photos);
        window.canvas->Update();
        const double back = Seconds(start);
        returns.push_back(back);
        state.SetIterationTime(back);
        RunFor(0.2);
        const Clock::time_point again = Clock::now();
        window.canvas->Refresh();
        window.canvas->Update();
        paints.push_back(Seconds(again));
        RunFor(0.1);
    }
    state.counters["return_ms"] = Median(returns) * 1000;
    state.counters["paint_ms"] = Median(paints) * 1000;
    state.counters["ratio"] = Median(paints) > 0 ? Median(returns) / Median(paints) : 0;
}
} // namespace

BENCHMARK(BM_PhotoPageReturn)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return canvastiming::RunWindowBenchmarks(argc, argv, nullptr, [] {
        for (const wxString& file : Photographs())
            wxRemoveFile(file);
    });
}
