// The request's origin rule, from the string the build makes of its source
// file.
#include "objects/form/RequestOrigin.h"

#include <cstddef>

extern const char g_RequestOriginSource[];
extern const std::size_t g_RequestOriginSourceSize;

const wxString& RequestOriginCode()
{
    static const wxString code = [] {
        wxString source = wxString::FromUTF8(g_RequestOriginSource, g_RequestOriginSourceSize);
        source.Replace(wxS("\r\n"), wxS("\n"));
        // The source opens with "<?php" on a line of its own, so that it can
        // be checked by itself; the page's own block holds it.
        const size_t firstLineEnd = source.find('\n');
        source = firstLineEnd == wxString::npos ? wxString() : source.Mid(firstLineEnd + 1);
        source.Replace(wxS("\n"), wxS("\r\n"));
        return source;
    }();
    return code;
}
