#include "html/HtmlObject.h"

wxIMPLEMENT_DYNAMIC_CLASS(CHtmlObject, wxObject);

const wxString& CHtmlObject::NoText()
{
    static const wxString none;
    return none;
}
