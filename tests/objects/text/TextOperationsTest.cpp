// What the rest of the program asks a text about its text: its links, the
// scripts its links call, the fonts it uses, the named styles given again,
// and the site-wide replace of colours, fonts, sizes and words.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "model/EventEx.h"
#include "model/BriselPageItem.h"
#include "model/Style.h"
#include "objects/table/WebTable.h"
#include "objects/table/WebTableCell.h"
#include "objects/text/RichTextXmlHandler.h"
#include "objects/text/WebText.h"
#include "tests/objects/ObjectTestPage.h"
#include "RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <functional>

#include <wx/richtext/richtextstyles.h>

using namespace richtexttest;

namespace
{
// The own attributes of the n-th run of the first paragraph.
wxRichTextAttr& RunAttr(CWebText& text, int paragraph, int n)
{
    // Both indexes count from 0 and must exist, as neither the paragraph nor the run is checked.
    // The result is a reference into the buffer, so a value to be compared after a change has to
    // be copied first. What a run inherits from its paragraph or the basic style is not in it.
    wxRichTextObject* p = text.GetBuffer().GetChild(paragraph);
    return static_cast<wxRichTextParagraph*>(p)->GetChild(n)->GetAttributes();
}
} // namespace

TEST(TextOperations, LinkRunsAreCountedAndChangedOneByOne)
{
    objecttest::CTestPage page;
    CWebText* text = page.Add(new CWebText(wxRect(0, 0, 300, 100)), 1);
    CBufferBuilder(text->GetBuffer()).Paragraph({{"plain", Font()}});
    // A text with no link gives a count of 0 and an empty address, even when asked for link 0.
    EXPECT_EQ(text->GetURLCount(), 0);
    EXPECT_EQ(text->GetURL(0), "");

    // The title with quotes and the last field with a tag are awkward on purpose: both have to
    // come through the change of address below untouched.
    const CRichTextLink link("http://a.example/", "_blank", "A \"title\"", "cls", "<i>");
    // Filling the buffer a second time starts it afresh: the runs below are numbered from 0 in
    // paragraph 0, with nothing left of "plain".
    CBufferBuilder(text->GetBuffer())
        .Paragraph({{"see ", Font()}, {"half", Font() + Link(link)}, {" bold", Font() + Bold() + Link(link)},
                    {" end", Font()}});
    // Links are counted by run, not by address. The runs are "see " 0, "half" 1, " bold" 2 and "
    // end" 3, so link 0 is run 1 and link 1 is run 2.
    EXPECT_EQ(text->GetURLCount(), 2) << "a link half bold counts twice";
    EXPECT_EQ(text->GetURL(1), "http://a.example/");
    wxString changed = "http://b.example/";
    text->SetURL(1, changed);
    EXPECT_EQ(text->GetURL(0), "http://a.example/");
    // Link 1 is run 2 of the paragraph. Its address is the new one while target, title, class and
    // the last field are as they were.
    const CRichTextLink second = CRichTextLink::FromAttributes(RunAttr(*text, 0, 2));
    EXPECT_EQ(second, CRichTextLink("http://b.example/", "_blank", "A \"title\"", "cls", "<i>"));
    wxString ignored = "x";
    // With two links the index 5 is past the end. The call has to do nothing: it neither adds a
    // link nor fails.
    text->SetURL(5, ignored);
    EXPECT_EQ(text->GetURLCount(), 2);
}

TEST(TextOperations, EventActionsAreFoundInTheTextsLinks)
{
    objecttest::CTestPage page;
    CWebText* text = page.Add(new CWebText(wxRect(0, 0, 300, 100)), 1);
    text->m_strID = "Text1";
    CBufferBuilder(text->GetBuffer())
        .Paragraph({{"show", Font() + Link(CRichTextLink("javascript:ShowObject('Layer1', 1)"))}});
    // One ShowObject call answers for both action 0 and action 1, whatever its second argument.
    // Numbers outside the known actions, 99 and -1, are answered with false.
    const struct
    {
        int action;
        bool found;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}, {4, false}, {5, false}, {99, false}, {-1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(text->IncludeEventAction(c.action), c.found) << c.action;

    // Asked for every action at once (the text written once), the page
    // answers as the action-by-action questions do, its own events and
    // those of other objects included.
    CWebText* second = page.Add(new CWebText(wxRect(0, 200, 300, 100)), 2);
    // This text brings in two more actions, so the page's answer has to join what several texts
    // hold.
    CBufferBuilder(second->GetBuffer())
        .Paragraph({{"play", Font() + Link(CRichTextLink("javascript:PlayAudio('Sound1')"))},
                    {" move", Font() + Link(CRichTextLink("javascript:MoveObject('Box', 1, 2)"))}});
    // The box has no text at all; its action comes from its own event list, and the one after it
    // from the page's list.
    CBriselObject* box = page.Add(new CBriselObject(wxRect(400, 0, 50, 50)), 3);
    CEventEx toggle;
    toggle.m_nAction = CEventEx::ActionToggle;
    box->m_arrEvents.Add(toggle);
    CEventEx animate;
    animate.m_nAction = CEventEx::ActionAnimate;
    page.item.m_Page.m_arrEvents.Add(animate);
    // Bit n of the result stands for action n: a page with actions 0 and 1 alone would give 3. The
    // 64 bits set the limit, so an action number has to stay below 64.
    const uint64_t actions = page.item.m_Page.GetEventActions();
    for (int action = 0; action < CEventEx::ActionCount; ++action)
        EXPECT_EQ(((actions >> action) & 1) != 0, page.item.m_Page.IncludeEventAction(action)) << action;
    // The loop above would pass if both ways of asking were wrong alike, so the exact bits are
    // checked too. Bits 0 and 1 come from the first text, move and play from the second, toggle
    // from the box and animate from the page.
    EXPECT_EQ(actions, (uint64_t(1) << 0) | (uint64_t(1) << 1) | (uint64_t(1) << CEventEx::ActionMove) |
                           (uint64_t(1) << CEventEx::ActionMediaPlay) | (uint64_t(1) << CEventEx::ActionToggle) |
                           (uint64_t(1) << CEventEx::ActionAnimate));
}

// A text is only written out to look for script calls when some part of it
// could hold one; the answer must be the one writing it would give, wherever
// the call stands.
TEST(TextOperations, EventActionsOfTextsWithoutCallsAreFoundWithoutWritingThem)
{
    objecttest::CTestPage page;
    // The two low bits go together, as one ShowObject call sets both; the mask is 3.
    const uint64_t show = (uint64_t(1) << 0) | (uint64_t(1) << 1);
    const uint64_t stop = uint64_t(1) << CEventEx::ActionMediaStop;
    const struct
    {
        const char* name;
        std::function<void(CWebText&)> fill;
        // The quick look and the full answer are kept as separate columns. A false here promises
        // that there is no action to find, so a wrong false would lose a call.
        bool mayHold;
        uint64_t actions;
    } cases[] = {
        {"plain words", [](CWebText& t) { CBufferBuilder(t.GetBuffer()).Paragraph({{"words", Font()}}); }, false, 0},
        {"web link",
         [](CWebText& t) {
             // The address holds a bracket, but followed by a digit and not by a quote, so it does
             // not count as the opening of a call.
             CBufferBuilder(t.GetBuffer())
                 .Paragraph({{"go", Font() + Link(CRichTextLink("http://a.example/?q=(1)", "_blank", "t", "c"))}});
         },
         false, 0},
        {"call in the user's HTML before the text",
         [](CWebText& t) {
             CBufferBuilder(t.GetBuffer()).Paragraph({{"words", Font()}});
             // The call stands outside the buffer, in a field of the object, so looking through
             // the runs alone would miss it.
             t.m_strBeforeTag = "<a href=\"javascript:ShowObject('Box', 1)\">";
             t.m_strAfterTag = "</a>";
         },
         true, show},
        {"call in the user's HTML after the text",
         [](CWebText& t) {
             CBufferBuilder(t.GetBuffer()).Paragraph({{"words", Font()}});
             t.m_strAfterTag = "<a href=\"javascript:StopAudio('Sound1')\">stop</a>";
         },
         true, stop},
        {"call typed as words",
         [](CWebText& t) { CBufferBuilder(t.GetBuffer()).Paragraph({{"StopAudio('Sound1')", Font()}}); }, true,
         stop},
        {"call in a link of the second paragraph",
         [](CWebText& t) {
             // The call is in the second paragraph, so the search may not stop after the first.
             // Its argument is 0 where the case above has 1, and the same two bits are expected.
             CBufferBuilder(t.GetBuffer())
                 .Paragraph({{"one", Font()}})
                 .Paragraph({{"two", Font() + Link(CRichTextLink("javascript:ShowObject('Box', 0)"))}});
         },
         true, show},
        {"published as a picture",
         [](CWebText& t) {
             // The call is put in the tag's own attributes, which still have to be looked at when
             // the words themselves are published as a picture.
             CBufferBuilder(t.GetBuffer()).Paragraph({{"words", Font()}});
             t.m_bPublishAsImage = true;
             t.m_strInsideTag = "onclick=\"StopAudio('Sound1')\"";
         },
         true, stop},
    };
    int id = 1;
    for (const auto& c : cases)
    {
        // The texts pile up on one page, each under its own number. The questions go to the single
        // text, so the calls of earlier cases do not show in its answer.
        CWebText* text = page.Add(new CWebText(wxRect(0, 0, 300, 100)), id++);
        c.fill(*text);
        EXPECT_EQ(text->MayHoldScriptCall(), c.mayHold) << c.name;
        EXPECT_EQ(text->GetEventActions(), c.actions) << c.name;
        // The answer writing the text gives.
        const wxString html = text->GetHTMLCode(false);
        // The HTML is searched for the call's name with its opening bracket and quote, which ties
        // the table's answers to what is really written and not to the quick look.
        EXPECT_EQ((c.actions & show) != 0, html.Contains("ShowObject('")) << c.name;
        EXPECT_EQ((c.actions & stop) != 0, html.Contains("StopAudio('")) << c.name;
    }
}

// A call's opening is found wherever it stands in a part of the text, at
// every length and place (the parts are looked at several characters at a
// time), and the two characters apart or the other way round are none.
TEST(TextOperations, ACallsOpeningIsFoundAtEveryPlaceOfATextPart)
{
    objecttest::CTestPage page;
    CWebText* text = page.Add(new CWebText(wxRect(0, 0, 300, 100)), 1);
    CBufferBuilder(text->GetBuffer()).Paragraph({{"words", Font()}});
    // The second column is the expected answer. The lone bracket matters most at the end of a
    // part, where there is no next character to look at.
    const wxString pieces[][2] = {{"('", "yes"}, {"'(", "no"}, {"( '", "no"}, {"((", "no"}, {"(", "no"}};
    // Length counts the filler around the piece. Lengths 0 to 19 with every split give 210 places,
    // times five pieces 1050 parts. Among them are pairs that lie across the border of two blocks,
    // such as a bracket at index 15 with its quote at 16.
    for (size_t length = 0; length <= 19; ++length)
    {
        for (size_t at = 0; at <= length; ++at)
        {
            for (const auto& piece : pieces)
            {
                // For length 3, place 1 and the first piece this gives "x('yy".
                const wxString part = wxString(wxUniChar('x'), at) + piece[0] + wxString(wxUniChar('y'), length - at);
                // The custom style is one of the parts looked at. The words in the buffer hold no
                // bracket, so the answer depends on this field alone.
                text->m_strCustomStyle = part;
                EXPECT_EQ(text->MayHoldScriptCall(), piece[1] == "yes") << part;
            }
        }
    }
    // A part of other characters than ASCII.
    text->m_strCustomStyle = wxString::FromUTF8("\xc3\xa9t\xc3\xa9 (\xe2\x80\x99x");
    // The bracket is followed by a curly apostrophe, U+2019, which is not the plain quote a call
    // opens with.
    EXPECT_FALSE(text->MayHoldScriptCall());
    // The character before the bracket lies beyond U+FFFF and takes two units where wide
    // characters have 16 bits. The opening right after it still has to be found.
    text->m_strCustomStyle = wxString::FromUTF8("\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80('x");
    EXPECT_TRUE(text->MayHoldScriptCall());
}

TEST(TextOperations, GivingTheNamedStylesAgainKeepsLinksBlueAndUnderlined)
{
    objecttest::CTestPage page;
    CStyle note;
    note.m_strName = "Note";
    note.m_clrText = wxColour(0x66, 0x33, 0x00);
    page.doc.m_arrStyles.Add(note);
    // The sheet is built from the document's styles, so this has to come after the style is added;
    // otherwise "Note" would be as unknown to it as "Missing".
    page.doc.CreateRichTextStyleSheet();
    CWebText* text = page.Add(new CWebText(wxRect(0, 0, 300, 100)), 1);
    const CRichTextLink link("http://a.example/", "_top", "T", "c", "h");
    CBufferBuilder(text->GetBuffer())
        .Paragraph({{"linked", Font() + Named("Note") + Link(link)},
                    {" styled", Font("Times", 20) + Named("Note")},
                    {" unknown", Font("Courier", 9) + Named("Missing")}});
    // This is a copy and not a reference: RunAttr gives the live attributes, and comparing those
    // with themselves after the update would prove nothing.
    const wxRichTextAttr unknownBefore = RunAttr(*text, 0, 2);

    text->UpdateStyleSheet(page.doc.m_pStyleSheet);
    EXPECT_EQ(CRichTextLink::FromAttributes(RunAttr(*text, 0, 0)), link);
    // The style's own colour is brown, 663300, so blue here shows that the link's look wins over
    // the style it is given again.
    EXPECT_EQ(RunAttr(*text, 0, 0).GetTextColour(), wxColour(0, 0, 255));
    EXPECT_TRUE(RunAttr(*text, 0, 0).GetFontUnderlined());
    // The run came with a font of its own and no brown; the colour arrives from the sheet by way
    // of the style's name.
    EXPECT_EQ(RunAttr(*text, 0, 1).GetTextColour(), wxColour(0x66, 0x33, 0x00));
    EXPECT_EQ(RunAttr(*text, 0, 1).GetCharacterStyleName(), "Note");
    EXPECT_TRUE(RunAttr(*text, 0, 2) == unknownBefore) << "a style the sheet lacks leaves the run alone";
}

TEST(TextOperations, ColoursAreReplacedByKind)
{
    const wxColour old(10, 20, 30), replacement(200, 100, 50);
    struct SCase
    {
        int kind;
        bool text;
        bool background;
    };
    // Kind 0 changes text and background, 1 the background alone, 4 the text alone. Kinds 2 and 3
    // leave a text as it is, and so does the unknown kind 9.
    const SCase cases[] = {{0, true, true}, {1, false, true}, {2, false, false}, {3, false, false},
                           {4, true, false}, {9, false, false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.kind);
        objecttest::CTestPage page;
        CWebText* text = page.Add(new CWebText(wxRect(0, 0, 300, 100)), 1);
        // Just the background colour is set here, so adding it to a font leaves the font's text
        // colour alone.
        wxRichTextAttr background;
        background.SetBackgroundColour(old);
        // The first run takes its colour from the basic style.
        CBufferBuilder(text->GetBuffer(), Font("Arial", 10, old))
            .Paragraph({{"inherited", wxRichTextAttr()}, {"own", Font("Arial", 10, old) + background}});
        text->ReplaceColor(old, replacement, c.kind);
        const wxColour expectedText = c.text ? replacement : old;
        auto* paragraph = static_cast<wxRichTextParagraph*>(text->GetBuffer().GetChild(0));
        // Replacing a colour may neither split nor join runs; the run numbers used below rely on
        // that.
        EXPECT_EQ(paragraph->GetChildren().GetCount(), 2u);
        // The first run was given no colour of its own, so its own attributes may not show one.
        // The combined attributes add those of the basic style and the paragraph, and the check
        // holds whether the change was made there or on the run.
        const wxRichTextAttr combined0 = paragraph->GetCombinedAttributes(RunAttr(*text, 0, 0));
        EXPECT_EQ(combined0.GetTextColour(), expectedText);
        EXPECT_EQ(RunAttr(*text, 0, 1).GetTextColour(), expectedText);
        EXPECT_EQ(RunAttr(*text, 0, 1).GetBackgroundColour(), c.background ? replacement : old);
    }
}

TEST(TextOperations, FontNamesAndSizesAreReplacedExactlyAndNamedRunsKeepTheirs)
{
    objecttest::CTestPage page;
    CWebText* text = page.Add(new CWebText(wxRect(0, 0, 300, 100)), 1);
    // The three runs differ in one thing at a time: the first matches name and size, the second
    // differs in the case of its name and in size, the third matches both but carries a style
    // name.
    CBufferBuilder(text->GetBuffer())
        .Paragraph({{"a", Font("Arial", 10)}, {"b", Font("arial", 12)}, {"c", Font("Arial", 10) + Named("Note")}});
    wxString from = "Arial", to = "Verdana";
    text->ReplaceFontName(from, to);
    EXPECT_EQ(RunAttr(*text, 0, 0).GetFontFaceName(), "Verdana");
    EXPECT_EQ(RunAttr(*text, 0, 1).GetFontFaceName(), "arial") << "the names compare case-sensitively";
    EXPECT_EQ(RunAttr(*text, 0, 2).GetFontFaceName(), "Arial") << "a named style keeps its font";
    // Size 12 is not the size looked for and stays. The third run has size 10 but keeps it, as it
    // kept its font, because of its style name.
    text->ReplaceFontSize(10, 14);
    EXPECT_EQ(RunAttr(*text, 0, 0).GetFontSize(), 14);
    EXPECT_EQ(RunAttr(*text, 0, 1).GetFontSize(), 12);
    EXPECT_EQ(RunAttr(*text, 0, 2).GetFontSize(), 10);

    wxArrayString fonts;
    // The list already holds a face the text uses. Adding Verdana, arial and Arial must therefore
    // end at three entries and not four, with the two spellings of Arial counted apart.
    fonts.Add("Verdana");
    text->IncludeFonts(fonts);
    EXPECT_EQ(fonts.GetCount(), 3u) << "each face once";
    EXPECT_NE(fonts.Index("arial", true), wxNOT_FOUND);
}

TEST(TextOperations, WordsAreReplacedOnceEachKeepingTheirFormat)
{
    struct SCase
    {
        const char* name;
        const char* find;
        const char* replace;
        bool matchCase;
        bool wholeWord;
        const char* expected;
    };
    // The search goes on behind what it has put in. With "l" to "ll" the two letters of "Hello"
    // become four; looking at the new text again would never end. "HELLO" for "hello" is still a
    // change although the two match without case, "hell" is no whole word within "Hello", and an
    // empty search changes nothing. A carriage return with its line feed makes one new paragraph,
    // not two.
    const SCase cases[] = {
        {"case-insensitive", "hello", "Bye", false, false, "Bye world, Bye again\nBye"},
        {"case-sensitive", "hello", "Bye", true, false, "Hello world, Bye again\nBye"},
        {"replacement holds the search", "l", "ll", true, false, "Hellllo worlld, hellllo again\nhellllo"},
        {"only capitals change", "hello", "HELLO", false, false, "HELLO world, HELLO again\nHELLO"},
        {"whole words", "hell", "X", false, true, "Hello world, hello again\nhello"},
        {"whole word at a paragraph end", "again", "later", false, true, "Hello world, hello later\nhello"},
        {"empty search", "", "X", false, false, "Hello world, hello again\nhello"},
        {"line breaks start paragraphs", "world", "big\r\nworld", false, false,
         "Hello big\nworld, hello again\nhello"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        objecttest::CTestPage page;
        CWebText* text = page.Add(new CWebText(wxRect(0, 0, 300, 100)), 1);
        // The text reads "Hello world, hello again" and, in a second paragraph, "hello". It is
        // spread over three runs of different format, so matches are found in more than one run
        // and paragraph.
        CBufferBuilder(text->GetBuffer())
            .Paragraph({{"Hello", Font() + Bold()}, {" world, hello again", Font()}})
            .Paragraph({{"hello", Font("Arial", 10, *wxRED)}});
        wxString find = c.find, replace = c.replace;
        text->ReplaceText(find, replace, c.matchCase, c.wholeWord);
        EXPECT_EQ(text->GetText(), c.expected);
    }
    // The replacement takes the format of the text it replaces.
    objecttest::CTestPage page;
    CWebText* text = page.Add(new CWebText(wxRect(0, 0, 300, 100)), 1);
    CBufferBuilder(text->GetBuffer()).Paragraph({{"say ", Font()}, {"Hello", Font() + Bold()}, {" now", Font()}});
    wxString find = "hello", replace = "Bye";
    text->ReplaceText(find, replace, false, false);
    EXPECT_EQ(text->GetText(), "say Bye now");
    wxRichTextAttr attr;
    // The new text is "say Bye now": position 5 is the "y" of "Bye", which takes the bold of
    // "Hello". Position 1, in "say ", shows that the bold has not spread to its neighbour.
    ASSERT_TRUE(text->GetBuffer().GetStyle(5, attr));
    EXPECT_EQ(attr.GetFontWeight(), wxFONTWEIGHT_BOLD);
    ASSERT_TRUE(text->GetBuffer().GetStyle(1, attr));
    EXPECT_NE(attr.GetFontWeight(), wxFONTWEIGHT_BOLD);
}

TEST(TextOperations, InitialTextIsOneParagraphPerLineInThePagesFont)
{
    objecttest::CTestPage page;
    // The page's font, size and colour have to be set before the text is made, as SetInitialText
    // takes them from the page item it is given.
    page.item.m_Page.m_strFontFamily = "Georgia";
    page.item.m_Page.m_nFontSize = 13;
    page.item.m_Page.m_colText = wxColour(0x11, 0x22, 0x33);
    CWebText* text = new CWebText(wxRect(0, 0, 300, 100));
    // The three kinds of line end are mixed. The pair of carriage return and line feed counts as
    // one break, so there are four paragraphs and no empty one.
    text->SetInitialText("a\r\nb\rc\nd", &page.doc, &page.item);
    EXPECT_EQ(text->GetText(), "a\nb\nc\nd");
    EXPECT_EQ(text->GetBuffer().GetChildCount(), 4u);
    wxRichTextAttr attr;
    // In "a\nb\nc\nd" position 6 is the "d", so the format is checked in the last paragraph and
    // not just in the first.
    ASSERT_TRUE(text->GetBuffer().GetStyle(6, attr));
    EXPECT_EQ(attr.GetFontFaceName(), "Georgia");
    EXPECT_EQ(attr.GetFontSize(), 13);
    EXPECT_EQ(attr.GetTextColour(), wxColour(0x11, 0x22, 0x33));
    EXPECT_EQ(text->m_rect, wxRect(0, 0, 300, 100)) << "the object is not placed";
    // The text was never added to the page, so the test has to delete it itself.
    delete text;
}

TEST(TextOperations, ResponsivenessFollowsTheOutputForm)
{
    CWebText text(wxRect(0, 0, 10, 10));
    // Publishing as a picture decides first: with compatibility 0 the text is responsive, but not
    // as a picture. Of the compatibility values tried, 1 alone turns it off.
    const struct
    {
        bool image;
        int compatibility;
        bool responsive;
    } cases[] = {{false, 0, true}, {false, 1, false}, {false, 2, true}, {true, 0, false}};
    for (const auto& c : cases)
    {
        text.m_bPublishAsImage = c.image;
        text.m_nCompatibility = c.compatibility;
        EXPECT_EQ(text.IsResponsive(), c.responsive) << c.image << c.compatibility;
    }
    // The loop leaves the values of its last case, so these questions are asked of a text
    // published as a picture.
    EXPECT_EQ(text.GetBreakPointCSS(100, 100, 480, 0), "");
    EXPECT_EQ(text.GetCustomStyle(), "");
}

TEST(TextOperations, BadInputNeitherHangsNorLosesText)
{
    objecttest::CTestPage page;
    CWebText* text = page.Add(new CWebText(wxRect(0, 0, 300, 100)), 1);
    // Thousands of runs and a long text.
    wxRichTextParagraph* paragraph = new wxRichTextParagraph(&text->GetBuffer());
    // The sizes run from 8 to 12 and start again, so no two neighbours have the same format and
    // the runs cannot be joined into one.
    for (int i = 0; i < 3000; ++i)
    {
        wxRichTextAttr attr = Font("Arial", 8 + i % 5);
        // The run copies the attributes it is pointed to, so the local variable may end with each
        // pass of the loop. The paragraph owns the run.
        paragraph->AppendChild(new wxRichTextPlainText("word ", paragraph, &attr));
    }
    // The buffer is emptied before the paragraph is put in; the other way round the clearing would
    // delete it.
    text->GetBuffer().Clear();
    text->GetBuffer().AppendChild(paragraph);
    // Children appended directly have no valid positions yet. The ranges have to be worked out
    // before anything searches the text by position.
    text->GetBuffer().UpdateRanges();
    wxString find = "word", replace = "word word";
    text->ReplaceText(find, replace, false, true);
    // Every "word " of 5 characters becomes "word word " of 10, and 3000 of them give 30000. The
    // replacement holds the search twice, so a search that read its own result would not come to
    // an end.
    EXPECT_EQ(text->GetText().length(), 3000u * 10);
    // Damaged XML leaves an empty text, not a crash.
    const char damaged[] = "<?xml version=\"1.0\"?><richtext><paragraphlayout><paragraph><text>";
    // The size leaves out the closing zero of the string, which is not part of the XML. The tags
    // are never closed, so loading has to report failure.
    EXPECT_FALSE(CRichTextXmlHandler::LoadBuffer(text->GetBuffer(), damaged, sizeof(damaged) - 1));
}

// A text of a megabyte in thousands of paragraphs goes through the project
// record and the page writer whole: nothing cut, nothing lost.
TEST(TextOperations, AMegabyteTextIsStoredReadAndWrittenWhole)
{
    objecttest::CTestPage page;
    const wxString words = wxString::FromUTF8(" with caf\xC3\xA9 & <words> to write\n");
    wxString huge;
    int lines = 0;
    // A line is about 40 characters long, so this makes some 26,000 lines. They are numbered from
    // 0, which makes the last one lines - 1.
    for (; huge.length() < 1024 * 1024; ++lines)
        huge << "Line " << lines << words;
    // The last line break is dropped so that there is one paragraph for each line; with it the
    // text would end in an empty line that was not counted.
    huge.RemoveLast();
    CWebText* text = page.Add(new CWebText(wxRect(0, 0, 600, 400)), 1);
    text->SetInitialText(huge, &page.doc, &page.item);
    EXPECT_EQ(text->GetBuffer().GetChildCount(), size_t(lines));

    CWebText read;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(*text), read));
    EXPECT_EQ(read.GetText(), huge);

    const wxString html = text->GetHTMLCode(false);
    // The last line is the one a cut would lose. Its accent, ampersand and angle brackets have to
    // be written as entities, and the block has to close right behind it.
    EXPECT_TRUE(html.Contains(wxString::Format("Line %d", lines - 1) +
                              " with caf&eacute; &amp; &lt;words&gt; to write</div>"))
        << html.Right(300);
    EXPECT_FALSE(html.Contains("<words>")) << html.Right(400);
}

// An edit of a named style (the style manager's) reaches the words that use
// it wherever they show it as it was, in texts not read since the project
// was opened, on pages in folders and in a table's cells; what was given the
// words over the style stays, a link stays blue and underlined, and words of
// another style are left alone. Opening the project gives the words nothing.
TEST(TextOperations, WordsFollowAnEditOfTheirStyleAndKeepWhatWasGivenThemOverIt)
{
    testutil::CTempDir dir;
    const wxString path = dir.File("site.brs");
    const CRichTextLink link("http://a.example/", "_top", "T", "c", "h");
    {
        // This document lives in its own block, so it is gone before the project is opened and
        // whatever is checked later comes from the saved file.
        CBriselDoc doc;
        CStyle note;
        note.m_strName = "Note";
        note.m_strFontFamily = "Arial";
        note.m_strFontSize = "12";
        note.m_clrText = wxColour(0, 0, 128);
        doc.m_arrStyles.Add(note);
        CStyle other;
        other.m_strName = "Other";
        other.m_clrText = wxColour(0, 128, 0);
        doc.m_arrStyles.Add(other);
        doc.CreateRichTextStyleSheet();
        const wxRichTextAttr asGiven = doc.m_pStyleSheet->FindCharacterStyle("Note")->GetStyleMergedWithBase(doc.m_pStyleSheet);
        wxRichTextAttr named = asGiven;
        // A run in a style carries the style's attributes and, beside them, its name. The name is
        // what ties the words to the style when it is edited later.
        named.SetCharacterStyleName("Note");
        wxRichTextAttr linked = named + Link(link);
        // A link shows blue and underlined over its style, so both are set after the style's dark
        // blue has been copied in.
        linked.SetTextColour(wxColour(0, 0, 255));
        linked.SetFontUnderlined(true);
        wxRichTextAttr otherNamed = doc.m_pStyleSheet->FindCharacterStyle("Other")->GetStyleMergedWithBase(doc.m_pStyleSheet);
        otherNamed.SetCharacterStyleName("Other");
        auto* folder = new CBriselPageItem;
        folder->m_strName = "folder";
        folder->m_bFolder = true;
        doc.m_arrPageItems.push_back(folder);
        auto* item = new CBriselPageItem;
        item->m_strName = "inside";
        item->m_nPageID = 1;
        // The page is given its document and its item by hand, as it is built here without the
        // program doing it.
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        folder->m_arrChildren.push_back(item);
        CWebText* text = new CWebText(wxRect(10, 10, 300, 80));
        doc.Add(item, text);
        CBufferBuilder(text->GetBuffer())
            .Paragraph({{"plain ", Font()},
                        {"styled ", named},
                        {"bigger ", named + Font("Arial", 20, wxColour(0, 0, 128))},
                        {"linked ", linked},
                        {"other", otherNamed}});
        CWebTable* table = new CWebTable(wxRect(10, 100, 200, 50));
        doc.Add(item, table);
        table->m_nColumns = 1;
        table->m_nRows = 1;
        // The cells are made from the counts of columns and rows, so these have to be set first;
        // GetCell(0, 0) needs the cell to exist.
        table->AllocateTable();
        table->MarkVisible();
        CBufferBuilder(table->GetCell(0, 0)->GetBuffer()).Paragraph({{"cell", named}});
        wxString error;
        ASSERT_TRUE(doc.SaveProject(path, error)) << error;
    }

    // This puts the four things the style can change into one string that is easy to compare. Size
    // 12 in the colour (0, 0, 128) reads "12 #000080 normal plain".
    const auto look = [](const wxRichTextAttr& attr) {
        return wxString::Format("%d %s %s %s", attr.GetFontSize(), attr.GetTextColour().GetAsString(wxC2S_HTML_SYNTAX),
                                attr.GetFontWeight() == wxFONTWEIGHT_BOLD ? "bold" : "normal",
                                attr.GetFontUnderlined() ? "underlined" : "plain");
    };
    wxString error;
    {
        // Opened, and the sheet rebuilt as opening a project rebuilds it,
        // the words are as they were written.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(path, error)) << error;
        // Without an argument the rebuild leaves the words alone; the call further down passes
        // true to carry an edit into them.
        opened.CreateRichTextStyleSheet();
        // The way to the text is the folder, the page inside it and then the first object, in the
        // order they were added before saving.
        auto* text = static_cast<CWebText*>(opened.m_arrPageItems[0]->m_arrChildren[0]->m_Page.m_arrObjects[0]);
        EXPECT_EQ(look(RunAttr(*text, 0, 1)), "12 #000080 normal plain");
        EXPECT_EQ(look(RunAttr(*text, 0, 2)), "20 #000080 normal plain");
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(path, error)) << error;
    CBriselPageItem* item = doc.m_arrPageItems[0]->m_arrChildren[0];
    auto* text = static_cast<CWebText*>(item->m_Page.m_arrObjects[0]);
    auto* table = static_cast<CWebTable*>(item->m_Page.m_arrObjects[1]);
    // This has to be asked before anything looks into the buffer, since the point is that the edit
    // reaches a text still unread.
    ASSERT_FALSE(text->IsTextRead());
    CStyle* note = doc.FindStyle("Note");
    ASSERT_NE(note, nullptr);
    // The style is edited in place in the document. The sheet still has the old look until it is
    // rebuilt, so the edits come before that call.
    note->m_strFontSize = "14";
    note->m_clrText = wxColour(200, 0, 0);
    note->m_strBold = "true";
    doc.CreateRichTextStyleSheet(true);

    EXPECT_EQ(look(RunAttr(*text, 0, 1)), "14 #C80000 bold plain") << "as the style now is";
    // The run's size 20 differs from the style's old 12 and so was given over it. Its colour was
    // the old 000080, so it follows to C80000, and the new bold reaches it too.
    EXPECT_EQ(look(RunAttr(*text, 0, 2)), "20 #C80000 bold plain") << "the size given over the style stays";
    EXPECT_EQ(look(RunAttr(*text, 0, 3)), "14 #0000FF bold underlined") << "a link stays blue and underlined";
    EXPECT_EQ(CRichTextLink::FromAttributes(RunAttr(*text, 0, 3)), link);
    EXPECT_EQ(RunAttr(*text, 0, 4).GetTextColour(), wxColour(0, 128, 0)) << "another style's words";
    // The run has no weight of its own, so the style's bold has not been written into words
    // without a style name.
    EXPECT_FALSE(RunAttr(*text, 0, 0).HasFontWeight()) << "words of no style";
    wxRichTextAttr cell =
        static_cast<wxRichTextParagraph*>(table->GetCell(0, 0)->GetBuffer().GetChild(0))->GetChild(0)->GetAttributes();
    EXPECT_EQ(look(cell), "14 #C80000 bold plain") << "in a table's cell";
}
