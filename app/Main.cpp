// Program entry point.
#include <wx/app.h>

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
        return true;
    }

    int OnRun() override
    {
        std::printf("Brisel 3: the editor window is not built yet, so there is nothing to show.\n");
        return 0;
    }
};
} // namespace

wxIMPLEMENT_APP_CONSOLE(CBriselStartApp);
