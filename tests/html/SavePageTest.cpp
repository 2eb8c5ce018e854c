// Saving a page: the library, font and theme files written beside it, the
// order of header and footer, the conversions of the finished document and
// the files copied for the objects.
#include "common/TestHelpers.h"
#include "GeneratorSections.h"
#include "GeneratorTestHelpers.h"
#include "TestBoxObject.h"

#include "html/HtmlGenerator.h"
#include "objects/layer/WebPageHeader.h"

#include <gtest/gtest.h>

#include <wx/dir.h>

#include <algorithm>
#include <array>
#include <memory>

using namespace gentest;

namespace
{
// Every file below folder, as "/"-separated relative paths, sorted.
std::vector<wxString> FilesBelow(const wxString& folder)
{
    wxArrayString files;
    // The flags ask for files and sub-folders but not for hidden entries, so the walk goes down
    // into nested folders while a hidden file stays unlisted. Folders give no entry of their own:
    // an empty one leaves no trace in the result.
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS);
    std::vector<wxString> relative;
    for (wxString file : files)
    {
        // Cuts the folder's own path off the front. DirName reads the text as a folder, so its
        // full path ends in a separator and the remainder starts without one: a page in the folder
        // itself comes out as "index.html", a script further down as "js/swfobject.js".
        file.Remove(0, wxFileName::DirName(folder).GetFullPath().length());
        file.Replace("\\", "/");
        relative.push_back(file);
    }
    // The order of a directory walk is not promised, and several tests compare the result with a
    // literal list. Such a list has to be written in this sorted order, for example
    // "fancybox/images/x/b.png" before "fancybox/s.css".
    std::sort(relative.begin(), relative.end());
    return relative;
}

// Matches the whole relative path, case included, so "f.woff" does not find a copy that landed in
// a sub-folder.
bool Has(const std::vector<wxString>& files, const wxString& file)
{
    return std::find(files.begin(), files.end(), file) != files.end();
}
} // namespace

// ---- Text conversions ----------------------------------------------------------------

TEST(PageTextConversions, RemovePHP)
{
    struct SCase
    {
        const char* text;
        const char* expected;
    };
    const SCase cases[] = {
        {"one<?php echo 1; ?>two<?php\r\necho 2;\r\n?>three", "onetwothree"},
        {"no code here", "no code here"},
        {"a lone ?> stays", "a lone ?> stays"},
        {"", ""},
        // A block that is never closed runs to the end of the text.
        {"kept<?php never closed", "kept"},
        {"a<?php x ?>b<?php unclosed ?", "ab"},
    };
    // In the last case the first block closes and leaves "a" and "b"; the second ends in a
    // question mark without the bracket, which does not count as a close, so the text from its
    // opening tag on is dropped and "ab" remains. The input text is streamed to tell which row
    // failed.
    for (const SCase& c : cases)
        EXPECT_EQ(CHtmlGenerator::RemovePHP(c.text), c.expected) << c.text;
}

// RemoveStyle has two results: it returns the page without its style blocks and adds the removed
// blocks to the string passed in. The expected values show that one line end directly after a
// closing tag travels with its block, so "a", "b" and "c" close up to "abc" with no blank lines
// between them.
TEST(PageTextConversions, RemoveStyle)
{
    struct SCase
    {
        const char* text;
        const char* page;
        const char* style;
    };
    const SCase cases[] = {
        {"a<style>\r\nA{}\r\n</style>\r\nb<style type=\"text/css\">\r\nB{}\r\n</style>\r\nc", "abc",
         "<style>\r\nA{}\r\n</style>\r\n<style type=\"text/css\">\r\nB{}\r\n</style>\r\n"},
        {"nothing to move", "nothing to move", ""},
        {"x<style media=\"print\">P{}</style>y", "xy", "<style media=\"print\">P{}</style>"},
        // Each block ends at its own closing tag: the body between two blocks
        // stays in the page.
        {"<style>A{}</style><p>body</p><style>B{}</style>\r\nend", "<p>body</p>end",
         "<style>A{}</style><style>B{}</style>\r\n"},
        // A block that is never closed stays where it is.
        {"a<style>A{}</style>\r\nb<style>never closed", "ab<style>never closed", "<style>A{}</style>\r\n"},
    };
    for (const SCase& c : cases)
    {
        // The string starts out filled to show that removed blocks are appended. An implementation
        // that assigned to it would lose "kept:", and with "nothing to move" the string has to
        // come back as it was.
        wxString style = "kept:";
        EXPECT_EQ(CHtmlGenerator::RemoveStyle(c.text, style), c.page) << c.text;
        EXPECT_EQ(style, wxString("kept:") + c.style) << c.text;
    }
}

TEST(PageTextConversions, ReplaceFirst)
{
    struct SCase
    {
        const char* find;
        const char* replacement;
        const char* text;
        const char* expected;
    };
    // The rows cover a missing placeholder, a repeated one, of which the first alone is replaced,
    // an empty replacement, which deletes the placeholder, and an empty search text, which must
    // leave the text unchanged and not insert "z" at the front.
    const SCase cases[] = {
        {"$X$", "1", "no placeholder", "no placeholder"},
        {"$X$", "abc", "$X$-$X$-$X$", "abc-$X$-$X$"},
        {"$X$", "", "a$X$b", "ab"},
        {"", "z", "text", "text"},
    };
    for (const SCase& c : cases)
    {
        wxString text = c.text;
        ReplaceFirst(c.find, c.replacement, text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(PageTextConversions, ConvertToXMLKeepsServerCode)
{
    // The input mixes a server block before the document with a br element that has no closing
    // tag. The block has to come through still delimited as PHP with its statement readable, while
    // the br has to become self-closing as XML demands.
    const wxString xml = CHtmlGenerator::ConvertToXML(
        "<?php $a = 1; ?>\r\n<html><head><title>T</title></head><body><br><p>x</p></body></html>");
    EXPECT_FALSE(xml.Contains("<php>"));
    EXPECT_FALSE(xml.Contains("</php>"));
    EXPECT_TRUE(xml.Contains("<?php")) << xml;
    EXPECT_TRUE(xml.Contains("?>")) << xml;
    EXPECT_TRUE(xml.Contains("$a = 1;")) << xml;
    // Both spellings of the empty element are well-formed, so the test accepts either and does not
    // depend on the space before the slash.
    EXPECT_TRUE(xml.Contains("<br/>") || xml.Contains("<br />")) << xml;
}

// ---- Header and footer ---------------------------------------------------------------

TEST(SortObjects, HeaderFirstFooterLast)
{
    // The vector owns the objects, and the lambdas hand out plain pointers to them. Those stay
    // valid when the vector grows, because growing moves the unique_ptrs and not the objects they
    // point to.
    std::vector<std::unique_ptr<CBriselObject>> owned;
    auto box = [&owned](const char* name) {
        owned.emplace_back(new CTestBoxObject(name, wxRect(0, 0, 10, 10)));
        return owned.back().get();
    };
    auto header = [&owned]() {
        owned.emplace_back(new CWebPageHeader);
        return owned.back().get();
    };

    CBriselObject* a = box("A");
    CBriselObject* b = box("B");
    CBriselObject* h1 = header();
    CBriselObject* h2 = header();
    std::vector<CBriselObject*> objects{a, h1, b, h2};
    CHtmlGenerator::SortObjects(objects);
    // Only the first header moves; the rest keep their order.
    EXPECT_EQ(objects, (std::vector<CBriselObject*>{h1, a, b, h2}));

    // Without a header or footer the list must come back in the same order.
    std::vector<CBriselObject*> plain{a, b};
    CHtmlGenerator::SortObjects(plain);
    EXPECT_EQ(plain, (std::vector<CBriselObject*>{a, b}));

    // Footers are page headers too, but go to the end.
    std::unique_ptr<wxObject> footerObject(wxCreateDynamicObject("CWebPageFooter"));
    // wxCreateDynamicObject gives null when no class of that name is registered. The skip leaves
    // the test here, after the header checks above have already run.
    if (!footerObject)
        GTEST_SKIP() << "no page footer kind yet";
    CBriselObject* footer = dynamic_cast<CBriselObject*>(footerObject.get());
    ASSERT_NE(footer, nullptr);
    // The footer stands before the header and both are out of place, so each has to move past the
    // plain objects: {a, footer, b, h1} becomes {h1, a, b, footer}, with a still ahead of b.
    std::vector<CBriselObject*> both{a, footer, b, h1};
    CHtmlGenerator::SortObjects(both);
    EXPECT_EQ(both, (std::vector<CBriselObject*>{h1, a, b, footer}));
}

// The one walk that finds the header and the footer orders every list of
// plain objects, headers, footers and empty places as moving the first
// header to the front and then the first footer to the end do.
TEST(SortObjects, OneWalkOrdersAsHeaderThenFooterMoves)
{
    // The slow but plain version to compare against. It takes the list by value, so the caller's
    // order is untouched and the same list can be given to SortObjects. The null checks in
    // isKindOf let empty places pass through as neither header nor footer, and an unregistered
    // class matches nothing.
    auto reference = [](std::vector<CBriselObject*> objects) {
        const wxClassInfo* headerClass = wxClassInfo::FindClass(wxS("CWebPageHeader"));
        const wxClassInfo* footerClass = wxClassInfo::FindClass(wxS("CWebPageFooter"));
        auto isKindOf = [](const CBriselObject* object, const wxClassInfo* info) {
            return object && info && object->IsKindOf(info);
        };
        // A footer also counts as a kind of page header, so it is ruled out here; otherwise a
        // footer standing first would be taken for the header and moved to the front.
        auto header = std::find_if(objects.begin(), objects.end(), [&](CBriselObject* object) {
            return isKindOf(object, headerClass) && !isKindOf(object, footerClass);
        });
        // Rotating the range that ends just after the header brings it to the front and shifts the
        // objects before it by one place, keeping their order. A swap would move the former first
        // object to the header's old place.
        if (header != objects.end())
            std::rotate(objects.begin(), header, header + 1);
        // Searched again after the header has moved, since that move can shift the footer's
        // position. The rotation below then takes it to the end, with the objects behind it
        // closing up in order.
        auto footer = std::find_if(objects.begin(), objects.end(),
                                   [&](CBriselObject* object) { return isKindOf(object, footerClass); });
        if (footer != objects.end())
            std::rotate(footer, footer + 1, objects.end());
        return objects;
    };
    // With four kinds for a place, the lengths 0 to 5 give 1 + 4 + 16 + 64 + 256 + 1024 = 1365
    // lists. One place more would add another 4096.
    constexpr size_t kLongest = 5;
    std::vector<std::unique_ptr<wxObject>> owned;
    // For each place, an object of each kind: a plain one, a header, a
    // footer, and none.
    std::vector<std::array<CBriselObject*, 4>> kinds(kLongest);
    for (size_t i = 0; i < kLongest; ++i)
    {
        owned.emplace_back(new CTestBoxObject(wxString::Format("Box%zu", i), wxRect(0, 0, 10, 10)));
        kinds[i][0] = static_cast<CBriselObject*>(owned.back().get());
        owned.emplace_back(new CWebPageHeader);
        kinds[i][1] = static_cast<CBriselObject*>(owned.back().get());
        // If the footer class is not registered this stores a null pointer, the cast below keeps
        // it null, and the footer kind becomes the same as an empty place. The comparison still
        // holds in that case.
        owned.emplace_back(wxCreateDynamicObject("CWebPageFooter"));
        kinds[i][2] = dynamic_cast<CBriselObject*>(owned.back().get());
        kinds[i][3] = nullptr;
    }
    for (size_t length = 0; length <= kLongest; ++length)
    {
        size_t arrangements = 1;
        for (size_t i = 0; i < length; ++i)
            arrangements *= 4;
        for (size_t arrangement = 0; arrangement < arrangements; ++arrangement)
        {
            std::vector<CBriselObject*> objects;
            // Reads the arrangement number as base-4 digits, lowest first, one digit for a place.
            // With length 3, arrangement 6 gives the digits 2, 1, 0: a footer, a header, a plain
            // object. Sorting must turn that into header, plain object, footer. Each place has its
            // own objects, so the comparison by pointer also sees two headers change places.
            for (size_t i = 0, code = arrangement; i < length; ++i, code /= 4)
                objects.push_back(kinds[i][code % 4]);
            std::vector<CBriselObject*> sorted = objects;
            CHtmlGenerator::SortObjects(sorted);
            // Stops at the first difference, so that one mistake does not fill the log with
            // hundreds of failing arrangements; the two numbers are enough to rebuild the list.
            ASSERT_EQ(sorted, reference(objects)) << "arrangement " << arrangement << " of " << length;
        }
    }
}

// ---- Library, font and theme files ---------------------------------------------------

namespace
{
// A fresh temporary site folder with a document holding one page node. The page pointer is to be
// used only while this struct lives, as the document it was added to goes with it.
struct SSavedPage
{
    testutil::CTempDir dir;
    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
    SSavedPage() { item = AddNode(doc, nullptr, "index", 1); }
    wxString PagePath() const { return dir.File("index.html"); }
};
} // namespace

TEST(SaveHTML, LibraryFilesFollowEventActionsAndJQueryVersion)
{
    struct SCase
    {
        const char* what;
        std::function<void(CHtmlGenerator&)> set;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    // A page whose objects name the 1.11.2 file while the page selects another version must get
    // the selected file in its place, not both. That is why most rows also list a file that must
    // be absent: a second jQuery, or the effect files that rotating does not need.
    const SCase cases[] = {
        {"rotate", [](CHtmlGenerator& g) { g.m_bRotate = true; },
         {"js/jquery-1.11.2.min.js", "js/bz.rotate.min.js"},
         {"js/jquery-1.7.2.min.js", "js/jquery.ui.effect.min.js"}},
        {"rotate with jQuery 1.7.2",
         [](CHtmlGenerator& g) {
             g.m_bRotate = true;
             g.m_nJQueryVersion = 0;
         },
         {"js/jquery-1.7.2.min.js", "js/bz.rotate.min.js"},
         {"js/jquery-1.11.2.min.js"}},
        {"objects ask for jQuery, page wants 2.1.3",
         [](CHtmlGenerator& g) {
             g.m_Resources.Add("jquery-1.11.2.min.js");
             g.m_nJQueryVersion = 2;
         },
         {"js/jquery-2.1.3.min.js"},
         {"js/jquery-1.11.2.min.js"}},
        {"toggle", [](CHtmlGenerator& g) { g.m_bToggle = true; },
         {"js/jquery-1.11.2.min.js", "js/jquery.ui.effect.min.js", "js/jquery.ui.effect-blind.min.js",
          "js/jquery.ui.effect-slide.min.js"},
         {"js/bz.rotate.min.js"}},
        {"flash", [](CHtmlGenerator& g) { g.m_bSwfObject = true; }, {"js/swfobject.js"}, {}},
        {"names outside the library", [](CHtmlGenerator& g) {
             // Neither name is a file of the library. The run must still write the page, and the
             // unknown name must not leave a file in the script folder.
             g.m_Resources.Add("../../escape.js");
             g.m_Resources.Add("no-such-file.js");
         },
         {},
         {"js/no-such-file.js"}},
    };
    for (const SCase& c : cases)
    {
        SSavedPage page;
        CHtmlGenerator generator;
        c.set(generator);
        std::vector<CBriselObject*> objects;
        // With 0 as the last argument the files beside the page are written too; the tests that
        // pass 1 get the page text and, where asked for, its external style sheet.
        generator.SaveHTML(page.item, objects, page.PagePath(), 0);
        const std::vector<wxString> files = FilesBelow(page.dir.Path());
        EXPECT_TRUE(Has(files, "index.html")) << c.what;
        for (const char* file : c.present)
            EXPECT_TRUE(Has(files, file)) << c.what << ": " << file;
        for (const char* file : c.absent)
            EXPECT_FALSE(Has(files, file)) << c.what << ": " << file;
    }
}

TEST(SaveHTML, PageTextOnlyWritesNoOtherFile)
{
    CSettingsGuard settings;
    testutil::CTempDir data;
    // The theme, the font and both script flags are set up so that a full save would have
    // something to copy. An empty setup would pass without proving anything.
    WriteText(Below(data.Path(), "themeroller/cupertino/jquery.ui.all.css"), "/* theme */");
    CUserDataGuard userData(data.Path());

    SSavedPage page;
    const wxString font = page.dir.File("fonts/f.woff");
    WriteText(font, "woff");
    wxRemoveFile(page.dir.File("fonts/f.woff.keep"));
    CHtmlGenerator generator;
    generator.m_bRotate = true;
    generator.m_bSwfObject = true;
    generator.m_strTheme = "cupertino";
    generator.m_WebFonts.Add("F||||" + font);
    generator.m_bExternalStyleSheet = true;

    // The page is saved into a second folder, away from the one that holds the font, so the exact
    // list below contains nothing but what the save itself wrote.
    testutil::CTempDir out;
    std::vector<CBriselObject*> objects;
    generator.SaveHTML(page.item, objects, out.File("index.html"), 1);
    EXPECT_EQ(FilesBelow(out.Path()), (std::vector<wxString>{"index.css", "index.html"}));
}

TEST(SaveHTML, WebFontsAndThemeAreCopied)
{
    CSettingsGuard settings;
    // Adds the rule that sends the css extension to the sub-folder "css". It decides where the
    // theme goes: with it the copy is expected in "css/cupertino".
    GetAppSettings().m_arrFileTypes.Add("css|css");
    testutil::CTempDir data;
    WriteText(Below(data.Path(), "themeroller/cupertino/jquery.ui.all.css"), "/* theme */");
    WriteText(Below(data.Path(), "themeroller/cupertino/images/ui-bg.png"), "png");
    CUserDataGuard userData(data.Path());

    testutil::CTempDir fonts;
    WriteText(fonts.File("f.ttf"), "ttf");
    WriteText(fonts.File("f.woff"), "woff");

    SSavedPage page;
    CHtmlGenerator generator;
    generator.m_strTheme = "cupertino";
    // The entry is one text with its parts split by bars: the name, an empty part, then the three
    // font files. The first of these does not exist, so the copy has to pass over it and still
    // reach the two behind it.
    generator.m_WebFonts.Add("F||" + fonts.File("missing.svg") + "|" + fonts.File("f.ttf") + "|" + fonts.File("f.woff"));
    std::vector<CBriselObject*> objects;
    generator.SaveHTML(page.item, objects, page.PagePath(), 0);

    const std::vector<wxString> files = FilesBelow(page.dir.Path());
    EXPECT_TRUE(Has(files, "f.ttf"));
    EXPECT_TRUE(Has(files, "f.woff"));
    EXPECT_FALSE(Has(files, "missing.svg"));
    EXPECT_TRUE(Has(files, "css/cupertino/jquery.ui.all.css"));
    // The theme is copied with its nested folders, since its style sheet needs the images to stay
    // at the same relative place.
    EXPECT_TRUE(Has(files, "css/cupertino/images/ui-bg.png"));
}

// A theme the page links but the site does not get is said, in the run's
// list of failures, without a message of the folder copy's own.
TEST(SaveHTML, AThemeThatCannotBeCopiedIsReported)
{
    CSettingsGuard settings;
    GetAppSettings().m_arrFileTypes.Add("css|css");
    struct SCase
    {
        const char* what;
        bool installed;
        bool cssFolderIsAFile;
        const char* says;
    };
    // In the last row an ordinary file already has the name "css", so no folder of that name can
    // be made and the theme is there to copy but has nowhere to go.
    const SCase cases[] = {
        {"copied", true, false, nullptr},
        {"not installed", false, false, "The jQuery UI theme 'cupertino' is not installed"},
        {"no room in the site", true, true, "The jQuery UI theme 'cupertino' could not be copied"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        testutil::CTempDir data;
        if (c.installed)
            WriteText(Below(data.Path(), "themeroller/cupertino/jquery.ui.all.css"), "/* theme */");
        CUserDataGuard userData(data.Path());
        SSavedPage page;
        if (c.cssFolderIsAFile)
            WriteText(page.dir.File("css"), "a file where the style folder goes");
        CHtmlGenerator generator;
        generator.m_strTheme = "cupertino";
        wxArrayString errors;
        // The generator keeps just a pointer to the list, which therefore has to outlive the
        // SaveHTML call. Failures are added to it instead of being returned.
        generator.m_pErrors = &errors;
        testutil::CLogCapture log;
        std::vector<CBriselObject*> objects;
        generator.SaveHTML(page.item, objects, page.PagePath(), 0);
        if (!c.says)
        {
            // The message part of a gtest check is evaluated only when the check fails, so
            // errors[0] is not read while the list is empty.
            EXPECT_TRUE(errors.IsEmpty()) << errors[0];
            EXPECT_TRUE(Has(FilesBelow(page.dir.Path()), "css/cupertino/jquery.ui.all.css"));
            continue;
        }
        // Exactly one entry must name the theme failure. The whole list is printed on a mismatch,
        // because other failures may stand in it too.
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [&](const wxString& e) { return e.StartsWith(c.says); }),
                  1)
            << wxJoin(errors, '\n');
        // With "css" blocked by a file, further entries or log lines are allowed, so the strict
        // checks below apply to the theme that is not installed: one entry in total and nothing
        // logged as an error.
        if (c.installed)
            continue;
        EXPECT_EQ(errors.GetCount(), 1u);
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
}

TEST(SaveHTML, ThemeNameCannotLeaveTheSite)
{
    testutil::CTempDir data;
    WriteText(Below(data.Path(), "themeroller/evil/x.css"), "x");
    WriteText(Below(data.Path(), "secret.txt"), "secret");
    CUserDataGuard userData(data.Path());
    testutil::CLogCapture log;

    testutil::CTempDir root;
    // The site lies one level inside root and the files are listed from root, so a copy that
    // landed beside the site would show up in the list as well.
    const wxString site = root.File("site");
    MakeSureDirectoryPathExists(site);
    // The names climb upwards, contain a separator or are absolute paths. For each of them the
    // page itself must still be written, and be the one file there is. The rounds share the site
    // folder, so a stray file from one round would also fail the later ones.
    for (const char* theme : {"../../x", "..", "a/b", "/tmp"})
    {
        CBriselDoc doc;
        CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
        CHtmlGenerator generator;
        generator.m_strTheme = theme;
        std::vector<CBriselObject*> objects;
        generator.SaveHTML(item, objects, wxFileName(site, "index.html").GetFullPath(), 0);
        EXPECT_EQ(FilesBelow(root.Path()), (std::vector<wxString>{"site/index.html"})) << theme;
    }
}

TEST(SaveHTML, ExternalStyleSheetBesidePageOrInItsFolder)
{
    CSettingsGuard settings;
    for (bool cssFolder : {false, true})
    {
        // Starts from the default rules in both rounds, so the css rule added below is the one
        // difference between them. Without it the style sheet lands beside the page.
        GetAppSettings().m_arrFileTypes = CAppSettings::DefaultFileTypes();
        if (cssFolder)
            GetAppSettings().m_arrFileTypes.Add("css|css");
        SSavedPage page;
        CHtmlGenerator generator;
        generator.m_bExternalStyleSheet = true;
        std::vector<CBriselObject*> objects;
        generator.SaveHTML(page.item, objects, page.dir.File("about.php"), 1);
        const std::vector<wxString> files = FilesBelow(page.dir.Path());
        EXPECT_TRUE(Has(files, "about.php"));
        EXPECT_TRUE(Has(files, cssFolder ? "css/about.css" : "about.css")) << cssFolder;
        // Saving sets the generator's file name to that of the page without folder and extension,
        // and the style sheet takes its name from the same base: "about.php" goes with
        // "about.css".
        EXPECT_EQ(generator.m_strFileName, "about");
    }
}

TEST(SaveHTML, ByteOrderMarkOnlyWhenAsked)
{
    for (bool mark : {false, true})
    {
        SSavedPage page;
        CHtmlGenerator generator;
        generator.m_bByteOrderMark = mark;
        std::vector<CBriselObject*> objects;
        generator.SaveHTML(page.item, objects, page.PagePath(), 1);
        const std::vector<unsigned char> bytes = testutil::FileBytes(page.PagePath());
        // The size is tested first, so a file shorter than three bytes is read as having no mark
        // and is not indexed past its end.
        const bool starts = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
        EXPECT_EQ(starts, mark);
    }
}

TEST(SaveHTML, EveryLineEndsInCrLf)
{
    for (bool external : {false, true})
    {
        SSavedPage page;
        CHtmlGenerator generator;
        generator.m_nDocType = 3;
        generator.m_bExternalStyleSheet = external;
        // Holds the four ways a line can end. The lone LF and the lone CR become CR LF, the CR LF
        // must not be doubled, and LF followed by CR counts as two line ends, which is why the
        // expected text has an empty line after "four".
        generator.m_strAfterBodyHTML = "<p>one\ntwo\rthree\r\nfour\n\r</p>";
        generator.m_strHeadHTML = "<style>\np { color: red; }\n</style>";
        std::vector<CBriselObject*> objects;
        generator.SaveHTML(page.item, objects, page.PagePath(), 1);
        for (const wxString& file : {page.PagePath(), page.dir.File("index.css")})
        {
            // The style sheet is written in the external round alone; in the other one there is no
            // such file to read.
            if (!external && file.EndsWith(".css"))
                continue;
            const std::vector<unsigned char> bytes = testutil::FileBytes(file);
            ASSERT_FALSE(bytes.empty()) << file;
            for (size_t i = 0; i < bytes.size(); ++i)
            {
                // A CR is in order only with an LF right after it, so one as the last byte counts
                // as alone. The line below asks the reverse of an LF, where one as the first byte
                // is alone.
                const bool loneCr = bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n');
                const bool loneLf = bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
                ASSERT_FALSE(loneCr || loneLf) << file << " at " << i;
            }
        }
        EXPECT_TRUE(ReadText(page.PagePath()).Contains("<p>one\r\ntwo\r\nthree\r\nfour\r\n\r\n</p>"));
    }
}

TEST(SaveHTML, UnwritablePageFileIsReported)
{
    testutil::CLogCapture log;
    // The parent folder does not exist, so the file cannot be created. SaveFile has to say so by
    // its return value, and the capture above takes what is logged meanwhile.
    EXPECT_FALSE(CHtmlGenerator::SaveFile("/nonexistent-folder/x/index.html", "text", false));
}

// ---- Files copied for the objects --------------------------------------------------

namespace
{
// A page object that counts the calls for its own files.
class CCountingBox : public CTestBoxObject
{
public:
    CCountingBox(const wxString& name, const wxRect& rect) : CTestBoxObject(name, rect) {}
    // Copies nothing and reports success. The count shows whether the object pass asked for the
    // object's own files, and the stored flag whether it asked with force.
    bool CopyObjectSpecificFiles(wxString& /*folder*/, bool force) override
    {
        ++m_nCopies;
        m_bLastForce = force;
        return true;
    }
    wxString GetBkImage() override { return m_strImage; }
    // Claims a popup script only if its text mentions "lightbox" and the test has switched the
    // flag on. With the default of false a box brings no lightbox files, which the tests with
    // exact file lists rely on.
    bool IncludePopupScript(const wxString& text) override { return m_bLightBox && text.Contains("lightbox"); }

    int m_nCopies = 0;
    bool m_bLastForce = false;
    wxString m_strImage;
    bool m_bLightBox = false;
};

// The object pass over one object, copying into folder.
void CopyFilesOf(CHtmlGenerator& generator, CBriselObject* object, const wxString& folder)
{
    // Runs the object pass directly, without saving a page, so the folder receives the copied
    // files and nothing else. The page texts the pass collects are dropped on return.
    std::vector<CBriselObject*> objects{object};
    CPageTexts texts;
    CHtmlGeneratorSections::ObjectPass(generator, objects, folder, texts);
}

// A lightbox style folder with a settings file, a style sheet, images and a
// nested folder with a file without extension.
void MakeLightBoxResources(const wxString& resources)
{
    // Each entry tests one rule of the copy: the settings file and the file without extension are
    // left behind, the style sheet and the images one and two folders down are copied, and
    // "deeper/c.png" lies one folder too far down.
    const wxString style = Below(resources, "lightbox/fancybox");
    WriteText(Below(style, "lightbox.ini"), "[style]");
    WriteText(Below(style, "s.css"), "css");
    WriteText(Below(style, "images/a.png"), "a");
    WriteText(Below(style, "images/x/b.png"), "b");
    WriteText(Below(style, "images/x/NOTES"), "notes");
    WriteText(Below(style, "images/x/deeper/c.png"), "c");
}
} // namespace

TEST(ObjectFiles, OwnFilesLightBoxAndBackgrounds)
{
    CSettingsGuard settings;
    testutil::CTempDir resources;
    MakeLightBoxResources(resources.Path());
    CResourcesGuard resourcesGuard(resources.Path());

    testutil::CTempDir images;
    WriteText(images.File("bg.jpg"), "jpg");
    WriteText(images.File("style.png"), "png");
    WriteText(images.File("tile.svg"), "svg");

    struct SCase
    {
        const char* what;
        int mode;
        bool skipOwnFiles;
        bool assetsModified;
        bool expectOwn;
        bool expectLightBox;
        bool expectBackground;
    };
    // Mode 2 copies the object's own files, leaves the lightbox folder out in both rows, and takes
    // the background only if the assets have changed. In mode 0 an object that skips its own files
    // also brings no lightbox folder, but its background image is still copied.
    const SCase cases[] = {
        {"all files", 0, false, false, true, true, true},
        {"modified objects only, unchanged assets", 2, false, false, true, false, false},
        {"modified objects only, changed assets", 2, false, true, true, false, true},
        {"object without own files", 0, true, false, false, false, true},
    };
    for (const SCase& c : cases)
    {
        testutil::CTempDir out;
        CHtmlGenerator generator;
        generator.m_nMode = c.mode;
        CStyle style;
        style.m_strName = "S";
        style.m_strBackgroundImage = images.File("style.png");
        generator.m_Styles.Add(style);
        CCountingBox box("Box", wxRect(0, 0, 10, 10));
        box.m_bSkipOwnFiles = c.skipOwnFiles;
        box.m_bAssetsModified = c.assetsModified;
        box.m_bLightBox = true;
        box.m_strImage = images.File("bg.jpg");
        CopyFilesOf(generator, &box, out.Path());

        const std::vector<wxString> files = FilesBelow(out.Path());
        EXPECT_EQ(box.m_nCopies, c.expectOwn ? 1 : 0) << c.what;
        if (c.expectOwn)
        {
            // Force is expected in mode 2 and in no other. It is checked only after a copy was
            // asked for, since otherwise the flag still has its starting value.
            EXPECT_EQ(box.m_bLastForce, c.mode == 2) << c.what;
        }
        EXPECT_EQ(Has(files, "fancybox/s.css"), c.expectLightBox) << c.what;
        EXPECT_EQ(Has(files, "images/bg.jpg"), c.expectBackground) << c.what;
        // The site styles' images go along in every mode.
        EXPECT_TRUE(Has(files, "images/style.png")) << c.what;
    }

    // Without a sub-folder rule for its type the image lies in the folder itself.
    testutil::CTempDir out;
    // A new generator without the style used above; otherwise "style.png" would be copied too and
    // the exact list would not match.
    CHtmlGenerator generator;
    CCountingBox box("Box", wxRect(0, 0, 10, 10));
    box.m_strImage = images.File("tile.svg");
    CopyFilesOf(generator, &box, out.Path());
    EXPECT_EQ(FilesBelow(out.Path()), (std::vector<wxString>{"tile.svg"}));

    // An empty folder copies nothing and asks the object for nothing.
    CHtmlGenerator textOnly;
    // The same box as before, whose count already stands at 1 from the previous pass. Staying at 1
    // shows that this pass did not ask it.
    CopyFilesOf(textOnly, &box, wxString());
    EXPECT_EQ(box.m_nCopies, 1);
}

TEST(ObjectFiles, LightBoxFolderTwoLevelsDeep)
{
    testutil::CTempDir resources;
    MakeLightBoxResources(resources.Path());
    CResourcesGuard resourcesGuard(resources.Path());

    testutil::CTempDir out;
    CHtmlGenerator generator;
    CCountingBox box("Box", wxRect(0, 0, 10, 10));
    box.m_bLightBox = true;
    CopyFilesOf(generator, &box, out.Path());
    EXPECT_EQ(FilesBelow(out.Path()),
              (std::vector<wxString>{"fancybox/images/a.png", "fancybox/images/x/b.png", "fancybox/s.css"}));
}

TEST(ObjectFiles, AddressesAreNotLocalFiles)
{
    testutil::CTempDir out;
    CHtmlGenerator generator;
    CStyle style;
    style.m_strBackgroundImage = "https://example.com/style.png";
    generator.m_Styles.Add(style);
    CCountingBox box("Box", wxRect(0, 0, 10, 10));
    box.m_strImage = "https://example.com/images/bg.jpg";
    CopyFilesOf(generator, &box, out.Path());
    CCountingBox other("Other", wxRect(0, 0, 10, 10));
    // An address without a scheme starts with slashes and could be taken for an absolute path, so
    // it is tested beside the full addresses. It gets a box of its own and a second pass into the
    // same folder.
    other.m_strImage = "//example.com/bg.jpg";
    CopyFilesOf(generator, &other, out.Path());
    EXPECT_TRUE(FilesBelow(out.Path()).empty());
}

TEST(SaveHTML, FileHoldsTheUtf8OfTheText)
{
    // Characters of every UTF-8 length, a character beyond the basic plane
    // and an embedded NUL: the file holds what the toolkit's own UTF-8
    // conversion gives.
    const std::vector<std::wstring> texts = {
        L"",
        L"plain ascii\r\n",
        std::wstring(L"a\0b", 3),
        L"\u007f\u0080\u07ff\u0800\uffff\U00010000\U0010FFFF",
        L"\u00e9t\u00e9 \u20ac \u4e2d\u6587 \U0001F600 end",
    };
    testutil::CTempDir dir;
    for (const std::wstring& text : texts)
    {
        // Built from pointer and length, because a conversion that stops at the first NUL would
        // cut the third text down to "a".
        const wxString wide(text.data(), text.size());
        const wxString path = dir.File("page.html");
        // The same file is written again in each round, so a save must replace what was there and
        // not add to it.
        ASSERT_TRUE(CHtmlGenerator::SaveFile(path, wide, false));
        const wxScopedCharBuffer expected = wide.utf8_str();
        // Uses the length of the converted buffer for the same reason as above. The fourth text,
        // taken at the edges of the UTF-8 lengths, comes to 1 + 2 + 2 + 3 + 3 + 4 + 4 = 19 bytes.
        const std::vector<unsigned char> want(expected.data(), expected.data() + expected.length());
        EXPECT_EQ(testutil::FileBytes(path), want) << text.size();
    }
}

TEST(SaveHTML, LongPageKeepsItsLineEndsAndCharacters)
{
    // A page of many objects whose own HTML ends lines in LF only: each
    // becomes CR LF once, and the text between stays as it was.
    SSavedPage page;
    CHtmlGenerator generator;
    generator.m_nDocType = 3;
    wxString expectedBody;
    for (int i = 0; i < 2000; ++i)
    {
        // The running number makes each paragraph different, so one that is lost, repeated or out
        // of order breaks the match. The accented letter takes two bytes in UTF-8, which keeps
        // byte and character positions from agreeing.
        generator.m_strAfterBodyHTML += wxString::Format(L"<p>%d \u00e9\n</p>", i);
        expectedBody += wxString::Format(L"<p>%d \u00e9\r\n</p>", i);
    }
    std::vector<CBriselObject*> objects;
    generator.SaveHTML(page.item, objects, page.PagePath(), 1);
    EXPECT_TRUE(ReadText(page.PagePath()).Contains(expectedBody));
}

// The saved page is the text GetHTML gives with every line end made CR LF,
// however the line ends are mended: objects whose own HTML and rules end
// lines in LF or CR alone (one just before its wrapper ends), hold the
// texts the final conversions remove, and a style-block join that only
// LF line ends keep apart; on pages large enough to be swept in several
// parts, with and without the HTML beautifier and in the older doctypes.
TEST(SaveHTML, SavedPageIsTheGeneratedTextWithItsLineEndsMended)
{
    struct SCase
    {
        const char* what;
        int docType;
        bool format;
        int objects;
    };
    const SCase cases[] = {
        {"HTML5", 3, false, 3},
        {"HTML 4.01", 1, false, 3},
        {"XHTML", 2, false, 3},
        {"HTML5, beautified", 3, true, 3},
        {"HTML5, many objects", 3, false, 1500},
        {"HTML 4.01, many objects", 1, false, 1500},
    };
    for (const SCase& c : cases)
    {
        std::vector<std::unique_ptr<CTestBoxObject>> owned;
        std::vector<CBriselObject*> objects;
        for (int i = 0; i < c.objects; ++i)
        {
            // Three kinds of text take turns: a paragraph with mixed line ends that closes on a
            // lone CR, two style blocks with a single LF between them, and a script with a lone CR
            // before its end tag.
            const wxString text = i % 3 == 0   ? wxString("<p>one\ntwo\rthree\r\nfour</p>\r")
                                  : i % 3 == 1 ? wxString("<style type=\"text/css\">\np{}\n</style>\n<style>\nq{}</style>")
                                               : wxString("<script type=\"text/javascript\">\nx();\r</script>");
            // Lays the boxes out seven to a row at steps of 20 with a size of 15, so none overlap.
            // Box 8, for example, stands at 20, 20.
            owned.emplace_back(new CTestBoxObject(wxString::Format("Box%d", i), wxRect(i % 7 * 20, i / 7 * 20, 15, 15),
                                                  text));
            owned.back()->m_strCss = wxString::Format("#Box%d\n{\n   color: red;\r}\n", i);
            objects.push_back(owned.back().get());
        }
        SSavedPage page;
        // The page's own values first (and the z-index counter from the start).
        auto configure = [&c, &page](CHtmlGenerator& generator) {
            // Must come before the assignments below, which replace some of the values it takes
            // from the page. Both generators go through this same function, so a difference in the
            // results cannot come from their setup.
            page.doc.InitHtmlGenerator(&page.item->m_Page, generator);
            generator.m_nDocType = c.docType;
            generator.m_bFormatHTML = c.format;
            generator.m_strAfterBodyHTML = "<p>after\nbody\r</p>";
        };

        CHtmlGenerator written;
        configure(written);
        // Generated without a folder, so this run gives just the text to compare with. A second
        // generator does the saving, because a run leaves its own state behind in the generator.
        wxString text = written.GetHTML(page.item, objects, wxString());
        // The older doctype converts the finished text before it is mended.
        if (c.docType == 2)
            text = CHtmlGenerator::ConvertToXML(text);
        CPageBuffer expected(text);
        expected.ToCrLf();

        CHtmlGenerator saved;
        configure(saved);
        saved.SaveHTML(page.item, objects, page.PagePath(), 1);
        const std::vector<unsigned char> bytes = testutil::FileBytes(page.PagePath());
        const std::string& want = expected.Bytes();
        // Compared as bytes and not as decoded text, so a changed line end or encoding cannot be
        // hidden by reading the file back.
        ASSERT_EQ(std::string(bytes.begin(), bytes.end()), want) << c.what;
    }
}

TEST(SaveHTML, PageThatCannotBeWrittenIsReportedToWhoeverGenerates)
{
    SSavedPage page;
    CHtmlGenerator generator;
    wxArrayString errors;
    generator.m_pErrors = &errors;
    std::vector<CBriselObject*> objects;
    // A folder stands where the page file should go.
    const wxString path = page.PagePath();
    ASSERT_TRUE(wxFileName::Mkdir(path));
    {
        // Silences the toolkit's own log message about the failed write. The block ends its effect
        // before the checks.
        wxLogNull quiet;
        generator.SaveHTML(page.item, objects, path, 1);
    }
    // An ASSERT, because the next line reads the first entry and must not run on an empty list.
    ASSERT_EQ(errors.GetCount(), 1u);
    EXPECT_TRUE(errors[0].Contains(path)) << errors[0];
}
