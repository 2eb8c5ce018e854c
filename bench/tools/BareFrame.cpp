// The baseline of the start-up benchmark: the smallest program of the same
// toolkit that shows a frame of the main window's size.
#include <wx/app.h>
#include <wx/frame.h>

class CBareApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare", wxPoint(0, 0), wxSize(1024, 768));
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(CBareApp);
