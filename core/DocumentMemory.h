// Where an open project's memory comes from.
//
// A project of thousands of objects holds some hundred megabytes: the
// objects, their strings and the toolkit's buffers of their texts. Writing a
// page walks all of it several times, and with the system's ordinary 4 KB
// pages most of that time goes to finding the memory's pages (one entry of
// the processor's address cache covers only 4 KB). The project's memory
// therefore comes from a region of its own that the system may back with
// 2 MB pages.
//
// The allocator hands memory freed in the region back to the system when it
// next works there, a second after it was freed (as for the rest of the
// heap). Until then the region may keep part of what a closed project held,
// for the next project or page: up to some 30 MB after a project of 10,000
// objects.
//
// While a CDocumentMemoryScope lives, every allocation of the program's main
// thread comes from that region: opening a project, reading a text's stored
// form and writing pages take one. A scope on another thread, or where the
// region could not be set up (the system refused the address space, the
// program runs under a sanitizer's allocator, or BRISEL_SMALL_PAGES is set
// to anything but 0), changes nothing. Memory from the region is freed with
// free or delete, from any thread, as any other.
#pragma once

class CDocumentMemoryScope
{
public:
    CDocumentMemoryScope();
    ~CDocumentMemoryScope();
    CDocumentMemoryScope(const CDocumentMemoryScope&) = delete;
    CDocumentMemoryScope& operator=(const CDocumentMemoryScope&) = delete;

    // Whether the region serves scopes of the calling thread.
    static bool Serves();
    // Whether block lies in the region.
    static bool Holds(const void* block);

private:
    void* m_pPrevious = nullptr; // the thread's heap before the scope
};
