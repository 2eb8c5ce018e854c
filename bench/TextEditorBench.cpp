// Opening and closing the in-place editor on a text of 10,000 words, through
// the canvas as a double click and Escape do, against one rich-text XML
// round trip of the same text (saved and read back into another buffer),
// measured in the same run: opening copies the text into the editor and
// lays it out, closing copies it back.
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "core/AllocatorSettings.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/text/RichTextXmlHandler.h"
#include "objects/text/WebText.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/sizer.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{
// Hands out the one canvas it was built with as the text editor host, whichever view asks. It does
// not own the canvas, so the canvas must outlive its use here.
class CBenchUi : public CBriselUi
{
public:
    explicit CBenchUi(CBriselCanvas* canvas) : m_pCanvas(canvas) {}
    CTextEditorHost* GetTextEditorHost(CBriselView*) override { return m_pCanvas; }
    CBriselCanvas* m_pCanvas;
};

// Cycles through seven words and ends each 120th with a line break instead of a space. For 10,000
// words that gives 83 breaks, with 40 words after the last one.
wxString Words(int count)
{
    static const char* const kWords[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing"};
    wxString text;
    for (int i = 0; i < count; ++i)
    {
        text << kWords[i % 7];
        text << ((i + 1) % 120 == 0 ? "\n" : " ");
    }
    return text;
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_OpenAndCloseEditor(benchmark::State& state)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(1100, 850));
    CBriselCanvas* canvas = new CBriselCanvas(nullptr, frame);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(canvas, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    CBriselDoc* doc = new CBriselDoc;
    doc->OnNewDocument();
    CBriselView* view = new CBriselView;
    view->SetDocument(doc);
    view->AttachCanvas(canvas);
    // Taking the front item relies on OnNewDocument having left at least one page in the document.
    CBriselPageItem* item = doc->m_arrPageItems.front();
    view->OnInitialUpdate();
    CBenchUi ui(canvas);
    CBriselUi::Install(&ui);

    CWebText* text = new CWebText(wxRect(20, 20, 900, 700));
    doc->Add(item, text);
    text->m_pView = view;
    text->Initialize(Words(static_cast<int>(state.range(0))), view);

    std::vector<double> editor, roundTrip;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        text->OnOpen(view);
        canvas->KillEditFocus();
        // Read only after KillEditFocus, so the figure covers opening and closing together.
        const double edit = Seconds(start);

        start = std::chrono::steady_clock::now();
        // Both buffers are new in each pass, so no round trip starts with the content of an
        // earlier one. They are destroyed after the time is read, which keeps their cleanup out of
        // it.
        wxMemoryBuffer xml;
        CRichTextXmlHandler::SaveBuffer(text->GetBuffer(), xml);
        wxRichTextBuffer copy;
        CRichTextXmlHandler::LoadBuffer(copy, xml.GetData(), xml.GetDataLen());
        const double trip = Seconds(start);

        editor.push_back(edit);
        roundTrip.push_back(trip);
        // With manual timing only the editor's share is reported as the iteration's time; the
        // round trip enters through the counter alone.
        state.SetIterationTime(edit);
    }
    std::sort(editor.begin(), editor.end());
    std::sort(roundTrip.begin(), roundTrip.end());
    // The middle of the sorted times: with 5 iterations index 2, the third smallest, so a single
    // slow pass does not shift the ratio.
    const double base = roundTrip[roundTrip.size() / 2];
    state.counters["median_ratio_editor_to_xml_round_trip"] = base > 0 ? editor[editor.size() / 2] / base : 0;

    // The installed object lives on this function's stack, so it has to be uninstalled before the
    // function returns.
    CBriselUi::Install(nullptr);
    view->AttachCanvas(nullptr);
    doc->Modify(false);
    delete view;
    frame->Destroy();
    // Destroy only queues a top-level window for deletion; idle processing is what deletes it, and
    // no event loop runs here to do so.
    wxTheApp->ProcessIdle();
}
} // namespace

BENCHMARK(BM_OpenAndCloseEditor)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
