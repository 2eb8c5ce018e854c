// Texts break into the same lines on the canvas and in the browser: texts in
// every web-safe family, at three sizes and two widths, are published on one
// page; headless Chromium reports the words of each laid-out line and the
// faces it drew them with, and the text object's own layout, made while it
// is drawn as the canvas draws it, must have the same lines, drawn with the
// face the browser takes for the family on this machine (GetBrowserFace).
// The suite runs it twice: with the machine's fonts, and with only the
// set-up's font packages (a fontconfig of its own, in FONTCONFIG_FILE).
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"
#include "core/BrowserFaces.h"
#include "core/NameHelpers.h"
#include "html/HtmlGenerator.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/text/WebText.h"
#include "tests/html/GeneratorSections.h"
#include "RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/fontutil.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using namespace richtexttest;

namespace
{
// The page's objects published as one page of placed objects
// (site/index.html), which the HTML checker finds valid.
void PublishPlacedPage(CBriselPageItem& item, const testutil::CTempDir& site, const wxString& title)
{
    CHtmlGenerator generator;
    generator.m_bCenterInBrowser = false;
    generator.m_bCenterVertically = false;
    generator.m_bUseContainer = false;
    CHtmlGenerator::ResetZIndex();
    CPageTexts texts;
    CHtmlGeneratorSections::ObjectPass(generator, item.m_Page.m_arrObjects, site.Path(), texts);
    const wxString page = "<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>" +
                          title + "</title>\r\n<style>\r\nbody{margin:0;}\r\n" + texts.m_strObjectCss.ToString() +
                          "</style>\r\n</head>\r\n<body>\r\n" + generator.RenderFixedPageLayout() +
                          "</body>\r\n</html>\r\n";
    ASSERT_TRUE(CHtmlGenerator::SaveFile(site.File("index.html"), page, false));

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(site.Path(), {"index.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
}

// The face the toolkit's text engine (Pango) loads for a family, as the
// canvas draws it.
wxString DrawnFace(const wxString& family, int size)
{
    const wxFont font = wxFontInfo(size).FaceName(family);
    const wxNativeFontInfo* info = font.GetNativeFontInfo();
    if (!info)
        return wxString();
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    wxString face;
    if (PangoFont* loaded = pango_context_load_font(context, info->description))
    {
        PangoFontDescription* description = pango_font_describe(loaded);
        face = wxString::FromUTF8(pango_font_description_get_family(description));
        pango_font_description_free(description);
        g_object_unref(loaded);
    }
    g_object_unref(context);
    return face;
}

// The words of each line of the text's layout, one blank apart.
std::vector<wxString> LaidOutLines(CWebText& text)
{
    std::vector<wxString> lines;
    wxRichTextBuffer& buffer = text.GetBuffer();
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        for (const wxRichTextLine* line : paragraph->GetLines())
        {
            const wxString words = buffer.GetTextForRange(line->GetAbsoluteRange());
            wxString joined;
            wxStringTokenizer tokens(words, " \t\r\n", wxTOKEN_STRTOK);
            while (tokens.HasMoreTokens())
                joined << (joined.empty() ? "" : " ") << tokens.GetNextToken();
            if (!joined.empty())
                lines.push_back(joined);
        }
    }
    return lines;
}

// The id of the published element that holds the text.
wxString ElementId(const CWebText& text)
{
    return "bz_" + text.m_strID;
}

wxString Joined(const std::vector<wxString>& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text << "  | " << line << "\n";
    return text;
}

// Ordinary sentences, long enough for several lines at every width.
const char* const kTexts[] = {
    "The village library opens at nine on weekdays and stays open late on Thursday evenings, when volunteers "
    "help visitors find books, maps and old newspapers about the history of the valley.",
    "Our bakery uses flour from a mill down the river, and every loaf is shaped by hand before it rests "
    "overnight in a cool room next to the ovens.",
    "Please bring sturdy shoes, a warm jacket and something to drink, because the walk around the lake takes "
    "about two hours in good weather and longer after rain.",
};
const int kSizes[] = {8, 10, 14};
const int kWidths[] = {180, 330};

struct CCase
{
    wxString m_strFamily;
    int m_nSize = 0;
    int m_nWidth = 0;
    CWebText* m_pText = nullptr;
};
} // namespace

TEST(TextLineBreaksInBrowser, EveryWebSafeFamilyBreaksAsInTheBrowserAndIsDrawnWithTheSameFace)
{
    CBriselDoc doc;
    CBriselPageItem item;
    item.m_strName = "index";
    item.m_Page.m_pDoc = &doc;
    item.m_Page.m_pPageItem = &item;

    std::vector<CCase> cases;
    int top = 10;
    int textIndex = 0;
    for (const wxString& family : GetWebSafeFonts())
    {
        for (const int size : kSizes)
        {
            int left = 10;
            for (const int width : kWidths)
            {
                CWebText* text = new CWebText(wxRect(left, top, width, 200));
                doc.Add(&item, text);
                CBufferBuilder(text->GetBuffer()).Paragraph({{kTexts[textIndex % 3], Font(family, size)}});
                cases.push_back({family, size, width, text});
                left += width + 20;
                ++textIndex;
            }
            top += 210;
        }
    }

    // The canvas's side: the texts drawn as the canvas draws them, which lays
    // them out; the drawing is kept for a look.
    {
        wxBitmap bitmap(10 + kWidths[0] + 20 + kWidths[1] + 10, top);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            for (CCase& c : cases)
                c.m_pText->Draw(&dc);
        }
        const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/text";
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        bitmap.ConvertToImage().SaveFile(folder + "/line-breaks-canvas.png", wxBITMAP_TYPE_PNG);
    }

    testutil::CTempDir site;
    ASSERT_NO_FATAL_FAILURE(PublishPlacedPage(item, site, "Line breaks"));

    std::vector<wxString> args = {site.File("index.html")};
    for (const CCase& c : cases)
        args.push_back(ElementId(*c.m_pText));
    wxArrayString rows;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("read-line-breaks.js", args, rows, error)) << error.utf8_string();
    std::map<wxString, std::vector<wxString>> browserLines;
    std::map<wxString, wxString> browserFaces;
    for (const wxString& row : rows)
    {
        const wxArrayString fields = wxSplit(row, '\t', 0);
        if (fields.size() != 3)
            continue;
        if (fields[0] == "line")
            browserLines[fields[1]].push_back(fields[2]);
        else if (fields[0] == "faces")
            browserFaces[fields[1]] = fields[2];
    }

    wxString differing;
    for (const CCase& c : cases)
    {
        const wxString id = ElementId(*c.m_pText);
        const wxString what = wxString::Format("%s at %d pt, %d px wide", c.m_strFamily, c.m_nSize, c.m_nWidth);
        const wxString face = GetBrowserFace(c.m_strFamily);
        ASSERT_FALSE(face.empty()) << "no face for " << c.m_strFamily;
        EXPECT_EQ(browserFaces[id], face) << what << ": the browser drew another face than the one chosen for it";
        EXPECT_EQ(DrawnFace(c.m_strFamily, c.m_nSize), face)
            << what << ": the canvas draws another face than the browser";

        const std::vector<wxString> canvas = LaidOutLines(*c.m_pText);
        const std::vector<wxString>& browser = browserLines[id];
        EXPECT_GE(browser.size(), 2u) << what;
        if (canvas != browser)
            differing << what << "\n canvas:\n" << Joined(canvas) << " browser:\n" << Joined(browser);
    }
    EXPECT_TRUE(differing.empty()) << "Texts that break differently on the canvas and in the browser:\n"
                                   << differing;
}

namespace
{
struct SPlacedLine
{
    double m_dTop = 0;
    double m_dLeft = 0;
    wxString m_strWords;
};

// The top of each line of the text's layout below the text's first line,
// with its words.
std::vector<SPlacedLine> LaidOutLineTops(CWebText& text)
{
    std::vector<SPlacedLine> lines;
    wxRichTextBuffer& buffer = text.GetBuffer();
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        for (const wxRichTextLine* line : paragraph->GetLines())
        {
            wxString joined;
            wxStringTokenizer tokens(buffer.GetTextForRange(line->GetAbsoluteRange()), " \t\r\n", wxTOKEN_STRTOK);
            while (tokens.HasMoreTokens())
                joined << (joined.empty() ? "" : " ") << tokens.GetNextToken();
            if (!joined.empty())
                lines.push_back({static_cast<double>(paragraph->GetPosition().y + line->GetPosition().y),
                                 static_cast<double>(paragraph->GetPosition().x + line->GetPosition().x), joined});
        }
    }
    return lines;
}

// A text of paragraphs before, between and after a numbered and a bulleted
// list, each with an item one level deeper.
void FillListText(CWebText& text)
{
    const wxRichTextAttr font = Font("Arial", 10);
    CBufferBuilder(text.GetBuffer())
        .Paragraph({{"Opening hours change in winter, so please read the notes below before you plan a visit.", font}})
        .Paragraph({{"Ring the bell at the gate", font}}, Numbered(100, 1))
        .Paragraph({{"Wait for the keeper, who lives in the cottage beside the orchard", font}}, Numbered(100, 2))
        .Paragraph({{"Children with an adult, who meets them at the gate, stays beside them and accompanies them "
                      "to the greenhouse with the accompanying grandparents",
                      font}},
                    Numbered(200, 1))
        .Paragraph({{"Sign the visitors' book", font}}, Numbered(100, 3))
        .Paragraph({{"Between the lists, a word about the garden and its greenhouse.", font}})
        .Paragraph({{"Tea and cake", font}}, Bullet(100))
        .Paragraph({{"Seeds from the last harvest, sold by weight", font}}, Bullet(100))
        .Paragraph({{"Marigold, calendula and the tall sunflowers the children grow each spring along the "
                      "south wall of the kitchen garden",
                      font}},
                    Bullet(200))
        .Paragraph({{"Postcards", font}}, Bullet(100))
        .Paragraph({{"After the lists, the way to the station along the river path.", font}});
}
} // namespace

// The lines of a text with lists stand where the canvas places them: with
// and without line heights written, a text of paragraphs around a numbered
// and a bulleted list (each one level deep) is published and loaded in
// headless Chromium; every line's top, below the text's first line, is that
// of the text's own layout.
TEST(TextLineBreaksInBrowser, LinesOfListsAndTheParagraphsAroundThemStandWhereTheCanvasPlacesThem)
{
    CBriselDoc doc;
    CBriselPageItem item;
    item.m_strName = "index";
    item.m_Page.m_pDoc = &doc;
    item.m_Page.m_pPageItem = &item;

    const int kModes[] = {0, 2};
    std::vector<CWebText*> texts;
    int left = 10;
    for (const int mode : kModes)
    {
        CWebText* text = new CWebText(wxRect(left, 10, 330, 420));
        text->m_nCompatibility = mode;
        doc.Add(&item, text);
        FillListText(*text);
        texts.push_back(text);
        left += 350;
    }
    {
        wxBitmap bitmap(left, 440);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            for (CWebText* text : texts)
                text->Draw(&dc);
        }
        const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/text";
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        bitmap.ConvertToImage().SaveFile(folder + "/list-lines-canvas.png", wxBITMAP_TYPE_PNG);
    }

    testutil::CTempDir site;
    ASSERT_NO_FATAL_FAILURE(PublishPlacedPage(item, site, "Lists"));

    std::vector<wxString> args = {site.File("index.html")};
    for (CWebText* text : texts)
        args.push_back(ElementId(*text));
    wxArrayString rows;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("read-line-breaks.js", args, rows, error)) << error.utf8_string();
    std::map<wxString, std::vector<SPlacedLine>> browserLines;
    for (const wxString& row : rows)
    {
        const wxArrayString fields = wxSplit(row, '\t', 0);
        if (fields.size() != 5 || fields[0] != "place")
            continue;
        SPlacedLine line;
        fields[2].ToCDouble(&line.m_dTop);
        fields[3].ToCDouble(&line.m_dLeft);
        line.m_strWords = fields[4];
        browserLines[fields[1]].push_back(line);
    }

    for (size_t t = 0; t < texts.size(); ++t)
    {
        SCOPED_TRACE(wxString::Format("mode %d", kModes[t]).utf8_string());
        const std::vector<SPlacedLine> canvas = LaidOutLineTops(*texts[t]);
        const std::vector<SPlacedLine>& browser = browserLines[ElementId(*texts[t])];
        ASSERT_GE(canvas.size(), 16u);
        // Each line, below and beside the text's first line (a paragraph
        // of no indent), in whole pixels as the canvas places them, with
        // its words: the browser's, then the canvas's, where they differ.
        wxString differing;
        for (size_t i = 0; i < std::max(canvas.size(), browser.size()); ++i)
        {
            const SPlacedLine none;
            const SPlacedLine& b = i < browser.size() ? browser[i] : none;
            const SPlacedLine& c = i < canvas.size() ? canvas[i] : none;
            const double browserTop = b.m_dTop - browser[0].m_dTop, canvasTop = c.m_dTop - canvas[0].m_dTop;
            const double browserLeft = b.m_dLeft - browser[0].m_dLeft, canvasLeft = c.m_dLeft - canvas[0].m_dLeft;
            if (i >= browser.size() || i >= canvas.size() || b.m_strWords != c.m_strWords ||
                std::abs(browserTop - canvasTop) > 1.0 || std::abs(browserLeft - canvasLeft) > 1.0)
                differing << wxString::Format("  line %zu: %.1f, %.1f \"%s\"\n    canvas: %.1f, %.1f \"%s\"\n", i,
                                              browserLeft, browserTop, b.m_strWords, canvasLeft, canvasTop,
                                              c.m_strWords);
        }
        EXPECT_TRUE(differing.empty()) << "Lines (left, top: browser, then canvas) that stand or break apart:\n"
                                       << differing.utf8_string();
    }
}
