// The rows of an extension's values, shared by the add-on's inspector and
// the data set's item dialog: which row a type gets, how a stored text
// shows in it and which text a changed row stores.
#pragma once

#include <wx/string.h>

class wxPGProperty;
class CBriselDoc;
class CBriselPageItem;
class CXmlElement;

namespace AddonRows
{
// The 18 font sizes a size row offers.
extern const int kFontSizes[18];

// A colour text ("#RRGGBB", "RRGGBB", "0xRRGGBB") as a colour row shows it.
wxString ColourText(const wxString& text);

// The row of a value of type type (null for types without a row): label
// shown, name the row's unique grid name, current the stored text, element
// the PROPERTY or field entry with the type's attributes. link rows get
// document, page and the reduced link editor when reducedLink is set. The
// choice rows of an item dialog also match an option by its value part.
wxPGProperty* MakeRow(int type, const wxString& label, const wxString& name, const wxString& current,
                      CXmlElement* element, CBriselDoc* doc, CBriselPageItem* item, bool reducedLink,
                      bool itemDialog);

// The text a changed row of that type stores (inspector form: the label of
// a choice; item dialog form: the value part of a choice, the colour in its
// "colortype" form).
wxString StoredText(int type, wxPGProperty* row, CXmlElement* element, bool itemDialog);
} // namespace AddonRows
