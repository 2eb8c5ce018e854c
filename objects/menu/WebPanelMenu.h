// CWebPanelMenu: The panel menu.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebPanelMenu : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebPanelMenu);

public:
    CWebPanelMenu() = default;

    wxString GetName() override;
};
