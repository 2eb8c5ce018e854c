// The mail of the sign-up form: the sender and owner addresses it may use
// and the PHP function through which its script sends (the mailer library
// beside the page, PHP's mail() transport, one checked address, no
// X-Mailer header; PHP's mail() alone where the library is missing, as
// beside a converted form).
#pragma once

#include <wx/string.h>

// Whether text is one plain e-mail address: something, "@", a domain with a
// point; no blank, comma, semicolon, angle bracket, quote or line break.
bool IsSignupMailAddress(const wxString& text);

// The PHP that defines SignupSendMail($from, $to, $subject, $message): true
// when the mail was handed to the mail transport; the addresses are checked
// with filter_var and must be one address each.
wxString SignupMailFunctionCode();

// The loader of the mailer library beside the page, defined unless the page
// defines it already: for a copy of the script that the page does not fill
// in (a converted form's snippet).
wxString SignupLoadMailerCode();
