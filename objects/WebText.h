// CWebText: The rich text object.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebText : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebText);

public:
    CWebText() = default;

    wxString m_strUniqueName; // file name of the image the text is published as
};
