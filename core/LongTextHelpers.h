// Free helpers for building and editing long texts (page documents of many
// thousands of objects) without copying them again and again.
#pragma once

#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

// The wide characters that hold text, for building and editing long texts
// in place: appending to it, swapping it with another string or shortening
// it needs no copy of the whole text, which a wxString of this wxWidgets
// build cannot move.
std::wstring& StringStorage(wxString& text);

// Replaces every occurrence of find in text, left to right and without
// overlaps, exactly as wxString::Replace does, but in place when the text
// does not grow and without touching the text when find does not occur.
// Returns the number of replacements; nothing for an empty find.
size_t ReplaceInPlace(wxString& text, const wxString& find, const wxString& replacement);

// Applies ReplaceInPlace for each pair of steps in turn, with exactly the
// same result, but in one pass over the text: each step works on a small
// piece of the previous step's output while that piece is still in the
// cache. Done in place when no step makes its text longer. Returns the
// number of replacements of all steps.
size_t ReplaceStepsInPlace(wxString& text, const std::vector<std::pair<wxString, wxString>>& steps);

// Appends the decimal digits of value (with a leading "-" when negative).
void AppendNumber(wxString& text, long long value);
