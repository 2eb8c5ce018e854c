// Texts as a user writes them (quotes, emoji with flags, skin tones and
// joined sequences, several scripts, links, headings, lists three levels
// deep, right-to-left lists, justified and indented paragraphs) through the
// project file and the publishing path: the site published after saving and
// opening the project again is the site published before, the HTML5 pages
// pass the markup checker without errors or warnings, and Chromium shows
// every bullet where the text's direction puts it.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/FileHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/Style.h"
#include "objects/text/RichTextXmlHandler.h"
#include "objects/text/WebText.h"
#include "tests/html/SiteOperationsHelpers.h"
#include "RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/tokenzr.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace richtexttest;
using namespace sitecheck;

namespace
{
wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

const wxString kGlobe = U("\xF0\x9F\x8C\x8D");
const wxString kFlags = U("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5"); // DE, JP
const wxString kThumb = U("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");                                 // medium skin tone
const wxString kFamily = U("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
const wxString kHebrew = U("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D");
const wxString kArabic = U("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7");

CBriselPageItem* AddPage(CBriselDoc& doc, const wxString& name, int id, int docType, int direction)
{
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = name;
    item->m_nPageID = id;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = name;
    item->m_Page.m_strExtension = "html";
    doc.m_arrPageItems.push_back(item);
    CBriselPage& page = item->m_Page;
    page.m_nDocType = docType;
    page.m_nTextDirection = direction;
    page.m_strLanguage = direction == 1 ? "he" : "en";
    page.m_strCharset = "UTF-8";
    page.m_strTitle = name;
    page.m_bAutoPageSize = false;
    page.m_sizePage = wxSize(970, 700);
    page.m_nBackgroundMode = 0;
    page.m_colBackground = *wxWHITE;
    page.m_colText = *wxBLACK;
    page.m_colLink = wxColour(0, 0, 255);
    page.m_colVisitedLink = wxColour(128, 0, 128);
    page.m_colActiveLink = wxColour(255, 0, 0);
    page.m_colHoverLink = wxColour(0, 0, 128);
    page.m_strFontFamily = "Arial";
    page.m_nFontSize = 10;
    page.m_dtLastChange = wxDateTime(1, wxDateTime::Mar, 2024);
    return item;
}

CWebText* AddText(CBriselDoc& doc, CBriselPageItem* item, const wxRect& rect, const wxString& id)
{
    CWebText* text = new CWebText(rect);
    doc.Add(item, text);
    text->m_strID = id;
    return text;
}

wxRichTextAttr RightAligned(wxRichTextAttr attr)
{
    attr.SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
    return attr;
}

void FillProject(CBriselDoc& doc)
{
    doc.m_arrStyles.DoEmpty();
    doc.m_arrHyperLinkStyles.DoEmpty();
    doc.SetTitle("Texts");
    CStyle heading;
    heading.m_strName = "Heading";
    heading.m_strSelector = "h1";
    doc.m_arrStyles.Add(heading);

    CBriselPageItem* home = AddPage(doc, "index", 1, 3, 0);
    const CRichTextLink link("https://example.org/?q=%22x%22&lang=en", "_blank", "The \"best\" page", "nav");
    const wxRichTextAttr black = Font("Arial", 10, *wxBLACK);

    CWebText* heading1 = AddText(doc, home, wxRect(20, 20, 440, 60), "Heading");
    CBufferBuilder(heading1->GetBuffer(), heading1->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{"Title " + kGlobe + " \"rest\"", Named("h1")}});

    CWebText* quotes = AddText(doc, home, wxRect(20, 90, 440, 110), "Quotes");
    CBufferBuilder(quotes->GetBuffer(), quotes->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{"He said \"hi\", 'bye' & " + U("\xC2\xAB") + "ok" + U("\xC2\xBB") + " " + U("\xE2\x80\x9E") + "gut" +
                         U("\xE2\x80\x9C"),
                     black}})
        .Paragraph({{"Flags " + kFlags + ", thumbs " + kThumb + ", family " + kFamily + " ",
                     Font("Arial", 12, wxColour(0xCC, 0, 0))},
                    {"bold \"" + kGlobe + "\"", black + Bold()}})
        .Paragraph({{U("\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC \xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0"
                       "\xBA\xD0\xB8\xD0\xB9 \xE4\xB8\xAD\xE6\x96\x87 \xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\x82\xE0\xA4\xA6"
                       "\xE0\xA5\x80 ") +
                         kHebrew + " " + kArabic + " \"" + U("\xF0\xA0\x80\x8B") + "\"",
                     black}});

    CWebText* links = AddText(doc, home, wxRect(20, 210, 440, 60), "Links");
    CBufferBuilder(links->GetBuffer(), links->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{"Read ", black},
                    {"the \"best\" " + kGlobe + " page", black + Link(link)},
                    {" and ", black},
                    {"\"this\"", black + Bold() + Link(link)},
                    {" too", black + Link(link)}});

    CWebText* lists = AddText(doc, home, wxRect(480, 20, 440, 200), "Lists");
    CBufferBuilder(lists->GetBuffer(), lists->GetDefaultTextStyle(*wxBLACK))
        .Text("one", Bullet(100))
        .Text("one.one", Bullet(200))
        .Text("one.one.one", Numbered(300, 1))
        .Text("one.one.two", Numbered(300, 2))
        .Text("two", Bullet(100))
        .Text(kHebrew, Bullet(100))
        .Text(kHebrew + " 2", RightAligned(Bullet(100)))
        .Text("after");

    CWebText* layout = AddText(doc, home, wxRect(480, 240, 440, 140), "Layout");
    wxRichTextAttr justifiedIndent = Indented(100, -50);
    justifiedIndent.SetAlignment(wxTEXT_ALIGNMENT_JUSTIFIED);
    CBufferBuilder(layout->GetBuffer(), layout->GetDefaultTextStyle(*wxBLACK))
        .Text("A justified paragraph that runs over more than one line of the text object, so that it is spread.",
              Aligned(wxTEXT_ALIGNMENT_JUSTIFIED))
        .Text("A justified paragraph with a hanging indent.", justifiedIndent)
        .Text("An indented paragraph.", Indented(200, 0));

    CBriselPageItem* rtl = AddPage(doc, "rtl", 2, 3, 1);
    CWebText* rtlLists = AddText(doc, rtl, wxRect(20, 20, 440, 200), "RtlLists");
    CBufferBuilder(rtlLists->GetBuffer(), rtlLists->GetDefaultTextStyle(*wxBLACK))
        .Text(kHebrew, RightAligned(Bullet(100)))
        .Text(kArabic, Bullet(100))
        .Text(kHebrew + " 3", Bullet(200))
        .Text("Latin after", Bullet(100))
        .Text("Latin 2", RightAligned(Bullet(100)));
    rtlLists->m_nHorizontalAlign = 3;

    CBriselPageItem* old = AddPage(doc, "old", 3, 1, 0);
    CWebText* oldLayout = AddText(doc, old, wxRect(20, 20, 440, 140), "OldLayout");
    CBufferBuilder(oldLayout->GetBuffer(), oldLayout->GetDefaultTextStyle(*wxBLACK))
        .Text("A justified paragraph.", Aligned(wxTEXT_ALIGNMENT_JUSTIFIED))
        .Text("An indented paragraph.", Indented(200, 0));
}

wxString ReadAll(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

const char* const kPages[] = {"index.html", "rtl.html", "old.html"};

// Publishes the whole site; the pages' HTML by file name.
std::map<wxString, wxString> Publish(CBriselDoc& doc, const wxString& folder)
{
    siteops::CFakeHandOff handOff;
    handOff.m_onFolder = [&](const wxString& written) { wxCopyDir(written, folder); };
    CPublishChoice choice;
    choice.m_nScope = 0;
    wxString error;
    EXPECT_TRUE(doc.PublishSite(choice, handOff, error)) << error;
    std::map<wxString, wxString> pages;
    for (const char* page : kPages)
        pages[page] = ReadAll(wxFileName(folder, page).GetFullPath());
    return pages;
}

// The number of runs of each paragraph of each text, in page order.
std::vector<size_t> RunCounts(CBriselDoc& doc)
{
    std::vector<size_t> counts;
    for (CBriselPageItem* item : doc.m_arrPageItems)
    {
        for (CBriselObject* object : item->m_Page.m_arrObjects)
        {
            CWebText* text = wxDynamicCast(object, CWebText);
            if (!text)
                continue;
            for (wxRichTextObjectList::compatibility_iterator node = text->GetBuffer().GetChildren().GetFirst(); node;
                 node = node->GetNext())
                counts.push_back(static_cast<wxRichTextCompositeObject*>(node->GetData())->GetChildCount());
        }
    }
    return counts;
}

int CountOf(const wxString& text, const wxString& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + part.length()))
        ++count;
    return count;
}

// The site of the project as written, saved and opened again.
struct CReopenedSite
{
    CReopenedSite()
    {
        FillProject(written);
        wxString error;
        EXPECT_TRUE(written.SaveProject(project.File("texts.brs"), error)) << error;
        EXPECT_TRUE(reopened.OpenProject(project.File("texts.brs"), error)) << error;
    }
    testutil::CTempDir configFolder;
    siteops::CConfigGuard config{configFolder.Path()};
    testutil::CTempDir project;
    CBriselDoc written;
    CBriselDoc reopened;
};

struct SItem
{
    int depth;
    wxString direction;
    double left, top, width, height, lineTop, lineBottom;
    wxString text;
    double lineLeft, lineRight; // where the first line's text starts and ends
    double contentLeft, contentRight; // the room of its lines
};

std::vector<SItem> ListItems(const wxString& page, const wxString& screenshot, wxString& error)
{
    wxArrayString lines;
    std::vector<SItem> items;
    if (!RunTool("list-bullets.js", {page, screenshot}, lines, error))
        return items;
    for (const wxString& line : lines)
    {
        const wxArrayString f = wxStringTokenize(line, "\t", wxTOKEN_RET_EMPTY_ALL);
        if (f.size() < 14 || f[0] != "LI")
            continue;
        SItem item;
        long depth = 0;
        f[1].ToLong(&depth);
        item.depth = static_cast<int>(depth);
        item.direction = f[2];
        f[3].ToCDouble(&item.left);
        f[4].ToCDouble(&item.top);
        f[5].ToCDouble(&item.width);
        f[6].ToCDouble(&item.height);
        f[7].ToCDouble(&item.lineTop);
        f[8].ToCDouble(&item.lineBottom);
        item.text = f[9];
        f[10].ToCDouble(&item.lineLeft);
        f[11].ToCDouble(&item.lineRight);
        f[12].ToCDouble(&item.contentLeft);
        f[13].ToCDouble(&item.contentRight);
        items.push_back(item);
    }
    return items;
}

// Whether the screenshot has a dark pixel in the columns [from, to) of the
// item's first line.
bool InkBetween(const wxImage& shot, const SItem& item, double from, double to)
{
    for (int y = static_cast<int>(item.lineTop); y < static_cast<int>(item.lineBottom); ++y)
    {
        for (int x = static_cast<int>(from); x < static_cast<int>(to); ++x)
        {
            if (x < 0 || y < 0 || x >= shot.GetWidth() || y >= shot.GetHeight())
                continue;
            if (shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y) < 3 * 128)
                return true;
        }
    }
    return false;
}
} // namespace

TEST(TextRoundTripPublish, TextsOpenAsSavedAndPublishTheSamePages)
{
    CReopenedSite site;
    EXPECT_EQ(RunCounts(site.reopened), RunCounts(site.written));
    // Opened and saved again, the project is the same file.
    wxString error;
    ASSERT_TRUE(site.reopened.SaveProject(site.project.File("again.brs"), error)) << error;
    EXPECT_EQ(testutil::FileBytes(site.project.File("again.brs")), testutil::FileBytes(site.project.File("texts.brs")));
    testutil::CTempDir before;
    testutil::CTempDir after;
    const std::map<wxString, wxString> first = Publish(site.written, before.Path());
    const std::map<wxString, wxString> again = Publish(site.reopened, after.Path());
    for (const char* page : kPages)
    {
        SCOPED_TRACE(page);
        EXPECT_FALSE(first.at(page).empty());
        EXPECT_EQ(again.at(page), first.at(page));
    }
    // One heading, one element per link and every sequence whole.
    const wxString home = again.at("index.html");
    EXPECT_EQ(CountOf(home, "<h1"), 1) << home;
    EXPECT_EQ(CountOf(home, "<a href="), 2) << home;
    EXPECT_EQ(CountOf(home, "<span style="), 1) << home;
    // The text written again is the text read.
    wxMemoryBuffer xml;
    CWebText* quotes = wxDynamicCast(site.reopened.m_arrPageItems[0]->m_Page.m_arrObjects[1], CWebText);
    ASSERT_TRUE(quotes);
    ASSERT_TRUE(CRichTextXmlHandler::SaveBuffer(quotes->GetBuffer(), xml));
    wxRichTextBuffer read;
    ASSERT_TRUE(CRichTextXmlHandler::LoadBuffer(read, xml.GetData(), xml.GetDataLen()));
    EXPECT_EQ(read.GetText(), quotes->GetBuffer().GetText());
    EXPECT_NE(read.GetText().find(kFamily), wxString::npos);
}

// An opened project keeps each text as stored until the text is needed:
// saved untouched it is the same file, and a copy made before the text was
// read, or the text read after the copy, is the text that was written.
TEST(TextRoundTripPublish, TextsReadWhenNeededGiveTheTextsThatWereWritten)
{
    CReopenedSite site;
    wxString error;
    ASSERT_TRUE(site.reopened.SaveProject(site.project.File("untouched.brs"), error)) << error;
    EXPECT_EQ(testutil::FileBytes(site.project.File("untouched.brs")),
              testutil::FileBytes(site.project.File("texts.brs")));

    CWebText* written = wxDynamicCast(site.written.m_arrPageItems[0]->m_Page.m_arrObjects[1], CWebText);
    CWebText* unread = wxDynamicCast(site.reopened.m_arrPageItems[0]->m_Page.m_arrObjects[1], CWebText);
    ASSERT_TRUE(written && unread);
    std::unique_ptr<CBriselObject> copy(unread->Clone(nullptr, nullptr));
    CWebText* copied = wxDynamicCast(copy.get(), CWebText);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->GetBuffer().GetText(), written->GetBuffer().GetText());
    EXPECT_EQ(unread->GetBuffer().GetText(), written->GetBuffer().GetText());
    EXPECT_EQ(RunCounts(site.reopened), RunCounts(site.written));

    // Saved after every text was read, the project is still the same file.
    ASSERT_TRUE(site.reopened.SaveProject(site.project.File("read.brs"), error)) << error;
    EXPECT_EQ(testutil::FileBytes(site.project.File("read.brs")), testutil::FileBytes(site.project.File("texts.brs")));
}

TEST(TextRoundTripPublish, Html5PagesPassTheCheckerWithoutWarningsAndOlderDoctypesKeepTheirMarkup)
{
    CReopenedSite site;
    testutil::CTempDir published;
    const std::map<wxString, wxString> pages = Publish(site.reopened, published.Path());
    const CValidation validation = ValidateHtml(published.Path(), {"index.html", "rtl.html"}, true);
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(HtmlIsValid(validation));
    for (const char* page : {"index.html", "rtl.html"})
    {
        EXPECT_EQ(CountOf(pages.at(page), "<table"), 0) << page;
        EXPECT_EQ(CountOf(pages.at(page), " align="), 0) << page;
    }
    const wxString old = pages.at("old.html");
    EXPECT_EQ(CountOf(old, "<div align=\"justify\">"), 1) << old;
    EXPECT_EQ(CountOf(old, "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr><td width=\"76px\">"), 1) << old;
}

TEST(TextRoundTripPublish, BulletsStandAtTheStartOfTheirTextsDirectionAtEveryDepth)
{
    CReopenedSite site;
    testutil::CTempDir published;
    Publish(site.reopened, published.Path());

    struct SPage
    {
        const char* page;
        double objectLeft, objectRight;
        std::vector<wxString> directions; // of the items in order
    };
    const SPage pages[] = {
        {"index.html", 480, 920, {"ltr", "ltr", "ltr", "ltr", "ltr", "rtl", "rtl"}},
        {"rtl.html", 20, 460, {"rtl", "rtl", "rtl", "ltr", "ltr"}},
    };
    for (const SPage& page : pages)
    {
        SCOPED_TRACE(page.page);
        const wxString shotPath = published.File(wxString(page.page) + ".png");
        wxString error;
        const std::vector<SItem> items = ListItems(published.File(page.page), shotPath, error);
        ASSERT_EQ(items.size(), page.directions.size()) << error;
        wxImage shot;
        ASSERT_TRUE(shot.LoadFile(shotPath, wxBITMAP_TYPE_PNG));
        for (size_t i = 0; i < items.size(); ++i)
        {
            const SItem& item = items[i];
            SCOPED_TRACE(item.text.utf8_string());
            EXPECT_EQ(item.direction, page.directions[i]);
            const double right = item.left + item.width;
            // The bullet just before the text's start, nothing at its end,
            // both inside the text object.
            if (item.direction == "ltr")
            {
                EXPECT_TRUE(InkBetween(shot, item, item.left - 20, item.left));
                EXPECT_FALSE(InkBetween(shot, item, right, right + 20));
                EXPECT_GE(item.left - 20, page.objectLeft);
            }
            else
            {
                EXPECT_TRUE(InkBetween(shot, item, right, right + 20));
                EXPECT_FALSE(InkBetween(shot, item, item.left - 20, item.left));
                EXPECT_LE(right + 20, page.objectRight);
            }
        }
    }
}

// Each level of a list stands where the designer shows it: the text of each
// item, from the first level to the third, starts as far in from the text's
// left as the text's own layout starts it (after its bullet or number), and
// a list inside an item adds nothing of the levels around it.
TEST(TextRoundTripPublish, NestedListsStepInByTheirIndents)
{
    CReopenedSite site;
    testutil::CTempDir published;
    Publish(site.reopened, published.Path());
    wxString error;
    const std::vector<SItem> items =
        ListItems(published.File("index.html"), published.File("index.png"), error);
    ASSERT_GE(items.size(), 7u) << error;
    // one, one.one, one.one.one, one.one.two, two, and two right to left
    const int depths[] = {1, 2, 3, 3, 1, 1, 1};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(items[i].depth, depths[i]) << i;

    CWebText* lists = nullptr;
    for (CBriselObject* object : site.reopened.m_arrPageItems[0]->m_Page.m_arrObjects)
        if (CWebText* text = wxDynamicCast(object, CWebText); text && text->m_strID == "Lists")
            lists = text;
    ASSERT_TRUE(lists);
    {
        // Laid out as the canvas draws it.
        wxBitmap bitmap(lists->m_rect.GetRight() + 1, lists->m_rect.GetBottom() + 1);
        wxMemoryDC dc(bitmap);
        lists->Draw(&dc);
    }
    const wxRect inner = lists->GetInnerRect(lists->m_rect);
    std::vector<int> starts;
    wxRichTextBuffer& buffer = lists->GetBuffer();
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        const wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph || paragraph->GetLines().empty())
            continue;
        const wxRichTextLine* line = paragraph->GetLines()[0];
        starts.push_back(inner.x + paragraph->GetPosition().x + line->GetPosition().x);
    }
    ASSERT_GE(starts.size(), 7u);
    for (size_t i = 0; i < 7; ++i)
    {
        SCOPED_TRACE(items[i].text.utf8_string());
        // Left to right, the item's text starts where the canvas starts it
        // (its box starts before, where its marker ends). Right to left,
        // the designer's list mirrored: its items' room starts as far in
        // from the object's right (an item aligned to the other side has
        // the room of its list).
        if (items[i].direction == "ltr")
            EXPECT_NEAR(items[i].lineLeft, starts[i], 0.5);
        else
            EXPECT_NEAR(inner.GetRight() + 1 - items[i].contentRight, starts[5] - inner.x, 0.5);
    }
    EXPECT_NEAR(items[3].left, items[2].left, 0.5);
    EXPECT_NEAR(items[4].left, items[0].left, 0.5);
    EXPECT_LE(items[2].left + items[2].width, 920.5);
}
