// The PHP sources the build makes into strings, as a page's block holds them.
#include "objects/EmbeddedPhp.h"

wxString EmbeddedPhpBlock(const char* source, std::size_t size)
{
    wxString text = wxString::FromUTF8(source, size);
    text.Replace(wxS("\r\n"), wxS("\n"));
    const size_t firstLineEnd = text.find('\n');
    text = firstLineEnd == wxString::npos ? wxString() : text.Mid(firstLineEnd + 1);
    text.Replace(wxS("\n"), wxS("\r\n"));
    return text;
}
