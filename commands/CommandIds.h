// Command ids of the menu bar, the toolbars, the main window's and the
// canvas's bindings and the canvas's context menus. Each id has one
// descriptor in the command registry (commands/CommandRegistry.h).
//
// The toolkit's standard ids stay as they are (wxID_NEW, wxID_OPEN,
// wxID_CLOSE, wxID_SAVE, wxID_SAVEAS, wxID_EXIT, wxID_HELP, wxID_ABOUT,
// wxID_PREFERENCES, wxID_CUT, wxID_COPY, wxID_PASTE, wxID_SELECTALL,
// wxID_DELETE); undo and redo use the program's own ids below. Every other
// command has a fixed number: the numbers are part of the program (the event
// tables bind ranges of them and several commands compute an index from
// their id), so never renumber one.
//
// Names follow the handler that carries the command out where there is one
// (OnAlignGroup -> ID_ALIGN_GROUP), otherwise the item's label. Ranges are
// given as ..._FIRST / ..._LAST, both inclusive.
#pragma once

// ---------------------------------------------------------------------------
// Windows whose events the main window and the canvas route by id
// ---------------------------------------------------------------------------
constexpr int ID_IN_PLACE_EDITOR = 1444;   // the rich-text editor laid over an edited text
constexpr int ID_PROPERTY_GRID = 11150;    // the property inspector's grid

// ---------------------------------------------------------------------------
// Help (Help menu)
// ---------------------------------------------------------------------------
// wxID_HELP: OnHelp, wxID_ABOUT: OnAbout
constexpr int ID_HELP_CHECK_FOR_UPDATES = 12129;   // OnHelpCheckForUpdates
constexpr int ID_HELP_VISIT_WEBSITE = 12154;       // OnHelpVisitWebsite
constexpr int ID_HELP_ONLINE_SUPPORT = 12196;      // OnHelpOnlineSupport

// ---------------------------------------------------------------------------
// File: templates, preview, publish (File menu, main toolbar)
// ---------------------------------------------------------------------------
// wxID_NEW, wxID_OPEN, wxID_CLOSE, wxID_SAVE, wxID_SAVEAS: the document manager
// wxID_EXIT: the document parent frame
constexpr int ID_FILE_NEW_FROM_TEMPLATE = 12192;   // OnFileNewFromTemplate
constexpr int ID_FILE_SAVE_AS_TEMPLATE = 12193;    // OnFileSaveAsTemplate
constexpr int ID_FILE_PUBLISH = 12177;             // OnFilePublish
constexpr int ID_PREVIEW_EDIT_BROWSERS = 12021;    // OnPreviewEditBrowsers
constexpr int ID_PREVIEW_ENTIRE_WEBSITE = 12110;   // OnPreviewEntireWebsite (check)
constexpr int ID_PREVIEW_IN_BROWSER = 12155;       // OnPreviewInBrowser: the system's default browser
// The configured browsers "/Preview/Browser<i>", i = id - ID_PREVIEW_BROWSER_FIRST,
// also OnPreviewInBrowser; at most nine.
constexpr int ID_PREVIEW_BROWSER_FIRST = 12156;
constexpr int ID_PREVIEW_BROWSER_LAST = 12164;
constexpr int PREVIEW_BROWSER_MAX_COUNT = ID_PREVIEW_BROWSER_LAST - ID_PREVIEW_BROWSER_FIRST + 1;

// ---------------------------------------------------------------------------
// Edit: undo, clipboard, selection, lock, object commands (Edit menu,
// canvas context menus)
// ---------------------------------------------------------------------------
// wxID_CUT: OnCut, wxID_COPY: OnCopy, wxID_PASTE: OnPaste,
// wxID_DELETE: OnDelete, wxID_SELECTALL: OnSelectAll
constexpr int ID_UNDO = 12013;                     // OnUndo
constexpr int ID_REDO = 12014;                     // OnRedo
constexpr int ID_PASTE_IN_PLACE = 12113;           // OnPasteInPlace (canvas context menu)
constexpr int ID_PROPERTIES = 12153;               // OnProperties
constexpr int ID_OBJECT_HTML = 12166;              // OnObjectHtml
constexpr int ID_LOCK = 12205;                     // OnLock
constexpr int ID_LOCK_ALL = 12206;                 // OnLockAll
constexpr int ID_UNLOCK_ALL = 12207;               // OnUnlockAll
constexpr int ID_RESTORE_ORIGINAL_SIZE = 12215;    // OnRestoreOriginalSize
constexpr int ID_SELECT_ALL_ABOVE = 12316;         // OnSelectAllAbove
constexpr int ID_SELECT_ALL_BELOW = 12317;         // OnSelectAllBelow
constexpr int ID_SELECT_ALL_LEFT = 12318;          // OnSelectAllLeft
constexpr int ID_SELECT_ALL_RIGHT = 12319;         // OnSelectAllRight
constexpr int ID_EDIT_TEXT = 12320;                // OnEditText (canvas context menu)
constexpr int ID_ANIMATIONS = 12322;               // OnAnimations
constexpr int ID_EVENTS = 12323;                   // OnEvents
constexpr int ID_TOOLS_GLOBAL_REPLACE = 12327;     // OnToolsGlobalReplace: "&Find and Replace..."
constexpr int ID_CLONE_AND_HIDE = 12453;           // OnCloneAndHide
constexpr int ID_INCLUDE_VISIBILITY = 12454;       // OnIncludeVisibility (check)
constexpr int ID_EDIT_HIDE = 12455;                // OnEditHide

// Placeholder text: OnLoremIpsum inserts 1..10 paragraphs
// (id - ID_LOREM_IPSUM_FIRST + 1), OnLoremIpsumWords 10, 25, 50, 100, 250,
// 500 or 1000 words.
constexpr int ID_LOREM_IPSUM_FIRST = 12328;
constexpr int ID_LOREM_IPSUM_LAST = 12337;
constexpr int ID_LOREM_IPSUM_WORDS_FIRST = 12338;
constexpr int ID_LOREM_IPSUM_WORDS_LAST = 12344;

// ---------------------------------------------------------------------------
// View: toolbars, panes, editing aids, zoom (View menu, main toolbar)
// ---------------------------------------------------------------------------
constexpr int ID_VIEW_NON_RESPONSIVE = 11195;        // OnViewNonResponsive
constexpr int ID_VIEW_RENDER_INVISIBLE = 11196;      // OnViewRenderInvisible
constexpr int ID_VIEW_OBJECT_MANAGER = 12112;        // OnViewObjectManager
constexpr int ID_VIEW_PROPERTY_MANAGER = 12120;      // OnViewPropertyManager
constexpr int ID_VIEW_RULER_GUIDES = 12126;          // OnViewRulerGuides
constexpr int ID_VIEW_REFRESH = 12127;               // "Re&fresh\tF6"
constexpr int ID_VIEW_GRID = 12152;                  // OnViewGrid
constexpr int ID_VIEW_FORMAT_TOOLS = 12174;          // OnViewFormatTools
constexpr int ID_VIEW_OBJECT_OUTLINES = 12176;       // OnViewObjectOutlines
constexpr int ID_VIEW_RULERS = 12209;                // OnViewRulers
constexpr int ID_VIEW_SITE_MANAGER = 12217;          // OnViewSiteManager
constexpr int ID_VIEW_TOOLBOX = 12220;               // OnViewToolbox
constexpr int ID_VIEW_TOOLBAR = 12221;               // OnViewToolbar
constexpr int ID_VIEW_SNAP_TO_GRID = 12222;          // OnViewSnapToGrid
constexpr int ID_VIEW_BREAK_POINTS_TOOLBAR = 12321;  // OnViewBreakPointsToolbar

// Zoom: the whole range goes to OnViewZoom / OnUpdateViewZoom. 12302 and
// 12303 lie in the range but no item sends them. The presets run upward
// with the percentage: preset i (33, 50, 66, 75, 100, 125, 150, 175, 200,
// 300, 400, 800) is ID_VIEW_ZOOM_PRESET_FIRST + i.
constexpr int ID_VIEW_ZOOM_FIRST = 12298;
constexpr int ID_VIEW_ZOOM_LAST = 12315;
constexpr int ID_VIEW_ZOOM_IN = 12298;
constexpr int ID_VIEW_ZOOM_OUT = 12299;
constexpr int ID_VIEW_ZOOM_WHOLE_PAGE = 12300;
constexpr int ID_VIEW_ZOOM_PAGE_WIDTH = 12301;
constexpr int ID_VIEW_ZOOM_PRESET_FIRST = 12304;
constexpr int ID_VIEW_ZOOM_33 = 12304;
constexpr int ID_VIEW_ZOOM_50 = 12305;
constexpr int ID_VIEW_ZOOM_66 = 12306;
constexpr int ID_VIEW_ZOOM_75 = 12307;
constexpr int ID_VIEW_ZOOM_100 = 12308;
constexpr int ID_VIEW_ZOOM_125 = 12309;
constexpr int ID_VIEW_ZOOM_150 = 12310;
constexpr int ID_VIEW_ZOOM_175 = 12311;
constexpr int ID_VIEW_ZOOM_200 = 12312;
constexpr int ID_VIEW_ZOOM_300 = 12313;
constexpr int ID_VIEW_ZOOM_400 = 12314;
constexpr int ID_VIEW_ZOOM_800 = 12315;
constexpr int ID_VIEW_ZOOM_PRESET_LAST = 12315;

// ---------------------------------------------------------------------------
// Page and site manager (Page menu, site manager panel, canvas page menu)
// ---------------------------------------------------------------------------
constexpr int ID_PAGE_ADD = 12015;                   // OnPageAdd
constexpr int ID_PAGE_REMOVE = 12017;                // OnPageRemove
constexpr int ID_PAGE_RENAME = 12018;                // OnPageRename
constexpr int ID_PAGE_PROPERTIES = 12019;            // OnPageProperties
constexpr int ID_PAGE_CLONE = 12020;                 // OnPageClone
constexpr int ID_SITE_PROPERTIES = 12111;            // OnSiteProperties
constexpr int ID_PAGE_WEIGHT = 12121;                // OnPageWeight
constexpr int ID_IMPORT_PAGE = 12125;                // OnImportPage: HTML from the Internet
constexpr int ID_PAGE_FROM_TEMPLATE = 12128;         // OnPageFromTemplate
constexpr int ID_PAGE_HTML = 12175;                  // OnPageHtml
constexpr int ID_IMPORT_HTML = 12191;                // OnImportHtml: HTML from the computer
constexpr int ID_FOLDER_ADD = 12230;                 // OnFolderAdd (site manager panel)
constexpr int ID_FOLDER_REMOVE = 12232;              // the panel's folder menu: OnPageRemove
constexpr int ID_FOLDER_RENAME = 12233;              // the panel's folder menu: rename
constexpr int ID_FILE_ADD = 12272;                   // OnFileAdd: "Insert External File..."
// The site manager panel's own menu and toolbar.
constexpr int ID_SITE_MANAGER_DONT_PUBLISH = 11139;
constexpr int ID_SITE_MANAGER_DONT_INCLUDE = 11140;  // in the site map
constexpr int ID_SITE_MANAGER_MOVE_UP = 11153;
constexpr int ID_SITE_MANAGER_MOVE_DOWN = 11154;
constexpr int ID_SITE_MANAGER_MOVE_LEFT = 11155;
constexpr int ID_SITE_MANAGER_MOVE_RIGHT = 11156;
constexpr int ID_SITE_MANAGER_SORT = 12114;          // sort alphabetically
// The site map's change frequency and priority of a page, one id each.
constexpr int ID_SITE_MAP_FREQUENCY_FIRST = 12245;
constexpr int ID_SITE_MAP_FREQUENCY_LAST = 12251;
constexpr int ID_SITE_MAP_PRIORITY_FIRST = 12252;
constexpr int ID_SITE_MAP_PRIORITY_LAST = 12262;
constexpr int ID_ERROR_REPORTS = 12280;              // OnErrorReports
constexpr int ID_TOOLS_ANIMATION_TIME_LINE = 12325;  // OnToolsAnimationTimeLine
constexpr int ID_PAGE_GOOGLE_ANALYSTICS = 12326;     // OnPageGoogleAnalystics

// Breakpoints (the "Responsive Web Design" menu and the breakpoint bar)
constexpr int ID_PAGE_ADD_BREAKPOINT = 12400;        // OnPageAddBreakpoint
constexpr int ID_PAGE_MANAGE_BREAK_POINTS = 12401;   // OnPageManageBreakPoints
// OnPageBreakPoint / OnUpdatePageBreakPoint take the whole range
// ID_PAGE_BREAK_POINT_DEFAULT..ID_PAGE_BREAK_POINT_LAST; breakpoint i of the
// page is ID_PAGE_BREAK_POINT_FIRST + i.
constexpr int ID_PAGE_BREAK_POINT_DEFAULT = 12402;
constexpr int ID_PAGE_BREAK_POINT_FIRST = 12403;
constexpr int ID_PAGE_BREAK_POINT_LAST = 12452;
constexpr int PAGE_BREAK_POINT_MAX_COUNT = ID_PAGE_BREAK_POINT_LAST - ID_PAGE_BREAK_POINT_FIRST + 1;

// ---------------------------------------------------------------------------
// Insert: symbols and link into the edited text (Insert menu)
// ---------------------------------------------------------------------------
constexpr int ID_INSERT_SYMBOL = 12197;              // OnInsertSymbol: "More Sy&mbols..."
constexpr int ID_INSERT_SYMBOL_BULLET = 12265;       // OnInsertSymbolBullet
constexpr int ID_INSERT_SYMBOL_COPYRIGHT = 12266;    // OnInsertSymbolCopyright
constexpr int ID_INSERT_SYMBOL_REGISTERED = 12267;   // OnInsertSymbolRegistered
constexpr int ID_INSERT_SYMBOL_TRADEMARK = 12268;    // OnInsertSymbolTrademark
constexpr int ID_INSERT_SYMBOL_EURO_SIGN = 12269;    // OnInsertSymbolEuroSign
constexpr int ID_INSERT_SYMBOL_POUND_SIGN = 12270;   // OnInsertSymbolPoundSign
constexpr int ID_INSERT_SYMBOL_YEN_SIGN = 12271;     // OnInsertSymbolYenSign
constexpr int ID_INSERT_LINK = 18100;                // OnInsertLink

// ---------------------------------------------------------------------------
// Tools: the current tool id (Insert menu, Table menu, toolbox)
// ---------------------------------------------------------------------------
// OnToolboxSelect / OnUpdateToolboxSelect take ID_TOOL_FIRST..ID_TOOL_LAST;
// the installed extensions' tools are reached through the toolbox only.
constexpr int ID_TOOL_FIRST = 16000;
constexpr int ID_TOOL_LAST = 16108;
constexpr int ID_EXTENSION_TOOL_FIRST = 18000;
constexpr int ID_EXTENSION_TOOL_LAST = 18099;

constexpr int ID_TOOL_SELECT = 16000;
constexpr int ID_TOOL_HORIZONTAL_LINE = 16001;
constexpr int ID_TOOL_TEXT = 16002;
constexpr int ID_TOOL_IMAGE = 16003;
constexpr int ID_TOOL_MARQUEE = 16004;
constexpr int ID_TOOL_EDITBOX = 16005;
constexpr int ID_TOOL_TEXT_AREA = 16006;
constexpr int ID_TOOL_CHECKBOX = 16007;
constexpr int ID_TOOL_RADIO_BUTTON = 16008;
constexpr int ID_TOOL_COMBOBOX = 16009;
constexpr int ID_TOOL_BUTTON = 16010;
constexpr int ID_TOOL_FORM_AREA = 16011;
constexpr int ID_TOOL_HTML = 16013;
constexpr int ID_TOOL_VIMEO = 16015;
constexpr int ID_TOOL_FLASH = 16017;
constexpr int ID_TOOL_MEDIA_PLAYER = 16019;
constexpr int ID_TOOL_TABLE = 16021;
constexpr int ID_TOOL_ROLLOVER_IMAGE = 16022;
constexpr int ID_TOOL_ANCHOR = 16023;
constexpr int ID_TOOL_LOGO = 16024;
constexpr int ID_TOOL_PHOTO_ALBUM = 16025;
constexpr int ID_TOOL_PHOTO_GALLERY = 16026;
constexpr int ID_TOOL_NAVIGATION_BAR = 16028;
constexpr int ID_TOOL_READY_TO_USE_JAVASCRIPTS = 16029;
constexpr int ID_TOOL_FILE_PUBLISHER = 16030;
constexpr int ID_TOOL_SLIDE_SHOW = 16031;
constexpr int ID_TOOL_FILE_UPLOAD = 16032;
constexpr int ID_TOOL_INLINE_FRAME = 16033;
constexpr int ID_TOOL_QUICK_MENU = 16034;
constexpr int ID_TOOL_MENU_BAR = 16035;
constexpr int ID_TOOL_SHAPE = 16036;
constexpr int ID_TOOL_MASTER_PAGE = 16040;
constexpr int ID_TOOL_IMAGE_MAP = 16041;
constexpr int ID_TOOL_LAYER = 16043;
constexpr int ID_TOOL_TEXT_MENU = 16044;
constexpr int ID_TOOL_ROTATE = 16045;                // the rotate tool; no menu item
constexpr int ID_TOOL_POLYGON = 16046;
constexpr int ID_TOOL_SCRIBBLE = 16047;
constexpr int ID_TOOL_CURVE = 16048;
constexpr int ID_TOOL_CURVE_CLOSED = 16049;
constexpr int ID_TOOL_LINE = 16050;
constexpr int ID_TOOL_PAYPAL_ECOMMERCE = 16051;
constexpr int ID_TOOL_RSS_FEED = 16056;
constexpr int ID_TOOL_TAB_MENU = 16057;
constexpr int ID_TOOL_BLOG = 16058;
constexpr int ID_TOOL_FORM_WIZARD = 16059;
constexpr int ID_TOOL_SLIDE_MENU = 16060;
constexpr int ID_TOOL_RECAPTCHA = 16064;
constexpr int ID_TOOL_ADMIN = 16065;
constexpr int ID_TOOL_CHANGE_PASSWORD = 16066;
constexpr int ID_TOOL_LOGIN = 16067;
constexpr int ID_TOOL_LOGOUT = 16068;
constexpr int ID_TOOL_PASSWORD_RECOVERY = 16069;
constexpr int ID_TOOL_PROTECT_PAGE = 16070;
constexpr int ID_TOOL_SIGNUP = 16071;
constexpr int ID_TOOL_YOUTUBE = 16072;
constexpr int ID_TOOL_NEWS_FEED_TICKER = 16073;
constexpr int ID_TOOL_CONTENT_PLACER_HOLDER = 16074;
constexpr int ID_TOOL_CSS_MENU = 16075;
constexpr int ID_TOOL_JQUERY_ACCORDION = 16076;
constexpr int ID_TOOL_JQUERY_DIALOG = 16077;
constexpr int ID_TOOL_JQUERY_TABS = 16078;
constexpr int ID_TOOL_JQUERY_DATE_PICKER = 16079;
constexpr int ID_TOOL_JQUERY_AUTO_COMPLETE = 16080;
constexpr int ID_TOOL_JQUERY_BUTTON = 16081;
constexpr int ID_TOOL_JQUERY_PROGRESSBAR = 16082;
constexpr int ID_TOOL_JQUERY_SLIDER = 16083;
constexpr int ID_TOOL_CAROUSEL = 16084;
constexpr int ID_TOOL_JQUERY_MENU = 16085;
constexpr int ID_TOOL_JQUERY_SPINNER = 16086;
constexpr int ID_TOOL_JQUERY_TOOLTIP = 16087;
constexpr int ID_TOOL_MEGA_MENU = 16088;
constexpr int ID_TOOL_ROLLOVER_TEXT = 16089;
constexpr int ID_TOOL_SINGLE_PAGE_PROTECT = 16097;
constexpr int ID_TOOL_LOGIN_NAME = 16098;
constexpr int ID_TOOL_USER_REDIRECT = 16099;
constexpr int ID_TOOL_EDIT_PROFILE = 16100;
constexpr int ID_TOOL_SITE_SEARCH = 16101;
constexpr int ID_TOOL_HTML5_AUDIO = 16102;
constexpr int ID_TOOL_HTML5_VIDEO = 16103;
constexpr int ID_TOOL_PAGE_HEADER = 16104;
constexpr int ID_TOOL_PAGE_FOOTER = 16105;
constexpr int ID_TOOL_PANEL_MENU = 16106;
constexpr int ID_TOOL_WRAPPING_TEXT = 16107;
constexpr int ID_TOOL_TIMER = 16108;

// ---------------------------------------------------------------------------
// Format: choices of the format toolbar, styles, text formatting
// (Format menu, format toolbar)
// ---------------------------------------------------------------------------
constexpr int ID_FORMAT_STYLES_SELECTED = 12147;     // OnFormatStylesSelected (style choice)
constexpr int ID_FORMAT_FONTS = 12148;               // OnFormatFonts
constexpr int ID_FORMAT_SIZE_SELECTED = 12149;       // OnFormatSizeSelected (size choice)
constexpr int ID_FORMAT_FONT_SELECTED = 12150;       // OnFormatFontSelected (font choice)
constexpr int ID_FORMAT_BOLD = 12167;                // OnFormatBold
constexpr int ID_FORMAT_ITALIC = 12168;              // OnFormatItalic
constexpr int ID_FORMAT_UNDERLINE = 12169;           // OnFormatUnderline
constexpr int ID_FORMAT_TEXT_COLOR = 12170;          // OnFormatTextColor
constexpr int ID_FORMAT_LEFT = 12171;                // OnFormatLeft
constexpr int ID_FORMAT_CENTER = 12172;              // OnFormatCenter
constexpr int ID_FORMAT_RIGHT = 12173;               // OnFormatRight
constexpr int ID_FORMAT_BACKGROUND_COLOR = 12194;    // OnFormatBackgroundColor
constexpr int ID_FORMAT_REMOVE_FORMATTING = 12204;   // OnFormatRemoveFormatting
constexpr int ID_FORMAT_STYLES = 12208;              // OnFormatStyles: "&Style Manager..."
constexpr int ID_FORMAT_STRIKETHROUGH = 12210;       // OnFormatStrikethrough
constexpr int ID_FORMAT_SUBSCRIPT = 12211;           // OnFormatSubscript
constexpr int ID_FORMAT_SUPERSCRIPT = 12212;         // OnFormatSuperscript
constexpr int ID_FORMAT_JUSTIFY = 12213;             // OnFormatJustify
constexpr int ID_FORMAT_REMOVE_LINK = 12229;         // OnFormatRemoveLink
constexpr int ID_FORMAT_UNORDERED_LIST = 12273;      // OnFormatUnorderedList
constexpr int ID_FORMAT_ORDERED_LIST = 12274;        // OnFormatOrderedList
constexpr int ID_FORMAT_BULLETS_AND_NUMBERING = 12275;  // OnFormatBulletsAndNumbering
constexpr int ID_FORMAT_INCREASE_INDENT = 12276;     // OnFormatIncreaseIndent
constexpr int ID_FORMAT_DECREASE_INDENT = 12277;     // OnFormatDecreaseIndent
constexpr int ID_FORMAT_CLEAR_LIST_FORMATTING = 12278;  // OnFormatClearListFormatting

// The "Style" submenu: OnFormatStyle; the named style at index i is
// ID_FORMAT_STYLE_FIRST + i, for the first seventeen styles.
constexpr int ID_FORMAT_STYLE_FIRST = 12130;
constexpr int ID_FORMAT_STYLE_LAST = 12146;
constexpr int FORMAT_STYLE_MAX_COUNT = ID_FORMAT_STYLE_LAST - ID_FORMAT_STYLE_FIRST + 1;

// Line spacing: OnFormatLineSpacing tells the items apart by id.
constexpr int ID_FORMAT_LINE_SPACING_FIRST = 12282;
constexpr int ID_FORMAT_LINE_SPACING_0_2 = 12282;
constexpr int ID_FORMAT_LINE_SPACING_0_4 = 12283;
constexpr int ID_FORMAT_LINE_SPACING_0_6 = 12284;
constexpr int ID_FORMAT_LINE_SPACING_0_8 = 12285;
constexpr int ID_FORMAT_LINE_SPACING_1_0 = 12286;
constexpr int ID_FORMAT_LINE_SPACING_1_1 = 12287;
constexpr int ID_FORMAT_LINE_SPACING_1_2 = 12288;
constexpr int ID_FORMAT_LINE_SPACING_1_4 = 12289;
constexpr int ID_FORMAT_LINE_SPACING_1_5 = 12290;
constexpr int ID_FORMAT_LINE_SPACING_2_0 = 12291;
constexpr int ID_FORMAT_LINE_SPACING_CUSTOM = 12292;
constexpr int ID_FORMAT_LINE_SPACING_LAST = 12292;

// ---------------------------------------------------------------------------
// Image tools and effects (Format menu, image toolbar, canvas image menu)
// ---------------------------------------------------------------------------
// OnImageTools / OnUpdateImageTools take every command below and
// ID_IMAGE_REMOVE_ALL_EFFECTS; ID_IMAGE_CROP has its own update rule,
// OnUpdateImageCrop. Numbers of the range without a name below are sent by
// no item and have no command; the effect each command adds is in the image
// effect table (objects/image/ImageEffects.cpp).
constexpr int ID_IMAGE_TOOLS_FIRST = 12022;
constexpr int ID_IMAGE_TOOLS_LAST = 12108;
constexpr int ID_IMAGE_MORE_CONTRAST = 12022;
constexpr int ID_IMAGE_LESS_CONTRAST = 12023;
constexpr int ID_IMAGE_MORE_BRIGHTNESS = 12024;
constexpr int ID_IMAGE_LESS_BRIGHTNESS = 12025;
constexpr int ID_IMAGE_ROTATE_LEFT = 12026;
constexpr int ID_IMAGE_ROTATE_RIGHT = 12027;
constexpr int ID_IMAGE_FLIP_HORIZONTAL = 12028;
constexpr int ID_IMAGE_FLIP_VERTICAL = 12029;
constexpr int ID_IMAGE_EFFECTS = 12030;              // the image toolbar's drop-down tool: OnDropDownToolbarItem
constexpr int ID_IMAGE_GRAYSCALE = 12031;
constexpr int ID_IMAGE_EDGE_LINEAR = 12032;
constexpr int ID_IMAGE_EMBOSS = 12033;
constexpr int ID_IMAGE_BLUR = 12034;
constexpr int ID_IMAGE_SOFTEN = 12035;
constexpr int ID_IMAGE_SHARPEN = 12036;
constexpr int ID_IMAGE_ERODE = 12037;
constexpr int ID_IMAGE_EDGE_NON_LINEAR = 12038;
constexpr int ID_IMAGE_NOISE = 12039;
constexpr int ID_IMAGE_MEDIAN = 12040;
constexpr int ID_IMAGE_BLUR_MORE = 12041;
constexpr int ID_IMAGE_PINCH = 12043;
constexpr int ID_IMAGE_PUNCH = 12044;
constexpr int ID_IMAGE_TWIRL = 12045;
constexpr int ID_IMAGE_CYLINDER = 12046;
constexpr int ID_IMAGE_JITTER = 12047;
constexpr int ID_IMAGE_COLORIZE = 12048;
constexpr int ID_IMAGE_NEGATIVE = 12049;
constexpr int ID_IMAGE_SEPIA = 12051;
constexpr int ID_IMAGE_RESAMPLE = 12052;
constexpr int ID_IMAGE_SLICE = 12054;
constexpr int ID_IMAGE_CROP = 12055;                 // check; OnUpdateImageCrop
constexpr int ID_IMAGE_PIXELATE = 12056;
constexpr int ID_IMAGE_OIL_PAINTING = 12057;         // no item sends it
constexpr int ID_IMAGE_SOFT_EDGES = 12058;
constexpr int ID_IMAGE_INNER_BEVEL_FRAME = 12059;
constexpr int ID_IMAGE_SPLASH = 12060;
constexpr int ID_IMAGE_STENCIL = 12061;
constexpr int ID_IMAGE_HUE_SATURATION = 12062;
constexpr int ID_IMAGE_FISH_EYE = 12063;
constexpr int ID_IMAGE_METALLIC = 12064;
constexpr int ID_IMAGE_GOLD = 12065;
constexpr int ID_IMAGE_ICE = 12066;
constexpr int ID_IMAGE_SPLIT = 12068;
constexpr int ID_IMAGE_OLD_PHOTO = 12069;
constexpr int ID_IMAGE_SHARPEN_MORE = 12070;
constexpr int ID_IMAGE_MOTION_BLUR = 12071;
constexpr int ID_IMAGE_PSYCHEDELIC = 12072;
constexpr int ID_IMAGE_PENCIL = 12073;
constexpr int ID_IMAGE_SKETCH = 12074;
constexpr int ID_IMAGE_SOLARIZE = 12075;
constexpr int ID_IMAGE_SWAP_RGB_RBG = 12076;
constexpr int ID_IMAGE_SWAP_RGB_BRG = 12077;
constexpr int ID_IMAGE_SWAP_RGB_BGR = 12078;
constexpr int ID_IMAGE_SWAP_RGB_GRB = 12079;
constexpr int ID_IMAGE_SWAP_RGB_GBR = 12080;
constexpr int ID_IMAGE_INVERT_LUMINANCE = 12081;
constexpr int ID_IMAGE_RIPPLE = 12082;
constexpr int ID_IMAGE_SOBEL = 12083;
constexpr int ID_IMAGE_REPLACE_COLOR = 12084;
constexpr int ID_IMAGE_THRESHOLD = 12085;           // no item sends it
constexpr int ID_IMAGE_MOSAIC_TILES = 12087;
constexpr int ID_IMAGE_WATER_REFLECTION = 12088;
constexpr int ID_IMAGE_LAPLACE = 12089;
constexpr int ID_IMAGE_IMPRESSIONISM = 12090;
constexpr int ID_IMAGE_GAUSSIAN_BLUR = 12091;
constexpr int ID_IMAGE_NEON_GLOW = 12092;
constexpr int ID_IMAGE_GLOW = 12093;
constexpr int ID_IMAGE_TEXTURE = 12094;             // no item sends it
constexpr int ID_IMAGE_WATER_MARK = 12095;
constexpr int ID_IMAGE_THERMIQUE = 12098;
constexpr int ID_IMAGE_AQUARELLE = 12099;
constexpr int ID_IMAGE_BLACK = 12100;               // no item sends it
constexpr int ID_IMAGE_COMIC = 12101;
constexpr int ID_IMAGE_DIFFUSE = 12102;
constexpr int ID_IMAGE_EMBOSS_MORE = 12103;
constexpr int ID_IMAGE_ENGRAVE = 12104;
constexpr int ID_IMAGE_ENGRAVE_MORE = 12105;
constexpr int ID_IMAGE_FLAME = 12106;
constexpr int ID_IMAGE_BUTTONIZE = 12107;
constexpr int ID_IMAGE_REFLECTION = 12108;
constexpr int ID_IMAGE_REMOVE_ALL_EFFECTS = 18101;   // "Remove all effects", outside the range

// Image maps and forms (canvas object menu)
constexpr int ID_ADD_POLYGON = 11106;                // OnAddPolygon
constexpr int ID_ADD_CIRCLE = 12224;                 // OnAddCircle
constexpr int ID_ADD_RECTANGLE = 12225;              // OnAddRectangle
constexpr int ID_DELETE_HOTSPOT = 12227;             // OnDeleteHotspot
constexpr int ID_EDIT_HOTSPOT = 12228;               // OnEditHotspot
constexpr int ID_CONVERT_TO_FORM = 12296;            // OnConvertToForm

// ---------------------------------------------------------------------------
// Table (Table menu, canvas table menu)
// ---------------------------------------------------------------------------
// "&Insert Table" carries ID_TOOL_TABLE.
constexpr int ID_TABLE_COLUMN_WIDTH = 12178;           // OnTableColumnWidth
constexpr int ID_TABLE_ROW_HEIGHT = 12179;             // OnTableRowHeight
constexpr int ID_TABLE_INSERT_ROWS_OR_COLUMNS = 12183; // OnTableInsertRowsOrColumns
constexpr int ID_TABLE_DELETE_ROW = 12184;             // OnTableDeleteRow
constexpr int ID_TABLE_DELETE_COLUMN = 12185;          // OnTableDeleteColumn
constexpr int ID_TABLE_HTML = 12187;                   // OnTableHTML
constexpr int ID_TABLE_CELL_HTML = 12189;              // OnTableCellHTML
constexpr int ID_TABLE_MERGE_CELLS = 12236;            // OnTableMergeCells
constexpr int ID_TABLE_SPLIT_CELLS = 12237;            // OnTableSplitCells

// ---------------------------------------------------------------------------
// Arrange: align, spacing, stacking, groups, guides (Arrange menu)
// ---------------------------------------------------------------------------
// OnAlign passes kind = id - ID_ALIGN_FIRST to the canvas.
constexpr int ID_ALIGN_FIRST = 12000;
constexpr int ID_ALIGN_LEFTS = 12000;
constexpr int ID_ALIGN_RIGHTS = 12001;
constexpr int ID_ALIGN_TOPS = 12002;
constexpr int ID_ALIGN_BOTTOMS = 12003;
constexpr int ID_ALIGN_SAME_WIDTH = 12004;
constexpr int ID_ALIGN_SAME_HEIGHT = 12005;
constexpr int ID_ALIGN_SAME_SIZE = 12006;
constexpr int ID_ALIGN_MIDDLES = 12007;
constexpr int ID_ALIGN_CENTERS = 12008;
constexpr int ID_ALIGN_LAST = 12008;
constexpr int ID_ALIGN_VERTICAL = 12009;               // OnAlignVertical: centre in page
constexpr int ID_ALIGN_HORIZONTAL = 12010;             // OnAlignHorizontal: centre in page
constexpr int ID_ALIGN_SPACE_ACROSS = 12011;           // OnAlignSpace
constexpr int ID_ALIGN_SPACE_DOWN = 12012;             // OnAlignSpace
constexpr int ID_ADD_HORIZONTAL_RULER_GUIDE = 12115;   // OnAddHorizontalRulerGuide
constexpr int ID_ADD_VERTICAL_RULER_GUIDE = 12116;     // OnAddVerticalRulerGuide
constexpr int ID_FORMAT_RULER_GUIDES = 12117;          // OnFormatRulerGuides
constexpr int ID_CLEAR_ALL_RULER_GUIDES = 12118;       // OnClearAllRulerGuides
constexpr int ID_ALIGN_GUIDE_SETTINGS = 12165;         // OnAlignGuideSettings
constexpr int ID_ALIGN_MOVE_TO_FRONT = 12198;          // OnAlignMoveToFront
constexpr int ID_ALIGN_MOVE_TO_BACK = 12199;           // OnAlignMoveToBack
constexpr int ID_ALIGN_MOVE_FORWARD = 12200;           // OnAlignMoveForward
constexpr int ID_ALIGN_MOVE_BACK = 12201;              // OnAlignMoveBack
constexpr int ID_ALIGN_GROUP = 12238;                  // OnAlignGroup
constexpr int ID_ALIGN_UNGROUP = 12239;                // OnAlignUngroup
constexpr int ID_ALIGN_MERGE = 12242;                  // OnAlignMerge
constexpr int ID_ALIGN_SPLIT = 12243;                  // OnAlignSplit
constexpr int ID_SET_TAB_ORDER = 12244;                // OnSetTabOrder
constexpr int ID_ARRANGE_EDIT_POINTS = 12263;          // OnArrangeEditPoints (check)
constexpr int ID_OBJECT_ARRANGE_OBJECTS = 12264;       // OnObjectArrangeObjects

// ---------------------------------------------------------------------------
// Tools: site-wide managers and settings (Tools menu); wxID_PREFERENCES:
// OnToolsOptions
// ---------------------------------------------------------------------------
constexpr int ID_SITE_MAP = 12119;                     // OnSiteMap
constexpr int ID_ASSET_MANAGER = 12231;                // OnAssetManager
constexpr int ID_EXTENSION_MANAGER = 12279;            // OnExtensionManager
constexpr int ID_TOOLS_SEARCH_INDEX = 12295;           // OnToolsSearchIndex
constexpr int ID_TOOLS_THEME_MANAGER = 12297;          // OnToolsThemeManager
constexpr int ID_TOOLS_ANIMATION_MANAGER = 12324;      // OnToolsAnimationManager
