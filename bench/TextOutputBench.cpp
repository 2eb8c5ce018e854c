// The texts' share of writing a page: the HTML of 1,000 or 10,000 text
// objects of two paragraphs of formatted runs and a link (the texts of the
// generation benchmark), each written into the page's bytes, and the CSS
// and link questions the page asks each text. The page's bytes are the
// baseline: copying the same bytes, measured in the same run, taking turns.
//   BM_TextPageBytes     WriteHTMLCode, the way the page writes a text
//   BM_TextPageString    the HTML as a string (GetHTMLCode), then its bytes
//   BM_TextPageQuestions IncludePopupScript three times, GetCSS, GetStyles;
//                        the first question writes the text's page bytes
//                        in the same walk through its runs, for the page
//   BM_TextPageAskedAndWritten the page's questions about every text, then
//                        every text's rules and bytes, as a page takes them
#include "core/AllocatorSettings.h"
#include "core/PageBuffer.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/text/WebText.h"

#include "BenchMain.h"
#include "BenchTexts.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
using benchtexts::MakeText;

// A page of texts, which the document owns.
struct STextPage
{
    explicit STextPage(int count)
    {
        item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 1;
        doc.m_arrPageItems.push_back(item);
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strExtension = "html";
        item->m_Page.m_nDocType = 3;
        for (int i = 0; i < count; ++i)
        {
            CWebText* text = MakeText(i, wxRect((i % 10) * 100, (i / 10) * 100, 90, 90));
            text->m_strID = wxString::Format("Object%d", i);
            text->m_nObjectID = i;
            text->m_nContainerID = -1;
            text->m_pDoc = &doc;
            text->m_pPageItem = item;
            item->m_Page.m_arrObjects.push_back(text);
            texts.push_back(text);
        }
    }

    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
    std::vector<CWebText*> texts;
};

// Times write(page, texts) against copying the bytes it wrote.
template <class Write>
void MeasureAgainstCopying(benchmark::State& state, Write write)
{
    const int count = static_cast<int>(state.range(0));
    STextPage page(count);
    double writeTotal = 0, copyTotal = 0;
    size_t bytes = 0;
    for (auto _ : state)
    {
        CPageBuffer out;
        const auto start = std::chrono::steady_clock::now();
        {
            CWebText::CRunSummaryScope runs;
            write(page.texts, out);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        writeTotal += seconds;
        bytes = out.size();

        const auto copyStart = std::chrono::steady_clock::now();
        std::string copy;
        copy.reserve(64);
        for (size_t at = 0; at < out.size(); at += 512)
            copy.append(out.Bytes(), at, 512);
        benchmark::DoNotOptimize(copy.data());
        copyTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - copyStart).count();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["us_per_text"] = writeTotal / iterations / count * 1e6;
    state.counters["ratio_to_copy"] = copyTotal > 0 ? writeTotal / copyTotal : 0;
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_TextPageBytes(benchmark::State& state)
{
    MeasureAgainstCopying(state, [](const std::vector<CWebText*>& texts, CPageBuffer& out) {
        for (CWebText* text : texts)
            text->WriteHTMLCode(out, false);
    });
}

void BM_TextPageString(benchmark::State& state)
{
    MeasureAgainstCopying(state, [](const std::vector<CWebText*>& texts, CPageBuffer& out) {
        for (CWebText* text : texts)
            out += text->GetHTMLCode(false);
    });
}

void BM_TextPageQuestions(benchmark::State& state)
{
    MeasureAgainstCopying(state, [](const std::vector<CWebText*>& texts, CPageBuffer& out) {
        const wxString popup = wxS("javascript:popupwnd(");
        const wxString lightBox = wxS("javascript:displaylightbox(");
        wxArrayString styles;
        for (CWebText* text : texts)
        {
            if (text->IncludePopupScript(popup) || text->IncludePopupScript(lightBox) ||
                text->IncludePopupScript(lightBox))
                out += "popup";
            text->GetStyles(styles);
            out += text->GetCSS();
        }
    });
}

void BM_TextPageAskedAndWritten(benchmark::State& state)
{
    MeasureAgainstCopying(state, [](const std::vector<CWebText*>& texts, CPageBuffer& out) {
        const wxString popup = wxS("javascript:popupwnd(");
        const wxString lightBox = wxS("javascript:displaylightbox(");
        wxArrayString styles;
        wxArrayString classes;
        uint64_t actions = 0;
        for (CWebText* text : texts)
        {
            if (text->IncludePopupScript(popup) || text->IncludePopupScript(lightBox))
                out += "popup";
            actions |= text->GetEventActions();
            text->GetLinkClasses(classes);
            text->GetStyles(styles);
        }
        for (CWebText* text : texts)
            text->AppendCSS(out);
        for (CWebText* text : texts)
            text->WriteHTMLCode(out, false);
        benchmark::DoNotOptimize(actions);
    });
}
} // namespace

BENCHMARK(BM_TextPageBytes)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPageString)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPageQuestions)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPageAskedAndWritten)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
