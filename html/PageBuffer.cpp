#include "html/PageBuffer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
// The bytes of the UTF-8 sequence of one character, 0 for a value beyond
// Unicode.
size_t EncodedLength(std::uint32_t code)
{
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : code < 0x110000 ? 4 : 0;
}

char* Encode(std::uint32_t code, char* out)
{
    if (code < 0x80)
        *out++ = static_cast<char>(code);
    else if (code < 0x800)
    {
        *out++ = static_cast<char>(0xC0 | (code >> 6));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        *out++ = static_cast<char>(0xE0 | (code >> 12));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    else if (code < 0x110000)
    {
        *out++ = static_cast<char>(0xF0 | (code >> 18));
        *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// Calls found with the place of every line end other than CR LF in the
// bytes of data from from to to, left to right, until it answers false (the
// byte ahead of from is looked at for an LF there); a CR as the last byte
// counts only when last is set, else the byte after it decides. Answers
// false when found stopped.
template <class Found>
bool ForEachLoneLineEnd(const char* data, size_t from, size_t to, bool last, Found found)
{
    auto lone = [data, to, last](size_t at) {
        if (data[at] == '\n')
            return at == 0 || data[at - 1] != '\r';
        if (data[at] == '\r')
            return at + 1 == to ? last : data[at + 1] != '\n';
        return false;
    };
    size_t at = from;
    if (at == 0 && at < to)
    {
        if (lone(at) && !found(at))
            return false;
        ++at;
    }
#if defined(__SSE2__)
    // Sixteen bytes at a time, each against the bytes before and after it:
    // a page has a line end every few dozen bytes.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; at + 17 <= to; at += 16)
    {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at - 1));
        const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + 1));
        const __m128i loneLf = _mm_andnot_si128(_mm_cmpeq_epi8(before, cr), _mm_cmpeq_epi8(here, lf));
        const __m128i loneCr = _mm_andnot_si128(_mm_cmpeq_epi8(after, lf), _mm_cmpeq_epi8(here, cr));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(loneLf, loneCr)));
        while (mask != 0)
        {
            if (!found(at + static_cast<size_t>(__builtin_ctz(mask))))
                return false;
            mask &= mask - 1;
        }
    }
#endif
    for (; at < to; ++at)
    {
        if (lone(at) && !found(at))
            return false;
    }
    return true;
}

bool HoldsLoneLineEnd(const char* data, size_t from, size_t to, bool last)
{
    return !ForEachLoneLineEnd(data, from, to, last, [](size_t) { return false; });
}
} // namespace

void CPageBuffer::Append(const wxString& text)
{
    const std::wstring& in = text.ToStdWstring();
    const wchar_t* data = in.data();
    const size_t length = in.size();
    if (length == 0)
        return;
    // Generated text is mostly ASCII: blocks of sixteen characters are
    // checked and narrowed as they are.
    const size_t start = m_Bytes.size();
    m_Bytes.resize(start + length);
    char* out = &m_Bytes[start];
    size_t i = 0;
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4, "four bytes a character");
    const __m128i high = _mm_set1_epi32(~0x7F);
    for (; i + 16 <= length; i += 16, out += 16)
    {
        const __m128i* source = reinterpret_cast<const __m128i*>(data + i);
        const __m128i a = _mm_loadu_si128(source);
        const __m128i b = _mm_loadu_si128(source + 1);
        const __m128i c = _mm_loadu_si128(source + 2);
        const __m128i d = _mm_loadu_si128(source + 3);
        const __m128i any = _mm_and_si128(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)), high);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) != 0xFFFF)
            break;
        // Values below 0x80 pack without saturating.
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), packed);
    }
#else
    constexpr size_t kBlock = 16;
    while (i + kBlock <= length)
    {
        std::uint32_t any = 0;
        for (size_t k = 0; k < kBlock; ++k)
            any |= static_cast<std::uint32_t>(data[i + k]);
        if (any >= 0x80)
            break;
        for (size_t k = 0; k < kBlock; ++k)
            out[k] = static_cast<char>(data[i + k]);
        out += kBlock;
        i += kBlock;
    }
#endif
    size_t ascii = i;
    while (ascii < length && static_cast<std::uint32_t>(data[ascii]) < 0x80)
        *out++ = static_cast<char>(data[ascii++]);
    if (ascii == length)
        return;

    // The rest holds other characters: its exact length first.
    size_t rest = 0;
    for (size_t k = ascii; k < length; ++k)
        rest += EncodedLength(static_cast<std::uint32_t>(data[k]));
    const size_t done = static_cast<size_t>(out - m_Bytes.data());
    m_Bytes.resize(done + rest);
    out = &m_Bytes[done];
    for (size_t k = ascii; k < length; ++k)
        out = Encode(static_cast<std::uint32_t>(data[k]), out);
}

void CPageBuffer::AppendNumber(long long value)
{
    char digits[24];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof(digits), value);
    m_Bytes.append(digits, static_cast<size_t>(result.ptr - digits));
}

const char* FindBytes(const char* data, size_t size, std::string_view needle)
{
    const size_t length = needle.size();
    if (length == 0)
        return data;
    if (size < length)
        return nullptr;
    if (length == 1)
        return static_cast<const char*>(std::memchr(data, needle[0], size));
    const char first = needle.front();
    const char last = needle.back();
    // Positions 0 to candidates - 1 can start the needle.
    const size_t candidates = size - length + 1;
    size_t at = 0;
#if defined(__SSE2__)
    const __m128i firsts = _mm_set1_epi8(first);
    const __m128i lasts = _mm_set1_epi8(last);
    for (; at + 16 <= candidates; at += 16)
    {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + length - 1));
        unsigned mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, firsts), _mm_cmpeq_epi8(ends, lasts))));
        while (mask != 0)
        {
            const size_t hit = at + static_cast<size_t>(__builtin_ctz(mask));
            if (std::memcmp(data + hit + 1, needle.data() + 1, length - 2) == 0)
                return data + hit;
            mask &= mask - 1;
        }
    }
#endif
    for (; at < candidates; ++at)
    {
        if (data[at] == first && data[at + length - 1] == last &&
            std::memcmp(data + at + 1, needle.data() + 1, length - 2) == 0)
            return data + at;
    }
    return nullptr;
}

size_t CPageBuffer::Replace(std::string_view find, std::string_view replacement, size_t from)
{
    if (find.empty() || from >= m_Bytes.size())
        return 0;
    std::string& s = m_Bytes;
    auto search = [&s, &find](size_t pos) -> size_t {
        if (pos > s.size() || s.size() - pos < find.size())
            return std::string::npos;
        const void* hit = ::memmem(s.data() + pos, s.size() - pos, find.data(), find.size());
        return hit ? static_cast<size_t>(static_cast<const char*>(hit) - s.data()) : std::string::npos;
    };
    size_t at = search(from);
    if (at == std::string::npos)
        return 0;
    size_t count = 0;
    if (replacement.size() <= find.size())
    {
        // The text only shrinks: the kept pieces move to the left in place.
        size_t write = at;
        size_t read = at;
        while (at != std::string::npos)
        {
            if (write != read)
                std::memmove(&s[write], s.data() + read, at - read);
            write += at - read;
            if (!replacement.empty())
                std::memcpy(&s[write], replacement.data(), replacement.size());
            write += replacement.size();
            read = at + find.size();
            ++count;
            at = search(read);
        }
        if (write != read)
            std::memmove(&s[write], s.data() + read, s.size() - read);
        s.resize(write + (s.size() - read));
        return count;
    }
    std::string out;
    out.reserve(s.size() + (s.size() / 16) + replacement.size());
    out.append(s, 0, at);
    size_t read = at;
    while (at != std::string::npos)
    {
        out.append(s, read, at - read);
        out.append(replacement.data(), replacement.size());
        read = at + find.size();
        ++count;
        at = search(read);
    }
    out.append(s, read, std::string::npos);
    s.swap(out);
    return count;
}

size_t CPageBuffer::Replace(const wxString& find, const wxString& replacement, size_t from)
{
    const CPageBuffer findBytes(find);
    const CPageBuffer replacementBytes(replacement);
    return Replace(std::string_view(findBytes.Bytes()), std::string_view(replacementBytes.Bytes()), from);
}

void CPageBuffer::ToCrLf()
{
    std::string& text = m_Bytes;
    const size_t length = text.size();
    const char* data = text.data();
    // Generated text mostly has CR LF already; the few lone line ends are
    // found first, each of which grows by one byte.
    std::vector<size_t> lone;
    ForEachLoneLineEnd(data, 0, length, true, [&lone](size_t at) {
        lone.push_back(at);
        return true;
    });
    if (lone.empty())
        return;

    // The text grows in place (a page keeps room for it): from the end, each
    // piece after a lone line end moves right by the number of line ends up
    // to it, and the line end becomes CR LF.
    text.resize(length + lone.size());
    char* bytes = &text[0];
    size_t pieceEnd = length;
    for (size_t k = lone.size(); k-- > 0;)
    {
        const size_t at = lone[k];
        std::memmove(bytes + at + 1 + (k + 1), bytes + at + 1, pieceEnd - at - 1);
        bytes[at + k] = '\r';
        bytes[at + k + 1] = '\n';
        pieceEnd = at;
    }
}

namespace
{
// The removals of RemoveInTurn over a text that arrives a piece at a time.
// Removal k reads the bytes from m_Read[k] up to what removal k - 1 has
// written (the text itself for the first) and writes what it keeps from
// m_Write[k] on, never beyond where it reads: all of them work in the one
// buffer, each a little behind the one before it.
class CRemovalSweep
{
public:
    static constexpr size_t kMaxFinds = 8;
    // The bytes that arrive between two steps: the removals of a piece of
    // this size work in the processor's cache.
    static constexpr size_t kPiece = 32 * 1024;

    explicit CRemovalSweep(std::initializer_list<std::string_view> finds)
    {
        for (std::string_view find : finds)
        {
            // An empty text is never found (as Replace finds none).
            if (find.empty())
                continue;
            if (m_nCount == kMaxFinds)
            {
                m_bTooMany = true;
                break;
            }
            m_Finds[m_nCount++] = find;
        }
    }
    bool TooMany() const { return m_bTooMany; }
    void CheckLineEnds() { m_bCheckLineEnds = true; }
    bool HoldsLoneLineEnd() const { return m_bLoneLineEnd; }
    size_t Removed() const { return m_nRemoved; }
    // Where the result ends once all available bytes are through.
    size_t End(size_t available) const { return m_nCount == 0 ? available : m_Write[m_nCount - 1]; }

    // The bytes of data up to available have arrived; complete: no more come.
    // data may move between steps (only the offsets are kept).
    void Step(char* data, size_t available, bool complete)
    {
        size_t limit = available;
        for (size_t k = 0; k < m_nCount; ++k)
        {
            Run(data, k, limit, complete);
            limit = m_Write[k];
        }
        if (m_bCheckLineEnds && !m_bLoneLineEnd && limit > m_nChecked)
        {
            m_bLoneLineEnd = ::HoldsLoneLineEnd(data, m_nChecked, limit, complete);
            // A CR at the end is looked at again with the byte after it.
            m_nChecked = !complete && data[limit - 1] == '\r' ? limit - 1 : limit;
        }
    }

    // Once all bytes up to available have arrived and a step has been
    // taken, the bytes each removal has still to read (the last few, where an
    // occurrence may yet start) move down, one after another, to just after
    // the result so far: the bytes that arrive next then stand where each
    // removal keeps them, and none of them moves until a removal finds
    // something. Answers where the arrived bytes now end.
    size_t Compact(char* data, size_t available)
    {
        if (m_nCount == 0)
            return available;
        size_t at = m_Write[m_nCount - 1];
        for (size_t k = m_nCount; k-- > 0;)
        {
            const size_t limit = k == 0 ? available : m_Write[k - 1];
            const size_t rest = limit - m_Read[k];
            if (at != m_Read[k] && rest != 0)
                std::memmove(data + at, data + m_Read[k], rest);
            m_Read[k] = at;
            if (k + 1 < m_nCount)
                m_Write[k] = at;
            at += rest;
        }
        return at;
    }

private:
    // Keeps the bytes of removal k from its reading place up to to.
    void Keep(char* data, size_t k, size_t to)
    {
        const size_t length = to - m_Read[k];
        if (length != 0 && m_Write[k] != m_Read[k])
            std::memmove(data + m_Write[k], data + m_Read[k], length);
        m_Write[k] += length;
        m_Read[k] = to;
    }

    void Run(char* data, size_t k, size_t limit, bool complete)
    {
        const std::string_view find = m_Finds[k];
        for (;;)
        {
            const size_t read = m_Read[k];
            const size_t available = limit - read;
            const void* hit =
                available >= find.size() ? FindBytes(data + read, available, find) : nullptr;
            if (hit)
            {
                const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - data);
                Keep(data, k, at);
                m_Read[k] = at + find.size();
                ++m_nRemoved;
                continue;
            }
            // While more bytes come, an occurrence can still start in the
            // last find.size() - 1 bytes.
            size_t safe = limit;
            if (!complete)
                safe = available >= find.size() ? limit - (find.size() - 1) : read;
            Keep(data, k, safe);
            return;
        }
    }

    std::string_view m_Finds[kMaxFinds];
    size_t m_Read[kMaxFinds] = {};
    size_t m_Write[kMaxFinds] = {};
    size_t m_nCount = 0;
    size_t m_nRemoved = 0;
    size_t m_nChecked = 0;
    bool m_bTooMany = false;
    bool m_bCheckLineEnds = false;
    bool m_bLoneLineEnd = false;
};
} // namespace

bool CPageBuffer::HasOnlyCrLf() const
{
    return !HoldsLoneLineEnd(m_Bytes.data(), 0, m_Bytes.size(), true);
}

size_t CPageBuffer::RemoveInTurn(std::initializer_list<std::string_view> finds)
{
    return AppendRemovingInTurn(nullptr, 0, finds);
}

size_t CPageBuffer::AppendRemovingInTurn(const std::string_view* pieces, size_t count,
                                         std::initializer_list<std::string_view> finds, bool* onlyCrLf)
{
    CRemovalSweep sweep(finds);
    if (sweep.TooMany())
    {
        for (size_t i = 0; i < count; ++i)
            Append(pieces[i]);
        size_t removed = 0;
        for (std::string_view find : finds)
            removed += Replace(find, std::string_view());
        if (onlyCrLf)
            *onlyCrLf = HasOnlyCrLf();
        return removed;
    }
    if (onlyCrLf)
        sweep.CheckLineEnds();

    std::string& s = m_Bytes;
    size_t total = s.size();
    for (size_t i = 0; i < count; ++i)
        total += pieces[i].size();
    // No piece may be moved once the sweep runs over the buffer: room for
    // all of it is made first.
    if (s.capacity() < total)
        s.reserve(total);

    // The text already there goes first, a part at a time; the bytes the
    // removals have passed make room as they go.
    size_t fed = 0;
    while (fed < s.size())
    {
        fed = std::min(s.size(), fed + CRemovalSweep::kPiece);
        sweep.Step(&s[0], fed, false);
    }
    // Then the pieces: they arrive just after the bytes the removals have
    // still to read (Compact), and the removals take a step whenever a
    // part's worth of bytes has arrived.
    for (size_t i = 0; i < count; ++i)
    {
        const std::string_view piece = pieces[i];
        for (size_t at = 0; at < piece.size();)
        {
            if (fed == s.size() && !s.empty())
            {
                s.resize(sweep.Compact(&s[0], s.size()));
                fed = s.size();
            }
            const size_t length = std::min(piece.size() - at, CRemovalSweep::kPiece);
            s.append(piece.data() + at, length);
            at += length;
            if (s.size() - fed >= CRemovalSweep::kPiece)
            {
                fed = s.size();
                sweep.Step(&s[0], fed, false);
            }
        }
    }
    sweep.Step(s.empty() ? nullptr : &s[0], s.size(), true);
    s.resize(sweep.End(s.size()));
    if (onlyCrLf)
        *onlyCrLf = !sweep.HoldsLoneLineEnd();
    return sweep.Removed();
}

bool operator==(const CPageBuffer& buffer, const wxString& text)
{
    return buffer.Bytes() == CPageBuffer(text).Bytes();
}

wxString CPageBuffer::ToString() const
{
    // The page is ASCII but for its texts: well-formed sequences are decoded
    // here at once, anything else (a surrogate half the toolkit wrote, a
    // damaged sequence) as the toolkit decodes it.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(m_Bytes.data());
    const size_t length = m_Bytes.size();
    std::wstring text;
    text.resize(length);
    size_t out = 0;
    for (size_t i = 0; i < length;)
    {
        const unsigned char c = bytes[i];
        if (c < 0x80)
        {
            text[out++] = static_cast<wchar_t>(c);
            ++i;
            continue;
        }
        auto continuation = [&](size_t at) { return at < length && (bytes[at] & 0xC0) == 0x80; };
        char32_t code = 0;
        size_t size = 0;
        if (c >= 0xC2 && c <= 0xDF && continuation(i + 1))
        {
            code = (char32_t(c & 0x1F) << 6) | (bytes[i + 1] & 0x3F);
            size = 2;
        }
        else if ((c & 0xF0) == 0xE0 && continuation(i + 1) && continuation(i + 2))
        {
            code = (char32_t(c & 0x0F) << 12) | (char32_t(bytes[i + 1] & 0x3F) << 6) | (bytes[i + 2] & 0x3F);
            size = 3;
            if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))
                size = 0;
        }
        else if (c >= 0xF0 && c <= 0xF4 && continuation(i + 1) && continuation(i + 2) && continuation(i + 3))
        {
            code = (char32_t(c & 0x07) << 18) | (char32_t(bytes[i + 1] & 0x3F) << 12) |
                   (char32_t(bytes[i + 2] & 0x3F) << 6) | (bytes[i + 3] & 0x3F);
            size = 4;
            if (code < 0x10000 || code > 0x10FFFF)
                size = 0;
        }
        if (size == 0 || sizeof(wchar_t) < 4)
            return wxString::FromUTF8(m_Bytes.data(), m_Bytes.size());
        text[out++] = static_cast<wchar_t>(code);
        i += size;
    }
    text.resize(out);
    return wxString(text);
}
