/*
 * Holds the program's menus as constant row tables and turns them into wxMenu objects, comparable
 * descriptions and lists of command ids. The walks go from row to row until an End row and recurse
 * into submenu rows, so each table must be closed by End. BuildMenuBar assembles the bar from
 * MenuTables::Bar, and InstallMenuBar puts it into a frame, moves the file history over and fills
 * in the configured browsers. Submenus that change at run time are handed back through a role
 * number in their row. Some tables are computed from the kind registry and the image effect table
 * during static initialization, so the order of definitions matters.
 */
#include "frame/Commands.h"

#include "app/ConfigStore.h"
#include "commands/CommandRegistry.h"
#include "core/DialogHelpers.h"
#include "objects/image/ImageEffects.h"
#include "objects/KindRegistry.h"

#include <wx/config.h>
#include <wx/docview.h>
#include <wx/fileconf.h>
#include <wx/filehistory.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace Product
{
// Translated puts this into labels that carry MR_PRODUCT_FORMAT.
const char* const Name = "Brisel";
}

namespace
{
// A menu item whose help text is exactly the one given: the toolkit would
// put its own text on the standard ids (Exit, About) when it is empty.
class CPlainMenuItem : public wxMenuItem
{
public:
    CPlainMenuItem(wxMenu* menu, int id, const wxString& label, const wxString& help, wxItemKind kind,
                   wxMenu* submenu = nullptr)
        : wxMenuItem(menu, id, label, help, kind, submenu)
    {
        // Assigned to the member directly: going through SetHelp would fill in the toolkit's stock
        // text again when help is empty.
        m_help = help;
    }
};

// Row makers, so that the tables read like the menus they describe.
constexpr CMenuRow Item(int id, const char* label, const char* help = "", unsigned flags = 0)
{
    // The label is kept as it is in the source; wxTRANSLATE only marks it for the catalogue.
    // Translation waits until Translated runs, because these tables are made before a language can
    // be chosen.
    return CMenuRow{EMenuRow::Item, id, label, help, flags, nullptr};
}
constexpr CMenuRow Check(int id, const char* label, const char* help = "", unsigned flags = 0)
{
    // Makes an item that can carry a tick. The row holds no state, so whoever shows the menu has
    // to set the tick.
    return CMenuRow{EMenuRow::Check, id, label, help, flags, nullptr};
}
constexpr CMenuRow Sep(unsigned flags = 0)
{
    return CMenuRow{EMenuRow::Separator, 0, "", "", flags, nullptr};
}
constexpr CMenuRow Sub(const char* label, const CMenuRow* rows, unsigned flags = 0, int role = SUBMENU_PLAIN)
{
    // A submenu has no command id of its own, so the id field carries the role instead.
    // AppendMenuRows uses it as an index into its roles array; code that reads row.id as a command
    // must leave submenu rows out.
    return CMenuRow{EMenuRow::Submenu, role, label, "", flags, rows};
}
constexpr CMenuRow End()
{
    // The tables carry no length. A table without this row would be read past its end.
    return CMenuRow{EMenuRow::End, 0, "", "", 0, nullptr};
}

// The label of a row is a format filled with the product name, neither
// translated.
constexpr unsigned MR_PRODUCT_FORMAT = 0x100;

// Short name that keeps the rows on one line. The flag sends an item through AppendBitmapMenu, and
// when the row has no help text HelpOf makes one from the label.
constexpr unsigned IMG = MR_IMAGE;

// Edit > "Lorem Ipsum"
const CMenuRow kLoremParagraphs[] = {
    Item(ID_LOREM_IPSUM_FIRST + 0, wxTRANSLATE("1")),
    Item(ID_LOREM_IPSUM_FIRST + 1, wxTRANSLATE("2")),
    Item(ID_LOREM_IPSUM_FIRST + 2, wxTRANSLATE("3")),
    Item(ID_LOREM_IPSUM_FIRST + 3, wxTRANSLATE("4")),
    Item(ID_LOREM_IPSUM_FIRST + 4, wxTRANSLATE("5")),
    Item(ID_LOREM_IPSUM_FIRST + 5, wxTRANSLATE("6")),
    Item(ID_LOREM_IPSUM_FIRST + 6, wxTRANSLATE("7")),
    Item(ID_LOREM_IPSUM_FIRST + 7, wxTRANSLATE("8")),
    Item(ID_LOREM_IPSUM_FIRST + 8, wxTRANSLATE("9")),
    Item(ID_LOREM_IPSUM_FIRST + 9, wxTRANSLATE("10")),
    End()};
// The id offset is the position in this table, not the number of words: offset 3 stands for the
// row "100". Rows and offsets have to be changed together.
const CMenuRow kLoremWords[] = {
    Item(ID_LOREM_IPSUM_WORDS_FIRST + 0, wxTRANSLATE("10")),
    Item(ID_LOREM_IPSUM_WORDS_FIRST + 1, wxTRANSLATE("25")),
    Item(ID_LOREM_IPSUM_WORDS_FIRST + 2, wxTRANSLATE("50")),
    Item(ID_LOREM_IPSUM_WORDS_FIRST + 3, wxTRANSLATE("100")),
    Item(ID_LOREM_IPSUM_WORDS_FIRST + 4, wxTRANSLATE("250")),
    Item(ID_LOREM_IPSUM_WORDS_FIRST + 5, wxTRANSLATE("500")),
    Item(ID_LOREM_IPSUM_WORDS_FIRST + 6, wxTRANSLATE("1000")),
    End()};
const CMenuRow kLorem[] = {
    Sub(wxTRANSLATE("Paragraphs"), kLoremParagraphs),
    Sub(wxTRANSLATE("Words"), kLoremWords),
    End()};

// Page > "Import HTML"
const CMenuRow kImportHtml[] = {
    Item(ID_IMPORT_HTML, wxTRANSLATE("Import HTML from Computer...")),
    Item(ID_IMPORT_PAGE, wxTRANSLATE("Import HTML from the Internet...")),
    End()};

// Insert > "Sy&mbol", in menu order (not id order)
const CMenuRow kSymbol[] = {
    Item(ID_INSERT_SYMBOL_BULLET, wxTRANSLATE("Bullet"), "", IMG),
    Item(ID_INSERT_SYMBOL_COPYRIGHT, wxTRANSLATE("Copyright"), "", IMG),
    Item(ID_INSERT_SYMBOL_EURO_SIGN, wxTRANSLATE("Euro"), "", IMG),
    Item(ID_INSERT_SYMBOL_POUND_SIGN, wxTRANSLATE("Pound"), "", IMG),
    Item(ID_INSERT_SYMBOL_REGISTERED, wxTRANSLATE("Registered"), "", IMG),
    Item(ID_INSERT_SYMBOL_TRADEMARK, wxTRANSLATE("Trademark"), "", IMG),
    Item(ID_INSERT_SYMBOL_YEN_SIGN, wxTRANSLATE("Yen"), "", IMG),
    Sep(),
    Item(ID_INSERT_SYMBOL, wxTRANSLATE("More Sy&mbols...\tAlt+Ctrl+T"), "", IMG),
    End()};

// The object kinds: check items carrying the toolbox's picture of the kind.
constexpr CMenuRow Kind(int id, const char* label)
{
    // The empty help text together with IMG means the status text is the label itself, without its
    // "&".
    return Check(id, label, "", IMG);
}

// The rows of a group's submenu, made once from the kind descriptors.
const CMenuRow* KindRows(EKindGroup group)
{
    // A static inside the function, because the Insert table below calls this while it is being
    // initialized. A map keeps its elements in place, so adding another group does not move the
    // rows already handed out.
    static std::map<EKindGroup, std::vector<CMenuRow>> tables;
    std::vector<CMenuRow>& rows = tables[group];
    // Filled on the first request for the group. The End row makes even a group without kinds
    // non-empty, so the vector is never filled twice and its data pointer stays valid.
    if (rows.empty())
    {
        // A kind's menuLabel wins over its general label when it has one.
        for (const CKindDescriptor* kind : CKindRegistry::InMenu(group))
            rows.push_back(Kind(kind->toolId, kind->menuLabel ? kind->menuLabel : kind->label));
        rows.push_back(End());
    }
    return rows.data();
}

// Format > "Line Spacing" and "Style"
const CMenuRow kLineSpacing[] = {
    Item(ID_FORMAT_LINE_SPACING_0_2, wxTRANSLATE("0.2")),
    Item(ID_FORMAT_LINE_SPACING_0_4, wxTRANSLATE("0.4")),
    Item(ID_FORMAT_LINE_SPACING_0_6, wxTRANSLATE("0.6")),
    Item(ID_FORMAT_LINE_SPACING_0_8, wxTRANSLATE("0.8")),
    Item(ID_FORMAT_LINE_SPACING_1_0, wxTRANSLATE("1.0 (default)")),
    Item(ID_FORMAT_LINE_SPACING_1_1, wxTRANSLATE("1.1")),
    Item(ID_FORMAT_LINE_SPACING_1_2, wxTRANSLATE("1.2")),
    Item(ID_FORMAT_LINE_SPACING_1_4, wxTRANSLATE("1.4")),
    Item(ID_FORMAT_LINE_SPACING_1_5, wxTRANSLATE("1.5")),
    Item(ID_FORMAT_LINE_SPACING_2_0, wxTRANSLATE("2.0")),
    Sep(),
    Item(ID_FORMAT_LINE_SPACING_CUSTOM, wxTRANSLATE("Custom...")),
    End()};
// The Format menu gives this submenu the role SUBMENU_STYLE, so BuildMenuBar can return the
// finished menu in CMenuBarMenus::style.
const CMenuRow kStyle[] = {
    Item(ID_FORMAT_STYLE_FIRST, wxTRANSLATE("None")),
    End()};

// Format > "Image Effects" and its groups
constexpr CMenuRow Effect(int id, const char* label)
{
    // Without MR_IMAGE, so HelpOf leaves the help text of an effect empty.
    return Item(id, label);
}
// The effects' rows, made once from the image effect table; with
// withRemoveAll the separator and "Remove all effects" follow the groups.
const CMenuRow* EffectRows(bool withRemoveAll)
{
    // Each submenu's rows stay where they were made: the rows point at them.
    static std::deque<std::vector<CMenuRow>> store;
    // The bool serves as the index: 0 for the groups alone, 1 with "Remove all effects". A second
    // call returns the table made by the first.
    static const CMenuRow* made[2] = {nullptr, nullptr};
    if (made[withRemoveAll])
        return made[withRemoveAll];
    size_t count = 0;
    const CImageEffectRow* rows = GetImageEffectRows(count);
    // A stack of unfinished row lists: open[0] is the menu itself, and each GroupStart puts
    // another list on top. titles has one entry fewer, since the menu itself has no title. The
    // effect table must pair each GroupStart with a GroupEnd, or the lists would be closed in the
    // wrong place.
    std::vector<std::vector<CMenuRow>> open(1);
    std::vector<const char*> titles;
    for (size_t i = 0; i < count; ++i)
    {
        const CImageEffectRow& row = rows[i];
        switch (row.row)
        {
        case EImageEffectRow::GroupStart:
            open.emplace_back();
            titles.push_back(row.label);
            break;
        case EImageEffectRow::GroupEnd:
        {
            // Closes the innermost group. For GroupStart "A", two effects and GroupEnd, the list
            // on top holds two rows; it moves into store, gets its End row, and the list below
            // receives one submenu row "A" that points to it.
            store.push_back(std::move(open.back()));
            // Added before data() is taken, because growing the vector may move its rows.
            store.back().push_back(End());
            open.pop_back();
            open.back().push_back(Sub(titles.back(), store.back().data()));
            titles.pop_back();
            break;
        }
        // A separator inside a group is kept in both tables; one at the top level, where open has
        // a single list, is kept only with withRemoveAll.
        case EImageEffectRow::Separator:
            // The separator before "Remove all effects" goes with it.
            if (open.size() > 1 || withRemoveAll)
                open.back().push_back(Sep());
            break;
        case EImageEffectRow::Effect:
            open.back().push_back(Effect(row.command, row.label));
            break;
        case EImageEffectRow::RemoveAll:
            if (withRemoveAll)
                open.back().push_back(Effect(row.command, row.label));
            break;
        default:
            break;
        }
    }
    // What is left is the menu's own list. It is stored like the groups, so that the pointer
    // returned outlives this call.
    store.push_back(std::move(open.front()));
    store.back().push_back(End());
    made[withRemoveAll] = store.back().data();
    return made[withRemoveAll];
}

// Arrange submenus
const CMenuRow kAlign[] = {
    Item(ID_ALIGN_LEFTS, wxTRANSLATE("&Lefts"), "", IMG),
    Item(ID_ALIGN_CENTERS, wxTRANSLATE("&Centers"), "", IMG),
    Item(ID_ALIGN_RIGHTS, "&Rights", "", IMG | MR_NO_TRANSLATE),
    Sep(),
    Item(ID_ALIGN_TOPS, wxTRANSLATE("&Tops"), "", IMG),
    Item(ID_ALIGN_MIDDLES, wxTRANSLATE("&Middles"), "", IMG),
    Item(ID_ALIGN_BOTTOMS, wxTRANSLATE("&Bottoms"), "", IMG),
    End()};
const CMenuRow kSpaceEvenly[] = {
    Item(ID_ALIGN_SPACE_ACROSS, wxTRANSLATE("&Across"), "", IMG),
    Item(ID_ALIGN_SPACE_DOWN, wxTRANSLATE("&Down"), "", IMG),
    End()};
const CMenuRow kCenterInPage[] = {
    Item(ID_ALIGN_VERTICAL, wxTRANSLATE("&Vertical")),
    Item(ID_ALIGN_HORIZONTAL, wxTRANSLATE("&Horizontal")),
    End()};
const CMenuRow kMakeSameSize[] = {
    Item(ID_ALIGN_SAME_WIDTH, wxTRANSLATE("&Width"), "", IMG),
    Item(ID_ALIGN_SAME_HEIGHT, wxTRANSLATE("&Height"), "", IMG),
    Item(ID_ALIGN_SAME_SIZE, wxTRANSLATE("&Both"), "", IMG),
    End()};
// The text after the tab is the shortcut shown in the menu. CreateMenuAcceleratorTable takes its
// keys from the command registry and not from these labels, so a changed shortcut has to be
// changed in both places.
const CMenuRow kStacking[] = {
    Item(ID_ALIGN_MOVE_TO_FRONT, wxTRANSLATE("Move To Front\tShift+Num +"), "", IMG),
    Item(ID_ALIGN_MOVE_TO_BACK, wxTRANSLATE("Move To Back\tShift+Num -"), "", IMG),
    Item(ID_ALIGN_MOVE_FORWARD, wxTRANSLATE("Move Forward\tNum +"), "", IMG),
    Item(ID_ALIGN_MOVE_BACK, wxTRANSLATE("Move Back\tNum -"), "", IMG),
    End()};
const CMenuRow kRulerGuides[] = {
    Item(ID_ADD_HORIZONTAL_RULER_GUIDE, wxTRANSLATE("Add &Horizontal Ruler Guide")),
    Item(ID_ADD_VERTICAL_RULER_GUIDE, wxTRANSLATE("Add &Vertical Ruler Guide")),
    Sep(),
    Item(ID_FORMAT_RULER_GUIDES, wxTRANSLATE("&Format Ruler Guides...")),
    Item(ID_CLEAR_ALL_RULER_GUIDES, wxTRANSLATE("&Clear All Ruler Guides")),
    End()};

// Gives the label as the menu shows it. The product format is tested first: "&%s Help\tF1" becomes
// "&Brisel Help\tF1" and is not looked up in the catalogue. Since that label is a format, a
// percent sign in it would have to be doubled.
wxString Translated(const CMenuRow& row)
{
    const wxString label = wxString::FromUTF8(row.label);
    if (row.flags & MR_PRODUCT_FORMAT)
        return wxString::Format(label, Product::Name);
    if (row.flags & MR_NO_TRANSLATE)
        return label;
    return wxGetTranslation(label);
}

// Order of choice: the row's own help, translated; nothing for a row without MR_IMAGE; else the
// label without mnemonic and dots. "&Asset Manager..." gives "Asset Manager". A shortcut after a
// tab is not cut off. label is already translated, so the derived text is not looked up again.
wxString HelpOf(const CMenuRow& row, const wxString& label)
{
    if (row.help && *row.help)
        return wxGetTranslation(wxString::FromUTF8(row.help));
    if (!(row.flags & MR_IMAGE))
        return wxString();
    wxString text = label;
    text.Replace("&", wxEmptyString);
    text.Replace("...", wxEmptyString);
    return text;
}

// Rows marked MR_MENU_BAR_ONLY are left out elsewhere. In the Insert table these are the symbol
// submenu, the separator after it and the link item; the separator carries the mark too, so that
// no two separators meet when the others are gone.
bool Included(const CMenuRow& row, bool forMenuBar)
{
    return forMenuBar || !(row.flags & MR_MENU_BAR_ONLY);
}

// Appends to out instead of replacing it, which lets DescribeMenuTable join two tables into one
// menu. A null table adds nothing.
void Describe(const CMenuRow* rows, bool forMenuBar, CMenuInfo& out)
{
    for (const CMenuRow* row = rows; row && row->kind != EMenuRow::End; ++row)
    {
        if (!Included(*row, forMenuBar))
            continue;
        CMenuEntryInfo entry;
        entry.kind = row->kind;
        switch (row->kind)
        {
        case EMenuRow::Separator:
            break;
        case EMenuRow::Submenu:
            // The row's id field holds a role here, which is not a command. DescribeMenu reports
            // wxID_ANY for a submenu as well, so that the two descriptions can be compared.
            entry.id = wxID_ANY;
            entry.label = Translated(*row);
            Describe(row->submenu, forMenuBar, entry.children);
            break;
        default:
            entry.id = row->id;
            entry.label = Translated(*row);
            // Works from the translated label, because the help text may have to be made from it.
            entry.help = HelpOf(*row, entry.label);
            break;
        }
        out.push_back(entry);
    }
}

// Escapes a stored name so that the menu shows it as it is: "&" would mark
// a mnemonic and a tab would start a shortcut.
wxString PlainMenuLabel(const wxString& name)
{
    wxString label = name;
    // A name such as "R&D" plus a tab and "Test" comes out as "R&&D Test", which the menu shows as
    // "R&D Test".
    label.Replace("&", "&&");
    label.Replace("\t", " ");
    return label;
}

// Holds the ids that are switched off, so a command nobody has marked counts as available. As a
// static inside a function it exists from the first call on, however early that comes.
std::set<int>& UnavailableCommands()
{
    // Commands whose dialogs come with later parts of the program (none at
    // present; tests and unfinished builds mark them here).
    static std::set<int> ids;
    return ids;
}
} // namespace

namespace MenuTables
{
// The default browser has to stay the first row: RefreshBrowserMenu inserts the configured
// browsers from position 1. The ids of the placeholders run without a gap, which its removal loop
// relies on.
const CMenuRow Browser[] = {
    Item(ID_PREVIEW_IN_BROWSER, wxTRANSLATE("Default &Browser\tF5"), wxTRANSLATE("Preview in browser"), IMG),
    // Placeholders, replaced by the configured browsers when the bar is installed.
    Item(ID_PREVIEW_BROWSER_FIRST + 0, "Browser 1", "", MR_NO_TRANSLATE),
    Item(ID_PREVIEW_BROWSER_FIRST + 1, "Browser 2", "", MR_NO_TRANSLATE),
    Item(ID_PREVIEW_BROWSER_FIRST + 2, "Browser 3", "", MR_NO_TRANSLATE),
    Item(ID_PREVIEW_BROWSER_FIRST + 3, "Browser 4", "", MR_NO_TRANSLATE),
    Item(ID_PREVIEW_BROWSER_FIRST + 4, "Browser 5", "", MR_NO_TRANSLATE),
    Item(ID_PREVIEW_BROWSER_FIRST + 5, "Browser 6", "", MR_NO_TRANSLATE),
    Item(ID_PREVIEW_BROWSER_FIRST + 6, "Browser 7", "", MR_NO_TRANSLATE),
    Item(ID_PREVIEW_BROWSER_FIRST + 7, "Browser 8", "", MR_NO_TRANSLATE),
    Item(ID_PREVIEW_BROWSER_FIRST + 8, "Browser 9", "", MR_NO_TRANSLATE),
    Sep(),
    Check(ID_PREVIEW_ENTIRE_WEBSITE, wxTRANSLATE("Preview Entire Web Site")),
    Sep(),
    Item(ID_PREVIEW_EDIT_BROWSERS, wxTRANSLATE("&Edit Browser List...")),
    End()};

// Ends at Publish. The separator and Exit are in FileExit, and whoever turns this table into a
// complete File menu has to append those rows as well, as DescribeMenuTable and BuildMenuBar do.
const CMenuRow File[] = {
    Item(wxID_NEW, wxTRANSLATE("&New Web Site\tCtrl+N"), wxTRANSLATE("Create a new web site"), IMG),
    Item(ID_FILE_NEW_FROM_TEMPLATE, wxTRANSLATE("New Web Site &from Template...\tCtrl+T"),
         wxTRANSLATE("Create a new web site based on a template")),
    Sep(),
    Item(wxID_OPEN, wxTRANSLATE("&Open Web Site...\tCtrl+O"), wxTRANSLATE("Open an existing web site"), IMG),
    Item(wxID_CLOSE, wxTRANSLATE("Close Web Site"), wxTRANSLATE("Close the active web site")),
    Sep(),
    Item(wxID_SAVE, wxTRANSLATE("&Save Web Site\tCtrl+S"), wxTRANSLATE("Save the active web site"), IMG),
    Item(wxID_SAVEAS, wxTRANSLATE("Save Web Site &As...\tCtrl+Shift+S"),
         wxTRANSLATE("Save the active web site with a new name")),
    Item(ID_FILE_SAVE_AS_TEMPLATE, wxTRANSLATE("Save As &Template..."),
         wxTRANSLATE("Save the active web site as a template")),
    Sep(),
    Sub(wxTRANSLATE("Preview in &Browser..."), Browser, 0, SUBMENU_BROWSER),
    Item(ID_FILE_PUBLISH, wxTRANSLATE("P&ublish...\tF8"), wxTRANSLATE("Publish the web site"), IMG),
    End()};

// Not reachable through Bar, so a walk over the bar's tables has to visit this one separately.
const CMenuRow FileExit[] = {
    Sep(),
    Item(wxID_EXIT, wxTRANSLATE("E&xit")),
    End()};

const CMenuRow Edit[] = {
    Item(ID_UNDO, wxTRANSLATE("&Undo\tCtrl+Z"), wxTRANSLATE("Undo the last action"), IMG),
    Item(ID_REDO, wxTRANSLATE("&Redo\tCtrl+Y"), wxTRANSLATE("Redo the previously undone action"), IMG),
    Sep(),
    Item(wxID_CUT, wxTRANSLATE("Cu&t\tCtrl+X"), wxTRANSLATE("Cut the selection and put it on the Clipboard"), IMG),
    Item(wxID_COPY, wxTRANSLATE("&Copy\tCtrl+C"), wxTRANSLATE("Copy the selection and put it on the Clipboard"), IMG),
    Item(wxID_DELETE, wxTRANSLATE("&Delete"), wxTRANSLATE("Erase the selection"), IMG),
    Item(wxID_PASTE, wxTRANSLATE("&Paste\tCtrl+V"), wxTRANSLATE("Insert Clipboard contents"), IMG),
    Sep(),
    Item(wxID_SELECTALL, wxTRANSLATE("Select &All\tCtrl+A"), wxTRANSLATE("Select all objects on the page")),
    Sep(),
    Item(ID_TOOLS_GLOBAL_REPLACE, wxTRANSLATE("&Find and Replace...")),
    Sep(),
    Item(ID_LOCK, wxTRANSLATE("&Lock\tCtrl+L"), wxTRANSLATE("Lock object")),
    Item(ID_LOCK_ALL, wxTRANSLATE("L&ock All"), wxTRANSLATE("Lock all objects")),
    Item(ID_UNLOCK_ALL, wxTRANSLATE("Unloc&k All"), wxTRANSLATE("Unlock all objects")),
    Sep(),
    Item(ID_RESTORE_ORIGINAL_SIZE, wxTRANSLATE("Restore Original Si&ze")),
    Sep(),
    Item(ID_ANIMATIONS, wxTRANSLATE("Animations"), wxTRANSLATE("Add CSS3 animations and transitions to objects."), IMG),
    Item(ID_EVENTS, wxTRANSLATE("Events"), wxTRANSLATE("Implement dynamic actions based on events."), IMG),
    Sep(),
    Sub(wxTRANSLATE("Lorem Ipsum"), kLorem),
    Sep(),
    Item(ID_OBJECT_HTML, wxTRANSLATE("&HTML...\tShift+Ctrl+O"), wxTRANSLATE("View HTML of the selected object"), IMG),
    End()};

// The fixed percentages are check rows, so that the current zoom can be ticked; the steps and the
// fit commands are plain items.
const CMenuRow Zoom[] = {
    Item(ID_VIEW_ZOOM_IN, wxTRANSLATE("Zoom In\tCtrl++")),
    Item(ID_VIEW_ZOOM_OUT, wxTRANSLATE("Zoom Out\tCtrl+-")),
    Sep(),
    Item(ID_VIEW_ZOOM_WHOLE_PAGE, wxTRANSLATE("Whole Page")),
    Item(ID_VIEW_ZOOM_PAGE_WIDTH, wxTRANSLATE("Page Width")),
    Sep(),
    Check(ID_VIEW_ZOOM_800, wxTRANSLATE("800%")),
    Check(ID_VIEW_ZOOM_400, wxTRANSLATE("400%")),
    Check(ID_VIEW_ZOOM_300, wxTRANSLATE("300%")),
    Check(ID_VIEW_ZOOM_200, wxTRANSLATE("200%")),
    Check(ID_VIEW_ZOOM_175, wxTRANSLATE("175%")),
    Check(ID_VIEW_ZOOM_150, wxTRANSLATE("150%")),
    Check(ID_VIEW_ZOOM_125, wxTRANSLATE("125%")),
    Check(ID_VIEW_ZOOM_100, wxTRANSLATE("100%\tCtrl+0")),
    Check(ID_VIEW_ZOOM_75, wxTRANSLATE("75%")),
    Check(ID_VIEW_ZOOM_66, wxTRANSLATE("66%")),
    Check(ID_VIEW_ZOOM_50, wxTRANSLATE("50%")),
    Check(ID_VIEW_ZOOM_33, wxTRANSLATE("33%")),
    End()};

const CMenuRow View[] = {
    Check(ID_VIEW_TOOLBAR, wxTRANSLATE("&Main toolbar"), wxTRANSLATE("Show or hide the main toolbar")),
    Check(ID_VIEW_FORMAT_TOOLS, wxTRANSLATE("&Format toolbar"), wxTRANSLATE("Show or hide format toolbar")),
    Check(ID_VIEW_BREAK_POINTS_TOOLBAR, wxTRANSLATE("&Breakpoints toolbar"),
          wxTRANSLATE("Show or hide breakpoint toolbar")),
    Check(ID_VIEW_TOOLBOX, wxTRANSLATE("&Toolbox"), wxTRANSLATE("Show or hide the Toolbox")),
    Sep(),
    Check(ID_VIEW_SITE_MANAGER, wxTRANSLATE("Site M&anager\tAlt+Ctrl+S"), wxTRANSLATE("Show or hide the Site Manager"),
          0),
    Check(ID_VIEW_OBJECT_MANAGER, wxTRANSLATE("Obje&ct Manager\tAlt+Ctrl+O"),
          wxTRANSLATE("Show or hide the Object Manager")),
    Check(ID_VIEW_PROPERTY_MANAGER, wxTRANSLATE("&Property Inspector\tAlt+Ctrl+I"),
          wxTRANSLATE("Show or hide the Property Inspector")),
    Sep(),
    Item(ID_VIEW_REFRESH, wxTRANSLATE("Re&fresh\tF6"), wxTRANSLATE("Refreshes the content of the current page"), IMG),
    Sep(),
    Check(ID_VIEW_GRID, wxTRANSLATE("Show &Grid"), wxTRANSLATE("Show or hide gridlines")),
    Check(ID_VIEW_SNAP_TO_GRID, wxTRANSLATE("S&nap to Grid"), wxTRANSLATE("Snap to Grid")),
    Check(ID_VIEW_RULERS, wxTRANSLATE("Show &Rulers"), wxTRANSLATE("Show or hide rulers")),
    Check(ID_VIEW_RULER_GUIDES, wxTRANSLATE("Show Ruler G&uides"), wxTRANSLATE("Show or hide ruler guides")),
    Sep(),
    Check(ID_VIEW_OBJECT_OUTLINES, wxTRANSLATE("Show &Object Outlines"), wxTRANSLATE("Show or hide object borders")),
    Check(ID_VIEW_NON_RESPONSIVE, wxTRANSLATE("Non-responsive Objects"), wxTRANSLATE("Toggle non-responsive objects"),
          0),
    Check(ID_VIEW_RENDER_INVISIBLE, wxTRANSLATE("Render Hidden Objects"), wxTRANSLATE("Show or hide hidden objects")),
    Sep(),
    Sub(wxTRANSLATE("Zoom"), Zoom),
    End()};

// The role SUBMENU_BREAKPOINT in the Page table makes this menu available as
// CMenuBarMenus::breakpoint once the bar is built.
const CMenuRow Breakpoint[] = {
    Item(ID_PAGE_ADD_BREAKPOINT, wxTRANSLATE("Add Breakpoint...")),
    Item(ID_PAGE_MANAGE_BREAK_POINTS, wxTRANSLATE("Manage Breakpoints...")),
    Sep(),
    Check(ID_PAGE_BREAK_POINT_DEFAULT, wxTRANSLATE("Default")),
    End()};

const CMenuRow Page[] = {
    Item(ID_PAGE_ADD, wxTRANSLATE("&New Page"), wxTRANSLATE("Insert a new empty page"), IMG),
    Item(ID_PAGE_FROM_TEMPLATE, wxTRANSLATE("New Page from &Template..."),
         wxTRANSLATE("Insert a new page based on a template"), IMG),
    Item(ID_PAGE_CLONE, wxTRANSLATE("&Clone Page"), wxTRANSLATE("Clone the selected page"), IMG),
    Item(ID_PAGE_REMOVE, wxTRANSLATE("&Delete Page"), wxTRANSLATE("Delete the selected page"), IMG),
    Sep(),
    Item(ID_PAGE_RENAME, wxTRANSLATE("Re&name Page\tF2"), wxTRANSLATE("Rename the selected page"), IMG),
    Sep(),
    Sub(wxTRANSLATE("Import HTML"), kImportHtml),
    Sep(),
    Item(ID_PAGE_HTML, wxTRANSLATE("Page &HTML...\tShift+Ctrl+P"), wxTRANSLATE("View HTML of the page"), IMG),
    Sep(),
    Item(ID_TOOLS_ANIMATION_TIME_LINE, wxTRANSLATE("Animations Timeline..."), "", IMG),
    Item(ID_ERROR_REPORTS, wxTRANSLATE("Error &Reports..."), "", IMG),
    Item(ID_PAGE_GOOGLE_ANALYSTICS, wxTRANSLATE("Google Analystics...")),
    Item(ID_PAGE_WEIGHT, wxTRANSLATE("&Page Weight..."), "", IMG),
    Sep(),
    Sub(wxTRANSLATE("Responsive Web Design"), Breakpoint, 0, SUBMENU_BREAKPOINT),
    End()};

// Serves both the menu bar and the shorter menu of CreateInsertMenu(false). The KindRows calls run
// while this table is initialized, so CKindRegistry::InMenu has to work during static
// initialization, before the program's own start-up code.
const CMenuRow Insert[] = {
    Kind(ID_TOOL_SELECT, wxTRANSLATE("&Select")),
    Sep(),
    Kind(ID_TOOL_HORIZONTAL_LINE, wxTRANSLATE("Horizontal &Line")),
    Kind(ID_TOOL_HTML, wxTRANSLATE("&HTML")),
    Kind(ID_TOOL_IMAGE, wxTRANSLATE("&Image")),
    Kind(ID_TOOL_INLINE_FRAME, wxTRANSLATE("Inline &Frame")),
    Kind(ID_TOOL_MARQUEE, wxTRANSLATE("&Marquee")),
    Kind(ID_TOOL_TABLE, wxTRANSLATE("T&able")),
    Kind(ID_TOOL_TEXT, wxTRANSLATE("&Text")),
    Sep(),
    Sub(wxTRANSLATE("Sy&mbol"), kSymbol, MR_MENU_BAR_ONLY),
    Sep(MR_MENU_BAR_ONLY),
    Item(ID_INSERT_LINK, wxTRANSLATE("Lin&k..."), "", IMG | MR_MENU_BAR_ONLY),
    Kind(ID_TOOL_ANCHOR, wxTRANSLATE("&Anchor")),
    Sep(),
    Sub(wxTRANSLATE("Drawing Tools"), KindRows(EKindGroup::Drawing)),
    Sub(wxTRANSLATE("Form"), KindRows(EKindGroup::Form)),
    Sub(wxTRANSLATE("Images"), KindRows(EKindGroup::Images)),
    Sub(wxTRANSLATE("Media"), KindRows(EKindGroup::Media)),
    Sub(wxTRANSLATE("Navigation"), KindRows(EKindGroup::Navigation)),
    Sub(wxTRANSLATE("Advanced"), KindRows(EKindGroup::Advanced)),
    Sub(wxTRANSLATE("jQuery UI"), KindRows(EKindGroup::JQueryUi)),
    Sub(wxTRANSLATE("Login Tools"), KindRows(EKindGroup::Login)),
    End()};

// Crop is the one check row here: it can be shown as switched on, while the others act once.
const CMenuRow ImageTools[] = {
    Item(ID_IMAGE_ROTATE_LEFT, wxTRANSLATE("Rotate Left 90 degrees"), "", IMG),
    Item(ID_IMAGE_ROTATE_RIGHT, wxTRANSLATE("Rotate Right 90 degrees"), "", IMG),
    Item(ID_IMAGE_FLIP_HORIZONTAL, wxTRANSLATE("Flip Horizontal"), "", IMG),
    Item(ID_IMAGE_FLIP_VERTICAL, wxTRANSLATE("Flip Vertical"), "", IMG),
    Sep(),
    Item(ID_IMAGE_MORE_CONTRAST, wxTRANSLATE("&More Contrast"), "", IMG),
    Item(ID_IMAGE_LESS_CONTRAST, wxTRANSLATE("&Less Contrast"), "", IMG),
    Item(ID_IMAGE_MORE_BRIGHTNESS, wxTRANSLATE("More &Brightness"), "", IMG),
    Item(ID_IMAGE_LESS_BRIGHTNESS, wxTRANSLATE("Less Bright&ness"), "", IMG),
    Sep(),
    Item(ID_IMAGE_HUE_SATURATION, wxTRANSLATE("Hue/Saturation..."), "", IMG),
    Sep(),
    Check(ID_IMAGE_CROP, wxTRANSLATE("&Crop"), "", IMG),
    Item(ID_IMAGE_RESAMPLE, wxTRANSLATE("Resample"), "", IMG),
    Item(ID_IMAGE_SLICE, wxTRANSLATE("Slice..."), "", IMG),
    Item(ID_IMAGE_STENCIL, wxTRANSLATE("Stencil..."), "", IMG),
    Sep(),
    Item(ID_IMAGE_WATER_MARK, wxTRANSLATE("Water Mark..."), "", IMG),
    End()};

// Has to stay above Format, which copies this pointer when it is initialized. Objects in one
// source file are initialized in the order of their definitions, so below Format the pointer would
// still be null at that moment and the submenu would have no rows.
const CMenuRow* const ImageEffects = EffectRows(true);
// The same groups without the top-level separator and "Remove all effects", for a menu that
// supplies its own ending.
const CMenuRow* const ImageEffectGroups = EffectRows(false);

// The submenus "Line Spacing" and "Style" carry MR_NO_TRANSLATE, so their titles stay as written
// in each language. Image Tools and Image Effects are shared tables, so a change to either shows
// here too.
const CMenuRow Format[] = {
    Item(ID_FORMAT_FONTS, wxTRANSLATE("&Font..."), "", IMG),
    Item(ID_FORMAT_STYLES, wxTRANSLATE("&Style Manager..."), "", IMG),
    Sep(),
    Check(ID_FORMAT_BOLD, wxTRANSLATE("&Bold\tCtrl+B")),
    Check(ID_FORMAT_ITALIC, wxTRANSLATE("&Italic\tCtrl+I")),
    Check(ID_FORMAT_UNDERLINE, wxTRANSLATE("&Underline\tCtrl+U")),
    Check(ID_FORMAT_STRIKETHROUGH, wxTRANSLATE("Stri&kethrough")),
    Sep(),
    Check(ID_FORMAT_SUPERSCRIPT, wxTRANSLATE("Superscript")),
    Check(ID_FORMAT_SUBSCRIPT, wxTRANSLATE("Subscript")),
    Sep(),
    Check(ID_FORMAT_LEFT, wxTRANSLATE("&Left")),
    Check(ID_FORMAT_CENTER, wxTRANSLATE("&Center")),
    Check(ID_FORMAT_RIGHT, wxTRANSLATE("&Right")),
    Check(ID_FORMAT_JUSTIFY, wxTRANSLATE("&Justify")),
    Sep(),
    Item(ID_FORMAT_UNORDERED_LIST, wxTRANSLATE("Bullet List"), "", IMG),
    Item(ID_FORMAT_ORDERED_LIST, wxTRANSLATE("Number List"), "", IMG),
    // The kind and level of a list, as the text editor's own menu offers them.
    Item(ID_FORMAT_BULLETS_AND_NUMBERING, wxTRANSLATE("Bullets and &Numbering...")),
    Item(ID_FORMAT_DECREASE_INDENT, wxTRANSLATE("Decrease Indent"), "", IMG),
    Item(ID_FORMAT_INCREASE_INDENT, wxTRANSLATE("Increase Indent"), "", IMG),
    Sep(),
    Sub("Line Spacing", kLineSpacing, MR_NO_TRANSLATE),
    Sep(),
    Item(ID_FORMAT_TEXT_COLOR, wxTRANSLATE("Text Color..."), "", IMG),
    Item(ID_FORMAT_BACKGROUND_COLOR, wxTRANSLATE("Background Color..."), "", IMG),
    Sep(),
    Sub("Style", kStyle, MR_NO_TRANSLATE, SUBMENU_STYLE),
    Sep(),
    Item(ID_FORMAT_CLEAR_LIST_FORMATTING, wxTRANSLATE("Remove List Style")),
    Item(ID_FORMAT_REMOVE_FORMATTING, wxTRANSLATE("Re&move Formatting")),
    Item(ID_FORMAT_REMOVE_LINK, wxTRANSLATE("Remove Lin&k")),
    Sep(),
    Sub(wxTRANSLATE("Image Tools"), ImageTools),
    Sub(wxTRANSLATE("Image Effects"), ImageEffects),
    End()};

// The first row has the same id as the Table kind in the Insert menu. One command can therefore
// appear in two menus, which is why CommandsWithEnabler looks for duplicates.
const CMenuRow Table[] = {
    Check(ID_TOOL_TABLE, wxTRANSLATE("&Insert Table"), "", IMG),
    Item(ID_TABLE_INSERT_ROWS_OR_COLUMNS, wxTRANSLATE("I&nsert Rows or Columns..."), "", IMG),
    Sep(),
    Item(ID_TABLE_MERGE_CELLS, wxTRANSLATE("&Merge Cells"), "", IMG),
    Item(ID_TABLE_SPLIT_CELLS, wxTRANSLATE("&Split Cells"), "", IMG),
    Sep(),
    Item(ID_TABLE_DELETE_COLUMN, wxTRANSLATE("&Delete Column"), "", IMG),
    Item(ID_TABLE_DELETE_ROW, wxTRANSLATE("D&elete Row"), "", IMG),
    Sep(),
    Item(ID_TABLE_COLUMN_WIDTH, wxTRANSLATE("Table Column Width...")),
    Item(ID_TABLE_ROW_HEIGHT, wxTRANSLATE("Table Row Height...")),
    Sep(),
    Item(ID_TABLE_HTML, wxTRANSLATE("Table &HTML..."), "", IMG),
    Item(ID_TABLE_CELL_HTML, wxTRANSLATE("Ce&ll HTML..."), "", IMG),
    End()};

const CMenuRow Arrange[] = {
    Sub(wxTRANSLATE("&Align"), kAlign),
    Sub(wxTRANSLATE("&Space Evenly"), kSpaceEvenly),
    Sub(wxTRANSLATE("&Center in Page"), kCenterInPage),
    Sub(wxTRANSLATE("&Make Same Size"), kMakeSameSize),
    Sub(wxTRANSLATE("Arra&nge"), kStacking),
    Sep(),
    Item(ID_ALIGN_GROUP, wxTRANSLATE("&Group"), "", IMG),
    Item(ID_ALIGN_UNGROUP, wxTRANSLATE("&Ungroup"), "", IMG),
    Sep(),
    Item(ID_ALIGN_MERGE, wxTRANSLATE("Merge Objects")),
    Item(ID_ALIGN_SPLIT, wxTRANSLATE("Split Objects")),
    Sep(),
    Item(ID_SET_TAB_ORDER, wxTRANSLATE("Set &Tab Order")),
    Sep(),
    Sub(wxTRANSLATE("Ruler Guides..."), kRulerGuides),
    Item(ID_ALIGN_GUIDE_SETTINGS, wxTRANSLATE("&Guide Settings..."), "", IMG),
    Sep(),
    Check(ID_ARRANGE_EDIT_POINTS, wxTRANSLATE("Edit Points"), "", IMG),
    End()};

const CMenuRow Tools[] = {
    Item(ID_TOOLS_ANIMATION_MANAGER, wxTRANSLATE("Animation Manager..."), "", IMG),
    Item(ID_ASSET_MANAGER, wxTRANSLATE("&Asset Manager..."), "", IMG),
    Sep(),
    Item(ID_EXTENSION_MANAGER, wxTRANSLATE("&Extensions Manager..."), "", IMG),
    Sep(),
    Item(ID_TOOLS_THEME_MANAGER, wxTRANSLATE("&jQuery UI Theme Manager..."), "", IMG),
    Item(ID_TOOLS_SEARCH_INDEX, wxTRANSLATE("&Site Search Settings..."), "", IMG),
    Item(ID_SITE_MAP, wxTRANSLATE("Site &Map..."), "", IMG),
    Sep(),
    Item(wxID_PREFERENCES, wxTRANSLATE("&Preferences...\tCtrl+,"), "", IMG),
    End()};

// The first label is a format for the product name and stands without wxTRANSLATE, since
// Translated does not look it up.
const CMenuRow Help[] = {
    Item(wxID_HELP, "&%s Help\tF1", "", MR_PRODUCT_FORMAT),
    Sep(),
    Item(ID_HELP_CHECK_FOR_UPDATES, wxTRANSLATE("Check for Updates Online"), wxTRANSLATE("Check for Updates Online")),
    Item(wxID_ABOUT, wxTRANSLATE("&About")),
    End()};

// The order here is the order on screen. File must stay first: BuildMenuBar returns menu 0 as the
// File menu, and InstallMenuBar takes menu 0 of the old bar as the one the file history used. The
// size 10 is repeated in BuildMenuBar, so a new title means changing it there as well.
const CTitle Bar[10] = {
    {wxTRANSLATE("&File"), File},      {wxTRANSLATE("&Edit"), Edit},     {wxTRANSLATE("&View"), View},
    {wxTRANSLATE("&Page"), Page},      {wxTRANSLATE("&Insert"), Insert}, {wxTRANSLATE("F&ormat"), Format},
    {wxTRANSLATE("Ta&ble"), Table},    {wxTRANSLATE("&Arrange"), Arrange}, {wxTRANSLATE("&Tools"), Tools},
    {wxTRANSLATE("&Help"), Help},
};
} // namespace MenuTables

// Comparing children compares whole submenus level by level, so two descriptions are equal only
// when order, ids, labels and help texts agree all the way down.
bool CMenuEntryInfo::operator==(const CMenuEntryInfo& other) const
{
    return kind == other.kind && id == other.id && label == other.label && help == other.help &&
           children == other.children;
}

// Describes a table without making any menu.
CMenuInfo DescribeMenuTable(const CMenuRow* rows, bool forMenuBar)
{
    CMenuInfo info;
    Describe(rows, forMenuBar, info);
    // The table is recognised by its address, not by its contents; a copy of File would be
    // described without Exit.
    if (rows == MenuTables::File)
        Describe(MenuTables::FileExit, forMenuBar, info);
    return info;
}

// Reads a finished menu back into the form that DescribeMenuTable gives for a table, so the two
// can be compared with ==. A null menu gives an empty description.
CMenuInfo DescribeMenu(const wxMenu* menu)
{
    CMenuInfo info;
    if (!menu)
        return info;
    for (const wxMenuItem* item : menu->GetMenuItems())
    {
        CMenuEntryInfo entry;
        if (item->IsSeparator())
            entry.kind = EMenuRow::Separator;
        else if (item->IsSubMenu())
        {
            entry.kind = EMenuRow::Submenu;
            entry.id = wxID_ANY;
            // The full label with "&" and shortcut, as the tables have it, and not the bare text.
            entry.label = item->GetItemLabel();
            entry.children = DescribeMenu(item->GetSubMenu());
        }
        else
        {
            // Radio is asked first, because a radio item counts as checkable too and would be
            // reported as a check item.
            entry.kind = item->IsRadio() ? EMenuRow::Radio : item->IsCheckable() ? EMenuRow::Check : EMenuRow::Item;
            entry.id = item->GetId();
            entry.label = item->GetItemLabel();
            entry.help = item->GetHelp();
        }
        info.push_back(entry);
    }
    return info;
}

// One line per entry, with two more spaces for each submenu level. A check item with id 7 at
// indent 1 gives two spaces and then: check 7 "Show &Grid" "Show or hide gridlines".
wxString DumpMenuInfo(const CMenuInfo& info, int indent)
{
    wxString text;
    const wxString pad(' ', indent * 2);
    for (const CMenuEntryInfo& entry : info)
    {
        wxString label = entry.label;
        // Makes the tab before a shortcut visible as a backslash and a "t". The help text gets the
        // same treatment, since HelpOf may have made it from a label with a shortcut.
        label.Replace("\t", "\\t");
        switch (entry.kind)
        {
        case EMenuRow::Separator:
            text << pad << "---\n";
            break;
        case EMenuRow::Submenu:
            text << pad << "sub \"" << label << "\"\n" << DumpMenuInfo(entry.children, indent + 1);
            break;
        default:
        {
            wxString help = entry.help;
            help.Replace("\t", "\\t");
            text << pad
                 << (entry.kind == EMenuRow::Check   ? "check "
                     : entry.kind == EMenuRow::Radio ? "radio "
                                                     : "item ")
                 << entry.id << " \"" << label
                 << "\" \"" << help << "\"\n";
            break;
        }
        }
    }
    return text;
}

// Adds the rows after whatever the menu already holds, so several tables can be put into one menu.
// roles may be null; otherwise it needs SUBMENU_STYLE + 1 elements, of which those without a
// matching row are left untouched.
void AppendMenuRows(wxMenu* menu, const CMenuRow* rows, bool forMenuBar, wxMenu** roles)
{
    if (!menu)
        return;
    for (const CMenuRow* row = rows; row && row->kind != EMenuRow::End; ++row)
    {
        if (!Included(*row, forMenuBar))
            continue;
        switch (row->kind)
        {
        case EMenuRow::Separator:
            menu->AppendSeparator();
            break;
        case EMenuRow::Submenu:
        {
            // Owned by the parent menu once its item is appended; the pointer put into roles is
            // just a reference to it.
            wxMenu* submenu = new wxMenu;
            // Attached before its own items are added.
            menu->Append(new wxMenuItem(menu, wxID_ANY, Translated(*row), wxEmptyString, wxITEM_NORMAL, submenu));
            // The range test keeps the index inside the array and passes over plain submenus,
            // which nobody asks for by role.
            if (roles && row->id > SUBMENU_PLAIN && row->id <= SUBMENU_STYLE)
                roles[row->id] = submenu;
            // roles goes down with the recursion, so a submenu with a role is found at any depth.
            AppendMenuRows(submenu, row->submenu, forMenuBar, roles);
            break;
        }
        default:
        {
            const wxString label = Translated(*row);
            const bool check = row->kind == EMenuRow::Check;
            // Radio comes before the picture test, so a radio row with MR_IMAGE would be made
            // without a picture. Check rows can have either form, and a row without a picture goes
            // through CPlainMenuItem, which keeps the help text as given.
            if (row->kind == EMenuRow::Radio)
                menu->Append(new CPlainMenuItem(menu, row->id, label, HelpOf(*row, label), wxITEM_RADIO));
            else if (row->flags & MR_IMAGE)
                AppendBitmapMenu(menu, row->id, label, HelpOf(*row, label), static_cast<const char* const*>(nullptr),
                                 check);
            else
                menu->Append(new CPlainMenuItem(menu, row->id, label, HelpOf(*row, label),
                                                check ? wxITEM_CHECK : wxITEM_NORMAL));
            break;
        }
        }
    }
}

// The caller owns the menu returned until it hands it to a menu bar or deletes it.
wxMenu* CreateInsertMenu(bool forMenuBar)
{
    wxMenu* menu = new wxMenu;
    AppendMenuRows(menu, MenuTables::Insert, forMenuBar);
    return menu;
}

CMenuBarMenus BuildMenuBar()
{
    CMenuBarMenus menus;
    // Zeroed, so a role that no table uses comes back as a null pointer. The array is shared by
    // the ten menus; a role used in two tables would keep the submenu built last.
    wxMenu* roles[SUBMENU_STYLE + 1] = {};
    wxMenu* menu[10] = {};
    // The order of assembly: File up to Publish, Edit, the rest of File, then
    // the others; the result is the same menus in the bar's order.
    for (int i = 0; i < 10; ++i)
    {
        menu[i] = new wxMenu;
        AppendMenuRows(menu[i], MenuTables::Bar[i].rows, true, roles);
        if (MenuTables::Bar[i].rows == MenuTables::File)
            AppendMenuRows(menu[i], MenuTables::FileExit, true, roles);
    }
    menus.bar = new wxMenuBar;
    // Appended after the menus are complete. The bar owns them from here on, so the pointers
    // returned in menus are valid as long as the bar lives.
    for (int i = 0; i < 10; ++i)
        menus.bar->Append(menu[i], wxGetTranslation(wxString::FromUTF8(MenuTables::Bar[i].title)));
    menus.file = menu[0];
    menus.browser = roles[SUBMENU_BROWSER];
    menus.breakpoint = roles[SUBMENU_BREAKPOINT];
    menus.style = roles[SUBMENU_STYLE];
    return menus;
}

// Built from the command registry, independent of the menus. Commands without a key are passed
// over. An entry's shortcut sends its first id.
wxAcceleratorTable CreateMenuAcceleratorTable()
{
    std::vector<wxAcceleratorEntry> entries;
    for (const CCommand& command : Commands::All())
        if (command.accelKey)
            entries.emplace_back(command.accelFlags, command.accelKey, command.first);
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

// Replaces the browser items between the default browser and the separator below them. It can be
// called repeatedly: items from an earlier call are removed in the same way as the placeholders.
void RefreshBrowserMenu(wxMenu* browserMenu, wxConfigBase* config)
{
    if (!browserMenu)
        return;
    for (int id = ID_PREVIEW_BROWSER_FIRST; id <= ID_PREVIEW_BROWSER_LAST; ++id)
    {
        // The items present have ids without gaps, counted from the first, so the first id that is
        // not found ends the removal.
        if (!browserMenu->FindItem(id))
            break;
        // Destroy deletes the item; Remove would just detach it and leave it to the caller.
        browserMenu->Destroy(id);
    }
    // Without a configuration the menu keeps the default browser and no others; the placeholders
    // are gone by now.
    if (!config)
        return;
    const long count = config->Read("/Preview/Count", 0L);
    // The stored count is limited to the ids reserved for browsers, so that a larger number cannot
    // run into other commands.
    for (long i = 0; i < count && i < PREVIEW_BROWSER_MAX_COUNT; ++i)
    {
        const wxString name = config->Read(wxString::Format("/Preview/Browser%ld/Name", i), wxString());
        // Ends the list instead of skipping the entry. With names 0 and 2 set and 1 empty, just
        // browser 0 is shown. A skipped entry would leave a gap in the ids, and the removal loop
        // above would stop at it next time.
        if (name.empty())
            break;
        // Browser 0 goes to position 1, right after the default browser, and gets the first id;
        // browser 1 goes to position 2.
        browserMenu->Insert(static_cast<size_t>(i) + 1,
                            new wxMenuItem(browserMenu, ID_PREVIEW_BROWSER_FIRST + static_cast<int>(i),
                                           PlainMenuLabel(name), wxEmptyString, wxITEM_NORMAL, nullptr));
    }
}

void RefreshBrowserMenu(wxMenu* browserMenu)
{
    // Kept in a variable so that the configuration it hands out lives until the menu is filled.
    CConfigStore store;
    RefreshBrowserMenu(browserMenu, &store.Config());
}

// Builds a new bar and puts it in the place of the frame's present one, if there is one. A caller
// whose history uses another File menu passes it in previousFileMenu; otherwise the first menu of
// the old bar is taken.
CMenuBarMenus InstallMenuBar(wxFrame& frame, wxFileHistory* history, wxMenu* previousFileMenu, wxConfigBase* config)
{
    CMenuBarMenus menus = BuildMenuBar();
    wxMenuBar* previous = frame.GetMenuBar();
    if (!previousFileMenu && previous && previous->GetMenuCount() > 0)
        previousFileMenu = previous->GetMenu(0);
    // The history must not keep the File menu that goes with the old bar.
    if (history && previousFileMenu)
        history->RemoveMenu(previousFileMenu);
    // The frame gets the new bar first, so it no longer refers to the old one when that is
    // deleted. With no old bar, the delete does nothing.
    frame.SetMenuBar(menus.bar);
    delete previous;
    if (history)
    {
        // Every recent project shows its folder, the same before and after a restart.
        history->SetMenuPathStyle(wxFH_PATH_SHOW_ALWAYS);
        // UseMenu registers the menu for later changes of the history; AddFilesToMenu puts the
        // present files into it at once. Without the second call the list would stay empty until a
        // file is opened.
        history->UseMenu(menus.file);
        history->AddFilesToMenu(menus.file);
    }
    frame.SetAcceleratorTable(CreateMenuAcceleratorTable());
    // Takes away the placeholder browsers of the table, also when config is null.
    RefreshBrowserMenu(menus.browser, config);
    return menus;
}

namespace
{
// Goes down through the submenus. The item that opens a submenu is not enabled itself, just what
// is inside it.
void EnableItems(wxMenu* menu)
{
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSubMenu())
            EnableItems(item->GetSubMenu());
        else if (!item->IsSeparator() && !item->IsEnabled())
            item->Enable(true);
    }
}
} // namespace

// Covers the items present at the time of the call. Update handlers that run later may disable
// them again.
void EnableAllMenuItems(wxMenuBar* bar)
{
    if (!bar)
        return;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        EnableItems(bar->GetMenu(i));
}

// Null both for an id the registry does not know and for a command without an enabler, so callers
// cannot tell the two apart.
CCommand::Enabler EnablerOf(int id)
{
    const CCommand* command = Commands::Find(id);
    return command ? command->enabler : nullptr;
}

// Lists the commands in the menu tables that share one enabler, in menu order and without repeats.
// Rows for the menu bar alone are included, because flags are not looked at. Commands that have no
// menu row do not appear.
std::vector<int> CommandsWithEnabler(CCommand::Enabler enabler)
{
    std::vector<int> ids;
    // A std::function, because the walk calls itself by name for submenus. It expects a table
    // behind each submenu row and does not test for null.
    std::function<void(const CMenuRow*)> walk = [&](const CMenuRow* rows) {
        for (const CMenuRow* row = rows; row->kind != EMenuRow::End; ++row)
        {
            if (row->kind == EMenuRow::Submenu)
                walk(row->submenu);
            else if (row->kind != EMenuRow::Separator && enabler && EnablerOf(row->id) == enabler &&
                     std::find(ids.begin(), ids.end(), row->id) == ids.end())
                ids.push_back(row->id);
        }
    };
    for (const MenuTables::CTitle& title : MenuTables::Bar)
        walk(title.rows);
    // Exit is not in the File table that Bar points to, so its rows are visited here.
    walk(MenuTables::FileExit);
    return ids;
}

void CCommandAvailability::OnUpdateAvailable(wxUpdateUIEvent& event)
{
    // Asks anew on each update event, so a change made with SetAvailable shows at the next update
    // without rebuilding any menu.
    event.Enable(IsAvailable(event.GetId()));
}

bool CCommandAvailability::IsAvailable(int id)
{
    return UnavailableCommands().count(id) == 0;
}

// Repeating a call changes nothing: the ids are a set, and erasing one that is not in it has no
// effect.
void CCommandAvailability::SetAvailable(int id, bool available)
{
    if (available)
        UnavailableCommands().erase(id);
    else
        UnavailableCommands().insert(id);
}
