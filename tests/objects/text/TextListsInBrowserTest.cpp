// A text with lists shows in Chromium as the canvas draws it: texts of
// paragraphs around numbered and bulleted lists, nested, with long items
// that wrap (the lists the Format menu gives, at a second size too, the
// toolkit's lists without sub-indent, and items whose text starts further in
// than their list's first), are published through the real publishing path
// (the page's own line height on its body) with the flowing layouts and laid
// out line by line; headless Chromium lays the page out, and every line
// stands where the canvas puts it, and every number and bullet stands and
// looks as the canvas draws it: the ink of each marker within a pixel on
// every side, filled or hollow as drawn, and the numbers the browser counts
// the canvas's. The pictures of both are kept under build/artifacts/text.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"
#include "core/FileHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/text/WebText.h"
#include "tests/html/SiteOperationsHelpers.h"
#include "RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/richtext/richtextstyles.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

using namespace richtexttest;

namespace
{
CBriselPageItem* AddPage(CBriselDoc& doc, const wxString& name, const wxSize& size)
{
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = name;
    item->m_nPageID = 1;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = name;
    item->m_Page.m_strExtension = "html";
    item->m_Page.m_nDocType = 3;
    item->m_Page.m_strCharset = "UTF-8";
    item->m_Page.m_strTitle = "Lists";
    item->m_Page.m_bAutoPageSize = false;
    item->m_Page.m_sizePage = size;
    doc.m_arrPageItems.push_back(item);
    return item;
}

// A level of one of the project's lists, as Format > Bullet List or
// Numbered List gives it.
wxRichTextAttr ListLevel(CBriselDoc& doc, const char* list, int level, int number = 0)
{
    const wxRichTextListStyleDefinition* definition = doc.m_pStyleSheet->FindListStyle(list);
    wxRichTextAttr attr = definition ? *definition->GetLevelAttributes(level) : wxRichTextAttr();
    attr.SetListStyleName(list);
    if (number > 0)
        attr.SetBulletNumber(number);
    return attr;
}

// A bullet of the project's list one level further in by Format > Increase
// Indent, which leaves it no sub-indent: the toolkit makes room for the
// bullet itself.
wxRichTextAttr IndentedOnce(wxRichTextAttr attr)
{
    attr.SetLeftIndent(attr.GetLeftIndent() + 100, 0);
    return attr;
}

wxRichTextAttr SubIndented(wxRichTextAttr attr, int subIndent)
{
    attr.SetLeftIndent(attr.GetLeftIndent(), subIndent);
    return attr;
}

const char* const kOpening = "Opening hours change in winter, so please read the notes below before you plan a visit.";
const char* const kBetween = "Between the lists, a word about the garden and its greenhouse by the wall.";
const char* const kClosing = "After the lists, the way to the station along the river path, past the mill.";

// A numbered list holding bulleted lists, as the Format menu makes them: its
// numbers stand at the end of their room, the bullets one level down are
// squares, those indented once more by hand dots with no sub-indent; then a
// bulleted list holding a numbered one.
void WindowLists(CBriselDoc& doc, CWebText& text, int size)
{
    CBufferBuilder(text.GetBuffer(), Font("Arial", size))
        .Text(kOpening)
        .Text("Ring the bell at the gate and wait for the keeper, who lives in the cottage beside the orchard",
              ListLevel(doc, "Numbered List", 0, 1))
        .Text("Children with an adult, who meets them at the gate and stays beside them all the way",
              ListLevel(doc, "Bullet List", 1))
        .Text("Dogs on a lead", ListLevel(doc, "Bullet List", 1))
        .Text("Sign the visitors' book on the table in the hall, with the date and the size of your party",
              ListLevel(doc, "Numbered List", 0, 2))
        .Text("Tea and cake in the greenhouse on Sundays, when the volunteers bake for every visitor",
              IndentedOnce(ListLevel(doc, "Bullet List", 0)))
        .Text("Seeds from the last harvest", IndentedOnce(ListLevel(doc, "Bullet List", 0)))
        .Text("Leave by the side door", ListLevel(doc, "Numbered List", 0, 3))
        .Text(kBetween)
        .Text("Postcards of the garden in every season, printed in the village", ListLevel(doc, "Bullet List", 0))
        .Text("First the roses along the south wall", ListLevel(doc, "Numbered List", 1, 1))
        .Text("Then the orchard and the old pear trees behind the cottage of the keeper",
              ListLevel(doc, "Numbered List", 1, 2))
        .Text("Maps", ListLevel(doc, "Bullet List", 0))
        .Text(kClosing);
}

// The toolkit's lists without sub-indent (room made for the bullet or the
// number), a level deeper each.
void ListsWithoutSubIndent(CBriselDoc& /*doc*/, CWebText& text, int size)
{
    CBufferBuilder(text.GetBuffer(), Font("Arial", size))
        .Text(kOpening)
        .Text("Ring the bell at the gate", Numbered(100, 1))
        .Text("Wait for the keeper, who lives in the cottage beside the orchard", Numbered(100, 2))
        .Text("Children with an adult, who meets them at the gate, stays beside them and accompanies them "
              "to the greenhouse",
              Numbered(200, 1))
        .Text("Sign the visitors' book", Numbered(100, 3))
        .Text(kBetween)
        .Text("Tea and cake", Bullet(100))
        .Text("Seeds from the last harvest, sold by weight in paper bags at the door", Bullet(100))
        .Text("Marigold, calendula and the tall sunflowers the children grow each spring along the wall",
              Bullet(200))
        .Text(kClosing);
}

// Items whose text starts further in than their list's first item's (a
// larger sub-indent), between items that start where the first does.
void ItemsStartingFurtherIn(CBriselDoc& doc, CWebText& text, int size)
{
    CBufferBuilder(text.GetBuffer(), Font("Arial", size))
        .Text(kOpening)
        .Text("Ring the bell at the gate", ListLevel(doc, "Numbered List", 0, 1))
        .Text("Wait for the keeper, who lives in the cottage beside the orchard and keeps the keys",
              SubIndented(ListLevel(doc, "Numbered List", 0, 2), 160))
        .Text("Sign the visitors' book", ListLevel(doc, "Numbered List", 0, 3))
        .Text(kBetween)
        .Text("Tea and cake", ListLevel(doc, "Bullet List", 0))
        .Text("Seeds from the last harvest, sold by weight in paper bags at the door of the shed",
              SubIndented(ListLevel(doc, "Bullet List", 0), 200))
        .Text("Postcards", ListLevel(doc, "Bullet List", 0))
        .Text(kClosing);
}

struct SListText
{
    const char* name;
    void (*fill)(CBriselDoc& doc, CWebText& text, int size);
    int size; // points
};

const SListText kTexts[] = {
    {"lists as the Format menu makes them", WindowLists, 10},
    {"lists as the Format menu makes them, at 14 points", WindowLists, 14},
    {"lists without sub-indent", ListsWithoutSubIndent, 10},
    {"items starting further in", ItemsStartingFurtherIn, 10},
};
// The flowing layouts, and line by line.
const int kModes[] = {0, 2, 1};
const int kWidth = 330;
const int kHeight = 700;

struct SText
{
    wxString what;
    CWebText* text = nullptr;
};

// A line as laid out: where it starts, from the top left of the text's
// element, and its words.
struct SLine
{
    double left = 0;
    double top = 0;
    int height = 0;
    wxString words;
};

wxString Words(const wxString& text)
{
    wxString joined;
    wxStringTokenizer tokens(text, " \t\r\n", wxTOKEN_STRTOK);
    while (tokens.HasMoreTokens())
        joined << (joined.empty() ? "" : " ") << tokens.GetNextToken();
    return joined;
}

// A list paragraph's marker as the canvas draws it: the index of its first
// line, where its room starts (from the top left of the text's element),
// and its number (empty for a bullet).
struct SMarked
{
    size_t line = 0;
    int left = 0;
    wxString number;
};

// The lines of the text's layout, and the list paragraphs with a marker.
std::vector<SLine> CanvasLines(CWebText& text, std::vector<SMarked>& marked)
{
    std::vector<SLine> lines;
    const wxRect inner = text.GetInnerRect(text.m_rect);
    for (wxRichTextObject* node : text.GetBuffer().GetChildren())
    {
        auto* paragraph = wxDynamicCast(node, wxRichTextParagraph);
        if (!paragraph)
            continue;
        const wxRichTextAttr attr = paragraph->GetCombinedAttributes();
        const bool listed = attr.GetBulletStyle() != wxTEXT_ATTR_BULLET_STYLE_NONE && attr.GetLeftIndent() != 0;
        bool first = true;
        for (const wxRichTextLine* line : paragraph->GetLines())
        {
            const wxString words = Words(text.GetBuffer().GetTextForRange(line->GetAbsoluteRange()));
            if (words.empty())
                continue;
            if (first && listed)
                marked.push_back({lines.size(),
                                  inner.x - text.m_rect.x + paragraph->GetPosition().x +
                                      wxRichTextObject::ConvertTenthsMMToPixels(96, attr.GetLeftIndent()),
                                  paragraph->GetBulletText()});
            first = false;
            lines.push_back({static_cast<double>(inner.x - text.m_rect.x + paragraph->GetPosition().x +
                                                 line->GetPosition().x),
                             static_cast<double>(inner.y - text.m_rect.y + paragraph->GetPosition().y +
                                                 line->GetPosition().y),
                             line->GetSize().y, words});
        }
    }
    return lines;
}

// The ink of a marker: the box of its dark pixels (half dark and more), and
// whether its middle is dark (a dot or a square, not a ring).
struct SInk
{
    int left = 0, top = 0, right = -1, bottom = -1;
    bool middle = false;
    bool Found() const { return right >= left; }
};

bool Dark(const wxImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return false;
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128;
}

SInk InkIn(const wxImage& image, const wxRect& area)
{
    SInk ink;
    ink.left = area.GetRight() + 1;
    ink.top = area.GetBottom() + 1;
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x)
            if (Dark(image, x, y))
            {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::max(ink.bottom, y);
            }
    if (!ink.Found())
        return ink;
    ink.middle = Dark(image, (ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2) &&
                 Dark(image, (ink.left + ink.right + 1) / 2, (ink.top + ink.bottom + 1) / 2);
    return ink;
}

wxString InkText(const SInk& ink)
{
    if (!ink.Found())
        return "no ink";
    return wxString::Format("%d..%d x %d..%d, %s", ink.left, ink.right, ink.top, ink.bottom,
                            ink.middle ? "filled" : "hollow");
}

// Whether two inks stand within a pixel on every side and, for a bullet of
// 5 pixels and more, are filled alike.
bool SameInk(const SInk& a, const SInk& b, bool bullet)
{
    if (!a.Found() || !b.Found())
        return false;
    if (std::abs(a.left - b.left) > 1 || std::abs(a.right - b.right) > 1 || std::abs(a.top - b.top) > 1 ||
        std::abs(a.bottom - b.bottom) > 1)
        return false;
    if (!bullet)
        return true;
    const bool large = a.right - a.left >= 4 && a.bottom - a.top >= 4;
    return !large || a.middle == b.middle;
}

wxString ArtifactsFolder()
{
    const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/text";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return folder;
}
} // namespace

TEST(TextListsInBrowser, LinesNumbersAndBulletsStandAndLookAsTheCanvasDrawsThem)
{
    testutil::CTempDir configFolder;
    siteops::CConfigGuard config{configFolder.Path()};
    CBriselDoc doc;
    doc.SetTitle("Lists");
    const int rows = static_cast<int>(std::size(kTexts));
    const wxSize pageSize(20 + static_cast<int>(std::size(kModes)) * (kWidth + 20), 20 + rows * (kHeight + 20));
    CBriselPageItem* home = AddPage(doc, "index", pageSize);
    // The page's own line height, which the published text must not take.
    ASSERT_FALSE(home->m_Page.m_strLineHeight.empty());

    std::vector<SText> texts;
    for (int row = 0; row < rows; ++row)
        for (size_t column = 0; column < std::size(kModes); ++column)
        {
            const int mode = kModes[column];
            CWebText* text = new CWebText(
                wxRect(20 + static_cast<int>(column) * (kWidth + 20), 20 + row * (kHeight + 20), kWidth, kHeight));
            doc.Add(home, text);
            text->m_strID = wxString::Format("Lists%d%d", row, mode);
            text->m_nCompatibility = mode;
            kTexts[row].fill(doc, *text, kTexts[row].size);
            texts.push_back({wxString::Format("%s, layout %d", kTexts[row].name, mode), text});
        }

    // The canvas's side: the texts drawn as the canvas draws them.
    wxBitmap bitmap(pageSize);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        for (const SText& t : texts)
            t.text->Draw(&dc);
    }
    const wxImage canvas = bitmap.ConvertToImage();
    canvas.SaveFile(ArtifactsFolder() + "/lists-canvas.png", wxBITMAP_TYPE_PNG);

    // Published as the designer publishes, to a folder.
    testutil::CTempDir site;
    siteops::CFakeHandOff handOff;
    handOff.m_onFolder = [&](const wxString& written) { wxCopyDir(written, site.Path()); };
    CPublishChoice choice;
    choice.m_nScope = 0;
    wxString error;
    ASSERT_TRUE(doc.PublishSite(choice, handOff, error)) << error;
    const wxString page = site.File("index.html");
    ASSERT_TRUE(wxFileExists(page));
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(site.Path(), {"index.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    // Chromium's side: where it set the words of each line, the page as it
    // draws it, and the markers it gives the items.
    std::vector<wxString> args = {page};
    for (const SText& t : texts)
        args.push_back("bz_" + t.text->m_strID);
    wxArrayString rowsOut;
    ASSERT_TRUE(sitecheck::RunTool("read-line-breaks.js", args, rowsOut, error)) << error.utf8_string();
    std::map<wxString, std::vector<SLine>> browserLines;
    for (const wxString& line : rowsOut)
    {
        const wxArrayString f = wxSplit(line, '\t', 0);
        if (f.size() != 5 || f[0] != "place")
            continue;
        SLine placed;
        f[2].ToCDouble(&placed.top);
        f[3].ToCDouble(&placed.left);
        placed.words = f[4];
        browserLines[f[1]].push_back(placed);
    }
    const wxString shotPath = ArtifactsFolder() + "/lists-chromium.png";
    wxArrayString items;
    ASSERT_TRUE(sitecheck::RunTool("list-bullets.js", {page, shotPath}, items, error)) << error.utf8_string();
    wxImage shot;
    ASSERT_TRUE(shot.LoadFile(shotPath, wxBITMAP_TYPE_PNG));
    wxArrayString markerRows;
    ASSERT_TRUE(sitecheck::RunTool("read-list-markers.js", {page}, markerRows, error)) << error.utf8_string();
    std::vector<wxString> markers;
    for (const wxString& row : markerRows)
        if (row.StartsWith("MARKER\t"))
            markers.push_back(row.Mid(7));

    std::vector<wxString> numbers;
    for (const SText& t : texts)
    {
        SCOPED_TRACE(t.what.utf8_string());
        std::vector<SMarked> marked;
        const std::vector<SLine> lines = CanvasLines(*t.text, marked);
        for (const SMarked& m : marked)
            numbers.push_back(m.number);
        const std::vector<SLine>& browser = browserLines["bz_" + t.text->m_strID];
        ASSERT_GE(lines.size(), 16u);
        ASSERT_GE(marked.size(), 6u);

        // Every line where the canvas puts it, from the top left of the
        // text, with its words: the browser's, then the canvas's.
        wxString differing;
        for (size_t i = 0; i < std::max(lines.size(), browser.size()); ++i)
        {
            const SLine none;
            const SLine& b = i < browser.size() ? browser[i] : none;
            const SLine& c = i < lines.size() ? lines[i] : none;
            if (i >= browser.size() || i >= lines.size() || b.words != c.words || std::abs(b.top - c.top) > 1.0 ||
                std::abs(b.left - c.left) > 1.0)
                differing << wxString::Format("  line %zu: %.2f, %.2f \"%s\"\n    canvas: %.0f, %.0f \"%s\"\n", i,
                                              b.left, b.top, b.words, c.left, c.top, c.words);
        }
        EXPECT_TRUE(differing.empty()) << "Lines (left, top: Chromium, then the canvas) that stand apart:\n"
                                       << differing.utf8_string();
        if (!differing.empty())
            continue;

        // Every marker where the canvas draws it, and as it draws it: the
        // ink of its room (from a little before the indent to where the
        // first line of its item starts), within that line less the rows
        // that the lines around may reach into.
        wxString markersApart;
        for (const SMarked& m : marked)
        {
            const SLine& line = lines[m.line];
            const int from = m.left - 4;
            const wxRect area(t.text->m_rect.x + from, t.text->m_rect.y + static_cast<int>(line.top) + 1,
                              static_cast<int>(line.left) - from, line.height - 2);
            const SInk drawnInk = InkIn(canvas, area);
            const SInk shownInk = InkIn(shot, area);
            const bool bullet = m.number.empty();
            if (!SameInk(drawnInk, shownInk, bullet))
                markersApart << wxString::Format("  %s of \"%s\": Chromium %s\n    canvas %s\n",
                                                 bullet ? wxString("bullet") : "number " + m.number, line.words,
                                                 InkText(shownInk), InkText(drawnInk));
        }
        EXPECT_TRUE(markersApart.empty()) << "Markers that stand or look apart (page pixels):\n"
                                          << markersApart.utf8_string();
    }
    // The numbers the browser counts are the canvas's.
    ASSERT_EQ(markers.size(), numbers.size());
    for (size_t i = 0; i < markers.size(); ++i)
    {
        if (!numbers[i].empty())
        {
            EXPECT_EQ(markers[i], numbers[i]) << "marker " << i;
        }
    }
}
