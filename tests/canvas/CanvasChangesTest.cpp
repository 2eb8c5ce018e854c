// Every page-changing operation of the canvas is one change: one undo step,
// the modified flag, undo gives back the bytes before and redo those after.
// And the canvas's event table: every (event, id) once, every command
// reaching one handler, the later families' rows listed.
#include "CanvasFixture.h"

#include "canvas/RulerGuidesSheet.h"
#include "commands/CommandRegistry.h"
#include "core/ModalDialog.h"
#include "objects/layer/WebLayer.h"

#include <functional>
#include <set>
#include <string>

namespace
{
struct SChange
{
    const char* name;
    std::function<void(CanvasFixture&)> prepare;
    std::function<void(CanvasFixture&)> run;
    // The change certainly changed the page: its step is kept at once and
    // the page is written into it after the paint.
    bool deferred = false;
};

void AddGuide(CanvasFixture& f, bool horizontal, int position)
{
    CGuideLine guide;
    guide.m_bHorizontal = horizontal;
    guide.m_nPosition = position;
    f.page().m_arrGuides.Add(guide);
}

void RulerMouse(CRulerWindow* ruler, wxEventType type, wxPoint p)
{
    wxMouseEvent e(type);
    e.SetEventObject(ruler);
    e.SetPosition(p);
    e.m_leftDown = type != wxEVT_LEFT_UP;
    ruler->ProcessWindowEvent(e);
}

const SChange changes[] = {
    {"arrow key move", [](CanvasFixture& f) { f.view->Select(f.a, false); },
     [](CanvasFixture& f) { f.Key(WXK_RIGHT); }, true},
    {"arrow key resize", [](CanvasFixture& f) { f.view->Select(f.a, false); },
     [](CanvasFixture& f) { f.Key(WXK_DOWN, true, true); }},
    {"drag move", nullptr, [](CanvasFixture& f) { f.Drag(wxPoint(110, 110), wxPoint(170, 150)); }},
    {"two objects moved together",
     [](CanvasFixture& f) {
         f.view->Select(f.a, false);
         f.view->Select(f.b, true);
     },
     [](CanvasFixture& f) { f.Drag(wxPoint(110, 110), wxPoint(130, 140)); }},
    {"handle resize", [](CanvasFixture& f) { f.view->Select(f.a, false); },
     [](CanvasFixture& f) { f.Drag(wxPoint(179, 159), wxPoint(220, 200)); }},
    {"lock", [](CanvasFixture& f) { f.view->Select(f.a, false); },
     [](CanvasFixture& f) { f.Command(ID_LOCK); }},
    {"lock all", nullptr, [](CanvasFixture& f) { f.Command(ID_LOCK_ALL); }},
    {"unlock all",
     [](CanvasFixture& f) {
         for (CBriselObject* o : f.page().m_arrObjects)
             o->m_bLocked = true;
     },
     [](CanvasFixture& f) { f.Command(ID_UNLOCK_ALL); }},
    {"add horizontal guide", nullptr, [](CanvasFixture& f) { f.Command(ID_ADD_HORIZONTAL_RULER_GUIDE); }},
    {"add vertical guide", nullptr, [](CanvasFixture& f) { f.Command(ID_ADD_VERTICAL_RULER_GUIDE); }},
    {"clear guides", [](CanvasFixture& f) { AddGuide(f, true, 40); },
     [](CanvasFixture& f) { f.Command(ID_CLEAR_ALL_RULER_GUIDES); }},
    {"guide dragged", [](CanvasFixture& f) { AddGuide(f, true, 600); },
     [](CanvasFixture& f) { f.Drag(wxPoint(700, 600), wxPoint(700, 650)); }},
    {"guide dragged off the page", [](CanvasFixture& f) { AddGuide(f, false, 600); },
     [](CanvasFixture& f) { f.Drag(wxPoint(600, 700), wxPoint(0, 700)); }},
    {"guide pulled out of a ruler", nullptr,
     [](CanvasFixture& f) {
         CRulerWindow* top = f.frame->m_pHorz;
         const wxPoint at = top->ScreenToClient(f.canvas()->ClientToScreen(wxPoint(300, 420)));
         RulerMouse(top, wxEVT_LEFT_DOWN, wxPoint(300, 5));
         RulerMouse(top, wxEVT_MOTION, at);
         RulerMouse(top, wxEVT_LEFT_UP, at);
     }},
    {"page width by the ruler's tracker", [](CanvasFixture& f) { f.page().m_bAutoPageSize = false; },
     [](CanvasFixture& f) {
         CRulerWindow* top = f.frame->m_pHorz;
         RulerMouse(top, wxEVT_LEFT_DOWN, wxPoint(994, 8));
         RulerMouse(top, wxEVT_MOTION, wxPoint(800, 8));
         RulerMouse(top, wxEVT_LEFT_UP, wxPoint(800, 8));
     }},
    {"ruler guides sheet",
     [](CanvasFixture& f) {
         AddGuide(f, false, 30);
         AddGuide(f, true, 20);
     },
     [](CanvasFixture& f) {
         ModalDialogRunner previous = SetModalDialogRunner([](wxDialog& dialog) {
             auto* sheet = dynamic_cast<CRulerGuidesSheet*>(&dialog);
             if (!sheet)
                 return wxID_CANCEL;
             wxCommandEvent click(wxEVT_BUTTON);
             sheet->m_pVerticalPage->OnRemoveAllClick(click);
             return wxID_OK;
         });
         f.Command(ID_FORMAT_RULER_GUIDES);
         SetModalDialogRunner(previous);
     }},
    {"floating layout",
     [](CanvasFixture& f) {
         CWebLayer* layer = new CWebLayer;
         layer->m_rect = wxRect(200, 500, 300, 100);
         layer->m_nMode = CWebLayer::ModeFloating;
         f.doc->Add(f.item, layer);
     },
     [](CanvasFixture& f) {
         f.canvas()->ScheduleLayoutCalculate();
         f.canvas()->RunDeferredWork();
     }},
    // Commands (clipboard, arrange, align, visibility, insertion, drop).
    // Cases that take objects off the page work on objects of their own.
    {"paste",
     [](CanvasFixture& f) {
         f.view->Select(f.a, false);
         f.Command(wxID_COPY);
     },
     [](CanvasFixture& f) { f.canvas()->PasteAt(nullptr); }, true},
    {"paste at the pointer",
     [](CanvasFixture& f) {
         f.view->Select(f.b, false);
         f.Command(wxID_COPY);
     },
     [](CanvasFixture& f) {
         const wxPoint at(600, 500);
         f.canvas()->PasteAt(&at);
     },
     true},
    {"cut", [](CanvasFixture& f) { f.view->Select(f.AddBox(wxRect(700, 500, 40, 40)), false); },
     [](CanvasFixture& f) { f.Command(wxID_CUT); }},
    {"delete", [](CanvasFixture& f) { f.view->Select(f.AddBox(wxRect(700, 500, 40, 40)), false); },
     [](CanvasFixture& f) { f.Command(wxID_DELETE); }},
    {"move to front", [](CanvasFixture& f) { f.view->Select(f.a, false); },
     [](CanvasFixture& f) { f.Command(ID_ALIGN_MOVE_TO_FRONT); }},
    {"move to back", [](CanvasFixture& f) { f.view->Select(f.c, false); },
     [](CanvasFixture& f) { f.Command(ID_ALIGN_MOVE_TO_BACK); }},
    {"move forward", [](CanvasFixture& f) { f.view->Select(f.page().m_arrObjects.front(), false); },
     [](CanvasFixture& f) { f.Command(ID_ALIGN_MOVE_FORWARD); }},
    {"move back", [](CanvasFixture& f) { f.view->Select(f.page().m_arrObjects.back(), false); },
     [](CanvasFixture& f) { f.Command(ID_ALIGN_MOVE_BACK); }},
    {"group",
     [](CanvasFixture& f) {
         f.view->Select(f.a, false);
         f.view->Select(f.b, true);
     },
     [](CanvasFixture& f) { f.Command(ID_ALIGN_GROUP); }},
    {"ungroup",
     [](CanvasFixture& f) {
         for (CBriselObject* o : f.page().m_arrObjects)
             o->m_nGroupID = -1;
         f.a->m_nGroupID = 7;
         f.view->Select(f.a, false);
     },
     [](CanvasFixture& f) { f.Command(ID_ALIGN_UNGROUP); }},
    {"merge",
     [](CanvasFixture& f) {
         f.view->Select(f.AddBox(wxRect(600, 500, 40, 40)), false);
         f.view->Select(f.AddBox(wxRect(700, 550, 40, 40)), true);
     },
     [](CanvasFixture& f) { f.Command(ID_ALIGN_MERGE); }},
    {"split",
     [](CanvasFixture& f) {
         f.view->Select(f.AddBox(wxRect(600, 600, 40, 40)), false);
         f.view->Select(f.AddBox(wxRect(700, 650, 40, 40)), true);
         f.Command(ID_ALIGN_MERGE);
     },
     [](CanvasFixture& f) { f.Command(ID_ALIGN_SPLIT); }},
    {"align lefts",
     [](CanvasFixture& f) {
         f.view->Select(f.b, false);
         f.view->Select(f.a, true);
     },
     [](CanvasFixture& f) { f.canvas()->OnAlign(ID_ALIGN_LEFTS); }},
    {"same size",
     [](CanvasFixture& f) {
         f.view->Select(f.a, false);
         f.view->Select(f.b, true);
     },
     [](CanvasFixture& f) { f.canvas()->OnAlign(ID_ALIGN_SAME_SIZE); }},
    {"space evenly",
     [](CanvasFixture& f) {
         f.view->Select(f.a, false);
         f.view->Select(f.b, true);
         f.view->Select(f.c, true);
     },
     [](CanvasFixture& f) { f.canvas()->OnAlignSpace(ID_ALIGN_SPACE_DOWN); }},
    {"centre in page", [](CanvasFixture& f) { f.view->Select(f.a, false); },
     [](CanvasFixture& f) {
         wxCommandEvent e(wxEVT_MENU, ID_ALIGN_VERTICAL);
         f.canvas()->OnAlignVertical(e);
     }},
    {"include visibility", [](CanvasFixture& f) { f.view->Select(f.a, false); },
     [](CanvasFixture& f) { f.Command(ID_INCLUDE_VISIBILITY); }},
    {"insert by dragging a tool", nullptr,
     [](CanvasFixture& f) {
         CBaseTool::g_toolType = 16043;
         f.Drag(wxPoint(500, 450), wxPoint(600, 520));
     }},
    {"toolbox entry dropped", nullptr,
     [](CanvasFixture& f) { f.canvas()->PlayDrop(16005, f.Win(wxPoint(650, 450))); }},
    {"clone and hide", [](CanvasFixture& f) { f.view->Select(f.AddBox(wxRect(800, 500, 40, 40)), false); },
     [](CanvasFixture& f) { f.Command(ID_CLONE_AND_HIDE); }},
    {"hide", [](CanvasFixture& f) { f.view->Select(f.AddBox(wxRect(800, 600, 40, 40)), false); },
     [](CanvasFixture& f) { f.Command(ID_EDIT_HIDE); }},
};
} // namespace

TEST_F(CanvasFixture, EveryPageChangeIsOneUndoableStep)
{
    const int ida = a->m_nObjectID, idb = b->m_nObjectID, idc = c->m_nObjectID;
    for (const SChange& change : changes)
    {
        SCOPED_TRACE(change.name);
        a = Find(ida);
        b = Find(idb);
        c = Find(idc);
        view->Select(nullptr, false);
        if (change.prepare)
            change.prepare(*this);
        page().CheckPoint();
        doc->Modify(false);
        const auto before = PageBytes();
        const size_t steps = page().GetStepCount();

        change.run(*this);

        // A change that certainly changed the page keeps its step at once
        // and has the page written into it after the paint; every other
        // case of the table undoes before that, straight after the change.
        const bool written = change.deferred;
        EXPECT_EQ(page().GetStepCount(), steps + 1);
        EXPECT_TRUE(doc->IsModified());
        const auto after = PageBytes();
        EXPECT_NE(after, before);
        if (written)
        {
            EXPECT_TRUE(page().HasDeferredSnapshot());
            page().TakeDeferredSnapshot();
            EXPECT_EQ(testutil::StreamBytes(*page().m_arrUndo.front()), after);
        }

        doc->Modify(false);
        Command(ID_UNDO);
        EXPECT_EQ(PageBytes(), before);
        // Undo is a change of the document too: closing must ask.
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(view->GetSelection().empty());
        Command(ID_REDO);
        EXPECT_EQ(PageBytes(), after);
        // Objects were recreated: the fixture's pointers follow their ids.
        a = Find(ida);
        b = Find(idb);
        c = Find(idc);
        ASSERT_TRUE(a && b && c);
        // Back to the starting page for the next case.
        for (CBriselObject* o : page().m_arrObjects)
            o->m_bLocked = false;
        page().m_arrGuides.DoEmpty();
        a->m_rect = wxRect(100, 100, 80, 60);
        b->m_rect = wxRect(300, 120, 100, 50);
        page().m_sizePage = wxSize(994, 768);
        page().m_bAutoPageSize = true;
    }
}

// Arrow-key moves and pastes, each shown before its step's page is
// written: made in a row with no idle between them, each is its own step,
// and undo and redo go through the pages they passed, whether the last one
// was written yet or not.
TEST_F(CanvasFixture, ChangesInARowUndoAndRedoStepByStep)
{
    const int id = a->m_nObjectID;
    const wxPoint start = a->m_rect.GetPosition();
    const size_t objects = page().m_arrObjects.size();
    struct SRow
    {
        const char* name;
        std::function<void(CanvasFixture&, int)> step;
        std::function<void(CanvasFixture&)> check;
    };
    const std::vector<SRow> rows = {
        {"arrow keys", [](CanvasFixture& f, int i) { f.Key(i == 1 ? WXK_DOWN : WXK_RIGHT); },
         [&](CanvasFixture& f) { EXPECT_EQ(f.Find(id)->m_rect.GetPosition(), start + wxPoint(2, 1)); }},
        {"pastes",
         [](CanvasFixture& f, int i) {
             const wxPoint at(500 + 60 * i, 450);
             f.canvas()->PasteAt(&at);
         },
         [&](CanvasFixture& f) { EXPECT_EQ(f.page().m_arrObjects.size(), objects + 3); }},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        view->Select(Find(id), false);
        Command(wxID_COPY);
        page().CheckPoint();
        std::vector<std::vector<unsigned char>> pages{PageBytes()};
        const size_t steps = page().GetStepCount();
        for (int i = 0; i < 3; ++i)
        {
            row.step(*this, i);
            pages.push_back(PageBytes());
        }
        EXPECT_EQ(page().GetStepCount(), steps + 3);
        EXPECT_TRUE(page().HasDeferredSnapshot());
        row.check(*this);
        for (size_t i = pages.size() - 1; i > 0; --i)
        {
            Command(ID_UNDO);
            EXPECT_EQ(PageBytes(), pages[i - 1]) << "undo to page " << i - 1;
        }
        for (size_t i = 1; i < pages.size(); ++i)
        {
            Command(ID_REDO);
            EXPECT_EQ(PageBytes(), pages[i]) << "redo to page " << i;
        }
        // Back to the page the row started from.
        for (size_t i = 1; i < pages.size(); ++i)
            Command(ID_UNDO);
        EXPECT_EQ(PageBytes(), pages.front());
    }
}

TEST_F(CanvasFixture, GesturesThatChangeNothingLeaveNoStep)
{
    const auto before = PageBytes();
    // A click, a band over nothing, a drag that returns to its start, Escape.
    Press(wxPoint(120, 120));
    Release(wxPoint(120, 120));
    Press(wxPoint(600, 600));
    MoveTo(wxPoint(650, 650));
    Release(wxPoint(650, 650));
    Press(wxPoint(120, 120));
    MoveTo(wxPoint(160, 160));
    MoveTo(wxPoint(120, 120));
    Release(wxPoint(120, 120));
    Key(WXK_ESCAPE);
    Command(ID_UNDO); // nothing to undo
    EXPECT_EQ(page().m_arrUndo.size(), 1u);
    EXPECT_EQ(PageBytes(), before);
}

// ---- The event table -------------------------------------------------------------------

namespace
{
class CTableReader : public CBriselCanvas
{
public:
    static const wxEventTable& Table() { return sm_eventTable; }
};

struct SRow
{
    int type;
    int first;
    int last;
};
} // namespace

TEST_F(CanvasFixture, TheEventTableHasEachRowOnceAndListsThePendingOnes)
{
    std::vector<SRow> rows;
    for (const wxEventTableEntry* e = CTableReader::Table().entries; e->m_fn; ++e)
        rows.push_back({e->m_eventType, e->m_id, e->m_lastId == wxID_ANY ? e->m_id : e->m_lastId});
    // The commands: one binding per handler and per rule of the registry's
    // descriptors that name the canvas's.
    for (const CCommand& command : Commands::All())
    {
        if (command.canvasHandler)
            rows.push_back({int(wxEVT_MENU), command.first, command.last});
        if (command.canvasEnabler)
            rows.push_back({int(wxEVT_UPDATE_UI), command.first, command.last});
    }
    // No two rows match the same event.
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
        {
            const bool sameType = rows[i].type == rows[j].type;
            const bool overlap = rows[i].first <= rows[j].last && rows[j].first <= rows[i].last;
            const bool anyId = rows[i].first == wxID_ANY || rows[j].first == wxID_ANY;
            EXPECT_FALSE(sameType && (overlap || anyId)) << "rows " << i << " and " << j;
        }
    // Built and pending rows together are the whole table, none twice.
    const auto& pending = CBriselCanvas::GetPendingRows();
    // The zoom commands are bound one by one (sixteen, where one range
    // took them before), the breakpoints as the default and the entries;
    // the text editor's format and paragraph changes have a row each.
    EXPECT_EQ(rows.size() + pending.size(), 94u - 2u + 2u * 16u - 2u + 2u * 2u + 2u);
    std::set<std::string> pendingKeys;
    for (const CBriselCanvas::SPendingRow& p : pending)
    {
        EXPECT_TRUE(pendingKeys.insert(std::string(p.eventType) + std::to_string(p.firstId)).second)
            << p.handler;
        const int type = std::string(p.eventType) == "menu" ? int(wxEVT_MENU) : int(wxEVT_UPDATE_UI);
        for (const SRow& r : rows)
        {
            EXPECT_FALSE(r.type == type && r.first <= p.lastId && p.firstId <= r.last) << p.handler << " built";
        }
    }
}

TEST_F(CanvasFixture, EachCommandReachesOneHandlerFromTheCanvasOrTheHost)
{
    // Undo below recreates the objects: they are found again by id.
    const int bId = b->m_nObjectID;
    // The host forwards the canvas-table ids too, as the main window does.
    frame->Bind(wxEVT_MENU, [this](wxCommandEvent& e) { canvas()->OnAddHorizontalRulerGuide(e); },
                ID_ADD_HORIZONTAL_RULER_GUIDE);
    frame->Bind(wxEVT_MENU, [this](wxCommandEvent& e) { canvas()->OnViewZoom(e); }, ID_VIEW_ZOOM_FIRST,
                ID_VIEW_ZOOM_LAST);
    auto fromHost = [this](int id) {
        wxCommandEvent e(wxEVT_MENU, id);
        frame->ProcessWindowEvent(e);
    };
    // Guides: one guide per command, from either side.
    Command(ID_ADD_HORIZONTAL_RULER_GUIDE);
    fromHost(ID_ADD_HORIZONTAL_RULER_GUIDE);
    EXPECT_EQ(page().m_arrGuides.GetCount(), 2u);
    // Zoom in once is one step up the presets.
    Command(ID_VIEW_ZOOM_IN);
    EXPECT_EQ(view->GetZoomLevel(), 125);
    fromHost(ID_VIEW_ZOOM_IN);
    EXPECT_EQ(view->GetZoomLevel(), 150);
    // Lock toggles once (twice would toggle back) whether it comes from the
    // canvas's context menu or the menu bar.
    view->Select(a, false);
    Command(ID_LOCK);
    EXPECT_TRUE(Find(a->m_nObjectID)->m_bLocked);
    view->Select(Find(a->m_nObjectID), false);
    fromHost(ID_LOCK);
    EXPECT_FALSE(Find(a->m_nObjectID)->m_bLocked);
    // Undo from the canvas: one step back, not two.
    const size_t steps = page().m_arrUndo.size();
    Command(ID_UNDO);
    EXPECT_EQ(page().m_arrUndo.size(), steps - 1);
    // The later families' commands pass through the canvas to the host.
    frame->m_passedOn.clear();
    for (const CBriselCanvas::SPendingRow& p : CBriselCanvas::GetPendingRows())
        if (std::string(p.eventType) == "menu")
            Command(p.firstId);
    for (const CBriselCanvas::SPendingRow& p : CBriselCanvas::GetPendingRows())
    {
        if (std::string(p.eventType) == "menu")
        {
            EXPECT_EQ(frame->m_passedOn[p.firstId], 1) << p.handler;
        }
    }
    // Delete and Insert on the keyboard send their commands once, to the
    // canvas's own handlers: Delete removes the selection in one step.
    frame->m_passedOn.clear();
    view->Select(Find(bId), false);
    const size_t before = page().m_arrObjects.size();
    const size_t undoSteps = page().m_arrUndo.size();
    Key(WXK_DELETE);
    Key(WXK_INSERT);
    EXPECT_EQ(page().m_arrObjects.size(), before - 1);
    EXPECT_EQ(page().m_arrUndo.size(), undoSteps + 1);
    EXPECT_EQ(frame->m_passedOn[wxID_DELETE], 0);
    // Edit Text is the canvas's own command now: it does not reach the host.
    EXPECT_EQ(frame->m_passedOn[ID_EDIT_TEXT], 0);
}

TEST_F(CanvasFixture, BadInputNeitherHangsNorCrashes)
{
    // Huge, negative and empty rectangles, thousands of guides, a missing
    // background picture, a container cycle.
    a->m_rect = wxRect(2000000000, 2000000000, 2000000000, 2000000000);
    b->m_rect = wxRect(-50000, -50000, 0, 0);
    c->m_rect = wxRect(10, 10, -30, -40);
    for (int i = 0; i < 5000; ++i)
        AddGuide(*this, i % 2 == 0, i);
    page().m_nBackgroundMode = 1;
    page().m_strBackgroundImage = "/nonexistent/picture.png";
    page().m_strBackgroundSize = "0px 0px";
    CWebLayer* one = new CWebLayer;
    CWebLayer* two = new CWebLayer;
    doc->Add(item, one);
    doc->Add(item, two);
    one->m_rect = two->m_rect = wxRect(10, 10, 100, 100);
    one->m_nContainerID = two->m_nObjectID;
    two->m_nContainerID = one->m_nObjectID;
    one->m_arrChildIDs.push_back(two->m_nObjectID);
    two->m_arrChildIDs.push_back(one->m_nObjectID);
    canvas()->ValidatePageSize();
    canvas()->Refresh();
    canvas()->Update();
    view->SelectWithinRect(wxRect(-100000, -100000, 200000, 200000), true);
    Drag(wxPoint(50, 50), wxPoint(60, 60));
    Key(WXK_RIGHT);
    canvas()->BreakPointsRemoveObject(one);
    for (int zoom : {20, 33, 800})
    {
        view->SetZoomLevel(zoom);
        canvas()->Update();
    }
    // No pages at all.
    view->SetCurrentPageItem(nullptr);
    Drag(wxPoint(50, 50), wxPoint(60, 60));
    Key(WXK_TAB);
    Command(ID_ADD_HORIZONTAL_RULER_GUIDE);
    Command(ID_VIEW_ZOOM_IN + 2);
    canvas()->Update();
    SUCCEED();
}
