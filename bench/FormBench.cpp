// Publishing pages of forms: N forms of 50 children each, against a page of
// the same N x 50 objects lying free on the page, generated in the same run,
// the two taking turns. The counter "ratio" is the forms page's time over the
// free page's (aim: at most 2), "ratio_min" and "ratio_max" its range over
// the rounds; the time per child should stay the same as N grows. Run with
// plain positioned children and with required edit boxes, whose checks the
// forms gather into their validation functions.
#include "core/PageBuffer.h"
#include "core/AllocatorSettings.h"
#include "core/FileHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebForm.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>
#include <chrono>

namespace
{
constexpr int kChildren = 50;

// A small positioned object with a little HTML of its own.
class CBenchBox : public CBriselObject
{
public:
    explicit CBenchBox(const wxRect& rect) : CBriselObject(rect) {}
    void WriteHTMLCode(CPageBuffer& out, bool /*bare*/) override
    {
        out += "<div id=\"" + m_strID + "\" style=\"width:100%;height:100%\">" + m_strID + "</div>";
    }
};

CBriselPageItem* AddPage(CBriselDoc& doc, const wxString& name, int id)
{
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = name;
    item->m_nPageID = id;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    doc.m_arrPageItems.push_back(item);
    return item;
}

using MakeChild = CBriselObject* (*)(const wxRect&);

CBriselObject* MakeBox(const wxRect& rect)
{
    return new CBenchBox(rect);
}

// A required edit box: the form writes its check into its validation
// function, a free one writes its element only.
CBriselObject* MakeEditbox(const wxRect& rect)
{
    CWebEditbox* box = new CWebEditbox(rect);
    box->m_required = true;
    box->m_errorMessage = "Please fill in";
    return box;
}

void FillForms(CBriselDoc& doc, CBriselPageItem* item, int forms, MakeChild make)
{
    for (int f = 0; f < forms; ++f)
    {
        CWebForm* form = new CWebForm(wxRect(10 + (f % 10) * 420, 10 + (f / 10) * 520, 400, 500));
        doc.Add(item, form);
        form->m_arrHiddenFields.Add("source|bench");
        for (int c = 0; c < kChildren; ++c)
        {
            CBriselObject* box = make(wxRect(form->m_rect.x + 10 + (c % 5) * 75, form->m_rect.y + 10 + (c / 5) * 45,
                                             70, 40));
            doc.Add(item, box);
            box->m_nContainerID = form->m_nObjectID;
            form->AddObject(box->m_nObjectID);
        }
    }
}

void FillFree(CBriselDoc& doc, CBriselPageItem* item, int count, MakeChild make)
{
    for (int i = 0; i < count; ++i)
        doc.Add(item, make(wxRect(10 + (i % 50) * 75, 10 + (i / 50) * 45, 70, 40)));
}

void FormsAgainstFree(benchmark::State& state, MakeChild make)
{
    const int forms = static_cast<int>(state.range(0));
    wxString error;
    const wxString root = CreatePrivateTempFolder("brisel-bench-", &error);
    if (root.empty())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    CBriselDoc doc;
    CBriselPageItem* formsPage = AddPage(doc, "forms", 1);
    CBriselPageItem* freePage = AddPage(doc, "free", 2);
    FillForms(doc, formsPage, forms, make);
    FillFree(doc, freePage, forms * kChildren, make);

    using Clock = std::chrono::steady_clock;
    double formsTotal = 0, freeTotal = 0, low = 1e9, high = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        doc.GeneratePage(nullptr, formsPage, false, 1, root, false);
        const auto middle = Clock::now();
        doc.GeneratePage(nullptr, freePage, false, 1, root, false);
        const auto end = Clock::now();
        const double formsTime = std::chrono::duration<double>(middle - start).count();
        const double freeTime = std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(formsTime);
        formsTotal += formsTime;
        freeTotal += freeTime;
        if (freeTime > 0)
        {
            low = std::min(low, formsTime / freeTime);
            high = std::max(high, formsTime / freeTime);
        }
    }
    state.counters["ratio"] = freeTotal > 0 ? formsTotal / freeTotal : 0;
    state.counters["ratio_min"] = low;
    state.counters["ratio_max"] = high;
    state.counters["us_per_child"] = formsTotal * 1e6 / std::max<double>(1, state.iterations()) / (forms * kChildren);
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
}

void BM_FormsAgainstFreeObjects(benchmark::State& state)
{
    FormsAgainstFree(state, MakeBox);
}

// The same with real fields that the forms validate.
void BM_FieldFormsAgainstFreeFields(benchmark::State& state)
{
    FormsAgainstFree(state, MakeEditbox);
}
} // namespace

BENCHMARK(BM_FormsAgainstFreeObjects)->Arg(25)->Arg(50)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldFormsAgainstFreeFields)->Arg(25)->Arg(50)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
