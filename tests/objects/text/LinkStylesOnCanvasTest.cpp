// A text's links that name one of the site's hyperlink styles are drawn on
// the canvas as the published page shows them: texts whose links name a
// style (and one whose link names none) are drawn as the canvas draws them
// and published; headless Chromium saves each text as drawn, and both
// pictures must show the link in the style's colour, about as much of it
// (a bold style's strokes are wider), and none in the run's own colour.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/HyperLinkStyle.h"
#include "objects/text/WebText.h"
#include "RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cstdlib>
#include <vector>

using namespace richtexttest;

namespace
{
struct SCase
{
    const char* id;
    const char* linkClass;
    wxColour fill;
    wxColour run;   // the run's own colour, which the page does not show
    wxColour shown; // the colour the link is drawn with
};

bool Near(const wxImage& image, int x, int y, const wxColour& colour, int slack)
{
    return std::abs(image.GetRed(x, y) - colour.Red()) <= slack &&
           std::abs(image.GetGreen(x, y) - colour.Green()) <= slack &&
           std::abs(image.GetBlue(x, y) - colour.Blue()) <= slack;
}

int Count(const wxImage& image, const wxColour& colour, int slack)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += Near(image, x, y, colour, slack);
    return count;
}
} // namespace

TEST(LinkStylesOnCanvas, LinksAreDrawnWithTheHyperlinkStyleTheyName)
{
    CBriselDoc doc;
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    CBriselPage& page = item->m_Page;
    page.m_sizePage = wxSize(500, 400);
    page.m_nDocType = 3;
    page.m_strLanguage = "en";
    page.m_strCharset = "UTF-8";
    page.m_strTitle = "Links";
    page.m_bAutoPageSize = false;
    page.m_bCenterInBrowser = false;
    page.m_colLink = wxColour(0, 0, 255);
    page.m_nUnderlineMode = 0;
    doc.m_arrPageItems.push_back(item);

    // A navigation style, white and bold, and an italic one on a
    // background of its own.
    CHyperLinkStyle nav;
    nav.m_strName = "NavLink";
    for (int state = 0; state < CHyperLinkStyle::StateCount; ++state)
    {
        nav.m_clrText[state] = *wxWHITE;
        nav.m_bBold[state] = true;
        nav.m_bUnderline[state] = false;
    }
    doc.m_arrHyperLinkStyles.Add(nav);
    CHyperLinkStyle warm;
    warm.m_strName = "Warm";
    for (int state = 0; state < CHyperLinkStyle::StateCount; ++state)
    {
        warm.m_clrText[state] = wxColour(160, 40, 0);
        warm.m_clrBackground[state] = wxColour(255, 230, 120);
        warm.m_bItalic[state] = true;
        warm.m_bUnderline[state] = false;
    }
    doc.m_arrHyperLinkStyles.Add(warm);

    const wxColour purple(96, 32, 128), white(255, 255, 255), navy(0, 0, 128);
    const SCase cases[] = {
        {"Nav", "NavLink", purple, navy, white},
        {"Warm", "Warm", white, navy, wxColour(160, 40, 0)},
        // No style of that name: the page's link colour.
        {"Plain", "", white, wxColour(0, 0, 255), wxColour(0, 0, 255)},
    };
    std::vector<CWebText*> texts;
    int top = 10;
    for (const SCase& c : cases)
    {
        CWebText* text = new CWebText(wxRect(10, top, 400, 60));
        doc.Add(item, text);
        text->m_strID = c.id;
        text->m_nFillType = FillSolid;
        text->m_colFill = c.fill;
        CBufferBuilder(text->GetBuffer())
            .Paragraph({{"Home Program Venue", Font("Arial", 16, c.run) +
                                                   Link(CRichTextLink("index.html", "", "", c.linkClass))}});
        texts.push_back(text);
        top += 80;
    }

    // The canvas's side.
    wxBitmap canvas(page.m_sizePage.x, page.m_sizePage.y);
    {
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        for (CWebText* text : texts)
            text->Draw(&dc);
    }
    const wxImage drawn = canvas.ConvertToImage();
    const wxString artifacts = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/text";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    drawn.SaveFile(artifacts + "/link-styles-canvas.png", wxBITMAP_TYPE_PNG);

    // The browser's side.
    testutil::CTempDir site;
    doc.GeneratePage(nullptr, item, true, 0, site.Path(), false);
    ASSERT_TRUE(doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(doc.m_arrGenerationErrors, '\n');
    std::vector<wxString> ids;
    for (const SCase& c : cases)
        ids.push_back(wxString("bz_") + c.id);
    const wxString shots = site.File("shots");
    wxFileName::Mkdir(shots, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::vector<wxString> captured;
    wxString error;
    ASSERT_TRUE(sitecheck::CaptureElements(site.File("index.html"), shots, ids, captured, error))
        << error.utf8_string();
    ASSERT_EQ(captured.size(), ids.size());

    wxLogNull quiet;
    for (size_t i = 0; i < texts.size(); ++i)
    {
        const SCase& c = cases[i];
        SCOPED_TRACE(c.id);
        wxImage browser;
        ASSERT_TRUE(browser.LoadFile(shots + "/" + ids[i] + ".png", wxBITMAP_TYPE_PNG));
        ASSERT_EQ(browser.GetSize(), texts[i]->m_rect.GetSize());
        browser.SaveFile(artifacts + "/link-styles-browser-" + c.id + ".png", wxBITMAP_TYPE_PNG);
        const wxImage mine = drawn.GetSubImage(texts[i]->m_rect);
        const int shownInBrowser = Count(browser, c.shown, 40), shownOnCanvas = Count(mine, c.shown, 40);
        EXPECT_GT(shownInBrowser, 60);
        EXPECT_NEAR(shownOnCanvas, shownInBrowser, shownInBrowser * 3 / 10)
            << "the link's colour on the canvas and in the browser";
        if (c.run != c.shown)
        {
            EXPECT_LT(Count(browser, c.run, 40), 5);
            EXPECT_LT(Count(mine, c.run, 40), 5) << "the canvas draws the run's own colour";
        }
    }
    // The Warm style's background behind the link in both.
    const wxImage warmBrowser(shots + "/bz_Warm.png", wxBITMAP_TYPE_PNG);
    const wxImage warmCanvas = drawn.GetSubImage(texts[1]->m_rect);
    const wxColour background(255, 230, 120);
    EXPECT_NEAR(Count(warmCanvas, background, 20), Count(warmBrowser, background, 20),
                Count(warmBrowser, background, 20) * 3 / 10 + 20);
}
