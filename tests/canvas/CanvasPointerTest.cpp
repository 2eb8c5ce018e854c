// The editing canvas driven by the real pointer as a user drives it: an
// object dragged into a container joins it and dragged out leaves it, a
// turned object is resized by a handle, the fields of a form are numbered
// for the tab order by clicks, and a double click opens an object.
#include "CanvasFixture.h"

#include "objects/form/WebForm.h"
#include "objects/shape/WebShape.h"

#include <wx/uiaction.h>

#include <algorithm>

namespace
{
// A box that counts how often it is opened.
class COpenCountingBox : public CTestBox
{
public:
    using CTestBox::CTestBox;
    void OnOpen(CBriselView* /*view*/) override { ++m_nOpened; }
    int m_nOpened = 0;
};

bool HasChild(CWebForm* form, int id)
{
    return std::find(form->m_arrChildIDs.begin(), form->m_arrChildIDs.end(), id) != form->m_arrChildIDs.end();
}
} // namespace

class CanvasPointer : public CanvasFixture
{
public:
    void PointerTo(wxUIActionSimulator& sim, wxPoint pagePoint)
    {
        const wxPoint screen = canvas()->ClientToScreen(Win(pagePoint));
        sim.MouseMove(screen);
        WaitFor([&] { return wxGetMousePosition() == screen; });
        Settle();
    }

    // Presses at from, moves in steps to to and releases; waits for the
    // canvas to take the release.
    void DragWithPointer(wxUIActionSimulator& sim, wxPoint from, wxPoint to)
    {
        PointerTo(sim, from);
        sim.MouseDown();
        WaitFor([this] { return view->m_bMouseDown; });
        for (int i = 1; i <= 4; ++i)
            PointerTo(sim, wxPoint(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4));
        sim.MouseUp();
        WaitFor([this] { return !view->m_bMouseDown; });
        Settle();
    }

    CWebForm* AddForm(const wxRect& rect)
    {
        CWebForm* form = new CWebForm;
        form->m_rect = rect;
        doc->Add(item, form);
        form->m_pView = view;
        return form;
    }
};

TEST_F(CanvasPointer, AnObjectDraggedIntoAContainerJoinsItAndLeavesItWhenDraggedOut)
{
    wxUIActionSimulator sim;
    frame->Raise();
    CWebForm* form = AddForm(wxRect(480, 380, 300, 250));
    const int formId = form->m_nObjectID;
    const int id = a->m_nObjectID;
    page().ClearUndo();
    page().EnsureUndoBaseline();
    view->OnUpdate(nullptr);
    Settle();

    // a (100, 100, 80 x 60) dragged by (420, 320) lies wholly inside the form.
    DragWithPointer(sim, wxPoint(130, 130), wxPoint(550, 450));
    CWebForm* now = wxDynamicCast(Find(formId), CWebForm);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(Find(id)->m_rect.GetPosition(), wxPoint(520, 420));
    EXPECT_EQ(Find(id)->m_nContainerID, formId);
    EXPECT_TRUE(HasChild(now, id));
    EXPECT_EQ(page().m_arrUndo.size(), 2u) << "the move and the joining are one step";
    EXPECT_TRUE(testutil::SaveScreenshot(frame, "canvas", "joined-container"));

    // Back out onto the page.
    DragWithPointer(sim, wxPoint(550, 450), wxPoint(150, 150));
    now = wxDynamicCast(Find(formId), CWebForm);
    EXPECT_EQ(Find(id)->m_nContainerID, -1);
    EXPECT_FALSE(HasChild(now, id));
    EXPECT_EQ(page().m_arrUndo.size(), 3u);

    // Undo puts it back into the form.
    Command(ID_UNDO);
    now = wxDynamicCast(Find(formId), CWebForm);
    EXPECT_EQ(Find(id)->m_nContainerID, formId);
    EXPECT_TRUE(HasChild(now, id));
}

TEST_F(CanvasPointer, ATurnedObjectIsResizedByItsHandle)
{
    wxUIActionSimulator sim;
    frame->Raise();
    CBriselObject* box = Find(c->m_nObjectID); // 150, 300, 120 x 90
    box->m_nAngle = 30;
    const int id = box->m_nObjectID;
    view->Select(box, false);
    view->OnUpdate(nullptr);
    Settle();
    // The bottom-right handle where it is drawn, turned with the object.
    const wxRect handle = box->GetHandleRect(5, view);
    const wxPoint grip(handle.x + 2, handle.y + 2);
    ASSERT_EQ(box->HitTest(grip, view, true), 5);
    DragWithPointer(sim, grip, grip + wxPoint(30, 30));
    CBriselObject* after = Find(id);
    EXPECT_EQ(after->m_nAngle, 30) << "resizing keeps the turn";
    EXPECT_GT(after->m_rect.width, 120);
    EXPECT_GT(after->m_rect.height, 90);
    EXPECT_EQ(page().m_arrUndo.size(), 2u);
    EXPECT_TRUE(testutil::SaveScreenshot(frame, "canvas", "turned-resized"));
    Command(ID_UNDO);
    EXPECT_EQ(Find(id)->m_rect, wxRect(150, 300, 120, 90));
}

// The selection's handles come first: a handle of the selected object that
// lies over an object above it (later on the page) drags the handle, for
// each handle and for a shape as for any object.
TEST_F(CanvasPointer, TheSelectedObjectsHandleWinsOverAnObjectAboveIt)
{
    wxUIActionSimulator sim;
    frame->Raise();
    auto* shape = new CWebShape;
    const wxRect shapeRect(500, 300, 150, 130);
    shape->m_rect = shapeRect;
    doc->Add(item, shape);
    shape->m_pView = view;
    const int shapeId = shape->m_nObjectID;
    for (int handle : {1, 3, 5, 7})
    {
        Find(shapeId)->m_rect = shapeRect;
        // A box above the shape, under the handle.
        const wxRect grip = Find(shapeId)->GetHandleRect(handle, view);
        CBriselObject* above = AddBox(wxRect(grip.x - 20, grip.y - 20, 40, 40), wxColour(200, 60, 60));
        const int aboveId = above->m_nObjectID;
        const wxRect aboveRect = above->m_rect;
        // Where the square drawn for the handle reaches past its hit box,
        // right and down (a press inside the box is the turned object's case).
        for (const wxPoint& press : {wxPoint(grip.x + 6, grip.y + 6)})
        {
            SCOPED_TRACE(wxString::Format("handle %d pressed at %d, %d", handle, press.x, press.y).ToStdString());
            view->Select(Find(shapeId), false);
            view->OnUpdate(nullptr);
            Settle();
            ASSERT_EQ(doc->ObjectAt(item, press), above);
            EXPECT_TRUE(testutil::SaveScreenshot(frame, "canvas", wxString::Format("handle-over-object-%d", handle)));
            // Outward from the shape's middle.
            const wxPoint middle(575, 365);
            const wxPoint outward(press.x < middle.x ? -25 : 25, press.y < middle.y ? -25 : 25);
            DragWithPointer(sim, press, press + outward);
            EXPECT_EQ(Find(aboveId)->m_rect, aboveRect) << "the object above stays";
            EXPECT_GT(Find(shapeId)->m_rect.width, shapeRect.width);
            EXPECT_GT(Find(shapeId)->m_rect.height, shapeRect.height);
            EXPECT_EQ(SelectedIds(), std::vector<int>{shapeId});
        }
        // Each handle starts from the shape alone.
        view->Select(nullptr, false);
        CBriselObject* gone = Find(aboveId);
        doc->Remove(item, gone);
        delete gone;
        view->OnUpdate(nullptr);
    }
}

TEST_F(CanvasPointer, ClicksNumberTheFieldsOfAFormForTheTabOrder)
{
    wxUIActionSimulator sim;
    frame->Raise();
    CWebForm* form = AddForm(wxRect(480, 380, 300, 250));
    std::vector<int> fields;
    for (int i = 0; i < 3; ++i)
    {
        CBriselObject* field = AddBox(wxRect(500, 400 + 60 * i, 120, 40), wxColour(200, 200, 240));
        field->m_nContainerID = form->m_nObjectID;
        form->m_arrChildIDs.push_back(field->m_nObjectID);
        fields.push_back(field->m_nObjectID);
    }
    page().ClearUndo();
    page().EnsureUndoBaseline();
    view->Select(form, false);
    view->OnUpdate(nullptr);
    Settle();
    // The main window hands the command to the canvas.
    wxCommandEvent setTabOrder(wxEVT_MENU, ID_SET_TAB_ORDER);
    canvas()->OnSetTabOrder(setTabOrder);
    ASSERT_TRUE(canvas()->m_bTabOrderMode);
    // Bottom field first, then the top one, then the middle one.
    const int order[] = {2, 0, 1};
    for (int k = 0; k < 3; ++k)
    {
        PointerTo(sim, wxPoint(560, 420 + 60 * order[k]));
        sim.MouseClick();
        WaitFor([&] { return Find(fields[order[k]])->m_strTabIndex == wxString::Format("%d", k + 1); });
        wxMilliSleep(500); // no double click
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Find(fields[order[k]])->m_strTabIndex, wxString::Format("%d", k + 1));
    EXPECT_TRUE(testutil::SaveScreenshot(frame, "canvas", "tab-order"));
    // Leaving the mode keeps the numbers as one step.
    Key(WXK_ESCAPE);
    EXPECT_FALSE(canvas()->m_bTabOrderMode);
    EXPECT_EQ(page().m_arrUndo.size(), 2u);
    Command(ID_UNDO);
    for (int id : fields)
        EXPECT_TRUE(Find(id)->m_strTabIndex.empty());
}

TEST_F(CanvasPointer, ADoubleClickOpensTheObject)
{
    wxUIActionSimulator sim;
    frame->Raise();
    COpenCountingBox* box = new COpenCountingBox(wxRect(600, 150, 100, 80));
    doc->Add(item, box);
    box->m_pView = view;
    view->OnUpdate(nullptr);
    Settle();
    PointerTo(sim, wxPoint(650, 190));
    sim.MouseDblClick();
    WaitFor([&] { return box->m_nOpened == 1; });
    EXPECT_EQ(box->m_nOpened, 1);
    EXPECT_EQ(SelectedIds(), std::vector<int>{box->m_nObjectID});
    // A locked object is not opened.
    box->m_bLocked = true;
    wxMilliSleep(500);
    sim.MouseDblClick();
    Settle();
    wxMilliSleep(300);
    Settle();
    EXPECT_EQ(box->m_nOpened, 1);
}
