// Children of containers: written once, at their places inside their
// container's border, by a generator of the container's own; the z-index
// runs on through nested containers; damaged child lists neither repeat an
// object nor recurse without end. The written layout is checked by the
// markup checker and in the browser.
#include "GeneratorSections.h"
#include "core/PageBuffer.h"
#include "TestBoxObject.h"
#include "TestContainerObject.h"

#include "core/StringHelpers.h"
#include "html/HtmlGenerator.h"
#include "html/HtmlObject.h"
#include "model/BriselDoc.h"

#include "common/SiteCheck.h"
#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// Counts how often it is asked for its HTML.
class CCountingBox : public CTestBoxObject
{
public:
    using CTestBoxObject::CTestBoxObject;
    // The count goes up before the base class writes, so a request whose HTML the generator then
    // drops is counted as well. The tests can tell "asked" from "written" this way.
    void WriteHTMLCode(CPageBuffer& out, bool publish) override
    {
        ++m_nAsked;
        CTestBoxObject::WriteHTMLCode(out, publish);
    }
    int m_nAsked = 0;
};

// A page of objects and its generator.
class CTestPage
{
public:
    // The expected texts hold nothing but the objects' wrappers, so centring and the page
    // container are switched off before any layout is made.
    CTestPage()
    {
        generator.m_bCenterInBrowser = false;
        generator.m_bCenterVertically = false;
        generator.m_bUseContainer = false;
        // The z-index counter is static and shared by the generators, so without this reset a page
        // would go on from the number the last one reached, and the exact texts would depend on
        // what ran before.
        CHtmlGenerator::ResetZIndex();
    }
    // The page owns its objects: the pointers that Box and Container hand out are for looking only
    // and end with the page.
    ~CTestPage()
    {
        for (CBriselObject* object : objects)
            delete object;
    }
    // A copy would delete the same objects a second time, and the containers keep a pointer to
    // this page's own vector.
    CTestPage(const CTestPage&) = delete;
    CTestPage& operator=(const CTestPage&) = delete;

    // The child list and each child's container id are set apart from each other, and nothing here
    // makes them agree. A sound page must give both; the damaged pages make them differ. An id of
    // -1 puts the container on the page itself.
    CTestContainerObject* Container(const wxString& name, int id, const wxRect& rect, std::vector<int> children,
                                    int container = -1)
    {
        auto* object = new CTestContainerObject(name, id, rect, std::move(children));
        object->m_nContainerID = container;
        // This points to the vector, not to a copy, so a container also finds the children that
        // are added after it. Most tests add the container first and its boxes later.
        object->m_pPageObjects = &objects;
        objects.push_back(object);
        return object;
    }
    // The name serves as the text too, so the HTML expected of a box follows from its name alone.
    CCountingBox* Box(const wxString& name, int id, const wxRect& rect, int container = -1)
    {
        auto* object = new CCountingBox(name, rect, name);
        object->m_nObjectID = id;
        object->m_nContainerID = container;
        objects.push_back(object);
        return object;
    }

    // The page's fixed layout after the object pass.
    wxString Layout()
    {
        // The pass needs these texts for its output, but the tests compare only the layout, so
        // they are dropped on return.
        CPageTexts texts;
        // The pass has to come first: it collects the objects' HTML in the generator, and the
        // rendering then only puts together what was collected.
        CHtmlGeneratorSections::ObjectPass(generator, objects, wxString(), texts);
        return generator.RenderFixedPageLayout();
    }

    CHtmlGenerator generator;
    std::vector<CBriselObject*> objects;
};

class ContainerChildren : public ::testing::Test
{
protected:
    ContainerChildren() { CHtmlGenerator::ResetZIndex(); }
    CTestPage page;
};

// Builds the expected wrapper. x and y count from the enclosing container, not from the page: a
// box at 120,130 in a form at 100,100 without a border is expected at 20,30.
wxString Wrapper(const wxString& name, int x, int y, int w, int h, int z, const wxString& html)
{
    return "<div id=\"bz_" + name + "\" style=\"position:absolute;left:" + ToString(x) + "px;top:" + ToString(y) +
           "px;width:" + ToString(w) + "px;height:" + ToString(h) + "px;z-index:" + ToString(z) + ";\">\r\n" +
           html + "</div>\r\n";
}

// A form's wrapper also starts its children's text at the left.
wxString FormWrapper(const wxString& name, int x, int y, int w, int h, int z, const wxString& html)
{
    wxString wrapper = Wrapper(name, x, y, w, h, z, html);
    // The last argument limits the replacement to the first match, which is the form's own style
    // because its wrapper opens the text. Replacing every match would also put the alignment into
    // the wrappers of the children inside.
    wrapper.Replace("px;z-index:", "px;text-align:left;z-index:", false);
    return wrapper;
}

wxString BoxHtml(const wxString& name)
{
    return "<div id=\"" + name + "\" style=\"position:absolute;left:0px;top:0px;width:100%;height:100%;\">" + name +
           "</div>\r\n";
}

// Unlike a box's HTML this ends without a line break, so the wrapper's closing tag follows on the
// same line. The exact comparisons depend on it.
wxString ContainerHtml(const wxString& name, const wxString& children)
{
    return "<div id=\"" + name + "\" style=\"position:absolute;left:0px;top:0px;width:100%;height:100%;\">\r\n" +
           children + "</div>";
}
} // namespace

TEST_F(ContainerChildren, EmptyListGivesEmptyText)
{
    CHtmlGenerator fresh;
    std::vector<CBriselObject*> none;
    // The origin is not zero, to show that an offset alone writes nothing.
    const wxPoint origin(-10, -10);
    EXPECT_EQ(fresh.GetHTML(nullptr, none, origin, true), "");
    EXPECT_EQ(fresh.GetHTML(nullptr, none, origin, false), "");
}

TEST_F(ContainerChildren, ChildIsPlacedInsideTheContainerBorder)
{
    struct SCase
    {
        const char* what;
        int angle;
        wxRect expected;
    };
    // Upright, the border, padding and margins of both sides come off the size: 100 - 2*2 - 2*3 -
    // 2*4 = 82 and 50 - 18 = 32. Rotated, the margins stay in: 100 - 4 - 6 = 90 and 50 - 10 = 40.
    // The position is the same in both cases.
    const SCase cases[] = {
        {"upright", 0, wxRect(10, 10, 82, 32)},
        {"rotated keeps its margins", 45, wxRect(10, 10, 90, 40)},
    };
    for (const SCase& c : cases)
    {
        CTestBoxObject child("Child", wxRect(120, 70, 100, 50));
        child.m_nBorderWidth = 2;
        child.m_nPaddingLeft = child.m_nPaddingTop = child.m_nPaddingRight = child.m_nPaddingBottom = 3;
        child.m_nMarginLeft = child.m_nMarginTop = child.m_nMarginRight = child.m_nMarginBottom = 4;
        child.m_nAngle = c.angle;
        std::vector<CBriselObject*> list{&child};
        CHtmlGenerator fresh;
        CHtmlGenerator::ResetZIndex();
        // The origin is added to the child's page position, so a container's place is passed
        // negated: 120 - 110 = 10 and 70 - 60 = 10.
        fresh.GetHTML(nullptr, list, wxPoint(-110, -60), true);
        // The next line reads the first entry, so the test must stop here if there is none.
        ASSERT_EQ(fresh.m_HtmlObjects.size(), 1u);
        EXPECT_EQ(fresh.m_HtmlObjects[0]->m_Rect, c.expected) << c.what;
    }
}

TEST_F(ContainerChildren, WrittenLikeThePageLayout)
{
    CTestBoxObject child("Text1", wxRect(120, 70, 100, 50), "Text1");
    // The child belongs to a container, so it is the all-objects flag in the call below that gets
    // it written.
    child.m_nContainerID = 4;
    std::vector<CBriselObject*> list{&child};
    CHtmlGenerator fresh;
    CHtmlGenerator::ResetZIndex();
    EXPECT_EQ(fresh.GetHTML(nullptr, list, wxPoint(-100, -50), true), Wrapper("Text1", 20, 20, 100, 50, 0,
                                                                               BoxHtml("Text1")));
    // The counter holds the next free number: the one wrapper took 0.
    EXPECT_EQ(s_ZIndex, 1);
}

TEST_F(ContainerChildren, WithoutTheAllObjectsFlagOnlyTopLevelObjectsAreWritten)
{
    CCountingBox* top = page.Box("Top", 1, wxRect(0, 0, 10, 10));
    // No object has the id 5. Having a container id is enough to keep the box out, whether or not
    // that container is on the page.
    CCountingBox* inside = page.Box("Inside", 2, wxRect(0, 0, 10, 10), 5);
    CCountingBox* reserved = page.Box("Reserved", 3, wxRect(0, 0, 10, 10));
    // This box has no container, so the zero here is the only thing that keeps it out.
    reserved->m_nReserved = 0;
    CHtmlGenerator fresh;
    const wxString html = fresh.GetHTML(nullptr, page.objects, wxPoint(0, 0), false);
    EXPECT_TRUE(html.Contains("id=\"bz_Top\""));
    EXPECT_FALSE(html.Contains("Inside"));
    EXPECT_FALSE(html.Contains("Reserved"));
    // Asked all the same.
    EXPECT_EQ(top->m_nAsked, 1);
    // The two left out are asked once like the one written; the choice is made about their HTML,
    // not about the call.
    EXPECT_EQ(inside->m_nAsked, 1);
    EXPECT_EQ(reserved->m_nAsked, 1);
}

TEST_F(ContainerChildren, ChildrenAreWrittenOnceInsideTheirContainer)
{
    page.Container("Form1", 1, wxRect(100, 100, 300, 200), {2, 3});
    page.Box("Text1", 2, wxRect(120, 130, 50, 40), 1);
    page.Box("Text2", 3, wxRect(200, 150, 60, 30), 1);
    page.Box("Text3", 4, wxRect(500, 10, 40, 40));

    // The container asks its children while the object pass asks it: they
    // take the first numbers, the page's objects those after them.
    EXPECT_EQ(page.Layout(), FormWrapper("Form1", 100, 100, 300, 200, 2,
                                ContainerHtml("Form1", Wrapper("Text1", 20, 30, 50, 40, 0, BoxHtml("Text1")) +
                                                           Wrapper("Text2", 100, 50, 60, 30, 1, BoxHtml("Text2")))) +
                            Wrapper("Text3", 500, 10, 40, 40, 3, BoxHtml("Text3")));
}

// A child the page reaches after its container has been written by it is not
// asked again; one the page reaches first is asked by both, as a nested
// container is (its layout takes z-index numbers). The layout is the same.
TEST_F(ContainerChildren, ChildrenWrittenByTheirContainerAreNotAskedAgain)
{
    CCountingBox* before = page.Box("Before", 2, wxRect(120, 130, 50, 40), 1);
    page.Container("Form1", 1, wxRect(100, 100, 300, 200), {2, 3});
    CCountingBox* after = page.Box("After", 3, wxRect(200, 150, 60, 30), 1);
    CCountingBox* free = page.Box("Free", 4, wxRect(500, 10, 40, 40));
    EXPECT_EQ(page.Layout(), FormWrapper("Form1", 100, 100, 300, 200, 2,
                                         ContainerHtml("Form1", Wrapper("Before", 20, 30, 50, 40, 0, BoxHtml("Before")) +
                                                                    Wrapper("After", 100, 50, 60, 30, 1,
                                                                            BoxHtml("After")))) +
                                 Wrapper("Free", 500, 10, 40, 40, 3, BoxHtml("Free")));
    // The page's pass comes to this box before the form and asks it once, then the form asks it
    // again for its own HTML. The first answer takes no z-index number, which is why the box still
    // has 0 above.
    EXPECT_EQ(before->m_nAsked, 2);
    EXPECT_EQ(after->m_nAsked, 1);
    EXPECT_EQ(free->m_nAsked, 1);

    // Each page starts afresh: a second pass asks the child again.
    CPageTexts texts;
    CHtmlGeneratorSections::ObjectPass(page.generator, page.objects, wxString(), texts);
    // Only the form asks it in the second pass too, so the count rises by one. A record of written
    // children that outlived the pass would leave it at 1.
    EXPECT_EQ(after->m_nAsked, 2);
}

TEST_F(ContainerChildren, ZIndexRunsOnThroughNestedContainers)
{
    page.Container("Outer", 1, wxRect(0, 0, 400, 400), {2});
    page.Container("Inner", 2, wxRect(10, 10, 200, 200), {3}, 1);
    page.Box("Deep", 3, wxRect(20, 20, 10, 10), 2);
    const wxString layout = page.Layout();
    // The outer container writes the inner one (1), which writes its child
    // first (0); the object pass then asks the inner container on its own
    // (its child takes 2, its HTML is dropped), and the outer one's wrapper
    // comes last (3).
    EXPECT_EQ(layout,
              FormWrapper("Outer", 0, 0, 400, 400, 3,
                      ContainerHtml("Outer", FormWrapper("Inner", 10, 10, 200, 200, 1,
                                                     ContainerHtml("Inner", Wrapper("Deep", 10, 10, 10, 10, 0,
                                                                                    BoxHtml("Deep")))))));
    // Four numbers were taken, 0 to 3, although only three wrappers are in the layout: 2 went with
    // the HTML that was dropped.
    EXPECT_EQ(s_ZIndex, 4);
}

TEST_F(ContainerChildren, DamagedChildListsWriteEveryObjectOnce)
{
    struct SCase
    {
        const char* what;
        // Adds just the two forms; the loop below adds the same three boxes for every case, after
        // the forms.
        std::function<void(CTestPage&)> build;
    };
    // Form1 (1) holds Text1 (2); Form2 (5) holds Text2 (6); Text3 (7) is on
    // the page.
    const SCase cases[] = {
        {"a missing id",
         [](CTestPage& t) {
             // No object has the id 99; the form must pass over it and still write Text1.
             t.Container("Form1", 1, wxRect(100, 100, 300, 200), {2, 99});
             t.Container("Form2", 5, wxRect(500, 100, 300, 200), {6});
         }},
        {"itself",
         [](CTestPage& t) {
             t.Container("Form1", 1, wxRect(100, 100, 300, 200), {1, 2});
             t.Container("Form2", 5, wxRect(500, 100, 300, 200), {6});
         }},
        {"each other",
         [](CTestPage& t) {
             // Each form lists the other, which would recurse without end if the lists alone were
             // followed. Both have the container id -1, so both belong on the page.
             t.Container("Form1", 1, wxRect(100, 100, 300, 200), {2, 5});
             t.Container("Form2", 5, wxRect(500, 100, 300, 200), {6, 1});
         }},
        {"a child of another container",
         [](CTestPage& t) {
             // Both forms list Text2, whose own container id is 5. The checks below want it in
             // Form2, so the child's id decides, not the list.
             t.Container("Form1", 1, wxRect(100, 100, 300, 200), {2, 6});
             t.Container("Form2", 5, wxRect(500, 100, 300, 200), {6});
         }},
        {"an object of the page",
         [](CTestPage& t) {
             t.Container("Form1", 1, wxRect(100, 100, 300, 200), {2, 7});
             t.Container("Form2", 5, wxRect(500, 100, 300, 200), {6});
         }},
        {"a child twice",
         [](CTestPage& t) {
             t.Container("Form1", 1, wxRect(100, 100, 300, 200), {2, 2});
             t.Container("Form2", 5, wxRect(500, 100, 300, 200), {6});
         }},
    };
    for (const SCase& c : cases)
    {
        // Each case needs a page of its own: the ids repeat from case to case, and the constructor
        // also resets the z-index.
        CTestPage damaged;
        c.build(damaged);
        damaged.Box("Text1", 2, wxRect(120, 130, 50, 40), 1);
        damaged.Box("Text2", 6, wxRect(520, 130, 50, 40), 5);
        damaged.Box("Text3", 7, wxRect(10, 10, 50, 40));
        const wxString layout = damaged.Layout();
        for (const char* name : {"Form1", "Form2", "Text1", "Text2", "Text3"})
            EXPECT_EQ(Occurrences(layout, wxString("id=\"bz_") + name + "\""), 1u) << c.what << ": " << name;
        // Each child inside its own container.
        const wxString form2 = layout.Mid(layout.Find("id=\"bz_Form2\""));
        // The text compared runs from Form2's wrapper to the end of the layout. Form1 was added
        // first and stands before it, so Text1 must not turn up in this part.
        EXPECT_TRUE(form2.Contains("id=\"bz_Text2\"")) << c.what;
        EXPECT_FALSE(form2.Contains("id=\"bz_Text1\"")) << c.what;
    }
}

TEST_F(ContainerChildren, MasterPageContainersFindTheirChildren)
{
    // While a master page is merged its ids and its containers' child lists
    // are raised; the children's container ids are not.
    const int raise = CBriselDoc::MasterObjectIDBase;
    // The form's id and its list entry are raised, while the box below still names its container
    // as plain 1. If neither the form nor the page took the box, the count would be 0; if both
    // did, 2.
    page.Container("Form1", 1 + raise, wxRect(100, 100, 300, 200), {2 + raise});
    page.Box("Text1", 2 + raise, wxRect(120, 130, 50, 40), 1);
    const wxString layout = page.Layout();
    EXPECT_EQ(Occurrences(layout, "id=\"bz_Text1\""), 1u);
}

TEST_F(ContainerChildren, ContainerSeesTheListBeingWrittenDuringItsOwnCall)
{
    CTestContainerObject inner("Inner", 2, wxRect(0, 0, 50, 50), {});
    inner.m_nContainerID = 1;
    std::vector<CBriselObject*> list{&inner};
    CHtmlGenerator fresh;
    fresh.GetHTML(nullptr, list, wxPoint(0, 0), true);
    EXPECT_EQ(inner.m_nAsked, 1);
    EXPECT_TRUE(inner.m_bSawList);
    // The list is a local of the caller, so a pointer to it must not stay in the container once
    // the call is over.
    EXPECT_EQ(inner.m_pGenerationList, nullptr);
}

TEST_F(ContainerChildren, LayoutIsValidAndInPlaceInTheBrowser)
{
    // The border of 5 must match the one in the style sheet below. The browser places children
    // from inside the border, so Text1 needs a left offset of 120 - 100 - 5 = 15 to appear at 120.
    page.Container("Form1", 1, wxRect(100, 100, 300, 200), {2, 3})->m_nBorderWidth = 5;
    page.Box("Text1", 2, wxRect(120, 130, 50, 40), 1);
    page.Box("Text2", 3, wxRect(200, 150, 60, 30), 1);
    page.Box("Text3", 4, wxRect(500, 10, 40, 40));
    CTestBoxObject* positioned = page.Box("Image1", 5, wxRect(20, 300, 80, 60));
    // Without the wrapper the object carries its position itself, so the browser is asked for
    // "Image1" and not for "bz_Image1".
    positioned->m_bUseDiv = false;
    const wxString layout = page.Layout();

    testutil::CTempDir dir;
    // From here on this name means the document text and hides the fixture's page, so the layout
    // has to be taken before.
    const wxString page = "<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                          // The border of the container's own div, as the real containers draw it.
                          "<title>Layout</title>\r\n<style>body{margin:0;} #Form1{box-sizing:border-box;"
                          "border:5px solid #000;}</style>\r\n</head>\r\n<body>\r\n" +
                          layout + "</body>\r\n</html>\r\n";
    ASSERT_TRUE(CHtmlGenerator::SaveFile(dir.File("index.html"), page, false));

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(dir.Path(), {"index.html"});
    // A checker that could not run fails the test here with its own message instead of passing as
    // a page without errors.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(
        dir.Path(), {{"index.html", {"bz_Form1", "bz_Text1", "bz_Text2", "bz_Text3", "Image1"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const sitecheck::CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*report));
    // The border comes off the wrapper on both sides: 300 - 10 = 290 and 200 - 10 = 190. The
    // children are expected at their plain page positions, as if there were no border.
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Form1", 100, 100, 290, 190));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Text1", 120, 130, 50, 40));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Text2", 200, 150, 60, 30));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Text3", 500, 10, 40, 40));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "Image1", 20, 300, 80, 60));
}
