// CWebContentPlaceHolder: Where a page's content goes inside its master page.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebContentPlaceHolder : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebContentPlaceHolder);

public:
    CWebContentPlaceHolder() = default;

    // The placeholder has no element of its own: when it shows or clips, the
    // master-page merge writes a div with the placeholder's id around the
    // page's content, and the breakpoint rules of the placeholder place that
    // div. The div's border is the placeholder's own.
    bool UseDIV() override;
    int GetBoxBorderWidth() override;

    int m_nOverflowMode = 0; // 0 expand, 1 hidden, 2 scroll
};
