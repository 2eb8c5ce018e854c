// The image effects' passes spread over the processor's cores: a pass hands
// bands of its rows to worker threads, each band computed exactly as one
// thread would compute it, so the pixels never depend on the thread count.
//
// A full-size render runs on a thread of its own under a CImageJob, which
// the passes report their progress to and which can be cancelled: the next
// band of a cancelled job is not started and the pass throws
// CImageJobCancelled, which the job's runner catches (the picture being
// rendered is a copy and is thrown away).
#pragma once

#include <atomic>
#include <functional>

struct CImageJobCancelled
{
};

class CImageJob
{
public:
    void Cancel() { m_bCancelled = true; }
    bool IsCancelled() const { return m_bCancelled; }
    // The rows finished over the rows started, of every pass so far, 0 to 1.
    double GetProgress() const;

    // The job of the calling thread, or null (the previews, the tests).
    static CImageJob* Current();
    // Makes job the calling thread's job for the scope's life.
    class CScope
    {
    public:
        explicit CScope(CImageJob* job);
        ~CScope();
        CScope(const CScope&) = delete;
        CScope& operator=(const CScope&) = delete;

    private:
        CImageJob* m_pPrevious;
    };

    // For the passes: rows started and finished, and the cancel check.
    void AddRows(long long rows) { m_nRows += rows; }
    void FinishRows(long long rows) { m_nDone += rows; }

private:
    std::atomic<bool> m_bCancelled{false};
    std::atomic<long long> m_nRows{0};
    std::atomic<long long> m_nDone{0};
};

// Calls body(first, last) for bands of the rows 0 to rows - 1, on as many
// threads as the process may use; width is the pixels of a row, which sets
// how small a picture stays on the calling thread. Returns when every band
// is done; throws CImageJobCancelled when the calling thread's job was
// cancelled.
void ParallelRows(int rows, int width, const std::function<void(int first, int last)>& body);
// The same, and before any band's body starts, prepare(first, last) for
// every band in turn on the calling thread (say, to keep the rows around a
// band that the bands next to it change).
void ParallelRows(int rows, int width, const std::function<void(int first, int last)>& prepare,
                  const std::function<void(int first, int last)>& body);

// The threads ParallelRows uses.
int GetImageThreadCount();
// For the tests: that many threads, and bands of every size however small
// the picture; 0 restores the default.
void SetImageThreadsForTesting(int threads);
