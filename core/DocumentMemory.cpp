#include "core/DocumentMemory.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define BRISEL_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BRISEL_SANITIZER_ALLOCATOR 1
#endif

#ifdef BRISEL_SANITIZER_ALLOCATOR

// The sanitizer's allocator serves every allocation; the program's own
// allocator is not linked in.
CDocumentMemoryScope::CDocumentMemoryScope() = default;
CDocumentMemoryScope::~CDocumentMemoryScope() = default;
bool CDocumentMemoryScope::Serves()
{
    return false;
}
bool CDocumentMemoryScope::Holds(const void*)
{
    return false;
}

#else

#include <mimalloc.h>

#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace
{
// Address space only: nothing of it is backed by memory until the allocator
// commits a part (which it does a segment at a time, and undoes for what it
// frees). It is far more than any project needs; should it ever be used up,
// a scope's allocations fail as when memory runs out.
constexpr std::size_t kRegionSize = std::size_t(64) << 30;
// The allocator's segments must start on a multiple of their size.
constexpr std::size_t kSegmentSize = std::size_t(64) << 20;

struct SRegion
{
    bool m_bReady = false;
    mi_arena_id_t m_nArena{};
    const char* m_pStart = nullptr;

    SRegion()
    {
        if (const char* setting = std::getenv("BRISEL_SMALL_PAGES"); setting && *setting && *setting != '0')
            return;
        void* mapped = mmap(nullptr, kRegionSize + kSegmentSize, PROT_NONE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped == MAP_FAILED)
            return;
        const auto base = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t start = (base + kSegmentSize - 1) & ~(std::uintptr_t(kSegmentSize) - 1);
        // The address space before and after the aligned part goes back.
        if (start > base)
            munmap(mapped, start - base);
        const std::uintptr_t end = start + kRegionSize;
        const std::uintptr_t mappedEnd = base + kRegionSize + kSegmentSize;
        if (mappedEnd > end)
            munmap(reinterpret_cast<void*>(end), mappedEnd - end);
        void* region = reinterpret_cast<void*>(start);
        // A system without large pages for programs refuses the advice;
        // the region then works with ordinary pages.
        madvise(region, kRegionSize, MADV_HUGEPAGE);
        // Not committed (the allocator makes a part readable and writable
        // before it uses it), zeroed as any fresh mapping, and for the
        // scopes' heap alone.
        m_bReady = mi_manage_os_memory_ex(region, kRegionSize, false, false, true, -1, true, &m_nArena);
        if (m_bReady)
            m_pStart = static_cast<const char*>(region);
        else
            munmap(region, kRegionSize);
    }
};

SRegion& Region()
{
    static SRegion region;
    return region;
}

// Only the main thread allocates from the region. Its heap lives as long as
// the program, so the region's memory is never left behind by a thread that
// ends; other threads use the ordinary heap.
bool OnMainThread()
{
    thread_local const bool main = syscall(SYS_gettid) == getpid();
    return main;
}

mi_heap_t* MainThreadHeap()
{
    if (!OnMainThread())
        return nullptr;
    static mi_heap_t* const heap = Region().m_bReady ? mi_heap_new_in_arena(Region().m_nArena) : nullptr;
    return heap;
}
} // namespace

CDocumentMemoryScope::CDocumentMemoryScope()
{
    if (mi_heap_t* heap = MainThreadHeap())
        m_pPrevious = mi_heap_set_default(heap);
}

CDocumentMemoryScope::~CDocumentMemoryScope()
{
    if (m_pPrevious)
        mi_heap_set_default(static_cast<mi_heap_t*>(m_pPrevious));
}

bool CDocumentMemoryScope::Serves()
{
    return MainThreadHeap() != nullptr;
}

bool CDocumentMemoryScope::Holds(const void* block)
{
    const SRegion& region = Region();
    const char* const at = static_cast<const char*>(block);
    return region.m_bReady && at >= region.m_pStart && at < region.m_pStart + kRegionSize;
}

#endif
