// A freshly made page object and the object kinds that the project file
// names by class.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <gtest/gtest.h>

#include <memory>

TEST(BriselObject, NewObjectHasTheDocumentedDefaults)
{
    CBriselObject object;

    EXPECT_EQ(object.m_nObjectID, -1);
    EXPECT_EQ(object.m_nContainerID, -1);
    EXPECT_EQ(object.m_nGroupID, -1);
    EXPECT_EQ(object.m_nReserved, -1);
    EXPECT_EQ(object.m_nHorizontalAlign, -1);
    EXPECT_EQ(object.m_nVerticalAlign, -1);
    EXPECT_EQ(object.m_rect, wxRect(0, 0, 0, 0));
    EXPECT_EQ(object.m_nAngle, 0);
    EXPECT_EQ(object.m_colFill, wxColour(255, 255, 255));
    EXPECT_EQ(object.m_colFill2, wxColour(255, 255, 255));
    EXPECT_EQ(object.m_colShadow, wxColour(0, 0, 0));
    EXPECT_FALSE(object.m_colBorder.IsOk());
    EXPECT_EQ(object.m_strGradientName, "Aqua");
    EXPECT_EQ(object.m_nOpacity, 100);
    EXPECT_EQ(object.m_nShadowOpacity, 50);
    EXPECT_TRUE(object.m_bTransparent);
    EXPECT_TRUE(object.m_bVisible);
    EXPECT_FALSE(object.m_bLocked);
    EXPECT_TRUE(object.m_bResponsive);
    EXPECT_TRUE(object.m_bIncludeVisibility);
    EXPECT_TRUE(object.m_bHideMarginRows);
    EXPECT_FALSE(object.m_bHidePositionRows);
    EXPECT_TRUE(object.m_bRenderDirty);
    EXPECT_EQ(object.m_arrEvents.GetCount(), 0u);
    EXPECT_EQ(object.m_arrAnimations.GetCount(), 0u);
    EXPECT_EQ(object.m_arrTransitions.GetCount(), 0u);
    EXPECT_EQ(object.GetName(), "Unknown");
    EXPECT_TRUE(object.HasAnimations());
    EXPECT_FALSE(object.HasEvents());
}

TEST(BriselObject, RectangleGivenToTheConstructorIsKept)
{
    CBriselObject object(wxRect(10, 20, 100, 50));
    EXPECT_EQ(object.m_rect, wxRect(10, 20, 100, 50));
    EXPECT_EQ(object.GetPosition(), wxRect(10, 20, 100, 50));
    EXPECT_EQ(object.GetRealRect(), wxRect(10, 20, 100, 50));
}

TEST(BriselObject, AddedObjectBelongsToThePageOfItsItem)
{
    CBriselDoc doc;
    CBriselPageItem item;
    item.m_Page.m_pDoc = &doc;
    doc.m_bIncludeVisibility = false;

    CBriselObject* object = new CBriselObject(wxRect(5, 5, 40, 30));
    doc.Add(&item, object);

    ASSERT_EQ(item.m_Page.m_arrObjects.size(), 1u);
    EXPECT_EQ(item.m_Page.m_arrObjects[0], object);
    EXPECT_EQ(object->m_pDoc, &doc);
    EXPECT_EQ(object->m_pPageItem, &item);
    EXPECT_FALSE(object->m_bIncludeVisibility);
    // The constructed look is untouched by adding.
    EXPECT_EQ(object->m_strGradientName, "Aqua");
    EXPECT_EQ(object->m_nOpacity, 100);
}

// Projects store each object as its class name: every kind must be creatable by it.
TEST(BriselObject, KindsAreCreatedByTheirClassNames)
{
    const char* const names[] = {"CBriselObject", "CWebForm", "CWebLayer", "CWebPageHeader",
                                 "CWebImage", "CWebButton", "CWebTable", "CWebCarousel",
                                 "CWebHtml", "CDrawLine", "CDrawPolygon", "CWebjQueryTabs",
                                 "CWebjQueryDialog", "CWebPanelMenu", "CWebEmbeddedPage",
                                 "CWebContentPlaceHolder", "CWebMergedObject", "CWebText",
                                 "CWebMarquee", "CWebTextMenu"};
    for (const char* name : names)
    {
        std::unique_ptr<wxObject> created(wxCreateDynamicObject(name));
        ASSERT_TRUE(created) << name;
        EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(CBriselObject))) << name;
        EXPECT_EQ(wxString(created->GetClassInfo()->GetClassName()), name);
    }
}
