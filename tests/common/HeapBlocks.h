// What a piece of code leaves on the heap: the blocks its thread allocates
// while it runs are told apart from all others, and those still held
// afterwards are counted. The usual build counts them in a heap of
// mimalloc's of their own, whose blocks still held are handed back to the
// thread's usual heap at the end; the sanitizer build, whose own allocator
// takes mimalloc's place, follows them through that allocator's hooks for
// every allocation and release.
#pragma once

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRISEL_HEAP_BLOCKS_BY_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(BRISEL_HEAP_BLOCKS_BY_SANITIZER)
#define BRISEL_HEAP_BLOCKS_BY_SANITIZER 1
#endif

namespace testutil
{
struct SHeldBlocks
{
    size_t largest = 0; // the largest block, in bytes
    size_t bytes = 0;   // all blocks together
};

// The blocks that the code run in it allocates: what of them is still held
// can be counted at any later time, after other code let go of some of
// them (on any thread). Once it ends, the blocks still held are no longer
// told apart.
class CSeparateHeap
{
public:
    CSeparateHeap();
    ~CSeparateHeap();
    CSeparateHeap(const CSeparateHeap&) = delete;
    CSeparateHeap& operator=(const CSeparateHeap&) = delete;

    template <class Make>
    void Run(Make make)
    {
        Enter();
        make();
        Leave();
    }

    // The blocks of at least `least` bytes held now.
    SHeldBlocks Held(size_t least = 0) const;

    // What counts the blocks in this build, for the messages of the tests.
    static const char* CountedBy();

private:
    void Enter();
    void Leave();

    void* m_pHeap = nullptr;
    void* m_pPrevious = nullptr;
};

template <class Make>
SHeldBlocks BlocksHeldAfter(Make make)
{
    CSeparateHeap heap;
    heap.Run(make);
    return heap.Held();
}
} // namespace testutil
