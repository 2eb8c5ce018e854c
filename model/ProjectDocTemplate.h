// CProjectDocTemplate: the program's document template for projects. A
// project about to be opened was read once already, to tell a damaged file
// before the open project is closed (CBriselDoc::CheckProjectFile): the
// open takes that document instead of reading the file a second time.
#pragma once

#include <wx/docview.h>

class CProjectDocTemplate : public wxDocTemplate
{
public:
    using wxDocTemplate::wxDocTemplate;

    wxDocument* CreateDocument(const wxString& path, long flags = 0) override;
};
