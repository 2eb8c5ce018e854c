// The site's lightbox in headless Chromium on each jQuery the pages can use:
// an inline frame's preview opens its page framed, HTML content and a group
// of pictures (next, previous, the arrow keys) are shown; Escape closes the
// box and the focus goes back to where it was. Screenshots of each step go
// to build/artifacts/lightbox.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "objects/master/WebInlineFrame.h"
#include "tests/html/SiteFixture.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/image.h>

namespace
{
// Picks the texts of one kind from the tool's output, where a line is the kind, a tab and the
// text. Matching the tab as well keeps out longer kinds that begin the same way, and cutting at
// the first tab keeps any later ones in the text.
std::vector<wxString> Lines(const wxArrayString& lines, const wxString& kind)
{
    std::vector<wxString> found;
    for (const wxString& line : lines)
        if (line.StartsWith(kind + "\t"))
            found.push_back(line.AfterFirst('\t'));
    return found;
}

// Puts the whole output into a failure message, starting on a line of its own.
wxString Joined(const wxArrayString& lines)
{
    return "\n" + wxJoin(lines, '\n');
}
} // namespace

TEST(LightboxInBrowser, FramedPageHtmlAndPictureGroupOpenAndCloseOnEveryJQuery)
{
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/lightbox";
    // The full flag creates the parent folders as well and accepts a folder that already exists.
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // The document and its folders are made anew in each round, so no page or script of one jQuery
    // is left for the next.
    for (int jquery : {0, 1, 2})
    {
        SCOPED_TRACE(testing::Message() << "jQuery " << jquery);
        using namespace sitefixture;
        CBriselDoc doc;
        CBriselPageItem* index = AddPage(doc, nullptr, "index", 1);
        CBriselPageItem* about = AddPage(doc, nullptr, "about", 2);
        index->m_Page.m_nJQueryVersion = jquery;
        // The preview lies outside the site folder, so generating the page has to bring it there.
        testutil::CTempDir pictures;
        auto* frame = new CWebInlineFrame(wxRect(40, 40, 160, 100));
        doc.Add(index, frame);
        frame->m_strID = "Map";
        frame->m_strURL = wxString::Format("smartlink://page%05d", about->m_nPageID);
        frame->m_bLightbox = true;
        frame->m_strLightboxTitle = "Where \"we\" are";
        frame->m_nLightboxWidth = 400;
        frame->m_nLightboxHeight = 300;
        frame->m_strLightboxSettings = "'titlePosition' : 'inside'";
        frame->m_strPreviewImage = pictures.File("map.png");
        ASSERT_TRUE(wxImage(20, 12).SaveFile(frame->m_strPreviewImage, wxBITMAP_TYPE_PNG));
        auto* other = new CWebInlineFrame(wxRect(10, 10, 100, 50));
        doc.Add(about, other);
        other->m_strID = "Inside";

        testutil::CTempDir out;
        doc.GeneratePage(nullptr, index, true, 0, out.Path(), false);
        // The linked page has to be written too, since the lightbox loads it in its frame.
        doc.GeneratePage(nullptr, about, true, 0, out.Path(), false);
        // These two pictures belong to the links that a script adds in the browser. The document
        // does not know them, so they are put straight into the site folder.
        wxImage red(64, 48);
        red.SetRGB(wxRect(0, 0, 64, 48), 255, 0, 0);
        ASSERT_TRUE(red.SaveFile(out.File("a.png"), wxBITMAP_TYPE_PNG));
        wxImage blue(48, 64);
        blue.SetRGB(wxRect(0, 0, 48, 64), 0, 0, 255);
        ASSERT_TRUE(blue.SaveFile(out.File("b.png"), wxBITMAP_TYPE_PNG));

        // One expression is evaluated after each step, so the steps can be compared field by
        // field. A missing element gives an empty text, and the title is reported only while it is
        // visible.
        const wxString state = "eval:JSON.stringify({open:$('#fancybox-wrap').is(':visible'),"
                               "frame:$('#fancybox-content iframe').attr('src')||'',"
                               "picture:$('#fancybox-content img').attr('src')||'',"
                               "text:$('#fancybox-content').text(),"
                               "title:$('#fancybox-title').is(':visible')?$('#fancybox-title').text():'',"
                               "role:$('#fancybox-wrap').attr('role')||'',"
                               "next:$('#fancybox-right').is(':visible'),prev:$('#fancybox-left').is(':visible'),"
                               "focus:document.activeElement?document.activeElement.id:''})";
        const wxString shot = wxString::Format("%s/jquery%d", artifacts, jquery);
        // The steps run in this order in one page, each going on from the state the last one left.
        // The waits give the box time to open or close before it is read. The two scripts that
        // open a box end in 1, so their result is a plain number.
        std::vector<wxString> args{
            out.Path(), "index.html", "wait:300",
            // 0: the preview opens the page framed.
            "focus:#Map", "submit:#Map", "wait:700", state, "shot:page=" + shot + "-frame.png",
            // 1: Escape closes it, the focus is back on the preview.
            "press:Escape", "wait:700", state,
            // 2: HTML content.
            "eval:$.fancybox({content:'<p id=\"note\">Hello <b>there</b></p>',title:'<b>Note</b>',"
            "transitionIn:'none',transitionOut:'none'});1",
            "wait:300", state, "shot:page=" + shot + "-html.png", "press:Escape", "wait:300",
            // 3 to 5: a group of pictures, forward with the button, back with the key.
            "eval:$('<a id=\"ga\" rel=\"g\" href=\"a.png\" title=\"Red\">a</a><a id=\"gb\" rel=\"g\" "
            "href=\"b.png\" title=\"Blue\">b</a>').appendTo('body').fancybox({transitionIn:'none',"
            "transitionOut:'none'});$('#ga').focus().click();1",
            "wait:500", state, "submit:#fancybox-right", "wait:500", state, "shot:page=" + shot + "-group.png",
            "press:ArrowLeft", "wait:500", state,
            // 6: closed, the focus back on the link that opened the group.
            "press:Escape", "wait:300", state};
        wxArrayString lines;
        wxString error;
        // Without a finished run there are no states to look at, so the test stops here.
        ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string() << Joined(lines);
        EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
        EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
        const std::vector<wxString> states = Lines(lines, "EVAL");
        // Seven states and the results of the two opening scripts make nine. Those results land at
        // 2 and 4, which is why the checks skip them and the indexes run ahead of the step numbers
        // above.
        ASSERT_EQ(states.size(), 9u) << Joined(lines);
        // The EVAL lines hold the JSON text of the state as a JSON string.
        auto has = [](const wxString& state, const wxString& field) {
            wxString quoted = field;
            quoted.Replace("\"", "\\\"");
            return state.Contains(quoted);
        };
        EXPECT_TRUE(has(states[0], "\"open\":true")) << states[0];
        // The escaped quote at the end shows that the address stops after the marker.
        EXPECT_TRUE(states[0].Contains("/about.html?iframe\\\"")) << states[0];
        EXPECT_TRUE(has(states[0], "\"role\":\"dialog\"")) << states[0];
        EXPECT_TRUE(has(states[0], "\"focus\":\"fancybox-close\"")) << states[0];
        // The quotes in the title are escaped twice, once in the state's JSON and once more when
        // that is written as a JSON string.
        EXPECT_TRUE(states[0].Contains("Where \\\\\\\"we\\\\\\\" are")) << states[0];
        EXPECT_TRUE(has(states[1], "\"open\":false")) << states[1];
        EXPECT_TRUE(has(states[1], "\"focus\":\"Map\"")) << states[1];
        EXPECT_TRUE(has(states[3], "\"text\":\"Hello there\"")) << states[3];
        EXPECT_TRUE(has(states[3], "\"title\":\"<b>Note</b>\"")) << "the title is text: " << states[3];
        EXPECT_TRUE(has(states[5], "\"picture\":\"a.png\"")) << states[5];
        // The first picture offers only the way forward, the last only the way back. Both fields
        // are matched as one text, so they must stay next to each other in the state.
        EXPECT_TRUE(has(states[5], "\"next\":true,\"prev\":false")) << states[5];
        EXPECT_TRUE(has(states[6], "\"picture\":\"b.png\"")) << states[6];
        EXPECT_TRUE(has(states[6], "\"title\":\"Blue\"")) << states[6];
        EXPECT_TRUE(has(states[6], "\"next\":false,\"prev\":true")) << states[6];
        EXPECT_TRUE(has(states[7], "\"picture\":\"a.png\"")) << states[7];
        EXPECT_TRUE(has(states[8], "\"open\":false")) << states[8];
        // The focus returns to the link that was focused before the group opened.
        EXPECT_TRUE(has(states[8], "\"focus\":\"ga\"")) << states[8];
    }
}
