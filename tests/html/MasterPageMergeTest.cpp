// A page with a master page is written inside the master page's content
// placeholder: where the master objects and the content land, the wrapper
// div of the placeholder, the breakpoints and page values the master page
// adds, the refusal of masters that name themselves or each other, and a
// project left exactly as it was.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "GeneratorTestHelpers.h"
#include "SiteFixture.h"
#include "TestContainerObject.h"

#include "app/BriselApp.h"
#include "html/HtmlGenerator.h"
#include "model/Animation.h"
#include "model/AnimationKeyFrames.h"
#include "model/Style.h"
#include "model/EventEx.h"
#include "objects/jqueryui/WebjQueryTabs.h"
#include "objects/master/WebMergedObject.h"

#include <gtest/gtest.h>

#include <wx/dc.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>

using namespace gentest;
using namespace sitefixture;

namespace
{
// The style attribute of the element with that id in html, "" when none.
wxString StyleOf(const wxString& html, const wxString& id)
{
    // The closing quote is part of the search text, so looking for "bz_Side" can't stop at a
    // longer id that merely begins with it.
    const wxString start = "id=\"" + id + "\"";
    const size_t at = html.find(start);
    if (at == wxString::npos)
        return wxString();
    // The search runs forward from the id, so the id has to stand before the style attribute in
    // the tag, as it does in the markup these tests expect.
    const size_t style = html.find("style=\"", at);
    if (style == wxString::npos)
        return wxString();
    // The opening text style=" is 7 characters long, so style + 7 is the first character of the
    // value and the next double quote ends it. The result carries no quotes, which lets callers
    // compare it with StartsWith.
    const size_t end = html.find('"', style + 7);
    return html.substr(style + 7, end - style - 7);
}

// "left:Xpx;top:Ypx;width:Wpx;height:Hpx;" as the fixed layout writes it.
wxString PlaceOf(const wxRect& rect)
{
    // The four values are written without spaces and in a fixed order, so the result can be
    // matched as one piece of a style attribute. Width and height come straight from the
    // rectangle; a border has to be taken off by the caller.
    return wxString::Format("left:%dpx;top:%dpx;width:%dpx;height:%dpx;", rect.x, rect.y, rect.width, rect.height);
}

// Runs the document's whole page generation into dir and reads the written file back, so a test
// sees what lands on disk. The file is found by the item's name, which therefore has to be the
// page's file name without its extension.
wxString Generate(CBriselDoc& doc, CBriselPageItem* item, const testutil::CTempDir& dir)
{
    doc.GeneratePage(nullptr, item, false, 0, dir.Path(), false);
    return ReadText(dir.File(item->m_strName + ".html"));
}

// Everything of an object that the merge changes and must put back.
struct SObjectState
{
    // Compared as a pointer: an equal copy put in the place of the original object counts as a
    // change.
    CBriselObject* object;
    int id;
    // Containers and children refer to each other by object id. Since the merge numbers the master
    // page's objects anew, this id, the object's own id and the two lists below must all be put
    // back together.
    int container;
    wxRect rect;
    CBriselPageItem* pageItem;
    std::vector<int> children;
    std::vector<std::vector<int>> panels;
    wxPoint mergeOffset;
    // Compares all the fields, so a field added to this struct has to be added here as well or a
    // difference in it goes unnoticed.
    bool operator==(const SObjectState& other) const
    {
        return object == other.object && id == other.id && container == other.container && rect == other.rect &&
               pageItem == other.pageItem && children == other.children && panels == other.panels &&
               mergeOffset == other.mergeOffset;
    }
};

// A member of a merged object that paints its rectangle red.
class CPaintedMember : public CBriselObject
{
public:
    // The rectangle is in page coordinates, like that of an ordinary object, and not relative to
    // the merged object that holds the member.
    explicit CPaintedMember(const wxRect& rect) : CBriselObject(rect) {}
    void Draw(wxDC* dc) override
    {
        // Pen and brush are both red, so the outline has the colour of the inside. Because m_rect
        // is read at the moment of drawing, the picture shows whether the member had been moved
        // along with its merged object by then.
        dc->SetPen(*wxRED_PEN);
        dc->SetBrush(*wxRED_BRUSH);
        dc->DrawRectangle(m_rect);
    }
};

// Lists the objects in page order, so two results are equal only if the order and number of the
// objects are unchanged too. It is called before and after generating, and the two lists are
// compared.
std::vector<SObjectState> ObjectStates(CBriselPageItem* item)
{
    std::vector<SObjectState> states;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        // The values are matched to the members of SObjectState by position, so the order here
        // must follow the declaration. The two empty lists are filled below for the classes that
        // have them.
        SObjectState state{object,           object->m_nObjectID, object->m_nContainerID, object->m_rect,
                           object->m_pPageItem, {},               {},                     object->m_ptMergeOffset};
        // wxDynamicCast gives null for an object of another class, which then keeps its empty
        // list.
        if (CWebForm* form = wxDynamicCast(object, CWebForm))
            state.children = form->m_arrChildIDs;
        if (CWebjQueryTabs* tabs = wxDynamicCast(object, CWebjQueryTabs))
            state.panels = tabs->m_arrPanelObjects;
        states.push_back(state);
    }
    return states;
}
} // namespace

// Takes a snapshot of both pages, generates, and compares. The pages are loaded with what a merge
// has to touch: ids that refer to other ids, objects that must move, and breakpoints that are
// currently shown.
TEST(MasterPageMerge, GeneratingLeavesBothPagesExactlyAsTheyWere)
{
    CMasterSite site;
    CBriselDoc& doc = site.m_doc;

    // The master page holds a container with a child and tab panels.
    CTestContainerObject* box = new CTestContainerObject("Box", 0, wxRect(820, 420, 100, 60), {});
    doc.Add(site.m_pMaster, box);
    box->m_strID = "Box";
    CTestBoxObject* child = AddBox(doc, site.m_pMaster, "BoxChild", wxRect(830, 430, 20, 20));
    // The link is made in both directions, by the child's container id and the container's child
    // list, and both hold object ids. The ids are read after Add, when the objects belong to the
    // document.
    child->m_nContainerID = box->m_nObjectID;
    box->m_arrChildIDs.push_back(child->m_nObjectID);
    CWebjQueryTabs* tabs = new CWebjQueryTabs;
    tabs->m_rect = wxRect(0, 500, 300, 80);
    doc.Add(site.m_pMaster, tabs);
    tabs->m_strID = "Tabs";
    CTestBoxObject* tab = AddBox(doc, site.m_pMaster, "TabChild", wxRect(10, 520, 50, 20));
    tab->m_nContainerID = tabs->m_nObjectID;
    tabs->m_arrChildIDs.push_back(tab->m_nObjectID);
    // Panels hold object ids as well, a third place where new numbers must be applied and taken
    // back. The second panel is empty on purpose: its opening div marks where the first panel ends
    // in the check of the html below.
    tabs->m_arrPanelObjects = {{tab->m_nObjectID}, {}};

    // The content is taller than the placeholder, so master objects move.
    CTestBoxObject* body = AddBox(doc, site.m_pPage, "Body", wxRect(0, 0, 800, 500));
    AddBox(doc, site.m_pPage, "Aside", wxRect(600, 20, 100, 100));

    // Both pages have breakpoints and each shows one of them.
    CBreakPoint tablet;
    tablet.m_nMaxWidth = 768;
    // Runs after the last master object was added, so that each of them gets a state. Halving x
    // gives places that differ from the default layout, for example 410 instead of 820 for Box, so
    // a mix-up of the two layouts shows in the comparison.
    for (CBriselObject* object : site.m_pMaster->m_Page.m_arrObjects)
        tablet.AddObject(object->m_nObjectID, true, wxRect(object->m_rect.x / 2, object->m_rect.y, 300, 50));
    site.m_pMaster->m_Page.m_arrBreakPoints.Add(tablet);
    site.m_pMaster->m_Page.m_bBreakpointsEnabled = true;
    CBreakPoint pageTablet;
    pageTablet.m_nMaxWidth = 768;
    pageTablet.AddObject(body->m_nObjectID, true, wxRect(0, 0, 700, 600));
    CBreakPoint phone;
    // The master page has no portrait breakpoint of this width, so this one has no partner there,
    // unlike the tablet breakpoint above.
    phone.m_nMaxWidth = 480;
    phone.m_nOrientation = CBreakPoint::OrientationPortrait;
    phone.AddObject(body->m_nObjectID, true, wxRect(0, 0, 400, 900));
    site.m_pPage->m_Page.m_arrBreakPoints.Add(pageTablet);
    site.m_pPage->m_Page.m_arrBreakPoints.Add(phone);
    site.m_pPage->m_Page.m_bBreakpointsEnabled = true;
    // Selected after the breakpoints were added, as the argument is an index into them. The two
    // pages get different indexes, so that restoring one page's value to the other would be
    // noticed.
    site.m_pMaster->m_Page.SelectBreakpoint(0);
    site.m_pPage->m_Page.SelectBreakpoint(1);

    // The snapshots are taken after the selection, so that what selecting a breakpoint does to a
    // page counts as its starting state and is not mistaken for a trace of the merge.
    const std::vector<unsigned char> masterBytes = testutil::StoreRecord(*site.m_pMaster);
    const std::vector<unsigned char> pageBytes = testutil::StoreRecord(*site.m_pPage);
    // Pointers and the links between objects are compared directly, in addition to the stored
    // bytes.
    const std::vector<SObjectState> masterObjects = ObjectStates(site.m_pMaster);
    const std::vector<SObjectState> pageObjects = ObjectStates(site.m_pPage);

    testutil::CTempDir dir;
    const wxString html = Generate(doc, site.m_pPage, dir);
    // Without these checks the test would also pass if no merge had taken place, since a page that
    // is written alone leaves the master page alone too.
    ASSERT_TRUE(html.Contains("id=\"bz_Header\"")) << html;
    ASSERT_TRUE(html.Contains("id=\"bz_Body\"")) << html;
    ASSERT_TRUE(html.Contains("id=\"bz_BoxChild\"")) << html;
    // The tab panel's child, numbered anew with the master page's objects,
    // is written in its panel.
    const int panel = html.Find("<div id=\"tabs-page-0\">");
    const int tabChild = html.Find("<div id=\"bz_TabChild\">");
    ASSERT_NE(panel, wxNOT_FOUND) << html;
    EXPECT_GT(tabChild, panel) << html;
    // Find gives -1 for a missing text, so a missing second panel fails this comparison instead of
    // passing it.
    EXPECT_LT(tabChild, html.Find("<div id=\"tabs-page-1\">")) << html;

    EXPECT_EQ(testutil::StoreRecord(*site.m_pMaster), masterBytes);
    EXPECT_EQ(testutil::StoreRecord(*site.m_pPage), pageBytes);
    EXPECT_TRUE(ObjectStates(site.m_pMaster) == masterObjects);
    EXPECT_TRUE(ObjectStates(site.m_pPage) == pageObjects);
    // The indexes selected above have to be current again, so each page still shows the breakpoint
    // it showed before.
    EXPECT_EQ(site.m_pMaster->m_Page.m_nCurrentBreakpoint, 0);
    EXPECT_EQ(site.m_pPage->m_Page.m_nCurrentBreakpoint, 1);
    // The document notes the master page item only for the time of the merge; a leftover would
    // reach into the next page that is generated.
    EXPECT_EQ(doc.m_pMasterPageItem, nullptr);

    // The same page generated again comes out the same.
    testutil::CTempDir again;
    // A second run starts from whatever the first one left behind, so ids shifted twice or objects
    // pushed down twice would show here. The folder is a different one, so the html must not
    // depend on where it is written.
    EXPECT_EQ(Generate(doc, site.m_pPage, again), html);
}

TEST(MasterPageMerge, ContentAndMasterObjectsLandByThePlaceholdersOverflowAndLook)
{
    struct SCase
    {
        const char* name;
        // In these cases 0 lets the placeholder expand, 1 cuts the content off and 2 lets it
        // scroll. Only with 0 do the wrapper and the master objects below it make room for taller
        // content.
        int overflow;
        int fill;
        // The border is drawn inside the placeholder's rectangle, so it lowers the inner size by
        // twice its width.
        int border;
        wxRect wrapper;  // empty: no wrapper div
        // Stands between the position and the place in the style attribute, hence kept apart from
        // the rectangle.
        const char* overflowStyle;
        wxRect body;     // the content box: inside the wrapper when there is one, else on the page
        wxRect footer;
        wxRect aside;
    };
    // The content is 100 pixels taller than the placeholder (bottom 400).
    const wxRect content(0, 0, 700, 401);
    // The footer starts at 420. Expanding moves it by the content's last row less the inner
    // height: 400 - 300 = 100 gives 520. With a border of 2 the inner height is 296, so it moves
    // by 104 to 524, while the wrapper is written as 796 by 400 without its border. A wrapper is
    // left out only in the case that expands and has neither fill nor border; there the content
    // itself is moved down to 100.
    const SCase cases[] = {
        {"solid, expand", 0, FillSolid, 0, wxRect(0, 100, 800, 400), "", wxRect(0, 0, 700, 401),
         wxRect(0, 520, 800, 60), wxRect(850, 450, 100, 50)},
        {"solid, hidden", 1, FillSolid, 0, wxRect(0, 100, 800, 300), "overflow:hidden;", wxRect(0, 0, 700, 401),
         wxRect(0, 420, 800, 60), wxRect(850, 450, 100, 50)},
        {"transparent, scroll", 2, FillTransparent, 0, wxRect(0, 100, 800, 300), "overflow:auto;",
         wxRect(0, 0, 700, 401), wxRect(0, 420, 800, 60), wxRect(850, 450, 100, 50)},
        {"transparent, expand", 0, FillTransparent, 0, wxRect(), "", wxRect(0, 100, 700, 401),
         wxRect(0, 520, 800, 60), wxRect(850, 450, 100, 50)},
        {"bordered, expand", 0, FillTransparent, 2, wxRect(0, 100, 796, 400), "", wxRect(0, 0, 700, 401),
         wxRect(0, 524, 800, 60), wxRect(850, 450, 100, 50)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new site for each case, so that no setting or object of one case reaches the next.
        CMasterSite site;
        site.m_pPlaceholder->m_nOverflowMode = c.overflow;
        site.m_pPlaceholder->m_nFillType = c.fill;
        site.m_pPlaceholder->m_nBorderWidth = c.border;
        // Below the placeholder but entirely to its side: never moves.
        AddBox(site.m_doc, site.m_pMaster, "Aside", wxRect(850, 450, 100, 50));
        AddBox(site.m_doc, site.m_pPage, "Body", content);

        testutil::CTempDir dir;
        const wxString html = Generate(site.m_doc, site.m_pPage, dir);
        const wxString wrapper = StyleOf(html, "Content");
        // Without a wrapper the id does not occur in the html at all, which is why StyleOf gives
        // an empty string.
        if (c.wrapper.IsEmpty())
            EXPECT_EQ(wrapper, "");
        else
            EXPECT_TRUE(wrapper.StartsWith("position:absolute;" + wxString(c.overflowStyle) + PlaceOf(c.wrapper)))
                << wrapper;
        // Inside a wrapper the place is relative to the wrapper and stays (0, 0). Without one it
        // is relative to the page and includes the placeholder's position.
        EXPECT_TRUE(StyleOf(html, "bz_Body").StartsWith("position:absolute;" + PlaceOf(c.body)))
            << StyleOf(html, "bz_Body");
        EXPECT_TRUE(StyleOf(html, "bz_Footer").StartsWith("position:absolute;" + PlaceOf(c.footer)))
            << StyleOf(html, "bz_Footer");
        EXPECT_TRUE(StyleOf(html, "bz_Aside").StartsWith("position:absolute;" + PlaceOf(c.aside)))
            << StyleOf(html, "bz_Aside");
        // The header lies above the placeholder and the side box next to it. The content is taller
        // but not wider than the placeholder, so neither may move in any case.
        EXPECT_TRUE(StyleOf(html, "bz_Header").StartsWith("position:absolute;" + PlaceOf(wxRect(0, 0, 800, 80))));
        EXPECT_TRUE(StyleOf(html, "bz_Side").StartsWith("position:absolute;" + PlaceOf(wxRect(820, 100, 100, 300))));

        // The content stands inside the wrapper, the master objects around it.
        const size_t body = html.find("id=\"bz_Body\"");
        if (!c.wrapper.IsEmpty())
        {
            // The wrapper has to open before the content, or the content's place would not be
            // measured from the wrapper.
            EXPECT_LT(html.find("id=\"Content\""), body);
            EXPECT_LT(body, html.find("</div>", html.find("</div>", body) + 1));
        }
        // The content takes the placeholder's position in the order of the master objects: the
        // header is written before it and the footer after it.
        EXPECT_LT(html.find("id=\"bz_Header\""), body);
        EXPECT_GT(html.find("id=\"bz_Footer\""), body);
    }
}

TEST(MasterPageMerge, NarrowContentIsPlacedByTheAlignment)
{
    struct SCase
    {
        const char* name;
        // 0 is left, 1 is centre and 2 is right.
        int align;
        wxRect box;
        // When this is false nothing counts towards the content's size, which is then taken as 0
        // wide. Its left edge lands at the middle, 800 / 2 = 400, or at the far side, 800.
        bool visible;
        // The width is measured by the last column, one less than the width of the box. For a box
        // of 600 that is 599: aligned right 800 - 599 = 201, centred 400 - 599 / 2 = 400 - 299 =
        // 101. Content exactly as wide as the placeholder therefore lands at 400 - 399 = 1 and not
        // at 0.
        int left; // of the content box on the page
    };
    // A transparent placeholder at (0, 100), 800 wide: the content is moved
    // by the placeholder's position and the alignment.
    const SCase cases[] = {
        {"left", 0, wxRect(0, 0, 600, 50), true, 0},
        {"right", 2, wxRect(0, 0, 600, 50), true, 201},
        {"center", 1, wxRect(0, 0, 600, 50), true, 101},
        {"center, exactly as wide", 1, wxRect(0, 0, 800, 50), true, 1},
        {"center, nothing visible", 1, wxRect(0, 0, 10, 10), false, 400},
        {"right, nothing visible", 2, wxRect(0, 0, 10, 10), false, 800},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMasterSite site;
        site.m_pPlaceholder->m_nFillType = FillTransparent;
        site.m_pPlaceholder->m_nHorizontalAlign = c.align;
        // A hidden object is still written and still moved; it is only left out when the content
        // is measured.
        AddBox(site.m_doc, site.m_pPage, "Body", c.box)->m_bVisible = c.visible;
        testutil::CTempDir dir;
        const wxString html = Generate(site.m_doc, site.m_pPage, dir);
        EXPECT_TRUE(StyleOf(html, "bz_Body")
                        .StartsWith("position:absolute;" +
                                    PlaceOf(wxRect(c.left, 100, c.box.width, c.box.height))))
            << StyleOf(html, "bz_Body");
        // Nothing grows: the footer stays.
        EXPECT_TRUE(StyleOf(html, "bz_Footer").StartsWith("position:absolute;" + PlaceOf(wxRect(0, 420, 800, 60))));
    }
}

// Sets the placeholder's properties to values that can be told apart in the output and compares
// the opening tag as one unbroken text, so the order of the declarations is checked along with
// their values.
TEST(MasterPageMerge, WrapperCarriesEveryPieceOfThePlaceholdersLook)
{
    CMasterSite site;
    testutil::CTempDir pictures;
    // The space in the name shows that the address in the style is escaped as %20, while the
    // published file keeps its real name.
    const wxString picture = pictures.File("bg one.png");
    // Saving needs the PNG handler of wxWidgets to be registered; without it SaveFile gives false
    // and the test stops here.
    ASSERT_TRUE(wxImage(4, 4).SaveFile(picture, wxBITMAP_TYPE_PNG));

    CWebContentPlaceHolder& placeholder = *site.m_pPlaceholder;
    // With the border of 2 set below, the size in the style becomes 796 by 296, while left and top
    // stay those of the rectangle.
    placeholder.m_rect = wxRect(10, 100, 800, 300);
    placeholder.m_bVisible = false;
    placeholder.m_nBorderWidth = 2;
    placeholder.m_nBorderStyle = 0; // stored one below the drawn style: dotted
    placeholder.m_colBorder = wxColour(255, 0, 0);
    placeholder.m_nBorderRadius = 5;
    placeholder.m_colFill = wxColour(0xFF, 0xEE, 0xDD);
    placeholder.m_strBackgroundImage = picture;
    // Written as no-repeat; the two positions that follow become center and bottom.
    placeholder.m_nImageRepeat = 3;
    placeholder.m_nImageHorizontalPos = 1;
    placeholder.m_nImageVerticalPos = 2;
    placeholder.m_strBackgroundSize = "cover";
    placeholder.m_nShadowOffsetX = 2;
    placeholder.m_nShadowOffsetY = 3;
    placeholder.m_nShadowBlur = 4;
    placeholder.m_colShadow = wxColour(0, 0, 0);
    placeholder.m_strBeforeTag = "<!--before-->";
    placeholder.m_strInsideTag = "data-area=\"main\"";
    placeholder.m_strAfterTag = "<!--after-->";
    placeholder.m_strCustomStyle = "color:red;";
    AddBox(site.m_doc, site.m_pPage, "Body", wxRect(0, 0, 100, 50));

    testutil::CTempDir dir;
    const wxString html = Generate(site.m_doc, site.m_pPage, dir);
    // The text ends at z-index: because the number depends on the stacking order and is not fixed
    // by this test. It is only checked to be a number, below.
    const wxString opening =
        "<!--before--><div id=\"Content\" data-area=\"main\" style=\"position:absolute;"
        "left:10px;top:100px;width:796px;height:296px;visibility:hidden;"
        "border-style:dotted;border-width:2px;border-color:#FF0000;"
        "-moz-border-radius:5px;-webkit-border-radius:5px;border-radius:5px;"
        "background-color:#FFEEDD;background-image:url(images/bg%20one.png);background-repeat:no-repeat;"
        "background-position:center bottom;   background-size: cover;\r\n"
        "-moz-box-shadow: 2px 3px 4px #000000;-webkit-box-shadow: 2px 3px 4px #000000;"
        "box-shadow: 2px 3px 4px #000000;color:red;z-index:";
    const size_t at = html.find(opening);
    ASSERT_NE(at, wxString::npos) << html;
    wxString rest = html.substr(at + opening.length());
    // Counts the digits after z-index:. At least one is required, and the attribute and the tag
    // must close directly after the last, so nothing may follow the stacking order in the style.
    size_t digits = 0;
    while (digits < rest.length() && wxIsdigit(rest[digits]))
        ++digits;
    EXPECT_GT(digits, 0u);
    EXPECT_TRUE(rest.substr(digits).StartsWith("\">")) << rest.substr(0, 40);
    EXPECT_TRUE(html.Contains("</div><!--after-->")) << html;
    // The picture is published with the page.
    EXPECT_TRUE(wxFileExists(Below(dir.Path(), "images/bg one.png")));
}

// Checks the refusal twice: first by asking the document for the master page, then by generating,
// where the page has to come out alone and a message has to name it.
TEST(MasterPageMerge, PagesThatAreTheirOwnMasterOrNameEachOtherAreRefused)
{
    struct SCase
    {
        const char* name;
        std::vector<std::pair<int, int>> masters; // page id, master page id
    };
    // Page 2 is the page that is generated and page 1 its master. In the last case page 2 is not
    // part of the circle between 1 and 3, so a search that only watched for its starting page
    // would go round for ever.
    const SCase cases[] = {
        {"own master", {{2, 2}}},
        {"two pages", {{2, 1}, {1, 2}}},
        {"circle further on", {{2, 1}, {1, 3}, {3, 1}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMasterSite site;
        // Added in each case, though only the last one links to it, so that all three run on the
        // same set of pages.
        AddPage(site.m_doc, nullptr, "third", 3);
        // Replaces the links the site was set up with, so the list of a case is the complete chain
        // that is followed from page 2.
        for (const auto& link : c.masters)
            UseMaster(site.m_doc.FindPageID(link.first), site.m_doc.FindPageID(link.second));
        AddBox(site.m_doc, site.m_pPage, "Body", wxRect(0, 0, 100, 50));

        wxString error;
        EXPECT_EQ(site.m_doc.GetMasterPageItem(site.m_pPage, error), nullptr);
        // The text tells a refusal from a page that simply has no master page, since both give a
        // null pointer.
        EXPECT_FALSE(error.empty());

        // Taken after the links were changed and the box was added, so only generating can make a
        // difference.
        const std::vector<unsigned char> bytes = testutil::StoreRecord(*site.m_pPage);
        testutil::CTempDir dir;
        wxString html;
        {
            // Lives only for the generating and the look through its messages. One message that
            // names the page is enough, whatever else is logged.
            testutil::CLogCapture log;
            html = Generate(site.m_doc, site.m_pPage, dir);
            bool told = false;
            for (const wxString& message : log.Messages())
                told = told || message.Contains("'index'");
            EXPECT_TRUE(told) << "no message about the refused master page";
        }
        // The page is written on its own, once, and stays as it was.
        EXPECT_EQ(Occurrences(html, "id=\"bz_Body\""), 1u) << html;
        // A refused merge must not leave a trace in the page either, such as objects taken in from
        // itself.
        EXPECT_EQ(testutil::StoreRecord(*site.m_pPage), bytes);
    }
}

// ProcessMasterFrame gives false when there is nothing to merge, and then must not have created
// the file, because the caller goes on to write the page in the ordinary way.
TEST(MasterPageMerge, WithoutAUsableMasterThePageIsLeftToItsOwnGenerator)
{
    struct SCase
    {
        const char* name;
        // Applied to a new site that has a working master page, so each case breaks exactly one
        // condition.
        std::function<void(CMasterSite&)> change;
    };
    const SCase cases[] = {
        {"switched off", [](CMasterSite& s) { s.m_pPage->m_Page.m_bMasterPage = false; }},
        {"no reference", [](CMasterSite& s) { s.m_pPage->m_Page.m_strMasterPage.clear(); }},
        {"not a page link", [](CMasterSite& s) { s.m_pPage->m_Page.m_strMasterPage = "http://page00001"; }},
        {"no digits", [](CMasterSite& s) { s.m_pPage->m_Page.m_strMasterPage = "smartlink://pageabcde"; }},
        {"cut short", [](CMasterSite& s) { s.m_pPage->m_Page.m_strMasterPage = "smartlink://page1"; }},
        {"no such page", [](CMasterSite& s) { s.m_pPage->m_Page.m_strMasterPage = "smartlink://page00077"; }},
        {"master without objects",
         [](CMasterSite& s) {
             // The page holds plain pointers, so the objects are deleted first and the list is
             // emptied after. The site's own pointers to them must not be used from then on, and
             // the rest of the test doesn't.
             for (CBriselObject* object : s.m_pMaster->m_Page.m_arrObjects)
                 delete object;
             s.m_pMaster->m_Page.m_arrObjects.clear();
         }},
        {"master without placeholder",
         [](CMasterSite& s) {
             auto& objects = s.m_pMaster->m_Page.m_arrObjects;
             // Taken out of the list before it is deleted, so that the page holds no pointer to a
             // deleted object when ProcessMasterFrame goes through its objects.
             objects.erase(std::find(objects.begin(), objects.end(), s.m_pPlaceholder));
             delete s.m_pPlaceholder;
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMasterSite site;
        c.change(site);
        testutil::CTempDir dir;
        CHtmlGenerator generator;
        // Done after the change, so the generator starts from the page as the case has set it up.
        site.m_doc.InitHtmlGenerator(&site.m_pPage->m_Page, generator);
        EXPECT_FALSE(site.m_doc.ProcessMasterFrame(site.m_pPage, generator, dir.File("index.html"), 0));
        EXPECT_FALSE(wxFileExists(dir.File("index.html")));
    }
}

// Calls ProcessMasterFrame directly instead of generating the page by name, because the joined
// breakpoints can only be looked at in the generator.
TEST(MasterPageMerge, MasterBreakpointStatesJoinThePagesBreakpointsOfTheSameWidth)
{
    CMasterSite site;
    CBriselPage& master = site.m_pMaster->m_Page;
    CBriselPage& page = site.m_pPage->m_Page;
    CTestBoxObject* body = AddBox(site.m_doc, site.m_pPage, "Body", wxRect(0, 0, 800, 200));

    CBreakPoint masterTablet;
    masterTablet.m_nMaxWidth = 768;
    masterTablet.AddObject(site.m_pHeader->m_nObjectID, true, wxRect(0, 0, 700, 60));
    // The placeholder's place at this width is its own, 70 down and 700 wide. The content, with
    // its last row at 199, fits into the height of 300, so nothing has to make room.
    masterTablet.AddObject(site.m_pPlaceholder->m_nObjectID, true, wxRect(0, 70, 700, 300));
    CBreakPoint masterPortrait; // no breakpoint of the page matches it
    masterPortrait.m_nMaxWidth = 768;
    // The width equals that of the page's breakpoint and only the orientation differs, so this
    // shows that both have to agree for a match.
    masterPortrait.m_nOrientation = CBreakPoint::OrientationPortrait;
    masterPortrait.AddObject(site.m_pHeader->m_nObjectID, true, wxRect(0, 0, 1, 1));
    master.m_arrBreakPoints.Add(masterTablet);
    master.m_arrBreakPoints.Add(masterPortrait);
    CBreakPoint tablet;
    tablet.m_nMaxWidth = 768;
    tablet.AddObject(body->m_nObjectID, true, wxRect(0, 0, 700, 200));
    page.m_arrBreakPoints.Add(tablet);
    page.m_bBreakpointsEnabled = true;

    CHtmlGenerator generator;
    site.m_doc.InitHtmlGenerator(&page, generator);
    testutil::CTempDir dir;
    ASSERT_TRUE(site.m_doc.ProcessMasterFrame(site.m_pPage, generator, dir.File("index.html"), 0));

    // Still one breakpoint: the master page's portrait breakpoint is dropped and not added as a
    // further one.
    ASSERT_EQ(generator.m_BreakPoints.GetCount(), 1u);
    const CArrayBreakPointState& states = generator.m_BreakPoints[0].m_arrStates;
    // One state of the page and two of the master page. The page's own states come first, and the
    // master's follow in their order.
    ASSERT_EQ(states.GetCount(), 3u);
    EXPECT_EQ(states[0].m_nID, body->m_nObjectID);
    // The content moved into the solid placeholder's wrapper keeps its place.
    EXPECT_EQ(states[0].m_rect, wxRect(0, 0, 700, 200));
    // Master objects are known to the generator by their id plus MasterObjectIDBase, which keeps
    // them apart from the page's objects even where both pages use the same number. The page's own
    // ids stay unchanged.
    EXPECT_EQ(states[1].m_nID, site.m_pHeader->m_nObjectID + CBriselDoc::MasterObjectIDBase);
    EXPECT_EQ(states[1].m_rect, wxRect(0, 0, 700, 60));
    EXPECT_EQ(states[2].m_nID, site.m_pPlaceholder->m_nObjectID + CBriselDoc::MasterObjectIDBase);
    // The project's own breakpoints are untouched.
    EXPECT_EQ(page.m_arrBreakPoints[0].m_arrStates.GetCount(), 1u);
    // The master page keeps its two states under the old ids: the renumbered ones exist only in
    // the generator.
    EXPECT_EQ(master.m_arrBreakPoints[0].m_arrStates.GetCount(), 2u);
}

// Tests the moving alone, on breakpoints made by hand, without a document or html. The numbers
// 25003 and up stand for objects of the master page after renumbering, and 1 for an object of the
// page.
TEST(MasterPageMerge, BreakpointStatesMakeRoomForTheContentAsTheDefaultLayoutDoes)
{
    CWebContentPlaceHolder placeholder;
    // The placeholder is found in each breakpoint by this id, and its place is taken from the
    // state there and not from the object itself.
    placeholder.m_nObjectID = 25003;
    // Without fill or border there is no wrapper, so the content's states have to include the
    // placeholder's position.
    placeholder.m_nFillType = FillTransparent;
    placeholder.m_nHorizontalAlign = 1;
    CBreakPoint breakpoint;
    breakpoint.AddObject(1, true, wxRect(0, 0, 200, 150));        // content: right 199, bottom 149
    breakpoint.AddObject(25003, true, wxRect(10, 50, 300, 100));  // the placeholder
    breakpoint.AddObject(25004, true, wxRect(20, 200, 50, 50));   // below it
    breakpoint.AddObject(25005, true, wxRect(400, 200, 50, 50));  // below, to the side
    breakpoint.AddObject(25006, true, wxRect(320, 60, 50, 50));   // to its right
    CBreakPoint without; // no state of the placeholder: left alone
    without.AddObject(1, true, wxRect(1, 2, 3, 4));
    CArrayBreakPoint breakpoints;
    breakpoints.Add(breakpoint);
    breakpoints.Add(without);

    // Changes the states in place. The content's last row, 149, is 49 more than the placeholder's
    // height of 100, and that is how far objects below it are pushed.
    MoveObjectsInBreakPoints(&placeholder, breakpoints);

    const CArrayBreakPointState& states = breakpoints[0].m_arrStates;
    // Centred in 300: 150 - 99 = 51 right of the placeholder's left edge.
    EXPECT_EQ(states[0].m_rect, wxRect(61, 50, 200, 150));
    // The new height is the content's last row, 149, and not its full height of 150. The width
    // stays at 300 because the content is narrower.
    EXPECT_EQ(states[1].m_rect, wxRect(10, 50, 300, 149));
    // 200 + 49 = 249: this object is below the placeholder and within its width, while the next
    // one starts at 400, to the right of the placeholder's end, and stays.
    EXPECT_EQ(states[2].m_rect, wxRect(20, 249, 50, 50));
    EXPECT_EQ(states[3].m_rect, wxRect(400, 200, 50, 50));
    // To the right of the placeholder, but the content's last column of 199 lies within its 300,
    // so nothing is pushed sideways.
    EXPECT_EQ(states[4].m_rect, wxRect(320, 60, 50, 50));
    EXPECT_EQ(breakpoints[1].m_arrStates[0].m_rect, wxRect(1, 2, 3, 4));
}

TEST(MasterPageMerge, HiddenObjectsAndChildrenAtABreakpointDoNotMakeThePlaceholderGrow)
{
    // As in the default layout, the content is measured by its visible
    // objects outside containers: a picture hidden at the narrow width and a
    // child lying outside its container's box leave the placeholder as it is.
    CMasterSite site;
    CTestBoxObject* body = AddBox(site.m_doc, site.m_pPage, "Body", wxRect(0, 0, 400, 100));
    // Visible in the default layout and hidden only at the narrow width. If it were counted there,
    // its last row of 599 would stretch the placeholder of 300 and push the footer down by 299.
    CTestBoxObject* aside = AddBox(site.m_doc, site.m_pPage, "Aside", wxRect(600, 0, 300, 600));
    CTestContainerObject* form = new CTestContainerObject("Form", 0, wxRect(0, 120, 400, 100), {});
    site.m_doc.Add(site.m_pPage, form);
    CTestBoxObject* child = AddBox(site.m_doc, site.m_pPage, "Child", wxRect(0, 130, 900, 900));
    // Being in a container is what excludes this box from the measuring, although it is visible
    // and reaches down to row 1029. The form counts in its place.
    child->m_nContainerID = form->m_nObjectID;
    form->m_arrChildIDs.push_back(child->m_nObjectID);

    CBreakPoint masterPhone;
    masterPhone.m_nMaxWidth = 480;
    masterPhone.AddObject(site.m_pPlaceholder->m_nObjectID, true, wxRect(0, 100, 480, 300));
    masterPhone.AddObject(site.m_pFooter->m_nObjectID, true, wxRect(0, 420, 480, 60));
    site.m_pMaster->m_Page.m_arrBreakPoints.Add(masterPhone);
    CBreakPoint phone;
    phone.m_nMaxWidth = 480;
    phone.AddObject(body->m_nObjectID, true, wxRect(0, 0, 400, 100));
    // The second argument is the visibility at this width, and false is the only thing that keeps
    // this box from being counted. The remaining visible boxes end at column 399 and row 219,
    // which fit into 480 by 300.
    phone.AddObject(aside->m_nObjectID, false, wxRect(600, 0, 300, 600));
    phone.AddObject(form->m_nObjectID, true, wxRect(0, 120, 400, 100));
    phone.AddObject(child->m_nObjectID, true, wxRect(0, 130, 900, 900));
    site.m_pPage->m_Page.m_arrBreakPoints.Add(phone);

    CHtmlGenerator generator;
    site.m_doc.InitHtmlGenerator(&site.m_pPage->m_Page, generator);
    testutil::CTempDir dir;
    ASSERT_TRUE(site.m_doc.ProcessMasterFrame(site.m_pPage, generator, dir.File("index.html"), 0));
    ASSERT_EQ(generator.m_BreakPoints.GetCount(), 1u);
    // Receives the visibility from GetObjectState; the test only looks at the rectangles. The call
    // gives false if the breakpoint has no state with that id, so the asserts also prove that the
    // master's states were joined.
    bool visible = false;
    wxRect placeholder;
    ASSERT_TRUE(generator.m_BreakPoints[0].GetObjectState(
        site.m_pPlaceholder->m_nObjectID + CBriselDoc::MasterObjectIDBase, visible, placeholder));
    EXPECT_EQ(placeholder, wxRect(0, 100, 480, 300));
    wxRect footer;
    ASSERT_TRUE(generator.m_BreakPoints[0].GetObjectState(
        site.m_pFooter->m_nObjectID + CBriselDoc::MasterObjectIDBase, visible, footer));
    // The footer's own state from the master page, unmoved, since the placeholder didn't grow at
    // this width.
    EXPECT_EQ(footer, wxRect(0, 420, 480, 60));
}

// Gives both pages different values and looks at the generator after the merge, which shows for
// each setting whose value won.
TEST(MasterPageMerge, MasterPageDecidesTheLookAndAddsItsHtmlEventsAndScripts)
{
    CMasterSite site;
    CBriselPage& master = site.m_pMaster->m_Page;
    CBriselPage& page = site.m_pPage->m_Page;
    master.m_nBackgroundMode = 3; // transparent: the page keeps its background
    // Differs from the page's background, so the checks can tell which of the two was taken.
    master.m_colBackground = wxColour(1, 2, 3);
    master.m_colLink = wxColour(4, 5, 6);
    master.m_colText = wxColour(7, 8, 9);
    master.m_sizePage = wxSize(1000, 700);
    master.m_strHeadHtml = "<!--master head-->";
    master.m_strLanguage = "de";
    page.m_colBackground = wxColour(10, 20, 30);
    page.m_strHeadHtml = "<!--page head-->";
    CEventEx load;
    load.m_strEvent = "onload";
    // An action that needs a script of its own. The event comes from the master page alone, so
    // m_bRotate shows that the scripts are chosen with the master's events included.
    load.m_nAction = CEventEx::ActionRotate;
    load.m_strTarget = "Header";
    master.m_arrEvents.Add(load);
    AddBox(site.m_doc, site.m_pPage, "Body", wxRect(0, 0, 100, 50));

    CHtmlGenerator generator;
    site.m_doc.InitHtmlGenerator(&page, generator);
    testutil::CTempDir dir;
    ASSERT_TRUE(site.m_doc.ProcessMasterFrame(site.m_pPage, generator, dir.File("index.html"), 0));

    EXPECT_EQ(generator.m_clrBackground, wxColour(10, 20, 30));
    EXPECT_EQ(generator.m_clrLink, wxColour(4, 5, 6));
    EXPECT_EQ(generator.m_clrText, wxColour(7, 8, 9));
    EXPECT_EQ(generator.m_szPage, wxSize(1000, 700));
    EXPECT_EQ(generator.m_strLanguage, "de");
    // Both texts are kept, the page's first and the master's after it, whereas colours, size and
    // language are replaced.
    EXPECT_TRUE(generator.m_strHeadHTML.StartsWith("<!--page head-->"));
    EXPECT_TRUE(generator.m_strHeadHTML.EndsWith("<!--master head-->"));
    ASSERT_EQ(generator.m_Events.GetCount(), 1u);
    EXPECT_TRUE(generator.m_bRotate);
    EXPECT_TRUE(ReadText(dir.File("index.html")).Contains("lang=\"de\""));

    // A master page that is not transparent brings its background too.
    master.m_nBackgroundMode = 0;
    // A new generator, because the first one already holds the master page's html and event from
    // the previous run. The pages themselves can be used again, as a merge leaves them unchanged.
    CHtmlGenerator second;
    site.m_doc.InitHtmlGenerator(&page, second);
    ASSERT_TRUE(site.m_doc.ProcessMasterFrame(site.m_pPage, second, dir.File("index.html"), 0));
    EXPECT_EQ(second.m_clrBackground, wxColour(1, 2, 3));
}

// A chain of master pages that ends is not an error, unlike a circle, but only its first link is
// used: the master page's own objects are written and those of the outer page are not.
TEST(MasterPageMerge, MasterOfAMasterPageIsNotApplied)
{
    CMasterSite site;
    CBriselPageItem* outer = AddPage(site.m_doc, nullptr, "outer", 3);
    AddBox(site.m_doc, outer, "Outer", wxRect(0, 0, 900, 50));
    AddPlaceholder(site.m_doc, outer, "OuterContent", wxRect(0, 60, 900, 500));
    UseMaster(site.m_pMaster, outer);
    AddBox(site.m_doc, site.m_pPage, "Body", wxRect(0, 0, 100, 50));

    wxString error;
    // The direct master page is returned, although that one names a further page.
    EXPECT_EQ(site.m_doc.GetMasterPageItem(site.m_pPage, error), site.m_pMaster);
    EXPECT_TRUE(error.empty()) << error;

    testutil::CTempDir dir;
    testutil::CLogCapture log;
    const wxString html = Generate(site.m_doc, site.m_pPage, dir);
    // Leaving the outer page out happens without a message, as nothing was refused.
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(Occurrences(html, "id=\"bz_Header\""), 1u) << html;
    EXPECT_EQ(Occurrences(html, "id=\"bz_Body\""), 1u) << html;
    EXPECT_FALSE(html.Contains("bz_Outer")) << html;
    EXPECT_FALSE(html.Contains("OuterContent")) << html;
}

TEST(MasterPageMerge, ContentGoesIntoTheFirstPlaceholderOnly)
{
    CMasterSite site;
    // Lies below the first placeholder and is given another look, so content that went into it
    // would stand at a different place.
    CWebContentPlaceHolder* second = AddPlaceholder(site.m_doc, site.m_pMaster, "Second", wxRect(0, 500, 800, 100));
    second->m_nFillType = FillTransparent;
    AddBox(site.m_doc, site.m_pPage, "Body", wxRect(5, 6, 100, 50));
    const std::vector<unsigned char> masterBytes = testutil::StoreRecord(*site.m_pMaster);
    const std::vector<unsigned char> pageBytes = testutil::StoreRecord(*site.m_pPage);

    testutil::CTempDir dir;
    const wxString html = Generate(site.m_doc, site.m_pPage, dir);
    // Exactly once: placing the content into each placeholder would repeat its ids in the html.
    EXPECT_EQ(Occurrences(html, "id=\"bz_Body\""), 1u) << html;
    // Inside the first placeholder's wrapper, at its own place.
    EXPECT_TRUE(StyleOf(html, "bz_Body").StartsWith("position:absolute;" + PlaceOf(wxRect(5, 6, 100, 50))))
        << StyleOf(html, "bz_Body");
    // The first placeholder has a wrapper, so the content keeps its own (5, 6) there and has to
    // come after the wrapper's opening tag.
    EXPECT_LT(html.find("id=\"Content\""), html.find("id=\"bz_Body\""));
    EXPECT_EQ(testutil::StoreRecord(*site.m_pMaster), masterBytes);
    EXPECT_EQ(testutil::StoreRecord(*site.m_pPage), pageBytes);
}

TEST(MasterPageMerge, StylesAndAnimationsOfTheMasterPageAreWrittenWithThePage)
{
    CMasterSite site;
    // A copy of the list, since the library belongs to the application and is shared with the
    // other tests in this process.
    const CArrayAnimationKeyFrames saved = CBriselApp::GetAnimations();
    struct SRestore
    {
        const CArrayAnimationKeyFrames& saved;
        // Done in a destructor so that the library is also put back when a failed ASSERT leaves
        // the test early.
        ~SRestore() { CBriselApp::GetAnimations() = saved; }
    } restore{saved};
    CArrayAnimationKeyFrames& library = CBriselApp::GetAnimations();
    library.DoEmpty();
    for (const char* name : {"spin", "pulse", "other"})
    {
        CAnimationKeyFrames animation;
        animation.m_strName = name;
        library.Add(animation);
    }
    // Three kinds of style: one that is named and brings an animation, one for a state of a tag,
    // and one that nothing names and that must not be written.
    for (const char* name : {"Banner", "h1:hover", "Unused"})
    {
        CStyle style;
        style.m_strName = name;
        if (wxString(name) == "Banner")
            style.m_strAnimationName = "pulse";
        site.m_doc.m_arrStyles.Add(style);
    }
    // Only master objects name styles and run animations.
    site.m_pHeader->m_strStyle = "Banner";
    // There is no style with exactly this name. Naming h1 has to bring in h1:hover, which belongs
    // to the same tag.
    site.m_pFooter->m_strStyle = "h1";
    CAnimation spin;
    spin.m_strName = "spin";
    site.m_pSide->m_arrAnimations.Add(spin);
    AddBox(site.m_doc, site.m_pPage, "Body", wxRect(0, 0, 100, 50));

    CHtmlGenerator generator;
    site.m_doc.InitHtmlGenerator(&site.m_pPage->m_Page, generator);
    // The page itself names no style, so what is in the list after the merge can only have come
    // from the master page.
    EXPECT_EQ(generator.m_Styles.GetCount(), 0u);
    testutil::CTempDir dir;
    ASSERT_TRUE(site.m_doc.ProcessMasterFrame(site.m_pPage, generator, dir.File("index.html"), 0));

    std::vector<wxString> styles;
    for (size_t i = 0; i < generator.m_Styles.GetCount(); ++i)
        styles.push_back(generator.m_Styles[i].m_strName);
    EXPECT_EQ(styles, (std::vector<wxString>{"Banner", "h1:hover"}));
    std::vector<wxString> animations;
    for (size_t i = 0; i < generator.m_KeyFrames.GetCount(); ++i)
        animations.push_back(generator.m_KeyFrames[i].m_strName);
    // The side box runs spin itself, and pulse is reached only through the style Banner of the
    // header. Nothing leads to the third animation of the library, so it is left out.
    EXPECT_EQ(animations, (std::vector<wxString>{"spin", "pulse"}));
}

TEST(MasterPageMerge, WiderContentPushesMasterObjectsOnTheRightOnlyWhenThePlaceholderExpands)
{
    struct SCase
    {
        const char* name;
        // 0 expands, any other value here stands for hidden, and the expected style below is
        // chosen by that.
        int overflow;
        // When expanding, the wrapper becomes as wide as the content's last column, 898, and what
        // lies to the right moves by 898 - 800 = 98.
        wxRect wrapper;
        wxRect side;
        // Starts below the placeholder and still moves from 850 to 948: for the push to the right
        // an object only has to start beyond the placeholder's right side and not above its top.
        wxRect aside;
        // Starts at the left edge and not to the right of the placeholder, so it stays in both
        // cases. The content's last row, 299, fits and doesn't push it down either.
        wxRect footer;
    };
    // The content's last column is 898, 98 beyond the placeholder's inner
    // width; its height fits.
    const SCase cases[] = {
        {"expand", 0, wxRect(0, 100, 898, 300), wxRect(918, 100, 100, 300), wxRect(948, 450, 100, 50),
         wxRect(0, 420, 800, 60)},
        {"hidden", 1, wxRect(0, 100, 800, 300), wxRect(820, 100, 100, 300), wxRect(850, 450, 100, 50),
         wxRect(0, 420, 800, 60)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMasterSite site;
        site.m_pPlaceholder->m_nOverflowMode = c.overflow;
        // Above the placeholder's top: never moves to the right.
        AddBox(site.m_doc, site.m_pMaster, "Corner", wxRect(850, 0, 100, 50));
        AddBox(site.m_doc, site.m_pMaster, "Aside", wxRect(850, 450, 100, 50));
        AddBox(site.m_doc, site.m_pPage, "Body", wxRect(0, 0, 899, 300));

        testutil::CTempDir dir;
        const wxString html = Generate(site.m_doc, site.m_pPage, dir);
        EXPECT_TRUE(StyleOf(html, "Content").StartsWith("position:absolute;" + wxString(c.overflow ? "overflow:hidden;" : "") +
                                                        PlaceOf(c.wrapper)))
            << StyleOf(html, "Content");
        EXPECT_TRUE(StyleOf(html, "bz_Side").StartsWith("position:absolute;" + PlaceOf(c.side)))
            << StyleOf(html, "bz_Side");
        EXPECT_TRUE(StyleOf(html, "bz_Aside").StartsWith("position:absolute;" + PlaceOf(c.aside)))
            << StyleOf(html, "bz_Aside");
        EXPECT_TRUE(StyleOf(html, "bz_Footer").StartsWith("position:absolute;" + PlaceOf(c.footer)))
            << StyleOf(html, "bz_Footer");
        EXPECT_TRUE(StyleOf(html, "bz_Corner").StartsWith("position:absolute;" + PlaceOf(wxRect(850, 0, 100, 50))))
            << StyleOf(html, "bz_Corner");
    }
}

TEST(MasterPageMerge, PageThatCannotBeWrittenStillLeavesBothPagesAsTheyWere)
{
    CMasterSite site;
    // Too large in both directions, by 99 columns and 199 rows, so master objects have been moved
    // both ways by the time the writing fails and there is something to put back.
    AddBox(site.m_doc, site.m_pPage, "Body", wxRect(0, 0, 900, 500));
    const std::vector<unsigned char> masterBytes = testutil::StoreRecord(*site.m_pMaster);
    const std::vector<unsigned char> pageBytes = testutil::StoreRecord(*site.m_pPage);

    testutil::CTempDir dir;
    const wxString blocked = dir.File("blocked");
    // A file under this name prevents a folder of the same name, so index.html can't be created
    // beneath it.
    gentest::WriteText(blocked, "a file where the folder should be");
    CHtmlGenerator generator;
    site.m_doc.InitHtmlGenerator(&site.m_pPage->m_Page, generator);
    {
        testutil::CLogCapture log;
        // The result says that the page was handled with its master page, not that the file was
        // written. With false the caller would go on to write the page without its master.
        EXPECT_TRUE(site.m_doc.ProcessMasterFrame(site.m_pPage, generator,
                                                  wxFileName(blocked, "index.html").GetFullPath(), 0));
    }
    EXPECT_EQ(testutil::StoreRecord(*site.m_pMaster), masterBytes);
    EXPECT_EQ(testutil::StoreRecord(*site.m_pPage), pageBytes);
    // The reset has to happen on the way out of a failed write too, not only after a complete one.
    EXPECT_EQ(site.m_doc.m_pMasterPageItem, nullptr);
}

// A merged object is published as one picture painted from its members. The members have
// rectangles of their own, so they must follow when the object is moved for the output, and return
// afterwards.
TEST(MasterPageMerge, MergedObjectsThatMoveTakeTheirMembersIntoTheirPicture)
{
    struct SCase
    {
        const char* name;
        bool onMaster; // else on the page, placed into the placeholder
    };
    for (const SCase& c : {SCase{"master object pushed down by taller content", true},
                           SCase{"content placed into the placeholder", false}})
    {
        SCOPED_TRACE(c.name);
        CMasterSite site;
        // Without a look of its own the placeholder puts the content 100
        // pixels down; content 100 pixels taller than it pushes the footer
        // and what lies below the placeholder down by 100.
        site.m_pPlaceholder->m_nFillType = FillTransparent;
        // The last row, 400, is 100 beyond the placeholder's height of 300. The placeholder also
        // starts at 100, so both cases expect the same shift by 100 although the reasons differ.
        AddBox(site.m_doc, site.m_pPage, "Body", wxRect(0, 0, 700, 401));
        CWebMergedObject* merged = new CWebMergedObject;
        // On the master page, y 430 lies below the placeholder and is pushed to 530. On the page,
        // y 30 is counted from the placeholder's top and ends up at 130.
        const wxRect place = c.onMaster ? wxRect(100, 430, 100, 60) : wxRect(100, 30, 100, 60);
        merged->m_rect = place;
        // The member covers the picture's left half.
        const wxRect member(place.x, place.y, 50, 60);
        merged->m_lstObjects.push_back(new CPaintedMember(member));
        site.m_doc.Add(c.onMaster ? site.m_pMaster : site.m_pPage, merged);

        testutil::CTempDir dir;
        const wxString html = Generate(site.m_doc, site.m_pPage, dir);
        EXPECT_TRUE(html.Contains(PlaceOf(wxRect(place.x, place.y + 100, 100, 60)))) << html;

        wxArrayString pictures;
        // GetAllFiles looks into subfolders as well, so the picture is found wherever the
        // generator puts it. Nothing else on the two pages may produce a PNG file, or the count of
        // one would not hold.
        wxDir::GetAllFiles(dir.Path(), &pictures, "*.png");
        ASSERT_EQ(pictures.size(), 1u);
        wxImage picture(pictures[0]);
        ASSERT_TRUE(picture.IsOk());
        ASSERT_EQ(picture.GetSize(), wxSize(100, 60));
        // Column 10 is in the member's half and column 80 in the bare one. Had the member stayed
        // behind, it would lie 100 rows above a picture only 60 high and nothing in it would be
        // red.
        EXPECT_EQ(wxColour(picture.GetRed(10, 30), picture.GetGreen(10, 30), picture.GetBlue(10, 30)), *wxRED);
        EXPECT_NE(wxColour(picture.GetRed(80, 30), picture.GetGreen(80, 30), picture.GetBlue(80, 30)), *wxRED);

        // The members are back where they were.
        EXPECT_EQ(merged->m_rect, place);
        // Checked apart from the merged object, since moving the object back doesn't by itself
        // move its members back.
        EXPECT_EQ(merged->m_lstObjects[0]->m_rect, member);
    }
}
