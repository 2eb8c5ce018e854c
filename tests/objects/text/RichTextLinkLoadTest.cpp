// Loading rich-text XML joins the link fields of each run ("url", "target",
// "title", "class", "html") into the run's stored URL straight in the bytes.
// These tests hold that reading to what reading the XML into a document,
// joining the attributes on its elements and reading the saved document
// again gives: the same runs, links and saved XML for every kind of input.
#include "objects/text/RichTextLink.h"
#include "objects/text/RichTextXmlHandler.h"

#include <gtest/gtest.h>

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextxml.h>
#include <wx/xml/xml.h>

#include <string>
#include <vector>

namespace
{
// Reading through a document, kept here to compare with: every element with
// a "url" attribute gets the five fields joined into it.
std::string JoinedThroughDocument(const std::string& xml)
{
    // The stream reads straight from the string's bytes and keeps no copy, so xml has to stay
    // alive and unchanged until Load is done.
    wxMemoryInputStream in(xml.data(), xml.size());
    wxXmlDocument document;
    // Several cases feed malformed XML on purpose. This keeps the parser's error messages out of
    // the test log until the function returns.
    wxLogNull quiet;
    // Whitespace nodes are kept so that blanks between and inside runs survive the trip through
    // the document. When parsing fails, the bytes go back as they came, so LoadJoined meets the
    // same malformed input and its own result decides the case.
    if (!document.Load(in, "UTF-8", wxXMLDOC_KEEP_WHITESPACE_NODES) || !document.GetRoot())
        return xml;
    // An explicit stack takes the place of recursion. Siblings come off it last to first, which
    // does no harm because each element is edited on its own and nodes are never moved.
    std::vector<wxXmlNode*> pending{document.GetRoot()};
    while (!pending.empty())
    {
        wxXmlNode* node = pending.back();
        pending.pop_back();
        // Children are queued before the element's own attributes are looked at, so the continue
        // below for an element without "url" does not cut off links nested deeper, such as those
        // in table cells.
        for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        {
            if (child->GetType() == wxXML_ELEMENT_NODE)
                pending.push_back(child);
        }
        wxString url;
        // This asks whether the attribute is present, not whether it has text: url="" is still
        // joined, while an element with only "target" or "title" keeps its attributes untouched.
        if (node->GetType() != wxXML_ELEMENT_NODE || !node->GetAttribute("url", &url))
            continue;
        CRichTextLink link(url);
        // The two arrays are paired by index, so their order must match. A missing attribute
        // leaves its field as the constructor set it.
        wxString* fields[] = {&link.m_strTarget, &link.m_strTitle, &link.m_strClass, &link.m_strHtml};
        const char* const names[] = {"target", "title", "class", "html"};
        for (size_t i = 0; i < 4; ++i)
        {
            node->GetAttribute(names[i], fields[i]);
            node->DeleteAttribute(names[i]);
        }
        // AddAttribute appends without looking for an existing attribute of that name, so the old
        // "url" has to go first or the element would carry two. The new one lands at the end of
        // the list, where order has no meaning in XML.
        node->DeleteAttribute("url");
        node->AddAttribute("url", link.Pack());
    }
    wxMemoryOutputStream out;
    // Indentation would add line breaks and blanks on top of the whitespace nodes kept at loading,
    // and the result would no longer match the input's text.
    if (!document.Save(out, wxXML_NO_INDENTATION))
        return xml;
    std::string joined(static_cast<size_t>(out.GetSize()), '\0');
    if (!joined.empty())
        out.CopyTo(&joined[0], joined.size());
    return joined;
}

// Loads joined XML with the toolkit's own reader, which takes "url" as is.
bool LoadJoined(wxRichTextBuffer& buffer, const std::string& xml)
{
    wxRichTextXMLHandler plain;
    wxMemoryInputStream in(xml.data(), xml.size());
    wxLogNull quiet;
    const bool loaded = plain.LoadFile(&buffer, in);
    // Ranges are recomputed after a failed load too, because the test compares the text and saved
    // XML of both buffers whatever the load returned.
    buffer.UpdateRanges();
    return loaded;
}

// The stored URL of every run, boxes and tables included, in order.
void CollectUrls(wxRichTextObject* object, std::vector<wxString>& urls)
{
    // A composite contributes only what its children hold; a URL set on the box, table or
    // paragraph itself is not listed. Depth-first descent gives document order, so a link in a
    // cell's text box comes after the links of earlier cells.
    if (wxRichTextCompositeObject* composite = wxDynamicCast(object, wxRichTextCompositeObject))
    {
        for (wxRichTextObjectList::compatibility_iterator node = composite->GetChildren().GetFirst(); node;
             node = node->GetNext())
            CollectUrls(node->GetData(), urls);
        return;
    }
    if (object->GetAttributes().HasURL())
        urls.push_back(object->GetAttributes().GetURL());
}

std::vector<wxString> UrlsOf(wxRichTextBuffer& buffer)
{
    std::vector<wxString> urls;
    CollectUrls(&buffer, urls);
    return urls;
}

std::string SavedXml(wxRichTextBuffer& buffer)
{
    wxMemoryBuffer bytes;
    // A failed save becomes a marker string, so a buffer that cannot be saved differs from one
    // that can, and the mismatch shows up in the comparison.
    if (!CRichTextXmlHandler::SaveBuffer(buffer, bytes))
        return "(not saved)";
    return std::string(static_cast<const char*>(bytes.GetData()), bytes.GetDataLen());
}

wxString Packed(const char* url, const char* target, const char* title, const char* className, const char* html)
{
    // Literals are decoded as UTF-8 explicitly, so byte escapes such as \xC3\xA9 do not depend on
    // the locale. An empty string stands for a field the XML leaves out.
    return CRichTextLink(wxString::FromUTF8(url), wxString::FromUTF8(target), wxString::FromUTF8(title),
                         wxString::FromUTF8(className), wxString::FromUTF8(html))
        .Pack();
}

// The head stops inside an open paragraph and the tail closes everything it opened. Cases that use
// the head without the tail are therefore cut off in mid-document.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<richtext version=\"1.0.0.0\" "
                          "xmlns=\"http://www.wxwidgets.org\">\n  <paragraphlayout>\n    <paragraph>\n      ";
const std::string kTail = "\n    </paragraph>\n  </paragraphlayout>\n</richtext>\n";

std::string InParagraph(const std::string& runs)
{
    return kHead + runs + kTail;
}
} // namespace

TEST(RichTextLinkLoad, ReadsLinksLikeTheDocumentRoute)
{
    struct SCase
    {
        // Printed with each failed expectation, since all cases share one loop.
        const char* what;
        std::string xml;
        // Both routes must return this value; false means each has to refuse the input.
        bool loads;
        std::vector<wxString> urls; // the stored URLs expected
    };
    const std::string full = "<text url=\"a.html\" target=\"_blank\" title=\"T\" class=\"c\" html=\"h\">x</text>";
    // Expected URLs are spelled out as well as compared, so both routes going wrong in the same
    // way is still noticed. Literal breaks differ from character references: "a\r\nb\tc\rd\ne"
    // reads as "a b c d e", with \r\n counting as one break, while &#10; stays a real newline.
    // Cases that must not load leave the URL list empty, and it is not checked for them.
    const SCase cases[] = {
        {"a link with every field", InParagraph(full), true, {Packed("a.html", "_blank", "T", "c", "h")}},
        {"the address alone", InParagraph("<text url=\"a.html\">x</text>"), true, {"a.html"}},
        // The toolkit takes an empty address for no link.
        {"an empty address", InParagraph("<text url=\"\" target=\"_blank\">x</text>"), true, {}},
        {"escapes in every field",
         InParagraph("<text url=\"p?a=1&amp;b=&quot;2&quot;\" target=\"&apos;t&apos;\" title=\"&lt;q&gt; Tom&apos;s\" "
                     "class=\"a&amp;b\" html=\"&lt;b class=&quot;x&quot;&gt;\">x</text>"),
         true,
         {Packed("p?a=1&b=\"2\"", "'t'", "<q> Tom's", "a&b", "<b class=\"x\">")}},
        {"character references and line breaks",
         InParagraph("<text url=\"a&#46;html\" title=\"one&#10;two&#x9;three&#13;\" "
                     "html=\"&#xE9;&#233; &#x1F30D;\">x</text>"),
         true,
         {Packed("a.html", "", "one\ntwo\tthree\r", "", "\xC3\xA9\xC3\xA9 \xF0\x9F\x8C\x8D")}},
        {"literal breaks and tabs in values read as blanks",
         InParagraph("<text url=\"a\r\nb\tc\rd\ne\" title=\"x\ty\">x</text>"), true,
         {Packed("a b c d e", "", "x y", "", "")}},
        {"characters beyond ASCII",
         InParagraph("<text url=\"caf\xC3\xA9.html\" title=\"\xE2\x82\xAC \xF0\x9F\x8C\x8D\">x</text>"), true,
         {Packed("caf\xC3\xA9.html", "", "\xE2\x82\xAC \xF0\x9F\x8C\x8D", "", "")}},
        {"attributes in another order with others between",
         InParagraph("<text html=\"h\" fontsize=\"12\" class=\"c\" url=\"a.html\" fontweight=\"92\" title=\"t\" "
                     "target=\"_top\">x</text>"),
         true,
         {Packed("a.html", "_top", "t", "c", "h")}},
        {"single quotes and blanks around the equals signs",
         InParagraph("<text url = 'say \"hi\".html'\n  title='it&apos;s' class =\"c\" >x</text>"), true,
         {Packed("say \"hi\".html", "", "it's", "c", "")}},
        {"single quotes only", InParagraph("<text url='a.html' target='_blank'>x</text>"), true,
         {Packed("a.html", "_blank", "", "", "")}},
        {"a stored URL with separators keeps only the address", InParagraph("<text url=\"a&#xE000;b\">x</text>"),
         true,
         {"ab"}},
        {"fields without an address", InParagraph("<text target=\"_blank\" title=\"t\">x</text>"), true, {}},
        {"several links among plain runs",
         kHead + "<text url=\"one.html\" title=\"1\">a</text><text>b</text><text url=\"two.html\">c</text>\n" +
             "    </paragraph>\n    <paragraph>\n      <text url=\"three.html\" target=\"_self\" fontweight=\"92\">"
             "d</text><symbol url=\"four.html\" class=\"q\">34</symbol>" +
             kTail,
         true,
         {Packed("one.html", "", "1", "", ""), "two.html", Packed("three.html", "_self", "", "", ""),
          Packed("four.html", "", "", "q", "")}},
        {"links in a text box and a table",
         kHead + "<text url=\"out.html\" title=\"o\">a</text>\n    </paragraph>\n    <textbox>\n      <paragraph>"
                 "<text url=\"box.html\" target=\"_blank\">b</text></paragraph>\n    </textbox>\n"
                 "    <table rows=\"1\" cols=\"2\">\n      <cell><paragraph><text url=\"cell1.html\" html=\"&lt;i&gt;\">"
                 "c</text></paragraph></cell>\n      <cell><textbox><paragraph><text url=\"deep.html\" "
                 "class=\"d\">d</text></paragraph></textbox></cell>\n    </table>\n    <paragraph>\n"
                 "      <text>e</text>" +
             kTail,
         true,
         {Packed("out.html", "", "o", "", ""), Packed("box.html", "_blank", "", "", ""),
          Packed("cell1.html", "", "", "", "<i>"), Packed("deep.html", "", "", "d", "")}},
        {"comments and character data around links",
         kHead + "<!-- <text url=\"no.html\"> --><text url=\"yes.html\" title=\"y\">a</text>"
                 "<text><![CDATA[ url=\"no\" <text url=\"x\"> ]]></text>" +
             kTail,
         true,
         {Packed("yes.html", "", "y", "", "")}},
        {"no links", InParagraph("<text fontsize=\"12\">plain</text>"), true, {}},
        {"an unknown entity", InParagraph("<text url=\"a&nbsp;b\" title=\"t\">x</text>"), false, {}},
        {"a raw less-than sign in a value", InParagraph("<text url=\"a<b\" title=\"t\">x</text>"), false, {}},
        {"a doubled attribute", InParagraph("<text url=\"a\" url=\"b\" title=\"t\">x</text>"), false, {}},
        {"a doubled field", InParagraph("<text url=\"a\" title=\"t\" title=\"u\">x</text>"), false, {}},
        {"a character reference to no character", InParagraph("<text url=\"a&#1;b\">x</text>"), false, {}},
        {"a value that is not UTF-8", InParagraph("<text url=\"a\xFF\xFE\">x</text>"), false, {}},
        {"an unclosed value", kHead + "<text url=\"a.html title=\"t\">x</text>", false, {}},
        {"truncated in a tag", kHead + "<text url=\"a.html\" tit", false, {}},
        {"truncated after a link", kHead + "<text url=\"a.html\" title=\"t\">x</text>", false, {}},
        {"an unclosed element elsewhere",
         kHead + "<text url=\"a.html\" title=\"t\">x</text><text>y\n    </paragraph>\n  </paragraphlayout>\n</richtext>\n",
         false,
         {}},
        {"a document type", "<!DOCTYPE richtext>\n" + InParagraph(full), false, {}},
        {"empty input", "", false, {}},
    };
    for (const SCase& c : cases)
    {
        // Both buffers are new for each case, so nothing loaded earlier can hide a difference.
        wxRichTextBuffer direct;
        const bool directLoaded = CRichTextXmlHandler::LoadBuffer(direct, c.xml.data(), c.xml.size());
        wxRichTextBuffer throughDocument;
        const bool documentLoaded = LoadJoined(throughDocument, JoinedThroughDocument(c.xml));
        EXPECT_EQ(directLoaded, c.loads) << c.what;
        EXPECT_EQ(documentLoaded, c.loads) << c.what;
        // These three comparisons also run when loading failed, so whatever a refused input leaves
        // in the buffer must be the same by either route.
        EXPECT_EQ(UrlsOf(direct), UrlsOf(throughDocument)) << c.what;
        EXPECT_EQ(direct.GetText(), throughDocument.GetText()) << c.what;
        EXPECT_EQ(SavedXml(direct), SavedXml(throughDocument)) << c.what;
        if (c.loads)
        {
            // Checking one buffer is enough here, as the comparison above already ties the other
            // to it.
            EXPECT_EQ(UrlsOf(direct), c.urls) << c.what;
        }
    }
}

// A text saved with links reads back with the same links and saves to the
// same bytes.
TEST(RichTextLinkLoad, SavedLinksReadBackUnchanged)
{
    // The first link fills every field with characters that need escaping in an attribute. Its
    // newline, tab and carriage return survive only if saved as character references, since
    // literal ones would read back as blanks. The others cover a lone address, and empty fields
    // between filled ones.
    const CRichTextLink links[] = {
        CRichTextLink("http://example.com/a?b=1&c=\"2\"", "_blank", "Tom's <page>", "nav link",
                      "data-x=\"1\"\nsecond line\ttab\r"),
        CRichTextLink("b.html"),
        CRichTextLink(wxString::FromUTF8("caf\xC3\xA9.html"), "", wxString::FromUTF8("\xF0\x9F\x8C\x8D"), "", "'"),
    };
    wxRichTextBuffer buffer;
    for (const CRichTextLink& link : links)
    {
        // A new attribute set for each link keeps the previous link's settings from carrying over
        // to the next paragraph.
        wxRichTextAttr attr;
        link.ApplyTo(attr);
        buffer.AddParagraph("linked", &attr);
    }
    const std::string saved = SavedXml(buffer);
    wxRichTextBuffer loaded;
    // A failed load ends the test here, as comparing a partly filled buffer would only add
    // misleading failures.
    ASSERT_TRUE(CRichTextXmlHandler::LoadBuffer(loaded, saved.data(), saved.size()));
    EXPECT_EQ(UrlsOf(loaded), UrlsOf(buffer));
    // Comparing whole documents catches changes the URL list cannot show, such as altered text or
    // paragraph structure.
    EXPECT_EQ(SavedXml(loaded), saved);
}
