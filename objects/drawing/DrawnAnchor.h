// The link around a drawn object's element (drawn polygons and lines): the
// opening tag of its link, or of a script-only link when it has events but
// no address.
#pragma once

#include <wx/string.h>

class CBriselObject;

// The opening anchor tag for object, or an empty text when it needs none.
// A "file://" link is rewritten to the copy published with the page; bare
// leaves out the custom HTML inside the tag. Without eventsOnAnchor the
// object writes its events on its own element: the anchor is written only
// for a link.
wxString OpenDrawnAnchor(CBriselObject& object, const wxString& link, const wxString& target,
                         const wxString& title, const wxString& insideAnchor, bool bare, bool eventsOnAnchor = true);
