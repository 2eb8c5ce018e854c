// CWebContentPlaceHolder: Where a page's content goes inside its master page.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebContentPlaceHolder : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebContentPlaceHolder);

public:
    CWebContentPlaceHolder() = default;

    int m_nOverflowMode = 0; // 0 expand, 1 hidden, 2 scroll
};
