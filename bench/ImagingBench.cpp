// Speed of the image effects on a 2000 x 2000 picture. Each result reports
// megapixels per second and "xCopy": the time of one effect divided by the
// time of a plain copy of the same pixel buffer, the copy timed in every
// iteration just before the effect.
#include "core/AllocatorSettings.h"
#include "imaging/ImageEx.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace
{
// The calling thread's processor time: on a shared machine a ratio of wall
// times measures the neighbours as much as the code.
struct ThreadClock
{
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadClock, duration>;
    static time_point now()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return time_point(duration(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec));
    }
};

constexpr int kSide = 2000;
constexpr double kMegapixels = kSide * kSide / 1e6;

const CImageEx& Source()
{
    static CImageEx source = [] {
        CImageEx image;
        image.Create(kSide, kSide);
        unsigned char* p = image.m_Image.GetData();
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x, p += 3)
            {
                p[0] = static_cast<unsigned char>(x * 255 / kSide);
                p[1] = static_cast<unsigned char>(y * 255 / kSide);
                p[2] = static_cast<unsigned char>((x ^ y) & 0xFF);
            }
        image.AlphaInit();
        return image;
    }();
    return source;
}

// One plain copy of the picture's colour and alpha bytes into target, timed.
double TimedCopy(std::vector<unsigned char>& target)
{
    const CImageEx& source = Source();
    const size_t rgb = 3ull * kSide * kSide, alpha = 1ull * kSide * kSide;
    target.resize(rgb + alpha);
    const auto start = ThreadClock::now();
    std::memcpy(target.data(), source.m_Image.GetData(), rgb);
    std::memcpy(target.data() + rgb, source.m_Image.GetAlpha(), alpha);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(ThreadClock::now() - start).count();
}

// xCopy divides the effect's time by the time of the plain copies made in the
// same iterations, just before each effect, so that both see the same load.
void Report(benchmark::State& state, double seconds, double copySeconds, int64_t runs)
{
    if (runs == 0 || copySeconds <= 0)
        return;
    const double perRun = seconds / static_cast<double>(runs);
    state.counters["MPix/s"] = kMegapixels / perRun;
    state.counters["xCopy"] = seconds / copySeconds;
}

// Runs effect on a fresh copy of the picture each time; only the effect and
// the baseline copy are timed.
void RunEffect(benchmark::State& state, const std::function<bool(CImageEx&)>& effect)
{
    std::vector<unsigned char> scratch;
    double seconds = 0, copySeconds = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        CImageEx image;
        image.Copy(Source());
        copySeconds += TimedCopy(scratch);
        state.ResumeTiming();
        const auto start = ThreadClock::now();
        benchmark::DoNotOptimize(effect(image));
        seconds += std::chrono::duration<double>(ThreadClock::now() - start).count();
    }
    Report(state, seconds, copySeconds, state.iterations());
}

void BM_PlainCopy(benchmark::State& state)
{
    std::vector<unsigned char> target, scratch;
    double seconds = 0, copySeconds = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        copySeconds += TimedCopy(scratch);
        state.ResumeTiming();
        seconds += TimedCopy(target);
    }
    Report(state, seconds, copySeconds, state.iterations());
}

#define EFFECT(family, name, call)                                                                                \
    void BM_##family##_##name(benchmark::State& state)                                                            \
    {                                                                                                             \
        RunEffect(state, [](CImageEx& i) { return call; });                                                       \
    }                                                                                                             \
    BENCHMARK(BM_##family##_##name)->Unit(benchmark::kMillisecond)->UseRealTime()

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// Colour and tone (point) filters.
EFFECT(Point, Light, i.Light(20, 25));
EFFECT(Point, GrayScale, i.GrayScale());
EFFECT(Point, Negative, i.Negative());
EFFECT(Point, Sepia, i.Sepia());
EFFECT(Point, Threshold, i.Threshold(true, 128, 255, 0, *wxBLACK, *wxWHITE));
EFFECT(Point, RotateChannels, i.RotateChannels(2));
EFFECT(Point, Metallic, i.Metallic(1, 4, 0));
EFFECT(Point, Noise, i.Noise(50));
EFFECT(Point, HueSaturation, i.HueSaturation(120, 150));
EFFECT(Point, InvertLuminance, i.InvertLuminance());
EFFECT(Point, Colorize, i.Colorize(20, 200, 0.5f));

// Neighbourhood filters.
EFFECT(Neighbourhood, Kernel3x3, i.Filter({1, 2, 1, 2, 4, 2, 1, 2, 1}, 3, 16, 0));
EFFECT(Neighbourhood, Edge2, i.Edge(2));
EFFECT(Neighbourhood, Median3, i.Median(3));
EFFECT(Neighbourhood, Sobel, i.Sobel(true));
EFFECT(Neighbourhood, Laplace, i.Laplace());
EFFECT(Neighbourhood, GaussianBlur10, i.GaussianBlur(10));
EFFECT(Neighbourhood, GaussianBlur140, i.GaussianBlur(140));
EFFECT(Neighbourhood, MotionBlur10, i.MotionBlur(10, 10));
EFFECT(Neighbourhood, OilPainting, i.OilPainting(2, 50));
EFFECT(Neighbourhood, Emboss, i.Emboss(wxColour(128, 128, 128), false));
EFFECT(Neighbourhood, Glow, i.Glow(20, 20));

// Distortion and scatter filters.
EFFECT(Distortion, Ripple, i.Ripple(20));
EFFECT(Distortion, Twirl, i.CircleTransform(2, 0, 100));
EFFECT(Distortion, FishEye, i.FishEye(100));
EFFECT(Distortion, Jitter, i.Jitter(2));
EFFECT(Distortion, Diffuse, i.Diffuse(6));
EFFECT(Distortion, Pixelate, i.Pixelate(8));

// Edge and bevel effects.
EFFECT(Edges, SoftEdges, i.SoftEdges(10));
EFFECT(Edges, InnerBevelFrame, i.InnerBevelFrame(20, 10));
EFFECT(Edges, Buttonize, i.Buttonize(20, 10, 135));

// Composite effects.
EFFECT(Composite, Reflection, i.Reflection(80));
EFFECT(Composite, WaterReflection, i.WaterReflection(50, 0, 100, 10));
EFFECT(Composite, Sketch, i.Sketch(128));
EFFECT(Composite, Impressionism, i.Impressionism(120));
EFFECT(Composite, MosaicTiles, i.MosaicTiles(20, 10, 1, *wxBLACK));
EFFECT(Composite, WaterMark, i.WaterMark("Brisel", 1, 1, 0, 1, 0, "", true, false, false, true, 24, 128, *wxRED));

// Geometry.
EFFECT(Geometry, Resample, i.Resample(1500, 1500));
EFFECT(Geometry, Rotate30, i.Rotate(30));
EFFECT(Geometry, Split, i.Split(3, 3, 5));
} // namespace

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
