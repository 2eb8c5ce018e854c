// The page document as a whole: a fresh generator's values, the order of the
// document's sections, the z-index numbering from page to page, and the
// exact texts of whole pages against golden files.
#include "common/TestHelpers.h"
#include "DocumentSections.h"
#include "GeneratorSections.h"
#include "GeneratorTestHelpers.h"
#include "TestBoxObject.h"

#include "html/HtmlGenerator.h"

#include <gtest/gtest.h>

#include <memory>

using namespace gentest;

namespace
{
// Golden files live in tests/fixtures/html. With BRISEL_UPDATE_GOLDEN set
// the test writes the file it expected instead of comparing, for review in
// the change that updates it.
::testing::AssertionResult MatchesGolden(const wxString& name, const wxString& text)
{
    // Paths are built under the shared fixtures folder, so the same path serves for reading in a
    // comparison and for writing in an update.
    const wxString path = testutil::FixturePath("html/" + name);
    wxString update;
    // A variable that is set but empty counts as not set, and the comparison runs as usual.
    if (wxGetEnv("BRISEL_UPDATE_GOLDEN", &update) && !update.empty())
    {
        CHtmlGenerator::SaveFile(path, text, false);
        return ::testing::AssertionSuccess();
    }
    const std::vector<unsigned char> expected = testutil::FileBytes(path);
    // The buffer is held in a named variable because both pointers taken from it below must refer
    // to bytes that are still alive.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // The comparison is on UTF-8 bytes, so a golden file whose line ends were turned from CRLF
    // into LF differs even though it looks the same in an editor.
    const std::vector<unsigned char> actual(utf8.data(), utf8.data() + utf8.length());
    if (expected == actual)
        return ::testing::AssertionSuccess();
    // The whole generated page goes into the failure message, so it can be compared by hand with
    // the golden file.
    return ::testing::AssertionFailure() << name.utf8_string() << " differs; the generated text is:\n"
                                         << text.utf8_string();
}

// A page of one document with the settings every golden page shares.
CBriselPageItem* GoldenPage(CBriselDoc& doc, const wxString& name, int docType)
{
    // The last argument is one more than the number of items already in the document: 1 for the
    // first page of an empty document, 2 for the next. Pages of one document therefore get
    // different numbers without the caller choosing them.
    CBriselPageItem* item = AddNode(doc, nullptr, name, static_cast<int>(doc.m_arrPageItems.size()) + 1);
    CBriselPage& page = item->m_Page;
    // The fields below are set explicitly so that the golden texts don't move when a default of
    // the page changes. Changing a value here affects the pages of all tests that use this helper,
    // and may call for new golden files.
    page.m_nDocType = docType;
    page.m_strTitle = "T";
    page.m_bAutoPageSize = false;
    page.m_sizePage = wxSize(970, 600);
    page.m_colBackground = *wxWHITE;
    page.m_colText = *wxBLACK;
    page.m_colLink = wxColour(0, 0, 255);
    page.m_colVisitedLink = wxColour(128, 0, 128);
    page.m_colActiveLink = wxColour(255, 0, 0);
    page.m_colHoverLink = wxColour(0, 0, 255);
    page.m_strFontFamily = "Arial";
    page.m_nFontSize = 10;
    page.m_nUnderlineMode = 1;
    return item;
}

// The name serves three times: as the object's name, as its text and as its ID. A test can thus
// look for "bz_" plus the name in the page. The returned pointer is for setting further fields
// before the page is generated; callers don't delete it.
CTestBoxObject* AddBox(CBriselDoc& doc, CBriselPageItem* item, const wxString& name, const wxRect& rect)
{
    CTestBoxObject* box = new CTestBoxObject(name, rect, name);
    doc.Add(item, box);
    // The ID is set after Add, so it is the final value whatever Add does with that field.
    box->m_strID = name;
    return box;
}

// Goes through the file on disk: the document writes the page into the folder, and the text is
// read back under the item's name and extension. A test that wants another name or extension must
// set it before this call, and two pages sharing a folder need different names.
wxString Generate(CBriselDoc& doc, CBriselPageItem* item, const testutil::CTempDir& dir)
{
    doc.GeneratePage(nullptr, item, false, 0, dir.Path(), false);
    return ReadText(dir.File(item->m_strName + "." + item->m_Page.m_strExtension));
}
} // namespace

TEST(GeneratorAssembly, FreshGeneratorHoldsTheDefaults)
{
    CHtmlGenerator generator;
    EXPECT_EQ(generator.m_strFontFamily, "Arial");
    EXPECT_EQ(generator.m_nFontSize, 10);
    EXPECT_EQ(generator.m_nDocType, 1);
    EXPECT_EQ(generator.m_nJQueryVersion, 1);
    EXPECT_EQ(generator.m_nUnderlineMode, 1);
    EXPECT_TRUE(generator.m_bCopyFiles);
    EXPECT_EQ(generator.m_nMode, 0);
    // The flags are joined into one expectation, so a failure tells that one of them is set but
    // not which.
    EXPECT_FALSE(generator.m_bExternalStyleSheet || generator.m_bGlobalStyleSheet || generator.m_bFormatHTML ||
                 generator.m_bRemovePHP || generator.m_bByteOrderMark || generator.m_bSwfObject ||
                 generator.m_bWebStorage || generator.m_bViewport || generator.m_bBreakpointFlag);
    EXPECT_TRUE(generator.m_strTitle.empty() && generator.m_strFixedLayout.empty() &&
                generator.m_strOutsideHTML.empty() && generator.m_strOutsideHTML2.empty());
    EXPECT_TRUE(generator.m_HtmlObjects.empty());
    EXPECT_EQ(generator.m_Resources.GetCount(), 0u);
    // The link colour starts as an invalid wxColour, which is different from black: it means that
    // no colour has been set.
    EXPECT_FALSE(generator.m_clrLink.IsOk());
    EXPECT_EQ(generator.m_szPage, wxSize(0, 0));
}

// Plants a recognisable text in each page field and object field that feeds a section, then looks
// for those texts in the order the sections must have.
TEST(GeneratorAssembly, SectionsInDocumentOrder)
{
    CBriselDoc doc;
    CBriselPageItem* item = GoldenPage(doc, "index", 3);
    CBriselPage& page = item->m_Page;
    page.m_strStartOfPageHtml = "<?php $start = 1; ?>\r\n";
    page.m_strHeadHtml = "<meta name=\"head-html\" content=\"1\">";
    page.m_strAfterBodyHtml = "<p id=\"after-body\">after</p>";
    page.m_strBeforeBodyEndHtml = "<p id=\"before-end\">before</p>";
    page.m_strEndOfPageHtml = "<!-- end of page -->";
    CTestBoxObject* box = AddBox(doc, item, "Box1", wxRect(10, 20, 100, 50));
    box->m_strCss = "#Box1 { color: red; }\r\n";
    box->m_strDocumentReady = "   $('#Box1').show();\r\n";
    box->m_strEndOfPage = "var endOfPage = 1;\r\n";

    testutil::CTempDir dir;
    // Must come before Generate, which builds the name of the file it reads from this extension.
    page.m_strExtension = "php";
    const wxString html = Generate(doc, item, dir);
    // The PHP start text stands even before the doctype. The last piece spans the closing tags and
    // the end-of-page text, so it also checks that nothing, not even a line end, comes between
    // them.
    const char* const order[] = {"<?php $start = 1; ?>",
                                 "<!doctype html>",
                                 "<head>",
                                 "<title>T</title>",
                                 "a:hover",
                                 "#Box1 { color: red; }",
                                 "$(document).ready(function()",
                                 "<meta name=\"head-html\" content=\"1\">",
                                 "</head>",
                                 "<body",
                                 "<p id=\"after-body\">after</p>",
                                 "<div id=\"bz_Box1\"",
                                 "<p id=\"before-end\">before</p>",
                                 "var endOfPage = 1;",
                                 "</body>\r\n</html><!-- end of page -->"};
    size_t at = 0;
    for (const char* piece : order)
    {
        // Each search starts where the previous piece was found, so a piece that occurs only
        // earlier in the page counts as missing. The check is an ASSERT because npos would be
        // useless as the next starting point.
        const size_t found = html.find(piece, at);
        ASSERT_NE(found, wxString::npos) << "missing or out of order: " << piece << "\n" << html;
        at = found;
    }
}

TEST(GeneratorAssembly, EveryPageIsNumberedFromZero)
{
    CBriselDoc doc;
    CBriselPageItem* first = GoldenPage(doc, "first", 3);
    AddBox(doc, first, "A1", wxRect(0, 0, 10, 10));
    AddBox(doc, first, "A2", wxRect(20, 0, 10, 10));
    CBriselPageItem* second = GoldenPage(doc, "second", 3);
    AddBox(doc, second, "B1", wxRect(0, 0, 10, 10));

    testutil::CTempDir dir;
    const wxString one = Generate(doc, first, dir);
    // Generated after the first page in the same process on purpose. The first page uses 0 for A1
    // and 1 for A2; if the count ran on, B1 would get 2 instead of 0.
    const wxString two = Generate(doc, second, dir);
    EXPECT_TRUE(one.Contains("id=\"bz_A1\" style=\"position:absolute;left:0px;top:0px;width:10px;height:10px;"
                             "z-index:0;\""))
        << one;
    EXPECT_TRUE(one.Contains("z-index:1;")) << one;
    EXPECT_TRUE(two.Contains("id=\"bz_B1\" style=\"position:absolute;left:0px;top:0px;width:10px;height:10px;"
                             "z-index:0;\""))
        << two;
}

// ---- Whole pages against golden files ----------------------------------------------

TEST(GoldenPages, Html401PageWithOneObject)
{
    CBriselDoc doc;
    CBriselPageItem* item = GoldenPage(doc, "index", 1);
    AddBox(doc, item, "Text1", wxRect(10, 20, 100, 50));
    testutil::CTempDir dir;
    const wxString html = Generate(doc, item, dir);
    // These direct checks also run when the golden file is being rewritten, where MatchesGolden
    // succeeds without comparing.
    EXPECT_TRUE(html.StartsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                                "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html>\r\n<head>\r\n"))
        << html;
    EXPECT_TRUE(html.Contains("<div id=\"bz_Text1\" style=\"position:absolute;left:10px;top:20px;width:100px;"
                              "height:50px;z-index:0;\">\r\n"))
        << html;
    // The page ends right at the closing tag, with no line end after it.
    EXPECT_TRUE(html.EndsWith("</body>\r\n</html>")) << html;
    EXPECT_TRUE(MatchesGolden("page-html401.html", html));
}

TEST(GoldenPages, DocumentTypeLines)
{
    struct SCase
    {
        int docType;
        const char* start;
    };
    // Type 1 is covered by the test above. Type 0 writes no doctype at all, so its page starts
    // with the html tag.
    const SCase cases[] = {
        {3, "<!doctype html>\r\n<html>\r\n<head>\r\n"},
        {2, "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"},
        {0, "<html>\r\n<head>\r\n"},
    };
    for (const SCase& c : cases)
    {
        // A new document for each case keeps the page the only one, under the same name each time.
        CBriselDoc doc;
        CBriselPageItem* item = GoldenPage(doc, "index", c.docType);
        testutil::CTempDir dir;
        const wxString html = Generate(doc, item, dir);
        EXPECT_TRUE(html.StartsWith(c.start)) << c.docType << "\n" << html;
    }
}

TEST(GoldenPages, Html5PageWithBreakpointsStylesAndLinks)
{
    CBriselDoc doc;
    // Clears the styles first so that Intro is the only one in the document.
    doc.m_arrStyles.DoEmpty();
    CStyle intro;
    intro.m_strName = "Intro";
    intro.m_strFontFamily = "Courier New";
    // The size is in points and comes out in pixels: 12 * 96 / 72 = 16, hence the 16px expected
    // below.
    intro.m_strFontSize = "12";
    intro.m_strBold = "true";
    intro.m_clrText = *wxRED;
    doc.m_arrStyles.Add(intro);

    CBriselPageItem* item = GoldenPage(doc, "responsive", 3);
    CBriselPage& page = item->m_Page;
    page.m_strLanguage = "en";
    page.m_strCharset = "UTF-8";
    page.m_bCenterInBrowser = true;
    CTestBoxObject* box = AddBox(doc, item, "Text1", wxRect(10, 20, 100, 50));
    box->m_strStyle = "Intro";
    CBreakPoint tablet;
    tablet.m_nMaxWidth = 768;
    tablet.m_nPageWidth = 768;
    tablet.AddObject(box->m_nObjectID, true, wxRect(5, 10, 80, 40));
    CBreakPoint phone;
    phone.m_nMaxWidth = 480;
    phone.m_nPageWidth = 480;
    // Gives the phone query its "(orientation: portrait)" condition. The tablet leaves the field
    // alone, and its query has the width condition only.
    phone.m_nOrientation = 2;
    phone.AddObject(box->m_nObjectID, true, wxRect(0, 0, 60, 30));
    page.m_arrBreakPoints.Add(tablet);
    page.m_arrBreakPoints.Add(phone);
    page.m_bBreakpointsEnabled = true;

    testutil::CTempDir dir;
    const wxString html = Generate(doc, item, dir);
    // The lines are looked for one by one, without regard to order, so a failure names the missing
    // part before the golden comparison reports the whole page. Italic and underline were never
    // set on the style, yet both are written out as normal and none.
    for (const char* line : {"@media only screen and (max-width: 768px)\r\n{\r\n",
                             "@media only screen and (max-width: 480px) and (orientation: portrait)\r\n{\r\n",
                             ".Intro\r\n{\r\n   font-family: \"Courier New\", monospace;\r\n   font-weight: bold;\r\n"
                             "   font-size: 16px;\r\n   font-style: normal;\r\n   text-decoration: none;\r\n"
                             "   color: #FF0000;\r\n}\r\n",
                             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\r\n"})
        EXPECT_TRUE(html.Contains(line)) << line << "\n" << html;
    EXPECT_TRUE(MatchesGolden("page-html5-responsive.html", html));
}

// The page GetHTML writes, where the final conversions join the layout in
// and the objects' own bytes are not copied once more, is the page the
// sections give one after another: for objects with and without wrappers
// whose texts and wrappers hold the page's markers, position placeholders,
// the texts the final conversions remove and lone line ends, for each
// doctype, with and without the beautifier.
TEST(GeneratorAssembly, JoinedLayoutGivesThePageOfTheSections)
{
    struct SObject
    {
        const char* text;
        bool useDiv;
    };
    // The fourth text leaves a style element open and the fifth begins by closing it, so marker
    // texts also meet across neighbouring objects. The fifth also has a lone LF and a lone CR, and
    // the last is an empty text inside a wrapper.
    const SObject objects[] = {
        {"plain", true},
        {"<p style =\"a\">z-index:7777</p>", true},
        {"z-index:$Z_INDEX$ at $LEFT$,$TOP$", false},
        {"<style type=\"text/css\">\r\np{}\r\n</style>\r\n<style type=\"text/css\">\r\n", true},
        {"</style>\r\n<style>\r\nline\nend\r", true},
        {"<script type=\"text/javascript\">x</script>", false},
        {"", true},
    };
    for (int docType : {1, 3})
    {
        for (bool beautify : {false, true})
        {
            // The first vector owns the objects and the second holds the plain pointers the
            // generator takes. Growing the first moves only the smart pointers, so the plain ones
            // stay valid, and both passes below see the same objects.
            std::vector<std::unique_ptr<CTestBoxObject>> owned;
            std::vector<CBriselObject*> list;
            for (const SObject& o : objects)
            {
                // The size is read before the object is added, so numbering starts at 0: Box0 at x
                // = 0, Box1 at x = 10, and so on.
                owned.push_back(std::make_unique<CTestBoxObject>(
                    wxString::Format("Box%zu", owned.size()), wxRect(static_cast<int>(owned.size()) * 10, 5, 20, 30),
                    o.text));
                owned.back()->m_bUseDiv = o.useDiv;
                list.push_back(owned.back().get());
            }
            // Both generators get identical settings from here, so a difference between the pages
            // can only come from the way they are put together. The two varied fields are set
            // after SetUpNewPage so that it can't overwrite them.
            auto setUp = [&](CHtmlGenerator& generator) {
                pagedoc::SetUpNewPage(generator);
                generator.m_nDocType = docType;
                generator.m_bFormatHTML = beautify;
            };

            CHtmlGenerator joined;
            setUp(joined);
            CHtmlGenerator::ResetZIndex();
            const wxString page = joined.GetHTML(nullptr, list, wxString());

            CHtmlGenerator sections;
            setUp(sections);
            // The z-index count is static and shared by both generators. It is put back before
            // each pass so that the same object gets the same number in both pages.
            CHtmlGenerator::ResetZIndex();
            CPageTexts texts;
            // The order matters: the object pass fills the texts, the media queries are added to
            // them, and Document then builds the page from the result.
            CHtmlGeneratorSections::ObjectPass(sections, list, wxString(), texts);
            CHtmlGeneratorSections::AddMediaQueries(sections, list, texts);
            const wxString expected = CHtmlGeneratorDocumentSections::Document(sections, nullptr, wxString(), texts);

            EXPECT_EQ(page, expected) << "doctype " << docType << (beautify ? ", beautified" : "");
            // Two empty pages would be equal too; finding an object's name shows that the objects
            // really reached the page.
            EXPECT_TRUE(page.Contains("Box1")) << docType;
        }
    }
}
