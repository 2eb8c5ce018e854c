// CBriselUi: what the document, the pages and the page objects ask of the
// windows around them (main window, site manager, object manager, property
// inspector, view and canvas, tools). The main window installs its
// implementation when it is created and removes it when it is destroyed.
// Without one (tests, benchmarks, site generation, off-screen documents)
// CBriselUi::Get() is null and every caller skips the call: the model never
// needs a window, and nothing below the canvas opens a message box.
#pragma once

#include "model/HtmlPreview.h"

#include <wx/arrstr.h>
#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxSize;
class wxWindow;

class CBriselDoc;
class CBriselObject;
class CBriselPageItem;
class CBriselView;
class CTextEditorHost;
class CWebForm;

class CBriselUi
{
public:
    virtual ~CBriselUi() = default;

    // The installed windows, or null. Callers test the result every time.
    static CBriselUi* Get();
    static void Install(CBriselUi* ui); // null removes it

    // The main window: the parent of every modal dialog the model opens.
    virtual wxWindow* GetMainWindow() { return nullptr; }
    // The view attached to the main window's canvas, or null.
    virtual CBriselView* GetActiveBriselView() { return nullptr; }
    // The page item that view shows, or null.
    virtual CBriselPageItem* GetCurrentPageItem() { return nullptr; }
    // The first display of a new or opened project in the document's view:
    // its first page becomes current, the canvas is sized and refreshed.
    virtual void InitialUpdate(CBriselDoc* /*doc*/) {}
    // Whether the main window's canvas shows the document's view.
    virtual bool ShowsDocument(CBriselDoc* /*doc*/) { return false; }

    // View and canvas.
    virtual void InvalObj(CBriselView* /*view*/, CBriselObject* /*object*/) {}
    virtual void CheckObjectOverlaps(CBriselView* /*view*/) {}
    // The width of the view's canvas window in pixels, 0 when unknown.
    virtual int GetCanvasClientWidth(CBriselView* /*view*/) { return 0; }
    // Removes the object from the selection of the document's view.
    virtual void RemoveFromSelection(CBriselDoc* /*doc*/, CBriselObject* /*object*/) {}
    // Whether the current canvas tool turns objects (rotate mode).
    virtual bool IsRotateToolActive() { return false; }
    // Image tools (crop mode, hot spots): whether the select tool is moving
    // objects, so that a move reaches a crop rectangle or a hot spot.
    virtual bool IsSelectToolMoving() { return false; }
    // Whether the object is selected in the view (a table shows its cell
    // selection only then); nothing is selected without a window.
    virtual bool IsObjectSelected(CBriselView* /*view*/, CBriselObject* /*object*/) { return false; }
    // A point of the view's window in page coordinates (scroll and zoom).
    virtual wxPoint ClientToDoc(CBriselView* /*view*/, const wxPoint& point) { return point; }
    // Ends in-place text editing on the canvas, keeping the text.
    virtual void KillEditFocus() {}
    // A write or a show of the project that keeps it open (CTextEditPause):
    // the text edited holds the typed words until ResumeTextEdit, and the
    // edit goes on. Where texts are not edited in place, the edit ends.
    virtual void PauseTextEdit() { KillEditFocus(); }
    virtual void ResumeTextEdit() {}
    // In-place text editing: the window a text of view is edited in, or
    // null where texts are not edited; whether the format toolbar's colour
    // panel is open (Escape then closes the panel, not the editor).
    virtual CTextEditorHost* GetTextEditorHost(CBriselView* /*view*/) { return nullptr; }
    virtual bool IsColorPanelVisible() { return false; }

    // Object manager panel.
    virtual void RefreshObjectManager(bool /*force*/) {}
    virtual void SetObjectManagerDocument(CBriselDoc* /*doc*/) {}
    // Empties the object tree while its refreshes are held back.
    virtual void ClearObjectManager() {}

    // Site manager panel. The panel fills its tree from the document; the
    // document only says what changed.
    virtual void SetSiteManagerDocument(CBriselDoc* /*doc*/) {}
    // The site tree of doc is new as a whole (a new, opened or template
    // project): the site manager shows it from the start.
    virtual void SiteTreeChanged(CBriselDoc* /*doc*/) {}
    // doc was saved as the file fileName: the site manager's root shows it.
    virtual void SiteRenamed(CBriselDoc* /*doc*/, const wxString& /*fileName*/) {}
    // doc is closing: the site manager lets go of its nodes.
    virtual void SiteClosing(CBriselDoc* /*doc*/) {}

    // The modal "Object HTML" dialog, parented to the main window: shows
    // html as its preview and lets the user edit the four texts (restricted
    // hides the inside-tag and custom-style texts). True when it ends with OK.
    virtual bool EditObjectHtml(const wxString& /*html*/, wxString& /*beforeTag*/, wxString& /*insideTag*/,
                                wxString& /*afterTag*/, wxString& /*customStyle*/, bool /*restricted*/)
    {
        return false;
    }
    // The same dialog in any mode (plain, table cell, anchor) with the fifth
    // text and the second-tag flag: html holds the object's markup and its
    // texts, and the edited texts after OK. Without an override it is the
    // four-text form above in plain mode.
    virtual bool EditObjectHtml(CHtmlPreview::SObjectHtml& html)
    {
        return EditObjectHtml(html.m_strObjectHtml, html.m_strBeforeTag, html.m_strInsideTag, html.m_strAfterTag,
                              html.m_strCustomStyle, html.m_bBeforeAfterOnly);
    }

    // The modal "Page HTML" dialog, parented to the main window: shows the
    // generated page with the six custom HTML texts (start of page, head,
    // inside the body tag, after the body tag, before the end of the body,
    // end of page) inserted at their places, the insertion point at index
    // initialInsertionPoint first. True when it ends with OK; texts then
    // holds the six edited texts.
    virtual bool EditPageHtml(const wxString& /*generated*/, wxArrayString& /*texts*/, int /*initialInsertionPoint*/)
    {
        return false;
    }

    // The modal "Save as Template" dialog, parented to the main window: the
    // category and the template name chosen (the dialog asks itself before
    // an existing template is replaced). True when it ends with OK.
    virtual bool ChooseTemplateName(wxString& /*category*/, wxString& /*name*/) { return false; }

    // The question before the modified project doc is closed (Close, New,
    // Open, a template, quitting), parented to the main window: wxID_YES
    // saves it first, wxID_NO closes it without its changes, wxID_CANCEL
    // keeps it open. Without windows nobody is asked and it stays open.
    virtual int AskToSaveChanges(CBriselDoc* /*doc*/) { return wxID_CANCEL; }

    // Property inspector: forgets the object shown and fills it again.
    virtual void RefreshPropertyGrid(CBriselView* /*view*/) {}

    // The "Form Wizard" on a form its tool has just drawn, parented to
    // parent: 1 when the wizard filled the form, -1 when the user cancelled
    // it (the form is not inserted), 0 without a wizard (it stays as drawn).
    virtual int RunFormWizard(wxWindow* /*parent*/, CWebForm* /*form*/) { return 0; }

    // Restarts the auto-backup timer.
    virtual void StartBackupTimer() {}

    // Page generation's progress in a busy window over the main window:
    // text names the page being generated (the window is shown with the
    // first text, and shows each later one); it stays up until
    // EndGenerationProgress.
    virtual void ShowGenerationProgress(const wxString& /*text*/) {}
    virtual void EndGenerationProgress() {}

    // The document and the current page item of the active view, or null
    // while the main window has no canvas or no view. The colour rows, the
    // colour palette and the link row work on these.
    virtual CBriselDoc* GetActiveDocument() { return nullptr; }
    virtual CBriselPageItem* GetActivePageItem() { return nullptr; }

    // The named styles of doc changed (or were made anew): the main window
    // shows them again in the format toolbar's style choice and the Style
    // submenu of the Format menu.
    virtual void StylesChanged(CBriselDoc* /*doc*/) {}

    // The view of doc, when it has one: reloads the background picture of
    // the page it shows, and takes a new page size (canvas and rulers).
    virtual void LoadPageBackground(CBriselDoc* /*doc*/) {}
    virtual void SetPageSize(CBriselDoc* /*doc*/, const wxSize& /*size*/) {}
};
