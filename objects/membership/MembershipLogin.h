// The login processing of a membership page: the start-of-page PHP that a
// login form's page runs. A post of the form named "loginform" with the
// visitor's token is checked against the member store; a member is logged
// in (a new session id, the session keys, the remember-me cookie when
// offered and ticked) and sent to the success page, anyone else to the
// error page. Every other request reads the remember-me cookie into
// $username.
#pragma once

#include "objects/membership/MembershipSettings.h"

wxString MembershipLoginCode(const SMembershipSettings& settings);
