/*
 * Describes the program's commands in one table and lays out three tool bars as ordered lists of
 * ids. Small builder functions make a row from an id or id range, a dotted name, the window that
 * carries it out, a handler and an enabler; chained Tool() and Canvas() calls add a button's texts
 * and image, or functions for the canvas. Table and lists are built on first use and only read
 * afterwards. The lists hold bare ids, so a button's details come from the row Find() gives for
 * its id. Find() and FindByName() return pointers into the table itself, not copies.
 */
#include "commands/CommandRegistry.h"

#include <wx/accel.h>
#include <wx/defs.h>
#include <wx/intl.h>

#include <algorithm>
#include <cstring>

namespace
{
using M = CMainWindowCommands;
using CC = CCanvasCommands;
using W = ECommandWindow;

// Builds the row of a command with a single id that the main window carries out. The enabler may
// be null, as for "help.about", so code that walks the table must test it before use. The event
// kind defaults to Menu; the three rows that pass Choice are "format.styles-selected",
// "format.font-selected" and "format.size-selected", which stand for a pick from a list and not
// for a menu item or button.
CCommand Cmd(int id, const char* name, CCommand::Handler handler, CCommand::Enabler enabler,
             ECommandEvent event = ECommandEvent::Menu)
{
    // The values are matched by position, and several neighbours share a type, so swapping two of
    // them could still compile. The id goes in twice because a row stores a first and a last id: a
    // single command is a range of one. Cmd(ID_UNDO, "undo", ...) thus gives first and last both
    // equal to ID_UNDO. The closing zeros are the accelerator's flags and key, and a key of 0
    // means that the row declares no accelerator.
    return CCommand{id, id, name, W::MainWindow, event, handler, enabler, 0, 0};
}
// Builds one main window row for a run of ids that share a handler and an enabler, such as the
// toolbox tools or the page breakpoints. The row holds nothing that tells one id of the run from
// another, so the handler has to work that out from the id it is called with. First must not be
// above last, and the run should not overlap another row's ids, because Find() stops at the first
// row that accepts an id.
CCommand Range(int first, int last, const char* name, CCommand::Handler handler, CCommand::Enabler enabler)
{
    // The event kind is fixed to Menu here, unlike in Cmd(), so a run of ids for a choice control
    // can't be declared this way without adding a parameter. One name covers the whole run:
    // FindByName("preview.browser") leads to the row, not to one particular browser.
    return CCommand{first, last, name, W::MainWindow, ECommandEvent::Menu, handler, enabler, 0, 0};
}
// Builds a single-id main window row that also declares an accelerator. The four stacking-order
// commands use it, all on the numeric keypad: the plus key alone moves forward and with Shift
// moves to the front, while minus alone moves back and with Shift moves to the back. The flags are
// therefore part of what tells two of these rows apart, and changing only the key or only the
// flags of one row can make it collide with another.
CCommand Key(int id, const char* name, CCommand::Handler handler, CCommand::Enabler enabler, int flags, int key)
{
    // Flags come before the key, in the same order as the parameters; both are plain ints, so the
    // compiler would not notice a swap. wxACCEL_NORMAL is 0 in wxWidgets, so "align.move-forward"
    // has flags 0 just like a row from Cmd(). Whether a row has an accelerator must therefore be
    // judged by its key, which is WXK_NUMPAD_ADD here and 0 there, and never by its flags.
    return CCommand{id, id, name, W::MainWindow, ECommandEvent::Menu, handler, enabler, flags, key};
}
// A command another window carries out: it binds it itself.
CCommand Elsewhere(int first, int last, const char* name, W window)
{
    // Handler and enabler are null because the main window has no function of its own for such a
    // row; code that binds the main window's commands has to leave these rows out or test for
    // null. The row is still worth having: it makes the id and name known to the lookups and can
    // carry button data, as "file.save" does. Rows for W::Canvas get their functions from a
    // chained Canvas() call, while the document manager, site manager and toolbox rows carry no
    // functions at all.
    return CCommand{first, last, name, window, ECommandEvent::Menu, nullptr, nullptr, 0, 0};
}
} // namespace

// Gives the full command table in its declared order. To add a command, add a row here with an id
// and a name that no other row uses, since both lookups return the first match and would hide the
// later row. If the command needs a tool bar button, the row also needs a Tool() call and its id
// must be put in one of the tool bar lists below; neither step does the other. Changing an enabler
// function affects each row that names it: OnUpdateCopy, for example, also governs "properties",
// "object.html" and the stacking-order commands.
const std::vector<CCommand>& Commands::All()
{
    // Built on the first call, so other static initialisers can call this without depending on the
    // order of source files. wxTRANSLATE only marks a text for the translation catalogue and
    // yields the original, so the table keeps untranslated strings and whoever shows them must
    // translate them then. Many rows share a handler, such as OnImageTools, OnAlign or OnViewZoom,
    // which must tell the commands apart by id. Canvas() may get a null on either side:
    // "edit.paste" gives the canvas just an enabler, "edit.select-all" just a handler, so each
    // must be tested separately.
    static const std::vector<CCommand> commands = {
        // The document manager's own commands: it sees them before the main window,
        // but for Open (and the recent files), which the main window takes first to
        // read the file before the open project is closed.
        Elsewhere(wxID_NEW, wxID_NEW, "file.new", W::DocumentManager)
            .Tool(wxTRANSLATE("New"), wxTRANSLATE("Create a new web site project"), "toolbar_new_project_png", true),
        Elsewhere(wxID_OPEN, wxID_OPEN, "file.open", W::DocumentManager)
            .Tool(wxTRANSLATE("Open"), wxTRANSLATE("Open an existing web site project"), "toolbar_open_project_png",
                  true),
        Elsewhere(wxID_CLOSE, wxID_CLOSE, "file.close", W::DocumentManager),
        Elsewhere(wxID_SAVE, wxID_SAVE, "file.save", W::DocumentManager)
            .Tool(wxTRANSLATE("Save"), wxTRANSLATE("Save the active web site project"), "toolbar_save_project_png",
                  true),
        Elsewhere(wxID_SAVEAS, wxID_SAVEAS, "file.save-as", W::DocumentManager),
        Elsewhere(wxID_EXIT, wxID_EXIT, "file.exit", W::DocumentManager),

        // The main window's commands, in the families of its handler files.
        Cmd(wxID_ABOUT, "help.about", &M::OnAbout, nullptr),
        Cmd(wxID_HELP, "help.contents", &M::OnHelp, nullptr),
        Cmd(ID_HELP_ONLINE_SUPPORT, "help.online-support", &M::OnHelpOnlineSupport, nullptr),
        Cmd(ID_HELP_VISIT_WEBSITE, "help.visit-website", &M::OnHelpVisitWebsite, nullptr),
        Cmd(ID_HELP_CHECK_FOR_UPDATES, "help.check-for-updates", &M::OnHelpCheckForUpdates, nullptr),
        Range(ID_TOOL_FIRST, ID_TOOL_LAST, "tool", &M::OnToolboxSelect, &M::OnUpdateToolboxSelect),
        Cmd(ID_PREVIEW_IN_BROWSER, "preview.in-browser", &M::OnPreviewInBrowser, &M::OnUpdateSiteOpen)
            .Tool(wxTRANSLATE("Preview"), wxTRANSLATE("Preview in Browser"), "toolbar_preview_png", true, wxTRANSLATE("Preview in browser")),
        Range(ID_PREVIEW_BROWSER_FIRST, ID_PREVIEW_BROWSER_LAST, "preview.browser", &M::OnPreviewInBrowser, &M::OnUpdateSiteOpen),
        Cmd(ID_PREVIEW_EDIT_BROWSERS, "preview.edit-browsers", &M::OnPreviewEditBrowsers, nullptr),
        Cmd(ID_PREVIEW_ENTIRE_WEBSITE, "preview.entire-website", &M::OnPreviewEntireWebsite, &M::OnUpdatePreviewEntireWebsite),
        Cmd(ID_FILE_PUBLISH, "file.publish", &M::OnFilePublish, &M::OnUpdateSiteOpen)
            .Tool(wxTRANSLATE("Publish"), wxTRANSLATE("Publish the web site"), "toolbar_publish_png", true),
        Cmd(ID_FILE_SAVE_AS_TEMPLATE, "file.save-as-template", &M::OnFileSaveAsTemplate, &M::OnUpdateSiteOpen),
        Cmd(ID_FILE_NEW_FROM_TEMPLATE, "file.new-from-template", &M::OnFileNewFromTemplate, &M::OnUpdateAvailable),
        Cmd(wxID_CUT, "edit.cut", &M::OnCut, &M::OnUpdateCut)
            .Tool(wxTRANSLATE("Cut"), wxTRANSLATE("Cut the selection and put it on the Clipboard"), "toolbar_cut_png", true)
            .Canvas(&CC::OnCut, &CC::OnUpdateCut),
        Cmd(wxID_COPY, "edit.copy", &M::OnCopy, &M::OnUpdateCopy)
            .Tool(wxTRANSLATE("Copy"), wxTRANSLATE("Copy the selection and put it on the Clipboard"), "toolbar_copy_png", true)
            .Canvas(&CC::OnCopy, &CC::OnUpdateCopy),
        Cmd(wxID_PASTE, "edit.paste", &M::OnPaste, &M::OnUpdatePaste)
            .Tool(wxTRANSLATE("Paste"), wxTRANSLATE("Insert Clipboard contents"), "toolbar_paste_png", true)
            .Canvas(nullptr, &CC::OnUpdatePaste),
        Cmd(wxID_DELETE, "edit.delete", &M::OnDelete, &M::OnUpdateDelete)
            .Canvas(&CC::OnDelete, &CC::OnUpdateDelete),
        Cmd(wxID_SELECTALL, "edit.select-all", &M::OnSelectAll, nullptr)
            .Canvas(&CC::OnSelectAll, nullptr),
        Cmd(ID_SELECT_ALL_ABOVE, "select.all-above", &M::OnSelectAllAbove, nullptr),
        Cmd(ID_SELECT_ALL_BELOW, "select.all-below", &M::OnSelectAllBelow, nullptr),
        Cmd(ID_SELECT_ALL_LEFT, "select.all-left", &M::OnSelectAllLeft, nullptr),
        Cmd(ID_SELECT_ALL_RIGHT, "select.all-right", &M::OnSelectAllRight, nullptr),
        Cmd(ID_UNDO, "undo", &M::OnUndo, &M::OnUpdateUndo)
            .Tool(wxTRANSLATE("Undo"), wxTRANSLATE("Undo the last action"), "toolbar_undo_png", true),
        Cmd(ID_REDO, "redo", &M::OnRedo, &M::OnUpdateRedo)
            .Tool(wxTRANSLATE("Redo"), wxTRANSLATE("Redo the previously undone action"), "toolbar_redo_png", true),
        Cmd(ID_LOCK, "lock", &M::OnLock, &M::OnUpdateLock)
            .Canvas(nullptr, &CC::OnUpdateLock),
        Cmd(ID_LOCK_ALL, "lock.all", &M::OnLockAll, &M::OnUpdateLockAll)
            .Canvas(nullptr, &CC::OnUpdateLockAll),
        Cmd(ID_UNLOCK_ALL, "unlock.all", &M::OnUnlockAll, &M::OnUpdateUnlockAll)
            .Canvas(nullptr, &CC::OnUpdateUnlockAll),
        Cmd(ID_PROPERTIES, "properties", &M::OnProperties, &M::OnUpdateCopy)
            .Canvas(&CC::OnProperties, nullptr),
        Cmd(ID_ANIMATIONS, "animations", &M::OnAnimations, &M::OnUpdateAnimations)
            .Tool(wxTRANSLATE("Animations"), wxTRANSLATE("Add CSS3 animations and transitions to objects."), "toolbar_animations_png")
            .Canvas(&CC::OnAnimations, &CC::OnUpdateAnimations),
        Cmd(ID_EVENTS, "events", &M::OnEvents, &M::OnUpdateEvents)
            .Tool(wxTRANSLATE("Events"), wxTRANSLATE("Implement dynamic actions based on events."), "toolbar_events_png")
            .Canvas(&CC::OnEvents, &CC::OnUpdateEvents),
        Cmd(ID_OBJECT_HTML, "object.html", &M::OnObjectHtml, &M::OnUpdateCopy)
            .Canvas(&CC::OnObjectHtml, nullptr),
        Cmd(ID_VIEW_TOOLBAR, "view.toolbar", &M::OnViewToolbar, &M::OnUpdateViewToolbar),
        Cmd(ID_VIEW_FORMAT_TOOLS, "view.format-tools", &M::OnViewFormatTools, &M::OnUpdateViewFormatTools)
            .Tool(wxTRANSLATE("Format"), wxTRANSLATE("Show or hide Formatting Tools"), "toolbar_formatting_png", true),
        Cmd(ID_VIEW_BREAK_POINTS_TOOLBAR, "view.break-points-toolbar", &M::OnViewBreakPointsToolbar, &M::OnUpdateViewBreakPointsToolbar),
        Cmd(ID_VIEW_TOOLBOX, "view.toolbox", &M::OnViewToolbox, &M::OnUpdateViewToolbox)
            .Tool(wxTRANSLATE("Toolbox"), wxTRANSLATE("Show or hide the Toolbox"), "toolbar_toolbox_png", true),
        Cmd(ID_VIEW_SITE_MANAGER, "view.site-manager", &M::OnViewSiteManager, &M::OnUpdateViewSiteManager)
            .Tool(wxTRANSLATE("Site"), wxTRANSLATE("Show or hide the Site Manager"), "toolbar_sitemanager_png", true),
        Cmd(ID_VIEW_OBJECT_MANAGER, "view.object-manager", &M::OnViewObjectManager, &M::OnUpdateViewObjectManager)
            .Tool(wxTRANSLATE("Objects"), wxTRANSLATE("Show or hide the Object Manager"), "toolbar_objects_png", true),
        Cmd(ID_VIEW_PROPERTY_MANAGER, "view.property-manager", &M::OnViewPropertyManager, &M::OnUpdateViewPropertyManager)
            .Tool(wxTRANSLATE("Inspector"), wxTRANSLATE("Show or hide the Property Inspector"), "toolbar_properties_png", true),
        Cmd(ID_VIEW_GRID, "view.grid", &M::OnViewGrid, &M::OnUpdateViewGrid),
        Cmd(ID_VIEW_SNAP_TO_GRID, "view.snap-to-grid", &M::OnViewSnapToGrid, &M::OnUpdateViewSnapToGrid),
        Cmd(ID_VIEW_RULERS, "view.rulers", &M::OnViewRulers, &M::OnUpdateViewRulers)
            .Tool(wxTRANSLATE("Rulers"), wxTRANSLATE("Show or hide Rulers"), "toolbar_rulers_png", true),
        Cmd(ID_VIEW_RULER_GUIDES, "view.ruler-guides", &M::OnViewRulerGuides, &M::OnUpdateViewRulerGuides),
        Cmd(ID_VIEW_OBJECT_OUTLINES, "view.object-outlines", &M::OnViewObjectOutlines, &M::OnUpdateViewObjectOutlines),
        Cmd(ID_VIEW_NON_RESPONSIVE, "view.non-responsive", &M::OnViewNonResponsive, &M::OnUpdateViewNonResponsive),
        Cmd(ID_VIEW_RENDER_INVISIBLE, "view.render-invisible", &M::OnViewRenderInvisible, &M::OnUpdateViewRenderInvisible),
        Cmd(ID_PAGE_ADD, "page.add", &M::OnPageAdd, &M::OnUpdateSiteOpen),
        Cmd(ID_PAGE_FROM_TEMPLATE, "page.from-template", &M::OnPageFromTemplate, &M::OnUpdateAvailable),
        Cmd(ID_PAGE_CLONE, "page.clone", &M::OnPageClone, &M::OnUpdateSiteOpen),
        Cmd(ID_PAGE_REMOVE, "page.remove", &M::OnPageRemove, &M::OnUpdateSiteOpen),
        Cmd(ID_PAGE_RENAME, "page.rename", &M::OnPageRename, &M::OnUpdateSiteOpen),
        Cmd(ID_IMPORT_HTML, "import.html", &M::OnImportHtml, &M::OnUpdateAvailable),
        Cmd(ID_IMPORT_PAGE, "import.page", &M::OnImportPage, &M::OnUpdateAvailable),
        Cmd(ID_PAGE_PROPERTIES, "page.properties", &M::OnPageProperties, &M::OnUpdateSiteOpen),
        Cmd(ID_PAGE_HTML, "page.html", &M::OnPageHtml, &M::OnUpdateSiteOpen)
            .Canvas(&CC::OnPageHtml, nullptr),
        Cmd(ID_SITE_PROPERTIES, "site.properties", &M::OnSiteProperties, nullptr),
        Cmd(ID_INSERT_SYMBOL, "insert.symbol", &M::OnInsertSymbol, &M::OnUpdateInsertSymbol),
        Range(ID_LOREM_IPSUM_FIRST, ID_LOREM_IPSUM_LAST, "edit.lorem-ipsum.paragraphs", &M::OnLoremIpsum, &M::OnUpdateInsertSymbol),
        Range(ID_LOREM_IPSUM_WORDS_FIRST, ID_LOREM_IPSUM_WORDS_LAST, "edit.lorem-ipsum.words", &M::OnLoremIpsumWords, &M::OnUpdateInsertSymbol),
        Cmd(ID_INSERT_SYMBOL_BULLET, "insert.symbol-bullet", &M::OnInsertSymbolBullet, &M::OnUpdateInsertSymbol),
        Cmd(ID_INSERT_SYMBOL_COPYRIGHT, "insert.symbol-copyright", &M::OnInsertSymbolCopyright, &M::OnUpdateInsertSymbol),
        Cmd(ID_INSERT_SYMBOL_EURO_SIGN, "insert.symbol-euro-sign", &M::OnInsertSymbolEuroSign, &M::OnUpdateInsertSymbol),
        Cmd(ID_INSERT_SYMBOL_POUND_SIGN, "insert.symbol-pound-sign", &M::OnInsertSymbolPoundSign, &M::OnUpdateInsertSymbol),
        Cmd(ID_INSERT_SYMBOL_REGISTERED, "insert.symbol-registered", &M::OnInsertSymbolRegistered, &M::OnUpdateInsertSymbol),
        Cmd(ID_INSERT_SYMBOL_TRADEMARK, "insert.symbol-trademark", &M::OnInsertSymbolTrademark, &M::OnUpdateInsertSymbol),
        Cmd(ID_INSERT_SYMBOL_YEN_SIGN, "insert.symbol-yen-sign", &M::OnInsertSymbolYenSign, &M::OnUpdateInsertSymbol),
        Cmd(ID_INSERT_LINK, "insert.link", &M::OnInsertLink, &M::OnUpdateInsertLink)
            .Tool(wxTRANSLATE("Link"), wxTRANSLATE("Create a link"), "toolbar_large_link_png"),
        Cmd(ID_FORMAT_STYLES_SELECTED, "format.styles-selected", &M::OnFormatStylesSelected, &M::OnUpdateFormatFonts, ECommandEvent::Choice),
        Cmd(ID_FORMAT_FONT_SELECTED, "format.font-selected", &M::OnFormatFontSelected, &M::OnUpdateFormatFonts, ECommandEvent::Choice),
        Cmd(ID_FORMAT_SIZE_SELECTED, "format.size-selected", &M::OnFormatSizeSelected, &M::OnUpdateFormatFonts, ECommandEvent::Choice),
        Cmd(ID_FORMAT_FONTS, "format.fonts", &M::OnFormatFonts, &M::OnUpdateFormatFonts),
        Cmd(ID_FORMAT_STYLES, "format.styles", &M::OnFormatStyles, &M::OnUpdateFormatStyles),
        Cmd(ID_FORMAT_BOLD, "format.bold", &M::OnFormatBold, &M::OnUpdateFormatBold)
            .Tool(wxTRANSLATE("Bold"), wxTRANSLATE("Bold"), "toolbar_bold"),
        Cmd(ID_FORMAT_ITALIC, "format.italic", &M::OnFormatItalic, &M::OnUpdateFormatItalic)
            .Tool(wxTRANSLATE("Italic"), wxTRANSLATE("Italic"), "toolbar_italic"),
        Cmd(ID_FORMAT_UNDERLINE, "format.underline", &M::OnFormatUnderline, &M::OnUpdateFormatUnderline)
            .Tool(wxTRANSLATE("Underline"), wxTRANSLATE("Underline"), "toolbar_underline"),
        Cmd(ID_FORMAT_STRIKETHROUGH, "format.strikethrough", &M::OnFormatStrikethrough, &M::OnUpdateFormatStrikethrough),
        Cmd(ID_FORMAT_SUPERSCRIPT, "format.superscript", &M::OnFormatSuperscript, &M::OnUpdateFormatSuperscript),
        Cmd(ID_FORMAT_SUBSCRIPT, "format.subscript", &M::OnFormatSubscript, &M::OnUpdateFormatSubscript),
        Cmd(ID_FORMAT_LEFT, "format.left", &M::OnFormatLeft, &M::OnUpdateFormatLeft)
            .Tool(wxTRANSLATE("Align Left"), wxTRANSLATE("Align Left"), "toolbar_left"),
        Cmd(ID_FORMAT_CENTER, "format.center", &M::OnFormatCenter, &M::OnUpdateFormatCenter)
            .Tool(wxTRANSLATE("Align Center"), wxTRANSLATE("Align Center"), "toolbar_center"),
        Cmd(ID_FORMAT_RIGHT, "format.right", &M::OnFormatRight, &M::OnUpdateFormatRight)
            .Tool(wxTRANSLATE("Align Right"), wxTRANSLATE("Align Right"), "toolbar_right"),
        Cmd(ID_FORMAT_JUSTIFY, "format.justify", &M::OnFormatJustify, &M::OnUpdateFormatJustify)
            .Tool(wxTRANSLATE("Align Justify"), wxTRANSLATE("Align Justify"), "toolbar_justify"),
        Cmd(ID_FORMAT_TEXT_COLOR, "format.text-color", &M::OnFormatTextColor, &M::OnUpdateFormatColor)
            .Tool(wxTRANSLATE("Text Color"), wxTRANSLATE("Text Color"), "toolbar_textcolor_png"),
        Cmd(ID_FORMAT_BACKGROUND_COLOR, "format.background-color", &M::OnFormatBackgroundColor, &M::OnUpdateFormatBackgroundColor)
            .Tool(wxTRANSLATE("Background Color"), wxTRANSLATE("Background Color"), "toolbar_bkcolor_png"),
        Cmd(ID_FORMAT_REMOVE_FORMATTING, "format.remove-formatting", &M::OnFormatRemoveFormatting, &M::OnUpdateRemoveFormatting),
        Cmd(ID_FORMAT_CLEAR_LIST_FORMATTING, "format.clear-list-formatting", &M::OnFormatClearListFormatting, &M::OnUpdateRemoveFormatting),
        Cmd(ID_FORMAT_REMOVE_LINK, "format.remove-link", &M::OnFormatRemoveLink, &M::OnUpdateFormatRemoveLink),
        Cmd(ID_FORMAT_UNORDERED_LIST, "format.unordered-list", &M::OnFormatUnorderedList, &M::OnUpdateFormatFonts)
            .Tool(wxTRANSLATE("Unordered List"), wxTRANSLATE("Unordered List"), "toolbar_unorderedlist_png"),
        Cmd(ID_FORMAT_ORDERED_LIST, "format.ordered-list", &M::OnFormatOrderedList, &M::OnUpdateFormatFonts)
            .Tool(wxTRANSLATE("Ordered List"), wxTRANSLATE("Ordered List"), "toolbar_orderedlist_png"),
        Cmd(ID_FORMAT_BULLETS_AND_NUMBERING, "format.bullets-and-numbering", &M::OnFormatBulletsAndNumbering, &M::OnUpdateFormatFonts),
        Cmd(ID_FORMAT_INCREASE_INDENT, "format.increase-indent", &M::OnFormatIncreaseIndent, &M::OnUpdateFormatFonts)
            .Tool(wxTRANSLATE("Increase Indent"), wxTRANSLATE("Increase Indent"), "toolbar_increaseindent_png"),
        Cmd(ID_FORMAT_DECREASE_INDENT, "format.decrease-indent", &M::OnFormatDecreaseIndent, &M::OnUpdateFormatFonts)
            .Tool(wxTRANSLATE("Decrease Indent"), wxTRANSLATE("Decrease Indent"), "toolbar_decreaseindent_png"),
        Cmd(ID_FORMAT_LINE_SPACING_0_2, "format.line-spacing-0-2", &M::OnFormatLineSpacing, &M::OnUpdateFormatFonts),
        Cmd(ID_FORMAT_LINE_SPACING_0_4, "format.line-spacing-0-4", &M::OnFormatLineSpacing, &M::OnUpdateFormatFonts),
        Cmd(ID_FORMAT_LINE_SPACING_0_6, "format.line-spacing-0-6", &M::OnFormatLineSpacing, &M::OnUpdateFormatFonts),
        Cmd(ID_FORMAT_LINE_SPACING_0_8, "format.line-spacing-0-8", &M::OnFormatLineSpacing, &M::OnUpdateFormatFonts),
        Cmd(ID_FORMAT_LINE_SPACING_1_0, "format.line-spacing-1-0", &M::OnFormatLineSpacing, &M::OnUpdateFormatFonts),
        Cmd(ID_FORMAT_LINE_SPACING_1_1, "format.line-spacing-1-1", &M::OnFormatLineSpacing, &M::OnUpdateFormatFonts),
        Cmd(ID_FORMAT_LINE_SPACING_1_2, "format.line-spacing-1-2", &M::OnFormatLineSpacing, &M::OnUpdateFormatFonts),
        Cmd(ID_FORMAT_LINE_SPACING_1_4, "format.line-spacing-1-4", &M::OnFormatLineSpacing, &M::OnUpdateFormatFonts),
        Cmd(ID_FORMAT_LINE_SPACING_1_5, "format.line-spacing-1-5", &M::OnFormatLineSpacing, &M::OnUpdateFormatFonts),
        Cmd(ID_FORMAT_LINE_SPACING_2_0, "format.line-spacing-2-0", &M::OnFormatLineSpacing, &M::OnUpdateFormatFonts),
        Cmd(ID_FORMAT_LINE_SPACING_CUSTOM, "format.line-spacing-custom", &M::OnFormatLineSpacing, &M::OnUpdateFormatFonts),
        Cmd(ID_IMAGE_CROP, "image.crop", &M::OnImageTools, &M::OnUpdateImageCrop)
            .Tool(wxTRANSLATE("Crop"), wxTRANSLATE("Crop"), "toolbar_crop_png"),
        Cmd(ID_IMAGE_MORE_CONTRAST, "image.more-contrast", &M::OnImageTools, &M::OnUpdateImageTools)
            .Tool(wxTRANSLATE("More Contrast"), wxTRANSLATE("More Contrast"), "toolbar_morecontrast_png"),
        Cmd(ID_IMAGE_LESS_CONTRAST, "image.less-contrast", &M::OnImageTools, &M::OnUpdateImageTools)
            .Tool(wxTRANSLATE("Less Contrast"), wxTRANSLATE("Less Contrast"), "toolbar_lesscontrast_png"),
        Cmd(ID_IMAGE_MORE_BRIGHTNESS, "image.more-brightness", &M::OnImageTools, &M::OnUpdateImageTools)
            .Tool(wxTRANSLATE("More Brightness"), wxTRANSLATE("More Brightness"), "toolbar_morebrightness_png"),
        Cmd(ID_IMAGE_LESS_BRIGHTNESS, "image.less-brightness", &M::OnImageTools, &M::OnUpdateImageTools)
            .Tool(wxTRANSLATE("Less Brightness"), wxTRANSLATE("Less Brightness"), "toolbar_lessbrightness_png"),
        Cmd(ID_IMAGE_ROTATE_LEFT, "image.rotate-left", &M::OnImageTools, &M::OnUpdateImageTools)
            .Tool(wxTRANSLATE("Rotate Left 90 degrees"), wxTRANSLATE("Rotate Left 90 degrees"), "toolbar_rotateleft_png"),
        Cmd(ID_IMAGE_ROTATE_RIGHT, "image.rotate-right", &M::OnImageTools, &M::OnUpdateImageTools)
            .Tool(wxTRANSLATE("Rotate Right 90 degrees"), wxTRANSLATE("Rotate Right 90 degrees"), "toolbar_rotateright_png"),
        Cmd(ID_IMAGE_FLIP_HORIZONTAL, "image.flip-horizontal", &M::OnImageTools, &M::OnUpdateImageTools)
            .Tool(wxTRANSLATE("Flip Horizontal"), wxTRANSLATE("Flip Horizontal"), "toolbar_fliphorizontal_png"),
        Cmd(ID_IMAGE_FLIP_VERTICAL, "image.flip-vertical", &M::OnImageTools, &M::OnUpdateImageTools)
            .Tool(wxTRANSLATE("Flip Vertical"), wxTRANSLATE("Flip Vertical"), "toolbar_flipvertical_png"),
        Cmd(ID_IMAGE_EFFECTS, "image.effects", &M::OnImageTools, &M::OnUpdateImageTools)
            .Tool(wxTRANSLATE("Image Effects"), wxTRANSLATE("Image Effects"), "toolbar_effects_png"),
        Cmd(ID_IMAGE_GRAYSCALE, "image.grayscale", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_EDGE_LINEAR, "image.edge-linear", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_EMBOSS, "image.emboss", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_BLUR, "image.blur", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SOFTEN, "image.soften", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SHARPEN, "image.sharpen", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_ERODE, "image.erode", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_EDGE_NON_LINEAR, "image.edge-non-linear", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_NOISE, "image.noise", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_MEDIAN, "image.median", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_BLUR_MORE, "image.blur-more", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_PINCH, "image.pinch", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_PUNCH, "image.punch", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_TWIRL, "image.twirl", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_CYLINDER, "image.cylinder", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_JITTER, "image.jitter", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_COLORIZE, "image.colorize", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_NEGATIVE, "image.negative", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SEPIA, "image.sepia", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_RESAMPLE, "image.resample", &M::OnImageTools, &M::OnUpdateImageTools)
            .Tool(wxTRANSLATE("Resample"), wxTRANSLATE("Resample"), "toolbar_resample_png"),
        Cmd(ID_IMAGE_SLICE, "image.slice", &M::OnImageTools, &M::OnUpdateImageTools)
            .Tool(wxTRANSLATE("Slice"), wxTRANSLATE("Slice"), "toolbar_slice_png"),
        Cmd(ID_IMAGE_PIXELATE, "image.pixelate", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_OIL_PAINTING, "image.oil-painting", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SOFT_EDGES, "image.soft-edges", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_INNER_BEVEL_FRAME, "image.inner-bevel-frame", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SPLASH, "image.splash", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_STENCIL, "image.stencil", &M::OnImageTools, &M::OnUpdateImageTools)
            .Tool(wxTRANSLATE("Stencil"), wxTRANSLATE("Stencil"), "toolbar_stencil_png"),
        Cmd(ID_IMAGE_HUE_SATURATION, "image.hue-saturation", &M::OnImageTools, &M::OnUpdateImageTools)
            .Tool(wxTRANSLATE("Hue/Saturation"), wxTRANSLATE("Hue/Saturation"), "toolbar_huesaturation_png"),
        Cmd(ID_IMAGE_FISH_EYE, "image.fish-eye", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_METALLIC, "image.metallic", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_GOLD, "image.gold", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_ICE, "image.ice", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SPLIT, "image.split", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_OLD_PHOTO, "image.old-photo", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SHARPEN_MORE, "image.sharpen-more", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_MOTION_BLUR, "image.motion-blur", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_PSYCHEDELIC, "image.psychedelic", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_PENCIL, "image.pencil", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SKETCH, "image.sketch", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SOLARIZE, "image.solarize", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SWAP_RGB_RBG, "image.swap-rgb-rbg", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SWAP_RGB_BRG, "image.swap-rgb-brg", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SWAP_RGB_BGR, "image.swap-rgb-bgr", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SWAP_RGB_GRB, "image.swap-rgb-grb", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SWAP_RGB_GBR, "image.swap-rgb-gbr", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_INVERT_LUMINANCE, "image.invert-luminance", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_RIPPLE, "image.ripple", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_SOBEL, "image.sobel", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_REPLACE_COLOR, "image.replace-color", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_THRESHOLD, "image.threshold", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_MOSAIC_TILES, "image.mosaic-tiles", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_WATER_REFLECTION, "image.water-reflection", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_LAPLACE, "image.laplace", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_IMPRESSIONISM, "image.impressionism", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_GAUSSIAN_BLUR, "image.gaussian-blur", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_NEON_GLOW, "image.neon-glow", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_GLOW, "image.glow", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_TEXTURE, "image.texture", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_WATER_MARK, "image.water-mark", &M::OnImageTools, &M::OnUpdateImageTools)
            .Tool(wxTRANSLATE("Watermark"), wxTRANSLATE("Watermark"), "toolbar_watermark_png"),
        Cmd(ID_IMAGE_THERMIQUE, "image.thermique", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_AQUARELLE, "image.aquarelle", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_BLACK, "image.black", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_COMIC, "image.comic", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_DIFFUSE, "image.diffuse", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_EMBOSS_MORE, "image.emboss-more", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_ENGRAVE, "image.engrave", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_ENGRAVE_MORE, "image.engrave-more", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_FLAME, "image.flame", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_BUTTONIZE, "image.buttonize", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_REFLECTION, "image.reflection", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_IMAGE_REMOVE_ALL_EFFECTS, "image.remove-all-effects", &M::OnImageTools, &M::OnUpdateImageTools),
        Cmd(ID_ALIGN_LEFTS, "align.lefts", &M::OnAlign, &M::OnUpdateAlign),
        Cmd(ID_ALIGN_RIGHTS, "align.rights", &M::OnAlign, &M::OnUpdateAlign),
        Cmd(ID_ALIGN_TOPS, "align.tops", &M::OnAlign, &M::OnUpdateAlign),
        Cmd(ID_ALIGN_BOTTOMS, "align.bottoms", &M::OnAlign, &M::OnUpdateAlign),
        Cmd(ID_ALIGN_SAME_WIDTH, "align.same-width", &M::OnAlign, &M::OnUpdateAlign),
        Cmd(ID_ALIGN_SAME_HEIGHT, "align.same-height", &M::OnAlign, &M::OnUpdateAlign),
        Cmd(ID_ALIGN_SAME_SIZE, "align.same-size", &M::OnAlign, &M::OnUpdateAlign),
        Cmd(ID_ALIGN_MIDDLES, "align.middles", &M::OnAlign, &M::OnUpdateAlign),
        Cmd(ID_ALIGN_CENTERS, "align.centers", &M::OnAlign, &M::OnUpdateAlign),
        Cmd(ID_ALIGN_SPACE_ACROSS, "align.space-across", &M::OnAlignSpace, &M::OnUpdateAlign),
        Cmd(ID_ALIGN_SPACE_DOWN, "align.space-down", &M::OnAlignSpace, &M::OnUpdateAlign),
        Cmd(ID_ALIGN_VERTICAL, "align.vertical", &M::OnAlignVertical, &M::OnUpdateCopy),
        Cmd(ID_ALIGN_HORIZONTAL, "align.horizontal", &M::OnAlignHorizontal, &M::OnUpdateCopy),
        Key(ID_ALIGN_MOVE_TO_FRONT, "align.move-to-front", &M::OnAlignMoveToFront, &M::OnUpdateCopy, wxACCEL_SHIFT, WXK_NUMPAD_ADD)
            .Canvas(&CC::OnAlignMoveToFront, &CC::OnUpdateCopy),
        Key(ID_ALIGN_MOVE_TO_BACK, "align.move-to-back", &M::OnAlignMoveToBack, &M::OnUpdateCopy, wxACCEL_SHIFT, WXK_NUMPAD_SUBTRACT)
            .Canvas(&CC::OnAlignMoveToBack, &CC::OnUpdateCopy),
        Key(ID_ALIGN_MOVE_FORWARD, "align.move-forward", &M::OnAlignMoveForward, &M::OnUpdateCopy, wxACCEL_NORMAL, WXK_NUMPAD_ADD)
            .Canvas(&CC::OnAlignMoveForward, &CC::OnUpdateCopy),
        Key(ID_ALIGN_MOVE_BACK, "align.move-back", &M::OnAlignMoveBack, &M::OnUpdateCopy, wxACCEL_NORMAL, WXK_NUMPAD_SUBTRACT)
            .Canvas(&CC::OnAlignMoveBack, &CC::OnUpdateCopy),
        Cmd(ID_ALIGN_GROUP, "align.group", &M::OnAlignGroup, &M::OnUpdateGroup)
            .Canvas(&CC::OnAlignGroup, &CC::OnUpdateGroup),
        Cmd(ID_ALIGN_UNGROUP, "align.ungroup", &M::OnAlignUngroup, &M::OnUpdateUngroup)
            .Canvas(&CC::OnAlignUngroup, &CC::OnUpdateUngroup),
        Cmd(ID_ALIGN_GUIDE_SETTINGS, "align.guide-settings", &M::OnAlignGuideSettings, nullptr),
        Cmd(ID_ALIGN_MERGE, "align.merge", &M::OnAlignMerge, &M::OnUpdateGroup)
            .Canvas(&CC::OnAlignMerge, &CC::OnUpdateGroup),
        Cmd(ID_ALIGN_SPLIT, "align.split", &M::OnAlignSplit, &M::OnUpdateSplit)
            .Canvas(&CC::OnAlignSplit, &CC::OnUpdateSplit),
        Cmd(ID_SET_TAB_ORDER, "set.tab-order", &M::OnSetTabOrder, &M::OnUpdateSetTabOrder),
        Cmd(ID_OBJECT_ARRANGE_OBJECTS, "object.arrange-objects", &M::OnObjectArrangeObjects, &M::OnUpdateObjectArrangeObjects),
        Cmd(ID_ARRANGE_EDIT_POINTS, "arrange.edit-points", &M::OnArrangeEditPoints, &M::OnUpdateArrangeEditPoints)
            .Canvas(&CC::OnArrangeEditPoints, &CC::OnUpdateArrangeEditPoints),
        Cmd(ID_ADD_HORIZONTAL_RULER_GUIDE, "add.horizontal-ruler-guide", &M::OnAddHorizontalRulerGuide, nullptr)
            .Canvas(&CC::OnAddHorizontalRulerGuide, nullptr),
        Cmd(ID_ADD_VERTICAL_RULER_GUIDE, "add.vertical-ruler-guide", &M::OnAddVerticalRulerGuide, nullptr)
            .Canvas(&CC::OnAddVerticalRulerGuide, nullptr),
        Cmd(ID_CLEAR_ALL_RULER_GUIDES, "clear.all-ruler-guides", &M::OnClearAllRulerGuides, nullptr)
            .Canvas(&CC::OnClearAllRulerGuides, nullptr),
        Cmd(ID_FORMAT_RULER_GUIDES, "format.ruler-guides", &M::OnFormatRulerGuides, nullptr)
            .Canvas(&CC::OnFormatRulerGuides, nullptr),
        Cmd(ID_TABLE_INSERT_ROWS_OR_COLUMNS, "table.insert-rows-or-columns", &M::OnTableInsertRowsOrColumns, &M::OnUpdateTableInsertRowsOrColumns),
        Cmd(ID_TABLE_MERGE_CELLS, "table.merge-cells", &M::OnTableMergeCells, &M::OnUpdateTableMergeCells),
        Cmd(ID_TABLE_SPLIT_CELLS, "table.split-cells", &M::OnTableSplitCells, &M::OnUpdateTableSplitCells),
        Cmd(ID_TABLE_DELETE_COLUMN, "table.delete-column", &M::OnTableDeleteColumn, &M::OnUpdateTableDeleteColumn),
        Cmd(ID_TABLE_DELETE_ROW, "table.delete-row", &M::OnTableDeleteRow, &M::OnUpdateTableDeleteRow),
        Cmd(ID_TABLE_COLUMN_WIDTH, "table.column-width", &M::OnTableColumnWidth, &M::OnUpdateTableColumnWidth),
        Cmd(ID_TABLE_ROW_HEIGHT, "table.row-height", &M::OnTableRowHeight, &M::OnUpdateTableRowHeight),
        Cmd(ID_TABLE_HTML, "table.html", &M::OnTableHTML, &M::OnUpdateTableHTML),
        Cmd(ID_TABLE_CELL_HTML, "table.cell-html", &M::OnTableCellHTML, &M::OnUpdateTableCellHTML),
        Cmd(ID_RESTORE_ORIGINAL_SIZE, "restore.original-size", &M::OnRestoreOriginalSize, &M::OnUpdateRestoreOriginalSize)
            .Canvas(&CC::OnRestoreOriginalSize, &CC::OnUpdateRestoreOriginalSize),
        Cmd(wxID_PREFERENCES, "tools.preferences", &M::OnToolsOptions, nullptr),
        Cmd(ID_EXTENSION_MANAGER, "extension.manager", &M::OnExtensionManager, &M::OnUpdateAvailable),
        Cmd(ID_ASSET_MANAGER, "asset.manager", &M::OnAssetManager, &M::OnUpdateAvailable),
        Range(ID_FORMAT_STYLE_FIRST, ID_FORMAT_STYLE_LAST, "format.style", &M::OnFormatStyle, &M::OnUpdateFormatStyle),
        Cmd(ID_SITE_MAP, "site.map", &M::OnSiteMap, &M::OnUpdateSiteOpen)
            .Canvas(&CC::OnSiteMap, nullptr),
        Cmd(ID_PAGE_WEIGHT, "page.weight", &M::OnPageWeight, &M::OnUpdateSiteOpen)
            .Canvas(&CC::OnPageWeight, nullptr),
        Cmd(ID_ERROR_REPORTS, "error.reports", &M::OnErrorReports, nullptr)
            .Canvas(&CC::OnErrorReports, nullptr),
        Cmd(ID_TOOLS_SEARCH_INDEX, "tools.search-index", &M::OnToolsSearchIndex, &M::OnUpdateSiteOpen)
            .Canvas(&CC::OnToolsSearchIndex, nullptr),
        Cmd(ID_TOOLS_THEME_MANAGER, "tools.theme-manager", &M::OnToolsThemeManager, &M::OnUpdateSiteOpen)
            .Canvas(&CC::OnToolsThemeManager, nullptr),
        Cmd(ID_TOOLS_ANIMATION_MANAGER, "tools.animation-manager", &M::OnToolsAnimationManager, nullptr)
            .Canvas(&CC::OnToolsAnimationManager, nullptr),
        Cmd(ID_TOOLS_ANIMATION_TIME_LINE, "tools.animation-time-line", &M::OnToolsAnimationTimeLine, &M::OnUpdateSiteOpen)
            .Canvas(&CC::OnToolsAnimationTimeLine, nullptr),
        Cmd(ID_PAGE_GOOGLE_ANALYSTICS, "page.google-analystics", &M::OnPageGoogleAnalystics, &M::OnUpdateSiteOpen)
            .Canvas(&CC::OnPageGoogleAnalystics, nullptr),
        Cmd(ID_TOOLS_GLOBAL_REPLACE, "tools.global-replace", &M::OnToolsGlobalReplace, &M::OnUpdateSiteOpen)
            .Canvas(&CC::OnToolsGlobalReplace, nullptr),
        Cmd(ID_VIEW_ZOOM_IN, "view.zoom-in", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_OUT, "view.zoom-out", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_WHOLE_PAGE, "view.zoom-whole-page", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_PAGE_WIDTH, "view.zoom-page-width", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_33, "view.zoom-33", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_50, "view.zoom-50", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_66, "view.zoom-66", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_75, "view.zoom-75", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_100, "view.zoom-100", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_125, "view.zoom-125", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_150, "view.zoom-150", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_175, "view.zoom-175", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_200, "view.zoom-200", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_300, "view.zoom-300", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_400, "view.zoom-400", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_VIEW_ZOOM_800, "view.zoom-800", &M::OnViewZoom, &M::OnUpdateViewZoom)
            .Canvas(&CC::OnViewZoom, &CC::OnUpdateViewZoom),
        Cmd(ID_PAGE_ADD_BREAKPOINT, "page.add-breakpoint", &M::OnPageAddBreakpoint, &M::OnUpdateSiteOpen)
            .Canvas(&CC::OnPageAddBreakpoint, nullptr),
        Cmd(ID_PAGE_MANAGE_BREAK_POINTS, "page.manage-break-points", &M::OnPageManageBreakPoints, &M::OnUpdateSiteOpen)
            .Canvas(&CC::OnPageManageBreakPoints, nullptr),
        Cmd(ID_PAGE_BREAK_POINT_DEFAULT, "page.break-point-default", &M::OnPageBreakPoint, &M::OnUpdatePageBreakPoint)
            .Canvas(&CC::OnPageBreakPoint, &CC::OnUpdatePageBreakPoint),
        Range(ID_PAGE_BREAK_POINT_FIRST, ID_PAGE_BREAK_POINT_LAST, "page.breakpoint", &M::OnPageBreakPoint, &M::OnUpdatePageBreakPoint)
            .Canvas(&CC::OnPageBreakPoint, &CC::OnUpdatePageBreakPoint),
        Cmd(ID_CLONE_AND_HIDE, "clone.and-hide", &M::OnCloneAndHide, nullptr)
            .Canvas(&CC::OnCloneAndHide, nullptr),
        Cmd(ID_INCLUDE_VISIBILITY, "include.visibility", &M::OnIncludeVisibility, &M::OnUpdateIncludeVisibility)
            .Canvas(&CC::OnIncludeVisibility, &CC::OnUpdateIncludeVisibility),
        Cmd(ID_EDIT_HIDE, "edit.hide", &M::OnEditHide, nullptr)
            .Canvas(&CC::OnEditHide, nullptr),

        // "Re&fresh" of the View menu: the shown page drawn again from its objects.
        Cmd(ID_VIEW_REFRESH, "view.refresh", &M::OnViewRefresh, &M::OnUpdateSiteOpen),

        // The canvas's context-menu commands.
        Elsewhere(ID_PASTE_IN_PLACE, ID_PASTE_IN_PLACE, "edit.paste-in-place", W::Canvas)
            .Canvas(&CC::OnPasteInPlace, &CC::OnUpdatePaste),
        Elsewhere(ID_EDIT_TEXT, ID_EDIT_TEXT, "edit.text", W::Canvas)
            .Canvas(&CC::OnEditText, nullptr),
        Elsewhere(ID_ADD_POLYGON, ID_ADD_POLYGON, "hotspot.add-polygon", W::Canvas)
            .Canvas(&CC::OnAddPolygon, nullptr),
        Elsewhere(ID_ADD_CIRCLE, ID_ADD_CIRCLE, "hotspot.add-circle", W::Canvas)
            .Canvas(&CC::OnAddCircle, nullptr),
        Elsewhere(ID_ADD_RECTANGLE, ID_ADD_RECTANGLE, "hotspot.add-rectangle", W::Canvas)
            .Canvas(&CC::OnAddRectangle, nullptr),
        Elsewhere(ID_DELETE_HOTSPOT, ID_DELETE_HOTSPOT, "hotspot.delete", W::Canvas)
            .Canvas(&CC::OnDeleteHotspot, &CC::OnUpdateEditHotspot),
        Elsewhere(ID_EDIT_HOTSPOT, ID_EDIT_HOTSPOT, "hotspot.edit", W::Canvas)
            .Canvas(&CC::OnEditHotspot, &CC::OnUpdateEditHotspot),
        Elsewhere(ID_CONVERT_TO_FORM, ID_CONVERT_TO_FORM, "object.convert-to-form", W::Canvas)
            .Canvas(&CC::OnConvertToForm, nullptr),

        // The site manager panel's folder and file commands.
        Elsewhere(ID_FOLDER_ADD, ID_FOLDER_ADD, "folder.add", W::SiteManager),
        Elsewhere(ID_FOLDER_REMOVE, ID_FOLDER_REMOVE, "folder.remove", W::SiteManager),
        Elsewhere(ID_FOLDER_RENAME, ID_FOLDER_RENAME, "folder.rename", W::SiteManager),
        Elsewhere(ID_FILE_ADD, ID_FILE_ADD, "file.add", W::SiteManager),
        Elsewhere(ID_SITE_MANAGER_DONT_PUBLISH, ID_SITE_MANAGER_DONT_PUBLISH, "site-manager.dont-publish", W::SiteManager),
        Elsewhere(ID_SITE_MANAGER_DONT_INCLUDE, ID_SITE_MANAGER_DONT_INCLUDE, "site-manager.dont-include", W::SiteManager),
        Elsewhere(ID_SITE_MANAGER_MOVE_UP, ID_SITE_MANAGER_MOVE_UP, "site-manager.move-up", W::SiteManager),
        Elsewhere(ID_SITE_MANAGER_MOVE_DOWN, ID_SITE_MANAGER_MOVE_DOWN, "site-manager.move-down", W::SiteManager),
        Elsewhere(ID_SITE_MANAGER_MOVE_LEFT, ID_SITE_MANAGER_MOVE_LEFT, "site-manager.move-left", W::SiteManager),
        Elsewhere(ID_SITE_MANAGER_MOVE_RIGHT, ID_SITE_MANAGER_MOVE_RIGHT, "site-manager.move-right", W::SiteManager),
        Elsewhere(ID_SITE_MANAGER_SORT, ID_SITE_MANAGER_SORT, "site-manager.sort", W::SiteManager),
        Elsewhere(ID_SITE_MAP_FREQUENCY_FIRST, ID_SITE_MAP_FREQUENCY_LAST, "site-map.frequency", W::SiteManager),
        Elsewhere(ID_SITE_MAP_PRIORITY_FIRST, ID_SITE_MAP_PRIORITY_LAST, "site-map.priority", W::SiteManager),

        // The installed extensions' tools.
        Elsewhere(ID_EXTENSION_TOOL_FIRST, ID_EXTENSION_TOOL_LAST, "tool.extension", W::Toolbox),
    };
    // Returned by reference on purpose: Find() and FindByName() hand out addresses of elements of
    // this vector, and these would dangle at once if each call made a copy. The vector is const
    // and never grows after it is built, so such pointers and references stay good until static
    // objects are destroyed at exit.
    return commands;
}

// Lists the main tool bar's entries from first to last. Besides command ids it holds
// TOOLBAR_SEPARATOR and TOOLBAR_SPACER, which are layout marks with no row of their own in the
// table, so code that walks the list must pick them out before it asks Find() for a command. Each
// real id here belongs to a row with a Tool() call; an id without one would have no label, tip or
// image for its button.
const std::vector<int>& Commands::MainToolBar()
{
    // Groups run from project, clipboard and undo commands through animations and events, the
    // link, and preview and publish. The spacer then sets off six buttons that show or hide parts
    // of the window. Most ids belong to the main window, but wxID_NEW, wxID_OPEN and wxID_SAVE are
    // document manager rows with null handlers, so a button must work by sending its id as a
    // command and can't rely on calling the row's handler directly.
    static const std::vector<int> tools = {
        wxID_NEW, wxID_OPEN, wxID_SAVE, wxID_CUT, wxID_COPY, wxID_PASTE, ID_UNDO, ID_REDO,
        TOOLBAR_SEPARATOR,
        ID_ANIMATIONS, ID_EVENTS,
        TOOLBAR_SEPARATOR,
        ID_INSERT_LINK,
        TOOLBAR_SEPARATOR,
        ID_PREVIEW_IN_BROWSER, ID_FILE_PUBLISH,
        TOOLBAR_SPACER,
        ID_VIEW_FORMAT_TOOLS, ID_VIEW_OBJECT_MANAGER, ID_VIEW_RULERS, ID_VIEW_TOOLBOX, ID_VIEW_SITE_MANAGER,
        ID_VIEW_PROPERTY_MANAGER,
    };
    // The order is the one written in the list and doesn't follow the table: the Toolbox row
    // stands before the Objects row there, yet its button comes after. Buttons can therefore be
    // rearranged here without touching the table, and moving a table row does not move its button.
    return tools;
}

// Lists the text formatting tool bar's buttons. An id may be added only if its row has Tool()
// data, so "format.strikethrough" or "format.subscript", which have plain rows, would need that
// call first.
const std::vector<int>& Commands::FormatToolBar()
{
    // The three choices (style, font, size) stand before these.
    static const std::vector<int> tools = {
        TOOLBAR_SEPARATOR,
        ID_FORMAT_BOLD, ID_FORMAT_ITALIC, ID_FORMAT_UNDERLINE,
        TOOLBAR_SEPARATOR,
        ID_FORMAT_TEXT_COLOR, ID_FORMAT_BACKGROUND_COLOR,
        TOOLBAR_SEPARATOR,
        ID_FORMAT_LEFT, ID_FORMAT_CENTER, ID_FORMAT_RIGHT, ID_FORMAT_JUSTIFY,
        TOOLBAR_SEPARATOR,
        ID_FORMAT_UNORDERED_LIST, ID_FORMAT_ORDERED_LIST,
        TOOLBAR_SEPARATOR,
        ID_FORMAT_DECREASE_INDENT, ID_FORMAT_INCREASE_INDENT,
    };
    // The style, font and size choices are absent because they are controls and not buttons: their
    // rows have the Choice event kind and no Tool() data to draw a button from. The list opens
    // with a separator for the same reason, to divide those controls from Bold; the other two
    // lists start straight with a button. Code that builds this bar must add the choices first, or
    // the bar would begin with a stray separator.
    return tools;
}

// Lists the image tool bar's buttons, a small part of the "image." commands. Its ids all lead to
// OnImageTools, so what a button does depends wholly on the id it sends. The enabler is shared as
// well, apart from Crop, which has its own OnUpdateImageCrop; Crop can thus be enabled or disabled
// independently of its neighbours.
const std::vector<int>& Commands::ImageToolBar()
{
    // Related pairs stay side by side: rotate left and right, the two flips, more and less
    // contrast, more and less brightness. The separators only divide groups and, like those in the
    // other lists, have no command behind them. None stands at either end and no two are adjacent,
    // which is worth keeping when a group is added or emptied: removing ID_IMAGE_HUE_SATURATION,
    // for instance, means removing one of the separators around it too.
    static const std::vector<int> tools = {
        ID_IMAGE_ROTATE_LEFT, ID_IMAGE_ROTATE_RIGHT, ID_IMAGE_FLIP_HORIZONTAL, ID_IMAGE_FLIP_VERTICAL,
        TOOLBAR_SEPARATOR,
        ID_IMAGE_MORE_CONTRAST, ID_IMAGE_LESS_CONTRAST, ID_IMAGE_MORE_BRIGHTNESS, ID_IMAGE_LESS_BRIGHTNESS,
        TOOLBAR_SEPARATOR,
        ID_IMAGE_HUE_SATURATION,
        TOOLBAR_SEPARATOR,
        ID_IMAGE_CROP, ID_IMAGE_RESAMPLE, ID_IMAGE_SLICE,
        TOOLBAR_SEPARATOR,
        ID_IMAGE_STENCIL, ID_IMAGE_WATER_MARK,
        TOOLBAR_SEPARATOR,
        ID_IMAGE_EFFECTS,
    };
    // The image rows with Tool() data are exactly the ones listed here. Effects such as
    // "image.sepia" or "image.blur" have no button, and showing one takes two changes: a Tool()
    // call on its row, for the texts and the image, and its id in this list, for the place.
    return tools;
}

// Finds the row for a command id, or null if no row accepts it. Callers must test the result,
// since ids with no row, such as the separators in the tool bar lists, may well be passed in while
// walking them. The table owns the row, so the pointer must not be deleted, and it can be kept for
// as long as the program runs.
const CCommand* Commands::Find(int id)
{
    // Bound as a reference so that both ends of the search belong to the same vector and the
    // address returned below points into the lasting table. A copy made here would die with this
    // function and take the found row with it.
    const std::vector<CCommand>& all = All();
    // Walks the rows in table order and lets each one judge the id through Holds(), because a row
    // may stand for a run of ids and comparing with its first id alone would miss the rest. For
    // wxID_OPEN, the "file.new" row is tried first and refuses, then "file.open" accepts and the
    // search stops there. Where two rows accept the same id, the earlier wins, so order matters if
    // ranges ever overlap. The cost grows with the number of rows, which is small enough for
    // occasional lookups.
    const auto found = std::find_if(all.begin(), all.end(), [id](const CCommand& c) { return c.Holds(id); });
    // The end iterator must be ruled out before it is dereferenced, as it refers to no row.
    // Otherwise &*found turns the iterator into a plain pointer to the row in the table.
    return found == all.end() ? nullptr : &*found;
}

// Finds a row by its dotted name, or gives null if there is none. Names work as keys here, so
// renaming one in the table breaks each caller that still asks for the old spelling, and the
// compiler will not report it. They are not translated, unlike the texts given to Tool(), and so
// stay the same in each language.
const CCommand* Commands::FindByName(const char* name)
{
    // strcmp has undefined behaviour on a null pointer, so a null name is answered as not found
    // before the loop. An empty string needs no such care: it is compared like other names and
    // matches nothing, as no row has an empty name.
    if (!name)
        return nullptr;
    // Names are compared whole and with case: "tool" finds the toolbox row and not
    // "tool.extension", and "File.Open" finds nothing. A row that covers a run of ids is found by
    // its one name, and its first id need not be the one the caller wants. Comparing without a
    // null test on command.name relies on each row having a name, which holds for the whole table
    // and must hold for new rows. The loop variable is a reference, so the address returned is
    // that of the table's row and not of a temporary copy.
    for (const CCommand& command : All())
        if (std::strcmp(command.name, name) == 0)
            return &command;
    // Reached only after each row has been compared, so null here means that the name is unknown.
    // It is the same answer as for a null name, and callers can't tell the two apart.
    return nullptr;
}
