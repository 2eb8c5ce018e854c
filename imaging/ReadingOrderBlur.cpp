#include "imaging/ReadingOrderBlur.h"

#include "imaging/ParallelRows.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace
{
// Pixels whose sums of every neighbour but the left one are taken at once.
constexpr int kSpan = 64;
// Rows a pass blurs between looks at how far the pass before it is.
constexpr int kRowsAtOnce = 8;

// Whether the count bytes from p are all the same.
inline bool Flat(const unsigned char* p, int count)
{
    uint64_t word = 0x0101010101010101ULL * p[0];
    uint64_t differ = 0;
    int i = 0;
    for (; i + 8 <= count; i += 8)
    {
        uint64_t bytes;
        std::memcpy(&bytes, p + i, sizeof bytes);
        differ |= bytes ^ word;
    }
    for (; i < count; ++i)
        differ |= static_cast<uint64_t>(p[i] ^ p[0]);
    return differ == 0;
}

// One row in place, the row above already blurred and the row below not
// yet, a span at a time.
void BlurRow(const unsigned char* above, unsigned char* row, const unsigned char* below, int width)
{
    unsigned left = row[0];
    for (int first = 1; first < width - 1; first += kSpan)
    {
        const int end = std::min(width - 1, first + kSpan);
        if (Flat(above + first - 1, end - first + 2) && Flat(row + first, end - first + 1) &&
            Flat(below + first - 1, end - first + 2))
        {
            // The sums of every neighbour but the left one are the same for
            // the whole span; once a pixel's value is its left neighbour's,
            // so are the rest.
            const unsigned sums = 10u * above[first] + 5u * row[first] + 10u * below[first];
            int x = first;
            while (x < end)
            {
                const unsigned next = (sums + 4u * left) / 29u;
                row[x++] = static_cast<unsigned char>(next);
                if (next == left)
                {
                    std::memset(row + x, static_cast<int>(next), static_cast<size_t>(end - x));
                    x = end;
                }
                left = next;
            }
            continue;
        }
        // The sums of every neighbour but the left one, which need no pixel
        // of this span's result, then the left neighbours in turn.
        unsigned sums[kSpan];
        for (int x = first; x < end; ++x)
            sums[x - first] = 3u * (above[x - 1] + above[x + 1] + below[x - 1] + below[x + 1]) +
                              4u * (above[x] + row[x + 1] + below[x]) + row[x];
        for (int x = first; x < end; ++x)
        {
            left = (sums[x - first] + 4u * left) / 29u;
            row[x] = static_cast<unsigned char>(left);
        }
    }
}
inline void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

// Waits until counter reaches target; false when stop was set meanwhile.
bool WaitFor(const std::atomic<int>& counter, int target, const std::atomic<bool>& stop)
{
    for (int spins = 0; counter.load(std::memory_order_acquire) < target; ++spins)
    {
        if (stop.load(std::memory_order_relaxed))
            return false;
        if (spins < 256)
            Pause();
        else
            std::this_thread::yield();
    }
    return true;
}
} // namespace

void BlurInReadingOrder(unsigned char* plane, int width, int height)
{
    if (height < 3 || width < 3)
        return;
    const size_t w = static_cast<size_t>(width);
    for (int y = 1; y <= height - 2; ++y)
    {
        unsigned char* const row = plane + w * static_cast<size_t>(y);
        BlurRow(row - w, row, row + w, width);
    }
}

void BlurInReadingOrder(unsigned char* const* planes, int count, int passes, int width, int height)
{
    if (height < 3 || width < 3 || count <= 0 || passes <= 0)
        return;
    const size_t w = static_cast<size_t>(width);
    const int last = height - 2; // the rows are 1 to height - 2
    // A task is one pass over one plane, numbered pass by pass: a pass
    // follows the pass before it over the same plane a few rows behind, and
    // that task has a lower number, so it was taken by a thread working on
    // it or done with it. A pass may blur a row once the pass before has
    // blurred the row below it: that pass then has read this row for the
    // last time, and left the row below it as this pass reads it.
    const int tasks = count * passes;
    std::unique_ptr<std::atomic<int>[]> done(new std::atomic<int>[static_cast<size_t>(tasks)]);
    for (int i = 0; i < tasks; ++i)
        done[static_cast<size_t>(i)].store(0, std::memory_order_relaxed);
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    CImageJob* const job = CImageJob::Current();
    ParallelRows(tasks, static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(width) * height)),
                 [&](int, int) {
        for (;;)
        {
            const int task = next++;
            if (task >= tasks || stop)
                return;
            unsigned char* const plane = planes[task % count];
            std::atomic<int>& rows = done[static_cast<size_t>(task)];
            const std::atomic<int>* const before = task >= count ? &done[static_cast<size_t>(task - count)] : nullptr;
            for (int y = 1; y <= last; y += kRowsAtOnce)
            {
                const int end = std::min(last + 1, y + kRowsAtOnce);
                // Rows y to end - 1 need the pass before to be at end.
                if (before && !WaitFor(*before, std::min(end, last), stop))
                    return;
                if (job && job->IsCancelled())
                {
                    stop = true;
                    return;
                }
                for (int row = y; row < end; ++row)
                {
                    unsigned char* const p = plane + w * static_cast<size_t>(row);
                    BlurRow(p - w, p, p + w, width);
                }
                rows.store(end - 1, std::memory_order_release);
            }
        }
    });
}
