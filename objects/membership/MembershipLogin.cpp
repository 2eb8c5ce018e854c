// The login processing's start-of-page PHP.
#include "objects/membership/MembershipLogin.h"

#include "objects/membership/MembershipModule.h"

#include <algorithm>

namespace
{
const wxString kLineEnd = wxS("\r\n");
} // namespace

wxString MembershipLoginCode(const SMembershipSettings& settings)
{
    const long timeout = std::clamp(settings.m_nSessionTimeout, 0L, MaxSessionTimeout);
    wxString code;
    auto line = [&code](const wxString& text) { code << text << kLineEnd; };
    line(wxS("<?php"));
    line(MembershipModulePlaceholder());
    // The visitor's session and token exist before the page writes anything:
    // the form's hidden field shows the token.
    line(wxS("FormToken();"));
    line(wxS("if (MemberIsPost('loginform'))"));
    line(wxS("{"));
    line(wxS("   $success_page = ") + MembershipPageCode(settings.m_strSuccessPage) + wxS(";"));
    line(wxS("   $error_page = ") + MembershipPageCode(settings.m_strErrorPage) + wxS(";"));
    line(wxS("   $member_store = ") + MembershipStoreCode(settings) + wxS(";"));
    line(wxString::Format(wxS("   MemberLoginRequest($member_store, $success_page, $error_page, %ld, %s);"), timeout,
                          settings.m_bRememberMe ? wxS("true") : wxS("false")));
    line(wxS("}"));
    line(wxS("$username = MemberCookie('username');"));
    line(wxS("?>"));
    return code;
}
