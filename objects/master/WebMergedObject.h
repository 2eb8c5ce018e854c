// CWebMergedObject: Several objects merged into one image.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebMergedObject : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebMergedObject);

public:
    CWebMergedObject() = default;

    wxString m_strUniqueName;
};
