// Layers, page header and footer and a wrapping text on the real canvas: the
// header and footer dragged and resized stay on their page edges at full
// width, floating children flow in rows inside their layer, in the canvas's
// layout pass and not while painting; each change is one undo step and
// marks the document modified.
#include "objects/layer/WebFloatingText.h"
#include "objects/layer/WebPageFooter.h"
#include "tests/canvas/CanvasFixture.h"

#include <gtest/gtest.h>

namespace
{
class LayersOnCanvas : public CanvasFixture
{
protected:
    template <class T>
    T* Put(T* object, CWebLayer* parent = nullptr)
    {
        doc->Add(item, object);
        object->m_pView = view;
        if (parent)
        {
            object->m_nContainerID = parent->m_nObjectID;
            parent->m_arrChildIDs.push_back(object->m_nObjectID);
        }
        return object;
    }

    void RunLayout()
    {
        canvas()->ScheduleLayoutCalculate();
        canvas()->RunDeferredWork();
    }

    void Shot(const wxString& name)
    {
        canvas()->Refresh();
        canvas()->Update();
        testutil::SaveScreenshot(frame, "layers", name);
    }
};
} // namespace

TEST_F(LayersOnCanvas, RegionsPinnedAndFloatingChildrenFlow)
{
    CWebPageHeader* header = Put(new CWebPageHeader(wxRect(40, 30, 300, 80)));
    header->m_colFill = wxColour(180, 200, 230);
    CWebPageFooter* footer = Put(new CWebPageFooter(wxRect(40, 300, 300, 60)));
    footer->m_colFill = wxColour(200, 230, 180);
    CTestBox* onFooter = Put(new CTestBox(wxRect(60, 310, 30, 30)));
    onFooter->m_nContainerID = footer->m_nObjectID;
    footer->m_arrChildIDs.push_back(onFooter->m_nObjectID);

    CWebLayer* holder = Put(new CWebLayer(wxRect(100, 150, 400, 220)));
    std::vector<CWebLayer*> floats;
    for (int i = 0; i < 3; ++i)
    {
        CWebLayer* child = Put(new CWebLayer(wxRect(600, 150 + i * 70, 150, 60)), holder);
        child->m_nMode = CWebLayer::ModeFloating;
        child->m_colFill = wxColour(230, 180 + i * 20, 160);
        floats.push_back(child);
    }
    floats[2]->m_nDirection = 1;

    CWebFloatingText* text = Put(new CWebFloatingText(wxRect(520, 400, 300, 200)));
    CTestBox* obstacle = Put(new CTestBox(wxRect(600, 420, 60, 60), wxColour(200, 80, 80)));
    obstacle->m_nContainerID = text->m_nObjectID;
    text->m_arrChildIDs.push_back(obstacle->m_nObjectID);

    page().CheckPoint();
    doc->Modify(false);
    const size_t steps = page().m_arrUndo.size();

    // Painting moves nothing (the screenshot afterwards lets idle work run,
    // which may include the layout pass).
    canvas()->Refresh();
    canvas()->Update();
    EXPECT_EQ(header->m_rect, wxRect(40, 30, 300, 80));
    EXPECT_EQ(floats[0]->m_rect.GetPosition(), wxPoint(600, 150));
    Shot("canvas.before-layout");

    RunLayout();
    const int width = page().m_sizePage.x;
    const int height = page().m_sizePage.y;
    EXPECT_EQ(header->m_rect, wxRect(0, 0, width, 80));
    EXPECT_EQ(footer->m_rect, wxRect(0, height - 60, width, 60));
    EXPECT_EQ(onFooter->m_rect.GetPosition(), wxPoint(60 - 40, 310 + (height - 60 - 300)));
    EXPECT_EQ(floats[0]->m_rect.GetPosition(), wxPoint(100, 150));
    EXPECT_EQ(floats[1]->m_rect.GetPosition(), wxPoint(250, 150));
    EXPECT_EQ(floats[2]->m_rect.GetPosition(), wxPoint(100 + 400 - 150, 210));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(page().m_arrUndo.size(), steps + 1);
    Shot("canvas.after-layout");

    // In place: the next pass changes nothing.
    doc->Modify(false);
    RunLayout();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(page().m_arrUndo.size(), steps + 1);

    // Dragging the header leaves it on the top edge; its bottom handle sizes it.
    canvas()->Refresh();
    canvas()->Update();
    Drag(wxPoint(400, 40), wxPoint(460, 140));
    RunLayout();
    EXPECT_EQ(header->m_rect.GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(header->m_rect.width, width);
    header->MoveHandleTo(6, wxPoint(300, 120), view);
    EXPECT_NEAR(header->m_rect.height, 120, 1);
    const wxRect sized = header->m_rect;
    header->MoveHandleTo(2, wxPoint(300, 50), view); // a top handle does nothing
    EXPECT_EQ(header->m_rect, sized);
    EXPECT_EQ(sized.GetPosition(), wxPoint(0, 0));

    // The footer's top handle changes its height; it keeps its bottom edge.
    footer->MoveHandleTo(2, wxPoint(200, height - 100), view);
    RunLayout();
    EXPECT_EQ(footer->m_rect.GetBottom(), height - 1);
    EXPECT_NEAR(footer->m_rect.height, 100, 1);

    // The wrapping text's words flow around the obstacle.
    text->LayoutObjects();
    for (const CTextPiece& piece : text->GetPieces())
    {
        if (!piece.m_bPlaced || piece.m_nWidth <= 0)
            continue;
        const wxRect box(text->m_rect.x + 4 + piece.m_nX, text->m_rect.y + 4 + piece.m_nY, piece.m_nWidth,
                         piece.m_nHeight);
        EXPECT_FALSE(box.Intersects(obstacle->m_rect)) << piece.m_strText;
    }
    Shot("canvas.regions");
}
