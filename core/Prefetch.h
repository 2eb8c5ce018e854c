// Hints that bring memory into the processor's cache before it is read, so
// that the waits for a few far-apart pieces of memory overlap instead of
// coming one after the other. A hint reads nothing and changes nothing: a
// wrong or late one only costs the time to give it.
#pragma once

#include <wx/string.h>

inline void PrefetchLine(const void* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address, 0, 3);
#else
    (void)address;
#endif
}

// The lines from address on that hold bytes bytes.
inline void PrefetchLines(const void* address, size_t bytes)
{
    const char* at = static_cast<const char*>(address);
    for (size_t offset = 0; offset < bytes; offset += 64)
        PrefetchLine(at + offset);
}

// The characters of a text, up to its first four lines of them; nothing
// for an empty text.
inline void PrefetchChars(const wxString& text)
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
