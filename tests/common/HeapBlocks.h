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
} // namespace testutil
