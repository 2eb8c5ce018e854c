// The body of a page, the end of the document and the conversions of the
// whole document (beautifier, type attributes, joined style blocks, font
// rewrite); and whole head-to-end documents checked by the markup checker
// and a headless browser.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "DocumentSections.h"

#include "model/BriselPageItem.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <gtest/gtest.h>

using Sections = CHtmlGeneratorDocumentSections;

namespace
{
// Runs the body section alone on an empty document, so the result holds exactly what that section
// appends; that is why the expected texts start with "</head>" and not with a doctype. With the
// defaults there is no page item and no output folder, which is enough for tests that compare text
// only.
wxString Body(CHtmlGenerator& generator, CPageTexts& texts, CBriselPageItem* item = nullptr,
              const wxString& folder = wxString())
{
    wxString document;
    Sections::Body(generator, document, item, folder, texts);
    return document;
}

// Runs only the final conversions on a ready text, which they change in place. The texts come in
// as a copy, so the caller's object stays as it was, and the default gives a run without web font
// records.
wxString Converted(CHtmlGenerator& generator, const wxString& text, CPageTexts texts = CPageTexts())
{
    wxString document = text;
    Sections::FinalConversions(generator, document, texts);
    return document;
}

// Makes an event without a value; a test whose action needs one, such as ActionSetImage, sets
// m_strValue afterwards. The tests hand the bare pointer to a generator's m_Events and do not
// delete it themselves.
CEventEx* NewEvent(const wxString& name, int action, const wxString& target)
{
    CEventEx* event = new CEventEx;
    event->m_strEvent = name;
    event->m_nAction = action;
    event->m_strTarget = target;
    return event;
}
} // namespace

TEST(PageBody, PlainPage)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    CPageTexts texts;
    texts.m_strFixedLayoutHtml = "<div id=\"bz_A\"></div>\r\n";
    // With no centring and no container asked for, the layout goes straight between the body tags,
    // without a division around it.
    EXPECT_EQ(Body(generator, texts), "</head>\r\n<body>\r\n<div id=\"bz_A\"></div>\r\n</body>\r\n</html>");
}

TEST(PageBody, EveryPieceInItsPlace)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    // Vertical centring alone gives both the "space" and the "container" division, so this one
    // flag is enough to show where they stand among the other pieces.
    generator.m_bCenterVertically = true;
    generator.m_strBodyTagHTML = "class=\"home\"";
    generator.m_strAfterBodyHTML = "<p>after body</p>";
    // The HTML of m_strOutsideHTML2 goes before the container and that of m_strOutsideHTML after
    // it, the reverse of what the numbering suggests. Swapping the two would put the footer above
    // the page.
    generator.m_strOutsideHTML2 = "<div id=\"Header\"></div>\r\n";
    generator.m_strOutsideHTML = "<div id=\"Footer\"></div>\r\n";
    generator.m_strBeforeBodyEndHTML = "<p>before end</p>";
    generator.m_strEndOfPageHTML = "<!-- end -->";
    CPageTexts texts;
    texts.m_strFixedLayoutHtml = "<div id=\"bz_A\"></div>\r\n";
    texts.m_strEndOfPageScript = "var x = 1;\r\n";
    // The whole text is compared, so line ends count as well. The after-body HTML gets a line end
    // added, while the before-end HTML does not and the script tag follows on the same line. The
    // end-of-page HTML comes after "</html>". The script tag still has its type attribute, because
    // dropping it is the work of the final conversions, which do not run here.
    EXPECT_EQ(Body(generator, texts), "</head>\r\n"
                                      "<body class=\"home\">\r\n"
                                      "<p>after body</p>\r\n"
                                      "<div id=\"Header\"></div>\r\n"
                                      "<div id=\"space\"><br></div>\r\n"
                                      "<div id=\"container\">\r\n"
                                      "<div id=\"bz_A\"></div>\r\n"
                                      "</div>\r\n"
                                      "<div id=\"Footer\"></div>\r\n"
                                      "<p>before end</p>"
                                      "<script type=\"text/javascript\">\r\nvar x = 1;\r\n</script>\r\n"
                                      "</body>\r\n</html><!-- end -->");
}

TEST(PageBody, ContainerDivisions)
{
    struct SCase
    {
        bool centerInBrowser;
        bool centerVertically;
        bool useContainer;
        const char* body;
    };
    // Each of the three flags opens the container by itself, but only vertical centring puts the
    // "space" division before it. The layout "X" has no line end, so "X</div>" also shows that
    // nothing is inserted between the layout and the closing tag.
    const SCase cases[] = {
        {true, false, false, "<div id=\"container\">\r\nX</div>\r\n"},
        {false, false, true, "<div id=\"container\">\r\nX</div>\r\n"},
        {false, true, false, "<div id=\"space\"><br></div>\r\n<div id=\"container\">\r\nX</div>\r\n"},
        {false, false, false, "X"},
    };
    for (const SCase& c : cases)
    {
        // A new generator for each row keeps the flags of one case from carrying over into the
        // next.
        CHtmlGenerator generator;
        pagedoc::SetUpNewPage(generator);
        generator.m_bCenterInBrowser = c.centerInBrowser;
        generator.m_bCenterVertically = c.centerVertically;
        generator.m_bUseContainer = c.useContainer;
        CPageTexts texts;
        texts.m_strFixedLayoutHtml = "X";
        EXPECT_EQ(Body(generator, texts), wxString("</head>\r\n<body>\r\n") + c.body + "</body>\r\n</html>");
    }
}

TEST(PageBody, PageEventsInTheBodyTag)
{
    testutil::CTempDir source;
    // The picture lies in one folder and the page is published to another, so a file found in the
    // second one can only have got there by being copied.
    testutil::CTempDir out;
    ASSERT_TRUE(testutil::WriteFileBytes(source.File("next.png"), {1, 2}));
    CBriselPageItem item;
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    // Two events share the name onload. Their scripts have to end up in one attribute, since HTML
    // does not allow an attribute twice on a tag.
    generator.m_Events.Add(NewEvent("onload", CEventEx::ActionShow, "Box1"));
    CEventEx* setImage = NewEvent("onload", CEventEx::ActionSetImage, "Image1");
    setImage->m_strValue = source.File("next.png");
    generator.m_Events.Add(setImage);
    generator.m_strBodyTagHTML = "class=\"home\"";
    CPageTexts texts;
    const wxString body = Body(generator, texts, &item, out.Path());
    EXPECT_TRUE(body.StartsWith("</head>\r\n<body onload=\"")) << body;
    EXPECT_TRUE(body.Contains("ShowObject(")) << body;
    EXPECT_TRUE(body.Contains("SetImage(")) << body;
    // The user's own body tag text follows the event attribute, after its closing quote. The page
    // has no layout text, so "</body>" comes on the very next line.
    EXPECT_TRUE(body.Contains("\" class=\"home\">\r\n</body>")) << body;
    // The page's own list is unchanged; the picture is published.
    EXPECT_EQ(generator.m_Events.GetCount(), 2u);
    EXPECT_TRUE(wxFileExists(out.File("images/next.png")));

    // Only the text is wanted: nothing is copied.
    testutil::CTempDir none;
    CHtmlGenerator textOnly;
    pagedoc::SetUpNewPage(textOnly);
    textOnly.m_Events.Add(NewEvent("onclick", CEventEx::ActionShow, "Box1"));
    // Neither an item nor a folder is passed here, and the event attribute must still be written.
    EXPECT_TRUE(Body(textOnly, texts).StartsWith("</head>\r\n<body onclick=\""));
}

TEST(FinalConversions, TypeAttributesAndAdjacentStyleBlocks)
{
    // Four style blocks cover the cases: a and b are one line end apart, c has no type attribute
    // and stands after a script, and d follows c after a blank line.
    const wxString text = "<style type=\"text/css\">\r\na{}\r\n</style>\r\n<style type=\"text/css\">\r\nb{}\r\n"
                          "</style>\r\n<script type=\"text/javascript\" src=\"a.js\"></script>\r\n"
                          "<style>\r\nc{}\r\n</style>\r\n\r\n<style type=\"text/css\">\r\nd{}\r\n</style>\r\n";
    // Blocks a and b are joined for all three doctypes. Only doctype 3 drops the type attributes,
    // from styles and scripts alike; 1 and 2 keep them. Under doctype 3 the tags of c and d become
    // equal, yet the two blocks stay apart because of the blank line between them.
    const std::pair<int, const char*> cases[] = {
        {3, "<style>\r\na{}\r\nb{}\r\n</style>\r\n<script src=\"a.js\"></script>\r\n"
            "<style>\r\nc{}\r\n</style>\r\n\r\n<style>\r\nd{}\r\n</style>\r\n"},
        {1, "<style type=\"text/css\">\r\na{}\r\nb{}\r\n</style>\r\n<script type=\"text/javascript\" src=\"a.js\">"
            "</script>\r\n<style>\r\nc{}\r\n</style>\r\n\r\n<style type=\"text/css\">\r\nd{}\r\n</style>\r\n"},
        {2, "<style type=\"text/css\">\r\na{}\r\nb{}\r\n</style>\r\n<script type=\"text/javascript\" src=\"a.js\">"
            "</script>\r\n<style>\r\nc{}\r\n</style>\r\n\r\n<style type=\"text/css\">\r\nd{}\r\n</style>\r\n"},
    };
    for (const auto& [docType, expected] : cases)
    {
        CHtmlGenerator generator;
        generator.m_nDocType = docType;
        EXPECT_EQ(Converted(generator, text), expected) << docType;
    }
}

// The objects' rules and the layout joined in by the final conversions give
// the document that copying them into it first gives: with rules that start
// or end with a style block's end or start (which the removals join with the
// tags around the rules), hold a type attribute or a lone line end at either
// edge, and with the line ends mended or not, the beautifier on or off, for
// the doctypes with different removals.
TEST(FinalConversions, RulesJoinedLastGiveTheDocumentOfRulesCopiedFirst)
{
    // Several entries are broken markup when taken alone. The sixth, for instance, starts inside
    // an attribute value and ends with an unfinished "<style", so it only forms tags together with
    // the text around it. A conversion that looked at the rules and the document separately would
    // miss matches that cross the seam.
    const char* const kRules[] = {
        "",
        "a{}\r\n",
        "</style>\r\n<style>\r\nb{}\r\n",
        "c{}\r\n</style>\r\n<style type=\"text/css\">\r\n",
        " type=\"text/css\"",
        "text/css\"\r\nd{}\r\n</style>\r\n<style",
        "\ne{}\n",
        "f{}\r",
        "\r\n</style>\r\n<style>\r",
    };
    // Builds one whole document in which only the arguments vary. s_ZIndex lives outside the
    // generator, so it is set back to 0 first; otherwise the two documents of a comparison could
    // start from different values.
    auto document = [](const char* rules, int docType, bool mend, bool format, bool joinLast) {
        s_ZIndex = 0;
        CHtmlGenerator generator;
        pagedoc::SetUpNewPage(generator);
        generator.m_nDocType = docType;
        generator.m_bFormatHTML = format;
        generator.AddHTMLObject("<p>a</p>", wxRect(1, 2, 3, 4), "", "", -1, -1, true, false, "A", 100, true, "", "");
        CPageTexts texts;
        texts.m_strObjectCss.Append(std::string_view(rules));
        texts.m_bMendLineEnds = mend;
        // Both join flags are switched together, so a comparison sets everything joined last
        // against everything copied first, not one of them at a time.
        texts.m_bJoinLayoutLast = joinLast;
        texts.m_bJoinObjectCssLast = joinLast;
        return Sections::Document(generator, nullptr, wxString(), texts);
    };
    // Nine rule texts, two doctypes, mending on or off and formatting on or off make 9 x 2 x 2 x 2
    // = 72 comparisons of two documents each. Doctype 1 stands for those that keep type
    // attributes, 3 for the one that drops them.
    for (const char* rules : kRules)
        for (const int docType : {1, 3})
            for (const bool mend : {false, true})
                for (const bool format : {false, true})
                    EXPECT_EQ(document(rules, docType, mend, format, true), document(rules, docType, mend, format, false))
                        << "rules " << rules << ", doctype " << docType << (mend ? ", mended" : "")
                        << (format ? ", formatted" : "");
}

TEST(FinalConversions, FontRewriteOfTheWholeDocument)
{
    CHtmlGenerator generator;
    generator.m_nDocType = 3;
    CPageTexts texts;
    // A record reads "name in the page|family|weight". With this one, "Open Sans Bold" becomes
    // "Open Sans" and the font-weight that follows it turns from normal into 700. The rewrite
    // reaches style rules and inline styles and keeps the kind of quotes it finds.
    texts.m_arrWebFontRecords.Add("Open Sans Bold|Open Sans|700");
    texts.m_arrWebFontRecords.Add("Roboto Thin Italic|Roboto|100");
    EXPECT_EQ(Converted(generator,
                        "p\r\n{\r\n   font-family: \"Open Sans Bold\";\r\n   font-weight: normal;\r\n}\r\n"
                        "<span style=\"font-family:'Roboto Thin Italic';font-weight:bold;\">x</span>",
                        texts),
              "p\r\n{\r\n   font-family: \"Open Sans\";\r\n   font-weight: 700;\r\n}\r\n"
              "<span style=\"font-family:'Roboto';font-weight:100;\">x</span>");
    // Without records nothing changes.
    EXPECT_EQ(Converted(generator, "font-family: \"Open Sans Bold\";"), "font-family: \"Open Sans Bold\";");
}

TEST(FinalConversions, BeautifierKeepsServerCode)
{
    CHtmlGenerator generator;
    generator.m_nDocType = 3;
    generator.m_bFormatHTML = true;
    // Server code stands before the doctype, and three line ends in a row follow the body tag, so
    // there is something to protect and something to tidy.
    const wxString page = "<?php $a = 1; ?>\r\n<!doctype html>\r\n<html>\r\n<head>\r\n<title>T</title>\r\n</head>\r\n"
                          "<body>\r\n\r\n\r\n<div id=\"a\"><p>x</p></div>\r\n</body>\r\n</html>";
    const wxString formatted = Converted(generator, page);
    // Shows that the beautifier did run; the checks on the server code below would also pass on a
    // page that was left alone.
    EXPECT_NE(formatted, page);
    EXPECT_TRUE(formatted.StartsWith("<?php $a = 1; ?>")) << formatted;
    // The server code must come out as it went in, not as a "php" element.
    EXPECT_FALSE(formatted.Contains("<php>")) << formatted;
    EXPECT_FALSE(formatted.Contains("</php>")) << formatted;
    // Three line ends in a row are two blank lines, so at most one blank line may remain.
    EXPECT_FALSE(formatted.Contains("\r\n\r\n\r\n")) << formatted;
    EXPECT_TRUE(formatted.Contains("<p>x</p>")) << formatted;
    EXPECT_TRUE(formatted.Contains("</html>")) << formatted;
}

TEST(FinalConversions, UnclosedBlocksLeaveThePageAsItWas)
{
    // Server code or a style block the user never closed: formatting would
    // take the rest of the page into the block, so the page stays as it is.
    for (const char* userText : {"<?php echo 'never closed';\r\n", "<style>p { color: red; }\r\n",
                                 "<script>var a = 1;\r\n"})
    {
        CHtmlGenerator generator;
        generator.m_nDocType = 1;
        // Formatting must be on, or the page would stay the same for a reason that has nothing to
        // do with the unclosed block.
        generator.m_bFormatHTML = true;
        const wxString page = wxString("<html>\r\n<head>\r\n") + userText +
                              "</head>\r\n<body>\r\n<p>Body text</p>\r\n</body>\r\n</html>";
        // The other conversions find nothing to do here: there are no type attributes, no two
        // style blocks to join and no font records. Equality therefore tests the beautifier alone.
        EXPECT_EQ(Converted(generator, page), page) << userText;
    }
}

// ---- Whole documents ----------------------------------------------------------

namespace
{
// A page the way the set-up leaves it, with one positioned box.
void SetUpCheckedPage(CHtmlGenerator& generator, const wxString& title)
{
    // The set-up comes first, so the values below replace its defaults and not the other way
    // round.
    pagedoc::SetUpNewPage(generator);
    generator.m_nDocType = 3;
    generator.m_strLanguage = "en";
    generator.m_strCharset = "UTF-8";
    generator.m_strTitle = title;
    // The inner element fills its wrapper (100% both ways), so "bz_Box1" and "Box1" must both be
    // measured at the rectangle given here, left 10, top 20, 100 by 50. The browser test checks
    // those same numbers.
    generator.AddHTMLObject("<div id=\"Box1\" style=\"position:absolute;left:0px;top:0px;width:100%;height:100%;\">"
                            "Box</div>\r\n",
                            wxRect(10, 20, 100, 50), "", "", -1, -1, true, false, "Box1", 100, true, "", "");
}

// The "js" given here has to match the folder that WritePage copies the library files to;
// otherwise the script links in the pages would lead nowhere when the browser loads them.
CPageTexts CheckedTexts()
{
    CPageTexts texts;
    texts.m_strJsSubFolder = "js";
    return texts;
}

// Writes the page and, as saving a page does, the library files it names.
void WritePage(CHtmlGenerator& generator, CPageTexts& texts, const testutil::CTempDir& dir, const wxString& name)
{
    CBriselPageItem item;
    const wxString document = Sections::Document(generator, &item, dir.Path(), texts);
    // A failed ASSERT in a helper leaves only the helper, not the test that called it. The caller
    // goes on to its next page, so a page that could not be written may be reported again by the
    // later checks.
    ASSERT_TRUE(CHtmlGenerator::SaveFile(dir.File(name), document, false)) << name;
    for (const wxString& file : generator.m_Resources)
        ASSERT_TRUE(CHtmlGenerator::CopyLibraryFile(file, dir.File("js"))) << file;
}
} // namespace

TEST(DocumentChecks, GeneratedDocumentsAreValidAndLoadCleanly)
{
    // All four pages go to one folder, so the markup checker and the browser can each be run once
    // over the lot.
    testutil::CTempDir dir;

    // A plain page.
    s_ZIndex = 0;
    CHtmlGenerator plain;
    SetUpCheckedPage(plain, "Plain");
    CPageTexts plainTexts = CheckedTexts();
    WritePage(plain, plainTexts, dir, "plain.html");

    // Every head line, texts that need escaping, page events and effects,
    // objects' scripts, custom HTML and a centred page.
    s_ZIndex = 0;
    CHtmlGenerator full;
    SetUpCheckedPage(full, "Tom & Jerry <\"quoted\"> &copy;");
    full.m_strDescription = "say \"hi\" <b>";
    full.m_strKeywords = "a&b";
    // Put into a quoted attribute as it stands, this text would end the value at its quote and
    // turn onload into an attribute of its own.
    full.m_strAuthor = "x\" onload=\"bad()";
    full.m_strGenerator = "Brisel";
    full.m_nRobots = 1;
    full.m_bViewport = true;
    full.m_nDirection = 1;
    full.m_bCenterInBrowser = true;
    full.m_nBackgroundMode = 2;
    full.m_clrGradient = wxColour(0, 0, 255);
    full.m_nGradientStyle = 1;
    // The gradient picture takes its name from the page: in the read-only test, "index" gives
    // images/index_bkgrnd.png. The space in this name therefore also tries out the picture's
    // address.
    full.m_strFileName = "full page";
    full.m_strLineHeight = "1.4";
    full.m_bToggle = true;
    full.m_bMove = true;
    full.m_Events.Add(NewEvent("onload", CEventEx::ActionMove, "bz_Box1"));
    full.m_strHeadHTML = "<meta name=\"custom\" content=\"1\">";
    full.m_strAfterBodyHTML = "<p id=\"after\">after</p>";
    full.m_strBeforeBodyEndHTML = "<p id=\"before\">before</p>\r\n";
    full.m_bFormatHTML = true;
    CPageTexts fullTexts = CheckedTexts();
    fullTexts.m_strDocumentReadyScript = "   Toggle('bz_Box1', '', 0);\r\n   Toggle('bz_Box1', '', 0);\r\n";
    // Relies on the paragraph "after" set above. Without it getElementById returns null, and the
    // assignment raises a script error in the browser.
    fullTexts.m_strEndOfPageScript = "document.getElementById('after').title = 'done';\r\n";
    fullTexts.m_strObjectCss = "#Box1\r\n{\r\n   color: #FF0000;\r\n}\r\n";
    WritePage(full, fullTexts, dir, "full.html");

    // Centred both ways, with breakpoints and inline styles moved into the
    // style block.
    s_ZIndex = 0;
    CHtmlGenerator centred;
    SetUpCheckedPage(centred, "Centred");
    centred.m_bCenterVertically = true;
    centred.m_BreakPoints.Add(CBreakPoint());
    centred.m_bViewport = true;
    CPageTexts centredTexts = CheckedTexts();
    centredTexts.m_strMediaQueryCss = "@media only screen and (max-width: 480px)\r\n{\r\n#bz_Box1\r\n{\r\n"
                                      "   left: 0px;\r\n}\r\n}\r\n";
    WritePage(centred, centredTexts, dir, "centred.html");

    // Web fonts are only linked: checked by the markup checker alone.
    CHtmlGenerator fonts;
    SetUpCheckedPage(fonts, "Fonts");
    fonts.m_UsedFonts.Add("Open Sans Bold");
    fonts.m_UsedFonts.Add("Lato Italic");
    CPageTexts fontTexts = CheckedTexts();
    WritePage(fonts, fontTexts, dir, "fonts.html");

    const sitecheck::CValidation validation =
        sitecheck::ValidateHtml(dir.Path(), {"plain.html", "full.html", "centred.html", "fonts.html"});
    // Tells a checker that could not run from a page that is not valid: the first ends the test
    // here with the tool's own message, the second is reported by the next line.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(
        dir.Path(), {{"plain.html", {"bz_Box1", "Box1"}}, {"full.html", {"bz_Box1", "after"}},
                     {"centred.html", {"bz_Box1", "container"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    for (const sitecheck::CPageReport& page : check.m_arrPages)
        EXPECT_TRUE(sitecheck::PageIsClean(page)) << page.m_strPage.utf8_string();
    const sitecheck::CPageReport* plainPage = check.Find("plain.html");
    ASSERT_NE(plainPage, nullptr);
    EXPECT_TRUE(sitecheck::ElementIsAt(*plainPage, "bz_Box1", 10, 20, 100, 50));
    EXPECT_TRUE(sitecheck::ElementIsAt(*plainPage, "Box1", 10, 20, 100, 50));
    const sitecheck::CPageReport* fullPage = check.Find("full.html");
    ASSERT_NE(fullPage, nullptr);
    // Only the presence of the box is checked, because this page is centred in the window and has
    // an onload event that moves the box.
    EXPECT_TRUE(fullPage->HasBox("bz_Box1"));
    const sitecheck::CPageReport* centredPage = check.Find("centred.html");
    ASSERT_NE(centredPage, nullptr);
    // Must stop the test when the box is missing, since at() below throws for an unknown key.
    ASSERT_TRUE(centredPage->HasBox("container"));
    // The test sets no page width itself, so 970 comes from the defaults. Half a pixel is allowed
    // for rounding in the browser.
    EXPECT_NEAR(centredPage->m_mapBoxes.at("container").m_dWidth, 970, 0.5);
}

TEST(DocumentChecks, UnclosedUserBlocksKeepTheRestOfThePage)
{
    // The same text is expected with formatting off and on, because the beautifier gives up on a
    // page with unclosed blocks.
    for (bool format : {false, true})
    {
        CHtmlGenerator generator;
        SetUpCheckedPage(generator, "Unclosed");
        generator.m_bFormatHTML = format;
        generator.m_strStartOfPageHTML = "<?php echo 'never closed';\r\n";
        generator.m_strHeadHTML = "<style>p { color: red; }";
        generator.m_strAfterBodyHTML = "<p>Body text</p>";
        CPageTexts texts = CheckedTexts();
        // $PHPMAILER$ is a placeholder; in the finished document the LoadMailer function stands in
        // its place. This code comes after the user's start-of-page HTML and before the doctype.
        texts.m_strStartOfPageCode = "<?php\r\n$PHPMAILER$\r\n";
        const wxString document = Sections::Document(generator, nullptr, wxString(), texts);
        EXPECT_TRUE(document.StartsWith("<?php echo 'never closed';\r\n<?php\r\nfunction LoadMailer()\r\n"))
            << document;
        EXPECT_TRUE(document.Contains("   return true;\r\n}\r\n<!doctype html>\r\n")) << document;
        // Neither the head HTML nor the after-body HTML ends with a line end here, and the
        // document adds one after each.
        EXPECT_TRUE(document.Contains("<style>p { color: red; }\r\n</head>\r\n<body>\r\n<p>Body text</p>\r\n"))
            << document;
        EXPECT_TRUE(document.EndsWith("</body>\r\n</html>")) << document;
    }
}

TEST(DocumentChecks, SamePageSameBytesWithCrLfLineEnds)
{
    // Builds everything anew on each call, from s_ZIndex to the texts, so the second document can
    // differ from the first only if some state outlives the generator.
    auto generate = []() {
        s_ZIndex = 0;
        CHtmlGenerator generator;
        SetUpCheckedPage(generator, "Twice");
        generator.m_bCenterVertically = true;
        generator.m_BreakPoints.Add(CBreakPoint());
        generator.m_UsedFonts.Add("Open Sans Bold");
        generator.m_bToggle = true;
        generator.m_strExpires = "2";
        // The expiry setting is used with a fixed "now" in place of the clock, so time passing
        // between the two runs cannot change the text. Reading it as UTC gives the same moment in
        // every local time zone.
        generator.m_dtNow = wxDateTime(1, wxDateTime::Jan, 2024, 0, 0, 0).FromTimezone(wxDateTime::UTC);
        generator.AddHTMLObject("<div id=\"Box2\" style=\"color:red\">2</div>\r\n", wxRect(200, 20, 50, 50), "", "",
                                -1, -1, true, false, "Box2", 50, true, "", "");
        CPageTexts texts = CheckedTexts();
        texts.m_strDocumentReadyScript = "   Toggle('bz_Box1', '', 0);\r\n";
        return Sections::Document(generator, nullptr, wxString(), texts);
    };
    const wxString first = generate();
    EXPECT_EQ(first, generate());
    // Checks both directions: a line feed needs a carriage return before it, and a carriage return
    // needs a line feed after it. The index tests come first in each condition, so nothing is read
    // before the start or past the end of the text.
    for (size_t i = 0; i < first.length(); ++i)
    {
        if (first[i] == '\n')
        {
            ASSERT_TRUE(i > 0 && first[i - 1] == '\r') << "line feed without carriage return at " << i;
        }
        else if (first[i] == '\r')
        {
            ASSERT_TRUE(i + 1 < first.length() && first[i + 1] == '\n') << "carriage return alone at " << i;
        }
    }
}

TEST(DocumentChecks, UnwritableOutputFolderStillGivesTheWholePage)
{
    testutil::CTempDir source;
    ASSERT_TRUE(testutil::WriteFileBytes(source.File("icon.ico"), {0, 0, 1, 0}));
    testutil::CTempDir out;
    // Mode 0555 allows reading and entering the folder but not creating anything in it.
    ASSERT_TRUE(wxFileName::Mkdir(out.File("site"), 0555));

    CHtmlGenerator generator;
    SetUpCheckedPage(generator, "Read-only");
    generator.m_strFavIcon = source.File("icon.ico");
    generator.m_nBackgroundMode = 2;
    generator.m_clrGradient = wxColour(0, 0, 0);
    generator.m_nGradientStyle = 1;
    generator.m_strFileName = "index";
    generator.m_bShowHide = true;
    CPageTexts texts = CheckedTexts();
    wxString document;
    // A superuser is not held back by permission bits, so the document is generated inside this
    // helper and not called directly.
    testutil::RunWithFilePermissionsEnforced(
        [&] { document = Sections::Document(generator, nullptr, out.File("site"), texts); });
    // The links to the icon, the gradient picture and the script are written even though none of
    // those files can be put in place; the text of the page does not depend on the copying.
    EXPECT_TRUE(document.Contains("<link href=\"icon.ico\" rel=\"shortcut icon\"")) << document;
    EXPECT_TRUE(document.Contains("   background-image: url(images/index_bkgrnd.png);\r\n")) << document;
    EXPECT_TRUE(document.Contains("<script src=\"js/brs3.min.js\"></script>\r\n")) << document;
    EXPECT_TRUE(document.EndsWith("</body>\r\n</html>"));
    wxArrayString files;
    wxDir::GetAllFiles(out.File("site"), &files);
    // Confirms that the folder really refused the files. Had they been written, the checks above
    // would pass without having tested anything.
    EXPECT_EQ(files.GetCount(), 0u);
}
