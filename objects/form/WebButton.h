// CWebButton: The form button; button kinds build on it.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebButton : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebButton);

public:
    CWebButton() = default;
};
