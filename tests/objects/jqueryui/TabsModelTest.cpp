// The tab container as a stored object and on the canvas: its record through
// the real archive (damaged ones too), its panels and the children on them,
// moving, the hit test of its tabs and copies.
#include "TabsTestSupport.h"

#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/carousel/WebCarousel.h"
#include "objects/jqueryui/WebjQueryAccordion.h"
#include "objects/jqueryui/WebjQueryDialog.h"
#include "objects/jqueryui/WebjQueryTabs.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/event.h>

#include <memory>

using tabstest::CFixedMetrics;

// The label and object lists have all 25 slots from the start; m_nPageCount only says how many of
// them are in use.
TEST(TabsModel, NewContainerHasTwoPanelsOfTwentyFiveAndItsTabHeightFromTheFont)
{
    CFixedMetrics metrics;
    CWebjQueryTabs tabs(wxRect(10, 10, 400, 300));
    EXPECT_EQ(tabs.m_nPageCount, 2);
    EXPECT_EQ(tabs.m_nSelectedPanel, 0);
    ASSERT_EQ(tabs.m_arrPanelLabels.size(), 25u);
    ASSERT_EQ(tabs.m_arrPanelObjects.size(), 25u);
    EXPECT_EQ(tabs.m_arrPanelLabels[0], "Page 1");
    EXPECT_EQ(tabs.m_arrPanelLabels[24], "Page 25");
    // Text height 16 plus the link padding of 8 above and 8 below gives 32.
    EXPECT_EQ(tabs.m_nTabHeight, 16 + 8 + 8);
    EXPECT_EQ(tabs.GetName(), "jQueryTabs");
    EXPECT_TRUE(tabs.IncludeTheme());
    EXPECT_FALSE(tabs.UseDIV());
    // Only the labels in use come back. The temporary vector behind the pointer lives until the
    // end of the statement, long enough for the strings to be copied.
    EXPECT_EQ(tabs.GetTitles(), wxArrayString(std::vector<wxString>{"Page 1", "Page 2"}.size(),
                                              std::vector<wxString>{"Page 1", "Page 2"}.data()));
}

// Slots 1, 3 and 24 are filled while the page count is 1: a record has to keep slots without a tab
// too, or lowering the count and saving would lose their contents.
TEST(TabsModel, RecordKeepsEveryPanelAndRecomputesTheTabHeight)
{
    CFixedMetrics metrics;
    CWebjQueryTabs tabs(wxRect(10, 10, 400, 300));
    tabs.m_strID = "jQueryTabs1";
    tabs.m_nPageCount = 1;
    tabs.m_arrPanelObjects[1] = {7, 8};
    tabs.m_arrPanelObjects[24] = {9};
    tabs.m_arrPanelLabels[3] = "Fourth";
    tabs.m_bSortable = true;
    tabs.m_bTabsAtBottom = true;
    // This value has no check of its own; the byte comparison below covers it.
    tabs.m_nHeaderMarginBottom = -1;
    tabs.m_nRotateInterval = 3000;
    const std::vector<unsigned char> bytes = testutil::StoreRecord(tabs);

    CWebjQueryTabs loaded;
    // With a wrong value put in first, the 32 checked below can only come from the load, not from
    // the constructor.
    loaded.m_nTabHeight = 99;
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    EXPECT_EQ(loaded.m_nPageCount, 1);
    EXPECT_EQ(loaded.m_arrPanelObjects[1], (std::vector<int>{7, 8}));
    EXPECT_EQ(loaded.m_arrPanelObjects[24], (std::vector<int>{9}));
    EXPECT_EQ(loaded.m_arrPanelLabels[3], "Fourth");
    EXPECT_TRUE(loaded.m_bSortable);
    EXPECT_TRUE(loaded.m_bTabsAtBottom);
    EXPECT_EQ(loaded.m_nRotateInterval, 3000);
    EXPECT_EQ(loaded.m_nTabHeight, 32);
    // Read back, it is written again byte for byte.
    EXPECT_EQ(testutil::StoreRecord(loaded), bytes);

    // A stored tab height other than the measured one is measured again.
    tabs.m_nTabHeight = 77;
    CWebjQueryTabs again;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(tabs), again));
    EXPECT_EQ(again.m_nTabHeight, 32);
}

// Numbers out of range are repaired and the load succeeds; an impossible list size or a missing
// end makes it fail.
TEST(TabsModel, DamagedRecordsAreClampedOrRefusedWithoutReachingBeyondThePanels)
{
    CFixedMetrics metrics;
    // The count is brought into 0 to 25, then the shown panel into -1 to count - 1, where -1 means
    // none. So 40 panels with 30 shown become 25 and 24, and -1 panels become 0 with none shown.
    // The last two rows are valid and pass unchanged.
    const struct
    {
        int pageCount, selected;
        int expectedCount, expectedSelected;
    } cases[] = {
        {40, 30, 25, 24}, {-1, 0, 0, -1}, {3, 30, 3, 2}, {3, -7, 3, -1}, {25, 24, 25, 24}, {2, 1, 2, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.pageCount << " panels, shown " << c.selected);
        CWebjQueryTabs tabs(wxRect(0, 0, 200, 100));
        // Written straight to the field, since SetPageCount would limit the count before it
        // reached the record.
        tabs.m_nPageCount = c.pageCount;
        tabs.m_nSelectedPanel = c.selected;
        CWebjQueryTabs loaded;
        ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(tabs), loaded));
        EXPECT_EQ(loaded.m_nPageCount, c.expectedCount);
        EXPECT_EQ(loaded.m_nSelectedPanel, c.expectedSelected);
        EXPECT_LE(loaded.GetTitles().size(), 25u);
        // Drawing, publishing and the panel operations stay inside the slots.
        loaded.AddObject(5);
        loaded.RemoveObject(5);
        wxCharBuffer html = loaded.GetTabsHTML(false).utf8_str();
        EXPECT_GT(html.length(), 0u);
    }

    // An id count no file can hold ends the load at once.
    CWebjQueryTabs source(wxRect(0, 0, 200, 100));
    for (int count : {0x7FFFFFFF, 2000000000, 100001})
    {
        SCOPED_TRACE(count);
        // Built by hand: the qualified call writes only the layer part, then come a number, one
        // label, the id count and just three ids. The order has to match what Serialize reads.
        const std::vector<unsigned char> crafted = testutil::StoreWith([&](wxSerialize& ar) {
            source.CWebLayer::Serialize(ar);
            ar << 0 << wxString("Page 1") << count << 1 << 2 << 3;
        });
        CWebjQueryTabs loaded;
        EXPECT_FALSE(testutil::LoadRecord(crafted, loaded));
        for (const std::vector<int>& panel : loaded.m_arrPanelObjects)
            EXPECT_LE(panel.size(), 3u);
    }
    // A record cut short fails too.
    std::vector<unsigned char> bytes = testutil::StoreRecord(source);
    // The layer part is still whole here; what is missing is the end of the container's own part.
    bytes.resize(bytes.size() - 12);
    CWebjQueryTabs cut;
    EXPECT_FALSE(testutil::LoadRecord(bytes, cut));
}

// The archive is opened with the current file version, so the version cannot tell the old layout
// apart. Serialize has to notice that no container data follows the layer part, keep the starting
// values and leave the next data unread.
TEST(TabsModel, ARecordSavedWhileTheKindWasALayerStillOpens)
{
    CFixedMetrics metrics;
    CWebjQueryTabs source(wxRect(5, 6, 200, 100));
    source.m_strID = "Old1";
    source.m_arrChildIDs = {3};
    const std::vector<unsigned char> layerOnly = testutil::StoreWith([&](wxSerialize& ar) {
        source.CWebLayer::Serialize(ar);
        ar << wxString("CWebText");
    });
    CWebjQueryTabs loaded;
    EXPECT_TRUE(testutil::LoadWith(layerOnly, CBriselDoc::CurrentFileVersion, [&](wxSerialize& ar) {
        EXPECT_TRUE(loaded.Serialize(ar));
        wxString next;
        // The text is read back whole only if Serialize took nothing beyond the layer part.
        ar >> next;
        EXPECT_EQ(next, "CWebText");
    }));
    EXPECT_EQ(loaded.m_strID, "Old1");
    EXPECT_EQ(loaded.m_arrChildIDs, (std::vector<int>{3}));
    EXPECT_EQ(loaded.m_nPageCount, 2);
}

namespace
{
// A container at (100, 100), 400 x 300, with the start colours of the theme.
struct CTabsPage
{
    CTabsPage()
    {
        // The container has id 1, so the tests number its children from 2.
        tabs = page.Add(new CWebjQueryTabs(wxRect(100, 100, 400, 300)), 1);
        tabs->m_Theme.SetStartValues();
    }
    // The object is only put on the page; it joins the container when a test passes its id to
    // AddObject.
    CBriselObject* Child(int id, const wxRect& rect)
    {
        CBriselObject* object = page.Add(new CBriselObject, id);
        object->m_rect = rect;
        return object;
    }
    // As the first member it is destroyed last, after the page.
    CFixedMetrics metrics;
    objecttest::CTestPage page;
    CWebjQueryTabs* tabs = nullptr;
};
} // namespace

TEST(TabsPanels, DropsJoinTheShownPanelOnlyInsideItsBody)
{
    CTabsPage site;
    CWebjQueryTabs& tabs = *site.tabs;
    const wxRect body = tabs.GetPanelBody();
    // content box 1 in, padding 4, strip 32 + 4 + 0 + 2 + 1 + 0 - 1 = 38
    EXPECT_EQ(body, wxRect(101, 105 + 38, 398, 298 - 8 - 38));
    // The body covers columns 101 to 498 and rows 143 to 394, and a drop must lie strictly inside.
    // At 450, a width of 48 ends in column 497 and is taken; 49 ends in 498, on the edge, and is
    // refused.
    const struct
    {
        wxRect rect;
        bool inside;
    } drops[] = {
        {wxRect(150, 200, 50, 50), true},
        {wxRect(150, 130, 50, 50), false}, // over the tab strip
        {wxRect(101, 200, 50, 50), false}, // on the body's edge
        {wxRect(450, 350, 48, 40), true},
        {wxRect(450, 350, 49, 40), false},
    };
    for (const auto& drop : drops)
    {
        wxRect rect = drop.rect;
        EXPECT_EQ(tabs.InDropArea(rect), drop.inside) << testing::PrintToString(drop.rect);
    }
}

// Each panel has its own ordered list, and m_arrChildIDs holds the children of all panels.
// AddObject appends the id to both, and RemoveObject takes it out of both.
TEST(TabsPanels, AddRemoveAndArrangeKeepThePanelListsAndTheChildListTogether)
{
    CTabsPage site;
    CWebjQueryTabs& tabs = *site.tabs;
    for (int id : {2, 3, 4, 5})
        site.Child(id, wxRect(150, 200, 20, 20));
    EXPECT_TRUE(tabs.AddObject(2));
    EXPECT_TRUE(tabs.AddObject(3));
    EXPECT_FALSE(tabs.AddObject(3)) << "already on the panel";
    EXPECT_FALSE(tabs.AddObject(1)) << "its own id";
    // AddObject works on the shown panel, so 4 and 5 go to panel 1.
    tabs.SelectPage(1);
    EXPECT_TRUE(tabs.AddObject(4));
    EXPECT_TRUE(tabs.AddObject(5));
    EXPECT_EQ(tabs.m_arrPanelObjects[0], (std::vector<int>{2, 3}));
    EXPECT_EQ(tabs.m_arrPanelObjects[1], (std::vector<int>{4, 5}));
    EXPECT_EQ(tabs.m_arrChildIDs, (std::vector<int>{2, 3, 4, 5}));

    // A refused child changes nothing: a locked container takes none.
    tabs.m_bLocked = true;
    site.Child(6, wxRect(150, 200, 20, 20));
    EXPECT_FALSE(tabs.AddObject(6));
    EXPECT_EQ(tabs.m_arrPanelObjects[1], (std::vector<int>{4, 5}));
    tabs.m_bLocked = false;

    // Arranging works on the shown panel.
    tabs.OnLayoutMoveForward(5);
    // 5 is already last, and in the next step 4 is already first, so neither has a neighbour to
    // change places with.
    EXPECT_EQ(tabs.m_arrPanelObjects[1], (std::vector<int>{4, 5}));
    tabs.OnLayoutMoveBack(4);
    EXPECT_EQ(tabs.m_arrPanelObjects[1], (std::vector<int>{4, 5}));
    tabs.OnLayoutMoveForward(4);
    EXPECT_EQ(tabs.m_arrPanelObjects[1], (std::vector<int>{5, 4}));
    // A single step reorders the panel only and leaves the child list alone.
    EXPECT_EQ(tabs.m_arrChildIDs, (std::vector<int>{2, 3, 4, 5}));
    tabs.OnLayoutMovetoBack(4);
    EXPECT_EQ(tabs.m_arrPanelObjects[1], (std::vector<int>{4, 5}));
    // Moving to an end changes both lists: 4 is now ahead even of 2 and 3, which sit on the other
    // panel.
    EXPECT_EQ(tabs.m_arrChildIDs, (std::vector<int>{4, 2, 3, 5}));
    tabs.OnLayoutMovetoFront(4);
    EXPECT_EQ(tabs.m_arrPanelObjects[1], (std::vector<int>{5, 4}));
    EXPECT_EQ(tabs.m_arrChildIDs, (std::vector<int>{2, 3, 5, 4}));

    // A child of another panel leaves every list.
    EXPECT_TRUE(tabs.RemoveObject(2));
    EXPECT_EQ(tabs.m_arrPanelObjects[0], (std::vector<int>{3}));
    EXPECT_EQ(tabs.m_arrChildIDs, (std::vector<int>{3, 5, 4}));

    // With no panel shown nothing is taken in.
    tabs.SelectPage(-1);
    site.Child(7, wxRect(150, 200, 20, 20));
    EXPECT_FALSE(tabs.AddObject(7));
    EXPECT_EQ(tabs.m_arrChildIDs, (std::vector<int>{3, 5, 4}));
}

TEST(TabsPanels, ClickingATabShowsItsPanel)
{
    CTabsPage site;
    CWebjQueryTabs& tabs = *site.tabs;
    const std::vector<wxRect> hits = tabs.GetTabHitRects();
    ASSERT_EQ(hits.size(), 2u);
    // "Page 1" is 42 wide, with the item padding 62, with the borders 64.
    EXPECT_EQ(hits[0], wxRect(101 + 4 + 4 + 1, 101 + 4 + 4, 64 + 2, 32 + 1 + 0 - 1));
    // The first area starts at 110 and is 66 wide, so the second starts at 176, right where the
    // first ends.
    EXPECT_EQ(hits[1].x, hits[0].x + 62 + 1 + 2 + 1);
    wxMouseEvent event(wxEVT_LEFT_DOWN);
    tabs.OnLButtonDown(objecttest::FakeView(), event, hits[1].GetPosition() + wxPoint(3, 3));
    EXPECT_EQ(tabs.m_nSelectedPanel, 1);
    // Beside the tabs nothing changes.
    tabs.OnLButtonDown(objecttest::FakeView(), event, wxPoint(480, 115));
    // The point was level with the tabs but to the right of the second one, which ends at column
    // 241.
    EXPECT_EQ(tabs.m_nSelectedPanel, 1);
    tabs.OnLButtonDown(objecttest::FakeView(), event, hits[0].GetPosition() + wxPoint(2, 2));
    EXPECT_EQ(tabs.m_nSelectedPanel, 0);
}

TEST(TabsPanels, MovingCarriesTheChildrenOfEveryPanelAndKeepsTheMinimumSize)
{
    CTabsPage site;
    CWebjQueryTabs& tabs = *site.tabs;
    CBriselObject* shown = site.Child(2, wxRect(150, 200, 20, 20));
    CBriselObject* hidden = site.Child(3, wxRect(160, 220, 20, 20));
    tabs.AddObject(2);
    tabs.SelectPage(24);
    tabs.AddObject(3);
    tabs.SelectPage(0);
    // The container moves by 10 and 20, and both children must shift by the same amount although
    // only panel 0 is shown.
    tabs.MoveTo(wxRect(110, 120, 400, 300), objecttest::FakeView());
    EXPECT_EQ(tabs.m_rect, wxRect(110, 120, 400, 300));
    EXPECT_EQ(shown->m_rect.GetPosition(), wxPoint(160, 220));
    EXPECT_EQ(hidden->m_rect.GetPosition(), wxPoint(170, 240));

    // Smaller than the children need: as large as they reach.
    tabs.MoveTo(wxRect(110, 120, 10, 10), objecttest::FakeView());
    // The farther child covers columns 170 to 189 and rows 240 to 259, so the container has to
    // reach at least that far despite the 10 x 10 asked for.
    EXPECT_GE(tabs.m_rect.GetRight(), hidden->m_rect.GetRight());
    EXPECT_GE(tabs.m_rect.GetBottom(), hidden->m_rect.GetBottom());

    // Without children, as wide as the tabs inside the strip's padding and
    // border, and as high as the strip.
    CTabsPage empty;
    empty.tabs->MoveTo(wxRect(100, 100, 10, 10), objecttest::FakeView());
    // Paddings and borders come to 20 and the two tabs to 66 each, 152 in all; the height below is
    // 48.
    EXPECT_EQ(empty.tabs->m_rect.width, 4 + 2 + 4 + 4 + 4 + 2 + 2 * (42 + 20 + 0 + 2 + 2));
    EXPECT_EQ(empty.tabs->m_rect.height, 4 + 2 + 4 + 2 + 4 + 0 + 32);
}

// SetPageCount keeps the count within 1 to 25 and goes back to the first panel if the shown one is
// gone. Loading differs: it accepts a count of 0 and falls back to the last panel.
TEST(TabsPanels, TabCountAndTitlesResetTheShownPanelAndStayWithinTwentyFive)
{
    CTabsPage site;
    CWebjQueryTabs& tabs = *site.tabs;
    tabs.SetPageCount(4);
    EXPECT_EQ(tabs.m_nSelectedPanel, 0);
    EXPECT_EQ(tabs.GetTitles().size(), 4u);
    EXPECT_EQ(tabs.GetTitles()[3], "Page 4");
    tabs.m_nSelectedPanel = 3;
    tabs.SetPageCount(2);
    EXPECT_EQ(tabs.m_nSelectedPanel, 0);
    tabs.m_nSelectedPanel = 1;
    tabs.SetPageCount(30);
    EXPECT_EQ(tabs.m_nPageCount, 25);
    // Panel 1 still exists among 25, so it stays shown.
    EXPECT_EQ(tabs.m_nSelectedPanel, 1);
    tabs.SetPageCount(-1);
    EXPECT_EQ(tabs.m_nPageCount, 1);
    EXPECT_EQ(tabs.m_nSelectedPanel, 0);

    wxArrayString titles;
    // One title more than there are slots: T0 to T24 are kept, T25 is dropped, and the call still
    // succeeds.
    for (int i = 0; i < 26; ++i)
        titles.Add(wxString::Format("T%d", i));
    EXPECT_TRUE(tabs.SetTitles(titles));
    EXPECT_EQ(tabs.m_nPageCount, 25);
    EXPECT_EQ(tabs.m_arrPanelLabels[24], "T24");
    EXPECT_EQ(tabs.m_arrPanelLabels.size(), 25u);
    tabs.m_nSelectedPanel = 20;
    EXPECT_TRUE(tabs.SetTitles(wxArrayString(1, std::vector<wxString>{"Only"}.data())));
    EXPECT_EQ(tabs.m_nPageCount, 1);
    EXPECT_EQ(tabs.m_nSelectedPanel, 0);
    EXPECT_FALSE(tabs.SetTitles(wxArrayString())) << "no list of no titles";
    EXPECT_EQ(tabs.m_nPageCount, 1);
}

TEST(TabsPanels, CopyKeepsEveryPanelAndTheIdentity)
{
    CTabsPage site;
    CWebjQueryTabs& tabs = *site.tabs;
    tabs.m_strID = "jQueryTabs1";
    // A slot past the two tabs in use: the copy must take the whole lists, not only the part with
    // tabs.
    tabs.m_arrPanelObjects[3] = {9};
    tabs.m_arrPanelLabels[1] = "Second";
    tabs.m_nSelectedPanel = 1;
    tabs.m_bCollapsible = true;
    std::unique_ptr<CBriselObject> copy(tabs.Clone(nullptr, nullptr));
    // The cast gives null if the copy is not of the container's own class, so the next line stops
    // the test before the pointer is used. The unique_ptr keeps ownership.
    CWebjQueryTabs* copied = wxDynamicCast(copy.get(), CWebjQueryTabs);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->m_strID, "jQueryTabs1");
    EXPECT_EQ(copied->m_arrPanelObjects[3], (std::vector<int>{9}));
    EXPECT_EQ(copied->m_arrPanelLabels[1], "Second");
    EXPECT_EQ(copied->m_nSelectedPanel, 1);
    EXPECT_TRUE(copied->m_bCollapsible);
    EXPECT_EQ(testutil::StoreRecord(*copied), testutil::StoreRecord(tabs));
}

// Tab and accordion labels are published as typed, so a label holding server
// code is among what a project from elsewhere lists before its first
// publish; the dialog and the carousel publish no label.
TEST(TabsModel, ALabelHoldingServerCodeIsListedWhereLabelsArePublished)
{
    struct SCase
    {
        const char* name;
        // All four kinds derive from CWebjQueryTabs and are deleted through it, so its destructor
        // has to stay virtual.
        std::unique_ptr<CWebjQueryTabs> object;
        bool listed;
    };
    SCase cases[] = {
        {"tabs", std::make_unique<CWebjQueryTabs>(wxRect(0, 0, 300, 200)), true},
        {"accordion", std::make_unique<CWebjQueryAccordion>(wxRect(0, 0, 300, 200)), true},
        {"dialog", std::make_unique<CWebjQueryDialog>(wxRect(0, 0, 300, 200)), false},
        {"carousel", std::make_unique<CWebCarousel>(wxRect(0, 0, 300, 200)), false},
    };
    for (SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CWebjQueryTabs& tabs = *c.object;
        tabs.m_strID = "Widget1";
        tabs.m_nPageCount = 2;
        // Three labels against a page count of 2 leave one that is past the published ones.
        tabs.m_arrPanelLabels.resize(3);
        tabs.m_arrPanelLabels[0] = "<b>Plain</b> markup";
        tabs.m_arrPanelLabels[1] = "News <?php passthru($_GET['t']); ?>";
        // A label beyond the panel count is not published.
        tabs.m_arrPanelLabels[2] = "<% hidden %>";
        wxArrayString lines;
        tabs.ListOutsideContent(wxEmptyString, lines);
        if (!c.listed)
        {
            EXPECT_TRUE(lines.IsEmpty()) << wxJoin(lines, '\n');
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << wxJoin(lines, '\n');
        // The text numbers labels from 1, so index 1 is reported as Label 2.
        EXPECT_TRUE(lines[0].StartsWith("Label 2 of \"Widget1\"")) << lines[0];
        EXPECT_NE(lines[0].Find("passthru($_GET['t'])"), wxNOT_FOUND) << lines[0];
    }
}
