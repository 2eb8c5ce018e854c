// The start-of-page PHP of the password forms: the change of a member's
// password, and the recovery of a forgotten one (a mailed link with a
// one-time token, then a new password chosen on the same page). Both run
// on the membership module; the designer's texts are written only as
// escaped PHP literals.
#pragma once

#include "objects/membership/MembershipSettings.h"

#include <wx/string.h>

// The messages of the change (and of the recovery's set-password step).
struct SPasswordMessages
{
    wxString m_strNotLoggedIn;
    wxString m_strConfirm;
    wxString m_strInvalid;
    wxString m_strOld;
    wxString m_strTooMany; // a change past the member's limit of the hour
};

// The recovery mail.
struct SRecoveryMail
{
    wxString m_strFrom;    // written empty when it is no sender address
    wxString m_strSubject; // line breaks dropped
    wxString m_strMessage;
    // The page's address at the site's own address
    // ("https://club.org/members/recover.php", MembershipKinds::PageAddress);
    // empty: the host and port the request came to while they lead to the
    // server.
    wxString m_strPageAddress;
    // What a visitor is told whose address made the recovery requests of
    // the hour.
    wxString m_strTooMany;
};

// The change-password processing; settings.m_strSuccessPage is the resolved
// destination page (empty: the page itself).
wxString MembershipChangePasswordCode(const SMembershipSettings& settings, const SPasswordMessages& messages);

// The recovery processing; settings.m_strSuccessPage and m_strErrorPage are
// the resolved pages (empty: the page itself). Afterwards $member_reset
// tells whether the page shows the set-password form ($member_reset_user,
// $member_reset_token and $error_message for it). With standalone, the
// set-password form is written by the script as a page of its own (a form
// converted into form objects shows only the address form).
wxString MembershipRecoveryCode(const SMembershipSettings& settings, const SRecoveryMail& mail, bool standalone);

// The default labels and messages of the set-password step.
SPasswordMessages DefaultPasswordMessages();
