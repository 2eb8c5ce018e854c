// CWebButton: The form button; button kinds build on it.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebButton : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebButton);

public:
    CWebButton() = default;

    // The browser counts the border of a button inside its width, so the
    // wrapper keeps the whole box in every layout.
    int GetBoxBorderWidth() override { return 0; }
};
