// The membership module: the PHP every membership page of a published site
// runs (the member store, passwords, the session, the form token, request
// values, redirects and the login). Its source is resources/php/
// membership.php, built into the program; membership code writes the
// placeholder where the module goes and the page generator fills it in once
// per page.
#pragma once

#include <wx/string.h>

// The module as a page holds it: the source without its first line (the
// opening tag), every line ended by CR LF.
const wxString& MembershipModuleCode();

// What membership code writes, on a line of its own inside its PHP block,
// where the module goes.
inline wxString MembershipModulePlaceholder()
{
    return wxS("$MEMBERSHIP$");
}
