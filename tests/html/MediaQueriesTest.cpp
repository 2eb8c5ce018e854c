// The media queries of a responsive page: one "@media only screen" block per
// breakpoint, widest first, with the page container's size and the rule of
// every object at that breakpoint.
#include "GeneratorSections.h"
#include "TestBoxObject.h"

#include "html/HtmlGenerator.h"
#include "model/Border.h"
#include "model/BreakPoint.h"
#include "objects/MediaQuery.h"
#include "objects/form/WebButton.h"
#include "objects/image/WebImage.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// One breakpoint as a test spells it. The page size may be left out: Add() then puts in values of
// its own, so {768, None} is enough where the container's size doesn't matter.
struct SBreakPoint
{
    int maxWidth;
    // Takes one of the CBreakPoint orientation values, or another number to see how an unknown one
    // is treated.
    int orientation;
    int pageWidth = 0;
    int pageHeight = 0;
};

// Fixture with one object on a 970 x 600 page and no breakpoints. A test adds breakpoints, sets
// the generator's flags and then compares Css() or Conditions(), both of which run the generator
// anew on each call.
class MediaQueries : public ::testing::Test
{
protected:
    MediaQueries() : text("Text1", wxRect(10, 20, 100, 50))
    {
        // With these three flags off no rule for the page container is written, so a block holds
        // object rules only. PageContainerSizeAtEachBreakpoint turns them on one at a time.
        generator.m_bCenterInBrowser = false;
        generator.m_bCenterVertically = false;
        generator.m_bUseContainer = false;
        // The width matters to the ranges: the widest one ends a pixel below it, at 969px. Both
        // numbers return when a breakpoint has no page size of its own.
        generator.m_szPage = wxSize(970, 600);
        // The same ID that Add() passes to AddObject(); it ties the state stored in a breakpoint
        // to this object.
        text.m_nObjectID = 1;
        text.m_bUseDiv = false; // its selector is its own name
        // The list only borrows the object, which is a member of the fixture.
        objects.push_back(&text);
    }

    // Adds breakpoints in this order; the object sits at a place of its own
    // in each (x = its index in the page's list).
    void Add(std::initializer_list<SBreakPoint> breakpoints)
    {
        for (const SBreakPoint& b : breakpoints)
        {
            CBreakPoint* breakpoint = new CBreakPoint;
            breakpoint->m_nMaxWidth = b.maxWidth;
            breakpoint->m_nOrientation = b.orientation;
            // A size of 0 stands for "not given": {768, None} becomes 768 x 500, while {768, None,
            // 640, 900} keeps 640 x 900. A breakpoint that really has no page size can't be made
            // here, so a test that needs one clears the fields afterwards.
            breakpoint->m_nPageWidth = b.pageWidth ? b.pageWidth : b.maxWidth;
            breakpoint->m_nPageHeight = b.pageHeight ? b.pageHeight : 500;
            // The count is read before the breakpoint joins the list, so the first gets x = 0 and
            // the second x = 1. This keeps the object's rules apart even when two breakpoints have
            // equal width and orientation.
            breakpoint->AddObject(1, true, wxRect(static_cast<int>(generator.m_BreakPoints.GetCount()), 5, 80, 40));
            generator.m_BreakPoints.Add(breakpoint);
        }
    }

    // Starts from empty texts on each call, so a test can call it in a loop without collecting the
    // blocks of earlier cases.
    wxString Css()
    {
        CPageTexts texts;
        CHtmlGeneratorSections::AddMediaQueries(generator, objects, texts);
        return texts.m_strMediaQueryCss;
    }

    // The first lines of the blocks, in order.
    std::vector<wxString> Conditions()
    {
        std::vector<wxString> lines;
        // The escape character 0 turns off wxSplit's handling of backslashes, so the CSS is cut at
        // line feeds alone. Each line keeps its carriage return, which is taken off below; a line
        // without one would come out empty and fail the comparison.
        const wxArrayString all = wxSplit(Css(), '\n', 0);
        for (const wxString& line : all)
            if (line.StartsWith("@media"))
                lines.push_back(line.BeforeLast('\r'));
        return lines;
    }

    // The object's rule at the breakpoint of that index in the page's list.
    wxString ObjectRule(size_t index)
    {
        // Expected rules come from the same function for a single object, so tests built on them
        // check the order and the frame of the blocks, not the wording of a rule.
        wxString css;
        AddObjectToMediaQuery(&text, generator.m_BreakPoints[index], css);
        return css;
    }

    CHtmlGenerator generator;
    CTestBoxObject text;
    std::vector<CBriselObject*> objects;
};

const int None = CBreakPoint::OrientationNone;
const int Landscape = CBreakPoint::OrientationLandscape;
const int Portrait = CBreakPoint::OrientationPortrait;
} // namespace

// The result is no text at all, not an empty block.
TEST_F(MediaQueries, PageWithoutBreakpointsHasNone)
{
    EXPECT_EQ(Css(), "");
}

TEST_F(MediaQueries, BlockHoldsTheObjectRulesOfItsBreakpoint)
{
    Add({{768, None}, {480, Portrait}});
    // If the rule were empty, the comparison below would also accept blocks without any object
    // rules.
    ASSERT_FALSE(ObjectRule(0).empty());
    // Without the range flag each block has only its own upper bound. The lines end in CR LF, and
    // the rules stand directly between the braces.
    EXPECT_EQ(Css(), "@media only screen and (max-width: 768px)\r\n{\r\n" + ObjectRule(0) + "}\r\n" +
                         "@media only screen and (max-width: 480px) and (orientation: portrait)\r\n{\r\n" +
                         ObjectRule(1) + "}\r\n");
}

// Runs each list of breakpoints through the generator and compares only the "@media" lines, in the
// order they are written.
TEST_F(MediaQueries, ConditionsOfTheBlocks)
{
    struct SCase
    {
        const char* what;
        std::vector<SBreakPoint> breakpoints;
        // Goes to m_bBreakpointFlag. When true, a block covers the range up to the next wider
        // breakpoint or the page, instead of everything up to its own width.
        bool minWidth;
        // Upper limit of the widest range, which ends one pixel below it.
        int pageWidth;
        std::vector<wxString> conditions;
    };
    // In the ranges case, 768 on a page of 970 covers 768 to 969, and the narrowest block covers
    // everything up to 767, so 480 itself appears nowhere. A single breakpoint has no lower bound
    // either, and on a page of 700, narrower than its 768, it loses the upper one too. Sorting is
    // by number: 10000, 800, 9 would come out reversed if the widths were compared as text. At
    // equal widths portrait precedes landscape, and landscape precedes none. Orientation 7 adds no
    // condition.
    const SCase cases[] = {
        {"max-width only", {{768, None}, {480, Portrait}}, false, 970,
         {"@media only screen and (max-width: 768px)",
          "@media only screen and (max-width: 480px) and (orientation: portrait)"}},
        {"ranges", {{768, None}, {480, Portrait}}, true, 970,
         {"@media only screen and (min-width: 768px) and (max-width: 969px)",
          "@media only screen and (max-width: 767px) and (orientation: portrait)"}},
        {"one breakpoint below the page width", {{768, None}}, true, 970,
         {"@media only screen and (max-width: 969px)"}},
        {"one breakpoint wider than the page", {{768, None}}, true, 700, {"@media only screen"}},
        {"widest first", {{480, None}, {1024, None}, {768, None}}, false, 970,
         {"@media only screen and (max-width: 1024px)", "@media only screen and (max-width: 768px)",
          "@media only screen and (max-width: 480px)"}},
        {"portrait before landscape", {{768, Landscape}, {768, Portrait}}, true, 970,
         {"@media only screen and (min-width: 768px) and (max-width: 969px) and (orientation: portrait)",
          "@media only screen and (max-width: 767px) and (orientation: landscape)"}},
        {"landscape before none", {{768, None}, {768, Landscape}}, false, 970,
         {"@media only screen and (max-width: 768px) and (orientation: landscape)",
          "@media only screen and (max-width: 768px)"}},
        {"widths of any number of digits", {{9, None}, {10000, None}, {800, None}}, false, 970,
         {"@media only screen and (max-width: 10000px)", "@media only screen and (max-width: 800px)",
          "@media only screen and (max-width: 9px)"}},
        {"three ranges", {{480, None}, {1024, None}, {768, None}}, true, 1200,
         {"@media only screen and (min-width: 1024px) and (max-width: 1199px)",
          "@media only screen and (min-width: 768px) and (max-width: 1023px)",
          "@media only screen and (max-width: 767px)"}},
        {"unknown orientation", {{768, 7}}, false, 970, {"@media only screen and (max-width: 768px)"}},
    };
    for (const SCase& c : cases)
    {
        // The list belongs to the fixture and would otherwise keep the previous case's
        // breakpoints. Emptying it also restarts the object's x at 0.
        generator.m_BreakPoints.DoEmpty();
        generator.m_bBreakpointFlag = c.minWidth;
        generator.m_szPage = wxSize(c.pageWidth, 600);
        for (const SBreakPoint& b : c.breakpoints)
            Add({b});
        EXPECT_EQ(Conditions(), c.conditions) << c.what;
    }
}

// Two breakpoints with the same condition are neither merged nor swapped: sorting has to leave
// equal ones in list order, since in CSS the later of two equal rules wins.
TEST_F(MediaQueries, EqualBreakpointsKeepTheirOwnStates)
{
    Add({{768, Portrait}, {768, Portrait}});
    // Add() gives the object x = 0 and x = 1 here. With identical rules a swap of the blocks would
    // go unnoticed.
    ASSERT_NE(ObjectRule(0), ObjectRule(1));
    const wxString head = "@media only screen and (max-width: 768px) and (orientation: portrait)\r\n{\r\n";
    EXPECT_EQ(Css(), head + ObjectRule(0) + "}\r\n" + head + ObjectRule(1) + "}\r\n");
}

// Centring in the browser writes the container's width only; centring vertically or a fixed
// container writes the height as well. The container's rule comes before the object rules.
TEST_F(MediaQueries, PageContainerSizeAtEachBreakpoint)
{
    struct SCase
    {
        const char* what;
        bool center, vertically, container;
        const char* rule;
    };
    const SCase cases[] = {
        {"no page container", false, false, false, ""},
        {"centred in the browser", true, false, false, "div#container\r\n{\r\n   width: 640px;\r\n}\r\n"},
        {"centred vertically", false, true, false,
         "div#container\r\n{\r\n   width: 640px;\r\n   height: 900px;\r\n}\r\n"},
        {"fixed container", false, false, true,
         "div#container\r\n{\r\n   width: 640px;\r\n   height: 900px;\r\n}\r\n"},
    };
    // The page size differs from the maximum width of 768 and from the page's 970 x 600, so a size
    // taken from the wrong place shows up. One breakpoint serves all cases, as only the flags
    // change.
    Add({{768, None, 640, 900}});
    for (const SCase& c : cases)
    {
        generator.m_bCenterInBrowser = c.center;
        generator.m_bCenterVertically = c.vertically;
        generator.m_bUseContainer = c.container;
        // The conversion to wxString is needed because two C strings can't be joined with +.
        EXPECT_EQ(Css(), "@media only screen and (max-width: 768px)\r\n{\r\n" + wxString(c.rule) + ObjectRule(0) +
                             "}\r\n")
            << c.what;
    }
}

TEST_F(MediaQueries, BreakpointWithoutPageSizeKeepsThePageSize)
{
    Add({{768, None}});
    // Cleared after Add(), which would have turned zeros into 768 x 500. The container then falls
    // back to the page's 970 x 600.
    generator.m_BreakPoints[0].m_nPageWidth = 0;
    generator.m_BreakPoints[0].m_nPageHeight = 0;
    generator.m_bUseContainer = true;
    EXPECT_TRUE(Css().Contains("div#container\r\n{\r\n   width: 970px;\r\n   height: 600px;\r\n}\r\n"));
}

TEST_F(MediaQueries, EveryObjectOfTheListHasItsRule)
{
    CTestBoxObject child("Child1", wxRect(0, 0, 10, 10));
    child.m_nObjectID = 2;
    // No object in the list has ID 7. The child's rule is expected all the same, in the order of
    // the list.
    child.m_nContainerID = 7;
    child.m_bUseDiv = false;
    objects.push_back(&child);
    Add({{768, None}});
    generator.m_BreakPoints[0].AddObject(2, false, wxRect(1, 2, 3, 4));
    // Both rules are gathered in one string, first the text's and then the child's, as the block
    // should hold them.
    wxString rules;
    AddObjectToMediaQuery(&text, generator.m_BreakPoints[0], rules);
    AddObjectToMediaQuery(&child, generator.m_BreakPoints[0], rules);
    EXPECT_EQ(Css(), "@media only screen and (max-width: 768px)\r\n{\r\n" + rules + "}\r\n");
}

TEST(MediaQueryWrapper, BreakpointThatRepeatsThePagesLayoutWritesTheSameWrapper)
{
    // Each object is published in a wrapper; a breakpoint that puts it where
    // it stands on the page must give the wrapper the same box as the page's
    // own layout, whatever draws the border.
    const struct
    {
        const char* what;
        // Hands over a new object; the loop below takes ownership.
        std::function<CBriselObject*()> make;
        wxRect wrapper; // of an object at (20, 30) 180 x 100
    } cases[] = {
        {"picture with a border of the default style",
         [] {
             // The border width is set but no style. The wrapper keeps the full 180 x 100.
             CWebImage* image = new CWebImage(wxRect(20, 30, 180, 100));
             image->m_nBorderWidth = 3;
             return image;
         },
         wxRect(20, 30, 180, 100)},
        {"picture with a border and margins",
         [] {
             // Only the margins are taken off: 180 - 4 - 4 = 172 and 100 - 4 - 4 = 92. The border
             // of 3 doesn't shrink the wrapper.
             CWebImage* image = new CWebImage(wxRect(20, 30, 180, 100));
             image->m_nBorderWidth = 3;
             image->m_nBorderStyle = CBorder::StyleDashed;
             image->m_nMarginLeft = image->m_nMarginTop = image->m_nMarginRight = image->m_nMarginBottom = 4;
             return image;
         },
         wxRect(20, 30, 172, 92)},
        {"picture whose border is painted into it",
         [] {
             CWebImage* image = new CWebImage(wxRect(20, 30, 180, 100));
             image->m_nBorderWidth = 3;
             image->m_nRenderOverride = 1;
             return image;
         },
         wxRect(20, 30, 180, 100)},
        {"box with a border and paddings",
         [] {
             // Here the border counts on both sides and the padding on the two sides that have
             // one: 180 - 2 - 2 - 5 = 171 and 100 - 2 - 2 - 5 = 91.
             CTestBoxObject* box = new CTestBoxObject("Box", wxRect(20, 30, 180, 100));
             box->m_nBorderWidth = 2;
             box->m_nBorderStyle = CBorder::StyleSolid;
             box->m_nPaddingLeft = box->m_nPaddingTop = 5;
             return box;
         },
         wxRect(20, 30, 171, 91)},
        {"button, which holds its border inside its width",
         [] {
             CWebButton* button = new CWebButton;
             button->m_rect = wxRect(20, 30, 180, 100);
             button->m_nBorderWidth = 2;
             return button;
         },
         wxRect(20, 30, 180, 100)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CBriselObject> object(c.make());
        object->m_strID = "Object1";
        object->m_nObjectID = 1;
        object->m_bIncludeVisibility = false;
        // The page's side of the comparison. The breakpoint's side below is held to the same
        // rectangle, so a change to only one of the two calculations fails here.
        EXPECT_EQ(CHtmlGeneratorSections::GetContentRect(object.get()), c.wrapper);

        CBreakPoint breakpoint;
        breakpoint.m_nMaxWidth = 480;
        // The breakpoint stores the object's whole rectangle, so borders, paddings and margins
        // still have to be taken off when its rule is written.
        breakpoint.AddObject(1, true, object->m_rect);
        wxString css;
        AddObjectToMediaQuery(object.get(), breakpoint, css);
        EXPECT_TRUE(css.Contains(wxString::Format("   left: %dpx;\r\n   top: %dpx;\r\n   width: %dpx;\r\n"
                                                  "   height: %dpx;\r\n",
                                                  c.wrapper.x, c.wrapper.y, c.wrapper.width, c.wrapper.height)))
            << css;
    }
}
