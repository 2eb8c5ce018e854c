// The wrapping text: its words cut into pieces, flowed around its children
// with a fixed measurer (10 pixels a character, 12 high), aligned, stored,
// copied, replaced and published.
#include "TestPaths.h"
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "objects/layer/WebFloatingText.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>

namespace
{
// Every character 10 pixels wide, every piece 12 high.
class FixedMeasurer
{
public:
    // The measurer belongs to the class and not to one object, so it holds for every wrapping text
    // until the destructor takes it away. "aa" measures 20 by 12 on any machine, whatever fonts
    // are installed.
    FixedMeasurer()
    {
        CWebFloatingText::SetMeasurer(
            [](const wxString& text, const wxFont&) { return wxSize(10 * static_cast<int>(text.length()), 12); });
    }
    // Null returns the class to measuring with the real font, so later tests are not affected.
    ~FixedMeasurer() { CWebFloatingText::SetMeasurer(nullptr); }
};

struct CTextPage : objecttest::CTestPage
{
    // The default width of 112 less 4 pixels of padding on each side leaves 104 for the words,
    // which is ten characters a line.
    explicit CTextPage(const wxString& content, int width = 112)
    {
        text = Add(new CWebFloatingText(wxRect(100, 50, width, 200)), 1);
        text->m_strID = "WrappingText1";
        text->m_strText = content;
        // The text is assigned straight to the member, so pieces cut from the earlier text have to
        // be dropped.
        text->InvalidatePieces();
    }
    // The rectangle is in page coordinates, not relative to the text. The container number 1 is
    // the one given to the text in the constructor. A second child on the same page needs an id
    // other than 2.
    CBriselObject* Child(const wxRect& rect, int id = 2)
    {
        CBriselObject* child = Add(new CBriselObject(rect), id, 1);
        text->m_arrChildIDs.push_back(id);
        return child;
    }
    // "text@x,y" of the placed pieces, blanks shown as "_".
    std::string Placed()
    {
        // Lays out afresh on every call, so a child or alignment changed since the last call takes
        // effect.
        text->LayoutObjects();
        std::string out;
        for (const CTextPiece& piece : text->GetPieces())
        {
            if (!piece.m_bPlaced || piece.IsNewline())
                continue;
            // Works on a copy, so the piece itself keeps its blanks.
            wxString shown = piece.m_strText;
            shown.Replace(" ", "_");
            // Positions count from the content box, inside the padding. Each entry ends in a
            // blank, and so do the expected strings.
            out += wxString::Format("%s@%d,%d ", shown, piece.m_nX, piece.m_nY).ToStdString();
        }
        return out;
    }
    // As a member it is set up before the constructor body creates the text, so the text never
    // meets the real font.
    FixedMeasurer measurer;
    CWebFloatingText* text = nullptr;
};
} // namespace

TEST(WrappingText, NewObjectDefaults)
{
    CWebFloatingText text;
    EXPECT_EQ(text.m_strText, CWebFloatingText::SampleParagraph + CWebFloatingText::SampleParagraph);
    EXPECT_EQ(text.m_nTextAlignment, 0);
    EXPECT_EQ(text.m_strFontFamily, "Arial");
    EXPECT_EQ(text.m_nFontSize, 10);
    EXPECT_EQ(text.m_colText, *wxBLACK);
    EXPECT_EQ(text.m_nPaddingLeft, 4);
    EXPECT_EQ(text.m_nPaddingBottom, 4);
    EXPECT_EQ(text.m_nFillType, FillTransparent);
    EXPECT_EQ(text.m_strFineTuning, "-0.2");
    EXPECT_EQ(text.GetName(), "WrappingText");
    EXPECT_EQ(text.GetImageIndex(), 81);
    EXPECT_FALSE(text.HasEvents());
    EXPECT_FALSE(text.IsResponsive());
}

TEST(WrappingText, PiecesAlternateWordsAndSeparators)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> pieces;
    };
    // Words sit at even places and separators at odd ones, so two blanks in a row leave an empty
    // word between them. A tab doesn't separate. A text without a closing separator gets a blank,
    // while "one\ntwo " already has one and gets no second.
    const Case cases[] = {
        {"a  b", {"a", " ", "", " ", "b", " "}},
        {"", {"", " "}},
        {"one\ntwo ", {"one", "\n", "two", " "}},
        {"tab\there", {"tab\there", " "}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        CTextPage page(c.text);
        std::vector<std::string> pieces;
        for (const CTextPiece& piece : page.text->GetPieces())
            pieces.push_back(piece.m_strText.ToStdString());
        EXPECT_EQ(pieces, c.pieces);
        // The closing blank goes into the stored text too, not only into the pieces.
        EXPECT_TRUE(page.text->m_strText.EndsWith(" "));
    }
}

TEST(WrappingText, LinesFlowAroundVisibleChildren)
{
    {
        CTextPage page("aa bb cc dd");
        // After "cc" and its blank the line is at 90. "dd" would end at 110, beyond the 104
        // available, so it starts the next line, 12 lower.
        EXPECT_EQ(page.Placed(), "aa@0,0 _@20,0 bb@30,0 _@50,0 cc@60,0 _@80,0 dd@0,12 _@20,12 ");
        // Each run becomes one div. Its left and top add the padding of 4, so the second line is
        // at 12 + 4 = 16. The width counts the closing blank: nine characters make 90.
        EXPECT_EQ(page.text->GetTextHTML(),
                  "<div class=\"WrappingText1\" style=\"left:4px;top:4px;width:90px;\">aa bb cc </div>\r\n"
                  "<div class=\"WrappingText1\" style=\"left:4px;top:16px;width:30px;\">dd </div>\r\n");
    }
    {
        // A child from x 40 to 60 of the content box splits the first line in two runs.
        CTextPage page("aa bb cc dd");
        page.Child(wxRect(100 + 4 + 40, 50 + 4, 20, 12));
        // "bb" would reach from 30 to 50 and meet the child at 40, so it moves to 61, one pixel
        // past the child's edge at 60. "cc" would then end at 111 and wraps. The child is 12 high,
        // so the second line is free again.
        EXPECT_EQ(page.Placed(), "aa@0,0 _@20,0 bb@61,0 _@81,0 cc@0,12 _@20,12 dd@30,12 _@50,12 ");
        EXPECT_EQ(page.text->GetTextHTML(),
                  "<div class=\"WrappingText1\" style=\"left:4px;top:4px;width:30px;\">aa </div>\r\n"
                  "<div class=\"WrappingText1\" style=\"left:65px;top:4px;width:30px;\">bb </div>\r\n"
                  "<div class=\"WrappingText1\" style=\"left:4px;top:16px;width:60px;\">cc dd </div>\r\n");
        // Hidden, it is no obstacle.
        page.item.m_Page.m_arrObjects.back()->m_bVisible = false;
        EXPECT_EQ(page.Placed(), "aa@0,0 _@20,0 bb@30,0 _@50,0 cc@60,0 _@80,0 dd@0,12 _@20,12 ");
    }
}

// A word wider than the box, or a child across the whole line, used to end
// the layout and leave the words after it where an earlier layout had put
// them, drawn over other words.
TEST(WrappingText, WideWordsAndBlockedLinesKeepTheRestFlowing)
{
    {
        CTextPage page("aa wwwwwwwwwwwww bb");
        // The long word is wider than the 104 available, so it gets a line of its own and runs
        // over the edge. The blank after it is not placed, and "bb" goes on below.
        EXPECT_EQ(page.Placed(), "aa@0,0 _@20,0 wwwwwwwwwwwww@0,12 bb@0,24 _@20,24 ");
    }
    {
        CTextPage page("aa bb");
        page.Child(wxRect(100, 50, 112, 30)); // covers the whole width, 30 high
        // The child ends at 50 + 30 = 80 and the content starts at 50 + 4 = 54, so the first free
        // line is at 26.
        EXPECT_EQ(page.Placed(), "aa@0,26 _@20,26 bb@30,26 _@50,26 ");
        // Moved away: the pieces flow again from the top, none left behind.
        page.item.m_Page.m_arrObjects.back()->m_rect.y = 500;
        EXPECT_EQ(page.Placed(), "aa@0,0 _@20,0 bb@30,0 _@50,0 ");
    }
    {
        // A box no wider than its paddings places nothing.
        CTextPage page("aa bb", 8);
        // The width of 8 less 4 and 4 of padding leaves nothing.
        EXPECT_EQ(page.Placed(), "");
        EXPECT_EQ(page.text->GetTextHTML(), "");
    }
}

TEST(WrappingText, HugeTextsAndWordsLayOutWithoutHanging)
{
    wxString big;
    for (int i = 0; i < 100000; ++i)
        big += "word ";
    CTextPage page(big);
    // Runs far past the bottom of the 200 pixel high box, so from content height 6 down every line
    // in the box has to flow around it.
    page.Child(wxRect(150, 60, 30, 5000));
    page.text->LayoutObjects();
    // One word and one blank for each round. The text already ends in a blank, so none is added.
    EXPECT_EQ(page.text->GetPieces().size(), 200000u);
    CTextPage word(wxString('x', 10000));
    // Only the beginning is compared; the point is that a word of 100000 pixels in a line of 104
    // is placed and the layout ends.
    EXPECT_EQ(word.Placed().substr(0, 6), "xxxxxx");
}

TEST(WrappingText, RightAndJustifiedRuns)
{
    {
        CTextPage page("aa bb");
        // Up to the end of "bb" the run is 50 wide. It moves by 55, so "bb" lands at 85 and ends
        // at 105. The closing blank is not part of the move and keeps its 50.
        page.text->m_nTextAlignment = CWebFloatingText::TextRight;
        // The last run moves so that its last word ends one pixel past the box.
        EXPECT_EQ(page.Placed(), "aa@55,0 _@75,0 bb@85,0 _@50,0 ");
    }
    {
        CTextPage page("aa bb cc dd");
        // The last word ends at 80 and has to reach 105, so 25 pixels are shared by two gaps, 12.5
        // each. "bb" goes from 30 to 42 and "cc" from 60 to 85. The blanks move by half a gap,
        // from 20 to 26 and from 50 to 68, and the closing one stays at 80.
        page.text->m_nTextAlignment = CWebFloatingText::TextJustify;
        // The first line spreads over the box; the last run of the text stays.
        EXPECT_EQ(page.Placed(), "aa@0,0 _@26,0 bb@42,0 _@68,0 cc@85,0 _@80,0 dd@0,12 _@20,12 ");
    }
    {
        // A run that ends a paragraph is left as it is.
        CTextPage page("aa\nbb cc dd ee");
        page.text->m_nTextAlignment = CWebFloatingText::TextJustify;
        const std::string placed = page.Placed();
        // Compares only the horizontal position of the first word.
        EXPECT_EQ(placed.substr(0, 5), "aa@0,");
    }
}

TEST(WrappingText, StyleRuleAndEscapedMarkup)
{
    // The text holds a tag, a ready-made entity and quotes, so it shows whether each character is
    // escaped. "&amp;" has to come out as "&amp;amp;" to be read as the user typed it.
    CTextPage page("a <b>&amp; \"q\"");
    const wxString css = page.text->GetCSS();
    EXPECT_TRUE(css.Contains(".WrappingText1\r\n{\r\n   position: absolute;\r\n   white-space: normal;\r\n"
                             "   border-width: 0px;\r\n   color: #000000;\r\n   font-family: Arial, sans-serif;\r\n"))
        << css;
    // Size 10 makes 13 pixels, and the default fine tuning of -0.2 brings it to 12.8. With a
    // tuning of zero the rule below has the whole number.
    EXPECT_TRUE(css.Contains("font-size:12.8px;")) << css;
    EXPECT_TRUE(css.Contains("   font-style: normal;\r\n   text-align: left;\r\n}\r\n")) << css;
    page.text->m_strFineTuning = "0.00";
    EXPECT_TRUE(page.text->GetCSS().Contains("font-size: 13px;"));
    page.text->m_nTextAlignment = CWebFloatingText::TextJustify;
    EXPECT_TRUE(page.text->GetCSS().Contains(".WrappingText1 span:after\r\n{\r\n   content: \"\";\r\n"));

    page.text->m_strBeforeTag = "<!--before-->";
    const wxString html = page.text->GetHTMLCode(false);
    // The position and stacking order are still placeholders at this point, while the size is
    // already written from the rectangle.
    EXPECT_TRUE(html.StartsWith("<!--before--><div id=\"WrappingText1\" style=\"position:absolute;overflow:hidden;"
                                "left:$LEFT$px;top:$TOP$px;width:112px;height:200px;z-index:$Z_INDEX$;\">\r\n"))
        << html;
    EXPECT_TRUE(html.Contains("&lt;b&gt;&amp;amp;")) << html;
    EXPECT_TRUE(html.Contains("&quot;q&quot;")) << html;
    EXPECT_FALSE(html.Contains("<b>")) << html;
    // The markup set to go before the tag is left out when the argument is true.
    EXPECT_FALSE(page.text->GetHTMLCode(true).Contains("before"));
}

TEST(WrappingText, StoredCopiedAndReplacedOnce)
{
    CTextPage page("the cat sat");
    // The values set here differ from a new object's defaults, so a field lost in storing would
    // show after loading.
    page.text->m_nTextAlignment = 2;
    page.text->m_strFineTuning = "1.50";
    page.text->m_bBold = page.text->m_bItalic = page.text->m_bUnderline = true;
    page.text->m_colText = wxColour(1, 2, 3);
    page.text->m_nFontSize = 14;
    page.text->m_strFontFamily = "Verdana";
    const std::vector<unsigned char> bytes = testutil::StoreRecord(*page.text);
    CWebFloatingText loaded;
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    EXPECT_EQ(loaded.m_strText, page.text->m_strText);
    EXPECT_EQ(loaded.m_nTextAlignment, 2);
    EXPECT_EQ(loaded.m_strFineTuning, "1.50");
    EXPECT_TRUE(loaded.m_bBold && loaded.m_bItalic && loaded.m_bUnderline);
    EXPECT_EQ(loaded.m_colText, wxColour(1, 2, 3));
    EXPECT_EQ(loaded.m_nFontSize, 14);
    EXPECT_EQ(loaded.m_strFontFamily, "Verdana");
    // Storing the loaded object again has to give the same bytes, which also covers fields not
    // compared one by one above.
    EXPECT_EQ(testutil::StoreRecord(loaded), bytes);

    std::unique_ptr<CBriselObject> copy(page.text->Clone(nullptr, nullptr));
    CWebFloatingText* clone = wxDynamicCast(copy.get(), CWebFloatingText);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->m_strText, page.text->m_strText);
    EXPECT_EQ(clone->GetPieces().front().m_strText, "the");

    // The new word contains the old one, so replacing again in the result would give "catss".
    wxString find = "cat", replace = "cats";
    page.text->ReplaceText(find, replace, true, false);
    // Piece 2 is the second word, because the blank after "the" is piece 1.
    EXPECT_EQ(page.text->GetPieces()[2].m_strText, "cats");
    EXPECT_EQ(page.text->m_strText, "the cats sat ");
}

TEST(WrappingText, DrawsItsWordsOnTheCanvas)
{
    CWebFloatingText::SetMeasurer(nullptr);
    // The plain test page is used here because CTextPage would put the fixed measurer back.
    objecttest::CTestPage page;
    CWebFloatingText* text = page.Add(new CWebFloatingText(wxRect(0, 0, 200, 100)), 1);
    text->m_strText = "Wrapping words";
    text->InvalidatePieces();
    wxBitmap bitmap(200, 100);
    {
        // The inner block ends the drawing context before the bitmap is read, since a bitmap still
        // selected into one must not be used elsewhere.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        text->Draw(&dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    int dark = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            dark += image.GetRed(x, y) < 128 ? 1 : 0;
    EXPECT_GT(dark, 20);
    // Draw has laid out and measured the pieces itself, as the test makes no layout call.
    EXPECT_GT(text->GetPieces().front().m_nWidth, 0);
    // Saving doesn't create folders, so the folder has to be made first.
    wxFileName::Mkdir(wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/layers", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    image.SaveFile(wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/layers/wrapping-text.png", wxBITMAP_TYPE_PNG);
}
