// Site tool dialogs of CProgramDialogs.
#include "dialogs/ProgramDialogs.h"

void CProgramDialogs::PageWeight(wxWindow* parent, CBriselPageItem* item, const wxString& folder)
{
    CCanvasDialogs::PageWeight(parent, item, folder);
}

void CProgramDialogs::ErrorReports(wxWindow* parent, CBriselPageItem* item, CBriselDoc* doc)
{
    CCanvasDialogs::ErrorReports(parent, item, doc);
}

bool CProgramDialogs::SearchIndex(wxWindow* parent, SSearchIndex& settings)
{
    return CCanvasDialogs::SearchIndex(parent, settings);
}

bool CProgramDialogs::GlobalReplace(wxWindow* parent, CBriselDoc* doc, CBriselPageItem* item, SReplace& replace)
{
    return CCanvasDialogs::GlobalReplace(parent, doc, item, replace);
}

void CProgramDialogs::GetAllPages(CBriselDoc* doc, std::vector<CBriselPageItem*>& pages)
{
    CCanvasDialogs::GetAllPages(doc, pages);
}
