// The neutral pictures the media kinds show on the canvas: a play triangle
// in a ring (the media player's default and the Flash movie), in a rounded
// square (the plug-in players), two notes (audio) and a film frame (video
// and the video services). Drawn, not taken from any maker.
#pragma once

#include <wx/bitmap.h>

// The picture of a media player type (MediaPlayerType); any other value
// gives the default one.
wxBitmap MediaTypePicture(int type);
