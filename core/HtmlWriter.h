// Helpers of the HTML node writers (the writers themselves are members of the
// node classes in core/HtmlParser.h).
#pragma once

#include <wx/string.h>

// Whether a tag written next starts a line of its own: true when text is
// empty or its last character other than blanks and tabs is a line break.
bool NeedsIndent(const wxString& text);

