// Program entry point.
#include <wx/app.h>
#include <wx/cmdline.h>

#include <cstdio>

namespace
{
class CBriselStartApp : public wxAppConsole
{
public:
    bool OnInit() override
    {
        SetAppName("Brisel 3");
        SetVendorName("Kestrune");
        std::printf("Brisel 3: the library, the project model and the site generator are built;\n"
                    "the editor window is not built yet, so there is nothing to show.\n");
        return false;
    }
};
} // namespace

wxIMPLEMENT_APP_CONSOLE(CBriselStartApp);
