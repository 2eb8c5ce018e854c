// The toolkit's own layout of a window's widgets, done when the program asks
// rather than at the toolkit's next frame.
#pragma once

class wxTopLevelWindow;

// Gives every widget of the shown window the size the toolkit's next paint
// would give it: what the program lays out from those sizes before that
// paint (the columns of a grid whose scroll bars float over it take the
// grid's whole width only then) is drawn once, right.
void LayOutWidgetsNow(wxTopLevelWindow& window);
