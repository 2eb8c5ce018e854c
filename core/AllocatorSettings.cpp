#include "core/AllocatorSettings.h"

#include <mimalloc.h>

void ApplyAllocatorSettings()
{
    // Generating a large page builds buffers of megabytes that are freed
    // when it is written. The allocator hands such memory back to the
    // system 25 ms after it is freed by default, and the next generation
    // then faults every page of it in again; a second keeps it through a
    // publish of many pages and still returns it while the program idles.
    // The MIMALLOC_DECOMMIT_DELAY environment variable still overrides it.
    mi_option_set_default(mi_option_decommit_delay, 1000);

    // Huge pages for the whole heap (mi_option_large_os_pages) are left off:
    // the allocator never hands memory in them back, and after a project of
    // 10,000 objects is closed the program would keep some 100 MB it no
    // longer uses until it ends. Only the project's own memory comes from
    // large pages (core/DocumentMemory.h). MIMALLOC_LARGE_OS_PAGES=1 still
    // turns them on for everything.
}
