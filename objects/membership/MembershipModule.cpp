// The membership module's text, from the string the build makes of its
// source file.
#include "objects/membership/MembershipModule.h"

#include "objects/form/RequestOrigin.h"

#include <cstddef>

extern const char g_MembershipModuleSource[];
extern const std::size_t g_MembershipModuleSourceSize;

const wxString& MembershipModuleCode()
{
    static const wxString code = [] {
        wxString source = wxString::FromUTF8(g_MembershipModuleSource, g_MembershipModuleSourceSize);
        source.Replace(wxS("\r\n"), wxS("\n"));
        // The source opens with "<?php" on a line of its own, so that it can
        // be checked and run by itself; the page's own block holds it.
        const size_t firstLineEnd = source.find('\n');
        source = firstLineEnd == wxString::npos ? wxString() : source.Mid(firstLineEnd + 1);
        source.Replace(wxS("\n"), wxS("\r\n"));
        // The rule of a request's origin, the one the form processor holds.
        source.Replace(wxS("// $REQUEST_ORIGIN$\r\n"), RequestOriginCode(), false);
        return source;
    }();
    return code;
}
