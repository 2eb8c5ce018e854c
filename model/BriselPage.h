// CBriselPage: one web page of the project: the ordered list of its page
// objects (list order is drawing order, first drawn first) and every setting
// of the page as a whole. Each site-tree item holds exactly one page. The page
// is the unit of undo through its CUndo base.
//
// The implementation is split by concern:
//   BriselPage.cpp         construction, copy, assets, generation queries,
//                          breakpoints
//   BriselPageFile.cpp     the page record and snapshot undo
//   BriselPageHtml.cpp     page HTML snippets, the Page HTML dialog, page size
//   BriselPageReplace.cpp  global replace on the page and its objects
//   BriselDocTemplate.cpp  the page's share of a template's embedded files
#pragma once

#include "model/BreakPoint.h"
#include "model/EventEx.h"
#include "model/GuideLine.h"
#include "model/Undo.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class wxArrayString;
class wxClassInfo;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridPage;
class wxSerialize;

class CBriselDoc;
class CBriselObject;
class CBriselPageItem;
class CWebContentPlaceHolder;

// The answers of a page's objects that loading a page generator needs, found
// in one visit of each object: the same answers, in the same order, as asking
// the page's one-question walks (CollectPageHtml, IncludeSwfObject, GetTheme,
// IncludeResource, HasObject, FindPopupScripts, GetEventActions, the forms'
// storage switch, GetStyleClasses, GetStyles, IncludeAnimation, IncludeFonts)
// one after the other. A large page does not fit the caches, so each walk
// that touches every object again costs about as much as the asking itself.
struct CPageGenerationFacts
{
    // Asked for by the caller before the walk. The objects answer for
    // their own kinds (CBriselObject::GetPageRoles) and for the pages they
    // show (CBriselObject::ShowsPageRole).
    // The names of the key-frame animations to ask each object about.
    std::vector<wxString> m_AnimationNames;
    // Where the objects add their library files and fonts; no fonts are
    // asked for without a list.
    wxArrayString* m_pResources = nullptr;
    wxArrayString* m_pFonts = nullptr;

    // The answers. m_Snippets[i] holds the snippets of custom HTML position 2 + i.
    std::array<wxString, 6> m_Snippets;
    bool m_bSwfObject = false;
    bool m_bTheme = false;
    bool m_bMenuBar = false;
    bool m_bGoMenu = false;
    bool m_bPopupWindow = false;
    // The objects that link to the lightbox script, in page order.
    std::vector<const CBriselObject*> m_LightBoxObjects;
    // The event actions of the objects (not the page's own), one bit each.
    uint64_t m_nEventActions = 0;
    bool m_bWebStorage = false;
    // An object is a page header or footer: only then does sorting the
    // objects move any.
    bool m_bHeaderOrFooter = false;
    wxArrayString m_StyleClasses;
    wxArrayString m_StyleNames;
    // One flag per name of m_AnimationNames: an object runs it.
    std::vector<char> m_AnimationUsed;
};

class CBriselPage : public wxObject, public CUndo
{
    wxDECLARE_DYNAMIC_CLASS(CBriselPage);

public:
    // The version the page record is written with.
    static constexpr int CurrentRecordVersion = 305;
    // Page sizes read from a record are cut to this.
    static constexpr int MaxPageSize = 32767;

    CBriselPage();
    // Copies the settings and clones the other page's objects onto this page;
    // this page must already have its document and page item.
    CBriselPage& operator=(const CBriselPage& other);
    ~CBriselPage() override;

    CBriselPage(const CBriselPage&) = delete;

    // ---- Virtual operations, in slot order ----------------------------------

    // Records the page's state as an undo snapshot.
    void CheckPoint() override;
    virtual int GetAssetCount();
    // 0 background image, 1 second asset file, 2 favorites icon.
    virtual wxString GetAssetFileName(int index);
    virtual void SetAssetFileName(int index, wxString& name);
    // The page record; the archive's state.
    bool Serialize(wxSerialize& ar) override;
    // Deletes the objects and empties guides, page events and breakpoints.
    void DeleteContents() override;
    // Does nothing: the title is set through the inspector rows.
    virtual void SetTitle(wxString& title);

    // ---- Undo (BriselPageFile.cpp) --------------------------------------------

    // Takes the first snapshot, of the page as it stands, when the page has
    // none yet, so that the first change made on it can be undone; writes
    // the snapshot of the last change when that waits (CheckPointLater), so
    // that the next change starts from it. The view calls it whenever it
    // shows a page; every gesture and edit, before it changes anything.
    // Leaves the last-change date alone.
    void EnsureUndoBaseline();
    // What CheckPoint does, but only when the page differs from its newest
    // snapshot: then the snapshot is kept (the redo list emptied, the change
    // date set) and the answer is true. An unchanged page gets no undo step.
    // The change date and the modified flags, which move without the page
    // changing, are left out of the comparison. The page is written once,
    // apart from the first change after its modified flags moved.
    bool CheckPointIfChanged();
    // CheckPointIfChanged for an edit known to have changed the page: the
    // step is kept (the redo list emptied, the change date set) without
    // writing the page, whose snapshot is written later, with the flags and
    // date of now (TakeDeferredSnapshot, which the document calls after the
    // views painted and before anything reads the pages as the steps hold
    // them). A page with nothing to compare with is written at once. True.
    bool CheckPointLater();
    // Writes the snapshot CheckPointLater left waiting, as the step was
    // made.
    void TakeDeferredSnapshot() override;
    // After an edit of the site, which has no undo of its own, rewrote the
    // page (its links by file name, for a move of pages): every other state
    // of the page that undo and redo bring back is rewritten the same way,
    // so that none of them brings back what the edit changed. rewrite
    // rewrites the page it is given and tells whether it changed it;
    // changed tells whether the edit changed this page. The newest step,
    // which held the page as it stood before the edit, then holds it as it
    // stands; each other state is rewritten when undo or redo brings it
    // back, and its step then holds it rewritten. The steps keep their
    // numbers; no step is added.
    using CStateRewrite = std::function<bool(CBriselPage&)>;
    void RewriteUndoStates(bool changed, const CStateRewrite& rewrite);

    // ---- Page, objects, generation queries (BriselPage.cpp) -----------------

    bool IsHtmlModified() const { return m_bHtmlModified; }
    // Marking the output modified also gives the page a new revision.
    void SetHtmlModified(bool modified)
    {
        m_bHtmlModified = modified;
        if (modified)
            NewRevision();
    }
    // A number that no other state of any page had in this run of the
    // program: every change of the page's output marks it modified, and an
    // undo, a redo, a copy or a read gives it a new one too, so that an
    // unchanged revision means an unchanged page.
    unsigned long long GetRevision() const { return m_nRevision; }
    void NewRevision();
    // What publishing learnt of the page at one revision: the files its
    // output is made from besides its record, and whether an object of it
    // shows what other pages hold. Kept by the publish, valid while the
    // revision stands.
    struct SPublishInputs
    {
        unsigned long long m_nRevision = 0;
        std::vector<wxString> m_Files;
        bool m_bReadsOtherPages = false;
    };
    SPublishInputs m_PublishInputs;
    // Sets the three asset flags and every object's assets-modified state.
    void SetAssetsModified(bool modified);
    wxColour GetBackgroundColor() const { return m_colBackground; }

    // Whether an object of the page plays the page role
    // (CBriselObject::GetPageRoles), or a page one of them shows holds one.
    bool HoldsPageRole(unsigned role);
    bool IncludeEventAction(int action);
    // The event actions of the page and its objects, one bit per action
    // (1 << action), each object asked once.
    uint64_t GetEventActions();
    bool IncludeAnimation(wxString& name);
    bool IncludePopupScript(const wxString& kind);
    // Whether an object links to the popup-window script, and the objects
    // that link to the lightbox script, in one walk of the objects.
    void FindPopupScripts(bool& popupWindow, std::vector<const CBriselObject*>& lightBox);
    // The answers of the page's objects that loading a generator needs, each
    // object visited once (see CPageGenerationFacts).
    void CollectGenerationFacts(CPageGenerationFacts& facts);
    bool IncludeSwfObject();
    bool IncludePlaySound();
    void IncludeResource(wxArrayString& files);
    void IncludeFonts(wxArrayString& fonts);
    void GetStyles(wxArrayString& styles);
    // The CSS class names that links use in the objects' HTML.
    void GetStyleClasses(wxArrayString& classes);
    // The jQuery UI theme when an object uses one, else "".
    wxString GetTheme();
    // The folder of the page's jQuery UI theme, with a trailing separator.
    wxString GetThemePath();
    void ResetUniqueNames();
    void FreeMemory();

    // ---- Breakpoints (BriselPage.cpp) ----------------------------------------

    // Shows breakpoint index, or the default layout for -1.
    void SelectBreakpoint(int index);
    void StoreDefaultBreakpoint();
    void LoadDefaultBreakpoint();
    // The index of the breakpoint with that width and orientation, or -1.
    int BreakpointAvailable(int maxWidth, int orientation);
    // The max width of the breakpoint shown and its orientation, or -1.
    int GetCurrentBreakpoint(int& orientation);

    // ---- Inspector rows, page HTML, size, templates, replace (BriselPage.cpp) --

    void PopulatePropertyGrid(wxPropertyGridPage* page);
    void PropertyGridCleanup(wxPropertyGrid* grid);
    // True for every row, applied or not.
    bool ApplyValue(wxPGProperty* property);
    // The snippets the page's objects contribute at custom HTML position 2 to 7.
    wxString GetPageHtml(int position);
    // The snippets of all six positions in one walk of the objects:
    // texts[i] holds those of position 2 + i.
    void CollectPageHtml(std::array<wxString, 6>& texts);
    // The stored size, or with automatic page size the size the objects need.
    wxSize CalculatePageSize();
    // The Page HTML dialog; accepting it stores the six custom HTML texts and
    // marks the page modified through the document.
    void OnPageHTML();
    // The page as the Page HTML dialog shows it: generated from the page's
    // own objects without its custom HTML texts (only the objects' snippets
    // stand at their places), as XHTML for an XHTML page.
    wxString GetPageHtmlPreview();
    // The six custom HTML texts in the order of their insertion points:
    // start of page, head, inside the body tag, after the body tag, before
    // the end of the body, end of page.
    void GetCustomHtml(wxArrayString& texts) const;
    // Takes the six texts in that order; missing ones become empty.
    void SetCustomHtml(const wxArrayString& texts);
    // This page's share of a template's embedded-files section.
    void SerializeFileContents(wxSerialize& ar);
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind, wxString& filter);
    void ReplaceURL(wxString& oldText, wxString& newText, wxString& filter);
    void ReplaceFileName(wxString& oldName, wxString& newName, wxString& filter);
    void ReplaceFontName(wxString& oldName, wxString& newName, wxString& filter);
    void ReplaceFontSize(int oldSize, int newSize, wxString& filter);
    // True when the page certainly changed: words of an object that tells
    // (CBriselObject::WordsReplaced) or of the page's own texts became other
    // words. False when nothing changed or an object may have changed
    // without telling.
    bool ReplaceText(wxString& find, wxString& replace, wxString& filter, bool matchCase, bool wholeWord);
    // A new ID is cleaned for use as an element id; when it ends up empty or
    // taken by another object of the page the object keeps its ID, and the
    // refused new ID is added to refused when given.
    void ReplaceObjectID(wxString& find, wxString& replace, wxString& filter, bool matchCase, bool wholeWord,
                         wxArrayString* refused = nullptr);
    // Renames an event target in every object of the page (not the page's own events).
    void UpdateEventRefferers(wxString& oldName, wxString& newName);
    bool IsPageInFilter(wxString& filter);
    bool IsObjectInFilter(CBriselObject* object, wxString& filter);

    // ---- Members -------------------------------------------------------------

    // Links and collections.
    CBriselPageItem* m_pPageItem = nullptr;
    CBriselDoc* m_pDoc = nullptr;
    std::vector<CBriselObject*> m_arrObjects; // owned, drawing order
    CArrayGuideLine m_arrGuides;
    CArrayOfEvents m_arrEvents;               // the page's own events
    CArrayBreakPoint m_arrBreakPoints;
    CBreakPoint m_DefaultLayout;  // the layout without breakpoint while one is shown; not stored
    int m_nCurrentBreakpoint = -1; // -1 for the default layout; not stored
    int m_nInitialInsertionPoint = 0; // first position the Page HTML dialog shows; not stored
    int m_nRecordVersion = CurrentRecordVersion; // of the page record being read

    // Colours.
    wxColour m_colBackground;
    wxColour m_colText;
    wxColour m_colLink;
    wxColour m_colVisitedLink;
    wxColour m_colActiveLink;
    wxColour m_colHoverLink;
    wxColour m_colGradient;       // second colour of a gradient background

    // Texts.
    wxString m_strTitle;
    wxString m_strName;           // copy of the item's name
    wxString m_strBackgroundImage; // asset 0
    wxString m_strBackgroundSize;
    wxString m_strFavIcon;        // asset 2
    wxString m_strAssetFile;      // asset 1
    wxString m_strFontFamily;
    wxString m_strLineHeight;
    wxString m_strHeadHtml;       // position 3
    wxString m_strBodyTagHtml;    // position 4
    wxString m_strAfterBodyHtml;  // position 5
    wxString m_strBeforeBodyEndHtml; // position 6
    wxString m_strStartOfPageHtml;   // position 2
    wxString m_strEndOfPageHtml;     // position 7
    wxString m_strAuthor;
    wxString m_strDescription;
    wxString m_strKeywords;
    wxString m_strCategories;
    wxString m_strGenerator;
    wxString m_strMetaTags;       // user-defined, written unchanged
    wxString m_strExtension;      // "htm", "html" or "php"
    wxString m_strCharset;
    wxString m_strLanguage;
    wxString m_strExpires;
    wxString m_strRedirectURL;
    wxString m_strMasterPage;     // "smartlink://page%05d"
    wxString m_strTheme;          // jQuery UI theme folder name

    // Integers; choices are 0-based positions in their row's list.
    wxSize m_sizePage;            // page width and height
    int m_nFontSize;
    int m_nUnderlineMode;         // 0 never, 1 always, 2 on hover
    int m_nBackgroundMode;        // 0 solid, 1 image, 2 gradient, 3 transparent
    int m_nBackgroundRepeat;      // 0 both, 1 horizontally, 2 vertically, 3 none
    int m_nBackgroundHorizontalAlign;
    int m_nBackgroundVerticalAlign;
    int m_nGradientStyle;         // 0 horizontal, 1 vertical
    int m_nDocType;               // 0 none, 1 HTML 4.01, 2 XHTML 1.0, 3 HTML5
    int m_nIECompatibility;
    int m_nRobots;
    int m_nRevisitAfter;
    int m_nOverflowX;
    int m_nOverflowY;
    int m_nTextDirection;         // 0 left to right, 1 right to left
    int m_nRedirectDelay;         // seconds
    int m_nJQueryVersion;         // 0 1.7.2, 1 1.11.2, 2 2.1.3
    int m_nPhpVersion;            // 0 PHP4, 1 PHP5
    int m_nSiteMapPriority;       // index into "1.0" ... "0"
    int m_nSiteMapFrequency;      // index into "always" ... "never"
    int m_nAssetValue;            // kept beside the second asset file
    int m_nStackingWidth;         // compared by text menus with breakpoint widths
    int m_nReservedB;             // carried through; nothing reads it

    // Flags.
    bool m_bAutoPageSize;         // stored inverted
    bool m_bCenterInBrowser;
    bool m_bLayoutFlag2;
    bool m_bLayoutFlag3;
    bool m_bImageToolbarOff;
    bool m_bByteOrderMark;
    bool m_bRedirect;
    bool m_bMasterPage;
    bool m_bDoNotPublish;
    bool m_bReserved;             // carried through; nothing reads it
    bool m_bNotInSearchIndex;
    bool m_bNotInSiteMap;
    bool m_bBreakpointsEnabled;
    bool m_bIncludeMinWidth;
    bool m_bHtmlModified;
    unsigned long long m_nRevision = 0; // see GetRevision
    bool m_bAssetsModified1;
    bool m_bAssetsModified2;      // also set when the background image changes
    bool m_bAssetsModified3;

    wxDateTime m_dtLastChange;    // the site map's modification date

protected:
    // The objects read anew take over what the objects they replace
    // worked out to draw themselves (see CBriselObject::GiveUpDrawing).
    void RestoreSnapshot(wxMemoryOutputStream* stream) override;
    void SnapshotLoaded() override;

private:
    // The items of the record that move without the page changing, as the
    // newest undo snapshot holds them.
    struct SUndoMarks
    {
        bool html = false;
        bool assets1 = false;
        bool assets2 = false;
        bool assets3 = false;
        wxDateTime date;
    };
    SUndoMarks GetUndoMarks() const;
    void SetUndoMarks(const SUndoMarks& marks);
    SUndoMarks m_undoMarks;
    bool m_bUndoMarksKnown = false;
    // The rewrites of RewriteUndoStates in their order, and for each step
    // of the lists whose state was not rewritten yet the first one it
    // waits for.
    std::vector<CStateRewrite> m_laterRewrites;
    std::map<StepId, size_t> m_waitingSteps;
    // Forgets the steps no longer in the lists, and the rewrites once no
    // step waits for them.
    void ForgetDroppedSteps();
};

// Moves the objects recorded in breakpoints to make room for a page's content
// inside a master page's content placeholder. With contentOffsets, the offset
// each breakpoint gives the page's own objects there, in breakpoint order
// (0, 0 in a layout without the placeholder).
void MoveObjectsInBreakPoints(CWebContentPlaceHolder* placeholder, CArrayBreakPoint& breakpoints,
                              std::vector<wxPoint>* contentOffsets = nullptr);
