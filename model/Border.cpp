#include "model/Border.h"

wxString CBorder::GetStyleName(int style)
{
    switch (style)
    {
    case 1:
        return "dotted";
    case 2:
        return "dashed";
    case 3:
        return "solid";
    case 4:
        return "double";
    case 5:
        return "groove";
    case 6:
        return "ridge";
    case 7:
        return "inset";
    case 8:
        return "outset";
    default:
        return "none";
    }
}
