// CWebPageHeader: The page header; the page footer builds on it.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/layer/WebLayer.h"

class CWebPageHeader : public CWebLayer
{
    wxDECLARE_DYNAMIC_CLASS(CWebPageHeader);

public:
    CWebPageHeader() = default;

    enum HeaderMode
    {
        HeaderDefault = 0,
        HeaderFixed = 1,
        HeaderFullscreen = 2,
        HeaderFloating = 3
    };

    int m_nHeaderMode = HeaderDefault; // its own "Mode" property
};
