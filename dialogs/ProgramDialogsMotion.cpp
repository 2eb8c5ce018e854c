// Breakpoint and animation dialogs of CProgramDialogs.
#include "dialogs/ProgramDialogs.h"

bool CProgramDialogs::AddBreakpoint(wxWindow* parent, wxString& maxWidth, int& orientation)
{
    return CCanvasDialogs::AddBreakpoint(parent, maxWidth, orientation);
}

bool CProgramDialogs::ManageBreakpoints(wxWindow* parent, bool& includeMinWidth, CArrayBreakPoint& breakpoints)
{
    return CCanvasDialogs::ManageBreakpoints(parent, includeMinWidth, breakpoints);
}

bool CProgramDialogs::AnimationManager(wxWindow* parent)
{
    return CCanvasDialogs::AnimationManager(parent);
}

bool CProgramDialogs::AnimationTimeLine(wxWindow* parent, CBriselDoc* doc, CBriselPageItem* item)
{
    return CCanvasDialogs::AnimationTimeLine(parent, doc, item);
}

bool CProgramDialogs::Animations(wxWindow* parent, CBriselPageItem* item, CBriselObject* object,
                                 CArrayAnimation& animations, CArrayTransition& transitions)
{
    return CCanvasDialogs::Animations(parent, item, object, animations, transitions);
}
