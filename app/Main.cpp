// Program entry point: the application object with the main window.
#include "app/BriselApplication.h"
#include "frame/MainFrame.h"

#include <cstdlib>

wxIMPLEMENT_APP_NO_MAIN(CBriselApplication);

int main(int argc, char** argv)
{
    // The canvas draws through X11; under Wayland the program runs through
    // XWayland unless the user chose a backend.
    setenv("GDK_BACKEND", "x11", 0);
    // The main window becomes the model's way to the windows once built.
    CBriselApplication::SetMainWindowFactory([](wxDocManager* manager) -> wxFrame* {
        auto* frame = new CMainFrame(manager, nullptr, wxID_ANY, "Brisel", wxPoint(0, 0), wxDefaultSize,
                                     wxDEFAULT_FRAME_STYLE);
        CBriselUi::Install(frame);
        return frame;
    });
    return wxEntry(argc, argv);
}
