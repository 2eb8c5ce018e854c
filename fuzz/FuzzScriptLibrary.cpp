// Feeds arbitrary text to the reader of the ready-to-use script library, as
// a user may replace js.dat with anything: nothing may crash, leak or run
// away, every script read stays within the library's caps, and every
// resource name it publishes under is a plain file name.
#include "objects/script/ScriptLibrary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    if (text.empty() && size > 0)
        text = wxString(reinterpret_cast<const char*>(data), wxConvISO8859_1, size);
    CScriptLibrary library;
    library.Parse(text);
    if (library.m_arrEntries.size() > CScriptLibrary::MaxEntries)
        abort();
    for (const SScriptEntry& entry : library.m_arrEntries)
    {
        if (entry.m_arrParameters.size() > CScriptLibrary::MaxParameters)
            abort();
        if (library.Find(entry.m_strName) == nullptr)
            abort();
        for (const SScriptResource& resource : entry.m_arrResources)
        {
            const wxString name = CScriptLibrary::ResourceFileName(resource.m_strName);
            if (name.Contains("/") || name.Contains("\\") || name.StartsWith("."))
                abort();
        }
    }
    std::vector<unsigned char> bytes;
    if (CScriptLibrary::DecodeBase64(text, bytes) && bytes.size() > text.length())
        abort();
    (void)CScriptLibrary::DecodeText(text);
    return 0;
}
