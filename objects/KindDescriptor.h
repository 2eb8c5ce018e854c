// CKindDescriptor: what the program knows about one kind of page object
// before any object of it exists: the class a project stores it under, the
// tool that inserts it, where the toolbox and the Insert menu show it, its
// label, icon and size when dropped, what is set on a new object, and
// whether the kind is built. Each family of kinds writes its descriptors
// once, in its own folder (objects/text/TextKinds.cpp, ...); the toolbox,
// the Insert menu, the insertion tool, the drop, the translated labels and
// the reading of projects all take them from CKindRegistry.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

class CBriselDoc;
class CBriselObject;
class CBriselPageItem;

// The toolbox groups, in toolbox order; the Insert menu has a submenu for
// each but the first (whose kinds stand in the menu itself).
enum class EKindGroup : int
{
    Standard = 0,
    Images,
    Form,
    Media,
    Navigation,
    Drawing,
    Advanced,
    JQueryUi,
    Login,
    // Kinds with no tool of their own: made by other commands (a table's
    // cells, a merge), by extensions, or kept from older projects.
    None
};

// How a kind's tool puts a new object on the page.
enum class EKindInsertion : int
{
    Box,    // dragged out as a rectangle; a toolbox item dropped on the canvas inserts it too
    Stroke, // dragged from its start to its end on the canvas; never dropped
    Points, // drawn point by point (the drawing tools); never dropped
    None    // no tool of its own
};

// The paths of a published site that every kind is taken through (a page
// loaded at two widths, a page in a folder and on a master page, beside
// other objects, copied, backed up, saved and reopened); a kind that cannot
// take one names it in its descriptor's notOn, with the reason at the kind.
struct EKindPath
{
    enum : unsigned
    {
        // It shows no box of its own to a visitor (it writes script or PHP
        // only, or stands outside the page's layout).
        Box = 1u << 0,
        // It rules the page it is on (it refuses the page to visitors, or
        // sends them elsewhere): it is published on a page of its own.
        OwnPage = 1u << 1,
        // It writes no markup into its page (only files beside it, or the
        // shape of the pages that use its page as their master page).
        Markup = 1u << 2,
        // It does not fill its box: it shows at its own size at the box's
        // top-left corner, as the canvas draws it.
        Fill = 1u << 3,
    };
};

// How a kind's own interaction starts on the published page: a click on
// its last control (a tab, a header, an arrow, a field), the pointer over
// its first one, or by itself within a few seconds (a slide show moving
// on); None for a kind with none, or one whose change is its style sheet's
// alone and leaves the page's elements as they are.
enum class EKindAction : int
{
    None,
    Click,
    Hover,
    Wait
};

struct CKindDescriptor
{
    const char* className; // the class name projects store; more than one tool may make the same class
    int toolId;            // the tool's command id; 0 for none
    EKindGroup group;
    int toolboxPlace;      // its place in the toolbox group, from 1; 0: not in the toolbox
    int menuPlace;         // its place in the group's Insert submenu, from 1; 0: not there
    const char* label;     // untranslated (wxTRANSLATE), shown through wxGetTranslation
    const char* menuLabel; // the Insert submenu's text where it differs from label; else null
    const char* icon;      // the embedded picture of the toolbox item
    int width;             // the size a dropped toolbox item gets, in page pixels
    int height;
    // Sets up a new object between its creation and its adding to the
    // page; null for none. doc and item may be null.
    void (*setUp)(CBriselObject* object, CBriselDoc* doc, CBriselPageItem* item);
    bool built; // false: greyed in the toolbox and the Insert menu, never inserted, pasted or dropped
    EKindInsertion insertion;

    // ---- What the kind's insertion does on the canvas ----------------------
    // (defaults for the kinds whose rows leave them out)

    // The objects its insertion adds to the page beside it (the site search
    // box's "Search" button), after it; 0 for most kinds.
    int companions = 0;
    // Whether "Convert to Form" turns an object of the kind into a plain
    // form with its fields (the login tools).
    bool convertsToForm = false;
    // Whether it works only on a page published as PHP (the login tools):
    // the error report says so of one on another page.
    bool needsPhpPage = false;
    // Whether an object of it may have no width or no height (a drawn line).
    bool mayBeFlat = false;
    // Whether the tools of the extension slots insert it (the object whose
    // code an installed extension brings).
    bool insertedByExtensions = false;

    // ---- The site's paths ---------------------------------------------------
    // The paths this kind does not take (EKindPath bits; 0: it takes every
    // one), each with its reason in a comment at the kind.
    unsigned notOn = 0;
    // Its own interaction, which changes the page's elements.
    EKindAction action = EKindAction::None;
    // Fills a new object's own lists (its pictures, slides, items) with an
    // example made of the pictures given (at least three), as a designer
    // fills them in its dialogs; null for a kind without lists of its own.
    void (*example)(CBriselObject* object, const std::vector<wxString>& pictures) = nullptr;

    // ---- Reading a project --------------------------------------------------
    // Whether a record of the kind sets every text default its constructor
    // leaves out while an object is made for reading (ObjectReadingScope.h),
    // in files that store the gradient name: the constructor then skips
    // them. Only for kinds that make no other objects while they are made.
    bool filledByItsRecord = false;

    // ---- What every object of the kind answers -------------------------------
    // (set on a row through the Kind... functions below)

    // Whether it draws text straight on the context given it (labels,
    // captions, placeholders, the texts of its sample content): zoomed, the
    // canvas then draws it through a picture at the page's size, so that its
    // letters are neither crowded nor dropped.
    bool drawsTextOnCanvas = false;
    // Whether its output is made from what other pages hold (a feed of the
    // site's pages, pictures named across the site): publishing only what
    // changed then generates its page whenever any page changed.
    bool readsOtherPages = false;
    // Whether the event dialogs list its objects as targets, and the
    // animation dialog as objects to animate: not for the kinds that show no
    // box of their own there (a bookmark, a page shown in place; an add-on's
    // code and a file publisher take no events).
    bool eventTarget = true;
    bool animationTarget = true;
    // Whether its warning before publishing is that visitors' input goes
    // nowhere (a form published without its processor): such warnings are
    // told first.
    bool warningLosesInput = false;
    // Whether the local files it publishes are told, with the names they are
    // published under, among what it brings from outside the project (a file
    // publisher's items), and so not again among the files it takes.
    bool filesListedAsItems = false;
};

// A row of a family's table with one of the answers above given.
template <bool CKindDescriptor::*Answer, bool Value>
constexpr CKindDescriptor KindAnswering(CKindDescriptor kind)
{
    kind.*Answer = Value;
    return kind;
}
inline constexpr auto KindDrawsText = KindAnswering<&CKindDescriptor::drawsTextOnCanvas, true>;
inline constexpr auto KindReadsOtherPages = KindAnswering<&CKindDescriptor::readsOtherPages, true>;
inline constexpr auto KindTakesNoEvents = KindAnswering<&CKindDescriptor::eventTarget, false>;
inline constexpr auto KindIsNotAnimated = KindAnswering<&CKindDescriptor::animationTarget, false>;
inline constexpr auto KindWarnsOfLostInput = KindAnswering<&CKindDescriptor::warningLosesInput, true>;
inline constexpr auto KindListsFilesAsItems = KindAnswering<&CKindDescriptor::filesListedAsItems, true>;

// One family's descriptors: a pointer to its table and the number of rows.
struct CKindFamily
{
    const CKindDescriptor* kinds;
    size_t count;
};
