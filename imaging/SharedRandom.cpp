#include "imaging/SharedRandom.h"

#include "imaging/ImageMath.h"
#include "imaging/ParallelRows.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>
#include <vector>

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

namespace
{
constexpr int kDegree = 31;
using Words = std::array<uint32_t, kDegree>;

// Draws count numbers from words (oldest first) and leaves them as they
// stand after as many draws.
void DrawFromWords(int* out, size_t count, Words& words)
{
    size_t done = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (imagemath::UseAvx2() && count >= 8)
        done = DrawVector(out, count, words.data());
#endif
    for (; done < count; ++done)
    {
        const uint32_t sum = words[0] + words[28];
        std::memmove(words.data(), words.data() + 1, (kDegree - 1) * sizeof(uint32_t));
        words[kDegree - 1] = sum;
        out[done] = static_cast<int>(sum >> 1);
    }
}

// The generator's words k draws on, as sums of today's: word n + 31 is word
// n + 28 plus word n, so word n + k is the sum of words n...n + 30 with the
// coefficients of t^k modulo t^31 - t^28 - 1 (all modulo 2^32, as the words
// add up). step[i] holds those of t^(k + i), for the 31 words after k draws.
class CJump
{
public:
    explicit CJump(size_t k)
    {
        Words power{}, base{};
        power[0] = 1;
        base[1] = 1;
        for (; k > 0; k >>= 1)
        {
            if (k & 1)
                power = Multiply(power, base);
            base = Multiply(base, base);
        }
        m_Steps[0] = power;
        for (int i = 1; i < kDegree; ++i)
        {
            // Times t: the top coefficient becomes t^31 = t^28 + 1.
            const Words& before = m_Steps[i - 1];
            Words& next = m_Steps[i];
            next[0] = before[kDegree - 1];
            for (int j = 1; j < kDegree; ++j)
                next[j] = before[j - 1];
            next[28] += before[kDegree - 1];
        }
    }
    Words Apply(const Words& words) const
    {
        Words result{};
        for (int i = 0; i < kDegree; ++i)
        {
            uint32_t sum = 0;
            for (int j = 0; j < kDegree; ++j)
                sum += m_Steps[i][j] * words[j];
            result[i] = sum;
        }
        return result;
    }

private:
    static Words Multiply(const Words& a, const Words& b)
    {
        uint32_t product[2 * kDegree - 1] = {};
        for (int i = 0; i < kDegree; ++i)
            for (int j = 0; j < kDegree; ++j)
                product[i + j] += a[i] * b[j];
        for (int d = 2 * kDegree - 2; d >= kDegree; --d)
        {
            product[d - 3] += product[d];
            product[d - kDegree] += product[d];
        }
        Words result;
        std::copy(product, product + kDegree, result.begin());
        return result;
    }
    Words m_Steps[kDegree];
};

// Below this many numbers one thread draws them all.
constexpr size_t kNumbersPerThread = size_t(1) << 19;
} // namespace

void CSharedRandom::Draw(int* out, size_t count)
{
    if (!HasWords())
    {
        for (size_t i = 0; i < count; ++i)
            out[i] = Next();
        return;
    }
    Words words;
    GetWords(words.data());
    const size_t threads =
        std::min<size_t>(static_cast<size_t>(std::max(1, GetImageThreadCount())), count / kNumbersPerThread);
    if (threads <= 1)
    {
        DrawFromWords(out, count, words);
        SetWords(words.data(), count);
        return;
    }
    // Each thread draws a stretch of the numbers from the words at its
    // start, found by jumping ahead (a multiple of 8 numbers a stretch).
    const size_t stretch = ((count + threads - 1) / threads + 7) / 8 * 8;
    const CJump jump(stretch);
    std::vector<Words> starts(threads);
    starts[0] = words;
    for (size_t t = 1; t < threads; ++t)
        starts[t] = jump.Apply(starts[t - 1]);
    auto drawStretch = [&](size_t t) {
        const size_t first = t * stretch;
        DrawFromWords(out + first, std::min(count, first + stretch) - first, starts[t]);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(drawStretch, t);
    drawStretch(0);
    for (std::thread& helper : helpers)
        helper.join();
    SetWords(starts[threads - 1].data(), count);
}
