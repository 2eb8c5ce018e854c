// Site-wide settings dialogs of CProgramDialogs.
#include "dialogs/ProgramDialogs.h"

bool CProgramDialogs::SiteMap(wxWindow* parent, CBriselDoc* doc, bool& generate, wxString& url)
{
    return CCanvasDialogs::SiteMap(parent, doc, generate, url);
}
