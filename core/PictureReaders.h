// The toolkit's picture readers, loaded ahead of their first use.
#pragma once

// Loads the readers the toolkit's image library draws the theme's icons and
// arrows with (PNG, and SVG with its library and that library's XML reader)
// by reading a picture of each kind. Otherwise the first icon, and the
// first expander arrow of a tree or list, waits for them while the window
// is built and painted. The image library reads pictures on any thread.
void LoadPictureReaders();
