#include "model/ProjectDocTemplate.h"

#include "model/BriselDoc.h"

wxDocument* CProjectDocTemplate::CreateDocument(const wxString& path, long flags)
{
    wxDocument* doc = path.empty() ? nullptr : CBriselDoc::TakeCheckedProject(path);
    if (!doc)
        doc = DoCreateDocument();
    // A document that fails to open is deleted by InitDocument.
    return doc && InitDocument(doc, path, flags) ? doc : nullptr;
}
