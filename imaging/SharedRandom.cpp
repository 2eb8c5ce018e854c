#include "imaging/SharedRandom.h"

#include "imaging/ImageMath.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

namespace
{
// Eight numbers at a time from the generator's words (oldest first, see
// CSharedRandom::GetWords). Sum n of the generator is word n - 31 plus sum
// n - 3, so with b the eight words 31 places back, sums j = 0...7 of a group
// are b[j] + b[j - 3] + b[j - 6] + (sum j mod 3 of the three before the
// group), the terms with a negative index left out; the four groups before
// are kept, they hold the 31 words. Returns how many numbers it drew (a
// multiple of 8) and leaves words as they stand after as many draws.
__attribute__((target("avx2"))) size_t DrawVector(int* out, size_t count, uint32_t* words)
{
    const __m256i upByThree = _mm256_setr_epi32(0, 0, 0, 0, 1, 2, 3, 4);
    const __m256i upBySix = _mm256_setr_epi32(0, 0, 0, 0, 0, 0, 0, 1);
    const __m256i keepThree = _mm256_setr_epi32(0, 0, 0, -1, -1, -1, -1, -1);
    const __m256i keepSix = _mm256_setr_epi32(0, 0, 0, 0, 0, 0, -1, -1);
    const __m256i lastThree = _mm256_setr_epi32(5, 6, 7, 5, 6, 7, 5, 6);
    alignas(32) uint32_t ring[32];
    ring[0] = 0;
    std::memcpy(ring + 1, words, 31 * sizeof(uint32_t));
    __m256i back4 = _mm256_load_si256(reinterpret_cast<const __m256i*>(ring));
    __m256i back3 = _mm256_load_si256(reinterpret_cast<const __m256i*>(ring + 8));
    __m256i back2 = _mm256_load_si256(reinterpret_cast<const __m256i*>(ring + 16));
    __m256i back1 = _mm256_load_si256(reinterpret_cast<const __m256i*>(ring + 24));
    size_t done = 0;
    for (; done + 8 <= count; done += 8)
    {
        const __m256i b = _mm256_alignr_epi8(_mm256_permute2x128_si256(back4, back3, 0x21), back4, 4);
        __m256i sums = _mm256_add_epi32(b, _mm256_and_si256(_mm256_permutevar8x32_epi32(b, upByThree), keepThree));
        sums = _mm256_add_epi32(sums, _mm256_and_si256(_mm256_permutevar8x32_epi32(b, upBySix), keepSix));
        sums = _mm256_add_epi32(sums, _mm256_permutevar8x32_epi32(back1, lastThree));
        back4 = back3;
        back3 = back2;
        back2 = back1;
        back1 = sums;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + done), _mm256_srli_epi32(sums, 1));
    }
    _mm256_store_si256(reinterpret_cast<__m256i*>(ring), back4);
    _mm256_store_si256(reinterpret_cast<__m256i*>(ring + 8), back3);
    _mm256_store_si256(reinterpret_cast<__m256i*>(ring + 16), back2);
    _mm256_store_si256(reinterpret_cast<__m256i*>(ring + 24), back1);
    std::memcpy(words, ring + 1, 31 * sizeof(uint32_t));
    return done;
}
} // namespace
#endif

void CSharedRandom::Draw(int* out, size_t count)
{
    size_t start = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasWords() && imagemath::UseAvx2() && count >= 8)
    {
        uint32_t words[31];
        GetWords(words);
        start = DrawVector(out, count, words);
        SetWords(words, start);
    }
#endif
    for (size_t i = start; i < count; ++i)
        out[i] = Next();
}
