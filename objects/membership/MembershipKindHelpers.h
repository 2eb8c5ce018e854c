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
#include <vector>

class CAddressMap;
class CBriselObject;
class CBriselDoc;
class CBriselPageItem;
class CWebHtml;
struct CKindInsertion;
class wxPGProperty;
class wxPropertyGridPage;
class wxSerialize;

namespace MembershipKinds
{
// The text font of a login tool: face and screen-scaled size, bold, italic,
// underlined as set.
wxFont TextFont(const wxString& face, int size, bool bold, bool italic, bool underline);
// The size of text in font, through the program's one text measurer.
wxSize Measure(const wxString& text, const wxFont& font);
// What the browser draws around the pieces of a form's table: a cell's
// padding on each side (none: the form's style sheet takes the browser's
// away), and where the page's styles say nothing, a text field's padding
// across and down on each side, and a check box with its margins.
constexpr int BrowserCellPadding = 0;
constexpr int BrowserFieldPaddingX = 2;
constexpr int BrowserFieldPaddingY = 1;
constexpr int BrowserCheckBoxWidth = 4 + 13 + 3;
constexpr int BrowserCheckBoxHeight = 3 + 13 + 3;
// A new form's rectangle grown to the size its table takes in the browser,
// once the drag that drew it has ended.
void GrowToPublished(CBriselObject& object, const wxSize& published, CKindInsertion& insertion);
// Whether the object's page is written as PHP (an object on no page is
// taken to be): off one, the login tools write no PHP (it would reach the
// browser as text), and the error report names the page.
bool OnPhpPage(const CBriselObject& object);
// The folder of the object's page below the site's top folder ("a/b/",
// empty for the top folder or an object on no page).
wxString PageFolder(const CBriselObject& object);
// The address of the object's page as a link mailed from it names it (an
// activation, a reset of a password): the project's site address (an
// http or https one that is not a new project's example) followed by the
// page's path; empty without such an address, where the page names the
// host the request came to while that leads to the server.
wxString PageAddress(const CBriselObject& object);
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
// A member store the project's login objects log members in to.
struct SSiteStore
{
    // What tells it from another store, as a guard that names it stores
    // it: "file:" and the file's path below the site root (or its own
    // whole path), or "mysql:" and server "/" database "/" table.
    wxString m_strKey;
    // As the guard's Member Store row shows it.
    wxString m_strLabel;
    // The module's store array, a flat file as the guard's page finds it.
    wxString m_strCode;
    // The ids of the login objects that use it.
    wxArrayString m_arrLogins;
};
// The distinct member stores of the project's login objects on PHP pages,
// in the order of the site's pages.
std::vector<SSiteStore> SiteStores(CBriselObject& guard);

// The stores a page guard admits logins of.
struct SGuardStores
{
    // The argument of the module's MemberLoggedIn: a PHP list of stores;
    // empty when the guard names none and the project holds no login
    // object (its logins come from snippets).
    wxString m_strCode;
    // False when the named store is used by no login object any more (the
    // list is then empty: nobody is admitted).
    bool m_bNamed = true;
    // Whether a member name the guard lists is a member of one store: the
    // guard names a store, or the site has no more than one.
    bool m_bNamesBound = true;
    size_t m_nSiteStores = 0;
};
// The stores of a guard whose Member Store is key: that store, or every
// store of the site when key is empty. A login made in another store is
// no login on the guard's page.
SGuardStores GuardStores(CBriselObject& guard, const wxString& key);
// What the guard cannot publish as it is set, as a translated message
// (empty when all is well); namesMembers: it lists member names (allowed
// users, redirect rules).
wxString GuardStoresProblem(CBriselObject& guard, const wxString& key, bool namesMembers);
// A page guard's Member Store key as it came with the guard from another
// project (pasted, or on a page taken from a template, as map tells): the
// store of this site with the same key stays; otherwise the guard takes
// the site's only store, or its first of several (said in a note), or,
// where the site's login objects have none, none (said in a note: it then
// admits the members of every login object of the site). True when the
// key changed.
bool MapMemberStore(CBriselObject& guard, const CAddressMap& map, wxString& key, wxArrayString& notes);
// The page guards' settings that follow their records: the Member Store
// key, as a list of "name=value" texts, written only when it is set.
bool SerializeGuardSettings(wxSerialize& ar, wxString& memberStore);
// The PHP variables a membership form reads in its page (its message, the
// values it shows) are its own: code with each variable of names ("$name"
// as a whole identifier) renamed to "$name_" and the object's id made an
// identifier, so that two membership forms on one page never reset or show
// each other's message. Code of an object without an id stays as it is.
wxString OwnVariables(const CBriselObject& object, const wxString& code, std::initializer_list<const char*> names);
// The variables of a form's message and of the values it shows.
wxString OwnFormVariables(const CBriselObject& object, const wxString& code);
} // namespace MembershipKinds
