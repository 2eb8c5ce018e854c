// Small user-interface helpers shared by the dialogs, the menus and the
// property inspector, the jQuery UI icon names of the jQuery UI objects, and
// the event that ends in-place text editing.
#pragma once

#include <wx/event.h>
#include <wx/string.h>

#include <cstddef>

class wxBoxSizer;
class wxMenu;
class wxPGProperty;
class wxWindow;

// Sent by the in-place rich-text editor, with its own window id, when Escape
// is pressed; the canvas ends in-place editing on it.
wxDECLARE_EVENT(wxEVT_KILLEDITFOCUS, wxCommandEvent);

// Appends a menu item. An empty help text is made from the label without its
// "&" mnemonic marks and "..." ("&Find and Replace..." gives "Find and
// Replace"). Menu items are shown without icons: the image is not used. Both
// forms behave alike; nothing happens for a null menu.
void AppendBitmapMenu(wxMenu* menu, int id, const wxString& label, const wxString& help,
                      const char* const* xpm, bool check = false);
void AppendBitmapMenu(wxMenu* menu, int id, const wxString& label, const wxString& help,
                      const unsigned char* png, size_t length, bool check = false);

// Adds the Cancel and OK row at the bottom of a dialog: one horizontal sizer
// holding a stretching spacer, Cancel and OK (rightmost), added to sizer with
// the given flags plus wxEXPAND and a border of 5. No button becomes the
// default.
void AddStandardButtons(wxWindow* parent, wxBoxSizer* sizer, int flags = 0);

// Refreshes every row that shares the property's parent (the property
// included), so that the rows beside a changed one show their current
// values. Nothing for a property without parent or grid.
void wxPGPropertyFixFocus(wxPGProperty* property);

// Number of jQuery UI icon names.
constexpr int kIconNameCount = 174;

// The jQuery UI icon class name at index ("ui-icon-carat-1-n" at 0), or ""
// outside 0 to 173. Projects store icon choices as these indexes, so the
// order never changes.
wxString GetIconName(int index);
