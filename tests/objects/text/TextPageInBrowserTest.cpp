// Text objects on a page as their real readers see them: the object pass of
// the page generator places their HTML and collects their CSS, the markup
// checker accepts the page, and headless Chromium shows each object at its
// place without errors or failed requests.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "html/HtmlGenerator.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/text/WebText.h"
#include "tests/html/GeneratorSections.h"
#include "RichTextTestBuffers.h"

#include <gtest/gtest.h>

using namespace richtexttest;

TEST(TextPageInBrowser, FormattedTextsAndTextPicturesAreValidAndInPlace)
{
    CBriselDoc doc;
    CBriselPageItem item;
    item.m_strName = "index";
    // The page is linked to its document and item by hand, before any object is added. As item is
    // declared after doc, it is destroyed first.
    item.m_Page.m_pDoc = &doc;
    item.m_Page.m_pPageItem = &item;

    CWebText* formatted = new CWebText(wxRect(20, 30, 300, 160));
    doc.Add(&item, formatted);
    CBufferBuilder(formatted->GetBuffer())
        .Paragraph({{"Welcome ", Font()},
                    {"to", Font("Arial", 10, wxColour(0xCC, 0, 0)) + Bold()},
                    {" our ", Font() + Italic()},
                    {"site", Font("Times New Roman", 14)}},
                   Aligned(wxTEXT_ALIGNMENT_CENTRE))
        .Paragraph({{"Read the ", Font()},
                    {"news", Font() + Link(CRichTextLink("news.html?a=1&b=2", "_blank", "News", "nav"))},
                    {" or the ", Font()},
                    {"notes", Font() + Named("Body")}})
        .Text("first item", Bullet(100))
        .Text("second item", Bullet(100))
        .Text("one", Bullet(100, wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD));
    // Padding has to stay inside the box: the check below still expects 300 by 160, not 304 by
    // 164.
    formatted->m_nPaddingLeft = 4;
    formatted->m_nPaddingTop = 4;

    CWebText* lines = new CWebText(wxRect(350, 30, 200, 120));
    doc.Add(&item, lines);
    CBufferBuilder(lines->GetBuffer()).Text("Each laid-out line of this text is a block of its own.");
    lines->m_nCompatibility = 1;
    // A border drawn outside the rectangle would give 204 by 124 here and fail the 200 by 120
    // check.
    lines->m_nBorderWidth = 2;

    CWebText* picture = new CWebText(wxRect(20, 220, 200, 100));
    doc.Add(&item, picture);
    CBufferBuilder(picture->GetBuffer()).Text("Published as a picture");
    picture->m_bPublishAsImage = true;
    picture->m_bIncludeTextInAlt = true;
    picture->m_nBorderWidth = 2;

    testutil::CTempDir site;
    CHtmlGenerator generator;
    // Centering would make positions depend on the window size, so left 20 could not be expected
    // as such.
    generator.m_bCenterInBrowser = false;
    generator.m_bCenterVertically = false;
    generator.m_bUseContainer = false;
    CHtmlGenerator::ResetZIndex();
    CPageTexts texts;
    CHtmlGeneratorSections::ObjectPass(generator, item.m_Page.m_arrObjects, site.Path(), texts);
    for (CBriselObject* object : item.m_Page.m_arrObjects)
    {
        wxString folder = site.Path();
        ASSERT_TRUE(object->CopyObjectSpecificFiles(folder, false)) << object->m_strID;
    }

    const wxString page = "<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                          "<title>Texts</title>\r\n<style>\r\nbody{margin:0;}\r\n" +
                          texts.m_strObjectCss.ToString() + "</style>\r\n</head>\r\n<body>\r\n" +
                          generator.RenderFixedPageLayout() + "</body>\r\n</html>\r\n";
    ASSERT_TRUE(CHtmlGenerator::SaveFile(site.File("index.html"), page, false));

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(site.Path(), {"index.html"});
    // Without a completed run the result says nothing about the page, so the test stops here.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation)) << page;

    // No ID is set above, so these names rely on the order in which the objects were added.
    const sitecheck::CBrowserCheck check =
        sitecheck::CheckInBrowser(site.Path(), {{"index.html", {"bz_Text1", "bz_Text2", "Text3"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const sitecheck::CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*report));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Text1", 20, 30, 300, 160));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Text2", 350, 30, 200, 120));
    // The picture's border is part of its box.
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "Text3", 20, 220, 200, 100));
}
