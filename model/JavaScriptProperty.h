// One parameter of a script of the script library "js.dat": the attributes
// of one PARAM element, read each time the script object loads its
// parameters. It is not stored in projects.
#pragma once

#include <wx/dynarray.h>
#include <wx/string.h>

#include "core/OwningArray.h"

class CJavaScriptProperty
{
public:
    CJavaScriptProperty() = default;
    CJavaScriptProperty(const CJavaScriptProperty& other) = default;
    CJavaScriptProperty& operator=(const CJavaScriptProperty& other) = default;
    virtual ~CJavaScriptProperty() = default;

    wxString m_strName;  // attribute "name"
    wxString m_strType;  // attribute "type"
    wxString m_strVar;   // attribute "var"
    wxString m_strValue; // attribute "value"
    wxString m_strEnum;  // attribute "enum"
};

WX_DECLARE_OBJARRAY(CJavaScriptProperty, CArrayJavaScriptPropertyBase);

// The parameters of one library script, in file order.
class CArrayJavaScriptProperty : public COwningArray<CArrayJavaScriptPropertyBase>
{
};
