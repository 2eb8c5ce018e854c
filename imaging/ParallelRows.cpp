/*
 * Splits a pass over image rows into bands that the calling thread and short-lived helpers take
 * from a shared atomic counter. The job is held per thread: CScope installs it, and ParallelRows
 * reads it once on entry to count rows and notice cancelling. The thread count comes from the test
 * override, or else from the cores found on first use.
 */
#include "imaging/ParallelRows.h"

#include <algorithm>
#include <sched.h>
#include <thread>
#include <vector>

namespace
{
thread_local CImageJob* t_pJob = nullptr;
std::atomic<int> g_nTestThreads{0};

// A pass over fewer pixels than this stays on the calling thread.
constexpr long long kMinPixelsPerThread = 64 * 1024;

int AvailableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}
} // namespace

double CImageJob::GetProgress() const
{
    const long long rows = m_nRows;
    // A new pass adds its rows at its start, so the value can fall: 100 of 100 rows is 1.0, and
    // 300 more make it 0.25.
    return rows > 0 ? std::min(1.0, static_cast<double>(m_nDone) / static_cast<double>(rows)) : 0.0;
}

CImageJob* CImageJob::Current()
{
    return t_pJob;
}

CImageJob::CScope::CScope(CImageJob* job) : m_pPrevious(t_pJob)
{
    t_pJob = job;
}

CImageJob::CScope::~CScope()
{
    t_pJob = m_pPrevious;
}

int GetImageThreadCount()
{
    const int test = g_nTestThreads;
    if (test > 0)
        return test;
    static const int cores = AvailableCores();
    return cores;
}

void SetImageThreadsForTesting(int threads)
{
    g_nTestThreads = threads;
}

void ParallelRows(int rows, int width, const std::function<void(int first, int last)>& body)
{
    ParallelRows(rows, width, nullptr, body);
}

void ParallelRows(int rows, int width, const std::function<void(int first, int last)>& prepare,
                  const std::function<void(int first, int last)>& body)
{
    if (rows <= 0)
        return;
    CImageJob* job = CImageJob::Current();
    if (job && job->IsCancelled())
        throw CImageJobCancelled();
    int threads = GetImageThreadCount();
    if (g_nTestThreads == 0)
    {
        const long long pixels = static_cast<long long>(rows) * std::max(1, width);
        // One thread per full 65536 pixels: 1000 x 200 gives 200000 / 65536 = 3 at most.
        threads = static_cast<int>(std::min<long long>(threads, std::max(1LL, pixels / kMinPixelsPerThread)));
    }
    threads = std::min(threads, rows);
    if (job)
        job->AddRows(rows);
    // Under a job even a single thread goes through the bands, so that progress and cancelling
    // work between them.
    if (threads <= 1 && !job)
    {
        if (prepare)
            prepare(0, rows);
        body(0, rows);
        return;
    }
    // Several bands a thread, so that a thread that finishes early takes
    // another; a cancelled job starts no new band.
    const int bands = std::min(rows, threads * 4);
    // Ten rows in four bands start at 0, 2, 5 and 7; bands never exceeds rows, so no band is
    // empty.
    auto bandFirst = [rows, bands](int band) { return static_cast<int>(static_cast<long long>(rows) * band / bands); };
    if (prepare)
        for (int band = 0; band < bands; ++band)
            prepare(bandFirst(band), bandFirst(band + 1));
    std::atomic<int> next{0};
    std::atomic<bool> stopped{false};
    // Helpers have no current job of their own, so work uses the captured pointer; a body calling
    // Current() there gets null.
    auto work = [&] {
        for (;;)
        {
            if (job && job->IsCancelled())
            {
                stopped = true;
                return;
            }
            const int band = next++;
            if (band >= bands)
                return;
            const int first = bandFirst(band);
            const int last = bandFirst(band + 1);
            body(first, last);
            if (job)
                job->FinishRows(last - first);
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<size_t>(threads - 1));
    for (int i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
    // Thrown only after the joins, since an exception leaving a helper would end the process.
    if (stopped || (job && job->IsCancelled()))
        throw CImageJobCancelled();
}
