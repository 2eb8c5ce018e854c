// Published panel menus as a visitor's browser runs them: panels from each
// edge, pushing the page or lying over it, with icons and easings, two on a
// page and a breakpoint layout, next to a layer in panel mode that other
// objects open and close with "Show" and "Hide" actions. Checked by the Nu
// Html Checker and in headless Chromium on each jQuery version a site can
// choose: the boxes stand in place before and after a panel opens and
// closes, a panel opens by click or Enter, a click while it slides is
// ignored, Escape and a click outside close it when it is dismissible, its
// links load their pages, and ShowPanel/HidePanel open and close the one
// panel of a layer or a menu.
#include "common/PhpSiteServer.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"

#include "model/BreakPoint.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "objects/layer/WebLayer.h"
#include "objects/master/WebInlineFrame.h"
#include "objects/menu/WebPanelMenu.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>

namespace
{
wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}

std::vector<wxString> Lines(const wxArrayString& lines, const wxString& kind)
{
    std::vector<wxString> found;
    for (const wxString& line : lines)
        if (line.StartsWith(kind + "\t"))
            found.push_back(line.Mid(kind.length() + 1));
    return found;
}

wxString ReadText(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

wxString Shot(const wxString& name)
{
    const wxString folder = wxString(BRISEL_ARTIFACTS_DIR) + "/slide-panel-menus";
    wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
    return folder + "/" + name + ".png";
}

struct CSite
{
    CBriselDoc doc;
    CBriselPageItem* AddPage(const wxString& name, int id, int jquery)
    {
        CBriselPageItem* item = new CBriselPageItem;
        item->m_strName = name;
        item->m_nPageID = id;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strLanguage = "en";
        item->m_Page.m_strCharset = "UTF-8";
        item->m_Page.m_strTitle = name;
        item->m_Page.m_nJQueryVersion = jquery;
        doc.m_arrPageItems.push_back(item);
        return item;
    }

    CWebPanelMenu* Menu(CBriselPageItem* item, const wxString& name, const wxRect& rect, int position, int display)
    {
        CWebPanelMenu* menu = new CWebPanelMenu(rect);
        doc.Add(item, menu);
        menu->m_strID = name;
        menu->m_panelPosition = position;
        menu->m_displayMode = display;
        menu->m_nAnimationDuration = 300;
        menu->m_bHoverCurrentPage = true;
        menu->m_arrItems.Clear();
        menu->m_arrItems.Add("Home|smartlink://page00001||");
        menu->m_arrItems.Add("Second <page>|smartlink://page00002|||Go \"there\"");
        menu->m_arrItems.Add("Web & more|http://example.com/?a=1&b=2|_blank||");
        return menu;
    }

    template <class T>
    T* Add(CBriselPageItem* item, T* object, const wxString& name)
    {
        doc.Add(item, object);
        object->m_strID = name;
        return object;
    }
};

void OnClick(CBriselObject* object, int action, const wxString& target)
{
    CEventEx event;
    event.m_strEvent = "onclick";
    event.m_nAction = action;
    event.m_strTarget = target;
    object->m_arrEvents.Add(event);
}
} // namespace

// One case per jQuery version a site can choose, so that the versions run
// side by side.
class PanelMenuSiteOnJQuery : public ::testing::TestWithParam<int>
{
};

TEST_P(PanelMenuSiteOnJQuery, PanelsFromEveryEdgeOpenAndCloseAndShowPanelReachesTheOnePanel)
{
    testutil::CTempDir files;
    wxImage picture(24, 16);
    picture.SetRGB(wxRect(0, 0, 24, 16), 250, 200, 0);
    const wxString icon = files.File("menu icon.png");
    ASSERT_TRUE(picture.SaveFile(icon, wxBITMAP_TYPE_PNG));
    const int jquery = GetParam();
    CSite site;
    CBriselPageItem* index = site.AddPage("index", 1, jquery);
    CBriselPageItem* second = site.AddPage("second", 2, jquery);

    CWebPanelMenu* left = site.Menu(index, "PanelMenu1", wxRect(20, 20, 160, 40), 0, 0);
    left->m_iconFile = icon;
    left->m_nBorderRadius = 6;
    CWebPanelMenu* right = site.Menu(index, "PanelMenu2", wxRect(220, 20, 160, 40), 1, 1);
    right->m_iconFile = icon;
    right->m_iconPosition = 1;
    right->m_easing = 5;
    right->m_dismissible = false;
    right->m_panelWidth = "30%";
    right->m_nFillType = 2;
    right->m_buttonText = "<b>Menu</b> & \"more\"";
    CWebLayer* layer = site.Add(index, new CWebLayer(wxRect(600, 300, 220, 300)), "Panel1");
    layer->m_nMode = CWebLayer::ModePanel;
    layer->m_colFill = wxColour(200, 220, 240);
    CWebLayer* opener = site.Add(index, new CWebLayer(wxRect(20, 200, 100, 40)), "Opener");
    opener->m_colFill = wxColour(0, 200, 0);
    OnClick(opener, CEventEx::ActionShow, "Panel1");
    CWebLayer* menuOpener = site.Add(index, new CWebLayer(wxRect(20, 260, 100, 40)), "MenuOpener");
    menuOpener->m_colFill = wxColour(0, 0, 200);
    OnClick(menuOpener, CEventEx::ActionShow, "PanelMenu1");
    CWebLayer* inner = site.Add(index, new CWebLayer(wxRect(610, 310, 100, 40)), "Closer");
    inner->m_nContainerID = layer->m_nObjectID;
    layer->m_arrChildIDs.push_back(inner->m_nObjectID);
    OnClick(inner, CEventEx::ActionHide, "Panel1");

    site.Menu(second, "PanelMenu1", wxRect(20, 20, 160, 40), 2, 0);
    CWebPanelMenu* bottom = site.Menu(second, "PanelMenu2", wxRect(220, 20, 160, 40), 3, 1);
    bottom->m_nAnimation = 0;
    bottom->m_iconFile = icon;
    bottom->m_iconPosition = 3;
    // A breakpoint at which the button is narrower.
    CBreakPoint breakpoint;
    breakpoint.m_nMaxWidth = 600;
    breakpoint.AddObject(bottom->m_nObjectID, true, wxRect(10, 80, 120, 50));
    second->m_Page.m_arrBreakPoints.Add(breakpoint);
    second->m_Page.m_bBreakpointsEnabled = true;

    testutil::CTempDir out;
    for (CBriselPageItem* item : site.doc.m_arrPageItems)
        site.doc.GeneratePage(nullptr, item, false, 0, out.Path(), false);
    EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << site.doc.m_arrGenerationErrors[0];
    const wxString html = ReadText(out.File("index.html"));
    EXPECT_TRUE(html.Contains("ShowPanel(")) << html;
    EXPECT_TRUE(html.Contains("bz.panel.min.js")) << html;
    EXPECT_TRUE(html.Contains("jquery.ui.effect.min.js")) << html;
    EXPECT_FALSE(html.Contains("<b>Menu")) << html;

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), {"index.html", "second.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    for (const sitecheck::CHtmlMessage& message : validation.m_arrMessages)
        ADD_FAILURE() << message.m_strFile << ":" << message.m_nLine << " " << message.m_strText;

    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(
        out.Path(), {{"index.html", {"bz_PanelMenu1", "PanelMenu1", "PanelMenu2", "bz_Opener"}},
                     {"second.html", {"bz_PanelMenu2", "PanelMenu2"}},
                     {"second.html", {"bz_PanelMenu2", "PanelMenu2"}, 500}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    for (const sitecheck::CPageReport& report : check.m_arrPages)
    {
        SCOPED_TRACE(report.m_strPage.utf8_string());
        EXPECT_TRUE(sitecheck::PageIsClean(report));
    }
    const sitecheck::CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_PanelMenu1", 20, 20, 160, 40));
    // The button, its border and the icon's room fill the wrapper.
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "PanelMenu1", 20, 20, 160, 40));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "PanelMenu2", 220, 20, 160, 40));
    // At the breakpoint the button fills its wrapper too.
    for (const sitecheck::CPageReport& page : check.m_arrPages)
    {
        if (page.m_strPage != "second.html" || !page.HasBox("bz_PanelMenu2") || !page.HasBox("PanelMenu2"))
            continue;
        const sitecheck::CElementBox& wrapper = page.m_mapBoxes.at("bz_PanelMenu2");
        const sitecheck::CElementBox& button = page.m_mapBoxes.at("PanelMenu2");
        EXPECT_NEAR(button.m_dWidth, wrapper.m_dWidth, 0.5) << page.m_nWindowWidth;
        EXPECT_NEAR(button.m_dHeight, wrapper.m_dHeight, 0.5) << page.m_nWindowWidth;
    }

    const wxString state =
        "eval:JSON.stringify({p1:$('#PanelMenu1_panel').is(':visible'),"
        "l1:Math.round(document.getElementById('PanelMenu1_panel').getBoundingClientRect().left),"
        "p2:$('#PanelMenu2_panel').is(':visible'),"
        "r2:Math.round(document.getElementById('PanelMenu2_panel').getBoundingClientRect().right)-window.innerWidth,"
        "w2:Math.round(100*document.getElementById('PanelMenu2_panel').getBoundingClientRect().width/window.innerWidth),"
        "layer:$('#Panel1_panel').is(':visible'),panels:$('.bz-panel').length,"
        "second:$('#Panel1_panel_panel').length+$('#PanelMenu1_panel_panel').length,"
        "margin:$('body').css('margin-left'),"
        "button:Math.round(document.getElementById('PanelMenu1').getBoundingClientRect().left),"
        "ids:$('[id=PanelMenu1_markup]').length})";
    const std::vector<wxString> args{
        out.Path(), "index.html", state,
        // A click opens the push panel from the left; a second click while
        // it slides is ignored. Both go in one script, so that the second
        // comes while the slide runs however slowly the machine draws.
        "eval:$('#PanelMenu1').trigger('click');$('#PanelMenu1').trigger('click');1", "idle", state,
        // A click inside the panel keeps it open; Escape closes it.
        "click:#PanelMenu1_panel", "idle", state, "press:Escape", "idle", state,
        // Enter on the button opens it; a click outside closes it.
        "focus:#PanelMenu1", "press:Enter", "idle", state, "mouse:900,700", "eval:document.body.click();1",
        "idle", state,
        // The overlay panel from the right is not dismissible: only its button closes it.
        "click:#PanelMenu2", "idle", "eval:$(document).trigger($.Event('keyup',{which:27,keyCode:27}));1",
        "eval:document.body.click();1", "idle", state,
        "shot:page=" + Shot(wxString::Format("panel-menus-jquery%d", jquery)), "click:#PanelMenu2", "idle",
        state,
        // Show and Hide actions open and close the layer's one panel and the menu's.
        "click:#Opener", "idle", state, "click:#Closer", "idle", state, "click:#MenuOpener", "idle",
        state, "eval:HidePanel('PanelMenu1');1", "idle", state,
        // A link in a panel loads its page.
        "click:#PanelMenu1", "idle", "click:#PanelMenu1_panel >> text=Second <page>",
        "until:location.pathname === '/second.html'",
        "eval:location.pathname"};
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error << Joined(lines);
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "STEPERROR").empty()) << Joined(lines);
    const std::vector<wxString> evals = Lines(lines, "EVAL");
    ASSERT_EQ(evals.size(), 18u) << Joined(lines);
    const std::vector<wxString> states = {evals[0],  evals[2],  evals[3],  evals[4],  evals[5],  evals[7],
                                          evals[10], evals[11], evals[12], evals[13], evals[14], evals[16]};
    auto has = [&](size_t i, const char* key, const char* value) {
        const wxString part = wxString::Format("\\\"%s\\\":%s", key, value);
        return states[i].Contains(part) ? ::testing::AssertionSuccess()
                                        : ::testing::AssertionFailure() << states[i] << " lacks " << part;
    };
    EXPECT_TRUE(has(0, "p1", "false"));
    EXPECT_TRUE(has(0, "panels", "3"));
    EXPECT_TRUE(has(0, "ids", "1")) << "the list is moved, not copied";
    EXPECT_TRUE(has(1, "p1", "true"));
    EXPECT_TRUE(has(1, "l1", "0"));
    EXPECT_TRUE(has(1, "margin", "\\\"250px\\\"")) << "the push panel moves the page";
    EXPECT_TRUE(has(1, "button", "270"));
    EXPECT_TRUE(has(2, "p1", "true"));
    EXPECT_TRUE(has(3, "p1", "false"));
    EXPECT_TRUE(has(3, "margin", "\\\"0px\\\""));
    EXPECT_TRUE(has(3, "button", "20")) << "the page is back in place";
    EXPECT_TRUE(has(4, "p1", "true"));
    EXPECT_TRUE(has(5, "p1", "false"));
    EXPECT_TRUE(has(6, "p2", "true")) << "not dismissible";
    EXPECT_TRUE(has(6, "r2", "0"));
    EXPECT_TRUE(has(6, "w2", "30")) << "30% of the window";
    EXPECT_TRUE(has(6, "margin", "\\\"0px\\\"")) << "the overlay leaves the page";
    EXPECT_TRUE(has(7, "p2", "false"));
    EXPECT_TRUE(has(8, "layer", "true"));
    EXPECT_TRUE(has(8, "second", "0")) << "ShowPanel makes no second panel";
    EXPECT_TRUE(has(8, "panels", "3"));
    EXPECT_TRUE(has(9, "layer", "false"));
    EXPECT_TRUE(has(10, "p1", "true"));
    EXPECT_TRUE(has(10, "second", "0"));
    EXPECT_TRUE(has(11, "p1", "false")) << "HidePanel closes the menu's panel";
    EXPECT_EQ(evals[17], "\"/second.html\"");
}

// The panel menu leaves the page's frames where they are: served by php -S,
// a frame page that counts its requests is asked for once on a page with a
// pushing and an overlaying panel menu, and the pushing panel still moves
// the frame along with the page.
TEST_P(PanelMenuSiteOnJQuery, TheFramesOfThePageLoadOnce)
{
    const int jquery = GetParam();
    CSite site;
    CBriselPageItem* index = site.AddPage("index", 1, jquery);
    site.Menu(index, "PanelMenu1", wxRect(20, 20, 160, 40), 0, 0);
    site.Menu(index, "PanelMenu2", wxRect(220, 20, 160, 40), 1, 1);
    CWebInlineFrame* frame = site.Add(index, new CWebInlineFrame(wxRect(40, 100, 300, 200)), "InlineFrame1");
    frame->m_strURL = "frame.php?in=page";
    // A layer in panel mode holding a frame of its own.
    CWebLayer* layer = site.Add(index, new CWebLayer(wxRect(600, 300, 220, 300)), "Panel1");
    layer->m_nMode = CWebLayer::ModePanel;
    layer->m_colFill = wxColour(200, 220, 240);
    CWebInlineFrame* inner = site.Add(index, new CWebInlineFrame(wxRect(610, 310, 200, 150)), "InlineFrame2");
    inner->m_strURL = "frame.php?in=layer";
    inner->m_nContainerID = layer->m_nObjectID;
    layer->m_arrChildIDs.push_back(inner->m_nObjectID);

    testutil::CTempDir out;
    site.doc.GeneratePage(nullptr, index, false, 0, out.Path(), false);
    EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << site.doc.m_arrGenerationErrors[0];
    const wxString counter = "<?php\n$file = __DIR__ . '/loads-' . preg_replace('/\\W/', '', $_GET['in']) . '.txt';\n$loads = (int)@file_get_contents($file) + 1;\n"
                             "file_put_contents($file, (string)$loads);\n?>\n<!DOCTYPE html>\n<html lang=\"en\">"
                             "<head><title>Frame</title></head><body><p id=\"loads\"><?php echo $loads; ?></p>"
                             "</body></html>\n";
    {
        wxFFile file(out.File("frame.php"), "wb");
        ASSERT_TRUE(file.IsOpened());
        file.Write(counter);
    }
    CPhpSiteServer server(out.Path());
    ASSERT_TRUE(server.IsOk());
    const wxString frameLeft = "Math.round(document.getElementById('InlineFrame1').getBoundingClientRect().left)";
    auto loads = [](const wxString& in) {
        return "fetch('loads-" + in + ".txt', {cache: 'no-store'}).then(function(r) { return r.text(); })";
    };
    auto opened = [](const wxString& open, const wxString& panel) {
        return "new Promise(function(done) { " + open + "; var wait = function() { if ($('" + panel +
               "').data('panel').isBusy) setTimeout(wait, 20); else done(1); }; setTimeout(wait, 20); })";
    };
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool(
        "drive-news.js",
        {server.Url("index.html"),
         "!!(document.getElementById('PanelMenu1_panel') && window.frames.length == 2 && "
         "window.frames[0].document.getElementById('loads') && window.frames[1].document.getElementById('loads'))",
         "window.frames[0].document.getElementById('loads').textContent", loads("page"), frameLeft,
         // Opened, the pushing panel moves the frame with the page.
         opened("$('#PanelMenu1').trigger('click')", "#PanelMenu1_panel"), frameLeft, loads("page"),
         // The layer's panel opens with its frame, which was loaded once.
         "$('#PanelMenu1').trigger('click'); 1", opened("$('#Panel1').panel('show')", ".bz-panel:has(#InlineFrame2)"),
         "(function() { var box = $('#InlineFrame2').closest('.bz-panel').get(0).getBoundingClientRect();"
         " return [$('#InlineFrame2').is(':visible'), Math.round(box.left), Math.round(box.width)].join(); })()",
         loads("layer")},
        lines, error))
        << error << Joined(lines);
    const wxString all = Joined(lines);
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << all;
    EXPECT_TRUE(Lines(lines, "CONSOLEERROR").empty()) << all;
    const std::vector<wxString> values = Lines(lines, "VALUE");
    ASSERT_EQ(values.size(), 10u) << all;
    EXPECT_EQ(values[8], "\"true,0,220\"") << "the layer's panel shows at the window's edge with its width";
    EXPECT_EQ(values[9], "\"1\"") << "the layer's frame was asked for once";
    EXPECT_EQ(values[0], "\"1\"") << "the frame shows its first load";
    EXPECT_EQ(values[1], "\"1\"") << "the frame page was asked for once";
    EXPECT_EQ(values[2], "40");
    long pushed = 0;
    EXPECT_TRUE(values[4].ToLong(&pushed)) << all;
    EXPECT_GT(pushed, 40) << all;
    EXPECT_EQ(values[5], "\"1\"") << "opening the panel loads nothing again";
}

std::string PanelMenuSiteOnJQueryName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"jQuery1_7_2", "jQuery1_11_2", "jQuery2_1_3"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryJQuery, PanelMenuSiteOnJQuery, ::testing::Values(0, 1, 2), PanelMenuSiteOnJQueryName);
