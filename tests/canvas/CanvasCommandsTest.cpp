// The canvas's commands on the real canvas under Xvfb: inserting each kind,
// the clipboard (through the real clipboard, hostile payloads too), drops,
// arrange, group, merge and split, align and spacing, breakpoints and the
// visibility commands. The page is checked after each step.
#include "CanvasFixture.h"

#include "canvas/ArrangeObjectsDlg.h"
#include "canvas/BriselDataObjects.h"
#include "canvas/CanvasDialogs.h"
#include "canvas/ObjectTool.h"
#include "objects/slideshow/WebSlideShow.h"
#include "objects/KindRegistry.h"
#include "canvas/RotateTool.h"
#include "core/ModalDialog.h"
#include "core/wxSerialize.h"
#include "objects/layer/WebPageHeader.h"
#include "objects/drawing/DrawPolygon.h"
#include "objects/form/WebForm.h"
#include "objects/image/WebImage.h"
#include "objects/image/WebRollOver.h"
#include "objects/image/WebRollOverText.h"
#include "objects/layer/WebLayer.h"
#include "objects/master/WebMergedObject.h"
#include "objects/script/WebBookmark.h"
#include "objects/script/WebJavaScript.h"
#include "objects/text/WebText.h"

#include <wx/clipbrd.h>
#include <wx/dir.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <memory>
#include <functional>
#include <set>

namespace
{
// Answers every dialog with Cancel while it lives.
class CCancelDialogs
{
public:
    CCancelDialogs() : m_previous(SetModalDialogRunner([](wxDialog&) { return wxID_CANCEL; })) {}
    ~CCancelDialogs() { SetModalDialogRunner(m_previous); }

private:
    ModalDialogRunner m_previous;
};

// Puts raw bytes on the clipboard in the objects' format.
void PutPayload(const std::vector<unsigned char>& bytes)
{
    wxClipboardLocker locker;
    ASSERT_TRUE(!!locker);
    CBriselDataObjects* data = new CBriselDataObjects;
    data->SetData(CBriselDataObjects::GetFormat(), bytes.size(), bytes.data());
    wxTheClipboard->SetData(data);
}

// A payload written by the program's archive: count, then class name and
// object records as the writer gives them.
std::vector<unsigned char> Payload(const std::function<void(wxSerialize&)>& write, unsigned long version = 1)
{
    wxMemoryOutputStream stream;
    {
        wxSerialize ar(stream, version, wxEmptyString, false);
        write(ar);
    }
    return testutil::StreamBytes(stream);
}

CWebForm* AddForm(CanvasFixture& f, const wxRect& rect)
{
    CWebForm* form = new CWebForm;
    form->m_rect = rect;
    f.doc->Add(f.item, form);
    form->m_pView = f.view;
    return form;
}

CBriselObject* AddChild(CanvasFixture& f, CWebForm* form, const wxRect& rect)
{
    CBriselObject* child = f.AddBox(rect);
    child->m_nContainerID = form->m_nObjectID;
    form->m_arrChildIDs.push_back(child->m_nObjectID);
    return child;
}

wxString WriteTestPicture(const wxString& name, int width, int height)
{
    const wxString path = wxFileName::GetTempDir() + "/" + name;
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 200, 60, 60);
    image.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}
} // namespace

// ---- Insertion ---------------------------------------------------------------------------

TEST_F(CanvasFixture, EachKindIsInsertedByDraggingItsTool)
{
    CCancelDialogs cancel;
    int inserted = 0;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        const wxClassInfo* info = CObjectTool::GetKindClass(kind->toolId);
        // Kinds that ask for a picture first are covered below (the
        // rollover and caption images in their own canvas tests, the slide
        // show in its window test); the
        // ready-to-use script, which asks for its script, by the picker's
        // own tests.
        if (!info || info->IsKindOf(CLASSINFO(CWebImage)) || info == wxCLASSINFO(CWebRollOver) ||
            info == wxCLASSINFO(CWebRollOverText) || info->IsKindOf(CLASSINFO(CWebJavaScript)) ||
            info == wxCLASSINFO(CWebSlideShow))
            continue;
        // The point-by-point drawings have a test of their own.
        if (kind->insertion == EKindInsertion::Points)
            continue;
        SCOPED_TRACE(kind->className);
        const size_t count = page().m_arrObjects.size();
        CBaseTool::g_toolType = kind->toolId;
        Drag(wxPoint(500, 400), wxPoint(620, 470));
        // With the companions its insertion adds beside it, after it.
        ASSERT_EQ(page().m_arrObjects.size(), count + 1 + kind->companions) << kind->toolId;
        CBriselObject* made = page().m_arrObjects[count];
        EXPECT_TRUE(made->IsKindOf(info));
        // Page headers and footers go to their page edge at full width and
        // keep the height they were dragged out with (400 to 470).
        if (!wxDynamicCast(made, CWebPageHeader))
            EXPECT_EQ(made->m_rect.GetPosition(), wxPoint(500, 400));
        else
            EXPECT_EQ(made->m_rect.height, 70);
        EXPECT_EQ(SelectedIds(), std::vector<int>{made->m_nObjectID});
        EXPECT_EQ(CBaseTool::g_toolType, CBaseTool::SelectToolId);
        // Undone in one step.
        Command(ID_UNDO);
        EXPECT_EQ(page().m_arrObjects.size(), count);
        ++inserted;
    }
    EXPECT_GE(inserted, 15);
}

// A page header or footer being dragged out: Escape abandons it and leaves
// the page as it was; broken off another way (as a page switch does), it
// goes to its page edge, no longer marked as being placed.
TEST_F(CanvasFixture, AHeaderOrFooterBeingDraggedOutIsAbandonedByEscapeAndPinnedWhenBrokenOff)
{
    for (int tool : {16104, 16105})
    {
        SCOPED_TRACE(tool);
        const size_t count = page().m_arrObjects.size();
        CBaseTool::g_toolType = tool;
        Press(wxPoint(300, 300));
        MoveTo(wxPoint(420, 360));
        auto* made = wxDynamicCast(page().m_arrObjects.back(), CWebPageHeader);
        ASSERT_TRUE(made);
        EXPECT_TRUE(made->m_bBeingPlaced);
        const int madeId = made->m_nObjectID;
        Key(WXK_ESCAPE);
        // The page is given back from its snapshot: the objects are new and
        // the header is not among them.
        EXPECT_EQ(Find(madeId), nullptr);
        EXPECT_EQ(page().m_arrObjects.size(), count);
        Release(wxPoint(420, 360));
        EXPECT_EQ(page().m_arrObjects.size(), count);

        CBaseTool::g_toolType = tool;
        Press(wxPoint(300, 300));
        MoveTo(wxPoint(420, 360));
        made = wxDynamicCast(page().m_arrObjects.back(), CWebPageHeader);
        ASSERT_TRUE(made);
        canvas()->CancelTools();
        EXPECT_FALSE(made->m_bBeingPlaced);
        EXPECT_EQ(made->m_rect.x, 0);
        if (tool == 16104)
            EXPECT_EQ(made->m_rect.y, 0);
        else
            EXPECT_EQ(made->m_rect.GetBottom(), page().m_sizePage.y - 1);
        Release(wxPoint(420, 360));
        EXPECT_FALSE(made->m_bBeingPlaced);
        Command(ID_UNDO);
    }
}

TEST_F(CanvasFixture, InsertionSetsUpAndFinishesByKind)
{
    // A text starts with the default text; a drawn line never has a height of 0.
    CBaseTool::g_toolType = 16002;
    Drag(wxPoint(500, 400), wxPoint(700, 430));
    CWebText* text = wxDynamicCast(page().m_arrObjects.back(), CWebText);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetBuffer().GetText(), "Double click to edit");
    CBaseTool::g_toolType = 16050;
    Drag(wxPoint(500, 600), wxPoint(700, 600));
    EXPECT_GE(page().m_arrObjects.back()->m_rect.height, 1);
    // Anchors are named by their page, one after another; one dragged
    // smaller than its logo becomes as large as the logo.
    const size_t before = page().m_arrObjects.size();
    CBaseTool::g_toolType = 16023;
    Drag(wxPoint(100, 500), wxPoint(120, 520));
    CBaseTool::g_toolType = 16023;
    Drag(wxPoint(200, 500), wxPoint(205, 505));
    ASSERT_EQ(page().m_arrObjects.size(), before + 2);
    auto* first = wxDynamicCast(page().m_arrObjects[before], CWebBookmark);
    auto* second = wxDynamicCast(page().m_arrObjects[before + 1], CWebBookmark);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->m_strName, "anchor1");
    EXPECT_EQ(second->m_strName, "anchor2");
    EXPECT_EQ(second->m_rect.GetSize(), wxSize(16, 16));
    // With Shift the same tool stays.
    CBaseTool::g_toolType = 16043;
    Drag(wxPoint(600, 100), wxPoint(700, 160), true);
    EXPECT_EQ(CBaseTool::g_toolType, 16043);
}

TEST_F(CanvasFixture, ACancelledChooserOrAnIdWithoutKindChangeNothing)
{
    CCancelDialogs cancel;
    const auto before = PageBytes();
    const size_t steps = page().m_arrUndo.size();
    struct SCase
    {
        const char* name;
        int tool;
        bool drag;
    } cases[] = {
        {"image chooser cancelled", 16003, true},
        {"slide show chooser cancelled", 16031, true},
        {"an id without a kind", 16014, true},
        {"an empty extension slot", 18000, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        view->Select(nullptr, false);
        CBaseTool::g_toolType = c.tool;
        if (c.drag)
            Drag(wxPoint(600, 500), wxPoint(700, 560));
        else
        {
            Press(wxPoint(120, 120));
            Release(wxPoint(120, 120));
        }
        EXPECT_EQ(PageBytes(), before);
        EXPECT_EQ(page().m_arrUndo.size(), steps);
        EXPECT_EQ(CBaseTool::g_toolType, CBaseTool::SelectToolId);
    }
    // A click inserts the kind at its own size, selected, in one step.
    const size_t count = page().m_arrObjects.size();
    CBaseTool::g_toolType = 16010;
    Press(wxPoint(120, 120));
    Release(wxPoint(120, 120));
    ASSERT_EQ(page().m_arrObjects.size(), count + 1);
    CBriselObject* button = page().m_arrObjects.back();
    EXPECT_EQ(button->m_rect, wxRect(120, 120, 96, 25));
    EXPECT_EQ(SelectedIds(), std::vector<int>{button->m_nObjectID});
    EXPECT_EQ(page().m_arrUndo.size(), steps + 1);
    EXPECT_EQ(CBaseTool::g_toolType, CBaseTool::SelectToolId);
}

TEST(CanvasInitialSize, FollowsTheKindAndTheZoom)
{
    EXPECT_EQ(CBriselCanvas::GetInitialObjectSize(16010), wxSize(96, 25));
    EXPECT_EQ(CBriselCanvas::GetInitialObjectSize(16010, 200), wxSize(192, 50));
    EXPECT_EQ(CBriselCanvas::GetInitialObjectSize(16001), wxSize(250, 3));
    EXPECT_EQ(CBriselCanvas::GetInitialObjectSize(16043), wxSize(200, 200));
    EXPECT_EQ(CBriselCanvas::GetInitialObjectSize(16003), wxSize(100, 100));
    EXPECT_EQ(CBriselCanvas::GetInitialObjectSize(16002, 50), wxSize(125, 8));
}

// ---- Drops -------------------------------------------------------------------------------

TEST_F(CanvasFixture, DroppedToolboxEntriesInsertAtThePointerOnlyForKnownKinds)
{
    // A layer dropped at zoom 200 is still 200 x 200 page pixels.
    view->SetZoomLevel(200);
    const size_t count = page().m_arrObjects.size();
    const size_t steps = page().m_arrUndo.size();
    canvas()->PlayDrop(16043, Win(wxPoint(400, 300)));
    ASSERT_EQ(page().m_arrObjects.size(), count + 1);
    EXPECT_TRUE(page().m_arrObjects.back()->IsKindOf(CLASSINFO(CWebLayer)));
    EXPECT_EQ(page().m_arrObjects.back()->m_rect, wxRect(400, 300, 200, 200));
    EXPECT_EQ(page().m_arrUndo.size(), steps + 1);
    EXPECT_EQ(CBaseTool::g_toolType, CBaseTool::SelectToolId);
    // Texts that name no kind: nothing, and the select tool stays.
    const auto before = PageBytes();
    for (const char* text : {"", "hello", "16014", "16045", "18000", "99999999999", "-5", "16043x"})
    {
        SCOPED_TRACE(text);
        EXPECT_TRUE(canvas()->OnDrop(text));
        Settle();
        EXPECT_EQ(PageBytes(), before);
        EXPECT_EQ(CBaseTool::g_toolType, CBaseTool::SelectToolId);
    }
}

TEST_F(CanvasFixture, DroppedPicturesBecomeImagesOfTheirOwnSize)
{
    const wxString png = WriteTestPicture("cmds-drop.PNG", 100, 80);
    const wxString other = WriteTestPicture("cmds-drop.bmp", 10, 10);
    const wxString broken = wxFileName::GetTempDir() + "/cmds-broken.png";
    testutil::WriteFileBytes(broken, {0x89, 'P', 'N', 'G', 1, 2, 3});
    view->SetZoomLevel(200);
    const size_t count = page().m_arrObjects.size();
    const size_t steps = page().m_arrUndo.size();
    wxArrayString files;
    files.Add(png);
    files.Add(other);
    files.Add(broken);
    files.Add(png);
    const wxPoint at = Win(wxPoint(300, 400));
    EXPECT_TRUE(canvas()->OnDropFiles(at.x, at.y, files));
    // Two pictures, each of its own pixel size at the drop point; one step.
    ASSERT_EQ(page().m_arrObjects.size(), count + 2);
    for (size_t i = count; i < count + 2; ++i)
    {
        EXPECT_TRUE(page().m_arrObjects[i]->IsKindOf(CLASSINFO(CWebImage)));
        EXPECT_EQ(page().m_arrObjects[i]->m_rect, wxRect(300, 400, 100, 80));
    }
    EXPECT_EQ(page().m_arrUndo.size(), steps + 1);
    Command(ID_UNDO);
    EXPECT_EQ(page().m_arrObjects.size(), count);
    wxRemoveFile(png);
    wxRemoveFile(other);
    wxRemoveFile(broken);
}

// ---- Clipboard ---------------------------------------------------------------------------

TEST_F(CanvasFixture, CopyAndPasteThroughTheClipboardMakeNewObjects)
{
    CWebForm* form = AddForm(*this, wxRect(500, 100, 200, 200));
    CBriselObject* inner = AddChild(*this, form, wxRect(520, 120, 40, 20));
    CWebForm* nested = AddForm(*this, wxRect(520, 160, 120, 100));
    nested->m_nContainerID = form->m_nObjectID;
    form->m_arrChildIDs.push_back(nested->m_nObjectID);
    CBriselObject* grandchild = AddChild(*this, nested, wxRect(530, 170, 30, 20));
    (void)inner;
    (void)grandchild;
    a->m_bLocked = true;
    a->m_nGroupID = 3;
    // The form with its whole subtree (the nested container with its own
    // child), and the locked box.
    view->Select(form, false);
    view->Select(a, true);
    const size_t count = page().m_arrObjects.size();
    Command(wxID_COPY);
    canvas()->PasteAt(nullptr);
    ASSERT_EQ(page().m_arrObjects.size(), count + 5);
    std::vector<CBriselObject*> pasted(page().m_arrObjects.begin() + count, page().m_arrObjects.end());
    std::set<int> ids;
    for (CBriselObject* o : pasted)
    {
        EXPECT_TRUE(ids.insert(o->m_nObjectID).second);
        EXPECT_FALSE(o->m_bLocked);
        EXPECT_EQ(o->m_nGroupID, -1);
    }
    // The copies point at each other, never at the originals.
    CWebForm* newForm = wxDynamicCast(pasted[0], CWebForm);
    ASSERT_TRUE(newForm);
    ASSERT_EQ(newForm->m_arrChildIDs.size(), 2u);
    for (int id : newForm->m_arrChildIDs)
    {
        CBriselObject* child = Find(id);
        ASSERT_TRUE(child);
        EXPECT_TRUE(ids.count(id));
        EXPECT_EQ(child->m_nContainerID, newForm->m_nObjectID);
    }
    // The loose and container objects are selected, not the children.
    for (CBriselObject* o : view->GetSelection())
        EXPECT_EQ(o->m_nContainerID, -1);
    // Pasting again makes another independent set.
    canvas()->PasteAt(nullptr);
    EXPECT_EQ(page().m_arrObjects.size(), count + 10);
}

// A paste and a band over many objects select them all at once: the
// inspector and the object manager are told of the whole selection, not
// filled again for each object on the way to it.
TEST_F(CanvasFixture, SelectingManyObjectsAtOnceTellsThePanesOfTheWholeSelection)
{
    for (int i = 0; i < 12; ++i)
        AddBox(wxRect(500 + 30 * (i % 4), 400 + 30 * (i / 4), 20, 20));
    CCanvasTestFrame& host = *frame;
    struct SRow
    {
        const char* name;
        std::function<void()> select;
        size_t selected;
        bool emptiedFirst; // the panes may be told of the selection emptied first
    };
    const std::vector<SRow> rows = {
        {"a band over twelve boxes", [this] { Drag(wxPoint(490, 390), wxPoint(625, 475)); }, 12, true},
        {"a paste of the twelve",
         [this] {
             Command(wxID_COPY);
             canvas()->PasteAt(nullptr);
         },
         12, false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        host.m_inspectorSelections.clear();
        host.m_managerSelections.clear();
        row.select();
        ASSERT_EQ(view->GetSelectionCount(), row.selected);
        ASSERT_FALSE(host.m_inspectorSelections.empty());
        ASSERT_FALSE(host.m_managerSelections.empty());
        // Told of the selection emptied first (the press on the page), then
        // of the whole of it.
        for (const auto* panes : {&host.m_inspectorSelections, &host.m_managerSelections})
        {
            EXPECT_EQ(panes->back(), view->GetSelection());
            for (const auto& told : *panes)
                EXPECT_TRUE((row.emptiedFirst && told.empty()) || told == view->GetSelection())
                    << "told of " << told.size() << " objects";
        }
    }
}

TEST_F(CanvasFixture, PasteAtAPointMovesTheSetAndKeepsItOnThePage)
{
    CBriselObject* first = AddBox(wxRect(40, 60, 50, 50));
    view->Select(first, false);
    view->Select(a, true); // a at (100, 100)
    Command(wxID_COPY);
    const size_t count = page().m_arrObjects.size();
    const wxPoint at(300, 200);
    canvas()->PasteAt(&at);
    ASSERT_EQ(page().m_arrObjects.size(), count + 2);
    EXPECT_EQ(page().m_arrObjects[count]->m_rect.GetPosition(), wxPoint(300, 200));
    EXPECT_EQ(page().m_arrObjects[count + 1]->m_rect.GetPosition(), wxPoint(360, 240));
    // A point off the page's top-left puts the set at the edge, and a point
    // on an edge still counts.
    for (wxPoint p : {wxPoint(-50, -80), wxPoint(0, 300)})
    {
        canvas()->PasteAt(&p);
        CBriselObject* o = page().m_arrObjects[page().m_arrObjects.size() - 2];
        EXPECT_EQ(o->m_rect.GetPosition(), wxPoint(std::max(p.x, 0), std::max(p.y, 0)));
    }
}

// What an object holds in page coordinates goes with it to the point a
// paste puts it at: a drawing's points, a merged object's objects.
TEST_F(CanvasFixture, PasteAtAPointMovesWhatEachKindHoldsWithIt)
{
    CDrawPolygon* polygon = new CDrawPolygon;
    polygon->m_rect = wxRect(40, 60, 50, 50);
    polygon->m_arrPoints = {wxPoint(40, 60), wxPoint(89, 60), wxPoint(89, 109)};
    doc->Add(item, polygon);
    view->Select(b, false);
    view->Select(c, true);
    Command(ID_ALIGN_MERGE);
    CBriselObject* merged = view->GetFirstSelected();
    ASSERT_TRUE(wxDynamicCast(merged, CWebMergedObject));

    // The page points an object holds besides its rectangle.
    auto held = [](CBriselObject* object) {
        std::vector<wxPoint> points;
        if (auto* drawing = wxDynamicCast(object, CDrawPolygon))
            points = drawing->m_arrPoints;
        if (auto* members = wxDynamicCast(object, CWebMergedObject))
            for (CBriselObject* member : members->m_lstObjects)
                points.push_back(member->m_rect.GetPosition());
        return points;
    };
    const struct
    {
        const char* name;
        CBriselObject* object;
    } kinds[] = {
        {"a drawing's points", polygon},
        {"a merged object's objects", merged},
    };
    const wxPoint at(500, 400);
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        const std::vector<wxPoint> before = held(kind.object);
        ASSERT_FALSE(before.empty());
        view->Select(kind.object, false);
        Command(wxID_COPY);
        canvas()->PasteAt(&at);
        CBriselObject* pasted = page().m_arrObjects.back();
        ASSERT_NE(pasted, kind.object);
        EXPECT_EQ(pasted->m_rect.GetPosition(), at);
        const wxPoint offset = at - kind.object->m_rect.GetPosition();
        std::vector<wxPoint> moved;
        for (const wxPoint& p : before)
            moved.push_back(p + offset);
        EXPECT_EQ(held(pasted), moved);
        EXPECT_EQ(held(kind.object), before) << "the original stays";
    }
}

TEST_F(CanvasFixture, HostileClipboardDataPastesNothing)
{
    const auto before = PageBytes();
    const size_t steps = page().m_arrUndo.size();
    auto record = [](wxSerialize& ar, const wxString& className) {
        ar << className;
        CBriselObject box(wxRect(1, 2, 30, 40));
        box.Serialize(ar);
    };
    struct SCase
    {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    const std::vector<unsigned char> good = Payload([&](wxSerialize& ar) {
        ar << 1;
        record(ar, "CBriselObject");
    });
    std::vector<unsigned char> truncated(good.begin(), good.begin() + good.size() / 2);
    std::vector<unsigned char> trailingCut(good.begin(), good.end() - 1);
    const SCase cases[] = {
        {"garbage", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"unknown kind", Payload([&](wxSerialize& ar) {
             ar << 1;
             record(ar, "CNoSuchKind");
         })},
        {"a class that is no page object", Payload([&](wxSerialize& ar) {
             ar << 1;
             record(ar, "wxFrame");
         })},
        {"the document class", Payload([&](wxSerialize& ar) {
             ar << 1;
             record(ar, "CBriselDoc");
         })},
        {"a good record, then an unknown one", Payload([&](wxSerialize& ar) {
             ar << 2;
             record(ar, "CBriselObject");
             record(ar, "CNoSuchKind");
         })},
        {"a huge count", Payload([&](wxSerialize& ar) {
             ar << 2000000000;
             record(ar, "CBriselObject");
         })},
        {"a negative count", Payload([&](wxSerialize& ar) { ar << -3; })},
        {"truncated", truncated},
        {"last byte cut", trailingCut},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        PutPayload(c.bytes);
        canvas()->PasteAt(nullptr);
        EXPECT_EQ(PageBytes(), before);
        EXPECT_EQ(page().m_arrUndo.size(), steps);
    }
    // Another archive version is still read.
    PutPayload(Payload(
        [&](wxSerialize& ar) {
            ar << 1;
            record(ar, "CBriselObject");
        },
        2));
    const size_t count = page().m_arrObjects.size();
    canvas()->PasteAt(nullptr);
    EXPECT_EQ(page().m_arrObjects.size(), count + 1);
}

TEST(CanvasClipboardData, EmptyListHasNoData)
{
    CBriselDataObjects data(std::vector<CBriselObject*>{});
    EXPECT_EQ(data.GetDataSize(CBriselDataObjects::GetFormat()), 0u);
    unsigned char byte = 0;
    EXPECT_FALSE(data.GetDataHere(CBriselDataObjects::GetFormat(), &byte));
    // The payload starts with an empty header, version 1 and the count.
    CBriselObject box(wxRect(1, 2, 3, 4));
    CBriselDataObjects one(std::vector<CBriselObject*>{&box});
    const std::vector<unsigned char>& b = one.GetBytes();
    ASSERT_GE(b.size(), 14u);
    EXPECT_EQ(testutil::Hex(std::vector<unsigned char>(b.begin(), b.begin() + 14)), "00 00 00 00 00 00 00 01 69 04 00 00 00 01");
    std::vector<CBriselObject*> objects;
    EXPECT_TRUE(one.GetObjects(objects, nullptr));
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->m_rect, wxRect(1, 2, 3, 4));
    delete objects[0];
    // Taken once.
    objects.clear();
    EXPECT_FALSE(one.GetObjects(objects, nullptr));
}

TEST_F(CanvasFixture, DeleteTakesContainersWithTheirChildrenAndKeepsLockedObjects)
{
    CWebForm* form = AddForm(*this, wxRect(500, 100, 200, 200));
    CBriselObject* field = AddChild(*this, form, wxRect(520, 120, 40, 20));
    field->m_bLocked = true;
    b->m_bLocked = true;
    const int formId = form->m_nObjectID, fieldId = field->m_nObjectID, aId = a->m_nObjectID, bId = b->m_nObjectID;
    page().CheckPoint();
    view->Select(form, false);
    view->Select(a, true);
    view->Select(b, true);
    const size_t steps = page().m_arrUndo.size();
    Key(WXK_DELETE);
    EXPECT_FALSE(Find(formId));
    EXPECT_FALSE(Find(fieldId));
    EXPECT_FALSE(Find(aId));
    EXPECT_TRUE(Find(bId));
    EXPECT_TRUE(view->GetSelection().empty());
    EXPECT_EQ(page().m_arrUndo.size(), steps + 1);
    // Select all takes loose objects and containers, not children.
    Command(ID_UNDO);
    view->Select(nullptr, false);
    Command(wxID_SELECTALL);
    ASSERT_EQ(page().m_arrObjects.size(), 5u);
    EXPECT_EQ(view->GetSelectionCount(), 4u);
    for (CBriselObject* o : view->GetSelection())
        EXPECT_EQ(o->m_nContainerID, -1);
}

// ---- Arrange -----------------------------------------------------------------------------

TEST_F(CanvasFixture, ZOrderGroupMergeAndSplit)
{
    auto order = [this] {
        std::vector<int> ids;
        for (CBriselObject* o : page().m_arrObjects)
            ids.push_back(o->m_nObjectID);
        return ids;
    };
    const int A = a->m_nObjectID, B = b->m_nObjectID, C = c->m_nObjectID;
    view->Select(a, false);
    Command(ID_ALIGN_MOVE_TO_FRONT);
    EXPECT_EQ(order(), (std::vector<int>{B, C, A}));
    // Forward on the last one leaves the history alone.
    const size_t steps = page().m_arrUndo.size();
    view->Select(Find(A), false);
    Command(ID_ALIGN_MOVE_FORWARD);
    EXPECT_EQ(page().m_arrUndo.size(), steps);
    Command(ID_ALIGN_MOVE_BACK);
    EXPECT_EQ(order(), (std::vector<int>{B, A, C}));
    Command(ID_ALIGN_MOVE_TO_BACK);
    EXPECT_EQ(order(), (std::vector<int>{A, B, C}));

    // Groups take the lowest free id.
    Find(C)->m_nGroupID = 0;
    view->Select(Find(A), false);
    view->Select(Find(B), true);
    Command(ID_ALIGN_GROUP);
    EXPECT_EQ(Find(A)->m_nGroupID, 1);
    EXPECT_EQ(Find(B)->m_nGroupID, 1);
    EXPECT_TRUE(doc->IsModified());
    Command(ID_ALIGN_UNGROUP);
    EXPECT_EQ(Find(A)->m_nGroupID, -1);

    // Merge: one merged object over the members, which leave the page.
    Find(A)->m_bLocked = true;
    view->Select(Find(A), false);
    view->Select(Find(B), true);
    Command(ID_ALIGN_MERGE);
    ASSERT_EQ(page().m_arrObjects.size(), 2u);
    CWebMergedObject* merged = wxDynamicCast(page().m_arrObjects.back(), CWebMergedObject);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->m_lstObjects.size(), 2u);
    EXPECT_EQ(merged->m_rect, wxRect(wxPoint(100, 100), wxPoint(399, 169)));
    EXPECT_FALSE(merged->m_lstObjects[0]->m_bLocked);
    // A merged object merged again merges flat.
    view->Select(merged, false);
    view->Select(Find(C), true);
    Command(ID_ALIGN_MERGE);
    ASSERT_EQ(page().m_arrObjects.size(), 1u);
    merged = wxDynamicCast(page().m_arrObjects.back(), CWebMergedObject);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->m_lstObjects.size(), 3u);
    // It survives the undo snapshot (saving and reading).
    Command(ID_UNDO);
    Command(ID_REDO);
    merged = wxDynamicCast(page().m_arrObjects.back(), CWebMergedObject);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->m_lstObjects.size(), 3u);
    // Split puts the members back, selected, with fresh ids.
    view->Select(merged, false);
    Command(ID_ALIGN_SPLIT);
    EXPECT_EQ(page().m_arrObjects.size(), 3u);
    EXPECT_EQ(view->GetSelectionCount(), 3u);
    testutil::SaveScreenshot(frame, "canvas-commands", "after-split");
}

TEST_F(CanvasFixture, AlignSpaceAndCentreFollowTheReferenceAndTheirRules)
{
    struct SCase
    {
        const char* name;
        int id;
        std::vector<wxRect> rects; // the selection in order; the last is the reference
        std::vector<wxRect> expected;
    } cases[] = {
        {"lefts", ID_ALIGN_LEFTS, {{50, 10, 20, 20}, {80, 40, 20, 20}, {20, 70, 20, 20}},
         {{20, 10, 20, 20}, {20, 40, 20, 20}, {20, 70, 20, 20}}},
        {"rights", ID_ALIGN_RIGHTS, {{50, 10, 20, 20}, {200, 40, 100, 20}}, {{280, 10, 20, 20}, {200, 40, 100, 20}}},
        {"middles", ID_ALIGN_MIDDLES, {{300, 300, 20, 10}, {10, 0, 30, 101}}, {{300, 45, 20, 10}, {10, 0, 30, 101}}},
        {"both sizes", ID_ALIGN_SAME_SIZE, {{300, 300, 20, 10}, {10, 0, 30, 101}}, {{300, 300, 30, 101}, {10, 0, 30, 101}}},
        {"a negative left is refused", ID_ALIGN_RIGHTS, {{50, 10, 200, 20}, {20, 40, 100, 20}},
         {{50, 10, 200, 20}, {20, 40, 100, 20}}},
        {"space across: equal gaps", ID_ALIGN_SPACE_ACROSS, {{0, 10, 10, 10}, {100, 10, 10, 10}, {30, 10, 10, 10}},
         {{0, 10, 10, 10}, {100, 10, 10, 10}, {50, 10, 10, 10}}},
        {"space down: the remainder to the last gap", ID_ALIGN_SPACE_DOWN,
         {{10, 0, 10, 10}, {10, 51, 10, 10}, {10, 20, 10, 10}},
         {{10, 0, 10, 10}, {10, 51, 10, 10}, {10, 25, 10, 10}}},
        {"centre horizontally", ID_ALIGN_HORIZONTAL, {{0, 10, 100, 10}, {200, 50, 100, 10}},
         {{347, 10, 100, 10}, {547, 50, 100, 10}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        view->Select(nullptr, false);
        std::vector<CBriselObject*> objects;
        for (const wxRect& r : c.rects)
        {
            objects.push_back(AddBox(r));
            view->Select(objects.back(), true);
        }
        const size_t steps = page().m_arrUndo.size();
        wxCommandEvent e(wxEVT_MENU, c.id);
        if (c.id <= ID_ALIGN_LAST)
            canvas()->OnAlign(c.id);
        else if (c.id == ID_ALIGN_SPACE_ACROSS || c.id == ID_ALIGN_SPACE_DOWN)
            canvas()->OnAlignSpace(c.id);
        else
            canvas()->OnAlignHorizontal(e);
        for (size_t i = 0; i < objects.size(); ++i)
            EXPECT_EQ(objects[i]->m_rect, c.expected[i]) << i;
        EXPECT_LE(page().m_arrUndo.size(), steps + 1);
        view->Select(nullptr, false);
        for (CBriselObject* o : objects)
        {
            doc->Remove(item, o);
            delete o;
        }
    }
    // Groups move as one; too small a selection does nothing.
    CBriselObject* p = AddBox(wxRect(10, 300, 20, 20));
    CBriselObject* q = AddBox(wxRect(40, 300, 20, 20));
    p->m_nGroupID = q->m_nGroupID = 5;
    view->Select(nullptr, false);
    view->Select(p, true);
    view->Select(q, true);
    view->Select(a, true); // left 100
    canvas()->OnAlign(ID_ALIGN_LEFTS);
    EXPECT_EQ(p->m_rect.x, 100);
    EXPECT_EQ(q->m_rect.x, 130);
    view->Select(a, false);
    const auto before = PageBytes();
    canvas()->OnAlign(ID_ALIGN_LEFTS);
    canvas()->OnAlignSpace(ID_ALIGN_SPACE_ACROSS);
    EXPECT_EQ(PageBytes(), before);
}

// ---- Breakpoints and visibility --------------------------------------------------------------

namespace
{
class CAnswerBreakpoints : public CCanvasDialogs
{
public:
    bool AddBreakpoint(wxWindow*, wxString& maxWidth, int& orientation) override
    {
        maxWidth = m_strWidth;
        orientation = 2;
        return m_bAccept;
    }
    bool ManageBreakpoints(wxWindow*, bool& includeMinWidth, CArrayBreakPoint& list) override
    {
        includeMinWidth = true;
        list.Add(CBreakPoint()); // added in the dialog: completed from the default layout
        list[list.GetCount() - 1].m_nMaxWidth = 480;
        return m_bAccept;
    }
    wxString m_strWidth = "800px";
    bool m_bAccept = true;
};
} // namespace

TEST_F(CanvasFixture, BreakpointsAreAddedSwitchedAndCappedAtFifty)
{
    CAnswerBreakpoints answers;
    CCanvasDialogs* previous = CCanvasDialogs::Set(&answers);
    Command(ID_PAGE_ADD_BREAKPOINT);
    ASSERT_EQ(page().m_arrBreakPoints.GetCount(), 1u);
    EXPECT_EQ(page().m_arrBreakPoints[0].m_nMaxWidth, 800);
    EXPECT_EQ(page().m_arrBreakPoints[0].m_nPageWidth, 800);
    EXPECT_EQ(page().m_arrBreakPoints[0].m_nOrientation, 2);
    EXPECT_EQ(page().m_nCurrentBreakpoint, 0);
    EXPECT_TRUE(doc->IsModified());
    // A move in the breakpoint, then back to the default layout: the
    // switch leaves neither undo nor redo behind.
    view->Select(Find(a->m_nObjectID), false);
    Key(WXK_RIGHT);
    Command(ID_UNDO);
    EXPECT_FALSE(page().m_arrRedo.empty());
    Command(ID_PAGE_BREAK_POINT_DEFAULT);
    EXPECT_EQ(page().m_nCurrentBreakpoint, -1);
    EXPECT_TRUE(page().m_arrRedo.empty());
    EXPECT_FALSE(page().CanUndo());
    wxUpdateUIEvent tick(ID_PAGE_BREAK_POINT_DEFAULT);
    canvas()->OnUpdatePageBreakPoint(tick);
    EXPECT_TRUE(tick.GetChecked());
    // Managing adds one from the dialog, completed from the default layout.
    Command(ID_PAGE_MANAGE_BREAK_POINTS);
    ASSERT_EQ(page().m_arrBreakPoints.GetCount(), 2u);
    EXPECT_TRUE(page().m_bIncludeMinWidth);
    EXPECT_EQ(page().m_arrBreakPoints[1].m_nPageWidth, 480);
    EXPECT_EQ(page().m_arrBreakPoints[1].m_arrStates.GetCount(), page().m_arrObjects.size());
    // No more than fifty.
    answers.m_strWidth = "no digits";
    for (int i = 0; i < 60; ++i)
        Command(ID_PAGE_ADD_BREAKPOINT);
    EXPECT_EQ(static_cast<int>(page().m_arrBreakPoints.GetCount()), PAGE_BREAK_POINT_MAX_COUNT);
    EXPECT_EQ(page().m_arrBreakPoints[2].m_nMaxWidth, 0);
    // Cancelled: nothing.
    answers.m_bAccept = false;
    const size_t count = page().m_arrBreakPoints.GetCount();
    Command(ID_PAGE_MANAGE_BREAK_POINTS);
    EXPECT_EQ(page().m_arrBreakPoints.GetCount(), count);
    CCanvasDialogs::Set(previous);
}

TEST_F(CanvasFixture, CloneAndHideHideAndIncludeVisibility)
{
    CWebForm* form = AddForm(*this, wxRect(500, 100, 200, 200));
    CBriselObject* field = AddChild(*this, form, wxRect(520, 120, 40, 20));
    // A plain object: a visible selected copy of its kind, the original hidden.
    view->Select(field, false);
    const size_t count = page().m_arrObjects.size();
    Command(ID_CLONE_AND_HIDE);
    ASSERT_EQ(page().m_arrObjects.size(), count + 1);
    CBriselObject* copy = page().m_arrObjects.back();
    EXPECT_FALSE(field->m_bVisible);
    EXPECT_TRUE(copy->m_bVisible);
    EXPECT_EQ(copy->m_rect, field->m_rect);
    EXPECT_NE(copy->m_nObjectID, field->m_nObjectID);
    EXPECT_NE(copy->m_strID, field->m_strID);
    EXPECT_EQ(SelectedIds(), std::vector<int>{copy->m_nObjectID});
    // The copy joins the container of its original.
    EXPECT_EQ(copy->m_nContainerID, form->m_nObjectID);
    EXPECT_NE(std::find(form->m_arrChildIDs.begin(), form->m_arrChildIDs.end(), copy->m_nObjectID),
              form->m_arrChildIDs.end());
    // Include visibility: all take the negation of the first.
    a->m_bIncludeVisibility = true;
    b->m_bIncludeVisibility = false;
    view->Select(a, false);
    view->Select(b, true);
    Command(ID_INCLUDE_VISIBILITY);
    EXPECT_FALSE(Find(a->m_nObjectID)->m_bIncludeVisibility);
    EXPECT_FALSE(Find(b->m_nObjectID)->m_bIncludeVisibility);
    // Hide keeps the hidden objects selected.
    Command(ID_EDIT_HIDE);
    EXPECT_EQ(view->GetSelectionCount(), 2u);
    EXPECT_FALSE(view->GetFirstSelected()->m_bVisible);
}

// Payloads written by this version (the seeds of the clipboard fuzzer)
// paste in later versions too. BRISEL_UPDATE_FIXTURES=1 writes them anew.
TEST_F(CanvasFixture, StoredClipboardPayloadsPaste)
{
    const wxString folder = testutil::FixturePath("fuzz/clipboard");
    if (wxGetEnv("BRISEL_UPDATE_FIXTURES", nullptr))
    {
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        CWebForm* form = AddForm(*this, wxRect(500, 100, 200, 200));
        CBriselObject* child = AddChild(*this, form, wxRect(520, 120, 40, 20));
        CDrawPolygon* polygon = new CDrawPolygon;
        polygon->m_rect = wxRect(40, 60, 50, 50);
        polygon->m_arrPoints = {wxPoint(40, 60), wxPoint(89, 109)};
        doc->Add(item, polygon);
        CWebText* text = new CWebText;
        text->m_rect = wxRect(10, 400, 200, 30);
        doc->Add(item, text);
        text->Initialize("Double click to edit", view);
        view->Select(a, false);
        view->Select(b, true);
        Command(ID_ALIGN_MERGE);
        CBriselObject* merged = page().m_arrObjects.back();
        const std::vector<std::pair<const char*, std::vector<CBriselObject*>>> sets = {
            {"box.bin", {c}},
            {"form-with-child.bin", {form, child}},
            {"polygon-and-text.bin", {polygon, text}},
            {"merged.bin", {merged}},
        };
        for (const auto& set : sets)
        {
            CBriselDataObjects data(set.second);
            ASSERT_TRUE(testutil::WriteFileBytes(folder + "/" + set.first, data.GetBytes()));
        }
    }
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, "*.bin");
    ASSERT_GE(files.size(), 4u);
    for (const wxString& file : files)
    {
        SCOPED_TRACE(file.ToStdString());
        PutPayload(testutil::FileBytes(file));
        const size_t count = page().m_arrObjects.size();
        canvas()->PasteAt(nullptr);
        EXPECT_GT(page().m_arrObjects.size(), count);
    }
}

// ---- Context menus -------------------------------------------------------------------------

namespace
{
// The ids of a menu, separators as 0 and submenus as -1, in order.
std::vector<int> Ids(const wxMenu* menu)
{
    std::vector<int> ids;
    for (const wxMenuItem* item : menu->GetMenuItems())
        ids.push_back(item->IsSeparator() ? 0 : item->IsSubMenu() ? -1 : item->GetId());
    return ids;
}

// Every command id of a menu and its submenus.
void AllIds(const wxMenu* menu, std::vector<int>& ids)
{
    for (const wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSubMenu())
            AllIds(item->GetSubMenu(), ids);
        else if (!item->IsSeparator())
            ids.push_back(item->GetId());
    }
}

bool Has(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

TEST_F(CanvasFixture, PageMenuWithAndWithoutBreakpoints)
{
    std::unique_ptr<wxMenu> menu(canvas()->CreateContextMenu(Win(wxPoint(700, 600))));
    EXPECT_EQ(Ids(menu.get()), (std::vector<int>{wxID_CUT, wxID_COPY, ID_PASTE_IN_PLACE, 0, wxID_DELETE,
                                                 wxID_SELECTALL, 0, ID_PAGE_CLONE, 0, ID_PAGE_RENAME, 0, -1, 0, -1,
                                                 0, -1, 0, ID_PAGE_HTML}));
    // The menu's paste goes where the menu was asked for.
    EXPECT_TRUE(canvas()->m_bHasContextMenuPoint);
    EXPECT_EQ(canvas()->m_ptContextMenu, wxPoint(700, 600));
    // Breakpoints are listed by width and orientation.
    CBreakPoint first, second;
    first.m_nMaxWidth = 480;
    second.m_nMaxWidth = 768;
    second.m_nOrientation = CBreakPoint::OrientationPortrait;
    page().m_arrBreakPoints.Add(first);
    page().m_arrBreakPoints.Add(second);
    menu.reset(canvas()->CreateContextMenu(Win(wxPoint(700, 600))));
    const wxMenu* responsive = menu->FindItemByPosition(15)->GetSubMenu();
    ASSERT_TRUE(responsive);
    EXPECT_EQ(Ids(responsive), (std::vector<int>{ID_PAGE_ADD_BREAKPOINT, ID_PAGE_MANAGE_BREAK_POINTS, 0,
                                                 ID_PAGE_BREAK_POINT_DEFAULT, ID_PAGE_BREAK_POINT_FIRST,
                                                 ID_PAGE_BREAK_POINT_FIRST + 1}));
    EXPECT_EQ(responsive->FindItemByPosition(4)->GetItemLabel(), "480px");
    EXPECT_EQ(responsive->FindItemByPosition(5)->GetItemLabel(), "768px (portrait)");
    // The object menu offers clone and hide only with breakpoints.
    menu.reset(canvas()->CreateContextMenu(Win(wxPoint(110, 110))));
    EXPECT_TRUE(Has(Ids(menu.get()), ID_CLONE_AND_HIDE));
    page().m_arrBreakPoints.DoEmpty();
    menu.reset(canvas()->CreateContextMenu(Win(wxPoint(110, 110))));
    const std::vector<int> ids = Ids(menu.get());
    EXPECT_FALSE(Has(ids, ID_CLONE_AND_HIDE));
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 6),
              (std::vector<int>{wxID_CUT, wxID_COPY, wxID_DELETE, wxID_PASTE, 0, wxID_SELECTALL}));
    EXPECT_EQ(ids.back(), ID_OBJECT_HTML);
    // The right click selected the object under the pointer.
    EXPECT_EQ(SelectedIds(), std::vector<int>{a->m_nObjectID});
    testutil::SaveScreenshot(frame, "canvas-commands", "object-menu-target");
}

TEST_F(CanvasFixture, ObjectMenuEntriesFollowTheKind)
{
    struct SCase
    {
        const char* className;
        std::vector<int> present;
        std::vector<int> absent;
    } cases[] = {
        {"CWebTable", {ID_TABLE_INSERT_ROWS_OR_COLUMNS, ID_TABLE_MERGE_CELLS, ID_TABLE_CELL_HTML}, {ID_EDIT_TEXT}},
        {"CWebImage", {ID_INSERT_LINK, ID_RESTORE_ORIGINAL_SIZE, 12026, 12099, 12076}, {ID_ADD_CIRCLE}},
        {"CWebText", {ID_EDIT_TEXT}, {ID_INSERT_LINK}},
        {"CWebForm", {ID_OBJECT_ARRANGE_OBJECTS, ID_SET_TAB_ORDER}, {ID_EDIT_TEXT}},
        {"CWebLayer", {}, {ID_OBJECT_ARRANGE_OBJECTS, ID_SET_TAB_ORDER}},
        {"CWebjQueryTabs", {}, {ID_OBJECT_ARRANGE_OBJECTS}},
        {"CDrawPolygon", {ID_INSERT_LINK, ID_ARRANGE_EDIT_POINTS}, {}},
        {"CDrawLine", {ID_INSERT_LINK}, {ID_ARRANGE_EDIT_POINTS}},
        {"CWebShape", {ID_INSERT_LINK}, {}},
        {"CWebBookmark", {}, {ID_INSERT_LINK, ID_EDIT_TEXT}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.className);
        const wxClassInfo* info = wxClassInfo::FindClass(c.className);
        ASSERT_TRUE(info);
        CBriselObject* object = static_cast<CBriselObject*>(info->CreateObject());
        object->m_rect = wxRect(600, 450, 120, 80);
        doc->Add(item, object);
        object->m_pView = view;
        std::unique_ptr<wxMenu> menu(canvas()->CreateContextMenu(Win(wxPoint(650, 480))));
        std::vector<int> ids;
        AllIds(menu.get(), ids);
        for (int id : c.present)
            EXPECT_TRUE(Has(ids, id)) << id;
        for (int id : c.absent)
            EXPECT_FALSE(Has(ids, id)) << id;
        EXPECT_EQ(Ids(menu.get()).back(), ID_OBJECT_HTML);
        view->Select(nullptr, false);
        doc->Remove(item, object);
        object->Remove(item);
    }
}

TEST_F(CanvasFixture, EveryContextMenuEntryCanBeChosenOnce)
{
    CCancelDialogs cancel;
    CBreakPoint breakpoint;
    breakpoint.m_nMaxWidth = 480;
    page().m_arrBreakPoints.Add(breakpoint);
    for (wxPoint at : {wxPoint(110, 110), wxPoint(700, 600)})
    {
        std::unique_ptr<wxMenu> menu(canvas()->CreateContextMenu(Win(at)));
        std::vector<int> ids;
        AllIds(menu.get(), ids);
        for (int id : ids)
        {
            // Insert entries arm a tool; the canvas forgets it again.
            view->Select(page().m_arrObjects.empty() ? nullptr : page().m_arrObjects.front(), false);
            wxUpdateUIEvent update(id);
            canvas()->ProcessWindowEvent(update);
            Command(id);
            canvas()->CancelTools();
        }
    }
    // The page is still there to edit.
    EXPECT_TRUE(view->GetCurrentPageItem());
}

TEST_F(CanvasFixture, UpdateRulesFollowTheSelection)
{
    CBriselObject* merged = nullptr;
    {
        view->Select(AddBox(wxRect(600, 500, 40, 40)), false);
        view->Select(AddBox(wxRect(700, 550, 40, 40)), true);
        Command(ID_ALIGN_MERGE);
        merged = view->GetFirstSelected();
    }
    a->m_nGroupID = 4;
    struct SCase
    {
        const char* name;
        std::vector<CBriselObject*> selection;
        std::vector<std::pair<int, bool>> enabled;
    } cases[] = {
        {"nothing selected",
         {},
         {{wxID_CUT, false}, {wxID_COPY, false}, {wxID_DELETE, false}, {ID_ALIGN_MOVE_TO_FRONT, false},
          {ID_ALIGN_GROUP, false}, {ID_ALIGN_MERGE, false}, {ID_ALIGN_UNGROUP, false}, {ID_ALIGN_SPLIT, false},
          {ID_INCLUDE_VISIBILITY, false}, {ID_RESTORE_ORIGINAL_SIZE, false}}},
        {"a grouped object",
         {a},
         {{wxID_CUT, true}, {wxID_COPY, true}, {wxID_DELETE, true}, {ID_ALIGN_MOVE_BACK, true},
          {ID_ALIGN_GROUP, true}, {ID_ALIGN_UNGROUP, true}, {ID_ALIGN_SPLIT, false}}},
        {"an ungrouped object first", {b, a}, {{ID_ALIGN_UNGROUP, false}, {ID_ALIGN_MERGE, true}}},
        {"a merged object", {merged}, {{ID_ALIGN_SPLIT, true}, {ID_ALIGN_UNGROUP, false}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        view->Select(nullptr, false);
        for (CBriselObject* o : c.selection)
            view->Select(o, true);
        for (const auto& [id, enabled] : c.enabled)
        {
            wxUpdateUIEvent update(id);
            update.Enable(!enabled);
            canvas()->ProcessWindowEvent(update);
            EXPECT_EQ(update.GetEnabled(), enabled) << id;
        }
    }
    // Paste follows what the clipboard holds, as last seen.
    view->Select(a, false);
    Command(wxID_COPY);
    wxUpdateUIEvent paste(wxID_PASTE);
    canvas()->ProcessWindowEvent(paste);
    EXPECT_TRUE(paste.GetEnabled());
}

// ---- Rotate tool ------------------------------------------------------------------------------

TEST(CanvasRotateTool, ShiftSnapsToFifteenDegrees)
{
    EXPECT_EQ(CRotateTool::SnapAngle(7.4), 0);
    EXPECT_EQ(CRotateTool::SnapAngle(7.5), 15);
    EXPECT_EQ(CRotateTool::SnapAngle(190), -165);
    EXPECT_EQ(CRotateTool::SnapAngle(180), 180);
    EXPECT_EQ(CRotateTool::SnapAngle(-100), -105);
}

TEST_F(CanvasFixture, RotatingByAHandleTurnsTheObjectOnRelease)
{
    a->m_bRotatable = true;
    view->Select(a, false);
    CBaseTool::g_toolType = CBaseTool::RotateToolId;
    // The right handle, dragged below the centre: a quarter turn clockwise.
    wxPoint handle(0, 0);
    for (int h = 1; h <= a->GetHandleCount(); ++h)
    {
        const wxRect r = a->GetHandleRect(h, view);
        const wxPoint centre(r.x + r.width / 2, r.y + r.height / 2);
        if (centre.x > handle.x || (centre.x == handle.x && std::abs(centre.y - 130) < std::abs(handle.y - 130)))
            handle = centre;
    }
    ASSERT_GT(handle.x, 170);
    const size_t steps = page().m_arrUndo.size();
    Press(handle);
    MoveTo(wxPoint(160, 160), true);
    MoveTo(wxPoint(141, 180), true);
    Release(wxPoint(141, 180), true);
    EXPECT_EQ(Find(a->m_nObjectID)->m_nAngle, 90);
    EXPECT_EQ(page().m_arrUndo.size(), steps + 1);
    EXPECT_EQ(CBaseTool::g_toolType, CBaseTool::RotateToolId);
    testutil::SaveScreenshot(frame, "canvas-commands", "rotated-object");
    // A turn that would push a corner off the page is refused.
    CBriselObject* corner = AddBox(wxRect(0, 0, 100, 100));
    corner->m_bRotatable = true;
    view->Select(corner, false);
    Press(wxPoint(99, 50));
    MoveTo(wxPoint(99, 90));
    Release(wxPoint(99, 90));
    EXPECT_EQ(corner->m_nAngle, 0);
    CBaseTool::g_toolType = CBaseTool::SelectToolId;
}

TEST_F(CanvasFixture, RightClickPasteLandsWhereTheMenuWasAsked)
{
    view->Select(a, false);
    Command(wxID_COPY);
    const size_t count = page().m_arrObjects.size();
    std::vector<int> shown;
    menuAnswer = [this, &shown](wxMenu& menu) {
        shown = Ids(&menu);
        // The user chooses the menu's Paste.
        Command(ID_PASTE_IN_PLACE);
    };
    CBaseTool::g_toolType = 16002; // an armed tool is put back by the menu
    wxContextMenuEvent e(wxEVT_CONTEXT_MENU, canvas()->GetId(), canvas()->ClientToScreen(Win(wxPoint(400, 500))));
    e.SetEventObject(canvas());
    canvas()->ProcessWindowEvent(e);
    EXPECT_EQ(shownMenus, 1);
    EXPECT_EQ(CBaseTool::g_toolType, CBaseTool::SelectToolId);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[2], ID_PASTE_IN_PLACE);
    ASSERT_EQ(page().m_arrObjects.size(), count + 1);
    EXPECT_EQ(page().m_arrObjects.back()->m_rect.GetPosition(), wxPoint(400, 500));
    // After the menu the plain paste keeps the stored places again, moved
    // on by the grid step off the box it was copied from.
    canvas()->PasteAt(nullptr);
    EXPECT_EQ(page().m_arrObjects.back()->m_rect.GetPosition(), wxPoint(110, 110));
}

// ---- Container order and tab order ---------------------------------------------------------

TEST_F(CanvasFixture, ArrangeObjectsReordersTheChildrenThroughItsDialog)
{
    CWebForm* form = AddForm(*this, wxRect(500, 100, 300, 300));
    const int first = AddChild(*this, form, wxRect(510, 110, 40, 20))->m_nObjectID;
    const int second = AddChild(*this, form, wxRect(510, 140, 40, 20))->m_nObjectID;
    const int third = AddChild(*this, form, wxRect(510, 170, 40, 20))->m_nObjectID;
    form->m_arrChildIDs.push_back(9999); // names no object: dropped
    page().CheckPoint();
    view->Select(form, false);
    wxUpdateUIEvent update(ID_OBJECT_ARRANGE_OBJECTS);
    canvas()->OnUpdateObjectArrangeObjects(update);
    EXPECT_TRUE(update.GetEnabled());
    bool cancel = true;
    ModalDialogRunner previous = SetModalDialogRunner([&](wxDialog& dialog) {
        auto* arrange = dynamic_cast<CArrangeObjectsDlg*>(&dialog);
        if (!arrange)
            return wxID_CANCEL;
        EXPECT_EQ(arrange->m_pList->GetItemCount(), 3);
        arrange->m_pList->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxCommandEvent click(wxEVT_BUTTON);
        arrange->OnMoveupClick(click);
        arrange->OnMoveupClick(click);
        arrange->OnMoveupClick(click); // on the first row: nothing
        testutil::SaveScreenshot(arrange, "canvas-commands", "arrange-objects");
        return cancel ? wxID_CANCEL : wxID_OK;
    });
    const auto before = PageBytes();
    Command(ID_OBJECT_ARRANGE_OBJECTS);
    canvas()->OnObjectArrangeObjects(*std::make_unique<wxCommandEvent>());
    EXPECT_EQ(PageBytes(), before);
    cancel = false;
    const size_t steps = page().m_arrUndo.size();
    doc->Modify(false);
    canvas()->OnObjectArrangeObjects(*std::make_unique<wxCommandEvent>());
    SetModalDialogRunner(previous);
    EXPECT_EQ(form->m_arrChildIDs, (std::vector<int>{third, first, second}));
    EXPECT_EQ(page().m_arrUndo.size(), steps + 1);
    EXPECT_TRUE(doc->IsModified());
    // A layer is no form for these commands.
    CWebLayer* layer = new CWebLayer;
    layer->m_rect = wxRect(100, 500, 100, 100);
    doc->Add(item, layer);
    view->Select(layer, false);
    wxUpdateUIEvent tab(ID_SET_TAB_ORDER);
    canvas()->OnUpdateSetTabOrder(tab);
    EXPECT_FALSE(tab.GetEnabled());
}
