// The carousel's inspector rows on a real property grid: which rows a new
// carousel shows, how the two mode rows show and hide others, the page
// count's limits and the current panel, and picture rows that act only
// when their text changes. Also the project kept as a seed of the project
// fuzzer, opened and saved again byte for byte.
#include "CarouselTestSite.h"

#include "app/BriselApp.h"
#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <cstdlib>

using carouseltest::CCarouselSite;

namespace
{
// A hidden-from-nothing shortcut would not do here: the rows are those that PopulatePropertyGrid
// puts on a real page inside a real frame. The struct holds plain pointers and its destructor
// destroys the frame, so pass it by reference; a copy would destroy the same frame twice.
struct CGrid
{
    explicit CGrid(CWebCarousel& carousel)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "rows", wxDefaultPosition, wxSize(400, 700));
        manager = new wxPropertyGridManager(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 700));
        page = manager->AddPage("Properties");
        carousel.PopulatePropertyGrid(page);
    }
    // Destroying the frame takes its child manager and the manager's page with it, so neither is
    // deleted here. In the tests the site is declared before the grid and therefore outlives it.
    ~CGrid() { frame->Destroy(); }
    wxPGProperty* Row(const char* name) const { return page->GetPropertyByName(name); }
    // A name without a row is recorded as a failure and then answers false, so a misspelt name
    // cannot slip through an EXPECT_FALSE.
    bool Shown(const char* name) const
    {
        wxPGProperty* row = Row(name);
        EXPECT_NE(row, nullptr) << name;
        return row && row->IsVisible();
    }
    wxFrame* frame;
    wxPropertyGridManager* manager;
    wxPropertyGridPage* page;
};

// Sets the row's value as an edit leaves it and applies it.
bool Apply(CWebCarousel& carousel, CGrid& grid, const char* name, const wxVariant& value)
{
    wxPGProperty* row = grid.Row(name);
    EXPECT_NE(row, nullptr) << name;
    if (!row)
        return false;
    // SetValue on a property sends no change event, so nothing reaches the carousel until
    // ApplyValue is called with the row.
    row->SetValue(value);
    return carousel.ApplyValue(row);
}
} // namespace

TEST(CarouselRows, ModeRowsShowAndHideTheRowsTheyConcern)
{
    CCarouselSite site(3);
    CWebCarousel& c = *site.carousel;
    CGrid grid(c);
    EXPECT_TRUE(grid.Shown("Background Mode"));
    // The starting state: these rows exist but are hidden, since Shown also fails for a row that
    // is missing.
    for (const char* hidden : {"Background Color", "Background Image", "Gradient Name", "Image Default", "Image Active"})
        EXPECT_FALSE(grid.Shown(hidden)) << hidden;
    for (const char* shown : {"Icon Color", "Icon Border Color", "Icon Size", "Page Count", "Events"})
        EXPECT_TRUE(grid.Shown(shown)) << shown;
    EXPECT_NE(grid.Row("Events "), nullptr) << "the category apart from the row";
    // Asked through Row, because a null row is the wanted answer here and Shown would count it as
    // a failure.
    EXPECT_EQ(grid.Row("Tab Count"), nullptr);

    // Mode 2 swaps the icon rows for the picture rows, and mode 0 below hides both groups. The
    // values are long literals so that the variant holds a long.
    Apply(c, grid, "Pagination Mode", wxVariant(2L));
    EXPECT_TRUE(grid.Shown("Image Default"));
    EXPECT_FALSE(grid.Shown("Icon Size"));
    Apply(c, grid, "Pagination Mode", wxVariant(0L));
    for (const char* hidden : {"Icon Color", "Icon Border Color", "Icon Size", "Image Default", "Image Active"})
        EXPECT_FALSE(grid.Shown(hidden)) << hidden;

    // Each entry lists the complete set of visible rows among the nine names checked below, so a
    // row left out must be hidden. Fill 4, for example, shows Gradient Style and Gradient Name but
    // not Gradient Color.
    const struct
    {
        long fill;
        std::vector<const char*> shown;
    } fills[] = {{0, {"Background Color"}},
                 {1, {"Background Image", "Background Size", "Horizontal Alignment", "Repeat", "Vertical Alignment"}},
                 {3, {"Background Color", "Gradient Color", "Gradient Style"}},
                 {4, {"Gradient Style", "Gradient Name"}}};
    for (const auto& f : fills)
    {
        SCOPED_TRACE(f.fill);
        // Set again before every change, so each case starts with a picture: fill 1 has to keep
        // the path, while 0, 3 and 4 have to empty it.
        c.m_strBackgroundImage = "/kept.png";
        Apply(c, grid, "Background Mode", wxVariant(f.fill));
        EXPECT_EQ(c.m_nFillType, f.fill);
        EXPECT_EQ(c.m_strBackgroundImage, f.fill == 1 ? "/kept.png" : "");
        // Compares visibility with membership in the list, so both a missing and a surplus row
        // fail. The names are compared as wxString because comparing two char pointers would
        // compare addresses.
        for (const char* name : {"Background Color", "Background Image", "Background Size", "Gradient Color",
                                 "Gradient Name", "Gradient Style", "Horizontal Alignment", "Repeat",
                                 "Vertical Alignment"})
            EXPECT_EQ(grid.Shown(name), std::find_if(f.shown.begin(), f.shown.end(), [&](const char* s) {
                                            return wxString(s) == name;
                                        }) != f.shown.end())
                << name;
    }
}

TEST(CarouselRows, PageCountIsLimitedAndBringsTheShownPanelBack)
{
    CCarouselSite site(4);
    CWebCarousel& c = *site.carousel;
    CGrid grid(c);
    // Panels are numbered from zero, so selecting panel 4 needs at least five pages; the count is
    // raised directly first.
    c.m_nPageCount = 6;
    c.SelectPage(4);
    // Five pages still include panel 4, so the selection stays. With three pages the last index is
    // 2, and the selection goes back to panel 0, not to the nearest one left.
    EXPECT_TRUE(Apply(c, grid, "Page Count", wxVariant(5L)));
    EXPECT_EQ(c.m_nSelectedPanel, 4);
    EXPECT_TRUE(Apply(c, grid, "Page Count", wxVariant(3L)));
    EXPECT_EQ(c.m_nPageCount, 3);
    EXPECT_EQ(c.m_nSelectedPanel, 0);
    EXPECT_EQ(c.m_arrPanelObjects[3].size(), 1u) << "a panel beyond the count keeps its child";
    // Values outside the range are brought to its ends: 0 becomes 1 and 40 becomes 25.
    Apply(c, grid, "Page Count", wxVariant(0L));
    EXPECT_EQ(c.m_nPageCount, 1);
    Apply(c, grid, "Page Count", wxVariant(40L));
    EXPECT_EQ(c.m_nPageCount, 25);
}

TEST(CarouselRows, PictureRowsActOnlyWhenTheirTextChanges)
{
    CCarouselSite site(2);
    CWebCarousel& c = *site.carousel;
    // Set before the grid is built, so the first edit below applies the text the carousel already
    // has and must leave the modified flag alone.
    c.m_strPreviousImage = "/pics/back.png";
    CGrid grid(c);
    c.m_bAssetsModified = false;
    Apply(c, grid, "Previous Image", wxVariant(wxString("/pics/back.png")));
    EXPECT_FALSE(c.m_bAssetsModified);
    Apply(c, grid, "Previous Image", wxVariant(wxString("/pics/other.png")));
    EXPECT_TRUE(c.m_bAssetsModified);
    EXPECT_EQ(c.m_strPreviousImage, "/pics/other.png");
    // Cleared again so that the next check can only be met by the Image Active row.
    c.m_bAssetsModified = false;
    Apply(c, grid, "Image Active", wxVariant(wxString("/pics/on.png")));
    EXPECT_TRUE(c.m_bAssetsModified);
    EXPECT_EQ(c.m_strImageActive, "/pics/on.png");
    // Any other row, and the events row, change nothing and still answer true.
    EXPECT_TRUE(Apply(c, grid, "Events", wxVariant(wxString())));
}

TEST(CarouselRows, ProjectWithCarouselsOpensAndSeedsTheFuzzer)
{
    const wxString seed = testutil::FixturePath("fuzz/project/carousels.brs");
    testutil::CTempDir dir;
    wxString error;
    // With the variable set, the seed is written anew before the checks below, which run in either
    // case.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        ASSERT_TRUE(made.OnNewDocument());
        CBriselPageItem* item = made.m_arrPageItems.at(0);
        // Builds a carousel of three panels with one layer each. Objects are added to the document
        // before their m_nObjectID is read, and SelectPage comes before AddObject because the
        // layer goes into the selected panel. For the carousel at x 20 the layers start at x 40,
        // 70 and 100.
        auto carousel = [&](const wxRect& rect, int mode) {
            CWebCarousel* c = new CWebCarousel(rect);
            made.Add(item, c);
            c->m_nSlideMode = mode;
            c->m_nPageCount = 3;
            for (int panel = 0; panel < 3; ++panel)
            {
                CWebLayer* layer = new CWebLayer(wxRect(rect.x + 20 + 30 * panel, rect.y + 20, 40, 40));
                made.Add(item, layer);
                layer->m_nContainerID = c->m_nObjectID;
                c->SelectPage(panel);
                c->AddObject(layer->m_nObjectID);
            }
            return c;
        };
        CWebCarousel* sliding = carousel(wxRect(20, 20, 300, 200), 3);
        sliding->m_nCarouselEasing = 27;
        sliding->m_bScaleMode = true;
        sliding->m_nStartPage = 1;
        // The loop in the lambda leaves panel 2 selected; this carousel is saved with panel 1
        // selected instead, the other one with panel 2.
        sliding->SelectPage(1);
        CWebCarousel* effects = carousel(wxRect(20, 260, 300, 200), 14);
        effects->m_nPaginationMode = 2;
        effects->m_strImageDefault = "dot.png";
        effects->m_strImageActive = "dot-on.png";
        effects->m_bEnableNavigation = false;
        effects->m_colIcon = wxColour(200, 10, 10);
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        // The seed is saved from an opened project, not from the one built in memory, so it has
        // already been through one round of saving and opening.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(seed, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(seed, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    // Counted so that the checks in the loop cannot pass by finding no carousel.
    int carousels = 0;
    for (CBriselObject* object : doc.m_arrPageItems[0]->m_Page.m_arrObjects)
        if (auto* c = wxDynamicCast(object, CWebCarousel))
        {
            ++carousels;
            EXPECT_EQ(c->m_nPageCount, 3);
            EXPECT_EQ(c->m_arrChildIDs.size(), 3u);
            EXPECT_EQ(c->m_arrPanelObjects[2].size(), 1u);
        }
    EXPECT_EQ(carousels, 2);
    ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
    EXPECT_TRUE(testutil::FileBytes(seed) == testutil::FileBytes(dir.File("again.brs")))
        << "opened and saved, the project is the same";
}

TEST(CarouselRows, ATemplateCarriesTheCarouselsPictures)
{
    testutil::CTempDir dir;
    // The folder is a setting of the application class and outlasts this test, so the old value is
    // kept for the last line.
    const wxString previous = CBriselApp::GetUserDataFolder();
    CBriselApp::SetUserDataFolder(dir.File("userdata"));
    {
        wxImage picture(8, 6);
        picture.SetRGB(wxRect(0, 0, 8, 6), 10, 200, 30);
        ASSERT_TRUE(picture.SaveFile(dir.File("back.png"), wxBITMAP_TYPE_PNG));
        ASSERT_TRUE(picture.SaveFile(dir.File("dot.png"), wxBITMAP_TYPE_PNG));
        CCarouselSite site(2);
        // Two pictures are set and the next image stays empty, to show further down that an empty
        // path comes through as empty.
        site.carousel->m_strPreviousImage = dir.File("back.png");
        site.carousel->m_strImageDefault = dir.File("dot.png");
        wxString error;
        const wxString path = CBriselDoc::GetTemplatePath("Default", "Slides", error);
        ASSERT_TRUE(site.doc.SaveAsTemplate(path, error)) << error;
        CBriselDoc made;
        wxFileName::Mkdir(dir.File("projects"));
        ASSERT_TRUE(made.CreateFromTemplate(path, dir.File("projects/slides.brs"), error)) << error;
        CWebCarousel* copy = nullptr;
        for (CBriselObject* object : made.m_arrPageItems.at(0)->m_Page.m_arrObjects)
            if (auto* c = wxDynamicCast(object, CWebCarousel))
                copy = c;
        ASSERT_NE(copy, nullptr);
        // The file name survives while the path differs from the source picture, and the file at
        // the new path must exist.
        EXPECT_TRUE(copy->m_strPreviousImage.EndsWith("back.png")) << copy->m_strPreviousImage;
        EXPECT_NE(copy->m_strPreviousImage, dir.File("back.png")) << "a restored copy";
        EXPECT_TRUE(wxFileExists(copy->m_strPreviousImage)) << copy->m_strPreviousImage;
        EXPECT_TRUE(wxFileExists(copy->m_strImageDefault)) << copy->m_strImageDefault;
        EXPECT_TRUE(copy->m_strNextImage.empty());
    }
    // Both documents went out of scope with the block above, so the folder changes back only after
    // they are gone.
    CBriselApp::SetUserDataFolder(previous);
}
