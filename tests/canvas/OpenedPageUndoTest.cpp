// A project opened through File > Open shows its page first; the page's
// undo snapshot of its state as opened follows. Whenever the user's first
// change comes (before the window could paint, or after the page was shown
// and the program was idle), undoing it gives back the page as opened, and
// taking the snapshot after the paint draws nothing of the page again.
#include "app/AppSettings.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "common/PrivateHome.h"
#include "common/WindowEvents.h"
#include "common/TestHelpers.h"
#include "frame/MainFrame.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/ProjectDocTemplate.h"
#include "objects/BriselObject.h"
#include "objects/image/WebImage.h"
#include "objects/shape/WebShape.h"
#include "objects/text/WebText.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/image.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <functional>
#include <vector>

namespace
{
// Runs the event loop until done holds, for five seconds at most.
bool PumpUntil(const std::function<bool()>& done)
{
    const wxLongLong end = wxGetLocalTimeMillis() + 5000;
    while (!done() && wxGetLocalTimeMillis() < end)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxYield();
        wxMilliSleep(2);
    }
    return done();
}

// What undo must give back of an object: its place and the picture it names.
struct SObjectState
{
    wxString kind;
    wxRect rect;
    wxString picture;
    bool operator==(const SObjectState& other) const
    {
        return kind == other.kind && rect == other.rect && picture == other.picture;
    }
};

std::vector<SObjectState> StateOf(const CBriselPageItem* item)
{
    std::vector<SObjectState> state;
    for (const CBriselObject* object : item->m_Page.m_arrObjects)
    {
        const auto* image = dynamic_cast<const CWebImage*>(object);
        state.push_back({object->GetClassInfo()->GetClassName(), object->m_rect,
                         image ? image->m_strFileName : wxString()});
    }
    return state;
}
} // namespace

class OpenedPageUndo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetAppSettings().m_bShowGrid = false;
        GetAppSettings().m_bSnapToGrid = false;
        GetAppSettings().m_bSnapToGuideLines = false;
        GetAppSettings().m_nMaxBackups = 0;
        ASSERT_TRUE(WriteProject());
        new CProjectDocTemplate(&m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                                wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager.SetMaxDocsOpen(1);
        m_frame = new CMainFrame(&m_manager, nullptr, wxID_ANY, "Brisel", wxPoint(0, 0), wxSize(1200, 800));
        CBriselUi::Install(m_frame);
        m_frame->Show();
        m_frame->Raise();
        // The empty window is on screen before the open.
        ASSERT_TRUE(PumpUntil([this] { return m_frame->GetCanvas()->IsShownOnScreen(); }));
        m_canvas = m_frame->GetCanvas();
    }

    void TearDown() override
    {
        if (m_canvas)
            m_canvas->CancelTools();
        for (wxDocument* doc : m_manager.GetDocumentsVector())
            doc->Modify(false);
        m_manager.CloseDocuments(true);
        CBriselUi::Install(nullptr);
        m_frame->Destroy();
        PumpUntil([] { return wxTopLevelWindows.IsEmpty(); });
    }

    // A saved project whose page holds a shape, a picture (of a file beside
    // the project) and a text, in a row.
    bool WriteProject()
    {
        m_strPicture = m_home.File("photo.png");
        wxImage picture(48, 32);
        picture.SetRGB(wxRect(0, 0, 48, 32), 200, 90, 40);
        if (!picture.SaveFile(m_strPicture, wxBITMAP_TYPE_PNG))
            return false;
        CBriselDoc doc;
        doc.m_bOffScreen = true;
        auto* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 1;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_bAutoPageSize = false;
        item->m_Page.m_sizePage = wxSize(1000, 800);
        doc.m_arrPageItems.push_back(item);
        auto* image = new CWebImage(wxRect(260, 100, 90, 60));
        image->m_strFileName = m_strPicture;
        const std::vector<CBriselObject*> objects = {new CWebShape(wxRect(100, 100, 90, 90)), image,
                                                     new CWebText(wxRect(400, 100, 200, 80))};
        int id = 0;
        for (CBriselObject* object : objects)
        {
            object->m_pDoc = &doc;
            object->m_pPageItem = item;
            object->m_nObjectID = ++id;
            object->m_strID = wxString::Format("Object%d", id);
            item->m_Page.m_arrObjects.push_back(object);
        }
        m_strProject = m_home.File("site.brs");
        wxString error;
        return doc.SaveProject(m_strProject, error);
    }

public:
    CBriselView* View() const
    {
        CBriselDoc* doc = m_frame->GetDocument();
        return doc ? wxDynamicCast(doc->GetFirstView(), CBriselView) : nullptr;
    }

    CBriselPageItem* Page() const { return View() ? View()->GetCurrentPageItem() : nullptr; }

    void Command(int id) { testutil::SendCommand(m_frame, id); }
    void Key(int code) { testutil::SendKey(m_canvas, code); }

    // Mouse events through the canvas's own table, at page points.
    void Mouse(wxEventType type, wxPoint page)
    {
        View()->DocToClient(page);
        wxMouseEvent event(type);
        event.SetEventObject(m_canvas);
        event.SetPosition(page);
        event.m_leftDown = type != wxEVT_LEFT_UP;
        m_canvas->ProcessWindowEvent(event);
    }

    testutil::CPrivateHome m_home;
    wxDocManager m_manager;
    CMainFrame* m_frame = nullptr;
    CBriselCanvas* m_canvas = nullptr;
    wxString m_strProject;
    wxString m_strPicture;
};

TEST_F(OpenedPageUndo, TheFirstChangeUndoesToThePageAsOpened)
{
    struct SCase
    {
        const char* name;
        bool shownFirst; // the page painted and the program idle before the change
        std::function<void(OpenedPageUndo&)> change;
    };
    // The shape dragged by the mouse, pressed on its middle.
    const auto drag = [](OpenedPageUndo& t) {
        t.Mouse(wxEVT_LEFT_DOWN, wxPoint(140, 140));
        for (int i = 1; i <= 4; ++i)
            t.Mouse(wxEVT_MOTION, wxPoint(140 + 10 * i, 140 + 5 * i));
        t.Mouse(wxEVT_LEFT_UP, wxPoint(180, 160));
    };
    const std::vector<SCase> cases = {
        {"arrow key at once", false, [](OpenedPageUndo& t) { t.Key(WXK_RIGHT); }},
        {"arrow key once shown", true, [](OpenedPageUndo& t) { t.Key(WXK_RIGHT); }},
        {"drag at once", false, drag},
        {"drag once shown", true, drag},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const long drawsBefore = m_canvas->GetPageDrawCount();
        ASSERT_TRUE(m_frame->OpenProjectFile(m_strProject));
        CBriselPageItem* item = Page();
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->m_Page.m_arrObjects.size(), 3u);
        const std::vector<SObjectState> opened = StateOf(item);
        EXPECT_EQ(opened[1].picture, m_strPicture);
        if (c.shownFirst)
        {
            ASSERT_TRUE(PumpUntil(
                [&] { return m_canvas->GetPageDrawCount() > drawsBefore && !m_canvas->IsUndoBaselinePending(); }));
            // The snapshot was taken without changing anything.
            EXPECT_EQ(item->m_Page.m_arrUndo.size(), 1u);
            EXPECT_FALSE(View()->GetBriselDoc()->IsModified());
        }
        View()->SelectExactly(item->m_Page.m_arrObjects.front());
        c.change(*this);
        EXPECT_NE(StateOf(item), opened) << "the change moved nothing";
        EXPECT_TRUE(item->m_Page.CanUndo());
        Command(ID_UNDO);
        EXPECT_EQ(StateOf(item), opened);
        EXPECT_FALSE(item->m_Page.CanUndo());
        PumpUntil([this] { return !m_canvas->IsUndoBaselinePending(); });
        // The page shown now is the one undone to (not the one dragged).
        EXPECT_EQ(StateOf(item), opened);
        View()->GetBriselDoc()->Modify(false);
        m_manager.CloseDocuments(true);
        PumpUntil([this] { return !m_canvas->IsUndoBaselinePending(); });
    }
}

TEST_F(OpenedPageUndo, TheSnapshotAfterThePaintDrawsNothingAgain)
{
    ASSERT_TRUE(m_frame->OpenProjectFile(m_strProject));
    CBriselPageItem* item = Page();
    ASSERT_NE(item, nullptr);
    // Shown first: the snapshot is not taken before the page is painted.
    EXPECT_TRUE(item->m_Page.m_arrUndo.empty());
    ASSERT_TRUE(PumpUntil([&] { return m_canvas->GetPageDrawCount() > 0; }));
    ASSERT_TRUE(PumpUntil([&] { return !item->m_Page.m_arrUndo.empty(); }));
    ASSERT_TRUE(PumpUntil([&] { return !m_canvas->IsUndoBaselinePending(); }));
    // A strip of the window asked again is drawn once; the snapshot did not
    // make the whole page stale, to be drawn again after it.
    const long draws = m_canvas->GetPageDrawCount();
    const wxRect strip(0, 0, 60, 40);
    m_canvas->Refresh(false, &strip);
    m_canvas->Update();
    m_canvas->Update();
    EXPECT_EQ(m_canvas->GetPageDrawCount(), draws + 1);
}
