#include "core/LongTextHelpers.h"

#include <algorithm>
#include <charconv>
#include <cwchar>
#include <memory>
#include <type_traits>
#include <vector>

// Long texts are edited through the wide string that holds them.
#if !wxUSE_UNICODE_WCHAR || !wxUSE_STL_BASED_WXSTRING
#error "wxString must be stored as std::wstring"
#endif

std::wstring& StringStorage(wxString& text)
{
    // The string object itself is not const: handing out its storage for
    // writing is sound.
    return const_cast<std::wstring&>(text.ToStdWstring());
}

namespace
{
// Finds a pattern in a long text, skipping ahead by the last character of
// each window (Horspool): page texts are searched for tags of a dozen or
// more characters that start with characters found everywhere in HTML.
class CPatternSearch
{
public:
    explicit CPatternSearch(const std::wstring& pattern) : m_Pattern(pattern)
    {
        const size_t m = pattern.size();
        for (size_t& skip : m_Skip)
            skip = m;
        m_nOtherSkip = m;
        for (size_t i = 0; i + 1 < m; ++i)
        {
            const Unsigned c = static_cast<Unsigned>(pattern[i]);
            if (c < kTable)
                m_Skip[c] = m - 1 - i;
            else
                m_nOtherSkip = std::min(m_nOtherSkip, m - 1 - i);
        }
    }

    // The first occurrence at or after from, or npos.
    size_t Find(const std::wstring& text, size_t from) const
    {
        const size_t m = m_Pattern.size();
        if (m < 3)
            return text.find(m_Pattern, from);
        const size_t n = text.size();
        const wchar_t* data = text.data();
        const wchar_t* pattern = m_Pattern.data();
        const wchar_t last = pattern[m - 1];
        for (size_t pos = from; pos <= n && n - pos >= m;)
        {
            const wchar_t c = data[pos + m - 1];
            if (c == last && std::wmemcmp(data + pos, pattern, m - 1) == 0)
                return pos;
            const Unsigned code = static_cast<Unsigned>(c);
            pos += code < kTable ? m_Skip[code] : m_nOtherSkip;
        }
        return std::wstring::npos;
    }

private:
    using Unsigned = std::make_unsigned_t<wchar_t>;
    static constexpr Unsigned kTable = 128;
    const std::wstring& m_Pattern;
    size_t m_Skip[kTable];
    size_t m_nOtherSkip;
};
} // namespace

size_t ReplaceInPlace(wxString& text, const wxString& find, const wxString& replacement)
{
    if (find.empty())
        return 0;
    std::wstring& s = StringStorage(text);
    const std::wstring& from = find.ToStdWstring();
    const std::wstring& to = replacement.ToStdWstring();
    const CPatternSearch search(from);
    size_t at = search.Find(s, 0);
    if (at == std::wstring::npos)
        return 0;
    size_t count = 0;
    if (to.size() <= from.size())
    {
        // The text only shrinks: the kept pieces move to the left in place.
        size_t write = at;
        size_t read = at;
        while (at != std::wstring::npos)
        {
            if (write != read)
                std::wmemmove(&s[write], s.data() + read, at - read);
            write += at - read;
            if (!to.empty())
                std::wmemcpy(&s[write], to.data(), to.size());
            write += to.size();
            read = at + from.size();
            ++count;
            at = search.Find(s, read);
        }
        if (write != read)
            std::wmemmove(&s[write], s.data() + read, s.size() - read);
        s.resize(write + (s.size() - read));
        return count;
    }
    std::vector<size_t> positions;
    for (size_t pos = at; pos != std::wstring::npos; pos = search.Find(s, pos + from.size()))
        positions.push_back(pos);
    count = positions.size();
    const size_t growth = count * (to.size() - from.size());
    if (s.capacity() >= s.size() + growth)
    {
        // Room enough: the pieces move to the right in place, last first.
        const size_t oldSize = s.size();
        s.resize(oldSize + growth);
        size_t end = oldSize;
        for (size_t k = count; k-- > 0;)
        {
            const size_t shift = (k + 1) * (to.size() - from.size());
            const size_t pieceStart = positions[k] + from.size();
            std::wmemmove(&s[pieceStart + shift], s.data() + pieceStart, end - pieceStart);
            std::wmemcpy(&s[positions[k] + k * (to.size() - from.size())], to.data(), to.size());
            end = positions[k];
        }
        return count;
    }
    std::wstring out;
    out.reserve(s.size() + count * (to.size() - from.size()));
    size_t read = 0;
    for (; at != std::wstring::npos; at = search.Find(s, read))
    {
        out.append(s, read, at - read);
        out += to;
        read = at + from.size();
    }
    out.append(s, read, std::wstring::npos);
    s.swap(out);
    return count;
}

void AppendNumber(wxString& text, long long value)
{
    char digits[24];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof(digits), value);
    std::wstring& s = StringStorage(text);
    for (const char* c = digits; c != result.ptr; ++c)
        s += static_cast<wchar_t>(*c);
}

namespace
{
// One replacement step of a chain, fed its text piece by piece. It keeps
// back the last characters that could still start a match with what comes
// next, so its output is what ReplaceInPlace would make of the whole text.
class CReplaceStep
{
public:
    CReplaceStep(const std::wstring& from, const std::wstring& to) : m_From(from), m_To(to), m_Search(m_From) {}

    // Appends the input to the held-back text and moves to out everything
    // that no later input can change; at the end, everything.
    size_t Feed(const wchar_t* data, size_t length, bool end, std::wstring& out)
    {
        m_Pending.append(data, length);
        size_t count = 0;
        size_t read = 0;
        for (size_t at = m_Search.Find(m_Pending, 0); at != std::wstring::npos;
             at = m_Search.Find(m_Pending, read))
        {
            out.append(m_Pending, read, at - read);
            out += m_To;
            read = at + m_From.size();
            ++count;
        }
        size_t keepFrom = m_Pending.size();
        if (!end && keepFrom - read >= m_From.size())
            keepFrom -= m_From.size() - 1;
        else if (!end)
            keepFrom = read;
        out.append(m_Pending, read, keepFrom - read);
        m_Pending.erase(0, keepFrom);
        return count;
    }

private:
    std::wstring m_From;
    std::wstring m_To;
    CPatternSearch m_Search;
    std::wstring m_Pending;
};
} // namespace

size_t ReplaceStepsInPlace(wxString& text, const std::vector<std::pair<wxString, wxString>>& steps)
{
    std::vector<std::unique_ptr<CReplaceStep>> chain;
    bool grows = false;
    for (const auto& [find, replacement] : steps)
    {
        if (find.empty())
            continue;
        chain.push_back(std::make_unique<CReplaceStep>(find.ToStdWstring(), replacement.ToStdWstring()));
        grows = grows || replacement.length() > find.length();
    }
    if (chain.empty())
        return 0;
    if (chain.size() == 1)
    {
        for (const auto& [find, replacement] : steps)
            if (!find.empty())
                return ReplaceInPlace(text, find, replacement);
    }

    std::wstring& s = StringStorage(text);
    std::wstring grown;
    if (grows)
        grown.reserve(s.size() + s.size() / 8 + 64);
    // Pieces small enough that every step's copy of one stays in the cache.
    constexpr size_t kPiece = 16 * 1024;
    std::vector<std::wstring> outputs(chain.size());
    size_t count = 0;
    size_t write = 0;
    const size_t size = s.size();
    for (size_t read = 0; read < size || read == 0;)
    {
        const size_t length = std::min(kPiece, size - read);
        const bool end = read + length >= size;
        // The first step copies its input before anything is written back.
        outputs[0].clear();
        count += chain[0]->Feed(s.data() + read, length, end, outputs[0]);
        read += length;
        const std::wstring* input = &outputs[0];
        for (size_t k = 1; k < chain.size(); ++k)
        {
            outputs[k].clear();
            count += chain[k]->Feed(input->data(), input->size(), end, outputs[k]);
            input = &outputs[k];
        }
        if (grows)
        {
            grown += *input;
        }
        else
        {
            // No step lengthens its text, so the output so far is never
            // longer than the input read so far: it is written over text
            // the first step has already copied.
            std::wmemmove(&s[0] + write, input->data(), input->size());
            write += input->size();
        }
        if (end)
            break;
    }
    if (grows)
        s.swap(grown);
    else
        s.resize(write);
    return count;
}
