// Settings typed into a field's validation (or read from templates and
// imported pages) made into safe pieces of the published script: lengths
// as digits, comparison values as numbers or string literals, a custom
// expression as one regular-expression literal, an address as one string
// literal, and expressions rewritten for the HTML5 pattern attribute.
#pragma once

#include <wx/string.h>

namespace FieldScript
{
// The text when it is a whole number of at most nine digits (blanks around
// it dropped), else empty.
wxString Digits(const wxString& text);
// A decimal number as written, else the text as a quoted string literal.
wxString Value(const wxString& text);
// The text as one regular-expression literal: kept when it is one already
// ("/body/flags"), else made one with its slashes and line breaks escaped.
wxString RegexLiteral(const wxString& text);
// The text as one double-quoted string literal (quotes around it dropped).
wxString StringLiteral(const wxString& text);
// A regular expression rewritten so that browsers that compile the pattern
// attribute in unicode-sets mode accept it: characters that must be
// escaped inside a class are escaped there.
wxString PatternSyntax(const wxString& expression);
// A text for a regular-expression class: \ ] [ ^ - / escaped.
wxString ClassText(const wxString& text);
} // namespace FieldScript
