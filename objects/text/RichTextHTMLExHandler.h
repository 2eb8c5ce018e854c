// wxRichTextHTMLExHandler: writes the rich-text buffer of a text object as
// the HTML that the published page shows inside the object's wrapper. It can
// save and cannot load, and it is not put in the toolkit's list of handlers:
// the text object makes one for each production of its HTML, sets it up,
// saves its buffer through it into a string and destroys it.
//
// Layout modes:
//   0  one block per paragraph; the browser lays the text out
//   1  one absolutely positioned block of class "optimize" per laid-out line,
//      at the top and with the height the buffer's own layout gave it (the
//      text object's style sheet supplies left and width)
//   2  as 0, and the outer block and every run whose font size changes carry
//      a line height in pixels taken from the layout
//
// The output: an outer block with the reference font, then per paragraph
// (or line) a list item, an indent table or a div, each run wrapped in the
// tags that say how it differs from the reference formatting: a named-style
// class or heading, or a style span with family, size and colours, then
// strong, em, u, strike, sup or sub, and the link. Lines end in a single
// line feed. User texts (run text, link address, target and class, style
// names, font families) are escaped for the place they land in.
//
// Runs of one paragraph (or line) that share a heading or class style are
// written inside one element of it, and runs that share a link inside one
// link element, however their other formatting differs; runs with equal
// formatting are written as one. A deeper list opens inside the item before
// it. A list takes the direction of the paragraph that opens it (its first
// strong letter, else the page's), so its bullets stand at the start of
// that direction; a right-to-left list mirrors the designer's list (indent
// and alignment sides too). On HTML5 pages alignment and indents are CSS;
// the older doctypes keep the align attribute and the indent table.
#pragma once

#include <wx/arrstr.h>
#include <wx/richtext/richtextbuffer.h>

#include <optional>
#include <vector>

class wxTextOutputStream;
class CBriselDoc;

// Where a save writes: straight into a string, or into the toolkit's text
// stream, which turns each piece into UTF-8 as it comes.
class CHtmlOutput
{
public:
    explicit CHtmlOutput(wxString& text) : m_pText(&text) {}
    explicit CHtmlOutput(wxTextOutputStream& stream) : m_pStream(&stream) {}

    CHtmlOutput& operator<<(const wxString& piece);
    CHtmlOutput& operator<<(const wchar_t* piece);

private:
    wxString* m_pText = nullptr;
    wxTextOutputStream* m_pStream = nullptr;
};
class CStyle;

class wxRichTextHTMLExHandler : public wxRichTextFileHandler
{
    wxDECLARE_DYNAMIC_CLASS(wxRichTextHTMLExHandler);

public:
    explicit wxRichTextHTMLExHandler(const wxString& name = "HTML", const wxString& ext = "html",
                                     int type = wxRICHTEXT_TYPE_HTML);

    bool CanHandle(const wxString& fileName) const override; // "html" or "htm", any case
    bool CanSave() const override { return true; }
    bool CanLoad() const override { return false; }

    // Writes the whole buffer as HTML; always true.
    bool DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream) override;
    // The same HTML as a string, without the round trip through UTF-8 bytes.
    wxString SaveToString(wxRichTextBuffer* buffer);
    // The body of both.
    void Write(wxRichTextBuffer* buffer, CHtmlOutput& str);
    // The writer reads no HTML: false.
    bool DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream) override;

    // Removes the temporary images a save made (this writer makes none).
    bool DeleteTemporaryImages();

    // ---- Steps of a save ----------------------------------------------------

    // The opening of a font block, or nothing when style has no font attributes.
    void OutputFont(const wxRichTextLine* line, const wxRichTextAttr& style, CHtmlOutput& str);
    void BeginParagraphFormatting(wxRichTextParagraph* paragraph, const wxRichTextAttr& style,
                                  CHtmlOutput& str);
    void EndParagraphFormatting(const wxRichTextAttr& style, CHtmlOutput& str);
    void BeginLineFormatting(wxRichTextParagraph* paragraph, const wxRichTextLine* line, const wxRichTextAttr& style,
                             CHtmlOutput& str);
    void EndLineFormatting(const wxRichTextAttr& style, CHtmlOutput& str);
    // The opening and closing tags of one run (paragraph is not used).
    void BeginCharacterFormatting(const wxRichTextLine* line, const wxRichTextAttr& currentStyle,
                                  const wxRichTextAttr& runStyle, const wxRichTextAttr& paragraphStyle,
                                  CHtmlOutput& str);
    void EndCharacterFormatting(const wxRichTextAttr& currentStyle, const wxRichTextAttr& runStyle,
                                const wxRichTextAttr& paragraphStyle, CHtmlOutput& str);
    // Closes the open lists whose indent is greater than indent (-1: all).
    void CloseLists(int indent, CHtmlOutput& str);
    // The start tag of the list a paragraph opens; 1 unordered, 0 ordered.
    int TypeOfList(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, wxString& tag);
    // "left", "center", "right" or "justify".
    wxString GetAlignment(const wxRichTextAttr& style);
    // One "&nbsp;" per started 20 tenths of a millimetre.
    wxString SymbolicIndent(int tenthsMM);
    // The named style of that name, else of that selector (ignoring case).
    CStyle* FindStyle(const wxString& name);

    // ---- Settings, set by the caller before each save -----------------------

    CBriselDoc* m_pDoc = nullptr; // the project whose named styles runs name
    int m_nMode = 0;              // layout mode 0, 1 or 2
    bool m_bDefragment = false;   // the first text run's formatting is the reference
    int m_nPaddingLeft = 0;       // only the top is used: added to every line's top
    int m_nPaddingTop = 0;
    int m_nPaddingRight = 0;
    int m_nPaddingBottom = 0;
    int m_nDefaultAlignment = 1;  // the object's: 1 left, 2 center, 3 right, 4 justify
    bool m_bHTML5 = false;        // the page is HTML5: no presentational attributes or tables
    bool m_bRightToLeft = false;  // the page's own direction is right to left

private:
    // A text run, or the part of it on one line, with its formatting; runs
    // formatted alike are joined into one part.
    struct SRunPart
    {
        explicit SRunPart(const wxRichTextAttr& style) : m_Style(style) {}

        wxString m_strText;
        const wxRichTextLine* m_pLine = nullptr;
        wxRichTextAttr m_Style; // the paragraph's attributes combined with the run's
    };
    void AddRunPart(std::vector<SRunPart>& parts, const wxRichTextAttr& paragraphBase, wxRichTextPlainText* run,
                    const wxString& text, const wxRichTextLine* line);
    // The attributes a run of the paragraph is combined with, from the
    // paragraph's combined attributes: combined itself where they are the
    // same and keepApart is not set, else own, filled in.
    static const wxRichTextAttr& RunBase(wxRichTextParagraph* paragraph, const wxRichTextAttr& combined,
                                         bool keepApart, std::optional<wxRichTextAttr>& own);
    // The parts of one paragraph or line, grouped by named style, then link.
    void WriteRunParts(const std::vector<SRunPart>& parts, const wxRichTextAttr& currentStyle,
                       CHtmlOutput& str);
    void WriteLinkGroups(const std::vector<SRunPart>& parts, size_t from, size_t to, const wxRichTextAttr& currentStyle,
                         bool inNamedGroup, CHtmlOutput& str);
    void WriteRunPart(const SRunPart& part, const wxRichTextAttr& currentStyle, bool inNamedGroup, bool inLinkGroup,
                      CHtmlOutput& str);
    // Appends the tags around one run to tags; the named style's element and
    // the link are left out when a group around several runs writes them.
    void AppendOpeningTags(wxString& tags, const wxRichTextLine* line, const wxRichTextAttr& currentStyle,
                           const wxRichTextAttr& runStyle, bool inNamedGroup, bool inLinkGroup);
    void AppendClosingTags(wxString& tags, const wxRichTextAttr& currentStyle, const wxRichTextAttr& runStyle,
                           bool inNamedGroup, bool inLinkGroup);
    // Steps shared by paragraphs and lines.
    void BeginListItem(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, CHtmlOutput& str);
    void BeginIndentTable(wxRichTextParagraph* paragraph, const wxRichTextLine* line, const wxRichTextAttr& style,
                          CHtmlOutput& str);
    void EndBlock(const wxRichTextAttr& style, CHtmlOutput& str);
    int SumOfListTops() const;
    int TenthsMMToPixels(wxRichTextParagraph* paragraph, int tenthsMM);

    // Working state of one save.
    wxRichTextBuffer* m_pBuffer = nullptr;
    std::vector<int> m_arrListIndents; // tenths of a millimetre, outermost first
    std::vector<int> m_arrListKinds;   // 1 unordered, 0 ordered
    std::vector<int> m_arrListTops;    // pixels, relative to the enclosing list
    std::vector<bool> m_arrListRTL;    // the list runs right to left
    std::vector<bool> m_arrItemOpen;   // the list's last item is not closed yet
    bool m_bStyleSpan = false;
    bool m_bIndentTable = false;
    bool m_bListItem = false;          // the current paragraph or line is a list item
    wxArrayString m_arrTemporaryImageLocations;
    // Reused between paragraphs and runs, so that each grows once per save.
    std::vector<SRunPart> m_arrParts;
    wxString m_strScratch;
    wxString m_strRun;
};
