#pragma once

#include <wx/string.h>

class CBorder
{
public:
    static wxString GetStyleName(int style);
};
