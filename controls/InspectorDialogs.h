// Helpers of the inspector rows that open a dialog.
#pragma once

class wxWindow;

// The parent of a dialog a row opens: the main window, or, without one
// (tests, a grid outside the main window), the top-level window of the
// grid.
wxWindow* GetInspectorDialogParent(wxWindow* grid);
