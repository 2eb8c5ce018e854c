// The jQuery UI tooltip: its record and copy, the placeholder it draws and
// the rule and script it publishes, with its placement words, offsets,
// animations and escaped texts.
#include "tests/objects/jqueryui/WidgetsTestSupport.h"

#include "common/ArchiveTestHelpers.h"
#include "core/wxSerialize.h"
#include "objects/form/WebEditbox.h"
#include "objects/jqueryui/WebjQueryToolTip.h"
#include "objects/text/WebText.h"

#include <cstdio>

using widgettest::Html;

namespace
{
// Puts the script in the body of a function whose parameter is $, so that node can parse it with
// no jQuery at hand; --check parses without running. The result is true only when node exits with
// 0. A pipe that cannot be opened gives false with output left empty, while a syntax error gives
// false with node's message in output, since 2>&1 sends it down the same pipe.
bool ScriptParses(const wxString& script, std::string& output)
{
    testutil::CTempDir dir;
    const wxString file = dir.File("script.js");
    widgettest::WriteText(file, "function ready($) {\n" + script + "\n}\n");
    output.clear();
    FILE* pipe = popen(("node --check '" + file.utf8_string() + "' 2>&1").c_str(), "r");
    if (!pipe)
        return false;
    char buffer[1024];
    size_t count;
    // The pipe is read to its end before pclose, so node never waits on a full pipe while the test
    // waits for node to finish.
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    return pclose(pipe) == 0;
}

// The content the script hands the widget, as a browser's script engine
// reads the string.
wxString ContentOf(const wxString& text)
{
    // The escaped text is set between single quotes in a program that writes the string back, and
    // stdout.write adds no line end, so the result can be compared exactly. An escape that breaks
    // the program brings node's error text back instead, and the comparison fails. If the pipe
    // cannot be opened the result is empty.
    testutil::CTempDir dir;
    const wxString file = dir.File("content.js");
    widgettest::WriteText(file, "process.stdout.write('" + CWebjQueryToolTip::EscapedText(text) + "');\n");
    FILE* pipe = popen(("node '" + file.utf8_string() + "' 2>&1").c_str(), "r");
    std::string output;
    char buffer[1024];
    size_t count;
    while (pipe && (count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    if (pipe)
        pclose(pipe);
    return wxString::FromUTF8(output);
}
} // namespace

TEST(ToolTipRecord, ElevenItemsRoundTripAndTheCopyKeepsThem)
{
    CWebjQueryToolTip tip(wxRect(10, 20, 100, 30));
    EXPECT_EQ(tip.GetName(), "jQueryToolTip");
    EXPECT_EQ(tip.GetImageIndex(), 60);
    EXPECT_FALSE(tip.UseDIV());
    // The tooltip publishes no element of its own; what it does comes from its rule and its ready
    // script.
    EXPECT_EQ(Html(tip), "");
    tip.m_strTargetID = "Text1";
    tip.m_strText = "One\nTwo";
    tip.m_nHorizontalOffset = -5;
    tip.m_bTrackMouse = true;
    // The expected record is built by hand from the base's part and eleven items after it. It
    // fixes the order and the defaults as well as the values set above: -5 is the horizontal
    // offset and the last true is the mouse tracking.
    CBriselObject base(wxRect(10, 20, 100, 30));
    base.m_nHorizontalAlign = base.m_nVerticalAlign = 0;
    base.m_nPaddingTop = base.m_nPaddingRight = base.m_nPaddingBottom = base.m_nPaddingLeft = 4;
    base.m_strFontFamily = "Arial";
    base.m_nFontSize = 10;
    const std::vector<unsigned char> record = testutil::StoreRecord(tip);
    EXPECT_EQ(record, testutil::StoreWith([&](wxSerialize& ar) {
                  base.Serialize(ar);
                  ar << wxString("Arial") << 10 << false << false << false << wxString("Text1") << 1 << -5 << 0 << true
                     << wxString("One\nTwo");
              }));
    CWebjQueryToolTip read;
    ASSERT_TRUE(testutil::LoadRecord(record, read));
    EXPECT_EQ(read.m_strText, "One\nTwo");
    // Storing again compares every stored value at once, where the line above looks at the text
    // alone.
    EXPECT_EQ(testutil::StoreRecord(read), record);
    std::unique_ptr<CBriselObject> copy(tip.Clone(nullptr, nullptr));
    EXPECT_EQ(testutil::StoreRecord(*copy), record);

    const wxImage drawn = testutil::RenderOnWhite(130, 60, [&](wxDC& dc) { tip.Draw(&dc); });
    ASSERT_TRUE(drawn.IsOk());
}

TEST(ToolTipOutput, RuleAndScriptAsPublished)
{
    objecttest::CTestPage page;
    CWebjQueryToolTip* tip = page.Add(new CWebjQueryToolTip(wxRect(300, 20, 100, 30)), 1);
    tip->m_strID = "jQueryToolTip1";
    page.Add(new CWebText(wxRect(0, 0, 100, 20)), 2)->m_strID = "Text1";
    page.Add(new CWebEditbox(wxRect(0, 40, 100, 20)), 3)->m_strID = "Edit1";
    EXPECT_EQ(tip->GetCSS(), ".ui-tooltip\r\n{\r\n   padding: 4px 4px 4px 4px;\r\n   font-family: Arial, sans-serif;\r\n"
                             "   font-weight: normal;\r\n   font-size: 13px;\r\n}\r\n");
    tip->m_strTargetID = "Text1";
    tip->m_strText = "It's\r\nok";
    // The pair \r\n becomes one <br>, not two, and the apostrophe is escaped because the content
    // stands in single quotes. A text object is addressed by its ID with bz_ before it, the edit
    // box below by its plain ID.
    EXPECT_EQ(tip->GetDocumentReadyScript(),
              "   var jQueryToolTip1Opts =\r\n   {\r\n      hide: true,\r\n      show: true,\r\n"
              "      content: 'It\\'s<br>ok',\r\n      items: '#bz_Text1',\r\n"
              "      position: { my: \"right bottom\", at: \"left top\", collision: \"flipfit\" }\r\n   };\r\n"
              "   $(\"#bz_Text1\").tooltip(jQueryToolTip1Opts);\r\n");
    tip->m_strTargetID = "Edit1";
    EXPECT_TRUE(tip->GetDocumentReadyScript().Contains("items: '#Edit1',"));
    tip->m_strTargetID = "";
    EXPECT_TRUE(tip->GetDocumentReadyScript().Contains("items: '#',"));
    EXPECT_TRUE(tip->GetDocumentReadyScript().Contains("$(\"#\").tooltip("));

    // An offset of 0 is left out, a positive one gets a plus and a negative one brings its own
    // sign: 10 gives left+10 and -5 gives right-5. Both -1 and 1 come out as center. The lowest
    // int is written as a subtraction because 2147483648 does not fit an int.
    const struct
    {
        int horizontal, hOffset, vertical, vOffset;
        const char* position;
    } placements[] = {{2, 10, 0, 0, "my: \"left+10 bottom\", at: \"right top\""},
                      {0, -5, 2, 3, "my: \"right-5 top+3\", at: \"left bottom\""},
                      {-1, 0, -1, 0, "my: \"center center\", at: \"center center\""},
                      {1, 0, 1, -2147483647 - 1, "my: \"center center-2147483648\", at: \"center center\""}};
    for (const auto& row : placements)
    {
        tip->m_nHorizontalAlign = row.horizontal;
        tip->m_nHorizontalOffset = row.hOffset;
        tip->m_nVerticalAlign = row.vertical;
        tip->m_nVerticalOffset = row.vOffset;
        EXPECT_TRUE(tip->GetDocumentReadyScript().Contains(row.position)) << row.position;
    }
    const struct
    {
        int animation;
        const char* lines;
    } animations[] = {{0, "      hide: false,\r\n      show: false,\r\n"},
                      {2, "      hide: 'slideUp',\r\n      show: 'slideDown',\r\n"}};
    for (const auto& row : animations)
    {
        tip->m_nAnimation = row.animation;
        EXPECT_TRUE(tip->GetDocumentReadyScript().Contains(row.lines)) << row.animation;
    }
    // Animation 3 leaves out both hide and show, so track becomes the first option in the block.
    tip->m_nAnimation = 3;
    tip->m_bTrackMouse = true;
    EXPECT_FALSE(tip->GetDocumentReadyScript().Contains("hide:"));
    EXPECT_TRUE(tip->GetDocumentReadyScript().Contains("   {\r\n      track: true,\r\n      content:"));

    tip->m_strFontFamily = "Times New Roman";
    tip->m_bBold = tip->m_bItalic = tip->m_bUnderline = true;
    EXPECT_TRUE(tip->GetCSS().Contains("   font-family: 'Times New Roman', serif;\r\n   font-weight: bold;\r\n"
                                       "   font-style: italic;\r\n   font-size: 13px;\r\n"
                                       "   text-decoration: underline;\r\n"));

    // Two tooltips: each script file once.
    CWebjQueryToolTip other(wxRect(0, 0, 10, 10));
    // Both tooltips add to the same list. The order counts too, as jQuery has to load before the
    // files built on it.
    wxArrayString files;
    tip->IncludeResource(files);
    other.IncludeResource(files);
    EXPECT_EQ(wxJoin(files, ','), "jquery-1.11.2.min.js,jquery.ui.core.min.js,jquery.ui.widget.min.js,"
                                  "jquery.ui.position.min.js,jquery.ui.tooltip.min.js");
}

TEST(ToolTipOutput, HostileTextsReachTheWidgetAsTyped)
{
    // A trailing backslash would swallow the closing quote if it were left as it is, and U+2028
    // ended a line inside a string in older script engines. The last literal is split because \x01
    // would otherwise take the c of control as a further hex digit.
    const wxString texts[] = {"back\\slash", "trailing\\", "it's", "\\'", "</script><script>alert(1)</script>",
                              "line\nbreak", wxString(wxUniChar(0x2028)) + "sep", "\"quoted\"",
                              "<?php echo 1; ?>", "tab\tand\x01" "control"};
    for (const wxString& text : texts)
    {
        wxString expected = text;
        expected.Replace("\n", "<br>");
        // "</" reaches the widget as "</" (the escape is only for the page).
        EXPECT_EQ(ContentOf(text), expected) << text;
    }
    objecttest::CTestPage page;
    CWebjQueryToolTip* tip = page.Add(new CWebjQueryToolTip(wxRect(300, 20, 100, 30)), 1);
    tip->m_strID = "tip'1</script>";
    tip->m_strTargetID = "a'b\"c</script>";
    // The text has 1,048,576 plain characters with the ones that need escaping at its far end, so
    // the escaping has to hold for the whole length.
    tip->m_strText = wxString('x', 1 << 20) + "\\'</script>";
    const wxString script = tip->GetDocumentReadyScript();
    // A page's parser ends the script element at the first </script>, even inside a string, so the
    // sequence may not come through from the ID, the target or the text.
    EXPECT_FALSE(script.Contains("</script>"));
    EXPECT_FALSE(script.Contains("<?"));
    std::string output;
    EXPECT_TRUE(ScriptParses(script, output)) << output;
}
