// Helpers that make user text safe for HTML attribute values, element
// content, script and PHP strings, CSS strings and URLs, look up HTML
// character entities, repair Base64 text and write the tags of a lightbox
// style. Their output is part of the published pages, character for
// character.
//
// Every designer text that a kind writes into a page goes through the
// escape of the place where it lands: element content EscapeText (or
// HtmlEncodeTextEx), an attribute value ToSafeAttribute, a CSS identifier or
// selector EscapeCSSIdentifier (core/NameHelpers.h), a quoted CSS value
// EscapeCSSString, a script string EscapeJSString, a PHP string
// EscapePHPString, an address EncodeURL. None of them lets "<?" through, so
// that a page published as PHP runs only the PHP the generator writes
// itself; each returns text without special characters as it is.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <string>

// One named character reference of HTML 4.01 (plus "apos").
struct SHtmlEntity
{
    const char* name;
    unsigned int code;
};

// The entity table: 253 rows sorted by name (upper case before lower case),
// every character code once.
const SHtmlEntity* GetHtmlEntityTable(size_t& count);

// Text for a double-quoted attribute value: " & < > become entities, every
// code above 127 a decimal reference, control characters other than tab,
// line feed, form feed and carriage return are dropped (a page may not hold
// them); everything else is copied.
wxString ToSafeAttribute(const wxString& text);
// ToSafeAttribute for the value of a single-line field (its value, its
// placeholder), which may hold no line break: line feeds and carriage
// returns are dropped, as a browser drops them.
wxString ToSafeLineAttribute(const wxString& text);
// Appends ToSafeAttribute(text) to out; most values need no change and are
// appended without a copy of their own.
void AppendSafeAttribute(wxString& out, const wxString& text);
// The same as bytes: the safe text is ASCII, one byte a character.
void AppendSafeAttribute(std::string& out, const wxString& text);
// Narrows the characters at text that ToSafeAttribute keeps as they are
// into to (room for length bytes), up to the first it changes; answers
// their count (length when it changes none).
size_t NarrowPlainInAttribute(const wchar_t* text, size_t length, char* to);

// The inside of a single- or double-quoted JavaScript string literal: \ ' "
// and control characters become escapes, "</" becomes "<\/" and "<!--"
// "\x3C!--" and "<?" "\x3C?" (so that the text can neither end nor confuse
// a script element, nor open PHP on a page published as PHP),
// and characters beyond ASCII become \uXXXX escapes, so that the literal
// means the same whatever character set the page is published in.
wxString EscapeJSString(const wxString& text);

// Text matched literally inside a JavaScript regular-expression literal
// ("/...(pdf|jpg)$/"): the characters that mean something there
// (\ ^ $ . | ? * + ( ) [ ] { } / -) get a backslash; "<", control characters
// and characters beyond ASCII become \xHH and \uHHHH escapes, so that the
// literal can end neither itself nor its script element, nor open PHP.
wxString EscapeJSRegex(const wxString& text);

// Resolves every named and numeric character reference. References to
// code points that cannot exist (surrogates, beyond U+10FFFF) become U+FFFD,
// as in a browser, so that the text still converts to UTF-8.
wxString FromSafeAttribute(const wxString& text);

// Percent-encodes a file name for a URL: letters, digits and ! ' * - . _ ~
// stay, every other ASCII character becomes %XX, and characters beyond
// ASCII become the %XX escapes of their UTF-8 bytes (published file names
// are UTF-8).
wxString URLEncode(const wxString& text);
// Whether URLEncode keeps the length characters at text as they are (they
// are letters, digits and ! ' * - . _ ~ only).
bool IsKeptByURLEncode(const wchar_t* text, size_t length);
// Narrows the length characters at text into to (room for length bytes)
// when URLEncode keeps them as they are, and answers whether it does;
// when it does not, what to holds is of no use.
bool NarrowKeptByURLEncode(const wchar_t* text, size_t length, char* to);
// Narrows the length characters at text into to (room for length bytes)
// when they are all ASCII letters, digits and "_", and answers whether they
// are; when they are not, what to holds is of no use.
bool NarrowWordCharacters(const wchar_t* text, size_t length, char* to);

// A typed address made fit for an href, src or url(): what an address may
// not hold is percent-encoded (blanks, control characters, " < > \\ ^ ` { | }
// and a "%" that starts no escape; characters beyond ASCII as their UTF-8
// bytes), tabs and line breaks are dropped and blanks at either end trimmed,
// as a browser does. Escapes already in the address stay as they are, so an
// address is never encoded twice and means what it meant to the browser. A
// "javascript:" address is script and comes back unchanged.
wxString EncodeURL(const wxString& address);
// Whether EncodeURL gives the address back as it is.
bool IsEncodedURL(const wxString& address);

// The address of a published file or page from its path below some folder:
// each "/"-separated part percent-encoded with URLEncode, the "/" kept ("."
// and ".." parts stay as they are).
wxString EncodeURLPath(const wxString& path);

// An address inside an unquoted CSS url(), also in a style attribute: the
// address as EncodeURL makes it, and the characters that would end the
// url() or a quoted attribute percent-encoded.
wxString CssUrlSafe(const wxString& address);

// Adds to styles (not cleared) the distinct class attribute values of the
// links in an HTML text, as written by the program's own editors:
// '<a href=' exactly, attributes in double quotes. A value naming several
// classes stays one entry.
void GetStylesFromHTML(const wxString& html, wxArrayString& styles);

// True, with "&name;" in entity, when the character has a named entity;
// otherwise false and entity is left alone.
bool GetHtmlEntity(wxUniChar c, wxString& entity);

// Element content: line feeds (and the rich-text editor's line break,
// U+001D) become <br>, carriage returns and other
// control characters (but tab and form feed) are dropped, " & ' < > and
// characters beyond ASCII become references, and runs of blanks keep their
// width with &nbsp;.
wxString EscapeText(const wxString& text);

// Element content written with its characters as they are: & < > " become
// entities and control characters (but tab, line feed, form feed and
// carriage return) are dropped; everything else, blanks and characters
// beyond ASCII too, is copied.
wxString ToSafeText(const wxString& text);

// Text for a menu, list or field entry: escaped as XML (quotes too when
// escapeQuotes is set, every code above 127 as a decimal reference), control
// characters dropped as in EscapeText. A "<?" is escaped like any other
// text: a project or template from elsewhere must not put PHP onto the
// server through an entry.
wxString HtmlEncodeTextEx(const wxString& text, bool escapeQuotes);

// The text of an HTML comment ("<!-- " text " -->"): < and > become "&lt;"
// and "&gt;" (which a comment shows as they are), so that the text can
// neither end the comment nor open PHP; control characters are dropped as in
// EscapeText.
wxString EscapeHTMLComment(const wxString& text);

// The inside of a single-quoted PHP string literal: \ and ' get a backslash
// each; everything else, "?>" included, means itself there.
wxString EscapePHPString(const wxString& text);

// A CSS value the designer types (a size, a line height), written without
// quotes: \ " ' < > { } ; and control characters become hexadecimal escapes,
// so that the value can end neither its declaration, its rule nor its style
// element; a value without them is returned as it is.
wxString EscapeCSSValue(const wxString& text);

// The inside of a quoted CSS string (a font family, a content text): the
// quote (both quotes when quote is 0), \ < > and control characters become
// hexadecimal escapes ("\22 "), so that the string can end neither itself nor
// its style element, nor open PHP.
wxString EscapeCSSString(const wxString& text, wchar_t quote = 0);

// Removes line breaks from Base64 text and pads it with "=" to a multiple of
// four characters. Does not validate the alphabet.
wxString FixBase64Data(const wxString& text);

// The link and script tags that load the style sheets and scripts of a
// lightbox style from the "lightbox/<style>" folder of the resources, files
// and one level of sub-folders, in name order. Empty when the style is
// unknown or its name is not a plain folder name.
wxString GetLightBoxHeaderHTML(const wxString& styleName);
