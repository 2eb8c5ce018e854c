// The toolkit's own layout of widgets: done when the program asks rather
// than at the toolkit's next frame, and measured from what a widget shows.
#pragma once

class wxTopLevelWindow;
class wxWindow;

// Gives every widget of the shown window the size the toolkit's next paint
// would give it: what the program lays out from those sizes before that
// paint (the columns of a grid whose scroll bars float over it take the
// grid's whole width only then) is drawn once, right.
void LayOutWidgetsNow(wxTopLevelWindow& window);

// A choice that its parent gives a width of its own: the toolkit measures
// the row it shows for the choice's size instead of every row in its list,
// each time the choice's size is asked for (a few times while a window comes
// up, each time every face of the font list laid out as text). The list
// that drops down sizes itself as before.
void FitChoiceToShownRow(wxWindow& choice);
