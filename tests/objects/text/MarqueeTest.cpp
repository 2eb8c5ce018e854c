// The marquee: its start tag and style sheet, the clamping of direction and
// behaviour, its record and its copy, and a published page with formatted
// texts and a marquee checked by the markup checker and in Chromium.
#include "common/ArchiveTestHelpers.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/FileHelpers.h"
#include "html/PublishHandOff.h"
#include "model/Style.h"
#include "objects/text/WebMarquee.h"
#include "tests/html/SiteOperationsHelpers.h"
#include "tests/objects/ObjectTestPage.h"
#include "RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/richtext/richtextbuffer.h>

#include <memory>

using namespace richtexttest;
using namespace sitecheck;

namespace
{
// Lines of the object's code end in \r\n, and BeforeFirst cuts at the \n. The \r stays, which is
// why the expected start tags below end in one. Code without a \n comes back whole.
wxString StartTag(const wxString& html)
{
    return html.BeforeFirst('\n');
}
} // namespace

TEST(Marquee, ANewMarqueeWritesItsStartTagAndDefaults)
{
    objecttest::CTestPage page;
    CWebMarquee* marquee = page.Add(new CWebMarquee(wxRect(10, 20, 200, 40)), 1);
    marquee->m_strID = "Marquee1";
    EXPECT_EQ(marquee->GetName(), "Marquee");
    EXPECT_EQ(marquee->GetImageIndex(), 5);
    EXPECT_TRUE(marquee->m_bEditorScrollbar);
    EXPECT_FALSE(marquee->UseDIV());
    EXPECT_EQ(marquee->GetCustomStyle(), "overflow:hidden;");
    // The $LEFT$, $TOP$, $WIDTH$, $HEIGHT$ and $Z_INDEX$ marks are expected as they stand: the
    // object's own code does not hold the numbers of its rectangle (10, 20, 200, 40). With true
    // the style attribute is gone and the rest of the tag is the same.
    EXPECT_EQ(StartTag(marquee->GetHTMLCode(false)),
              "<marquee direction=\"left\" scrolldelay=\"90\" scrollamount=\"6\" behavior=\"scroll\" loop=\"0\" "
              "style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;z-index:$Z_"
              "INDEX$;\" id=\"Marquee1\">\r");
    EXPECT_EQ(StartTag(marquee->GetHTMLCode(true)),
              "<marquee direction=\"left\" scrolldelay=\"90\" scrollamount=\"6\" behavior=\"scroll\" loop=\"0\" "
              "id=\"Marquee1\">\r");
    EXPECT_TRUE(marquee->GetHTMLCode(false).EndsWith("</marquee>"));
    // A new marquee is not filled, so its background colour is empty although m_colFill holds
    // white. The marquee made below without a page gives its own fill colour once its type is
    // solid.
    EXPECT_EQ(marquee->GetBkColor(), "");
    // A page takes a transparent object's fill colour from its background.
    EXPECT_EQ(marquee->m_colFill, *wxWHITE);
    CWebMarquee alone(wxRect(0, 0, 10, 10));
    alone.m_nFillType = FillSolid;
    EXPECT_EQ(alone.GetBkColor(), "#93BEEB");
}

TEST(Marquee, OutOfRangeValuesAreClampedAndOptionsWritten)
{
    objecttest::CTestPage page;
    CWebMarquee* marquee = page.Add(new CWebMarquee(wxRect(10, 20, 200, 40)), 1);
    marquee->m_strID = "Mq\"1";
    // Both values lie outside what the marquee knows, one above and one below. GetHTMLCode brings
    // them to the nearest end and stores that in the members: 7 becomes 3, written as down, and -2
    // becomes 0, written as scroll.
    marquee->m_Direction = 7;
    marquee->m_Behaviour = -2;
    marquee->m_ScrollAmount = 999;
    marquee->m_ScrollDelay = -5;
    marquee->m_PauseOnHover = true;
    marquee->m_bVisible = false;
    marquee->m_strStyle = "My \"style\"";
    marquee->m_strInsideTag = "data-x=\"1\"";
    marquee->m_strBeforeTag = "<!--before-->";
    marquee->m_strAfterTag = "<!--after-->";
    // The code has to be asked for before the members are looked at, because the clamping happens
    // in this call. Delay and amount are not clamped, so -5 and 999 reach the tag as they are.
    const wxString html = marquee->GetHTMLCode(false);
    EXPECT_EQ(marquee->m_Direction, 3);
    EXPECT_EQ(marquee->m_Behaviour, 0);
    EXPECT_TRUE(html.StartsWith("<!--before--><marquee direction=\"down\" scrolldelay=\"-5\" scrollamount=\"999\" "
                                "behavior=\"scroll\""))
        << html;
    EXPECT_TRUE(html.Contains("height:$HEIGHT$px;visibility:hidden;z-index:$Z_INDEX$;"));
    // Quotes in the style name and the id stay inside their attributes.
    EXPECT_TRUE(html.Contains("class=\"My &quot;style&quot;\" id=\"Mq&quot;1\" onmouseover=\"this.stop()\" "
                              "onmouseout=\"this.start()\" data-x=\"1\">\r\n"))
        << html;
    EXPECT_TRUE(html.EndsWith("</marquee><!--after-->"));
    // The form asked for with true leaves out what belongs to the page: the texts before and after
    // the tag, the typed attributes and the position.
    const wxString dialog = marquee->GetHTMLCode(true);
    EXPECT_FALSE(dialog.Contains("before"));
    EXPECT_FALSE(dialog.Contains("data-x"));
    EXPECT_FALSE(dialog.Contains("style=\""));
}

TEST(Marquee, StyleSheetRule)
{
    objecttest::CTestPage page;
    CWebMarquee* marquee = page.Add(new CWebMarquee(wxRect(10, 20, 200, 40)), 1);
    marquee->m_strID = "Marquee1";
    // The rule is addressed by the object's id. Its border is written at the default width of 0
    // too, and text-align follows m_nHorizontalAlign: left for a new marquee, center for 2.
    wxString css = marquee->GetCSS();
    EXPECT_TRUE(css.StartsWith("#Marquee1\r\n{\r\n")) << css;
    EXPECT_TRUE(css.Contains("   border: 0px #000000 solid;\r\n")) << css;
    EXPECT_TRUE(css.Contains("   text-align: left;\r\n")) << css;
    marquee->m_nHorizontalAlign = 2;
    EXPECT_TRUE(marquee->GetCSS().Contains("   text-align: center;\r\n"));
    marquee->m_strStyle = "Note";
    EXPECT_EQ(marquee->GetCSS(), "") << "a named style gives the look; only transitions remain";
}

TEST(Marquee, RecordRoundTripsCopiesAndRefusesATruncatedRecord)
{
    objecttest::CTestPage page;
    CWebMarquee* marquee = page.Add(new CWebMarquee(wxRect(10, 20, 200, 40)), 1);
    marquee->m_strID = "Marquee1";
    CBufferBuilder(marquee->GetBuffer()).Paragraph({{"News: ", Font() + Bold()}, {"today", Font()}});
    marquee->m_Direction = 2;
    marquee->m_ScrollDelay = 50;
    marquee->m_ScrollAmount = 3;
    marquee->m_Loop = 4;
    marquee->m_Behaviour = 2;
    marquee->m_PauseOnHover = true;
    marquee->m_nBorderWidth = 3;
    marquee->m_colBorder = wxColour(1, 2, 3);
    // Kept for the whole test: the fields are compared after loading it, and further down its
    // front part is cut off at growing lengths.
    const std::vector<unsigned char> bytes = testutil::StoreRecord(*marquee);

    CWebMarquee loaded;
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    // The loaded marquee was not added to a page, so its document is set by hand before the text
    // and the record are asked for.
    loaded.m_pDoc = &page.doc;
    EXPECT_EQ(loaded.GetText(), "News: today");
    EXPECT_EQ(loaded.m_Direction, 2);
    EXPECT_EQ(loaded.m_ScrollDelay, 50);
    EXPECT_EQ(loaded.m_ScrollAmount, 3);
    EXPECT_EQ(loaded.m_Loop, 4);
    EXPECT_EQ(loaded.m_Behaviour, 2);
    EXPECT_TRUE(loaded.m_PauseOnHover);
    EXPECT_EQ(loaded.m_nBorderWidth, 3);
    EXPECT_EQ(loaded.m_colBorder, wxColour(1, 2, 3));
    // The test sets no m_ReservedText, so this is the value a new marquee starts with.
    EXPECT_EQ(loaded.m_ReservedText, "Marquee");
    // A new text's XML gains attributes when it is read; read once, a
    // record is written back byte for byte.
    const std::vector<unsigned char> read = testutil::StoreRecord(loaded);
    CWebMarquee again;
    ASSERT_TRUE(testutil::LoadRecord(read, again));
    EXPECT_EQ(testutil::StoreRecord(again), read) << "read and written again, the same bytes";

    // The marquee made here and the one read from a record are both copied, since the XML of their
    // texts differs.
    for (CWebMarquee* source : {marquee, &loaded})
    {
        const std::vector<unsigned char> record = testutil::StoreRecord(*source);
        std::unique_ptr<CBriselObject> copy(source->Clone(nullptr, nullptr));
        ASSERT_TRUE(wxDynamicCast(copy.get(), CWebMarquee));
        // The two modified flags are taken over by hand, so a difference in them cannot make the
        // comparison of the records fail.
        copy->m_bAssetsModified = source->m_bAssetsModified;
        copy->m_bFilesModified = source->m_bFilesModified;
        EXPECT_EQ(testutil::StoreRecord(*copy), record);
    }
    std::unique_ptr<CBriselObject> named(marquee->Clone(nullptr, nullptr));
    EXPECT_EQ(named->m_strID, "Marquee1");

    // Every cut of the marquee's own items is refused.
    const std::vector<unsigned char> text =
        testutil::StoreWith([&](wxSerialize& ar) { marquee->CWebText::Serialize(ar); });
    // The length of the text's part is where the marquee's own items begin. The first cut leaves
    // none of them, the later ones end three bytes further on each time, and the complete record
    // is not among them. Were the lengths equal, the loop would pass without a single check.
    ASSERT_LT(text.size(), bytes.size());
    for (size_t cut = text.size(); cut < bytes.size(); cut += 3)
    {
        CWebMarquee broken;
        EXPECT_FALSE(testutil::LoadRecord(std::vector<unsigned char>(bytes.begin(), bytes.begin() + cut), broken))
            << cut;
    }
    // A negative border from a damaged file is taken as none.
    CWebMarquee negative;
    // The member itself takes -7 unchecked; the value has become 0 by the time the record is
    // stored and loaded again.
    negative.m_nBorderWidth = -7;
    CWebMarquee cleaned;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(negative), cleaned));
    EXPECT_EQ(cleaned.m_nBorderWidth, 0);
}

TEST(Marquee, APageWithFormattedTextsAndAMarqueePassesTheCheckerAndLoadsInChromium)
{
    testutil::CTempDir configFolder;
    siteops::CConfigGuard config(configFolder.Path());
    CBriselDoc doc;
    doc.m_arrStyles.DoEmpty();
    doc.SetTitle("Marquee");
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_nPageID = 1;
    // The page item is made by hand here, so the page's pointers to its document and to its item
    // are set by hand too.
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = "index";
    item->m_Page.m_strExtension = "html";
    item->m_Page.m_nDocType = 3;
    item->m_Page.m_strLanguage = "en";
    item->m_Page.m_strCharset = "UTF-8";
    item->m_Page.m_strTitle = "Marquee";
    item->m_Page.m_bAutoPageSize = false;
    item->m_Page.m_sizePage = wxSize(970, 600);
    doc.m_arrPageItems.push_back(item);

    CWebText* text = new CWebText(wxRect(20, 20, 300, 100));
    doc.Add(item, text);
    text->m_strID = "Formatted";
    // The object's default style is the basic style, so what the page shows as tags is what the
    // runs add to it.
    CBufferBuilder(text->GetBuffer(), text->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{"old ", Font() + Effects(wxTEXT_ATTR_EFFECT_STRIKETHROUGH)},
                    {"new", Font() + Bold() + Underlined()},
                    {" x", Font()},
                    {"2", Font() + Effects(wxTEXT_ATTR_EFFECT_SUPERSCRIPT)}});
    CWebMarquee* marquee = new CWebMarquee(wxRect(20, 200, 400, 40));
    doc.Add(item, marquee);
    marquee->m_strID = "News";
    marquee->m_nFillType = FillSolid;
    marquee->m_PauseOnHover = true;
    marquee->m_nBorderWidth = 1;
    CBufferBuilder(marquee->GetBuffer(), marquee->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{"Breaking ", Font() + Bold()}, {"news", Font() + Link(CRichTextLink("https://example.com/"))}});

    testutil::CTempDir published;
    siteops::CFakeHandOff handOff;
    // The published folder is copied at the moment it is handed over. The checks below read this
    // copy and do not depend on what becomes of the folder after PublishSite.
    handOff.m_onFolder = [&](const wxString& folder) { wxCopyDir(folder, published.Path()); };
    CPublishChoice choice;
    choice.m_nScope = 0;
    wxString error;
    ASSERT_TRUE(doc.PublishSite(choice, handOff, error)) << error;

    wxString html;
    // Read as UTF-8, the charset given to the page above.
    wxFFile(wxFileName(published.Path(), "index.html").GetFullPath(), "rb").ReadAll(&html, wxConvUTF8);
    EXPECT_TRUE(html.Contains("<s>old </s>")) << html;
    EXPECT_FALSE(html.Contains("<strike>"));
    EXPECT_TRUE(html.Contains("<marquee direction=\"left\"")) << html;

    // The only message allowed is the one on the obsolete marquee element.
    const CValidation validation = ValidateHtml(published.Path(), {"index.html"});
    // A checker that could not run may leave no messages, and the loop below would then pass
    // without having looked at anything.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    for (const CHtmlMessage& message : validation.m_arrMessages)
        EXPECT_TRUE(message.m_strText.Contains("marquee")) << message.m_strText;

    // The marquee is found in the page under its own id, the text under its id with bz_ in front.
    const CBrowserCheck check = CheckInBrowser(published.Path(), {{"index.html", {"News", "bz_Formatted"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(PageIsClean(*report));
    // The expected boxes are the rectangles the objects were made with. The marquee's border of
    // one pixel is not added to its box.
    EXPECT_TRUE(ElementIsAt(*report, "News", 20, 200, 400, 40));
    EXPECT_TRUE(ElementIsAt(*report, "bz_Formatted", 20, 20, 300, 100));
}

// A marquee lays its text out again after every move, a plain move too; a
// text only after its size changed.
TEST(Marquee, EveryMoveLaysTheTextOutAgainButATextOnlyOnAResize)
{
    objecttest::CRecordingUi ui;
    objecttest::CTestPage page;
    CWebText* text = page.Add(new CWebText(wxRect(10, 10, 200, 50)), 1);
    CWebMarquee* marquee = page.Add(new CWebMarquee(wxRect(10, 100, 200, 50)), 2);
    // The cast gives both pointers one type, without which the list in braces could not be looped
    // over.
    for (CWebText* object : {text, static_cast<CWebText*>(marquee)})
    {
        const bool isMarquee = object == marquee;
        SCOPED_TRACE(isMarquee ? "marquee" : "text");
        object->m_pView = objecttest::FakeView();
        object->Initialize("Scrolling words", nullptr);
        wxRichTextBuffer& buffer = object->GetBuffer();
        // Lays the text out in the rectangle the object has at the time of the call, so it can be
        // used again after a move. The bitmap just gives the device context something to measure
        // with; its size does not matter.
        auto layOut = [&] {
            wxBitmap bitmap(10, 10);
            wxMemoryDC dc(bitmap);
            wxRichTextDrawingContext context(&buffer);
            const wxRect area(0, 0, object->m_rect.width, object->m_rect.height);
            buffer.Layout(dc, context, area, area, wxRICHTEXT_FIXED_WIDTH | wxRICHTEXT_VARIABLE_HEIGHT);
        };
        layOut();
        // The starting point of both checks: after a layout nothing is invalid, so a range found
        // later comes from the move in between.
        ASSERT_EQ(buffer.GetInvalidRange(), wxRICHTEXT_NONE);
        object->MoveTo(wxRect(object->m_rect.GetPosition() + wxPoint(30, 5), object->m_rect.GetSize()),
                       objecttest::FakeView());
        EXPECT_EQ(buffer.GetInvalidRange() == wxRICHTEXT_ALL, isMarquee);
        // Without this layout the marquee would still be marked from the first move, and the next
        // check would pass for it whatever the resize does.
        layOut();
        // The position stays and the size goes from 200 by 50 to 150 by 60, so this move is a
        // resize alone. Both kinds have to lay out again after it.
        object->MoveTo(wxRect(object->m_rect.GetPosition(), wxSize(150, 60)), objecttest::FakeView());
        EXPECT_EQ(buffer.GetInvalidRange(), wxRICHTEXT_ALL);
        EXPECT_EQ(object->m_rect.GetSize(), wxSize(150, 60));
    }
}
