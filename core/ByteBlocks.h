// NoByteFound: whether none of count bytes is of a kind, one byte at a time.
#ifndef BRISEL_CORE_BYTEBLOCKS_H
#define BRISEL_CORE_BYTEBLOCKS_H

#include <cstddef>

// isOne tells one byte. The second argument, a test of a block of bytes at
// once that earlier callers still pass, is not used.
template <class FoundInBlock, class IsOne>
bool NoByteFound(const char* bytes, size_t count, FoundInBlock, IsOne isOne)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (isOne(static_cast<unsigned char>(bytes[i])))
            return false;
    }
    return true;
}

#endif
