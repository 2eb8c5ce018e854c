// Fuzz target of the HTML import's reading step: any bytes, decoded as the
// import decodes a page, must be read into a page description (head, style
// sheets, positioned or flowing objects) without a crash, a hang or a
// sanitizer report.
#include "html/HtmlImportCollector.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    wxString text = wxString::FromUTF8(bytes, size);
    if (text.empty() && size > 0)
        text = wxString(bytes, wxConvISO8859_1, size);
    SImportedPage page;
    CHtmlImportCollector collector;
    collector.ImportHtml(text, page);
    // Every object the walk made is whole: a form index points at a form.
    for (const SImportedObject& object : page.m_arrObjects)
    {
        if (object.m_nForm >= 0 &&
            (static_cast<size_t>(object.m_nForm) >= page.m_arrObjects.size() ||
             page.m_arrObjects[static_cast<size_t>(object.m_nForm)].m_nKind != SImportedObject::Form))
            __builtin_trap();
    }
    return 0;
}
