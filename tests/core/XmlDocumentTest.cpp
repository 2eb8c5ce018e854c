/*
 * Covers a forgiving XML tree: Parse or Load builds CXmlElement nodes under m_Root, CXmlDocument
 * walks and edits them, and Generate or Store writes them out again. Trees are compared as the
 * compact text that Dump makes. Element data is kept in its escaped form in m_Data, so reading it
 * as plain text goes through GetData or GetChildElementData. The position of a child walk is kept
 * in the parent, which ties FindElement and GetNextSibling together. The file tests work in a
 * temporary folder, and the last test checks wxXmlFile, the plain text reader.
 */
#include "core/XmlDocument.h"
#include "core/XmlFile.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/convauto.h>
#include <wx/filename.h>

#include <string>
#include <sys/stat.h>

using testutil::CTempDir;
using testutil::FileBytes;
using testutil::WriteFileBytes;

namespace
{
// Compact form of a tree: name[attr=value,...]{data}(children...).
wxString Dump(const CXmlElement& element)
{
    wxString text = element.m_Name;
    if (!element.m_AttributeNames.IsEmpty())
    {
        text << "[";
        // Names and values are parallel arrays, so one index serves both.
        for (size_t i = 0; i < element.m_AttributeNames.GetCount(); ++i)
            text << (i ? "," : "") << element.m_AttributeNames[i] << "=" << element.m_AttributeValues[i];
        text << "]";
    }
    // An element has one text, printed before its children, so the output does not show where the
    // text stood among them. It is the raw m_Data, with references unresolved.
    if (!element.m_Data.empty())
        text << "{" << element.m_Data << "}";
    if (!element.m_Children.empty())
    {
        text << "(";
        // Recurses once per level, so use it for shallow trees only; the deep nesting test walks
        // its tree in a loop instead.
        for (size_t i = 0; i < element.m_Children.size(); ++i)
            text << (i ? "," : "") << Dump(*element.m_Children[i]);
        text << ")";
    }
    return text;
}

// The flag is set before Parse, which applies it while building the tree. The check on the result
// also asserts that damaged input is not reported as a failure.
wxString ParseAndDump(const wxString& text, bool keepWhiteSpace = false)
{
    CXmlDocument doc;
    doc.m_KeepWhiteSpace = keepWhiteSpace;
    EXPECT_TRUE(doc.Parse(text));
    return Dump(doc.m_Root);
}

// Takes a std::string because it can hold NUL bytes, which the UTF-16 files need.
std::vector<unsigned char> Bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// The first line Generate writes when no other encoding has been set.
const char* const Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
} // namespace

// An end tag closes the current element whatever name it carries, so "</c>" closes b and d becomes
// its sibling. The root is never left: a surplus end tag does nothing, and a second top-level
// element becomes a child of the first.
TEST(XmlDocument, ParsesLenientlyIntoTheExpectedTree)
{
    // Text after a child replaces earlier text, so "one<br/>two" keeps "two", but white space
    // alone does not count as text and leaves "x" in place. Text outside the root is dropped, and
    // so is a tag that never reaches its '>'.
    struct
    {
        const char* text;
        const char* tree;
    } cases[] = {
        {"<a><b>x</b>tail</a>", "a{tail}(b{x})"},
        {"<a>one<br/>two</a>", "a{two}(br)"},
        {"<a>  x  </a>", "a{x}"},
        {"<?xml version=\"1.0\"?><!-- note --><root><i/></root>", "root(i)"},
        {"<r>keep<!-- c -->lost</r>", "r{keep}"},
        {"<a x=\"1\"/>", "a[x=1]"},
        {"<r><e x=\"1\" y=\"2\"/><f/></r>", "r(e[x=1,y=2],f)"},
        {"<a x='1'>t</a>", "a{t}"},
        {"<a></a><b></b>", "a(b)"},
        {"<a><b></c><d/></a>", "a(b,d)"},
        {"<a></a></a><b/>", "a(b)"},
        {"<a>text>more</a>", "a({more})"},
        // Valid XML whose comments, document type or character data hold ">" or "<".
        {"<a><!-- x > y --><b/></a>", "a(b)"},
        {"<a><!-- <b> --><c/></a>", "a(c)"},
        {"<!DOCTYPE r [<!ENTITY e \"x\">]><r><c/></r>", "r(c)"},
        {"<a><![CDATA[ <b> ]]><c/></a>", "a(c)"},
        // A line break or tab between name and attribute separates them.
        {"<a\nx=\"1\"\ty=\"2\"/>", "a[x=1,y=2]"},
        // Indentation between tags is not text; line breaks inside text stay.
        {"<a>x<b/>\n  </a>", "a{x}(b)"},
        {"<a>\n\tline one\n\tline two\n</a>", "a{line one\n\tline two}"},
        // Damaged input still gives some tree and never fails.
        {"", ""},
        {"just text", ""},
        {"<a", ""},
        {"<a><b", "a"},
        {">>>", ""},
        {"<<<a>", "a"},
        {"<a x=\"1>", "a[x=1]"},
        {"<a x=>", "a"},
        {"</a><b>", "b"},
        {"<!-- never closed <a>", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAndDump(c.text), c.tree) << c.text;
}

TEST(XmlDocument, KeepWhiteSpaceKeepsTextAsWritten)
{
    // Without the flag this input gives a{x}, as the table above shows.
    EXPECT_EQ(ParseAndDump("<a>  x  </a>", true), "a{  x  }");
    EXPECT_EQ(ParseAndDump("<a>\r\nx\r\n</a>", true), "a{\r\nx\r\n}");
}

TEST(XmlDocument, GenerateWritesTabIndentedLinesWithCrLf)
{
    CXmlDocument doc;
    doc.m_Root.m_Name = "r";
    // AddElement returns the new element, which belongs to the tree, so callers keep a plain
    // pointer and do not delete it.
    doc.AddElement(&doc.m_Root, "item", "x");
    EXPECT_EQ(doc.Generate(), wxString(Declaration) + "<r>\r\n\t<item>x</item>\r\n</r>\r\n");

    CXmlDocument more;
    more.SetEncoding("ISO-8859-1");
    more.m_Root.m_Name = "rss";
    more.m_Root.SetAttribute("version", "2.0");
    // The name is trimmed, and the last argument is parsed as attribute text.
    CXmlElement* channel = more.AddElement(&more.m_Root, "  channel ", "", "a=\"1\" b=\"2\"");
    more.AddElement(channel, "empty");
    CXmlElement* mixed = more.AddElement(channel, "mixed", "t");
    more.AddElement(mixed, "inner", "i");
    // An element with text only stays on one line, while one with neither text nor children gets
    // its end tag on a second line. Each attribute is followed by a blank, which leaves the one
    // before '>'.
    EXPECT_EQ(more.Generate(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                               "<rss version=\"2.0\" >\r\n"
                               "\t<channel a=\"1\" b=\"2\" >\r\n"
                               "\t\t<empty>\r\n"
                               "\t\t</empty>\r\n"
                               "\t\t<mixed>t\t\t\t<inner>i</inner>\r\n"
                               "</mixed>\r\n"
                               "\t</channel>\r\n"
                               "</rss>\r\n");
}

// The flag adds both kinds of quote to the escaped characters. Non-ASCII characters become decimal
// references, so U+00FC gives 252 and U+1F600 gives 128512, while tabs and line feeds stay.
TEST(XmlDocument, EscapeXml)
{
    struct
    {
        const wchar_t* text;
        bool quotes;
        const char* escaped;
    } cases[] = {
        {L"a<b & \"q\"", true, "a&lt;b &amp; &quot;q&quot;"},
        {L"a<b & \"q\"", false, "a&lt;b &amp; \"q\""},
        {L"it's > 1", true, "it&apos;s &gt; 1"},
        {L"it's", false, "it's"},
        {L"\u00FC", false, "&#252;"},
        {L"\U0001F600\t\n", false, "&#128512;\t\n"},
        {L"", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CXmlDocument::EscapeXML(wxString(c.text), c.quotes), c.escaped) << c.escaped;

    const wchar_t withNul[] = L"ab\0cd";
    // Text ends at the first NUL even when the given length reaches beyond it.
    EXPECT_EQ(CXmlDocument::EscapeXML(withNul, 5, false), "ab");
    EXPECT_EQ(CXmlDocument::EscapeXML(wxString(withNul, 5), false), "ab");
}

// Numbers that are no character stay as written: zero, surrogates, 0x110000 (one past the last
// code point) and a number too long for an integer. Unknown names stay too, but "&amp" is resolved
// even without its semicolon.
TEST(XmlDocument, UnescapeXmlResolvesOnlyRealReferences)
{
    struct
    {
        const char* text;
        const wchar_t* plain;
    } cases[] = {
        {"a&amp;b &lt;&gt; &quot;&apos;", L"a&b <> \"'"},
        {"&#233;&#xE9;&#XE9;&eacute;", L"\u00E9\u00E9\u00E9\u00E9"},
        {"&#128512;", L"\U0001F600"},
        {"&unknown; &#; &#x; &#12a; &", L"&unknown; &#; &#x; &#12a; &"},
        {"&#0; &#xD800; &#x110000; &#99999999999999999999;", L"&#0; &#xD800; &#x110000; &#99999999999999999999;"},
        {"AT&T", L"AT&T"},
        {"&amp", L"&"},
        {"no references", L"no references"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CXmlElement::UnescapeXML(c.text), wxString(c.plain)) << c.text;
}

TEST(XmlDocument, AttributeValuesRoundTrip)
{
    // The value "&amp; literally" shows that reading undoes exactly one level of escaping: the
    // ampersand is escaped on writing, and resolving twice would give "& literally".
    const wxString values[] = {
        "say \"hi\" & <bye>", "it's", wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e"), "a > b", "&amp; literally", "",
    };
    CXmlDocument doc;
    doc.m_Root.m_Name = "gradients";
    for (const wxString& value : values)
        doc.AddElement(&doc.m_Root, "gradient")->SetAttribute("name", value);

    CXmlDocument read;
    read.Parse(doc.Generate());
    // Stops here if an element is missing, since the loop below indexes the children by the number
    // of values.
    ASSERT_EQ(read.m_Root.m_Children.size(), std::size(values));
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(read.m_Root.m_Children[i]->GetAttribute("NAME"), values[i]) << values[i];
}

TEST(XmlDocument, AttributesMatchNamesIgnoringCase)
{
    CXmlElement element;
    // Blanks around '=' are accepted, and a value without an end quote runs to the end of the
    // text.
    element.ParseAttributes(wxString("name=\"a\" Other = \"b\" third=\"unterminated"));
    EXPECT_EQ(element.GetAttribute("NAME"), "a");
    EXPECT_EQ(element.GetAttribute("other"), "b");
    EXPECT_EQ(element.GetAttribute("third"), "unterminated");
    EXPECT_EQ(element.GetAttribute("missing"), "");

    // Changes the existing entry and keeps the spelling first seen, "name".
    element.SetAttribute("Name", "changed");
    // Parsing into an element that already has attributes merges: "other" is replaced and the rest
    // stay.
    element.ParseAttributes(L"other=\"c\"");
    // A null pointer changes nothing.
    element.ParseAttributes(static_cast<const wxChar*>(nullptr));
    element.RenderAttributes();
    // Attributes keep the order in which they were first seen, and each is followed by a blank.
    EXPECT_EQ(element.m_AttributeText, "name=\"changed\" Other=\"c\" third=\"unterminated\" ");
}

TEST(XmlDocument, ChildWalkCursorLivesInTheParent)
{
    CXmlDocument doc;
    doc.Parse("<r><a/><b/><c/><d/></r>");
    CXmlElement* root = &doc.m_Root;

    std::vector<wxString> names;
    // GetNextSibling takes the parent, not the current child, because the position is stored
    // there. Two walks over one parent would therefore disturb each other.
    for (CXmlElement* child = doc.GetFirstChild(root); child; child = doc.GetNextSibling(root))
        names.push_back(child->m_Name);
    EXPECT_EQ(names, (std::vector<wxString>{"a", "b", "c", "d"}));
    // A walk that has ended stays ended and does not start over.
    EXPECT_EQ(doc.GetNextSibling(root), nullptr);
    EXPECT_EQ(doc.GetNextSibling(root), nullptr);

    ASSERT_NE(doc.FindElement(root, "C"), nullptr);
    // A successful FindElement leaves the cursor on its hit: c was found, so the next sibling is
    // d.
    CXmlElement* next = doc.GetNextSibling(root);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->m_Name, "d");

    EXPECT_EQ(doc.FindElement(root, "zz"), nullptr);
    // A failed search resets the cursor, and GetNextSibling then gives null; a new walk has to
    // begin with GetFirstChild.
    EXPECT_EQ(root->m_ChildIndex, -1);
    EXPECT_EQ(doc.GetNextSibling(root), nullptr);

    EXPECT_EQ(doc.GetFirstChild(nullptr), nullptr);
    EXPECT_EQ(doc.GetNextSibling(nullptr), nullptr);
    EXPECT_EQ(doc.GetFirstChild(root->m_Children[0]), nullptr);
}

TEST(XmlDocument, ChildElementDataIsEscapedOnWriteAndDecodedOnRead)
{
    CXmlDocument doc;
    doc.m_Root.m_Name = "DATASET";
    // A null parent stands for the root.
    CXmlElement* item = doc.AddElement(nullptr, "ITEM");
    EXPECT_EQ(doc.m_Root.m_Children.size(), 1u);

    doc.SetChildElementData(item, "title", wxString::FromUTF8("Caf\xC3\xA9 <b>"));
    // The setter escapes before storing: U+00E9 becomes 233 and the tag becomes plain text. Code
    // that reads m_Data directly sees this form.
    EXPECT_EQ(item->m_Children[0]->m_Data, "Caf&#233; &lt;b&gt;");
    EXPECT_EQ(doc.GetChildElementData(item, "TITLE"), wxString::FromUTF8("Caf\xC3\xA9 <b>"));

    // "Title" matches the existing "title", so that child is overwritten and no second one is
    // added. The last argument sets attributes.
    doc.SetChildElementData(item, "Title", "", "x=\"1\"");
    EXPECT_EQ(item->m_Children.size(), 1u);
    EXPECT_EQ(item->m_Children[0]->m_Data, "");
    EXPECT_EQ(item->m_Children[0]->GetAttribute("x"), "1");
    // A missing child reads as an empty string, the same as a child without data.
    EXPECT_EQ(doc.GetChildElementData(item, "missing"), "");
}

TEST(XmlDocument, AddRemoveAndDeleteElements)
{
    CXmlDocument doc;
    doc.Parse("<r><a><b><c/></b></a><d/></r>");
    CXmlElement* a = doc.m_Root.m_Children[0];
    CXmlElement* c = a->m_Children[0]->m_Children[0];

    // With null as the second argument the search covers the whole tree: c sits three levels below
    // the root.
    EXPECT_TRUE(doc.DeleteElement(c, nullptr));
    EXPECT_EQ(Dump(doc.m_Root), "r(a(b),d)");
    // This element lives on the stack, so the call must refuse it without deleting it.
    CXmlElement stranger;
    EXPECT_FALSE(doc.DeleteElement(&stranger, nullptr));

    // RemoveChild detaches without deleting: a and its child b stay valid and are put back under d
    // two lines down. In between, nothing but this pointer holds them.
    doc.RemoveChild(&doc.m_Root, a);
    EXPECT_EQ(Dump(doc.m_Root), "r(d)");
    EXPECT_TRUE(doc.AddChild(doc.m_Root.m_Children[0], a));
    EXPECT_EQ(Dump(doc.m_Root), "r(d(a(b)))");

    // Refused: would be owned twice or contain itself.
    EXPECT_FALSE(doc.AddChild(doc.m_Root.m_Children[0], a));
    // Here the new parent lies inside a, which would close a loop and cut both off from the root.
    EXPECT_FALSE(doc.AddChild(a->m_Children[0], a));
    EXPECT_FALSE(doc.AddChild(a, a));
    // The root is a member of the document and an ancestor of a, so it cannot become anyone's
    // child.
    EXPECT_FALSE(doc.AddChild(a, &doc.m_Root));
    EXPECT_FALSE(doc.AddChild(a, nullptr));
    EXPECT_EQ(Dump(doc.m_Root), "r(d(a(b)))");
}

// The second Parse must replace the name, attributes, children and raw text alike; a leftover
// attribute would be written out with the new content.
TEST(XmlDocument, ReusedDocumentForgetsEarlierContent)
{
    CXmlDocument doc;
    doc.Parse("<first stale=\"1\"><x/></first>");
    doc.Parse("<second/>");
    EXPECT_EQ(Dump(doc.m_Root), "second");
    EXPECT_EQ(doc.m_Root.GetAttribute("stale"), "");
    EXPECT_EQ(doc.GetRawXML(), "<second/>");
}

TEST(XmlDocument, DeepNestingDoesNotExhaustTheStack)
{
    // Deep enough that a call per level in parsing, generating, deleting or destroying would
    // overflow a usual stack, so these have to work without such recursion.
    const int depth = 200000;
    wxString text;
    for (int i = 0; i < depth; ++i)
        text << "<a>";
    text << "deepest";

    // Held by pointer so that destroying the tree is a step of the test, at the reset below.
    auto doc = std::make_unique<CXmlDocument>();
    doc->Parse(text);
    CXmlElement* deepest = &doc->m_Root;
    int levels = 0;
    while (!deepest->m_Children.empty())
    {
        deepest = deepest->m_Children[0];
        ++levels;
    }
    // The first tag is the root itself, which leaves depth - 1 levels below it.
    EXPECT_EQ(levels, depth - 1);

    const wxString generated = doc->Generate();
    // The input has no end tags at all; Generate supplies them.
    EXPECT_TRUE(generated.EndsWith("</a>\r\n"));
    // Read before the deletion, because deepest is freed by it.
    CXmlElement* parentOfDeepest = deepest->m_Parent;
    EXPECT_TRUE(doc->DeleteElement(deepest, nullptr));
    EXPECT_TRUE(parentOfDeepest->m_Children.empty());
    doc.reset();
}

TEST(XmlDocument, LoadKeepsLineBreaksAndTabsInsideText)
{
    CTempDir dir;
    const wxString path = dir.File("js.dat");
    const std::string file = "<?xml version=\"1.0\"?>\r\n"
                             "<library>\r\n"
                             "\t<script name=\"x\">function f() {\r\n\t// comment\r\n\treturn 1;\r\n}</script>\r\n"
                             "</library>\r\n";
    ASSERT_TRUE(WriteFileBytes(path, Bytes(file)));

    CXmlDocument doc;
    ASSERT_TRUE(doc.Load(path));
    CXmlElement* script = doc.FindElement(&doc.m_Root, "script");
    ASSERT_NE(script, nullptr);
    // White space is trimmed only at the ends of a text, so these inner CR LF pairs and tabs have
    // to survive a load with the default settings.
    const wxString code = "function f() {\r\n\t// comment\r\n\treturn 1;\r\n}";
    EXPECT_EQ(script->GetData(), code);

    ASSERT_TRUE(doc.Store(path));
    CXmlDocument again;
    ASSERT_TRUE(again.Load(path));
    EXPECT_EQ(again.GetChildElementData(&again.m_Root, "script"), code);
    // Saving and loading again changes nothing further, so repeated saves do not drift.
    EXPECT_EQ(again.Generate(), doc.Generate());
}

TEST(XmlDocument, LoadDetectsTheEncoding)
{
    CTempDir dir;
    // Each file holds the same text, <r>é</r>. The UTF-16 rows give their length, 2 bytes of mark
    // and 8 characters of 2 bytes, because the NUL bytes would otherwise end the literal. In the
    // last row E9 before '<' is not valid UTF-8, so the loader has to fall back to an 8-bit
    // reading.
    struct
    {
        const char* name;
        std::string bytes;
    } files[] = {
        {"UTF-16 little endian with BOM",
         std::string("\xFF\xFE<\0r\0>\0\xE9\0<\0/\0r\0>\0", 18)},
        {"UTF-16 big endian with BOM", std::string("\xFE\xFF\0<\0r\0>\0\xE9\0<\0/\0r\0>", 18)},
        {"UTF-8 with BOM", "\xEF\xBB\xBF<r>\xC3\xA9</r>"},
        {"UTF-8", "<r>\xC3\xA9</r>"},
        {"8-bit", "<r>\xE9</r>"},
    };
    for (const auto& f : files)
    {
        const wxString path = dir.File("f.xml");
        ASSERT_TRUE(WriteFileBytes(path, Bytes(f.bytes)));
        CXmlDocument doc;
        ASSERT_TRUE(doc.Load(path)) << f.name;
        EXPECT_EQ(doc.m_Root.m_Name, "r") << f.name;
        EXPECT_EQ(doc.m_Root.GetData(), wxString(L"\u00E9")) << f.name;
    }
}

TEST(XmlDocument, LoadReportsOnlyMissingFiles)
{
    CTempDir dir;
    CXmlDocument doc;
    doc.Parse("<kept/>");
    // A missing file, an empty name and a folder all fail before the tree is touched, so the old
    // content is still there below.
    EXPECT_FALSE(doc.Load(dir.File("missing.xml")));
    EXPECT_FALSE(doc.Load(""));
    EXPECT_FALSE(doc.Load(dir.Path()));
    EXPECT_EQ(doc.m_Root.m_Name, "kept");

    ASSERT_TRUE(WriteFileBytes(dir.File("empty.xml"), {}));
    // True means the file could be read, not that it held any elements.
    EXPECT_TRUE(doc.Load(dir.File("empty.xml")));
    EXPECT_EQ(Dump(doc.m_Root), "");

    // A byte-order mark followed by bytes that are not UTF-16: empty document, error logged.
    ASSERT_TRUE(WriteFileBytes(dir.File("broken.xml"), Bytes(std::string("\xFF\xFE\x00\xD8\x00\xD8<\0", 8))));
    // Has to exist before the Load below, so that the error is caught. The broken file holds the
    // unit D800 twice, a first surrogate half without its second.
    testutil::CLogCapture log;
    doc.Parse("<kept/>");
    EXPECT_TRUE(doc.Load(dir.File("broken.xml")));
    // Unlike a missing file, an undecodable one replaces the old content, and only the log tells
    // it from an empty file.
    EXPECT_EQ(Dump(doc.m_Root), "");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].Find("broken.xml"), wxNOT_FOUND);
}

TEST(XmlDocument, NoDocumentTypeOrExternalEntityIsExpanded)
{
    CTempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.File("secret.txt"), Bytes("SECRET")));
    // Declares one entity that points to the file above and one with plain text. Neither may be
    // looked up, so both references must stay as written in the attribute and in the element.
    const std::string file = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ENTITY xxe SYSTEM \"file://" +
                             std::string(dir.File("secret.txt").utf8_str()) +
                             "\">\n<!ENTITY word \"expanded\">\n]>\n<r a=\"&xxe;\"><t>&xxe;&word;</t></r>\n";
    ASSERT_TRUE(WriteFileBytes(dir.File("feed.xml"), Bytes(file)));

    CXmlDocument doc;
    ASSERT_TRUE(doc.Load(dir.File("feed.xml")));
    EXPECT_EQ(Dump(doc.m_Root), "r[a=&xxe;](t{&xxe;&word;})");
    EXPECT_EQ(doc.GetChildElementData(&doc.m_Root, "t"), "&xxe;&word;");
    // Checks the output as well, since a document that pulled in the file would pass its content
    // on when saved.
    EXPECT_EQ(doc.Generate().Find("SECRET"), wxNOT_FOUND);
}

TEST(XmlDocument, StoreWritesUtf8WhateverTheLocale)
{
    // The tests run under the "C" locale, whose conversion cannot encode these characters.
    CTempDir dir;
    const wxString path = dir.File("animations.dat");
    CXmlDocument doc;
    doc.Parse(wxString::FromUTF8("<animations><animation name=\"\xC3\xA9t\xC3\xA9\">"
                                 "<title>\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80</title></animation></animations>"));
    // Receives the reason for a failure; callers that do not need it leave the argument out.
    wxString error;
    ASSERT_TRUE(doc.Store(path, &error)) << error;

    // Attribute values are escaped when written, so é becomes &#233;. Element data is written as
    // it is held, and here it was parsed as raw characters, so it appears as UTF-8.
    const std::string expected = std::string(Declaration) +
                                 "<animations>\r\n"
                                 "\t<animation name=\"&#233;t&#233;\" >\r\n"
                                 "\t\t<title>\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80</title>\r\n"
                                 "\t</animation>\r\n"
                                 "</animations>\r\n";
    EXPECT_EQ(FileBytes(path), Bytes(expected));

    CXmlDocument read;
    ASSERT_TRUE(read.Load(path));
    CXmlElement* animation = read.FindElement(&read.m_Root, "animation");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetAttribute("name"), wxString::FromUTF8("\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(read.GetChildElementData(animation, "title"), wxString::FromUTF8("\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80"));
}

TEST(XmlDocument, StoreIntoUnwritableFolderKeepsOldFile)
{
    CTempDir dir;
    const wxString folder = dir.File("data");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString path = folder + "/gradients.dat";
    ASSERT_TRUE(WriteFileBytes(path, Bytes("old gradients")));
    // Only the folder loses write permission; the file itself stays writable. Store fails because
    // it cannot create anything new in the folder, and so the old content is never opened for
    // writing.
    ASSERT_EQ(chmod(folder.fn_str(), 0555), 0);

    CXmlDocument doc;
    doc.m_Root.m_Name = "gradients";
    // Starts as true, so the test also fails if the call below never runs.
    bool stored = true;
    wxString error;
    // Permission bits do not hold back root, so the call goes through this helper.
    testutil::RunWithFilePermissionsEnforced([&] { stored = doc.Store(path, &error); });
    // Put back before the checks, so that the folder can be emptied again whatever they find.
    chmod(folder.fn_str(), 0755);

    EXPECT_FALSE(stored);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(FileBytes(path), Bytes("old gradients"));

    // Store does not create missing folders.
    EXPECT_FALSE(doc.Store(dir.File("missing/gradients.dat")));
}

TEST(XmlFile, ReadsWholeFileWithLineEndsUnchanged)
{
    CTempDir dir;
    const wxString path = dir.File("page.css");
    // Mixes CR LF, a lone LF and a lone CR, since a reader that unified line ends would change at
    // least one of them.
    ASSERT_TRUE(WriteFileBytes(path, Bytes("a {\r\n\tcolor: red;\n}\r")));
    wxXmlFile file(path);
    ASSERT_TRUE(file.Open(wxConvAuto()));
    EXPECT_EQ(file.m_Text, "a {\r\n\tcolor: red;\n}\r");

    wxXmlFile missing(dir.File("none.css"));
    testutil::CLogCapture log;
    EXPECT_FALSE(missing.Open(wxConvAuto()));
    // A failed Open leaves the text empty, so the return value is what tells a missing file from
    // an empty one.
    EXPECT_EQ(missing.m_Text, "");
}
