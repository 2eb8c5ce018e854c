// The inspector rows the text and the marquee share: the Background and
// Border categories, their visibility by fill type and how a changed row
// reaches the object. Rows keep their translated labels; their names are
// fixed ("text.BackgroundMode", "marquee.BorderWidth"), so that they are
// found in every interface language and never clash with the common rows.
#pragma once

#include "core/StoredGeometry.h"

#include <wx/string.h>

class wxImage;
class wxPGProperty;
class wxPropertyGridInterface;
class wxPropertyGridPage;

class CBriselObject;

namespace TextRows
{
// The entries of the text's Overflow row, in the order of the numbers it
// stores, and the range of its padding rows: the rows offer them, and a
// text read from a project keeps its numbers within them.
inline constexpr const char* Overflows[] = {"None", "Hidden", "Scroll", "Auto"};
inline constexpr storedgeometry::SRowRange PaddingRange{0, 99};

// Appends the Background and Border categories; prefix names the kind
// ("text" or "marquee").
void AppendBackgroundRows(wxPropertyGridPage* page, CBriselObject& object, const char* prefix);
void AppendBorderRows(wxPropertyGridPage* page, CBriselObject& object, const char* prefix);
// Shows the background rows the fill type asks for; rows not found are skipped.
void ShowBackgroundRows(wxPropertyGridInterface* grid, CBriselObject& object, const char* prefix);
// Applies a changed Background or Border row whose name without the prefix
// is key; false for another key. A background picture change empties
// backgroundImage. growWithBorder: a border change keeps the text area's
// size, so the object grows or shrinks with it (never below 2 by 2).
bool ApplyBackgroundOrBorderRow(CBriselObject& object, const wxString& key, wxPGProperty* property,
                                wxImage& backgroundImage, bool growWithBorder, const char* prefix);
// The interface a changed row lives in (its page or its grid), or null.
wxPropertyGridInterface* GridOf(wxPGProperty* property);
// The row's value as a number (choices, integers, true/false).
long NumberOf(wxPGProperty* property);
} // namespace TextRows
