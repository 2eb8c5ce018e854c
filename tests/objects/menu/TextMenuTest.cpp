// The text menu: defaults, the record (the background image kept with it),
// copying, sizes with fixed metrics, the canvas, the markup and style rules
// per underline mode, layout and alignment, hostile texts, linked files,
// the rows and their changes, and a published site in the Nu checker and
// Chromium.
#include "common/ArchiveTestHelpers.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/ObjectTestPage.h"
#include "objects/TextMeasurer.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/WebTextMenu.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include <memory>

namespace
{
// Seven pixels a character, 12 high: the metrics do not depend on fonts.
struct CFixedMetrics
{
    CFixedMetrics()
    {
        SetTextMeasurer([](const wxString& text, const wxFont&) {
            return wxSize(7 * static_cast<int>(text.length()), 12);
        });
    }
    // The measurer is shared by the whole program, so the destructor takes it back. This also
    // happens when a failed ASSERT leaves the test early; otherwise later tests would go on
    // measuring with the 7 x 12 metrics.
    ~CFixedMetrics() { SetTextMeasurer(nullptr); }
};

// A file that cannot be opened gives an empty text, so a missing page shows up as a failed search
// in the caller. Binary mode keeps the line ends as they were written.
wxString ReadText(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}
} // namespace

TEST(TextMenu, ANewMenuShowsFourBracketedLinksAndKeepsItsRecord)
{
    CFixedMetrics metrics;
    objecttest::CTestPage page;
    CWebTextMenu* menu = page.Add(new CWebTextMenu(wxRect(0, 0, 10, 10)), 1);
    menu->m_pView = objecttest::FakeView();
    wxString family = "Verdana";
    menu->SetDefaultFont(family, 12, wxColour(1, 2, 3));
    EXPECT_EQ(menu->m_arrItems[0], "Link 1||||");
    EXPECT_EQ(menu->m_nFillType, FillTransparent);
    EXPECT_EQ(menu->m_strDelimiterStart, "[");
    EXPECT_EQ(menu->m_nUnderlineMode, 1);
    EXPECT_EQ(menu->m_colDelimiter, wxColour(1, 2, 3)) << "the page's text colour";
    EXPECT_EQ(menu->m_colText, wxColour(88, 88, 91));
    EXPECT_EQ(menu->m_strFontFamily, "Verdana");
    EXPECT_EQ(menu->GetName(), "TextMenu");
    // "[Link 1]" is 8 characters, a space 7 pixels: 4 x 56 + 3 x 7 + 2 wide, 12 + 2 high.
    EXPECT_EQ(menu->CalculateMinSize(), wxSize(4 * 56 + 3 * 7 + 2, 14));
    // The requested 5 x 5 is below the minimum, so the size becomes 247 x 14. The position stays
    // at 0,0 and does not follow the requested 50,60.
    menu->MoveTo(wxRect(50, 60, 5, 5), menu->m_pView);
    EXPECT_EQ(menu->m_rect, wxRect(0, 0, 247, 14)) << "shrunk from the left or top, that edge stays";
    menu->m_nLayout = 1;
    // In a column the items no longer add up in width: one item of 56 plus 2 is enough. The height
    // is four lines of 12, three gaps of one pixel and the same 2, which makes 53.
    EXPECT_EQ(menu->CalculateMinSize(), wxSize(56 + 2, 4 * 12 + 3 + 2));
    // Without items the answer is 10 x 10. It is not taken from the current rectangle, which is
    // 247 x 14 by now.
    menu->m_arrItems.Clear();
    EXPECT_EQ(menu->CalculateMinSize(), wxSize(10, 10));

    // The record: the bar's, then the menu's own; the background image rides
    // in the bar's reserved text, so it survives saving and copying.
    CWebTextMenu source(wxRect(5, 5, 300, 20));
    // The values set here differ from the defaults checked above where those are known, such as
    // underline mode 2 against 1, so a field missing from the record cannot pass by keeping its
    // default.
    source.m_strDelimiterStart = "<";
    source.m_strDelimiterEnd = "|>";
    source.m_bIncludeDelimiters = true;
    source.m_nUnderlineMode = 2;
    source.m_colDelimiter = wxColour(9, 8, 7);
    source.m_bBold = true;
    source.m_nFillType = FillImage;
    source.m_strReservedText = "/tmp/back.png";
    const std::vector<unsigned char> bytes = testutil::StoreRecord(source);
    CWebTextMenu back;
    ASSERT_TRUE(testutil::LoadRecord(bytes, back));
    EXPECT_EQ(back.m_strDelimiterEnd, "|>");
    EXPECT_TRUE(back.m_bIncludeDelimiters);
    EXPECT_EQ(back.m_nUnderlineMode, 2);
    EXPECT_EQ(back.m_colDelimiter, wxColour(9, 8, 7));
    EXPECT_TRUE(back.m_bBold);
    EXPECT_EQ(back.BackgroundImage(), "/tmp/back.png");
    // Storing the loaded menu again must give the same bytes, which also covers fields that have
    // no check of their own here.
    EXPECT_EQ(testutil::StoreRecord(back), bytes);
    // Clone hands back a new object through a base pointer, hence the cast; the unique_ptr deletes
    // it at the end of the test.
    std::unique_ptr<CWebTextMenu> clone(static_cast<CWebTextMenu*>(source.Clone(nullptr, nullptr)));
    EXPECT_EQ(clone->BackgroundImage(), "/tmp/back.png");
    EXPECT_EQ(clone->m_strDelimiterEnd, "|>");
    EXPECT_EQ(clone->m_nUnderlineMode, 2);
    EXPECT_EQ(clone->m_colDelimiter, wxColour(9, 8, 7));
    // A cut record stops at the gate.
    wxLogNull quiet;
    // The record is cut 12, 9, 6 and 3 bytes before its end, so the loss falls in the last fields
    // written. A fresh menu for every cut keeps the result of one load from touching the next.
    for (size_t cut = bytes.size() - 12; cut < bytes.size(); cut += 3)
    {
        CWebTextMenu part;
        EXPECT_FALSE(testutil::LoadRecord(std::vector<unsigned char>(bytes.begin(), bytes.begin() + cut), part));
    }
}

// One menu is carried through the whole test and the settings add up, so the order of the blocks
// matters: the column check, for example, relies on the right alignment set just before it.
TEST(TextMenu, WritesSpansOfLinksAndTheRulesOfEachUnderlineModeAndLayout)
{
    CFixedMetrics metrics;
    objecttest::CTestPage page;
    page.item.m_nPageID = 3;
    CWebTextMenu* menu = page.Add(new CWebTextMenu(wxRect(0, 0, 232, 14)), 1);
    menu->m_strID = "TextMenu1";
    menu->m_arrItems.Clear();
    menu->m_arrItems.Add("Home|index.html|||");
    // The fields are text, link, target, one left empty here, and title, as the expected markup
    // below shows. Join builds the item because these values hold quotes, angle brackets and
    // ampersands.
    menu->m_arrItems.Add(MenuItemString::Join("<b>A&B</b>", "http://example.com/?a=1&b=2", "_blank", "", "Say \"hi\""));
    // Only the start delimiter is replaced; the end delimiter keeps its default, which is why the
    // expected spans close with a plain ].
    menu->m_strDelimiterStart = "<";
    EXPECT_EQ(menu->GetHTMLCode(true),
              "<span>&lt;<a href=\"index.html\">Home</a>]</span>"
              "<span>&lt;<a href=\"http://example.com/?a=1&amp;b=2\" target=\"_blank\" title=\"Say &quot;hi&quot;\">"
              "&lt;b&gt;A&amp;B&lt;/b&gt;</a>]</span>")
        << "delimiters outside the links, texts and attributes escaped";
    menu->m_bIncludeDelimiters = true;
    menu->m_bHoverCurrentPage = true;
    // The delimiters now sit inside the link and are still escaped. The link gets no class
    // although m_bHoverCurrentPage is set; the marked case is checked on the published site
    // through .active.
    EXPECT_TRUE(menu->GetHTMLCode(true).StartsWith("<span><a href=\"index.html\">&lt;Home]</a></span>"))
        << menu->GetHTMLCode(true);
    // With false the spans come wrapped in the positioned element. Its width and height are those
    // of the rectangle, while left, top and z-index are still placeholders at this stage.
    const wxString whole = menu->GetHTMLCode(false);
    EXPECT_TRUE(whole.StartsWith("<div id=\"TextMenu1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;"
                                 "width:232px;height:14px;z-index:$Z_INDEX$\">\r\n"))
        << whole;

    // The three modes are: no underline at all, underlined throughout, and underlined on hover
    // only. The link to the current page follows the hover column, so mode 2 underlines it without
    // the mouse.
    const struct SCase
    {
        int mode;
        const char* link;
        const char* hover;
    } cases[] = {{0, "none", "none"}, {1, "underline", "underline"}, {2, "none", "underline"}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.mode);
        menu->m_nUnderlineMode = c.mode;
        const wxString css = menu->GetCSS();
        // The default text colour 88, 88, 91 is 58, 58, 5B in hex. The search text spans both
        // lines of the rule, so the decoration is found only directly after the colour of the same
        // selector.
        EXPECT_TRUE(css.Contains(wxString("#TextMenu1 a\r\n{\r\n   color: #58585B;\r\n   text-decoration: ") + c.link))
            << css;
        EXPECT_TRUE(css.Contains(wxString("#TextMenu1 a:hover\r\n{\r\n   color: #58585B;\r\n   text-decoration: ") +
                                 c.hover));
        EXPECT_TRUE(css.Contains(wxString("#TextMenu1 .active\r\n{\r\n   color: #58585B;\r\n   text-decoration: ") +
                                 c.hover));
    }
    // A row: the gap after each item (before it when right-aligned); no background.
    wxString css = menu->GetCSS();
    // The 7px is the width of one space under the fixed metrics, the same gap that
    // CalculateMinSize counts between items in a row.
    EXPECT_TRUE(css.Contains("#TextMenu1 span\r\n{\r\n   margin: 0px 7px 0px 0px;\r\n}")) << css;
    // The menu is still filled transparent, its default, so no background rule may appear.
    EXPECT_FALSE(css.Contains("background"));
    EXPECT_FALSE(css.Contains("text-align"));
    menu->m_nHorizontalAlign = 2;
    EXPECT_TRUE(menu->GetCSS().Contains("   margin: 0px 0px 0px 7px;"));
    // A column: blocks with the line height and the alignment.
    menu->m_nLayout = 1;
    css = menu->GetCSS();
    EXPECT_TRUE(css.Contains("   text-align: right;"));
    // The one pixel below an item and the 12 pixel line are the same figures that make up the
    // minimum height of a column, so the browser's layout agrees with the measured size.
    EXPECT_TRUE(css.Contains("   display: block;\r\n   margin: 0px 0px 1px 0px;\r\n   line-height: 12px;"));
    EXPECT_TRUE(menu->GetHTMLCode(true).EndsWith("</span>\r\n"));
    EXPECT_FALSE(menu->IsResponsive());
    EXPECT_EQ(menu->GetBreakPointCSS(0, 0, 320, 0), "");
    // A solid background, an image background; a hostile font family falls back.
    menu->m_nFillType = FillSolid;
    menu->m_colFill = wxColour(255, 0, 16);
    // Copied as it stands, this name would end the declaration, the rule and the style element.
    // The whole name is replaced by the fallback, not just its odd characters.
    menu->m_strFontFamily = "x;}</style><script>";
    css = menu->GetCSS();
    EXPECT_TRUE(css.Contains("   background: #FF0010;"));
    EXPECT_TRUE(css.Contains("   font-family: Arial, sans-serif;"));
    EXPECT_FALSE(css.Contains("</style>"));
    menu->m_nFillType = FillImage;
    menu->m_strReservedText = "/home/u/my back.png";
    menu->m_nImageRepeat = 3;
    // Only the file name is kept from the path, placed under images/ and with its space written as
    // %20. Repeat value 3 comes out as no-repeat.
    EXPECT_TRUE(menu->GetCSS().Contains("   background-image:url(images/my%20back.png);\r\n"
                                        "   background-repeat:no-repeat;\r\n   background-position:left top;"))
        << menu->GetCSS();
    menu->m_nLayout = 2;
    EXPECT_TRUE(menu->IsResponsive());
    // The responsive layout adds rules for a width of 320 and none for 480. The gap that lay
    // beside an item in the row now lies below it.
    EXPECT_TRUE(menu->GetBreakPointCSS(0, 0, 320, 0).Contains("   margin: 0 0 7px 0;"));
    EXPECT_EQ(menu->GetBreakPointCSS(0, 0, 480, 0), "");
}

// No fixed metrics are installed here, because the test is about drawing with a real font. The
// checks are therefore lower bounds and not exact sizes.
TEST(TextMenu, DrawsTheDelimitersAndTextsInTheirColours)
{
    objecttest::CTestPage page;
    CWebTextMenu* menu = page.Add(new CWebTextMenu(wxRect(0, 0, 300, 30)), 1);
    menu->m_colDelimiter = wxColour(255, 0, 0);
    menu->m_colText = wxColour(0, 0, 255);
    menu->m_nFontSize = 20;
    wxBitmap bitmap(320, 40, 24);
    {
        // The inner block ends the life of the memory DC, which releases the bitmap before it is
        // converted to an image.
        wxMemoryDC dc(bitmap);
        // White has all three channels at 255, so an untouched pixel fails both colour tests
        // below.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        menu->Draw(&dc);
    }
    const wxImage drawn = bitmap.ConvertToImage();
    int red = 0, blue = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 320; ++x)
        {
            // Only nearly pure colour counts. Smoothed edge pixels are mixed with white, which
            // lifts their other channels above 60, so the large font is there to leave enough
            // solid pixels.
            if (drawn.GetRed(x, y) > 200 && drawn.GetBlue(x, y) < 60 && drawn.GetGreen(x, y) < 60)
                ++red;
            if (drawn.GetBlue(x, y) > 200 && drawn.GetRed(x, y) < 60 && drawn.GetGreen(x, y) < 60)
                ++blue;
        }
    EXPECT_GT(red, 20) << "the delimiters";
    EXPECT_GT(blue, 40) << "the texts";
    EXPECT_GT(menu->m_nSpace, 0) << "the space is that of the font";
}

TEST(TextMenu, TheRowsShowTheBackgroundOfTheModeAndChangesReachTheMenu)
{
    CFixedMetrics metrics;
    objecttest::CTestPage page;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Text menu", wxDefaultPosition, wxSize(420, 900));
    auto* manager = new wxPropertyGridManager(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 880));
    wxPropertyGridPage* grid = manager->AddPage("Properties");
    CWebTextMenu* menu = page.Add(new CWebTextMenu(wxRect(0, 0, 232, 14)), 1);
    menu->m_pView = objecttest::FakeView();
    menu->PopulatePropertyGrid(grid);
    frame->Show();
    testutil::SaveScreenshot(frame, "navigation", "textmenu-inspector");
    wxPropertyGrid* g = manager->GetGrid();
    // GetPropertyByName returns null for an unknown name, so the first row is asserted before any
    // is dereferenced.
    auto row = [&](const char* name) { return g->GetPropertyByName(name); };
    ASSERT_NE(row("Background Mode"), nullptr);
    EXPECT_FALSE(row("Background Color")->IsVisible());
    EXPECT_FALSE(row("Background Image")->IsVisible());
    // This imitates an edit: the value goes into the row first, then the menu reads it from there.
    // The ASSERT leaves only the lambda, so a missing row is reported and the test goes on.
    auto apply = [&](const char* name, const wxVariant& value) {
        wxPGProperty* changed = row(name);
        ASSERT_NE(changed, nullptr) << name;
        changed->SetValue(value);
        EXPECT_TRUE(menu->ApplyValue(changed)) << name;
    };
    apply("Background Mode", 1L);
    EXPECT_TRUE(row("Background Image")->IsVisible());
    EXPECT_EQ(menu->m_nFillType, FillImage);
    apply("Background Image", wxString("/tmp/a.png"));
    EXPECT_EQ(menu->BackgroundImage(), "/tmp/a.png");
    apply("Background Mode", 0L);
    EXPECT_TRUE(row("Background Color")->IsVisible());
    EXPECT_EQ(menu->BackgroundImage(), "") << "leaving Image empties the file";
    apply("Delimiter Start", wxString("<<"));
    // "<<Link 1]" is 9 characters, so 63 pixels: 4 x 63 + 3 x 7 + 2 = 275, more than the 232 the
    // menu started with.
    EXPECT_EQ(menu->m_rect.width, 4 * 63 + 3 * 7 + 2) << "a longer delimiter grows the menu";
    const int width = menu->m_rect.width;
    apply("Underline Mode", 0L);
    EXPECT_EQ(menu->m_nUnderlineMode, 0);
    // The underline does not change what is measured, so the menu must not be resized.
    EXPECT_EQ(menu->m_rect.width, width);
    apply("Layout", 1L);
    EXPECT_EQ(menu->m_nLayout, 1);
    apply("Include Delimiters in Link", true);
    EXPECT_TRUE(menu->m_bIncludeDelimiters);
    testutil::SaveScreenshot(frame, "navigation", "textmenu-inspector-solid");
    // Destroying the frame also destroys the property grid manager, its child window; both were
    // made with new and are not deleted by hand.
    frame->Destroy();
}

TEST(TextMenu, APublishedSiteOfTextMenusIsValidAndItsLinksWork)
{
    testutil::CTempDir files;
    const wxString paper = files.File("paper.pdf");
    ASSERT_TRUE(testutil::WriteFileBytes(paper, {'%', 'P', 'D', 'F'}));
    CBriselDoc doc;
    std::vector<wxString> pages;
    for (int j = 0; j < 2; ++j)
    {
        CBriselPageItem* item = new CBriselPageItem;
        item->m_strName = j == 0 ? "index" : "about";
        item->m_nPageID = j + 1;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strLanguage = "en";
        item->m_Page.m_strCharset = "UTF-8";
        item->m_Page.m_strTitle = item->m_strName;
        // The two pages get different jQuery settings, 0 and 1, so the checks below run over both.
        item->m_Page.m_nJQueryVersion = j;
        doc.m_arrPageItems.push_back(item);
        for (int layout = 0; layout < 2; ++layout)
        {
            CWebTextMenu* menu = new CWebTextMenu(wxRect(20, 20 + 150 * layout, 300, 20));
            doc.Add(item, menu);
            menu->m_strID = wxString::Format("Menu%d", layout);
            menu->m_nLayout = layout;
            menu->m_bHoverCurrentPage = true;
            menu->m_arrItems.Clear();
            // The digits in the link are a page id: page00001 is the page with m_nPageID 1, index,
            // and page00002 is about. On each page one of the two links therefore leads to the
            // page itself.
            menu->m_arrItems.Add("Home|smartlink://page00001|||");
            menu->m_arrItems.Add("About|smartlink://page00002|||");
            menu->m_arrItems.Add(MenuItemString::Join("Paper <&>", "file://" + paper, "_blank", "", "\"x\""));
            // The column needs more height for its three lines. The row's 300 x 24 at 20,20 is
            // what the browser must report for Menu0 further down.
            menu->m_rect.SetSize(wxSize(300, layout ? 80 : 24));
        }
        pages.push_back(item->m_strName + ".html");
    }
    testutil::CTempDir out;
    // Pages are written only after both exist in the document, because index links forward to
    // about and the link is resolved from its id.
    for (CBriselPageItem* item : doc.m_arrPageItems)
        doc.GeneratePage(nullptr, item, false, 0, out.Path(), false);
    const wxString html = ReadText(out.File("index.html"));
    ASSERT_TRUE(html.Contains("<span>[<a href=\"./about.html\">About</a>]</span>")) << html;
    EXPECT_FALSE(html.Contains("file://"));
    EXPECT_TRUE(wxFileName::FileExists(out.File("files/paper.pdf")) || html.Contains("href=\"./paper.pdf\""))
        << "the linked file is published where the link points";

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), pages);
    // Whether the tool ran at all is asserted apart from its verdict, so a missing checker is not
    // mistaken for invalid markup. The browser check below does the same.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    std::vector<sitecheck::CPageRequest> requests;
    for (const wxString& p : pages)
        requests.push_back({p, {"Menu0", "Menu1"}, 0});
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(out.Path(), requests);
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    for (const sitecheck::CPageReport& report : check.m_arrPages)
    {
        SCOPED_TRACE(report.m_strPage.utf8_string());
        EXPECT_TRUE(sitecheck::PageIsClean(report));
        EXPECT_TRUE(sitecheck::ElementIsAt(report, "Menu0", 20, 20, 300, 24));
    }
    wxArrayString lines;
    wxString error;
    // The steps run in order. The marked link is read while index is still open, then the second
    // item, About, is focused and followed by keyboard. The wait gives the browser time to load
    // the new page before its path is read.
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js",
                                   {out.Path(), "index.html", "eval:document.querySelector('#Menu0 .active').textContent",
                                    "focus:#Menu0 span:nth-child(2) a", "press:Enter",
                                    "wait:800", "eval:location.pathname",
                                    "shot:page=" + wxString(BRISEL_ARTIFACTS_DIR) + "/navigation/textmenu-site.png"},
                                   lines, error))
        << error;
    bool active = false, reached = false;
    for (const wxString& line : lines)
    {
        // The text is Home without brackets, since the delimiters stand outside the link here;
        // this shows that the class sits on the link and not on the span. The tool prints a string
        // result in quotes.
        active = active || line == "EVAL\t\"Home\"";
        reached = reached || line == "EVAL\t\"/about.html\"";
    }
    EXPECT_TRUE(active) << "the link to the page itself is marked" << wxJoin(lines, '\n');
    EXPECT_TRUE(reached) << "Enter follows the link" << wxJoin(lines, '\n');
}
