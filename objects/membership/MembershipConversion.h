// What the "Convert to Form" of every membership kind shares: placing a
// label text into the new form.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class CBriselDoc;
class CBriselPageItem;
class CBriselView;
class CWebForm;

// Adds a text object with rect to item's page and to form's children: text
// in fontFace at fontSize points and textColour, on backColour (none for
// wxNullColour), its paragraphs aligned by alignment (0 left, 1 centre, 2
// right, any other value left; the object keeps the value as it is). The
// page's default font and text colour are as they were afterwards.
void AddTextObject(CBriselDoc* doc, CBriselView* view, CBriselPageItem* item, CWebForm* form, const wxRect& rect,
                   int alignment, int fontSize, const wxString& fontFace, const wxString& text,
                   const wxColour& textColour, const wxColour& backColour);
