// The jQuery UI spinner: its record and copy, the theme and icon cells it
// reads and its preview, and the input, rules, breakpoint size and script
// it publishes, hostile texts included.
#include "tests/objects/jqueryui/WidgetsTestSupport.h"

#include "common/ArchiveTestHelpers.h"
#include "core/wxSerialize.h"
#include "objects/jqueryui/WebjQuerySpinner.h"
#include "objects/jqueryui/WidgetTheme.h"

#include <wx/dir.h>

using widgettest::Html;

// The nineteen items are counted in the stream expression below, from the access key to the text
// colour. The expected bytes are put together by hand, so a change to the order, type or number of
// items fails here even when loading and storing still agree with each other.
TEST(SpinnerRecord, NineteenItemsAfterTheCommonFieldsRoundTrip)
{
    CWebjQuerySpinner spinner(wxRect(10, 20, 150, 22));
    EXPECT_EQ(spinner.GetName(), "jQuerySpinner");
    EXPECT_EQ(spinner.GetImageIndex(), 59);
    EXPECT_TRUE(spinner.UseDIV());
    EXPECT_FALSE(spinner.HasEvents());
    EXPECT_EQ(spinner.m_nVerticalAlign, 1);
    EXPECT_EQ(spinner.m_colText, wxColour(39, 121, 170));
    spinner.m_strAccessKey = "s";
    spinner.m_strTitle = "T";
    // The spare number and the up icon get the unlike values 7 and 3, followed by 14 in the
    // record, so that neighbouring integers written in the wrong order change the bytes.
    spinner.m_nSpare = 7;
    spinner.m_nUpIcon = 3;
    const std::vector<unsigned char> record = testutil::StoreRecord(spinner);
    // A plain base object holding the same common fields writes the first part of the expected
    // record. Font family, size and colour are set here and also streamed below, because the
    // record holds them twice.
    CBriselObject base(wxRect(10, 20, 150, 22));
    base.m_nHorizontalAlign = 0;
    base.m_nVerticalAlign = 1;
    base.m_strFontFamily = "Arial";
    base.m_nFontSize = 10;
    base.m_colText = wxColour(39, 121, 170);
    wxColour text(39, 121, 170);
    EXPECT_EQ(record, testutil::StoreWith([&](wxSerialize& ar) {
                  base.Serialize(ar);
                  ar << wxString("s") << false << true << wxString("100") << wxString("0") << wxString()
                     << wxString("1") << wxString() << wxString("T") << wxString("0") << 7 << 3 << 14
                     << wxString("Arial") << 10 << false << false << false;
                  SerializeColor(ar, text);
              }));
    CWebjQuerySpinner read;
    ASSERT_TRUE(testutil::LoadRecord(record, read));
    EXPECT_EQ(read.m_nSpare, 7);
    // Storing what was loaded and comparing the bytes covers every stored item at once, not just
    // the spare number checked above.
    EXPECT_EQ(testutil::StoreRecord(read), record);
    // The copy is compared through its record too, so a field that Clone leaves out shows up as
    // long as it was set to something other than its default above.
    std::unique_ptr<CBriselObject> copy(spinner.Clone(nullptr, nullptr));
    EXPECT_EQ(testutil::StoreRecord(*copy), record);
    CWebjQuerySpinner damaged;
    // The record lacks its last two bytes, at the end where the text colour is stored, and loading
    // has to report that by returning false.
    EXPECT_FALSE(testutil::LoadRecord(std::vector<unsigned char>(record.begin(), record.end() - 2), damaged));
}

// Compares the published texts character for character, line ends and option order included. One
// spinner is changed step by step, so each later check builds on the fields set before it.
TEST(SpinnerOutput, InputRulesScriptAndBreakpointAsPublished)
{
    objecttest::CTestPage page;
    CWebjQuerySpinner* spinner = page.Add(new CWebjQuerySpinner(wxRect(10, 20, 150, 22)), 1);
    spinner->m_strID = "jQuerySpinner1";
    EXPECT_EQ(spinner->VerticalSpacing(), 3);
    EXPECT_EQ(spinner->LeftSpacing(), 5);
    // The input is smaller than the object by the margins (3 above and below, 5 left, 22 right)
    // and a border of 1 on each side: 150 - 5 - 22 - 2 = 121 and 22 - 3 - 3 - 2 = 14.
    EXPECT_EQ(Html(*spinner), "<input type=\"text\" id=\"jQuerySpinner1\" style=\"width:121px;height:14px;"
                              "line-height:14px;\" name=\"jQuerySpinner1\" value=\"0\">");
    EXPECT_TRUE(spinner->m_strFieldName.empty()) << "publishing stores no name";
    // With an empty field name the name attribute follows the ID. Had the first publishing stored
    // the ID as the field name, the old name would still appear after this renaming.
    spinner->m_strID = "Renamed";
    EXPECT_TRUE(Html(*spinner).Contains(" name=\"Renamed\""));
    spinner->m_strID = "jQuerySpinner1";
    // The stored colour (39, 121, 170) is #2779AA in hex. The font size 10 is written as 13px,
    // which fits points turned into pixels: 10 * 96 / 72 = 13.3.
    EXPECT_EQ(spinner->GetCSS(), "#jQuerySpinner1\r\n{\r\n   color :#2779AA;\r\n   font-family: Arial, sans-serif;\r\n"
                                 "   font-weight: normal;\r\n   font-size: 13px;\r\n"
                                 "   margin: 3px 22px 3px 5px;\r\n   text-align: left;\r\n"
                                 "   vertical-align: middle;\r\n}\r\n");
    EXPECT_EQ(spinner->GetDocumentReadyScript(), "   var jQuerySpinner1Opts =\r\n   {\r\n      min: 0,\r\n"
                                                 "      max: 100,\r\n      step: 1\r\n   };\r\n"
                                                 "   $(\"#jQuerySpinner1\").spinner(jQuerySpinner1Opts);\r\n");
    // The width and height in the style attribute would win over a plain rule in a sheet, hence
    // the !important in the breakpoint rule. The numbers are the new size less the margins: 100 -
    // 5 - 22 = 73 and 30 - 3 - 3 = 24.
    page.doc.m_bKeepInlineStyles = true;
    EXPECT_EQ(spinner->GetBreakPointCSS(100, 30, 0, 0),
              "#jQuerySpinner1\r\n{\r\n   width: 73px !important;\r\n   height: 24px !important;\r\n}\r\n");

    // Neither disabled nor incremental appeared in the first script. They are written, ahead of
    // min, once they differ from the start values.
    spinner->m_bDisabled = true;
    spinner->m_bIncremental = false;
    spinner->m_bBold = spinner->m_bItalic = spinner->m_bUnderline = true;
    // A family name with blanks has to be quoted in CSS, and this one ends in serif where Arial
    // ended in sans-serif.
    spinner->m_strFontFamily = "Times New Roman";
    spinner->m_nHorizontalAlign = 2;
    EXPECT_TRUE(spinner->GetDocumentReadyScript().Contains("{\r\n      disabled: true,\r\n      incremental: false,\r\n"
                                                           "      min: 0,"));
    const wxString css = spinner->GetCSS();
    EXPECT_TRUE(css.Contains("   font-family: 'Times New Roman', serif;\r\n   font-weight: bold;\r\n   font-style: italic;\r\n"
                             "   font-size: 13px;\r\n   text-decoration: underline;\r\n"))
        << css;
    EXPECT_TRUE(css.Contains("text-align: right;"));
    EXPECT_TRUE(Html(*spinner).Contains(" disabled>"));
    // An opacity of 50 brings in a rule for a second id, the spinner's own with bz_ in front.
    spinner->m_nOpacity = 50;
    EXPECT_TRUE(spinner->GetCSS().Contains("#bz_jQuerySpinner1\r\n{\r\n"));
}

// Puts quotes and angle brackets into each text that ends up in an attribute, then feeds the three
// numeric options with texts that may not be numbers.
TEST(SpinnerOutput, HostileTextsLandEscapedAndTheScriptStaysWhole)
{
    objecttest::CTestPage page;
    CWebjQuerySpinner* spinner = page.Add(new CWebjQuerySpinner(wxRect(10, 20, 150, 22)), 1);
    spinner->m_strID = "jQuerySpinner1";
    spinner->m_strValue = "say \"hi\" <b>";
    spinner->m_strTitle = "a\"b";
    spinner->m_strFieldName = "n\"x";
    // Written as it stands, this text would close the tabindex attribute and open an onfocus
    // attribute. The check below looks for exactly that sequence, so it holds whether the text is
    // escaped or left out.
    spinner->m_strTabIndex = "1\" onfocus=\"x";
    spinner->m_strAccessKey = "\"";
    const wxString html = Html(*spinner);
    EXPECT_TRUE(html.Contains(" value=\"say &quot;hi&quot; &lt;b&gt;\"")) << html;
    EXPECT_TRUE(html.Contains(" title=\"a&quot;b\""));
    EXPECT_TRUE(html.Contains(" name=\"n&quot;x\""));
    EXPECT_FALSE(html.Contains("onfocus=\"x")) << html;

    // Texts that are no numbers: the script writes the defaults.
    const struct
    {
        // The rows mark the edges of what counts as a number: blanks around it, a bare leading or
        // trailing point and an exponent are taken, while a lone sign, an unfinished exponent,
        // hex, a word and a value too large for a double (1e999) are not.
        const char* text;
        bool number;
    } texts[] = {{"", false},      {"1e999", false}, {"abc", false}, {"\"", false}, {"5", true},
                 {"-2.5", true},   {" 7 ", true},    {"1e3", true},  {"-", false},  {"1.", true},
                 {".5", true},     {"0x10", false},  {"1e", false},  {"Infinity", false}};
    for (const auto& row : texts)
    {
        EXPECT_EQ(jqueryui::IsNumberText(row.text), row.number) << row.text;
        // All three options get the same text, but just the min line is compared below.
        spinner->m_strMinimum = spinner->m_strMaximum = spinner->m_strStep = row.text;
        const wxString script = spinner->GetDocumentReadyScript();
        // A number is written as typed apart from the blanks around it: " 7 " gives 7 and "1e3"
        // stays 1e3. "abc" gives the default minimum, 0.
        const wxString expected = row.number ? wxString(row.text).Strip(wxString::both) : wxString("0");
        EXPECT_TRUE(script.Contains("      min: " + expected + ",\r\n")) << row.text << "\n" << script;
    }
}

// Follows the theme from its sheet into the spinner's fields and from there to the input's size
// and the preview. A second theme without any colours shows what is used in their place.
TEST(SpinnerTheme, ColoursAndIconCellsComeFromTheTheme)
{
    widgettest::CThemePage theme(widgettest::Files{{"jquery.ui.theme.css",
          ".ui-widget-content { border: 2px solid #aaaaaa; background: #ffffff; color: #222222; }\n"
          ".ui-state-default { background: #336699; }\n"
          ".ui-state-default .ui-icon { background-image: url(images/icons.png); }\n"
          ".ui-icon { width: 16px; height: 16px; }\n"
          ".ui-icon-triangle-1-n { background-position: 0 -16px; }\n"
          ".ui-icon-triangle-1-s { background-position: -64px -16px; }\n"}});
    // The whole sprite is one red, so a red pixel in the preview proves that the picture was
    // drawn. Which cell was used is checked by the coordinates instead.
    wxImage sprite(256, 240);
    sprite.SetRGB(wxRect(0, 0, 256, 240), 200, 0, 0);
    // SaveFile does not create folders, so the images folder has to be there first.
    wxFileName::Mkdir(theme.folder + "images", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(sprite.SaveFile(theme.folder + "images/icons.png", wxBITMAP_TYPE_PNG));
    CWebjQuerySpinner* spinner = theme.page.Add(new CWebjQuerySpinner(wxRect(10, 10, 150, 30)), 1);
    spinner->m_strID = "S";
    spinner->UpdateFromStyle();
    EXPECT_EQ(spinner->m_content.borderWidth, 2);
    EXPECT_EQ(spinner->m_colText, wxColour(0x22, 0x22, 0x22));
    EXPECT_EQ(spinner->m_clrStateBackground, wxColour(0x33, 0x66, 0x99));
    EXPECT_EQ(spinner->m_strIconImage, theme.folder + "images/icons.png");
    // The rectangle merely packs four numbers for one comparison: left, top, right and bottom, not
    // a width and height. The sheet's offset 0 -16px shifts the sprite up by 16, so the cell runs
    // from (0, 16) to (16, 32).
    EXPECT_EQ(wxRect(spinner->m_nUpIconLeft, spinner->m_nUpIconTop, spinner->m_nUpIconRight, spinner->m_nUpIconBottom),
              wxRect(0, 16, 16, 32));
    EXPECT_EQ(wxRect(spinner->m_nDownIconLeft, spinner->m_nDownIconTop, spinner->m_nDownIconRight,
                     spinner->m_nDownIconBottom),
              wxRect(64, 16, 80, 32));
    // The theme's border of 2 now comes off each side: 150 - 5 - 22 - 4 = 119 and 30 - 3 - 3 - 4 =
    // 20.
    EXPECT_TRUE(Html(*spinner).Contains("style=\"width:119px;height:20px;")) << Html(*spinner);
    const wxImage drawn = testutil::RenderOnWhite(180, 50, [&](wxDC& dc) { spinner->Draw(&dc); });
    // The spinner covers x 10 to 159 and y 10 to 39. The first two points lie near its right end,
    // the third in its middle, and (175, 45) outside it, where nothing may be painted.
    EXPECT_TRUE(widgettest::Shows(drawn, 145, 16, wxColour(200, 0, 0))) << "the up icon over the buttons' strip";
    EXPECT_TRUE(widgettest::Shows(drawn, 141, 15, wxColour(170, 170, 170))) << "the separator";
    EXPECT_TRUE(widgettest::Shows(drawn, 60, 25, *wxWHITE)) << "the field";
    EXPECT_TRUE(widgettest::Shows(drawn, 175, 45, *wxWHITE));

    // A theme without the colours: the stored colour is unset, the rule and
    // the preview show the default theme's.
    widgettest::CThemePage bare(widgettest::Files{{"jquery.ui.theme.css", ".ui-widget { }"}});
    CWebjQuerySpinner* plain = bare.page.Add(new CWebjQuerySpinner(wxRect(10, 10, 150, 22)), 1);
    plain->m_strID = "P";
    plain->UpdateFromStyle();
    // The default colour is filled in when the rule is written and not kept in the object, so the
    // stored field stays unset.
    EXPECT_FALSE(plain->m_colText.IsOk());
    EXPECT_TRUE(plain->GetCSS().Contains("color :#2779AA;"));
    const wxImage drawnPlain = testutil::RenderOnWhite(180, 50, [&](wxDC& dc) { plain->Draw(&dc); });
    EXPECT_TRUE(widgettest::Shows(drawnPlain, 150, 20, wxColour(59, 170, 227)));
    // An unset colour has to survive storing and loading as well, giving the same bytes again.
    std::vector<unsigned char> record = testutil::StoreRecord(*plain);
    CWebjQuerySpinner read;
    ASSERT_TRUE(testutil::LoadRecord(record, read));
    EXPECT_EQ(testutil::StoreRecord(read), record);
}

// Goes through the shipped folders rather than a fixture, so every real sheet has to give an icon
// picture and cells 16 pixels wide.
TEST(SpinnerTheme, EveryShippedThemeIsReadAndDrawn)
{
    widgettest::CShippedThemes shipped;
    wxDir dir(GetResourcesFolder() + "/themeroller");
    ASSERT_TRUE(dir.IsOpened());
    wxString name;
    int themes = 0;
    // Each direct subfolder counts as one theme, and its folder name is what the page stores as
    // its theme.
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        SCOPED_TRACE(name.utf8_string());
        ++themes;
        objecttest::CTestPage page;
        page.item.m_Page.m_strTheme = name;
        CWebjQuerySpinner* spinner = page.Add(new CWebjQuerySpinner(wxRect(5, 5, 150, 24)), 1);
        spinner->m_strValue = "42";
        spinner->UpdateFromStyle();
        EXPECT_FALSE(spinner->m_strIconImage.empty());
        EXPECT_EQ(spinner->m_nUpIconRight - spinner->m_nUpIconLeft, 16);
        const wxImage drawn = testutil::RenderOnWhite(165, 35, [&](wxDC& dc) { spinner->Draw(&dc); });
        ASSERT_TRUE(drawn.IsOk());
        // The spinner ends at x 154 and y 28, so this point shows whether any theme's drawing runs
        // over the edge.
        EXPECT_EQ(widgettest::Pixel(drawn, 162, 32), *wxWHITE);
        if (name == "cupertino" || name == "ui-darkness" || name == "le-frog")
            drawn.SaveFile(widgettest::ArtifactsFolder() + "/spinner-" + name + ".png", wxBITMAP_TYPE_PNG);
    }
    // Without the count, an empty or incomplete folder would pass because the loop had little to
    // check. Adding or removing a theme means changing this number.
    EXPECT_EQ(themes, 24);
}
