// CWebBookmark: The bookmark (named anchor) that links within a page jump to.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebBookmark : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebBookmark);

public:
    CWebBookmark() = default;

    const wxString* GetBookmarkAnchor() override { return &m_strName; }

    wxString m_strName; // the anchor name links point to after "#"
};
