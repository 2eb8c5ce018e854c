// The dialog container: its record and copies, the drop area, what it
// publishes (element, rules, options, buttons, script files), its rows, and
// the published dialog in headless Chromium: opened by another object,
// dragged, resized, closed by Escape, and opening by itself.
#include "TabsTestSupport.h"

#include "common/ArchiveTestHelpers.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/PageBuffer.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "objects/jqueryui/WebjQueryDialog.h"
#include "objects/shape/WebShape.h"
#include "tests/frame/InspectorTestSite.h"
#include "tests/objects/ObjectTestPage.h"

#include "common/UserThemes.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <memory>

using tabstest::CFixedMetrics;

namespace
{
// Two kinds of check share this code. The quick ones build a dialog in memory, ask it for its
// markup, ready script, CSS and file list, and compare the text. The slow ones build a document
// with one page, generate it into a temporary directory, let drive-form.js run steps on it in a
// browser, and read the answers back from lines that begin with "EVAL" and a tab. This struct
// serves the quick ones: one dialog with id 1 at (120, 80), 400 by 300, with its theme start
// values set before a test reads it.
struct CDialogPage
{
    CDialogPage()
    {
        dialog = page.Add(new CWebjQueryDialog(wxRect(120, 80, 400, 300)), 1);
        dialog->m_strID = "jQueryDialog1";
        dialog->m_Theme.SetStartValues();
    }
    // Writes the dialog alone into a fresh buffer, so a second call starts from empty and shows
    // the dialog's state at that moment. Changes made through the dialog pointer between calls are
    // therefore visible in the next result.
    wxString Html()
    {
        CPageBuffer out;
        dialog->WriteHTMLCode(out, false);
        return out.ToString();
    }
    // Members are built in the order they are declared, so the metrics exist before the page and
    // before the constructor body creates the dialog.
    CFixedMetrics metrics;
    objecttest::CTestPage page;
    CWebjQueryDialog* dialog = nullptr;
};
} // namespace

TEST(Dialog, NewDialogPublishesACentredDialogThatOpensByItself)
{
    CDialogPage site;
    CWebjQueryDialog& d = *site.dialog;
    EXPECT_EQ(d.GetName(), "jQueryDialog");
    EXPECT_EQ(d.m_strDialogTitle, "This is the title");
    // The title bar height is 16 plus 10 above and 10 below, 36 in total. The child placement test
    // counts on this same 36.
    EXPECT_EQ(d.m_nTabHeight, 16 + 10 + 10);
    // The object's own output still holds the $Z_INDEX$ placeholder. The comparison is exact, line
    // ends included, so a new attribute or a plain \n breaks it.
    EXPECT_EQ(site.Html(), "<div id=\"jQueryDialog1\" style=\"z-index:$Z_INDEX$;\" title=\"This is the title\">\r\n"
                           "</div>\r\n");
    // The published size is 8 less than the object's rectangle in both directions: 400 becomes 392
    // and 300 becomes 292. The last option carries no comma, and the options variable is declared
    // before the call that uses it.
    EXPECT_EQ(d.GetDocumentReadyScript(), "   var jQueryDialog1Opts =\r\n   {\r\n      width: 392,\r\n"
                                          "      height: 292,\r\n"
                                          "      position: { my: 'center', at: 'center', of: window },\r\n"
                                          "      resizable: true,\r\n      draggable: true,\r\n"
                                          "      closeOnEscape: true,\r\n      autoOpen: true\r\n   };\r\n"
                                          "   $(\"#jQueryDialog1\").dialog(jQueryDialog1Opts);\r\n");
    const wxString css = d.GetCSS();
    EXPECT_TRUE(css.Contains(".ui-dialog .ui-dialog-titlebar\r\n{\r\n   padding: 10px 10px 10px 30px;\r\n}\r\n"));
    EXPECT_TRUE(css.Contains("   color: #2779AA;\r\n")) << css;
    // With no button text set the script has no buttons option, and the style sheet has no rules
    // for the button pane either.
    EXPECT_FALSE(css.Contains("buttonpane"));
    wxArrayString files;
    d.IncludeResource(files);
    // The dialog's script must come last, because jQuery UI widgets need the files they build on
    // to be loaded before them.
    EXPECT_EQ(files.size(), 9u);
    EXPECT_EQ(files.Last(), "jquery.ui.dialog.min.js");
}

TEST(Dialog, SettingsChangeTheOptionsAndTheScriptFiles)
{
    // Each row changes a fresh dialog through "set" and lists fragments that must then appear in
    // the script, the markup and the file list. An empty list means that output is not checked for
    // the row. Fragments carry their indentation and commas where the place among the options
    // matters, as with "modal", which must come first.
    const struct
    {
        const char* what;
        std::function<void(CWebjQueryDialog&)> set;
        std::vector<const char*> script, html, files;
    } cases[] = {
        {"modal", [](CWebjQueryDialog& d) { d.m_bModal = true; }, {"   {\r\n      modal: true,\r\n"},
         {"<div id=\"jQueryDialog1\" title="}, {}},
        {"absolute", [](CWebjQueryDialog& d) { d.m_nDialogHorizontalAlignment = d.m_nDialogVerticalAlignment = 3; },
         {"position: { my: 'left top', at: 'left+120 top+80', of: window },"}, {}, {}},
        {"centred across, at the bottom", [](CWebjQueryDialog& d) { d.m_nDialogVerticalAlignment = 2; },
         {"position: { my: 'center top', at: 'center bottom', of: window },"}, {}, {}},
        {"puff and slide right", [](CWebjQueryDialog& d) {
             d.m_nShowAnimation = 8;
             d.m_nHideAnimation = 14;
         },
         {"      show: 'puff',\r\n", "      hide: {effect: 'slide', direction: 'right'},\r\n"}, {},
         {"jquery.ui.effect.min.js", "jquery.ui.effect-scale.min.js", "jquery.ui.effect-slide.min.js"}},
        {"two buttons", [](CWebjQueryDialog& d) {
             d.m_strButton1Text = "OK";
             d.m_strButton2Text = "Cancel";
         },
         {"         \"OK\": function()\r\n         {\r\n            $(this).dialog(\"close\");\r\n         },\r\n",
          "         \"Cancel\": function()\r\n         {\r\n            $(this).dialog(\"close\");\r\n         }\r\n"
          "      },\r\n"},
         {}, {"jquery.ui.button.min.js"}},
        {"hostile title and button", [](CWebjQueryDialog& d) {
             d.m_strDialogTitle = "A \"B\" & </div>";
             d.m_strButton1Text = "</script><b>";
             d.m_strButton1Script = "alert('</script>')";
         },
         {"\"<\\/script><b>\": function()", "(new Function(\"alert(\\'<\\/script>\\')\")).call(this);"},
         {"title=\"A &quot;B&quot; &amp; &lt;/div&gt;\""}, {}},
        {"closed until opened", [](CWebjQueryDialog& d) { d.m_bShowAutomatically = false; },
         {"      autoOpen: false\r\n"}, {}, {}},
    };
    // A new page per row keeps one row's settings from leaking into the next. The setter runs
    // before the outputs are taken, as they reflect the dialog at the time of the call. A modal
    // dialog, for instance, has its title directly after the id, without the z-index style that
    // the default dialog writes.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CDialogPage site;
        c.set(*site.dialog);
        const wxString script = site.dialog->GetDocumentReadyScript(), html = site.Html();
        // Only the presence of a fragment is tested, so a row says nothing about what else is
        // published. In the bottom row 'center top' meets 'center bottom', which taken literally
        // puts the dialog just below the window. Keeping it in view is left to jQuery UI's
        // collision handling, which the edge test further down measures.
        for (const char* part : c.script)
            EXPECT_TRUE(script.Contains(part)) << part << "\n" << script;
        // The title lands in an attribute, so quotes, ampersands and angle brackets become
        // entities. Button texts and scripts land inside a script element instead, where "</" must
        // be written "<\/", or the HTML parser would end the element in the middle of a string.
        // The button's code is passed to new Function as a string, so it is parsed when the button
        // is clicked, and call(this) hands it the same "this" as the click handler.
        for (const char* part : c.html)
            EXPECT_TRUE(html.Contains(part)) << part << "\n" << html;
        wxArrayString files;
        site.dialog->IncludeResource(files);
        // Index gives wxNOT_FOUND for a missing name. The position is not compared here, just that
        // the effect and button files join the list once a setting needs them.
        for (const char* file : c.files)
            EXPECT_NE(files.Index(file), wxNOT_FOUND) << file;
    }
}

TEST(Dialog, ChildrenLieInTheContentBelowTheTitleBar)
{
    CDialogPage site;
    CWebjQueryDialog& d = *site.dialog;
    // The content starts at y = 80 + 1 + 4 + 2 + 36 = 123.
    const int top = 80 + 1 + 4 + 2 + 36; // border, padding, title bar
    // Three rectangles probe the limits. The first runs from 133 to 163 and fits the content. The
    // second runs from 90 to 120 and so ends above 123. The third starts inside but runs to 400,
    // past the dialog's lower edge at 380, which shows that touching the content is not enough:
    // the object has to fit.
    wxRect inside(150, top + 10, 50, 30), onTitle(150, 90, 50, 30), below(150, 300, 50, 100);
    EXPECT_TRUE(d.InDropArea(inside));
    EXPECT_FALSE(d.InDropArea(onTitle));
    EXPECT_FALSE(d.InDropArea(below));
    // The child gets id 2, the id that AddObject takes on the next lines and that m_arrChildIDs
    // must then hold.
    CWebLayer* child = site.page.Add(new CWebLayer(inside), 2, 1);
    child->m_strID = "InDialog";
    EXPECT_TRUE(d.AddObject(2));
    EXPECT_EQ(d.m_arrChildIDs, (std::vector<int>{2}));
    const wxString html = site.Html();
    EXPECT_TRUE(html.Contains("InDialog")) << html;
    // Children are written relative to the content, not to the page. Its left edge is 120 + 1 + 4
    // = 125, so x = 150 gives 25, and y = 133 less the content top of 123 gives 10.
    EXPECT_TRUE(html.Contains("left:25px") && html.Contains("top:10px")) << html;

    // Record and copy keep every setting.
    d.m_nShowAnimation = 3;
    d.m_strButton1Text = "Go";
    d.m_bModal = true;
    d.m_nDialogHorizontalAlignment = 0;
    // The bytes are taken after all the changes above, child list included, and serve as the
    // reference for both the loaded and the cloned dialog.
    const std::vector<unsigned char> bytes = testutil::StoreRecord(d);
    CWebjQueryDialog loaded;
    // Loading must succeed before the fields mean anything, so a failure ends the test here.
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    EXPECT_EQ(loaded.m_nShowAnimation, 3);
    EXPECT_EQ(loaded.m_strButton1Text, "Go");
    EXPECT_TRUE(loaded.m_bModal);
    EXPECT_EQ(loaded.m_arrChildIDs, (std::vector<int>{2}));
    // Writing the loaded dialog again and comparing bytes also covers stored settings that are not
    // named above, such as the horizontal alignment. A field that is written but not read back
    // shows up here once its value differs from the default.
    EXPECT_EQ(testutil::StoreRecord(loaded), bytes);
    // The caller owns the clone, so it is held in a unique_ptr. It has to produce the same record
    // as the source, which catches a stored member left out of the copy.
    std::unique_ptr<CBriselObject> copy(d.Clone(nullptr, nullptr));
    EXPECT_EQ(testutil::StoreRecord(*copy), bytes);
}

class DialogRowsTest : public InspectorSiteTest
{
protected:
    // The base set-up has to run first, since the dialog is added to the page at m_index. Show
    // then puts the dialog into the inspector, and the rows that Row and Change work on are those
    // of the shown object.
    void SetUp() override
    {
        InspectorSiteTest::SetUp();
        m_dialog = AddObject(m_index, new CWebjQueryDialog, "jQueryDialog1", wxRect(20, 20, 400, 300));
        Show(m_dialog);
    }
    CFixedMetrics m_metrics;
    CWebjQueryDialog* m_dialog = nullptr;
};

TEST_F(DialogRowsTest, PositionEffectsAndModalAreEdited)
{
    // A trailing space is part of the name: "Title " and "Title" are two different rows, and
    // "Resizable " is not found without its space. Names with a dot address a child row of a
    // compound one.
    for (const char* name : {"Title ", "Title", "Animation (show)", "Animation (hide)", "Close on Escape", "Draggable",
                             "Horizontal Alignment", "Icon Offset", "Modal", "Resizable ", "Show Automatically",
                             "Vertical Alignment", "Header Padding.top", "Padding.left"})
        EXPECT_NE(Row(name), nullptr) << name;
    // Number rows take a long, hence the L suffix. The value 3 is the absolute placement that
    // publishes 'left+120 top+80' in the options test.
    ASSERT_TRUE(Change("Horizontal Alignment", wxVariant(3L)));
    EXPECT_EQ(m_dialog->m_nDialogHorizontalAlignment, 3);
    ASSERT_TRUE(Change("Animation (show)", wxVariant(17L)));
    EXPECT_EQ(m_dialog->m_nShowAnimation, 17);
    ASSERT_TRUE(Change("Modal", wxVariant(true)));
    EXPECT_TRUE(m_dialog->m_bModal);
    ASSERT_TRUE(Change("Title", wxVariant(wxString("Hello"))));
    EXPECT_EQ(m_dialog->m_strDialogTitle, "Hello");
    const int height = m_dialog->m_nTabHeight;
    ASSERT_TRUE(Change("Header Padding.bottom", wxVariant(14L)));
    // Editing the padding must also recompute the title bar height. The bottom padding goes from
    // 10 to 14, so the height grows by 4, from 36 to 40.
    EXPECT_EQ(m_dialog->m_nTabHeight, height + 4);
    // Five edits were made above and each leaves one checkpoint. An exact count also catches an
    // edit that records two.
    EXPECT_EQ(Checkpoints(), 5u);
}

namespace
{
using CThemes = testutil::CUserThemes;

// A page of its own with a dialog of the given alignments.
struct CDialogSite
{
    // The page keeps a pointer to the document inside this struct, so an instance has to stay
    // where it was built: in a copy that pointer would still lead to the first document. The
    // page's theme is set before the dialog is added and updated from its style, and the
    // alignments are set last.
    CDialogSite(int across, int down)
    {
        item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_sizePage = wxSize(970, 800);
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strLanguage = "en";
        item->m_Page.m_strCharset = "UTF-8";
        item->m_Page.m_strTitle = "Dialog";
        item->m_Page.m_bAutoPageSize = false;
        item->m_Page.m_bCenterInBrowser = false;
        item->m_Page.m_strTheme = "cupertino";
        doc.m_arrPageItems.push_back(item);
        dialog = new CWebjQueryDialog(wxRect(300, 200, 400, 300));
        doc.Add(item, dialog);
        dialog->m_strID = "jQueryDialog1";
        dialog->UpdateFromStyle();
        dialog->m_nDialogHorizontalAlignment = across;
        dialog->m_nDialogVerticalAlignment = down;
    }
    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
    CWebjQueryDialog* dialog = nullptr;
};
} // namespace

// A dialog placed at an edge or corner of the window opens inside the
// window, touching that edge.
TEST(DialogSite, ADialogAtAnEdgeOpensInsideTheWindowAgainstThatEdge)
{
    // The themes live for the whole test, so they are in place before a page is generated.
    CThemes themes;
    // In both directions 0 is the near edge (left or top), 1 the centre and 2 the far edge (right
    // or bottom).
    const struct
    {
        int across, down;
        const char* what;
    } cases[] = {{2, 2, "right bottom"}, {1, 2, "centre bottom"}, {2, 0, "right top"},
                 {0, 2, "left bottom"},  {2, 1, "right centre"},  {0, 0, "left top"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CDialogSite site(c.across, c.down);
        testutil::CTempDir out;
        site.doc.GeneratePage(nullptr, site.item, true, 0, out.Path(), false);
        // The wait gives the dialog time to open before it is measured. jQuery's offset() counts
        // from the document's corner, so the scroll position is subtracted to get distances within
        // the window. The right and bottom gaps are what remains of the window after the widget's
        // far edge.
        const std::vector<wxString> args{
            out.Path(), "index.html", "wait:600",
            "eval:(function(){var w=$('#jQueryDialog1').dialog('widget'),o=w.offset();"
            "return [Math.round(o.left-$(window).scrollLeft()),Math.round(o.top-$(window).scrollTop()),"
            "Math.round(window.innerWidth-(o.left-$(window).scrollLeft()+w.outerWidth())),"
            "Math.round(window.innerHeight-(o.top-$(window).scrollTop()+w.outerHeight()))].join(' ');})()"};
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string();
        wxString gaps;
        for (const wxString& line : lines)
        {
            EXPECT_FALSE(line.StartsWith("PAGEERROR") || line.StartsWith("CONSOLE")) << line;
            // The prefix "EVAL" plus its tab is five characters long, so Mid(5) leaves just the
            // result.
            if (line.StartsWith("EVAL\t"))
                gaps = line.Mid(5);
        }
        // The gaps to the left, top, right and bottom edges of the window.
        long gap[4] = {-1, -1, -1, -1};
        // The result is a string in quotes, so its first and last characters are cut before it is
        // split. Four parts are required, because the loops below index up to 3.
        const wxArrayString parts = wxSplit(gaps.Mid(1, gaps.length() - 2), ' ');
        ASSERT_EQ(parts.size(), 4u) << gaps;
        // A part that holds no number leaves its -1 in place, which then fails the check for gaps
        // of at least 0.
        for (int i = 0; i < 4; ++i)
            parts[i].ToLong(&gap[i]);
        for (int i = 0; i < 4; ++i)
            EXPECT_GE(gap[i], 0) << "edge " << i << ": " << gaps;
        // Against the edges it names.
        const bool against[4] = {c.across == 0, c.down == 0, c.across == 2, c.down == 2};
        for (int i = 0; i < 4; ++i)
        {
            if (against[i])
            {
                // One pixel is allowed because the measured values are rounded.
                EXPECT_LE(gap[i], 1) << "edge " << i << ": " << gaps;
            }
        }
    }
}

TEST(DialogSite, PublishedDialogOpensFromAnotherObjectDragsAndClosesByEscape)
{
    CThemes themes;
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/containers";
    // The full flag creates missing parent directories and accepts a directory that already
    // exists.
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // Each run pairs a theme with a different jQuery version setting, so both vary without testing
    // all their combinations.
    const struct
    {
        const char* theme;
        int jquery;
    } runs[] = {{"cupertino", 0}, {"ui-darkness", 1}, {"vader", 2}};
    for (const auto& run : runs)
    {
        SCOPED_TRACE(run.theme);
        CBriselDoc doc;
        CBriselPageItem* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_sizePage = wxSize(970, 800);
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strLanguage = "en";
        item->m_Page.m_strCharset = "UTF-8";
        item->m_Page.m_strTitle = "Dialog";
        item->m_Page.m_bAutoPageSize = false;
        item->m_Page.m_bCenterInBrowser = false;
        item->m_Page.m_strTheme = run.theme;
        item->m_Page.m_nJQueryVersion = run.jquery;
        doc.m_arrPageItems.push_back(item);
        CWebjQueryDialog* dialog = new CWebjQueryDialog(wxRect(300, 200, 400, 300));
        doc.Add(item, dialog);
        dialog->m_strID = "jQueryDialog1";
        dialog->UpdateFromStyle();
        // The dialog starts closed, so that the first state can show it closed and opening can be
        // credited to the other object.
        dialog->m_bShowAutomatically = false;
        dialog->m_nShowAnimation = 17;
        dialog->m_strButton1Text = "Close me";
        // One run modal: Tab stays inside the dialog.
        dialog->m_bModal = run.jquery == 2;
        CWebLayer* child = new CWebLayer(wxRect(330, 280, 80, 40));
        doc.Add(item, child);
        child->m_strID = "InDialog";
        child->m_colFill = wxColour(40, 160, 40);
        // Containment is recorded on both sides: the child names its container, and the dialog
        // lists the child through AddObject. Both use object ids, which are read after doc.Add.
        child->m_nContainerID = dialog->m_nObjectID;
        ASSERT_TRUE(dialog->AddObject(child->m_nObjectID));
        CWebLayer* opener = new CWebLayer(wxRect(20, 20, 80, 40));
        doc.Add(item, opener);
        opener->m_strID = "Opener";
        opener->m_colFill = wxColour(160, 40, 40);
        // The layer's click uses the ordinary show action with the dialog's id as target. For a
        // dialog this has to open the widget, which the second state checks through isOpen.
        CEventEx event;
        event.m_strEvent = "onclick";
        event.m_nAction = CEventEx::ActionShow;
        event.m_strTarget = "jQueryDialog1";
        opener->m_arrEvents.Add(event);

        testutil::CTempDir out;
        doc.GeneratePage(nullptr, item, true, 0, out.Path(), false);
        const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), {"index.html"});
        // A validator that could not run is told apart from invalid markup: the first ends the
        // test, the second is recorded and the browser part still runs.
        ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
        EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
        // This step is repeated at four points. The key order matters, because the helper that
        // reads "left" further down finds it by counting colons.
        const wxString state = "eval:JSON.stringify({open:$('#jQueryDialog1').dialog('isOpen'),"
                               "left:Math.round($('#jQueryDialog1').dialog('widget').offset().left),"
                               "child:$('#InDialog').is(':visible'),"
                               "buttons:$('#jQueryDialog1').dialog('widget').find('.ui-dialog-buttonpane button').length})";
        // The steps act in sequence on one loaded page, and the pauses leave time for effects and
        // delayed focus. Dragging presses 5 pixels inside the title bar and moves to 45 and 25, so
        // 40 right and 20 down; moves and releases go to the document, where jQuery UI listens
        // during a drag. Resizing first sends mouseover, from which jQuery UI learns which handle
        // is used. A triggered Tab does not move focus by itself, so a focus change comes from the
        // dialog's own key handler.
        std::vector<wxString> args{out.Path(), "index.html", "wait:300", state, "submit:#Opener", "wait:900", state,
                                   "shot:page=" + artifacts + "/dialog-" + run.theme + ".png",
                                   "eval:(function(){var t=$('#jQueryDialog1').dialog('widget').find('.ui-dialog-titlebar');"
                                   "var o=t.offset();t.trigger($.Event('mousedown',{which:1,pageX:o.left+5,pageY:o.top+5}));"
                                   "$(document).trigger($.Event('mousemove',{which:1,pageX:o.left+45,pageY:o.top+25}));"
                                   "$(document).trigger($.Event('mouseup',{which:1,pageX:o.left+45,pageY:o.top+25}));"
                                   "return 1;})()",
                                   state,
                                   // Resized by its lower right handle: 30 pixels wider, 20 taller.
                                   "eval:(function(){var w=$('#jQueryDialog1').dialog('widget');"
                                   "var h=w.find('.ui-resizable-se');var o=h.offset();"
                                   "var before=[w.outerWidth(),w.outerHeight()];"
                                   "h.trigger('mouseover');h.trigger($.Event('mousedown',{which:1,pageX:o.left+2,pageY:o.top+2}));"
                                   "$(document).trigger($.Event('mousemove',{which:1,pageX:o.left+32,pageY:o.top+22}));"
                                   "$(document).trigger($.Event('mouseup',{which:1,pageX:o.left+32,pageY:o.top+22}));"
                                   "return (w.outerWidth()-before[0])+'x'+(w.outerHeight()-before[1]);})()",
                                   "eval:(function(){var w=$('#jQueryDialog1').dialog('widget');"
                                   "var last=w.find(':tabbable').last();last.focus();"
                                   "last.trigger($.Event('keydown',{keyCode:9}));return 1;})()",
                                   "wait:200",
                                   "eval:$('#jQueryDialog1').dialog('widget').find(':tabbable')"
                                   ".index(document.activeElement)",
                                   "eval:$('#jQueryDialog1').dialog('widget').trigger($.Event('keydown',{keyCode:27}));1",
                                   "wait:400", state};
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string();
        wxString joined;
        std::vector<wxString> evals;
        for (const wxString& line : lines)
        {
            joined += line + "\n";
            EXPECT_FALSE(line.StartsWith("PAGEERROR") || line.StartsWith("CONSOLE")) << line;
            if (line.StartsWith("EVAL\t"))
                evals.push_back(line.Mid(5));
        }
        // Nine eval steps give nine results: 0, 1, 3 and 8 are states, 2 is the drag, 4 the
        // resize, 5 the Tab key, 6 the focused index and 7 Escape. Adding a step shifts the
        // numbers used below.
        ASSERT_EQ(evals.size(), 9u) << joined;
        EXPECT_EQ(evals[4], "\"30x20\"") << "the resize handle";
        if (run.jquery == 2)
        {
            EXPECT_EQ(evals[6], "0") << "Tab from the last control of a modal dialog goes to its first";
        }
        // The state is already JSON text and is printed as a quoted string, so its inner quotes
        // arrive with a backslash.
        EXPECT_TRUE(evals[0].Contains("\\\"open\\\":false")) << evals[0];
        EXPECT_TRUE(evals[1].Contains("\\\"open\\\":true") && evals[1].Contains("\\\"child\\\":true") &&
                    evals[1].Contains("\\\"buttons\\\":1"))
            << evals[1];
        // Dragged by its title bar 40 pixels to the right, still open; Escape closes it.
        auto left = [](const wxString& state) {
            long value = -1;
            state.AfterFirst(':').AfterFirst(':').BeforeFirst(',').ToLong(&value);
            return value;
        };
        EXPECT_TRUE(evals[3].Contains("\\\"open\\\":true")) << evals[3];
        EXPECT_EQ(left(evals[3]), left(evals[1]) + 40) << evals[1] << evals[3];
        EXPECT_TRUE(evals[8].Contains("\\\"open\\\":false")) << evals[8];
    }
}
