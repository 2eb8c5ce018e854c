// CWebCarousel: The carousel container.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/jqueryui/WebjQueryTabs.h"

class CWebCarousel : public CWebjQueryTabs
{
    wxDECLARE_DYNAMIC_CLASS(CWebCarousel);

public:
    static constexpr int ToolId = 16084;

    CWebCarousel() = default;

    wxPoint GetObjectOffset(int id, int width, int height) override;
    // As wide as the window (scale mode), it leaves the centred page
    // container, at its own rectangle.
    PagePlacement GetPagePlacement(bool centeredPage) override;

    int m_nMode = 0;
    bool m_bScaleMode = false; // stored from file version 290 on
};
