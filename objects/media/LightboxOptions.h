// The lightbox options that the media player and the video services write
// into their fancybox calls: "Lightbox Settings" is a comma-separated list
// of name:value pairs. The stored text loses its tabs and line breaks (a
// second generation writes the same). An option is written only when its
// name is a plain identifier (quotes around it are dropped) and its value a
// number, a plain word (true, false, #hex and the like) or a quoted string,
// which is written again as an escaped string: the settings cannot end the
// script or run code of their own.
#pragma once

#include <wx/string.h>

// One line per option: nine blanks, the name, " : ", the value, ",\r\n".
wxString LightboxOptionLines(wxString& settings);

// Removes "\r", "\n" and "," from the end of script.
void TrimOptionsEnd(wxString& script);
