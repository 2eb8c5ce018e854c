#include "core/PageBuffer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string.h>
#include <string>
#include <vector>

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
    // The next CR and the next LF, each found by the library's search over
    // many bytes at a time: line ends are few among a page's bytes.
    auto next = [data, to](char c, size_t at) {
        if (at >= to)
            return to;
        const void* hit = std::memchr(data + at, c, to - at);
        return hit ? static_cast<size_t>(static_cast<const char*>(hit) - data) : to;
    };
    size_t cr = next('\r', from);
    size_t lf = next('\n', from);
    while (true)
    {
        const size_t at = std::min(cr, lf);
        if (at >= to)
            return true;
        if (lone(at) && !found(at))
            return false;
        if (at == cr)
            cr = next('\r', at + 1);
        else
            lf = next('\n', at + 1);
    }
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
    // Generated text is mostly ASCII: its characters are narrowed as they
    // are until the first other one.
    const size_t start = m_Bytes.size();
    m_Bytes.resize(start + length);
    char* out = &m_Bytes[start];
    size_t ascii = 0;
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
    if (needle.empty())
        return data;
    // The C library's search looks at pairs of bytes: a needle that starts
    // with a byte as common in stored texts as "f" is not compared at each.
    return static_cast<const char*>(::memmem(data, size, needle.data(), needle.size()));
}

CBytesFinder::CBytesFinder(const std::string_view* needles, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (!needles[i].empty())
            m_Needles.push_back(needles[i]);
    }
}

const char* CBytesFinder::Find(const char* data, size_t size) const
{
    if (m_Needles.empty() || size == 0)
        return nullptr;
    // Each needle is looked for on its own, a window at a time, so that a
    // needle that stands far ahead or nowhere costs no more than the window.
    // The library's search skips ahead on a mismatch by pairs of bytes, so a
    // needle that starts with a byte as common as a blank or a "<" is not
    // compared at each of them.
    constexpr size_t kWindow = 4096;
    for (size_t start = 0; start < size; start += kWindow)
    {
        const size_t starts = std::min(kWindow, size - start);
        const char* first = nullptr;
        for (const std::string_view needle : m_Needles)
        {
            // The needle may start in the window and end after it.
            const char* const from = data + start;
            const char* to = from + std::min(size - start, starts + needle.size() - 1);
            // Only a place before the one already found would do.
            if (first)
                to = std::min(to, first + needle.size() - 1);
            if (to < from + needle.size())
                continue;
            const char* const at = static_cast<const char*>(
                needle.size() == 1 ? std::memchr(from, needle.front(), size_t(to - from))
                                   : ::memmem(from, size_t(to - from), needle.data(), needle.size()));
            if (at && (!first || at < first))
                first = at;
        }
        if (first)
            return first;
    }
    return nullptr;
}

const char* FindAnyBytes(const char* data, size_t size, const std::string_view* needles, size_t count)
{
    return CBytesFinder(needles, count).Find(data, size);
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
// The removals of RemoveInTurn over a text that arrives a part at a time.
//
// A removal takes an occurrence of its text that stood in the text from the
// start, or one that the removals before it made by joining the bytes around
// what they took out; the bytes of the latter lie less than the removals'
// lengths from an occurrence of the first kind. So one look through the text
// for all the texts at once finds every place where something can happen:
// the removals run one after another over a window around each group of such
// occurrences, reaching far enough on both sides that no removal can reach
// its edge, and the bytes between the windows are kept as they are. Left to
// right and without overlaps, each removal then takes in a window exactly
// what it takes there in the whole text.
class CRemovalWindows
{
public:
    static constexpr size_t kMaxFinds = 8;
    // The bytes that arrive between two steps: a step works in the
    // processor's cache.
    static constexpr size_t kPiece = 32 * 1024;

    CRemovalWindows(std::string& text, std::initializer_list<std::string_view> finds) : m_Text(text)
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
            m_nLongest = std::max(m_nLongest, find.size());
            m_nMargin += find.size();
        }
        m_nMargin += m_nLongest;
        m_Finder = CBytesFinder(m_Finds, m_nCount);
    }
    bool TooMany() const { return m_bTooMany; }
    void CheckLineEnds() { m_bCheckLineEnds = true; }
    // The result is written into out with every line end made CR LF, as
    // ToCrLf would make them afterwards, instead of in place.
    void MendInto(std::string& out) { m_pOut = &out; }
    bool HoldsLoneLineEnd() const { return m_bLoneLineEnd; }
    size_t Removed() const { return m_nRemoved; }
    // Where the result ends once the complete step is taken.
    size_t End() const { return m_nOut; }

    // The bytes of the text up to available have arrived; complete: no more
    // come.
    void Step(size_t available, bool complete)
    {
        char* data = m_Text.empty() ? nullptr : &m_Text[0];
        const size_t rawEnd = Raw(available);
        // Occurrences are looked for where every text fits whole, until the
        // last bytes are there; with nothing to find, over every byte there.
        const size_t scanTo = complete || m_nLongest == 0 ? rawEnd
                              : rawEnd >= m_nLongest      ? rawEnd - m_nLongest + 1
                                                          : 0;
        while (m_nScanned < scanTo)
        {
            const size_t from = Index(m_nScanned);
            const char* hit = m_Finder.Find(data + from, available - from);
            const size_t at = hit ? m_nScanned + static_cast<size_t>(hit - (data + from)) : scanTo;
            if (at >= scanTo)
            {
                m_nScanned = scanTo;
                break;
            }
            AddWindow(at);
            m_nScanned = at + 1;
        }

        // The bytes before safe can be part of no window found later.
        size_t safe = complete ? rawEnd : m_nScanned >= m_nMargin ? m_nScanned - m_nMargin : 0;
        safe = std::max(safe, m_nRawPending);
        size_t done = 0;
        for (; done < m_Windows.size(); ++done)
        {
            SWindow& window = m_Windows[done];
            if (complete)
                window.m_nEnd = std::min(window.m_nEnd, rawEnd);
            else if (window.m_nEnd >= safe)
                break;
            Keep(data, window.m_nStart - m_nRawPending);
            RemoveInWindow(data, window.m_nEnd - window.m_nStart);
        }
        m_Windows.erase(m_Windows.begin(), m_Windows.begin() + static_cast<std::ptrdiff_t>(done));
        const size_t quietEnd = m_Windows.empty() ? safe : std::min(safe, m_Windows.front().m_nStart);
        if (quietEnd > m_nRawPending)
            Keep(data, quietEnd - m_nRawPending);

        if (m_pOut)
        {
            if (complete && m_bOpenCr)
                m_pOut->push_back('\n');
            return;
        }
        if (m_bCheckLineEnds && !m_bLoneLineEnd && m_nOut > m_nChecked)
        {
            m_bLoneLineEnd = ::HoldsLoneLineEnd(data, m_nChecked, m_nOut, complete);
            // A CR at the end is looked at again with the byte after it.
            m_nChecked = !complete && data[m_nOut - 1] == '\r' ? m_nOut - 1 : m_nOut;
        }
    }

    // Once a step has been taken over all bytes that arrived, the bytes not
    // decided yet move down to just after the result, so that the bytes that
    // arrive next stand where they are kept and none of them moves until a
    // window is written before them. A long window waiting is left where it
    // is instead of being moved with every part. Answers where the text now
    // ends.
    size_t Compact()
    {
        const size_t rest = m_Text.size() - m_nPending;
        if (m_pOut)
        {
            // The result is elsewhere: the bytes written out are dropped.
            if (m_nPending != 0 && rest <= 2 * kPiece)
            {
                m_Text.erase(0, m_nPending);
                m_nPending = 0;
            }
            return m_Text.size();
        }
        if (m_nOut != m_nPending && rest <= 2 * kPiece)
        {
            if (rest != 0)
                std::memmove(&m_Text[m_nOut], m_Text.data() + m_nPending, rest);
            m_nPending = m_nOut;
            m_Text.resize(m_nOut + rest);
        }
        return m_Text.size();
    }

private:
    struct SWindow
    {
        size_t m_nStart; // in the text as it arrived
        size_t m_nEnd;
    };

    // Places in the text as it arrived, and where its bytes not decided yet
    // stand now.
    size_t Raw(size_t index) const { return m_nRawPending + (index - m_nPending); }
    size_t Index(size_t raw) const { return m_nPending + (raw - m_nRawPending); }

    void AddWindow(size_t at)
    {
        const size_t start = std::max(at >= m_nMargin ? at - m_nMargin : 0, m_nRawPending);
        const size_t end = at + m_nLongest + m_nMargin;
        if (!m_Windows.empty() && start <= m_Windows.back().m_nEnd)
            m_Windows.back().m_nEnd = std::max(m_Windows.back().m_nEnd, end);
        else
            m_Windows.push_back({start, end});
    }

    // Keeps the next length bytes as they are.
    void Keep(char* data, size_t length)
    {
        if (length == 0)
            return;
        if (m_pOut)
            Emit(data + m_nPending, length);
        else
        {
            if (m_nOut != m_nPending)
                std::memmove(data + m_nOut, data + m_nPending, length);
            m_nOut += length;
        }
        m_nPending += length;
        m_nRawPending += length;
    }

    // The removals one after another over the next length bytes.
    void RemoveInWindow(char* data, size_t length)
    {
        CPageBuffer window;
        window.Append(std::string_view(data + m_nPending, length));
        for (size_t k = 0; k < m_nCount; ++k)
            m_nRemoved += window.Replace(m_Finds[k], std::string_view());
        if (m_pOut)
            Emit(window.Bytes().data(), window.size());
        else
        {
            // Removals only shorten the window.
            if (!window.empty())
                std::memmove(data + m_nOut, window.Bytes().data(), window.size());
            m_nOut += window.size();
        }
        m_nPending += length;
        m_nRawPending += length;
    }

    // Appends the size bytes at text to the result with their line ends
    // mended. A CR at the end waits for the byte after it.
    void Emit(const char* text, size_t size)
    {
        if (size == 0)
            return;
        std::string& out = *m_pOut;
        size_t copied = 0;
        if (m_bOpenCr)
        {
            m_bOpenCr = false;
            out.push_back('\n');
            if (text[0] == '\n')
                copied = 1;
        }
        // A lone LF gets its CR and goes with the bytes after it; a lone CR
        // goes with the bytes before it and gets its LF.
        ForEachLoneLineEnd(text, copied, size, false, [&out, text, &copied](size_t at) {
            if (text[at] == '\n')
            {
                out.append(text + copied, at - copied);
                out.push_back('\r');
                copied = at;
            }
            else
            {
                out.append(text + copied, at + 1 - copied);
                out.push_back('\n');
                copied = at + 1;
            }
            return true;
        });
        out.append(text + copied, size - copied);
        m_bOpenCr = text[size - 1] == '\r';
    }

    std::string& m_Text;
    std::string_view m_Finds[kMaxFinds];
    size_t m_nCount = 0;
    CBytesFinder m_Finder{nullptr, 0};
    size_t m_nLongest = 0;
    size_t m_nMargin = 0;          // how far a window reaches beyond its occurrences
    size_t m_nOut = 0;             // the result so far: the bytes before it
    size_t m_nPending = 0;         // where the bytes not decided yet start
    size_t m_nRawPending = 0;      // their place in the text as it arrived
    size_t m_nScanned = 0;         // the places before it were looked at for occurrences
    std::vector<SWindow> m_Windows; // not written yet, in order
    size_t m_nRemoved = 0;
    size_t m_nChecked = 0;
    std::string* m_pOut = nullptr;
    bool m_bOpenCr = false;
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
                                         std::initializer_list<std::string_view> finds, bool* onlyCrLf,
                                         bool mendLineEnds, CSink* sink)
{
    std::string& s = m_Bytes;
    if (!mendLineEnds)
        sink = nullptr;
    CRemovalWindows sweep(s, finds);
    if (sweep.TooMany())
    {
        for (size_t i = 0; i < count; ++i)
            Append(pieces[i]);
        size_t removed = 0;
        for (std::string_view find : finds)
            removed += Replace(find, std::string_view());
        if (mendLineEnds)
            ToCrLf();
        if (onlyCrLf)
            *onlyCrLf = HasOnlyCrLf();
        if (sink)
        {
            sink->Take(s);
            s.clear();
        }
        return removed;
    }
    if (onlyCrLf)
        sweep.CheckLineEnds();

    size_t total = s.size();
    for (size_t i = 0; i < count; ++i)
        total += pieces[i].size();
    std::string mended;
    // With a sink, the result is handed on whenever this much of it is
    // ready, and its text is used again for the next part: a quarter of a
    // megabyte is written in one call, while it is still in the processor's
    // cache.
    constexpr size_t kHandOn = 8 * CRemovalWindows::kPiece;
    auto handOn = [sink, &mended](size_t least) {
        if (sink && mended.size() >= least && !mended.empty())
        {
            sink->Take(mended);
            mended.clear();
        }
    };
    if (mendLineEnds)
    {
        // The result grows by a byte per mended line end: it is written
        // once into a text of its own, and the pieces pass through the
        // start of this one, a part at a time.
        mended.reserve(sink ? kHandOn + 2 * CRemovalWindows::kPiece : total + total / 64 + 64);
        sweep.MendInto(mended);
    }
    else if (s.capacity() < total)
    {
        // The text never grows beyond all of it: room is made once.
        s.reserve(total);
    }

    // The text already there goes first, a part at a time.
    size_t fed = 0;
    while (fed < s.size())
    {
        fed = std::min(s.size(), fed + CRemovalWindows::kPiece);
        sweep.Step(fed, false);
        handOn(kHandOn);
    }
    // Then the pieces: they arrive just after the bytes not decided yet
    // (Compact), and the sweep takes a step whenever a part's worth of bytes
    // has arrived.
    for (size_t i = 0; i < count; ++i)
    {
        const std::string_view piece = pieces[i];
        for (size_t at = 0; at < piece.size();)
        {
            if (fed == s.size() && !s.empty())
                fed = sweep.Compact();
            const size_t length = std::min(piece.size() - at, CRemovalWindows::kPiece);
            s.append(piece.data() + at, length);
            at += length;
            if (s.size() - fed >= CRemovalWindows::kPiece)
            {
                fed = s.size();
                sweep.Step(fed, false);
                handOn(kHandOn);
            }
        }
    }
    sweep.Step(s.size(), true);
    handOn(0);
    if (sink)
        s.clear();
    else if (mendLineEnds)
        s.swap(mended);
    else
        s.resize(sweep.End());
    if (onlyCrLf)
        *onlyCrLf = mendLineEnds || !sweep.HoldsLoneLineEnd();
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
