// Helpers that turn names chosen by the user into CSS class names, element
// ids and script variable names, quote font families for CSS, tell the
// web-safe fonts and supply the client-side validation patterns of form
// fields. None of them keeps state.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The style key of a style-list entry "Name <selector>": the selector when
// the entry has one, else the whole entry.
wxString ExtractStyleName(const wxString& entry);

// A font family ready for a CSS font-family value: quoted (single or double
// quotes) when it contains a blank or a character that could end the value,
// its rule or its style element (\ < > { } ; and control characters), else
// unchanged. With such a character, the quote, \ < > and control characters
// inside the quotes are written as CSS escapes (EscapeCSSString); a family
// that holds only blanks besides is quoted as it is.
wxString GetQuotedFontName(const wxString& family, bool singleQuotes);
// A font family ready for a CSS font-family value, with the fallbacks a
// browser takes when the family is not installed: for a web-safe family
// (IsWebSafeFont), the family quoted by GetQuotedFontName, then its stand-in
// (DejaVu Sans or DejaVu Serif, which the canvas draws a missing family with,
// ChooseBrowserFace; none for the families with metric-compatible
// replacements, Arial, Courier New and Times New Roman), then the family's
// generic family ("Verdana, 'DejaVu Sans', sans-serif"). Any other family as
// GetQuotedFontName gives it.
wxString GetFontFamilyStack(const wxString& family, bool singleQuotes);
// Whether GetQuotedFontName would quote family for another character than a
// blank.
bool NeedsCSSQuotes(const wxString& family);

// Data types of a form field's validation, in the order of the settings'
// list (the index is stored in projects).
enum EValidationType
{
    VALIDATE_NONE = 0,
    VALIDATE_TEXT,
    VALIDATE_NUMBER,
    VALIDATE_EMAIL,
    VALIDATE_CREDITCARD_ANY,
    VALIDATE_CREDITCARD_AMEX,
    VALIDATE_CREDITCARD_DINERS,
    VALIDATE_CREDITCARD_DISCOVER,
    VALIDATE_CREDITCARD_MASTERCARD,
    VALIDATE_CREDITCARD_VISA,
    VALIDATE_DATE_DDMMYYYY,
    VALIDATE_DATE_MMDDYYYY,
    VALIDATE_DATE_YYYYMMDD,
    VALIDATE_IP_ADDRESS,
    VALIDATE_URL,
    VALIDATE_AJAX,
    VALIDATE_CUSTOM
};

// The JavaScript regular-expression literal of a validation type, with its
// slashes and flags, or "" for types without a fixed pattern.
wxString GetRegularExpression(int type);

// Replaces every character that cannot stand in a CSS class name by "_":
// & ~ ! @ $ % ^ * ( ) = , . / ' ; " \ ? > < [ ] | #. Blanks stay.
void FixStyleName(wxString& name);

// Makes a name usable as an element id, in a CSS selector ("#name") and in
// a double-quoted attribute: blanks and all other white space, control
// characters and every character that FixStyleName replaces, plus : + { }
// and `, become "_". The length stays the same.
void FixID(wxString& name);

// The ID rule of page objects, which the inspector applies to a typed ID and
// the project reader to a stored one: blanks and line breaks at either end
// trimmed, then FixID.
void CleanID(wxString& name);
// Whether CleanID leaves name as it is; a scan that changes nothing.
bool IsCleanID(const wxString& name);

// A name as a CSS identifier, for selectors such as "#" + name: ASCII
// letters, digits, "_" and "-" stay; every other character, and a digit at
// the start (or after a leading "-"), becomes a hexadecimal escape ("\\3C ").
// Whatever the name holds, the selector stays one selector and cannot end
// its rule or its style element.
wxString EscapeCSSIdentifier(const wxString& name);

// The letters and digits of a name, in order; everything else is dropped.
wxString MakeVariableName(const wxString& name);

// A name as a script identifier, for the options variable of a widget
// ("<identifier>Opts"): every character outside A-Z, a-z, 0-9, "_" and "$"
// becomes "_", and a name that starts with a digit gets "_" in front.
// Plain names stay as they are.
wxString MakeScriptIdentifier(const wxString& name);

// Whether a font family is one of the web-safe families (ignoring case,
// whole name only).
bool IsWebSafeFont(const wxString& family);

// The web-safe font families, in alphabetical order.
const wxArrayString& GetWebSafeFonts();

// The families a font list offers, sorted and each once: the web-safe
// families always, whether or not a face of that name is installed (the
// canvas draws each with the face the browser takes); every installed
// family too unless the list is for web-safe fonts only; and the family an
// object already uses, so that the list shows it instead of another.
wxArrayString OfferedFontFamilies(const wxArrayString& installed, bool webSafeOnly,
                                  const wxString& inUse = wxString());
