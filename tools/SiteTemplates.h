// The site templates the program ships: each built as a project through the
// program's own model, saved with its template writer and given the
// thumbnail the template chooser draws.
#pragma once

#include <wx/string.h>

#include <vector>

namespace librarymaker
{
struct STemplateMade
{
    wxString category;
    wxString name;
    wxString templatePath; // <user data>/templates/<category>/<name>.brst
    wxString picturePath;  // beside it, <name>.jpg
};

// Builds every shipped template into the template library of the user data
// folder that CBriselApp names now; pictures are drawn into workFolder.
// False, with the reason in error, when one cannot be made or does not read
// back into the same bytes.
bool MakeTemplates(const wxString& workFolder, std::vector<STemplateMade>& made, wxString& error);
} // namespace librarymaker
