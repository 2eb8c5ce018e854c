// A text's HTML written straight into the page's UTF-8 bytes: the bytes a
// text wrote while its page asked about its runs are those it writes
// afterwards, the padding and settings reach the writer, and the rich-text
// writer writes only ASCII, whatever the project holds.
#include "core/BorderStyles.h"
#include "core/HtmlTextHelpers.h"
#include "core/PageBuffer.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/table/WebTableCell.h"
#include "objects/text/RichTextHTMLExHandler.h"
#include "objects/text/WebMarquee.h"
#include "objects/text/WebText.h"
#include "RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace richtexttest;

namespace
{
// A page of a document holding one text object, which the document owns.
class CTextOnPage
{
public:
    explicit CTextOnPage(int docType)
    {
        m_pItem = new CBriselPageItem;
        m_pItem->m_strName = "index";
        m_pItem->m_nPageID = 1;
        m_doc.m_arrPageItems.push_back(m_pItem);
        CBriselPage& page = m_pItem->m_Page;
        page.m_pDoc = &m_doc;
        page.m_pPageItem = m_pItem;
        page.m_strExtension = "html";
        page.m_nDocType = docType;
        m_pText = new CWebText(wxRect(10, 20, 200, 120));
        m_pText->m_strID = "Text1";
        m_pText->m_nObjectID = 1;
        m_pText->m_nContainerID = -1;
        m_pText->m_pDoc = &m_doc;
        m_pText->m_pPageItem = m_pItem;
        page.m_arrObjects.push_back(m_pText);
    }

    CBriselDoc m_doc;
    CBriselPageItem* m_pItem = nullptr;
    CWebText* m_pText = nullptr;
};

wxRichTextAttr LinkTo(const wxString& address, const wxString& target = wxString(),
                      const wxString& linkClass = wxString(), const wxString& title = "Title")
{
    CRichTextLink link(address, target, title);
    link.m_strClass = linkClass;
    return Link(link);
}

std::string Ascii(const wxString& text)
{
    std::string bytes;
    for (const wxUniChar c : text)
        bytes += static_cast<char>(c.GetValue());
    return bytes;
}

bool IsAscii(const wxString& text)
{
    for (const wxUniChar c : text)
    {
        if (c.GetValue() >= 0x80)
            return false;
    }
    return true;
}
} // namespace

// While a page is generated, a text's bytes are written when the page first
// asks about its runs, before the page writes it: the bytes the page gets
// are those written without any question first, also when a setting the
// writer reads changed in between, and once the generation is over an
// edit shows in the next one.
TEST(TextPageBytes, BytesWrittenWhileThePageAsksAreThoseOfTheTextAsItIs)
{
    struct SChange
    {
        const char* name;
        std::function<void(CTextOnPage&)> change;
    };
    const SChange changes[] = {
        {"nothing", [](CTextOnPage&) {}},
        {"alignment", [](CTextOnPage& p) { p.m_pText->m_nHorizontalAlign = 2; }},
        {"padding", [](CTextOnPage& p) { p.m_pText->m_nPaddingTop = 7; }},
        {"older page", [](CTextOnPage& p) { p.m_pItem->m_Page.m_nDocType = 1; }},
        {"right to left page", [](CTextOnPage& p) { p.m_pItem->m_Page.m_nTextDirection = 1; }},
        {"defragmented", [](CTextOnPage& p) { p.m_pText->m_bDefragment = true; }},
        {"line heights", [](CTextOnPage& p) { p.m_pText->m_nCompatibility = 2; }},
        {"positioned lines", [](CTextOnPage& p) { p.m_pText->m_nCompatibility = 1; }},
    };
    const std::function<void(CWebText&)> texts[] = {
        [](CWebText& t) {
            CBufferBuilder(t.GetBuffer())
                .Paragraph({{"Item 1 ", Font("Arial", 14, wxColour(0x33, 0x66, 0x99)) + Bold()},
                            {"in italic, ", Font("Times New Roman", 12) + Italic()}})
                .Paragraph({{"Read ", Font()}, {"more", Font() + LinkTo("https://example.com/?a=1&b=2", "_blank")}})
                .Text("centred", Aligned(wxTEXT_ALIGNMENT_CENTRE));
        },
        [](CWebText& t) {
            CBufferBuilder(t.GetBuffer())
                .Text("one", Bullet(60))
                .Text(wxString(L"שלום"), Bullet(60))
                .Text("indented", Indented(100, -40));
        },
        [](CWebText& t) {
            CBufferBuilder(t.GetBuffer()).Paragraph({{"file", LinkTo("file:///tmp/x.txt")}, {"named", Named("h2")}});
            t.m_strBeforeTag = "<section>";
            t.m_strAfterTag = "</section>";
        },
        // A line spacing the writer meets after a paragraph without one.
        [](CWebText& t) {
            wxRichTextAttr spaced = Aligned(wxTEXT_ALIGNMENT_LEFT);
            spaced.SetLineSpacing(wxTEXT_ATTR_LINE_SPACING_HALF);
            CBufferBuilder(t.GetBuffer())
                .Paragraph({{"Read ", Font()}, {"more", Font() + LinkTo("https://example.com/?a=1&b=2", "_blank")}})
                .Text("spaced", spaced);
        },
    };
    for (size_t i = 0; i < std::size(texts); ++i)
    {
        for (const SChange& c : changes)
        {
            SCOPED_TRACE(std::to_string(i) + " " + c.name);
            CTextOnPage page(3);
            CWebText& text = *page.m_pText;
            texts[i](text);
            CPageBuffer appended;
            {
                CWebText::CRunSummaryScope runs;
                // The page's questions before its object pass.
                text.IncludePopupScript(wxS("javascript:popupwnd("));
                text.GetEventActions();
                c.change(page);
                text.WriteHTMLCode(appended, false);
            }
            CPageBuffer expected;
            text.WriteHTMLCode(expected, false);
            EXPECT_EQ(appended.Bytes(), expected.Bytes());
            EXPECT_EQ(appended.Bytes(), CPageBuffer(text.GetHTMLCode(false)).Bytes());
        }
    }

    // An edit after a generation shows in the next one.
    CTextOnPage page(3);
    CWebText& text = *page.m_pText;
    CBufferBuilder(text.GetBuffer()).Text("before");
    for (const char* word : {"before", "after"})
    {
        if (std::string(word) == "after")
            CBufferBuilder(text.GetBuffer()).Text("after");
        CWebText::CRunSummaryScope runs;
        EXPECT_FALSE(text.MayHoldScriptCall());
        CPageBuffer appended;
        text.WriteHTMLCode(appended, false);
        EXPECT_NE(appended.Bytes().find(word), std::string::npos) << appended.Bytes();
        EXPECT_EQ(appended.Bytes(), CPageBuffer(text.GetHTMLCode(false)).Bytes());
    }
}

// The padding places the lines of a text written one block per line: in
// every mode the text's HTML is what a writer set up with all of the
// object's settings, its padding too, writes.
TEST(TextPageBytes, TextsAreWrittenAsByAWriterWithTheirPadding)
{
    struct SCase
    {
        int mode;
        int top;
        int left;
    };
    const SCase cases[] = {{0, 0, 0}, {0, 7, 3}, {2, 0, 0}, {2, 9, 4}, {1, 0, 0}, {1, 7, 3}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.top) + " " + std::to_string(c.left));
        CTextOnPage page(3);
        CWebText& text = *page.m_pText;
        CBufferBuilder(text.GetBuffer())
            .Paragraph({{"small ", Font()}, {"large", Font("Arial", 20)}})
            .Text("a second line that is long enough to wrap in the box of the text object");
        text.m_nCompatibility = c.mode;
        text.m_nPaddingTop = c.top;
        text.m_nPaddingLeft = c.left;
        text.m_nPaddingRight = c.left + 1;
        text.m_nPaddingBottom = c.top + 1;
        const wxString html = text.GetHTMLCode(false);

        wxRichTextHTMLExHandler writer;
        writer.SetFlags(wxRICHTEXT_HANDLER_NO_HEADER_FOOTER);
        writer.m_pDoc = text.m_pDoc;
        writer.m_nMode = c.mode;
        writer.m_bDefragment = text.m_bDefragment;
        writer.m_nPaddingLeft = text.m_nPaddingLeft;
        writer.m_nPaddingTop = text.m_nPaddingTop;
        writer.m_nPaddingRight = text.m_nPaddingRight;
        writer.m_nPaddingBottom = text.m_nPaddingBottom;
        writer.m_nDefaultAlignment = text.m_nHorizontalAlign;
        writer.m_bHTML5 = true;
        EXPECT_EQ(html, writer.SaveToString(&text.GetBuffer()));
        CWebText::CRunSummaryScope runs;
        text.MayHoldScriptCall();
        CPageBuffer appended;
        text.WriteHTMLCode(appended, false);
        EXPECT_EQ(appended.Bytes(), CPageBuffer(html).Bytes());
    }
}

// Texts of a page, short and long (longer than the room the bytes are kept
// in): count of them, the page's own text first. Some end in a paragraph
// with a line spacing, which the writer meets after it wrote the paragraphs
// before: their bytes are dropped, and those of the texts around them are
// kept.
std::vector<CWebText*> TextsOf(CTextOnPage& page, int count)
{
    std::vector<CWebText*> texts{page.m_pText};
    for (int i = 1; i < count; ++i)
    {
        CWebText* text = new CWebText(wxRect(10, 20 + i, 200, 120));
        text->m_strID = wxString::Format("Text%d", i + 1);
        text->m_nObjectID = i + 1;
        text->m_nContainerID = -1;
        text->m_pDoc = &page.m_doc;
        text->m_pPageItem = page.m_pItem;
        page.m_pItem->m_Page.m_arrObjects.push_back(text);
        texts.push_back(text);
    }
    wxRichTextAttr spaced = Aligned(wxTEXT_ALIGNMENT_LEFT);
    spaced.SetLineSpacing(wxTEXT_ATTR_LINE_SPACING_TWICE);
    for (size_t i = 0; i < texts.size(); ++i)
    {
        const size_t length = i % 50 == 7 ? 70000 : 20 + i % 300;
        CBufferBuilder builder(texts[i]->GetBuffer());
        builder.Paragraph({{wxString::Format("Text %d ", static_cast<int>(i)), Font() + Bold()},
                           {wxString(static_cast<wchar_t>('a' + i % 26), length), Font("Arial", 12)}});
        if (i % 13 == 5)
            builder.Text("spaced", spaced);
    }
    return texts;
}

// The page bytes of each text, as its HTML string gives them.
std::vector<std::string> HtmlBytesOf(const std::vector<CWebText*>& texts)
{
    std::vector<std::string> bytes;
    for (CWebText* text : texts)
        bytes.push_back(CPageBuffer(text->GetHTMLCode(false)).Bytes());
    return bytes;
}

// Many texts asked about in one generation, each written after all were
// asked.
TEST(TextPageBytes, BytesOfManyTextsAreKeptApart)
{
    CTextOnPage page(3);
    const std::vector<CWebText*> texts = TextsOf(page, 400);
    const std::vector<std::string> expected = HtmlBytesOf(texts);
    CWebText::CRunSummaryScope runs;
    for (CWebText* text : texts)
        EXPECT_FALSE(text->MayHoldScriptCall());
    for (size_t i = 0; i < texts.size(); ++i)
    {
        CPageBuffer appended;
        texts[i]->WriteHTMLCode(appended, false);
        EXPECT_EQ(appended.Bytes(), expected[i]) << i;
    }
}

// The writer says its HTML may hold a file or smart link whenever it does:
// a scheme in run texts of every short length, at every place, alone or
// split over two runs with no tag between them.
TEST(TextPageBytes, WriterTellsEveryFileLinkItWrites)
{
    const wxString schemes[] = {"file://", "smartlink://"};
    for (const wxString& scheme : schemes)
    {
        for (size_t length = scheme.length(); length <= 24; ++length)
        {
            for (size_t at = 0; at + scheme.length() <= length; ++at)
            {
                wxString text('a', length);
                text.replace(at, scheme.length(), scheme);
                SCOPED_TRACE(Ascii(text));
                for (size_t split = 0; split < length; split += 3)
                {
                    wxRichTextAttr noLink = Font();
                    noLink.SetURL(wxString());
                    wxRichTextBuffer buffer;
                    if (split == 0)
                        CBufferBuilder(buffer).Paragraph({{text, Font()}});
                    else
                        CBufferBuilder(buffer).Paragraph({{text.Left(split), Font()}, {text.Mid(split), noLink}});
                    wxRichTextHTMLExHandler writer;
                    writer.SetFlags(wxRICHTEXT_HANDLER_NO_HEADER_FOOTER);
                    const wxString html = writer.SaveToString(&buffer);
                    ASSERT_TRUE(html.Contains(scheme)) << html;
                    EXPECT_TRUE(writer.MayHoldFileLink()) << split;
                }
            }
        }
    }
}

// Run texts, font faces, style names and every field of a link may hold
// any character; what the writer makes of them is ASCII, so the string, the
// page's bytes and the toolkit's stream (which drops a part it cannot
// write as UTF-8) all hold the same text.
TEST(TextPageBytes, WriterWritesOnlyAscii)
{
    const wxString odd[] = {wxString(L"caf\u00e9"), wxString(L"\U0001F600"), wxString(L"x\xD800y"),
                            wxString(L"\xDFFF"), wxString(L"\xFFFF\xE000")};
    for (const wxString& value : odd)
    {
        SCOPED_TRACE(Ascii(value.Clone().Upper()));
        wxRichTextBuffer buffer;
        CBufferBuilder(buffer, Font(wxS("Base ") + value))
            .Text(value)
            .Paragraph({{value, Font(value, 12)},
                        {wxS("named"), Named(value)},
                        {wxS("h"), Named("h2")},
                        {value, LinkTo(wxS("https://example.com/") + value, value, value)}})
            .Paragraph({{wxS("script"), LinkTo(wxS("javascript:go('") + value + wxS("')"))}})
            .Text(value, Bullet(60))
            .Text(value, Indented(100, -40));
        for (int mode = 0; mode < 3; ++mode)
        {
            SCOPED_TRACE(mode);
            wxRichTextHTMLExHandler writer;
            writer.SetFlags(wxRICHTEXT_HANDLER_NO_HEADER_FOOTER);
            writer.m_nMode = mode;
            const wxString html = writer.SaveToString(&buffer);
            EXPECT_TRUE(IsAscii(html));
            CPageBuffer bytes;
            writer.SaveToBuffer(&buffer, bytes);
            EXPECT_EQ(bytes.Bytes(), Ascii(html));
            wxMemoryOutputStream stream;
            EXPECT_TRUE(writer.SaveFile(&buffer, stream));
            const wxStreamBuffer* written = stream.GetOutputStreamBuffer();
            EXPECT_EQ(std::string(static_cast<const char*>(written->GetBufferStart()),
                                  static_cast<size_t>(written->GetIntPosition())),
                      Ascii(html));
        }
    }
}

// A run's text as the writer writes it, against the rule it was always
// written by: EscapeText, then line breaks as "<br>" and apostrophes back.
TEST(TextPageBytes, RunTextIsEscapedAsByEscapeText)
{
    const auto reference = [](const wxString& text) {
        wxString escaped = EscapeText(text);
        escaped.Replace(wxString(wxRichTextLineBreakChar), wxS("<br>"));
        escaped.Replace(wxS("&apos;"), wxS("'"));
        return escaped;
    };
    const wxString texts[] = {
        "",
        "plain text, with punctuation: (a) [b] {c} ~`!@#$%^*_-+=|\\/?;",
        " leading and trailing ",
        "two  blanks, three   and four    ",
        "  ",
        " ",
        "Tom's \"quote\" <b> & co",
        "&apos; &amp; &#39;",
        wxString("one") + wxRichTextLineBreakChar + "two" + wxRichTextLineBreakChar,
        "lines\nand\r\nends\r",
        " \r  \n ",
        wxString(L"caf\u00e9 \u20ac \u00e9t\u00e9 \u0416 \u4e2d\u6587"),
        wxString(L"a\U0001F600b \xD800 \xDFFF \xFFFF \xE000"),
        wxString(L"\x01\x1F\x7F\x80\x9F\xA0\xFF"),
        wxString(L"\u00e9  \u00e9"),
        wxString(L"\u2018quoted\u2019 \u201cand\u201d \u2013 \u2014 \u2026"),
    };
    // Short texts, as most runs are, with a blank, two blanks, a colon, an
    // escape or a character beyond ASCII at every place, and blanks at
    // both ends.
    std::vector<wxString> all(std::begin(texts), std::end(texts));
    const wxString marks[] = {" ", "  ", ":", "&", wxString(L"\u00e9"), "<br", " :", "('", "\x7f"};
    for (size_t length = 1; length <= 35; ++length)
    {
        for (size_t at = 0; at < length; ++at)
        {
            for (const wxString& mark : marks)
            {
                wxString text('a', length);
                text.replace(at, std::min(mark.length(), length - at), mark);
                all.push_back(text);
            }
        }
        all.push_back(" " + wxString('b', length) + " ");
    }
    // Texts longer than a stretch the writer makes room for at once, marked
    // about the places where eight characters and the stretches meet.
    for (const size_t length : {63, 64, 65, 71, 72, 73, 129, 200})
    {
        for (const size_t at : {0, 7, 8, 15, 56, 62, 63, 64, 65, 71, 72, 127, 128})
        {
            for (const wxString& mark : marks)
            {
                if (at >= length)
                    continue;
                wxString text('a', length);
                text.replace(at, std::min(mark.length(), length - at), mark);
                all.push_back(text);
            }
        }
        all.push_back(wxString(L'\u20ac', length));
    }
    for (const wxString& text : all)
    {
        SCOPED_TRACE(Ascii(reference(text)));
        wxString html = "<x>";
        wxRichTextHTMLExHandler::AppendRunText(html, text);
        EXPECT_EQ(html, "<x>" + reference(text));
        // Asked again, the kept escapes give the same.
        wxString again;
        wxRichTextHTMLExHandler::AppendRunText(again, text);
        EXPECT_EQ(again, reference(text));
        // Written as the page's bytes, after what the page holds already.
        CPageBuffer bytes(wxString(L"<x \u00e4>"));
        wxRichTextHTMLExHandler::AppendRunText(bytes, text);
        EXPECT_EQ(bytes.Bytes(), CPageBuffer(wxString(L"<x \u00e4>") + reference(text)).Bytes());
    }
}

// The tags the writer keeps for a kind of run, short or long, are written
// the same when first made and when kept: faces of every length about the
// size of the tags kept in one piece, each run written twice in a text and
// the text written twice.
TEST(TextPageBytes, KeptRunTagsOfEveryLengthAreWrittenWhole)
{
    for (size_t length = 20; length <= 100; ++length)
    {
        const wxString face = "F" + wxString('x', length);
        SCOPED_TRACE(length);
        CTextOnPage page(3);
        CWebText& text = *page.m_pText;
        CBufferBuilder(text.GetBuffer())
            .Paragraph({{"one", Font(face) + Bold()}, {" two", Font()}, {"three", Font(face) + Bold()}});
        const std::string span = "<span style=\"font-family:" + Ascii(face) + ";\"><strong>";
        const std::string expected = span + "one</strong></span> two" + span + "three</strong></span>";
        for (int save = 0; save < 2; ++save)
        {
            CPageBuffer bytes;
            text.WriteHTMLCode(bytes, false);
            EXPECT_NE(bytes.Bytes().find(expected), std::string::npos) << bytes.Bytes();
            EXPECT_EQ(bytes.Bytes(), CPageBuffer(text.GetHTMLCode(false)).Bytes());
        }
    }
}

// The style rules a text writes into the page's bytes are those it answers
// as a string, for each setting the rules depend on and for the kinds built
// on a text, which write rules of their own.
TEST(TextPageBytes, AppendedRulesAreThoseOfTheTextsCss)
{
    struct SCase
    {
        const char* name;
        std::function<void(CWebText&)> setUp;
    };
    const SCase cases[] = {
        {"defaults", [](CWebText&) {}},
        {"transparent, bordered, rounded",
         [](CWebText& t) {
             t.m_nFillType = FillTransparent;
             t.m_nBorderStyle = 2;
             t.m_nBorderWidth = 3;
             t.m_colBorder = wxColour(0x12, 0xAB, 0xEF);
             t.m_nBorderRadius = 7;
         }},
        {"no border style", [](CWebText& t) { t.m_nBorderStyle = 0; }},
        {"the last border style", [](CWebText& t) { t.m_nBorderStyle = kBorderStyleCount - 1; }},
        {"border styles the editor does not know",
         [](CWebText& t) {
             t.m_nBorderStyle = kBorderStyleCount;
             t.m_nBorderWidth = -1;
         }},
        {"a negative border style", [](CWebText& t) { t.m_nBorderStyle = -3; }},
        {"solid fill, unset border colour",
         [](CWebText& t) {
             t.m_nFillType = FillSolid;
             t.m_colFill = wxColour(0xFE, 0xDC, 0xBA);
             t.m_colBorder = wxColour();
         }},
        {"gradient fill",
         [](CWebText& t) {
             t.m_nFillType = FillGradient;
             t.m_colFill = *wxRED;
             t.m_colFill2 = *wxBLUE;
         }},
        {"overflow auto, padding, centred",
         [](CWebText& t) {
             t.m_nOverflow = 3;
             t.m_nPaddingLeft = 1;
             t.m_nPaddingTop = 2;
             t.m_nPaddingRight = 3;
             t.m_nPaddingBottom = 4;
             t.m_nHorizontalAlign = 2;
         }},
        {"overflow scroll, justified", [](CWebText& t) { t.m_nOverflow = 2; t.m_nHorizontalAlign = 4; }},
        {"overflow hidden, right", [](CWebText& t) { t.m_nOverflow = 1; t.m_nHorizontalAlign = 3; }},
        {"negative padding and width",
         [](CWebText& t) {
             t.m_nPaddingLeft = -5;
             t.m_nBorderWidth = 200;
             t.m_nCompatibility = 1;
         }},
        {"opacity and shadow",
         [](CWebText& t) {
             t.m_nOpacity = 45;
             t.m_nShadowOffsetX = 2;
             t.m_nShadowOffsetY = -3;
             t.m_nShadowBlur = 4;
             t.m_colShadow = wxColour(1, 2, 3);
         }},
        {"blur alone", [](CWebText& t) { t.m_nShadowBlur = 6; }},
        {"optimized lines", [](CWebText& t) { t.m_nCompatibility = 1; }},
        {"line spacing",
         [](CWebText& t) {
             wxRichTextAttr spaced = Aligned(wxTEXT_ALIGNMENT_LEFT);
             spaced.SetLineSpacing(wxTEXT_ATTR_LINE_SPACING_TWICE);
             CBufferBuilder(t.GetBuffer()).Text("spaced", spaced);
         }},
        {"a named style", [](CWebText& t) { t.m_strStyle = "Heading"; }},
        {"published as a picture", [](CWebText& t) { t.m_bPublishAsImage = true; t.m_nCompatibility = 1; }},
        {"an id to escape", [](CWebText& t) { t.m_strID = wxString(L"T\u00fcxt 1"); t.m_nCompatibility = 1; }},
        {"an id beyond Unicode's planes", [](CWebText& t) { t.m_strID = wxString(L"x\xD800y"); }},
        {"a plain id of 64 characters",
         [](CWebText& t) {
             t.m_strID = wxString('a', 60) + "-_9Z";
             t.m_nCompatibility = 1;
         }},
        {"a plain id longer than 64 characters", [](CWebText& t) { t.m_strID = wxString('b', 90); }},
        {"an id longer than 64 characters to escape", [](CWebText& t) { t.m_strID = wxString('c', 80) + " x"; }},
        {"an empty id", [](CWebText& t) { t.m_strID.clear(); }},
        {"an id ending in a colon", [](CWebText& t) { t.m_strID = "Text1:"; }},
        {"an id starting with a blank", [](CWebText& t) { t.m_strID = " Text1"; }},
        {"an unknown animation and a transition",
         [](CWebText& t) {
             CAnimation animation;
             animation.m_strName = "NoSuchAnimation";
             t.m_arrAnimations.Add(animation);
             CTransition transition;
             transition.m_nTrigger = 1;
             t.m_arrTransitions.Add(transition);
         }},
    };
    const std::function<CWebText*()> kinds[] = {
        [] { return new CWebText(wxRect(10, 20, 200, 120)); },
        [] { return new CWebMarquee(wxRect(10, 20, 200, 40)); },
        [] { return new CWebTableCell(wxRect(10, 20, 80, 30)); },
    };
    for (const SCase& c : cases)
    {
        for (size_t kind = 0; kind < std::size(kinds); ++kind)
        {
            SCOPED_TRACE(std::string(c.name) + ", kind " + std::to_string(kind));
            CTextOnPage page(3);
            CWebText* object = kinds[kind]();
            object->m_strID = "Kind1";
            object->m_pDoc = &page.m_doc;
            object->m_pPageItem = page.m_pItem;
            page.m_pItem->m_Page.m_arrObjects.push_back(object);
            c.setUp(*object);
            CPageBuffer expected(wxString(L"a {} \u00e4\r\n"));
            expected += object->GetCSS();
            CPageBuffer appended(wxString(L"a {} \u00e4\r\n"));
            object->AppendCSS(appended);
            EXPECT_EQ(appended.Bytes(), expected.Bytes());
        }
    }
}

// What the page asks a text about its links and calls, one walk through its
// runs answering all of it: a script address is found in the addresses
// only, never in another field of a link.
TEST(TextRunQuestions, PopupScriptsAreLookedForInTheAddressesAlone)
{
    struct SCase
    {
        const char* address;
        const char* title;
        const char* asked;
        bool found;
    };
    const SCase cases[] = {
        {"javascript:popupwnd('a.html','x')", "", "javascript:popupwnd(", true},
        {"javascript:displaylightbox(['a.jpg'])", "", "javascript:displaylightbox(", true},
        {"javascript:displaylightbox(['a.jpg'])", "", "javascript:popupwnd(", false},
        {"https://example.com/javascript:popupwnd(", "", "javascript:popupwnd(", true},
        {"https://example.com/", "javascript:popupwnd(", "javascript:popupwnd(", false},
        {"https://example.com/popupwnd(", "", "popupwnd(", true},
        {"https://example.com/", "", "example.com", true},
        {"https://example.com/", "", "javascript:", false},
        {"", "javascript:popupwnd(", "javascript:popupwnd(", false},
        {"JAVASCRIPT:popupwnd('a.html')", "", "javascript:popupwnd(", false},
        {"JAVASCRIPT:popupwnd('a.html')", "", "JAVASCRIPT:popupwnd(", true},
        {"a:b:javascript:popupwnd('a.html')", "", "javascript:popupwnd(", true},
        {"java:script:popupwnd(", "", "javascript:popupwnd(", false},
        {"javascrip:popupwnd(", "", "popupwnd(", true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.address) + " / " + c.asked);
        CTextOnPage page(3);
        CWebText& text = *page.m_pText;
        CRichTextLink link(c.address, "_blank", c.title);
        CBufferBuilder(text.GetBuffer()).Paragraph({{"see ", Font()}, {"this", Font() + Link(link)}});
        CWebText::CRunSummaryScope runs;
        EXPECT_EQ(text.IncludePopupScript(c.asked), c.found);
        // Asked again within the same pass.
        EXPECT_EQ(text.IncludePopupScript(c.asked), c.found);
    }
}

// Whether a text may hold a script call, against what its published HTML
// holds: every text whose HTML holds a call's opening says it may. A face
// without its flag (left behind when the flag is taken off) is not written,
// and does not count.
TEST(TextRunQuestions, ScriptCallsAreLookedForInTextsAndNames)
{
    const wxString longPlain = wxString('x', 70) + wxS(" it's (not) a call ") + wxString('y', 40);
    struct SCase
    {
        wxString run;
        wxString face;
        bool faceFlag;
        bool mayHoldCall;
    };
    const SCase cases[] = {
        {"ShowObject('Text2')", "Arial", true, true},
        {"plain text", "Arial", true, false},
        {"(", "Arial", true, false},
        {"'(", "Arial", true, false},
        {"'", "Arial", true, false},
        {"a (' b", "Arial", true, true},
        {"('", "Arial", true, true},
        {"''('", "Arial", true, true},
        {"x", "Face('", true, true},
        {"xxxxxx('", "Arial", true, true},
        {"xxxxxxx('", "Arial", true, true},
        {"('xxxxxxx", "Arial", true, true},
        {"x", "Long Face('", true, true},
        {"", "Arial", true, false},
        {longPlain, "Arial", true, false},
        {longPlain + wxS("('"), "Arial", true, true},
        {wxS("('") + longPlain, "Arial", true, true},
        {longPlain + wxS("(") + longPlain + wxS("'"), "Arial", true, false},
        {"x", "Face('", false, false},
        {"x(')", "Face('", false, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.run + " / " + c.face + (c.faceFlag ? "" : " (no flag)"));
        CTextOnPage page(3);
        CWebText& text = *page.m_pText;
        wxRichTextAttr runStyle = Font(c.face);
        if (!c.faceFlag)
            runStyle.SetFlags(runStyle.GetFlags() & ~wxTEXT_ATTR_FONT_FACE);
        CBufferBuilder(text.GetBuffer()).Paragraph({{"a", Font()}, {c.run, runStyle}});
        CWebText::CRunSummaryScope runs;
        EXPECT_EQ(text.MayHoldScriptCall(), c.mayHoldCall);
        if (text.GetHTMLCode(false).Contains(wxS("('")))
        {
            EXPECT_TRUE(text.MayHoldScriptCall());
        }
    }
}

// A call's opening made of two runs written one after the other: the
// writer tells it where nothing stands between their texts (runs joined as
// alike, or runs whose tags are none), and a tag between them keeps it
// apart. Texts short and long, so that the apostrophe is looked at one
// character at a time, in a block of eight, or in a run of blanks.
TEST(TextRunQuestions, ScriptCallsMadeOfTwoRunsAreTold)
{
    const wxRichTextAttr centred = Font() + Aligned(wxTEXT_ALIGNMENT_CENTRE);
    struct SCase
    {
        wxString first;
        wxRichTextAttr firstStyle;
        wxString second;
        wxRichTextAttr secondStyle;
        bool mayHoldCall;
    };
    const SCase cases[] = {
        {"ShowObject(", Font(), "'Text2')", Font(), true},
        {"(", Font(), "'", Font(), true},
        {"ShowObject(", Font(), "'Text2')", centred, true},
        {"xxxxxxxxxx(", Font(), "'yyyyyyyyyyy", centred, true},
        {"(", Font(), "'  x", centred, true},
        {"ShowObject(", Font(), "'Text2')", Font() + Italic(), false},
        {"ShowObject(", Font(), "'Text2')", Font() + LinkTo("https://example.com/"), false},
        {"ShowObject", Font(), "'(Text2)", centred, false},
        {"ShowObject(", Font("Times"), "x'", Font("Times"), false},
        {"x", Font("Face('") + Named("Note"), "y", Font(), true},
        {"x", Font("Face('"), "y", Font("Face('"), true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.first + " / " + c.second);
        CTextOnPage page(3);
        CWebText& text = *page.m_pText;
        CBufferBuilder(text.GetBuffer()).Paragraph({{c.first, c.firstStyle}, {c.second, c.secondStyle}});
        CWebText::CRunSummaryScope runs;
        EXPECT_EQ(text.MayHoldScriptCall(), c.mayHoldCall);
        if (text.GetHTMLCode(false).Contains(wxS("('")))
        {
            EXPECT_TRUE(text.MayHoldScriptCall());
        }
    }
}

// A call's opening at every place of short and long run texts, whole, or
// split over two runs joined in the HTML or written one after the other,
// is told; an apostrophe before its bracket is not.
TEST(TextRunQuestions, ScriptCallsAreToldAtEveryPlaceOfARunText)
{
    for (const size_t length : {2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 24, 31, 32, 33, 63, 64, 65, 70})
    {
        for (size_t at = 0; at + 2 <= length; ++at)
        {
            for (const wxString mark : {"('", "'("})
            {
                wxString run('a', length);
                run.replace(at, 2, mark);
                SCOPED_TRACE(run);
                const bool call = mark == "('";
                // Whole, split between the mark's two characters, and
                // split before the mark.
                for (const size_t split : {size_t(0), at + 1, at})
                {
                    if (split == at && at == 0)
                        continue;
                    CTextOnPage page(3);
                    CWebText& text = *page.m_pText;
                    if (split == 0)
                        CBufferBuilder(text.GetBuffer()).Paragraph({{run, Font()}});
                    else
                        CBufferBuilder(text.GetBuffer())
                            .Paragraph({{run.substr(0, split), Font()}, {run.substr(split), Font()}});
                    if (split == 0)
                    {
                        // Asked while no page is generated, the walk looks
                        // through the run's text itself.
                        EXPECT_EQ(text.MayHoldScriptCall(), call);
                    }
                    CWebText::CRunSummaryScope runs;
                    EXPECT_EQ(text.MayHoldScriptCall(), call) << split;
                }
                // Split into runs written apart, with no tag between them.
                for (const size_t split : {at + 1, at})
                {
                    if (split == 0)
                        continue;
                    CTextOnPage page(3);
                    CWebText& text = *page.m_pText;
                    CBufferBuilder(text.GetBuffer())
                        .Paragraph({{run.substr(0, split), Font()},
                                    {run.substr(split), Font() + Aligned(wxTEXT_ALIGNMENT_CENTRE)}});
                    CWebText::CRunSummaryScope runs;
                    EXPECT_EQ(text.MayHoldScriptCall(), call) << split;
                }
            }
        }
    }
}

// The answers of the one walk through a text's runs against a walk through
// every part by the toolkit's own classes, as the runs were always walked:
// every part counts for the calls, the links and named styles are those of
// the runs of the paragraphs directly in the buffer, in order. Texts of
// paragraphs and runs alone, and texts whose paragraphs hold a box of
// paragraphs of their own or a picture.
TEST(TextRunQuestions, AnswersAreThoseOfAWalkThroughEveryPart)
{
    struct SReference
    {
        std::vector<wxString> m_Links; // the addresses
        wxArrayString m_Styles;
        bool m_bMayHoldCall = false;

        static bool Holds(const wxString& text) { return text.Contains(wxS("('")); }
        // role: 2 the buffer, 1 a paragraph directly in it, 0 another part.
        void Visit(wxRichTextObject* object, int role, bool runOfParagraph)
        {
            const wxRichTextAttr& attributes = object->GetAttributes();
            if ((attributes.HasURL() && Holds(attributes.GetURL())) ||
                (attributes.HasFontFaceName() && Holds(attributes.GetFontFaceName())) ||
                (attributes.HasCharacterStyleName() && Holds(attributes.GetCharacterStyleName())) ||
                (attributes.HasParagraphStyleName() && Holds(attributes.GetParagraphStyleName())) ||
                (attributes.HasListStyleName() && Holds(attributes.GetListStyleName())))
                m_bMayHoldCall = true;
            if (wxRichTextPlainText* run = wxDynamicCast(object, wxRichTextPlainText))
            {
                m_bMayHoldCall = m_bMayHoldCall || Holds(run->GetText());
                if (runOfParagraph && !run->GetText().empty())
                {
                    if (CRichTextLink::HasLink(attributes))
                        m_Links.push_back(CRichTextLink::FromAttributes(attributes).m_strURL);
                    const wxString& style = attributes.GetCharacterStyleName();
                    if (!style.empty() && m_Styles.Index(style) == wxNOT_FOUND)
                        m_Styles.Add(style);
                }
                return;
            }
            wxRichTextCompositeObject* composite = wxDynamicCast(object, wxRichTextCompositeObject);
            if (!composite)
                return;
            for (wxRichTextObjectList::compatibility_iterator node = composite->GetChildren().GetFirst(); node;
                 node = node->GetNext())
            {
                wxRichTextObject* child = node->GetData();
                Visit(child, role == 2 && wxDynamicCast(child, wxRichTextParagraph) ? 1 : 0, role == 1);
            }
        }
    };
    // A box of paragraphs of its own, standing in a paragraph of the text.
    const auto addBox = [](wxRichTextBuffer& buffer, const std::vector<std::pair<wxString, wxRichTextAttr>>& runs) {
        wxRichTextParagraph* outer = wxDynamicCast(buffer.GetChildren().GetLast()->GetData(), wxRichTextParagraph);
        wxRichTextBox* box = new wxRichTextBox(outer);
        wxRichTextAttr style = Aligned(wxTEXT_ALIGNMENT_LEFT);
        wxRichTextParagraph* inner = new wxRichTextParagraph(box, &style);
        for (const auto& [text, attributes] : runs)
        {
            wxRichTextAttr runStyle = attributes;
            inner->AppendChild(new wxRichTextPlainText(text, inner, &runStyle));
        }
        box->AppendChild(inner);
        outer->AppendChild(box);
        buffer.UpdateRanges();
    };
    wxRichTextAttr faceWithoutFlag = Font("Face('");
    faceWithoutFlag.SetFlags(faceWithoutFlag.GetFlags() & ~wxTEXT_ATTR_FONT_FACE);
    wxRichTextAttr nameWithoutFlag = Named("Note");
    nameWithoutFlag.SetFlags(nameWithoutFlag.GetFlags() & ~wxTEXT_ATTR_CHARACTER_STYLE_NAME);
    wxRichTextAttr paragraphName = Aligned(wxTEXT_ALIGNMENT_LEFT);
    paragraphName.SetParagraphStyleName("Head('");
    const wxRichTextAttr boxLink = Font() + LinkTo("javascript:popupwnd('box.html')", "", "boxed");
    wxRichTextAttr spacedParagraph = Aligned(wxTEXT_ALIGNMENT_LEFT);
    spacedParagraph.SetLineSpacing(wxTEXT_ATTR_LINE_SPACING_TWICE);
    struct SCase
    {
        const char* name;
        std::vector<std::vector<std::pair<wxString, wxRichTextAttr>>> paragraphs;
        std::vector<std::pair<wxString, wxRichTextAttr>> box; // in the last paragraph, when not empty
        bool picture;
        wxRichTextAttr lastParagraphStyle;
    };
    const SCase cases[] = {
        {"runs",
         {{{"see ", Font()}, {"this", Font() + LinkTo("https://example.com/a", "_blank", "c")}},
          {{"and ", Font() + Named("Note")}, {"that", Font() + LinkTo("javascript:popupwnd('a.html')")}}},
         {},
         false,
         Aligned(wxTEXT_ALIGNMENT_LEFT)},
        {"names without their flags",
         {{{"x", faceWithoutFlag}, {"y", nameWithoutFlag}}, {{"z", Font() + Named("Other")}}},
         {},
         false,
         Aligned(wxTEXT_ALIGNMENT_LEFT)},
        {"a call in a paragraph's style name", {{{"x", Font()}}}, {}, false, paragraphName},
        {"a call in a run", {{{"ShowObject('Text2')", Font()}}, {{"", Font() + Named("Empty")}}}, {}, false,
         Aligned(wxTEXT_ALIGNMENT_LEFT)},
        {"a box in a paragraph",
         {{{"see ", Font()}, {"here", Font() + LinkTo("https://example.com/b")}}},
         {{"boxed ", Font() + Named("Boxed")}, {"link", boxLink}},
         false,
         Aligned(wxTEXT_ALIGNMENT_LEFT)},
        {"a box without links, and a picture",
         {{{"plain", Font() + Named("Note")}}},
         {{"ShowObject('x')", Font()}},
         true,
         Aligned(wxTEXT_ALIGNMENT_LEFT)},
        // The writer walks the runs while the paragraphs before have none.
        {"a line spacing in the last paragraph",
         {{{"see ", Font() + Named("Note")}, {"this", Font() + LinkTo("https://example.com/a", "_blank", "c")}},
          {{"and ", Font()}, {"that", Font() + LinkTo("javascript:popupwnd('a.html')")}}},
         {},
         false,
         spacedParagraph},
        {"a line spacing in the last paragraph, a call before",
         {{{"ShowObject('Text2')", Font()}}, {{"x", Font() + Named("Other")}}},
         {},
         false,
         spacedParagraph},
    };
    const wxString asked[] = {"javascript:popupwnd(", "https://example.com/", "example.com/b", "box.html",
                              "javascript:displaylightbox("};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTextOnPage page(3);
        CWebText& text = *page.m_pText;
        CBufferBuilder builder(text.GetBuffer());
        for (size_t i = 0; i < c.paragraphs.size(); ++i)
            builder.Paragraph(c.paragraphs[i],
                              i + 1 == c.paragraphs.size() ? c.lastParagraphStyle : Aligned(wxTEXT_ALIGNMENT_LEFT));
        if (!c.box.empty())
            addBox(text.GetBuffer(), c.box);
        if (c.picture)
            builder.Picture();
        SReference reference;
        reference.Visit(&text.GetBuffer(), 2, false);

        CWebText::CRunSummaryScope runs;
        EXPECT_EQ(text.MayHoldScriptCall(), reference.m_bMayHoldCall);
        wxArrayString styles;
        text.GetStyles(styles);
        EXPECT_EQ(styles, reference.m_Styles);
        for (const wxString& question : asked)
        {
            SCOPED_TRACE(question);
            bool found = false;
            for (const wxString& address : reference.m_Links)
                found = found || address.Contains(question);
            EXPECT_EQ(text.IncludePopupScript(question), found);
        }
    }
}

// The page's questions about a run's stored link, of every length from
// empty to longer than most, with and without a target, title and class,
// script calls and the script scheme at every place, are answered by the
// link's fields: the address up to the first separator, the class after
// the third, a call's opening anywhere in the stored text.
TEST(TextRunQuestions, LinkQuestionsAreThoseOfTheStoredLinksFields)
{
    const wxString separator(CRichTextLink::Separator);
    const auto join = [&separator](const std::vector<wxString>& fields) {
        wxString stored;
        for (size_t i = 0; i < fields.size(); ++i)
            stored += (i == 0 ? wxString() : separator) + fields[i];
        return stored;
    };
    std::vector<wxString> links;
    for (size_t k = 0; k <= 48; ++k)
    {
        const wxString pad(static_cast<wchar_t>('a' + k % 26), k);
        for (const wxString& address :
             {wxString("https://e.com/") + pad, wxString("javascript:popupwnd('p.html')") + pad, pad,
              pad + wxString("javascript:x"), wxString("x:") + pad, pad + "('"})
        {
            links.push_back(address);
            links.push_back(join({address, "_blank"}));
            links.push_back(join({address, "", "Title"}));
            links.push_back(join({address, "_top", "Ti('tle", "c"}));
            links.push_back(join({address, "", "", "cls"}));
            links.push_back(join({address, "", "", ""}));
            links.push_back(join({address, "", "", "", "more"}));
            links.push_back(join({"", "_blank", "", "c"}) + pad);
            links.push_back(separator + address);
        }
    }
    const wxString asked[] = {"javascript:popupwnd(", "javascript:", "https://e.com/", "x:", "('"};
    for (const wxString& stored : links)
    {
        SCOPED_TRACE(std::string(stored.utf8_str()));
        CTextOnPage page(3);
        CWebText& text = *page.m_pText;
        wxRichTextAttr link = Font();
        link.SetURL(stored);
        CBufferBuilder(text.GetBuffer()).Paragraph({{"see ", Font()}, {"here", link}});

        const size_t first = stored.find(separator);
        const size_t addressLength = first == wxString::npos ? stored.length() : first;
        std::vector<wxString> fields;
        for (size_t from = 0;;)
        {
            const size_t end = stored.find(separator, from);
            fields.push_back(stored.substr(from, end == wxString::npos ? wxString::npos : end - from));
            if (end == wxString::npos)
                break;
            from = end + 1;
        }
        // The class field holds at least its first character.
        const bool linkClass = fields.size() >= 4 && !fields[3].empty();

        CWebText::CRunSummaryScope runs;
        EXPECT_EQ(text.MayHoldScriptCall(), stored.Contains(wxS("('")));
        for (const wxString& question : asked)
        {
            SCOPED_TRACE(std::string(question.utf8_str()));
            const size_t at = stored.find(question);
            const bool expected = addressLength != 0 && at != wxString::npos && at + question.length() <= addressLength;
            EXPECT_EQ(text.IncludePopupScript(question), expected);
        }
        wxArrayString classes;
        text.GetLinkClasses(classes);
        EXPECT_EQ(!classes.empty(), linkClass && addressLength != 0) << classes.size();
    }
}

// Whether a text has line spacing, asked while its page is generated,
// against the paragraphs' combined attributes: the basic style's spacing,
// each paragraph's own over it. A breakpoint loaded meanwhile has the
// runs looked through again.
TEST(TextRunQuestions, LineSpacingIsThatOfTheParagraphsCombinedAttributes)
{
    // spacing 0: not set at all.
    struct SCase
    {
        int basic;
        int first;
        int second;
    };
    const SCase cases[] = {
        {0, 0, 0},   {15, 0, 0},  {15, 10, 10}, {10, 20, 0}, {0, 0, 20},
        {20, 20, 20}, {10, 0, 15}, {0, 10, 10}, {15, 10, 0}, {0, 15, 0},
    };
    const auto combined = [](wxRichTextBuffer& buffer) {
        bool any = false;
        for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            const wxRichTextAttr attr = static_cast<wxRichTextParagraph*>(node->GetData())->GetCombinedAttributes();
            any = any || (attr.HasLineSpacing() && attr.GetLineSpacing() != 0 &&
                          attr.GetLineSpacing() != wxTEXT_ATTR_LINE_SPACING_NORMAL);
        }
        return any;
    };
    const auto spaced = [](int spacing) {
        wxRichTextAttr own = Aligned(wxTEXT_ALIGNMENT_LEFT);
        if (spacing != 0)
            own.SetLineSpacing(spacing);
        return own;
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.basic) + " " + std::to_string(c.first) + " " + std::to_string(c.second));
        CTextOnPage page(3);
        CWebText& text = *page.m_pText;
        wxRichTextAttr basic = Font();
        if (c.basic != 0)
            basic.SetLineSpacing(c.basic);
        CBufferBuilder(text.GetBuffer(), basic).Text("a", spaced(c.first)).Text("b", spaced(c.second));
        const bool expected = combined(text.GetBuffer());
        EXPECT_EQ(text.HasLineSpacing(), expected);
        CWebText::CRunSummaryScope runs;
        EXPECT_EQ(text.HasLineSpacing(), expected);
        EXPECT_EQ(text.HasLineSpacing(), expected);
        // A breakpoint's spacing for the second paragraph.
        wxRichTextParagraph* second =
            static_cast<wxRichTextParagraph*>(text.GetBuffer().GetChildren().GetLast()->GetData());
        second->GetAttributes().SetLineSpacing(expected ? wxTEXT_ATTR_LINE_SPACING_NORMAL : 15);
        if (expected)
            static_cast<wxRichTextParagraph*>(text.GetBuffer().GetChildren().GetFirst()->GetData())
                ->GetAttributes()
                .SetLineSpacing(wxTEXT_ATTR_LINE_SPACING_NORMAL);
        text.LoadBreakpointData(0, 0);
        EXPECT_EQ(text.HasLineSpacing(), combined(text.GetBuffer()));
        EXPECT_NE(text.HasLineSpacing(), expected);
    }
}

// The start tag of a run's link against the rule links were always written
// by: the address encoded, then every field made safe for its attribute.
TEST(TextPageBytes, LinkStartTagsAreTheFieldsEncodedAndMadeSafe)
{
    struct SCase
    {
        wxString url;
        wxString target;
        wxString linkClass;
        wxString title = "Title"; // not written
    };
    const SCase cases[] = {
        {"https://example.com/item1?a=1&b=2", "_blank", ""},
        {"https://example.com/item1?a=1&b=2", "_blank", "", "More"},
        {"https://example.com/", "", "menu", "a&b<c>\"d: ('x')"},
        {"https://example.com/", "_blank", "x:y", ""},
        {"page.html", "t:x", "", ""},
        {"page.html", "", "c", ""},
        {"file:", "//x", "", ""},
        {"file:/", "/x", "c", "//"},
        {"page.html#part", "", "menu"},
        {"page.html#one#two", "_self", ""},
        {"https://example.com/a b", "", ""},
        {"https://example.com/%41%zz", "", ""},
        {"https://example.com/{x}|[y]^`\\", "", ""},
        {"mailto:me@example.com?subject=\"Hi\"&body=<b>", "_top", "a&b"},
        {wxString(L"https://example.com/\u00fcber"), wxString(L"fr\u00e4me"), wxString(L"kl\u00e4sse")},
        {"javascript:popupwnd('a.html','x',1)", "", ""},
        {"  https://example.com/trimmed  ", "", ""},
        {wxString('x', 90) + "&" + wxString('y', 20), "frame\"quoted", "c<d>"},
        {wxString('z', 79), "t", ""},
        {wxString('z', 78), "t", "c"},
    };
    // Addresses of every short length with a character of each kind at
    // every place: plain, marked ("&", "#", ":", also twice), refused,
    // beyond ASCII, and the "://" of a file link; long enough for two
    // blocks of sixteen characters and a rest.
    std::vector<SCase> all(std::begin(cases), std::end(cases));
    const wxString marks[] = {"&", "#", ":", "##", "\"", "%", "|", "~", wxString(L"\u00e9"), wxString(L"\u0121"),
                              wxString(L"\U0001F600"), "file://", " ", "\x7f", "<", ">", "\\", "^", "`", "{", "}",
                              "[", "]", "!", "/", "?", "=", "@", "\t", wxString(L"\u00ff"), wxString(L"\u8000")};
    for (size_t length = 1; length <= 40; ++length)
    {
        for (size_t at = 0; at < length; ++at)
        {
            for (const wxString& mark : marks)
            {
                wxString url('a', length);
                url.replace(at, std::min(mark.length(), length - at), mark);
                all.push_back({url, "", ""});
            }
        }
    }
    // Stored links about the length the writer writes in one look, with
    // every field.
    for (size_t length = 50; length <= 75; ++length)
        all.push_back({"https://example.com/" + wxString('p', length - 20) + "&q", "_blank", "menu", "More"});
    for (const SCase& c : all)
    {
        SCOPED_TRACE(Ascii(c.url));
        wxRichTextBuffer buffer;
        CBufferBuilder(buffer).Paragraph({{"go", LinkTo(c.url, c.target, c.linkClass)}});
        wxRichTextHTMLExHandler writer;
        writer.SetFlags(wxRICHTEXT_HANDLER_NO_HEADER_FOOTER);
        const wxString html = writer.SaveToString(&buffer);
        const size_t at = html.find("<a ");
        ASSERT_NE(at, wxString::npos) << html;
        const wxString tag = html.substr(at, html.find("\">", at) + 2 - at);
        wxString expected = "<a href=\"" + ToSafeAttribute(EncodeURL(c.url));
        if (!c.target.empty())
            expected += "\" target=\"" + ToSafeAttribute(c.target);
        if (!c.linkClass.empty())
            expected += "\" class=\"" + ToSafeAttribute(c.linkClass);
        expected += "\">";
        EXPECT_EQ(tag, expected);
    }
}
