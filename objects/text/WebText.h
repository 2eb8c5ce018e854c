// CWebText: the rich text object. Its text is a rich-text buffer (paragraphs,
// character and paragraph attributes, links, lists) that it draws inside its
// box, stores in the project as rich-text XML and publishes either as
// positioned HTML with its CSS (through wxRichTextHTMLExHandler) or as a
// rendered picture in an img element. The marquee and the table cell build
// on it.
//
// Registered under its class name, which the project file stores.
//
// Links of text runs: each link run carries an address, a target, a title,
// a class and an HTML text, stored as objects/text/RichTextLink.h describes; the
// text is read and written through CRichTextXmlHandler, which keeps all five.
//
// The record (after the common one), always written in full; reading is
// gated by the project's file-format version:
//   data record  the text as rich-text XML
//   string       background picture, relative to the project file
//   bool         publish as image
//   string       file name of the rendered image (m_strUniqueName)
//   colour       reserved colour
//   bool         reserved flag
//   int          overflow
//   int, colour  border width and colour
//   int, bool, int  image type, text in alt, compatibility   (from 110 on)
//   bool         defragment                                   (from 168 on)
// Projects before version 290 stored no text alignment of their own: the
// text is aligned left when they are read.
#pragma once

#include "core/StoredBytes.h"
#include "objects/BriselObject.h"

#include <wx/arrstr.h>
#include <wx/image.h>
#include <wx/richtext/richtextbuffer.h>

#include <cstdint>
#include <memory>

class CTextPicture;
#include <vector>

class wxPropertyGrid;
class wxRichTextStyleSheet;

class CTextEditorHost;

class CWebText : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebText);

public:
    // Image types of the rendered text.
    enum
    {
        ImagePNG = 0,
        ImageJPG = 1,
        ImageGIF = 2
    };

    CWebText();
    explicit CWebText(const wxRect& rect);
    ~CWebText() override;

    // Sets every default of the text object, base fields included, and the
    // buffer's margins to 0.
    void CommonConstruct();

    // Fills the object with plain text (every line a paragraph) in the
    // default font and text colour of its page; the object must be on a page
    // of a document already.
    void Initialize(const wxString& text, CBriselView* view);
    // Lays the text out at the inner size on the main window (after loading);
    // nothing without a main window.
    void Layout();
    // Takes the text back from the in-place editor (its buffer, still
    // owned by the editor): one undo step of the page when the text
    // changed, nothing when it did not.
    virtual void OnEditClose(wxRichTextBuffer& buffer);
    // The minimum size at a text width; also measures m_nContentHeight.
    virtual wxSize CalculateMinSize(wxDC* dc, int width);
    // The column's width and the height of the lines at that width.
    bool GetStackedSize(wxDC* dc, int width, wxSize& size) override;
    // For a text that is a cell of a table: the height its row gives it, in
    // pixels, by which the editor is placed with the cell's vertical
    // alignment while the text grows. 0 for a text of its own.
    virtual double GetTableCellHeight() const { return 0; }
    // Whether any paragraph has a line spacing other than single.
    bool HasLineSpacing();
    // Gives the rendered image a fresh name when it has none or the extension
    // of another image type.
    void VerifyImageName();
    // The text rectangle inside border and padding, for the object's rectangle.
    wxRect GetInnerRect(const wxRect& rect);
    // The attributes new text takes: the GUI font with face and size of the
    // page's default font (when the object is on a page), the colour, left
    // aligned, no paragraph spacing.
    wxRichTextAttr GetDefaultTextStyle(const wxColour& colour);
    // The document's rich-text style sheet, or null.
    wxRichTextStyleSheet* GetStyleSheet();

    // ---- CBriselObject -----------------------------------------------------

    wxString GetName() override;
    int GetImageIndex() override;
    int GetHorizontalAlign() override; // -1: the alignment is in the object's CSS
    // A text's border of style "none" is neither drawn nor written: its
    // element keeps the whole box.
    int GetBoxBorderWidth() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    // Link runs, each counted on its own (a link half bold counts twice).
    int GetURLCount() override;
    wxString GetURL(int index) override;
    bool IncludePopupScript(const wxString& text) override;
    // Sets the address of one link run; target, title, class and HTML stay.
    void SetURL(int index, wxString& url) override;
    // The named character styles of the text's runs, each once, so that the
    // page's style sheet carries their rules; nothing else of the object.
    void GetStyles(wxArrayString& styles) override;
    void Draw(wxDC* dc) override;
    // Within its box (its drawing is clipped to it), its border's edge and
    // its shadow's room.
    int GetPictureMargin() override;
    // Letters, its border, and its fill of one colour: not with a shadow,
    // turned, a fill of a picture, a gradient or rounded corners, or a
    // picture, a bullet picture or a field among its runs.
    bool DrawsAlikeAnywhere() override;
    // Letters, its fill of one colour and a solid border, no bullets, no
    // underlines or lines through: nothing drawn with slanted or rounded
    // edges, which the image library draws otherwise where the part
    // painted cuts them, or in lines laid over each other.
    bool DrawsAlikeScrolled() override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    bool SquaresWithShift() const override { return false; }
    void GetContextEntries(std::vector<CContextEntry>& entries, bool editing) override;
    wxString GetIndexedText() override { return GetText() + wxS(" "); }
    void OnEditProperties() override;
    // Lays the in-place editor over the text area (refused below or above
    // 100 % zoom and while an editor is open).
    void OnOpen(CBriselView* view) override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override; // false in the image form
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void ResetUniqueName() override;
    void GetGeneratedImageNames(wxArrayString& names) override { names.Add(m_strUniqueName); }
    wxString GetBkColor() override;
    wxString GetBkImage() override;
    bool CopyObjectSpecificFiles(wxString& folder, bool force) override;
    // true: the element alone, for the Object HTML dialog. The rich-text
    // writer writes the runs straight into out.
    void WriteHTMLCode(CPageBuffer& out, bool forObjectHtmlDialog) override;
    // Adds the classes of the links the published text holds (those of its
    // own links and of links in the user's HTML around it), each once.
    void GetLinkClasses(wxArrayString& classes);
    void GetStyleClasses(wxArrayString& classes) override { GetLinkClasses(classes); }
    wxString GetHeaderHTML() override;
    wxString GetCSS() override;
    // The rules of GetCSS as bytes; the kinds built on a text send theirs
    // through their own GetCSS.
    void AppendCSS(CPageBuffer& out) override;
    void FreeMemory() override;
    // A text read from its stored form and unchanged since hands on its
    // read and laid-out runs and their picture; the text made anew takes
    // them when it was read from the same bytes with the same page font,
    // the layout and picture only when its box has the same size.
    std::unique_ptr<CKeptDrawing> GiveUpDrawing() override;
    void TakeOverDrawing(CKeptDrawing& kept) override;
    // A text pasted from the clipboard shows what its original on the page
    // shows: until it is first read, it is copied from the original's
    // picture in each paint in which the original was drawn through it
    // first, read from the same bytes and laid out in a box like its own.
    void DrawAsCopyOf(CBriselObject& original) override;
    // A text read from the clipboard is read with the font of the page it
    // is pasted on, as a text read from the page's record is.
    void InitializePageItem() override;
    // Whether the stored form was read into the buffer (a text read from a
    // record keeps it until it is first needed).
    bool IsTextRead() const { return !m_bTextStored; }
    wxString GetCustomStyle() override;
    void IncludeFonts(wxArrayString& fonts) override;
    // kind: 0 all, 1 background and fill, 2 border, 3 shadow, 4 text.
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    // Runs of a named style keep their font; the names compare exactly.
    void ReplaceFontName(wxString& oldName, wxString& newName) override;
    void ReplaceFontSize(int oldSize, int newSize) override;
    // Every occurrence in the text before the call is replaced once and
    // keeps its formatting; an empty search does nothing.
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void SetFillColor(wxColour& colour) override;
    bool IncludeEventAction(int action) override;
    uint64_t GetEventActions() override;
    // Whether the published text may call a script: a quick look through the
    // runs and the user's own HTML, true when in doubt.
    bool MayHoldScriptCall();

    // While one lives, the texts keep what one walk through their runs
    // found (links, named styles, link classes, possible script calls, line
    // spacing) instead of walking them again for each question: generating a page
    // asks each text several of these, and a text does not change while its
    // page is generated. Scopes nest; the outermost one counts.
    class CRunSummaryScope
    {
    public:
        CRunSummaryScope();
        ~CRunSummaryScope();
        CRunSummaryScope(const CRunSummaryScope&) = delete;
        CRunSummaryScope& operator=(const CRunSummaryScope&) = delete;
        // Whether one lives on this thread.
        static bool Alive();

    private:
        bool m_bOuter;
    };
    void LoadBreakpointData(int maxWidth, int orientation) override;
    bool IsResponsive() override;
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    // Shows the rows that the fill type and "Publish as Image" ask for.
    void PropertyGridCleanup(wxPropertyGrid* grid);

    // Fills the text with plain text (every line a paragraph) in the
    // defaults of a page; does not place the object. Main thread only.
    void SetInitialText(const wxString& text, CBriselDoc* doc, CBriselPageItem* item);
    // Attaches the sheet and gives the runs that name a character style its
    // attributes again; links keep their fields and stay blue and underlined.
    void UpdateStyleSheet(wxRichTextStyleSheet* sheet);
    // The plain text, paragraphs separated by line breaks.
    wxString GetText();
    // Whether the text holds nothing: no paragraph, or paragraphs of empty
    // runs only (no character, picture or field). A new text has no
    // paragraph; read back from its record it has an empty one.
    bool HoldsNothing();

    // ---- Members -------------------------------------------------------------

    wxImage m_BackgroundImage;   // decoded background picture for the canvas
    wxString m_strHtmlText;      // an HTML form of the text; table cells keep theirs here
    bool m_bPublishAsImage;      // "Publish as Image"
    bool m_bIncludeTextInAlt;    // the plain text becomes the image's alt text
    int m_nImageType;            // ImagePNG, ImageJPG or ImageGIF
    wxString m_strUniqueName;    // file name of the image the text is published as
    wxColour m_colReserved;      // stored and copied; nothing reads it
    bool m_bReserved;            // stored and copied; nothing reads it
    bool m_bEditorScrollbar;     // the in-place editor scrolls (marquee); not stored
    bool m_bMinSizeDone;         // the content height was measured since construction
    int m_nOverflow;             // 0 none, 1 hidden, 2 scroll, 3 auto
    int m_nCompatibility;        // writer mode: 0 default, 1 optimized lines, 2 line heights
    bool m_bDefragment;          // merge runs of equal formatting when editing ends
    int m_nContentHeight;        // laid-out text plus top and bottom padding
    // The next paint applies the rectangle once more through MoveTo (set at
    // construction, after loading, by Initialize and when editing ends).
    bool m_bPendingSize;
    // What the runs drew on the canvas last, kept while they are unchanged.
    // (Shared with the copies pasted from the text, which look at it.)
    std::shared_ptr<CTextPicture> m_pPicture;
    // The picture of the original a pasted text is a copy of (see
    // DrawAsCopyOf).
    std::weak_ptr<const CTextPicture> m_pOriginalPicture;
    // Whether the stored form the text keeps to be read is the bytes
    // stored, kept with the page font given (pageFont false: none): read, it
    // would hold what a text read from those bytes with that font holds.
    bool StoredAs(const CStoredBytes& stored, bool pageFont, int fontSize,
                  const std::shared_ptr<const wxString>& fontFace) const;
    // Draws the runs as the original's picture shows them, in the text
    // area rect (padding and border taken off), when that picture was
    // drawn in this paint from what the text would draw; else false.
    bool DrawAsOriginal(wxDC& dc, const wxRect& rect);
    // Where the runs lie in the text area rect: lower for a text aligned
    // to the middle or bottom whose runs, textHeight high, are lower than
    // the area (-1: not measured).
    wxRect AlignedTextArea(wxRect rect, int textHeight) const;
    // While the text is edited in place: the window it is edited in, and
    // the editor's text as it was opened (an unchanged edit is no change).
    CTextEditorHost* m_pEditorHost = nullptr;
    // Closes the in-place editor without taking its text back, for a text
    // that is removed while it is edited.
    void DropEditor();
    // (Empty buffers without room: the toolkit's default room of 1 KiB for
    // each of the texts of a project is never used.)
    wxMemoryBuffer m_editOpenedText{0};

    // The text. A text read from a project keeps its stored form until it
    // is first needed (drawn, edited, published, searched): opening a
    // project reads none of its texts, and saving an untouched text writes
    // its stored form back as it was.
    wxRichTextBuffer& GetBuffer();
    // Shows the project's named styles as the sheet now defines them. A
    // text not read yet that names no style is left as stored: the sheet
    // would change nothing in it. Whether a text not read yet names one is
    // looked at when it is first needed, or by ApplyPendingStyleSheet
    // before the sheet changes: opening a project hands the sheet to every
    // text, and most are never read.
    void ApplyStyleSheet(wxRichTextStyleSheet* sheet) override;
    // Gives a text not read yet the sheet handed to it last, as
    // ApplyStyleSheet would have done at once.
    void ApplyPendingStyleSheet() override
    {
        if (m_pPendingSheet)
            ApplySheetNow();
    }
    // Links keep their blue and their underline, whatever the style says.
    void FollowEditedStyles(const wxRichTextStyleSheet& before, wxRichTextStyleSheet* after) override;

private:
    // Whether it draws alike anywhere (see DrawsAlikeAnywhere), and with
    // cut, alike cut by the part painted: no bullets, underlines or lines
    // through.
    bool DrawsAlike(bool cut);
    // Reads the stored form into the buffer, once.
    void ReadStoredText();
    // The buffer for reading it: drawing, laying out, asking about its runs
    // and writing the page. The caller changes nothing of the text, so the
    // stored form stays the one a save writes; GetBuffer, which hands the
    // buffer out for changes, lets go of it.
    wxRichTextBuffer& ReadBuffer();
    // ApplyStyleSheet of the pending sheet, which it forgets.
    void ApplySheetNow();
    // The buffer's part of ApplyStyleSheet.
    void ApplySheetToBuffer(wxRichTextStyleSheet* sheet);
    // The toolkit's ApplyStyleSheet of a sheet (not null), but a paragraph
    // naming a list the sheet does not define is left as it is.
    static void ApplySheetKeepingOwnLists(wxRichTextBuffer& buffer, wxRichTextStyleSheet* sheet);
    // The sheet handed to the text while it was stored, not applied yet.
    wxRichTextStyleSheet* m_pPendingSheet = nullptr;

    // The toolkit's buffer, made when the text is first needed: making one
    // costs more than reading a stored text (it sets up its own undo
    // history), and most texts of an opened project are never drawn.
    wxRichTextBuffer& Buffer();
    std::unique_ptr<wxRichTextBuffer> m_pBuffer;
    // The stored form of a text not read yet; it is read with the basic
    // style made from the page font kept below. A text read from a project
    // file shares the file's bytes; copies share them too.
    CStoredBytes m_storedText;
    bool m_bTextStored = false;
    // Whether m_storedText, after the text was read or written, still holds
    // the text as the buffer has it: no one has had the buffer for changes
    // since. A save then writes those bytes instead of writing the text as
    // rich-text XML again.
    bool m_bStoredCurrent = false;
    // The links to local files the text holds, kept while the text is
    // unchanged as above (-1: not counted).
    int m_nLocalLinks = -1;
    // Instead of the basic style, the page font it is made from when the
    // text is first needed: making the style costs more than keeping these,
    // and most texts of an opened project are never drawn.
    void KeepPageFontOf(const CWebText& text);
    // GetDefaultTextStyle for a page font given by its face and size.
    static wxRichTextAttr DefaultTextStyle(const wxString& face, int pageFontSize, const wxColour& colour);
    std::shared_ptr<const wxString> m_storedFontFace; // null: no face
    int m_nStoredFontSize = 0;
    bool m_bStoredFontKept = false;
    // The page font the buffer's basic style was made from when the stored
    // form was read (m_bReadWithPageFont false: the toolkit's default).
    std::shared_ptr<const wxString> m_readFontFace;
    int m_nReadFontSize = 0;
    bool m_bReadWithPageFont = false;
    // The text width CalculateMinSize laid the buffer out at, while that is
    // the buffer's last layout (-1: it is not, or there was none).
    int m_nMeasuredWidth = -1;

    // What the writer of the text is set up with.
    struct SWriterSettings
    {
        CBriselDoc* m_pDoc = nullptr;
        int m_nMode = 0;
        bool m_bDefragment = false;
        int m_nPaddingLeft = 0;
        int m_nPaddingTop = 0;
        int m_nPaddingRight = 0;
        int m_nPaddingBottom = 0;
        int m_nDefaultAlignment = 0;
        bool m_bHTML5 = false;
        bool m_bRightToLeft = false;

        bool operator==(const SWriterSettings& other) const
        {
            return m_pDoc == other.m_pDoc && m_nMode == other.m_nMode && m_bDefragment == other.m_bDefragment &&
                   m_nPaddingLeft == other.m_nPaddingLeft && m_nPaddingTop == other.m_nPaddingTop &&
                   m_nPaddingRight == other.m_nPaddingRight && m_nPaddingBottom == other.m_nPaddingBottom &&
                   m_nDefaultAlignment == other.m_nDefaultAlignment && m_bHTML5 == other.m_bHTML5 &&
                   m_bRightToLeft == other.m_bRightToLeft;
        }
    };
    SWriterSettings WriterSettings(int mode);

    // What one walk through the runs finds.
    struct SRunSummary
    {
        bool m_bLineSpacing = false;           // as HasLineSpacing
        // The text's page bytes, written in the same walk while its page
        // is generated (see RunSummary), with the settings of the writer
        // they were written with; kept in the store of the pass.
        bool m_bHtmlKept = false;
        bool m_bHtmlFileLink = false; // the writer's MayHoldFileLink
        std::uint32_t m_nHtmlBlock = 0;  // the store's block that holds them
        std::uint32_t m_nHtmlAt = 0;     // where they start in it
        std::uint32_t m_nHtmlLength = 0;
        SWriterSettings m_HtmlSettings;

        struct SLink
        {
            const wxString* m_pStored; // the stored link of a link run
            size_t m_nAddressLength;   // the length of its address, its first field
        };
        std::vector<SLink> m_Links;            // each link run of the paragraphs
        std::vector<const wxString*> m_Styles; // character style name of each run of the paragraphs
        bool m_bLinkClass = false;             // some part carries a link with a class
        bool m_bMayHoldCall = false;           // some part may hold a script call
        bool m_bScriptLink = false;            // some address of m_Links holds "javascript:"
    };
    // The walk through the runs that makes the summary.
    struct SRunWalk;
    // Whether a paragraph of buffer has a line spacing other than single.
    static bool ParagraphHasLineSpacing(wxRichTextBuffer& buffer, wxRichTextParagraph* paragraph);
    // The summary of the runs as they are now; kept while a CRunSummaryScope
    // lives and no breakpoint has been loaded since. While one lives, the
    // text's page bytes are written in the same walk, when they are written
    // one block per paragraph without layout (mode 0): the page asks its
    // texts before it writes them, and so walks their runs once.
    const SRunSummary& RunSummary();
    // RunSummary when the one kept is not of the pass alive.
    const SRunSummary& MakeRunSummary(unsigned pass);
    std::unique_ptr<SRunSummary> m_pRunSummary;
    unsigned m_nRunSummaryPass = 0;
    // The page bytes the summary of this pass kept, when they were written
    // in mode with the settings the writer has now; else empty (and null).
    const char* KeptHtml(int mode, size_t& length, bool& fileLink);

    // Appends what the writer with the object's settings writes in mode to
    // out as UTF-8 bytes; false when what it wrote certainly holds no file
    // or smart link.
    bool WriteHtml(int mode, CPageBuffer& out);
    // The writer of this thread, set up for the object in that mode.
    class wxRichTextHTMLExHandler& Writer(int mode);
    class wxRichTextHTMLExHandler& Writer(const SWriterSettings& settings);
    // Lays the text out for publishing when its layout is not current.
    void EnsureLayout();
    // The rendered text as a picture of the inner size; false when it is
    // too large or empty.
    bool RenderImage(wxImage& image);
    // Copies the local files of the text's links into the publish folder;
    // false when one may not be published (see the source).
    bool PublishLinkedFiles(wxString& folder);
};
