// CWebMarquee: The scrolling text.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebMarquee : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebMarquee);

public:
    CWebMarquee() = default;
};
