// Reads arbitrary bytes as an archive: every reader must stop cleanly at the
// first error, never allocate from an unchecked count and never crash.
#include "core/wxSerialize.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxInitialize();
    wxLog::EnableLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    wxMemoryInputStream in(data, size);
    wxSerialize ar(in);
    for (int step = 0; step < 4096 && ar.IsOk(); ++step)
    {
        wxFileOffset pos = in.TellI();
        // Read whatever item the next byte names, so every reader is reached.
        uint8_t type = (pos >= 0 && static_cast<size_t>(pos) < size) ? data[pos] : 0;
        switch (type)
        {
        case 'b': { bool v; ar >> v; break; }
        case 'c': { unsigned char v; ar >> v; break; }
        case 'w': { unsigned short v; ar >> v; break; }
        case 'l': { unsigned int v; ar >> v; break; }
        case 'q': { unsigned long long v; ar >> v; break; }
        case 'i': {
            if (step % 3 == 0) { wxArrayString list; SerializeStringArray(ar, list); }
            else { int v; ar >> v; }
            break;
        }
        case 'I': { wxPoint v; ar >> v; break; }
        case 'd': { double v; ar >> v; break; }
        case 's': { wxString v; ar >> v; break; }
        case 'a': { wxArrayString v; ar >> v; break; }
        case 't': { wxDateTime v; ar >> v; break; }
        case 'r': { wxMemoryBuffer v; ar.Read(v); break; }
        default: { wxColour c; SerializeColor(ar, c); break; }
        }
    }
    return 0;
}
