// What a designer meets in the main window: objects dragged out at their
// dragged size, pasted where they can be seen, pages added beside the
// selected one, keys that stay with the field being typed in, and the panes
// that follow the canvas's selection.
#include "DesignerWindowTest.h"

#include "objects/shape/WebShape.h"

namespace
{
struct DragCase
{
    const char* name;
    wxPoint from, to;
    int motions;            // 0: the release is the only report of the pointer
    wxPoint last;           // where the last reported motion was
    wxRect expected;
};
} // namespace

TEST_F(DesignerWindow, ADraggedObjectIsTheDraggedRectangleWhateverTheSpeed)
{
    ASSERT_NE(NewProject(), nullptr);
    const DragCase cases[] = {
        {"slow", {100, 100}, {500, 250}, 40, wxDefaultPosition, {100, 100, 400, 150}},
        {"four moves", {100, 100}, {500, 250}, 4, wxDefaultPosition, {100, 100, 400, 150}},
        {"one move", {100, 100}, {500, 250}, 1, wxDefaultPosition, {100, 100, 400, 150}},
        {"release only", {100, 100}, {500, 250}, 0, wxDefaultPosition, {100, 100, 400, 150}},
        {"last moves merged", {100, 100}, {500, 250}, 3, {180, 130}, {100, 100, 400, 150}},
        {"up and left", {500, 250}, {100, 100}, 4, wxDefaultPosition, {100, 100, 400, 150}},
        {"down and left", {500, 100}, {100, 250}, 4, wxDefaultPosition, {100, 100, 400, 150}},
        {"back over the start", {300, 300}, {250, 340}, 6, {420, 420}, {250, 300, 50, 40}},
    };
    for (const DragCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBriselPageItem* item = m_frame->GetPageItem();
        const size_t before = item->m_Page.m_arrObjects.size();
        PickTool(ID_TOOL_SHAPE);
        Drag(c.from, c.to, c.motions, c.last);
        ASSERT_EQ(item->m_Page.m_arrObjects.size(), before + 1);
        CBriselObject* shape = item->m_Page.m_arrObjects.back();
        EXPECT_TRUE(wxDynamicCast(shape, CWebShape));
        EXPECT_EQ(shape->m_rect, c.expected);
        Shot(wxString("drag-") + c.name);
        Command(wxID_DELETE);
    }
}

TEST_F(DesignerWindow, AResizeHandleReachesTheReleasePoint)
{
    ASSERT_NE(NewProject(), nullptr);
    PickTool(ID_TOOL_SHAPE);
    Drag({100, 100}, {300, 200}, 4);
    CBriselObject* shape = m_frame->GetPageItem()->m_Page.m_arrObjects.back();
    ASSERT_EQ(shape->m_rect, wxRect(100, 100, 200, 100));
    View()->Select(shape, false);
    // The bottom-right handle dragged by 50, 30; the motions stop half-way.
    const wxRect handle = shape->GetHandleRect(5, View());
    wxPoint grip(handle.x + handle.width / 2, handle.y + handle.height / 2);
    ASSERT_EQ(shape->HitTest(grip, View(), true), 5);
    Drag(grip, grip + wxPoint(50, 30), 2, grip + wxPoint(25, 15));
    // The dragged corner is where the pointer is let go.
    EXPECT_EQ(shape->m_rect, wxRect(100, 100, grip.x + 50 - 100 + 1, grip.y + 30 - 100 + 1));
    // Moved: the release, not the last motion, is where it ends.
    Drag({200, 150}, {240, 170}, 2, {210, 155});
    EXPECT_EQ(shape->m_rect.GetPosition(), wxPoint(140, 120));
}

TEST_F(DesignerWindow, PastedObjectsAreSeenBesideTheOriginalOrAtTheMenusPoint)
{
    ASSERT_NE(NewProject(), nullptr);
    GetAppSettings().m_nHorzSpace = 10;
    GetAppSettings().m_nVertSpace = 8;
    CBriselPageItem* item = m_frame->GetPageItem();
    PickTool(ID_TOOL_SHAPE);
    Drag({100, 100}, {300, 200}, 4);
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), 1u);

    // Ctrl+C, Ctrl+V, Ctrl+V on the canvas: each copy a grid step further on.
    KeyIn(Canvas(), 'C', wxMOD_CONTROL);
    KeyIn(Canvas(), 'V', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return item->m_Page.m_arrObjects.size() == 2u; }));
    EXPECT_EQ(item->m_Page.m_arrObjects.back()->m_rect, wxRect(110, 108, 200, 100));
    KeyIn(Canvas(), 'V', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return item->m_Page.m_arrObjects.size() == 3u; }));
    EXPECT_EQ(item->m_Page.m_arrObjects.back()->m_rect, wxRect(120, 116, 200, 100));
    EXPECT_TRUE(View()->IsSelected(item->m_Page.m_arrObjects.back()));
    Shot("paste-offset");

    // Cut and pasted: the place is free again, so the object comes back there.
    KeyIn(Canvas(), 'X', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return item->m_Page.m_arrObjects.size() == 2u; }));
    KeyIn(Canvas(), 'V', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return item->m_Page.m_arrObjects.size() == 3u; }));
    EXPECT_EQ(item->m_Page.m_arrObjects.back()->m_rect, wxRect(120, 116, 200, 100));

    // The canvas's context menu "Paste": at the point where the menu was asked for.
    CBriselCanvas::s_popupMenu = [this](wxWindow*, wxMenu& menu, const wxPoint&) {
        ASSERT_NE(menu.FindItem(ID_PASTE_IN_PLACE), nullptr);
        wxCommandEvent chosen(wxEVT_MENU, ID_PASTE_IN_PLACE);
        chosen.SetEventObject(Canvas());
        Canvas()->ProcessWindowEvent(chosen);
    };
    wxContextMenuEvent menu(wxEVT_CONTEXT_MENU, Canvas()->GetId(), Canvas()->ClientToScreen(Win({400, 380})));
    menu.SetEventObject(Canvas());
    Canvas()->ProcessWindowEvent(menu);
    CBriselCanvas::s_popupMenu = nullptr;
    FlushIdle();
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), 4u);
    EXPECT_EQ(item->m_Page.m_arrObjects.back()->m_rect, wxRect(400, 380, 200, 100));
    Shot("paste-at-menu-point");
}

TEST_F(DesignerWindow, ANewPageGoesBesideTheSelectedPage)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselDoc* doc = m_frame->GetDocument();
    wxTreeCtrl* tree = m_frame->GetSiteTree();
    // Page > New Page three times: each time the new page is selected, and
    // the next one goes beside it, not below it.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Command(ID_PAGE_ADD));
    EXPECT_EQ(doc->m_arrPageItems.size(), 4u);
    for (CBriselPageItem* page : doc->m_arrPageItems)
        EXPECT_TRUE(page->m_arrChildren.empty()) << page->m_strName;
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), false), 4u);
    Shot("new-pages-siblings");
}
