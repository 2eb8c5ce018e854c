// Screenshots of the canvas's context menu for the page and for each kind
// of object, opened by a right click of the real pointer. An open pop-up
// menu keeps the display's pointer and keyboard to itself, so each menu is
// shown by a process of its own, which saves the screen and ends while the
// menu is still open.
#include "TestPaths.h"
#include "CanvasFixture.h"

#include "objects/drawing/DrawPolygon.h"
#include "objects/text/WebText.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <cstdio>
#include <unistd.h>

namespace
{
const char* const kShots[] = {"page", "CWebText", "CWebImage", "CWebShape", "CDrawPolygon", "CWebForm", "CWebLayer",
                              "CWebTable"};

bool SaveScreen(const wxString& name)
{
    wxScreenDC screen;
    const wxSize size = screen.GetSize();
    if (size.x <= 0 || size.y <= 0)
        return false;
    wxBitmap bitmap(size);
    {
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/menus";
    if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    wxLogNull quiet;
    return bitmap.ConvertToImage().SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}
} // namespace

class ContextMenuShot : public CanvasFixture
{
};

TEST_F(ContextMenuShot, OneContextMenuOpen)
{
    wxString shot;
    if (!wxGetEnv("BRISEL_CONTEXT_MENU_SHOT", &shot) || shot.empty())
        GTEST_SKIP() << "started by ContextMenuShots.EveryKind";
    wxPoint at(600, 600); // empty page
    if (shot != "page")
    {
        CBriselObject* object = nullptr;
        if (shot == "CWebText")
        {
            CWebText* text = new CWebText;
            text->m_rect = wxRect(520, 150, 200, 60);
            doc->Add(item, text);
            text->Initialize("Text", view);
            object = text;
        }
        else if (shot == "CDrawPolygon")
        {
            CDrawPolygon* polygon = new CDrawPolygon(wxRect(0, 0, 0, 0));
            doc->Add(item, polygon);
            for (const wxPoint& p : {wxPoint(520, 150), wxPoint(720, 150), wxPoint(620, 260)})
                polygon->AddPoint(p, view);
            object = polygon;
        }
        else
        {
            object = wxDynamicCast(wxCreateDynamicObject(shot), CBriselObject);
            ASSERT_NE(object, nullptr) << shot;
            object->m_rect = wxRect(520, 150, 200, 120);
            doc->Add(item, object);
        }
        object->m_pView = view;
        view->Select(object, false);
        at = wxPoint(560, 170);
    }
    view->OnUpdate(nullptr);
    // The real pop-up menu this time.
    CBriselCanvas::s_popupMenu = nullptr;
    frame->Raise();
    Settle();
    wxUIActionSimulator sim;
    const wxPoint screen = canvas()->ClientToScreen(Win(at));
    sim.MouseMove(screen);
    WaitFor([&] { return wxGetMousePosition() == screen; });
    Settle();
    // The menu's own loop runs the timer; the process ends with the menu open.
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const bool saved = SaveScreen("context-" + shot);
        std::fflush(nullptr);
        _exit(saved ? 0 : 3);
    });
    timer.StartOnce(1000);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    WaitFor([] { return false; }, 10000);
    FAIL() << "the context menu did not open";
}

TEST(ContextMenuShots, EveryKind)
{
    wxString link;
    {
        char buffer[4096] = {};
        const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        ASSERT_GT(n, 0);
        link = wxString::FromUTF8(buffer, static_cast<size_t>(n));
    }
    for (const char* shot : kShots)
    {
        const wxString path = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/menus/context-" + shot + ".png";
        if (wxFileName::FileExists(path))
            wxRemoveFile(path);
        wxExecuteEnv env;
        wxGetEnvMap(&env.env);
        env.env["BRISEL_CONTEXT_MENU_SHOT"] = shot;
        const char* argv[] = {nullptr, "--gtest_filter=ContextMenuShot.OneContextMenuOpen", nullptr};
        const wxScopedCharBuffer program = link.utf8_str();
        argv[0] = program.data();
        const long code = wxExecute(const_cast<char**>(argv), wxEXEC_SYNC | wxEXEC_NOEVENTS, nullptr, &env);
        EXPECT_EQ(code, 0) << shot;
        EXPECT_TRUE(wxFileName::FileExists(path)) << path;
    }
}
