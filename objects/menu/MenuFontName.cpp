/*
 * Stops at the first character outside the list, so even "Verdana, sans-serif" comes back as plain
 * "Arial" because of its comma.
 */
#include "objects/menu/MenuFontName.h"

wxString MenuFontFamilyForCSS(const wxString& family)
{
    if (family.empty())
        return wxS("Arial");
    for (wxUniChar c : family)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                           c == '-' || c == '_' || c == '.';
        if (!plain)
            return wxS("Arial");
    }
    return family;
}
