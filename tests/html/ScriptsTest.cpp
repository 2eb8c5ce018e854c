// The end of the head: script includes (with the page's jQuery version and
// the files its event actions need), the objects' head HTML, the site
// script, the document-ready block and the page's own head HTML.
#include "common/TestHelpers.h"
#include "DocumentSections.h"

#include <wx/dir.h>
#include <wx/filefn.h>

#include <gtest/gtest.h>

using Sections = CHtmlGeneratorDocumentSections;

namespace
{
// Runs the one step under test and returns the text it appended to an empty document. Without a
// folder a test looks at the text alone; with one, the site script is also written to disk. The
// generator is passed by reference because the step can add to its resource list, which some tests
// read afterwards.
wxString Scripts(CHtmlGenerator& generator, CPageTexts& texts, const wxString& folder = wxString())
{
    wxString document;
    Sections::Scripts(generator, document, folder, texts);
    return document;
}

// The exact line expected for one script, CR LF included. The default folder matches the
// sub-folder that ScriptTexts sets; tests without a sub-folder pass an empty text.
wxString Include(const wxString& name, const wxString& folder = "js/")
{
    return "<script type=\"text/javascript\" src=\"" + folder + name + "\"></script>\r\n";
}

wxString Includes(std::initializer_list<const char*> names)
{
    wxString text;
    for (const char* name : names)
        text += Include(name);
    return text;
}

// The thirteen effect files in the order the page has to include them, with the shared base file
// ahead of the single effects. Tests compare whole texts, so a change of order here changes what
// they expect.
const std::initializer_list<const char*> kEffects = {
    "jquery.ui.effect.min.js",         "jquery.ui.effect-blind.min.js",   "jquery.ui.effect-bounce.min.js",
    "jquery.ui.effect-clip.min.js",    "jquery.ui.effect-drop.min.js",    "jquery.ui.effect-explode.min.js",
    "jquery.ui.effect-fade.min.js",    "jquery.ui.effect-fold.min.js",    "jquery.ui.effect-highlight.min.js",
    "jquery.ui.effect-pulsate.min.js", "jquery.ui.effect-scale.min.js",   "jquery.ui.effect-shake.min.js",
    "jquery.ui.effect-slide.min.js"};

CPageTexts ScriptTexts()
{
    CPageTexts texts;
    texts.m_strJsSubFolder = "js";
    return texts;
}
} // namespace

TEST(Scripts, ShowActionNeedsOnlyTheSiteScript)
{
    CHtmlGenerator generator;
    generator.m_bShowHide = true;
    CPageTexts texts = ScriptTexts();
    // The site script is included without being put on the resource list, which is why the list is
    // still empty on the next line.
    EXPECT_EQ(Scripts(generator, texts), Include("brs3.min.js"));
    EXPECT_EQ(generator.m_Resources.GetCount(), 0u);
}

TEST(Scripts, ToggleNeedsJQueryAndEveryEffect)
{
    CHtmlGenerator generator;
    generator.m_bToggle = true;
    CPageTexts texts = ScriptTexts();
    EXPECT_EQ(Scripts(generator, texts),
              Include("jquery-1.11.2.min.js") + Includes(kEffects) + Include("brs3.min.js"));
    // The list keeps the additions for the files written with the page.
    EXPECT_EQ(generator.m_Resources.GetCount(), 14u);
    EXPECT_EQ(generator.m_Resources[0], "jquery-1.11.2.min.js");
}

TEST(Scripts, RotateIncludesThePlugInBeforeTheSiteScript)
{
    CHtmlGenerator generator;
    generator.m_bRotate = true;
    CPageTexts texts = ScriptTexts();
    EXPECT_EQ(Scripts(generator, texts), Includes({"jquery-1.11.2.min.js", "bz.rotate.min.js", "brs3.min.js"}));
}

TEST(Scripts, ObjectsFilesKeepTheirPlace)
{
    CHtmlGenerator generator;
    // The list starts with files that objects asked for, among them jQuery and one effect. Those
    // keep their places and are not added twice; the twelve missing effects follow, then the file
    // for animation. The style sheet stays on the list but gets no script line, so the page has 17
    // includes.
    generator.m_Resources.Add("bz.slideshow.js");
    generator.m_Resources.Add("bz.validation.css");
    generator.m_Resources.Add("jquery-1.11.2.min.js");
    generator.m_Resources.Add("jquery.ui.effect-fade.min.js");
    generator.m_bEffect = true;
    generator.m_bAnimate = true;
    CPageTexts texts = ScriptTexts();
    wxString expected = Includes({"bz.slideshow.js", "jquery-1.11.2.min.js", "jquery.ui.effect-fade.min.js",
                                  "jquery.ui.effect.min.js", "jquery.ui.effect-blind.min.js",
                                  "jquery.ui.effect-bounce.min.js", "jquery.ui.effect-clip.min.js",
                                  "jquery.ui.effect-drop.min.js", "jquery.ui.effect-explode.min.js",
                                  "jquery.ui.effect-fold.min.js", "jquery.ui.effect-highlight.min.js",
                                  "jquery.ui.effect-pulsate.min.js", "jquery.ui.effect-scale.min.js",
                                  "jquery.ui.effect-shake.min.js", "jquery.ui.effect-slide.min.js",
                                  "bz.rotate.min.js", "brs3.min.js"});
    EXPECT_EQ(Scripts(generator, texts), expected);
}

TEST(Scripts, JQueryVersion)
{
    // The last pair uses a number outside the known range, which falls back to the same file as 1.
    // No action is set, so the site script does not appear.
    const std::pair<int, const char*> cases[] = {
        {0, "jquery-1.7.2.min.js"}, {1, "jquery-1.11.2.min.js"}, {2, "jquery-2.1.3.min.js"}, {7, "jquery-1.11.2.min.js"}};
    for (const auto& [version, name] : cases)
    {
        CHtmlGenerator generator;
        generator.m_nJQueryVersion = version;
        generator.m_Resources.Add("jquery-1.11.2.min.js");
        generator.m_Resources.Add("jquery.ui.tabs.min.js");
        CPageTexts texts = ScriptTexts();
        EXPECT_EQ(Scripts(generator, texts), Include(name) + Include("jquery.ui.tabs.min.js")) << version;
        // The list keeps the name the objects asked for.
        EXPECT_EQ(generator.m_Resources[0], "jquery-1.11.2.min.js");
    }
}

TEST(Scripts, PopupWindowsNeedNoJQuery)
{
    CHtmlGenerator generator;
    generator.m_bPopupWindow = true;
    // A plain CPageTexts has no script sub-folder, so the include names the file without a folder
    // in front.
    CPageTexts texts;
    EXPECT_EQ(Scripts(generator, texts), Include("brs3.min.js", ""));
}

TEST(Scripts, EveryScriptActionIncludesTheSiteScript)
{
    // Pointers to members let one loop switch on a single flag at a time in a new generator. A
    // flag for a further script action has to be added here by hand to be covered.
    bool CHtmlGenerator::*const flags[] = {
        &CHtmlGenerator::m_bGoMenu,    &CHtmlGenerator::m_bPopupWindow, &CHtmlGenerator::m_bLightBox,
        &CHtmlGenerator::m_bShowHide,  &CHtmlGenerator::m_bMove,        &CHtmlGenerator::m_bRotate,
        &CHtmlGenerator::m_bToggle,    &CHtmlGenerator::m_bToggleStyle, &CHtmlGenerator::m_bSetImage,
        &CHtmlGenerator::m_bSetStyle,  &CHtmlGenerator::m_bAnimate,     &CHtmlGenerator::m_bMediaPlay,
        &CHtmlGenerator::m_bMediaPause, &CHtmlGenerator::m_bMediaStop,  &CHtmlGenerator::m_bWebStorage,
        &CHtmlGenerator::m_bEffect};
    for (size_t i = 0; i < std::size(flags); ++i)
    {
        CHtmlGenerator generator;
        generator.*flags[i] = true;
        CPageTexts texts = ScriptTexts();
        // Looks at the end of the text only, because some flags, such as rotating and toggling,
        // put jQuery and other files in front of the site script.
        EXPECT_TRUE(Scripts(generator, texts).EndsWith(Include("brs3.min.js"))) << i;
    }
    // The counterpart: these two flags do not bring the site script, and of the two only the flash
    // one adds an include.
    CHtmlGenerator none;
    none.m_bSwfObject = true;
    none.m_bMenuBar = true;
    CPageTexts texts = ScriptTexts();
    EXPECT_EQ(Scripts(none, texts), Include("swfobject.js"));
}

TEST(Scripts, HeadPiecesInOrder)
{
    CHtmlGenerator generator;
    generator.m_bSwfObject = true;
    generator.m_bMove = true;
    generator.m_Resources.Add("bz.carousel.js");
    generator.m_strHeadHTML = "<!-- head html -->";
    CPageTexts texts = ScriptTexts();
    // Each piece has its own text, so the comparison shows the order: library includes, the
    // objects' head HTML, the site script, the ready block, the page's head HTML. The ready script
    // goes in unchanged with its own line ends, while the head HTML, set without one, gets a CR LF
    // added.
    texts.m_strHeaderHtml = "<link href=\"./fancybox/a.css\" rel=\"stylesheet\">\r\n";
    texts.m_strDocumentReadyScript = "   $('#Carousel1').carousel();\r\n   MoveObject('bz_A', 1, 2);\r\n";
    EXPECT_EQ(Scripts(generator, texts), Include("swfobject.js") + Include("bz.carousel.js") +
                                             "<link href=\"./fancybox/a.css\" rel=\"stylesheet\">\r\n" +
                                             Include("brs3.min.js") +
                                             "<script type=\"text/javascript\">\r\n"
                                             "$(document).ready(function()\r\n"
                                             "{\r\n"
                                             "   $('#Carousel1').carousel();\r\n"
                                             "   MoveObject('bz_A', 1, 2);\r\n"
                                             "});\r\n"
                                             "</script>\r\n"
                                             "<!-- head html -->\r\n");
}

TEST(Scripts, NoReadyBlockWithoutScript)
{
    CHtmlGenerator generator;
    CPageTexts texts = ScriptTexts();
    // An empty ready script must leave out the whole block, not write an empty function.
    EXPECT_EQ(Scripts(generator, texts), "");
}

TEST(Scripts, SiteScriptIsWrittenIntoTheScriptFolder)
{
    testutil::CTempDir out;
    CHtmlGenerator generator;
    generator.m_bSetImage = true;
    CPageTexts texts = ScriptTexts();
    Scripts(generator, texts, out.Path());
    EXPECT_EQ(testutil::FileBytes(out.File("js/brs3.min.js")),
              testutil::FileBytes(CHtmlGenerator::GetLibraryFolder() + "/brs3.min.js"));
    // Two empty results would also compare equal above, so this shows that the script really has
    // content.
    EXPECT_FALSE(testutil::FileBytes(out.File("js/brs3.min.js")).empty());

    // Nothing asks for it: nothing written.
    testutil::CTempDir other;
    CHtmlGenerator plain;
    CPageTexts plainTexts = ScriptTexts();
    Scripts(plain, plainTexts, other.Path());
    wxArrayString files;
    // Called without flags, the walk includes hidden files and sub-folders, so a stray file of
    // either sort would be counted.
    wxDir::GetAllFiles(other.Path(), &files);
    EXPECT_EQ(files.GetCount(), 0u);
}

TEST(Scripts, SiteScriptBesideThePageWithoutScriptFolder)
{
    pagedoc::CSettingsRestorer restore;
    // With no rules left, no extension has a sub-folder. The default page texts agree with that,
    // so the include and the written file both have to be beside the page.
    GetAppSettings().m_arrFileTypes.Clear();
    testutil::CTempDir out;
    CHtmlGenerator generator;
    generator.m_bWebStorage = true;
    CPageTexts texts;
    EXPECT_EQ(Scripts(generator, texts, out.Path()), Include("brs3.min.js", ""));
    EXPECT_TRUE(wxFileExists(out.File("brs3.min.js")));
}
