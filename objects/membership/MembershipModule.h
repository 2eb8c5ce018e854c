// The membership module: the PHP every membership page of a published site
// runs (the member store, passwords, the session, the form token, request
// values, redirects and the login). Its source is resources/php/
// membership.php with the parts it names (resources/php/member-*.php),
// built into the program; membership code writes the placeholder where the
// module goes and the page generator fills it in once per page.
#pragma once

#include <vector>
#include <wx/string.h>

// A part of the module: its source file's name, the mark in membership.php
// it takes the place of, and its code as the module holds it.
struct MembershipModulePart
{
    wxString file;
    wxString mark;
    wxString code;
};
const std::vector<MembershipModulePart>& MembershipModuleParts();

// The module as a page holds it: the source without its first line (the
// opening tag), every line ended by CR LF.
const wxString& MembershipModuleCode();

// What membership code writes, on a line of its own inside its PHP block,
// where the module goes.
inline wxString MembershipModulePlaceholder()
{
    return wxS("$MEMBERSHIP$");
}
