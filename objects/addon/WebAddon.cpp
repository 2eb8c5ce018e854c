#include "objects/addon/WebAddon.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebAddon, CBriselObject);

// TODO(kind): the extension's "BEGIN_OF_BODY" and "END_OF_BODY" sections.
wxString CWebAddon::GetBeginOfBodyHTML()
{
    return wxString();
}

wxString CWebAddon::GetEndOfBodyHTML()
{
    return wxString();
}

wxString CWebAddon::GetPageHtml(int place)
{
    if (place == PageHtmlAfterBody)
        return GetBeginOfBodyHTML();
    if (place == PageHtmlBeforeBodyEnd)
        return GetEndOfBodyHTML();
    return wxString();
}
