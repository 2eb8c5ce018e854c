// The site's named styles where the user picks them: the format toolbar's
// style choice and the Style submenu of the Format menu. The main window
// fills both from the document when it is told the styles changed
// (CBriselUi::StylesChanged) and the menu again when the menu bar is made
// anew.
#pragma once

#include "model/Style.h"

class wxControlWithItems;
class wxMenu;

// "(None)" and then every style by its label; "(None)" is selected.
void ShowStylesInChoice(wxControlWithItems& choice, const CArrayStyle& styles);
// One item per style, as many as the style commands reach (the ids after
// them belong to other commands: 12147 is the style choice itself).
void ShowStylesInMenu(wxMenu& menu, const CArrayStyle& styles);
