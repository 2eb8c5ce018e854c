// Object ids are handed out again once their object is gone. Whatever the
// page and the canvas kept under a deleted object's id (its states in the
// breakpoint layouts, the object a gesture holds) must not come back to a
// new object that is given the same id.
#include "CanvasFixture.h"

#include "canvas/ObjectTool.h"
#include "objects/KindRegistry.h"
#include "model/BreakPoint.h"
#include "objects/form/WebForm.h"
#include "objects/text/WebText.h"

#include <vector>

namespace
{
CWebForm* AddContainer(CanvasFixture& f, CWebForm* parent, const wxRect& rect)
{
    CWebForm* form = new CWebForm;
    form->m_rect = rect;
    f.doc->Add(f.item, form);
    form->m_pView = f.view;
    if (parent)
    {
        form->m_nContainerID = parent->m_nObjectID;
        parent->m_arrChildIDs.push_back(form->m_nObjectID);
    }
    return form;
}

bool HasState(const CBreakPoint& layout, int id)
{
    bool visible = false;
    wxRect rect;
    return layout.GetObjectState(id, visible, rect);
}

int TextToolId()
{
    for (const CKindDescriptor* kind : CKindRegistry::All())
        if (CObjectTool::GetKindClass(kind->toolId) == wxCLASSINFO(CWebText))
            return kind->toolId;
    return -1;
}

// Restores the setting that hides new objects on other breakpoints.
class CHideNewObjects
{
public:
    explicit CHideNewObjects(bool hide) : m_previous(GetAppSettings().m_bHideNewObjects)
    {
        GetAppSettings().m_bHideNewObjects = hide;
    }
    ~CHideNewObjects() { GetAppSettings().m_bHideNewObjects = m_previous; }

private:
    bool m_previous;
};
} // namespace

TEST_F(CanvasFixture, DeletingNestedContainersDropsEveryLayoutStateOfTheirObjects)
{
    // outer > inner > box, on a page with a breakpoint that keeps a state
    // of every object.
    CWebForm* outer = AddContainer(*this, nullptr, wxRect(500, 100, 300, 300));
    CWebForm* inner = AddContainer(*this, outer, wxRect(520, 120, 200, 200));
    CBriselObject* box = AddBox(wxRect(540, 140, 40, 30));
    box->m_nContainerID = inner->m_nObjectID;
    inner->m_arrChildIDs.push_back(box->m_nObjectID);
    CBreakPoint narrow;
    narrow.m_nMaxWidth = 480;
    for (CBriselObject* o : page().m_arrObjects)
        narrow.AddObject(o->m_nObjectID, true, wxRect(o->m_rect.x / 2, o->m_rect.y, 20, 20));
    page().m_arrBreakPoints.Add(narrow);
    page().StoreDefaultBreakpoint();
    const std::vector<int> gone = {outer->m_nObjectID, inner->m_nObjectID, box->m_nObjectID};
    const int kept = a->m_nObjectID;

    view->Select(outer, false);
    Key(WXK_DELETE);
    for (int id : gone)
    {
        EXPECT_EQ(Find(id), nullptr) << id;
        EXPECT_FALSE(HasState(page().m_DefaultLayout, id)) << id;
        EXPECT_FALSE(HasState(page().m_arrBreakPoints[0], id)) << id;
    }
    EXPECT_TRUE(HasState(page().m_arrBreakPoints[0], kept));
    EXPECT_TRUE(HasState(page().m_DefaultLayout, kept));
}

// A state left under an unused id (a project saved by a version that left
// them behind) does not move, size or hide the object that next gets the
// id, on any layout.
TEST_F(CanvasFixture, AnInsertedObjectDoesNotInheritAStaleLayoutState)
{
    CHideNewObjects show(false);
    CBreakPoint narrow;
    narrow.m_nMaxWidth = 480;
    for (CBriselObject* o : page().m_arrObjects)
        narrow.AddObject(o->m_nObjectID, true, o->m_rect);
    const int next = doc->GetUniqueID(item);
    narrow.AddObject(next, false, wxRect(7, 7, 11, 11));
    page().m_arrBreakPoints.Add(narrow);
    page().m_DefaultLayout.AddObject(next, false, wxRect(9, 9, 13, 13));

    const int tool = TextToolId();
    ASSERT_NE(tool, -1);
    CBaseTool::g_toolType = tool;
    Drag(wxPoint(60, 500), wxPoint(180, 560));
    CBriselObject* made = page().m_arrObjects.back();
    ASSERT_TRUE(made->IsKindOf(wxCLASSINFO(CWebText)));
    ASSERT_EQ(made->m_nObjectID, next);
    const wxRect placed = made->m_rect;
    EXPECT_FALSE(HasState(page().m_arrBreakPoints[0], next));
    EXPECT_FALSE(HasState(page().m_DefaultLayout, next));

    // To the breakpoint and back: the text stays where it was drawn, shown.
    Command(ID_PAGE_BREAK_POINT_FIRST);
    ASSERT_EQ(page().m_nCurrentBreakpoint, 0);
    EXPECT_EQ(Find(next)->m_rect, placed);
    EXPECT_TRUE(Find(next)->m_bVisible);
    Command(ID_PAGE_BREAK_POINT_DEFAULT);
    EXPECT_EQ(Find(next)->m_rect, placed);
    EXPECT_TRUE(Find(next)->m_bVisible);

    // The same through a paste, the import's batch add and a plain add.
    for (int round = 0; round < 2; ++round)
    {
        const int id = doc->GetUniqueID(item);
        page().m_arrBreakPoints[0].AddObject(id, false, wxRect(3, 3, 5, 5));
        CBriselObject* box = new CTestBox(wxRect(400, 600, 30, 30));
        if (round == 0)
            doc->Add(item, box);
        else
            doc->AddObjects(item, {box});
        box->m_pView = view;
        ASSERT_EQ(box->m_nObjectID, id);
        EXPECT_FALSE(HasState(page().m_arrBreakPoints[0], id)) << round;
    }
}

// A press holds the object it hit by id. Deleting it mid-gesture and adding
// a new object, which takes the freed id, must leave the new one where it is.
TEST_F(CanvasFixture, AGestureDoesNotCarryOverToAnObjectThatReusesItsId)
{
    const int id = a->m_nObjectID;
    const wxRect place = a->m_rect;
    const wxPoint inside(place.x + 20, place.y + 20);
    Press(inside);
    Command(wxID_DELETE);
    ASSERT_EQ(Find(id), nullptr);
    // In the deleted object's place, under the pointer that still holds it.
    CBriselObject* box = AddBox(place);
    ASSERT_EQ(box->m_nObjectID, id);
    const wxRect before = box->m_rect;
    const size_t steps = page().m_arrUndo.size();
    MoveTo(inside + wxPoint(60, 40));
    Release(inside + wxPoint(60, 40));
    EXPECT_EQ(box->m_rect, before);
    EXPECT_FALSE(box->m_bLocked);
    EXPECT_TRUE(view->GetSelection().empty());
    EXPECT_EQ(page().m_arrUndo.size(), steps);
}
