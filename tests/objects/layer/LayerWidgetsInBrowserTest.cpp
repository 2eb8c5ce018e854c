// A modal layer on a page that has jQuery UI widgets of its own (tabs and a
// dialog the user wrote as page HTML), and an auto-hiding page header on a
// touch screen, in headless Chromium on each jQuery version sites can
// choose, and in the Nu Html Checker.
#include "TestPaths.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/Resources.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/layer/WebLayer.h"
#include "objects/layer/WebPageFooter.h"
#include "objects/layer/WebPageHeader.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/regex.h>

namespace
{
// A document with one page, built afresh for each jQuery version so that no setting or object
// carries over from the pass before. The page holds the address of the doc member, so an instance
// has to stay where it was built: a copy would share the item, whose page still points at the
// first document.
struct CWidgetSite
{
    CWidgetSite()
    {
        item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        CBriselPage& page = item->m_Page;
        page.m_sizePage = wxSize(970, 1400);
        page.m_nDocType = 3;
        page.m_strLanguage = "en";
        page.m_strCharset = "UTF-8";
        page.m_strTitle = "Widgets";
        // The size stays at the 970 by 1400 set above, which the footer test relies on: its footer
        // starts at 1340 and is 60 high, so it ends exactly on the page's bottom edge.
        page.m_bAutoPageSize = false;
        page.m_bCenterInBrowser = false;
        page.m_colBackground = *wxWHITE;
        page.m_colText = *wxBLACK;
        page.m_strFontFamily = "Arial";
        page.m_nFontSize = 10;
        doc.m_arrPageItems.push_back(item);
    }

    // Returns the pointer with its own type, so a test can set the members of a layer, header or
    // footer without a cast.
    template <class T>
    T* Add(T* object, const wxString& id, CWebLayer* parent = nullptr)
    {
        // The document gets the object first, and its number is read only after that, for the
        // links below.
        doc.Add(item, object);
        object->m_strID = id;
        if (parent)
        {
            // The relation is stored on both sides, as the container's number in the child and the
            // child's number in the parent's list. Both have to be kept in step.
            object->m_nContainerID = parent->m_nObjectID;
            parent->m_arrChildIDs.push_back(object->m_nObjectID);
        }
        return object;
    }

    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
};

wxString ReadText(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// Copies every file below one folder into another, keeping sub-folders.
bool CopyTree(const wxString& from, const wxString& to)
{
    // GetAllFiles also goes down into sub-folders and gives paths that begin with the folder
    // passed in, which the cut below depends on.
    wxArrayString files;
    wxDir::GetAllFiles(from, &files);
    for (const wxString& file : files)
    {
        // Only the part after the source folder is kept. From "/a/base", the file
        // "/a/base/images/x.png" leaves "/images/x.png". A target folder that already ends in a
        // slash gives a double one, which file systems take as one.
        const wxString target = to + file.Mid(from.length());
        // The full flag creates missing parent folders and accepts existing ones, and wxCopyFile
        // overwrites by default. The first failure ends the copy and leaves the files copied so
        // far in place.
        if (!wxFileName::Mkdir(wxPathOnly(target), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) || !wxCopyFile(file, target))
            return false;
    }
    // A source without files counts as a failure, so a wrong path can't look like a finished copy.
    return !files.empty();
}

// The tool's lines are a kind, a tab and a text, so "EVAL\t1" gives "1". The tab is part of the
// comparison, which keeps a longer kind with the same beginning out. Order is kept, so the n-th
// EVAL entry belongs to the n-th eval step.
std::vector<wxString> Lines(const wxArrayString& lines, const wxString& kind)
{
    std::vector<wxString> found;
    for (const wxString& line : lines)
        if (line.StartsWith(kind + "\t"))
            found.push_back(line.Mid(kind.length() + 1));
    return found;
}

wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}

// Quoted as the EVAL lines quote a JSON text.
wxString Field(const wxString& name, const wxString& value)
{
    // The page returns JSON as a string, and quoting that string again puts a backslash before
    // each inner quote. Field("ready", "true") therefore looks for \"ready\":true. The closing
    // quote of the name keeps "tab" from matching "tabsBorder". The value goes in as it is, so a
    // text value has to bring its own escaped quotes.
    return "\\\"" + name + "\\\":" + value;
}

// The user's own widgets: tabs and a dialog, written as page HTML and
// started once the page and its scripts have loaded.
const char* kUserWidgets =
    "<div id=\"tabs\"><ul><li><a href=\"#tab-1\">One</a></li><li><a href=\"#tab-2\">Two</a></li></ul>\r\n"
    "<div id=\"tab-1\">First</div><div id=\"tab-2\">Second</div></div>\r\n"
    "<div id=\"userDialog\" title=\"Hello\">Dialog text</div>\r\n"
    "<script>\r\nwindow.addEventListener('load', function()\r\n{\r\n"
    "   var script = document.createElement('script');\r\n"
    "   script.src = 'jquery.ui.tabs.min.js';\r\n"
    "   script.onload = function()\r\n   {\r\n"
    "      $('#tabs').tabs();\r\n"
    "      $('#userDialog').dialog({autoOpen: true, position: {my: 'left top', at: 'left top', of: window}});\r\n"
    "      window.widgetsReady = true;\r\n   };\r\n"
    "   document.body.appendChild(script);\r\n});\r\n</script>\r\n";
} // namespace

TEST(LayerSite, ModalLayerLeavesThePagesOtherJQueryUiWidgetsAlone)
{
    const wxString theme = wxString(BRISEL_SOURCE_DIR) + "/node_modules/jquery-ui/themes/base";
    ASSERT_TRUE(wxDirExists(theme)) << "the jQuery UI package is installed by the set-up";
    for (int version : {0, 1, 2})
    {
        SCOPED_TRACE(version);
        CWidgetSite site;
        // Every pass builds the layers anew, because the site above lives for one version only.
        CWebLayer* modal = site.Add(new CWebLayer(wxRect(300, 200, 300, 200)), "Modal1");
        modal->m_nMode = CWebLayer::ModeModal;
        modal->m_colFill = wxColour(200, 220, 240);
        modal->m_bVisible = true;
        // Children are placed in page coordinates: 320,220 with a size of 60 by 40 lies inside the
        // modal's area from 300,200 to 600,400.
        CWebLayer* inner = site.Add(new CWebLayer(wxRect(320, 220, 60, 40)), "InModal1", modal);
        inner->m_colFill = wxColour(240, 200, 200);
        site.item->m_Page.m_strBeforeBodyEndHtml = kUserWidgets;
        site.item->m_Page.m_nJQueryVersion = version;

        testutil::CTempDir out;
        // The file name comes from the page item's name, so "index" is written as index.html in
        // the temporary folder.
        site.doc.GeneratePage(nullptr, site.item, true, 0, out.Path(), false);
        const wxString html = ReadText(out.File("index.html"));
        ASSERT_FALSE(html.empty());
        // The page's theme link gets the base theme the user's widgets also use.
        wxRegEx link("href=\"([^\"]*)jquery\\.ui\\.all\\.css\"");
        ASSERT_TRUE(link.Matches(html)) << "the modal layer brings the page's jQuery UI theme";
        // The target folder is read from the generated link, so the copy has to follow
        // GeneratePage. Files of the same name in that folder are overwritten.
        ASSERT_TRUE(CopyTree(theme, out.Path() + "/" + link.GetMatch(html, 1)));
        // The user's script loads this file by its bare name, so it has to lie beside index.html.
        // Without it the onload handler never runs, the user's widgets are not started and "ready"
        // stays false.
        const wxString tabs = GetResourcesFolder() + "/library/jquery.ui.tabs.min.js";
        ASSERT_TRUE(wxCopyFile(tabs, out.File("jquery.ui.tabs.min.js")));

        const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), {"index.html"});
        // Tells a checker that could not run from one that ran and found errors, which the next
        // line reports.
        ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
        EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

        // The same expression runs before and after the steps, so both results have the same
        // fields. The double negation matters because JSON.stringify drops undefined values, and
        // "ready" would vanish instead of reading false. dialog('widget') is the frame jQuery UI
        // puts around the content, which carries the title bar and border, while userContent reads
        // the padding of the content element itself.
        const wxString state =
            "eval:JSON.stringify({ready:!!window.widgetsReady,"
            "modalOpen:$('#Modal1').dialog('isOpen'),"
            "modalTitle:$('.Modal1-dialog .ui-dialog-titlebar').is(':visible'),"
            "modalBorder:$('.Modal1-dialog').css('border-top-width'),"
            "modalPadding:$('.Modal1-dialog').css('padding-top'),"
            "close:$('#Modal1-close').length,"
            "userOpen:$('#userDialog').dialog('isOpen'),"
            "userTitle:$('#userDialog').dialog('widget').find('.ui-dialog-titlebar').is(':visible'),"
            "userBorder:$('#userDialog').dialog('widget').css('border-top-width'),"
            "userPadding:$('#userDialog').dialog('widget').css('padding-top'),"
            "userContent:$('#userDialog').css('padding-top'),"
            "tabsBorder:$('#tabs').css('border-top-width'),"
            "tabsPadding:$('#tabs').css('padding-top'),"
            "tab:$('#tabs').tabs('option','active'),"
            "second:$('#tab-2').is(':visible')})";
        // The folder and page come first, then the steps in the order they run. The wait lets the
        // load event and the tabs script finish before the first look. The two action steps end in
        // ";1" so that their result is a plain number and not a jQuery object. The four evals give
        // results 0 to 3: state, tab switch, close, state.
        std::vector<wxString> args{out.Path(), "index.html", "wait:900", state,
                                   // The user's tab works while the modal layer is open.
                                   "eval:$('#tabs').tabs('option','active',1);1",
                                   // Escape closes the modal layer, not the user's dialog.
                                   "eval:$('#Modal1').dialog('close');1", "wait:600", state};
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string() << Joined(lines);
        EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
        EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
        const std::vector<wxString> evals = Lines(lines, "EVAL");
        // Has to stop the test on a wrong count, since results 0 and 3 are read by index below.
        ASSERT_EQ(evals.size(), 4u) << Joined(lines);
        const wxString& open = evals[0];
        EXPECT_TRUE(open.Contains(Field("ready", "true"))) << open;
        EXPECT_TRUE(open.Contains(Field("modalOpen", "true"))) << open;
        // The modal layer is a jQuery UI dialog too, but has to show no title bar, border or
        // padding. The user's dialog on the same page is checked for the opposite, so a style rule
        // reaching all dialogs would fail one side.
        EXPECT_TRUE(open.Contains(Field("modalTitle", "false"))) << open;
        EXPECT_TRUE(open.Contains(Field("modalBorder", "\\\"0px\\\""))) << open;
        EXPECT_TRUE(open.Contains(Field("modalPadding", "\\\"0px\\\""))) << open;
        EXPECT_TRUE(open.Contains(Field("close", "1"))) << open;
        // The user's dialog and tabs keep the theme's title bar, border and padding.
        EXPECT_TRUE(open.Contains(Field("userOpen", "true"))) << open;
        EXPECT_TRUE(open.Contains(Field("userTitle", "true"))) << open;
        EXPECT_TRUE(open.Contains(Field("userBorder", "\\\"1px\\\""))) << open;
        // Paddings are only checked for not being zero, so the test doesn't depend on the exact
        // pixel size the theme's values come to.
        EXPECT_FALSE(open.Contains(Field("userPadding", "\\\"0px\\\""))) << open;
        EXPECT_FALSE(open.Contains(Field("userContent", "\\\"0px\\\""))) << open;
        EXPECT_TRUE(open.Contains(Field("tabsBorder", "\\\"1px\\\""))) << open;
        EXPECT_FALSE(open.Contains(Field("tabsPadding", "\\\"0px\\\""))) << open;
        // Tabs count from 0, so "One" is active at first and the switch to 1 shows the "Two"
        // panel.
        EXPECT_TRUE(open.Contains(Field("tab", "0"))) << open;
        // Result 3 is the second state, taken after the tab switch, the close and the wait for the
        // closing to finish.
        const wxString& closed = evals[3];
        EXPECT_TRUE(closed.Contains(Field("modalOpen", "false"))) << closed;
        // Closing one dialog has to leave the other open.
        EXPECT_TRUE(closed.Contains(Field("userOpen", "true"))) << closed;
        EXPECT_TRUE(closed.Contains(Field("tab", "1"))) << closed;
        EXPECT_TRUE(closed.Contains(Field("second", "true"))) << closed;
    }
}

TEST(LayerSite, AutoHidingHeaderStaysOnTouchScreens)
{
    for (int version : {0, 1, 2})
    {
        SCOPED_TRACE(version);
        CWidgetSite site;
        // At the top and 80 high, so its bottom edge is at 80 while shown and at 0 once it has
        // slid out. That edge is what the test measures.
        CWebPageHeader* header = site.Add(new CWebPageHeader(wxRect(0, 0, 970, 80)), "PageHeader1");
        header->m_nHeaderMode = CWebPageHeader::HeaderFullscreen;
        header->m_nAnimationType = CWebPageHeader::AnimationSlide;
        // The delay of 300 and the animation of 100 come to 400, well within the 900 the driver
        // waits before it looks.
        header->m_nAnimationDelay = 300;
        header->m_nAnimationDuration = 100;
        CWebPageFooter* footer = site.Add(new CWebPageFooter(wxRect(0, 1340, 970, 60)), "PageFooter1");
        footer->m_nHeaderMode = CWebPageHeader::HeaderFullscreen;
        // The footer fades where the header slides, so one page covers both kinds: a slide shows
        // in the position, a fade in the opacity.
        footer->m_nAnimationType = CWebPageHeader::AnimationFade;
        footer->m_nAnimationDuration = 100;
        // A touch screen, faked before the page's scripts run: the page
        // opened with "#touch" has touch events.
        site.item->m_Page.m_strHeadHtml = "<script>if (location.hash === '#touch') window.ontouchstart = null;</script>";
        site.item->m_Page.m_nJQueryVersion = version;

        testutil::CTempDir out;
        // Published once for both runs below, which differ only in the hash of the address.
        site.doc.GeneratePage(nullptr, site.item, true, 0, out.Path(), false);
        ASSERT_TRUE(wxFileExists(out.File("index.html")));

        // The "in" test asks whether the property exists, so the null set in the page head is
        // enough to count as touch. Rounding takes off any fraction of a pixel left in the
        // header's position.
        const wxString state = "eval:JSON.stringify({touch:('ontouchstart' in window),"
                               "h:Math.round(document.getElementById('PageHeader1').getBoundingClientRect().bottom),"
                               "f:$('#PageFooter1').css('opacity'),"
                               "zone:$('#PageHeader1_sensitive').is(':visible')})";
        for (const char* page : {"index.html#touch", "index.html"})
        {
            SCOPED_TRACE(page);
            // The mouse leaving the header asks it to hide, as on a desktop.
            std::vector<wxString> args{out.Path(), page, "eval:$('#PageHeader1').trigger('mouseleave');1", "wait:900",
                                       state};
            wxArrayString lines;
            wxString error;
            ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error))
                << error.utf8_string() << Joined(lines);
            EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
            EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
            const std::vector<wxString> evals = Lines(lines, "EVAL");
            // The trigger and the state give one result each, and the state is read at index 1.
            ASSERT_EQ(evals.size(), 2u) << Joined(lines);
            const wxString& shown = evals[1];
            if (wxString(page).Contains("touch"))
            {
                // On a touch screen nothing could bring it back: it stays.
                EXPECT_TRUE(shown.Contains(Field("touch", "true"))) << shown;
                EXPECT_TRUE(shown.Contains(Field("h", "80"))) << shown;
                EXPECT_TRUE(shown.Contains(Field("f", "\\\"1\\\""))) << shown;
                // The sensitive zone is there to bring a hidden header back, so it stays hidden
                // while the header is shown.
                EXPECT_TRUE(shown.Contains(Field("zone", "false"))) << shown;
            }
            else
            {
                EXPECT_TRUE(shown.Contains(Field("touch", "false"))) << shown;
                // The header has moved up by its full height of 80, so its bottom edge is at 0,
                // and the footer has faded to opacity 0.
                EXPECT_TRUE(shown.Contains(Field("h", "0"))) << shown;
                EXPECT_TRUE(shown.Contains(Field("f", "\\\"0\\\""))) << shown;
                // With the header gone, the zone has to be there for the mouse to call it back.
                EXPECT_TRUE(shown.Contains(Field("zone", "true"))) << shown;
            }
        }
    }
}
