// The carousel as a new user meets it in the real main window: dragged out
// from the toolbox, objects dropped onto its first three panels (switched by
// clicks on its icons and its next button on the canvas), every row of the
// inspector edited (the page count typed with the keyboard), moved and
// resized with its children, copied, pasted and undone. After each step the
// document is checked: one undo step, the modified flag. The window is saved
// as pictures under artifacts/carousel/.
#include "tests/walks/DesignerWindowTest.h"

#include "frame/PropertyInspector.h"
#include "objects/carousel/WebCarousel.h"
#include "objects/layer/WebLayer.h"

#include <gtest/gtest.h>

#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/uiaction.h>

#include <vector>

namespace
{
template <class T>
std::vector<T*> OfKind(CBriselPageItem* item)
{
    std::vector<T*> found;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (object->GetClassInfo() == wxCLASSINFO(T))
            found.push_back(static_cast<T*>(object));
    return found;
}

wxPoint Centre(const wxRect& rect)
{
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}
} // namespace

class CarouselWalk : public DesignerWindow
{
protected:
    void Shot(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "carousel", name);
    }
    void Click(wxPoint page)
    {
        Mouse(wxEVT_LEFT_DOWN, page);
        Mouse(wxEVT_LEFT_UP, page);
        FlushIdle();
    }
    wxPropertyGrid* Grid() const { return m_frame->GetPropertyInspector()->GetGrid(); }
    wxPGProperty* Row(const wxString& name) const
    {
        return m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName(name);
    }
    // The undo steps and the modified flag one edit leaves.
    void ExpectOneStep(CBriselPageItem* item, size_t& steps, const wxString& what)
    {
        FlushIdle();
        CBriselDoc* doc = m_frame->GetDocument();
        EXPECT_EQ(item->m_Page.m_arrUndo.size(), steps + 1) << what;
        EXPECT_TRUE(doc->IsModified()) << what;
        steps = item->m_Page.m_arrUndo.size();
    }
};

TEST_F(CarouselWalk, FromTheToolboxThroughPanelsRowsMovesCopiesAndUndo)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    ASSERT_NE(item, nullptr);
    size_t steps = item->m_Page.m_arrUndo.size();

    // Dragged out from the toolbox.
    PickTool(ID_TOOL_CAROUSEL);
    Drag(wxPoint(40, 40), wxPoint(440, 340), 4);
    ASSERT_EQ(OfKind<CWebCarousel>(item).size(), 1u);
    CWebCarousel* carousel = OfKind<CWebCarousel>(item)[0];
    EXPECT_EQ(carousel->m_strID, "Carousel1");
    EXPECT_EQ(carousel->m_nPageCount, 4);
    EXPECT_EQ(carousel->m_rect, wxRect(40, 40, 400, 300));
    ExpectOneStep(item, steps, "inserted");
    Shot("walk-1-new-carousel");

    // Objects dropped onto panels 1 to 3: the second icon, then the next
    // button switch the panel on the canvas.
    std::vector<CWebLayer*> children;
    for (int panel = 0; panel < 3; ++panel)
    {
        SCOPED_TRACE(panel);
        if (panel == 1)
            Click(Centre(carousel->GetHitRect(1)));
        if (panel == 2)
            Click(Centre(carousel->GetHitRect(CWebCarousel::NextHit)));
        EXPECT_EQ(carousel->m_nSelectedPanel, panel);
        PickTool(ID_TOOL_LAYER);
        Drag(wxPoint(100 + 40 * panel, 100), wxPoint(180 + 40 * panel, 160), 4);
        ASSERT_EQ(OfKind<CWebLayer>(item).size(), size_t(panel + 1));
        CWebLayer* child = OfKind<CWebLayer>(item).back();
        EXPECT_EQ(child->m_nContainerID, carousel->m_nObjectID);
        EXPECT_EQ(carousel->m_arrPanelObjects[size_t(panel)], (std::vector<int>{child->m_nObjectID}));
        EXPECT_TRUE(child->IsParentVisible());
        for (CWebLayer* earlier : children)
            EXPECT_FALSE(earlier->IsParentVisible()) << "only the shown panel's children show";
        children.push_back(child);
        steps = item->m_Page.m_arrUndo.size();
        Shot(wxString::Format("walk-2-panel-%d", panel + 1));
    }

    // The rows, as the inspector edits them.
    View()->Select(carousel, false);
    FlushIdle();
    ASSERT_NE(Row("Pagination Mode"), nullptr);
    EXPECT_TRUE(Row("Icon Size")->IsVisible());
    EXPECT_FALSE(Row("Image Default")->IsVisible());
    EXPECT_FALSE(Row("Background Color")->IsVisible());
    EXPECT_EQ(Row("Label"), nullptr) << "none of the tab container's rows";
    doc->Modify(false);

    // The page count typed as a user types it.
    {
        wxPGProperty* row = Row("Page Count");
        ASSERT_NE(row, nullptr);
        Grid()->SelectProperty(row, true);
        FlushIdle();
        wxWindow* editor = Grid()->GetEditorControl();
        ASSERT_NE(editor, nullptr);
        editor->SetFocus();
        FlushIdle();
        wxUIActionSimulator keys;
        keys.Char('A', wxMOD_CONTROL);
        keys.Text("6");
        keys.Char(WXK_RETURN);
        ASSERT_TRUE(WaitFor([&] { return carousel->m_nPageCount == 6; })) << carousel->m_nPageCount;
        ExpectOneStep(item, steps, "Page Count typed");
        Grid()->ClearSelection(false);
    }

    const struct
    {
        const char* row;
        wxVariant value;
    } edits[] = {
        {"Pagination Mode", wxVariant(2L)},
        {"Pagination Mode", wxVariant(1L)},
        {"Mode", wxVariant(7L)},
        {"Easing", wxVariant(4L)},
        {"Pause Time", wxVariant(2500L)},
        {"Animation Duration", wxVariant(800L)},
        {"Enable Navigation", wxVariant(false)},
        {"Enable Navigation", wxVariant(true)},
        {"Previous Horizontal Alignment", wxVariant(1L)},
        {"Previous Vertical Alignment", wxVariant(0L)},
        {"Previous Offset X", wxVariant(8L)},
        {"Previous Offset Y", wxVariant(6L)},
        {"Next Horizontal Alignment", wxVariant(1L)},
        {"Next Vertical Alignment", wxVariant(2L)},
        {"Next Offset X", wxVariant(9L)},
        {"Next Offset Y", wxVariant(5L)},
        {"Icon Horizontal Alignment", wxVariant(0L)},
        {"Icon Vertical Alignment", wxVariant(0L)},
        {"Icon Size", wxVariant(16L)},
        {"Padding", wxVariant(6L)},
        {"Background Mode", wxVariant(0L)},
        {"Border Width", wxVariant(2L)},
        {"Border Radius", wxVariant(4L)},
        {"Border Style", wxVariant(3L)},
    };
    for (const auto& edit : edits)
    {
        SCOPED_TRACE(edit.row);
        ASSERT_NE(Row(edit.row), nullptr);
        doc->Modify(false);
        EXPECT_TRUE(Grid()->ChangePropertyValue(edit.row, edit.value));
        ExpectOneStep(item, steps, edit.row);
    }
    EXPECT_EQ(carousel->m_nSlideMode, 7);
    EXPECT_EQ(carousel->m_nCarouselEasing, 4);
    EXPECT_EQ(carousel->m_nPauseTime, 2500);
    EXPECT_EQ(carousel->m_nAnimationDuration, 800);
    EXPECT_EQ(carousel->m_nIconSize, 16);
    EXPECT_EQ(carousel->m_nNextOffsetX, 9);
    EXPECT_EQ(carousel->m_nBorderWidth, 2);
    EXPECT_EQ(carousel->m_nFillType, FillSolid);
    EXPECT_TRUE(Row("Background Color")->IsVisible()) << "shown with a solid fill";
    EXPECT_TRUE(Row("Icon Color")->IsVisible());
    // Page counts the spin editor does not take: the carousel keeps one in range.
    for (long count : {0L, 40L})
    {
        Grid()->ChangePropertyValue("Page Count", wxVariant(count));
        FlushIdle();
        EXPECT_GE(carousel->m_nPageCount, 1);
        EXPECT_LE(carousel->m_nPageCount, 25);
    }
    EXPECT_EQ(carousel->m_arrPanelObjects[2], (std::vector<int>{children[2]->m_nObjectID}));
    Shot("walk-3-rows-edited");

    // Moved with its children (dragged by an empty spot of the shown panel).
    steps = item->m_Page.m_arrUndo.size();
    doc->Modify(false);
    std::vector<wxRect> before;
    for (CWebLayer* child : children)
        before.push_back(child->m_rect);
    const wxRect was = carousel->m_rect;
    View()->Select(carousel, false);
    Drag(wxPoint(380, 250), wxPoint(400, 260), 4);
    EXPECT_EQ(carousel->m_rect, wxRect(was.x + 20, was.y + 10, was.width, was.height));
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i]->m_rect, wxRect(before[i].x + 20, before[i].y + 10, before[i].width, before[i].height))
            << i;
    ExpectOneStep(item, steps, "moved");
    // Resized by its bottom-right handle: the children stay.
    doc->Modify(false);
    const wxPoint corner(carousel->m_rect.GetRight(), carousel->m_rect.GetBottom());
    Drag(corner, corner + wxPoint(40, 30), 4);
    EXPECT_EQ(carousel->m_rect.GetSize(), wxSize(was.width + 40, was.height + 30));
    EXPECT_EQ(children[0]->m_rect.GetPosition(), before[0].GetPosition() + wxPoint(20, 10));
    ExpectOneStep(item, steps, "resized");
    Shot("walk-4-moved-and-resized");

    // Copied and pasted: the copy has copies of the children of each panel.
    doc->Modify(false);
    View()->Select(carousel, false);
    FlushIdle();
    ASSERT_TRUE(Command(wxID_COPY));
    ASSERT_TRUE(Command(wxID_PASTE));
    FlushIdle();
    item = m_frame->GetPageItem();
    const std::vector<CWebCarousel*> all = OfKind<CWebCarousel>(item);
    ASSERT_EQ(all.size(), 2u);
    carousel = OfKind<CWebCarousel>(item)[0];
    CWebCarousel* copy = all[1];
    EXPECT_NE(copy->m_strID, carousel->m_strID);
    EXPECT_EQ(copy->m_nSlideMode, 7);
    for (int panel = 0; panel < 3; ++panel)
    {
        ASSERT_EQ(copy->m_arrPanelObjects[size_t(panel)].size(), 1u) << panel;
        CBriselObject* child = doc->GetObjectFromID(item, copy->m_arrPanelObjects[size_t(panel)][0]);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->m_nContainerID, copy->m_nObjectID);
    }
    EXPECT_EQ(OfKind<CWebLayer>(item).size(), 6u);
    EXPECT_EQ(item->m_Page.m_arrUndo.size(), steps + 1) << "pasted";
    EXPECT_TRUE(doc->IsModified());
    Shot("walk-5-pasted");

    // Undone: the page is as before the paste.
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    item = m_frame->GetPageItem();
    EXPECT_EQ(OfKind<CWebCarousel>(item).size(), 1u);
    EXPECT_EQ(OfKind<CWebLayer>(item).size(), 3u);
    Shot("walk-6-undone");
}
