// The command table: every menu of the menu bar as rows of data, and the
// menu bar, the Insert menu and the accelerator table built from them.
//
// A row holds the command id, the label (with the shortcut after a tab),
// the help text and the kind; the rule that enables or checks the item is
// the command's, in the command registry. Texts are kept untranslated (wxTRANSLATE) and looked up
// with _() when a menu is built, so a language change builds the same rows
// again in the new language. Items are built enabled and unchecked: their
// states come only from update-UI handlers.
//
// Help texts: a row marked as made with an image and given no help text
// shows its label without "&" and "..." as help (the rule of
// AppendBitmapMenu); any other row without help text shows none.
#pragma once

#include "commands/CommandRegistry.h"

#include <wx/accel.h>
#include <wx/string.h>

#include <vector>

class wxConfigBase;
class wxFileHistory;
class wxFrame;
class wxMenu;
class wxMenuBar;
class wxUpdateUIEvent;

enum class EMenuRow : unsigned char
{
    End,       // ends a table
    Item,      // normal command item
    Check,     // check item
    Radio,     // one of a run of items of which one is chosen
    Separator,
    Submenu    // opens the table in CMenuRow::submenu
};

enum EMenuRowFlags : unsigned
{
    MR_IMAGE = 1,          // made with an image: an empty help text is derived from the label
    MR_NO_TRANSLATE = 2,   // the label is shown as written in every language
    MR_MENU_BAR_ONLY = 4,  // left out of the canvas's copy of the Insert menu
};

// What the main window keeps a reference to among the submenus.
enum ESubmenuRole : int
{
    SUBMENU_PLAIN = 0,
    SUBMENU_BROWSER,     // File > "Preview in &Browser..."
    SUBMENU_BREAKPOINT,  // Page > "Responsive Web Design"
    SUBMENU_STYLE,       // Format > "Style"
};

struct CMenuRow
{
    EMenuRow kind;
    int id;                  // command id; the ESubmenuRole for a submenu
    const char* label;       // untranslated
    const char* help;        // untranslated; "" for none
    unsigned flags;          // EMenuRowFlags
    const CMenuRow* submenu; // the rows of a submenu
};

// One entry of a built menu, or of a table expanded as it would be built:
// the texts as shown (translated, help derived). For tests and for
// comparing a built bar with the tables.
struct CMenuEntryInfo
{
    EMenuRow kind = EMenuRow::Item;
    int id = 0;
    wxString label;
    wxString help;
    std::vector<CMenuEntryInfo> children;

    bool operator==(const CMenuEntryInfo& other) const;
    bool operator!=(const CMenuEntryInfo& other) const { return !(*this == other); }
};
using CMenuInfo = std::vector<CMenuEntryInfo>;

// The menus of the bar, each a table ending in an End row.
namespace MenuTables
{
extern const CMenuRow File[];
extern const CMenuRow FileExit[];    // appended to File after the Edit menu is built
extern const CMenuRow Browser[];
extern const CMenuRow Edit[];
extern const CMenuRow View[];
extern const CMenuRow Zoom[];
extern const CMenuRow Page[];
extern const CMenuRow Breakpoint[];
extern const CMenuRow Insert[];
extern const CMenuRow Format[];
extern const CMenuRow ImageTools[];
// Made from the image effect table: the groups, a separator and "Remove all
// effects"; the groups alone for the canvas's image menu.
extern const CMenuRow* const ImageEffects;
extern const CMenuRow* const ImageEffectGroups;
extern const CMenuRow Table[];
extern const CMenuRow Arrange[];
extern const CMenuRow Tools[];
extern const CMenuRow Help[];

// The bar's titles in order, and the table of each.
struct CTitle
{
    const char* title;
    const CMenuRow* rows;
};
extern const CTitle Bar[10];
} // namespace MenuTables

// Product data shown by the Help menu and the about box.
namespace Product
{
extern const char* const Name;     // "Brisel"
}

// A table expanded as the menus built from it show it. forMenuBar false
// leaves out the rows marked MR_MENU_BAR_ONLY. The File table is expanded
// with FileExit appended.
CMenuInfo DescribeMenuTable(const CMenuRow* rows, bool forMenuBar = true);
// A built menu, walked.
CMenuInfo DescribeMenu(const wxMenu* menu);
// One line per entry, submenus indented: for readable test failures.
wxString DumpMenuInfo(const CMenuInfo& info, int indent = 0);

// Appends the rows' items to menu; submenus are attached before their own
// items are added. Returns the submenus with a role, indexed by ESubmenuRole.
void AppendMenuRows(wxMenu* menu, const CMenuRow* rows, bool forMenuBar = true,
                    wxMenu** roles = nullptr);

// The Insert menu: with true the menu bar's form (symbols and link), with
// false the canvas context menu's. The caller owns the menu.
wxMenu* CreateInsertMenu(bool forMenuBar);

// A menu bar built from the tables, with the submenus the main window keeps.
struct CMenuBarMenus
{
    wxMenuBar* bar = nullptr;
    wxMenu* file = nullptr;
    wxMenu* browser = nullptr;
    wxMenu* breakpoint = nullptr;
    wxMenu* style = nullptr;
};
CMenuBarMenus BuildMenuBar();

// The keys the labels cannot carry (the keypad keys of the stacking
// order), from the command registry.
wxAcceleratorTable CreateMenuAcceleratorTable();

// Replaces the browser entries below "Default &Browser" with the configured
// browsers of "/Preview" (at most nine, in index order up to the first
// without a name); the names are shown exactly as stored.
void RefreshBrowserMenu(wxMenu* browserMenu, wxConfigBase* config);
// The same from the per-user configuration file.
void RefreshBrowserMenu(wxMenu* browserMenu);

// Builds the whole bar and puts it on frame in place of the previous one:
// the file history (may be null) lets go of the old File menu before the old
// bar goes and lists its files in the new one; then the accelerator table
// and the browser entries. previousFileMenu is the File menu of the bar
// being replaced (null: the first menu of the frame's bar, if any). Returns
// the new bar's menus.
CMenuBarMenus InstallMenuBar(wxFrame& frame, wxFileHistory* history, wxMenu* previousFileMenu,
                             wxConfigBase* config);

// Enables every item of the bar. The toolkit brings item states up to date
// only when a menu opens, and a disabled item's shortcut does nothing; the
// main window calls this when a menu closes, so that a shortcut whose item
// was disabled at the last opening still reaches its command (paste right
// after copy), which then decides for itself.
void EnableAllMenuItems(wxMenuBar* bar);

// The rule that enables and checks the items of a command id, from the
// command registry; null for none.
CCommand::Enabler EnablerOf(int id);
// The ids of the bar's rows whose command has that rule (each once).
std::vector<int> CommandsWithEnabler(CCommand::Enabler enabler);

// Commands whose dialog or service is not part of the program yet: their
// items are disabled by the main window's OnUpdateAvailable rule until
// something registers them as available.
class CCommandAvailability
{
public:
    static bool IsAvailable(int id);
    static void SetAvailable(int id, bool available);
    // The availability rule: enables the item while its command is available.
    static void OnUpdateAvailable(wxUpdateUIEvent& event);
};
