/*
 * Parses small pages with CHtmlParser and compares what the node tree writes: indented HTML, XHTML
 * or plain text, and XHTML after pixel sizes were made relative. BeautifiedHTML and XHTML wrap
 * parsing and writing for the table-driven tests; the others work on the document's m_Nodes
 * directly. The writers append to a string that the caller owns, and WriteHTML also takes the
 * indentation level and has to hand it back as it was. Two tests use very deep nesting to check
 * the limit on indentation and that the tree functions cope with depth.
 */
#include "core/HtmlParser.h"
#include "core/HtmlWriter.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>

#include <algorithm>
#include <string>

namespace
{
std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// Starts at level 0 with an empty output, so the first tag counts as the start of a line.
std::string BeautifiedHTML(const char* html)
{
    CHtmlParser parser;
    auto document = parser.Parse(wxString::FromUTF8(html));
    wxString out;
    int level = 0;
    document->m_Nodes.WriteHTML(out, level);
    // The level is raised and lowered while the nodes are written; a value other than 0 would
    // shift whatever is written next. EXPECT is needed here, as a fatal ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_EQ(level, 0) << "level restored";
    return Utf8(out);
}

// The counterpart without a level: WriteXML adds no indentation, so the blanks in its output come
// from the page itself.
std::string XHTML(const char* html)
{
    CHtmlParser parser;
    auto document = parser.Parse(wxString::FromUTF8(html));
    wxString out;
    document->m_Nodes.WriteXML(out);
    return Utf8(out);
}

struct WriteCase
{
    const char* html;
    const char* output;
};

TEST(HtmlWriter, IndentsTagsThatStartALine)
{
    // The example of the page beautifier: top-level nodes are written at level 1.
    EXPECT_EQ(BeautifiedHTML("<div>\n<span>a</span>\n</div>"), "   <div>\n      <span>a</span>\n   </div>");

    // Tag names are written in small letters and values get quotes, but attribute names keep their
    // case, as in Class="x". Indentation is added where a tag starts a line; after text, as in
    // "a<b>", nothing is inserted, and blanks already in front of a tag are not doubled. The
    // content of a style element is left alone.
    const WriteCase cases[] = {
        {"<div></div>", "   <div></div>"},
        {"<p>", "   <p>"},
        {"<br/>", "   <br/>"},
        {"<div/>", "   <div/>"},
        {"<span></span><li></li><textarea></textarea>", "   <span></span><li></li><textarea></textarea>"},
        {"<img src=a.png>", "   <img src=\"a.png\">"},
        {"<DIV Class=x>y</DIV>", "   <div Class=\"x\">y</div>"},
        {"<input disabled>", "   <input disabled=\"\">"},
        {"a<b>c</b>", "a<b>c</b>"},
        {"   ", "   "},
        {"<p>\n   </p>", "   <p>\n   </p>"},
        {"<p>\n\t  x</p>", "   <p>\n\t  x</p>"},
        {"<div>\n<div></div>\n</div>", "   <div>\n      <div></div>\n   </div>"},
        {"<ul>\n<li>a</li>\n</ul>", "   <ul>\n      <li>a</li>\n   </ul>"},
        {"<!-- c -->\n<!DOCTYPE x>", "<!-- c -->\n<!DOCTYPE x>"},
        {"</p>", ""},
        {"<p>\n<?php echo 1; ?>\n</p>", "   <p>\n<php> echo 1; </php>\n   </p>"},
        {"<body>\n<script>\nx();\n</script>\n</body>", "<body>\n<script>   x();\n</script>\n</body>"},
        {"<script>\r\na();\r\n</script>", "<script>   \r\n   a();\r\n</script>"},
        {"<style>\np { }\n</style>", "<style>\np { }\n</style>"},
        {"<div <?php echo 1; ?>>a</div>", "   <div <?php echo 1; ?>>a</div>"},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(BeautifiedHTML(c.html), c.output) << "input: " << c.html;
}

// The tags from html down to title stay at the left margin, and indentation begins inside the
// body. Script lines get three blanks on top of their own, so the two blanks before "b();" become
// five.
TEST(HtmlWriter, WritesAWholePage)
{
    const char* page = "<!DOCTYPE html>\n<html>\n<head>\n<title>T</title>\n"
                       "<script type=\"text/javascript\">\na();\n  b();\n</script>\n</head>\n"
                       "<body>\n<div id=\"x\">\n<p>Hi</p>\n</div>\n</body>\n</html>\n";
    EXPECT_EQ(BeautifiedHTML(page), "<!DOCTYPE html>\n<html>\n<head>\n<title>T</title>\n"
                                    "<script type=\"text/javascript\">   a();\n     b();\n</script>\n</head>\n"
                                    "<body>\n   <div id=\"x\">\n      <p>Hi</p>\n   </div>\n</body>\n</html>\n");
}

TEST(HtmlWriter, ClosingTagNodesAreWrittenLowerCase)
{
    const struct
    {
        const char* name;
        const char* before;
        const char* html;
        const char* xml;
    } cases[] = {
        {"DIV", "x\n ", "x\n   </div>", "x\n </div>"},
        {"Body", "x\n ", "x\n </body>", "x\n </body>"},
        {"div", "x", "x</div>", "x</div>"},
    };
    for (const auto& c : cases)
    {
        // Built by hand instead of parsed, so that the text in front of the closing tag can be
        // chosen freely.
        CHtmlParser::CHtmlElementClose node(c.name);
        wxString html = c.before, xml = c.before;
        // Level 1 asks for three blanks. The one already after the line break counts towards them,
        // so two are added; </body> gets none, and neither does a tag that follows text on its
        // line.
        int level = 1;
        node.WriteHTML(html, level);
        node.WriteXML(xml);
        EXPECT_EQ(Utf8(html), c.html) << c.name;
        EXPECT_EQ(Utf8(xml), c.xml) << c.name;
    }
}

// Property names are put in small letters and the blank after the colon goes, while values keep
// their case, as file names in url() may depend on it. A ":" or ";" inside parentheses or quotes
// does not split the text: the data address stays in one piece. The same text in a title attribute
// is left alone.
TEST(HtmlWriter, StyleKeepsTheCaseOfItsValues)
{
    const WriteCase cases[] = {
        {"<p style=\"Color: Red\">", "   <p style=\"color:Red\">"},
        {"<div style=\"Background-Image: url(Images/Photo.JPG); FONT-family: 'Open Sans'\">",
         "   <div style=\"background-image:url(Images/Photo.JPG); font-family:'Open Sans'\"></div>"},
        {"<div style=\"background:url(data:image/png;base64,AbC); Top: 1px\">",
         "   <div style=\"background:url(data:image/png;base64,AbC); top:1px\"></div>"},
        {"<q STYLE='content: \"A: B; C\"'>", "   <q STYLE='content:\"A: B; C\"'>"},
        {"<p title=\"Color: Red\">", "   <p title=\"Color: Red\">"},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(BeautifiedHTML(c.html), c.output) << "input: " << c.html;
}

// Double quotes are the rule. A value that holds a double quote but no single one is put in single
// quotes, and with both kinds present the double ones become &quot;.
TEST(HtmlWriter, AttributeValuesWithQuotesStayIntact)
{
    const WriteCase cases[] = {
        {"<a onclick='alert(\"x\")'>", "<a onclick='alert(\"x\")'/>"},
        {"<a title=it's\"x\">", "<a title=\"it's&quot;x&quot;\"/>"},
        {"<a title=\"it's\">", "<a title=\"it's\"/>"},
        {"<a title=\"\">", "<a title=\"\"/>"},
    };
    for (const WriteCase& c : cases)
    {
        EXPECT_EQ(XHTML(c.html), c.output) << "input: " << c.html;
        // The page beautifier writes the same attribute text.
        std::string beautified = BeautifiedHTML(c.html);
        // The beautified form is derived from the XHTML one: three blanks in front, and the
        // closing "/>" cut to ">". All outputs in the table have to end in "/>" for this to work.
        std::string expected = std::string("   ") + c.output;
        expected.replace(expected.size() - 2, 2, ">");
        EXPECT_EQ(beautified, expected) << "input: " << c.html;
    }
}

// True when nothing but blanks and tabs stands after the last line break, or in the whole text if
// it has none. A lone carriage return counts as a line break.
TEST(HtmlWriter, NeedsIndentOnlyAtTheStartOfALine)
{
    const struct
    {
        const char* text;
        bool needs;
    } cases[] = {
        {"", true}, {"x\n  ", true}, {"x\r", true}, {"  \t", true}, {"x ", false}, {"x", false}, {"x\n\tx", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NeedsIndent(c.text), c.needs) << "text: " << c.text;
}

// Without the limit, the innermost of the 300 levels would get 900 blanks, and the size of the
// output would grow with the square of the depth.
TEST(HtmlWriter, IndentationOfDeepPagesIsBounded)
{
    wxString html;
    for (int i = 0; i < 300; ++i)
        html << "<div>\n";
    for (int i = 0; i < 300; ++i)
        html << "</div>\n";
    CHtmlParser parser;
    auto document = parser.Parse(html);
    wxString out;
    int level = 0;
    document->m_Nodes.WriteHTML(out, level);
    size_t longest = 0;
    // The escape character 0 turns off wxSplit's special treatment of backslashes. Trim(false)
    // cuts blanks on the left and changes its string, hence the copy; the difference in length is
    // the indentation.
    for (const wxString& line : wxSplit(out, '\n', 0))
        longest = std::max(longest, line.length() - wxString(line).Trim(false).length());
    EXPECT_EQ(longest, 300u) << "100 levels of three blanks at most";
}

TEST(HtmlWriter, WritesXhtml)
{
    // A font element becomes a span whose color and face go to the front of the style, whatever
    // the order of the attributes, while size stays an attribute. An empty p, br or body is closed
    // with "/>" but a div gets a closing tag. The html element receives its namespace unless it
    // has one, scripts lose their language attribute, and script code is not escaped.
    const WriteCase cases[] = {
        {"<FONT color=\"red\" style=\"x:y\">a</FONT>", "<span style=\"color:red;x:y;\">a</span>"},
        {"<font style=\"x:y;\" COLOR=red>", "<span style=\"color:red;x:y;\"></span>"},
        {"<font color=red face=Arial size=2>x</font>", "<span size=\"2\" style=\"color:red;font-family:Arial, sans-serif;\">x</span>"},
        {"<font size=2>x</font>", "<span size=\"2\">x</span>"},
        {"<img src=a>", "<img src=\"a\"/>"},
        {"<div></div>", "<div></div>"},
        {"<div/>", "<div></div>"},
        {"<br>", "<br/>"},
        {"<p>", "<p/>"},
        {"<b>x</b><I>y</I>", "<strong>x</strong><em>y</em>"},
        {"<B></B>", "<strong></strong>"},
        {"<html><body></body></html>", "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body/></html>"},
        {"<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=en>x</html>",
         "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">x</html>"},
        {"<script language=\"javascript\" type=\"text/javascript\">\na<b;\n</script>",
         "<script type=\"text/javascript\">\na<b;\n</script>"},
        {"<SCRIPT LANGUAGE=x src=a.js></SCRIPT>", "<script src=\"a.js\"></script>"},
        {"<!DOCTYPE html><!-- c -->", "<!DOCTYPE html><!-- c -->"},
        {"<?php echo 1; ?>", "<php> echo 1; </php>"},
        {"a &amp; b", "a &amp; b"},
        {"<p style=\"Color: Red\">x</p>", "<p style=\"Color: Red\">x</p>"},
        {"<ul><li>a<li>b</ul>", "<ul><li></li>a<li></li>b</ul>"},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(XHTML(c.html), c.output) << "input: " << c.html;
}

TEST(HtmlWriter, ExtractsPlainText)
{
    // Text inside script, style, comments, doctype and PHP is left out. References stay encoded, a
    // <br> leaves no trace, and line breaks between tags are kept.
    const WriteCase cases[] = {
        {"<p>a</p><p>b</p><script>c</script>", "ab"},
        {"<style>x</style><!-- y --><!DOCTYPE z><?php w ?>t", "t"},
        {"a &amp; b<br>c", "a &amp; bc"},
        {"<div>\n<span>x</span>\n</div>", "\nx\n"},
    };
    for (const WriteCase& c : cases)
    {
        CHtmlParser parser;
        auto document = parser.Parse(wxString::FromUTF8(c.html));
        // Text already in the string must survive, which shows that ExtractText appends.
        wxString out = "before:";
        document->m_Nodes.ExtractText(out);
        EXPECT_EQ(Utf8(out), std::string("before:") + c.output) << "input: " << c.html;
    }
}

// The width and height are the pixel size that stands for 100 percent: left and width are measured
// against the first, top and height against the second.
struct RelativeCase
{
    const char* html;
    int width;
    int height;
    const char* output;
};

TEST(HtmlWriter, MakesPixelLayoutRelative)
{
    // The percentage is cut towards zero: 10.9px of 400 gives 2%, and -10px gives -2%. A size in
    // an area of zero or negative extent becomes 100%, so there is no division by zero, and a huge
    // number is held at 10000000 pixels, which is 2500000% of 400. The width and height attributes
    // of an image are converted with or without "px".
    const RelativeCase cases[] = {
        {"<div style=\"position:absolute;left:100px;top:30px;width:200px;height:150px\"></div>", 400, 300,
         "<div style=\"position:absolute;left:25%;top:10%;width:50%;height:50%;\"></div>"},
        {"<img width=\"80px\" height=150>", 400, 300, "<img width=\"20%\" height=\"50%\"/>"},
        {"<img width=\"80px\" height=\"10\">", 0, 0, "<img width=\"100%\" height=\"100%\"/>"},
        {"<img width=\"80\" height=\"10\">", -20, -1, "<img width=\"100%\" height=\"100%\"/>"},
        {"<div style=\"left:-10px\"></div>", 400, 300, "<div style=\"left:-2%;\"></div>"},
        {"<div style=\"LEFT : 40px ; Top: 3 px\"></div>", 400, 300, "<div style=\"left:10%;top:1%;\"></div>"},
        {"<div style=\";;left:4px;\"></div>", 400, 300, "<div style=\"left:1%;\"></div>"},
        {"<div style=\"left:10.9px\"></div>", 400, 300, "<div style=\"left:2%;\"></div>"},
        // Only these four properties, and only pixel values, are converted.
        {"<div style=\"margin-left:5px;line-height:20px;max-width:100px;padding-top:4px;border-width:1px\"></div>",
         400, 300,
         "<div style=\"margin-left:5px;line-height:20px;max-width:100px;padding-top:4px;border-width:1px;\"></div>"},
        {"<div style=\"width:auto;height:50%;left:calc(10px + 1em);top:1px !important\" width=\"50%\"></div>", 400,
         300,
         "<div style=\"width:auto;height:50%;left:calc(10px + 1em);top:1px !important;\" width=\"50%\"></div>"},
        {"<div style=\"background-image:url('a b.png');left:4px\"></div>", 400, 300,
         "<div style=\"background-image:url('a b.png');left:1%;\"></div>"},
        {"<div style=\"background:url(data:image/png;base64,AA);top:3px\"></div>", 400, 300,
         "<div style=\"background:url(data:image/png;base64,AA);top:1%;\"></div>"},
        {"<div style=\"left:99999999999999999999px\"></div>", 400, 300, "<div style=\"left:2500000%;\"></div>"},
        // Inside an object, sizes fill the object and offsets stay where they are.
        {"<div style=\"left:100px;top:30px;width:200px;height:150px\">"
         "<img style=\"left:2px;top:0;width:200px;height:150px\" width=\"200\" height=\"150\"></div>",
         400, 300,
         "<div style=\"left:25%;top:10%;width:50%;height:50%;\">"
         "<img style=\"left:2px;top:0;width:100%;height:100%;\" width=\"100%\" height=\"100%\"/></div>"},
        {"<div>t<!-- c --><span><b style=\"width:3px\">x</b></span></div>", 400, 300,
         "<div>t<!-- c --><span><strong style=\"width:100%;\">x</strong></span></div>"},
        {"<p title=\"width:3px\" style=\"color:red\">x</p>", 400, 300,
         "<p title=\"width:3px\" style=\"color:red;\">x</p>"},
    };
    for (const RelativeCase& c : cases)
    {
        CHtmlParser parser;
        auto document = parser.Parse(wxString::FromUTF8(c.html));
        // Changes the tree in place, so it has to run before WriteXML, which then shows the new
        // values.
        document->m_Nodes.MakeRelative(c.width, c.height);
        wxString out;
        document->m_Nodes.WriteXML(out);
        EXPECT_EQ(Utf8(out), c.output) << "input: " << c.html << " in " << c.width << "x" << c.height;
    }
}

TEST(HtmlWriter, DeepTreesAreWrittenWithoutExhaustingTheStack)
{
    // A function that called itself once per level would need 100000 stack frames here. Parsing
    // the page and destroying the document at the end of the test go through the same depth.
    const int depth = 100000;
    wxString html;
    for (int i = 0; i < depth; ++i)
        html << "<div style=\"width:10px\">";
    html << "x";
    for (int i = 0; i < depth; ++i)
        html << "</div>";

    CHtmlParser parser;
    auto document = parser.Parse(html);

    wxString text;
    document->m_Nodes.ExtractText(text);
    EXPECT_EQ(text, "x");

    wxString beautified;
    int level = 0;
    document->m_Nodes.WriteHTML(beautified, level);
    // Only the first tag starts a line; nothing else is indented.
    EXPECT_EQ(beautified.length(), html.length() + 3);

    // Comes after the beautified text was compared with the input, because it rewrites the styles
    // in the tree. The outermost div gets 10 of 20 pixels, 50%, and those inside it 100%.
    document->m_Nodes.MakeRelative(20, 20);
    wxString xhtml;
    document->m_Nodes.WriteXML(xhtml);
    EXPECT_TRUE(xhtml.StartsWith("<div style=\"width:50%;\"><div style=\"width:100%;\">"));
    EXPECT_TRUE(xhtml.Contains("<div style=\"width:100%;\">x</div></div>"));
    EXPECT_TRUE(xhtml.EndsWith("</div></div>"));
}
} // namespace
