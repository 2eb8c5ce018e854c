// What the login tools share: the font their texts are measured and drawn
// in, their canvas logos, the source a button picture is published under,
// the font rows of their inspectors and the HTML snippet their "Convert to
// Form" leaves in their place.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <initializer_list>

class CBriselObject;
class CBriselDoc;
class CBriselPageItem;
class CWebHtml;
class wxPGProperty;
class wxPropertyGridPage;

namespace MembershipKinds
{
// The text font of a login tool: face and screen-scaled size, bold, italic,
// underlined as set.
wxFont TextFont(const wxString& face, int size, bool bold, bool italic, bool underline);
// The size of text in font, through the program's one text measurer.
wxSize Measure(const wxString& text, const wxFont& font);
// Whether the object's page is written as PHP (an object on no page is
// taken to be): off one, the login tools write no PHP (it would reach the
// browser as text), and the error report names the page.
bool OnPhpPage(const CBriselObject& object);
// Loads an embedded picture into the object's logo, once.
void EnsureLogo(CBriselObject& object, const char* name);
// Where a page finds a published button picture: a web address as it is,
// else the publish folder of its type, "/" and its file name.
wxString PublishedImageSource(const wxString& file);
// The font faces the Font Family row offers: the installed ones the
// web-safe setting accepts, sorted by character codes; never empty (the
// stored face is the only entry when none is).
wxArrayString FontFaces(const wxString& stored);
// The 26 font sizes the Font Size row offers.
wxArrayString FontSizes();
// The Font Family and Font Size rows, named name + "Font Family" and
// name + "Font Size" (name may be empty).
void AddFontRows(wxPropertyGridPage* page, const wxString& face, int size);
// A font row's new value: the chosen face or size; false for other rows.
bool ApplyFontRow(wxPGProperty* property, wxString& face, int& size);
// A colour row's colour (the stored one when the row holds none).
wxColour ColourValue(wxPGProperty* property, const wxColour& stored);
// An HTML snippet of type at rect on the object's page holding html with
// description, added through the document.
CWebHtml* AddSnippet(CBriselObject& object, const wxRect& rect, int type, const wxString& description,
                     const wxString& html);
// The PHP of a page guard's refusal: a redirect to the resolved link, or
// a refusal page in the language of the object's page when there is none.
wxString DenyCode(const CBriselObject& object, const wxString& resolvedLink);
// The member stores of the project's login objects as one PHP list, each
// flat file named as the guard's page finds it, for a guard that names no
// store of its own: it admits only logins made in one of them. Empty when
// the project holds no login object (its logins come from snippets).
wxString SiteStoresCode(CBriselObject& guard);
// The PHP variables a membership form reads in its page (its message, the
// values it shows) are its own: code with each variable of names ("$name"
// as a whole identifier) renamed to "$name_" and the object's id made an
// identifier, so that two membership forms on one page never reset or show
// each other's message. Code of an object without an id stays as it is.
wxString OwnVariables(const CBriselObject& object, const wxString& code, std::initializer_list<const char*> names);
// The variables of a form's message and of the values it shows.
wxString OwnFormVariables(const CBriselObject& object, const wxString& code);
} // namespace MembershipKinds
