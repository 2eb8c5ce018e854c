// CMainFrame: the program's one main window. It docks the toolbox, the site
// manager, the object manager and the property inspector around the canvas
// panel, shows the status bar, keeps its pane layout between runs in the
// configuration group "/State", and routes every command of the menus,
// toolbars, accelerators and panes through its one static event table,
// most of them to the canvas operation of the same name.
//
// The frame is also the model's way to the windows (CBriselUi). Whoever
// creates it installs it with CBriselUi::Install once the constructor has
// returned; the destructor removes it again.
//
// The handlers are members of this class, defined per command family:
// MainFrameEdit.cpp (edit, object and file commands), MainFrameText.cpp
// (format choices, style menu, text formatting, symbols), MainFrameArrange.cpp
// (align, arrange, table), MainFrameImage.cpp (image tools, zoom, site tools,
// breakpoints), MainFrameView.cpp (view toggles), MainFramePages.cpp (page
// commands and page switching), MainFrameTools.cpp (help, preferences,
// extensions, assets), MainFrameInspector.cpp (property inspector hosting).
#pragma once

#include "canvas/CanvasHost.h"
#include "commands/CommandRegistry.h"
#include "model/BriselUi.h"

#include <wx/aui/aui.h>
#include <wx/docview.h>
#include <wx/treebase.h>

#include <functional>
#include <memory>
#include <vector>

class wxAuiToolBar;
class wxAuiToolBarEvent;
class wxBoxSizer;
class wxChoice;
class wxControlWithItems;
class wxFileConfig;
class CConfigStore;
class wxPGProperty;
class wxPropertyGridEvent;
class wxTimer;
class wxTimerEvent;
class wxMenuEvent;
class wxTreeCtrl;
class wxTreeEvent;

class wxRichTextCtrl;
class CAutoBackup;
class CBriselCanvas;
class CBriselDoc;
class CFramePageHost;
class CFrameTemplateHost;
class CPageCommands;
class CTemplateCommands;
class CTextColourTarget;
class wxAuiBriselToolBar;
class wxToolBox;
class CBriselObject;
class CBriselPageItem;
class CObjectManagerDlg;
class CPropertyInspector;

class CMainFrame : public wxDocParentFrame, public CBriselUi, public CCanvasHost, public CMainWindowCommands
{
public:
    // Window ids the frame's own table and the panes rely on.
    enum
    {
        ID_CANVAS_PANEL = 9999,
        ID_HORZ_RULER = 9998,
        ID_VERT_RULER = 9997,
        ID_OBJECT_TOOLBAR = 10004,
        ID_TREE = 10005,     // the site tree and the object tree
        ID_TOOLBOX = 10006,  // the toolbox's list events come with this id
        ID_INSPECTOR = 11150,
        ID_FIRST_BREAKPOINT = ID_PAGE_BREAK_POINT_FIRST,
        ID_LAST_BREAKPOINT = ID_PAGE_BREAK_POINT_LAST, // at most 50 breakpoint entries
    };

    // The pane names, in the order their layouts are restored and saved.
    static const char* const s_savedPanes[6];

    CMainFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxDEFAULT_FRAME_STYLE);
    ~CMainFrame() override;

    // The per-user configuration, opened afresh; closing it (destroying the
    // object) writes the file.
    static std::unique_ptr<CConfigStore> OpenConfig();
    // The smallest size the window takes, in pixels at 96 dpi: room for the
    // side panes at their first widths and a canvas of some 330 pixels.
    static wxSize MinimumWindowSize() { return wxSize(800, 560); }

    // --- What the other windows and the tests read -----------------------
    wxAuiManager& GetAuiManager() { return m_mgr; }
    CPropertyInspector* GetPropertyInspector() const { return m_pPropertyGrid; }
    // Built when its pane is first shown, or when asked for here.
    CObjectManagerDlg* GetObjectManager() const;
    wxTreeCtrl* GetSiteTree() const { return m_pSiteTree; }
    wxAuiToolBar* GetBreakpointBar() const { return m_pBreakpointBar; }
    wxMenu* GetBreakpointMenu() const { return m_pBreakpointMenu; }
    wxWindow* GetCanvasPanel() const { return m_pCanvasPanel; }
    wxWindow* GetHorzRuler() const { return m_pHorzRuler; }
    wxWindow* GetVertRuler() const { return m_pVertRuler; }
    CBriselCanvas* GetCanvas() const { return m_pCanvas; }
    // Watches the registry's commands and item-state rules reach this
    // window (tests): the observer sees each binding an event reaches; when
    // it answers false the event goes on unhandled, so that every further
    // binding it would reach is seen too.
    using CommandObserver = std::function<bool(const CCommand& command, wxEvent& event)>;
    void SetCommandObserver(CommandObserver observer) { m_commandObserver = std::move(observer); }

    // The document, page and selection the window shows. They are the
    // view's when the canvas has one; before that the frame keeps them
    // itself, filled by InitialUpdate, OpenPage and SelectObject.
    CBriselDoc* GetDocument() const;
    CBriselPageItem* GetPageItem() const;
    const std::vector<CBriselObject*>& GetSelection() const;
    // Makes object the only selected object (null: nothing selected) and
    // lets the inspector, the object manager and the status bar follow.
    // fromCanvas: the selection came from the canvas, which then gets the
    // keyboard focus back.
    void SelectObject(CBriselObject* object, bool fromCanvas = false);
    void SetSelection(const std::vector<CBriselObject*>& objects, bool fromCanvas = false);

    // The object manager's delete and restacking commands, run by the
    // canvas's own commands on object as the only selection.
    void DeleteThroughCanvas(CBriselObject* object);
    void RestackThroughCanvas(CBriselObject* object, wxCommandEvent& event);

    // Shows another page of the document: the one way pages change.
    void OpenPage(CBriselPageItem* item);
    // Rebuilds the breakpoint entries of the breakpoint menu and bar.
    void RefreshResponsiveMenu() override;

    // --- Property inspector ----------------------------------------------
    // Shows the rows of the first selected object, or the page's.
    // fromCanvas: the selection came from the canvas, which then gets the
    // keyboard focus back.
    void PropertyGridUpdateSelection(bool fromCanvas);
    void PropertyGridEvents() override;

    // --- CCanvasHost -------------------------------------------------------
    CRulerWindow* GetHorizontalRuler() override;
    CRulerWindow* GetVerticalRuler() override;
    void PropertyCancelEdit() override {}
    void PropertyGridUpdateSelection() override { PropertyGridUpdateSelection(true); }
    void PropertySynchronizePageSize(CBriselPageItem* item) override;
    void PropertySynchronizeObjectSize(CBriselObject* object) override;
    void UpdateToolboxSelection() override;
    void UpdateObjectManagerSelection() override;
    void SelectActivePageInSiteManager() override;
    void ShowNotice(const wxString& message) override;
    // The object whose rows the inspector shows, null for the page's rows.
    CBriselObject* GetInspectorObject() const;
    void ForgetInspectorObject();

    // --- Site manager, templates, backup, language ---------------------------
    // The site manager's page commands on this window's tree and document.
    CPageCommands& GetPageCommands() { return *m_pPageCommands; }
    // The site manager panel's "New Folder" and "Insert External File...".
    void OnFolderAdd(wxCommandEvent& event);
    void OnFileAdd(wxCommandEvent& event);
    // Restarts the auto-backup period from the AutoBackup setting: off for
    // 0, else a repeating one-minute timer. After a project was opened or
    // saved and after the preferences' OK.
    void StartBackupTimer() override;
    wxTimer* GetBackupTimer() const { return m_pBackupTimer; }
    // The busy window of a page generation, over this window.
    void ShowGenerationProgress(const wxString& text) override;
    void EndGenerationProgress() override;
    // Every text of the window in the current interface language: the menu
    // bar built anew, toolbar and toolbox labels, pane captions, inspector.
    void ApplyLanguage();
    // The canvas's in-place text editor while a text is edited, else null.
    wxRichTextCtrl* GetInPlaceEditor() const;
    // Writes ch at the caret of the in-place editor; nothing while no text
    // is edited.
    void InsertSymbol(wchar_t ch);
    wxToolBox* GetToolBox() const;
    wxAuiToolBar* GetMainToolBar() const { return m_pMainToolBar; }
    wxAuiBriselToolBar* GetFormatToolBar() const { return m_pFormatToolBar; }
    wxAuiToolBar* GetImageToolBar() const { return m_pImageToolBar; }
    wxChoice* GetStyleChoiceControl() const { return m_pStyleChoice; }
    // Greys the toolbox items whose Insert menu items are disabled; true
    // when one changed.
    bool UpdateToolBoxStates();

    // --- Toolbars ----------------------------------------------------------
    // Shows the image toolbar (true) or the text-format toolbar in the
    // place of the other, when one of them is shown.
    void ActivateToolbar(bool image);
    bool IsImageToolbarActive() const { return m_bImageToolbarActive; }
    wxChoice* GetFontChoice() const { return m_pFontChoice; }
    wxChoice* GetSizeChoice() const { return m_pSizeChoice; }

    // While the document closes and empties the object manager.
    bool m_bDocumentClosing = false;

    // --- CBriselUi ---------------------------------------------------------
    wxWindow* GetMainWindow() override { return this; }
    CBriselView* GetActiveBriselView() override;
    CBriselPageItem* GetCurrentPageItem() override { return GetPageItem(); }
    void InitialUpdate(CBriselDoc* doc) override;
    bool ShowsDocument(CBriselDoc* doc) override;
    void RemoveFromSelection(CBriselDoc* doc, CBriselObject* object) override;
    void RefreshObjectManager(bool force) override;
    void SetObjectManagerDocument(CBriselDoc* doc) override;
    void ClearObjectManager() override;
    void SetSiteManagerDocument(CBriselDoc* doc) override;
    void SiteTreeChanged(CBriselDoc* doc) override;
    void SiteRenamed(CBriselDoc* doc, const wxString& fileName) override;
    void SiteClosing(CBriselDoc* doc) override;
    // The page item behind a node of the site tree; null for the root.
    CBriselPageItem* GetPageItem(const wxTreeItemId& node);
    void RefreshPropertyGrid(CBriselView* view) override;
    int RunFormWizard(wxWindow* parent, CWebForm* form) override;
    CBriselDoc* GetActiveDocument() override { return GetDocument(); }
    CBriselPageItem* GetActivePageItem() override { return GetPageItem(); }
    void StylesChanged(CBriselDoc* doc) override;
    // The format toolbar's style choice and the Format menu's Style submenu.
    wxControlWithItems* GetStyleChoice();
    wxMenu* GetStyleMenu() { return m_pStyleMenu; }
    // The "Object HTML" and "Page HTML" editors (MainFrameHtml.cpp).
    bool EditObjectHtml(const wxString& html, wxString& beforeTag, wxString& insideTag, wxString& afterTag,
                        wxString& customStyle, bool restricted) override;
    bool EditObjectHtml(CHtmlPreview::SObjectHtml& html) override;
    bool EditPageHtml(const wxString& generated, wxArrayString& texts, int initialInsertionPoint) override;
    // Image tools (MainFrameImage.cpp).
    bool IsSelectToolMoving() override;
    // An object resized by other means than a drag (an inspector row, a
    // picture chosen): the page's size and the Position and Size rows
    // follow it, once the canvas's deferred work runs. A drag of the
    // selection leaves that to its own end.
    void CheckObjectOverlaps(CBriselView* view) override;
    bool IsObjectSelected(CBriselView* view, CBriselObject* object) override;
    wxPoint ClientToDoc(CBriselView* view, const wxPoint& point) override;
    // In-place text editing (MainFrameText.cpp).
    void KillEditFocus() override;
    void PauseTextEdit() override;
    void ResumeTextEdit() override;
    CTextEditorHost* GetTextEditorHost(CBriselView* view) override;
    bool IsColorPanelVisible() override;
    // The "Save as Template" dialog (MainFramePages.cpp).
    bool ChooseTemplateName(wxString& category, wxString& name) override;

    // --- Opening projects (MainFrameFile.cpp) --------------------------------
    // The question before a modified project is closed.
    int AskToSaveChanges(CBriselDoc* doc) override;
    // Opens the project at path in place of the open one. The file is read
    // first: one that cannot be opened leaves the open project as it was,
    // asks no save question and says why in a message box. True when the
    // project is open.
    bool OpenProjectFile(const wxString& path);

protected:
    // File > Open and the recent files reach the window before the
    // document manager, which would close the open project first.
    bool TryBefore(wxEvent& event) override;

private:
    void CreateMenuBar();
    void CreateStatusFields();
    void CreateMainToolBar();
    void CreateToolBox();
    void CreateCanvasPanel();
    void ReloadUiColorScheme();
    void RestoreLayout();
    void SaveLayout();
    void ShowRulerRow(bool show);
    void ShowBreakpointRow(bool show);
    // For an update-UI forwarder: disables the item and says false while
    // the canvas shows no project.
    bool EnableWithView(wxUpdateUIEvent& event);
    // The view attached to the canvas, or null.
    CBriselView* GetView() const;

    // --- Opening projects (MainFrameFile.cpp) --------------------------------
    void OnFileOpen();
    void OnRecentFile(int index);
    // Shows message in a message box over the window (wxICON_ERROR, ...).
    void ShowFileMessage(const wxString& message, const wxString& caption, long icon);

    // --- Help (MainFrameTools.cpp) -----------------------------------------
    void OnAbout(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnHelpOnlineSupport(wxCommandEvent& event);
    void OnHelpVisitWebsite(wxCommandEvent& event);
    void OnHelpCheckForUpdates(wxCommandEvent& event);
    void OnToolsOptions(wxCommandEvent& event);
    void OnExtensionManager(wxCommandEvent& event);
    void OnAssetManager(wxCommandEvent& event);
    void OnAlignGuideSettings(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    // Items whose dialog or service is not part of the program yet.
    void OnUpdateAvailable(wxUpdateUIEvent& event);
    void OnUpdateSiteOpen(wxUpdateUIEvent& event);

    // --- Tool selection (MainFrameEdit.cpp) --------------------------------
    void OnToolboxSelect(wxCommandEvent& event);
    void OnUpdateToolboxSelect(wxUpdateUIEvent& event);
    void OnToolBoxChange(wxCommandEvent& event);

    // --- Edit, object and file commands (MainFrameEdit.cpp) ----------------
    void OnPreviewInBrowser(wxCommandEvent& event);
    void OnPreviewEditBrowsers(wxCommandEvent& event);
    void OnPreviewEntireWebsite(wxCommandEvent& event);
    void OnUpdatePreviewEntireWebsite(wxUpdateUIEvent& event);
    void OnFilePublish(wxCommandEvent& event);
    void OnFileSaveAsTemplate(wxCommandEvent& event);
    void OnCut(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnSelectAllAbove(wxCommandEvent& event);
    void OnSelectAllBelow(wxCommandEvent& event);
    void OnSelectAllLeft(wxCommandEvent& event);
    void OnSelectAllRight(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    void OnLock(wxCommandEvent& event);
    void OnLockAll(wxCommandEvent& event);
    void OnUpdateLockAll(wxUpdateUIEvent& event);
    void OnUnlockAll(wxCommandEvent& event);
    void OnUpdateUnlockAll(wxUpdateUIEvent& event);
    void OnProperties(wxCommandEvent& event);
    void OnAnimations(wxCommandEvent& event);
    void OnUpdateAnimations(wxUpdateUIEvent& event);
    void OnEvents(wxCommandEvent& event);
    void OnUpdateEvents(wxUpdateUIEvent& event);
    void OnObjectHtml(wxCommandEvent& event);
    void OnRestoreOriginalSize(wxCommandEvent& event);
    void OnUpdateRestoreOriginalSize(wxUpdateUIEvent& event);
    void OnUpdateLock(wxUpdateUIEvent& event);
    void OnUpdateCut(wxUpdateUIEvent& event);
    void OnUpdateCopy(wxUpdateUIEvent& event);
    void OnUpdatePaste(wxUpdateUIEvent& event);
    void OnUpdateDelete(wxUpdateUIEvent& event);

    // --- View toggles (MainFrameView.cpp) ----------------------------------
    void OnViewToolbar(wxCommandEvent& event);
    void OnUpdateViewToolbar(wxUpdateUIEvent& event);
    void OnViewFormatTools(wxCommandEvent& event);
    void OnUpdateViewFormatTools(wxUpdateUIEvent& event);
    void OnViewBreakPointsToolbar(wxCommandEvent& event);
    void OnUpdateViewBreakPointsToolbar(wxUpdateUIEvent& event);
    void OnViewToolbox(wxCommandEvent& event);
    void OnUpdateViewToolbox(wxUpdateUIEvent& event);
    void OnViewSiteManager(wxCommandEvent& event);
    void OnUpdateViewSiteManager(wxUpdateUIEvent& event);
    void OnViewObjectManager(wxCommandEvent& event);
    void OnUpdateViewObjectManager(wxUpdateUIEvent& event);
    void OnViewPropertyManager(wxCommandEvent& event);
    void OnUpdateViewPropertyManager(wxUpdateUIEvent& event);
    void OnViewGrid(wxCommandEvent& event);
    void OnUpdateViewGrid(wxUpdateUIEvent& event);
    void OnViewSnapToGrid(wxCommandEvent& event);
    void OnUpdateViewSnapToGrid(wxUpdateUIEvent& event);
    void OnViewRulers(wxCommandEvent& event);
    void OnViewRefresh(wxCommandEvent& event);
    void OnUpdateViewRulers(wxUpdateUIEvent& event);
    void OnViewRulerGuides(wxCommandEvent& event);
    void OnUpdateViewRulerGuides(wxUpdateUIEvent& event);
    void OnViewObjectOutlines(wxCommandEvent& event);
    void OnUpdateViewObjectOutlines(wxUpdateUIEvent& event);
    void OnViewNonResponsive(wxCommandEvent& event);
    void OnUpdateViewNonResponsive(wxUpdateUIEvent& event);
    void OnViewRenderInvisible(wxCommandEvent& event);
    void OnUpdateViewRenderInvisible(wxUpdateUIEvent& event);
    void TogglePane(const char* name);
    // Lays the panes out after a change, painting the window once afterwards
    // (see UpdatePanes in controls/ToolBarPanes.h).
    void UpdatePanes();
    void ToggleSetting(bool& setting, const char* key);
    void RepaintView();

    // --- Page commands (MainFramePages.cpp) --------------------------------
    void OnFileNewFromTemplate(wxCommandEvent& event);
    void OnPageAdd(wxCommandEvent& event);
    void OnPageFromTemplate(wxCommandEvent& event);
    void OnPageClone(wxCommandEvent& event);
    void OnPageRemove(wxCommandEvent& event);
    void OnPageRename(wxCommandEvent& event);
    void OnImportHtml(wxCommandEvent& event);
    void OnImportPage(wxCommandEvent& event);
    void OnPageProperties(wxCommandEvent& event);
    void OnPageHtml(wxCommandEvent& event);
    void OnSiteProperties(wxCommandEvent& event);
    void OnSiteManagerChanged(wxTreeEvent& event);

    // --- Symbols, placeholder text, link (MainFrameText.cpp) ---------------
    void OnInsertSymbol(wxCommandEvent& event);
    void OnUpdateInsertSymbol(wxUpdateUIEvent& event);
    void OnLoremIpsum(wxCommandEvent& event);
    void OnLoremIpsumWords(wxCommandEvent& event);
    void OnInsertSymbolBullet(wxCommandEvent& event);
    void OnInsertSymbolCopyright(wxCommandEvent& event);
    void OnInsertSymbolEuroSign(wxCommandEvent& event);
    void OnInsertSymbolPoundSign(wxCommandEvent& event);
    void OnInsertSymbolRegistered(wxCommandEvent& event);
    void OnInsertSymbolTrademark(wxCommandEvent& event);
    void OnInsertSymbolYenSign(wxCommandEvent& event);
    void OnInsertLink(wxCommandEvent& event);
    void OnUpdateInsertLink(wxUpdateUIEvent& event);

    // --- Format choices, style menu, text formatting (MainFrameText.cpp) ---
    void OnFormatStylesSelected(wxCommandEvent& event);
    void OnFormatFontSelected(wxCommandEvent& event);
    void OnFormatSizeSelected(wxCommandEvent& event);
    void OnFormatStyle(wxCommandEvent& event);
    void OnUpdateFormatStyle(wxUpdateUIEvent& event);
    void OnFormatFonts(wxCommandEvent& event);
    void OnUpdateFormatFonts(wxUpdateUIEvent& event);
    void OnFormatStyles(wxCommandEvent& event);
    void OnUpdateFormatStyles(wxUpdateUIEvent& event);
    void OnFormatBold(wxCommandEvent& event);
    void OnUpdateFormatBold(wxUpdateUIEvent& event);
    void OnFormatItalic(wxCommandEvent& event);
    void OnUpdateFormatItalic(wxUpdateUIEvent& event);
    void OnFormatUnderline(wxCommandEvent& event);
    void OnUpdateFormatUnderline(wxUpdateUIEvent& event);
    void OnFormatStrikethrough(wxCommandEvent& event);
    void OnUpdateFormatStrikethrough(wxUpdateUIEvent& event);
    void OnFormatSuperscript(wxCommandEvent& event);
    void OnUpdateFormatSuperscript(wxUpdateUIEvent& event);
    void OnFormatSubscript(wxCommandEvent& event);
    void OnUpdateFormatSubscript(wxUpdateUIEvent& event);
    void OnFormatLeft(wxCommandEvent& event);
    void OnUpdateFormatLeft(wxUpdateUIEvent& event);
    void OnFormatCenter(wxCommandEvent& event);
    void OnUpdateFormatCenter(wxUpdateUIEvent& event);
    void OnFormatRight(wxCommandEvent& event);
    void OnUpdateFormatRight(wxUpdateUIEvent& event);
    void OnFormatJustify(wxCommandEvent& event);
    void OnUpdateFormatJustify(wxUpdateUIEvent& event);
    void OnFormatTextColor(wxCommandEvent& event);
    void OnUpdateFormatColor(wxUpdateUIEvent& event);
    void OnFormatBackgroundColor(wxCommandEvent& event);
    void OnUpdateFormatBackgroundColor(wxUpdateUIEvent& event);
    void OnFormatRemoveFormatting(wxCommandEvent& event);
    void OnUpdateRemoveFormatting(wxUpdateUIEvent& event);
    void OnFormatClearListFormatting(wxCommandEvent& event);
    void OnFormatRemoveLink(wxCommandEvent& event);
    void OnUpdateFormatRemoveLink(wxUpdateUIEvent& event);
    void OnFormatUnorderedList(wxCommandEvent& event);
    void OnFormatOrderedList(wxCommandEvent& event);
    void OnFormatBulletsAndNumbering(wxCommandEvent& event);
    void OnFormatIncreaseIndent(wxCommandEvent& event);
    void OnFormatDecreaseIndent(wxCommandEvent& event);
    void OnFormatLineSpacing(wxCommandEvent& event);

    // --- Image tools, site tools, zoom, breakpoints (MainFrameImage.cpp) ---
    void OnImageTools(wxCommandEvent& event);
    void OnUpdateImageTools(wxUpdateUIEvent& event);
    void OnUpdateImageCrop(wxUpdateUIEvent& event);
    void OnSiteMap(wxCommandEvent& event);
    void OnPageWeight(wxCommandEvent& event);
    void OnErrorReports(wxCommandEvent& event);
    void OnToolsSearchIndex(wxCommandEvent& event);
    void OnToolsThemeManager(wxCommandEvent& event);
    void OnToolsAnimationManager(wxCommandEvent& event);
    void OnToolsAnimationTimeLine(wxCommandEvent& event);
    void OnPageGoogleAnalystics(wxCommandEvent& event);
    void OnToolsGlobalReplace(wxCommandEvent& event);
    void OnViewZoom(wxCommandEvent& event);
    void OnUpdateViewZoom(wxUpdateUIEvent& event);
    void OnDropDownToolbarItem(wxAuiToolBarEvent& event);
    void OnPageAddBreakpoint(wxCommandEvent& event);
    void OnPageManageBreakPoints(wxCommandEvent& event);
    void OnPageBreakPoint(wxCommandEvent& event);
    void OnUpdatePageBreakPoint(wxUpdateUIEvent& event);
    void OnCloneAndHide(wxCommandEvent& event);
    void OnIncludeVisibility(wxCommandEvent& event);
    void OnUpdateIncludeVisibility(wxUpdateUIEvent& event);
    void OnEditHide(wxCommandEvent& event);

    // --- Align, arrange and table commands (MainFrameArrange.cpp) ----------
    void OnAlign(wxCommandEvent& event);
    void OnAlignSpace(wxCommandEvent& event);
    void OnUpdateAlign(wxUpdateUIEvent& event);
    void OnAlignVertical(wxCommandEvent& event);
    void OnAlignHorizontal(wxCommandEvent& event);
    void OnAlignMoveToFront(wxCommandEvent& event);
    void OnAlignMoveToBack(wxCommandEvent& event);
    void OnAlignMoveForward(wxCommandEvent& event);
    void OnAlignMoveBack(wxCommandEvent& event);
    void OnAlignGroup(wxCommandEvent& event);
    void OnUpdateGroup(wxUpdateUIEvent& event);
    void OnAlignUngroup(wxCommandEvent& event);
    void OnUpdateUngroup(wxUpdateUIEvent& event);
    void OnAlignMerge(wxCommandEvent& event);
    void OnAlignSplit(wxCommandEvent& event);
    void OnUpdateSplit(wxUpdateUIEvent& event);
    void OnSetTabOrder(wxCommandEvent& event);
    void OnUpdateSetTabOrder(wxUpdateUIEvent& event);
    void OnObjectArrangeObjects(wxCommandEvent& event);
    void OnUpdateObjectArrangeObjects(wxUpdateUIEvent& event);
    void OnArrangeEditPoints(wxCommandEvent& event);
    void OnUpdateArrangeEditPoints(wxUpdateUIEvent& event);
    void OnAddHorizontalRulerGuide(wxCommandEvent& event);
    void OnAddVerticalRulerGuide(wxCommandEvent& event);
    void OnClearAllRulerGuides(wxCommandEvent& event);
    void OnFormatRulerGuides(wxCommandEvent& event);
    void OnTableInsertRowsOrColumns(wxCommandEvent& event);
    void OnUpdateTableInsertRowsOrColumns(wxUpdateUIEvent& event);
    void OnTableMergeCells(wxCommandEvent& event);
    void OnUpdateTableMergeCells(wxUpdateUIEvent& event);
    void OnTableSplitCells(wxCommandEvent& event);
    void OnUpdateTableSplitCells(wxUpdateUIEvent& event);
    void OnTableDeleteColumn(wxCommandEvent& event);
    void OnUpdateTableDeleteColumn(wxUpdateUIEvent& event);
    void OnTableDeleteRow(wxCommandEvent& event);
    void OnUpdateTableDeleteRow(wxUpdateUIEvent& event);
    void OnTableColumnWidth(wxCommandEvent& event);
    void OnUpdateTableColumnWidth(wxUpdateUIEvent& event);
    void OnTableRowHeight(wxCommandEvent& event);
    void OnUpdateTableRowHeight(wxUpdateUIEvent& event);
    void OnTableHTML(wxCommandEvent& event);
    void OnUpdateTableHTML(wxUpdateUIEvent& event);
    void OnTableCellHTML(wxCommandEvent& event);
    void OnUpdateTableCellHTML(wxUpdateUIEvent& event);

    // --- Idle, status bar and inspector (MainFrame.cpp, MainFrameInspector.cpp)
    void OnIdle(wxIdleEvent& event);
    void OnMenuClose(wxMenuEvent& event);
    void UpdateStatusFields();
    void OnPropertyGridChange(wxPropertyGridEvent& event);
    void OnPropertyGridRightClick(wxPropertyGridEvent& event);
    // The right dock (site manager and inspector) takes the width at which
    // the inspector's rows fit whole, as far as the canvas keeps half of
    // the window, until the user sizes the dock. Fitted once per burst of
    // size events and when the inspector's rows want more room.
    void QueueRightDockFit();
    void FitRightDock();
    void CopyRowValue(wxPGProperty* row);
    void PasteRowValue(wxPGProperty* row);

    friend class CMainFrameTestAccess;

    // Shows what the program logs for the user (WindowLog.h).
    std::unique_ptr<class CWindowLog> m_pWindowLog;
    // Up while pages are generated (ShowGenerationProgress).
    std::unique_ptr<class wxBusyInfo> m_pGenerationBusy;
    wxAuiManager m_mgr;
    // The right dock's width as last fitted (-1: not yet), the widest the
    // inspector's rows have wanted, and whether the user chose the width.
    int m_nFittedRightDock = -1;
    int m_nRightDockWanted = 0;
    bool m_bRightDockChosen = false;
    bool m_bRightDockFitQueued = false;
    wxMenu* m_pStyleMenu = nullptr;
    wxMenu* m_pBrowserMenu = nullptr;
    wxMenu* m_pBreakpointMenu = nullptr;
    wxAuiToolBar* m_pBreakpointBar = nullptr;
    wxTimer* m_pBackupTimer = nullptr;
    int m_nBackupMinutes = 0;
    // A copy fell due while a dialog was up: written once it has closed.
    bool m_bBackupDue = false;
    void WriteDueBackup();
    wxAuiToolBar* m_pMainToolBar = nullptr;
    wxAuiBriselToolBar* m_pFormatToolBar = nullptr;
    wxAuiToolBar* m_pImageToolBar = nullptr;
    wxWindow* m_pToolBox = nullptr;
    // The installed extensions listed in the toolbox's last group.
    std::unique_ptr<class CToolBoxExtensions> m_pToolBoxExtensions;
    CPropertyInspector* m_pPropertyGrid = nullptr;
    wxChoice* m_pStyleChoice = nullptr;
    wxChoice* m_pFontChoice = nullptr;
    wxChoice* m_pSizeChoice = nullptr;
    wxTreeCtrl* m_pSiteTree = nullptr;
    // The object manager's pane holds it once it is built (it starts hidden,
    // and most sessions never show it): until then the calls that keep it
    // up to date find no object manager and skip it.
    wxWindow* m_pObjectManagerPane = nullptr;
    CObjectManagerDlg* m_pObjectManager = nullptr;
    void BuildObjectManager();
    bool m_bImageToolbarActive = false;
    CBriselCanvas* m_pCanvas = nullptr;
    wxWindow* m_pCanvasPanel = nullptr;
    wxWindow* m_pHorzRuler = nullptr;
    wxWindow* m_pVertRuler = nullptr;
    wxBoxSizer* m_pRulerRow = nullptr;
    wxBoxSizer* m_pBreakpointRow = nullptr;

    // Command classes of the site manager, the templates and the backup,
    // and what they ask of this window.
    std::unique_ptr<CFramePageHost> m_pPageHost;
    std::unique_ptr<CPageCommands> m_pPageCommands;
    std::unique_ptr<CFrameTemplateHost> m_pTemplateHost;
    std::unique_ptr<CTemplateCommands> m_pTemplateCommands;
    std::unique_ptr<CAutoBackup> m_pAutoBackup;
    // What the format toolbar's colour tools change: the edited text.
    std::unique_ptr<CTextColourTarget> m_pColourTarget;
    // The dialogs the canvas's commands open, installed while the window lives.
    std::unique_ptr<class CProgramDialogs> m_pProgramDialogs;
    class CCanvasDialogs* m_pPreviousDialogs = nullptr;
    int m_nLanguageToken = 0;

    // Shown document, page and selection while no view holds them (a
    // project given to the window without a view, as the tests do).
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    std::vector<CBriselObject*> m_selection;

    CommandObserver m_commandObserver;
    // Binds every command of the registry that this window carries out.
    void BindCommands();

    wxDECLARE_CLASS(CMainFrame);
    wxDECLARE_EVENT_TABLE();
};

// The main window once it is built, else null.
CMainFrame* GetMainFrame();
