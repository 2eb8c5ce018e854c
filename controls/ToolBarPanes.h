// The toolbars' panes in the main window's dock: "ToolbarMain" on row 0 and,
// on row 1, "ToolbarFormat" or "ToolbarImage", one shown at a time; and the
// layout of the dock's panes after a change.
#pragma once

class wxAuiManager;
class wxAuiToolBar;

// Adds the three panes (the image toolbar's hidden) and updates the manager.
void AddToolBarPanes(wxAuiManager& manager, wxAuiToolBar* main, wxAuiToolBar* format, wxAuiToolBar* image);
// Shows the image toolbar (image true) or the text-format toolbar on row 1.
// Nothing changes when the wanted one already shows or both are hidden (the
// user hid the formatting tools). True when the panes changed.
bool ActivateToolbar(wxAuiManager& manager, bool image);

// Lays the manager's panes out after a change of which are shown, where or
// how wide. The toolkit's layout paints each pane whose place changed at
// once, and on GTK each such paint draws everything of the window that waits
// to be painted: the canvas and the inspector, once for each pane. Here the
// window paints once, at its next paint, after the layout.
void UpdatePanes(wxAuiManager& manager);
