#include "core/BorderStyles.h"

wxString GetBorderStyleKeyword(int style)
{
    static const char* const kKeywords[kBorderStyleCount] = {
        "none", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset",
    };
    if (style < 0 || style >= kBorderStyleCount)
        return "none";
    return kKeywords[style];
}
