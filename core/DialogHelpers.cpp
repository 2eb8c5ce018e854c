/*
 * Builds parts of the user interface for callers elsewhere: menu items, a dialog's button row, a
 * refresh of property grid rows and icon class names. Both menu functions pass through one private
 * helper, so label, help text and item kind are handled in a single place. The functions keep no
 * state between calls; what they create is handed at once to the menu, sizer or parent window it
 * is given to. The icon names come from a constant table reached through a bounds check.
 */
#include "core/DialogHelpers.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/propgrid/property.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>

// The one definition behind the header's declaration. The event type's number is allotted while
// the program starts, so it cannot serve as a case label or be stored.
wxDEFINE_EVENT(wxEVT_KILLEDITFOCUS, wxCommandEvent);

namespace
{
// Does the work for both AppendBitmapMenu forms, which differ only in the image they accept.
void AppendMenuItem(wxMenu* menu, int id, const wxString& label, const wxString& help, bool check)
{
    if (!menu)
        return;
    // Only an empty help text is replaced; one the caller gives is kept as it is, marks and dots
    // included.
    wxString text = help;
    if (text.empty())
    {
        text = label;
        text.Replace("&", wxEmptyString);
        text.Replace("...", wxEmptyString);
    }
    // The menu owns the item from here on and deletes it. The last argument means that the item
    // opens no submenu.
    menu->Append(new wxMenuItem(menu, id, label, text, check ? wxITEM_CHECK : wxITEM_NORMAL, nullptr));
}

// The suffixes after "ui-icon-", in the order of the stored indexes. A table
// of literals needs no run-time set-up, so every thread reads it safely.
const char* const kIconSuffixes[kIconNameCount] = {
    // 0-9
    "carat-1-n", "carat-1-ne", "carat-1-e", "carat-1-se", "carat-1-s", "carat-1-sw", "carat-1-w",
    "carat-1-nw", "carat-2-n-s", "carat-2-e-w",
    // 10-19
    "triangle-1-n", "triangle-1-ne", "triangle-1-e", "triangle-1-se", "triangle-1-s", "triangle-1-sw",
    "triangle-1-w", "triangle-1-nw", "triangle-2-n-s", "triangle-2-e-w",
    // 20-29
    "arrow-1-n", "arrow-1-ne", "arrow-1-e", "arrow-1-se", "arrow-1-s", "arrow-1-sw", "arrow-1-w",
    "arrow-1-nw", "arrow-2-n-s", "arrow-2-ne-sw",
    // 30-39
    "arrow-2-e-w", "arrow-2-se-nw", "arrowstop-1-n", "arrowstop-1-e", "arrowstop-1-s", "arrowstop-1-w",
    "arrowthick-1-n", "arrowthick-1-ne", "arrowthick-1-e", "arrowthick-1-se",
    // 40-49
    "arrowthick-1-s", "arrowthick-1-sw", "arrowthick-1-w", "arrowthick-1-nw", "arrowthick-2-n-s",
    "arrowthick-2-ne-sw", "arrowthick-2-e-w", "arrowthick-2-se-nw", "arrowthickstop-1-n",
    "arrowthickstop-1-e",
    // 50-59
    "arrowthickstop-1-s", "arrowthickstop-1-w", "arrowreturnthick-1-w", "arrowreturnthick-1-n",
    "arrowreturnthick-1-e", "arrowreturnthick-1-s", "arrowreturn-1-w", "arrowreturn-1-n",
    "arrowreturn-1-e", "arrowreturn-1-s",
    // 60-69
    "arrowrefresh-1-w", "arrowrefresh-1-n", "arrowrefresh-1-e", "arrowrefresh-1-s", "arrow-4",
    "arrow-4-diag", "extlink", "newwin", "refresh", "shuffle",
    // 70-79
    "transfer-e-w", "transferthick-e-w", "folder-collapsed", "folder-open", "document", "document-b",
    "note", "mail-closed", "mail-open", "suitcase",
    // 80-89
    "comment", "person", "print", "trash", "locked", "unlocked", "bookmark", "tag", "home", "flag",
    // 90-99
    "calendar", "cart", "pencil", "clock", "disk", "calculator", "zoomin", "zoomout", "search", "wrench",
    // 100-109
    "gear", "heart", "star", "link", "cancel", "plus", "plusthick", "minus", "minusthick", "close",
    // 110-119
    "closethick", "key", "lightbulb", "scissors", "clipboard", "copy", "contact", "image", "video",
    "script",
    // 120-129
    "alert", "info", "notice", "help", "check", "bullet", "radio-off", "radio-on", "pin-w", "pin-s",
    // 130-139
    "play", "pause", "seek-next", "seek-prev", "seek-end", "seek-start", "seek-first", "stop", "eject",
    "volume-off",
    // 140-149
    "volume-on", "power", "signal-diag", "signal", "battery-0", "battery-1", "battery-2", "battery-3",
    "circle-plus", "circle-minus",
    // 150-159
    "circle-close", "circle-triangle-e", "circle-triangle-s", "circle-triangle-w", "circle-triangle-n",
    "circle-arrow-e", "circle-arrow-s", "circle-arrow-w", "circle-arrow-n", "circle-zoomin",
    // 160-169
    "circle-zoomout", "circle-check", "circlesmall-plus", "circlesmall-minus", "circlesmall-close",
    "squaresmall-plus", "squaresmall-minus", "squaresmall-close", "grip-dotted-vertical",
    "grip-dotted-horizontal",
    // 170-173
    "grip-solid-vertical", "grip-solid-horizontal", "gripsmall-diagonal-se", "grip-diagonal-se",
};
} // namespace

// The type of the image pointer picks the overload. The image is never read, so a null pointer
// does as well.
void AppendBitmapMenu(wxMenu* menu, int id, const wxString& label, const wxString& help,
                      const char* const* /*xpm*/, bool check)
{
    AppendMenuItem(menu, id, label, help, check);
}

void AppendBitmapMenu(wxMenu* menu, int id, const wxString& label, const wxString& help,
                      const unsigned char* /*png*/, size_t /*length*/, bool check)
{
    AppendMenuItem(menu, id, label, help, check);
}

// Without a parent or a sizer nothing is created, so no button is left outside a layout.
void AddStandardButtons(wxWindow* parent, wxBoxSizer* sizer, int flags)
{
    if (!parent || !sizer)
        return;
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    // Once added, the row belongs to sizer, while the buttons made below belong to parent as its
    // child windows.
    sizer->Add(row, 0, flags | wxEXPAND, 5);
    // With proportion 1 among items of proportion 0, the spacer takes all spare width and pushes
    // the buttons to the right.
    row->Add(5, 5, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    // Cancel has no left border. Its right border of 5 and OK's left border of 5 leave 10 pixels
    // between the two. Cancel is created first, so it also comes before OK in the tab order.
    row->Add(new wxButton(parent, wxID_CANCEL, _("Cancel")), 0,
             wxTOP | wxBOTTOM | wxRIGHT | wxALIGN_CENTER_VERTICAL, 5);
    row->Add(new wxButton(parent, wxID_OK, _("OK")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
}

void wxPGPropertyFixFocus(wxPGProperty* property)
{
    if (!property)
        return;
    wxPropertyGrid* grid = property->GetGrid();
    wxPGProperty* parent = property->GetParent();
    if (!grid || !parent)
        return;
    // Only the parent's direct children are refreshed here, by position.
    for (unsigned int i = 0; i < parent->GetChildCount(); ++i)
        grid->RefreshProperty(parent->Item(i));
}

wxString GetIconName(int index)
{
    // Keeps the table access below within bounds: 173 is the last index accepted, and 174 or -1
    // gives the empty string.
    if (index < 0 || index >= kIconNameCount)
        return wxString();
    // Index 12, for instance, gives "ui-icon-triangle-1-e". A table with fewer literals than
    // kIconNameCount would still compile and end in null pointers, so the two must change
    // together.
    return wxString("ui-icon-") + kIconSuffixes[index];
}
