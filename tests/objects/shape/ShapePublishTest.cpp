// Shapes on published pages as their readers see them: every type as a
// picture and as a canvas drawing on the three jQuery versions in headless
// Chromium, each canvas drawing with the silhouette of the picture, CSS3
// boxes at their objects' places, the markup checker content; and the exact
// texts of the element, style rules and drawing script.
#include "TestPaths.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/Resources.h"
#include "html/HtmlGenerator.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/shape/WebLine.h"
#include "objects/shape/WebShape.h"
#include "tests/html/GeneratorSections.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <iostream>
#include <map>

namespace
{
// Cells of 120 by 100 leave 20 pixels between the 100 by 80 objects both ways, so upright shapes
// never overlap. Index 23 lands in column 3, row 2: x = 10 + 3 * 120 = 370, y = 10 + 2 * 100 =
// 210.
const int kColumns = 10;
const int kCellWidth = 120;
const int kCellHeight = 100;

// The page holds pointers to doc and item of this same object, so a CSite must stay where it was
// built: a copy would still point into the original. Tests create it as a local and pass it by
// reference.
struct CSite
{
    CBriselDoc doc;
    CBriselPageItem item;
    CSite()
    {
        item.m_strName = "index";
        item.m_Page.m_pDoc = &doc;
        item.m_Page.m_pPageItem = &item;
    }
};

// The same index gives the same cell on any site, which lets a picture page and a canvas page be
// laid out alike. The pointer comes back so that a test can read the id or set further fields
// before the page is written.
CWebShape* AddShape(CSite& site, int type, int format, int index, int angle = 0)
{
    const int x = 10 + (index % kColumns) * kCellWidth, y = 10 + (index / kColumns) * kCellHeight;
    CWebShape* shape = new CWebShape(wxRect(x, y, 100, 80));
    site.doc.Add(&site.item, shape);
    // Fill and border share one colour, so the outline counts as part of the silhouette. Its
    // channels sum to 30 + 90 + 200 = 320, well under the limit of 600 that SilhouetteMismatch
    // uses to tell paint from the white page (765).
    shape->m_colFill = wxColour(30, 90, 200);
    shape->m_colShapeBorder = wxColour(30, 90, 200);
    shape->m_nOutputFormat = format;
    shape->SetType(type);
    if (angle != 0)
        shape->SetAngle(angle);
    return shape;
}

// Writes the page of the site's objects with their style rules, the script
// files they name and their drawing scripts, as the page generator lays them.
wxString WritePage(CSite& site, const wxString& folder, const wxString& file, const wxString& jquery)
{
    // Centring and the container are off so that an object's page coordinates are also its browser
    // coordinates; the position checks rely on that.
    CHtmlGenerator generator;
    generator.m_bCenterInBrowser = false;
    generator.m_bCenterVertically = false;
    generator.m_bUseContainer = false;
    // The z-index reset is static and not tied to this generator, so it is done for each page: one
    // test writes two pages in a row.
    CHtmlGenerator::ResetZIndex();
    CPageTexts texts;
    // This has to run before the page text is put together: it fills the style rules in texts, and
    // the same generator renders the body afterwards.
    CHtmlGeneratorSections::ObjectPass(generator, site.item.m_Page.m_arrObjects, folder, texts);
    wxArrayString resources;
    wxString ready;
    for (CBriselObject* object : site.item.m_Page.m_arrObjects)
    {
        // Each object gets a fresh copy of the folder path, so whatever one call does to its
        // argument cannot reach the next object or the caller's constant.
        wxString target = folder;
        object->CopyObjectSpecificFiles(target, false);
        object->IncludeResource(resources);
        ready += object->GetDocumentReadyScript();
    }
    wxString scripts;
    // wxCopyFile does not create directories, so js must exist first. With the full flag an
    // existing directory is no error, which matters when a second page is written to the same
    // folder.
    wxFileName::Mkdir(folder + "/js", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    for (wxString name : resources)
    {
        // Objects ask for jQuery by this one name; swapping it here puts the version under test
        // into both the copied file and the script tag. Other resources keep their names, and the
        // tags keep the order in which the resources were collected.
        if (name == "jquery-1.11.2.min.js")
            name = jquery;
        wxCopyFile(GetResourcesFolder() + "/library/" + name, folder + "/js/" + name);
        scripts += "<script src=\"js/" + name + "\"></script>\r\n";
    }
    // The scripts stand in the head, before the elements they draw on exist, so they wait for the
    // ready event. Without any object script the block is left out.
    if (!ready.empty())
        scripts += "<script>\r\n$(document).ready(function()\r\n{\r\n" + ready + "});\r\n</script>\r\n";
    // The zero body margin keeps the browser from shifting everything, and the white background is
    // what the silhouette comparison takes as unpainted.
    const wxString page = "<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                          "<title>Shapes</title>\r\n<style>\r\nbody{margin:0;background:#FFFFFF;}\r\n" +
                          texts.m_strObjectCss.ToString() + "</style>\r\n" + scripts + "</head>\r\n<body>\r\n" +
                          generator.RenderFixedPageLayout() + "</body>\r\n</html>\r\n";
    CHtmlGenerator::SaveFile(folder + "/" + file, page, false);
    return page;
}

// The share of the picture's pixels, outside a 2-pixel band along its
// outline, where the browser's drawing and the designer's picture disagree
// on what is inside the shape.
double SilhouetteMismatch(const wxImage& designed, const wxImage& drawn)
{
    // A turned shape's picture holds its turned box; the element drawn by
    // the browser may be larger or smaller: the two are laid centre on centre.
    const int offsetX = (drawn.GetWidth() - designed.GetWidth()) / 2;
    // An offset is negative when the designer's picture is the larger one. A picture 127 wide
    // against an element 100 wide gives (100 - 127) / 2 = -13, so picture column 0 falls at -13,
    // outside the element, and counts as unpainted.
    const int offsetY = (drawn.GetHeight() - designed.GetHeight()) / 2;
    const int width = designed.GetWidth();
    const int height = designed.GetHeight();
    // At least 128 of 255 counts as inside. The designed image must carry an alpha channel, since
    // GetAlpha may not be asked of an image without one.
    auto inside = [&](int x, int y) { return designed.GetAlpha(x, y) > 127; };
    int wrong = 0;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const bool expected = inside(x, y);
            // The two renderers smooth edges differently, so pixels with a differing neighbour
            // within two steps are skipped. For a straight edge between columns 49 and 50, columns
            // 48 to 51 drop out and 47 and 52 are compared.
            bool band = false;
            for (int dy = -2; dy <= 2 && !band; ++dy)
                for (int dx = -2; dx <= 2 && !band; ++dx)
                {
                    const int nx = x + dx, ny = y + dy;
                    // This assigns rather than accumulates, so both loop conditions must test
                    // band: without them a later agreeing neighbour would erase the hit.
                    // Neighbours beyond the picture are ignored, so a shape that fills it to the
                    // edge has no band there.
                    band = nx >= 0 && ny >= 0 && nx < width && ny < height && inside(nx, ny) != expected;
                }
            if (band)
                continue;
            const int px = x + offsetX, py = y + offsetY;
            // The range tests come first because the offset can lead outside the drawn image. A
            // half-covered blue pixel on white sums to about 542 and still counts as painted.
            const bool painted = px >= 0 && py >= 0 && px < drawn.GetWidth() && py < drawn.GetHeight() &&
                                 drawn.GetRed(px, py) + drawn.GetGreen(px, py) + drawn.GetBlue(px, py) < 600;
            wrong += painted != expected;
        }
    }
    // The divisor is the whole picture, skipped band included. For 100 by 80 that is 8000 pixels,
    // so the limit of 0.02 used below allows 160 wrong ones.
    return static_cast<double>(wrong) / (designed.GetWidth() * designed.GetHeight());
}
} // namespace

// One case per jQuery version a site can choose, so that the versions run
// side by side; the pictures' page goes with the version it is written for.
class ShapePublishOnJQuery : public ::testing::TestWithParam<const char*>
{
};

TEST_P(ShapePublishOnJQuery, EveryTypeAsPictureAndCanvasLoadsCleanAndCanvasesMatchThePictures)
{
    testutil::CTempDir folder;
    // Both sites receive their shapes in the same order and cells. canvasIds also runs parallel to
    // the canvas page's object list, which the comparison loop relies on when it looks up a shape
    // by position.
    CSite pictures, canvases;
    std::vector<wxString> pictureIds, canvasIds;
    for (int type = 0; type < CWebShape::ShapeCount; ++type)
    {
        pictureIds.push_back(AddShape(pictures, type, 0, type)->m_strID);
        canvasIds.push_back(AddShape(canvases, type, 1, type)->m_strID);
    }
    // A turned subset, fills of every kind in both formats, shadowed ones.
    // They start in the second column: a turned box in the first would reach
    // past the page's left edge, where the browser cannot show it whole.
    const int turned[] = {0, 2, 21, 30, 56, 131};
    // One past the next free cell is the second column only while ShapeCount is a multiple of
    // kColumns. The height of the contact sheet below divides the same way and would lose a last,
    // partly filled row otherwise.
    int index = CWebShape::ShapeCount + 1;
    for (int type : turned)
    {
        // The index is raised only in the canvas call, so the picture and its canvas twin share a
        // cell.
        AddShape(pictures, type, 0, index, 30);
        canvasIds.push_back(AddShape(canvases, type, 1, index++, 30)->m_strID);
    }
    for (int mode = 1; mode <= 5; ++mode)
    {
        // These ids are not recorded, so the filled shapes go through the markup and browser
        // checks but not the silhouette comparison. Being added last, they do not disturb the
        // match between canvasIds and the object list.
        AddShape(pictures, 41, 0, index)->m_nBackgroundMode = mode;
        CWebShape* shape = AddShape(canvases, 41, 1, index++);
        shape->m_nBackgroundMode = mode;
        shape->m_nGradientStyle = mode == 1 ? 12 : 4;
        shape->m_bShadow = mode >= 4;
    }
    // The silhouettes compared: every type and the turned ones.
    const size_t compared = canvasIds.size();

    const wxString jquery = GetParam();
    // Cutting at the last dot twice turns "jquery-1.7.2.min.js" into "jquery-1.7.2.min" and then
    // "jquery-1.7.2"; the dots of the version survive.
    const wxString version = jquery.BeforeLast('.').BeforeLast('.');
    SCOPED_TRACE(jquery.utf8_string());
    std::vector<wxString> files;
    std::vector<sitecheck::CPageRequest> requests;
    if (jquery == "jquery-1.11.2.min.js")
    {
        WritePage(pictures, folder.Path(), "pictures.html", jquery);
        files.push_back("pictures.html");
        requests.push_back({"pictures.html", {}});
    }
    const wxString file = "canvas-" + version + ".html";
    WritePage(canvases, folder.Path(), file, jquery);
    files.push_back(file);
    // Index 159 needs at least 160 recorded ids, the types and the six turned shapes together.
    // Fewer types would make this read past the end.
    requests.push_back({file, {canvasIds[0], canvasIds[159]}});

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder.Path(), files);
    // A checker that could not run ends the test here, since its result would mean nothing; faults
    // it finds in the markup are only recorded and the test goes on.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(folder.Path(), requests);
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    for (const sitecheck::CPageRequest& request : requests)
    {
        const sitecheck::CPageReport* report = check.Find(request.m_strPage);
        ASSERT_NE(report, nullptr) << request.m_strPage;
        EXPECT_TRUE(sitecheck::PageIsClean(*report)) << request.m_strPage;
    }

    // Each canvas drawing against the picture the designer renders of that
    // shape.
    wxLogNull quiet;
    // The browser's drawings side by side, for a reviewer.
    wxImage sheet(kColumns * kCellWidth, (CWebShape::ShapeCount / kColumns) * kCellHeight);
    sheet.SetRGB(wxRect(0, 0, sheet.GetWidth(), sheet.GetHeight()), 255, 255, 255);
    const std::vector<wxString> ids(canvasIds.begin(), canvasIds.begin() + compared);
    // The page drawn once, and each element's pixels cut from it as an
    // element's own picture takes them.
    std::vector<wxString> args{"--whole-page", folder.Path() + "/" + file, folder.Path() + "/shot-" + version + ".png"};
    // The ids follow the option, the page and the output picture, and the tool answers with one
    // tab-separated line per element: BOX, id, x, y, width, height.
    args.insert(args.end(), ids.begin(), ids.end());
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("capture-elements.js", args, lines, error)) << error.utf8_string();
    wxImage page;
    ASSERT_TRUE(page.LoadFile(folder.Path() + "/shot-" + version + ".png", wxBITMAP_TYPE_PNG));
    std::map<wxString, wxRect> boxes;
    for (const wxString& line : lines)
    {
        // The null escape character turns off wxSplit's backslash handling, so fields are cut at
        // tabs alone. Lines of another shape are passed over, and boxes are clipped to the page
        // because GetSubImage needs a rectangle inside the image.
        const wxArrayString fields = wxSplit(line, '\t', '\0');
        long x = 0, y = 0, width = 0, height = 0;
        if (fields.size() == 6 && fields[0] == "BOX" && fields[2].ToLong(&x) && fields[3].ToLong(&y) &&
            fields[4].ToLong(&width) && fields[5].ToLong(&height))
            boxes[fields[1]] = wxRect(x, y, width, height).Intersect(wxRect(page.GetSize()));
    }
    // An element without a usable box, or an id used twice, leaves the map smaller than the list.
    // The raw output is shown to tell which.
    ASSERT_EQ(boxes.size(), ids.size()) << wxJoin(lines, '\n').utf8_string();
    double worst = 0;
    for (size_t i = 0; i < ids.size(); ++i)
    {
        // The first ShapeCount entries are the types themselves and the rest index the turned
        // list: i = ShapeCount + 3 gives turned[3], type 30.
        const int type =
            i < static_cast<size_t>(CWebShape::ShapeCount) ? static_cast<int>(i) : turned[i - CWebShape::ShapeCount];
        SCOPED_TRACE(testing::Message() << i << " " << CWebShape::GetShapeName(type));
        CWebShape* shape = dynamic_cast<CWebShape*>(canvases.item.m_Page.m_arrObjects[i]);
        ASSERT_NE(shape, nullptr);
        const wxImage designed = shape->ConvertToImage();
        ASSERT_FALSE(boxes[ids[i]].IsEmpty());
        const wxImage drawn = page.GetSubImage(boxes[ids[i]]);
        const double mismatch = SilhouetteMismatch(designed, drawn);
        worst = std::max(worst, mismatch);
        EXPECT_LE(mismatch, 0.02);
        // The cases may run at once, so a single version fills and saves the sheet. Turned shapes
        // stay off it, as they would cover the upright drawing of their type.
        if (version == "jquery-1.11.2" && i < static_cast<size_t>(CWebShape::ShapeCount))
            sheet.Paste(drawn, (type % kColumns) * kCellWidth, (type / kColumns) * kCellHeight);
    }
    std::cout << version << ": largest silhouette mismatch " << worst * 100 << " %" << std::endl;
    // The mismatch check does not stop the test, so the sheet is saved for failing drawings too.
    if (version == "jquery-1.11.2")
    {
        const wxString artifacts = wxString(BRISEL_ARTIFACTS_DIR) + "/shapes";
        wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        sheet.SaveFile(artifacts + "/canvas-in-chromium.png", wxBITMAP_TYPE_PNG);
    }
}

// "jquery-1.7.2.min.js" gives "jquery_1_7_2".
std::string ShapePublishOnJQueryName(const ::testing::TestParamInfo<const char*>& info)
{
    // Test names may hold only letters, digits and underscores, so the dashes and dots left after
    // cutting the endings are replaced.
    std::string name = wxString(info.param).BeforeLast('.').BeforeLast('.').ToStdString();
    for (char& c : name)
        if (c == '-' || c == '.')
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryJQuery, ShapePublishOnJQuery,
                         ::testing::Values("jquery-1.7.2.min.js", "jquery-1.11.2.min.js", "jquery-2.1.3.min.js"),
                         ShapePublishOnJQueryName);

TEST(ShapePublish, CSS3BoxesSitAtTheirObjectsAndPassTheChecker)
{
    testutil::CTempDir folder;
    CSite site;
    std::vector<wxString> ids;
    const int types[] = {0, 1, 2, 7, 41, 57, 131, 153};
    int index = 0;
    for (int type : types)
    {
        CWebShape* shape = AddShape(site, type, 2, index++);
        shape->m_strText = "Text on a <shape>";
        // In this format the box at the object's place is looked up under the id with "bz_" in
        // front, whereas the line further down is looked up under its bare id.
        ids.push_back("bz_" + shape->m_strID);
    }
    // The index runs on from the eight types, so the gradient and the pattern take cells 8 and 9
    // and complete the first row.
    CWebShape* gradient = AddShape(site, 0, 2, index++);
    gradient->m_nBackgroundMode = 1;
    ids.push_back("bz_" + gradient->m_strID);
    CWebShape* pattern = AddShape(site, 0, 2, index++);
    pattern->m_nBackgroundMode = 3;
    ids.push_back("bz_" + pattern->m_strID);
    CWebLine* line = new CWebLine(wxRect(10, 400, 300, 4));
    site.doc.Add(&site.item, line);

    WritePage(site, folder.Path(), "index.html", "jquery-1.11.2.min.js");
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder.Path(), {"index.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    // The line's id has to come last: the loop below stops one short of the end and works out each
    // place from the grid, which the line does not follow.
    ids.push_back(line->m_strID);
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(folder.Path(), {{"index.html", ids}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const sitecheck::CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*report));
    for (size_t i = 0; i + 1 < ids.size(); ++i)
    {
        const int x = 10 + (static_cast<int>(i) % kColumns) * kCellWidth;
        const int y = 10 + (static_cast<int>(i) / kColumns) * kCellHeight;
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, ids[i], x, y, 100, 80)) << ids[i];
    }
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, line->m_strID, 10, 400, 300, 4));
}

TEST(ShapePublish, ExactElementRulesAndScript)
{
    CSite site;
    CWebShape* shape = new CWebShape(wxRect(0, 0, 100, 50));
    site.doc.Add(&site.item, shape);
    shape->m_colShapeBorder = *wxBLACK;
    shape->m_colFill = *wxWHITE;
    shape->m_nOutputFormat = 2;
    const wxString name = shape->m_strID;
    // The border lies outside the CSS width, so one pixel goes off each side: 100 - 2 = 98 and 50
    // - 2 = 48. The breakpoint rule does the same with its own size, 80 by 40 giving 78 by 38.
    EXPECT_EQ(shape->GetCSS(), "#" + name + "\r\n{\r\n   width: 98px;\r\n   height: 48px;\r\n"
                                            "   background-color: #FFFFFF;\r\n   border: 1px #000000 solid;\r\n}\r\n");
    EXPECT_TRUE(shape->IsResponsive());
    EXPECT_EQ(shape->GetBreakPointCSS(80, 40, 0, 0), "#" + name + "\r\n{\r\n   width: 78px;\r\n   height: 38px;\r\n}\r\n");

    shape->m_nOutputFormat = 1;
    EXPECT_EQ(shape->GetCSS(), "") << "a plain canvas shape needs no rule";
    // A canvas keeps the full 100 by 50, both in the script and on the element; the border is a
    // stroke inside the drawing and nothing is subtracted.
    EXPECT_EQ(shape->GetDocumentReadyScriptInternal(),
              "   $(\"#" + name + "\").DrawRectangle(\r\n   {\r\n      width: 100,\r\n      height: 50,\r\n"
                                  "      strokeStyle: '#000000',\r\n      lineWidth: 1,\r\n"
                                  "      fillStyle: '#FFFFFF'\r\n   });\r\n");
    EXPECT_EQ(shape->GetHTMLCode(false), "<canvas id=\"" + name + "\" height=\"50\" width=\"100\"></canvas>");

    // Generating never changes the user's colours.
    shape->m_nBackgroundMode = 4;
    shape->SetType(41);
    // The returned script is dropped on purpose: only what the call leaves behind in the shape
    // matters here.
    shape->GetDocumentReadyScriptInternal();
    EXPECT_EQ(shape->m_colFill, *wxWHITE);

    shape->m_nOutputFormat = 0;
    shape->m_strAlternateText = "A \"quoted\" <text>";
    shape->m_strLink = "page.html?a=1&b=\"2\"";
    const wxString html = shape->GetHTMLCode(false);
    EXPECT_TRUE(html.Contains("alt=\"A &quot;quoted&quot; &lt;text&gt;\"")) << html;
    // A raw quote after b= would end the link attribute early. Only its absence is checked, not
    // the way it is escaped.
    EXPECT_FALSE(html.Contains("b=\"2")) << html;
}
