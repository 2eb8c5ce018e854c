// CBriselObject: the base of every page object. It holds what every object
// has in common (identity, rectangle and rotation, fill and background,
// border, box shadow, spacing, opacity, styles, custom HTML, responsive and
// visibility flags, events, CSS transitions and animations) and the virtual
// operations through which the canvas, the property inspector, the document,
// the generator and the publisher treat every kind alike.
//
// Class names are part of the project file format: a page stores each object
// as its class name followed by its Serialize record, so the name registered
// with wxIMPLEMENT_DYNAMIC_CLASS must never change.
//
// The implementation is split by concern:
//   BriselObject.cpp          model, archive layout, copying, removal
//   BriselObjectGeometry.cpp  handles, tracker, hit tests, moving, container
//                             walks, drawing aids
//   BriselObjectScript.cpp    internal links, event statements and attributes
//   BriselObjectStyle.cpp     fills, backgrounds, box shadow, named-style getters,
//                             transition/animation/margin CSS, look-ups by ID
//   BriselObjectFiles.cpp     linked and published files, global replace,
//                             default optional operations
//   BriselObjectRows.cpp      the common rows of the property inspector
#pragma once

#include "model/Animation.h"
#include "model/EventEx.h"
#include "model/Transition.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct CKindDescriptor;
class CPageBuffer;
class wxArrayString;
class wxBitmap;
class wxClassInfo;
class wxCursor;
class wxDC;
class wxFont;
class wxImage;
class wxMouseEvent;
class wxPGProperty;
class wxPropertyGridPage;
class wxSerialize;
class wxVariant;
class wxWindow;

class CAddressMap;
class CBoxShadowPicture;
class CBriselDoc;
class CBriselPageItem;
class CBriselView;
struct CContextEntry;
struct CKindInsertion;
class CWebContentPlaceHolder;
class wxRichTextStyleSheet;

// The fixed places of a page document where objects put custom HTML,
// numbered as an HTML snippet's stored types.
enum PageHtmlPlace
{
    PageHtmlStartOfPage = 2,
    PageHtmlHead = 3,
    PageHtmlInsideBody = 4,
    PageHtmlAfterBody = 5,
    PageHtmlBeforeBodyEnd = 6,
    PageHtmlEndOfPage = 7
};

// How the view asks an object to draw its selection tracker.
enum TrackerState
{
    TrackerNormal = 0,
    TrackerSelected = 1, // the view passes this for every selected object
    TrackerActive = 2    // drawn like TrackerSelected
};

// Fill types of the fill type member.
enum
{
    FillSolid = 0,
    FillImage = 1,
    FillTransparent = 2,
    FillGradient = 3,          // fill colour to second fill colour
    FillMulticolorGradient = 4, // a named gradient of the application
    FillPattern = 5,           // set only by shapes published as CSS3
    FillEmpty = 6              // set only by shapes published as CSS3
};

// What an object worked out to draw itself on the canvas (a text's layout,
// the picture of its runs, a picture's loaded pixels), handed from an object
// an undo or redo replaces to the object it makes anew from its record.
class CKeptDrawing
{
public:
    virtual ~CKeptDrawing() = default;
};

class CBriselObject : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(CBriselObject);

public:
    CBriselObject();
    explicit CBriselObject(const wxRect& rect);
    ~CBriselObject() override;

    CBriselObject(const CBriselObject&) = delete;
    CBriselObject& operator=(const CBriselObject&) = delete;

    // Sets every default except the rectangle; kinds run their own common
    // construction after it and override defaults there.
    void CommonConstruct();

    // ---- Virtual operations, in slot order --------------------------------

    virtual wxString GetName();         // kind name, the base of new IDs
    virtual int GetImageIndex();        // icon in the toolbox image list
    // False when a container (tab panel not shown) hides the object on the canvas.
    virtual bool IsParentVisible();
    virtual void SetAngle(int angle);
    virtual int GetHorizontalAlign();
    virtual int GetVerticalAlign();
    virtual void SetHorizontalAlign(int align);
    virtual void SetVerticalAlign(int align);
    virtual int GetOpacity();
    // Sets the assets-changed and files-changed flags.
    virtual void SetModifiedAssets(bool modified);
    virtual int GetAssetCount();
    virtual wxString GetAssetFileName(int index);
    virtual void SetAssetFileName(int index, wxString& file);
    // Whether the object uses a file of that bare name (assets or resources).
    virtual bool UsesFileName(wxString& name);
    virtual int GetURLCount();
    virtual wxString GetURL(int index);
    virtual void SetURL(int index, wxString& url);
    // What the user calls the link of that index (a menu item's text, a
    // blog entry's subject); empty where the kind has no such name.
    virtual wxString GetURLItemName(int index);
    // The inspector row that holds the link of that index, by its
    // untranslated name ("Destination Page"; "Redirect Rules" for a rule
    // of the list that row edits); empty where no row of its own holds it.
    virtual wxString GetURLRowName(int index);
    // One line for each link that names a page of the site that no longer
    // exists (it is published as "#"), by its item.
    wxArrayString ListLinksToMissingPages();
    // How a message names the link of that index: by its row and item
    // ("The Destination Page of "Login1"", "The entry "bob" of the Redirect
    // Rules of "UserRedirect1""), its item ("The item "Home" of "Menu1"")
    // or its number ("Link 2 of "Text1"").
    wxString DescribeURL(int index);
    // Adds the names of the site styles the object uses.
    virtual void GetStyles(wxArrayString& styles);
    virtual wxString GetCustomStyle();  // written into the wrapper's style
    virtual wxString GetInsideTag();    // written inside the wrapper's start tag
    virtual void SetResizing(bool resizing);
    virtual bool InDropArea(wxRect& rect);
    // Adds the script and style files the object needs on its page.
    virtual void IncludeResource(wxArrayString& files);
    virtual void IncludeFonts(wxArrayString& fonts);
    virtual bool IncludeTheme();        // the page needs its jQuery UI theme
    virtual wxString GetTheme();
    virtual bool ConvertToForm();
    // Runs once on every object of a project older than file version 290.
    virtual void UpgradeToBRS3();
    virtual bool HasEvents();           // the Events command is offered
    virtual bool HasAnimations();       // the Animations command is offered
    virtual void SetDefaultFont(wxString& family, int size, wxColour colour);
    // Paddings come from the named style when one applies.
    virtual int GetPaddingLeft();
    virtual int GetPaddingTop();
    virtual int GetPaddingRight();
    virtual int GetPaddingBottom();
    // Margins never come from the named style.
    virtual int GetMarginLeft();
    virtual int GetMarginTop();
    virtual int GetMarginRight();
    virtual int GetMarginBottom();
    // Global replace; kind: 0 all, 1 background, 2 border, 3 shadow, 4 text.
    virtual void ReplaceColor(wxColour oldColour, wxColour newColour, int kind);
    virtual void ReplaceFontName(wxString& oldName, wxString& newName);
    virtual void ReplaceFontSize(int oldSize, int newSize);
    virtual void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord);
    // Whether the last ReplaceText certainly changed the object: words of
    // it became other words (not the same ones, nor only in another case).
    // False also where a kind does not tell; its page is then compared
    // with its undo snapshot.
    bool WordsReplaced() const { return m_bWordsReplaced; }
    virtual void ReplaceURL(wxString& oldText, wxString& newText);
    virtual void ReplaceFileName(wxString& oldName, wxString& newName);
    virtual int GetHandleCount();
    // Handles 1 to 8 clockwise from the top-left corner, unrotated.
    virtual wxPoint GetHandle(int handle);
    // The resize cursor of a handle, turned with the object.
    virtual wxCursor GetHandleCursor(int handle);
    virtual void SetFillColor(wxColour& colour);
    // The document background colour for a transparent fill, else the fill colour.
    virtual wxColour GetFillColor();
    virtual void Draw(wxDC* dc);
    virtual void DrawTracker(wxDC* dc, TrackerState state);
    virtual void MoveTo(const wxRect& rect, CBriselView* view);
    // The width a kind that widens its box to fit its items gives a box
    // asked for: needed, or what was asked when that is more; in a page's
    // narrow layout never more than the room the layout leaves right of the
    // box (the items then wrap or shrink in the published page).
    int FittedWidth(const wxRect& asked, long long needed) const;
    // With handles false: 1 on the body, else 0; with handles true: the handle number or 0.
    virtual int HitTest(const wxPoint& point, CBriselView* view, bool handles);
    // The handle a press at point takes when the object is the one selected:
    // its HitTest number, or else the handle whose square the tracker draws
    // under the point (the squares reach a pixel or two past the hit box,
    // where the object below or above would otherwise take the press).
    int HandleUnderPointer(const wxPoint& point, CBriselView* view);
    // Whether the object, rotated, touches the rectangle.
    virtual bool Intersects(const wxRect& rect);
    // Whether the object lies partly inside the rectangle, ignoring rotation.
    virtual bool InRect(const wxRect& rect);
    virtual void MoveHandleTo(int handle, wxPoint point, CBriselView* view);
    virtual void OnOpen(CBriselView* view); // a double click on the object
    virtual void OnEditProperties();
    // "Restore Original Size": with apply, gives the object the size of
    // its own picture; true when the kind has such a size (with apply
    // false it only answers that, for the command's update rule). The base
    // has none.
    virtual bool RestoreOriginalSize(bool apply) { return (void)apply, false; }
    virtual void OnEditHTML();              // the "Object HTML" dialog
    // Where the "Object HTML" dialog puts this kind's texts (a
    // CHtmlPreview::ObjectMode: plain, table cell, or a tag that may sit in a
    // link), and the kind's own fifth text: the attributes of its link
    // ("Inside Anchor") or the start of its cell ("Inside Cell"); null for
    // kinds without one.
    virtual int GetObjectHtmlMode() { return 0; }
    virtual wxString* GetInsideAnchorOrCell() { return nullptr; }
    // A copy added to the item's page through the document when doc is given.
    virtual CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item);
    // Leaves the container's child list, then deletes this object.
    virtual void Remove(CBriselPageItem* item);
    virtual void OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point);
    virtual void OnLButtonUp(CBriselView* view, wxMouseEvent& event, const wxPoint& point);
    virtual void OnMouseMove(CBriselView* view, wxMouseEvent& event, const wxPoint& point);
    virtual bool IncludeEventAction(int action);
    // The event actions whose scripts the object's page needs, one bit per
    // action (1 << action): by default those IncludeEventAction answers for.
    // A kind that must write itself to know overrides it to write once.
    virtual uint64_t GetEventActions();
    // Copies the local images of "SetImage" events into the publish folder.
    virtual bool CopyObjectSpecificEventFiles(wxString& folder);
    virtual bool IncludeAnimation(wxString& name);
    virtual bool IncludeSwfObject();
    // The plain background picture, without size, repeat or position.
    virtual void DrawBackgroundImage(wxDC* dc, wxRect& rect, wxImage& image, wxBitmap* bitmap, wxString& file);
    // Whether one of the object's links contains the text.
    virtual bool IncludePopupScript(const wxString& text);
    virtual bool UseDIV();              // written inside a positioned wrapper div
    // Writes when the archive is storing, else reads; the archive's state.
    virtual bool Serialize(wxSerialize& ar);
    // The contents of the object's files inside a template.
    virtual void SerializeFileContents(wxSerialize& ar);
    // Brings the position, size, angle, paddings, margins and box-shadow
    // numbers read from a record into their ranges (core/StoredGeometry.h).
    void ClampStoredGeometry();
    // Reads the object's record as every reader of projects, pages, pasted
    // objects and undo snapshots does: Serialize, then, when the record was
    // accepted, every number it held brought into its range
    // (ClampStoredNumbers). False when the record is refused.
    bool ReadRecord(wxSerialize& ar);
    // Brings every number of the kind's record, once read whole, into the
    // range its inspector row accepts, so that drawing, hit-testing and the
    // markup never meet a number no designer could have given. Each kind
    // lists its own numbers (storedgeometry::ClampEach) after its base's.
    virtual void ClampStoredNumbers();
    // Keeps an object id read from a project (an object's own, its
    // container's, a container's child's) at -1 (none) or from 0 to where
    // the merge of a master page can still raise it by
    // CBriselDoc::MasterObjectIDBase: ids are the smallest numbers free on
    // a page, far below that.
    static void ClampStoredID(int& id);
    virtual wxRect GetPosition();       // the published rectangle
    virtual wxRect GetRealRect();       // the rectangle the object covers when drawn
    // Room the box shadow needs outside the rectangle.
    virtual int GetExtraSpace();
    // How far outside its rectangle (GetRealRect turned) the object may draw
    // on the canvas, in page pixels: the canvas's room around every object
    // (for shadows, outlines and labels), or less where a kind knows it
    // draws within less (a zoomed canvas draws each object into a picture
    // of its box that far around it, cleared and copied at every paint).
    virtual int GetPictureMargin();
    // Whether the object, as it is now, draws on a zoomed canvas alike
    // whatever part of it is painted and wherever the window begins (what
    // it scales drawn by whole device pixels, nothing else cut by the
    // paint's edges), so that the canvas draws it straight rather than
    // through a picture of its own: a plain picture does, and so do a plain
    // text and a rectangle.
    virtual bool DrawsAlikeScrolled() { return false; }
    // Whether the object, as it is now, draws on a zoomed canvas the same
    // at any place of a device's whole pixels it is drawn at, given the
    // same scale and the same corner of its box: it draws outlines, lines
    // and letters, and no picture, pattern or gradient that the image
    // library scales (those it places by a transformation rounded anew for
    // each place), so that it may be drawn in a picture it shares with
    // the objects drawn before it. A kind that draws alike scrolled does.
    virtual bool DrawsAlikeAnywhere() { return DrawsAlikeScrolled(); }
    // Whether the kind draws, of itself, only the part a paint reaches and
    // little else (a large form or layer, a long blog), so that a zoomed
    // canvas draws it in tiles where it is larger than the window rather
    // than whole, as it draws the rest.
    virtual bool DrawsOnlyPaintedPart() const { return false; }
    // The common inspector rows; kinds call these first.
    virtual void PopulatePropertyGrid(wxPropertyGridPage* page);
    virtual bool ApplyValue(wxPGProperty* property);
    // Whether value, typed into the inspector row named row, may be applied;
    // error says why not. The base checks the ID row.
    virtual bool CheckValue(const wxString& row, const wxVariant& value, wxString& error);
    virtual int GetBorderWidth();       // from the named style when one applies
    // The border the published element draws inside the object's box; its
    // wrapper is smaller by twice this on each axis.
    virtual int GetBoxBorderWidth();
    // The size of the element's wrapper for the object covering box (on the
    // page or at a breakpoint): box less the border its element draws, its
    // paddings and, when upright, its margins. The page's layout and every
    // breakpoint's size the wrapper by this one rule, so that the element
    // fills the designed box in each.
    wxSize GetContentSize(const wxRect& box);
    // The width and height the page's layout and a breakpoint's rule give
    // the object's outermost element for the object covering box: the
    // wrapper's (GetContentSize), unless the kind sizes that element itself
    // (less the border and padding its own rules draw inside the box) or its
    // wrapper holds paddings of the kind's own element.
    virtual wxSize GetLayoutElementSize(const wxRect& box) { return GetContentSize(box); }
    // Forgets generated file names (re-rendered images and the like).
    virtual void ResetUniqueName();
    // Adds the names of the generated pictures the object is published with
    // (empty until a name is chosen), so that no new picture takes them.
    virtual void GetGeneratedImageNames(wxArrayString& names);
    // The anchor name of a bookmark; null for every other kind.
    virtual const wxString* GetBookmarkAnchor() { return nullptr; }
    // The page of the site this object shows in place (a master page
    // object's), looked up now; null for every other kind.
    virtual CBriselPageItem* GetShownPage() { return nullptr; }
    virtual void DrawOutline(wxDC* dc);
    // The descriptor of the object's kind; the plain object's for a class
    // that has none.
    const CKindDescriptor& Kind() const;
    // Whether the kind draws text straight on the context given it
    // (CKindDescriptor::drawsTextOnCanvas).
    bool DrawsTextOnCanvas() const;
    virtual wxString GetBkColor();
    virtual wxString GetBkImage();
    // Copies the object's own files into the publish folder; false on failure.
    virtual bool CopyObjectSpecificFiles(wxString& folder, bool force);
    // What publishing the object would take into the site that the project
    // does not hold itself: files from outside projectFolder (any file when
    // it is empty) and code that runs on the web server, one line each, for
    // the question before a project from elsewhere is first published. The
    // base lists server code in the object's own HTML (before, inside and
    // after its tag).
    virtual void ListOutsideContent(const wxString& projectFolder, wxArrayString& lines);
    // Every local file publishing the object would take into the site, as
    // the object names it: its files, the local files its links name and
    // the pictures its events show; nothing for a kind whose files are told
    // as its items (CKindDescriptor::filesListedAsItems).
    void ListFilesTaken(wxArrayString& files);
    // Whether html holds code a web server runs ("<?", "<%"), and its first
    // part as the question shows it.
    static bool IsServerCode(const wxString& html);
    static wxString ShortCode(const wxString& html);
    // Why the last copying of the object's own files failed, in the user's
    // words; empty when the kind has nothing to add to its name.
    virtual wxString GetPublishError() const { return wxString(); }
    // What the user should know before the object goes online, though it
    // is published as it stands (a form on a page that runs no PHP).
    virtual wxString GetPublishWarning() const { return wxString(); }
    // The folders the published object's server code writes to, each
    // relative to the site's root folder and followed by what it keeps
    // there; none by default.
    virtual wxArrayString GetServerWrittenFolders() const { return wxArrayString(); }
    // The folders below the site's root folder (by their paths from it)
    // where the published object's server code keeps what no visitor's
    // request may fetch, so that the server may be told to answer nothing
    // there; none by default.
    virtual wxArrayString GetServerClosedFolders() const { return wxArrayString(); }
    // The links to the site that the published object's server code mails
    // (an upload's, an activation's), in words; none by default. Without
    // the site's address the server must work them out, and where it cannot
    // tell one that leads to it, the mails go without them.
    virtual wxString GetMailedLinks() const { return wxString(); }
    // Whether that warning is that visitors' input goes nowhere
    // (CKindDescriptor::warningLosesInput): such warnings are told first.
    bool PublishWarningLosesInput() const;
    // The addresses the published object sends mail to (a form's recipients,
    // a blog's comment address, a sign-up's administrator); none by default.
    virtual wxArrayString GetMailAddresses() const;
    // The warning that those of them of a domain kept for examples
    // (example.com, .test, ...) receive no mail: one per object, empty when
    // there are none.
    wxString GetExampleMailWarning() const;
    // The object's HTML, as WriteHTMLCode writes it.
    wxString GetHTMLCode(bool publish);
    // Appends the object's HTML to out, as the page's UTF-8 bytes: the one
    // place each kind writes its HTML. The flag is the kind's own (the
    // "Object HTML" dialog's text, or the bare element a container or a form
    // asks for); the page asks with false. The base writes nothing.
    virtual void WriteHTMLCode(CPageBuffer& out, bool publish);
    virtual wxString GetBeforeStylesHTML();
    virtual wxString GetHeaderHTML();
    virtual wxString GetValidateHTML();
    virtual wxString GetStartofPageHTML();
    // Event listeners written before the end of the body.
    virtual wxString GetEndofPageHTML();
    virtual wxString GetCSS();
    // Appends the rules GetCSS answers to out, as the page's UTF-8 bytes; a
    // kind that can write its rules straight as bytes overrides it, and
    // answers the same text.
    virtual void AppendCSS(CPageBuffer& out);
    virtual bool UseRealTimeValidation();
    virtual wxString GetDocumentReadyScript();
    // Drops the cached pictures; kinds that cache more call it.
    virtual void FreeMemory();
    // The page the object lies on is no longer shown: drops what FreeMemory
    // drops, but a kind may keep the picture it shows at its size on the
    // page (much smaller than a photograph's file), so that the page comes
    // back at once.
    virtual void FreeMemoryOfPageLeft() { FreeMemory(); }
    // Before an undo or redo replaces the object: what it worked out to draw
    // itself, for the object made anew in its place (null: nothing).
    virtual std::unique_ptr<CKeptDrawing> GiveUpDrawing() { return nullptr; }
    // After an undo or redo made the object anew: takes over what the
    // object of its id gave up, where that was drawn from the same record
    // in the same box; else leaves it as read.
    virtual void TakeOverDrawing(CKeptDrawing& /*kept*/) {}
    // After a paste made the object from the record of original (an object
    // of the same page): may draw as original draws while both stay as they
    // are, instead of working out its drawing anew.
    virtual void DrawAsCopyOf(CBriselObject& /*original*/) {}
    // None of the pictures the base's FreeMemory drops is held.
    bool HoldsNoCachedPictures() const
    {
        return !m_pLogoBitmap && !m_pBackgroundBitmap && !m_pBackgroundImage && !m_pBoxShadowBitmap &&
               !m_pBoxShadowPicture;
    }
    // Re-reads the look that comes from a style or theme.
    virtual void UpdateFromStyle();
    // The colour behind the object: its container's fill or the page background.
    virtual wxColour GetDocumentBackgroundColor();
    // Called after the object took a breakpoint's state (-1, 0 for the default layout).
    virtual void LoadBreakpointData(int maxWidth, int orientation);
    virtual bool IsResponsive();
    // Whether a breakpoint's rule gives the object the width and height it
    // has in that layout: a responsive object's does, and so does that of a
    // kind whose whole box follows the size the canvas shows it at there,
    // though it takes no share of a stretched container's size.
    virtual bool TakesLayoutSize() { return IsResponsive(); }
    // Extra CSS at a breakpoint, written after the object's media-query rule.
    virtual wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation);

    // ---- What each kind adds to its page's generation ----------------------

    // The custom HTML the object puts at a fixed place of its page document
    // (PageHtmlStartOfPage to PageHtmlEndOfPage); empty by default.
    virtual wxString GetPageHtml(int place);
    // Adds the style classes the object's links use, which the page's
    // hyperlink styles are written for; none by default.
    virtual void GetStyleClasses(wxArrayString& classes);
    // The parts the object's kind plays in its page's generation, one bit
    // each; none by default. A menu bar's page writes the menu bar script (a
    // jQuery menu is published without it), a go menu's the go menu script;
    // a page header or footer is moved to its place among the page's
    // objects; a kind that shows a page of the site is asked what that page
    // holds (ShowsPageRole). A raised object's wrapper stands above every
    // other object of the page (menu bars and jQuery menus, whose menus
    // open over the page); a page footer is placed last, a page header
    // that is no footer first.
    enum PageRole
    {
        RoleMenuBar = 1,
        RoleGoMenu = 2,
        RoleHeaderOrFooter = 4,
        RoleShowsPage = 8,
        RoleRaised = 16,
        RolePageFooter = 32,
        RoleSearchesSite = 64 // a site search box: the site is published with its search index
    };
    virtual unsigned GetPageRoles() { return 0; }
    // Whether the page needs the script that keeps form fields in the
    // browser's storage for the object.
    virtual bool UsesWebStorage() { return false; }
    // The plain text the site's search index takes from the object for its
    // "Text Only" source (a text's words, a table's cells), ending in a
    // blank; empty for the kinds without such text.
    virtual wxString GetIndexedText() { return wxString(); }
    // Takes the rectangle a layout of its page gives it: the default layout
    // (isDefault) or a breakpoint's, which the page shows while it asks. By
    // default the object takes the rectangle as it is.
    virtual void TakeLayoutRect(const wxRect& rect, bool isDefault);
    // Where the page writes the object's HTML when the object lies outside
    // every container. Asked after the object wrote its HTML, which may
    // settle it; only of objects that answer MayBePlacedApart.
    enum PagePlacement
    {
        PlacedByLayout = 0,    // among the page's positioned objects
        PlacedBeforeAsWritten, // before the page container, as written
        PlacedInOwnWrapper,    // before the page container, in a wrapper at its own rectangle
        PlacedBeforeAtOwnRect, // before the page container, its placeholders filled from its rectangle
        PlacedAfterAtOwnRect   // after the page container, likewise
    };
    virtual bool MayBePlacedApart() { return false; }
    virtual PagePlacement GetPagePlacement(bool centeredPage);
    // A container (a form and the kinds built on it) holds child objects and
    // writes them into its own HTML. It finds them in the list of the
    // objects being written, which the page lends it for as long as it
    // writes (null afterwards).
    virtual bool IsContainer() const { return false; }
    virtual void LendGenerationList(std::vector<CBriselObject*>* /*objects*/) {}

    // What the canvas asks a kind:
    //
    // The object ids of a container's children, in stacking order (first at
    // the bottom), which the canvas walks, copies and puts in order; null
    // for the kinds that hold none.
    virtual std::vector<int>* GetChildIDs() { return nullptr; }
    // Makes the object of that id a child, by the container's own rules (a
    // tab container puts it on its shown panel too); false when it refuses
    // it or holds no children.
    virtual bool AddChild(int /*id*/) { return false; }
    // Lets the child of that id go (from its panel too).
    virtual void RemoveChild(int /*id*/) {}
    // How a container shows children that reach past its box: 0 (visible)
    // it grows to hold them, 1 it clips them (hidden), 2 it scrolls to them
    // (scroll), 3 it scrolls once they reach past it (auto). A container of
    // any mode but 0 keeps a child moved partly past its box while the
    // child's top-left corner stays inside. 0 for the kinds that hold none.
    virtual int GetOverflowMode() const { return 0; }
    // Works out again whether the container's children reach past its box
    // (which its scroll bars show).
    virtual void NeedScrollBars() {}
    // Sets or clears the container's drop highlight: it draws itself
    // highlighted while an object dragged over it would stay in it or join it.
    virtual void SetDropHighlight(bool /*on*/) {}
    // Moves the child of that id in the container's own order as the
    // Arrange commands move it among the page's objects.
    enum StackStep
    {
        StackToFront,
        StackToBack,
        StackForward,
        StackBackward
    };
    virtual void RestackChild(int /*id*/, StackStep /*step*/) {}
    // Whether the user puts the container's fields in order ("Set Tab
    // Order", "Arrange Objects"): a form's; layers and the containers built
    // on them order their objects otherwise.
    virtual bool OrdersItsFields() const { return false; }
    // "Set Tab Order": the container shows its fields' numbers while the
    // clicks on them number them.
    virtual void BeginTabOrder() {}
    // Re-points the ids of other objects that the object holds (a
    // container's children, a tab panel's objects) once a paste gave those
    // objects new ids: old id to new; an id the map lacks stays.
    virtual void RenumberHeldIds(const std::map<int, int>& /*ids*/) {}
    // Gives the settings that name a place of the site other than as a
    // link (a form's Action by file name, a page guard's Member Store) the
    // object's new place, as map says (the object was pasted onto a page
    // in another folder or project, or moved with its page); one line for
    // each one cleared or given another, for the notice. True when a
    // setting changed.
    virtual bool MapSettings(const CAddressMap& /*map*/, wxArrayString& /*notes*/) { return false; }
    // Hands the object's document and page on to the objects it keeps to
    // itself (a table's cells), once it was given them.
    virtual void InitializePageItem() {}
    // Moves the object by (dx, dy) as a paste places it: its rectangle and
    // what it holds in page coordinates (a drawing's points, a merged
    // object's objects), each coordinate kept in the int range.
    virtual void MoveByOffset(int dx, int dy, CBriselView* view);
    // The objects merged into the object, which it owns (a merged
    // object's): "Split" gives them back to the page, and a merge takes them
    // in one by one; null for every other kind.
    virtual std::vector<CBriselObject*>* GetMergedObjects() { return nullptr; }
    // Whether "Edit Points" edits the object's points one by one (a
    // drawing's); m_bEditing says whether they are being edited.
    virtual bool HasEditablePoints() const { return false; }
    // Whether a press on the selected object's handle (its HitTest number)
    // drags the handle; false for a table's row and column strips, a press
    // on which picks cells.
    virtual bool DragsHandle(int /*handle*/) const { return true; }
    // A press on the selected object's handle that drags it (point in the
    // window, pagePoint on the page): the handle the drag moves from now
    // on, 0 for none. The base drags the handle pressed; a drawing whose
    // points are edited deletes a point on Ctrl+click (and drags nothing)
    // and puts a point where its side is pressed (and drags that).
    virtual int PressHandle(CBriselView* view, wxMouseEvent& event, const wxPoint& point, const wxPoint& pagePoint,
                            int handle);
    // Whether a press on the object moves it while a text is edited in
    // place; false for a table, a press on which picks the cell to edit.
    virtual bool MovesWhileTextIsEdited() const { return true; }
    // The Table menu's commands, which work on the one selected object
    // that is made of rows and columns of cells (HasCells: a table's).
    enum TableCommand
    {
        TableInsertRowsOrColumns,
        TableMergeCells,
        TableSplitCells,
        TableDeleteColumn,
        TableDeleteRow,
        TableColumnWidth,
        TableRowHeight,
        TableCellHtml
    };
    virtual bool HasCells() const { return false; }
    // Whether the command applies to the object as it stands (its menu
    // entry is enabled).
    virtual bool CanDoTableCommand(TableCommand /*command*/) { return false; }
    // Does it, asking in its dialog over parent where it asks; true when the
    // object changed.
    virtual bool DoTableCommand(TableCommand /*command*/, wxWindow* /*parent*/) { return false; }
    // Tab and Shift+Tab on a table: makes the next (backward: previous)
    // visible cell the current one, its text opened when open; false
    // without a current cell.
    virtual bool SelectNextCell(bool /*open*/, bool /*backward*/) { return false; }


    // ---- What each kind does on the canvas -----------------------------------

    // Finishes the object's insertion once the drag that drew it has ended
    // (objects/KindInsertion.h): the kind asks for its files, opens its
    // chooser or takes its defaults. False when the object is to leave the
    // page again (a chooser cancelled, a set-up that failed). The base keeps
    // the object as drawn.
    virtual bool FinishInsertion(CKindInsertion& insertion);
    // Adds the entries of the kind to the object menu the canvas opens on
    // it, after the entries every object has; editing: the object's text is
    // being edited. The base adds "Convert to Form" for the kinds whose
    // descriptor says they turn into a plain form, and nothing else.
    virtual void GetContextEntries(std::vector<CContextEntry>& entries, bool editing);
    // Adds what the page's error report says of the object besides what it
    // checks of every object (its position, size and ID): a title and an
    // explanation each, in the user's words; phpPage: its page is published
    // as PHP. The base reports a kind whose descriptor says it needs a PHP
    // page when it stands on another.
    virtual void GetReportedProblems(std::vector<std::pair<wxString, wxString>>& problems, bool phpPage);
    // The drag that was drawing the object out was broken off (the mouse
    // taken away): a kind that places itself on its release does it now.
    // The base keeps the object as it stands.
    virtual void OnInsertionBrokenOff(CBriselView* /*view*/) {}
    // Whether the object joins a form or layer it is dropped into; false for
    // the kinds that keep their own place on the page (a page header).
    virtual bool JoinsContainers() const { return true; }
    // Whether a handle drag with Shift held keeps the object square; false
    // for the kinds that size otherwise (a text grows with its lines, a
    // drawn line runs between its ends, points being edited move alone).
    virtual bool SquaresWithShift() const { return true; }
    // Whether it is drawn out from its start to its end by its own handles
    // (a drawn line), not spanned from the press like a box.
    virtual bool IsDrawnAsStroke() const { return false; }
    // Whether a handle drag now sizes the object's crop, not the object
    // (a picture in crop mode).
    virtual bool IsCropping() const { return false; }
    // The handle a drag on the object's outline inserted during the last
    // MoveHandleTo (a point on a drawing's side), which the dragging tool
    // takes over; 0 when none was inserted.
    virtual int TakeInsertedHandle() { return 0; }
    // Ends the editing of the object's points (a drawing's); false when
    // they were not being edited.
    virtual bool EndPointEditing() { return false; }

    // ---- The canvas's floating layout of a page -------------------------------

    // Takes the object's fixed place on its page again (a page header or
    // footer: its page edge at full width); true when it moved.
    virtual bool PinToPage(CBriselView* /*view*/) { return false; }
    // Lays out the object's own floating children in rows (a layer's); true
    // when one moved.
    virtual bool CalculateFloatingLayout(CBriselView* /*view*/) { return false; }
    // Where the object stands among the page's floating objects, which the
    // canvas lays out in rows: floating page headers first, then floating
    // layers, then floating page footers.
    enum FloatingPlace
    {
        NotFloating = 0,
        FloatsFirst,
        FloatsAmongLayers,
        FloatsLast
    };
    virtual FloatingPlace GetFloatingPlace() const { return NotFloating; }
    // A floating object's "Floating Mode" (0 default, 1 clear left, 2 full
    // width) and "Direction" (0 left, 1 right).
    virtual int GetFloatingMode() const { return 0; }
    virtual int GetFloatingDirection() const { return 0; }

    // What the pages, the generator and the dialogs ask a kind:

    // Whether the event dialogs list the object as a target, and the
    // animation dialog as an object to animate (CKindDescriptor::eventTarget,
    // animationTarget).
    bool IsEventTarget() const;
    bool IsAnimationTarget() const;
    // The group name of a radio button, which a new one in the same form
    // joins; null for every other kind.
    virtual const wxString* GetRadioGroup() { return nullptr; }
    // Whether selecting the object brings up the picture toolbar (its
    // effects, crop and hot spots).
    virtual bool ShowsPictureToolbar() const { return false; }
    // The package of the extension whose code the object publishes (an
    // add-on's), whose help the Help command opens; empty for the others.
    virtual wxString GetExtensionPackage() const { return wxString(); }
    // Whether the object's output is made from what other pages hold
    // (CKindDescriptor::readsOtherPages).
    bool ReadsOtherPages() const;
    // The ids of the objects a container holds, in their order; null for
    // the kinds that hold none.
    virtual const std::vector<int>* GetChildIDs() const { return nullptr; }
    // Takes the object with that id out of the container's children (and
    // out of a tab panel's list); false when it holds no such child.
    virtual bool RemoveObject(int /*id*/) { return false; }
    // Adds by to every id of another object the object keeps (a container's
    // children, each tab panel's list), when its page's objects are
    // numbered anew.
    virtual void ShiftHeldIDs(int /*by*/) {}
    // The code of an HTML snippet that runs on the web server (a snippet at
    // the start of the page, or one holding "<?"); null for the others.
    virtual const wxString* GetServerSnippet() { return nullptr; }
    // Whether the page needs the form processor script for the object (a
    // form that sends its fields through it).
    virtual bool UsesFormProcessor() { return false; }
    // The size the object takes by itself in a column width pixels wide,
    // which an imported page without positions stacks its objects in: a
    // text's lines at that width, a picture's own size; false when it has
    // none (it keeps its box).
    virtual bool GetStackedSize(wxDC* /*dc*/, int /*width*/, wxSize& /*size*/) { return false; }
    // The objects a merged object holds and draws at their own places, which
    // move with it; null for every other kind.
    virtual const std::vector<CBriselObject*>* GetMergedMembers() const { return nullptr; }
    // The content placeholder of a master page, the place the pages that
    // use the master page put their objects: the object itself; null for
    // every other kind.
    virtual CWebContentPlaceHolder* GetContentPlaceHolder() { return nullptr; }
    // Whether a page the object shows holds an object that plays the page
    // role (GetPageRoles), one level down for each page shown; false by
    // default. Asked only of kinds whose GetPageRoles answers RoleShowsPage.
    virtual bool ShowsPageRole(unsigned /*role*/) { return false; }
    // The link of the page the object shows in place, as stored (a master
    // page object's); null for every other kind.
    virtual const wxString* GetShownPageLink() const { return nullptr; }
    // The size the object needs to show its page as that page stands now;
    // its own size for the kinds that show none.
    virtual wxSize GetShownPageSize() { return m_rect.GetSize(); }
    // How far the object's drawing reaches past its real rectangle to the
    // right and below (a line's arrow heads).
    virtual long long GetDrawingOverhang() const { return 0; }
    // The name links open their page in when they target the object (an
    // inline frame's Name row, as typed); null for every other kind.
    virtual const wxString* GetStoredFrameName() const { return nullptr; }
    // Hands the object's text the document's style sheet (every text of
    // the project takes it), or the sheet it was handed last that it has not
    // looked at yet; the kinds without such text do nothing.
    virtual void ApplyStyleSheet(wxRichTextStyleSheet* /*sheet*/) {}
    virtual void ApplyPendingStyleSheet() {}
    // After the named styles were edited (before: the sheet as it was):
    // the words of the object's text that name a style show the style as
    // it now is, as the page's rule does, wherever they showed it as it
    // was; what was given them over the style stays, as it does on the
    // page. The kinds without such text do nothing.
    virtual void FollowEditedStyles(const wxRichTextStyleSheet& /*before*/, wxRichTextStyleSheet* /*after*/) {}

    // ---- Model, archive, copying (BriselObject.cpp) ------------------------

    void DestroyBoxShadow();
    // Copies the shared members, the angle included, into target (not the
    // ids, name, rectangle, locked flag, reserved int, skip-own-files flag or
    // change flags).
    void CloneBaseMembers(CBriselObject* target);
    // Gives target this object's id, container, name, visibility, group and
    // locked flag: a copy answers to them, whatever the document gave it.
    void CopyIdentityTo(CBriselObject* target) const;
    void DrawWarningIcon(wxDC* dc);

    // ---- Geometry and drawing aids (BriselObjectGeometry.cpp) --------------

    // The 6 x 6 hit rectangle of a handle, rotated with the object.
    wxRect GetHandleRect(int handle, CBriselView* view);
    // The stock resize cursor of a handle of an object turned by angle
    // degrees; wxCURSOR_NONE for a handle outside 1 to 8.
    static wxStockCursor GetHandleCursorId(int handle, int angle);
    // The visible flag of the object and of every container above it.
    bool IsVisible();
    // Asks the document to redraw its views; nothing without a document.
    void Invalidate();
    void DrawScrollBar(wxDC* dc, const wxRect& rect, int position);
    // The object's ID as a small label at the top-left of rect.
    void DrawID(wxDC* dc, wxRect& rect, wxColour colour);
    // The publish sub-folder of the file's type, created below destination.
    wxString PrepareImagesFolder(wxString& destination, const wxString& file);

    // ---- Links and scripts (BriselObjectScript.cpp) ------------------------

    // The link with its internal "smartlink://" part resolved for this page.
    wxString GetURLFromSmartLink(wxString& link);
    // One event's statement, without a trailing ";".
    wxString GetEventValue(CEventEx& event);
    // The event attributes of the object's element.
    wxString GetEventsHTML();
    // Appends the same attributes to out, as bytes (they are ASCII) or as
    // characters.
    void AppendEventsHTML(std::string& out);
    // Writes what AppendEventsHTML(std::string&) appends into room (size
    // bytes) and answers its length, when all of it is written without
    // asking for the statements (most events show or hide an object) and
    // fits; answers std::string::npos otherwise, room's bytes of no use.
    size_t PutEventsHTML(char* room, size_t size);
    void AppendEventsHTML(wxString& out);
    // Event targets equal to oldName are renamed to newName.
    void UpdateEventRefferers(wxString& oldName, wxString& newName);

    // ---- Fills, backgrounds, shadow, styles (BriselObjectStyle.cpp) --------

    void DrawFillEffect(wxDC* dc, wxRect& rect);
    // Writes the generated background picture when the fill needs one.
    bool GenerateBackgroundImage(wxString& destinationFolder);
    // The same for the element named id (a wrapper, a table's cell): the
    // picture is named after it.
    bool GenerateBackgroundImage(wxString& destinationFolder, const wxString& id);
    // Page name, "_", the object's ID and "_bkgrnd.png".
    wxString GetBackgroundFileName();
    // The same with id in place of the object's ID.
    wxString GetBackgroundFileName(const wxString& id);
    // A background picture with the object's size, repeat and positions.
    void DrawBackgroundImageEx(wxDC* dc, wxRect& rect, wxImage& image, wxString& file);
    // The named style's background; false when no style applies.
    bool DrawBackgroundStyle(wxDC* dc, wxRect& rect);
    // Loads a picture, not trying again the file that failed last.
    bool LoadObjectImage(wxBitmap& bitmap, const wxString& file);
    void LoadLogo(const char* const* xpmData, const wxColour& maskColour);
    void LoadLogo(const unsigned char* bytes, size_t length);
    void DrawLogo(wxDC* dc, bool framed);
    void DrawBoxShadow(wxDC* dc, bool whole);
    void DrawBoxShadowRect(wxDC* dc, wxRect& rect, bool whole);
    void ProperyInsertShadow(wxPropertyGridPage* page);
    bool PropertyApplyShadow(wxPGProperty* property);
    // The background CSS declarations.
    wxString GetBackgroundHTML();
    // Those of the element named id, whose generated picture is named after it.
    wxString GetBackgroundHTML(const wxString& id);
    // Style-derived getters: the named style's value when one applies.
    int GetBorderStyle();
    int GetBorderRadius();
    wxColour GetBorderColor();
    wxColour GetTextColor();
    wxColour GetBackgroundColor();
    wxFont* GetStyleFont(); // a new font the caller deletes, or null
    // The rectangle covered when rotated; always true.
    bool GetRectFromAngle(wxRect& rect);
    bool GetBoundingRect(wxRect& rect);
    // Look-ups by ID on the page, the pages it embeds and a master page being merged.
    bool UseDivPrefix(wxString& id);
    bool IsKindOfEx(wxString& id, const wxClassInfo* classInfo);
    bool IsDialog(wxString& id, int mode);
    wxString GetMarginCSS();
    wxString GetTransitionCSS(bool wrapper);
    // The transitions' rules for the element named id.
    wxString GetTransitionCSSOf(const wxString& id);
    wxString GetAnimationCSS();
    bool HasBreakpoints();
    bool UseHTML5();
    bool UseXHTML();
    void FineTuneFontSize(wxString& css, float delta);

    // ---- Files and replace (BriselObjectFiles.cpp) -------------------------

    bool PublishFile(wxString& folder, const wxString& file);
    void CopyLinkedFile(wxString& folder, wxString& link);
    void CopyLinkedFiles(wxString& html, wxString& folder);
    void ReplaceFileLinks(wxString& html, bool smartLinks);
    wxString GetRealURL(wxString& link);
    bool IsCurrentPage(wxString& link);
    // The local files of the object's links, as assets.
    int GetAssetCountEx();
    wxString GetAssetFileNameEx(int n);
    void SetAssetFileNameEx(int n, wxString file);
    // Files a kind names in single fields, listed after the files it lists
    // otherwise: the fields that name a file, in the order given.
    static int CountFileFields(std::initializer_list<const wxString*> fields);
    // The field of the index-th of them, or null.
    static wxString* FileFieldAt(std::initializer_list<wxString*> fields, int index);
    // Gives the kind's single fields that name a file (its only files) and
    // what a new name in one of them reloads: the object's GetAssetCount,
    // GetAssetFileName and SetAssetFileName then answer from them. A kind's
    // constructor gives them.
    void TakeFileFields(std::initializer_list<wxString*> fields, std::function<void()> reload);
    // Replaces colour by newColour when it equals oldColour and fieldKind is in kind.
    void ReplaceColorHelper(wxColour& colour, wxColour oldColour, wxColour newColour, int kind, int fieldKind);

    // ---- Common inspector rows (BriselObjectRows.cpp) -----------------------

    // Appends the "Margin" row with its children top, right, bottom and left
    // at the end of the page, collapsed. PopulatePropertyGrid calls it unless
    // the margin rows are hidden; a kind that wants its margins elsewhere
    // keeps them hidden and calls it itself.
    void ProperyInsertMargin(wxPropertyGridPage* page);
    // Applies an edited margin row; false for any other row.
    bool PropertyApplyMargin(wxPGProperty* property);

    // ---- Members -----------------------------------------------------------

    // The document and the page the object belongs to.
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;

    // Identity and geometry.
    int m_nObjectID;    // unique on its page
    int m_nContainerID; // object id of the container, -1 for none
    int m_nGroupID;     // -1 for none
    int m_nReserved;    // stored and kept; nothing reads it
    wxString m_strID;   // the object's name and element id
    wxRect m_rect;
    int m_nAngle;       // degrees, clockwise about the centre
    int m_nHorizontalAlign;
    int m_nVerticalAlign;
    bool m_bLocked;
    bool m_bVisible;
    // What the merge into a master page added to the object's position while
    // the page is generated; (0, 0) otherwise.
    wxPoint m_ptMergeOffset = wxPoint(0, 0);

    // Fill and background.
    wxColour m_colFill;
    wxColour m_colFill2;        // second colour of a two-colour gradient
    bool m_bTransparent;
    bool m_bColorBehindImage;
    int m_nFillType;            // FillSolid ... FillEmpty
    int m_nImageRepeat;         // 0 repeat, 1 repeat-x, 2 repeat-y, 3 no-repeat
    int m_nImageHorizontalPos;  // 0 left, 1 center, 2 right
    int m_nImageVerticalPos;    // 0 top, 1 center, 2 bottom
    int m_nGradientStyle;       // gradient direction 0 to 23
    int m_nGradientOption;      // stored by the kinds that use it
    int m_nPatternStyle;        // hatch pattern of fill type 5
    wxString m_strBackgroundImage; // stored by each kind
    wxString m_strBackgroundSize; // CSS background-size text
    wxString m_strGradientName; // named gradient of the application
    int m_nOpacity;             // percent

    // Border, shadow, spacing and text.
    int m_nBorderStyle;         // 0 no border
    int m_nBorderWidth;         // stored by each kind
    int m_nBorderRadius;
    wxColour m_colBorder;       // stored by each kind
    int m_nShadowBlur;
    int m_nShadowOffsetX;
    int m_nShadowOffsetY;
    int m_nShadowOpacity;       // 50 is full strength; stored by the kinds that use it
    wxColour m_colShadow;
    wxColour m_colImageShadow;  // drop shadow of image-like kinds
    int m_nImageShadowOffsetX;
    int m_nImageShadowOffsetY;
    int m_nPaddingLeft;
    int m_nPaddingTop;
    int m_nPaddingRight;
    int m_nPaddingBottom;
    int m_nMarginLeft;
    int m_nMarginTop;
    int m_nMarginRight;
    int m_nMarginBottom;
    wxString m_strFontFamily;
    int m_nFontSize;
    wxColour m_colText;

    // HTML, styles and publishing.
    wxString m_strBeforeTag;
    wxString m_strInsideTag;
    wxString m_strAfterTag;
    wxString m_strCustomStyle;
    wxString m_strStyle;        // name of the site style applied
    wxString m_strTabIndex;
    bool m_bResponsive;
    bool m_bIncludeVisibility;
    bool m_bSkipOwnFiles;       // page generation does not copy the object's files
    bool m_bAssetsModified;
    bool m_bFilesModified;
    // What WordsReplaced answers: set by the kinds that can tell whether
    // their last ReplaceText changed their words.
    bool m_bWordsReplaced = false;
    // The fields TakeFileFields gave; a copy of an object keeps those of
    // its own constructor, never pointers into the original.
    struct SFileFields
    {
        SFileFields() = default;
        SFileFields(const SFileFields&) {}
        SFileFields& operator=(const SFileFields&) { return *this; }
        std::vector<wxString*> m_fields;
        std::function<void()> m_reload;
    } m_FileFields;

    // Owned lists.
    CArrayOfEvents m_arrEvents;
    CArrayAnimation m_arrAnimations;
    CArrayTransition m_arrTransitions;

    // Editing state, never stored.
    bool m_bEditing;
    bool m_bRenderDirty;        // cached renderings are rebuilt before the next paint
    bool m_bHidePositionRows;
    bool m_bHideOpacityRow;
    bool m_bHideMarginRows;
    bool m_bRotatable;
    bool m_bRestrictedHTML;     // the object-HTML dialog hides inside tag and custom style
    bool m_bIgnoreShadowOffsets;
    bool m_bResizing;

    // Views and cached pictures.
    CBriselView* m_pView = nullptr;
    wxBitmap* m_pLogoBitmap = nullptr;       // owned
    int m_nLogoWidth = 0;
    int m_nLogoHeight = 0;
    wxBitmap* m_pBackgroundBitmap = nullptr; // owned
    wxImage* m_pBackgroundImage = nullptr;   // owned
    wxBitmap* m_pBoxShadowBitmap = nullptr;  // owned
    // A shadow too large for one picture, kept as the shadow of a smaller
    // box whose middle stands for the rest (owned; null beside the bitmap).
    CBoxShadowPicture* m_pBoxShadowPicture = nullptr;
    wxString m_strLastFailedImage;           // not tried again until another loads
};

// The text a list shows for a link; doc may be null.
wxString GetSmartLinkDescription(const wxString& link, CBriselDoc* doc);
// The text a list shows for a link whose page links appear as URLs seen from item.
wxString GetDisplayURL(const wxString& link, CBriselDoc* doc, CBriselPageItem* item);
