// Program entry point: the application object with the main window.
#include "app/ui/BriselApplication.h"
#include "core/AllocatorSettings.h"
#include "core/ContentTypes.h"
#include "frame/MainFrame.h"

#include <wx/gdicmn.h>

#include <algorithm>
#include <cstdlib>

wxIMPLEMENT_APP_NO_MAIN(CBriselApplication);

int main(int argc, char** argv)
{
    ApplyAllocatorSettings();
    SettleContentTypeFolders();
    // The canvas draws through X11; under Wayland the program runs through
    // XWayland unless the user chose a backend.
    setenv("GDK_BACKEND", "x11", 0);
    // Nothing in the program draws through OpenGL, yet the toolkit loads the
    // OpenGL driver (and the driver its shader compiler) on opening the
    // display, only to choose the windows' visual: a tenth of the start-up.
    // The toolkit reads the setting once; the programs the editor starts
    // later (a browser for the preview) get the environment the user gave.
    const bool userChoseGl = getenv("GDK_GL") != nullptr;
    if (!userChoseGl)
        setenv("GDK_GL", "disable", 1);
    // The main window becomes the model's way to the windows once built.
    CBriselApplication::SetMainWindowFactory([userChoseGl](wxDocManager* manager) -> wxFrame* {
        if (!userChoseGl)
            unsetenv("GDK_GL");
        // The toolkit's default frame size (400 by 250) has no room for the
        // canvas beside the panes: start at 1024 by 768, or the screen's size
        // when it is smaller.
        const wxRect screen = wxGetClientDisplayRect();
        const wxSize size(std::min(1024, screen.width), std::min(768, screen.height));
        auto* frame = new CMainFrame(manager, nullptr, wxID_ANY, "Brisel", wxPoint(0, 0), size, wxDEFAULT_FRAME_STYLE);
        CBriselUi::Install(frame);
        return frame;
    });
    return wxEntry(argc, argv);
}
