// What the containers of an object decide for it: whether it is visible,
// whether its tab panel is shown, the colour seen behind it; and that a page
// whose containers go round in a circle does not hang these walks.
#include "objects/BriselObject.h"
#include "objects/form/WebForm.h"
#include "objects/layer/WebLayer.h"
#include "objects/jqueryui/WebjQueryTabs.h"
#include "ObjectTestPage.h"

#include <gtest/gtest.h>

using objecttest::CTestPage;

// Builds a form holding a layer holding an object, linked only by container ids. Each case after
// the first clears a single flag, so a failure points to the level the walk missed.
TEST(ContainerWalk, HiddenContainerAnywhereAboveHidesTheObject)
{
    SKIP_WITHOUT_OBJECT_LOOKUP();
    struct Case
    {
        const char* what;
        bool formVisible, layerVisible, objectVisible;
        bool visible;
    };
    const Case cases[] = {
        {"all shown", true, true, true, true},
        {"object hidden", true, true, false, false},
        {"layer hidden", true, false, true, false},
        {"form two levels up hidden", false, true, true, false},
    };
    for (const Case& c : cases)
    {
        CTestPage page;
        CWebForm* form = page.Add(new CWebForm, 1);
        CWebLayer* layer = page.Add(new CWebLayer, 2, 1);
        CBriselObject* object = page.Add(new CBriselObject(wxRect(0, 0, 20, 20)), 3, 2);
        form->m_bVisible = c.formVisible;
        layer->m_bVisible = c.layerVisible;
        object->m_bVisible = c.objectVisible;
        EXPECT_EQ(object->IsVisible(), c.visible) << c.what;
        // The point lies inside the 20 by 20 rectangle, so only the visibility can turn the
        // expected 1 into 0.
        EXPECT_EQ(object->HitTest(wxPoint(5, 5), nullptr, false), c.visible ? 1 : 0) << c.what;
    }
}

TEST(ContainerWalk, ContainerThatIsNotOnThePageHidesNothing)
{
    SKIP_WITHOUT_OBJECT_LOOKUP();
    CTestPage page;
    // No object on this page has the id 99. A container that cannot be found ends the walk as if
    // there were none, leaving the object's own flag to decide.
    CBriselObject* object = page.Add(new CBriselObject(wxRect(0, 0, 20, 20)), 3, 99);
    EXPECT_TRUE(object->IsVisible());
    EXPECT_TRUE(object->IsParentVisible());

    // Without a document the container cannot be looked up at all.
    CBriselObject loose(wxRect(0, 0, 20, 20));
    loose.m_nContainerID = 5;
    EXPECT_TRUE(loose.IsVisible());
    EXPECT_TRUE(loose.IsParentVisible());
    // With neither a container nor a page to ask, the colour falls back to white.
    EXPECT_EQ(loose.GetDocumentBackgroundColor(), *wxWHITE);
}

TEST(ContainerWalk, ChildrenOfTabsShowOnlyOnTheSelectedPanel)
{
    SKIP_WITHOUT_OBJECT_LOOKUP();
    struct Case
    {
        const char* what;
        int selectedPanel;
        bool visible;
    };
    // The child lies on panel 1 of three.
    const Case cases[] = {
        {"its panel", 1, true},
        {"another panel", 0, false},
        {"an empty panel", 2, false},
        {"no panel", -1, false},
        {"a panel the tabs do not have", 7, false},
    };
    for (const Case& c : cases)
    {
        CTestPage page;
        CWebjQueryTabs* tabs = page.Add(new CWebjQueryTabs, 1);
        // The lists hold object ids, one list per panel. The child's id 3 stands in the list at
        // index 1, so only a selected panel of 1 shows it; 2 selects the empty list, and -1 and 7
        // select none.
        tabs->m_arrPanelObjects = {{4}, {3, 5}, {}};
        tabs->m_nSelectedPanel = c.selectedPanel;
        CBriselObject* child = page.Add(new CBriselObject(wxRect(0, 0, 20, 20)), 3, 1);
        EXPECT_EQ(child->IsParentVisible(), c.visible) << c.what;
        EXPECT_EQ(child->HitTest(wxPoint(5, 5), nullptr, false), c.visible ? 1 : 0) << c.what;
        // The larger rectangle encloses the child completely, so a false result can come only from
        // the panel not being shown.
        EXPECT_EQ(child->InRect(wxRect(0, 0, 50, 50)), c.visible) << c.what;
        EXPECT_EQ(child->Intersects(wxRect(0, 0, 50, 50)), c.visible) << c.what;
        // The visible flags are another matter.
        EXPECT_TRUE(child->IsVisible());
    }
}

// The child is on the selected panel of the inner tabs throughout. Only the outer selection
// changes, so the second result is right only if the walk goes on past the nearest tabs.
TEST(ContainerWalk, TabsInsideAHiddenPanelHideTheirChildren)
{
    SKIP_WITHOUT_OBJECT_LOOKUP();
    CTestPage page;
    CWebjQueryTabs* outer = page.Add(new CWebjQueryTabs, 1);
    CWebjQueryTabs* inner = page.Add(new CWebjQueryTabs, 2, 1);
    CBriselObject* child = page.Add(new CBriselObject(wxRect(0, 0, 20, 20)), 3, 2);
    outer->m_arrPanelObjects = {{2}, {}};
    inner->m_arrPanelObjects = {{3}};
    inner->m_nSelectedPanel = 0;

    outer->m_nSelectedPanel = 0;
    EXPECT_TRUE(child->IsParentVisible());
    outer->m_nSelectedPanel = 1;
    EXPECT_FALSE(child->IsParentVisible());
}

TEST(ContainerWalk, CircleOfContainersEndsTheWalk)
{
    SKIP_WITHOUT_OBJECT_LOOKUP();
    struct Case
    {
        const char* what;
        // A value of -1 means no container. In the last case the chain from object 1 runs 1, 2, 3,
        // 2, 3 and so on without returning to 1, so a walk that only watched for its starting
        // object would not end.
        std::vector<int> containers; // container id of objects 1, 2, 3
        bool secondAboveFirst;       // object 2 is on the chain above object 1
    };
    const Case cases[] = {
        {"its own container", {1, -1, -1}, false},
        {"two containing each other", {2, 1, -1}, true},
        {"three in a circle", {2, 3, 1}, true},
        {"inside a circle it is not part of", {2, 3, 2}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTestPage page;
        std::vector<CBriselObject*> objects;
        for (int id = 1; id <= 3; ++id)
        {
            // Transparent forms, so that the colour behind each one is asked up the chain.
            CWebForm* form = page.Add(new CWebForm, id, c.containers[static_cast<size_t>(id - 1)]);
            // A solid form would answer with its own colour and stop the colour walk before it
            // went round.
            form->m_nFillType = FillTransparent;
            form->m_rect = wxRect(0, 0, 20, 20);
            objects.push_back(form);
        }
        // This differs from the white given without a document, so the checks below show that a
        // circular walk still ends at the page's background.
        page.item.m_Page.m_colBackground = wxColour(10, 20, 30);

        for (CBriselObject* object : objects)
        {
            EXPECT_TRUE(object->IsVisible());
            EXPECT_TRUE(object->IsParentVisible());
            EXPECT_EQ(object->GetDocumentBackgroundColor(), wxColour(10, 20, 30));
            EXPECT_EQ(object->GetFillColor(), wxColour(10, 20, 30));
            EXPECT_EQ(object->HitTest(wxPoint(5, 5), nullptr, false), 1);
        }
        // A hidden container on the circle still hides what it holds.
        objects[1]->m_bVisible = false;
        // Object 1 is objects[0] and object 2 is objects[1]. In the first case object 1 contains
        // itself and object 2 is not above it, so it stays visible; in the other three it must
        // become hidden.
        EXPECT_EQ(objects[0]->IsVisible(), !c.secondAboveFirst);
    }
}

TEST(ContainerWalk, CircleOfTabsEndsTheWalk)
{
    SKIP_WITHOUT_OBJECT_LOOKUP();
    CTestPage page;
    // The container id 2 names tabs that are added on the next line. Each of the two ends up
    // containing the other, and each lists the other on its panel 0.
    CWebjQueryTabs* first = page.Add(new CWebjQueryTabs, 1, 2);
    CWebjQueryTabs* second = page.Add(new CWebjQueryTabs, 2, 1);
    first->m_arrPanelObjects = {{2}};
    first->m_nSelectedPanel = 0;
    second->m_arrPanelObjects = {{1}};
    second->m_nSelectedPanel = 0;
    EXPECT_TRUE(first->IsParentVisible());
    // The circle counts as shown only while the links on it are shown. With no panel selected in
    // the second tabs, the first one lies on a hidden panel.
    second->m_nSelectedPanel = -1;
    EXPECT_FALSE(first->IsParentVisible());
}

TEST(ContainerWalk, ColourBehindAnObjectComesFromTheFirstFilledContainer)
{
    SKIP_WITHOUT_OBJECT_LOOKUP();
    CTestPage page;
    // Page, form and object get three different colours, so each expected value tells which of
    // them answered.
    page.item.m_Page.m_colBackground = wxColour(200, 210, 220);
    CWebForm* form = page.Add(new CWebForm, 1);
    form->m_nFillType = FillSolid;
    form->m_colFill = wxColour(255, 0, 0);
    CWebLayer* layer = page.Add(new CWebLayer, 2, 1);
    layer->m_nFillType = FillTransparent;
    CBriselObject* object = page.Add(new CBriselObject(wxRect(0, 0, 10, 10)), 3, 2);
    object->m_nFillType = FillTransparent;
    object->m_colFill = wxColour(0, 255, 0);

    // A transparent object in a transparent layer in a red form.
    EXPECT_EQ(object->GetDocumentBackgroundColor(), wxColour(255, 0, 0));
    // While the object is transparent its own green is ignored and the fill colour is the one
    // found behind it.
    EXPECT_EQ(object->GetFillColor(), wxColour(255, 0, 0));
    // Its own colour shows once it is not transparent.
    object->m_nFillType = FillSolid;
    EXPECT_EQ(object->GetFillColor(), wxColour(0, 255, 0));

    // Without a container: the page's background.
    CBriselObject* loose = page.Add(new CBriselObject(wxRect(0, 0, 10, 10)), 4);
    EXPECT_EQ(loose->GetDocumentBackgroundColor(), wxColour(200, 210, 220));
}
