// The HTML that the rich-text writer makes of a text: blocks of paragraphs
// and lines, alignment, indents and lists, the tags of character formatting,
// named styles and links, and the escaping of what comes from the project.
#include "common/TestHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "model/BriselDoc.h"
#include "model/Style.h"
#include "objects/text/RichTextHTMLExHandler.h"
#include "RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/richtext/richtextstyles.h>
#include <wx/sstream.h>

#include <memory>
#include <string>
#include <vector>

using namespace richtexttest;

namespace
{
// The opening for a basic style of Arial, 10 points, black. Points become pixels at 96 to 72 and
// are rounded: 10 points are 13.3 and so 13px. In the tests below 8 points give 11px, 12 give 16px
// and 20 give 27px in the same way.
const wxString kOuter = "<div style=\"font-family:Arial, sans-serif;font-size:13px;color:#000000;\">\n";
const wxString kEnd = "</div>\n";

// The defaults stand for flowing text of a left-aligned object on a left-to-right page of an older
// doctype, without a document. A test changes the fields it is about and leaves the rest.
struct CWriterSettings
{
    // 0 writes flowing paragraphs, 1 a positioned block for each laid-out line, 2 flowing
    // paragraphs with line heights. 1 and 2 take their numbers from the buffer's layout, so LayOut
    // has to run before Write; without it 2 writes no line heights.
    int mode = 0;
    // When set, the first run that has text becomes the reference the other runs are compared
    // with, in place of the buffer's basic style.
    bool defragment = false;
    // Pixels added to the top of what is positioned in mode 1, so that the lines stand below the
    // object's padding.
    int paddingTop = 0;
    // The object's alignment as it is stored: 1 is left, 2 centre and 4 justified. A paragraph
    // aligned in the same way gets no alignment of its own.
    int alignment = 1;
    // Not owned. The styles that runs name are looked up in this document; with null none is
    // found.
    CBriselDoc* doc = nullptr;
    bool html5 = false;
    // The page's direction. A list whose paragraph has no letter with a direction takes it, and a
    // list that runs against it gets a dir attribute.
    bool rightToLeftPage = false;
};

// Makes a new writer from the settings and writes the buffer twice with it, first into a stream,
// then into a string. A test that goes through here therefore also checks that both ways agree and
// that the first writing leaves nothing in the writer that changes the second.
wxString Write(wxRichTextBuffer& buffer, const CWriterSettings& settings = CWriterSettings())
{
    wxRichTextHTMLExHandler writer;
    // The expected texts hold no head and no closing tags of a whole document, so the writer is
    // told to leave them out.
    writer.SetFlags(wxRICHTEXT_HANDLER_NO_HEADER_FOOTER);
    writer.m_pDoc = settings.doc;
    writer.m_nMode = settings.mode;
    writer.m_bDefragment = settings.defragment;
    writer.m_nPaddingTop = settings.paddingTop;
    writer.m_nDefaultAlignment = settings.alignment;
    writer.m_bHTML5 = settings.html5;
    writer.m_bRightToLeft = settings.rightToLeftPage;
    wxString html;
    {
        // The stream lives in a block of its own, so it has ended and handed over its text before
        // the string is compared and returned.
        wxStringOutputStream out(&html, wxConvUTF8);
        EXPECT_TRUE(writer.SaveFile(&buffer, out));
    }
    // The text object asks for a string; it must be what the stream gets.
    EXPECT_EQ(writer.SaveToString(&buffer), html);
    // True is expected for a text without pictures as well, where there is nothing to delete.
    EXPECT_TRUE(writer.DeleteTemporaryImages());
    return html;
}

// Lays the text out at a width, as the text object does before it writes
// positioned lines.
void LayOut(wxRichTextBuffer& buffer, int width)
{
    // The bitmap just gives the device context something to draw on. The layout uses the context
    // to measure, so one pixel will do. The height of 1000 is room enough for the short texts
    // here; the width is what breaks the lines.
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    wxRichTextDrawingContext context(&buffer);
    const wxRect area(0, 0, width, 1000);
    buffer.Layout(dc, context, area, area, wxRICHTEXT_LAYOUT_SPECIFIED_RECT);
}

wxString Golden(const wxString& name)
{
    // Opened in binary mode and read as UTF-8, so line ends are compared as the file has them. A
    // missing file fails here under its name and gives an empty text, with which the caller's
    // comparison fails too.
    wxFFile file(testutil::FixturePath("richtext/" + name), "rb");
    wxString text;
    EXPECT_TRUE(file.IsOpened() && file.ReadAll(&text, wxConvUTF8)) << name;
    return text;
}

// A body of one left-aligned paragraph in the outer block.
wxString InOuter(const wxString& paragraph)
{
    return kOuter + "<div>" + paragraph + "</div>\n" + kEnd;
}

int CountOf(const wxString& text, const wxString& part)
{
    // Counts without overlap, because the search goes on behind the part it found: "aa" is found
    // once in "aaa". The part needs at least one character, or the search would not move on.
    int count = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + part.length()))
        ++count;
    return count;
}

// Checks a run format field by field against the expected one.
void ExpectSameFormat(const wxRichTextHTMLExHandler::SRunFormat& format,
                      const wxRichTextHTMLExHandler::SRunFormat& expected, const std::string& where)
{
    // The formats hold pointers, and two equal formats may point into different attributes, so
    // what is pointed to is compared and not the pointers. The brackets keep an empty string,
    // shown as [], apart from a null pointer, shown as none.
    const auto text = [](const wxString* s) { return s ? "[" + *s + "]" : wxString("none"); };
    const auto colour = [](const wxColour* c) { return c ? c->GetAsString(wxC2S_HTML_SYNTAX) : wxString("none"); };
    EXPECT_EQ(text(format.m_pFace), text(expected.m_pFace)) << where;
    EXPECT_EQ(text(format.m_pURL), text(expected.m_pURL)) << where;
    EXPECT_EQ(text(format.m_pStyleName), text(expected.m_pStyleName)) << where;
    EXPECT_EQ(colour(format.m_pText), colour(expected.m_pText)) << where;
    EXPECT_EQ(colour(format.m_pBackground), colour(expected.m_pBackground)) << where;
    EXPECT_EQ(format.m_nPointSize, expected.m_nPointSize) << where;
    EXPECT_EQ(format.m_nEffects, expected.m_nEffects) << where;
    EXPECT_EQ(format.m_bBold, expected.m_bBold) << where;
    EXPECT_EQ(format.m_bItalic, expected.m_bItalic) << where;
    EXPECT_EQ(format.m_bUnderlined, expected.m_bUnderlined) << where;
}
} // namespace

// ---- Document, paragraphs and alignment -----------------------------------------

TEST(RichTextHtmlWriter, EmptyTextIsTheOuterBlockAlone)
{
    wxRichTextBuffer buffer;
    // The builder's constructor gives the buffer its basic style, and no paragraph is added. The
    // outer block is made from that style, so it is there without any text in it.
    CBufferBuilder build(buffer);
    EXPECT_EQ(Write(buffer), kOuter + kEnd);
}

TEST(RichTextHtmlWriter, ReferenceWithoutFontWritesNoOuterBlock)
{
    wxRichTextBuffer buffer;
    wxRichTextAttr colourOnly;
    // The basic style names a colour and no font, so there is no outer block to carry the rest.
    // The second run is red like the reference, and its colour is not repeated; the face, which
    // the reference lacks, gets a span.
    colourOnly.SetTextColour(*wxRED);
    CBufferBuilder(buffer, colourOnly).Text("a").Paragraph({{"b", Font("Arial", 10, *wxRED)}});
    EXPECT_EQ(Write(buffer), "\n<div>a</div>\n<div><span style=\"font-family:Arial, sans-serif;\">b</span></div>\n");
}

TEST(RichTextHtmlWriter, ParagraphWithoutTextIsALineBreakAndPictureParagraphIsEmpty)
{
    wxRichTextBuffer buffer;
    // The first paragraph has a run, but an empty one. Without the line break its block would have
    // no height in a browser and the blank line would vanish. The paragraph with the picture gets
    // no such break.
    CBufferBuilder(buffer).Paragraph({{"", wxRichTextAttr()}}).Picture();
    EXPECT_EQ(Write(buffer), kOuter + "<div><br></div>\n<div></div>\n" + kEnd);
}

TEST(RichTextHtmlWriter, ParagraphAlignmentAgainstTheObjectsAlignment)
{
    struct SCase
    {
        wxTextAttrAlignment paragraph;
        int object;
        const char* opening;
    };
    // An alignment is written when it differs from the object's: centre in a left-aligned object
    // (1) needs a style, while centre in a centred one (2) and justified in a justified one (4)
    // need none. Justified is an align attribute here, since the settings are those of an older
    // doctype.
    const SCase cases[] = {
        {wxTEXT_ALIGNMENT_LEFT, 1, "<div>"},
        {wxTEXT_ALIGNMENT_CENTRE, 1, "<div style=\"text-align:center\">"},
        {wxTEXT_ALIGNMENT_RIGHT, 2, "<div style=\"text-align:right\">"},
        {wxTEXT_ALIGNMENT_JUSTIFIED, 1, "<div align=\"justify\">"},
        {wxTEXT_ALIGNMENT_JUSTIFIED, 4, "<div>"},
        {wxTEXT_ALIGNMENT_CENTRE, 2, "<div>"},
        // Compared as stored: "default" is not the object's left.
        {wxTEXT_ALIGNMENT_DEFAULT, 1, "<div style=\"text-align:left\">"},
    };
    for (const SCase& c : cases)
    {
        wxRichTextBuffer buffer;
        CBufferBuilder(buffer).Text("x", Aligned(c.paragraph));
        CWriterSettings settings;
        settings.alignment = c.object;
        EXPECT_EQ(Write(buffer, settings), kOuter + c.opening + "x</div>\n" + kEnd)
            << "paragraph " << c.paragraph << ", object " << c.object;
    }
}

TEST(RichTextHtmlWriter, TextIsEscapedWithApostrophesKept)
{
    struct SCase
    {
        wxString text;
        wxString html;
    };
    // Of two blanks the first becomes a non-breaking one, since a browser would show two plain
    // blanks as one. The toolkit's line break character becomes a br element, and letters outside
    // ASCII become named references, as with the e acute and the euro sign.
    const SCase cases[] = {
        {"Tom's <b> & co", "Tom's &lt;b&gt; &amp; co"},
        {"a  b", "a&nbsp; b"},
        {wxString("one") + wxRichTextLineBreakChar + "two", "one<br>two"},
        {wxString::FromUTF8("caf\xC3\xA9 \xE2\x82\xAC"), "caf&eacute; &euro;"},
        {"\"quoted\"", "&quot;quoted&quot;"},
    };
    for (const SCase& c : cases)
    {
        wxRichTextBuffer buffer;
        CBufferBuilder(buffer).Text(c.text);
        EXPECT_EQ(Write(buffer), InOuter(c.html)) << c.text;
    }
}

// Texts with characters at and above the surrogates: the string the text
// object asks for is what the stream receives (Write checks it), also for a
// lone surrogate half read from a damaged project.
TEST(RichTextHtmlWriter, CharactersBeyondTheBasicPlaneGiveTheStreamsText)
{
    // The surrogates run from D800 to DFFF, and D7FF and E000 are the characters right beside
    // them. The first text has a character beyond FFFF, which is one wchar_t or a pair of them
    // depending on the platform. The third and fourth hold half a pair on its own.
    const wchar_t* const texts[] = {L"a\U0001F600b", L"\xFFFF\xE000", L"x\xD800y", L"\xDC00", L"\xD7FF"};
    for (const wchar_t* text : texts)
    {
        wxRichTextBuffer buffer;
        CBufferBuilder(buffer).Text(wxString(text));
        // The comparison that matters is the one inside Write. What a lone half turns into is left
        // open here; the output must merely not be empty.
        const wxString html = Write(buffer);
        EXPECT_FALSE(html.empty());
    }
}

TEST(RichTextHtmlWriter, CapitalsEffectWritesUpperCase)
{
    wxRichTextBuffer buffer;
    // The letters themselves are changed in the output; no tag or style is written for the effect.
    CBufferBuilder(buffer).Paragraph({{"Shout", Effects(wxTEXT_ATTR_EFFECT_CAPITALS)}});
    EXPECT_EQ(Write(buffer), InOuter("SHOUT"));
}

// ---- Indents and lists --------------------------------------------------------------

TEST(RichTextHtmlWriter, NestedListsOpenAndCloseByIndent)
{
    wxRichTextBuffer buffer;
    // The indents go 100, 200, 100 and then none. The second item opens a list inside the first,
    // the third closes it again, and the plain paragraph at the end closes the outer list.
    CBufferBuilder(buffer)
        .Text("one", Bullet(100))
        .Text("two", Bullet(200))
        .Text("three", Bullet(100))
        .Text("after");
    EXPECT_EQ(Write(buffer), Golden("nested-lists.html"));
}

// Each deeper list opens inside the item before it, its margin the step from
// the list around it; shallower items close the deeper lists with their
// open items.
TEST(RichTextHtmlWriter, ListsThreeLevelsDeepNestInsideTheirItems)
{
    wxRichTextBuffer buffer;
    // The last item goes from an indent of 100 straight to 300. One list is opened for that step
    // and not two, although an earlier branch had a level at 200 in between.
    CBufferBuilder(buffer)
        .Text("1", Bullet(100))
        .Text("1.1", Bullet(200))
        .Text("1.1.1", Bullet(300, wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD))
        .Text("1.1.2", Bullet(300, wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD))
        .Text("2", Bullet(100))
        .Text("2.1.1", Bullet(300));
    // Indents are tenths of a millimetre: 100 is 37.8 and so 38px, 200 is 76px, 300 is 113px. A
    // nested list gets the difference of the rounded values: 76 less 38 is 38, 113 less 76 is 37,
    // and for the last item, right inside the first level, 113 less 38 is 75.
    EXPECT_EQ(Write(buffer), kOuter +
                                 "<ul style=\"margin:0;padding:0 0 0 38px;list-style-type:'&#8226;';\">\n"
                                 "   <li>1\n"
                                 "<ul style=\"margin:0;padding:0 0 0 38px;list-style-type:'&#8226;';\">\n"
                                 "   <li>1.1\n"
                                 "<ol style=\"margin:0;padding:0 0 0 37px;\" type=\"1\">\n"
                                 "   <li>1.1.1</li>\n"
                                 "   <li>1.1.2</li>\n"
                                 "</ol>\n"
                                 "</li>\n"
                                 "</ul>\n"
                                 "</li>\n"
                                 "   <li>2\n"
                                 "<ul style=\"margin:0;padding:0 0 0 75px;list-style-type:'&#8226;';\">\n"
                                 "   <li>2.1.1</li>\n"
                                 "</ul>\n"
                                 "</li>\n"
                                 "</ul>\n" +
                                 kEnd);
}

// Bullets stand at the start of their paragraph's direction, which its first
// letter with a direction gives (else the page's); the list says so when it
// runs against the page. Items keep their own alignment.
TEST(RichTextHtmlWriter, ListsTakeTheDirectionOfTheirParagraphs)
{
    const wxString hebrew = wxString::FromUTF8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");      // shalom
    const wxString arabic = wxString::FromUTF8("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"); // marhaba
    // As the page holds them: character references.
    const wxString hebrewHtml = "&#1513;&#1500;&#1493;&#1501;";
    const wxString arabicHtml = "&#1605;&#1585;&#1581;&#1576;&#1575;";
    // The lists' bullets are those the text draws.
    const wxString bullets = "list-style-type:'&#8226;';";
    // The four padding values are top, right, bottom and left. The room for the bullets is on the
    // left here and on the right in the mirrored form below, so a mix-up of the two directions
    // shows in the comparison.
    const wxString ltr = "style=\"margin:0;padding:0 0 0 38px;" + bullets + "\">\n";
    const wxString rtl = "style=\"margin:0;padding:0 38px 0 0;" + bullets + "\">\n";
    struct SCase
    {
        const char* what;
        wxString first;
        wxString second;
        bool rightToLeftPage;
        wxString body;
    };
    // Digits and signs give no direction: "2. " before a Hebrew word leaves the list
    // right-to-left, "(1) " before a Latin one leaves it left-to-right, and digits alone fall back
    // to the page. A dir attribute appears where list and page differ. In the last case the indent
    // stays the same, yet the change of direction ends one list and starts another.
    const SCase cases[] = {
        {"left to right on a left-to-right page", "one", "two", false,
         "<ul " + ltr + "   <li>one</li>\n   <li>two</li>\n</ul>\n"},
        {"Hebrew on a left-to-right page", hebrew, "2. " + hebrew, false,
         "<ul dir=\"rtl\" " + rtl + "   <li style=\"text-align:right\">" + hebrewHtml +
             "</li>\n   <li style=\"text-align:right\">2. " + hebrewHtml + "</li>\n</ul>\n"},
        {"Latin on a right-to-left page", "(1) one", "two", true,
         "<ul dir=\"ltr\" " + ltr + "   <li>(1) one</li>\n   <li>two</li>\n</ul>\n"},
        {"digits only on a right-to-left page", "1", "2", true,
         "<ul " + rtl + "   <li style=\"text-align:right\">1</li>\n"
         "   <li style=\"text-align:right\">2</li>\n</ul>\n"},
        {"Arabic on a right-to-left page", arabic, arabic, true,
         "<ul " + rtl + "   <li style=\"text-align:right\">" + arabicHtml +
             "</li>\n   <li style=\"text-align:right\">" + arabicHtml + "</li>\n</ul>\n"},
        {"directions change at the same indent", "one", hebrew, false,
         "<ul " + ltr + "   <li>one</li>\n</ul>\n<ul dir=\"rtl\" " + rtl +
             "   <li style=\"text-align:right\">" + hebrewHtml + "</li>\n</ul>\n"},
    };
    for (const SCase& c : cases)
    {
        wxRichTextBuffer buffer;
        // Both items have the same indent, so a second list in the output can come from the
        // direction alone.
        CBufferBuilder(buffer).Text(c.first, Bullet(100)).Text(c.second, Bullet(100));
        CWriterSettings settings;
        settings.rightToLeftPage = c.rightToLeftPage;
        EXPECT_EQ(Write(buffer, settings), kOuter + c.body + kEnd) << c.what;
    }

    wxRichTextBuffer aligned;
    // The same attributes are used for a Hebrew and a Latin list, to show that the alignment is
    // mirrored in the first and kept in the second.
    wxRichTextAttr right = Bullet(100);
    right.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    CBufferBuilder(aligned).Text(hebrew, right).Text(hebrew, Bullet(100));
    // Mirrored: the right-aligned item is aligned away from its bullet, the
    // left-aligned one beside it.
    EXPECT_EQ(Write(aligned), kOuter + "<ul dir=\"rtl\" " + rtl + "   <li>" + hebrewHtml +
                                  "</li>\n   <li style=\"text-align:right\">" + hebrewHtml + "</li>\n</ul>\n" + kEnd);
    wxRichTextBuffer latin;
    // From left to right nothing is mirrored: the right-aligned item says so, and the left-aligned
    // one, being aligned as the object is, says nothing.
    CBufferBuilder(latin).Text("right", right).Text("left", Bullet(100));
    EXPECT_EQ(Write(latin), kOuter + "<ul " + ltr + "   <li style=\"text-align:right\">right</li>\n"
                                     "   <li>left</li>\n</ul>\n" + kEnd);
}

// A list is opened and closed by the indent alone: an item at the indent of
// the open list joins it whatever its own bullet, and the kind of a list is
// that of the item that opened it.
TEST(RichTextHtmlWriter, ListsFollowTheIndentNotTheBulletOfEachItem)
{
    const int numbered = wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD;
    const int bullet = wxTEXT_ATTR_BULLET_STYLE_STANDARD;
    const wxString ul38 = "<ul style=\"margin:0;padding:0 0 0 38px;list-style-type:'&#8226;';\">\n";
    const wxString ol38 = "<ol style=\"margin:0;padding:0 0 0 38px;\" type=\"1\">\n";
    struct SCase
    {
        const char* what;
        int firstIndent;
        int firstBullets;
        int secondIndent;
        int secondBullets;
        wxString body;
    };
    // An item that joins a list of the other kind needs a marker of its own. The numbered one
    // after a bullet gets '2. ' and not '1. ', as it is the second item. Going from 200 back to
    // 100 ends the list of 76px and starts a new one of 38px beside it. A bullet at indent 0 makes
    // no list item; its paragraph is a plain block.
    const SCase cases[] = {
        // The numbered item keeps the number the text draws for it.
        {"numbered after bullets at the same indent", 100, bullet, 100, numbered,
         ul38 + "   <li>a</li>\n   <li style=\"list-style-type:'2. '\">b</li>\n</ul>\n"},
        // The bullet item keeps the bullet the text draws for it.
        {"bullet after numbers at the same indent", 100, numbered, 100, bullet,
         ol38 + "   <li>a</li>\n   <li style=\"list-style-type:'&#8226;'\">b</li>\n</ol>\n"},
        {"numbered deeper than bullets", 100, bullet, 200, numbered,
         ul38 + "   <li>a\n" + ol38 + "   <li>b</li>\n</ol>\n</li>\n</ul>\n"},
        {"numbered shallower than bullets", 200, bullet, 100, numbered,
         "<ul style=\"margin:0;padding:0 0 0 76px;list-style-type:'&#8226;';\">\n   <li>a</li>\n</ul>\n" + ol38 +
             "   <li>b</li>\n</ol>\n"},
        {"bullet without indent", 100, numbered, 0, bullet, ol38 + "   <li>a</li>\n</ol>\n<div>b</div>\n"},
    };
    for (const SCase& c : cases)
    {
        wxRichTextBuffer buffer;
        CBufferBuilder(buffer).Text("a", Bullet(c.firstIndent, c.firstBullets)).Text("b", Bullet(c.secondIndent, c.secondBullets));
        EXPECT_EQ(Write(buffer), kOuter + c.body + kEnd) << c.what;
    }
}

TEST(RichTextHtmlWriter, BulletStylesChooseTheKindOfList)
{
    // The item's marker is the browser's own where that is the one the
    // text draws; else it is given the text's ("A" without a full stop,
    // "(b)", "2)").
    struct SCase
    {
        int bullets;
        const char* start;
        const char* item;
        const char* end;
    };
    const int parentheses = wxTEXT_ATTR_BULLET_STYLE_PARENTHESES;
    // Letters and Roman numerals give an ol element with the matching type, with or without a full
    // stop. Arabic numbers do so with a full stop; without one the list is a ul and the number is
    // in the item's marker. The blank inside a marker such as '(a) ' keeps it off the text. Signs
    // add up: a full stop together with a right parenthesis gives '1). '.
    const SCase cases[] = {
        {wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD, "<ol style=\"margin:0;padding:0 0 0 38px;\" type=\"1\">",
         "<li>", "</ol>"},
        {wxTEXT_ATTR_BULLET_STYLE_ARABIC, "<ul style=\"margin:0;padding:0 0 0 38px;\">", "<li style=\"list-style-type:'1 '\">",
         "</ul>"},
        {wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER, "<ol style=\"margin:0;padding:0 0 0 38px;\" type=\"A\">",
         "<li style=\"list-style-type:'A '\">", "</ol>"},
        {wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | wxTEXT_ATTR_BULLET_STYLE_PERIOD,
         "<ol style=\"margin:0;padding:0 0 0 38px;\" type=\"a\">", "<li>", "</ol>"},
        {wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER, "<ol style=\"margin:0;padding:0 0 0 38px;\" type=\"I\">",
         "<li style=\"list-style-type:'I '\">", "</ol>"},
        {wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER | wxTEXT_ATTR_BULLET_STYLE_PERIOD,
         "<ol style=\"margin:0;padding:0 0 0 38px;\" type=\"i\">", "<li>", "</ol>"},
        {wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER | parentheses, "<ol style=\"margin:0;padding:0 0 0 38px;\" type=\"a\">",
         "<li style=\"list-style-type:'(a) '\">", "</ol>"},
        {wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER | parentheses | wxTEXT_ATTR_BULLET_STYLE_ALIGN_RIGHT,
         "<ol style=\"margin:0;padding:0 0 0 38px;\" type=\"I\">", "<li style=\"list-style-type:'(I) '\">", "</ol>"},
        {wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD | wxTEXT_ATTR_BULLET_STYLE_RIGHT_PARENTHESIS,
         "<ol style=\"margin:0;padding:0 0 0 38px;\" type=\"1\">", "<li style=\"list-style-type:'1). '\">", "</ol>"},
        {wxTEXT_ATTR_BULLET_STYLE_SYMBOL, "<ul style=\"margin:0;padding:0 0 0 38px;\">", "<li>", "</ul>"},
    };
    for (const SCase& c : cases)
    {
        wxRichTextBuffer buffer;
        // A single item is enough, since the start tag of the list and the marker of its first
        // item show the whole choice. The number in the marker is 1, or its letter or Roman form.
        CBufferBuilder(buffer).Text("item", Bullet(100, c.bullets));
        EXPECT_EQ(Write(buffer), kOuter + c.start + "\n   " + c.item + "item</li>\n" + c.end + "\n" + kEnd) << c.bullets;
    }
}

// The project's numbered list draws its deeper levels as "(a)", "(b)" and
// "(i)", "(ii)": the page's items are marked so, each with the number its
// list counts, also in a list that goes on after a deeper one.
TEST(RichTextHtmlWriter, ItemsAreMarkedAsTheTextDrawsThem)
{
    CBriselDoc doc;
    // The "Numbered List" looked up on the next line comes from this sheet, so the sheet has to be
    // made first.
    doc.CreateRichTextStyleSheet();
    wxRichTextListStyleDefinition* numbered = doc.m_pStyleSheet->FindListStyle("Numbered List");
    ASSERT_NE(numbered, nullptr);
    // Takes a copy of the level's attributes, so the style in the sheet stays as it is, and adds
    // the name of the list style to the copy. Depth counts from 0.
    const auto level = [numbered](int depth) {
        wxRichTextAttr attr = *numbered->GetLevelAttributes(depth);
        attr.SetListStyleName(numbered->GetName());
        return attr;
    };
    wxRichTextBuffer buffer;
    CBufferBuilder(buffer)
        .Text("one", level(0))
        .Text("one a", level(1))
        .Text("one a i", level(2))
        .Text("one a ii", level(2))
        .Text("one b", level(1))
        .Text("two", level(0));
    // Gives the paragraphs the numbers that the writer would count. Without this step
    // GetBulletText would have no such numbers to make its text from.
    wxRichTextHTMLExHandler::NumberListsAsWritten(buffer, false);
    std::vector<wxString> drawn;
    // The children of this buffer are the six paragraphs added above, so the result of the cast is
    // used without a check.
    for (wxRichTextObject* node : buffer.GetChildren())
        drawn.push_back(wxDynamicCast(node, wxRichTextParagraph)->GetBulletText());
    const std::vector<wxString> expected = {"1.", "(a)", "(i)", "(ii)", "(b)", "2."};
    // Confirms first what the text draws. The markers looked for in the page below are these same
    // strings, so the test compares page and text and not two guesses.
    ASSERT_EQ(drawn, expected) << "what the text draws";
    const wxString html = Write(buffer);
    // The markers are looked for with the blank that the writer puts behind them, and each must
    // occur once: a second "(a)" or a missing "(ii)" would mean that a list lost its count.
    for (const char* marker : {"(a)", "(i)", "(ii)", "(b)"})
        EXPECT_EQ(CountOf(html, wxString::Format("list-style-type:'%s '", marker)), 1) << marker << "\n" << html;
    // Four of the six items carry a marker. "1." and "2." are what an ordered list shows by
    // itself, so the two outer items get none.
    EXPECT_EQ(CountOf(html, "list-style-type:"), 4) << "the first level's are the browser's own\n" << html;
}

// A paragraph whose bullet was taken off (Backspace at the start of an
// item) is drawn as more of the item before it: it is no item of its own,
// the items after it count on from that one, and the page writes it in
// that item, below its text, in the flowing layout as laid out line by line.
TEST(RichTextHtmlWriter, AParagraphWithoutItsBulletGoesOnInTheItemBeforeIt)
{
    const int numbered = wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD;
    wxRichTextBuffer buffer;
    // The second paragraph keeps the numbered style and adds the continuation flag, so it has an
    // indent and a list kind like the others and differs from a real item by that flag alone.
    CBufferBuilder(buffer)
        .Text("one", Bullet(100, numbered))
        .Text("more of one", Bullet(100, numbered | wxTEXT_ATTR_BULLET_STYLE_CONTINUATION))
        .Text("two", Bullet(100, numbered))
        .Text("three", Bullet(100, numbered));
    wxRichTextHTMLExHandler::NumberListsAsWritten(buffer, false);
    std::vector<int> numbers;
    for (wxRichTextObject* node : buffer.GetChildren())
        numbers.push_back(wxDynamicCast(node, wxRichTextParagraph)->GetAttributes().GetBulletNumber());
    // The second paragraph's number is not checked, as it is no item of its own. The next one has
    // 2 and not 3, which shows that the continuation was passed over in counting.
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[2], 2) << "the item after it counts on from the one it goes on with";
    EXPECT_EQ(numbers[3], 3);
    EXPECT_EQ(Write(buffer), kOuter + "<ol style=\"margin:0;padding:0 0 0 38px;\" type=\"1\">\n   <li>one<div>more of one</div></li>\n"
                                      "   <li>two</li>\n   <li>three</li>\n</ol>\n" + kEnd);

    // Positioned lines need a layout. At a width of 400 the short paragraphs do not wrap, so what
    // is counted below depends on the paragraphs and not on line breaks.
    LayOut(buffer, 400);
    CWriterSettings lines;
    lines.mode = 1;
    const wxString html = Write(buffer, lines);
    // Four paragraphs make three items. The closing tags are counted as well, since an item left
    // open across the continuation has to be closed once and not twice.
    EXPECT_EQ(CountOf(html, "<li"), 3) << html;
    EXPECT_EQ(CountOf(html, "</li>"), 3) << html;
    EXPECT_NE(html.find("one</div><div style="), wxString::npos) << "its line is a block of the item\n" << html;
    EXPECT_EQ(CountOf(html, "list-style-type:"), 0) << "the browser counts as the text does\n" << html;
}

TEST(RichTextHtmlWriter, IndentedParagraphIsAnIndentTableWithSymbolicIndent)
{
    wxRichTextBuffer buffer;
    CBufferBuilder(buffer).Text("hanging", Indented(100, -50)).Text("plain indent", Indented(100, 0));
    EXPECT_EQ(Write(buffer), Golden("indent-table.html"));
}

// HTML5 has no align attribute and no layout tables: there a justified
// paragraph and an indent are CSS; the older doctypes keep their markup.
TEST(RichTextHtmlWriter, JustifyAndIndentAreCssOnHtml5Pages)
{
    // Justified and indented at once, so the test also shows how the two are nested: the alignment
    // is on the paragraph's block, and the indent is inside it.
    wxRichTextAttr justifiedIndent = Indented(100, -50);
    justifiedIndent.SetAlignment(wxTEXT_ALIGNMENT_JUSTIFIED);
    wxRichTextBuffer buffer;
    CBufferBuilder(buffer)
        .Text("justified", Aligned(wxTEXT_ALIGNMENT_JUSTIFIED))
        .Text("hanging", justifiedIndent)
        .Text("plain indent", Indented(100, 0));
    // The indented text stands in a block that repeats the reference font, in the CSS form as well
    // as in the table. The expected strings below share it.
    const wxString font = "<div style=\"font-family:Arial, sans-serif;font-size:13px;color:#000000;\">";
    CWriterSettings html5;
    html5.html5 = true;
    // For the hanging paragraph 100 less 50 is 50 tenths of a millimetre, which is 18.9 and so
    // 19px of margin. The first line stands 50 further in, which SymbolicIndent turns into three
    // non-breaking blanks. The plain indent of 100 is 38px with no blanks.
    EXPECT_EQ(Write(buffer, html5), kOuter + "<div style=\"text-align:justify\">justified</div>\n"
                                             "<div style=\"text-align:justify\"><div style=\"margin-left:19px;\">" +
                                        font + "&nbsp;&nbsp;&nbsp;hanging</div></div></div>\n"
                                               "<div><div style=\"margin-left:38px;\">" +
                                        font + "plain indent</div></div></div>\n" + kEnd);
    // The same buffer with the default settings gives the same numbers, now as the width of an
    // empty table cell, and the align attribute in place of the style.
    EXPECT_EQ(Write(buffer), kOuter + "<div align=\"justify\">justified</div>\n"
                                      "<div align=\"justify\"><table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">"
                                      "<tr><td width=\"19px\"></td><td>" +
                                 font + "&nbsp;&nbsp;&nbsp;hanging</div></td></tr></table></div>\n"
                                        "<div><table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td "
                                        "width=\"38px\"></td><td>" +
                                 font + "plain indent</div></td></tr></table></div>\n" + kEnd);

    // Positioned lines: the alignment joins the line's style.
    LayOut(buffer, 400);
    // The settings stay those of HTML5 and the mode alone changes, so what is counted below is the
    // positioned form of the same page.
    html5.mode = 1;
    const wxString lines = Write(buffer, html5);
    EXPECT_EQ(CountOf(lines, "align="), 0) << lines;
    EXPECT_EQ(CountOf(lines, "<table"), 0) << lines;
    // Two of the three paragraphs are justified and each takes one line at this width, so there
    // are two matches. The px before the alignment shows that it stands behind the position in one
    // style attribute and not in a second one.
    EXPECT_EQ(CountOf(lines, "px;text-align:justify\">"), 2) << lines;
    CWriterSettings older;
    older.mode = 1;
    // On an older doctype the attribute is back and stands on the positioned line itself, again
    // for the two justified paragraphs.
    EXPECT_EQ(CountOf(Write(buffer, older), "<div align=\"justify\" class=\"optimize\""), 2);
}

TEST(RichTextHtmlWriter, SymbolicIndentCountsStartedSteps)
{
    wxRichTextHTMLExHandler writer;
    // One non-breaking blank stands for a step of up to 20, and a step that is begun counts as a
    // whole one: 20 gives one, 21 gives two, and 50 is two and a half steps and gives three. Zero
    // and negative indents give an empty string, so callers need not test for them.
    EXPECT_EQ(writer.SymbolicIndent(0), "");
    EXPECT_EQ(writer.SymbolicIndent(-5), "");
    EXPECT_EQ(writer.SymbolicIndent(1), "&nbsp;");
    EXPECT_EQ(writer.SymbolicIndent(20), "&nbsp;");
    EXPECT_EQ(writer.SymbolicIndent(21), "&nbsp;&nbsp;");
    EXPECT_EQ(writer.SymbolicIndent(50), "&nbsp;&nbsp;&nbsp;");
}

// ---- Character formatting ----------------------------------------------------------------

TEST(RichTextHtmlWriter, RunsDifferingFromTheReferenceGetStyleSpansAndEmphasis)
{
    struct SCase
    {
        const char* what;
        wxRichTextAttr run;
        wxString html;
    };
    // A span holds what differs from the reference and nothing else: 12 points gives just 16px,
    // red gives just the colour. Emphasis stands inside the span, in the order strong, em, u. A
    // font name with a blank is quoted. A link brings its own underline, so an underlined one has
    // no u element, and the title and the HTML stored with a link do not appear in its tag.
    const SCase cases[] = {
        {"same as reference", Font(), "x"},
        {"colour only", Font("Arial", 10, *wxRED), "<span style=\"color:#FF0000;\">x</span>"},
        {"size", Font("Arial", 12), "<span style=\"font-size:16px;\">x</span>"},
        {"face with a blank", Font("Times New Roman"), "<span style=\"font-family:'Times New Roman', serif;\">x</span>"},
        {"background", Font() + [] {
             // The function is called on the spot, as a background has no ready-made helper and
             // takes three statements to set.
             wxRichTextAttr a;
             a.SetBackgroundColour(wxColour(1, 2, 255));
             return a;
         }(),
         "<span style=\"background-color:#0102FF;\">x</span>"},
        {"bold italic underlined", Bold() + Italic() + Underlined(), "<strong><em><u>x</u></em></strong>"},
        {"strikethrough", Effects(wxTEXT_ATTR_EFFECT_STRIKETHROUGH), "<s>x</s>"},
        {"superscript", Effects(wxTEXT_ATTR_EFFECT_SUPERSCRIPT), "<sup>x</sup>"},
        {"subscript", Effects(wxTEXT_ATTR_EFFECT_SUBSCRIPT), "<sub>x</sub>"},
        {"strikethrough and superscript", Effects(wxTEXT_ATTR_EFFECT_STRIKETHROUGH | wxTEXT_ATTR_EFFECT_SUPERSCRIPT),
         "x"},
        {"size, colour and bold", Font("Arial", 8, *wxBLUE) + Bold(),
         "<span style=\"font-size:11px;color:#0000FF;\"><strong>x</strong></span>"},
        {"link", Link(CRichTextLink("http://example.com/")), "<a href=\"http://example.com/\">x</a>"},
        {"underlined link", Underlined() + Link(CRichTextLink("http://example.com/")),
         "<a href=\"http://example.com/\">x</a>"},
        {"link with target and class", Link(CRichTextLink("page.html", "_blank", "A title", "nav", "<b>")),
         "<a href=\"page.html\" target=\"_blank\" class=\"nav\">x</a>"},
        {"link with class only", Link(CRichTextLink("page.html", "", "", "nav")),
         "<a href=\"page.html\" class=\"nav\">x</a>"},
        {"superscript link", Effects(wxTEXT_ATTR_EFFECT_SUPERSCRIPT) + Link(CRichTextLink("a.html")),
         "<sup><a href=\"a.html\">x</a></sup>"},
    };
    for (const SCase& c : cases)
    {
        wxRichTextBuffer buffer;
        // The run is alone in its paragraph, so the expected text is the whole content of the
        // block and an extra tag cannot go unnoticed.
        CBufferBuilder(buffer).Paragraph({{"x", c.run}});
        EXPECT_EQ(Write(buffer), InOuter(c.html)) << c.what;
    }
}

TEST(RichTextHtmlWriter, RunBackgroundsComeFromTheRunOrParagraphNeverTheBasicStyle)
{
    // The basic style's background belongs to the outer block; a run shows
    // a background of its own or of its paragraph, in every layout mode.
    const auto background = [](const wxColour& colour) {
        wxRichTextAttr a;
        a.SetBackgroundColour(colour);
        return a;
    };
    // Three different colours, so the output tells which of the three places a background was
    // taken from.
    const wxColour basicColour(1, 2, 3);
    const wxColour paragraphColour(4, 5, 6);
    const wxColour runColour(7, 8, 9);
    struct SCase
    {
        const char* what;
        bool basic;
        bool paragraph;
        bool run;
        // The expected output of "x". Where the basic style alone has a background, the run must
        // show nothing, and where run and paragraph both have one, the run's own wins.
        const char* html; // the run as written
    } cases[] = {
        {"basic only", true, false, false, "x"},
        {"paragraph only", false, true, false, "<span style=\"background-color:#040506;\">x</span>"},
        {"basic and paragraph", true, true, false, "<span style=\"background-color:#040506;\">x</span>"},
        {"basic and run", true, false, true, "<span style=\"background-color:#070809;\">x</span>"},
        {"all three", true, true, true, "<span style=\"background-color:#070809;\">x</span>"},
    };
    for (const SCase& c : cases)
    {
        wxRichTextBuffer buffer;
        // The two styles are put together with or without their background from the flags of the
        // case. The paragraph's left alignment is set both times, so the background is the one
        // difference.
        const wxRichTextAttr basic = c.basic ? Font() + background(basicColour) : Font();
        const wxRichTextAttr paragraph = c.paragraph ? Aligned(wxTEXT_ALIGNMENT_LEFT) + background(paragraphColour)
                                                     : Aligned(wxTEXT_ALIGNMENT_LEFT);
        // A second run stands beside the tested one. It has no background of its own, so it shows
        // that the colour of "x" does not run over into its neighbour and that the paragraph's
        // colour reaches both.
        CBufferBuilder(buffer, basic)
            .Paragraph({{"x", c.run ? Font() + background(runColour) : Font()}, {"y", Bold()}}, paragraph);
        // The basic background is expected here, on the outer block, and in no run. A run that
        // repeated it would make the comparison below fail.
        const wxString outer = c.basic ? "<div style=\"font-family:Arial, sans-serif;font-size:13px;color:#000000;"
                                         "background-color:#010203;\">\n"
                                       : kOuter;
        const wxString run = c.html;
        // "y" is bold and has the paragraph's background only.
        const wxString bold = c.paragraph ? "<span style=\"background-color:#040506;\"><strong>y</strong></span>"
                                          : "<strong>y</strong>";
        EXPECT_EQ(Write(buffer), outer + "<div>" + run + bold + "</div>\n" + kEnd) << c.what;
        // The layout is made after the flowing text was compared, and the same buffer is then
        // written line by line. At a width of 300 both runs are on one line and can be looked for
        // as one string.
        LayOut(buffer, 300);
        CWriterSettings lines;
        lines.mode = 1;
        EXPECT_NE(Write(buffer, lines).Find(run + bold), wxNOT_FOUND) << c.what;
    }
}

TEST(RichTextHtmlWriter, LinkValuesCannotLeaveTheirAttributes)
{
    wxRichTextBuffer buffer;
    // Address, target and class each hold a quote that would end the attribute if it were written
    // as it is. The empty title keeps the fourth argument in its place as the class.
    CBufferBuilder(buffer).Paragraph(
        {{"x", Link(CRichTextLink("http://a/?q=\"><script>alert(1)</script>&x=1", "_blank\" onclick=\"evil()",
                                  "", "c\"><i"))}});
    // The address goes through two steps: quotes and angle brackets become %22, %3C and %3E, then
    // the ampersand becomes a reference. Target and class are no addresses, so they get the second
    // step alone and their quotes become references.
    EXPECT_EQ(Write(buffer),
              InOuter("<a href=\"http://a/?q=%22%3E%3Cscript%3Ealert(1)%3C/script%3E&amp;x=1\" "
                      "target=\"_blank&quot; onclick=&quot;evil()\" class=\"c&quot;&gt;&lt;i\">x</a>"));
}

// The link tag is written from the stored link in place: each field as
// the address encoder and the attribute escaping make it on its own.
TEST(RichTextHtmlWriter, LinkTagsAreTheirFieldsEncodedAndEscaped)
{
    // A letter outside ASCII, used below in address, target and class, since the address is
    // encoded in another way than the other two.
    const wxString e = wxString::FromUTF8("\xC3\xA9");
    // The addresses are chosen for characters that an encoder may treat by their place: one and
    // two number signs, blanks in the middle and at the ends, a lone percent sign beside one that
    // starts an escape, and square brackets in the host and in the path. The last entries leave
    // out target, title, class or HTML in different combinations.
    const CRichTextLink links[] = {
        CRichTextLink("https://example.com/item1?a=1&b=2", "_blank", "More"),
        CRichTextLink("page.html"),
        CRichTextLink("page.html#top"),
        CRichTextLink("page.html#top#more"),
        CRichTextLink("a b.html", "", "", "nav"),
        CRichTextLink("  spaced.html\t"),
        CRichTextLink("100%.html?x=%41"),
        CRichTextLink("http://[::1]:8080/[x]"),
        CRichTextLink("caf" + e + ".html", "fr" + e + "me", "title", "cl" + e + "ss", "<b>html</b>"),
        CRichTextLink("javascript:alert(\"<x>\")", "_self"),
        CRichTextLink("q.php?a=<b>&c={d}|e^f`g\\h", "t\"x", "", "c&d<e>"),
        CRichTextLink("x.html", "", "only title"),
        CRichTextLink("x.html", "", "", "", "html only"),
        CRichTextLink("x.html", "target", "", "class"),
    };
    for (const CRichTextLink& link : links)
    {
        // The expected tag is put together from the two helpers, field by field. Each piece leaves
        // its attribute open and the next one begins with the closing quote, so an empty field can
        // be skipped without a trace. Title and HTML take no part.
        wxString expected = "<a href=\"" + ToSafeAttribute(EncodeURL(link.m_strURL));
        if (!link.m_strTarget.empty())
            expected += "\" target=\"" + ToSafeAttribute(link.m_strTarget);
        if (!link.m_strClass.empty())
            expected += "\" class=\"" + ToSafeAttribute(link.m_strClass);
        expected += "\">x</a>";
        wxRichTextBuffer buffer;
        CBufferBuilder(buffer).Paragraph({{"x", Link(link)}});
        EXPECT_EQ(Write(buffer), InOuter(expected)) << link.m_strURL;
    }
}

// What the writer reads of a run's formatting is worked out from the
// paragraph's and the run's attributes without combining them: it must be
// what the combined attributes hold.
TEST(RichTextHtmlWriter, RunFormatIsThatOfTheCombinedAttributes)
{
    // A size in pixels is kept under another flag than a size in points, so combining the two
    // kinds has to settle which of them holds.
    const auto pixels = [](int size) {
        wxRichTextAttr a;
        a.SetFontPixelSize(size);
        return a;
    };
    const auto background = [](const wxColour& colour) {
        wxRichTextAttr a;
        a.SetBackgroundColour(colour);
        return a;
    };
    // Sets the flags for both colours without giving a colour. The attributes then claim a colour
    // they do not have, and the short way has to treat that as the combined attributes do.
    const auto invalidColour = [] {
        wxRichTextAttr a;
        a.SetFlags(wxTEXT_ATTR_TEXT_COLOUR | wxTEXT_ATTR_BACKGROUND_COLOUR);
        return a;
    };
    // The flags say which effects the attributes speak of, and the bits say which of those are on.
    // Setting them apart allows attributes that name an effect without switching it on.
    const auto effects = [](int bits, int flags) {
        wxRichTextAttr a;
        a.SetTextEffects(bits);
        a.SetTextEffectFlags(flags);
        return a;
    };
    // An underline that is switched off is not the same as one that is not mentioned: the first
    // has to take back the underline of the base, the second must leave it. The weight below is
    // the same case for bold.
    const auto notUnderlined = [] {
        wxRichTextAttr a;
        a.SetFontUnderlined(false);
        return a;
    };
    const auto normalWeight = [] {
        wxRichTextAttr a;
        a.SetFontWeight(wxFONTWEIGHT_NORMAL);
        return a;
    };
    // The bases stand for the paragraph's side: nothing set, a plain font, a full set of
    // formatting, effects with a style and a link, pixels with partly flagged effects, and flags
    // without valid colours.
    const std::vector<wxRichTextAttr> bases = {
        wxRichTextAttr(),
        Font(),
        Font("Times New Roman", 12, *wxRED) + Bold() + Italic() + Underlined() + background(*wxBLUE),
        Font() + Effects(wxTEXT_ATTR_EFFECT_SUPERSCRIPT | wxTEXT_ATTR_EFFECT_STRIKETHROUGH) + Named("Note") +
            Link(CRichTextLink("base.html")),
        pixels(15) + effects(wxTEXT_ATTR_EFFECT_CAPITALS, wxTEXT_ATTR_EFFECT_CAPITALS | wxTEXT_ATTR_EFFECT_SUBSCRIPT),
        invalidColour(),
    };
    // Combined with the six bases these fourteen give 84 pairs. Among them are runs that add,
    // replace or take back what a base has, and one whose effect flags are set while its bits are
    // 0.
    const std::vector<wxRichTextAttr> runs = {
        wxRichTextAttr(),
        Font(),
        Font("Verdana", 8, *wxGREEN),
        Bold() + Italic() + Underlined(),
        normalWeight() + notUnderlined(),
        pixels(20),
        background(wxColour(1, 2, 3)),
        invalidColour(),
        Effects(wxTEXT_ATTR_EFFECT_SUBSCRIPT),
        Effects(wxTEXT_ATTR_EFFECT_DOUBLE_STRIKETHROUGH),
        effects(0, wxTEXT_ATTR_EFFECT_SUPERSCRIPT | wxTEXT_ATTR_EFFECT_CAPITALS),
        effects(wxTEXT_ATTR_EFFECT_SMALL_CAPITALS, wxTEXT_ATTR_EFFECT_SMALL_CAPITALS),
        Named("h1"),
        Link(CRichTextLink("run.html", "_blank")),
    };
    for (size_t b = 0; b < bases.size(); ++b)
    {
        // Worked out once for a base and then used for all its runs. CombinedFormat must therefore
        // leave it unchanged, or later runs would be compared with a wrong start.
        const wxRichTextHTMLExHandler::SRunFormat baseFormat = wxRichTextHTMLExHandler::FormatOf(bases[b]);
        for (size_t r = 0; r < runs.size(); ++r)
        {
            // A named object and not a temporary: a format holds pointers to strings and colours,
            // so the attributes it was made from have to live until the comparison is done.
            const wxRichTextAttr combined = bases[b] + runs[r];
            const wxRichTextHTMLExHandler::SRunFormat expected = wxRichTextHTMLExHandler::FormatOf(combined);
            const wxRichTextHTMLExHandler::SRunFormat format =
                wxRichTextHTMLExHandler::CombinedFormat(baseFormat, runs[r]);
            // Names the pair by its place in the two lists, which is what is needed to find it
            // among the 84.
            const std::string where = "base " + std::to_string(b) + ", run " + std::to_string(r);
            ExpectSameFormat(format, expected, where);
        }
    }
}

// A run's format worked out from the basic style without its background,
// the paragraph's attributes and the run's is that of the attributes the
// paragraph gives the run.
TEST(RichTextHtmlWriter, RunFormatIsThatOfTheParagraphsCombinedAttributes)
{
    const auto background = [](const wxColour& colour) {
        wxRichTextAttr a;
        a.SetBackgroundColour(colour);
        return a;
    };
    // The second basic style has a background, which must not reach the runs, and the third has a
    // link and an effect, which must. The paragraphs below add a background, a font and an effect
    // of their own.
    const std::vector<wxRichTextAttr> basics = {
        Font(),
        Font("Verdana", 9, *wxBLUE) + background(*wxGREEN) + Bold(),
        Font() + Effects(wxTEXT_ATTR_EFFECT_STRIKETHROUGH) + Link(CRichTextLink("basic.html")),
    };
    const std::vector<wxRichTextAttr> paragraphs = {
        Aligned(wxTEXT_ALIGNMENT_LEFT),
        Aligned(wxTEXT_ALIGNMENT_RIGHT) + background(*wxRED) + Italic(),
        Aligned(wxTEXT_ALIGNMENT_CENTRE) + Font("Georgia", 14, *wxWHITE) + Effects(wxTEXT_ATTR_EFFECT_SUPERSCRIPT),
    };
    const std::vector<wxRichTextAttr> runs = {
        wxRichTextAttr(),
        Font("Arial", 12) + Underlined(),
        background(wxColour(9, 9, 9)) + Effects(wxTEXT_ATTR_EFFECT_DOUBLE_STRIKETHROUGH),
        Named("Note") + Link(CRichTextLink("run.html")),
    };
    for (size_t b = 0; b < basics.size(); ++b)
    {
        for (size_t p = 0; p < paragraphs.size(); ++p)
        {
            wxRichTextBuffer buffer;
            // The text "x" is there to have a paragraph in the buffer with the basic style and
            // attributes wanted. The runs tested below are not in it; their attributes are
            // combined with the paragraph's directly.
            CBufferBuilder(buffer, basics[b]).Paragraph({{"x", wxRichTextAttr()}}, paragraphs[p]);
            wxRichTextParagraph* paragraph = buffer.GetParagraphAtLine(0);
            ASSERT_NE(paragraph, nullptr);
            wxRichTextHTMLExHandler::SRunFormat base = wxRichTextHTMLExHandler::FormatOf(buffer.GetBasicStyle());
            // GetCombinedAttributes leaves the background of the basic style out, as that is
            // painted by what contains the text. The format worked out by hand has to drop it too,
            // and before the next line: dropped later, the paragraph's own background would be
            // lost with it.
            base.m_pBackground = nullptr;
            // The order is basic style, paragraph, run, and what comes later replaces what came
            // before. This step covers the first two; the run follows in the loop.
            base = wxRichTextHTMLExHandler::CombinedFormat(base, paragraph->GetAttributes());
            for (size_t r = 0; r < runs.size(); ++r)
            {
                // The toolkit's own way of combining gives the expected value. With three basic
                // styles, three paragraphs and four runs there are 36 comparisons.
                const wxRichTextAttr combined = paragraph->GetCombinedAttributes(runs[r]);
                const wxRichTextHTMLExHandler::SRunFormat expected = wxRichTextHTMLExHandler::FormatOf(combined);
                const wxRichTextHTMLExHandler::SRunFormat format =
                    wxRichTextHTMLExHandler::CombinedFormat(base, runs[r]);
                const std::string where =
                    "basic " + std::to_string(b) + ", paragraph " + std::to_string(p) + ", run " + std::to_string(r);
                ExpectSameFormat(format, expected, where);
            }
        }
    }
}

// Runs are joined when their paragraph's attributes combined with theirs
// are equal, even where the runs' own attributes differ.
TEST(RichTextHtmlWriter, RunsAreJoinedByTheirCombinedAttributes)
{
    // Spacing is a matter of paragraphs, and the writer shows nothing of it on a run. Set on a
    // run, it makes attributes that differ without any difference in the tags.
    wxRichTextAttr spacing;
    spacing.SetParagraphSpacingAfter(20);
    struct SCase
    {
        const char* what;
        std::vector<std::pair<wxString, wxRichTextAttr>> runs;
        wxString html;
    };
    // In the first case the font said by "b" and "c" is the one the basic style gives already, so
    // the combined attributes of the three are equal and they become one text without a tag. In
    // the third the spacing makes them unequal, so "a" and "b" get a strong element each, although
    // the tags are the same.
    const SCase cases[] = {
        {"own attributes that the reference has already", {{"a", wxRichTextAttr()}, {"b", Font()}, {"c", Font("Arial")}},
         "abc"},
        {"bold said twice", {{"a", Bold()}, {"b", Bold() + Font()}}, "<strong>ab</strong>"},
        {"a difference the writer does not show", {{"a", Bold()}, {"b", Bold() + spacing}},
         "<strong>a</strong><strong>b</strong>"},
        {"the same link", {{"a", Link(CRichTextLink("a.html"))}, {"b", Font() + Link(CRichTextLink("a.html"))}},
         "<a href=\"a.html\">ab</a>"},
    };
    for (const SCase& c : cases)
    {
        wxRichTextBuffer buffer;
        CBufferBuilder(buffer).Paragraph(c.runs);
        EXPECT_EQ(Write(buffer), InOuter(c.html)) << c.what;
    }
}

// A paragraph of many runs, in pairs formatted alike: each pair is one
// part wherever the writer's list of parts grows, also in a writer that
// wrote a shorter or longer paragraph before.
TEST(RichTextHtmlWriter, LongParagraphJoinsEveryPairOfRunsFormattedAlike)
{
    // Fills the list of runs and returns the HTML expected for it, so the two are made in one
    // place and cannot drift apart for a given number of pairs.
    const auto paragraphOf = [](int pairs, std::vector<std::pair<wxString, wxRichTextAttr>>& runs) {
        wxString html;
        for (int i = 0; i < pairs; ++i)
        {
            const wxString first = wxString::Format("a%d ", i);
            const wxString second = wxString::Format("b%d ", i);
            // The kind changes from pair to pair: plain, bold, link. Neighbouring pairs thus
            // always differ, and just the two runs inside a pair may be joined. In each pair one
            // run names the font outright and the other leaves it to the basic style.
            switch (i % 3)
            {
            case 0:
                runs.push_back({first, Font()});
                runs.push_back({second, wxRichTextAttr()});
                html += first + second;
                break;
            case 1:
                runs.push_back({first, Bold()});
                runs.push_back({second, Bold() + Font()});
                html += "<strong>" + first + second + "</strong>";
                break;
            default:
            {
                // The address holds the number of the pair, so a part that was mixed up with
                // another link's would show in the output.
                const CRichTextLink link(wxString::Format("p%d.html", i));
                runs.push_back({first, Link(link)});
                runs.push_back({second, Font() + Link(link)});
                html += wxString::Format("<a href=\"p%d.html\">", i) + first + second + "</a>";
                break;
            }
            }
        }
        return html;
    };
    // This writer lives through all the rounds, while Write makes a new one each time. Both have
    // to give the same text.
    wxRichTextHTMLExHandler kept;
    kept.SetFlags(wxRICHTEXT_HANDLER_NO_HEADER_FOOTER);
    // A pair is one part, so these are the numbers of parts too. Most are one above a power of
    // two, where a list that doubles its room has just had to grow. The 4 after 65 and the 2 after
    // 129 check that nothing of a longer paragraph is left over in the kept writer.
    for (const int pairs : {1, 2, 3, 5, 9, 17, 33, 65, 4, 129, 2})
    {
        std::vector<std::pair<wxString, wxRichTextAttr>> runs;
        const wxString expected = InOuter(paragraphOf(pairs, runs));
        wxRichTextBuffer buffer;
        CBufferBuilder(buffer).Paragraph(runs);
        EXPECT_EQ(Write(buffer), expected) << pairs << " pairs";
        EXPECT_EQ(kept.SaveToString(&buffer), expected) << pairs << " pairs, kept writer";
    }
}

// A writer kept from text to text (as the text object keeps one) writes
// each text as a new writer does, whatever it wrote before: the tags it
// keeps for kinds of run depend on the text's reference formatting too.
TEST(RichTextHtmlWriter, KeptWriterWritesEachTextAsANewOne)
{
    const auto background = [](const wxColour& colour) {
        wxRichTextAttr a;
        a.SetBackgroundColour(colour);
        return a;
    };
    // Held by pointer, so the buffers stay where they are while the list grows and need not be
    // copied.
    std::vector<std::unique_ptr<wxRichTextBuffer>> buffers;
    const auto add = [&buffers](const wxRichTextAttr& basic,
                                const std::vector<std::pair<wxString, wxRichTextAttr>>& runs) {
        buffers.push_back(std::make_unique<wxRichTextBuffer>());
        CBufferBuilder(*buffers.back(), basic).Paragraph(runs);
        // Laid out because mode 2 below takes its line heights from the lines. Mode 0 does not
        // need it.
        LayOut(*buffers.back(), 200);
    };
    // The same two runs are written over three basic styles, in this line and the next two. Bold
    // Arial of 12 points needs a size in the first text, no span at all in the second, and face,
    // size and colour in the third. Tags kept from one text would be wrong in the next.
    add(Font(), {{"a", Font("Arial", 12) + Bold()}, {"b", Font("Verdana", 10, *wxRED)}});
    add(Font("Arial", 12), {{"a", Font("Arial", 12) + Bold()}, {"b", Font("Verdana", 10, *wxRED)}});
    add(Font("Verdana", 10, *wxRED), {{"a", Font("Arial", 12) + Bold()}, {"b", Font("Verdana", 10, *wxRED)}});
    // Here and in the next line a blue background is once the run's alone and once in the basic
    // style too, so the reference differs in a field that is not part of the font.
    add(Font(), {{"a", Font() + background(*wxBLUE)}, {"b", Font("Arial", 10, *wxBLUE) + Italic()}});
    add(Font() + background(*wxBLUE), {{"a", Font() + background(*wxBLUE)}, {"b", Font() + background(*wxGREEN)}});
    // An underlined run and an underlined link stand side by side: the first needs a u element and
    // the second none, so a tag kept for one must not be used for the other.
    add(Font(), {{"a", Underlined()}, {"b", Underlined() + Link(CRichTextLink("a.html"))},
                 {"c", Effects(wxTEXT_ATTR_EFFECT_STRIKETHROUGH)}});
    add(Font("Times New Roman", 10, *wxBLACK), {{"a", Font("Arial", 12)}, {"b", Font("Times New Roman", 14)}});
    for (int mode : {0, 2})
    {
        // What new writers make of the texts, one writer for each. These are the expected values
        // for the kept writer below.
        std::vector<wxString> alone;
        for (const auto& buffer : buffers)
        {
            CWriterSettings settings;
            settings.mode = mode;
            alone.push_back(Write(*buffer, settings));
        }
        // One kept writer for each mode, with the other settings at their defaults, as in the
        // settings given to Write above.
        wxRichTextHTMLExHandler kept;
        kept.SetFlags(wxRICHTEXT_HANDLER_NO_HEADER_FOOTER);
        kept.m_nMode = mode;
        // Two rounds in opposite order, so a text follows other texts in the second round than in
        // the first. Between the rounds the last text is written twice in a row.
        for (int round = 0; round < 2; ++round)
        {
            for (size_t i = 0; i < buffers.size(); ++i)
            {
                // Forwards, then backwards.
                const size_t at = round == 0 ? i : buffers.size() - 1 - i;
                EXPECT_EQ(kept.SaveToString(buffers[at].get()), alone[at]) << "mode " << mode << ", text " << at;
            }
        }
    }
}

// Runs of one heading or class style share one element of it, and runs of
// one link share one link element, whatever else differs between them.
TEST(RichTextHtmlWriter, RunsOfOneHeadingOrLinkShareOneElement)
{
    CBriselDoc doc;
    doc.m_arrStyles.DoEmpty();
    // The heading has a selector and neither size nor emphasis. The two styles after it have a
    // name and one emphasis each, so the cases can tell a heading element from a class and what a
    // style gives from what a run adds.
    CStyle* heading = new CStyle;
    heading->m_strName = "Title";
    heading->m_strSelector = "h1";
    doc.m_arrStyles.Add(heading);
    CStyle* note = new CStyle;
    note->m_strName = "Note";
    note->m_strItalic = "true";
    doc.m_arrStyles.Add(note);
    CStyle* marked = new CStyle;
    marked->m_strName = "Marked";
    marked->m_strUnderline = "true";
    doc.m_arrStyles.Add(marked);
    // With target and class, so that a link element repeated for a second run would be easy to see
    // in the output.
    const wxRichTextAttr home = Link(CRichTextLink("index.html", "_top", "", "nav"));
    const wxRichTextAttr other = Link(CRichTextLink("other.html"));
    // Four bytes of UTF-8 for one character, U+1F30D. It is expected in the page as the decimal
    // reference 127757.
    const wxString globe = wxString::FromUTF8("\xF0\x9F\x8C\x8D");

    struct SCase
    {
        const char* what;
        std::vector<std::pair<wxString, wxRichTextAttr>> runs;
        wxString html;
    };
    // The element that runs have in common is opened once and the differences stand inside it. In
    // the first class case italic comes from the style and is not written; the bold of " c" does
    // not, so it gets a strong element within the span. A link can be shared inside a heading, but
    // two different links are not joined, and a heading ends where the first run without its style
    // begins.
    const SCase cases[] = {
        // The heading's style gives no size: the browser's own for a
        // heading would be larger than the words'.
        {"heading with a bold word and an emoji",
         {{"Title ", Named("h1")}, {"bold", Named("h1") + Bold()}, {" " + globe + " rest", Named("h1")}},
         "<h1 style=\"font-size:13px;\">Title <strong>bold</strong> &#127757; rest</h1>"},
        {"class style with an emphasis its style gives",
         {{"a ", Named("Note") + Italic()}, {"b", Named("Note") + Italic()}, {" c", Named("Note") + Italic() + Bold()}},
         "<span class=\"Note\">a b<strong> c</strong></span>"},
        {"a word of the style given a size of its own",
         {{"a ", Named("Note") + Italic()}, {"big", Named("Note") + Italic() + Font("Arial", 20)}, {" c", Named("Note") + Italic()}},
         "<span class=\"Note\">a <span style=\"font-size:27px;\">big</span> c</span>"},
        {"a word of the style that is not italic",
         {{"a ", Named("Note") + Italic()}, {"upright", Named("Note")}},
         "<span class=\"Note\">a <span style=\"font-style:normal;\">upright</span></span>"},
        // An underline the style's element draws is taken back on that
        // element only.
        {"a word of the style that is not underlined stands alone",
         {{"a ", Named("Marked") + Underlined()}, {"plain", Named("Marked")}, {" b", Named("Marked") + Underlined()}},
         "<span class=\"Marked\">a </span><span class=\"Marked\" style=\"text-decoration:none;\">plain</span>"
         "<span class=\"Marked\"> b</span>"},
        {"link over plain, bold and coloured text",
         {{"Go ", home}, {"home", home + Bold()}, {" now", home + Font("Arial", 10, *wxRED)}},
         "<a href=\"index.html\" target=\"_top\" class=\"nav\">Go <strong>home</strong>"
         "<span style=\"color:#FF0000;\"> now</span></a>"},
        {"link inside a heading",
         {{"Go ", Named("h1")}, {"home", Named("h1") + home}, {" now", Named("h1") + home + Bold()}, {".", Named("h1")}},
         "<h1 style=\"font-size:13px;\">Go <a href=\"index.html\" target=\"_top\" class=\"nav\">home<strong> now</strong></a>.</h1>"},
        {"two links side by side stay two",
         {{"one", home}, {"two", other}},
         "<a href=\"index.html\" target=\"_top\" class=\"nav\">one</a><a href=\"other.html\">two</a>"},
        {"a heading, then plain text",
         {{"Head", Named("h1")}, {"line", Named("h1") + Italic()}, {" text", Font()}},
         "<h1 style=\"font-size:13px;\">Head<em>line</em></h1> text"},
        {"runs formatted alike are one",
         {{"\"", Font("Arial", 12)}, {"quoted", Font("Arial", 12)}, {"\"", Font("Arial", 12)}},
         "<span style=\"font-size:16px;\">&quot;quoted&quot;</span>"},
    };
    for (const SCase& c : cases)
    {
        wxRichTextBuffer buffer;
        wxRichTextAttr left = Aligned(wxTEXT_ALIGNMENT_LEFT);
        // The paragraph is put together by hand, one text object for each run, so the writer gets
        // the runs divided just as the case lists them, also where neighbours are formatted alike.
        wxRichTextParagraph* paragraph = new wxRichTextParagraph(&buffer, &left);
        // Made for the basic style that it gives the buffer; the paragraph does not go through it.
        CBufferBuilder build(buffer);
        for (const auto& run : c.runs)
        {
            // The text object takes a pointer to attributes that are not const, so the constant
            // run of the case is copied first.
            wxRichTextAttr runStyle = run.second;
            paragraph->AppendChild(new wxRichTextPlainText(run.first, paragraph, &runStyle));
        }
        buffer.AppendChild(paragraph);
        // The paragraph was added without the buffer's own insert functions, so the positions of
        // its runs have to be worked out before they are written.
        buffer.UpdateRanges();
        CWriterSettings settings;
        settings.doc = &doc;
        EXPECT_EQ(Write(buffer, settings), InOuter(c.html)) << c.what;
    }
}

TEST(RichTextHtmlWriter, NamedStylesAreClassesOrHeadingsWithOnlyTheMissingEmphasis)
{
    CBriselDoc doc;
    doc.m_arrStyles.DoEmpty();
    // The styles differ in how they say a thing. This one writes its value as "True" with a
    // capital, which counts as bold; the next has "false" and an empty value, which both count as
    // not given.
    CStyle* strong = new CStyle;
    strong->m_strName = "Strong";
    strong->m_strBold = "True";
    doc.m_arrStyles.Add(strong);
    CStyle* plain = new CStyle;
    plain->m_strName = "plain";
    plain->m_strBold = "false";
    plain->m_strUnderline = "";
    doc.m_arrStyles.Add(plain);
    // Its name has nothing to do with a heading, so a run named "h3" can find it through the
    // selector alone.
    CStyle* bySelector = new CStyle;
    bySelector->m_strName = "Other";
    bySelector->m_strSelector = "h3";
    bySelector->m_strItalic = "true";
    doc.m_arrStyles.Add(bySelector);
    // Gives a family and a size, so its heading needs no size written beside it as long as the run
    // has the same one.
    CStyle* heading = new CStyle;
    heading->m_strName = "Small heading";
    heading->m_strSelector = "h4";
    heading->m_strFontFamily = "Arial";
    heading->m_strFontSize = "14";
    doc.m_arrStyles.Add(heading);
    // Has no fields set, but size and colour among its typed declarations. The writer cannot rely
    // on the fields alone to know what the page will show.
    CStyle* typed = new CStyle;
    typed->m_strName = "Typed";
    typed->m_strCustomStyles = "font-size: 2em; color: red";
    doc.m_arrStyles.Add(typed);

    // A case is the formatting of one run and the whole of what is expected for it, element and
    // style attribute together.
    struct SCase
    {
        const char* what;
        wxRichTextAttr run;
        wxString html;
    };
    // What the page's rule of the style does not give the words, or gives
    // them otherwise than they are, stands beside the class: the page shows
    // the words as the text does.
    const SCase cases[] = {
        {"heading of no style: the browser's bold and size taken back", Named("h2"),
         "<h2 style=\"font-size:13px;font-weight:normal;\">x</h2>"},
        {"heading names are case-sensitive", Named("H2"), "<span class=\"H2\">x</span>"},
        {"bold given by the style", Named("Strong") + Bold(), "<span class=\"Strong\">x</span>"},
        {"bold the style gives taken back", Named("Strong"), "<span class=\"Strong\" style=\"font-weight:normal;\">x</span>"},
        {"face, size and colour given over the style", Named("Strong") + Bold() + Font("Verdana", 20, *wxRED),
         "<span class=\"Strong\" style=\"font-family:Verdana, 'DejaVu Sans', sans-serif;font-size:27px;color:#FF0000;\">x</span>"},
        // The class of the page is case-sensitive: the rule of "Strong"
        // does not reach the class "strong".
        {"a name in other letter case is not the style's class", Named("strong") + Bold(),
         "<span class=\"strong\"><strong>x</strong></span>"},
        {"bold not given by the style", Named("plain") + Bold() + Italic(),
         "<span class=\"plain\"><strong><em>x</em></strong></span>"},
        {"underlined link in a style without underline", Named("plain") + Underlined() + Link(CRichTextLink("a.html")),
         "<span class=\"plain\"><u><a href=\"a.html\">x</a></u></span>"},
        {"found by its selector", Named("h3") + Italic() + Bold(), "<h3 style=\"font-size:13px;\"><strong>x</strong></h3>"},
        {"unknown style: the words as they are", Named("missing") + Bold(), "<span class=\"missing\"><strong>x</strong></span>"},
        {"style name cannot leave the attribute", Named("a\"b<c"), "<span class=\"a&quot;b&lt;c\">x</span>"},
        // A heading style's rule gives its size a line height of its own.
        {"heading of a style given another size", Named("h4") + Font("Arial", 20),
         "<h4 style=\"font-size:27px;line-height:inherit;\">x</h4>"},
        {"heading of a style in its own size", Named("h4") + Font("Arial", 14), "<h4>x</h4>"},
        // What the style's typed declarations set, the page's rule decides:
        // the words write their own.
        {"declarations typed into the style", Named("Typed") + Font("Arial", 10, *wxBLUE),
         "<span class=\"Typed\" style=\"font-size:13px;color:#0000FF;\">x</span>"},
    };
    // For "Strong" the style gives bold. A bold run needs the class alone; one that is not bold
    // needs font-weight:normal beside it; a name in another letter case does not get the page's
    // rule and writes its own strong element. For "h4" the style says 14: a run of 14 points needs
    // nothing more, one of 20 writes 27px and a line height.
    for (const SCase& c : cases)
    {
        wxRichTextBuffer buffer;
        CBufferBuilder(buffer).Paragraph({{"x", c.run}});
        CWriterSettings settings;
        settings.doc = &doc;
        EXPECT_EQ(Write(buffer, settings), InOuter(c.html)) << c.what;
    }
}

TEST(RichTextHtmlWriter, FindStyleLooksAtNameThenSelectorOfEachStyleInOrder)
{
    CBriselDoc doc;
    doc.m_arrStyles.DoEmpty();
    wxRichTextHTMLExHandler writer;
    // Without a document there is nothing to search, and the answer is null rather than a failure.
    // The pointer is set on the next line.
    EXPECT_EQ(writer.FindStyle("a"), nullptr); // no document
    writer.m_pDoc = &doc;
    CStyle* first = new CStyle;
    // Two styles answer to "target": the first by its selector, the second by its name. The
    // letters differ in case from style to style and from the name asked for below.
    first->m_strName = "first";
    first->m_strSelector = "Target";
    doc.m_arrStyles.Add(first);
    CStyle* second = new CStyle;
    second->m_strName = "target";
    doc.m_arrStyles.Add(second);
    // The first style wins by its selector although the second has the very name. The search
    // finishes with one style, name and selector, before it goes on to the next, and it takes no
    // notice of letter case.
    EXPECT_EQ(writer.FindStyle("TARGET"), &doc.m_arrStyles[0]);
    EXPECT_EQ(writer.FindStyle("First"), &doc.m_arrStyles[0]);
    // A name that no style has gives null, which callers have to expect.
    EXPECT_EQ(writer.FindStyle("none"), nullptr);
}

TEST(RichTextHtmlWriter, MixedTextMatchesTheGoldenFile)
{
    wxRichTextBuffer buffer;
    // One text with what the tests above check apart: an alignment, emphasis and spans, a link
    // with target and class, an empty paragraph and a numbered list. The golden file also fixes
    // how these follow one another, such as the list after the empty paragraph.
    CBufferBuilder(buffer)
        .Paragraph({{"Welcome to ", Font()},
                    {"our", Font() + Bold()},
                    {" site", Font("Arial", 14, wxColour(0x33, 0x66, 0x99))}},
                   Aligned(wxTEXT_ALIGNMENT_CENTRE))
        .Paragraph({{"Read the ", Font()},
                    {"news", Font() + Link(CRichTextLink("news.html", "_self", "", "menu"))},
                    {" & more.", Font() + Italic()}})
        .Paragraph({{"", Font()}})
        .Text("first", Bullet(100, wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD))
        .Text("second", Bullet(100, wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD));
    EXPECT_EQ(Write(buffer), Golden("mixed-text.html"));
}

// ---- Defragment -------------------------------------------------------------------------

TEST(RichTextHtmlWriter, DefragmentTakesTheFirstRunAsReference)
{
    wxRichTextBuffer buffer;
    const wxRichTextAttr verdana = Font("Verdana", 12, *wxBLUE);
    // The paragraph starts with an empty run in the basic style. It must not become the reference;
    // that is the run "first", the earliest one with text.
    CBufferBuilder(buffer).Paragraph({{"", Font()}, {"first", verdana}, {" second", verdana}, {" other", Font()}});
    CWriterSettings settings;
    settings.defragment = true;
    // With Verdana as the reference the first two runs need no span, and the run in the basic
    // style is now the exception: it has to write out face, size and colour. 12 points are 16px
    // and 10 points are 13px.
    EXPECT_EQ(Write(buffer, settings),
              "<div style=\"font-family:Verdana, 'DejaVu Sans', sans-serif;font-size:16px;color:#0000FF;\">\n"
              "<div>first second<span style=\"font-family:Arial, sans-serif;font-size:13px;color:#000000;\"> other</span></div>\n"
              "</div>\n");
    // Without it the basic style is the reference; the two runs formatted
    // alike are one span.
    EXPECT_EQ(Write(buffer), InOuter("<span style=\"font-family:Verdana, 'DejaVu Sans', sans-serif;font-size:16px;color:#0000FF;\">first second</span>"
                                     " other"));
}

// ---- Positioned lines and line heights ---------------------------------------------------

TEST(RichTextHtmlWriter, OptimizedModeWritesOnePositionedBlockPerLaidOutLine)
{
    wxRichTextBuffer buffer;
    CBufferBuilder(buffer)
        .Paragraph({{"alpha beta gamma ", Font()}, {"delta epsilon zeta eta theta", Font() + Bold()}})
        .Text("short");
    // The width of 90 is small enough to wrap the first paragraph, partly inside its bold run.
    LayOut(buffer, 90);

    // The expected start tags are made from the layout itself and not from fixed numbers, since
    // line breaks and heights depend on the fonts of the machine. A line's top is its paragraph's
    // position plus its own within it, plus the padding of 7.
    std::vector<wxString> expected;
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        for (const wxRichTextLine* line : paragraph->GetLines())
            expected.push_back(wxString::Format("<div class=\"optimize\" style=\"top:%dpx;height:%dpx;\">",
                                                paragraph->GetPosition().y + line->GetPosition().y + 7,
                                                line->GetSize().y));
    }
    // Three lines of the first paragraph and one of "short" make four. With fewer the text would
    // not have wrapped enough for the test to say much.
    ASSERT_GE(expected.size(), 4u) << "the first paragraph wraps onto three lines or more";

    CWriterSettings settings;
    settings.mode = 1;
    // Not 0, so a padding that was left out or added twice would move every top away from what is
    // expected.
    settings.paddingTop = 7;
    const wxString html = Write(buffer, settings);
    EXPECT_EQ(CountOf(html, "class=\"optimize\""), static_cast<int>(expected.size())) << html;
    // The search for a block starts at the place of the one before it, so the blocks have to come
    // in the order of the lines. That there are no further ones is shown by the count above.
    size_t position = 0;
    for (const wxString& block : expected)
    {
        position = html.find(block, position);
        ASSERT_NE(position, wxString::npos) << block << "\n" << html;
    }
    // Each word is written once, the bold run split over the lines it spans.
    for (const wxString word : {"alpha", "delta", "theta", "short"})
        EXPECT_EQ(CountOf(html, word), 1) << word;
    // The bold run is spread over at least two lines, and an element cannot reach from one
    // positioned block into another, so it is opened anew on the next line.
    EXPECT_GE(CountOf(html, "<strong>"), 2) << html;
}

// A list paragraph laid out on several lines is one item with one marker;
// each of its lines is a block of the line's height in it, and the list
// stands where the text's layout put it, its lines starting where that
// layout starts them.
TEST(RichTextHtmlWriter, OptimizedModeMakesAListParagraphOneItemOfItsLines)
{
    wxRichTextBuffer buffer;
    CBufferBuilder(buffer)
        .Text("before")
        .Text("one two three four five six seven eight nine ten", Bullet(100))
        .Text("next", Bullet(100));
    LayOut(buffer, 80);
    // The second paragraph is the one that wraps; the one before it moves the list down, so its
    // top is not simply the padding.
    wxRichTextParagraph* paragraph =
        wxDynamicCast(buffer.GetChildren().GetFirst()->GetNext()->GetData(), wxRichTextParagraph);
    const wxRichTextLineVector& lines = paragraph->GetLines();
    // With a single line the test would not show that several lines stay in one item.
    ASSERT_GE(lines.size(), 2u);

    CWriterSettings settings;
    settings.mode = 1;
    settings.paddingTop = 7;
    const wxString html = Write(buffer, settings);
    // Two list paragraphs make two items, however many lines the first one takes.
    EXPECT_EQ(CountOf(html, "<li"), 2) << html;
    EXPECT_EQ(CountOf(html, "</li>"), 2) << html;
    // The padding on the left is where the first line starts, the paragraph's position plus the
    // line's own, and the top is the paragraph's plus 7. Both are taken from the layout, so they
    // hold for any font.
    EXPECT_NE(html.find(wxString::Format("<ul class=\"optimize\" style=\"margin:0;padding:0 0 0 %dpx;box-sizing:border-box;"
                                         "position:absolute;left:0px;top:%dpx;list-style-type:'&#8226;';\">",
                                         paragraph->GetPosition().x + lines[0]->GetPosition().x,
                                         paragraph->GetPosition().y + 7)),
              wxString::npos)
        << html;
    // The item's start tag (which places its marker where the text draws
    // it), then the blocks of its lines and nothing else.
    wxString item;
    // Puts together the inside of the item: a block for each line, with the line's own height and
    // the text of its range. Wrapping is switched off in them, so the browser keeps to the breaks
    // of the layout.
    for (const wxRichTextLine* line : lines)
        item += wxString::Format("<div style=\"height:%dpx;white-space:nowrap;\">", line->GetSize().y) +
                paragraph->GetTextForRange(line->GetAbsoluteRange()) + "</div>";
    // The closing tag is looked for together with the blocks, which shows that nothing stands
    // between the last line and the end of the item.
    const size_t at = html.find(item + "</li>\n");
    ASSERT_NE(at, wxString::npos) << item << "\n" << html;
    // Goes back from the first block to the start of the item, so that what lies between can be
    // looked at.
    const size_t tag = html.rfind("\n   <li", at);
    ASSERT_NE(tag, wxString::npos) << html;
    // The line break at the front is skipped, and the rest up to the first block must be the start
    // tag alone.
    const wxString startTag = html.Mid(tag + 1, at - tag - 1);
    // The tag is either plain or has a style. The exact style is left open, as it depends on the
    // layout. Find searches from the end here: the last angle bracket must be the one at index 3,
    // behind the three blanks, so no other element stands before the first line.
    EXPECT_TRUE(startTag == "   <li>" || (startTag.StartsWith("   <li style=\"") && startTag.EndsWith("\">") &&
                                          startTag.Find('<', true) == 3))
        << startTag;
}

TEST(RichTextHtmlWriter, LineHeightModeWritesTheLineHeightWhereTheSizeChanges)
{
    wxRichTextBuffer buffer;
    CBufferBuilder(buffer).Paragraph({{"small ", Font()}, {"big", Font("Arial", 20)}});
    LayOut(buffer, 400);
    wxRichTextParagraph* paragraph = wxDynamicCast(buffer.GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
    // Both runs are on this one line, whose height is set by the larger of them. That is why the
    // same height is expected in both places below.
    const int height = paragraph->GetLines()[0]->GetSize().y;
    ASSERT_GT(height, 0);

    CWriterSettings settings;
    settings.mode = 2;
    const wxString lineHeight = wxString::Format("line-height:%dpx;", height);
    // The outer block has the line height beside its font size. The second run changes the size to
    // 27px and so writes the line height again next to it.
    EXPECT_EQ(Write(buffer, settings),
              "<div style=\"font-family:Arial, sans-serif;font-size:13px;" + lineHeight + "color:#000000;\">\n<div>small " +
                  "<span style=\"font-size:27px;" + lineHeight + "\">big</span></div>\n</div>\n");
    // Without a layout there is no line to take a height from.
    wxRichTextBuffer plain;
    // The same text, but not laid out. The mode is still 2, and the output is that of a text
    // without line heights.
    CBufferBuilder(plain).Paragraph({{"small ", Font()}, {"big", Font("Arial", 20)}});
    EXPECT_EQ(Write(plain, settings), InOuter("small <span style=\"font-size:27px;\">big</span>"));
}

// ---- The handler ----------------------------------------------------------------------------

TEST(RichTextHtmlWriter, SavesHtmlFilesOnlyAndReadsNothing)
{
    wxRichTextHTMLExHandler writer;
    EXPECT_EQ(writer.GetName(), "HTML");
    EXPECT_EQ(writer.GetExtension(), "html");
    EXPECT_EQ(writer.GetType(), wxRICHTEXT_TYPE_HTML);
    // The ending is recognised in capitals too, and htm as well as html.
    EXPECT_TRUE(writer.CanHandle("page.HTM"));
    EXPECT_TRUE(writer.CanHandle("page.html"));
    EXPECT_FALSE(writer.CanHandle("notes.txt"));
    EXPECT_TRUE(writer.CanSave());
    EXPECT_FALSE(writer.CanLoad());
    wxRichTextBuffer buffer;
    wxStringInputStream in("<div>x</div>");
    // Reading is refused with false, in line with CanLoad above, even though the stream holds
    // valid HTML.
    EXPECT_FALSE(writer.LoadFile(&buffer, in));
    // Made by class name, as the toolkit's run-time information makes handlers.
    wxObject* made = wxCreateDynamicObject("wxRichTextHTMLExHandler");
    // Null would mean that the class is not registered under this name, and the cast in the next
    // line relies on its being the right one.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<wxRichTextHTMLExHandler*>(made)->GetExtension(), "html");
    // An object made by its class name belongs to the caller; no list of handlers has taken it
    // over here.
    delete made;
}
