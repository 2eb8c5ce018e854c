// Helpers for the links that page objects store: telling a web address from a
// local file, and finding or replacing the file inside "file://" links,
// including those wrapped in a popup-window or lightbox call.
#pragma once

#include <wx/arrstr.h>

#include <wx/string.h>

// True when text starts with an address scheme the published site loads from
// elsewhere: "http://", "https://", "ftp://" (any case) or the
// protocol-relative "//".
bool IsURL(const wxString& text);

// The target of a link: the first argument of a
// "javascript:popupwnd(...)" call with its eleven arguments or of a
// "javascript:displaylightbox(...)" call, without quotes; otherwise the link.
wxString ExtractURL(const wxString& link);

// The path of the "file://" link inside link's target, or "".
wxString GetLinkedFile(const wxString& link);

// Points link at "file://" + path, keeping a popup-window or lightbox call
// around it with all its other arguments.
void UpdateLinkedFile(wxString& link, const wxString& path);

// A link ready to be escaped for an HTML attribute: the address inside a
// popup-window or lightbox call is rewritten as an escaped JavaScript string,
// the window switches become "yes" or "no", the sizes keep only whole numbers and the
// lightbox settings only their name:value pairs of letters, digits and
// . _ - # %. A call whose arguments cannot be told apart becomes "#". Any
// other link comes back unchanged.
wxString MakeScriptLinkSafe(const wxString& link);

// The mail addresses of a list, as a form's recipients or a mailto: link name
// them (commas, semicolons or blanks between them).
wxArrayString MailAddressesIn(const wxString& text);

// True for an address of a domain kept for examples and tests (RFC 2606:
// example.com, example.net, example.org and any name under .example, .test,
// .invalid or .localhost): no one receives its mail.
bool IsExampleMailAddress(const wxString& address);

// True for a web address ("http://www.example.com/shop/") whose host is such
// a domain, as a new project's site address is until the owner enters the
// site's own: no visitor reaches it.
bool IsExampleSiteAddress(const wxString& address);

// True for a site address (the URL of the Site Map dialog) that names the
// site: an http or https address that is no example one.
bool IsOwnSiteAddress(const wxString& address);
