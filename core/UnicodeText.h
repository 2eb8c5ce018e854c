// Character classes and lower-casing by the Unicode rules, the same in every
// locale: what the site search index needs to take words from text written
// in any script.
#pragma once

#include <wx/string.h>

// Letters, combining marks and decimal digits of every script: the
// characters that words are made of.
bool IsWordCharacter(wxUniChar::value_type code);

// Decimal digits of every script.
bool IsDecimalDigit(wxUniChar::value_type code);

// Han ideographs and kana: scripts written without blanks between words.
bool IsIdeographic(wxUniChar::value_type code);

// The text in lower case by the Unicode rules: each character's own lower
// case, "İ" as "i" with a combining dot above, and a capital sigma at the
// end of a word as the final "ς".
wxString ToLowerText(const wxString& text);
