// The layout of a container's children (a form's fields, a layer's objects):
// the page generator lays them out as it lays out a page's objects. The
// containers ask for it here, beside the document, rather than reaching into
// the generator themselves.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class CBriselObject;
class CBriselPageItem;

// The positioned HTML of every child, each moved by origin (from the page's
// corner to the container's inside corner).
wxString GetChildrenLayoutHTML(CBriselPageItem* item, std::vector<CBriselObject*>& children, const wxPoint& origin);
// The positioned HTML of the objects of a page shown on another page (by a
// master page object) that stand outside every container, each moved by
// origin; containers among them write their own children.
wxString GetEmbeddedLayoutHTML(CBriselPageItem* item, std::vector<CBriselObject*>& objects, const wxPoint& origin);
