// NoByteFound: whether none of a few dozen ASCII bytes is of a kind, told
// sixteen bytes at a time. Names, ids and file names are mostly a few to a
// few dozen bytes: the last block overlaps the one before it instead of a
// loop over the rest, and nothing is read outside the bytes.
#ifndef BRISEL_CORE_BYTEBLOCKS_H
#define BRISEL_CORE_BYTEBLOCKS_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// found takes a block of sixteen bytes and answers the bytes of the kind in
// it as a mask (bit k for byte k, as _mm_movemask_epi8 gives it); isOne
// tells one byte, for the fewest bytes and where the blocks are not there.
template <class FoundInBlock, class IsOne>
bool NoByteFound(const char* bytes, size_t count, FoundInBlock found, IsOne isOne)
{
#if defined(__SSE2__)
    if (count >= 16)
    {
        for (size_t i = 0;; i += 16)
        {
            if (i + 16 > count)
                i = count - 16;
            if ((found(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i))) & 0xFFFF) != 0)
                return false;
            if (i + 16 == count)
                return true;
        }
    }
    if (count >= 8)
        return (found(_mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes)),
                                         _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + count - 8)))) &
                0xFFFF) == 0;
    if (count >= 4)
    {
        std::int32_t head;
        std::int32_t tail;
        std::memcpy(&head, bytes, 4);
        std::memcpy(&tail, bytes + count - 4, 4);
        return (found(_mm_unpacklo_epi32(_mm_cvtsi32_si128(head), _mm_cvtsi32_si128(tail))) & 0xFF) == 0;
    }
#else
    (void)found;
#endif
    for (size_t i = 0; i < count; ++i)
    {
        if (isOne(static_cast<unsigned char>(bytes[i])))
            return false;
    }
    return true;
}

#endif
