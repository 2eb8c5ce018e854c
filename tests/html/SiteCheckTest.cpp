// The checks that generated sites go through (markup checker, headless
// browser) and the site library files, on small hand-written pages.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"

#include "html/HtmlGenerator.h"
#include "TestBoxObject.h"

#include <gtest/gtest.h>

#include <memory>

using namespace sitecheck;

namespace
{
// Returns void because ASSERT_TRUE needs that. A failed write ends this helper, not the test that
// called it.
void WritePage(const testutil::CTempDir& dir, const wxString& name, const wxString& html)
{
    ASSERT_TRUE(CHtmlGenerator::SaveFile(dir.File(name), html, false)) << name;
}

// The outer element carries the position and the inner one fills it at 100%, so both are expected
// at (10, 20) with 100 x 50. The first test repeats these numbers; change them together.
const char* const ValidPage =
    "<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>Valid</title>\r\n"
    "</head>\r\n<body>\r\n"
    "<div id=\"bz_Box1\" style=\"position:absolute;left:10px;top:20px;width:100px;height:50px;z-index:0;\">\r\n"
    "<div id=\"Box1\" style=\"position:absolute;left:0px;top:0px;width:100%;height:100%;\">Box</div>\r\n"
    "</div>\r\n</body>\r\n</html>";

// A console error, an uncaught script error, a missing script and markup
// that the checker refuses.
const char* const BrokenPage =
    "<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>Broken</title>\r\n"
    "<script src=\"js/missing.js\"></script>\r\n"
    "<script>console.error('broken on purpose'); NoSuchFunction();</script>\r\n"
    "</head>\r\n<body>\r\n<p><div>unclosed</p>\r\n</body>\r\n</html>";

// The site script and the plug-ins move, turn and scale elements once the
// document is ready.
const char* const ScriptPage =
    "<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>Scripts</title>\r\n"
    "<script src=\"js/jquery-1.11.2.min.js\"></script>\r\n"
    "<script src=\"js/jquery.ui.effect.min.js\"></script>\r\n"
    "<script src=\"js/jquery.ui.effect-blind.min.js\"></script>\r\n"
    "<script src=\"js/bz.rotate.min.js\"></script>\r\n"
    "<script src=\"js/jquery.2dtransform.js\"></script>\r\n"
    "<script src=\"js/brs3.min.js\"></script>\r\n"
    "<script>\r\n$(document).ready(function()\r\n{\r\n"
    "   MoveObject('bz_Box1', 30, 40);\r\n"
    "   ShowObject('bz_Box2', 0);\r\n"
    "   Rotate('bz_Box1', 90);\r\n"
    "   $('#Box3').css('rotate', '45deg').css('scale', 2);\r\n"
    "   if ($('#Box3').css('rotate') != '45deg') console.error('rotate not kept');\r\n"
    "   ShowObjectWithEffect('bz_Box2', 1, 'blindvertical', 0);\r\n"
    "   Toggle('bz_Box2', '', 0);\r\n"
    "   AnimationPause('Box1');\r\n"
    "   ShowObject('NoSuchElement', 1);\r\n"
    "});\r\n</script>\r\n"
    "</head>\r\n<body>\r\n"
    "<div id=\"bz_Box1\" style=\"position:absolute;left:10px;top:20px;width:100px;height:50px;\">"
    "<div id=\"Box1\">1</div></div>\r\n"
    "<div id=\"bz_Box2\" style=\"position:absolute;left:200px;top:20px;width:100px;height:50px;\">2</div>\r\n"
    "<div id=\"Box3\" style=\"position:absolute;left:400px;top:20px;width:10px;height:10px;\">3</div>\r\n"
    "</body>\r\n</html>";
} // namespace

TEST(SiteCheck, ValidPagePassesAndBrokenPageFails)
{
    testutil::CTempDir dir;
    WritePage(dir, "valid.html", ValidPage);
    WritePage(dir, "broken.html", BrokenPage);

    const CValidation validation = ValidateHtml(dir.Path(), {"valid.html", "broken.html"});
    // A checker that did not start reports no messages, which would look like valid pages, so the
    // test stops here with the reason.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    // One run of the checker for both pages: only the broken one is reported.
    bool brokenReported = false;
    for (const CHtmlMessage& message : validation.m_arrMessages)
    {
        // Any message about valid.html fails here, which proves that the good page passes even in
        // a run that also finds errors.
        EXPECT_EQ(message.m_strFile, "broken.html") << message.m_strText.utf8_string();
        brokenReported = true;
    }
    EXPECT_TRUE(brokenReported) << "the checker found nothing wrong with the broken page";
    // HtmlIsValid judges the whole run, so errors in one of the two pages are enough for it to
    // refuse.
    EXPECT_FALSE(HtmlIsValid(validation));

    // Each entry names a page and the element ids to measure on it. "Missing" is not in the page
    // on purpose: it must come back without a box and must not make the page count as faulty.
    const CBrowserCheck check = CheckInBrowser(dir.Path(), {{"valid.html", {"bz_Box1", "Box1", "Missing"}},
                                                            {"broken.html", {}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    ASSERT_EQ(check.m_arrPages.size(), 2u);

    const CPageReport* valid = check.Find("valid.html");
    ASSERT_NE(valid, nullptr);
    EXPECT_TRUE(PageIsClean(*valid));
    EXPECT_TRUE(ElementIsAt(*valid, "bz_Box1", 10, 20, 100, 50));
    // Inside its parent this element stands at 0, 0. Expecting 10, 20 shows that places are
    // measured from the page and not from the parent element.
    EXPECT_TRUE(ElementIsAt(*valid, "Box1", 10, 20, 100, 50));
    EXPECT_FALSE(valid->HasBox("Missing"));

    const CPageReport* broken = check.Find("broken.html");
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(PageIsClean(*broken));
    // Has to be an ASSERT, as the next line reads element 0. The missing script is the one request
    // of this page that may fail.
    ASSERT_EQ(broken->m_arrFailedRequests.size(), 1u);
    EXPECT_NE(broken->m_arrFailedRequests[0].find("js/missing.js"), wxString::npos);
    bool consoleError = false;
    bool scriptError = false;
    // The logged error and the uncaught one arrive in the same list, so each text is tested for
    // both and neither their order nor other entries matter.
    for (const wxString& text : broken->m_arrConsoleErrors)
    {
        consoleError = consoleError || text.Contains("broken on purpose");
        scriptError = scriptError || text.Contains("NoSuchFunction");
    }
    EXPECT_TRUE(consoleError);
    EXPECT_TRUE(scriptError);
}

TEST(SiteCheck, SiteScriptAndPluginsWorkInTheBrowser)
{
    testutil::CTempDir dir;
    const wxString js = dir.File("js");
    // These are the names in ScriptPage's script tags, copied into the js folder those tags point
    // to. Stopping at a file that cannot be copied gives a clearer message than the failed
    // requests that would follow in the browser.
    for (const char* name : {"jquery-1.11.2.min.js", "jquery.ui.effect.min.js", "jquery.ui.effect-blind.min.js",
                             "bz.rotate.min.js", "jquery.2dtransform.js", "brs3.min.js"})
        ASSERT_TRUE(CHtmlGenerator::CopyLibraryFile(name, js))
            << name << " is not in " << CHtmlGenerator::GetLibraryFolder().utf8_string();
    WritePage(dir, "scripts.html", ScriptPage);

    const CBrowserCheck check = CheckInBrowser(dir.Path(), {{"scripts.html", {"bz_Box1", "bz_Box2"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const CPageReport* page = check.Find("scripts.html");
    ASSERT_NE(page, nullptr);
    // Covers more than loading: the page itself logs an error when the rotate value is not kept,
    // and ShowObject is called for an element that does not exist, which has to pass without an
    // error.
    EXPECT_TRUE(PageIsClean(*page));
    // Turned by 90 degrees about its centre, the moved box covers 50 x 100.
    EXPECT_TRUE(ElementIsAt(*page, "bz_Box1", 55, 15, 50, 100));
    // The script hides the box, shows it with an effect and toggles it. An element that is not
    // displayed has an empty rectangle at the origin, hence the four zeros.
    EXPECT_TRUE(ElementIsAt(*page, "bz_Box2", 0, 0, 0, 0)) << "toggled off again after being shown";
}

TEST(SiteCheck, LibraryHoldsEveryVersionOfJQuery)
{
    testutil::CTempDir dir;
    for (const char* name : {"jquery-1.7.2.min.js", "jquery-1.11.2.min.js", "jquery-2.1.3.min.js", "swfobject.js",
                             "jquery.ui.effect-slide.min.js", "jquery.ui.tabs.min.js"})
        EXPECT_TRUE(CHtmlGenerator::CopyLibraryFile(name, dir.Path())) << name;
    // The path leads to a file that the library does hold, as the test before copies it by its
    // plain name. It is refused for leaving the library folder, not for being absent.
    EXPECT_FALSE(CHtmlGenerator::CopyLibraryFile("../library/brs3.min.js", dir.Path()));
    EXPECT_FALSE(CHtmlGenerator::CopyLibraryFile("no-such-file.js", dir.Path()));
}

TEST(TestBoxObject, IsCreatedByClassName)
{
    // wxWidgets finds the class by its registered name and returns null if there is none. The
    // caller owns the new object, so a unique_ptr takes it.
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("CTestBoxObject"));
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(CBriselObject)));
    // The test by name has to accept a base class of the object, as IsKindOf does, and answer
    // false for a name that no class has.
    EXPECT_TRUE(CHtmlGenerator::IsKindOfClass(object.get(), "CBriselObject"));
    EXPECT_FALSE(CHtmlGenerator::IsKindOfClass(object.get(), "CNoSuchKind"));
}
