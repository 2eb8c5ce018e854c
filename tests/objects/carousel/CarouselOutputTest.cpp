// What a carousel writes into a published page: the document-ready script
// (exact for a new carousel, and valid whatever its ID holds), the script
// files per mode and easing, its style rules and body, its breakpoint
// rules and the pictures it publishes (also into a folder that refuses
// them).
#include "CarouselTestSite.h"

#include "common/TestHelpers.h"
#include "core/PageBuffer.h"
#include "model/EventEx.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <cstdio>
#include <sys/stat.h>

using carouseltest::CCarouselSite;

namespace
{
// Runs the command through the shell and gathers all it prints, with stderr folded into the same
// text so that a failing check can show the reason. The result is the wait status from pclose, not
// the plain exit code: 0 still means success, but an exit code of 1 comes back as 256 on Linux. -1
// means that the pipe could not be opened.
int RunCommand(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t count;
    // Reads until end of file before pclose, so a command that prints more than the pipe holds is
    // not left blocked or cut off. The buffer is appended by count because fread does not end it
    // with a zero.
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    return pclose(pipe);
}

wxString Html(CWebCarousel& carousel)
{
    return carousel.GetHTMLCode(false);
}

// The list keeps the order in which IncludeResource adds the files. The tests join it with blanks
// and compare the whole text, so a swapped, doubled or additional file fails as well as one left
// out.
wxArrayString Resources(CWebCarousel& carousel)
{
    wxArrayString files;
    carousel.IncludeResource(files);
    return files;
}

// The files below folder, relative, sorted.
wxString Listing(const wxString& folder)
{
    wxArrayString files;
    // GetAllFiles goes into subfolders and gives paths that begin with folder. The cut below drops
    // that prefix and one separator, so folder must come without a trailing slash.
    wxDir::GetAllFiles(folder, &files);
    for (wxString& file : files)
        file = file.Mid(folder.length() + 1);
    // The order in which a directory is read is not fixed, so the names are sorted to make the
    // joined text comparable.
    files.Sort();
    return wxJoin(files, ' ');
}
} // namespace

// The script is compared as a whole, so a new option, another order or a changed line end fails
// here. The later tests look only for single lines, which leaves this as the one check of the
// complete text.
TEST(CarouselOutput, ANewCarouselWritesItsOptionsTheScrollingCallAndTheButtons)
{
    CCarouselSite site(4);
    EXPECT_EQ(site.carousel->GetDocumentReadyScript(),
              "   var Carousel1Opts =\r\n"
              "   {\r\n"
              "      delay: 3000,\r\n"
              "      duration: 500,\r\n"
              "      easing: 'linear',\r\n"
              "      mode: 'forward',\r\n"
              "      direction: '',\r\n"
              "      pagination: true,\r\n"
              "      pagination_img_default: 'images/page_default.png',\r\n"
              "      pagination_img_active: 'images/page_active.png',\r\n"
              "      start: 0,\r\n"
              "      width: 400\r\n"
              "   };\r\n"
              "   $(\"#Carousel1\").carousel(Carousel1Opts);\r\n"
              "   $(\"#Carousel1_back a\").click(function()\r\n"
              "   {\r\n"
              "      $('#Carousel1').carousel('prev');\r\n"
              "   });\r\n"
              "   $(\"#Carousel1_next a\").click(function()\r\n"
              "   {\r\n"
              "      $('#Carousel1').carousel('next');\r\n"
              "   });\r\n");
    // Scripts load in the order of this list, and a jQuery plug-in needs jQuery to be there
    // already, so jQuery has to come first.
    EXPECT_EQ(wxJoin(Resources(*site.carousel), ' '), "jquery-1.11.2.min.js bz.carousel.min.js");
    const wxString html = Html(*site.carousel);
    size_t frames = 0;
    // The searched text includes the closing bracket right after the class, so a frame that
    // carries a style attribute is not counted. Four matches for four panels therefore also show
    // that no frame starts hidden in this mode.
    for (size_t at = html.find("<div class=\"frame\">"); at != wxString::npos; at = html.find("<div class=\"frame\">", at + 1))
        ++frames;
    EXPECT_EQ(frames, 4u) << html;
    // Panel IDs count from 1, unlike the frame indexes in the script, which start at 0.
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(html.Contains(wxString::Format("id=\"Carousel1Panel%d\"", i))) << html;
    EXPECT_FALSE(html.Contains("display:none"));
    EXPECT_TRUE(html.StartsWith("<div id=\"Carousel1\" style=\"position:absolute\">\r\n<div class=\"frame\">\r\n"));
    EXPECT_TRUE(html.Contains("<div id=\"Carousel1_back\" style=\"position:absolute;left:4px;top:45%;width:30px;"
                              "height:30px;z-index:999\"><a style=\"cursor:pointer\"><img alt=\"Back\" "
                              "style=\"border-width:0\" src=\"images/carousel_back.png\"></a></div>\r\n"))
        << html;
    EXPECT_TRUE(html.Contains("<div id=\"Carousel1_next\" style=\"position:absolute;right:4px;top:45%;"));
}

// Each row sets a mode and an easing and names the option lines and script files expected from
// them. Modes from 5 on switch to the effects script and its method name; most of them also bring
// the file of their own jQuery UI effect. Rows 2 and 4 differ in the easing too: the linear row
// gets by without the effect core, while 'swing' pulls it in even for a scrolling mode.
TEST(CarouselOutput, ModesAndEasingsChooseTheScriptAndItsFiles)
{
    const struct
    {
        int mode;
        int easing;
        bool breakpoints;
        // Several expected lines share one string, parted by '|'. They are looked up one by one,
        // so their order in the script is not checked.
        const char* lines; // the mode, direction and scale lines
        const char* files;
    } cases[] = {
        {0, 0, false, "mode: 'forward',|direction: '',", "jquery-1.11.2.min.js bz.carousel.min.js"},
        {2, 1, false, "mode: 'forward-backward',", "jquery-1.11.2.min.js bz.carousel.min.js"},
        {4, 2, false, "easing: 'swing',", "jquery-1.11.2.min.js jquery.ui.effect.min.js bz.carousel.min.js"},
        {5, 0, false, "mode: 'fade',", "jquery-1.11.2.min.js jquery.ui.effect.min.js jquery.ui.effect-fade.min.js bz.carousel.effects.min.js"},
        {7, 4, true, "mode: 'slide',|direction: 'right',|scalemode: 2,|easing: 'easeOutQuad',",
         "jquery-1.11.2.min.js jquery.ui.effect.min.js jquery.ui.effect-slide.min.js bz.carousel.effects.min.js"},
        {11, 0, false, "mode: 'blind',|direction: 'vertical',", "jquery-1.11.2.min.js jquery.ui.effect.min.js jquery.ui.effect-blind.min.js bz.carousel.effects.min.js"},
        {12, 0, false, "mode: 'clip',|direction: 'horizontal',", "jquery-1.11.2.min.js jquery.ui.effect.min.js jquery.ui.effect-clip.min.js bz.carousel.effects.min.js"},
        {16, 0, false, "mode: 'drop',|direction: 'up',", "jquery-1.11.2.min.js jquery.ui.effect.min.js jquery.ui.effect-drop.min.js bz.carousel.effects.min.js"},
        {18, 0, false, "mode: 'fold',", "jquery-1.11.2.min.js jquery.ui.effect.min.js jquery.ui.effect-fold.min.js bz.carousel.effects.min.js"},
        {19, 0, false, "mode: 'puff',", "jquery-1.11.2.min.js jquery.ui.effect.min.js jquery.ui.effect-scale.min.js bz.carousel.effects.min.js"},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << k.mode << ", easing " << k.easing);
        CCarouselSite site(3);
        CWebCarousel& c = *site.carousel;
        c.m_nSlideMode = k.mode;
        c.m_nCarouselEasing = k.easing;
        if (k.breakpoints)
            site.item->m_Page.m_arrBreakPoints.Add(CBreakPoint());
        CEventEx event;
        // The number in the event name counts panels from 1, while the script switches on an index
        // from 0: "activate [02]" has to come out as "case 1:".
        event.m_strEvent = "activate [02]";
        event.m_nAction = CEventEx::ActionJavascript;
        event.m_strScript = "$('#Carousel1').carousel('next')";
        c.m_arrEvents.Add(event);
        const wxString script = c.GetDocumentReadyScript();
        // The six leading blanks and the line end are part of the search, so an option must fill
        // its whole line. A longer value that merely begins the same way does not pass.
        for (const wxString& line : wxSplit(k.lines, '|'))
            EXPECT_TRUE(script.Contains("      " + line + "\r\n")) << line << "\n" << script;
        const wxString method = k.mode >= 5 ? "carouseleffects" : "carousel";
        EXPECT_TRUE(script.Contains("   $(\"#Carousel1\")." + method + "(Carousel1Opts);\r\n")) << script;
        // This is the call behind the back and next buttons, told from the event's own statement
        // by its indent of six blanks instead of twelve. It must follow the mode, whereas the
        // event's statement must not.
        EXPECT_TRUE(script.Contains("      $('#Carousel1')." + method + "('next');\r\n")) << script;
        // The panel's statements stay as the events wrote them.
        EXPECT_TRUE(script.Contains("         case 1:\r\n            $('#Carousel1').carousel('next');\r\n"
                                    "            break;\r\n"))
            << script;
        EXPECT_EQ(wxJoin(Resources(c), ' '), k.files);
        // The frames after the first start hidden in the effect modes.
        EXPECT_EQ(Html(c).Contains("<div class=\"frame\" style =\"display:none\">"), k.mode >= 5);
    }
}

// The modes stand on both sides of the change at 5: 0 and 4 scroll, 5 and 19 use effects. The
// button itself has no mode, so the method name has to be found through the carousel that the
// event names as its target.
TEST(CarouselOutput, ActionsAimedAtACarouselCallTheScriptOfItsMode)
{
    for (int mode : {0, 4, 5, 19})
    {
        SCOPED_TRACE(mode);
        CCarouselSite site(2);
        site.carousel->m_nSlideMode = mode;
        CWebLayer* button = new CWebLayer(wxRect(600, 10, 40, 40));
        site.doc.Add(site.item, button);
        CEventEx event;
        event.m_strEvent = "onclick";
        event.m_nAction = CEventEx::ActionSlideShowPrevious;
        event.m_strTarget = "Carousel1";
        const wxString method = mode >= 5 ? "carouseleffects" : "carousel";
        EXPECT_EQ(button->GetEventValue(event), "$('#Carousel1')." + method + "('prev')");
    }
}

TEST(CarouselOutput, StyleRulesPlaceTheFramesAndTheIcons)
{
    CCarouselSite site(3);
    CWebCarousel& c = *site.carousel;
    // The height is fixed here because the expected numbers follow from it: the frame rule repeats
    // 300, and the icon row's top margin of 132 is (300 - 36) / 2, which centres a row 36 pixels
    // high. A change of the height or of the icon padding moves that margin.
    c.m_rect.height = 300;
    c.m_nIconVerticalAlign = 1;
    c.m_nIconHorizontalAlign = 2;
    const wxString css = c.GetCSS();
    EXPECT_TRUE(css.StartsWith("#bz_Carousel1\r\n{\r\n")) << css;
    EXPECT_TRUE(css.Contains("#Carousel1 .frame\r\n{\r\n   width: 400px;\r\n   display: inline-block;\r\n"
                             "   float: left;\r\n   height: 300px;\r\n}\r\n"))
        << css;
    EXPECT_TRUE(css.Contains("#bz_Carousel1 .pagination\r\n{\r\n   top: 0;\r\n   left: 0;\r\n   position: absolute;\r\n"
                             "   text-align: right;\r\n   vertical-align: middle;\r\n   width: 100%;\r\n"
                             "   z-index: 999;\r\n   margin-top: 132px;\r\n}\r\n"))
        << css;
    EXPECT_TRUE(css.Contains("#bz_Carousel1 .pagination img\r\n{\r\n   border-style: none;\r\n"
                             "   padding: 12px 12px 12px 12px;\r\n   vertical-align: top;\r\n}\r\n"));
    // The rules use both "bz_Carousel1" and "Carousel1". The ID must read as before afterwards,
    // since the breakpoint rules further down are built from the same object.
    EXPECT_EQ(c.m_strID, "Carousel1") << "the name is given back";
    c.m_nPaginationMode = 0;
    EXPECT_FALSE(c.GetCSS().Contains(".pagination"));
    // Only the first two numbers, the width and the height, show up in the rule; 480 and 0 leave
    // no trace in it.
    EXPECT_EQ(c.GetBreakPointCSS(320, 200, 480, 0), "#Carousel1 .frame\r\n{\r\n   width: 320px;\r\n   height: 200px;\r\n}\r\n");
    // An inline style wins over a style sheet rule unless the rule is marked !important. With
    // inline styles kept, the breakpoint sizes would otherwise have no effect.
    site.doc.m_bKeepInlineStyles = true;
    EXPECT_EQ(c.GetBreakPointCSS(320, 200, 480, 0),
              "#Carousel1 .frame\r\n{\r\n   width: 320px !important;\r\n   height: 200px !important;\r\n}\r\n");
}

// The names hold what breaks a script in different ways: a hyphen or a leading digit cannot stand
// in a variable name such as the one made for the options, quotes and a backslash upset string
// literals, and a closing script tag ends the element in the page. Each name runs in a scrolling
// and in an effects mode, because the two write different calls.
TEST(CarouselOutput, ScriptsStayValidWhateverTheIDHolds)
{
    const wxString names[] = {wxS("main-carousel"), wxS("1st"), wxS("a\"b'c</script>"), wxS("carousel(x"),
                              wxS("n\\\u00e9\u4e2d$")};
    testutil::CTempDir dir;
    int checked = 0;
    for (const wxString& name : names)
        for (int mode : {0, 9})
        {
            CCarouselSite site(2);
            CWebCarousel& c = *site.carousel;
            c.m_strID = name;
            c.m_nSlideMode = mode;
            c.m_nPaginationMode = 2;
            c.m_strImageDefault = "/pics/it's \"x\".png";
            CEventEx event;
            event.m_strEvent = "activate [01]";
            event.m_nAction = CEventEx::ActionShow;
            // Aiming the event at the carousel itself takes the odd name into the panel statements
            // too, not just into the options and selectors.
            event.m_strTarget = name;
            c.m_arrEvents.Add(event);
            const wxString script = c.GetDocumentReadyScript();
            SCOPED_TRACE(script.utf8_string());
            // HTML matches tag names without regard to case and ends a script at this text even
            // inside a string literal, so the lowered script is searched.
            EXPECT_FALSE(script.Lower().Contains("</script"));
            const wxString file = dir.File(wxString::Format("script%d.js", checked++));
            {
                // The inner block closes the file before node opens it. Without that, buffered
                // text could be missing from the disk and a cut-off script would be judged.
                wxFFile out(file, "wb");
                ASSERT_TRUE(out.IsOpened());
                ASSERT_TRUE(out.Write("$(document).ready(function()\n{\n" + script + "});\n", wxConvUTF8));
            }
            std::string output;
            // With --check node only parses the file, so neither jQuery nor a page is needed. The
            // path stands in single quotes for the shell and must not contain one itself.
            EXPECT_EQ(RunCommand("node --check '" + file.utf8_string() + "'", output), 0) << output;
            const wxString html = Html(c);
            EXPECT_FALSE(html.Contains("\"b'c<")) << html;
            EXPECT_FALSE(html.Lower().Contains("</script")) << html;
        }
    // Five names times two modes; a name added to the list changes this number.
    EXPECT_EQ(checked, 10);
}

// Checks the exact set of published files, so a picture that the settings do not call for fails as
// much as one left out. With size 9 and a red icon the file names carry the size and colours,
// whereas the first row's settings give the plain names.
TEST(CarouselOutput, PublishingWritesTheButtonsAndIconsItNeeds)
{
    const struct
    {
        bool navigation;
        int pagination;
        int size;
        wxColour icon;
        const char* files;
    } cases[] = {
        {true, 1, 12, *wxWHITE, "images/carousel_back.png images/carousel_next.png images/page_active.png images/page_default.png"},
        {false, 0, 12, *wxWHITE, ""},
        {false, 1, 9, wxColour(255, 0, 0), "images/page_active_9_000000.png images/page_default_9_FF0000_000000.png"},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.files);
        CCarouselSite site(2);
        CWebCarousel& c = *site.carousel;
        c.m_bEnableNavigation = k.navigation;
        c.m_nPaginationMode = k.pagination;
        c.m_nIconSize = k.size;
        c.m_colIcon = k.icon;
        testutil::CTempDir out;
        wxString folder = out.Path();
        EXPECT_TRUE(c.CopyObjectSpecificFiles(folder, false)) << c.GetPublishError();
        EXPECT_EQ(Listing(out.Path()), k.files);
        if (k.navigation)
        {
            wxImage back(out.File("images/carousel_back.png"));
            // The pixel reads below need a loaded picture, so the test stops here if the file is
            // not a valid image.
            ASSERT_TRUE(back.IsOk());
            EXPECT_EQ(back.GetSize(), wxSize(30, 30));
            EXPECT_TRUE(back.HasAlpha());
            EXPECT_EQ(back.GetAlpha(0, 0), 0);
            EXPECT_EQ(back.GetAlpha(15, 15), 255);
        }
        if (k.pagination == 1)
        {
            const wxString script = c.GetDocumentReadyScript();
            // Ties the script to the folder: the name written into the options must be that of the
            // file opened next, or the page would ask for a picture that was not published.
            EXPECT_TRUE(script.Contains("'images/" + c.GetDefaultIconName() + "'")) << script;
            wxImage icon(out.File("images/" + c.GetDefaultIconName()));
            ASSERT_TRUE(icon.IsOk());
            EXPECT_EQ(icon.GetSize(), wxSize(k.size + 3, k.size + 3));
            EXPECT_EQ(icon.GetAlpha(0, 0), 0) << "transparent corners";
            // The picture is three pixels larger than the icon size, so size 9 gives 12 by 12 with
            // its middle at 6, and size 12 gives 15 by 15 with its middle at 7.
            const int middle = (k.size + 3) / 2;
            EXPECT_EQ(icon.GetAlpha(middle, middle), 255);
            EXPECT_EQ(wxColour(icon.GetRed(middle, middle), icon.GetGreen(middle, middle), icon.GetBlue(middle, middle)),
                      k.icon);
        }
    }
}

TEST(CarouselOutput, AMissingPictureOrARefusingFolderFailsThePublishWithTheFileNamed)
{
    CCarouselSite site(2);
    CWebCarousel& c = *site.carousel;
    c.m_strPreviousImage = "/nowhere/arrow-left.png";
    testutil::CTempDir out;
    wxString folder = out.Path();
    EXPECT_FALSE(c.CopyObjectSpecificFiles(folder, false));
    EXPECT_TRUE(c.GetPublishError().Contains("arrow-left.png")) << c.GetPublishError();
    // The HTML still names the picture the user chose.
    EXPECT_TRUE(Html(c).Contains("src=\"images/arrow-left.png\""));

    // Dropping the unreadable picture leaves the locked folder as the only cause of failure in the
    // second half.
    c.m_strPreviousImage.clear();
    testutil::CTempDir locked;
    wxString target = locked.Path();
    // The folder is made beforehand so that its rights can be taken away: 0555 lets it be listed
    // and entered but lets no file be created in it.
    ASSERT_TRUE(wxFileName::Mkdir(locked.File("images")));
    ::chmod(locked.File("images").fn_str(), 0555);
    // Starts as true so that the check below fails if the copy did not run at all.
    bool copied = true;
    // Permission bits do not stop root, so a plain call would succeed when the tests run as root.
    testutil::RunWithFilePermissionsEnforced([&]() { copied = c.CopyObjectSpecificFiles(target, false); });
    ::chmod(locked.File("images").fn_str(), 0755);
    EXPECT_FALSE(copied);
    // Accepts either a button or an icon, so the order in which the pictures are written stays
    // free.
    EXPECT_TRUE(c.GetPublishError().Contains("carousel_back.png") || c.GetPublishError().Contains("page_"))
        << c.GetPublishError();
}
