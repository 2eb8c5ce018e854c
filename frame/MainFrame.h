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
    void OnAbout(wxCommandEvent& event) override;
    void OnHelp(wxCommandEvent& event) override;
    void OnHelpOnlineSupport(wxCommandEvent& event) override;
    void OnHelpVisitWebsite(wxCommandEvent& event) override;
    void OnHelpCheckForUpdates(wxCommandEvent& event) override;
    void OnToolsOptions(wxCommandEvent& event) override;
    void OnExtensionManager(wxCommandEvent& event) override;
    void OnAssetManager(wxCommandEvent& event) override;
    void OnAlignGuideSettings(wxCommandEvent& event) override;
    void OnTimer(wxTimerEvent& event);
    // Items whose dialog or service is not part of the program yet.
    void OnUpdateAvailable(wxUpdateUIEvent& event) override;
    void OnUpdateSiteOpen(wxUpdateUIEvent& event) override;

    // --- Tool selection (MainFrameEdit.cpp) --------------------------------
    void OnToolboxSelect(wxCommandEvent& event) override;
    void OnUpdateToolboxSelect(wxUpdateUIEvent& event) override;
    void OnToolBoxChange(wxCommandEvent& event);

    // --- Edit, object and file commands (MainFrameEdit.cpp) ----------------
    void OnPreviewInBrowser(wxCommandEvent& event) override;
    void OnPreviewEditBrowsers(wxCommandEvent& event) override;
    void OnPreviewEntireWebsite(wxCommandEvent& event) override;
    void OnUpdatePreviewEntireWebsite(wxUpdateUIEvent& event) override;
    void OnFilePublish(wxCommandEvent& event) override;
    void OnFileSaveAsTemplate(wxCommandEvent& event) override;
    void OnCut(wxCommandEvent& event) override;
    void OnCopy(wxCommandEvent& event) override;
    void OnPaste(wxCommandEvent& event) override;
    void OnDelete(wxCommandEvent& event) override;
    void OnSelectAll(wxCommandEvent& event) override;
    void OnSelectAllAbove(wxCommandEvent& event) override;
    void OnSelectAllBelow(wxCommandEvent& event) override;
    void OnSelectAllLeft(wxCommandEvent& event) override;
    void OnSelectAllRight(wxCommandEvent& event) override;
    void OnUndo(wxCommandEvent& event) override;
    void OnUpdateUndo(wxUpdateUIEvent& event) override;
    void OnRedo(wxCommandEvent& event) override;
    void OnUpdateRedo(wxUpdateUIEvent& event) override;
    void OnLock(wxCommandEvent& event) override;
    void OnLockAll(wxCommandEvent& event) override;
    void OnUpdateLockAll(wxUpdateUIEvent& event) override;
    void OnUnlockAll(wxCommandEvent& event) override;
    void OnUpdateUnlockAll(wxUpdateUIEvent& event) override;
    void OnProperties(wxCommandEvent& event) override;
    void OnAnimations(wxCommandEvent& event) override;
    void OnUpdateAnimations(wxUpdateUIEvent& event) override;
    void OnEvents(wxCommandEvent& event) override;
    void OnUpdateEvents(wxUpdateUIEvent& event) override;
    void OnObjectHtml(wxCommandEvent& event) override;
    void OnRestoreOriginalSize(wxCommandEvent& event) override;
    void OnUpdateRestoreOriginalSize(wxUpdateUIEvent& event) override;
    void OnUpdateLock(wxUpdateUIEvent& event) override;
    void OnUpdateCut(wxUpdateUIEvent& event) override;
    void OnUpdateCopy(wxUpdateUIEvent& event) override;
    void OnUpdatePaste(wxUpdateUIEvent& event) override;
    void OnUpdateDelete(wxUpdateUIEvent& event) override;

    // --- View toggles (MainFrameView.cpp) ----------------------------------
    void OnViewToolbar(wxCommandEvent& event) override;
    void OnUpdateViewToolbar(wxUpdateUIEvent& event) override;
    void OnViewFormatTools(wxCommandEvent& event) override;
    void OnUpdateViewFormatTools(wxUpdateUIEvent& event) override;
    void OnViewBreakPointsToolbar(wxCommandEvent& event) override;
    void OnUpdateViewBreakPointsToolbar(wxUpdateUIEvent& event) override;
    void OnViewToolbox(wxCommandEvent& event) override;
    void OnUpdateViewToolbox(wxUpdateUIEvent& event) override;
    void OnViewSiteManager(wxCommandEvent& event) override;
    void OnUpdateViewSiteManager(wxUpdateUIEvent& event) override;
    void OnViewObjectManager(wxCommandEvent& event) override;
    void OnUpdateViewObjectManager(wxUpdateUIEvent& event) override;
    void OnViewPropertyManager(wxCommandEvent& event) override;
    void OnUpdateViewPropertyManager(wxUpdateUIEvent& event) override;
    void OnViewGrid(wxCommandEvent& event) override;
    void OnUpdateViewGrid(wxUpdateUIEvent& event) override;
    void OnViewSnapToGrid(wxCommandEvent& event) override;
    void OnUpdateViewSnapToGrid(wxUpdateUIEvent& event) override;
    void OnViewRulers(wxCommandEvent& event) override;
    void OnViewRefresh(wxCommandEvent& event) override;
    void OnUpdateViewRulers(wxUpdateUIEvent& event) override;
    void OnViewRulerGuides(wxCommandEvent& event) override;
    void OnUpdateViewRulerGuides(wxUpdateUIEvent& event) override;
    void OnViewObjectOutlines(wxCommandEvent& event) override;
    void OnUpdateViewObjectOutlines(wxUpdateUIEvent& event) override;
    void OnViewNonResponsive(wxCommandEvent& event) override;
    void OnUpdateViewNonResponsive(wxUpdateUIEvent& event) override;
    void OnViewRenderInvisible(wxCommandEvent& event) override;
    void OnUpdateViewRenderInvisible(wxUpdateUIEvent& event) override;
    void TogglePane(const char* name);
    // Lays the panes out after a change, painting the window once afterwards
    // (see UpdatePanes in controls/ToolBarPanes.h).
    void UpdatePanes();
    void ToggleSetting(bool& setting, const char* key);
    void RepaintView();

    // --- Page commands (MainFramePages.cpp) --------------------------------
    void OnFileNewFromTemplate(wxCommandEvent& event) override;
    void OnPageAdd(wxCommandEvent& event) override;
    void OnPageFromTemplate(wxCommandEvent& event) override;
    void OnPageClone(wxCommandEvent& event) override;
    void OnPageRemove(wxCommandEvent& event) override;
    void OnPageRename(wxCommandEvent& event) override;
    void OnImportHtml(wxCommandEvent& event) override;
    void OnImportPage(wxCommandEvent& event) override;
    void OnPageProperties(wxCommandEvent& event) override;
    void OnPageHtml(wxCommandEvent& event) override;
    void OnSiteProperties(wxCommandEvent& event) override;
    void OnSiteManagerChanged(wxTreeEvent& event);

    // --- Symbols, placeholder text, link (MainFrameText.cpp) ---------------
    void OnInsertSymbol(wxCommandEvent& event) override;
    void OnUpdateInsertSymbol(wxUpdateUIEvent& event) override;
    void OnLoremIpsum(wxCommandEvent& event) override;
    void OnLoremIpsumWords(wxCommandEvent& event) override;
    void OnInsertSymbolBullet(wxCommandEvent& event) override;
    void OnInsertSymbolCopyright(wxCommandEvent& event) override;
    void OnInsertSymbolEuroSign(wxCommandEvent& event) override;
    void OnInsertSymbolPoundSign(wxCommandEvent& event) override;
    void OnInsertSymbolRegistered(wxCommandEvent& event) override;
    void OnInsertSymbolTrademark(wxCommandEvent& event) override;
    void OnInsertSymbolYenSign(wxCommandEvent& event) override;
    void OnInsertLink(wxCommandEvent& event) override;
    void OnUpdateInsertLink(wxUpdateUIEvent& event) override;

    // --- Format choices, style menu, text formatting (MainFrameText.cpp) ---
    void OnFormatStylesSelected(wxCommandEvent& event) override;
    void OnFormatFontSelected(wxCommandEvent& event) override;
    void OnFormatSizeSelected(wxCommandEvent& event) override;
    void OnFormatStyle(wxCommandEvent& event) override;
    void OnUpdateFormatStyle(wxUpdateUIEvent& event) override;
    void OnFormatFonts(wxCommandEvent& event) override;
    void OnUpdateFormatFonts(wxUpdateUIEvent& event) override;
    void OnFormatStyles(wxCommandEvent& event) override;
    void OnUpdateFormatStyles(wxUpdateUIEvent& event) override;
    void OnFormatBold(wxCommandEvent& event) override;
    void OnUpdateFormatBold(wxUpdateUIEvent& event) override;
    void OnFormatItalic(wxCommandEvent& event) override;
    void OnUpdateFormatItalic(wxUpdateUIEvent& event) override;
    void OnFormatUnderline(wxCommandEvent& event) override;
    void OnUpdateFormatUnderline(wxUpdateUIEvent& event) override;
    void OnFormatStrikethrough(wxCommandEvent& event) override;
    void OnUpdateFormatStrikethrough(wxUpdateUIEvent& event) override;
    void OnFormatSuperscript(wxCommandEvent& event) override;
    void OnUpdateFormatSuperscript(wxUpdateUIEvent& event) override;
    void OnFormatSubscript(wxCommandEvent& event) override;
    void OnUpdateFormatSubscript(wxUpdateUIEvent& event) override;
    void OnFormatLeft(wxCommandEvent& event) override;
    void OnUpdateFormatLeft(wxUpdateUIEvent& event) override;
    void OnFormatCenter(wxCommandEvent& event) override;
    void OnUpdateFormatCenter(wxUpdateUIEvent& event) override;
    void OnFormatRight(wxCommandEvent& event) override;
    void OnUpdateFormatRight(wxUpdateUIEvent& event) override;
    void OnFormatJustify(wxCommandEvent& event) override;
    void OnUpdateFormatJustify(wxUpdateUIEvent& event) override;
    void OnFormatTextColor(wxCommandEvent& event) override;
    void OnUpdateFormatColor(wxUpdateUIEvent& event) override;
    void OnFormatBackgroundColor(wxCommandEvent& event) override;
    void OnUpdateFormatBackgroundColor(wxUpdateUIEvent& event) override;
    void OnFormatRemoveFormatting(wxCommandEvent& event) override;
    void OnUpdateRemoveFormatting(wxUpdateUIEvent& event) override;
    void OnFormatClearListFormatting(wxCommandEvent& event) override;
    void OnFormatRemoveLink(wxCommandEvent& event) override;
    void OnUpdateFormatRemoveLink(wxUpdateUIEvent& event) override;
    void OnFormatUnorderedList(wxCommandEvent& event) override;
    void OnFormatOrderedList(wxCommandEvent& event) override;
    void OnFormatBulletsAndNumbering(wxCommandEvent& event) override;
    void OnFormatIncreaseIndent(wxCommandEvent& event) override;
    void OnFormatDecreaseIndent(wxCommandEvent& event) override;
    void OnFormatLineSpacing(wxCommandEvent& event) override;

    // --- Image tools, site tools, zoom, breakpoints (MainFrameImage.cpp) ---
    void OnImageTools(wxCommandEvent& event) override;
    void OnUpdateImageTools(wxUpdateUIEvent& event) override;
    void OnUpdateImageCrop(wxUpdateUIEvent& event) override;
    void OnSiteMap(wxCommandEvent& event) override;
    void OnPageWeight(wxCommandEvent& event) override;
    void OnErrorReports(wxCommandEvent& event) override;
    void OnToolsSearchIndex(wxCommandEvent& event) override;
    void OnToolsThemeManager(wxCommandEvent& event) override;
    void OnToolsAnimationManager(wxCommandEvent& event) override;
    void OnToolsAnimationTimeLine(wxCommandEvent& event) override;
    void OnPageGoogleAnalystics(wxCommandEvent& event) override;
    void OnToolsGlobalReplace(wxCommandEvent& event) override;
    void OnViewZoom(wxCommandEvent& event) override;
    void OnUpdateViewZoom(wxUpdateUIEvent& event) override;
    void OnDropDownToolbarItem(wxAuiToolBarEvent& event);
    void OnPageAddBreakpoint(wxCommandEvent& event) override;
    void OnPageManageBreakPoints(wxCommandEvent& event) override;
    void OnPageBreakPoint(wxCommandEvent& event) override;
    void OnUpdatePageBreakPoint(wxUpdateUIEvent& event) override;
    void OnCloneAndHide(wxCommandEvent& event) override;
    void OnIncludeVisibility(wxCommandEvent& event) override;
    void OnUpdateIncludeVisibility(wxUpdateUIEvent& event) override;
    void OnEditHide(wxCommandEvent& event) override;

    // --- Align, arrange and table commands (MainFrameArrange.cpp) ----------
    void OnAlign(wxCommandEvent& event) override;
    void OnAlignSpace(wxCommandEvent& event) override;
    void OnUpdateAlign(wxUpdateUIEvent& event) override;
    void OnAlignVertical(wxCommandEvent& event) override;
    void OnAlignHorizontal(wxCommandEvent& event) override;
    void OnAlignMoveToFront(wxCommandEvent& event) override;
    void OnAlignMoveToBack(wxCommandEvent& event) override;
    void OnAlignMoveForward(wxCommandEvent& event) override;
    void OnAlignMoveBack(wxCommandEvent& event) override;
    void OnAlignGroup(wxCommandEvent& event) override;
    void OnUpdateGroup(wxUpdateUIEvent& event) override;
    void OnAlignUngroup(wxCommandEvent& event) override;
    void OnUpdateUngroup(wxUpdateUIEvent& event) override;
    void OnAlignMerge(wxCommandEvent& event) override;
    void OnAlignSplit(wxCommandEvent& event) override;
    void OnUpdateSplit(wxUpdateUIEvent& event) override;
    void OnSetTabOrder(wxCommandEvent& event) override;
    void OnUpdateSetTabOrder(wxUpdateUIEvent& event) override;
    void OnObjectArrangeObjects(wxCommandEvent& event) override;
    void OnUpdateObjectArrangeObjects(wxUpdateUIEvent& event) override;
    void OnArrangeEditPoints(wxCommandEvent& event) override;
    void OnUpdateArrangeEditPoints(wxUpdateUIEvent& event) override;
    void OnAddHorizontalRulerGuide(wxCommandEvent& event) override;
    void OnAddVerticalRulerGuide(wxCommandEvent& event) override;
    void OnClearAllRulerGuides(wxCommandEvent& event) override;
    void OnFormatRulerGuides(wxCommandEvent& event) override;
    void OnTableInsertRowsOrColumns(wxCommandEvent& event) override;
    void OnUpdateTableInsertRowsOrColumns(wxUpdateUIEvent& event) override;
    void OnTableMergeCells(wxCommandEvent& event) override;
    void OnUpdateTableMergeCells(wxUpdateUIEvent& event) override;
    void OnTableSplitCells(wxCommandEvent& event) override;
    void OnUpdateTableSplitCells(wxUpdateUIEvent& event) override;
    void OnTableDeleteColumn(wxCommandEvent& event) override;
    void OnUpdateTableDeleteColumn(wxUpdateUIEvent& event) override;
    void OnTableDeleteRow(wxCommandEvent& event) override;
    void OnUpdateTableDeleteRow(wxUpdateUIEvent& event) override;
    void OnTableColumnWidth(wxCommandEvent& event) override;
    void OnUpdateTableColumnWidth(wxUpdateUIEvent& event) override;
    void OnTableRowHeight(wxCommandEvent& event) override;
    void OnUpdateTableRowHeight(wxUpdateUIEvent& event) override;
    void OnTableHTML(wxCommandEvent& event) override;
    void OnUpdateTableHTML(wxUpdateUIEvent& event) override;
    void OnTableCellHTML(wxCommandEvent& event) override;
    void OnUpdateTableCellHTML(wxUpdateUIEvent& event) override;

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
