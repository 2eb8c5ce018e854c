// The start of a benchmark program whose objects need the toolkit's display
// side (fonts, colours, pictures): the program's allocator settings, a
// toolkit application with the picture handlers and the program's browser
// faces (texts drawn with the faces the program draws them with), then the
// benchmarks.
#ifndef BRISEL_BENCH_BENCHMAIN_H
#define BRISEL_BENCH_BENCHMAIN_H

#include "core/AllocatorSettings.h"
#include "core/BrowserFaces.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/utils.h>

// A fresh folder made HOME and the XDG folders, for benchmarks of windows
// that keep their layout in a configuration of their own.
inline wxString MakeBenchHome()
{
    const wxString home = wxFileName::CreateTempFileName("brisel-bench");
    wxRemoveFile(home);
    wxFileName::Mkdir(home, 0700, wxPATH_MKDIR_FULL);
    wxSetEnv("HOME", home);
    wxSetEnv("XDG_CONFIG_HOME", home + "/.config");
    wxSetEnv("XDG_DATA_HOME", home + "/.local/share");
    return home;
}

// afterRun, when given, runs after the benchmarks while the toolkit still
// stands (to remove what they left behind). app, when given, is the toolkit
// application (one that times the program's handlers); ready, when given, is
// asked once the toolkit stands whether the benchmarks can run (the program
// ends with 2 when not).
inline int RunToolkitBenchmarks(int argc, char** argv, void (*afterRun)() = nullptr, wxApp* app = nullptr,
                                bool (*ready)() = nullptr)
{
    ApplyAllocatorSettings();
    wxApp::SetInstance(app ? app : new wxApp);
    if (!wxEntryStart(argc, argv))
        return 2;
    wxInitAllImageHandlers();
    UseBrowserFaces();
    if (ready && !ready())
    {
        wxEntryCleanup();
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (afterRun)
        afterRun();
    wxEntryCleanup();
    return 0;
}

#endif
