// The CSS rule of one page object at one responsive breakpoint.
#pragma once

#include <wx/string.h>

class CBreakPoint;
class CBriselObject;

// Appends the object's rule at the breakpoint to css; nothing when the
// breakpoint holds no state for the object.
void AddObjectToMediaQuery(CBriselObject* object, CBreakPoint& breakpoint, wxString& css);
