// Font sizes for the screen. Sizes in projects are points at 96 dots per
// inch; on a screen of another resolution they are converted so that text on
// the canvas keeps the size it has in the published page.
#pragma once

// size unchanged at 96 dots per inch, else size * 96 / the screen's dots per
// inch, rounded. The screen is measured once, at the first call.
int ScaleFont(int size);

// The same conversion for a given resolution; 96 or less than 1 dot per inch
// leaves the size unchanged.
int ScaleFontForDpi(int size, int dpi);

// The screen's horizontal resolution in dots per inch as measured once (96
// when there is no screen to measure).
int GetScreenDpi();
