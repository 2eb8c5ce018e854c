// CWebInlineFrame: The inline frame that shows another document in the page.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebInlineFrame : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebInlineFrame);

public:
    CWebInlineFrame() = default;

    wxString m_strFrameName; // the "Name" property: the target name of links into the frame
};
