// CHtmlGenerator: turns one page (a page item and its ordered object list)
// into the page document, the complete HTML or PHP text of that page, and
// writes it with the style sheet and the library, script, style, font and
// image files the page needs. A short-lived value object: a set-up routine
// (CBriselDoc::InitHtmlGenerator and the generation driver) creates one,
// copies the page, project and application values into it, calls GetHTML or
// SaveHTML once and destroys it. Containers create a fresh default generator
// to write their children with the container overload of GetHTML.
//
// Generation needs no window. It reads the page objects only through the
// virtual operations of CBriselObject and changes the project only where
// SaveHTML reorders the object list it is given (page header first, page
// footer last).
//
// The implementation is split by section of the page document:
//   HtmlGenerator.cpp          construction, assembly order of GetHTML,
//                              saving a page and its library files, text
//                              conversions, files copied for objects, the site
//                              and hyperlink style sheets
//   HtmlGeneratorObjects.cpp   object pass, breakpoint media queries, fixed
//                              page layout, child objects of containers
//   HtmlGeneratorDocument.cpp  server-side prologue, document head, page base
//                              style, style/theme/web-font links, script
//                              includes and document-ready block, body,
//                              document end and final conversions
//   GenerationDriver.cpp       CBriselDoc::GeneratePage and the loading of a
//                              generator from a page
#pragma once

#include "model/AnimationKeyFrames.h"
#include "model/BreakPoint.h"
#include "model/EventEx.h"
#include "model/HyperLinkStyle.h"
#include "model/Style.h"
#include "html/HtmlObject.h"
#include "core/PageBuffer.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CBriselObject;
class CBriselPageItem;
class CHtmlObject;

// The one z-index counter shared by every generator: 1 at program start, 0
// after CHtmlGenerator::ResetZIndex; every element that receives a z-index
// takes the current value, which then advances by 1. Container generators
// continue the same sequence while a page is generated. Generation runs on
// the user-interface thread, one page at a time.
extern int s_ZIndex;

// The working texts of one page document: filled by the object pass and the
// media queries, consumed by the later sections of the same GetHTML call.
struct CPageTexts
{
    wxString m_strCssSubFolder;        // publish sub-folder of style sheets, may be empty
    wxString m_strJsSubFolder;         // publish sub-folder of scripts, may be empty
    wxString m_strHeaderHtml;          // objects' head HTML and lightbox headers, each piece once
    wxString m_strStartOfPageCode;     // objects' server-side code, captcha checks first
    wxString m_strEndOfPageScript;     // objects' end-of-page script
    wxString m_strBeforeStylesHtml;    // objects' HTML ahead of the style links
    wxString m_strDocumentReadyScript; // objects' statements for the document-ready handler
    CPageBuffer m_strObjectCss;        // objects' CSS rules (then the extracted inline styles)
    wxString m_strMediaQueryCss;       // one "@media only screen" block per breakpoint
    wxString m_strHyperlinkCss;        // the page's style block of site and link styles
    CPageBuffer m_strFixedLayoutHtml;  // the positioned objects inside the page container
    // When set, WriteBody leaves the fixed layout out and writes what follows
    // it into m_strAfterLayoutHtml; FinalConversions joins the three as it
    // converts, so that the bulk of a large page is copied once.
    bool m_bJoinLayoutLast = false;
    CPageBuffer m_strAfterLayoutHtml;
    // When m_bJoinLayoutLast is set and no inline styles are taken out, the
    // fixed layout is these pieces in order: the bytes of
    // m_strFixedLayoutHtml from m_nAt on (m_pText null), or an object's own
    // bytes as the generator keeps them, which are not copied once more.
    struct SLayoutPiece
    {
        const char* m_pText;
        size_t m_nAt;
        size_t m_nSize;
    };
    bool m_bLayoutInPieces = false;
    std::vector<SLayoutPiece> m_LayoutPieces;
    // When set (with m_bJoinLayoutLast), the objects' CSS rules are not
    // copied into the document either: WriteStyleLinks moves the document
    // written so far into m_strBeforeObjectCss and goes on in an empty one
    // after the rules, and FinalConversions joins the three as it converts.
    // m_bObjectCssApart tells that WriteStyleLinks did so.
    bool m_bJoinObjectCssLast = false;
    bool m_bObjectCssApart = false;
    CPageBuffer m_strBeforeObjectCss;
    // Set by FinalConversions: every line end of the document is CR LF.
    bool m_bOnlyCrLf = false;
    // The page is written as it is saved, with no conversion after the final
    // ones: FinalConversions makes every line end CR LF as it sweeps.
    bool m_bMendLineEnds = false;
    // Where FinalConversions hands the page on as it makes it, when it mends
    // the line ends (the page is then not kept in the document); null: the
    // document holds the page. m_bHandedOn tells which happened.
    CPageBuffer::CSink* m_pPageSink = nullptr;
    bool m_bHandedOn = false;
    wxArrayString m_arrWebFontRecords; // "used name|family|weight" of fonts with a weight word
};

class CHtmlGenerator : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(CHtmlGenerator);

public:
    CHtmlGenerator();
    // Frees every CHtmlObject of m_HtmlObjects.
    ~CHtmlGenerator() override;

    CHtmlGenerator(const CHtmlGenerator&) = delete;
    CHtmlGenerator& operator=(const CHtmlGenerator&) = delete;

    // ---- Operations -----------------------------------------------------

    // s_ZIndex = 0; every set-up routine calls it before a page.
    static void ResetZIndex();

    // The page document of item with objects in list order. folder is the
    // output folder; empty when no file is to be written.
    wxString GetHTML(CBriselPageItem* item, std::vector<CBriselObject*>& objects, const wxString& folder);
    // The positioned HTML of a container's children: origin is added to every
    // object's position; with allObjects false only objects that belong to no
    // container are written. The layout collected so far is handed over and
    // the generator's is left empty.
    wxString GetHTML(CBriselPageItem* item, std::vector<CBriselObject*>& objects, const wxPoint& origin,
                     bool allObjects);

    // Writes the page file at path (folder, name and extension) with its
    // style sheet and the library, font and theme files the page needs.
    // mode: 0 all files, 1 page files only, 2 files of modified objects only.
    // objects is reordered in place (SortObjects), unless it is
    // m_pSortedObjects.
    void SaveHTML(CBriselPageItem* item, std::vector<CBriselObject*>& objects, const wxString& path, int mode);
    // Writes the file at path with text as UTF-8; with byteOrderMark the
    // UTF-8 byte order mark comes first. The file is written beside the
    // target and takes its place only when all of it was written, so a full
    // disk leaves the previous file. False when the file cannot be written,
    // with the reason in error (ready to show) when error is given.
    static bool SaveFile(const wxString& path, const wxString& text, bool byteOrderMark, wxString* error = nullptr);
    // The same for text already in UTF-8.
    static bool SaveFile(const wxString& path, const CPageBuffer& text, bool byteOrderMark, wxString* error = nullptr);
    // The publish sub-folder of the file's type (may be empty), created below
    // folder when missing. Sample names ask for a type: "x.js", "x.css".
    static wxString PrepareImagesFolder(const wxString& folder, const wxString& fileName);
    // Moves the first page header to the front and the first page footer to
    // the end of the list.
    static void SortObjects(std::vector<CBriselObject*>& objects);

    // Text conversions of a page document.
    static wxString ConvertToXML(const wxString& html);
    static wxString RemovePHP(const wxString& text);
    // Moves every style block of text into style (appended, tags included).
    static wxString RemoveStyle(const wxString& text, wxString& style);

    // The CSS rules of the site styles of m_Styles.
    wxString GetStyleSheet();
    // The page's style block: site styles, @font-face rules, key frames,
    // default link rules and hyperlink-style rules, with its style tags.
    wxString GetHyperLinkStyleSheet();

    // Records one positioned object for RenderFixedPageLayout.
    void AddHTMLObject(wxString html, const wxRect& rect, const wxString& bkColor, const wxString& bkImage,
                       int horizontalAlign, int verticalAlign, bool useDiv, bool isMenuBar, const wxString& name,
                       int opacity, bool visible, const wxString& customStyle, const wxString& insideTag);
    // Appends the recorded objects to m_strFixedLayout and returns it.
    wxString RenderFixedPageLayout();
    // Appends the recorded objects to m_strFixedLayout only.
    void AppendFixedPageLayout();

    // Where the library files written into published sites are kept: the
    // "library" folder of the resources folder.
    static wxString GetLibraryFolder();
    // Copies the library file of that published name into folder (created
    // when missing), replacing a file of that name. False when the program
    // holds no such file or the copy failed.
    static bool CopyLibraryFile(const wxString& name, const wxString& folder);

    // Whether object is of the registered class of that name or of a class
    // built on it; false when no class of that name is registered (kinds that
    // are not part of the program yet).
    static bool IsKindOfClass(const wxObject* object, const wxString& className);

    // ---- Page, project and application values (set by the set-up) -------
    // Members marked "set up" are set by every set-up routine from the page;
    // until then they hold a new page's values, so that a generator made
    // for one file (a page text, a style sheet) reads no unset value.

    std::vector<CHtmlObject*> m_HtmlObjects; // owned (made by NewHTMLObject), in the order added
    std::vector<CPageBuffer> m_HtmlObjectTexts; // the UTF-8 texts of m_HtmlObjects, in blocks
    wxString m_strFixedLayout;  // handed over to the page document by GetHTML
    wxString m_strOutsideHTML;  // top-level objects written after the page container
    wxString m_strOutsideHTML2; // top-level objects written before the page container
    int m_nMode = 0;            // 0 all files, 1 page text only, 2 modified pages only
    int m_nBackgroundMode = 0;  // 0 solid, 1 image, 2 gradient, 3 transparent
    wxString m_strTitle;
    wxString m_strBackgroundImage;
    wxString m_strBackgroundSize;
    bool m_bCopyFiles = true;   // the page's asset files are copied
    int m_nBackgroundRepeat = 0; // set up: 0 both, 1 horizontally, 2 vertically, 3 none
    int m_nBackgroundHAlign = 0; // set up: 0 left, 1 center, 2 right
    int m_nBackgroundVAlign = 0; // set up: 0 top, 1 middle, 2 bottom
    bool m_bNoImageToolbar = false; // set up
    bool m_bSwfObject = false;
    wxString m_strFavIcon;
    bool m_bByteOrderMark = false;
    bool m_bRemovePHP = false;
    bool m_bExternalStyleSheet = false;
    int m_nJQueryVersion = 1;   // 0 1.7.2, 1 1.11.2, 2 2.1.3
    wxString m_strSiteTitle;
    bool m_bGlobalStyleSheet = false;
    bool m_bOptimizeInlineStyles = false;
    bool m_bFormatHTML = false;
    bool m_bCSS3Gradients = false;
    bool m_bKeepInlineStyles = false;
    int m_nDocType = 1;         // 0 none, 1 HTML 4.01 Transitional, 2 XHTML 1.0 Transitional, 3 HTML5
    int m_nDirection = 0;       // 0 left to right, 1 right to left
    wxColour m_clrBackground;   // invalid until set up
    wxColour m_clrGradient;
    wxColour m_clrLinkVisited;
    wxColour m_clrLinkActive;
    wxColour m_clrLink;
    wxColour m_clrLinkHover;
    wxColour m_clrText;
    int m_nUnderlineMode = 1;   // 0 never, 1 always, 2 hover only
    wxString m_strFontFamily = "Arial";
    int m_nFontSize = 10;       // points
    wxString m_strLineHeight;
    int m_nGradientStyle = 0;   // set up: 0 horizontal, 1 vertical
    wxString m_strAuthor;
    wxString m_strDescription;
    wxString m_strKeywords;
    wxString m_strGenerator;
    wxString m_strCategories;
    wxString m_strUserMeta;
    wxString m_strHeadHTML;
    wxString m_strBodyTagHTML;
    wxString m_strAfterBodyHTML;
    wxString m_strBeforeBodyEndHTML;
    wxString m_strStartOfPageHTML;
    wxString m_strEndOfPageHTML;
    bool m_bCenterInBrowser = false; // set up
    bool m_bCenterVertically = false; // set up
    bool m_bUseContainer = false; // set up
    wxSize m_szPage = wxSize(0, 0);
    wxString m_strCharset;
    wxString m_strLanguage;
    int m_nIECompatibility = 0;
    int m_nRobots = 0;          // set up
    int m_nRevisitAfter = 0;    // set up
    wxString m_strExpires;
    int m_nOverflowX = 0;       // set up: 0 none, 1 visible, 2 hidden, 3 scroll, 4 auto
    int m_nOverflowY = 0;       // set up
    CArrayStyle m_Styles;
    CArrayHyperLinkStyle m_HyperLinkStyles;
    CArrayOfEvents m_Events;
    CArrayAnimationKeyFrames m_KeyFrames;
    wxArrayString m_Resources;  // script and style file names, each once
    wxString m_strTheme;
    wxArrayString m_WebFonts;   // "name|eot|svg|ttf|woff"
    wxArrayString m_UsedFonts;
    bool m_bMenuBar = false;
    bool m_bGoMenu = false;
    bool m_bPopupWindow = false;
    bool m_bLightBox = false;
    bool m_bShowHide = false;
    bool m_bMove = false;
    bool m_bSetImage = false;
    bool m_bMediaPlay = false;
    bool m_bMediaPause = false;
    bool m_bMediaStop = false;
    bool m_bSetStyle = false;
    bool m_bEffect = false;
    bool m_bAnimate = false;
    bool m_bWebStorage = false;
    bool m_bRotate = false;
    bool m_bToggle = false;
    bool m_bToggleStyle = false;
    // The objects of the list at m_pLightBoxObjectsOf (sorted) that link to
    // the lightbox script, as the set-up found them; the object pass asks
    // the objects of another list itself.
    std::vector<const CBriselObject*> m_LightBoxObjects;
    const std::vector<CBriselObject*>* m_pLightBoxObjectsOf = nullptr;
    // A list SaveHTML is given that holds no page header or footer, as the
    // set-up found: SortObjects would leave it as it is.
    const std::vector<CBriselObject*>* m_pSortedObjects = nullptr;
    wxString m_strRedirectURL;
    int m_nRedirectDelay = 0;   // set up, seconds
    wxString m_strFileName;     // base name of the page file SaveHTML writes
    bool m_bBreakpointFlag = false; // breakpoint ranges with a lower bound
    bool m_bViewport = false;
    CArrayBreakPoint m_BreakPoints;
    // The moment the page's expiry date counts from; invalid (the default)
    // means the clock at the time of generation.
    wxDateTime m_dtNow;
    // A page's background as its page settings give it: the body's (the
    // members above), or that of a page shown in its master page's content
    // placeholder.
    struct SBackground
    {
        int m_nMode = 0; // 0 solid, 1 image, 2 gradient, 3 transparent
        wxColour m_clrBackground;
        wxColour m_clrGradient;
        int m_nGradientStyle = 0; // 0 horizontal, 1 vertical
        wxString m_strImage;
        wxString m_strSize;
        int m_nRepeat = 0;
        int m_nHAlign = 0;
        int m_nVAlign = 0;
        wxSize m_szPage = wxSize(0, 0); // the gradient runs over its width (or height)
        // Whether it is a gradient of two colours.
        bool HasGradient() const;
    };
    // The page's own background where its master page shows the page: in
    // the box of the master page's content placeholder (the element
    // m_strBoxID), from where the page's content starts in it, as the
    // canvas paints it under the page's objects. Nothing is written while
    // m_strBoxID is empty.
    struct SContentBackground
    {
        wxString m_strBoxID;
        wxString m_strStripFile; // the file name of the gradient's picture
        SBackground m_Background;
        wxPoint m_ptOrigin = wxPoint(0, 0); // the page's top-left corner in the box
        // The page's own size and its corner in the box in each layout of
        // m_BreakPoints, in that order.
        std::vector<std::pair<wxSize, wxPoint>> m_arrLayouts;
    };
    SContentBackground m_ContentBackground;
    // Where failures to write a file of the page go (the document's list
    // while it generates); null: they are only logged.
    wxArrayString* m_pErrors = nullptr;
    // Where the files the objects use but that are not on this computer are
    // listed; their pages are written all the same. Null: they are errors.
    wxArrayString* m_pMissingFiles = nullptr;

private:
    // Runs the sections of a page document one at a time (tests).
    friend struct CHtmlGeneratorSections;

    // The site styles' background images and the lightbox folder are the
    // same for every object of a page: they are copied once per page.
    bool m_bStyleImagesCopied = false;
    bool m_bLightBoxCopied = false;
    // Every line end of the page WritePage wrote last is CR LF already.
    bool m_bPageOnlyCrLf = false;
    // The estimate of the layout's bytes the page document was sized by,
    // taken again by WriteFixedPageLayout; 0 when none was made.
    size_t m_nFixedLayoutEstimate = 0;

    // ---- Saving a page and its files (HtmlGenerator.cpp) ----------------

    // The page document of item, as GetHTML gives it, in UTF-8; with
    // mendLineEnds, with every line end CR LF (as the page is saved). With
    // sink too, the page may be handed to sink as it is made instead of
    // being kept in document (which is then empty): true when it was.
    bool WritePage(CBriselPageItem* item, std::vector<CBriselObject*>& objects, const wxString& folder,
                   CPageBuffer& document, bool mendLineEnds = false, CPageBuffer::CSink* sink = nullptr);

    // Writes the library, web-font and theme files the page needs into folder.
    void WriteLibraryFiles(const wxString& folder);
    // Adds to m_Resources the files the page's event actions need.
    void AddEventActionResources();

    // ---- Files copied for one object (HtmlGenerator.cpp) ----------------

    // The object's own files, lightbox folder, background image and the site
    // styles' background images, into folder.
    void CopyObjectFiles(CBriselObject* object, const wxString& folder, const wxString& backgroundImage);
    // Lists the files object uses that are not on this computer in
    // m_pMissingFiles; true when it listed any.
    bool ListMissingFiles(CBriselObject& object);
    // Keeps a failure of this generation for whoever started it.
    void ReportError(const wxString& error);
    // Writes a file of the page (SaveFile); a failure goes to ReportError.
    void SavePageFile(const wxString& path, const CPageBuffer& text, bool byteOrderMark);
    // The "fancybox" lightbox style folder into folder/fancybox.
    void CopyLightBoxFolder(const wxString& folder);

    // ---- Site and hyperlink style sheets (HtmlGenerator.cpp) ------------

    // The "@font-face" rule of one web-font entry.
    wxString GetFontFaceRule(const wxString& entry);
    // "../" when the style rules are written into a style sheet file in the
    // style sub-folder, so that their addresses reach the page's folder.
    wxString StyleSheetToPagePrefix() const;
    // The id of the font inside an SVG font file, or family when none.
    static wxString GetSvgFontId(const wxString& path, const wxString& family);

    // ---- Object pass, media queries, fixed layout (HtmlGeneratorObjects.cpp)

    // The block of m_HtmlObjectTexts the next object's bytes go into, with
    // at least room bytes free (an object may write more: the block then
    // grows, and NewHTMLObject follows it).
    CPageBuffer& ObjectTextBlock(size_t room = 16 * 1024);
    // A new, empty record of a positioned object whose bytes stand in the
    // last block, added to m_HtmlObjects (the caller fills it in).
    CHtmlObject* NewHTMLObject();
    // Records one positioned object whose bytes stand in the last block
    // (the caller sets m_strHTML), with a copy of its name. The colour,
    // style and attributes are taken into the record and left empty.
    CHtmlObject* RecordHTMLObject(const wxRect& rect, wxString& bkColor, const wxString& bkImage,
                                  int horizontalAlign, int verticalAlign, bool useDiv, bool isMenuBar,
                                  const wxString& name, int opacity, bool visible, wxString& customStyle,
                                  wxString& insideTag);
    size_t m_nFirstObjectOfBlock = 0;    // the first of m_HtmlObjects whose bytes are in the last block
    // The records of m_HtmlObjects, made a block at a time instead of one
    // allocation each; the blocks grow with the page.
    std::vector<std::unique_ptr<CHtmlObject[]>> m_HtmlObjectRecords;
    size_t m_nRecordBlockSize = 0;
    // The own texts of the records that have them (CHtmlObject::m_pOwnTexts).
    std::vector<std::unique_ptr<CHtmlObject::SOwnTexts>> m_HtmlObjectOwnTexts;
    // The own texts of object, made when first asked for.
    CHtmlObject::SOwnTexts& OwnTextsOf(CHtmlObject& object);
    size_t m_nRecordsFree = 0;           // records not used yet at the end of the last block
    std::uintptr_t m_nBlockAddress = 0;  // where the last block's bytes stood at the last record
    size_t m_nBlockAddressFor = 0;       // the number of blocks then

    void ObjectPass(CBriselPageItem* item, std::vector<CBriselObject*>& objects, const wxString& folder,
                    CPageTexts& texts);
    // The object's real rectangle less border, paddings and (unrotated) margins.
    static wxRect GetContentRect(CBriselObject* object);
    void AddMediaQueries(std::vector<CBriselObject*>& objects, CPageTexts& texts);
    // The rule that sizes and places the page's own background in the
    // content placeholder's box in the layout of m_BreakPoints[index]; empty
    // when it is as in the default layout.
    wxString ContentBackgroundInLayout(size_t index) const;
    // The markers of the page that the objects' own text may hold, resolved
    // as the fixed layout is written: "z-index:7777" takes the z-index that
    // follows every object's, and "style =" is written "style=".
    struct SLayoutMarkers
    {
        std::string m_ZIndex;       // "z-index:" and the number
        bool m_bStyleSpacing = true;
    };
    // Writes m_strFixedLayout and the recorded objects to out, each object's
    // z-index taken from s_ZIndex, which advances by one per object; with
    // markers, their markers resolved. m_strFixedLayout is left empty.
    // With pieces, an object's own bytes that need no change are not copied
    // into out: pieces lists the layout as the bytes of out and those.
    void WriteFixedPageLayout(CPageBuffer& out, const SLayoutMarkers* markers,
                              std::vector<CPageTexts::SLayoutPiece>* pieces = nullptr);
    // About the bytes WriteFixedPageLayout writes (most text is ASCII).
    size_t EstimateFixedLayoutBytes() const;
    // About the bytes the layout writes for one record, once it is filled in.
    static size_t LayoutBytesOf(const CHtmlObject& object);
    // LayoutBytesOf summed over m_HtmlObjects as the records are made.
    size_t m_nRecordedLayoutBytes = 0;
    // The position placeholders of objects written outside the page
    // container, from the object's own rectangle: a slide show in full-screen
    // mode 1 to 4, a positioned layer.
    static void FillSlideShowPlaceholders(wxString& html, const wxRect& rect, int fullScreenMode);
    static void FillLayerPlaceholders(wxString& html, const wxRect& rect);

    // ---- Document sections (HtmlGeneratorDocument.cpp) ------------------

    void WriteServerSidePrologue(CPageBuffer& document, CPageTexts& texts);
    void WriteDocumentHead(CPageBuffer& document, const wxString& folder);
    void WriteBaseStyle(CPageBuffer& document, const wxString& folder);
    // The body's background from the page values.
    SBackground BodyBackground() const;
    // The declarations of background (its colour, gradient or picture, the
    // picture copied and the gradient's picture, stripFile, drawn into
    // folder), each line indented and ended; position, when not empty, is
    // where the gradient, or a picture placed from the left and top, starts.
    void WriteBackground(CPageBuffer& out, const SBackground& background, const wxString& folder,
                         const wxString& stripFile, const wxString& position);
    // The rule of the content placeholder's box that shows the page's own
    // background (m_ContentBackground).
    void WriteContentBackground(CPageBuffer& document, const wxString& folder);
    // The gradient background as a PNG strip at path.
    void RenderGradientStrip(const wxString& path);
    static void RenderGradientStrip(const wxString& path, const SBackground& background);
    // Whether the page's background is a gradient of two colours.
    bool HasGradientBackground() const;
    void WriteStyleLinks(CPageBuffer& document, const wxString& folder, CPageTexts& texts);
    void WriteScripts(CPageBuffer& document, const wxString& folder, CPageTexts& texts);
    void WriteBody(CPageBuffer& document, CBriselPageItem* item, const wxString& folder, CPageTexts& texts);
    void FinalConversions(CPageBuffer& document, CPageTexts& texts);
    // Numbers every "$Z_INDEX$" of text from s_ZIndex, left to right.
    static void NumberZIndexPlaceholders(wxString& text);
    // Rewrites the declarations of one web font whose name carries a weight
    // word to its family and weight.
    static void ApplyFontRewrite(wxString& text, const wxString& usedName, const wxString& family,
                                 const wxString& weight);
    // The replacements of ApplyFontRewrite, in the order they are made.
    static std::vector<std::pair<wxString, wxString>> FontRewriteSteps(const wxString& usedName,
                                                                      const wxString& family, const wxString& weight);

    // Runs the document sections one at a time (tests).
    friend struct CHtmlGeneratorDocumentSections;
};

// Replaces the first occurrence of find in text by replacement; nothing
// when find does not occur.
void ReplaceFirst(const wxString& find, const wxString& replacement, wxString& text);

// Moves the style attributes of html's tags into styles (element id to
// declarations; sorted, so the extracted rules come out in the same order on
// every run) and returns the html without them; a styled tag without an id
// receives the id "bz_uid" + counter, and counter advances. Attribute names
// are matched whole and values may stand in either quote; ids and styles are
// taken with their character references resolved. The content of script,
// style, textarea and title elements, comments and server-side code pass
// unchanged, as does a tag that never closes.
wxString ExtractInlineStyles(const wxString& html, std::map<wxString, wxString>& styles, int& counter);
