// A responsive site built on a master page: the master page's header,
// navigation and footer around a content placeholder, with layouts for 768
// and 480 pixel wide windows, and pages that place their texts and a
// bordered picture into it in the same three layouts. The project is saved,
// opened again and published; each page is loaded in headless Chromium in a
// window of the default width and of each breakpoint's width, and every
// element must stand exactly on the box the designer shows for it there.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "SiteFixture.h"
#include "SiteOperationsHelpers.h"

#include "model/BreakPoint.h"
#include "objects/image/WebImage.h"
#include "objects/master/WebContentPlaceHolder.h"
#include "objects/text/WebText.h"
#include "tests/objects/text/RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <map>
#include <vector>

using namespace sitecheck;

namespace
{
// The three layouts: the default one and the two breakpoints.
enum
{
    LayoutDefault,
    Layout768,
    Layout480,
    LayoutCount
};
const int kWindowWidth[LayoutCount] = {1280, 768, 480};
const int kMaxWidth[LayoutCount] = {0, 768, 480};

// One object and its box in each layout.
struct SDesigned
{
    const char* name;
    wxRect rect[LayoutCount];
};

// The master page, 970 pixels wide; at 480 the navigation stacks its
// entries and the placeholder moves down below it.
const SDesigned kMaster[] = {
    {"Header", {wxRect(0, 0, 970, 80), wxRect(0, 0, 768, 80), wxRect(0, 0, 480, 100)}},
    {"Navigation", {wxRect(0, 90, 970, 40), wxRect(0, 90, 768, 40), wxRect(0, 110, 480, 180)}},
    {"Content", {wxRect(0, 140, 970, 400), wxRect(0, 140, 768, 400), wxRect(0, 300, 480, 500)}},
    {"Footer", {wxRect(0, 560, 970, 30), wxRect(0, 560, 768, 30), wxRect(0, 820, 480, 40)}},
};
const size_t kPlaceholder = 2;

// The objects of a page, in the placeholder's coordinates. The picture has
// a 3 pixel border, 180 x 100 in the 480 pixel layout.
const SDesigned kPageObjects[] = {
    {"Title", {wxRect(20, 20, 400, 50), wxRect(20, 20, 400, 50), wxRect(10, 10, 300, 40)}},
    {"Picture", {wxRect(20, 90, 300, 167), wxRect(20, 90, 240, 134), wxRect(20, 60, 180, 100)}},
    {"Body", {wxRect(340, 90, 600, 200), wxRect(280, 90, 460, 200), wxRect(10, 170, 460, 250)}},
};
const size_t kPicture = 1;
const size_t kBody = 2;
// The long page's body at 480: 210 rows more than the placeholder holds.
const wxRect kLongBody480(10, 10, 460, 700);

// How the master page's placeholder looks.
struct SVariant
{
    const char* name;
    int fill;
    int overflow;
    int border;
};
const SVariant kVariants[] = {
    {"solid", FillSolid, 0, 0},
    {"transparent", FillTransparent, 0, 0},
    {"clipping", FillSolid, 1, 2},
    {"scrolling", FillTransparent, 2, 0},
};

CWebText* AddText(CBriselDoc& doc, CBriselPageItem* item, const wxString& name, const wxRect& rect)
{
    CWebText* text = new CWebText(rect);
    doc.Add(item, text);
    text->m_strID = name;
    richtexttest::CBufferBuilder(text->GetBuffer(), text->GetDefaultTextStyle(*wxBLACK)).Text(name);
    return text;
}

void AddLayouts(CBriselPage& page, const std::vector<std::pair<CBriselObject*, const wxRect*>>& objects,
                int pageHeight480)
{
    page.m_bBreakpointsEnabled = true;
    for (int layout : {Layout768, Layout480})
    {
        CBreakPoint breakpoint;
        breakpoint.m_nMaxWidth = kMaxWidth[layout];
        breakpoint.m_nPageWidth = kMaxWidth[layout];
        breakpoint.m_nPageHeight = layout == Layout480 ? pageHeight480 : 600;
        for (const auto& object : objects)
        {
            wxRect rect = object.second[layout];
            breakpoint.AddObject(object.first->m_nObjectID, true, rect);
        }
        page.m_arrBreakPoints.Add(breakpoint);
    }
}

// One master page per look of the placeholder, each with a page and a long
// page that use it; the picture file is written into folder.
void FillProject(CBriselDoc& doc, const wxString& folder)
{
    wxImage picture(300, 167);
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            picture.SetRGB(x, y, static_cast<unsigned char>(x * 255 / 300), 128, static_cast<unsigned char>(y));
    ASSERT_TRUE(picture.SaveFile(folder + "/picture.png", wxBITMAP_TYPE_PNG));

    doc.m_arrStyles.DoEmpty();
    doc.m_arrHyperLinkStyles.DoEmpty();
    doc.SetTitle("Responsive");
    int id = 1;
    for (const SVariant& variant : kVariants)
    {
        CBriselPageItem* master = sitefixture::AddPage(doc, nullptr, wxString("master") + variant.name, id++);
        std::vector<std::pair<CBriselObject*, const wxRect*>> masterObjects;
        for (const SDesigned& designed : kMaster)
        {
            CBriselObject* object = nullptr;
            if (&designed == &kMaster[kPlaceholder])
            {
                CWebContentPlaceHolder* placeholder =
                    sitefixture::AddPlaceholder(doc, master, designed.name, designed.rect[LayoutDefault]);
                placeholder->m_nFillType = variant.fill;
                object = placeholder;
            }
            else
                object = AddText(doc, master, designed.name, designed.rect[LayoutDefault]);
            masterObjects.push_back({object, designed.rect});
        }
        AddLayouts(master->m_Page, masterObjects, 900);

        for (bool longPage : {false, true})
        {
            CBriselPageItem* item =
                sitefixture::AddPage(doc, nullptr, wxString(variant.name) + (longPage ? "news" : ""), id++);
            sitefixture::UseMaster(item, master);
            std::vector<std::pair<CBriselObject*, const wxRect*>> objects;
            wxRect longBody[LayoutCount];
            for (const SDesigned& designed : kPageObjects)
            {
                CBriselObject* object = nullptr;
                const wxRect* rects = designed.rect;
                if (&designed == &kPageObjects[kPicture])
                {
                    CWebImage* image = new CWebImage(designed.rect[LayoutDefault]);
                    doc.Add(item, image);
                    image->m_strID = designed.name;
                    image->m_strFileName = folder + "/picture.png";
                    image->m_strAlternateText = "A picture";
                    image->m_nBorderWidth = 3;
                    image->m_colBorder = wxColour(0x33, 0x66, 0x99);
                    object = image;
                }
                else
                    object = AddText(doc, item, designed.name, designed.rect[LayoutDefault]);
                if (longPage && &designed == &kPageObjects[kBody])
                {
                    longBody[LayoutDefault] = designed.rect[LayoutDefault];
                    longBody[Layout768] = designed.rect[Layout768];
                    longBody[Layout480] = kLongBody480;
                    rects = longBody;
                }
                objects.push_back({object, rects});
            }
            AddLayouts(item->m_Page, objects, 1100);
        }
    }
}

// The placeholder's own settings, which its record does not hold yet, are
// given to the opened project.
void SetPlaceholders(CBriselDoc& doc)
{
    for (const SVariant& variant : kVariants)
    {
        wxString name = wxString("master") + variant.name;
        CBriselPageItem* master = doc.FindPageName(name);
        ASSERT_TRUE(master) << variant.name;
        for (CBriselObject* object : master->m_Page.m_arrObjects)
        {
            if (CWebContentPlaceHolder* placeholder = wxDynamicCast(object, CWebContentPlaceHolder))
            {
                EXPECT_EQ(placeholder->m_nFillType, variant.fill);
                placeholder->m_nOverflowMode = variant.overflow;
                placeholder->m_nBorderWidth = variant.border;
            }
        }
    }
}

struct SExpected
{
    wxString page;
    int layout;
    wxString element;
    wxRect box;
};

// Where the designer shows every element of the variant's two pages in a
// layout: the master's objects at their boxes, the placeholder's div at its
// box and the page's objects inside its border. A placeholder that expands
// grows by the rows its content needs beyond its inner height (counted from
// the content's last row) and pushes the footer down by as much.
std::vector<SExpected> Expected(const SVariant& variant)
{
    std::vector<SExpected> expected;
    const bool wrapper = variant.fill != FillTransparent || variant.overflow != 0 || variant.border != 0;
    for (bool longPage : {false, true})
    {
        const wxString page = wxString(variant.name) + (longPage ? "news" : "") + ".html";
        for (int layout = 0; layout < LayoutCount; ++layout)
        {
            const wxRect holder = kMaster[kPlaceholder].rect[layout];
            int bottom = 0;
            std::vector<std::pair<wxString, wxRect>> objects;
            for (size_t i = 0; i < sizeof kPageObjects / sizeof kPageObjects[0]; ++i)
            {
                wxRect rect = kPageObjects[i].rect[layout];
                if (longPage && i == kBody && layout == Layout480)
                    rect = kLongBody480;
                bottom = std::max(bottom, rect.GetBottom());
                objects.push_back({kPageObjects[i].name, rect});
            }
            const int grow =
                variant.overflow == 0 ? std::max(0, bottom - (holder.height - 2 * variant.border)) : 0;
            for (const auto& object : objects)
            {
                const wxString id = object.first == "Picture" ? wxString("Picture") : "bz_" + object.first;
                expected.push_back({page, layout, id,
                                    wxRect(holder.x + variant.border + object.second.x,
                                           holder.y + variant.border + object.second.y, object.second.width,
                                           object.second.height)});
            }
            for (size_t i = 0; i < sizeof kMaster / sizeof kMaster[0]; ++i)
            {
                wxRect rect = kMaster[i].rect[layout];
                if (i == kPlaceholder)
                {
                    if (wrapper)
                        expected.push_back({page, layout, "Content", wxRect(rect.x, rect.y, rect.width,
                                                                            rect.height + grow)});
                    continue;
                }
                if (rect.y >= holder.GetBottom())
                    rect.y += grow;
                expected.push_back({page, layout, "bz_" + wxString(kMaster[i].name), rect});
            }
        }
    }
    return expected;
}
// A case for each layout, so that the three spread over the suite's entries;
// each publishes the same site and reads its pages at that layout's width.
class ResponsiveMasterSite : public ::testing::TestWithParam<int>
{
};
} // namespace

TEST_P(ResponsiveMasterSite, EveryElementStandsOnItsDesignedBoxInEveryLayout)
{
    const int layout = GetParam();
    testutil::CTempDir configFolder;
    siteops::CConfigGuard config(configFolder.Path());
    testutil::CTempDir project;
    {
        CBriselDoc written;
        FillProject(written, project.Path());
        wxString error;
        ASSERT_TRUE(written.SaveProject(project.File("site.brs"), error)) << error;
    }
    CBriselDoc doc;
    wxString error;
    ASSERT_TRUE(doc.OpenProject(project.File("site.brs"), error)) << error;
    SetPlaceholders(doc);

    testutil::CTempDir published;
    siteops::CFakeHandOff handOff;
    handOff.m_onFolder = [&](const wxString& folder) { wxCopyDir(folder, published.Path()); };
    CPublishChoice choice;
    choice.m_nScope = 0;
    ASSERT_TRUE(doc.PublishSite(choice, handOff, error)) << error;
    const wxString site = published.Path();

    // Every page is an HTML5 page without errors or warnings (the same
    // markup for every layout: checked once).
    if (layout == LayoutDefault)
    {
        const CValidation validation = ValidateHtml(site, {}, true);
        ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
        EXPECT_TRUE(HtmlIsValid(validation));
    }

    std::vector<SExpected> expected;
    for (const SVariant& variant : kVariants)
        for (const SExpected& e : Expected(variant))
            if (e.layout == layout)
                expected.push_back(e);
    std::map<std::pair<int, wxString>, std::vector<wxString>> ids;
    for (const SExpected& e : expected)
        ids[{e.layout, e.page}].push_back(e.element);
    std::vector<CPageRequest> requests;
    for (const auto& entry : ids)
        requests.push_back({entry.first.second, entry.second, kWindowWidth[entry.first.first]});
    const CBrowserCheck check = CheckInBrowser(site, requests);
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    ASSERT_EQ(check.m_arrPages.size(), requests.size());

    for (const CPageReport& report : check.m_arrPages)
    {
        EXPECT_TRUE(PageIsClean(report));
        // The page fits the narrow window.
        if (report.m_nWindowWidth == kWindowWidth[Layout480])
        {
            EXPECT_EQ(report.m_dPageWidth, kWindowWidth[Layout480]) << report.m_strPage;
        }
    }
    for (const SExpected& e : expected)
    {
        const CPageReport* report = check.Find(e.page, kWindowWidth[e.layout]);
        ASSERT_NE(report, nullptr) << e.page;
        EXPECT_TRUE(ElementIsAt(*report, e.element, e.box.x, e.box.y, e.box.width, e.box.height))
            << e.page << " at " << kWindowWidth[e.layout] << " pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ResponsiveMasterSite, ::testing::Range(0, int(LayoutCount)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "width" + std::to_string(kWindowWidth[info.param]);
                         });
