// The jQuery UI slider: its record (the kept handler list included) and
// copy, the minimum size, the theme it reads and its preview, and the
// element, rules and script with its handlers as published.
#include "tests/objects/jqueryui/WidgetsTestSupport.h"

#include "common/ArchiveTestHelpers.h"
#include "core/wxSerialize.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebForm.h"
#include "objects/jqueryui/WebjQuerySlider.h"
#include "objects/jqueryui/WebjQuerySpinner.h"
#include "objects/text/WebText.h"

#include <wx/dir.h>

#include <cstdlib>

using widgettest::Html;

namespace
{
// Builds a handler in one expression. The script may be left out, as an action that sets a value
// has none.
CEventEx Handler(const wxString& event, int action, const wxString& target, const wxString& script = wxString())
{
    CEventEx handler;
    handler.m_strEvent = event;
    handler.m_nAction = action;
    handler.m_strTarget = target;
    handler.m_strScript = script;
    return handler;
}

// Wraps the script in a function taking $, so it is parsed as a function body. With --check node
// reads the code without running it, so neither jQuery nor a page is needed. False means a failed
// check, or that no pipe could be opened, in which case the output stays empty.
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
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    return pclose(pipe) == 0;
}
} // namespace

TEST(SliderRecord, TheSizeComesFirstAndTheKeptHandlersStay)
{
    CWebjQuerySlider slider(wxRect(10, 20, 200, 20));
    EXPECT_EQ(slider.GetName(), "jQuerySlider");
    EXPECT_EQ(slider.GetImageIndex(), 55);
    EXPECT_TRUE(slider.HasEvents());
    EXPECT_TRUE(slider.UseDIV()) << "its wrapper takes the box";
    slider.m_nSliderSize = 9;
    slider.m_nAnimate = 3;
    slider.m_nValue = 40;
    // The slider has two handler lists. This one only travels with the record, while m_arrEvents
    // below is the list that is edited, copied and published.
    slider.m_arrSliderEvents.Add(Handler("slide", 1, "", "x();"));
    slider.m_arrEvents.Add(Handler("slidestop", 0, "Edit1"));
    // A second slider with the same box and the same handler in the base list. It supplies the
    // base part of the expected record, which leaves only the slider's own fields to be written
    // out by hand.
    CWebjQuerySlider bare(wxRect(10, 20, 200, 20));
    bare.m_arrEvents.Add(Handler("slidestop", 0, "Edit1"));
    CEventEx kept = Handler("slide", 1, "", "x();");
    const std::vector<unsigned char> record = testutil::StoreRecord(slider);
    EXPECT_EQ(record, testutil::StoreWith([&](wxSerialize& ar) {
                  bare.CBriselObject::Serialize(ar);
                  // The order is the file format. The slider size 9 leads, the animation 3
                  // follows, the value 40 comes after the two 20s, and the closing 1 counts the
                  // kept handlers stored behind it.
                  ar << 9 << 3 << 20 << 20 << 40 << 100 << 0 << 0 << 0 << 1;
                  kept.Serialize(ar);
              }));
    CWebjQuerySlider read;
    ASSERT_TRUE(testutil::LoadRecord(record, read));
    ASSERT_EQ(read.m_arrSliderEvents.GetCount(), 1u);
    EXPECT_EQ(read.m_arrSliderEvents[0].m_strScript, "x();");
    // Writing the loaded object again must give the same bytes, which would show up any field that
    // is read in another order than it is written.
    EXPECT_EQ(testutil::StoreRecord(read), record);
    // The copy takes the object's handlers, not the kept list.
    std::unique_ptr<CWebjQuerySlider> copy(static_cast<CWebjQuerySlider*>(slider.Clone(nullptr, nullptr)));
    EXPECT_EQ(copy->m_arrSliderEvents.GetCount(), 0u);
    EXPECT_EQ(copy->m_arrEvents.GetCount(), 1u);
    EXPECT_EQ(copy->m_nSliderSize, 9);
    EXPECT_FALSE(slider.GetDocumentReadyScript().Contains("x();")) << "the kept list is never published";

    // A damaged count reads no more than there is, and stops at the error.
    for (int count : {2147483647, -1, 2})
    {
        std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
            bare.CBriselObject::Serialize(ar);
            ar << 14 << 1 << 20 << 20 << 0 << 100 << 0 << 0 << 0 << count;
        });
        CWebjQuerySlider damaged;
        const bool ok = testutil::LoadRecord(bytes, damaged);
        if (count < 0)
        {
            EXPECT_TRUE(ok);
        }
        if (count == 2)
        {
            EXPECT_FALSE(ok) << "the records are missing";
        }
        else
        {
            EXPECT_EQ(damaged.m_arrSliderEvents.GetCount(), 0u) << count;
        }
    }
}

TEST(SliderGeometry, MovesHoldTheMinimumAndPaintingChangesNothing)
{
    objecttest::CTestPage page;
    CWebjQuerySlider* slider = page.Add(new CWebjQuerySlider(wxRect(10, 10, 200, 20)), 1);
    // A box of 5 by 3 is raised to 20 by 20, the size of the handle. Below, a vertical slider with
    // a track of 30 gets a width of 30 in place of 5, and its length of 300 is left as asked.
    slider->MoveTo(wxRect(10, 10, 5, 3), objecttest::FakeView());
    EXPECT_EQ(slider->m_rect, wxRect(10, 10, 20, 20));
    slider->m_nOrientation = 1;
    slider->m_nSliderSize = 30;
    slider->MoveTo(wxRect(10, 10, 5, 300), objecttest::FakeView());
    EXPECT_EQ(slider->m_rect, wxRect(10, 10, 30, 300));

    CWebjQuerySlider thin(wxRect(0, 0, 200, 20));
    thin.m_strID = "S";
    // A handle thinner than the track, which drawing and publishing both have to raise. The rules
    // and the record are taken before painting and compared after it, so a raised size written
    // back into the object would be noticed.
    thin.m_nHandleHeight = 5;
    const wxString before = thin.GetCSS();
    const std::vector<unsigned char> record = testutil::StoreRecord(thin);
    testutil::RenderOnWhite(220, 40, [&](wxDC& dc) { thin.Draw(&dc); });
    EXPECT_EQ(thin.m_nHandleHeight, 5) << "painting keeps the stored size";
    EXPECT_EQ(testutil::StoreRecord(thin), record);
    EXPECT_EQ(thin.GetCSS(), before);
    // Drawn and published as thick as the track.
    EXPECT_TRUE(before.Contains("   top: -0px;\r\n")) << before;
    // The track's 14 pixels less one pixel of border on each side give 12. As handle and track are
    // now equally thick, the handle's offset is zero, written as -0px.
    EXPECT_TRUE(before.Contains(".ui-slider .ui-slider-handle\r\n{\r\n   height: 12px;\r\n"));
}

TEST(SliderPreview, TrackRangeAndHandleFollowTheValue)
{
    const wxColour handle(59, 170, 227), range(242, 245, 247), white(255, 255, 255);
    struct SCase
    {
        int orientation, range, min, max, value;
        wxPoint handleAt; // a point of the handle
        wxPoint notHandle;
    };
    // The horizontal box spans 10 to 210, so the handle is looked for at 15 for the value 0, at
    // 110 for 50 and at 200 for 100. A vertical slider runs upwards: 100 is near the top at 15 and
    // 0 near the bottom at 205.
    const SCase cases[] = {
        {0, 0, 0, 100, 0, {15, 20}, {110, 12}},
        {0, 0, 0, 100, 100, {200, 20}, {20, 12}},
        {0, 0, 0, 100, 50, {110, 20}, {25, 28}},
        {0, 1, 50, 50, 70, {15, 20}, {200, 28}}, // equal limits: the minimum end
        {1, 0, 0, 100, 100, {20, 15}, {20, 200}},
        {1, 2, 0, 100, 0, {20, 205}, {20, 30}},
        {0, 0, 100, 0, 2147483647, {200, 20}, {}}, // inverted limits, an extreme value: at an end, no crash
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.orientation << " " << c.range << " " << c.value);
        CWebjQuerySlider slider(c.orientation ? wxRect(10, 10, 20, 200) : wxRect(10, 10, 200, 20));
        slider.m_nOrientation = c.orientation;
        slider.m_nRange = c.range;
        slider.m_nMin = c.min;
        slider.m_nMax = c.max;
        slider.m_nValue = c.value;
        const wxImage drawn = testutil::RenderOnWhite(240, 240, [&](wxDC& dc) { slider.Draw(&dc); });
        EXPECT_TRUE(widgettest::Shows(drawn, c.handleAt.x, c.handleAt.y, handle));
        // The last case names no second point. The default point stands for that, so the check is
        // left out.
        if (c.notHandle != wxPoint())
        {
            EXPECT_FALSE(widgettest::Shows(drawn, c.notHandle.x, c.notHandle.y, handle));
        }
        // A corner well outside the box, which must stay untouched by the drawing.
        EXPECT_TRUE(widgettest::Shows(drawn, 235, 235, white));
    }
}

TEST(SliderOutput, ElementRulesAndScriptAsPublished)
{
    objecttest::CTestPage page;
    CWebjQuerySlider* slider = page.Add(new CWebjQuerySlider(wxRect(30, 40, 200, 20)), 1);
    slider->m_strID = "jQuerySlider1";
    // The track as the canvas draws it in the wrapper at the object's box:
    // in the middle of the handle's height, its theme's border of one pixel
    // round it inside the object's length.
    EXPECT_EQ(Html(*slider), "<div id=\"jQuerySlider1\" style=\"position:absolute;left:0px;top:2px;width:198px;"
                             "height:14px;\">\r\n</div>");
    // The handle is 20 high and the track 14, so the handle starts (20 - 14) / 2 = 3 pixels above
    // the track. Its published 18 pixels and two border pixels make up the 20 again, and the
    // margin of -10 is half the handle, which centres it on the value.
    EXPECT_EQ(slider->GetCSS(), ".ui-slider-horizontal\r\n{\r\n   height: 14px;\r\n   width: 198px;\r\n}\r\n"
                                ".ui-slider-horizontal .ui-slider-handle\r\n{\r\n   top: -3px;\r\n"
                                "   margin-left: -10px;\r\n}\r\n"
                                ".ui-slider .ui-slider-handle\r\n{\r\n   height: 18px;\r\n   width: 18px;\r\n}\r\n");
    EXPECT_EQ(slider->GetDocumentReadyScript(),
              "   var jQuerySlider1Opts =\r\n   {\r\n      orientation: 'horizontal',\r\n      animate: true,\r\n"
              "      range: false,\r\n      min: 0,\r\n      max: 100,\r\n      value: 0\r\n   };\r\n"
              "   $(\"#jQuerySlider1\").slider(jQuerySlider1Opts);\r\n");

    // Vertical, and the animation and range words.
    slider->m_nOrientation = 1;
    // The orientation does not turn the box by itself, so the test swaps width and height to
    // match.
    slider->m_rect = wxRect(30, 40, 20, 200);
    slider->m_nAnimate = 0;
    slider->m_nRange = 2;
    slider->m_nMin = 50;
    slider->m_nMax = 10;
    EXPECT_TRUE(Html(*slider).Contains("left:2px;top:0px;width:14px;height:198px;\">"));
    const wxString css = slider->GetCSS();
    EXPECT_TRUE(css.Contains(".ui-slider-vertical .ui-slider-handle\r\n{\r\n   left: -3px;\r\n   margin-left: 0px;\r\n"
                             "   margin-bottom: -10px;\r\n}\r\n"))
        << css;
    const wxString script = slider->GetDocumentReadyScript();
    EXPECT_TRUE(script.Contains("orientation: 'vertical',\r\n      animate: false,\r\n      range: 'max',\r\n"
                                "      min: 50,\r\n      max: 10,\r\n"));
    // Only 2, 3 and 4 have a speed word. Numbers outside the known ones, here 9 and -1, fall back
    // to false, so a damaged setting still gives a valid option.
    for (int animate : {2, 3, 4, 9, -1})
    {
        slider->m_nAnimate = animate;
        const wxString word = animate == 2 ? "'slow'" : animate == 3 ? "'normal'" : animate == 4 ? "'fast'" : "false";
        EXPECT_TRUE(slider->GetDocumentReadyScript().Contains("animate: " + word + ",")) << animate;
    }

    // Inside a form the track stands in its wrapper as on the page (the
    // form places the wrapper).
    CWebForm* form = page.Add(new CWebForm(wxRect(100, 50, 400, 300)), 7);
    // The 7 at the end puts the slider into the form added under that number. Its own place on the
    // page, 130 by 70, must not show in the track's style.
    CWebjQuerySlider* inside = page.Add(new CWebjQuerySlider(wxRect(130, 70, 200, 20)), 8, 7);
    inside->m_strID = "S2";
    (void)form;
    EXPECT_TRUE(Html(*inside).Contains("left:0px;top:2px;width:198px;height:14px;\">")) << Html(*inside);

    // In another layout the track follows the wrapper's size; the
    // opacity is the track's alone, not the wrapper's as well.
    EXPECT_EQ(inside->GetBreakPointCSS(460, 20, 480, 0), "#S2\r\n{\r\n   width: 458px;\r\n   height: 14px;\r\n}\r\n");
    EXPECT_EQ(slider->GetBreakPointCSS(20, 150, 480, 0), "#jQuerySlider1\r\n{\r\n   width: 14px;\r\n   height: 148px;\r\n}\r\n");
    inside->m_nOpacity = 40;
    // The object reports full opacity although 40 is stored, and the value goes into the track's
    // own rule. Applied in both places, the two would multiply and the slider would come out
    // fainter than asked.
    EXPECT_EQ(inside->GetOpacity(), 100);
    EXPECT_TRUE(inside->GetCSS().StartsWith("#S2\r\n{\r\n   opacity: 0.4")) << inside->GetCSS();
}

TEST(SliderOutput, SetValueTargetsAndCustomCodeAreBound)
{
    objecttest::CTestPage page;
    CWebjQuerySlider* slider = page.Add(new CWebjQuerySlider(wxRect(30, 40, 200, 20)), 1);
    slider->m_strID = "jQuerySlider1";
    page.Add(new CWebEditbox(wxRect(0, 100, 100, 20)), 2)->m_strID = "Edit1";
    page.Add(new CWebjQuerySpinner(wxRect(0, 130, 100, 22)), 3)->m_strID = "jQuerySpinner1";
    page.Add(new CWebText(wxRect(0, 160, 100, 20)), 4)->m_strID = "Text1";
    // A text object is reached through its prefixed ID, an unknown name is used as it stands, and
    // a quote becomes the CSS escape \22 followed by the space that ends it.
    const struct
    {
        const char* target;
        const char* selector;
    } targets[] = {{"Edit1", "#Edit1"}, {"jQuerySpinner1", "#jQuerySpinner1"}, {"Text1", "#bz_Text1"},
                   {"Nobody", "#Nobody"}, {"", "#"}, {"a\"b", "#a\\22 b"}};
    for (const auto& row : targets)
        EXPECT_EQ(slider->TargetSelector(row.target), row.selector) << row.target;
    // Action 0 sets the target's value and action 1 writes the handler's own code. The last
    // handler has an action that is neither, and is still bound, with an empty body.
    slider->m_arrEvents.Add(Handler("slide", 0, "Edit1"));
    slider->m_arrEvents.Add(Handler("slidechange", 0, "Text1"));
    slider->m_arrEvents.Add(Handler("slidestop", 1, "", "alert('</script>');"));
    slider->m_arrEvents.Add(Handler("slidestart", 7, ""));
    const wxString script = slider->GetDocumentReadyScript();
    EXPECT_TRUE(script.Contains("slider(jQuerySlider1Opts);\r\n   $(\"#jQuerySlider1\").bind('slide', function(event, ui)"
                                "\r\n   {\r\n      $(\"#Edit1\").val(ui.value);\r\n   });\r\n"))
        << script;
    EXPECT_TRUE(script.Contains("   });\r\n\r\n   $(\"#jQuerySlider1\").bind('slidechange', function(event, ui)\r\n"
                                "   {\r\n      $(\"#bz_Text1\").val(ui.value);\r\n   });\r\n"));
    // In a JavaScript string \/ is the same as /, so the message is unchanged, but the page's
    // script element no longer ends in the middle of the code.
    EXPECT_TRUE(script.Contains("   {\r\nalert('<\\/script>');\r\n   });\r\n"));
    EXPECT_TRUE(script.EndsWith("bind('slidestart', function(event, ui)\r\n   {\r\n   });\r\n"));
    std::string output;
    EXPECT_TRUE(ScriptParses(script, output)) << output;

    // Hostile names and events stay one script.
    slider->m_strID = "x'y</script>";
    // Copied as it is, the event text would close its quoted string and add a statement of its
    // own. The script must come out without that statement and still parse.
    slider->m_arrEvents.Add(Handler("slide'); evil(); ('", 0, "a\"b'c"));
    const wxString hostile = slider->GetDocumentReadyScript();
    EXPECT_FALSE(hostile.Contains("</script>"));
    EXPECT_FALSE(hostile.Contains("evil();"));
    EXPECT_TRUE(ScriptParses(hostile, output)) << output << hostile;

    wxArrayString files;
    // The order counts, since browsers run the files in turn: jQuery first, then the core, widget
    // and mouse parts that the slider builds on.
    slider->IncludeResource(files);
    EXPECT_EQ(wxJoin(files, ','), "jquery-1.11.2.min.js,jquery.ui.core.min.js,jquery.ui.widget.min.js,"
                                  "jquery.ui.mouse.min.js,jquery.ui.slider.min.js");
}

TEST(SliderTheme, TheThemeAndTheSliderSheetGiveTheLook)
{
    {
        widgettest::CThemePage theme(widgettest::Files{{"jquery.ui.theme.css", ".ui-widget-content { border: 1px solid #aaaaaa; background: #ffffff; }\n"
                                     ".ui-widget-header { background: #cccccc; }\n"
                                     ".ui-state-default { border-style: none; border-width: 2px; background: #112233; }\n"},
             {"jquery.ui.slider.css", ".ui-slider { position: relative; }"}});
        CWebjQuerySlider* slider = theme.page.Add(new CWebjQuerySlider(wxRect(10, 10, 200, 20)), 1);
        // Reads the theme of the page the slider stands on into its three looks: content, header
        // and state. It comes before the colours are checked and before anything is drawn.
        slider->UpdateFromStyle();
        EXPECT_EQ(slider->m_content.border, wxColour(170, 170, 170));
        // The sheet gives a width of 2 together with the border style none. Both are kept as read:
        // the style becomes 0 and the width is not cleared along with it.
        EXPECT_EQ(slider->m_state.borderWidth, 2) << "the slider keeps the width";
        EXPECT_EQ(slider->m_state.borderStyle, 0);
        EXPECT_EQ(slider->m_state.background, wxColour(0x11, 0x22, 0x33));
        EXPECT_EQ(slider->m_header.background, wxColour(204, 204, 204));
        const wxImage drawn = testutil::RenderOnWhite(230, 50, [&](wxDC& dc) { slider->Draw(&dc); });
        // With the value at 0 the handle lies at the left end of the box, so this point must have
        // the theme's state colour.
        EXPECT_TRUE(widgettest::Shows(drawn, 18, 20, wxColour(0x11, 0x22, 0x33)));
    }
    // This theme sets a state colour but comes without the slider's sheet. The colour is then
    // ignored and the built-in blue remains.
    widgettest::CThemePage missing(widgettest::Files{{"jquery.ui.theme.css", ".ui-state-default { background: #112233; }"}});
    CWebjQuerySlider* slider = missing.page.Add(new CWebjQuerySlider(wxRect(10, 10, 200, 20)), 1);
    slider->UpdateFromStyle();
    EXPECT_EQ(slider->m_state.background, wxColour(59, 170, 227)) << "without its sheet the defaults stay";
}

TEST(SliderTheme, EveryShippedThemeIsReadAndDrawn)
{
    widgettest::CShippedThemes shipped;
    wxDir dir(GetResourcesFolder() + "/themeroller");
    ASSERT_TRUE(dir.IsOpened());
    wxString name;
    int themes = 0;
    // Each folder found here counts as one theme, and its name is what the page stores as its
    // theme.
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        SCOPED_TRACE(name.utf8_string());
        ++themes;
        objecttest::CTestPage page;
        page.item.m_Page.m_strTheme = name;
        CWebjQuerySlider* slider = page.Add(new CWebjQuerySlider(wxRect(5, 5, 200, 20)), 1);
        // A range of 1 with a value of 40 gives the theme's range colour a part of the track to
        // fill, beside the handle and the track itself.
        slider->m_nRange = 1;
        slider->m_nValue = 40;
        slider->UpdateFromStyle();
        EXPECT_TRUE(slider->m_state.background.IsOk());
        const wxImage drawn = testutil::RenderOnWhite(215, 35, [&](wxDC& dc) { slider->Draw(&dc); });
        ASSERT_TRUE(drawn.IsOk());
        // The box ends at 205 by 25, so this point lies outside and must stay white whatever the
        // theme's borders are.
        EXPECT_EQ(widgettest::Pixel(drawn, 212, 32), *wxWHITE);
        // These pictures are for looking at only; nothing is compared with them.
        if (name == "cupertino" || name == "ui-darkness" || name == "le-frog")
            drawn.SaveFile(widgettest::ArtifactsFolder() + "/slider-" + name + ".png", wxBITMAP_TYPE_PNG);
    }
    // Guards against a loop that found too few folders and so passed without testing much. The
    // number has to follow when a theme is added or removed.
    EXPECT_EQ(themes, 24);
}
