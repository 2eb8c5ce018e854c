// The records fuzz target reads records without a project document, whose
// full code needs the page and object model. These stand in for the few
// document services the records call: the file-format version comes from
// the fuzz input, file names are kept as read (as without a document), and
// nothing replaces text.
#include "model/BriselDoc.h"

#include "core/wxSerialize.h"

#include <cstdlib>

int g_nFuzzFileVersion = CBriselDoc::CurrentFileVersion;

int CBriselDoc::GetFileVersion(const wxSerialize&)
{
    return g_nFuzzFileVersion;
}

void CBriselDoc::SerializeProjectFileName(wxSerialize& ar, wxString& path)
{
    if (ar.IsStoring())
        ar << path;
    else
        ar >> path;
}

int ReplaceWithOptions(wxString&, const wxString&, const wxString&, bool, bool)
{
    std::abort();
}
