/*
 * Both functions run a fresh CHtmlGenerator over the caller's list; the last argument is true for
 * a container's children and false for embedded objects.
 */
#include "model/ContainerLayout.h"

#include "html/HtmlGenerator.h"

wxString GetChildrenLayoutHTML(CBriselPageItem* item, std::vector<CBriselObject*>& children, const wxPoint& origin)
{
    CHtmlGenerator generator;
    return generator.GetHTML(item, children, origin, true);
}

wxString GetEmbeddedLayoutHTML(CBriselPageItem* item, std::vector<CBriselObject*>& objects, const wxPoint& origin)
{
    CHtmlGenerator generator;
    return generator.GetHTML(item, objects, origin, false);
}
