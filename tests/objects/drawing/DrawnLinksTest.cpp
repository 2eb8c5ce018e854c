// Links on drawn polygons, drawn lines and merged objects as a visitor of
// the published page follows them in Chromium; the merged object's picture
// shows what it holds.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "html/HtmlGenerator.h"
#include "model/HtmlPreview.h"
#include "objects/drawing/DrawLine.h"
#include "objects/drawing/DrawPolygon.h"
#include "objects/master/WebMergedObject.h"
#include "DrawingSite.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/image.h>

// Publishes one page with three linked objects, checks its markup and layout, and then has a
// browser tool follow the links. The target pages must be in the folder before that last step.
TEST(DrawnLinks, PolygonLineAndMergedObjectLinksLeadToTheirPages)
{
    testutil::CTempDir folder;
    drawingtest::CSite site;
    CDrawPolygon* polygon = new CDrawPolygon(wxRect(0, 0, 0, 0));
    site.doc.Add(&site.item, polygon);
    for (const wxPoint& p : {wxPoint(20, 20), wxPoint(120, 20), wxPoint(70, 100)})
        polygon->AddPoint(p, nullptr);
    // Format 1 publishes the polygon as a canvas, so here the link surrounds a canvas element.
    polygon->m_nOutputFormat = 1;
    polygon->m_strLink = "polygon.html";
    polygon->m_strLinkTarget = "_self";

    CDrawLine* line = new CDrawLine(wxRect(150, 40, 101, 1));
    site.doc.Add(&site.item, line);
    line->m_nArrowEnd = 1;
    line->m_strLink = "line.html";

    // A merged object holding a red polygon, linked to its own page.
    CWebMergedObject* merged = new CWebMergedObject;
    merged->m_rect = wxRect(300, 20, 100, 80);
    site.doc.Add(&site.item, merged);
    // This polygon goes into the merged object's list and not into the document, so it gets no
    // element of its own on the page and its document pointer is set by hand. Its points are page
    // coordinates that cover the merged rectangle: 300 to 399 across and 20 to 99 down, 100 x 80
    // pixels.
    CDrawPolygon* inside = new CDrawPolygon(wxRect(0, 0, 0, 0));
    for (const wxPoint& p : {wxPoint(300, 20), wxPoint(399, 20), wxPoint(399, 99), wxPoint(300, 99)})
        inside->AddPoint(p, nullptr);
    inside->m_nBorderWidth = 0;
    inside->m_colFill = wxColour(220, 0, 0);
    inside->m_pDoc = &site.doc;
    merged->m_lstObjects.push_back(inside);
    merged->m_strLink = "merged.html";
    merged->m_strTarget = "_self";
    merged->m_strAlt = "Merged";

    // The Object HTML editor's fifth text goes inside the link's opening tag.
    for (CBriselObject* object : {static_cast<CBriselObject*>(polygon), static_cast<CBriselObject*>(line)})
    {
        EXPECT_EQ(object->GetObjectHtmlMode(), CHtmlPreview::ModeAnchor);
        // The result points at the object's own text, and the next line writes through it.
        ASSERT_NE(object->GetInsideAnchorOrCell(), nullptr);
        *object->GetInsideAnchorOrCell() = "class=\"go\"";
        // The text must follow the last attribute's closing quote and end the tag. It appears in
        // the code made with false and is left out of the code made with true.
        EXPECT_TRUE(object->GetHTMLCode(false).Contains("\" class=\"go\"><")) << object->GetHTMLCode(false);
        EXPECT_FALSE(object->GetHTMLCode(true).Contains("class=\"go\""));
    }

    drawingtest::WritePage(site, folder.Path(), "index.html");
    for (const char* page : {"polygon.html", "line.html", "merged.html"})
        CHtmlGenerator::SaveFile(folder.Path() + "/" + page,
                                 "<!doctype html>\r\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" +
                                     wxString(page) + "</title></head><body><p>Here</p></body></html>\r\n",
                                 false);

    // Read after the page is written, so the src found in it names a picture that is already in
    // the folder.
    const wxString html = merged->GetHTMLCode(true);
    EXPECT_TRUE(html.StartsWith("<a href=\"merged.html\" target=\"_self\"><img src=\"")) << html;
    EXPECT_TRUE(html.EndsWith("alt=\"Merged\" title=\"\"></a>")) << html;

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder.Path(), {"index.html"});
    // Separates a checker that could not run from a page that failed its check.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    const sitecheck::CBrowserCheck check =
        sitecheck::CheckInBrowser(folder.Path(), {{"index.html", {polygon->m_strID, line->m_strID, merged->m_strID}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const sitecheck::CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*report));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, merged->m_strID, 300, 20, 100, 80));
    // The element is 8 pixels larger than the line on each side, which leaves room for the arrow
    // head: 150 - 8 = 142, 40 - 8 = 32, 101 + 16 = 117 and 1 + 16 = 17.
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, line->m_strID, 142, 32, 117, 17));

    // The merged picture shows the polygon it holds.
    const int src = html.Find("src=\"") + 5;
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(folder.Path() + "/" + html.Mid(src, html.find('"', src) - src), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(picture.GetSize(), wxSize(100, 80));
    // The middle of the picture carries the inner polygon's fill, (220, 0, 0).
    EXPECT_EQ(picture.GetRed(50, 40), 220);
    EXPECT_EQ(picture.GetGreen(50, 40), 0);

    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("follow-links.js", {folder.Path(), "index.html"}, lines, error)) << error.utf8_string();
    // Keeps the rows marked LINK and drops the marker. Each then holds the link's address, the
    // status and the path reached, in the order the objects were added.
    wxString reached;
    for (const wxString& row : lines)
        if (row.StartsWith("LINK\t"))
            reached += row.AfterFirst('\t') + "\n";
    EXPECT_EQ(reached, "polygon.html\t200\t/polygon.html\nline.html\t200\t/line.html\nmerged.html\t200\t/merged.html\n");
}

// GetHTMLCode is the step that checks the stored picture name and replaces an unfit one, so each
// case stores a name, asks for the code and then looks at the name again.
TEST(DrawnLinks, MergedPictureNamesFollowTheFormatAndNeverNameAFolder)
{
    testutil::CTempDir folder;
    drawingtest::CSite site;
    CWebMergedObject* merged = new CWebMergedObject;
    merged->m_rect = wxRect(10, 10, 40, 30);
    site.doc.Add(&site.item, merged);
    struct SCase
    {
        const char* stored;
        int format;
        const char* extension; // of the name written
        bool kept;
    };
    // A name is kept if its extension fits the format and it holds no folder. With format 1,
    // img0042.png has the wrong extension and gives way to a .jpg name; ../../escape.png has the
    // right one but is replaced for its path.
    const SCase cases[] = {
        {"", 0, ".png", false},
        {"img0042.png", 0, ".png", true},
        {"img0042.gif", 0, ".png", false},
        {"img0042.png", 1, ".jpg", false},
        {"img0043.jpg", 1, ".jpg", true},
        {"../../escape.png", 0, ".png", false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.stored << " " << c.format);
        merged->m_strImageName = c.stored;
        merged->m_nImageFormat = c.format;
        const wxString html = merged->GetHTMLCode(true);
        EXPECT_TRUE(merged->m_strImageName.EndsWith(c.extension)) << merged->m_strImageName;
        EXPECT_EQ(merged->m_strImageName == c.stored, c.kept);
        EXPECT_FALSE(merged->m_strImageName.Contains("/"));
        wxString target = folder.Path();
        ASSERT_TRUE(merged->CopyObjectSpecificFiles(target, false));
        const int src = html.Find("src=\"") + 5;
        // Ties the two results together: the file that was copied must be the one the markup
        // names.
        EXPECT_TRUE(wxFileExists(folder.Path() + "/" + html.Mid(src, html.find('"', src) - src)));
    }
    // Publishing only modified objects leaves an unchanged picture alone; a
    // folder that cannot be written is reported.
    merged->m_bAssetsModified = false;
    // An ordinary file takes the name of the folder, so nothing can be written below it. The first
    // call passes because the unchanged picture is skipped; the second has to write, returns false
    // and leaves a message in GetPublishError.
    wxString blocked = folder.Path() + "/site";
    ASSERT_TRUE(testutil::WriteFileBytes(blocked, {1, 2, 3}));
    EXPECT_TRUE(merged->CopyObjectSpecificFiles(blocked, true));
    EXPECT_FALSE(merged->CopyObjectSpecificFiles(blocked, false));
    EXPECT_FALSE(merged->GetPublishError().empty());
}
