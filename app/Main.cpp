// Program entry point: the application object with the main window.
#include "app/BriselApplication.h"

#include <cstdlib>

wxIMPLEMENT_APP_NO_MAIN(CBriselApplication);

int main(int argc, char** argv)
{
    // The canvas draws through X11; under Wayland the program runs through
    // XWayland unless the user chose a backend.
    setenv("GDK_BACKEND", "x11", 0);
    return wxEntry(argc, argv);
}
