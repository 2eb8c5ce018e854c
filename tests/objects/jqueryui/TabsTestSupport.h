// Fixed text metrics for the tab container's labels, so that its geometry is
// the same on every machine: 7 pixels a character, 16 high.
#pragma once

#include "objects/jqueryui/WebjQueryTabs.h"

namespace tabstest
{
struct CFixedMetrics
{
    CFixedMetrics()
    {
        CWebjQueryTabs::SetMeasurer([](const wxString& text, const wxFont&) {
            return wxSize(static_cast<int>(text.length()) * 7, 16);
        });
    }
    ~CFixedMetrics() { CWebjQueryTabs::SetMeasurer({}); }
};
} // namespace tabstest
