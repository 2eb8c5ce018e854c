// CWebLabel: a row of the form wizard's control list that is only a label,
// with no control. It lives only in the wizard: finishing turns its text
// into a text object of the form, and it never reaches a page or a project.
// Not creatable by its class name, so that no project file can put one on a
// page.
#pragma once

#include "objects/BriselObject.h"

class CWebLabel : public CBriselObject
{
    wxDECLARE_CLASS(CWebLabel);

public:
    CWebLabel() = default;

    wxString GetName() override;
    int GetImageIndex() override;
};
