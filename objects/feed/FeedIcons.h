// The four built-in feed icons, drawn here: "rss" 36 x 14 with the word,
// and the square badges "rss16", "rss24" and "rss32". Opaque, no mask.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

// By kind 0 to 3; an invalid image for any other kind.
wxImage GetFeedIcon(int kind);
// "rss.png", "rss16.png", "rss24.png", "rss32.png"; "" for any other kind.
wxString GetFeedIconFileName(int kind);
// Saves the icon of kind as folder/GetFeedIconFileName(kind); false with the
// reason in error.
bool SaveFeedIcon(int kind, const wxString& folder, wxString& error);
