// Free helpers on strings: number formatting, splitting into tokens,
// searching, counting and small conversions used all over the program.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

wxString ToString(int value);
// The characters ToString writes for value, into digits; answers their count.
size_t ToWideDigits(int value, wchar_t (&digits)[16]);

// Replaces out with the tokens of text split at any of delimiters, each trimmed
// and stripped of apostrophes; returns the token count.
int Split(wxString& text, const wxString& delimiters, wxArrayString& out);

// The token at index of text split at separator (backslash escapes), or "".
wxString SplitText(const wxString& text, int index, wchar_t separator);

// Appends the distinct lower-case words of text (longer than one character)
// to out; returns the new count of out.
int SplitUnique(wxString& text, const wxString& delimiters, wxArrayString& out);

int FindChar(wxString& text, char c, int start);
int CountChars(const wxString& text, wchar_t c);
wxString RemoveChar(wxString& text, wchar_t c);
wxString ReverseString(const wxString& text);
void AddIfUnique(wxArrayString& list, const wxString& text);

// The text between the first "(" and the first ")" after it.
wxString ExtractValue(wxString& text);

bool IsTrue(wxString& text);
// 1 for "true", 2 for "false", 0 otherwise (case-insensitive).
int GetBoolIndex(wxString& text);
