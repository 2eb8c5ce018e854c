// The head links after the base style: menu-bar script, theme and
// style-sheet links, the site styles inline or as one site-wide sheet, the
// page's own sheet, web-font links and the font rewrite, the z-index
// numbering and the page's style block with the moved inline styles and
// the media queries.
#include "common/TestHelpers.h"
#include "DocumentSections.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/ffile.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Sections = CHtmlGeneratorDocumentSections;

namespace
{
// Starts from an empty document, so the result holds just what this section appends. The call also
// changes its arguments: placeholders in the generator's texts are numbered in place, and the
// fixed layout and font records land in texts, where the tests look afterwards. An empty folder is
// enough unless a site-wide sheet is to be written.
wxString StyleLinks(CHtmlGenerator& generator, CPageTexts& texts, const wxString& folder = wxString())
{
    wxString document;
    Sections::StyleLinks(generator, document, folder, texts);
    return document;
}

// Binary mode keeps the \r\n line ends, so the text can be compared exactly with what the
// generator wrote. A file that can't be opened reads as an empty string, and the caller's
// comparison then reports it.
wxString ReadText(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// The site styles that the page's style block holds for this generator.
wxString HyperlinkCssOf(CHtmlGenerator& generator)
{
    // The expected text comes from a fresh generator with nothing but the four link colours taken
    // over, so other settings of the tested one (fonts, resources, menu bar) can't leak into it.
    // It comes from the generator's own GetHyperLinkStyleSheet, so the tests using it check where
    // the link styles go and not their wording. A new link colour would have to be copied here
    // too.
    CHtmlGenerator twin;
    pagedoc::SetUpNewPage(twin);
    twin.m_clrLink = generator.m_clrLink;
    twin.m_clrLinkHover = generator.m_clrLinkHover;
    twin.m_clrLinkActive = generator.m_clrLinkActive;
    twin.m_clrLinkVisited = generator.m_clrLinkVisited;
    return twin.GetHyperLinkStyleSheet();
}
} // namespace

TEST(StyleLinks, PlainPageGetsOnlyItsSiteStyles)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    CPageTexts texts;
    // The section's output begins with the closing tag of a style element it did not open itself:
    // the base style before it is still open when this section starts. Every exact comparison
    // below therefore starts with </style>.
    EXPECT_EQ(StyleLinks(generator, texts), "</style>\r\n" + HyperlinkCssOf(generator));
    EXPECT_EQ(texts.m_arrWebFontRecords.GetCount(), 0u);
}

TEST(StyleLinks, LinksInOrder)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    generator.m_bMenuBar = true;
    generator.m_strTheme = "ui lightness";
    // Four resources, three outcomes: the script gets no link here, the plain style sheet gets
    // one, and print.css.txt gets one as well, although .css is not at the end of its name. The
    // sheets keep the order in which they were added.
    generator.m_Resources.Add("jquery-1.11.2.min.js");
    generator.m_Resources.Add("bz.validation.css");
    generator.m_Resources.Add("bz.slideshow.js");
    generator.m_Resources.Add("print.css.txt");
    generator.m_bExternalStyleSheet = true;
    generator.m_strFileName = "about us";
    generator.m_UsedFonts.Add("Open Sans Bold");
    CPageTexts texts;
    texts.m_strJsSubFolder = "js";
    texts.m_strCssSubFolder = "css";
    texts.m_strBeforeStylesHtml = "<!-- before styles -->\r\n";
    // The order matters to a browser, since of two equally specific rules the later one wins:
    // theme, resource sheets, site styles, then the page's own sheet, which can override the
    // others. Spaces in folder and file names become %20, while in the font query a space becomes
    // a plus sign.
    EXPECT_EQ(StyleLinks(generator, texts),
              "</style>\r\n"
              "<script type=\"text/javascript\" src=\"js/jscookmenu.js\"></script>\r\n"
              "<!-- before styles -->\r\n"
              "<link href=\"css/ui%20lightness/jquery.ui.all.css\" rel=\"stylesheet\" type=\"text/css\">\r\n"
              "<link href=\"css/bz.validation.css\" rel=\"stylesheet\" type=\"text/css\">\r\n"
              "<link href=\"css/print.css.txt\" rel=\"stylesheet\" type=\"text/css\">\r\n" +
                  HyperlinkCssOf(generator) +
                  "<link href=\"css/about%20us.css\" rel=\"stylesheet\" type=\"text/css\">\r\n"
                  "<link href=\"https://fonts.googleapis.com/css?family=Open+Sans:700\" rel=\"stylesheet\" "
                  "type=\"text/css\">\r\n");
}

TEST(StyleLinks, MenuBarScriptWithoutScriptFolder)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    generator.m_bMenuBar = true;
    CPageTexts texts;
    // With an empty script folder the address must be the bare file name; a leading slash would
    // point to the root of the server. Just the start is compared, because the site styles follow.
    EXPECT_TRUE(StyleLinks(generator, texts)
                    .StartsWith("</style>\r\n<script type=\"text/javascript\" src=\"jscookmenu.js\"></script>\r\n"));
}

TEST(StyleLinks, WebFonts)
{
    struct SCase
    {
        const char* font;
        const char* query;  // null: no link
        const char* record; // null: no record
    };
    // A weight word leaves the family name and becomes a number after the colon; Italic is dropped
    // without giving one. The record, written as used name, family and weight, exists just for
    // fonts with a weight, so "Lato Italic" has a link but no record. Regular is not a weight word
    // and stays in the family. SemiBold and ExtraBold must give 600 and 800, not the 700 of the
    // Bold they contain. The last row shows the escaping: & becomes %26 and a quote %22.
    const SCase cases[] = {
        {"Open Sans Bold", "Open+Sans:700", "Open Sans Bold|Open Sans|700"},
        {"Roboto Thin Italic", "Roboto:100", "Roboto Thin Italic|Roboto|100"},
        {"Lato Italic", "Lato", nullptr},
        {"Arial", nullptr, nullptr},
        {"times new roman", nullptr, nullptr},
        {"Open Sans Regular", "Open+Sans+Regular", nullptr},
        {"Titillium Web SemiBold", "Titillium+Web:600", "Titillium Web SemiBold|Titillium Web|600"},
        // A later weight word overrides an earlier one.
        {"Work Sans Light Heavy", "Work+Sans:900", "Work Sans Light Heavy|Work Sans|900"},
        {"Raleway ExtraBold", "Raleway:800", "Raleway ExtraBold|Raleway|800"},
        {"Odd&Font\" x", "Odd%26Font%22+x", nullptr},
    };
    for (const SCase& c : cases)
    {
        CHtmlGenerator generator;
        pagedoc::SetUpNewPage(generator);
        generator.m_UsedFonts.Add(c.font);
        CPageTexts texts;
        const wxString links = StyleLinks(generator, texts);
        // The link is put together for the rows without a query too, where it goes unused; the
        // inner choice keeps a null pointer from being appended to the string.
        const wxString link = wxString("<link href=\"https://fonts.googleapis.com/css?family=") +
                              (c.query ? c.query : "") + "\" rel=\"stylesheet\" type=\"text/css\">\r\n";
        if (c.query)
        {
            // The font link can be compared at the end of the output because this page has no
            // object styles, which would add a style block after it.
            EXPECT_TRUE(links.EndsWith(link)) << c.font << "\n" << links;
        }
        else
        {
            EXPECT_FALSE(links.Contains("fonts.googleapis.com")) << c.font;
        }
        if (c.record)
        {
            // ASSERT rather than EXPECT, because the next line reads element 0, which must exist.
            ASSERT_EQ(texts.m_arrWebFontRecords.GetCount(), 1u) << c.font;
            EXPECT_EQ(texts.m_arrWebFontRecords[0], c.record);
        }
        else
        {
            EXPECT_EQ(texts.m_arrWebFontRecords.GetCount(), 0u) << c.font;
        }
    }
}

TEST(StyleLinks, OneLinkPerFontFromTheConfiguredService)
{
    // Created before the setting is changed, since GetAppSettings() hands out settings that
    // outlive this test and that later tests read too.
    pagedoc::CSettingsRestorer restore;
    GetAppSettings().m_strWebFontService = "http://127.0.0.1:8080/fonts";
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    // Two weights of one family and a repeated name: links are neither merged by family nor freed
    // of duplicates, so three entries give three links in the order they were added, and three
    // records.
    generator.m_UsedFonts.Add("Open Sans Bold");
    generator.m_UsedFonts.Add("Open Sans Light");
    generator.m_UsedFonts.Add("Open Sans Bold");
    CPageTexts texts;
    const wxString links = StyleLinks(generator, texts);
    // The configured address replaces the scheme and host of the default service, and
    // "/css?family=" is appended to it, so the setting is given without a slash at its end.
    EXPECT_TRUE(links.EndsWith(
        "<link href=\"http://127.0.0.1:8080/fonts/css?family=Open+Sans:700\" rel=\"stylesheet\" type=\"text/css\">\r\n"
        "<link href=\"http://127.0.0.1:8080/fonts/css?family=Open+Sans:300\" rel=\"stylesheet\" type=\"text/css\">\r\n"
        "<link href=\"http://127.0.0.1:8080/fonts/css?family=Open+Sans:700\" rel=\"stylesheet\" "
        "type=\"text/css\">\r\n"))
        << links;
    EXPECT_EQ(texts.m_arrWebFontRecords.GetCount(), 3u);
}

TEST(StyleLinks, FontRewrite)
{
    struct SCase
    {
        const char* name;
        const char* text;
        const char* expected;
    };
    // The rewrite has to handle the spaced form of style sheets and the compact form of style
    // attributes, with double, single or no quotes. A weight that follows the family is replaced,
    // whether normal or bold; where none follows, one is inserted right after the family in the
    // same layout, so that color:red in the compact row moves behind it. The last row has the same
    // family under another weight word and must stay untouched.
    const SCase cases[] = {
        {"two lines, normal", "font-family: \"Open Sans Bold\";\r\n   font-weight: normal;",
         "font-family: \"Open Sans\";\r\n   font-weight: 700;"},
        {"two lines, bold", "font-family: \"Open Sans Bold\";\r\n   font-weight: bold;",
         "font-family: \"Open Sans\";\r\n   font-weight: 700;"},
        {"two lines, unquoted", "font-family: Open Sans Bold;\r\n   font-weight: normal;",
         "font-family: Open Sans;\r\n   font-weight: 700;"},
        {"family alone", "p\r\n{\r\n   font-family: \"Open Sans Bold\";\r\n}\r\n",
         "p\r\n{\r\n   font-family: \"Open Sans\";\r\n   font-weight: 700;\r\n}\r\n"},
        {"compact, normal", "style=\"font-family:'Open Sans Bold';font-weight:normal;\"",
         "style=\"font-family:'Open Sans';font-weight:700;\""},
        {"compact, bold", "font-family:'Open Sans Bold';font-weight:bold;",
         "font-family:'Open Sans';font-weight:700;"},
        {"compact, unquoted", "font-family:Open Sans Bold;font-weight:normal;", "font-family:Open Sans;font-weight:700;"},
        {"compact family alone", "font-family:'Open Sans Bold';color:red;",
         "font-family:'Open Sans';font-weight:700;color:red;"},
        {"other fonts stay", "font-family: \"Open Sans Light\";\r\n   font-weight: normal;",
         "font-family: \"Open Sans Light\";\r\n   font-weight: normal;"},
    };
    for (const SCase& c : cases)
    {
        wxString text = c.text;
        // Works on the text in place: the arguments after it are the name as used, the family to
        // write and the weight to write, the same three parts a font record holds.
        Sections::ApplyFontRewrite(text, "Open Sans Bold", "Open Sans", "700");
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

TEST(StyleLinks, ZIndexNumbering)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    // The tail checks the scanning of dollar signs: after the first placeholder comes a lone $,
    // then a second placeholder and another lone $. With the numbers 7 and 8 this must give 7$8$,
    // so a $ that closes one placeholder may not open the next.
    generator.m_strOutsideHTML2 = "<a style=\"z-index:$Z_INDEX$\"></a><b style=\"z-index:$Z_INDEX$\"></b>"
                                  "$Z_INDEX$$$Z_INDEX$$";
    // The fixed layout uses the literal z-index:7777 as its marker instead of the placeholder.
    // Both markers get the same number, as the whole layout shares one level.
    generator.m_strFixedLayout = "<div style=\"z-index:7777\"></div><div style=\"z-index:7777\"></div>";
    generator.m_strOutsideHTML = "<i style=\"z-index:$Z_INDEX$\"></i>";
    // The counter is shared and runs on from page to page, so a test that checks numbers must set
    // it first. From 5, the second outside text takes 5 to 8, the first takes 9 and the layout 10,
    // which leaves 11 for the next user.
    s_ZIndex = 5;
    CPageTexts texts;
    StyleLinks(generator, texts);
    EXPECT_EQ(generator.m_strOutsideHTML2, "<a style=\"z-index:5\"></a><b style=\"z-index:6\"></b>7$8$");
    EXPECT_EQ(generator.m_strOutsideHTML, "<i style=\"z-index:9\"></i>");
    EXPECT_EQ(texts.m_strFixedLayoutHtml.ToString(),
              "<div style=\"z-index:10\"></div><div style=\"z-index:10\"></div>");
    EXPECT_EQ(s_ZIndex, 11);

    // The fixed layout's number is taken even when it has no marker.
    CHtmlGenerator empty;
    // Continues from the 11 left above without a reset, so the expected 12 is exactly one number
    // taken by an empty page.
    pagedoc::SetUpNewPage(empty);
    CPageTexts emptyTexts;
    StyleLinks(empty, emptyTexts);
    EXPECT_EQ(s_ZIndex, 12);
}

// The page's markers in what an object wrote are resolved in each piece it
// is written in (its wrapper up to the z-index, the rest of its wrapper, its
// text) on its own; a number the layout writes itself, or fills into a
// placeholder, is never taken for a marker.
TEST(StyleLinks, LayoutMarkersOfEachObject)
{
    struct SCase
    {
        const char* name;
        int zIndex;
        bool useDiv;
        const char* customStyle;
        const char* insideTag;
        const char* html;
        const char* expected;
    };
    // In the first row the wrapper takes 3 as its own number, so the markers in the custom style
    // and the text both become 4, and "style =" is tightened to "style=". The rows that start at
    // 7777 make the numbers written by the layout look like a marker: these must stay 7777 while a
    // real marker in the text becomes 7778. Replacing markers in the finished layout would change
    // both.
    const SCase cases[] = {
        {"markers in the wrapper and the text", 3, true, "z-index:7777", "style =\"a\"",
         "<p style =\"x\">z-index:7777</p>",
         "<div id=\"bz_A\" style=\"position:absolute;left:1px;top:2px;width:3px;height:4px;z-index:3;z-index:4\" "
         "style=\"a\">\r\n<p style=\"x\">z-index:4</p></div>\r\n"},
        {"the wrapper's own number", 7777, true, "", "", "<b>z-index:7777</b>",
         "<div id=\"bz_A\" style=\"position:absolute;left:1px;top:2px;width:3px;height:4px;z-index:7777;\">\r\n"
         "<b>z-index:7778</b></div>\r\n"},
        {"a filled-in placeholder", 7777, false, "", "", "<i style=\"z-index:$Z_INDEX$\">z-index:7777</i>",
         "<i style=\"z-index:7777\">z-index:7778</i>\r\n"},
        {"a marker the wrapper's number completes", 7777, true, "", "", "x",
         "<div id=\"bz_A\" style=\"position:absolute;left:1px;top:2px;width:3px;height:4px;z-index:7777;\">\r\n"
         "x</div>\r\n"},
        {"no markers", 5, true, "color:red", "title=\"t\"", "<p>style</p>",
         "<div id=\"bz_A\" style=\"position:absolute;left:1px;top:2px;width:3px;height:4px;z-index:5;color:red\" "
         "title=\"t\">\r\n<p>style</p></div>\r\n"},
    };
    for (const SCase& c : cases)
    {
        CHtmlGenerator generator;
        pagedoc::SetUpNewPage(generator);
        // The rectangle supplies left, top, width and height of the wrapper, and the name "A"
        // becomes the id bz_A. Without a wrapper neither is written, as the row with the filled-in
        // placeholder shows.
        generator.AddHTMLObject(c.html, wxRect(1, 2, 3, 4), wxString(), wxString(), -1, -1, c.useDiv, false, "A", 100,
                                true, c.customStyle, c.insideTag);
        s_ZIndex = c.zIndex;
        CPageTexts texts;
        StyleLinks(generator, texts);
        EXPECT_EQ(texts.m_strFixedLayoutHtml.ToString(), c.expected) << c.name;
    }
}

// A layout whose objects' texts stay where they are (the pieces the final
// conversions join) holds what the layout written whole holds: markers in
// each of the wrapper's own texts, two at once, ones that the wrapper's text
// around them would complete, and none.
TEST(StyleLinks, LayoutInPiecesResolvesTheWrapperMarkersAsTheWholeLayout)
{
    struct SCase
    {
        const char* name;
        const char* id;
        const char* colour;
        const char* image;
        const char* customStyle;
        const char* insideTag;
    };
    const SCase cases[] = {
        {"in the name", "a style =b", "", "", "", ""},
        {"the z-index in the name", "z-index:7777", "", "", "", ""},
        {"in the colour", "A", "red;style =x", "", "", ""},
        {"in the picture address", "A", "", "https://example.com/z-index:7777.png", "", ""},
        {"in the style", "A", "", "", "z-index:7777;color:red", ""},
        {"in the attributes", "A", "", "", "", "data-x=\"style =\" title=\"z-index:7777\""},
        {"in two of them", "style =", "", "", "z-index:7777", "style =\"a\""},
        {"completed by the wrapper", "index:7777", "", "", "style", "= \"a\""},
        {"none", "A", "#FF0000", "https://example.com/p.png", "color:red", "title=\"t\""},
    };
    for (const SCase& c : cases)
    {
        // Builds the same page both ways, with the layout written whole as the reference. The
        // pieces are joined before the lambda returns, because they can point to text held by
        // objects that are local to it. The counter is reset on each run, otherwise the second
        // would number differently.
        auto layout = [&c](bool inPieces) {
            CHtmlGenerator generator;
            pagedoc::SetUpNewPage(generator);
            for (int i = 0; i < 2; ++i)
                generator.AddHTMLObject("<p>plain</p>", wxRect(1, 2, 3, 4), c.colour, c.image, -1, -1, true, false, c.id,
                                        100, true, c.customStyle, c.insideTag);
            s_ZIndex = 7;
            CPageTexts texts;
            texts.m_bJoinLayoutLast = inPieces;
            StyleLinks(generator, texts);
            if (!inPieces)
                return texts.m_strFixedLayoutHtml.Bytes();
            // EXPECT is used because ASSERT returns without a value, which a lambda that returns a
            // string can't do. The check makes sure that the comparison really covers the layout
            // in pieces.
            EXPECT_TRUE(texts.m_bLayoutInPieces) << c.name;
            std::string joined;
            // A piece is either a pointer to text kept elsewhere or, when that pointer is null, an
            // offset into the layout's own bytes; the size applies to both. Joined in order they
            // give the complete layout.
            for (const CPageTexts::SLayoutPiece& piece : texts.m_LayoutPieces)
                joined.append(piece.m_pText ? piece.m_pText : texts.m_strFixedLayoutHtml.Bytes().data() + piece.m_nAt,
                              piece.m_nSize);
            return joined;
        };
        EXPECT_EQ(layout(true), layout(false)) << c.name;
    }
}

// An object's text that stays where it is (for the final conversions to
// join in) is told apart from one with a placeholder or a page marker by
// one look through the objects' texts: it holds what the layout written
// whole (which resolves every object's text) holds, for each marker and
// placeholder at every place of texts shorter and longer than the look's
// steps (and than the texts the layout copies), with bytes around that
// start or end one, and with and without a wrapper.
TEST(StyleLinks, ObjectTextsLeftInPlaceHoldWhatTheWholeLayoutHolds)
{
    auto layout = [](const std::string& text, bool useDiv, bool leftInPlace) {
        CHtmlGenerator generator;
        pagedoc::SetUpNewPage(generator);
        generator.AddHTMLObject(wxString::FromUTF8(text), wxRect(1, 2, 3, 4), wxString(), wxString(), -1, -1, useDiv,
                                false, "A", 100, true, wxString(), wxString());
        s_ZIndex = 7;
        CPageTexts texts;
        texts.m_bJoinLayoutLast = leftInPlace;
        StyleLinks(generator, texts);
        if (!leftInPlace)
            return texts.m_strFixedLayoutHtml.Bytes();
        EXPECT_TRUE(texts.m_bLayoutInPieces);
        std::string joined;
        for (const CPageTexts::SLayoutPiece& piece : texts.m_LayoutPieces)
            joined.append(piece.m_pText ? piece.m_pText : texts.m_strFixedLayoutHtml.Bytes().data() + piece.m_nAt,
                          piece.m_nSize);
        return joined;
    };
    // Besides real placeholders and markers there is a lone $, which must be left alone, and an
    // empty insert that leaves the filler as it is.
    const char* const kInserts[] = {"$Z_INDEX$", "$LEFT$", "z-index:7777", "style =", "$", ""};
    // The filler is full of near misses, such as z-index:7 without the remaining digits and "s ="
    // without the rest of "style =", so a search that stops at a partial match is found out.
    const std::string filler = "<p style=\"z-index:7 s =\">a b</p>\r\n";
    std::vector<std::string> texts;
    for (const char* insert : kInserts)
    {
        // Short texts are copied into the layout, longer ones stay where
        // they are: both, and in the longer ones the places near the start,
        // the steps and the end.
        for (size_t length : {0, 1, 30, 63, 64, 75, 94, 95, 128, 140, 200, 511, 512, 513, 600})
        {
            for (size_t at = 0; at <= length; ++at)
            {
                // Limits the work for the long texts. For length 600 the positions 0 to 140 and
                // 500 to 600 are tried and 141 to 499 are left out; texts up to length 200 are
                // tried at every position.
                if (length > 200 && at > 140 && at + 100 < length)
                    continue;
                std::string text;
                for (size_t i = 0; i < length; ++i)
                    text += filler[i % filler.size()];
                // Inserting at the full length is allowed and appends, so the insert is also tried
                // as the very end of the text. For length 0 the text is the insert alone.
                texts.push_back(text.insert(at, insert));
            }
        }
    }
    for (const std::string& text : texts)
    {
        for (const bool useDiv : {true, false})
            ASSERT_EQ(layout(text, useDiv, true), layout(text, useDiv, false)) << text << (useDiv ? " in a wrapper" : "");
    }
}

TEST(StyleLinks, NumberingWithoutPlaceholders)
{
    s_ZIndex = 3;
    // The closing $ is missing, so this is no placeholder: the text stays as it is and the counter
    // must not move, unlike the fixed layout's number, which is taken in any case.
    wxString text = "no placeholder $Z_INDEX here";
    Sections::NumberZIndexPlaceholders(text);
    EXPECT_EQ(text, "no placeholder $Z_INDEX here");
    EXPECT_EQ(s_ZIndex, 3);
}

TEST(StyleLinks, PageStyleBlockWithMovedInlineStylesAndMediaQueries)
{
    struct SCase
    {
        const char* name;
        bool breakpoint;
        bool keepInline;
        bool optimize;
        bool extracted;
    };
    // Inline styles move to the style block if optimising is on, or if the page has breakpoints
    // and inline styles are not kept. The fourth row shows that optimising wins over keeping them.
    const SCase cases[] = {
        {"breakpoints", true, false, false, true},
        {"breakpoints, inline styles kept", true, true, false, false},
        {"optimised", false, false, true, true},
        {"optimised, inline styles kept", true, true, true, true},
        {"neither", false, false, false, false},
    };
    for (const SCase& c : cases)
    {
        CHtmlGenerator generator;
        pagedoc::SetUpNewPage(generator);
        if (c.breakpoint)
            generator.m_BreakPoints.Add(CBreakPoint());
        generator.m_bKeepInlineStyles = c.keepInline;
        generator.m_bOptimizeInlineStyles = c.optimize;
        // Semicolons inside quotes or brackets must not split a declaration, and the name ends at
        // the first colon, so the http address survives. The empty declaration, "bogus" without a
        // colon and ":x" without a name are dropped.
        generator.m_strFixedLayout =
            "<div id=\"bz_A\" style =\"position:absolute;left:1px;background-image:url(http://x.test/a.png);"
            "content:'x; y';background:url(data:image/png;base64,AA==);;bogus;:x\"></div>";
        // This paragraph has no id to serve as a selector, so it gets the generated bz_uid0. Its
        // value is also trimmed: "color: red " becomes color: red.
        generator.m_strOutsideHTML = "<p style=\"color: red \">x</p>";
        CPageTexts texts;
        texts.m_strObjectCss = "#Box1 { color: red; }\r\n";
        texts.m_strMediaQueryCss = "@media only screen and (max-width: 480px)\r\n{\r\n}\r\n";
        const wxString links = StyleLinks(generator, texts);
        // The block is expected in the order object styles, moved inline styles, media queries.
        // The queries must come last: a moved inline style now has the weight of an ordinary id
        // rule and, placed after them, would override them.
        wxString expectedCss = "#Box1 { color: red; }\r\n";
        if (c.extracted)
        {
            expectedCss += "#bz_A\r\n{\r\n"
                           "   position: absolute;\r\n"
                           "   left: 1px;\r\n"
                           "   background-image: url(http://x.test/a.png);\r\n"
                           "   content: 'x; y';\r\n"
                           "   background: url(data:image/png;base64,AA==);\r\n"
                           "}\r\n"
                           "#bz_uid0\r\n{\r\n   color: red;\r\n}\r\n";
            EXPECT_FALSE(texts.m_strFixedLayoutHtml.ToString().Contains("style")) << c.name;
            EXPECT_FALSE(generator.m_strOutsideHTML.Contains("style")) << c.name;
        }
        else
        {
            // Even when the styles stay inline, the attribute is tidied from "style =" to
            // "style=".
            EXPECT_TRUE(texts.m_strFixedLayoutHtml.ToString().StartsWith("<div id=\"bz_A\" style=\"position"))
                << c.name;
        }
        expectedCss += "@media only screen and (max-width: 480px)\r\n{\r\n}\r\n";
        EXPECT_TRUE(links.EndsWith("<style type=\"text/css\">\r\n" + expectedCss + "</style>\r\n"))
            << c.name << "\n" << links;
    }
}

TEST(StyleLinks, ExtractedStylesCannotEndTheStyleElement)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    generator.m_bOptimizeInlineStyles = true;
    // The attribute value is written with entities, which have to be decoded when it moves to the
    // style block, because a style element does not decode them.
    generator.m_strFixedLayout = "<div id=\"bz_A\" style=\"content:'&lt;/style&gt;&lt;script&gt;'\"></div>";
    CPageTexts texts;
    const wxString links = StyleLinks(generator, texts);
    EXPECT_FALSE(links.Contains("</style><script>")) << links;
    // A browser ends a style element at </style even inside a quoted CSS string, so each < is
    // written as the CSS escape \3C. The space after it ends the escape, so that a following
    // letter or digit is not read as part of the number.
    EXPECT_TRUE(links.Contains("   content: '\\3C /style>\\3C script>';\r\n")) << links;
}

TEST(StyleLinks, NoStyleBlockWithoutObjectStyles)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    CPageTexts texts;
    // Only the page's link-style block opens a style element.
    const wxString links = StyleLinks(generator, texts);
    size_t blocks = 0;
    // Closing tags are not counted, since </style has a slash where the search expects the s. An
    // empty style block for the objects would raise the count to 2.
    for (size_t at = links.find("<style"); at != wxString::npos; at = links.find("<style", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 1u) << links;
}

TEST(StyleLinks, SiteWideStyleSheetNamedAfterTheTitle)
{
    struct SCase
    {
        const char* title;
        const char* baseName;
    };
    // The name is cut at its last dot, then spaces and slashes become underscores. "one.two.brs"
    // keeps its first dot, and "../../escape/me" is cut to "../." and becomes ".._.", which stays
    // one plain file name. For ".." just a dot would be left, so the fallback "site" is used.
    const SCase cases[] = {
        {"My Site.brs", "My_Site"},
        {"one.two.brs", "one.two"},
        {"Plain", "Plain"},
        {"../../escape/me", ".._."},
        {"..", "site"},
    };
    for (const SCase& c : cases)
    {
        // A new folder for each title, so that the count of files at the end covers this case
        // alone.
        testutil::CTempDir out;
        CHtmlGenerator generator;
        pagedoc::SetUpNewPage(generator);
        generator.m_clrLink = wxColour(0, 0, 255);
        generator.m_clrLinkHover = wxColour(255, 0, 0);
        generator.m_clrLinkActive = wxColour(255, 0, 0);
        generator.m_clrLinkVisited = wxColour(128, 0, 128);
        generator.m_bGlobalStyleSheet = true;
        generator.m_strSiteTitle = c.title;
        const wxString css = HyperlinkCssOf(generator);
        CPageTexts texts;
        const wxString links = StyleLinks(generator, texts, out.Path());
        if (css.empty())
        {
            // Nothing to share: no site-wide sheet.
            EXPECT_EQ(links, "</style>\r\n") << c.title;
            continue;
        }
        EXPECT_EQ(links, wxString("</style>\r\n<link href=\"") + c.baseName +
                             ".css\" rel=\"stylesheet\" type=\"text/css\">\r\n")
            << c.title;
        // The shared sheet is a plain CSS file, so the style tags that surround the inline form
        // must be gone. Both spellings of the opening tag are removed, whichever the generator
        // used.
        wxString withoutTags = css;
        for (const char* tag : {"<style type=\"text/css\">\r\n", "<style>\r\n", "</style>\r\n"})
            withoutTags.Replace(tag, "");
        EXPECT_EQ(ReadText(out.File(wxString(c.baseName) + ".css")), withoutTags) << c.title;
        wxArrayString files;
        // The search includes subfolders, so a title with slashes that led to a folder of its own,
        // or a second sheet, would show up in the count.
        wxDir::GetAllFiles(out.Path(), &files);
        EXPECT_EQ(files.GetCount(), 1u) << c.title;
    }
}
