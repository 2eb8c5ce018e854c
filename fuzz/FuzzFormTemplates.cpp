// Feeds arbitrary text to the form wizard's template library reader, as a
// user may replace forms.dat with anything: nothing may crash, leak or run
// away, and every template read stays within the library's caps.
#include "objects/form/FormTemplateLibrary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    if (text.empty() && size > 0)
        text = wxString(reinterpret_cast<const char*>(data), wxConvISO8859_1, size);
    CFormTemplateLibrary library;
    library.Parse(text);
    for (const SFormTemplate& form : library.GetTemplates())
    {
        if (form.m_arrControls.size() > CFormTemplateLibrary::MaxControls)
            abort();
        (void)library.Find(form.m_strTitle);
        int width = 0, height = 0;
        if (CFormTemplateLibrary::ProbeImageSize(form.m_preview, width, height) && (width < 0 || height < 0))
            abort();
    }
    std::vector<unsigned char> bytes;
    if (CFormTemplateLibrary::DecodeBase64(text, bytes) && bytes.size() > text.length())
        abort();
    return 0;
}
