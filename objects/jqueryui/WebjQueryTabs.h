// CWebjQueryTabs: The jQuery UI tab-panel container; the accordion, dialog and carousel
// build on it. Each child lies on one panel.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/layer/WebLayer.h"

#include <vector>

class CWebjQueryTabs : public CWebLayer
{
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryTabs);

public:
    CWebjQueryTabs() = default;

    static constexpr int MaxPanels = 25;

    int m_nSelectedPanel = -1; // panel shown at design time, -1 for none
    std::vector<std::vector<int>> m_arrPanelObjects; // per panel: object ids of its children
};
