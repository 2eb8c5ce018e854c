#include "core/HtmlParser.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Parser = CHtmlParser;

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// A compact picture of a tree: elements as name(attributes), "/" when
// self-closing and {children} when closed; text in double quotes; comments
// as <!--...--> and <!...>; raw blocks as S:, C: and P: followed by their text.
// Checks the invariants of a finished tree on the way.
std::string Dump(const Parser::CHtmlNodeCollection& nodes, const Parser::CHtmlElement* owner)
{
    std::string out;
    for (size_t i = 0; i < nodes.GetCount(); ++i)
    {
        Parser::CHtmlNode* node = nodes.Item(i);
        EXPECT_EQ(node->GetParent(), owner) << "parent of node " << i;
        if (i > 0)
            out += ",";
        switch (node->GetType())
        {
        case Parser::NodeElement:
        {
            auto* element = static_cast<Parser::CHtmlElement*>(node);
            out += Utf8(element->GetElementName());
            auto* attributes = element->GetAttributes();
            if (attributes->GetCount() > 0)
            {
                out += "(";
                for (size_t a = 0; a < attributes->GetCount(); ++a)
                {
                    if (a > 0)
                        out += " ";
                    out += Utf8(attributes->Item(a)->m_Name) + "=" + Utf8(attributes->Item(a)->m_Value);
                }
                out += ")";
            }
            if (element->m_SelfClosing)
                out += "/";
            if (element->m_Closed)
                out += "{" + Dump(*element->GetChildren(), element) + "}";
            else
                EXPECT_FALSE(element->HasChildren()) << "unclosed element with children";
            break;
        }
        case Parser::NodeText:
            out += "\"" + Utf8(static_cast<Parser::CHtmlText*>(node)->GetText()) + "\"";
            break;
        case Parser::NodeComment:
            out += "<!--" + Utf8(static_cast<Parser::CHtmlComment*>(node)->GetText()) + "-->";
            break;
        case Parser::NodeSgmlComment:
            out += "<!" + Utf8(static_cast<Parser::CHtmlComment*>(node)->GetText()) + ">";
            break;
        case Parser::NodeScript:
            out += "S:" + Utf8(static_cast<Parser::CHtmlScript*>(node)->GetText());
            break;
        case Parser::NodeStyleSheet:
            out += "C:" + Utf8(static_cast<Parser::CHtmlStyleSheet*>(node)->GetText());
            break;
        case Parser::NodePHP:
            out += "P:" + Utf8(static_cast<Parser::CHtmlPHP*>(node)->GetText());
            break;
        default:
            ADD_FAILURE() << "node of type " << node->GetType() << " left in the tree";
        }
        const int type = node->GetType();
        if (type == Parser::NodeScript || type == Parser::NodeStyleSheet || type == Parser::NodePHP)
        {
            EXPECT_TRUE(owner != nullptr && owner->GetChildren()->GetCount() == 1)
                << "a raw block is the only child of its element";
        }
    }
    return out;
}

std::string ParseAndDump(const wxString& html, bool* error = nullptr)
{
    Parser parser;
    auto document = parser.Parse(html);
    if (error)
        *error = parser.HasError();
    return Dump(document->m_Nodes, nullptr);
}

struct TreeCase
{
    const char* html;
    const char* tree;
    bool error;
};

const TreeCase kTreeCases[] = {
    // Empty input and stray "<".
    {"", "", false},
    {"<", "", false},
    {"a<", "\"a\"", false},
    {"< ", "", false},
    {"x < y", "\"x \",y", false},
    // Elements, attributes and self-closing tags.
    {"<br/>", "br/", false},
    {"<br />", "br/", false},
    {"<input disabled>", "input(disabled=)", false},
    {"<a href=x/>", "a(href=x)/", false},
    {"<a href=x/ title=y>", "a(href=x/ title=y)", false},
    {"<a title='say \"hi\"'>", "a(title=say \"hi\")", false},
    {"<a title=\"it's\">", "a(title=it's)", false},
    {"<a href = \"x\" >", "a(href=x)", false},
    {"<img src=\"a.png\"/>", "img(src=a.png)/", false},
    {"<a x=1 X=2 x=3>", "a(x=1 X=2 x=3)", false},
    {"<A HREF=x>t</a>", "A(HREF=x){\"t\"}", false},
    {"<input checked/>", "input(checked=)/", false},
    {"<a b/c>", "a(b= c=)", false},
    {"<a =x>", "a(=x)", false},
    {"<a href=\"x", "a(href=x)", false},
    {"<a href", "a(href=)", false},
    {"<a ", "a", false},
    {"< div>x</div>", "div{\"x\"}", false},
    {"<div>x< /div>", "div{\"x\"}", false},
    {"<>", "", false},
    // Space, tab, CR, LF and FF all separate names and values.
    {"<div\tclass=x>", "div(class=x)", false},
    {"<div\nclass=\"x\">", "div(class=x)", false},
    {"<input\r\ntype=text\fname=q\tvalue=a\nb>", "input(type=text name=q value=a b=)", false},
    {"<script\n src=a.js></script>", "script(src=a.js){S:}", false},
    {"<div>x</div\n>", "div{\"x\"}", false},
    // Comments and other constructs.
    {"<!DOCTYPE html>", "<!DOCTYPE html>", false},
    {"<!---->", "<!---->", false},
    {"<!-- a -- b -->", "<!-- a -- b -->", false},
    {"<!-x>", "<!x>", false},
    {"<!x>", "<!x>", false},
    {"<!", "<!>", false},
    {"<!DOCTYPE \"a>b\">c", "<!DOCTYPE \"a>b\">,\"c\"", false},
    {"<!-- never closed", "<!-- never closed-->", false},
    {"<!-- a --><p>", "<!-- a -->,p", false},
    {"< !x>", "!x", false},
    // Closing tags.
    {"</div foo>", "\"foo>\"", false},
    {"</div>", "", false},
    {"</>", "", false},
    {"</", "", false},
    {"<p>a<p>b</p>", "p,\"a\",p{\"b\"}", false},
    {"<div><p>a</p>b</div>", "div{p{\"a\"},\"b\"}", false},
    {"<p>a<br>b</p>", "p{\"a\",br,\"b\"}", false},
    {"<div><p>x</div></p>", "div{p,\"x\"}", false},
    {"<b><i>x</b></i>", "b{i,\"x\"}", false},
    {"<DIV>x</div>", "DIV{\"x\"}", false},
    {"<div></div>", "div{}", false},
    {"<div><div>a</div>b</div>", "div{div{\"a\"},\"b\"}", false},
    {"<ul><li>a<li>b</ul>", "ul{li,\"a\",li,\"b\"}", false},
    // Script and style blocks end at the first closing tag, whatever comes before.
    {"<script>if (a<b) x='</SCRIPT>';</script>", "script{S:if (a<b) x='},\"';\"", false},
    {"<script>a</scripts>b</script>", "script{S:a</scripts>b}", false},
    {"<script>a</script >b", "script{S:a},\"b\"", false},
    {"<script>a</script foo=1>b", "script{S:a},\"b\"", false},
    {"<script>a</script/>b", "script{S:a},\"b\"", false},
    {"<script>a</script", "script{S:a}", false},
    {"<script>// don't\n\"</script>x", "script{S:// don't\n\"},\"x\"", false},
    {"<SCRIPT type=x>a<!--b--></ScRiPt>", "SCRIPT(type=x){S:a<!--b-->}", false},
    {"<style>/* don't */ p{}</style><p>x</p>", "style{C:/* don't */ p{}},p{\"x\"}", false},
    {"<style>a{content:\"</style>\"}</style>", "style{C:a{content:\"},\"\"}\"", false},
    {"<script src=x/><b>y</b>", "script(src=x)/,b{\"y\"}", false},
    {"<script/><b>y</b>", "script/,b{\"y\"}", false},
    {"<head><script>a</script></head>", "head{script{S:a}}", false},
    // PHP blocks.
    {"<?php echo 1; ?>", "php{P: echo 1; }", false},
    {"<?PHP x?>y", "php{P: x},\"y\"", false},
    {"<?= $x ?>", "php{P:= $x }", false},
    {"<?xml version=\"1.0\"?>", "php{P:xml version=\"1.0\"}", false},
    {"<?php?>", "php{P:}", false},
    {"<p><?php echo '</p>'; ?></p>", "p{php{P: echo '</p>'; }}", false},
    {"<div id=a <?php echo $x; ?>>b</div>", "div(id=a <?php echo $x; ?>=){\"b\"}", false},
    {"<div<?php echo 1 ?>>", "div(<?php echo 1 ?>=)", false},
    // Unclosed blocks take the rest of the text.
    {"<?php echo 1; <p>x</p>", "php{P: echo 1; <p>x</p>}", true},
    {"<script>a('<b>')", "script{S:a('<b>')}", true},
    {"<script>", "script{S:}", true},
    {"<style>a{", "style{C:a{}", true},
    {"<style>p{}</styl", "style{C:p{}</styl}", true},
    {"<?>", "php{P:>}", true},
    {"<a <?php x", "a(<?php x?>=)", true},
    // Text is kept exactly.
    {"a &amp; b\r\n  c", "\"a &amp; b\r\n  c\"", false},
    {"<p title=\"\xC3\xA9\">\xC3\xBC</p>", "p(title=\xC3\xA9){\"\xC3\xBC\"}", false},
};

TEST(HtmlParser, BuildsTheTreeOfEachInput)
{
    for (const TreeCase& c : kTreeCases)
    {
        bool error = false;
        EXPECT_EQ(ParseAndDump(wxString::FromUTF8(c.html), &error), c.tree) << "input: " << c.html;
        EXPECT_EQ(error, c.error) << "input: " << c.html;
    }
}

TEST(HtmlParser, NulCharacterDoesNotEndTheText)
{
    const wxString html = wxString("<p>a") + wxUniChar(0) + "b</p>";
    Parser parser;
    auto document = parser.Parse(html);
    ASSERT_EQ(document->m_Nodes.GetCount(), 1u);
    auto* p = static_cast<Parser::CHtmlElement*>(document->m_Nodes.Item(0));
    ASSERT_TRUE(p->m_Closed);
    auto* text = static_cast<Parser::CHtmlText*>(p->GetChildren()->Item(0));
    EXPECT_EQ(text->GetText(), wxString("a") + wxUniChar(0xFFFD) + "b");
}

TEST(HtmlParser, UnclosedBlockIsRecordedNotShown)
{
    struct
    {
        const char* html;
        const char* page;
        const char* message;
    } cases[] = {
        {"<?php echo 1;", "", "Parser error: PHP script not closed."},
        {"<script>x", "", "Parser error: Script not closed."},
        {"<style>x", "", "Parser error: Style not closed."},
        {"<style>x", "index", "Invalid HTML code on page: 'index'\n\nParser error: Style not closed."},
    };
    for (const auto& c : cases)
    {
        Parser parser;
        parser.m_PageName = c.page;
        auto document = parser.Parse(c.html);
        EXPECT_TRUE(parser.HasError()) << c.html;
        EXPECT_EQ(parser.GetErrorText(),
                  wxString(c.message) + "\n\nPlease check all manually inserted HTML code for errors.")
            << c.html;
        // The document built so far is complete and usable.
        EXPECT_EQ(document->m_Nodes.GetCount(), 1u) << c.html;
    }
}

TEST(HtmlParser, ParserCanBeReusedAndForgetsTheLastError)
{
    Parser parser;
    auto first = parser.Parse("<script>never closed");
    EXPECT_TRUE(parser.HasError());
    auto second = parser.Parse("<p>a</p>");
    EXPECT_FALSE(parser.HasError());
    EXPECT_TRUE(parser.GetErrorText().empty());
    EXPECT_EQ(Dump(second->m_Nodes, nullptr), "p{\"a\"}");
    EXPECT_EQ(Dump(first->m_Nodes, nullptr), "script{S:never closed}");
}

TEST(HtmlParser, FindElementLooksTwoLevelsDeep)
{
    Parser parser;
    auto document =
        parser.Parse("<!DOCTYPE html>\n<html><head><title>t</title></head><body><div><p>x</p></div></body></html>");
    Parser::CHtmlElement* html = document->m_Nodes.FindElement("HTML");
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->GetElementName(), "html");
    EXPECT_EQ(document->m_Nodes.FindElement("body"), html->GetChildren()->Item(1));
    EXPECT_EQ(document->m_Nodes.FindElement("div"), nullptr) << "three levels down";
    Parser::CHtmlElement* body = html->GetChildren()->FindElement("BODY");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetParent(), html);
    EXPECT_NE(body->GetChildren()->FindElement("p"), nullptr);
    EXPECT_EQ(body->GetChildren()->FindElement("span"), nullptr);

    Parser::CHtmlNodeCollection empty;
    EXPECT_EQ(empty.FindElement("body"), nullptr);
    EXPECT_EQ(empty.Item(0), nullptr);
}

TEST(HtmlParser, AttributeLookupIgnoresCase)
{
    Parser parser;
    auto document = parser.Parse("<img SRC=\"a.png\" alt='' src=b.png>");
    auto* img = static_cast<Parser::CHtmlElement*>(document->m_Nodes.Item(0));
    EXPECT_EQ(img->GetAttribute("src"), "a.png");
    EXPECT_EQ(img->GetAttribute("ALT"), "");
    EXPECT_EQ(img->GetAttribute("title"), "");
    ASSERT_NE(img->GetAttributes()->GetAttribute("Src"), nullptr);
    EXPECT_EQ(img->GetAttributes()->GetAttribute("Src")->GetValue(), "a.png");
    EXPECT_EQ(img->GetAttributes()->GetAttribute("title"), nullptr);
    EXPECT_EQ(img->GetAttributes()->Item(3), nullptr);
}

TEST(HtmlParser, DeepNestingDoesNotExhaustTheStack)
{
    const int depth = 200000;
    wxString html;
    for (int i = 0; i < depth; ++i)
        html << "<div>";
    html << "x";
    for (int i = 0; i < depth; ++i)
        html << "</div>";

    Parser parser;
    auto document = parser.Parse(html);
    ASSERT_EQ(document->m_Nodes.GetCount(), 1u);
    int levels = 0;
    const Parser::CHtmlNode* node = document->m_Nodes.Item(0);
    while (node && node->GetType() == Parser::NodeElement)
    {
        ++levels;
        node = static_cast<const Parser::CHtmlElement*>(node)->GetChildren()->Item(0);
    }
    EXPECT_EQ(levels, depth);
    document.reset(); // deleting the tree must not recurse either
}

TEST(HtmlParser, ManyUnmatchedClosingTagsAreDropped)
{
    wxString html;
    for (int i = 0; i < 20000; ++i)
        html << "<p>";
    for (int i = 0; i < 20000; ++i)
        html << "</div>";
    html << "<div>a</div>";
    Parser parser;
    auto document = parser.Parse(html);
    EXPECT_EQ(document->m_Nodes.GetCount(), 20001u);
}
} // namespace
