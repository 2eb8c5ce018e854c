// What a piece of code leaves on the heap: its allocations are taken from a
// heap of their own while it runs, whose blocks still held afterwards are
// counted and then handed back to the thread's usual heap.
#pragma once

#include <mimalloc.h>

#include <algorithm>
#include <cstddef>

namespace testutil
{
struct SHeldBlocks
{
    size_t largest = 0; // the largest block, in bytes
    size_t bytes = 0;   // all blocks together
};

template <class Make>
SHeldBlocks BlocksHeldAfter(Make make)
{
    mi_heap_t* heap = mi_heap_new();
    mi_heap_t* previous = mi_heap_set_default(heap);
    make();
    mi_heap_set_default(previous);
    SHeldBlocks held;
    mi_heap_visit_blocks(
        heap, true,
        [](const mi_heap_t*, const mi_heap_area_t* area, void* block, size_t blockSize, void* answer) {
            SHeldBlocks& sum = *static_cast<SHeldBlocks*>(answer);
            if (block && area->used > 0)
            {
                sum.largest = std::max(sum.largest, blockSize);
                sum.bytes += blockSize;
            }
            return true;
        },
        &held);
    mi_heap_delete(heap);
    return held;
}

// A heap of its own for what the code run in it allocates: what of that is
// still held can be counted at any later time, after other code let go of
// some of it. The blocks still held when it ends go to the thread's usual
// heap.
class CSeparateHeap
{
public:
    CSeparateHeap() : m_pHeap(mi_heap_new()) {}
    ~CSeparateHeap() { mi_heap_delete(m_pHeap); }
    CSeparateHeap(const CSeparateHeap&) = delete;
    CSeparateHeap& operator=(const CSeparateHeap&) = delete;

    template <class Make>
    void Run(Make make)
    {
        mi_heap_t* previous = mi_heap_set_default(m_pHeap);
        make();
        mi_heap_set_default(previous);
    }

    // The blocks of at least `least` bytes held now.
    SHeldBlocks Held(size_t least = 0) const
    {
        struct SAsked
        {
            size_t least;
            SHeldBlocks held;
        } asked{least, {}};
        mi_heap_visit_blocks(
            m_pHeap, true,
            [](const mi_heap_t*, const mi_heap_area_t* area, void* block, size_t blockSize, void* answer) {
                SAsked& sum = *static_cast<SAsked*>(answer);
                if (block && area->used > 0 && blockSize >= sum.least)
                {
                    sum.held.largest = std::max(sum.held.largest, blockSize);
                    sum.held.bytes += blockSize;
                }
                return true;
            },
            &asked);
        return asked.held;
    }

private:
    mi_heap_t* m_pHeap;
};
} // namespace testutil
