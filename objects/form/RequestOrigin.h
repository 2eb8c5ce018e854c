// Where a request came from, as the server and the proxy it is set up
// behind tell it: the PHP rule that the form processor and the membership
// pages share (FormBehindProxy, FormForwarded, FormHttps, FormOwnOrigin,
// FormServerAnswers, FormServerPort, FormLinkOrigin, FormMailHost, ...).
// Its source is resources/php/origin.php, built into the program; the
// processor's block and the membership module each hold it, defined by
// whichever copy a request runs first.
#pragma once

#include <wx/string.h>

// The rule as a page holds it: the source without its first line (the
// opening tag), every line ended by CR LF.
const wxString& RequestOriginCode();
