// The mailer library a generated PHP script loads to send mail: its files,
// as the build copied them from their package into the resources, are
// copied beside the published page. Every kind whose script sends mail
// (the form processor, the membership forms) copies them through here.
#pragma once

#include <wx/string.h>

// Copies PHPMailer.php, SMTP.php and Exception.php from the resources'
// library/phpmailer folder into folder. False when a file is missing from
// the resources or cannot be written; the ones that could be copied are.
bool CopyMailerLibrary(const wxString& folder);
