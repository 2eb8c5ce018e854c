#include "controls/StyleLists.h"

#include "commands/CommandIds.h"

#include <wx/ctrlsub.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include <algorithm>

namespace
{
// Command id of the first style in the Style submenu.
const int kFirstStyleCommand = ID_FORMAT_STYLE_FIRST;
// The ids after the last style command belong to other commands (12147 is
// the style choice itself), so the menu offers this many styles.
const int kStyleCommandCount = FORMAT_STYLE_MAX_COUNT;
} // namespace

void ShowStylesInChoice(wxControlWithItems& choice, const CArrayStyle& styles)
{
    choice.Clear();
    choice.Append(_("(None)"));
    for (size_t i = 0; i < styles.GetCount(); ++i)
        choice.Append(styles[i].GetLabel());
    choice.SetSelection(0);
}

void ShowStylesInMenu(wxMenu& menu, const CArrayStyle& styles)
{
    while (menu.GetMenuItemCount() > 0)
        menu.Destroy(menu.FindItemByPosition(0));
    const size_t count = std::min<size_t>(styles.GetCount(), kStyleCommandCount);
    for (size_t i = 0; i < count; ++i)
        menu.Append(kFirstStyleCommand + static_cast<int>(i), styles[i].GetLabel(), wxString(), wxITEM_NORMAL);
}
