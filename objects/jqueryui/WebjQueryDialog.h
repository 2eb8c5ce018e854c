// CWebjQueryDialog: The jQuery UI dialog.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/jqueryui/WebjQueryTabs.h"

class CWebjQueryDialog : public CWebjQueryTabs
{
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryDialog);

public:
    CWebjQueryDialog() = default;
};
