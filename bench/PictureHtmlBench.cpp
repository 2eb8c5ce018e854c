// The pictures' share of writing a page: the HTML of 1,000 or 10,000
// pictures with a border and a link, half of them showing and hiding
// another picture on mouse-over and mouse-out, appended to the page's
// bytes while the page's name index is open, as the page's object pass
// does. Written as bytes (WriteHTMLCode) and as wide text turned into
// bytes (GetHTMLCode), and their style rules as bytes and as text (AppendCSS and
// GetCSS), each against copying the same bytes in memory in the same run,
// the measurement and the baseline taking turns.
#include "core/AllocatorSettings.h"
#include "core/PageBuffer.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "objects/ObjectNameIndex.h"
#include "objects/image/WebImage.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// A page of pictures as the generation benchmark makes them.
void FillPage(CBriselDoc& doc, CBriselPageItem* item, int pictures)
{
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strExtension = "html";
    for (int i = 0; i < pictures; ++i)
    {
        CWebImage* image = new CWebImage(wxRect((i % 10) * 100, (i / 10) * 100, 90, 90));
        image->m_strFileName = "/home/user/pictures/picture.png";
        image->m_strAlternateText = "A picture";
        image->m_strLinkURL = "https://example.com/gallery.html";
        image->m_strLinkTitle = "Gallery";
        image->m_nBorderWidth = 2;
        image->m_colBorder = wxColour(0x33, 0x66, 0x99);
        if (i % 2 == 1)
        {
            for (const char* name : {"onmouseover", "onmouseout"})
            {
                CEventEx event;
                event.m_strEvent = name;
                event.m_nAction = name[7] == 'v' ? CEventEx::ActionShow : CEventEx::ActionHide;
                event.m_strTarget = wxString::Format("Object%d", i - 1);
                image->m_arrEvents.Add(event);
            }
        }
        image->m_strID = wxString::Format("Object%d", i);
        image->m_nObjectID = i;
        image->m_nContainerID = -1;
        image->m_pDoc = &doc;
        image->m_pPageItem = item;
        item->m_Page.m_arrObjects.push_back(image);
    }
}

template <class Write>
void MeasureAgainstCopying(benchmark::State& state, Write write)
{
    CBriselDoc doc;
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_nPageID = 1;
    doc.m_arrPageItems.push_back(item);
    const int pictures = static_cast<int>(state.range(0));
    FillPage(doc, item, pictures);

    double writeTotal = 0;
    double copyTotal = 0;
    size_t bytes = 0;
    std::string copy;
    for (auto _ : state)
    {
        CPageBuffer page;
        const auto start = std::chrono::steady_clock::now();
        {
            CObjectNameIndex::CScope scope;
            for (CBriselObject* object : item->m_Page.m_arrObjects)
                write(*object, page);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        writeTotal += seconds;
        bytes = page.size();

        // The same bytes copied into fresh memory.
        const auto copyStart = std::chrono::steady_clock::now();
        copy.assign(page.Bytes().data(), page.size());
        benchmark::DoNotOptimize(copy.data());
        copyTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - copyStart).count();
        std::string().swap(copy);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["us_per_picture"] = writeTotal / iterations / pictures * 1e6;
    state.counters["ratio_to_copy"] = copyTotal > 0 ? writeTotal / copyTotal : 0;
    state.counters["page_bytes"] = static_cast<double>(bytes);
}

void BM_PictureHtmlAsBytes(benchmark::State& state)
{
    MeasureAgainstCopying(state, [](CBriselObject& object, CPageBuffer& page) { object.WriteHTMLCode(page, false); });
}

void BM_PictureHtmlAsWideText(benchmark::State& state)
{
    MeasureAgainstCopying(state, [](CBriselObject& object, CPageBuffer& page) { page += object.GetHTMLCode(false); });
}
// The pictures' style rules, as the page's object pass appends them.
void BM_PictureCssAsBytes(benchmark::State& state)
{
    MeasureAgainstCopying(state, [](CBriselObject& object, CPageBuffer& page) { object.AppendCSS(page); });
}

void BM_PictureCssAsWideText(benchmark::State& state)
{
    MeasureAgainstCopying(state, [](CBriselObject& object, CPageBuffer& page) { page += object.GetCSS(); });
}
} // namespace

BENCHMARK(BM_PictureHtmlAsBytes)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureHtmlAsWideText)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureCssAsBytes)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureCssAsWideText)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
