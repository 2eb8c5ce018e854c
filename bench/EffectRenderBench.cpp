// The full-size render of every image effect on a 4000 x 3000 picture, as
// the image object runs it once the user confirms the effect dialog: the
// effect with the dialog's start values, on a thread of its own under a
// render job, its passes on all the cores the process may use. Each result
// reports "xCopy": the render's median wall time over the median of a plain
// copy of the picture's bytes (colour and alpha) into a buffer already in
// memory, the copy made just before each render, in the same run.
#include "dialogs/FilterDlg.h"
#include "imaging/ImageEx.h"
#include "imaging/ParallelRows.h"
#include "model/Effect.h"
#include "objects/image/ImageEffects.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;
const wxSize kPicture(4000, 3000);

const CImageEx& Picture()
{
    static CImageEx picture = [] {
        CImageEx image;
        image.m_Image = wxImage(kPicture.x, kPicture.y, false);
        unsigned char* data = image.m_Image.GetData();
        for (int y = 0; y < kPicture.y; ++y)
            for (int x = 0; x < kPicture.x; ++x, data += 3)
            {
                data[0] = static_cast<unsigned char>(x * 255 / kPicture.x);
                data[1] = static_cast<unsigned char>(y * 255 / kPicture.y);
                data[2] = static_cast<unsigned char>((x ^ y) & 0xFF);
            }
        return image;
    }();
    return picture;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double TimedCopy(std::vector<unsigned char>& target)
{
    const wxImage& source = Picture().m_Image;
    const size_t pixels = static_cast<size_t>(kPicture.x) * kPicture.y;
    target.resize(4 * pixels);
    const auto start = Clock::now();
    std::memcpy(target.data(), source.GetData(), 3 * pixels);
    std::memset(target.data() + 3 * pixels, 255, pixels); // the opaque alpha every effect leaves
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The effect of a type with the dialog's start values.
CEffect StartEffect(int type)
{
    CEffect effect;
    effect.m_nType = type;
    for (const CFilterDlg::SRow& row : CFilterDlg::GetRows())
    {
        if (row.type != type)
            continue;
        const wxColour colour((row.colour >> 16) & 0xFF, (row.colour >> 8) & 0xFF, row.colour & 0xFF);
        switch (row.field)
        {
        case CFilterDlg::FieldValue: effect.m_nParam1 = row.start; break;
        case CFilterDlg::FieldValue2: effect.m_nParam2 = row.start; break;
        case CFilterDlg::FieldValue3: effect.m_nLeft = row.start; break;
        case CFilterDlg::FieldValue4: effect.m_nTop = row.start; break;
        case CFilterDlg::FieldColor: effect.m_clrColor1 = colour; break;
        case CFilterDlg::FieldNewColor: effect.m_clrColor2 = colour; break;
        default: break;
        }
    }
    if (type == CEffect::TypeCrop)
    {
        effect.m_nLeft = 100;
        effect.m_nTop = 100;
        effect.m_nRight = kPicture.x - 100;
        effect.m_nBottom = kPicture.y - 100;
    }
    return effect;
}

void BM_EffectRender(benchmark::State& state)
{
    const CEffect effect = StartEffect(static_cast<int>(state.range(0)));
    const wxSize objectSize(kPicture.x / 2, kPicture.y / 2);
    std::vector<unsigned char> scratch;
    std::vector<double> renders, copies;
    for (auto _ : state)
    {
        CImageEx image;
        image.m_Image = Picture().m_Image.Copy();
        copies.push_back(TimedCopy(scratch));
        double seconds = 0;
        std::thread worker([&] {
            CImageJob job;
            CImageJob::CScope scope(&job);
            std::srand(1);
            const auto start = Clock::now();
            ApplyImageEffect(image, effect, objectSize);
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        });
        worker.join();
        state.SetIterationTime(seconds);
        renders.push_back(seconds);
    }
    state.counters["render_ms"] = Median(renders) * 1000;
    state.counters["copy_ms"] = Median(copies) * 1000;
    state.counters["xCopy"] = Median(renders) / Median(copies);
    state.counters["threads"] = GetImageThreadCount();
}

void EffectTypes(benchmark::internal::Benchmark* bench)
{
    for (int type = 0; type < CEffect::TypeCount; ++type)
    {
        // These leave the pixels to the object.
        if (type == 4 || type == 5 || type == 26 || type == 64 || type == 65 || type == 76 || type == 77)
            continue;
        bench->Arg(type);
    }
}
} // namespace

BENCHMARK(BM_EffectRender)->Apply(EffectTypes)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
