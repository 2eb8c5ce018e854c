// CProgramDialogs: the program's own dialogs behind the canvas's commands
// (breakpoints, animations, site tools). The main window installs one while
// it lives. Each family of dialogs defines its overrides in a source of its
// own: ProgramDialogsMotion.cpp (breakpoints, animations, the library and
// the timeline), ProgramDialogsSite.cpp (site map), ProgramDialogsTools.cpp
// (replace, search index, error report, page weight, the page walk) and
// ProgramDialogsThemes.cpp (the jQuery UI theme manager).
#pragma once

#include "canvas/CanvasDialogs.h"

class CProgramDialogs : public CCanvasDialogs
{
public:
    // Breakpoints and motion.
    bool AddBreakpoint(wxWindow* parent, wxString& maxWidth, int& orientation) override;
    bool AddBreakpointBeside(wxWindow* parent, wxString& maxWidth, int& orientation,
                             const std::vector<int>& taken) override;
    bool ManageBreakpoints(wxWindow* parent, bool& includeMinWidth, CArrayBreakPoint& breakpoints) override;
    bool AnimationManager(wxWindow* parent) override;
    bool AnimationTimeLine(wxWindow* parent, CBriselDoc* doc, CBriselPageItem* item) override;
    bool Animations(wxWindow* parent, CBriselPageItem* item, CBriselObject* object, CArrayAnimation& animations,
                    CArrayTransition& transitions) override;

    // The site as a whole.
    bool SiteMap(wxWindow* parent, CBriselDoc* doc, bool& generate, wxString& url) override;

    // Site tools.
    void PageWeight(wxWindow* parent, CBriselPageItem* item, const wxString& folder) override;
    void ErrorReports(wxWindow* parent, CBriselPageItem* item, CBriselDoc* doc) override;
    bool SearchIndex(wxWindow* parent, SSearchIndex& settings) override;
    bool GlobalReplace(wxWindow* parent, CBriselDoc* doc, CBriselPageItem* item, SReplace& replace) override;
    void GetAllPages(CBriselDoc* doc, std::vector<CBriselPageItem*>& pages) override;
    void ReplaceRefusedIDs(wxWindow* parent, const wxArrayString& ids) override;
    void ReplaceFinished(wxWindow* parent, int replaced, int pages, const wxArrayString& ids) override;
    // The jQuery UI themes (ProgramDialogsThemes.cpp).
    void ThemeManager(wxWindow* parent, CBriselDoc* doc) override;
};
