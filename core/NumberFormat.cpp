#include "core/NumberFormat.h"

#include <charconv>

wxString FormatFixed(double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 60)
        decimals = 60;
    // Enough for the 309 integer digits of the largest double, a sign, the
    // point and the decimals.
    char buffer[400];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return wxEmptyString;
    return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
}
