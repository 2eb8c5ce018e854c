// CWebHiddenField: a row of the form wizard's control list that stands for
// a hidden field of the form (a name and its value). It lives only in the
// wizard: finishing turns it into an entry of the form's hidden fields, and
// it never reaches a page or a project file.
// Not creatable by its class name, so that no project file can put one on a
// page.
#pragma once

#include "objects/BriselObject.h"

class CWebHiddenField : public CBriselObject
{
    wxDECLARE_CLASS(CWebHiddenField);

public:
    CWebHiddenField() = default;

    wxString GetName() override;
    int GetImageIndex() override;

    wxString m_name;
    wxString m_value;
};
