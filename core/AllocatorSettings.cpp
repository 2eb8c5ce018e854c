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

    // Huge pages (mi_option_large_os_pages) are left off. They make a page
    // of 10,000 objects generate some 5 to 13 % faster, as its objects span
    // fewer pages of the processor's address cache (opening gains about as
    // much as reading the file's bytes does), but the allocator never
    // hands memory in huge pages back: after a project of 10,000 objects is
    // closed, the program would keep some 100 MB it no longer uses until it
    // ends (about 270 MB resident against 165 MB with them off). Huge pages
    // for a reserved arena only keep the arena's whole size for good, with
    // no clear gain. MIMALLOC_LARGE_OS_PAGES=1 still turns them on.
}
