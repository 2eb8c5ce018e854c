// CWebTextMenu: The text menu.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebTextMenu : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebTextMenu);

public:
    CWebTextMenu() = default;

    wxString GetName() override;
    // The menu's own class, which its links use.
    void GetStyleClasses(wxArrayString& classes) override;

    wxString m_strCssClass;
};
