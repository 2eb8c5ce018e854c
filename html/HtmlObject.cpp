/*
 * Supplies the shared empty string that getters reference when a record owns no texts.
 */
#include "html/HtmlObject.h"

const wxString& CHtmlObject::NoText()
{
    static const wxString none;
    return none;
}
