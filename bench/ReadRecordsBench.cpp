// Reading page objects' records as every open, undo step, paste and clone
// reads them (CBriselObject::ReadRecord: the record, then the kind bringing
// its numbers into the ranges of its rows), against reading the same records
// without that second step (Serialize alone), the two taking turns in the
// same run. The counter "ratio" is ReadRecord's time over Serialize's: what
// keeping the numbers in range costs on top of reading them.
//   PayPal:     2,000 PayPal buttons, 400 of each button type;
//   EveryKind:  one object of every kind the registry holds (its lists
//               filled with the kind's example), 64 times over.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/KindRegistry.h"
#include "objects/paypal/WebPayPal.h"
#include "core/wxSerialize.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

struct CBenchPage
{
    CBenchPage()
    {
        item = new CBriselPageItem;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_pUndoDoc = &doc;
        doc.m_arrPageItems.push_back(item);
    }
    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
};

// One object's record as the page writes it, and the class to make it with.
struct SRecord
{
    const wxClassInfo* kind;
    std::vector<unsigned char> bytes;
};

SRecord RecordOf(CBriselObject& object, CBriselDoc& doc)
{
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out);
        ar.SetUserData(&doc);
        object.Serialize(ar);
        ar.Flush();
    }
    const wxStreamBuffer* buffer = out.GetOutputStreamBuffer();
    const unsigned char* start = static_cast<const unsigned char*>(buffer->GetBufferStart());
    return {object.GetClassInfo(), std::vector<unsigned char>(start, start + out.GetLength())};
}

// Pictures for the kinds' example lists.
std::vector<wxString> Pictures()
{
    static std::vector<wxString> pictures = [] {
        const wxString folder = MakeBenchHome();
        std::vector<wxString> made;
        for (int i = 0; i < 3; ++i)
        {
            const wxString path = wxString::Format("%s/picture%d.png", folder, i + 1);
            wxImage picture(40 + 8 * i, 30);
            picture.SetRGB(wxRect(0, 0, 40 + 8 * i, 30), 200, 60 + 60 * i, 60);
            picture.SaveFile(path, wxBITMAP_TYPE_PNG);
            made.push_back(path);
        }
        return made;
    }();
    return pictures;
}

std::vector<SRecord> PayPalRecords()
{
    CBenchPage page;
    std::vector<SRecord> records;
    for (int i = 0; i < 2000; ++i)
    {
        CWebPayPal button(wxRect(10, 10, 120, 40));
        button.m_pDoc = &page.doc;
        button.m_pPageItem = page.item;
        button.m_nButtonType = i % 5;
        button.m_nCurrency = i % 24;
        records.push_back(RecordOf(button, page.doc));
    }
    return records;
}

std::vector<SRecord> EveryKindRecords()
{
    CBenchPage page;
    std::vector<SRecord> once;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        const wxClassInfo* info = CKindRegistry::GetClass(*kind);
        // A cell stands only inside its table, whose record holds its cells.
        if (!info || std::string(kind->className) == "CWebTableCell")
            continue;
        CBriselObject* object = dynamic_cast<CBriselObject*>(info->CreateObject());
        if (!object)
            continue;
        object->m_rect = wxRect(10, 10, std::max(kind->width, 1), std::max(kind->height, 1));
        if (kind->setUp)
            kind->setUp(object, &page.doc, page.item);
        page.doc.Add(page.item, object);
        if (kind->example)
            kind->example(object, Pictures());
        once.push_back(RecordOf(*object, page.doc));
    }
    std::vector<SRecord> records;
    for (int i = 0; i < 64; ++i)
        records.insert(records.end(), once.begin(), once.end());
    return records;
}

// The seconds reading every record takes, through ReadRecord (clamped) or
// Serialize alone; the objects are made beforehand, outside the time.
double ReadSeconds(const std::vector<SRecord>& records, bool clamped)
{
    CBenchPage page;
    std::vector<std::unique_ptr<CBriselObject>> objects;
    objects.reserve(records.size());
    for (const SRecord& record : records)
    {
        objects.emplace_back(dynamic_cast<CBriselObject*>(record.kind->CreateObject()));
        objects.back()->m_pDoc = &page.doc;
        objects.back()->m_pPageItem = page.item;
    }
    std::vector<std::unique_ptr<wxMemoryInputStream>> streams;
    streams.reserve(records.size());
    for (const SRecord& record : records)
        streams.emplace_back(new wxMemoryInputStream(record.bytes.data(), record.bytes.size()));
    bool ok = true;
    const auto start = Clock::now();
    for (size_t i = 0; i < records.size(); ++i)
    {
        wxSerialize ar(*streams[i]);
        ar.SetUserData(&page.doc);
        ok &= clamped ? objects[i]->ReadRecord(ar) : objects[i]->Serialize(ar);
    }
    const auto end = Clock::now();
    benchmark::DoNotOptimize(ok);
    return std::chrono::duration<double>(end - start).count();
}

void Compare(benchmark::State& state, const std::vector<SRecord>& records)
{
    double clampedTotal = 0, plainTotal = 0, low = 1e9, high = 0;
    for (auto _ : state)
    {
        const double clamped = ReadSeconds(records, true);
        const double plain = ReadSeconds(records, false);
        clampedTotal += clamped;
        plainTotal += plain;
        low = std::min(low, clamped / plain);
        high = std::max(high, clamped / plain);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ratio"] = clampedTotal / plainTotal;
    state.counters["ratio_min"] = low;
    state.counters["ratio_max"] = high;
    state.counters["ms_read"] = 1000.0 * clampedTotal / iterations;
    state.counters["ms_serialize"] = 1000.0 * plainTotal / iterations;
    state.counters["us_per_record"] = 1e6 * clampedTotal / iterations / static_cast<double>(records.size());
}

void BM_ReadPayPalButtons(benchmark::State& state)
{
    static const std::vector<SRecord> records = PayPalRecords();
    Compare(state, records);
}
BENCHMARK(BM_ReadPayPalButtons)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ReadEveryKind(benchmark::State& state)
{
    static const std::vector<SRecord> records = EveryKindRecords();
    Compare(state, records);
}
BENCHMARK(BM_ReadEveryKind)->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
