// The C library's shared random sequence, drawn from quickly: the effects
// that scatter pixels or add noise take their numbers from rand(), and a
// picture takes millions of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The shared random generator of the C library, drawn from without a call
// per number. glibc's rand() is an additive feedback generator over 31 words
// whose state setstate() hands over; the numbers are drawn from that state
// in place, exactly as rand() would, and the advanced state is handed back,
// so the stream goes on after the filter as if rand() had been called each
// time. With another C library or generator type every number comes from
// rand() itself.
class CSharedRandom
{
public:
    CSharedRandom()
    {
#if defined(__GLIBC__)
        // A state of the same type to stand in while this one is drawn from.
        m_Parking[0] = kType;
        for (int i = 1; i < 32; ++i)
            m_Parking[i] = i;
        char* current = setstate(reinterpret_cast<char*>(m_Parking));
        if (!current)
            return;
        m_Words = reinterpret_cast<int32_t*>(current);
        if (m_Words[0] % kTypes != kType || m_Words[0] / kTypes < 0 || m_Words[0] / kTypes >= kDegree)
        {
            setstate(current);
            m_Words = nullptr;
            return;
        }
        m_Rear = m_Words[0] / kTypes;
        m_Front = (m_Rear + kSeparation) % kDegree;
#endif
    }
    ~CSharedRandom()
    {
#if defined(__GLIBC__)
        if (m_Words)
        {
            m_Words[0] = kType + kTypes * m_Rear;
            setstate(reinterpret_cast<char*>(m_Words));
        }
#endif
    }
    CSharedRandom(const CSharedRandom&) = delete;
    CSharedRandom& operator=(const CSharedRandom&) = delete;

    // Whether the numbers come from glibc's state words (see GetWords).
    bool HasWords() const
    {
        return m_Words != nullptr;
    }
    // The 31 words, oldest first: the next sum is words[0] + words[28], the
    // words move on by one with the sum as the newest, and the number drawn is
    // the sum shifted right by one.
    void GetWords(uint32_t* words) const
    {
        for (int j = 0; j < kDegree; ++j)
            words[j] = static_cast<uint32_t>(m_Words[1 + (m_Front + j) % kDegree]);
    }
    // Takes the words back, oldest first, after count more numbers were drawn.
    void SetWords(const uint32_t* words, size_t count)
    {
        m_Front = static_cast<int>((static_cast<size_t>(m_Front) + count) % kDegree);
        m_Rear = (m_Front + kDegree - kSeparation) % kDegree;
        for (int j = 0; j < kDegree; ++j)
            m_Words[1 + (m_Front + j) % kDegree] = static_cast<int32_t>(words[j]);
    }

    // Draws count numbers into out, the same as count calls of Next, several
    // at a time where the processor allows.
    void Draw(int* out, size_t count);

    int Next()
    {
        if (!m_Words)
            return std::rand();
        int32_t* state = m_Words + 1;
        const uint32_t value = static_cast<uint32_t>(state[m_Front]) + static_cast<uint32_t>(state[m_Rear]);
        state[m_Front] = static_cast<int32_t>(value);
        if (++m_Front >= kDegree)
        {
            m_Front = 0;
            ++m_Rear;
        }
        else if (++m_Rear >= kDegree)
            m_Rear = 0;
        return static_cast<int>(value >> 1);
    }

private:
    static constexpr int kTypes = 5;      // generator types glibc knows
    static constexpr int kType = 3;       // the default: x^31 + x^3 + 1
    static constexpr int kDegree = 31;
    static constexpr int kSeparation = 3;
    int32_t m_Parking[32] = {};
    int32_t* m_Words = nullptr; // the handed-over state: its header word, then the 31 words
    int m_Front = 0;
    int m_Rear = 0;
};
