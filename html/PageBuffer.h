// CPageBuffer: the text of a generated file (page, style sheet, search index)
// as the UTF-8 bytes that are written, assembled once in the order it is
// written. A page of ten thousand objects is a few megabytes of bytes, four
// times that as a wide string: every pass over it (markers, conversions, the
// line ends, the file itself) is cheaper on the bytes.
//
// The markers generation resolves (text such as "z-index:7777" or
// "</style>\r\n<style>\r\n") are ASCII, and no byte of a multi-byte UTF-8
// sequence is ASCII, so replacing them in the bytes gives exactly what
// replacing them in the characters gives.
#pragma once

#include <wx/string.h>

#include <charconv>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

class CPageBuffer
{
public:
    CPageBuffer() = default;
    explicit CPageBuffer(const wxString& text) { Append(text); }

    // Appends the UTF-8 of text. A surrogate half is written as its three
    // bytes, as the toolkit's UTF-8 conversion writes it; a value beyond
    // Unicode is left out.
    void Append(const wxString& text);
    void Append(std::string_view bytes) { m_Bytes.append(bytes.data(), bytes.size()); }
    // The decimal digits of value, with a leading "-" when negative.
    void AppendNumber(long long value);

    CPageBuffer& operator+=(const wxString& text)
    {
        Append(text);
        return *this;
    }
    CPageBuffer& operator+=(const char* ascii)
    {
        m_Bytes.append(ascii);
        return *this;
    }
    CPageBuffer& operator+=(const CPageBuffer& other)
    {
        m_Bytes += other.m_Bytes;
        return *this;
    }
    CPageBuffer& operator=(const wxString& text)
    {
        m_Bytes.clear();
        Append(text);
        return *this;
    }

    std::string& Bytes() { return m_Bytes; }
    const std::string& Bytes() const { return m_Bytes; }
    size_t size() const { return m_Bytes.size(); }
    bool empty() const { return m_Bytes.empty(); }
    void clear() { m_Bytes.clear(); }
    void reserve(size_t bytes) { m_Bytes.reserve(bytes); }
    void swap(CPageBuffer& other) { m_Bytes.swap(other.m_Bytes); }

    // The text as characters.
    wxString ToString() const;

    // Replaces every occurrence of find from byte from on, left to right and
    // without overlaps, as wxString::Replace does; in place when the text
    // does not grow. Returns the number of replacements.
    size_t Replace(std::string_view find, std::string_view replacement, size_t from = 0);
    size_t Replace(const wxString& find, const wxString& replacement, size_t from = 0);
    // Every line end ("\n", "\r" or "\r\n") becomes CR LF.
    void ToCrLf();
    // Whether every line end is CR LF already (ToCrLf would change nothing).
    bool HasOnlyCrLf() const;

    // Removes every occurrence of the first text, left to right and without
    // overlaps, then every occurrence of the second in what is left, and so
    // on: the text the same Replace calls with an empty replacement give.
    // The text is looked through once for all the finds; the removals in
    // turn run only around what that look finds. Returns the number of
    // removals.
    size_t RemoveInTurn(std::initializer_list<std::string_view> finds);
    // The text followed by the pieces, with the removals of RemoveInTurn
    // over all of it: the joining and the removals are one sweep. The pieces
    // lie outside this buffer. With onlyCrLf, whether every line end of the
    // result is CR LF (as HasOnlyCrLf answers) is found in the same sweep.
    // With mendLineEnds, every line end of the result is made CR LF in the
    // same sweep, as ToCrLf would make them afterwards.
    //
    // With sink as well (and mendLineEnds), the result is not kept: it is
    // handed to sink a part at a time as the sweep makes it, each part while
    // it is still in the processor's cache, and the text is left empty. A
    // large page is then written to its file without being written whole
    // into memory first.
    class CSink
    {
    public:
        virtual ~CSink() = default;
        // The next bytes of the result.
        virtual void Take(std::string_view bytes) = 0;
    };
    size_t AppendRemovingInTurn(std::initializer_list<std::string_view> pieces,
                                std::initializer_list<std::string_view> finds, bool* onlyCrLf = nullptr,
                                bool mendLineEnds = false, CSink* sink = nullptr)
    {
        return AppendRemovingInTurn(pieces.begin(), pieces.size(), finds, onlyCrLf, mendLineEnds, sink);
    }
    size_t AppendRemovingInTurn(const std::string_view* pieces, size_t count,
                                std::initializer_list<std::string_view> finds, bool* onlyCrLf = nullptr,
                                bool mendLineEnds = false, CSink* sink = nullptr);

private:
    std::string m_Bytes;
};

// The decimal digits of value written at out (room for eleven bytes), with a
// leading "-" when negative: the bytes std::to_chars writes. Answers where
// they end. A page writes a few numbers for every object (a wrapper's
// position, size and z-index), nearly all of fewer than seven digits: those
// are written two digits at a time, their count told by comparisons.
inline char* PutDecimal(char* out, int value)
{
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    if (value < 0 || value >= 1000000)
        return std::to_chars(out, out + 11, value).ptr;
    const unsigned number = static_cast<unsigned>(value);
    auto pair = [](char* at, unsigned twoDigits) { std::memcpy(at, kPairs + 2 * twoDigits, 2); };
    if (number < 100)
    {
        if (number < 10)
        {
            out[0] = static_cast<char>('0' + number);
            return out + 1;
        }
        pair(out, number);
        return out + 2;
    }
    if (number < 10000)
    {
        if (number < 1000)
        {
            out[0] = static_cast<char>('0' + number / 100);
            pair(out + 1, number % 100);
            return out + 3;
        }
        pair(out, number / 100);
        pair(out + 2, number % 100);
        return out + 4;
    }
    const unsigned low = number % 10000;
    const unsigned high = number / 10000;
    char* at = out;
    if (high < 10)
        *at++ = static_cast<char>('0' + high);
    else
    {
        pair(at, high);
        at += 2;
    }
    pair(at, low / 100);
    pair(at + 2, low % 100);
    return at + 4;
}

// The first occurrence of needle in the size bytes at data, or nullptr (data
// itself for an empty needle). For the markers generation looks for in each
// object's text: candidates are found sixteen bytes at a time by the
// needle's first and last byte, without the set-up of a general search,
// which costs more than the search itself on a text of a few hundred bytes.
const char* FindBytes(const char* data, size_t size, std::string_view needle);
// The first place in the size bytes at data where any of the count needles
// occurs (whole), or nullptr; empty needles are never found. One look
// through the bytes for all of them: candidates are found sixteen bytes at
// a time by each needle's first and last byte, the needles that start with
// the same byte sharing that comparison.
const char* FindAnyBytes(const char* data, size_t size, const std::string_view* needles, size_t count);
// Whether the looks for several needles and for line ends may take 32 bytes
// at a time where the processor can (the default); off, they take 16, as on
// processors without the wider instructions.
void AllowWideByteBlocks(bool allowed);

// FindAnyBytes prepared once for the same needles in many texts (the
// markers of every object of a page). The needles' bytes must outlive it.
class CBytesFinder
{
public:
    CBytesFinder(const std::string_view* needles, size_t count);
    const char* Find(const char* data, size_t size) const;

private:
    // A place is a candidate for a needle when it holds the needle's first
    // byte and, offset bytes on, its byte there.
    struct SCandidateKey
    {
        char m_cFirst;
        size_t m_nOffset;
        char m_cByte;
    };
    template <size_t keys>
    const char* FindByKeys(const char* data, size_t size) const;

    static constexpr size_t kMost = 4;
    std::string_view m_Needles[kMost];
    size_t m_nCount = 0;
    // More needles than the shared look takes: all of them.
    const std::string_view* m_pAll = nullptr;
    size_t m_nAll = 0;
    SCandidateKey m_Keys[kMost] = {};
    size_t m_nKeys = 0;
    bool m_bSingleFirst = false; // the first key is a needle of one byte
    size_t m_nReach = 1; // one more than the largest key offset
};

bool operator==(const CPageBuffer& buffer, const wxString& text);
inline bool operator!=(const CPageBuffer& buffer, const wxString& text)
{
    return !(buffer == text);
}
