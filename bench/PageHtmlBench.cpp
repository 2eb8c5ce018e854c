// One rebuild of the Page HTML editor's preview (the six custom texts
// spliced into the generated page, the text set into the syntax-coloured
// preview) for a page of 2,000 objects, against setting the same finished
// text into a plain styled text control, measured in the same run.
#include "core/AllocatorSettings.h"
#include "dialogs/PageHtmlDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/HtmlPreview.h"
#include "objects/image/WebImage.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/stc/stc.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{
double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PageHtmlPreviewRebuild(benchmark::State& state)
{
    // Allocated on the heap so that it can be deleted at the very end, after the dialog and the
    // frame are gone.
    CBriselDoc* doc = new CBriselDoc;
    doc->OnNewDocument();
    CBriselPageItem* item = doc->m_arrPageItems.front();
    for (int i = 0; i < state.range(0); ++i)
    {
        // Places the pictures in rows of 40, 24 pixels apart: number 85 goes to column 5 of row 2,
        // at (130, 58).
        CWebImage* image = new CWebImage(wxRect(10 + (i % 40) * 24, 10 + (i / 40) * 24, 20, 20));
        doc->Add(item, image);
        image->m_strID = wxString::Format("Image%d", i + 1);
        image->m_strFileName = "picture.png";
    }
    // Generated once, ahead of the loop, so that the timings cover the splicing and the display
    // but not the writing of the page.
    const wxString generated = item->m_Page.GetPageHtmlPreview();

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(900, 700));
    CPageHtmlDlg* dialog = new CPageHtmlDlg(frame, wxID_ANY, "Page HTML");
    dialog->m_strPageHtml = generated;
    dialog->m_arrTexts.Add("<?php session_start(); ?>");
    dialog->m_arrTexts.Add("<meta name=\"robots\" content=\"noindex\">");
    dialog->m_arrTexts.Add("class=\"page\"");
    dialog->m_arrTexts.Add("<div id=\"top\"></div>");
    dialog->m_arrTexts.Add("<script>var x = 1;</script>");
    dialog->m_arrTexts.Add("<!-- end -->");
    // Called directly because the dialog is never shown. The page and all six texts have to be set
    // by then.
    dialog->OnInitDialog();
    const wxString finished = CHtmlPreview::PageHtml(generated, dialog->m_arrTexts);
    wxStyledTextCtrl* plain = new wxStyledTextCtrl(frame, wxID_ANY);

    std::vector<double> rebuild, baseline;
    for (auto _ : state)
    {
        // A keystroke's change, so that each rebuild has new text to show.
        dialog->m_arrTexts[4] += "x";
        auto start = std::chrono::steady_clock::now();
        dialog->UpdateHtml();
        const double preview = Seconds(start);

        start = std::chrono::steady_clock::now();
        // The baseline grows in step with the preview. The sample is pushed only after both
        // timings, so the first round appends one x and the second two, as many as the fifth text
        // has gained.
        plain->SetText(finished + wxString('x', rebuild.size() + 1));
        const double set = Seconds(start);

        rebuild.push_back(preview);
        baseline.push_back(set);
        state.SetIterationTime(preview);
    }
    std::sort(rebuild.begin(), rebuild.end());
    std::sort(baseline.begin(), baseline.end());
    // With 20 iterations this is index 10, the 11th smallest time. The loop must have run at least
    // once, or there is no element to read.
    const double base = baseline[baseline.size() / 2];
    state.counters["page_chars"] = static_cast<double>(finished.length());
    state.counters["median_ratio_rebuild_to_plain_set_text"] = base > 0 ? rebuild[rebuild.size() / 2] / base : 0;

    // Destroying a top-level window only queues its deletion; the idle pass carries it out, before
    // the document is deleted.
    dialog->Destroy();
    frame->Destroy();
    wxTheApp->ProcessIdle();
    doc->Modify(false);
    delete doc;
}
} // namespace

BENCHMARK(BM_PageHtmlPreviewRebuild)->Arg(2000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
