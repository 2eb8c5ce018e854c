// The sticky-layer and panel scripts, and a published page of layers in
// every mode, as a visitor's browser runs them: headless Chromium on each
// jQuery version sites can choose, and the Nu Html Checker.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/Resources.h"
#include "html/HtmlGenerator.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/layer/WebFloatingText.h"
#include "objects/layer/WebPageFooter.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>

namespace
{
// Gives the path of a script as it lies in the application's resource folder, so the test runs the
// very files kept there.
wxString Library(const wxString& name)
{
    return GetResourcesFolder() + "/library/" + name;
}

// The tool's output lines are read as a kind, a tab and a payload. This returns the payloads of
// one kind in their original order: for "EVAL", a line starts its payload at character 5. The tab
// is part of the match, so a kind that merely begins with the same letters is not picked up.
std::vector<wxString> Lines(const wxArrayString& lines, const wxString& kind)
{
    std::vector<wxString> found;
    for (const wxString& line : lines)
        if (line.StartsWith(kind + "\t"))
            found.push_back(line.Mid(kind.length() + 1));
    return found;
}

// Puts the tool's whole output into one text for failure messages, where a single missing line
// says little.
wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}

// Writes the text as UTF-8 by its byte length, so no closing zero byte ends up in the file. The
// buffer is kept in a variable because both pointers into it must stay valid while the vector
// copies the bytes.
bool WriteText(const wxString& path, const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return testutil::WriteFileBytes(path, std::vector<unsigned char>(utf8.data(), utf8.data() + utf8.length()));
}

// A page that calls the two plug-ins as the layers' scripts do.
wxString Harness(const wxString& jquery)
{
    // The oversized body gives the page room to scroll, and jQuery is loaded before the plug-ins
    // that extend it. Each sticky box tries one setting: a fixed offset, centring, the bottom edge
    // with a delay, and keeping its own place. Panel1 pushes the page and can be dismissed; Panel2
    // lies over it, cannot be dismissed and names an easing that does not exist. The counter
    // readyRuns shows whether the inline script ran more than once.
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Layers</title>\n<style>\n"
           "body { margin: 0; height: 3000px; width: 3000px; }\n"
           "#Panel1_panel { display: none; position: fixed; top: 0; height: 100%; width: 200px; z-index: 9999; }\n"
           "#Panel2_panel { display: none; position: fixed; top: 0; height: 100%; width: 150px; z-index: 9999; }\n"
           "</style>\n<script src=\"" +
           jquery +
           "\"></script>\n<script src=\"bz.stickylayer.min.js\"></script>\n<script "
           "src=\"bz.panel.min.js\"></script>\n</head><body>\n"
           "<div id=\"fixed1\" style=\"position:absolute;left:10px;top:20px;width:50px;height:40px\"></div>\n"
           "<div id=\"follow1\" style=\"position:absolute;left:10px;top:300px;width:60px;height:40px\"></div>\n"
           "<div id=\"glide1\" style=\"position:absolute;left:10px;top:300px;width:60px;height:40px\"></div>\n"
           "<div id=\"keep1\" style=\"position:absolute;left:10px;top:1000px;width:50px;height:40px\"></div>\n"
           "<div id=\"page1\" style=\"position:absolute;left:10px;top:60px;width:20px;height:20px\"></div>\n"
           "<div id=\"Panel1\" style=\"display:none;\"><div id=\"inner1\">panel</div></div>\n"
           "<div id=\"Panel2\" style=\"display:none;\"><div id=\"inner2\">overlay</div></div>\n"
           "<script>\nwindow.readyRuns = (window.readyRuns || 0) + 1;\n$(function() {\n"
           "  $('#fixed1').stickylayer({orientation: 1, position: [5, 6], delay: 0});\n"
           "  $('#follow1').stickylayer({orientation: 9, position: [0, 0], delay: 0});\n"
           "  $('#glide1').stickylayer({orientation: 3, position: [0, 0], delay: 100});\n"
           "  $('#keep1').stickylayer({orientation: 1, position: [0, 0], delay: 0, keepOriginalPos: true});\n"
           "  $('#Panel1').panel({animate: true, animationDuration: 100, animationEasing: 'swing', dismissible: true, "
           "display: 'push', position: 'left'});\n"
           "  $('#Panel2').panel({animate: false, animationDuration: 100, animationEasing: 'nosuch', dismissible: "
           "false, display: 'overlay', position: 'right'});\n"
           "});\n</script>\n</body></html>\n";
}
} // namespace

TEST(LayerScripts, StickyLayersAndPanelsOnEveryJQuery)
{
    for (const wxString jquery : {"jquery-1.7.2.min.js", "jquery-1.11.2.min.js", "jquery-2.1.3.min.js"})
    {
        SCOPED_TRACE(jquery.utf8_string());
        // A new folder for each version, so no file from the previous round can be loaded by
        // mistake.
        testutil::CTempDir site;
        // The page refers to its scripts by bare file name, so they have to lie next to
        // index.html.
        for (const wxString& file : {jquery, wxString("bz.stickylayer.min.js"), wxString("bz.panel.min.js")})
            ASSERT_TRUE(wxCopyFile(Library(file), site.File(file))) << file;
        ASSERT_TRUE(WriteText(site.File("index.html"), Harness(jquery)));

        // The tops are measured against the window and not the page, so a layer that follows the
        // scrolling keeps the same number while one that stays put loses the scrolled distance.
        const wxString sticky = "eval:JSON.stringify({fixed:$('#fixed1').css('position'),"
                                "f:document.getElementById('fixed1').getBoundingClientRect().top,"
                                "follow:$('#follow1').css('position'),"
                                "followTop:document.getElementById('follow1').getBoundingClientRect().top,"
                                "glideTop:document.getElementById('glide1').getBoundingClientRect().top,"
                                "keep:document.getElementById('keep1').getBoundingClientRect().top,"
                                "H:window.innerHeight,runs:window.readyRuns})";
        // Panel1's content is counted twice: once in the whole page, to find a duplicated id, and
        // once inside the panel, to see that it was moved there. The box page1 serves as ordinary
        // page content that the push should carry along.
        const wxString panel = "eval:JSON.stringify({shown:$('#Panel1_panel').is(':visible'),"
                               "left:Math.round(document.getElementById('Panel1_panel').getBoundingClientRect().left),"
                               "margin:$('body').css('margin-left'),"
                               "pageLeft:Math.round(document.getElementById('page1').getBoundingClientRect().left),"
                               "ids:document.querySelectorAll('#inner1').length,"
                               "moved:$('#Panel1_panel #inner1').length,"
                               "overlay:$('#Panel2_panel').is(':visible'),"
                               "right:Math.round(document.getElementById('Panel2_panel').getBoundingClientRect().right)})";
        // The folder and the page come first, then the steps in the order they run. The waits are
        // longer than the 100 ms animations, so the positions are read after the movement has
        // ended.
        std::vector<wxString> args{site.Path(), "index.html", sticky,
                                   // Scrolled: fixed stays, the centred one follows, the kept one stays put.
                                   "eval:window.scrollTo(0,500)", "wait:400", sticky,
                                   // Past the kept layer's own place it follows.
                                   "eval:window.scrollTo(0,2000)", "wait:400", sticky, "eval:window.scrollTo(0,0)",
                                   // The second click while the panel slides in is ignored.
                                   "eval:$('#Panel1').trigger('click');$('#Panel1').trigger('click');1", "wait:400",
                                   panel,
                                   // A click outside closes it.
                                   "eval:document.body.click();1", "wait:400", panel,
                                   // So does Escape; another key does not.
                                   "eval:$('#Panel1').trigger('click');1", "wait:400",
                                   "eval:$(document).trigger($.Event('keyup',{which:65,keyCode:65}));1", "wait:300",
                                   panel, "eval:$(document).trigger($.Event('keyup',{which:27,keyCode:27}));1",
                                   "wait:400", panel,
                                   // The overlay panel leaves the body alone and is not dismissible.
                                   "eval:$('#Panel2').trigger('click');1", "eval:document.body.click();1",
                                   "wait:200", panel};
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string() << Joined(lines);
        // Script errors and console output both fail the test, which covers the unknown easing
        // name given to Panel2 as well.
        EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
        EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
        // The scroll and click steps return results too. Only the two JSON expressions contain
        // "fixed" or "shown", so the filter leaves three sticky results at 0 to 2 and five panel
        // results at 3 to 7.
        std::vector<wxString> evals;
        for (const wxString& line : Lines(lines, "EVAL"))
            if (line.Contains("fixed") || line.Contains("shown"))
                evals.push_back(line);
        ASSERT_EQ(evals.size(), 8u) << Joined(lines);
        // Looks for one key and value in a result and prints the whole result when it is missing.
        // The tool quotes the JSON string once more, so the quotes inside it arrive with a
        // backslash, which is why the expected parts are written with escaped ones. The index
        // needs the size check above.
        auto has = [&](size_t index, const wxString& part) {
            return evals[index].Contains(part) ? ::testing::AssertionSuccess()
                                               : ::testing::AssertionFailure() << evals[index] << " lacks " << part;
        };
        // Before scrolling (window 1024 x 768).
        EXPECT_TRUE(has(0, "\\\"fixed\\\":\\\"fixed\\\""));
        // The second number of position [5, 6] is the distance from the top.
        EXPECT_TRUE(has(0, "\\\"f\\\":6"));
        EXPECT_TRUE(has(0, "\\\"follow\\\":\\\"absolute\\\""));
        // Centred in the window: (768 - 40) / 2 = 364. The same value is expected after each
        // scroll, because the layer follows.
        EXPECT_TRUE(has(0, "\\\"followTop\\\":364"));
        EXPECT_TRUE(has(0, "\\\"keep\\\":1000"));
        // The inline script must have run just once.
        EXPECT_TRUE(has(0, "\\\"runs\\\":1"));
        // Scrolled by 500.
        EXPECT_TRUE(has(1, "\\\"f\\\":6"));
        EXPECT_TRUE(has(1, "\\\"followTop\\\":364"));
        // The layer ends at the bottom edge, 768 - 40 = 728, after its 100 ms delay.
        EXPECT_TRUE(has(1, "\\\"glideTop\\\":728"));
        // This layer is still at its own place on the page, 1000 - 500 = 500 from the top of the
        // window.
        EXPECT_TRUE(has(1, "\\\"keep\\\":500"));
        // Scrolled by 2000.
        EXPECT_TRUE(has(2, "\\\"keep\\\":0"));
        // For the kept layer above, its own place would now be at 1000 - 2000 = -1000, out of
        // sight, so it sticks to the top at 0 instead.
        EXPECT_TRUE(has(2, "\\\"followTop\\\":364"));
        // Panel shown, page pushed aside, content moved (ids stay unique).
        EXPECT_TRUE(has(3, "\\\"shown\\\":true"));
        EXPECT_TRUE(has(3, "\\\"left\\\":0"));
        // The body moves aside by the width the style sheet gives Panel1, 200 pixels, so page1
        // goes from 10 to 210.
        EXPECT_TRUE(has(3, "\\\"margin\\\":\\\"200px\\\""));
        // The page's boxes go along with it.
        EXPECT_TRUE(has(3, "\\\"pageLeft\\\":210"));
        EXPECT_TRUE(has(3, "\\\"ids\\\":1"));
        EXPECT_TRUE(has(3, "\\\"moved\\\":1"));
        EXPECT_TRUE(has(4, "\\\"shown\\\":false"));
        // Closing must take the push back completely, which the box's return to 10 confirms.
        EXPECT_TRUE(has(4, "\\\"margin\\\":\\\"0px\\\""));
        EXPECT_TRUE(has(4, "\\\"pageLeft\\\":10"));
        // Key 65 must leave the panel open; the next result, after key 27, must show it closed.
        EXPECT_TRUE(has(5, "\\\"shown\\\":true"));
        EXPECT_TRUE(has(6, "\\\"shown\\\":false"));
        EXPECT_TRUE(has(7, "\\\"overlay\\\":true"));
        // The right edge of Panel2 meets the edge of the 1024 pixel window. It is still visible
        // although the body was clicked, because it is not dismissible.
        EXPECT_TRUE(has(7, "\\\"right\\\":1024"));
        EXPECT_TRUE(has(7, "\\\"margin\\\":\\\"0px\\\""));
    }
}

// ---- A published page of layers -----------------------------------------------------

namespace
{
// A document with a single page, built in memory and filled by the test with layers. The page
// keeps a pointer to the doc member, so an object of this type must stay where it was created and
// not be copied.
struct CLayerSite
{
    CLayerSite()
    {
        item = new CBriselPageItem;
        item->m_strName = "index";
        // The page has to know its document and its item; the constructor connects them by hand
        // because the item is created directly here.
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        CBriselPage& page = item->m_Page;
        page.m_sizePage = wxSize(970, 1400);
        page.m_nDocType = 3;
        page.m_strLanguage = "en";
        page.m_strCharset = "UTF-8";
        page.m_strTitle = "Layers";
        // With a fixed page size and no centring, a layer's rectangle on the page can be compared
        // directly with the position the browser reports.
        page.m_bAutoPageSize = false;
        page.m_bCenterInBrowser = false;
        page.m_colBackground = *wxWHITE;
        page.m_colText = *wxBLACK;
        page.m_strFontFamily = "Arial";
        page.m_nFontSize = 10;
        doc.m_arrPageItems.push_back(item);
    }

    // Adds an object and returns it with its own type, so that a caller can set further members on
    // the result. A child is linked in both directions, by its container ID and in the parent's
    // list. The parent must have been added earlier, since its object ID is used for the link.
    template <class T>
    T* Add(T* object, const wxString& id, CWebLayer* parent = nullptr)
    {
        // Comes before the links below, which read the object's ID, and before the name, so that
        // the test's own name is the one that stays.
        doc.Add(item, object);
        object->m_strID = id;
        if (parent)
        {
            object->m_nContainerID = parent->m_nObjectID;
            parent->m_arrChildIDs.push_back(object->m_nObjectID);
        }
        return object;
    }

    // Shortens the common case: a layer in a given mode with a plain fill colour, on the page
    // itself or inside a parent.
    CWebLayer* Layer(const wxString& id, const wxRect& rect, int mode, CWebLayer* parent = nullptr)
    {
        CWebLayer* layer = Add(new CWebLayer(rect), id, parent);
        layer->m_nMode = mode;
        layer->m_colFill = wxColour(200, 220, 240);
        return layer;
    }

    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
};
} // namespace

// Publishes one page with layers in many modes for each of three jQuery settings, then checks the
// HTML, the measured positions and the behaviour of the scripts.
TEST(LayerSite, EveryModeIsValidAndInPlace)
{
    for (int version : {0, 1, 2})
    {
        SCOPED_TRACE(version);
        CLayerSite site;
        CWebPageHeader* header = site.Add(new CWebPageHeader(wxRect(0, 0, 970, 80)), "PageHeader1");
        header->m_nHeaderMode = CWebPageHeader::HeaderFullscreen;
        header->m_nAnimationType = CWebPageHeader::AnimationSlide;
        // A delay of 300 ms and a duration of 100 ms end at about 400 ms, well inside the 900 ms
        // the browser waits before it looks at the header.
        header->m_nAnimationDelay = 300;
        header->m_nAnimationDuration = 100;
        CWebPageFooter* footer = site.Add(new CWebPageFooter(wxRect(0, 1340, 970, 60)), "PageFooter1");
        footer->m_nHeaderMode = CWebPageHeader::HeaderFullscreen;
        footer->m_nAnimationType = CWebPageHeader::AnimationFade;
        footer->m_nAnimationDuration = 100;

        CWebLayer* plain = site.Layer("Plain1", wxRect(20, 100, 200, 100), CWebLayer::ModeDefault);
        // A child's rectangle is given in page coordinates and not relative to its parent, so this
        // one is expected at 30, 110 in the browser as well.
        site.Layer("Inner1", wxRect(30, 110, 50, 40), CWebLayer::ModeDefault, plain);
        // With no delay the layer can reach its sticky place before it is measured.
        site.Layer("Sticky1", wxRect(300, 100, 100, 50), CWebLayer::ModeSticky)->m_nDelay = 0;
        site.Layer("Right1", wxRect(500, 100, 100, 50), CWebLayer::ModeDefault)->m_strRight = "30";
        CWebLayer* dock = site.Layer("Dock1", wxRect(0, 300, 120, 100), CWebLayer::ModeDocking);
        dock->m_nDockMode = CWebLayer::DockRight;
        CWebLayer* anchored = site.Layer("Anchor1", wxRect(100, 600, 200, 100), CWebLayer::ModeAnchored);
        // Pinned on the right as well, the layer cannot keep its width of 200 when the window is
        // wider than the page.
        anchored->m_bAnchorRight = true;
        CWebLayer* holder = site.Layer("Holder1", wxRect(20, 800, 400, 200), CWebLayer::ModeDefault);
        // Both floating layers sit in the same holder, and direction 1 sends the second to the
        // right side. It is drawn at 170 but must end at 20 + 400 - 150 = 270, so the flow and not
        // the drawn position decides.
        site.Layer("Float1", wxRect(20, 800, 150, 60), CWebLayer::ModeFloating, holder);
        site.Layer("Float2", wxRect(170, 800, 150, 60), CWebLayer::ModeFloating, holder)->m_nDirection = 1;
        CWebLayer* panel = site.Layer("Panel1", wxRect(600, 300, 220, 300), CWebLayer::ModePanel);
        panel->m_nEasing = 2; // published as "swing"
        CWebFloatingText* text = site.Add(new CWebFloatingText(wxRect(500, 800, 300, 200)), "WrappingText1");
        // The text combines markup, an ampersand, quotes and a word of 300 letters without a
        // break, so both the escaping and the box's fixed size are put to the test.
        text->m_strText = "<script>alert(1)</script> Fish & chips \"quoted\" " + wxString('x', 300) + " end";
        // This child lies inside the text's own rectangle, so the text is published together with
        // a layer in its area.
        site.Layer("Obstacle1", wxRect(520, 820, 60, 60), CWebLayer::ModeDefault, text);

        testutil::CTempDir out;
        // Must be set before the page is generated, since the script references are written then.
        site.item->m_Page.m_nJQueryVersion = version;
        site.doc.GeneratePage(nullptr, site.item, true, 0, out.Path(), false);
        ASSERT_TRUE(wxFileExists(out.File("index.html")));

        const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), {"index.html"});
        // A checker that could not run has to fail the test and not count as a valid page.
        ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
        EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

        // Names the elements whose boxes the checks below read from the report.
        const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(
            out.Path(), {{"index.html", {"Plain1", "Inner1", "Right1", "Dock1", "Anchor1", "Float1", "Float2",
                                         "Holder1", "WrappingText1", "Sticky1"}}});
        ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
        const sitecheck::CPageReport* report = check.Find("index.html");
        // The report is dereferenced from here on, so a page that is missing from the results must
        // stop the test.
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(sitecheck::PageIsClean(*report));
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "Plain1", 20, 100, 200, 100));
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "Inner1", 30, 110, 50, 40));
        // Anchored on both sides it stretches with the window (1280 wide): 1280 - 100 - 671.
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "Anchor1", 100, 600, 509, 100));
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "WrappingText1", 500, 800, 300, 200));
        // The sticky layer was drawn at 300, 100 but moves to the window's corner, which shows
        // that its script ran.
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "Sticky1", 0, 0, 100, 50));
        ASSERT_TRUE(report->HasBox("Right1"));
        ASSERT_TRUE(report->HasBox("Dock1"));
        // The window's width is worked out from the docked layer and not assumed, since it may be
        // less than the full 1280. At 1280 the dock starts at 1160, and Right1 at 1150 gives 1150
        // + 100 + 30 = 1280.
        const double window = report->m_mapBoxes.at("Dock1").m_dLeft + 120;
        EXPECT_NEAR(report->m_mapBoxes.at("Right1").m_dLeft + 100 + 30, window, 1.0);
        // The sum above relies on the docked layer keeping its width of 120.
        EXPECT_NEAR(report->m_mapBoxes.at("Dock1").m_dWidth, 120, 0.5);
        // The floating children flow inside their holder: one left, one right.
        ASSERT_TRUE(report->HasBox("Float1") && report->HasBox("Float2"));
        EXPECT_NEAR(report->m_mapBoxes.at("Float1").m_dLeft, 20, 0.5);
        EXPECT_NEAR(report->m_mapBoxes.at("Float2").m_dLeft, 20 + 400 - 150, 0.5);

        // The hostile text is shown as text.
        std::vector<wxString> args{out.Path(), "index.html",
                                   "eval:JSON.stringify({scripts:$('#WrappingText1 script').length,"
                                   "text:$('#WrappingText1').text().indexOf('<script>alert(1)</script>') >= 0})",
                                   // The header and the synchronised footer hide after the delay ...
                                   "wait:900",
                                   "eval:JSON.stringify({h:Math.round(document.getElementById('PageHeader1')"
                                   ".getBoundingClientRect().bottom),f:$('#PageFooter1').css('opacity'),"
                                   "zone:$('#PageHeader1_sensitive').is(':visible')})",
                                   // ... and come back when the mouse reaches the top edge.
                                   "eval:$('#PageHeader1_sensitive').trigger('mouseenter');1", "wait:500",
                                   "eval:JSON.stringify({h:Math.round(document.getElementById('PageHeader1')"
                                   ".getBoundingClientRect().top),f:$('#PageFooter1').css('opacity'),"
                                   "zone:$('#PageHeader1_sensitive').is(':visible')})",
                                   // The panel opens from its layer.
                                   "eval:$('#Panel1').trigger('click');1", "wait:600",
                                   "eval:JSON.stringify({panel:$('#Panel1_panel').is(':visible')})"};
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string() << Joined(lines);
        EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
        const std::vector<wxString> evals = Lines(lines, "EVAL");
        // Each of the six eval steps gives one result. Numbers 2 and 4 come from the steps that
        // trigger the mouse and click events and are not looked at.
        ASSERT_EQ(evals.size(), 6u) << Joined(lines);
        // No script element may arise from the text, and the tags must still be readable in it as
        // plain characters.
        EXPECT_TRUE(evals[0].Contains("\\\"scripts\\\":0")) << evals[0];
        EXPECT_TRUE(evals[0].Contains("\\\"text\\\":true")) << evals[0];
        // Here h is the header's bottom edge, so 0 means that it has slid completely above the
        // window.
        EXPECT_TRUE(evals[1].Contains("\\\"h\\\":0")) << evals[1];
        // The footer fades where the header slides, so its opacity tells whether it is hidden.
        EXPECT_TRUE(evals[1].Contains("\\\"f\\\":\\\"0\\\"")) << evals[1];
        // While the header is away, this zone has to be visible, as it is what receives the mouse
        // and brings the header back.
        EXPECT_TRUE(evals[1].Contains("\\\"zone\\\":true")) << evals[1];
        // This time h is the header's top edge, so 0 means that it is back in place.
        EXPECT_TRUE(evals[3].Contains("\\\"h\\\":0")) << evals[3];
        EXPECT_TRUE(evals[3].Contains("\\\"f\\\":\\\"1\\\"")) << evals[3];
        // The zone must vanish again once the header is shown.
        EXPECT_TRUE(evals[3].Contains("\\\"zone\\\":false")) << evals[3];
        EXPECT_TRUE(evals[5].Contains("\\\"panel\\\":true")) << evals[5];
    }
}
