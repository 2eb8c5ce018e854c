// The command registry: one descriptor per command of the menu bar, the
// toolbars, the context menus and the accelerators, below the windows. A
// descriptor holds the command's id (or a range of ids for the lists the
// program fills: browsers, styles, breakpoints, placeholder text, tools),
// its stable name, the window that carries it out, and what carries it out
// and enables its items there, as member functions of that window's side of
// the commands. The windows bind their commands from here in one loop; the
// menus, toolbars and context menus are laid out from the ids named here.
//
// The numbers are part of the program (settings keep them, the toolkit's
// standard ids keep theirs), so a command is never renumbered.
#pragma once

#include "commands/CommandIds.h"

#include <cstddef>
#include <vector>

class wxCommandEvent;
class wxUpdateUIEvent;

// What the main window carries out itself or hands to the canvas, and the
// rules that enable and check its items. The main window implements it;
// the descriptors name its members.
class CMainWindowCommands
{
public:
    virtual ~CMainWindowCommands() = default;

    virtual void OnAbout(wxCommandEvent& event) = 0;
    virtual void OnAddHorizontalRulerGuide(wxCommandEvent& event) = 0;
    virtual void OnAddVerticalRulerGuide(wxCommandEvent& event) = 0;
    virtual void OnAlign(wxCommandEvent& event) = 0;
    virtual void OnAlignGroup(wxCommandEvent& event) = 0;
    virtual void OnAlignGuideSettings(wxCommandEvent& event) = 0;
    virtual void OnAlignHorizontal(wxCommandEvent& event) = 0;
    virtual void OnAlignMerge(wxCommandEvent& event) = 0;
    virtual void OnAlignMoveBack(wxCommandEvent& event) = 0;
    virtual void OnAlignMoveForward(wxCommandEvent& event) = 0;
    virtual void OnAlignMoveToBack(wxCommandEvent& event) = 0;
    virtual void OnAlignMoveToFront(wxCommandEvent& event) = 0;
    virtual void OnAlignSpace(wxCommandEvent& event) = 0;
    virtual void OnAlignSplit(wxCommandEvent& event) = 0;
    virtual void OnAlignUngroup(wxCommandEvent& event) = 0;
    virtual void OnAlignVertical(wxCommandEvent& event) = 0;
    virtual void OnAnimations(wxCommandEvent& event) = 0;
    virtual void OnArrangeEditPoints(wxCommandEvent& event) = 0;
    virtual void OnAssetManager(wxCommandEvent& event) = 0;
    virtual void OnClearAllRulerGuides(wxCommandEvent& event) = 0;
    virtual void OnCloneAndHide(wxCommandEvent& event) = 0;
    virtual void OnCopy(wxCommandEvent& event) = 0;
    virtual void OnCut(wxCommandEvent& event) = 0;
    virtual void OnDelete(wxCommandEvent& event) = 0;
    virtual void OnEditHide(wxCommandEvent& event) = 0;
    virtual void OnErrorReports(wxCommandEvent& event) = 0;
    virtual void OnEvents(wxCommandEvent& event) = 0;
    virtual void OnExtensionManager(wxCommandEvent& event) = 0;
    virtual void OnFileNewFromTemplate(wxCommandEvent& event) = 0;
    virtual void OnFilePublish(wxCommandEvent& event) = 0;
    virtual void OnFileSaveAsTemplate(wxCommandEvent& event) = 0;
    virtual void OnFormatBackgroundColor(wxCommandEvent& event) = 0;
    virtual void OnFormatBold(wxCommandEvent& event) = 0;
    virtual void OnFormatBulletsAndNumbering(wxCommandEvent& event) = 0;
    virtual void OnFormatCenter(wxCommandEvent& event) = 0;
    virtual void OnFormatClearListFormatting(wxCommandEvent& event) = 0;
    virtual void OnFormatDecreaseIndent(wxCommandEvent& event) = 0;
    virtual void OnFormatFontSelected(wxCommandEvent& event) = 0;
    virtual void OnFormatFonts(wxCommandEvent& event) = 0;
    virtual void OnFormatIncreaseIndent(wxCommandEvent& event) = 0;
    virtual void OnFormatItalic(wxCommandEvent& event) = 0;
    virtual void OnFormatJustify(wxCommandEvent& event) = 0;
    virtual void OnFormatLeft(wxCommandEvent& event) = 0;
    virtual void OnFormatLineSpacing(wxCommandEvent& event) = 0;
    virtual void OnFormatOrderedList(wxCommandEvent& event) = 0;
    virtual void OnFormatRemoveFormatting(wxCommandEvent& event) = 0;
    virtual void OnFormatRemoveLink(wxCommandEvent& event) = 0;
    virtual void OnFormatRight(wxCommandEvent& event) = 0;
    virtual void OnFormatRulerGuides(wxCommandEvent& event) = 0;
    virtual void OnFormatSizeSelected(wxCommandEvent& event) = 0;
    virtual void OnFormatStrikethrough(wxCommandEvent& event) = 0;
    virtual void OnFormatStyle(wxCommandEvent& event) = 0;
    virtual void OnFormatStyles(wxCommandEvent& event) = 0;
    virtual void OnFormatStylesSelected(wxCommandEvent& event) = 0;
    virtual void OnFormatSubscript(wxCommandEvent& event) = 0;
    virtual void OnFormatSuperscript(wxCommandEvent& event) = 0;
    virtual void OnFormatTextColor(wxCommandEvent& event) = 0;
    virtual void OnFormatUnderline(wxCommandEvent& event) = 0;
    virtual void OnFormatUnorderedList(wxCommandEvent& event) = 0;
    virtual void OnHelp(wxCommandEvent& event) = 0;
    virtual void OnHelpCheckForUpdates(wxCommandEvent& event) = 0;
    virtual void OnHelpOnlineSupport(wxCommandEvent& event) = 0;
    virtual void OnHelpVisitWebsite(wxCommandEvent& event) = 0;
    virtual void OnImageTools(wxCommandEvent& event) = 0;
    virtual void OnImportHtml(wxCommandEvent& event) = 0;
    virtual void OnImportPage(wxCommandEvent& event) = 0;
    virtual void OnIncludeVisibility(wxCommandEvent& event) = 0;
    virtual void OnInsertLink(wxCommandEvent& event) = 0;
    virtual void OnInsertSymbol(wxCommandEvent& event) = 0;
    virtual void OnInsertSymbolBullet(wxCommandEvent& event) = 0;
    virtual void OnInsertSymbolCopyright(wxCommandEvent& event) = 0;
    virtual void OnInsertSymbolEuroSign(wxCommandEvent& event) = 0;
    virtual void OnInsertSymbolPoundSign(wxCommandEvent& event) = 0;
    virtual void OnInsertSymbolRegistered(wxCommandEvent& event) = 0;
    virtual void OnInsertSymbolTrademark(wxCommandEvent& event) = 0;
    virtual void OnInsertSymbolYenSign(wxCommandEvent& event) = 0;
    virtual void OnLock(wxCommandEvent& event) = 0;
    virtual void OnLockAll(wxCommandEvent& event) = 0;
    virtual void OnLoremIpsum(wxCommandEvent& event) = 0;
    virtual void OnLoremIpsumWords(wxCommandEvent& event) = 0;
    virtual void OnObjectArrangeObjects(wxCommandEvent& event) = 0;
    virtual void OnObjectHtml(wxCommandEvent& event) = 0;
    virtual void OnPageAdd(wxCommandEvent& event) = 0;
    virtual void OnPageAddBreakpoint(wxCommandEvent& event) = 0;
    virtual void OnPageBreakPoint(wxCommandEvent& event) = 0;
    virtual void OnPageClone(wxCommandEvent& event) = 0;
    virtual void OnPageFromTemplate(wxCommandEvent& event) = 0;
    virtual void OnPageGoogleAnalystics(wxCommandEvent& event) = 0;
    virtual void OnPageHtml(wxCommandEvent& event) = 0;
    virtual void OnPageManageBreakPoints(wxCommandEvent& event) = 0;
    virtual void OnPageProperties(wxCommandEvent& event) = 0;
    virtual void OnPageRemove(wxCommandEvent& event) = 0;
    virtual void OnPageRename(wxCommandEvent& event) = 0;
    virtual void OnPageWeight(wxCommandEvent& event) = 0;
    virtual void OnPaste(wxCommandEvent& event) = 0;
    virtual void OnPreviewEditBrowsers(wxCommandEvent& event) = 0;
    virtual void OnPreviewEntireWebsite(wxCommandEvent& event) = 0;
    virtual void OnPreviewInBrowser(wxCommandEvent& event) = 0;
    virtual void OnProperties(wxCommandEvent& event) = 0;
    virtual void OnRedo(wxCommandEvent& event) = 0;
    virtual void OnRestoreOriginalSize(wxCommandEvent& event) = 0;
    virtual void OnSelectAll(wxCommandEvent& event) = 0;
    virtual void OnSelectAllAbove(wxCommandEvent& event) = 0;
    virtual void OnSelectAllBelow(wxCommandEvent& event) = 0;
    virtual void OnSelectAllLeft(wxCommandEvent& event) = 0;
    virtual void OnSelectAllRight(wxCommandEvent& event) = 0;
    virtual void OnSetTabOrder(wxCommandEvent& event) = 0;
    virtual void OnSiteMap(wxCommandEvent& event) = 0;
    virtual void OnSiteProperties(wxCommandEvent& event) = 0;
    virtual void OnTableCellHTML(wxCommandEvent& event) = 0;
    virtual void OnTableColumnWidth(wxCommandEvent& event) = 0;
    virtual void OnTableDeleteColumn(wxCommandEvent& event) = 0;
    virtual void OnTableDeleteRow(wxCommandEvent& event) = 0;
    virtual void OnTableHTML(wxCommandEvent& event) = 0;
    virtual void OnTableInsertRowsOrColumns(wxCommandEvent& event) = 0;
    virtual void OnTableMergeCells(wxCommandEvent& event) = 0;
    virtual void OnTableRowHeight(wxCommandEvent& event) = 0;
    virtual void OnTableSplitCells(wxCommandEvent& event) = 0;
    virtual void OnToolboxSelect(wxCommandEvent& event) = 0;
    virtual void OnToolsAnimationManager(wxCommandEvent& event) = 0;
    virtual void OnToolsAnimationTimeLine(wxCommandEvent& event) = 0;
    virtual void OnToolsGlobalReplace(wxCommandEvent& event) = 0;
    virtual void OnToolsOptions(wxCommandEvent& event) = 0;
    virtual void OnToolsSearchIndex(wxCommandEvent& event) = 0;
    virtual void OnToolsThemeManager(wxCommandEvent& event) = 0;
    virtual void OnUndo(wxCommandEvent& event) = 0;
    virtual void OnUnlockAll(wxCommandEvent& event) = 0;
    virtual void OnViewBreakPointsToolbar(wxCommandEvent& event) = 0;
    virtual void OnViewFormatTools(wxCommandEvent& event) = 0;
    virtual void OnViewGrid(wxCommandEvent& event) = 0;
    virtual void OnViewNonResponsive(wxCommandEvent& event) = 0;
    virtual void OnViewObjectManager(wxCommandEvent& event) = 0;
    virtual void OnViewObjectOutlines(wxCommandEvent& event) = 0;
    virtual void OnViewPropertyManager(wxCommandEvent& event) = 0;
    virtual void OnViewRenderInvisible(wxCommandEvent& event) = 0;
    virtual void OnViewRulerGuides(wxCommandEvent& event) = 0;
    virtual void OnViewRulers(wxCommandEvent& event) = 0;
    virtual void OnViewRefresh(wxCommandEvent& event) = 0;
    virtual void OnViewSiteManager(wxCommandEvent& event) = 0;
    virtual void OnViewSnapToGrid(wxCommandEvent& event) = 0;
    virtual void OnViewToolbar(wxCommandEvent& event) = 0;
    virtual void OnViewToolbox(wxCommandEvent& event) = 0;
    virtual void OnViewZoom(wxCommandEvent& event) = 0;
    virtual void OnUpdateAlign(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateAnimations(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateArrangeEditPoints(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateAvailable(wxUpdateUIEvent& event) = 0;
    // Offered while a site is open: previewing and publishing need one.
    virtual void OnUpdateSiteOpen(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateCopy(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateCut(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateDelete(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateEvents(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatBackgroundColor(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatBold(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatCenter(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatColor(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatFonts(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatItalic(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatJustify(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatLeft(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatRemoveLink(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatRight(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatStrikethrough(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatStyle(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatStyles(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatSubscript(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatSuperscript(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateFormatUnderline(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateGroup(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateImageCrop(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateImageTools(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateIncludeVisibility(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateInsertLink(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateInsertSymbol(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateLock(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateLockAll(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateObjectArrangeObjects(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdatePageBreakPoint(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdatePaste(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdatePreviewEntireWebsite(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateRedo(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateRemoveFormatting(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateRestoreOriginalSize(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateSetTabOrder(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateSplit(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateTableCellHTML(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateTableColumnWidth(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateTableDeleteColumn(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateTableDeleteRow(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateTableHTML(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateTableInsertRowsOrColumns(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateTableMergeCells(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateTableRowHeight(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateTableSplitCells(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateToolboxSelect(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateUndo(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateUngroup(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateUnlockAll(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewBreakPointsToolbar(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewFormatTools(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewGrid(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewNonResponsive(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewObjectManager(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewObjectOutlines(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewPropertyManager(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewRenderInvisible(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewRulerGuides(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewRulers(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewSiteManager(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewSnapToGrid(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewToolbar(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewToolbox(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewZoom(wxUpdateUIEvent& event) = 0;
};

// What the canvas carries out of its context menus and the rules that
// enable and check their items there. The canvas implements it; a command
// of a context menu reaches the canvas first and the main window when the
// canvas has no handler for it.
class CCanvasCommands
{
public:
    virtual ~CCanvasCommands() = default;

    virtual void OnAddCircle(wxCommandEvent& event) = 0;
    virtual void OnAddHorizontalRulerGuide(wxCommandEvent& event) = 0;
    virtual void OnAddPolygon(wxCommandEvent& event) = 0;
    virtual void OnAddRectangle(wxCommandEvent& event) = 0;
    virtual void OnAddVerticalRulerGuide(wxCommandEvent& event) = 0;
    virtual void OnAlignGroup(wxCommandEvent& event) = 0;
    virtual void OnAlignMerge(wxCommandEvent& event) = 0;
    virtual void OnAlignMoveBack(wxCommandEvent& event) = 0;
    virtual void OnAlignMoveForward(wxCommandEvent& event) = 0;
    virtual void OnAlignMoveToBack(wxCommandEvent& event) = 0;
    virtual void OnAlignMoveToFront(wxCommandEvent& event) = 0;
    virtual void OnAlignSplit(wxCommandEvent& event) = 0;
    virtual void OnAlignUngroup(wxCommandEvent& event) = 0;
    virtual void OnAnimations(wxCommandEvent& event) = 0;
    virtual void OnArrangeEditPoints(wxCommandEvent& event) = 0;
    virtual void OnClearAllRulerGuides(wxCommandEvent& event) = 0;
    virtual void OnCloneAndHide(wxCommandEvent& event) = 0;
    virtual void OnConvertToForm(wxCommandEvent& event) = 0;
    virtual void OnCopy(wxCommandEvent& event) = 0;
    virtual void OnCut(wxCommandEvent& event) = 0;
    virtual void OnDelete(wxCommandEvent& event) = 0;
    virtual void OnDeleteHotspot(wxCommandEvent& event) = 0;
    virtual void OnEditHide(wxCommandEvent& event) = 0;
    virtual void OnEditHotspot(wxCommandEvent& event) = 0;
    virtual void OnEditText(wxCommandEvent& event) = 0;
    virtual void OnErrorReports(wxCommandEvent& event) = 0;
    virtual void OnEvents(wxCommandEvent& event) = 0;
    virtual void OnFormatRulerGuides(wxCommandEvent& event) = 0;
    virtual void OnIncludeVisibility(wxCommandEvent& event) = 0;
    virtual void OnObjectHtml(wxCommandEvent& event) = 0;
    virtual void OnPageAddBreakpoint(wxCommandEvent& event) = 0;
    virtual void OnPageBreakPoint(wxCommandEvent& event) = 0;
    virtual void OnPageGoogleAnalystics(wxCommandEvent& event) = 0;
    virtual void OnPageHtml(wxCommandEvent& event) = 0;
    virtual void OnPageManageBreakPoints(wxCommandEvent& event) = 0;
    virtual void OnPageWeight(wxCommandEvent& event) = 0;
    virtual void OnPasteInPlace(wxCommandEvent& event) = 0;
    virtual void OnProperties(wxCommandEvent& event) = 0;
    virtual void OnRestoreOriginalSize(wxCommandEvent& event) = 0;
    virtual void OnSelectAll(wxCommandEvent& event) = 0;
    virtual void OnSiteMap(wxCommandEvent& event) = 0;
    virtual void OnToolsAnimationManager(wxCommandEvent& event) = 0;
    virtual void OnToolsAnimationTimeLine(wxCommandEvent& event) = 0;
    virtual void OnToolsGlobalReplace(wxCommandEvent& event) = 0;
    virtual void OnToolsSearchIndex(wxCommandEvent& event) = 0;
    virtual void OnToolsThemeManager(wxCommandEvent& event) = 0;
    virtual void OnViewZoom(wxCommandEvent& event) = 0;
    virtual void OnUpdateAnimations(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateArrangeEditPoints(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateCopy(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateCut(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateDelete(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateEditHotspot(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateEvents(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateGroup(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateIncludeVisibility(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateLock(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateLockAll(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdatePageBreakPoint(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdatePaste(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateRestoreOriginalSize(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateSplit(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateUngroup(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateUnlockAll(wxUpdateUIEvent& event) = 0;
    virtual void OnUpdateViewZoom(wxUpdateUIEvent& event) = 0;
};

// Which window carries a command out.
enum class ECommandWindow : unsigned char
{
    MainWindow,      // the main window's members (it hands many to the canvas)
    DocumentManager, // the toolkit's document manager: New, Open, Close, Save, Save As, Exit
    Canvas,          // the canvas's own context-menu commands
    SiteManager,     // the site manager panel's folder and file commands
    Toolbox          // the installed extensions' tools of the toolbox
};

// How a command reaches its window.
enum class ECommandEvent : unsigned char
{
    Menu,  // a menu item, toolbar tool or accelerator
    Choice // a choice of the format toolbar
};

// One command, or one list of commands of one kind.
struct CCommand
{
    using Handler = void (CMainWindowCommands::*)(wxCommandEvent&);
    using Enabler = void (CMainWindowCommands::*)(wxUpdateUIEvent&);
    using CanvasHandler = void (CCanvasCommands::*)(wxCommandEvent&);
    using CanvasEnabler = void (CCanvasCommands::*)(wxUpdateUIEvent&);

    int first;
    int last;            // == first for a single command
    const char* name;    // stable: "view.grid", "image.water-reflection"
    ECommandWindow window;
    ECommandEvent event;
    Handler handler;     // null when another window carries it out
    Enabler enabler;     // null: the item is always enabled
    int accelFlags;      // a key the menu labels cannot carry (wxACCEL_*), with
    int accelKey;        // its key code; 0 for none
    // The command's tool on a toolbar: its label, tooltip and icon (the
    // embedded picture's name), untranslated; null for a command without a
    // tool. relabelled: the main toolbar sets the label (and languageHint,
    // or else the tooltip) again when the interface language changes.
    const char* toolLabel = nullptr;
    const char* toolHint = nullptr;
    const char* toolIcon = nullptr;
    bool relabelled = false;
    const char* languageHint = nullptr;
    // The canvas's handler and rule for the command of a context menu; null
    // where the main window's serve.
    CanvasHandler canvasHandler = nullptr;
    CanvasEnabler canvasEnabler = nullptr;

    bool Holds(int id) const { return id >= first && id <= last; }
    // This descriptor with its tool's texts and icon.
    CCommand Tool(const char* label, const char* hint, const char* icon, bool relabel = false,
                  const char* hintAfterLanguageChange = nullptr) const
    {
        CCommand copy = *this;
        copy.toolLabel = label;
        copy.toolHint = hint;
        copy.toolIcon = icon;
        copy.relabelled = relabel;
        copy.languageHint = hintAfterLanguageChange;
        return copy;
    }
    // This descriptor with the canvas's handler and rule.
    CCommand Canvas(CanvasHandler handler, CanvasEnabler enabler) const
    {
        CCommand copy = *this;
        copy.canvasHandler = handler;
        copy.canvasEnabler = enabler;
        return copy;
    }
};

// The toolbars' layouts: command ids in toolbar order, with these marks.
enum : int
{
    TOOLBAR_SEPARATOR = 0,
    TOOLBAR_SPACER = -1, // the stretching space of the main toolbar
};

namespace Commands
{
// Every descriptor, each id in exactly one.
const std::vector<CCommand>& All();
// The descriptor of an id, or null.
const CCommand* Find(int id);
// The descriptor of a stable name, or null.
const CCommand* FindByName(const char* name);
// The toolbars' tools, in order.
const std::vector<int>& MainToolBar();
const std::vector<int>& FormatToolBar();
const std::vector<int>& ImageToolBar();
} // namespace Commands
