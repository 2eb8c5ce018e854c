#include "common/HeapBlocks.h"

#include <algorithm>

#ifdef BRISEL_HEAP_BLOCKS_BY_SANITIZER

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <unordered_map>

namespace
{
using testutil::CSeparateHeap;

// The blocks allocated inside a Run, with their sizes and heaps, until
// they are freed (on whatever thread) or their heap ends.
struct SBlock
{
    size_t size;
    const void* heap;
};

std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

std::unordered_map<const void*, SBlock>& Blocks()
{
    static std::unordered_map<const void*, SBlock> blocks;
    return blocks;
}

// How many blocks are followed: a release looks them up only while some are.
std::atomic<size_t> s_followed{0};

// The heap the thread allocates into, while a Run of it lasts; and whether
// the thread is inside a hook already (the map's own blocks are not
// followed, and their release does not take the lock again).
thread_local const void* t_heap = nullptr;
thread_local bool t_inHook = false;

void Allocated(const volatile void* block, size_t size)
{
    if (!t_heap || t_inHook || !block)
        return;
    t_inHook = true;
    {
        std::lock_guard<std::mutex> guard(Lock());
        Blocks()[const_cast<const void*>(block)] = {size, t_heap};
        s_followed = Blocks().size();
    }
    t_inHook = false;
}

void Freed(const volatile void* block)
{
    if (t_inHook || !block || s_followed.load(std::memory_order_relaxed) == 0)
        return;
    t_inHook = true;
    {
        std::lock_guard<std::mutex> guard(Lock());
        Blocks().erase(const_cast<const void*>(block));
        s_followed = Blocks().size();
    }
    t_inHook = false;
}

// Installed once, at start-up, before the toolkit starts threads of its own.
const bool s_hooked = __sanitizer_install_malloc_and_free_hooks(Allocated, Freed) != 0;
} // namespace

namespace testutil
{
CSeparateHeap::CSeparateHeap()
{
    if (!s_hooked)
    {
        std::fprintf(stderr, "the allocator's hooks could not be installed: no blocks are counted\n");
        std::abort();
    }
    m_pHeap = this;
}

CSeparateHeap::~CSeparateHeap()
{
    t_inHook = true;
    {
        std::lock_guard<std::mutex> guard(Lock());
        for (auto it = Blocks().begin(); it != Blocks().end();)
            it = it->second.heap == m_pHeap ? Blocks().erase(it) : std::next(it);
        s_followed = Blocks().size();
    }
    t_inHook = false;
}

void CSeparateHeap::Enter()
{
    m_pPrevious = const_cast<void*>(t_heap);
    t_heap = m_pHeap;
}

void CSeparateHeap::Leave()
{
    t_heap = m_pPrevious;
}

SHeldBlocks CSeparateHeap::Held(size_t least) const
{
    SHeldBlocks held;
    t_inHook = true;
    {
        std::lock_guard<std::mutex> guard(Lock());
        for (const auto& [block, info] : Blocks())
        {
            if (info.heap != m_pHeap || info.size < least)
                continue;
            held.largest = std::max(held.largest, info.size);
            held.bytes += info.size;
        }
    }
    t_inHook = false;
    return held;
}

const char* CSeparateHeap::CountedBy()
{
    return "the address sanitizer's allocator hooks";
}
} // namespace testutil

#else

#include <mimalloc.h>

namespace testutil
{
CSeparateHeap::CSeparateHeap() : m_pHeap(mi_heap_new())
{
}

CSeparateHeap::~CSeparateHeap()
{
    mi_heap_delete(static_cast<mi_heap_t*>(m_pHeap));
}

void CSeparateHeap::Enter()
{
    m_pPrevious = mi_heap_set_default(static_cast<mi_heap_t*>(m_pHeap));
}

void CSeparateHeap::Leave()
{
    mi_heap_set_default(static_cast<mi_heap_t*>(m_pPrevious));
}

SHeldBlocks CSeparateHeap::Held(size_t least) const
{
    struct SAsked
    {
        size_t least;
        SHeldBlocks held;
    } asked{least, {}};
    mi_heap_visit_blocks(
        static_cast<mi_heap_t*>(m_pHeap), true,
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

const char* CSeparateHeap::CountedBy()
{
    return "mimalloc's heaps";
}
} // namespace testutil

#endif
