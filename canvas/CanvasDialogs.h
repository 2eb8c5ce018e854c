// CCanvasDialogs: the dialogs of other parts of the program that canvas
// commands open (breakpoints, site tools). Each call hands the dialog what
// it edits and answers whether the user accepted; the canvas writes the
// results back. The program installs its dialogs here as they come to be;
// until then, and in tests that answer themselves, a call accepts nothing.
#pragma once

#include "model/BreakPoint.h"
#include "objects/BriselObject.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class wxWindow;

class CBriselDoc;
class CBriselObject;
class CBriselPageItem;

class CCanvasDialogs
{
public:
    virtual ~CCanvasDialogs() = default;

    // "Breakpoint": the maximum width as typed ("320" to start with) and the
    // orientation (0 none, 1 landscape, 2 portrait).
    virtual bool AddBreakpoint(wxWindow* /*parent*/, wxString& /*maxWidth*/, int& /*orientation*/) { return false; }
    // The same, refusing in the dialog a width the page has already (taken).
    virtual bool AddBreakpointBeside(wxWindow* parent, wxString& maxWidth, int& orientation,
                                     const std::vector<int>& /*taken*/)
    {
        return AddBreakpoint(parent, maxWidth, orientation);
    }
    // "Manage Breakpoints": the include-min-width flag and a copy of the
    // page's breakpoints, edited in place.
    virtual bool ManageBreakpoints(wxWindow* /*parent*/, bool& /*includeMinWidth*/, CArrayBreakPoint& /*breakpoints*/)
    {
        return false;
    }

    // ---- Site tools ----------------------------------------------------------

    // The site-index settings the search dialog edits.
    struct SSearchIndex
    {
        bool generate = false;
        wxString file;
        int source = 1;
        bool absoluteLinks = false;
        wxString baseUrl;
    };
    // What find and replace asks for.
    struct SReplace
    {
        bool entireSite = false;
        int property = 0; // 0 colour, 1 file, 2 font family, 3 font size, 4 text, 5 URL, 6 (ID)
        wxString oldValue;
        wxString newValue;
        bool matchCase = false;
        bool wholeWord = false;
        int colours = 0; // 0 all, 1 background, 2 border, 3 shadow
        wxString filter; // object categories
    };

    // "Site Map Configuration": the dialog writes each page's own site-map
    // settings on OK itself; the two document settings come back here.
    virtual bool SiteMap(wxWindow* /*parent*/, CBriselDoc* /*doc*/, bool& /*generate*/, wxString& /*url*/)
    {
        return false;
    }
    // "Page Weight" over the page generated into folder.
    virtual void PageWeight(wxWindow* /*parent*/, CBriselPageItem* /*item*/, const wxString& /*folder*/) {}
    virtual void ErrorReports(wxWindow* /*parent*/, CBriselPageItem* /*item*/, CBriselDoc* /*doc*/) {}
    virtual bool SearchIndex(wxWindow* /*parent*/, SSearchIndex& /*settings*/) { return false; }
    virtual void ThemeManager(wxWindow* /*parent*/, CBriselDoc* /*doc*/) {}
    // The animation library is the dialog's own to store.
    virtual bool AnimationManager(wxWindow* /*parent*/) { return false; }
    // The dialog applies its edits to the page on OK.
    virtual bool AnimationTimeLine(wxWindow* /*parent*/, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
    {
        return false;
    }
    virtual bool GlobalReplace(wxWindow* /*parent*/, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/,
                               SReplace& /*replace*/)
    {
        return false;
    }
    // The new IDs a "(ID)" replace did not give, because they were empty or
    // already used on their page: told once the replace is done.
    virtual void ReplaceRefusedIDs(wxWindow* /*parent*/, const wxArrayString& /*ids*/) {}
    // What a replace did: how many objects (and pages' own settings) it
    // changed on how many pages, with the IDs it did not give.
    virtual void ReplaceFinished(wxWindow* /*parent*/, int /*replaced*/, int /*pages*/, const wxArrayString& /*ids*/)
    {
    }
    // Every page of the site, depth first in tree order.
    virtual void GetAllPages(CBriselDoc* /*doc*/, std::vector<CBriselPageItem*>& /*pages*/) {}

    // "CSS3 Animation": the object's animations and transitions, edited in place.
    virtual bool Animations(wxWindow* /*parent*/, CBriselPageItem* /*item*/, CBriselObject* /*object*/,
                            CArrayAnimation& /*animations*/, CArrayTransition& /*transitions*/)
    {
        return false;
    }

    // The dialogs in use; never null.
    static CCanvasDialogs& Get();
    // Installs dialogs (null: none); the previous ones are returned, not deleted.
    static CCanvasDialogs* Set(CCanvasDialogs* dialogs);
};
