// Readable toolkit values in GoogleTest failure messages. Every test source
// sees this header (the tests' precompiled header includes it), so all of
// them print wxString the same way.
#pragma once

#include <wx/string.h>

#include <ostream>

inline void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_string() << '"';
}
