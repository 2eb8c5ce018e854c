// CWebHtml: The HTML snippet object.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebHtml : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebHtml);

public:
    CWebHtml() = default;

    enum Type
    {
        TypeNoDiv = 0,        // "Do not use <div>"
        TypeDiv = 1,          // "Use <div> to set position and size of the HTML"
        TypeStartOfPage = 2,
        TypeHead = 3,
        TypeInsideBody = 4,
        TypeAfterBody = 5,
        TypeBeforeBodyEnd = 6,
        TypeEndOfPage = 7
    };

    int m_nType = TypeNoDiv;
    wxString m_strHtml;
};
