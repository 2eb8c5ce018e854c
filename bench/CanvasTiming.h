// What the benchmarks of the canvas's paints in the main window share: the
// time the program's handlers take (every event the toolkit hands it, a
// handler inside another's counted once), the toolkit's events run for a
// while or until something holds, the main window over a hand-built
// document with one object of a kind, a median, and the start of such a
// benchmark program.
#ifndef BRISEL_BENCH_CANVASTIMING_H
#define BRISEL_BENCH_CANVASTIMING_H

#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "frame/MainFrame.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/KindRegistry.h"

#include "tests/canvas/HandBuiltWindow.h"

#include "BenchMain.h"

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace canvastiming
{
using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The program's time in its handlers while counting.
struct SWork
{
    bool counting = false;
    int depth = 0;
    double busy = 0; // seconds since the last reset
};
inline SWork& Work()
{
    static SWork work;
    return work;
}

class CTimingApp : public wxApp
{
public:
    void HandleEvent(wxEvtHandler* handler, wxEventFunction func, wxEvent& event) const override
    {
        SWork& work = Work();
        // The benchmark's own waits run the toolkit's idle time over and
        // over (the toolbars' and menus' states): not the step's work.
        const wxEventType type = event.GetEventType();
        if (!work.counting || work.depth > 0 || type == wxEVT_IDLE || type == wxEVT_UPDATE_UI)
        {
            ++work.depth;
            wxApp::HandleEvent(handler, func, event);
            --work.depth;
            return;
        }
        ++work.depth;
        const Clock::time_point start = Clock::now();
        wxApp::HandleEvent(handler, func, event);
        work.busy += Seconds(start);
        --work.depth;
    }
};

inline void RunFor(double seconds)
{
    const Clock::time_point start = Clock::now();
    do
    {
        wxTheApp->Yield(true);
        wxMilliSleep(0);
    } while (Seconds(start) < seconds);
}

template <class Done> bool RunUntil(Done done, double seconds = 10)
{
    const Clock::time_point start = Clock::now();
    while (!done())
    {
        if (Seconds(start) > seconds)
            return false;
        wxTheApp->Yield(true);
    }
    return true;
}

// The main window of 1280 x 1000 pixels over a document of one page.
struct SWindow
{
    wxDocManager manager;
    CMainFrame* frame = nullptr;
    CBriselCanvas* canvas = nullptr;
    CBriselDoc* doc = nullptr;
    CBriselView* view = nullptr;
    CBriselPageItem* item = nullptr;

    // fill, when given, lays the page out before the window first shows it.
    explicit SWindow(const std::function<void(SWindow&)>& fill = nullptr)
    {
        testutil::OpenHandBuiltWindow(manager, wxSize(1280, 1000), frame, doc, view);
        item = doc->m_arrPageItems.front();
        if (fill)
            fill(*this);
        frame->InitialUpdate(doc);
        canvas = frame->GetCanvas();
        frame->Raise();
        RunFor(1.0);
    }

    ~SWindow()
    {
        Clear();
        testutil::CloseHandBuiltWindow(frame, doc, view, canvas);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    // An object of the kind made as its tool makes one, at rect.
    CBriselObject* Add(const char* className, const wxRect& rect)
    {
        const CKindDescriptor* kind = CKindRegistry::FindByClassName(className);
        const wxClassInfo* info = kind ? CKindRegistry::GetClass(*kind) : nullptr;
        if (!info)
            return nullptr;
        CBriselObject* object = static_cast<CBriselObject*>(info->CreateObject());
        if (!object)
            return nullptr;
        object->m_rect = wxRect(0, 0, kind->width, kind->height);
        if (kind->setUp)
            kind->setUp(object, doc, item);
        return Add(object, rect);
    }

    CBriselObject* Add(CBriselObject* object, const wxRect& rect)
    {
        doc->Add(item, object);
        object->m_pView = view;
        object->m_rect = rect;
        return object;
    }

    // Every object off the page.
    void Clear()
    {
        view->Select(nullptr, false);
        std::vector<CBriselObject*> objects = item->m_Page.m_arrObjects;
        for (CBriselObject* object : objects)
        {
            doc->Remove(item, object);
            object->Remove(item);
        }
        item->m_Page.m_sizePage = wxSize(1000, 1000);
        view->SetPageSize(item->m_Page.m_sizePage, true);
        RunFor(0.1);
    }

    // The page as large as size, shown at zoom from page point at on
    // (its top-left corner in the window), painted whole twice.
    void Show(const wxSize& size, int zoom, const wxPoint& at)
    {
        item->m_Page.m_sizePage = size;
        view->SetPageSize(size, true);
        view->SetZoomLevel(zoom);
        RunFor(0.1);
        int unitX = 1, unitY = 1;
        canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
        canvas->Scroll(static_cast<int>(static_cast<long long>(at.x) * zoom / 100 / std::max(1, unitX)),
                       static_cast<int>(static_cast<long long>(at.y) * zoom / 100 / std::max(1, unitY)));
        for (int i = 0; i < 2; ++i)
        {
            canvas->Refresh();
            canvas->Update();
        }
        RunFor(0.2);
    }

    // The seconds the canvas takes to paint part (window pixels) anew.
    double Repaint(const wxRect& part)
    {
        const Clock::time_point start = Clock::now();
        canvas->RefreshRect(part, false);
        canvas->Update();
        return Seconds(start);
    }
};

// The start of a benchmark program of the main window: HOME and the XDG
// folders in a fresh folder (the window keeps its layout in a configuration
// of its own), removed at the end; the toolkit on X11, its handlers timed by
// CTimingApp. ready and afterRun as RunToolkitBenchmarks takes them.
inline int RunWindowBenchmarks(int argc, char** argv, bool (*ready)() = nullptr, void (*afterRun)() = nullptr)
{
    ApplyAllocatorSettings();
    const wxString home = MakeBenchHome();
    wxSetEnv("GDK_BACKEND", "x11");
    const int result = RunToolkitBenchmarks(argc, argv, afterRun, new CTimingApp, ready);
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    return result;
}
} // namespace canvastiming

#endif
