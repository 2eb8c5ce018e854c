#include "model/BriselDoc.h"

#include "core/wxSerialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CBriselDoc, wxDocument);

int CBriselDoc::GetFileVersion(const wxSerialize& ar)
{
    const CBriselDoc* doc = static_cast<const CBriselDoc*>(ar.GetUserData());
    return doc ? doc->m_nFileVersion : CurrentFileVersion;
}
