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

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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

// The first occurrence of needle in the size bytes at data, or nullptr (data
// itself for an empty needle).
const char* FindBytes(const char* data, size_t size, std::string_view needle);
// The first place in the size bytes at data where any of the count needles
// occurs (whole), or nullptr; empty needles are never found. One look
// through the bytes for all of them.
const char* FindAnyBytes(const char* data, size_t size, const std::string_view* needles, size_t count);

// FindAnyBytes prepared once for the same needles in many texts (the
// markers of every object of a page). The needles' bytes must outlive it.
class CBytesFinder
{
public:
    CBytesFinder(const std::string_view* needles, size_t count);
    const char* Find(const char* data, size_t size) const;

private:
    std::vector<std::string_view> m_Needles;
};

bool operator==(const CPageBuffer& buffer, const wxString& text);
inline bool operator!=(const CPageBuffer& buffer, const wxString& text)
{
    return !(buffer == text);
}
