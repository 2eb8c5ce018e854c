// Hints that bring memory into the processor's cache before it is read, so
// that the waits for a few far-apart pieces of memory overlap instead of
// coming one after the other. A hint reads nothing and changes nothing: a
// wrong or late one only costs the time to give it.
#pragma once

#include <wx/string.h>

#include <cstring>

// A hint has no effect the compiler must keep: written as the plain
// built-in, a function that only gives hints would count as one that does
// nothing, and calls to it that are not written inline would be left out.
// The hint is an instruction the compiler keeps where it can be, and the
// helpers are always written inline.
#if defined(__GNUC__) || defined(__clang__)
#define BRISEL_HINT inline __attribute__((always_inline))
#else
#define BRISEL_HINT inline
#endif

BRISEL_HINT void PrefetchLine(const void* address)
{
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
    asm volatile("prefetcht0 (%0)" : : "r"(address));
#elif defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address, 0, 3);
#else
    (void)address;
#endif
}

// The lines from address on that hold bytes bytes.
BRISEL_HINT void PrefetchLines(const void* address, size_t bytes)
{
    const char* at = static_cast<const char*>(address);
    for (size_t offset = 0; offset < bytes; offset += 64)
        PrefetchLine(at + offset);
}

// The characters of a text, up to its first four lines of them; nothing
// for an empty text.
BRISEL_HINT void PrefetchChars(const wxString& text)
{
    const size_t bytes = text.length() * sizeof(wxChar);
    if (bytes == 0)
        return;
    const char* const chars = reinterpret_cast<const char*>(text.wx_str());
    PrefetchLine(chars);
    if (bytes > 64)
        PrefetchLine(chars + 64);
    if (bytes > 128)
        PrefetchLine(chars + 128);
    if (bytes > 192)
        PrefetchLine(chars + 192);
}

// The block of element addresses of one of the toolkit's object arrays
// (WX_DECLARE_OBJARRAY), which the array does not show: the last of its
// three words, after its size and its room. A wrong guess would cost no
// more than a hint that brings in nothing of use.
template <class ObjectArray>
const void* ElementBlockOf(const ObjectArray& array)
{
    static_assert(sizeof(ObjectArray) == 3 * sizeof(void*), "a size, a room and the block");
    const void* block = nullptr;
    std::memcpy(&block, reinterpret_cast<const char*>(&array) + 2 * sizeof(void*), sizeof(block));
    return block;
}
