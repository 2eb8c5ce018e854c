// CCanvasDialogs: the dialogs of other parts of the program that canvas
// commands open (breakpoints, site tools). Each call hands the dialog what
// it edits and answers whether the user accepted; the canvas writes the
// results back. The program installs its dialogs here as they come to be;
// until then, and in tests that answer themselves, a call accepts nothing.
#pragma once

#include "model/BreakPoint.h"

#include <wx/string.h>

class wxWindow;

class CCanvasDialogs
{
public:
    virtual ~CCanvasDialogs() = default;

    // "Breakpoint": the maximum width as typed ("320" to start with) and the
    // orientation (0 none, 1 landscape, 2 portrait).
    virtual bool AddBreakpoint(wxWindow* /*parent*/, wxString& /*maxWidth*/, int& /*orientation*/) { return false; }
    // "Manage Breakpoints": the include-min-width flag and a copy of the
    // page's breakpoints, edited in place.
    virtual bool ManageBreakpoints(wxWindow* /*parent*/, bool& /*includeMinWidth*/, CArrayBreakPoint& /*breakpoints*/)
    {
        return false;
    }

    // The dialogs in use; never null.
    static CCanvasDialogs& Get();
    // Installs dialogs (null: none); the previous ones are returned, not deleted.
    static CCanvasDialogs* Set(CCanvasDialogs* dialogs);
};
