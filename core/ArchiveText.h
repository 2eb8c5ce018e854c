#pragma once
// How the texts of an archive (big-endian UTF-16 units) become the program's
// wide strings. Opening a project makes thousands of strings from them:
// their characters are written once, into the strings' own room, without
// clearing that room first.
#include <cstddef>
#include <cstdint>
#include <string>

// Writes count big-endian UTF-16 units to out as one character each; false
// when one of them was a surrogate half, which the caller then decodes with
// care. Only the count units are read, so that a text at the very end of the
// bytes is read without going past them.
bool DecodeBmpUnits(wchar_t* out, const unsigned char* bytes, size_t count);

// text becomes the headLength characters at head (none when 0), then
// separator unless it is 0, then the count units at bytes decoded (pairs of
// surrogate halves joined, a lone half kept as it was stored); true. Room
// text has is reused; otherwise it is given a block of the length needed,
// as a string made at that length would be (not the doubled room of a
// growing string), written once without being cleared first.
bool AssignStoredUnits(std::wstring& text, const wchar_t* head, size_t headLength, wchar_t separator,
                       const unsigned char* bytes, size_t count);

// Appends count big-endian UTF-16 units to out, joining surrogate pairs; a
// lone surrogate is kept as it was stored. A high half at the end waits in
// pendingHigh for the units appended next.
void AppendDecoded(std::wstring& out, const unsigned char* bytes, size_t count, std::uint16_t& pendingHigh);
