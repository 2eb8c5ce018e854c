// The jQuery UI progress bar: its record and copy, the theme it reads, its
// preview in the theme's colours and the element, rules and script it
// publishes.
#include "tests/objects/jqueryui/WidgetsTestSupport.h"

#include "common/ArchiveTestHelpers.h"
#include "core/wxSerialize.h"
#include "objects/jqueryui/WebjQueryProgressbar.h"

#include <wx/dir.h>

using widgettest::Html;

namespace
{
// The header's background packs colour, image, position and repeat into one shorthand, which the
// theme test below expects to find split into separate fields.
const wxString kTheme = ".ui-widget-content { border: 1px solid #aaaaaa; background: #ffffff; color: #222222; }\n"
                        ".ui-widget-header { border: 1px solid #4297d7; background: #5c9ccc "
                        "url(images/header.png) 50% 50% repeat-x; }\n"
                        ".ui-state-default { border: 1px solid #c5dbec; background: #dfeffc; }\n";
} // namespace

TEST(ProgressbarRecord, TheValueFollowsTheCommonFieldsAndRoundTrips)
{
    CWebjQueryProgressbar bar(wxRect(10, 20, 200, 22));
    EXPECT_EQ(bar.GetName(), "jQueryProgressbar");
    EXPECT_EQ(bar.GetImageIndex(), 54);
    EXPECT_EQ(bar.m_nValue, 25);
    EXPECT_EQ(bar.m_nHorizontalAlign, 0);
    EXPECT_EQ(bar.m_nVerticalAlign, 0);
    EXPECT_FALSE(bar.UseDIV());
    EXPECT_TRUE(bar.IncludeTheme());
    // 150 lies above the bar's usual 100. Storing, loading and cloning must all keep it rather
    // than limit it.
    bar.m_nValue = 150; // from a file: kept as it stands
    CBriselObject base(wxRect(10, 20, 200, 22));
    // The progress bar starts with both alignments at 0, so the plain object gets the same;
    // otherwise the common part of the two records could differ for a reason unrelated to the
    // value.
    base.m_nHorizontalAlign = base.m_nVerticalAlign = 0;
    const std::vector<unsigned char> record = testutil::StoreRecord(bar);
    // The expected record is built independently: the base class's fields, then one integer. This
    // pins the order, so a field added or moved in the progress bar's record fails here.
    EXPECT_EQ(record, testutil::StoreWith([&](wxSerialize& ar) {
                  base.Serialize(ar);
                  ar << 150;
              }));
    CWebjQueryProgressbar read;
    ASSERT_TRUE(testutil::LoadRecord(record, read));
    EXPECT_EQ(read.m_nValue, 150);
    EXPECT_EQ(testutil::StoreRecord(read), record);
    std::unique_ptr<CBriselObject> copy(bar.Clone(nullptr, nullptr));
    EXPECT_EQ(testutil::StoreRecord(*copy), record);
    CWebjQueryProgressbar damaged;
    // Without its last byte the record ends inside the value, and loading must report failure
    // instead of accepting a partial number.
    EXPECT_FALSE(testutil::LoadRecord(std::vector<unsigned char>(record.begin(), record.end() - 1), damaged));
}

TEST(ProgressbarOutput, ElementScriptAndRulesAsPublished)
{
    CWebjQueryProgressbar bar(wxRect(10, 20, 200, 22));
    bar.m_strID = "jQueryProgressbar1";
    // The published size leaves room for a border of 1 on each side: 200 - 2 = 198 wide and 22 - 2
    // = 20 high. The position and z-index remain placeholders at this stage.
    EXPECT_EQ(Html(bar), "<div id=\"jQueryProgressbar1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;"
                         "width:198px;height:20px;z-index:$Z_INDEX$;\">\r\n</div>");
    EXPECT_EQ(bar.GetDocumentReadyScript(), "   var jQueryProgressbar1Opts =\r\n   {\r\n      value: 25\r\n   };\r\n"
                                            "   $(\"#jQueryProgressbar1\").progressbar(jQueryProgressbar1Opts);\r\n");
    EXPECT_EQ(bar.GetCSS(), "");
    bar.m_bVisible = false;
    // The quote at the end of the custom style would close the style attribute early, so it has to
    // appear as an entity in the element.
    bar.m_strCustomStyle = "color:red;\"";
    bar.m_strBeforeTag = "<!-- b -->";
    EXPECT_TRUE(Html(bar).StartsWith("<!-- b --><div id=\"jQueryProgressbar1\" style=\"position:absolute;"
                                     "visibility:hidden;left:$LEFT$px;"));
    EXPECT_TRUE(Html(bar).Contains("z-index:$Z_INDEX$;color:red;&quot;\">")) << Html(bar);
    EXPECT_FALSE(Html(bar, true).Contains("color:red")) << "the bare element leaves out the custom parts";
    bar.m_nOpacity = 50;
    EXPECT_TRUE(bar.GetCSS().StartsWith("#jQueryProgressbar1\r\n{\r\n")) << bar.GetCSS();
    // Opacity goes back to 100 first, so the rule expected next is caused by the margin alone.
    bar.m_nOpacity = 100;
    bar.m_nMarginTop = 5;
    EXPECT_EQ(bar.GetCSS(), "#jQueryProgressbar1\r\n{\r\n}\r\n");

    // Names that are no identifiers and values far out of range stay a
    // working script.
    bar.m_strID = "bar-1\"</script>";
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest int can't
    // be spelled as one negated literal.
    bar.m_nValue = -2147483647 - 1;
    const wxString script = bar.GetDocumentReadyScript();
    EXPECT_TRUE(script.Contains("var bar_1___script_Opts =")) << script;
    EXPECT_TRUE(script.Contains("value: -2147483648\r\n"));
    EXPECT_FALSE(script.Contains("</script>"));

    wxArrayString files;
    bar.IncludeResource(files);
    // The second call must add nothing: a page with several bars collects files into one list, and
    // each script may be listed once only. The order matters too, with jQuery before the core, the
    // widget base and then the progress bar.
    bar.IncludeResource(files);
    EXPECT_EQ(wxJoin(files, ','),
              "jquery-1.11.2.min.js,jquery.ui.core.min.js,jquery.ui.widget.min.js,jquery.ui.progressbar.min.js");
}

TEST(ProgressbarPreview, TheValueBarCoversItsShareOfTheWidth)
{
    const struct
    {
        // Within 0 to 100 the bar is a percentage of the width: 25 of 200 gives 50. At width 1 a
        // value of 50 still gives 1, so the bar does not vanish. The rows outside that range pin
        // results that are not plain percentages: 150 gives 100, not 300, and -5 gives -9, not
        // -10.
        int value, width, bar;
    } rows[] = {{25, 200, 50}, {0, 200, 0}, {100, 200, 200}, {150, 200, 100}, {50, 1, 1}, {-5, 200, -9}};
    for (const auto& row : rows)
    {
        CWebjQueryProgressbar bar(wxRect(0, 0, row.width, 22));
        bar.m_nValue = row.value;
        EXPECT_EQ(bar.ValueBarWidth(), row.bar) << row.value << " of " << row.width;
    }
    CWebjQueryProgressbar extreme(wxRect(0, 0, 200, 22));
    // The smallest int times the width of 200 does not fit 32 bits. The result has to keep its
    // negative sign rather than wrap to zero or above.
    extreme.m_nValue = -2147483647 - 1;
    EXPECT_LT(extreme.ValueBarWidth(), 0);

    // Drawn with the default look: value bar, body, border.
    CWebjQueryProgressbar bar(wxRect(10, 10, 200, 22));
    // The bar starts at x 10 and its default value of 25 covers 50 pixels, up to x 60. So x 30
    // lies on the value bar and x 150 on the body, y 10 is the top border, and the point 220, 40
    // is outside the object.
    const wxImage drawn = testutil::RenderOnWhite(230, 50, [&](wxDC& dc) { bar.Draw(&dc); });
    EXPECT_TRUE(widgettest::Shows(drawn, 30, 21, wxColour(59, 170, 227)));
    EXPECT_TRUE(widgettest::Shows(drawn, 150, 21, wxColour(242, 245, 247)));
    EXPECT_TRUE(widgettest::Shows(drawn, 150, 10, wxColour(221, 221, 221)));
    EXPECT_TRUE(widgettest::Shows(drawn, 220, 40, *wxWHITE));
    // Drawing must cope with values whose computed width is zero, full, negative or taken from the
    // largest int, and still leave the point outside the object white.
    for (int value : {0, 100, 150, -40, 2147483647})
    {
        bar.m_nValue = value;
        const wxImage again = testutil::RenderOnWhite(230, 50, [&](wxDC& dc) { bar.Draw(&dc); });
        EXPECT_TRUE(widgettest::Shows(again, 220, 40, *wxWHITE)) << value << ": nothing beyond the object";
    }
}

TEST(ProgressbarTheme, TheThemeGivesTheLookAndItsSheetIsNeeded)
{
    {
        // Both sheets are supplied here. The last block leaves out the progress bar's own sheet
        // and then expects the defaults, although the theme sheet is the same.
        widgettest::CThemePage theme(widgettest::Files{{"jquery.ui.theme.css", kTheme}, {"jquery.ui.progressbar.css", ".ui-progressbar { height: 2em; }"}});
        CWebjQueryProgressbar* bar = theme.page.Add(new CWebjQueryProgressbar(wxRect(10, 10, 200, 22)), 1);
        bar->UpdateFromStyle();
        EXPECT_EQ(bar->m_content.borderWidth, 1);
        // A solid border reads as style 3, while none reads as 0 in the next block.
        EXPECT_EQ(bar->m_content.borderStyle, 3);
        EXPECT_EQ(bar->m_content.border, wxColour(170, 170, 170));
        EXPECT_EQ(bar->m_content.background, wxColour(255, 255, 255));
        EXPECT_EQ(bar->m_header.background, wxColour(0x5c, 0x9c, 0xcc));
        EXPECT_EQ(bar->m_header.imageX, "50%");
        EXPECT_EQ(bar->m_header.imageY, "50%");
        EXPECT_EQ(bar->m_header.imageRepeat, "repeat-x");
        EXPECT_EQ(bar->m_header.image, theme.folder + "images/header.png");
        const wxImage drawn = testutil::RenderOnWhite(230, 50, [&](wxDC& dc) { bar->Draw(&dc); });
        EXPECT_TRUE(widgettest::Shows(drawn, 30, 21, wxColour(0x5c, 0x9c, 0xcc)));
        EXPECT_TRUE(widgettest::Shows(drawn, 150, 21, *wxWHITE));
        // A second refresh from the same files gives the same look.
        const jqueryui::CThemePart before = bar->m_header;
        bar->UpdateFromStyle();
        EXPECT_EQ(bar->m_header.background, before.background);
        EXPECT_EQ(bar->m_header.image, before.image);
    }
    {
        // A header border of none with a width, and no content border at all.
        widgettest::CThemePage theme(widgettest::Files{{"jquery.ui.theme.css", ".ui-widget-content { background: #eeeeee; }\n"
                                                              ".ui-widget-header { border-style: none; border-width: 2px; }\n"},
                                      {"jquery.ui.progressbar.css", ""}});
        CWebjQueryProgressbar* bar = theme.page.Add(new CWebjQueryProgressbar(wxRect(10, 10, 200, 22)), 1);
        bar->m_strID = "P";
        bar->UpdateFromStyle();
        EXPECT_EQ(bar->m_content.borderWidth, 0);
        EXPECT_EQ(bar->m_content.borderStyle, 3);
        EXPECT_FALSE(bar->m_content.border.IsOk());
        // The sheet gives a width of 2px, but a border style of none makes the width count as 0.
        EXPECT_EQ(bar->m_header.borderWidth, 0);
        EXPECT_EQ(bar->m_header.borderStyle, 0);
        EXPECT_FALSE(bar->m_header.background.IsOk());
        // With no content border nothing is taken off the size, so the full 200 by 22 is
        // published, against 198 by 20 with a border of 1.
        EXPECT_TRUE(Html(*bar).Contains("width:200px;height:22px;"));
        // An unset colour paints the default, never an unset brush.
        const wxImage drawn = testutil::RenderOnWhite(230, 50, [&](wxDC& dc) { bar->Draw(&dc); });
        EXPECT_TRUE(widgettest::Shows(drawn, 30, 21, wxColour(59, 170, 227)));
    }
    {
        // The theme sheet alone: the progress bar keeps its defaults.
        widgettest::CThemePage theme(widgettest::Files{{"jquery.ui.theme.css", kTheme}});
        CWebjQueryProgressbar* bar = theme.page.Add(new CWebjQueryProgressbar(wxRect(10, 10, 200, 22)), 1);
        bar->UpdateFromStyle();
        EXPECT_EQ(bar->m_content.border, wxColour(221, 221, 221));
        EXPECT_EQ(bar->m_header.background, wxColour(59, 170, 227));
        // A copy onto the page reads the page's theme; one onto no page keeps the look.
        std::unique_ptr<CBriselObject> loose(bar->Clone(nullptr, nullptr));
        EXPECT_EQ(static_cast<CWebjQueryProgressbar*>(loose.get())->m_header.background, wxColour(59, 170, 227));
    }
}

// Runs the reading and drawing over the real theme folders, where sheets vary more than in the
// small ones written above.
TEST(ProgressbarTheme, EveryShippedThemeIsReadAndDrawn)
{
    widgettest::CShippedThemes shipped;
    wxDir dir(GetResourcesFolder() + "/themeroller");
    ASSERT_TRUE(dir.IsOpened());
    wxString name;
    int themes = 0;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        // Names the theme in every failure message inside the loop, since the checks themselves
        // are the same for each folder.
        SCOPED_TRACE(name.utf8_string());
        ++themes;
        objecttest::CTestPage page;
        page.item.m_Page.m_strTheme = name;
        CWebjQueryProgressbar* bar = page.Add(new CWebjQueryProgressbar(wxRect(5, 5, 200, 22)), 1);
        bar->m_nValue = 60;
        bar->UpdateFromStyle();
        // A theme may paint the content with an image alone, so either a colour or an image is
        // accepted. The header must have a colour.
        EXPECT_TRUE(bar->m_content.background.IsOk() || !bar->m_content.image.empty());
        EXPECT_TRUE(bar->m_header.background.IsOk());
        const wxImage drawn = testutil::RenderOnWhite(215, 35, [&](wxDC& dc) { bar->Draw(&dc); });
        ASSERT_TRUE(drawn.IsOk());
        // The object ends before x 205 and y 27, so this point near the corner shows whether a
        // theme's border or image spills over.
        EXPECT_EQ(widgettest::Pixel(drawn, 210, 31), *wxWHITE);
        // Three themes are saved as pictures to look at; the result of saving is not checked.
        if (name == "cupertino" || name == "ui-darkness" || name == "le-frog")
            drawn.SaveFile(widgettest::ArtifactsFolder() + "/progressbar-" + name + ".png", wxBITMAP_TYPE_PNG);
    }
    // Guards against a loop that ran over too few folders and so passed without testing them.
    // Adding or removing a theme folder means changing this number.
    EXPECT_EQ(themes, 24);
}
