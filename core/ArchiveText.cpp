// Compiled as C++23 (see cmake/SourceFolders.cmake) for the strings' way of
// writing characters into room that was not cleared first
// (resize_and_overwrite); the layout of a std::wstring is the same in every
// language version, so the strings made here are those of the rest of the
// program. This file sees no toolkit header.
#include "core/ArchiveText.h"

#include <cstring>
#include <cwchar>

namespace
{
// DecodeBmpUnits, made a part of each caller in this file.
inline __attribute__((always_inline)) bool DecodeUnits(wchar_t* out, const unsigned char* bytes, size_t count)
{
    unsigned surrogates = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const unsigned unit = static_cast<unsigned>(bytes[2 * i]) << 8 | bytes[2 * i + 1];
        surrogates |= (unit & 0xF800) == 0xD800;
        out[i] = static_cast<wchar_t>(unit);
    }
    return !surrogates;
}

// Writes the characters of AssignStoredUnits at out; false as DecodeBmpUnits.
inline __attribute__((always_inline)) bool WriteJoined(wchar_t* out, const wchar_t* head, size_t headLength,
                                                       wchar_t separator, const unsigned char* bytes, size_t count)
{
    if (headLength)
        std::wmemcpy(out, head, headLength);
    out += headLength;
    if (separator)
        *out++ = separator;
    return count == 0 || DecodeUnits(out, bytes, count);
}

// text becomes what AssignStoredUnits writes when no unit is a surrogate
// half; false otherwise, with the units written undecoded.
inline __attribute__((always_inline)) bool AssignUnits(std::wstring& text, const wchar_t* head, size_t headLength,
                                                       wchar_t separator, const unsigned char* bytes, size_t count)
{
    const size_t length = headLength + (separator ? 1 : 0) + count;
    bool plain = true;
#ifdef __cpp_lib_string_resize_and_overwrite
    const auto write = [&](wchar_t* out, size_t n) {
        plain = WriteJoined(out, head, headLength, separator, bytes, count);
        return n;
    };
    // The room text has is reused. A string that grows gets a block of
    // exactly the length asked for only when that is at least twice the
    // room it had (else twice that room): nearly every string read is a
    // fresh one, whose room inside it holds three characters.
    const size_t room = text.capacity();
    if (length <= room || length >= 2 * room)
    {
        text.resize_and_overwrite(length, write);
        return plain;
    }
    std::wstring fresh;
    if (length >= 2 * fresh.capacity())
    {
        fresh.resize_and_overwrite(length, write);
        text = std::move(fresh);
        return plain;
    }
#endif
    // The room is cleared first, and then written.
    std::wstring made(length, L'\0');
    plain = WriteJoined(&made[0], head, headLength, separator, bytes, count);
    text = std::move(made);
    return plain;
}

// The units decoded again with care after text's head.
__attribute__((noinline)) void AssignCarefully(std::wstring& text, size_t headLength, const unsigned char* bytes,
                                               size_t count)
{
    text.resize(headLength);
    std::uint16_t pending = 0;
    AppendDecoded(text, bytes, count, pending);
    if (pending)
        text.push_back(static_cast<wchar_t>(pending));
}
} // namespace

bool DecodeBmpUnits(wchar_t* out, const unsigned char* bytes, size_t count)
{
    return DecodeUnits(out, bytes, count);
}

bool AssignStoredUnits(std::wstring& text, const wchar_t* head, size_t headLength, wchar_t separator,
                       const unsigned char* bytes, size_t count)
{
    // Nearly no text has a surrogate half; one that has keeps the head.
    if (!AssignUnits(text, head, headLength, separator, bytes, count))
        AssignCarefully(text, headLength + (separator ? 1 : 0), bytes, count);
    return true;
}

void AppendDecoded(std::wstring& out, const unsigned char* bytes, size_t count, std::uint16_t& pendingHigh)
{
    for (size_t i = 0; i < count; ++i)
    {
        const std::uint16_t unit = static_cast<std::uint16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
        if (pendingHigh)
        {
            if (unit >= 0xDC00 && unit <= 0xDFFF)
            {
                const std::uint32_t cp =
                    0x10000 + ((static_cast<std::uint32_t>(pendingHigh) - 0xD800) << 10) + (unit - 0xDC00u);
                out.push_back(static_cast<wchar_t>(cp));
                pendingHigh = 0;
                continue;
            }
            out.push_back(static_cast<wchar_t>(pendingHigh));
            pendingHigh = 0;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF)
            pendingHigh = unit;
        else
            out.push_back(static_cast<wchar_t>(unit));
    }
}
