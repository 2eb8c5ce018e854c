// The rich text object: its defaults and new text, the links of its runs
// through the rich-text XML, its record at every file-format version, copies,
// drawing geometry, and what it publishes: CSS, HTML, the rendered picture
// and the files its links name.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/AtomicFileWriter.h"
#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "dialogs/BulletsDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/table/WebTableCell.h"
#include "objects/text/RichTextXmlHandler.h"
#include "objects/text/WebMarquee.h"
#include "objects/text/WebText.h"
#include "RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/richtext/richtextstyles.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/uri.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace richtexttest;

namespace
{
// A document with one page ("index") that text objects are put on.
struct CTextPage
{
    // The page points back at the document and the page item, which are members of this same
    // struct. Copying or moving a CTextPage would leave those pointers on the old one, which is
    // why a test that needs several keeps them behind unique_ptr.
    CTextPage()
    {
        item.m_strName = "index";
        item.m_Page.m_pDoc = &doc;
        item.m_Page.m_pPageItem = &item;
        item.m_Page.m_strName = "index";
    }

    // Creates a text, puts it on the page through the document and returns it for further set-up.
    // The tests do not delete the pointer they get back; a copy made without a document is the
    // case where they do.
    CWebText* Add(const wxRect& rect = wxRect(10, 20, 200, 100))
    {
        CWebText* text = new CWebText(rect);
        doc.Add(&item, text);
        return text;
    }

    CBriselDoc doc;
    CBriselPageItem item;
};

// Takes the length along, so bytes of value zero inside the buffer do not end the string early.
std::string Utf8(const wxMemoryBuffer& bytes)
{
    return std::string(static_cast<const char*>(bytes.GetData()), bytes.GetDataLen());
}

// The XML a buffer is saved as, for comparing and searching. A failed save is reported but does
// not stop the test, since a function with a return value cannot use ASSERT; the comparison after
// it then works on whatever was written.
std::string XmlOf(wxRichTextBuffer& buffer)
{
    wxMemoryBuffer bytes;
    EXPECT_TRUE(CRichTextXmlHandler::SaveBuffer(buffer, bytes));
    return Utf8(bytes);
}

// Passes pointer and length rather than a C string, so the damaged inputs below, an empty one and
// one that begins with a zero byte, reach the handler as they are.
bool LoadXml(wxRichTextBuffer& buffer, const std::string& xml)
{
    return CRichTextXmlHandler::LoadBuffer(buffer, xml.data(), xml.size());
}

// The links of the runs of a buffer, in order.
std::vector<CRichTextLink> LinksOf(wxRichTextBuffer& buffer)
{
    std::vector<CRichTextLink> links;
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        // The result is used without a check, so the buffer's direct children have to be
        // paragraphs. The buffers built in these tests meet that.
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            // Runs without an address add nothing, so the size of the result is the number of
            // linked runs. Two neighbouring runs with the same link but different formatting give
            // two entries.
            if (CRichTextLink::HasLink(child->GetData()->GetAttributes()))
                links.push_back(CRichTextLink::FromAttributes(child->GetData()->GetAttributes()));
        }
    }
    return links;
}

// Its fields hold the characters that XML and HTML must escape: an ampersand and quotes in the
// address, an apostrophe and angle brackets in the title, quotes and a line feed in the extra
// HTML. A field that is lost or escaped twice no longer compares equal.
const CRichTextLink kFullLink("http://example.com/a?b=1&c=\"2\"", "_blank", "Tom's <page>",
                              "nav link", "data-x=\"1\"\nsecond line");

// The common record of a fresh object as projects of a file-format version
// hold it (lists empty), so that the text's own items can follow.
void WriteBaseAsVersion(wxSerialize& ar, CBriselObject& o, int version)
{
    // The items go out in the order in which a record holds them, and an archive has no names to
    // find an item by. Moving or dropping one of these lines shifts the items after it.
    ar << o.m_nObjectID << o.m_nContainerID << o.m_nGroupID;
    ar << o.m_rect.x << o.m_rect.y << o.m_rect.width << o.m_rect.height;
    SerializeColor(ar, o.m_colFill);
    ar << o.m_bTransparent << o.m_nHorizontalAlign << o.m_nVerticalAlign;
    ar << o.m_strAfterTag << o.m_strInsideTag << o.m_strBeforeTag;
    ar << o.m_bLocked << o.m_strID << o.m_bVisible << o.m_nAngle;
    // The list is written as its count alone. With a count of 0 no entries follow, and the next
    // item is the first flag.
    ar << 0; // events
    ar << o.m_bAssetsModified << o.m_bFilesModified;
    ar << o.m_strStyle << o.m_nBorderStyle << o.m_nReserved << o.m_strTabIndex;
    ar << o.m_nFillType << o.m_nImageRepeat << o.m_nImageHorizontalPos << o.m_nImageVerticalPos;
    ar << o.m_bSkipOwnFiles;
    // The later groups depend on the version: a record of version 150 gets this group alone, one
    // of 188 gets the padding too, and one of 290 also gets margins, visibility, the two empty
    // lists and the background size.
    if (version >= 120)
    {
        ar << o.m_strCustomStyle << o.m_nOpacity << o.m_nBorderRadius;
        ar << o.m_nShadowBlur << o.m_nShadowOffsetX << o.m_nShadowOffsetY;
        SerializeColor(ar, o.m_colShadow);
        SerializeColor(ar, o.m_colFill2);
        ar << o.m_strGradientName << o.m_nGradientStyle << o.m_bColorBehindImage;
    }
    if (version >= 188)
        ar << o.m_nPaddingLeft << o.m_nPaddingTop << o.m_nPaddingRight << o.m_nPaddingBottom;
    if (version >= 290)
    {
        ar << o.m_nMarginLeft << o.m_nMarginTop << o.m_nMarginRight << o.m_nMarginBottom;
        ar << o.m_bIncludeVisibility;
        ar << 0 << 0; // transitions, animations
        ar << o.m_strBackgroundSize;
    }
}

// A text record as a project of the version holds it, with a trailer item.
std::vector<unsigned char> TextRecordAsVersion(CWebText& t, int version)
{
    // StoreWith hands the lambda an archive and returns the bytes written to it. The base part
    // comes first, then the text's own items, as Serialize is expected to read them.
    return testutil::StoreWith([&](wxSerialize& ar) {
        WriteBaseAsVersion(ar, t, version);
        // The rich text travels as one block of XML bytes in a single item, not as items for its
        // runs. The handler that writes it is the one that keeps the link fields.
        wxMemoryBuffer xml;
        CRichTextXmlHandler::SaveBuffer(t.GetBuffer(), xml);
        ar.Write(xml);
        ar << t.m_strBackgroundImage << t.m_bPublishAsImage << t.m_strUniqueName;
        SerializeColor(ar, t.m_colReserved);
        ar << t.m_bReserved << t.m_nOverflow << t.m_nBorderWidth;
        SerializeColor(ar, t.m_colBorder);
        // Two groups came in separately, so a record of version 110 to 167 ends with the
        // compatibility item and one from 168 on has the defragment flag behind it.
        if (version >= 110)
            ar << t.m_nImageType << t.m_bIncludeTextInAlt << t.m_nCompatibility;
        if (version >= 168)
            ar << t.m_bDefragment;
        // A reader that takes one item too many or too few no longer finds this string whole,
        // which is how the version test notices a wrong count.
        ar << wxString("end of record");
    });
}

// The topmost row with a dark pixel, or -1 when there is none. A pixel counts when each of its
// three channels is below 128, so a pure red fill is not taken for text, while black letters on it
// are.
int FirstDarkRow(const wxImage& image)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128)
                return y;
    return -1;
}

// The picture as it shows on white: transparent parts white.
wxImage OnWhite(const wxImage& image)
{
    // Transparent pixels still carry a colour, which may be black, and FirstDarkRow would take it
    // for text. Painting on a white ground first leaves just the visible pixels; there is no
    // blending, a pixel is either copied or left white.
    wxImage flat(image.GetWidth(), image.GetHeight());
    flat.SetRGB(wxRect(0, 0, image.GetWidth(), image.GetHeight()), 255, 255, 255);
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!image.IsTransparent(x, y, 128))
                flat.SetRGB(x, y, image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    return flat;
}
} // namespace

// ---- Defaults and new text --------------------------------------------------------

TEST(WebText, NewObjectHasTheTextDefaults)
{
    // The text stands alone here, without page or document, so these are the values that the
    // constructor gives and not anything taken from a page.
    CWebText text(wxRect(0, 0, 50, 20));
    EXPECT_EQ(text.m_nFillType, FillTransparent);
    EXPECT_EQ(text.m_nBorderStyle, 3);
    EXPECT_EQ(text.m_nBorderWidth, 0);
    EXPECT_EQ(text.m_colBorder, wxColour(192, 192, 192));
    EXPECT_EQ(text.m_nHorizontalAlign, 1);
    EXPECT_EQ(text.m_nVerticalAlign, 0);
    EXPECT_EQ(text.m_nOverflow, 1);
    EXPECT_EQ(text.m_nCompatibility, 0);
    EXPECT_FALSE(text.m_bDefragment);
    EXPECT_FALSE(text.m_bPublishAsImage);
    EXPECT_EQ(text.m_nImageType, CWebText::ImagePNG);
    EXPECT_EQ(text.m_colReserved, *wxWHITE);
    EXPECT_TRUE(text.m_bPendingSize);
    EXPECT_EQ(text.GetName(), "Text");
    EXPECT_EQ(text.GetImageIndex(), 1);
    // The getter answers -1 although the member holds 1. The two are different things and a caller
    // must not take one for the other.
    EXPECT_EQ(text.GetHorizontalAlign(), -1);
    EXPECT_TRUE(text.UseDIV());
    // The same object answers differently once it is to be a picture: it then needs no DIV, since
    // an img element takes its place.
    text.m_bPublishAsImage = true;
    EXPECT_FALSE(text.UseDIV());
    EXPECT_EQ(text.GetBkColor(), "");
    EXPECT_EQ(text.GetBkImage(), "");
    EXPECT_EQ(text.GetHeaderHTML(), "");
    // Made by class name, as pages are read.
    wxObject* made = wxCreateDynamicObject("CWebText");
    ASSERT_NE(dynamic_cast<CWebText*>(made), nullptr);
    delete made;
}

TEST(WebText, InitializeWritesEveryLineAsAParagraphInThePageFont)
{
    CTextPage page;
    // The page's font and colour are set before Initialize is called, because the new text takes
    // them over at that moment. The style read back at position 0 shows all three.
    page.item.m_Page.m_strFontFamily = "Verdana";
    page.item.m_Page.m_nFontSize = 12;
    page.item.m_Page.m_colText = wxColour(10, 20, 30);
    CWebText* text = page.Add();
    text->Initialize("Double click to edit", nullptr);
    EXPECT_EQ(text->GetBuffer().GetChildCount(), 1u);
    EXPECT_EQ(text->GetBuffer().GetText(), "Double click to edit");
    wxRichTextAttr style;
    ASSERT_TRUE(text->GetBuffer().GetStyle(0, style));
    EXPECT_EQ(style.GetFontFaceName(), "Verdana");
    EXPECT_EQ(style.GetFontSize(), 12);
    EXPECT_EQ(style.GetTextColour(), wxColour(10, 20, 30));
    EXPECT_EQ(text->GetBuffer().GetBasicStyle().GetAlignment(), wxTEXT_ALIGNMENT_LEFT);
    EXPECT_EQ(text->GetBuffer().GetBasicStyle().GetParagraphSpacingAfter(), 0);

    // A second call replaces the earlier text instead of adding to it: four paragraphs, not five.
    // The pair of carriage return and line feed counts as one break, and each of the two alone
    // counts as one as well.
    text->Initialize("a\r\nb\rc\nd", nullptr);
    EXPECT_EQ(text->GetBuffer().GetChildCount(), 4u);
    EXPECT_EQ(text->GetBuffer().GetText(), "a\nb\nc\nd");
}

// ---- Links through the rich-text XML ------------------------------------------------

TEST(WebTextLinks, TheXmlHoldsFiveLinkAttributesAndReadsAllBack)
{
    wxRichTextBuffer buffer;
    // The linked run stands between two plain ones, so a link that spilled over to a neighbour
    // would change the count of links found after loading.
    CBufferBuilder(buffer).Paragraph({{"go ", Font()}, {"there", Font() + Link(kFullLink)}, {" plain", Font()}});
    const std::string xml = XmlOf(buffer);
    // The search string runs from the address to the closing tag without a gap, so it fixes the
    // order of the five attributes as well as the escaping. The line feed has to be a character
    // reference, since an XML reader turns a raw one inside an attribute into a blank.
    EXPECT_NE(xml.find("url=\"http://example.com/a?b=1&amp;c=&quot;2&quot;\" target=\"_blank\" "
                       "title=\"Tom&apos;s &lt;page&gt;\" class=\"nav link\" "
                       "html=\"data-x=&quot;1&quot;&#10;second line\">there</text>"),
              std::string::npos)
        << xml;
    // In memory the fields of a link are joined into one string by this separator. It is a matter
    // of the program alone and must not appear in the file, neither as the character itself nor as
    // a reference to it.
    EXPECT_EQ(xml.find(wxString(CRichTextLink::Separator).utf8_str().data()), std::string::npos) << xml;
    EXPECT_EQ(xml.find("&#57344;"), std::string::npos) << xml;

    wxRichTextBuffer loaded;
    loaded.SetBasicStyle(wxRichTextAttr()); // as the object prepares its buffer
    ASSERT_TRUE(LoadXml(loaded, xml));
    ASSERT_EQ(LinksOf(loaded).size(), 1u);
    EXPECT_TRUE(LinksOf(loaded)[0] == kFullLink);
    EXPECT_EQ(loaded.GetText(), "go there plain");
    // Saved again, the text is the same byte for byte.
    EXPECT_EQ(XmlOf(loaded), xml);
}

TEST(WebTextLinks, XmlFromOtherWritersLoads)
{
    // Head and tail wrap a single paragraph, so that each case holds just the run it is about. The
    // attributes in these cases come in orders and selections that the program's own writer does
    // not produce.
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<richtext version=\"1.0.0.0\" "
                             "xmlns=\"http://www.wxwidgets.org\">\n  <paragraphlayout>\n    <paragraph>\n      ";
    const std::string tail = "\n    </paragraph>\n  </paragraphlayout>\n</richtext>\n";
    struct SCase
    {
        const char* what;
        std::string run;
        CRichTextLink link;
    };
    const SCase cases[] = {
        {"address alone", "<text url=\"a.html\">x</text>", CRichTextLink("a.html")},
        {"attributes in another order", "<text html=\"h\" class=\"c\" url=\"a.html\" title=\"t\" target=\"_top\">x</text>",
         CRichTextLink("a.html", "_top", "t", "c", "h")},
        {"a stored title is kept", "<text url=\"a.html\" target=\"\" title=\"Title\" class=\"\" html=\"\">x</text>",
         CRichTextLink("a.html", "", "Title")},
        {"no link", "<text target=\"_blank\">x</text>", CRichTextLink()},
    };
    for (const SCase& c : cases)
    {
        wxRichTextBuffer buffer;
        ASSERT_TRUE(LoadXml(buffer, head + c.run + tail)) << c.what;
        EXPECT_EQ(buffer.GetText(), "x") << c.what;
        const std::vector<CRichTextLink> links = LinksOf(buffer);
        // A target without an address is no link, so the last case expects an empty list. The size
        // is asserted before the first element is looked at.
        ASSERT_EQ(links.size(), c.link.IsEmpty() ? 0u : 1u) << c.what;
        if (!links.empty())
        {
            EXPECT_TRUE(links[0] == c.link) << c.what << ": " << links[0].Pack();
        }
    }
}

// The XML holds double quotes, control characters and characters outside
// the Basic Multilingual Plane as symbol items of their own; texts from
// programs with 16-bit characters hold such a character as two items, one
// per surrogate half. Reading gives back the runs that were written: one run
// per formatting, every character whole.
TEST(WebTextLinks, SymbolItemsJoinTheirRunsAndSurrogateHalvesTheirCharacter)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<richtext version=\"1.0.0.0\" "
                             "xmlns=\"http://www.wxwidgets.org\">\n  <paragraphlayout>\n    <paragraph>\n      ";
    const std::string tail = "\n    </paragraph>\n  </paragraphlayout>\n</richtext>\n";
    // The globe is 127757. As two halves it is 55356 and 57101: (55356 - 55296) * 1024 + (57101 -
    // 56320) + 65536 = 61440 + 781 + 65536 = 127757, so both ways of storing it must read as this
    // one character.
    const wxString globe = wxString::FromUTF8("\xF0\x9F\x8C\x8D");
    const wxString replacement = wxString::FromUTF8("\xEF\xBF\xBD");
    struct SCase
    {
        // The expected texts are a list, as how the characters are spread over runs matters as
        // much as the characters. Quotes around a text item guard blanks at its ends and are not
        // part of the text, so "\"Title \"" gives the word and one blank.
        const char* what;
        std::string runs;
        std::vector<wxString> texts; // of the runs read
    };
    const SCase cases[] = {
        {"quotes", "<text>Say </text><symbol>34</symbol><text>hi</text><symbol>34</symbol>", {"Say \"hi\""}},
        {"character outside the plane", "<text>\"Title \"</text><symbol>127757</symbol><text>\" rest\"</text>",
         {"Title " + globe + " rest"}},
        {"surrogate halves", "<text>a</text><symbol>55356</symbol><symbol>57101</symbol><text>b</text>",
         {"a" + globe + "b"}},
        {"lone or reversed halves and numbers that are no character",
         "<symbol>55356</symbol><text>x</text><symbol>57101</symbol><symbol>55356</symbol><symbol>0</symbol>"
         "<symbol>-5</symbol><symbol>99999999</symbol>",
         {replacement + "x" + replacement + replacement + replacement + replacement}},
        {"other formatting stays a run of its own",
         "<text>a</text><symbol>34</symbol><text fontweight=\"92\">b</text><symbol fontweight=\"92\">34</symbol>"
         "<text>c</text>",
         {"a\"", "b\"", "c"}},
        {"empty runs keep their place", "<text></text><text>a</text><text>b</text>", {"", "ab"}},
    };
    // Symbols that are no character must not stop the reading. The case with lone halves has six
    // such symbols and expects five replacement characters, so they do not match one to one.
    for (const SCase& c : cases)
    {
        wxRichTextBuffer buffer;
        ASSERT_TRUE(LoadXml(buffer, head + c.runs + tail)) << c.what;
        wxRichTextParagraph* paragraph = wxDynamicCast(buffer.GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
        ASSERT_NE(paragraph, nullptr);
        std::vector<wxString> texts;
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            // Symbol items become ordinary text runs on reading, so a child of another class means
            // that an item was kept apart. In the formatting case the quote joins the run that
            // shares its weight: a", then b", then c.
            wxRichTextPlainText* run = wxDynamicCast(child->GetData(), wxRichTextPlainText);
            ASSERT_NE(run, nullptr) << c.what;
            texts.push_back(run->GetText());
        }
        EXPECT_EQ(texts, c.texts) << c.what;
        // Positions count whole characters.
        EXPECT_EQ(buffer.GetOwnRange().GetEnd(), static_cast<long>(buffer.GetText().length())) << c.what;
    }
}

TEST(WebTextLinks, DamagedXmlIsRefusedWithoutCrashing)
{
    std::string deep = "<?xml version=\"1.0\"?><richtext>";
    // 100000 elements inside each other, none of them closed. Code that calls itself once per
    // level could use up the stack on this, so the refusal has to come before such a descent goes
    // too deep.
    for (int i = 0; i < 100000; ++i)
        deep += "<paragraphlayout>";
    // The other three are an empty input, one that breaks off inside an attribute value, and three
    // control bytes. The last one is given its length, since a zero byte would otherwise end it at
    // once.
    const std::string cases[] = {deep, "", "<richtext><paragraph><text url=\"a", std::string("\0\1\2", 3)};
    for (const std::string& xml : cases)
    {
        wxRichTextBuffer buffer;
        EXPECT_FALSE(LoadXml(buffer, xml)) << xml.size();
    }
}

// Colours of a damaged project (a cut or altered file) are not colours the
// toolkit can read: such a colour is dropped, the text and every sound colour
// are kept, and reading raises no toolkit assertion.
TEST(WebTextLinks, DamagedColoursAreDroppedAndTheRestIsRead)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<richtext version=\"1.0.0.0\" "
                             "xmlns=\"http://www.wxwidgets.org\">\n  <paragraphlayout>\n    <paragraph>\n      ";
    const std::string tail = "\n    </paragraph>\n  </paragraphlayout>\n</richtext>\n";
    // ("#ab12cd": the toolkit reads only the capitals its writer writes.)
    const char* damaged[] = {"#zz0000", "#12",       "#",       "#1234567", "#12 456", "#\xC3\xA9\xC3\xA9\xC3\xA9",
                             "0#00000", "no colour", "#ab12cd", "#33669f"};
    // The values fail in different ways: digits that are none, too few or too many of them, a
    // blank in the middle, small letters. The one with accented letters is six bytes but just
    // three characters after the sign, so a check that counts bytes would let it pass.
    for (const char* colour : damaged)
    {
        for (const char* attribute : {"textcolor", "bgcolor"})
        {
            // The damaged colour sits on the first run and a sound colour with a link on the
            // second. This shows that one bad value costs neither the text of its run nor what
            // stands beside it.
            const std::string run = std::string("<text ") + attribute + "=\"" + colour +
                                    "\">x</text><text textcolor=\"#336699\" url=\"#top\">y</text>";
            wxRichTextBuffer buffer;
            ASSERT_TRUE(LoadXml(buffer, head + run + tail)) << attribute << "=" << colour;
            EXPECT_EQ(buffer.GetText(), "xy") << attribute << "=" << colour;
            wxRichTextParagraph* paragraph =
                wxDynamicCast(buffer.GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
            ASSERT_NE(paragraph, nullptr);
            // The two runs must stay apart, because the second has a colour and a link that the
            // first lacks. Were they joined, the checks of the first and the last child below
            // would look at the same run.
            ASSERT_EQ(paragraph->GetChildren().GetCount(), 2u) << attribute << "=" << colour;
            const wxRichTextAttr& first = paragraph->GetChildren().GetFirst()->GetData()->GetAttributes();
            // Dropped means that the attribute is not set at all, not that it is set to black or
            // to some invalid colour, so the run goes on to take the colour of the text around it.
            EXPECT_FALSE(first.HasTextColour() || first.HasBackgroundColour()) << attribute << "=" << colour;
            const wxRichTextAttr& second = paragraph->GetChildren().GetLast()->GetData()->GetAttributes();
            EXPECT_EQ(second.GetTextColour(), wxColour(0x33, 0x66, 0x99)) << colour;
            ASSERT_EQ(LinksOf(buffer).size(), 1u) << colour;
            EXPECT_EQ(LinksOf(buffer)[0].m_strURL, "#top") << colour;
        }
    }
}

// A damaged colour of the whole text, however it is written, is dropped
// when the text is read: the text then has the page's colour, and saving it
// and reading it again gives the same text (a project saves the same way
// every time it is opened). Colours given by name are read.
TEST(WebTextLinks, DamagedTextColourReadsTheSameEveryTime)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<richtext version=\"1.0.0.0\" "
                             "xmlns=\"http://www.wxwidgets.org\">\n  <paragraphlayout ";
    const std::string tail = ">\n    <paragraph>\n      <text>x</text>\n    </paragraph>\n  </paragraphlayout>\n</richtext>\n";
    // Plays the part of the page's colour. The buffer gets it before loading, so a damaged colour
    // that is dropped leaves black, while "red" or a sound number replaces it.
    wxRichTextAttr basic;
    basic.SetTextColour(*wxBLACK);
    const struct
    {
        const char* attribute;
        wxColour expected;
    } cases[] = {
        {"textcolor=\"0#00000\"", *wxBLACK}, {"textcolor='#zz0000'", *wxBLACK},
        {"textcolor = \"#12\"", *wxBLACK},   {"bgcolor=\"nothing\"", *wxBLACK},
        {"textcolor=\"red\"", *wxRED},       {"textcolor='#336699'", wxColour(0x33, 0x66, 0x99)},
        {"textcolor=\"#3366aA\"", *wxBLACK},
    };
    for (const auto& c : cases)
    {
        // The damage sits on the element of the whole text here, not on a run. The cases write it
        // with single quotes and with blanks around the equals sign too, so a search for one fixed
        // spelling would miss some of them.
        wxRichTextBuffer first;
        first.SetBasicStyle(basic);
        ASSERT_TRUE(LoadXml(first, head + c.attribute + tail)) << c.attribute;
        EXPECT_EQ(first.GetText(), "x") << c.attribute;
        EXPECT_FALSE(first.GetAttributes().HasBackgroundColour()) << c.attribute;
        // The first saving may differ from the damaged input, so the comparison starts here: what
        // was saved once must load and save to the same bytes. The colour is checked on the second
        // reading, when a value that came back would show.
        const std::string saved = XmlOf(first);
        wxRichTextBuffer second;
        second.SetBasicStyle(basic);
        ASSERT_TRUE(LoadXml(second, saved)) << c.attribute;
        EXPECT_EQ(XmlOf(second), saved) << c.attribute;
        EXPECT_EQ(second.GetAttributes().GetTextColour(), c.expected) << c.attribute;
    }
}

// Numbers the toolkit keeps as one of its named choices (alignment, font
// family, style and weight, box modes): a damaged number is dropped, however
// it is written, and the sound ones next to it are kept.
TEST(WebTextLinks, DamagedChoicesAreDroppedAndTheRestIsRead)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<richtext version=\"1.0.0.0\" "
                             "xmlns=\"http://www.wxwidgets.org\">\n  <paragraphlayout>\n    <paragraph ";
    const std::string tail = ">\n      <text fontweight=\"700\">x</text>\n    </paragraph>\n  </paragraphlayout>\n</richtext>\n";
    const char* damaged[] = {"alignment=\"8\"",         "alignment=\"-1\"",      "alignment = '99'",
                             "alignment=\"&#56;\"",     "\nfontstyle=\"12\"",     "fontfamily=\"x\"",
                             "fontweight=\"99999999999\"", "whitespace-mode=\"6\"", "collapse-borders=\"2\""};
    // The damaged attribute is on the paragraph and a sound weight is on its run. The same bad 8
    // comes once as a digit and once as the reference &#56;, and one attribute follows a line
    // break, so the check has to work on the value an XML reader sees.
    for (const char* attribute : damaged)
    {
        wxRichTextBuffer buffer;
        ASSERT_TRUE(LoadXml(buffer, head + attribute + tail)) << attribute;
        EXPECT_EQ(buffer.GetText(), "x") << attribute;
        wxRichTextParagraph* paragraph = wxDynamicCast(buffer.GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
        ASSERT_NE(paragraph, nullptr);
        const wxRichTextAttr& own = paragraph->GetAttributes();
        // One check serves the different attributes: none of the four may be set on the paragraph,
        // whichever the case names. For the two box modes it shows that the damage did not reach
        // these.
        EXPECT_FALSE(own.HasAlignment() || own.HasFontItalic() || own.HasFontFamily() || own.HasFontWeight())
            << attribute;
        // The weight of 700 on the run is the toolkit's value for bold. It has to survive although
        // another weight in the same paragraph was dropped.
        const wxRichTextAttr& run = paragraph->GetChildren().GetFirst()->GetData()->GetAttributes();
        EXPECT_EQ(run.GetFontWeight(), wxFONTWEIGHT_BOLD) << attribute;
    }
    // The opposite case: 2 is a sound alignment and must be kept. Without it, a reader that threw
    // away each alignment it met would pass the loop above.
    wxRichTextBuffer centred;
    ASSERT_TRUE(LoadXml(centred, head + "alignment=\"2\"" + tail));
    wxRichTextParagraph* paragraph = wxDynamicCast(centred.GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
    ASSERT_NE(paragraph, nullptr);
    EXPECT_EQ(paragraph->GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
}

// A text's font sizes and indents, which a damaged or hand-edited project
// may hold at any number: each is read within the bound the toolkit's fonts,
// the text engine and the layout's sums can hold, however it is written,
// and a number within it is read as stored. Read, saved and read again, the
// text saves the same.
TEST(WebTextLinks, FontSizesAndIndentsAreReadWithinTheirBounds)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<richtext version=\"1.0.0.0\" "
                             "xmlns=\"http://www.wxwidgets.org\">\n  <paragraphlayout>\n    <paragraph ";
    const std::string middle = ">\n      <text ";
    const std::string tail = ">x</text>\n    </paragraph>\n  </paragraphlayout>\n</richtext>\n";
    // Says which attribute a case reads back, and through it whether the case's attribute is
    // written on the run or on the paragraph.
    enum EWhat
    {
        Points,
        Pixels,
        Indent,
        SubIndent,
        RightIndent
    };
    // The bounds come from the handler itself, so the expected values follow if a bound is moved.
    // The numbers written into the cases would have to be gone over by hand.
    const int points = CRichTextXmlHandler::LargestFontPoints, pixels = CRichTextXmlHandler::LargestFontPixels,
              indent = CRichTextXmlHandler::LargestIndent;
    // The two font bounds describe the same size in two units. At 96 pixels to 72 points the
    // 1572863 points of a case below come to 2097150.67, which rounds to the 2097151 pixels of
    // another.
    EXPECT_EQ(PointToPixelValue(points), pixels) << "the largest run's pixels, as the page gives them";
    const struct
    {
        const char* attribute;
        EWhat what;
        int read;
    } cases[] = {
        {"fontpointsize=\"12\"", Points, 12},
        {"fontpointsize=\"70000\"", Points, 70000},
        {"fontpointsize=\"1000001\"", Points, 1000001},
        {"fontpointsize=\"1572863\"", Points, points},
        {"fontpointsize=\"1572864\"", Points, points},
        {"fontpointsize=\"2000000\"", Points, points},
        {"fontpointsize = '2147483647'", Points, points},
        {"fontpointsize=\"99999999999\"", Points, points},
        {"fontpointsize=\"&#50;147483647\"", Points, points},
        {"fontpointsize=\"-2147483648\"", Points, -points},
        {"fontsize=\"2147483647\"", Points, points},
        {"fontpixelsize=\"2097151\"", Pixels, pixels},
        {"fontpixelsize=\"2147483647\"", Pixels, pixels},
        {"leftindent=\"600\"", Indent, 600},
        {"leftindent=\"100000\"", Indent, indent},
        {"leftindent=\"100001\"", Indent, indent},
        {"leftindent=\"2147483647\"", Indent, indent},
        {"leftindent=\"-2147483648\"", Indent, -indent},
        {"leftsubindent=\"-60\"", SubIndent, -60},
        {"leftsubindent=\" 2147483647\"", SubIndent, indent},
        {"rightindent=\"2147483647\"", RightIndent, indent},
        {"rightindent=\"99999999999999999999\"", RightIndent, indent},
    };
    // The cases hold values just at and just past a bound, the ends of the int range and numbers
    // too long for any integer. The negative ones are held at the negated bound, and &#50; stands
    // for the digit 2, so that case reads 2147483647.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.attribute);
        // Font sizes belong to the text element and indents to the paragraph element. The
        // attribute goes into one of the two gaps of the document and the other is left empty.
        const bool ofRun = c.what == Points || c.what == Pixels;
        const std::string xml = head + (ofRun ? "" : c.attribute) + middle + (ofRun ? c.attribute : "") + tail;
        wxRichTextBuffer first;
        ASSERT_TRUE(LoadXml(first, xml));
        EXPECT_EQ(first.GetText(), "x");
        wxRichTextParagraph* paragraph = wxDynamicCast(first.GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
        ASSERT_NE(paragraph, nullptr);
        const wxRichTextAttr& own = paragraph->GetAttributes();
        const wxRichTextAttr& run = paragraph->GetChildren().GetFirst()->GetData()->GetAttributes();
        switch (c.what)
        {
        case Points:
            // Points and pixels come back through the same GetFontSize, so the unit has to be
            // asked for as well. A pixel size read as points would otherwise pass.
            EXPECT_TRUE(run.HasFontPointSize());
            EXPECT_EQ(run.GetFontSize(), c.read);
            break;
        case Pixels:
            EXPECT_TRUE(run.HasFontPixelSize());
            EXPECT_EQ(run.GetFontSize(), c.read);
            break;
        case Indent:
            EXPECT_EQ(own.GetLeftIndent(), c.read);
            break;
        case SubIndent:
            EXPECT_EQ(own.GetLeftSubIndent(), c.read);
            break;
        case RightIndent:
            EXPECT_EQ(own.GetRightIndent(), c.read);
            break;
        }
        // Compared with the first saving and not with the input, since a size or indent that was
        // held at its bound is written differently from how it came.
        const std::string saved = XmlOf(first);
        wxRichTextBuffer second;
        ASSERT_TRUE(LoadXml(second, saved));
        EXPECT_EQ(XmlOf(second), saved);
    }
}

// A paragraph indented past its text, an item of a list or not, with its
// right indent and sub-indent as large: the room of its lines is far below
// nothing, and each of its blanks would end a line there. The canvas lays it
// out and draws it, and the paragraph after it, adding those rooms up in 64
// bits (the sanitizer build stops at a sum past the range of an int).
// Stored so, the indents are read within their bound; the buffer of a text
// may hold them at any number.
TEST(WebText, AParagraphIndentedPastItsTextIsLaidOutAndDrawn)
{
    // Twelve words with blanks between them give the layout many places to break a line, and with
    // no room to the right each one may be used.
    const std::string words = "one two three four five six seven eight nine ten eleven twelve";
    const struct
    {
        const char* kind;
        int bulletStyle;
    } kinds[] = {{"bulleted", wxTEXT_ATTR_BULLET_STYLE_STANDARD},
                 {"numbered", wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD},
                 {"plain", wxTEXT_ATTR_BULLET_STYLE_NONE}};
    for (const auto& kind : kinds)
        for (bool stored : {true, false})
        {
            SCOPED_TRACE(testing::Message() << kind.kind << (stored ? ", stored" : ", held"));
            // A new text for each round, as the layout and the indents of one must not carry over
            // into the next. The loops give six rounds: three kinds, each stored and held.
            CWebText text(wxRect(0, 0, 300, 600));
            // The two indents and the right one are at the top of the int range, so adding two of
            // them does not fit in an int any more.
            wxRichTextAttr indented = Indented(INT_MAX, INT_MAX);
            indented.SetRightIndent(INT_MAX);
            if (kind.bulletStyle != wxTEXT_ATTR_BULLET_STYLE_NONE)
            {
                indented.SetBulletStyle(kind.bulletStyle);
                indented.SetBulletNumber(1);
            }
            CBufferBuilder(text.GetBuffer()).Text(words, indented).Text("Hg");
            // The stored rounds send the buffer through the XML and back into the same text. The
            // held rounds skip this and so reach the layout with the full numbers.
            if (stored)
            {
                const std::string xml = XmlOf(text.GetBuffer());
                // The writer puts the number out as it is. The smaller value found after loading
                // is therefore the work of the reading, not of the saving.
                ASSERT_NE(xml.find("leftindent=\"2147483647\""), std::string::npos);
                ASSERT_TRUE(LoadXml(text.GetBuffer(), xml));
            }
            const wxImage drawn = testutil::RenderOnWhite(300, 600, [&](wxDC& dc) { text.Draw(&dc); });
            wxRichTextParagraph* first =
                wxDynamicCast(text.GetBuffer().GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
            ASSERT_NE(first, nullptr);
            // Stored texts come back with the handler's bound, held ones keep INT_MAX. Drawing
            // must have changed neither, as the attributes are looked at after it.
            const int bound = stored ? CRichTextXmlHandler::LargestIndent : INT_MAX;
            EXPECT_EQ(first->GetAttributes().GetLeftIndent(), bound);
            EXPECT_EQ(first->GetAttributes().GetRightIndent(), bound);
            // The paragraph after it, below those lines.
            const int top = FirstDarkRow(drawn);
            EXPECT_GT(top, 0) << "the paragraph after it is drawn";
            wxRichTextParagraph* after =
                wxDynamicCast(text.GetBuffer().GetChildren().GetLast()->GetData(), wxRichTextParagraph);
            ASSERT_NE(after, nullptr);
            EXPECT_GE(top, after->GetPosition().y);
        }
}

TEST(WebTextLinks, PackedLinkKeepsItsFieldsAndPlainLinksStayBare)
{
    // A link with nothing but an address packs to the address itself, without separators, so it
    // looks the same as any URL the toolkit knows. Without an address the other fields are not
    // packed at all.
    EXPECT_EQ(CRichTextLink("a.html").Pack(), "a.html");
    EXPECT_EQ(CRichTextLink("", "_blank").Pack(), "");
    EXPECT_TRUE(CRichTextLink::Unpack(kFullLink.Pack()) == kFullLink);
    EXPECT_TRUE(CRichTextLink::Unpack("plain.html") == CRichTextLink("plain.html"));
    // The separator cannot be smuggled into a field.
    const CRichTextLink odd(wxString("a") + CRichTextLink::Separator + "b", "t");
    EXPECT_TRUE(CRichTextLink::Unpack(odd.Pack()) == CRichTextLink("ab", "t"));
    wxRichTextAttr attr;
    // Applying an empty link must leave the attribute unset, as opposed to setting it to an empty
    // string.
    CRichTextLink().ApplyTo(attr);
    EXPECT_FALSE(attr.HasURL());
}

TEST(WebTextLinks, StoredLinkTextsAreReadFieldByField)
{
    const wxString sep(CRichTextLink::Separator);
    struct Case
    {
        wxString stored;
        CRichTextLink link;
    } cases[] = {
        {"", CRichTextLink()},
        {"a.html", CRichTextLink("a.html")},
        {sep + "_blank", CRichTextLink("", "_blank")},
        {"a.html" + sep + "_top" + sep + sep + "c", CRichTextLink("a.html", "_top", "", "c")},
        // A sixth field and the separators in it belong to the fifth.
        {"u" + sep + "t" + sep + "i" + sep + "c" + sep + "h" + sep + "x" + sep + "y",
         CRichTextLink("u", "t", "i", "c", "hxy")},
        {"u" + sep + "t" + sep + "i" + sep + "c" + sep, CRichTextLink("u", "t", "i", "c", "")},
    };
    // Fields are told apart by their position, so two separators in a row stand for an empty title
    // and "c" still lands in the class. A target without an address unpacks with its target, but
    // does not count as a link.
    for (const Case& c : cases)
    {
        EXPECT_TRUE(CRichTextLink::Unpack(c.stored) == c.link) << c.stored;
        // The same string goes in through a toolkit attribute as well. This ties HasLink and
        // FromAttributes to what Unpack answers for the bare text.
        wxRichTextAttr attr;
        attr.SetURL(c.stored);
        EXPECT_EQ(CRichTextLink::HasLink(attr), !c.link.m_strURL.empty()) << c.stored;
        EXPECT_TRUE(CRichTextLink::FromAttributes(attr) == c.link) << c.stored;
    }
    EXPECT_FALSE(CRichTextLink::HasLink(wxRichTextAttr()));
}

TEST(WebTextLinks, LinkRunsAreCountedAndChangedOneByOne)
{
    CWebText text;
    const CRichTextLink link("http://a/", "_blank", "t", "c", "h");
    // The link over "half " and "bold" is one for the reader but two runs, as the weight differs.
    // The count is therefore three, and index 2 is the file in the second paragraph.
    CBufferBuilder(text.GetBuffer())
        .Paragraph({{"plain ", Font()}, {"half ", Font() + Link(link)}, {"bold", Font() + Bold() + Link(link)}})
        .Paragraph({{"file", Font() + Link(CRichTextLink("file:///tmp/doc.pdf"))}});
    EXPECT_EQ(text.GetURLCount(), 3);
    EXPECT_EQ(text.GetURL(1), "http://a/");
    EXPECT_EQ(text.GetURL(2), "file:///tmp/doc.pdf");
    // The indices run from 0 to 2. One past the end and one before the start both answer with an
    // empty string.
    EXPECT_EQ(text.GetURL(3), "");
    EXPECT_EQ(text.GetURL(-1), "");
    wxString changed = "http://b/";
    // Replaces the address of the second run alone. The first run has an equal link and must keep
    // it, and the target, title, class and HTML of the changed run stay with it.
    text.SetURL(1, changed);
    const std::vector<CRichTextLink> links = LinksOf(text.GetBuffer());
    ASSERT_EQ(links.size(), 3u);
    EXPECT_TRUE(links[0] == link);
    EXPECT_TRUE(links[1] == CRichTextLink("http://b/", "_blank", "t", "c", "h"));
    wxString ignored = "x";
    // An index past the end changes nothing and adds no link.
    text.SetURL(7, ignored);
    EXPECT_EQ(text.GetURLCount(), 3);
}

TEST(WebTextLinks, PopupScriptIsNeededOnlyWhenSomeLinkRunCallsIt)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> urls;
        bool popup;
        bool lightbox;
    } cases[] = {
        {"no links", {}, false, false},
        {"plain links", {"http://a/", "page.html"}, false, false},
        {"popup in the last run", {"http://a/", "page.html", "javascript:popupwnd('./a.html','no')"}, true, false},
        {"lightbox in the first run", {"javascript:displaylightbox('./p.jpg',{})", "http://a/"}, false, true},
        {"upper case is not a call", {"JAVASCRIPT:POPUPWND('./a.html')"}, false, false},
    };
    for (const Case& c : cases)
    {
        CWebText text;
        CBufferBuilder builder(text.GetBuffer());
        // The paragraph begins with a plain run in each case, so even in the first case there is a
        // run to look through. The others put the call in the last or in the first link.
        std::vector<std::pair<wxString, wxRichTextAttr>> runs{{"plain ", Font()}};
        for (const char* url : c.urls)
            runs.push_back({"link ", Font() + Link(CRichTextLink(url, "_blank"))});
        builder.Paragraph(runs);
        // The start of the call is passed in, so one text can be asked for the two scripts
        // separately. The match minds the case of letters, which is why the call in capitals
        // answers false to both.
        EXPECT_EQ(text.IncludePopupScript("javascript:popupwnd("), c.popup) << c.name;
        EXPECT_EQ(text.IncludePopupScript("javascript:displaylightbox("), c.lightbox) << c.name;
    }
}

TEST(WebTextLinks, PopupScriptIsLookedForInTheAddressOnly)
{
    // The other fields of a link travel in its stored text as well.
    struct Case
    {
        const char* name;
        CRichTextLink link;
        bool popup;
    } cases[] = {
        {"call in the address", CRichTextLink("javascript:popupwnd('./a.html')", "_blank", "Title"), true},
        {"call in the title only", CRichTextLink("http://a/", "_blank", "javascript:popupwnd("), false},
        {"call in the class only", CRichTextLink("http://a/", "", "", "javascript:popupwnd("), false},
        {"bare address", CRichTextLink("javascript:popupwnd("), true},
    };
    for (const Case& c : cases)
    {
        // The link is built with its other fields filled and then read from the run's attribute.
        // The two false cases hold the very string that is searched for, but in the title or the
        // class.
        CWebText text;
        CBufferBuilder(text.GetBuffer()).Paragraph({{"link", Font() + Link(c.link)}});
        EXPECT_EQ(text.IncludePopupScript("javascript:popupwnd("), c.popup) << c.name;
    }
}

// While a page is generated the texts keep what one look through their runs
// found; outside a generation, and after a breakpoint is loaded, every
// question looks at the runs as they are.
TEST(WebTextLinks, RunsAreLookedAtAgainOutsideAGenerationAndAfterABreakpoint)
{
    CWebText text;
    CBufferBuilder(text.GetBuffer())
        .Paragraph({{"plain ", Font() + Named("Note")}, {"link", Font() + Link(CRichTextLink("http://a/"))}});
    // Changes the run's attributes directly, behind the text's back: no member of the text is
    // called, so the text cannot learn of the change by itself. The link replaces the plain one
    // and brings the class "Fancy".
    auto makePopup = [&text] {
        wxRichTextParagraph* paragraph = wxDynamicCast(text.GetBuffer().GetChildren().GetFirst()->GetData(),
                                                       wxRichTextParagraph);
        wxRichTextObject* run = paragraph->GetChildren().GetLast()->GetData();
        CRichTextLink("javascript:popupwnd('./a.html')", "", "", "Fancy").ApplyTo(run->GetAttributes());
    };
    EXPECT_FALSE(text.IncludePopupScript("javascript:popupwnd("));
    {
        // As long as this object lives, a text may answer from what it found at its first look. It
        // sits in a block of its own, so the questions after the block are asked outside a
        // generation again.
        CWebText::CRunSummaryScope generation;
        wxArrayString styles;
        // The first question inside the scope makes the text go through its runs, and the question
        // about the script can be answered from the same pass.
        text.GetStyles(styles);
        ASSERT_EQ(styles.GetCount(), 1u);
        EXPECT_EQ(styles[0], "Note");
        EXPECT_FALSE(text.IncludePopupScript("javascript:popupwnd("));
        // A breakpoint may bring other runs: they are looked at again.
        makePopup();
        // Loading the breakpoint has to drop what was kept. Otherwise the answer of false from
        // before the change would still be given, although the run now calls the script.
        text.LoadBreakpointData(480, 0);
        EXPECT_TRUE(text.IncludePopupScript("javascript:popupwnd("));
        // The classes must come from the changed runs too, so the whole of what was kept has to go
        // and not just the part about scripts.
        wxArrayString classes;
        text.GetLinkClasses(classes);
        ASSERT_EQ(classes.GetCount(), 1u);
        EXPECT_EQ(classes[0], "Fancy");
    }
    // A later edit is seen at once outside a generation.
    CBufferBuilder(text.GetBuffer()).Paragraph({{"plain", Font()}});
    EXPECT_FALSE(text.IncludePopupScript("javascript:popupwnd("));
    wxArrayString none;
    text.GetStyles(none);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(WebText, NamedStylesOfTheRunsAreReportedOnceEach)
{
    CWebText text;
    // "Note" is used in two paragraphs and may be reported once. The style "Empty" is on a run
    // without text and is not expected in the result.
    CBufferBuilder(text.GetBuffer())
        .Paragraph({{"a ", Font() + Named("Note")}, {"b ", Font()}, {"c", Font() + Named("Intro")}})
        .Paragraph({{"d", Font() + Named("Note")}, {"", Font() + Named("Empty")}});
    // The object's own style is the page's business, not the text's.
    text.m_strStyle = "Box";
    // The list comes in with an entry already, as when several objects add to the same one.
    // "Intro" must not be added a second time, and new names go behind those that are there.
    wxArrayString styles;
    styles.Add("Intro");
    text.GetStyles(styles);
    ASSERT_EQ(styles.GetCount(), 2u);
    EXPECT_EQ(styles[0], "Intro");
    EXPECT_EQ(styles[1], "Note");
}

TEST(WebTextLinks, TheEditorsClipboardUsesTheHandlerThatKeepsLinks)
{
    // The toolkit finds its file handlers by type, so the one registered for XML decides what is
    // written when rich text goes through it. A plain toolkit handler in this place would not
    // carry the extra fields of a link.
    wxRichTextFileHandler* handler = wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML);
    EXPECT_NE(dynamic_cast<CRichTextXmlHandler*>(handler), nullptr);
}

TEST(WebTextLinks, LinkFieldsSurviveSaveLoadAndPublish)
{
    CTextPage page;
    CWebText* text = page.Add();
    CBufferBuilder(text->GetBuffer()).Paragraph({{"Read ", Font()}, {"this", Font() + Link(kFullLink)}});
    const std::vector<unsigned char> bytes = testutil::StoreRecord(*text);

    // Loaded into a text without page or document, so the link can come from nothing but the
    // record.
    CWebText loaded;
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    ASSERT_EQ(LinksOf(loaded.GetBuffer()).size(), 1u);
    EXPECT_TRUE(LinksOf(loaded.GetBuffer())[0] == kFullLink);
    // The tag runs from the address over the target to the class without a gap. The quotes of the
    // address appear as %22 and its ampersand as an entity, while the title and the extra HTML are
    // kept in the record but are not in this tag.
    EXPECT_NE(loaded.GetHTMLCode(false).Find("<a href=\"http://example.com/a?b=1&amp;c=%222%22\" "
                                             "target=\"_blank\" class=\"nav link\">this</a>"),
              wxNOT_FOUND)
        << loaded.GetHTMLCode(false);
}

// The classes of a text's published links, as the page collects them for
// its link styles, are those found in the text's published HTML, whatever
// carries them: a link of the text, the user's HTML around it, or neither.
TEST(WebTextLinks, LinkClassesAreThoseOfThePublishedHtml)
{
    const CRichTextLink classed("a.html", "", "", "nav");
    const CRichTextLink otherClass("b.html", "_blank", "", "footer");
    const CRichTextLink bare("c.html");
    const struct
    {
        const char* what;
        std::vector<CRichTextLink> links;
        bool asImage;
        const char* beforeTag;
        const char* insideTag;
        std::vector<wxString> expected;
    } cases[] = {
        {"plain text", {}, false, "", "", {}},
        {"link without class", {bare}, false, "", "", {}},
        {"link with target, title and HTML but no class",
         {CRichTextLink("d.html", "_blank", "Title", "", "<b>")}, false, "", "", {}},
        {"link with class and HTML", {CRichTextLink("e.html", "", "", "last", "<i>")}, false, "", "", {"last"}},
        {"links with classes", {classed, bare, otherClass, classed}, false, "", "", {"nav", "footer"}},
        {"link around the text", {bare}, false, "<a href=\"x.html\" class=\"wrap\">", "", {"wrap"}},
        {"picture of a linked text", {classed}, true, "", "", {}},
        {"picture with the user's link", {classed}, true, "", "onclick=\"<a href='y' class='z'>\"", {}},
        {"picture inside a link", {}, true, "<a href=\"x.html\" class=\"wrap\">", "", {"wrap"}},
    };
    // The classes are reached in two ways: by reading them out of the finished HTML and by asking
    // the text. Comparing the two keeps them in step, and the fixed list below catches the case
    // where both are wrong alike.
    for (const auto& c : cases)
    {
        CTextPage page;
        CWebText* text = page.Add();
        std::vector<std::pair<wxString, wxRichTextAttr>> runs = {{"start ", Font()}};
        for (const CRichTextLink& link : c.links)
            runs.push_back({"linked ", Font() + Link(link)});
        CBufferBuilder(text->GetBuffer()).Paragraph(runs);
        text->m_bPublishAsImage = c.asImage;
        text->m_strBeforeTag = c.beforeTag;
        // The closing tag is added only where the case opens one, so that the HTML around the text
        // is balanced.
        text->m_strAfterTag = c.beforeTag[0] ? "</a>" : "";
        text->m_strInsideTag = c.insideTag;

        wxArrayString fromHtml;
        // The case with four links has "nav" twice and a bare link between, and expects "nav" and
        // "footer" once each, in the order of their first use.
        GetStylesFromHTML(text->GetHTMLCode(false), fromHtml);
        wxArrayString collected;
        text->GetLinkClasses(collected);
        EXPECT_EQ(wxJoin(collected, ','), wxJoin(fromHtml, ',')) << c.what;
        EXPECT_EQ(std::vector<wxString>(collected.begin(), collected.end()), c.expected) << c.what;
    }
}

// Opening a project applies the named styles only to texts whose stored form
// names one; the others are left unread, as the sheet changes nothing in
// them (the toolkit applies paragraph and list styles, not character ones).
TEST(WebText, NamedStylesReachTextsReadAfterOpening)
{
    wxRichTextStyleSheet sheet;
    // The sheet takes over the definitions added to it and deletes them with itself, so they are
    // created with new and not deleted here.
    auto* character = new wxRichTextCharacterStyleDefinition("Marked");
    wxRichTextAttr red;
    red.SetTextColour(*wxRED);
    character->SetStyle(red);
    sheet.AddCharacterStyle(character);
    auto* paragraph = new wxRichTextParagraphStyleDefinition("Centred");
    paragraph->SetStyle(Aligned(wxTEXT_ALIGNMENT_CENTRE));
    sheet.AddParagraphStyle(paragraph);

    // The texts name the styles but carry other formatting: the run is black where "Marked" says
    // red, the paragraph is left where "Centred" says centre. What is found afterwards tells which
    // of the two styles was applied.
    wxRichTextAttr marked = Font();
    marked.SetCharacterStyleName("Marked");
    wxRichTextAttr centred = Aligned(wxTEXT_ALIGNMENT_LEFT);
    centred.SetParagraphStyleName("Centred");
    const struct
    {
        const char* what;
        wxRichTextAttr run;
        wxRichTextAttr paragraph;
        wxColour colour;
        wxTextAttrAlignment alignment;
    } cases[] = {
        {"no style named", Font() + Bold(), Aligned(wxTEXT_ALIGNMENT_LEFT), *wxBLACK, wxTEXT_ALIGNMENT_LEFT},
        {"character style", marked, Aligned(wxTEXT_ALIGNMENT_LEFT), *wxBLACK, wxTEXT_ALIGNMENT_LEFT},
        {"paragraph style", Font(), centred, *wxBLACK, wxTEXT_ALIGNMENT_CENTRE},
        {"paragraph style and a character style", marked, centred, *wxBLACK, wxTEXT_ALIGNMENT_CENTRE},
    };
    for (const auto& c : cases)
    {
        // Written and read back first, because the question is how the sheet meets a text that
        // still lies in its stored form. The sheet is handed over before the buffer is asked for.
        CWebText written;
        CBufferBuilder(written.GetBuffer()).Paragraph({{"styled", c.run}}, c.paragraph);
        CWebText opened;
        ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(written), opened)) << c.what;
        opened.ApplyStyleSheet(&sheet);
        wxRichTextParagraph* first =
            wxDynamicCast(opened.GetBuffer().GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
        ASSERT_NE(first, nullptr) << c.what;
        // Expected: a named paragraph style moves the text to the centre, while the colour stays
        // black in all four cases, also where the red character style is named.
        EXPECT_EQ(first->GetAttributes().GetAlignment(), c.alignment) << c.what;
        const wxRichTextAttr& run = first->GetChildren().GetFirst()->GetData()->GetAttributes();
        EXPECT_EQ(run.GetTextColour(), c.colour) << c.what;
    }
}

// A project without named styles has an empty sheet: a text naming styles
// of another project keeps them as it was read and is written back unchanged.
TEST(WebText, EmptySheetLeavesTextsThatNameStylesAsRead)
{
    // Colour and alignment are set along with the style names. Were the missing styles applied as
    // empty ones, these values would be the first to go.
    wxRichTextAttr marked = Font();
    marked.SetCharacterStyleName("Marked");
    marked.SetTextColour(wxColour(1, 2, 3));
    wxRichTextAttr centred = Aligned(wxTEXT_ALIGNMENT_RIGHT);
    centred.SetParagraphStyleName("Centred");
    CWebText written;
    CBufferBuilder(written.GetBuffer()).Paragraph({{"styled", marked}}, centred);
    const std::vector<unsigned char> record = testutil::StoreRecord(written);

    wxRichTextStyleSheet empty;
    CWebText opened;
    ASSERT_TRUE(testutil::LoadRecord(record, opened));
    opened.ApplyStyleSheet(&empty);
    // Stored before the buffer is touched, so this compares the record byte for byte after the
    // sheet was handed over. The attributes are looked at afterwards, which makes the text read
    // its stored form.
    EXPECT_EQ(testutil::StoreRecord(opened), record);
    wxRichTextParagraph* first =
        wxDynamicCast(opened.GetBuffer().GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetAttributes().GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_EQ(first->GetAttributes().GetParagraphStyleName(), "Centred");
    const wxRichTextAttr& run = first->GetChildren().GetFirst()->GetData()->GetAttributes();
    EXPECT_EQ(run.GetCharacterStyleName(), "Marked");
    EXPECT_EQ(run.GetTextColour(), wxColour(1, 2, 3));
}

// A text read from a project, or copied, is read into its rich text only
// when first needed; it still starts from the font of the page it was read
// or copied on as the page stood then, whatever the page has since.
TEST(WebText, StoredTextsStartFromThePageFontTheyWereReadWith)
{
    CTextPage source;
    CWebText* written = source.Add();
    // A text that names no font of its own, as other writers store one.
    CBufferBuilder(written->GetBuffer(), wxRichTextAttr()).Paragraph({{"plain", wxRichTextAttr()}});
    const std::vector<unsigned char> record = testutil::StoreRecord(*written);

    const struct
    {
        const char* what;
        int pageFontSize;
        bool sizeTaken;
    } cases[] = {
        {"a page font size", 14, true},
        {"no page font size", 0, false},
        {"a damaged page font size", 5000, false},
    };
    // The order of steps is the point: set the page's font, read the text, copy it, change the
    // page, and only then ask for the buffers. A text that looked up the font at first use would
    // find Courier.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTextPage page;
        page.item.m_Page.m_strFontFamily = "Georgia";
        page.item.m_Page.m_nFontSize = c.pageFontSize;
        CWebText* opened = page.Add();
        ASSERT_TRUE(testutil::LoadRecord(record, *opened));
        // A copy made without a document belongs to no page, so the test owns it. The opened text
        // belongs to its page and must not be put into such a pointer.
        std::unique_ptr<CWebText> owned(dynamic_cast<CWebText*>(opened->Clone(nullptr, nullptr)));
        CWebText* copy = owned.get();
        ASSERT_NE(copy, nullptr);
        page.item.m_Page.m_strFontFamily = "Courier";
        page.item.m_Page.m_nFontSize = 8;
        for (CWebText* text : {opened, copy})
        {
            SCOPED_TRACE(text == opened ? "opened" : "copied");
            const wxRichTextAttr& basic = text->GetBuffer().GetBasicStyle();
            EXPECT_EQ(basic.GetFontFaceName(), "Georgia");
            // The size is compared exactly just where the page gives a usable one. For 0 and for
            // 5000 the text falls back to a size of its own, of which the test asks no more than
            // that it lies between 0 and 100.
            if (c.sizeTaken)
                EXPECT_EQ(basic.GetFontSize(), c.pageFontSize);
            else
                EXPECT_TRUE(basic.GetFontSize() > 0 && basic.GetFontSize() < 100) << basic.GetFontSize();
            EXPECT_EQ(basic.GetAlignment(), wxTEXT_ALIGNMENT_LEFT);
            EXPECT_EQ(text->GetBuffer().GetText(), "plain");
        }
    }
}

// Texts read in turn on pages of different fonts each start from their own
// page's font, however many texts were read between them; the page's font
// as it stood when the text was read, though the page changes afterwards.
TEST(WebText, TextsReadInTurnOnPagesOfDifferentFontsKeepTheirOwn)
{
    CTextPage source;
    CWebText* written = source.Add();
    CBufferBuilder(written->GetBuffer(), wxRichTextAttr()).Paragraph({{"plain", wxRichTextAttr()}});
    const std::vector<unsigned char> record = testutil::StoreRecord(*written);

    // The order mixes repeats in a row, returns to an earlier face and an empty name. If texts
    // shared a stored font, one of these steps would give a text the font of its neighbour.
    const char* const faces[] = {"Georgia", "Courier", "Courier", "", "Georgia", "Verdana", "Georgia"};
    std::vector<std::unique_ptr<CTextPage>> pages;
    std::vector<CWebText*> texts;
    for (const char* face : faces)
    {
        // The pages stay alive to the end of the test, as the texts are looked at after the last
        // of them has been read.
        pages.push_back(std::make_unique<CTextPage>());
        pages.back()->item.m_Page.m_strFontFamily = face;
        pages.back()->item.m_Page.m_nFontSize = 12;
        CWebText* text = pages.back()->Add();
        ASSERT_TRUE(testutil::LoadRecord(record, *text)) << face;
        // Saving right after reading returns the bytes that came in, whatever the page's font. The
        // font is a starting point for the text and must not get into its record.
        EXPECT_EQ(testutil::StoreRecord(*text), record) << face;
        texts.push_back(text);
    }
    // The pages change after the reading and before the buffers are asked for. A text that took
    // its font now would have Impact.
    for (auto& page : pages)
        page->item.m_Page.m_strFontFamily = "Impact";
    for (size_t i = 0; i < texts.size(); ++i)
    {
        SCOPED_TRACE(faces[i]);
        // The expected font is worked out by a fresh page with the same face and size. That also
        // covers the empty name, for which the text takes whatever the default is.
        CTextPage reference;
        reference.item.m_Page.m_strFontFamily = faces[i];
        reference.item.m_Page.m_nFontSize = 12;
        const wxRichTextAttr& basic = texts[i]->GetBuffer().GetBasicStyle();
        const wxRichTextAttr expected = reference.Add()->GetDefaultTextStyle(*wxBLACK);
        EXPECT_EQ(basic.GetFontFaceName(), expected.GetFontFaceName());
        EXPECT_EQ(basic.GetFontSize(), expected.GetFontSize());
        EXPECT_EQ(texts[i]->GetBuffer().GetText(), "plain");
    }
}

// A text that was read (drawn, asked for its words and fonts) but
// not changed saves the bytes it was read from, also when writing it again
// would give other bytes (here: the alignment the reading makes explicit);
// a text changed since is written anew, once, and those bytes serve the
// saves after it until the next change.
TEST(WebText, ATextSavesItsStoredFormUntilItIsChanged)
{
    CTextPage source;
    CWebText* written = source.Add();
    CBufferBuilder(written->GetBuffer(), wxRichTextAttr()).Paragraph({{"plain", wxRichTextAttr()}});
    const std::vector<unsigned char> record = testutil::StoreRecord(*written);

    CTextPage page;
    CWebText* opened = page.Add();
    ASSERT_TRUE(testutil::LoadRecord(record, *opened));
    // The three readers, asking for the words, drawing and listing the fonts, need the rich text
    // and so make the text read its stored form. None of them may count as a change.
    EXPECT_EQ(opened->GetText(), "plain");
    wxBitmap bitmap(300, 200);
    {
        wxMemoryDC dc(bitmap);
        opened->Draw(&dc);
    }
    wxArrayString fonts;
    opened->IncludeFonts(fonts);
    EXPECT_EQ(testutil::StoreRecord(*opened), record);
    // The copy is taken from a text that has been read by now, and it too has to save the stored
    // bytes instead of writing the text anew.
    std::unique_ptr<CWebText> copy(dynamic_cast<CWebText*>(opened->Clone(nullptr, nullptr)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(testutil::StoreRecord(*copy), record);

    // Writing the text again would not give the stored bytes.
    CTextPage other;
    CWebText* rewritten = other.Add();
    ASSERT_TRUE(testutil::LoadRecord(record, *rewritten));
    // Marks the buffer as changed without changing a word, which forces a new writing. That the
    // bytes then differ proves that the equal bytes above were the kept ones and not a lucky
    // rewriting.
    rewritten->GetBuffer().Invalidate(wxRICHTEXT_ALL);
    EXPECT_NE(testutil::StoreRecord(*rewritten), record);

    // A change made straight on the buffer, not through a member of the text, still has to be
    // noticed at the next save.
    opened->GetBuffer().AddParagraph("more");
    const std::vector<unsigned char> changed = testutil::StoreRecord(*opened);
    EXPECT_NE(changed, record);
    // Saved twice without a change between: the second result must equal the first.
    EXPECT_EQ(testutil::StoreRecord(*opened), changed);
    CWebText reread;
    ASSERT_TRUE(testutil::LoadRecord(changed, reread));
    EXPECT_EQ(reread.GetText(), "plain\nmore");

    // After a save that refreshed the kept bytes, a further change must make those out of date as
    // well. Reading the new record shows all three paragraphs.
    opened->GetBuffer().AddParagraph("again");
    CWebText third;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(*opened), third));
    EXPECT_EQ(third.GetText(), "plain\nmore\nagain");
}

// Find and Replace over a site looks through every text: one where nothing
// matched keeps the bytes it was read from (its undo step and the save then
// need no writing of it), one where something matched is written anew.
TEST(WebText, AReplaceThatFindsNothingKeepsTheStoredForm)
{
    CTextPage source;
    CWebText* written = source.Add();
    // The run names Arial at 10 points, so the searches below for Verdana and for size 31 cannot
    // match, and neither does the word "absent".
    wxRichTextAttr arial;
    arial.SetFontFaceName("Arial");
    arial.SetFontPointSize(10);
    CBufferBuilder(written->GetBuffer(), wxRichTextAttr()).Paragraph({{"plain words", arial}});
    const std::vector<unsigned char> record = testutil::StoreRecord(*written);

    wxString missing = "absent", other = "other", face = "Verdana", newFace = "Georgia";
    const struct
    {
        const char* name;
        std::function<void(CWebText&)> replace;
    } misses[] = {
        {"text", [&](CWebText& text) { text.ReplaceText(missing, other, false, false); }},
        {"font", [&](CWebText& text) { text.ReplaceFontName(face, newFace); }},
        {"size", [&](CWebText& text) { text.ReplaceFontSize(31, 12); }},
    };
    for (const auto& miss : misses)
    {
        CTextPage page;
        CWebText* opened = page.Add();
        ASSERT_TRUE(testutil::LoadRecord(record, *opened));
        // Each search runs on a text freshly read. With a shared one, a rewriting caused by the
        // first search would be blamed on the next.
        miss.replace(*opened);
        EXPECT_EQ(testutil::StoreRecord(*opened), record) << miss.name;
        EXPECT_EQ(opened->GetText(), "plain words") << miss.name;
    }

    wxString found = "plain", replacement = "plane";
    CTextPage page;
    CWebText* opened = page.Add();
    ASSERT_TRUE(testutil::LoadRecord(record, *opened));
    // The counterpart with a match: "plain" becomes "plane". The record must differ from the
    // stored one, and reading it back must give the new words, which shows that the old bytes were
    // not saved.
    opened->ReplaceText(found, replacement, false, false);
    const std::vector<unsigned char> changed = testutil::StoreRecord(*opened);
    EXPECT_NE(changed, record);
    CWebText reread;
    ASSERT_TRUE(testutil::LoadRecord(changed, reread));
    EXPECT_EQ(reread.GetText(), "plane words");
}

// A copy of a text that was never stored writes its own stored form; texts
// made afterwards, and texts read with an empty one, start empty still.
TEST(WebText, CopiesOfNewTextsWriteTheirOwnStoredForm)
{
    CTextPage page;
    CWebText* first = page.Add();
    CBufferBuilder(first->GetBuffer()).Text("copied text");
    // The original was built in memory and has no bytes from a file. Copying must first bring its
    // present text into a stored form, or the copy would come out empty.
    std::unique_ptr<CWebText> copy(dynamic_cast<CWebText*>(first->Clone(nullptr, nullptr)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetBuffer().GetText(), "copied text");

    // Created after the copy was made. A text that starts from some common empty form would show
    // "copied text" here if making the copy had written into that form.
    CWebText* later = page.Add();
    EXPECT_EQ(later->GetBuffer().GetText(), "");
    std::unique_ptr<CWebText> laterCopy(dynamic_cast<CWebText*>(later->Clone(nullptr, nullptr)));
    ASSERT_NE(laterCopy, nullptr);
    EXPECT_EQ(laterCopy->GetBuffer().GetText(), "");
    // The first text is copied a second time, after an empty text was copied in between, and still
    // has to give its own words.
    std::unique_ptr<CWebText> secondCopy(dynamic_cast<CWebText*>(first->Clone(nullptr, nullptr)));
    ASSERT_NE(secondCopy, nullptr);
    EXPECT_EQ(secondCopy->GetBuffer().GetText(), "copied text");
    EXPECT_EQ(CWebText().GetBuffer().GetText(), "");
}

// ---- The record ----------------------------------------------------------------------

TEST(WebTextArchive, WritesEveryItemWhateverTheVersionItWasReadFrom)
{
    CWebText text(wxRect(1, 2, 30, 40));
    CBufferBuilder(text.GetBuffer()).Text("x");
    // The qualified call goes past the virtual function and writes the common part alone. Its item
    // types give the length to cut off before the text's own items are compared.
    const std::string baseTypes = testutil::ArchiveItemTypes(testutil::StoreWith([&](wxSerialize& ar) {
        static_cast<CBriselObject&>(text).CBriselObject::Serialize(ar);
    }));
    const std::string types = testutil::ArchiveItemTypes(testutil::StoreRecord(text));
    ASSERT_EQ(types.substr(0, baseTypes.size()), baseTypes);
    // text, picture, publish flag, image name, reserved colour and flag,
    // overflow, border width and colour, image type, alt flag,
    // compatibility, defragment.
    EXPECT_EQ(types.substr(baseTypes.size()), "rsbs" + testutil::ColourItems() + "bii" + testutil::ColourItems() + "ibib");
}

TEST(WebTextArchive, EachFileVersionReadsExactlyItsItems)
{
    // The settings are given values other than their defaults, so a field that is skipped in
    // reading shows up as a default where the stored value was expected.
    CWebText stored(wxRect(5, 6, 70, 80));
    CBufferBuilder(stored.GetBuffer())
        .Paragraph({{"stored ", Font()}, {"text", Font() + Bold()}, {" link", Font() + Link(kFullLink)}});
    stored.m_nHorizontalAlign = 3;
    stored.m_bPublishAsImage = true;
    stored.m_strUniqueName = "img0007.gif";
    stored.m_colReserved = wxColour(1, 2, 3);
    stored.m_bReserved = true;
    stored.m_nOverflow = 3;
    stored.m_nBorderWidth = 4;
    stored.m_colBorder = wxColour(9, 8, 7);
    stored.m_nImageType = CWebText::ImageGIF;
    stored.m_bIncludeTextInAlt = true;
    stored.m_nCompatibility = 2;
    stored.m_bDefragment = true;

    struct SCase
    {
        int version;
        bool imageFields; // image type, alt flag, compatibility
        bool defragment;
        int alignment;
    };
    // The versions come in pairs on either side of a change: 109 and 110 for the image fields, 167
    // and 168 for defragment, 289 and 290 for the alignment. The alignment is stored as 3 in each
    // record, but is taken over from 290 on and is 1 before that.
    const SCase cases[] = {{105, false, false, 1}, {109, false, false, 1}, {110, true, false, 1},
                           {150, true, false, 1},  {167, true, false, 1},  {168, true, true, 1},
                           {289, true, true, 1},   {290, true, true, 3},   {305, true, true, 3}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "version " << c.version);
        const std::vector<unsigned char> bytes = TextRecordAsVersion(stored, c.version);
        CWebText loaded;
        wxString trailer;
        // The archive's version is given from outside, as a project's header would give it, and
        // the record itself does not name it. The trailer is read by the same archive right after
        // the object.
        ASSERT_TRUE(testutil::LoadWith(bytes, c.version, [&](wxSerialize& ar) {
            EXPECT_TRUE(loaded.Serialize(ar));
            ar >> trailer;
            // The document of the reading ends with it.
            loaded.m_pDoc = nullptr;
        }));
        EXPECT_EQ(trailer, "end of record");
        EXPECT_EQ(loaded.GetBuffer().GetText(), "stored text link");
        ASSERT_EQ(LinksOf(loaded.GetBuffer()).size(), 1u);
        EXPECT_TRUE(LinksOf(loaded.GetBuffer())[0] == kFullLink);
        EXPECT_EQ(loaded.m_rect, wxRect(5, 6, 70, 80));
        EXPECT_TRUE(loaded.m_bPublishAsImage);
        EXPECT_EQ(loaded.m_strUniqueName, "img0007.gif");
        EXPECT_EQ(loaded.m_colReserved, wxColour(1, 2, 3));
        EXPECT_TRUE(loaded.m_bReserved);
        EXPECT_EQ(loaded.m_nOverflow, 3);
        EXPECT_EQ(loaded.m_nBorderWidth, 4);
        EXPECT_EQ(loaded.m_colBorder, wxColour(9, 8, 7));
        EXPECT_TRUE(loaded.m_bPendingSize);
        EXPECT_EQ(loaded.m_nImageType, c.imageFields ? CWebText::ImageGIF : CWebText::ImagePNG);
        EXPECT_EQ(loaded.m_bIncludeTextInAlt, c.imageFields);
        EXPECT_EQ(loaded.m_nCompatibility, c.imageFields ? 2 : 0);
        EXPECT_EQ(loaded.m_bDefragment, c.defragment);
        EXPECT_EQ(loaded.m_nHorizontalAlign, c.alignment);

        // A copy of what was read writes the same record, but for the name
        // of the rendered picture, which a copy chooses afresh.
        std::unique_ptr<CBriselObject> copy(loaded.Clone(nullptr, nullptr));
        CWebText* copiedText = dynamic_cast<CWebText*>(copy.get());
        ASSERT_NE(copiedText, nullptr);
        EXPECT_EQ(copiedText->m_strUniqueName, "");
        // The names are made equal before the records are compared, as this is the one item in
        // which a copy is meant to differ.
        copiedText->m_strUniqueName = loaded.m_strUniqueName;
        EXPECT_EQ(testutil::Hex(testutil::StoreRecord(*copiedText)), testutil::Hex(testutil::StoreRecord(loaded)));
    }
    // The newest layout is what the object writes.
    const std::vector<unsigned char> own = testutil::StoreRecord(stored);
    // The hand-written record has the trailer behind it, which the object's own does not. Cutting
    // it to as many items as the object wrote leaves the two comparable.
    EXPECT_EQ(testutil::Hex(own), testutil::Hex(testutil::FirstArchiveItems(TextRecordAsVersion(stored, 305),
                                                                           testutil::ArchiveItemTypes(own).size())));
}

TEST(WebTextArchive, ValuesNoVersionWritesAreMendedAndCutRecordsFail)
{
    CWebText stored(wxRect(0, 0, 40, 40));
    CBufferBuilder(stored.GetBuffer()).Text("x");
    // Three numbers outside their ranges are written as they are and must come back as usable
    // settings: type 7 as PNG, mode 9 as 0, a border of -5 as 0. Reading must not fail on them.
    stored.m_nImageType = 7;
    stored.m_nCompatibility = 9;
    stored.m_nBorderWidth = -5;
    CWebText loaded;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(stored), loaded));
    EXPECT_EQ(loaded.m_nImageType, CWebText::ImagePNG);
    EXPECT_EQ(loaded.m_nCompatibility, 0);
    EXPECT_EQ(loaded.m_nBorderWidth, 0);

    // The record is then cut after 0, 3, 6 and so on items, always short of the full number. Each
    // cut has to make the loading answer false, including the empty record.
    const std::vector<unsigned char> bytes = testutil::StoreRecord(stored);
    const size_t items = testutil::ArchiveItemTypes(bytes).size();
    wxLogNull quiet; // the archive reports the end of the stream
    for (size_t keep = 0; keep < items; keep += 3)
    {
        CWebText cut;
        EXPECT_FALSE(testutil::LoadRecord(testutil::FirstArchiveItems(bytes, keep), cut)) << keep;
    }
}

// ---- Copies ----------------------------------------------------------------------------

TEST(WebText, CloneCopiesTheTextTheSettingsAndTheIdentity)
{
    CTextPage page;
    CWebText* original = page.Add();
    // The settings below are filled with values that differ from the defaults, so that a member
    // forgotten in Clone shows as a default in the copy.
    CBufferBuilder(original->GetBuffer()).Paragraph({{"copied ", Font()}, {"link", Font() + Link(kFullLink)}});
    original->m_nFillType = FillSolid;
    original->m_colFill = wxColour(1, 2, 3);
    original->m_strHtmlText = "<p>cell</p>";
    original->m_bPublishAsImage = true;
    original->m_nImageType = CWebText::ImageJPG;
    original->m_bIncludeTextInAlt = true;
    original->m_nCompatibility = 1;
    original->m_colReserved = wxColour(4, 5, 6);
    original->m_bReserved = true;
    original->m_nOverflow = 2;
    original->m_bDefragment = true;
    original->m_nPaddingLeft = 4;
    original->m_nPaddingBottom = 9;
    original->m_nAngle = 30;
    original->m_nGroupID = 3;
    original->m_bLocked = true;
    original->m_strUniqueName = "img0001.jpg";

    // Without a document the copy stands alone and the test deletes it. With one, Clone also puts
    // the copy on the page, which from then on is responsible for it.
    for (bool withDocument : {false, true})
    {
        SCOPED_TRACE(withDocument ? "with document" : "without document");
        CWebText* copy = dynamic_cast<CWebText*>(
            original->Clone(withDocument ? &page.doc : nullptr, withDocument ? &page.item : nullptr));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetBuffer().GetText(), "copied link");
        ASSERT_EQ(LinksOf(copy->GetBuffer()).size(), 1u);
        EXPECT_TRUE(LinksOf(copy->GetBuffer())[0] == kFullLink);
        EXPECT_EQ(copy->m_rect, original->m_rect);
        EXPECT_EQ(copy->m_strHtmlText, "<p>cell</p>");
        EXPECT_TRUE(copy->m_bPublishAsImage);
        EXPECT_EQ(copy->m_nImageType, CWebText::ImageJPG);
        EXPECT_TRUE(copy->m_bIncludeTextInAlt);
        EXPECT_EQ(copy->m_nCompatibility, 1);
        EXPECT_EQ(copy->m_colReserved, wxColour(4, 5, 6));
        EXPECT_TRUE(copy->m_bReserved);
        EXPECT_EQ(copy->m_nOverflow, 2);
        EXPECT_TRUE(copy->m_bDefragment);
        EXPECT_EQ(copy->m_nPaddingLeft, 4);
        EXPECT_EQ(copy->m_nPaddingBottom, 9);
        EXPECT_EQ(copy->m_nAngle, 30);
        EXPECT_EQ(copy->m_colFill, wxColour(1, 2, 3));
        // The rendered picture gets a name of its own at the next output.
        EXPECT_EQ(copy->m_strUniqueName, "");
        // The copy has the same number and ID as the original, even when it is put on the same
        // page. A caller that wants a new identity has to give it one afterwards.
        EXPECT_EQ(copy->m_nObjectID, original->m_nObjectID);
        EXPECT_EQ(copy->m_strID, original->m_strID);
        EXPECT_EQ(copy->m_nGroupID, 3);
        EXPECT_TRUE(copy->m_bLocked);
        // The page's list is searched for the very pointer, so that an equal object would not do.
        // It has to be there exactly when a document was passed.
        const auto& objects = page.item.m_Page.m_arrObjects;
        const bool onPage = std::find(objects.begin(), objects.end(), copy) != objects.end();
        EXPECT_EQ(onPage, withDocument);
        if (!withDocument)
            delete copy;
    }
}

// ---- Geometry and drawing ------------------------------------------------------------------

TEST(WebText, TextRectangleLeavesOutBorderAndFittingPadding)
{
    struct SCase
    {
        const char* what;
        wxRect rect;
        int border, radius, style;
        int left, top, right, bottom;
        wxRect inner;
    };
    // Worked through: a solid border of 3 starts the inside at 3 and leaves 200 - 2 * 3 - 1 = 193
    // by 93. Padding 5, 10, 15, 20 on the box at 10, 10 starts at 15, 20 and leaves 200 - 20 = 180
    // by 100 - 30 = 70. Padding of 60 on both sides does not fit into 100 and is ignored as a
    // whole.
    const SCase cases[] = {
        {"plain", {0, 0, 200, 100}, 0, 0, 3, 0, 0, 0, 0, {0, 0, 200, 100}},
        {"solid border 3", {0, 0, 200, 100}, 3, 0, 3, 0, 0, 0, 0, {3, 3, 193, 93}},
        {"rounded border stays inside", {0, 0, 200, 100}, 3, 5, 3, 0, 0, 0, 0, {0, 0, 200, 100}},
        {"border style none", {0, 0, 200, 100}, 3, 0, 0, 0, 0, 0, 0, {0, 0, 200, 100}},
        {"padding", {10, 10, 200, 100}, 0, 0, 3, 5, 10, 15, 20, {15, 20, 180, 70}},
        {"padding too wide is not applied", {0, 0, 100, 100}, 0, 0, 3, 60, 0, 60, 0, {0, 0, 100, 100}},
    };
    for (const SCase& c : cases)
    {
        // A new text for each case, so a setting left out of a case is the default and not that of
        // the case before.
        CWebText text(c.rect);
        text.m_nBorderWidth = c.border;
        text.m_nBorderRadius = c.radius;
        text.m_nBorderStyle = c.style;
        text.m_nPaddingLeft = c.left;
        text.m_nPaddingTop = c.top;
        text.m_nPaddingRight = c.right;
        text.m_nPaddingBottom = c.bottom;
        EXPECT_EQ(text.GetInnerRect(c.rect), c.inner) << c.what;
    }
}

// The published element fills the designed box: a border is taken off the
// box only when the text's CSS draws one.
TEST(WebText, PublishedBoxLeavesOutOnlyADrawnBorder)
{
    struct SCase
    {
        const char* what;
        int border, style;
        wxSize content;
    };
    // The border is taken off on both sides: 200 - 2 * 3 = 194. This is one more than the 193 that
    // the canvas leaves, so the two measures must not be mixed up.
    const SCase cases[] = {
        {"solid border", 3, 3, {194, 94}},
        {"border style none", 3, 0, {200, 100}},
        {"no border", 0, 3, {200, 100}},
    };
    for (const SCase& c : cases)
    {
        CWebText text(wxRect(0, 0, 200, 100));
        text.m_nBorderWidth = c.border;
        text.m_nBorderStyle = c.style;
        EXPECT_EQ(text.GetContentSize(text.m_rect), c.content) << c.what;
    }
}

TEST(WebText, MinimumSizeIsThePaddingWideAndTheTextHigh)
{
    // Measuring text needs a device context, and a memory context needs a bitmap selected into it.
    // The bitmap's size plays no part in the result, as nothing is drawn.
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    CWebText text(wxRect(0, 0, 200, 100));
    CBufferBuilder(text.GetBuffer()).Text("one").Text("two");
    const wxSize bare = text.CalculateMinSize(&dc, 200);
    // The width offered is 200, yet the minimum is 2: the text can wrap and so asks for no width
    // of its own. The height comes from the two lines.
    EXPECT_EQ(bare.x, 2);
    EXPECT_GT(bare.y, 20);
    // The measured height is also kept in the object, where the vertical alignment picks it up
    // when the text is drawn.
    EXPECT_EQ(text.m_nContentHeight, bare.y);
    text.m_nPaddingLeft = 5;
    text.m_nPaddingRight = 7;
    text.m_nPaddingTop = 10;
    text.m_nPaddingBottom = 10;
    const wxSize padded = text.CalculateMinSize(&dc, 200);
    // 5 + 7 = 12 replaces the 2 of the bare text instead of being added to it. The height does add
    // up: the text's own plus 10 above and 10 below.
    EXPECT_EQ(padded, wxSize(12, bare.y + 20));
}

TEST(WebText, VerticalAlignmentMovesTheTextByTheFreeHeight)
{
    struct SCase
    {
        int padding;
        int contentHeight;
        int shiftMiddle;
        int shiftBottom;
    };
    // Without padding: content 40 in 47 moves by 3 and 7. With padding 10
    // top and bottom in 100: content 60 (text 40) in 80 moves by 20 and 40.
    const SCase cases[] = {{0, 40, 3, 7}, {10, 60, 20, 40}, {0, 0, 0, 0}, {0, 47, 0, 0}};
    for (const SCase& c : cases)
    {
        int top[3];
        // The same text is drawn with the alignments top, middle and bottom in turn. Comparing the
        // three with each other takes out the distance between the line's upper edge and the first
        // dark pixel, which depends on the font.
        for (int alignment = 0; alignment < 3; ++alignment)
        {
            CWebText text(wxRect(0, 0, 120, c.padding ? 100 : 47));
            CBufferBuilder(text.GetBuffer()).Text("Hg");
            text.m_nPaddingTop = text.m_nPaddingBottom = c.padding;
            text.m_nVerticalAlign = alignment;
            // Tells the drawing that the height has been measured already, so it uses the number
            // set in the next line. Otherwise it would measure the text and the numbers of the
            // case would be lost.
            text.m_bMinSizeDone = true;
            text.m_nContentHeight = c.contentHeight;
            top[alignment] = FirstDarkRow(
                testutil::RenderOnWhite(120, 100, [&](wxDC& dc) { text.Draw(&dc); }));
        }
        // Also catches a drawing without any text, as -1 is less than a padding of 0. The
        // differences below would mean nothing then.
        ASSERT_GE(top[0], c.padding) << "content " << c.contentHeight;
        // The half is rounded down: 47 - 40 = 7 gives 3 for the middle. A content height of 0 is
        // expected not to move the text, so it does not count as 47 free rows.
        EXPECT_EQ(top[1] - top[0], c.shiftMiddle) << "content " << c.contentHeight;
        EXPECT_EQ(top[2] - top[0], c.shiftBottom) << "content " << c.contentHeight;
    }
}

TEST(WebText, DrawingPaintsFillAndTextOnlyInsideTheObject)
{
    // The box covers columns 10 to 69 and rows 10 to 39. The pixel at 69, 39 is therefore its last
    // and must have the fill, while 75, 15 lies beside it, where the long line would run on if it
    // were not clipped.
    CWebText text(wxRect(10, 10, 60, 30));
    CBufferBuilder(text.GetBuffer()).Text("WWWWWWWWWWWWWWWWWWWW");
    text.m_nFillType = FillSolid;
    text.m_colFill = wxColour(255, 0, 0);
    const wxImage image = testutil::RenderOnWhite(100, 60, [&](wxDC& dc) { text.Draw(&dc); });
    EXPECT_EQ(testutil::PixelHex(image, 5, 5), "#FFFFFF");
    EXPECT_EQ(testutil::PixelHex(image, 69, 39), "#FF0000");
    EXPECT_EQ(testutil::PixelHex(image, 75, 15), "#FFFFFF"); // the long line is clipped
    EXPECT_GE(FirstDarkRow(image), 10);
    // Drawing is more than a reading: it settles the size that was pending and marks the minimum
    // size as measured.
    EXPECT_FALSE(text.m_bPendingSize);
    EXPECT_TRUE(text.m_bMinSizeDone);

    // While the editor covers it, the object shows its fill only.
    text.m_bEditing = true;
    const wxImage editing = testutil::RenderOnWhite(100, 60, [&](wxDC& dc) { text.Draw(&dc); });
    EXPECT_EQ(FirstDarkRow(editing), -1);
    EXPECT_EQ(testutil::PixelHex(editing, 30, 20), "#FF0000");
}

// ---- CSS ---------------------------------------------------------------------------------

TEST(WebTextOutput, BoxRuleFollowsTheSettings)
{
    struct SCase
    {
        const char* what;
        // Each case changes a fresh text through this function, so the table shows just the
        // settings in which a case differs from the defaults.
        std::function<void(CWebText&)> set;
        wxString declarations; // between background and the closing brace
    };
    const SCase cases[] = {
        {"defaults", [](CWebText&) {},
         "   border: 0px #C0C0C0 solid;\r\n   overflow-y: hidden;\r\n   padding: 0;\r\n   text-align: left;\r\n"},
        {"padding in CSS order", [](CWebText& t) {
             t.m_nPaddingLeft = 5;
             t.m_nPaddingTop = 10;
             t.m_nPaddingRight = 15;
             t.m_nPaddingBottom = 20;
         },
         "   border: 0px #C0C0C0 solid;\r\n   overflow-y: hidden;\r\n   padding: 10px 15px 20px 5px;\r\n"
         "   text-align: left;\r\n"},
        {"radius, no overflow, centred", [](CWebText& t) {
             t.m_nBorderRadius = 6;
             t.m_nOverflow = 0;
             t.m_nHorizontalAlign = 2;
             t.m_nBorderWidth = 2;
             t.m_nBorderStyle = 1;
             t.m_colBorder = wxColour(0x12, 0xAB, 0xEF);
         },
         "   border: 2px #12ABEF dotted;\r\n   -moz-border-radius: 6px;\r\n   -webkit-border-radius: 6px;\r\n"
         "   border-radius: 6px;\r\n   padding: 0;\r\n   text-align: center;\r\n"},
        {"scroll, right", [](CWebText& t) {
             t.m_nOverflow = 2;
             t.m_nHorizontalAlign = 3;
         },
         "   border: 0px #C0C0C0 solid;\r\n   overflow-y: scroll;\r\n   padding: 0;\r\n   text-align: right;\r\n"},
        {"auto, justify", [](CWebText& t) {
             t.m_nOverflow = 3;
             t.m_nHorizontalAlign = 4;
         },
         "   border: 0px #C0C0C0 solid;\r\n   overflow-y: auto;\r\n   padding: 0;\r\n   text-align: justify;\r\n"},
        {"unknown alignment and style", [](CWebText& t) {
             t.m_nHorizontalAlign = 0;
             t.m_nBorderStyle = 12;
         },
         "   border: 0px #C0C0C0 none;\r\n   overflow-y: hidden;\r\n   padding: 0;\r\n   text-align: left;\r\n"},
        {"opacity and shadow", [](CWebText& t) {
             t.m_nOpacity = 50;
             t.m_nShadowOffsetX = 2;
             t.m_nShadowOffsetY = 3;
             t.m_nShadowBlur = 4;
             t.m_colShadow = wxColour(0, 0, 0);
         },
         "   border: 0px #C0C0C0 solid;\r\n   overflow-y: hidden;\r\n   padding: 0;\r\n   text-align: left;\r\n" +
             GetOpacityCSS(50, false) + GetBoxShadowCSS(2, 3, 4, *wxBLACK, 255)},
    };
    // In the padding case left 5, top 10, right 15 and bottom 20 come out as 10px 15px 20px 5px,
    // since CSS starts at the top and goes clockwise. A border style or alignment outside the
    // known ones falls back to none and to left.
    for (const SCase& c : cases)
    {
        CTextPage page;
        CWebText* text = page.Add();
        c.set(*text);
        // The background, animation and transition parts are taken from the object itself, so this
        // test fixes the order of the parts and the declarations between them, not the content of
        // those three.
        EXPECT_EQ(text->GetCSS(), "#bz_Text1\r\n{\r\n" + text->GetBackgroundHTML() + c.declarations +
                                      text->GetAnimationCSS() + "}\r\n" + text->GetTransitionCSS(true))
            << c.what;
    }
}

TEST(WebTextOutput, LineBoxRuleComesWithOptimizedLinesOrLineSpacing)
{
    CTextPage page;
    CWebText* text = page.Add(wxRect(0, 0, 200, 100));
    CBufferBuilder(text->GetBuffer()).Text("x");
    text->m_nBorderWidth = 2;
    text->m_nPaddingLeft = 5;
    text->m_nPaddingRight = 20;
    // The line boxes start at the left padding, 5, and are as wide as what border and padding
    // leave: 200 - 2 * 2 - 5 - 20 = 171.
    const wxString lineBox = "#bz_Text1 .optimize\r\n{\r\n   position: absolute;\r\n   left: 5px;\r\n   width: 171px;\r\n}\r\n";
    EXPECT_EQ(text->GetCSS().Find(".optimize"), wxNOT_FOUND);
    // From here on the rule is there although no paragraph has a line spacing. The mode alone asks
    // for it.
    text->m_nCompatibility = 1;
    EXPECT_NE(text->GetCSS().Find(lineBox), wxNOT_FOUND);

    // A named style drops the box rule but not the line boxes.
    text->m_strStyle = "Body";
    EXPECT_EQ(text->GetCSS(), lineBox + text->GetTransitionCSS(true));

    // Line spacing other than single asks for line boxes in every mode.
    struct SCase
    {
        int spacing;
        bool lineBoxes;
    };
    // The toolkit counts spacing in tenths of a line, so 10 is single, 15 one and a half and 20
    // double, and 0 stands for nothing given.
    for (const SCase c : {SCase{15, true}, SCase{10, false}, SCase{0, false}, SCase{20, true}})
    {
        // Mode 1 is left out, since it has line boxes with any spacing and would hide the effect
        // of the paragraphs.
        for (int compatibility : {0, 2})
        {
            text->m_nCompatibility = compatibility;
            wxRichTextAttr spacing = Aligned(wxTEXT_ALIGNMENT_LEFT);
            spacing.SetLineSpacing(c.spacing);
            // Just the second paragraph carries the spacing, which shows that one such paragraph
            // is enough and that the search goes past the first.
            CBufferBuilder(text->GetBuffer()).Text("a").Text("b", spacing);
            EXPECT_EQ(text->HasLineSpacing(), c.lineBoxes) << c.spacing;
            // CSS and HTML have to agree: a class in the HTML without its rule would leave the
            // lines without a place, and a rule without the class would serve nothing.
            EXPECT_EQ(text->GetCSS().Find(lineBox) != wxNOT_FOUND, c.lineBoxes) << c.spacing;
            EXPECT_EQ(text->GetHTMLCode(false).Find("class=\"optimize\"") != wxNOT_FOUND, c.lineBoxes)
                << c.spacing;
        }
    }
    // Published as a picture: neither rule.
    text->m_bPublishAsImage = true;
    text->m_nCompatibility = 1;
    text->m_strStyle.clear();
    EXPECT_EQ(text->GetCSS(), text->GetTransitionCSS(true));
}

// ---- HTML --------------------------------------------------------------------------------

TEST(WebTextOutput, LineSpacingIsTheParagraphsOwnElseTheBasicStyles)
{
    // spacing 0: not set at all.
    struct Case
    {
        int basic;
        int paragraph;
        bool lineBoxes;
    } cases[] = {
        {0, 0, false}, {15, 0, true}, {15, 10, false}, {10, 20, true}, {20, 20, true}, {10, 0, false},
    };
    // The paragraph's own value wins where it has one: with a basic 15 and an own 10 there are no
    // line boxes, and with a basic 15 and nothing of its own there are.
    for (const Case& c : cases)
    {
        CWebText text;
        wxRichTextAttr basic = Font();
        // A spacing of 0 is not set at all, as an attribute that is present with the value 0 would
        // be a different case from one that is missing.
        if (c.basic != 0)
            basic.SetLineSpacing(c.basic);
        wxRichTextAttr own = Aligned(wxTEXT_ALIGNMENT_LEFT);
        if (c.paragraph != 0)
            own.SetLineSpacing(c.paragraph);
        CBufferBuilder(text.GetBuffer(), basic).Text("a", own).Text("b", own);
        // As the paragraphs' combined attributes say.
        bool combined = false;
        for (wxRichTextObjectList::compatibility_iterator node = text.GetBuffer().GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            // The toolkit's own way of joining the basic style with the paragraph's serves as the
            // second opinion. HasLineSpacing has to reach the same answer by whatever way it
            // takes.
            const wxRichTextAttr attr = static_cast<wxRichTextParagraph*>(node->GetData())->GetCombinedAttributes();
            combined = combined || (attr.HasLineSpacing() && attr.GetLineSpacing() != 0 &&
                                    attr.GetLineSpacing() != wxTEXT_ATTR_LINE_SPACING_NORMAL);
        }
        EXPECT_EQ(text.HasLineSpacing(), c.lineBoxes) << c.basic << " " << c.paragraph;
        EXPECT_EQ(combined, c.lineBoxes) << c.basic << " " << c.paragraph;
    }
}

TEST(WebTextOutput, TextFormIsTheWritersHtmlWithTheCustomHtmlAround)
{
    CTextPage page;
    CWebText* text = page.Add();
    CBufferBuilder(text->GetBuffer()).Text("Hello");
    const wxString body =
        "<div style=\"font-family:Arial, sans-serif;font-size:13px;color:#000000;\">\n<div>Hello</div>\n</div>\n";
    EXPECT_EQ(text->GetHTMLCode(false), body);
    text->m_strBeforeTag = "<!-- before -->";
    text->m_strAfterTag = "<!-- after -->";
    // The argument tells who asks: with false the user's HTML stands around the text, with true it
    // is left out.
    EXPECT_EQ(text->GetHTMLCode(false), "<!-- before -->" + body + "<!-- after -->");
    EXPECT_EQ(text->GetHTMLCode(true), body);
    // Local files are linked where publishing puts them.
    CBufferBuilder(text->GetBuffer()).Paragraph({{"doc", Font() + Link(CRichTextLink("file:///home/me/docs/brochure.pdf"))}});
    EXPECT_NE(text->GetHTMLCode(true).Find("<a href=\"./brochure.pdf\">doc</a>"), wxNOT_FOUND)
        << text->GetHTMLCode(true);
    // The stored mode 2 carries line heights from the layout.
    text->m_nCompatibility = 2;
    // A line height in the HTML needs the lines to be laid out first, and here nothing has drawn
    // the text. Asking for the HTML has to see to that.
    EXPECT_NE(text->GetHTMLCode(true).Find("line-height:"), wxNOT_FOUND) << text->GetHTMLCode(true);
}

TEST(WebTextOutput, ImageFormIsAPositionedImgElement)
{
    struct SCase
    {
        const char* what;
        std::function<void(CWebText&)> set;
        bool dialog;
        wxString html;
    };
    const SCase cases[] = {
        {"bordered", [](CWebText& t) { t.m_nBorderWidth = 2; }, false,
         "<img src=\"images/img0001.png\" id=\"Text1\" alt=\"\"  style=\"border-width:0;position:absolute;"
         "left:$LEFT$px;top:$TOP$px;width:196px;height:96px;border:2px #C0C0C0 solid;z-index:$Z_INDEX$;\">"},
        {"rotated", [](CWebText& t) {
             t.m_nBorderWidth = 2;
             t.m_nAngle = 15;
         },
         false,
         "<img src=\"images/img0001.png\" id=\"Text1\" alt=\"\"  style=\"border-width:0;position:absolute;"
         "left:$LEFT$px;top:$TOP$px;width:200px;height:100px;z-index:$Z_INDEX$;\">"},
        {"hidden with custom HTML", [](CWebText& t) {
             t.m_bVisible = false;
             t.m_strCustomStyle = "cursor:pointer;";
             t.m_strInsideTag = "title=\"t\"";
             t.m_strBeforeTag = "<b>";
             t.m_strAfterTag = "</b>";
         },
         false,
         "<b><img src=\"images/img0001.png\" id=\"Text1\" alt=\"\"  style=\"border-width:0;position:absolute;"
         "left:$LEFT$px;top:$TOP$px;width:200px;height:100px;visibility:hidden;border:0px #C0C0C0 solid;"
         "z-index:$Z_INDEX$;cursor:pointer;\" title=\"t\"></b>"},
        {"text in alt, for the dialog", [](CWebText& t) {
             t.m_bIncludeTextInAlt = true;
             t.m_strBeforeTag = "<b>";
             CBufferBuilder(t.GetBuffer()).Text("A \"quote\"").Text(wxString::FromUTF8("B\xC3\xA9"));
         },
         true, "<img src=\"images/img0001.png\" id=\"Text1\" alt=\"A &quot;quote&quot; B&#233;\" >"},
        {"gif", [](CWebText& t) { t.m_nImageType = CWebText::ImageGIF; }, true,
         "<img src=\"images/img0001.gif\" id=\"Text1\" alt=\"\" >"},
    };
    // The border goes around the picture, so 200 by 100 with a border of 2 gives 196 by 96 and a
    // border in the style. The rotated text has the full 200 by 100 and no border there. For the
    // dialog the style is left out, and the words $LEFT$, $TOP$ and $Z_INDEX$ stand in the result
    // as they are.
    for (const SCase& c : cases)
    {
        CTextPage page;
        CWebText* text = page.Add(wxRect(0, 0, 200, 100));
        CBufferBuilder(text->GetBuffer()).Text("x");
        text->m_bPublishAsImage = true;
        // The settings come after the default text "x", so a case can replace the text. The two
        // paragraphs of the alt case are joined by a blank, and the accented letter becomes a
        // number reference.
        c.set(*text);
        EXPECT_EQ(text->GetHTMLCode(c.dialog), c.html) << c.what;
    }
}

TEST(WebTextOutput, RenderedImageNameFollowsTheImageType)
{
    struct SCase
    {
        int type;
        const char* current;
        const char* expected;
    };
    const SCase cases[] = {
        {CWebText::ImageJPG, "img0003.png", "img0010.jpg"}, {CWebText::ImageJPG, "img0003.jpg", "img0003.jpg"},
        {CWebText::ImagePNG, "", "img0010.png"},            {CWebText::ImagePNG, "img0003.png", "img0003.png"},
        {CWebText::ImagePNG, "img0003.gif", "img0010.png"}, {CWebText::ImageGIF, "img0003.png", "img0010.gif"},
        {CWebText::ImageGIF, "img0003.gif", "img0003.gif"}, {CWebText::ImageJPG, "img0003.GIF", "img0003.GIF"},
    };
    for (const SCase& c : cases)
    {
        CTextPage page;
        // Nine pictures are counted for the page already, so the next free name is img0010. An
        // expected name with 0010 means that a new one was given, and one with 0003 that the old
        // one was kept.
        page.doc.m_mapPageImageCounters[page.item.m_nPageID] = 9;
        CWebText* text = page.Add();
        text->m_nImageType = c.type;
        text->m_strUniqueName = c.current;
        // A new text may have the flag set, so it is cleared to make sure that what is found after
        // the call comes from VerifyImageName.
        text->m_bAssetsModified = false;
        text->VerifyImageName();
        EXPECT_EQ(text->m_strUniqueName, c.expected) << c.type << " " << c.current;
        // A new name is a file still to be written.
        EXPECT_EQ(text->m_bAssetsModified, wxString(c.current) != c.expected) << c.current;
    }
}

// ---- Published files -------------------------------------------------------------------------

TEST(WebTextFiles, RenderedImageHasTheInnerSizeAndTheTypesBackground)
{
    struct SCase
    {
        int type;
        const char* name;
        bool transparentCorner;
    };
    const SCase cases[] = {{CWebText::ImagePNG, "img0001.png", true},
                           {CWebText::ImageJPG, "img0001.jpg", false},
                           {CWebText::ImageGIF, "img0001.gif", true}};
    // A folder and a page for each type, so that the pictures have the number 1 in each round and
    // no file of an earlier type can be taken for this one.
    for (const SCase& c : cases)
    {
        testutil::CTempDir site;
        CTextPage page;
        CWebText* text = page.Add(wxRect(40, 50, 200, 100));
        CBufferBuilder(text->GetBuffer()).Text("Rendered");
        text->m_bPublishAsImage = true;
        text->m_nImageType = c.type;
        text->m_nBorderWidth = 2;
        // The HTML is asked for before the files are copied, as in publishing, and it is checked
        // below that both use the same name.
        const wxString html = text->GetHTMLCode(false);
        wxString folder = site.Path();
        ASSERT_TRUE(text->CopyObjectSpecificFiles(folder, false)) << c.name;
        const wxString file = wxFileName(site.Path() + "/images", c.name).GetFullPath();
        ASSERT_TRUE(wxFileName::FileExists(file)) << c.name;
        EXPECT_NE(html.Find(wxString("images/") + c.name), wxNOT_FOUND) << html;
        wxImage image(file);
        ASSERT_TRUE(image.IsOk()) << c.name;
        // 200 - 2 * 2 = 196 and 100 - 2 * 2 = 96. The border is drawn by the page's CSS and is not
        // part of the picture.
        EXPECT_EQ(image.GetSize(), wxSize(196, 96)) << c.name;
        // The point 190, 90 is close to the lower right corner, away from the one short line of
        // text. Transparency may come as an alpha channel or as a mask, depending on the file
        // type, so both are accepted.
        const bool transparent = (image.HasAlpha() && image.GetAlpha(190, 90) == 0) ||
                                 (image.HasMask() && image.IsTransparent(190, 90));
        EXPECT_EQ(transparent, c.transparentCorner) << c.name;
        if (!c.transparentCorner)
        {
            // JPEG does not keep colours exactly, so nearly white is enough.
            EXPECT_GT(image.GetRed(190, 90), 240) << c.name;
        }
        EXPECT_GE(FirstDarkRow(OnWhite(image)), 0) << "the text is in the picture: " << c.name;
        // The object itself is where it was.
        EXPECT_EQ(text->m_rect, wxRect(40, 50, 200, 100));
        EXPECT_EQ(text->m_nBorderWidth, 2);
    }
}

TEST(WebTextFiles, PictureThatCannotBeWrittenIsReported)
{
    CTextPage page;
    CWebText* text = page.Add();
    CBufferBuilder(text->GetBuffer()).Text("x");
    text->m_bPublishAsImage = true;
    for (CAtomicFileWriter::FailStep step :
         {CAtomicFileWriter::FailStep::Write, CAtomicFileWriter::FailStep::Flush, CAtomicFileWriter::FailStep::Rename})
    {
        testutil::CTempDir site;
        wxString folder = site.Path();
        // The failure is set for the writer as a whole, not for one file, so it has to be reset in
        // the same round. The check between uses EXPECT, which goes on after a failure and so
        // reaches the reset.
        CAtomicFileWriter::SetFailStepForTesting(step);
        EXPECT_FALSE(text->CopyObjectSpecificFiles(folder, false));
        CAtomicFileWriter::SetFailStepForTesting(CAtomicFileWriter::FailStep::None);
    }
    // A folder that cannot be created or written.
    testutil::CTempDir site;
    wxString blocked = site.File("file-in-the-way");
    // A plain file takes the place of the folder, so no images folder can be created under it,
    // whatever rights the test runs with.
    ASSERT_TRUE(testutil::WriteFileBytes(blocked, {'x'}));
    EXPECT_FALSE(text->CopyObjectSpecificFiles(blocked, false));
    // A text smaller than its border has no picture.
    text->m_nBorderWidth = 60;
    wxString folder = site.Path();
    EXPECT_FALSE(text->CopyObjectSpecificFiles(folder, false));
}

TEST(WebTextFiles, ModifiedOnlyPublishingWritesNewAndMissingPicturesOnly)
{
    testutil::CTempDir site;
    CTextPage page;
    CWebText* text = page.Add();
    CBufferBuilder(text->GetBuffer()).Text("x");
    text->m_bPublishAsImage = true;
    // The picture gets its name when the page's HTML is made. Copying alone, as in the steps
    // below, relies on that name being there.
    text->GetHTMLCode(false); // names the picture
    wxString folder = site.Path();
    const wxString file = site.Path() + "/images/img0001.png";

    // A pasted or copied object has a new name: its picture is written.
    EXPECT_TRUE(text->m_bAssetsModified);
    EXPECT_TRUE(text->CopyObjectSpecificFiles(folder, true));
    EXPECT_TRUE(wxFileName::FileExists(file));

    // Unchanged and present: left alone.
    text->m_bAssetsModified = false;
    // Three bytes that are no picture stand in for the old file. If they are still there
    // afterwards, the file was not written again.
    ASSERT_TRUE(testutil::WriteFileBytes(file, {'o', 'l', 'd'}));
    EXPECT_TRUE(text->CopyObjectSpecificFiles(folder, true));
    EXPECT_EQ(testutil::FileBytes(file), (std::vector<unsigned char>{'o', 'l', 'd'}));

    // Unchanged but missing: the page names it, so it is written.
    wxRemoveFile(file);
    // The missing file comes back although the object is not marked as changed. A published page
    // would otherwise name a picture that is not there.
    EXPECT_TRUE(text->CopyObjectSpecificFiles(folder, true));
    EXPECT_TRUE(wxImage(file).IsOk());

    // The text form with nothing changed writes nothing.
    text->m_bPublishAsImage = false;
    testutil::CTempDir other;
    wxString otherFolder = other.Path();
    EXPECT_TRUE(text->CopyObjectSpecificFiles(otherFolder, true));
    wxArrayString written;
    wxDir::GetAllFiles(other.Path(), &written);
    EXPECT_EQ(written.GetCount(), 0u);
}

TEST(WebTextFiles, LinkedFilesOutsideTheProjectAreNeverPublished)
{
    // The project is a folder inside a home folder, with one file outside the project, one in a
    // hidden folder and one hidden itself. The published folder is another temporary one, so a
    // copied file is easy to find.
    testutil::CTempDir home;
    const wxString project = home.Path() + "/project";
    ASSERT_TRUE(wxFileName::Mkdir(project + "/docs", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(project + "/.private", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(testutil::WriteFileBytes(home.File("secret.txt"), {'s'}));
    ASSERT_TRUE(testutil::WriteFileBytes(project + "/docs/brochure.pdf", {'p'}));
    ASSERT_TRUE(testutil::WriteFileBytes(project + "/.private/key.pdf", {'k'}));
    ASSERT_TRUE(testutil::WriteFileBytes(project + "/.hidden.pdf", {'h'}));
    ASSERT_TRUE(wxFileName::Mkdir(home.Path() + "/site", wxS_DIR_DEFAULT, 0));

    struct SCase
    {
        const char* what;
        wxString link;
        bool published;
    };
    // The flag is the answer of the call: false where the link names a local file that may not go
    // out. A missing file and a web address answer true without anything being copied, so the
    // answer must not be read as "a file was written".
    const SCase cases[] = {
        {"inside the project", "file://" + project + "/docs/brochure.pdf", true},
        {"relative to the project", "file://docs/brochure.pdf", true},
        {"in a popup window", "javascript:popupwnd('file://" + project + "/docs/brochure.pdf','no','no','no','no','no','no',0,0,200,200)", true},
        {"missing file", "file://" + project + "/docs/none.pdf", true},
        {"outside the project", "file://" + home.File("secret.txt"), false},
        {"climbing out", "file://" + project + "/docs/../../secret.txt", false},
        {"hidden folder", "file://" + project + "/.private/key.pdf", false},
        {"hidden file", "file://" + project + "/.hidden.pdf", false},
        {"web address", "http://example.com/secret.txt", true},
    };
    for (const SCase& c : cases)
    {
        CTextPage page;
        // The project file need not exist. Its path is enough to say which folder is the
        // project's, and relative links start from there.
        page.doc.m_strProjectPath = project + "/site.brs";
        CWebText* text = page.Add();
        CBufferBuilder(text->GetBuffer()).Paragraph({{"link", Font() + Link(CRichTextLink(c.link))}});
        text->m_bAssetsModified = true;
        testutil::CTempDir site;
        wxString folder = site.Path();
        // The climbing link begins inside the project, but docs/../../secret.txt goes from docs up
        // to the project and from there up to the home folder. The path has to be resolved before
        // it is compared with the project's folder.
        EXPECT_EQ(text->CopyObjectSpecificFiles(folder, false), c.published) << c.what;
        wxArrayString written;
        wxDir::GetAllFiles(site.Path(), &written);
        const bool copied = wxFileName::FileExists(site.File("brochure.pdf"));
        EXPECT_EQ(copied, c.published && wxString(c.what) != "missing file" && wxString(c.what) != "web address")
            << c.what;
        // Looks through everything that was written, at any depth and under any folder, since a
        // refusal in the answer alone would not prove that the file stayed behind.
        for (const wxString& file : written)
        {
            EXPECT_FALSE(file.EndsWith("secret.txt")) << c.what;
            EXPECT_FALSE(file.EndsWith("key.pdf")) << c.what;
            EXPECT_FALSE(file.EndsWith(".hidden.pdf")) << c.what;
        }
    }
    // Without a project file no local file is published.
    CTextPage unsaved;
    CWebText* text = unsaved.Add();
    CBufferBuilder(text->GetBuffer()).Paragraph({{"link", Font() + Link(CRichTextLink("file://" + project + "/docs/brochure.pdf"))}});
    testutil::CTempDir site;
    wxString folder = site.Path();
    EXPECT_FALSE(text->CopyObjectSpecificFiles(folder, false));
}

// The address the page gives a linked file, once the browser has read its
// entities and percent-decoded it, is where publishing put the file.
TEST(WebTextFiles, LinkedFileIsNamedInThePageWhereItIsPublished)
{
    testutil::CTempDir home;
    const wxString project = home.Path() + "/project";
    ASSERT_TRUE(wxFileName::Mkdir(project + "/docs", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // The names hold characters that mean something in HTML, in an address or in both: ampersand,
    // blank, quote, apostrophe and a letter outside ASCII. Pictures are among them as well as
    // documents.
    const wxString names[] = {"plan.pdf", "a&b c.pdf", wxString::FromUTF8("caf\xC3\xA9.pdf"), "x\"y.pdf",
                              "photo.png", "a&b.png", "it's.png", "it's plan.pdf"};
    for (const wxString& name : names)
    {
        SCOPED_TRACE(name.utf8_string());
        ASSERT_TRUE(testutil::WriteFileBytes(project + "/docs/" + name, {'f'}));
        CTextPage page;
        page.doc.m_strProjectPath = project + "/site.brs";
        CWebText* text = page.Add();
        CBufferBuilder(text->GetBuffer()).Paragraph({{"doc", Font() + Link(CRichTextLink("file://" + project + "/docs/" + name))}});
        text->m_bAssetsModified = true;
        testutil::CTempDir site;
        wxString folder = site.Path();
        ASSERT_TRUE(text->CopyObjectSpecificFiles(folder, false));

        // The two ways are compared: the file that copying has written and the address that the
        // page gives. Neither is compared with a fixed spelling.
        const wxString html = text->GetHTMLCode(true);
        const size_t start = html.find("<a href=\"");
        ASSERT_NE(start, wxString::npos) << html;
        const size_t valueStart = start + wxString("<a href=\"").length();
        // The value ends at the next quote. A quote of the file name that was not escaped would
        // end it too early, and the shortened address would name no file.
        const size_t end = html.find('"', valueStart);
        ASSERT_NE(end, wxString::npos) << html;
        // The order matters and is the browser's: entities first, then the percent signs. For "a&b
        // c.pdf" the result must be ./a&b c.pdf.
        const wxString address = wxURI::Unescape(FromSafeAttribute(html.Mid(valueStart, end - valueStart)));
        ASSERT_TRUE(address.StartsWith("./")) << address;
        EXPECT_TRUE(wxFileName::FileExists(site.Path() + "/" + address.Mid(2))) << address;
    }
}

TEST(WebTextFiles, BackgroundPictureThatCannotBeCopiedIsReported)
{
    testutil::CTempDir site;
    CTextPage page;
    CWebText* text = page.Add();
    text->m_nFillType = FillImage;
    // The picture is named but was not created. The same call answers true for a web address and
    // for no picture at all, as there is nothing to copy in either case.
    text->m_strBackgroundImage = site.File("missing.png");
    wxString folder = site.Path();
    EXPECT_FALSE(text->CopyObjectSpecificFiles(folder, false));
    text->m_strBackgroundImage = "http://example.com/back.png";
    EXPECT_TRUE(text->CopyObjectSpecificFiles(folder, false));
    text->m_strBackgroundImage.clear();
    EXPECT_TRUE(text->CopyObjectSpecificFiles(folder, false));
}

TEST(WebText, AssetsAreTheBackgroundPictureThenTheLinkedFiles)
{
    CWebText text;
    CBufferBuilder(text.GetBuffer()).Paragraph({{"a", Font() + Link(CRichTextLink("http://web/"))},
                                              {"b", Font() + Bold() + Link(CRichTextLink("file:///docs/b.pdf"))}});
    // Without a background picture the two counts agree. With one, the picture takes index 0 and
    // the linked files move up by one, so index 1 of the long list is index 0 of the short one.
    EXPECT_EQ(text.GetAssetCount(), text.GetAssetCountEx());
    text.m_strBackgroundImage = "/pictures/back.png";
    EXPECT_EQ(text.GetAssetCount(), 1 + text.GetAssetCountEx());
    EXPECT_EQ(text.GetAssetFileName(0), "/pictures/back.png");
    EXPECT_EQ(text.GetAssetFileName(1), text.GetAssetFileNameEx(0));
    text.m_bAssetsModified = false;
    wxString replacement = "/pictures/new.png";
    // Index 0 goes to the background picture here, and the change marks the files as modified, so
    // that the new picture is copied at the next publishing.
    text.SetAssetFileName(0, replacement);
    EXPECT_EQ(text.m_strBackgroundImage, "/pictures/new.png");
    EXPECT_TRUE(text.m_bAssetsModified);
}

// ---- Through the project file ------------------------------------------------------------

namespace
{
// A project whose page holds texts with links, a list, line boxes and a
// picture form.
void FillTextProject(CBriselDoc& doc)
{
    // The page item is created with new and handed to the document's list, and the function does
    // not delete it. The pointers from page to document and item have to be set by hand.
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_nPageID = 0;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = "index";
    // A fixed date, since the current time would make the file different on each writing.
    item->m_Page.m_dtLastChange = wxDateTime(1, wxDateTime::Jan, 2024);
    doc.m_arrPageItems.push_back(item);

    CWebText* text = new CWebText(wxRect(10, 10, 300, 120));
    doc.Add(item, text);
    CBufferBuilder(text->GetBuffer())
        .Paragraph({{"Hello ", Font()}, {"world", Font() + Bold() + Link(kFullLink)}}, Aligned(wxTEXT_ALIGNMENT_CENTRE))
        .Text("item", Bullet(100));
    text->m_nCompatibility = 1;

    CWebText* picture = new CWebText(wxRect(10, 200, 100, 50));
    doc.Add(item, picture);
    CBufferBuilder(picture->GetBuffer()).Paragraph({{"as picture", Font("Verdana", 12, *wxBLUE)}});
    picture->m_bPublishAsImage = true;
    picture->m_nImageType = CWebText::ImageJPG;
    // The name is given here so that the file does not depend on one being chosen at the first
    // output.
    picture->m_strUniqueName = "img0001.jpg";
}
} // namespace

TEST(WebTextArchive, TextsGoThroughTheProjectFileUnchanged)
{
    // Also a seed of the project fuzzer; written again with BRISEL_WRITE_FIXTURES=1.
    const wxString seed = testutil::FixturePath("fuzz/project/text-objects.brs");
    wxString error;
    testutil::CTempDir dir;
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        // Written as it is once opened: a loaded text keeps the basic style
        // that reading gives it.
        CBriselDoc made;
        FillTextProject(made);
        // Saved, opened and saved again, because the seed has to be in the form that a loaded
        // project has. A seed saved directly could differ from what the test gets when it saves
        // the opened one.
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(seed, error)) << error;
    }
    // The rest works on the seed alone and is the same whether or not it has just been written.
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(seed, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    const std::vector<CBriselObject*>& objects = doc.m_arrPageItems[0]->m_Page.m_arrObjects;
    ASSERT_EQ(objects.size(), 2u);
    CWebText* text = dynamic_cast<CWebText*>(objects[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetBuffer().GetText(), "Hello world\nitem");
    ASSERT_EQ(LinksOf(text->GetBuffer()).size(), 1u);
    EXPECT_TRUE(LinksOf(text->GetBuffer())[0] == kFullLink);
    EXPECT_EQ(text->m_nCompatibility, 1);
    CWebText* picture = dynamic_cast<CWebText*>(objects[1]);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->m_bPublishAsImage);
    EXPECT_EQ(picture->m_strUniqueName, "img0001.jpg");

    const wxString again = dir.File("again.brs");
    ASSERT_TRUE(doc.SaveProject(again, error)) << error;
    // Opening and saving must give the same file, byte for byte. Any change of the file format
    // therefore fails here until the seed is written again.
    EXPECT_EQ(testutil::Hex(testutil::FileBytes(seed)), testutil::Hex(testutil::FileBytes(again)));
}

// Opening a project hands its sheet to every text; a text not read yet looks
// at whether it names a style only when it is first needed, or before the
// sheet changes. A project opened so is saved, read and changed as one whose
// texts took the sheet at once, as opening did before.
TEST(WebText, TextsTakeTheSheetHandedToThemAsIfAtOnce)
{
    testutil::CTempDir dir;
    const wxString path = dir.File("site.brs");
    {
        CBriselDoc doc;
        // The item belongs to the document from push_back on. The block ends the document before
        // the project is opened, so the texts below come from the file alone.
        auto* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        doc.m_arrPageItems.push_back(item);
        // The four texts name a list style, a character style, nothing, and a character style
        // together with a paragraph style called "Missing". They cover texts that the sheet may
        // change and one that it has no reason to touch.
        wxRichTextAttr listed = Aligned(wxTEXT_ALIGNMENT_LEFT);
        listed.SetListStyleName("Bullet List");
        wxRichTextAttr missing = Aligned(wxTEXT_ALIGNMENT_RIGHT);
        missing.SetParagraphStyleName("Missing");
        wxRichTextAttr note = Font();
        // The name is that of the document's first style, the same one that the step "styles
        // changed" removes later on.
        note.SetCharacterStyleName(doc.m_arrStyles[0].m_strName);
        const struct
        {
            wxRichTextAttr run;
            wxRichTextAttr paragraph;
        } texts[] = {
            {Font(), listed},
            {note, Aligned(wxTEXT_ALIGNMENT_LEFT)},
            {Font() + Bold(), Aligned(wxTEXT_ALIGNMENT_CENTRE)},
            {note, missing},
        };
        for (const auto& t : texts)
        {
            CWebText* text = new CWebText(wxRect(10, 10, 200, 80));
            doc.Add(item, text);
            CBufferBuilder(text->GetBuffer()).Paragraph({{"styled", t.run}}, t.paragraph);
        }
        wxString error;
        ASSERT_TRUE(doc.SaveProject(path, error)) << error;
    }

    // Each step on a project opened as now and on one whose texts were given
    // their sheet right after opening.
    const std::vector<std::pair<const char*, std::function<void(CBriselDoc&)>>> steps = {
        {"opened", [](CBriselDoc&) {}},
        {"second text read",
         [](CBriselDoc& doc) { static_cast<CWebText*>(doc.m_arrPageItems[0]->m_Page.m_arrObjects[1])->GetBuffer(); }},
        {"styles changed",
         [](CBriselDoc& doc) {
             doc.m_arrStyles.RemoveAt(0);
             doc.CreateRichTextStyleSheet();
         }},
        {"copied",
         [](CBriselDoc& doc) {
             CBriselPageItem* item = doc.m_arrPageItems[0];
             item->m_Page.m_arrObjects[0]->Clone(&doc, item);
         }},
    };
    // Saving reads the texts that name a style: each sequence of steps
    // starts from a project freshly opened.
    for (size_t last = 0; last < steps.size(); ++last)
    {
        CBriselDoc now, atOnce;
        wxString error;
        ASSERT_TRUE(now.OpenProject(path, error)) << error;
        ASSERT_TRUE(atOnce.OpenProject(path, error)) << error;
        // Makes the texts of the second project take their sheet now. Those of the first still
        // have it pending, and this is the one difference between the two.
        for (CBriselObject* object : atOnce.m_arrPageItems[0]->m_Page.m_arrObjects)
            static_cast<CWebText*>(object)->ApplyPendingStyleSheet();
        for (size_t i = 0; i <= last; ++i)
        {
            steps[i].second(now);
            steps[i].second(atOnce);
        }
        // The whole files are compared, so a text that took the wrong sheet, took it twice or not
        // at all shows up whichever text it is.
        ASSERT_TRUE(now.SaveProject(dir.File("now.brs"), error)) << error;
        ASSERT_TRUE(atOnce.SaveProject(dir.File("at-once.brs"), error)) << error;
        EXPECT_EQ(testutil::FileBytes(dir.File("now.brs")), testutil::FileBytes(dir.File("at-once.brs")))
            << steps[last].first;
    }
}

// A list of Bullets and Numbering that the project's sheet does not define
// (numbers, letters, Roman numerals) is kept as it was given when the text
// takes the sheet: read after opening, when the styles change and when the
// named styles are given again, and in a copy.
TEST(WebText, ListsTheSheetLacksKeepTheirBulletsWhenTheTextTakesTheSheet)
{
    const int kinds[] = {CBulletsDlg::ListBullets,      CBulletsDlg::ListNumbers,    CBulletsDlg::ListLowerLetters,
                         CBulletsDlg::ListUpperLetters, CBulletsDlg::ListLowerRoman, CBulletsDlg::ListUpperRoman};
    testutil::CTempDir dir;
    const wxString path = dir.File("site.brs");
    // Keeps the attributes that were given, for each kind and both items, beyond the life of the
    // document that is built in the block. They are what the opened texts are compared with.
    std::vector<std::vector<wxRichTextAttr>> given;
    {
        CBriselDoc doc;
        auto* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        doc.m_arrPageItems.push_back(item);
        for (int kind : kinds)
        {
            // Two items at the second level, numbered as the dialog numbers them.
            std::unique_ptr<wxRichTextListStyleDefinition> list(CBulletsDlg::CreateListDefinition(kind));
            ASSERT_TRUE(list);
            CWebText* text = new CWebText(wxRect(10, 10, 200, 80));
            doc.Add(item, text);
            CBufferBuilder builder(text->GetBuffer());
            given.emplace_back();
            for (int number : {1, 2})
            {
                // Levels count from 0, so 1 is the second. The level gives bullet and indent, and
                // the name and the number are added to the copy.
                wxRichTextAttr attr = *list->GetLevelAttributes(1);
                attr.SetListStyleName(list->GetName());
                attr.SetBulletNumber(number);
                builder.Paragraph({{number == 1 ? "Apples" : "Pears", Font()}}, attr);
                given.back().push_back(attr);
            }
        }
        wxString error;
        ASSERT_TRUE(doc.SaveProject(path, error)) << error;
    }

    // Each entry brings a text to the point where it has met the sheet and returns the text to
    // look at, which is either the same one or a copy.
    const std::vector<std::pair<const char*, std::function<CWebText*(CBriselDoc&, CWebText&)>>> paths = {
        {"read after opening", [](CBriselDoc&, CWebText& text) { return &text; }},
        {"styles changed",
         [](CBriselDoc& doc, CWebText& text) {
             // The text is read before the styles change, so it meets the first sheet and then the
             // new one. Without this line it would meet just the new one.
             text.GetText();
             doc.m_arrStyles.RemoveAt(0);
             doc.CreateRichTextStyleSheet();
             return &text;
         }},
        {"named styles given again",
         [](CBriselDoc& doc, CWebText& text) {
             text.UpdateStyleSheet(doc.m_pStyleSheet);
             return &text;
         }},
        {"copied",
         [](CBriselDoc& doc, CWebText& text) {
             return static_cast<CWebText*>(text.Clone(&doc, nullptr));
         }},
    };
    for (const auto& [name, path_] : paths)
    {
        CBriselDoc doc;
        wxString error;
        // Each way starts from a project opened anew, as a change of styles reaches the whole
        // document and would spoil the next way.
        ASSERT_TRUE(doc.OpenProject(path, error)) << error;
        const std::vector<CBriselObject*> objects = doc.m_arrPageItems[0]->m_Page.m_arrObjects;
        ASSERT_EQ(objects.size(), std::size(kinds));
        for (size_t i = 0; i < objects.size(); ++i)
        {
            SCOPED_TRACE(std::string(name) + ", list kind " + std::to_string(kinds[i]));
            CWebText* text = path_(doc, *static_cast<CWebText*>(objects[i]));
            // The copy is made without a page and belongs to the test, while the other ways return
            // the document's own text, which must not be deleted. The pointer stays empty for
            // those.
            std::unique_ptr<CWebText> copy(text != objects[i] ? text : nullptr);
            EXPECT_EQ(text->GetText(), "Apples\nPears");
            wxRichTextBuffer& buffer = text->GetBuffer();
            ASSERT_EQ(buffer.GetChildCount(), 2u);
            for (size_t p = 0; p < 2; ++p)
            {
                const wxRichTextAttr& attr = static_cast<wxRichTextParagraph*>(buffer.GetChild(p))->GetAttributes();
                // Name, style, number and indent are compared one by one. A list that was applied
                // from the sheet would show first in the number or the indent.
                EXPECT_EQ(attr.GetListStyleName(), given[i][p].GetListStyleName());
                EXPECT_EQ(attr.GetBulletStyle(), given[i][p].GetBulletStyle());
                EXPECT_EQ(attr.GetBulletNumber(), given[i][p].GetBulletNumber());
                EXPECT_EQ(attr.GetLeftIndent(), given[i][p].GetLeftIndent());
            }
        }
    }
}

namespace
{
// Reads a text record from bytes lying in a block of their own, as opening a
// project file reads it: the archive reads the block where it lies, and the
// records read may share it when share is set. The block is handed back
// through owner (the caller lets go of it to see who keeps it).
bool ReadTextFromBlock(const std::vector<unsigned char>& bytes, int version, CWebText& text, bool share,
                       std::weak_ptr<const unsigned char>* owner = nullptr)
{
    // The deleter has to be named, because the block is made with new[] and the shared pointer
    // would call plain delete. The extra byte gives the block room to point to even when the
    // record is empty.
    std::shared_ptr<unsigned char> block(new unsigned char[bytes.size() + 1], std::default_delete<unsigned char[]>());
    std::copy(bytes.begin(), bytes.end(), block.get());
    // The caller gets a weak pointer, which does not keep the block alive by itself. Once the
    // function has returned, whether it has expired tells if the text still holds the bytes.
    if (owner)
        *owner = block;
    wxMemoryInputStream in(block.get(), bytes.size());
    wxSerialize ar(in);
    // A document of the function's own carries the file version to the reading. It ends on return,
    // which is why the text's pointer to it is cleared before that.
    CBriselDoc doc;
    doc.m_nFileVersion = version;
    ar.SetUserData(&doc);
    // With the share, a text may hold on to the block and point into it. Without it, the text has
    // to copy what it wants to keep, as the block ends with the function.
    if (share)
        ar.ShareInput(block, bytes.size());
    const bool read = text.Serialize(ar);
    // The document of the reading ends here.
    text.m_pDoc = nullptr;
    return read && ar.IsOk();
}

// An empty object of the wanted kind, behind the common base type. A number other than 1 or 2
// gives a plain text.
std::unique_ptr<CWebText> NewTextOfKind(int kind)
{
    if (kind == 1)
        return std::make_unique<CWebMarquee>(wxRect(3, 4, 120, 30));
    if (kind == 2)
        return std::make_unique<CWebTableCell>(wxRect(3, 4, 120, 30));
    return std::make_unique<CWebText>(wxRect(3, 4, 120, 30));
}
} // namespace

// A text read from a project file keeps its stored form in the file's bytes
// rather than in a copy: it writes the same record, reads the same text and
// fails on the same cut records as a text read from a copy, at every file
// version and for every kind built on the text; the file's bytes live as
// long as some text has not been read.
TEST(WebTextArchive, TextsSharingTheFilesBytesAnswerAsTextsReadFromCopies)
{
    CWebText versioned(wxRect(5, 6, 70, 80));
    CBufferBuilder(versioned.GetBuffer())
        .Paragraph({{"stored ", Font()}, {"text", Font() + Bold()}, {" link", Font() + Link(kFullLink)}});
    versioned.m_nImageType = CWebText::ImageJPG;
    versioned.m_bDefragment = true;
    struct SCase
    {
        const char* name;
        int version;
        std::vector<unsigned char> bytes;
        int kind; // 0 text, 1 marquee, 2 table cell
    };
    std::vector<SCase> cases;
    // Versions on both sides of the changes in the record, written by the helper above for plain
    // texts. The other two kinds are stored by the objects themselves, at the current version.
    for (int version : {105, 110, 168, 289, 290, 305})
        cases.push_back({"text of a version", version, TextRecordAsVersion(versioned, version), 0});
    for (int kind : {0, 1, 2})
    {
        std::unique_ptr<CWebText> made = NewTextOfKind(kind);
        CBufferBuilder(made->GetBuffer()).Paragraph({{"kind ", Font()}, {"link", Font() + Link(kFullLink)}});
        cases.push_back({"kind", CBriselDoc::CurrentFileVersion, testutil::StoreRecord(*made), kind});
        std::unique_ptr<CWebText> empty = NewTextOfKind(kind);
        // The buffer is cleared rather than left as it was made, so the record of an emptied text
        // is covered: its stored form is short, but it is there.
        empty->GetBuffer().Clear();
        cases.push_back({"kind, empty text", CBriselDoc::CurrentFileVersion, testutil::StoreRecord(*empty), kind});
    }
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.name << ", version " << c.version << ", kind " << c.kind);
        std::unique_ptr<CWebText> copied = NewTextOfKind(c.kind);
        std::unique_ptr<CWebText> shared = NewTextOfKind(c.kind);
        std::weak_ptr<const unsigned char> block;
        // Two texts are read from the same bytes, and they differ in nothing but the share. Each
        // later check asks both the same question.
        ASSERT_TRUE(ReadTextFromBlock(c.bytes, c.version, *copied, false));
        ASSERT_TRUE(ReadTextFromBlock(c.bytes, c.version, *shared, true, &block));
        // Stored as read, then as read into the editor's form; the bytes
        // are let go of once the text has been read.
        EXPECT_FALSE(block.expired());
        // Writing the record must work from the shared bytes without reading the text into its
        // rich form first.
        EXPECT_EQ(testutil::Hex(testutil::StoreRecord(*shared)), testutil::Hex(testutil::StoreRecord(*copied)));
        // Asking for the buffer makes the text read its stored form. After that it has its own
        // content and no reason left to hold the file's block, which the check for an expired
        // pointer confirms.
        EXPECT_EQ(shared->GetBuffer().GetText(), copied->GetBuffer().GetText());
        EXPECT_EQ(LinksOf(shared->GetBuffer()).size(), LinksOf(copied->GetBuffer()).size());
        EXPECT_TRUE(block.expired());
        // The same comparison as before the reading, now with the shared block gone. A pointer
        // left into that block would show here at the latest.
        EXPECT_EQ(testutil::Hex(testutil::StoreRecord(*shared)), testutil::Hex(testutil::StoreRecord(*copied)));

        // Cut records fail alike.
        const size_t items = testutil::ArchiveItemTypes(c.bytes).size();
        wxLogNull quiet; // the archive reports the end of the stream
        // Cut after 0, 2, 4 and so on items. The answers are compared with each other and not with
        // false, as the point is that the share makes no difference.
        for (size_t keep = 0; keep < items; keep += 2)
        {
            const std::vector<unsigned char> cut = testutil::FirstArchiveItems(c.bytes, keep);
            std::unique_ptr<CWebText> fromCopy = NewTextOfKind(c.kind);
            std::unique_ptr<CWebText> fromShare = NewTextOfKind(c.kind);
            EXPECT_EQ(ReadTextFromBlock(cut, c.version, *fromShare, true),
                      ReadTextFromBlock(cut, c.version, *fromCopy, false))
                << keep;
        }
    }
}

// Each save asks every text for the files it links to: the count a text
// keeps while it is unchanged follows every change of its links, and a text
// read from a project counts its own.
TEST(WebTextAssets, TheFilesATextLinksToAreCountedAgainAfterItsLinksChange)
{
    CTextPage page;
    CWebText* text = page.Add();
    CBufferBuilder(text->GetBuffer()).Paragraph({{"site", Font() + Link(CRichTextLink("https://example.com/"))}});
    // Writes the text's record and returns the bytes. Some of the calls below drop the result:
    // they are made so that the text counts as stored and unchanged, the state in which it may
    // keep its answer.
    auto store = [&] { return testutil::StoreWith([&](wxSerialize& ar) { text->Serialize(ar); }); };
    store();
    EXPECT_EQ(text->GetAssetCount(), 0);
    // Asked twice, so that the second answer can come from what the text kept. Both must be the
    // same.
    EXPECT_EQ(text->GetAssetCount(), 0);
    wxString file = "file:///tmp/doc.pdf";
    // The link changes from a site to a local file, so a count kept from before would still say 0.
    // The way back to the site below tests the opposite direction.
    text->SetURL(0, file);
    EXPECT_EQ(text->GetAssetCount(), 1);
    // The text is stored again while it links to the file. These bytes also serve the text that is
    // read at the end.
    const std::vector<unsigned char> bytes = store();
    EXPECT_EQ(text->GetAssetCount(), 1);
    // The name comes without the scheme and is a path on the disk. No background picture is set,
    // so the linked file is the first.
    EXPECT_EQ(text->GetAssetFileName(0), "/tmp/doc.pdf");
    wxString back = "https://example.com/";
    text->SetURL(0, back);
    EXPECT_EQ(text->GetAssetCount(), 0);
    store();
    EXPECT_EQ(text->GetAssetCount(), 0);

    CWebText read(wxRect(3, 4, 120, 30));
    // Gives the text the same page as the one that wrote the record, so that both count their
    // files under the same conditions.
    read.m_pPageItem = text->m_pPageItem;
    ASSERT_TRUE(ReadTextFromBlock(bytes, CBriselDoc::CurrentFileVersion, read, true));
    EXPECT_EQ(read.GetAssetCount(), 1);
    EXPECT_EQ(read.GetAssetCount(), 1);
}

// A text read from a project, or one that wrote its record and was not
// changed since, answers the save's count of the files it links to without
// walking its runs when its stored form cannot hold a link to a file: the
// count is the one the read text gives, whatever the links and words, and
// the text saves the bytes it was read from.
TEST(WebTextAssets, ATextReadFromAProjectCountsTheFilesItLinksToAsWhenRead)
{
    // The file's address stands inside a script call here and not at the start of the link, so
    // looking at the beginning of an address would miss it.
    const wxString popup = "javascript:popupwnd('file:///tmp/a.pdf','no','no','no','no','no','no',0,0,200,200)";
    struct Case
    {
        const char* what;
        std::vector<std::pair<wxString, wxString>> runs; // text, link ("" for none)
        const char* background;
        int files;
    } const cases[] = {
        {"no link", {{"plain", ""}}, "", 0},
        {"a web link", {{"site", "https://example.com/file"}}, "", 0},
        {"the scheme as words", {{"see file:///tmp/a.pdf", ""}, {"site", "https://example.com/"}}, "", 0},
        {"a link to a file", {{"doc", "file:///tmp/a.pdf"}}, "", 1},
        {"a file in a popup", {{"doc", popup}}, "", 1},
        {"two files and a site",
         {{"a", "file:///tmp/a.pdf"}, {"b", "https://example.com/"}, {"c", "file://b.pdf"}},
         "",
         2},
        {"a background picture", {{"plain", ""}}, "/tmp/back.png", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTextPage page;
        CWebText* text = page.Add();
        std::vector<std::pair<wxString, wxRichTextAttr>> runs;
        for (const auto& [words, link] : c.runs)
            runs.push_back({words, link.empty() ? Font() : Font() + Link(CRichTextLink(link))});
        CBufferBuilder(text->GetBuffer()).Paragraph(runs);
        text->m_strBackgroundImage = c.background;
        // Storing leaves the text with bytes that match its runs. The count that follows may
        // therefore be answered from them.
        const std::vector<unsigned char> bytes =
            testutil::StoreWith([&](wxSerialize& ar) { text->Serialize(ar); });
        // The text that wrote them counts the same from them, and anew
        // once it is changed.
        EXPECT_EQ(text->GetAssetCount(), c.files);
        // The same runs and one more link to a file, so the count must rise by exactly one. An
        // answer still taken from the old bytes would stay at the old number.
        std::vector<std::pair<wxString, wxRichTextAttr>> more = runs;
        more.push_back({"new", Font() + Link(CRichTextLink("file:///tmp/new.pdf"))});
        CBufferBuilder(text->GetBuffer()).Paragraph(more);
        EXPECT_EQ(text->GetAssetCount(), c.files + 1);

        CWebText read(wxRect(3, 4, 120, 30));
        read.m_pPageItem = text->m_pPageItem;
        // Read with the share, as in opening a project, and the count is asked before anything
        // else makes the text read its runs.
        ASSERT_TRUE(ReadTextFromBlock(bytes, CBriselDoc::CurrentFileVersion, read, true));
        EXPECT_EQ(read.GetAssetCount(), c.files);
        EXPECT_EQ(read.GetAssetCount(), c.files);
        // Counting must not have marked the text as changed or rewritten it: it saves the bytes it
        // came from.
        EXPECT_EQ(testutil::StoreWith([&](wxSerialize& ar) { read.Serialize(ar); }), bytes);
        // The text read in full counts the same links.
        EXPECT_EQ(read.GetAssetCountEx() + (*c.background ? 1 : 0), c.files);
    }
}
