// Breakpoint and animation dialogs of CProgramDialogs.
#include "dialogs/ProgramDialogs.h"

#include "core/ModalDialog.h"
#include "dialogs/AddBreakPointDlg.h"
#include "dialogs/AnimationManagerDlg.h"
#include "dialogs/AnimationTimeLineDlg.h"
#include "dialogs/AnimationsDlg.h"
#include "dialogs/EditBreakPointsDlg.h"

bool CProgramDialogs::AddBreakpoint(wxWindow* parent, wxString& maxWidth, int& orientation)
{
    // With no taken widths to pass, this is the same dialog and the same copying back as
    // AddBreakpointBeside.
    return AddBreakpointBeside(parent, maxWidth, orientation, {});
}

// maxWidth and orientation go both ways: they fill the dialog at the start and are overwritten
// only after OK, so a cancelled dialog leaves the caller's values alone.
bool CProgramDialogs::AddBreakpointBeside(wxWindow* parent, wxString& maxWidth, int& orientation,
                                          const std::vector<int>& taken)
{
    CAddBreakPointDlg dialog(parent, wxID_ANY, _("Breakpoint"));
    dialog.m_TakenWidths = taken;
    dialog.m_MaxWidth = maxWidth;
    // Only 0, 1 and 2 are passed on; anything else opens the dialog at 0. An orientation of 2
    // stays 2, while -1 or 3 becomes 0.
    dialog.m_Orientation = orientation >= 0 && orientation <= 2 ? orientation : 0;
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    maxWidth = dialog.m_MaxWidth;
    orientation = dialog.m_Orientation;
    return true;
}

// The dialog works on its own copy of the breakpoints, and the caller's array is replaced as a
// whole after OK.
bool CProgramDialogs::ManageBreakpoints(wxWindow* parent, bool& includeMinWidth, CArrayBreakPoint& breakpoints)
{
    CEditBreakPointsDlg dialog(parent, wxID_ANY, _("Manage Breakpoints"));
    dialog.m_IncludeMinWidth = includeMinWidth;
    dialog.m_BreakPoints = breakpoints;
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // Runs once the modal loop has ended and before the members are read, so that whatever it
    // stores in them reaches the caller.
    dialog.OnOK();
    includeMinWidth = dialog.m_IncludeMinWidth;
    breakpoints = dialog.m_BreakPoints;
    return true;
}

bool CProgramDialogs::AnimationManager(wxWindow* parent)
{
    CAnimationManagerDlg dialog(parent, wxID_ANY, _("CSS3 Animation Manager"));
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    return true;
}

// The result is true however the dialog was closed, so a caller cannot use it to detect a cancel.
bool CProgramDialogs::AnimationTimeLine(wxWindow* parent, CBriselDoc* doc, CBriselPageItem* item)
{
    CAnimationTimeLineDlg dialog(parent, 10901, _("Animations Timeline"));
    dialog.m_Doc = doc;
    dialog.m_PageItem = item;
    dialog.OnInitDialog();
    ShowModalDialog(dialog);
    // Every change is in the page already, whichever way the dialog ended.
    dialog.OnOK();
    return true;
}

bool CProgramDialogs::Animations(wxWindow* parent, CBriselPageItem* item, CBriselObject* object,
                                 CArrayAnimation& animations, CArrayTransition& transitions)
{
    CAnimationsDlg dialog(parent, 10909, _("CSS3 Animation"));
    dialog.m_PageItem = item;
    dialog.m_Object = object;
    dialog.m_Animations = animations;
    dialog.m_Transitions = transitions;
    // Called after the four members are set, so the set-up already finds the page item, the object
    // and both arrays in place.
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    animations = dialog.m_Animations;
    transitions = dialog.m_Transitions;
    return true;
}
