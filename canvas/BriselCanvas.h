// CBriselCanvas: the editing window in the middle of the main window. It
// shows the current page of the view at the view's zoom, takes every mouse,
// key, scroll, paint and timer event of the editing area and hands mouse
// input to the current tool; it fits the page to its objects, feeds the two
// rulers and the status bar and keeps the deferred refreshes.
//
// One static event table routes everything (BriselCanvas.cpp); handlers are
// defined by family:
//   BriselCanvas.cpp    window, event table, paint, scroll, status queries,
//                       page fitting, modes, timers' scheduling, zoom
//   CanvasInput.cpp     mouse, keys and timers to the current tool
//   CanvasPaint.cpp     paint, the retained picture and what makes it stale
//   CanvasUndo.cpp      undo, redo, lock, breakpoint clean-up
//   CanvasGuides.cpp    guide queries and the guide commands
//
// Every operation first checks that a view is attached and does nothing
// otherwise: the view detaches when the project closes.
#pragma once

#include "commands/CommandRegistry.h"
#include "model/Undo.h"
#include "objects/text/TextEditorHost.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/buffer.h>
#include <wx/colour.h>
#include <wx/region.h>
#include <wx/scrolwin.h>

#include <functional>
#include <utility>
#include <vector>

class wxClipboardEvent;
class wxRichTextEvent;
class wxMenu;
class wxTimer;
class wxTimerEvent;

class wxColour;
class wxUpdateUIEvent;

class CBreakPoint;
class CHotSpot;
class CWebImage;
class CWebImageMap;
class CWebjQueryButton;
class CBriselObject;
class CBriselView;
class CCanvasHost;
class CGuideLine;
class CHtmlRichTextCtrl;
class CWebText;

class CBriselCanvas : public wxScrolledWindow, public CTextEditorHost, public CCanvasCommands
{
public:
    // The window id of the in-place text editor laid over a text object.
    static constexpr int EditorWindowId = 1444;
    // Page fitting never makes a page smaller than this.
    static constexpr int MinPageWidth = 994;
    static constexpr int MinPageHeight = 768;

    CBriselCanvas(CBriselView* view, wxWindow* parent, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxHSCROLL | wxVSCROLL | wxWANTS_CHARS);
    ~CBriselCanvas() override;

    CBriselCanvas(const CBriselCanvas&) = delete;
    CBriselCanvas& operator=(const CBriselCanvas&) = delete;

    // The window around the canvas (main window or a test frame); null
    // removes it. Not owned.
    void SetHost(CCanvasHost* host) { m_pHost = host; }
    CCanvasHost* GetHost() const { return m_pHost; }
    // The view sets itself here when it attaches and clears it when it closes.
    // An edit paused on the project that closed is not opened again.
    void SetView(CBriselView* view)
    {
        m_pView = view;
        m_pausedEdit = SPausedEdit();
    }
    CBriselView* GetView() const { return m_pView; }

    void OnDraw(wxDC& dc) override;
    // Every repaint the program asks for marks its area (the whole window
    // without one) to be drawn again from the page; the rest of a paint is
    // copied from the picture drawn before (CanvasPaint.cpp).
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    // How often the page was drawn (all or part of it) since the canvas was
    // made; tests and benchmarks see what a paint cost.
    long GetPageDrawCount() const { return m_nPageDraws; }
    // The window pixels those draws covered, each drawing of the page's
    // objects counted by the area it drew.
    long long GetPageDrawnPixels() const { return m_nPageDrawnPixels; }
    // A drag of the selection asks to repaint where its objects were and
    // are: nothing under the lowest of them in the page's order changed.
    // While the button is held and nothing else asks for a repaint, the
    // drag's paints copy that part of the page from one picture of it and
    // draw only the objects from there up.
    void RefreshDragged(const wxRect& rect);

    // ---- Queries -------------------------------------------------------------

    bool InEditMode() const;
    // Exactly one object is selected and it is of that class or derived from it.
    bool IsRuntimeClassSelected(const wxClassInfo* info) const;
    // The scrolled-off part in pixels.
    wxPoint GetScrollPosition() const;
    // Status bar: position, size, ID and page of the selection or pointer.
    wxPoint GetCurrentPos() const;
    wxSize GetCurrentSize() const;
    wxString GetCurrentID() const;
    wxString GetCurrentPage() const;

    // ---- Rulers --------------------------------------------------------------

    void UpdateRulersInfo(int kind, const wxPoint& scroll, const wxPoint& cursor);
    void UpdateRulers();
    // Every scroll of the page (the scroll bars, the wheel, the focus that
    // brings the text edited in place into view, a scroll the program
    // asks for) moves the rulers along once it is done.
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;
    // Tells both rulers that no page is shown any more.
    void UpdateRulersNoPage();

    // ---- Modes, editor, tools ------------------------------------------------

    void KillEditFocus();
    void CancelCropMode(bool apply);
    void CancelTabOrderMode();
    void CancelEditPointsMode();
    // Ends whatever the current tool is doing (the tool forgets its objects),
    // releases the mouse capture and clears the view's mouse-down flag. Run
    // before the page's objects are recreated or removed and before a dialog.
    void CancelTools();
    void FormHighlightOff();
    // Clears the drop highlight of the containers listed below, with no
    // repaint (their page is about to go, or another is highlighted).
    void ForgetFormHighlights();
    // Container ids highlighted as the drop target of a dragged object.
    std::vector<int> m_arrHighlightedForms;

    // ---- Page fitting and deferred work ----------------------------------------

    void ValidatePageSize();
    void CheckObjectOverlaps();
    // The same, once, with the deferred size update: many objects resized
    // in one go (a row applied to a selection, a load) cost one look at the
    // page, not one each.
    void ScheduleObjectOverlapsCheck();
    void ScheduleObjectSizeUpdate();
    void ScheduleLayoutCalculate();
    bool IsSizeSyncPending() const { return m_bSizeSyncPending; }
    bool IsLayoutPending() const { return m_bLayoutPending; }
    // What both timers do when one fires (also called by tests).
    void RunDeferredWork();
    // The page shown gets the undo snapshot of its state before any change
    // once the event loop is idle again after the paint that showed it; the
    // pages whose last step waits for its snapshot (an edit of many pages)
    // get theirs then, one page per idle turn.
    void ScheduleUndoBaseline();
    bool IsUndoBaselinePending() const { return m_bUndoBaselinePending; }

    // ---- Selection by keys and position ------------------------------------------

    void OnSelectAll(int kind); // 0 above, 1 below, 2 left, 3 right
    void OnSelectAllAbove(wxCommandEvent& event);
    void OnSelectAllBelow(wxCommandEvent& event);
    void OnSelectAllLeft(wxCommandEvent& event);
    void OnSelectAllRight(wxCommandEvent& event);
    void SelectNextObject(bool tab);
    void MoveSelectedObjects(int dx, int dy, bool move);

    // ---- Guides (CanvasGuides.cpp) ---------------------------------------------------

    // The index of the guide under a page point, or -1.
    int GuidelineHitTest(const wxPoint& point) const;
    CGuideLine* GetGuideLineInfo(int index) const;
    void RemoveGuideLine(int index);
    void OnAddHorizontalRulerGuide(wxCommandEvent& event) override;
    void OnAddVerticalRulerGuide(wxCommandEvent& event) override;
    void OnClearAllRulerGuides(wxCommandEvent& event) override;
    void OnFormatRulerGuides(wxCommandEvent& event) override;
    // Adds a guide pulled out of a ruler at a page position; false (nothing
    // added) for a position of 0 or less.
    bool AddGuideFromRuler(bool horizontal, int position);

    // ---- Zoom ------------------------------------------------------------------------

    void OnViewZoom(wxCommandEvent& event) override;
    void OnUpdateViewZoom(wxUpdateUIEvent& event) override;
    // The width of a vertical scroll bar that takes room (0 for overlay bars).
    void SetScrollBarWidth(int width) { m_nScrollBarWidth = width; }

    // ---- Undo, redo, lock, breakpoint clean-up (CanvasUndo.cpp) ----------------------

    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    void OnLock(wxCommandEvent& event);
    void OnLockAll(wxCommandEvent& event);
    void OnUnlockAll(wxCommandEvent& event);
    void OnUpdateLock(wxUpdateUIEvent& event) override;
    void OnUpdateLockAll(wxUpdateUIEvent& event) override;
    void OnUpdateUnlockAll(wxUpdateUIEvent& event) override;
    void BreakPointsRemoveObject(CBriselObject* object);
    void BreakPointsRemoveChildObjects(CBreakPoint* breakpoint, CBriselObject* object);

    // ---- Commands of the select tool -------------------------------------------------

    void OnProperties(wxCommandEvent& event) override;
    void OnObjectHtml(wxCommandEvent& event) override;

    // ---- Image tools and hot spots (CanvasImage.cpp) ---------------------------------

    void OnImageTools(wxCommandEvent& event);
    // Adds one effect to the selected image, with its settings dialog first
    // where the effect has settings.
    void ApplyImageEffect(int type);
    void OnUpdateImageTools(wxUpdateUIEvent& event);
    void OnUpdateImageCrop(wxUpdateUIEvent& event);
    void OnRestoreOriginalSize(wxCommandEvent& event) override;
    void OnUpdateRestoreOriginalSize(wxUpdateUIEvent& event) override;
    void OnAddCircle(wxCommandEvent& event) override;
    void OnAddRectangle(wxCommandEvent& event) override;
    void OnAddPolygon(wxCommandEvent& event) override;
    void OnEditHotspot(wxCommandEvent& event) override;
    void OnDeleteHotspot(wxCommandEvent& event) override;
    // Edit Hotspot and Delete Hotspot: a hot spot of the one selected map.
    void OnUpdateEditHotspot(wxUpdateUIEvent& event) override;
    void OnConvertToForm(wxCommandEvent& event) override;
    // The one selected object when it is an image (maps included) or a map.
    CWebImage* GetSelectedImage() const;
    CWebImageMap* GetSelectedImageMap() const;

    // ---- Window events (CanvasInput.cpp) ---------------------------------------------

    void OnPaint(wxPaintEvent& event);
    void OnErase(wxEraseEvent& event);
    // Scroll bars beside the page instead of over it (CanvasScrollBars.cpp).
    void UseSteadyScrollBars();
    void OnScroll(wxScrollWinEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLButtonDblClk(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnTimer(wxTimerEvent& event);

    // ---- Text editing (CanvasText.cpp) ---------------------------------------------

    // CTextEditorHost: the canvas is the window texts are edited in.
    wxWindow* GetEditorParent() override { return this; }
    int GetEditorZoom() override;
    wxRect PageToEditorRect(const wxRect& rect) override;
    CHtmlRichTextCtrl* GetTextEditor() override;
    void SetTextEditor(CHtmlRichTextCtrl* editor) override;
    void ShowEditorMessage(const wxString& text, const wxString& caption) override;
    // The editor while it is shown, else null.
    CHtmlRichTextCtrl* GetShownTextEditor() const;
    // Each editor opened or closed changes the serial. A command that asks
    // a dialog first takes the serial and applies the answer only to the
    // editor that is still the one shown with it (null once a backup or
    // anything else has ended or replaced that editor meanwhile): a new
    // editor may well lie at the old one's address.
    long GetTextEditorSerial() const { return m_nTextEditorSerial; }
    CHtmlRichTextCtrl* GetShownTextEditor(long serial) const;

    // A write or a show of the project that keeps it open (a save, a
    // backup copy, a template, a publish, a preview; CTextEditPause through
    // the main window) lends the editor's words to the text it edits, so
    // that the project holds them, and takes them back when done: the
    // editor stays open with its caret, selection and history, and the
    // page gets no undo step and the project no mark of the pause's own.
    // The edit's step is taken when it ends, as without the pause. Pauses
    // nest; the outermost one lends and takes back.
    void PauseTextEdit();
    void ResumeTextEdit();

    void OnKillEditFocus(wxCommandEvent& event);
    void OnRichTextUpdate(wxCommandEvent& event);
    // A format or paragraph change in the editor: the project is modified.
    void OnRichTextStyleChanged(wxRichTextEvent& event);
    // The words or formats of the text edited in place changed: the
    // project is modified (the title shows it, closing asks) long before
    // the edit ends and takes the words back into the text.
    void MarkEditedTextModified();
    void OnEditText(wxCommandEvent& event) override;
    // Grows the edited object and the editor to the height of the text.
    void TextObjectLayoutUpdate();

    void OnFormatBold(wxCommandEvent& event);
    void OnFormatItalic(wxCommandEvent& event);
    void OnFormatUnderline(wxCommandEvent& event);
    void OnFormatStrikethrough(wxCommandEvent& event);
    void OnFormatSuperscript(wxCommandEvent& event);
    void OnFormatSubscript(wxCommandEvent& event);
    void OnFormatLeft(wxCommandEvent& event);
    void OnFormatCenter(wxCommandEvent& event);
    void OnFormatRight(wxCommandEvent& event);
    void OnFormatJustify(wxCommandEvent& event);
    void OnFormatTextColor(wxCommandEvent& event);
    void OnFormatBackgroundColor(wxCommandEvent& event);
    void OnFormatRemoveFormatting(wxCommandEvent& event);
    void OnFormatClearListFormatting(wxCommandEvent& event);
    void OnFormatUnorderedList(wxCommandEvent& event);
    void OnFormatOrderedList(wxCommandEvent& event);
    void OnFormatBulletsAndNumbering(wxCommandEvent& event);
    void OnFormatIncreaseIndent(wxCommandEvent& event);
    void OnFormatDecreaseIndent(wxCommandEvent& event);
    void OnFormatLineSpacing(wxCommandEvent& event);
    void OnFormatFonts(wxCommandEvent& event);
    void OnFormatStyle(wxCommandEvent& event);
    void OnInsertLink(wxCommandEvent& event);
    void OnFormatRemoveLink(wxCommandEvent& event);
    // Insert link with no text edited: the selected object's link.
    void InsertObjectLink();
    // Tells the designer that the jQuery button's type publishes no link and
    // asks whether to make it a link button: wxID_YES to make it one,
    // wxID_NO to keep its type, wxID_CANCEL (Escape, the close box) to take
    // back the link just given.
    int AskToMakeLinkButton(const CWebjQueryButton& button);
    void OnUpdateFormatBold(wxUpdateUIEvent& event);
    void OnUpdateFormatItalic(wxUpdateUIEvent& event);
    void OnUpdateFormatUnderline(wxUpdateUIEvent& event);
    void OnUpdateFormatStrikethrough(wxUpdateUIEvent& event);
    void OnUpdateFormatSuperscript(wxUpdateUIEvent& event);
    void OnUpdateFormatSubscript(wxUpdateUIEvent& event);
    void OnUpdateFormatLeft(wxUpdateUIEvent& event);
    void OnUpdateFormatCenter(wxUpdateUIEvent& event);
    void OnUpdateFormatRight(wxUpdateUIEvent& event);
    void OnUpdateFormatJustify(wxUpdateUIEvent& event);
    void OnUpdateFormatColor(wxUpdateUIEvent& event);
    void OnUpdateFormatBackgroundColor(wxUpdateUIEvent& event);
    void OnUpdateRemoveFormatting(wxUpdateUIEvent& event);
    void OnUpdateFormatFonts(wxUpdateUIEvent& event);
    void OnUpdateFormatStyle(wxUpdateUIEvent& event);
    void OnUpdateInsertLink(wxUpdateUIEvent& event);
    void OnUpdateFormatRemoveLink(wxUpdateUIEvent& event);
    // The colours of the editor's selection, or without one of the words
    // typed next at the caret: black text and a white background when
    // nothing is edited or the colour is unset.
    wxColour GetTextColor();
    wxColour GetBackgroundColor();
    // Colour the editor's selection and take its named style off, or
    // without one colour the words typed next (the Format menu's colour
    // commands and the format toolbar's colour popups alike).
    void SetTextColor(const wxColour& colour);
    void SetBackgroundColor(const wxColour& colour);
    // The custom line spacing asked for: the leading number of answer in
    // tenths; current for an empty answer.
    static int ParseLineSpacing(const wxString& answer, int current);
    // The URL the link dialog starts from for a selected text that is no link.
    static wxString SuggestLinkURL(const wxString& selected);
    // ---- Clipboard and deletion (CanvasClipboard.cpp) ---------------------------------

    void OnCopy(wxCommandEvent& event) override;
    void OnCut(wxCommandEvent& event) override;
    void OnPaste(wxCommandEvent& event);
    void OnPasteInPlace(wxCommandEvent& event) override;
    void OnDelete(wxCommandEvent& event) override;
    void OnSelectAll(wxCommandEvent& event) override;
    void OnUpdateCut(wxUpdateUIEvent& event) override;
    void OnUpdateCopy(wxUpdateUIEvent& event) override;
    void OnUpdatePaste(wxUpdateUIEvent& event) override;
    void OnUpdateDelete(wxUpdateUIEvent& event) override;
    // Pastes at the page point given (the right-click point of the context
    // menu); objects keep their stored places without one.
    void PasteAt(const wxPoint* pagePoint);
    // What the clipboard offers (objects of a page; what the text editor
    // pastes: text, rich text or a picture), as last seen. The paste rules
    // run at idle time, also inside a dialog's or a menu's loop: the
    // clipboard is never asked there in a way that waits for its answer
    // (a wait that would hold the dialog's events back). It is asked once
    // without waiting, the answer arrives as an event, and it is kept until
    // the clipboard may have changed; until the next answer, what was seen
    // last (at first: nothing) stands.
    bool ClipboardHasObjects();
    bool ClipboardHasEditorContent();
    // A copy or cut here, or the focus back from another program.
    void ClipboardMayHaveChanged();
    // The editor put its selection on the clipboard.
    void EditorCopied();
    void OnClipboardChanged(wxClipboardEvent& event);

    // ---- Drop (CanvasDrop.cpp) --------------------------------------------------------

    // A toolbox entry dropped as its tool id; false only without a view.
    bool OnDrop(const wxString& text);
    bool OnDropFiles(int x, int y, const wxArrayString& files);
    // What OnDrop does once the toolkit's drop callback has returned; p is
    // the pointer in window coordinates.
    void PlayDrop(int id, const wxPoint& p);
    static wxSize GetInitialObjectSize(int id, int zoom = 100);
    wxSize GetInitialObjectSizeForView(int id) const;

    // ---- Arrange, group, merge, edit state (CanvasArrange.cpp) --------------------------

    void OnAlignMoveToFront(wxCommandEvent& event) override;
    void OnAlignMoveToBack(wxCommandEvent& event) override;
    void OnAlignMoveForward(wxCommandEvent& event) override;
    void OnAlignMoveBack(wxCommandEvent& event) override;
    void OnAlignGroup(wxCommandEvent& event) override;
    void OnAlignUngroup(wxCommandEvent& event) override;
    void OnAlignMerge(wxCommandEvent& event) override;
    void OnAlignSplit(wxCommandEvent& event) override;
    void OnUpdateGroup(wxUpdateUIEvent& event) override;
    void OnUpdateUngroup(wxUpdateUIEvent& event) override;
    void OnUpdateSplit(wxUpdateUIEvent& event) override;
    void OnSetTabOrder(wxCommandEvent& event);
    void OnUpdateSetTabOrder(wxUpdateUIEvent& event);
    void OnObjectArrangeObjects(wxCommandEvent& event);
    void OnUpdateObjectArrangeObjects(wxUpdateUIEvent& event);
    void OnAnimations(wxCommandEvent& event) override;
    void OnUpdateAnimations(wxUpdateUIEvent& event) override;
    void OnEvents(wxCommandEvent& event) override;
    void OnUpdateEvents(wxUpdateUIEvent& event) override;

    // ---- Point editing of drawn polygons (CanvasPoints.cpp) ------------------------------
    // Switches the points of the one selected drawn polygon on or off.
    void OnArrangeEditPoints(wxCommandEvent& event) override;
    void OnUpdateArrangeEditPoints(wxUpdateUIEvent& event) override;
    bool IsEditPointsMode() const { return m_bEditPointsMode; }

    // ---- Align, space, same size, centre (CanvasAlign.cpp) ------------------------------

    void OnAlign(unsigned int id);
    void OnAlignSpace(unsigned int id);
    void OnAlignVertical(wxCommandEvent& event);
    void OnAlignHorizontal(wxCommandEvent& event);
    void OnUpdateAlign(wxUpdateUIEvent& event);
    wxRect GetGroupRect(int groupId) const;

    // ---- Breakpoints, clone and hide (CanvasBreakpoints.cpp) ----------------------------

    void OnPageAddBreakpoint(wxCommandEvent& event) override;
    void OnPageManageBreakPoints(wxCommandEvent& event) override;
    void OnPageBreakPoint(wxCommandEvent& event) override;
    void OnUpdatePageBreakPoint(wxUpdateUIEvent& event) override;
    void OnCloneAndHide(wxCommandEvent& event) override;
    void OnIncludeVisibility(wxCommandEvent& event) override;
    void OnUpdateIncludeVisibility(wxUpdateUIEvent& event) override;
    void OnEditHide(wxCommandEvent& event) override;

    // ---- Site tools (CanvasSiteTools.cpp) -----------------------------------------------

    void OnPageHtml(wxCommandEvent& event) override;
    void OnSiteMap(wxCommandEvent& event) override;
    void OnPageWeight(wxCommandEvent& event) override;
    void OnErrorReports(wxCommandEvent& event) override;
    void OnToolsSearchIndex(wxCommandEvent& event) override;
    void OnToolsThemeManager(wxCommandEvent& event) override;
    void OnToolsAnimationManager(wxCommandEvent& event) override;
    void OnToolsAnimationTimeLine(wxCommandEvent& event) override;
    void OnPageGoogleAnalystics(wxCommandEvent& event) override;
    void OnToolsGlobalReplace(wxCommandEvent& event) override;

    // ---- Table commands (CanvasTable.cpp) ------------------------------------------------
    // The one selected object when it has cells (a table), else null.
    CBriselObject* GetSelectedTable() const;
    // Runs edit on the selected table as one change of the page: editing
    // ends first, and a true answer keeps one undo step and the modified flag.
    bool ChangeSelectedTable(const std::function<bool(CBriselObject&)>& edit);
    // Tab and Shift+Tab on a selected table: the next or previous cell, with
    // the editor moved along when a cell was edited; false without a table.
    bool TableSelectNextCell(bool backward);
    void OnTableInsertRowsOrColumns(wxCommandEvent& event);
    void OnTableMergeCells(wxCommandEvent& event);
    void OnTableSplitCells(wxCommandEvent& event);
    void OnTableDeleteColumn(wxCommandEvent& event);
    void OnTableDeleteRow(wxCommandEvent& event);
    void OnTableColumnWidth(wxCommandEvent& event);
    void OnTableRowHeight(wxCommandEvent& event);
    void OnTableHTML(wxCommandEvent& event);
    void OnTableCellHTML(wxCommandEvent& event);
    void OnUpdateTableCommand(wxUpdateUIEvent& event);
    void OnUpdateTableInsertRowsOrColumns(wxUpdateUIEvent& event);
    void OnUpdateTableMergeCells(wxUpdateUIEvent& event);
    void OnUpdateTableSplitCells(wxUpdateUIEvent& event);
    void OnUpdateTableDeleteColumn(wxUpdateUIEvent& event);
    void OnUpdateTableDeleteRow(wxUpdateUIEvent& event);
    void OnUpdateTableColumnWidth(wxUpdateUIEvent& event);
    void OnUpdateTableRowHeight(wxUpdateUIEvent& event);
    void OnUpdateTableHTML(wxUpdateUIEvent& event);
    void OnUpdateTableCellHTML(wxUpdateUIEvent& event);

    // ---- Context menus (CanvasContextMenu.cpp) ------------------------------------------

    // The menu the canvas shows for a right click at a window point (object
    // menu or page menu); the caller owns it.
    wxMenu* CreateContextMenu(const wxPoint& windowPoint);
    // Shows a context menu; tests install their own to answer it. Null:
    // the toolkit's pop-up.
    static std::function<void(wxWindow* window, wxMenu& menu, const wxPoint& point)> s_popupMenu;
    // The page point of the last right click; the paste of the context menu
    // puts the objects there.
    wxPoint m_ptContextMenu;
    bool m_bHasContextMenuPoint = false;

    // A row of the event table that a later command family adds: the table
    // test lists them so that none is forgotten or bound twice.
    struct SPendingRow
    {
        const char* eventType; // "menu" or "update"
        int firstId;
        int lastId;
        const char* handler;
    };
    static const std::vector<SPendingRow>& GetPendingRows();

    // ---- Fields ------------------------------------------------------------------------

    bool m_bPasteInPlace = false;
    wxSize m_sizeDropObject = wxSize(150, 25);
    bool m_bCropMode = false;
    int m_nTabCounter = 1;
    bool m_bTabOrderMode = false;
    bool m_bEditPointsMode = false;
    // The in-place rich-text editor while a text is edited; not owned (a
    // child window), set and cleared by the text object.
    wxWindow* m_pRichTextCtrl = nullptr;
    long m_nTextEditorSerial = 0;
    // The edit a pause lent the editor's words to its text for: the
    // editor (by its serial) and the text, what the text held before (its
    // words, whether it was edited, its file flags) and the words lent.
    struct SPausedEdit
    {
        CWebText* text = nullptr;
        long serial = -1;
        wxMemoryBuffer own{0};
        wxMemoryBuffer lent{0};
        bool lentOthers = false; // the text took words other than its own
        bool editing = false;
        bool assetsModified = false;
        bool filesModified = false;
        bool projectModified = false;
    };
    SPausedEdit m_pausedEdit;
    int m_nTextEditPauses = 0;
    // The editor's words a save wrote while its edit went on (by the
    // editor's serial): an edit that ends with them leaves the project as
    // saved.
    long m_nSavedWordsSerial = -1;
    wxMemoryBuffer m_savedWords{0};
    // The write changed the words it was lent (a save renamed the linked
    // files it copied into the project's folder): the text keeps them as a
    // step of its page, and the edit opens again on them where it was.
    void ReopenChangedEdit(CHtmlRichTextCtrl* editor, CWebText* text, bool projectModified);

    // A window getting the focus inside the canvas is scrolled into view
    // only when it lies on the canvas: a dialog the canvas parents (the
    // Form Wizard) has its own place on the screen, and the page stays
    // where the designer scrolled it.
    bool ShouldScrollToChildOnFocus(wxWindow* child) override;

    // The undo steps a site-wide replace gave its pages, by page id: undo
    // and redo of one of them on the page shown take the others along, so
    // that the replace is taken back or made again on every page at once.
    // Once one of them has left its page's history the replace can no
    // longer be taken back as a whole, and the group is forgotten.
    std::vector<std::pair<int, CUndo::StepId>> m_arrSiteReplaceSteps;

private:
    // Binds every command of the registry that names a canvas handler or rule.
    void BindCommands();

    CBriselView* m_pView = nullptr;
    CCanvasHost* m_pHost = nullptr;
    bool m_bSizeSyncPending = false;
    bool m_bPageSizeCheckPending = false;
    bool m_bLayoutPending = false;
    bool m_bUndoBaselinePending = false;
    bool m_bDeferredSnapshotsDue = false; // see ScheduleUndoBaseline; OnIdle is bound
    void OnIdle(wxIdleEvent& event);
    wxTimer* m_pSizeSyncTimer = nullptr; // owned
    wxTimer* m_pLayoutTimer = nullptr;   // owned
    // The paint handler draws the damaged area here, in the program's own
    // memory, and copies it to the window at once (the window system's
    // surface takes every drawing call to the display server).
    wxBitmap m_bmpPaint;
    // A paint draws each damaged rectangle on its own, each one looking
    // through the page's objects, or the box around them, looking through
    // the page once but drawing what lies between them too: the box past
    // MaxPaintPieces rectangles, or where the looks it saves cost more than
    // drawing the area it adds (a look costs about what drawing this many
    // pixels of a crowded page costs).
    static constexpr size_t MaxPaintPieces = 48;
    static constexpr long long PixelsPerLook = 4;
    // While a drag holds the button: the window's area as drawn with the
    // page's first objects only (those below the lowest of what the drag
    // moves and the containers that draw it), and those objects.
    // Given up at any other repaint asked for (the paint that follows draws
    // everything), a change of the paint state or of those objects, and
    // when the button is let go.
    wxBitmap m_bmpUnder;
    std::vector<const CBriselObject*> m_arrUnder;
    bool m_bUnderWanted = false;
    bool m_bUnderRefused = false;
    bool m_bDragRefresh = false;
    bool m_bOtherDamage = false; // a repaint not the drag's asked for since the last paint
    void DropPageUnderDrag();
    // Where a paint draws the page's objects from over that picture (made
    // here at the drag's first paint), 0 to draw them all.
    size_t PageUnderDrag();
    // What of m_bmpPaint no longer shows the page (window coordinates).
    wxRegion m_rgnDirty;
    long m_nPageDraws = 0;
    long long m_nPageDrawnPixels = 0;
    // Everything besides the page's objects that the picture depends on and
    // that can change without a repaint being asked for (a scroll moves the
    // window's contents itself, a system colour changes): when it differs
    // from what the picture was drawn with, all of it is drawn again.
    struct SPaintState
    {
        const void* view = nullptr;
        const void* page = nullptr;
        int breakpoint = -1;
        int zoom = 100;
        wxPoint scroll;
        wxSize virtualSize;
        wxSize pageSize;
        wxColour pageColour;
        wxString backgroundImage;
        int backgroundMode = 0;
        wxSize backgroundCell;
        // The page's undo lists: every kept change and every undo moves them.
        CUndo::StepId newestSnapshot = 0;
        size_t snapshots = 0;
        size_t redoSnapshots = 0;
        size_t objects = 0;
        // Left as it was while the button is held: a drag repaints what it moves.
        std::vector<const void*> selection;
        std::vector<int> highlightedForms;
        bool rubberBand = false;
        bool newGuide = false;
        bool outline = false;
        bool cropMode = false;
        bool tabOrderMode = false;
        bool editPointsMode = false;
        wxRect editor;
        // The settings the page is drawn with.
        unsigned settings = 0;
        int horzSpace = 0;
        int vertSpace = 0;
        wxColour gridColour;
        wxColour guideColour;
        wxColour workspaceColour;
        wxColour highlightColour;

        bool operator==(const SPaintState& other) const;
        bool operator!=(const SPaintState& other) const { return !(*this == other); }
    };
    SPaintState CurrentPaintState() const;
    SPaintState m_paintState;
    // Whether the picture, scrolled alone (by window pixels) from
    // m_paintState to state, still shows the page where the window now shows
    // it, moved (MovePicture).
    bool ScrollMovesPicture(const SPaintState& state, const wxPoint& by) const;
    // Moves the picture's contents by by (window pixels), as a scroll moved
    // the window's, and marks the strip uncovered to be drawn.
    void MovePicture(const wxPoint& by, const wxRect& client);
    // Image tools (CanvasImage.cpp).
    void ToggleCropMode();
    void EditStencil();
    void EditWaterMark();
    void RemoveAllEffects();
    bool RunHotSpotEditor(int kind, CHotSpot& spot);
    void AddHotSpot(int shape);
    int m_nScrollBarWidth = -1;          // -1: ask the system
    // The clipboard's offer as last seen (see ClipboardHasObjects).
    struct SClipboardOffer
    {
        enum EState
        {
            Unknown,
            Asked,
            Known
        };
        EState state = Unknown;
        // Asked when it changed again: the answer coming is of before.
        bool askAgain = false;
        bool objects = false;
        bool editorContent = false;
    };
    SClipboardOffer m_clipboardOffer;
    // Asks the clipboard without waiting, when its offer is not known.
    void AskClipboardOffer();

    wxDECLARE_EVENT_TABLE();
};
