// The previews of the Object HTML and Page HTML editors: the custom texts
// land where page generation puts them, in every mode of an object's tag,
// an empty text adds nothing, and markup without the expected tags or
// markers still shows every text without hanging.
#include "model/HtmlPreview.h"

#include <gtest/gtest.h>

namespace
{
struct SObjectCase
{
    const char* name;
    int mode;
    const char* markup;
    const char* before;
    const char* inside;
    const char* after;
    // In a cell this text follows the opening tag. In an anchor it becomes an attribute of the
    // link, and it is dropped if the markup has no link.
    const char* fifth;
    // Goes to the end of the value of an existing style attribute; markup without one, as in the
    // span row, stays as it is.
    const char* style;
    // Skips the first tag: the inside text then lands in the input and not in the div around it.
    bool secondTag;
    const char* expected;
};

// The expected texts show that the left, top, size and z-index declarations are taken out together
// with their $ markers, leaving only the absolute position.
const char* const kDiv = "<div id=\"d\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;"
                         "height:$HEIGHT$px;z-index:$Z_INDEX$;\">x</div>";

// An inside text gets one blank before it, an empty one gets none. The end of a php block does not
// count as the end of a tag. In the rows without a tag end the markup itself is missing from the
// result, while the custom texts are still there.
const SObjectCase kObjectCases[] = {
    {"plain, empty texts", CHtmlPreview::ModePlain, kDiv, "", "", "", "", "", false,
     "<div id=\"d\" style=\"position:absolute;\">x</div>"},
    {"plain, all texts", CHtmlPreview::ModePlain, kDiv, "<b>", "title=x", "</b>", "", "color:red;", false,
     "<b><div id=\"d\" style=\"position:absolute;color:red;\" title=x>x</div></b>"},
    {"plain, no style attribute", CHtmlPreview::ModePlain, "<span>x</span>", "", "", "", "", "color:red;", false,
     "<span>x</span>"},
    {"plain, php block first", CHtmlPreview::ModePlain, "<?php echo 1; ?><p style=\"a;\">x</p>", "", "lang=de", "",
     "", "b;", false, "<?php echo 1; ?><p style=\"a;b;\" lang=de>x</p>"},
    {"plain, second tag", CHtmlPreview::ModePlain, "<div><input type=\"text\"></div>", "", "required", "", "", "",
     true, "<div><input type=\"text\" required></div>"},
    {"plain, no tag end", CHtmlPreview::ModePlain, "just text", "<i>", "x", "</i>", "", "", false, "<i> x</i>"},
    {"cell", CHtmlPreview::ModeCell, "<td class=\"c\">content</td>", "", "valign=top", "", "<b>first</b>", "c;",
     false, "<td class=\"c\" valign=top><b>first</b>content</td>"},
    {"cell, no tag end", CHtmlPreview::ModeCell, "content", "", "", "", "<b>", "", false, "><b>"},
    {"anchor with link", CHtmlPreview::ModeAnchor, "<a href=\"p.html\"><img src=\"a.png\" style=\"border:0;\"></a>",
     "", "alt=\"A\"", "", "rel=\"nofollow\"", "opacity:0.5;", false,
     "<a href=\"p.html\" rel=\"nofollow\"><img src=\"a.png\" style=\"border:0;opacity:0.5;\" alt=\"A\"></a>"},
    {"anchor without link", CHtmlPreview::ModeAnchor, "<img src=\"a.png\" style=\"\">", "<p>", "alt=\"A\"", "</p>",
     "rel=x", "c;", false, "<p><img src=\"a.png\" style=\"c;\" alt=\"A\"></p>"},
    {"anchor, link and nothing after", CHtmlPreview::ModeAnchor, "<a href=\"x\">text", "", "", "", "rel=x", "", false,
     "<a href=\"x\" rel=x>text"},
    {"anchor, no tag end", CHtmlPreview::ModeAnchor, "<a ", "", "", "", "", "", false, ">>"},
};
} // namespace

TEST(ObjectHtmlPreview, TextsLandInTheirTagByMode)
{
    for (const SObjectCase& c : kObjectCases)
    {
        SCOPED_TRACE(c.name);
        CHtmlPreview::SObjectHtml html;
        html.m_nMode = c.mode;
        html.m_strObjectHtml = c.markup;
        html.m_strBeforeTag = c.before;
        html.m_strInsideTag = c.inside;
        html.m_strAfterTag = c.after;
        html.m_strInsideAnchorOrCell = c.fifth;
        html.m_strCustomStyle = c.style;
        html.m_bSecondTag = c.secondTag;
        EXPECT_EQ(CHtmlPreview::ObjectHtml(html), c.expected);
    }
}

TEST(ObjectHtmlPreview, LargeTextsAndMarkupWithoutTagsDoNotHang)
{
    CHtmlPreview::SObjectHtml html;
    // The markup holds tag starts without a single tag end, and the style text contains the start
    // of a style attribute, which a search that went over inserted text could find again. There is
    // no time limit: a hang shows as a test that does not finish.
    html.m_strObjectHtml = wxString('<', 200000);
    html.m_strBeforeTag = wxString('x', 1000000);
    html.m_strCustomStyle = "style=\"";
    for (int mode : {CHtmlPreview::ModePlain, CHtmlPreview::ModeCell, CHtmlPreview::ModeAnchor})
    {
        html.m_nMode = mode;
        const wxString preview = CHtmlPreview::ObjectHtml(html);
        EXPECT_TRUE(preview.StartsWith(html.m_strBeforeTag)) << mode;
    }
}

namespace
{
const char* const kPage = "<!doctype html>\r\n<html>\r\n<head>\r\n<title>Home</title>\r\n<meta charset=\"utf-8\">\r\n"
                          "</head>\r\n<body class=\"b\">\r\n<div>content</div>\r\n</body>\r\n</html>\r\n";

// PageHtml takes the texts by position: start of page, head, inside the body tag, after that tag,
// before the end of the body, end of page.
wxArrayString Texts(std::initializer_list<const char*> texts)
{
    wxArrayString result;
    for (const char* text : texts)
        result.Add(text);
    return result;
}
} // namespace

TEST(PageHtmlPreview, SixTextsLandAtTheirPlaces)
{
    EXPECT_EQ(CHtmlPreview::PageHtml(kPage, Texts({"", "", "", "", "", ""})), kPage);
    // An empty array counts as six empty texts, so the entries must not be read without regard to
    // the count.
    EXPECT_EQ(CHtmlPreview::PageHtml(kPage, wxArrayString()), kPage);
    // The head text follows the title on a line of its own, and the text after the body tag also
    // gets its own line. The text before the end of the body is put in without a line break.
    EXPECT_EQ(CHtmlPreview::PageHtml(kPage, Texts({"<?php session_start(); ?>", "<meta name=\"x\">",
                                                   "onload=\"f()\"", "<div id=\"top\"></div>", "<script></script>",
                                                   "<!--end-->"})),
              "<?php session_start(); ?><!doctype html>\r\n<html>\r\n<head>\r\n<title>Home</title>\r\n"
              "<meta name=\"x\">\r\n<meta charset=\"utf-8\">\r\n</head>\r\n<body class=\"b\" onload=\"f()\">\r\n"
              "<div id=\"top\"></div>\r\n<div>content</div>\r\n<script></script></body>\r\n</html>\r\n<!--end-->");
    // An empty inside-body text adds no blank.
    EXPECT_TRUE(CHtmlPreview::PageHtml(kPage, Texts({"", "h", "", "", "", ""})).Contains("<body class=\"b\">\r\n"));
}

TEST(PageHtmlPreview, TextsForMissingMarkersAreAppended)
{
    const wxArrayString texts = Texts({"S", "H", "I", "A", "B", "E"});
    // Each letter marks one place, S to E in argument order. Without a title, H goes behind the
    // page; without a complete body tag, a new one is appended to carry I, with A after it;
    // without a body end, B comes next. E is last in every row.
    const struct
    {
        const char* page;
        // In the third row the body tag has no closing bracket, so it counts as missing and the
        // result holds both the broken tag and the new one.
        const char* expected;
    } rows[] = {
        {"", "SH\r\n<body I>\r\nA\r\nBE"},
        {"<html><body>x", "S<html><body I>\r\nA\r\nxH\r\nBE"},
        {"<title>t</title>\r\n<body", "S<title>t</title>\r\nH\r\n<body<body I>\r\nA\r\nBE"},
        {"<html><body>x</body>", "S<html><body I>\r\nA\r\nxB</body>H\r\nE"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CHtmlPreview::PageHtml(row.page, texts), row.expected) << row.page;
}
